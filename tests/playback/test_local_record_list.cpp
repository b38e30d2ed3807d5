// The local recording list over a folder the test fills (file times set by the test): which files
// a day lists and in which order, the rows' data, click and Select All, Delete with Ok and Cancel
// (checked on disk), the tip with nothing checked, the inert context-menu entries, and a double
// click that opens the player dialog on the day list at that row.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "ModalCloser.h"
#include "PlayerFixture.h"
#include "WidgetTestEnv.h"
#include "enrolment/DialogTestSupport.h"
#include "playback/ZQLocalRecordListWgt.h"
#include "playback/ZQ_MP4PlayDlg.h"
#include "playback/ZQ_MP4PlayerWnd.h"

namespace {

enum class Kind { File, Link, Dir };

struct Entry {
    const char* name;
    int ageSeconds;  // the modification time, this many seconds before the test's reference time
    Kind kind = Kind::File;
};

// A folder of entries whose modification times the test sets. A file's bytes are those of a
// small recording when one is given.
class Folder {
public:
    explicit Folder(const std::vector<Entry>& entries, const QByteArray& content = QByteArray("x"))
    {
        const QDateTime base = QDateTime::currentDateTime().addSecs(-3600);
        for (const Entry& e : entries) {
            const QString path = dir() + "/" + e.name;
            if (e.kind == Kind::Dir) {
                QDir().mkpath(path);
                continue;
            }
            if (e.kind == Kind::Link) {
                QFile target(dir() + "/target_of_link.bin");
                target.open(QIODevice::WriteOnly);
                target.write(content);
                target.close();
                QFile::link(target.fileName(), path);
                continue;
            }
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << e.name;
            f.write(content);
            f.flush();  // written before the time is set, so closing does not touch it
            EXPECT_TRUE(f.setFileTime(base.addSecs(-e.ageSeconds), QFileDevice::FileModificationTime)) << e.name;
            f.close();
        }
    }
    QString dir() const { return QString::fromStdString(m_dir.path()); }

private:
    lvtest::TempDir m_dir{"lv-record-list"};
};

std::string rows(QTableWidget* table)
{
    QStringList out;
    for (int i = 0; i < table->rowCount(); ++i)
        out << table->item(i, 0)->text();
    return out.join(",").toStdString();
}

std::string rows(const QStringList& expect)
{
    return expect.join(",").toStdString();
}

QList<bool> marks(QTableWidget* table)
{
    QList<bool> out;
    for (int i = 0; i < table->rowCount(); ++i)
        out << (table->item(i, 0)->checkState() == Qt::Checked);
    return out;
}

QTableWidget* tableOf(ZQLocalRecordListWgt& w)
{
    return w.findChild<QTableWidget*>("tableWidget");
}

void pressButton(QWidget* w, const char* name)
{
    auto* b = w->findChild<QPushButton*>(name);
    ASSERT_NE(b, nullptr) << name;
    QTest::mousePress(b, Qt::LeftButton);
    QTest::mouseRelease(b, Qt::LeftButton);
}

}  // namespace

TEST(LocalRecordList, WhichFilesADayListsAndInWhichOrder)
{
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        const char* day;
        QStringList expect;  // rows, top first
    };
    const std::vector<Case> cases = {
        {"the three-file example, one day",
         {{"H_2024-01-05__10-20-30.mp4", 300}, {"P_2024-01-05__08-00-00.mp4", 100}, {"A_2024-01-04__23-59-59.mp4", 200}},
         "2024-01-05",
         {"P_2024-01-05__08-00-00", "H_2024-01-05__10-20-30"}},
        {"the three-file example, the other day",
         {{"H_2024-01-05__10-20-30.mp4", 300}, {"P_2024-01-05__08-00-00.mp4", 100}, {"A_2024-01-04__23-59-59.mp4", 200}},
         "2024-01-04",
         {"A_2024-01-04__23-59-59"}},
        {"a capital extension",
         {{"H_2024-01-05__10-20-30.MP4", 10}, {"A_2024-01-05__11-00-00.Mp4", 20}},
         "2024-01-05",
         {"H_2024-01-05__10-20-30", "A_2024-01-05__11-00-00"}},
        {"other extensions",
         {{"H_2024-01-05__10-20-30.mov", 10}, {"H_2024-01-05__10-20-31.avi", 10}, {"H_2024-01-05__10-20-32.mp4.part", 10},
          {"2024-01-05__10-20-33.png", 10}, {"P_2024-01-05__10-20-34.mp4", 10}},
         "2024-01-05",
         {"P_2024-01-05__10-20-34"}},
        {"a name without an underscore",
         {{"2024-01-05.mp4", 10}, {"recording-2024-01-05.mp4", 20}, {"H_2024-01-05__10-20-30.mp4", 30}},
         "2024-01-05",
         {"H_2024-01-05__10-20-30"}},
        {"the day in the first part only",
         {{"2024-01-05_H.mp4", 10}, {"H_2024-01-05.mp4", 20}},
         "2024-01-05",
         {"H_2024-01-05"}},
        {"a symbolic link and a folder",
         {{"H_2024-01-05__10-20-30.mp4", 30, Kind::Link}, {"P_2024-01-05__10-20-31.mp4", 30, Kind::Dir},
          {"A_2024-01-05__10-20-32.mp4", 30}},
         "2024-01-05",
         {"A_2024-01-05__10-20-32"}},
        {"equal times, by name",
         {{"P_2024-01-05__10-20-31.mp4", 30}, {"A_2024-01-05__10-20-32.mp4", 30}, {"H_2024-01-05__10-20-30.mp4", 30},
          {"H_2024-01-05__09-00-00.mp4", 10}},
         "2024-01-05",
         {"H_2024-01-05__09-00-00", "A_2024-01-05__10-20-32", "H_2024-01-05__10-20-30", "P_2024-01-05__10-20-31"}},
        {"a hidden file",
         {{".H_2024-01-05__10-20-30.mp4", 10}, {"A_2024-01-05__10-20-32.mp4", 30}},
         "2024-01-05",
         {"A_2024-01-05__10-20-32"}},
    };
    for (const Case& c : cases) {
        Folder folder(c.entries);
        ZQLocalRecordListWgt list;
        list.slot_loadFiles(nullptr, folder.dir(), c.day);
        QTableWidget* table = tableOf(list);
        EXPECT_EQ(rows(table), rows(c.expect)) << c.what;
        for (int i = 0; i < table->rowCount(); ++i) {
            QTableWidgetItem* item = table->item(i, 0);
            const QFileInfo file(item->data(Qt::UserRole).toString());
            EXPECT_TRUE(file.isAbsolute()) << c.what;
            EXPECT_EQ(file.absolutePath(), folder.dir()) << c.what;
            EXPECT_EQ(item->toolTip(), "Directory:" + QDir::toNativeSeparators(folder.dir())) << c.what;
            EXPECT_EQ(item->checkState(), Qt::Unchecked) << c.what;
            EXPECT_TRUE(item->flags() & Qt::ItemIsUserCheckable) << c.what;
            EXPECT_FALSE(item->flags() & Qt::ItemIsEditable) << c.what;
            EXPECT_TRUE(item->icon().isNull()) << c.what;
        }
        EXPECT_EQ(list.dayList().size(), c.expect.size()) << c.what;
    }
    // A folder that does not exist: an empty table, the last folder kept.
    Folder folder({{"H_2024-01-05__10-20-30.mp4", 10}});
    ZQLocalRecordListWgt list;
    list.slot_loadFiles(nullptr, folder.dir(), "2024-01-05");
    list.slot_loadFiles(nullptr, folder.dir() + "/missing", "2024-01-05");
    EXPECT_EQ(tableOf(list)->rowCount(), 0);
    EXPECT_EQ(list.currentFolder(), folder.dir());
}

// Clicks toggle marks; Select All marks every row and stays in force across a day change and a
// delete; Delete removes exactly the marked files after Ok, nothing after Cancel, and with nothing
// marked shows the tip.
TEST(LocalRecordList, SelectAllAndDelete)
{
    Folder folder({{"H_2024-01-05__10-00-00.mp4", 10},
                   {"H_2024-01-05__11-00-00.mp4", 20},
                   {"H_2024-01-05__12-00-00.mp4", 30},
                   {"H_2024-01-06__10-00-00.mp4", 40},
                   {"H_2024-01-06__11-00-00.mp4", 50}});
    const auto onDisk = [&] {
        return QDir(folder.dir()).entryList({"*.mp4"}, QDir::Files, QDir::Name);
    };
    dlgtest::RecordedUi recorded;
    ZQLocalRecordListWgt list;
    QTableWidget* table = tableOf(list);
    list.slot_loadFiles(nullptr, folder.dir(), "2024-01-05");
    ASSERT_EQ(table->rowCount(), 3);

    // Nothing marked: the tip, no question, nothing removed.
    pressButton(&list, "pushButton_delete");
    ASSERT_EQ(recorded.ui.tips.size(), 1u);
    EXPECT_EQ(recorded.ui.tips.back().text, "Please choose one item?");
    EXPECT_TRUE(recorded.ui.boxes.empty());
    EXPECT_EQ(onDisk().size(), 5);

    // A click marks, a second unmarks.
    emit table->itemClicked(table->item(1, 0));
    EXPECT_EQ(marks(table), (QList<bool>{false, true, false}));
    EXPECT_EQ(list.currentRow(), 1);
    emit table->itemClicked(table->item(1, 0));
    EXPECT_EQ(marks(table), (QList<bool>{false, false, false}));
    emit table->itemClicked(table->item(0, 0));
    emit table->itemClicked(table->item(2, 0));
    EXPECT_EQ(list.getSelectCount(), 2);

    // Cancel: nothing removed.
    recorded.ui.boxAnswer = QMessageBox::Cancel;
    pressButton(&list, "pushButton_delete");
    ASSERT_EQ(recorded.ui.boxes.size(), 1u);
    EXPECT_EQ(recorded.ui.boxes.back().text, "Are you sure to delete the selected items?");
    EXPECT_EQ(onDisk().size(), 5);

    // Ok: exactly the two marked files go.
    recorded.ui.boxAnswer = QMessageBox::Ok;
    pressButton(&list, "pushButton_delete");
    ASSERT_EQ(recorded.ui.boxes.size(), 2u);
    EXPECT_EQ(onDisk(), (QStringList{"H_2024-01-05__11-00-00.mp4", "H_2024-01-06__10-00-00.mp4",
                                     "H_2024-01-06__11-00-00.mp4"}));
    EXPECT_EQ(rows(table), "H_2024-01-05__11-00-00");
    EXPECT_EQ(marks(table), (QList<bool>{false}));

    // Select All: every row marked, also after a day change.
    auto* all = list.findChild<QCheckBox*>("checkBox_selectAll");
    QTest::mouseClick(all, Qt::LeftButton);
    EXPECT_TRUE(all->isChecked());
    EXPECT_EQ(marks(table), (QList<bool>{true}));
    list.slot_updateTable("2024-01-06");
    EXPECT_EQ(marks(table), (QList<bool>{true, true}));
    // Unmark one, delete the other: the remaining row comes back marked.
    emit table->itemClicked(table->item(0, 0));
    pressButton(&list, "pushButton_delete");
    EXPECT_EQ(onDisk(), (QStringList{"H_2024-01-05__11-00-00.mp4", "H_2024-01-06__10-00-00.mp4"}));
    EXPECT_EQ(rows(table), "H_2024-01-06__10-00-00");
    EXPECT_EQ(marks(table), (QList<bool>{true}));
    // Select All off: rows unmarked.
    QTest::mouseClick(all, Qt::LeftButton);
    EXPECT_EQ(marks(table), (QList<bool>{false}));
}

// The form's texts and the table's context menu: three entries that do nothing.
TEST(LocalRecordList, FormAndInertMenuEntries)
{
    Folder folder({{"H_2024-01-05__10-00-00.mp4", 10}});
    ZQLocalRecordListWgt list;
    list.slot_loadFiles(nullptr, folder.dir(), "2024-01-05");
    QTableWidget* table = tableOf(list);
    EXPECT_EQ(table->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList texts;
    for (QAction* a : table->actions())
        texts << a->text();
    EXPECT_EQ(texts, (QStringList{"Show Finder", "&Play", "&Delete"}));
    for (QAction* a : table->actions())
        a->trigger();
    EXPECT_EQ(rows(table), "H_2024-01-05__10-00-00");
    EXPECT_TRUE(QFileInfo::exists(folder.dir() + "/H_2024-01-05__10-00-00.mp4"));
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Video");
    EXPECT_FALSE(table->verticalHeader()->isVisible());
    EXPECT_EQ(list.findChild<QCheckBox*>("checkBox_selectAll")->text(), "Select All");
    EXPECT_EQ(list.findChild<QPushButton*>("pushButton_delete")->text(), "Delete");
    EXPECT_EQ(list.findChild<QPushButton*>("pushButton_clear")->text(), "Clear All");
    EXPECT_TRUE(list.findChild<QPushButton*>("pushButton_clear")->isHidden());
}

// A double click opens the player dialog modally with the day list as its playlist, at that row,
// playing that row's recording; closing it destroys it.
TEST(LocalRecordList, DoubleClickOpensThePlayerAtThatRow)
{
    mp4test::TempDir made;
    const std::string clip = made.file("clip.mp4");
    ASSERT_TRUE(playtest::writeH264(made, clip, 160, 120, 25, 25, false));
    const auto bytes = lvtest::readFile(clip);
    Folder folder({{"H_2024-01-05__10-00-00.mp4", 30}, {"H_2024-01-05__11-00-00.mp4", 20},
                   {"H_2024-01-05__12-00-00.mp4", 10}, {"H_2024-01-06__12-00-00.mp4", 5}},
                  QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())));
    dlgtest::RecordedUi recorded;
    ZQLocalRecordListWgt list;
    list.slot_loadFiles(nullptr, folder.dir(), "2024-01-05");
    QTableWidget* table = tableOf(list);
    ASSERT_EQ(table->rowCount(), 3);

    int index = -1;
    int rowsInDialog = -1;
    QString playing;
    QString title;
    modaltest::ModalCloser closer([&](QWidget* w) {
        if (auto* dlg = qobject_cast<ZQ_MP4PlayDlg*>(w)) {
            index = dlg->currentSelectIndex();
            rowsInDialog = dlg->findChild<QTableWidget*>("tableWidget")->rowCount();
            playing = dlg->playerWnd()->currentPath();
            title = dlg->windowTitle();
            dlg->playerWnd()->Pause(true);
        }
        w->close();
    });
    emit table->itemDoubleClicked(table->item(1, 0));
    ASSERT_TRUE(closer.found());
    EXPECT_EQ(closer.first().className, "ZQ_MP4PlayDlg");
    EXPECT_TRUE(closer.first().modal);
    EXPECT_EQ(title, "Local Record Player");
    EXPECT_EQ(index, 1);
    EXPECT_EQ(rowsInDialog, 3);
    EXPECT_EQ(playing, table->item(1, 0)->data(Qt::UserRole).toString());
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_TRUE(recorded.ui.tips.empty());
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::none_of(windows.begin(), windows.end(),
                             [](QWidget* w) { return qobject_cast<ZQ_MP4PlayDlg*>(w) != nullptr; }))
        << "the dialog is destroyed when it closes";
}

// The modal closer the window tests share (tests/ModalCloser.h), on Qt's own message boxes and
// file dialogs: what it records, each of its answers, and its bound when no window comes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>

#include <functional>

#include "ModalCloser.h"
#include "TestSupport.h"
#include "WidgetTestEnv.h"

namespace {

using modaltest::ModalCloser;

// An action taken only once the window is the active one, its focus in its first field (as on a
// loaded machine, where the closer comes late).
modaltest::Action activeFirst(modaltest::Action act)
{
    return [act](QWidget* w) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(w, 5000));
        act(w);
    };
}

TEST(ModalCloser, AnswersAMessageBoxAndRecordsWhatItShowed)
{
    struct Case {
        const char* what;
        modaltest::Action act;
        int expected;
    };
    const Case cases[] = {
        {"yes", modaltest::answer(QMessageBox::Yes), QMessageBox::Yes},
        {"no", modaltest::answer(QMessageBox::No), QMessageBox::No},
        {"escape", modaltest::pressKey(Qt::Key_Escape), QMessageBox::No},
        {"cancel", modaltest::cancel(), QDialog::Rejected},  // no button: the dialog's own "rejected"
        {"close", modaltest::closeWindow(), QMessageBox::No},
    };
    for (const Case& c : cases) {
        ModalCloser closer(c.act);
        QMessageBox box(QMessageBox::Warning, "Disk", "Overwrite the oldest day?", QMessageBox::Yes | QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        EXPECT_EQ(box.exec(), c.expected) << c.what;
        ASSERT_EQ(closer.seen().size(), 1u) << c.what;
        const modaltest::Seen& seen = closer.first();
        EXPECT_EQ(seen.className, "QMessageBox") << c.what;
        EXPECT_EQ(seen.title, "Disk") << c.what;
        EXPECT_EQ(seen.text, "Overwrite the oldest day?") << c.what;
        EXPECT_EQ(seen.icon, QMessageBox::Warning) << c.what;
        EXPECT_EQ(seen.button(QMessageBox::Yes), "&Yes") << c.what;
        EXPECT_EQ(seen.button(QMessageBox::No), "&No") << c.what;
        EXPECT_EQ(seen.button(QMessageBox::Ok), "") << c.what;
        EXPECT_TRUE(seen.modal) << c.what;
    }
}

TEST(ModalCloser, FillsAFileDialogWithAFolderOrAFileOrCancelsIt)
{
    lvtest::TempDir dir("lv-modal-closer");
    const QString root = QString::fromStdString(dir.path());
    ASSERT_TRUE(QDir().mkpath(root + "/records/day one"));
    const QFileDialog::Options own = QFileDialog::DontUseNativeDialog;
    struct Case {
        const char* what;
        modaltest::Action act;
        std::function<QString()> ask;
        QString expected;
    };
    const Case cases[] = {
        {"folder", modaltest::chooseFile(root + "/records/day one"),
         [&] { return QFileDialog::getExistingDirectory(nullptr, "Record folder", root, QFileDialog::ShowDirsOnly | own); },
         root + "/records/day one"},
        {"new file by name", modaltest::chooseFile("devices.xls"),
         [&] { return QFileDialog::getSaveFileName(nullptr, "Export", root + "/records", QString(), nullptr, own); },
         root + "/records/devices.xls"},
        // The dialog is the active window, its name box has the focus, before the closer acts.
        {"new file by name, dialog active", activeFirst(modaltest::chooseFile("devices.xls")),
         [&] { return QFileDialog::getSaveFileName(nullptr, "Export", root + "/records", QString(), nullptr, own); },
         root + "/records/devices.xls"},
        {"folder, dialog active", activeFirst(modaltest::chooseFile(root + "/records/day one")),
         [&] { return QFileDialog::getExistingDirectory(nullptr, "Record folder", root, QFileDialog::ShowDirsOnly | own); },
         root + "/records/day one"},
        {"cancelled", modaltest::cancel(),
         [&] { return QFileDialog::getExistingDirectory(nullptr, "Record folder", root, QFileDialog::ShowDirsOnly | own); },
         QString()},
    };
    for (const Case& c : cases) {
        ModalCloser closer(c.act);
        EXPECT_EQ(c.ask(), c.expected) << c.what;
        ASSERT_EQ(closer.seen().size(), 1u) << c.what;
        EXPECT_EQ(closer.first().className, "QFileDialog") << c.what;
        EXPECT_EQ(closer.first().text, "") << c.what;
    }
}

TEST(ModalCloser, EveryWindowUpToItsBoundThenNone)
{
    ModalCloser every(modaltest::closeWindow(), 5000, 0);
    every.leaveAlone("kept");
    for (const char* title : {"first", "second"}) {
        QMessageBox box(QMessageBox::Information, title, "text");
        box.exec();
    }
    EXPECT_EQ(every.classes(), QStringList({"QMessageBox", "QMessageBox"}));
    EXPECT_EQ(every.seen()[1].title, "second");

    // A window left alone is answered by the test itself.
    QMessageBox kept(QMessageBox::Information, "kept", "text", QMessageBox::Ok);
    kept.setObjectName("kept");
    QTimer::singleShot(300, &kept, [&] { kept.button(QMessageBox::Ok)->click(); });
    EXPECT_EQ(kept.exec(), QMessageBox::Ok);
    EXPECT_EQ(every.seen().size(), 2u);

    // Past its bound the closer looks no more: a window that comes later is not touched.
    ModalCloser late(modaltest::closeWindow(), 100);
    ASSERT_TRUE(widgettest::waitFor([&] { return !late.looking(); }, 5000));
    QMessageBox box(QMessageBox::Information, "late", "text", QMessageBox::Ok);
    QTimer::singleShot(500, &box, [&] { box.button(QMessageBox::Ok)->click(); });
    EXPECT_EQ(box.exec(), QMessageBox::Ok);
    EXPECT_FALSE(late.found());
}

}  // namespace

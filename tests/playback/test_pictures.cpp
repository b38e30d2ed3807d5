// The snapshot browser over folders the test fills (file times set by the test): which files a day
// lists and in which order, thumbnails arriving off the user-interface thread (an empty icon for a
// corrupt picture and for one whose header announces too many pixels), Select All across a day
// change and a delete, Delete on disk, the picture dialog opened from a row; the picture dialog's
// scaling by pixel, an orientation-tagged picture shown upright, its two buttons at both ends and
// a missing file.
#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QtEndian>

#include <cstring>

#include "ModalCloser.h"
#include "WidgetTestEnv.h"
#include "enrolment/DialogTestSupport.h"
#include "playback/CPictureViewer.h"
#include "playback/ZQBigImage.h"
#include "playback/ZQ_ShowBigImageDlg.h"
#include "playback/ZQ_ThumbnailLoader.h"
#include "ui_ZQ_ShowBigImageDlg.h"

namespace {

// A small picture: left half one colour, right half another.
QImage twoColours(int w, int h, QColor left = Qt::red, QColor right = Qt::blue)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h, left);
    p.fillRect(w / 2, 0, w - w / 2, h, right);
    return img;
}

QByteArray pngBytes(const QImage& img)
{
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return out;
}

quint32 crc32(const QByteArray& data)
{
    quint32 c = 0xffffffffu;
    for (char ch : data) {
        c ^= uchar(ch);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A PNG whose header announces width x height pixels (with a correct checksum) and whose data is a
// few bytes only.
QByteArray oversizePng(quint32 width, quint32 height)
{
    QByteArray png = pngBytes(twoColours(8, 8));
    // Signature (8), IHDR length (4), "IHDR" (4), width, height at 16 and 20, CRC at 29.
    qToBigEndian(width, reinterpret_cast<uchar*>(png.data()) + 16);
    qToBigEndian(height, reinterpret_cast<uchar*>(png.data()) + 20);
    qToBigEndian(crc32(png.mid(12, 17)), reinterpret_cast<uchar*>(png.data()) + 29);
    return png;
}

// A JPEG with an orientation tag (6: the stored picture is to be turned 90 degrees clockwise).
QByteArray orientedJpeg(const QImage& img, quint16 orientation)
{
    QByteArray jpg;
    QBuffer b(&jpg);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPG", 95);
    QByteArray exif("Exif\0\0", 6);
    exif += QByteArray("II\x2a\x00\x08\x00\x00\x00", 8);
    exif += QByteArray("\x01\x00", 2);                        // one entry
    exif += QByteArray("\x12\x01\x03\x00\x01\x00\x00\x00", 8); // orientation, short, count 1
    exif += char(orientation & 0xff);
    exif += char(orientation >> 8);
    exif += QByteArray("\x00\x00\x00\x00\x00\x00", 6);         // padding, no next directory
    QByteArray app1("\xff\xe1", 2);
    app1 += char((exif.size() + 2) >> 8);
    app1 += char((exif.size() + 2) & 0xff);
    app1 += exif;
    return jpg.left(2) + app1 + jpg.mid(2);
}

class Folder {
public:
    Folder() { QDir().mkpath(dir()); }
    QString dir() const { return QString::fromStdString(m_tmp.path()); }
    QString path(const QString& name) const { return dir() + "/" + name; }
    // Writes a file whose modification time lies ageSeconds before the test's reference time.
    void add(const QString& name, const QByteArray& bytes, int ageSeconds)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
        f.write(bytes);
        f.flush();
        ASSERT_TRUE(f.setFileTime(m_base.addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    }
    QStringList onDisk() const { return QDir(dir()).entryList(QDir::Files, QDir::Name); }

private:
    lvtest::TempDir m_tmp{"lv-pictures"};
    QDateTime m_base = QDateTime::currentDateTime().addSecs(-3600);
};

QTableWidget* tableOf(CPictureViewer& v) { return v.findChild<QTableWidget*>("tableWidget"); }

QStringList rows(QTableWidget* t)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << t->item(r, 0)->text();
    return out;
}

QList<bool> marks(QTableWidget* t)
{
    QList<bool> out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << (t->item(r, 0)->checkState() == Qt::Checked);
    return out;
}

QList<bool> icons(QTableWidget* t)
{
    QList<bool> out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << !t->item(r, 0)->icon().isNull();
    return out;
}

bool iconsDone(CPictureViewer& v)
{
    return widgettest::waitFor([&] { return v.pendingIcons() == 0; }, 10000);
}

void press(QWidget* w, const char* name)
{
    auto* b = w->findChild<QPushButton*>(name);
    ASSERT_NE(b, nullptr) << name;
    QTest::mousePress(b, Qt::LeftButton);
    QTest::mouseRelease(b, Qt::LeftButton);
}

} // namespace

TEST(SnapshotBrowser, WhichFilesADayLists)
{
    Folder f;
    const QByteArray png = pngBytes(twoColours(192, 108));
    f.add("2024-01-05__10-20-30.png", png, 10);
    f.add("2024-01-05__08-00-00.png", png, 20);
    f.add("2024-01-04__23-59-59.png", png, 30);
    f.add("IMG_2024-01-05__09-00-00.png", png, 5);  // prefixed
    f.add("H_2024-01-05__09-00-00.mp4", "x", 6);    // a recording
    f.add("2024-01-05__09-30-00.mp4", "x", 7);      // a recording with the day first
    f.add("2024-01-05.png", png, 8);                // no "_"
    f.add("2024-01-05__07-00-00.PNG", png, 40);     // capital suffix
    f.add("2024-01-05__06-00-00.png", "not a picture", 50);
    f.add("2024-01-05__05-00-00.png", oversizePng(100000, 100000), 60);
    QDir().mkpath(f.path("2024-01-05__dir.png"));   // a folder, not a file
    QFile::link(f.path("2024-01-05__08-00-00.png"), f.path("2024-01-05__link.png"));

    CPictureViewer v;
    QTableWidget* t = tableOf(v);
    v.resize(600, 800);
    v.show();
    v.slot_loadImages(f.dir(), "2024-01-05");
    EXPECT_EQ(rows(t), (QStringList{"2024-01-05__10-20-30", "2024-01-05__08-00-00", "2024-01-05__07-00-00",
                                    "2024-01-05__06-00-00", "2024-01-05__05-00-00"}));
    ASSERT_TRUE(iconsDone(v));
    EXPECT_EQ(icons(t), (QList<bool>{true, true, true, false, false}));
    EXPECT_EQ(t->item(0, 0)->icon().availableSizes().value(0),
              QSize(CPictureViewer::kIconWidth, CPictureViewer::kIconHeight));
    EXPECT_EQ(t->item(0, 0)->data(Qt::UserRole).toString(), f.path("2024-01-05__10-20-30.png"));
    EXPECT_EQ(t->item(0, 0)->toolTip(), "Directory:" + QDir::toNativeSeparators(f.dir()));
    EXPECT_TRUE(t->item(0, 0)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(t->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(marks(t), (QList<bool>{false, false, false, false, false}));
    widgettest::saveShot(&v, "snapshot-browser");

    v.slot_updateTable("2024-01-04");
    EXPECT_EQ(rows(t), QStringList{"2024-01-04__23-59-59"});
    ASSERT_TRUE(iconsDone(v));
    EXPECT_EQ(icons(t), QList<bool>{true});
    // Back to the first day, as the page does it: the thumbnails come from the cache at once.
    v.slot_loadImages(f.dir(), "2024-01-05");
    EXPECT_EQ(v.pendingIcons(), 0);
    EXPECT_EQ(icons(t), (QList<bool>{true, true, true, false, false}));

    // An empty folder text lists nothing, whatever lies in the working folder; so does a folder
    // that does not exist.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(f.dir());
    v.slot_loadImages(QString(), "2024-01-05");
    EXPECT_EQ(t->rowCount(), 0);
    QDir::setCurrent(cwd);
    v.slot_loadImages(f.path("missing"), "2024-01-05");
    EXPECT_EQ(t->rowCount(), 0);
    EXPECT_EQ(v.currentFolder(), f.dir());
}

TEST(SnapshotBrowser, SelectAllAndDelete)
{
    Folder f;
    const QByteArray png = pngBytes(twoColours(64, 36));
    f.add("2024-01-05__10-00-00.png", png, 10);
    f.add("2024-01-05__11-00-00.png", png, 20);
    f.add("2024-01-05__12-00-00.png", png, 30);
    f.add("2024-01-06__10-00-00.png", png, 40);
    f.add("2024-01-06__11-00-00.png", png, 50);
    dlgtest::RecordedUi recorded;
    CPictureViewer v;
    QTableWidget* t = tableOf(v);
    v.slot_loadImages(f.dir(), "2024-01-05");
    ASSERT_EQ(t->rowCount(), 3);

    press(&v, "pushButton_delete");
    ASSERT_EQ(recorded.ui.tips.size(), 1u);
    EXPECT_EQ(recorded.ui.tips.back().text, "Please choose one item?");
    EXPECT_TRUE(recorded.ui.boxes.empty());

    emit t->itemClicked(t->item(0, 0));
    emit t->itemClicked(t->item(2, 0));
    emit t->itemClicked(t->item(1, 0));
    emit t->itemClicked(t->item(1, 0));
    EXPECT_EQ(marks(t), (QList<bool>{true, false, true}));
    recorded.ui.boxAnswer = QMessageBox::Cancel;
    press(&v, "pushButton_delete");
    ASSERT_EQ(recorded.ui.boxes.size(), 1u);
    EXPECT_EQ(recorded.ui.boxes.back().text, "Are you sure to delete the selected items?");
    EXPECT_EQ(f.onDisk().size(), 5);
    recorded.ui.boxAnswer = QMessageBox::Ok;
    press(&v, "pushButton_delete");
    EXPECT_EQ(f.onDisk(), (QStringList{"2024-01-05__11-00-00.png", "2024-01-06__10-00-00.png",
                                       "2024-01-06__11-00-00.png"}));
    EXPECT_EQ(rows(t), QStringList{"2024-01-05__11-00-00"});

    // Select All: every row checked, after a day change and after a delete too.
    auto* all = v.findChild<QCheckBox*>("checkBox_selectAll");
    QTest::mouseClick(all, Qt::LeftButton);
    EXPECT_EQ(marks(t), QList<bool>{true});
    v.slot_loadImages(f.dir(), "2024-01-06");
    EXPECT_EQ(marks(t), (QList<bool>{true, true}));
    emit t->itemClicked(t->item(0, 0));
    press(&v, "pushButton_delete");
    EXPECT_EQ(f.onDisk(), (QStringList{"2024-01-05__11-00-00.png", "2024-01-06__10-00-00.png"}));
    EXPECT_EQ(marks(t), QList<bool>{true});
    ASSERT_TRUE(iconsDone(v));
    EXPECT_EQ(icons(t), QList<bool>{true});
}

TEST(SnapshotBrowser, OpensThePictureDialogAtTheRow)
{
    Folder f;
    for (int i = 0; i < 5; ++i)
        f.add(QString("2024-01-05__10-00-0%1.png").arg(i), pngBytes(twoColours(64 + i, 36)), 10 * (5 - i));
    CPictureViewer v;
    QTableWidget* t = tableOf(v);
    v.slot_loadImages(f.dir(), "2024-01-05");
    ASSERT_EQ(t->rowCount(), 5);

    int index = -1;
    QString title;
    auto closer = [&](QWidget* w) {
        if (auto* dlg = qobject_cast<ZQ_ShowBigImageDlg*>(w)) {
            index = dlg->currentIndex();
            title = dlg->form()->label_title->text();
        }
        modaltest::cancel()(w);
    };
    // "&Show Big..." before any click: index 0.
    QAction* showBig = nullptr;
    for (QAction* a : t->actions())
        if (a->text() == "&Show Big...")
            showBig = a;
    ASSERT_NE(showBig, nullptr);
    {
        modaltest::ModalCloser c(closer);
        showBig->trigger();
        ASSERT_TRUE(c.found());
        EXPECT_EQ(c.first().title, "Local Picture");
    }
    EXPECT_EQ(index, 0);
    EXPECT_EQ(title, "2024-01-05__10-00-04");
    // A double click on row 3.
    {
        modaltest::ModalCloser c(closer);
        const QRect r = t->visualItemRect(t->item(3, 0));
        v.resize(400, 600);
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
        const QRect r3 = t->visualItemRect(t->item(3, 0));
        Q_UNUSED(r);
        ASSERT_EQ(t->itemAt(r3.center()), t->item(3, 0));
        // Through the window, as the platform delivers it.
        const QPoint at = t->viewport()->mapTo(v.window(), r3.center());
        QTest::mouseDClick(v.window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_TRUE(c.found()) << v.currentRow();
    }
    EXPECT_EQ(index, 3);
    EXPECT_EQ(v.currentRow(), 3);
    // The three actions no widget carries are there all the same; the inert ones do nothing.
    QStringList texts;
    for (QAction* a : v.allActions())
        texts << a->text();
    EXPECT_EQ(texts, (QStringList{"&Add Images...", "Add &Sample Images...", "&Remove All Images", "Show Finder",
                                  "&Show Big...", "&Delete"}));
    v.allActions().at(3)->trigger();
    v.allActions().at(5)->trigger();
    EXPECT_EQ(t->rowCount(), 5);
    v.allActions().at(2)->trigger();
    EXPECT_EQ(t->rowCount(), 0);
}

TEST(PictureDialog, ScalingByPixel)
{
    struct Case {
        QSize picture;
        QRect drawn;
    };
    const std::vector<Case> cases = {
        {{1920, 1080}, {0, 53, 700, 394}},
        {{480, 640}, {162, 0, 375, 500}},
        {{100, 50}, {0, 75, 700, 350}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZQBigImage::placement(c.picture, QSize(700, 500)), c.drawn) << c.picture.width();
        ZQBigImage w;
        w.resize(700, 500);
        w.ShowImage(twoColours(c.picture.width(), c.picture.height(), Qt::red, Qt::green));
        const QImage shot = w.grab().toImage();
        const QRect d = c.drawn;
        // The frame, black around the picture, the picture's corners inside.
        EXPECT_EQ(QColor(shot.pixel(0, 0)), QColor(Qt::darkGray));
        EXPECT_EQ(QColor(shot.pixel(699, 499)), QColor(Qt::darkGray));
        EXPECT_EQ(QColor(shot.pixel(350, 0)), QColor(Qt::darkGray));
        if (d.left() > 1) {
            EXPECT_EQ(QColor(shot.pixel(d.left() - 1, 250)), QColor(Qt::black));
        }
        if (d.top() > 1) {
            EXPECT_EQ(QColor(shot.pixel(350, d.top() - 1)), QColor(Qt::black));
        }
        if (d.bottom() < 498) {
            EXPECT_EQ(QColor(shot.pixel(350, d.bottom() + 1)), QColor(Qt::black));
        }
        EXPECT_EQ(QColor(shot.pixel(std::max(1, d.left()), std::max(1, d.top()))), QColor(Qt::red));
        EXPECT_EQ(QColor(shot.pixel(std::min(698, d.right()), std::min(498, d.bottom()))), QColor(Qt::green));
        if (d.left() > 1) {
            EXPECT_EQ(QColor(shot.pixel(d.left(), 250)), QColor(Qt::red));
        }
        if (d.right() < 698) {
            EXPECT_EQ(QColor(shot.pixel(d.right(), 250)), QColor(Qt::green));
        }
    }
    // No picture yet: black with the frame.
    ZQBigImage empty;
    empty.resize(700, 500);
    const QImage shot = empty.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(0, 0)), QColor(Qt::darkGray));
    EXPECT_EQ(QColor(shot.pixel(350, 250)), QColor(Qt::black));
}

TEST(PictureDialog, BrowsingAndFailures)
{
    Folder f;
    f.add("2024-01-05__10-00-00.png", pngBytes(twoColours(64, 36)), 10);
    // Stored 40 x 20 (red left, blue right) with the tag "turn 90 degrees clockwise": upright it
    // is 20 x 40, red on top.
    f.add("2024-01-05__09-00-00.jpg", orientedJpeg(twoColours(40, 20), 6), 20);
    f.add("2024-01-05__08-00-00.png", oversizePng(100000, 100000), 30);
    const QList<QFileInfo> list{QFileInfo(f.path("2024-01-05__10-00-00.png")),
                                QFileInfo(f.path("2024-01-05__09-00-00.jpg")),
                                QFileInfo(f.path("2024-01-05__08-00-00.png")),
                                QFileInfo(f.path("2024-01-05__07-00-00.png"))};  // never there
    dlgtest::RecordedUi recorded;
    ZQ_ShowBigImageDlg dlg(0, list);
    auto* image = dlg.findChild<ZQBigImage*>("widget_image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(dlg.windowTitle(), "Local Picture");
    EXPECT_EQ(dlg.form()->label_title->text(), "2024-01-05__10-00-00");
    EXPECT_EQ(image->image().size(), QSize(64, 36));
    EXPECT_TRUE(dlg.form()->label_image->toolTip().startsWith("Opened \""));
    EXPECT_TRUE(dlg.form()->label_image->toolTip().endsWith("64x36, Depth: 32"));
    EXPECT_TRUE(dlg.form()->pushButton_save->isHidden());
    EXPECT_TRUE(dlg.form()->pushButton_delete->isHidden());

    press(&dlg, "pushButton_pre");
    ASSERT_EQ(recorded.ui.tips.size(), 1u);
    EXPECT_EQ(recorded.ui.tips.back().text, "Current file is the first picture!");
    EXPECT_EQ(dlg.currentIndex(), 0);

    press(&dlg, "pushButton_next");
    EXPECT_EQ(dlg.currentIndex(), 1);
    EXPECT_EQ(image->image().size(), QSize(20, 40));
    EXPECT_GT(qRed(image->image().pixel(10, 5)), 180);
    EXPECT_LT(qBlue(image->image().pixel(10, 5)), 80);
    EXPECT_GT(qBlue(image->image().pixel(10, 35)), 180);

    // The oversize picture and the missing file: the message, the previous picture stays, the
    // title changes.
    for (int i = 2; i <= 3; ++i) {
        modaltest::ModalCloser c(modaltest::answer(QMessageBox::Ok));
        press(&dlg, "pushButton_next");
        ASSERT_TRUE(c.found()) << i;
        EXPECT_EQ(c.first().className, "QMessageBox");
        EXPECT_TRUE(c.first().text.startsWith("Cannot load " + QDir::toNativeSeparators(list[i].absoluteFilePath()) +
                                               ": "))
            << c.first().text.toStdString();
        EXPECT_EQ(dlg.currentIndex(), i);
        EXPECT_EQ(dlg.form()->label_title->text(), list[i].baseName());
        EXPECT_EQ(image->image().size(), QSize(20, 40));
    }
    press(&dlg, "pushButton_next");
    EXPECT_EQ(recorded.ui.tips.back().text, "Current file is the last picture!");
    EXPECT_EQ(dlg.currentIndex(), 3);

    // Outside the list at construction: nothing loaded, ">>" shows the last-picture tip.
    ZQ_ShowBigImageDlg outside(7, list);
    EXPECT_EQ(outside.form()->label_title->text(), "");
    EXPECT_TRUE(outside.findChild<ZQBigImage*>("widget_image")->image().isNull());
    press(&outside, "pushButton_next");
    EXPECT_EQ(recorded.ui.tips.back().text, "Current file is the last picture!");
}

TEST(ThumbnailLoader, GoneBeforeItsReadsEnd)
{
    Folder f;
    const QByteArray png = pngBytes(twoColours(1920, 1080));
    for (int i = 0; i < 40; ++i)
        f.add(QString("p%1.png").arg(i), png, i);
    for (int round = 0; round < 5; ++round) {
        auto loader = std::make_unique<ZQ_ThumbnailLoader>(QSize(96, 54));
        bool found = false;
        for (int i = 0; i < 40; ++i)
            loader->request(f.path(QString("p%1.png").arg(i)), &found);
        QTest::qWait(round * 5);
        loader.reset();  // must neither crash nor deliver to the loader that is gone
        QApplication::processEvents();
    }
    // A file changed since it was read is read again.
    ZQ_ThumbnailLoader loader(QSize(96, 54));
    int arrived = 0;
    QObject::connect(&loader, &ZQ_ThumbnailLoader::sig_thumbnailReady, [&](const QString&, const QPixmap&) { ++arrived; });
    bool found = false;
    loader.request(f.path("p0.png"), &found);
    EXPECT_FALSE(found);
    ASSERT_TRUE(widgettest::waitFor([&] { return arrived == 1; }));
    EXPECT_FALSE(loader.request(f.path("p0.png"), &found).isNull());
    EXPECT_TRUE(found);
    f.add("p0.png", pngBytes(twoColours(30, 30)), 1000);
    loader.request(f.path("p0.png"), &found);
    EXPECT_FALSE(found);
    ASSERT_TRUE(widgettest::waitFor([&] { return arrived == 2; }));
}

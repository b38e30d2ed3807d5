// The SD-card page's parts without a device: the recording row and the record value (tables of
// names and sizes, key equality), the camera image widget (letterbox by pixel, black with its
// frame, frames it drops, the snapshot), and the page fed answers and frames by hand: bad answers
// (short, reversed, overflowing, texts without a zero), the page count, frames that do not hold
// what they announce, and names shown as plain text.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextDocument>

#include <climits>

#include "SDCardFixture.h"
#include "WidgetTestEnv.h"
#include "enrolment/DialogTestSupport.h"
#include "liveview/ZQImage.h"
#include "liveview/ZQ_OpenglWidget.h"
#include "playback/CSDRecordItem.h"
#include "playback/ZQImageWgt.h"
#include "playback/ZQSDCardRecordPlayer.h"
#include "playback/ZQ_SDRecordInfo.h"

namespace {

// Renders the widget off screen, so no test has to show a window. The conversion gives the shot
// the same pixel format as expectedLetterbox(), which lets the tests compare the two images with a
// plain ==.
QImage grabbed(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the image widget must show: black, the picture letterboxed, the dark grey frame.
QImage expectedLetterbox(const QImage& picture, int W, int H)
{
    QImage out(W, H, QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    // A null picture has height 0, so the guard must come before the division. It also makes a
    // null picture the way to ask for "black with the frame and nothing else".
    if (!picture.isNull()) {
        // Compares the picture's aspect ratio with the widget's. 100 x 50 in 200 x 200 gives 2 >
        // 1, so it is scaled to 200 x 100 and drawn at y = (200 - 100) / 2 = 50. 50 x 100 in 200 x
        // 100 gives 0.5 < 2, so it keeps height 100 and is drawn at x = 75. Equal ratios take the
        // height branch and leave no bands.
        const bool wider = double(picture.width()) / picture.height() > double(W) / H;
        const QImage s = wider ? picture.scaledToWidth(W, Qt::FastTransformation)
                               : picture.scaledToHeight(H, Qt::FastTransformation);
        p.drawImage(QPoint((W - s.width()) / 2, (H - s.height()) / 2), s);
    }
    p.setPen(Qt::darkGray);
    // A one-pixel pen draws on the right and bottom edges of the rectangle, so W - 1 and H - 1 put
    // the frame on the outermost pixels. It comes last because it must cover the picture's edge.
    p.drawRect(0, 0, W - 1, H - 1);
    return out;
}

// JPEG is lossy, so tests that feed these bytes to a widget check the size of the decoded picture
// and not its pixels.
QByteArray jpegOf(const QImage& img)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    return bytes;
}

// A small JPEG whose frame header announces 20000 x 20000 pixels.
QByteArray hugeHeaderJpeg()
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray j = jpegOf(img);
    // Looks for the first baseline (C0) or progressive (C2) start-of-frame marker. After the two
    // marker bytes come two of length and one of precision, so the height is at i + 5 and the
    // width at i + 7, high byte first: 0x4E20 is 20000. The bound on i + 8 keeps the four writes
    // inside the array.
    for (int i = 0; i + 8 < j.size(); ++i) {
        if (uchar(j[i]) == 0xFF && (uchar(j[i + 1]) == 0xC0 || uchar(j[i + 1]) == 0xC2)) {
            j[i + 5] = char(0x4E);
            j[i + 6] = char(0x20);
            j[i + 7] = char(0x4E);
            j[i + 8] = char(0x20);
            break;
        }
    }
    return j;
}

// Calls the page's message slot directly, as if the camera had answered the query for a day's
// recordings. dayList() can be checked as soon as this returns, but the table and the page label
// follow later, so tests wait for those with waitFor.
void deliver(ZQSDCardRecordPlayer& page, sdtest::StatusCamera& cam, const QByteArray& a)
{
    page.slot_recevieMsgCallBack(cam.did(), VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP, a.constData(), a.size(), &cam);
}

}  // namespace

TEST(SDRecordInfo, KeysCompareExactlyAndNothingElse)
{
    ZQ_SDRecordInfo a;
    EXPECT_TRUE(a.sBeginTime.isEmpty() && a.sKey.isEmpty());
    EXPECT_EQ(a.nLength, 0);
    EXPECT_EQ(a.fProgress, 0.0f);
    // a and b get the same key but different sizes, progress and begin times, so the comparison
    // below can come out true by the key alone.
    a.sKey = "20261216080000_1.h264";
    a.nSize = 10;
    a.sBeginTime = "x";
    ZQ_SDRecordInfo b;
    b.sKey = "20261216080000_1.h264";
    b.nSize = 99;
    b.fProgress = 0.5f;
    EXPECT_TRUE(a == b) << "other fields do not count";
    ZQ_SDRecordInfo c(a);
    // c starts as a copy of a and differs in the case of one letter of the key, so nothing else
    // can make the two unequal.
    c.sKey = "20261216080000_1.H264";
    EXPECT_FALSE(a == c) << "letter case counts";
    ZQ_SDRecordInfo d;
    d = a;
    EXPECT_TRUE(d == a);
    EXPECT_EQ(d.nSize, 10);
    EXPECT_EQ(d.sBeginTime, "x");
}

TEST(SDRecordItem, ShowsTheNameAfterTheLastSlashAndTheSizeInMB)
{
    struct Case {
        std::string name;
        // The shown size is this value divided by 1024 with two decimals: 1536 gives 1.50 and 1
        // gives 0.00. The largest case, 2048 * 1024, is 2 to the power 31 when counted in bytes,
        // one more than a signed 32-bit int can hold, and must still read 2048.00.
        int sizeKiB;
        QString shownName, shownSize;
    };
    const std::string full(120, 'n');  // fills the field without a zero
    // The part after the last slash is shown, whatever stands before it. "dir/" leaves an empty
    // name, and the img text is cut at the slash before x.png, so its tail is what remains. The
    // bold text has no slash and must appear with its tags and its entity unchanged.
    const std::vector<Case> cases = {
        {"20261216080000_1.h264", 1536, "20261216080000_1.h264", "1.50 MB"},
        {"/mnt/sd/record/20261216/20261216080000_2.h264", 0, "20261216080000_2.h264", "0.00 MB"},
        {"dir/", 1024, "", "1.00 MB"},
        {"<b>bold<b>&lt;.h264", 1, "<b>bold<b>&lt;.h264", "0.00 MB"},
        {"<b>bold</b><img src=\"http://example.invalid/x.png\">", 2048 * 1024, "x.png\">", "2048.00 MB"},
        {full, 1, QString::fromStdString(full), "0.00 MB"},
    };
    for (const Case& c : cases) {
        REC_FILE_INFO e = sdtest::entry(c.name, c.sizeKiB, 10);
        CSDRecordItem item(&e, 3, 0);
        auto* name = item.findChild<QLabel*>("label_filename");
        auto* size = item.findChild<QLabel*>("label_filesize");
        EXPECT_EQ(name->text(), c.shownName) << c.name;
        EXPECT_EQ(name->textFormat(), Qt::PlainText);
        EXPECT_EQ(size->text(), c.shownSize) << c.name;
        // isHidden() is used because the item itself is never shown: isVisible() would be false
        // for its children in either case, while isHidden() tells whether the child was hidden
        // explicitly.
        EXPECT_TRUE(item.findChild<QWidget*>("checkBox_select")->isHidden());
        EXPECT_TRUE(item.findChild<QWidget*>("stackedWidget_right")->isHidden());
        EXPECT_EQ(item.index(), 3);
        // Comparing the raw bytes also covers the fields that the labels do not show.
        EXPECT_EQ(memcmp(&item.entry(), &e, sizeof e), 0) << "a whole copy of the entry";
    }
    REC_FILE_INFO e = sdtest::entry("a.h264", 1, 1);
    CSDRecordItem item(&e, 0, 0);
    EXPECT_FALSE(item.isChecked());
    item.slot_checkBoxChecked(true);
    EXPECT_TRUE(item.isChecked());
    auto* stack = item.findChild<QStackedWidget*>("stackedWidget_right");
    // Type 2 selects index 1 and type 1 selects index 0. Type 7 is sent while index 1 is up and
    // must leave it there, so an unknown type does not bring back the first page.
    item.slot_showButtonType(2);
    EXPECT_EQ(stack->currentIndex(), 1);
    item.slot_showButtonType(7);
    EXPECT_EQ(stack->currentIndex(), 1);
    item.slot_showButtonType(1);
    EXPECT_EQ(stack->currentIndex(), 0);
    item.showDownButton(true);
    EXPECT_FALSE(stack->isHidden());
}

// The steps build on each other: the same widget goes from no camera to a bound camera that is not
// running, then to a running one, and the picture left by one step is what the next step checks
// against.
TEST(ImageWgt, LetterboxesTheCamerasPictureOnBlackWithAFrame)
{
    sdtest::StatusCamera cam("CAMERA-000000-IMAGE");
    ZQImageWgt w;
    // No camera bound: black and the frame, whatever it holds.
    EXPECT_FALSE(w.snapPicture(widgettest::artifactDir() + "/none.png")) << "no picture yet";
    QImage red(100, 50, QImage::Format_RGB32);
    red.fill(Qt::red);
    w.resize(200, 200);
    w.setImage(red);
    // The widget holds the red picture here but does not paint it, so the expected image is built
    // from a null picture.
    EXPECT_EQ(grabbed(&w), expectedLetterbox(QImage(), 200, 200));
    // Checks the frame colour without expectedLetterbox(), so an error shared by the helper and
    // the widget would still show.
    EXPECT_EQ(grabbed(&w).pixel(0, 0), QColor(Qt::darkGray).rgb());

    // Bound, SD-card video not running: still black, and a frame it sends is not kept.
    w.setCamera(&cam);
    EXPECT_EQ(w.getCamera(), &cam);
    // QImage pads each line to a multiple of four bytes. At width 64 a line is 192 bytes and needs
    // no padding, so the buffer is a tight RGB24 frame of 64 * 48 * 3 = 9216 bytes. Another width
    // could add padding and the frame would no longer match its announced size.
    QImage green(64, 48, QImage::Format_RGB888);
    green.fill(Qt::green);
    w.slot_receiveOneVideoFrame(cam.did(), 11, reinterpret_cast<const char*>(green.constBits()),
                                int(green.sizeInBytes()), 64, 48, 0, 1, 1, 15, &cam);
    // The kept picture is still the red one set earlier, which shows that the green frame was
    // refused and not merely left unpainted.
    EXPECT_EQ(w.image().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(grabbed(&w), expectedLetterbox(QImage(), 200, 200));

    // Running: a wide picture fills the width with bands above and below, a tall one the height.
    cam.setSDVideoRunning(true);
    struct Case {
        QSize picture, widget;
    };
    // The cases cover bands above and below, bands left and right, a scaled width that is not
    // whole (97 * 320 / 240 is 129.33, so widget and helper must round alike), and equal ratios,
    // where the picture fills the widget.
    for (const Case& c : {Case{{100, 50}, {200, 200}}, Case{{50, 100}, {200, 100}}, Case{{320, 240}, {321, 97}},
                          Case{{64, 48}, {128, 96}}}) {
        QImage pic(c.picture, QImage::Format_RGB32);
        pic.fill(Qt::red);
        // The blue quarter at the top left makes the picture asymmetric, so a flipped or shifted
        // drawing fails the comparison. The temporary painter ends with this statement, before the
        // image is handed on.
        QPainter(&pic).fillRect(0, 0, c.picture.width() / 2, c.picture.height() / 2, Qt::blue);
        w.resize(c.widget);
        w.setImage(pic);
        const QImage shot = grabbed(&w);
        EXPECT_EQ(shot, expectedLetterbox(pic, c.widget.width(), c.widget.height()))
            << c.picture.width() << "x" << c.picture.height() << " in " << c.widget.width() << "x"
            << c.widget.height();
        // Two pixels right of and below the centre lies just outside the blue quarter, so this
        // point must be red in each of the cases.
        EXPECT_EQ(shot.pixel(c.widget.width() / 2 + 2, c.widget.height() / 2 + 2), QColor(Qt::red).rgb());
    }
    w.resize(200, 200);
    w.setImage(red);
    QImage shot = grabbed(&w);
    // 100 x 50 becomes 200 x 100 here and covers rows 50 to 149. Rows 25 and 175 therefore fall in
    // the bands and row 100 in the picture.
    EXPECT_EQ(shot.pixel(100, 25), QColor(Qt::black).rgb()) << "band above";
    EXPECT_EQ(shot.pixel(100, 100), QColor(Qt::red).rgb());
    EXPECT_EQ(shot.pixel(100, 175), QColor(Qt::black).rgb()) << "band below";

    // Frames: an RGB24 frame is taken whole; a short one, or a JPEG announcing 20000 x 20000, is
    // dropped and the picture stays; a JPEG that does not decode empties the picture.
    w.slot_receiveOneVideoFrame(cam.did(), 11, reinterpret_cast<const char*>(green.constBits()),
                                int(green.sizeInBytes()), 64, 48, 0, 1, 1, 15, &cam);
    EXPECT_EQ(w.image().size(), QSize(64, 48));
    EXPECT_EQ(w.image().pixelColor(5, 5), QColor(Qt::green));
    // This frame is one byte short. The next one has the full 9216 bytes but announces 4800 lines,
    // which would need 921600, so reading it by its announced size would run far past the buffer.
    w.slot_receiveOneVideoFrame(cam.did(), 11, reinterpret_cast<const char*>(green.constBits()),
                                int(green.sizeInBytes()) - 1, 64, 48, 0, 1, 1, 15, &cam);
    w.slot_receiveOneVideoFrame(cam.did(), 11, reinterpret_cast<const char*>(green.constBits()),
                                int(green.sizeInBytes()), 64, 4800, 0, 1, 1, 15, &cam);
    EXPECT_EQ(w.image().size(), QSize(64, 48));
    sdtest::StatusCamera other("CAMERA-000000-OTHER");
    // The other camera is running too, so its frame can be refused for no reason but its sender.
    // The announced 15000 bytes lie inside the 20000 bytes of the RGB32 picture they are taken
    // from.
    other.setSDVideoRunning(true);
    w.slot_receiveOneVideoFrame(other.did(), 11, reinterpret_cast<const char*>(red.constBits()), 100 * 50 * 3, 100,
                                50, 0, 1, 1, 15, &other);
    EXPECT_EQ(w.image().size(), QSize(64, 48)) << "another camera's frame";
    const QByteArray jpeg = jpegOf(red);
    // Width and height are passed as 0 for a JPEG; the size checked next comes from the decoded
    // data.
    w.slot_receiveOneVideoFrame(cam.did(), 12, jpeg.constData(), jpeg.size(), 0, 0, 0, 1, 1, 15, &cam);
    EXPECT_EQ(w.image().size(), QSize(100, 50));
    const QByteArray huge = hugeHeaderJpeg();
    w.slot_receiveOneVideoFrame(cam.did(), 12, huge.constData(), huge.size(), 0, 0, 0, 1, 1, 15, &cam);
    EXPECT_TRUE(w.image().isNull()) << "a picture too big to decode is not decoded";
    EXPECT_EQ(grabbed(&w), expectedLetterbox(QImage(), 200, 200));
    EXPECT_FALSE(w.snapPicture(widgettest::artifactDir() + "/empty.png"));
    w.setImage(red);
    const QString snap = widgettest::artifactDir() + "/imagewgt_snap.png";
    // ASSERT stops the test here because the next check reads the file back. PNG is lossless, so
    // the result can be compared exactly, and it must equal the 100 x 50 picture itself, not the
    // 200 x 200 widget with its bands.
    ASSERT_TRUE(w.snapPicture(snap));
    EXPECT_EQ(QImage(snap).convertToFormat(QImage::Format_RGB32), red);
    widgettest::saveShot(&w, "imagewgt_letterbox");
}

TEST(SDCardPage, BadAnswersKeepOnlyWholeEntriesAndTextsInsideTheirFields)
{
    dlgtest::RecordedUi ui;
    sdtest::StatusCamera cam("CAMERA-000000-PAGE1");
    ZQSDCardRecordPlayer page;
    auto* table = page.findChild<QTableWidget*>("tableWidget_sdcard");
    page.slot_getSDFiles(1, "2026-12-16", &cam);
    EXPECT_EQ(page.getCamera(), &cam);
    // The query's first answer (a total of 1 asks for nothing more); the cases follow it.
    deliver(page, cam, sdtest::answer(1, 0, 0, {sdtest::entry("first.h264", 1, 1)}));
    ASSERT_TRUE(widgettest::waitFor([&] { return sdtest::rowNames(table) == QStringList{"first.h264"}; }, 3000));

    const std::string longText(40, '7');
    const std::string fullName(120, 'q');
    // The third entry tests the field limits: its name fills all 120 characters, and its two times
    // are given 40 characters, of which the tooltip checked further down shows 32.
    const std::vector<REC_FILE_INFO> three = {sdtest::entry("a.h264", 1, 1), sdtest::entry("b.h264", 2, 2),
                                              sdtest::entry(fullName, 3, 3, longText, longText)};
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList rows;
    };
    const QByteArray all = sdtest::answer(3, 0, 2, three);
    // The rows come from the entries that are really in the bytes, limited by the announced range.
    // Nine announced with two present give two rows, and one missing byte costs the third entry.
    // INT_MIN to INT_MAX has more entries than an int can count, yet the three present are listed.
    // A last index below the first gives none.
    const std::vector<Case> cases = {
        {"whole answer", all, {"a.h264", "b.h264", QString::fromStdString(fullName)}},
        {"fewer entries than the range", sdtest::answer(9, 0, 8, {three[0], three[1]}), {"a.h264", "b.h264"}},
        {"a cut entry is left out", all.left(all.size() - 1), {"a.h264", "b.h264"}},
        {"last below first", sdtest::answer(3, 5, 2, three), {}},
        {"range that overflows", sdtest::answer(INT_MAX, INT_MIN, INT_MAX, three),
         {"a.h264", "b.h264", QString::fromStdString(fullName)}},
        {"head only", sdtest::answer(0, 0, -1, {}), {}},
    };
    for (const Case& c : cases) {
        deliver(page, cam, c.bytes);
        ASSERT_TRUE(widgettest::waitFor([&] { return sdtest::rowNames(table) == c.rows; }, 3000))
            << c.what << ": " << sdtest::rowNames(table).join(",").toStdString();
        EXPECT_EQ(page.dayList().size(), c.rows.size()) << c.what;
    }
    // Shorter than its head (a refusal, a cut head, nothing): no list, shown as an empty one; the
    // total stays as the last list gave it.
    for (const QByteArray& none : {all.left(23), QByteArray("result=-1;\r\n"), QByteArray()}) {
        // Each round starts from a full list of three, so an empty list afterwards is the work of
        // the short answer and not left over from the round before.
        deliver(page, cam, all);
        ASSERT_TRUE(widgettest::waitFor([&] { return table->rowCount() == 3; }, 3000));
        const int total = page.total();
        deliver(page, cam, none);
        EXPECT_EQ(page.dayList().size(), 0) << none.size();
        ASSERT_TRUE(widgettest::waitFor([&] { return table->rowCount() == 0; }, 3000)) << none.size();
        EXPECT_EQ(page.total(), total);
    }
    deliver(page, cam, all);
    ASSERT_TRUE(widgettest::waitFor([&] { return table->rowCount() == 3; }, 3000));
    // A null pointer with a length of 500 must be treated like an empty answer: the length alone
    // is no proof that there are bytes to read.
    page.slot_recevieMsgCallBack(cam.did(), VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP, nullptr, 500, &cam);
    EXPECT_EQ(page.dayList().size(), 0);
    deliver(page, cam, all);
    ASSERT_TRUE(widgettest::waitFor([&] { return table->rowCount() == 3; }, 3000));
    // Texts that fill their fields are read to the field's end and no further.
    auto* row = table->cellWidget(2, 0);
    // The tooltip is rich text made from escaped plain text, so the expected value is built
    // through the same conversion. Comparing with the bare string would fail on the markup that
    // the conversion adds.
    const QString tip = Qt::convertFromPlainText(QString("File: %1\nBegin: %2\nEnd: %3")
                                                     .arg(QString::fromStdString(fullName))
                                                     .arg(QString(32, '7'), QString(32, '7')));
    EXPECT_EQ(row->toolTip(), tip);
    // Another camera's answer changes nothing.
    sdtest::StatusCamera other("CAMERA-000000-PAGE2");
    const QByteArray one = sdtest::answer(1, 0, 0, {three[0]});
    page.slot_recevieMsgCallBack(other.did(), VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP, one.constData(),
                                 one.size(), &other);
    // The refused answer held one entry, so a count of 3 right after the call shows that the list
    // was not replaced.
    EXPECT_EQ(page.dayList().size(), 3);
}

TEST(SDCardPage, CountsPagesByTheTotalRoundedUp)
{
    dlgtest::RecordedUi ui;
    sdtest::StatusCamera cam("CAMERA-000000-PAGES");
    ZQSDCardRecordPlayer page;
    auto* label = page.findChild<QLabel*>("label_currentPage");
    EXPECT_EQ(label->text(), "");
    struct Case {
        int total;
        QString first, last;
        int pages;
    };
    // A page holds 20 entries: 20 fit on one page and 21 need two. No recordings still count as
    // one page. INT_MAX / 20 is 107374182.35, so 107374183 pages; rounding up by adding 19 to the
    // total first would overflow an int.
    for (const Case& c : {Case{0, "1/1", "1/1", 1}, Case{1, "1/1", "1/1", 1}, Case{20, "1/1", "1/1", 1},
                          Case{21, "1/2", "2/2", 2}, Case{40, "1/2", "2/2", 2}, Case{45, "1/3", "3/3", 3},
                          Case{INT_MAX, "1/107374183", "107374183/107374183", 107374183}}) {
        // Clears the tips of the case before, so that the tips checked below were raised in this
        // case.
        ui.ui.tips.clear();
        page.slot_getSDFiles(2, "2026-12-16", &cam);
        deliver(page, cam, sdtest::answer(c.total, 0, 0, {sdtest::entry("a.h264", 1, 1)}));
        ASSERT_TRUE(widgettest::waitFor([&] { return label->text() == c.first; }, 2000))
            << c.total << ": " << label->text().toStdString();
        EXPECT_EQ(page.pageCount(), c.pages);
        page.slot_btnLastPageClicked();
        ASSERT_TRUE(widgettest::waitFor([&] { return label->text() == c.last; }, 2000)) << c.total;
        // Going forward from the last page, or back from the first, raises a tip instead of
        // moving. Both ends are reached by their own buttons first, so this works for any page
        // count in the table.
        page.slot_btnNextClicked();
        EXPECT_EQ(ui.lastTip(), "Current is the last page!") << c.total;
        page.slot_btnFirstPageClicked();
        page.slot_btnPreClicked();
        EXPECT_EQ(ui.lastTip(), "Current is the first page!") << c.total;
    }
}

// "Last page" asks from the last page's first entry up to the last entry, total - 1.
TEST(SDCardPage, LastPageAsksUpToTheLastEntry)
{
    struct Case {
        int total;
        qint64 first, last;
    };
    // 45 recordings make three pages, the last from 2 * 20 = 40 to 44. A total of 0 gives 0 to 0,
    // not a last index of -1. For INT_MAX the last page starts at 107374182 * 20 = 2147483640, and
    // a full page from there would end beyond INT_MAX, hence the 64-bit values.
    const Case cases[] = {{0, 0, 0},   {1, 0, 0},   {19, 0, 18},  {20, 0, 19},
                          {21, 20, 20}, {40, 20, 39}, {45, 40, 44}, {INT_MAX, qint64(INT_MAX) - 7, qint64(INT_MAX) - 1}};
    for (const Case& c : cases) {
        const auto range = ZQSDCardRecordPlayer::lastPageRange(c.total);
        EXPECT_EQ(range.first, c.first) << c.total;
        EXPECT_EQ(range.second, c.last) << c.total;
        // Ties the range to the page count, so the two functions cannot drift apart: the first
        // index must be the number of entries on the pages before the last.
        EXPECT_EQ(range.first, qint64(ZQSDCardRecordPlayer::pageCountFor(c.total) - 1) * 20) << c.total;
    }
}

TEST(SDCardPage, FramesThatDoNotHoldWhatTheyAnnounceAreDropped)
{
    dlgtest::RecordedUi ui;
    sdtest::StatusCamera cam("CAMERA-000000-FRAME");
    ZQSDCardRecordPlayer page;
    page.resize(990, 607);
    page.setCamera(&cam);
    auto* gl = page.findChild<ZQ_OpenglWidget*>("widget_opengl");
    auto* image = page.findChild<ZQImage*>("widget_image");
    auto* stack = page.findChild<QStackedWidget*>("stackedWidget_video");
    auto* time = page.findChild<QLabel*>("label_playingTime");
    // Gives the size of the frame the OpenGL widget holds. A default QSize is invalid, so the
    // result stays invalid when withFrame() does not run the callback, which is how the tests see
    // that no frame was taken.
    auto glHolds = [&] {
        QSize s;
        gl->frame().withFrame([&](const unsigned char*, int w, int h) { s = QSize(w, h); });
        return s;
    };
    // A YUV 4:2:0 frame has one byte of luma for each pixel and half as many bytes of chroma: 3072
    // + 1536 = 4608 for 64 x 48.
    const QByteArray yuv(64 * 48 * 3 / 2, char(0x80));
    QImage rgb(64, 48, QImage::Format_RGB888);
    rgb.fill(Qt::yellow);

    // Not running: nothing is shown.
    page.slot_receiveOneVideoFrame(cam.did(), 10, yuv.constData(), yuv.size(), 64, 48, 3000, 1, 1, 15, &cam);
    EXPECT_FALSE(glHolds().isValid());
    cam.setSDVideoRunning(true);

    // In display mode 0 the page takes YUV frames (type 10); in mode 1 it takes RGB24 (type 11)
    // and JPEG (type 12). The mode belongs to the application-wide manager, not to the page.
    ZQ_AppManager::Instance()->setVideoDisplayMode(0);
    page.slot_receiveOneVideoFrame(cam.did(), 10, yuv.constData(), yuv.size() - 1, 64, 48, 3000, 1, 1, 15, &cam);
    page.slot_receiveOneVideoFrame(cam.did(), 10, yuv.constData(), yuv.size(), 64, 4800, 3000, 1, 1, 15, &cam);
    // The product of -64 and -48 is positive and gives the same 4608 bytes as the real size, so a
    // check of the byte count alone would accept this frame. The signs must be checked as well.
    page.slot_receiveOneVideoFrame(cam.did(), 10, yuv.constData(), yuv.size(), -64, -48, 3000, 1, 1, 15, &cam);
    EXPECT_FALSE(glHolds().isValid());
    EXPECT_EQ(time->text(), "00:00") << "a dropped frame moves no time";
    // The time is given in milliseconds and cut to whole seconds: 3999 shows as 3, not 4.
    page.slot_receiveOneVideoFrame(cam.did(), 10, yuv.constData(), yuv.size(), 64, 48, 3999, 1, 1, 15, &cam);
    EXPECT_EQ(glHolds(), QSize(64, 48));
    EXPECT_EQ(time->text(), "00:00:03");
    EXPECT_EQ(stack->currentIndex(), 0);
    page.slot_receiveOneVideoFrame(cam.did(), 11, reinterpret_cast<const char*>(rgb.constBits()),
                                   int(rgb.sizeInBytes()), 64, 48, 5000, 1, 1, 15, &cam);
    EXPECT_TRUE(image->keptImage().isNull()) << "RGB24 frames only in the RGB mode";

    ZQ_AppManager::Instance()->setVideoDisplayMode(1);
    page.slot_receiveOneVideoFrame(cam.did(), 11, reinterpret_cast<const char*>(rgb.constBits()),
                                   int(rgb.sizeInBytes()) - 1, 64, 48, 5000, 1, 1, 15, &cam);
    EXPECT_TRUE(image->keptImage().isNull());
    // 32 x 24 needs 1152 bytes and the buffer has more, so the mode is what keeps this frame out.
    // Its different size would show in glHolds() if it were taken.
    page.slot_receiveOneVideoFrame(cam.did(), 10, yuv.constData(), yuv.size(), 32, 24, 9000, 1, 1, 15, &cam);
    EXPECT_EQ(glHolds(), QSize(64, 48)) << "YUV frames are not shown in the RGB mode";
    page.slot_receiveOneVideoFrame(cam.did(), 11, reinterpret_cast<const char*>(rgb.constBits()),
                                   int(rgb.sizeInBytes()), 64, 48, 5000, 1, 1, 15, &cam);
    EXPECT_EQ(image->keptImage().size(), QSize(64, 48));
    EXPECT_EQ(time->text(), "00:00:05");
    const QByteArray huge = hugeHeaderJpeg();
    // Unlike ZQImageWgt, which empties its picture on such a JPEG, the page keeps the last good
    // one, and the time does not move to 7 seconds.
    page.slot_receiveOneVideoFrame(cam.did(), 12, huge.constData(), huge.size(), 0, 0, 7000, 1, 1, 15, &cam);
    EXPECT_EQ(image->keptImage().size(), QSize(64, 48)) << "a JPEG announcing 20000 x 20000 is not decoded";
    EXPECT_EQ(time->text(), "00:00:05");
    const QByteArray jpeg = jpegOf(QImage(32, 16, QImage::Format_RGB32));
    page.slot_receiveOneVideoFrame(cam.did(), 12, jpeg.constData(), jpeg.size(), 0, 0, 8000, 1, 1, 15, &cam);
    EXPECT_EQ(image->keptImage().size(), QSize(32, 16));
    EXPECT_EQ(stack->currentIndex(), 0) << "the page of the first frame after a start stays";
    // Puts the shared display mode back to 0, since tests that run later in the same process use
    // the same manager.
    ZQ_AppManager::Instance()->setVideoDisplayMode(0);
}

TEST(SDCardPage, NamesFromTheDeviceAreShownAsPlainText)
{
    dlgtest::RecordedUi ui;
    sdtest::StatusCamera cam("CAMERA-000000-NAMES");
    ZQSDCardRecordPlayer page;
    page.slot_getSDFiles(1, "2026-12-16", &cam);
    // The name holds tags and slashes. The row would show just the part after the last slash, so
    // the check is made on the tooltip, which carries the whole name and both times.
    const std::string name = "<img src=\"file:///etc/passwd\"><b>x</b>.h264";
    deliver(page, cam, sdtest::answer(1, 0, 0, {sdtest::entry(name, 1, 5, "<i>8</i>", "<a href=x>9</a>")}));
    auto* table = page.findChild<QTableWidget*>("tableWidget_sdcard");
    ASSERT_TRUE(widgettest::waitFor([&] { return table->rowCount() == 1; }, 3000));
    const QString tip = table->cellWidget(0, 0)->toolTip();
    EXPECT_FALSE(tip.contains("<img")) << tip.toStdString();
    EXPECT_FALSE(tip.contains("<b>"));
    // Rendering the tooltip as HTML and reading it back as text must return the device's strings
    // unchanged. This shows that the tags were escaped, where the checks above would also pass if
    // they had been stripped.
    QTextDocument doc;
    doc.setHtml(tip);
    EXPECT_EQ(doc.toPlainText(), QString("File: %1\nBegin: <i>8</i>\nEnd: <a href=x>9</a>")
                                     .arg(QString::fromStdString(name)));
    // Double click: the top label names the file as text (the camera is offline, so it then
    // says so and the play button stays on Play).
    page.slot_tableWidgetCellDoubleClicked(0, 0);
    auto* top = page.findChild<QLabel*>("label_tips_top");
    EXPECT_EQ(top->textFormat(), Qt::PlainText);
    EXPECT_EQ(top->text(), "Camera is offline");
    EXPECT_EQ(ui.lastTip(), "Camera is offline");
    EXPECT_EQ(page.playing(), 0);
    EXPECT_EQ(page.findChild<QPushButton*>("pushButton_play")->toolTip(), "Play");
}

TEST(SDCardPage, FormAfterConstruction)
{
    ZQSDCardRecordPlayer page;
    // Object names with their exact classes. Other code and these tests find the children by name,
    // so renaming one breaks the lookup.
    const std::vector<std::pair<const char*, const char*>> objects = {
        {"widget_sdplayer", "ZQImageWgt"},        {"label_tips_top", "QLabel"},
        {"stackedWidget_video", "QStackedWidget"}, {"page_opengl", "QWidget"},
        {"widget_opengl", "ZQ_OpenglWidget"},     {"page_image", "QWidget"},
        {"widget_image", "ZQImage"},              {"label_tips_bottom", "QLabel"},
        {"widget_controls", "QWidget"},           {"label_playingTime", "QLabel"},
        {"horizontalSlider_time", "QSlider"},     {"label_totalTime", "QLabel"},
        {"label_voice", "QLabel"},                {"horizontalSlider_voice", "QSlider"},
        {"pushButton_play", "QPushButton"},       {"pushButton_snap", "QPushButton"},
        {"pushButton_playPre", "QPushButton"},    {"pushButton_playNext", "QPushButton"},
        {"label_space", "QLabel"},                {"pushButton_showlist", "QPushButton"},
        {"widget_list", "QWidget"},               {"label_list_tip", "QLabel"},
        {"stackedWidget_right", "QStackedWidget"}, {"page", "QWidget"},
        {"tableWidget_sdcard", "QTableWidget"},   {"page_2", "QWidget"},
        {"label_firstPage", "QLabel"},            {"label_currentPage", "QLabel"},
        {"label_lastPage", "QLabel"},             {"pushButton_first", "QPushButton"},
        {"pushButton_pre", "QPushButton"},        {"pushButton_next", "QPushButton"},
        {"pushButton_last", "QPushButton"},
    };
    for (const auto& o : objects) {
        // Looks the child up as a plain QObject and compares class names, because a typed
        // findChild would also accept a subclass. ASSERT is needed as the next line dereferences
        // the pointer.
        QObject* c = page.findChild<QObject*>(o.first);
        ASSERT_NE(c, nullptr) << o.first;
        EXPECT_STREQ(c->metaObject()->className(), o.second) << o.first;
    }
    EXPECT_EQ(page.windowTitle(), "Form");
    EXPECT_TRUE(page.findChild<QWidget*>("widget_list")->isHidden());
    EXPECT_TRUE(page.findChild<QWidget*>("label_voice")->isHidden());
    EXPECT_TRUE(page.findChild<QWidget*>("horizontalSlider_voice")->isHidden());
    EXPECT_EQ(page.findChild<QWidget*>("widget_list")->maximumWidth(), 200);
    EXPECT_EQ(page.findChild<QWidget*>("widget_controls")->maximumHeight(), 100);
    EXPECT_EQ(page.findChild<QWidget*>("pushButton_play")->maximumSize(), QSize(30, 30));
    EXPECT_EQ(page.findChild<QLabel*>("label_playingTime")->text(), "00:00");
    EXPECT_EQ(page.findChild<QLabel*>("label_totalTime")->text(), "00:00");
    EXPECT_EQ(page.findChild<QStackedWidget*>("stackedWidget_video")->currentIndex(), 0);
    EXPECT_EQ(page.findChild<QStackedWidget*>("stackedWidget_right")->currentIndex(), 0);
    auto* table = page.findChild<QTableWidget*>("tableWidget_sdcard");
    EXPECT_EQ(table->columnCount(), 1);
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_FALSE(table->showGrid());
    EXPECT_TRUE(table->horizontalHeader()->isHidden());
    EXPECT_TRUE(table->verticalHeader()->isHidden());
    const std::vector<std::pair<const char*, const char*>> tips = {
        {"pushButton_first", "First page"},       {"pushButton_last", "Last page"},
        {"pushButton_next", "Next page"},         {"pushButton_pre", "Previous page"},
        {"pushButton_playNext", "Play next video"}, {"pushButton_playPre", "Play previous video"},
        {"pushButton_showlist", "Show list"},     {"pushButton_snap", "Snap one picture"},
        {"pushButton_play", "Play"},
    };
    for (const auto& t : tips)
        EXPECT_EQ(page.findChild<QWidget*>(t.first)->toolTip(), t.second) << t.first;
    // The list button: shows the list and its picture and tooltip say "Hide list", and back.
    auto* list = page.findChild<QPushButton*>("pushButton_showlist");
    // The button has no style sheet until its first click. Two clicks therefore do not restore the
    // starting state exactly: the tooltip is the old one again, but the picture now comes from a
    // style sheet.
    EXPECT_EQ(list->styleSheet(), "");
    page.slot_btnShowListClicked();
    EXPECT_FALSE(page.findChild<QWidget*>("widget_list")->isHidden());
    EXPECT_EQ(list->toolTip(), "Hide list");
    EXPECT_TRUE(list->styleSheet().contains("sd_list.png")) << list->styleSheet().toStdString();
    page.slot_btnShowListClicked();
    EXPECT_TRUE(page.findChild<QWidget*>("widget_list")->isHidden());
    EXPECT_EQ(list->toolTip(), "Show list");
    EXPECT_TRUE(list->styleSheet().contains("sd_list_left.png"));
    // Without a camera: nothing is sent, a snapshot fails, the stop says false.
    dlgtest::RecordedUi ui;
    EXPECT_FALSE(page.stopVideo());
    page.slot_btnSnapClicked();
    EXPECT_EQ(ui.lastTip(), "Save snap photos failed!");
    EXPECT_FALSE(page.startVideo(QString(), 0));
}

TEST(SDCardPage, AFirstPageFollowUpIsDroppedOnceANewQueryBegan)
{
    dlgtest::RecordedUi ui;
    sdtest::StatusCamera cam("CAMERA-000000-QUERY");
    ZQSDCardRecordPlayer page;
    page.slot_getSDFiles(1, "2026-12-16", &cam);
    // Its first answer: 45 recordings, so the first page is to be asked for once it has returned.
    deliver(page, cam, sdtest::answer(45, 0, 0, {sdtest::entry("a.h264", 1, 1)}));
    // Another day is asked for before that; its answer holds its one recording.
    page.slot_getSDFilesByDate(1, "2026-12-15");
    // No event loop runs between the first answer and this one, so the first query's follow-up is
    // still pending when the second query and its answer arrive. A wait placed in between would
    // let it run early and the test would no longer cover this order.
    deliver(page, cam, sdtest::answer(1, 0, 0, {sdtest::entry("b.h264", 1, 1)}));
    auto* label = page.findChild<QLabel*>("label_currentPage");
    // The old query's 45 recordings would read "1/3", so "1/1" can come just from the second
    // answer.
    ASSERT_TRUE(widgettest::waitFor([&] { return label->text() == "1/1"; }, 3000)) << label->text().toStdString();
    auto* table = page.findChild<QTableWidget*>("tableWidget_sdcard");
    ASSERT_TRUE(widgettest::waitFor([&] { return sdtest::rowNames(table) == QStringList{"b.h264"}; }, 3000))
        << "the old query's follow-up emptied the list: " << sdtest::rowNames(table).join(",").toStdString();
    EXPECT_EQ(page.dayList().size(), 1);
}

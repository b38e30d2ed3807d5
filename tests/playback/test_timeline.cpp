// The time line: the recording time-segment scanner over FFmpeg-made recordings and over files the
// reader cannot open, its sorting and merging passes from a table, base names cut at a character;
// the day ruler grabbed as drawn (ticks, number boxes, the red marker) and its marker dragged with
// mouse events; the time-line page's form and its four queries.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <vector>

#include "FormCheck.h"
#include "WidgetTestEnv.h"
#include "playback/ZQLocalRecordPlayer.h"
#include "playback/ZQTimeTickWgt.h"
#include "playback/ZQ_ScanTickTimeFiles.h"
#include "ui_ZQLocalRecordPlayer.h"

namespace {


std::string show(const std::vector<tagTimeSeg>& v)
{
    std::string s;
    for (const auto& t : v)
        s += "[" + std::to_string(t.begin) + "," + std::to_string(t.end) + "]";
    return s;
}

// A small H.264 recording of the given length by the ffmpeg program (one tiny picture a second).
bool makeRecording(const QString& path, int seconds)
{
    return lvtest::runFfmpeg("-f lavfi -i color=c=blue:size=32x32:rate=1 -t " + std::to_string(seconds) +
                             " -c:v libx264 -pix_fmt yuv420p -g 50 '" + path.toStdString() + "'");
}

void setAge(const QString& path, int ageSeconds)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
}

void writeFile(const QString& path, const QByteArray& bytes, int ageSeconds)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    setAge(path, ageSeconds);
}

struct Scan {
    ZQ_ScanTickTimeFiles scanner;
    int operator()(const QString& folder, const char* prefix)
    {
        QByteArray f = folder.toUtf8();
        QByteArray p(prefix);
        return scanner.ScanFilesBy(f.data(), p.data());
    }
};

} // namespace

TEST(TimeSegments, SortAndMergeTable)
{
    struct Case {
        const char* what;
        std::vector<tagTimeSeg> in;       // as the files give them
        std::vector<tagTimeSeg> sorted;   // after sorting
        std::vector<tagTimeSeg> onePass;  // one merging pass over the sorted ones
        std::vector<tagTimeSeg> merged;   // passes until nothing more merges
    };
    const std::vector<Case> cases = {
        {"none", {}, {}, {}, {}},
        {"one", {{0, 42}}, {{0, 42}}, {{0, 42}}, {{0, 42}}},
        {"two from zero", {{0, 600}, {0, 300}}, {{0, 300}, {0, 600}}, {{0, 600}}, {{0, 600}}},
        {"apart", {{50, 60}, {0, 10}}, {{0, 10}, {50, 60}}, {{0, 10}, {50, 60}}, {{0, 10}, {50, 60}}},
        {"touching", {{10, 20}, {0, 10}}, {{0, 10}, {10, 20}}, {{0, 20}}, {{0, 20}}},
        {"inside", {{0, 100}, {20, 30}}, {{0, 100}, {20, 30}}, {{0, 100}}, {{0, 100}}},
        {"chain needs a second pass", {{0, 10}, {5, 20}, {15, 30}, {40, 50}},
         {{0, 10}, {5, 20}, {15, 30}, {40, 50}}, {{0, 20}, {15, 30}, {40, 50}}, {{0, 30}, {40, 50}}},
        {"odd tail kept", {{0, 10}, {5, 12}, {11, 13}}, {{0, 10}, {5, 12}, {11, 13}}, {{0, 12}, {11, 13}},
         {{0, 13}}},
        {"equal begins by end", {{0, 0}, {0, 600}, {0, 300}}, {{0, 0}, {0, 300}, {0, 600}}, {{0, 300}, {0, 600}},
         {{0, 600}}},
    };
    for (const Case& c : cases) {
        std::vector<tagTimeSeg> s = c.in;
        ZQ_ScanTickTimeFiles::sortSegments(s.data(), int(s.size()));
        EXPECT_EQ(show(s), show(c.sorted)) << c.what;
        std::vector<tagTimeSeg> out(s.size() + 1);
        const int n = ZQ_ScanTickTimeFiles::TimeSeg_CombineOnce(s.data(), int(s.size()), out.data());
        out.resize(size_t(n));
        EXPECT_EQ(show(out), show(c.onePass)) << c.what;
        std::vector<tagTimeSeg> inPlace = s;
        const int m = ZQ_ScanTickTimeFiles::mergeSorted(inPlace.data(), int(inPlace.size()), inPlace.data());
        inPlace.resize(size_t(m));
        EXPECT_EQ(show(inPlace), show(c.merged)) << c.what;
    }
    EXPECT_TRUE(ZQ_ScanTickTimeFiles::TimeSeg_isContain({0, 10}, {10, 20}));
    EXPECT_FALSE(ZQ_ScanTickTimeFiles::TimeSeg_isContain({0, 10}, {11, 20}));
}

TEST(TimeSegments, NamesCutAtACharacter)
{
    struct Case {
        QByteArray in;
        int max;
        QByteArray out;
    };
    const QByteArray e = QString::fromUtf8("\xc3\xa9").toUtf8(); // two bytes
    const QByteArray cjk = QString::fromUtf8("\xe6\x97\xa5").toUtf8(); // three bytes
    const std::vector<Case> cases = {
        {"short", 31, "short"},
        {QByteArray(31, 'a'), 31, QByteArray(31, 'a')},
        {QByteArray(40, 'a'), 31, QByteArray(31, 'a')},
        {"H_" + e.repeated(20), 31, "H_" + e.repeated(14)},   // 2 + 28 bytes: the 15th would cross 31
        {"H" + e.repeated(20), 31, "H" + e.repeated(15)},     // 1 + 30 bytes
        {"H_" + cjk.repeated(12), 31, "H_" + cjk.repeated(9)}, // 2 + 27 bytes
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZQ_ScanTickTimeFiles::cutUtf8(c.in, c.max), c.out) << c.in.toStdString();
}

TEST(TimeSegments, ScannerOverRecordings)
{
    lvtest::TempDir tmp("lv-timeline");
    const QString dir = QString::fromStdString(tmp.path());
    ASSERT_TRUE(makeRecording(dir + "/H_2026-01-05_10-00-00.mp4", 600));
    ASSERT_TRUE(makeRecording(dir + "/H_2026-01-05_11-00-00.mp4", 300));
    setAge(dir + "/H_2026-01-05_10-00-00.mp4", 200); // the 600 s one is older: listed second
    setAge(dir + "/H_2026-01-05_11-00-00.mp4", 100);
    QFile::copy(dir + "/H_2026-01-05_11-00-00.mp4", dir + "/A_2026-01-05_12-00-00.mp4");
    QFile::copy(dir + "/H_2026-01-05_11-00-00.mp4", dir + "/HX_2026-01-05_12-00-00.mp4");
    QFile::copy(dir + "/H_2026-01-05_11-00-00.mp4", dir + "/h_2026-01-05_12-00-00.mp4");
    QFile::copy(dir + "/H_2026-01-05_11-00-00.mp4", dir + "/H_2026-01-05_12-00-00.mov");

    Scan scan;
    EXPECT_EQ(scan(dir, "H"), 0); // the last open succeeded
    ASSERT_EQ(scan.scanner.fileCount(), 2);
    const auto* files = scan.scanner.fileEntries();
    EXPECT_STREQ(files[0].name, "H_2026-01-05_11-00-00");
    EXPECT_EQ(files[0].seg.begin, 0);
    EXPECT_EQ(files[0].seg.end, 300);
    EXPECT_STREQ(files[1].name, "H_2026-01-05_10-00-00");
    EXPECT_EQ(files[1].seg.begin, 0);
    EXPECT_EQ(files[1].seg.end, 600);
    tagTimeSeg segs[2];
    ASSERT_EQ(scan.scanner.GetTimeSeg(segs), 1);
    EXPECT_EQ(segs[0].begin, 0);
    EXPECT_EQ(segs[0].end, 600);
    // The first file in listing order that covers the second.
    EXPECT_STREQ(scan.scanner.GetFilenameBy(450), "H_2026-01-05_10-00-00");
    EXPECT_STREQ(scan.scanner.GetFilenameBy(100), "H_2026-01-05_11-00-00");
    EXPECT_EQ(scan.scanner.GetFilenameBy(700), nullptr);

    // A date text matches none of the recordings; a missing folder keeps what was found.
    EXPECT_EQ(scan(dir, "2026-01-05"), 0);
    EXPECT_EQ(scan.scanner.fileCount(), 0);
    EXPECT_EQ(scan(dir, "H"), 0);
    EXPECT_EQ(scan(dir + "/missing", "A"), 0);
    EXPECT_EQ(scan.scanner.fileCount(), 2);
    EXPECT_EQ(scan.scanner.folder(), dir);
    EXPECT_EQ(scan(QString(), "H"), 0);
    EXPECT_EQ(scan.scanner.fileCount(), 2);
}

TEST(TimeSegments, UnreadableFilesAndLongNames)
{
    lvtest::TempDir tmp("lv-timeline");
    const QString dir = QString::fromStdString(tmp.path());
    const QString longName = QString::fromUtf8("P_") + QString::fromUtf8("\xc3\xa9").repeated(20);
    writeFile(dir + "/" + longName + ".mp4", "not a recording", 10);
    writeFile(dir + "/P_empty.mp4", "", 20);
    Scan scan;
    EXPECT_EQ(scan(dir, "P"), -2); // the last open failed
    ASSERT_EQ(scan.scanner.fileCount(), 2);
    EXPECT_EQ(QString::fromUtf8(scan.scanner.fileEntries()[0].name), longName.left(16));
    EXPECT_EQ(scan.scanner.fileEntries()[0].seg.end, 0);
    EXPECT_STREQ(scan.scanner.fileEntries()[1].name, "P_empty");
    tagTimeSeg segs[2];
    ASSERT_EQ(scan.scanner.GetTimeSeg(segs), 1);
    EXPECT_EQ(segs[0].begin, 0);
    EXPECT_EQ(segs[0].end, 0);
    EXPECT_EQ(QString::fromUtf8(scan.scanner.GetFilenameBy(0)), longName.left(16));
    EXPECT_EQ(scan.scanner.GetFilenameBy(1), nullptr);
}

TEST(TimeLinePage, FormAndQueries)
{
    ZQLocalRecordPlayer page(nullptr);
    const std::vector<formcheck::Row> rows = {
        {"ZQLocalRecordPlayer", "ZQLocalRecordPlayer", "", "802x580", "", "Form"},
        {"verticalLayout_2", "QVBoxLayout", "ZQLocalRecordPlayer", "", "", "spacing=1;margins=0,0,0,0"},
        {"widget_player", "QWidget", "ZQLocalRecordPlayer", "", "verticalLayout_2", ""},
        {"widget_bottom", "QWidget", "ZQLocalRecordPlayer", "min -x120", "verticalLayout_2", ""},
        {"widget_bottom", "", "", "max -x140", "", ""},
        {"verticalLayout", "QVBoxLayout", "widget_bottom", "", "", "spacing=2;margins=2,2,2,2"},
        {"pushButton_pre", "QPushButton", "widget_bottom", "", "horizontalLayout", "<<"},
        {"pushButton_start", "QPushButton", "widget_bottom", "", "horizontalLayout", "||"},
        {"pushButton_next", "QPushButton", "widget_bottom", "", "horizontalLayout", ">>"},
        {"label_tips", "QLabel", "widget_bottom", "", "horizontalLayout_2", "(empty)"},
        {"widget_ticker", "ZQTimeTickWgt", "widget_bottom", "max -x61", "verticalLayout", ""},
    };
    EXPECT_EQ(formcheck::check(&page, rows).join("\n").toStdString(), "");
    EXPECT_EQ(page.form()->verticalLayout_2->stretch(0), 20);
    EXPECT_EQ(page.form()->verticalLayout_2->stretch(1), 1);
    EXPECT_EQ(page.form()->verticalLayout->stretch(0), 1);
    EXPECT_EQ(page.form()->verticalLayout->stretch(1), 2);
    EXPECT_EQ(page.form()->horizontalLayout_2->stretch(0), 1);
    EXPECT_EQ(page.form()->horizontalLayout_2->stretch(1), 4);

    // Before any scan.
    using SegmentMaps = QList<QMap<QString, QString>>;
    SegmentMaps segs{{}};
    QString name = "x";
    int count = -1;
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "getHasRecordTime", QReturnArgument<SegmentMaps>("QList<QMap<QString,QString> >", segs)));
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "getFilenameBy", Q_RETURN_ARG(QString, name), Q_ARG(int, 0)));
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "getTimeSegNum", Q_RETURN_ARG(int, count)));
    EXPECT_TRUE(segs.isEmpty());
    EXPECT_TRUE(name.isEmpty());
    EXPECT_EQ(count, 0);

    lvtest::TempDir tmp("lv-timeline");
    const QString dir = QString::fromStdString(tmp.path());
    ASSERT_TRUE(makeRecording(dir + "/2026-01-05_a.mp4", 600));
    ASSERT_TRUE(makeRecording(dir + "/2026-01-05_b.mp4", 300));
    ASSERT_TRUE(QMetaObject::invokeMethod(&page, "scanRecordFiles", Q_ARG(QString, dir), Q_ARG(QString, "2026-01-05")));
    segs = page.getHasRecordTime();
    ASSERT_EQ(segs.size(), 1);
    EXPECT_EQ(segs[0].value("begin_time"), "0");
    EXPECT_EQ(segs[0].value("end_time"), "600");
    EXPECT_EQ(page.getTimeSegNum(), 2);
    EXPECT_EQ(page.getFilenameBy(450), "2026-01-05_a");
    EXPECT_EQ(page.getFilenameBy(1000), "");
}

namespace {

bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
bool isDark(QRgb c) { return qGray(c) < 100; }

void move(QWidget* w, QPoint p)
{
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Presses at `from`, moves through `via` with the left button held, releases at `to`.
void drag(ZQTimeTickWgt* w, QPoint from, std::vector<QPoint> via, QPoint to)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
    for (QPoint p : via) {
        move(w, p);
        w->grab(); // paints now, as the drag's repaint would
    }
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
}

} // namespace

TEST(TimeRuler, DrawnAt800Pixels)
{
    ZQTimeTickWgt ruler(nullptr);
    ruler.resize(800, 61);
    ruler.show();
    const QImage img = ruler.grab().toImage();
    img.save(widgettest::artifactDir() + "/ruler-800.png", "PNG");
    EXPECT_EQ(ruler.milimeterPixel(), 3);
    EXPECT_EQ(ruler.seperatorSize(), 3);
    const int h1 = 60;
    // The last tick (unit 240, a long one) at x = 730; no tick beyond it.
    for (int y = h1 - 19; y <= h1 - 2; ++y)
        EXPECT_TRUE(isDark(img.pixel(730, y))) << y;
    for (int x = 731; x < 800; ++x)
        for (int y = h1 - 19; y <= h1; ++y)
            ASSERT_FALSE(isDark(img.pixel(x, y))) << x << "," << y;
    // A middle tick (unit 235) and a short one (unit 233).
    EXPECT_TRUE(isDark(img.pixel(10 + 235 * 3, h1 - 16)));
    EXPECT_FALSE(isDark(img.pixel(10 + 235 * 3, h1 - 17)));
    EXPECT_TRUE(isDark(img.pixel(10 + 233 * 3, h1 - 10)));
    EXPECT_FALSE(isDark(img.pixel(10 + 233 * 3, h1 - 11)));
    // The numbers 0 to 24 stand in boxes from x = 4 + 30 k, y = h1 - 40, 21 high.
    for (int k = 0; k <= 24; ++k) {
        int first = -1;
        for (int x = std::max(0, 4 + 30 * k - 6); x < 4 + 30 * k + 29 && first < 0; ++x)
            for (int y = h1 - 40; y < h1 - 19 && first < 0; ++y)
                if (isDark(img.pixel(x, y)))
                    first = x;
        EXPECT_GE(first, 4 + 30 * k) << k;
        EXPECT_LT(first, 4 + 30 * k + 10) << k;
    }
    // The red marker: a box of 7 pixels (black outline, red inside) centred on x = 178 at the
    // bottom edge, from y = h1 - 2 - 6 to h1 - 2.
    for (int x = 176; x <= 180; ++x)
        EXPECT_TRUE(isRed(img.pixel(x, h1 - 7))) << x;
    EXPECT_TRUE(isDark(img.pixel(175, h1 - 7)));
    EXPECT_TRUE(isDark(img.pixel(181, h1 - 7)));
    EXPECT_TRUE(isDark(img.pixel(178, h1 - 8)));
    EXPECT_TRUE(isDark(img.pixel(178, h1 - 2)));
    EXPECT_FALSE(isRed(img.pixel(174, h1 - 7)));
    EXPECT_FALSE(isRed(img.pixel(182, h1 - 7)));
    EXPECT_FALSE(isRed(img.pixel(178, h1 - 9)));
}

TEST(TimeRuler, DraggingMarkers)
{
    ZQTimeTickWgt ruler(nullptr);
    ruler.resize(960, 61); // 4 pixels a unit, so a half unit falls on a pixel
    ruler.show();
    ruler.grab();
    ASSERT_EQ(ruler.milimeterPixel(), 4);
    SEPERATOR_TYPE* marker = ruler.GetSeperator(4);
    ASSERT_NE(marker, nullptr);
    const QPoint onMarker(10 + 56 * 4, 55);
    EXPECT_EQ(ruler.SeperatorHitTest(onMarker), 4);

    // A half unit rounds up: 10 + 4 * 100 + 2 is unit 100.5.
    drag(&ruler, onMarker, {QPoint(300, 55), QPoint(412, 55)}, QPoint(412, 55));
    EXPECT_EQ(marker->nPos, 101);
    EXPECT_EQ(ruler.notifyRecord().nCode, 1);
    EXPECT_EQ(ruler.notifyRecord().nNewPos, 101);
    EXPECT_EQ(ruler.notifyRecord().nOldPos, 56);
    EXPECT_EQ(ruler.notifyRecord().nID, 4);
    EXPECT_FALSE(ruler.isDragging());
    // One pixel less is unit 100.25.
    const QPoint at101(10 + 101 * 4, 55);
    drag(&ruler, at101, {QPoint(411, 55)}, QPoint(411, 55));
    EXPECT_EQ(marker->nPos, 100);

    // Past the last unit (240, at x = 970, beyond the widget's edge; the press keeps the mouse):
    // the marker stays.
    const QPoint at100(10 + 100 * 4, 55);
    drag(&ruler, at100, {QPoint(959, 55), QPoint(990, 55)}, QPoint(990, 55));
    EXPECT_EQ(marker->nPos, 100);
    // A press beside every marker, then a drag: nothing moves.
    drag(&ruler, QPoint(600, 55), {QPoint(700, 55)}, QPoint(700, 55));
    EXPECT_EQ(marker->nPos, 100);
    // A plain click on the marker moves nothing.
    QTest::mouseClick(&ruler, Qt::LeftButton, Qt::NoModifier, QPoint(10 + 100 * 4 + 1, 55));
    EXPECT_EQ(marker->nPos, 100);
    // A fixed marker cannot be grabbed.
    ASSERT_TRUE(ruler.AddSeperator(150, 7, 1, 0, Qt::black, Qt::blue, 0, 0));
    const QPoint onFixed(10 + 150 * 4, 55);
    EXPECT_EQ(ruler.SeperatorHitTest(onFixed), -1);
    drag(&ruler, onFixed, {QPoint(10 + 170 * 4, 55)}, QPoint(10 + 170 * 4, 55));
    EXPECT_EQ(ruler.GetSeperator(7)->nPos, 150);
    EXPECT_EQ(ruler.DeleteSeperator(7), 1);
    EXPECT_EQ(ruler.DeleteSeperator(7), -1);
    EXPECT_EQ(ruler.DeleteAllSeperator(), 0);
    EXPECT_TRUE(ruler.seperators().isEmpty());
}

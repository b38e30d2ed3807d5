// The player dialog end to end on recordings made at test time: the picture shown at a second
// against FFmpeg's decode of that frame, the time labels and the slider, start/pause, the slider's
// press and release, the end of the file and the replay, previous and next through the day list,
// and closing the dialog while the engine waits before a 20 s gap. Built twice: offscreen in the
// RGB display mode (the image label), and under xvfb-run in the YUV mode (OpenGL).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include "EngineProbe.h"
#include "PlayerFixture.h"
#include "WidgetTestEnv.h"
#include "core/utils/ZQ_Utils.h"
#include "enrolment/DialogTestSupport.h"
#include "liveview/ZQ_OpenglWidget.h"
#include "media/VX_VideoCodec/VXVideoCodec.h"
#include "playback/WMP4Player.h"
#include "playback/ZQ_MP4PlayDlg.h"
#include "playback/ZQ_MP4PlayerWnd.h"

#ifdef LV_PLAYER_GL
constexpr bool kRgb = false;
constexpr const char* kMode = "yuv";
#else
constexpr bool kRgb = true;
constexpr const char* kMode = "rgb";
#endif

using playtest::SteppedWait;
using widgettest::waitFor;

namespace {

struct Recording {
    std::string name;
    int w = 0, h = 0;
    bool jpeg = false;
};

// The recordings of the table, made once for the program.
class Recordings {
public:
    static Recordings& get()
    {
        static Recordings r;
        return r;
    }
    std::string path(const std::string& name) const { return m_dir.file(name); }
    const mp4test::TempDir& dir() const { return m_dir; }
    std::vector<Recording> all;
    bool ok = true;

private:
    Recordings()
    {
        // (a) our writer from FFmpeg-made H.264 and AAC frames; (b) the ffmpeg program.
        ok = ok && playtest::writeH264(m_dir, m_dir.file("ours.mp4"), 320, 240, 125, 25, true);
        all.push_back({"ours.mp4", 320, 240, false});
        const std::string h264 = "-c:v libx264 -preset ultrafast -bf 0 -g 25 -pix_fmt yuv420p";
        ok = ok && playtest::ffmpegRecording(m_dir.file("ff.mp4"), 320, 240, 5, h264 + " -c:a aac");
        all.push_back({"ff.mp4", 320, 240, false});
        ok = ok && playtest::ffmpegRecording(m_dir.file("ff_alaw.mov"), 352, 288, 5, h264 + " -c:a pcm_alaw");
        all.push_back({"ff_alaw.mov", 352, 288, false});
        ok = ok && playtest::ffmpegRecording(m_dir.file("ff_jpeg.mov"), 320, 240, 5,
                                             "-an -c:v mjpeg -pix_fmt yuvj420p -q:v 3");
        all.push_back({"ff_jpeg.mov", 320, 240, true});
    }
    mp4test::TempDir m_dir;
};

template <class T>
T* child(QWidget* w, const char* name)
{
    return w->findChild<T*>(QString::fromLatin1(name));
}

// The picture the view shows now, as RGB24 (the image label's pixmap, or the OpenGL view's frame
// converted by the media library), and the YUV frame itself in the YUV mode.
QImage shownPicture(ZQ_MP4PlayerWnd* view, QByteArray* yuv)
{
    auto* stack = child<QStackedWidget>(view, "stackedWidget_middle");
    if (stack->currentIndex() == 0) {
        const QPixmap pm = child<QLabel>(view, "label_center_bg")->pixmap(Qt::ReturnByValue);
        return pm.isNull() ? QImage() : pm.toImage().convertToFormat(QImage::Format_RGB888);
    }
    auto* gl = child<ZQ_OpenglWidget>(view, "widget_yuv");
    gl->frame().withFrame([&](const unsigned char* d, int w, int h) {
        if (yuv)
            *yuv = QByteArray(reinterpret_cast<const char*>(d), int(ZQ_YUVFrameHolder::frameBytes(w, h)));
    });
    return gl->frame().toImage();
}


// FFmpeg's RGB24 decode of every picture of a JPEG recording.
std::vector<QImage> ffmpegRgbPictures(const mp4test::TempDir& dir, const std::string& file, int w, int h)
{
    const std::string raw = dir.file("pictures.rgb");
    std::vector<QImage> out;
    if (!lvtest::run("ffmpeg -nostdin -v error -y -i '" + file + "' -map 0:v -pix_fmt rgb24 -f rawvideo '" + raw +
                     "'"))
        return out;
    const auto bytes = lvtest::readFile(raw);
    const size_t one = size_t(w) * h * 3;
    for (size_t pos = 0; pos + one <= bytes.size(); pos += one) {
        QImage img(w, h, QImage::Format_RGB888);
        for (int row = 0; row < h; ++row)
            memcpy(img.scanLine(row), bytes.data() + pos + size_t(row) * w * 3, size_t(w) * 3);
        out.push_back(img);
    }
    return out;
}

double meanDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 1e9;
    double sum = 0;
    for (int row = 0; row < a.height(); ++row) {
        const uchar* p = a.constScanLine(row);
        const uchar* q = b.constScanLine(row);
        for (int i = 0; i < a.width() * 3; ++i)
            sum += std::abs(int(p[i]) - int(q[i]));
    }
    return sum / (double(a.width()) * a.height() * 3);
}

// The video thread holds in its wait after every frame (sound frames too). Once it holds, the
// picture it signalled before is delivered by one turn of the event loop. Lets it go one frame at
// a time until cond holds; the caller makes sure the thread holds before the first look.
bool stepUntil(SteppedWait& wait, const std::function<bool()>& cond, int frames = 200)
{
    for (int i = 0; i < frames; ++i) {
        QApplication::processEvents();
        QApplication::processEvents();
        if (cond())
            return true;
        const size_t before = wait.count();
        wait.step();
        if (!waitFor([&] { return wait.count() > before; }, 3000))
            return cond();
    }
    return cond();
}

// Waits until the thread holds in its wait number n (counted from 1).
bool heldAt(SteppedWait& wait, size_t n)
{
    return waitFor([&] { return wait.count() >= n; }, 5000);
}

class PlayerDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
#ifdef LV_PLAYER_GL
        LV_REQUIRE_DISPLAY();
#endif
        ZQ_AppManager::Instance()->setVideoDisplayMode(kRgb ? 1 : 0);
        ASSERT_TRUE(Recordings::get().ok);
    }
};

// The picture at second s matches FFmpeg's decode of the frame at s (YUV byte for byte; RGB the
// same conversion of the same bytes; JPEG within the decoders' rounding).
void checkPictureAt(ZQ_MP4PlayerWnd* view, const Recording& r, int second, const std::vector<QByteArray>& yuvRef,
                    const std::vector<QImage>& jpegRef)
{
    const size_t index = size_t(second) * 25;
    QByteArray yuv;
    const QImage shown = shownPicture(view, &yuv);
    ASSERT_FALSE(shown.isNull()) << r.name << " at " << second;
    if (r.jpeg) {
        // Qt's JPEG decoder and FFmpeg's round and upsample differently: the picture is within a few
        // levels of FFmpeg's, and nearer to that frame than to its neighbours.
        ASSERT_LT(index + 1, jpegRef.size());
        const double here = meanDifference(shown, jpegRef[index]);
        EXPECT_LT(here, 6.0) << r.name << " at " << second;
        if (index > 0) {
            EXPECT_LT(here, meanDifference(shown, jpegRef[index - 1])) << r.name << " at " << second;
        }
        EXPECT_LT(here, meanDifference(shown, jpegRef[index + 1])) << r.name << " at " << second;
        return;
    }
    ASSERT_LT(index, yuvRef.size());
    if (!kRgb) {
        EXPECT_TRUE(yuv == yuvRef[index]) << r.name << ": YUV at " << second << " differs from FFmpeg's";
    }
    const QImage expect = playtest::rgbOf(yuvRef[index], r.w, r.h);
    const int worst = playtest::maxRgbDifference(shown, expect);
    EXPECT_GE(worst, 0) << r.name;
    EXPECT_LE(worst, 1) << r.name << ": RGB at " << second;
}

}  // namespace

TEST_F(PlayerDialog, PlaysEachRecordingLikeFfmpegDecodesIt)
{
    Recordings& recs = Recordings::get();
    for (const Recording& r : recs.all) {
        SCOPED_TRACE(r.name);
        const std::string path = recs.path(r.name);
        const auto yuvRef = r.jpeg ? std::vector<QByteArray>() : playtest::ffmpegPictures(recs.dir(), path, r.w, r.h);
        const auto jpegRef = r.jpeg ? ffmpegRgbPictures(recs.dir(), path, r.w, r.h) : std::vector<QImage>();
        ASSERT_GE(std::max(yuvRef.size(), jpegRef.size()), 100u);

        dlgtest::RecordedUi recorded;
        // The waits outlive the dialog, whose engine's thread calls them.
        SteppedWait wait(20000, true);  // every frame waits for the test
        SteppedWait again(20000, true);
        ZQ_MP4PlayDlg dlg;
        ZQ_MP4PlayerWnd* view = dlg.playerWnd();
        view->engine()->setPaceWait(wait.wait());
        dlg.setCurrentSelectIndex(0);
        dlg.setDataSource({QFileInfo(QString::fromStdString(path))});
        dlg.show();
        ASSERT_TRUE(dlg.StartVideo(path.c_str()));
        EXPECT_EQ(dlg.windowTitle(), "Local Record Player");

        auto* stack = child<QStackedWidget>(view, "stackedWidget_middle");
        EXPECT_EQ(stack->currentIndex(), (r.jpeg || kRgb) ? 0 : 1) << "picture page";
        const int duration = view->engine()->fileInfo().nDuration;
        EXPECT_EQ(duration, 5);
        auto* slider = child<QSlider>(view, "horizontalSlider");
        auto* current = child<QLabel>(view, "label_current_time");
        EXPECT_EQ(child<QLabel>(view, "label_total_time")->text(), ZQ_Utils::GetTimeStr(duration));
        EXPECT_EQ(slider->minimum(), 0);
        EXPECT_EQ(slider->maximum(), duration);
        EXPECT_EQ(child<QLabel>(view, "label_top_left")->text(), QString::fromStdString(r.name));

        // The first picture, at second 0.
        ASSERT_TRUE(heldAt(wait, 1));
        ASSERT_TRUE(stepUntil(wait, [&] { return current->text() == "00:00:00" && !shownPicture(view, nullptr).isNull(); }));
        checkPictureAt(view, r, 0, yuvRef, jpegRef);
        auto* start = child<QPushButton>(view, "pushButton_start");
        EXPECT_TRUE(start->styleSheet().contains("sd_stop.png")) << start->styleSheet().toStdString();

        // Slider pressed at 0, released at second s: playback continues at s, shown at once.
        for (int s : {3, 1, 4}) {
            slider->setSliderDown(true);
            EXPECT_TRUE(view->engine()->isPaused());
            EXPECT_TRUE(start->styleSheet().contains("sd_start.png"));
            slider->setValue(s);
            const size_t held = wait.count();
            slider->setSliderDown(false);
            ASSERT_TRUE(heldAt(wait, held + 1));
            EXPECT_FALSE(view->engine()->isPaused());
            const QString label = ZQ_Utils::GetTimeStr(s);
            ASSERT_TRUE(stepUntil(wait, [&] { return current->text() == label; }))
                << "no picture at " << s << ", shows " << current->text().toStdString() << " waits "
                << wait.count() << " paused " << view->engine()->isPaused();
            checkPictureAt(view, r, s, yuvRef, jpegRef);
            EXPECT_EQ(slider->value(), s);
        }
        if (r.name == "ours.mp4")
            widgettest::saveShot(&dlg, QStringLiteral("playing_%1").arg(kMode));
        if (r.jpeg) {
            // A JPEG picture that does not load leaves the last picture; the time still moves.
            const QImage before = shownPicture(view, nullptr);
            view->slot_oneFrameJPEG(QByteArray("\xFF\xD8 not a picture"), 17, 2000);
            EXPECT_EQ(current->text(), "00:00:02");
            EXPECT_EQ(shownPicture(view, nullptr), before);
        }

        // Start pauses at once and resumes.
        QTest::mousePress(start, Qt::LeftButton);
        QTest::mouseRelease(start, Qt::LeftButton);
        EXPECT_TRUE(view->engine()->isPaused());
        EXPECT_TRUE(start->styleSheet().contains("sd_start.png"));
        QTest::mousePress(start, Qt::LeftButton);
        QTest::mouseRelease(start, Qt::LeftButton);
        EXPECT_FALSE(view->engine()->isPaused());
        EXPECT_TRUE(start->styleSheet().contains("sd_stop.png"));

        // To the end of the file; then start plays it again from 0.
        wait.runFree();
        ASSERT_TRUE(waitFor([&] { return view->engine()->getVideoStatus() == 0; }, 20000));
        EXPECT_TRUE(view->engine()->isEndOfFile());
        EXPECT_TRUE(start->styleSheet().contains("sd_start.png"));
        EXPECT_EQ(slider->value(), duration - 1);
        view->engine()->setPaceWait(again.wait());
        QTest::mousePress(start, Qt::LeftButton);
        QTest::mouseRelease(start, Qt::LeftButton);
        EXPECT_EQ(view->engine()->getVideoStatus(), 1);
        ASSERT_TRUE(heldAt(again, 1));
        ASSERT_TRUE(stepUntil(again, [&] { return current->text() == "00:00:00"; })) << "replay from 0";
        again.runFree();
        EXPECT_TRUE(recorded.ui.tips.empty());
        dlg.close();
    }
}

// Previous and next walk the day list and stop at its ends with the message boxes; a double click
// plays that row and makes it the current index; a file that does not open gives the tip.
TEST_F(PlayerDialog, PreviousAndNextThroughTheDayList)
{
    Recordings& recs = Recordings::get();
    QList<QFileInfo> files;
    for (const Recording& r : recs.all)
        files << QFileInfo(QString::fromStdString(recs.path(r.name)));
    dlgtest::RecordedUi recorded;
    ZQ_MP4PlayDlg dlg;
    ZQ_MP4PlayerWnd* view = dlg.playerWnd();
    dlg.setCurrentSelectIndex(1);
    dlg.setDataSource(files);
    auto* table = child<QTableWidget>(&dlg, "tableWidget");
    ASSERT_EQ(table->rowCount(), files.size());
    for (int i = 0; i < files.size(); ++i) {
        EXPECT_EQ(table->item(i, 0)->text(), files[i].baseName());
        EXPECT_EQ(table->item(i, 0)->data(Qt::UserRole).toString(), files[i].absoluteFilePath());
        EXPECT_TRUE(table->item(i, 0)->icon().isNull());
        EXPECT_FALSE(table->item(i, 0)->flags() & Qt::ItemIsEditable);
        EXPECT_TRUE(table->item(i, 0)->toolTip().contains("File@2x: <None>"));
    }
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Video");
    dlg.show();
    ASSERT_TRUE(dlg.StartVideoByFile(files[1]));
    auto* name = child<QLabel>(view, "label_top_left");
    auto* next = child<QPushButton>(view, "pushButton_next");
    auto* pre = child<QPushButton>(view, "pushButton_pre");
    auto press = [](QPushButton* b) {
        QTest::mousePress(b, Qt::LeftButton);
        QTest::mouseRelease(b, Qt::LeftButton);
    };
    struct Step {
        QPushButton* button;
        int expectIndex;
        const char* box;  // "" when a file starts
    };
    const Step steps[] = {
        {next, 2, ""}, {next, 3, ""}, {next, 3, "Current is the last file!"},
        {pre, 2, ""},  {pre, 1, ""},  {pre, 0, ""}, {pre, 0, "Current is the first file!"},
    };
    for (const Step& s : steps) {
        const size_t boxes = recorded.ui.boxes.size();
        const int statusBefore = view->engine()->getVideoStatus();
        press(s.button);
        EXPECT_EQ(dlg.currentSelectIndex(), s.expectIndex);
        if (*s.box) {
            ASSERT_EQ(recorded.ui.boxes.size(), boxes + 1);
            EXPECT_EQ(recorded.ui.boxes.back().text, s.box);
            EXPECT_EQ(recorded.ui.boxes.back().title, "Tips");
            EXPECT_EQ(view->engine()->getVideoStatus(), statusBefore) << "the video goes on";
        } else {
            EXPECT_EQ(recorded.ui.boxes.size(), boxes);
            EXPECT_EQ(name->text(), files[s.expectIndex].fileName());
            EXPECT_EQ(view->engine()->getVideoStatus(), 1);
        }
    }
    // A double click on row 2 plays it and makes it current.
    QTableWidgetItem* item = table->item(2, 0);
    emit table->itemDoubleClicked(item);
    EXPECT_EQ(dlg.currentSelectIndex(), 2);
    EXPECT_EQ(view->currentPath(), files[2].absoluteFilePath());
    press(next);
    EXPECT_EQ(dlg.currentSelectIndex(), 3);

    // A file that does not open: the tip, and the labels keep their values.
    lvtest::writeFile(recs.path("broken.mp4"), {1, 2, 3, 4});
    view->StopVideo();
    EXPECT_FALSE(dlg.StartVideoByFile(QFileInfo(QString::fromStdString(recs.path("broken.mp4")))));
    ASSERT_FALSE(recorded.ui.tips.empty());
    EXPECT_EQ(recorded.ui.tips.back().text, "Play video failed!");
    EXPECT_EQ(name->text(), files[3].fileName());
    EXPECT_FALSE(dlg.StartVideoByFile(QFileInfo()));
}

// Closing the dialog while the engine waits before a 20 s gap returns at once; so do the view's
// StopVideo and a pause.
TEST_F(PlayerDialog, ClosingDuringALongGapIsPrompt)
{
    Recordings& recs = Recordings::get();
    auto clip = mp4test::videoFrames(recs.dir(), "gapclip", 160, 120, 3, "", 0, 1);
    ASSERT_EQ(clip.size(), 3u);
    clip[0].ts = 1000;
    clip[1].ts = 21000;
    clip[2].ts = 41000;
    const std::string path = recs.path("gap.mp4");
    ASSERT_EQ(mp4test::writeRecording(path, clip, 0, 0, 0, 160, 120).close, 0);
    for (int how = 0; how < 3; ++how) {
        auto* dlg = new ZQ_MP4PlayDlg;
        dlg->show();
        ASSERT_TRUE(dlg->StartVideo(path.c_str()));
        auto* current = child<QLabel>(dlg->playerWnd(), "label_current_time");
        ASSERT_TRUE(waitFor([&] { return current->text() == "00:00:20"; }));
        QElapsedTimer clock;
        clock.start();
        if (how == 0) {
            dlg->close();
            delete dlg;  // the engine's destructor ends its threads
        } else if (how == 1) {
            dlg->playerWnd()->StopVideo();
            EXPECT_LT(clock.elapsed(), 1000);
            delete dlg;
        } else {
            dlg->playerWnd()->Pause(true);
            EXPECT_LT(clock.elapsed(), 100);
            delete dlg;
        }
        EXPECT_LT(clock.elapsed(), 1000) << "way " << how;
    }
}

// A camera recording by hand from camsim through ZQ_Camera (over a real P2P session in this
// test's own network namespace) into the folder the list shows: while it records, its file is
// missing from every day's list; once it stops, the file is listed first, and the player dialog
// plays it with the pictures FFmpeg decodes from it. Built twice: offscreen in the RGB display mode
// (the image label), and under xvfb-run in the YUV mode (OpenGL, the picture byte for byte).
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest/QTest>

#include "CamsimFleet.h"
#include "EngineProbe.h"
#include "PlayerFixture.h"
#include "WidgetTestEnv.h"
#include "camera/CameraTestUtil.h"
#include "liveview/ZQ_OpenglWidget.h"
#include "media/VX_VideoCodec/VXVideoCodec.h"
#include "p2p_common/NetNs.h"
#include "playback/WMP4Player.h"
#include "playback/ZQLocalRecordListWgt.h"
#include "playback/ZQ_MP4PlayDlg.h"
#include "playback/ZQ_MP4PlayerWnd.h"

namespace {

constexpr int kNet = 145;
const bool gInNamespace = p2ptest::enterNamespace(kNet);
#ifdef LV_PLAYER_GL
constexpr bool kRgb = false;
constexpr const char* kDid = "CAMERA-145146-RECGL";
#else
constexpr bool kRgb = true;
constexpr const char* kDid = "CAMERA-145145-RECLS";
#endif

QStringList rowNames(QTableWidget* t)
{
    QStringList out;
    for (int i = 0; i < t->rowCount(); ++i)
        out << QFileInfo(t->item(i, 0)->data(Qt::UserRole).toString()).fileName();
    return out;
}

// The video stamps of a recording in file order, and the stamp of the first picture read after a
// seek to `seconds`.
std::vector<uint32_t> videoStamps(const std::string& path)
{
    const auto r = mp4test::readRecording(path);
    std::vector<uint32_t> out;
    for (const auto& f : r.video)
        out.push_back(f.ts);
    return out;
}

int firstStampAfterSeek(const std::string& path, int seconds)
{
    for (const auto& f : playtest::readerFrames(path, seconds, 1000))
        if (f.kind == STREAM_KIND_H264)
            return int(f.ts);
    return -1;
}


}  // namespace

TEST(LocalRecordCamsim, RecordingByHandIsHiddenUntilItStopsAndThenPlays)
{
    if (!gInNamespace)
        LV_SKIP_OR_FAIL("cannot build the network namespace here");
#ifdef LV_PLAYER_GL
    LV_REQUIRE_DISPLAY();
#endif
    ZQ_AppManager::Instance()->setVideoDisplayMode(kRgb ? 1 : 0);
    mp4test::TempDir dir;
    const QString recordRoot = QString::fromStdString(dir.file("records"));
    ASSERT_TRUE(ZQ_AppManager::Db()->UpdateSysSettingValue(ZQ_SettingKey::RecordDir, recordRoot));
    ASSERT_TRUE(ZQ_AppManager::Db()->UpdateSysSettingValue(ZQ_SettingKey::RewriteWhenLessDisk, "0"));
    ASSERT_TRUE(ZQ_AppManager::Db()->UpdateSysSettingValue(ZQ_SettingKey::StopWhenLessDiskValue, "0"));
    ASSERT_TRUE(ZQ_AppManager::Db()->UpdateSysSettingValue(ZQ_SettingKey::RecordFileTimeLength, "5"));

    fleet::Fleet fleet(kNet);
    fleet.setCamsimOptions({"--lan-only", "--family", "4D05", "--fps", "25"});
    ASSERT_TRUE(fleet.start(&ZQ_Camera::initSDK)) << fleet.error();
    const std::string card = fleet.file("card.h264");
    ASSERT_TRUE(lvtest::run("ffmpeg -nostdin -y -loglevel error -f lavfi -i testsrc=size=320x240:rate=25 -t 8 -an "
                            "-c:v libx264 -bf 0 -g 25 -pix_fmt yuv420p -bsf:v h264_metadata=aud=insert -f h264 '" +
                            card + "'"));
    fleet.setVideo(card);
    fleet::Camsim* camsim = fleet.addP2P(kDid);
    ASSERT_NE(camsim, nullptr) << fleet.error();

    // Earlier recordings of today and yesterday in the device's folder, older than any new file.
    const QString folder = recordRoot + "/" + kDid;
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    const QString yesterday = QDate::currentDate().addDays(-1).toString("yyyy-MM-dd");
    const QStringList earlier{"H_" + today + "__00-00-01.mp4", "P_" + yesterday + "__23-00-00.mp4"};
    for (int i = 0; i < earlier.size(); ++i) {
        QFile f(folder + "/" + earlier[i]);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
        f.flush();
        f.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * (i + 1)), QFileDevice::FileModificationTime);
    }

    {
        camtest::TestCamera cam(camtest::p2pDevice(kDid, "admin", fleet::kPassword));
        ASSERT_EQ(cam.connectToDevice(), 1);
        ASSERT_TRUE(fleet::waitServing([&] { return cam.isConnectOK(); }, 20000)) << camsim->output();
        ASSERT_TRUE(fleet::waitServing([&] { return cam.getAVParam().video_kind == 2; }, 5000));
        ASSERT_EQ(cam.startVideo(), 1);
        ASSERT_EQ(cam.startRecord(3), 1);
        ASSERT_EQ(cam.getStatus(CAMERA_STATUS_RECORD), 1);
        // The file being written is the newest of the folder.
        QString writing;
        ASSERT_TRUE(fleet::waitServing([&] {
            const QStringList now = QDir(folder).entryList({"*.mp4"}, QDir::Files, QDir::Time);
            if (now.size() > earlier.size() && QFileInfo(folder + "/" + now.first()).size() > 0)
                writing = now.first();
            return !writing.isEmpty();
        }, 15000));
        EXPECT_TRUE(writing.startsWith("H_" + today)) << writing.toStdString();

        ZQLocalRecordListWgt list;
        QTableWidget* table = list.findChild<QTableWidget*>("tableWidget");
        for (const QString& day : {today, yesterday, QString("2")}) {
            list.slot_loadFiles(&cam, folder, day);
            EXPECT_FALSE(rowNames(table).contains(writing)) << "day " << day.toStdString();
        }
        list.slot_loadFiles(&cam, folder, today);
        EXPECT_EQ(rowNames(table), QStringList{earlier[0]});

        // Some seconds of video, then the recording stops: the next load shows it first.
        fleet::waitServing([] { return false; }, 4000);
        ASSERT_EQ(cam.stopRecord(), 1);
        ASSERT_TRUE(fleet::waitServing([&] { return cam.getStatus(CAMERA_STATUS_RECORD) == 0; }, 8000));
        EXPECT_EQ(rowNames(table), QStringList{earlier[0]}) << "a stop alone changes nothing";
        list.slot_loadFiles(&cam, folder, today);
        EXPECT_EQ(rowNames(table), (QStringList{writing, earlier[0]}));
        list.slot_loadFiles(&cam, folder, yesterday);
        EXPECT_EQ(rowNames(table), QStringList{earlier[1]});
        cam.stopVideo();
    }

    // The camera's recording in the player: the first picture and the one after a seek to 2 s are
    // FFmpeg's decode of those frames.
    QStringList now = QDir(folder).entryList({"H_*.mp4"}, QDir::Files, QDir::Time);
    ASSERT_FALSE(now.isEmpty());
    const std::string path = (folder + "/" + now.first()).toStdString();
    const auto pictures = playtest::ffmpegPictures(dir, path, 320, 240);
    const auto stamps = videoStamps(path);
    ASSERT_GE(pictures.size(), 50u);
    ASSERT_EQ(pictures.size(), stamps.size());

    playtest::SteppedWait wait(20000, true);
    ZQ_MP4PlayDlg dlg;
    ZQ_MP4PlayerWnd* view = dlg.playerWnd();
    view->engine()->setPaceWait(wait.wait());
    playtest::EngineProbe probe(*view->engine());
    dlg.show();
    ASSERT_TRUE(dlg.StartVideo(path.c_str()));
    auto* label = view->findChild<QLabel*>("label_center_bg");
    auto* gl = view->findChild<ZQ_OpenglWidget*>("widget_yuv");
    auto shownMatches = [&](size_t index) {
        if (!kRgb) {
            QByteArray yuv;
            gl->frame().withFrame([&](const unsigned char* d, int w, int h) {
                yuv = QByteArray(reinterpret_cast<const char*>(d), int(ZQ_YUVFrameHolder::frameBytes(w, h)));
            });
            return yuv == pictures[index];
        }
        const QPixmap pm = label->pixmap(Qt::ReturnByValue);
        if (pm.isNull())
            return false;
        const QImage shown = pm.toImage().convertToFormat(QImage::Format_RGB888);
        return playtest::maxRgbDifference(shown, playtest::rgbOf(pictures[index], 320, 240)) == 0;
    };
    // Step frame by frame until a picture came (the thread holds at every frame). A step is given
    // only while the thread is held with none pending, after serving what it signalled before: a
    // slow decode on a loaded machine is not taken for a frame without a picture.
    auto stepToPicture = [&](size_t picturesBefore) {
        for (int i = 0; i < 200; ++i) {
            if (!fleet::waitServing([&] { return probe.pictures.size() > picturesBefore || wait.held(); }, 10000))
                return false;
            QCoreApplication::processEvents();
            if (probe.pictures.size() > picturesBefore)
                return true;
            wait.step();
        }
        return false;
    };
    ASSERT_TRUE(stepToPicture(0));
    fleet::waitServing([] { return false; }, 50);
    EXPECT_EQ(probe.pictures.back().ts, int(stamps[0]));
    EXPECT_TRUE(shownMatches(0)) << "the first picture";

    const int target = firstStampAfterSeek(path, 2);
    const auto at = std::find(stamps.begin(), stamps.end(), uint32_t(target));
    ASSERT_NE(at, stamps.end());
    auto* slider = view->findChild<QSlider*>("horizontalSlider");
    slider->setSliderDown(true);
    slider->setValue(2);
    const size_t before = probe.pictures.size();
    slider->setSliderDown(false);
    ASSERT_TRUE(stepToPicture(before));
    fleet::waitServing([] { return false; }, 50);
    EXPECT_EQ(probe.pictures.back().ts, target);
    EXPECT_TRUE(shownMatches(size_t(at - stamps.begin()))) << "the picture after the seek to 2 s";
    EXPECT_EQ(view->findChild<QStackedWidget*>("stackedWidget_middle")->currentIndex(), kRgb ? 0 : 1);
    widgettest::saveShot(&dlg, kRgb ? "camsim_recording_rgb" : "camsim_recording_yuv");
    wait.runFree();
}

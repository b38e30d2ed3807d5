// The live cell over real cameras: camsim as the device over P2P sessions in a network namespace of
// the test's own, cameras made by the device manager, the cell on Qt's offscreen platform with its
// timers on a clock the test steps: play and stop, the top bar's text, a hidden cell, frames and
// their checks, outage and reconnection, the buttons, PTZ, talk refused, sound without a sound
// server, drops, and the relay limit's table (the cameras' links marked as relays by the test).
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QtTest/QTest>

#include <cmath>
#include <list>
#include <memory>
#include <set>

#include "CellTestUtil.h"
#include "LiveviewTestEnv.h"
#include "CamsimFleet.h"
#include "PulseDaemon.h"
#include "TestSupport.h"
#include "YuvTestUtil.h"
#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "core/app/ZQ_AppManager.h"
#include "devicesdk_channel/ChannelE2E.h"
#include "liveview/ZQVideoWidget.h"
#include "liveview/ZQ_CellController.h"
#include "liveview/ZQ_MenuButton.h"
#include "liveview/ZQ_MonitorTopWgt.h"
#include "liveview/ZQ_MutiVideoWnd.h"
#include "liveview/ZQ_OpenglWidget.h"
#include "liveview/ZQ_RGBVideoPlayer.h"
#include "media_mp4/Mp4Fixture.h"
#include "media/VX_AudioCodec/VXAudio.h"
#include "widgets/WCustomTipWgt.h"
#include "widgets/ZQ_DragPayload.h"

using celltest::FakeLivePage;
using lvtest::SteppedTimers;
using chtest::Child;

namespace {

#if defined(CELL_GL)
constexpr int kNet = 137;
#elif defined(CELL_SOUND)
constexpr int kNet = 138;
#else
constexpr int kNet = 136;
#endif
const bool gInNamespace = p2ptest::enterNamespace(kNet);
using fleet::kPassword;

[[maybe_unused]] int countIn(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// One camsim device of the test.
struct Device {
    std::string did;
    fleet::Camsim* camsim = nullptr;
    ZQ_Camera* camera = nullptr;
    std::string talk;  // the talk audio camsim records
    std::string log() const { return camsim->requests(); }
    std::string err() const { return camsim->output(); }
};

class CellE2E : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!gInNamespace)
            return;
        // camsim is found by LAN search; the P2P library is started as the program starts it.
        s_fleet = new fleet::Fleet(kNet);
        s_fleet->setCamsimOptions({"--lan-only", "--family", "4D05", "--video-size", "320x240", "--fps", "25"});
        s_started = s_fleet->start(&ZQ_Camera::initSDK);
    }
    static void TearDownTestSuite()
    {
        delete s_fleet;
        s_fleet = nullptr;
    }
    void SetUp() override
    {
        if (!gInNamespace)
            LV_SKIP_OR_FAIL("cannot build the network namespace here");
        ASSERT_TRUE(s_started) << s_fleet->error();
        m_recordDir = QString::fromStdString(m_dir.file("records"));
        // The manager's first start sets the default record folder: made before the test's own.
        ZQ_DeviceManger::instance();
        setSetting(ZQ_SettingKey::RecordDir, m_recordDir);
        setSetting(ZQ_SettingKey::RewriteWhenLessDisk, "0");
        setSetting(ZQ_SettingKey::StopWhenLessDisk, "0");
        setSetting(ZQ_SettingKey::StopWhenLessDiskValue, "0");
        ZQ_RGBVideoPlayer::setTimerSource(&m_timers);
        ZQ_RGBVideoPlayer::setLivePage(&m_page);
        ZQ_RGBVideoPlayer::setRelayLimitMs(0);
    }
    void TearDown() override
    {
        m_cells.clear();
        for (Device& d : m_devices) {
            if (d.camera)
                ZQ_DeviceManger::instance()->removeCamera(d.camera);
            d.camera = nullptr;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (s_fleet)
            s_fleet->clearCams();
        ZQ_RGBVideoPlayer::setTimerSource(nullptr);
        ZQ_RGBVideoPlayer::setLivePage(nullptr);
    }
    static void setSetting(const char* key, const QString& value)
    {
        ASSERT_TRUE(ZQ_AppManager::Db()->UpdateSysSettingValue(QString::fromLatin1(key), value)) << key;
    }

    // camsim of a device again (after it was killed), as it was started.
    static void restartCamsim(Device& d) { ASSERT_TRUE(s_fleet->restart(d.camsim)) << s_fleet->error(); }
    // A camsim device and the manager's camera for it, connected; settings are more lines of
    // camsim's settings file.
    Device& addDevice(const std::string& did, std::vector<std::string> extra = {},
                      const std::string& settings = std::string())
    {
        m_devices.emplace_back();
        Device& d = m_devices.back();
        d.did = did;
        d.talk = m_dir.file(did + ".talk");
        extra.insert(extra.end(), {"--talk-out", d.talk});
        d.camsim = s_fleet->addP2P(did, extra, settings);
        EXPECT_NE(d.camsim, nullptr) << s_fleet->error();
        if (d.camsim == nullptr)
            return d;
        ZQ_DeviceInfo info;
        info.name = QString::fromStdString("cam " + did.substr(did.size() - 5));
        info.did = QString::fromStdString(did);
        info.user = "admin";
        info.pwd = kPassword;
        info.isp2p = 1;
        info.dev_type = 0;
        d.camera = ZQ_DeviceManger::instance()->addDeviceInfo(&info);
        EXPECT_NE(d.camera, nullptr);
        // Video is started once the device's stream parameters are known: a start before them
        // sizes the camera's ring too small for the key frames (see the report of this cell).
        if (d.camera) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return d.camera->isConnectOK() && d.camera->getAVParam().video_kind != 0; },
                                        20000))
                << d.err();
        }
        return d;
    }
    ZQ_RGBVideoPlayer& addCell()
    {
        m_cells.push_back(std::make_unique<ZQ_RGBVideoPlayer>(int(m_cells.size())));
        ZQ_RGBVideoPlayer& cell = *m_cells.back();
        cell.resize(480, 300);
        cell.show();
        return cell;
    }
    static bool waitDrawn(ZQ_RGBVideoPlayer& cell, int n, int ms = 40000)
    {
        const int start = cell.framesDrawn();
        return QTest::qWaitFor([&] { return cell.framesDrawn() >= start + n; }, ms);
    }
    // A device (the last of m_devices) and a cell of its own that plays it with `frames` drawn;
    // null when a step failed.
    ZQ_RGBVideoPlayer* playingCell(const std::string& did, int frames)
    {
        Device& d = addDevice(did);
        if (d.camera == nullptr)
            return nullptr;
        ZQ_RGBVideoPlayer& cell = addCell();
        cell.setCamera(d.camera);
        const bool ok = cell.startPlayVideo() && waitDrawn(cell, frames);
        EXPECT_TRUE(ok) << d.log();
        return ok ? &cell : nullptr;
    }
    static QString fpsText(ZQ_RGBVideoPlayer& cell)
    {
        QLabel* label = cell.topBar()->findChild<QLabel*>("label_top_right2");
        return label ? label->text() : QString("<no label>");
    }
    static QString tipText(ZQ_RGBVideoPlayer& cell) { return cell.tip()->contentLabel()->text(); }
    QString deviceDir(const Device& d) const { return m_recordDir + "/" + QString::fromStdString(d.did); }

    static inline fleet::Fleet* s_fleet = nullptr;
    static inline bool s_started = false;
    lvtest::TempDir m_dir{"lv-cell-e2e"};
    QString m_recordDir;
    SteppedTimers m_timers;
    FakeLivePage m_page;
    std::list<Device> m_devices;
    std::vector<std::unique_ptr<ZQ_RGBVideoPlayer>> m_cells;
};

#if !defined(CELL_GL) && !defined(CELL_SOUND)

// Play and stop: frames drawn, the top bar's P2P text, the video status signal with the cell, a
// hidden cell that draws nothing; stop empties the texts and stops the camera.
TEST_F(CellE2E, PlayAndStop)
{
    Device& d = addDevice("CAMERA-246801-CELLA");
    ASSERT_NE(d.camera, nullptr);
    ZQ_RGBVideoPlayer& cell = addCell();
    std::vector<std::pair<int, void*>> statusSignals;
    QObject::connect(&cell, &ZQ_RGBVideoPlayer::sig_videoStatusChanged,
                     [&](int index, void* who) { statusSignals.push_back({index, who}); });
    cell.setCamera(d.camera);
    ASSERT_TRUE(cell.startPlayVideo());
    EXPECT_EQ(cell.linkMode(), 0);
    ASSERT_EQ(statusSignals.size(), 1u);
    EXPECT_EQ(statusSignals[0].first, 0);
    EXPECT_EQ(statusSignals[0].second, static_cast<void*>(&cell));
    ASSERT_TRUE(waitDrawn(cell, 10)) << d.err();
    EXPECT_TRUE(cell.isPictureShown() || cell.framesDrawn() > 0);
    EXPECT_TRUE(cell.videoArea()->isVisible());
    const QRegularExpression p2pText("^N=1/1,P,FPS:(2[3-7])$");
    EXPECT_TRUE(QTest::qWaitFor([&] { return p2pText.match(fpsText(cell)).hasMatch(); }, 10000))
        << fpsText(cell).toStdString();
    EXPECT_EQ(cell.topBar()->findChild<QLabel*>("label_topLeft")->text(), d.camera->getDeviceInfo().name);
    // The resolution menu comes from the camera's list at the start.
    EXPECT_EQ(cell.resolutionButton()->menu()->actions().size(), d.camera->getSupportReso().size());

    // Hidden: frames go on arriving and none is drawn.
    int arrived = 0;
    QObject::connect(d.camera, &ZQ_Camera::sig_receiveOneVideoFrame, &cell,
                     [&](const QString&, int kind, const char*, int, int, int, int, int, int, int, void*) {
                         arrived += kind == 2 ? 1 : 0;
                     });
    cell.hide();
    const int drawn = cell.framesDrawn();
    ASSERT_TRUE(QTest::qWaitFor([&] { return arrived >= 10; }, 10000));
    EXPECT_EQ(cell.framesDrawn(), drawn);
    cell.show();
    ASSERT_TRUE(waitDrawn(cell, 3));

    ASSERT_TRUE(cell.stopVideo());
    EXPECT_EQ(statusSignals.size(), 2u);
    EXPECT_EQ(d.camera->getStatus(CAMERA_STATUS_LIVE_VIDEO), 0);
    EXPECT_EQ(cell.videoRunning(), 0);
    EXPECT_EQ(fpsText(cell), QString());
    EXPECT_FALSE(cell.videoArea()->isVisible());
    EXPECT_FALSE(cell.stopVideo());  // nothing runs any more
    EXPECT_EQ(cell.getCamera(), d.camera);
}

// A device reached by address: camsim's address mode (CGI over HTTP, video over RTSP) in the
// test's namespace. The cell plays it and the top bar reads " FPS:25".
TEST_F(CellE2E, AddressDevicePlays)
{
    m_devices.emplace_back();
    Device& d = m_devices.back();
    d.did = "127.0.0.1";
    d.camsim = s_fleet->addAddress();
    ASSERT_NE(d.camsim, nullptr) << s_fleet->error();
    ZQ_DeviceInfo info;
    info.name = "cam address";
    info.did = "127.0.0.1";
    info.port = d.camsim->port;
    info.user = "admin";
    info.pwd = kPassword;
    info.isp2p = 0;
    info.dev_type = 0;
    d.camera = ZQ_DeviceManger::instance()->addDeviceInfo(&info);
    ASSERT_NE(d.camera, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.camera->isConnectOK(); }, 30000)) << d.err();
    ASSERT_FALSE(d.camera->isP2P());

    ZQ_RGBVideoPlayer& cell = addCell();
    cell.setCamera(d.camera);
    ASSERT_TRUE(cell.startPlayVideo());
    ASSERT_TRUE(waitDrawn(cell, 10)) << d.log() << d.err();
    EXPECT_TRUE(cell.videoArea()->isVisible());
    EXPECT_NE(d.log().find("RTSP open"), std::string::npos) << d.log();
    // The rate measured over RTSP: 25 on an idle machine, lower on a loaded one.
    const QRegularExpression addressText("^ FPS:([1-9][0-9]?)$");
    EXPECT_TRUE(QTest::qWaitFor([&] { return addressText.match(fpsText(cell)).hasMatch(); }, 15000))
        << fpsText(cell).toStdString();
    EXPECT_EQ(cell.topBar()->findChild<QLabel*>("label_topLeft")->text(), QString("cam address"));
    ASSERT_TRUE(cell.stopVideo());
    EXPECT_EQ(d.camera->getStatus(CAMERA_STATUS_LIVE_VIDEO), 0);
    EXPECT_EQ(fpsText(cell), QString());
}

// What the cell takes from a running camera: frames of wrong lengths are dropped, and a burst of
// frames between two turns of the event loop is drawn once, with the newest.
TEST_F(CellE2E, FrameChecksAndOneUndrawnFrame)
{
    ZQ_RGBVideoPlayer* playing = playingCell("CAMERA-246802-CELLB", 2);
    ASSERT_NE(playing, nullptr);
    ZQ_RGBVideoPlayer& cell = *playing;
    Device& d = m_devices.back();
    // Stop the camera's own frames reaching the cell, then hand frames in as its signal would.
    QObject::disconnect(d.camera, &ZQ_Camera::sig_receiveOneVideoFrame, &cell, nullptr);
    QCoreApplication::processEvents();
    const int base = cell.framesDrawn();
    const QByteArray yuv(16 * 8 * 3 / 2, char(0x80));
    struct Bad {
        int kind, len, w, h;
    };
    const Bad bad[] = {{2, yuv.size() - 1, 16, 8}, {2, yuv.size(), 0, 8}, {2, yuv.size(), 16, -8},
                       {3, yuv.size(), 16, 8},     {4, yuv.size(), 16, 8}, {1, yuv.size(), 16, 8}};
    for (const Bad& b : bad)
        cell.slot_receiveOneVideoFrame("x", b.kind, yuv.constData(), b.len, b.w, b.h, 0, 1, 1, 25, d.camera);
    cell.slot_receiveOneVideoFrame("x", 2, yuv.constData(), yuv.size(), 16, 8, 0, 1, 1, 25, &cell);  // not its camera
    QCoreApplication::processEvents();
    EXPECT_EQ(cell.framesDrawn(), base);
    for (int i = 0; i < 5; ++i)
        cell.slot_receiveOneVideoFrame("x", 2, yuv.constData(), yuv.size(), 16, 8, i, 1, 1, 25, d.camera);
    QCoreApplication::processEvents();
    EXPECT_EQ(cell.framesDrawn(), base + 1);
    cell.stopVideo();
}

// An outage (camsim gone) gives the tip of 4 or 7 and remembers the states once; stopped video and
// recording. camsim back and the camera connected again: status 11 restarts video, and a recording
// by hand as a new "H_" file; a plan recording is not restarted.
TEST_F(CellE2E, OutageAndReconnection)
{
    ZQ_RGBVideoPlayer* playing = playingCell("CAMERA-246803-CELLC", 5);
    ASSERT_NE(playing, nullptr);
    ZQ_RGBVideoPlayer& cell = *playing;
    Device& d = m_devices.back();
    ASSERT_TRUE(cell.startWndRecord(3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QDir(deviceDir(d)).entryList({"H_*.mp4"}).size() == 1; }, 5000));
    ASSERT_TRUE(waitDrawn(cell, 25));

    for (int round = 0; round < 2; ++round) {
        const bool byHand = round == 0;
        const QStringList before = QDir(deviceDir(d)).entryList({"*.mp4"});
        d.camsim->child->stop(SIGKILL, 3000);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const int s = cell.connectStatus();
                return (s == 4 || s == 7 || s == 3 || s == 6) && d.camera->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 0;
            },
            60000))
            << cell.connectStatus();
        QCoreApplication::processEvents();
        EXPECT_TRUE(cell.outageRemembered());
        EXPECT_EQ(cell.rememberedState(0), 1) << round;
        EXPECT_EQ(cell.rememberedState(3), 1) << round;
        EXPECT_EQ(cell.videoRunning(), 0);
        EXPECT_EQ(d.camera->getStatus(CAMERA_STATUS_RECORD), 0);
        EXPECT_EQ(tipText(cell), ZQ_AppManager::GetDeviceStatusStringByValue(cell.connectStatus()));

        restartCamsim(d);
        d.camera->connectToDevice();
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.camera->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 1; }, 30000))
            << round << " " << cell.connectStatus();
        ASSERT_TRUE(waitDrawn(cell, 10));
        if (byHand) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return QDir(deviceDir(d)).entryList({"H_*.mp4"}).size() == 2; }, 5000))
                << QDir(deviceDir(d)).entryList().join(",").toStdString();
            EXPECT_EQ(d.camera->getStatus(CAMERA_STATUS_RECORD), 1);
            ASSERT_TRUE(waitDrawn(cell, 25));
            // The next outage: a plan recording in its place.
            ASSERT_TRUE(cell.stopWndRecord(3));
            ASSERT_TRUE(cell.startWndRecord(1));
            // Its file starts at the next key frame: wait for it, so the next round's listing has it.
            ASSERT_TRUE(QTest::qWaitFor([&] { return QDir(deviceDir(d)).entryList({"P_*.mp4"}).size() == 1; }, 10000))
                << QDir(deviceDir(d)).entryList().join(",").toStdString();
            ASSERT_TRUE(waitDrawn(cell, 25));
        } else {
            m_timers.advance(3000);
            EXPECT_EQ(d.camera->getStatus(CAMERA_STATUS_RECORD), 0);
            EXPECT_EQ(QDir(deviceDir(d)).entryList({"*.mp4"}), before);
        }
    }
    // The first recording resumed as its own file; ffprobe reads both, each with its sound (the
    // reconnected session opens the device's audio stream again).
    const QStringList byHand = QDir(deviceDir(d)).entryList({"H_*.mp4"}, QDir::Files, QDir::Name);
    EXPECT_EQ(byHand.size(), 2) << byHand.join(",").toStdString();
    for (const QString& f : byHand) {
        const std::string path = (deviceDir(d) + "/" + f).toStdString();
        EXPECT_NE(mp4test::probe(path, "stream=codec_name", "-select_streams v:0").find("h264"), std::string::npos)
            << path;
        const std::string types =
            mp4test::capture("ffprobe -v error -show_entries stream=codec_type -of csv=p=0 '" + path + "'");
        EXPECT_NE(types.find("video"), std::string::npos) << path << ": " << types;
        EXPECT_NE(types.find("audio"), std::string::npos) << path << ": " << types;
    }
    cell.stopVideo();
}

// Snapshot, record, flips, resolution and the low-disk refusal, each showing what the camera did.
TEST_F(CellE2E, Buttons)
{
    ZQ_RGBVideoPlayer* playing = playingCell("CAMERA-246804-CELLD", 5);
    ASSERT_NE(playing, nullptr);
    ZQ_RGBVideoPlayer& cell = *playing;
    Device& d = m_devices.back();

    // Snapshots: the device folder made when missing; two in one second are two files.
    QDir(deviceDir(d)).removeRecursively();
    cell.slot_btnSnapClicked();
    EXPECT_EQ(tipText(cell), QString("Save snap photos successfully!"));
    cell.slot_btnSnapClicked();
    const QStringList snaps = QDir(deviceDir(d)).entryList({"*.png"}, QDir::Files, QDir::Name);
    ASSERT_GE(snaps.size(), 2) << snaps.join(",").toStdString();
    for (const QString& s : snaps) {
        QImage image(deviceDir(d) + "/" + s);
        EXPECT_EQ(image.size(), QSize(320, 240)) << s.toStdString();
        EXPECT_EQ(s.section('_', 0, 0).size(), 10) << s.toStdString();
    }
    // The picture is the media library's conversion of the renderer's frame.
    const QImage expected = cell.videoArea()->GetOneImage();
    if (!expected.isNull()) {
        const QImage last(deviceDir(d) + "/" + snaps.back());
        EXPECT_EQ(last.convertToFormat(QImage::Format_RGB888).size(), expected.size());
    }

    // Record by hand: the resolution button is disabled meanwhile; the file has video and audio.
    QElapsedTimer recorded;
    recorded.start();
    cell.slot_btnRecordClicked();
    EXPECT_EQ(cell.recording(), 1);
    EXPECT_FALSE(cell.resolutionButton()->isEnabled());
    EXPECT_TRUE(cell.button(4)->styleSheet().contains("_pressed"));
    // 4 s of frames: the file starts at the first key frame, which can come up to 2 s after the click.
    ASSERT_TRUE(waitDrawn(cell, 100));
    cell.slot_btnRecordClicked();
    EXPECT_EQ(cell.recording(), 0);
    EXPECT_TRUE(cell.resolutionButton()->isEnabled());
    const QStringList files = QDir(deviceDir(d)).entryList({"H_*.mp4"});
    ASSERT_EQ(files.size(), 1);
    const std::string file = (deviceDir(d) + "/" + files[0]).toStdString();
    const std::string types = mp4test::capture("ffprobe -v error -show_entries stream=codec_type -of csv=p=0 '" + file + "'");
    EXPECT_NE(types.find("video"), std::string::npos) << types;
    EXPECT_NE(types.find("audio"), std::string::npos) << types;
    const double seconds = std::atof(mp4test::probe(file, "format=duration").substr(9).c_str());
    // The file spans the camera's clock from its first key frame to the stop: never longer than
    // the recording lasted (on a loaded machine the 100 frames can take far more than 4 s).
    EXPECT_GT(seconds, 1.5);
    EXPECT_LT(seconds, recorded.elapsed() / 1000.0 + 1.0);

    // Low disk: refused, the button stays unselected and the grid's call answers false.
    setSetting(ZQ_SettingKey::StopWhenLessDisk, "1");
    setSetting(ZQ_SettingKey::StopWhenLessDiskValue, "100000");
    cell.slot_btnRecordClicked();
    EXPECT_EQ(cell.recording(), 0);
    EXPECT_FALSE(cell.button(4)->styleSheet().contains("_pressed"));
    EXPECT_FALSE(cell.startWndRecord(3));
    setSetting(ZQ_SettingKey::StopWhenLessDisk, "0");

    // Flip: camsim stores what it was sent; the look follows the camera's copy of its answer.
    cell.slot_btnHorFlipClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.camera->getCameraParamResp().flip == 2; }, 10000)) << d.log();
    m_timers.advance(2000);
    EXPECT_TRUE(cell.button(6)->styleSheet().contains("_pressed"));
    EXPECT_FALSE(cell.button(7)->styleSheet().contains("_pressed"));
    cell.slot_btnVFlipClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.camera->getCameraParamResp().flip == 3; }, 10000)) << d.log();
    m_timers.advance(2000);
    EXPECT_TRUE(cell.button(7)->styleSheet().contains("_pressed"));

    // Resolution: an entry's code goes to the camera, and the button shows it.
    QAction entry("720P");
    cell.slot_onTriggeredQuality(&entry);
    EXPECT_EQ(cell.resolutionButton()->text(), QString("720P"));
    EXPECT_EQ(d.camera->getDeviceInfo().video_reso, 4);
    // 720P is the device's resolution 3.
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.log().find("camera_control.cgi?param=0&value=3&") != std::string::npos; },
                                10000))
        << d.log();
    cell.stopVideo();
}

// Every control runs the controller's one pattern: the camera call it makes (the request camsim
// logs; none for listening, the recorder and the snapshot, which stay on this machine), the
// parameters asked for again after an accepted setting, and the refresh now and again after its
// delay. The delays and the asks are the table's, checked against what the cell does.
TEST_F(CellE2E, EachControlCallsItsCameraAsksAgainAndRefreshes)
{
    ZQ_RGBVideoPlayer* playing = playingCell("CAMERA-246810-CELLT", 5);
    ASSERT_NE(playing, nullptr);
    ZQ_RGBVideoPlayer& cell = *playing;
    Device& d = m_devices.back();
    m_timers.advance(3000);

    using C = ZQ_CellController;
    QAction entry("720P");
    struct Row {
        C::Control control;
        const char* what;
        std::function<void()> press;
        const char* request;  // what camsim logs for the call; null: nothing reaches the device
        bool asksParams;
        int refreshMs;  // -1: no refresh
    };
    const Row rows[] = {
        // Listening plays the sound stream that video opened: nothing more reaches the device.
        {C::Listen, "listen on", [&] { cell.slot_btnAudioClicked(); }, nullptr, false, 3000},
        {C::Listen, "listen off", [&] { cell.slot_btnAudioClicked(); }, nullptr, false, 3000},
        {C::Talk, "talk on", [&] { cell.slot_btnTalkClicked(); }, "talk.cgi", false, 3000},
        {C::Talk, "talk off", [&] { cell.slot_btnTalkClicked(); }, nullptr, false, 3000},
        {C::HFlip, "horizontal flip", [&] { cell.slot_btnHorFlipClicked(); }, "camera_control.cgi", true, 2000},
        {C::VFlip, "vertical flip", [&] { cell.slot_btnVFlipClicked(); }, "camera_control.cgi", true, 2000},
        {C::IRed, "infrared", [&] { cell.slot_btnIredClicked(); }, "camera_control.cgi", true, 2000},
        {C::Quality, "resolution", [&] { cell.slot_onTriggeredQuality(&entry); }, "camera_control.cgi", true, -1},
        {C::SetFlip, "set flip", [&] { EXPECT_TRUE(cell.setFlip(0)); }, "camera_control.cgi", true, -1},
        {C::Record, "record on", [&] { cell.slot_btnRecordClicked(); }, nullptr, false, 2000},
        {C::Record, "record off", [&] { cell.slot_btnRecordClicked(); }, nullptr, false, 2000},
        {C::Snap, "snapshot", [&] { cell.slot_btnSnapClicked(); }, nullptr, false, 3000},
        {C::StopListen, "the page stops listening", [&] { cell.stopWndAudio(); }, nullptr, false, 3000},
        {C::Play, "play off", [&] { cell.slot_btnPlayVideoClicked(); }, "livestream.cgi", false, 3000},
        {C::Play, "play on", [&] { cell.slot_btnPlayVideoClicked(); }, "livestream.cgi", false, 3000},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const C::Action& a = C::action(r.control);
        EXPECT_EQ(a.control, r.control);
        EXPECT_EQ(a.askParams, r.asksParams);
        EXPECT_EQ(a.refreshMs, r.refreshMs);
        const std::string before = d.log();
        const int calls = r.request ? countIn(before, r.request) : 0;
        const int asks = countIn(before, "get_camera_params.cgi");
        const int refreshes = r.refreshMs > 0 ? m_timers.pending(r.refreshMs) : 0;
        r.press();
        if (r.refreshMs > 0) {
            EXPECT_EQ(m_timers.pending(r.refreshMs), refreshes + 1);
        }
        if (r.request) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return countIn(d.log(), r.request) > calls; }, 10000)) << d.log();
        }
        if (r.asksParams) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return countIn(d.log(), "get_camera_params.cgi") > asks; }, 10000))
                << d.log();
        }
        m_timers.advance(3000);
    }
    // The last press started video again: the picture comes back.
    EXPECT_TRUE(waitDrawn(cell, 3));
    cell.stopVideo();
}

// A held arrow: camsim gets repeated moves, the release one stop; leaving the cell and stopping
// video while held also send the stop.
TEST_F(CellE2E, PTZHoldAndItsEnds)
{
    Device& d = addDevice("CAMERA-246805-CELLE");
    ASSERT_NE(d.camera, nullptr);
    ZQ_RGBVideoPlayer& cell = addCell();
    cell.setCamera(d.camera);
    ASSERT_TRUE(cell.startPlayVideo());
    // Continuous moves repeat once the device's version reply named its series.
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.camera->cameraSeriesType() != 5; }, 10000));
    // As the device library words them: left is command 4, up command 0, stop command 27.
    auto count = [&](const char* command) {
        return countIn(d.log(), std::string("decoder_control.cgi?command=") + command + "&");
    };
    const int moves = count("4");
    EXPECT_EQ(d.camera->startPTZ(3, false), 1);  // one step: the request reaches camsim
    ASSERT_TRUE(QTest::qWaitFor([&] { return count("4") > moves; }, 20000)) << d.log();
    emit cell.topBar()->sig_buttonPressed(2);
    EXPECT_TRUE(d.camera->isPTZRepeating());
    ASSERT_TRUE(QTest::qWaitFor([&] { return count("4") >= moves + 4; }, 5000)) << d.log();
    EXPECT_EQ(count("27"), 0);
    emit cell.topBar()->sig_buttonReleased(2);
    EXPECT_FALSE(d.camera->isPTZRepeating());
    ASSERT_TRUE(QTest::qWaitFor([&] { return count("27") == 1; }, 5000));
    const int afterStop = count("4");
    QTest::qWait(1200);  // no repeat follows a stop: nothing more for two repeat periods
    EXPECT_EQ(count("4"), afterStop);
    EXPECT_EQ(count("27"), 1);

    const std::vector<std::pair<const char*, std::function<void()>>> ends = {
        {"arrows hidden on leaving", [&] { QEvent leave(QEvent::Leave); QCursor::setPos(-100, -100); QCoreApplication::sendEvent(&cell, &leave); }},
        {"video stopped", [&] { cell.stopVideo(); }},
    };
    int stops = 1;
    for (const auto& e : ends) {
        emit cell.topBar()->sig_buttonPressed(0);
        EXPECT_TRUE(d.camera->isPTZRepeating()) << e.first;
        e.second();
        EXPECT_FALSE(d.camera->isPTZRepeating()) << e.first;
        EXPECT_EQ(cell.ptzCamera(), nullptr) << e.first;
        ++stops;
        EXPECT_TRUE(QTest::qWaitFor([&] { return count("27") == stops; }, 5000)) << e.first;
    }
}

// Talk replies from camsim's answer to the opening request: the tip of each, the button and the
// camera's talk as the reply leaves them (a refusal, 1 or 2, stops the camera's talk; 0 and any
// other value leave talk running).
TEST_F(CellE2E, TalkReplies)
{
    struct Case {
        int reply;
        const char* tip;
        int running;
    };
    const Case cases[] = {{0, "Turn on intercom successfully!", 1},
                          {1, "Open the intercom failed because someone is using it!", 0},
                          {2, "Open the intercom failed because of an unknown error!", 0},
                          {3, "", 1}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        Device& d = addDevice("CAMERA-24683" + std::to_string(n++) + "-TALKR", {"--talk-result", std::to_string(c.reply)});
        ASSERT_NE(d.camera, nullptr);
        ZQ_RGBVideoPlayer& cell = addCell();
        std::vector<int> replies;
        QObject::connect(&cell, &ZQ_RGBVideoPlayer::sig_talkResp, &cell,
                         [&](int result, ZQ_Camera*, quint64) { replies.push_back(result); });
        cell.setCamera(d.camera);
        ASSERT_TRUE(cell.startPlayVideo());
        ASSERT_TRUE(waitDrawn(cell, 3));
        cell.slot_showTips("before the reply");
        cell.slot_btnTalkClicked();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !replies.empty(); }, 15000)) << d.log();
        QCoreApplication::processEvents();  // the cell's own queued handling of the reply
        EXPECT_EQ(replies, std::vector<int>{c.reply});
        EXPECT_NE(d.log().find("talk.cgi"), std::string::npos) << d.log();
        EXPECT_EQ(tipText(cell), QString(c.tip));
        EXPECT_EQ(cell.talkRunning(), c.running);
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.camera->getStatus(CAMERA_STATUS_TALK) == c.running; }, 5000));
        m_timers.advance(3000);  // the refresh after the click reads the camera again
        EXPECT_EQ(cell.talkRunning(), c.running);
        EXPECT_EQ(cell.button(2)->styleSheet().contains("_pressed"), c.running == 1);
        if (c.running) {
            cell.slot_btnTalkClicked();  // off again
            EXPECT_EQ(cell.talkRunning(), 0);
            EXPECT_TRUE(QTest::qWaitFor([&] { return d.camera->getStatus(CAMERA_STATUS_TALK) == 0; }, 5000));
        }
        cell.stopVideo();
    }
}

// Listening with no sound server neither fails nor hangs, and the other cells are told first.
// (Talk without a microphone is in TalkReplies: this program runs with no sound server.)
TEST_F(CellE2E, ListenWithoutASoundServer)
{
    ZQ_RGBVideoPlayer* playing = playingCell("CAMERA-246806-CELLF", 3);
    ASSERT_NE(playing, nullptr);
    ZQ_RGBVideoPlayer& cell = *playing;
    Device& d = m_devices.back();
    cell.slot_btnAudioClicked();
    EXPECT_EQ(m_page.calls.back(), "audio:0");
    // Without a sound output the camera says so and the button follows its state after the refresh.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d.camera->isSoundAvailable() || d.camera->getStatus(CAMERA_STATUS_LIVE_AUDIO) == 1; }, 10000));
    m_timers.advance(3000);
    EXPECT_EQ(cell.audioPlaying(), d.camera->getStatus(CAMERA_STATUS_LIVE_AUDIO));
    ASSERT_TRUE(waitDrawn(cell, 3));  // video goes on
    cell.stopVideo();
}

// Drops: a payload from within the program for a connected camera plays it, as a copy; address 0,
// an unknown address, no source object, other data or a playing cell take nothing.
TEST_F(CellE2E, Drops)
{
    Device& d = addDevice("CAMERA-246807-CELLG");
    ASSERT_NE(d.camera, nullptr);
    ZQ_RGBVideoPlayer& cell = addCell();
    ZQ_RGBVideoPlayer& other = addCell();
    QWidget source;
    auto payload = [](const ZQ_Camera* camera) {
        auto* m = new QMimeData;
        m->setData(ZQ_DragPayload::kMimeType, ZQ_DragPayload::write(QPixmap(8, 8), QPoint(1, 1), camera));
        return std::unique_ptr<QMimeData>(m);
    };
    QObject unknownObject;
    EXPECT_FALSE(cell.takeDrop(payload(nullptr).get(), &source));
    EXPECT_FALSE(cell.takeDrop(payload(reinterpret_cast<const ZQ_Camera*>(&unknownObject)).get(), &source));
    EXPECT_FALSE(cell.takeDrop(payload(d.camera).get(), nullptr));
    QMimeData text;
    text.setText("CAMERA-246807-CELLG");
    EXPECT_FALSE(cell.takeDrop(&text, &source));
    EXPECT_EQ(cell.getCamera(), nullptr);

    ASSERT_TRUE(cell.takeDrop(payload(d.camera).get(), &source));
    EXPECT_EQ(cell.getCamera(), d.camera);
    ASSERT_EQ(m_page.cleared.size(), 1u);
    EXPECT_EQ(m_page.cleared[0], d.camera);
    EXPECT_TRUE(waitDrawn(cell, 3));
    // Already playing here, and playing elsewhere: ignored.
    EXPECT_FALSE(cell.takeDrop(payload(d.camera).get(), &source));
    EXPECT_FALSE(other.takeDrop(payload(d.camera).get(), &source));
    EXPECT_EQ(other.getCamera(), nullptr);
    cell.stopVideo();
}

// The link mode the device library reported, set by the test: a relay link through the server
// simulator needs a relay host behind a router, which the channel tests build; the cell only reads
// the camera's status type 11.
struct LinkMode : ZQ_Camera {
    static void set(ZQ_Camera* camera, int mode) { (camera->*(&LinkMode::m_nLinkMode)) = mode; }
};

// The relay limit from a table of sequences, both links relays. Times are in the cell's timer
// clock; the limit is shortened to 10 s of it.
TEST_F(CellE2E, RelayLimitStopsOnlyItsOwnStart)
{
    constexpr int kLimit = 10000;
    ZQ_RGBVideoPlayer::setRelayLimitMs(kLimit);
    Device& d1 = addDevice("CAMERA-246811-RELAY");
    Device& d2 = addDevice("CAMERA-246812-RELAY");
    ASSERT_NE(d1.camera, nullptr);
    ASSERT_NE(d2.camera, nullptr);
    ZQ_Camera* c1 = d1.camera;
    ZQ_Camera* c2 = d2.camera;
    LinkMode::set(c1, 1);
    LinkMode::set(c2, 1);
    ASSERT_EQ(c1->getStatus(CAMERA_STATUS_LINK_MODE), 1);
    ZQ_RGBVideoPlayer& a = addCell();
    ZQ_RGBVideoPlayer& b = addCell();
    auto playing = [](ZQ_Camera* c) { return c->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 1; };
    auto reset = [&] {
        for (ZQ_RGBVideoPlayer* cell : {&a, &b})
            cell->slot_stopAllAction();
        for (ZQ_Camera* c : {c1, c2})
            c->stopVideo();
        m_timers.advance(3 * kLimit);  // anything left fires here, before the next case
    };

    // The original start alone: stopped, and its cell unbound.
    a.setCamera(c1);
    ASSERT_TRUE(a.startPlayVideo());
    ASSERT_TRUE(QTest::qWaitFor([&] { return playing(a.getCamera()); }, 15000));  // its worker is running
    EXPECT_EQ(a.linkMode(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return a.framesDrawn() > 0; }, 40000));
    m_timers.advance(kLimit - 1);
    EXPECT_TRUE(playing(c1));
    m_timers.advance(1);
    EXPECT_FALSE(playing(c1));
    EXPECT_EQ(a.getCamera(), nullptr);
    reset();

    // Swapped: c1 moved to cell b, c2 started later in cell a. c1's limit stops c1 in b; a goes on.
    a.setCamera(c1);
    ASSERT_TRUE(a.startPlayVideo());
    ASSERT_TRUE(QTest::qWaitFor([&] { return playing(a.getCamera()); }, 15000));  // its worker is running
    m_timers.advance(kLimit / 2);
    b.setCamera(c2);
    ASSERT_TRUE(b.startPlayVideo());
    ASSERT_TRUE(QTest::qWaitFor([&] { return playing(b.getCamera()); }, 15000));  // its worker is running
    a.setCamera(c2);
    b.setCamera(c1);
    m_timers.advance(kLimit / 2);
    EXPECT_FALSE(playing(c1));
    EXPECT_EQ(b.getCamera(), nullptr);
    EXPECT_TRUE(playing(c2));
    EXPECT_EQ(a.getCamera(), c2);
    m_timers.advance(kLimit / 2);  // c2's own limit
    EXPECT_FALSE(playing(c2));
    EXPECT_EQ(a.getCamera(), nullptr);
    reset();

    // Stopped and played again: the first start's limit is cancelled, the second one's stands.
    a.setCamera(c1);
    ASSERT_TRUE(a.startPlayVideo());
    ASSERT_TRUE(QTest::qWaitFor([&] { return playing(a.getCamera()); }, 15000));  // its worker is running
    m_timers.advance(kLimit / 2);
    ASSERT_TRUE(a.stopVideo());
    ASSERT_TRUE(a.startPlayVideo());
    ASSERT_TRUE(QTest::qWaitFor([&] { return playing(a.getCamera()); }, 15000));  // its worker is running
    m_timers.advance(kLimit / 2 + 1);
    EXPECT_TRUE(playing(c1));
    EXPECT_EQ(a.getCamera(), c1);
    m_timers.advance(kLimit / 2);
    EXPECT_FALSE(playing(c1));
    reset();

    // Rebound: c1 left playing with no cell, c2 started later in the same cell. c1's limit stops
    // c1 only.
    a.setCamera(c1);
    ASSERT_TRUE(a.startPlayVideo());
    ASSERT_TRUE(QTest::qWaitFor([&] { return playing(a.getCamera()); }, 15000));  // its worker is running
    m_timers.advance(kLimit / 2);
    a.setCamera(c2);
    ASSERT_TRUE(a.startPlayVideo());
    ASSERT_TRUE(QTest::qWaitFor([&] { return playing(a.getCamera()); }, 15000));  // its worker is running
    m_timers.advance(kLimit / 2);
    EXPECT_FALSE(playing(c1));
    EXPECT_TRUE(playing(c2));
    EXPECT_EQ(a.getCamera(), c2);
    reset();

    // Stopped for good: nothing fires.
    a.setCamera(c1);
    ASSERT_TRUE(a.startPlayVideo());
    ASSERT_TRUE(QTest::qWaitFor([&] { return playing(a.getCamera()); }, 15000));  // its worker is running
    a.slot_stopAllAction();
    EXPECT_EQ(m_timers.pending(kLimit), 0);

    // A link that is no longer a relay when the limit falls due: nothing is stopped.
    a.setCamera(c1);
    ASSERT_TRUE(a.startPlayVideo());
    ASSERT_TRUE(QTest::qWaitFor([&] { return playing(a.getCamera()); }, 15000));  // its worker is running
    LinkMode::set(c1, 0);
    m_timers.advance(kLimit);
    EXPECT_TRUE(playing(c1));
    EXPECT_EQ(a.getCamera(), c1);
    a.slot_stopAllAction();
    LinkMode::set(c2, 0);
}


#elif defined(CELL_GL)

// camsim's live video here is a still test card (colour bars) made by FFmpeg, so every frame the
// cell draws is, within the encoder's rounding, the frame FFmpeg decodes from the same clip.
struct StillCard {
    std::string clip;
    lvtest::Yuv decoded;
};

StillCard makeStillCard(const lvtest::TempDir& dir)
{
    StillCard card;
    card.clip = dir.file("bars.h264");
    const std::string yuv = dir.file("bars.yuv");
    if (!lvtest::runFfmpeg("-f lavfi -i smptebars=size=320x240:rate=25 -t 4 -an -c:v libx264 -bf 0 -g 50 -qp 8 "
                           "-pix_fmt yuv420p -f h264 " + card.clip) ||
        !lvtest::runFfmpeg("-i " + card.clip + " -frames:v 1 -pix_fmt yuv420p -f rawvideo " + yuv))
        return card;
    card.decoded.w = 320;
    card.decoded.h = 240;
    card.decoded.bytes = lvtest::readFile(yuv);
    return card;
}

// The largest difference of any byte of two frames of one size (256 when the sizes differ).
int largestDifference(const lvtest::Yuv& a, const lvtest::Yuv& b)
{
    if (a.w != b.w || a.h != b.h || a.bytes.size() != b.bytes.size() || a.bytes.empty())
        return 256;
    int most = 0;
    for (size_t i = 0; i < a.bytes.size(); ++i)
        most = std::max(most, std::abs(int(a.bytes[i]) - int(b.bytes[i])));
    return most;
}

lvtest::Yuv rendererFrame(ZQ_OpenglWidget* gl)
{
    lvtest::Yuv frame;
    gl->frame().withFrame([&](const unsigned char* data, int w, int h) {
        frame.w = w;
        frame.h = h;
        frame.bytes.assign(data, data + size_t(w) * h * 3 / 2);
    });
    return frame;
}

// Keeps a screenshot and checks it was written and shows something.
void keepShot(const QImage& shot, const QString& name)
{
    ASSERT_FALSE(shot.isNull()) << name.toStdString();
    EXPECT_FALSE(lvtest::isBlack(shot)) << name.toStdString();
    lvtest::keepArtifact(shot, name);
    const QImage back(widgettest::artifactDir() + "/" + name);
    EXPECT_EQ(back.size(), shot.size()) << name.toStdString() << " not written";
}

// On a display with OpenGL: the playing cell's picture is the shader's colours of the frame FFmpeg
// decodes from camsim's clip (pixel probes); a snapshot is the media library's conversion of the
// frame the cell drew; screenshots of the cell with its control bar and arrows (the mouse over it)
// and with a tip are kept.
TEST_F(CellE2E, PictureSnapshotAndScreenshots)
{
    LV_NEED_GL();
    const StillCard card = makeStillCard(m_dir);
    ASSERT_EQ(card.decoded.bytes.size(), size_t(320 * 240 * 3 / 2)) << "ffmpeg could not make the test card";
    Device& d = addDevice("CAMERA-246821-CELLGL", {"--video", card.clip});
    ASSERT_NE(d.camera, nullptr);
    ZQ_RGBVideoPlayer& cell = addCell();
    ASSERT_TRUE(lvtest::showExposed(cell, 480, 300));
    cell.setCamera(d.camera);
    // The camera's own picture buffers, as its frame signals hand them out.
    std::set<const void*> cameraPictures;
    QObject::connect(d.camera, &ZQ_Camera::sig_receiveOneVideoFrame, &cell,
                     [&](const QString&, int kind, const char* data, int, int, int, int, int, int, int, void*) {
                         if (kind == 2 && d.camera->framePicture().constData() == data)
                             cameraPictures.insert(data);
                     });
    ASSERT_TRUE(cell.startPlayVideo());
    ASSERT_TRUE(waitDrawn(cell, 15));
    ZQ_OpenglWidget* gl = cell.videoArea()->renderer();
    ASSERT_NE(gl, nullptr);
    ASSERT_FALSE(gl->cannotDraw()) << gl->cannotDrawReason().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gl->drawnFrames() > 5; }, 10000));
    ASSERT_TRUE(gl->isVisible());
    // One picture copy from the decoder to the screen: the renderer draws from the camera's own
    // buffer, which the cell handed on by reference.
    EXPECT_EQ(cameraPictures.count(gl->frame().bufferAddress()), 1u) << cameraPictures.size() << " buffers";

    // The picture: grabbed, and the frame it was drawn from read before any event can bring another.
    gl->update();
    const QImage shot = gl->grabFramebuffer();
    const lvtest::Yuv shown = rendererFrame(gl);
    ASSERT_FALSE(shot.isNull());
    ASSERT_GT(shot.width(), 100);
    ASSERT_GT(shot.height(), 100);
    ASSERT_EQ(shown.w, 320);
    ASSERT_EQ(shown.h, 240);
    EXPECT_LE(largestDifference(shown, card.decoded), 12) << "the drawn frame is not camsim's test card";
    int checked = 0, off = 0;
    std::set<QRgb> colours;
    for (int py = shot.height() / 10; py < shot.height(); py += shot.height() / 5)
        for (int px = shot.width() / 10; px < shot.width(); px += shot.width() / 5) {
            const QColor want = lvtest::shaderColor(card.decoded, px, py, shot.width(), shot.height());
            const QColor got = shot.pixelColor(px, py);
            ++checked;
            colours.insert(got.rgb());
            if (!lvtest::near(got, want, 10)) {
                ++off;
                ADD_FAILURE() << px << "," << py << " got " << lvtest::str(got).toStdString() << " want "
                              << lvtest::str(want).toStdString();
            }
        }
    EXPECT_EQ(checked, 25);
    EXPECT_EQ(off, 0);
    EXPECT_GE(colours.size(), 5u) << "the probes found no bars";
    keepShot(shot, "cell_picture.png");

    // The cell with its control bar and arrows (the mouse over it), then with a tip.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&cell, &enter);
    EXPECT_TRUE(cell.controlBar()->isVisible());
    for (const char* arrow : {"btnUP", "btnDown", "btnLeft", "btnRight"}) {
        auto* b = cell.topBar()->findChild<QWidget*>(arrow);
        ASSERT_NE(b, nullptr) << arrow;
        EXPECT_TRUE(b->isVisible()) << arrow;
    }
    QCoreApplication::processEvents();
    keepShot(cell.grab().toImage(), "cell_playing_controls.png");
    cell.slot_showTips(ZQ_AppManager::GetDeviceStatusStringByValue(CAMERA_CONNECT_OK));
    QCoreApplication::processEvents();
    EXPECT_TRUE(cell.tip()->isVisible());
    keepShot(cell.grab().toImage(), "cell_tip.png");

    // Hidden, the cell takes no frame: the renderer keeps the one it has, and the snapshot is the
    // library's colours of that frame, pixel for pixel.
    cell.hide();
    QCoreApplication::processEvents();
    const lvtest::Yuv frame = rendererFrame(gl);
    ASSERT_EQ(frame.w, 320);
    ASSERT_EQ(frame.h, 240);
    EXPECT_LE(largestDifference(frame, card.decoded), 12);
    QDir(deviceDir(d)).removeRecursively();
    ASSERT_TRUE(cell.snapOnePicture());
    const QStringList snaps = QDir(deviceDir(d)).entryList({"*.png"});
    ASSERT_EQ(snaps.size(), 1);
    const QImage snap(deviceDir(d) + "/" + snaps[0]);
    ASSERT_EQ(snap.size(), QSize(320, 240));
    EXPECT_FALSE(lvtest::isBlack(snap));
    const QImage library = lvtest::libraryColours(frame);
    ASSERT_FALSE(library.isNull());
    lvtest::expectSame(snap, library, "snapshot");
    cell.stopVideo();
}

#else  // CELL_SOUND

using lvtest::PulseDaemon;

// Samples of 16-bit mono PCM.
using Pcm = std::vector<int16_t>;

// The strongest pitch of a stretch of sound between lo and hi Hz (5 Hz steps), by the Goertzel
// power of each; 0 for silence.
double goertzelPower(const Pcm& x, int rate, double hz)
{
    const double k = 2.0 * std::cos(2.0 * M_PI * hz / rate);
    double s1 = 0, s2 = 0;
    for (int16_t v : x) {
        const double s0 = v + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

double strongestPitch(const Pcm& x, int rate, int lo = 100, int hi = 3000)
{
    double best = 0, bestHz = 0;
    for (int hz = lo; hz <= hi; hz += 5) {
        const double p = goertzelPower(x, rate, hz);
        if (p > best)
            best = p, bestHz = hz;
    }
    return bestHz;
}

double rms(const Pcm& x)
{
    double sum = 0;
    for (int16_t v : x)
        sum += double(v) * v;
    return x.empty() ? 0 : std::sqrt(sum / double(x.size()));
}

Pcm lastSamples(const Pcm& x, size_t n)
{
    return x.size() <= n ? x : Pcm(x.end() - long(n), x.end());
}

// The samples of a WAV file parec writes (16-bit mono), from its data chunk to the end.
Pcm wavSamples(const std::string& path)
{
    const std::vector<uint8_t> bytes = lvtest::readFile(path);
    Pcm pcm;
    const std::string text(bytes.begin(), bytes.end());
    const size_t data = text.find("data");
    if (data == std::string::npos || data + 8 > bytes.size())
        return pcm;
    for (size_t i = data + 8; i + 1 < bytes.size(); i += 2)
        pcm.push_back(int16_t(uint16_t(bytes[i]) | uint16_t(bytes[i + 1]) << 8));
    return pcm;
}

// The talk audio camsim recorded (--talk-out): the device frames of the session's talk channel
// (32-byte heads, then the audio in the frame's codec: 10 G.726, 11 G.711 A-law), decoded by the
// media library. Frames of another codec and bytes that are no frame are passed over; *codecs
// gets the codec of every frame.
Pcm talkSamples(const std::string& path, std::set<int>* codecs = nullptr)
{
    const std::vector<uint8_t> bytes = lvtest::readFile(path);
    Pcm pcm;
    void* g726 = nullptr;
    void* g711a = nullptr;
    if (VXAudio_Create(2, &g726) != 1 || VXAudio_Create(3, &g711a) != 1)
        return pcm;
    size_t at = 0;
    while (at + 32 <= bytes.size()) {
        const uint32_t start = uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
                               uint32_t(bytes[at + 3]) << 24;
        if (start != 0xA815AA55) {
            ++at;
            continue;
        }
        const uint32_t len = uint32_t(bytes[at + 16]) | uint32_t(bytes[at + 17]) << 8 |
                             uint32_t(bytes[at + 18]) << 16 | uint32_t(bytes[at + 19]) << 24;
        if (len > 4096 || at + 32 + len > bytes.size())
            break;
        const int kind = bytes[at + 4];
        if (codecs)
            codecs->insert(kind);
        void* codec = kind == 10 ? g726 : (kind == 11 ? g711a : nullptr);
        if (codec && len > 0) {
            std::vector<uint8_t> out(size_t(len) * 8);
            unsigned outLen = unsigned(out.size());
            // G.726 answers the bytes it used, A-law 1.
            if (VXAudio_Decode(codec, bytes.data() + at + 32, len, out.data(), &outLen) > 0)
                for (unsigned i = 0; i + 1 < outLen && i + 1 < out.size(); i += 2)
                    pcm.push_back(int16_t(uint16_t(out[i]) | uint16_t(out[i + 1]) << 8));
        }
        at += 32 + len;
    }
    VXAudio_Destroy(&g726);
    VXAudio_Destroy(&g711a);
    return pcm;
}

// The live page as far as sound goes: the wall's own stops of the other cells' listening and
// talking.
class WallLink : public ZQ_LivePageLink {
public:
    explicit WallLink(ZQ_MutiVideoWnd* wall) : m_wall(wall) {}
    void slot_clearWndCamera(ZQ_Camera* camera) override { m_wall->slot_clearWndCamera(camera); }
    void slot_stopAllWndAudioExceptIndex(int index) override { m_wall->stopAllWndAudioExceptIndex(index); }
    void slot_stopAllWndTalkExceptIndex(int index) override { m_wall->stopAllWndTalkExceptIndex(index); }

private:
    ZQ_MutiVideoWnd* m_wall;
};

class CellSound : public CellE2E {
protected:
    static void SetUpTestSuite()
    {
        CellE2E::SetUpTestSuite();
        s_pulse = new PulseDaemon;
        s_pulseUp = s_pulse->start();
        if (s_pulseUp)
            s_pulse->joinAsClient();
    }
    static void TearDownTestSuite()
    {
        CellE2E::TearDownTestSuite();
        if (s_pulse)
            s_pulse->stop();
        delete s_pulse;
        s_pulse = nullptr;
    }
    void SetUp() override
    {
        CellE2E::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!s_pulseUp)
            LV_SKIP_OR_FAIL("no PulseAudio daemon: " + s_pulse->why());
        m_wall = std::make_unique<ZQ_MutiVideoWnd>();
        m_wall->resize(960, 600);
        m_wall->show();
        m_link = std::make_unique<WallLink>(m_wall.get());
        ZQ_RGBVideoPlayer::setLivePage(m_link.get());
    }
    void TearDown() override
    {
        m_parec.reset();
        ZQ_RGBVideoPlayer::setLivePage(nullptr);
        if (m_wall)
            m_wall->stopAllVideo();
        m_wall.reset();
        m_link.reset();
        CellE2E::TearDown();
    }
    // Records the sink's monitor until `seconds` of sound are in; the last second of it.
    Pcm recordSink(double seconds)
    {
        const std::string wav = m_dir.file("sink-" + std::to_string(m_recordings++) + ".wav");
        m_parec = std::make_unique<Child>(
            std::vector<std::string>{"/usr/bin/parec", "--device=" + std::string(PulseDaemon::kSink) + ".monitor",
                                     "--format=s16le", "--rate=16000", "--channels=1", "--file-format=wav", wav},
            s_pulse->env(), m_dir.file("parec.err"));
        const size_t want = size_t(seconds * 16000);
        const bool enough = QTest::qWaitFor([&] { return wavSamples(wav).size() >= want; }, int(seconds * 1000) + 20000);
        m_parec->stop(SIGINT, 3000);
        m_parec.reset();
        EXPECT_TRUE(enough) << chtest::readText(m_dir.file("parec.err"));
        return lastSamples(wavSamples(wav), 16000);
    }

    static inline PulseDaemon* s_pulse = nullptr;
    static inline bool s_pulseUp = false;
    std::unique_ptr<ZQ_MutiVideoWnd> m_wall;
    std::unique_ptr<WallLink> m_link;
    std::unique_ptr<Child> m_parec;
    int m_recordings = 0;
};

// Listening: the camera's tone is what the sink plays (its pitch found in a recording of the
// sink's monitor); listening in a second cell stops the first, and the sink then carries the
// second camera's tone alone.
TEST_F(CellSound, ListenPlaysTheCameraAndASecondCellStopsTheFirst)
{
    Device& d1 = addDevice("CAMERA-246841-SOUND", {"--tone", "440"});
    Device& d2 = addDevice("CAMERA-246842-SOUND", {"--tone", "1000"});
    ASSERT_NE(d1.camera, nullptr);
    ASSERT_NE(d2.camera, nullptr);
    ASSERT_TRUE(m_wall->playVideo(d1.camera));
    ASSERT_TRUE(m_wall->playVideo(d2.camera));
    const int i1 = m_wall->cellIndexOf(d1.camera), i2 = m_wall->cellIndexOf(d2.camera);
    ASSERT_GE(i1, 0);
    ASSERT_GE(i2, 0);
    ASSERT_NE(i1, i2);
    ZQ_RGBVideoPlayer& a = *m_wall->cell(i1);
    ZQ_RGBVideoPlayer& b = *m_wall->cell(i2);
    ASSERT_TRUE(waitDrawn(a, 3));
    ASSERT_TRUE(waitDrawn(b, 3));

    // Silence before anyone listens.
    EXPECT_LT(rms(recordSink(1.0)), 50.0);

    a.slot_btnAudioClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return d1.camera->getStatus(CAMERA_STATUS_LIVE_AUDIO) == 1; }, 10000));
    EXPECT_TRUE(d1.camera->isSoundAvailable());
    const Pcm first = recordSink(2.0);
    EXPECT_GT(rms(first), 300.0) << s_pulse->log();
    EXPECT_NEAR(strongestPitch(first, 16000), 440.0, 10.0);
    m_timers.advance(3000);
    EXPECT_EQ(a.audioPlaying(), 1);
    EXPECT_TRUE(a.button(1)->styleSheet().contains("_pressed"));

    b.slot_btnAudioClicked();
    EXPECT_EQ(a.audioPlaying(), 0);
    EXPECT_FALSE(a.button(1)->styleSheet().contains("_pressed"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return d2.camera->getStatus(CAMERA_STATUS_LIVE_AUDIO) == 1; }, 10000));
    EXPECT_EQ(d1.camera->getStatus(CAMERA_STATUS_LIVE_AUDIO), 0);
    QTest::qWait(500);  // what the sink still held of the first camera plays out
    const Pcm second = recordSink(2.0);
    EXPECT_GT(rms(second), 300.0);
    EXPECT_NEAR(strongestPitch(second, 16000), 1000.0, 10.0);
    EXPECT_LT(goertzelPower(second, 16000, 440), goertzelPower(second, 16000, 1000) / 100);
    m_timers.advance(3000);
    EXPECT_EQ(b.audioPlaying(), 1);
    EXPECT_EQ(a.audioPlaying(), 0);

    b.slot_btnAudioClicked();
    EXPECT_EQ(b.audioPlaying(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return d2.camera->getStatus(CAMERA_STATUS_LIVE_AUDIO) == 0; }, 5000));
}

// Talking: a tone played into the sink reaches the default input (the sink's monitor), and the
// camera sends it in the codec the device declared at login: camsim's record of the talk audio
// carries its pitch. The first device declares G.711 A-law ("aefmt2=0"), the second nothing
// (G.726, the library's default). Talking in the second cell stops the first, whose microphone
// capture is stopped while the sink still plays.
TEST_F(CellSound, TalkSendsTheMicrophone)
{
    Device& d1 = addDevice("CAMERA-246843-SOUND", {}, "aefmt2=0\n");
    ASSERT_NE(d1.camera, nullptr);
    Device& d2 = addDevice("CAMERA-246844-SOUND");
    ASSERT_NE(d2.camera, nullptr);
    ASSERT_TRUE(m_wall->playVideo(d1.camera));
    ASSERT_TRUE(m_wall->playVideo(d2.camera));
    ZQ_RGBVideoPlayer& a = *m_wall->cell(m_wall->cellIndexOf(d1.camera));
    ZQ_RGBVideoPlayer& b = *m_wall->cell(m_wall->cellIndexOf(d2.camera));
    ASSERT_TRUE(waitDrawn(a, 3));
    ASSERT_TRUE(waitDrawn(b, 3));

    const std::string tone = m_dir.file("tone.wav");
    ASSERT_TRUE(lvtest::runFfmpeg("-f lavfi -i sine=frequency=700:sample_rate=16000:duration=120 -ac 1 " + tone));
    Child player({"/usr/bin/paplay", "--device=" + std::string(PulseDaemon::kSink), tone}, s_pulse->env(),
                 m_dir.file("paplay.err"));

    struct Case {
        Device* device;
        ZQ_RGBVideoPlayer* cell;
        int codec;  // of the frames camsim records
    };
    const Case cases[] = {{&d1, &a, 11}, {&d2, &b, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codec);
        Device& d = *c.device;
        ZQ_RGBVideoPlayer& cell = *c.cell;
        std::vector<int> replies;
        const QMetaObject::Connection tap =
            QObject::connect(&cell, &ZQ_RGBVideoPlayer::sig_talkResp, &cell,
                             [&](int result, ZQ_Camera*, quint64) { replies.push_back(result); });
        cell.slot_btnTalkClicked();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !replies.empty(); }, 15000)) << d.log();
        QCoreApplication::processEvents();  // the cell's own queued handling of the reply
        QObject::disconnect(tap);
        EXPECT_EQ(replies, std::vector<int>{0});
        EXPECT_EQ(cell.talkRunning(), 1);
        EXPECT_EQ(tipText(cell), QString("Turn on intercom successfully!"));
        EXPECT_TRUE(d.camera->isMicrophoneAvailable());
        // Two seconds of talk audio at 8000 samples a second.
        const std::string talk = d.talk;
        ASSERT_TRUE(QTest::qWaitFor([&] { return talkSamples(talk).size() >= 16000; }, 20000))
            << talkSamples(talk).size() << " samples of " << QFileInfo(QString::fromStdString(talk)).size()
            << " bytes\n" << chtest::readText(m_dir.file("paplay.err")) << s_pulse->log();
        std::set<int> codecs;
        const Pcm sent = lastSamples(talkSamples(talk, &codecs), 8000);
        EXPECT_EQ(codecs, std::set<int>{c.codec});
        EXPECT_GT(rms(sent), 300.0);
        EXPECT_NEAR(strongestPitch(sent, 8000), 700.0, 10.0);
    }
    // The second cell's talk stopped the first's.
    EXPECT_EQ(a.talkRunning(), 0);
    EXPECT_EQ(d1.camera->getStatus(CAMERA_STATUS_TALK), 0);
    EXPECT_FALSE(a.button(2)->styleSheet().contains("_pressed"));
    const size_t stoppedAt = talkSamples(d1.talk).size();
    b.slot_btnTalkClicked();
    EXPECT_EQ(b.talkRunning(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return d2.camera->getStatus(CAMERA_STATUS_TALK) == 0; }, 5000));
    // Talk again in the first cell after its capture was stopped: the sound comes again.
    a.slot_btnTalkClicked();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return talkSamples(d1.talk).size() >= stoppedAt + 8000; }, 20000));
    a.slot_btnTalkClicked();
    EXPECT_TRUE(QTest::qWaitFor([&] { return d1.camera->getStatus(CAMERA_STATUS_TALK) == 0; }, 5000));
    player.stop(SIGTERM, 3000);
}

#endif  // CELL_GL, CELL_SOUND

}  // namespace

// The camera over a real P2P session: camsim as the device in this test's own network namespace
// (found by LAN search), the P2P device library below the camera. Connect and its status
// signals, the requests that follow a connect, a reply copy for every get, sets that change
// camsim's settings, PTZ repeat on an injected clock, and a disconnect from this (the user
// interface's) thread while a slow receiver holds a blocking delivery.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include "CameraE2E.h"
#include "CameraTestUtil.h"
#include "CamsimFleet.h"
#include "TestSupport.h"
#include "core_app/AppTestEnv.h"
#include "devicesdk/channel/VXP2P_API.h"
#include "devicesdk_channel/ChannelE2E.h"

using namespace camtest;

namespace {

constexpr int kNet = 127;
const bool gInNamespace = p2ptest::enterNamespace(kNet);

constexpr const char* kDid = "CAMERA-654321-EDCBA";
using fleet::kPassword;

// A repeat timer the test fires by hand.
class ManualTimer : public ZQ_RepeatTimer {
public:
    explicit ManualTimer(std::vector<ManualTimer*>* live) : m_live(live) { m_live->push_back(this); }
    ~ManualTimer() override { m_live->erase(std::find(m_live->begin(), m_live->end(), this)); }
    void start(int intervalMs, std::function<void()> onTick) override
    {
        m_interval = intervalMs;
        m_tick = std::move(onTick);
        m_active = true;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    int interval() const override { return m_interval; }
    void fire()
    {
        if (m_active && m_tick)
            m_tick();
    }

private:
    std::vector<ManualTimer*>* m_live;
    std::function<void()> m_tick;
    int m_interval = 0;
    bool m_active = false;
};

class CameraP2PE2E : public CameraE2E {
protected:
    static void SetUpTestSuite()
    {
        if (!gInNamespace)
            return;
        // camsim is found by LAN search; the P2P library is started as the program starts it.
        s_fleet = new fleet::Fleet(kNet);
        s_fleet->setCamsimOptions({"--lan-only"});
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
        m_camsim = s_fleet->addP2P(kDid, {"--family", "4D05"},
                                   "wifi_ssid=home\nftp_svr=ftp.example\nmail_svr=smtp.example\nrecord_timer=10\n"
                                   "recdays_202603=0000100000000000000000000000001\n");
        ASSERT_NE(m_camsim, nullptr) << s_fleet->error();
        m_requestLog = m_camsim->logFile;
        m_settingsFile = m_camsim->settingsFile;
        // camsim's LAN-search socket is bound once it said so; the connect searches again anyway.
        m_cam = std::make_unique<TestCamera>(p2pDevice(kDid, "admin", kPassword));
        m_cam->setRepeatTimerFactory([this] { return std::unique_ptr<ZQ_RepeatTimer>(new ManualTimer(&m_timers)); });
        m_rx = std::make_unique<Receiver>(m_cam.get());
    }
    // camsim again, as a camera of the given product family, with further options.
    void startCamsim(const std::string& family, const std::vector<std::string>& options = {})
    {
        std::vector<std::string> extra{"--family", family};
        extra.insert(extra.end(), options.begin(), options.end());
        ASSERT_TRUE(s_fleet->restart(m_camsim, extra)) << s_fleet->error();
    }
    void TearDown() override
    {
        m_cam.reset();
        m_rx.reset();
        if (s_fleet)
            s_fleet->clearCams();
    }
    void connectCamera()
    {
        ASSERT_EQ(m_cam->connectToDevice(), 1);
        ASSERT_TRUE(m_rx->waitConnect(CAMERA_CONNECT_OK, 20000)) << text(m_rx->connectValues()) << m_camsim->output();
    }

    static inline fleet::Fleet* s_fleet = nullptr;
    static inline bool s_started = false;
    fleet::Camsim* m_camsim = nullptr;
    std::vector<ManualTimer*> m_timers;
};

TEST_F(CameraP2PE2E, ConnectReportsItsStatusesAndAsksForVersionAndParameters)
{
    connectCamera();
    const std::vector<int> seen = m_rx->connectValues();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), CAMERA_CONNECT_CONNECTING) << text(seen);  // set when the connect starts
    EXPECT_EQ(seen.back(), CAMERA_CONNECT_OK) << text(seen);
    for (const auto& s : m_rx->statuses(CAMERA_STATUS_CONNECT)) {
        EXPECT_EQ(s.id, QString(kDid));
        EXPECT_EQ(s.user, m_cam.get());
        EXPECT_TRUE(s.onMainThread);
    }
    // The connection signal is a queued call of its own, raised after the status change above.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto s = m_rx->connectStatuses();
            return !s.empty() && s.back().value == CAMERA_CONNECT_OK;
        },
        5000));
    EXPECT_TRUE(m_cam->isConnectOK());
    EXPECT_EQ(m_cam->getStatus(CAMERA_STATUS_LINK_MODE), 0);  // found on the LAN: direct

    // The connected status asks for the version and the camera parameters and reads the AV
    // capabilities; the version's product line picks the series.
    ASSERT_TRUE(m_rx->waitMsg(VXP2P_MSG_GET_DEVICE_VERSION_RESP, 1, 10000)) << requestLog();
    ASSERT_TRUE(m_rx->waitMsg(VXP2P_MSG_GET_CAMERA_PARAM_RESP, 1, 10000));
    EXPECT_EQ(m_cam->cameraSeriesType(), 4);
    EXPECT_EQ(m_cam->getDeviceInfo().reserve2, 4);
    EXPECT_STRNE(m_cam->getVersionInfoResp().fwp2p_app_ver, "");
    EXPECT_EQ(recordBytes(m_cam->getCameraParamResp()), m_rx->msgs(VXP2P_MSG_GET_CAMERA_PARAM_RESP)[0].data);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_cam->getAVParam().video_kind == 2; }, 5000));
    EXPECT_EQ(m_rx->m_connectedOk.load(), 1);

    EXPECT_EQ(m_cam->disconnectToDevice(), 1);
    EXPECT_EQ(m_cam->getStatus(CAMERA_STATUS_CONNECT), CAMERA_CONNECT_FAILED);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_rx->connectValues().back() == CAMERA_CONNECT_FAILED; }, 3000));
    // A second disconnect: the library knows no such session; the status stays and is reported.
    m_rx->clear();
    EXPECT_EQ(m_cam->disconnectToDevice(), VXP2P_ERR_NOT_QUEUED);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_rx->connectValues().empty(); }, 3000));
    EXPECT_EQ(m_rx->connectValues().back(), CAMERA_CONNECT_FAILED);
}

// Every get of the pages: the camera keeps a copy equal to the reply the signal carried.
TEST_F(CameraP2PE2E, EveryGetLeavesItsReplyCopy)
{
    connectCamera();
    struct Case {
        int action;
        int reply;
        std::function<std::string(ZQ_Camera*)> copy;
    };
    const Case cases[] = {
        {ACTION_GET_CAMERA_PARAM, 289, [](ZQ_Camera* c) { return recordBytes(c->getCameraParamResp()); }},
        {ACTION_GET_WIFI, 305, [](ZQ_Camera* c) { return recordBytes(c->getWifiInfoResp()); }},
        {ACTION_GET_USER_INFO, 321, [](ZQ_Camera* c) { return recordBytes(c->getUserInfoResp()); }},
        {ACTION_GET_USER_INFO2, 325, [](ZQ_Camera* c) { return recordBytes(c->getUserInfo2Resp()); }},
        {ACTION_GET_DATETIME, 337, [](ZQ_Camera* c) { return recordBytes(c->getDatetimeResp()); }},
        {ACTION_GET_FTP, 353, [](ZQ_Camera* c) { return recordBytes(c->getFtpInfoResp()); }},
        {ACTION_GET_EMAIL, 369, [](ZQ_Camera* c) { return recordBytes(c->getEmailInfoResp()); }},
        {ACTION_GET_ALARM, 385, [](ZQ_Camera* c) { return recordBytes(c->getAlarmInfoResp()); }},
        {ACTION_GET_SDCARD, 401, [](ZQ_Camera* c) { return recordBytes(c->getSDCardInfoResp()); }},
        {ACTION_GET_VERSION, 417, [](ZQ_Camera* c) { return recordBytes(c->getVersionInfoResp()).substr(0, 352); }},
    };
    for (const Case& c : cases) {
        const std::string reply = getReply(c.action, c.reply);
        ASSERT_FALSE(reply.empty()) << c.action;
        const std::string copy = c.copy(m_cam.get());
        EXPECT_EQ(copy, reply.substr(0, copy.size())) << c.reply;
        EXPECT_NE(copy, std::string(copy.size(), '\0')) << c.reply;
    }
    EXPECT_STREQ(m_cam->getWifiInfoResp().ssid, "home");
    EXPECT_STREQ(m_cam->getFtpInfoResp().svr, "ftp.example");
    EXPECT_STREQ(m_cam->getEmailInfoResp().svr, "smtp.example");
    EXPECT_EQ(m_cam->getSDCardInfoResp().record_timer, 10);
    EXPECT_EQ(m_cam->getLoginUserRole(), int(uint8_t(recordBytes(m_cam->getUserInfo2Resp())[1])) == 3 ? 3 : m_cam->getLoginUserRole());

    // Not stored, only signalled: the Wi-Fi scan (its answer comes when the scan is done).
    EXPECT_EQ(m_cam->startAction(ACTION_GET_WIFI_LIST, nullptr), 1);
    // The request functions and the typed request go the same way.
    EXPECT_EQ(m_cam->getCameraParamRequest(PARAM_REQ_DATETIME), 1);
    EXPECT_EQ(m_cam->getCameraParamRequest(PARAM_REQ_AV_PARAM), 1);
    EXPECT_EQ(m_cam->getCameraParamRequest(99), 0);

    // The record days of a month are appended, one map per reply.
    ASSERT_EQ(m_cam->getSDRecordDaysInMonth(202603, 0), 1);
    ASSERT_TRUE(m_rx->waitMsg(VXP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP, 1, 10000));
    const auto days = m_cam->getRecordDays();
    ASSERT_EQ(days.size(), 1);
    EXPECT_EQ(days[0].value("date"), "202603");
    EXPECT_FALSE(days[0].value("days").isEmpty());

    // A year of months asked in March: fifteen requests.
    const size_t before = countLog("get_recfile_day.cgi");
    EXPECT_EQ(m_cam->getSDCardRecordDaysInNearOneYear(0, 2026, 3), 0);
    EXPECT_TRUE(waitLogCount("get_recfile_day.cgi", before + 15));
    EXPECT_EQ(countLog("get_recfile_day.cgi"), before + 15);
}

// Sets send the page's edited copy; camsim's settings change.
TEST_F(CameraP2PE2E, SetsChangeTheCamerasSettings)
{
    connectCamera();
    ASSERT_FALSE(getReply(ACTION_GET_WIFI, 305).empty());
    tag_MSG_GET_CURRENT_WIFI_RESP wifi = m_cam->getWifiInfoResp();
    strcpy(wifi.ssid, "office net");
    EXPECT_EQ(setAction(ACTION_SET_WIFI, wifi, VXP2P_MSG_SET_CURRENT_WIFI_RESP), 0);
    EXPECT_EQ(setting("wifi_ssid"), "office net");

    ASSERT_FALSE(getReply(ACTION_GET_FTP, 353).empty());
    tag_MSG_GET_FTP_INFO_RESP ftp = m_cam->getFtpInfoResp();
    strcpy(ftp.svr, "ftp.other");
    ftp.port = 2121;
    EXPECT_EQ(setAction(ACTION_SET_FTP, ftp, VXP2P_MSG_SET_FTP_INFO_RESP), 0);
    EXPECT_EQ(setting("ftp_svr"), "ftp.other");
    EXPECT_EQ(setting("ftp_port"), "2121");

    ASSERT_FALSE(getReply(ACTION_GET_EMAIL, 369).empty());
    tag_MSG_GET_EMAIL_INFO_RESP mail = m_cam->getEmailInfoResp();
    strcpy(mail.svr, "smtp.other");
    EXPECT_EQ(setAction(ACTION_SET_EMAIL, mail, VXP2P_MSG_SET_EMAIL_INFO_RESP), 0);
    EXPECT_EQ(setting("mail_svr"), "smtp.other");

    ASSERT_FALSE(getReply(ACTION_GET_SDCARD, 401).empty());
    tag_MSG_GET_SDCARD_REC_PARAM_RESP sd = m_cam->getSDCardInfoResp();
    sd.record_timer = 15;
    m_cam->setSDCardInfoResp(sd);  // the SD-card page writes its edit back, then sends it
    tag_MSG_GET_SDCARD_REC_PARAM_RESP edited = m_cam->getSDCardInfoResp();
    EXPECT_EQ(setAction(ACTION_SET_SDCARD, edited, VXP2P_MSG_SET_SDCARD_REC_PARAM_RESP), 0);
    EXPECT_EQ(setting("record_timer"), "15");

    ASSERT_FALSE(getReply(ACTION_GET_ALARM, 385).empty());
    tag_MSG_GET_ALARM_INFO_RESP alarm = m_cam->getAlarmInfoResp();
    alarm.alarm_motion_sensitivity = 7;
    EXPECT_EQ(setAction(ACTION_SET_ALARM, alarm, VXP2P_MSG_SET_ALARM_INFO_RESP), 0);
    EXPECT_EQ(setting("alarm_motion_sensitivity"), "7");

    ASSERT_FALSE(getReply(ACTION_GET_DATETIME, 337).empty());
    tag_MSG_GET_DATETIME_RESP dt = m_cam->getDatetimeResp();
    dt.ntp_enable = 1;
    strcpy(dt.ntp_svr, "ntp.example");
    EXPECT_EQ(setAction(ACTION_SET_DATETIME, dt, VXP2P_MSG_SET_DATETIME_RESP), 0);
    EXPECT_EQ(setting("ntp_svr"), "ntp.example");

    // The image settings build their own record; the flip is also kept in the copy.
    const size_t flips = m_rx->msgs(VXP2P_MSG_SET_CAMERA_PARAM_RESP).size();
    EXPECT_EQ(m_cam->setFlip(1), 1);
    EXPECT_EQ(m_cam->getCameraParamResp().flip, 1);
    ASSERT_TRUE(m_rx->waitMsg(VXP2P_MSG_SET_CAMERA_PARAM_RESP, flips + 1, 10000));
    EXPECT_NE(setting("flip"), "<absent>");
    EXPECT_EQ(m_cam->setResolution(3), 1);
    EXPECT_EQ(m_cam->getDeviceInfo().video_reso, 3);
}

// PTZ: a continuous move repeats on the repeat timer (here a clock the test drives) every 500 ms
// until stopped; a single step and a stop leave no timer.
TEST_F(CameraP2PE2E, PTZRepeatRunsOnItsClock)
{
    connectCamera();
    ASSERT_TRUE(m_rx->waitMsg(VXP2P_MSG_GET_DEVICE_VERSION_RESP, 1, 10000));
    ASSERT_NE(m_cam->cameraSeriesType(), 5);
    const std::string left = "decoder_control.cgi?command=4";  // the device's own number for left
    const size_t before = countLog("decoder_control.cgi");
    EXPECT_EQ(m_cam->startPTZ(3, true), 1);
    ASSERT_EQ(m_timers.size(), 1u);
    EXPECT_EQ(m_timers[0]->interval(), ZQ_Camera::kPTZRepeatMs);
    EXPECT_TRUE(m_cam->isPTZRepeating());
    ASSERT_TRUE(waitLogCount("decoder_control.cgi", before + 1)) << requestLog();
    for (int tick = 1; tick <= 3; ++tick) {
        m_timers[0]->fire();
        ASSERT_TRUE(waitLogCount("decoder_control.cgi", before + 1 + size_t(tick))) << tick;
    }
    // A second continuous move while the timer runs keeps the one timer.
    EXPECT_EQ(m_cam->startPTZ(3, true), 1);
    EXPECT_EQ(m_timers.size(), 1u);
    EXPECT_EQ(m_cam->stopPTZ(), 1);
    EXPECT_TRUE(m_timers.empty());
    EXPECT_FALSE(m_cam->isPTZRepeating());
    EXPECT_EQ(m_cam->getPTZType(), 7);
    ASSERT_TRUE(waitLogCount("decoder_control.cgi", before + 6));
    // One step, and the stop type: no timer.
    EXPECT_EQ(m_cam->startPTZ(1, false), 1);
    EXPECT_TRUE(m_timers.empty());
    EXPECT_EQ(m_cam->startPTZ(2, true), 1);
    EXPECT_EQ(m_timers.size(), 1u);
    EXPECT_EQ(m_cam->startPTZ(7, false), 1);
    EXPECT_TRUE(m_timers.empty());
    EXPECT_EQ(m_cam->setPresetBit(2), 1);
    EXPECT_EQ(m_cam->callPresetBit(2), 1);
    ASSERT_TRUE(waitLogCount("decoder_control.cgi", before + 11)) << requestLog();
}

// A series-5 camera never repeats a move: one command, no timer.
TEST_F(CameraP2PE2E, PTZOnSeriesFiveSendsOnce)
{
    startCamsim("5803");
    ASSERT_FALSE(HasFatalFailure());
    connectCamera();
    ASSERT_TRUE(m_rx->waitMsg(VXP2P_MSG_GET_DEVICE_VERSION_RESP, 1, 10000));
    ASSERT_EQ(m_cam->cameraSeriesType(), 5);
    const size_t before = countLog("decoder_control.cgi");
    EXPECT_EQ(m_cam->startPTZ(1, true), 1);
    EXPECT_TRUE(m_timers.empty());
    EXPECT_FALSE(m_cam->isPTZRepeating());
    ASSERT_TRUE(waitLogCount("decoder_control.cgi", before + 1));
}

// A change of the login user's own password reboots a series-1 camera: camsim, told to act the
// reboot out, closes the session when the reboot request comes. What the user page then does (keep
// the new credentials, reconnect after the reboot) leaves the camera connecting at once, and
// connected again, with the new password, once the reconnect delay has passed: here 40 s
// shortened a hundredfold on the camera's timer source.
TEST_F(CameraP2PE2E, ReconnectsAfterTheRebootThatAPasswordChangeCauses)
{
    {
        // A camera of this series keeps all three accounts named.
        std::ofstream f(m_settingsFile, std::ios::app);
        f << "user1_name=guest\nuser2_name=operator\n";
    }
    startCamsim("0100", {"--reboot-drop"});
    ASSERT_FALSE(HasFatalFailure());
    constexpr double kScale = 0.01;
    ZQ_QtTimerSource shortened(kScale);
    m_cam->setTimerSource(&shortened);
    connectCamera();
    ASSERT_TRUE(m_rx->waitMsg(VXP2P_MSG_GET_DEVICE_VERSION_RESP, 1, 10000)) << requestLog();
    ASSERT_EQ(m_cam->cameraSeriesType(), 1);

    ASSERT_FALSE(getReply(ACTION_GET_USER_INFO, VXP2P_MSG_GET_USER_INFO_RESP).empty());
    tag_MSG_GET_USER_INFO_RESP users = m_cam->getUserInfoResp();
    ASSERT_STREQ(users.user3_name, "admin");
    const char* const kNewPassword = "n3w-secret";
    strcpy(users.user3_pwd, kNewPassword);
    ASSERT_EQ(setAction(ACTION_SET_USER_INFO, users, VXP2P_MSG_SET_USER_INFO_RESP), 0);
    EXPECT_EQ(setting("user3_pwd"), kNewPassword);

    m_cam->updateDeviceInfo("admin", kNewPassword);
    m_rx->clear();
    QElapsedTimer since;
    since.start();
    EXPECT_EQ(m_cam->slot_reConnectDeviceForBrindleReboot(), 1);
    EXPECT_EQ(m_cam->getStatus(CAMERA_STATUS_CONNECT), CAMERA_CONNECT_CONNECTING);
    EXPECT_FALSE(m_cam->isConnectOK());
    EXPECT_TRUE(waitLogCount("reboot.cgi", 1)) << requestLog();

    ASSERT_TRUE(m_rx->waitConnect(CAMERA_CONNECT_OK, 30000)) << text(m_rx->connectValues()) << m_camsim->output();
    // A coarse timer may fire up to a twentieth early.
    EXPECT_GE(since.elapsed(), qint64(ZQ_Camera::kRebootReconnectMs * kScale * 0.95)) << text(m_rx->connectValues());
    EXPECT_TRUE(m_cam->isConnectOK());
    // Until then the camera was connecting, or saw the rebooting camera go.
    const std::vector<int> seen = m_rx->connectValues();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), CAMERA_CONNECT_CONNECTING) << text(seen);
    for (size_t i = 0; i + 1 < seen.size(); ++i)
        EXPECT_TRUE(seen[i] == CAMERA_CONNECT_CONNECTING || seen[i] == CAMERA_CONNECT_INITIALIZING
                    || seen[i] == CAMERA_CONNECT_FAILED || seen[i] == CAMERA_CONNECT_DISCONNECTED)
            << text(seen);
    EXPECT_EQ(seen.back(), CAMERA_CONNECT_OK) << text(seen);
}

// The message receiver is slow while the library's reply thread waits for it in a blocking
// delivery, and this thread disconnects: the disconnect serves the delivery, returns within its
// bound, and after the camera is destroyed no signal of it arrives.
// A snapshot answer cut short (camsim serves a JPEG that lost its second half, as a camera whose
// answer was cut does): the decoder would grey the missing part, so the camera keeps nothing of it
// as the device's picture or thumbnail. The whole picture asked for next is kept.
TEST_F(CameraP2PE2E, ASnapshotCutShortIsNotKeptAsTheThumbnail)
{
    // Red with a little texture, so that most of the file is its scan and a cut falls inside it.
    QImage red(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < red.height(); ++y)
        for (int x = 0; x < red.width(); ++x)
            red.setPixel(x, y, qRgb(230 + (x * 7 + y * 13) % 25, (x * 5) % 20, (y * 3) % 20));
    QByteArray whole;
    {
        QBuffer buf(&whole);
        buf.open(QIODevice::WriteOnly);
        ASSERT_TRUE(red.save(&buf, "JPG"));
    }
    const QByteArray cut = whole.left(whole.size() / 2);
    ASSERT_FALSE(QImage::fromData(cut, "JPG").isNull()) << "the decoder takes the cut picture, greyed";
    const std::string path = testing::TempDir() + "camera_cut_snapshot.jpg";
    auto writeSnapshot = [&](const QByteArray& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.constData(), bytes.size());
    };
    writeSnapshot(cut);
    QFile::remove(m_cam->thumbnailPath());
    const QImage before = m_cam->getDeviceImage();
    std::atomic<int> decoded{0}, raw{0};
    QObject::connect(m_cam.get(), QOverload<const QString&, const QImage*, void*>::of(&ZQ_Camera::sig_getOneImage),
                     m_cam.get(), [&](const QString&, const QImage*, void*) { ++decoded; }, Qt::DirectConnection);
    QObject::connect(m_cam.get(), QOverload<const QString&, const char*, int, void*>::of(&ZQ_Camera::sig_getOneImage),
                     m_cam.get(), [&](const QString&, const char*, int, void*) { ++raw; }, Qt::DirectConnection);
    startCamsim("4D05", {"--snapshot", path, "--snapshot-any"});
    connectCamera();
    // The P2P library asks for a snapshot after its login.
    ASSERT_TRUE(QTest::qWaitFor([&] { return raw.load() >= 1; }, 10000)) << requestLog();
    const int cutAnswers = raw.load();

    // The whole picture next: camsim reads its file again; the camera's thread decodes in order,
    // so when the whole one is kept, every cut one before it has been looked at.
    writeSnapshot(whole);
    auto reloads = [&] {
        const std::string out = m_camsim->output();
        size_t n = 0;
        for (size_t at = out.find("settings reloaded"); at != std::string::npos; at = out.find("settings reloaded", at + 1))
            ++n;
        return n;
    };
    const size_t reloaded = reloads();
    ASSERT_EQ(kill(m_camsim->child->pid(), SIGHUP), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reloads() > reloaded; }, 10000));
    ASSERT_EQ(m_cam->startAction(ACTION_GET_SNAPSHOT, nullptr), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return raw.load() > cutAnswers && decoded.load() >= 1; }, 10000))
        << requestLog();
    EXPECT_EQ(decoded.load(), 1) << "a cut answer was decoded: " << cutAnswers << " cut, " << raw.load() << " in all";
    const QImage kept = m_cam->getDeviceImage();
    ASSERT_EQ(kept.size(), red.size());
    EXPECT_NE(kept, before);
    for (const QPoint p : {QPoint(1, 1), QPoint(318, 238)})
        EXPECT_GT(qRed(kept.pixel(p)), 200) << p.x() << "," << p.y() << " is not the camera's red";
    const QImage thumb(m_cam->thumbnailPath());
    ASSERT_FALSE(thumb.isNull());
    EXPECT_GT(qRed(thumb.pixel(318, 238)), 200);
}

TEST_F(CameraP2PE2E, DisconnectWhileASlowReceiverHoldsABlockingDelivery)
{
    connectCamera();
    ASSERT_TRUE(m_rx->waitMsg(VXP2P_MSG_GET_CAMERA_PARAM_RESP, 1, 10000));
    // An observer on the library's thread, connected before the receiver so it runs first: it
    // tells when the reply thread is inside the camera, about to wait for this thread.
    std::atomic<bool> inside{false};
    std::atomic<bool> disconnecting{false};
    std::atomic<bool> servedDuringDisconnect{false};
    QObject::connect(m_cam.get(), &ZQ_Camera::sig_recevieMsgCallBack, m_cam.get(),
                     [&](const QString&, int id, const char*, int, void*) {
                         if (id == VXP2P_MSG_GET_DATETIME_RESP)
                             inside = true;
                     },
                     Qt::DirectConnection);
    m_rx = std::make_unique<Receiver>(m_cam.get());
    QObject::connect(m_cam.get(), &ZQ_Camera::sig_recevieMsgCallBack, m_rx.get(),
                     [&](const QString&, int id, const char*, int, void*) {
                         if (id == VXP2P_MSG_GET_DATETIME_RESP && disconnecting)
                             servedDuringDisconnect = true;
                     },
                     Qt::BlockingQueuedConnection);
    m_rx->m_slowMs = 1500;
    ASSERT_EQ(m_cam->getCameraTimeInfo(), 1);
    // Earlier deliveries are served until the one of this request has begun; from then on this
    // thread serves nothing, so that delivery waits.
    ASSERT_TRUE(waitInside(inside));
    disconnecting = true;
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(m_cam->disconnectToDevice(), 1);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_LT(ms, ZQ_Camera::kSessionBoundMs);
    printf("disconnect took %lld ms\n", (long long)ms);
    EXPECT_EQ(m_rx->msgs(VXP2P_MSG_GET_DATETIME_RESP).size(), 1u);
    EXPECT_TRUE(servedDuringDisconnect.load());
    EXPECT_EQ(m_cam->getStatus(CAMERA_STATUS_CONNECT), CAMERA_CONNECT_FAILED);
    EXPECT_TRUE(QTest::qWaitFor([] { return VXP2P_Testing_LingeringChannels() == 0; }, 5000));

    // Connect again, let a delivery be pending, and destroy the camera.
    m_rx->m_slowMs = 0;
    connectCamera();
    inside = false;
    m_rx->m_slowMs = 1000;
    ASSERT_EQ(m_cam->getCameraTimeInfo(), 1);
    ASSERT_TRUE(waitInside(inside));
    void* dead = m_cam.get();
    const auto t1 = std::chrono::steady_clock::now();
    m_cam.reset();
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t1).count(),
              2 * ZQ_Camera::kSessionBoundMs);
    printf("destruction took %lld ms\n", (long long)std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t1).count());
    m_rx->markDead(dead);
    QTest::qWait(500);
    EXPECT_EQ(m_rx->afterDeath(), 0);
    EXPECT_TRUE(QTest::qWaitFor([] { return VXP2P_Testing_LingeringChannels() == 0; }, 5000));
}

}  // namespace

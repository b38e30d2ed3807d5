// The camera over the address-device library: camsim's address mode on 127.0.0.1 as the device.
// Connect and its status signals (identity: the address alone on the status signals, address and
// port on the message signal), a reply copy for every get the address library answers, sets that
// change camsim's settings, PTZ, and disconnect while a slow receiver holds a blocking delivery.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>

#include "CameraE2E.h"
#include "CameraTestUtil.h"
#include "CamsimProcess.h"
#include "TestSupport.h"
#include "core_app/AppTestEnv.h"
#include "devicesdk/np/NP_API.h"
#include "devicesdk_channel/ChannelE2E.h"

using namespace camtest;
using chtest::readText;

namespace {

// The space, & and # have a meaning of their own in a URL, so connecting also needs the password
// to reach camsim unchanged.
constexpr const char* kPassword = "pa ss&#1";

// Each test gets its own camsim process and settings file, so what one test sets is not seen by
// the next.
class CameraNpE2E : public CameraE2E {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lvtest::CamsimProcess::writeSettings(
            m_settingsFile, kPassword, "wf_ssid=home\nft_server=ftp.example\nma_server=smtp.example\n"));
        lvtest::CamsimConfig c;
        c.settings = m_settingsFile;
        c.log = m_requestLog;
        c.err = m_dir.file("camsim.err");
        c.password = kPassword;
        c.startMs = 20000;
        ASSERT_TRUE(m_camsim.start(std::move(c))) << m_camsim.why();
        m_port = m_camsim.port();
        m_cam = std::make_unique<TestCamera>(addressDevice("127.0.0.1", m_port, "admin", kPassword));
        // Attached before any connect, so the first status is recorded as well.
        m_rx = std::make_unique<Receiver>(m_cam.get());
    }
    void TearDown() override
    {
        // The order matters: the camera's destructor may still have to serve a blocking delivery
        // to the receiver, and camsim stays up until the camera is gone.
        m_cam.reset();
        m_rx.reset();
        m_camsim.stop(SIGTERM, 3000);
    }
    void connectCamera()
    {
        // A 1 says only that the attempt was started; success comes later as a status.
        ASSERT_EQ(m_cam->connectToDevice(), 1);
        ASSERT_TRUE(m_rx->waitConnect(CAMERA_CONNECT_OK, 15000)) << text(m_rx->connectValues()) << m_camsim.err();
    }

    int m_port = 0;
    lvtest::CamsimProcess m_camsim;
};

TEST_F(CameraNpE2E, ConnectGetsAndSets)
{
    connectCamera();
    const std::vector<int> seen = m_rx->connectValues();
    EXPECT_EQ(seen.front(), CAMERA_CONNECT_CONNECTING) << text(seen);  // set when the connect starts
    EXPECT_EQ(seen.back(), CAMERA_CONNECT_OK) << text(seen);
    for (const auto& s : m_rx->statuses(CAMERA_STATUS_CONNECT))
        EXPECT_EQ(s.id, QString("127.0.0.1"));
    for (const auto& s : m_rx->connectStatuses())
        EXPECT_EQ(s.id, QString("127.0.0.1"));
    const QString identity = QString("127.0.0.1:%1").arg(m_port);
    // No action has been sent yet: the camera asks for its parameters by itself once connected.
    ASSERT_TRUE(m_rx->waitMsg(VXP2P_MSG_GET_CAMERA_PARAM_RESP, 1, 30000)) << requestLog();
    for (const auto& msg : m_rx->msgs())
        EXPECT_EQ(msg.id, identity);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_cam->getAVParam().video_kind != 0; }, 10000));

    struct Case {
        int action;
        int reply;
        std::function<std::string(ZQ_Camera*)> copy;
    };
    const Case cases[] = {
        {ACTION_GET_CAMERA_PARAM, 289, [](ZQ_Camera* c) { return recordBytes(c->getCameraParamResp()); }},
        {ACTION_GET_WIFI, 305, [](ZQ_Camera* c) { return recordBytes(c->getWifiInfoResp()); }},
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
        // The camera must have stored its copy by the time the receiver has the message, or this
        // would read the previous one.
        const std::string copy = c.copy(m_cam.get());
        // A reply may be longer than the record and is cut to it; a shorter one fails here, as the
        // sizes then differ.
        EXPECT_EQ(copy, reply.substr(0, copy.size())) << c.reply;
    }
    EXPECT_STREQ(m_cam->getWifiInfoResp().ssid, "home");
    EXPECT_STREQ(m_cam->getFtpInfoResp().svr, "ftp.example");
    EXPECT_EQ(m_cam->cameraSeriesType(), 5);  // the address library's product line
    // A request the address library does not take is refused, and a get action answers 0.
    EXPECT_EQ(m_cam->startAction(ACTION_GET_USER_INFO, nullptr), 0);

    // Each set starts from the record the camera holds, so only one field differs from what the
    // device reported. setAction gives the first byte of the answer, 0 here, or -1 if none came.
    tag_MSG_GET_CURRENT_WIFI_RESP wifi = m_cam->getWifiInfoResp();
    strcpy(wifi.ssid, "office net");
    EXPECT_EQ(setAction(ACTION_SET_WIFI, wifi, VXP2P_MSG_SET_CURRENT_WIFI_RESP), 0);
    EXPECT_EQ(setting("wf_ssid"), "office net");
    tag_MSG_GET_FTP_INFO_RESP ftp = m_cam->getFtpInfoResp();
    strcpy(ftp.svr, "ftp.other");
    EXPECT_EQ(setAction(ACTION_SET_FTP, ftp, VXP2P_MSG_SET_FTP_INFO_RESP), 0);
    EXPECT_EQ(setting("ft_server"), "ftp.other");
    tag_MSG_GET_EMAIL_INFO_RESP mail = m_cam->getEmailInfoResp();
    strcpy(mail.svr, "smtp.other");
    EXPECT_EQ(setAction(ACTION_SET_EMAIL, mail, VXP2P_MSG_SET_EMAIL_INFO_RESP), 0);
    EXPECT_EQ(setting("ma_server"), "smtp.other");

    // PTZ goes out as the address library's request.
    const size_t ptz = countLog("ptz");
    EXPECT_EQ(m_cam->startPTZ(1, false), 1);
    // A request logged under either name counts. camsim is another process, so its log is polled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return countLog("ptz") > ptz || countLog("decoder") > 0; }, 5000))
        << requestLog();

    EXPECT_EQ(m_cam->disconnectToDevice(), 1);
    EXPECT_EQ(m_cam->getStatus(CAMERA_STATUS_CONNECT), CAMERA_CONNECT_FAILED);
}

TEST_F(CameraNpE2E, DisconnectWhileASlowReceiverHoldsABlockingDelivery)
{
    connectCamera();
    ASSERT_TRUE(m_rx->waitMsg(VXP2P_MSG_GET_CAMERA_PARAM_RESP, 1, 10000));
    std::atomic<bool> inside{false};
    // Runs on the library thread itself. Slots run in the order they were connected, so this one
    // must come before the new receiver, whose blocking delivery then stops that thread.
    QObject::connect(m_cam.get(), &ZQ_Camera::sig_recevieMsgCallBack, m_cam.get(),
                     [&](const QString&, int id, const char*, int, void*) {
                         if (id == VXP2P_MSG_GET_DATETIME_RESP)
                             inside = true;
                     },
                     Qt::DirectConnection);
    // Replacing the receiver drops the first one's connection, which would otherwise block the
    // thread ahead of the flag.
    m_rx = std::make_unique<Receiver>(m_cam.get());
    m_rx->m_slowMs = 1500;
    ASSERT_EQ(m_cam->getCameraTimeInfo(), 1);
    // Once the flag is seen no more events are served, so the delivery is still waiting when the
    // disconnect starts.
    ASSERT_TRUE(waitInside(inside));
    const auto t0 = std::chrono::steady_clock::now();
    // The disconnect has to let the waiting delivery run on this thread, its 1500 ms sleep
    // included, and still end within the bound.
    EXPECT_EQ(m_cam->disconnectToDevice(), 1);
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count(),
              ZQ_Camera::kSessionBoundMs);
    // The one message is already stored: its delivery was completed during the disconnect, not
    // dropped.
    EXPECT_EQ(m_rx->msgs(VXP2P_MSG_GET_DATETIME_RESP).size(), 1u);
    // Kept for its address only. It is marked dead after the reset, so signals served during the
    // destruction do not count.
    void* dead = m_cam.get();
    m_cam.reset();
    m_rx->markDead(dead);
    QTest::qWait(300);
    EXPECT_EQ(m_rx->afterDeath(), 0);
}

}  // namespace

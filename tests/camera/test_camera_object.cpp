// The camera object without a device: its state after construction, the callback entries (device
// filter, device types, recorder channels), the reply copies of every message, the status
// handling and the owned copies that cross threads.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QtEndian>
#include <QTimer>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

#include "CameraTestUtil.h"
#include "SteppedTimers.h"
#include "TestSupport.h"
#include "core_app/AppTestEnv.h"
#include "devicesdk_http/HttpPeers.h"

using namespace camtest;

namespace {

char kDid[] = "VXL-111111-AAAAA";

std::string pattern(size_t n, int seed)
{
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = char((i * 7 + size_t(seed)) & 0xFF);
    return s;
}

// Counts the connection reports (message 256) the address library raises for the camera, on the
// library's thread.
void countStatusReports(ZQ_Camera* cam, std::atomic<int>* reports)
{
    QObject::connect(cam, &ZQ_Camera::sig_recevieMsgCallBack_NP, cam,
                     [reports](const QString&, int msgId, const char*, int, void*) { *reports += msgId == 256 ? 1 : 0; },
                     Qt::DirectConnection);
}

class CameraObject : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_cam = std::make_unique<TestCamera>(p2pDevice(kDid));
        m_rx = std::make_unique<Receiver>(m_cam.get(), Qt::AutoConnection);
    }
    // A message as the P2P library hands it to the camera.
    void deliver(unsigned id, std::string bytes, char* did = kDid)
    {
        ZQ_Camera::register_sdk_callback_callback2(did, id, bytes.empty() ? nullptr : &bytes[0],
                                                   unsigned(bytes.size()), m_cam->gate());
    }
    std::unique_ptr<TestCamera> m_cam;
    std::unique_ptr<Receiver> m_rx;
};

TEST_F(CameraObject, FreshCameraState)
{
    EXPECT_EQ(m_cam->getStatus(CAMERA_STATUS_CONNECT), CAMERA_CONNECT_FAILED);
    for (int type : {11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 99})
        EXPECT_EQ(m_cam->getStatus(type), 0) << type;
    EXPECT_EQ(m_cam->cameraSeriesType(), 5);
    EXPECT_EQ(m_cam->getLoginUserRole(), 1);
    EXPECT_EQ(m_cam->getTalkStatus(), -1);
    EXPECT_EQ(m_cam->getRecordType(), 3);
    EXPECT_FALSE(m_cam->isConnectOK());
    const std::string zero(1024, '\0');
    EXPECT_EQ(recordBytes(m_cam->getCameraParamResp()), zero.substr(0, 116));
    EXPECT_EQ(recordBytes(m_cam->getWifiInfoResp()), zero.substr(0, 812));
    EXPECT_EQ(recordBytes(m_cam->getUserInfo2Resp()), zero.substr(0, 584));
    EXPECT_EQ(recordBytes(m_cam->getVersionInfoResp()), zero.substr(0, 380));
    EXPECT_EQ(recordBytes(m_cam->getAVParam()), zero.substr(0, 24));
    EXPECT_TRUE(m_cam->getRecordDays().isEmpty());
    EXPECT_TRUE(m_cam->getSupportReso().isEmpty());
}

// Every stored reply, whole and short: the copy holds the delivered bytes and zeros after them.
TEST_F(CameraObject, EveryReplyIsCopiedWhole)
{
    struct Case {
        unsigned id;
        size_t size;
        std::function<std::string(ZQ_Camera*)> copy;
    };
    const Case cases[] = {
        {289, 116, [](ZQ_Camera* c) { return recordBytes(c->getCameraParamResp()); }},
        {305, 812, [](ZQ_Camera* c) { return recordBytes(c->getWifiInfoResp()); }},
        {321, 392, [](ZQ_Camera* c) { return recordBytes(c->getUserInfoResp()); }},
        {325, 584, [](ZQ_Camera* c) { return recordBytes(c->getUserInfo2Resp()); }},
        {337, 80, [](ZQ_Camera* c) { return recordBytes(c->getDatetimeResp()); }},
        {353, 332, [](ZQ_Camera* c) { return recordBytes(c->getFtpInfoResp()); }},
        {369, 656, [](ZQ_Camera* c) { return recordBytes(c->getEmailInfoResp()); }},
        {385, 288, [](ZQ_Camera* c) { return recordBytes(c->getAlarmInfoResp()); }},
        {401, 120, [](ZQ_Camera* c) { return recordBytes(c->getSDCardInfoResp()); }},
        {409, 104, [](ZQ_Camera* c) { return recordBytes(c->getCustomParamResp()); }},
        {427, 144, [](ZQ_Camera* c) { return recordBytes(c->getStartPlayResp()); }},
        {429, 136, [](ZQ_Camera* c) { return recordBytes(c->getStopPlayResp()); }},
        {417, 352, [](ZQ_Camera* c) { return recordBytes(c->getVersionInfoResp()).substr(0, 352); }},
    };
    for (const Case& c : cases) {
        std::string whole = pattern(c.size + 20, int(c.id));  // longer than the record: cut to it
        if (c.id == 427)
            whole[0] = 1;  // a failed start: no SD worker
        if (c.id == 417)
            whole[224] = 0;  // no model text
        deliver(c.id, whole);
        EXPECT_EQ(c.copy(m_cam.get()), whole.substr(0, c.size)) << c.id;
        const std::string shorter = pattern(c.size / 2, int(c.id) + 1);
        deliver(c.id, shorter);
        EXPECT_EQ(c.copy(m_cam.get()), shorter + std::string(c.size - shorter.size(), '\0')) << c.id;
        const auto seen = m_rx->msgs(int(c.id));
        ASSERT_EQ(seen.size(), 2u) << c.id;
        EXPECT_EQ(seen[0].data, whole) << "the signal carries the message as delivered, " << c.id;
        EXPECT_EQ(seen[0].user, m_cam.get());
        EXPECT_EQ(seen[0].id, QString(kDid));
    }
}

// The mark of each copy a window may send back whole: set by a whole reply (or a longer one), cleared
// by a shorter one, taken together with the copy; absent before any reply.
TEST_F(CameraObject, ReplyCopiesCarryTheirFilledMark)
{
    struct Case {
        unsigned id;
        size_t size;
        std::function<bool(ZQ_Camera*)> mark;  // the mark as the getter hands it out
    };
    auto mark = [](auto getter) {
        return [getter](ZQ_Camera* c) {
            bool filled = true;  // the getter sets it either way
            (c->*getter)(&filled);
            return filled;
        };
    };
    const Case cases[] = {
        {289, 116, mark(&ZQ_Camera::getCameraParamResp)}, {305, 812, mark(&ZQ_Camera::getWifiInfoResp)},
        {321, 392, mark(&ZQ_Camera::getUserInfoResp)},    {325, 584, mark(&ZQ_Camera::getUserInfo2Resp)},
        {337, 80, mark(&ZQ_Camera::getDatetimeResp)},     {353, 332, mark(&ZQ_Camera::getFtpInfoResp)},
        {369, 656, mark(&ZQ_Camera::getEmailInfoResp)},   {385, 288, mark(&ZQ_Camera::getAlarmInfoResp)},
        {401, 120, mark(&ZQ_Camera::getSDCardInfoResp)},  {409, 104, mark(&ZQ_Camera::getCustomParamResp)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.mark(m_cam.get())) << c.id;
        EXPECT_FALSE(m_cam->isReplyFilled(int(c.id))) << c.id;
        deliver(c.id, pattern(c.size - 1, 3));
        EXPECT_FALSE(c.mark(m_cam.get())) << "one byte short, " << c.id;
        deliver(c.id, pattern(c.size, 3));
        EXPECT_TRUE(c.mark(m_cam.get())) << c.id;
        EXPECT_TRUE(m_cam->isReplyFilled(int(c.id))) << c.id;
        deliver(c.id, std::string());
        EXPECT_FALSE(c.mark(m_cam.get())) << "an empty reply, " << c.id;
        deliver(c.id, pattern(c.size + 8, 3));
        EXPECT_TRUE(c.mark(m_cam.get())) << c.id;
    }
    // Ids without a kept copy have no mark; a set answer does not touch the get's mark.
    EXPECT_FALSE(m_cam->isReplyFilled(307));
    deliver(307, std::string(16, '\0'));
    EXPECT_TRUE(m_cam->isReplyFilled(305));
    // The time and SD-card pages write their saved record back: the mark stays.
    m_cam->setDatetimeResp(tag_MSG_GET_DATETIME_RESP{});
    EXPECT_TRUE(m_cam->isReplyFilled(337));
}

TEST_F(CameraObject, TalkStatusLoginRoleAndSeries)
{
    const struct {
        int byte;
        int status;
    } talk[] = {{0, 0}, {1, 1}, {2, 2}, {7, 3}, {255, 3}};
    for (const auto& t : talk) {
        deliver(277, std::string(16, char(t.byte)));
        EXPECT_EQ(m_cam->getTalkStatus(), t.status) << t.byte;
    }
    const struct {
        int role;
        int answer;
    } roles[] = {{2, 2}, {3, 3}, {4, 1}, {0, 1}, {1, 1}};
    for (const auto& r : roles) {
        std::string rec(584, '\0');
        rec[1] = char(r.role);
        lv::writeLE32(reinterpret_cast<uint8_t*>(&rec[4]), 42u + unsigned(r.role));
        deliver(325, rec);
        EXPECT_EQ(m_cam->getLoginUserRole(), r.answer) << r.role;
        EXPECT_EQ(m_cam->getLoggedInUserId(), 42 + r.role);
    }
    const struct {
        const char* model;
        int series;
    } models[] = {{"", 5}, {"M", 4}, {"A1", 1}, {"?x", 1}, {"X", 5}, {"E", 2}};
    for (const auto& m : models) {
        std::string rec(380, '\0');
        memcpy(&rec[224], m.model, strlen(m.model));
        deliver(417, rec);
        EXPECT_EQ(m_cam->cameraSeriesType(), m.series) << m.model;
        if (*m.model) {  // an empty model leaves the record's series alone
            EXPECT_EQ(m_cam->getDeviceInfo().reserve2, m.series) << m.model;
        }
    }
}

TEST_F(CameraObject, RecordDaysAppend)
{
    std::string rec(144, '\0');
    lv::writeLE32(reinterpret_cast<uint8_t*>(&rec[0]), 202603u);
    lv::writeLE32(reinterpret_cast<uint8_t*>(&rec[4]), 2u);
    memcpy(&rec[8], "0101100", 7);
    deliver(423, rec);
    deliver(423, rec);
    const auto days = m_cam->getRecordDays();
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days[1].value("days"), "0101100");
    EXPECT_EQ(days[1].value("type"), "2");
    EXPECT_EQ(days[1].value("date"), "202603");
}

TEST_F(CameraObject, AnotherDevicesMessageIsIgnored)
{
    char other[] = "VXL-222222-BBBBB";
    deliver(289, pattern(116, 3), other);
    deliver(289, pattern(116, 3), nullptr);
    EXPECT_TRUE(m_rx->msgs().empty());
    EXPECT_EQ(recordBytes(m_cam->getCameraParamResp()), std::string(116, '\0'));
}

// The device's own type byte overwrites dev_type; any value but the recorder's keeps the camera
// listening to its own device.
TEST_F(CameraObject, AnUnexpectedDeviceTypeDoesNotSilenceTheCamera)
{
    for (int type : {2, 5, 255}) {
        ZQ_DeviceInfo info = m_cam->getDeviceInfo();
        info.dev_type = type;
        m_cam->setDeviceInfo(info);
        m_rx->clear();
        deliver(289, pattern(116, type));
        EXPECT_EQ(m_rx->msgs(289).size(), 1u) << type;
        EXPECT_EQ(recordBytes(m_cam->getCameraParamResp()), pattern(116, type)) << type;
    }
}

TEST_F(CameraObject, RecorderHandlersPassOnlyChannelZeroFrames)
{
    for (int channel : {0, 1, 2}) {
        std::string f(kStreamHeadSize + 4, '\0');
        tag_stStreamHead head;
        memset(&head, 0, sizeof head);
        head.nCodecID = STREAM_KIND_H264;
        head.nChannel = uint8_t(channel);
        head.nPayloadLen = 4;
        StreamHead_Write(reinterpret_cast<uint8_t*>(&f[0]), head);
        EXPECT_EQ(m_cam->dealStreamCallback_NVR(&f[0], unsigned(f.size())), channel == 0 ? 1 : 0) << channel;
        EXPECT_EQ(m_cam->dealStreamCallback_NVR_NP(&f[0], unsigned(f.size())), channel == 0 ? 1 : 0) << channel;
    }
    EXPECT_EQ(m_cam->dealStreamCallback_NVR(nullptr, 0), 0);
}

// Code 0 is "120P", a resolution like any other; 0xFF marks a stream the device does not have.
TEST_F(CameraObject, SupportedResolutionsKeepCodeZeroAndLeaveOutNegativeBytes)
{
    struct Case {
        const char* what;
        uint32_t videoKind;
        uint8_t reso[7];
        QList<int> codes;
    };
    const Case cases[] = {
        {"mixed", 2, {3, 0, 0xFF, 5, 0x80, 1, 0xFE}, {3, 0, 5, 1}},
        {"120P alone", 2, {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {0}},
        {"family 0x0100", 1, {1, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {1, 2}},
        {"every code", 2, {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5, 6}},
        {"no stream", 2, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {}},
        {"never read", 0, {0, 0, 0, 0, 0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        np_stAVParameter av{};
        av.video_kind = c.videoKind;
        memcpy(av.reso, c.reso, 7);
        EXPECT_EQ(ZQ_Camera::supportedResolutions(av), c.codes) << c.what;
        m_cam->setAV(av);
        EXPECT_EQ(m_cam->getSupportReso(), c.codes) << c.what;
    }
}

TEST_F(CameraObject, ActionsThatDoNothingAndSetsWithoutARecord)
{
    for (int id : {21, 41, 42, 45, 49, 52, 0, -3})
        EXPECT_EQ(m_cam->startAction(id, nullptr), 0) << id;
    for (int id : {20, 23, 26, 28, 30, 32, 34, 37, 39})
        EXPECT_EQ(m_cam->startAction(id, nullptr), -5) << id;
    char path[] = "snap-folder";
    EXPECT_EQ(m_cam->startAction(ACTION_SET_SNAP_PATH, path), 0);
    EXPECT_EQ(m_cam->getSnapPath(), "snap-folder");
    // Not connected: the stream, PTZ and image operations refuse with -1 and send nothing.
    EXPECT_EQ(m_cam->startPTZ(1, true), -1);
    EXPECT_FALSE(m_cam->isPTZRepeating());
    EXPECT_EQ(m_cam->stopPTZ(), -1);
    EXPECT_EQ(m_cam->setFlip(1), -1);
    EXPECT_EQ(m_cam->setIRed(1), -1);
    EXPECT_EQ(m_cam->setResolution(2), -1);
    EXPECT_EQ(m_cam->startSDRecordPlay("a.mp4", 0), -1);
    EXPECT_EQ(m_cam->startVideo(), -1);
}

// Status messages from a library thread: the status is visible at once, the signals arrive on
// the camera's thread in order, with the link mode of the connected status.
TEST_F(CameraObject, StatusMessagesFromALibraryThread)
{
    // Message receivers take the signal blocking-queued: the library thread waits for them.
    m_rx = std::make_unique<Receiver>(m_cam.get());
    std::atomic<bool> done{false};
    std::thread lib([&] {
        // 0 is how both libraries report an attempt that begins: the camera calls it connecting.
        for (int status : {0, 1, 2, 11}) {
            tag_MSG_CONNECT_STATUS rec;
            memset(&rec, 0, sizeof rec);
            rec.status = status;
            rec.p2p_mode = status == 11 ? 1 : 127;
            deliver(256, recordBytes(rec));
        }
        deliver(256, std::string(4, '\0'));  // a short status record changes nothing
        done = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 20000));
    lib.join();
    EXPECT_EQ(m_rx->msgs(256).size(), 5u);
    EXPECT_EQ(m_cam->getStatus(CAMERA_STATUS_CONNECT), 11);
    EXPECT_EQ(m_cam->getStatus(CAMERA_STATUS_LINK_MODE), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_rx->connectStatuses().size() == 4; }, 5000));
    EXPECT_EQ(text(m_rx->connectValues()), "1 1 2 11 ");
    // The status changes the rows do not follow carry the same values.
    std::string changes;
    for (const auto& s : m_rx->statuses(CAMERA_STATUS_CONNECT))
        changes += std::to_string(s.value) + " ";
    EXPECT_EQ(changes, "1 1 2 11 ");
    for (const auto& s : m_rx->statuses())
        EXPECT_TRUE(s.onMainThread);
    for (const auto& s : m_rx->connectStatuses()) {
        EXPECT_TRUE(s.onMainThread);
        EXPECT_EQ(s.id, QString(kDid));
    }
    EXPECT_EQ(m_rx->m_connectedOk.load(), 1);
}

// While a rebooting camera is awaited it reads "connecting", and its receivers hear nothing else:
// the library reports the lost session at a moment of its own, before the reboot's "connecting"
// (delivered after it) or after it. A connected status still counts; a disconnect ends the wait.
TEST_F(CameraObject, ARebootingCameraReadsConnectingWhateverTheOrderOfItsLoss)
{
    lvtest::SteppedTimers timers;
    m_cam->setTimerSource(&timers);
    // The messages come from a library thread whose bytes live only during the call: the receiver
    // copies them there, while the status signals still queue to this thread.
    m_rx = std::make_unique<Receiver>(m_cam.get(), Qt::DirectConnection);
    const auto status = [](int value) {
        tag_MSG_CONNECT_STATUS rec;
        memset(&rec, 0, sizeof rec);
        rec.status = value;
        rec.p2p_mode = 1;
        return recordBytes(rec);
    };
    const auto fromLibrary = [&](std::vector<int> values) {
        std::thread lib([&] {
            for (int v : values)
                deliver(256, status(v));
        });
        lib.join();
    };
    // What the rows hear (sig_cameraConnectStatusChanged).
    const auto rows = [&] {
        std::vector<int> v;
        for (const auto& s : m_rx->connectStatuses())
            v.push_back(s.value);
        return text(v);
    };
    fromLibrary({11});
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_rx->connectStatuses().size() == 1; }, 5000));

    // Lost before: the status is written at once, its signals are still on their way.
    fromLibrary({CAMERA_CONNECT_DISCONNECTED});
    EXPECT_EQ(m_cam->getStatus(CAMERA_STATUS_CONNECT), CAMERA_CONNECT_DISCONNECTED);
    EXPECT_EQ(m_cam->slot_reConnectDeviceForBrindleReboot(), 1);
    EXPECT_EQ(m_cam->getStatus(CAMERA_STATUS_CONNECT), CAMERA_CONNECT_CONNECTING);
    // Lost after, in each of the ways a library reports it.
    fromLibrary({CAMERA_CONNECT_DISCONNECTED, CAMERA_CONNECT_FAILED, CAMERA_CONNECT_TIMEOUT, CAMERA_CONNECT_OFFLINE});
    EXPECT_EQ(m_cam->getStatus(CAMERA_STATUS_CONNECT), CAMERA_CONNECT_CONNECTING);
    EXPECT_FALSE(m_cam->isConnectOK());
    QTest::qWait(50);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(text(m_rx->connectValues()), "11 1 ");
    EXPECT_EQ(rows(), "11 ");
    EXPECT_EQ(m_rx->msgs(256).size(), 6u);  // the messages themselves all went out
    EXPECT_EQ(timers.pending(ZQ_Camera::kRebootReconnectMs), 1);

    // The camera back before the reconnect: that counts, and so does what follows it.
    fromLibrary({11, CAMERA_CONNECT_DISCONNECTED});
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_rx->connectStatuses().size() == 3; }, 5000));
    EXPECT_EQ(text(m_rx->connectValues()), "11 1 11 4 ");
    EXPECT_EQ(rows(), "11 11 4 ");
    EXPECT_EQ(m_cam->getStatus(CAMERA_STATUS_CONNECT), CAMERA_CONNECT_DISCONNECTED);

    // A disconnect during the wait ends it too.
    EXPECT_EQ(m_cam->slot_reConnectDeviceForBrindleReboot(), 1);
    m_cam->slot_relayDisConnect();
    fromLibrary({CAMERA_CONNECT_TIMEOUT});
    EXPECT_EQ(m_cam->getStatus(CAMERA_STATUS_CONNECT), CAMERA_CONNECT_TIMEOUT);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_rx->connectStatuses().size() == 4; }, 5000));
    EXPECT_EQ(rows(), "11 11 4 7 ");
    EXPECT_EQ(m_rx->connectValues().back(), CAMERA_CONNECT_TIMEOUT);
    m_cam->setTimerSource(nullptr);  // the stepped clock goes before the camera
}

// An event's bytes are copied before the callback returns: the library may reuse its buffer.
TEST_F(CameraObject, EventsCarryAnOwnedCopy)
{
    std::thread lib([&] {
        char buf[8] = "alarm!!";
        ZQ_Camera::register_sdk_callback_callback3(kDid, 3, buf, 8, m_cam->gate());
        memset(buf, 'X', sizeof buf);
    });
    lib.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_rx->events().size() == 1; }, 5000));
    EXPECT_EQ(m_rx->events()[0].data, std::string("alarm!!\0", 8));
    EXPECT_EQ(m_rx->events()[0].msgId, 3);
}

// A snapshot reply is the device's bytes: a picture is decoded and kept, while one whose header
// announces 60000 x 60000 pixels is not decoded at all (it would make the camera's thread allocate
// gigabytes), and neither is one that is no picture.
TEST_F(CameraObject, SnapshotRepliesAreDecodedOnlyWithinTheLimit)
{
    QImage small(32, 24, QImage::Format_RGB32);
    small.fill(Qt::blue);
    QByteArray jpeg;
    QBuffer buf(&jpeg);
    buf.open(QIODevice::WriteOnly);
    ASSERT_TRUE(small.save(&buf, "JPG"));
    QByteArray huge = jpeg;
    bool patched = false;
    for (int i = 0; i + 8 < huge.size() && !patched; ++i) {
        const auto m = static_cast<unsigned char>(huge[i + 1]);
        if (static_cast<unsigned char>(huge[i]) == 0xFF && (m == 0xC0 || m == 0xC2)) {
            qToBigEndian<quint16>(60000, huge.data() + i + 5);
            qToBigEndian<quint16>(60000, huge.data() + i + 7);
            patched = true;
        }
    }
    ASSERT_TRUE(patched);
    std::atomic<int> decoded{0}, raw{0};
    QObject::connect(m_cam.get(), QOverload<const QString&, const QImage*, void*>::of(&ZQ_Camera::sig_getOneImage),
                     m_cam.get(), [&](const QString&, const QImage*, void*) { ++decoded; });
    QObject::connect(m_cam.get(), QOverload<const QString&, const char*, int, void*>::of(&ZQ_Camera::sig_getOneImage),
                     m_cam.get(), [&](const QString&, const char*, int, void*) { ++raw; });
    // A picture cut short decodes into one greyed at the end: it is no picture of the camera's.
    const QByteArray noEnd = jpeg.left(jpeg.size() - 2);
    const QByteArray half = jpeg.left(jpeg.size() / 2);
    ASSERT_FALSE(QImage::fromData(noEnd, "JPG").isNull()) << "the decoder takes a cut picture";
    for (const QByteArray& bad : {huge, QByteArray("no picture"), noEnd, half}) {
        const int before = raw;
        QElapsedTimer clock;
        clock.start();
        deliver(VXP2P_MSG_SNAPSHOT_RESP, bad.toStdString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return raw == before + 1; }, 5000));
        EXPECT_LT(clock.elapsed(), 3000);
    }
    EXPECT_EQ(decoded, 0);
    deliver(VXP2P_MSG_SNAPSHOT_RESP, jpeg.toStdString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return decoded == 1; }, 5000));
}

// A camera destroyed while a library thread waits in a blocking delivery of it: the destructor
// serves that delivery and returns within its bound; signals queued from the library thread are
// dropped, a callback after the destruction finds the gate closed, and nothing arrives later.
TEST(CameraDestroy, WhileABlockingDeliveryIsPending)
{
    std::atomic<bool> inside{false};  // outlives the camera, whose threads may still raise messages
    auto cam = std::make_unique<TestCamera>(p2pDevice(kDid));
    QObject::connect(cam.get(), &ZQ_Camera::sig_recevieMsgCallBack, cam.get(),
                     [&](const QString&, int, const char*, int, void*) { inside = true; }, Qt::DirectConnection);
    Receiver rx(cam.get());
    rx.m_slowMs = 300;
    void* gate = cam->gate();
    std::atomic<bool> libDone{false};
    std::thread lib([&] {
        tag_MSG_CONNECT_STATUS rec;
        memset(&rec, 0, sizeof rec);
        rec.status = 2;
        std::string bytes = recordBytes(rec);
        ZQ_Camera::register_sdk_callback_callback2(kDid, 256, &bytes[0], unsigned(bytes.size()), gate);
        char buf[4] = "ev";
        ZQ_Camera::register_sdk_callback_callback3(kDid, 1, buf, 4, gate);
        ZQ_Camera::register_sdk_callback_callback2(kDid, 289, buf, 4, gate);
        libDone = true;
    });
    // The library thread is inside the camera's callback, about to wait for this thread.
    ASSERT_TRUE(lvtest::waitFor([&] { return inside.load(); }, 5000));
    void* dead = cam.get();
    const auto t0 = std::chrono::steady_clock::now();
    cam.reset();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_LT(ms, ZQ_Camera::kSessionBoundMs);
    rx.markDead(dead);
    ASSERT_TRUE(QTest::qWaitFor([&] { return libDone.load(); }, 5000));
    lib.join();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(rx.afterDeath(), 0);
    EXPECT_EQ(rx.msgs(256).size(), 1u);  // served while the camera still stood
    EXPECT_TRUE(rx.msgs(289).empty());
    EXPECT_TRUE(rx.events().empty());
    EXPECT_TRUE(rx.statuses().empty());
}

// A camera its owner deletes directly while a deleteLater of it is still pending: the destructor
// serves events while it waits for its session, and the pending deferred delete must not destroy
// the camera a second time from inside. Also for a deleteLater raised while it is being destroyed.
TEST(CameraDestroy, APendingDeferredDeleteDoesNotDestroyItTwice)
{
    for (bool lateRequest : {false, true}) {
        SCOPED_TRACE(lateRequest ? "deleteLater during the destruction" : "deleteLater before it");
        auto* cam = new TestCamera(p2pDevice(kDid));
        std::atomic<int> destroyed{0};
        QObject::connect(cam, &QObject::destroyed, [&] { ++destroyed; });
        // The session call the destructor waits for ends only once this thread has served an
        // event, so the destructor certainly runs an event loop.
        std::atomic<bool> served{false};
        cam->postSessionCall([&] {
            lvtest::waitFor([&] { return served.load(); }, 5000);
            return 0;
        });
        if (!lateRequest)
            cam->deleteLater();
        QTimer::singleShot(0, [&, cam] {
            if (lateRequest)
                cam->deleteLater();
            served = true;
        });
        delete cam;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        EXPECT_TRUE(served.load());
        EXPECT_EQ(destroyed.load(), 1);
    }
}

// A queued call to the camera still waiting when it is destroyed (its own queued signals, a
// receiver's queued call) is dropped: the destructor's bounded waits serve events, and the call
// would run on a camera whose members are going.
TEST(CameraDestroy, AQueuedCallWaitingAtTheDestructionIsDropped)
{
    auto* cam = new TestCamera(p2pDevice(kDid));
    std::atomic<bool> served{false};
    cam->postSessionCall([&] {
        lvtest::waitFor([&] { return served.load(); }, 5000);
        return 0;
    });
    bool ran = false;
    QMetaObject::invokeMethod(cam, [&] { ran = true; }, Qt::QueuedConnection);
    emit cam->sig_getCameraAVParam();  // queued to the camera itself
    QTimer::singleShot(0, [&] { served = true; });
    delete cam;
    QCoreApplication::processEvents();
    EXPECT_TRUE(served.load());
    EXPECT_FALSE(ran);
}

// A status the connection reports before the connect call has returned stays: an address session
// keeps its callbacks from the last connection, and its connection reports at once from its own
// thread (here: connecting, then failed, as nothing listens on the port). The connect's own reset
// to 0 comes after those and must not hide them.
TEST(CameraConnect, AStatusReportedDuringTheConnectIsKept)
{
    // A port nobody listens on: the address library's connection test fails there at once.
    const int port = FreeLoopbackPort();
    ASSERT_GT(port, 0);
    auto cam = std::make_unique<TestCamera>(addressDevice("127.0.0.1", port, "admin", "pw"));
    std::atomic<int> reports{0};
    countStatusReports(cam.get(), &reports);
    // A status that is in: its message was raised and the status written just after it.
    const auto reported = [&](int n) {
        return reports.load() >= n && cam->getStatus(CAMERA_STATUS_CONNECT) == CAMERA_CONNECT_FAILED;
    };
    // The first connection registers the callbacks; it reports connecting, then failed.
    ASSERT_EQ(cam->connectToDevice(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reported(2); }, 10000));
    ASSERT_EQ(cam->disconnectToDevice(), 1);
    const int before = reports.load();

    // The second connect: this thread, while it waits for the session call, is held until the
    // new connection's two reports are in, so both come before the connect returns.
    // The session thread starts the connect only once this thread serves events in that wait.
    std::atomic<bool> entered{false}, held{false};
    cam->postSessionCall([&] {
        lvtest::waitFor([&] { return entered.load(); }, 10000);
        return 0;
    });
    QTimer::singleShot(0, [&] {
        entered = true;
        held = lvtest::waitFor([&] { return reported(before + 2); }, 10000);
    });
    EXPECT_EQ(cam->connectToDevice(), 1);
    EXPECT_TRUE(held.load());
    EXPECT_EQ(cam->getStatus(CAMERA_STATUS_CONNECT), CAMERA_CONNECT_FAILED);
}

// The reconnect after a reboot is one single shot of 40 s on the camera's timer source: the camera
// reads as connecting meanwhile and connects again when it fires (nothing listens here, so the
// address library reports connecting, then failed); a camera destroyed first takes it along.
TEST(CameraReboot, ReconnectsFortySecondsLaterOnItsTimerSource)
{
    // A port nobody listens on: the address library's connection test fails there at once.
    const int port = FreeLoopbackPort();
    ASSERT_GT(port, 0);
    lvtest::SteppedTimers timers;
    auto cam = std::make_unique<TestCamera>(addressDevice("127.0.0.1", port, "admin", "pw"));
    cam->setTimerSource(&timers);
    std::atomic<int> reports{0};
    countStatusReports(cam.get(), &reports);

    EXPECT_EQ(cam->slot_reConnectDeviceForBrindleReboot(), 1);
    EXPECT_EQ(cam->getStatus(CAMERA_STATUS_CONNECT), CAMERA_CONNECT_CONNECTING);
    EXPECT_EQ(timers.pending(ZQ_Camera::kRebootReconnectMs), 1);
    EXPECT_EQ(timers.pending(), 1);
    timers.advance(ZQ_Camera::kRebootReconnectMs - 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(cam->getStatus(CAMERA_STATUS_CONNECT), CAMERA_CONNECT_CONNECTING);
    EXPECT_EQ(reports.load(), 0);
    timers.advance(1);
    EXPECT_EQ(timers.pending(), 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return reports.load() >= 2 && cam->getStatus(CAMERA_STATUS_CONNECT) == CAMERA_CONNECT_FAILED; }, 10000))
        << reports.load() << " " << cam->getStatus(CAMERA_STATUS_CONNECT);

    EXPECT_EQ(cam->slot_reConnectDeviceForBrindleReboot(), 1);
    EXPECT_EQ(timers.pending(ZQ_Camera::kRebootReconnectMs), 1);
    cam.reset();
    EXPECT_EQ(timers.pending(), 0);
    timers.advance(ZQ_Camera::kRebootReconnectMs);  // finds nothing left to run
}

// A library thread that calls with the key of a camera already destroyed finds nothing: the key is
// looked up, never followed, and is not given to another camera.
TEST(CameraDestroy, ACallbackAfterTheCameraIsGoneFindsNoGate)
{
    auto cam = std::make_unique<TestCamera>(p2pDevice(kDid));
    void* key = cam->gate();
    cam.reset();
    auto next = std::make_unique<TestCamera>(p2pDevice(kDid));
    EXPECT_NE(next->gate(), key);
    Receiver rx(next.get(), Qt::AutoConnection);
    std::thread lib([&] {
        char buf[4] = "ev";
        ZQ_Camera::register_sdk_callback_callback3(kDid, 1, buf, 4, key);
        ZQ_GateGuard guard(key);
        EXPECT_EQ(guard.camera(), nullptr);
    });
    lib.join();
    QCoreApplication::processEvents();
    EXPECT_TRUE(rx.events().empty());
}

}  // namespace

// The recorder camera without a device: its children per channel, the routing of frames by the
// channel byte of the frame head (P2P to the child and the recorder, by address to the child only),
// refused channels and short frames, and the children following the recorder's connection.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/VX_StreamHead.h"
#include "camera/ZQ_NVRCamera.h"
#include "core_app/AppTestEnv.h"

namespace {

// The recorder with its session stood in for: the test says when it is connected.
class TestRecorder : public ZQ_NVRCamera {
public:
    using ZQ_NVRCamera::ZQ_NVRCamera;
    void setConnected(bool on) { setConnectStatus(on ? CAMERA_CONNECT_OK : CAMERA_CONNECT_FAILED); }
};

ZQ_DeviceInfo recorderRecord(int channels)
{
    ZQ_DeviceInfo info;
    info.did = QStringLiteral("VXL-000777-NVRRR");
    info.dev_type = 1;
    info.dev_max_chan_num = channels;
    info.dev_group_id = 3;
    return info;
}

// A live frame of an unknown kind on a channel: routed and signalled, taken by no worker.
std::vector<char> frame(int channel, size_t payload = 16)
{
    tag_stStreamHead h{};
    h.nCodecID = 0x7777;
    h.nSource = 0;
    h.nChannel = uint8_t(channel);
    h.nPayloadLen = uint32_t(payload);
    h.nTimeStamp = 1000;
    std::vector<char> out(kStreamHeadSize + payload, '\x5A');
    memcpy(out.data(), &h, sizeof h);
    return out;
}

// Frames each camera raised as its stream signal, by channel byte.
struct Seen {
    std::map<const ZQ_Camera*, std::map<int, int>> byCamera;
    void watch(ZQ_Camera* camera)
    {
        QObject::connect(camera, &ZQ_Camera::sig_recevieStreamCallBack,
                         [this, camera](const QString&, const char* data, int len, void*) {
                             if (len >= int(kStreamHeadSize))
                                 ++byCamera[camera][static_cast<uint8_t>(data[6])];
                         });
    }
    int total(const ZQ_Camera* camera)
    {
        int n = 0;
        for (const auto& p : byCamera[camera])
            n += p.second;
        return n;
    }
};

void serve()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

TEST(NVRCamera, BuildsOneChildPerChannelFromTheRecord)
{
    for (const int channels : {4, 1, 0, -3}) {
        ZQ_NVRCamera recorder(recorderRecord(channels), nullptr);
        EXPECT_EQ(recorder.channelCount(), std::max(channels, 0)) << channels;
        for (int i = 0; i < recorder.channelCount(); ++i) {
            const ZQ_DeviceInfo child = recorder.channelCamera(i)->getDeviceInfo();
            EXPECT_EQ(child.did, recorder.did());
            EXPECT_EQ(child.reserve1, i) << "child " << i << " asks for its own channel";
        }
        EXPECT_EQ(recorder.channelCamera(recorder.channelCount()), nullptr);
        EXPECT_EQ(recorder.channelCamera(-1), nullptr);
    }
    // The children share the recorder's parent and go with the recorder.
    QObject parent;
    auto* recorder = new ZQ_NVRCamera(recorderRecord(2), &parent);
    EXPECT_EQ(recorder->channelCamera(1)->parent(), &parent);
    EXPECT_EQ(parent.children().size(), 3);
    delete recorder;
    EXPECT_TRUE(parent.children().isEmpty());
}

TEST(NVRCamera, FramesGoToTheChildOfTheirChannel)
{
    TestRecorder recorder(recorderRecord(4), nullptr);
    Seen seen;
    seen.watch(&recorder);
    for (int i = 0; i < 4; ++i)
        seen.watch(recorder.channelCamera(i));
    recorder.setConnected(true);
    serve();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(recorder.channelCamera(i)->isConnectOK()) << i;

    // P2P: channel 2 reaches child 2 and the recorder itself.
    std::vector<char> f = frame(2);
    EXPECT_EQ(recorder.dealStreamCallback_NVR(f.data(), unsigned(f.size())), 1);
    serve();
    EXPECT_EQ(seen.byCamera[recorder.channelCamera(2)][2], 1);
    EXPECT_EQ(seen.byCamera[&recorder][2], 1);
    for (const int other : {0, 1, 3})
        EXPECT_EQ(seen.total(recorder.channelCamera(other)), 0) << other;

    // Channel 4 has no child: refused, seen by nobody.
    f = frame(4);
    EXPECT_EQ(recorder.dealStreamCallback_NVR(f.data(), unsigned(f.size())), -1);
    f = frame(255);
    EXPECT_EQ(recorder.dealStreamCallback_NVR(f.data(), unsigned(f.size())), -1);
    serve();
    EXPECT_EQ(seen.total(&recorder), 1);

    // By address: channel 2 reaches child 2 only.
    f = frame(2);
    EXPECT_EQ(recorder.dealStreamCallback_NVR_NP(f.data(), unsigned(f.size())), 1);
    f = frame(4);
    EXPECT_EQ(recorder.dealStreamCallback_NVR_NP(f.data(), unsigned(f.size())), -1);
    serve();
    EXPECT_EQ(seen.byCamera[recorder.channelCamera(2)][2], 2);
    EXPECT_EQ(seen.total(&recorder), 1);

    // A frame too short to hold its head, or none at all, reaches nobody.
    f = frame(0);
    EXPECT_EQ(recorder.dealStreamCallback_NVR(f.data(), unsigned(kStreamHeadSize - 1)), -1);
    EXPECT_EQ(recorder.dealStreamCallback_NVR(nullptr, 100), -1);
    EXPECT_EQ(recorder.dealStreamCallback_NVR_NP(f.data(), 6), -1);
    serve();
    EXPECT_EQ(seen.total(recorder.channelCamera(0)), 0);
}

TEST(NVRCamera, ChildrenFollowTheRecordersConnection)
{
    TestRecorder recorder(recorderRecord(2), nullptr);
    Seen seen;
    seen.watch(recorder.channelCamera(1));
    std::vector<char> f = frame(1);
    // Not connected: the child is not either and refuses the frame.
    EXPECT_EQ(recorder.dealStreamCallback_NVR(f.data(), unsigned(f.size())), 1);
    serve();
    EXPECT_EQ(seen.total(recorder.channelCamera(1)), 0);
    EXPECT_FALSE(recorder.channelCamera(1)->isConnectOK());
    recorder.setConnected(true);
    serve();
    EXPECT_TRUE(recorder.channelCamera(1)->isConnectOK());
    EXPECT_EQ(recorder.dealStreamCallback_NVR(f.data(), unsigned(f.size())), 1);
    serve();
    EXPECT_EQ(seen.total(recorder.channelCamera(1)), 1);
    recorder.setConnected(false);
    serve();
    EXPECT_FALSE(recorder.channelCamera(0)->isConnectOK());
    EXPECT_FALSE(recorder.channelCamera(1)->isConnectOK());
}

TEST(NVRCamera, MessagesAndEventsGoToTheRecordersOwnHandlers)
{
    TestRecorder recorder(recorderRecord(2), nullptr);
    int events = 0;
    QObject::connect(&recorder, &ZQ_Camera::sig_recevieEventCallBack,
                     [&events](const QString&, int type, const char*, int, void*) { events += type == 9 ? 1 : 0; });
    char data[16] = {0};
    EXPECT_EQ(recorder.dealEventCallback_NVR(9, data, sizeof data), 1);
    EXPECT_EQ(recorder.dealEventCallback_NVR_NP(9, data, sizeof data), 1);
    // A message the camera does not know is passed on and answered 1 all the same.
    EXPECT_EQ(recorder.dealMsgCallback_NVR(5000, data, sizeof data), 1);
    EXPECT_EQ(recorder.dealMsgCallback_NVR_NP(5000, data, sizeof data), 1);
    serve();
    EXPECT_EQ(events, 2);
}

}  // namespace

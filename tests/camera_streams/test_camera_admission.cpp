// Frame admission into the camera's rings, without a device: the rules of live and SD-card video
// and audio from tables of frames, read back whole from the rings.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "camera/ZQ_Camera.h"
#include "camera/ZQ_StreamBufTool.h"
#include "core_app/AppTestEnv.h"
#include "media/VX_VideoCodec/VXVideoCodec.h"

namespace {

// A connected camera whose live-video and live-audio streams run, without a session or workers.
class AdmissionCamera : public ZQ_Camera {
public:
    using ZQ_Camera::PictureBuffers;
    explicit AdmissionCamera(const ZQ_DeviceInfo& info) : ZQ_Camera(info) {}
    ~AdmissionCamera() override
    {
        m_workLiveVideo.nRun = 0;
        m_workLiveAudio.nRun = 0;
        m_nConnectStatus = CAMERA_CONNECT_FAILED;
    }
    void open(int videoRing)
    {
        m_nConnectStatus = CAMERA_CONNECT_OK;
        m_pLiveVideoBuf = new ZQ_StreamBufTool(videoRing);
        m_pLiveVideoBuf->createBuf(videoRing);
        m_pLiveAudioBuf = new ZQ_StreamBufTool(4096);
        m_pLiveAudioBuf->createBuf(4096);
        m_workLiveVideo.nRun = 1;
        m_workLiveAudio.nRun = 1;
    }
    // One H.264 frame out through the worker's path, from the calling thread.
    void postFrame(void* decoder, const std::vector<uint8_t>& au, PictureBuffers& pictures)
    {
        postH264Frame(decoder, reinterpret_cast<const char*>(au.data()), int(au.size()), pictures, 1, 40, 0, 0, 25);
    }
    // The frame signals queued for this camera's thread and not yet run.
    int pendingFrames() const { return m_nPendingFrames.load(); }
    // The frames the live-video ring holds, in order: kind, frame type and payload.
    std::vector<std::pair<tag_stStreamHead, std::string>> takeVideo()
    {
        std::vector<std::pair<tag_stStreamHead, std::string>> out;
        std::lock_guard<std::mutex> lock(m_mutexLiveVideo);
        for (;;) {
            int len = 0;
            tag_stStreamHead head{};
            char* f = m_pLiveVideoBuf->getRemoveOneFrame(len, head);
            if (!f)
                break;
            out.push_back({head, std::string(f, size_t(len))});
            delete[] f;
        }
        return out;
    }
};

std::string frame(uint32_t kind, uint8_t type, const std::string& payload, uint32_t ts = 1000, size_t trailing = 0)
{
    tag_stStreamHead h{};
    h.nCodecID = kind;
    h.nFrameType = type;
    h.nPayloadLen = uint32_t(payload.size());
    h.nTimeStamp = ts;
    std::string out(kStreamHeadSize, '\0');
    StreamHead_Write(reinterpret_cast<uint8_t*>(&out[0]), h);
    return out + payload + std::string(trailing, 'Z');
}

int deliver(ZQ_Camera& cam, std::string f)
{
    return cam.dealLiveVideoStream(&f[0], unsigned(f.size()));
}

ZQ_DeviceInfo device()
{
    ZQ_DeviceInfo info;
    info.did = "ADMIT-000001-TESTS";
    info.isp2p = 1;
    return info;
}

TEST(CameraAdmission, H264WaitsForAKeyFrameAndJpegNever)
{
    AdmissionCamera cam(device());
    std::string f = frame(STREAM_KIND_H264, 1, "p");
    EXPECT_EQ(cam.dealLiveVideoStream(&f[0], unsigned(f.size())), -10);  // not connected
    cam.open(1 << 16);
    struct Step {
        uint32_t kind;
        uint8_t type;
        const char* payload;
        int want;  // the admission's answer; > 0: stored
    };
    const Step steps[] = {
        {STREAM_KIND_H264, 1, "p-before-key", -3},
        {STREAM_KIND_MJPEG, 1, "jpeg", 0},  // never held back
        {STREAM_KIND_H264, 0, "key", 1},
        {STREAM_KIND_H264, 1, "p-after-key", 1},
        {STREAM_KIND_OTHER, 0, "other", 0},  // dropped
    };
    for (const Step& s : steps) {
        const int r = deliver(cam, frame(s.kind, s.type, s.payload));
        if (s.want > 0)
            EXPECT_GT(r, 0) << s.payload;
        else
            EXPECT_EQ(r, s.want) << s.payload;
    }
    const auto got = cam.takeVideo();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].second, "jpeg");
    EXPECT_EQ(got[1].second, "key");
    EXPECT_EQ(got[2].second, "p-after-key");
}

// A full ring is emptied, and H.264 waits for the next key frame again.
TEST(CameraAdmission, AFullRingIsEmptiedAndWaitsForTheNextKeyFrame)
{
    AdmissionCamera cam(device());
    cam.open(4096);
    const std::string big(1500, 'x');
    EXPECT_GT(deliver(cam, frame(STREAM_KIND_H264, 0, big)), 0);
    EXPECT_GT(deliver(cam, frame(STREAM_KIND_H264, 1, big)), 0);
    EXPECT_LE(deliver(cam, frame(STREAM_KIND_H264, 1, big)), 0);  // refused: the ring is emptied
    EXPECT_EQ(deliver(cam, frame(STREAM_KIND_H264, 1, "p")), -3);
    EXPECT_GT(deliver(cam, frame(STREAM_KIND_H264, 0, "key2")), 0);
    const auto got = cam.takeVideo();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].second, "key2");
}

// Bytes delivered behind a frame's payload are not stored with it, so the frames after it come
// out whole; a head that claims more than was delivered is refused.
TEST(CameraAdmission, OnlyTheFrameItselfIsStored)
{
    AdmissionCamera cam(device());
    cam.open(1 << 16);
    EXPECT_GT(deliver(cam, frame(STREAM_KIND_H264, 0, "key", 1000, 7)), 0);
    EXPECT_GT(deliver(cam, frame(STREAM_KIND_H264, 1, "next", 1040)), 0);
    std::string shortFrame = frame(STREAM_KIND_H264, 1, "claimed-longer");
    shortFrame.resize(shortFrame.size() - 3);
    EXPECT_EQ(deliver(cam, shortFrame), -2);
    std::string audio = frame(STREAM_KIND_G711A, 2, "al", 1000);
    audio.resize(audio.size() - 1);
    EXPECT_EQ(cam.dealLiveAudioStream(&audio[0], unsigned(audio.size())), -2);
    const auto got = cam.takeVideo();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].second, "key");
    EXPECT_EQ(got[1].second, "next");
    EXPECT_EQ(got[1].first.nTimeStamp, 1040u);
}

// Counts the queued calls (meta-call events) that reach an object.
class MetaCallCounter : public QObject {
public:
    int calls = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MetaCall)
            ++calls;
        return false;
    }
};

// A frame's raw, YUV signals go to the camera's thread together: one event, not one each (every
// event is a wake of that thread), and still in that order.
TEST(CameraFrameSignals, AFramesSignalsWakeTheCameraThreadOnce)
{
    lvtest::TempDir dir("lv-camera-signals");
    const std::string clip = dir.file("key.h264");
    ASSERT_TRUE(lvtest::runFfmpeg("-f lavfi -i testsrc2=size=64x48:rate=25 -frames:v 1 -c:v libx264 -bf 0 "
                                  "-pix_fmt yuv420p -f h264 '" + clip + "'"));
    const std::vector<uint8_t> key = lvtest::readFile(clip);
    ASSERT_FALSE(key.empty());

    AdmissionCamera cam(device());
    std::vector<std::pair<int, int>> got;  // kind, length
    QObject::connect(&cam, &ZQ_Camera::sig_receiveOneVideoFrame,
                     [&](const QString&, int kind, const char*, int len, int, int, int, int, int, int, void*) {
                         got.push_back({kind, len});
                     });
    MetaCallCounter counter;
    cam.installEventFilter(&counter);
    void* decoder = nullptr;
    ASSERT_EQ(VXVideo_Create(1, &decoder), 1);
    AdmissionCamera::PictureBuffers pictures;
    std::thread worker([&] { cam.postFrame(decoder, key, pictures); });
    worker.join();
    ASSERT_TRUE(lvtest::waitFor(
        [&] {
            QCoreApplication::processEvents();
            return cam.pendingFrames() == 0;
        },
        5000));
    VXVideo_Destroy(&decoder);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], std::make_pair(1, int(key.size())));
    EXPECT_EQ(got[1], std::make_pair(2, 64 * 48 * 3 / 2));
    EXPECT_EQ(counter.calls, 1);
}

}  // namespace

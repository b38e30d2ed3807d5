// Frame admission into a camera's streams, without a device: the admission rule from a table, and
// the rules of live and SD-card video and audio on a stream of their own, read back whole from its
// ring; the sound handed to the recorder; a frame's signals.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "camera/ZQ_Camera.h"
#include "camera/ZQ_CameraStream.h"
#include "camera/ZQ_RecordAudioQueue.h"
#include "core_app/AppTestEnv.h"
#include "media/VX_VideoCodec/VXVideoCodec.h"

namespace {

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

// A running stream with a ring of ringSize bytes and no worker: what the producers see.
struct OpenStream {
    explicit OpenStream(ZQ_CameraStream::Kind kind, int ringSize = 1 << 16, bool sdCard = false)
        : stream(kind, kind == ZQ_CameraStream::Video ? 12 : 13, sdCard, false, nullptr)
    {
        stream.createRing(ringSize);
        EXPECT_TRUE(stream.enterRun());
    }
    int deliver(std::string f) { return stream.admit(&f[0], unsigned(f.size())); }
    // The frames the ring holds, in order: head and payload.
    std::vector<std::pair<tag_stStreamHead, std::string>> take()
    {
        std::vector<std::pair<tag_stStreamHead, std::string>> out;
        for (;;) {
            int len = 0;
            tag_stStreamHead head{};
            char* f = stream.takeFrame(len, head, nullptr);
            if (!f)
                break;
            out.push_back({head, std::string(f, size_t(len))});
            delete[] f;
        }
        return out;
    }
    ZQ_CameraStream stream;
};

ZQ_DeviceInfo device()
{
    ZQ_DeviceInfo info;
    info.did = "ADMIT-000001-TESTS";
    info.isp2p = 1;
    return info;
}

// The rule alone: by stream kind, codec, frame type and whether H.264 waits for a key frame.
TEST(CameraAdmission, TheRuleFromATable)
{
    using A = ZQ_Admission;
    using S = ZQ_CameraStream;
    struct Case {
        S::Kind kind;
        uint32_t codec;
        uint8_t type;
        bool waiting;
        A want;
    };
    const A drop{};
    const A refuse{A::Refuse, false, false, false};
    const A jpeg{A::Append, true, false, false};
    const A key{A::Append, false, true, true};
    const A h264{A::Append, false, false, true};
    const A sound{A::Append, false, false, false};
    const Case cases[] = {
        {S::Video, STREAM_KIND_MJPEG, 1, true, jpeg},  // a JPEG picture never waits
        {S::Video, STREAM_KIND_MJPEG, 0, false, jpeg},
        {S::Video, STREAM_KIND_H264, 1, true, refuse},  // no key frame yet
        {S::Video, STREAM_KIND_H264, 0, true, key},     // ends the wait
        {S::Video, STREAM_KIND_H264, 1, false, h264},
        {S::Video, STREAM_KIND_H264, 0, false, h264},
        {S::Video, STREAM_KIND_OTHER, 0, false, drop},
        {S::Video, STREAM_KIND_G711A, 0, true, drop},  // sound in a video stream
        {S::Video, STREAM_KIND_METADATA, 0, false, drop},
        {S::Audio, STREAM_KIND_G711A, 2, true, sound},  // sound never waits
        {S::Audio, STREAM_KIND_AAC, 0, false, sound},
        {S::Audio, STREAM_KIND_H264, 1, true, sound},  // the routing sends only sound
    };
    for (const Case& c : cases) {
        const A got = S::admission(c.kind, c.codec, c.type, c.waiting);
        EXPECT_TRUE(got == c.want) << "kind " << c.kind << " codec " << c.codec << " type " << int(c.type)
                                   << " waiting " << c.waiting << ": action " << got.action;
    }
}

TEST(CameraAdmission, H264WaitsForAKeyFrameAndJpegNever)
{
    // The camera refuses every frame while it is not connected.
    ZQ_Camera cam(device());
    std::string f = frame(STREAM_KIND_H264, 0, "p");
    EXPECT_EQ(cam.dealLiveVideoStream(&f[0], unsigned(f.size())), -10);
    EXPECT_EQ(cam.dealSDVideoStream(&f[0], unsigned(f.size())), -10);

    ZQ_CameraStream stopped(ZQ_CameraStream::Video, 12, false, false, nullptr);
    EXPECT_EQ(stopped.admit(&f[0], unsigned(f.size())), -1);  // not running
    stopped.markRunning(true);
    EXPECT_EQ(stopped.admit(&f[0], unsigned(f.size())), -2);  // no ring

    OpenStream s(ZQ_CameraStream::Video);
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
    for (const Step& st : steps) {
        const int r = s.deliver(frame(st.kind, st.type, st.payload));
        if (st.want > 0)
            EXPECT_GT(r, 0) << st.payload;
        else
            EXPECT_EQ(r, st.want) << st.payload;
    }
    const auto got = s.take();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].second, "jpeg");
    EXPECT_EQ(got[1].second, "key");
    EXPECT_EQ(got[2].second, "p-after-key");
}

// A full ring is emptied, and H.264 waits for the next key frame again.
TEST(CameraAdmission, AFullRingIsEmptiedAndWaitsForTheNextKeyFrame)
{
    OpenStream s(ZQ_CameraStream::Video, 4096);
    const std::string big(1500, 'x');
    EXPECT_GT(s.deliver(frame(STREAM_KIND_H264, 0, big)), 0);
    EXPECT_GT(s.deliver(frame(STREAM_KIND_H264, 1, big)), 0);
    EXPECT_LE(s.deliver(frame(STREAM_KIND_H264, 1, big)), 0);  // refused: the ring is emptied
    EXPECT_EQ(s.deliver(frame(STREAM_KIND_H264, 1, "p")), -3);
    EXPECT_GT(s.deliver(frame(STREAM_KIND_H264, 0, "key2")), 0);
    const auto got = s.take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].second, "key2");
}

// Bytes delivered behind a frame's payload are not stored with it, so the frames after it come
// out whole; a head that claims more than was delivered is refused.
TEST(CameraAdmission, OnlyTheFrameItselfIsStored)
{
    OpenStream s(ZQ_CameraStream::Video);
    EXPECT_GT(s.deliver(frame(STREAM_KIND_H264, 0, "key", 1000, 7)), 0);
    EXPECT_GT(s.deliver(frame(STREAM_KIND_H264, 1, "next", 1040)), 0);
    std::string shortFrame = frame(STREAM_KIND_H264, 1, "claimed-longer");
    shortFrame.resize(shortFrame.size() - 3);
    EXPECT_EQ(s.deliver(shortFrame), -2);
    OpenStream sound(ZQ_CameraStream::Audio);
    std::string audio = frame(STREAM_KIND_G711A, 2, "al", 1000);
    audio.resize(audio.size() - 1);
    EXPECT_EQ(sound.deliver(audio), -2);
    EXPECT_GT(sound.deliver(frame(STREAM_KIND_G711A, 2, "al", 1000, 3)), 0);
    ASSERT_EQ(sound.take().size(), 1u);
    const auto got = s.take();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].second, "key");
    EXPECT_EQ(got[1].second, "next");
    EXPECT_EQ(got[1].first.nTimeStamp, 1040u);
}

// A stored frame wakes the worker at once, a JPEG picture as well as an H.264 frame (a JPEG
// picture answers 0 but is stored: it used to wait for the worker's next look, up to 100 ms).
TEST(CameraAdmission, AStoredFrameWakesTheWorker)
{
    for (uint32_t kind : {uint32_t(STREAM_KIND_MJPEG), uint32_t(STREAM_KIND_H264)}) {
        OpenStream s(ZQ_CameraStream::Video);
        EXPECT_TRUE(s.stream.waitWhileRunning(0, true));  // no mark yet
        std::thread producer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            s.deliver(frame(kind, 0, "picture"));
        });
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_TRUE(s.stream.waitWhileRunning(5000, true));
        const auto waited = std::chrono::steady_clock::now() - t0;
        producer.join();
        EXPECT_LT(waited, std::chrono::milliseconds(2500)) << "kind " << kind;
        EXPECT_EQ(s.take().size(), 1u);
    }
}

// The stop operation without a worker: running -> stopped with one status change, then off.
TEST(CameraAdmission, StopRaisesTheStatusOnceAndEndsOff)
{
    std::vector<std::pair<int, int>> statuses;
    ZQ_CameraStream s(ZQ_CameraStream::Audio, 18, true, true, [&](int t, int v) { statuses.push_back({t, v}); });
    EXPECT_NE(s.codec(STREAM_KIND_AAC), nullptr);
    EXPECT_EQ(s.codec(STREAM_KIND_H264), nullptr);
    s.createRing(4096);
    ASSERT_TRUE(s.enterRun());
    EXPECT_FALSE(s.enterRun());
    EXPECT_EQ(s.stopWorker(100), 1);
    EXPECT_EQ(s.runState(), 0);
    EXPECT_EQ(s.stopWorker(100), 0);
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0], std::make_pair(18, 0));
    // A worker that ends by itself says so once, through leaveRun.
    ASSERT_TRUE(s.enterRun());
    EXPECT_TRUE(s.leaveRun());
    EXPECT_FALSE(s.leaveRun());
    EXPECT_EQ(statuses.size(), 2u);
}

// A worker runs on the stream's own thread and is joined by the stop operation.
TEST(CameraAdmission, TheWorkerTakesFramesAndIsJoined)
{
    OpenStream s(ZQ_CameraStream::Audio);
    s.stream.markRunning(false);
    std::atomic<int> taken{0};
    ASSERT_TRUE(s.stream.startWorker([&] {
        if (!s.stream.enterRun())
            return;
        while (s.stream.running()) {
            int len = 0;
            tag_stStreamHead head{};
            std::unique_ptr<char[]> f(s.stream.takeFrame(len, head, nullptr));
            if (f)
                ++taken;
            else
                s.stream.waitWhileRunning(1000, true);
        }
    }));
    EXPECT_FALSE(s.stream.startWorker([] {}));  // one worker at a time
    ASSERT_TRUE(lvtest::waitFor([&] { return s.stream.running(); }, 5000));
    for (int i = 0; i < 5; ++i)
        EXPECT_GT(s.deliver(frame(STREAM_KIND_G711A, 2, "al")), 0);
    ASSERT_TRUE(lvtest::waitFor([&] { return taken.load() == 5; }, 5000));
    EXPECT_EQ(s.stream.stopWorker(3000), 1);
    EXPECT_FALSE(s.stream.workerStarted());
    EXPECT_EQ(s.deliver(frame(STREAM_KIND_G711A, 2, "al")), -1);
}

// The sound on its way to the recorder: oldest first, bounded, the oldest dropped when full.
TEST(RecordAudioQueue, HandsFramesOverInOrderAndDropsTheOldestWhenFull)
{
    ZQ_RecordAudioQueue q;
    const uint8_t bytes[4] = {1, 2, 3, 4};
    EXPECT_FALSE(q.push(nullptr, 4, 1));
    for (uint32_t ts = 1; ts <= ZQ_RecordAudioQueue::kMaxFrames + 3; ++ts)
        ASSERT_TRUE(q.push(bytes, 4, ts));
    EXPECT_EQ(q.size(), ZQ_RecordAudioQueue::kMaxFrames);
    EXPECT_EQ(q.dropped(), 3u);
    std::vector<uint32_t> stamps;
    EXPECT_EQ(q.drain([&](const QByteArray& p, uint32_t ts) {
        EXPECT_EQ(p, QByteArray("\x01\x02\x03\x04", 4));
        stamps.push_back(ts);
    }),
              ZQ_RecordAudioQueue::kMaxFrames);
    ASSERT_EQ(stamps.size(), ZQ_RecordAudioQueue::kMaxFrames);
    EXPECT_EQ(stamps.front(), 4u);
    EXPECT_EQ(stamps.back(), ZQ_RecordAudioQueue::kMaxFrames + 3);
    EXPECT_EQ(q.size(), 0u);
    q.push(bytes, 4, 9);
    q.clear();
    EXPECT_EQ(q.drain([](const QByteArray&, uint32_t) {}), 0u);
}

// A camera whose frame posting a test drives from a thread of its own, as a worker would.
class SignalCamera : public ZQ_Camera {
public:
    explicit SignalCamera(const ZQ_DeviceInfo& info) : ZQ_Camera(info) {}
    void postFrame(void* decoder, const std::vector<uint8_t>& au, ZQ_CameraStream::Pictures& pictures)
    {
        auto* bytes = new char[au.size()];
        std::memcpy(bytes, au.data(), au.size());
        const SharedFrame frame(bytes, std::default_delete<const char[]>());
        postH264Frame(decoder, frame, int(au.size()), pictures, 1, 40, 0, 0, 25);
    }
    // The frame signals queued for this camera's thread and not yet run.
    int pendingFrames() const { return m_nPendingFrames.load(); }
};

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

    SignalCamera cam(device());
    std::vector<std::pair<int, int>> got;  // kind, length
    QObject::connect(&cam, &ZQ_Camera::sig_receiveOneVideoFrame,
                     [&](const QString&, int kind, const char*, int len, int, int, int, int, int, int, void*) {
                         got.push_back({kind, len});
                     });
    MetaCallCounter counter;
    cam.installEventFilter(&counter);
    void* decoder = nullptr;
    ASSERT_EQ(VXVideo_Create(1, &decoder), 1);
    ZQ_CameraStream::Pictures pictures;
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

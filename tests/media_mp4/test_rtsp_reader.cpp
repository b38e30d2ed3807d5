// The RTSP reader against GStreamer's RTSP server (camsim's RTSP side) and against small sockets
// of our own that stall or talk nonsense.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

#include "RtspServerProcess.h"
#include "base/VX_StreamHead.h"
#include "media/VX_AudioCodec/VXAudio.h"
#include "base/RtspReaderApi.h"
#include "media/VX_MP4/RtspReader.h"
#include "media/VX_VideoCodec/VXVideoCodec.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Frame {
    tag_stStreamHead head;
    std::vector<uint8_t> payload;
};

struct Collector {
    std::mutex m;
    std::condition_variable cv;
    std::vector<Frame> frames;
    std::atomic<int> calls{0};

    static int cb(unsigned char* data, unsigned int length, void* user)
    {
        auto* self = static_cast<Collector*>(user);
        Frame f{};
        if (!StreamHead_Read(data, length, &f.head))
            return 0;
        f.payload.assign(data + kStreamHeadSize, data + length);
        std::lock_guard<std::mutex> lock(self->m);
        self->frames.push_back(std::move(f));
        self->calls++;
        self->cv.notify_all();
        return 0;
    }

    template <class Pred>
    bool waitFor(Pred pred, int ms)
    {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, std::chrono::milliseconds(ms), [&] { return pred(frames); });
    }
    size_t count()
    {
        std::lock_guard<std::mutex> lock(m);
        return frames.size();
    }
};

size_t countKind(const std::vector<Frame>& f, uint32_t kind)
{
    size_t n = 0;
    for (auto& x : f)
        n += x.head.nCodecID == kind;
    return n;
}

std::string url(int port, const char* cred = "", int ch = 0)
{
    return "rtsp://" + std::string(cred) + "127.0.0.1:" + std::to_string(port) + "/live/ch" + std::to_string(ch);
}

// A TCP listener on 127.0.0.1 whose connections are handled by `serve` on a thread.
class ScriptedPeer {
public:
    template <class Serve>
    explicit ScriptedPeer(Serve serve)
    {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        listen(fd_, 4);
        socklen_t len = sizeof(a);
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this, serve] {
            while (!stop_) {
                pollfd p{fd_, POLLIN, 0};
                if (poll(&p, 1, 50) <= 0)
                    continue;
                int c = accept(fd_, nullptr, nullptr);
                if (c < 0)
                    continue;
                serve(c, stop_);
                close(c);
            }
        });
    }
    ~ScriptedPeer()
    {
        stop_ = true;
        thread_.join();
        close(fd_);
    }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace

TEST(RtspAdts, HeaderBytesByRate)
{
    struct Case {
        int rate;
        uint8_t b2;
    } cases[] = {{16000, 0x60}, {48000, 0x4C}, {44100, 0x50}, {8000, 0x6C}, {12345, 0x6C}};
    for (auto& c : cases) {
        uint8_t h[7];
        ASSERT_TRUE(RtspAdtsHeader(c.rate, 1, 100, h));
        EXPECT_EQ(h[0], 0xFF);
        EXPECT_EQ(h[1], 0xF9);
        EXPECT_EQ(h[2], c.b2) << c.rate;
        EXPECT_EQ(h[3], 0x40);
        EXPECT_EQ(h[4], 0x0D);
        EXPECT_EQ(h[5], 0x7F);
        EXPECT_EQ(h[6], 0xFC);
    }
    uint8_t h[7];
    EXPECT_FALSE(RtspAdtsHeader(16000, 1, 0x1FFF, h)); // past the 13-bit length
    ASSERT_TRUE(RtspAdtsHeader(16000, 2, 100, h));     // a stereo stream says so
    EXPECT_EQ(h[3], 0x80);
}

TEST(RtspUrl, CredentialsRedactedAndKeptFromLog)
{
    EXPECT_EQ(RtspRedactedUrl("rtsp://ad%40min:p%3Aw@10.0.0.1:80/live/ch0"), "rtsp://***@10.0.0.1:80/live/ch0");
    EXPECT_EQ(RtspRedactedUrl("rtsp://10.0.0.1/live/ch0"), "rtsp://10.0.0.1/live/ch0");

    void* h = nullptr;
    ASSERT_EQ(RTSP_Create(&h, nullptr, nullptr), 0);
    char path[] = "/tmp/lv_rtsp_log_XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    fflush(stderr);
    int saved = dup(2);
    dup2(fd, 2);
    av_log(nullptr, AV_LOG_ERROR, "%s: failed\n", "rtsp://admin:TopSecret@127.0.0.1:1/live/ch0");
    av_log(nullptr, AV_LOG_ERROR, "plain line kept\n");
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    char buf[4096] = {0};
    lseek(fd, 0, SEEK_SET);
    ssize_t n = read(fd, buf, sizeof(buf) - 1);
    close(fd);
    unlink(path);
    ASSERT_GT(n, 0);
    EXPECT_EQ(std::strstr(buf, "TopSecret"), nullptr);
    EXPECT_NE(std::strstr(buf, "plain line kept"), nullptr);
    RTSP_Destroy(&h);
}

TEST(RtspReader, NullArguments)
{
    EXPECT_EQ(RTSP_Create(nullptr, nullptr, nullptr), -1);
    void* h = nullptr;
    ASSERT_EQ(RTSP_Create(&h, nullptr, nullptr), 0);
    EXPECT_EQ(RTSP_OpenUrl(h, nullptr), -1);
    EXPECT_EQ(RTSP_OpenUrl(nullptr, "rtsp://127.0.0.1/x"), -1);
    EXPECT_EQ(RTSP_ResetUrl(h, nullptr), -1);
    EXPECT_EQ(RTSP_CloseUrl(nullptr), -1);
    EXPECT_EQ(RTSP_CloseUrl(h), 0);
    RTSP_Destroy(&h);
}

TEST(RtspReader, GStreamerH264AndAacWithDigest)
{
    RtspServerProcess server;
    ASSERT_TRUE(server.start({"--user", "admin", "--width", "352", "--height", "288", "--audio", "aac"}, "p@ss:w/rd"));
    Collector col;
    void* h = nullptr;
    ASSERT_EQ(RTSP_Create(&h, &Collector::cb, &col), 0);
    EXPECT_EQ(RTSP_OpenUrl(h, url(server.port(), "admin:wrong@").c_str()), -2);
    ASSERT_EQ(RTSP_OpenUrl(h, url(server.port(), "admin:p%40ss%3Aw%2Frd@").c_str()), 0);
    ASSERT_TRUE(col.waitFor([](auto& f) { return countKind(f, STREAM_KIND_H264) >= 20 && countKind(f, STREAM_KIND_AAC) >= 10; }, 15000));
    EXPECT_EQ(RTSP_CloseUrl(h), 0);
    size_t after = col.count();

    void* dec = nullptr;
    ASSERT_EQ(VXVideo_Create(1, &dec), 1);
    void* adec = nullptr;
    ASSERT_EQ(VXAudio_Create(4, &adec), 1);
    std::vector<uint8_t> yuv(352 * 288 * 3 / 2);
    int pictures = 0, keys = 0, pcmFrames = 0;
    bool started = false;
    for (auto& f : col.frames) {
        ASSERT_EQ(f.head.nPayloadLen, f.payload.size());
        if (f.head.nCodecID == STREAM_KIND_H264) {
            if (f.head.nFrameType == STREAM_FRAME_KEY) {
                ++keys;
                // Parameter sets first: a start code and an SPS.
                ASSERT_GE(f.payload.size(), 5u);
                const uint8_t sc[] = {0, 0, 0, 1};
                const uint8_t sc3[] = {0, 0, 1};
                bool sps = (std::memcmp(f.payload.data(), sc, 4) == 0 && (f.payload[4] & 0x1F) == 7) ||
                           (std::memcmp(f.payload.data(), sc3, 3) == 0 && (f.payload[3] & 0x1F) == 7);
                EXPECT_TRUE(sps);
                started = true;
            }
            if (!started)
                continue;
            unsigned long len = yuv.size();
            int w = 0, hh = 0;
            if (VXVideo_Decode2YUV(dec, f.payload.data(), f.payload.size(), yuv.data(), &len, &w, &hh) == 1) {
                ++pictures;
                EXPECT_EQ(w, 352);
                EXPECT_EQ(hh, 288);
            }
        } else if (f.head.nCodecID == STREAM_KIND_AAC) {
            EXPECT_EQ(f.head.nFrameType, STREAM_AUDIO_FORMAT_AAC);
            ASSERT_GE(f.payload.size(), 7u);
            EXPECT_EQ(f.payload[0], 0xFF);
            EXPECT_EQ(f.payload[1], 0xF9);
            EXPECT_EQ(f.payload[2], 0x60); // 16000 Hz, AAC LC
            EXPECT_EQ(((f.payload[3] & 3) << 11) | (f.payload[4] << 3) | (f.payload[5] >> 5), static_cast<int>(f.payload.size()));
            uint8_t pcm[8192];
            unsigned pcmLen = sizeof(pcm);
            if (VXAudio_Decode(adec, f.payload.data(), f.payload.size(), pcm, &pcmLen) > 0 && pcmLen > 0)
                ++pcmFrames;
        }
    }
    EXPECT_GE(keys, 1);
    EXPECT_GE(pictures, 10);
    EXPECT_GE(pcmFrames, 5);
    VXVideo_Destroy(&dec);
    VXAudio_Destroy(&adec);

    // After close no callback comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(col.count(), after);
    RTSP_Destroy(&h);
}

TEST(RtspReader, PcmaAudio)
{
    RtspServerProcess server;
    ASSERT_TRUE(server.start({"--audio", "pcma"}, ""));
    Collector col;
    void* h = nullptr;
    ASSERT_EQ(RTSP_Create(&h, &Collector::cb, &col), 0);
    ASSERT_EQ(RTSP_OpenUrl(h, url(server.port(), "", 1).c_str()), 0);
    ASSERT_TRUE(col.waitFor([](auto& f) { return countKind(f, STREAM_KIND_G711A) >= 5; }, 15000));
    RTSP_Destroy(&h);
    for (auto& f : col.frames)
        if (f.head.nCodecID == STREAM_KIND_G711A) {
            EXPECT_EQ(f.head.nFrameType, 1);
        }
}

TEST(RtspReader, ReopensAfterServerRestartAndClosesWhileStalled)
{
    RtspServerProcess server;
    ASSERT_TRUE(server.start({"--audio", "none"}, ""));
    int port = server.port();
    Collector col;
    void* h = nullptr;
    ASSERT_EQ(RTSP_Create(&h, &Collector::cb, &col), 0);
    ASSERT_EQ(RTSP_OpenUrl(h, url(port).c_str()), 0);
    ASSERT_TRUE(col.waitFor([](auto& f) { return f.size() >= 5; }, 15000));

    server.stop();
    RtspServerProcess again;
    ASSERT_TRUE(again.start({"--audio", "none", "--port", std::to_string(port)}, ""));
    size_t before = col.count();
    ASSERT_TRUE(col.waitFor([&](auto& f) { return f.size() >= before + 10; }, 30000));

    // The server stops answering in the middle of the stream: close still returns at once.
    again.signal(SIGSTOP);
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // let the reader block in a read
    auto t0 = Clock::now();
    EXPECT_EQ(RTSP_CloseUrl(h), 0);
    EXPECT_LT(Clock::now() - t0, std::chrono::seconds(1));
    again.signal(SIGCONT);
    RTSP_Destroy(&h);
}

TEST(RtspReader, SilentServerGivesUpAndCloseIsQuick)
{
    // Accepts and never answers.
    ScriptedPeer silent([](int, std::atomic<bool>& stop) {
        while (!stop)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });
    void* h = nullptr;
    ASSERT_EQ(RTSP_Create(&h, nullptr, nullptr), 0);
    auto t0 = Clock::now();
    EXPECT_EQ(RTSP_OpenUrl(h, url(silent.port()).c_str()), -2);
    auto took = Clock::now() - t0;
    EXPECT_GE(took, std::chrono::milliseconds(4500));
    EXPECT_LT(took, std::chrono::seconds(8));
    RTSP_Destroy(&h);
}

TEST(RtspReader, GarbageAndClosingServersFailTheOpen)
{
    struct Case {
        const char* name;
        std::string reply;
    } cases[] = {
        {"garbage", std::string(4096, '\xA5')},
        {"closes", ""},
        {"bad status", "RTSP/1.0 200 OK\r\nCSeq: 1\r\nContent-Length: 99999999\r\n\r\nv=0\r\n"},
        {"bad sdp", "RTSP/1.0 200 OK\r\nCSeq: 2\r\nContent-Type: application/sdp\r\nContent-Length: 20\r\n\r\nm=video 0 RTP/AVP 96"},
    };
    for (auto& c : cases) {
        std::string reply = c.reply;
        ScriptedPeer peer([reply](int fd, std::atomic<bool>&) {
            char buf[2048];
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 2000) > 0 && read(fd, buf, sizeof(buf)) > 0 && !reply.empty())
                (void)!write(fd, reply.data(), reply.size());
        });
        void* h = nullptr;
        ASSERT_EQ(RTSP_Create(&h, nullptr, nullptr), 0);
        auto t0 = Clock::now();
        EXPECT_EQ(RTSP_OpenUrl(h, url(peer.port()).c_str()), -2) << c.name;
        EXPECT_LT(Clock::now() - t0, std::chrono::seconds(8)) << c.name;
        RTSP_Destroy(&h);
    }
}

TEST(RtspReader, MetadataFromScriptedPeerAndReopenAfterGarbage)
{
    for (const char* then : {"stay", "garbage"}) {
        RtspServerProcess peer;
        ASSERT_TRUE(peer.start({"--then", then, "keepalive", "MB alarmin", "tempalarm"}, "", 15000,
                           lvtest::sourcePath("tests/devicesdk_np/rtsp_metadata_peer.py")));
        Collector col;
        void* h = nullptr;
        ASSERT_EQ(RTSP_Create(&h, &Collector::cb, &col), 0);
        ASSERT_EQ(RTSP_OpenUrl(h, url(peer.port()).c_str()), 0) << then;
        // "garbage": the peer talks nonsense and closes after the texts; the reader reopens and
        // gets the texts again.
        size_t want = std::string(then) == "stay" ? 2 : 4;
        ASSERT_TRUE(col.waitFor([&](auto& f) { return countKind(f, STREAM_KIND_METADATA) >= want; }, 20000)) << then;
        RTSP_CloseUrl(h);
        std::vector<std::string> texts;
        for (auto& f : col.frames)
            if (f.head.nCodecID == STREAM_KIND_METADATA)
                texts.emplace_back(f.payload.begin(), f.payload.end());
        EXPECT_EQ(texts[0], "MB alarmin");
        EXPECT_EQ(texts[1], "tempalarm");
        for (auto& t : texts)
            EXPECT_NE(t.rfind("kee", 0), 0u);
        RTSP_Destroy(&h);
    }
}

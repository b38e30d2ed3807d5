#pragma once
// What the streaming benchmarks share: live H.264 clips made with FFmpeg, a bare libavcodec decode
// loop over them (the floor any camera path is compared with), camsim cameras in the benchmark's
// own network namespace with the P2P server stand-in, and the camera model (ZQ_Camera) connected
// to them; the measurement of the camera model alone (frames received, nothing drawn); resident
// memory and the machine's load. Header-only: each benchmark is one program.
//
// Threads: everything here runs on the benchmark's main (user-interface) thread, except the
// cameras' own workers.
extern "C" {
#include <libavcodec/avcodec.h>
}

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ChannelE2E.h"
#include "P2PServerSim.h"
#include "TestSupport.h"
#include "bench/BenchTiming.h"
#include "camera/ZQ_Camera.h"
#include "core/utils/ZQ_Utils.h"
#include "p2p/ViruApi.h"

namespace streamrig {

constexpr const char* kKey = "device-login-key";
constexpr const char* kPassword = "pw-secret";

inline long rssKiB()
{
    std::ifstream f("/proc/self/status");
    for (std::string line; std::getline(f, line);)
        if (line.compare(0, 6, "VmRSS:") == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

// Nanoseconds the calling thread has spent waiting for a processor while runnable (the kernel's
// schedstat): on a crowded machine this, not the program, sets frame latency.
inline long long runQueueWaitNs()
{
    std::ifstream f("/proc/thread-self/schedstat");
    long long onCpu = 0, waiting = 0;
    f >> onCpu >> waiting;
    return waiting;
}

// The machine's load over the last minute, to go with the figures.
inline std::string loadAverage()
{
    std::ifstream f("/proc/loadavg");
    std::string one;
    f >> one;
    return one.empty() ? "?" : one;
}

// Serves this thread's events (the frame signals) for ms milliseconds, without waking otherwise:
// a harness that looked every few milliseconds would be measured with the cameras.
inline void serveEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Serves this thread's events while it waits for a condition, looking again every 20 ms (for
// set-up only: measured time waits without looking). False when ms pass first.
inline bool waitFor(const std::function<bool()>& cond, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > ms)
            return false;
        serveEventsFor(20);
    }
    return true;
}

// A live-looking clip of `height` lines (16:9) at 25 fps, 8 s, no B-frames, a key frame every 2 s,
// about 0.04 bit per pixel; moving noise keeps the decoder busy as a real scene would.
inline bool makeClip(const std::string& path, int height)
{
    const int h = height;
    const int w = h * 16 / 9;
    const int kbps = w * h * 25 / 10000;
    const std::string cmd = "ffmpeg -nostdin -y -loglevel error -f lavfi -i testsrc2=size=" + std::to_string(w) + "x"
                            + std::to_string(h) + ":rate=25 -t 8 -vf noise=alls=12:allf=t -c:v libx264 "
                            "-preset veryfast -bf 0 -g 50 -b:v " + std::to_string(kbps) + "k -maxrate "
                            + std::to_string(kbps) + "k -bufsize " + std::to_string(kbps / 2) + "k -pix_fmt "
                            "yuv420p -bsf:v h264_metadata=aud=insert -f h264 '" + path + "'";
    return system(cmd.c_str()) == 0;
}

// CPU seconds per frame of a bare decode loop over the clip's access units (one thread,
// send/receive; best of three).
inline double bareDecodeCpuPerFrame(const std::string& clip)
{
    const std::string es = chtest::readText(clip);
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    double best = 1e30;
    for (int pass = 0; pass < 3; ++pass) {
        AVCodecContext* ctx = avcodec_alloc_context3(codec);
        ctx->thread_count = 1;
        avcodec_open2(ctx, codec, nullptr);
        AVCodecParserContext* parser = av_parser_init(AV_CODEC_ID_H264);
        AVPacket* pkt = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        int frames = 0;
        const double c0 = benchtiming::cpuSeconds();
        const uint8_t* p = reinterpret_cast<const uint8_t*>(es.data());
        size_t left = es.size();
        auto drain = [&] {
            while (avcodec_receive_frame(ctx, frame) == 0)
                ++frames;
        };
        while (left > 0) {
            const int used = av_parser_parse2(parser, ctx, &pkt->data, &pkt->size, p, int(left), AV_NOPTS_VALUE,
                                              AV_NOPTS_VALUE, 0);
            p += used;
            left -= size_t(used);
            if (pkt->size > 0 && avcodec_send_packet(ctx, pkt) == 0)
                drain();
        }
        avcodec_send_packet(ctx, nullptr);
        drain();
        const double cpu = benchtiming::cpuSeconds() - c0;
        if (frames > 0)
            best = std::min(best, cpu / frames);
        av_frame_free(&frame);
        av_packet_free(&pkt);
        av_parser_close(parser);
        avcodec_free_context(&ctx);
    }
    return best;
}

// The P2P side of a benchmark: its network namespace (net: the second byte of 10.<net>.0.x), the
// server stand-in, the camera library's init strings, a program folder for the hub with the
// database made from the repository's SQL text. Call before the application object exists
// (the namespace must be entered before any thread starts); start() after it.
class Rig {
public:
    explicit Rig(int net) : m_net(net), m_dir("lv-bench-streams")
    {
        const std::string p = "10." + std::to_string(net) + ".0.";
        m_servers = p + "1," + p + "3," + p + "4";
        const char* b = getenv("LV_BINARY_DIR");
        m_bin = std::string(b ? b : ".") + "/bin/";
    }
    ~Rig() { stop(); }

    // The namespace and the program folder; an error line and false when either fails.
    bool prepare(const char* name)
    {
        if (!chtest::enterNamespace(m_net)) {
            fprintf(stderr, "%s: cannot build the network namespace (run as root)\n", name);
            return false;
        }
        const char* src = getenv("LV_SOURCE_DIR");
        QDir().mkpath(QString::fromStdString(m_dir.file("app/Data")));
        QDir().mkpath(QString::fromStdString(m_dir.file("app/Res/files")));
        const std::string db = "sqlite3 -bail -batch '" + m_dir.file("app/Data/db_lumivant.db") + "' < '"
                               + std::string(src ? src : ".") + "/core/database/db_lumivant.sql'";
        if (system(db.c_str()) != 0) {
            fprintf(stderr, "%s: cannot build the database (LV_SOURCE_DIR)\n", name);
            return false;
        }
        ZQ_Utils::SetAppRootPath(QString::fromStdString(m_dir.file("app")));
        return true;
    }

    // The server stand-in and the camera library (after the application object).
    bool start()
    {
        P2PServerOptions o;
        const std::string p = "10." + std::to_string(m_net) + ".0.";
        o.servers = {chtest::addr(p + "1", 32100), chtest::addr(p + "3", 32100), chtest::addr(p + "4", 32100)};
        o.loginKey = kKey;
        m_sim = std::make_unique<P2PServerSim>(o);
        if (m_sim->start() != 0)
            return false;
        char encoded[256] = {0};
        VIRU_EncodeString(m_servers.c_str(), encoded, sizeof encoded);
        setenv("LUMIVANT_P2P_INIT_QUOR", encoded, 1);
        setenv("LUMIVANT_P2P_INIT_CAMERA", encoded, 1);
        ZQ_Camera::initSDK();
        m_started = true;
        return true;
    }
    void stop()
    {
        stopCameras();
        if (m_started) {
            ZQ_Camera::deInitSDK();
            m_started = false;
        }
        if (m_sim) {
            m_sim->stop();
            m_sim.reset();
        }
    }

    // Every camsim started after this runs on core cpu alone (-1: wherever the system puts it).
    void setCamsimCpu(int cpu) { m_camsimCpu = cpu; }
    std::string file(const std::string& name) const { return m_dir.file(name); }
    std::string binDir() const { return m_bin; }

    // n camsim cameras sending the clip at 25 fps, and a connected camera model for each (P2P,
    // its live parameters known). An error line and false when one does not come up.
    bool startCameras(const std::string& clip, int n)
    {
        stopCameras();
        for (int i = 0; i < n; ++i) {
            const std::string did = deviceId(i);
            const std::string conf = m_dir.file("cam" + std::to_string(i) + ".conf");
            std::ofstream(conf) << "user3_name=admin\nuser3_pwd=" << kPassword << "\n";
            std::vector<std::string> args{m_bin + "camsim", "-s", m_servers, "--settings", conf, "--log",
                                          m_dir.file("log"), "-t", "600", "--lan-only", "--family", "4D05", "--video",
                                          clip, "--fps", "25", did};
            // taskset execs camsim in its own process, so every thread of the simulator starts there.
            if (m_camsimCpu >= 0)
                args.insert(args.begin(), {"/usr/bin/taskset", "-c", std::to_string(m_camsimCpu)});
            m_sims.push_back(std::make_unique<chtest::Child>(
                args,
                std::vector<std::string>{std::string("LV_P2P_LOGIN_KEY=") + kKey,
                                         std::string("CAMSIM_PASSWORD=") + kPassword},
                m_dir.file("camsim" + std::to_string(i) + ".err")));
            if (!m_sims.back()->said("listening as", 30000)) {
                fprintf(stderr, "camsim %d did not start\n", i);
                return false;
            }
        }
        for (int i = 0; i < n; ++i) {
            ZQ_DeviceInfo info;
            info.name = QStringLiteral("bench %1").arg(i);
            info.did = QString::fromStdString(deviceId(i));
            info.user = "admin";
            info.pwd = kPassword;
            info.isp2p = 1;
            m_cams.push_back(std::make_unique<ZQ_Camera>(info));
            m_cams.back()->connectToDevice();
        }
        for (auto& c : m_cams)
            if (!waitFor([&] { return c->isConnectOK() && c->getAVParam().video_kind == 2; }, 60000)) {
                fprintf(stderr, "a camera did not connect\n");
                return false;
            }
        return true;
    }
    void stopCameras()
    {
        for (auto& c : m_cams)
            c->stopVideo();
        m_cams.clear();
        m_sims.clear();
    }
    const std::vector<std::unique_ptr<ZQ_Camera>>& cameras() const { return m_cams; }

private:
    static std::string deviceId(int i) { return "CAMERA-" + std::to_string(700000 + i) + "-BENCH"; }

    int m_net;
    lvtest::TempDir m_dir;
    std::string m_servers;
    std::string m_bin;
    std::unique_ptr<P2PServerSim> m_sim;
    bool m_started = false;
    std::vector<std::unique_ptr<chtest::Child>> m_sims;
    int m_camsimCpu = -1;
    std::vector<std::unique_ptr<ZQ_Camera>> m_cams;
};

// What the camera model alone does with its streams: YUV frame signals received on this thread,
// nothing drawn.
struct CameraOnly {
    double cpuPerStream = 0;  // share of one core per stream
    double framesPerSecond = 0;  // per stream
    std::vector<int> latency;  // camsim's stamp to the frame signal, ms
    long rssBeforeKiB = 0, rssAfterKiB = 0;
};

// Starts every camera's live video, lets warmupMs pass, measures for seconds, stops the video.
// False (and an error line) when a camera does not start.
inline bool measureCameraOnly(const std::vector<std::unique_ptr<ZQ_Camera>>& cams, int warmupMs, int seconds,
                              CameraOnly* out)
{
    struct Sink {
        std::vector<int> latency;
        size_t frames = 0;
        bool measuring = false;
    } sink;
    std::vector<QMetaObject::Connection> links;
    for (auto& c : cams)
        links.push_back(QObject::connect(
            c.get(), &ZQ_Camera::sig_receiveOneVideoFrame,
            [&sink](const QString&, int kind, const char*, int, int, int, int ts, int, int, int, void*) {
                if (kind != 2 || !sink.measuring)
                    return;
                sink.latency.push_back(int(int32_t(benchtiming::wallMs32() - uint32_t(ts))));
                ++sink.frames;
            }));
    bool ok = true;
    for (auto& c : cams)
        if (c->startVideo() != 1) {
            fprintf(stderr, "a camera did not start video\n");
            ok = false;
        }
    if (ok) {
        serveEventsFor(warmupMs);  // past the start and the first key frames
        sink.measuring = true;
        out->rssBeforeKiB = rssKiB();
        const double cpu0 = benchtiming::cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        serveEventsFor(seconds * 1000);
        const double cpu = benchtiming::cpuSeconds() - cpu0;
        const double secs = wall.elapsed() / 1000.0;
        sink.measuring = false;
        out->rssAfterKiB = rssKiB();
        const double n = double(cams.size());
        out->cpuPerStream = cpu / secs / n;
        out->framesPerSecond = double(sink.frames) / secs / n;
        out->latency = std::move(sink.latency);
    }
    for (auto& l : links)
        QObject::disconnect(l);
    for (auto& c : cams)
        c->stopVideo();
    return ok;
}

// Walks a run list such as "360p:1,4,16;720p:1,4": each clip is made once (its height from its
// name) and its bare decode measured, then run(name, clip, bare CPU seconds per frame, count) is
// called for each count. False at the first run that fails, or when a clip cannot be made.
inline bool forEachRun(Rig& rig, const std::string& runs,
                       const std::function<bool(const std::string&, const std::string&, double, int)>& run)
{
    std::stringstream all(runs);
    for (std::string group; std::getline(all, group, ';');) {
        const size_t colon = group.find(':');
        const std::string name = group.substr(0, colon);
        const std::string clip = rig.file(name + ".h264");
        if (!makeClip(clip, atoi(name.c_str()))) {
            fprintf(stderr, "ffmpeg could not make the %s clip\n", name.c_str());
            return false;
        }
        const double bare = bareDecodeCpuPerFrame(clip);
        std::stringstream counts(colon == std::string::npos ? std::string() : group.substr(colon + 1));
        for (std::string count; std::getline(counts, count, ',');)
            if (!run(name, clip, bare, atoi(count.c_str())))
                return false;
    }
    return true;
}

}  // namespace streamrig

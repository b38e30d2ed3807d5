// Camera streams benchmark: N cameras (ZQ_Camera) each connected over a real P2P session to its own
// camsim in this process's network namespace, live H.264 at 25 fps decoded by each camera's worker
// to YUV frame signals on this (the user-interface) thread. For each run it prints, per stream:
//  - CPU of this process as a share of one core, and its ratio to a bare libavcodec decode loop
//    (one thread, send/receive) of the same clip at the same 25 fps;
//  - latency from camsim stamping a frame (its wall clock, the frame head's time stamp) to the
//    YUV frame signal reaching its receiver: p50 and p99;
//  - resident memory added per camera while streaming.
//
//   bench_camera_streams [--seconds N] [--runs 360p:1,4,16,36;720p:1,4,16,36;1080p:1,4,16,36]
//                        [--camsim-cpu C]
// (root: it builds a network namespace; LV_BINARY_DIR and LV_SOURCE_DIR as under CTest)
// With --camsim-cpu every camsim runs on core C alone, so that the cameras (pin this process
// with taskset) are measured without the simulators on their core.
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
#include <memory>
#include <sstream>

#include "ChannelE2E.h"
#include "P2PServerSim.h"
#include "TestSupport.h"
#include "bench/BenchTiming.h"
#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"
#include "p2p/ViruApi.h"

using namespace chtest;
using benchtiming::cpuSeconds;
using benchtiming::percentile;
using benchtiming::wallMs32;

namespace {

constexpr const char* kServerList = "10.93.0.1,10.93.0.3,10.93.0.4";
constexpr const char* kKey = "device-login-key";
constexpr const char* kPassword = "pw-secret";

long rssKiB()
{
    std::ifstream f("/proc/self/status");
    for (std::string line; std::getline(f, line);)
        if (line.compare(0, 6, "VmRSS:") == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

// CPU seconds per frame of a bare decode loop over the clip's access units (best of three).
double bareDecodeCpuPerFrame(const std::string& clip)
{
    const std::string es = readText(clip);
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
        const double c0 = cpuSeconds();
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
        const double cpu = cpuSeconds() - c0;
        if (frames > 0)
            best = std::min(best, cpu / frames);
        av_frame_free(&frame);
        av_packet_free(&pkt);
        av_parser_close(parser);
        avcodec_free_context(&ctx);
    }
    return best;
}

// Serves this thread's events (the frame signals) for ms milliseconds, without waking otherwise:
// a harness that looked every few milliseconds would be measured with the cameras.
void serveEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The machine's load over the last minute, to go with the figures.
std::string loadAverage()
{
    std::ifstream f("/proc/loadavg");
    std::string one;
    f >> one;
    return one.empty() ? "?" : one;
}

struct Sink {
    std::vector<int> latency;
    size_t frames = 0;
    bool measuring = false;
};

bool runOnce(const std::string& bin, const std::string& clip, const char* name, int streams, int seconds,
             double barePerFrame, int camsimCpu, const lvtest::TempDir& dir)
{
    std::vector<std::unique_ptr<Child>> sims;
    std::vector<std::unique_ptr<ZQ_Camera>> cams;
    Sink sink;
    for (int i = 0; i < streams; ++i) {
        const std::string did = "CAMERA-" + std::to_string(700000 + i) + "-BENCH";
        const std::string conf = dir.file("cam" + std::to_string(i) + ".conf");
        std::ofstream(conf) << "user3_name=admin\nuser3_pwd=" << kPassword << "\n";
        std::vector<std::string> args{bin + "camsim", "-s", kServerList, "--settings", conf, "--log", dir.file("log"),
                                      "-t", "600", "--lan-only", "--family", "4D05", "--video", clip, "--fps", "25",
                                      did};
        // taskset execs camsim in its own process, so every thread of the simulator starts there.
        if (camsimCpu >= 0)
            args.insert(args.begin(), {"/usr/bin/taskset", "-c", std::to_string(camsimCpu)});
        sims.push_back(std::make_unique<Child>(
            args,
            std::vector<std::string>{std::string("LV_P2P_LOGIN_KEY=") + kKey,
                                     std::string("CAMSIM_PASSWORD=") + kPassword},
            dir.file("camsim" + std::to_string(i) + ".err")));
        if (!sims.back()->said("listening as", 5000)) {
            fprintf(stderr, "camsim %d did not start\n", i);
            return false;
        }
    }
    const long rss0 = rssKiB();
    for (int i = 0; i < streams; ++i) {
        ZQ_DeviceInfo info;
        info.name = "bench";
        info.did = QString::fromStdString("CAMERA-" + std::to_string(700000 + i) + "-BENCH");
        info.user = "admin";
        info.pwd = kPassword;
        info.isp2p = 1;
        cams.push_back(std::make_unique<ZQ_Camera>(info));
        QObject::connect(cams.back().get(), &ZQ_Camera::sig_receiveOneVideoFrame,
                         [&sink](const QString&, int kind, const char*, int, int, int, int ts, int, int, int, void*) {
                             if (kind != 2 || !sink.measuring)
                                 return;
                             sink.latency.push_back(int(int32_t(wallMs32() - uint32_t(ts))));
                             ++sink.frames;
                         });
        cams.back()->connectToDevice();
    }
    // Serves this thread's events (the frame signals) while it waits for a condition, looking
    // again every 20 ms (while connecting only: the measured time waits without looking).
    const auto waitFor = [](const std::function<bool()>& cond, int ms) {
        QElapsedTimer t;
        t.start();
        while (!cond()) {
            if (t.elapsed() > ms)
                return false;
            QEventLoop loop;
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return true;
    };
    for (auto& c : cams)
        if (!waitFor([&] { return c->isConnectOK() && c->getAVParam().video_kind == 2; }, 30000)) {
            fprintf(stderr, "a camera did not connect\n");
            return false;
        }
    for (auto& c : cams)
        if (c->startVideo() != 1) {
            fprintf(stderr, "a camera did not start video\n");
            return false;
        }
    serveEventsFor(3000);  // past the start and the first key frames
    sink.measuring = true;
    const long rss1 = rssKiB();
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    serveEventsFor(seconds * 1000);
    const double cpu = cpuSeconds() - cpu0;
    const double secs = wall.elapsed() / 1000.0;
    sink.measuring = false;
    const long rss2 = rssKiB();
    const double perStream = cpu / secs / streams;
    const double bare = barePerFrame * 25.0;
    printf("%-6s %7d | %9.1f | %13.1f | %13.1f | %6.2f | %6d | %6d | %9.1f | %s\n", name, streams,
           double(sink.frames) / secs / streams, 100.0 * perStream, 100.0 * bare, perStream / bare,
           percentile(sink.latency, 0.5), percentile(sink.latency, 0.99),
           double(std::max(rss1, rss2) - rss0) / 1024.0 / streams, loadAverage().c_str());
    fflush(stdout);
    for (auto& c : cams)
        c->stopVideo();
    cams.clear();
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    int seconds = 10;
    int camsimCpu = -1;
    std::string runs = "360p:1,4,16,36;720p:1,4,16,36;1080p:1,4,16,36";
    for (int i = 1; i + 1 < argc; ++i) {
        if (strcmp(argv[i], "--seconds") == 0)
            seconds = atoi(argv[i + 1]);
        if (strcmp(argv[i], "--runs") == 0)
            runs = argv[i + 1];
        if (strcmp(argv[i], "--camsim-cpu") == 0)
            camsimCpu = atoi(argv[i + 1]);
    }
    if (!enterNamespace(93)) {
        fprintf(stderr, "bench_camera_streams: cannot build the network namespace (run as root)\n");
        return 1;
    }
    const char* b = getenv("LV_BINARY_DIR");
    const char* src = getenv("LV_SOURCE_DIR");
    const std::string bin = std::string(b ? b : ".") + "/bin/";
    lvtest::TempDir dir("lv-bench-camera");
    // A program folder of its own for the hub: the database from the repository's SQL text.
    QDir().mkpath(QString::fromStdString(dir.file("app/Data")));
    QDir().mkpath(QString::fromStdString(dir.file("app/Res/files")));
    const std::string db = "sqlite3 -bail -batch '" + dir.file("app/Data/db_lumivant.db") + "' < '" +
                           std::string(src ? src : ".") + "/core/database/db_lumivant.sql'";
    if (system(db.c_str()) != 0) {
        fprintf(stderr, "bench_camera_streams: cannot build the database (LV_SOURCE_DIR)\n");
        return 1;
    }
    QCoreApplication app(argc, argv);
    ZQ_Utils::SetAppRootPath(QString::fromStdString(dir.file("app")));

    P2PServerOptions o;
    o.servers = {addr("10.93.0.1", 32100), addr("10.93.0.3", 32100), addr("10.93.0.4", 32100)};
    o.loginKey = kKey;
    P2PServerSim sim(o);
    if (sim.start() != 0)
        return 1;
    char encoded[256] = {0};
    VIRU_EncodeString(kServerList, encoded, sizeof encoded);
    setenv("LUMIVANT_P2P_INIT_QUOR", encoded, 1);
    setenv("LUMIVANT_P2P_INIT_CAMERA", encoded, 1);
    ZQ_Camera::initSDK();

    printf("Live H.264 at 25 fps from camsim (one per camera), decoded to YUV by each camera; %d s per run\n",
           seconds);
    printf("%-6s %7s | %9s | %13s | %13s | %6s | %6s | %6s | %9s | %s\n", "clip", "streams", "frames/s",
           "CPU %/stream", "bare decode %", "ratio", "p50 ms", "p99 ms", "MiB/cam", "load");
    bool ok = true;
    std::stringstream all(runs);
    for (std::string group; ok && std::getline(all, group, ';');) {
        const size_t colon = group.find(':');
        const std::string name = group.substr(0, colon);
        const int h = atoi(name.c_str());
        const int w = h * 16 / 9;
        const std::string clip = dir.file(name + ".h264");
        const int kbps = w * h * 25 / 10000;  // about 0.04 bit per pixel
        const std::string cmd = "ffmpeg -nostdin -y -loglevel error -f lavfi -i testsrc2=size=" + std::to_string(w) +
                                "x" + std::to_string(h) + ":rate=25 -t 8 -vf noise=alls=12:allf=t -c:v libx264 "
                                "-preset veryfast -bf 0 -g 50 -b:v " + std::to_string(kbps) + "k -maxrate " +
                                std::to_string(kbps) + "k -bufsize " + std::to_string(kbps / 2) + "k -pix_fmt "
                                "yuv420p -bsf:v h264_metadata=aud=insert -f h264 '" + clip + "'";
        if (system(cmd.c_str()) != 0) {
            fprintf(stderr, "bench_camera_streams: ffmpeg failed\n");
            return 1;
        }
        const double bare = bareDecodeCpuPerFrame(clip);
        std::stringstream counts(group.substr(colon + 1));
        for (std::string n; ok && std::getline(counts, n, ',');)
            ok = runOnce(bin, clip, name.c_str(), atoi(n.c_str()), seconds, bare, camsimCpu, dir);
    }
    ZQ_Camera::deInitSDK();
    sim.stop();
    return ok ? 0 : 1;
}

#pragma once
// What the streaming benchmarks share: live H.264 clips made with FFmpeg, bare libavcodec decode
// loops over them (the floor any camera path is compared with: one as fast as it can go, one at
// the stream's own 25 fps), the camsim fleet of the end-to-end tests (tests/CamsimFleet.h) in the
// benchmark's network namespace with the camera model (ZQ_Camera) connected to it; the
// measurement of the camera model alone (frames received, nothing drawn); resident memory, thread
// wake-ups and the machine's load. Header-only: each benchmark is one program.
//
// Threads: everything here runs on the benchmark's main (user-interface) thread, except the
// cameras' own workers and the paced decode loop's threads.
extern "C" {
#include <libavcodec/avcodec.h>
}

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <dirent.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "CamsimFleet.h"
#include "TestSupport.h"
#include "bench/BenchTiming.h"
#include "bench/PictureCopies.h"
#include "camera/ZQ_Camera.h"
#include "core/utils/ZQ_Utils.h"
#include "devicesdk_channel/ChannelE2E.h"

namespace streamrig {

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

// Calls read(thread ID, stream) with the named file of each thread of this process
// (/proc/self/task/<id>/<name>).
inline void forEachThreadFile(const char* name, const std::function<void(int, std::istream&)>& read)
{
    DIR* d = opendir("/proc/self/task");
    if (!d)
        return;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        std::ifstream f(std::string("/proc/self/task/") + e->d_name + "/" + name);
        read(std::atoi(e->d_name), f);
    }
    closedir(d);
}

// Voluntary context switches of every thread of this process so far: each is a thread that went to
// sleep and will be woken again, the hand-overs a frame costs.
inline long long voluntarySwitches()
{
    long long sum = 0;
    forEachThreadFile("status", [&](int, std::istream& f) {
        for (std::string line; std::getline(f, line);)
            if (line.compare(0, 24, "voluntary_ctxt_switches:") == 0)
                sum += std::atoll(line.c_str() + 24);
    });
    return sum;
}

// CPU nanoseconds of each thread of this process so far (the kernel's schedstat), by thread ID.
inline std::vector<std::pair<int, long long>> threadCpuNs()
{
    std::vector<std::pair<int, long long>> out;
    forEachThreadFile("schedstat", [&](int id, std::istream& f) {
        long long ns = 0;
        f >> ns;
        out.emplace_back(id, ns);
    });
    std::sort(out.begin(), out.end());
    return out;
}

// CPU seconds of the calling thread.
inline double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// CPU microseconds one hand-over between two threads costs on this machine: a thread that sleeps
// on a condition variable woken by another every 2 ms, both on whatever cores this process may
// use (the wake, the switch, the sleep again; 1000 rounds).
inline double handOverMicroseconds()
{
    std::mutex m;
    std::condition_variable cv;
    int items = 0;
    bool stop = false;
    std::atomic<double> sleeperCpu{0};
    std::thread sleeper([&] {
        const double c0 = threadCpuSeconds();
        std::unique_lock<std::mutex> lock(m);
        while (!stop) {
            cv.wait_for(lock, std::chrono::seconds(1), [&] { return items > 0 || stop; });
            items = 0;
        }
        sleeperCpu = threadCpuSeconds() - c0;
    });
    const int rounds = 1000;
    const auto t0 = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
    double wakerCpu = 0;
    for (int i = 0; i < rounds; ++i) {
        std::this_thread::sleep_until(t0 + std::chrono::microseconds(2000 * i));
        const double c0 = threadCpuSeconds();
        {
            std::lock_guard<std::mutex> lock(m);
            items = 1;
        }
        cv.notify_one();
        wakerCpu += threadCpuSeconds() - c0;
    }
    {
        std::lock_guard<std::mutex> lock(m);
        stop = true;
    }
    cv.notify_one();
    sleeper.join();
    return 1e6 * (sleeperCpu + wakerCpu) / rounds;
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

// The clip's access units, one per frame, as the parser finds them in its elementary stream.
inline std::vector<std::string> accessUnits(const std::string& clip)
{
    const std::string es = chtest::readText(clip);
    std::vector<std::string> units;
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    AVCodecParserContext* parser = av_parser_init(AV_CODEC_ID_H264);
    if (ctx && parser) {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(es.data());
        size_t left = es.size();
        uint8_t* unit = nullptr;
        int size = 0;
        for (bool last = false; !last;) {
            last = left == 0;  // a last call with no input hands out the unit still held
            const int used = av_parser_parse2(parser, ctx, &unit, &size, last ? nullptr : p, int(left),
                                              AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
            if (!last) {
                p += used;
                left -= size_t(used);
            }
            if (size > 0)
                units.emplace_back(reinterpret_cast<const char*>(unit), size_t(size));
        }
    }
    av_parser_close(parser);
    avcodec_free_context(&ctx);
    return units;
}

// One decoder of the bare loops: one thread, send/receive, pictures counted and dropped.
class BareDecoder {
public:
    BareDecoder()
    {
        m_ctx = avcodec_alloc_context3(avcodec_find_decoder(AV_CODEC_ID_H264));
        if (m_ctx) {
            m_ctx->thread_count = 1;
            if (avcodec_open2(m_ctx, m_ctx->codec, nullptr) < 0)
                avcodec_free_context(&m_ctx);
        }
        m_pkt = av_packet_alloc();
        m_frame = av_frame_alloc();
    }
    ~BareDecoder()
    {
        av_frame_free(&m_frame);
        av_packet_free(&m_pkt);
        avcodec_free_context(&m_ctx);
    }
    // Pictures the unit gave (0 when it gave none or failed).
    int decode(const std::string& unit)
    {
        if (!m_ctx || !m_pkt || !m_frame)
            return 0;
        m_pkt->data = reinterpret_cast<uint8_t*>(const_cast<char*>(unit.data()));
        m_pkt->size = int(unit.size());
        int n = 0;
        if (avcodec_send_packet(m_ctx, m_pkt) == 0)
            while (avcodec_receive_frame(m_ctx, m_frame) == 0)
                ++n;
        m_pkt->data = nullptr;
        m_pkt->size = 0;
        return n;
    }

private:
    AVCodecContext* m_ctx = nullptr;
    AVPacket* m_pkt = nullptr;
    AVFrame* m_frame = nullptr;
};

// CPU seconds per frame of a bare decode loop over the clip's access units as fast as it can go
// (one thread; best of three). Back to back, the decoder's code and tables stay in the caches:
// no live stream is decoded that way.
inline double bareDecodeCpuPerFrame(const std::vector<std::string>& units)
{
    double best = 1e30;
    for (int pass = 0; pass < 3; ++pass) {
        BareDecoder d;
        int frames = 0;
        const double c0 = threadCpuSeconds();
        for (const std::string& u : units)
            frames += d.decode(u);
        const double cpu = threadCpuSeconds() - c0;
        if (frames > 0)
            best = std::min(best, cpu / frames);
    }
    return best;
}

// CPU seconds per frame of bare decode loops at the streams' own pace: `streams` threads, each
// decoding the clip's access units one every 40 ms (25 fps, from the first again at its end) for
// `seconds`, their starts spread over one frame time as independent cameras' would be. The floor
// a camera path is held to: the same decoding of the same frames at the rate they arrive, with
// nothing else (no network, no hand-over, no picture delivered).
inline double pacedDecodeCpuPerFrame(const std::vector<std::string>& units, int streams, int seconds)
{
    if (units.empty() || streams < 1)
        return 0;
    std::atomic<long> frames{0};
    std::vector<double> cpu(size_t(streams), 0.0);
    const auto t0 = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    std::vector<std::thread> threads;
    for (int i = 0; i < streams; ++i)
        threads.emplace_back([&, i] {
            BareDecoder d;
            const auto start = t0 + std::chrono::microseconds(40000 * i / streams);
            long n = 0;
            const double c0 = threadCpuSeconds();
            for (int k = 0; k < seconds * 25; ++k) {
                std::this_thread::sleep_until(start + std::chrono::milliseconds(40 * k));
                n += d.decode(units[size_t(k) % units.size()]);
            }
            cpu[size_t(i)] = threadCpuSeconds() - c0;
            frames += n;
        });
    for (std::thread& t : threads)
        t.join();
    double sum = 0;
    for (double c : cpu)
        sum += c;
    return frames > 0 ? sum / double(frames) : 0;
}

// The P2P side of a benchmark: its network namespace (net: the second byte of 10.<net>.0.x), the
// camsim fleet (tests/CamsimFleet.h: the server stand-in is a process of its own like the cameras,
// so that it is not measured with the client; the cameras are found on the LAN alone, the server
// answers nothing), the camera library started from the deployment's init strings, a program
// folder for the hub with the database made from the repository's SQL text, and a camera model
// connected to each camera. Call before the application object exists (the namespace must be
// entered before any thread starts); start() after it.
class Rig {
public:
    explicit Rig(int net) : m_net(net), m_fleet(net)
    {
        m_fleet.setServerOptions({"--silent"});
        m_fleet.setCamsimOptions({"--lan-only", "--family", "4D05", "--fps", "25"});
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
        QDir().mkpath(QString::fromStdString(file("app/Data")));
        QDir().mkpath(QString::fromStdString(file("app/Res/files")));
        const std::string db = "sqlite3 -bail -batch '" + file("app/Data/db_lumivant.db") + "' < '"
                               + std::string(src ? src : ".") + "/core/database/db_lumivant.sql'";
        if (system(db.c_str()) != 0) {
            fprintf(stderr, "%s: cannot build the database (LV_SOURCE_DIR)\n", name);
            return false;
        }
        ZQ_Utils::SetAppRootPath(QString::fromStdString(file("app")));
        return true;
    }

    // The server stand-in and the camera library (after the application object; after
    // setCamsimCpus, whose cores the stand-in shares with the cameras).
    bool start() { return m_fleet.start(&ZQ_Camera::initSDK); }
    void stop()
    {
        stopCameras();
        m_fleet.stop();
    }

    // Every camsim (and the server stand-in) started after this runs on these cores alone, a list
    // as taskset takes it ("1" or "6-7"; empty: wherever the system puts it).
    void setCamsimCpus(const std::string& cpus) { m_fleet.setCamsimCpus(cpus); }
    std::string file(const std::string& name) const { return m_fleet.file(name); }

    // n camsim cameras sending the clip at 25 fps, and a connected camera model for each (P2P,
    // its live parameters known). An error line and false when one does not come up.
    bool startCameras(const std::string& clip, int n)
    {
        stopCameras();
        m_fleet.setVideo(clip);
        for (int i = 0; i < n; ++i)
            if (m_fleet.addP2P(deviceId(i)) == nullptr)
                return false;
        for (int i = 0; i < n; ++i) {
            ZQ_DeviceInfo info;
            info.name = QStringLiteral("bench %1").arg(i);
            info.did = QString::fromStdString(deviceId(i));
            info.user = "admin";
            info.pwd = fleet::kPassword;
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
        m_fleet.clearCams();
    }
    const std::vector<std::unique_ptr<ZQ_Camera>>& cameras() const { return m_cams; }

private:
    static std::string deviceId(int i) { return "CAMERA-" + std::to_string(700000 + i) + "-BENCH"; }

    int m_net;
    fleet::Fleet m_fleet;
    std::vector<std::unique_ptr<ZQ_Camera>> m_cams;
};

// What the camera model alone does with its streams: YUV frame signals received on this thread,
// nothing drawn.
struct CameraOnly {
    double cpuPerStream = 0;  // share of one core per stream
    double framesPerSecond = 0;  // per stream
    std::vector<int> latency;  // camsim's stamp to the frame signal, ms
    long rssBeforeKiB = 0, rssAfterKiB = 0;
    double wakesPerFrame = 0;  // voluntary context switches of all threads per frame delivered
    picturecopies::Counts copies;  // picture copies while measured (bench/PictureCopies.h)
    double copiesPerFrame = 0;     // whole-picture copies per frame delivered
    size_t frames = 0;             // frames delivered while measured, all cameras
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
        const long long switches0 = voluntarySwitches();
        const auto threads0 = threadCpuNs();
        const picturecopies::Counts copies0 = picturecopies::snapshot();
        QElapsedTimer wall;
        wall.start();
        serveEventsFor(seconds * 1000);
        const double cpu = benchtiming::cpuSeconds() - cpu0;
        const long long switches = voluntarySwitches() - switches0;
        out->copies = picturecopies::snapshot() - copies0;
        if (getenv("LV_BENCH_THREADS")) {
            const auto threads1 = threadCpuNs();
            for (const auto& t : threads1)
                for (const auto& u : threads0)
                    if (u.first == t.first && t.second - u.second > 1000000LL * seconds)
                        printf("    thread %d: %.2f %%\n", t.first, 100.0 * double(t.second - u.second) / 1e9 / seconds);
        }
        const double secs = wall.elapsed() / 1000.0;
        sink.measuring = false;
        out->rssAfterKiB = rssKiB();
        const double n = double(cams.size());
        out->cpuPerStream = cpu / secs / n;
        out->framesPerSecond = double(sink.frames) / secs / n;
        out->wakesPerFrame = sink.frames > 0 ? double(switches) / double(sink.frames) : 0;
        out->frames = sink.frames;
        out->copiesPerFrame = sink.frames > 0 ? out->copies.pictures() / double(sink.frames) : 0;
        out->latency = std::move(sink.latency);
    }
    for (auto& l : links)
        QObject::disconnect(l);
    for (auto& c : cams)
        c->stopVideo();
    return ok;
}

// A clip of a run list: its name ("720p"), picture size, file, access units, and the CPU seconds
// per frame of the bare decode loop over it as fast as it can go.
struct RunClip {
    std::string name;
    int width = 0, height = 0;
    std::string file;
    std::vector<std::string> units;
    double tightPerFrame = 0;
};

// Walks a run list such as "360p:1,4,16;720p:1,4": each clip is made once (its height from its
// name) and its bare decode measured, then run(clip, count) is called for each count. False at
// the first run that fails, or when a clip cannot be made.
inline bool forEachRun(Rig& rig, const std::string& runs, const std::function<bool(const RunClip&, int)>& run)
{
    std::stringstream all(runs);
    for (std::string group; std::getline(all, group, ';');) {
        const size_t colon = group.find(':');
        RunClip clip;
        clip.name = group.substr(0, colon);
        clip.file = rig.file(clip.name + ".h264");
        clip.height = atoi(clip.name.c_str());
        clip.width = clip.height * 16 / 9;
        picturecopies::watch(clip.width, clip.height);
        if (!makeClip(clip.file, clip.height)) {
            fprintf(stderr, "ffmpeg could not make the %s clip\n", clip.name.c_str());
            return false;
        }
        clip.units = accessUnits(clip.file);
        clip.tightPerFrame = bareDecodeCpuPerFrame(clip.units);
        std::stringstream counts(colon == std::string::npos ? std::string() : group.substr(colon + 1));
        for (std::string count; std::getline(counts, count, ',');)
            if (!run(clip, atoi(count.c_str())))
                return false;
    }
    return true;
}

}  // namespace streamrig

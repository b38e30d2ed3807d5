// Media streaming benchmark: camsim streams 1080p H.264 at 4 Mbit/s, 25 fps, to the P2P device
// library over real sessions in this process's own network namespace; first one stream, then 8 at
// once (8 camsims, one session each). For each run it prints the frames and bit rate received,
// the CPU of this process (the library's threads: command, reply, video, audio, alarm per
// session; the callbacks only record) per stream as a share of one core, and the latency from
// camsim stamping a frame to the stream callback (p50/p99; both clocks are this machine's wall
// clock in milliseconds). The clip is a test card with moving noise, so that the encoder really
// spends its 4 Mbit/s (key frames stay under the device's frame limit with a 2 Mbit buffer).
//
//   bench_media_stream [--seconds N]       (root: it builds a network namespace; LV_BINARY_DIR)
#include <algorithm>
#include <cstdio>
#include <memory>

#include "CamsimProcess.h"
#include "ChannelE2E.h"
#include "P2PServerSim.h"
#include "TestSupport.h"
#include "base/VX_StreamHead.h"
#include "bench/BenchTiming.h"
#include "p2p/ViruApi.h"

using namespace chtest;
using benchtiming::cpuSeconds;
using benchtiming::percentile;
using benchtiming::wallMs32;

namespace {

constexpr const char* kServerList = "10.89.0.1,10.89.0.3,10.89.0.4";
constexpr const char* kKey = "device-login-key";
constexpr const char* kPassword = "pw-secret";

struct Stats {
    std::mutex m;
    std::vector<int> latency;
    uint64_t bytes = 0;
    bool measuring = false;
    static int onStream(char*, char* data, unsigned len, void* user)
    {
        const uint32_t now = wallMs32();
        tag_stStreamHead h;
        if (!StreamHead_Read(reinterpret_cast<uint8_t*>(data), len, &h) || h.nCodecID != STREAM_KIND_H264)
            return 0;
        auto* s = static_cast<Stats*>(user);
        std::lock_guard<std::mutex> g(s->m);
        if (s->measuring) {
            s->latency.push_back(int(int32_t(now - h.nTimeStamp)));
            s->bytes += len - kStreamHeadSize;
        }
        return 0;
    }
};

bool run(const std::string& clip, int streams, int seconds, const lvtest::TempDir& dir)
{
    std::vector<std::unique_ptr<lvtest::CamsimProcess>> cams;
    std::vector<std::string> dids;
    std::vector<std::unique_ptr<Stats>> stats;
    std::vector<std::unique_ptr<Recorder>> recs;
    for (int i = 0; i < streams; ++i) {
        dids.push_back("VXL-" + std::to_string(500000 + i) + "-BENCH");
        lvtest::CamsimConfig c;
        c.did = dids.back();
        c.servers = kServerList;
        c.settings = dir.file("cam" + std::to_string(i) + ".conf");
        c.log = dir.file("log");
        c.err = dir.file("camsim" + std::to_string(i) + ".err");
        c.options = {"--lan-only", "--family", "4D05", "--video", clip, "--fps", "25"};
        c.password = kPassword;
        c.loginKey = kKey;
        c.startMs = 5000;
        lvtest::CamsimProcess::writeSettings(c.settings, kPassword);
        cams.push_back(std::make_unique<lvtest::CamsimProcess>());
        if (!cams.back()->start(std::move(c))) {
            fprintf(stderr, "%s\n", cams.back()->why().c_str());
            return false;
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int i = 0; i < streams; ++i) {
        stats.push_back(std::make_unique<Stats>());
        recs.push_back(std::make_unique<Recorder>());
        char* did = &dids[size_t(i)][0];
        VXP2P_Connect(did, const_cast<char*>("admin"), const_cast<char*>(kPassword));
        VXP2P_SetRecvMsgCallback(did, Recorder::onMsg, recs.back().get());
        VXP2P_SetStreamCallback(did, Stats::onStream, stats.back().get());
    }
    for (int i = 0; i < streams; ++i) {
        if (!recs[size_t(i)]->sawStatus(CONNECT_STATUS_CONNECTED, 20000)) {
            fprintf(stderr, "session %d did not connect\n", i);
            return false;
        }
        VXP2P_SendMsg(&dids[size_t(i)][0], VXP2P_MSG_START_VIDEO, nullptr, 0);
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));  // past the start
    for (auto& s : stats) {
        std::lock_guard<std::mutex> g(s->m);
        s->measuring = true;
    }
    const double cpu0 = cpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double cpu = cpuSeconds() - cpu0;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::vector<int> all;
    uint64_t bytes = 0;
    size_t frames = 0;
    for (auto& s : stats) {
        std::lock_guard<std::mutex> g(s->m);
        s->measuring = false;
        all.insert(all.end(), s->latency.begin(), s->latency.end());
        bytes += s->bytes;
        frames += s->latency.size();
    }
    printf("%7d | %9.1f | %11.2f | %14.1f | %7d | %7d\n", streams, double(frames) / wall / streams,
        double(bytes) * 8 / wall / 1e6 / streams, 100.0 * cpu / wall / streams, percentile(all, 0.5),
        percentile(all, 0.99));
    fflush(stdout);
    for (int i = 0; i < streams; ++i)
        VXP2P_Disconnect(&dids[size_t(i)][0]);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    int seconds = 10;
    for (int i = 1; i + 1 < argc; ++i)
        if (strcmp(argv[i], "--seconds") == 0)
            seconds = atoi(argv[i + 1]);
    if (!enterNamespace(89)) {
        fprintf(stderr, "bench_media_stream: cannot build the network namespace (run as root)\n");
        return 1;
    }
    lvtest::TempDir dir("lv-bench-media");
    const std::string clip = dir.file("clip.h264");
    const std::string cmd = "ffmpeg -nostdin -y -loglevel error -f lavfi -i testsrc2=size=1920x1080:rate=25 -t 8 "
                            "-vf noise=alls=12:allf=t -c:v libx264 -preset veryfast -bf 0 -g 50 "
                            "-b:v 4M -minrate 4M -maxrate 4M -bufsize 2M "
                            "-pix_fmt yuv420p -bsf:v h264_metadata=aud=insert -f h264 '" + clip + "'";
    if (system(cmd.c_str()) != 0) {
        fprintf(stderr, "bench_media_stream: ffmpeg failed\n");
        return 1;
    }
    P2PServerOptions o;
    o.servers = {addr("10.89.0.1", 32100), addr("10.89.0.3", 32100), addr("10.89.0.4", 32100)};
    o.loginKey = kKey;
    P2PServerSim sim(o);
    if (sim.start() != 0)
        return 1;
    VXP2P_INIT_STR rec[2];
    memset(rec, 0, sizeof(rec));
    VIRU_EncodeString(kServerList, rec[0].initString, sizeof(rec[0].initString));
    rec[1] = rec[0];
    strcpy(rec[1].prefix, "VXL");
    VXP2P_Initialize(rec, 2);
    printf("1080p H.264, 4 Mbit/s, 25 fps from camsim; %d s per run; figures per stream\n", seconds);
    printf("streams | frames/s  | Mbit/s recv | CPU %% of core | p50 ms  | p99 ms\n");
    bool ok = run(clip, 1, seconds, dir) && run(clip, 8, seconds, dir);
    VXP2P_DeInitialize();
    sim.stop();
    return ok ? 0 : 1;
}

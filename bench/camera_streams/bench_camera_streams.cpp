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
// With --camsim-cpu every camsim runs on core C alone, so that the cameras (pin this process
// with taskset) are measured without the simulators on their core.
// (root: it builds a network namespace; LV_BINARY_DIR and LV_SOURCE_DIR as under CTest)
#include <QCoreApplication>

#include <cstring>

#include "bench/CameraStreamRig.h"

using benchtiming::percentile;

namespace {

bool runOnce(streamrig::Rig& rig, const std::string& clip, const char* name, int streams, int seconds,
             double barePerFrame)
{
    if (!rig.startCameras(clip, streams))
        return false;
    const long rss0 = streamrig::rssKiB();
    streamrig::CameraOnly m;
    if (!streamrig::measureCameraOnly(rig.cameras(), 3000, seconds, &m))
        return false;
    const double bare = barePerFrame * 25.0;
    printf("%-6s %7d | %9.1f | %13.1f | %13.1f | %6.2f | %6d | %6d | %9.1f | %s\n", name, streams,
           m.framesPerSecond, 100.0 * m.cpuPerStream, 100.0 * bare, m.cpuPerStream / bare, percentile(m.latency, 0.5),
           percentile(m.latency, 0.99), double(std::max(m.rssBeforeKiB, m.rssAfterKiB) - rss0) / 1024.0 / streams,
           streamrig::loadAverage().c_str());
    fflush(stdout);
    rig.stopCameras();
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    int seconds = 10;
    std::string runs = "360p:1,4,16,36;720p:1,4,16,36;1080p:1,4,16,36";
    int camsimCpu = -1;
    for (int i = 1; i + 1 < argc; ++i) {
        if (strcmp(argv[i], "--camsim-cpu") == 0)
            camsimCpu = atoi(argv[i + 1]);
        if (strcmp(argv[i], "--seconds") == 0)
            seconds = atoi(argv[i + 1]);
        if (strcmp(argv[i], "--runs") == 0)
            runs = argv[i + 1];
    }
    streamrig::Rig rig(93);
    rig.setCamsimCpu(camsimCpu);
    if (!rig.prepare("bench_camera_streams"))
        return 1;
    QCoreApplication app(argc, argv);
    if (!rig.start())
        return 1;

    printf("Live H.264 at 25 fps from camsim (one per camera), decoded to YUV by each camera; %d s per run\n",
           seconds);
    printf("%-6s %7s | %9s | %13s | %13s | %6s | %6s | %6s | %9s | %s\n", "clip", "streams", "frames/s",
           "CPU %/stream", "bare decode %", "ratio", "p50 ms", "p99 ms", "MiB/cam", "load");
    const bool ok = streamrig::forEachRun(rig, runs, [&](const std::string& name, const std::string& clip,
                                                         double bare, int n) {
        return runOnce(rig, clip, name.c_str(), n, seconds, bare);
    });
    rig.stop();
    return ok ? 0 : 1;
}

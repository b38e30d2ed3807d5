// Camera streams benchmark: N cameras (ZQ_Camera) each connected over a real P2P session to its own
// camsim in this process's network namespace, live H.264 at 25 fps decoded by each camera's worker
// to YUV frame signals on this (the user-interface) thread. For each run it prints, per stream:
//  - CPU of this process as a share of one core, and its ratio to the floor: N bare libavcodec
//    decode loops (one thread each, send/receive) of the same clip at the same 25 fps, on the
//    same cores; and the bare loop as fast as it can go, with the ratio to that;
//  - thread wake-ups (voluntary context switches of all threads) per frame delivered;
//  - copies of a picture per frame delivered, counted at memcpy (bench/PictureCopies.h): whole
//    pictures, a plane its share; beside them the other large copies in KiB per frame;
//  - latency from camsim stamping a frame (its wall clock, the frame head's time stamp) to the
//    YUV frame signal reaching its receiver: p50 and p99;
//  - resident memory added per camera while streaming.
// The first line gives the CPU one hand-over between two threads costs on this machine: the
// camera path hands every frame from the P2P receive thread to the device library's reader, to
// the camera's worker, to the user-interface thread.
//
//   bench_camera_streams [--seconds N] [--runs 360p:1,4,16,36;720p:1,4,16,36;1080p:1,4,16,36]
//                        [--camsim-cpu CPUS]
// With --camsim-cpu every camsim and the P2P server stand-in run on those cores alone (a list as
// taskset takes it: "1", "6-7"), so that the cameras (pin this process with taskset to others)
// are measured without the simulators on their cores. Each datagram the cameras send (their
// acknowledgements) then wakes a simulator on another core, and in a virtual machine that
// cross-core wake is charged to the sending thread: `taskset -c 0 ... --camsim-cpu 0` keeps them
// on one core, which a real camera on the network does not cost either.
// With LV_BENCH_THREADS=1 in the environment each run also lists the CPU of every thread of this
// process that used over 0.1 % of a core while measured.
// (root: it builds a network namespace; LV_BINARY_DIR and LV_SOURCE_DIR as under CTest)
#include <QCoreApplication>

#include <cstring>

#include "bench/CameraStreamRig.h"

using benchtiming::percentile;

namespace {

bool runOnce(streamrig::Rig& rig, const streamrig::RunClip& clip, int streams, int seconds)
{
    // The floor first, with nothing else running in this process.
    const double floor = 25.0 * streamrig::pacedDecodeCpuPerFrame(clip.units, streams, seconds);
    const double tight = 25.0 * clip.tightPerFrame;
    if (!rig.startCameras(clip.file, streams))
        return false;
    const long rss0 = streamrig::rssKiB();
    streamrig::CameraOnly m;
    if (!streamrig::measureCameraOnly(rig.cameras(), 3000, seconds, &m))
        return false;
    const double frames = double(m.frames);
    printf("%-6s %7d | %8.1f | %7.2f | %7.2f | %6.2f | %7.2f | %6.2f | %7.1f | %6.2f %7.1f | %6d | %6d | %7.1f | %s\n",
           clip.name.c_str(), streams, m.framesPerSecond, 100.0 * m.cpuPerStream, 100.0 * floor,
           m.cpuPerStream / floor, 100.0 * tight, m.cpuPerStream / tight, m.wakesPerFrame, m.copiesPerFrame,
           frames > 0 ? double(m.copies.otherBytes) / 1024.0 / frames : 0.0,
           percentile(m.latency, 0.5), percentile(m.latency, 0.99),
           double(std::max(m.rssBeforeKiB, m.rssAfterKiB) - rss0) / 1024.0 / streams, streamrig::loadAverage().c_str());
    fflush(stdout);
    rig.stopCameras();
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    int seconds = 10;
    std::string runs = "360p:1,4,16,36;720p:1,4,16,36;1080p:1,4,16,36";
    std::string camsimCpus;
    for (int i = 1; i + 1 < argc; ++i) {
        if (strcmp(argv[i], "--camsim-cpu") == 0)
            camsimCpus = argv[i + 1];
        if (strcmp(argv[i], "--seconds") == 0)
            seconds = atoi(argv[i + 1]);
        if (strcmp(argv[i], "--runs") == 0)
            runs = argv[i + 1];
    }
    streamrig::Rig rig(93);
    rig.setCamsimCpus(camsimCpus);
    if (!rig.prepare("bench_camera_streams"))
        return 1;
    QCoreApplication app(argc, argv);
    if (!rig.start())
        return 1;

    printf("Live H.264 at 25 fps from camsim (one per camera), decoded to YUV by each camera; %d s per run\n",
           seconds);
    printf("One hand-over between two threads costs %.1f us of CPU here\n", streamrig::handOverMicroseconds());
    printf("CPU in %% of one core per stream; floor: bare decode at 25 fps, N loops; tight: bare decode back to back\n");
    printf("%-6s %7s | %8s | %7s | %7s | %6s | %7s | %6s | %7s | %6s %7s | %6s | %6s | %7s | %s\n", "clip",
           "streams", "frames/s", "CPU %", "floor %", "ratio", "tight %", "ratio", "wakes/f", "copy/f", "KiB/f",
           "p50 ms", "p99 ms", "MiB/cam", "load");
    const bool ok = streamrig::forEachRun(
        rig, runs, [&](const streamrig::RunClip& clip, int n) { return runOnce(rig, clip, n, seconds); });
    rig.stop();
    return ok ? 0 : 1;
}

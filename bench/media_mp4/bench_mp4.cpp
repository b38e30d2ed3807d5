// Recording throughput against the ffmpeg program on the same streams:
//   writer: VXMP4_* muxing H.264 + AAC frames held in memory, against
//           `ffmpeg -i clip.h264 -i tone.aac -c copy out.mp4`;
//   reader: VXMP4Read_* reading every frame of that recording, against
//           `ffmpeg -i rec.mp4 -c copy -bsf:v h264_mp4toannexb -f null -`.
// The ffmpeg times include its start-up, so the clip is long enough for that not to matter much.
// Prints bytes per second of each and the ratio (ours / ffmpeg's); the target is 0.9 or more.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "media_mp4/Mp4Fixture.h"

using namespace mp4test;
using Clock = std::chrono::steady_clock;

namespace {

double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

template <typename F>
double best(int runs, F f)
{
    double b = 1e9;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        f();
        const double s = seconds(t0, Clock::now());
        if (s < b)
            b = s;
    }
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::atoi(argv[1]) : 4500; // three minutes at 25 per second
    const int runs = 5;
    TempDir dir;
    std::printf("making a %d-frame 640x360 H.264 clip and its AAC sound...\n", frames);
    const auto video = videoFrames(dir, "clip", 640, 360, frames, "", 1000, 50);
    const auto audio = aacFrames(dir, 16000, 1, frames / 25.0, 1000);
    if (video.empty() || audio.empty()) {
        std::fprintf(stderr, "fixture failed\n");
        return 1;
    }
    const auto all = interleave(video, audio);
    size_t bytes = 0;
    for (const auto& f : all)
        bytes += f.data.size();
    // The same streams as files for ffmpeg.
    std::vector<uint8_t> h264, aac;
    for (const auto& f : video)
        h264.insert(h264.end(), f.data.begin(), f.data.end());
    for (const auto& f : audio)
        aac.insert(aac.end(), f.data.begin(), f.data.end());
    vxtest::writeFile(dir.file("clip.h264"), h264);
    vxtest::writeFile(dir.file("tone.aac"), aac);

    const std::string ours = dir.file("ours.mp4");
    const double wOurs = best(runs, [&] { writeRecording(ours, all, 259, 16000, 1); });
    const double wFf = best(runs, [&] {
        vxtest::run("ffmpeg -nostdin -v error -y -framerate 25 -i '" + dir.file("clip.h264") + "' -i '" +
                    dir.file("tone.aac") + "' -c copy '" + dir.file("ff.mp4") + "'");
    });

    size_t readBytes = 0;
    const double rOurs = best(runs, [&] {
        const auto r = readRecording(ours);
        readBytes = 0;
        for (const auto* list : {&r.video, &r.audio})
            for (const auto& f : *list)
                readBytes += f.data.size();
    });
    const double rFf = best(runs, [&] {
        vxtest::run("ffmpeg -nostdin -v error -i '" + ours + "' -c copy -bsf:v h264_mp4toannexb -f null -");
    });

    const double mb = bytes / 1e6;
    std::printf("frames: %zu video + %zu audio, %.1f MB\n", video.size(), audio.size(), mb);
    std::printf("writer: ours %.1f ms (%.0f MB/s), ffmpeg -c copy %.1f ms (%.0f MB/s), ratio %.2f\n", wOurs * 1e3,
                mb / wOurs, wFf * 1e3, mb / wFf, wFf / wOurs);
    std::printf("reader: ours %.1f ms (%.0f MB/s), ffmpeg mp4toannexb %.1f ms (%.0f MB/s), ratio %.2f\n",
                rOurs * 1e3, readBytes / 1e6 / rOurs, rFf * 1e3, mb / rFf, rFf / rOurs);
    return 0;
}

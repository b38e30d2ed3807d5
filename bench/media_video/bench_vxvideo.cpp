// Video codec library against FFmpeg on the same clips: decode time per frame (the ffmpeg program,
// one thread), YUV to RGB24 against libswscale (also each conversion path alone), and the JPEG
// encoder on 720p pictures. Clips are made with x264 (no B-frames, GOP 50) into a temporary folder
// and removed afterwards.
//   bench_vxvideo [frames per clip, default 150]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

#include "media/VX_VideoCodec/ColorConvert.h"
#include "media/VX_VideoCodec/VXVideoCodec.h"
#include "tests/media_video/VideoFixture.h"

namespace {

using Clock = std::chrono::steady_clock;

// Keeps fractions of a millisecond, because one RGB conversion can take less than a whole one.
double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// rtime of `ffmpeg -benchmark`: the decoding run without process start-up; best of three.
double ffmpegDecodeMs(const std::string& clip, const std::string& dir)
{
    double best = 1e30;
    for (int i = 0; i < 3; ++i) {
        const std::string log = dir + "/ffbench.txt";
        // ffmpeg prints its benchmark line on stderr, so `2>&1` has to follow the redirection for
        // both streams to reach the log. The null muxer discards the pictures, and the log is
        // overwritten on each pass.
        const std::string cmd = "ffmpeg -nostdin -hide_banner -benchmark -threads 1 -i '" + clip +
                                "' -f null - > '" + log + "' 2>&1";
        if (std::system(cmd.c_str()) != 0)
            return -1;
        const auto text = vxtest::readFile(log);
        const std::string s(text.begin(), text.end());
        // The number starts six characters on, after `rtime=`, and atof stops at the unit:
        // `rtime=0.512s` gives 0.512, so 512 ms.
        const auto pos = s.find("rtime=");
        if (pos == std::string::npos)
            return -1;
        best = std::min(best, std::atof(s.c_str() + pos + 6) * 1000.0);
    }
    return best;
}

// One test size. The name is both the table label and the stem of the .h264 file; w and h must be
// even, because the chroma planes are addressed with half of each.
struct Clip {
    const char* name;
    int w, h;
};

}  // namespace

// Each clip goes through encoding, splitting, three decoding runs and the colour conversions in
// turn. Pictures kept from the first decoding run are the input of the conversions, and one from
// the 720p clip is the input of the JPEG test at the end.
int main(int argc, char** argv)
{
    // Text that is not a number becomes 0 in atoi and so ends up as 10 frames, the lower limit.
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 150;
    vxtest::TempDir dir;
    if (dir.path().empty())
        return 1;
    const Clip clips[] = {{"360p", 640, 360}, {"720p", 1280, 720}, {"1080p", 1920, 1080}};

    std::printf("%-6s %7s | %-22s %-22s %6s | %-14s %-14s %6s\n", "clip", "frames", "VXVideo decode ms/frame",
                "ffmpeg -threads 1", "ratio", "our RGB24 ms", "swscale ms", "ratio");
    std::vector<uint8_t> jpegSource;
    // Held back until the loop ends, so that the per-path lines do not break up the main table.
    std::vector<std::string> pathLines;
    for (const auto& c : clips) {
        const std::string clip = dir.file(std::string(c.name) + ".h264");
        char opts[256];
        std::snprintf(opts, sizeof(opts), "-pix_fmt yuv420p -preset medium");
        char cmd[1024];
        // The bit rate follows the picture area, so the clips have about the same bits per pixel:
        // 640x360 / 500 gives 460 kbit/s, 1280x720 gives 1843 and 1920x1080 gives 4147.
        std::snprintf(cmd, sizeof(cmd),
                      "ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=%dx%d:rate=25 -frames:v %d "
                      "-c:v libx264 %s -bf 0 -g 50 -b:v %dk -f h264 '%s'",
                      c.w, c.h, frames, opts, c.w * c.h / 500, clip.c_str());
        if (std::system(cmd) != 0) {
            std::fprintf(stderr, "cannot make %s\n", clip.c_str());
            return 1;
        }
        // Reading and splitting happen here, ahead of the clock, so our decode time holds just the
        // decoder calls.
        const auto aus = vxtest::splitAccessUnits(vxtest::readFile(clip));
        // 4:2:0 takes one luma byte per pixel plus two quarter-size chroma planes: 640x360 needs
        // 345,600 bytes.
        const size_t pic = static_cast<size_t>(c.w) * c.h * 3 / 2;
        std::vector<uint8_t> yuv(pic), keep;
        std::vector<std::vector<uint8_t>> pictures;

        double best = 1e30;
        for (int run = 0; run < 3; ++run) {
            // Each run has its own decoder handle, created before the clock starts and destroyed
            // after it is read.
            void* h = nullptr;
            VXVideo_Create(1, &h);
            const auto t0 = Clock::now();
            int ok = 0;
            for (const auto& au : aus) {
                // Set again for each access unit, since the call receives a pointer to it and must
                // be offered the whole buffer.
                unsigned long len = pic;
                // The comparison binds before `+=`, so a return of 1 adds one and anything else
                // adds nothing.
                ok += VXVideo_Decode2YUV(h, au.data(), au.size(), yuv.data(), &len, nullptr, nullptr) == 1;
                // Up to 20 pictures are copied, in run 0 only. The copying is inside that run's
                // time, but the best of three can come from runs 1 and 2, which copy nothing.
                if (run == 0 && pictures.size() < 20 && ok > 0)
                    pictures.push_back(yuv);
            }
            best = std::min(best, msSince(t0));
            VXVideo_Destroy(&h);
            // The clips have no B-frames, so one picture is expected for each access unit. A
            // shortfall ends the bench, because the time is divided by the number of access units.
            if (ok != static_cast<int>(aus.size())) {
                std::fprintf(stderr, "%s: only %d of %zu frames decoded\n", c.name, ok, aus.size());
                return 1;
            }
        }
        const double ours = best / aus.size();
        const double ff = ffmpegDecodeMs(clip, dir.path()) / aus.size();

        // Colour conversion on the decoded pictures.
        std::vector<uint8_t> rgb(static_cast<size_t>(c.w) * c.h * 3);
        // Best of seven passes over the pictures: other work on the machine only ever adds time.
        const auto bestPerPicture = [&](const auto& convertOne) {
            double best = 1e30;
            for (int pass = 0; pass < 7; ++pass) {
                const auto t0 = Clock::now();
                for (const auto& p : pictures)
                    convertOne(p);
                best = std::min(best, msSince(t0) / pictures.size());
            }
            return best;
        };
        const double ourRgb = bestPerPicture([&](const std::vector<uint8_t>& p) {
            unsigned long len = rgb.size();
            VXVideo_YUV420toRGB24(p.data(), p.size(), rgb.data(), &len, c.w, c.h);
        });

        // Source and target sizes are equal, so the figure is for colour conversion without
        // resizing. The context is made and freed outside the timed passes.
        SwsContext* sws = sws_getContext(c.w, c.h, AV_PIX_FMT_YUV420P, c.w, c.h, AV_PIX_FMT_RGB24, SWS_BILINEAR,
                                         nullptr, nullptr, nullptr);
        const double swsRgb = bestPerPicture([&](const std::vector<uint8_t>& p) {
            // Plane starts in the packed buffer: for 640x360, Y is at 0, U at 230,400 and V at
            // 288,000.
            const uint8_t* src[3] = {p.data(), p.data() + c.w * c.h, p.data() + c.w * c.h * 5 / 4};
            const int srcStride[3] = {c.w, c.w / 2, c.w / 2};
            uint8_t* dst[1] = {rgb.data()};
            const int dstStride[1] = {c.w * 3};
            sws_scale(sws, src, srcStride, 0, c.h, dst, dstStride);
        });
        sws_freeContext(sws);

        // Each conversion path on its own (the library runs the best one).
        char paths[160] = "";
        const char* pathNames[] = {"portable", "sse2", "avx2"};
        for (int pi = 0; pi < 3; ++pi) {
            // The loop index is cast straight to the enum, so the names above must stay in the
            // order of its values 0 to 2.
            const auto path = static_cast<Rgb24Path>(pi);
            if (!Rgb24PathAvailable(path))
                continue;
            const double ms = bestPerPicture([&](const std::vector<uint8_t>& p) {
                yuv420torgb24_path(path, p.data(), c.w, p.data() + c.w * c.h, p.data() + c.w * c.h * 5 / 4, c.w / 2,
                                   rgb.data(), c.w, c.h);
            });
            // Appends to what earlier paths wrote, bounded by the space left. A factor below 1
            // means the path took less time than swscale.
            const size_t used = std::strlen(paths);
            std::snprintf(paths + used, sizeof(paths) - used, " %s %.3f ms (%.2fx swscale)", pathNames[pi], ms,
                          ms / swsRgb);
        }
        pathLines.push_back(std::string(c.name) + ":" + paths);

        std::printf("%-6s %7zu | %-22.3f %-22.3f %6.3f | %-14.3f %-14.3f %6.3f\n", c.name, aus.size(), ours, ff,
                    ours / ff, ourRgb, swsRgb, ourRgb / swsRgb);
        // The JPEG test below passes 1280x720 as fixed numbers, so it has to get its picture from
        // this clip.
        if (c.h == 720)
            jpegSource = pictures.back();
    }

    std::printf("RGB24 by path (best here: %d):\n", static_cast<int>(Rgb24BestPath()));
    for (const auto& line : pathLines)
        std::printf("  %s\n", line.c_str());

    // JPEG encoder, 720p.
    std::vector<uint8_t> jpg(1280 * 720 * 3);
    const int reps = 20;
    const auto t0 = Clock::now();
    unsigned long size = 0;
    for (int r = 0; r < reps; ++r) {
        unsigned long len = jpg.size();
        // Success is 0 here, while the decode call above reports success with 1.
        if (VXVideo_YUV420toJPG(jpegSource.data(), jpegSource.size(), jpg.data(), &len, 1280, 720) != 0) {
            std::fprintf(stderr, "JPEG encoding failed\n");
            return 1;
        }
        size = len;
    }
    // This is the mean of all 20 repetitions, not the best of several as in the table.
    std::printf("JPEG 1280x720 quality 75: %.2f ms per picture, %lu bytes\n", msSince(t0) / reps, size);
    return 0;
}

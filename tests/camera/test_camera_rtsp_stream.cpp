// camsim's address-mode RTSP stream over 30 seconds, through camsim's own port, read two ways at
// once: the ffmpeg program decodes it without one error line, and a camera by address (the RTSP
// reader and the H.264 decoder) counts no damaged picture. Once with camsim's default of several
// slices per picture, once with one slice; ffmpeg's trace of the slice headers shows which
// stream came.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "CameraTestUtil.h"
#include "CamsimProcess.h"
#include "TestSupport.h"
#include "core_app/AppTestEnv.h"
#include "devicesdk_channel/ChannelE2E.h"

using namespace camtest;
using chtest::Child;
using chtest::readText;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kPassword = "rtsp-secret";
constexpr int kSeconds = 30;
constexpr int kFps = 15;  // camsim's RTSP frame rate

struct StreamCase {
    const char* name;
    std::vector<std::string> options;  // camsim's
    int slices;                        // per picture, as the stream must carry them
};

void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class CameraRtspStream : public ::testing::TestWithParam<StreamCase> {
protected:
    lvtest::TempDir m_dir{"lv-camera-rtsp"};
};

// What the ffmpeg program made of the stream.
struct FfmpegReading {
    int frames = -1;      // pictures decoded (its progress report)
    int slices = 0;       // slice headers in the trace of the copied stream
    int pictures = 0;     // of them, slices that begin a picture
    std::vector<int> perPicture;  // the slices of each picture, from the one that begins it
    std::vector<std::string> errors, warnings;
};

FfmpegReading readFfmpeg(const std::string& logFile, const std::string& progressFile)
{
    FfmpegReading r;
    static const std::regex firstMb("first_mb_in_slice +[01]+ = ([0-9]+)$");
    std::smatch m;
    for (const std::string& l : chtest::fileLines(logFile)) {
        if (l.find("[error]") != std::string::npos || l.find("[fatal]") != std::string::npos)
            r.errors.push_back(l);
        else if (l.find("[warning]") != std::string::npos)
            r.warnings.push_back(l);
        else if (std::regex_search(l, m, firstMb)) {
            ++r.slices;
            if (m[1] == "0") {
                ++r.pictures;
                r.perPicture.push_back(0);
            }
            if (!r.perPicture.empty())
                ++r.perPicture.back();
        }
    }
    for (const std::string& l : chtest::fileLines(progressFile))
        if (l.compare(0, 6, "frame=") == 0)
            r.frames = std::stoi(l.substr(6));
    return r;
}

std::string lines(const std::vector<std::string>& v, size_t most = 10)
{
    std::string out;
    for (size_t i = 0; i < v.size() && i < most; ++i)
        out += v[i] + "\n";
    return out;
}

TEST_P(CameraRtspStream, DecodesWithoutDamage)
{
    const StreamCase& c = GetParam();
    ASSERT_TRUE(lvtest::CamsimProcess::writeSettings(m_dir.file("cam.conf"), kPassword));
    lvtest::CamsimConfig config;
    config.settings = m_dir.file("cam.conf");
    config.log = m_dir.file("requests.log");
    config.err = m_dir.file("camsim.err");
    config.options = c.options;
    config.password = kPassword;
    lvtest::CamsimProcess camsim;
    ASSERT_TRUE(camsim.start(std::move(config))) << camsim.why();
    ASSERT_TRUE(camsim.said("RTSP stream ready", 30000)) << camsim.err();
    const int port = camsim.port();

    // The camera by address: its live video decoded on its own worker.
    TestCamera cam(addressDevice("127.0.0.1", port, "admin", kPassword));
    Receiver rx(&cam);
    std::atomic<int> pictures{0};
    std::atomic<int64_t> firstPictureMs{-1};
    const auto t0 = Clock::now();
    const auto sinceStart = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
    };
    QObject::connect(&cam, &ZQ_Camera::sig_receiveOneVideoFrame, &rx,
                     [&](const QString&, int kind, const char*, int, int, int, int, int, int, int, void*) {
                         if (kind != 2)  // the YUV picture of a live frame
                             return;
                         int64_t none = -1;
                         firstPictureMs.compare_exchange_strong(none, sinceStart());
                         ++pictures;
                     });
    ASSERT_EQ(cam.connectToDevice(), 1);
    ASSERT_TRUE(rx.waitConnect(CAMERA_CONNECT_OK, 15000)) << camsim.err();
    ASSERT_EQ(cam.startVideo(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pictures.load() > 0; }, 20000)) << readText(m_dir.file("requests.log"));

    // The ffmpeg program on the same stream beside it: the pictures decoded, and the copied
    // stream's slice headers traced.
    const std::string url = "rtsp://admin:" + std::string(kPassword) + "@127.0.0.1:" + std::to_string(port) + "/live/ch0";
    const std::string secs = std::to_string(kSeconds);
    Child ffmpeg({"/usr/bin/ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "level+info", "-progress",
                  m_dir.file("progress.txt"), "-rtsp_transport", "tcp", "-i", url, "-map", "0:v", "-t", secs, "-f",
                  "null", "-", "-map", "0:v", "-t", secs, "-c", "copy", "-bsf:v", "trace_headers", "-f", "null", "-"},
                 {}, m_dir.file("ffmpeg.log"));
    const auto ffmpegEnded = [&] {
        return readText(m_dir.file("progress.txt")).find("progress=end") != std::string::npos;
    };
    // Both have had their 30 seconds of stream: bounded well beyond that on a loaded machine.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ffmpegEnded() && sinceStart() - firstPictureMs.load() >= kSeconds * 1000; },
        (kSeconds + 60) * 1000))
        << readText(m_dir.file("ffmpeg.log")).substr(0, 4000);
    const int64_t spanMs = sinceStart() - firstPictureMs.load();
    const int decoded = pictures.load();
    const uint64_t damaged = cam.damagedPictures();
    EXPECT_EQ(cam.stopVideo(), 1);
    // It ends by itself after its progress said so; a signal sent at once could still find it
    // closing its output on a loaded machine (and make it answer 255).
    EXPECT_EQ(ffmpeg.stop(0, 15000), 0);

    const FfmpegReading f = readFfmpeg(m_dir.file("ffmpeg.log"), m_dir.file("progress.txt"));
    EXPECT_TRUE(f.errors.empty()) << c.name << ": " << f.errors.size() << " error lines\n" << lines(f.errors);
    EXPECT_GE(f.frames, kSeconds * kFps * 9 / 10) << c.name;
    ASSERT_GT(f.pictures, 0) << c.name;
    // Every picture carries all its slices; the copy joins and leaves a live stream, so the slices
    // before the first picture's beginning and the last picture's may be cut off.
    for (size_t i = 0; i + 1 < f.perPicture.size(); ++i)
        if (f.perPicture[i] != c.slices) {
            ADD_FAILURE() << c.name << ": picture " << i << " of " << f.pictures << " has " << f.perPicture[i]
                          << " slices (" << f.slices << " slices in all)";
            break;
        }
    EXPECT_LE(f.perPicture.back(), c.slices) << c.name;
    EXPECT_EQ(damaged, 0u) << c.name << ": " << damaged << " of " << decoded << " pictures damaged";
    // The picture signals a loaded test thread falls behind on are dropped by the camera (the
    // decoder has counted them all the same): most of 30 seconds' pictures must have come.
    EXPECT_GE(decoded, int(spanMs * kFps * 2 / 3 / 1000)) << c.name << " over " << spanMs << " ms";
    std::printf("%s: ffmpeg %d pictures, %d error lines, %d warnings, %d slices per picture; camera %d pictures in "
                "%lld ms, %llu damaged\n",
                c.name, f.frames, int(f.errors.size()), int(f.warnings.size()),
                f.pictures ? f.slices / f.pictures : 0, decoded, static_cast<long long>(spanMs),
                static_cast<unsigned long long>(damaged));
}

INSTANTIATE_TEST_SUITE_P(Slices, CameraRtspStream,
                         ::testing::Values(StreamCase{"several slices (camsim's default)", {}, 4},
                                           StreamCase{"one slice", {"--rtsp-slices", "1"}, 1}),
                         [](const ::testing::TestParamInfo<StreamCase>& i) {
                             return i.param.slices == 1 ? std::string("OneSlice") : std::string("DefaultSlices");
                         });

}  // namespace

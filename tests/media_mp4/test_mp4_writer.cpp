// The recording writer through VXMP4_*, checked with ffprobe and ffmpeg on the files it leaves.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <atomic>
#include <sstream>
#include <thread>

#include "media_mp4/Mp4Fixture.h"

using namespace mp4test;

namespace {

bool exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

bool has(const std::string& text, const std::string& line)
{
    for (const auto& l : lines(text))
        if (l == line)
            return true;
    return false;
}

// Presentation times (ticks) of one stream's packets, in file order.
std::vector<long> packetPts(const std::string& file, const char* stream)
{
    std::vector<long> pts;
    for (const auto& l : lines(capture("ffprobe -v error -select_streams " + std::string(stream) +
                                       " -of csv=p=0 -show_entries packet=pts '" + file + "'")))
        pts.push_back(std::stol(l));
    return pts;
}

} // namespace

TEST(Mp4Writer, OpenArgumentsAndNullHandles)
{
    struct Case {
        const char* path;
        int w, h, video, rate, channels, audio;
        int expect;
    };
    const Case cases[] = {
        {"x.mp4", 640, 480, 2, 0, 0, 0, 0},
        {nullptr, 640, 480, 2, 0, 0, 0, -1},
        {"x.mp4", -1, 480, 2, 0, 0, 0, -1},
        {"x.mp4", 640, -1, 2, 0, 0, 0, -1},
        {"x.mp4", 640, 480, 0, 0, 0, 0, -2},
        {"x.mp4", 640, 480, 260, 0, 0, 0, -2},
        {"x.mp4", 640, 480, 259, 0, 0, 0, 0},       // every codec up to 259 means H.264
        {"x.mp4", 640, 480, 2, 16000, 1, 260, -3},
        {"x.mp4", 640, 480, 2, 16000, 1, 255, -3},
        {"x.mp4", 640, 480, 2, 0, 1, 258, -3},      // audio without a rate
        {"x.mp4", 640, 480, 2, 8000, 0, 258, -3},   // audio without channels
        {"x.mp4", 640, 480, 2, 0, 0, -5, 0},        // below 0: no audio
    };
    TempDir dir;
    for (const auto& c : cases) {
        void* h = nullptr;
        ASSERT_EQ(VXMP4_Create(&h), 0);
        const std::string path = c.path ? dir.file(c.path) : std::string();
        EXPECT_EQ(VXMP4_OpenMp4File(h, c.path ? path.c_str() : nullptr, c.w, c.h, c.video, c.rate, c.channels,
                                    c.audio),
                  c.expect)
            << (c.path ? c.path : "null") << " video " << c.video << " audio " << c.audio;
        EXPECT_EQ(VXMP4_CloseMp4File(h), 0);
        VXMP4_Destroy(&h);
        EXPECT_EQ(h, nullptr);
    }
    const uint8_t b[8] = {0, 0, 0, 1, 0x67, 0, 0, 0};
    EXPECT_EQ(VXMP4_Create(nullptr), -1);
    EXPECT_EQ(VXMP4_OpenMp4File(nullptr, "x", 1, 1, 2, 0, 0, 0), -1);
    EXPECT_EQ(VXMP4_AddVideoFrame(nullptr, b, 8, 0, 1), -1);
    EXPECT_EQ(VXMP4_AddAudioFrame(nullptr, b, 8, 0), -1);
    EXPECT_EQ(VXMP4_CloseMp4File(nullptr), -1);
    VXMP4_Destroy(nullptr);

    char ver[256] = {};
    EXPECT_EQ(VXMP4_GetSdkVer(ver, sizeof(ver)), 0x01000403u);
    EXPECT_EQ(std::string(ver).rfind("Mp4 lib.ver:1.0.4.3;bulid:2016-12-17;fingerprint:", 0), 0u) << ver;
    char small[220] = {};
    VXMP4_GetSdkVer(small, sizeof(small));
    EXPECT_EQ(small[0], 0);
    EXPECT_EQ(VXMP4_Init("anything"), 0);
    EXPECT_EQ(VXMP4_Init(nullptr), 0);
}

TEST(Mp4Writer, ContainerBrandsTagsAndTimeBases)
{
    struct Case {
        const char* name;
        int video, audio, rate;
        const char* brand;
        const char* videoTag;
        const char* audioTag; // nullptr: no audio stream
    };
    const Case cases[] = {
        {"h264.mp4", 2, 0, 0, "isom", "avc1", nullptr},
        {"aac.mp4", 2, 259, 16000, "isom", "avc1", "mp4a"},
        {"alaw.mov", 2, 258, 8000, "qt  ", "avc1", "alaw"},
        {"g726.mov", 2, 257, 8000, "qt  ", "avc1", "ms[0]E"},
        {"adpcm.mov", 2, 256, 8000, "qt  ", "avc1", "ima4"},
        {"mjpeg.mov", 1, 0, 0, "qt  ", "jpeg", nullptr},
    };
    TempDir dir;
    const auto h264 = videoFrames(dir, "v", 160, 96, 25, "", 1000);
    const auto jpeg = jpegFrames(dir, 10);
    ASSERT_FALSE(jpeg.empty());
    const auto aacFrame = aacFrames(dir, 16000, 1, 0.2, 1000).front().data;
    for (const auto& c : cases) {
        std::vector<Frame> frames = c.video == 1 ? jpeg : h264;
        if (c.audio) {
            Frame a;
            a.video = false;
            a.data = c.audio == 259 ? aacFrame : std::vector<uint8_t>(160, 0x55);
            for (uint32_t t = 1000; t < 1400; t += 80) {
                a.ts = t;
                frames.push_back(a);
            }
            frames = interleave(std::vector<Frame>(frames.begin(), frames.begin() + (c.video == 1 ? 10 : 25)),
                                std::vector<Frame>(frames.begin() + (c.video == 1 ? 10 : 25), frames.end()));
        }
        const std::string file = dir.file(c.name);
        const auto w = writeRecording(file, frames, c.audio, c.rate, 1, 96, 64, c.video);
        ASSERT_EQ(w.open, 0) << c.name;
        for (size_t i = 0; i < w.results.size(); ++i)
            ASSERT_EQ(w.results[i], 0) << c.name << " frame " << i;
        ASSERT_EQ(w.close, 0) << c.name;

        // One line per stream (type, tag, time base), then the brand.
        std::string expect = std::string("video,") + c.videoTag + ",1/90000\n";
        if (c.audioTag)
            expect += std::string("audio,") + c.audioTag + ",1/" + std::to_string(c.rate) + "\n";
        expect += std::string(c.brand) + "\n";
        EXPECT_EQ(capture("ffprobe -v error -of csv=p=0 -show_entries "
                          "format_tags=major_brand:stream=codec_type,codec_tag_string,time_base '" + file + "'"),
                  expect)
            << c.name;
        if (c.audio != 256) // the camera's ADPCM bytes are not QuickTime blocks
            EXPECT_EQ(decodeErrors(file), "") << c.name;
        else
            EXPECT_EQ(capture("ffmpeg -nostdin -v error -i '" + file + "' -map 0:v -f null - 2>&1"), "") << c.name;
    }
}

TEST(Mp4Writer, TimeStampsSizesAndCounts)
{
    TempDir dir;
    // 320 x 180 is coded as 320 x 192: the file states the picture the decoder gives.
    const auto video = videoFrames(dir, "v", 320, 180, 50, "", 200000);
    auto audio = aacFrames(dir, 16000, 1, 2.0, 200000);
    ASSERT_GE(audio.size(), 3u);
    audio[1].ts = 200100;
    audio[2].ts = 200100; // the same time stamp again
    const std::vector<Frame> head = {video[0], video[1], video[2], audio[1], audio[2]};
    const std::string file = dir.file("t.mp4");
    const auto w = writeRecording(file, head, 259, 16000, 1, 640, 480);
    for (int rc : w.results)
        EXPECT_EQ(rc, 0);
    EXPECT_EQ(packetPts(file, "v"), (std::vector<long>{90, 3600, 7200}));
    EXPECT_EQ(packetPts(file, "a"), (std::vector<long>{1600, 1616}));
    // Sample sizes: a start code becomes a length field of the same 4 bytes; a key frame leaves its
    // SPS and PPS in the file's configuration; AAC leaves its 7-byte ADTS header.
    size_t sets = 0;
    for (const auto& n : vxtest::splitNals(video[0].data))
        if (n.type == 7 || n.type == 8)
            sets += n.end - n.start;
    const std::string sizes = capture("ffprobe -v error -of csv=p=0 -show_entries packet=size '" + file + "'");
    const std::string expectSizes = std::to_string(video[0].data.size() - sets) + "\n" +
                                    std::to_string(video[1].data.size()) + "\n" + std::to_string(video[2].data.size()) +
                                    "\n" + std::to_string(audio[1].data.size() - 7) + "\n" +
                                    std::to_string(audio[2].data.size() - 7) + "\n";
    EXPECT_EQ(sizes, expectSizes);
    const std::string s = probe(file, "stream=width,height,nb_frames", "-select_streams v");
    EXPECT_TRUE(has(s, "width=320") && has(s, "height=180") && has(s, "nb_frames=3")) << s;

    // 50 frames at 25 per second.
    const std::string full = dir.file("full.mp4");
    writeRecording(full, video, 0, 0, 0);
    const std::string d = probe(full, "stream=nb_frames,duration", "-select_streams v");
    // The first frame sits at 1 ms, so the track spans 49 x 40 ms - 1 ms plus the last frame's 40 ms.
    EXPECT_TRUE(has(d, "nb_frames=50") && has(d, "duration=1.999000")) << d;

    // 44100 Hz counts 44.1 ticks per millisecond: an audio frame one second in is at 44100.
    auto a44 = aacFrames(dir, 44100, 2, 1.2, 300000);
    a44[0].ts = video[0].ts + 1000;
    const std::string f44 = dir.file("a44.mp4");
    writeRecording(f44, {video[0], a44[0]}, 259, 44100, 2);
    EXPECT_EQ(packetPts(f44, "a"), (std::vector<long>{44100}));
    const std::string s44 = probe(f44, "stream=sample_rate,channels", "-select_streams a");
    EXPECT_TRUE(has(s44, "sample_rate=44100") && has(s44, "channels=2")) << s44;
}

TEST(Mp4Writer, RepeatedAndBackwardTimeStampsKeepEveryFrame)
{
    TempDir dir;
    auto video = videoFrames(dir, "v", 160, 96, 8, "", 1000);
    const uint32_t stamps[] = {1000, 1040, 1040, 1080, 1060, 1120, 1001, 1160};
    for (size_t i = 0; i < video.size(); ++i)
        video[i].ts = stamps[i];
    const std::string file = dir.file("r.mp4");
    const auto w = writeRecording(file, video, 0, 0, 0);
    for (size_t i = 0; i < w.results.size(); ++i)
        EXPECT_EQ(w.results[i], 0) << "frame " << i;
    const auto pts = packetPts(file, "v");
    ASSERT_EQ(pts.size(), 8u);
    for (size_t i = 1; i < pts.size(); ++i)
        EXPECT_GT(pts[i], pts[i - 1]) << "packet " << i;
    EXPECT_EQ(pts[1], 3600);
    EXPECT_EQ(pts[2], 3601);  // a repeat: one tick later
    EXPECT_EQ(pts[3], 7200);
    EXPECT_EQ(pts[4], 7201);  // back by 20 ms: one tick later, and the next frame keeps its 60 ms step
    EXPECT_EQ(pts[5], 7201 + 60 * 90);
    EXPECT_EQ(pts[6], 7201 + 60 * 90 + 1); // back by 119 ms
    // Every frame decodes (ffmpeg's own output would round the one-tick steps together).
    EXPECT_EQ(capture("ffprobe -v error -count_frames -of csv=p=0 -show_entries stream=nb_read_frames '" + file +
                      "' 2>&1"),
              "8\n");
    const auto r = readRecording(file);
    ASSERT_EQ(r.video.size(), 8u);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_TRUE(r.video[i].data == video[i].data) << "frame " << i;
}

TEST(Mp4Writer, FirstFramesAndClosing)
{
    TempDir dir;
    const auto video = videoFrames(dir, "v", 160, 96, 30, "", 5000, 10);
    const auto aac = aacFrames(dir, 16000, 1, 0.3, 5000);
    const std::string file = dir.file("f.mp4");
    void* h = nullptr;
    VXMP4_Create(&h);

    // Closing before any video frame leaves nothing on disk.
    ASSERT_EQ(VXMP4_OpenMp4File(h, file.c_str(), 160, 96, 2, 16000, 1, 259), 0);
    EXPECT_EQ(VXMP4_AddAudioFrame(h, aac[0].data.data(), static_cast<int>(aac[0].data.size()), 5000), -4);
    EXPECT_EQ(VXMP4_CloseMp4File(h), 0);
    EXPECT_FALSE(exists(file));
    EXPECT_EQ(VXMP4_AddVideoFrame(h, video[0].data.data(), static_cast<int>(video[0].data.size()), 5000, 1), -6);

    // A first frame without parameter sets is refused; the next key frame starts the file.
    ASSERT_EQ(VXMP4_OpenMp4File(h, file.c_str(), 160, 96, 2, 16000, 1, 259), 0);
    EXPECT_EQ(VXMP4_AddVideoFrame(h, video[1].data.data(), static_cast<int>(video[1].data.size()), 5040, 0), -1);
    EXPECT_FALSE(exists(file));
    EXPECT_EQ(VXMP4_AddVideoFrame(h, video[10].data.data(), static_cast<int>(video[10].data.size()), 5400, 1), 0);
    EXPECT_EQ(VXMP4_AddAudioFrame(h, aac[0].data.data(), static_cast<int>(aac[0].data.size()), 5399), -3);
    EXPECT_EQ(VXMP4_AddAudioFrame(h, aac[1].data.data(), static_cast<int>(aac[1].data.size()), 5400), 0);
    EXPECT_EQ(VXMP4_AddAudioFrame(h, nullptr, 10, 5500), -EINVAL);
    EXPECT_EQ(VXMP4_CloseMp4File(h), 0);
    EXPECT_TRUE(has(probe(file, "stream=nb_frames"), "nb_frames=1"));

    // A file without an audio stream refuses audio.
    ASSERT_EQ(VXMP4_OpenMp4File(h, file.c_str(), 160, 96, 2, 0, 0, 0), 0);
    EXPECT_EQ(VXMP4_AddVideoFrame(h, video[0].data.data(), static_cast<int>(video[0].data.size()), 5000, 1), 0);
    EXPECT_EQ(VXMP4_AddAudioFrame(h, aac[1].data.data(), static_cast<int>(aac[1].data.size()), 5040), -5);
    EXPECT_EQ(VXMP4_CloseMp4File(h), 0);

    // A path longer than any file name field: refused when the file is made, never overrun.
    const std::string longPath = dir.path() + "/" + std::string(2000, 'a') + ".mp4";
    EXPECT_EQ(VXMP4_OpenMp4File(h, longPath.c_str(), 160, 96, 2, 0, 0, 0), 0);
    EXPECT_EQ(VXMP4_AddVideoFrame(h, video[0].data.data(), static_cast<int>(video[0].data.size()), 5000, 1), -2);
    EXPECT_EQ(VXMP4_CloseMp4File(h), 0);
    VXMP4_Destroy(&h);
}

// A recording whose file cannot be made says so once, at the first key frame, and then ends: later
// frames get "not open" instead of failing the same way at every key frame. Frames before the first
// key frame only wait for it.
TEST(Mp4Writer, HeaderFailureEndsTheRecordingOnce)
{
    TempDir dir;
    const auto video = videoFrames(dir, "v", 160, 96, 30, "", 5000, 10);
    const auto jpeg = jpegFrames(dir, 3);
    struct Case {
        int codec;
        const std::vector<Frame>* frames;
        int failure;
    } cases[] = {{2, &video, -2}, {1, &jpeg, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codec);
        const std::string file = dir.file("missing-folder/rec.mp4");
        void* h = nullptr;
        VXMP4_Create(&h);
        ASSERT_EQ(VXMP4_OpenMp4File(h, file.c_str(), 160, 96, c.codec, 0, 0, 0), 0);
        const auto& f = *c.frames;
        if (c.codec == 2) {
            for (int i = 1; i < 10; ++i) // mid-group frames: waiting, the file is not tried
                EXPECT_EQ(VXMP4_AddVideoFrame(h, f[i].data.data(), int(f[i].data.size()), 5000 + 40 * i, 0), -1);
        }
        EXPECT_EQ(VXMP4_AddVideoFrame(h, f[0].data.data(), int(f[0].data.size()), 5400, 1), c.failure);
        EXPECT_EQ(VXMP4_AddVideoFrame(h, f[0].data.data(), int(f[0].data.size()), 5440, 1), -6);
        EXPECT_EQ(VXMP4_AddAudioFrame(h, f[0].data.data(), int(f[0].data.size()), 5440), -2);
        EXPECT_EQ(VXMP4_CloseMp4File(h), 0);
        EXPECT_FALSE(exists(file));
        // The writer opens again as usual.
        const std::string good = dir.file("good" + std::to_string(c.codec) + ".mov");
        ASSERT_EQ(VXMP4_OpenMp4File(h, good.c_str(), 160, 96, c.codec, 0, 0, 0), 0);
        EXPECT_EQ(VXMP4_AddVideoFrame(h, f[0].data.data(), int(f[0].data.size()), 5400, 1), 0);
        EXPECT_EQ(VXMP4_CloseMp4File(h), 0);
        EXPECT_TRUE(has(probe(good, "stream=nb_frames"), "nb_frames=1"));
        VXMP4_Destroy(&h);
    }
}

TEST(Mp4Writer, OpeningAgainFinishesTheEarlierRecording)
{
    TempDir dir;
    const auto video = videoFrames(dir, "v", 160, 96, 20, "", 1000);
    const std::string first = dir.file("first.mp4");
    const std::string second = dir.file("second.mp4");
    void* h = nullptr;
    VXMP4_Create(&h);
    ASSERT_EQ(VXMP4_OpenMp4File(h, first.c_str(), 160, 96, 2, 0, 0, 0), 0);
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(VXMP4_AddVideoFrame(h, video[i].data.data(), static_cast<int>(video[i].data.size()), video[i].ts,
                                      video[i].key),
                  0);
    ASSERT_EQ(VXMP4_OpenMp4File(h, second.c_str(), 160, 96, 2, 0, 0, 0), 0); // no close in between
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(VXMP4_AddVideoFrame(h, video[i].data.data(), static_cast<int>(video[i].data.size()), video[i].ts,
                                      video[i].key),
                  0);
    // Destroying a writer with a file open finishes that file too.
    VXMP4_Destroy(&h);
    EXPECT_TRUE(has(probe(first, "stream=nb_frames"), "nb_frames=10"));
    EXPECT_TRUE(has(probe(second, "stream=nb_frames"), "nb_frames=20"));
    EXPECT_EQ(decodeErrors(first), "");
    EXPECT_EQ(decodeErrors(second), "");
}

TEST(Mp4Writer, KeyFramesLedBySeiOrDelimiterAreRecorded)
{
    TempDir dir;
    auto video = videoFrames(dir, "v", 160, 96, 20, "sei=1", 1000, 10);
    // Camera order: SEI first, then the parameter sets, then the slice.
    for (auto& f : video) {
        if (!f.key)
            continue;
        std::vector<uint8_t> sei, rest;
        for (const auto& n : vxtest::splitNals(f.data))
            (n.type == 6 ? sei : rest).insert((n.type == 6 ? sei : rest).end(), f.data.begin() + static_cast<long>(n.start),
                                              f.data.begin() + static_cast<long>(n.end));
        if (sei.empty()) // x264 puts its SEI in the first frame only: make one
            sei = {0, 0, 0, 1, 0x06, 0x05, 0x01, 0x00, 0x80};
        f.data = sei;
        f.data.insert(f.data.end(), rest.begin(), rest.end());
    }
    const std::string file = dir.file("sei.mp4");
    const auto w = writeRecording(file, video, 0, 0, 0);
    for (size_t i = 0; i < w.results.size(); ++i)
        EXPECT_EQ(w.results[i], 0) << "frame " << i;
    EXPECT_TRUE(has(probe(file, "stream=nb_frames"), "nb_frames=20"));
    EXPECT_EQ(decodeErrors(file), "");
    // Read back, the parameter sets lead the key frames; everything else is as written.
    const auto r = readRecording(file);
    ASSERT_EQ(r.video.size(), video.size());
    for (size_t i = 0; i < video.size(); ++i) {
        if (!video[i].key) {
            EXPECT_TRUE(r.video[i].data == video[i].data) << "frame " << i;
            continue;
        }
        const auto nalsIn = vxtest::splitNals(video[i].data);
        const auto nalsOut = vxtest::splitNals(r.video[i].data);
        ASSERT_EQ(nalsOut.size(), nalsIn.size()) << "frame " << i;
        EXPECT_EQ(nalsOut[0].type, 7);
        EXPECT_EQ(nalsOut[1].type, 8);
        EXPECT_EQ(nalsOut[2].type, 6);
        EXPECT_EQ(r.video[i].data.size(), video[i].data.size()) << "frame " << i;
    }
}

TEST(Mp4Writer, FramesFromTwoThreadsAndACloseBetween)
{
    TempDir dir;
    const auto video = videoFrames(dir, "v", 160, 96, 100, "", 1000, 25);
    const auto audio = aacFrames(dir, 16000, 1, 4.0, 1000);
    const std::string file = dir.file("threads.mp4");
    void* h = nullptr;
    VXMP4_Create(&h);
    ASSERT_EQ(VXMP4_OpenMp4File(h, file.c_str(), 160, 96, 2, 16000, 1, 259), 0);
    ASSERT_EQ(VXMP4_AddVideoFrame(h, video[0].data.data(), static_cast<int>(video[0].data.size()), video[0].ts, 1), 0);
    std::atomic<int> closedAt{-1};
    std::vector<int> videoRc, audioRc;
    std::thread v([&] {
        for (size_t i = 1; i < video.size(); ++i) {
            videoRc.push_back(VXMP4_AddVideoFrame(h, video[i].data.data(), static_cast<int>(video[i].data.size()),
                                                  video[i].ts, video[i].key));
            if (i == 60)
                closedAt = VXMP4_CloseMp4File(h); // the camera stops recording while audio still comes
        }
    });
    std::thread a([&] {
        for (const auto& f : audio)
            audioRc.push_back(VXMP4_AddAudioFrame(h, f.data.data(), static_cast<int>(f.data.size()), f.ts));
    });
    v.join();
    a.join();
    VXMP4_Destroy(&h);
    EXPECT_EQ(closedAt.load(), 0);
    // Everything before the close was taken, everything after refused: not open (-6) or no file (-2).
    for (size_t i = 0; i < videoRc.size(); ++i)
        EXPECT_EQ(videoRc[i], i < 60 ? 0 : -6) << "video " << i;
    bool closed = false;
    for (size_t i = 0; i < audioRc.size(); ++i) {
        if (audioRc[i] != 0) {
            closed = true;
            EXPECT_EQ(audioRc[i], -2) << "audio " << i;
        } else {
            EXPECT_FALSE(closed) << "audio " << i << " taken after the close";
        }
    }
    EXPECT_TRUE(has(probe(file, "stream=nb_frames", "-select_streams v"), "nb_frames=61"));
    EXPECT_EQ(decodeErrors(file), "");
}

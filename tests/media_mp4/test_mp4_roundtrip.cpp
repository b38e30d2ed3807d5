// Recordings written through VXMP4_* and read back through VXMP4Read_*: every frame comes back
// byte for byte with its time stamp, whatever NAL units the camera put in its frames.
#include <gtest/gtest.h>

#include "media_mp4/Mp4Fixture.h"

using namespace mp4test;

namespace {

// Time stamps as the reader gives them: the first video frame at 1 ms, everything else counted
// from the first video frame.
uint32_t readTs(uint32_t written, uint32_t first) { return written == first ? 1 : written - first; }

void expectVideoRoundTrip(const std::vector<Frame>& written, const std::vector<Frame>& read, const char* what)
{
    ASSERT_EQ(read.size(), written.size()) << what;
    const uint32_t first = written.front().ts;
    for (size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(read[i].kind, STREAM_KIND_H264) << what << " frame " << i;
        EXPECT_EQ(read[i].key, written[i].key) << what << " frame " << i;
        EXPECT_EQ(read[i].ts, readTs(written[i].ts, first)) << what << " frame " << i;
        EXPECT_TRUE(read[i].data == written[i].data) << what << " frame " << i << " differs";
    }
}

struct VideoCase {
    const char* name;
    const char* x264; // x264 parameters of the fixture
};

// Each clip's frames: SPS and PPS before every key frame, and whatever else the case adds.
const VideoCase kVideoCases[] = {
    {"plain", ""},
    {"aud", "aud=1"},                         // access unit delimiter first in every frame
    {"slices", "slices=4"},                   // four slices, so four NAL units per sample
    {"aud_slices_sei", "aud=1:slices=3:sei=1"}, // x264's SEI in the first frame, AUD, three slices
};

} // namespace

TEST(Mp4RoundTrip, H264AloneEveryNalShape)
{
    TempDir dir;
    for (const auto& c : kVideoCases) {
        const auto video = videoFrames(dir, c.name, 160, 96, 60, c.x264, 100000, 25);
        ASSERT_EQ(video.size(), 60u) << c.name;
        const std::string file = dir.file(std::string(c.name) + ".mp4");
        const auto w = writeRecording(file, video, 0, 0, 0);
        ASSERT_EQ(w.open, 0) << c.name;
        for (size_t i = 0; i < w.results.size(); ++i)
            ASSERT_EQ(w.results[i], 0) << c.name << " frame " << i;
        ASSERT_EQ(w.close, 0) << c.name;

        const auto r = readRecording(file);
        ASSERT_EQ(r.open, 0) << c.name;
        EXPECT_EQ(r.last, -3) << c.name;
        EXPECT_TRUE(r.audio.empty()) << c.name;
        expectVideoRoundTrip(video, r.video, c.name);
        EXPECT_EQ(decodeErrors(file), "") << c.name;
    }
}

TEST(Mp4RoundTrip, H264WithAac)
{
    TempDir dir;
    const auto video = videoFrames(dir, "v", 160, 96, 50, "aud=1:slices=2", 5000, 25);
    const auto audio = aacFrames(dir, 16000, 1, 2.0, 5000);
    ASSERT_FALSE(audio.empty());
    const auto all = interleave(video, audio);
    const std::string file = dir.file("av.mp4");
    const auto w = writeRecording(file, all, 259, 16000, 1);
    ASSERT_EQ(w.open, 0);
    for (size_t i = 0; i < w.results.size(); ++i)
        ASSERT_EQ(w.results[i], 0) << "frame " << i;
    ASSERT_EQ(w.close, 0);

    const auto r = readRecording(file);
    ASSERT_EQ(r.open, 0);
    expectVideoRoundTrip(video, r.video, "h264+aac");
    ASSERT_EQ(r.audio.size(), audio.size());
    for (size_t i = 0; i < audio.size(); ++i) {
        EXPECT_EQ(r.audio[i].kind, STREAM_KIND_AAC);
        EXPECT_EQ(r.audio[i].ts, audio[i].ts - video.front().ts) << "audio " << i;
        // The payload behind the header is the camera's; the header states 16000 Hz mono.
        ASSERT_GE(r.audio[i].data.size(), 7u);
        EXPECT_EQ(r.audio[i].data.size(), audio[i].data.size()) << "audio " << i;
        EXPECT_TRUE(std::equal(r.audio[i].data.begin() + 7, r.audio[i].data.end(), audio[i].data.begin() + 7))
            << "audio " << i;
        EXPECT_EQ(r.audio[i].data[0], 0xFF);
        EXPECT_EQ(r.audio[i].data[1], 0xF9);
        EXPECT_EQ(r.audio[i].data[2], 0x60);
        EXPECT_EQ(r.audio[i].data[3] & 0xC0, 0x40);
    }
    EXPECT_EQ(r.info.nAudioCodec, 259);
    EXPECT_EQ(r.info.nSampleRate, 16000);
    EXPECT_EQ(r.info.nChannels, 1);
    EXPECT_EQ(r.info.nBitsPerSample, 16);
    EXPECT_EQ(decodeErrors(file), "");
}

struct MovAudioCase {
    const char* name;
    int audioType;
    const char* ffmpegArgs; // how the fixture's raw audio bytes are made
    size_t frameBytes;
    uint32_t msPerFrame;
};

TEST(Mp4RoundTrip, H264WithCameraAudioInMov)
{
    const MovAudioCase cases[] = {
        {"g711", 258, "-c:a pcm_alaw -f alaw", 320, 40},                 // 320 samples of A-law
        {"g726", 257, "-c:a g726 -b:a 16k -f g726", 80, 40},             // 320 samples at 2 bits
        {"adpcm", 256, "-c:a adpcm_ima_qt -f mov", 136, 32},              // bytes as a camera sends them
    };
    TempDir dir;
    const auto video = videoFrames(dir, "v", 160, 96, 50, "slices=2", 70000, 25);
    for (const auto& c : cases) {
        const auto audio = rawAudioFrames(dir, c.ffmpegArgs, std::string(c.name) + ".raw", c.frameBytes,
                                          c.msPerFrame, 70000, 2.0);
        ASSERT_FALSE(audio.empty()) << c.name;
        const std::string file = dir.file(std::string(c.name) + ".mov");
        const auto w = writeRecording(file, interleave(video, audio), c.audioType, 8000, 1);
        ASSERT_EQ(w.open, 0) << c.name;
        for (size_t i = 0; i < w.results.size(); ++i)
            ASSERT_EQ(w.results[i], 0) << c.name << " frame " << i;
        ASSERT_EQ(w.close, 0) << c.name;

        const auto r = readRecording(file);
        ASSERT_EQ(r.open, 0) << c.name;
        EXPECT_EQ(r.info.nAudioCodec, c.audioType) << c.name;
        expectVideoRoundTrip(video, r.video, c.name);
        ASSERT_EQ(r.audio.size(), audio.size()) << c.name;
        for (size_t i = 0; i < audio.size(); ++i) {
            EXPECT_EQ(r.audio[i].kind, static_cast<uint32_t>(c.audioType)) << c.name;
            EXPECT_EQ(r.audio[i].ts, audio[i].ts - video.front().ts) << c.name << " audio " << i;
            EXPECT_TRUE(r.audio[i].data == audio[i].data) << c.name << " audio " << i;
        }
    }
}

TEST(Mp4RoundTrip, MotionJpegInMov)
{
    TempDir dir;
    const auto jpeg = jpegFrames(dir, 12);
    ASSERT_EQ(jpeg.size(), 12u);
    const std::string file = dir.file("mjpeg.mov");
    const auto w = writeRecording(file, jpeg, 0, 0, 0, 96, 64, 1);
    for (int rc : w.results)
        ASSERT_EQ(rc, 0);
    const auto r = readRecording(file);
    ASSERT_EQ(r.open, 0);
    EXPECT_EQ(r.info.nVideoCodec, 1);
    EXPECT_EQ(r.info.nWidth, 96);
    ASSERT_EQ(r.video.size(), jpeg.size());
    for (size_t i = 0; i < jpeg.size(); ++i) {
        EXPECT_EQ(r.video[i].kind, STREAM_KIND_MJPEG);
        EXPECT_EQ(r.video[i].ts, readTs(jpeg[i].ts, jpeg[0].ts)) << i;
        EXPECT_TRUE(r.video[i].data == jpeg[i].data) << i;
    }
}

TEST(Mp4RoundTrip, SizeFromTheKeyFrameParameterSets)
{
    TempDir dir;
    const auto video = videoFrames(dir, "v", 320, 180, 2);
    int wh[2] = {0, 0};
    EXPECT_EQ(VXMP4_PreGetWHFromIFrame(video[0].data.data(), static_cast<int>(video[0].data.size()), wh, 2), 0);
    EXPECT_EQ(wh[0], 320);
    EXPECT_EQ(wh[1], 192); // whole macroblocks: no cropping here
    EXPECT_EQ(VXMP4_PreGetWHFromIFrame(video[1].data.data(), static_cast<int>(video[1].data.size()), wh, 2), -2);
    EXPECT_EQ(VXMP4_PreGetWHFromIFrame(nullptr, 10, wh, 2), -2);
}

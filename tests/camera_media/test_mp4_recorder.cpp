// The camera's MP4 recorder on FFmpeg-made clips, every file checked by ffprobe: files start at a
// key frame, rotation by length loses no frame, a full disk ends the recording with a playable
// file, audio is declared at the stream's own rate.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

#include <atomic>
#include <filesystem>
#include <sstream>

#include "camera/ZQ_Mp4Recorder.h"
#include "camera/ZQ_RecordPolicy.h"
#include "media_mp4/Mp4Fixture.h"

namespace {

// What FFmpeg says while decoding the whole file, frames taken at their own times (a camera's
// frame times vary; a constant-rate output would complain about frames closer than its rate).
std::string decodeErrors(const std::string& file)
{
    return mp4test::capture("ffmpeg -nostdin -v error -i '" + file + "' -fps_mode passthrough -f null - 2>&1");
}

using mp4test::Frame;

struct FakeClock {
    std::atomic<int64_t> now{1000};
    ZQ_Mp4Recorder::Clock fn()
    {
        return [this] { return now.load(); };
    }
};

ZQ_Mp4Recorder::Params h264Params(int audioType = 0, int rate = 0)
{
    ZQ_Mp4Recorder::Params p;
    p.width = 640;
    p.height = 480;  // the table's guess; the file must carry the SPS's size
    p.videoCodec = 2;
    p.audioType = audioType;
    p.sampleRate = rate;
    return p;
}

int videoPackets(const std::string& file)
{
    const std::string out = mp4test::capture("ffprobe -v error -select_streams v:0 -count_packets -show_entries "
                                             "stream=nb_read_packets -of csv=p=0 '" + file + "'");
    return std::atoi(out.c_str());
}

std::string firstFrameKey(const std::string& file)
{
    return mp4test::capture("ffprobe -v error -select_streams v:0 -read_intervals %+#1 -show_entries "
                            "packet=flags -of csv=p=0 '" + file + "'");
}

TEST(Mp4Recorder, FileStartsAtAKeyFrameWithTheStreamsSize)
{
    vxtest::TempDir dir;
    const auto frames = mp4test::videoFrames(dir, "clip", 352, 288, 100, "", 100000, 25);
    ASSERT_EQ(100u, frames.size());
    FakeClock clock;
    ZQ_Mp4Recorder rec(clock.fn());
    const std::string file = dir.file("H_first.mp4");
    ASSERT_EQ(1, rec.open(QString::fromStdString(file), h264Params(), 60000));
    EXPECT_EQ(0, rec.open(QString::fromStdString(file), h264Params(), 60000));  // already recording
    // Start in the middle of a group: frames up to the next key frame are not written.
    int waited = 0, written = 0;
    for (size_t i = 10; i < frames.size(); ++i) {
        const int r = rec.addVideo(frames[i].data.data(), int(frames[i].data.size()), frames[i].ts, frames[i].key);
        waited += r == ZQ_Mp4Recorder::ADD_WAIT_KEY_FRAME;
        written += r == ZQ_Mp4Recorder::ADD_WRITTEN;
    }
    EXPECT_EQ(15, waited);
    EXPECT_EQ(75, written);
    EXPECT_EQ(1, rec.close());
    EXPECT_EQ(0, rec.close());
    EXPECT_EQ(ZQ_Mp4Recorder::ADD_STOPPED, rec.addVideo(frames[50].data.data(), 100, frames[50].ts, true));

    EXPECT_EQ(75, videoPackets(file));
    EXPECT_NE(std::string::npos, firstFrameKey(file).find('K'));
    EXPECT_EQ("codec_name=h264\nwidth=352\nheight=288\n", mp4test::probe(file, "stream=codec_name,width,height"));
    EXPECT_EQ("", decodeErrors(file));
}

TEST(Mp4Recorder, RefusedFramesAndArguments)
{
    vxtest::TempDir dir;
    FakeClock clock;
    ZQ_Mp4Recorder rec(clock.fn());
    const uint8_t byte[2] = {0, 0};
    EXPECT_EQ(ZQ_Mp4Recorder::ADD_NOT_RECORDING, rec.addVideo(byte, 2, 100, true));
    EXPECT_EQ(-5, rec.open(QString(), h264Params(), 1000));
    auto bad = h264Params(257, 0);  // audio without a rate
    EXPECT_EQ(-5, rec.open(QString::fromStdString(dir.file("x.mp4")), bad, 1000));
    EXPECT_FALSE(rec.isRecording());
    ASSERT_EQ(1, rec.open(QString::fromStdString(dir.file("y.mp4")), h264Params(), 1000));
    EXPECT_EQ(ZQ_Mp4Recorder::ADD_BAD_DATA, rec.addVideo(byte, 1, 100, true));
    EXPECT_EQ(ZQ_Mp4Recorder::ADD_BAD_DATA, rec.addVideo(nullptr, 10, 100, true));
    EXPECT_EQ(ZQ_Mp4Recorder::ADD_ZERO_TIME, rec.addVideo(byte, 2, 0, true));
    EXPECT_EQ(1, rec.close());
    // Nothing was written: nothing is on disk.
    EXPECT_FALSE(std::filesystem::exists(dir.file("y.mp4")));
}

// Files of 1.9 s of the recorder's clock over a 25 fps clip with a key frame every 25 frames: every
// frame lands in exactly one file, each file starts with a key frame, and the rotation is asked
// once per file.
TEST(Mp4Recorder, RotationByLengthLosesNoFrame)
{
    vxtest::TempDir dir;
    const auto frames = mp4test::videoFrames(dir, "clip", 320, 240, 250, "", 100000, 25);
    ASSERT_EQ(250u, frames.size());
    FakeClock clock;
    ZQ_Mp4Recorder rec(clock.fn());
    int asked = 0;
    rec.setRotationHandler([&] { ++asked; });
    std::vector<std::string> files{dir.file("H_0.mp4")};
    ASSERT_EQ(1, rec.open(QString::fromStdString(files[0]), h264Params(), 1900));
    int lastAsked = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        clock.now = 1000 + 40 * int64_t(i);
        ASSERT_EQ(ZQ_Mp4Recorder::ADD_WRITTEN,
                  rec.addVideo(frames[i].data.data(), int(frames[i].data.size()), frames[i].ts, frames[i].key))
            << i;
        if (asked != lastAsked) {
            // The owner answers a little later, as the camera's thread would.
            lastAsked = asked;
            files.push_back(dir.file("H_" + std::to_string(files.size()) + ".mp4"));
            ASSERT_EQ(1, rec.prepareNext(QString::fromStdString(files.back()), h264Params()));
        }
    }
    rec.close();
    // The file prepared at the end never got its key frame: nothing of it is on disk.
    ASSERT_EQ(6u, files.size());
    EXPECT_FALSE(std::filesystem::exists(files.back()));
    files.pop_back();
    // 10 s in files of 2 s: a file passes its length on its 49th frame, and the next file starts
    // at the key frame after it, the 51st.
    ASSERT_EQ(5u, files.size());
    EXPECT_EQ(5, rec.filesStarted());
    int total = 0;
    for (const auto& f : files) {
        const int n = videoPackets(f);
        EXPECT_EQ(50, n) << f;
        total += n;
        EXPECT_NE(std::string::npos, firstFrameKey(f).find('K')) << f;
        EXPECT_EQ("", decodeErrors(f)) << f;
        const double duration = std::atof(mp4test::probe(f, "format=duration").substr(9).c_str());
        EXPECT_NEAR(2.0, duration, 0.1) << f;
    }
    EXPECT_EQ(250, total);
}

// A camera that stamps a burst of frames alike (or out of order) still gives a file whose frame
// times rise: it decodes without a complaint.
TEST(Mp4Recorder, EqualAndFallingStampsStillRise)
{
    vxtest::TempDir dir;
    auto frames = mp4test::videoFrames(dir, "clip", 320, 240, 60, "", 100000, 25);
    ASSERT_EQ(60u, frames.size());
    for (size_t i = 10; i < 20; ++i)
        frames[i].ts = frames[10].ts;  // a burst stamped alike
    frames[30].ts = frames[29].ts - 100;  // one stamped back
    const std::string file = dir.file("H_stamps.mp4");
    ZQ_Mp4Recorder rec;
    ASSERT_EQ(1, rec.open(QString::fromStdString(file), h264Params(), 60000));
    for (const auto& f : frames)
        EXPECT_EQ(ZQ_Mp4Recorder::ADD_WRITTEN, rec.addVideo(f.data.data(), int(f.data.size()), f.ts, f.key));
    rec.close();
    EXPECT_EQ(60, videoPackets(file));
    // Every frame's decoding time in the file lies above the one before.
    std::istringstream dts(mp4test::capture("ffprobe -v error -select_streams v:0 -show_entries packet=dts "
                                            "-of csv=p=0 '" + file + "'"));
    long previous = -1, n = 0;
    for (std::string line; std::getline(dts, line); ++n) {
        const long d = std::atol(line.c_str());
        EXPECT_GT(d, previous) << "packet " << n;
        previous = d;
    }
    EXPECT_EQ(60, n);
}

// Audio declared at the rate the stream carries: AAC at 16 and 48 kHz from its ADTS headers,
// G.711 A-law at 11025 Hz from the frame heads' format code.
TEST(Mp4Recorder, AudioAtTheStreamsRate)
{
    vxtest::TempDir dir;
    const auto video = mp4test::videoFrames(dir, "clip", 320, 240, 50, "", 100000, 25);
    struct Case {
        int type, rate;
        std::vector<Frame> audio;
        const char* codec;
    };
    std::vector<Case> cases;
    for (const int rate : {16000, 48000}) {
        auto aac = mp4test::aacFrames(dir, rate, 1, 2.0, 100000);
        ASSERT_FALSE(aac.empty());
        const int declared = ZQ_RecordPolicy::sampleRateFromAdts(aac[0].data.data(), int(aac[0].data.size()));
        EXPECT_EQ(rate, declared);
        cases.push_back({259, declared, aac, "aac"});
    }
    const int alawRate = ZQ_RecordPolicy::sampleRateForFormatCode(6);
    auto alaw = mp4test::rawAudioFrames(dir, "-ar 11025 -c:a pcm_alaw -f alaw", "tone.alaw", 441, 40, 100000, 2.0);
    ASSERT_FALSE(alaw.empty());
    cases.push_back({258, alawRate, alaw, "pcm_alaw"});
    for (const auto& c : cases) {
        const std::string file = dir.file("A_" + std::to_string(c.type) + "_" + std::to_string(c.rate) + ".mp4");
        ZQ_Mp4Recorder rec;
        ASSERT_EQ(1, rec.open(QString::fromStdString(file), h264Params(c.type, c.rate), 60000));
        for (const auto& f : mp4test::interleave(video, c.audio)) {
            if (f.video)
                rec.addVideo(f.data.data(), int(f.data.size()), f.ts, f.key);
            else
                rec.addAudio(f.data.data(), int(f.data.size()), f.ts);
        }
        rec.close();
        EXPECT_EQ(std::string("codec_name=") + c.codec + "\nsample_rate=" + std::to_string(c.rate) + "\n",
                  mp4test::probe(file, "stream=codec_name,sample_rate", "-select_streams a:0"))
            << file;
        EXPECT_EQ("", decodeErrors(file)) << file;
    }
}

// A disk that fills up ends the recording with the failure reported; the file keeps every group
// written before and plays.
TEST(Mp4Recorder, FullDiskStopsWithItsErrorAndAPlayableFile)
{
    vxtest::TempDir dir;
    const auto frames = mp4test::videoFrames(dir, "noise", 640, 360, 400, "", 100000, 25);
    ASSERT_EQ(400u, frames.size());
    const std::string mnt = dir.file("small");
    std::filesystem::create_directory(mnt);
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=400k", "tmpfs", QString::fromStdString(mnt)}) != 0)
        LV_SKIP_OR_FAIL("cannot mount a small tmpfs here (needs root)");
    struct Unmount {
        std::string at;
        ~Unmount() { QProcess::execute("umount", {QString::fromStdString(at)}); }
    } unmount{mnt};

    ZQ_Mp4Recorder rec;
    std::atomic<int> failures{0};
    int error = 0;
    rec.setFailureHandler([&](int e) {
        ++failures;
        error = e;
    });
    const std::string file = mnt + "/H_full.mp4";
    ASSERT_EQ(1, rec.open(QString::fromStdString(file), h264Params(), 600000));
    size_t failedAt = frames.size();
    for (size_t i = 0; i < frames.size(); ++i) {
        const int r = rec.addVideo(frames[i].data.data(), int(frames[i].data.size()), frames[i].ts, frames[i].key);
        if (r == ZQ_Mp4Recorder::ADD_FAILED) {
            failedAt = i;
            break;
        }
        ASSERT_EQ(ZQ_Mp4Recorder::ADD_WRITTEN, r) << i;
    }
    ASSERT_LT(failedAt, frames.size()) << "the small disk never filled";
    EXPECT_EQ(1, failures.load());
    EXPECT_LT(error, 0);
    EXPECT_FALSE(rec.isRecording());
    EXPECT_EQ(ZQ_Mp4Recorder::ADD_STOPPED, rec.addVideo(frames[0].data.data(), 10, frames[0].ts, true));
    EXPECT_EQ(0, rec.close());
    // The groups before the failing one are in the file, and it decodes cleanly.
    const int kept = videoPackets(file);
    EXPECT_GT(kept, 0);
    EXPECT_LE(size_t(kept), failedAt);
    EXPECT_EQ("", decodeErrors(file));
}

}  // namespace

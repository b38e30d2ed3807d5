// The local player's engine: pacing from a table and through the injected wait, seeking both
// ways, stop and pause during a long gap, pictures larger than the least buffers, bad files and
// frames, the end of a file, and the sound through a capturing sink.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <fstream>

#include "CapturingAudioSink.h"
#include "EngineProbe.h"
#include "PlayerFixture.h"
#include "WidgetTestEnv.h"
#include "media/VX_AudioCodec/VXAudio.h"
#include "media/VX_VideoCodec/VXVideoCodec.h"
#include "playback/WMP4Pacing.h"
#include "playback/WMP4Player.h"

using playtest::EngineProbe;
using playtest::SteppedWait;
using widgettest::waitFor;

namespace {

class Mp4Engine : public ::testing::Test {
protected:
    void SetUp() override { ZQ_AppManager::Instance()->setVideoDisplayMode(0); }
    mp4test::TempDir dir;
};

// The stamps of every frame in file order, as the reader gives them.
std::vector<uint32_t> readOrder(const std::string& path)
{
    std::vector<uint32_t> out;
    for (const auto& f : playtest::readerFrames(path))
        out.push_back(f.ts);
    return out;
}

// What one play of a whole file without pacing gave.
struct Played {
    bool ended = false;
    std::vector<playtest::Picture> pictures;
    std::vector<int> waits;
    int skipped = 0;
    int undecoded = 0;
    stVX_MP4_FILE_INFO info{};
};

Played playThrough(const std::string& path)
{
    Played out;
    SteppedWait wait;  // outlives the engine's thread
    WMP4Player engine;
    wait.runFree();
    engine.setPaceWait(wait.wait());
    EngineProbe probe(engine);
    if (!engine.StartVideo(path.c_str()))
        return out;
    out.ended = waitFor([&] { return probe.count("finished") == 1; }, 20000);
    engine.StopVideo();
    out.pictures = probe.pictures;
    out.waits = wait.waits();
    out.skipped = engine.skippedFrames();
    out.undecoded = engine.undecodedFrames();
    out.info = engine.fileInfo();
    return out;
}

}  // namespace

TEST(Mp4Pacing, TableOfGaps)
{
    struct Case {
        const char* what;
        uint32_t previous, current;
        bool afterSeek;
        int expectMs;
    };
    const Case cases[] = {
        {"first frame", 0, 100000, false, 0},
        {"after a stamp of 0", 0, 40, false, 0},
        {"usual gap", 1000, 1040, false, 40},
        {"equal stamp", 5000, 5000, false, 10},
        {"gap of 20,000 ms", 1000, 21000, false, 20000},
        {"gap of 20,001 ms", 1000, 21001, false, 10},
        {"backwards", 5000, 4960, false, 10},
        {"first after a forward seek", 1000, 16000, true, 0},
        {"first after a backward seek", 16000, 1000, true, 0},
        {"stamp wrapping past 32 bits", 0xFFFFFFF0u, 0x18u, false, 40},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wmp4::paceDelayMs(c.previous, c.current, c.afterSeek), c.expectMs) << c.what;
}

TEST(Mp4Pacing, BuffersFollowThePictureSize)
{
    struct Case {
        int w, h;
        size_t yuv, rgb, frame;
    };
    const size_t least = 2304u * 1296u;
    const Case cases[] = {
        {0, 0, least * 3 / 2, least * 3, 3u << 20},
        {640, 360, least * 3 / 2, least * 3, 3u << 20},
        {2304, 1296, least * 3 / 2, least * 3, 3u << 20},
        {2560, 1440, 2560u * 1440 * 3 / 2, 2560u * 1440 * 3, 2560u * 1440 * 3 / 2 + 24},
        {3840, 2160, 3840u * 2160 * 3 / 2, 3840u * 2160 * 3, 3840u * 2160 * 3 / 2 + 24},
    };
    for (const Case& c : cases) {
        const auto b = wmp4::pictureBuffers(c.w, c.h);
        EXPECT_EQ(b.yuv, c.yuv) << c.w << "x" << c.h;
        EXPECT_EQ(b.rgb, c.rgb) << c.w << "x" << c.h;
        EXPECT_EQ(b.frame, c.frame) << c.w << "x" << c.h;
    }
}

TEST(Mp4Pacing, FrameHeadsAreCheckedAgainstTheBuffer)
{
    struct Case {
        const char* what;
        uint32_t kind, payload;
        size_t capacity;
        wmp4::FrameCheck expect;
    };
    const Case cases[] = {
        {"whole frame", 2, 100, 124, wmp4::FrameCheck::Use},
        {"head claims one byte more", 2, 101, 124, wmp4::FrameCheck::Damaged},
        {"head claims 4 GB", 2, 0xFFFFFFFFu, 3u << 20, wmp4::FrameCheck::Damaged},
        {"another stream's packet", 0, 0, 124, wmp4::FrameCheck::Skip},
        {"buffer shorter than a head", 2, 0, 23, wmp4::FrameCheck::Damaged},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> buf(std::max<size_t>(c.capacity, 24));
        tag_stStreamHead h{};
        h.nCodecID = c.kind;
        h.nPayloadLen = c.payload;
        StreamHead_Write(buf.data(), h);
        EXPECT_EQ(int(wmp4::checkFrame(buf.data(), c.capacity, nullptr)), int(c.expect)) << c.what;
    }
}

TEST(Mp4Pacing, SoundFormatAndDecodeRoom)
{
    EXPECT_EQ(wmp4::audioFormatFor(8000, 1, 16).channels, 1);
    EXPECT_EQ(wmp4::audioFormatFor(8000, 2, 16).channels, 1);
    EXPECT_EQ(wmp4::audioFormatFor(0, 0, 0).channels, 0);
    EXPECT_EQ(wmp4::audioFormatFor(0, 0, 0).sampleBits, 8);
    EXPECT_EQ(wmp4::audioFormatFor(16000, 1, 16).sampleBits, 16);
    EXPECT_EQ(wmp4::pcmCapacity(256, 100), 400u);
    EXPECT_EQ(wmp4::pcmCapacity(257, 100), 800u);
    EXPECT_EQ(wmp4::pcmCapacity(258, 100), 200u);
    EXPECT_EQ(wmp4::pcmCapacity(259, 10), 4097u);
    EXPECT_EQ(wmp4::pcmCapacity(259, 100), 10000u);
    EXPECT_EQ(wmp4::pcmCapacity(2, 100), 0u);
    const int rates[] = {8000, 11000, 12000, 16000, 22000, 24000, 32000, 44000, 48000, 8000};
    for (int code = 0; code <= 9; ++code)
        EXPECT_EQ(WMP4Player::GetSampleRate(code), rates[code]) << code;
}

// Every wait of the video thread, in file order, is the table's answer for that frame's stamps:
// the first frame waits 0, equal stamps (sound beside its picture) 10 ms, a gap of 20,000 ms
// 20,000 ms and one of 20,001 ms 10 ms.
TEST_F(Mp4Engine, PacingOfARecordingThroughTheInjectedWait)
{
    const auto clip = mp4test::videoFrames(dir, "paced", 160, 120, 6, "", 0, 1);
    ASSERT_EQ(clip.size(), 6u);
    const uint32_t stamps[] = {0, 40, 20040, 40041, 40081, 40121};
    std::vector<mp4test::Frame> video = clip;
    for (size_t i = 0; i < video.size(); ++i)
        video[i].ts = stamps[i];
    // A-law sound over the same span: its frames lie between and beside the pictures in the file.
    auto audio = mp4test::rawAudioFrames(dir, "-c:a pcm_alaw -f alaw", "tone.alaw", 320, 40, 0, 1.0);
    ASSERT_FALSE(audio.empty());
    audio.resize(2);  // at 0 and 40: the stamps of two pictures
    const std::string path = dir.file("paced.mov");
    const auto w = mp4test::writeRecording(path, mp4test::interleave(video, audio), VXMP4_AUDIO_G711A, 8000, 1, 160,
                                           120);
    ASSERT_EQ(w.open, 0);
    ASSERT_EQ(w.close, 0);
    const std::vector<uint32_t> order = readOrder(path);
    ASSERT_GE(order.size(), 6u);
    std::vector<int> expect;
    uint32_t previous = 0;
    for (uint32_t ts : order) {
        expect.push_back(wmp4::paceDelayMs(previous, ts, false));
        previous = ts;
    }

    const Played played = playThrough(path);
    ASSERT_TRUE(played.ended);
    const std::vector<int>& got = played.waits;
    EXPECT_EQ(got, expect);
    EXPECT_EQ(got.front(), 0) << "first frame";
    EXPECT_NE(std::find(got.begin(), got.end(), 20000), got.end());
    EXPECT_GE(std::count(got.begin(), got.end(), 10), 3) << "equal stamps and the gap of 20,001 ms";
    EXPECT_EQ(played.pictures.size(), 6u);
}

// After a seek the next frame is shown at once (no wait) and pacing restarts from it: forward
// and backward, out of a held pacing wait.
// After a seek the frames up to the first picture (sound read ahead of it too) are not waited
// for, and pacing restarts from that picture: forward and backward, out of a held pacing wait, in a
// recording without and one with sound.
TEST_F(Mp4Engine, SeekShowsTheNewPositionAtOnceBothWays)
{
    for (bool sound : {false, true}) {
        const std::string path = dir.file(sound ? "ten_aac.mp4" : "ten.mp4");
        ASSERT_TRUE(playtest::writeH264(dir, path, 160, 120, 250, 25, sound, 100000));
        SteppedWait wait;  // outlives the engine's thread
        WMP4Player engine;
        engine.setPaceWait(wait.wait());
        EngineProbe probe(engine);
        ASSERT_TRUE(engine.StartVideo(path.c_str()));
        // Held in the first wait above 0.
        ASSERT_TRUE(waitFor([&] { return wait.count() >= 2 && wait.waits().back() > 0; }));

        struct Case {
            int seconds;
            int firstStamp;
        };
        const Case cases[] = {{6, 6000}, {2, 2000}, {9, 9000}};  // the reader counts from the file's start
        for (const Case& c : cases) {
            const size_t waitsBefore = wait.count();
            engine.Pause(true);
            engine.SeekToPos(c.seconds);
            const size_t shownBefore = probe.pictures.size();
            engine.Pause(false);
            // Held again in the first wait above 0 after the seek.
            ASSERT_TRUE(waitFor([&] { return wait.count() > waitsBefore && wait.waits().back() > 0; })) << c.seconds;
            const std::vector<int> waits = wait.waits();
            for (size_t i = waitsBefore; i + 1 < waits.size(); ++i)
                EXPECT_EQ(waits[i], 0) << "frame " << i - waitsBefore << " after the seek to " << c.seconds;
            if (!sound) {
                EXPECT_EQ(waits.back(), 40) << "pacing restarts from the picture, seek to " << c.seconds;
            }
            EXPECT_LE(waits.back(), 64) << "seek to " << c.seconds;
            ASSERT_TRUE(waitFor([&] {
                for (size_t i = shownBefore; i < probe.pictures.size(); ++i)
                    if (probe.pictures[i].ts == c.firstStamp)
                        return true;
                return false;
            })) << "no picture at " << c.firstStamp << (sound ? " with sound" : "");
        }
        engine.StopVideo();
    }
}

// Stop, pause and a seek end a pacing wait of 20 s at once (the engine's own wait).
TEST_F(Mp4Engine, StopPauseAndSeekDoNotWaitOutALongGap)
{
    const auto clip = mp4test::videoFrames(dir, "gap", 160, 120, 4, "", 0, 1);
    ASSERT_EQ(clip.size(), 4u);
    std::vector<mp4test::Frame> video = clip;
    const uint32_t stamps[] = {1000, 21000, 41000, 41040};
    for (size_t i = 0; i < video.size(); ++i)
        video[i].ts = stamps[i];
    const std::string path = dir.file("gap.mp4");
    ASSERT_EQ(mp4test::writeRecording(path, video, 0, 0, 0, 160, 120).close, 0);

    enum Action { Stop, PauseThenResume, Seek };
    for (Action action : {Stop, PauseThenResume, Seek}) {
        WMP4Player engine;
        EngineProbe probe(engine);
        ASSERT_TRUE(engine.StartVideo(path.c_str()));
        // The picture at 21000 is shown; the thread now waits 20,000 ms before the next read.
        ASSERT_TRUE(waitFor([&] { return probe.pictures.size() >= 2; }));
        QElapsedTimer clock;
        clock.start();
        if (action == Stop) {
            engine.StopVideo();
            EXPECT_LT(clock.elapsed(), 1000) << "StopVideo waited for the gap";
        } else if (action == PauseThenResume) {
            engine.Pause(true);
            EXPECT_LT(clock.elapsed(), 100);
            engine.Pause(false);
            EXPECT_TRUE(waitFor([&] { return probe.pictures.size() >= 3; }, 2000)) << "resume waited for the gap";
        } else {
            engine.SeekToPos(0);
            EXPECT_TRUE(waitFor([&] { return probe.pictures.size() >= 3; }, 2000)) << "seek waited for the gap";
        }
        clock.restart();
        engine.StopVideo();
        EXPECT_LT(clock.elapsed(), 1000);
    }
}

// Pictures larger than 2304 x 1296 play; a picture larger than the file announced is skipped and
// counted, and nothing is written past a buffer (the sanitizer runs check that).
TEST_F(Mp4Engine, LargePicturesPlayAndOversizedOnesAreSkipped)
{
    const std::string big = dir.file("big.mp4");
    ASSERT_TRUE(playtest::writeH264(dir, big, 2560, 1440, 3, 50, false));
    const auto reference = playtest::ffmpegPictures(dir, big, 2560, 1440);
    ASSERT_EQ(reference.size(), 3u);
    {
        const Played played = playThrough(big);
        ASSERT_TRUE(played.ended);
        ASSERT_EQ(played.pictures.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(played.pictures[i].width, 2560);
            EXPECT_EQ(played.pictures[i].height, 1440);
            EXPECT_TRUE(played.pictures[i].data == reference[i]) << "picture " << i;
        }
        EXPECT_EQ(played.skipped, 0);
    }
    // A 320 x 240 stream that turns into a 4K one (ffmpeg keeps the new parameter sets in the
    // samples): the file says 320 x 240, so the buffers have the least sizes and the 4K pictures
    // do not fit.
    // Long enough that opening the file does not look as far as the 4K part.
    ASSERT_TRUE(vxtest::makeClip(dir.file("small.h264"), 320, 240, 200));
    ASSERT_TRUE(vxtest::makeClip(dir.file("huge.h264"), 3840, 2160, 2));
    ASSERT_TRUE(lvtest::run("cat '" + dir.file("small.h264") + "' '" + dir.file("huge.h264") + "' > '" +
                            dir.file("both.h264") + "'"));
    const std::string mixed = dir.file("mixed.mp4");
    ASSERT_TRUE(lvtest::runFfmpeg("-r 25 -f h264 -i '" + dir.file("both.h264") + "' -c copy '" + mixed + "'"));
    const Played played = playThrough(mixed);
    ASSERT_TRUE(played.ended);
    EXPECT_EQ(played.info.nWidth, 320);
    ASSERT_EQ(played.pictures.size(), 200u);
    for (const auto& p : played.pictures)
        EXPECT_EQ(p.width, 320);
    EXPECT_EQ(played.skipped, 2);
    EXPECT_EQ(played.waits.size(), 202u) << "pacing goes on over skipped frames";
}

// Files that do not open get the printed reason and no start; damaged frames are skipped and
// pacing goes on.
TEST_F(Mp4Engine, BadFilesAreRefusedWithTheirReason)
{
    const std::string good = dir.file("good.mp4");
    ASSERT_TRUE(playtest::ffmpegRecording(good, 160, 120, 2, "-c:v libx264 -preset ultrafast -c:a aac"));
    const auto bytes = lvtest::readFile(good);
    ASSERT_GT(bytes.size(), 1000u);
    lvtest::writeFile(dir.file("empty.mp4"), {});
    lvtest::writeFile(dir.file("truncated.mp4"),
                      std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(bytes.size() / 3)));
    std::vector<uint8_t> noise(bytes.size());
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = uint8_t((i * 2654435761u) >> 13);
    lvtest::writeFile(dir.file("corrupt.mp4"), noise);
    {
        std::ofstream srt(dir.file("text.srt"));
        srt << "1\n00:00:00,000 --> 00:00:01,000\nhello\n";
    }
    ASSERT_TRUE(lvtest::runFfmpeg("-i '" + dir.file("text.srt") + "' -c:s mov_text '" + dir.file("notracks.mp4") +
                                  "'"));
    struct Case {
        const char* file;
        const char* printed;
    };
    const Case cases[] = {
        {"empty.mp4", "open local mp4 file failed -2: open file fails"},
        {"truncated.mp4", "open local mp4 file failed -2: open file fails"},
        {"corrupt.mp4", "open local mp4 file failed -2: open file fails"},
        {"missing.mp4", "open local mp4 file failed -2: open file fails"},
        {"notracks.mp4", "open local mp4 file -3: there isn't audio and video track"},
    };
    WMP4Player engine;
    EngineProbe probe(engine);
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        const bool started = engine.StartVideo(dir.file(c.file).c_str());
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(started) << c.file;
        EXPECT_EQ(out, c.printed) << c.file;
        EXPECT_EQ(engine.getVideoStatus(), 0) << c.file;
    }
    EXPECT_FALSE(engine.StartVideo(nullptr));
    EXPECT_TRUE(probe.opened.empty());

    // Damaged pictures in the middle of a recording: they give no picture, pacing goes on, and
    // the next key frame plays again.
    auto clip = mp4test::videoFrames(dir, "damaged", 160, 120, 20, "", 100000, 5);
    ASSERT_EQ(clip.size(), 20u);
    // Three pictures after a key frame become units of a kind no decoder knows (type 31).
    for (size_t i : {6u, 7u, 8u}) {
        clip[i].data.resize(64);
        clip[i].data[4] = 0x1F;
        for (size_t b = 5; b < clip[i].data.size(); ++b)
            clip[i].data[b] = uint8_t(b * 7 + 1);
    }
    const std::string damaged = dir.file("damaged.mp4");
    ASSERT_EQ(mp4test::writeRecording(damaged, clip, 0, 0, 0, 160, 120).close, 0);
    const Played played = playThrough(damaged);
    ASSERT_TRUE(played.ended);
    EXPECT_GE(played.undecoded + played.skipped, 3);
    EXPECT_EQ(played.waits.size(), 20u);
    EXPECT_GE(played.pictures.size(), 10u);
    EXPECT_EQ(played.pictures.back().ts, int(clip.back().ts - clip.front().ts));
}

// At the end of a file: status 0 and the end, once each, then the thread's own status 0; the
// engine stays at status 1 until StopVideo; a second start meanwhile is refused.
TEST_F(Mp4Engine, EndOfFileAndRestart)
{
    const std::string path = dir.file("short.mp4");
    ASSERT_TRUE(playtest::writeH264(dir, path, 160, 120, 10, 5, false));
    SteppedWait wait;  // outlives the engine's thread
    WMP4Player engine;
    wait.runFree();
    engine.setPaceWait(wait.wait());
    EngineProbe probe(engine);
    ASSERT_TRUE(engine.StartVideo(path.c_str()));
    EXPECT_FALSE(engine.StartVideo(path.c_str()));
    ASSERT_TRUE(waitFor([&] { return probe.events.size() >= 4; }, 10000));
    const std::vector<std::string> expect{"video 1", "video 0", "finished", "video 0"};
    EXPECT_EQ(probe.events, expect);
    EXPECT_TRUE(engine.isEndOfFile());
    EXPECT_EQ(engine.getVideoStatus(), 1);
    EXPECT_FALSE(engine.StartVideo(path.c_str()));
    engine.StopVideo();
    EXPECT_EQ(engine.getVideoStatus(), 0);
    EXPECT_EQ(probe.totalTime, 0);
    ASSERT_EQ(probe.opened.size(), 1u);
    EXPECT_EQ(probe.opened[0][0], 2);
    EXPECT_EQ(probe.opened[0][1], 160);
    EXPECT_EQ(probe.opened[0][2], 120);
    ASSERT_TRUE(engine.StartVideo(path.c_str()));
    EXPECT_TRUE(engine.isEndOfFile()) << "a new start leaves the mark";
    ASSERT_TRUE(waitFor([&] { return probe.count("finished") == 2; }, 10000));
    EXPECT_EQ(probe.pictures.size(), 20u);
}

// In the RGB display mode the pictures come as RGB24 of the media library's conversion.
TEST_F(Mp4Engine, RgbModeSignalsRgbPictures)
{
    ZQ_AppManager::Instance()->setVideoDisplayMode(1);
    const std::string path = dir.file("rgb.mp4");
    ASSERT_TRUE(playtest::writeH264(dir, path, 160, 120, 3, 50, false));
    const auto reference = playtest::ffmpegPictures(dir, path, 160, 120);
    ASSERT_EQ(reference.size(), 3u);
    const Played played = playThrough(path);
    ZQ_AppManager::Instance()->setVideoDisplayMode(0);
    ASSERT_TRUE(played.ended);
    const auto& pictures = played.pictures;
    ASSERT_EQ(pictures.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(pictures[i].kind, 3);
        ASSERT_EQ(pictures[i].length, 160 * 120 * 3);
        QByteArray rgb(160 * 120 * 3, 0);
        unsigned long n = rgb.size();
        ASSERT_EQ(VXVideo_YUV420toRGB24(reinterpret_cast<const uint8_t*>(reference[i].constData()),
                                        reference[i].size(), reinterpret_cast<uint8_t*>(rgb.data()), &n, 160, 120),
                  1);
        EXPECT_TRUE(pictures[i].data == rgb) << i;
    }
}

namespace {

struct SoundRun {
    lvtest::CapturingAudioSink::Capture capture;
    int pictures = 0;
};

// Plays a file with sound on from its first picture, without pacing, to its end.
SoundRun playWithSound(const std::string& path)
{
    SoundRun run;
    SteppedWait wait;  // outlives the engine's thread
    WMP4Player engine;
    auto record = std::make_shared<lvtest::CapturingAudioSink::Record>();
    engine.setAudioSinkFactory(lvtest::CapturingAudioSink::Record::factory(record));
    wait.runFree();
    engine.setPaceWait(wait.wait());
    EngineProbe probe(engine);
    // Sound on with the file's format before its first frame is read, then the whole file
    // without pacing.
    if (engine.GetTheFileInfo(path.c_str()) == nullptr)
        return run;
    EXPECT_TRUE(engine.StartAudio());
    EXPECT_FALSE(engine.StartAudio()) << "a second start";
    waitFor([&] { return probe.count("audio 1") == 1; });
    if (!engine.StartVideo(path.c_str()))
        return run;
    waitFor([&] { return probe.count("finished") == 1; }, 20000);
    // The audio thread empties the ring: wait until the sound has not grown for 300 ms.
    QElapsedTimer still;
    still.start();
    int last = -1;
    waitFor([&] {
        const int now = record->snapshot().pcm.size();
        if (now != last) {
            last = now;
            still.restart();
        }
        return now > 0 && still.elapsed() >= 300;
    }, 10000);
    EXPECT_TRUE(engine.StopAudio());
    engine.StopVideo();
    run.capture = record->snapshot();
    run.pictures = int(probe.pictures.size());
    return run;
}

}  // namespace

TEST_F(Mp4Engine, SoundEqualsFfmpegsDecode)
{
    // A-law in a MOV made by ffmpeg: byte for byte.
    const std::string alaw = dir.file("alaw.mov");
    ASSERT_TRUE(playtest::ffmpegRecording(alaw, 160, 120, 3, "-c:v libx264 -preset ultrafast -bf 0 -c:a pcm_alaw"));
    const QByteArray alawRef = playtest::ffmpegSound(dir, alaw);
    ASSERT_GT(alawRef.size(), 40000);
    const SoundRun a = playWithSound(alaw);
    EXPECT_EQ(a.capture.rate, 8000);
    EXPECT_EQ(a.capture.opens, 1);
    EXPECT_EQ(a.capture.closes, 1);
    EXPECT_EQ(a.capture.pcm.size(), alawRef.size());
    EXPECT_TRUE(a.capture.pcm == alawRef) << "A-law PCM differs from FFmpeg's";

    // AAC in an MP4 by our writer: within the codec's SNR of FFmpeg's decode.
    const std::string aac = dir.file("aac.mp4");
    ASSERT_TRUE(playtest::writeH264(dir, aac, 160, 120, 75, 25, true));
    const QByteArray aacRef = playtest::ffmpegSound(dir, aac);
    ASSERT_GT(aacRef.size(), 60000);
    const SoundRun b = playWithSound(aac);
    EXPECT_EQ(b.capture.rate, 16000);
    EXPECT_GT(b.capture.pcm.size(), aacRef.size() * 9 / 10);
    const double snr = playtest::bestSnrDb(aacRef, b.capture.pcm, 2048);
    std::printf("AAC: SNR %.1f dB against FFmpeg's decode\n", snr);
    EXPECT_GT(snr, 15.0);

    // IMA ADPCM in our own MOV: 4 bytes of PCM for every payload byte, as the codec decodes it.
    auto video = mp4test::videoFrames(dir, "adpcm", 160, 120, 50, "", 100000, 25);
    auto tone = mp4test::rawAudioFrames(dir, "-f s16le -acodec pcm_s16le", "tone.pcm", 1024, 64, 100000, 2.0);
    ASSERT_FALSE(tone.empty());
    void* coder = nullptr;
    ASSERT_EQ(VXAudio_Create(1, &coder), 1);
    std::vector<mp4test::Frame> audio;
    size_t payloadBytes = 0;
    QByteArray expectPcm;
    for (const auto& t : tone) {
        mp4test::Frame f = t;
        std::vector<uint8_t> coded(512);
        unsigned n = unsigned(coded.size());
        ASSERT_EQ(VXAudio_Encode(coder, t.data.data(), unsigned(t.data.size()), coded.data(), &n), 1);
        coded.resize(n);
        f.data = coded;
        payloadBytes += n;
        std::vector<uint8_t> pcm(4 * n);
        unsigned m = unsigned(pcm.size());
        VXAudio_Decode(coder, coded.data(), n, pcm.data(), &m);
        expectPcm.append(reinterpret_cast<const char*>(pcm.data()), int(m));
        audio.push_back(std::move(f));
    }
    VXAudio_Destroy(&coder);
    const std::string adpcm = dir.file("adpcm.mov");
    ASSERT_EQ(mp4test::writeRecording(adpcm, mp4test::interleave(video, audio), VXMP4_AUDIO_ADPCM, 8000, 1, 160, 120)
                  .close,
              0);
    const SoundRun c = playWithSound(adpcm);
    EXPECT_EQ(c.capture.rate, 8000);
    EXPECT_EQ(size_t(c.capture.pcm.size()), 4 * payloadBytes);
    EXPECT_TRUE(c.capture.pcm == expectPcm);
}

// Sound switched on before any file plays opens at an empty format and does no harm; it can be
// switched off and on again; StopAudio without sound answers true.
TEST_F(Mp4Engine, SoundBeforeAFileAndStopWithoutSound)
{
    SteppedWait wait;  // outlives the engine's thread
    WMP4Player engine;
    EXPECT_TRUE(engine.StopAudio());
    auto record = std::make_shared<lvtest::CapturingAudioSink::Record>();
    engine.setAudioSinkFactory(lvtest::CapturingAudioSink::Record::factory(record));
    EngineProbe probe(engine);
    EXPECT_TRUE(engine.StartAudio());
    EXPECT_FALSE(engine.StartAudio());
    ASSERT_TRUE(waitFor([&] { return probe.count("audio 1") == 1; }));
    EXPECT_EQ(record->snapshot().rate, 0);
    const std::string path = dir.file("sound.mp4");
    ASSERT_TRUE(playtest::writeH264(dir, path, 160, 120, 25, 25, true));
    wait.runFree();
    engine.setPaceWait(wait.wait());
    ASSERT_TRUE(engine.StartVideo(path.c_str()));
    ASSERT_TRUE(waitFor([&] { return probe.count("finished") == 1; }, 10000));
    EXPECT_TRUE(engine.StopAudio());
    EXPECT_EQ(engine.getAudioStatus(), 0);
    EXPECT_TRUE(engine.StartAudio());
    EXPECT_TRUE(engine.StopAudio());
    engine.StopVideo();
    EXPECT_EQ(probe.pictures.size(), 25u);
}

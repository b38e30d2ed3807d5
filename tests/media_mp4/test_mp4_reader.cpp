// The recording reader through VXMP4Read_*: its frame heads, file information, seeking, and what it
// does with truncated, empty, corrupt and oversize input.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <random>
#include <thread>

#include "media_mp4/Mp4Fixture.h"

using namespace mp4test;

namespace {

// 3 MiB, well above 0x60000 (393216) bytes, the smallest size a read accepts, so even the
// 500005-byte frame built below fits.
constexpr unsigned kBuf = 3 << 20;

// One reader handle with one buffer. A read overwrites the buffer, so head() and the payload at
// buf + 24 describe the latest frame; check or copy them before reading on.
struct Reader {
    void* h = nullptr;
    std::vector<uint8_t> buf = std::vector<uint8_t>(kBuf);
    Reader() { VXMP4Read_Create(&h); }
    ~Reader() { VXMP4Read_Destroy(&h); }
    // The size is what the reader is told, while the buffer stays at kBuf bytes; pass kBuf or
    // less.
    int read(unsigned size = kBuf) { return VXMP4Read_ReadOneFrame(h, buf.data(), size); }
    tag_stStreamHead head() const
    {
        tag_stStreamHead s{};
        StreamHead_Read(buf.data(), buf.size(), &s);
        return s;
    }
    // The next frame of a kind (video below 256), skipping others; false at the end.
    bool next(bool video, int* rc = nullptr)
    {
        // Bounded, so a reader that keeps returning frames without reaching the end fails the test
        // instead of hanging it.
        for (int i = 0; i < 10000; ++i) {
            const int r = read();
            if (rc)
                *rc = r;
            // Any nonzero code stops the search, including -4 and -5, which readRecording() passes
            // over. A caller that must tell the end (-3) from a refused frame looks at rc.
            if (r != 0)
                return false;
            const auto s = head();
            // Frames of the other kind passed on the way are consumed; getting them back takes a
            // seek or a new open.
            if (s.nPayloadLen && (s.nCodecID < 256) == video)
                return true;
        }
        return false;
    }
};

// Writes a recording at 25 frames a second with a key frame every 25 frames, so key frames fall on
// whole seconds. Both tracks start at 10000 ms, which lets interleave() mix them from the first
// frame. An audioType other than 259 or 256 gives video alone.
std::string makeAvRecording(const TempDir& dir, const std::string& name, int seconds, int audioType = 259)
{
    const auto video = videoFrames(dir, name, 160, 96, seconds * 25, "", 10000, 25);
    std::vector<Frame> audio;
    if (audioType == 259)
        audio = aacFrames(dir, 16000, 1, seconds, 10000);
    else if (audioType == 256)
        audio = rawAudioFrames(dir, "-c:a adpcm_ima_qt -f mov", name + ".raw", 136, 32, 10000, seconds);
    const std::string file = dir.file(name + (audioType == 259 || audioType == 0 ? ".mp4" : ".mov"));
    writeRecording(file, interleave(video, audio), audioType, 16000, 1);
    return file;
}

} // namespace

TEST(Mp4Reader, CodesWithoutAFile)
{
    TempDir dir;
    Reader r;
    EXPECT_EQ(VXMP4Read_Create(nullptr), -1);
    EXPECT_EQ(VXMP4Read_OpenMp4File(nullptr, "x", nullptr), -1);
    EXPECT_EQ(VXMP4Read_OpenMp4File(r.h, nullptr, nullptr), -1);
    EXPECT_EQ(VXMP4Read_ReadOneFrame(nullptr, r.buf.data(), kBuf), -1);
    EXPECT_EQ(VXMP4Read_ReadOneFrame(r.h, nullptr, kBuf), -1);
    // One byte under the minimum of 0x60000. The size is judged before the open state: the same
    // closed handle answers -2 once the size is large enough.
    EXPECT_EQ(r.read(0x5FFFF), -1);
    EXPECT_EQ(r.read(), -2);
    EXPECT_EQ(VXMP4Read_SetBeginPos(nullptr, 1), -1);
    EXPECT_EQ(VXMP4Read_SetBeginPos(r.h, 1), 0); // ignored while closed
    EXPECT_EQ(VXMP4Read_CloseMp4File(nullptr), -1);
    EXPECT_EQ(VXMP4Read_CloseMp4File(r.h), 0);
    // Passes if it simply returns.
    VXMP4Read_Destroy(nullptr);
}

TEST(Mp4Reader, FileInformationAndFirstFrames)
{
    TempDir dir;
    const std::string av = makeAvRecording(dir, "av", 3);
    Reader r;
    stVX_MP4_FILE_INFO info{};
    ASSERT_EQ(VXMP4Read_OpenMp4File(r.h, av.c_str(), &info), 0);
    struct stat st;
    ASSERT_EQ(::stat(av.c_str(), &st), 0);
    EXPECT_EQ(info.nVideoCodec, 2);
    EXPECT_EQ(info.nWidth, 160);
    EXPECT_EQ(info.nHeight, 96);
    EXPECT_EQ(info.nAudioCodec, 259);
    EXPECT_EQ(info.nSampleRate, 16000);
    EXPECT_EQ(info.nBitsPerSample, 16);
    EXPECT_EQ(info.nChannels, 1);
    EXPECT_EQ(info.nDuration, 3); // the audio track runs a little past 3 s
    EXPECT_EQ(info.nFileSize, static_cast<int64_t>(st.st_size));

    // The first video frame is a key frame stamped 1 ms, not 0, and its payload opens with a start
    // code followed by a sequence parameter set (NAL type 7 in the low five bits).
    ASSERT_TRUE(r.next(true));
    auto h = r.head();
    EXPECT_EQ(h.nCodecID, 2u);
    EXPECT_EQ(h.nFrameType, 0);
    EXPECT_EQ(h.nTimeStamp, 1u);
    const uint8_t* d = r.buf.data() + 24;
    EXPECT_EQ(std::memcmp(d, "\0\0\0\1", 4), 0);
    EXPECT_EQ(d[4] & 0x1F, 7);
    ASSERT_TRUE(r.next(false));
    h = r.head();
    EXPECT_EQ(h.nCodecID, 259u);
    EXPECT_EQ(h.nFrameType, 14);
    // ADTS header of the AAC frame: FF F9 is the sync word with no checksum, 60 holds AAC-LC and
    // rate index 8 (16000 Hz), and the top bits of 40 say one channel.
    EXPECT_EQ(std::memcmp(r.buf.data() + 24, "\xFF\xF9\x60\x40", 4), 0);
    // Source, reserved bytes and client counts are 0.
    EXPECT_EQ(h.nSource, 0);
    EXPECT_EQ(h.nDeviceWord, 0u);

    // Drains the file. Audio frames are skipped inside next(), so the loop ends on a result code,
    // which must be the end of file and must repeat on further reads.
    int rc = 0;
    while (r.next(true, &rc)) {
    }
    EXPECT_EQ(rc, -3);
    EXPECT_EQ(r.read(), -3);
    EXPECT_EQ(r.read(), -3);
    EXPECT_EQ(VXMP4Read_CloseMp4File(r.h), 0);
    EXPECT_EQ(r.read(), -2);

    // Without audio the audio fields are 0; a MOV with IMA ADPCM says 256 and its frames carry it.
    const std::string v = makeAvRecording(dir, "v", 1, 0);
    // info still holds the values of the first file, so the zeros below show that opening
    // overwrites the audio fields.
    ASSERT_EQ(VXMP4Read_OpenMp4File(r.h, v.c_str(), &info), 0);
    EXPECT_EQ(info.nAudioCodec, 0);
    EXPECT_EQ(info.nSampleRate, 0);
    EXPECT_EQ(info.nBitsPerSample, 0);
    EXPECT_EQ(info.nChannels, 0);
    const std::string mov = makeAvRecording(dir, "adpcm", 1, 256);
    ASSERT_EQ(VXMP4Read_OpenMp4File(r.h, mov.c_str(), &info), 0); // opening again closes the first
    EXPECT_EQ(info.nAudioCodec, 256);
    ASSERT_TRUE(r.next(false));
    EXPECT_EQ(r.head().nCodecID, 256u);
    EXPECT_EQ(r.head().nFrameType, 2);
    // No information record is needed.
    EXPECT_EQ(VXMP4Read_OpenMp4File(r.h, av.c_str(), nullptr), 0);
}

TEST(Mp4Reader, SeekLandsOnAKeyFrameAtOrBefore)
{
    TempDir dir;
    const std::string file = makeAvRecording(dir, "s", 4); // a key frame every second
    Reader r;
    ASSERT_EQ(VXMP4Read_OpenMp4File(r.h, file.c_str(), nullptr), 0);
    // Moves ten video frames in, so the first seek starts from the middle of reading and not from
    // a fresh open.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(r.next(true));
    struct Case {
        int seconds;
        uint32_t keyMs; // the key frame at or before
    };
    // The order jumps forwards and backwards on purpose of the check. Second 0 gives 1 because the
    // first frame is stamped 1 ms; second 9 lies past the 4 s clip and lands on its last key
    // frame, at 3000.
    const Case cases[] = {{2, 2000}, {0, 1}, {3, 3000}, {1, 1000}, {9, 3000}};
    for (const auto& c : cases) {
        ASSERT_EQ(VXMP4Read_SetBeginPos(r.h, c.seconds), 0);
        ASSERT_TRUE(r.next(true)) << c.seconds;
        EXPECT_EQ(r.head().nFrameType, 0) << c.seconds;
        EXPECT_EQ(r.head().nTimeStamp, c.keyMs) << c.seconds;
        // Reading must go on after the landing frame; the seek past the end is excused from this.
        ASSERT_TRUE(r.next(true) || c.seconds == 9) << c.seconds;
    }
}

TEST(Mp4Reader, StartPositionFromAnotherThreadWhileTheReaderOpensAndCloses)
{
    // The user-interface thread may set the start position at any moment, also while the reading
    // thread opens or closes the file (a race here shows in the ThreadSanitizer build).
    TempDir dir;
    const std::string file = makeAvRecording(dir, "t", 1);
    Reader r;
    std::atomic<bool> stop{false};
    std::thread seeker([&] {
        // not used
        for (int i = 0; i < 200000 && !stop.load(); ++i)
            VXMP4Read_SetBeginPos(r.h, i % 2);
    });
    for (int round = 0; round < 20; ++round) {
        if (VXMP4Read_OpenMp4File(r.h, file.c_str(), nullptr) != 0) {
            // An ASSERT here would return while the seeker thread is still joinable, and
            // destroying such a thread terminates the program. Record the failure and break, so
            // the join below is reached.
            ADD_FAILURE() << "open failed in round " << round;
            break;
        }
        // Results are ignored: the seeker moves the position at random moments, so which frame
        // comes is not fixed.
        for (int k = 0; k < 5; ++k)
            r.read();
        EXPECT_EQ(VXMP4Read_CloseMp4File(r.h), 0) << round;
    }
    stop = true;
    // The seeker uses r.h, so it has to finish before r is destroyed.
    seeker.join();
}

TEST(Mp4Reader, AdtsStatesTheTrackRateAndChannels)
{
    TempDir dir;
    const auto video = videoFrames(dir, "v", 160, 96, 25, "", 1000);
    const auto audio = aacFrames(dir, 44100, 2, 1.0, 1000);
    const std::string file = dir.file("a44.mp4");
    writeRecording(file, interleave(video, audio), 259, 44100, 2);
    const auto r = readRecording(file);
    // With all frames back, the stream joined below is complete, and ffprobe and ffmpeg can judge
    // the headers independently of the reader.
    ASSERT_EQ(r.audio.size(), audio.size());
    std::vector<uint8_t> adts;
    for (const auto& f : r.audio) {
        // Same layout as for 16000 Hz mono: 50 carries rate index 4 (44100 Hz) and 80 two
        // channels.
        EXPECT_EQ(std::memcmp(f.data.data(), "\xFF\xF9\x50\x80", 4), 0);
        adts.insert(adts.end(), f.data.begin(), f.data.end());
    }
    const std::string out = dir.file("back.aac");
    ASSERT_TRUE(vxtest::writeFile(out, adts));
    const std::string s = probe(out, "stream=sample_rate,channels");
    EXPECT_NE(s.find("sample_rate=44100"), std::string::npos) << s;
    EXPECT_NE(s.find("channels=2"), std::string::npos) << s;
    EXPECT_EQ(decodeErrors(out), "");
}

TEST(Mp4Reader, OversizeAndDamagedFramesAreRefusedAndSkipped)
{
    TempDir dir;
    auto video = videoFrames(dir, "v", 160, 96, 5, "", 1000);
    // A frame bigger than the smallest buffer a caller may give.
    Frame big = video[1];
    // A start code and the header of a non-key slice (type 1). With the random bytes below the
    // frame has 500005 bytes, over 393216 but under kBuf.
    big.data = {0, 0, 0, 1, 0x41};
    // A fixed seed gives the same frame on every run.
    std::mt19937 rng(7);
    for (int i = 0; i < 500000; ++i)
        big.data.push_back(static_cast<uint8_t>((rng() % 255) + 1)); // no zero bytes: no start codes
    video.insert(video.begin() + 2, big);
    // The inserted copy carries the stamp of frame 1, so all six are stamped anew, 1000 to 1200 in
    // steps of 40.
    for (size_t i = 0; i < video.size(); ++i)
        video[i].ts = 1000 + 40 * static_cast<uint32_t>(i);
    const std::string file = dir.file("big.mp4");
    const auto w = writeRecording(file, video, 0, 0, 0);
    for (int rc : w.results)
        ASSERT_EQ(rc, 0);

    Reader r;
    ASSERT_EQ(VXMP4Read_OpenMp4File(r.h, file.c_str(), nullptr), 0);
    std::vector<int> results;
    for (int i = 0; i < 10; ++i)
        results.push_back(VXMP4Read_ReadOneFrame(r.h, r.buf.data(), 0x60000));
    // Six frames and four reads at the end. The third frame is too big for the buffer and gives
    // -4, and the reader moves past it, so the next read returns the fourth.
    EXPECT_EQ(results, (std::vector<int>{0, 0, -4, 0, 0, 0, -3, -3, -3, -3}));
    // With room, the same frame comes whole.
    const auto all = readRecording(file);
    ASSERT_EQ(all.video.size(), video.size());
    EXPECT_TRUE(all.video[2].data == big.data);

    // A NAL length that runs past its sample: that frame is refused as damaged, the rest read.
    auto bytes = vxtest::readFile(file);
    size_t mdat = 0;
    // Starts at 4 because a box type follows its four-byte size. mdat becomes the offset of the
    // first payload byte, and 0 means not found.
    for (size_t i = 4; i + 4 <= bytes.size(); ++i)
        if (std::memcmp(&bytes[i], "mdat", 4) == 0) {
            mdat = i + 4;
            break;
        }
    ASSERT_GT(mdat, 0u);
    // The length field is big-endian, so 7F in its top byte claims at least 0x7F000000 bytes, far
    // more than the sample holds.
    bytes[mdat] = 0x7F; // the first sample's first length field
    const std::string bad = dir.file("bad.mp4");
    ASSERT_TRUE(vxtest::writeFile(bad, bytes));
    ASSERT_EQ(VXMP4Read_OpenMp4File(r.h, bad.c_str(), nullptr), 0);
    results.clear();
    for (int i = 0; i < 8; ++i)
        results.push_back(r.read());
    // This time the full kBuf is offered, so the big frame reads as 0 and the damaged first one is
    // the sole refusal.
    EXPECT_EQ(results, (std::vector<int>{-5, 0, 0, 0, 0, 0, -3, -3}));
}

TEST(Mp4Reader, BadFilesGiveErrorCodes)
{
    TempDir dir;
    const std::string good = makeAvRecording(dir, "good", 2);
    const auto bytes = vxtest::readFile(good);
    ASSERT_GT(bytes.size(), 1000u);
    // The same recording with its index first, so a cut keeps the index but loses frames.
    const std::string fast = dir.file("fast.mp4");
    ASSERT_TRUE(vxtest::run("ffmpeg -nostdin -v error -y -i '" + good + "' -c copy -movflags +faststart '" + fast + "'"));
    const auto fastBytes = vxtest::readFile(fast);
    ASSERT_TRUE(vxtest::writeFile(dir.file("sub.srt"), std::vector<uint8_t>({'1', '\n', '0', '0', ':', '0', '0', ':',
        '0', '0', ',', '0', '0', '0', ' ', '-', '-', '>', ' ', '0', '0', ':', '0', '0', ':', '0', '1', ',', '0', '0',
        '0', '\n', 'h', 'i', '\n'})));
    // A valid MP4 that holds a subtitle track alone, with neither video nor audio to read.
    ASSERT_TRUE(vxtest::run("ffmpeg -nostdin -v error -y -i '" + dir.file("sub.srt") + "' -c:s mov_text '" +
                            dir.file("sub.mp4") + "'"));
    ASSERT_TRUE(vxtest::run("ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=64x48:rate=25 -frames:v 5 "
                            "-c:v libx264 -preset ultrafast '" + dir.file("clip.mkv") + "'"));

    struct Case {
        const char* name;
        std::vector<uint8_t> data; // written to the file (unless `path` is given)
        const char* path;
        int openRc;
        bool allFrames; // every frame of the good file read (else: fewer, ending with -3)
    };
    // Changes 64 bytes a third of the way in and leaves the index alone, so the number of frames
    // should stay the same while their content differs.
    std::vector<uint8_t> flipped = bytes;
    for (size_t i = bytes.size() / 3; i < bytes.size() / 3 + 64; ++i)
        flipped[i] ^= 0x5A; // inside the frames
    // Expected codes: -2 when the file cannot be opened as an MP4, -3 when it can but has nothing
    // playable. A file that lost frames but kept its index still opens with 0.
    const Case cases[] = {
        {"missing", {}, "/nonexistent/dir/x.mp4", -2, false},
        {"empty", {}, nullptr, -2, false},
        {"text", std::vector<uint8_t>(200, 'a'), nullptr, -2, false},
        {"first 50 bytes", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 50), nullptr, -2, false},
        {"index cut off", std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)),
         nullptr, -2, false},
        {"frames cut off", std::vector<uint8_t>(fastBytes.begin(), fastBytes.begin() + static_cast<long>(fastBytes.size() * 2 / 3)),
         nullptr, 0, false},
        {"frames damaged", flipped, nullptr, 0, true},
        {"not a recording", {}, "sub.mp4", -3, false},
        {"another container", {}, "clip.mkv", -2, false},
    };
    // The yardstick is what the reader itself gets from the undamaged file, video and audio
    // together.
    const auto goodRead = readRecording(good);
    const size_t goodFrames = goodRead.video.size() + goodRead.audio.size();
    for (const auto& c : cases) {
        std::string path;
        // Names starting with a slash are used as they are; others are files made above in the
        // temporary folder.
        if (c.path)
            path = c.path[0] == '/' ? c.path : dir.file(c.path);
        else {
            path = dir.file(std::string("case_") + c.name);
            ASSERT_TRUE(vxtest::writeFile(path, c.data));
        }
        const auto r = readRecording(path);
        EXPECT_EQ(r.open, c.openRc) << c.name;
        if (r.open != 0)
            continue;
        // readRecording() passes over -4 and -5 and stops at any other nonzero code, so -3 here
        // means a cut or damaged file was still read to a regular end.
        EXPECT_EQ(r.last, -3) << c.name;
        const size_t n = r.video.size() + r.audio.size();
        if (c.allFrames)
            EXPECT_EQ(n, goodFrames) << c.name;
        else
            EXPECT_LT(n, goodFrames) << c.name;
    }
}

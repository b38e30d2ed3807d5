// H.264 decoding through the flat interface, against the ffmpeg program's own decoding.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "media/VX_VideoCodec/VXVideoCodec.h"
#include "media/VX_VideoCodec/VXVideoDamage.h"
#include "media_video/VideoFixture.h"

using vxtest::TempDir;

namespace {

// Ties the decoder's life to a scope, so a failed ASSERT still destroys it. Each instance has its
// own reference pictures, which is why tests take a new one to start a stream afresh.
struct Handle {
    void* h = nullptr;
    Handle() { EXPECT_EQ(1, VXVideo_Create(VXVIDEO_TYPE_H264_DECODE, &h)); }
    ~Handle() { VXVideo_Destroy(&h); }
};

TEST(VXVideoInterface, CreateDestroyVersionEncode)
{
    // A made-up value that is only compared: a refused Create must not write through the pointer.
    // Types 0 and 2 are refused.
    void* h = reinterpret_cast<void*>(0x1234);
    EXPECT_EQ(0, VXVideo_Create(2, &h));
    EXPECT_EQ(reinterpret_cast<void*>(0x1234), h);  // untouched
    EXPECT_EQ(0, VXVideo_Create(0, &h));
    EXPECT_EQ(0, VXVideo_Create(1, nullptr));
    h = nullptr;
    ASSERT_EQ(1, VXVideo_Create(1, &h));
    ASSERT_NE(nullptr, h);

    uint8_t in[16] = {0}, out[16];
    unsigned long outLen = sizeof(out);
    // Encoding gives 0 even with a valid handle and buffers, and leaves the output length alone.
    EXPECT_EQ(0, VXVideo_Encode(h, in, sizeof(in), out, &outLen));
    EXPECT_EQ(sizeof(out), outLen);
    EXPECT_EQ(0, VXVideo_Encode(nullptr, nullptr, 0, nullptr, nullptr));

    VXVideo_Destroy(&h);
    EXPECT_EQ(nullptr, h);
    // The first call set the handle to null, so a repeated destroy does nothing.
    VXVideo_Destroy(&h);  // null handle: nothing
    VXVideo_Destroy(nullptr);

    char text[300];
    // Filled with a non-zero byte to show both whether text was written and where its terminator
    // is.
    std::memset(text, 'x', sizeof(text));
    // The number comes back whatever happens to the text, one byte per part: 01 00 03 00 is
    // 1.0.3.0. The text needs a size of at least 221 and is otherwise left out entirely.
    EXPECT_EQ(0x01000300u, VXVideo_GetSdkVer(text, 220));
    EXPECT_EQ('x', text[0]);  // 220 bytes is not enough
    EXPECT_EQ(0x01000300u, VXVideo_GetSdkVer(nullptr, 300));
    EXPECT_EQ(0x01000300u, VXVideo_GetSdkVer(text, 221));
    const std::string s(text);
    EXPECT_EQ(0u, s.rfind("Video codec lib.ver:1.0.3.0;bulid:2015-06-25;fingerprint:", 0)) << s;
    // The string ends at the terminator the call wrote, since the rest of the array is 'x'. The
    // fingerprint must therefore be exactly 44 characters long.
    EXPECT_EQ(s.size(), std::strlen("Video codec lib.ver:1.0.3.0;bulid:2015-06-25;fingerprint:") + 44);
}

TEST(VXVideoInterface, NullArgumentsGiveZero)
{
    Handle d;
    uint8_t frame[8] = {0, 0, 0, 1, 0x65, 0x88, 0x84, 0x00};
    uint8_t buf[64];
    unsigned long len = sizeof(buf);
    unsigned len32 = sizeof(buf);
    // One required argument is null per call. Width and height are null throughout, which is
    // allowed, so they are not the cause of the 0.
    EXPECT_EQ(0, VXVideo_Decode2YUV(nullptr, frame, sizeof(frame), buf, &len, nullptr, nullptr));
    EXPECT_EQ(0, VXVideo_Decode2YUV(d.h, nullptr, sizeof(frame), buf, &len, nullptr, nullptr));
    EXPECT_EQ(0, VXVideo_Decode2YUV(d.h, frame, sizeof(frame), nullptr, &len, nullptr, nullptr));
    EXPECT_EQ(0, VXVideo_Decode2YUV(d.h, frame, sizeof(frame), buf, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, VXVideo_Decode2RGB565(nullptr, frame, sizeof(frame), buf, &len, nullptr, nullptr));
    EXPECT_EQ(0, VXVideo_YUV420toRGB565(nullptr, buf, buf, &len32, 4, 4));
    // None of the refused calls may have changed the length.
    EXPECT_EQ(sizeof(buf), len);
}

// Decodes every access unit of a clip and compares with the ffmpeg program's yuv420p output.
struct ClipCase {
    int w, h;
    const char* options;  // x264 output options
};

TEST(VXVideoDecode, YuvIsByteIdenticalToFfmpeg)
{
    const ClipCase cases[] = {
        {64, 48, "-pix_fmt yuv420p -profile:v baseline"},
        {96, 64, "-pix_fmt yuv420p"},
        {128, 96, "-pix_fmt yuv420p"},                        // planes without padding: block copy
        {176, 144, "-pix_fmt yuv420p -profile:v main"},
        {320, 240, "-pix_fmt yuv420p -profile:v high"},
        {200, 120, "-pix_fmt yuv420p -x264-params slices=3"},  // several slices per picture
        {66, 50, "-pix_fmt yuv420p"},                         // cropped to a non-macroblock size
    };
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    for (const auto& c : cases) {
        const std::string tag = std::to_string(c.w) + "x" + std::to_string(c.h) + " " + c.options;
        const std::string clip = dir.file("clip.h264"), raw = dir.file("clip.yuv");
        ASSERT_TRUE(vxtest::makeClip(clip, c.w, c.h, 8, c.options)) << tag;
        ASSERT_TRUE(vxtest::decodeRaw(clip, raw)) << tag;
        const auto aus = vxtest::splitAccessUnits(vxtest::readFile(clip));
        const auto ref = vxtest::readFile(raw);
        // One full luma plane plus two quarter-size chroma planes: 66x50 gives 3300 * 3 / 2 = 4950
        // bytes.
        const size_t pic = static_cast<size_t>(c.w) * c.h * 3 / 2;
        // One access unit per frame. The comparison by index below depends on it.
        ASSERT_EQ(8u, aus.size()) << tag;
        ASSERT_EQ(8 * pic, ref.size()) << tag;

        Handle d;
        // The 16 extra bytes are not announced to the decoder and show a write past the end.
        std::vector<uint8_t> yuv(pic + 16, 0xEE);
        for (size_t i = 0; i < aus.size(); ++i) {
            // Passes exactly the picture's size, so the tightest buffer must be accepted. It is
            // set for each frame because the call also writes to it.
            unsigned long len = static_cast<unsigned long>(pic);
            int w = -1, h = -1;
            // Each access unit has to yield its own picture at once. A decoder that held pictures
            // back would return no picture here, and later frames would be compared with the wrong
            // reference.
            ASSERT_EQ(1, VXVideo_Decode2YUV(d.h, aus[i].data(), aus[i].size(), yuv.data(), &len, &w, &h))
                << tag << " frame " << i;
            EXPECT_EQ(pic, len);
            EXPECT_EQ(c.w, w);
            EXPECT_EQ(c.h, h);
            EXPECT_EQ(0, std::memcmp(yuv.data(), ref.data() + i * pic, pic)) << tag << " frame " << i;
            EXPECT_EQ(0xEE, yuv[pic]) << "wrote past the picture";
        }
    }
}

// A six-frame 64x48 clip with FFmpeg's decoding of it. GoogleTest builds a new fixture for each
// test and skips the test body when an ASSERT in SetUp fails, so the bodies can index aus without
// checking its size.
class DecodeClip : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(dir.path().empty());
        const std::string clip = dir.file("c.h264"), raw = dir.file("c.yuv");
        ASSERT_TRUE(vxtest::makeClip(clip, 64, 48, 6));
        ASSERT_TRUE(vxtest::decodeRaw(clip, raw));
        aus = vxtest::splitAccessUnits(vxtest::readFile(clip));
        ref = vxtest::readFile(raw);
        ASSERT_EQ(6u, aus.size());
    }
    // 3072 * 3 / 2 = 4608 bytes.
    static constexpr size_t kPic = 64 * 48 * 3 / 2;
    TempDir dir;
    // aus[i] decodes to the kPic bytes of ref that start at i * kPic. aus[0] is the key frame and
    // the later ones depend on what came before.
    std::vector<std::vector<uint8_t>> aus;
    std::vector<uint8_t> ref;
};

TEST_F(DecodeClip, PFramesBeforeTheFirstKeyFrameGiveNoPicture)
{
    Handle d;
    std::vector<uint8_t> yuv(kPic, 0xAB);
    // Starts at 1 to leave out the key frame. The result is -3, and neither the length, the sizes
    // nor the buffer may be touched, so a caller can keep showing its last picture.
    for (size_t i = 1; i < aus.size(); ++i) {
        unsigned long len = kPic;
        int w = 7, h = 9;
        EXPECT_EQ(-3, VXVideo_Decode2YUV(d.h, aus[i].data(), aus[i].size(), yuv.data(), &len, &w, &h)) << i;
        EXPECT_EQ(kPic, len);
        EXPECT_EQ(7, w);
        EXPECT_EQ(9, h);
    }
    EXPECT_EQ(std::vector<uint8_t>(kPic, 0xAB), yuv);
    // The stream recovers at its key frame.
    unsigned long len = kPic;
    // The same handle is used, so the frames it could not decode must not block the key frame.
    EXPECT_EQ(1, VXVideo_Decode2YUV(d.h, aus[0].data(), aus[0].size(), yuv.data(), &len, nullptr, nullptr));
    EXPECT_EQ(0, std::memcmp(yuv.data(), ref.data(), kPic));
}

TEST_F(DecodeClip, BufferOneByteShortIsRefused)
{
    Handle d;
    std::vector<uint8_t> yuv(kPic, 0xAB);
    // One byte too few: the call returns -1 and replaces the length with the 4608 bytes needed.
    // Width and height are filled in too, but no part of the picture is copied.
    unsigned long len = kPic - 1;
    int w = 0, h = 0;
    EXPECT_EQ(-1, VXVideo_Decode2YUV(d.h, aus[0].data(), aus[0].size(), yuv.data(), &len, &w, &h));
    EXPECT_EQ(kPic, len) << "the size needed";
    EXPECT_EQ(64, w);
    EXPECT_EQ(48, h);
    EXPECT_EQ(std::vector<uint8_t>(kPic, 0xAB), yuv);
    // Moving on drops the kept picture; the next frame decodes against it.
    len = kPic;
    EXPECT_EQ(1, VXVideo_Decode2YUV(d.h, aus[1].data(), aus[1].size(), yuv.data(), &len, &w, &h));
    // The second frame is predicted from the first, so equal bytes show that the refused picture
    // was still decoded and kept as a reference.
    EXPECT_EQ(0, std::memcmp(yuv.data(), ref.data() + kPic, kPic));
}

TEST_F(DecodeClip, NullWidthAndHeightPointersAreAllowed)
{
    Handle d;
    std::vector<uint8_t> yuv(kPic);
    unsigned long len = kPic;
    EXPECT_EQ(1, VXVideo_Decode2YUV(d.h, aus[0].data(), aus[0].size(), yuv.data(), &len, nullptr, nullptr));
    EXPECT_EQ(kPic, len);
    EXPECT_EQ(0, std::memcmp(yuv.data(), ref.data(), kPic));
}

TEST_F(DecodeClip, Rgb565MatchesTheFullRangeFormulaOnTheDecodedPicture)
{
    Handle d;
    // Two bytes per pixel, 6144 in all. The 8 further bytes in rgb catch a write past the end.
    const size_t n = 64 * 48 * 2;
    std::vector<uint8_t> rgb(n + 8, 0xEE), viaYuv(n, 0);
    unsigned long len = n - 1;
    EXPECT_EQ(-1, VXVideo_Decode2RGB565(d.h, aus[0].data(), aus[0].size(), rgb.data(), &len, nullptr, nullptr));
    EXPECT_EQ(n, len) << "the size needed";

    // The first handle has already taken in the key frame, so the full clip runs through a new
    // one.
    Handle d2;
    for (size_t i = 0; i < aus.size(); ++i) {
        len = n;
        int w = 0, h = 0;
        ASSERT_EQ(1, VXVideo_Decode2RGB565(d2.h, aus[i].data(), aus[i].size(), rgb.data(), &len, &w, &h));
        EXPECT_EQ(n, len);
        EXPECT_EQ(64, w);
        EXPECT_EQ(48, h);
        unsigned len32 = n;
        // The expected pixels come from converting FFmpeg's own YUV picture, so the decoder and
        // the conversion inside Decode2RGB565 are checked together. This call takes an unsigned
        // length, hence len32.
        ASSERT_EQ(1, VXVideo_YUV420toRGB565(d2.h, ref.data() + i * kPic, viaYuv.data(), &len32, 64, 48));
        EXPECT_EQ(0, std::memcmp(rgb.data(), viaYuv.data(), n)) << i;
        EXPECT_EQ(0xEE, rgb[n]);
    }
}

// Damaged input: every result is an error or a picture, never a fault (the sanitizer build checks
// the bytes outside the buffers).
TEST_F(DecodeClip, TruncatedAndGarbageFramesAreRejectedSafely)
{
    Handle d;
    std::vector<uint8_t> yuv(kPic + 64, 0);
    // All damaged frames go through one decoder, so each meets the state left by those before it.
    // The length is set again per call, and -1 counts as a failure too.
    auto decode = [&](const std::vector<uint8_t>& f) {
        unsigned long len = kPic;
        std::vector<uint8_t> copy(f);  // exactly sized: any read past it is caught
        // data() of an empty vector may be null, and a null frame is an argument error that
        // returns 0. A non-null pointer with length 0 reaches the decoder's handling of empty
        // input instead.
        const uint8_t* p = copy.empty() ? reinterpret_cast<const uint8_t*>("") : copy.data();
        const int rc = VXVideo_Decode2YUV(d.h, p, copy.size(), yuv.data(), &len, nullptr, nullptr);
        EXPECT_TRUE(rc == 1 || rc == -3) << rc;
        return rc;
    };
    const auto& key = aus[0];
    // The cuts run from nothing at all, through the first few bytes, to the whole frame without
    // its last byte.
    for (size_t cut : {0ul, 1ul, 3ul, 4ul, 5ul, 12ul, key.size() / 3, key.size() / 2, key.size() - 1})
        decode(std::vector<uint8_t>(key.begin(), key.begin() + static_cast<long>(cut)));
    std::vector<uint8_t> garbage(3000);
    // A linear congruential generator with a fixed start, so the bytes are the same on each run.
    // The top byte is taken because the low bits of such a generator repeat after a short period.
    uint32_t x = 12345;
    for (auto& b : garbage)
        b = static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 24);
    decode(garbage);
    std::vector<uint8_t> flipped(key);
    // The first 40 bytes stay as they are, so damage begins further into the frame. After that
    // every seventh byte is changed.
    for (size_t i = 40; i < flipped.size(); i += 7)
        flipped[i] ^= 0x5A;
    decode(flipped);
    // A whole key frame afterwards still decodes correctly.
    Handle fresh;
    unsigned long len = kPic;
    EXPECT_EQ(1, VXVideo_Decode2YUV(fresh.h, key.data(), key.size(), yuv.data(), &len, nullptr, nullptr));
    EXPECT_EQ(0, std::memcmp(yuv.data(), ref.data(), kPic));
}

TEST(VXVideoDecode, LargerPictureThanTheBufferIsRefused)
{
    TempDir dir;
    const std::string clip = dir.file("big.h264");
    ASSERT_TRUE(vxtest::makeClip(clip, 320, 240, 1));
    const auto aus = vxtest::splitAccessUnits(vxtest::readFile(clip));
    ASSERT_EQ(1u, aus.size());
    Handle d;
    // 4608 bytes for a picture that needs 320 * 240 * 3 / 2 = 115200. The refusal must report that
    // size and leave the small buffer unchanged.
    std::vector<uint8_t> small(64 * 48 * 3 / 2, 0x11);
    unsigned long len = small.size();
    int w = 0, h = 0;
    EXPECT_EQ(-1, VXVideo_Decode2YUV(d.h, aus[0].data(), aus[0].size(), small.data(), &len, &w, &h));
    EXPECT_EQ(320u * 240 * 3 / 2, len);
    EXPECT_EQ(std::vector<uint8_t>(64 * 48 * 3 / 2, 0x11), small);
    // Nothing kept after a picture was fetched or the next frame given: frameLen 0 has no picture.
    len = 320 * 240 * 3 / 2;
    std::vector<uint8_t> big(len);
    // A frame length of 0 asks for the kept picture. The frame pointer must still not be null, or
    // the call would be refused as an argument error.
    EXPECT_EQ(1, VXVideo_Decode2YUV(d.h, aus[0].data(), 0, big.data(), &len, &w, &h));
    // Fetching handed the picture over, so a second request finds none.
    EXPECT_EQ(-3, VXVideo_Decode2YUV(d.h, aus[0].data(), 0, big.data(), &len, &w, &h));
}

// A camera that changes its picture size mid-stream: the first picture of the new size is refused
// with the size it needs, the caller grows its buffer and fetches that same picture, and every
// picture of both sizes arrives as FFmpeg decodes it. The same for RGB565.
TEST(VXVideoDecode, ResolutionChangeMidStreamDeliversBothSizes)
{
    TempDir dir;
    // Small, large, small again: the last part shows that a shrinking picture needs no new buffer.
    // Each part starts with its own key frame.
    struct Part {
        int w, h;
        std::vector<std::vector<uint8_t>> aus;
        std::vector<uint8_t> ref;
    } parts[] = {{64, 48, {}, {}}, {160, 96, {}, {}}, {64, 48, {}, {}}};
    for (auto& p : parts) {
        // The names are used again for each part, which works because both files are read into
        // memory before the next pass overwrites them.
        const std::string clip = dir.file("p.h264"), raw = dir.file("p.yuv");
        ASSERT_TRUE(vxtest::makeClip(clip, p.w, p.h, 5));
        ASSERT_TRUE(vxtest::decodeRaw(clip, raw));
        p.aus = vxtest::splitAccessUnits(vxtest::readFile(clip));
        p.ref = vxtest::readFile(raw);
        ASSERT_EQ(5u, p.aus.size());
    }
    for (const bool rgb : {false, true}) {
        SCOPED_TRACE(rgb ? "RGB565" : "YUV");
        Handle d;
        // Sized for the first part only, so the second must be refused once.
        std::vector<uint8_t> buf(rgb ? 64 * 48 * 2 : 64 * 48 * 3 / 2);
        int grown = 0;
        for (const auto& p : parts) {
            const size_t pic = size_t(p.w) * p.h * 3 / 2;
            for (size_t i = 0; i < p.aus.size(); ++i) {
                unsigned long len = buf.size();
                int w = 0, h = 0;
                // len, w and h are captured by reference. After a refusal len holds the needed
                // size, which sets the new buffer size and then serves as the capacity for the
                // second call.
                auto decode = [&](unsigned long frameLen) {
                    return rgb ? VXVideo_Decode2RGB565(d.h, p.aus[i].data(), frameLen, buf.data(), &len, &w, &h)
                               : VXVideo_Decode2YUV(d.h, p.aus[i].data(), frameLen, buf.data(), &len, &w, &h);
                };
                int rc = decode(p.aus[i].size());
                if (rc == -1) {
                    // The size changes with the parameter sets of a part's first frame, so a
                    // refusal at a later index would be wrong.
                    EXPECT_EQ(i, 0u) << "only a new size is refused";
                    EXPECT_EQ(p.w, w);
                    EXPECT_EQ(p.h, h);
                    EXPECT_EQ(size_t(len), rgb ? size_t(p.w) * p.h * 2 : pic);
                    // 64x48 to 160x96 takes the YUV buffer from 4608 to 23040 bytes. This must
                    // come before the fetch, which writes the full picture.
                    buf.resize(len);
                    ++grown;
                    rc = decode(0);
                }
                ASSERT_EQ(rc, 1) << "frame " << i;
                EXPECT_EQ(p.w, w);
                EXPECT_EQ(p.h, h);
                // For RGB565 only the result and the sizes are checked here.
                if (!rgb) {
                    EXPECT_EQ(0, std::memcmp(buf.data(), p.ref.data() + i * pic, pic)) << p.w << " frame " << i;
                }
            }
        }
        EXPECT_EQ(grown, 1) << "the buffer grew once, for the larger size";
    }
}

TEST(VXVideoDecode, PicturesOtherThan8Bit420AreNotDelivered)
{
    TempDir dir;
    const std::string clip = dir.file("444.h264");
    ASSERT_TRUE(vxtest::makeClip(clip, 64, 48, 1, "-pix_fmt yuv444p"));
    const auto aus = vxtest::splitAccessUnits(vxtest::readFile(clip));
    ASSERT_EQ(1u, aus.size());
    Handle d;
    // Large enough even for full-size chroma, 64 * 48 * 3 = 9216 bytes. The -3 therefore comes
    // from the pixel format and not from lack of room, and the length stays as it was.
    std::vector<uint8_t> yuv(64 * 48 * 3, 0x11);
    unsigned long len = yuv.size();
    EXPECT_EQ(-3, VXVideo_Decode2YUV(d.h, aus[0].data(), aus[0].size(), yuv.data(), &len, nullptr, nullptr));
    EXPECT_EQ(yuv.size(), len);
}

// A clip of several slices per picture, changed as a lossy path or a faulty server changes it: the
// decoder counts every picture FFmpeg had to patch up, and none of the intact stream.
TEST(VXVideoDecode, DamagedPicturesAreCounted)
{
    using Units = std::vector<std::vector<uint8_t>>;
    constexpr int kFrames = 20, kSlices = 4;
    TempDir dir;
    const std::string clip = dir.file("slices.h264");
    ASSERT_TRUE(vxtest::makeClip(clip, 160, 128, kFrames, "-pix_fmt yuv420p -x264-params slices=4"));
    const Units aus = vxtest::splitAccessUnits(vxtest::readFile(clip));
    ASSERT_EQ(size_t(kFrames), aus.size());

    // The NAL units of one access unit, each with its start code.
    const auto nalsOf = [](const std::vector<uint8_t>& au) {
        Units out;
        for (const vxtest::Nal& n : vxtest::splitNals(au))
            out.emplace_back(au.begin() + long(n.start), au.begin() + long(n.end));
        return out;
    };
    // The header byte follows the start code: index 3 after 00 00 01, index 4 after 00 00 00 01.
    // Its low five bits are the type.
    const auto typeOf = [](const std::vector<uint8_t>& nal) { return nal[nal[2] == 1 ? 3 : 4] & 0x1F; };
    // Type 5 is a slice of a key picture and type 1 a slice of another picture. Parameter sets and
    // other units are not counted.
    const auto isSlice = [&](const std::vector<uint8_t>& nal) { return typeOf(nal) == 1 || typeOf(nal) == 5; };
    for (const auto& au : aus) {
        int slices = 0;
        for (const auto& nal : nalsOf(au))
            slices += isSlice(nal) ? 1 : 0;
        // The cases below pick slices by index, so each picture must really have four, or a change
        // could miss its target unnoticed.
        ASSERT_EQ(kSlices, slices);
    }
    // A NAL unit's replacement (empty: dropped), given the unit and its slice index (-1: no slice).
    using Change = std::function<std::vector<uint8_t>(const std::vector<uint8_t>&, int)>;
    const auto rebuild = [&](const std::vector<uint8_t>& au, const Change& change) {
        std::vector<uint8_t> out;
        int slice = 0;
        for (const auto& nal : nalsOf(au)) {
            // The index advances on slices alone, so parameter sets in between don't shift it. The
            // remaining units arrive with -1 and can't match a chosen slice.
            const std::vector<uint8_t> kept = change(nal, isSlice(nal) ? slice++ : -1);
            out.insert(out.end(), kept.begin(), kept.end());
        }
        return out;
    };
    // The clip with unit first and every step-th after it rebuilt through change.
    const auto changed = [&](int first, int step, const Change& change) {
        // Works on a copy, so each case starts from the intact clip. With a step of kFrames only
        // the unit at first is changed; first 2 and step 5 change units 2, 7, 12 and 17.
        Units u = aus;
        for (int i = first; i < kFrames; i += step)
            u[size_t(i)] = rebuild(u[size_t(i)], change);
        return u;
    };
    const auto dropSlice = [](int which) -> Change {
        // The index is captured by value because the returned function outlives this call.
        return [which](const std::vector<uint8_t>& nal, int slice) {
            return slice == which ? std::vector<uint8_t>() : nal;
        };
    };
    // The middle third of a slice's bytes changed; no zero byte is written, so no start code.
    const auto scrambleSlice = [](int which) -> Change {
        return [which](const std::vector<uint8_t>& nal, int slice) {
            std::vector<uint8_t> out(nal);
            // The outer thirds are kept, so the unit still begins as a slice and the damage lies
            // within its data.
            if (slice == which)
                for (size_t k = out.size() / 3; k < out.size() * 2 / 3; ++k)
                    out[k] = uint8_t(out[k] ^ 0xA5) | 0x01;
            return out;
        };
    };

    struct Case {
        const char* name;
        // A function rather than a list, so a case's units are built when its turn comes.
        std::function<Units()> units;
        int pictures;  // delivered
        int damaged;   // counted
    };
    // Only pictures that were patched themselves count. Losing a slice of the key picture gives 1,
    // although later pictures are predicted from it. The cases that hit every fifth picture change
    // 4 of 20.
    const Case cases[] = {
        {"intact", [&] { return aus; }, kFrames, 0},
        {"the key picture's second slice lost", [&] { return changed(0, kFrames, dropSlice(1)); }, kFrames, 1},
        {"the third slice of every fifth picture lost", [&] { return changed(2, 5, dropSlice(2)); }, kFrames, 4},
        {"bytes inside the second slice of every fifth picture overwritten",
         [&] { return changed(3, 5, scrambleSlice(1)); }, kFrames, 4},
        // The shape a payloader gives a key picture when it puts the parameter sets in front of
        // every slice: each slice after the first opens an access unit of its own.
        {"parameter sets in front of every slice of the key picture",
         [&] {
             std::vector<uint8_t> sets, key;
             for (const auto& nal : nalsOf(aus[0]))
                 if (typeOf(nal) == 7 || typeOf(nal) == 8)
                     sets.insert(sets.end(), nal.begin(), nal.end());
             // Slice 0 keeps the sets already in front of it, and only slices 1 to 3 get a copy.
             // Other units arrive with -1 and pass through unchanged.
             key = rebuild(aus[0], [&](const std::vector<uint8_t>& nal, int slice) {
                 std::vector<uint8_t> out = slice > 0 ? sets : std::vector<uint8_t>();
                 out.insert(out.end(), nal.begin(), nal.end());
                 return out;
             });
             // Splitting again yields four access units for one picture. Each delivers a picture
             // with a single slice of its own, so 4 replace 1: 20 + 4 - 1 = 23 delivered and 4
             // damaged.
             Units u = vxtest::splitAccessUnits(key);
             EXPECT_EQ(size_t(kSlices), u.size());
             u.insert(u.end(), aus.begin() + 1, aus.end());
             return u;
         },
         kFrames + kSlices - 1, kSlices},
    };
    for (const Case& c : cases) {
        // The damage count belongs to the handle, so a new one per case starts from zero.
        Handle d;
        std::vector<uint8_t> yuv(160 * 128 * 3 / 2);
        int pictures = 0;
        for (const auto& au : c.units()) {
            unsigned long len = yuv.size();
            // Adds 1 for a delivered picture and nothing for any other result. A patched picture
            // is still delivered, so damage shows in the count below and not in the return value.
            pictures += VXVideo_Decode2YUV(d.h, au.data(), au.size(), yuv.data(), &len, nullptr, nullptr) == 1;
        }
        EXPECT_EQ(c.pictures, pictures) << c.name;
        EXPECT_EQ(uint64_t(c.damaged), vxvideo::DamagedPictures(d.h)) << c.name;
    }
    // A null handle gives a count of 0.
    EXPECT_EQ(0u, vxvideo::DamagedPictures(nullptr));
}

}  // namespace

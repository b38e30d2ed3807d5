// The bit reader, Exp-Golomb decoding, SPS parsing and the trial decode.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "media/H264Util/CBitstream.h"
#include "media/H264Util/H264Probe.h"
#include "media/H264Util/H264SeqInfo.h"
#include "media_video/VideoFixture.h"

using vxtest::TempDir;

namespace {

// Builds bit strings: "010 1" style text to bytes, padded with zero bits.
std::vector<uint8_t> bitsOf(const std::string& text, uint32_t* nbits = nullptr)
{
    std::vector<uint8_t> out;
    uint32_t n = 0;
    for (char c : text) {
        if (c != '0' && c != '1')
            continue;
        // A byte is opened only when the count reaches a multiple of 8, so unused low bits of the
        // last byte stay zero. "010 1" becomes 0x50 with nbits 4; the caller needs nbits because
        // the padding can't be told from real zero bits.
        if (n % 8 == 0)
            out.push_back(0);
        if (c == '1')
            out.back() |= static_cast<uint8_t>(0x80 >> (n % 8));
        ++n;
    }
    if (nbits)
        *nbits = n;
    return out;
}

// Each text holds one Exp-Golomb code: n zeros, a one, then n more bits, with the value 2^n - 1
// plus those bits. 00101 has n = 2 and bits 01, so ue is 3 + 1 = 4. The signed reading maps odd k
// to (k + 1) / 2 and even k to -k / 2, which makes 4 into -2. The longest accepted row has 31
// leading zeros; with 32, or with no one bit at all, both readers give 0.
TEST(Bitstream, ExpGolombCodes)
{
    struct Case {
        const char* bits;
        uint32_t ue;
        int32_t se;
    };
    const Case cases[] = {
        {"1", 0, 0},
        {"010", 1, 1},
        {"011", 2, -1},
        {"00100", 3, 2},
        {"00101", 4, -2},
        {"0000 0000 0000 0001 0000 0000 0000 000", 32767, 16384},
        {"0000 0000 0000 0000 0000 0000 0000 0001 0000 0000 0000 0000 0000 0000 0000 000", 2147483647u, 1073741824},
        {"0000 0000 0000 0000 0000 0000 0000 0000 1000 0000 0000 0000 0000 0000 0000 0000", 0, 0},  // over 32 bits
        {"0000 0000 0000 0000 0000 0000", 0, 0},                                                 // all zeros
    };
    for (const auto& c : cases) {
        uint32_t n = 0;
        auto data = bitsOf(c.bits, &n);
        // Two readers over the same bytes, because a decode moves the position and the signed call
        // must start at the first bit again.
        CBitstream a(data.data(), n), b(data.data(), n);
        EXPECT_EQ(c.ue, h264_ue(&a)) << c.bits;
        EXPECT_EQ(c.se, h264_se(&b)) << c.bits;
    }
}

TEST(Bitstream, ReadsPeeksAndErrors)
{
    const uint8_t data[] = {0xA5, 0x3C, 0xFF, 0x01, 0x80};
    CBitstream r(data, 36);  // the last byte counts only its top 4 bits
    EXPECT_EQ(36u, r.bits_remain());
    EXPECT_EQ(0u, r.GetBits(0));
    // Peeking must leave the position alone: 0xA5 starts with 101, and the read on the next line
    // has to return the same 5.
    EXPECT_EQ(0x5u, r.PeekBits(3));
    EXPECT_EQ(0x5u, r.GetBits(3));
    // Crosses two byte borders: the last 5 bits of 0xA5, all of 0x3C and the top 4 bits of 0xFF
    // give 0x053CF. 3 + 17 = 20 bits are then used and 16 of the 36 remain.
    EXPECT_EQ(0x053CFu, r.GetBits(17));
    uint32_t v = 0;
    EXPECT_EQ(0, r.peekbits(12, &v));
    EXPECT_EQ(0xF01u, v);
    EXPECT_EQ(0xF018u, r.GetBits(16));
    EXPECT_EQ(0u, r.bits_remain());

    try {
        // No bits are left here, so a request for 33 breaks both limits. The expected code shows
        // that the width is checked before the end of the data.
        r.GetBits(33);
        ADD_FAILURE() << "no error for 33 bits";
    } catch (BitstreamErr_t e) {
        EXPECT_EQ(BITSTREAM_TOO_MANY_BITS, e);
    }
    try {
        r.GetBits(1);
        ADD_FAILURE() << "no error past the end";
    } catch (BitstreamErr_t e) {
        EXPECT_EQ(BITSTREAM_PAST_END, e);
    }
    // The lower-case calls report failure as -1 where GetBits throws.
    EXPECT_EQ(-1, r.getbits(1, &v));

    // 32 bits is the widest read allowed, the other side of the 33-bit limit above.
    CBitstream full(data, 40);
    EXPECT_EQ(0xA53CFF01u, full.GetBits(32));

    // The C functions throw nothing for the caller to catch: reading past the end or through a
    // null handle gives 0, which can't be told from real zero bits without asking bits_remain
    // first.
    CBitstream* c = C_BitstreamCreate(data, 8);
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(0xA5u, C_Bitstream_PeekBits(c, 8));
    EXPECT_EQ(0xA5u, C_Bitstream_GetBits(c, 8));
    EXPECT_EQ(0u, C_Bitstream_GetBits(c, 1));  // exhausted
    EXPECT_EQ(0u, C_Bitstream_bits_remain(c));
    C_BitstreamDestroy(c);
    C_BitstreamDestroy(nullptr);
    EXPECT_EQ(0u, C_Bitstream_GetBits(nullptr, 4));
    EXPECT_EQ(0u, C_Bitstream_bits_remain(nullptr));
    EXPECT_EQ(0u, C_Bitstream_PeekBits(nullptr, 4));
}

TEST(Bitstream, ByteAlign)
{
    struct Case {
        uint8_t data[3];
        uint32_t readFirst;
        int result;
        uint32_t remainAfter;
    };
    const Case cases[] = {
        {{0x7F, 0x12, 0x34}, 0, 0, 16},   // aligned, stuffing byte skipped
        {{0x7E, 0x12, 0x34}, 0, 0, 24},   // aligned, not a stuffing byte
        {{0xAB, 0x7F, 0x34}, 3, 0x3, 16}, // rest of the current byte: 01011 -> 0b01011
    };
    for (const auto& c : cases) {
        // All rows use 24 bits. The return value is what was left of a partly read byte, or 0 when
        // already aligned, and a following 0x7F is then consumed too. In the third row 3 bits of
        // 0xAB are read, 01011 (0x0B) comes back and 0x7F is skipped, leaving 24 - 8 - 8 = 8 bits
        // of data at most two bytes long as counted by remainAfter.
        CBitstream r(c.data, 24);
        r.GetBits(c.readFirst);
        const int res = r.byte_align();
        if (c.readFirst == 3)
            EXPECT_EQ(0x0B, res);
        else
            EXPECT_EQ(c.result, res);
        EXPECT_EQ(c.remainAfter, r.bits_remain());
    }
}

// Writes an SPS from fields, for the cases FFmpeg's encoder does not make.
struct SpsWriter {
    // The SPS is kept as text of 0 and 1 until nal() packs it, so fields need no byte alignment.
    // Calls must follow the order of the fields in the bit stream.
    std::string bits;
    // Fixed-width field, highest bit first: u(5, 4) appends 0101. n may be at most 32, the width
    // of v.
    void u(uint32_t v, int n)
    {
        for (int i = n - 1; i >= 0; --i)
            bits += (v >> i) & 1 ? '1' : '0';
    }
    void ue(uint32_t v)
    {
        // The code is v + 1 in binary with one zero in front for each bit after the first: v = 4
        // gives 5, 101, written as 00101. The sum is 64 bits wide because 0xFFFFFFFF + 1 would
        // otherwise wrap to 0.
        const uint64_t x = uint64_t(v) + 1;
        int len = 0;
        while ((x >> len) > 1)
            ++len;
        bits += std::string(len, '0');
        for (int i = len; i >= 0; --i)
            bits += (x >> i) & 1 ? '1' : '0';
    }
    // Positive values take the odd codes and the others the even ones: 5 is written as ue(9) and
    // -3 as ue(6).
    void se(int32_t v) { ue(v > 0 ? uint32_t(2 * v - 1) : uint32_t(-2 * int64_t(v))); }
    // Packs the text behind a four-byte start code and the NAL header 0x67, whose low five bits
    // are 7, an SPS. The body goes out as built, with no emulation prevention bytes put in.
    std::vector<uint8_t> nal()
    {
        std::vector<uint8_t> out = {0, 0, 0, 1, 0x67};
        auto body = bitsOf(bits + "1");  // stop bit
        out.insert(out.end(), body.begin(), body.end());
        return out;
    }
};

// Sizes are given in macroblock units less one: width is 16 * (widthMbsMinus1 + 1), and a height
// unit is 16 rows for frames or 32 when fields are allowed. So 29 with frames and 14 with fields
// both mean 480 rows.
std::vector<uint8_t> baselineSps(uint32_t widthMbsMinus1, uint32_t heightUnitsMinus1, bool frameMbsOnly,
                                 uint32_t pocType = 2, uint32_t cycle = 0)
{
    SpsWriter w;
    w.u(66, 8);
    w.u(0xC0, 8);
    w.u(30, 8);
    w.ue(0);                  // sps id
    w.ue(0);                  // log2_max_frame_num_minus4
    w.ue(pocType);
    // Type 1 carries extra fields and type 2 has none. Type 0 would need a field that is not
    // written here, so callers must not pass it.
    if (pocType == 1) {
        w.u(0, 1);
        w.se(-3);
        w.se(5);
        w.ue(cycle);
        // The offsets run -2, -1, 0 and so on. The cap of 300 still writes all 256 entries of the
        // largest cycle used, while a huge count could not fill memory.
        for (uint32_t i = 0; i < cycle && i < 300; ++i)
            w.se(static_cast<int32_t>(i) - 2);
    }
    w.ue(1);                  // num_ref_frames
    w.u(0, 1);
    w.ue(widthMbsMinus1);
    w.ue(heightUnitsMinus1);
    w.u(frameMbsOnly ? 1 : 0, 1);
    w.u(1, 1);                // direct_8x8_inference
    w.u(0, 1);                // no cropping
    w.u(0, 1);                // no VUI
    return w.nal();
}

TEST(Sps, HandMadeParameterSets)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> sps;
        int result, w, h;
    };
    // The refused rows sit past a limit of the parser. In the two field rows the unit count plus
    // one is doubled: 0x80000000 * 2 is 2^32, which is 0 in 32 bits, and 0x80000001 * 2 leaves 2,
    // a height that would pass a range check made after the wrap.
    const Case cases[] = {
        {"640x480 progressive", baselineSps(39, 29, true), 0, 640, 480},
        {"640x480 fields", baselineSps(39, 14, false), 0, 640, 480},
        {"poc type 1 with a cycle", baselineSps(10, 8, true, 1, 3), 0, 176, 144},
        {"poc cycle beyond 255", baselineSps(10, 8, true, 1, 256), H264_SPS_OUT_OF_RANGE, 0, 0},
        {"poc type 3", baselineSps(10, 8, true, 3), H264_SPS_OUT_OF_RANGE, 0, 0},
        {"width beyond any level", baselineSps(5000, 8, true), H264_SPS_OUT_OF_RANGE, 0, 0},
        {"height overflowing", baselineSps(10, 0xFFFFFFFEu, true), H264_SPS_OUT_OF_RANGE, 0, 0},
        // Field pictures double the height units: a count past 2^31 must not wrap into range.
        {"field height wrapping to 0", baselineSps(10, 0x7FFFFFFFu, false), H264_SPS_OUT_OF_RANGE, 0, 0},
        {"field height wrapping to 2", baselineSps(10, 0x80000000u, false), H264_SPS_OUT_OF_RANGE, 0, 0},
    };
    for (const auto& c : cases) {
        // Starting from -1 shows that an out-of-range SPS sets both values to 0, unlike input that
        // is no SPS, which leaves them alone.
        int wh[2] = {-1, -1};
        EXPECT_EQ(c.result, H264_PreGetWHFromIFrame(c.sps.data(), static_cast<uint32_t>(c.sps.size()), wh, 2))
            << c.name;
        EXPECT_EQ(c.w, wh[0]) << c.name;
        EXPECT_EQ(c.h, wh[1]) << c.name;
    }
    // The offsets of a poc type 1 cycle land in the record.
    auto sps = baselineSps(10, 8, true, 1, 3);
    h264_decode_t rec;
    std::memset(&rec, 0, sizeof(rec));
    // The record reader takes the same bytes, start code included. With a cycle of 3 the stored
    // offsets are -2, -1 and 0.
    ASSERT_EQ(0, h264_read_seq_info(sps.data(), static_cast<uint32_t>(sps.size()), &rec));
    EXPECT_EQ(1u, rec.pic_order_cnt_type);
    EXPECT_EQ(-3, rec.offset_for_non_ref_pic);
    EXPECT_EQ(5, rec.offset_for_top_to_bottom_field);
    EXPECT_EQ(3u, rec.num_ref_frames_in_pic_order_cnt_cycle);
    EXPECT_EQ(-2, rec.offset_for_ref_frame[0]);
    EXPECT_EQ(0, rec.offset_for_ref_frame[2]);
    EXPECT_EQ(66, rec.profile_idc);
    EXPECT_EQ(30, rec.level_idc);
}

TEST(Sps, NotAParameterSet)
{
    // One reason for refusal per input: 0x65 is a NAL unit of type 5, the next array ends right
    // after its header, and the third has no start code. Null with a non-zero length gives the
    // same -2. The 7s in wh must survive all four.
    const uint8_t slice[] = {0, 0, 0, 1, 0x65, 0x88, 0x84, 0x00, 0x10};
    const uint8_t shortSps[] = {0, 0, 1, 0x67};
    const uint8_t noStart[] = {0, 1, 0, 1, 0x67, 0x42, 0x00};
    int wh[2] = {7, 7};
    EXPECT_EQ(-2, H264_PreGetWHFromIFrame(slice, sizeof(slice), wh, 2));
    EXPECT_EQ(-2, H264_PreGetWHFromIFrame(shortSps, sizeof(shortSps), wh, 2));
    EXPECT_EQ(-2, H264_PreGetWHFromIFrame(noStart, sizeof(noStart), wh, 2));
    EXPECT_EQ(-2, H264_PreGetWHFromIFrame(nullptr, 10, wh, 2));
    EXPECT_EQ(7, wh[0]);
    // A three-byte start code works as well; count 1 leaves wh alone.
    auto sps = baselineSps(39, 29, true);
    // Dropping the first zero turns 00 00 00 01 into 00 00 01.
    sps.erase(sps.begin());
    EXPECT_EQ(0, H264_PreGetWHFromIFrame(sps.data(), static_cast<uint32_t>(sps.size()), wh, 1));
    EXPECT_EQ(7, wh[0]);
    EXPECT_EQ(0, H264_PreGetWHFromIFrame(sps.data(), static_cast<uint32_t>(sps.size()), wh, 2));
    EXPECT_EQ(640, wh[0]);
}

// Streams made by FFmpeg: the SPS size (whole macroblocks) and the trial decode (as displayed).
TEST(Sps, FfmpegStreams)
{
    // spsW and spsH are the coded size rounded up to 16: 1080 rows need 68 macroblocks, which is
    // 1088, and 66x50 becomes 80x64. The trial decode applies the cropping and returns w and h.
    struct Case {
        int w, h;
        const char* options;
        int spsW, spsH;
    };
    const Case cases[] = {
        {640, 480, "-pix_fmt yuv420p -profile:v baseline", 640, 480},
        {320, 240, "-pix_fmt yuv420p -profile:v high", 320, 240},
        {1920, 1080, "-pix_fmt yuv420p", 1920, 1088},
        {640, 480, "-pix_fmt yuv420p -flags +ildct -x264-params interlaced=1", 640, 480},
        {176, 144, "-pix_fmt yuv422p", 176, 144},
        {176, 144, "-pix_fmt yuv444p -x264-params cqm=jvt", 176, 144},  // 12 scaling lists
        {352, 288, "-pix_fmt yuv420p -x264-params cqm=jvt", 352, 288},  // 8 scaling lists
        {66, 50, "-pix_fmt yuv420p", 80, 64},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const std::string tag = std::to_string(c.w) + "x" + std::to_string(c.h) + " " + c.options;
        const std::string clip = dir.file("s.h264");
        ASSERT_TRUE(vxtest::makeClip(clip, c.w, c.h, 1, c.options)) << tag;
        const auto aus = vxtest::splitAccessUnits(vxtest::readFile(clip));
        ASSERT_FALSE(aus.empty()) << tag;
        // The first access unit holds the parameter sets together with the key picture, so it
        // serves both the parser and the trial decode.
        const auto& key = aus[0];
        int wh[2] = {0, 0};
        EXPECT_EQ(0, H264_PreGetWHFromIFrame(key.data(), static_cast<uint32_t>(key.size()), wh, 2)) << tag;
        EXPECT_EQ(c.spsW, wh[0]) << tag;
        EXPECT_EQ(c.spsH, wh[1]) << tag;
        // Cleared so that sizes left by the SPS parse can't satisfy the checks on the trial
        // decode.
        wh[0] = wh[1] = 0;
        EXPECT_EQ(0, H264_GetWHDecodeIFrame(key.data(), static_cast<uint32_t>(key.size()), wh, 2)) << tag;
        EXPECT_EQ(c.w, wh[0]) << tag;
        EXPECT_EQ(c.h, wh[1]) << tag;
    }
}

TEST(TrialDecode, NoPictureGivesTheDecodersResult)
{
    // A key slice header with no parameter sets before it can't be decoded. The sizes then go from
    // 5 to 0, so a caller can't take old values for a result.
    const uint8_t junk[] = {0, 0, 0, 1, 0x65, 1, 2, 3, 4, 5, 6, 7};
    int wh[2] = {5, 5};
    EXPECT_NE(0, H264_GetWHDecodeIFrame(junk, sizeof(junk), wh, 2));
    EXPECT_EQ(0, wh[0]);
    EXPECT_EQ(0, wh[1]);
    EXPECT_NE(0, H264_GetWHDecodeIFrame(nullptr, 10, wh, 2));
    // Both a pointer to null and a null pointer must be accepted by the free function.
    AVCodecContext* none = nullptr;
    my_avcodec_free_context(&none);
    my_avcodec_free_context(nullptr);
}

}  // namespace

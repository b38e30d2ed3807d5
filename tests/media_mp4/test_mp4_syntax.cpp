// The MP4 library's byte helpers and time line, from tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "media/VX_MP4/Mp4Syntax.h"
#include "media/VX_MP4/Mp4Timeline.h"

using namespace mp4;
using Bytes = std::vector<uint8_t>;

// FindStartCode gives the address of the first 00 00 01, moved back by one when a zero stands in
// front of it, or end when the range holds no complete code. In 00 00 00 00 01 the three-byte code
// begins at 2 and the zero at 1 joins it, hence offset 1.
TEST(Mp4Syntax, FindStartCode)
{
    struct Case {
        Bytes data;
        long expect; // offset, or -1 for "end"
    };
    const Case cases[] = {
        {{0, 0, 1, 0x65}, 0},
        {{0, 0, 0, 1, 0x65}, 0},                 // a 4-byte start code is returned whole
        {{0x11, 0, 0, 1}, 1},
        {{0x11, 0, 0, 0, 1}, 1},
        {{0, 0, 0, 0, 1}, 1},                    // more zeros: only one goes with the code
        {{0, 0}, -1},
        {{0, 0, 2, 0, 0}, -1},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0}, -1}, // 00 00 at the end, no 01
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0, 1}, 11},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 1, 5}, 10},
        {{1, 2, 3, 0, 5, 6, 7, 0, 0, 0, 0, 0, 0, 1}, 10},
        {{}, -1},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        const Case& c = cases[i];
        // At every alignment, so both the byte and the word scans are crossed.
        for (size_t shift = 0; shift < 4; ++shift) {
            // The padding is non-zero, so a scan that looked in front of p would go unnoticed in
            // this loop; the check on z below covers that.
            Bytes buf(shift, 0xAA);
            buf.insert(buf.end(), c.data.begin(), c.data.end());
            const uint8_t* p = buf.data() + shift;
            const uint8_t* end = buf.data() + buf.size();
            const uint8_t* got = FindStartCode(p, end);
            // end has a different address in each run, so it is mapped to -1 before the
            // comparison. For the empty input p equals end, and that too must come out as -1.
            EXPECT_EQ(got == end ? -1L : static_cast<long>(got - p), c.expect) << "case " << i << " shift " << shift;
        }
    }
    // A zero before p is not taken.
    const uint8_t z[] = {0, 0, 0, 1};
    EXPECT_EQ(FindStartCode(z + 1, z + 4), z + 1);
}

namespace {

// Builds one NAL unit: start code, header byte, body. The type fills the low five bits under 0x60,
// so 7 gives 0x67 and 5 gives 0x65. The body is copied as it is, so it must not itself contain 00
// 00 01, which would split the unit.
Bytes nal(int type, std::initializer_list<uint8_t> body, bool longCode = true)
{
    Bytes b = longCode ? Bytes{0, 0, 0, 1} : Bytes{0, 0, 1};
    b.push_back(static_cast<uint8_t>(0x60 | type));
    b.insert(b.end(), body);
    return b;
}

Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace

TEST(Mp4Syntax, ParameterSetsOfFirstFrames)
{
    const Bytes sps = nal(7, {0x42, 0xC0, 0x1E, 0x11});
    const Bytes pps = nal(8, {0xCE, 0x38});
    const Bytes aud = nal(9, {0xF0});
    const Bytes sei = nal(6, {0x05, 0x01, 0x00, 0x80});
    const Bytes idr = nal(5, {0x88, 0x84, 0x21});
    // The three-byte start code shows that a kept NAL unit keeps the code it came with: the
    // expected bytes are not widened to four.
    const Bytes idr2 = nal(5, {0x9A, 0x01}, false);
    struct Case {
        const char* name;
        Bytes frame;
        // Whether the frame's own bytes hold both sets. It is independent of kept, which is worked
        // out against the sets in known.
        bool complete;
        Bytes kept; // what stays of the frame as a key frame
    };
    // An SPS without a PPS leaves the collection incomplete, yet it is still dropped from the
    // sample because it equals the known one. Sets behind a slice are neither collected nor
    // dropped, and a frame without any start code is kept whole.
    const Case cases[] = {
        {"sps pps idr", cat({sps, pps, idr}), true, idr},
        {"aud first", cat({aud, sps, pps, idr}), true, cat({aud, idr})},
        {"sei first", cat({sei, sps, pps, idr}), true, cat({sei, idr})},
        {"aud sps pps sei slices", cat({aud, sps, pps, sei, idr, idr2}), true, cat({aud, sei, idr, idr2})},
        {"slice only", idr, false, idr},
        {"sps without pps", cat({sps, idr}), false, idr},
        {"sets after the slice", cat({idr, sps, pps}), false, cat({idr, sps, pps})},
        {"no start code", Bytes{1, 2, 3}, false, Bytes{1, 2, 3}},
    };
    // Both cat() temporaries are gone after this statement while known is used to the end of the
    // test, so it has to own its copy of the sets.
    const ParameterSets known = CollectParameterSets(cat({sps, pps, idr}).data(), cat({sps, pps, idr}).size());
    ASSERT_TRUE(known.complete());
    EXPECT_EQ(known.annexB(), cat({sps, pps}));
    for (const auto& c : cases) {
        EXPECT_EQ(CollectParameterSets(c.frame.data(), c.frame.size()).complete(), c.complete) << c.name;
        Bytes kept;
        for (const auto& s : KeptSpans(c.frame.data(), c.frame.size(), known))
            kept.insert(kept.end(), c.frame.begin() + static_cast<long>(s.offset),
                        c.frame.begin() + static_cast<long>(s.offset + s.length));
        EXPECT_EQ(kept, c.kept) << c.name;
    }
    // A parameter set other than the file's stays in the sample for the decoder.
    const Bytes sps2 = nal(7, {0x42, 0xC0, 0x28, 0x22});
    // Each set is compared by itself: sps2 differs from the known SPS and stays, while the PPS
    // beside it matches and goes.
    const Bytes f = cat({sps2, pps, idr});
    Bytes kept;
    for (const auto& s : KeptSpans(f.data(), f.size(), known))
        kept.insert(kept.end(), f.begin() + static_cast<long>(s.offset), f.begin() + static_cast<long>(s.offset + s.length));
    EXPECT_EQ(kept, cat({sps2, idr}));
}

TEST(Mp4Syntax, DecoderConfigurationRecord)
{
    // Read in order: version 1, three profile and level bytes, 0xFF whose low two bits plus one
    // give 4-byte lengths, 0xE1 whose low five bits count one SPS, length 3 and its bytes, one
    // PPS, length 2 and its bytes. That makes 16 bytes, and the cuts and patch positions below
    // count on this layout.
    const Bytes good = {1, 0x42, 0xC0, 0x1E, 0xFF, 0xE1, 0, 3, 0x67, 0x42, 0xC0, 1, 0, 2, 0x68, 0xCE};
    AvcConfig cfg;
    ASSERT_TRUE(ParseAvcC(good.data(), good.size(), &cfg));
    EXPECT_EQ(cfg.lengthSize, 4);
    EXPECT_EQ(cfg.annexB, (Bytes{0, 0, 0, 1, 0x67, 0x42, 0xC0, 0, 0, 0, 1, 0x68, 0xCE}));

    struct Case {
        const char* name;
        size_t cut;      // bytes of `good` kept
        int patchAt;     // -1: none
        uint8_t patch;
    };
    // Cut at 10, the SPS lacks its last byte; at 11 it is whole but the PPS count is gone; at 15
    // the PPS is one byte short. Patching byte 4 to 0xFE makes the low bits 2, so a length size of
    // 3, and byte 7 is the low byte of the SPS length.
    const Case bad[] = {
        {"empty", 0, -1, 0},        {"six bytes", 6, -1, 0},         {"sps cut", 10, -1, 0},
        {"no pps count", 11, -1, 0}, {"pps cut", 15, -1, 0},          {"version 0", 16, 0, 0},
        {"length size 3", 16, 4, 0xFE}, {"sps length too big", 16, 7, 200},
    };
    for (const auto& c : bad) {
        Bytes b(good.begin(), good.begin() + static_cast<long>(c.cut));
        if (c.patchAt >= 0)
            b[static_cast<size_t>(c.patchAt)] = c.patch;
        EXPECT_FALSE(ParseAvcC(b.data(), b.size(), &cfg)) << c.name;
    }
}

TEST(Mp4Syntax, SampleToAnnexBConvertsEveryNal)
{
    // Twelve bytes already in start code form, handed over for key frames and put in front of the
    // first NAL unit that is not a delimiter.
    const Bytes prefix = {0, 0, 0, 1, 0x67, 0xAA, 0, 0, 0, 1, 0x68, 0xBB};
    struct Case {
        const char* name;
        Bytes sample;
        int lengthSize;
        bool key;
        long expectRc;
        Bytes expect;
    };
    // A 4-byte length turns into a start code of equal size, so three slices stay at 18 bytes; a
    // key frame adds the prefix, 6 + 12 = 18. With 2-byte lengths the output grows, here from 7 to
    // 11. The huge length would wrap a 32-bit sum of offset and length, so the bound has to be
    // tested without such a sum.
    const Case cases[] = {
        {"one nal", {0, 0, 0, 2, 0x41, 0x9A}, 4, false, 6, {0, 0, 0, 1, 0x41, 0x9A}},
        {"three slices",
         {0, 0, 0, 2, 0x41, 0x9A, 0, 0, 0, 1, 0x41, 0, 0, 0, 3, 0x41, 0x9B, 0x01},
         4, false, 18,
         {0, 0, 0, 1, 0x41, 0x9A, 0, 0, 0, 1, 0x41, 0, 0, 0, 1, 0x41, 0x9B, 0x01}},
        {"key frame", {0, 0, 0, 2, 0x65, 0x88}, 4, true, 18,
         {0, 0, 0, 1, 0x67, 0xAA, 0, 0, 0, 1, 0x68, 0xBB, 0, 0, 0, 1, 0x65, 0x88}},
        {"key frame after delimiter", {0, 0, 0, 2, 0x09, 0xF0, 0, 0, 0, 2, 0x65, 0x88}, 4, true, 24,
         {0, 0, 0, 1, 0x09, 0xF0, 0, 0, 0, 1, 0x67, 0xAA, 0, 0, 0, 1, 0x68, 0xBB, 0, 0, 0, 1, 0x65, 0x88}},
        {"two-byte lengths", {0, 2, 0x41, 0x9A, 0, 1, 0x06}, 2, false, 11,
         {0, 0, 0, 1, 0x41, 0x9A, 0, 0, 0, 1, 0x06}},
        {"empty nal skipped", {0, 0, 0, 0, 0, 0, 0, 1, 0x41}, 4, false, 5, {0, 0, 0, 1, 0x41}},
        {"length past the end", {0, 0, 0, 9, 0x41, 0x9A}, 4, false, -1, {}},
        {"length cut short", {0, 0, 0, 2, 0x41, 0x9A, 0, 0}, 4, false, -1, {}},
        {"huge length", {0xFF, 0xFF, 0xFF, 0xFF, 0x41}, 4, false, -1, {}},
        {"length size 3", {0, 0, 2, 0x41, 0x9A}, 3, false, -1, {}},
    };
    for (const auto& c : cases) {
        Bytes out(64, 0xEE);
        const long rc = SampleToAnnexB(c.sample.data(), c.sample.size(), c.lengthSize,
                                       c.key ? prefix.data() : nullptr, c.key ? prefix.size() : 0, out.data(), out.size());
        EXPECT_EQ(rc, c.expectRc) << c.name;
        // A negative result is an error code, not a length, and must not be used to build the
        // range.
        if (rc > 0) {
            EXPECT_EQ(Bytes(out.begin(), out.begin() + rc), c.expect) << c.name;
        }
    }
    // Too small an output: refused, nothing written past it.
    const Bytes s = {0, 0, 0, 4, 0x41, 1, 2, 3};
    // The buffer is larger than the 7 bytes stated in the first call, so a write past the limit
    // lands on out[7] and shows. The sample needs 8 bytes; with the prefix it needs 20, more than
    // the 10 allowed.
    Bytes out(10, 0xEE);
    EXPECT_EQ(SampleToAnnexB(s.data(), s.size(), 4, nullptr, 0, out.data(), 7), -2);
    EXPECT_EQ(out[7], 0xEE);
    EXPECT_EQ(SampleToAnnexB(s.data(), s.size(), 4, prefix.data(), prefix.size(), out.data(), 10), -2);
}

TEST(Mp4Syntax, AacHeaders)
{
    struct Case {
        int rate, channels;
        bool ok;
        uint8_t b0, b1;
    };
    // The two bytes pack five bits of object type (2, AAC LC), four of rate index and four of
    // channels. 16000 Hz has index 8, so mono gives 00010 1000 0001 000, which is 14 08. A rate
    // without an index is refused.
    const Case asc[] = {
        {16000, 1, true, 0x14, 0x08}, {8000, 1, true, 0x15, 0x88}, {44100, 2, true, 0x12, 0x10},
        {48000, 2, true, 0x11, 0x90}, {7350, 1, true, 0x16, 0x08}, {22000, 1, false, 0, 0},
        {0, 1, false, 0, 0},
    };
    for (const auto& c : asc) {
        uint8_t out[2] = {0, 0};
        EXPECT_EQ(AacSpecificConfig(c.rate, c.channels, out), c.ok) << c.rate;
        if (c.ok) {
            EXPECT_EQ(out[0], c.b0) << c.rate;
            EXPECT_EQ(out[1], c.b1) << c.rate;
        }
    }

    struct AdtsCase {
        const char* name;
        Bytes asc;
        int rate, channels;
        Bytes header; // for a 100-byte frame
    };
    // The size passed goes into the length field unchanged: 0x0C times 8 plus the top three bits
    // of 0x9F is 96 + 4 = 100. ADTS counts its own header there, so callers pass payload plus 7.
    // The HE-AAC config states type 5 with core index 7 (22050 Hz), and that index, not the
    // extension's 44100 Hz, ends up in 0x5C. Six channels spill their high bit into the third
    // byte, 0x4D.
    const AdtsCase adts[] = {
        {"16 kHz mono from config", {0x14, 0x08}, 0, 0, {0xFF, 0xF9, 0x60, 0x40, 0x0C, 0x9F, 0xFC}},
        {"44.1 kHz stereo from config", {0x12, 0x10}, 0, 0, {0xFF, 0xF9, 0x50, 0x80, 0x0C, 0x9F, 0xFC}},
        {"48 kHz stereo from the track", {}, 48000, 2, {0xFF, 0xF9, 0x4C, 0x80, 0x0C, 0x9F, 0xFC}},
        {"8 kHz mono from the track", {}, 8000, 1, {0xFF, 0xF9, 0x6C, 0x40, 0x0C, 0x9F, 0xFC}},
        {"HE-AAC config: LC profile, core rate", {0x2B, 0x92, 0x08, 0x00}, 0, 0, {0xFF, 0xF9, 0x5C, 0x80, 0x0C, 0x9F, 0xFC}},
        {"odd rate: 16 kHz kept", {}, 22000, 1, {0xFF, 0xF9, 0x60, 0x40, 0x0C, 0x9F, 0xFC}},
        {"six channels", {}, 48000, 6, {0xFF, 0xF9, 0x4D, 0x80, 0x0C, 0x9F, 0xFC}},
    };
    for (const auto& c : adts) {
        // Rate and channels are 0 in the rows with a config, so a right header there can come from
        // the config alone.
        const AdtsTemplate t = MakeAdtsTemplate(c.asc.empty() ? nullptr : c.asc.data(), c.asc.size(), c.rate, c.channels);
        uint8_t h[7];
        WriteAdtsHeader(t, 100, h);
        EXPECT_EQ(Bytes(h, h + 7), c.header) << c.name;
    }

    // The lowest bit of the second byte is 0 when a CRC follows, which makes the header 9 bytes
    // instead of 7. Data without the sync pattern, or too short for a header, gives 0.
    const Bytes withCrc = {0xFF, 0xF0, 0x60, 0x40, 0, 0, 0, 0, 0, 1};
    const Bytes noCrc = {0xFF, 0xF1, 0x60, 0x40, 0, 0, 0, 1};
    const Bytes raw = {0x21, 0x10, 0x05, 0, 0, 0, 0, 0};
    EXPECT_EQ(AdtsHeaderLength(withCrc.data(), withCrc.size()), 9u);
    EXPECT_EQ(AdtsHeaderLength(noCrc.data(), noCrc.size()), 7u);
    EXPECT_EQ(AdtsHeaderLength(raw.data(), raw.size()), 0u);
    EXPECT_EQ(AdtsHeaderLength(noCrc.data(), 5), 0u);
}

TEST(Mp4Timeline, VideoTicks)
{
    struct Step {
        uint32_t ms;
        int64_t pts;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // Ticks are 90 per millisecond from the first stamp. A stamp that would not move forward gets
    // the last tick plus one. After a step back, counting goes on from there: 1060 is 40 ms behind
    // 1020, so 3601 + 3600. From 0xFFFFFFF0 to 0x10 is 32 ms forward across the wrap, whereas
    // 500000 to 100 must count as going back.
    const Case cases[] = {
        {"first at 90, then from the first", {{1000, 90}, {1040, 3600}, {1080, 7200}}},
        {"one millisecond after the first", {{1000, 90}, {1001, 91}, {1040, 3600}}},
        {"repeat", {{1000, 90}, {1040, 3600}, {1040, 3601}, {1080, 7200}}},
        {"back keeps the spacing behind it", {{1000, 90}, {1040, 3600}, {1020, 3601}, {1060, 3601 + 3600}}},
        {"stamps wrap past 2^32", {{0xFFFFFFF0u, 90}, {0x10u, 32 * 90}}},
        {"far back", {{500000, 90}, {100, 91}, {140, 91 + 3600}}},
    };
    for (const auto& c : cases) {
        // The time line remembers earlier stamps, so each case needs a fresh one and its steps
        // must run in order.
        Mp4Timeline t;
        for (size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ(t.videoPts(c.steps[i].ms), c.steps[i].pts) << c.name << " step " << i;
    }
}

TEST(Mp4Timeline, AudioTicks)
{
    struct Step {
        uint32_t ms;
        int64_t pts;
    };
    struct Case {
        const char* name;
        int rate;
        std::vector<Step> steps;
    };
    // Ticks are milliseconds since the first video frame times rate / 1000: 100 ms at 16 kHz is
    // 1600. A repeat or step back moves on by one millisecond's worth, 16 ticks here and 44 at
    // 44.1 kHz, the fraction dropped. Offset 0 gives 1, and audio from before the video is refused
    // with -1.
    const Case cases[] = {
        {"16 kHz", 16000, {{1100, 1600}, {1100, 1616}, {1100, 1632}, {1164, 2624}}},
        {"at the first video frame", 16000, {{1000, 1}}},
        {"before the first video frame", 16000, {{999, -1}}},
        {"going back", 8000, {{1200, 1600}, {1150, 1608}}},
        {"44.1 kHz exact", 44100, {{2000, 44100}, {1010, 44144}}},
    };
    for (const auto& c : cases) {
        Mp4Timeline t;
        EXPECT_EQ(t.audioPts(1000, c.rate), -1) << c.name << ": no video yet";
        // Called for its effect: it sets the origin that audio is counted from. The refused call
        // before it must leave no trace, or the first step would be off.
        t.videoPts(1000);
        for (size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ(t.audioPts(c.steps[i].ms, c.rate), c.steps[i].pts) << c.name << " step " << i;
    }
}

// The sample coders on their own: IMA ADPCM blocks, G.711 by table and by formula, and G.726
// framing, packing and argument checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "media/VX_AudioCodec/CAdpcm.h"
#include "media/VX_AudioCodec/G711.h"
#include "media/VX_AudioCodec/Src/G726/codec_g726.h"

namespace {

// The coders take PCM as raw bytes, so samples are copied over in host order. The empty check
// keeps a possibly null data() away from memcpy.
std::vector<uint8_t> pcmBytes(const std::vector<int16_t>& s)
{
    std::vector<uint8_t> b(s.size() * 2);
    if (!s.empty())
        std::memcpy(b.data(), s.data(), b.size());
    return b;
}

// Reverse of pcmBytes; an odd last byte is left out.
std::vector<int16_t> samplesOf(const std::vector<uint8_t>& b)
{
    std::vector<int16_t> s(b.size() / 2);
    if (!s.empty())
        std::memcpy(s.data(), b.data(), s.size() * 2);
    return s;
}

// Starts at phase zero and rounds to the nearest integer. The amplitude has to stay within 32767
// for the cast to hold the value.
std::vector<int16_t> sine(size_t n, double hz, double rate, double amp)
{
    std::vector<int16_t> s(n);
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<int16_t>(std::lround(amp * std::sin(2 * M_PI * hz * double(i) / rate)));
    return s;
}

// Compares sample by sample with no lag, over the shorter of the two lengths. An exact match
// returns 1000 in place of a division by zero.
double snr(const std::vector<int16_t>& ref, const std::vector<int16_t>& test)
{
    double sig = 0, noise = 0;
    for (size_t i = 0; i < ref.size() && i < test.size(); ++i) {
        sig += double(ref[i]) * ref[i];
        noise += (double(ref[i]) - test[i]) * (double(ref[i]) - test[i]);
    }
    return noise == 0 ? 1000 : 10 * std::log10(sig / noise);
}

} // namespace

// Checks encoder and decoder separately against fixed vectors, so an error made alike in both
// cannot cancel out. Each code byte holds two samples and decodes to four bytes of PCM.
TEST(Adpcm, BlocksEncodeAndDecodeAsTheCamerasDo)
{
    struct Case {
        std::vector<int16_t> in;
        std::vector<uint8_t> codes;
        std::vector<int16_t> decoded;
    };
    // In the first case the decoded signal climbs by 12, 30, 63 and 136: the largest code each
    // time makes the step grow, and the output is still far from 1000 after four samples. The
    // negative case mirrors its first two values.
    const Case cases[] = {
        {{1000, 1000, 1000, 1000}, {0x77, 0x77}, {12, 42, 105, 241}}, // step 7, m 7 moves by 12
        {{0, 0, 0, 0}, {0x00, 0x00}, {0, 0, 0, 0}},
        {{-1000, -1000}, {0xFF}, {-12, -42}},
    };
    for (const auto& c : cases) {
        CAdpcm coder;
        const auto in = pcmBytes(c.in);
        // The 0xEE fill makes a byte the encoder failed to write show up in the comparison.
        std::vector<uint8_t> codes(c.codes.size(), 0xEE);
        coder.ADPCMEncode(in.data(), static_cast<int>(in.size()), codes.data());
        EXPECT_EQ(codes, c.codes);
        std::vector<uint8_t> out(c.codes.size() * 4);
        coder.ADPCMDecode(c.codes.data(), static_cast<int>(c.codes.size()), out.data());
        EXPECT_EQ(samplesOf(out), c.decoded);
        // Every call is an independent block: the same block decodes the same again.
        std::vector<uint8_t> again(out.size());
        // The same coder object is used on purpose: predictor or step left over from the call
        // before would change this output.
        coder.ADPCMDecode(c.codes.data(), static_cast<int>(c.codes.size()), again.data());
        EXPECT_EQ(again, out);
    }
}

TEST(Adpcm, OddTrailingSampleIsWrittenWithAZeroLowNibble)
{
    CAdpcm coder;
    const auto in = pcmBytes({1000, 1000, 1000, 77});
    uint8_t codes[3] = {0xEE, 0xEE, 0xEE};
    // Seven bytes hold three samples and half of a fourth, so the 77 must not be coded. The third
    // sample goes to the high nibble of codes[1], which shows that the first sample of a pair
    // takes the high half, and codes[2] must keep its 0xEE.
    coder.ADPCMEncode(in.data(), 7, codes); // 3 whole samples
    EXPECT_EQ(codes[0], 0x77);
    EXPECT_EQ(codes[1] & 0x0F, 0);
    EXPECT_EQ(codes[1] >> 4, 7);
    EXPECT_EQ(codes[2], 0xEE) << "wrote past ceil(samples/2) bytes";
}

// Complements the short vectors with a signal long enough for the step size to settle: 640 samples
// become 320 code bytes and 1280 bytes of PCM. The climb from the initial step counts in the 15 dB
// too, as no samples are skipped.
TEST(Adpcm, TracksATone)
{
    const auto tone = sine(640, 440, 8000, 8000);
    CAdpcm coder;
    const auto in = pcmBytes(tone);
    std::vector<uint8_t> codes(tone.size() / 2);
    coder.ADPCMEncode(in.data(), static_cast<int>(in.size()), codes.data());
    std::vector<uint8_t> out(codes.size() * 4);
    coder.ADPCMDecode(codes.data(), static_cast<int>(codes.size()), out.data());
    EXPECT_GT(snr(tone, samplesOf(out)), 15.0);
}

TEST(G711, AlawTableValues)
{
    struct Case { int16_t x; uint8_t code; };
    // 15 and 16 sit on either side of a step edge, so they pin the rounding: 15 shares the code of
    // 0, 16 gets the next one. The table is symmetric in sign, so 16 and -16 differ only in the
    // top bit, 0xD4 and 0x54.
    const Case enc[] = {{0, 0xD5}, {-32768, 0x2A}, {32767, 0xAA}, {-16, 0x54}, {16, 0xD4}, {15, 0xD5}};
    for (const auto& c : enc)
        EXPECT_EQ(g711a_linear2alaw(c.x), c.code) << c.x;
    struct Dec { uint8_t code; int16_t x; };
    const Dec dec[] = {{0xD5, 8}, {0x55, -8}, {0xAA, 32256}, {0x2A, -32256}};
    for (const auto& d : dec)
        EXPECT_EQ(g711a_alaw2linear(d.code), d.x) << int(d.code);
    // The formula takes a negative sample by its one's complement: one step apart from the table.
    EXPECT_EQ(linear2alaw(-16), 0x55);
}

TEST(G711, TableAndFormulaAgree)
{
    for (int c = 0; c < 256; ++c)
        ASSERT_EQ(g711a_alaw2linear(static_cast<uint8_t>(c)), alaw2linear(static_cast<uint8_t>(c))) << c;
    // Only samples from 0 up are compared, because the two encoders differ at negative step edges
    // such as -16.
    for (int x = 0; x <= 32767; ++x)
        ASSERT_EQ(g711a_linear2alaw(static_cast<int16_t>(x)), linear2alaw(x)) << x;
    // Every code decodes to a value that encodes back to it.
    for (int c = 0; c < 256; ++c)
        ASSERT_EQ(linear2alaw(alaw2linear(static_cast<uint8_t>(c))), c) << c;
}

TEST(G711, UlawFormulas)
{
    EXPECT_EQ(linear2ulaw(0), 0xFF);
    EXPECT_EQ(ulaw2linear(0xFF), 0);
    EXPECT_EQ(ulaw2linear(0x80), 32124);
    EXPECT_EQ(ulaw2linear(0x00), -32124);
    EXPECT_EQ(linear2ulaw(32767), 0x80);
    EXPECT_EQ(linear2ulaw(-32768), 0x00);
    // Decoding 0x7F gives a zero without its sign, which encodes to 0xFF, so that code is the one
    // exception to the round trip.
    for (int c = 0; c < 256; ++c) {
        if (c == 0x7F) // negative zero encodes as positive zero
            continue;
        ASSERT_EQ(linear2ulaw(ulaw2linear(static_cast<uint8_t>(c))), c) << c;
    }
}

TEST(G711, BufferCodersReportLengths)
{
    const auto in = pcmBytes({0, -32768, 32767, -16});
    uint8_t codes[5] = {0, 0, 0, 0, 0xEE};
    unsigned outLen = 99;
    // Nine bytes are four samples and a spare byte, so four codes are due and the fifth slot must
    // keep 0xEE. Starting outLen at 99 proves that the call sets it.
    EXPECT_EQ(g711a_Encode(in.data(), 9, codes, &outLen), 1); // odd byte left
    EXPECT_EQ(outLen, 4u);
    EXPECT_EQ(std::vector<uint8_t>(codes, codes + 5), (std::vector<uint8_t>{0xD5, 0x2A, 0xAA, 0x54, 0xEE}));
    uint8_t pcm[8];
    EXPECT_EQ(g711a_Decode(codes, 4, pcm, &outLen), 1);
    EXPECT_EQ(outLen, 8u);
    // Empty input counts as success here and sets the length to 0, unlike g726_encode, which
    // refuses a length of 0.
    EXPECT_EQ(g711a_Decode(codes, 0, pcm, &outLen), 1);
    EXPECT_EQ(outLen, 0u);
}

// The return value is the number of input bytes consumed, while outLen is the number written. The
// encoder works in whole groups of 16, 10, 8 or 6 samples for codes of 2, 3, 4 or 5 bits, each
// packed into 4 bytes, and leaves a partial group to the caller.
TEST(G726, FramingAtEachRate)
{
    struct Case {
        int bitrule, coding;
        bool encode;
        int inLen;
        int expectResult, expectOut;
    };
    // Linear samples take two bytes and companded ones one. So 66 linear bytes are 33 samples: two
    // groups of 16 use 64 bytes and yield 8. At 24 and 40 kbit/s the decoder keeps back a 4-byte
    // group until more input follows it: 8 bytes consume 4, but 9 consume 8 and give 20 samples,
    // or 40 bytes.
    const Case cases[] = {
        {G726_16, AUDIO_ENCODING_LINEAR, true, 320, 320, 40},  // 160 samples, 10 groups
        {G726_16, AUDIO_ENCODING_LINEAR, true, 66, 64, 8},     // trailing partial group left
        {G726_16, AUDIO_ENCODING_LINEAR, true, 1, 0, 0},       // no whole sample
        {G726_16, AUDIO_ENCODING_ALAW, true, 16, 16, 4},
        {G726_24, AUDIO_ENCODING_LINEAR, true, 40, 40, 8},
        {G726_32, AUDIO_ENCODING_ULAW, true, 17, 16, 8},
        {G726_40, AUDIO_ENCODING_LINEAR, true, 24, 24, 8},
        {G726_16, AUDIO_ENCODING_LINEAR, false, 40, 40, 320},  // 4 samples per byte
        {G726_32, AUDIO_ENCODING_LINEAR, false, 3, 3, 12},     // 2 samples per byte
        {G726_32, AUDIO_ENCODING_ALAW, false, 3, 3, 6},
        {G726_24, AUDIO_ENCODING_LINEAR, false, 4, 0, 0},      // the last group waits
        {G726_24, AUDIO_ENCODING_LINEAR, false, 8, 4, 20},
        {G726_24, AUDIO_ENCODING_LINEAR, false, 9, 8, 40},
        {G726_40, AUDIO_ENCODING_LINEAR, false, 9, 8, 24},
        {G726_16, AUDIO_ENCODING_LINEAR, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "bitrule " << c.bitrule << " coding " << c.coding
                                        << (c.encode ? " encode " : " decode ") << c.inLen);
        g726_state_t* h = nullptr;
        ASSERT_EQ(g726_state_create(c.bitrule, c.coding, &h), 1);
        // The extra byte keeps the input pointer valid for the case of length 0, which the decoder
        // accepts.
        std::vector<uint8_t> in(static_cast<size_t>(c.inLen) + 1, 0x35);
        std::vector<uint8_t> out(4096, 0xEE);
        int outLen = -5;
        const int r = c.encode ? g726_encode(h, in.data(), c.inLen, out.data(), &outLen)
                               : g726_decode(h, in.data(), c.inLen, out.data(), &outLen);
        EXPECT_EQ(r, c.expectResult);
        EXPECT_EQ(outLen, c.expectOut);
        // The buffer is prefilled with 0xEE, so the byte just after the expected output reveals an
        // overrun.
        EXPECT_EQ(out[static_cast<size_t>(c.expectOut)], 0xEE) << "wrote past the reported length";
        g726_state_destroy(&h);
        EXPECT_EQ(h, nullptr);
    }
}

TEST(G726, ThirtyTwoKbitDecodesHighNibbleFirst)
{
    g726_state_t* h = nullptr;
    ASSERT_EQ(g726_state_create(G726_32, AUDIO_ENCODING_LINEAR, &h), 1);
    const uint8_t in[2] = {0x3C, 0x71};
    uint8_t out[8];
    int outLen = 0;
    ASSERT_EQ(g726_decode(h, in, 2, out, &outLen), 2);
    g726_state_destroy(&h);
    // A freshly reset coder replays the four codes one at a time. The predictor adapts with every
    // code, so the outputs match only if the nibbles are taken in the order 3, C, 7, 1.
    g726_coder_state s;
    g726_coder_reset(&s);
    const int codes[4] = {0x3, 0xC, 0x7, 0x1};
    for (int i = 0; i < 4; ++i) {
        int16_t v;
        std::memcpy(&v, out + 2 * i, 2);
        EXPECT_EQ(v, g726_32_decoder(codes[i], AUDIO_ENCODING_LINEAR, &s)) << i;
    }
}

TEST(G726, PackLayouts)
{
    struct Case { int num, bits; uint8_t code; uint8_t expect[4]; };
    // Ten 3-bit or six 5-bit codes fill only 30 of the 32 bits and are right-aligned, so all ones
    // give 0x3F in the first byte.
    const Case cases[] = {
        {16, 2, 1, {0x55, 0x55, 0x55, 0x55}},
        {10, 3, 7, {0x3F, 0xFF, 0xFF, 0xFF}}, // two zero bits first
        {8, 4, 0xA, {0xAA, 0xAA, 0xAA, 0xAA}},
        {6, 5, 0x1F, {0x3F, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> codes(static_cast<size_t>(c.num), c.code);
        uint8_t out[4] = {};
        ASSERT_EQ(g726_pack(out, codes.data(), c.num, c.bits), 1);
        EXPECT_EQ(0, std::memcmp(out, c.expect, 4)) << c.bits;
    }
    const uint8_t firstOnly[16] = {3};
    uint8_t out[4] = {};
    g726_pack(out, firstOnly, 16, 2);
    EXPECT_EQ(out[0], 0xC0) << "first code in bits 7-6";
    uint8_t untouched[4] = {1, 2, 3, 4};
    // Eight 2-bit codes make 16 bits, which is no full group. The call returns 0 and must leave
    // the output as it was.
    EXPECT_EQ(g726_pack(untouched, firstOnly, 8, 2), 0);
    EXPECT_EQ(untouched[0], 1);
}

TEST(G726, BrokenPreconditionsAreRefused)
{
    // A marker value that is never dereferenced: it only has to come back unchanged when creation
    // is refused.
    g726_state_t* h = reinterpret_cast<g726_state_t*>(0x1);
    EXPECT_EQ(g726_state_create(4, AUDIO_ENCODING_LINEAR, &h), G726_REFUSED);
    EXPECT_EQ(g726_state_create(G726_16, 3, &h), G726_REFUSED);
    EXPECT_EQ(g726_state_create(-1, AUDIO_ENCODING_LINEAR, &h), G726_REFUSED);
    EXPECT_EQ(h, reinterpret_cast<g726_state_t*>(0x1)) << "stored a handle on refusal";
    EXPECT_EQ(g726_state_create(G726_16, AUDIO_ENCODING_LINEAR, nullptr), G726_REFUSED);
    EXPECT_EQ(g726_state_destroy(nullptr), G726_REFUSED);

    h = nullptr;
    ASSERT_EQ(g726_state_create(G726_16, AUDIO_ENCODING_LINEAR, &h), 1);
    uint8_t in[64] = {}, out[64];
    int outLen = 7;
    // One argument is broken at a time and the others stay valid, so each refusal has a single
    // cause. The 7 in outLen must survive all of them.
    EXPECT_EQ(g726_encode(nullptr, in, 64, out, &outLen), G726_REFUSED);
    EXPECT_EQ(g726_encode(h, nullptr, 64, out, &outLen), G726_REFUSED);
    EXPECT_EQ(g726_encode(h, in, 64, nullptr, &outLen), G726_REFUSED);
    EXPECT_EQ(g726_encode(h, in, 0, out, &outLen), G726_REFUSED);
    EXPECT_EQ(g726_encode(h, in, 64, out, nullptr), G726_REFUSED);
    EXPECT_EQ(outLen, 7);
    EXPECT_EQ(g726_decode(h, in, 4, out, nullptr), G726_REFUSED);
    EXPECT_EQ(g726_decode(nullptr, in, 4, out, &outLen), G726_REFUSED);
    // The single-sample coders signal an unknown coding with -1 instead of G726_REFUSED.
    EXPECT_EQ(g726_16_encoder(0, 7, h->coder), -1);
    EXPECT_EQ(g726_40_decoder(0, 7, h->coder), -1);
    g726_state_destroy(&h);
}

TEST(G726, CompandedSamplesRoundTrip)
{
    // A-law and mu-law in and out (with the synchronous coding adjustment) against the linear
    // path on the same tone.
    const auto tone = sine(4000, 700, 8000, 12000);
    struct Case { int coding; uint8_t (*enc)(int); int (*dec)(uint8_t); };
    const Case cases[] = {{AUDIO_ENCODING_ALAW, linear2alaw, alaw2linear},
                          {AUDIO_ENCODING_ULAW, linear2ulaw, ulaw2linear}};
    for (const auto& c : cases) {
        std::vector<uint8_t> in(tone.size());
        for (size_t i = 0; i < tone.size(); ++i)
            in[i] = c.enc(tone[i]);
        g726_state_t* e = nullptr;
        g726_state_t* d = nullptr;
        // Encoder and decoder need a state each, because both adapt as they go and must start from
        // the same point to stay in step.
        ASSERT_EQ(g726_state_create(G726_32, c.coding, &e), 1);
        ASSERT_EQ(g726_state_create(G726_32, c.coding, &d), 1);
        std::vector<uint8_t> codes(in.size()), out(in.size() * 2);
        int codeLen = 0, outLen = 0;
        // 4000 samples are exactly 500 groups of 8, so nothing is left over. They pack into 2000
        // code bytes, and decoding returns 4000 companded bytes.
        ASSERT_EQ(g726_encode(e, in.data(), static_cast<int>(in.size()), codes.data(), &codeLen), 4000);
        ASSERT_EQ(g726_decode(d, codes.data(), codeLen, out.data(), &outLen), codeLen);
        ASSERT_EQ(outLen, 4000);
        std::vector<int16_t> back(tone.size());
        for (size_t i = 0; i < tone.size(); ++i)
            back[i] = static_cast<int16_t>(c.dec(out[i]));
        // The result is measured against the original linear tone, so the 20 dB must cover the
        // companding loss as well as that of G.726.
        EXPECT_GT(snr(tone, back), 20.0) << c.coding;
        g726_state_destroy(&e);
        g726_state_destroy(&d);
    }
}

TEST(G726, FullScaleInputIsLimitedNotWrapped)
{
    // A full-scale square wave drives the reconstruction past 16 bits at every rate: the output
    // stays at the rail instead of wrapping to the opposite sign. The prediction itself is summed
    // in the standard's 16-bit arithmetic, which overflows on such a wave now and then; the coder
    // follows it bit for bit, so a few samples (under 5 %) come out with the wrong sign.
    using Coder = int (*)(int, int, g726_coder_state*);
    // Both tables run in the same rate order, since one index picks an encoder and its matching
    // decoder.
    const Coder enc[4] = {g726_16_encoder, g726_24_encoder, g726_32_encoder, g726_40_encoder};
    const Coder dec[4] = {g726_16_decoder, g726_24_decoder, g726_32_decoder, g726_40_decoder};
    for (int rate = 0; rate < 4; ++rate) {
        g726_coder_state e, d;
        g726_coder_reset(&e);
        g726_coder_reset(&d);
        int atRail = 0, flipped = 0;
        for (int i = 0; i < 8000; ++i) {
            // The sign changes every 20 samples, starting at -32768, so a full period is 40
            // samples.
            const int x = ((i / 20) & 1) ? 32767 : -32768;
            const int y = dec[rate](enc[rate](x, AUDIO_ENCODING_LINEAR, &e), AUDIO_ENCODING_LINEAR, &d);
            ASSERT_GE(y, -32768);
            ASSERT_LE(y, 32767);
            atRail += y == 32767 || y == -32768;
            // The first 400 samples are left out as settling time, and so are the first 6 after
            // each edge, where the output may still lag behind. That leaves 14 of every 20, or
            // 5320 samples, and the limit of 260 is just under 5 % of them.
            if (i > 400 && i % 20 > 5 && (x > 0) != (y > 0))
                ++flipped;
        }
        EXPECT_GT(atRail, 1000) << rate;
        EXPECT_LT(flipped, 260) << rate;
    }
}

// The flat VXAudio interface: creation, version, argument checks, per-codec framing and results,
// and the AAC encode and decode rules (block gathering, ADTS header, held bytes, result codes).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "AudioHandle.h"
#include "media/VX_AudioCodec/AdtsFrame.h"
#include "media/VX_AudioCodec/VXAudio.h"

using testaudio::Handle;

namespace {

// Gives 16-bit samples in host byte order. The phase is a sample index: passing the number of
// samples already produced makes successive blocks join without a jump. The amplitude must stay
// within 32767 or the cast no longer holds the value.
std::vector<uint8_t> toneBytes(size_t samples, double hz, double rate, double amp, size_t phase = 0)
{
    std::vector<uint8_t> b(samples * 2);
    for (size_t i = 0; i < samples; ++i) {
        const auto v = static_cast<int16_t>(std::lround(amp * std::sin(2 * M_PI * hz * double(i + phase) / rate)));
        std::memcpy(&b[2 * i], &v, 2);
    }
    return b;
}


// ADTS frames of a 1 kHz tone made by our own encoder: `count` frames.
std::vector<std::vector<uint8_t>> aacFrames(size_t count)
{
    // May return fewer frames than asked for, so callers check the size before indexing.
    Handle enc(4);
    std::vector<std::vector<uint8_t>> frames;
    uint8_t out[2048];
    // The call limit ends the loop even if the encoder gives nothing: for 12 frames it stops after
    // 64 calls.
    for (size_t call = 0; call < 4 * count + 16 && frames.size() < count; ++call) {
        const auto pcm = toneBytes(1024, 1000, 16000, 9000, call * 1024);
        unsigned outLen = 0;
        const int r = VXAudio_Encode(enc.h, pcm.data(), static_cast<unsigned>(pcm.size()), out, &outLen);
        // A result of 1 with length 0 means the block was only gathered, so both are tested to
        // keep empty frames out of the list.
        if (r == 1 && outLen > 0)
            frames.emplace_back(out, out + outLen);
    }
    return frames;
}

} // namespace

// The version number is returned whether or not the text is written, so a caller may pass no
// buffer at all.
TEST(VXAudio, VersionAndText)
{
    EXPECT_EQ(VXAudio_GetSdkVer(nullptr, 0), 0x01000004);
    char small[221];
    std::memset(small, 'x', sizeof small);
    // A stated size of 220 is too small for the text to be attempted; the 'x' fill shows that not
    // even a shortened text is written.
    EXPECT_EQ(VXAudio_GetSdkVer(small, 220), 0x01000004);
    EXPECT_EQ(small[0], 'x') << "wrote into a buffer of 220 bytes";
    char text[256] = {};
    VXAudio_GetSdkVer(text, sizeof text);
    const std::string s(text);
    // Finding the prefix at position 0 pins the text letter for letter, so any change to the
    // library's wording fails here.
    EXPECT_EQ(s.rfind("Audio codec lib.ver:1.0.0.4;bulid:2014-11-18;fingerprint:", 0), 0u) << s;
    EXPECT_EQ(s.size(), std::strlen("Audio codec lib.ver:1.0.0.4;bulid:2014-11-18;fingerprint:") + 44);
}

// Runs past both ends of the valid range: 0, 5 and 6 must be refused without changing the caller's
// pointer.
TEST(VXAudio, CreateTakesCodecsOneToFour)
{
    for (int codec = 0; codec <= 6; ++codec) {
        // A marker that is only compared, so a handle written or cleared on failure shows up.
        void* h = reinterpret_cast<void*>(0x1234);
        const int r = VXAudio_Create(static_cast<uint8_t>(codec), &h);
        if (codec >= 1 && codec <= 4) {
            EXPECT_EQ(r, 1) << codec;
            EXPECT_NE(h, reinterpret_cast<void*>(0x1234));
            EXPECT_EQ(VXAudio_Destroy(&h), 1);
        } else {
            EXPECT_EQ(r, 0) << codec;
            EXPECT_EQ(h, reinterpret_cast<void*>(0x1234)) << "out-pointer touched";
        }
    }
    EXPECT_EQ(VXAudio_Create(1, nullptr), 0);
    EXPECT_EQ(VXAudio_Destroy(nullptr), 0);
    void* none = nullptr;
    // The address of a null handle is accepted, unlike a null address, so destroying a handle that
    // is already null succeeds.
    EXPECT_EQ(VXAudio_Destroy(&none), 1);
}

// Leaves out one required pointer at a time, for each codec. The refusal is 0 here, even for AAC,
// whose other failures use negative results.
TEST(VXAudio, NullArgumentsAreRefused)
{
    for (uint8_t codec = 1; codec <= 4; ++codec) {
        Handle a(codec);
        ASSERT_TRUE(a.ok);
        uint8_t in[64] = {}, out[8192];
        unsigned len = 0;
        EXPECT_EQ(VXAudio_Encode(nullptr, in, 64, out, &len), 0);
        EXPECT_EQ(VXAudio_Encode(a.h, nullptr, 64, out, &len), 0);
        EXPECT_EQ(VXAudio_Encode(a.h, in, 64, nullptr, &len), 0);
        EXPECT_EQ(VXAudio_Decode(nullptr, in, 64, out, &len), 0);
        EXPECT_EQ(VXAudio_Decode(a.h, nullptr, 64, out, &len), 0);
        EXPECT_EQ(VXAudio_Decode(a.h, in, 64, nullptr, &len), 0);
    }
}

TEST(VXAudio, SampleCodecsFraming)
{
    struct Case {
        uint8_t codec;
        bool encode;
        unsigned inLen;
        // Codec 2 decoding returns the number of input bytes used, 80 for 80 and 0 for none, where
        // the other rows return 1. Callers cannot treat 1 as the only success.
        int expectResult;
        // Kept apart from the bytes written because the two can differ: 7 input bytes hold 3
        // samples, whose 4-bit codes fill 2 bytes, yet the reported length is 7 / 4 = 1.
        unsigned expectOut;   // reported length
        size_t expectWritten; // bytes actually written
    };
    // The sizes follow from each codec's ratio. For codec 2, 640 bytes are 320 samples, or 20
    // groups of 16 that take 4 bytes each, giving 80. For codec 3, the odd byte of 641 is dropped
    // and 320 samples give 320 codes.
    const Case cases[] = {
        {1, true, 7, 1, 1, 2},       // 3 samples: 2 bytes written, length 7/4
        {1, true, 640, 1, 160, 160},
        {1, false, 160, 1, 640, 640},
        {2, true, 640, 1, 80, 80},   // 320 samples, 20 groups
        {2, true, 0, 1, 0, 0},
        {2, false, 80, 80, 640, 640},
        {2, false, 0, 0, 0, 0},
        {3, true, 641, 1, 320, 320},
        {3, false, 320, 1, 640, 640},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "codec " << int(c.codec) << (c.encode ? " encode " : " decode ") << c.inLen);
        Handle a(c.codec);
        ASSERT_TRUE(a.ok);
        // The extra byte keeps data() non-null for the zero-length rows; an empty vector may
        // return null, which would be refused as a missing argument instead.
        std::vector<uint8_t> in(c.inLen + 1, 0x5A);
        std::vector<uint8_t> out(8192, 0xEE);
        // An unlikely starting value shows that the length is written even when the answer is 0.
        unsigned outLen = 12345;
        const int r = c.encode ? VXAudio_Encode(a.h, in.data(), c.inLen, out.data(), &outLen)
                               : VXAudio_Decode(a.h, in.data(), c.inLen, out.data(), &outLen);
        EXPECT_EQ(r, c.expectResult);
        EXPECT_EQ(outLen, c.expectOut);
        // The buffer was filled with 0xEE, so the first byte after the expected output must still
        // hold it.
        EXPECT_EQ(out[c.expectWritten], 0xEE) << "wrote past the output";
        if (c.expectWritten > 0) {
            // The opposite check: if the whole range still held the fill, the codec would have
            // reported a length without writing.
            EXPECT_NE(std::vector<uint8_t>(out.begin(), out.begin() + long(c.expectWritten)),
                      std::vector<uint8_t>(c.expectWritten, 0xEE));
        }
    }
}

// Codecs 2 and 3 refuse a missing length pointer before touching the output, while codec 1 goes
// ahead and succeeds.
TEST(VXAudio, OutputLengthNeededBySampleCodecs)
{
    uint8_t in[64] = {}, out[1024];
    std::memset(out, 0xEE, sizeof out);
    for (uint8_t codec : {2, 3}) {
        Handle a(codec);
        EXPECT_EQ(VXAudio_Encode(a.h, in, 64, out, nullptr), 0) << int(codec);
        EXPECT_EQ(VXAudio_Decode(a.h, in, 64, out, nullptr), 0) << int(codec);
        EXPECT_EQ(out[0], 0xEE) << "wrote without a length to report";
    }
    // ADPCM writes its length only when given one.
    Handle adpcm(1);
    EXPECT_EQ(VXAudio_Encode(adpcm.h, in, 64, out, nullptr), 1);
    EXPECT_EQ(VXAudio_Decode(adpcm.h, in, 16, out, nullptr), 1);
}

// Pins exact codes at zero, at both ends of the range and at a negative step edge. -16 is coded by
// its magnitude: 16 is the bottom of the second step, which gives 0x54 rather than the first
// step's 0x55.
TEST(VXAudio, AlawExamples)
{
    Handle a(3);
    const int16_t pcm[4] = {0, -32768, 32767, -16};
    uint8_t codes[4];
    unsigned len = 0;
    ASSERT_EQ(VXAudio_Encode(a.h, reinterpret_cast<const uint8_t*>(pcm), 8, codes, &len), 1);
    ASSERT_EQ(len, 4u);
    EXPECT_EQ(std::vector<uint8_t>(codes, codes + 4), (std::vector<uint8_t>{0xD5, 0x2A, 0xAA, 0x54}));
    int16_t back[4];
    ASSERT_EQ(VXAudio_Decode(a.h, codes, 4, reinterpret_cast<uint8_t*>(back), &len), 1);
    // Decoding returns the middle of a step, not the original sample: 0 lies in the step 0 to 15
    // and comes back as 8, and full scale comes back as 32256.
    EXPECT_EQ(back[0], 8);
    EXPECT_EQ(back[1], -32256);
    EXPECT_EQ(back[2], 32256);
}

TEST(VXAudio, G726CarriesStateAcrossCalls)
{
    // Two calls of 320 bytes give the same stream as one call of 640 (the coder state carries).
    const auto pcm = toneBytes(320, 500, 8000, 8000);
    // Two fresh objects start from the same state, so a difference in the output can only come
    // from how the input was cut.
    Handle once(2), twice(2);
    uint8_t a[80], b[80];
    unsigned la = 0, lb1 = 0, lb2 = 0;
    ASSERT_EQ(VXAudio_Encode(once.h, pcm.data(), 640, a, &la), 1);
    ASSERT_EQ(VXAudio_Encode(twice.h, pcm.data(), 320, b, &lb1), 1);
    // The first 320 bytes are 160 samples, exactly 10 groups of 16, so the cut leaves no partial
    // group. Its 40 bytes of output are followed directly by the second half.
    ASSERT_EQ(VXAudio_Encode(twice.h, pcm.data() + 320, 320, b + lb1, &lb2), 1);
    ASSERT_EQ(la, 80u);
    ASSERT_EQ(lb1 + lb2, 80u);
    EXPECT_EQ(0, std::memcmp(a, b, 80));
}

TEST(Adts, HeaderFieldsAndScan)
{
    uint8_t h[7];
    // The length passed in includes the 7 header bytes. It is spread over three bytes: 128 puts 0
    // in the low bits of the fourth, 128 >> 3 = 0x10 in the fifth, and its low three bits, all 0,
    // at the top of the sixth.
    adtsWriteHeader(h, 121 + 7);
    const uint8_t expect[7] = {0xFF, 0xF9, 0x60, 0x40, 0x10, 0x1F, 0xFC};
    EXPECT_EQ(0, std::memcmp(h, expect, 7));

    std::vector<uint8_t> frame(128, 0);
    std::memcpy(frame.data(), h, 7);
    // One row for each outcome. A frame one byte short is incomplete, and so are 3 bytes, which
    // end before the length field does. Starting at offset 1 misses the 0xFF, and the scan reports
    // a single byte to skip.
    struct Case { size_t offset, avail; AdtsScan::Kind kind; size_t length; };
    const Case cases[] = {
        {0, 128, AdtsScan::Frame, 128},
        {0, 127, AdtsScan::Incomplete, 0},
        {0, 3, AdtsScan::Incomplete, 0},
        {1, 100, AdtsScan::Junk, 1},
    };
    for (const auto& c : cases) {
        const AdtsScan s = adtsScan(frame.data() + c.offset, c.avail, 1056);
        EXPECT_EQ(s.kind, c.kind) << c.offset << "/" << c.avail;
        EXPECT_EQ(s.length, c.length) << c.offset << "/" << c.avail;
    }
    // 2000 fits the header's 13-bit length field but exceeds the limit of 1056 passed to the scan.
    // Calling it incomplete would leave the decoder waiting for a frame it could not hold.
    adtsWriteHeader(h, 2000); // longer than anything that can be held
    EXPECT_EQ(adtsScan(h, 7, 1056).kind, AdtsScan::Junk);
    // Accepting a length of 5 would place the next frame inside this one's header.
    adtsWriteHeader(h, 5); // shorter than its own header
    EXPECT_EQ(adtsScan(h, 7, 1056).kind, AdtsScan::Junk);
}

// A block is 1024 samples, or 2048 bytes. The test covers input over that size, the silent first
// call, and then the header and size of every frame that comes out.
TEST(VXAudioAac, EncodeGathersBlocksAndWritesAdts)
{
    Handle a(4);
    ASSERT_TRUE(a.ok);
    std::vector<uint8_t> out(4096, 0xEE);
    unsigned len = 99;
    // One sample more than a block: the call is refused and the length set to 0, so a caller that
    // looks only at the length sends nothing.
    const auto big = toneBytes(1025, 1000, 16000, 9000);
    EXPECT_EQ(VXAudio_Encode(a.h, big.data(), 2050, out.data(), &len), -1);
    EXPECT_EQ(len, 0u);
    // For AAC encoding a missing length pointer gives -1, while the other missing pointers give 0.
    EXPECT_EQ(VXAudio_Encode(a.h, big.data(), 2048, out.data(), nullptr), -1);

    const auto block = toneBytes(1024, 1000, 16000, 9000);
    len = 99;
    EXPECT_EQ(VXAudio_Encode(a.h, block.data(), 2048, out.data(), &len), 1);
    EXPECT_EQ(len, 0u) << "the first block is only gathered";

    int frames = 0;
    for (int call = 0; call < 12; ++call) {
        // Starts one block later because the samples from phase 0 have already gone in, so the
        // encoder sees an unbroken tone.
        const auto pcm = toneBytes(1024, 1000, 16000, 9000, size_t(call + 1) * 1024);
        len = 0;
        // Refilled before every call; otherwise bytes from a longer earlier frame could sit at
        // out[len] and spoil the overrun check.
        std::fill(out.begin(), out.end(), 0xEE);
        const int r = VXAudio_Encode(a.h, pcm.data(), 2048, out.data(), &len);
        // A result of 0 is allowed while the encoder has no frame ready, but it must come with
        // length 0.
        ASSERT_TRUE(r == 0 || r == 1) << r;
        if (r == 0) {
            EXPECT_EQ(len, 0u);
            continue;
        }
        ASSERT_GT(len, 7u);
        // The limit is 1024 bytes of payload plus the 7-byte header.
        ASSERT_LE(len, 1031u);
        EXPECT_EQ(out[len], 0xEE);
        EXPECT_EQ(out[0], 0xFF);
        EXPECT_EQ(out[1], 0xF9);
        EXPECT_EQ(out[2], 0x60);
        // Puts the 13-bit length back together from its three bytes. For a 128-byte frame the
        // middle byte is 0x10, and 0x10 << 3 = 128 with the other parts 0.
        const unsigned L = (unsigned(out[3] & 3) << 11) | (unsigned(out[4]) << 3) | (out[5] >> 5);
        EXPECT_EQ(L, len);
        EXPECT_EQ(out[5] & 0x1F, 0x1F);
        EXPECT_EQ(out[6], 0xFC);
        ++frames;
    }
    // Of the 12 calls, at most two may pass without a frame before the output becomes steady.
    EXPECT_GE(frames, 10) << "a frame per call once the encoder is primed";
}

// Twenty calls of 512 samples fill 10 blocks. The first is only gathered, so 9 frames is the most
// to expect; the lower bound of 7 leaves room for the encoder's start-up.
TEST(VXAudioAac, HalfBlocksGiveAFrameEverySecondCall)
{
    Handle a(4);
    uint8_t out[2048];
    int withFrame = 0;
    for (int call = 0; call < 20; ++call) {
        const auto pcm = toneBytes(512, 1000, 16000, 9000, size_t(call) * 512);
        unsigned len = 0;
        const int r = VXAudio_Encode(a.h, pcm.data(), 1024, out, &len);
        ASSERT_GE(r, 0);
        // Adds 1 for each call that produced output, since a call that merely fills half a block
        // also returns without error.
        withFrame += len > 0;
    }
    EXPECT_GE(withFrame, 7);
    EXPECT_LE(withFrame, 9);
}

TEST(VXAudioAac, DecodesOurFramesInAnyCut)
{
    const auto frames = aacFrames(12);
    ASSERT_EQ(frames.size(), 12u);
    std::vector<uint8_t> stream;
    for (const auto& f : frames)
        stream.insert(stream.end(), f.begin(), f.end());

    // Cuts of 1 byte split every header, 7 is exactly one header, and the larger ones fall in the
    // middle of frames or span several. The last is the first frame's size, which need not match
    // the later frames.
    for (size_t cut : {size_t(1), size_t(7), size_t(100), size_t(333), frames[0].size()}) {
        SCOPED_TRACE(cut);
        // A new object for each cut, so bytes held from one run cannot leak into the next.
        Handle d(4);
        std::vector<uint8_t> pcm(8192);
        size_t used = 0, pcmBytes = 0;
        for (size_t pos = 0; pos < stream.size(); pos += cut) {
            const unsigned n = static_cast<unsigned>(std::min(cut, stream.size() - pos));
            unsigned len = static_cast<unsigned>(pcm.size());
            const int r = VXAudio_Decode(d.h, stream.data() + pos, n, pcm.data(), &len);
            ASSERT_GE(r, 0);
            used += static_cast<size_t>(r);
            pcmBytes += len;
        }
        EXPECT_EQ(used, stream.size());
        // Twelve frames of 1024 samples at 2 bytes each. The total is exact, so no frame may be
        // lost at the start, at a cut or at the end.
        EXPECT_EQ(pcmBytes, 12u * 2048u);
    }
}

// Each block uses its own decoder and, where recovery matters, sends a good frame to the same
// object after the error. Exactly 2048 bytes must then come out, which shows that the failure left
// nothing behind.
TEST(VXAudioAac, DecodeErrors)
{
    const auto frames = aacFrames(2);
    ASSERT_EQ(frames.size(), 2u);
    const auto& f = frames[1];
    std::vector<uint8_t> pcm(8192, 0xEE);

    { // A buffer smaller than one decoded frame: -7, nothing written past it, nothing held.
        Handle d(4);
        unsigned len = 1000;
        EXPECT_EQ(VXAudio_Decode(d.h, f.data(), static_cast<unsigned>(f.size()), pcm.data(), &len), -7);
        EXPECT_EQ(pcm[1000], 0xEE);
        // The failed call kept nothing, so the whole frame is sent again. The length must be set
        // again too, as each call overwrites it.
        len = 4096;
        EXPECT_EQ(VXAudio_Decode(d.h, f.data(), static_cast<unsigned>(f.size()), pcm.data(), &len),
                  static_cast<int>(f.size()));
        EXPECT_EQ(len, 2048u);
    }
    { // 1000 bytes held (a frame announced at 1050 bytes) and 100 more: -2, and nothing held.
        Handle d(4);
        // The header promises 1050 bytes and only 1000 arrive, so the decoder returns 0 and waits
        // for the rest.
        std::vector<uint8_t> partial(1000, 0x11);
        adtsWriteHeader(partial.data(), 1050);
        unsigned len = 4096;
        EXPECT_EQ(VXAudio_Decode(d.h, partial.data(), 1000, pcm.data(), &len), 0);
        EXPECT_EQ(len, 0u);
        // These bring the total to 1100, past the announced 1050. The call fails as a whole; the
        // first 50 bytes are not used to complete the frame.
        std::vector<uint8_t> more(100, 0x22);
        len = 4096;
        EXPECT_EQ(VXAudio_Decode(d.h, more.data(), 100, pcm.data(), &len), -2);
        EXPECT_EQ(len, 0u);
        len = 4096;
        EXPECT_EQ(VXAudio_Decode(d.h, f.data(), static_cast<unsigned>(f.size()), pcm.data(), &len),
                  static_cast<int>(f.size()))
            << "bytes were still held after -2";
        EXPECT_EQ(len, 2048u);
    }
    { // A damaged frame costs only itself: the next frame decodes in the same call.
        Handle d(4);
        std::vector<uint8_t> bad = f;
        // Starts after the 7 header bytes. The announced length stays correct, so the decoder can
        // still find where the next frame begins.
        for (size_t i = 7; i < bad.size(); ++i)
            bad[i] = static_cast<uint8_t>(0xA5 ^ i);
        std::vector<uint8_t> both = bad;
        both.insert(both.end(), f.begin(), f.end());
        unsigned len = 8192;
        EXPECT_EQ(VXAudio_Decode(d.h, both.data(), static_cast<unsigned>(both.size()), pcm.data(), &len),
                  static_cast<int>(both.size()));
        // One frame of output from two in the input: 4096 would mean the damaged one was decoded,
        // 0 that the good one was lost. The result still counts the bytes of both as used.
        EXPECT_EQ(len, 2048u) << "the damaged frame was not rejected, or the good one was lost";
    }
    { // Bytes that cannot start a frame are used up; an empty call gives 0.
        Handle d(4);
        // No byte here is 0xFF, so none can start a frame. They count as used, which keeps a
        // caller from sending them again forever.
        const uint8_t junk[5] = {1, 2, 3, 4, 5};
        unsigned len = 4096;
        EXPECT_EQ(VXAudio_Decode(d.h, junk, 5, pcm.data(), &len), 5);
        EXPECT_EQ(len, 0u);
        EXPECT_EQ(VXAudio_Decode(d.h, junk, 0, pcm.data(), &len), 0);
        EXPECT_EQ(len, 0u);
    }
    { // No length pointer: no room, so a decoded frame does not fit.
        Handle d(4);
        EXPECT_EQ(VXAudio_Decode(d.h, f.data(), static_cast<unsigned>(f.size()), pcm.data(), nullptr), -7);
    }
}

// Encode and decode calls alternate on one object, so shared buffers would mix its own tone with
// the incoming frames, which come from a separate encoder. Each decode must use its whole frame
// and give exactly 2048 bytes, from the first one on.
TEST(VXAudioAac, EncodeAndDecodeSidesAreIndependent)
{
    // One object encodes and decodes at once; the decode side sees only its own bytes.
    Handle a(4);
    const auto frames = aacFrames(3);
    ASSERT_EQ(frames.size(), 3u);
    std::vector<uint8_t> pcm(4096);
    uint8_t out[2048];
    for (int i = 0; i < 3; ++i) {
        const auto block = toneBytes(1024, 440, 16000, 5000, size_t(i) * 1024);
        unsigned elen = 0;
        ASSERT_GE(VXAudio_Encode(a.h, block.data(), 2048, out, &elen), 0);
        unsigned dlen = static_cast<unsigned>(pcm.size());
        EXPECT_EQ(VXAudio_Decode(a.h, frames[size_t(i)].data(), static_cast<unsigned>(frames[size_t(i)].size()),
                                 pcm.data(), &dlen),
                  static_cast<int>(frames[size_t(i)].size()));
        EXPECT_EQ(dlen, 2048u);
    }
}

// Runs each side alone first, then both at once on a shared object, and compares the bytes. This
// holds each codec to separate encode and decode state; adding anything both sides write to would
// break it.
TEST(VXAudio, OneThreadEncodesWhileAnotherDecodes)
{
    // The talk thread encodes and the live audio thread decodes on the same object: each side
    // must give exactly what it gives alone.
    const auto frames = aacFrames(20);
    ASSERT_EQ(frames.size(), 20u);
    for (uint8_t codec = 1; codec <= 4; ++codec) {
        SCOPED_TRACE(int(codec));
        auto encodeAll = [&](void* h, std::vector<uint8_t>& coded) {
            uint8_t out[2048];
            for (int i = 0; i < 40; ++i) {
                // The phase moves by 320 for every codec, so AAC blocks of 1024 do not join up.
                // That does not matter here, as the solo and shared runs get the same input.
                const auto pcm = toneBytes(codec == 4 ? 1024 : 320, 440, codec == 4 ? 16000 : 8000, 6000, size_t(i) * 320);
                unsigned len = 0;
                VXAudio_Encode(h, pcm.data(), static_cast<unsigned>(pcm.size()), out, &len);
                coded.insert(coded.end(), out, out + len);
            }
        };
        auto decodeAll = [&](void* h, std::vector<uint8_t>& pcmOut) {
            std::vector<uint8_t> pcm(8192);
            for (const auto& f : frames) {
                // The AAC frames stand in as coded bytes for every codec.
                unsigned len = static_cast<unsigned>(pcm.size());
                const int r = VXAudio_Decode(h, f.data(), static_cast<unsigned>(f.size()), pcm.data(), &len);
                // Only successful calls add output. Success is 1 for some codecs and a byte count
                // for others, so the test is for any positive result.
                if (r > 0)
                    pcmOut.insert(pcmOut.end(), pcm.begin(), pcm.begin() + len);
            }
        };
        std::vector<uint8_t> soloCoded, soloPcm, coded, pcm;
        {
            // Two objects, so that neither reference run is influenced by the other direction.
            Handle a(codec), b(codec);
            encodeAll(a.h, soloCoded);
            decodeAll(b.h, soloPcm);
        }
        Handle shared(codec);
        std::thread talk([&] { encodeAll(shared.h, coded); });
        decodeAll(shared.h, pcm);
        // The thread writes to coded, so it must finish before the comparison reads it, and before
        // the shared object goes out of scope.
        talk.join();
        EXPECT_EQ(coded, soloCoded);
        EXPECT_EQ(pcm, soloPcm);
    }
}

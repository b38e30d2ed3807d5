// A-law and AAC against FFmpeg on fixtures the ffmpeg program makes at test time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "AudioHandle.h"
#include "media/VX_AudioCodec/G711.h"
#include "media/VX_AudioCodec/VXAudio.h"
#include "media_audio/FfmpegAudio.h"

using namespace testaudio;

namespace {


} // namespace

// A single codec 3 object does both directions. Decoding has to match FFmpeg byte for byte, while
// encoding may land one step away.
TEST(AlawVsFfmpeg, DecodeIsByteIdenticalToPcmAlaw)
{
    TempDir dir;
    const auto speech = makeSpeechLike(dir, 8000, 2.0);
    // Without this stop a missing ffmpeg would leave empty vectors, and the comparisons below
    // would have nothing to compare.
    ASSERT_EQ(speech.size(), 16000u) << "ffmpeg made no fixture";

    // Every code, then the codes of the speech-like fixture.
    std::vector<uint8_t> codes;
    for (int c = 0; c < 256; ++c)
        codes.push_back(static_cast<uint8_t>(c));
    Handle a(3);
    ASSERT_TRUE(a.ok);
    const auto pcm = toBytes(speech);
    std::vector<uint8_t> enc(speech.size());
    unsigned encLen = 0;
    ASSERT_EQ(VXAudio_Encode(a.h, pcm.data(), static_cast<unsigned>(pcm.size()), enc.data(), &encLen), 1);
    ASSERT_EQ(encLen, speech.size());
    // The list now holds 256 + 16000 = 16256 codes, so rarely used ones are checked too, whatever
    // the fixture happens to contain.
    codes.insert(codes.end(), enc.begin(), enc.end());

    std::vector<uint8_t> ours(codes.size() * 2);
    unsigned outLen = 0;
    ASSERT_EQ(VXAudio_Decode(a.h, codes.data(), static_cast<unsigned>(codes.size()), ours.data(), &outLen), 1);
    ASSERT_EQ(outLen, ours.size());
    const auto theirs = toBytes(ffDecode("pcm_alaw", 8000, 0, codes, 1000));
    // Checking sizes first keeps a length mismatch from being reported as one huge vector
    // difference.
    ASSERT_EQ(theirs.size(), ours.size());
    EXPECT_EQ(ours, theirs);

    // Encoding: the cameras' table truncates to the step below (and takes a negative sample by
    // its magnitude) where FFmpeg's pcm_alaw encoder may pick the neighbouring step; where the two
    // differ, no A-law value lies between their choices.
    const auto ffCodes = ffEncode("pcm_alaw", 8000, 0, speech);
    ASSERT_EQ(ffCodes.size(), enc.size());
    // This count is only printed. The test fails on the distance between two choices, not on how
    // often they differ.
    size_t differ = 0;
    for (size_t i = 0; i < enc.size(); ++i) {
        if (enc[i] == ffCodes[i])
            continue;
        ++differ;
        const int a = alaw2linear(enc[i]);
        const int b = alaw2linear(ffCodes[i]);
        // Searches all 256 codes for a value strictly between the two. The values 8 and 24 pass
        // because nothing lies between them, while -8 and 24 would fail because 8 does. Equal
        // values leave an empty range and pass.
        for (int c = 0; c < 256; ++c) {
            const int v = alaw2linear(static_cast<uint8_t>(c));
            ASSERT_FALSE(v > std::min(a, b) && v < std::max(a, b))
                << "sample " << speech[i] << ": codes " << int(enc[i]) << " and " << int(ffCodes[i])
                << " are not neighbours";
        }
    }
    std::printf("A-law: decode identical to pcm_alaw on %zu codes; encode picks the neighbouring "
                "step on %zu of %zu samples\n",
                codes.size(), differ, enc.size());
}

TEST(AacVsFfmpeg, FfmpegDecodesOurFrames)
{
    TempDir dir;
    const auto tone = makeTone(dir, 16000, 440, 2.0, 0.5);
    ASSERT_EQ(tone.size(), 32000u) << "ffmpeg made no fixture";
    Handle enc(4);
    ASSERT_TRUE(enc.ok);
    const auto pcm = toBytes(tone);
    std::vector<uint8_t> stream;
    std::vector<uint8_t> out(2048);
    size_t frames = 0;
    // The 64000 bytes go in as 31 full blocks of 2048 and a last one of 512. Nothing flushes the
    // encoder afterwards, so the end of the tone may be absent from the stream.
    for (size_t pos = 0; pos < pcm.size(); pos += 2048) {
        unsigned len = 0;
        const unsigned n = static_cast<unsigned>(std::min<size_t>(2048, pcm.size() - pos));
        const int r = VXAudio_Encode(enc.h, pcm.data() + pos, n, out.data(), &len);
        ASSERT_GE(r, 0);
        // The length, not the result, tells whether a frame came out: a call that only gathers
        // samples also succeeds.
        if (len > 0) {
            stream.insert(stream.end(), out.begin(), out.begin() + len);
            ++frames;
        }
    }
    ASSERT_GE(frames, 12u);
    ASSERT_TRUE(writeFile(dir.file("ours.aac"), stream));
    // The output is headerless 16-bit mono at the input's rate, so its bytes convert straight to
    // samples and the frame count can be checked exactly.
    ASSERT_TRUE(runFfmpeg("-f aac -i \"" + dir.file("ours.aac") + "\" -ac 1 -ar 16000 -f s16le \"" +
                          dir.file("ours.raw") + "\""));
    const auto raw = readFile(dir.file("ours.raw"));
    const auto decoded = toSamples(raw.data(), raw.size());
    EXPECT_EQ(decoded.size(), frames * 1024) << "FFmpeg did not decode every frame";
    // Our stream trails the input by the gathering block and the encoder's own delay.
    long lag = 0;
    double best = -1000;
    // Tries each delay up to four blocks of 1024. The tone repeats every 400 samples (11 periods
    // of 440 Hz at 16 kHz), so the printed delay may be off by a multiple of 400; the check needs
    // only one good alignment.
    for (long l = 0; l <= 4096; ++l) {
        const double s = snrDb(tone, decoded, l, 0);
        if (s > best) {
            best = s;
            lag = l;
        }
    }
    std::printf("AAC: FFmpeg decodes our %zu frames; SNR %.2f dB at a delay of %ld samples\n", frames,
                best, lag);
    EXPECT_GT(best, 15.0);
}

TEST(AacVsFfmpeg, WeDecodeFfmpegFrames)
{
    TempDir dir;
    const auto tone = makeTone(dir, 16000, 440, 2.0, 0.5);
    ASSERT_EQ(tone.size(), 32000u) << "ffmpeg made no fixture";
    // Reads the tone.raw that makeTone left in the directory. Raw samples carry no header, so
    // format, rate and channels must be given before -i.
    ASSERT_TRUE(runFfmpeg("-f s16le -ar 16000 -ac 1 -i \"" + dir.file("tone.raw") +
                          "\" -c:a aac -b:a 16k -f adts \"" + dir.file("ff.aac") + "\""));
    const auto stream = readFile(dir.file("ff.aac"));
    // Two seconds at 16 kbit/s come to about 4000 bytes, so this catches a nearly empty stream.
    ASSERT_GT(stream.size(), 1000u);

    Handle dec(4);
    ASSERT_TRUE(dec.ok);
    std::vector<int16_t> decoded;
    std::vector<uint8_t> pcm(8192);
    size_t used = 0;
    // Pieces of 200 bytes ignore frame boundaries, so the decoder has to keep a partial frame from
    // one call to the next.
    for (size_t pos = 0; pos < stream.size(); pos += 200) {
        const unsigned n = static_cast<unsigned>(std::min<size_t>(200, stream.size() - pos));
        // The length goes in as the room in the buffer and comes back as the bytes written, so it
        // must be set again before each call.
        unsigned len = static_cast<unsigned>(pcm.size());
        const int r = VXAudio_Decode(dec.h, stream.data() + pos, n, pcm.data(), &len);
        ASSERT_GE(r, 0) << pos;
        used += static_cast<size_t>(r);
        const auto s = toSamples(pcm.data(), len);
        decoded.insert(decoded.end(), s.begin(), s.end());
    }
    // Bytes held for a later frame count as used at once, so the results add up to the whole
    // stream.
    EXPECT_EQ(used, stream.size());
    ASSERT_GE(decoded.size(), tone.size());
    double best = -1000;
    long lag = 0;
    for (long l = 0; l <= 4096; ++l) {
        const double s = snrDb(tone, decoded, l, 0);
        if (s > best) {
            best = s;
            lag = l;
        }
    }
    std::printf("AAC: we decode FFmpeg's %zu bytes; SNR %.2f dB at a delay of %ld samples\n",
                stream.size(), best, lag);
    EXPECT_GT(best, 15.0);
}

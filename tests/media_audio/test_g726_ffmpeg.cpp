// G.726 against FFmpeg's own g726 coder on the same speech-like and tone samples, at every rate:
// each side's bit stream decoded by the other, and both round trips measured against the input.
// FFmpeg's raw G.726 is one continuous bit stream, most significant bit first; at 16 and 32 kbit/s
// that is exactly our group layout, at 24 and 40 kbit/s the codes are regrouped.
#include <gtest/gtest.h>

#include <cstdio>

#include "media/VX_AudioCodec/Src/G726/codec_g726.h"
#include "media_audio/FfmpegAudio.h"

using namespace testaudio;

namespace {

std::vector<int> unpackStream(const std::vector<uint8_t>& data, int bits)
{
    std::vector<int> codes;
    uint32_t acc = 0;
    int have = 0;
    for (uint8_t b : data) {
        acc = (acc << 8) | b;
        have += 8;
        while (have >= bits) {
            codes.push_back(static_cast<int>((acc >> (have - bits)) & ((1u << bits) - 1)));
            have -= bits;
        }
    }
    return codes;
}

std::vector<uint8_t> packStream(const std::vector<int>& codes, int bits)
{
    std::vector<uint8_t> out;
    uint32_t acc = 0;
    int have = 0;
    for (int c : codes) {
        acc = (acc << bits) | static_cast<uint32_t>(c);
        have += bits;
        while (have >= 8) {
            out.push_back(static_cast<uint8_t>(acc >> (have - 8)));
            have -= 8;
        }
    }
    return out;
}

std::vector<int> unpackGroups(const std::vector<uint8_t>& data, int bits, int perGroup)
{
    std::vector<int> codes;
    for (size_t g = 0; g + 4 <= data.size(); g += 4) {
        const uint32_t w = (uint32_t(data[g]) << 24) | (uint32_t(data[g + 1]) << 16) |
                           (uint32_t(data[g + 2]) << 8) | data[g + 3];
        for (int j = perGroup - 1; j >= 0; --j)
            codes.push_back(static_cast<int>((w >> (j * bits)) & ((1u << bits) - 1)));
    }
    return codes;
}

struct Rate {
    int kbps;
    int bitrule;
    int bits;
    int perGroup;
    int (*dec)(int, int, g726_coder_state*);
    double minSnr; // against the input, for every path
    // FFmpeg's 40 kbit/s coder leaks its zero predictor at the 16-32 kbit/s rate where the
    // standard (and spandsp, and ours) leak it at half that: a stream decoded by the other side
    // drifts, and its own round trip is not the standard's, so there ours is held to the floor.
    bool crossDecodes;
};
const Rate kRates[] = {
    {16, G726_16, 2, 16, g726_16_decoder, 18.0, true},
    {24, G726_24, 3, 10, g726_24_decoder, 22.0, true},
    {32, G726_32, 4, 8, g726_32_decoder, 28.0, true},
    {40, G726_40, 5, 6, g726_40_decoder, 28.0, false},
};

} // namespace

TEST(G726VsFfmpeg, EachDecodesTheOthersStreamAtEveryRate)
{
    TempDir dir;
    auto pcm = makeSpeechLike(dir, 8000, 3.0);
    const auto tone = makeTone(dir, 8000, 1000, 1.0, 0.7);
    pcm.insert(pcm.end(), tone.begin(), tone.end());
    ASSERT_EQ(pcm.size(), 32000u) << "ffmpeg made no fixture";

    for (const Rate& r : kRates) {
        SCOPED_TRACE(r.kbps);
        // Our stream, through the packing interface.
        g726_state_t* enc = nullptr;
        ASSERT_EQ(g726_state_create(r.bitrule, AUDIO_ENCODING_LINEAR, &enc), 1);
        const auto bytes = toBytes(pcm);
        std::vector<uint8_t> ours(bytes.size());
        int ourLen = 0;
        const int used = g726_encode(enc, bytes.data(), static_cast<int>(bytes.size()), ours.data(), &ourLen);
        g726_state_destroy(&enc);
        const size_t wholeGroups = pcm.size() / static_cast<size_t>(r.perGroup);
        ASSERT_EQ(used, static_cast<int>(wholeGroups * static_cast<size_t>(r.perGroup) * 2));
        ours.resize(static_cast<size_t>(ourLen));
        const auto ourCodes = unpackGroups(ours, r.bits, r.perGroup);

        const auto ffStream = ffEncode("g726", 8000, r.kbps * 1000, pcm);
        ASSERT_FALSE(ffStream.empty());
        const auto ffCodes = unpackStream(ffStream, r.bits);

        // Code agreement, from the start.
        size_t same = 0;
        while (same < ourCodes.size() && same < ffCodes.size() && ourCodes[same] == ffCodes[same])
            ++same;
        size_t agree = 0;
        const size_t n = std::min(ourCodes.size(), ffCodes.size());
        for (size_t i = 0; i < n; ++i)
            agree += ourCodes[i] == ffCodes[i];

        // Our stream decoded by FFmpeg; at 16 and 32 kbit/s our bytes go in as they are.
        const auto ourForFf = (r.bits == 2 || r.bits == 4) ? ours : packStream(ourCodes, r.bits);
        if (r.bits == 2 || r.bits == 4) {
            EXPECT_EQ(ours, packStream(ourCodes, r.bits));
        }
        const size_t packet = static_cast<size_t>(r.bits) * 200;
        const auto ffDecOurs = ffDecode("g726", 8000, r.kbps * 1000, ourForFf, packet);
        const auto ffDecFf = ffDecode("g726", 8000, r.kbps * 1000, ffStream, packet);

        // Our decoder over both streams.
        auto decodeCodes = [&](const std::vector<int>& codes) {
            g726_coder_state s;
            g726_coder_reset(&s);
            std::vector<int16_t> out;
            for (int c : codes)
                out.push_back(static_cast<int16_t>(r.dec(c, AUDIO_ENCODING_LINEAR, &s)));
            return out;
        };
        const auto ourDecOurs = decodeCodes(ourCodes);
        const auto ourDecFf = decodeCodes(ffCodes);

        const double snrOurs = snrDb(pcm, ourDecOurs);
        const double snrFf = snrDb(pcm, ffDecFf);
        const double snrFfOfOurs = snrDb(pcm, ffDecOurs);
        const double snrOursOfFf = snrDb(pcm, ourDecFf);
        std::printf("G.726 %d kbit/s: codes identical for the first %zu samples, %.1f%% overall; "
                    "SNR dB: ours->ours %.2f, FFmpeg->FFmpeg %.2f, ours->FFmpeg %.2f, "
                    "FFmpeg->ours %.2f; decoders on one stream agree to %.2f dB\n",
                    r.kbps, same, 100.0 * agree / static_cast<double>(n), snrOurs, snrFf,
                    snrFfOfOurs, snrOursOfFf, snrDb(ffDecFf, ourDecFf));
        EXPECT_GT(same, 0u);
        EXPECT_GT(snrOurs, r.minSnr);
        if (r.crossDecodes) {
            EXPECT_GT(snrFfOfOurs, r.minSnr);
            EXPECT_GT(snrOursOfFf, r.minSnr);
            EXPECT_GT(snrOurs, snrFf - 2.5) << "our round trip is far worse than FFmpeg's";
        }
    }
}

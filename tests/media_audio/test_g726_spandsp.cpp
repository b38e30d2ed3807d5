// G.726 bit-exact against spandsp's coder, which its own suite checks against the ITU test
// sequences: every rate, linear, A-law and mu-law samples, both directions, code by code and
// sample by sample. FFmpeg's coder (test_g726_ffmpeg) stays an interworking check only.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "media/VX_AudioCodec/Src/G726/g72x_coder.h"
#include "media_audio/SpandspG726.h"

namespace {

using oracle::Law;

struct RateCase {
    int kbps;
    int bitrule;
    int bits;
};
const RateCase kRates[] = {{16, 0, 2}, {24, 1, 3}, {32, 2, 4}, {40, 3, 5}};

struct LawCase {
    Law law;
    int coding;
    const char* name;
};
const LawCase kLaws[] = {
    {Law::Linear, AUDIO_ENCODING_LINEAR, "linear"},
    {Law::Alaw, AUDIO_ENCODING_ALAW, "A-law"},
    {Law::Ulaw, AUDIO_ENCODING_ULAW, "mu-law"},
};

// Two seconds at 8 kHz: a tone with noise, a sweep up to full scale, silence, then clipped square
// waves and white noise, so the predictor, the tone detector and the scale factors all move.
std::vector<int16_t> testSignal()
{
    std::mt19937 rng(726);
    std::normal_distribution<double> noise(0.0, 600.0);
    std::uniform_int_distribution<int> white(-32768, 32767);
    std::vector<int16_t> s;
    auto push = [&](double v) { s.push_back(int16_t(std::lround(std::max(-32768.0, std::min(32767.0, v))))); };
    const double pi = std::acos(-1.0);
    for (int i = 0; i < 4000; ++i)
        push(8000 * std::sin(2 * pi * 1000 * i / 8000.0) + noise(rng));
    for (int i = 0; i < 4000; ++i)
        push((i / 4000.0) * 32767 * std::sin(2 * pi * (200 + 3000.0 * i / 4000) * i / 8000.0));
    for (int i = 0; i < 2000; ++i)
        push(0);
    for (int i = 0; i < 2000; ++i)
        push((i / 20) % 2 ? 32767 : -32768);
    for (int i = 0; i < 4000; ++i)
        push(white(rng) / (1 + i / 1000));
    return s;
}

std::vector<int16_t> inLaw(const std::vector<int16_t>& linear, Law law)
{
    if (law == Law::Linear)
        return linear;
    std::vector<int16_t> out;
    for (int16_t v : linear)
        out.push_back(law == Law::Alaw ? oracle::linearToAlaw(v) : oracle::linearToUlaw(v));
    return out;
}

std::vector<uint8_t> ourEncode(const RateCase& r, const LawCase& l, const std::vector<int16_t>& samples)
{
    std::vector<uint8_t> in;
    for (int16_t v : samples) {
        if (l.law == Law::Linear) {
            in.push_back(uint8_t(uint16_t(v)));
            in.push_back(uint8_t(uint16_t(v) >> 8));
        } else {
            in.push_back(uint8_t(v));
        }
    }
    g726_coder_state st;
    g726_coder_reset(&st);
    std::vector<uint8_t> codes(samples.size());
    EXPECT_TRUE(g726_encode_run(r.bitrule, l.coding, &st, in.data(), int(samples.size()), codes.data()));
    return codes;
}

std::vector<int16_t> ourDecode(const RateCase& r, const LawCase& l, const std::vector<uint8_t>& codes)
{
    g726_coder_state st;
    g726_coder_reset(&st);
    std::vector<uint8_t> out(codes.size() * 2);
    const int n = g726_decode_run(r.bitrule, l.coding, &st, codes.data(), int(codes.size()), out.data());
    std::vector<int16_t> samples;
    if (l.law == Law::Linear) {
        for (int i = 0; i + 1 < n; i += 2)
            samples.push_back(int16_t(uint16_t(out[size_t(i)] | (out[size_t(i) + 1] << 8))));
    } else {
        for (int i = 0; i < n; ++i)
            samples.push_back(out[size_t(i)]);
    }
    return samples;
}

// Linear output past 16 bits: spandsp lets the value wrap (a full-scale click), ours holds it at
// the rail. Only there may the two differ; the A-law and mu-law runs, which go through the same
// state, and every later sample still have to agree.
bool railed(int ours, int theirs, bool linear)
{
    return linear && (ours == 32767 || ours == -32768) && theirs != ours;
}

template <typename T>
std::string firstDifference(const std::vector<T>& ours, const std::vector<T>& theirs, bool linearOut = false)
{
    if (ours.size() != theirs.size())
        return "lengths " + std::to_string(ours.size()) + " and " + std::to_string(theirs.size());
    for (size_t i = 0; i < ours.size(); ++i)
        if (ours[i] != theirs[i] && !railed(ours[i], theirs[i], linearOut))
            return "sample " + std::to_string(i) + ": ours " + std::to_string(ours[i]) + ", spandsp " +
                   std::to_string(theirs[i]);
    return "";
}

} // namespace

TEST(G726Spandsp, EncoderIsBitExactAtEveryRateAndLaw)
{
    const auto signal = testSignal();
    for (const auto& r : kRates) {
        for (const auto& l : kLaws) {
            SCOPED_TRACE(std::to_string(r.kbps) + " kbit/s " + l.name);
            const auto samples = inLaw(signal, l.law);
            const auto theirs = oracle::g726Encode(r.kbps, l.law, samples);
            ASSERT_EQ(theirs.size(), samples.size());
            EXPECT_EQ(firstDifference(ourEncode(r, l, samples), theirs), "");
        }
    }
}

TEST(G726Spandsp, DecoderIsBitExactAtEveryRateAndLaw)
{
    const auto signal = testSignal();
    std::mt19937 rng(40);
    for (const auto& r : kRates) {
        // The codes of the test signal, then every code value in random order.
        auto codes = oracle::g726Encode(r.kbps, Law::Linear, signal);
        std::uniform_int_distribution<int> code(0, (1 << r.bits) - 1);
        for (int i = 0; i < 8000; ++i)
            codes.push_back(uint8_t(code(rng)));
        for (const auto& l : kLaws) {
            SCOPED_TRACE(std::to_string(r.kbps) + " kbit/s " + l.name);
            const auto theirs = oracle::g726Decode(r.kbps, l.law, codes);
            ASSERT_EQ(theirs.size(), codes.size());
            EXPECT_EQ(firstDifference(ourDecode(r, l, codes), theirs, l.law == Law::Linear), "");
        }
    }
}

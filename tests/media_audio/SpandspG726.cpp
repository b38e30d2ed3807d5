/*
 * Wraps spandsp's G.726 coder and G.711 companders in plain vectors and bytes. Each call creates a
 * coder state, runs the whole input through it and frees it, so adaptation starts afresh and a
 * stream must be passed in one piece.
 */
#include "media_audio/SpandspG726.h"

#include <spandsp.h>

namespace oracle {

namespace {

int codingOf(Law law)
{
    switch (law) {
    case Law::Alaw: return G726_ENCODING_ALAW;
    case Law::Ulaw: return G726_ENCODING_ULAW;
    default: return G726_ENCODING_LINEAR;
    }
}

} // namespace

std::vector<uint8_t> g726Encode(int kbps, Law law, const std::vector<int16_t>& samples)
{
    // Without packing, each code takes a byte of its own, so there are as many codes as samples.
    g726_state_t* s = g726_init(nullptr, kbps * 1000, codingOf(law), G726_PACKING_NONE);
    std::vector<uint8_t> codes(samples.size());
    int n = 0;
    if (law == Law::Linear) {
        n = g726_encode(s, codes.data(), samples.data(), int(samples.size()));
    } else {
        // Companded samples travel as bytes.
        std::vector<uint8_t> bytes(samples.size());
        for (size_t i = 0; i < samples.size(); ++i)
            bytes[i] = uint8_t(samples[i]);
        // For the companded laws spandsp reads bytes behind the int16_t pointer, and the length
        // still counts samples.
        n = g726_encode(s, codes.data(), reinterpret_cast<const int16_t*>(bytes.data()), int(bytes.size()));
    }
    g726_free(s);
    codes.resize(n > 0 ? size_t(n) : 0);
    return codes;
}

std::vector<int16_t> g726Decode(int kbps, Law law, const std::vector<uint8_t>& codes)
{
    g726_state_t* s = g726_init(nullptr, kbps * 1000, codingOf(law), G726_PACKING_NONE);
    std::vector<int16_t> out(codes.size());
    std::vector<uint8_t> bytes(codes.size());
    int n = 0;
    if (law == Law::Linear) {
        n = g726_decode(s, out.data(), codes.data(), int(codes.size()));
    } else {
        // Companded output arrives as packed bytes, so it lands in a byte buffer first and is
        // widened afterwards.
        n = g726_decode(s, reinterpret_cast<int16_t*>(bytes.data()), codes.data(), int(codes.size()));
        for (size_t i = 0; i < bytes.size(); ++i)
            out[i] = bytes[i];
    }
    g726_free(s);
    out.resize(n > 0 ? size_t(n) : 0);
    return out;
}

uint8_t linearToAlaw(int16_t v) { return linear_to_alaw(v); }
uint8_t linearToUlaw(int16_t v) { return linear_to_ulaw(v); }

} // namespace oracle

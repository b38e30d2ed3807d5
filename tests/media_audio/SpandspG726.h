#pragma once
// spandsp's G.726 coder (checked by its own suite against the ITU test sequences) as the oracle for
// ours. Kept behind this small interface in a file of its own: spandsp's names would clash with
// the codec's.
#include <cstdint>
#include <vector>

namespace oracle {

enum class Law { Linear, Alaw, Ulaw };

// Codes (one per byte) for the samples at 16, 24, 32 or 40 kbit/s. Linear samples are 16-bit;
// A-law and mu-law samples are the low bytes of the values in `samples`.
std::vector<uint8_t> g726Encode(int kbps, Law law, const std::vector<int16_t>& samples);
// Samples for the codes: 16-bit values, or A-law / mu-law bytes widened to int16_t.
std::vector<int16_t> g726Decode(int kbps, Law law, const std::vector<uint8_t>& codes);

// spandsp's G.711 companders, for making A-law and mu-law input.
uint8_t linearToAlaw(int16_t v);
uint8_t linearToUlaw(int16_t v);

} // namespace oracle

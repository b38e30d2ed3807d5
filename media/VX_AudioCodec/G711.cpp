/*
 * Converts between 16-bit PCM and G.711 codes in two ways. The g711a_ functions read tables:
 * makeL2A() and makeA2L() are evaluated at compile time, and the first encode call expands the
 * former into a table of all 65536 samples. The plain linear2alaw(), alaw2linear(), linear2ulaw()
 * and ulaw2linear() compute each value. The two ways can give different A-law codes for negative
 * samples, so one cannot simply replace the other.
 */
#include "media/VX_AudioCodec/G711.h"

#include <array>
#include <cstring>

namespace {

constexpr int kAlawSegEnd[8] = {0x1F, 0x3F, 0x7F, 0xFF, 0x1FF, 0x3FF, 0x7FF, 0xFFF};
constexpr int kUlawSegEnd[8] = {0x3F, 0x7F, 0xFF, 0x1FF, 0x3FF, 0x7FF, 0xFFF, 0x1FFF};

// Returns the first segment whose end is not below v, or 8 when v lies beyond them all, which
// callers turn into the largest magnitude.
constexpr int segmentOf(int v, const int (&ends)[8])
{
    for (int s = 0; s < 8; ++s) {
        if (v <= ends[s])
            return s;
    }
    return 8;
}

// For 1000, v is 125, the segment 2 and the mantissa 15, so 0x2F ^ 0xD5 gives 0xFA.
// computeAlaw2Linear() turns that back into 1008.
constexpr uint8_t computeLinear2Alaw(int x)
{
    int v = x >> 3;
    int mask = 0xD5;
    if (x < 0) {
        mask = 0x55;
        v = -v - 1;
    }
    const int seg = segmentOf(v, kAlawSegEnd);
    // Reached only for arguments outside the 16-bit range, since a 16-bit sample gives v of at
    // most 0xFFF.
    if (seg >= 8)
        return static_cast<uint8_t>(0x7F ^ mask);
    const int mant = (seg < 2 ? (v >> 1) : (v >> seg)) & 0xF;
    return static_cast<uint8_t>(((seg << 4) | mant) ^ mask);
}

// The 8 added in each segment places the result in the middle of its quantizing interval. Bit 7
// set means positive.
constexpr int computeAlaw2Linear(uint8_t code)
{
    const int a = code ^ 0x55;
    int t = (a & 0xF) << 4;
    const int seg = (a >> 4) & 7;
    if (seg == 0)
        t += 8;
    else if (seg == 1)
        t += 0x108;
    else
        t = (t + 0x108) << (seg - 1);
    return (a & 0x80) ? t : -t;
}

// Entry i: the A-law code of the linear value 16 x i.
constexpr std::array<uint8_t, 2048> makeL2A()
{
    std::array<uint8_t, 2048> t{};
    // Steps of 16 lose nothing for non-negative samples, because the finest segments already
    // ignore the low 4 bits.
    for (int i = 0; i < 2048; ++i)
        t[static_cast<size_t>(i)] = computeLinear2Alaw(i * 16);
    return t;
}

constexpr std::array<int16_t, 256> makeA2L()
{
    std::array<int16_t, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[static_cast<size_t>(c)] = static_cast<int16_t>(computeAlaw2Linear(static_cast<uint8_t>(c)));
    return t;
}

constexpr std::array<uint8_t, 2048> _l2A = makeL2A();
constexpr std::array<int16_t, 256> _A2l = makeA2L();

static_assert(_l2A[0] == 0xD5);
static_assert(_A2l[0xD5] == 8 && _A2l[0x55] == -8);
static_assert(_A2l[0xAA] == 32256 && _A2l[0x2A] == -32256);

// The table rule for every 16-bit value, indexed by the value's bit pattern, so the talk path
// codes a sample with one load.
struct FullTable {
    uint8_t code[65536];
    FullTable();
};

inline uint8_t tableRule(int16_t x)
{
    // The magnitude of -32768 is taken as 32767 so the index stays inside the table.
    const int mag = x < 0 ? (x == -32768 ? 32767 : -x) : x;
    // Looks up the magnitude, then clears bit 7 for a negative sample. So -16 uses entry 1 and
    // gives 0x54, while computeLinear2Alaw(-16) gives 0x55.
    const uint8_t code = _l2A[static_cast<size_t>(mag >> 4)];
    return x < 0 ? static_cast<uint8_t>(code & 0x7F) : code;
}

FullTable::FullTable()
{
    // The counter is an int because an int16_t could never pass 32767 to end the loop.
    for (int v = -32768; v <= 32767; ++v)
        code[static_cast<uint16_t>(v)] = tableRule(static_cast<int16_t>(v));
}

const FullTable& fullTable()
{
    // Built on the first call; the language makes concurrent first callers wait until it is
    // complete.
    static const FullTable t;
    return t;
}

} // namespace

uint8_t g711a_linear2alaw(int16_t sample)
{
    return tableRule(sample);
}

int16_t g711a_alaw2linear(uint8_t code)
{
    return _A2l[code];
}

int g711a_Encode(const uint8_t* pcm, unsigned length, uint8_t* codes, unsigned* outLength)
{
    *outLength = 0;
    const unsigned samples = length / 2;
    const uint8_t* table = fullTable().code;
    // Joins the bytes low byte first, whatever the host's byte order, into an index of 0 to 65535.
    for (unsigned i = 0; i < samples; ++i)
        codes[i] = table[pcm[2 * i] | (pcm[2 * i + 1] << 8)];
    *outLength = samples;
    return 1;
}

int g711a_Decode(const uint8_t* codes, int length, uint8_t* pcm, unsigned* outLength)
{
    *outLength = 0;
    for (int i = 0; i < length; ++i) {
        const int16_t x = _A2l[codes[i]];
        std::memcpy(pcm + 2 * i, &x, 2);
    }
    *outLength = length > 0 ? static_cast<unsigned>(length) * 2 : 0;
    return 1;
}

uint8_t linear2alaw(int sample)
{
    return computeLinear2Alaw(sample);
}

int alaw2linear(uint8_t code)
{
    return computeAlaw2Linear(code);
}

uint8_t linear2ulaw(int sample)
{
    int v = sample >> 2;
    int mask = 0xFF;
    if (sample < 0) {
        v = -v;
        mask = 0x7F;
    }
    // The limit plus the bias of 33 is 8192, just past the last segment end, so the loudest
    // samples take the seg >= 8 return.
    if (v > 8159)
        v = 8159;
    v += 33;
    const int seg = segmentOf(v, kUlawSegEnd);
    if (seg >= 8)
        return static_cast<uint8_t>(0x7F ^ mask);
    // For 1000, v is 250 + 33 = 283, the segment 3 and the mantissa 1, giving 0x31 ^ 0xFF = 0xCE;
    // ulaw2linear() returns 988 for it.
    return static_cast<uint8_t>(((seg << 4) | ((v >> (seg + 1)) & 0xF)) ^ mask);
}

int ulaw2linear(uint8_t code)
{
    const int u = static_cast<uint8_t>(~code);
    const int t = (((u & 0xF) << 3) + 0x84) << ((u & 0x70) >> 4);
    return (u & 0x80) ? (0x84 - t) : (t - 0x84);
}

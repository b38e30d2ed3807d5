/*
 * Codes each 16-bit sample in 4 bits as its distance from a running predictor, measured in a step
 * that grows and shrinks with the signal. Within a block applyCode() alone moves the predictor and
 * step index, and the encoder runs it on its own codes, so quantizing errors do not pile up
 * between the two sides.
 */
#include "media/VX_AudioCodec/CAdpcm.h"

#include <cstring>

namespace {

constexpr int kStepTable[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,   253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,   876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749,  3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493,  10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// Indexed by the magnitude bits of a code: small magnitudes lower the step index by one, large
// ones raise it by up to 8.
constexpr int kIndexTable[8] = {-1, -1, -1, -1, 2, 4, 6, 8};

inline int clampInt(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// Moves predictor and index by one code; shared by both directions so a block decodes to the
// encoder's own reconstruction.
inline void applyCode(int code, int& predictor, int& index)
{
    const int step = kStepTable[index];
    const int m = code & 7;
    // At the first step, 7, magnitude 7 gives 49 / 4 + 7 / 8 = 12, and the index goes from 0 to 8,
    // where the step is 16.
    const int change = (m * step) / 4 + step / 8;
    predictor = clampInt((code & 8) ? predictor - change : predictor + change, -32768, 32767);
    // The clamp keeps the index inside the 89 entries of kStepTable.
    index = clampInt(index + kIndexTable[m], 0, 88);
}

} // namespace

void CAdpcm::ADPCMEncode(const uint8_t* pcm, int length, uint8_t* codes)
{
    EncoderClr();
    const int samples = length / 2;
    for (int i = 0; i < samples; ++i) {
        int16_t x;
        std::memcpy(&x, pcm + 2 * i, 2);
        const int step = kStepTable[m_encIndex];
        const int d = x - m_encPredictor;
        // Distance in quarter steps, cut to 3 bits. A first sample of 100 gives 400 / 7 = 57, so m
        // becomes 7 and the predictor only reaches 12; later samples close the gap as the step
        // grows.
        int m = ((d < 0 ? -d : d) * 4) / step;
        if (m > 7)
            m = 7;
        const int code = m | (d < 0 ? 8 : 0);
        applyCode(code, m_encPredictor, m_encIndex);
        // The even sample assigns the whole byte, so the output needs no clearing beforehand and
        // an odd sample count ends with a zero low nibble.
        if ((i & 1) == 0)
            codes[i / 2] = static_cast<uint8_t>(code << 4);
        else
            codes[i / 2] |= static_cast<uint8_t>(code);
    }
}

void CAdpcm::ADPCMDecode(const uint8_t* codes, int length, uint8_t* pcm)
{
    DecoderClr();
    for (int i = 0; i < length; ++i) {
        const int pair[2] = {codes[i] >> 4, codes[i] & 0xF};
        for (int h = 0; h < 2; ++h) {
            applyCode(pair[h], m_decPredictor, m_decIndex);
            // The cast loses nothing because applyCode() holds the predictor within 16 bits.
            const int16_t x = static_cast<int16_t>(m_decPredictor);
            std::memcpy(pcm + 4 * i + 2 * h, &x, 2);
        }
    }
}

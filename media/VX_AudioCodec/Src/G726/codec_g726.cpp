/*
 * Wraps the G.726 sample coder in a handle and moves its codes in and out of packed bytes.
 * Encoding cuts the input into groups, runs the coder over each and packs the codes into 4 bytes;
 * decoding unpacks codes and runs them through the coder. The adaptive state in the handle carries
 * over from call to call, so data must be passed in stream order, with one handle for each
 * direction of a stream.
 */
#include "media/VX_AudioCodec/Src/G726/codec_g726.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

struct RateInfo {
    int bits;
    int perGroup; // samples per 4-byte group
};

// Indexed by bitrule, so the order must match G726_16 to G726_40. The products are 32 or 30 bits,
// which is why each group fits a 32-bit word.
constexpr RateInfo kRates[4] = {
    {2, 16},
    {3, 10},
    {4, 8},
    {5, 6},
};

bool validCoding(int coding)
{
    return coding == AUDIO_ENCODING_ALAW || coding == AUDIO_ENCODING_ULAW ||
           coding == AUDIO_ENCODING_LINEAR;
}

// The rate needs only an upper bound because bitrule is unsigned; passing this check keeps the
// kRates lookup in range.
bool validHandle(const g726_state_t* h)
{
    return h != nullptr && h->coder != nullptr && h->bitrule <= G726_40 && validCoding(h->coding);
}

} // namespace

int g726_state_create(int bitrule, int coding, g726_state_t** state)
{
    if (bitrule < G726_16 || bitrule > G726_40 || !validCoding(coding) || state == nullptr)
        return G726_REFUSED;
    auto* h = new (std::nothrow) g726_state_t;
    if (h == nullptr)
        return 0;
    h->coder = new (std::nothrow) g726_coder_state;
    if (h->coder == nullptr) {
        // The handle is not yet known to the caller, so it has to be freed here.
        delete h;
        return 0;
    }
    g726_coder_reset(h->coder);
    h->bitrule = static_cast<uint8_t>(bitrule);
    h->coding = static_cast<uint8_t>(coding);
    *state = h;
    return 1;
}

int g726_state_destroy(g726_state_t** state)
{
    if (state == nullptr)
        return G726_REFUSED;
    // Since the pointer is nulled after freeing, a second call on the same variable does nothing
    // and still returns 1.
    if (*state != nullptr) {
        delete (*state)->coder;
        delete *state;
        *state = nullptr;
    }
    return 1;
}

int g726_pack(uint8_t* out, const uint8_t* codes, int num_cw, int bits)
{
    const bool known = (num_cw == 16 && bits == 2) || (num_cw == 10 && bits == 3) ||
                       (num_cw == 8 && bits == 4) || (num_cw == 6 && bits == 5);
    if (!known || out == nullptr || codes == nullptr)
        return 0;
    uint32_t word = 0;
    const uint32_t mask = (1u << bits) - 1;
    // The first code ends up highest. With 10 codes of 3 bits it sits in bits 29 to 27, leaving
    // the top two bits zero.
    for (int j = 0; j < num_cw; ++j)
        word = (word << bits) | (codes[j] & mask);
    out[0] = static_cast<uint8_t>(word >> 24);
    out[1] = static_cast<uint8_t>(word >> 16);
    out[2] = static_cast<uint8_t>(word >> 8);
    out[3] = static_cast<uint8_t>(word);
    return 1;
}

int g726_encode(g726_state_t* pHandle, const uint8_t* inBuf, int inLen, uint8_t* outBuf, int* outLen)
{
    if (!validHandle(pHandle) || inBuf == nullptr || outBuf == nullptr || inLen <= 0 ||
        outLen == nullptr)
        return G726_REFUSED;
    const RateInfo& rate = kRates[pHandle->bitrule];
    const int bytesPerSample = pHandle->coding == AUDIO_ENCODING_LINEAR ? 2 : 1;
    // Both divisions round down. At 40 kbit/s, 100 linear bytes are 50 samples and 8 groups of 6,
    // so 32 bytes are written and 96 is returned; the caller has to offer the last 4 bytes again.
    const int groups = (inLen / bytesPerSample) / rate.perGroup;
    // Sized for the largest group, 16 codes at 16 kbit/s.
    uint8_t codes[16];
    for (int g = 0; g < groups; ++g) {
        g726_encode_run(pHandle->bitrule, pHandle->coding, pHandle->coder,
                        inBuf + g * rate.perGroup * bytesPerSample, rate.perGroup, codes);
        g726_pack(outBuf + 4 * g, codes, rate.perGroup, rate.bits);
    }
    *outLen = 4 * groups;
    return groups * rate.perGroup * bytesPerSample;
}

int g726_decode(g726_state_t* pHandle, const uint8_t* inBuf, int inLen, uint8_t* outBuf, int* outLen)
{
    if (!validHandle(pHandle) || inBuf == nullptr || outBuf == nullptr || outLen == nullptr)
        return G726_REFUSED;
    *outLen = 0;
    if (inLen <= 0)
        return 0;
    const RateInfo& rate = kRates[pHandle->bitrule];
    const uint32_t mask = (1u << rate.bits) - 1;
    // Codes are unpacked a batch at a time and decoded as one run.
    constexpr int kBatchBytes = 64;
    // Four codes per byte is the 16 kbit/s case; at 32 kbit/s a batch fills only half of this.
    uint8_t codes[kBatchBytes * 4];
    int written = 0;
    // Decodes the first n unpacked codes and moves the write position on by the bytes produced.
    // The -1 of g726_decode_run cannot occur here, because validHandle() has already checked the
    // rate and coding.
    auto run = [&](int n) {
        written += g726_decode_run(pHandle->bitrule, pHandle->coding, pHandle->coder, codes, n,
                                   outBuf + written);
    };

    if (pHandle->bitrule == G726_16 || pHandle->bitrule == G726_32) {
        const int perByte = 8 / rate.bits;
        // At these two rates a byte holds a whole number of codes, so input may be cut at any
        // byte.
        for (int base = 0; base < inLen; base += kBatchBytes) {
            const int n = std::min(kBatchBytes, inLen - base);
            int k = 0;
            for (int i = 0; i < n; ++i) {
                // Takes the highest bits first: at 2 bits per code, byte 0x1B yields 0, 1, 2, 3.
                for (int j = perByte - 1; j >= 0; --j)
                    codes[k++] = static_cast<uint8_t>((inBuf[base + i] >> (j * rate.bits)) & mask);
            }
            run(k);
        }
        *outLen = written;
        return inLen;
    }

    // 24 and 40 kbit/s: a group is decoded only when at least one more byte follows it.
    int used = 0;
    // With 8 bytes only the first group is decoded and 4 is returned. The caller must keep the
    // other 4 bytes and put them in front of the next input, or the stream loses a group.
    while (used + 4 < inLen) {
        const uint8_t* g = inBuf + used;
        const uint32_t word = (uint32_t(g[0]) << 24) | (uint32_t(g[1]) << 16) |
                              (uint32_t(g[2]) << 8) | uint32_t(g[3]);
        // At 40 kbit/s the shifts run from 25 down to 0 in steps of 5, which passes over the two
        // unused top bits.
        for (int j = 0; j < rate.perGroup; ++j)
            codes[j] = static_cast<uint8_t>((word >> ((rate.perGroup - 1 - j) * rate.bits)) & mask);
        run(rate.perGroup);
        used += 4;
    }
    *outLen = written;
    return used;
}

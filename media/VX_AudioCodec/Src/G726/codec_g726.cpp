#include "media/VX_AudioCodec/Src/G726/codec_g726.h"

#include <cstring>
#include <new>

namespace {

using Encoder = int (*)(int, int, g726_coder_state*);
using Decoder = int (*)(int, int, g726_coder_state*);

struct RateInfo {
    int bits;
    int perGroup; // samples per 4-byte group
    Encoder enc;
    Decoder dec;
};

constexpr RateInfo kRates[4] = {
    {2, 16, g726_16_encoder, g726_16_decoder},
    {3, 10, g726_24_encoder, g726_24_decoder},
    {4, 8, g726_32_encoder, g726_32_decoder},
    {5, 6, g726_40_encoder, g726_40_decoder},
};

bool validCoding(int coding)
{
    return coding == AUDIO_ENCODING_ALAW || coding == AUDIO_ENCODING_ULAW ||
           coding == AUDIO_ENCODING_LINEAR;
}

bool validHandle(const g726_state_t* h)
{
    return h != nullptr && h->coder != nullptr && h->bitrule <= G726_40 && validCoding(h->coding);
}

// Writes one output sample; returns the bytes written.
inline int putSample(uint8_t* out, int value, bool linear)
{
    if (linear) {
        const int16_t v = static_cast<int16_t>(value);
        std::memcpy(out, &v, 2);
        return 2;
    }
    *out = static_cast<uint8_t>(value);
    return 1;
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
    const bool linear = pHandle->coding == AUDIO_ENCODING_LINEAR;
    const int bytesPerSample = linear ? 2 : 1;
    const int groups = (inLen / bytesPerSample) / rate.perGroup;
    uint8_t codes[16];
    for (int g = 0; g < groups; ++g) {
        for (int j = 0; j < rate.perGroup; ++j) {
            const uint8_t* p = inBuf + (g * rate.perGroup + j) * bytesPerSample;
            int sample;
            if (linear) {
                int16_t v;
                std::memcpy(&v, p, 2);
                sample = v;
            } else {
                sample = *p;
            }
            codes[j] = static_cast<uint8_t>(rate.enc(sample, pHandle->coding, pHandle->coder));
        }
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
    const bool linear = pHandle->coding == AUDIO_ENCODING_LINEAR;
    const int mask = (1 << rate.bits) - 1;
    int written = 0;
    auto emit = [&](int code) {
        written += putSample(outBuf + written, rate.dec(code & mask, pHandle->coding, pHandle->coder),
                             linear);
    };

    if (pHandle->bitrule == G726_16 || pHandle->bitrule == G726_32) {
        const int perByte = 8 / rate.bits;
        for (int i = 0; i < inLen; ++i) {
            for (int k = perByte - 1; k >= 0; --k)
                emit(inBuf[i] >> (k * rate.bits));
        }
        *outLen = written;
        return inLen;
    }

    // 24 and 40 kbit/s: a group is decoded only when at least one more byte follows it.
    int used = 0;
    while (used + 4 < inLen) {
        const uint8_t* g = inBuf + used;
        const uint32_t word = (uint32_t(g[0]) << 24) | (uint32_t(g[1]) << 16) |
                              (uint32_t(g[2]) << 8) | uint32_t(g[3]);
        for (int j = rate.perGroup - 1; j >= 0; --j)
            emit(static_cast<int>(word >> (j * rate.bits)));
        used += 4;
    }
    *outLen = written;
    return used;
}

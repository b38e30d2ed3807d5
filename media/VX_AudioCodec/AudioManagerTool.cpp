/*
 * Routes each encode or decode call to the coder picked when the object was created, and reports
 * an output length beside the result. create() readies what the codec needs: two G.726 states, an
 * AAC decoder and encoder, or nothing extra for ADPCM and A-law. Both directions first turn down
 * input longer than kMaxInput, so the later casts to int keep their value.
 */
#include "media/VX_AudioCodec/AudioManagerTool.h"

#include <new>

#include "media/VX_AudioCodec/AacDecoder.h"
#include "media/VX_AudioCodec/AacEncoder.h"
#include "media/VX_AudioCodec/G711.h"

namespace {
// Longest input taken in one call: keeps every output length (up to 8 x input) inside 32 bits
// and inside the int lengths of the coders.
constexpr unsigned kMaxInput = 0x0FFFFFFF;
} // namespace

AudioManagerTool::AudioManagerTool(uint8_t codec) : m_codec(codec) {}

AudioManagerTool::~AudioManagerTool()
{
    // Runs for every codec: outside G.726 both pointers are still null, which g726_state_destroy
    // accepts.
    g726_state_destroy(&m_g726Dec);
    g726_state_destroy(&m_g726Enc);
}

AudioManagerTool* AudioManagerTool::create(uint8_t codec)
{
    if (codec < kAdpcm || codec > kAac)
        return nullptr;
    // The unique_ptr owns the object until release(), so an early return also frees a half-built
    // one, such as one whose second G.726 state failed.
    std::unique_ptr<AudioManagerTool> tool(new (std::nothrow) AudioManagerTool(codec));
    if (!tool)
        return nullptr;
    if (codec == kG726) {
        // Compared with 1 because failure has two values, 0 and G726_REFUSED (-1).
        if (g726_state_create(G726_16, AUDIO_ENCODING_LINEAR, &tool->m_g726Dec) != 1 ||
            g726_state_create(G726_16, AUDIO_ENCODING_LINEAR, &tool->m_g726Enc) != 1)
            return nullptr;
    } else if (codec == kAac) {
        tool->m_aacDec.reset(new (std::nothrow) AacDecoder);
        tool->m_aacEnc.reset(new (std::nothrow) AacEncoder);
        // Evaluated left to right, so open() is reached only when both allocations succeeded.
        if (!tool->m_aacDec || !tool->m_aacEnc || !tool->m_aacDec->open() || !tool->m_aacEnc->open())
            return nullptr;
    }
    return tool.release();
}

int AudioManagerTool::Audio_encode(const uint8_t* pcm, unsigned len, uint8_t* out, unsigned* outLen)
{
    if (len > kMaxInput) {
        if (outLen != nullptr)
            *outLen = 0;
        return 0;
    }
    switch (m_codec) {
    case kAdpcm:
        m_adpcm.ADPCMEncode(pcm, static_cast<int>(len), out);
        if (outLen != nullptr)
            *outLen = len / 4;
        return 1;
    case kG726: {
        if (outLen == nullptr)
            return 0;
        *outLen = 0;
        int produced = 0;
        // Only whole groups of 16 samples are coded: 70 bytes give 8 bytes of codes and the last 6
        // input bytes are left out. Empty input skips the call, which would refuse it, and still
        // gives result 1 with length 0.
        if (len > 0 && g726_encode(m_g726Enc, pcm, static_cast<int>(len), out, &produced) >= 0)
            *outLen = static_cast<unsigned>(produced);
        return 1;
    }
    case kAlaw:
        if (outLen == nullptr)
            return 0;
        return g711a_Encode(pcm, len, out, outLen);
    case kAac:
        return m_aacEnc->encode(pcm, len, out, outLen);
    default:
        return 0;
    }
}

int AudioManagerTool::Audio_decode(const uint8_t* data, unsigned len, uint8_t* pcm, unsigned* pcmLen)
{
    if (len > kMaxInput) {
        if (pcmLen != nullptr)
            *pcmLen = 0;
        return 0;
    }
    switch (m_codec) {
    case kAdpcm:
        m_adpcm.ADPCMDecode(data, static_cast<int>(len), pcm);
        if (pcmLen != nullptr)
            *pcmLen = len * 4;
        return 1;
    case kG726: {
        if (pcmLen == nullptr)
            return 0;
        *pcmLen = 0;
        int produced = 0;
        // Here the result is the number of code bytes used, not a plain 1, so empty input gives 0.
        const int used = g726_decode(m_g726Dec, data, static_cast<int>(len), pcm, &produced);
        if (used < 0)
            return 0;
        *pcmLen = static_cast<unsigned>(produced);
        return used;
    }
    case kAlaw:
        if (pcmLen == nullptr)
            return 0;
        return g711a_Decode(data, static_cast<int>(len), pcm, pcmLen);
    case kAac:
        return m_aacDec->decode(data, len, pcm, pcmLen);
    default:
        return 0;
    }
}

#pragma once
// One audio codec object behind a VXAudio handle: codec 1 IMA ADPCM, 2 G.726 at 16 kbit/s,
// 3 G.711 A-law, 4 AAC. The encode side and the decode side share no state, so one thread may
// encode while another decodes on the same object; each side is for one thread at a time.
#include <cstdint>
#include <memory>

#include "media/VX_AudioCodec/CAdpcm.h"
#include "media/VX_AudioCodec/Src/G726/codec_g726.h"

class AacDecoder;
class AacEncoder;

class AudioManagerTool {
public:
    enum Codec : uint8_t { kAdpcm = 1, kG726 = 2, kAlaw = 3, kAac = 4 };

    // A ready object for codec 1..4, or null for any other codec or when a coder cannot open.
    static AudioManagerTool* create(uint8_t codec);
    ~AudioManagerTool();
    AudioManagerTool(const AudioManagerTool&) = delete;
    AudioManagerTool& operator=(const AudioManagerTool&) = delete;

    // The results of VXAudio_Encode and VXAudio_Decode for non-null handle, input and output.
    int Audio_encode(const uint8_t* pcm, unsigned len, uint8_t* out, unsigned* outLen);
    int Audio_decode(const uint8_t* data, unsigned len, uint8_t* pcm, unsigned* pcmLen);

private:
    explicit AudioManagerTool(uint8_t codec);

    const uint8_t m_codec;
    // --- Codec 2: one state per direction, owned here.
    g726_state_t* m_g726Dec = nullptr;
    g726_state_t* m_g726Enc = nullptr;
    // --- Codec 1: the coder keeps a pair of registers per direction.
    CAdpcm m_adpcm;
    // --- Codec 4 only.
    std::unique_ptr<AacDecoder> m_aacDec;
    std::unique_ptr<AacEncoder> m_aacEnc;
};

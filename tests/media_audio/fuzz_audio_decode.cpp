// Fuzz entry point for the audio decoders: every codec of the flat interface, and G.726 at every
// rate and sample coding, over arbitrary bytes cut into arbitrary calls. Output buffers are sized
// exactly as the interface asks, so a write past them is caught by the sanitizers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "media/VX_AudioCodec/AdtsFrame.h"
#include "media/VX_AudioCodec/Src/G726/codec_g726.h"
#include "media/VX_AudioCodec/VXAudio.h"

namespace {

void decodeFlat(uint8_t codec, const uint8_t* data, size_t size, size_t cut, bool withHeader)
{
    void* h = nullptr;
    if (VXAudio_Create(codec, &h) != 1)
        return;
    // With a header, the AAC decoder gets a well-formed ADTS header over the fuzzed payload.
    const size_t head = withHeader ? kAdtsHeaderSize : 0;
    std::vector<uint8_t> input(head + size);
    if (withHeader)
        adtsWriteHeader(input.data(), static_cast<unsigned>(input.size()));
    if (size > 0)
        std::memcpy(input.data() + head, data, size);
    for (size_t pos = 0; pos < input.size(); pos += cut) {
        const size_t n = std::min(cut, input.size() - pos);
        const size_t factor = codec == 1 ? 4 : codec == 2 ? 8 : codec == 3 ? 2 : 0;
        std::vector<uint8_t> chunk(n);
        std::memcpy(chunk.data(), input.data() + pos, n);
        std::vector<uint8_t> pcm(factor ? n * factor : 4096);
        unsigned len = static_cast<unsigned>(pcm.size());
        VXAudio_Decode(h, chunk.data(), static_cast<unsigned>(n), pcm.data(), &len);
        if (len > pcm.size())
            __builtin_trap();
    }
    // The encode side too, with the fuzzed bytes as PCM.
    std::vector<uint8_t> out(codec == 4 ? 1031 : size + 8);
    unsigned outLen = 0;
    if (codec != 4 || size <= 2048)
        VXAudio_Encode(h, data, static_cast<unsigned>(size), out.data(), &outLen);
    VXAudio_Destroy(&h);
}

void decodeG726(int bitrule, int coding, const uint8_t* data, size_t size)
{
    g726_state_t* s = nullptr;
    if (g726_state_create(bitrule, coding, &s) != 1)
        return;
    const size_t perByte = coding == AUDIO_ENCODING_LINEAR ? 2 : 1;
    const size_t samplesPerByte = bitrule == G726_16 ? 4 : bitrule == G726_32 ? 2 : 3; // 10 or 6 per 4
    std::vector<uint8_t> out(size * samplesPerByte * perByte + 1);
    int outLen = 0;
    g726_decode(s, data, static_cast<int>(size), out.data(), &outLen);
    if (outLen < 0 || static_cast<size_t>(outLen) > out.size())
        __builtin_trap();
    std::vector<uint8_t> codes(size / perByte + 4);
    if (size > 0)
        g726_encode(s, data, static_cast<int>(size), codes.data(), &outLen);
    g726_state_destroy(&s);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t sel = data[0];
    const size_t cut = 1 + data[1] * 5u;
    data += 2;
    size -= 2;
    decodeFlat(static_cast<uint8_t>(1 + (sel & 3)), data, size, cut, (sel & 4) != 0);
    decodeG726((sel >> 3) & 3, (sel >> 5) % 3, data, size);
    return 0;
}

#pragma once
// The decode side of the AAC camera format: ADTS frames in, 16-bit mono PCM out, through FFmpeg's
// AAC decoder (rate and channels from the ADTS headers) and libswresample for the change from
// planar float. Bytes that do not yet make a whole frame are held for the next call, up to 1056.
// The conversion is set for 16000 Hz mono; other rates pass through unconverted and only the
// first channel of a multi-channel stream is kept.
#include <cstdint>

extern "C" {
#include <libavcodec/avcodec.h>
}

struct SwrContext;

class AacDecoder {
public:
    static constexpr unsigned kStageBytes = 1056; // most undecoded bytes held

    AacDecoder() = default;
    ~AacDecoder();
    AacDecoder(const AacDecoder&) = delete;
    AacDecoder& operator=(const AacDecoder&) = delete;

    // Opens the decoder; false when FFmpeg refuses.
    bool open();

    // Decodes whole ADTS frames from the held bytes plus data. *pcmLen gives the size of pcm
    // (0 when pcmLen is null) and receives the PCM bytes written. Result: input bytes used in
    // this call (held bytes included; 0 when no whole frame is there yet), or -1 frame
    // allocation failed, -2 held plus new bytes over 1056 (all dropped), -5 resampler or sample
    // array failed, -6 sample conversion failed, -7 the PCM does not fit. Every negative result
    // drops the held bytes. A whole frame the decoder rejects is skipped and counted as used,
    // so one damaged frame costs only its own sound.
    int decode(const uint8_t* data, unsigned len, uint8_t* pcm, unsigned* pcmLen);

private:
    int fail(int code);

    // --- Decode side only: one thread at a time.
    AVCodecContext* m_ctx = nullptr;
    AVFrame* m_frame = nullptr;   // created at the first decode
    AVPacket* m_packet = nullptr;
    SwrContext* m_swr = nullptr;  // configured at the first decode
    uint8_t* m_samples = nullptr; // one plane of 16-bit samples, created at the first frame
    int m_sampleCapacity = 0;     // samples m_samples holds
    bool m_firstCall = true;
    unsigned m_held = 0;          // undecoded bytes at the front of m_stage
    uint8_t m_stage[kStageBytes + AV_INPUT_BUFFER_PADDING_SIZE] = {};
};

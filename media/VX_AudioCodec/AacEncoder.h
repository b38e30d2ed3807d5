#pragma once
// The encode side of the AAC camera format: 16-bit mono PCM at 16000 Hz in, ADTS frames out,
// through FFmpeg's AAC encoder (LC, 16000 bit/s) with libswresample for the change to planar
// float. PCM is gathered into 2048-byte blocks (one 1024-sample frame); at most one frame comes
// out per call and output trails input by a call (and by the encoder's own delay).
#include <cstdint>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;

class AacEncoder {
public:
    static constexpr unsigned kBlockBytes = 2048;  // one encoder frame of 16-bit samples
    static constexpr unsigned kMaxRawFrame = 1024; // largest raw frame passed on
    static constexpr unsigned kMaxOutput = kMaxRawFrame + 7;

    AacEncoder() = default;
    ~AacEncoder();
    AacEncoder(const AacEncoder&) = delete;
    AacEncoder& operator=(const AacEncoder&) = delete;

    // Opens the encoder and the resampler; false when FFmpeg refuses.
    bool open();

    // Takes up to 2048 bytes of PCM; out must hold kMaxOutput bytes. Result 1 with *outLen = 0
    // (buffered) or the ADTS frame length, 0 when the encoder gave no frame this time, -1 for a
    // null out or outLen, or input over 2048 bytes (*outLen = 0 whenever outLen is given).
    int encode(const uint8_t* pcm, unsigned len, uint8_t* out, unsigned* outLen);

private:
    // --- Encode side only: one thread at a time.
    AVCodecContext* m_ctx = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    SwrContext* m_swr = nullptr;
    uint8_t m_pcm[2 * kBlockBytes]; // PCM accumulation buffer
    unsigned m_held = 0;            // bytes held in m_pcm (at most 4095)
};

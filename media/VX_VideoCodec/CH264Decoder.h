#pragma once
// One H.264 stream's decoder: FFmpeg's H.264 decoder fed whole Annex B access units through the
// send/receive API, plus the RGB565 tables of this decoder. One thread uses an object at a time.
#include <cstddef>
#include <cstdint>

#include "media/VX_VideoCodec/ColorConvert.h"

struct AVCodec;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct AVBufferRef;

class CH264Decoder {
public:
    // Builds the RGB565 tables and opens the decoder. A step that fails leaves the object usable
    // for Destroy; DecoderFrame then answers 0.
    CH264Decoder();
    ~CH264Decoder();
    CH264Decoder(const CH264Decoder&) = delete;
    CH264Decoder& operator=(const CH264Decoder&) = delete;

    // Decodes one access unit. Answers the bytes used with *w and *h set when a picture came out,
    // else 0 (no decoder, damaged data, no picture yet, or a picture not in 8-bit 4:2:0).
    int DecoderFrame(const uint8_t* data, size_t len, int* w, int* h);
    // Copies the last picture as three packed planes (Y w*h, then U and V of w/2 per row, h/2
    // rows). 0 with no destination or no picture, else 1. The caller has checked the size.
    int GetYUVBuffer(uint8_t* dst) const;
    // Converts the last picture to RGB565 lines of w pixels. Same results as GetYUVBuffer.
    int GetRGB565Buffer(uint8_t* dst) const;
    // Width and height of the last picture (0 x 0 before the first).
    void PictureSize(int* w, int* h) const;
    // Pictures FFmpeg gave out damaged since the decoder was made: parts concealed (slices
    // missing or broken), a reference missing, or the picture marked corrupt.
    uint64_t DamagedPictures() const { return m_damaged; }
    const Rgb565Tables& tables() const { return m_tables; }

private:
    bool preparePacket(const uint8_t* data, size_t len);

    AVCodecContext* m_pContext = nullptr;  // owned
    const AVCodec* m_pCodec = nullptr;
    AVFrame* m_pFrame = nullptr;           // owned; the last picture
    AVFrame* m_pScratch = nullptr;         // owned; receives further pictures of one call
    AVPacket* m_pPacket = nullptr;         // owned; points into m_pInput
    // Padded copy of the input: FFmpeg's readers may look up to AV_INPUT_BUFFER_PADDING_SIZE bytes
    // past the end. Reused while FFmpeg holds no reference to it; grows only for a larger frame.
    AVBufferRef* m_pInput = nullptr;       // owned
    Rgb565Tables m_tables;                 // owned blocks
    bool m_hasPicture = false;
    uint64_t m_damaged = 0;
};

#include "media/VX_VideoCodec/CH264Decoder.h"

#include <climits>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

CH264Decoder::CH264Decoder()
{
    BuildRgb565Tables(&m_tables);
    // Codecs need no registration in this FFmpeg; the decoder is looked up directly.
    m_pCodec = avcodec_find_decoder(AV_CODEC_ID_H264);
    if (!m_pCodec)
        return;
    m_pContext = avcodec_alloc_context3(m_pCodec);
    if (!m_pContext)
        return;
    // One thread per decoder: no frame-thread delay, so every access unit gives its picture at
    // once, and 36 cameras do not start 36 thread pools. This FFmpeg's H.264 decoder takes whole
    // access units and offers no truncated-input mode.
    m_pContext->thread_count = 1;
    if (avcodec_open2(m_pContext, m_pCodec, nullptr) < 0) {
        avcodec_free_context(&m_pContext);
        return;
    }
    m_pFrame = av_frame_alloc();
    m_pScratch = av_frame_alloc();
    m_pPacket = av_packet_alloc();
}

CH264Decoder::~CH264Decoder()
{
    av_packet_free(&m_pPacket);
    av_frame_free(&m_pScratch);
    av_frame_free(&m_pFrame);
    av_buffer_unref(&m_pInput);
    avcodec_free_context(&m_pContext);
    FreeRgb565Tables(&m_tables);
}

bool CH264Decoder::preparePacket(const uint8_t* data, size_t len)
{
    if (len == 0 || len > static_cast<size_t>(INT_MAX - AV_INPUT_BUFFER_PADDING_SIZE))
        return false;
    const size_t need = len + AV_INPUT_BUFFER_PADDING_SIZE;
    if (!m_pInput || static_cast<size_t>(m_pInput->size) < need || !av_buffer_is_writable(m_pInput)) {
        // First frame, a larger frame, or FFmpeg still holds the old copy: a new buffer, with
        // room to spare so a stream's frames settle on one buffer quickly.
        av_buffer_unref(&m_pInput);
        size_t size = need + need / 2;
        if (size > static_cast<size_t>(INT_MAX))
            size = need;
        m_pInput = av_buffer_alloc(size);
        if (!m_pInput)
            return false;
    }
    std::memcpy(m_pInput->data, data, len);
    std::memset(m_pInput->data + len, 0, AV_INPUT_BUFFER_PADDING_SIZE);
    av_packet_unref(m_pPacket);
    m_pPacket->buf = av_buffer_ref(m_pInput);
    if (!m_pPacket->buf)
        return false;
    m_pPacket->data = m_pInput->data;
    m_pPacket->size = static_cast<int>(len);
    return true;
}

int CH264Decoder::DecoderFrame(const uint8_t* data, size_t len, int* w, int* h)
{
    if (!m_pContext || !m_pFrame || !m_pScratch || !m_pPacket || !data)
        return 0;
    if (!preparePacket(data, len))
        return 0;

    int rc = avcodec_send_packet(m_pContext, m_pPacket);
    av_packet_unref(m_pPacket);
    if (rc < 0)
        return 0;

    // Take every picture this access unit completed; the last one is the one shown. Bounded: the
    // decoder cannot hold more pictures than its reorder depth.
    bool got = false;
    for (int i = 0; i < 32; ++i) {
        rc = avcodec_receive_frame(m_pContext, m_pScratch);
        if (rc < 0)
            break;
        // Every picture counts, also one a later picture of the same call replaces.
        if (m_pScratch->decode_error_flags != 0 || (m_pScratch->flags & AV_FRAME_FLAG_CORRUPT))
            ++m_damaged;
        av_frame_unref(m_pFrame);
        av_frame_move_ref(m_pFrame, m_pScratch);
        got = true;
    }
    if (!got)
        return 0;
    m_hasPicture = false;
    // Only 8-bit 4:2:0 is delivered; other layouts (4:2:2, 4:4:4, monochrome, high bit depth)
    // would be copied wrongly or have no chroma planes at all.
    if (m_pFrame->format != AV_PIX_FMT_YUV420P && m_pFrame->format != AV_PIX_FMT_YUVJ420P)
        return 0;
    if (m_pFrame->width <= 0 || m_pFrame->height <= 0 || !m_pFrame->data[0] || !m_pFrame->data[1] ||
        !m_pFrame->data[2])
        return 0;
    m_hasPicture = true;
    if (w)
        *w = m_pFrame->width;
    if (h)
        *h = m_pFrame->height;
    return static_cast<int>(len);
}

void CH264Decoder::PictureSize(int* w, int* h) const
{
    *w = m_hasPicture ? m_pFrame->width : 0;
    *h = m_hasPicture ? m_pFrame->height : 0;
}

int CH264Decoder::GetYUVBuffer(uint8_t* dst) const
{
    if (!dst || !m_hasPicture)
        return 0;
    const int w = m_pFrame->width, h = m_pFrame->height;
    const int cw = w / 2, ch = h / 2;
    const size_t ySize = static_cast<size_t>(w) * h;
    const size_t cSize = static_cast<size_t>(cw) * ch;
    if (m_pFrame->linesize[0] == w && m_pFrame->linesize[1] == cw && m_pFrame->linesize[2] == cw) {
        std::memcpy(dst, m_pFrame->data[0], ySize);
        std::memcpy(dst + ySize, m_pFrame->data[1], cSize);
        std::memcpy(dst + ySize + cSize, m_pFrame->data[2], cSize);
        return 1;
    }
    uint8_t* o = dst;
    for (int r = 0; r < h; ++r, o += w)
        std::memcpy(o, m_pFrame->data[0] + static_cast<ptrdiff_t>(r) * m_pFrame->linesize[0], w);
    if (h >= 2) {
        for (int p = 1; p <= 2; ++p) {
            for (int r = 0; r < ch; ++r, o += cw)
                std::memcpy(o, m_pFrame->data[p] + static_cast<ptrdiff_t>(r) * m_pFrame->linesize[p], cw);
        }
    }
    return 1;
}

int CH264Decoder::GetRGB565Buffer(uint8_t* dst) const
{
    if (!dst || !m_hasPicture || !m_tables.coeffBlock)
        return 0;
    DisplayYUV_16(m_tables, dst, m_pFrame->data[0], m_pFrame->data[1], m_pFrame->data[2], m_pFrame->width,
                  m_pFrame->height, m_pFrame->linesize[0], m_pFrame->linesize[1], m_pFrame->width);
    return 1;
}

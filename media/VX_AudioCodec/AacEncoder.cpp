/*
 * Gathers PCM in m_pcm, encodes it a block at a time and puts an ADTS header before each packet it
 * passes on. open() must succeed first, since encode() relies on its codec context, frame and
 * resampler. A call either only buffers or works on a block completed earlier, so new input is
 * never encoded in the call that brings it.
 */
#include "media/VX_AudioCodec/AacEncoder.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include "media/VX_AudioCodec/AdtsFrame.h"

namespace {
constexpr int kRate = 16000;
constexpr int kFrameSamples = AacEncoder::kBlockBytes / 2;
} // namespace

AacEncoder::~AacEncoder()
{
    avcodec_free_context(&m_ctx);
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    swr_free(&m_swr);
}

bool AacEncoder::open()
{
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (codec == nullptr)
        return false;
    m_ctx = avcodec_alloc_context3(codec);
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (m_ctx == nullptr || m_frame == nullptr || m_packet == nullptr)
        return false;
    m_ctx->profile = FF_PROFILE_AAC_LOW;
    m_ctx->sample_rate = kRate;
    m_ctx->bit_rate = 16000;
    m_ctx->sample_fmt = AV_SAMPLE_FMT_FLTP;
    m_ctx->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    if (av_channel_layout_copy(&m_ctx->ch_layout, &mono) < 0)
        return false;
#ifdef AV_CODEC_CAP_TRUNCATED
    if (codec->capabilities & AV_CODEC_CAP_TRUNCATED)
        m_ctx->flags |= AV_CODEC_FLAG_TRUNCATED;
#endif
    if (avcodec_open2(m_ctx, codec, nullptr) < 0)
        return false;
    // encode() converts exactly kFrameSamples per block into a frame of this size, so an encoder
    // with another frame size is refused.
    if (m_ctx->frame_size != kFrameSamples)
        return false;

    m_frame->nb_samples = m_ctx->frame_size;
    m_frame->format = m_ctx->sample_fmt;
    if (av_channel_layout_copy(&m_frame->ch_layout, &m_ctx->ch_layout) < 0)
        return false;
    if (av_frame_get_buffer(m_frame, 0) < 0)
        return false;

    // A format change only: 16-bit packed to planar float, same rate and layout.
    if (swr_alloc_set_opts2(&m_swr, &mono, AV_SAMPLE_FMT_FLTP, kRate, &mono, AV_SAMPLE_FMT_S16,
                            kRate, 0, nullptr) < 0)
        return false;
    return swr_init(m_swr) >= 0;
}

int AacEncoder::encode(const uint8_t* pcm, unsigned len, uint8_t* out, unsigned* outLen)
{
    if (outLen == nullptr)
        return -1;
    *outLen = 0;
    if (out == nullptr || len > kBlockBytes)
        return -1;
    // Calls of 640 bytes leave 640, 1280, 1920 and 2560 held; the fifth encodes 2048 of them and
    // ends with 512 + 640 = 1152. At most 2047 held plus 2048 new stays within m_pcm.
    if (m_held < kBlockBytes) {
        std::memcpy(m_pcm + m_held, pcm, len);
        m_held += len;
        return 1;
    }

    // One block is held: encode it, then keep the rest and the new input.
    // A block the encoder refuses is dropped; a packet it still holds can come out below.
    if (av_frame_make_writable(m_frame) >= 0) {
        // The encoder may still hold a reference to the samples sent last time, so they are
        // overwritten only after the frame has been made writable.
        const uint8_t* in[1] = {m_pcm};
        m_frame->pts = AV_NOPTS_VALUE;
        if (swr_convert(m_swr, m_frame->data, kFrameSamples, in, kFrameSamples) == kFrameSamples)
            avcodec_send_frame(m_ctx, m_frame);
    }
    m_held -= kBlockBytes;
    std::memmove(m_pcm, m_pcm + kBlockBytes, m_held);
    std::memcpy(m_pcm + m_held, pcm, len);
    m_held += len;

    // The new input is already stored by now, so a result of 0 does not mean the same PCM should
    // be passed again.
    if (avcodec_receive_packet(m_ctx, m_packet) < 0)
        return 0;
    const unsigned raw = static_cast<unsigned>(m_packet->size);
    // The upper limit keeps header plus data within the kMaxOutput bytes that out must hold.
    if (raw == 0 || raw > kMaxRawFrame) {
        av_packet_unref(m_packet);
        return 0;
    }
    const unsigned frameLength = raw + static_cast<unsigned>(kAdtsHeaderSize);
    adtsWriteHeader(out, frameLength);
    std::memcpy(out + kAdtsHeaderSize, m_packet->data, raw);
    av_packet_unref(m_packet);
    *outLen = frameLength;
    return 1;
}

/*
 * Collects ADTS bytes across calls, cuts out the whole frames and turns them into 16-bit mono PCM.
 * open() has to succeed before decode(), which sets up the resampler and the frame when it first
 * runs. Bytes then go from m_stage through adtsScan into m_packet, decoded floats into m_frame,
 * converted samples into m_samples and on to the caller's buffer; the undecoded tail moves back to
 * the front of m_stage.
 */
#include "media/VX_AudioCodec/AacDecoder.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
}

#include "media/VX_AudioCodec/AdtsFrame.h"

namespace {
constexpr int kRate = 16000;
constexpr int kMinSampleCapacity = 4096;
} // namespace

AacDecoder::~AacDecoder()
{
    avcodec_free_context(&m_ctx);
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    swr_free(&m_swr);
    av_freep(&m_samples);
}

bool AacDecoder::open()
{
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_AAC);
    if (codec == nullptr)
        return false;
    m_ctx = avcodec_alloc_context3(codec);
    m_packet = av_packet_alloc();
    if (m_ctx == nullptr || m_packet == nullptr)
        return false;
#ifdef AV_CODEC_CAP_TRUNCATED
    if (codec->capabilities & AV_CODEC_CAP_TRUNCATED)
        m_ctx->flags |= AV_CODEC_FLAG_TRUNCATED;
#endif
    return avcodec_open2(m_ctx, codec, nullptr) >= 0;
}

int AacDecoder::fail(int code)
{
    m_held = 0;
    return code;
}

int AacDecoder::decode(const uint8_t* data, unsigned len, uint8_t* pcm, unsigned* pcmLen)
{
    const unsigned capacity = pcmLen != nullptr ? *pcmLen : 0;
    if (pcmLen != nullptr)
        *pcmLen = 0;
    if (m_firstCall) {
        // Cleared before the setup, so a failed setup is not tried again: later calls meet the
        // null checks below and give the same -5 or -1.
        m_firstCall = false;
        AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
        if (swr_alloc_set_opts2(&m_swr, &mono, AV_SAMPLE_FMT_S16, kRate, &mono, AV_SAMPLE_FMT_FLTP,
                                kRate, 0, nullptr) < 0 ||
            swr_init(m_swr) < 0) {
            swr_free(&m_swr);
            return fail(-5);
        }
        m_frame = av_frame_alloc();
        if (m_frame == nullptr)
            return fail(-1);
    }
    if (m_swr == nullptr)
        return fail(-5);
    if (m_frame == nullptr)
        return fail(-1);

    // m_held never exceeds kStageBytes, so this subtraction cannot wrap, whereas m_held + len
    // could. With 1000 bytes held, 56 more fit and 57 give -2.
    if (len > kStageBytes - m_held)
        return fail(-2);
    std::memcpy(m_stage + m_held, data, len);
    m_held += len;
    if (m_held == 0)
        return 0;

    unsigned pos = 0;
    unsigned written = 0;
    for (;;) {
        // A header claiming more than kStageBytes counts as junk: such a frame could never be
        // completed here, and waiting for it would stall the stream.
        const AdtsScan scan = adtsScan(m_stage + pos, m_held - pos, kStageBytes);
        if (scan.kind == AdtsScan::Incomplete)
            break;
        if (scan.kind == AdtsScan::Junk) {
            pos += static_cast<unsigned>(scan.length);
            continue;
        }
        m_packet->data = m_stage + pos;
        m_packet->size = static_cast<int>(scan.length);
        m_packet->pts = m_packet->dts = AV_NOPTS_VALUE;
        pos += static_cast<unsigned>(scan.length);
        const int sent = avcodec_send_packet(m_ctx, m_packet);
        m_packet->data = nullptr;
        m_packet->size = 0;
        if (sent < 0)
            continue; // a damaged frame: its bytes are used up, the next frame decodes
        while (avcodec_receive_frame(m_ctx, m_frame) >= 0) {
            const int samples = m_frame->nb_samples;
            if (m_samples == nullptr) {
                const int cap = std::max(samples, kMinSampleCapacity);
                if (av_samples_alloc(&m_samples, nullptr, 1, cap, AV_SAMPLE_FMT_S16, 0) < 0) {
                    av_frame_unref(m_frame);
                    return fail(-5);
                }
                m_sampleCapacity = cap;
            }
            // Stays -1 for an empty frame or one that is not planar float, which ends the call
            // with -6.
            int converted = -1;
            if (m_frame->format == AV_SAMPLE_FMT_FLTP && samples > 0)
                converted = swr_convert(m_swr, &m_samples, m_sampleCapacity,
                                        const_cast<const uint8_t**>(m_frame->extended_data), samples);
            av_frame_unref(m_frame);
            if (converted < 0)
                return fail(-6);
            const unsigned bytes = static_cast<unsigned>(converted) * 2;
            // written never passes capacity, so the difference cannot wrap. PCM already copied
            // stays in pcm and is reported even though the call fails.
            if (bytes > capacity - written) {
                if (pcmLen != nullptr)
                    *pcmLen = written;
                return fail(-7);
            }
            std::memcpy(pcm + written, m_samples, bytes);
            written += bytes;
        }
    }
    // With 300 bytes held, 200 new and one 400-byte frame at the front, pos is 400 and 100 bytes
    // stay; the result can therefore exceed len.
    m_held -= pos;
    std::memmove(m_stage, m_stage + pos, m_held);
    if (pcmLen != nullptr)
        *pcmLen = written;
    return static_cast<int>(pos);
}

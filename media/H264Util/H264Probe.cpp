#include "media/H264Util/H264Probe.h"

#include <cstring>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

#include "media/H264Util/H264SeqInfo.h"

int H264_PreGetWHFromIFrame(const uint8_t* data, uint32_t length, int* wh, int count)
{
    if (!data || length <= 4)
        return -2;
    uint32_t nal = 0;
    if (data[0] == 0 && data[1] == 0 && data[2] == 1)
        nal = 3;
    else if (data[0] == 0 && data[1] == 0 && data[2] == 0 && data[3] == 1)
        nal = 4;
    else
        return -2;
    if ((data[nal] & 0x1F) != 7)
        return -2;

    h264_decode_t record;
    std::memset(&record, 0, sizeof(record));
    const int rc = h264_read_seq_info(data, length, &record);
    if (rc != H264_SPS_OK)
        record.pic_width = record.pic_height = 0;
    if (wh && count > 1) {
        wh[0] = record.pic_width;
        wh[1] = record.pic_height;
    }
    return rc;
}

void my_avcodec_free_context(AVCodecContext** context)
{
    // avcodec_free_context closes the codec and frees extradata and the subtitle header with it.
    if (context && *context)
        avcodec_free_context(context);
}

int H264_GetWHDecodeIFrame(const uint8_t* data, uint32_t length, int* wh, int count)
{
    if (wh && count > 1)
        wh[0] = wh[1] = 0;
    if (!data || length == 0 || length > INT32_MAX - AV_INPUT_BUFFER_PADDING_SIZE)
        return AVERROR(EINVAL);
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    if (!codec)
        return -1;
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    if (!ctx)
        return -2;
    if (avcodec_open2(ctx, codec, nullptr) < 0) {
        my_avcodec_free_context(&ctx);
        return -3;
    }
    AVFrame* frame = av_frame_alloc();
    AVPacket* pkt = av_packet_alloc();
    if (!frame || !pkt) {
        av_frame_free(&frame);
        av_packet_free(&pkt);
        my_avcodec_free_context(&ctx);
        return -4;
    }

    // FFmpeg's readers may look past the end of the input: give them a zeroed tail.
    std::vector<uint8_t> padded(static_cast<size_t>(length) + AV_INPUT_BUFFER_PADDING_SIZE, 0);
    std::memcpy(padded.data(), data, length);

    int last = AVERROR(EAGAIN);
    bool got = false;
    // The picture may only come out on the second pass (the decoder finishes a picture when it
    // sees the start of the next one), so the frame is offered twice, then the decoder drained.
    for (int pass = 0; pass < 3 && !got; ++pass) {
        if (pass < 2) {
            pkt->data = padded.data();
            pkt->size = static_cast<int>(length);
            last = avcodec_send_packet(ctx, pkt);
        } else {
            last = avcodec_send_packet(ctx, nullptr);
        }
        if (last < 0 && last != AVERROR(EAGAIN))
            continue;
        const int rc = avcodec_receive_frame(ctx, frame);
        if (rc == 0)
            got = true;
        else
            last = rc;
    }
    if (got && wh && count > 1) {
        wh[0] = frame->width;
        wh[1] = frame->height;
    }
    av_packet_free(&pkt);
    av_frame_free(&frame);
    my_avcodec_free_context(&ctx);
    return got ? 0 : (last < 0 ? last : AVERROR_INVALIDDATA);
}

/*
 * Opens a recording with FFmpeg's demuxer and hands out its packets one at a time, each as a
 * stream head followed by the payload. Opening picks the streams and prepares what stored samples
 * lack: parameter sets for H.264 and an ADTS template for AAC. ReadOneFrame carries out a pending
 * seek, reads one packet and lets readVideo or readAudio fill the caller's buffer. SetBeginPos
 * only leaves a request for the next read. One object can open several files in turn, so opening
 * resets the state of the file before.
 */
#include "media/VX_MP4/MP4Read.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "base/VX_StreamHead.h"

namespace {

// An unlisted codec does not make the open fail: its packets are copied out as they are, marked
// STREAM_KIND_OTHER.
uint32_t videoKindOf(AVCodecID id)
{
    switch (id) {
    case AV_CODEC_ID_H264: return STREAM_KIND_H264;
    case AV_CODEC_ID_MJPEG: return STREAM_KIND_MJPEG;
    default: return STREAM_KIND_OTHER;
    }
}

uint32_t audioKindOf(AVCodecID id)
{
    switch (id) {
    case AV_CODEC_ID_ADPCM_IMA_QT: return STREAM_KIND_ADPCM;
    case AV_CODEC_ID_ADPCM_G726: return STREAM_KIND_G726;
    case AV_CODEC_ID_PCM_ALAW: return STREAM_KIND_G711A;
    case AV_CODEC_ID_AAC: return STREAM_KIND_AAC;
    default: return STREAM_KIND_OTHER;
    }
}

// Decoders may read a little past the end of what they are given: bytes behind a frame that are
// cleared when the buffer has room.
constexpr size_t kTailPadding = AV_INPUT_BUFFER_PADDING_SIZE;

void writeHead(uint8_t* buffer, uint32_t kind, uint8_t type, size_t length, uint32_t ms)
{
    tag_stStreamHead h{};
    h.nCodecID = kind;
    h.nFrameType = type;
    h.nPayloadLen = static_cast<uint32_t>(length);
    h.nTimeStamp = ms;
    StreamHead_Write(buffer, h);
}

// Needs used <= size, or the subtraction wraps. With 10 bytes left only those 10 are cleared, so a
// nearly full buffer gets less than the full padding.
void clearTail(uint8_t* buffer, uint32_t size, size_t used)
{
    const size_t room = size - used;
    std::memset(buffer + used, 0, room < kTailPadding ? room : kTailPadding);
}

} // namespace

MP4Read::MP4Read() = default;

MP4Read::~MP4Read()
{
    CloseMp4File();
    av_packet_free(&m_pkt);
}

int MP4Read::OpenMp4File(const char* path, stVX_MP4_FILE_INFO* info)
{
    if (!path)
        return -1;
    CloseMp4File();
    m_path = path;

    // Only the MP4/MOV family: a recording is never anything else, and other demuxers (playlists
    // among them) would open further files named inside arbitrary input.
    AVDictionary* opts = nullptr;
    av_dict_set(&opts, "format_whitelist", "mov,mp4,m4a,3gp,3g2,mj2", 0);
    // Socket time-out in microseconds; matters only for a network address.
    av_dict_set(&opts, "timeout", "200000", 0);
    const int rc = avformat_open_input(&m_input, path, nullptr, &opts);
    av_dict_free(&opts);
    if (rc < 0) {
        m_input = nullptr;
        return -2;
    }

    m_videoIndex = m_audioIndex = -1;
    // With several streams of one type the last one wins; packets of the others are skipped when
    // reading.
    for (unsigned i = 0; i < m_input->nb_streams; ++i) {
        const AVCodecParameters* p = m_input->streams[i]->codecpar;
        if (p->codec_type == AVMEDIA_TYPE_VIDEO)
            m_videoIndex = static_cast<int>(i);
        else if (p->codec_type == AVMEDIA_TYPE_AUDIO)
            m_audioIndex = static_cast<int>(i);
    }
    if (m_videoIndex < 0 && m_audioIndex < 0) {
        avformat_close_input(&m_input);
        return -3;
    }

    stVX_MP4_FILE_INFO fi{};
    m_videoKind = m_audioKind = 0;
    m_h264AnnexB = false;
    m_avc = mp4::AvcConfig();
    if (m_videoIndex >= 0) {
        const AVCodecParameters* p = m_input->streams[m_videoIndex]->codecpar;
        m_videoKind = videoKindOf(p->codec_id);
        fi.nVideoCodec = static_cast<int>(m_videoKind);
        fi.nWidth = p->width;
        fi.nHeight = p->height;
        if (m_videoKind == STREAM_KIND_H264) {
            const uint8_t* x = p->extradata;
            const size_t n = p->extradata && p->extradata_size > 0 ? static_cast<size_t>(p->extradata_size) : 0;
            if (!mp4::ParseAvcC(x, n, &m_avc)) {
                // No decoder configuration record: the samples carry their own start codes.
                m_avc = mp4::AvcConfig();
                m_h264AnnexB = true;
                // Two leading zero bytes are taken as the beginning of a start code, as in 00 00
                // 00 01. Such extradata is kept whole and put before each key frame.
                if (n >= 4 && x[0] == 0 && x[1] == 0)
                    m_avc.annexB.assign(x, x + n);
            }
        }
    }
    if (m_audioIndex >= 0) {
        const AVCodecParameters* p = m_input->streams[m_audioIndex]->codecpar;
        m_audioKind = audioKindOf(p->codec_id);
        fi.nAudioCodec = static_cast<int>(m_audioKind);
        fi.nSampleRate = p->sample_rate;
        // Fixed at 16 whatever the codec; the stream's own value is not consulted.
        fi.nBitsPerSample = 16;
        fi.nChannels = p->ch_layout.nb_channels;
        const size_t n = p->extradata && p->extradata_size > 0 ? static_cast<size_t>(p->extradata_size) : 0;
        m_adts = mp4::MakeAdtsTemplate(p->extradata, n, p->sample_rate, p->ch_layout.nb_channels);
    }
    // When the container states no duration, the longest stream duration is used, converted to
    // microseconds first because each stream has its own time base.
    int64_t duration = m_input->duration;
    if (duration == AV_NOPTS_VALUE || duration < 0) {
        duration = 0;
        for (unsigned i = 0; i < m_input->nb_streams; ++i) {
            const AVStream* st = m_input->streams[i];
            if (st->duration != AV_NOPTS_VALUE && st->duration > 0) {
                const int64_t us = av_rescale_q(st->duration, st->time_base, AVRational{1, 1000000});
                if (us > duration)
                    duration = us;
            }
        }
    }
    // Whole seconds, rounded down: 12900000 microseconds give 12.
    fi.nDuration = static_cast<int>(duration / 1000000 > INT32_MAX ? INT32_MAX : duration / 1000000);
    const int64_t fileSize = m_input->pb ? avio_size(m_input->pb) : -1;
    fi.nFileSize = fileSize > 0 ? fileSize : 0;
    if (info)
        *info = fi;

    // Drops a seek still pending from the previous file, which would otherwise move the first read
    // of this one.
    m_startPos = -1;
    if (!m_pkt)
        m_pkt = av_packet_alloc();
    if (!m_pkt) {
        avformat_close_input(&m_input);
        return -2;
    }
    // Set only after every step has succeeded, so reads after a failed open get -2.
    m_open = true;
    return 0;
}

int MP4Read::ReadOneFrame(uint8_t* buffer, uint32_t size)
{
    if (!buffer || size < kMinBuffer)
        return -1;
    if (!m_open || !m_input)
        return -2;
    // A packet from a stream that was not picked returns 0 with this head still all zero; that is
    // how the caller can tell that no frame was delivered.
    std::memset(buffer, 0, kStreamHeadSize);

    // Taking the request also clears it, so one SetBeginPos causes one seek. Negative means no
    // request.
    const int pos = m_startPos.exchange(-1);
    // Stream -1 makes the target count in AV_TIME_BASE units, so 5 seconds become 5000000. The
    // backward flag lands at or before the target, where decoding can start.
    if (pos >= 0)
        av_seek_frame(m_input, -1, int64_t(pos) * AV_TIME_BASE, AVSEEK_FLAG_BACKWARD);

    if (av_read_frame(m_input, m_pkt) < 0)
        return -3;
    int rc = 0;
    if (m_pkt->stream_index == m_videoIndex)
        rc = readVideo(buffer, size);
    else if (m_pkt->stream_index == m_audioIndex)
        rc = readAudio(buffer, size);
    // The packet is released on failure too. A frame refused for lack of room is therefore gone,
    // and the next call reads the one after it.
    av_packet_unref(m_pkt);
    return rc;
}

namespace {

// Falls back to the decoding time when there is no presentation time, and to 0 when neither is
// known. At a time base of 1/90000, 3600 ticks give 40 ms.
uint32_t packetMs(const AVPacket* pkt, AVRational tb)
{
    int64_t t = pkt->pts != AV_NOPTS_VALUE ? pkt->pts : pkt->dts;
    if (t == AV_NOPTS_VALUE || tb.num <= 0 || tb.den <= 0)
        return 0;
    return static_cast<uint32_t>(av_rescale_q_rnd(t, tb, AVRational{1, 1000},
                                                  static_cast<AVRounding>(AV_ROUND_NEAR_INF | AV_ROUND_PASS_MINMAX)));
}

} // namespace

int MP4Read::readVideo(uint8_t* buffer, uint32_t size)
{
    const bool key = (m_pkt->flags & AV_PKT_FLAG_KEY) != 0;
    const uint32_t ms = packetMs(m_pkt, m_input->streams[m_videoIndex]->time_base);
    const size_t cap = size - kStreamHeadSize;
    uint8_t* out = buffer + kStreamHeadSize;
    const size_t pktSize = static_cast<size_t>(m_pkt->size);
    size_t length = 0;

    if (m_videoKind == STREAM_KIND_H264 && !m_h264AnnexB) {
        const std::vector<uint8_t>& prefix = m_avc.annexB;
        // Samples in this form carry length fields of lengthSize bytes, which are turned into
        // start codes. Key frames also get the parameter sets from the configuration record, since
        // a decoder starting there needs them.
        const long n = mp4::SampleToAnnexB(m_pkt->data, pktSize, m_avc.lengthSize, key ? prefix.data() : nullptr,
                                           key ? prefix.size() : 0, out, cap);
        if (n == -2)
            return -4;
        if (n < 0)
            return -5;
        length = static_cast<size_t>(n);
    } else {
        const bool addPrefix = m_videoKind == STREAM_KIND_H264 && key;
        const size_t pre = addPrefix ? m_avc.annexB.size() : 0;
        // The packet is compared first so that cap - pktSize cannot wrap. With cap 1000 and a
        // packet of 990, a prefix of 20 exceeds the remaining 10 and gives -4.
        if (pktSize > cap || pre > cap - pktSize)
            return -4;
        if (pre)
            std::memcpy(out, m_avc.annexB.data(), pre);
        if (pktSize)
            std::memcpy(out + pre, m_pkt->data, pktSize);
        length = pre + pktSize;
    }
    clearTail(buffer, size, kStreamHeadSize + length);
    // The head goes in last, so a call that fails earlier leaves it zeroed.
    writeHead(buffer, m_videoKind, key ? STREAM_FRAME_KEY : STREAM_FRAME_OTHER, length, ms);
    return 0;
}

int MP4Read::readAudio(uint8_t* buffer, uint32_t size)
{
    const uint32_t ms = packetMs(m_pkt, m_input->streams[m_audioIndex]->time_base);
    const size_t cap = size - kStreamHeadSize;
    uint8_t* out = buffer + kStreamHeadSize;
    const size_t pktSize = static_cast<size_t>(m_pkt->size);
    size_t length = pktSize;
    uint8_t type = STREAM_AUDIO_FORMAT;

    if (m_audioKind == STREAM_KIND_AAC) {
        length = pktSize + mp4::kAdtsHeaderLen;
        if (length > mp4::kAdtsMaxFrame)
            return -5; // no ADTS header can state this length
        if (length > cap)
            return -4;
        // The length passed includes the header itself, as the ADTS frame length field requires.
        mp4::WriteAdtsHeader(m_adts, length, out);
        if (pktSize)
            std::memcpy(out + mp4::kAdtsHeaderLen, m_pkt->data, pktSize);
        type = STREAM_AUDIO_FORMAT_AAC;
    } else {
        if (length > cap)
            return -4;
        if (pktSize)
            std::memcpy(out, m_pkt->data, pktSize);
    }
    clearTail(buffer, size, kStreamHeadSize + length);
    writeHead(buffer, m_audioKind, type, length, ms);
    return 0;
}

// Only stores the request, so 0 does not mean the position exists. A later call before the next
// read replaces it, and a negative value cancels it.
int MP4Read::SetBeginPos(int seconds)
{
    if (!m_open)
        return -2;
    m_startPos = seconds;
    return 0;
}

// Also works with nothing open, as OpenMp4File and the destructor rely on. The packet is kept for
// the next file and freed only by the destructor.
int MP4Read::CloseMp4File()
{
    m_open = false;
    if (m_input)
        avformat_close_input(&m_input);
    m_input = nullptr;
    m_videoIndex = m_audioIndex = -1;
    return 0;
}

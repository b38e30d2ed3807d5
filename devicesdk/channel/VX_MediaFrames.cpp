/*
 * Turns the device's frame heads into stream heads for the callback and packs talk audio behind a
 * head of the same layout. A raw head is parsed into an AvHead, and the video and audio functions
 * fill the stream head from it, with the product number choosing the family's rules. Video also
 * passes a start state that the caller keeps, which decides whether a frame is delivered. Talk
 * runs the other way: a format is picked by family, and the packer gathers blocks until a frame is
 * full.
 */
#include "devicesdk/channel/VX_MediaFrames.h"

#include <string.h>

#include "base/WireBytes.h"
#include "devicesdk/channel/VX_CommandCodec.h"

namespace vxmedia {

// Reads up to byte 27, so p must point to at least 28 bytes. Bytes 20, 22 and 23 have no field and
// are skipped.
AvHead ParseAvHead(const uint8_t* p)
{
    AvHead h;
    h.startCode = lv::readLE32(p + 0);
    h.type = p[4];
    h.byte5 = p[5];
    h.ms = lv::readLE16(p + 6);
    h.sectime = lv::readLE32(p + 8);
    h.word12 = lv::readLE32(p + 12);
    h.len = lv::readLE32(p + 16);
    h.source = p[21];
    h.connected = p[24];
    h.live = p[25];
    h.audioFormat = p[26];
    h.byte27 = p[27];
    return h;
}

void WriteAvHead(const AvHead& h, uint8_t* out)
{
    // Cleared first so that the bytes without a field (20, 22, 23 and 28 to 31) go out as zero.
    memset(out, 0, kAvHeadSize);
    lv::writeLE32(out + 0, h.startCode);
    out[4] = h.type;
    out[5] = h.byte5;
    lv::writeLE16(out + 6, h.ms);
    lv::writeLE32(out + 8, h.sectime);
    lv::writeLE32(out + 12, h.word12);
    lv::writeLE32(out + 16, h.len);
    out[21] = h.source;
    out[24] = h.connected;
    out[25] = h.live;
    out[26] = h.audioFormat;
    out[27] = h.byte27;
}

uint32_t DeviceTimeMs(const AvHead& d, uint16_t product)
{
    // With sectime 100 and ms 250 the result is 100250. The arithmetic is 32-bit, so from 4294968
    // seconds on the product wraps modulo 2^32.
    if (vxcmd::IsFamily0100(product) || d.ms != 0)
        return d.sectime * 1000u + d.ms;
    return d.sectime;
}

namespace {

void commonVideo(const AvHead& d, uint16_t product, tag_stStreamHead* out)
{
    memset(out, 0, sizeof(*out));
    out->nPayloadLen = d.len;
    out->nConnectClients = d.connected;
    out->nLiveClients = d.live;
    out->nChannel = d.byte27;
    // For family 0x0100 both fields keep the zero from the memset.
    if (!vxcmd::IsFamily0100(product)) {
        out->nSource = d.source;
        out->nDeviceWord = d.word12;
    }
}

}  // namespace

bool VideoFrameHead(const AvHead& d, uint16_t product, VideoStart* start, tag_stStreamHead* out)
{
    const uint8_t t = d.type;
    const bool picture = t == kFrameI || t == kFrameP;
    bool marker = false;
    // The first accepted frame decides the stream: a picture leads to Streaming, an end frame to
    // Ended. From then on the other kind is dropped until restart() is called.
    switch (start->state) {
    case VideoStart::Waiting:
        if (picture) {
            start->state = VideoStart::Streaming;
        } else if (t == kFrameEnd) {
            start->state = VideoStart::Ended;
            marker = true;
        } else {
            return false;
        }
        break;
    case VideoStart::Streaming:
        if (!picture)
            return false;
        break;
    case VideoStart::Ended:
        if (t != kFrameEnd)
            return false;
        marker = true;
        break;
    }
    if (!marker && start->needKey) {
        // A frame was lost: a P frame now would refer to a picture the decoder never saw.
        if (t != kFrameI)
            return false;
        start->needKey = false;
    }
    commonVideo(d, product, out);
    out->nTimeStamp = DeviceTimeMs(d, product);
    out->nCodecID = marker ? STREAM_KIND_MJPEG : STREAM_KIND_H264;
    out->nFrameType = marker ? 0 : t;
    return true;
}

bool EmptyVideoFrameHead(const AvHead& d, uint16_t product, tag_stStreamHead* out)
{
    // Takes no VideoStart, so an empty playback frame neither needs nor changes the start state.
    if (vxcmd::IsFamily0100(product) || d.source != 1)
        return false;
    commonVideo(d, product, out);
    const bool picture = d.type == kFrameI || d.type == kFrameP;
    out->nCodecID = picture ? STREAM_KIND_H264 : STREAM_KIND_MJPEG;
    out->nFrameType = picture ? d.type : 0;
    out->nSource = 1;
    out->nTimeStamp = d.sectime;
    out->nPayloadLen = 0;
    return true;
}

uint32_t AudioKind(uint8_t codec)
{
    switch (codec) {
    case kCodecAdpcm: return STREAM_KIND_ADPCM;
    case kCodecG726: return STREAM_KIND_G726;
    case kCodecG711A: return STREAM_KIND_G711A;
    case kCodecAac: return STREAM_KIND_AAC;
    default: return STREAM_KIND_OTHER;
    }
}

void AudioFrameHead(const AvHead& d, uint16_t product, tag_stStreamHead* out)
{
    memset(out, 0, sizeof(*out));
    out->nCodecID = AudioKind(d.type);
    // A head with no audio format byte is reported as format 2.
    out->nFrameType = d.audioFormat ? d.audioFormat : 2;
    out->nSource = d.source;
    out->nChannel = d.byte27;
    out->nDeviceWord = d.word12;
    out->nPayloadLen = d.len;
    out->nTimeStamp = DeviceTimeMs(d, product);
}

TalkFormat TalkFormatFor(uint16_t product, int aefmt2)
{
    TalkFormat f;
    if (vxcmd::IsFamily0100(product)) {
        f.sends = true;
        f.startCode = 0;
        f.codec = kCodecTalk0100;
        f.blockSize = 256;
        f.exactLength = 256;
    } else if (vxcmd::IsFamily4D(product) && aefmt2 == 0) {
        f.sends = true;
        f.codec = kCodecG711A;
        f.blockSize = 160;
        f.blocksPerFrame = 3;
    } else if (vxcmd::IsFamily4D(product) && aefmt2 == 1) {
        f.sends = true;
        f.codec = kCodecG726;
        f.blockSize = 40;
        f.blocksPerFrame = 3;
    } else if (vxcmd::IsFamily58(product) && aefmt2 == 0) {
        f.sends = true;
        f.codec = kCodecG711A;
        f.blockSize = 160;
        f.blocksPerFrame = 2;
    } else if (vxcmd::IsFamily58(product) && aefmt2 == 2) {
        f.sends = true;
        f.codec = kCodecAac;
        f.blockSize = 0;
    }
    return f;
}

int TalkStreamId(int aefmt2) { return aefmt2 == 0 ? 11 : (aefmt2 == 2 ? 12 : 10); }

void TalkPacker::beginFrame(uint64_t timestampMs, uint32_t audioLen)
{
    // Resizes and clears head and audio together. A timestamp of 1234567 ms is split into sectime
    // 1234 and ms 567.
    m_frame.assign(size_t(kAvHeadSize) + audioLen, 0);
    AvHead h;
    h.startCode = m_fmt.startCode;
    h.type = m_fmt.codec;
    h.byte5 = 1;
    h.ms = uint16_t(timestampMs % 1000);
    h.sectime = uint32_t(timestampMs / 1000);
    h.len = audioLen;
    WriteAvHead(h, m_frame.data());
}

int TalkPacker::add(const uint8_t* data, int len, uint64_t ts, std::vector<std::vector<uint8_t>>* frames)
{
    if (len > kMaxTalkData)
        return kTooLong;
    if (len < 1 || !data)
        return kBadLength;
    if (!m_fmt.sends)
        return kUnsupported;
    if (m_fmt.exactLength && len != m_fmt.exactLength)
        return kBadLength;
    // Formats without blocks, and those of exact length, turn each call into one frame at once and
    // leave m_count at 0.
    if (m_fmt.blockSize == 0 || m_fmt.exactLength) {
        beginFrame(ts, uint32_t(len));
        memcpy(m_frame.data() + kAvHeadSize, data, size_t(len));
        frames->push_back(m_frame);
        return kOk;
    }
    if (len % m_fmt.blockSize != 0)
        return kBadLength;
    const uint32_t audioLen = uint32_t(m_fmt.blockSize * m_fmt.blocksPerFrame);
    // With 160-byte blocks and 3 per frame, a 640-byte call completes one frame and leaves one
    // block waiting; the next 320 bytes complete the second. A frame carries the timestamp of the
    // call that brought its first block.
    for (int off = 0; off < len; off += m_fmt.blockSize) {
        if (m_count == 0)
            beginFrame(ts, audioLen);
        memcpy(m_frame.data() + kAvHeadSize + size_t(m_count) * size_t(m_fmt.blockSize), data + off,
            size_t(m_fmt.blockSize));
        if (++m_count == m_fmt.blocksPerFrame) {
            // The vector is copied, so m_frame can be refilled for the next frame.
            frames->push_back(m_frame);
            m_count = 0;
        }
    }
    return kOk;
}

}  // namespace vxmedia

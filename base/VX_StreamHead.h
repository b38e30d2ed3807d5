#pragma once
// The 24-byte frame head in front of every audio or video frame that the device libraries hand to
// the stream callback, that the camera stores in its frame rings, and that the MP4 reader and the
// RTSP libraries produce. Little-endian on the wire and in memory buffers: producers and consumers
// go through StreamHead_Write / StreamHead_Read rather than casting a buffer.
#include <cstddef>
#include <cstdint>

#include "base/WireBytes.h"

// Frame kinds (bytes 0-3).
enum : uint32_t {
    STREAM_KIND_OTHER = 0,      // video or audio of a codec outside this list
    STREAM_KIND_MJPEG = 1,      // the P2P device channel: a video end marker; everywhere else: one JPEG
    STREAM_KIND_H264 = 2,
    STREAM_KIND_ADPCM = 256,    // IMA ADPCM
    STREAM_KIND_G726 = 257,
    STREAM_KIND_G711A = 258,
    STREAM_KIND_AAC = 259,
    STREAM_KIND_METADATA = 512,
};

// Frame types (byte 4) of video frames; audio frames carry an audio format code there.
enum : uint8_t {
    STREAM_FRAME_KEY = 0,
    STREAM_FRAME_OTHER = 1,
    STREAM_AUDIO_FORMAT = 2,      // audio from every producer but the P2P device channel
    STREAM_AUDIO_FORMAT_AAC = 14, // AAC audio from those producers
};

struct tag_stStreamHead {
    uint32_t nCodecID;       // kind, STREAM_KIND_*
    uint8_t nFrameType;      // video: 0 key frame, 1 other; audio: format code
    uint8_t nSource;         // 0 live, 1 SD-card playback
    uint8_t nChannel;        // passed through from the device head
    uint8_t nReserve1;       // 0
    uint32_t nPayloadLen;    // bytes behind the head
    uint32_t nTimeStamp;     // milliseconds
    uint8_t nConnectClients; // clients connected to the device (video; 0 for audio)
    uint8_t nLiveClients;    // clients watching live video (video; 0 for audio)
    uint8_t nReserve2[2];    // 0
    uint32_t nDeviceWord;    // passed through from the device head
};
static_assert(sizeof(tag_stStreamHead) == 24, "frame head is 24 bytes");
static_assert(offsetof(tag_stStreamHead, nFrameType) == 4, "frame head layout");
static_assert(offsetof(tag_stStreamHead, nSource) == 5, "frame head layout");
static_assert(offsetof(tag_stStreamHead, nChannel) == 6, "frame head layout");
static_assert(offsetof(tag_stStreamHead, nPayloadLen) == 8, "frame head layout");
static_assert(offsetof(tag_stStreamHead, nTimeStamp) == 12, "frame head layout");
static_assert(offsetof(tag_stStreamHead, nConnectClients) == 16, "frame head layout");
static_assert(offsetof(tag_stStreamHead, nLiveClients) == 17, "frame head layout");
static_assert(offsetof(tag_stStreamHead, nDeviceWord) == 20, "frame head layout");

constexpr size_t kStreamHeadSize = sizeof(tag_stStreamHead);

// Writes the head into out, which holds at least kStreamHeadSize bytes.
inline void StreamHead_Write(uint8_t* out, const tag_stStreamHead& h)
{
    lv::writeLE32(out + 0, h.nCodecID);
    out[4] = h.nFrameType;
    out[5] = h.nSource;
    out[6] = h.nChannel;
    out[7] = h.nReserve1;
    lv::writeLE32(out + 8, h.nPayloadLen);
    lv::writeLE32(out + 12, h.nTimeStamp);
    out[16] = h.nConnectClients;
    out[17] = h.nLiveClients;
    out[18] = h.nReserve2[0];
    out[19] = h.nReserve2[1];
    lv::writeLE32(out + 20, h.nDeviceWord);
}

// Reads a head from the first len bytes at p. False (and *h untouched) when len is too short.
inline bool StreamHead_Read(const uint8_t* p, size_t len, tag_stStreamHead* h)
{
    if (!p || !h || len < kStreamHeadSize)
        return false;
    h->nCodecID = lv::readLE32(p + 0);
    h->nFrameType = p[4];
    h->nSource = p[5];
    h->nChannel = p[6];
    h->nReserve1 = p[7];
    h->nPayloadLen = lv::readLE32(p + 8);
    h->nTimeStamp = lv::readLE32(p + 12);
    h->nConnectClients = p[16];
    h->nLiveClients = p[17];
    h->nReserve2[0] = p[18];
    h->nReserve2[1] = p[19];
    h->nDeviceWord = lv::readLE32(p + 20);
    return true;
}

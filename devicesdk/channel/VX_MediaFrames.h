#pragma once
// The media frames of a P2P device session as pure functions: the device's 32-byte frame head,
// its conversion into the 24-byte stream head of the stream callback (video start states, audio
// codec kinds, time stamps), alarm frames, and the talk frames the library packs. Shared by the
// device library and camsim, which writes the same heads.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/VX_StreamHead.h"

namespace vxmedia {

constexpr int kAvHeadSize = 32;
constexpr uint32_t kStartCode = 0xA815AA55;
constexpr uint32_t kMaxVideoLen = 0x60000;
constexpr uint32_t kMaxAudioLen = 2048;
constexpr uint16_t kAlarmMagic = 0x0A01;
constexpr int kAlarmHeadSize = 8;
constexpr int kAlarmDataSize = 16;
constexpr int kMaxTalkData = 1024;

// Device frame types (byte 4 of a video frame).
enum : uint8_t { kFrameI = 0, kFrameP = 1, kFrameEnd = 3 };
// Device audio codecs (byte 4 of an audio frame).
enum : uint8_t { kCodecAdpcm = 6, kCodecG726 = 10, kCodecG711A = 11, kCodecAac = 12, kCodecTalk0100 = 8 };

struct AvHead {
    uint32_t startCode = 0;
    uint8_t type = 0;         // video frame type or audio codec
    uint8_t byte5 = 0;
    uint16_t ms = 0;
    uint32_t sectime = 0;
    uint32_t word12 = 0;      // passed through
    uint32_t len = 0;
    uint8_t source = 0;       // 0 live, 1 SD-card playback
    uint8_t connected = 0;
    uint8_t live = 0;
    uint8_t audioFormat = 0;
    uint8_t byte27 = 0;       // passed through
};

AvHead ParseAvHead(const uint8_t* p);
void WriteAvHead(const AvHead& h, uint8_t* out);

// Start state of one video stream. Live and SD-card playback keep one each, so that ending or
// restarting one leaves the other as it is.
struct VideoStart {
    enum State { Waiting, Streaming, Ended } state = Waiting;
    // Set after a frame was lost: P frames are dropped until the next I frame.
    bool needKey = false;
    void restart() { state = Waiting; needKey = false; }
};

// The time stamp of a device frame in milliseconds: family 0x0100 always seconds and
// milliseconds; the others the same when the milliseconds are non-zero, else bytes 8-11 as they
// are (the device's own clock for video and audio alike).
uint32_t DeviceTimeMs(const AvHead& d, uint16_t product);

// A video frame with payload: fills *out and returns true when it is to be delivered; moves the
// start state.
bool VideoFrameHead(const AvHead& d, uint16_t product, VideoStart* start, tag_stStreamHead* out);
// A video frame of length 0: true (and *out filled, a 24-byte delivery) for SD-card frames of
// every family but 0x0100.
bool EmptyVideoFrameHead(const AvHead& d, uint16_t product, tag_stStreamHead* out);
// Kind of an audio frame by the device's codec byte (256..259, else 0).
uint32_t AudioKind(uint8_t codec);
void AudioFrameHead(const AvHead& d, uint16_t product, tag_stStreamHead* out);

// How one family packs talk audio.
struct TalkFormat {
    bool sends = false;
    uint32_t startCode = kStartCode;
    uint8_t codec = 0;
    int blockSize = 0;       // 0: the whole call is one frame (AAC)
    int blocksPerFrame = 1;
    int exactLength = 0;     // family 0x0100: every call exactly this long
};
TalkFormat TalkFormatFor(uint16_t product, int aefmt2);
// The streamid of the talk opening request.
int TalkStreamId(int aefmt2);

// Packs talk calls into frames (the frame being filled stays between calls).
class TalkPacker {
public:
    enum Result { kOk = 1, kTooLong = 2, kBadLength = 3, kNotStarted = 4, kUnsupported = 5 };
    explicit TalkPacker(const TalkFormat& f) : m_fmt(f) {}
    // Adds one call; completed frames (head and audio) are appended to *frames.
    int add(const uint8_t* data, int len, uint64_t timestampMs, std::vector<std::vector<uint8_t>>* frames);

private:
    void beginFrame(uint64_t timestampMs, uint32_t audioLen);
    TalkFormat m_fmt;
    std::vector<uint8_t> m_frame;
    int m_count = 0;
};

}  // namespace vxmedia

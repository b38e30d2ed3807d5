#pragma once
// The local player's decisions over plain values, without threads, clocks or files: how long the
// video thread waits after a frame, whether a frame read from a recording may be used, how big the
// thread's picture buffers are, and the sound format of a recording.
#include <cstddef>
#include <cstdint>

#include "base/VX_StreamHead.h"

namespace wmp4 {

// Gaps longer than this are not waited out: the recording jumped (a cut, a clock change).
constexpr uint32_t kMaxPaceGapMs = 20000;
// The wait after a frame whose stamp did not move forward, or jumped too far.
constexpr int kFallbackPaceMs = 10;

// Milliseconds to wait after showing a frame stamped `current`, when the frame before it was
// stamped `previous` (0: no frame yet, or one stamped 0). The gap is taken as an unsigned 32-bit
// difference: 1..kMaxPaceGapMs is waited, anything else (equal, backwards, too far) gives
// kFallbackPaceMs. The first frame, a frame after a stamp of 0 and the first frame after a seek are
// not waited for: the seek's gap says nothing about the recording's pace.
int paceDelayMs(uint32_t previous, uint32_t current, bool firstAfterSeek);

// The least sizes of the video thread's buffers (one 2304 x 1296 picture); a larger recording
// gets buffers of its own picture size.
constexpr size_t kFrameBufferMin = 3u << 20;  // head and payload as the reader writes them
constexpr int kMinPictureWidth = 2304;
constexpr int kMinPictureHeight = 1296;

struct PictureBuffers {
    size_t frame = 0;  // bytes for one frame with its 24-byte head
    size_t yuv = 0;    // one planar YUV 4:2:0 picture
    size_t rgb = 0;    // one RGB24 picture
};
// The buffer sizes for a recording of width x height (0 or negative: unknown, the least sizes).
PictureBuffers pictureBuffers(int width, int height);

// What to do with the bytes the reader put in a buffer of `capacity` bytes.
enum class FrameCheck {
    Use,       // a whole frame: head and payload inside the buffer
    Skip,      // a packet of another stream (an all-zero head): nothing to count
    Damaged,   // the head claims more payload than the buffer holds: skipped and counted
};
FrameCheck checkFrame(const uint8_t* buffer, size_t capacity, tag_stStreamHead* head);

// The sound format of a recording as the player sets it up: the file's rate, one channel when the
// file has any (else 0), 16-bit samples when the file gives a sample size (else 8).
struct AudioFormat {
    int sampleRate = 0;
    int channels = 0;
    int sampleBits = 0;
};
AudioFormat audioFormatFor(int sampleRate, int channels, int bitsPerSample);

// Bytes of PCM the decoder of a frame kind may write for n payload bytes: IMA ADPCM 4n, G.726 8n,
// G.711 A-law 2n, AAC max(100n, 4097); 0 for any other kind (not decoded).
size_t pcmCapacity(uint32_t kind, size_t n);

}  // namespace wmp4

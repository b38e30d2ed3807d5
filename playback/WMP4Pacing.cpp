/*
 * The video thread sizes its buffers here once, checks the frames it reads and then asks how long
 * to wait; the audio thread sizes its PCM output here before decoding.
 */
#include "playback/WMP4Pacing.h"

#include <algorithm>

namespace wmp4 {

int paceDelayMs(uint32_t previous, uint32_t current, bool firstAfterSeek)
{
    if (firstAfterSeek || previous == 0)
        return 0;
    // Unsigned subtraction survives a stamp wrap: 4294967290 to 4 gives 10. A step back from 5000
    // to 4960 gives 4294967256, hence the fallback.
    const uint32_t gap = current - previous;
    if (gap >= 1 && gap <= kMaxPaceGapMs)
        return int(gap);
    return kFallbackPaceMs;
}

PictureBuffers pictureBuffers(int width, int height)
{
    const size_t minPixels = size_t(kMinPictureWidth) * size_t(kMinPictureHeight);
    size_t pixels = minPixels;
    if (width > 0 && height > 0)
        pixels = std::max(minPixels, size_t(width) * size_t(height));
    PictureBuffers b;
    b.yuv = pixels * 3 / 2;
    b.rgb = pixels * 3;
    // A coded picture of a larger recording may be as large as the picture itself.
    b.frame = kFrameBufferMin;
    // For 3840 x 2160 this gives 12441600 + 24 bytes, above the 3145728 minimum.
    if (pixels > minPixels)
        b.frame = std::max(kFrameBufferMin, size_t(width) * size_t(height) * 3 / 2 + kStreamHeadSize);
    return b;
}

FrameCheck checkFrame(const uint8_t* buffer, size_t capacity, tag_stStreamHead* head)
{
    tag_stStreamHead h{};
    if (!StreamHead_Read(buffer, capacity, &h))
        return FrameCheck::Damaged;
    // The caller also gets the head for Skip and for an oversized payload; an unreadable head
    // leaves it untouched.
    if (head)
        *head = h;
    if (h.nCodecID == 0 && h.nPayloadLen == 0)
        return FrameCheck::Skip;
    if (size_t(h.nPayloadLen) > capacity - kStreamHeadSize)
        return FrameCheck::Damaged;
    return FrameCheck::Use;
}

AudioFormat audioFormatFor(int sampleRate, int channels, int bitsPerSample)
{
    AudioFormat f;
    f.sampleRate = sampleRate;
    f.channels = channels != 0 ? 1 : 0;
    f.sampleBits = bitsPerSample != 0 ? 16 : 8;
    return f;
}

size_t pcmCapacity(uint32_t kind, size_t n)
{
    switch (kind) {
    case STREAM_KIND_ADPCM:
        return 4 * n;
    case STREAM_KIND_G726:
        return 8 * n;
    case STREAM_KIND_G711A:
        return 2 * n;
    case STREAM_KIND_AAC:
        // The floor holds up to 40 bytes; 41 give 4100.
        return std::max<size_t>(100 * n, 4097);
    default:
        return 0;
    }
}

}  // namespace wmp4

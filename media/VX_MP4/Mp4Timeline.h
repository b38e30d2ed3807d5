#pragma once
// Turns the camera's millisecond time stamps into the tick counts of a recording: 1/90000 for
// video, 1/sample rate for audio. No FFmpeg and no clock here: the writer feeds time stamps in.
//
// The first video frame is at 90 ticks and a later one at (its time stamp - the first) x 90. A
// frame whose time stamp repeats or goes back is kept one tick after the frame before it (the
// muxer refuses time that does not move forward), and the frames behind it keep their spacing
// from there. Audio counts from the first video frame as well, and is likewise kept strictly
// increasing.
#include <cstdint>

class Mp4Timeline {
public:
    static constexpr int64_t kVideoTicksPerMs = 90;

    // Forgets everything: the next video frame is the first.
    void reset();
    bool started() const { return m_started; }
    uint32_t firstVideoMs() const { return m_firstMs; }

    // Ticks (1/90000) of the next video frame.
    int64_t videoPts(uint32_t ms);

    // Ticks (1/rate) of the next audio frame, or -1 when ms lies before the first video frame
    // (or no video frame came yet). rate must be above 0.
    int64_t audioPts(uint32_t ms, int rate);

private:
    bool m_started = false;
    uint32_t m_firstMs = 0;
    // Video ticks are anchorPts + (ms - anchorMs) x 90; the anchor moves when time goes back.
    uint32_t m_anchorMs = 0;
    int64_t m_anchorPts = 0;
    uint32_t m_lastVideoMs = 0;
    int64_t m_lastVideoPts = 0;
    uint32_t m_lastAudioMs = 0;
    int64_t m_lastAudioPts = 0;
};

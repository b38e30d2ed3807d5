#pragma once
// Pacing and frame-rate measure of a camera's video worker, over time stamps and a clock the
// caller passes in (no sleeps here).
//
// Pacing shows each frame when the wall clock has moved as far as its time stamp since the anchor
// frame. It re-anchors on the frame at hand when the frame is late, when the next wait would pass
// a second (a jump of the device clock) and when newer frames already wait in the ring: so a
// device clock that runs slower or faster than ours never lets the delay grow beyond one frame.
// A wait of at most kSlackMs is not made: it would cost the worker a wake of its own for a frame
// shown a few milliseconds early, which nobody can see (the anchor stays, so nothing adds up).
#include <cstdint>

class ZQ_FramePacer {
public:
    static constexpr int64_t kMaxWaitMs = 1000;
    static constexpr int64_t kSlackMs = 5;

    // Milliseconds to wait before showing a frame stamped ts (ms), now being the monotonic clock in
    // ms; backlog: more frames already wait behind this one.
    int64_t delayFor(uint32_t ts, int64_t now, bool backlog);
    void reset() { m_bAnchored = false; }

private:
    bool m_bAnchored = false;
    int64_t m_anchorNow = 0;
    uint32_t m_anchorTs = 0;
};

// Frames per second over windows of 3000 ms of time stamps: the first frame at or past 3000 ms
// after the window's first closes it with count / 3 (the frames before it), and the frame after it
// opens the next window.
class ZQ_FpsMeter {
public:
    // -1 for a frame that does not close a window, else the rate.
    int onFrame(uint32_t ts);
    void reset() { m_bOpen = false; m_nCount = 0; }

private:
    bool m_bOpen = false;
    uint32_t m_start = 0;
    int m_nCount = 0;
};

// The time stamp handed to the recorder: ts when above the previous frame's, else the previous + 10
// (a zero stamp too), so the file's stamps always rise.
inline uint32_t recordTimeStamp(uint32_t ts, uint32_t previous)
{
    return ts > previous ? ts : previous + 10;
}

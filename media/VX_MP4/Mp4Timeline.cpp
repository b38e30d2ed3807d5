#include "media/VX_MP4/Mp4Timeline.h"

void Mp4Timeline::reset()
{
    *this = Mp4Timeline();
}

int64_t Mp4Timeline::videoPts(uint32_t ms)
{
    if (!m_started) {
        m_started = true;
        m_firstMs = m_anchorMs = ms;
        m_anchorPts = 0;
        m_lastVideoMs = ms;
        m_lastVideoPts = kVideoTicksPerMs;
        return m_lastVideoPts;
    }
    // Signed differences: a stamp a little behind is time going back, not a jump of 49 days.
    if (static_cast<int32_t>(ms - m_lastVideoMs) < 0) {
        // Back: one tick after the frame before, and the frames behind keep their spacing from here.
        m_anchorMs = ms;
        m_anchorPts = m_lastVideoPts + 1;
    }
    const int64_t step = static_cast<int32_t>(ms - m_anchorMs);
    int64_t pts = m_anchorPts + step * kVideoTicksPerMs;
    if (pts <= m_lastVideoPts)
        pts = m_lastVideoPts + 1; // a repeat
    m_lastVideoMs = ms;
    m_lastVideoPts = pts;
    return pts;
}

int64_t Mp4Timeline::audioPts(uint32_t ms, int rate)
{
    if (!m_started || ms < m_firstMs || rate <= 0)
        return -1;
    const int64_t delta = ms > m_lastAudioMs ? int64_t(ms - m_firstMs) : int64_t(m_lastAudioMs - m_firstMs) + 1;
    // Exact ticks per millisecond, rounded: 44100 Hz gives 44.1 per millisecond, not 44.
    int64_t pts = (delta * rate + 500) / 1000;
    if (pts <= 0)
        pts = 1;
    if (m_lastAudioPts > 0 && pts <= m_lastAudioPts) {
        const int64_t perMs = rate / 1000 > 0 ? rate / 1000 : 1;
        pts = m_lastAudioPts + perMs;
    }
    m_lastAudioMs = ms;
    m_lastAudioPts = pts;
    return pts;
}

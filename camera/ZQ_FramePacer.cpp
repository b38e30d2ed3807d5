/*
 * Turns time stamps into waits against the caller's clock and into a frame rate, with state kept
 * between calls.
 */
#include "camera/ZQ_FramePacer.h"

int64_t ZQ_FramePacer::delayFor(uint32_t ts, int64_t now, bool backlog)
{
    if (m_bAnchored && !backlog) {
        // Time stamps wrap after 49 days; the difference is taken modulo 2^32.
        const int64_t delay = m_anchorNow + static_cast<int32_t>(ts - m_anchorTs) - now;
        // With the anchor at clock 1000 and stamp 500, a frame stamped 540 waits 30 at clock 1010,
        // but 0 at 1037.
        if (delay > 0 && delay <= kMaxWaitMs)
            return delay > kSlackMs ? delay : 0;
    }
    m_bAnchored = true;
    m_anchorNow = now;
    m_anchorTs = ts;
    return 0;
}

int ZQ_FpsMeter::onFrame(uint32_t ts)
{
    if (!m_bOpen) {
        m_bOpen = true;
        m_start = ts;
        m_nCount = 0;
    }
    if (ts - m_start < 3000) {
        ++m_nCount;
        return -1;
    }
    const int fps = m_nCount / 3;
    m_nCount = 0;
    m_bOpen = false;
    return fps;
}

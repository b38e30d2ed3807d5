/*
 * Decides from two timestamps whether a detection is due and lets one caller at a time run it.
 * detectIfDue() releases the lock around the detection, while other callers wait on the condition
 * variable for the generation to move and then take the stored code. record(), serverAnswered()
 * and reset() change the same timestamps from outside.
 */
#include "p2p/session/ViruDetectGate.h"

#include <chrono>

namespace viru {

bool DetectGate::dueLocked(int64_t now) const
{
    if (m_answeredAt >= 0 && now - m_answeredAt <= kAnsweredValidMs)
        return false;
    // An unanswered detection at 10000 ms still holds at 69999 and is due again at 70000.
    if (m_unansweredAt >= 0 && now - m_unansweredAt < m_rememberMs)
        return false;
    return true;
}

void DetectGate::recordLocked(bool answered, int64_t now)
{
    if (answered) {
        m_answeredAt = now;
        m_unansweredAt = -1;
    } else {
        // An unanswered detection does not undo an answered one still standing.
        m_unansweredAt = now;
    }
}

int DetectGate::detectIfDue(const Detect& detect, uint32_t waitMs, bool* ran)
{
    if (ran)
        *ran = false;
    std::unique_lock<std::mutex> lk(m_lock);
    if (!dueLocked(m_now()))
        return 0;
    if (m_running) {
        // Another connect detects right now: its result serves this one too.
        const uint64_t gen = m_generation;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        // Waiting on the generation, not on m_running, also works when a new run has begun before
        // this thread wakes. A timeout yields 0.
        m_done.wait_until(lk, until, [&] { return m_generation != gen; });
        return m_generation != gen ? m_lastCode : 0;
    }
    m_running = true;
    ++m_runs;
    lk.unlock();
    bool answered = false;
    int code = -1;
    try {
        code = detect(&answered);
    } catch (...) {
        lk.lock();
        // Without this cleanup m_running would stay set, and later callers would wait for a run
        // that never ends.
        m_running = false;
        ++m_generation;
        m_done.notify_all();
        throw;
    }
    lk.lock();
    m_running = false;
    // A failed run records no time, so it does not put off the next detection.
    if (code == 0)
        recordLocked(answered, m_now());
    m_lastCode = code;
    ++m_generation;
    m_done.notify_all();
    if (ran)
        *ran = true;
    return code;
}

void DetectGate::record(bool answered)
{
    std::lock_guard<std::mutex> lk(m_lock);
    recordLocked(answered, m_now());
}

void DetectGate::serverAnswered()
{
    std::lock_guard<std::mutex> lk(m_lock);
    // Only the unanswered mark goes; an answered detection keeps its full day.
    m_unansweredAt = -1;
}

void DetectGate::reset()
{
    std::lock_guard<std::mutex> lk(m_lock);
    m_answeredAt = -1;
    m_unansweredAt = -1;
}

bool DetectGate::due() const
{
    std::lock_guard<std::mutex> lk(m_lock);
    return dueLocked(m_now());
}

int DetectGate::runs() const
{
    std::lock_guard<std::mutex> lk(m_lock);
    return m_runs;
}

void DetectGate::setUnansweredRememberMs(int64_t ms)
{
    std::lock_guard<std::mutex> lk(m_lock);
    m_rememberMs = ms;
}

}  // namespace viru

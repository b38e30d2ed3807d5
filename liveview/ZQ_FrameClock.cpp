#include "liveview/ZQ_FrameClock.h"

#include <chrono>

int64_t ZQ_SteadyFrameClock::nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void ZQ_SteadyFrameClock::sleepMs(int64_t ms, const std::atomic<bool>& running)
{
    if (ms <= 0)
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wake.wait_for(lock, std::chrono::milliseconds(ms), [&running] { return !running.load(); });
}

void ZQ_SteadyFrameClock::wake()
{
    // Taking the mutex orders this after a sleeper's look at the flag: it either saw the flag
    // cleared or is already waiting and gets the notification.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_wake.notify_all();
}

#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

// The clock a paced reader runs on: a monotonic millisecond count and a sleep that ends early when
// the reader is stopped. Tests put a clock of their own in its place.
class ZQ_FrameClock {
public:
    virtual ~ZQ_FrameClock() = default;
    virtual int64_t nowMs() = 0;
    // Sleeps up to ms, returning as soon as `running` is false; wake() makes a sleeper look again.
    virtual void sleepMs(int64_t ms, const std::atomic<bool>& running) = 0;
    virtual void wake() = 0;
};

// The monotonic system clock.
class ZQ_SteadyFrameClock : public ZQ_FrameClock {
public:
    int64_t nowMs() override;
    void sleepMs(int64_t ms, const std::atomic<bool>& running) override;
    void wake() override;

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
};

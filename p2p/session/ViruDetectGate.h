#pragma once
// When a connect or a listen must detect the network first, and sharing that detection. A
// detection that a server answered stands for a day. One that nobody answered is remembered for a
// minute, so that a LAN-only user's connects go straight to their LAN search instead of paying the
// detection's five seconds every time; a server heard from meanwhile (serverAnswered) makes the
// next connect detect again. Connects that find a detection due while another one runs wait for
// that one instead of starting their own.
//
// Times are milliseconds of the clock given (monotonic in the library, virtual in tests). The
// detection itself runs without the gate's lock held.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

namespace viru {

class DetectGate {
public:
    static constexpr int64_t kAnsweredValidMs = 86400LL * 1000;
    static constexpr int64_t kUnansweredRememberMs = 60LL * 1000;

    using Clock = std::function<int64_t()>;
    // The detection: its result code, and whether a server answered it.
    using Detect = std::function<int(bool* answered)>;

    explicit DetectGate(Clock now) : m_now(std::move(now)) {}

    // Runs detect when a detection is due and none is running; waits for the running one (at most
    // waitMs of real time) when one is; returns at once otherwise. 0, or the code of the detection
    // this call ran or waited for. *ran (may be null) says whether this call ran it.
    int detectIfDue(const Detect& detect, uint32_t waitMs, bool* ran = nullptr);
    // Records a detection run elsewhere (VIRU_NetworkDetect).
    void record(bool answered);
    // A server answered a session's greeting: a remembered unanswered detection no longer stands.
    void serverAnswered();
    // Back to the start: the next connect detects.
    void reset();
    // True when a connect now would detect.
    bool due() const;
    // Detections run through detectIfDue since the start.
    int runs() const;

    // The minute an unanswered detection is remembered (tests shorten it with the time divisor).
    void setUnansweredRememberMs(int64_t ms);

private:
    bool dueLocked(int64_t now) const;
    void recordLocked(bool answered, int64_t now);

    Clock m_now;
    mutable std::mutex m_lock;
    std::condition_variable m_done;
    bool m_running = false;
    uint64_t m_generation = 0;  // detections finished
    int m_lastCode = 0;
    int64_t m_answeredAt = -1;    // clock of the last answered detection, -1 for none
    int64_t m_unansweredAt = -1;  // clock of the last unanswered one still remembered, -1 for none
    int64_t m_rememberMs = kUnansweredRememberMs;
    int m_runs = 0;
};

}  // namespace viru

#pragma once
// A worker thread with a stop flag and a join bounded on the monotonic clock.
//
// The owner starts a body, asks it to stop (the body looks at stopRequested() on every pass, or
// sleeps in waitStop()), and joins it with a bound. A thread still running when the bound runs out
// (one stuck inside a callback or a blocking library call) is left to end on its own: abandon()
// detaches it. The destructor asks a running thread to stop and joins it within kDestructorJoinMs,
// detaching it only past that bound. The thread keeps the small shared state it signals its
// end through, so a detached thread never touches a destroyed SdkThread.
//
// Threads: start, abandon and the destructor belong to the owner (one thread at a time); every
// other call may come from any thread, the worker's own included, but not while start runs.
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

class SdkThread {
public:
    using Clock = std::chrono::steady_clock;
    // How long the destructor waits for a thread still running.
    static constexpr int kDestructorJoinMs = 2000;

    SdkThread() = default;
    ~SdkThread();
    SdkThread(const SdkThread&) = delete;
    SdkThread& operator=(const SdkThread&) = delete;

    // Clears the stop flag and runs body on a new thread. A previous thread must have ended: one
    // that ended is joined here, one still running makes this fail. false also when the system
    // refuses a thread.
    bool start(std::function<void()> body);

    // Sets the stop flag and wakes waitStop(). The body ends itself.
    void requestStop();
    bool stopRequested() const;
    // Sleeps up to ms on the monotonic clock, ending early on requestStop(). true while no stop
    // was requested. Meant for the body's own idle waits.
    bool waitStop(int ms) const;

    // Waits for the thread to end, at most until deadline, and joins it. true when it ended or
    // none was started. Called from the thread itself it cannot wait: false, nothing changes.
    bool joinUntil(Clock::time_point deadline);
    bool joinFor(int ms) { return joinUntil(Clock::now() + std::chrono::milliseconds(ms)); }
    // Requests a stop, then joinFor(ms); a thread that does not end in time is abandoned.
    bool stopAndJoin(int ms);
    // Gives up on a started thread that has not been joined: it runs on, detached.
    void abandon();

    // A thread was started and has not ended yet.
    bool running() const;
    // A started thread has ended and waits to be joined (owner's thread).
    bool ended() const { return m_thread.joinable() && !running(); }
    // The caller is this worker's own thread.
    bool isCurrentThread() const;

private:
    struct State;
    std::shared_ptr<State> m_state;  // the current thread's; replaced by every start
    std::thread m_thread;
};

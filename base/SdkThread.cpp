#include "base/SdkThread.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>

// What the thread and its owner share. The thread holds its own reference, so the state outlives
// an owner that abandoned it.
struct SdkThread::State {
    mutable std::mutex mutex;
    mutable std::condition_variable cv;  // notified on the end and on a stop request
    bool done = false;                   // under mutex
    std::thread::id id;                  // under mutex: set by the thread as it begins
    std::atomic<bool> stop{false};       // also written under mutex, so a waiter cannot miss it
};

SdkThread::~SdkThread()
{
    if (!m_thread.joinable())
        return;
    if (isCurrentThread()) {
        m_thread.detach();  // it cannot wait for itself
        return;
    }
    // A body still running is told to stop and waited for, so it never runs on past the owner
    // whose state it may use; one stuck inside a callback or a blocking call beyond the bound is
    // left to end on its own rather than take the process down.
    requestStop();
    if (!joinFor(kDestructorJoinMs))
        m_thread.detach();
}

bool SdkThread::start(std::function<void()> body)
{
    if (m_thread.joinable()) {
        if (running())
            return false;
        m_thread.join();
    }
    // The state is in place before the thread exists, so the thread may ask isCurrentThread().
    auto state = std::make_shared<State>();
    m_state = state;
    try {
        m_thread = std::thread([state, body = std::move(body)] {
            {
                std::lock_guard<std::mutex> g(state->mutex);
                state->id = std::this_thread::get_id();
            }
            body();
            std::lock_guard<std::mutex> g(state->mutex);
            state->done = true;
            state->cv.notify_all();
        });
    } catch (const std::system_error&) {
        m_state.reset();
        return false;
    }
    return true;
}

void SdkThread::requestStop()
{
    std::shared_ptr<State> s = m_state;
    if (!s)
        return;
    std::lock_guard<std::mutex> g(s->mutex);
    s->stop = true;
    s->cv.notify_all();
}

bool SdkThread::stopRequested() const
{
    std::shared_ptr<State> s = m_state;
    return !s || s->stop.load();
}

bool SdkThread::waitStop(int ms) const
{
    std::shared_ptr<State> s = m_state;
    if (!s)
        return false;
    std::unique_lock<std::mutex> g(s->mutex);
    s->cv.wait_until(g, Clock::now() + std::chrono::milliseconds(ms > 0 ? ms : 0), [&] { return s->stop.load(); });
    return !s->stop.load();
}

bool SdkThread::joinUntil(Clock::time_point deadline)
{
    if (isCurrentThread())
        return false;
    if (!m_thread.joinable())
        return true;
    {
        std::unique_lock<std::mutex> g(m_state->mutex);
        if (!m_state->cv.wait_until(g, deadline, [this] { return m_state->done; }))
            return false;
    }
    m_thread.join();
    return true;
}

bool SdkThread::stopAndJoin(int ms)
{
    requestStop();
    if (joinFor(ms))
        return true;
    abandon();
    return false;
}

void SdkThread::abandon()
{
    if (m_thread.joinable())
        m_thread.detach();
}

bool SdkThread::running() const
{
    std::shared_ptr<State> s = m_state;
    if (!s)
        return false;
    std::lock_guard<std::mutex> g(s->mutex);
    return !s->done;
}

bool SdkThread::isCurrentThread() const
{
    // Compared with what the thread recorded, not with m_thread, which its owner may be writing.
    std::shared_ptr<State> s = m_state;
    if (!s)
        return false;
    std::lock_guard<std::mutex> g(s->mutex);
    return s->id == std::this_thread::get_id();
}

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "base/SdkThread.h"

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

namespace {

// A gate the test opens: lets a body stay "stuck" until the test says so.
struct Gate {
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    void release()
    {
        std::lock_guard<std::mutex> g(m);
        open = true;
        cv.notify_all();
    }
    bool waitOpen(int ms)
    {
        std::unique_lock<std::mutex> g(m);
        return cv.wait_for(g, milliseconds(ms), [this] { return open; });
    }
};

}  // namespace

TEST(SdkThread, StopFlagEndsALoopingBodyAndTheJoinReturnsSoon)
{
    SdkThread t;
    std::atomic<int> passes{0};
    ASSERT_TRUE(t.start([&] {
        while (t.waitStop(5000))
            ++passes;
    }));
    EXPECT_TRUE(t.running());
    EXPECT_FALSE(t.stopRequested());
    const auto before = Clock::now();
    EXPECT_TRUE(t.stopAndJoin(2000));
    // waitStop is woken by the request, not by its 5 s bound.
    EXPECT_LT(Clock::now() - before, milliseconds(1000));
    EXPECT_FALSE(t.running());
    EXPECT_TRUE(t.stopRequested());
}

TEST(SdkThread, BoundedJoinGivesUpOnAStuckBodyWhichEndsLaterDetached)
{
    auto gate = std::make_shared<Gate>();
    auto ended = std::make_shared<std::atomic<bool>>(false);
    {
        SdkThread t;
        ASSERT_TRUE(t.start([gate, ended] {
            gate->waitOpen(10000);
            *ended = true;
        }));
        const auto before = Clock::now();
        EXPECT_FALSE(t.joinFor(50));
        EXPECT_GE(Clock::now() - before, milliseconds(50));
        EXPECT_TRUE(t.running());
        // A second start while it runs is refused rather than waiting for it.
        EXPECT_FALSE(t.start([] {}));
        t.abandon();
        // After giving up, the worker can run a new thread.
        ASSERT_TRUE(t.start([] {}));
        EXPECT_TRUE(t.joinFor(2000));
    }
    // The abandoned thread outlives its SdkThread and ends cleanly.
    gate->release();
    for (int i = 0; i < 1000 && !ended->load(); ++i)
        std::this_thread::sleep_for(milliseconds(5));
    EXPECT_TRUE(ended->load());
}

TEST(SdkThread, AThreadThatEndedOnItsOwnIsJoinedByTheNextStartAndByTheDestructor)
{
    SdkThread t;
    std::atomic<int> runs{0};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(t.start([&] { ++runs; }));
        // No join: once it has ended, the next start reaps it.
        for (int w = 0; w < 2000 && t.running(); ++w)
            std::this_thread::sleep_for(milliseconds(1));
        ASSERT_FALSE(t.running());
    }
    EXPECT_TRUE(t.joinFor(2000));
    EXPECT_EQ(runs.load(), 3);
    EXPECT_TRUE(t.joinFor(0));  // nothing left to join
    ASSERT_TRUE(t.start([&] { ++runs; }));
    // The destructor joins it (under ThreadSanitizer a thread left unjoined is reported).
}

// The destructor waits for a body that is still running (and tells it to stop), so the body never
// runs on past its owner's state; one stuck beyond the bound is left to end on its own.
TEST(SdkThread, TheDestructorWaitsForARunningBodyWithinItsBound)
{
    std::atomic<bool> wrote{false};
    {
        SdkThread t;
        ASSERT_TRUE(t.start([&] {
            std::this_thread::sleep_for(milliseconds(100));
            wrote = true;
        }));
    }
    EXPECT_TRUE(wrote.load());

    std::atomic<bool> stopSeen{false};
    {
        SdkThread t;
        ASSERT_TRUE(t.start([&] {
            while (t.waitStop(50))
                ;
            stopSeen = true;
        }));
    }
    EXPECT_TRUE(stopSeen.load());

    auto gate = std::make_shared<Gate>();
    auto ended = std::make_shared<std::atomic<bool>>(false);
    const auto before = Clock::now();
    {
        SdkThread t;
        ASSERT_TRUE(t.start([gate, ended] {
            gate->waitOpen(20000);
            *ended = true;
        }));
    }
    const auto waited = Clock::now() - before;
    EXPECT_GE(waited, milliseconds(SdkThread::kDestructorJoinMs));
    EXPECT_LT(waited, milliseconds(SdkThread::kDestructorJoinMs + 5000));
    EXPECT_FALSE(ended->load());
    gate->release();
    for (int i = 0; i < 1000 && !ended->load(); ++i)
        std::this_thread::sleep_for(milliseconds(5));
    EXPECT_TRUE(ended->load());
}

TEST(SdkThread, JoinFromTheThreadItselfDoesNotWait)
{
    SdkThread t;
    std::atomic<int> selfJoin{-1};
    std::atomic<bool> self{false};
    ASSERT_TRUE(t.start([&] {
        self = t.isCurrentThread();
        selfJoin = t.joinFor(1000) ? 1 : 0;
    }));
    EXPECT_TRUE(t.joinFor(5000));
    EXPECT_TRUE(self.load());
    EXPECT_EQ(selfJoin.load(), 0);
    EXPECT_FALSE(t.isCurrentThread());
}

TEST(SdkThread, WaitStopWithoutAThreadAndStopBeforeStartAreHarmless)
{
    SdkThread t;
    EXPECT_FALSE(t.running());
    EXPECT_TRUE(t.stopRequested());
    EXPECT_FALSE(t.waitStop(10));
    t.requestStop();
    EXPECT_TRUE(t.joinFor(0));
    ASSERT_TRUE(t.start([&] { t.waitStop(10000); }));
    EXPECT_FALSE(t.stopRequested());  // a start clears an earlier request
    EXPECT_TRUE(t.stopAndJoin(2000));
}

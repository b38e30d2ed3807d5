// The QTimer-backed timer source: scaled delays fire in order of their scaled time; a cancelled
// timer, one whose context went and all of a source that went never fire, and none leaves an
// entry or a timer behind.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "core/utils/ZQ_TimerSource.h"

namespace {

QCoreApplication& app()
{
    static int argc = 1;
    static char name[] = "test_timer_source";
    static char* argv[] = {name, nullptr};
    static QCoreApplication a(argc, argv);
    return a;
}

// Serves events until cond holds or ms have passed.
bool serveUntil(const std::function<bool()>& cond, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!cond() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return cond();
}

TEST(QtTimerSource, ScaledDelaysFireInTheirOrder)
{
    app();
    QObject context;
    ZQ_QtTimerSource timers(0.01);
    std::string fired;
    QElapsedTimer since;
    since.start();
    const uint64_t c = timers.start(3000, &context, [&] { fired += "c"; });
    const uint64_t a = timers.start(1000, &context, [&] { fired += "a"; });
    const uint64_t b = timers.start(2000, &context, [&] { fired += "b"; });
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_EQ(timers.armed(), 3);
    ASSERT_TRUE(serveUntil([&] { return fired.size() == 3; }, 2500)) << fired;
    EXPECT_LT(since.elapsed(), 2500);  // well before the unscaled 3 s
    EXPECT_EQ(fired, "abc");
    EXPECT_EQ(timers.armed(), 0);
    // Ids that fired, and 0, are ignored.
    timers.cancel(a);
    timers.cancel(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(context.findChildren<QTimer*>().isEmpty());
}

TEST(QtTimerSource, CancelledAndOrphanedTimersNeverFire)
{
    app();
    QObject context;
    ZQ_QtTimerSource timers(0.01);
    bool cancelled = false, orphaned = false, ofGoneSource = false, sentinel = false;
    const uint64_t id = timers.start(1000, &context, [&] { cancelled = true; });
    timers.cancel(id);
    timers.cancel(id);
    auto gone = std::make_unique<QObject>();
    timers.start(1000, gone.get(), [&] { orphaned = true; });
    EXPECT_EQ(timers.armed(), 1);
    gone.reset();
    EXPECT_EQ(timers.armed(), 0);
    {
        ZQ_QtTimerSource shortLived(0.01);
        shortLived.start(1000, &context, [&] { ofGoneSource = true; });
    }
    // Timers fire in order: once the later sentinel has, the others would have.
    timers.start(3000, &context, [&] { sentinel = true; });
    ASSERT_TRUE(serveUntil([&] { return sentinel; }, 5000));
    EXPECT_FALSE(cancelled);
    EXPECT_FALSE(orphaned);
    EXPECT_FALSE(ofGoneSource);
    EXPECT_EQ(timers.armed(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(context.findChildren<QTimer*>().isEmpty());
}

}  // namespace

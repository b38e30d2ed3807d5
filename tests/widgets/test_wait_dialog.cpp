// The wait dialog's ticks on a clock the test steps by hand: one tick per interval, the count, the
// countdown and the bar moving with it, the close at the total; a stop holds the count and a new
// start runs on from it; a dialog destroyed while ticking leaves no tick behind.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>

#include <cstdint>
#include <memory>
#include <vector>

#include "SteppedTimers.h"
#include "WidgetTestEnv.h"
#include "widgets/PMBWaitDialog.h"

namespace {

struct Step {
    int64_t advanceMs;
    int count;
    const char* left;  // the countdown label
    bool open;
};

void walk(lvtest::SteppedTimers& timers, PMBWaitDialog& dlg, const std::vector<Step>& steps)
{
    for (const Step& s : steps) {
        timers.advance(s.advanceMs);
        SCOPED_TRACE(testing::Message() << "at " << timers.now() << " ms");
        EXPECT_EQ(dlg.tickCount(), s.count);
        EXPECT_EQ(dlg.progressBar()->value(), s.count);
        EXPECT_EQ(dlg.countdownLabel()->text(), QString::fromLatin1(s.left));
        EXPECT_EQ(dlg.isVisible(), s.open);
        EXPECT_EQ(dlg.isTicking(), s.open);
        EXPECT_EQ(timers.pending(), s.open ? 1 : 0);
    }
}

TEST(WaitDialogTicks, OneTickPerIntervalUntilTheTotalCloses)
{
    lvtest::SteppedTimers timers;
    PMBWaitDialog dlg;
    dlg.setTimerSource(&timers);
    dlg.SetText("Device is restarting");
    dlg.Start(1000, 5);
    dlg.show();
    EXPECT_EQ(timers.pending(1000), 1);
    walk(timers, dlg,
         {
             {999, 0, "", true},
             {1, 1, "4 s", true},
             {2000, 3, "2 s", true},
             {1500, 4, "1 s", true},
             {499, 4, "1 s", true},
             {1, 5, "0 s", false},  // the last tick closes it
             {10000, 5, "0 s", false},
         });
    EXPECT_EQ(dlg.progressBar()->toolTip(), "Remain0seconds");
}

TEST(WaitDialogTicks, StopHoldsTheCountAndAStartRunsOnFromIt)
{
    lvtest::SteppedTimers timers;
    PMBWaitDialog dlg;
    dlg.setTimerSource(&timers);
    dlg.Start(1000, 10);
    dlg.show();
    walk(timers, dlg, {{3000, 3, "7 s", true}});
    dlg.Stop();
    EXPECT_FALSE(dlg.isTicking());
    EXPECT_EQ(timers.pending(), 0);
    timers.advance(5000);
    EXPECT_EQ(dlg.tickCount(), 3);

    dlg.Start(500, 6);
    EXPECT_EQ(timers.pending(500), 1);
    timers.advance(499);
    EXPECT_EQ(dlg.tickCount(), 3);
    EXPECT_EQ(dlg.progressBar()->value(), 0);  // the new range starts empty until the next tick
    walk(timers, dlg,
         {
             {1, 4, "2 s", true},
             {1000, 6, "0 s", false},
         });
}

TEST(WaitDialogTicks, ADialogDestroyedWhileTickingLeavesNoTick)
{
    lvtest::SteppedTimers timers;
    auto dlg = std::make_unique<PMBWaitDialog>();
    dlg->setTimerSource(&timers);
    dlg->Start(1000, 38);
    timers.advance(2000);
    EXPECT_EQ(dlg->tickCount(), 2);
    EXPECT_EQ(timers.pending(), 1);
    dlg.reset();
    EXPECT_EQ(timers.pending(), 0);
    timers.advance(60000);  // finds nothing left to run
}

}  // namespace

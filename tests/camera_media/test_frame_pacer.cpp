// Pacing and frame-rate measure of the video worker, over a clock the test drives.
#include <gtest/gtest.h>

#include "camera/ZQ_FramePacer.h"

namespace {

TEST(FramePacer, WaitsForTheStampUpToOneSecond)
{
    struct Step {
        uint32_t ts;
        int64_t now;
        bool backlog;
        int64_t want;
    };
    const Step steps[] = {
        {1000, 50000, false, 0},     // anchor
        {1040, 50000, false, 40},    // one frame ahead
        {1440, 50040, false, 400},   // 400 ms ahead waits 400 ms
        {3000, 50440, false, 0},     // more than a second ahead: at once, new anchor
        {3040, 50440, false, 40},
        {3080, 50600, false, 0},     // late: at once, new anchor
        {3120, 50600, false, 40},
        {3160, 50610, true, 0},      // newer frames wait behind it: at once, new anchor
        {3200, 50610, false, 40},
        {4211, 50610, false, 0},     // 1001 ms ahead
        {4251, 50644, false, 6},     // 6 ms ahead waits
        {4291, 50685, false, 0},     // 5 ms ahead: at once, the anchor stays
        {4331, 50724, false, 6},
    };
    ZQ_FramePacer p;
    for (const auto& s : steps)
        EXPECT_EQ(s.want, p.delayFor(s.ts, s.now, s.backlog)) << s.ts;
}

// A device clock 5 % fast: frames stamped 42 ms apart arrive every 40 ms. The worker shows each
// when its wait is over; with the ring's backlog re-anchoring, the delay from arrival never grows.
TEST(FramePacer, LatencyStaysBoundedUnderClockDrift)
{
    for (const double stampPerMs : {1.05, 0.95}) {
        ZQ_FramePacer p;
        int64_t shown = 0;  // when the worker is free again
        int64_t worst = 0;
        std::vector<int64_t> arrivals;
        for (int i = 0; i < 3000; ++i)
            arrivals.push_back(40 * i);
        for (size_t i = 0; i < arrivals.size(); ++i) {
            const int64_t now = std::max(shown, arrivals[i]);
            const bool backlog = i + 1 < arrivals.size() && arrivals[i + 1] <= now;
            const uint32_t ts = static_cast<uint32_t>(1000 + 40 * i * stampPerMs);
            shown = now + p.delayFor(ts, now, backlog);
            worst = std::max(worst, shown - arrivals[i]);
        }
        EXPECT_LE(worst, 80) << stampPerMs;
    }
}

TEST(FramePacer, StampsWrapAround)
{
    ZQ_FramePacer p;
    EXPECT_EQ(0, p.delayFor(0xFFFFFFF0u, 100, false));
    EXPECT_EQ(40, p.delayFor(0x00000018u, 100, false));
}

TEST(FpsMeter, WindowOfThreeSeconds)
{
    ZQ_FpsMeter m;
    // 45 frames inside the window, then the closing frame.
    for (int i = 0; i < 45; ++i)
        EXPECT_EQ(-1, m.onFrame(10000 + i * 66));
    EXPECT_EQ(15, m.onFrame(13000));
    // The next frame opens a new window.
    EXPECT_EQ(-1, m.onFrame(13040));
    EXPECT_EQ(0, m.onFrame(16040));
}

TEST(RecordTimeStamp, AlwaysRises)
{
    EXPECT_EQ(200u, recordTimeStamp(200, 100));
    EXPECT_EQ(110u, recordTimeStamp(100, 100));
    EXPECT_EQ(110u, recordTimeStamp(50, 100));
    EXPECT_EQ(110u, recordTimeStamp(0, 100));
}

}  // namespace

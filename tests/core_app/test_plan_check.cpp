// The quarter-hour plan check at the edges of every day and of the week, with the clock handed in.
#include <gtest/gtest.h>

#include <QDateTime>

#include "core/records/ZQ_PlanRecordInfo.h"

namespace {

// 2024-06-02 is a Sunday; day d of that week is 2024-06-(2 + d).
QDateTime at(int day, int hour, int minute)
{
    return QDateTime(QDate(2024, 6, 2).addDays(day), QTime(hour, minute));
}

TEST(PlanCheck, DayAndWeekBoundaries)
{
    struct Case {
        int day, hour, minute;  // the local time asked about
        int selectDay, selectQuarter;  // the one quarter hour the plan selects
        int expect;
    };
    const Case cases[] = {
        // Saturday's last minute and the week's first minute, each seen only by its own bit.
        {6, 23, 59, 6, 95, 1}, {6, 23, 59, 0, 0, 0}, {7, 0, 0, 0, 0, 1}, {7, 0, 0, 6, 95, 0},
        {0, 0, 0, 0, 0, 1}, {0, 0, 14, 0, 0, 1}, {0, 0, 15, 0, 0, 0},
        // Word edges inside a day: quarter 31 is bit 31 of word 0, 32 is bit 0 of word 1.
        {3, 7, 59, 3, 31, 1}, {3, 8, 0, 3, 31, 0}, {3, 8, 0, 3, 32, 1}, {3, 15, 59, 3, 63, 1},
        {3, 16, 0, 3, 64, 1},
        // Midnight between two weekdays.
        {1, 23, 59, 1, 95, 1}, {2, 0, 0, 1, 95, 0}, {2, 0, 0, 2, 0, 1},
        // Quarter-hour edges within an hour.
        {4, 10, 0, 4, 40, 1}, {4, 10, 14, 4, 40, 1}, {4, 10, 15, 4, 40, 0}, {4, 10, 15, 4, 41, 1},
        {4, 9, 59, 4, 40, 0},
    };
    for (const auto& c : cases) {
        ZQ_PlanRecordInfo plan;
        plan.set15MinutesFlag(c.selectDay, c.selectQuarter, true);
        const QDateTime t = at(c.day, c.hour, c.minute);
        EXPECT_EQ(plan.isNeedPlanRecordAt(t), c.expect)
            << t.toString("ddd hh:mm").toStdString() << " plan day " << c.selectDay << " quarter "
            << c.selectQuarter;
    }
}

TEST(PlanCheck, EmptyPlanNeverAndFullWeekAlways)
{
    ZQ_PlanRecordInfo none, all;
    for (int w = 0; w < ZQ_PlanRecordInfo::kWordCount; ++w)
        all.setWord(w, -1);
    for (int minute = 0; minute < 7 * 24 * 60; minute += 13) {
        const QDateTime t = at(minute / (24 * 60), (minute / 60) % 24, minute % 60);
        EXPECT_EQ(none.isNeedPlanRecordAt(t), 0);
        EXPECT_EQ(all.isNeedPlanRecordAt(t), 1);
    }
}

}  // namespace

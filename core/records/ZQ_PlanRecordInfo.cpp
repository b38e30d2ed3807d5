/*
 * Answers whether a moment falls in a weekly plan by turning it into a day and a quarter hour,
 * then into a word and a bit. The quarter-hour getter and setter go through word() and setWord(),
 * which reach the 21 separate fields through one table of member pointers, while the bit
 * arithmetic stays in ZQ_WeekMask.
 */
#include "core/records/ZQ_PlanRecordInfo.h"

#include "core/records/ZQ_WeekMask.h"

namespace {
using Word = int32_t ZQ_PlanRecordInfo::*;
// The order must match ZQ_WeekMask::wordIndex, 3 * day + m with Sunday first; swapping two entries
// would move selected hours elsewhere in the week.
constexpr Word kWords[ZQ_PlanRecordInfo::kWordCount] = {
    &ZQ_PlanRecordInfo::time_sun0, &ZQ_PlanRecordInfo::time_sun1, &ZQ_PlanRecordInfo::time_sun2,
    &ZQ_PlanRecordInfo::time_mon0, &ZQ_PlanRecordInfo::time_mon1, &ZQ_PlanRecordInfo::time_mon2,
    &ZQ_PlanRecordInfo::time_tue0, &ZQ_PlanRecordInfo::time_tue1, &ZQ_PlanRecordInfo::time_tue2,
    &ZQ_PlanRecordInfo::time_wed0, &ZQ_PlanRecordInfo::time_wed1, &ZQ_PlanRecordInfo::time_wed2,
    &ZQ_PlanRecordInfo::time_thu0, &ZQ_PlanRecordInfo::time_thu1, &ZQ_PlanRecordInfo::time_thu2,
    &ZQ_PlanRecordInfo::time_fri0, &ZQ_PlanRecordInfo::time_fri1, &ZQ_PlanRecordInfo::time_fri2,
    &ZQ_PlanRecordInfo::time_sat0, &ZQ_PlanRecordInfo::time_sat1, &ZQ_PlanRecordInfo::time_sat2,
};
}  // namespace

int32_t ZQ_PlanRecordInfo::word(int index) const
{
    if (index < 0 || index >= kWordCount)
        return 0;
    return this->*kWords[index];
}

void ZQ_PlanRecordInfo::setWord(int index, int32_t value)
{
    if (index < 0 || index >= kWordCount)
        return;
    this->*kWords[index] = value;
}

bool ZQ_PlanRecordInfo::get15MinutesItemSelectedFlag(int day, int quarter) const
{
    if (!ZQ_WeekMask::validSlot(day, quarter))
        return false;
    return ZQ_WeekMask::bitOf(word(ZQ_WeekMask::wordIndex(day, quarter)), quarter);
}

void ZQ_PlanRecordInfo::set15MinutesFlag(int day, int quarter, bool on)
{
    if (!ZQ_WeekMask::validSlot(day, quarter))
        return;
    const int index = ZQ_WeekMask::wordIndex(day, quarter);
    setWord(index, ZQ_WeekMask::withBit(word(index), quarter, on));
}

int ZQ_PlanRecordInfo::isNeedPlanRecord() const
{
    return isNeedPlanRecordAt(QDateTime::currentDateTime());
}

int ZQ_PlanRecordInfo::isNeedPlanRecordAt(const QDateTime& localTime) const
{
    const int day = localTime.date().dayOfWeek() % 7;  // Qt counts Monday 1 .. Sunday 7
    const QTime t = localTime.time();
    // Wednesday 14:50 gives day 3 and quarter 4 * 14 + 3 = 59, so word 3 * 3 + 1 = 10 (time_wed1),
    // bit 27. An invalid time has hour -1 and gives -4, which the slot check turns into 0.
    const int quarter = 4 * t.hour() + t.minute() / 15;
    return get15MinutesItemSelectedFlag(day, quarter) ? 1 : 0;
}

#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

// A named weekly recording plan. Each day (Sunday first) holds 96 quarter hours in three 32-bit
// words: bit k of word m is quarter hour 32 m + k. A word with bit 31 set is stored negative.
class ZQ_PlanRecordInfo {
public:
    static constexpr int kWordCount = 21;

    bool operator==(const ZQ_PlanRecordInfo& other) const
    {
        return name == other.name && ID == other.ID;
    }

    // Word 3 day + m, 0..20; outside that range word() is 0 and setWord() does nothing.
    int32_t word(int index) const;
    void setWord(int index, int32_t value);

    // Bit of quarter hour 0..95 of day 0 (Sunday)..6; false outside those ranges.
    bool get15MinutesItemSelectedFlag(int day, int quarter) const;
    void set15MinutesFlag(int day, int quarter, bool on);

    // 1 when the current local quarter hour of the week is selected, else 0.
    int isNeedPlanRecord() const;
    int isNeedPlanRecordAt(const QDateTime& localTime) const;

    QString name;
    int32_t time_sun0 = 0, time_sun1 = 0, time_sun2 = 0;
    int32_t time_mon0 = 0, time_mon1 = 0, time_mon2 = 0;
    int32_t time_tue0 = 0, time_tue1 = 0, time_tue2 = 0;
    int32_t time_wed0 = 0, time_wed1 = 0, time_wed2 = 0;
    int32_t time_thu0 = 0, time_thu1 = 0, time_thu2 = 0;
    int32_t time_fri0 = 0, time_fri1 = 0, time_fri2 = 0;
    int32_t time_sat0 = 0, time_sat1 = 0, time_sat2 = 0;
    QString record_time;
    QString create_time;  // yyyy-MM-dd_hh:mm:ss, set by the plan dialog
    int32_t file_len = 0;
    int32_t stop_less_disk = 0;
    int32_t rewrite_less_disk = 0;
    int32_t ID = 0;       // row id in tab_planrecord; updates are keyed on it
};

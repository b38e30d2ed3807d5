#pragma once

#include <QString>

#include <cstdint>

// One row of tab_alarm_log.
class ZQ_AlarmInfo {
public:
    ZQ_AlarmInfo() = default;
    ZQ_AlarmInfo(int event_type, const QString& did, const QString& create_time);

    bool operator==(const ZQ_AlarmInfo& other) const { return ID == other.ID; }

    int32_t ID = 0;
    int32_t event_type = 0;
    QString create_time;  // the day, one blank, the time of day: sorts in time order as text
    QString did;
};

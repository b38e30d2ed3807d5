/*
 * Builds an alarm record from its three values; ID stays 0.
 */
#include "core/records/ZQ_AlarmInfo.h"

ZQ_AlarmInfo::ZQ_AlarmInfo(int eventType, const QString& deviceId, const QString& createTime)
    : event_type(eventType), create_time(createTime), did(deviceId)
{
}

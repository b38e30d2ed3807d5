/*
 * Plain calculations on a device's zone offset and clock reading, with no window and no state:
 * offset to table row and back, reading to text, reading to the clock value to store.
 */
#include "remotesettings/ZQ_TimeSetRules.h"

#include <QDateTime>

namespace ZQ_TimeSetRules {

const tag_stConstItem* shownTable(int series, int* count)
{
    if (series == 5) {
        *count = TIME_ZONE_NAME_TABLE_COUNT;
        return g_stTimeZoneNameTable;
    }
    *count = TIME_ZONE_TABLE_COUNT;
    return g_stTimeZoneTable;
}

// When several rows share an offset the earliest wins, so a row turned into its offset and back
// can come out as another row.
int firstRowOfOffset(const tag_stConstItem* table, int count, int offset)
{
    for (int i = 0; i < count; ++i)
        if (table[i].value == offset)
            return i;
    return -1;
}

int offsetOfRow(const tag_stConstItem* table, int count, int row, int fallback)
{
    return row >= 0 && row < count ? table[row].value : fallback;
}

QString timeText(int64_t now, int32_t tz)
{
    // The zone is added by hand and the sum shown as UTC, so the PC's own zone plays no part: now
    // 0 with tz 3600 gives 1970-01-01 01:00:00.
    const QDateTime t = QDateTime::fromSecsSinceEpoch(qint64(now) + qint64(tz), Qt::UTC);
    const QDate d = t.date();
    const QTime h = t.time();
    return QString::asprintf("%4d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), h.hour(), h.minute(),
                             h.second());
}

int32_t advancedNow(int64_t readTime, int64_t elapsedMs)
{
    const int64_t seconds = readTime + (elapsedMs > 0 ? elapsedMs / 1000 : 0);
    // Keeps the low 32 bits: 2147483647 read 1500 ms ago gives 2147483648, stored as -2147483648.
    return int32_t(uint32_t(uint64_t(seconds)));
}

}  // namespace ZQ_TimeSetRules

#pragma once
// The date page's rules without a window: which zone table a series shows, the row of an offset,
// the time text, and the clock a save sends. Table-tested.
#include <QString>

#include <cstdint>

#include "core/constants/ZQ_ConstDef.h"

namespace ZQ_TimeSetRules {

// The zone table a camera of that series is offered: the 79 named zones for series 5, else the
// 29 offsets. *count gets its length.
const tag_stConstItem* shownTable(int series, int* count);
// The first row of the table whose offset is `offset`; -1 when none is.
int firstRowOfOffset(const tag_stConstItem* table, int count, int offset);
// The offset of a row, or `fallback` for a row outside the table.
int offsetOfRow(const tag_stConstItem* table, int count, int row, int fallback);
// The camera's local time at the reading: UTC calendar time of now + tz as
// "%4d-%02d-%02d %02d:%02d:%02d" (64-bit sum, so no value overflows).
QString timeText(int64_t now, int32_t tz);
// The clock a save sends: the time read plus the whole seconds elapsed since the reading
// (a negative elapsed time counts as none), as the record's 32-bit field.
int32_t advancedNow(int64_t readTime, int64_t elapsedMs);

}  // namespace ZQ_TimeSetRules

/*
 * Copying takes all members while equality looks at the key only, so two records with empty keys
 * are equal.
 */
#include "playback/ZQ_SDRecordInfo.h"

ZQ_SDRecordInfo::ZQ_SDRecordInfo() = default;
ZQ_SDRecordInfo::ZQ_SDRecordInfo(const ZQ_SDRecordInfo& other) = default;
ZQ_SDRecordInfo& ZQ_SDRecordInfo::operator=(const ZQ_SDRecordInfo& other) = default;
ZQ_SDRecordInfo::~ZQ_SDRecordInfo() = default;

bool ZQ_SDRecordInfo::operator==(const ZQ_SDRecordInfo& other) const
{
    return sKey.compare(other.sKey, Qt::CaseSensitive) == 0;
}

#pragma once
// One recording of a camera's memory card as a value: two texts, three numbers, the key text by
// which two records are the same recording, a status number and a progress. Records compare by
// their keys alone, letter case counting.
#include <QString>

#include <cstdint>

class ZQ_SDRecordInfo {
public:
    ZQ_SDRecordInfo();
    ZQ_SDRecordInfo(const ZQ_SDRecordInfo& other);
    ZQ_SDRecordInfo& operator=(const ZQ_SDRecordInfo& other);
    ~ZQ_SDRecordInfo();

    bool operator==(const ZQ_SDRecordInfo& other) const;
    bool operator!=(const ZQ_SDRecordInfo& other) const { return !(*this == other); }

    QString sBeginTime;
    QString sEndTime;
    int32_t nLength = 0;
    int32_t nSize = 0;
    int32_t nRecordType = 0;
    QString sKey;  // the file's name on the card
    int32_t nStatus = 0;
    float fProgress = 0.0f;
};

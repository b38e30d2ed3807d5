#pragma once
// The decisions of local recording and snapshots, without files or clocks: the low-disk policy,
// file names, and what a recording declares to the MP4 writer. The camera (ZQ_CameraRecord.cpp)
// and its tests use them.
#include <QDateTime>
#include <QString>

#include <cstdint>

class ZQ_RecordPolicy {
public:
    // Recording types and their file prefixes: 1 plan "P_", 2 alarm "A_", 3 (and any other) by
    // hand "H_".
    enum { RECORD_PLAN = 1, RECORD_ALARM = 2, RECORD_HAND = 3 };

    enum LowDiskAction {
        LOWDISK_RECORD = 0,         // enough room, or no answer from the file system
        LOWDISK_CLEAN_THEN_RECORD,  // delete the oldest day of recordings, then record anyway
        LOWDISK_REFUSE,             // stop any recording and refuse (-11)
    };
    // freeMiB <= 0 (the file system gave no answer) never blocks recording. Limits are in GB of
    // 1024 MiB; the limit itself counts as low.
    static LowDiskAction lowDiskAction(bool rewrite, int rewriteLimitGB, int stopLimitGB, int64_t freeMiB);

    static QString prefixForType(int type);
    // deviceDir + separator + prefix + "yyyy-MM-dd__hh-mm-ss" + ".mp4".
    static QString recordFilePath(const QString& deviceDir, int type, const QDateTime& localStart);
    // deviceDir + separator + "yyyy-MM-dd__hh-mm-ss" + ".png".
    static QString snapshotFilePath(const QString& deviceDir, const QDateTime& localTime);

    // The maximum file length from the length setting (minutes); 30 minutes when not positive.
    static int64_t maxFileLengthMs(int minutes);

    // The frame size declared by the device record's resolution code (the writer replaces it by
    // the size in the first key frame's SPS).
    static void declaredSize(int videoReso, int* width, int* height);
    // Width and height from the SPS at the start of an H.264 key frame; false when there is none.
    static bool sizeFromKeyFrame(const uint8_t* frame, int len, int* width, int* height);

    // Video codec of the writer for a stream kind: 2 (H.264) -> 2, 1 (Motion JPEG) -> 1, else 0.
    static int videoCodecForKind(int streamKind);
    // Audio type of the writer for the device's audio codec: G.726, G.711 A-law and AAC are
    // recorded as they are; IMA ADPCM and unknown codecs are not recorded (0).
    static int audioTypeForCodec(int audioCodec);
    // Sample rate of an audio format code (4 x rate index + 2; a frame head's code, or the AV
    // record's): 8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000 Hz by index; 8000 for
    // a code past the table.
    static int sampleRateForFormatCode(int code);
    // Sample rate written in an AAC frame's ADTS header; 0 when the frame has none or it is damaged.
    static int sampleRateFromAdts(const uint8_t* frame, int len);
};

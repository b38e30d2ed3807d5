/*
 * Works out what a recording needs to know before it starts: whether the disk allows it, what the
 * file is called, and which size, codec and sample rate to declare. Each function depends on its
 * arguments alone and keeps no state, and most unknown codes fall back to a usable default.
 */
#include "camera/ZQ_RecordPolicy.h"

#include <QDir>

#include "media/VX_MP4/VXMP4.h"

ZQ_RecordPolicy::LowDiskAction ZQ_RecordPolicy::lowDiskAction(bool rewrite, int rewriteLimitGB, int stopLimitGB,
                                                              int64_t freeMiB)
{
    if (freeMiB <= 0)
        return LOWDISK_RECORD;
    // A limit of 2 GB gives 2048 MiB: 2048 free is low, 2049 is not.
    const int64_t limitMiB = static_cast<int64_t>(rewrite ? rewriteLimitGB : stopLimitGB) * 1024;
    if (freeMiB > limitMiB)
        return LOWDISK_RECORD;
    return rewrite ? LOWDISK_CLEAN_THEN_RECORD : LOWDISK_REFUSE;
}

QString ZQ_RecordPolicy::prefixForType(int type)
{
    switch (type) {
    case RECORD_PLAN:
        return QStringLiteral("P_");
    case RECORD_ALARM:
        return QStringLiteral("A_");
    default:
        return QStringLiteral("H_");
    }
}

QString ZQ_RecordPolicy::recordFilePath(const QString& deviceDir, int type, const QDateTime& localStart)
{
    return deviceDir + QDir::separator() + prefixForType(type) +
           localStart.toString(QStringLiteral("yyyy-MM-dd__hh-mm-ss")) + QStringLiteral(".mp4");
}

QString ZQ_RecordPolicy::snapshotFilePath(const QString& deviceDir, const QDateTime& localTime)
{
    return deviceDir + QDir::separator() + localTime.toString(QStringLiteral("yyyy-MM-dd__hh-mm-ss")) +
           QStringLiteral(".png");
}

int64_t ZQ_RecordPolicy::maxFileLengthMs(int minutes)
{
    // Widened before multiplying, as 32 bits would overflow from 35792 minutes on.
    return minutes > 0 ? static_cast<int64_t>(minutes) * 60000 : 1800000;
}

void ZQ_RecordPolicy::declaredSize(int videoReso, int* width, int* height)
{
    static const int sizes[7][2] = {{160, 120}, {320, 240}, {640, 480}, {640, 360},
                                    {1280, 720}, {1280, 960}, {1280, 1080}};
    const bool known = videoReso >= 0 && videoReso < 7;
    *width = known ? sizes[videoReso][0] : 640;
    *height = known ? sizes[videoReso][1] : 480;
}

bool ZQ_RecordPolicy::sizeFromKeyFrame(const uint8_t* frame, int len, int* width, int* height)
{
    if (!frame || len <= 0)
        return false;
    // The caller's width and height are written only on success, so defaults set beforehand
    // survive a false.
    int wh[2] = {0, 0};
    if (VXMP4_PreGetWHFromIFrame(frame, len, wh, 2) != 0 || wh[0] <= 0 || wh[1] <= 0)
        return false;
    *width = wh[0];
    *height = wh[1];
    return true;
}

int ZQ_RecordPolicy::videoCodecForKind(int streamKind)
{
    return streamKind == 2 ? 2 : (streamKind == 1 ? 1 : 0);
}

int ZQ_RecordPolicy::audioTypeForCodec(int audioCodec)
{
    switch (audioCodec) {
    case VXMP4_AUDIO_G726:
    case VXMP4_AUDIO_G711A:
    case VXMP4_AUDIO_AAC:
        return audioCodec;
    default:
        return VXMP4_AUDIO_NONE;
    }
}

int ZQ_RecordPolicy::sampleRateForFormatCode(int code)
{
    static const int rates[9] = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
    // Code 14 gives index 3, so 16000 Hz. The division turns -1 into 0, hence the separate test
    // for negative codes.
    const int index = code / 4;
    return code >= 0 && index < 9 ? rates[index] : 8000;
}

int ZQ_RecordPolicy::sampleRateFromAdts(const uint8_t* frame, int len)
{
    static const int rates[13] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350};
    // 12-bit sync word, then layer 0; the rate index is bits 2..5 of the third byte.
    if (!frame || len < 7 || frame[0] != 0xFF || (frame[1] & 0xF6) != 0xF0)
        return 0;
    // A third byte of 0x50 gives index 4, so 44100 Hz; indexes 13 to 15 have no rate here and give
    // 0.
    const int index = (frame[2] >> 2) & 0x0F;
    return index < 13 ? rates[index] : 0;
}

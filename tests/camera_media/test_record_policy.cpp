// Recording decisions from tables: the low-disk policy, file names, declared sizes and rates.
#include <gtest/gtest.h>

#include <QDir>

#include "camera/ZQ_RecordPolicy.h"

namespace {

// Pins the recorder's decisions as plain value-in, value-out calls made without an object, so no
// test depends on another or on a real disk or camera. Most checks loop over a table and use
// EXPECT, which lets the remaining rows run after a mismatch. The rows concentrate on boundaries
// and on the fallback for unknown input.
TEST(RecordPolicy, LowDisk)
{
    struct Case {
        bool rewrite;
        int rewriteGB, stopGB;
        int64_t freeMiB;
        ZQ_RecordPolicy::LowDiskAction want;
    };
    // The rewrite flag picks which limit counts, and the other is set so that a mix-up shows: with
    // rewrite on, 1025 MiB is above 1 GB (1024 MiB) but would be low against 5 GB. The limit
    // itself still counts as low.
    const Case cases[] = {
        {true, 1, 5, 900, ZQ_RecordPolicy::LOWDISK_CLEAN_THEN_RECORD},
        {true, 1, 5, 1024, ZQ_RecordPolicy::LOWDISK_CLEAN_THEN_RECORD},
        {true, 1, 5, 1025, ZQ_RecordPolicy::LOWDISK_RECORD},
        {false, 5, 1, 1024, ZQ_RecordPolicy::LOWDISK_REFUSE},
        {false, 5, 1, 1025, ZQ_RecordPolicy::LOWDISK_RECORD},
        {false, 5, 1, 0, ZQ_RecordPolicy::LOWDISK_RECORD},   // no answer from the file system
        {true, 5, 1, 0, ZQ_RecordPolicy::LOWDISK_RECORD},
        {false, 5, 1, -1, ZQ_RecordPolicy::LOWDISK_RECORD},
        {false, 0, 0, 1, ZQ_RecordPolicy::LOWDISK_RECORD},   // no limit set
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.want, ZQ_RecordPolicy::lowDiskAction(c.rewrite, c.rewriteGB, c.stopGB, c.freeMiB))
            << c.rewrite << " " << c.rewriteGB << " " << c.stopGB << " " << c.freeMiB;
}

TEST(RecordPolicy, FileNames)
{
    // Every part from month to second has one digit, so a lost leading zero changes the name.
    const QDateTime t(QDate(2026, 3, 7), QTime(9, 5, 4));
    const QString sep = QDir::separator();
    struct Case {
        int type;
        const char* prefix;
    };
    // Types 7 and 0 are unknown and share the prefix of type 3.
    const Case cases[] = {{1, "P_"}, {2, "A_"}, {3, "H_"}, {7, "H_"}, {0, "H_"}};
    for (const auto& c : cases)
        EXPECT_EQ("/rec" + sep + "192_168_1_10_80" + sep + c.prefix + "2026-03-07__09-05-04.mp4",
                  ZQ_RecordPolicy::recordFilePath("/rec" + sep + "192_168_1_10_80", c.type, t));
    EXPECT_EQ("/rec" + sep + "VXA-123" + sep + "2026-03-07__09-05-04.png",
              ZQ_RecordPolicy::snapshotFilePath("/rec" + sep + "VXA-123", t));
}

TEST(RecordPolicy, LengthsSizesAndCodecs)
{
    EXPECT_EQ(1800000, ZQ_RecordPolicy::maxFileLengthMs(0));
    EXPECT_EQ(1800000, ZQ_RecordPolicy::maxFileLengthMs(-3));
    EXPECT_EQ(300000, ZQ_RecordPolicy::maxFileLengthMs(5));

    // Codes 7 and -1 lie outside 0 to 6 and fall back to 640x480, the size of code 2.
    const int sizes[][3] = {{0, 160, 120}, {1, 320, 240}, {2, 640, 480}, {3, 640, 360}, {4, 1280, 720},
                            {5, 1280, 960}, {6, 1280, 1080}, {7, 640, 480}, {-1, 640, 480}};
    for (const auto& s : sizes) {
        // Cleared for each row, so a call that writes nothing cannot pass on the previous row's
        // size.
        int w = 0, h = 0;
        ZQ_RecordPolicy::declaredSize(s[0], &w, &h);
        EXPECT_EQ(s[1], w) << s[0];
        EXPECT_EQ(s[2], h) << s[0];
    }

    EXPECT_EQ(2, ZQ_RecordPolicy::videoCodecForKind(2));
    EXPECT_EQ(1, ZQ_RecordPolicy::videoCodecForKind(1));
    EXPECT_EQ(0, ZQ_RecordPolicy::videoCodecForKind(0));
    const int audio[][2] = {{256, 0}, {257, 257}, {258, 258}, {259, 259}, {0, 0}, {300, 0}};
    for (const auto& a : audio)
        EXPECT_EQ(a[1], ZQ_RecordPolicy::audioTypeForCodec(a[0])) << a[0];
}

TEST(RecordPolicy, SampleRates)
{
    // The rows fit one rate per four codes: 12, 14 and 15 all give 16000. From 36 up, and below
    // zero, the answer is 8000.
    const int codes[][2] = {{0, 8000},   {2, 8000},   {6, 11025},  {10, 12000}, {12, 16000}, {14, 16000},
                            {15, 16000}, {18, 22050}, {22, 24000}, {26, 32000}, {30, 44100}, {34, 48000},
                            {36, 8000},  {255, 8000}, {-1, 8000}};
    for (const auto& c : codes)
        EXPECT_EQ(c[1], ZQ_RecordPolicy::sampleRateForFormatCode(c[0])) << c[0];

    // ADTS headers: sync word, MPEG-4, no CRC, AAC LC, the rate index in bits 2..5 of byte 2.
    const int adts[][2] = {{3, 48000}, {4, 44100}, {8, 16000}, {9, 12000}, {10, 11025}, {11, 8000}};
    for (const auto& a : adts) {
        // Index 4 shifts to 0x10 and makes byte 2 0x50, which must read back as 44100.
        const uint8_t frame[7] = {0xFF, 0xF1, static_cast<uint8_t>(0x40 | (a[0] << 2)), 0x80, 0x10, 0x1F, 0xFC};
        EXPECT_EQ(a[1], ZQ_RecordPolicy::sampleRateFromAdts(frame, 7)) << a[0];
    }
    // The last two rows keep the valid index 4 in 0x50, so only the sync word or the layer can
    // cause the rejection.
    const uint8_t bad[][7] = {{0xFF, 0xF1, 0x40 | (13 << 2), 0, 0, 0, 0},  // reserved index
                              {0xFE, 0xF1, 0x50, 0, 0, 0, 0},              // no sync word
                              {0xFF, 0xF3, 0x50, 0, 0, 0, 0}};             // layer not 0
    for (const auto& b : bad)
        EXPECT_EQ(0, ZQ_RecordPolicy::sampleRateFromAdts(b, 7));
    EXPECT_EQ(0, ZQ_RecordPolicy::sampleRateFromAdts(bad[0], 6));
    // A null frame gives 0 even with a full length.
    EXPECT_EQ(0, ZQ_RecordPolicy::sampleRateFromAdts(nullptr, 7));
}

}  // namespace

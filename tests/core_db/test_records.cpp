/*
 * Checks the record types by themselves, without a database: default values, copies, equality and
 * the results they compute from their fields. Two computations carry most of the cases. One builds
 * a device's record folder name from its did, isp2p and port; the other keeps a weekly plan as one
 * bit for each quarter of an hour, set by day and quarter and asked by date and time. The default
 * password is state shared between ZQ_DeviceInfo records, so the test that sets it also clears it.
 */
#include <gtest/gtest.h>

#include "core/records/ZQ_AlarmInfo.h"
#include "core/records/ZQ_DeviceInfo.h"
#include "core/records/ZQ_GroupInfo.h"
#include "core/records/ZQ_PlanRecordInfo.h"

namespace {

TEST(DeviceInfo, NewRecordAndCopies)
{
    // Has to come before d is built, because a new record takes its pwd from this shared value.
    ZQ_DeviceInfo::setDefaultPassword(QStringLiteral("135790"));
    ZQ_DeviceInfo d;
    EXPECT_EQ(d.ID, 0);
    EXPECT_EQ(d.port, 80);
    EXPECT_EQ(d.user, "admin");
    EXPECT_EQ(d.pwd, "135790");
    EXPECT_EQ(d.isp2p, 1);
    EXPECT_EQ(d.isbrand, 1);
    EXPECT_EQ(d.video_reso, 2);
    EXPECT_EQ(d.dev_max_chan_num, 1);
    EXPECT_EQ(d.reserve1, 0);
    EXPECT_EQ(d.reserve2, 5);
    EXPECT_TRUE(d.folder_name.isEmpty());
    // Moved away from the default 5, so a copy that fell back to defaults would be noticed.
    d.reserve2 = 3;
    ZQ_DeviceInfo copy(d);
    EXPECT_EQ(copy.reserve2, 3);
    EXPECT_EQ(copy.reserve1, 0);
    ZQ_DeviceInfo::setDefaultPassword(QString());
}

TEST(DeviceInfo, FolderNames)
{
    struct Case { const char* did; int isp2p; int port; const char* expect; };
    // With isp2p 0 dots become underscores and the port is appended; with isp2p 1 neither happens.
    // Slashes and backslashes are replaced in both kinds. The names ".." and "" get an underscore
    // in front, since they would otherwise mean the parent folder or the record folder itself.
    const Case cases[] = {
        {"10.0.0.7", 0, 8080, "10_0_0_7_8080"},
        {"192.168.1.10", 0, 80, "192_168_1_10_80"},
        {"VXL-123456-ABCDE", 1, 80, "VXL-123456-ABCDE"},
        {"cam.v1.2", 1, 80, "cam.v1.2"},  // a P2P device ID keeps its dots
        {"../../etc", 1, 80, ".._.._etc"},  // never leaves the record folder
        {"..", 1, 80, "_.."},
        {"", 1, 80, "_"},
        {"a\\b/c", 0, 81, "a_b_c_81"},
    };
    for (const auto& c : cases) {
        ZQ_DeviceInfo d;
        d.did = QString::fromUtf8(c.did);
        d.isp2p = c.isp2p;
        d.port = c.port;
        EXPECT_EQ(d.getFileFolderName(), QString::fromUtf8(c.expect)) << c.did;
        // The call also keeps its result in folder_name.
        EXPECT_EQ(d.folder_name, QString::fromUtf8(c.expect));
    }
}

TEST(DeviceInfo, SameDeviceIsDecidedByTheOtherRecord)
{
    ZQ_DeviceInfo a;  // P2P
    a.did = "HOST";
    a.port = 80;
    ZQ_DeviceInfo b;  // by address
    b.did = "HOST";
    b.isp2p = 0;
    b.port = 81;
    // The argument's kind picks the rule: a record by address must match in port too, and 80 is
    // not 81, while a P2P record matches on did alone. The comparison is therefore not symmetric.
    EXPECT_FALSE(a.isTheSame(b));
    EXPECT_TRUE(b.isTheSame(a));
    EXPECT_TRUE(b == a);
    ZQ_DeviceInfo lower = a;
    lower.did = "host";
    // The did is compared with case.
    EXPECT_FALSE(lower.isTheSame(a));
}

TEST(GroupInfo, CamerasAreNotOwned)
{
    ZQ_GroupInfo g(7, 1, QStringLiteral("Garden"));
    // Made-up addresses: the group may store and compare these pointers, but reading or deleting
    // through one would crash the test.
    auto* cam1 = reinterpret_cast<ZQ_Camera*>(0x10);
    auto* cam2 = reinterpret_cast<ZQ_Camera*>(0x20);
    g.addCamera(cam1);
    g.addCamera(cam1);
    // The same camera added twice is kept twice; removing one that is not in the list answers 0
    // and changes nothing.
    EXPECT_EQ(g.cameras.size(), 2);
    EXPECT_EQ(g.removeCamea(cam2), 0);
    EXPECT_EQ(g.cameras.size(), 2);
    // Only the ID 7 agrees, and that is enough for equality.
    ZQ_GroupInfo other(7, 2, QStringLiteral("else"));
    EXPECT_TRUE(g == other);
}

TEST(AlarmInfo, Fields)
{
    ZQ_AlarmInfo a(3, QStringLiteral("DID"), QStringLiteral("2024-05-01 10:00:00"));
    EXPECT_EQ(a.ID, 0);
    EXPECT_EQ(a.event_type, 3);
    ZQ_AlarmInfo b;
    EXPECT_TRUE(a == b);  // ID only
}

TEST(PlanRecordInfo, QuarterHoursOfTheWeek)
{
    ZQ_PlanRecordInfo p;
    for (int w = 0; w < ZQ_PlanRecordInfo::kWordCount; ++w)
        EXPECT_EQ(p.word(w), 0);
    // A day's 96 quarters fill three 32-bit words: quarter q is bit q % 32 of word q / 32. Quarter
    // 95 is bit 31 of word 2, the sign bit, hence INT32_MIN; quarter 40 is bit 8 of word 1.
    p.set15MinutesFlag(0, 0, true);
    EXPECT_EQ(p.time_sun0, 1);
    p.set15MinutesFlag(6, 95, true);
    EXPECT_EQ(p.time_sat2, INT32_MIN);
    p.set15MinutesFlag(1, 40, true);
    EXPECT_EQ(p.time_mon1, 1 << 8);
    p.set15MinutesFlag(7, 0, true);   // out of range: nothing
    p.set15MinutesFlag(0, 96, true);
    p.set15MinutesFlag(-1, 3, true);
    EXPECT_FALSE(p.get15MinutesItemSelectedFlag(7, 0));
    EXPECT_FALSE(p.get15MinutesItemSelectedFlag(0, -1));

    // 2024-06-02 is a Sunday, 2024-06-08 a Saturday, 2024-06-03 a Monday.
    struct Case { const char* when; int expect; };
    // The bits set above cover Sunday 00:00, Monday 10:00 and Saturday 23:45, each for 15 minutes.
    // The times lie on both sides of those edges: 10:14 still records, 10:15 does not.
    const Case cases[] = {
        {"2024-06-02 00:00", 1}, {"2024-06-02 00:15", 0}, {"2024-06-08 23:59", 1},
        {"2024-06-08 23:44", 0}, {"2024-06-03 10:00", 1}, {"2024-06-03 10:14", 1},
        {"2024-06-03 10:15", 0}, {"2024-06-03 09:59", 0},
    };
    for (const auto& c : cases) {
        const QDateTime t = QDateTime::fromString(QString::fromLatin1(c.when), "yyyy-MM-dd hh:mm");
        ASSERT_TRUE(t.isValid());
        EXPECT_EQ(p.isNeedPlanRecordAt(t), c.expect) << c.when;
    }
    ZQ_PlanRecordInfo allDay;
    for (int q = 0; q < 96; ++q)
        allDay.set15MinutesFlag(3, q, true);
    // All 32 bits set read as -1 in a signed word.
    EXPECT_EQ(allDay.time_wed0, -1);
    // Steps of 7 minutes are shorter than a quarter, so none of Wednesday's 96 quarters is
    // skipped.
    for (int minute = 0; minute < 24 * 60; minute += 7) {
        const QDateTime t(QDate(2024, 6, 5), QTime(minute / 60, minute % 60));
        EXPECT_EQ(allDay.isNeedPlanRecordAt(t), 1) << minute;
    }
    ZQ_PlanRecordInfo a, b;
    a.name = b.name = "same";
    b.ID = 2;
    EXPECT_FALSE(a == b);
    ZQ_PlanRecordInfo copy = p;
    EXPECT_EQ(copy.time_sat2, INT32_MIN);
}

}  // namespace

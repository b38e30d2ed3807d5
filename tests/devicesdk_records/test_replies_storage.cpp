// Replies of the alarm, serial-alarm, SD-card, file-list and recording-day kinds, and the bytes
// they produce.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RecordImage.h"
#include "devicesdk/records/VX_CCgiPacket.h"

namespace {

using P = VX_CCgiPacket;

// Feeds reply texts to five VX_CCgiPacket readers and checks the return value and the record bytes
// each leaves. A test passes RunReplyCases a table; a row holds a label, the reply, the expected
// return value, a function that draws the expected bytes and, in some rows, one that fills the
// record before the call. The reply builders and image functions describe one complete reply, so a
// row states just how it departs from it. Key order matters in the alarm and SD-card replies: a
// missing required key ends the read, and what was stored before it stays.
const char* const kDays[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};

// Required alarm keys with their record offsets, in the order the device writes them. Schedule
// word w (0..20) is 1000 + w, except sat_2, which uses bit 31.
std::vector<std::pair<std::string, std::pair<size_t, int64_t>>> alarmRequired()
{
    // Offsets 40 and 44 are skipped here because they belong to the optional keys
    // alarm_ftpsnapshot and alarm_ftprecord, which the row with every optional key fills in.
    std::vector<std::pair<std::string, std::pair<size_t, int64_t>>> keys = {
        {"alarm_motion_armed", {0, 1}},      {"alarm_motion_sensitivity", {4, 5}}, {"alarm_input_armed", {8, 1}},
        {"alarm_ioin_level", {12, 1}},       {"alarm_iolinkage", {16, 1}},         {"alarm_ioout_level", {20, 2}},
        {"alarm_presetsit", {24, 3}},        {"alarm_mail", {28, 1}},              {"alarm_snapshot", {32, 1}},
        {"alarm_record", {36, 1}},           {"alarm_upload_interval", {48, 30}},  {"alarm_schedule_enable", {52, 1}},
    };
    for (int d = 0; d < 7; ++d)
        for (int w = 0; w < 3; ++w) {
            // Words are numbered through the week, three to a day. For alarm_schedule_tue_1, d is
            // 2 and w is 1, so word is 7, the offset is 56 + 28 = 84 and the value is 1007. The
            // last one, sat_2, is word 20 at offset 136.
            const int word = d * 3 + w;
            keys.push_back({std::string("alarm_schedule_") + kDays[d] + "_" + std::to_string(w),
                            {56 + 4 * size_t(word), word == 20 ? 4294967295LL : 1000 + word}});
        }
    return keys;
}

// Joins the required keys into one reply. skip must be a complete key name; that key is left out
// while the order of the others stays, which lets a row choose where the read has to stop.
std::string alarmReply(const std::string& skip = "")
{
    std::string s;
    for (const auto& k : alarmRequired())
        if (k.first != skip)
            s += k.first + "=" + std::to_string(k.second.second) + ";";
    return s;
}

// The image of alarmReply() without optional keys: hasTH reads 1.
void alarmImage(RecordImage& r)
{
    for (const auto& k : alarmRequired())
        r.i32(k.second.first, k.second.second);
    // The reply carries no hasTH, so this 1 is the default for a missing key. Rows in which a
    // required key is missing expect 0 here, because the read ends before the default is set.
    r.u8(275, 1);
}

TEST(CgiReplies, AlarmParams)
{
    const std::string base = alarmReply();
    // The return value is 1 once the required keys are read, whatever the optional ones hold. Rows
    // that expect 0 still list the fields read before the gap: without alarm_mail, the four words
    // at offsets 0 to 12 are kept and nothing after them is.
    RunReplyCases(&P::UppacketAlarmParams, {
        {"required keys only: hasTH reads 1", base, 1, alarmImage},
        {"every optional key",
         base + "alarm_ftpsnapshot=1;alarm_ftprecord=1;aalarm=5;time_ioout=10;spk_alarm=1;time_spk=20;trig_type=1;"
                "is_atemp=1;is_ahumi=0;temp_min=-10;temp_max=45;humi_min=20;humi_max=90;md_name=\"yard\";"
                "md0=10-20-30-40;md1=11-21-31-41;md2=12-22-32-42;md3=13-23-33-43;hasTH=0;",
         1,
         [](RecordImage& r) {
             alarmImage(r);
             r.i32(40, 1).i32(44, 1).u8(140, 5).u8(141, 10).u8(142, 1).u8(143, 20).u8(272, 1).u8(273, 1).u8(274, 0).u8(275, 0);
             r.u16(280, uint16_t(-10)).u16(282, 45).u16(284, 20).u16(286, 90).str(144, "yard");
             // An area's four numbers go to four separate arrays of four words, not side by side.
             // For k = 1, md1=11-21-31-41 lands at offsets 212, 228, 244 and 260.
             for (int k = 0; k < 4; ++k)
                 r.i32(208 + 4 * k, 10 + k).i32(224 + 4 * k, 20 + k).i32(240 + 4 * k, 30 + k).i32(256 + 4 * k, 40 + k);
         }},
        {"md0 alone fills area 0", base + "md0=1-2-3-4;", 1,
         [](RecordImage& r) { alarmImage(r); r.i32(208, 1).i32(224, 2).i32(240, 3).i32(256, 4); }},
        {"areas before md0 are not read", base + "md1=9-9-9-9;md0=1-2-3-4;md2=5-6-7-8;", 1,
         [](RecordImage& r) {
             // The area search moves forward from md0, so the nines of md1, which stands before
             // it, are lost and their slots stay zero. md2 comes after md0 and is stored at 208 +
             // 8 = 216, then 232, 248 and 264.
             alarmImage(r);
             r.i32(208, 1).i32(224, 2).i32(240, 3).i32(256, 4).i32(216, 5).i32(232, 6).i32(248, 7).i32(264, 8);
         }},
        {"without md0 no area is read", base + "md1=9-9-9-9;", 1, alarmImage},
        {"a partial group leaves zeros", base + "md0=5-6;", 1, [](RecordImage& r) { alarmImage(r); r.i32(208, 5).i32(224, 6); }},
        {"negative numbers in a group", base + "md0=-1--2-3-4;", 1,
         [](RecordImage& r) { alarmImage(r); r.i32(208, -1).i32(224, -2).i32(240, 3).i32(256, 4); }},
        {"areas are zeroed before their read", base + "md0=1-2-3-4;", 1,
         [](RecordImage& r) { alarmImage(r); r.fill(208, 64, 0).i32(208, 1).i32(224, 2).i32(240, 3).i32(256, 4); },
         [](RecordImage& r) { for (size_t off = 208; off < 272; ++off) r.u8(off, 0x77); }},
        {"one-byte fields keep the low byte, limits the low 16 bits",
         base + "aalarm=300;time_spk=-1;temp_min=-5;temp_max=70000;", 1,
         [](RecordImage& r) { alarmImage(r); r.u8(140, 300 & 0xFF).u8(143, 0xFF).u16(280, 0xFFFB).u16(282, 70000 & 0xFFFF); }},
        {"hasTH without a number reads 1", base + "hasTH=;", 1, alarmImage},
        {"hasTH=2", base + "hasTH=2;", 1, [](RecordImage& r) { alarmImage(r); r.u8(275, 2); }},
        {"a motion name of 64 characters is left out", base + "md_name=\"" + std::string(64, 'm') + "\";", 1, alarmImage},
        {"alarm_mail missing: the keys before it are read", alarmReply("alarm_mail"), 0,
         [](RecordImage& r) { r.i32(0, 1).i32(4, 5).i32(8, 1).i32(12, 1); }},
        {"last schedule word missing", alarmReply("alarm_schedule_sat_2"), 0,
         [](RecordImage& r) { alarmImage(r); r.i32(56 + 80, 0).u8(275, 0); }},
        {"a key ending in alarm_mail= is not alarm_mail=", alarmReply("alarm_mail") + "x_alarm_mail=1;", 0,
         [](RecordImage& r) { r.i32(0, 1).i32(4, 5).i32(8, 1).i32(12, 1); }},
        {"repeated keys: the first counts", "alarm_motion_armed=0;" + base, 1,
         [](RecordImage& r) { alarmImage(r); r.i32(0, 0); }},
    });
}

TEST(CgiReplies, UartParams)
{
    // None of these keys is required, so the return value is 1 even for an empty reply. Enables
    // fill the 24 bytes at offsets 0 to 23, and an index outside that range is dropped. The server
    // text has the 64 bytes from 24 to 87, so 63 characters and the terminator fit. In the
    // prefilled row, "s" replaces "old" as two bytes, and the old third letter stays at offset 26.
    RunReplyCases(&P::UnpacketGetUartParam, {
        {"server, port and enables", "uart_server=\"alarm.example\";uart_port=\"8000\";ua_enable[0]=\"1\";ua_enable[23]=\"1\";", 1,
         [](RecordImage& r) { r.u8(0, 1).u8(23, 1).str(24, "alarm.example").u16(88, 8000); }},
        {"index 3 kept, index 40 ignored", "ua_enable[3]=\"1\";ua_enable[40]=\"1\";", 1, [](RecordImage& r) { r.u8(3, 1); }},
        {"index 30 ignored", "ua_enable[30]=\"1\";", 1, nullptr},
        {"negative index ignored", "ua_enable[-1]=\"1\";", 1, nullptr},
        {"a later entry for an index wins", "ua_enable[2]=\"1\";ua_enable[2]=\"0\";ua_enable[5]=\"0\";ua_enable[5]=\"1\";", 1,
         [](RecordImage& r) { r.u8(5, 1); }},
        {"an unquoted value is not an entry", "ua_enable[2]=1;ua_enable[4]=\"1\";", 1, [](RecordImage& r) { r.u8(4, 1); }},
        {"value keeps its low byte", "ua_enable[1]=\"258\";", 1, [](RecordImage& r) { r.u8(1, 2); }},
        {"a key ending in ua_enable[ is not an entry", "xua_enable[1]=\"1\";", 1, nullptr},
        {"no keys: always 1", "", 1, nullptr},
        {"enables and port are rewritten, the rest stays", "uart_server=\"s\";", 1,
         [](RecordImage& r) { r.fill(0, 24, 0).u16(88, 0).str(24, "s").u8(25, 0); },
         [](RecordImage& r) { r.fill(0, 24, 1).str(24, "old").u16(88, 99).i32(148, 7); }},
        {"port not a number", "uart_port=\"x\";", 1, nullptr},
        {"port keeps its low 16 bits", "uart_port=\"65537\";", 1, [](RecordImage& r) { r.u16(88, 1); }},
        {"server of 64 characters is left out", "uart_server=\"" + std::string(64, 's') + "\";", 1, nullptr},
    });
}

std::string sdReply(const std::string& skip = "")
{
    std::string s = "record_cover_enable=1;record_timer=15;record_size=0;record_time_enable=1;";
    for (int d = 0; d < 7; ++d)
        for (int w = 0; w < 3; ++w) {
            // Schedule values are negative, from -1 for sun_0 to -21 for sat_2, so a reader that
            // loses the sign fails and a swapped word shows.
            const std::string key = std::string("record_schedule_") + kDays[d] + "_" + std::to_string(w);
            if (key != skip)
                s += key + "=" + std::to_string(-1 - (d * 3 + w)) + ";";
        }
    // These entries include their values, so skip is compared as a prefix: "sdtotal" drops
    // "sdtotal=30436;". The test for an empty skip is needed because an empty prefix matches every
    // entry and would drop all three.
    for (const char* k : {"record_sd_status=1;", "sdtotal=30436;", "sdfree=1200;"})
        if (skip.empty() || std::string(k).rfind(skip, 0) != 0)
            s += k;
    return s;
}

void sdImage(RecordImage& r)
{
    r.i32(0, 1).i32(4, 15).i32(8, 0).i32(12, 1);
    for (int w = 0; w < 21; ++w)
        r.i32(16 + 4 * w, -1 - w);
    r.i32(100, 1).i32(104, 30436).i32(108, 1200);
}

TEST(CgiReplies, SdRecordParams)
{
    const std::string base = sdReply();
    // Channel counts are clamped, unlike the one-byte alarm fields, which keep their low byte: 300
    // becomes 255 and -1 becomes 0. When sdtotal is missing, sdfree stays 0 as well, although the
    // reply contains it, because the read has already ended.
    RunReplyCases(&P::UnpacketSdCardRecordParam, {
        {"required keys", base, 1, sdImage},
        {"with channels", base + "rchn_num=2;rchn=1;", 1, [](RecordImage& r) { sdImage(r); r.u8(112, 2).u8(113, 1); }},
        {"channel counts are held to a byte", base + "rchn_num=300;rchn=-1;", 1,
         [](RecordImage& r) { sdImage(r); r.u8(112, 255).u8(113, 0); }},
        {"sdtotal= is not taken from another key", sdReply("sdtotal") + "dev_sdtotal=5;", 0,
         [](RecordImage& r) { sdImage(r); r.i32(104, 0).i32(108, 0); }},
        {"sdfree missing", sdReply("sdfree"), 0, [](RecordImage& r) { sdImage(r); r.i32(108, 0); }},
        {"a schedule word missing", sdReply("record_schedule_wed_1"), 0,
         [](RecordImage& r) {
             r.i32(0, 1).i32(4, 15).i32(8, 0).i32(12, 1);
             // wed_1 is word 3 * 3 + 1 = 10, so words 0 to 9 are stored and offsets from 56 on
             // stay zero.
             for (int w = 0; w < 10; ++w)
                 r.i32(16 + 4 * w, -1 - w);
         }},
    });
}

TEST(CgiReplies, RecordFileList)
{
    // Builds the entries from up to, but not including, to. Sizes are 100 + i, so an entry stored
    // in the wrong slot is noticed.
    auto files = [](int from, int to) {
        std::string s;
        for (int i = from; i < to; ++i)
            s += "record_name0[" + std::to_string(i) + "]=\"f" + std::to_string(i) + ".mp4\";record_size0[" +
                 std::to_string(i) + "]=" + std::to_string(100 + i) + ";";
        return s;
    };
    auto fileImage = [](RecordImage& r, int i) {
        // An entry takes 132 bytes, 128 for the name and 4 for the size, and the first starts at
        // offset 20. Entry 1 therefore has its name at 152 and its size at 280.
        r.str(20 + 132 * size_t(i), "f" + std::to_string(i) + ".mp4").i32(20 + 132 * size_t(i) + 128, 100 + i);
    };
    // A count of 0 gives the return value 0, but a negative count is stored as 0 and gives 1. The
    // row with count 200 supplies 130 files, so there are entries beyond the limit of 128 that
    // must not be stored. An entry missing from the reply leaves its slot empty without failing
    // the call.
    RunReplyCases(&P::UnpacketSdCardRecordFileList, {
        {"two files", "record_num0=2;" + files(0, 2), 1, [&](RecordImage& r) { r.i32(0, 2); fileImage(r, 0); fileImage(r, 1); }},
        {"count 0", "record_num0=0;" + files(0, 2), 0, nullptr},
        {"count missing", files(0, 2), 0, nullptr},
        {"a negative count stores 0", "record_num0=-3;" + files(0, 2), 1, nullptr},
        {"count 200 is held to 128", "record_num0=200;" + files(0, 130), 1,
         [&](RecordImage& r) { r.i32(0, 128); for (int i = 0; i < 128; ++i) fileImage(r, i); }},
        {"record_name0[1]= is not matched in record_name0[11]=", "record_num0=2;record_name0[11]=\"x\";", 1,
         [](RecordImage& r) { r.i32(0, 2); }},
        {"a name of 128 characters is left out", "record_num0=1;record_name0[0]=\"" + std::string(128, 'n') + "\";record_size0[0]=1;",
         1, [](RecordImage& r) { r.i32(0, 1).i32(20 + 128, 1); }},
        {"the 16 bytes after the count are not set", "record_num0=1;", 1, [](RecordImage& r) { r.i32(0, 1); },
         [](RecordImage& r) { r.fill(4, 16, 0xEE); }},
    });
}

TEST(CgiReplies, RecordDaysOfMonth)
{
    const std::string days31 = "0101000000000000000000000000011";
    // The flags take up to 128 characters plus a terminator. One more makes the key count as
    // missing, which returns 0 but leaves ym and rectype stored. A missing ym ends the read before
    // anything is stored, so that row expects an empty record.
    RunReplyCases(&P::UnpacketGetRecDayByMonth, {
        {"all keys", "ym=202612;rectype=1;chday=\"" + days31 + "\";", 1,
         [&](RecordImage& r) { r.i32(0, 202612).i32(4, 1).str(8, days31); }},
        {"flags of 128 characters fit", "ym=1;rectype=0;chday=\"" + std::string(128, '1') + "\";", 1,
         [](RecordImage& r) { r.i32(0, 1).str(8, std::string(128, '1')); }},
        {"flags of 129 characters are missing", "ym=1;rectype=0;chday=\"" + std::string(129, '1') + "\";", 0,
         [](RecordImage& r) { r.i32(0, 1); }},
        {"ym missing", "rectype=1;chday=\"1\";", 0, nullptr},
        {"ym= is not read from cym=", "cym=5;rectype=1;chday=\"1\";", 0, nullptr},
    });
}

}  // namespace

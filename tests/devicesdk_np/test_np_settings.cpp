// The settings vocabulary of devices reached by address, from tables: record -> request line and
// answer text -> record, for alarm, Wi-Fi, users, clock, FTP, mail, SD card and recordings.
#include "devicesdk/np/NP_Settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ctime>

#include "devicesdk/np/HttpFields.h"

using namespace np;

namespace {
// Each call starts from an empty CgiValues and hands over pointer plus size, so one answer text
// can't leak keys into the next. The Fill* functions take this parsed form; the *Path functions
// need no parsing because they go from record to request line.
CgiValues parse(const std::string& text)
{
    CgiValues v;
    ParseCGIText(text.data(), text.size(), &v);
    return v;
}
// Clearing the raw bytes turns each char array into an empty string and each number into 0, so a
// test sets just the fields it cares about. T must be a plain record, since memset would destroy a
// member with a constructor.
template <typename T> T zeroed()
{
    T t;
    memset(&t, 0, sizeof t);
    return t;
}
// A day's schedule is 96 characters, one per bit of three 32-bit words. Character n belongs to
// word n / 32, bit n % 32, so ones(33) stands for bit 1 of the second word. The argument must lie
// in 0..95.
std::string ones(int at) { std::string s(96, '0'); s[size_t(at)] = '1'; return s; }
}  // namespace

// ---------------------------------------------------------------- alarm

TEST(NpSettingsAlarm, SensitivityBands)
{
    // Percent to level, where a higher percentage means a lower level. The pairs sit on band
    // edges: 91 is still level 1 while 90 is level 2, and 11 is level 9 while 10 is level 10.
    // Values outside 0..100 end at level 10.
    const int cases[][2] = {{95, 1}, {100, 1}, {91, 1}, {90, 2}, {62, 4}, {11, 9}, {10, 10}, {0, 10}, {101, 10}, {-5, 10}};
    for (auto& c : cases)
        EXPECT_EQ(pri_AlarmSensi2Level(c[0]), c[1]) << c[0];
    // The way back yields the middle of the band, 105 - 10 * level, so a round trip isn't exact:
    // 62 percent becomes level 4, which returns as 65. Levels outside 1..10 give 0.
    const int back[][2] = {{1, 95}, {4, 65}, {9, 15}, {10, 5}, {0, 0}, {11, 0}};
    for (auto& c : back)
        EXPECT_EQ(pri_AlarmLevel2Sensi(c[0]), c[1]) << c[0];
}

TEST(NpSettingsAlarm, ScheduleTexts)
{
    // The words must be zero before the first call, because the conversion adds bits to what they
    // already hold.
    uint32_t w[3] = {0, 0, 0};
    EXPECT_EQ(pri_alarm_schedule_chars2int(ones(0).c_str(), &w[0], &w[1], &w[2]), 0);
    EXPECT_EQ(w[0], 1u);
    EXPECT_EQ(pri_alarm_schedule_chars2int(ones(95).c_str(), &w[0], &w[1], &w[2]), 0);
    EXPECT_EQ(w[2], 0x80000000u);
    EXPECT_EQ(w[0], 1u);  // not cleared first
    EXPECT_EQ(pri_alarm_schedule_chars2int(nullptr, &w[0], &w[1], &w[2]), -1);
    EXPECT_EQ(pri_alarm_schedule_chars2int(std::string(95, '1').c_str(), &w[0], &w[1], &w[2]), -2);
    // The valid '1' at 33 comes before the foreign character at 40. A conversion that wrote while
    // it scanned would already have set bit 1 of w[1] when it failed, so the check below shows
    // that the whole text is examined first.
    std::string bad = ones(33);
    bad[40] = 'x';
    EXPECT_EQ(pri_alarm_schedule_chars2int(bad.c_str(), &w[0], &w[1], &w[2]), -3);
    EXPECT_EQ(w[1], 0u);  // a text with a foreign character changes nothing
    // A null word pointer is accepted: the '1' at 32 belongs to the second word, has nowhere to
    // go, and the call still succeeds.
    EXPECT_EQ(pri_alarm_schedule_chars2int(ones(32).c_str(), &w[0], nullptr, &w[2]), 0);
    EXPECT_EQ(w[1], 0u);

    char out[100];
    // The text needs 97 bytes, 96 characters and the NUL, so a size of 95 is refused.
    EXPECT_EQ(pri_alarm_schedule_int2chars(1, 0, 0x80000000u, out, 95), -1);
    EXPECT_EQ(pri_alarm_schedule_int2chars(1, 0, 0x80000000u, out, sizeof out), 0);
    std::string expect = ones(0);
    expect[95] = '1';
    EXPECT_EQ(std::string(out), expect);
    EXPECT_TRUE(ValidScheduleText(expect));
    EXPECT_FALSE(ValidScheduleText(expect.substr(1)));
    EXPECT_FALSE(ValidScheduleText(expect + "0"));
    // Right length, wrong last character. A '&' that got into a request line would begin another
    // parameter.
    EXPECT_FALSE(ValidScheduleText(std::string(95, '0') + "&"));
}

TEST(NpSettingsAlarm, AnswerToRecord)
{
    const std::string text =
        "var enable_0=1;\nvar sensitivity_0=95;\nvar enable_1=1;\nvar sensitivity_1=62;\nvar left_1=10;\n"
        "var right_1=90;\nvar top_1=5;\nvar bottom_1=25;\nvar name_0='" + std::string(80, 'n') + "';\n"
        "var io_enable=1;\nvar io_flag=2;\nvar act_relay_switch=on;\nvar act_preset_switch=on;\n"
        "var alarmpresetindex=7;\nvar act_emailsnap_switch=on;\nvar act_snap_switch=off;\n"
        "var act_ftpsnap_switch=on;\nvar aa_enable=1;\nvar aa_value=3;\nvar time=12;\nvar audiotime=9;\n"
        "var act_alarmbeep_switch=on;\nvar act_alarm_type=on;\n";
    // Day d owns schedule words 3 * d to 3 * d + 2, so week3 starts at word 9. The week4 text is
    // one character short and is dropped as a whole, although it is full of ones.
    const CgiValues sch = parse("var week3='" + ones(0) + "';\nvar week4='" + std::string(95, '1') + "';\n");
    const CgiValues th = parse("var temp_enable=1;\nvar hum_enable=0;\nvar min_temp=-10;\nvar max_temp=40;\n"
                               "var min_hum=20;\nvar max_hum=80;\n");
    // Left uninitialised on purpose of the checks below: fields with no key in the answer, such as
    // the other schedule words, read as 0 just because FillAlarm sets the whole record.
    tag_MSG_GET_ALARM_INFO_RESP r;
    FillAlarm(parse(text), &sch, &th, &r);
    EXPECT_EQ(r.alarm_motion_armed_area[0], 1);
    EXPECT_EQ(r.alarm_motion_sensitivity_area[0], 1);
    EXPECT_EQ(r.alarm_motion_sensitivity_area[1], 4);
    EXPECT_EQ(r.alarm_motion_sensitivity_area[2], 10);  // absent: 0 percent
    EXPECT_EQ(r.md_x[1], 10);
    // The device speaks of edges and the record of sizes: width is right - left, 90 - 10 = 80, and
    // height is bottom - top, 25 - 5 = 20.
    EXPECT_EQ(r.md_w[1], 80);
    EXPECT_EQ(r.md_h[1], 20);
    // The 80-character name is cut to 63 so that the terminating NUL still fits.
    EXPECT_EQ(strlen(r.md_name), 63u);
    EXPECT_EQ(r.alarm_input_armed, 1);
    EXPECT_EQ(r.alarm_ioin_level, 2);
    EXPECT_EQ(r.alarm_iolinkage, 1);
    EXPECT_EQ(r.alarm_presetsit, 7);
    EXPECT_EQ(r.alarm_mail, 1);
    EXPECT_EQ(r.alarm_snapshot, 0);
    EXPECT_EQ(r.alarm_ftpsnapshot, 1);
    // aalarm packs switch and level into one number: 0 is off, the device's aa_value 3 is stored
    // as 29, and enabled without a level becomes 255.
    EXPECT_EQ(r.aalarm, 29);
    EXPECT_EQ(r.time_ioout, 12);
    EXPECT_EQ(r.time_spk, 9);
    EXPECT_EQ(r.spk_alarm, 1);
    // The sense is inverted here: act_alarm_type "on" is stored as 0 and "off" as 1.
    EXPECT_EQ(r.trig_type, 0);
    EXPECT_EQ(uint32_t(r.alarm_schedule[9]), 1u);  // day 3, word 0, bit 0
    for (int i = 0; i < SCHEDULE_WORDS; ++i) {
        if (i != 9) {
            EXPECT_EQ(r.alarm_schedule[i], 0) << i;  // the 95-character day changes nothing
        }
    }
    EXPECT_EQ(r.is_atemp, 1);
    // hasTH records that a temperature and humidity answer was passed at all; a null third
    // argument leaves it 0.
    EXPECT_EQ(r.hasTH, 1);
    EXPECT_EQ(r.temp_min, -10);
    EXPECT_EQ(r.humi_max, 80);

    // Preset switch off, sound alarm off, type off, schedule and sensor requests failed.
    FillAlarm(parse("var act_preset_switch=off;\nvar alarmpresetindex=7;\nvar aa_enable=0;\nvar aa_value=3;\n"
                    "var act_alarm_type=off;\n"),
              nullptr, nullptr, &r);
    // The index 7 is present in this answer too, and the record still held 7 from the first fill.
    // The switch decides, so an index without its switch counts as no preset.
    EXPECT_EQ(r.alarm_presetsit, 0);
    EXPECT_EQ(r.aalarm, 0);
    EXPECT_EQ(r.trig_type, 1);
    EXPECT_EQ(r.hasTH, 0);
    // Word 9 was set by the first fill, so a null schedule must clear old bits and not merely skip
    // them.
    for (int i = 0; i < SCHEDULE_WORDS; ++i)
        EXPECT_EQ(r.alarm_schedule[i], 0);
    FillAlarm(parse("var aa_enable=1;\n"), nullptr, nullptr, &r);
    EXPECT_EQ(r.aalarm, 255);
}

TEST(NpSettingsAlarm, RecordToRequests)
{
    // The reverse direction: edges are rebuilt from position and size, levels go back to
    // percentages, and switches are derived from the record's fields.
    auto r = zeroed<tag_MSG_GET_ALARM_INFO_RESP>();
    r.alarm_motion_armed_area[0] = 1;
    r.alarm_motion_sensitivity_area[0] = 4;
    r.alarm_motion_armed_area[1] = 1;
    r.alarm_motion_sensitivity_area[1] = 1;
    r.md_x[1] = 10;
    r.md_w[1] = 80;
    r.md_y[1] = 5;
    r.md_h[1] = 20;
    strcpy(r.md_name, "front door&x=1");
    r.alarm_ftpsnapshot = 1;
    r.alarm_presetsit = 3;
    // 200 and 250 are above 127 and would come out negative if they passed through a signed byte
    // on their way into the text.
    r.time_spk = 200;
    r.time_ioout = 250;
    r.aalarm = 29;
    r.is_atemp = 1;
    r.temp_min = -10;
    r.temp_max = 40;
    r.alarm_schedule[0] = 1;
    // Word 20 is day 6, word 2 (6 * 3 + 2), and its top bit is character 95 of week6.
    r.alarm_schedule[20] = int32_t(0x80000000u);
    const auto p = AlarmSetPaths(r);
    // The order is fixed, because the checks address the requests by index: motion areas, input
    // and actions, sound, temperature and humidity, schedule. ASSERT stops the test before an
    // index could run past the vector.
    ASSERT_EQ(p.size(), 5u);
    // All four areas are sent, used or not, as repeated cmd groups in one line. The name goes with
    // area 0 only and is escaped, otherwise its '&' would split it into a new parameter. Level 0
    // isn't a valid level and is sent as 0 percent.
    EXPECT_EQ(p[0],
              "/zq-cgi/alarm.cgi?cmd=setmdattr&index=0&enable=1&sensitivity=65&left=0&top=0&right=0&bottom=0&"
              "name=front%20door%26x%3D1&cmd=setmdattr&index=1&enable=1&sensitivity=95&left=10&top=5&right=90&"
              "bottom=25&cmd=setmdattr&index=2&enable=0&sensitivity=0&left=0&top=0&right=0&bottom=0&cmd=setmdattr&"
              "index=3&enable=0&sensitivity=0&left=0&top=0&right=0&bottom=0");
    // The preset switch has no field of its own here: it is on because alarm_presetsit is 3, not
    // 0. Type is on because trig_type is 0.
    EXPECT_EQ(p[1],
              "/zq-cgi/alarm.cgi?cmd=setioattr&io_enable=0&io_flag=0&cmd=setalarmact&aname=type&switch=on&cmd="
              "setalarmact&aname=emailsnap&switch=off&cmd=setalarmact&aname=snap&switch=off&cmd=setalarmact&aname="
              "ftpsnap&switch=on&cmd=setalarmact&aname=record&switch=off&cmd=setalarmact&aname=ftprec&switch=off&cmd="
              "setalarmact&aname=relay&switch=off&cmd=setalarmact&aname=preset&switch=on&cmd=setalarmact&aname="
              "alarmbeep&switch=off&cmd=setmotorattr&alarmpresetindex=3&cmd=setalarmbeepattr&audiotime=200&cmd="
              "setrelayattr&time=250");
    EXPECT_EQ(p[2], "/zq-cgi/alarm.cgi?cmd=setaudioalarmattr&aa_enable=1&aa_value=3");
    EXPECT_EQ(p[3], "/zq-cgi/alarm.cgi?cmd=settempalarmattr&temp_enable=1&min_temp=-10&max_temp=40&cmd="
                    "sethumalarmattr&hum_enable=0&min_hum=0&max_hum=0");
    const std::string z(96, '0');
    EXPECT_EQ(p[4], "/zq-cgi/alarm.cgi?cmd=setscheduleex&week0=" + ones(0) + "&week1=" + z + "&week2=" + z +
                        "&week3=" + z + "&week4=" + z + "&week5=" + z + "&week6=" + ones(95) + "&");
    // With sound alarm off, the level is left out of the request and not sent as 0.
    r.aalarm = 0;
    r.trig_type = 1;
    const auto q = AlarmSetPaths(r);
    EXPECT_EQ(q[2], "/zq-cgi/alarm.cgi?cmd=setaudioalarmattr&aa_enable=0");
    EXPECT_NE(q[1].find("aname=type&switch=off"), std::string::npos);
}

// ---------------------------------------------------------------- Wi-Fi

TEST(NpSettingsWifi, AuthTypes)
{
    struct Case {
        const char* auth;
        const char* enc;
        int type;
    };
    // The encryption picks between neighbours, as in WPAPSK with AES 2 and with TKIP 3. The
    // combined name yields 5 even with AES.
    const Case cases[] = {{"OPEN", "NONE", 0}, {"WEP", "", 1}, {"WPAPSK", "AES", 2}, {"WPAPSK", "TKIP", 3},
                          {"WPA2PSK", "TKIP", 5}, {"WPAPSKWPA2PSK", "AES", 5}, {"???", "", 7}};
    for (const Case& c : cases) {
        int t = 7;
        pri_WiFiGetAuthType(c.auth, c.enc, &t);
        EXPECT_EQ(t, c.type) << c.auth << " " << c.enc;
    }
    // Numeric answers follow the same numbering: for wf_auth 2 and 3 the type is 2 * (auth - 1) +
    // (1 - enc), so 3 with enc 0 gives 5. An unknown number such as 9 falls back to 0, unlike an
    // unknown name.
    const int answers[][3] = {{0, 0, 0}, {1, 0, 1}, {2, 1, 2}, {2, 0, 3}, {3, 1, 4}, {3, 0, 5}, {9, 0, 0}};
    for (auto& a : answers) {
        tag_MSG_GET_CURRENT_WIFI_RESP r;
        FillWifi(parse("var wf_auth=" + std::to_string(a[0]) + ";\nvar wf_enc=" + std::to_string(a[1]) + ";\n"), &r);
        EXPECT_EQ(r.authtype, a[2]) << a[0] << "/" << a[1];
    }
}

TEST(NpSettingsWifi, AnswerAndSet)
{
    tag_MSG_GET_CURRENT_WIFI_RESP r;
    FillWifi(parse("var wf_enable=1;\nvar wf_ssid='home net';\nvar wf_key='s3cret';\nvar wf_auth=3;\n"
                   "var wf_enc=0;\n"),
             &r);
    EXPECT_EQ(r.enable, 1);
    EXPECT_STREQ(r.ssid, "home net");
    EXPECT_STREQ(r.wpa_psk, "s3cret");
    EXPECT_EQ(r.authtype, 5);
    EXPECT_EQ(WifiSetPath(r),
              "/zq-cgi/wifi.cgi?cmd=setwifiattr&wf_enable=1&wf_ssid=home%20net&wf_auth=3&wf_key=s3cret&wf_enc=0");
    // Type 3 splits back into wf_auth=2 and wf_enc=0. The '%' in the key has to be escaped as
    // well, or the device would read it as the start of an escape.
    r.authtype = 3;
    strcpy(r.wpa_psk, "a&b=c%");
    EXPECT_EQ(WifiSetPath(r),
              "/zq-cgi/wifi.cgi?cmd=setwifiattr&wf_enable=1&wf_ssid=home%20net&wf_auth=2&wf_key=a%26b%3Dc%25&wf_enc=0");
    r.authtype = -4;
    EXPECT_NE(WifiSetPath(r).find("wf_auth=0&"), std::string::npos);
    EXPECT_EQ(WifiTestState(parse("var state=0;\n")), 0);
    EXPECT_EQ(WifiTestState(parse("var state=-3;\n")), -1);
    // A missing state counts as failure, so an empty answer can't pass for a successful test.
    EXPECT_EQ(WifiTestState(parse("")), -1);
}

TEST(NpSettingsWifi, ScanList)
{
    // The answer offers 60 networks to a record that takes 50, and its texts have a blank and a
    // second word to show where they are cut.
    std::string text = "var waccess_points=60;\n";
    for (int i = 0; i < 60; ++i)
        text += "var wessid[" + std::to_string(i) + "]='net" + std::to_string(i) + " x';\nvar wauth[" +
                std::to_string(i) + "]='WPA2PSK y';\nvar wenc[" + std::to_string(i) + "]='TKIP';\nvar wrssi[" +
                std::to_string(i) + "]='-40 dBm';\n";
    // The list is owned by this test. The checks that follow are EXPECT and not ASSERT, so a
    // failed one still reaches the delete.
    auto* r = new tag_MSG_GET_WIFI_LIST_RESP;
    FillWifiList(parse(text), r);
    EXPECT_EQ(r->count, 50);
    // Index 49 is the last one kept, and "net49 x" ends at the blank. Names from a scan therefore
    // lose what follows a space, whereas FillWifi keeps "home net" whole.
    EXPECT_STREQ(r->entries[49].ap_ssid, "net49");
    EXPECT_EQ(r->entries[0].ap_security, 5);
    EXPECT_STREQ(r->entries[0].ap_dbm0, "-40");
    EXPECT_STREQ(r->entries[0].ap_dbm1, "100");
    // A negative count must become 0, both for the loop and for whoever reads the record later.
    FillWifiList(parse("var waccess_points=-2;\n"), r);
    EXPECT_EQ(r->count, 0);
    delete r;
}

// ---------------------------------------------------------------- users

TEST(NpSettingsUsers, ListAndLogin)
{
    tag_MSG_GET_USER_INFO2_RESP r;
    FillUsers(parse("var usernum=3;\nvar at_userid0=11;\nvar at_username0=guest;\nvar at_password0=g;\n"
                    "var at_rolename0=guest;\nvar at_userid1=12;\nvar at_username1=admin2;\nvar at_password1='pw x';\n"
                    "var at_rolename1=admin;\nvar at_userid2=13;\nvar at_username2=bob;\nvar at_rolename2=operator;\n"),
              "admin", &r);
    // No user is called exactly "admin", yet the login settles on entry 1, named admin2 with role
    // admin, and takes over its role 1 and id 12.
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(r.role, 1);
    EXPECT_EQ(r.login_id, 12);
    EXPECT_EQ(r.free_list, 1);
    // The password is cut at the blank, like the scan texts.
    EXPECT_STREQ(r.entries[1].pwd, "pw");
    EXPECT_EQ(r.entries[0].role, 3);
    // Role names map to numbers, admin to 1 and guest to 3; "operator" isn't among them and
    // becomes 0.
    EXPECT_EQ(r.entries[2].role, 0);
    FillUsers(parse("var usernum=40;\n"), "nobody", &r);
    // The claimed 40 is limited to the 8 entries reported. The record is reused, so role and
    // login_id must also drop back to 0 when the login isn't found.
    EXPECT_EQ(r.count, 8);
    EXPECT_EQ(r.role, 0);
    EXPECT_EQ(r.login_id, 0);
}

TEST(NpSettingsUsers, Requests)
{
    auto q = zeroed<tag_MSG_GET_USER_INFO2_RESP>();
    q.count = 2;
    // In a request, role carries the operation to perform; in the answer above, the same field
    // holds the logged-in user's role.
    q.role = USER_OP_ADD;
    strcpy(q.entries[0].name, "ann");
    strcpy(q.entries[0].pwd, "p&w d");
    q.entries[0].role = 2;
    q.entries[0].id = 5;
    strcpy(q.entries[1].name, "x");
    // Role 9 has no name, so the second request goes out with an empty at_rolename and isn't
    // dropped.
    q.entries[1].role = 9;
    q.entries[1].id = 6;
    auto p = UserSetPaths(q);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0], "/zq-cgi/user.cgi?cmd=adduser&at_username=ann&at_password=p%26w%20d&at_rolename=user");
    EXPECT_EQ(p[1], "/zq-cgi/user.cgi?cmd=adduser&at_username=x&at_password=&at_rolename=");
    // Deletion identifies the user by id alone, while an edit sends the id along with the new
    // values, under different parameter names than an add.
    q.role = USER_OP_DELETE;
    EXPECT_EQ(UserSetPaths(q)[1], "/zq-cgi/user.cgi?cmd=deleteuser&at_userid=6");
    q.role = USER_OP_EDIT;
    EXPECT_EQ(UserSetPaths(q)[0],
              "/zq-cgi/user.cgi?cmd=edituser&at_username=ann&at_newpassword=p%26w%20d&at_newrolename=user&at_userid=5");
    const auto a = UserSetAnswerHead(q);
    int32_t id1;
    // The second user's id is expected at byte 20 of the answer head. memcpy reads it from the raw
    // bytes without assuming alignment or a member name.
    memcpy(&id1, reinterpret_cast<const uint8_t*>(&a) + 20, 4);
    EXPECT_EQ(a.one, 2);
    EXPECT_EQ(a.operation, 3);
    EXPECT_EQ(a.id, 5);
    EXPECT_EQ(id1, 6);
    // An operation outside the known ones yields no request at all, and so does a valid operation
    // with no entries.
    q.role = 4;
    EXPECT_TRUE(UserSetPaths(q).empty());
    q.role = 1;
    q.count = 0;
    EXPECT_TRUE(UserSetPaths(q).empty());
}

// ---------------------------------------------------------------- clock

TEST(NpSettingsClock, TableAndLookups)
{
    EXPECT_STREQ(ms_stTimeZone[12].name, "America /Regina");
    EXPECT_STREQ(ms_stTimeZone[53].offset, "+0545");
    EXPECT_FLOAT_EQ(ms_stTimeZone[16].hours, -4.5f);
    EXPECT_STREQ(ms_stTimeZone[78].name, "Pacific/Tongatapu");
    for (int i = 0; i < kTimeZoneRows; ++i) {  // offset text and hours agree in every row
        const TimeZoneRow& r = ms_stTimeZone[i];
        // offset[0] is the sign and is skipped, which is why hours is compared by absolute value.
        // "+0545" gives 5 + 45 / 60 = 5.75.
        const int hh = (r.offset[1] - '0') * 10 + (r.offset[2] - '0'), mm = (r.offset[3] - '0') * 10 + (r.offset[4] - '0');
        EXPECT_FLOAT_EQ(std::abs(r.hours), hh + mm / 60.0f) << i;
    }
    // Rows run from 0 to 78. Both neighbours of that range return null, so callers have to check
    // before they use the row.
    EXPECT_EQ(TimeZoneAt(-1), nullptr);
    EXPECT_EQ(TimeZoneAt(79), nullptr);
    EXPECT_EQ(TimeZoneAt(0), &ms_stTimeZone[0]);
}

TEST(NpSettingsClock, AnswerToRecord)
{
    tag_MSG_GET_DATETIME_RESP r;
    // The device counts zones from 1 and the table from 0, so 61 becomes index 60, whose offset is
    // 8 hours or 28800 seconds.
    FillDateTime(parse("var timezone=61;\nvar time='2017-06-30 12:00:00';\nvar ntpenable=1;\n"
                       "var ntpserver='pool.ntp.org';\n"),
                 &r);
    // The expected value is built with mktime in the test machine's own zone, because FillDateTime
    // reads the text as local time too; a fixed number would fail on other machines. tm_year
    // counts from 1900 and tm_mon from 0.
    tm t{};
    t.tm_year = 117;
    t.tm_mon = 5;
    t.tm_mday = 30;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    EXPECT_EQ(r.now, int32_t(mktime(&t)));
    EXPECT_EQ(r.tz, 28800);
    EXPECT_EQ(r.tz_index, 60);
    EXPECT_EQ(r.ntp_enable, 1);
    EXPECT_STREQ(r.ntp_svr, "pool.ntp.org");
    // Valid numbers are 1 to 79; these lie just outside, below zero and beyond 32 bits. The record
    // still holds the earlier time, so both fields must be cleared although the time text itself
    // is valid.
    for (const char* zone : {"0", "80", "-3", "99999999999"}) {
        FillDateTime(parse(std::string("var timezone=") + zone + ";\nvar time='2017-06-30 12:00:00';\n"), &r);
        EXPECT_EQ(r.now, 0) << zone;
        EXPECT_EQ(r.tz, 0) << zone;
    }
}

TEST(NpSettingsClock, RecordToRequests)
{
    auto r = zeroed<tag_MSG_GET_DATETIME_RESP>();
    r.tz_index = 60;
    r.now = 1498824000;  // 2017-06-30 12:00:00 UTC
    r.ntp_enable = 1;
    strcpy(r.ntp_svr, "time server");
    auto p = DateTimeSetPaths(r);
    ASSERT_EQ(p.size(), 2u);
    // The zone's offset is added to the UTC time, 12:00 + 8:00 = 20:00, and the index goes out one
    // higher. Date and time are joined by ';' and not by an escaped space.
    EXPECT_EQ(p[0], "/zq-cgi/device.cgi?cmd=setsystime&stime=2017-06-30;20:00:00&timezone=61");
    EXPECT_EQ(p[1], "/zq-cgi/device.cgi?cmd=setntpattr&ntpenable=1&ntpserver=time%20server");
    // A zone with minutes: 12:00 + 5:45 = 17:45.
    r.tz_index = 53;
    EXPECT_EQ(DateTimeSetPaths(r)[0], "/zq-cgi/device.cgi?cmd=setsystime&stime=2017-06-30;17:45:00&timezone=54");
    // A time of 0 means none given: stime is sent empty and the zone is still set, so the clock
    // isn't moved to 1970.
    r.now = 0;
    EXPECT_EQ(DateTimeSetPaths(r)[0], "/zq-cgi/device.cgi?cmd=setsystime&stime=&timezone=54");
    // An index without a table row cancels both requests, the NTP one included.
    r.tz_index = 79;
    EXPECT_TRUE(DateTimeSetPaths(r).empty());
    r.tz_index = -1;
    EXPECT_TRUE(DateTimeSetPaths(r).empty());
}

// ---------------------------------------------------------------- FTP and mail

TEST(NpSettingsFtpMail, Ftp)
{
    tag_MSG_GET_FTP_INFO_RESP r;
    FillFtp(parse("var ft_server='ftp.example';\nvar ft_port=2121;\nvar ft_username=cam;\nvar ft_password='" +
                  std::string(90, 'p') + "';\nvar ft_dirname='/up';\n"),
            &r);
    EXPECT_STREQ(r.svr, "ftp.example");
    EXPECT_EQ(r.port, 2121);
    // The 90-character password is cut to 63 plus NUL.
    EXPECT_EQ(strlen(r.pwd), 63u);
    EXPECT_STREQ(r.dir, "/up");
    auto s = zeroed<tag_MSG_GET_FTP_INFO_RESP>();
    strcpy(s.svr, "h");
    strcpy(s.pwd, "a b&c");
    // Unset fields are still sent, as port 0 and empty values.
    EXPECT_EQ(FtpSetPath(s),
              "/zq-cgi/ftp.cgi?cmd=setftpattr&ft_server=h&ft_port=0&ft_username=&ft_password=a%20b%26c&ft_dirname=");
}

TEST(NpSettingsFtpMail, Mail)
{
    tag_MSG_GET_EMAIL_INFO_RESP r;
    FillMail(parse("var ma_server=smtp.x;\nvar ma_username=u;\nvar ma_password=pw;\nvar ma_from=a@x;\n"
                   "var ma_to1=b@x;\nvar ma_to4=e@x;\nvar ma_subject='Alarm!';\nvar ma_port=465;\n"
                   "var ma_authtype=1;\nvar ma_text='see';\n"),
             &r);
    EXPECT_STREQ(r.svr, "smtp.x");
    EXPECT_STREQ(r.receiver4, "e@x");
    // ma_to2 is absent from the answer and must read as empty, even though the record started
    // uninitialised.
    EXPECT_STREQ(r.receiver2, "");
    EXPECT_EQ(r.port, 465);
    // ssl takes its value from ma_authtype, and the request below writes it back to the same key.
    EXPECT_EQ(r.ssl, 1);
    EXPECT_STREQ(r.text, "see");
    EXPECT_EQ(MailSetPath(r),
              "/zq-cgi/smtp.cgi?cmd=setsmtpattr&ma_server=smtp.x&ma_from=a%40x&ma_to1=b%40x&ma_to2=&ma_to3=&ma_to4="
              "e%40x&ma_subject=Alarm%21&ma_text=see&ma_logintype=1&ma_username=u&ma_password=pw&ma_port=465&"
              "ma_authtype=1");
    const CgiValues ok = parse("var result=0;\n"), bad = parse("var result=-1;\n"), none = parse("");
    EXPECT_EQ(MailTestResult(&ok), 0);
    EXPECT_EQ(MailTestResult(&bad), 1);
    // An answer without a result counts as a failed test, 1, while no answer at all is told apart
    // as 2.
    EXPECT_EQ(MailTestResult(&none), 1);
    EXPECT_EQ(MailTestResult(nullptr), 2);
}

// ---------------------------------------------------------------- SD card and recordings

TEST(NpSettingsSd, StateAndPlan)
{
    tag_MSG_GET_SDCARD_REC_PARAM_RESP r;
    FillSdRecord(parse("var sdtotalspace=30000;\nvar sdfreespace=1200;\n"),
                 parse("var planrec_chn=1;\nvar planrec_enable=1;\nvar planrec_time=1800;\n"), 2, &r);
    // The status follows from the total space: non-zero means 1, and the card with 0 below gives
    // 0.
    EXPECT_EQ(r.record_sd_status, 1);
    EXPECT_EQ(r.sdtotal, 30000);
    EXPECT_EQ(r.sdfree, 1200);
    EXPECT_EQ(r.rchn_num, 2);
    EXPECT_EQ(r.rchn, 1);
    EXPECT_EQ(r.record_time_enable, 1);
    // The device counts in seconds and the record in minutes, 1800 / 60 = 30; the request
    // multiplies again.
    EXPECT_EQ(r.record_timer, 30);
    EXPECT_EQ(r.record_cover_enable, 1);
    EXPECT_EQ(SdPlanSetPath(r), "/zq-cgi/sd.cgi?cmd=setplanrecattr&planrec_enable=1&planrec_time=1800&planrec_chn=1");
    FillSdRecord(parse("var sdtotalspace=0;\n"), parse("var planrec_time=-1;\n"), 1, &r);
    EXPECT_EQ(r.record_sd_status, 0);
    // A negative time is passed through undivided, since integer division of -1 by 60 would give
    // 0.
    EXPECT_EQ(r.record_timer, -1);
}

TEST(NpSettingsSd, DayAndFileLists)
{
    auto d = zeroed<tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ>();
    d.ym = 201706;
    d.rectype = 3;
    EXPECT_EQ(RecDayPath(d), "/zq-cgi/sd.cgi?cmd=getrecday&mon=201706&rectype=3");
    tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP dr;
    FillRecDay(d, parse("var recday='0010000000000000000000000000010';\n"), &dr);
    // The answer holds just the day text, so month and type are copied from the request.
    EXPECT_EQ(dr.ym, 201706);
    EXPECT_EQ(dr.rectype, 3);
    EXPECT_STREQ(dr.chday, "0010000000000000000000000000010");

    auto f = zeroed<tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ>();
    // The date is packed in decimal digits, and 20170630 is unpacked into a range from the first
    // to the last second of that day.
    f.day = 20170630;
    f.rectype = 1;
    EXPECT_EQ(RecFilePath(f),
              "/zq-cgi/sd.cgi?cmd=getrecfilebyrange&begindatetime=2017-06-30%2000:00:00&enddatetime="
              "2017-06-30%2023:59:59&rectype=1");

    struct Case {
        std::string text;
        int total;
    };
    const Case cases[] = {
        {"var filenum=2;\nvar file0='2017-06-30 01:00:00,2017-06-30 01:10:00,1,a.mp4';\n"
         "var file1='2017-06-30 02:00:00,2017-06-30 02:10:00,2,b.mp4,extra,more';\n", 2},
        // A count the keys do not back is cut to the keys that arrived.
        {"var filenum=100000;\nvar file0='s,e,1,a.mp4';\n", 1},
        {"var filenum=3;\nvar file0='s,e,1,a';\nvar file2='s2,e2,2,c';\n", 2},
        {"var filenum=-4;\nvar file0='s,e,1,a';\n", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        const CgiValues v = parse(c.text);
        const auto out = RecFileAnswer(&v);
        // The answer is a 24-byte head followed by 200 bytes per entry. ASSERT guards the memcpy
        // calls, which would otherwise read past a shorter buffer.
        ASSERT_EQ(out.size(), 24u + 200u * unsigned(c.total)) << c.text;
        tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP h;
        memcpy(&h, out.data(), sizeof h);
        EXPECT_EQ(h.device_word, 0);
        EXPECT_EQ(h.total, c.total);
        EXPECT_EQ(h.bno, 0);
        // eno is the index of the last entry, so an empty list has -1.
        EXPECT_EQ(h.eno, c.total - 1);
    }
    const CgiValues v = parse(cases[0].text);
    const auto out = RecFileAnswer(&v);
    REC_FILE_INFO e;
    // Skips the head and the first entry to reach the second.
    memcpy(&e, out.data() + 24 + 200, sizeof e);
    EXPECT_STREQ(e.start_time, "2017-06-30 02:00:00");
    EXPECT_STREQ(e.end_time, "2017-06-30 02:10:00");
    EXPECT_EQ(e.rectype, 2);
    EXPECT_STREQ(e.name, "b.mp4");  // five commas: only the first four fields
    const CgiValues gap = parse(cases[2].text);
    const auto g = RecFileAnswer(&gap);
    memcpy(&e, g.data() + 24 + 200, sizeof e);
    // file1 is missing, so file2 moves up to the second place. The search goes on past a gap, and
    // the total counts entries found, not the highest key.
    EXPECT_STREQ(e.name, "c");  // found entries lie one after another
    const auto failed = RecFileAnswer(nullptr);
    ASSERT_EQ(failed.size(), 24u);
    // A failed request still gives a head without entries. Its first byte, 2, sets it apart from
    // an empty list, whose device_word is 0.
    EXPECT_EQ(failed[0], 2);
}

// wf_key is the key the chosen security uses: WEP's is key1 (where the settings page puts a typed
// WEP key), the others' the pass phrase; a WEP record as the camera answered it (key in the pass
// phrase, key1 empty) goes back with that key.
TEST(NpSettingsWifi, KeyOfTheChosenSecurity)
{
    // A stale key1 must not win for the types that use a pass phrase, nor a stale phrase for type
    // 1. Type 7 has no number of its own on the device and goes out as 0, with the phrase still
    // attached.
    const struct {
        int authtype;
        const char* key1;
        const char* psk;
        const char* tail;  // wf_auth .. wf_enc
    } rows[] = {
        {0, "", "", "wf_auth=0&wf_key=&wf_enc=0"},
        {0, "", "left", "wf_auth=0&wf_key=left&wf_enc=0"},
        {1, "wep-key-1", "", "wf_auth=1&wf_key=wep-key-1&wf_enc=0"},
        {1, "wep-key-1", "stale", "wf_auth=1&wf_key=wep-key-1&wf_enc=0"},
        {1, "", "as-read", "wf_auth=1&wf_key=as-read&wf_enc=0"},
        {2, "stale", "phrase", "wf_auth=2&wf_key=phrase&wf_enc=1"},
        {3, "", "phrase", "wf_auth=2&wf_key=phrase&wf_enc=0"},
        {4, "stale", "phrase", "wf_auth=3&wf_key=phrase&wf_enc=1"},
        {5, "", "phrase", "wf_auth=3&wf_key=phrase&wf_enc=0"},
        {7, "stale", "phrase", "wf_auth=0&wf_key=phrase&wf_enc=0"},
    };
    for (const auto& row : rows) {
        tag_MSG_GET_CURRENT_WIFI_RESP r;
        // Clears the record for each row, so no key or setting from the previous row can reach the
        // request.
        memset(&r, 0, sizeof r);
        r.enable = 1;
        strcpy(r.ssid, "net");
        r.authtype = row.authtype;
        strcpy(r.key1, row.key1);
        strcpy(r.wpa_psk, row.psk);
        EXPECT_EQ(WifiSetPath(r), std::string("/zq-cgi/wifi.cgi?cmd=setwifiattr&wf_enable=1&wf_ssid=net&") + row.tail)
            << row.authtype << " " << row.key1 << "/" << row.psk;
    }
    // A WEP key read from the camera and sent back untouched stays the camera's key.
    tag_MSG_GET_CURRENT_WIFI_RESP r;
    // FillWifi puts the key into wpa_psk for WEP as well. The round trip works because it leaves
    // key1 empty, which makes WifiSetPath fall back to wpa_psk.
    FillWifi(parse("var wf_enable=1;\nvar wf_ssid='cafe';\nvar wf_key='wepkey42';\nvar wf_auth=1;\nvar wf_enc=0;\n"),
             &r);
    EXPECT_EQ(r.authtype, 1);
    EXPECT_EQ(WifiSetPath(r), "/zq-cgi/wifi.cgi?cmd=setwifiattr&wf_enable=1&wf_ssid=cafe&wf_auth=1&wf_key=wepkey42&wf_enc=0");
}

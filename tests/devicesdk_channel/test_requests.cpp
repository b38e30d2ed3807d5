// The device requests from tables: message record -> exact request text per product family, the
// caller's record left as it was, text values that cannot travel, the resolution and contrast
// mappings both ways; and the answers: answer text -> message id and record bytes read at raw
// offsets, bad answers, the pending sets.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "devicesdk/channel/VX_Replies.h"
#include "devicesdk/channel/VX_Requests.h"

using namespace vxreq;

namespace {

// Drives the request builders and the answer converter through their public calls and compares
// exact text or record bytes. On the way out, a cleared record is filled in and built under a
// Context, whose product, ex flag and percent coding choose the variant. On the way in, Conv keeps
// one vxrep::State across answers, because pending sets and queued parameter queries decide what a
// later answer delivers. The order of calls within a test therefore matters: an answer can use up
// a waiting set or query. The sound level test joins both directions and checks that the value
// does not drift.
Context ctx(uint16_t product, int ex = 0, bool coding = false)
{
    Context c;
    c.product = product;
    c.exFlag = ex;
    c.percentCoding = coding;
    return c;
}

// Clears the whole record, padding included. Text fields a test does not fill are thus empty and
// terminated, and numbers it does not fill go out as 0, which the expected texts rely on.
template <typename T>
T zero()
{
    T r;
    memset(&r, 0, sizeof(r));
    return r;
}

// Folds result code and text into one string, so a single comparison covers both: the request text
// when it was built, otherwise "rc=" and the code. The full record size is passed, so a length
// refusal has to be tested by calling BuildSettings directly.
template <typename T>
std::string settings(const Context& c, int code, const T& r, int* rc = nullptr)
{
    Request q;
    const int built = BuildSettings(c, code, &r, int(sizeof(r)), &q);
    if (rc)
        *rc = built;
    return built == kBuilt ? q.text : "rc=" + std::to_string(built);
}

// The same folding for requests whose payload is a few raw bytes or nothing. "rc=0" in the tables
// below means that no request came out of the code or payload.
std::string simple(const Context& c, int code, const void* p = nullptr, int len = 0)
{
    Request q;
    const int built = BuildSimple(c, code, p, len, &q);
    return built == kBuilt ? q.text : "rc=" + std::to_string(built);
}

// Copies the four bytes out because a record inside a string has no promised alignment. There is
// no bounds check, so a test must check the record size, or know it, before it reads an offset.
int32_t i32(const std::string& b, size_t off)
{
    int32_t v;
    memcpy(&v, b.data() + off, 4);
    return v;
}
// The cast keeps bytes above 127 positive where char is signed; 200 would otherwise compare as
// -56.
uint8_t u8(const std::string& b, size_t off) { return uint8_t(b[off]); }
// Reads up to the first NUL, not to the field's width. A field that lost its terminator would run
// into the next one and fail the comparison.
std::string str(const std::string& b, size_t off) { return std::string(b.c_str() + off); }

TEST(Requests, SimpleCodes)
{
    const Context c = ctx(0x4D05);
    struct Case {
        int code;
        std::vector<uint8_t> payload;
        const char* text;
    };
    tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ day = zero<tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ>();
    day.ym = 202612;
    day.rectype = 3;
    tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ files = zero<tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ>();
    files.day = 20261216;
    files.rectype = 1;
    files.bno = 5;
    files.eno = 9;
    tag_MSG_START_PLAY_REC_FILE_REQ play = zero<tag_MSG_START_PLAY_REC_FILE_REQ>();
    // Only the low byte, 0xFF, reaches the request, and it is printed as a signed number:
    // onlyi=-1.
    play.only_iframes = 0x1FF;
    play.bpos = 30;
    strcpy(play.path, "/sd/20261216/rec001.h264");
    tag_MSG_STOP_PLAY_REC_FILE_REQ stop = zero<tag_MSG_STOP_PLAY_REC_FILE_REQ>();
    strcpy(stop.path, "/sd/20261216/rec001.h264");
    // Two 32-bit words, page index then page size. Command 23 takes exactly these 8 bytes here;
    // the 12-byte payload in the table gives no request.
    const int32_t page[2] = {2, 20};
    auto bytes = [](const void* p, size_t n) {
        return std::vector<uint8_t>(static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
    };
    // Codes differ in how they read a payload byte: 42 takes 0xFF as signed and sends -1, while
    // 150 takes 200 as unsigned and sends 200. Code 999 stands for one the builder does not know.
    const Case cases[] = {
        {2, {}, "get_camera_params.cgi?"},
        {4, {}, "get_params.cgi?ex=1&"},
        {5, {}, "snapshot.cgi?"},
        {8, {}, "reboot.cgi?"},
        {9, {}, "restore_factory.cgi?"},
        {13, {}, "get_status.cgi?"},
        {14, {}, "get_misc.cgi?"},
        {20, {}, "wifi_scan.cgi?"},
        {21, {}, "get_alarmlog.cgi?"},
        {22, {}, "get_record.cgi?"},
        {23, bytes(page, 8), "get_record_file.cgi?PageIndex=2&PageSize=20&"},
        {23, std::vector<uint8_t>(12, 0), "rc=0"},
        {41, {}, "get_devinfo.cgi?"},
        {42, {0xFF}, "alarmio_ctrl.cgi?aout_io1=-1&"},
        {43, {}, "get_uart_ctrl.cgi?"},
        {150, {200}, "q_chn_info_nvr.cgi?chn=200&"},
        {372, {}, "email_test_result.cgi?"},
        {422, bytes(&day, sizeof(day)), "get_recfile_day.cgi?ym=202612&rectype=3&"},
        {424, bytes(&files, sizeof(files)), "get_recfile_list.cgi?ymd=20261216&rectype=1&bno=5&eno=9&"},
        {426, bytes(&play, sizeof(play)), "playback.cgi?cmd=start&bpos=30&fpath=/sd/20261216/rec001.h264&onlyi=-1&"},
        {428, bytes(&stop, sizeof(stop)), "playback.cgi?cmd=stop&fpath=/sd/20261216/rec001.h264&"},
        {442, {}, "ipush_get.cgi?"},
        {444, {1}, "ipush_set.cgi?enable=1&"},
        {999, {}, "rc=0"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(simple(c, k.code, k.payload.data(), int(k.payload.size())), k.text) << k.code;
    // The version request of family 0x0100 is answered by the library itself: its head says so.
    Request q;
    ASSERT_EQ(BuildSimple(ctx(0x0100), 41, nullptr, 0, &q), kBuilt);
    EXPECT_EQ(q.version, 41);
    // The same code for another family leaves version at 0, so a caller can tell from this field
    // whether the request goes to the device.
    ASSERT_EQ(BuildSimple(ctx(0x5803), 41, nullptr, 0, &q), kBuilt);
    EXPECT_EQ(q.version, 0);
}

TEST(Requests, UsersPerFamily)
{
    tag_MSG_GET_USER_INFO_RESP u = zero<tag_MSG_GET_USER_INFO_RESP>();
    strcpy(u.user3_name, "admin");
    strcpy(u.user3_pwd, "a&b c");
    strcpy(u.user1_name, "guest");
    EXPECT_EQ(settings(ctx(0x4D01, 0, true), 10, u),
        "set_users.cgi?user1=guest&user2=&user3=admin&pwd1=&pwd2=&pwd3=a%26b%20c&");
    // Without percent coding the ampersand would start a parameter of its own.
    EXPECT_EQ(settings(ctx(0x4D01), 10, u), "rc=-5");
    // A password without separators, so that the refusals further down can come only from an empty
    // account name.
    strcpy(u.user3_pwd, "secret");
    EXPECT_EQ(settings(ctx(0x0100), 10, u), "set_users.cgi?user1=guest&user2=&user3=admin&pwd1=&pwd2=&pwd3=secret&");
    // user1 is required except by family 0x58xx; user3 always.
    u.user1_name[0] = '\0';
    EXPECT_EQ(settings(ctx(0x4D01), 10, u), "rc=-5");
    // The same record that family 0x4D01 has just refused. An empty user1 still appears as a key
    // with no value, so the parameter list keeps its shape.
    EXPECT_EQ(settings(ctx(0x5803), 10, u), "set_users.cgi?user1=&user2=&user3=admin&pwd1=&pwd2=&pwd3=secret&");
    u.user3_name[0] = '\0';
    EXPECT_EQ(settings(ctx(0x5803), 10, u), "rc=-5");
}

TEST(Requests, TextValues)
{
    struct Case {
        const char* in;
        bool coded;
        const char* out;  // nullptr: refused
    };
    // Without coding, the characters that separate parameters, both quotes and control characters
    // are refused, while space and percent pass unchanged. With coding the same characters travel
    // as % and two hex digits, for example '&' as %26 and a tab as %09. The percent sign is itself
    // coded then (%25), or the receiver would decode it twice.
    const Case cases[] = {
        {"plain-text_1.2", false, "plain-text_1.2"},
        {"with space", false, "with space"},
        {"per%cent", false, "per%cent"},
        {"a&b", false, nullptr},
        {"a=b", false, nullptr},
        {"a;b", false, nullptr},
        {"a\"b", false, nullptr},
        {"a'b", false, nullptr},
        {"a\nb", false, nullptr},
        {"a\x7f", false, nullptr},
        {"a&b=c;d\"e'f g\\h%i+j\tk", true, "a%26b%3Dc%3Bd%22e%27f%20g%5Ch%25i%2Bj%09k"},
        {"", true, ""},
    };
    for (const Case& k : cases) {
        // TextValue gets no length argument, so the size has to come from the array type. Passing
        // a plain char pointer would lose the limit that the unterminated field below depends on.
        char field[64] = {};
        strcpy(field, k.in);
        std::string out;
        const bool ok = TextValue(field, k.coded, &out);
        // A null expectation means refusal; the output string is not looked at in that case.
        EXPECT_EQ(ok, k.out != nullptr) << k.in;
        if (k.out) {
            EXPECT_EQ(out, k.out) << k.in;
        }
    }
    // A field without its NUL is read to its end and no further.
    char full[8];
    memset(full, 'x', sizeof(full));
    std::string out;
    EXPECT_TRUE(TextValue(full, false, &out));
    EXPECT_EQ(out, "xxxxxxxx");
}

TEST(Requests, WifiTimeMailFtp)
{
    tag_MSG_GET_CURRENT_WIFI_RESP w = zero<tag_MSG_GET_CURRENT_WIFI_RESP>();
    w.enable = 1;
    strcpy(w.ssid, "my net");
    w.encrypt = 2;
    w.defkey = 1;
    strcpy(w.key1, "k1");
    w.authtype = 3;
    w.keyformat = 1;
    w.key1_bits = 64;
    // A value above 127 shows that the channel is not sent as a negative number.
    w.channel = 200;
    w.mode = 0;
    // '=' would be refused without coding; here it must come out as %3D.
    strcpy(w.wpa_psk, "p=s");
    w.req_test = 1;
    EXPECT_EQ(settings(ctx(0x5801, 0, true), 11, w),
        "set_wifi.cgi?enable=1&ssid=my%20net&encrypt=2&defkey=1&key1=k1&key2=&key3=&key4=&authtype=3&keyformat=1&"
        "key1_bits=64&key2_bits=0&key3_bits=0&key4_bits=0&channel=200&mode=0&wpa_psk=p%3Ds&req_test=1&");
    Request q;
    // One byte short of the 812-byte record. The length is checked before the fields are read, so
    // even a single missing byte gives kWrongLength.
    EXPECT_EQ(BuildSettings(ctx(0x5801), 11, &w, 811, &q), kWrongLength);

    tag_MSG_GET_DATETIME_RESP t = zero<tag_MSG_GET_DATETIME_RESP>();
    // The request carries the opposite sign, -28800, and the answer side turns it back: a device
    // value of -3600 is read as 3600. A change to one direction has to be made in the other too.
    t.tz = 28800;
    t.ntp_enable = 1;
    strcpy(t.ntp_svr, "pool.ntp.org");
    t.tz_index = 31;
    // A copy of the record for the comparison below. Negating tz in place would pass the first
    // build and send +28800 on the second.
    const tag_MSG_GET_DATETIME_RESP before = t;
    EXPECT_EQ(settings(ctx(0x4D01), 12, t), "set_datetime.cgi?tz=-28800&ntp_enable=1&ntp_svr=pool.ntp.org&tz_index=31&");
    // The same record twice: the same request twice, the record as it was.
    EXPECT_EQ(settings(ctx(0x4D01), 12, t), "set_datetime.cgi?tz=-28800&ntp_enable=1&ntp_svr=pool.ntp.org&tz_index=31&");
    EXPECT_EQ(memcmp(&t, &before, sizeof(t)), 0);
    // While now was 0 the request left the key out altogether; a set clock puts it in front of the
    // time zone.
    t.now = 1765800000;
    EXPECT_EQ(settings(ctx(0x4D01), 12, t),
        "set_datetime.cgi?now=1765800000&tz=-28800&ntp_enable=1&ntp_svr=pool.ntp.org&tz_index=31&");

    tag_MSG_GET_EMAIL_INFO_RESP m = zero<tag_MSG_GET_EMAIL_INFO_RESP>();
    strcpy(m.svr, "smtp.example.org");
    strcpy(m.user, "me");
    strcpy(m.pwd, "p&w");
    strcpy(m.sender, "me@example.org");
    strcpy(m.receiver1, "you@example.org");
    strcpy(m.subject, "Alarm");
    strcpy(m.text, "motion");
    m.port = 465;
    m.ssl = 1;
    m.btest = 1;
    // Guards against coding the texts inside the caller's record. The second build would then turn
    // p%26w into p%2526w.
    const tag_MSG_GET_EMAIL_INFO_RESP mBefore = m;
    const std::string mail = "set_mail.cgi?svr=smtp.example.org&user=me&pwd=p%26w&sender=me@example.org&"
                             "receiver1=you@example.org&receiver2=&receiver3=&receiver4=&subject=Alarm&port=465&"
                             "ssl=1&text=motion&btest=1&";
    EXPECT_EQ(settings(ctx(0x4D05, 2, true), 16, m), mail);
    EXPECT_EQ(settings(ctx(0x4D05, 2, true), 16, m), mail);
    EXPECT_EQ(memcmp(&m, &mBefore, sizeof(m)), 0);
    // The same mail record without percent coding: the '&' in the password cannot travel, so
    // nothing is built.
    EXPECT_EQ(settings(ctx(0x4D05, 2, false), 16, m), "rc=-5");

    tag_MSG_GET_FTP_INFO_RESP f = zero<tag_MSG_GET_FTP_INFO_RESP>();
    strcpy(f.svr, "ftp.example.org");
    strcpy(f.user, "u");
    strcpy(f.pwd, "p");
    strcpy(f.dir, "/up");
    f.port = 21;
    f.mode = 1;
    f.interval = 30;
    EXPECT_EQ(settings(ctx(0x0100), 17, f), "set_ftp.cgi?svr=ftp.example.org&port=21&user=u&pwd=p&mode=1&dir=/up&interval=30&");
}

TEST(Requests, AlarmAdjustments)
{
    tag_MSG_GET_ALARM_INFO_RESP a = zero<tag_MSG_GET_ALARM_INFO_RESP>();
    // Values wider than a byte tell the two ex settings apart. With ex 0, 0x101 is cut to 1 and
    // 0x205 to 5; with ex 1 they go out whole as 257 and 517.
    a.alarm_motion_armed = 0x101;
    a.alarm_motion_sensitivity = 0x205;
    a.alarm_input_armed = 2;
    a.alarm_ftpsnapshot = 1;
    a.alarm_upload_interval = 3;
    // Families differ in this field: 0x0100 sends 35 as it stands, while 0x58xx sends 4, counting
    // the begun ten as a full step.
    a.aalarm = 35;
    strcpy(a.md_name, "door");
    a.md_x[0] = 1;
    a.md_y[0] = 2;
    a.md_w[0] = 3;
    a.md_h[0] = 4;
    a.temp_min = -10;
    // The running index makes the word order visible: day d, part k must carry d * 3 + k.
    for (int i = 0; i < SCHEDULE_WORDS; ++i)
        a.alarm_schedule[i] = i;
    const tag_MSG_GET_ALARM_INFO_RESP before = a;
    // Builds the whole expected text around the four parts that vary. schedule_enable is fixed at
    // 1 because motion or input is armed wherever this helper is used.
    auto expect = [](const std::string& head, int interval, int aalarm, const std::string& sched) {
        return "set_alarm.cgi?ex=1&" + head + "&input_armed=2&ioin_level=0&preset=0&iolinkage=0&ioout_level=0&mail=0&"
               "record=0&alarm_snapshot=0&alarm_ftpsnapshot=1&alarm_ftprecord=0&upload_interval="
            + std::to_string(interval) + "&schedule_enable=1&aalarm=" + std::to_string(aalarm)
            + "&md_name=door&md0=1-2-3-4&md1=0-0-0-0&md2=0-0-0-0&md3=0-0-0-0&time_ioout=0&spk_alarm=0&time_spk=0&"
              "trig_type=0&is_atemp=0&is_ahumi=0&temp_min=-10&temp_max=0&humi_min=0&humi_max=0&"
            + sched;
    };
    std::string allOn, given;
    const char* days[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    for (int d = 0; d < 7; ++d)
        for (int k = 0; k < 3; ++k) {
            // -1 has all 32 bits set. Three words a day give 96 bits, one for each quarter of an
            // hour in 24 hours.
            allOn += std::string("schedule_") + days[d] + "_" + std::to_string(k) + "=-1&";
            given += std::string("schedule_") + days[d] + "_" + std::to_string(k) + "=" + std::to_string(d * 3 + k) + "&";
        }
    // ex 0: motion values cut to 8 bits and every quarter-hour on; family 0x0100: upload interval
    // from the FTP snapshot switch.
    EXPECT_EQ(settings(ctx(0x0100, 0), 18, a), expect("motion_armed=1&motion_sensitivity=5", 10, 35, allOn));
    // Family 0x58xx: the sound alarm level in tens, at most 10.
    EXPECT_EQ(settings(ctx(0x5802, 1), 18, a), expect("motion_armed=257&motion_sensitivity=517", 3, 4, given));
    // 200 in tens would be 20, so the limit of 10 takes over.
    a.aalarm = 200;
    EXPECT_EQ(settings(ctx(0x5802, 1), 18, a), expect("motion_armed=257&motion_sensitivity=517", 3, 10, given));
    // The test itself changed this field, so it is put back before the bytes are compared with the
    // copy.
    a.aalarm = 35;
    EXPECT_EQ(memcmp(&a, &before, sizeof(a)), 0);
    // schedule_enable is worked out from the two armed fields, not read from the record. With
    // motion and input both off it goes out as 0.
    a.alarm_input_armed = 0;
    a.alarm_motion_armed = 0;
    EXPECT_NE(settings(ctx(0x4D01, 1), 18, a).find("&schedule_enable=0&"), std::string::npos);
    strcpy(a.md_name, "a&b");
    EXPECT_EQ(settings(ctx(0x4D01, 1), 18, a), "rc=-5");
}

TEST(Requests, ScheduleAndSerialAlarm)
{
    tag_MSG_GET_SDCARD_REC_PARAM_RESP s = zero<tag_MSG_GET_SDCARD_REC_PARAM_RESP>();
    s.rchn = 200;
    s.record_cover_enable = 1;
    s.record_timer = 15;
    s.record_time_enable = 1;
    // Starts at 100 so that a word left at zero, or taken from the wrong index, cannot pass for a
    // valid one.
    for (int i = 0; i < SCHEDULE_WORDS; ++i)
        s.record_schedule[i] = 100 + i;
    std::string expect = "set_recordsch.cgi?rchn=200&record_cover=1&record_timer=15&time_schedule_enable=1&";
    const char* days[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    for (int d = 0; d < 7; ++d)
        for (int k = 0; k < 3; ++k)
            expect += std::string("schedule_") + days[d] + "_" + std::to_string(k) + "=" + std::to_string(100 + d * 3 + k) + "&";
    EXPECT_EQ(settings(ctx(0x4D01), 28, s), expect);

    tag_MSG_GET_UART_CTRL_RESP u = zero<tag_MSG_GET_UART_CTRL_RESP>();
    // 2 marks a switch as unchanged. Only indexes 1 and 3 are given real values below, so only
    // these may appear in the request.
    memset(u.enable, 2, sizeof(u.enable));
    u.enable[1] = 1;
    u.enable[3] = 0;
    u.uart_port = 8000;
    strcpy(u.uart_server, "10.0.0.9");
    struct Case {
        int mask;
        const char* text;
    };
    // The mask selects parts by bit: 1 the switches, 2 the server, 4 the port. Mask 5 (1 + 4) puts
    // two commands into one request, whereas 6 (2 + 4) shares a single server command. The server
    // text is left out when its bit is clear, even though the record holds one.
    const Case cases[] = {
        {0, "rc=0"},
        // Every changed switch goes out, not only the first.
        {1, "set_uart_ctrl.cgi?cmd=setuartalarmattr&-ua_index=1&-ua_enable=1&-ua_index=3&-ua_enable=0&mask=1&"},
        {5, "set_uart_ctrl.cgi?cmd=setuartalarmattr&-ua_index=1&-ua_enable=1&-ua_index=3&-ua_enable=0&"
            "cmd=setuartalarmserverattr&-uart_port=8000&mask=5&"},
        {2, "set_uart_ctrl.cgi?cmd=setuartalarmserverattr&-uart_server=10.0.0.9&mask=2&"},
        {6, "set_uart_ctrl.cgi?cmd=setuartalarmserverattr&-uart_server=10.0.0.9&-uart_port=8000&mask=6&"},
    };
    for (const Case& k : cases) {
        u.change_mask = k.mask;
        EXPECT_EQ(settings(ctx(0x4D01), 44, u), k.text) << k.mask;
    }
}

TEST(Requests, CameraControl)
{
    tag_MSG_GET_CAMERA_PARAM_RESP r = zero<tag_MSG_GET_CAMERA_PARAM_RESP>();
    // Goes out as 4, since the device numbers resolutions differently; see the MapResolution
    // checks below.
    r.resolution = 3;
    r.vbright = 100;
    r.vcontrast = 127;
    r.vhue = 7;
    r.vsaturation = 9;
    // 0x10001 is 65537 in the request. The OSD name travels in that same request, not in one of
    // its own.
    r.osd_flags = 0x10001;
    strcpy(r.osdname, "Gate");
    r.flip = 3;
    r.irled = 0;
    r.mode = 1;
    r.micvol = 80;
    r.spkvol = 90;
    // Sent as a plain switch: 5 becomes 1.
    r.pire = 5;
    r.pirf = 0;
    // Fourteen bits are set but thirteen requests come out, because bit 0x200 has no request
    // behind it.
    r.set_mask = 0x3FFF;
    const tag_MSG_GET_CAMERA_PARAM_RESP before = r;
    // Joins the requests in the order they were built, one per line, so the comparison covers
    // their order as well as their texts. ownForm is checked on each of them.
    auto texts = [&](const Context& c) {
        std::vector<Request> out;
        EXPECT_EQ(BuildCameraControl(c, r, &out), kBuilt);
        std::string all;
        for (const Request& q : out) {
            EXPECT_TRUE(q.ownForm);
            all += q.text + "\n";
        }
        return all;
    };
    const std::string head = "camera_control.cgi?param=0&value=4&\ncamera_control.cgi?param=1&value=100&\n";
    const std::string tail = "camera_control.cgi?param=9&value=7&\ncamera_control.cgi?param=8&value=9&\n"
                             "camera_control.cgi?param=10&value=65537&osdname=Gate&\ncamera_control.cgi?param=5&value=3&\n";
    const std::string rest = "camera_control.cgi?param=3&value=1&\ncamera_control.cgi?param=12&value=80&\n"
                             "camera_control.cgi?param=13&value=90&\ncamera_control.cgi?param=16&value=1&\n"
                             "camera_control.cgi?param=17&value=0&\n";
    // Family 0x4Dxx with ex 0: contrast back on the device's 1..7 scale (127 -> 3).
    EXPECT_EQ(texts(ctx(0x4D01, 0)), head + "camera_control.cgi?param=2&value=3&\n" + tail
            + "camera_control.cgi?param=14&value=0&\n" + rest);
    // Family 0x0100: the IR switch the other way round; contrast as it is.
    EXPECT_EQ(texts(ctx(0x0100)), head + "camera_control.cgi?param=2&value=127&\n" + tail
            + "camera_control.cgi?param=14&value=1&\n" + rest);
    EXPECT_EQ(memcmp(&r, &before, sizeof(r)), 0);

    // That bit alone gives kNothing, which a caller must be able to tell from a refusal.
    r.set_mask = 0x200;
    std::vector<Request> out;
    EXPECT_EQ(BuildCameraControl(ctx(0x4D01), r, &out), kNothing);
    // The bit that sends the OSD name. A name that cannot travel refuses the call and leaves no
    // half-built list behind.
    r.set_mask = 0x20;
    strcpy(r.osdname, "a&b");
    EXPECT_EQ(BuildCameraControl(ctx(0x4D01), r, &out), kRefused);
    EXPECT_TRUE(out.empty());

    // Restoring the picture defaults takes three requests for family 0x0100 and a single one for
    // 0x4D01, so callers have to work through the list instead of expecting one entry.
    const std::vector<Request> d100 = BuildCameraDefaults(ctx(0x0100));
    ASSERT_EQ(d100.size(), 3u);
    EXPECT_EQ(d100[2].text, "camera_control.cgi?param=5&value=0&");
    const std::vector<Request> d4d = BuildCameraDefaults(ctx(0x4D01));
    ASSERT_EQ(d4d.size(), 1u);
    EXPECT_EQ(d4d[0].text, "camera_control.cgi?param=15&value=0&");
}

TEST(Requests, ResolutionAndContrastRoundTrip)
{
    // One mapping for live stream, camera control and answers, its own inverse.
    for (int code = -1; code < 300; ++code)
        EXPECT_EQ(MapResolution(MapResolution(code)), code);
    // 3 and 4 change places, while 7 maps to itself. Code -1 means no resolution was chosen, and
    // the key is then left out of the request.
    EXPECT_EQ(BuildLiveStream(10, 3, 0).text, "livestream.cgi?streamid=10&resolution=4&chn=0&");
    EXPECT_EQ(BuildLiveStream(10, 4, 1).text, "livestream.cgi?streamid=10&resolution=3&chn=1&");
    EXPECT_EQ(BuildLiveStream(10, 7, 0).text, "livestream.cgi?streamid=10&resolution=7&chn=0&");
    EXPECT_EQ(BuildLiveStream(16, -1, 0).text, "livestream.cgi?streamid=16&chn=0&");

    const Context scaled = ctx(0x4D03, 1);
    // The device's whole scale must survive a trip to the shown value and back; otherwise saving
    // an untouched page would change the picture.
    for (int device = 0; device <= 7; ++device) {
        const int shown = ContrastFromDevice(scaled, device);
        EXPECT_EQ(ContrastToDevice(scaled, shown), device) << device;
    }
    EXPECT_EQ(ContrastFromDevice(scaled, 3), 127);
    // A device value off the scale is handed on unscaled.
    EXPECT_EQ(ContrastFromDevice(scaled, 8), 8);
    // With ex 2 there is no scaling in either direction, even though the product is the same.
    const Context plain = ctx(0x4D03, 2);
    EXPECT_EQ(ContrastToDevice(plain, 127), 127);
    EXPECT_EQ(ContrastFromDevice(plain, 3), 3);
}

// Mains frequency on the P2P path: the answer's 60 reads as 1, anything else as 0; 0 goes out as
// 0 (50 Hz) and every other value as 1 (60 Hz), the rule the settings page shows them by.
TEST(Requests, MainsFrequencyOneMapping)
{
    const struct {
        int32_t mode;
        int sent;
    } writes[] = {{0, 0}, {1, 1}, {2, 1}, {5, 1}, {60, 1}, {-1, 1}};
    for (const auto& w : writes) {
        tag_MSG_GET_CAMERA_PARAM_RESP r = zero<tag_MSG_GET_CAMERA_PARAM_RESP>();
        r.mode = w.mode;
        // A single bit, so exactly one request is expected and the other fields of the cleared
        // record stay unsent.
        r.set_mask = CAMERA_SET_MAINS_FREQUENCY;
        std::vector<Request> out;
        ASSERT_EQ(BuildCameraControl(ctx(0x5805, 2), r, &out), kBuilt);
        ASSERT_EQ(out.size(), 1u) << w.mode;
        EXPECT_EQ(out[0].text, "camera_control.cgi?param=3&value=" + std::to_string(w.sent) + "&") << w.mode;
    }
}

TEST(Requests, PtzTable)
{
    struct Step {
        uint8_t command, param;
        const char* text;
    };
    // The order of the steps matters. A stop directly after the horizontal scan is command 29, but
    // a second stop is 27, so the remembered scan is used up by the first. The four directions
    // carry onestep=1, scans, stops and presets carry 0. The unknown command 99 is sent like the
    // upward step.
    const Step steps[] = {
        {PTZ_CMD_SCAN_HORIZONTAL, 0, "command=28&onestep=0&ctrlpara=0&chn=1&"},
        {PTZ_CMD_STOP, 0, "command=29&onestep=0&ctrlpara=0&chn=1&"},
        {PTZ_CMD_STOP, 0, "command=27&onestep=0&ctrlpara=0&chn=1&"},
        {PTZ_CMD_UP, 3, "command=0&onestep=1&ctrlpara=3&chn=1&"},
        {PTZ_CMD_DOWN, 0, "command=2&onestep=1&ctrlpara=0&chn=1&"},
        {PTZ_CMD_LEFT, 0, "command=4&onestep=1&ctrlpara=0&chn=1&"},
        {PTZ_CMD_RIGHT, 0, "command=6&onestep=1&ctrlpara=0&chn=1&"},
        {PTZ_CMD_SCAN_VERTICAL, 0, "command=26&onestep=0&ctrlpara=0&chn=1&"},
        {PTZ_CMD_PRESET_STORE, 5, "command=40&onestep=0&ctrlpara=5&chn=1&"},
        {PTZ_CMD_PRESET_GOTO, 5, "command=41&onestep=0&ctrlpara=5&chn=1&"},
        {PTZ_CMD_STOP, 0, "command=27&onestep=0&ctrlpara=0&chn=1&"},
        {99, 0, "command=0&onestep=1&ctrlpara=0&chn=1&"},
    };
    // One state for the whole table; a new one per step would lose the scan that the next stop
    // refers to.
    PtzState st;
    for (const Step& s : steps) {
        tag_MSG_PTZ_CONTROL_REQ r = zero<tag_MSG_PTZ_CONTROL_REQ>();
        r.command = s.command;
        r.param = s.param;
        r.channel = 1;
        const Request q = BuildPtz(ctx(0x0100), r, &st);
        EXPECT_TRUE(q.ownForm);
        EXPECT_EQ(q.text, std::string("decoder_control.cgi?") + s.text) << int(s.command);
    }
}

TEST(Requests, EditUserAndUserMessage)
{
    tag_MSG_GET_USER_INFO_RESP cache = zero<tag_MSG_GET_USER_INFO_RESP>();
    strcpy(cache.user3_name, "admin");
    strcpy(cache.user3_pwd, "old");
    strcpy(cache.user1_name, "guest");
    tag_MSG_GET_USER_INFO2_RESP list = zero<tag_MSG_GET_USER_INFO2_RESP>();
    list.count = 1;
    // In an edit, the list's own role field holds the operation, while the role inside the entry
    // says which account is meant.
    list.role = USER_OP_EDIT;
    strcpy(list.entries[0].name, "admin");
    strcpy(list.entries[0].pwd, "new pw");
    list.entries[0].role = 1;
    list.entries[0].id = 1;
    Request q;
    int edited = 0;
    // Role 1 stands for user3, so the new password lands in pwd3. The other accounts are filled in
    // from the cache because the request always sends the three of them together.
    ASSERT_EQ(BuildEditUser(ctx(0x4D05, 0, true), cache, list, &q, &edited), kBuilt);
    EXPECT_EQ(q.text, "set_users.cgi?user1=guest&user2=&user3=admin&pwd1=&pwd2=&pwd3=new%20pw&");
    EXPECT_EQ(edited, 1);
    // The cache still holds the old password: the device has not accepted the change yet.
    EXPECT_STREQ(cache.user3_pwd, "old");
    // The accounts as sent: what a second edit before the next user list starts from.
    tag_MSG_GET_USER_INFO_RESP sent = zero<tag_MSG_GET_USER_INFO_RESP>();
    ASSERT_EQ(BuildEditUser(ctx(0x4D05, 0, true), cache, list, &q, &edited, &sent), kBuilt);
    EXPECT_STREQ(sent.user3_name, "admin");
    // Plain text, not the coded new%20pw. Coding it here would make a second edit code it again.
    EXPECT_STREQ(sent.user3_pwd, "new pw");
    EXPECT_STREQ(sent.user1_name, "guest");
    list.role = USER_OP_ADD;
    EXPECT_EQ(BuildEditUser(ctx(0x4D05), cache, list, &q, &edited), kRefused);
    list.role = USER_OP_EDIT;
    list.count = 0;
    EXPECT_EQ(BuildEditUser(ctx(0x4D05), cache, list, &q, &edited), kRefused);
    // Without the device's accounts the administrator would be sent empty.
    list.count = 1;
    // The edited account is no longer the administrator, so user3 would have to come from the
    // cache, and the cache is empty here.
    list.entries[0].role = 3;
    EXPECT_EQ(BuildEditUser(ctx(0x4D05), zero<tag_MSG_GET_USER_INFO_RESP>(), list, &q, &edited), kRefused);

    const char payload[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::string m = BuildUserMessage(5000, payload, 10);
    ASSERT_EQ(m.size(), 34u);
    // An 8-byte head: 5000 is 0x1388, stored low byte first as 88 13, and 0x1A is 26, the 16 bytes
    // of the inner header plus 10 of payload. The explicit length of 8 is needed because the
    // literal contains NULs. In total 8 + 16 + 10 = 34.
    EXPECT_EQ(m.substr(0, 8), std::string("\x01\x0A\x88\x13\x1A\x00\x00\x00", 8));
    EXPECT_EQ(m.substr(8, 16), std::string("vexlomar\0\0\0\0\0\0\0\0", 16));
    EXPECT_EQ(m.substr(24), std::string(payload, 10));
    // A payload that is too long gives an empty string, not a cut message.
    EXPECT_TRUE(BuildUserMessage(5000, payload, 4097).empty());
}

// ---------------------------------------------------------------------------------------------
// Answers

struct Conv {
    // Kept from one run to the next, so sets added and queries queued by a test are still there
    // for later answers, and what an answer changes stays changed.
    vxrep::State st;
    vxrep::Outcome out;
    explicit Conv(uint16_t product, int ex = 0)
    {
        st.product = product;
        st.exFlag = ex;
        st.loginName = "admin";
    }
    std::vector<vxrep::Delivery> run(int command, const std::string& text)
    {
        // Starts from an empty outcome so that deliveries of an earlier answer are not counted
        // again.
        out = vxrep::Outcome();
        vxrep::Convert(command, text.c_str(), int(text.size()), st, &out);
        return out.deliveries;
    }
    // Gives "id:length " per delivery, in order. It converts the answer for real and so uses up
    // pending sets and queries; the records stay in out for a closer look afterwards.
    std::string ids(int command, const std::string& text)
    {
        std::string s;
        for (const vxrep::Delivery& d : run(command, text))
            s += std::to_string(d.id) + ":" + std::to_string(d.bytes.size()) + " ";
        return s;
    }
};

// A full Wi-Fi answer with two percent-coded texts. The tests cut or lengthen parts of it to see
// which record then disappears.
const std::string kWifi = "var wifi_enable=1;\r\nvar wifi_ssid=\"my%20net\";\r\nvar wifi_mode=0;\r\nvar wifi_encrypt=1;\r\n"
                          "var wifi_authtype=2;\r\nvar wifi_defkey=0;\r\nvar wifi_keyformat=0;\r\nvar wifi_key1=\"\";\r\n"
                          "var wifi_key2=\"\";\r\nvar wifi_key3=\"\";\r\nvar wifi_key4=\"\";\r\nvar wifi_key1_bits=0;\r\n"
                          "var wifi_key2_bits=0;\r\nvar wifi_key3_bits=0;\r\nvar wifi_key4_bits=0;\r\n"
                          "var wifi_wpa_psk=\"k%26y\";\r\n";
const std::string kUsers = "var user1_name=\"guest\";\r\nvar user1_pwd=\"g\";\r\nvar user2_name=\"\";\r\nvar user2_pwd=\"\";\r\n"
                           "var user3_name=\"admin\";\r\nvar user3_pwd=\"pw\";\r\n";
const std::string kFtp = "var ftp_svr=\"f.example\";\r\nvar ftp_user=\"u\";\r\nvar ftp_pwd=\"p\";\r\nvar ftp_dir=\"/\";\r\n"
                         "var ftp_port=21;\r\nvar ftp_mode=0;\r\nvar ftp_upload_interval=5;\r\n";
const std::string kTime = "var now=1765800000;\r\nvar tz=-3600;\r\nvar ntp_enable=1;\r\nvar ntp_svr=\"ntp\";\r\nvar tz_index=7;\r\n";

TEST(Replies, ParameterAnswerParts)
{
    Conv c(0x4D05);
    // Only FTP and time keys: 353 and 337.
    EXPECT_EQ(c.ids(0x6002, kFtp + kTime), "353:332 337:80 ");
    // The time record is delivered last, so index 0 is right only because this answer has no other
    // part.
    const std::string t = c.run(0x6002, kTime)[0].bytes;
    EXPECT_EQ(i32(t, 0), 1765800000);
    // The device sent -3600; the record holds the opposite sign, matching what the time request
    // sends back.
    EXPECT_EQ(i32(t, 4), 3600);
    EXPECT_EQ(str(t, 12), "ntp");
    EXPECT_EQ(i32(t, 76), 7);
    // An empty answer still gives the time record, index -1.
    const std::string e = c.run(0x6002, "")[0].bytes;
    EXPECT_EQ(i32(e, 76), -1);
    // Users without a user query: nothing for them.
    EXPECT_EQ(c.ids(0x6002, kUsers), "337:80 ");
    // Notes that a parameter query which asks for the users is under way. The next parameter
    // answer consumes the entry.
    c.st.paramQueries.push_back(true);
    EXPECT_EQ(c.ids(0x6002, kUsers + kWifi), "305:812 321:392 325:584 337:80 ");
    // penc=0: the Wi-Fi texts as they came.
    const std::string w = c.out.deliveries[0].bytes;
    EXPECT_EQ(str(w, 4), "my%20net");
    EXPECT_EQ(i32(w, 140), 2);
    // From here the device is taken to send coded texts, so %20 and %26 are turned back into a
    // space and '&'.
    c.st.penc = 1;
    const std::string w2 = c.run(0x6002, kWifi)[0].bytes;
    EXPECT_EQ(str(w2, 4), "my net");
    EXPECT_EQ(str(w2, 684), "k&y");
}

TEST(Replies, UserList)
{
    struct Case {
        uint16_t product;
        const char* login;
        int count, role, loginId;
    };
    const std::string both = "var user1_name=\"adm\";\r\nvar user1_pwd=\"g\";\r\nvar user2_name=\"op\";\r\nvar user2_pwd=\"o\";\r\n"
                             "var user3_name=\"admin\";\r\nvar user3_pwd=\"pw\";\r\n";
    // Roles and ids follow the list order: the administrator (user3) is 1, user2 is 2, user1 is 3.
    // A login that matches no account, or one the family does not have, gives 0 for both.
    const Case cases[] = {
        {0x4D01, "admin", 3, 1, 1},  // "adm" (user 1) is a prefix of "admin": no match for it
        {0x4D01, "adm", 3, 3, 3},
        {0x4D01, "op", 3, 2, 2},
        {0x5801, "op", 2, 0, 0},     // family 0x58xx has no user 2
        {0x4D01, "", 3, 0, 0},       // an empty login matches nothing
        {0x4D01, "admin2", 3, 0, 0},
    };
    for (const Case& k : cases) {
        Conv c(k.product);
        c.st.loginName = k.login;
        c.st.paramQueries.push_back(true);
        // Command 0x6004 takes the same queued user query as 0x6002. The account record comes
        // first and the list second.
        const auto d = c.run(0x6004, both);
        ASSERT_EQ(d.size(), 2u);
        EXPECT_EQ(d[1].id, 325u);
        const std::string& l = d[1].bytes;
        EXPECT_EQ(u8(l, 0), k.count) << k.login;
        EXPECT_EQ(u8(l, 1), k.role) << k.login;
        EXPECT_EQ(u8(l, 2), 0);
        EXPECT_EQ(i32(l, 4), k.loginId) << k.login;
        // Entries start at offset 8 and take 72 bytes, with the id at 64 inside the entry. user1
        // is read from the third slot in all cases, also where the count is 2, so code walking the
        // list must not stop at the count and miss it.
        EXPECT_EQ(str(l, 8), "admin");
        EXPECT_EQ(i32(l, 8 + 64), 1);
        EXPECT_EQ(str(l, 8 + 2 * 72), "adm");
        EXPECT_EQ(i32(l, 8 + 2 * 72 + 64), 3);
        EXPECT_TRUE(c.st.haveAccounts);
    }
}

TEST(Replies, CameraAnswer)
{
    // Values picked to go through a conversion: contrast 3 is shown as 127, mode 60 becomes 1 and
    // resolution 0 becomes 2. Two frame rates are given, 15 and 20, to see which one is kept.
    const std::string text = "var resolution=0;\r\nvar vbright=50;\r\nvar vcontrast=3;\r\nvar vhue=1;\r\nvar vsaturation=2;\r\n"
                             "var OSDEnable=1;\r\nvar OSDNEnable=0;\r\nvar OSD_TEMP_HUM=1;\r\nvar mode=60;\r\nvar flip=2;\r\n"
                             "var kbps=2048;\r\nvar fps=15;\r\nvar enc_framerate=20;\r\nvar pire=1;\r\nvar irled=2;\r\n"
                             "var micvol=300;\r\nvar spkvol=7;\r\nvar osdname=\""
        + std::string(80, 'n') + "\";\r\n";
    Conv c(0x4D01, 0);
    const auto d = c.run(0x6003, text);
    ASSERT_EQ(d.size(), 1u);
    const std::string& r = d[0].bytes;
    EXPECT_EQ(d[0].id, 289u);
    ASSERT_EQ(r.size(), 116u);
    EXPECT_EQ(i32(r, 0), 2);
    EXPECT_EQ(i32(r, 4), 50);
    EXPECT_EQ(i32(r, 8), 127);
    // OSDEnable gives bit 0 and OSD_TEMP_HUM gives bit 16; OSDNEnable is 0 and adds nothing.
    EXPECT_EQ(i32(r, 20), 0x10001);
    EXPECT_EQ(i32(r, 24), 1);
    EXPECT_EQ(i32(r, 28), 2);
    EXPECT_EQ(i32(r, 32), 2048);
    // enc_framerate wins over fps when both are present.
    EXPECT_EQ(u8(r, 36), 20);
    EXPECT_EQ(u8(r, 37), 1);
    EXPECT_EQ(u8(r, 40), 2);
    EXPECT_EQ(u8(r, 41), 1);
    // The field is one byte, so 300 is stored as 44.
    EXPECT_EQ(u8(r, 42), 300 & 0xFF);
    EXPECT_EQ(u8(r, 43), 7);
    EXPECT_EQ(i32(r, 52), 0);
    // The name field runs from 56 to the end of the 116-byte record: 60 bytes, of which 59 hold
    // text and one the terminator.
    EXPECT_EQ(str(r, 56), std::string(59, 'n'));
    // A non-zero result drops the answer even though all its parameters are there.
    EXPECT_EQ(c.ids(0x6003, "result=1;\r\n" + text), "");
    EXPECT_EQ(c.ids(0x6003, "result=0;\r\nvar resolution=4;\r\n"), "289:116 ");
    // Device code 4 is read as 3, the same swap that the requests use.
    EXPECT_EQ(i32(c.out.deliveries[0].bytes, 0), 3);
}

TEST(Replies, PendingSetsAndResults)
{
    Conv c(0x5801, 0);
    vxrep::PendingSet p{};
    p.answerCommand = 0x6012;
    p.msgId = 291;
    // Two requests went out for one message, so two answers have to come before anything is
    // reported.
    p.remaining = 2;
    p.mask = 0x81;
    p.deadlineMs = 1000;
    vxrep::AddPending(c.st, p);
    // Two requests, two answers: reported once, after the last, with the worse result.
    EXPECT_EQ(c.ids(0x6012, "result=0;\r\n"), "");
    auto d = c.run(0x6012, "result=0;\r\n");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(u8(d[0].bytes, 0), 1);  // family 0x58xx with ex 0 reports the other way round
    // The mask of the set is copied to offset 12, so the receiver can see which settings the
    // report is about.
    EXPECT_EQ(i32(d[0].bytes, 12), 0x81);
    // An answer nobody waits for gives nothing.
    EXPECT_EQ(c.ids(0x6012, "result=0;\r\n"), "");

    Conv k(0x4D01);
    p.remaining = 1;
    p.mask = 0x80;
    vxrep::AddPending(k.st, p);
    d = k.run(0x6012, "result=0;\r\n");
    ASSERT_EQ(d.size(), 1u);
    // The same answer without the reversal: for family 0x4Dxx an accepted set is reported as 0.
    EXPECT_EQ(u8(d[0].bytes, 0), 0);

    // A set whose answer never comes: "no result" once, at its deadline.
    vxrep::PendingSet alarm{};
    alarm.answerCommand = 0x600C;
    alarm.msgId = 387;
    alarm.remaining = 1;
    alarm.deadlineMs = 5000;
    vxrep::AddPending(k.st, alarm);
    vxrep::Outcome o;
    // One millisecond early gives nothing; the deadline itself counts as passed.
    vxrep::ExpirePending(k.st, 4999, &o);
    EXPECT_TRUE(o.deliveries.empty());
    vxrep::ExpirePending(k.st, 5000, &o);
    ASSERT_EQ(o.deliveries.size(), 1u);
    EXPECT_EQ(o.deliveries[0].id, 387u);
    EXPECT_EQ(u8(o.deliveries[0].bytes, 0), 2);
    // The same outcome is handed in again. Its size stays 1 because the expired set has left the
    // list.
    vxrep::ExpirePending(k.st, 9000, &o);
    EXPECT_EQ(o.deliveries.size(), 1u);
    // A full list makes its oldest entry due at once, not on the caller's thread.
    for (size_t i = 0; i < vxrep::kMaxPendingSets + 1; ++i)
        vxrep::AddPending(k.st, alarm);
    vxrep::Outcome full;
    // At time 0 none of the sets has reached its deadline of 5000. The one delivery is the entry
    // pushed out by the extra set, and the list is back at its limit afterwards.
    vxrep::ExpirePending(k.st, 0, &full);
    EXPECT_EQ(full.deliveries.size(), 1u);
    EXPECT_EQ(k.st.pending.size(), vxrep::kMaxPendingSets);

    // Result-only answers: the record the message table gives, 2 without a result.
    struct Case {
        int command;
        const char* text;
        unsigned id;
        int result;
    };
    // For most of these commands 0 stays 0, another number or an empty value becomes 1, and a
    // missing key becomes 2. So -3, 5 and "result=;" are all reported as 1. Id 373 is the
    // exception: its number is passed on as it came, and 0 is used when there is none.
    const Case cases[] = {
        {0x600C, "result=0;\r\n", 387, 0}, {0x6010, "result=-3;\r\n", 371, 1}, {0x6013, "", 339, 2},
        {0x6019, "result=;\r\n", 295, 1},  {0x6029, "foo=1;\r\n", 403, 2},      {0x602C, "result=0;", 355, 0},
        {0x6111, "result=5;\r\n", 389, 1}, {0x6011, "result=1;\r\n", 307, 1},   {0x600E, "", 323, 2},
        {373, "result=3;\r\n", 373, 3},    {373, "", 373, 0},
    };
    for (const Case& x : cases) {
        d = k.run(x.command, x.text);
        ASSERT_EQ(d.size(), 1u) << x.command;
        EXPECT_EQ(d[0].id, x.id);
        // A 16-byte record with the result in front and the rest zero. The full lists of alarm
        // sets left by the steps above do not disturb it, as 0x600C merely finishes one of them.
        EXPECT_EQ(d[0].bytes, std::string(1, char(x.result)) + std::string(15, '\0')) << x.command;
    }
    // Family 0x0100: an accepted user or Wi-Fi set reboots the device.
    Conv z(0x0100);
    // The converter sends nothing itself. It leaves the reboot request in the outcome for the
    // caller to send.
    z.run(0x600E, "result=0;\r\n");
    ASSERT_EQ(z.out.requests.size(), 1u);
    EXPECT_EQ(z.out.requests[0], "reboot.cgi?");
}

// A camera set (message 291) waiting for `requests` answers.
vxrep::PendingSet cameraSet(int requests)
{
    vxrep::PendingSet p{};
    p.answerCommand = 0x6012;
    p.msgId = 291;
    p.remaining = requests;
    // Far enough off that an expiry check at time 0 can report only a set that the drop has made
    // due.
    p.deadlineMs = 100000;
    return p;
}

// A set is noted before its requests are queued; the ones that could not be are taken out again.
TEST(Replies, RequestsThatWereNotQueued)
{
    struct Case {
        const char* what;
        int requests, unsent, answeredFirst;
        const char* expireAt0;   // ExpirePending(now 0) right after the drop
        const char* thenAnswer;  // a further answer of the set's command
    };
    // The drop lowers the number of answers awaited. In the third case 3 requests less 1 unsent
    // less 2 answered leaves 0, so the set becomes due and carries the result its answers gave. In
    // the first nothing was sent at all, so the set disappears without a report. In the other two
    // one answer is still awaited.
    const Case cases[] = {
        {"none queued: dropped without a report", 1, 1, 0, "", ""},
        {"one of three queued, still waiting", 3, 2, 0, "", "291:16 "},
        {"two of three queued, both answered first", 3, 1, 2, "291 ", ""},
        {"all queued: nothing taken", 2, 0, 1, "", "291:16 "},
    };
    for (const Case& x : cases) {
        SCOPED_TRACE(x.what);
        Conv k(0x4D01);
        // The id is what ties the later drop to this set. The answer command cannot do it, since
        // two camera sets may wait at once.
        const uint64_t id = vxrep::AddPending(k.st, cameraSet(x.requests));
        for (int i = 0; i < x.answeredFirst; ++i)
            EXPECT_EQ(k.ids(0x6012, "result=-1;\r\n"), "");
        // Takes the requests that stayed unsent and those that were queued. With none queued there
        // is nothing to report on.
        vxrep::DropUnsent(k.st, id, x.unsent, x.requests - x.unsent);
        vxrep::Outcome o;
        vxrep::ExpirePending(k.st, 0, &o);
        std::string ids;
        for (const vxrep::Delivery& d : o.deliveries)
            ids += std::to_string(d.id) + " ";
        EXPECT_EQ(ids, x.expireAt0);
        if (!o.deliveries.empty()) {
            EXPECT_EQ(u8(o.deliveries[0].bytes, 0), 1) << "the answers' result, not \"no result\"";
        }
        // Where the set has been dropped or reported, a late answer finds nobody waiting and must
        // deliver nothing.
        EXPECT_EQ(k.ids(0x6012, "result=0;\r\n"), x.thenAnswer);
    }
    // The ids of two sets differ: taking requests out of one leaves the other whole.
    Conv k(0x4D01);
    const uint64_t first = vxrep::AddPending(k.st, cameraSet(1));
    const uint64_t second = vxrep::AddPending(k.st, cameraSet(1));
    EXPECT_NE(first, second);
    vxrep::DropUnsent(k.st, second, 1, 0);
    ASSERT_EQ(k.st.pending.size(), 1u);
    EXPECT_EQ(k.st.pending[0].id, first);
}

TEST(Replies, EditAnswerAndSerial)
{
    Conv c(0x4D01);
    vxrep::PendingSet p{};
    p.answerCommand = 0x600E;
    p.msgId = 323;
    p.remaining = 1;
    // A set that carries an edited id gets a second delivery, 327, after the plain result 323. The
    // id reappears at offset 16 of that record.
    p.editedId = 2;
    p.deadlineMs = 1000;
    vxrep::AddPending(c.st, p);
    const auto d = c.run(0x600E, "result=0;\r\n");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].id, 323u);
    EXPECT_EQ(d[1].id, 327u);
    ASSERT_EQ(d[1].bytes.size(), 48u);
    EXPECT_EQ(u8(d[1].bytes, 0), 0);
    EXPECT_EQ(u8(d[1].bytes, 1), 1);
    EXPECT_EQ(u8(d[1].bytes, 2), 3);
    EXPECT_EQ(i32(d[1].bytes, 16), 2);

    // No serial set is waiting here, yet the answer is delivered with its own mask. Command 0x6113
    // differs in this from the camera answer 0x6012, which is dropped when nobody waits.
    const auto s = c.run(0x6113, "result=0;\r\nmask=5;\r\n");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].id, 393u);
    EXPECT_EQ(i32(s[0].bytes, 12), 5);
    // A serial set still waiting for a second answer delivers nothing at the first, and the
    // mask lands in its own record at the last.
    vxrep::PendingSet u{};
    u.answerCommand = 0x6113;
    u.msgId = 393;
    u.remaining = 2;
    u.deadlineMs = 1000;
    vxrep::AddPending(c.st, u);
    EXPECT_EQ(c.ids(0x6113, "result=0;\r\nmask=6;\r\n"), "");
    const auto last = c.run(0x6113, "result=0;\r\nmask=7;\r\n");
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].id, 393u);
    EXPECT_EQ(i32(last[0].bytes, 12), 7);
    // The port arrives in quotes and is still read as a number. The index inside ua_enable[3]
    // picks byte 3 of the switches.
    const auto g = c.run(0x6112, "var uart_server=\"10.0.0.1\";\r\nvar uart_port=\"8000\";\r\nvar ua_enable[3]=\"1\";\r\n");
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].bytes.size(), 152u);
    EXPECT_EQ(u8(g[0].bytes, 3), 1);
    EXPECT_EQ(str(g[0].bytes, 24), "10.0.0.1");
    // Puts the 16-bit port together low byte first: 8000 is 0x1F40, so byte 88 is 0x40 and byte 89
    // is 0x1F.
    EXPECT_EQ(uint16_t(u8(g[0].bytes, 88) | (u8(g[0].bytes, 89) << 8)), 8000);
}

TEST(Replies, VersionCapabilityTalk)
{
    const std::string v = "var p2papi_ver=\"1\";\r\nvar fwp2p_app_ver=\"1.0.17.2\";\r\nvar fwp2p_app_buildtime=\"b\";\r\n"
                          "var fwddns_app_ver=\"d\";\r\nvar fwhard_ver=\"h\";\r\nvar vendor=\"v\";\r\nvar product=\"p\";\r\n";
    Conv c(0x5803);
    const auto d = c.run(0x6101, v);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].bytes.size(), 380u);
    // The product code 0x5803 is split: the high byte is stored as a number, the low one as the
    // character '3'.
    EXPECT_EQ(u8(d[0].bytes, 224), 0x58);
    EXPECT_EQ(u8(d[0].bytes, 225), '3');
    EXPECT_EQ(c.st.firmVer, 0x01001102);

    // Lists and numbers may be incomplete. The third resolution was not sent and stays at 0xFF,
    // and the empty max_chn reads as 0.
    c.run(0x6103, "ic=gm8139;reso=5,3;dev_type=7;max_chn=;ex=2;penc=1;");
    EXPECT_EQ(c.st.icType, 1);
    EXPECT_EQ(c.st.reso[0], 5);
    EXPECT_EQ(c.st.reso[1], 3);
    EXPECT_EQ(c.st.reso[2], 0xFF);
    EXPECT_EQ(c.st.devType, 7);
    EXPECT_EQ(c.st.chnNum, 0);
    EXPECT_EQ(c.st.exFlag, 2);
    EXPECT_TRUE(c.st.switchToCoded);
    // No penc key this time: the coding learned before must stay, or later texts would be read the
    // wrong way.
    c.run(0x6103, "ex=1;");
    EXPECT_EQ(c.st.penc, 1);

    c.st.talkStatus = 1;
    // An answer without a result is reported as 2 but leaves the stored talk status alone. Only a
    // real result, as in the next answer, changes it.
    auto t = c.run(0x6100, "foo=1;");
    EXPECT_EQ(u8(t[0].bytes, 0), 2);
    EXPECT_EQ(c.st.talkStatus, 1);
    t = c.run(0x6100, "result=0;");
    EXPECT_EQ(u8(t[0].bytes, 0), 0);
    EXPECT_EQ(c.st.talkStatus, 0);
}

TEST(Replies, ListsAndPlayback)
{
    Conv c(0x4D01);
    // The keys have a blank before '=' in ap_ssid[0] but none in ap_mac[0]; both spellings have to
    // be found. The second entry carries just a name.
    const std::string scan = "var ap_number=2;\r\nvar ap_ssid[0] =\"one\";\r\nvar ap_mac[0]=\"m\";\r\nvar ap_security[0]=3;\r\n"
                             "var ap_ssid[1] =\"two\";\r\n";
    auto d = c.run(0x602A, scan);
    ASSERT_EQ(d.size(), 1u);
    // The record has a fixed size whatever the count: 4 bytes of count and 50 entries of 204
    // bytes.
    ASSERT_EQ(d[0].bytes.size(), 10204u);
    EXPECT_EQ(i32(d[0].bytes, 0), 2);
    EXPECT_EQ(str(d[0].bytes, 4), "one");
    EXPECT_EQ(i32(d[0].bytes, 4 + 128), 3);
    EXPECT_EQ(str(d[0].bytes, 4 + 204), "two");
    // A negative count is delivered as an empty list, whereas 0 and a number too large to read
    // deliver nothing.
    EXPECT_EQ(c.ids(0x602A, "var ap_number=-5;\r\n"), "309:10204 ");
    EXPECT_EQ(i32(c.out.deliveries[0].bytes, 0), 0);
    EXPECT_EQ(c.ids(0x602A, "var ap_number=0;\r\n"), "");
    EXPECT_EQ(c.ids(0x602A, "var ap_number=99999999999;\r\n"), "");

    d = c.run(423, "var ym=202612;\r\nvar rectype=1;\r\nvar chday=\"0101\";\r\n");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(i32(d[0].bytes, 0), 202612);
    EXPECT_EQ(str(d[0].bytes, 8), "0101");
    // The day list needs its other keys as well; with the month alone no record is made.
    EXPECT_EQ(c.ids(423, "var ym=202612;\r\n"), "");

    d = c.run(427, "result=0;\r\naparam=3;\r\nbpos=9;\r\nfpath=\"/a/b\";\r\ntlen=60;\r\nfsize=1000;\r\npid=4;\r\n");
    ASSERT_EQ(d[0].bytes.size(), 144u);
    // The answer says aparam=3, but for this family the byte stays 0.
    EXPECT_EQ(u8(d[0].bytes, 1), 0);  // family 0x4Dxx
    EXPECT_EQ(i32(d[0].bytes, 4), 9);
    EXPECT_EQ(str(d[0].bytes, 8), "/a/b");
    EXPECT_EQ(i32(d[0].bytes, 128), 60);
    EXPECT_EQ(i32(d[0].bytes, 132), 1000);
    EXPECT_EQ(i32(d[0].bytes, 136), 4);
    d = c.run(429, "fpath=\"/a/b\";\r\n");
    ASSERT_EQ(d[0].bytes.size(), 136u);
    EXPECT_EQ(str(d[0].bytes, 16), "/a/b");
    d = c.run(445, "result=0;\r\nenable=1;\r\n");
    EXPECT_EQ(d[0].id, 445u);
    // enable is stored in front of result, the reverse of their order in the text.
    EXPECT_EQ(d[0].bytes.substr(0, 3), std::string("\x01\x00\x00", 3));
    d = c.run(0x6006, "");
    EXPECT_TRUE(d.empty());
}

// One raw file entry, 200 bytes as the checks below count them. Its memory is copied as it lies,
// since the device sends this list as records and not as text.
std::string fileEntry(const char* start, const char* end, int32_t length, const char* name)
{
    tag_REC_FILE_INFO e = zero<tag_REC_FILE_INFO>();
    strcpy(e.start_time, start);
    strcpy(e.end_time, end);
    e.length = length;
    strcpy(e.name, name);
    return std::string(reinterpret_cast<const char*>(&e), sizeof(e));
}

// The 24 bytes in front of the entries: the total at offset 4, first and last entry number at 8
// and 12.
std::string fileHead(int32_t total, int32_t bno, int32_t eno)
{
    const int32_t w[6] = {0, total, bno, eno, 0, 0};
    return std::string(reinterpret_cast<const char*>(w), sizeof(w));
}

TEST(Replies, FileListCountsAgainstBytes)
{
    Conv c(0x4D01);
    // The first entry has length 0, so its length is worked out from the times: 23:50 to 00:10 is
    // 20 minutes, or 1200 s. The second keeps its given 77 although its times lie 300 s apart.
    const std::string two = fileEntry("2026-12-16 23:50:00", "2026-12-17 00:10:00", 0, "a.h264")
        + fileEntry("2026-12-16 10:00:00", "2026-12-16 10:05:00", 77, "b.h264");
    struct Case {
        int32_t bno, eno;
        int entries;
    };
    // The claimed count is eno - bno + 1: {0, 9} claims 10 and {5, 2} gives -2. What counts in the
    // end is the smaller of the claim and the entries that arrived, and not less than 0.
    const Case cases[] = {
        {0, 1, 2},            // as claimed
        {0, 9, 2},            // claims ten, two arrived
        {5, 2, 0},            // negative count
        {0, INT32_MAX, 2},    // huge
        {INT32_MIN, INT32_MAX, 2},
    };
    for (const Case& k : cases) {
        std::string answer = fileHead(2, k.bno, k.eno) + two + "xx";  // a cut third entry
        const auto d = c.run(425, answer);
        ASSERT_EQ(d.size(), 1u);
        const std::string& r = d[0].bytes;
        ASSERT_EQ(r.size(), 24u + 200u * size_t(k.entries)) << k.bno << " " << k.eno;
        // The numbers in the head are corrected to the entries really handed on, so a reader that
        // trusts them stays inside the record. The check itself uses 64 bits so that it cannot
        // overflow.
        EXPECT_EQ(int64_t(i32(r, 12)) - i32(r, 8) + 1, k.entries);
        if (k.entries == 2) {
            EXPECT_EQ(i32(r, 24 + 72), 1200);  // across midnight
            EXPECT_EQ(i32(r, 224 + 72), 77);
            EXPECT_EQ(str(r, 224 + 80), "b.h264");
        }
    }
    // No list (a refusal, nothing, or a cut head): handed on as it came, so that the page learns
    // at once that its request has no list.
    const struct {
        const char* what;
        std::string answer;
    } noList[] = {
        {"refused", "result=-1;\r\n"},
        {"empty", ""},
        {"ten zeros", std::string(10, '\0')},
        {"head less a byte", fileHead(2, 0, 1).substr(0, 23)},
    };
    for (const auto& k : noList) {
        const auto d = c.run(425, k.answer);
        ASSERT_EQ(d.size(), 1u) << k.what;
        EXPECT_EQ(d[0].id, 425) << k.what;
        EXPECT_EQ(d[0].bytes, k.answer) << k.what;
    }
    // The same inside a user message.
    std::string um = "vexlomar" + std::string(8, '\0') + "result=-1;\r\n";
    // The message id lies at offset 12, low byte first: 425 is 0x1A9, stored as A9 01.
    um[12] = char(425 & 0xFF);
    um[13] = char(425 >> 8);
    EXPECT_EQ(c.ids(0x7000, um), "425:12 ");
}

TEST(Replies, UserMessages)
{
    // A product of no known family; user messages are converted without regard to it.
    Conv c(0x1234);
    auto um = [](unsigned id, const std::string& body) {
        std::string m = "vexlomar" + std::string(8, '\0') + body;
        m[12] = char(id & 0xFF);
        m[13] = char(id >> 8);
        return m;
    };
    // Shorter than the 16-byte header, so there is no id to read.
    EXPECT_EQ(c.ids(0x7000, std::string(10, 'x')), "");
    // Id 5001 has no known record, so its body is passed on at any length, even an empty one.
    EXPECT_EQ(c.ids(0x7000, um(5001, "")), "5001:0 ");
    EXPECT_EQ(c.ids(0x7010, um(5001, "abc")), "5001:3 ");
    // A known record must arrive whole; a longer one is cut to the record.
    EXPECT_EQ(c.ids(0x7000, um(409, std::string(50, 'a'))), "");
    EXPECT_EQ(c.ids(0x7000, um(409, std::string(200, 'a'))), "409:104 ");
    EXPECT_EQ(c.ids(0x7000, um(325, std::string(583, '\xFF'))), "");
    // Bytes of 0xFF stand for a hostile count and names without an end. The count is held to
    // USER_LIST_MAX, and the last byte of the 32-byte name is forced to NUL.
    const auto d = c.run(0x7000, um(325, std::string(584, '\xFF')));
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(u8(d[0].bytes, 0), USER_LIST_MAX);
    EXPECT_EQ(u8(d[0].bytes, 8 + 31), 0);
    const auto days = c.run(0x7000, um(423, std::string(144, 'd')));
    ASSERT_EQ(days.size(), 1u);
    // A day text may fill its 128 characters completely. The byte after them must then be NUL,
    // although the message had a 'd' there.
    EXPECT_EQ(str(days[0].bytes, 8), std::string(128, 'd'));
    // The library's own statuses cannot come from the device.
    EXPECT_EQ(c.ids(0x7000, um(256, std::string(64, '\0'))), "");
    EXPECT_EQ(c.ids(0x9999, "whatever"), "");
}

TEST(Replies, AlarmPerFamily)
{
    std::string text = "var alarm_motion_armed=1;\r\nvar alarm_motion_sensitivity=5;\r\nvar alarm_input_armed=0;\r\n"
                       "var alarm_ioin_level=0;\r\nvar alarm_iolinkage=0;\r\nvar alarm_ioout_level=0;\r\n"
                       "var alarm_presetsit=0;\r\nvar alarm_mail=0;\r\nvar alarm_snapshot=0;\r\nvar alarm_record=0;\r\n"
                       "var alarm_upload_interval=3;\r\nvar alarm_schedule_enable=1;\r\nvar aalarm=4;\r\n";
    const char* days[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    for (int d = 0; d < 7; ++d)
        for (int k = 0; k < 3; ++k)
            text += std::string("var alarm_schedule_") + days[d] + "_" + std::to_string(k) + "=-1;\r\n";
    Conv z(0x0100);
    auto d = z.run(0x6002, text);
    // The time record 337 is delivered even for an answer with alarm keys alone, so the alarm
    // record 385 is the second one.
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[1].id, 385u);
    EXPECT_EQ(i32(d[1].bytes, 40), 1);
    Conv f(0x5802);
    d = f.run(0x6002, text);
    ASSERT_EQ(d.size(), 2u);
    // Family 0x58xx reports the sound level in steps of ten: 4 is stored as 40.
    EXPECT_EQ(u8(d[1].bytes, 140), 40);
}

// The sound alarm level of family 0x58xx through a whole round: the device's answer (1..10) read
// into the record, sent back by an untouched Save, and every level the page's slider can hold
// (0..99) sent as 1..10 when it is not 0 and read again without drifting on the next Save.
TEST(Replies, SoundLevelRoundTrip)
{
    // A complete alarm answer in which only the sound level varies.
    auto alarmText = [](int aalarm) {
        std::string t = "var alarm_motion_armed=0;\r\nvar alarm_motion_sensitivity=5;\r\nvar alarm_input_armed=0;\r\n"
                        "var alarm_ioin_level=0;\r\nvar alarm_iolinkage=0;\r\nvar alarm_ioout_level=0;\r\n"
                        "var alarm_presetsit=0;\r\nvar alarm_mail=0;\r\nvar alarm_snapshot=0;\r\n"
                        "var alarm_record=0;\r\nvar alarm_upload_interval=0;\r\nvar alarm_schedule_enable=0;\r\n"
                        "var aalarm=" + std::to_string(aalarm) + ";\r\n";
        const char* days[] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
        for (int d = 0; d < 7; ++d)
            for (int k = 0; k < 3; ++k)
                t += std::string("var alarm_schedule_") + days[d] + "_" + std::to_string(k) + "=-1;\r\n";
        return t;
    };
    // Builds an alarm request and cuts the level back out of its text; 8 is the length of
    // "&aalarm=". It returns -1 when the key is missing, which no valid level can match.
    auto sent = [](const Context& c, int level) {
        tag_MSG_GET_ALARM_INFO_RESP a = zero<tag_MSG_GET_ALARM_INFO_RESP>();
        a.aalarm = uint8_t(level);
        const std::string s = settings(c, 18, a);
        const size_t at = s.find("&aalarm=");
        return at == std::string::npos ? -1 : atoi(s.c_str() + at + 8);
    };
    for (uint16_t product : {uint16_t(0x5801), uint16_t(0x5805), uint16_t(0x5809)}) {
        const Context c = ctx(product, 1);
        // One converter serves the whole product. These answers need no pending set, so the runs
        // do not affect one another.
        Conv conv(product);
        // Device value -> record -> (slider, at most 99) -> device value: exact.
        for (int device = 0; device <= 10; ++device) {
            const auto d = conv.run(0x6002, alarmText(device));
            ASSERT_EQ(d.size(), 2u) << device;
            const int read = u8(d[1].bytes, 140);
            EXPECT_EQ(read, device * 10) << device;
            EXPECT_EQ(sent(c, read), device) << product << " read " << read;
            // The slider ends at 99, so device level 10, read as 100, is shown as 99. It must
            // still go back as 10.
            EXPECT_EQ(sent(c, read > 99 ? 99 : read), device) << product << " shown " << read;
        }
        // Every level of the slider: 1..10 when not 0, and stable from the second Save on.
        for (int level = 0; level <= 99; ++level) {
            const int wire = sent(c, level);
            EXPECT_EQ(wire == 0, level == 0) << level;
            EXPECT_GE(wire, 0) << level;
            EXPECT_LE(wire, 10) << level;
            // What the page would show after the device has stored the value. Level 35 is sent as
            // 4, read back as 40 and sent as 4 again: the first Save may round, later ones may not
            // move it.
            const int again = SoundLevelFromDevice(c, wire);
            EXPECT_EQ(sent(c, again > 99 ? 99 : again), wire) << level;
        }
        // Beyond the slider and beyond the device's scale.
        EXPECT_EQ(sent(c, 100), 10);
        EXPECT_EQ(sent(c, 255), 10);
        // A device value beyond 10 is treated as 10 and so reads as 100, not 250, before any
        // further use.
        EXPECT_EQ(SoundLevelFromDevice(c, 25), 100);
    }
    // Other families: the level as it is, both ways.
    for (uint16_t product : {uint16_t(0x0100), uint16_t(0x4D05), uint16_t(0x5800), uint16_t(0x580A)})
        for (int level : {0, 1, 5, 50, 99, 200}) {
            EXPECT_EQ(sent(ctx(product, 1), level), level) << product;
            EXPECT_EQ(SoundLevelFromDevice(ctx(product, 1), level), level) << product;
        }
}

// Bad answers: missing keys, over-long values, negative and huge counts, answers to requests never
// sent. Nothing crashes; each gives the record the message table gives, or nothing.
TEST(Replies, BadAnswers)
{
    const std::string longText(200, 'L');
    // The key is the last one in the text, so cutting there removes it and nothing else.
    std::string noPsk = kWifi.substr(0, kWifi.find("var wifi_wpa_psk"));
    std::string longSsid = kWifi;
    // Replaces the 8 characters of the coded name with 200, far more than the field holds.
    longSsid.replace(longSsid.find("my%20net"), 8, longText);
    std::string longUser = kUsers;
    longUser.replace(longUser.find("guest"), 5, longText);
    struct Case {
        int command;
        std::string text;
        bool usersAsked;
        const char* expect;  // ids and lengths delivered
    };
    const Case cases[] = {
        {0x6002, noPsk, false, "337:80 "},          // a required Wi-Fi key missing: no 305
        {0x6002, longSsid, false, "337:80 "},       // an over-long value counts as missing
        {0x6002, longUser, true, "337:80 "},        // likewise for the accounts: no 321, no 325
        {0x6002, std::string("\0\0\0", 3), false, "337:80 "},
        {0x6003, "", false, "289:116 "},            // no keys: a cleared record
        {0x6003, "result=;\r\n", false, "289:116 "}, // a result key without a number refuses nothing
        {0x602A, "var ap_number=-3;\r\n", false, "309:10204 "},
        {0x602A, "var ap_number=100000;\r\nvar ap_ssid[0] =\"x\";\r\n", false, "309:10204 "},
        {0x6012, "result=0;\r\n", false, ""},       // a camera answer nobody waits for
        {0x600E, "result=0;\r\n", false, "323:16 "},
        {0x6113, "", false, "393:16 "},
        {445, "", false, "445:104 "},
        {427, "", false, "427:144 "},
        {429, "fpath=\"" + longText + "\";", false, "429:136 "},
        {0x6101, "var p2papi_ver=\"1\";", false, ""},
        {0x6006, "var record_cover_enable=1;", false, ""},
        {423, "var ym=1;\r\nvar rectype=0;\r\nvar chday=\"" + longText + "\";\r\n", false, ""},
        {0x1234, "result=0;", false, ""},
    };
    for (const Case& k : cases) {
        // A new state per case, so no case can lean on a set or a query left by another.
        Conv c(0x4D01);
        if (k.usersAsked)
            c.st.paramQueries.push_back(true);
        EXPECT_EQ(c.ids(k.command, k.text), k.expect) << std::hex << k.command << " " << k.text.substr(0, 40);
    }
    Conv c(0x4D01);
    auto d = c.run(0x602A, "var ap_number=100000;\r\nvar ap_ssid[0] =\"x\";\r\n");
    // A claimed 100000 networks is cut to what the record has room for.
    EXPECT_EQ(i32(d[0].bytes, 0), WIFI_LIST_MAX);
    d = c.run(0x6113, "");
    EXPECT_EQ(u8(d[0].bytes, 0), 2);
    d = c.run(429, "fpath=\"" + longText + "\";");
    // The path field has 120 bytes: 119 characters and the terminator. Here an over-long text is
    // cut, unlike the Wi-Fi name, where it makes the whole record fail.
    EXPECT_EQ(str(d[0].bytes, 16), std::string(119, 'L'));
    // The parameter queries are answered in order: an answer without users still uses up its query.
    c.st.paramQueries.push_back(false);
    c.st.paramQueries.push_back(true);
    // The answer does contain users, but it is matched with the first query, which did not ask for
    // them. The second, identical answer meets the query that did.
    EXPECT_EQ(c.ids(0x6002, kUsers), "337:80 ");
    EXPECT_EQ(c.ids(0x6002, kUsers), "321:392 325:584 337:80 ");
    EXPECT_TRUE(c.st.paramQueries.empty());
}

}  // namespace

/*
 * Turns message codes and their records into the CGI request texts a device understands.
 * BuildSimple takes the queries and small commands, BuildSettings checks a record's length and
 * passes it to one of the build functions here, and the other builders cover streams, PTZ, camera
 * values, user edits and binary user messages. Text values go through TextValue, which codes or
 * refuses characters that would break a query, and one refused value stops the whole request.
 * Nothing is sent here, and the state carried between calls is the caller's PtzState.
 */
#include "devicesdk/channel/VX_Requests.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "devicesdk/channel/VX_CommandCodec.h"

namespace vxreq {

namespace {

// printf into a std::string of any length.
std::string fmt(const char* f, ...) __attribute__((format(printf, 1, 2)));
// Tries a 256-byte buffer first; vsnprintf returns the full length even when it cuts the text. 255
// characters fit with their NUL, while 256 take a second pass into the string, which is one byte
// larger for the NUL and trimmed afterwards.
std::string fmt(const char* f, ...)
{
    va_list ap;
    va_start(ap, f);
    char small[256];
    va_list ap2;
    // The first vsnprintf uses up ap, so the second pass needs its own copy.
    va_copy(ap2, ap);
    const int n = vsnprintf(small, sizeof(small), f, ap);
    va_end(ap);
    std::string s;
    if (n < 0) {
        va_end(ap2);
        return s;
    }
    if (size_t(n) < sizeof(small)) {
        s.assign(small, size_t(n));
    } else {
        s.resize(size_t(n) + 1);
        vsnprintf(&s[0], s.size(), f, ap2);
        s.resize(size_t(n));
    }
    va_end(ap2);
    return s;
}

bool isUnsafe(unsigned char ch)
{
    return ch < 0x20 || ch == 0x7F || ch == '&' || ch == '=' || ch == ';' || ch == '"' || ch == '\'';
}

// With coding on, '%' must itself be coded, or a name such as 50%25 would be decoded to 50%. '+'
// is coded because form decoding reads it as a space.
bool isCoded(unsigned char ch)
{
    return isUnsafe(ch) || ch == ' ' || ch == '\\' || ch == '%' || ch == '+';
}

bool family58(uint16_t p) { return p >= 0x5801 && p <= 0x5809; }

Request common(std::string text, uint16_t version = 0)
{
    Request r;
    r.text = std::move(text);
    r.version = version;
    return r;
}

Request own(std::string text)
{
    Request r;
    r.text = std::move(text);
    r.ownForm = true;
    return r;
}

// Clears the record before anything can fail. A payload of at least minLen bytes but shorter than
// the record leaves zeros in the tail, and a longer one is cut to the record's size.
template <typename T>
bool readRecord(const void* p, int len, T* out, int minLen = int(sizeof(T)))
{
    memset(out, 0, sizeof(T));
    if (!p || len < minLen)
        return false;
    memcpy(out, p, size_t(len) < sizeof(T) ? size_t(len) : sizeof(T));
    return true;
}

const char* const kDays[7] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};

// Every text value of one request, checked and coded; false at the first that cannot travel.
struct Texts {
    // Stays false once a value has failed, so a builder can convert its whole list and test ok
    // once before formatting.
    bool ok = true;
    bool coded;
    explicit Texts(bool c) : coded(c) {}
    std::string operator()(const char* field, size_t size, bool codable)
    {
        std::string v;
        if (!TextValue(field, size, codable && coded, &v))
            ok = false;
        return v;
    }
};
// sizeof is taken from the field itself, so it must be a char array; a pointer would give the
// pointer's size.
#define TEXT(t, field, codable) (t)((field), sizeof(field), (codable))

// The request carries all three accounts at once. user3 must have a name for every product, user1
// too outside 0x5801 to 0x5809; an empty user2 is accepted.
int buildUsers(const Context& c, const tag_MSG_GET_USER_INFO_RESP& r, Request* out)
{
    if (strnlen(r.user3_name, sizeof(r.user3_name)) == 0)
        return kRefused;
    if (!family58(c.product) && strnlen(r.user1_name, sizeof(r.user1_name)) == 0)
        return kRefused;
    Texts t(c.percentCoding);
    const std::string u1 = TEXT(t, r.user1_name, true), u2 = TEXT(t, r.user2_name, true),
                      u3 = TEXT(t, r.user3_name, true), p1 = TEXT(t, r.user1_pwd, true),
                      p2 = TEXT(t, r.user2_pwd, true), p3 = TEXT(t, r.user3_pwd, true);
    if (!t.ok)
        return kRefused;
    *out = common(fmt("set_users.cgi?user1=%s&user2=%s&user3=%s&pwd1=%s&pwd2=%s&pwd3=%s&", u1.c_str(), u2.c_str(),
        u3.c_str(), p1.c_str(), p2.c_str(), p3.c_str()));
    return kBuilt;
}

// The four keys are checked but not coded: an '&' in key1 refuses the request, while in ssid or
// wpa_psk it travels as %26 when the device wants coding.
int buildWifi(const Context& c, const tag_MSG_GET_CURRENT_WIFI_RESP& r, Request* out)
{
    Texts t(c.percentCoding);
    const std::string ssid = TEXT(t, r.ssid, true), k1 = TEXT(t, r.key1, false), k2 = TEXT(t, r.key2, false),
                      k3 = TEXT(t, r.key3, false), k4 = TEXT(t, r.key4, false), psk = TEXT(t, r.wpa_psk, true);
    if (!t.ok)
        return kRefused;
    *out = common(fmt("set_wifi.cgi?enable=%d&ssid=%s&encrypt=%d&defkey=%d&key1=%s&key2=%s&key3=%s&key4=%s&"
                      "authtype=%d&keyformat=%d&key1_bits=%d&key2_bits=%d&key3_bits=%d&key4_bits=%d&channel=%d&"
                      "mode=%d&wpa_psk=%s&req_test=%d&",
        r.enable, ssid.c_str(), r.encrypt, r.defkey, k1.c_str(), k2.c_str(), k3.c_str(), k4.c_str(), r.authtype,
        r.keyformat, r.key1_bits, r.key2_bits, r.key3_bits, r.key4_bits, int(r.channel), r.mode, psk.c_str(),
        int(int8_t(r.req_test))));
    return kBuilt;
}

// Leaves out the now field when it is 0, so zone and NTP can change without sending a clock time.
// A tz of 3600 goes out as -3600; INT32_MIN has no positive counterpart in 32 bits and becomes
// INT32_MAX.
int buildDatetime(const Context& c, const tag_MSG_GET_DATETIME_RESP& r, Request* out)
{
    Texts t(c.percentCoding);
    const std::string ntp = TEXT(t, r.ntp_svr, false);
    if (!t.ok)
        return kRefused;
    // The device counts the zone the other way round; the record keeps its own sign.
    const int tz = r.tz == INT32_MIN ? INT32_MAX : -r.tz;
    if (r.now == 0)
        *out = common(fmt("set_datetime.cgi?tz=%d&ntp_enable=%d&ntp_svr=%s&tz_index=%d&", tz, r.ntp_enable,
            ntp.c_str(), r.tz_index));
    else
        *out = common(fmt("set_datetime.cgi?now=%d&tz=%d&ntp_enable=%d&ntp_svr=%s&tz_index=%d&", r.now, tz,
            r.ntp_enable, ntp.c_str(), r.tz_index));
    return kBuilt;
}

// All ten texts must pass before out is written. btest goes through int8_t, so the byte 0xFF is
// sent as -1.
int buildMail(const Context& c, const tag_MSG_GET_EMAIL_INFO_RESP& r, Request* out)
{
    Texts t(c.percentCoding);
    const std::string svr = TEXT(t, r.svr, true), user = TEXT(t, r.user, true), pwd = TEXT(t, r.pwd, true),
                      sender = TEXT(t, r.sender, true), r1 = TEXT(t, r.receiver1, true),
                      r2 = TEXT(t, r.receiver2, true), r3 = TEXT(t, r.receiver3, true),
                      r4 = TEXT(t, r.receiver4, true), subject = TEXT(t, r.subject, true),
                      text = TEXT(t, r.text, true);
    if (!t.ok)
        return kRefused;
    *out = common(fmt("set_mail.cgi?svr=%s&user=%s&pwd=%s&sender=%s&receiver1=%s&receiver2=%s&receiver3=%s&"
                      "receiver4=%s&subject=%s&port=%d&ssl=%d&text=%s&btest=%d&",
        svr.c_str(), user.c_str(), pwd.c_str(), sender.c_str(), r1.c_str(), r2.c_str(), r3.c_str(), r4.c_str(),
        subject.c_str(), r.port, r.ssl, text.c_str(), int(int8_t(r.btest))));
    return kBuilt;
}

int buildFtp(const Context& c, const tag_MSG_GET_FTP_INFO_RESP& r, Request* out)
{
    Texts t(c.percentCoding);
    const std::string svr = TEXT(t, r.svr, true), user = TEXT(t, r.user, true), pwd = TEXT(t, r.pwd, true),
                      dir = TEXT(t, r.dir, true);
    if (!t.ok)
        return kRefused;
    *out = common(fmt("set_ftp.cgi?svr=%s&port=%d&user=%s&pwd=%s&mode=%d&dir=%s&interval=%d&", svr.c_str(), r.port,
        user.c_str(), pwd.c_str(), r.mode, dir.c_str(), r.interval));
    return kBuilt;
}

// The adjustments must come before formatting because schedule_enable is computed from the masked
// motion flag: with exFlag 0, a motion_armed of 0x100 becomes 0 and, if input_armed is 0 too,
// gives schedule_enable=0.
int buildAlarm(const Context& c, tag_MSG_GET_ALARM_INFO_RESP r, Request* out)
{
    // r is the caller's record by value: the adjustments stay here.
    if (vxcmd::IsFamily0100(c.product))
        r.alarm_upload_interval = r.alarm_ftpsnapshot != 0 ? 10 : 0;
    r.aalarm = uint8_t(SoundLevelToDevice(c, r.aalarm));
    // With exFlag 0 the caller's schedule is not used: each word becomes all ones, printed as -1.
    if (c.exFlag == 0) {
        r.alarm_motion_armed &= 0xFF;
        r.alarm_motion_sensitivity &= 0xFF;
        for (int32_t& w : r.alarm_schedule)
            w = int32_t(0xFFFFFFFFu);
    }
    Texts t(c.percentCoding);
    const std::string name = TEXT(t, r.md_name, false);
    if (!t.ok)
        return kRefused;
    std::string s = fmt("set_alarm.cgi?ex=1&motion_armed=%d&motion_sensitivity=%d&input_armed=%d&ioin_level=%d&"
                        "preset=%d&iolinkage=%d&ioout_level=%d&mail=%d&record=%d&alarm_snapshot=%d&"
                        "alarm_ftpsnapshot=%d&alarm_ftprecord=%d&upload_interval=%d&schedule_enable=%d&aalarm=%d&"
                        "md_name=%s&",
        r.alarm_motion_armed, r.alarm_motion_sensitivity, r.alarm_input_armed, r.alarm_ioin_level, r.alarm_presetsit,
        r.alarm_iolinkage, r.alarm_ioout_level, r.alarm_mail, r.alarm_record, r.alarm_snapshot, r.alarm_ftpsnapshot,
        r.alarm_ftprecord, r.alarm_upload_interval, (r.alarm_motion_armed > 0 || r.alarm_input_armed > 0) ? 1 : 0,
        int(r.aalarm), name.c_str());
    // md3 ends without '&' because the next piece begins with one.
    for (int k = 0; k < MOTION_AREAS; ++k)
        s += fmt("md%d=%d-%d-%d-%d%s", k, r.md_x[k], r.md_y[k], r.md_w[k], r.md_h[k], k < 3 ? "&" : "");
    s += fmt("&time_ioout=%d&spk_alarm=%d&time_spk=%d&trig_type=%d&is_atemp=%d&is_ahumi=%d&temp_min=%d&temp_max=%d&"
             "humi_min=%d&humi_max=%d&",
        int(r.time_ioout), int(r.spk_alarm), int(r.time_spk), int(r.trig_type), int(r.is_atemp), int(r.is_ahumi),
        int(r.temp_min), int(r.temp_max), int(r.humi_min), int(r.humi_max));
    // Three words per day, Sunday first: wed_1 is word 3 * 3 + 1 = 10.
    for (int d = 0; d < 7; ++d)
        for (int k = 0; k < 3; ++k)
            s += fmt("schedule_%s_%d=%d&", kDays[d], k, r.alarm_schedule[d * 3 + k]);
    *out = common(std::move(s));
    return kBuilt;
}

// Has no text values, so it cannot refuse; the schedule words follow the same day order as in
// buildAlarm.
int buildSchedule(const tag_MSG_GET_SDCARD_REC_PARAM_RESP& r, Request* out)
{
    std::string s = fmt("set_recordsch.cgi?rchn=%d&record_cover=%d&record_timer=%d&time_schedule_enable=%d&",
        int(r.rchn), r.record_cover_enable, r.record_timer, r.record_time_enable);
    for (int d = 0; d < 7; ++d)
        for (int k = 0; k < 3; ++k)
            s += fmt("schedule_%s_%d=%d&", kDays[d], k, r.record_schedule[d * 3 + k]);
    *out = common(std::move(s));
    return kBuilt;
}

// change_mask picks the parts to send, and 0 gives no request. The server text is checked even
// when its bit is clear, so a bad one also refuses a change of the switches.
int buildUart(const Context& c, const tag_MSG_GET_UART_CTRL_RESP& r, Request* out)
{
    if (r.change_mask == 0)
        return kNothing;
    Texts t(c.percentCoding);
    const std::string server = TEXT(t, r.uart_server, false);
    if (!t.ok)
        return kRefused;
    std::string s = "set_uart_ctrl.cgi?";
    if (r.change_mask & UART_SET_ENABLES) {
        s += "cmd=setuartalarmattr&";
        // Every alarm whose switch is given (0 or 1) is sent; 2 or more leaves that one alone.
        for (int i = 0; i < UART_ALARMS; ++i) {
            const int8_t e = int8_t(r.enable[i]);
            if (e == 0 || e == 1)
                s += fmt("-ua_index=%d&-ua_enable=%d&", i, int(e));
        }
    }
    // Server and port share one command name, which is written once: with both bits the port
    // follows the server, with the port bit alone it opens the command itself.
    const bool server_ = (r.change_mask & UART_SET_SERVER) != 0;
    const bool port = (r.change_mask & 0x4) != 0;
    if (server_) {
        s += fmt("cmd=setuartalarmserverattr&-uart_server=%s&", server.c_str());
        if (port)
            s += fmt("-uart_port=%d&", int(r.uart_port));
    } else if (port) {
        s += fmt("cmd=setuartalarmserverattr&-uart_port=%d&", int(r.uart_port));
    }
    s += fmt("mask=%d&", r.change_mask);
    *out = common(std::move(s));
    return kBuilt;
}

}  // namespace

// Swaps 0 with 2 and 3 with 4 and leaves the rest, so applying it twice gives the first code back.
int MapResolution(int code)
{
    switch (code) {
    case 0: return 2;
    case 2: return 0;
    case 3: return 4;
    case 4: return 3;
    default: return code;
    }
}

bool SoundLevelScaled(const Context& c) { return family58(c.product); }

// A device step of 7 becomes 70; 12 is capped to 10 first and becomes 100. Zero and negative
// values are not scaled.
int SoundLevelFromDevice(const Context& c, int value)
{
    if (!SoundLevelScaled(c) || value <= 0)
        return value;
    return (value > 10 ? 10 : value) * 10;
}

// Rounds up, so a small positive level does not fall to 0: 1 gives 1, 70 gives 7, 71 gives 8, and
// 250 is capped at 10.
int SoundLevelToDevice(const Context& c, int value)
{
    if (!SoundLevelScaled(c) || value <= 0)
        return value;
    const int step = (value + 9) / 10;
    return step > 10 ? 10 : step;
}

// Both conversions ask this, so they must see the same product and exFlag, or a value read and
// written back would change.
bool ContrastScaled(const Context& c) { return vxcmd::IsFamily4D(c.product) && c.exFlag <= 1; }

// Steps 1 to 7 become 63 to 255; 0 and values from 8 up are returned as they are.
int ContrastFromDevice(const Context& c, int value)
{
    if (ContrastScaled(c) && value >= 1 && value <= 7)
        return value * 32 + 31;
    return value;
}

// Values below 8 pass unchanged, as they may already be device steps. From 8 up the result stays
// within 1 to 7: 8 gives 1, 128 gives (128 - 31 + 16) / 32 = 3, and 255 gives 7.
int ContrastToDevice(const Context& c, int value)
{
    if (!ContrastScaled(c) || value < 8)
        return value;
    // The nearest step of value x 32 + 31, so 63..255 go back to exactly 1..7.
    const long step = (long(value) - 31 + 16) / 32;
    return int(step < 1 ? 1 : (step > 7 ? 7 : step));
}

// Reads up to the NUL or size bytes, so a full field without a NUL is accepted. With coding, a b&c
// becomes a%20b%26c and nothing is refused; without it the '&' gives false and an empty out, while
// a space or '%' passes. A null field counts as empty text.
bool TextValue(const char* field, size_t size, bool coded, std::string* out)
{
    out->clear();
    if (!field)
        return true;
    const size_t n = strnlen(field, size);
    for (size_t i = 0; i < n; ++i) {
        const unsigned char ch = static_cast<unsigned char>(field[i]);
        if (coded && isCoded(ch)) {
            static const char hex[] = "0123456789ABCDEF";
            out->push_back('%');
            out->push_back(hex[ch >> 4]);
            out->push_back(hex[ch & 15]);
        } else if (!coded && isUnsafe(ch)) {
            out->clear();
            return false;
        } else {
            out->push_back(char(ch));
        }
    }
    return true;
}

// Codes without arguments ignore the payload. The others return kNothing when it is missing or too
// short, and kRefused when a path holds a character that cannot travel; out is written on kBuilt
// alone.
int BuildSimple(const Context& c, int code, const void* payload, int len, Request* out)
{
    const uint8_t* p = static_cast<const uint8_t*>(payload);
    switch (code) {
    case 2: *out = common("get_camera_params.cgi?"); return kBuilt;
    case 4: *out = common("get_params.cgi?ex=1&"); return kBuilt;
    case 5: *out = common("snapshot.cgi?"); return kBuilt;
    case 8: *out = common("reboot.cgi?"); return kBuilt;
    case 9: *out = common("restore_factory.cgi?"); return kBuilt;
    case 13: *out = common("get_status.cgi?"); return kBuilt;
    case 14: *out = common("get_misc.cgi?"); return kBuilt;
    case 20: *out = common("wifi_scan.cgi?"); return kBuilt;
    case 21: *out = common("get_alarmlog.cgi?"); return kBuilt;
    case 22: *out = common("get_record.cgi?"); return kBuilt;
    case 23: {
        int32_t v[2];
        if (!p || len != 8)
            return kNothing;
        memcpy(v, p, sizeof(v));
        *out = common(fmt("get_record_file.cgi?PageIndex=%d&PageSize=%d&", v[0], v[1]));
        return kBuilt;
    }
    case 41:
        *out = common("get_devinfo.cgi?", vxcmd::IsFamily0100(c.product) ? vxcmd::kVersionLocalDevinfo : 0);
        return kBuilt;
    case 42:
        if (!p || len < 1)
            return kNothing;
        *out = common(fmt("alarmio_ctrl.cgi?aout_io1=%d&", int(int8_t(p[0]))));
        return kBuilt;
    case 43: *out = common("get_uart_ctrl.cgi?"); return kBuilt;
    // The channel byte is unsigned, so 200 stays 200, unlike the signed byte of code 42, where it
    // is sent as -56.
    case 150:
        if (!p || len < 1)
            return kNothing;
        *out = common(fmt("q_chn_info_nvr.cgi?chn=%d&", int(p[0])));
        return kBuilt;
    case 372: *out = common("email_test_result.cgi?"); return kBuilt;
    case 422: {
        tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ r;
        if (!readRecord(p, len, &r))
            return kNothing;
        *out = common(fmt("get_recfile_day.cgi?ym=%d&rectype=%d&", r.ym, r.rectype));
        return kBuilt;
    }
    case 424: {
        tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ r;
        if (!readRecord(p, len, &r))
            return kNothing;
        *out = common(fmt("get_recfile_list.cgi?ymd=%d&rectype=%d&bno=%d&eno=%d&", r.day, r.rectype, r.bno, r.eno));
        return kBuilt;
    }
    case 426: {
        tag_MSG_START_PLAY_REC_FILE_REQ r;
        if (!readRecord(p, len, &r))
            return kNothing;
        std::string path;
        // Paths are not coded even for a device that wants coding, so one with '&' or '=' is
        // refused.
        if (!TextValue(r.path, false, &path))
            return kRefused;
        *out = common(fmt("playback.cgi?cmd=start&bpos=%d&fpath=%s&onlyi=%d&", r.bpos, path.c_str(),
            int(int8_t(r.only_iframes & 0xFF))));
        return kBuilt;
    }
    case 428: {
        tag_MSG_STOP_PLAY_REC_FILE_REQ r;
        if (!readRecord(p, len, &r))
            return kNothing;
        std::string path;
        if (!TextValue(r.path, false, &path))
            return kRefused;
        *out = common(fmt("playback.cgi?cmd=stop&fpath=%s&", path.c_str()));
        return kBuilt;
    }
    case 442: *out = common("ipush_get.cgi?"); return kBuilt;
    case 444:
        if (!p || len < 1)
            return kNothing;
        *out = common(fmt("ipush_set.cgi?enable=%d&", int(int8_t(p[0]))));
        return kBuilt;
    default: return kNothing;
    }
}

// The number passed to readRecord is the least length accepted, and fields past the given length
// read as 0; without a number the whole record is needed. Too short a record gives kRefused,
// except for code 11.
int BuildSettings(const Context& c, int code, const void* record, int len, Request* out)
{
    switch (code) {
    case 10: {
        tag_MSG_GET_USER_INFO_RESP r;
        return readRecord(record, len, &r, 384) ? buildUsers(c, r, out) : kRefused;
    }
    case 11: {
        tag_MSG_GET_CURRENT_WIFI_RESP r;
        // The length must match exactly, and a mismatch has its own result so the caller can tell
        // it from a refused text.
        if (len != int(sizeof(r)) || !readRecord(record, len, &r))
            return kWrongLength;
        return buildWifi(c, r, out);
    }
    case 12: {
        tag_MSG_GET_DATETIME_RESP r;
        return readRecord(record, len, &r) ? buildDatetime(c, r, out) : kRefused;
    }
    case 16: {
        tag_MSG_GET_EMAIL_INFO_RESP r;
        // The set payload may end after the test byte.
        return readRecord(record, len, &r, 648) ? buildMail(c, r, out) : kRefused;
    }
    case 17: {
        tag_MSG_GET_FTP_INFO_RESP r;
        return readRecord(record, len, &r) ? buildFtp(c, r, out) : kRefused;
    }
    case 18: {
        tag_MSG_GET_ALARM_INFO_RESP r;
        return readRecord(record, len, &r, 272) ? buildAlarm(c, r, out) : kRefused;
    }
    case 28: {
        tag_MSG_GET_SDCARD_REC_PARAM_RESP r;
        return readRecord(record, len, &r, 112) ? buildSchedule(r, out) : kRefused;
    }
    case 44: {
        tag_MSG_GET_UART_CTRL_RESP r;
        return readRecord(record, len, &r) ? buildUart(c, r, out) : kRefused;
    }
    default: return kNothing;
    }
}

// A negative resolution leaves the field out; otherwise the code is mapped, so 0 goes out as 2.
Request BuildLiveStream(int streamId, int resolution, int channel)
{
    if (resolution < 0)
        return common(fmt("livestream.cgi?streamid=%d&chn=%d&", streamId, channel));
    return common(
        fmt("livestream.cgi?streamid=%d&resolution=%d&chn=%d&", streamId, MapResolution(resolution), channel));
}

// st remembers which scans were started so that a stop can match them: scans set their flag,
// single steps and the stop clear both, presets leave them alone. Successive commands to one
// device must therefore share the same st.
Request BuildPtz(const Context& c, const tag_MSG_PTZ_CONTROL_REQ& req, PtzState* st)
{
    int command = 0, onestep = 0;
    switch (req.command) {
    case PTZ_CMD_STOP:
        // 29 needs family 0x0100 with just the horizontal scan on; after both scans, or none, the
        // stop is 27. The flags must be read before the next line clears them.
        command = vxcmd::IsFamily0100(c.product) && st->horizontal && !st->vertical ? 29 : 27;
        st->horizontal = st->vertical = false;
        break;
    case PTZ_CMD_UP: command = 0; onestep = 1; st->horizontal = st->vertical = false; break;
    case PTZ_CMD_DOWN: command = 2; onestep = 1; st->horizontal = st->vertical = false; break;
    case PTZ_CMD_LEFT: command = 4; onestep = 1; st->horizontal = st->vertical = false; break;
    case PTZ_CMD_RIGHT: command = 6; onestep = 1; st->horizontal = st->vertical = false; break;
    case PTZ_CMD_SCAN_HORIZONTAL: command = 28; st->horizontal = true; break;
    case PTZ_CMD_SCAN_VERTICAL: command = 26; st->vertical = true; break;
    // Store and goto numbers alternate from 30: preset 3 is stored with 36 and reached with 37.
    case PTZ_CMD_PRESET_STORE: command = 30 + 2 * req.param; break;
    case PTZ_CMD_PRESET_GOTO: command = 31 + 2 * req.param; break;
    default: command = 0; onestep = 1; st->horizontal = st->vertical = false; break;
    }
    return own(fmt("decoder_control.cgi?command=%d&onestep=%d&ctrlpara=%d&chn=%d&", command, onestep, int(req.param),
        int(req.channel)));
}

// Gives one request per handled bit of set_mask, so brightness and flip together give two
// requests, each with its own answer to wait for. A mask without such a bit gives kNothing.
int BuildCameraControl(const Context& c, const tag_MSG_GET_CAMERA_PARAM_RESP& rec, std::vector<Request>* out)
{
    out->clear();
    const int m = rec.set_mask;
    auto plain = [&](int param, int value) {
        out->push_back(own(fmt("camera_control.cgi?param=%d&value=%d&", param, value)));
    };
    if (m & CAMERA_SET_RESOLUTION)
        plain(0, MapResolution(rec.resolution));
    if (m & CAMERA_SET_BRIGHTNESS)
        plain(1, rec.vbright);
    if (m & CAMERA_SET_CONTRAST)
        plain(2, ContrastToDevice(c, rec.vcontrast));
    if (m & CAMERA_SET_HUE)
        plain(9, rec.vhue);
    if (m & CAMERA_SET_SATURATION)
        plain(8, rec.vsaturation);
    if (m & CAMERA_SET_OSD) {
        std::string name;
        if (!TextValue(rec.osdname, false, &name)) {
            // Requests built for earlier bits are dropped too, so a refused set hands the caller
            // nothing to send.
            out->clear();
            return kRefused;
        }
        if (name.empty())
            plain(10, rec.osd_flags);
        else
            out->push_back(own(fmt("camera_control.cgi?param=%d&value=%d&osdname=%s&", 10, rec.osd_flags, name.c_str())));
    }
    if (m & CAMERA_SET_FLIP)
        plain(5, rec.flip);
    if (m & CAMERA_SET_IRLED) {
        // Read as signed, 0xFF is -1: family 0x0100 gets value 1 for it and for 0, and value 0 for
        // 1.
        const int ir = int8_t(rec.irled);
        // Family 0x0100 counts the IR switch the other way round.
        plain(14, vxcmd::IsFamily0100(c.product) ? (ir <= 0 ? 1 : 0) : int(rec.irled));
    }
    if (m & CAMERA_SET_MAINS_FREQUENCY)
        plain(3, rec.mode != 0 ? 1 : 0);  // 0 is 50 Hz, any other value 60 Hz, as the page shows them
    if (m & CAMERA_SET_MIC_VOLUME)
        plain(12, int(rec.micvol));
    if (m & CAMERA_SET_SPEAKER_VOLUME)
        plain(13, int(rec.spkvol));
    if (m & CAMERA_SET_PIR)
        plain(16, rec.pire ? 1 : 0);
    if (m & CAMERA_SET_PIR2)
        plain(17, rec.pirf ? 1 : 0);
    return out->empty() ? kNothing : kBuilt;
}

// Params 1, 2 and 5 are brightness, contrast and flip, as in BuildCameraControl; 128 goes out as
// written, without ContrastToDevice.
std::vector<Request> BuildCameraDefaults(const Context& c)
{
    if (vxcmd::IsFamily0100(c.product))
        return {own("camera_control.cgi?param=1&value=128&"), own("camera_control.cgi?param=2&value=128&"),
            own("camera_control.cgi?param=5&value=0&")};
    return {own("camera_control.cgi?param=15&value=0&")};
}

// Puts the first entry of list into a copy of cache, because set_users.cgi takes all three
// accounts and the other two would otherwise be sent empty; cache must hold the device's current
// accounts. out, editedId and sent are written on kBuilt alone, and the last two may be null. sent
// receives the accounts as they went into the request.
int BuildEditUser(const Context& c, const tag_MSG_GET_USER_INFO_RESP& cache, const tag_MSG_GET_USER_INFO2_RESP& list,
    Request* out, int* editedId, tag_MSG_GET_USER_INFO_RESP* sent)
{
    if (list.role != USER_OP_EDIT || list.count == 0)
        return kRefused;
    tag_MSG_GET_USER_INFO_RESP r = cache;
    const tag_USER_INFO2_ENTRY& e = list.entries[0];
    char* name = nullptr;
    char* pwd = nullptr;
    // Roles run against the slots: role 3 is user1, role 1 is user3.
    switch (e.role) {
    case 3: name = r.user1_name; pwd = r.user1_pwd; break;
    case 2: name = r.user2_name; pwd = r.user2_pwd; break;
    case 1: name = r.user3_name; pwd = r.user3_pwd; break;
    default: break;
    }
    if (name) {
        // Entries hold 32 bytes, the accounts 64: a full entry without its NUL still fits.
        memset(name, 0, 64);
        // Removes the tail of a longer old password and supplies the NUL that memcpy does not
        // copy.
        memset(pwd, 0, 64);
        memcpy(name, e.name, strnlen(e.name, sizeof(e.name)));
        memcpy(pwd, e.pwd, strnlen(e.pwd, sizeof(e.pwd)));
    }
    // Tested after the edit, so blanking the name of role 1 is refused.
    if (strnlen(r.user3_name, sizeof(r.user3_name)) == 0)
        return kRefused;
    Texts t(c.percentCoding);
    const std::string u1 = TEXT(t, r.user1_name, true), u2 = TEXT(t, r.user2_name, true),
                      u3 = TEXT(t, r.user3_name, true), p1 = TEXT(t, r.user1_pwd, true),
                      p2 = TEXT(t, r.user2_pwd, true), p3 = TEXT(t, r.user3_pwd, true);
    if (!t.ok)
        return kRefused;
    *out = common(fmt("set_users.cgi?user1=%s&user2=%s&user3=%s&pwd1=%s&pwd2=%s&pwd3=%s&", u1.c_str(), u2.c_str(),
        u3.c_str(), p1.c_str(), p2.c_str(), p3.c_str()));
    if (editedId)
        *editedId = e.role;
    if (sent)
        *sent = r;
    return kBuilt;
}

// Lays out the head, 8 tag bytes, 8 zero bytes from the string's fill, then the payload. The
// head's length includes those 16 bytes: 20 payload bytes give 36, and the limit of 4096 gives
// 4112, which fits uint16_t. A length out of range, or a null payload with len above 0, gives an
// empty string.
std::string BuildUserMessage(int msgId, const void* payload, int len)
{
    if (len < 0 || len > 4096 || (len > 0 && !payload))
        return std::string();
    static const char kTag[8] = {'v', 'e', 'x', 'l', 'o', 'm', 'a', 'r'};
    std::string cmd(size_t(vxcmd::kHeadSize + 16 + len), '\0');
    vxcmd::CommandHead h;
    h.command = uint16_t(msgId);
    h.length = uint16_t(len + 16);
    vxcmd::PackHead(h, reinterpret_cast<uint8_t*>(&cmd[0]));
    memcpy(&cmd[vxcmd::kHeadSize], kTag, sizeof(kTag));
    if (len > 0)
        memcpy(&cmd[vxcmd::kHeadSize + 16], payload, size_t(len));
    return cmd;
}

}  // namespace vxreq

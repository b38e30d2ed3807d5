/*
 * Translates the camera's settings between CGI text and message records: alarm, Wi-Fi, users,
 * clock, FTP, mail, SD card and recordings. The Fill functions clear a record and copy in the keys
 * the camera sent, while the SetPath and SetPaths functions turn a record into requests. Where
 * both exist for a setting, they apply opposite conversions, so a record that was read can be sent
 * back; changing one conversion means changing its partner. Texts from records go through enc
 * before they enter a path. The functions share no changing state, and the caller sends the paths
 * and supplies the parsed answers.
 */
#include "devicesdk/np/NP_Settings.h"

#include <cctype>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/SdkPrefixes.h"

namespace np {

// Each alarm action is asked for with its own getalarmact and aname pair. The nine actions are the
// same ones AlarmSetPaths writes with setalarmact.
const char kPathAlarmQuery[] =
    "/zq-cgi/alarm.cgi?cmd=getmdattr&cmd=getioattr&cmd=getmotorattr&cmd=getalarmact&aname=type&cmd=getalarmact&"
    "aname=relay&cmd=getalarmact&aname=preset&cmd=getalarmact&aname=emailsnap&cmd=getalarmact&aname=snap&cmd="
    "getalarmact&aname=record&cmd=getalarmact&aname=ftpsnap&cmd=getalarmact&aname=ftprec&cmd=getalarmact&aname="
    "alarmbeep&cmd=getaudioalarmattr&cmd=getrelayattr&cmd=getalarmbeepattr";
const char kPathAlarmSchedule[] = "/zq-cgi/alarm.cgi?cmd=getscheduleex";
const char kPathAlarmTempHum[] = "/zq-cgi/alarm.cgi?cmd=gettemphumalarmattr";
const char kPathWifiQuery[] = "/zq-cgi/wifi.cgi?cmd=getwifiattr";
const char kPathWifiScan[] = "/zq-cgi/wifi.cgi?cmd=getsearchwifi";
const char kPathWifiTest[] = "/zq-cgi/wifi.cgi?cmd=testWifi";
const char kPathUserQuery[] = "/zq-cgi/user.cgi?cmd=getuserattr";
const char kPathClockQuery[] = "/zq-cgi/device.cgi?cmd=getsystime&cmd=getntpattr";
const char kPathFtpQuery[] = "/zq-cgi/ftp.cgi?cmd=getftpattr";
const char kPathMailQuery[] = "/zq-cgi/smtp.cgi?cmd=getsmtpattr";
const char kPathMailTest[] = "/zq-cgi/smtp.cgi?cmd=testsmtp";
const char kPathSdPlanQuery[] = "/zq-cgi/sd.cgi?cmd=getplanrecattr";

namespace {

// The absent value stands in for a missing key only. A key that is present but holds no number
// gives 0 from ToInt32, whatever absent is.
int32_t intOf(const CgiValues& v, const std::string& key, int32_t absent = 0)
{
    const std::string* s = FindValue(v, key);
    return s ? ToInt32(*s) : absent;
}

// A missing key writes an empty text, so dst is terminated in either case.
void textOf(const CgiValues& v, const std::string& key, char* dst, size_t size)
{
    const std::string* s = FindValue(v, key);
    CopyText(dst, size, s ? *s : std::string());
}

// A text field of a record: up to its first NUL, never past its size.
std::string field(const char* p, size_t size) { return std::string(p, strnlen(p, size)); }
// Taking the array by reference lets the compiler supply the field size, so the size cannot be
// given wrongly; a plain pointer does not compile here.
template <size_t N> std::string enc(const char (&p)[N]) { return PercentEncoded(field(p, N)); }

std::string firstWord(const std::string& s)
{
    size_t b = 0;
    // The cast matters: isspace is undefined for a negative char, which bytes above 0x7F can be.
    while (b < s.size() && isspace(static_cast<unsigned char>(s[b])))
        ++b;
    size_t e = b;
    while (e < s.size() && !isspace(static_cast<unsigned char>(s[e])))
        ++e;
    return s.substr(b, e - b);
}

// Searching for "on" inside the text also accepts a value that still has its quotes. A missing key
// counts as off.
bool isOn(const CgiValues& v, const std::string& key)
{
    const std::string* s = FindValue(v, key);
    return s && s->find("on") != std::string::npos;
}

const char* onOff(bool on) { return on ? "on" : "off"; }

// The attribute has the compiler check the arguments against the format text, which matters for
// the long argument list in AlarmSetPaths.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...)
{
    char buf[2048];
    va_list ap;
    va_start(ap, fmt);
    const int n = vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    // vsnprintf returns the length the full text would have had, so it is cut back to the 2047
    // characters that fit. An error, a negative n, gives an empty string.
    return std::string(buf, n < 0 ? 0 : (size_t(n) < sizeof buf ? size_t(n) : sizeof buf - 1));
}

}  // namespace

// --- Alarm.

int pri_AlarmSensi2Level(int percent)
{
    // 1 to 10 is the lowest band, level 10. Zero, negative numbers and anything above 100 land
    // there too, and so does a missing sensitivity key, which FillAlarm passes as 0.
    if (percent > 100 || percent <= 10)
        return 10;
    // Subtracting 1 first keeps each multiple of ten in the band below it: 90 gives 10 - 89 / 10 =
    // 2, while 91 gives 10 - 90 / 10 = 1.
    return 10 - (percent - 1) / 10;  // 91..100 -> 1, 11..20 -> 9
}

int pri_AlarmLevel2Sensi(int level)
{
    // A level outside 1..10 is sent as 0 percent, which pri_AlarmSensi2Level reads back as level
    // 10.
    if (level < 1 || level > 10)
        return 0;
    // Gives the middle of the level's band, so the value survives the way back: level 3 becomes
    // 75, and 10 - 74 / 10 is 3 again.
    return 105 - level * 10;
}

// Bits are only ever set here, never cleared, so the caller has to pass words that start at 0. The
// whole text is checked before the first write, so a refused text leaves the words alone. A null
// word pointer skips its 32 characters.
int pri_alarm_schedule_chars2int(const char* text, uint32_t* word0, uint32_t* word1, uint32_t* word2)
{
    if (!text)
        return -1;
    // A longer text is accepted and its first 96 characters are used, unlike in ValidScheduleText,
    // which demands exactly 96.
    if (strnlen(text, 96) < 96)
        return -2;
    for (int i = 0; i < 96; ++i)
        if (text[i] != '0' && text[i] != '1')
            return -3;
    uint32_t* words[3] = {word0, word1, word2};
    for (int i = 0; i < 96; ++i)
        if (text[i] == '1' && words[i / 32])
            *words[i / 32] |= 1u << (i % 32);
    return 0;
}

int pri_alarm_schedule_int2chars(uint32_t word0, uint32_t word1, uint32_t word2, char* out, int size)
{
    if (!out || size < 96)
        return -1;
    // Clears all of out, so a buffer larger than 96 ends up terminated. With size exactly 96 there
    // is no terminator.
    memset(out, 0, size_t(size));
    const uint32_t words[3] = {word0, word1, word2};
    for (int i = 0; i < 96; ++i)
        out[i] = (words[i / 32] >> (i % 32)) & 1u ? '1' : '0';
    return 0;
}

bool ValidScheduleText(const std::string& text)
{
    // The length must be exactly 96, so neither a short nor an overlong text passes.
    if (text.size() != 96)
        return false;
    for (char c : text)
        if (c != '0' && c != '1')
            return false;
    return true;
}

// v is the main alarm answer. schedule and tempHum may be null when there is no such answer, and
// their fields then stay 0.
void FillAlarm(const CgiValues& v, const CgiValues* schedule, const CgiValues* tempHum,
               tag_MSG_GET_ALARM_INFO_RESP* rec)
{
    // The zeroed schedule words are also needed further down, where the text's bits are ORed into
    // them.
    memset(rec, 0, sizeof *rec);
    for (int a = 0; a < MOTION_AREAS; ++a) {
        const std::string n = std::to_string(a);
        rec->alarm_motion_armed_area[a] = uint8_t(intOf(v, "enable_" + n));
        rec->alarm_motion_sensitivity_area[a] = uint8_t(pri_AlarmSensi2Level(intOf(v, "sensitivity_" + n)));
        const int32_t left = intOf(v, "left_" + n), top = intOf(v, "top_" + n);
        rec->md_x[a] = left;
        rec->md_y[a] = top;
        // The camera gives the edges of an area and the record holds its size: left 10 and right
        // 110 give width 100. The subtraction runs in 64 bits because two int32 values from the
        // camera can differ by more than int32 holds.
        rec->md_w[a] = int32_t(int64_t(intOf(v, "right_" + n)) - left);
        rec->md_h[a] = int32_t(int64_t(intOf(v, "bottom_" + n)) - top);
    }
    rec->alarm_input_armed = intOf(v, "io_enable");
    rec->alarm_ioin_level = intOf(v, "io_flag");
    rec->alarm_iolinkage = isOn(v, "act_relay_switch");
    // The one field carries both switch and position: 0 means no preset, and a nonzero value is
    // the preset index.
    if (FindValue(v, "act_preset_switch"))
        rec->alarm_presetsit = isOn(v, "act_preset_switch") ? intOf(v, "alarmpresetindex") : 0;
    rec->alarm_mail = isOn(v, "act_emailsnap_switch");
    rec->alarm_snapshot = isOn(v, "act_snap_switch");
    rec->alarm_record = isOn(v, "act_record_switch");
    rec->alarm_ftpsnapshot = isOn(v, "act_ftpsnap_switch");
    rec->alarm_ftprecord = isOn(v, "act_ftprec_switch");
    if (FindValue(v, "aa_enable")) {
        // The camera's level becomes the top of a band of ten: 3 is stored as 29, and
        // AlarmSetPaths gets 29 / 10 + 1 = 3 back. Enabled without a level is stored as 255, and 0
        // is kept for disabled.
        if (intOf(v, "aa_enable") != 0)
            rec->aalarm = FindValue(v, "aa_value") ? uint8_t(intOf(v, "aa_value") * 10 - 1) : 255;
        else
            rec->aalarm = 0;
    }
    // The relay time is read from its own key only; the key "audiotime" is the speaker's.
    rec->time_ioout = uint8_t(intOf(v, "time"));
    rec->spk_alarm = isOn(v, "act_alarmbeep_switch");
    rec->time_spk = uint8_t(intOf(v, "audiotime"));
    // The record has one name for all areas, and it is the name of area 0; AlarmSetPaths sends it
    // with that area.
    textOf(v, "name_0", rec->md_name, sizeof rec->md_name);
    // The sense is turned round: on is stored as 0 and off as 1. A missing key leaves 0, the same
    // as on.
    if (FindValue(v, "act_alarm_type"))
        rec->trig_type = isOn(v, "act_alarm_type") ? 0 : 1;
    if (schedule) {
        for (int d = 0; d < 7; ++d) {
            const std::string* s = FindValue(*schedule, "week" + std::to_string(d));
            if (!s)
                continue;
            uint32_t w[3];
            // Each day owns three consecutive words, so day 2 uses words 6 to 8. The work is done
            // on a copy, which goes back only if the text was accepted, so a bad text leaves its
            // day at 0.
            memcpy(w, &rec->alarm_schedule[3 * d], sizeof w);
            if (pri_alarm_schedule_chars2int(s->c_str(), &w[0], &w[1], &w[2]) == 0)
                memcpy(&rec->alarm_schedule[3 * d], w, sizeof w);
        }
    }
    if (tempHum) {
        rec->is_atemp = uint8_t(intOf(*tempHum, "temp_enable"));
        rec->is_ahumi = uint8_t(intOf(*tempHum, "hum_enable"));
        // Marks that the camera gave a temperature and humidity answer, which tells real zeros
        // from values that were never read.
        rec->hasTH = 1;
        rec->temp_min = int16_t(intOf(*tempHum, "min_temp"));
        rec->temp_max = int16_t(intOf(*tempHum, "max_temp"));
        rec->humi_min = int16_t(intOf(*tempHum, "min_hum"));
        rec->humi_max = int16_t(intOf(*tempHum, "max_hum"));
    }
}

// Gives five requests in a fixed order: motion areas, input and actions, audio alarm, temperature
// and humidity, schedule.
std::vector<std::string> AlarmSetPaths(const tag_MSG_GET_ALARM_INFO_RESP& r)
{
    std::vector<std::string> out;
    std::string md = "/zq-cgi/alarm.cgi?";
    for (int a = 0; a < MOTION_AREAS; ++a) {
        const int left = r.md_x[a], top = r.md_y[a];
        // Rebuilds the edges from position and size, undoing the subtraction in FillAlarm. The sum
        // is formed in 64 bits so that it cannot overflow on the way.
        const int right = int(int64_t(left) + r.md_w[a]), bottom = int(int64_t(top) + r.md_h[a]);
        // All areas go into one request, with "&" before each command but the first.
        md += format("%scmd=setmdattr&index=%d&enable=%d&sensitivity=%d&left=%d&top=%d&right=%d&bottom=%d",
                     a ? "&" : "", a, int(int8_t(r.alarm_motion_armed_area[a])),
                     pri_AlarmLevel2Sensi(r.alarm_motion_sensitivity_area[a]), left, top, right, bottom);
        // The name is appended outside format, so its encoded length does not count against that
        // buffer.
        if (a == 0)
            md += "&name=" + enc(r.md_name);
    }
    out.push_back(md);
    // The arguments follow the order of the switches in the text, not that of the record fields.
    // alarm_presetsit is used twice, once as the preset switch and once as the index.
    out.push_back(format(
        "/zq-cgi/alarm.cgi?cmd=setioattr&io_enable=%d&io_flag=%d&cmd=setalarmact&aname=type&switch=%s&cmd="
        "setalarmact&aname=emailsnap&switch=%s&cmd=setalarmact&aname=snap&switch=%s&cmd=setalarmact&aname=ftpsnap&"
        "switch=%s&cmd=setalarmact&aname=record&switch=%s&cmd=setalarmact&aname=ftprec&switch=%s&cmd=setalarmact&"
        "aname=relay&switch=%s&cmd=setalarmact&aname=preset&switch=%s&cmd=setalarmact&aname=alarmbeep&switch=%s&"
        "cmd=setmotorattr&alarmpresetindex=%d&cmd=setalarmbeepattr&audiotime=%d&cmd=setrelayattr&time=%d",
        r.alarm_input_armed, r.alarm_ioin_level, onOff(r.trig_type == 0), onOff(r.alarm_mail != 0),
        onOff(r.alarm_snapshot != 0), onOff(r.alarm_ftpsnapshot != 0), onOff(r.alarm_record != 0),
        onOff(r.alarm_ftprecord != 0), onOff(r.alarm_iolinkage != 0), onOff(r.alarm_presetsit != 0),
        onOff(r.spk_alarm != 0), r.alarm_presetsit, int(r.time_spk), int(r.time_ioout)));
    // The division drops the rest, so each value in a band of ten gives the same level: 20 to 29
    // all send 3.
    if (r.aalarm != 0)
        out.push_back(format("/zq-cgi/alarm.cgi?cmd=setaudioalarmattr&aa_enable=1&aa_value=%d", r.aalarm / 10 + 1));
    else
        out.push_back("/zq-cgi/alarm.cgi?cmd=setaudioalarmattr&aa_enable=0");
    out.push_back(format("/zq-cgi/alarm.cgi?cmd=settempalarmattr&temp_enable=%d&min_temp=%d&max_temp=%d&cmd="
                         "sethumalarmattr&hum_enable=%d&min_hum=%d&max_hum=%d",
                         int(r.is_atemp), int(r.temp_min), int(r.temp_max), int(r.is_ahumi), int(r.humi_min),
                         int(r.humi_max)));
    std::string sch = "/zq-cgi/alarm.cgi?cmd=setscheduleex";
    for (int d = 0; d < 7; ++d) {
        // 96 characters and one byte for the terminator, which pri_alarm_schedule_int2chars leaves
        // behind through its memset and the %s below relies on.
        char text[97];
        pri_alarm_schedule_int2chars(uint32_t(r.alarm_schedule[3 * d]), uint32_t(r.alarm_schedule[3 * d + 1]),
                                     uint32_t(r.alarm_schedule[3 * d + 2]), text, sizeof text);
        sch += format("&week%d=%s", d, text);
    }
    sch += "&";
    out.push_back(sch);
    return out;
}

// --- Wi-Fi.

void pri_WiFiGetAuthType(const char* auth, const char* enc, int* type)
{
    // A null auth or type changes nothing, and neither does a name that matches no test, so the
    // caller has to set *type beforehand.
    if (!auth || !type)
        return;
    // The tests do not exclude each other and the last match wins. A text naming both WPAPSK and
    // WPA2PSK therefore ends as 5.
    if (strstr(auth, "OPEN"))
        *type = 0;
    if (strstr(auth, "WEP"))
        *type = 1;
    // "WPA2PSK" does not contain "WPAPSK", because the 2 stands in between, so this test does not
    // catch it.
    if (strstr(auth, "WPAPSK"))
        *type = enc && strstr(enc, "TKIP") ? 3 : 2;
    if (strstr(auth, "WPA2PSK"))
        *type = 5;
}

void FillWifi(const CgiValues& v, tag_MSG_GET_CURRENT_WIFI_RESP* rec)
{
    memset(rec, 0, sizeof *rec);
    rec->enable = intOf(v, "wf_enable");
    textOf(v, "wf_ssid", rec->ssid, sizeof rec->ssid);
    textOf(v, "wf_key", rec->wpa_psk, sizeof rec->wpa_psk);
    // The fallback is -1 so that a missing wf_enc is not mistaken for the real value 0, which
    // selects type 3 or 5 below.
    const int e = intOf(v, "wf_enc", -1);
    // A missing or unknown wf_auth leaves authtype at the 0 set by the memset, the same as wf_auth
    // 0.
    switch (intOf(v, "wf_auth", -1)) {
    case 0: rec->authtype = 0; break;
    case 1: rec->authtype = 1; break;
    case 2: rec->authtype = e == 0 ? 3 : 2; break;
    case 3: rec->authtype = e == 0 ? 5 : 4; break;
    default: break;
    }
}

std::string WifiSetPath(const tag_MSG_GET_CURRENT_WIFI_RESP& r)
{
    // The row is the record's authtype, and its columns are wf_auth and wf_enc. It undoes the
    // switch in FillWifi: authtype 5 sends 3 and 0, which is read back as 5.
    static const int kAuth[6][2] = {{0, 0}, {1, 0}, {2, 1}, {2, 0}, {3, 1}, {3, 0}};
    // A type outside the table is sent as row 0, which also keeps the index within the six rows.
    const int t = r.authtype >= 0 && r.authtype <= 5 ? r.authtype : 0;
    // The key of the chosen security: WEP keeps it in key1 (the settings page writes it there), the
    // others in the pass phrase. The camera's answer gives its one key as the pass phrase, so a WEP
    // record read from the camera and sent back untouched has key1 empty: its pass phrase goes.
    const std::string key = t == 1 && r.key1[0] != '\0' ? enc(r.key1) : enc(r.wpa_psk);
    return format("/zq-cgi/wifi.cgi?cmd=setwifiattr&wf_enable=%d&wf_ssid=%s&wf_auth=%d&wf_key=%s&wf_enc=%d", r.enable,
                  enc(r.ssid).c_str(), kAuth[t][0], key.c_str(), kAuth[t][1]);
}

void FillWifiList(const CgiValues& v, tag_MSG_GET_WIFI_LIST_RESP* rec)
{
    memset(rec, 0, sizeof *rec);
    int n = intOf(v, "waccess_points");
    // The count comes from the camera, so it is held between 0 and the size of entries before it
    // drives the loop.
    n = n < 0 ? 0 : (n > WIFI_LIST_MAX ? WIFI_LIST_MAX : n);
    rec->count = n;
    for (int i = 0; i < n; ++i) {
        // The keys of this answer carry the index in brackets, as in "wessid[0]". An announced
        // entry whose keys are missing still counts and gets empty texts.
        const std::string k = "[" + std::to_string(i) + "]";
        tag_VXP2P_RESULT_WIFI_INFO& e = rec->entries[i];
        const std::string* s = FindValue(v, "wessid" + k);
        CopyText(e.ap_ssid, sizeof e.ap_ssid, s ? firstWord(*s) : std::string());
        const std::string* a = FindValue(v, "wauth" + k);
        const std::string* c = FindValue(v, "wenc" + k);
        const std::string auth = a ? firstWord(*a) : std::string(), encText = c ? firstWord(*c) : std::string();
        // Starts at 0 because pri_WiFiGetAuthType leaves the type alone when it knows no part of
        // the text.
        int type = 0;
        pri_WiFiGetAuthType(auth.c_str(), encText.c_str(), &type);
        e.ap_security = type;
        const std::string* rs = FindValue(v, "wrssi" + k);
        CopyText(e.ap_dbm0, sizeof e.ap_dbm0, rs ? firstWord(*rs) : std::string());
        // The second figure is a constant and does not come from the answer.
        CopyText(e.ap_dbm1, sizeof e.ap_dbm1, "100");
    }
}

int WifiTestState(const CgiValues& v)
{
    const int s = intOf(v, "state", -1);
    // A missing state and any negative one are both reported as -1, so the caller has one value to
    // test.
    return s < 0 ? -1 : s;
}

// --- Users.

namespace {
// The name may stand anywhere in the text, so quotes do not matter. The first match in the order
// admin, user, guest decides, and an unknown name gives 0.
int roleOf(const std::string& name)
{
    if (name.find("admin") != std::string::npos)
        return 1;
    if (name.find("user") != std::string::npos)
        return 2;
    if (name.find("guest") != std::string::npos)
        return 3;
    return 0;
}
// The reverse of roleOf; 0 or an unknown number gives an empty role name in the request.
const char* roleName(int role) { return role == 1 ? "admin" : role == 2 ? "user" : role == 3 ? "guest" : ""; }
}  // namespace

void FillUsers(const CgiValues& v, const std::string& loginUser, tag_MSG_GET_USER_INFO2_RESP* rec)
{
    memset(rec, 0, sizeof *rec);
    int n = intOf(v, "usernum");
    // Bounds the camera's number by the size of entries, which also has to hold for the writes in
    // the loop.
    n = n < 0 ? 0 : (n > USER_LIST_MAX ? USER_LIST_MAX : n);
    rec->count = uint8_t(n);
    bool matched = false;
    for (int i = 0; i < n; ++i) {
        const std::string k = std::to_string(i);
        tag_USER_INFO2_ENTRY& e = rec->entries[i];
        e.id = intOf(v, "at_userid" + k);
        const std::string* s = FindValue(v, "at_username" + k);
        const std::string name = s ? firstWord(*s) : std::string();
        CopyText(e.name, sizeof e.name, name);
        s = FindValue(v, "at_password" + k);
        CopyText(e.pwd, sizeof e.pwd, s ? firstWord(*s) : std::string());
        s = FindValue(v, "at_rolename" + k);
        e.role = s ? roleOf(*s) : 0;
        // The first entry whose stored name contains the login name supplies the role and id, and
        // later ones cannot replace it. The empty test is needed because find succeeds for an
        // empty text in any name. Without a match both fields stay 0.
        if (!matched && !loginUser.empty() && field(e.name, sizeof e.name).find(loginUser) != std::string::npos) {
            matched = true;
            rec->role = uint8_t(e.role);
            rec->login_id = e.id;
        }
    }
    rec->free_list = 1;
}

std::vector<std::string> UserSetPaths(const tag_MSG_GET_USER_INFO2_RESP& req)
{
    std::vector<std::string> out;
    // count is set by the sender of the message and may exceed the entries the record holds.
    const int n = req.count > USER_LIST_MAX ? USER_LIST_MAX : req.count;
    for (int i = 0; i < n; ++i) {
        const tag_USER_INFO2_ENTRY& e = req.entries[i];
        // In this message the role field of the head names the operation to carry out, not a
        // user's role; the role of each user is in its entry.
        switch (req.role) {
        case USER_OP_ADD:
            out.push_back("/zq-cgi/user.cgi?cmd=adduser&at_username=" + enc(e.name) + "&at_password=" + enc(e.pwd) +
                          "&at_rolename=" + roleName(e.role));
            break;
        case USER_OP_DELETE: out.push_back(format("/zq-cgi/user.cgi?cmd=deleteuser&at_userid=%d", e.id)); break;
        case USER_OP_EDIT:
            out.push_back("/zq-cgi/user.cgi?cmd=edituser&at_username=" + enc(e.name) + "&at_newpassword=" +
                          enc(e.pwd) + "&at_newrolename=" + roleName(e.role) + "&at_userid=" + std::to_string(e.id));
            break;
        // An unknown operation sends nothing at all.
        default: return {};
        }
    }
    return out;
}

tag_MSG_SET_USER_INFO2_RESP UserSetAnswerHead(const tag_MSG_GET_USER_INFO2_RESP& req)
{
    tag_MSG_SET_USER_INFO2_RESP a;
    memset(&a, 0, sizeof a);
    // The same bound as in UserSetPaths, so the answer lists the ids of the entries that were
    // turned into requests. It also limits the copy below, so USER_LIST_MAX must not outgrow the
    // room for ids.
    const int n = req.count > USER_LIST_MAX ? USER_LIST_MAX : req.count;
    a.one = uint8_t(n);
    a.operation = req.role;
    // The ids sit one after another from byte 16 on; the record has room for 8.
    for (int i = 0; i < n; ++i) {
        const int32_t id = req.entries[i].id;
        memcpy(reinterpret_cast<uint8_t*>(&a) + 16 + 4 * i, &id, 4);
    }
    return a;
}

// --- Clock.

const TimeZoneRow ms_stTimeZone[kTimeZoneRows] = {
    {"Etc/GMT-12", "-1200", -12.0f}, {"Pacific/Apia", "-1100", -11.0f},
    {"Pacific/Honolulu", "-1000", -10.0f}, {"America/Anchorage", "-0900", -9.0f},
    {"America/Los_Angeles", "-0800", -8.0f}, {"America/Denver", "-0700", -7.0f},
    {"America/Tegucigalpa", "-0700", -7.0f}, {"America/Phoenix", "-0700", -7.0f},
    {"America/Winnipeg", "-0600", -6.0f}, {"America/Mexico_City", "-0600", -6.0f},
    {"America/Chicago", "-0600", -6.0f}, {"America/Costa_Rica", "-0600", -6.0f},
    {"America /Regina", "-0600", -6.0f}, {"America/Indianapolis", "-0500", -5.0f},
    {"America/New_York", "-0500", -5.0f}, {"America/Bogota", "-0500", -5.0f},
    {"America/Caracas", "-0430", -4.5f}, {"America/Montreal", "-0400", -4.0f},
    {"Canada/Newfoundland", "-0330", -3.5f}, {"America/Thule", "-0300", -3.0f},
    {"America/Buenos_Aires", "-0300", -3.0f}, {"America/Sao_Paulo", "-0300", -3.0f},
    {"America/Godthab", "-0300", -3.0f}, {"Atlantic/South_Georgia", "-0200", -2.0f},
    {"America/Montevideo", "-0200", -2.0f}, {"Atlantic/Cape_Verde", "-0100", -1.0f},
    {"Atlantic/Azores", "-0100", -1.0f}, {"Europe/Dublin", "-0000", 0.0f},
    {"Africa/Casablanca", "-0000", 0.0f}, {"Europe/Amsterdam", "+0100", 1.0f},
    {"Europe/Belgrade", "+0100", 1.0f}, {"Europe/Brussels", "+0100", 1.0f},
    {"Europe/Warsaw", "+0100", 1.0f}, {"Africa/Lagos", "+0100", 1.0f},
    {"Europe/Athens", "+0200", 2.0f}, {"Europe/Bucharest", "+0200", 2.0f},
    {"Africa/Harare", "+0200", 2.0f}, {"Europe/Helsinki", "+0200", 2.0f},
    {"Asia/Amman", "+0200", 2.0f}, {"Africa/Windhoek", "+0200", 2.0f},
    {"Asia/Beirut", "+0200", 2.0f}, {"Asia/Baghdad", "+0300", 3.0f},
    {"Asia/Kuwait", "+0300", 3.0f}, {"Europe/Moscow", "+0300", 3.0f},
    {"Africa/Nairobi", "+0300", 3.0f}, {"Asia/Minsk", "+0300", 3.0f},
    {"Asia/Dubai", "+0400", 4.0f}, {"Asia/Baku", "+0400", 4.0f},
    {"Asia/Yerevan", "+0400", 4.0f}, {"Asia/Kabul", "+0430", 4.5f},
    {"Asia/Yekaterinburg", "+0500", 5.0f}, {"Asia/Karachi", "+0500", 5.0f},
    {"Asia/Calcutta", "+0530", 5.5f}, {"Asia/Katmandu", "+0545", 5.75f},
    {"Asia/Almaty", "+0600", 6.0f}, {"Asia/Dhaka", "+0600", 6.0f},
    {"Asia/Colombo", "+0600", 6.0f}, {"Asia/Rangoon", "+0630", 6.5f},
    {"Asia/Bangkok", "+0700", 7.0f}, {"Asia/Krasnoyarsk", "+0700", 7.0f},
    {"Asia/Hong_Kong", "+0800", 8.0f}, {"Asia/Irkutsk", "+0800", 8.0f},
    {"Asia/Kuala_Lumpur", "+0800", 8.0f}, {"Australia/Perth", "+0800", 8.0f},
    {"Asia/Taipei", "+0800", 8.0f}, {"Asia/Tokyo", "+0900", 9.0f},
    {"Asia/Seoul", "+0900", 9.0f}, {"Asia/Yakutsk", "+0900", 9.0f},
    {"Australia/Adelaide", "+0930", 9.5f}, {"Australia/Brisbane", "+1000", 10.0f},
    {"Australia/Sydney", "+1000", 10.0f}, {"Pacific/Guam", "+1000", 10.0f},
    {"Australia/Hobart", "+1000", 10.0f}, {"Asia/Vladivostok", "+1000", 10.0f},
    {"Asia/Magadan", "+1100", 11.0f}, {"Pacific/Auckland", "+1200", 12.0f},
    {"Pacific/Fiji", "+1200", 12.0f}, {"Pacific/Majuro", "+1200", 12.0f},
    {"Pacific/Tongatapu", "+1300", 13.0f},
};

// The row number is part of the exchange with the camera, whose zone number is this index plus 1.
// Rows must therefore keep their order, and new ones cannot go in between.
const TimeZoneRow* TimeZoneAt(int index)
{
    return index >= 0 && index < kTimeZoneRows ? &ms_stTimeZone[index] : nullptr;
}

void FillDateTime(const CgiValues& v, tag_MSG_GET_DATETIME_RESP* rec)
{
    memset(rec, 0, sizeof *rec);
    const int z = intOf(v, "timezone");
    rec->tz_index = z;
    rec->ntp_enable = intOf(v, "ntpenable");
    textOf(v, "ntpserver", rec->ntp_svr, sizeof rec->ntp_svr);
    // The camera counts zones from 1 and the table from 0: zone 15 is row 14, America/New_York.
    const TimeZoneRow* row = TimeZoneAt(z - 1);
    if (!row)
        return;  // a zone the table does not know: the clock stays 0
    const std::string* t = FindValue(v, "time");
    // The fractions in the table are halves and three quarters, which a float holds exactly, so
    // the cast loses nothing: 5.75 hours are 20700 seconds.
    const int offset = int(row->hours * 3600);
    // A missing time is given the value -1, so it takes the same way as a negative result and
    // leaves now at 0.
    const int64_t now = t ? nppub_time_str2long(t->c_str(), row->offset) : -1;
    // The zone's offset is taken off here and added again in DateTimeSetPaths; the two have to
    // stay opposite.
    rec->now = now < 0 ? 0 : int32_t(now - offset);
    rec->tz = offset;
    rec->tz_index = z - 1;
}

std::vector<std::string> DateTimeSetPaths(const tag_MSG_GET_DATETIME_RESP& r)
{
    // An index outside the table yields no request, so the NTP settings are not sent either.
    const TimeZoneRow* row = TimeZoneAt(r.tz_index);
    if (!row)
        return {};
    std::string stime;
    // now 0 means that no clock value is given: stime stays empty while the zone and NTP settings
    // still go out.
    if (r.now != 0) {
        char buf[64];
        // Shifts to the zone's local time in 64 bits, so a value near the int32 limit does not
        // overflow. For America/New_York, now 1000000 becomes 982000.
        const int64_t local = int64_t(r.now) + int(row->hours * 3600);
        const time_t tt = time_t(local);
        tm t{};
        // gmtime_r splits the shifted value without applying the time zone of the machine this
        // runs on, which would move it a second time.
        gmtime_r(&tt, &t);
        snprintf(buf, sizeof buf, "%4d-%02d-%02d;%02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                 t.tm_min, t.tm_sec);
        stime = buf;  // made here from numbers only: digits, "-", ";" and ":"
    }
    // The table index goes back to the camera's count from 1, the reverse of FillDateTime.
    return {format("/zq-cgi/device.cgi?cmd=setsystime&stime=%s&timezone=%d", stime.c_str(), r.tz_index + 1),
            format("/zq-cgi/device.cgi?cmd=setntpattr&ntpenable=%d&ntpserver=%s", r.ntp_enable, enc(r.ntp_svr).c_str())};
}

// --- FTP and mail.

void FillFtp(const CgiValues& v, tag_MSG_GET_FTP_INFO_RESP* rec)
{
    // Missing texts come out empty and a missing port as 0.
    memset(rec, 0, sizeof *rec);
    textOf(v, "ft_server", rec->svr, sizeof rec->svr);
    textOf(v, "ft_username", rec->user, sizeof rec->user);
    textOf(v, "ft_password", rec->pwd, sizeof rec->pwd);
    textOf(v, "ft_dirname", rec->dir, sizeof rec->dir);
    rec->port = intOf(v, "ft_port");
}

// Joined as strings instead of through format, so long encoded fields are not cut at its buffer
// size.
std::string FtpSetPath(const tag_MSG_GET_FTP_INFO_RESP& r)
{
    return "/zq-cgi/ftp.cgi?cmd=setftpattr&ft_server=" + enc(r.svr) + "&ft_port=" + std::to_string(r.port) +
           "&ft_username=" + enc(r.user) + "&ft_password=" + enc(r.pwd) + "&ft_dirname=" + enc(r.dir);
}

void FillMail(const CgiValues& v, tag_MSG_GET_EMAIL_INFO_RESP* rec)
{
    memset(rec, 0, sizeof *rec);
    textOf(v, "ma_server", rec->svr, sizeof rec->svr);
    textOf(v, "ma_username", rec->user, sizeof rec->user);
    textOf(v, "ma_password", rec->pwd, sizeof rec->pwd);
    textOf(v, "ma_from", rec->sender, sizeof rec->sender);
    textOf(v, "ma_to1", rec->receiver1, sizeof rec->receiver1);
    textOf(v, "ma_to2", rec->receiver2, sizeof rec->receiver2);
    textOf(v, "ma_to3", rec->receiver3, sizeof rec->receiver3);
    textOf(v, "ma_to4", rec->receiver4, sizeof rec->receiver4);
    textOf(v, "ma_subject", rec->subject, sizeof rec->subject);
    rec->port = intOf(v, "ma_port");
    // The ssl field and ma_authtype carry the same number in both directions, without conversion.
    rec->ssl = intOf(v, "ma_authtype");
    textOf(v, "ma_text", rec->text, sizeof rec->text);
}

// The login type is fixed at 1 and has no field in the record. The remaining parameters mirror the
// keys read in FillMail.
std::string MailSetPath(const tag_MSG_GET_EMAIL_INFO_RESP& r)
{
    return "/zq-cgi/smtp.cgi?cmd=setsmtpattr&ma_server=" + enc(r.svr) + "&ma_from=" + enc(r.sender) +
           "&ma_to1=" + enc(r.receiver1) + "&ma_to2=" + enc(r.receiver2) + "&ma_to3=" + enc(r.receiver3) +
           "&ma_to4=" + enc(r.receiver4) + "&ma_subject=" + enc(r.subject) + "&ma_text=" + enc(r.text) +
           "&ma_logintype=1&ma_username=" + enc(r.user) + "&ma_password=" + enc(r.pwd) +
           "&ma_port=" + std::to_string(r.port) + "&ma_authtype=" + std::to_string(r.ssl);
}

// Gives 2 when there was no answer, 0 when the camera reported result 0, and 1 for any other
// result or an answer without that key.
uint8_t MailTestResult(const CgiValues* answer)
{
    if (!answer)
        return 2;
    const std::string* s = FindValue(*answer, "result");
    return s && ToInt32(*s) == 0 ? 0 : 1;
}

// --- SD card and recordings.

void FillSdRecord(const CgiValues& status, const CgiValues& plan, int streamCount,
                  tag_MSG_GET_SDCARD_REC_PARAM_RESP* rec)
{
    memset(rec, 0, sizeof *rec);
    rec->sdtotal = intOf(status, "sdtotalspace");
    rec->sdfree = intOf(status, "sdfreespace");
    // The card state is derived from its size: a total above 0 counts as present, a missing or
    // zero total as absent.
    rec->record_sd_status = rec->sdtotal > 0 ? 1 : 0;
    // Held to 0..255 because the field is one byte; a plain cast would turn 256 into 0.
    rec->rchn_num = uint8_t(streamCount < 0 ? 0 : (streamCount > 255 ? 255 : streamCount));
    rec->rchn = uint8_t(intOf(plan, "planrec_chn"));
    rec->record_time_enable = intOf(plan, "planrec_enable");
    const int32_t t = intOf(plan, "planrec_time");
    // The camera's figure is 60 times the record's: 900 becomes 15, and SdPlanSetPath sends 900
    // again. A rest is dropped, so 90 becomes 1. Zero and negative values pass unchanged.
    rec->record_timer = t > 0 ? t / 60 : t;
    rec->record_cover_enable = 1;
}

std::string SdPlanSetPath(const tag_MSG_GET_SDCARD_REC_PARAM_RESP& r)
{
    // The product is formed as long long, since a large record_timer times 60 does not fit in 32
    // bits: 40000000 would give 2400000000.
    return format("/zq-cgi/sd.cgi?cmd=setplanrecattr&planrec_enable=%d&planrec_time=%lld&planrec_chn=%d",
                  r.record_time_enable, static_cast<long long>(r.record_timer) * 60, int(r.rchn));
}

std::string RecDayPath(const tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ& q)
{
    return format("/zq-cgi/sd.cgi?cmd=getrecday&mon=%d&rectype=%d", q.ym, q.rectype);
}

void FillRecDay(const tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ& q, const CgiValues& v,
                tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP* rec)
{
    memset(rec, 0, sizeof *rec);
    // Month and type are copied from the request, not from the answer, so the receiver can tell
    // which question this record belongs to.
    rec->ym = q.ym;
    rec->rectype = q.rectype;
    textOf(v, "recday", rec->chday, sizeof rec->chday);
}

std::string RecFilePath(const tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ& q)
{
    // The day is packed as decimal digits, four for the year and two each for month and day:
    // 12340506 splits into 1234, 5 and 6.
    const int y = q.day / 10000, m = (q.day % 10000) / 100, d = q.day % 100;
    // The doubled percent sign comes out of format as one, so "%%20" puts an encoded space between
    // date and time. The range runs from the first to the last second of the one day.
    return format("/zq-cgi/sd.cgi?cmd=getrecfilebyrange&begindatetime=%04d-%02d-%02d%%2000:00:00&enddatetime="
                  "%04d-%02d-%02d%%2023:59:59&rectype=%d",
                  y, m, d, y, m, d, q.rectype);
}

std::vector<uint8_t> RecFileAnswer(const CgiValues* answer)
{
    const size_t head = sizeof(tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP);
    // The room for the head is taken first and filled at the end, when the number of entries is
    // known.
    std::vector<uint8_t> out(head, 0);
    tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP h;
    memset(&h, 0, sizeof h);
    if (!answer) {
        // A failed query is told apart from an empty list by device_word: 2 here with no entries,
        // 0 below.
        h.device_word = 2;
        memcpy(out.data(), &h, sizeof h);
        return out;
    }
    int n = intOf(*answer, "filenum");
    n = n < 0 ? 0 : (n > kMaxRecFiles ? kMaxRecFiles : n);
    // The entries found are laid one after another, so the delivered length holds exactly them
    // and a "filenum" larger than the keys that arrived adds nothing.
    int found = 0;
    for (int i = 0; i < n; ++i) {
        const std::string* s = FindValue(*answer, "file" + std::to_string(i));
        if (!s)
            continue;
        REC_FILE_INFO e;
        memset(&e, 0, sizeof e);
        std::string parts[4];
        size_t pos = 0;
        // A value holds start time, end time, type and name, separated by commas. If it ends
        // early, the remaining parts stay empty, and an empty type is read as 0. A further comma
        // ends the name.
        for (int f = 0; f < 4; ++f) {
            const size_t comma = s->find(',', pos);
            parts[f] = s->substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
            if (parts[f].size() > 63)
                parts[f].resize(63);
            if (comma == std::string::npos)
                break;
            pos = comma + 1;
        }
        CopyText(e.start_time, sizeof e.start_time, parts[0]);
        CopyText(e.end_time, sizeof e.end_time, parts[1]);
        e.rectype = uint8_t(ToInt32(parts[2]));
        CopyText(e.name, sizeof e.name, parts[3]);
        // The old size is kept as an offset because resize may move the bytes, which would leave
        // an earlier pointer dangling.
        const size_t at = out.size();
        out.resize(at + sizeof e);
        memcpy(out.data() + at, &e, sizeof e);
        ++found;
    }
    h.device_word = 0;
    h.bno = 0;
    // The last index is inclusive, so a list without entries gives eno -1 and total 0.
    h.eno = found - 1;
    h.total = found;
    memcpy(out.data(), &h, sizeof h);
    return out;
}

}  // namespace np

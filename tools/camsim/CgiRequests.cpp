/*
 * Answers one named device request from the settings file and the SD folder. AnswerDeviceRequest
 * looks the name up in the route table, lets scriptedMode override the normal answer, and then
 * either stores the parameters or builds the text or binary list of a get. StoreDeviceSettings
 * writes under the same keys that the get builders read, so the two sides have to change together.
 * Between requests only the settings, the mail test counter and the lock around the scripted
 * countdown carry state.
 */
#include "CgiRequests.h"

#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <set>

#include "CamClock.h"
#include "SdCard.h"
#include "devicesdk/channel/VX_CommandCodec.h"
#include "devicesdk/records/MsgRecordsStorage.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The spelling is part of stored setting names such as record_schedule_sun_0, and the order is the
// order of the answer lines. Renaming an entry would cut existing settings files off from their
// values.
const char* const kDays[7] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};

// Keys of the parameter answer with their defaults; texts are quoted, numbers bare.
struct Key {
    const char* name;
    // Used when the setting is absent and, for most number keys, also when the stored value is not
    // a number.
    const char* def;
    bool text;
    bool coded;  // percent-coded when the device codes its texts (penc=1)
};
// ParameterText writes these in table order without looking for repeats, so a key listed twice
// would go out twice. Some texts, such as wifi_key1 and ntp_svr, are not marked as coded and go
// out as stored even with penc=1.
const Key kParamKeys[] = {
    {"wifi_enable", "0", false, false}, {"wifi_ssid", "", true, true}, {"wifi_mode", "0", false, false},
    {"wifi_encrypt", "0", false, false}, {"wifi_authtype", "0", false, false}, {"wifi_defkey", "0", false, false},
    {"wifi_keyformat", "0", false, false}, {"wifi_key1", "", true, false}, {"wifi_key2", "", true, false},
    {"wifi_key3", "", true, false}, {"wifi_key4", "", true, false}, {"wifi_key1_bits", "0", false, false},
    {"wifi_key2_bits", "0", false, false}, {"wifi_key3_bits", "0", false, false},
    {"wifi_key4_bits", "0", false, false}, {"wifi_wpa_psk", "", true, true},
    {"user1_name", "", true, true}, {"user1_pwd", "", true, true}, {"user2_name", "", true, true},
    {"user2_pwd", "", true, true}, {"user3_name", "admin", true, true}, {"user3_pwd", "", true, true},
    {"ftp_svr", "", true, true}, {"ftp_user", "", true, true}, {"ftp_pwd", "", true, true},
    {"ftp_dir", "/", true, true}, {"ftp_port", "21", false, false}, {"ftp_mode", "0", false, false},
    {"ftp_upload_interval", "0", false, false},
    {"mail_svr", "", true, true}, {"mail_user", "", true, true}, {"mail_pwd", "", true, true},
    {"mail_sender", "", true, true}, {"mail_receiver1", "", true, true}, {"mail_receiver2", "", true, true},
    {"mail_receiver3", "", true, true}, {"mail_receiver4", "", true, true}, {"subject", "", true, true},
    {"text", "", true, true}, {"mail_port", "25", false, false}, {"mailssl", "0", false, false},
    {"tz", "0", false, false}, {"ntp_enable", "0", false, false}, {"ntp_svr", "", true, false},
    {"tz_index", "0", false, false},
    {"alarm_motion_armed", "0", false, false}, {"alarm_motion_sensitivity", "0", false, false},
    {"alarm_input_armed", "0", false, false}, {"alarm_ioin_level", "0", false, false},
    {"alarm_iolinkage", "0", false, false}, {"alarm_ioout_level", "0", false, false},
    {"alarm_presetsit", "0", false, false}, {"alarm_mail", "0", false, false},
    {"alarm_snapshot", "0", false, false}, {"alarm_record", "0", false, false},
    {"alarm_ftpsnapshot", "0", false, false}, {"alarm_ftprecord", "0", false, false},
    {"alarm_upload_interval", "0", false, false}, {"alarm_schedule_enable", "0", false, false},
    {"aalarm", "0", false, false}, {"time_ioout", "0", false, false}, {"spk_alarm", "0", false, false},
    {"time_spk", "0", false, false}, {"trig_type", "0", false, false}, {"is_atemp", "0", false, false},
    {"is_ahumi", "0", false, false}, {"temp_min", "0", false, false}, {"temp_max", "0", false, false},
    {"humi_min", "0", false, false}, {"humi_max", "0", false, false}, {"md_name", "", true, false},
    {"md0", "0-0-0-0", false, false}, {"md1", "0-0-0-0", false, false}, {"md2", "0-0-0-0", false, false},
    {"md3", "0-0-0-0", false, false},
};

// Accepts digits with an optional leading minus and nothing else: "-5" passes, while "", "-", "+5"
// and "1.5" do not. The size of the number is not checked, so a caller that converts it has to
// bear the range in mind.
bool isNumber(const std::string& v)
{
    if (v.empty())
        return false;
    size_t i = v[0] == '-' ? 1 : 0;
    if (i == v.size())
        return false;
    for (; i < v.size(); ++i)
        if (v[i] < '0' || v[i] > '9')
            return false;
    return true;
}

bool penc(const CamSettings& s) { return s.get("penc") == "1"; }

// Replaces control characters and the characters that have a meaning in a query or a quoted text
// by a percent sign and two hex digits, so "a&b" becomes "a%26b". The percent sign is in the set
// as well, otherwise decoding would not give the original back. Bytes from 0x80 up pass unchanged,
// which keeps UTF-8 text as it is.
std::string coded(const std::string& v)
{
    std::string out;
    // Read as unsigned so that bytes from 0x80 up are not negative: they would count as below
    // 0x20, and the shift would give a wrong index into the hex digits.
    for (unsigned char ch : v) {
        if (ch < 0x20 || strchr("&=;\"' \\%+", ch)) {
            static const char hex[] = "0123456789ABCDEF";
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 15];
        } else {
            out += char(ch);
        }
    }
    return out;
}

// Builds one assignment of the answer: tz with 0 gives var tz=0; and osdname with Door gives var
// osdname="Door"; each ended by CR LF.
std::string line(const std::string& key, const std::string& value, bool text)
{
    return "var " + key + "=" + (text ? "\"" + value + "\"" : value) + ";\r\n";
}

// Keeps bare values numeric: a stored value that is no number is replaced by the default, so a
// setting of "abc" goes out as 0 and does not break the syntax of the answer. The default itself
// is not checked.
std::string num(const CamSettings& s, const std::string& key, const char* def = "0")
{
    const std::string v = s.get(key, def);
    return isNumber(v) ? v : def;
}

// Writes 21 lines, three for each day, from sun_0 to sat_2 after the prefix. The suffixes equal
// those of the schedule_ parameters of a set request, which are stored with only a prefix added.
std::string scheduleKeys(const CamSettings& s, const std::string& prefix)
{
    std::string t;
    for (int d = 0; d < 7; ++d)
        for (int k = 0; k < 3; ++k) {
            const std::string key = prefix + kDays[d] + "_" + std::to_string(k);
            t += line(key, num(s, key), false);
        }
    return t;
}

// Settings that steer the simulator and are not camera parameters. ParameterText lists every
// setting it does not know, so a new steering key has to be added here or clients will see it. The
// scan test takes every key beginning with those four letters, scan_count and scan0 alike.
bool internalKey(const std::string& k)
{
    return k.compare(0, 7, "answer.") == 0 || k == "capability" || k == "penc" || k == "now_offset"
        || k == "mail_test_result" || k.compare(0, 4, "scan") == 0 || k == "sd_zero_length";
}

// Keeps empty parts, so "a,,b" gives three entries and an empty text gives one empty entry. The
// result is therefore never empty, which ListEntry relies on when it takes the last entry.
std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> out;
    size_t pos = 0;
    for (;;) {
        const size_t next = s.find(sep, pos);
        out.push_back(s.substr(pos, next == std::string::npos ? std::string::npos : next - pos));
        if (next == std::string::npos)
            return out;
        pos = next + 1;
    }
}

std::string cameraText(const CamSettings& s)
{
    std::string t;
    for (const char* k : {"resolution", "vbright", "vcontrast", "vhue", "vsaturation", "OSDEnable", "OSDNEnable",
             "OSD_TEMP_HUM", "flip", "kbps", "fps", "pire", "pirf", "irled", "micvol", "spkvol"})
        t += line(k, num(s, k), false);
    // Kept out of the loop above because its default is 50 and not 0. StoreDeviceSettings writes
    // 50 or 60 here.
    t += line("mode", num(s, "mode", "50"), false);
    t += line("osdname", s.get("osdname"), true);
    return t;
}

std::string recordText(const CamSettings& s)
{
    std::string t;
    for (const char* k : {"record_cover_enable", "record_timer", "record_size", "record_time_enable"})
        t += line(k, num(s, k), false);
    // The set_recordsch.cgi branch stores schedule_ parameters with record_ in front, which gives
    // exactly these names.
    t += scheduleKeys(s, "record_schedule_");
    t += line("record_sd_status", num(s, "record_sd_status", "1"), false);
    t += line("sdtotal", num(s, "sdtotal", "30000"), false);
    t += line("sdfree", num(s, "sdfree", "20000"), false);
    t += line("rchn", num(s, "rchn"), false);
    t += line("rchn_num", num(s, "rchn_num", "1"), false);
    return t;
}

std::string scanText(const CamSettings& s)
{
    const std::string n = num(s, "scan_count");
    std::string t = line("ap_number", n, false);
    // n has passed isNumber, so a broken scan_count arrives here as 0 and yields no entries; a
    // negative count does the same.
    const int count = atoi(n.c_str());
    for (int i = 0; i < count && i < 200; ++i) {
        const std::vector<std::string> f = split(s.get("scan" + std::to_string(i)), '|');
        // An entry may have fewer than seven fields: a missing one reads as empty, and the number
        // fields below then become 0. For "home|00:11" the security, mode and channel are all 0.
        auto at = [&](size_t k) { return k < f.size() ? f[k] : std::string(); };
        const std::string idx = "[" + std::to_string(i) + "]";
        // Not made with line(), which puts no blank before the equals sign. The name is the only
        // field of a scan entry that is percent-coded under penc=1.
        t += "var ap_ssid" + idx + " =\"" + (penc(s) ? coded(at(0)) : at(0)) + "\";\r\n";
        t += line("ap_mac" + idx, at(1), true);
        t += line("ap_security" + idx, isNumber(at(2)) ? at(2) : "0", false);
        t += line("ap_dbm0" + idx, at(3), true);
        t += line("ap_dbm1" + idx, at(4), true);
        t += line("ap_mode" + idx, isNumber(at(5)) ? at(5) : "0", false);
        t += line("ap_channel" + idx, isNumber(at(6)) ? at(6) : "0", false);
    }
    return t;
}

std::string versionText(const CamSettings& s)
{
    std::string t;
    // Each default stands only until the settings file holds the same key, so a test can present
    // another firmware or address without a rebuild.
    const std::pair<const char*, const char*> keys[] = {{"p2papi_ver", "1.2.0"}, {"fwp2p_app_ver", "1.0.17.2"},
        {"fwp2p_app_buildtime", "2026-12-01"}, {"fwddns_app_ver", "1.0"}, {"fwhard_ver", "1.0"},
        {"vendor", "camsim"}, {"product", "camsim"}, {"lanip4", "192.168.1.64"}, {"wanip4", "203.0.113.7"},
        {"mac", "00:1A:2B:3C:4D:5E"}};
    for (const auto& k : keys)
        t += line(k.first, s.get(k.first, k.second), true);
    return t;
}

std::string uartText(const CamSettings& s)
{
    std::string t = line("uart_server", s.get("uart_server"), true);
    // Checked as a number but sent in quotes, unlike the numbers of the other answers; the enable
    // flags below are treated the same way.
    t += line("uart_port", num(s, "uart_port"), true);
    for (int i = 0; i < UART_ALARMS; ++i)
        t += line("ua_enable[" + std::to_string(i) + "]", num(s, "ua_enable[" + std::to_string(i) + "]"), true);
    return t;
}

// The binary file list of a day: head (device word, total, bno, eno, 8 bytes), then the entries
// bno..eno that exist, from the recordings of the SD folder. The recordings named in the setting
// sd_zero_length (comma-separated file names) are listed with a length field of 0, as some
// cameras send it.
std::string fileList(const CamSettings& s, const CamOptions& o, const CgiRequest& req)
{
    // With the setting absent this holds one empty name, which matches no recording that has a
    // name.
    const std::vector<std::string> zeroLength = split(s.get("sd_zero_length"), ',');
    const std::vector<SdRecording> files =
        SdDayFiles(ListSdCard(o.sdDir, o.fps), atoi(req.value("ymd").c_str()), atoi(req.value("rectype").c_str()));
    const int total = int(files.size());
    int bno = atoi(req.value("bno").c_str());
    int eno = atoi(req.value("eno").c_str());
    // bno and eno count from 0 and both ends are included. A missing parameter reads as 0, so a
    // request without either asks for the first entry alone.
    if (bno < 0)
        bno = 0;
    if (eno >= total)
        eno = total - 1;
    // The head repeats the range really sent. With 10 recordings, bno=4 and eno=99 give 4 to 9 and
    // six entries follow. An empty range is shown by an end one below the start: with no
    // recordings and bno=0 the head says 0 to -1.
    const int32_t head[6] = {0, total, bno, eno < bno ? bno - 1 : eno, 0, 0};
    std::string out(reinterpret_cast<const char*>(head), sizeof(head));
    // The second test repeats the limit set above, so the index stays inside the list even if the
    // clamping is changed.
    for (int i = bno; i <= eno && i < total; ++i) {
        const SdRecording& f = files[size_t(i)];
        tag_REC_FILE_INFO e;
        // Clears padding and unused bytes, since the whole struct is copied into the answer. It
        // also ends the texts: strncpy below fills at most one byte less than each field, so the
        // last byte stays 0.
        memset(&e, 0, sizeof(e));
        strncpy(e.start_time, f.startText().c_str(), sizeof(e.start_time) - 1);
        strncpy(e.end_time, f.endText().c_str(), sizeof(e.end_time) - 1);
        e.rectype = uint8_t(f.type);
        e.length = std::find(zeroLength.begin(), zeroLength.end(), f.name) == zeroLength.end() ? f.seconds : 0;
        // Size in KiB, rounded up so that a small file does not show as 0: 1 byte and 1024 bytes
        // both give 1, and 1025 bytes give 2.
        e.size = int32_t((f.bytes + 1023) / 1024);
        strncpy(e.name, f.name.c_str(), sizeof(e.name) - 1);
        out.append(reinterpret_cast<const char*>(&e), sizeof(e));
    }
    return out;
}

struct Route {
    const char* name;
    uint16_t command;
    // True when the request stores its parameters and is answered with a result line; such a name
    // also needs a branch in StoreDeviceSettings.
    bool set;
};
// The command is the number sent with the answer, and for a get it also selects the text to build.
// playback.cgi is the exception, since its stop form is answered with 429 instead of the number
// here.
const Route kRoutes[] = {
    {"get_camera_params.cgi", 0x6003, false}, {"get_record.cgi", 0x6006, false},
    {"set_alarm.cgi", 0x600C, true},          {"set_users.cgi", 0x600E, true},
    {"set_mail.cgi", 0x6010, true},           {"set_wifi.cgi", 0x6011, true},
    {"camera_control.cgi", 0x6012, true},     {"set_datetime.cgi", 0x6013, true},
    {"decoder_control.cgi", 0x6019, true},    {"set_formatsd.cgi", 0x6028, true},
    {"set_recordsch.cgi", 0x6029, true},      {"wifi_scan.cgi", 0x602A, false},
    {"set_ftp.cgi", 0x602C, true},            {"get_devinfo.cgi", 0x6101, false},
    {"alarmio_ctrl.cgi", 0x6111, true},       {"get_uart_ctrl.cgi", 0x6112, false},
    {"set_uart_ctrl.cgi", 0x6113, true},      {"email_test_result.cgi", 373, false},
    {"get_recfile_day.cgi", 423, false},      {"get_recfile_list.cgi", 425, false},
    {"playback.cgi", 427, false},             {"ipush_get.cgi", 443, false},
    {"ipush_set.cgi", 445, true},             {"get_params.cgi", 0x6002, false},
};

// Builds the text of a plain get. The file list, playback answers and sets are handled by
// AnswerDeviceRequest before it comes here.
std::string getText(const CamSettings& s, const CamOptions& o, DeviceRequestState& state, const CgiRequest& req,
                    uint16_t command)
{
    switch (command) {
    case 0x6002: return ParameterText(s);
    case 0x6003: return cameraText(s);
    case 0x6006: return recordText(s);
    case 0x602A: return scanText(s);
    case 0x6101: return versionText(s);
    case 0x6112: return uartText(s);
    // The counter belongs to the whole process, so sessions share one walk through the list. It is
    // atomic and takes the old value, which gives two simultaneous requests different entries:
    // with 4,4,0 the first three answers are 4, 4 and 0.
    case 373: return "result=" + ListEntry(s.get("mail_test_result"), state.mailTestAnswers++) + ";\r\n";
    case 423: {
        // A value that is no number is echoed as 0, because the answer carries it bare.
        const std::string ym = req.value("ym");
        return line("ym", isNumber(ym) ? ym : "0", false) + line("rectype", isNumber(req.value("rectype")) ? req.value("rectype") : "0", false)
            + line("chday", SdDayFlags(ListSdCard(o.sdDir, o.fps), atoi(ym.c_str()), atoi(req.value("rectype").c_str())), true);
    }
    case 443: return "result=0;\r\nenable=" + num(s, "push_enable") + ";\r\n";
    default: return std::string();
    }
}

}  // namespace

// Two passes: the standard keys with their defaults, then whatever else the settings hold. The set
// of names already written keeps the second pass from repeating a key of the first.
std::string ParameterText(const CamSettings& s)
{
    const bool code = penc(s);
    std::string t;
    std::set<std::string> done;
    for (const Key& k : kParamKeys) {
        std::string v = s.get(k.name, k.def);
        // The motion areas md0 to md3 are not quoted but hold values like 0-0-0-0, which isNumber
        // refuses. Without the exception for md every stored area would be replaced by its
        // default.
        if (!k.text && !isNumber(v) && strncmp(k.name, "md", 2) != 0)
            v = k.def;
        t += line(k.name, k.coded && code ? coded(v) : v, k.text);
        done.insert(k.name);
    }
    // The device's clock, moved by the last time set.
    t += line("now", std::to_string(CameraNow(s)), false);
    t += scheduleKeys(s, "alarm_schedule_");
    // scheduleKeys has just written these, so they count as done; otherwise a stored schedule
    // would appear a second time below.
    for (int d = 0; d < 7; ++d)
        for (int k = 0; k < 3; ++k)
            done.insert(std::string("alarm_schedule_") + kDays[d] + "_" + std::to_string(k));
    // Parameters that set_alarm.cgi keeps under their own names reach clients through this pass.
    // Quotes are decided by the value here, as there is no table entry to ask: 7 goes out bare, 7a
    // quoted.
    for (const auto& kv : s.all()) {
        if (done.count(kv.first) || internalKey(kv.first))
            continue;
        t += line(kv.first, kv.second, !isNumber(kv.second));
    }
    return t;
}

std::string CapabilityText(const CamSettings& s) { return s.get("capability"); }

// Collects all changes first and hands them over in a single set() call at the end. *saved is
// written only when the name is known. A parameter that no branch recognises is mostly ignored
// without an error, so the request still counts as saved.
bool StoreDeviceSettings(CamSettings& s, const CgiRequest& req, bool* saved)
{
    Pairs changes;
    auto put = [&](const std::string& k, const std::string& v) { changes.emplace_back(k, v); };
    const std::string& n = req.name;
    if (n == "set_users.cgi") {
        // The numbered user1 and pwd1 are the accounts to store, as user1_name and user1_pwd. The
        // bare user and pwd belong to the login and are not looked at.
        for (int i = 1; i <= 3; ++i) {
            const std::string u = "user" + std::to_string(i), p = "pwd" + std::to_string(i);
            if (req.has(u))
                put(u + "_name", req.value(u));
            if (req.has(p))
                put(u + "_pwd", req.value(p));
        }
    } else if (n == "set_wifi.cgi") {
        // Everything but the login and control parameters is stored with wifi_ in front, so ssid
        // becomes wifi_ssid. A new control parameter has to be excluded here or it turns into a
        // setting.
        for (const auto& p : req.params)
            if (p.first != "req_test" && p.first != "loginuse" && p.first != "loginpas" && p.first != "user"
                && p.first != "pwd" && p.first != "manuf")
                put("wifi_" + p.first, p.second);
    } else if (n == "set_datetime.cgi") {
        // The time is not stored as sent: CameraClockSet turns it into the setting that CameraNow
        // later reads for the now line.
        if (req.has("now"))
            changes.push_back(CameraClockSet(atol(req.value("now").c_str())));
        for (const char* k : {"tz", "ntp_enable", "ntp_svr", "tz_index"})
            if (req.has(k))
                put(k, req.value(k));
    } else if (n == "set_mail.cgi") {
        const std::map<std::string, std::string> keys = {{"svr", "mail_svr"}, {"user", "mail_user"},
            {"pwd", "mail_pwd"}, {"sender", "mail_sender"}, {"receiver1", "mail_receiver1"},
            {"receiver2", "mail_receiver2"}, {"receiver3", "mail_receiver3"}, {"receiver4", "mail_receiver4"},
            {"subject", "subject"}, {"port", "mail_port"}, {"ssl", "mailssl"}, {"text", "text"}};
        // user and pwd also carry the login: the mail's own come first in the request.
        std::set<std::string> seen;
        // The first occurrence of a name wins. In "user=box&pwd=x&user=admin" the mail user
        // becomes box and the later login user is passed over, so this loop has to follow the
        // order of the request.
        for (const auto& p : req.params) {
            const auto it = keys.find(p.first);
            if (it != keys.end() && seen.insert(p.first).second)
                put(it->second, p.second);
        }
    } else if (n == "set_ftp.cgi") {
        const std::map<std::string, std::string> keys = {{"svr", "ftp_svr"}, {"port", "ftp_port"},
            {"user", "ftp_user"}, {"pwd", "ftp_pwd"}, {"mode", "ftp_mode"}, {"dir", "ftp_dir"},
            {"interval", "ftp_upload_interval"}};
        // Same rule as for mail: user and pwd can occur twice, and the first one is the FTP
        // account.
        std::set<std::string> seen;
        for (const auto& p : req.params) {
            const auto it = keys.find(p.first);
            if (it != keys.end() && seen.insert(p.first).second)
                put(it->second, p.second);
        }
    } else if (n == "set_alarm.cgi") {
        const std::map<std::string, std::string> keys = {{"motion_armed", "alarm_motion_armed"},
            {"motion_sensitivity", "alarm_motion_sensitivity"}, {"input_armed", "alarm_input_armed"},
            {"ioin_level", "alarm_ioin_level"}, {"preset", "alarm_presetsit"}, {"iolinkage", "alarm_iolinkage"},
            {"ioout_level", "alarm_ioout_level"}, {"mail", "alarm_mail"}, {"record", "alarm_record"},
            {"upload_interval", "alarm_upload_interval"}, {"schedule_enable", "alarm_schedule_enable"}};
        // Three ways to a key: the table for renamed ones, alarm_ in front for schedules
        // (schedule_sun_0 becomes alarm_schedule_sun_0), and the unchanged name for the rest, such
        // as md0. The login names have to be skipped first, or that last way would store them.
        for (const auto& p : req.params) {
            if (p.first == "ex" || p.first == "loginuse" || p.first == "loginpas" || p.first == "user"
                || p.first == "pwd" || p.first == "manuf")
                continue;
            const auto it = keys.find(p.first);
            if (it != keys.end())
                put(it->second, p.second);
            else if (p.first.compare(0, 9, "schedule_") == 0)
                put("alarm_" + p.first, p.second);
            else
                put(p.first, p.second);
        }
    } else if (n == "set_recordsch.cgi") {
        // Unlike the alarm branch this one drops names it does not know, so no login parameter can
        // slip in and no skip list is needed.
        for (const auto& p : req.params) {
            if (p.first == "record_cover")
                put("record_cover_enable", p.second);
            else if (p.first == "time_schedule_enable")
                put("record_time_enable", p.second);
            else if (p.first == "record_timer" || p.first == "rchn")
                put(p.first, p.second);
            else if (p.first.compare(0, 9, "schedule_") == 0)
                put("record_" + p.first, p.second);
        }
    } else if (n == "set_uart_ctrl.cgi") {
        // The parameters come as pairs, and an enable applies to the last index before it, so
        // order matters. An enable ahead of any index is dropped because the empty index is no
        // number.
        std::string index;
        for (const auto& p : req.params) {
            if (p.first == "-ua_index")
                index = p.second;
            else if (p.first == "-ua_enable" && isNumber(index) && atoi(index.c_str()) < UART_ALARMS)
                put("ua_enable[" + index + "]", p.second);
            else if (p.first == "-uart_server")
                put("uart_server", p.second);
            else if (p.first == "-uart_port")
                put("uart_port", p.second);
        }
    } else if (n == "camera_control.cgi") {
        const int param = atoi(req.value("param").c_str());
        const std::string v = req.value("value");
        const int value = atoi(v.c_str());
        switch (param) {
        case 0: put("resolution", v); break;
        case 1: put("vbright", v); break;
        case 2: put("vcontrast", v); break;
        case 3: put("mode", value == 1 ? "60" : "50"); break;
        case 5: put("flip", v); break;
        case 8: put("vsaturation", v); break;
        case 9: put("vhue", v); break;
        // One value carries three switches, one in each of the low bytes: 65537 is 0x010001 and
        // sets OSDEnable to 1, OSDNEnable to 0 and OSD_TEMP_HUM to 1.
        case 10:
            put("OSDEnable", std::to_string(value & 0xFF));
            put("OSDNEnable", std::to_string((value >> 8) & 0xFF));
            put("OSD_TEMP_HUM", std::to_string((value >> 16) & 0xFF));
            if (req.has("osdname"))
                put("osdname", req.value("osdname"));
            break;
        case 12: put("micvol", v); break;
        case 13: put("spkvol", v); break;
        case 14: put("irled", v); break;
        // Puts the picture settings back to fixed values and ignores the value sent with the
        // request.
        case 15:
            put("vbright", "128");
            put("vcontrast", "128");
            put("vhue", "0");
            put("vsaturation", "128");
            put("flip", "0");
            break;
        case 16: put("pire", v); break;
        case 17: put("pirf", v); break;
        // An unknown parameter changes nothing and still counts as saved, so the client gets
        // result=0.
        default: break;
        }
    } else if (n == "ipush_set.cgi") {
        put("push_enable", req.value("enable"));
    } else if (n == "alarmio_ctrl.cgi") {
        put("aout_io1", req.value("aout_io1"));
    } else if (n == "decoder_control.cgi" || n == "set_formatsd.cgi") {
        // Nothing to keep: the camera has no motors and no card to wipe.
    } else {
        return false;
    }
    *saved = changes.empty() || s.set(changes);
    return true;
}

// With the list 4,4,0 the entries for n = 0, 1, 2 and 7 are 4, 4, 0 and 0. split() gives at least
// one entry, so taking the last one cannot go below zero.
std::string ListEntry(const std::string& list, unsigned n)
{
    const std::vector<std::string> entries = split(list, ',');
    const std::string& v = entries[n < entries.size() ? n : entries.size() - 1];
    return isNumber(v) ? v : "0";
}

// The scripted answer of a request NAME: answer.NAME, for as many requests as answer.NAME.times
// still allows when that is set (each one counts it down), else none.
std::string scriptedMode(CamSettings& s, DeviceRequestState& state, const std::string& name)
{
    const std::string key = "answer." + name;
    // Held from the reading to the writing of the count: two sessions could otherwise both read 1
    // and both take the last scripted answer.
    std::lock_guard<std::mutex> g(state.scriptedLock);
    const std::string mode = s.get(key);
    const std::string times = s.get(key + ".times");
    // Without a count the mode holds for every request and nothing is written back.
    if (mode.empty() || times.empty())
        return mode;
    // With a count of 2 the first request leaves 1, the second leaves 0 and the third is answered
    // normally. A count that is no number is taken as 0.
    const long left = isNumber(times) ? atol(times.c_str()) : 0;
    if (left <= 0)
        return std::string();
    s.set({{key + ".times", std::to_string(left - 1)}});
    return mode;
}

// Returns false only for a name that is not in the table and leaves *out alone then. True may also
// come with no reply added, when the script asks for silence, so a caller must not take an empty
// list for an unknown request.
bool AnswerDeviceRequest(CamSettings& s, const CamOptions& o, DeviceRequestState& state, const CgiRequest& req,
                         CgiAnswer::Outcome* out)
{
    const Route* route = nullptr;
    for (const Route& r : kRoutes)
        if (req.name == r.name)
            route = &r;
    if (!route)
        return false;
    uint16_t command = route->command;
    bool set = route->set;
    const bool stop = req.name == "playback.cgi" && req.value("cmd") == "stop";
    if (stop)
        command = 429;
    // Asked before anything is stored, so a scripted refusal or silence leaves the camera's
    // settings unchanged. It counts for every routed request, gets and file lists included.
    const std::string mode = scriptedMode(s, state, req.name);
    if (mode == "silent")
        return true;
    std::string text;
    if (mode == "refuse") {
        text = "result=-1;\r\n";
    } else if (mode == "noresult") {
        text = "";
    } else if (set) {
        // The return value is not needed: each route marked as a set has a branch in
        // StoreDeviceSettings.
        bool saved = true;
        StoreDeviceSettings(s, req, &saved);
        text = saved ? "result=0;\r\n" : "result=-1;\r\n";
        if (req.name == "set_uart_ctrl.cgi")
            text += "mask=" + req.value("mask") + ";\r\n";
        // Read back after storing, so the client sees the value now held, or 0 when it sent
        // something that is no number.
        if (req.name == "ipush_set.cgi")
            text += "enable=" + num(s, "push_enable") + ";\r\n";
    } else if (command == 425) {
        text = fileList(s, o, req);
    } else if (command == 427) {
        const std::string path = req.value("fpath");
        text = "result=0;\r\naparam=" + num(s, "aparam") + ";\r\nbpos=" + req.value("bpos") + ";\r\nfpath=\"" + path
            + "\";\r\ntlen=" + num(s, "tlen", "60") + ";\r\nfsize=" + num(s, "fsize", "1000") + ";\r\npid=1;\r\n";
    } else if (command == 429) {
        text = "result=0;\r\nfpath=\"" + req.value("fpath") + "\";\r\n";
    } else {
        text = getText(s, o, state, req, command);
    }
    // Added to the replies, not assigned, so answers the caller has already put there stay in
    // front.
    out->replies.push_back({command, text});
    return true;
}

/*
 * Turns the path of one camera CGI request into the text of its answer. SplitCgiPath decodes the
 * query, then answer() cuts it into one group per "cmd=" and runs the groups in order, adding get
 * results to a body and set requests to a list of pending changes. Table-driven gets are answered
 * in answer() itself, while settingsCommand() takes the commands that need logic of their own. The
 * pending list goes to the settings store in a single call after the last group, so an unknown or
 * refused command anywhere in the request leaves the store untouched.
 */
#include "AddressCgi.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "CamClock.h"
#include "SdCard.h"
#include "devicesdk/np/NP_Settings.h"

namespace {

// The camera's values before a set request changes them.
struct Default {
    const char* key;
    const char* value;
};
// Used by value() for a key the store does not hold. A key missing here, such as "mdname_0", falls
// back to empty text unless value() computes it, as it does for the port, the address and the week
// schedules.
const Default kDefaults[] = {
    {"videomode", "1920*1080:640*360"}, {"vinorm", "P"},        {"aeformat", "aac"},
    {"samplerate", "16000"},            {"softVersion", "2.1.5.12"}, {"model", "camsim-ip"},
    {"brightness", "50"},               {"contrast", "45"},     {"saturation", "55"},
    {"flip", "off"},                    {"mirror", "off"},      {"show_0", "1"},
    {"show_1", "1"},                    {"name_0", ""},         {"name_1", "camsim"},
    {"bps_0", "2048"},                  {"fps_0", "25"},        {"bps_1", "512"},
    {"fps_1", "15"},                    {"infraredstatus", "auto"}, {"netmask", "255.255.255.0"},
    {"gateway", "0.0.0.0"},             {"dhcp", "off"},        {"MAC", "00:11:22:AA:BB:CC"},
    {"sdstatus", "0"},                  {"wifi_test_state", "0"},
    // Alarm, schedules, network, users, clock, FTP, mail and SD card.
    {"io_enable", "0"},                 {"io_flag", "1"},       {"alarmpresetindex", "0"},
    {"aa_enable", "0"},                 {"aa_value", "5"},      {"time", "5"},
    {"audiotime", "10"},                {"temp_enable", "0"},   {"hum_enable", "0"},
    {"min_temp", "-10"},                {"max_temp", "45"},     {"min_hum", "10"},
    {"max_hum", "90"},                  {"wf_enable", "0"},     {"wf_ssid", ""},
    {"wf_auth", "0"},                   {"wf_key", ""},         {"wf_enc", "0"},
    {"timezone", "61"},                 {"ntpenable", "0"},
    {"ntpserver", "pool.ntp.org"},      {"ft_server", ""},      {"ft_port", "21"},
    {"ft_username", ""},                {"ft_password", ""},    {"ft_dirname", "/"},
    {"ma_server", ""},                  {"ma_username", ""},    {"ma_password", ""},
    {"ma_from", ""},                    {"ma_to1", ""},         {"ma_to2", ""},
    {"ma_to3", ""},                     {"ma_to4", ""},         {"ma_subject", ""},
    {"ma_port", "25"},                  {"ma_authtype", "0"},   {"ma_text", ""},
    {"sdtotalspace", "30436"},          {"sdfreespace", "12000"}, {"planrec_chn", "0"},
    {"planrec_enable", "0"},            {"planrec_time", "600"}, {"usernum", "1"},
    {"at_userid0", "1"},                {"at_username0", "admin"}, {"at_password0", ""},
    {"at_rolename0", "admin"},
};

// Set commands whose parameters are stored under their own names.
const char* const kPlainSets[] = {"setioattr",       "setmotorattr",   "setalarmbeepattr", "setrelayattr",
                                  "setaudioalarmattr", "settempalarmattr", "sethumalarmattr", "setscheduleex",
                                  "setwifiattr",     "setntpattr",     "setftpattr",     "setsmtpattr",
                                  "setplanrecattr"};

// Seconds a zone number (1..79, the row after it in the zone table) is ahead of UTC; 0 for a
// number without a row.
long zoneSeconds(const std::string& zone)
{
    // Zone numbers start at 1 and the index is one lower, so the default zone "61" asks for index
    // 60.
    const np::TimeZoneRow* row = np::TimeZoneAt(atoi(zone.c_str()) - 1);
    return row ? long(row->hours * 3600) : 0;
}

// The camera's local time as its answers write it: "YYYY-MM-DD HH:MM:SS".
std::string localTimeText(long utc, long zone)
{
    // The zone is added first and gmtime_r then splits the sum without applying the host's own
    // zone, so the text depends only on the two arguments.
    const time_t t = time_t(utc + zone);
    tm parts{};
    gmtime_r(&t, &parts);
    char text[32];
    strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// "YYYY-MM-DD HH:MM:SS" (the camera's local time) to seconds since 1970 in that zone's terms;
// false for any other text.
bool parseLocalTime(const std::string& text, long* seconds)
{
    tm parts{};
    char tail = 0;
    // The extra %c catches trailing text: a clean match fills exactly six fields, while
    // "2024-03-05 10:20:30x" fills seven and is refused. A shorter text fills fewer than six.
    if (sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
               &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &tail) != 6)
        return false;
    // These checks must come before the shift below, as they use calendar numbers: full years and
    // months 1 to 12. Second 60 passes, and timegm carries it into the next minute.
    if (parts.tm_year < 1970 || parts.tm_year > 2100 || parts.tm_mon < 1 || parts.tm_mon > 12 || parts.tm_mday < 1
        || parts.tm_mday > 31 || parts.tm_hour > 23 || parts.tm_min > 59 || parts.tm_sec > 60)
        return false;
    // A tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2. timegm reads
    // the fields as UTC, which keeps the host's zone out of the result.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    *seconds = long(timegm(&parts));
    return true;
}

// Tests one day's schedule for setscheduleex. Empty text fails on its length, and the week
// defaults in value() have the same form: 96 zeros.
bool scheduleText(const std::string& v)
{
    return v.size() == 96 && v.find_first_not_of("01") == std::string::npos;
}

// What each "get" command answers. A key with "#" takes the request's chn in its place.
struct GetCommand {
    const char* cmd;
    std::vector<const char*> keys;
};
// answer() walks the keys in the order given here, and that is the order of the lines in the body.
// With chn=1, "bps_#" becomes "bps_1", whose default is 512; a channel without a default is
// answered with empty quotes unless the store has a value.
const GetCommand kGets[] = {
    {"getvideoattr", {"videomode", "vinorm"}},
    {"getaencattr", {"aeformat", "samplerate"}},
    {"getdeviceinfo", {"softVersion", "model"}},
    {"getimageattr", {"brightness", "contrast", "saturation", "flip", "mirror"}},
    {"getosdattr", {"show_0", "show_1", "name_0", "name_1"}},
    {"getvencattr", {"bps_#", "fps_#"}},
    {"getinfrared", {"infraredstatus"}},
    {"gethttpport", {"httpport"}},
    {"getnetattr", {"ipaddr", "netmask", "gateway", "dhcp"}},
    {"getdevstatus", {"MAC", "sdstatus", "sdtotalspace", "sdfreespace"}},
    {"getioattr", {"io_enable", "io_flag"}},
    {"getmotorattr", {"alarmpresetindex"}},
    {"getaudioalarmattr", {"aa_enable", "aa_value"}},
    {"getrelayattr", {"time"}},
    {"getalarmbeepattr", {"audiotime"}},
    {"getscheduleex", {"week0", "week1", "week2", "week3", "week4", "week5", "week6"}},
    {"gettemphumalarmattr", {"temp_enable", "hum_enable", "min_temp", "max_temp", "min_hum", "max_hum"}},
    {"getwifiattr", {"wf_enable", "wf_ssid", "wf_auth", "wf_key", "wf_enc"}},
    {"getntpattr", {"ntpenable", "ntpserver"}},
    {"getftpattr", {"ft_server", "ft_port", "ft_username", "ft_password", "ft_dirname"}},
    {"getsmtpattr", {"ma_server", "ma_username", "ma_password", "ma_from", "ma_to1", "ma_to2", "ma_to3", "ma_to4",
                     "ma_subject", "ma_port", "ma_authtype", "ma_text"}},
    {"getplanrecattr", {"planrec_chn", "planrec_enable", "planrec_time"}},
};

// Commands that change nothing but are answered as done.
const char* const kActions[] = {"testsmtp", "ptzctrl", "mobileptzctrl", "preset", "sdfrmt", "sysreboot", "sysreset"};

// Returns -1 for anything but a hex digit of either case; PercentDecoded tests for that before it
// combines two digits.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Decides whether line() writes a value bare or in quotes. A leading minus is allowed, a plus sign
// or a decimal point is not.
bool isNumber(const std::string& v)
{
    // At most 18 characters, the sign included, so a value that passes fits a signed 64-bit
    // integer. Longer digit strings are answered as quoted text.
    if (v.empty() || v.size() > 18)
        return false;
    // A lone "-" has no digit after the sign and counts as text.
    size_t i = v[0] == '-' ? 1 : 0;
    if (i == v.size())
        return false;
    for (; i < v.size(); ++i)
        if (v[i] < '0' || v[i] > '9')
            return false;
    return true;
}

// A value the answer format can carry: no quote, semicolon or line break.
bool storable(const std::string& v) { return v.find_first_of("';\"\r\n") == std::string::npos; }

// Formats one answer line: brightness 50 gives var brightness=50; and flip off gives var
// flip='off'; with the quotes. It does no escaping, which is why storable() keeps quotes,
// semicolons and line breaks out of the changes a request makes.
std::string line(const std::string& key, const std::string& value, HttpFault fault)
{
    std::string v = value;
    // Taken from the real value before a fault replaces it, so the overlong value keeps its kind:
    // 25 nines without quotes for a number, 600 letters in quotes for text.
    const bool number = isNumber(v);
    if (fault == HttpFault::LongValue)
        v = number ? std::string(25, '9') : std::string(600, 'A');
    // Only the video mode line is affected: its value becomes 100 resolutions joined by colons,
    // the first one without a leading colon.
    if (fault == HttpFault::HugeCount && key == "videomode") {
        v.clear();
        for (int i = 0; i < 100; ++i)
            v += i ? ":1920*1080" : "1920*1080";
    }
    return "var " + key + "=" + (number ? v : "'" + v + "'") + ";\r\n";
}

}  // namespace

std::string PercentDecoded(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a "%" or "%4" at the very end is copied as it
        // stands. A "+" is copied too and does not become a space.
        if (text[i] == '%' && i + 2 < text.size() + 0 && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out.push_back(char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            // Skips the two digits just used, so the result is not decoded a second time: "%2541"
            // gives "%41", not "A".
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

bool SplitCgiPath(const std::string& path, std::string* script, QueryParams* params)
{
    // Without a "?" this is npos and substr takes the whole path as the script, leaving no
    // parameters.
    const size_t q = path.find('?');
    *script = path.substr(0, q);
    params->clear();
    if (script->empty())
        return false;
    if (q == std::string::npos)
        return true;
    size_t pos = q + 1;
    // For a path ending in "?" or "&", pos equals the size: the pair is then empty, nothing is
    // added, and the next step ends the loop.
    while (pos <= path.size()) {
        size_t amp = path.find('&', pos);
        if (amp == std::string::npos)
            amp = path.size();
        // The split at "&" and "=" comes before the decoding, so "%26" or "%3D" inside a value
        // cannot break it apart.
        const std::string pair = path.substr(pos, amp - pos);
        if (!pair.empty()) {
            const size_t eq = pair.find('=');
            // Only the first "=" separates, so "k=a=b" gives the value "a=b". A parameter without
            // "=" gets an empty value; if eq is npos, substr takes the whole pair as the name.
            params->emplace_back(PercentDecoded(pair.substr(0, eq)),
                                 eq == std::string::npos ? "" : PercentDecoded(pair.substr(eq + 1)));
        }
        pos = amp + 1;
    }
    return true;
}

std::string AddressCgi::value(const std::string& key) const
{
    std::string fallback;
    if (key == "httpport")
        fallback = std::to_string(m_port);
    else if (key == "ipaddr")
        fallback = m_ip;
    // The fallback is built up from the constructor's port and address, this table and the week
    // rule, and is used only when the store has no value for the key.
    for (const Default& d : kDefaults)
        if (key == d.key)
            fallback = d.value;
    if (key.size() == 5 && key.compare(0, 4, "week") == 0)
        fallback = std::string(96, '0');
    return settings().get(key, fallback);
}

AddressCgi::Answer AddressCgi::answer(const std::string& path, HttpFault fault) const
{
    Answer a;
    std::string script;
    QueryParams params;
    // Only the "/zq-cgi/" prefix is compared. The script name after it plays no part, as the
    // command alone selects the answer.
    if (!SplitCgiPath(path, &script, &params) || script.compare(0, 8, "/zq-cgi/") != 0) {
        a.status = 404;
        a.body = "var Error=-1;\r\n";
        return a;
    }
    // Comes after the path test, so a wrong path still gets 404. This and the later error answers
    // keep status 200 and report the error in the body.
    if (fault == HttpFault::Error) {
        a.body = "var Error=-1;\r\n";
        return a;
    }
    // Group the parameters by command: each "cmd=" starts a group that holds the parameters up
    // to the next one.
    struct Group {
        std::string cmd;
        QueryParams params;
    };
    std::vector<Group> groups;
    // One channel for the whole request: the last chn wins, even over gets that stand before it. A
    // parameter ahead of the first cmd belongs to no group and is dropped, but a chn there still
    // counts here.
    std::string chn = "0";
    for (const auto& p : params) {
        if (p.first == "cmd")
            groups.push_back({p.second, {}});
        else if (!groups.empty())
            groups.back().params.push_back(p);
        if (p.first == "chn")
            chn = p.second;
    }
    if (groups.empty()) {
        a.body = "var Error=-1;\r\n";
        return a;
    }
    std::vector<std::pair<std::string, std::string>> changes;
    std::string body;
    for (const Group& g : groups) {
        bool known = false;
        for (const GetCommand& get : kGets) {
            if (g.cmd != get.cmd)
                continue;
            known = true;
            for (const char* k : get.keys) {
                std::string key = k;
                const size_t hash = key.find('#');
                if (hash != std::string::npos)
                    key.replace(hash, 1, chn);
                // Reads the store, not the pending changes: a getimageattr after a setimageattr in
                // the same request still shows the old values. The gets in settingsCommand() do
                // see them.
                body += line(key, value(key), fault);
            }
        }
        for (const char* act : kActions)
            if (g.cmd == act)
                known = true;
        // Finds the first parameter with this name in the group. On a miss *out keeps what it
        // held, so callers either preset a default or use the value only after a true result.
        auto param = [&](const char* k, std::string* out) {
            for (const auto& p : g.params)
                if (p.first == k) {
                    *out = p.second;
                    return true;
                }
            return false;
        };
        std::string v;
        // A true result means refused, not handled; whether the command was recognised comes back
        // through known.
        if (settingsCommand(g.cmd, g.params, &body, &changes, &known)) {
            a.body = "var Error=-2;\r\n";
            return a;
        }
        if (g.cmd == "setimageattr" || g.cmd == "setvideoattr" || g.cmd == "setinfrared") {
            known = true;
            // The parameters are stored under the names the request gives them. chn is left out
            // because it selects a channel and is no setting.
            for (const auto& p : g.params)
                if (p.first != "chn")
                    changes.push_back(p);
        } else if (g.cmd == "setosdattr") {
            known = true;
            std::string region = "0";
            param("region", &region);
            if (param("show", &v))
                changes.push_back({"show_" + region, v});
            if (param("name", &v))
                changes.push_back({"name_" + region, v});
        } else if (g.cmd == "setvencattr") {
            known = true;
            // The group's own chn comes before the request-wide one. In
            // "cmd=setvencattr&chn=0&bps=1024&cmd=getvencattr&chn=1" the set writes bps_0 while
            // the get answers for channel 1.
            std::string c = chn;
            param("chn", &c);
            if (param("bps", &v))
                changes.push_back({"bps_" + c, v});
            if (param("fps", &v))
                changes.push_back({"fps_" + c, v});
        }
        if (!known) {
            a.body = "var Error=-1;\r\n";
            return a;
        }
    }
    // Names are tested as well as values because many of them come straight from the request. One
    // bad pair refuses the whole request.
    for (const auto& c : changes)
        if (!storable(c.first) || !storable(c.second) || c.first.find('=') != std::string::npos) {
            a.body = "var Error=-2;\r\n";
            return a;
        }
    // A request without changes does not touch the store; a failed write gets its own code, -3.
    if (!changes.empty() && !m_settings.set(changes)) {
        a.body = "var Error=-3;\r\n";
        return a;
    }
    // Sets and actions add no text, so a request made only of them is answered with result=0. If a
    // get is present, its lines alone are the answer.
    a.body = body.empty() ? "var result=0;\r\n" : body;
    return a;
}

// Handles one group, reading through current() so that it sees what earlier groups set. A refusal
// may leave entries in changes and body; that does no harm because answer() then returns without
// using either.
bool AddressCgi::settingsCommand(const std::string& cmd, const QueryParams& params, std::string* body,
                                 std::vector<std::pair<std::string, std::string>>* changes, bool* known) const
{
    auto param = [&](const char* k, std::string* out) {
        for (const auto& p : params)
            if (p.first == k) {
                *out = p.second;
                return true;
            }
        return false;
    };
    // A value as the store holds it after the changes this request made so far.
    auto current = [&](const std::string& key) {
        // Searched from the back, so the latest of several changes to one key counts, as if they
        // had been applied in order.
        for (auto it = changes->rbegin(); it != changes->rend(); ++it)
            if (it->first == key)
                return it->second;
        return value(key);
    };
    std::string v;
    for (const char* set : kPlainSets) {
        if (cmd != set)
            continue;
        *known = true;
        for (const auto& p : params) {
            // Every parameter of setscheduleex must be a schedule, so an added chn=0 refuses the
            // request.
            if (cmd == "setscheduleex" && !scheduleText(p.second))
                return true;
            changes->push_back(p);
        }
        return false;
    }
    if (cmd == "getmdattr") {
        *known = true;
        // Writes six lines for each index from 0 to 3, with empty quotes where nothing is stored.
        // The name that follows is kept as mdname_0 but answered as name_0, since the store key
        // name_0 belongs to setosdattr.
        for (int a = 0; a < 4; ++a)
            for (const char* k : {"enable_", "sensitivity_", "left_", "top_", "right_", "bottom_"}) {
                const std::string key = k + std::to_string(a);
                *body += line(key, current(key), HttpFault::None);
            }
        *body += line("name_0", current("mdname_0"), HttpFault::None);
    } else if (cmd == "setmdattr") {
        *known = true;
        std::string index = "0";
        param("index", &index);
        // The index becomes a suffix: index=2&left=10 stores left_2 as 10, and without an index
        // the suffix is 0. The name gets its own prefix so that it cannot overwrite name_0 or
        // name_1 of setosdattr.
        for (const auto& p : params)
            if (p.first == "name")
                changes->push_back({"mdname_" + index, p.second});
            else if (p.first != "index")
                changes->push_back({p.first + "_" + index, p.second});
    } else if (cmd == "getalarmact") {
        *known = true;
        // An unset switch reads as off: aname=audio gives act_audio_switch='off'. The name "type"
        // reads act_type_switch but is answered as act_alarm_type. Without aname no line is added.
        if (param("aname", &v)) {
            // The trigger type is answered under its own name; the others as their switch.
            const std::string key = "act_" + v + "_switch";
            *body += line(v == "type" ? "act_alarm_type" : key, current(key).empty() ? "off" : current(key),
                          HttpFault::None);
        }
    } else if (cmd == "setalarmact") {
        *known = true;
        std::string sw;
        // Both parameters are needed; if one is missing nothing changes and the command still
        // counts as done.
        if (param("aname", &v) && param("switch", &sw))
            changes->push_back({"act_" + v + "_switch", sw});
    } else if (cmd == "getsystime") {
        // The clock the P2P mode's time set moves too, in the camera's zone.
        *known = true;
        const std::string zone = current("timezone");
        *body += line("time", localTimeText(CameraNow(settings()), zoneSeconds(zone)), HttpFault::None);
        *body += line("timezone", zone, HttpFault::None);
    } else if (cmd == "setsystime") {
        *known = true;
        std::string zone = current("timezone");
        // Replaces the stored zone only if the request names one, so the time below is converted
        // with the zone that will be in force afterwards.
        if (param("timezone", &zone))
            changes->push_back({"timezone", zone});
        if (param("stime", &v) && !v.empty()) {
            // "YYYY-MM-DD;HH:MM:SS", the local time of the zone the same request sets.
            const size_t semi = v.find(';');
            if (semi != std::string::npos)
                v[semi] = ' ';
            long local = 0;
            if (!parseLocalTime(v, &local))
                return true;
            // Local time minus the zone's lead gives UTC: 08:00 in a zone 28800 seconds ahead is
            // 00:00 UTC. The clock is changed through a settings entry, so it is written together
            // with the zone.
            changes->push_back(CameraClockSet(local - zoneSeconds(zone)));
        }
    } else if (cmd == "testWifi") {
        // wifi_test_state in the settings scripts the test: a number, or "none" for no state.
        *known = true;
        const std::string state = value("wifi_test_state");
        if (state != "none")
            *body += "var state=" + state + ";\r\n";
    } else if (cmd == "getsearchwifi") {
        *known = true;
        *body += "var waccess_points=2;\r\nvar wessid[0]='camsim-net';\r\nvar wauth[0]='WPA2PSK';\r\n"
                 "var wenc[0]='AES';\r\nvar wrssi[0]='-40';\r\nvar wessid[1]='open-net';\r\n"
                 "var wauth[1]='OPEN';\r\nvar wenc[1]='NONE';\r\nvar wrssi[1]='-70';\r\n";
    } else if (cmd == "getuserattr") {
        *known = true;
        const int n = atoi(current("usernum").c_str());
        *body += line("usernum", std::to_string(n), HttpFault::None);
        // Stops at 16 accounts, the limit adduser keeps as well.
        for (int i = 0; i < n && i < 16; ++i)
            for (const char* k : {"at_userid", "at_username", "at_password", "at_rolename"}) {
                const std::string key = k + std::to_string(i);
                *body += line(key, current(key), HttpFault::None);
            }
    } else if (cmd == "adduser" || cmd == "deleteuser" || cmd == "edituser") {
        *known = true;
        // The count comes through current(), so two adduser commands in one request do not
        // collide: starting from one account, the first fills slot 1 and the second finds a count
        // of 2 and fills slot 2.
        const int n = atoi(current("usernum").c_str());
        if (n < 0 || n > 16)
            return true;
        std::string id;
        param("at_userid", &id);
        int at = -1, maxId = 0;
        // One pass finds the slot of the requested id and the highest id in use. Slots are
        // positions 0 to n-1 and shift when an account is deleted; ids stay with their account.
        for (int i = 0; i < n; ++i) {
            const std::string u = current("at_userid" + std::to_string(i));
            maxId = std::max(maxId, atoi(u.c_str()));
            if (u == id)
                at = i;
        }
        if (cmd == "adduser") {
            if (n >= 16)
                return true;
            const std::string k = std::to_string(n);
            // The new id is one above the highest in use: with only account 1 present, slot 1 gets
            // id 2.
            changes->push_back({"at_userid" + k, std::to_string(maxId + 1)});
            param("at_username", &v);
            changes->push_back({"at_username" + k, v});
            // Cleared before each lookup because a miss leaves v unchanged; otherwise a missing
            // password would be stored as the user name.
            v.clear();
            param("at_password", &v);
            changes->push_back({"at_password" + k, v});
            v.clear();
            param("at_rolename", &v);
            changes->push_back({"at_rolename" + k, v});
            changes->push_back({"usernum", std::to_string(n + 1)});
        } else if (at < 0) {
            return true;  // no account with that id
        } else if (cmd == "edituser") {
            const std::string k = std::to_string(at);
            // Only the fields present in the request change; the id cannot be edited.
            if (param("at_username", &v))
                changes->push_back({"at_username" + k, v});
            if (param("at_newpassword", &v))
                changes->push_back({"at_password" + k, v});
            if (param("at_newrolename", &v))
                changes->push_back({"at_rolename" + k, v});
        } else {
            // Closes the gap by copying each later account one slot down. Deleting slot 0 of three
            // moves 1 to 0 and then 2 to 1; going upwards, each source is read before it is
            // overwritten. The last slot keeps its old values, and the lowered count puts it out
            // of use.
            for (int i = at; i + 1 < n; ++i)
                for (const char* f : {"at_userid", "at_username", "at_password", "at_rolename"})
                    changes->push_back({f + std::to_string(i), current(f + std::to_string(i + 1))});
            changes->push_back({"usernum", std::to_string(n - 1)});
        }
    } else if (cmd == "getrecday") {
        // The recordings are the files of the SD folder.
        *known = true;
        // A missing month or type leaves empty text, which atoi turns into 0.
        param("mon", &v);
        std::string type;
        param("rectype", &type);
        *body += line("recday", SdDayFlags(ListSdCard(m_sdDir, m_fps), atoi(v.c_str()), atoi(type.c_str())),
                      HttpFault::None);
    } else if (cmd == "getrecfilebyrange") {
        *known = true;
        std::string begin, type;
        param("begindatetime", &begin);
        param("rectype", &type);
        // "YYYY-MM-DD 00:00:00": the day asked for.
        const int ymd = begin.size() >= 10 ? atoi(begin.substr(0, 4).c_str()) * 10000 +
                                                 atoi(begin.substr(5, 2).c_str()) * 100 + atoi(begin.substr(8, 2).c_str())
                                           : 0;
        // The file lines are collected apart from the body because filenum has to stand before
        // them and is known only after the loop. A day "2024-03-05" was packed as 20240305 for the
        // search; a text under ten characters gives 0.
        int n = 0;
        std::string files;
        for (const SdRecording& r : SdDayFiles(ListSdCard(m_sdDir, m_fps), ymd, atoi(type.c_str())))
            files += line("file" + std::to_string(n++),
                          r.startText() + "," + r.endText() + "," + std::to_string(r.type) + "," + r.name,
                          HttpFault::None);
        *body += line("filenum", std::to_string(n), HttpFault::None) + files;
    }
    return false;
}

/*
 * Parses CGI request lines and builds the camera's answers. ParseCgiRequest splits a line into a
 * name and parameters, and CgiAnswer::answer turns these into an Outcome: the replies to send and
 * flags for the session. It tries the cases in a fixed order: login, silence, reboot, what
 * AnswerDeviceRequest takes, the snapshot, then requests that store their parameters in
 * CamSettings and those that read all settings back. An Outcome without replies leaves the request
 * unanswered.
 */
#include "CgiAnswer.h"

#include <stdlib.h>
#include <string.h>

#include "CgiRequests.h"
#include "devicesdk/channel/VX_CommandCodec.h"

namespace {

struct NameCommand {
    const char* name;
    uint16_t command;
};
// Searched from the top for an exact name. Names may share a number: get_status.cgi and
// get_misc.cgi are answered under 0x6002 like get_params.cgi.
const NameCommand kCommands[] = {
    {"get_params.cgi", 0x6002},      {"get_camera_params.cgi", 0x6003}, {"get_record.cgi", 0x6006},
    {"get_record_file.cgi", 0x6007}, {"set_alarm.cgi", 0x600C},         {"set_users.cgi", 0x600E},
    {"set_mail.cgi", 0x6010},        {"set_wifi.cgi", 0x6011},          {"camera_control.cgi", 0x6012},
    {"set_datetime.cgi", 0x6013},    {"snapshot.cgi", 0x6015},          {"decoder_control.cgi", 0x6019},
    {"set_formatsd.cgi", 0x6028},    {"set_recordsch.cgi", 0x6029},     {"wifi_scan.cgi", 0x602A},
    {"set_ftp.cgi", 0x602C},         {"check_user.cgi", 0x60A0},        {"get_devinfo.cgi", 0x6101},
    {"get_status.cgi", 0x6002},      {"get_misc.cgi", 0x6002},          {"alarmio_ctrl.cgi", 0x6111},
    {"get_uart_ctrl.cgi", 0x6112},   {"set_uart_ctrl.cgi", 0x6113},     {"email_test_result.cgi", 373},
    {"ipush_get.cgi", 443},          {"ipush_set.cgi", 445},
};

// Parameters that carry the login and are never settings.
bool isLoginParam(const std::string& k)
{
    return k == "loginuse" || k == "loginpas" || k == "user" || k == "pwd" || k == "manuf";
}

// Decides whether settingsText writes a value bare or in quotes. -5 passes; an empty string, a
// lone minus, +5 and 1.5 do not.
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

std::string decoded(const std::string& v)
{
    // The decoder works in place, so the value is copied with its terminator: 255 characters and
    // the zero just fill the buffer. A longer value is returned still encoded.
    if (v.size() >= 256)
        return v;
    char buf[256];
    memcpy(buf, v.c_str(), v.size() + 1);
    vxcmd::PercentDecoding(buf);
    return buf;
}

}  // namespace

bool CgiRequest::has(const std::string& key) const
{
    for (const auto& p : params)
        if (p.first == key)
            return true;
    return false;
}

// The first of several equal names wins here, while a set request stores them in turn and so keeps
// the last.
std::string CgiRequest::value(const std::string& key) const
{
    for (const auto& p : params)
        if (p.first == key)
            return p.second;
    return "";
}

bool ParseCgiRequest(const std::string& line, CgiRequest* out)
{
    std::string s = line;
    if (s.compare(0, 5, "GET /") == 0)
        s.erase(0, 5);
    const size_t q = s.find('?');
    out->name = s.substr(0, q);
    out->params.clear();
    if (out->name.empty())
        return false;
    if (q == std::string::npos)
        return true;
    size_t pos = q + 1;
    while (pos < s.size()) {
        size_t amp = s.find('&', pos);
        if (amp == std::string::npos)
            amp = s.size();
        const std::string pair = s.substr(pos, amp - pos);
        // A word without = becomes a parameter with an empty value, and an empty word is dropped:
        // a=1&&b gives a with 1 and b with nothing. Names are kept as sent; only values are
        // decoded.
        const size_t eq = pair.find('=');
        if (!pair.empty())
            out->params.emplace_back(pair.substr(0, eq), eq == std::string::npos ? "" : decoded(pair.substr(eq + 1)));
        pos = amp + 1;
    }
    return true;
}

uint16_t CgiAnswer::CommandFor(const std::string& name)
{
    for (const NameCommand& c : kCommands)
        if (name == c.name)
            return c.command;
    return 0;
}

// The setting aarg0=14 becomes var aarg0=14; and alias=camsim becomes var alias="camsim"; each on
// its own line.
std::string CgiAnswer::settingsText() const
{
    std::string text;
    for (const auto& kv : m_settings.all()) {
        text += "var " + kv.first + "=";
        text += isNumber(kv.second) ? kv.second : "\"" + kv.second + "\"";
        text += ";\r\n";
    }
    return text;
}

CgiAnswer::Outcome CgiAnswer::login(const CgiRequest& req) const
{
    Outcome o;
    // Presence counts, not content: an empty loginuse is still a login with credentials.
    const bool anonymous = !req.has("loginuse");
    CgiReply r{0x60A0, ""};
    switch (m_opt.login) {
    case LoginBehaviour::Silent:
        return o;
    case LoginBehaviour::InvalidApp:
        // Twice per request: the client's two login requests of a first connect then give the
        // four invalid answers after which it reports an invalid app.
        r.text = "result=4;\r\n";
        o.replies.assign(2, r);
        return o;
    case LoginBehaviour::Refuse:
        r.text = "result=-1;\r\n";
        o.replies.push_back(r);
        return o;
    case LoginBehaviour::Drop:
        // Leaves the switch for the anonymous answer below, so the client learns the family first
        // and the scripted behaviour waits for the credentials.
        if (anonymous)
            break;
        o.closeSession = true;
        return o;
    case LoginBehaviour::TooMany:
        if (anonymous)
            break;
        o.replies.push_back({0x6102, "exceed_max_user=" + std::to_string(m_opt.maxUsers) + ";\r\n"});
        return o;
    case LoginBehaviour::Accept:
        break;
    }
    if (anonymous) {
        // The login without credentials only tells the client which family answers.
        r.text = "result=-1;\r\n";
        o.replies.push_back(r);
        return o;
    }
    const bool ok = m_settings.checkAccount(req.value("loginuse"), req.value("loginpas"));
    if (ok) {
        r.text = "result=0;\r\n";
        for (const char* k : {"aefmt0", "aefmt1", "aefmt2", "aarg0", "aarg1", "aarg2"}) {
            const std::string v = m_settings.get(k);
            // A missing setting reads as empty, is no number and is left out.
            if (isNumber(v))
                r.text += std::string("var ") + k + "=" + v + ";\r\n";
        }
        o.loginAccepted = true;
        o.replies.push_back(r);
        std::string capability = CapabilityText(m_settings);
        // With four channels and no other capability the text is dev_type=1;max_chn=4; and an
        // empty text sends no 0x6103 reply.
        if (m_opt.channels > 0)
            capability += "dev_type=1;max_chn=" + std::to_string(m_opt.channels) + ";";
        if (!capability.empty())
            o.replies.push_back({0x6103, capability});
        return o;
    } else {
        r.text = "result=-1;\r\n";
    }
    o.replies.push_back(r);
    return o;
}

CgiAnswer::Outcome CgiAnswer::answer(const CgiRequest& req) const
{
    if (req.name == "check_user.cgi")
        return login(req);
    Outcome o;
    // Stands before the reboot case, so a silent camera keeps its session even with rebootDrop
    // set.
    if (m_opt.login == LoginBehaviour::Silent)
        return o;
    if (req.name == "reboot.cgi") {
        o.closeSession = m_opt.rebootDrop;
        return o;
    }
    // True ends the work here whatever o holds, so a request can be taken and still get no reply.
    if (AnswerDeviceRequest(m_settings, m_opt, m_state, req, &o))
        return o;
    const uint16_t command = CommandFor(req.name);
    if (command == 0)
        return o;
    if (command == 0x6015) {
        o.replies.push_back({command, m_opt.snapshot->get()});
        return o;
    }
    if (req.name.compare(0, 4, "set_") == 0 || req.name == "camera_control.cgi" || req.name == "ipush_set.cgi"
        || req.name == "alarmio_ctrl.cgi") {
        std::vector<std::pair<std::string, std::string>> changes;
        // The login travels with each request and must not end up among the settings:
        // loginuse=admin&aarg0=20 stores only aarg0.
        for (const auto& p : req.params)
            if (!isLoginParam(p.first))
                changes.push_back(p);
        const bool saved = m_settings.set(changes);
        o.replies.push_back({command, saved ? "result=0;\r\n" : "result=-1;\r\n"});
        return o;
    }
    o.replies.push_back({command, settingsText()});
    return o;
}

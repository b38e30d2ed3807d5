#include "AddressCgi.h"

#include <cstring>

namespace {

// The camera's values before a set request changes them.
struct Default {
    const char* key;
    const char* value;
};
const Default kDefaults[] = {
    {"videomode", "1920*1080:640*360"}, {"vinorm", "P"},        {"aeformat", "aac"},
    {"samplerate", "16000"},            {"softVersion", "2.1.5.12"}, {"model", "camsim-ip"},
    {"brightness", "50"},               {"contrast", "45"},     {"saturation", "55"},
    {"flip", "off"},                    {"mirror", "off"},      {"show_0", "1"},
    {"show_1", "1"},                    {"name_0", ""},         {"name_1", "camsim"},
    {"bps_0", "2048"},                  {"fps_0", "25"},        {"bps_1", "512"},
    {"fps_1", "15"},                    {"infraredstatus", "auto"}, {"netmask", "255.255.255.0"},
    {"gateway", "0.0.0.0"},             {"dhcp", "off"},        {"MAC", "00:11:22:AA:BB:CC"},
    {"sdstatus", "0"},
};

// What each "get" command answers. A key with "#" takes the request's chn in its place.
struct GetCommand {
    const char* cmd;
    std::vector<const char*> keys;
};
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
    {"getdevstatus", {"MAC", "sdstatus"}},
};

// Commands that change nothing but are answered as done.
const char* const kActions[] = {"ptzctrl", "mobileptzctrl", "preset", "sdfrmt", "sysreboot", "sysreset"};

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

bool isNumber(const std::string& v)
{
    if (v.empty() || v.size() > 18)
        return false;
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

std::string line(const std::string& key, const std::string& value, HttpFault fault)
{
    std::string v = value;
    const bool number = isNumber(v);
    if (fault == HttpFault::LongValue)
        v = number ? std::string(25, '9') : std::string(600, 'A');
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
        if (text[i] == '%' && i + 2 < text.size() + 0 && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out.push_back(char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

bool SplitCgiPath(const std::string& path, std::string* script, QueryParams* params)
{
    const size_t q = path.find('?');
    *script = path.substr(0, q);
    params->clear();
    if (script->empty())
        return false;
    if (q == std::string::npos)
        return true;
    size_t pos = q + 1;
    while (pos <= path.size()) {
        size_t amp = path.find('&', pos);
        if (amp == std::string::npos)
            amp = path.size();
        const std::string pair = path.substr(pos, amp - pos);
        if (!pair.empty()) {
            const size_t eq = pair.find('=');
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
    for (const Default& d : kDefaults)
        if (key == d.key)
            fallback = d.value;
    return settings().get(key, fallback);
}

AddressCgi::Answer AddressCgi::answer(const std::string& path, HttpFault fault) const
{
    Answer a;
    std::string script;
    QueryParams params;
    if (!SplitCgiPath(path, &script, &params) || script.compare(0, 8, "/zq-cgi/") != 0) {
        a.status = 404;
        a.body = "var Error=-1;\r\n";
        return a;
    }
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
                body += line(key, value(key), fault);
            }
        }
        for (const char* act : kActions)
            if (g.cmd == act)
                known = true;
        auto param = [&](const char* k, std::string* out) {
            for (const auto& p : g.params)
                if (p.first == k) {
                    *out = p.second;
                    return true;
                }
            return false;
        };
        std::string v;
        if (g.cmd == "setimageattr" || g.cmd == "setvideoattr" || g.cmd == "setinfrared") {
            known = true;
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
    for (const auto& c : changes)
        if (!storable(c.first) || !storable(c.second) || c.first.find('=') != std::string::npos) {
            a.body = "var Error=-2;\r\n";
            return a;
        }
    if (!changes.empty() && !m_settings.set(changes)) {
        a.body = "var Error=-3;\r\n";
        return a;
    }
    a.body = body.empty() ? "var result=0;\r\n" : body;
    return a;
}

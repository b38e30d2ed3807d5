/*
 * Builds and reads the messages of a simulated network device; the Settings object passed in is
 * all that carries state from one call to the next. The answer functions turn Settings into bytes
 * or text. The Apply functions test a change request, write its values into the same Settings and
 * report through ChangeOutcome, so later answers show the new values. The Describe functions read
 * the same request fields for a log line and change nothing. The put and get helpers do not know
 * the buffer's length: callers allocate the full message or test the request's size first.
 */
#include "tools/discosim/DiscoDevice.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace disco {

namespace {

// Low byte first whatever the host's byte order: 0x0801 becomes 01 08.
void put16le(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void put32le(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}
// Bytes 02 01 give 0x0102, the command ApplyFixedChange looks for.
uint16_t get16le(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

// Writes s into a field of width bytes; a text as long as the field fills it without terminator.
void putText(uint8_t* dst, size_t width, const std::string& s) { memcpy(dst, s.data(), s.size() < width ? s.size() : width); }
// Stops at the first zero byte or at width, so a field filled to its last byte is read whole
// without running into the next one.
std::string getText(const uint8_t* src, size_t width)
{
    size_t n = 0;
    while (n < width && src[n])
        ++n;
    return std::string(reinterpret_cast<const char*>(src), n);
}

void putDotted(uint8_t* dst, const std::string& s)
{
    unsigned v[4] = {0, 0, 0, 0};
    // sscanf stops at the first part that does not parse and the rest keep their zeros, so the
    // version "1.2.3" becomes 01 02 03 00. A number above 255 keeps its low eight bits.
    sscanf(s.c_str(), "%u.%u.%u.%u", &v[0], &v[1], &v[2], &v[3]);
    for (int i = 0; i < 4; ++i)
        dst[i] = uint8_t(v[i]);
}
std::string getDotted(const uint8_t* p)
{
    // Four three-digit numbers and three dots are 15 characters, plus the terminator.
    char t[16];
    snprintf(t, sizeof t, "%u.%u.%u.%u", p[0], p[1], p[2], p[3]);
    return t;
}

// Where the DH and YH layouts differ: size and nameWidth are lengths, the others byte offsets from
// the start of the message. The first 124 bytes are laid out alike in both.
struct FixedOffsets {
    size_t size, nameWidth, softVer, webVer, user, password, dhcp;
};
const FixedOffsets kDh{324, 64, 204, 220, 236, 268, 301};
// The name starts at 124, so its 32 bytes end exactly where softVer begins at 156; a wider name
// would be overwritten by the version.
const FixedOffsets kYh{276, 32, 156, 172, 188, 220, 252};

// Fills bytes 0 to 123 of a message the caller has sized and zeroed; those zeros end each text
// shorter than its field.
void putCommon(std::vector<uint8_t>& p, const Settings& s, char l0, char l1, uint16_t cmd)
{
    p[0] = uint8_t(l0);
    p[1] = uint8_t(l1);
    put16le(&p[2], cmd);
    const std::string* addrs[] = {&s.ip, &s.mask, &s.gateway, &s.dns1, &s.dns2};
    // Five 16-byte slots at 4, 20, 36, 52 and 68, ending where the MAC begins at 84.
    // ApplyFixedChange reads them in the same order.
    for (int i = 0; i < 5; ++i)
        putText(&p[4 + 16 * i], 16, *addrs[i]);
    memcpy(&p[84], s.mac, 6);
    put16le(&p[90], s.httpPort);
    putText(&p[92], 32, s.id);
}

// "-key value" of an HDS/1.0 command line.
std::string arg(const std::string& line, const std::string& key)
{
    // The space after the key keeps it from matching the start of a longer option name. In "-dhcp
    // on -httpport 81" the key httpport gives "81".
    const std::string k = "-" + key + " ";
    const size_t at = line.find(k);
    if (at == std::string::npos)
        return "";
    const size_t from = at + k.size();
    const size_t end = line.find_first_of(" \r\n", from);
    return line.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

std::string header(const std::string& text, const std::string& key)
{
    // A key matches at the start of a line other than the first and brings its own separator, as
    // in "Device-ID:". A value with no line end after it counts as missing and gives an empty
    // text.
    const size_t at = text.find("\r\n" + key);
    if (at == std::string::npos)
        return "";
    const size_t from = at + 2 + key.size();
    const size_t end = text.find("\r\n", from);
    return end == std::string::npos ? "" : text.substr(from, end - from);
}

}  // namespace

namespace {
// A text from a request for one log line: unprintable bytes as \xHH, so a line stays one line.
std::string printable(const std::string& t)
{
    std::string out;
    // unsigned char matters: a byte such as 0xE9 could otherwise be negative and be sign-extended
    // by %02X. The quote and the backslash are escaped too, because describe puts the text in
    // quotes and each escape begins with a backslash.
    for (unsigned char c : t) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            out += char(c);
        } else {
            char h[5];
            snprintf(h, sizeof h, "\\x%02X", c);
            out += h;
        }
    }
    return out;
}

// addrs points to five texts in the order of names below. The password is not a parameter, so the
// line cannot show it.
std::string describe(const std::string& cmd, const std::string* addrs, const std::string& dhcp, unsigned port,
                     const std::string& user)
{
    std::string t = "[cmd " + cmd;
    const char* names[] = {"ip", "mask", "gateway", "dns1", "dns2"};
    for (int i = 0; i < 5; ++i)
        t += std::string(" ") + names[i] + " \"" + printable(addrs[i]) + "\"";
    return t + " dhcp " + dhcp + " port " + std::to_string(port) + " user \"" + printable(user) + "\" password ***]";
}
}  // namespace

std::string DescribeFixedChange(const uint8_t* d, size_t n, bool yh)
{
    const FixedOffsets& L = yh ? kYh : kDh;
    // The offsets read below all lie inside L.size, so this one test covers them.
    if (n < L.size)
        return "";
    char cmd[8];
    snprintf(cmd, sizeof cmd, "0x%04X", get16le(d + 2));
    const std::string addrs[5] = {getText(d + 4, 16), getText(d + 20, 16), getText(d + 36, 16), getText(d + 52, 16),
                                  getText(d + 68, 16)};
    return describe(cmd, addrs, std::to_string(d[L.dhcp]), get16le(d + 90), getText(d + L.user, 32));
}

std::string DescribeMoiChange(const uint8_t* d, size_t n)
{
    if (n < 87)
        return "";
    char cmd[8];
    snprintf(cmd, sizeof cmd, "0x%04X", get16le(d + 4));
    // This layout has no DHCP byte: the address 0.0.0.0 asks for DHCP.
    const std::string addrs[5] = {getDotted(d + 66), getDotted(d + 70), getDotted(d + 74), getDotted(d + 78), ""};
    // The port is high byte first, unlike the command word: 1F 90 gives 8080.
    return describe(cmd, addrs, addrs[0] == "0.0.0.0" ? "1" : "0", unsigned((d[82] << 8) | d[83]), getText(d + 40, 13));
}

std::string DescribeHdsChange(const std::string& text)
{
    const size_t bodyAt = text.find("\r\n\r\n");
    if (bodyAt == std::string::npos)
        return "";
    const std::string body = text.substr(bodyAt + 4);
    const std::string cred = header(text, "Authorization:Basic ");
    // Without a colon find gives npos, and the whole text is taken as the user name.
    const std::string user = cred.substr(0, cred.find(':'));
    const std::string addrs[5] = {arg(body, "ipaddr"), arg(body, "netmask"), arg(body, "gateway"), arg(body, "fdnsip"),
                                  arg(body, "sdnsip")};
    const std::string cmd = body.substr(0, body.find_first_of(" \r\n"));
    // Missing options read as empty, so an "httpport set" command logs empty addresses, dhcp 0 and
    // its port.
    return describe(cmd, addrs, arg(body, "dhcp") == "on" ? "1" : "0", unsigned(atoi(arg(body, "httpport").c_str())),
                    user);
}

std::string MacText(const uint8_t* m)
{
    char t[18];
    snprintf(t, sizeof t, "%02X:%02X:%02X:%02X:%02X:%02X", m[0], m[1], m[2], m[3], m[4], m[5]);
    return t;
}

bool ParseMac(const std::string& text, uint8_t mac[6])
{
    unsigned v[6];
    char tail;
    // The extra %c catches trailing text: a good MAC converts six items, one with a character
    // after it seven. mac is written after this test, so a failed parse leaves it as it was.
    if (sscanf(text.c_str(), "%2x:%2x:%2x:%2x:%2x:%2x%c", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &tail) != 6)
        return false;
    for (int i = 0; i < 6; ++i)
        mac[i] = uint8_t(v[i]);
    return true;
}

std::vector<uint8_t> FixedAnswer(const Settings& s, Layout layout)
{
    // This layout has YH's length and version offsets but the letters DH; the name moves to 256,
    // where its 20 bytes end exactly at 276.
    if (layout == Layout::P2pShort) {
        std::vector<uint8_t> p(276, 0);
        putCommon(p, s, 'D', 'H', 0x0801);
        putText(&p[156], 16, s.softVer);
        putText(&p[172], 16, s.webVer);
        p[253] = s.p2pExtra[0];
        p[254] = s.p2pExtra[1];
        putText(&p[256], 20, s.name);
        return p;
    }
    const bool yh = layout == Layout::Yh;
    const FixedOffsets& L = yh ? kYh : kDh;
    std::vector<uint8_t> p(L.size, 0);
    putCommon(p, s, yh ? 'Y' : 'D', 'H', 0x0801);
    putText(&p[124], L.nameWidth, s.name);
    putText(&p[L.softVer], 16, s.softVer);
    putText(&p[L.webVer], 16, s.webVer);
    // P2pLong is the DH layout with byte 301 taken by the first extra byte, so it carries no DHCP
    // flag.
    if (layout == Layout::P2pLong) {
        p[301] = s.p2pExtra[0];
        p[302] = s.p2pExtra[1];
    } else {
        p[L.dhcp] = s.dhcp;
    }
    return p;
}

std::vector<uint8_t> MoiAnswer(const Settings& s)
{
    std::vector<uint8_t> p(88, 0);
    memcpy(p.data(), "MO_I", 4);
    put16le(&p[4], 1);
    // The length counts what follows the first 23 bytes: 88 - 23 = 65.
    put32le(&p[15], uint32_t(p.size() - 23));
    putText(&p[23], 13, s.id);
    putText(&p[36], 21, s.name);
    putDotted(&p[57], s.ip);
    putDotted(&p[61], s.mask);
    putDotted(&p[65], s.gateway);
    putDotted(&p[69], s.dns1);
    putDotted(&p[77], s.softVer);
    putDotted(&p[81], s.webVer);
    p[85] = uint8_t(s.httpPort >> 8);
    p[86] = uint8_t(s.httpPort);
    p[87] = s.dhcp;
    return p;
}

std::string HdsAnswer(const Settings& s)
{
    // Answer lines use "=" between name and value, while the request lines read by header() use a
    // colon. The empty line at the end closes the message.
    std::string t = "HDS/1.0 200 OK\r\nCSeq:1\r\n";
    t += "Device-ID=" + s.hdsId + "\r\n";
    t += "MAC=" + MacText(s.mac) + "\r\n";
    t += "Device-Name=" + s.name + "\r\n";
    t += "Http-Port=" + std::to_string(s.httpPort) + "\r\n";
    t += "Software-Version=" + s.softVer + "\r\n";
    t += "Web-Version=" + s.webVer + "\r\n";
    t += "IP=" + s.ip + "\r\n";
    t += "MASK=" + s.mask + "\r\n";
    t += "Gateway=" + s.gateway + "\r\n";
    t += "Fdns=" + s.dns1 + "\r\n";
    t += "Sdns=" + s.dns2 + "\r\n";
    t += "DDNS-Domain=" + s.ddns + "\r\n";
    t += "Dhcp=" + std::to_string(s.dhcp) + "\r\n\r\n";
    return t;
}

// The tests run in order: message type, device, credentials, refusal. Settings are written after
// the last one, so a rejected request leaves them untouched. An empty why means the bytes were no
// change request of full length.
ChangeOutcome ApplyFixedChange(Settings& s, const uint8_t* d, size_t n, bool yh, bool refuse)
{
    ChangeOutcome out;
    const FixedOffsets& L = yh ? kYh : kDh;
    if (n < L.size || get16le(d + 2) != 0x0102)
        return out;
    if (memcmp(d + 84, s.mac, 6) != 0) {
        out.why = "for another device";
        return out;
    }
    out.forUs = true;
    if (getText(d + L.user, 32) != s.user || getText(d + L.password, 32) != s.password) {
        out.why = "wrong user name or password";
        return out;
    }
    // Comes after the credentials, so a wrong password is reported as such even while refusing.
    // Device::onDatagram compares why with this exact word to choose the result code.
    if (refuse) {
        out.why = "refused";
        return out;
    }
    s.ip = getText(d + 4, 16);
    s.mask = getText(d + 20, 16);
    s.gateway = getText(d + 36, 16);
    s.dns1 = getText(d + 52, 16);
    s.dns2 = getText(d + 68, 16);
    s.httpPort = get16le(d + 90);
    s.name = getText(d + 124, L.nameWidth);
    s.dhcp = d[L.dhcp];
    out.accepted = true;
    out.why = "changed";
    return out;
}

ChangeOutcome ApplyMoiChange(Settings& s, const uint8_t* d, size_t n, bool refuse)
{
    ChangeOutcome out;
    if (n < 87 || memcmp(d, "MO_I", 4) != 0 || get16le(d + 4) != 2)
        return out;
    // The ID is cut as MoiAnswer cuts it: "VXL-000001-DISCO" is announced, and expected back, as
    // "VXL-000001-DI".
    if (getText(d + 27, 13) != s.id.substr(0, 13)) {
        out.why = "for another device";
        return out;
    }
    out.forUs = true;
    if (getText(d + 40, 13) != s.user || getText(d + 53, 13) != s.password) {
        out.why = "wrong user name or password";
        return out;
    }
    if (refuse) {
        out.why = "refused";
        return out;
    }
    const std::string ip = getDotted(d + 66);
    // When DHCP is asked for, s.ip keeps the old address and MoiAnswer goes on sending it. The
    // name and the second DNS server are not read from this request and stay as they are.
    s.dhcp = ip == "0.0.0.0";
    if (!s.dhcp)
        s.ip = ip;
    s.mask = getDotted(d + 70);
    s.gateway = getDotted(d + 74);
    s.dns1 = getDotted(d + 78);
    s.httpPort = uint16_t((d[82] << 8) | d[83]);
    out.accepted = true;
    out.why = "changed";
    return out;
}

ChangeOutcome ApplyHdsChange(Settings& s, const std::string& text, bool refuse)
{
    ChangeOutcome out;
    if (text.compare(0, 14, "CMD * HDS/1.0\r") != 0)
        return out;
    if (header(text, "Device-ID:") != s.hdsId) {
        out.why = "for another device";
        return out;
    }
    out.forUs = true;
    // The text after "Basic " is compared as plain user:password, without Base64 decoding.
    if (header(text, "Authorization:Basic ") != s.user + ":" + s.password) {
        out.why = "wrong user name or password";
        return out;
    }
    if (refuse) {
        out.why = "refused";
        return out;
    }
    const size_t bodyAt = text.find("\r\n\r\n");
    const std::string body = bodyAt == std::string::npos ? "" : text.substr(bodyAt + 4);
    // netconf replaces the addresses and the DHCP flag and leaves the port; httpport sets the port
    // alone.
    if (body.compare(0, 11, "netconf set") == 0) {
        s.ip = arg(body, "ipaddr");
        s.mask = arg(body, "netmask");
        s.gateway = arg(body, "gateway");
        s.dhcp = arg(body, "dhcp") == "on";
        s.dns1 = arg(body, "fdnsip");
        s.dns2 = arg(body, "sdnsip");
    } else if (body.compare(0, 12, "httpport set") == 0) {
        s.httpPort = uint16_t(atoi(arg(body, "httpport").c_str()));
    } else {
        // Takes back the true set above, so the caller sends no result for an unknown command.
        out.forUs = false;
        out.why = "unknown command";
        return out;
    }
    out.accepted = true;
    out.why = "changed";
    return out;
}

std::vector<uint8_t> FixedResult(const Settings& s, bool yh, int32_t code)
{
    const FixedOffsets& L = yh ? kYh : kDh;
    // The code follows a full-length message: 328 bytes in all for DH, 280 for YH.
    std::vector<uint8_t> p(L.size + 4, 0);
    putCommon(p, s, yh ? 'Y' : 'D', 'H', 0x0802);
    put32le(&p[L.size], uint32_t(code));
    return p;
}

std::vector<uint8_t> MoiResult(int8_t code)
{
    std::vector<uint8_t> p(24, 0);
    memcpy(p.data(), "MO_I", 4);
    put16le(&p[4], 3);
    // One byte follows the 23-byte head: the code.
    put32le(&p[15], 1);
    p[23] = uint8_t(code);
    return p;
}

std::string HdsResult(const Settings& s, int status)
{
    std::string t = status == 200 ? "HDS/1.0 200 OK\r\n"
        : status == 401           ? "HDS/1.0 401 Unauthorized\r\n"
                                  : "HDS/1.0 " + std::to_string(status) + " Refused\r\n";
    t += "CSeq:3\r\nDevice-ID=" + s.hdsId + "\r\n\r\n";
    return t;
}

}  // namespace disco

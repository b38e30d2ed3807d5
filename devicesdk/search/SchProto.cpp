/*
 * Turns datagrams into device records and records into change requests. The readers start from a
 * cleared record, tell by command, opcode or CSeq number what arrived, and report it through their
 * return value, which must be tested before the record is used. DH and YH share one reader and one
 * builder driven by offset tables, P2P reuses their common prefix, MO_I has its own binary layout
 * and HDS/1.0 is text. The change builders work in local buffers and hand the result over only
 * after their checks have passed. Nothing is kept between calls.
 */
#include "devicesdk/search/SchProto.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/SdkUtil.h"

namespace schproto {

namespace {

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t le32(const uint8_t* p)
{
    // Each byte is widened before the shift, since a top byte of 0x80 or more shifted by 24 would
    // not fit a signed 32-bit int.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16)
        | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t be16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
void putLe16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void putLe32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

void startRecord(tag_stSCHSearchResp* rec)
{
    // Zeroing first means that fields a protocol does not carry reach the caller as empty texts
    // and zeros, not as leftovers of an earlier answer. The kind says "found" until a
    // change-result branch replaces it.
    memset(rec, 0, sizeof *rec);
    rec->nMagic = SCH_RESP_MAGIC;
    rec->nKind = SCH_KIND_FOUND;
}

// Length of a record text, or -1 when it is not terminated inside its field.
long fieldLen(const char* field, size_t size)
{
    const void* z = memchr(field, 0, size);
    return z ? static_cast<const char*>(z) - field : -1;
}

// Puts a record text into a wire field of `width` bytes. The text must leave room for a terminator
// unless `fullWidthOk`, where a text of exactly `width` characters is the protocol's longest.
bool putText(uint8_t* dst, size_t width, const char* field, size_t fieldSize, bool fullWidthOk = false)
{
    const long n = fieldLen(field, fieldSize);
    // With width 16, a text of 15 characters fits and one of 16 is refused, as no zero would
    // follow it; with fullWidthOk the 16 would pass.
    if (n < 0 || static_cast<size_t>(n) > width || (!fullWidthOk && static_cast<size_t>(n) == width))
        return false;
    // No terminator is written here. The callers' buffers start out zeroed, and that supplies it.
    memcpy(dst, field, static_cast<size_t>(n));
    return true;
}

bool parseIpv4(const char* field, size_t fieldSize, uint8_t out[4])
{
    // inet_pton reads up to a terminator, so its presence is checked first.
    if (fieldLen(field, fieldSize) < 0)
        return false;
    in_addr a{};
    if (inet_pton(AF_INET, field, &a) != 1)
        return false;
    memcpy(out, &a.s_addr, 4);
    return true;
}

bool isIpv4(const char* field, size_t fieldSize)
{
    uint8_t tmp[4];
    return parseIpv4(field, fieldSize, tmp);
}

// Address texts of a fixed-layout change: IP, mask and gateway must be dotted IPv4; the DNS
// servers may also be left empty.
bool addressesSound(const tag_stSCHSearchResp& r)
{
    if (!isIpv4(r.szIP, sizeof r.szIP) || !isIpv4(r.szMask, sizeof r.szMask) || !isIpv4(r.szGateway, sizeof r.szGateway))
        return false;
    for (const char* dns : {r.szDns1, r.szDns2}) {
        // An unterminated text has length -1, not 0, so it goes on to isIpv4 and is refused there.
        // The 64 is written out because sizeof on the loop's pointer would not give the field
        // size.
        if (fieldLen(dns, 64) != 0 && !isIpv4(dns, 64))
            return false;
    }
    return true;
}

// The DH and YH layouts share bytes 0..123; the rest differs by the offsets given.
struct FixedLayout {
    size_t size;         // change request size
    size_t resultSize;   // change result size (int32 at `size`)
    size_t nameWidth;
    size_t softVer, webVer, user, password, dhcp;
};
// Each offset must leave room for the field before it: a YH name at 124 with width 32 ends at 156,
// where the software version starts, and a DH name ends at 188, before 204.
constexpr FixedLayout kDh{kDhPacketSize, kDhResultSize, 64, 204, 220, 236, 268, 301};
constexpr FixedLayout kYh{kYhPacketSize, kYhResultSize, 32, 156, 172, 188, 220, 252};

// Reads up to byte 123 without a check, so the caller must have tested the length first.
void fillCommon(const uint8_t* d, tag_stSCHSearchResp* rec)
{
    CopyText(rec->szIP, sizeof rec->szIP, d + 4, 16);
    CopyText(rec->szMask, sizeof rec->szMask, d + 20, 16);
    CopyText(rec->szGateway, sizeof rec->szGateway, d + 36, 16);
    CopyText(rec->szDns1, sizeof rec->szDns1, d + 52, 16);
    CopyText(rec->szDns2, sizeof rec->szDns2, d + 68, 16);
    const std::string mac = MacText(d + 84);
    CopyText(rec->szMac, sizeof rec->szMac, reinterpret_cast<const uint8_t*>(mac.c_str()), mac.size());
    rec->nHttpPort = le16(d + 90);
    CopyText(rec->szDevID, sizeof rec->szDevID, d + 92, 32);
}

// L supplies the sizes and offsets of the protocol, resultCode the translation of its wire result.
// A command is accepted only once len covers its whole layout, so the reads that follow need no
// checks of their own.
Answer readFixed(const uint8_t* d, size_t len, const FixedLayout& L, uint8_t kind,
                 int (*resultCode)(int32_t), tag_stSCHSearchResp* rec)
{
    startRecord(rec);
    if (!d || len < 4)
        return Answer::Ignore;
    const uint16_t cmd = le16(d + 2);
    if (cmd == kCmdDeviceInfo) {
        if (len < L.size)
            return Answer::Ignore;
        fillCommon(d, rec);
        CopyText(rec->szDevName, sizeof rec->szDevName, d + 124, L.nameWidth);
        CopyText(rec->szSoftVer, sizeof rec->szSoftVer, d + L.softVer, 16);
        CopyText(rec->szWebVer, sizeof rec->szWebVer, d + L.webVer, 16);
        CopyText(rec->szUser, sizeof rec->szUser, d + L.user, 32);
        CopyText(rec->szPassword, sizeof rec->szPassword, d + L.password, 32);
        rec->bDhcp = d[L.dhcp];
        rec->nSearchKind = kind;
        return Answer::Device;
    }
    if (cmd == kCmdChangeResult) {
        if (len < L.resultSize)
            return Answer::Ignore;
        fillCommon(d, rec);
        // MacText turns six zero bytes into "00:00:00:00:00:00", a non-empty text that would pass
        // for a real address.
        static const uint8_t kNoMac[6] = {0, 0, 0, 0, 0, 0};
        if (memcmp(d + 84, kNoMac, 6) == 0)
            memset(rec->szMac, 0, sizeof rec->szMac);  // a result without a MAC names no device
        rec->nKind = SCH_KIND_CHANGE_RESULT;
        rec->nResult = resultCode(static_cast<int32_t>(le32(d + L.size)));
        rec->nSearchKind = kind;
        return Answer::ChangeResult;
    }
    // Requests carry 0x0101 or 0x0102, so a search or change datagram heard on the network ends up
    // here.
    return Answer::Ignore;
}

bool buildFixed(const tag_stSCHSearchResp& r, const FixedLayout& L, char l0, char l1, std::vector<uint8_t>* out)
{
    std::vector<uint8_t> p(L.size, 0);
    p[0] = static_cast<uint8_t>(l0);
    p[1] = static_cast<uint8_t>(l1);
    putLe16(&p[2], kCmdChangeRequest);
    if (!addressesSound(r))
        return false;
    const char* addrs[] = {r.szIP, r.szMask, r.szGateway, r.szDns1, r.szDns2};
    // The offsets come out as 4, 20, 36, 52 and 68, the same places fillCommon reads.
    for (size_t i = 0; i < 5; ++i) {
        if (!putText(&p[4 + 16 * i], 16, addrs[i], 64))
            return false;
    }
    if (!ParseMac(r.szMac, &p[84]))
        return false;
    putLe16(&p[90], r.nHttpPort);
    if (!putText(&p[92], 32, r.szDevID, sizeof r.szDevID) || !putText(&p[124], L.nameWidth, r.szDevName, sizeof r.szDevName)
        || !putText(&p[L.softVer], 16, r.szSoftVer, sizeof r.szSoftVer)
        || !putText(&p[L.webVer], 16, r.szWebVer, sizeof r.szWebVer)
        || !putText(&p[L.user], 32, r.szUser, sizeof r.szUser)
        || !putText(&p[L.password], 32, r.szPassword, sizeof r.szPassword))
        return false;
    p[L.dhcp] = r.bDhcp;
    *out = std::move(p);
    return true;
}

std::string dotted(const uint8_t* p)
{
    char t[16];
    snprintf(t, sizeof t, "%u.%u.%u.%u", p[0], p[1], p[2], p[3]);
    return t;
}

void setText(char* dst, size_t size, const std::string& s)
{
    CopyText(dst, size, reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

// HDS/1.0 value of `key` (which ends with '='): the text after the key, at the start of a line, up
// to the next CR LF. Returns 0 absent (or without a line end), 1 found, -1 longer than `max`.
int hdsValue(const std::string& text, const char* key, size_t max, std::string* value)
{
    // Cleared up front so that an absent or over-long value reads as empty; ReadHds relies on this
    // for missing lines.
    value->clear();
    const size_t klen = strlen(key);
    size_t pos = 0;
    for (;;) {
        pos = text.find(key, pos);
        if (pos == std::string::npos)
            return 0;
        // The line-start test keeps a key from matching inside another one: "IP=" in a line
        // "X-IP=1" is passed over and the search goes on one character later.
        if (pos == 0 || (pos >= 2 && text[pos - 2] == '\r' && text[pos - 1] == '\n'))
            break;
        pos += 1;
    }
    const size_t from = pos + klen;
    const size_t end = text.find("\r\n", from);
    if (end == std::string::npos)
        return 0;
    if (end - from > max)
        return -1;
    *value = text.substr(from, end - from);
    return 1;
}

// A whole decimal number in [0, max]; empty counts as 0.
bool hdsNumber(const std::string& v, long max, long* out)
{
    *out = 0;
    if (v.empty())
        return true;
    // Six digits at most keep strtol far from overflow. "0000080" is refused for its length, and
    // "70000" as a port by the range check at the end.
    if (v.size() > 6)
        return false;
    for (char c : v) {
        if (c < '0' || c > '9')
            return false;
    }
    *out = strtol(v.c_str(), nullptr, 10);
    return *out <= max;
}

// Record texts that go into HDS/1.0 header lines or command arguments: terminated, printable,
// without spaces (arguments are separated by spaces) and without line ends.
bool hdsWord(const char* field, size_t size, bool allowEmpty)
{
    const long n = fieldLen(field, size);
    if (n < 0 || (n == 0 && !allowEmpty))
        return false;
    for (long i = 0; i < n; ++i) {
        // Unsigned, so that bytes from 0x80 up pass; as signed chars they would be negative and
        // fall under the 0x20 test.
        const unsigned char c = static_cast<unsigned char>(field[i]);
        if (c <= 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

}  // namespace

void CopyText(char* dst, size_t dstSize, const uint8_t* src, size_t srcMax)
{
    if (!dst || dstSize == 0)
        return;
    size_t n = 0;
    // Stops at the wire field's end, at a zero byte or with one place left in dst, so a wire text
    // that fills all its 16 bytes is still terminated in the record.
    while (n < srcMax && n + 1 < dstSize && src[n] != 0)
        ++n;
    memcpy(dst, src, n);
    memset(dst + n, 0, dstSize - n);
}

std::string MacText(const uint8_t* m)
{
    char t[18];
    snprintf(t, sizeof t, "%02X:%02X:%02X:%02X:%02X:%02X", m[0], m[1], m[2], m[3], m[4], m[5]);
    return t;
}

std::string ColonId(const std::string& id)
{
    std::string out;
    // "AABBCC" becomes "AA:BB:CC" and "ABC" becomes "AB:C". The i > 0 test avoids a leading colon,
    // and none is added at the end.
    for (size_t i = 0; i < id.size(); ++i) {
        if (i > 0 && i % 2 == 0)
            out += ':';
        out += id[i];
    }
    return out;
}

bool ParseMac(const char* text, uint8_t mac6[6])
{
    // Exactly 17 characters are required, so the fixed positions read below exist: pairs start at
    // 0, 3, 6, 9, 12 and 15, with a colon between them.
    if (!text || strnlen(text, 64) != 17)
        return false;
    for (int i = 0; i < 6; ++i) {
        const int hi = sdkutil::HexDigitValue(text[3 * i]);
        const int lo = sdkutil::HexDigitValue(text[3 * i + 1]);
        if (hi < 0 || lo < 0 || (i < 5 && text[3 * i + 2] != ':'))
            return false;
        // mac6 may be partly written when a later pair is bad; only a true return makes it usable.
        mac6[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return true;
}

std::vector<uint8_t> DhSearchRequest() { return {0x44, 0x48, 0x01, 0x01}; }
std::vector<uint8_t> YhSearchRequest() { return {0x59, 0x48, 0x01, 0x01}; }

std::vector<uint8_t> MoiSearchRequest()
{
    std::vector<uint8_t> p(kMoiSearchSize, 0);
    memcpy(p.data(), "MO_I", 4);
    putLe16(&p[4], kMoiOpSearch);
    // This is the body length after the 23-byte head: 23 + 4 makes the 27 of kMoiSearchSize.
    putLe32(&p[15], 4);
    p[26] = 1;
    return p;
}

std::string HdsSearchRequest()
{
    // CSeq 1 marks a search. ReadHds takes answers numbered 3 as change results, so this number
    // must stay different from the one in BuildHdsChange.
    return "SEARCH * HDS/1.0\r\n"
           "CSeq:1\r\n"
           "Client-ID:QmvTnaLwPeRsuYbXoKzHgDcFjWqAtEiU\r\n"
           "Accept-Type:text/HDP\r\n"
           "Content-Length:0\r\n"
           "\r\n";
}

int DhResultCode(int32_t wire)
{
    // The codes repeat SCH_ERR_USER_OR_PASSWORD, SCH_ERR_NEED_AUTH and SCH_ERR_CHANGE_FAILED as
    // plain numbers and have to stay equal to them.
    switch (wire) {
    case 0: return 0;
    case 0x8001: return -1002;
    case 0x8002: return -1003;
    default: return -1007;
    }
}

int YhResultCode(int32_t wire)
{
    // The YH devices answer 0 for success as the DH devices do; a code they do not define is a
    // failure, never a success.
    return DhResultCode(wire);
}

Answer ReadDh(const uint8_t* data, size_t len, tag_stSCHSearchResp* rec)
{
    return readFixed(data, len, kDh, kKindDh, DhResultCode, rec);
}

Answer ReadYh(const uint8_t* data, size_t len, tag_stSCHSearchResp* rec)
{
    return readFixed(data, len, kYh, kKindYh, YhResultCode, rec);
}

Answer ReadMoi(const uint8_t* d, size_t len, tag_stSCHSearchResp* rec)
{
    startRecord(rec);
    if (!d || len < kMoiHeadSize || memcmp(d, "MO_I", 4) != 0)
        return Answer::Ignore;
    const uint32_t body = le32(d + 15);
    // The subtraction cannot wrap because len is at least the head size here, whereas adding the
    // head to a huge body could wrap where size_t has 32 bits.
    if (body > len - kMoiHeadSize)  // the head promises more than arrived
        return Answer::Ignore;
    const size_t end = kMoiHeadSize + body;
    const uint16_t op = le16(d + 4);
    if (op == kMoiOpDeviceInfo) {
        // Tested against the announced end, not len: the body must be at least 65 bytes, 88 less
        // the head.
        if (end < kMoiInfoSize)
            return Answer::Ignore;
        char id[14];
        CopyText(id, sizeof id, d + 23, 13);
        CopyText(rec->szDevID, sizeof rec->szDevID, d + 23, 13);
        setText(rec->szMac, sizeof rec->szMac, ColonId(id));
        CopyText(rec->szDevName, sizeof rec->szDevName, d + 36, 21);
        setText(rec->szIP, sizeof rec->szIP, dotted(d + 57));
        setText(rec->szMask, sizeof rec->szMask, dotted(d + 61));
        setText(rec->szGateway, sizeof rec->szGateway, dotted(d + 65));
        setText(rec->szDns1, sizeof rec->szDns1, dotted(d + 69));
        setText(rec->szSoftVer, sizeof rec->szSoftVer, dotted(d + 77));
        setText(rec->szWebVer, sizeof rec->szWebVer, dotted(d + 81));
        // The port is high byte first here, unlike in the DH and YH layouts: 0x1F 0x90 is 8080.
        rec->nHttpPort = be16(d + 85);
        rec->bDhcp = d[87];
        rec->nSearchKind = kKindMoi;
        return Answer::Device;
    }
    if (op == kMoiOpChangeResult) {
        if (end < kMoiHeadSize + 1)
            return Answer::Ignore;
        rec->nKind = SCH_KIND_CHANGE_RESULT;
        // Only a status byte is read and no device ID, so the record's ID and address texts stay
        // empty. Every non-zero status becomes the login error.
        rec->nResult = d[23] == 0 ? 0 : -1002;
        rec->nSearchKind = kKindMoi;
        return Answer::ChangeResult;
    }
    return Answer::Ignore;
}

Answer ReadP2p(const uint8_t* d, size_t len, uint16_t fromPort, tag_stSCHSearchResp* rec)
{
    startRecord(rec);
    if (!d || len < 4 || le16(d + 2) != kCmdDeviceInfo)
        return Answer::Ignore;
    // The sender's port alone picks the layout. Both share bytes 0 to 123, which fillCommon reads,
    // and differ after that.
    const bool shortLayout = fromPort == kPortP2pMulticast || fromPort == kPortDhAlt;
    if (len < (shortLayout ? kP2pShortSize : kDhPacketSize))
        return Answer::Ignore;
    fillCommon(d, rec);
    if (shortLayout) {
        CopyText(rec->szSoftVer, sizeof rec->szSoftVer, d + 156, 16);
        CopyText(rec->szWebVer, sizeof rec->szWebVer, d + 172, 16);
        CopyText(rec->szUser, sizeof rec->szUser, d + 188, 32);
        CopyText(rec->szPassword, sizeof rec->szPassword, d + 220, 32);
        CopyText(rec->szDevName, sizeof rec->szDevName, d + 256, 20);
        rec->p2pExtra[0] = d[253];
        rec->p2pExtra[1] = d[254];
    } else {
        CopyText(rec->szDevName, sizeof rec->szDevName, d + 124, 64);
        CopyText(rec->szSoftVer, sizeof rec->szSoftVer, d + 204, 16);
        CopyText(rec->szWebVer, sizeof rec->szWebVer, d + 220, 16);
        CopyText(rec->szUser, sizeof rec->szUser, d + 236, 32);
        CopyText(rec->szPassword, sizeof rec->szPassword, d + 268, 32);
        rec->p2pExtra[0] = d[301];
        rec->p2pExtra[1] = d[302];
    }
    // Makes SCH_Update refuse the record if a caller passes it back.
    rec->bNoChange = 1;
    rec->nSearchKind = kKindP2p;
    return Answer::Device;
}

Answer ReadHds(const uint8_t* d, size_t len, tag_stSCHSearchResp* rec)
{
    startRecord(rec);
    if (!d || len == 0)
        return Answer::Ignore;
    // Cut at the first zero byte, or at len without one, so the text has no inner zeros and
    // c_str() below sees all of it.
    const std::string text(reinterpret_cast<const char*>(d), strnlen(reinterpret_cast<const char*>(d), len));
    const size_t cseq = text.find("CSeq:");
    const bool isChangeAnswer = cseq != std::string::npos && strtol(text.c_str() + cseq + 5, nullptr, 10) == 3;
    std::string id, mac;
    const int idState = hdsValue(text, "Device-ID=", 63, &id);
    const int macState = hdsValue(text, "MAC=", 63, &mac);
    if (isChangeAnswer) {
        // A change command of ours (or of another client) seen again is not an answer.
        if (text.find("netconf set") != std::string::npos || text.find("httpport set") != std::string::npos)
            return Answer::Ignore;
        if (idState < 0 || macState < 0)
            return Answer::Ignore;
        rec->nKind = SCH_KIND_CHANGE_RESULT;
        if (text.find("401 Unauthorized") != std::string::npos)
            rec->nResult = -1002;
        else if (text.find("200 OK") != std::string::npos)
            rec->nResult = 0;
        else
            rec->nResult = -1007;
        setText(rec->szHdsDevID, sizeof rec->szHdsDevID, id);
        setText(rec->szMac, sizeof rec->szMac, mac);
        rec->nSearchKind = kKindHds;
        return Answer::ChangeResult;
    }
    // An answer without an ID is dropped, as BuildHdsChange could not address the device later. A
    // search request like ours has no "200 OK" and ends here too.
    if (text.find("200 OK") == std::string::npos || idState <= 0 || id.empty())
        return Answer::Ignore;

    struct Field {
        const char* key;
        char* dst;
    };
    // Each dst must be a 64-byte field, since the loop below passes 64 to setText for all of them.
    const Field texts[] = {
        {"MAC=", rec->szMac},           {"Device-Name=", rec->szDevName}, {"Software-Version=", rec->szSoftVer},
        {"Web-Version=", rec->szWebVer}, {"IP=", rec->szIP},              {"MASK=", rec->szMask},
        {"Gateway=", rec->szGateway},    {"Fdns=", rec->szDns1},          {"Sdns=", rec->szDns2},
        {"DDNS-Domain=", rec->szDdns},
    };
    std::string v;
    for (const Field& f : texts) {
        // A value longer than its record field would be delivered cut, that is wrong: the answer
        // is dropped instead.
        if (hdsValue(text, f.key, 63, &v) < 0)
            return Answer::Ignore;
        setText(f.dst, 64, v);
    }
    long port = 0, dhcp = 0;
    // A missing line gives an empty value, which hdsNumber reads as 0, while "65536" or "80a"
    // drops the whole answer.
    if (hdsValue(text, "Http-Port=", 63, &v) < 0 || !hdsNumber(v, 65535, &port))
        return Answer::Ignore;
    if (hdsValue(text, "Dhcp=", 63, &v) < 0 || !hdsNumber(v, 255, &dhcp))
        return Answer::Ignore;
    setText(rec->szHdsDevID, sizeof rec->szHdsDevID, id);
    rec->nHttpPort = static_cast<uint16_t>(port);
    rec->bDhcp = static_cast<uint8_t>(dhcp);
    rec->nSearchKind = kKindHds;
    return Answer::Device;
}

bool BuildDhChange(const tag_stSCHSearchResp& rec, std::vector<uint8_t>* out)
{
    return buildFixed(rec, kDh, 'D', 'H', out);
}

bool BuildYhChange(const tag_stSCHSearchResp& rec, std::vector<uint8_t>* out)
{
    return buildFixed(rec, kYh, 'Y', 'H', out);
}

bool BuildMoiChange(const tag_stSCHSearchResp& r, std::vector<uint8_t>* out)
{
    std::vector<uint8_t> p(kMoiChangeSize, 0);
    memcpy(p.data(), "MO_I", 4);
    putLe16(&p[4], kMoiOpChange);
    putLe32(&p[15], static_cast<uint32_t>(kMoiChangeSize - kMoiHeadSize));
    p[26] = 1;
    // Each text may fill its 13 bytes, with the next field right behind: 27, 40, 53, then the
    // address at 66. The ID must not be empty, because no MAC goes into this request to name the
    // device.
    if (fieldLen(r.szDevID, sizeof r.szDevID) <= 0 || !putText(&p[27], 13, r.szDevID, sizeof r.szDevID, true)
        || !putText(&p[40], 13, r.szUser, sizeof r.szUser, true)
        || !putText(&p[53], 13, r.szPassword, sizeof r.szPassword, true))
        return false;
    // With DHCP on, the address is not read and its four bytes stay zero; mask, gateway and first
    // DNS server must be valid either way.
    if (!r.bDhcp && !parseIpv4(r.szIP, sizeof r.szIP, &p[66]))
        return false;
    if (!parseIpv4(r.szMask, sizeof r.szMask, &p[70]) || !parseIpv4(r.szGateway, sizeof r.szGateway, &p[74])
        || !parseIpv4(r.szDns1, sizeof r.szDns1, &p[78]))
        return false;
    p[82] = static_cast<uint8_t>(r.nHttpPort >> 8);
    p[83] = static_cast<uint8_t>(r.nHttpPort);
    *out = std::move(p);
    return true;
}

bool BuildHdsChange(const tag_stSCHSearchResp& r, HdsBody which, std::string* out)
{
    // The order matters: hdsWord proves szUser terminated before strchr scans it. A colon is
    // refused in the user name because it separates name and password; the password may contain
    // one or be empty.
    if (!hdsWord(r.szHdsDevID, sizeof r.szHdsDevID, false) || !hdsWord(r.szUser, sizeof r.szUser, false)
        || !hdsWord(r.szPassword, sizeof r.szPassword, true) || strchr(r.szUser, ':'))
        return false;
    char body[600];
    if (which == HdsBody::NetConf) {
        uint8_t mac[6];
        // The parsed bytes are not used; the call only checks the text, which is sent as it
        // stands.
        if (!addressesSound(r) || !ParseMac(r.szMac, mac))
            return false;
        snprintf(body, sizeof body,
                 "netconf set -ipaddr %s -netmask %s -gateway %s -dhcp %s -fdnsip %s -sdnsip %s -dnsstat %d -hwaddr %s\r\n\r\n",
                 r.szIP, r.szMask, r.szGateway, r.bDhcp ? "on" : "off", r.szDns1, r.szDns2, r.bDhcp, r.szMac);
    } else {
        // One request carries either the addresses or the port, so changing both takes two calls.
        // ReadHds looks for the words "httpport set" and "netconf set" to drop commands heard
        // back, so they must match there.
        snprintf(body, sizeof body, "httpport set -httpport %d\r\n\r\n", r.nHttpPort);
    }
    std::string s = "CMD * HDS/1.0\r\n"
                    "CSeq:3\r\n"
                    "Client-ID:BuTaWkeLoPqRxYzMnVcDgHsJfIrOlEvN\r\n"
                    "Accept-Type:text/HDP\r\n";
    s += std::string("Authorization:Basic ") + r.szUser + ":" + r.szPassword + "\r\n";
    s += std::string("Device-ID:") + r.szHdsDevID + "\r\n";
    // Counts the body with its closing blank line: "httpport set -httpport 80" and two CR LF make
    // 29.
    s += "Content-Length:" + std::to_string(strlen(body)) + "\r\n\r\n";
    s += body;
    *out = std::move(s);
    return true;
}

std::string DeviceKey(const tag_stSCHSearchResp& rec)
{
    // Both copies are bounded by the field size, so a text without a terminator is cut at the
    // field's end.
    if (rec.nSearchKind == kKindP2p && rec.szDevID[0])
        return std::string(rec.szDevID, strnlen(rec.szDevID, sizeof rec.szDevID));
    return std::string(rec.szMac, strnlen(rec.szMac, sizeof rec.szMac));
}

}  // namespace schproto

// The discovery protocols' readers and builders from tables: good answers field by field, and
// malformed ones (truncated, lying sizes, wrong magic, over-long texts) ignored or cut to their
// fields; change results and their codes; change requests and the records they refuse.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "devicesdk/search/SchProto.h"

using namespace schproto;

namespace {

using Bytes = std::vector<uint8_t>;

// Copies the characters without a terminator and never grows the buffer, so the caller must size b
// for at plus the text length. Short texts end properly only because the fixtures start out
// zero-filled.
void put(Bytes& b, size_t at, const std::string& s) { memcpy(&b[at], s.data(), s.size()); }
// Stores the low byte first, so 8080 (0x1F90) at offset 90 becomes 0x90 at 90 and 0x1F at 91. The
// big-endian MO_I port cannot use this helper and is written byte by byte.
void put16(Bytes& b, size_t at, uint16_t v)
{
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
// Low byte first as well: 0x8001 is laid out as 01 80 00 00.
void put32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = uint8_t(v >> (8 * i));
}
// Reads a field up to its terminator but at most 64 bytes. A 64-byte field left unterminated comes
// back as 64 characters, so an expected length of 63 also proves that the reader wrote the
// terminator.
std::string s(const char* f) { return std::string(f, strnlen(f, 64)); }

// A DH (or YH, or P2P short) device-information answer.
Bytes fixedAnswer(size_t size, char l0, size_t nameAt, size_t nameWidth, size_t soft, size_t web, size_t dhcpAt)
{
    // Everything up to offset 123 is common to the layouts; the name, versions and DHCP byte move,
    // so their offsets are parameters. The zero fill terminates each text that is shorter than its
    // field.
    Bytes b(size, 0);
    b[0] = uint8_t(l0);
    b[1] = 'H';
    put16(b, 2, kCmdDeviceInfo);
    put(b, 4, "192.168.1.20");
    put(b, 20, "255.255.255.0");
    put(b, 36, "192.168.1.1");
    put(b, 52, "8.8.8.8");
    put(b, 68, "8.8.4.4");
    const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    memcpy(&b[84], mac, 6);
    put16(b, 90, 8080);
    put(b, 92, "VXL-123456-ABCDE");
    put(b, nameAt, std::string(nameWidth, 'n'));  // the name fills its field, unterminated
    put(b, soft, "V1.2");
    put(b, web, "W3.4");
    // Written last, so it overwrites whatever is already at that offset. A caller that passes 0
    // replaces the leading letter with 1.
    b[dhcpAt] = 1;
    return b;
}
// The 64-byte name covers 124 to 187, leaving a zero gap before the software version at 204.
Bytes dhAnswer() { return fixedAnswer(kDhPacketSize, 'D', 124, 64, 204, 220, 301); }
// The 32-byte name covers 124 to 155 and the software version starts at 156. With no zero between
// them, a reader that looks for a terminator instead of stopping at the field width would append
// "V1.2" to the name.
Bytes yhAnswer() { return fixedAnswer(kYhPacketSize, 'Y', 124, 32, 156, 172, 252); }

Bytes moiAnswer()
{
    Bytes b(kMoiInfoSize, 0);
    put(b, 0, "MO_I");
    put16(b, 4, kMoiOpDeviceInfo);
    // The length field counts only the body after the head, which is 23 bytes long, so the head
    // size is taken off the total.
    put32(b, 15, uint32_t(kMoiInfoSize - kMoiHeadSize));
    // The ID fills 23 to 35 and the name starts at 36, so only the field width separates the two.
    put(b, 23, "001122AABBCCD");  // 13 characters, no terminator
    put(b, 36, "moi");
    // Address, mask, gateway and first DNS are packed as four binary bytes each, from 57 to 72.
    // Bytes 73 to 76 stay zero and stand for a second DNS that is not set.
    const uint8_t ip[] = {10, 0, 0, 7, 255, 255, 0, 0, 10, 0, 0, 1, 1, 1, 1, 1};
    memcpy(&b[57], ip, sizeof ip);
    // The first four bytes are the software version and the last four the web version, each later
    // read as dotted text.
    const uint8_t ver[] = {1, 2, 3, 4, 5, 6, 7, 8};
    memcpy(&b[77], ver, sizeof ver);
    b[85] = 0x1F;  // 8080 big-endian
    b[86] = 0x90;
    b[87] = 1;
    return b;
}

std::string hdsAnswer(const std::string& extra = "")
{
    // CSeq:1 together with 200 OK marks this as a device answer; the same status with CSeq:3 is
    // read as a change result. Text passed as extra must bring its own line end, because the
    // closing empty line follows it directly.
    return "HDS/1.0 200 OK\r\nCSeq:1\r\nDevice-ID=HDS-77\r\nMAC=00:1A:2B:3C:4D:5E\r\nDevice-Name=hall\r\n"
           "Http-Port=8081\r\nSoftware-Version=S9\r\nWeb-Version=W9\r\nIP=10.1.1.9\r\nMASK=255.0.0.0\r\n"
           "Gateway=10.1.1.1\r\nFdns=1.0.0.1\r\nSdns=1.0.0.2\r\nDDNS-Domain=hall.example\r\nDhcp=1\r\n"
        + extra + "\r\n";
}
// The copy has no terminating zero, so the HDS reader has to keep to the length it is given.
Bytes bytes(const std::string& t) { return Bytes(t.begin(), t.end()); }

TEST(SchProto, DhAnswerFieldByField)
{
    tag_stSCHSearchResp r;
    const Bytes b = dhAnswer();
    // Asserted, not just expected: the field checks below mean nothing if the packet was not
    // accepted.
    ASSERT_EQ(ReadDh(b.data(), b.size(), &r), Answer::Device);
    EXPECT_EQ(r.nMagic, 0x5601);
    EXPECT_EQ(r.nKind, 258);
    EXPECT_EQ(s(r.szIP), "192.168.1.20");
    EXPECT_EQ(s(r.szMask), "255.255.255.0");
    EXPECT_EQ(s(r.szGateway), "192.168.1.1");
    EXPECT_EQ(s(r.szDns1), "8.8.8.8");
    EXPECT_EQ(s(r.szDns2), "8.8.4.4");
    EXPECT_EQ(s(r.szMac), "00:1A:2B:3C:4D:5E");
    EXPECT_EQ(s(r.szDevID), "VXL-123456-ABCDE");
    EXPECT_EQ(s(r.szDevName), std::string(63, 'n'));  // cut to leave room for the terminator
    EXPECT_EQ(s(r.szSoftVer), "V1.2");
    EXPECT_EQ(s(r.szWebVer), "W3.4");
    EXPECT_EQ(r.nHttpPort, 8080);  // little-endian on the wire
    EXPECT_EQ(r.bDhcp, 1);
    // Each protocol's reader leaves its own number here: MO_I 2, DH 3, HDS 4, YH 5 and P2P 9.
    EXPECT_EQ(r.nSearchKind, 3);
    EXPECT_EQ(r.bNoChange, 0);
}

TEST(SchProto, YhNameStaysInsideItsField)
{
    tag_stSCHSearchResp r;
    const Bytes b = yhAnswer();
    ASSERT_EQ(ReadYh(b.data(), b.size(), &r), Answer::Device);
    // The 32-byte name is unterminated; the software version after it is not part of it.
    EXPECT_EQ(s(r.szDevName), std::string(32, 'n'));
    EXPECT_EQ(s(r.szSoftVer), "V1.2");
    EXPECT_EQ(r.bDhcp, 1);
    EXPECT_EQ(r.nSearchKind, 5);
}

TEST(SchProto, MoiAnswerFieldByField)
{
    tag_stSCHSearchResp r;
    const Bytes b = moiAnswer();
    ASSERT_EQ(ReadMoi(b.data(), b.size(), &r), Answer::Device);
    EXPECT_EQ(s(r.szDevID), "001122AABBCCD");  // does not run on into the name
    // A colon goes in after every second character, so the 13-character ID ends in a group of one,
    // "D".
    EXPECT_EQ(s(r.szMac), "00:11:22:AA:BB:CC:D");
    EXPECT_EQ(s(r.szDevName), "moi");
    EXPECT_EQ(s(r.szIP), "10.0.0.7");
    EXPECT_EQ(s(r.szMask), "255.255.0.0");
    EXPECT_EQ(s(r.szGateway), "10.0.0.1");
    EXPECT_EQ(s(r.szDns1), "1.1.1.1");
    EXPECT_EQ(s(r.szDns2), "");
    EXPECT_EQ(s(r.szSoftVer), "1.2.3.4");
    EXPECT_EQ(s(r.szWebVer), "5.6.7.8");
    EXPECT_EQ(r.nHttpPort, 8080);  // big-endian on the wire
    EXPECT_EQ(r.bDhcp, 1);
    EXPECT_EQ(r.nSearchKind, 2);
    // With an even number of characters there is no colon after the last pair.
    EXPECT_EQ(ColonId("001122AABBCC"), "00:11:22:AA:BB:CC");
}

TEST(SchProto, P2pLayoutsByAnsweringPort)
{
    struct Case {
        uint16_t port;
        Bytes answer;
        std::string name, soft;
        uint8_t extra0, extra1;
    };
    // In the short layout the 20-byte name sits at 256, behind the version texts, and the DHCP
    // offset is passed as 0.
    Bytes shortAnswer = fixedAnswer(kP2pShortSize, 'D', 256, 20, 156, 172, 0);
    // Puts back the letter that the helper replaced with 1 because of the DHCP offset 0.
    shortAnswer[0 + 0] = 'D';
    // The two extra bytes lie at 253 and 254 in the short layout, but at 301 and 302 in the DH
    // layout used for port 8600.
    shortAnswer[253] = 0xAB;
    shortAnswer[254] = 0xCD;
    Bytes longAnswer = dhAnswer();
    longAnswer[302] = 0xEF;  // 301 holds the DHCP byte
    const Case cases[] = {
        {8611, shortAnswer, std::string(20, 'n'), "V1.2", 0xAB, 0xCD},
        {8601, shortAnswer, std::string(20, 'n'), "V1.2", 0xAB, 0xCD},
        {8600, longAnswer, std::string(63, 'n'), "V1.2", 0x01, 0xEF},
    };
    for (const Case& c : cases) {
        // Adds the port to any failure message, since the checks themselves do not show which row
        // is running.
        SCOPED_TRACE(c.port);
        tag_stSCHSearchResp r;
        // The port the answer came from selects the layout: 8611 and 8601 give the short one, 8600
        // the DH one.
        ASSERT_EQ(ReadP2p(c.answer.data(), c.answer.size(), c.port, &r), Answer::Device);
        EXPECT_EQ(s(r.szDevName), c.name);
        EXPECT_EQ(s(r.szSoftVer), c.soft);
        EXPECT_EQ(r.p2pExtra[0], c.extra0);
        EXPECT_EQ(r.p2pExtra[1], c.extra1);
        // Stays 0 even for the DH layout, whose byte 301 is 1: in a P2P answer that byte is handed
        // over as p2pExtra[0].
        EXPECT_EQ(r.bDhcp, 0);
        EXPECT_EQ(r.bNoChange, 1);
        EXPECT_EQ(r.nSearchKind, 9);
        // The key is the device ID although the answer also carries a MAC.
        EXPECT_EQ(DeviceKey(r), "VXL-123456-ABCDE");
    }
}

TEST(SchProto, HdsAnswerFieldByField)
{
    tag_stSCHSearchResp r;
    const Bytes b = bytes(hdsAnswer());
    ASSERT_EQ(ReadHds(b.data(), b.size(), &r), Answer::Device);
    // The HDS identifier has a field of its own, apart from the szDevID that the binary protocols
    // fill.
    EXPECT_EQ(s(r.szHdsDevID), "HDS-77");
    EXPECT_EQ(s(r.szMac), "00:1A:2B:3C:4D:5E");
    EXPECT_EQ(s(r.szDevName), "hall");
    EXPECT_EQ(r.nHttpPort, 8081);
    EXPECT_EQ(s(r.szSoftVer), "S9");
    EXPECT_EQ(s(r.szWebVer), "W9");
    EXPECT_EQ(s(r.szIP), "10.1.1.9");
    EXPECT_EQ(s(r.szMask), "255.0.0.0");
    EXPECT_EQ(s(r.szGateway), "10.1.1.1");
    EXPECT_EQ(s(r.szDns1), "1.0.0.1");
    EXPECT_EQ(s(r.szDns2), "1.0.0.2");
    EXPECT_EQ(s(r.szDdns), "hall.example");
    EXPECT_EQ(r.bDhcp, 1);
    EXPECT_EQ(r.nSearchKind, 4);
}

// Answers that must be ignored, whatever the reader.
TEST(SchProto, MalformedAnswersIgnored)
{
    using Reader = Answer (*)(const uint8_t*, size_t, tag_stSCHSearchResp*);
    // ReadP2p also needs a port, so these lambdas fix one. They capture nothing and therefore
    // convert to the plain Reader pointer stored in the table.
    auto p2p8600 = [](const uint8_t* d, size_t n, tag_stSCHSearchResp* r) { return ReadP2p(d, n, 8600, r); };
    auto p2p8601 = [](const uint8_t* d, size_t n, tag_stSCHSearchResp* r) { return ReadP2p(d, n, 8601, r); };
    struct Case {
        const char* label;
        Reader read;
        Bytes data;
    };
    Bytes dhShort = dhAnswer();
    dhShort.resize(kDhPacketSize - 1);
    Bytes yhShort = yhAnswer();
    yhShort.resize(kYhPacketSize - 1);
    // A device-information packet ends at 324, just where a result's code would begin, so changing
    // only the command leaves the code absent.
    Bytes dhResultShort = dhAnswer();
    put16(dhResultShort, 2, kCmdChangeResult);  // a result needs its code at 324
    Bytes dhUnknown = dhAnswer();
    put16(dhUnknown, 2, 0x0901);
    // A bare four-byte DH header, as in a search request. Both the DH and the P2P reader must pass
    // over it.
    Bytes dhRequest = {0x44, 0x48, 0x01, 0x01};
    Bytes moiLying = moiAnswer();
    put32(moiLying, 15, 200);  // promises more body than arrived
    Bytes moiHuge = moiAnswer();
    // Adding the 23-byte head in 32 bits gives 7, which would look like an end well inside the
    // datagram. The comparison has to be made in a way that cannot wrap.
    put32(moiHuge, 15, 0xFFFFFFF0u);  // would wrap a 32-bit end
    Bytes moiSmallBody = moiAnswer();
    put32(moiSmallBody, 15, 10);  // the body it declares does not reach the fields
    Bytes moiMagic = moiAnswer();
    moiMagic[3] = 'X';
    Bytes moiTruncated = moiAnswer();
    // Cuts the packet inside the address at 57 to 60, while the declared body length still
    // describes the full packet.
    moiTruncated.resize(60);
    // The name shrinks from 20 to 19 characters along with the packet, which keeps the helper's
    // copy inside the smaller buffer.
    Bytes p2pShortTruncated = fixedAnswer(kP2pShortSize - 1, 'D', 256, 19, 156, 172, 0);
    Bytes p2pLongFromShortSize = fixedAnswer(kP2pShortSize, 'D', 124, 32, 156, 172, 0);
    std::string longName = hdsAnswer();
    // 64 characters leave no room for a terminator. HDS then drops the whole answer, whereas the
    // DH reader cuts its 64-byte name to 63.
    longName.replace(longName.find("hall"), 4, std::string(64, 'x'));
    std::string longValue = "HDS/1.0 200 OK\r\nDevice-ID=" + std::string(200, 'A') + "\r\nMAC=00:00:00:00:00:01\r\n\r\n";
    const Case cases[] = {
        {"DH truncated", ReadDh, dhShort},
        {"DH result without its code", ReadDh, dhResultShort},
        {"DH unknown command", ReadDh, dhUnknown},
        {"DH search request", ReadDh, dhRequest},
        {"DH two bytes", ReadDh, Bytes{0x44, 0x48}},
        {"empty", ReadDh, Bytes{}},
        {"YH truncated", ReadYh, yhShort},
        {"MO_I body longer than the datagram", ReadMoi, moiLying},
        {"MO_I body length near 2^32", ReadMoi, moiHuge},
        {"MO_I body shorter than its fields", ReadMoi, moiSmallBody},
        {"MO_I wrong magic", ReadMoi, moiMagic},
        {"MO_I truncated", ReadMoi, moiTruncated},
        {"MO_I head only", ReadMoi, Bytes(22, 0)},
        {"P2P short layout truncated", p2p8601, p2pShortTruncated},
        {"P2P DH layout with a short datagram", p2p8600, p2pLongFromShortSize},
        {"P2P search request", p2p8600, dhRequest},
        {"HDS without Device-ID", ReadHds, bytes("HDS/1.0 200 OK\r\nMAC=00:00:00:00:00:01\r\n\r\n")},
        {"HDS empty Device-ID", ReadHds, bytes("HDS/1.0 200 OK\r\nDevice-ID=\r\n\r\n")},
        {"HDS without 200 OK", ReadHds, bytes("HDS/1.0 404 Not Found\r\nDevice-ID=X\r\n\r\n")},
        {"HDS over-long Device-ID", ReadHds, bytes(longValue)},
        {"HDS over-long name", ReadHds, bytes(longName)},
        {"HDS port out of range", ReadHds, bytes("HDS/1.0 200 OK\r\nDevice-ID=X\r\nHttp-Port=70000\r\n\r\n")},
        {"HDS port not a number", ReadHds, bytes("HDS/1.0 200 OK\r\nDevice-ID=X\r\nHttp-Port=80x\r\n\r\n")},
        {"HDS search request", ReadHds, bytes("SEARCH * HDS/1.0\r\nCSeq:1\r\n\r\n")},
        {"HDS own change command seen again", ReadHds,
         bytes("CMD * HDS/1.0\r\nCSeq:3\r\nContent-Length:30\r\n\r\nnetconf set -ipaddr 1.2.3.4\r\n\r\n")},
        {"HDS own port command seen again", ReadHds, bytes("CMD * HDS/1.0\r\nCSeq:3\r\n\r\nhttpport set -httpport 80\r\n\r\n")},
    };
    for (const Case& c : cases) {
        tag_stSCHSearchResp r;
        // The empty case passes a null pointer with length 0, so a reader must check the length
        // before it touches the data.
        EXPECT_EQ(c.read(c.data.empty() ? nullptr : c.data.data(), c.data.size(), &r), Answer::Ignore) << c.label;
    }
    // A later duplicate of an over-long key still leaves a name over its field: the first one counts.
    tag_stSCHSearchResp r;
    const std::string okName = hdsAnswer();
    // Dropping the last two characters removes the closing empty line, so the second Device-Name
    // joins the same block; the empty line is then added again.
    const Bytes b = bytes(okName.substr(0, okName.size() - 2) + "Device-Name=" + std::string(100, 'z') + "\r\n\r\n");
    EXPECT_EQ(ReadHds(b.data(), b.size(), &r), Answer::Device);
    EXPECT_EQ(s(r.szDevName), "hall");
}

TEST(SchProto, HdsAnswersReadAsThePartsOfTheText)
{
    tag_stSCHSearchResp r;
    // CSeq:1 with 200 OK is a device answer; a value may be reached only at a line's start.
    Bytes b = bytes("HDS/1.0 200 OK\r\nCSeq:1\r\nX-Device-ID=NOPE\r\nDevice-ID=REAL\r\n\r\n");
    ASSERT_EQ(ReadHds(b.data(), b.size(), &r), Answer::Device);
    EXPECT_EQ(s(r.szHdsDevID), "REAL");
    // An answer without a MAC line is still accepted; the field is just empty.
    EXPECT_EQ(s(r.szMac), "");
    EXPECT_EQ(DeviceKey(r), "");  // never treated as seen
}

TEST(SchProto, ChangeResultsAndTheirCodes)
{
    struct Case {
        const char* label;
        Answer (*read)(const uint8_t*, size_t, tag_stSCHSearchResp*);
        Bytes data;
        int result;
    };
    // Builds a packet of the information layout followed by a four-byte result code. For DH the
    // code starts at 324 and the total is 328 bytes. Only the device ID is filled in, so the MAC
    // stays all zero.
    auto dhResult = [](uint32_t code, char l0, size_t size) {
        Bytes b(size + 4, 0);
        b[0] = uint8_t(l0);
        b[1] = 'H';
        put16(b, 2, kCmdChangeResult);
        put(b, 92, "VXL-1");
        put32(b, size, code);
        return b;
    };
    // The smallest MO_I result: the 23-byte head, a declared body length of 1, and the code as
    // that single body byte at 23.
    auto moiResult = [](uint8_t code) {
        Bytes b(24, 0);
        put(b, 0, "MO_I");
        put16(b, 4, kMoiOpChangeResult);
        put32(b, 15, 1);
        b[23] = code;
        return b;
    };
    // DH and YH share one mapping: 0 is success, 0x8001 gives -1002, 0x8002 gives -1003 and the
    // other codes tried give -1007. MO_I has just zero and non-zero. HDS goes by the status
    // number, and its CSeq:3 is what marks the text as a change result.
    const Case cases[] = {
        {"DH 0", ReadDh, dhResult(0, 'D', kDhPacketSize), 0},
        {"DH 0x8001", ReadDh, dhResult(0x8001, 'D', kDhPacketSize), -1002},
        {"DH 0x8002", ReadDh, dhResult(0x8002, 'D', kDhPacketSize), -1003},
        {"DH unknown", ReadDh, dhResult(0x42, 'D', kDhPacketSize), -1007},
        {"YH 0", ReadYh, dhResult(0, 'Y', kYhPacketSize), 0},
        {"YH 0x8001", ReadYh, dhResult(0x8001, 'Y', kYhPacketSize), -1002},
        {"YH 0x8002", ReadYh, dhResult(0x8002, 'Y', kYhPacketSize), -1003},
        {"YH 0x8003", ReadYh, dhResult(0x8003, 'Y', kYhPacketSize), -1007},
        {"YH unknown is a failure", ReadYh, dhResult(0x1234, 'Y', kYhPacketSize), -1007},
        {"MO_I 0", ReadMoi, moiResult(0), 0},
        {"MO_I non-zero", ReadMoi, moiResult(5), -1002},
        {"HDS 200", ReadHds, bytes("HDS/1.0 200 OK\r\nCSeq:3\r\n\r\n"), 0},
        {"HDS 401", ReadHds, bytes("HDS/1.0 401 Unauthorized\r\nCSeq:3\r\n\r\n"), -1002},
        {"HDS other is a failure", ReadHds, bytes("HDS/1.0 500 Error\r\nCSeq:3\r\n\r\n"), -1007},
    };
    for (const Case& c : cases) {
        tag_stSCHSearchResp r;
        ASSERT_EQ(c.read(c.data.data(), c.data.size(), &r), Answer::ChangeResult) << c.label;
        // Results carry kind 514 where device answers carry 258, so the kind alone tells the two
        // apart.
        EXPECT_EQ(r.nKind, 514) << c.label;
        EXPECT_EQ(r.nResult, c.result) << c.label;
    }
    // The DH result names its device.
    tag_stSCHSearchResp r;
    const Bytes b = dhResult(0, 'D', kDhPacketSize);
    // The return value is not checked here because the first table row has already asserted it for
    // the same packet.
    ReadDh(b.data(), b.size(), &r);
    EXPECT_EQ(s(r.szDevID), "VXL-1");
    EXPECT_EQ(s(r.szMac), "");  // an all-zero MAC names nobody
}

tag_stSCHSearchResp changeRecord()
{
    // Zero-initialised, so the fields not set below, such as the second DNS and the DHCP flag, are
    // empty or 0. The expected HDS command depends on that.
    tag_stSCHSearchResp r{};
    r.nMagic = 0x5601;
    r.nKind = 513;
    snprintf(r.szIP, 64, "192.168.1.30");
    snprintf(r.szMask, 64, "255.255.255.0");
    snprintf(r.szGateway, 64, "192.168.1.1");
    snprintf(r.szDns1, 64, "8.8.8.8");
    snprintf(r.szMac, 64, "00:1A:2B:3C:4D:5E");
    // Exactly 13 characters, the full width of the MO_I ID field.
    snprintf(r.szDevID, 64, "AB12CD34EF56G");
    snprintf(r.szHdsDevID, 64, "HDS-77");
    snprintf(r.szDevName, 64, "door");
    snprintf(r.szUser, 64, "admin");
    snprintf(r.szPassword, 64, "pw");
    // This is 8080; its two bytes differ, so a swapped byte order shows up in the layout checks.
    r.nHttpPort = 0x1F90;
    r.nChangeMask = 1;
    return r;
}

TEST(SchProto, ChangeRequestLayouts)
{
    const tag_stSCHSearchResp r = changeRecord();
    Bytes dh, yh, moi;
    ASSERT_TRUE(BuildDhChange(r, &dh));
    // The size is asserted before the fixed offsets below are indexed.
    ASSERT_EQ(dh.size(), 324u);
    EXPECT_EQ(dh[0], 'D');
    EXPECT_EQ(dh[2] | (dh[3] << 8), 0x0102);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&dh[4])), "192.168.1.30");
    // The MAC goes out as six binary bytes from 84 to 89, parsed from its text; the first and last
    // are sampled.
    EXPECT_EQ(dh[84], 0x00);
    EXPECT_EQ(dh[89], 0x5E);
    EXPECT_EQ(dh[90] | (dh[91] << 8), 0x1F90);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&dh[236])), "admin");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&dh[268])), "pw");
    ASSERT_TRUE(BuildYhChange(r, &yh));
    ASSERT_EQ(yh.size(), 276u);
    EXPECT_EQ(yh[0], 'Y');
    // The user name is at 188 here and at 236 in DH. The 48 bytes between them are also the
    // difference between the packet sizes, 324 and 276.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&yh[188])), "admin");
    ASSERT_TRUE(BuildMoiChange(r, &moi));
    ASSERT_EQ(moi.size(), 87u);
    EXPECT_EQ(moi[4], 2);
    // The declared body length: 87 bytes in total less the 23-byte head.
    EXPECT_EQ(moi[15], 64);
    EXPECT_EQ(moi[26], 1);
    // Read with an explicit length because the ID fills its field and need not be followed by a
    // zero.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&moi[27]), 13), "AB12CD34EF56G");
    // The address is packed as four binary bytes from 66 to 69; the first is 192 and the last 30.
    EXPECT_EQ(moi[66], 192);
    EXPECT_EQ(moi[69], 30);
    // With 0x1F before it, this shows that the MO_I port is sent high byte first, unlike the DH
    // port at 90.
    EXPECT_EQ(moi[82], 0x1F);
    EXPECT_EQ(moi[83], 0x90);
    tag_stSCHSearchResp dhcp = r;
    dhcp.bDhcp = 1;
    ASSERT_TRUE(BuildMoiChange(dhcp, &moi));
    // The OR is zero only if all four address bytes are zero, though the record still holds
    // 192.168.1.30.
    EXPECT_EQ(moi[66] | moi[67] | moi[68] | moi[69], 0);  // no address under DHCP

    std::string cmd;
    ASSERT_TRUE(BuildHdsChange(r, HdsBody::NetConf, &cmd));
    // The second DNS is empty in the record, so its option keeps its place with no value, which
    // leaves two spaces after -sdnsip.
    const std::string body =
        "netconf set -ipaddr 192.168.1.30 -netmask 255.255.255.0 -gateway 192.168.1.1 -dhcp off -fdnsip 8.8.8.8 "
        "-sdnsip  -dnsstat 0 -hwaddr 00:1A:2B:3C:4D:5E\r\n\r\n";
    // Content-Length covers the whole body, including the two line ends that close it. User and
    // password are joined by a colon, which is why a user name containing one is refused for HDS.
    EXPECT_EQ(cmd, "CMD * HDS/1.0\r\nCSeq:3\r\nClient-ID:BuTaWkeLoPqRxYzMnVcDgHsJfIrOlEvN\r\nAccept-Type:text/HDP\r\n"
                   "Authorization:Basic admin:pw\r\nDevice-ID:HDS-77\r\nContent-Length:"
                       + std::to_string(body.size()) + "\r\n\r\n" + body);
    ASSERT_TRUE(BuildHdsChange(r, HdsBody::HttpPort, &cmd));
    // The search text begins with the empty line that ends the headers, so it matches only if the
    // command opens the body. The port is printed in decimal.
    EXPECT_NE(cmd.find("\r\n\r\nhttpport set -httpport 8080\r\n\r\n"), std::string::npos);
    EXPECT_EQ(HdsSearchRequest().size(), 112u);
    EXPECT_EQ(MoiSearchRequest().size(), 27u);
}

TEST(SchProto, ChangeRequestsRefuseUnsoundRecords)
{
    struct Case {
        const char* label;
        // Each edit spoils one field of a record that all three builders accept, so a refusal can
        // come only from that field.
        void (*edit)(tag_stSCHSearchResp&);
        bool dh, moi, hds;  // still accepted by each builder
    };
    // The answers differ because each builder checks what its own format needs. A line end or
    // colon in the credentials matters only to the HDS text, and the 14-character user exceeds a
    // limit that only MO_I has. An unterminated szDevID does not affect HDS, which identifies the
    // device by szHdsDevID.
    const Case cases[] = {
        {"address not IPv4", [](tag_stSCHSearchResp& r) { snprintf(r.szIP, 64, "192.168.1.300"); }, false, false, false},
        {"address with extra text", [](tag_stSCHSearchResp& r) { snprintf(r.szIP, 64, "1.2.3.4 -dhcp on"); }, false, false, false},
        {"MAC malformed", [](tag_stSCHSearchResp& r) { snprintf(r.szMac, 64, "00:1A"); }, false, true, false},
        {"name too long for DH", [](tag_stSCHSearchResp& r) { memset(r.szDevName, 'x', 64); }, false, true, true},
        {"password with a line end", [](tag_stSCHSearchResp& r) { snprintf(r.szPassword, 64, "p\r\nD"); }, true, true, false},
        {"user with a colon", [](tag_stSCHSearchResp& r) { snprintf(r.szUser, 64, "ad:min"); }, true, true, false},
        {"user over 13 characters", [](tag_stSCHSearchResp& r) { snprintf(r.szUser, 64, "administrator1"); }, true, false, true},
        {"device ID unterminated", [](tag_stSCHSearchResp& r) { memset(r.szDevID, 'A', 64); }, false, false, true},
        {"HDS device ID with a space", [](tag_stSCHSearchResp& r) { snprintf(r.szHdsDevID, 64, "A B"); }, true, true, false},
        {"DNS not an address", [](tag_stSCHSearchResp& r) { snprintf(r.szDns2, 64, "dns"); }, false, true, false},
    };
    for (const Case& c : cases) {
        // A fresh record for each row keeps one edit from leaking into the next.
        tag_stSCHSearchResp r = changeRecord();
        c.edit(r);
        Bytes b;
        std::string t;
        EXPECT_EQ(BuildDhChange(r, &b), c.dh) << c.label;
        EXPECT_EQ(BuildMoiChange(r, &b), c.moi) << c.label;
        EXPECT_EQ(BuildHdsChange(r, HdsBody::NetConf, &t), c.hds) << c.label;
    }
}

TEST(SchProto, MacTexts)
{
    uint8_t m[6];
    EXPECT_TRUE(ParseMac("00:1a:2B:3c:4D:5e", m));
    // Hex digits are accepted in either case, but the text is written back in upper case.
    EXPECT_EQ(MacText(m), "00:1A:2B:3C:4D:5E");
    // Five groups instead of six are refused. The two lines below cover a wrong separator and a
    // digit that is not hexadecimal.
    EXPECT_FALSE(ParseMac("00:1A:2B:3C:4D", m));
    EXPECT_FALSE(ParseMac("00-1A-2B-3C-4D-5E", m));
    EXPECT_FALSE(ParseMac("00:1A:2B:3C:4D:5G", m));
}

}  // namespace

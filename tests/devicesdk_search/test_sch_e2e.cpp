// The LAN-search library against discosim devices, each in a namespace of its own on one bridge:
// every protocol's device found field by field, changes accepted and refused, forged results
// ignored, malformed answers dropped beside good devices, and the library's life cycle.
#include <gtest/gtest.h>
#include <arpa/inet.h>

#include <cstring>
#include <map>
#include <set>
#include <memory>

#include "Collector.h"
#include "SearchNet.h"
#include "devicesdk/search/SCH_Api.h"

using namespace schtest;

namespace {

// Runs the search library in this process against simulated devices in other network namespaces
// and checks what reaches its callback. A typical test starts devices with deviceArgs, creates a
// Lib, starts a search, waits in the Collector for a found record, turns that record into a change
// request for SCH_Update and waits for the result. Devices are declared before the Lib, so the
// library shuts down before its devices go away. Checks that something does not happen follow a
// fixed pause, since a late or duplicate delivery can't be waited for directly.
constexpr int kNet = 77;
// Set during static initialisation, before main and before the library starts a thread, because
// unshare moves just the calling thread and later threads inherit its namespace. A failure is kept
// as false for SCH_REQUIRE_NET to report inside a test.
const bool gNet = enterBridgeNamespace(kNet);
// The bridge's own address, where the searchers listen; forged and flooding datagrams are aimed at
// it.
const std::string kSelf = "10.77.0.1";

// Must agree with the address HostNs builds from kNet. The 77 is written out here and in kSelf, so
// all three have to change together.
std::string ipOf(int host) { return "10.77.0." + std::to_string(host); }

// The library for one test: initialised with a collector as callback, de-initialised after.
class Lib {
public:
    // The callback can be set only after SCH_Initialize, since before it SCH_SetCallback returns
    // -1000. The result of initialising is kept for the test to assert, because a constructor
    // can't use ASSERT.
    Lib()
    {
        m_init = SCH_Initialize();
        SCH_SetCallback(Collector::callback, &m_col);
    }
    // The destructor body runs before m_col is destroyed, so the library has shut down while the
    // collector its callback points to still exists.
    ~Lib() { SCH_DeInitialize(); }
    int init() const { return m_init; }
    Collector& col() { return m_col; }

private:
    int m_init;
    Collector m_col;
};

// Filled by position in the case tables, so a new field or a changed order here has to be repeated
// in every row. The expected values are written out apart from args because some differ from what
// the device was given.
struct Expect {
    const char* label;
    int kind;
    int host;
    std::vector<std::string> args;  // discosim options
    // Record fields expected.
    std::string mac, ip, mask, gateway, dns1, dns2, id, name, softVer, webVer, ddns, hdsId;
    int port;
    int dhcp;
    int noChange;
    uint8_t extra0, extra1;
};

// Stops at n bytes, so a field without a terminator is compared at its full width instead of being
// read past its end.
std::string str(const char* field, size_t n) { return std::string(field, strnlen(field, n)); }

// Compares the record completely, including fields a found device must leave empty: user,
// password, change mask and both reserved areas. A value that one protocol's reader puts in the
// wrong field therefore fails here even when the right field is also filled.
void expectRecord(const tag_stSCHSearchResp& r, const Expect& e)
{
    SCOPED_TRACE(e.label);
    EXPECT_EQ(r.nMagic, SCH_RESP_MAGIC);
    EXPECT_EQ(r.nKind, SCH_KIND_FOUND);
    EXPECT_EQ(r.nResult, 0);
    EXPECT_EQ(str(r.szIP, 64), e.ip);
    EXPECT_EQ(str(r.szMask, 64), e.mask);
    EXPECT_EQ(str(r.szGateway, 64), e.gateway);
    EXPECT_EQ(str(r.szDns1, 64), e.dns1);
    EXPECT_EQ(str(r.szDns2, 64), e.dns2);
    EXPECT_EQ(str(r.szMac, 64), e.mac);
    EXPECT_EQ(str(r.szDevID, 64), e.id);
    EXPECT_EQ(str(r.szDevName, 64), e.name);
    EXPECT_EQ(str(r.szDdns, 64), e.ddns);
    EXPECT_EQ(str(r.szSoftVer, 64), e.softVer);
    EXPECT_EQ(str(r.szWebVer, 64), e.webVer);
    EXPECT_EQ(str(r.szUser, 64), "");
    EXPECT_EQ(str(r.szPassword, 64), "");
    EXPECT_EQ(r.nHttpPort, e.port);
    EXPECT_EQ(r.bDhcp, e.dhcp);
    EXPECT_EQ(r.bNoChange, e.noChange);
    EXPECT_EQ(r.nSearchKind, e.kind);
    EXPECT_EQ(r.nChangeMask, 0);
    EXPECT_EQ(r.p2pExtra[0], e.extra0);
    EXPECT_EQ(r.p2pExtra[1], e.extra1);
    EXPECT_EQ(str(r.szHdsDevID, 64), e.hdsId);
    for (uint8_t b : r.reserved1)
        EXPECT_EQ(b, 0);
    for (uint8_t b : r.reserved2)
        EXPECT_EQ(b, 0);
}

std::vector<std::string> deviceArgs(const char* proto, int host, const std::string& mac, const std::string& id,
                                    const std::string& name, std::vector<std::string> more = {})
{
    std::vector<std::string> a = {"--proto", proto, "--ip", ipOf(host), "--mask", "255.255.255.0",
        "--gateway", "10.77.0.254", "--dns1", "1.1.1." + std::to_string(host), "--dns2", "9.9.9." + std::to_string(host),
        "--mac", mac, "--id", id, "--name", name, "--http-port", std::to_string(8000 + host)};
    a.insert(a.end(), more.begin(), more.end());
    return a;
}

TEST(SchE2e, EveryProtocolsDeviceFoundWithEveryField)
{
    SCH_REQUIRE_NET(gNet);
    const std::string yhName(32, 'y');  // fills the YH name field without a terminator
    const std::string shortName = "p2p-short-name-20ch!";
    // Some expected values differ from the options on purpose. MO_I reports no second DNS server,
    // and its MAC text is the ID with a colon after every two characters, so 0011223344556 becomes
    // 00:11:22:33:44:55:6. P2P records have the no-change flag set and carry the two extra bytes.
    // HDS/1.0 leaves the device ID empty and fills its own ID field instead.
    const std::vector<Expect> cases = {
        {"DH", 3, 11, deviceArgs("dh", 11, "02:00:00:00:00:11", "VXL-000011-DHDEV", "dh camera",
             {"--soft-ver", "V1.0.11", "--web-ver", "W2.0.11", "--dhcp", "1"}),
         "02:00:00:00:00:11", ipOf(11), "255.255.255.0", "10.77.0.254", "1.1.1.11", "9.9.9.11", "VXL-000011-DHDEV",
         "dh camera", "V1.0.11", "W2.0.11", "", "", 8011, 1, 0, 0, 0},
        {"YH", 5, 12, deviceArgs("yh", 12, "02:00:00:00:00:12", "VXL-000012-YHDEV", yhName,
             {"--soft-ver", "V1.0.12", "--web-ver", "W2.0.12", "--dhcp", "0"}),
         "02:00:00:00:00:12", ipOf(12), "255.255.255.0", "10.77.0.254", "1.1.1.12", "9.9.9.12", "VXL-000012-YHDEV",
         yhName, "V1.0.12", "W2.0.12", "", "", 8012, 0, 0, 0, 0},
        {"MO_I", 2, 13, deviceArgs("moi", 13, "02:00:00:00:00:13", "0011223344556", "moi camera name 21ch!",
             {"--soft-ver", "1.2.3.4", "--web-ver", "5.6.7.8", "--dhcp", "1"}),
         "00:11:22:33:44:55:6", ipOf(13), "255.255.255.0", "10.77.0.254", "1.1.1.13", "", "0011223344556",
         "moi camera name 21ch!", "1.2.3.4", "5.6.7.8", "", "", 8013, 1, 0, 0, 0},
        {"P2P from 8600", 9, 14, deviceArgs("p2p", 14, "02:00:00:00:00:14", "VXL-000014-PLONG", "p2p long layout",
             {"--soft-ver", "V1.0.14", "--web-ver", "W2.0.14", "--p2p-answer", "long", "--p2p-extra", "0A0B"}),
         "02:00:00:00:00:14", ipOf(14), "255.255.255.0", "10.77.0.254", "1.1.1.14", "9.9.9.14", "VXL-000014-PLONG",
         "p2p long layout", "V1.0.14", "W2.0.14", "", "", 8014, 0, 1, 0x0A, 0x0B},
        {"P2P from 8601", 9, 15, deviceArgs("p2p", 15, "02:00:00:00:00:15", "VXL-000015-SHORT", shortName,
             {"--soft-ver", "V1.0.15", "--web-ver", "W2.0.15", "--p2p-answer", "short", "--p2p-extra", "0C0D"}),
         "02:00:00:00:00:15", ipOf(15), "255.255.255.0", "10.77.0.254", "1.1.1.15", "9.9.9.15", "VXL-000015-SHORT",
         shortName, "V1.0.15", "W2.0.15", "", "", 8015, 0, 1, 0x0C, 0x0D},
        {"P2P from the group", 9, 17, deviceArgs("p2p", 17, "02:00:00:00:00:17", "VXL-000017-GROUP", "p2p group",
             {"--soft-ver", "V1.0.17", "--web-ver", "W2.0.17", "--p2p-answer", "group", "--p2p-extra", "0E0F"}),
         "02:00:00:00:00:17", ipOf(17), "255.255.255.0", "10.77.0.254", "1.1.1.17", "9.9.9.17", "VXL-000017-GROUP",
         "p2p group", "V1.0.17", "W2.0.17", "", "", 8017, 0, 1, 0x0E, 0x0F},
        {"HDS/1.0", 4, 16, deviceArgs("hds", 16, "02:00:00:00:00:16", "unused", "hds camera",
             {"--soft-ver", "V1.0.16", "--web-ver", "W2.0.16", "--dhcp", "1", "--hds-id", "HDS-16", "--ddns",
              "cam16.example.net"}),
         "02:00:00:00:00:16", ipOf(16), "255.255.255.0", "10.77.0.254", "1.1.1.16", "9.9.9.16", "", "hds camera",
         "V1.0.16", "W2.0.16", "cam16.example.net", "HDS-16", 8016, 1, 0, 0, 0},
    };
    // Declared before devices so that it is destroyed after them: the processes are stopped first,
    // then their namespaces are deleted.
    std::vector<std::unique_ptr<HostNs>> hosts;
    std::vector<std::unique_ptr<NsProcess>> devices;
    for (const Expect& e : cases) {
        hosts.push_back(std::make_unique<HostNs>(kNet, e.host));
        SCH_REQUIRE_NET(hosts.back()->ok());
        devices.push_back(std::make_unique<NsProcess>(*hosts.back(), e.args));
        ASSERT_TRUE(devices.back()->ok()) << e.label;
    }
    Lib lib;
    ASSERT_EQ(lib.init(), 0);
    // Kind 0 starts the searchers of all protocols at once, so this also shows that they run side
    // by side.
    ASSERT_EQ(SCH_StartSearch(0), 0);
    for (const Expect& e : cases) {
        ASSERT_TRUE(waitFor([&] { return !lib.col().found(e.kind, e.mac).empty(); }, 8000)) << e.label;
        const auto recs = lib.col().found(e.kind, e.mac);
        // The wait above ends with the first record; a second one for the same kind and MAC would
        // mean a repeated answer was not recognised.
        EXPECT_EQ(recs.size(), 1u) << e.label;
        expectRecord(recs[0], e);
    }
    // The P2P searcher takes every DH answer: the DH device is also a P2P result, in the DH layout,
    // its DHCP byte passed through as the first of the two P2P bytes and its settings fixed.
    ASSERT_TRUE(waitFor([&] { return !lib.col().found(9, "02:00:00:00:00:11").empty(); }, 5000));
    Expect dhAsP2p = cases[0];
    dhAsP2p.label = "DH device as P2P";
    dhAsP2p.kind = 9;
    dhAsP2p.dhcp = 0;
    dhAsP2p.noChange = 1;
    dhAsP2p.extra0 = 1;
    expectRecord(lib.col().found(9, "02:00:00:00:00:11")[0], dhAsP2p);
    EXPECT_EQ(SCH_StopSearch(), 0);
}

// One device and the library, searching the given kind until the device is found.
// A discosim device in a namespace of its own; its log lines go to logFile when given.
struct OneDevice {
    OneDevice(int host, const std::vector<std::string>& args, const std::string& logFile = "") : ns(kNet, host)
    {
        // Without a namespace no process is started and dev stays null, which ok() reports as
        // false. Tests check ns.ok() first, so a machine that can't build namespaces is told apart
        // from a device that did not start.
        if (ns.ok())
            dev = std::make_unique<NsProcess>(ns, args, true, logFile);
    }
    bool ok() const { return ns.ok() && dev && dev->ok(); }
    // Comes before dev so that the process ends before its namespace is removed.
    HostNs ns;
    std::unique_ptr<NsProcess> dev;
};

// Waits up to ms for a record of this kind and MAC and copies the first one. On a timeout it
// returns false and leaves out unchanged.
bool findOnce(Lib& lib, int kind, const std::string& mac, tag_stSCHSearchResp* out, int ms = 6000)
{
    if (!waitFor([&] { return !lib.col().found(kind, mac).empty(); }, ms))
        return false;
    *out = lib.col().found(kind, mac)[0];
    return true;
}

// Searches again (a new search reports every device anew) until pred holds for the device.
template <typename P>
bool researchUntil(Lib& lib, int kind, const std::string& mac, P pred, tag_stSCHSearchResp* out)
{
    // Up to six searches of at most 3 s each, since a device may need a moment to take up new
    // settings. The collector is emptied between stop and start, so an old record can't satisfy
    // the new round. That also discards change results, so a caller must read those first. On
    // success the last search is still running.
    for (int round = 0; round < 6; ++round) {
        SCH_StopSearch();
        lib.col().clear();
        SCH_StartSearch(kind);
        if (findOnce(lib, kind, mac, out, 3000) && pred(*out))
            return true;
    }
    return false;
}

// In mask, bit 1 asks for the network settings and bit 2 for the port. expectResult is the nResult
// delivered to the callback, not the return value of SCH_Update.
struct ChangeCase {
    const char* label;
    const char* proto;
    int kind;
    std::vector<std::string> extra;  // discosim options
    const char* password;            // sent with the change
    int mask;
    int expectResult;
};

// The local port of the one UDP socket of this namespace in the searchers' random range.
uint16_t randomSearchPort()
{
    // This file lists the UDP sockets of the reader's own network namespace, so the devices'
    // sockets do not appear in it.
    FILE* f = fopen("/proc/net/udp", "r");
    if (!f)
        return 0;
    char line[512];
    uint16_t found = 0;
    while (fgets(line, sizeof line, f)) {
        unsigned port = 0;
        // The port follows the local address in hexadecimal, so FA00 is 64000. Suppressed fields
        // are not counted, which makes 1 the full match; the heading line gives no match and is
        // passed over.
        if (sscanf(line, " %*d: %*8X:%4X", &port) == 1 && port >= 64000 && port < 64190)
            found = uint16_t(port);
    }
    fclose(f);
    return found;
}

// host must have two digits to give a well-formed MAC: 21 gives 02:00:00:00:01:21.
std::string macFor(int host) { return "02:00:00:00:01:" + std::to_string(host); }

TEST(SchE2e, ChangesAcceptedAndRefused)
{
    SCH_REQUIRE_NET(gNet);
    // The same change is sent to each protocol with a good and a bad password, and further rows
    // make the device refuse with a given code. Codes a reader does not know have to come out as
    // the general failure -1007, never as success.
    const std::vector<ChangeCase> cases = {
        {"DH accepted", "dh", 3, {}, "secret", 1, 0},
        {"DH wrong password", "dh", 3, {}, "wrong", 1, -1002},
        {"DH needs authentication", "dh", 3, {"--refuse-code", "0x8002"}, "secret", 1, -1003},
        {"DH unknown code is a failure", "dh", 3, {"--refuse-code", "0x1234"}, "secret", 1, -1007},
        {"YH accepted", "yh", 5, {}, "secret", 1, 0},
        {"YH wrong password", "yh", 5, {}, "wrong", 1, -1002},
        {"YH other failure", "yh", 5, {"--refuse-code", "0x8003"}, "secret", 1, -1007},
        {"YH unknown code is a failure", "yh", 5, {"--refuse-code", "7"}, "secret", 1, -1007},
        {"MO_I accepted", "moi", 2, {}, "secret", 1, 0},
        {"MO_I refused", "moi", 2, {}, "wrong", 1, -1002},
        {"HDS/1.0 accepted, address and port", "hds", 4, {}, "secret", 3, 0},
        {"HDS/1.0 port only", "hds", 4, {}, "secret", 2, 0},
        {"HDS/1.0 unauthorised", "hds", 4, {}, "wrong", 1, -1002},
        {"HDS/1.0 other status is a failure", "hds", 4, {"--refuse-code", "500"}, "secret", 1, -1007},
    };
    int host = 20;
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh host number per case keeps addresses and MACs apart; the fourteen cases use 21
        // to 34, and their new addresses are 121 to 134.
        ++host;
        const std::string mac = macFor(host);
        std::vector<std::string> args = deviceArgs(c.proto, host, mac, c.kind == 2 ? "AABBCC" + std::to_string(host) : "VXL-0000" + std::to_string(host) + "-CHNG",
                                                   "changeable", {"--user", "admin", "--password", "secret", "--hds-id", "HDS-" + std::to_string(host)});
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        OneDevice d(host, args);
        SCH_REQUIRE_NET(d.ns.ok());
        ASSERT_TRUE(d.ok());
        Lib lib;
        ASSERT_EQ(lib.init(), 0);
        ASSERT_EQ(SCH_StartSearch(c.kind), 0);
        // MO_I devices are found by the MAC text made from their ID, so AABBCC29 is looked up as
        // AA:BB:CC:29; the --mac option plays no part in it.
        const std::string key = c.kind == 2 ? "AA:BB:CC:" + std::to_string(host) : mac;
        tag_stSCHSearchResp rec;
        ASSERT_TRUE(findOnce(lib, c.kind, key, &rec));

        const std::string newIp = ipOf(host + 100);
        // The found record itself becomes the request, so the MAC and ID that name the device are
        // exactly those it reported.
        rec.nKind = SCH_KIND_CHANGE_REQUEST;
        rec.nChangeMask = uint8_t(c.mask);
        snprintf(rec.szIP, sizeof rec.szIP, "%s", newIp.c_str());
        // Set whatever the mask says; HDS/1.0 must leave the port alone when bit 2 is missing,
        // which the last check of this test confirms.
        rec.nHttpPort = 9090;
        rec.bDhcp = 0;
        snprintf(rec.szUser, sizeof rec.szUser, "admin");
        snprintf(rec.szPassword, sizeof rec.szPassword, "%s", c.password);
        // A 0 here means that the request was taken. Whether the device accepted it arrives later
        // through the callback.
        ASSERT_EQ(SCH_Update(&rec), 0);
        ASSERT_TRUE(waitFor([&] { return !lib.col().results().empty(); }, 5000));
        // The one result comes once, as the record's head only.
        std::this_thread::sleep_for(std::chrono::milliseconds(c.mask == 3 ? 700 : 200));
        // Copied now because researchUntil clears the collector. The pause before it is 700 ms for
        // mask 3, where HDS/1.0 sends its second command at least 400 ms after the first and a
        // second result could follow that late.
        const auto results = lib.col().results();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].len, SCH_RESULT_RECORD_SIZE);
        EXPECT_EQ(results[0].rec.nMagic, SCH_RESP_MAGIC);
        EXPECT_EQ(results[0].rec.nResult, c.expectResult);

        // The device answers with its new settings after an accepted change, its old ones otherwise.
        const bool changed = c.expectResult == 0;
        const std::string wantIp = changed && (c.mask & 1) ? newIp : ipOf(host);
        const int wantPort = changed && (c.mask & 2) ? 9090 : (changed && c.kind != 4 ? 9090 : 8000 + host);
        tag_stSCHSearchResp again;
        EXPECT_TRUE(researchUntil(lib, c.kind, key, [&](const tag_stSCHSearchResp& r) {
            return str(r.szIP, 64) == wantIp && r.nHttpPort == wantPort;
        }, &again)) << "answered " << again.szIP << " port " << again.nHttpPort;
        SCH_StopSearch();
    }
}

// A change result from another namespace, naming the device being changed, is ignored: only the
// device's own (later) refusal arrives.
TEST(SchE2e, ForgedChangeResultIgnored)
{
    SCH_REQUIRE_NET(gNet);
    struct Case {
        const char* label;
        const char* proto;
        int kind;
        std::string forged;  // hexadecimal datagram
        // 0 means that the port is not fixed and has to be looked up once the search is running.
        uint16_t searcherPort;
    };
    // A DH success result naming the device (MAC 02:00:00:00:02:41, ID VXL-000041-FORGE).
    std::string dh(328 * 2, '0');
    // Writes bytes over the zeros of a hexadecimal text. at counts datagram bytes, and each takes
    // two characters, so the MAC at byte 84 starts at character 168. The text must already be long
    // enough, as nothing is appended.
    auto putHex = [](std::string& h, size_t at, const std::string& bytes) {
        static const char* x = "0123456789ABCDEF";
        for (size_t i = 0; i < bytes.size(); ++i) {
            h[2 * (at + i)] = x[uint8_t(bytes[i]) >> 4];
            h[2 * (at + i) + 1] = x[uint8_t(bytes[i]) & 15];
        }
    };
    putHex(dh, 0, std::string("DH\x02\x08", 4));
    // The length is given because the MAC contains zero bytes, at which a plain C string would
    // end.
    putHex(dh, 84, std::string("\x02\x00\x00\x00\x02\x41", 6));
    putHex(dh, 92, "VXL-000041-FORGE");
    std::string moi(24 * 2, '0');
    putHex(moi, 0, std::string("MO_I\x03\x00", 6));
    // Byte 15 starts the little-endian body length. A body of 1 byte after the 23-byte head gives
    // the 24 bytes of this datagram.
    putHex(moi, 15, std::string("\x01", 1));
    const std::vector<Case> cases = {
        {"DH", "dh", 3, dh, 8600},
        {"MO_I", "moi", 2, moi, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int host = 41;
        // The delay holds back the device's own result, so forged ones can arrive while the change
        // is still pending. The MO_I ID need not be hexadecimal; its characters are merely grouped
        // in pairs for the key.
        OneDevice d(host, deviceArgs(c.proto, host, "02:00:00:00:02:41", c.kind == 2 ? "F0RGE0000041" : "VXL-000041-FORGE",
                                     "target", {"--password", "secret", "--result-delay", "600"}));
        SCH_REQUIRE_NET(d.ns.ok());
        ASSERT_TRUE(d.ok());
        HostNs forger(kNet, 99);
        SCH_REQUIRE_NET(forger.ok());
        Lib lib;
        ASSERT_EQ(lib.init(), 0);
        ASSERT_EQ(SCH_StartSearch(c.kind), 0);
        const std::string key = c.kind == 2 ? "F0:RG:E0:00:00:41" : "02:00:00:00:02:41";
        tag_stSCHSearchResp rec;
        // The search must be running before the port is looked up, as the random socket is
        // expected to exist only then.
        ASSERT_TRUE(findOnce(lib, c.kind, key, &rec));
        // The "MO_I" searcher's port is a random one: this namespace's only UDP socket in that range.
        const uint16_t port = c.searcherPort ? c.searcherPort : randomSearchPort();
        ASSERT_NE(port, 0);
        rec.nChangeMask = 1;
        snprintf(rec.szUser, sizeof rec.szUser, "admin");
        // The wrong password makes the true result a refusal, -1002, while the forged datagrams
        // report success. The value delivered therefore shows which of the two was believed.
        snprintf(rec.szPassword, sizeof rec.szPassword, "wrong");
        // Started before SCH_Update and repeated sixty times, so that forged copies are not
        // limited to a single moment around the request. It is not waited for, because a send has
        // no ready file.
        NsProcess forge(forger, {"send", "--to", kSelf + ":" + std::to_string(port), "--from-port",
            std::to_string(c.kind == 2 ? 10000 : 8600), "--count", "60", "--interval", "20", c.forged}, false);
        ASSERT_EQ(SCH_Update(&rec), 0);
        ASSERT_TRUE(waitFor([&] { return !lib.col().results().empty(); }, 5000));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const auto results = lib.col().results();
        // One result with -1002 rules out both ways of failing: a forged success taken in place of
        // the refusal, and one delivered in addition to it.
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].rec.nResult, -1002);
        SCH_StopSearch();
    }
}


// --- Raw answers for the malformed table.

std::vector<uint8_t> fixedRaw(size_t size, char l0, uint16_t cmd, uint8_t macLast, const std::string& id)
{
    // Builds a DH or YH style datagram: two letters, a little-endian command (0x0801 becomes 01
    // 08), the address text at 4, the MAC at 84 and the ID at 92. size must be at least 92 plus
    // the length of the ID. macLast differs per datagram, so one that slips through can be
    // recognised by its MAC in the failure output.
    std::vector<uint8_t> b(size, 0);
    b[0] = uint8_t(l0);
    b[1] = 'H';
    b[2] = uint8_t(cmd);
    b[3] = uint8_t(cmd >> 8);
    memcpy(&b[4], "10.77.0.200", 11);
    const uint8_t mac[6] = {0x02, 0, 0, 0, 0x0B, macLast};
    memcpy(&b[84], mac, 6);
    memcpy(&b[92], id.data(), id.size());
    return b;
}

std::vector<uint8_t> moiRaw(const std::string& id, uint32_t bodyLen, size_t size, const char* magic = "MO_I")
{
    std::vector<uint8_t> b(size, 0);
    memcpy(&b[0], magic, 4);
    b[4] = 1;
    // Little-endian, so 65 is stored as 41 00 00 00. The head is 23 bytes, which makes 23 + 65 =
    // 88 the size that agrees with this length; the malformed rows break that agreement in one way
    // or another.
    for (int i = 0; i < 4; ++i)
        b[15 + i] = uint8_t(bodyLen >> (8 * i));
    // Keeps size - 23 from wrapping below zero for a datagram shorter than the head, and the ID is
    // cut to the room that is left.
    if (size > 23)
        memcpy(&b[23], id.data(), std::min(id.size(), size - 23));
    return b;
}

// lines must end with its own line break, since the one added here forms the empty line that
// closes the answer.
std::string hdsRaw(const std::string& lines) { return "HDS/1.0 200 OK\r\nCSeq:1\r\n" + lines + "\r\n"; }

TEST(SchE2e, MalformedAnswersDroppedBesideGoodDevices)
{
    SCH_REQUIRE_NET(gNet);
    struct Dev {
        int host;
        std::vector<std::string> args;
        std::vector<std::string> malformed;  // each answers the searcher before the good answer
    };
    // The sizes sit right at the limits: 323 is one byte short for DH, as 275 is for YH and the
    // short P2P layout. For MO_I, 0xFFFFFFF0 + 23 is 7 in 32 bits, so a length check done by a
    // 32-bit addition would wrongly accept it. The good device next to the malformed ones shows
    // that a searcher goes on reading after dropping an answer.
    const std::vector<Dev> devs = {
        {51, deviceArgs("dh", 51, "02:00:00:00:00:51", "VXL-000051-GOOD", "good dh"),
         {hex(fixedRaw(323, 'D', 0x0801, 0x61, "VXL-TRUNCATED")),      // one byte short
          hex(fixedRaw(324, 'D', 0x0901, 0x62, "VXL-UNKNOWN-CMD")),    // unknown command
          hex(std::vector<uint8_t>{'D', 'H'}),                        // shorter than a head
          hex(fixedRaw(328, 'D', 0x0802, 0x63, "VXL-RESULT"))}},      // a result nobody asked for
        {52, deviceArgs("yh", 52, "02:00:00:00:00:52", "VXL-000052-GOOD", "good yh"),
         {hex(fixedRaw(275, 'Y', 0x0801, 0x64, "VXL-TRUNCATED"))}},
        {53, deviceArgs("moi", 53, "02:00:00:00:00:53", "G00D00000053", "good moi"),
         {hex(moiRaw("LYING0000001", 200, 88)),             // body longer than the datagram
          hex(moiRaw("WRAPS0000001", 0xFFFFFFF0u, 88)),     // body length that wraps
          hex(moiRaw("SMALL0000001", 10, 88)),              // body too short for the fields
          hex(moiRaw("MAGIC0000001", 65, 88, "MO_X")),      // wrong magic
          hex(moiRaw("TRUNC0000001", 65, 60))}},            // truncated
        {54, deviceArgs("p2p", 54, "02:00:00:00:00:54", "VXL-000054-GOOD", "good p2p", {"--p2p-answer", "short"}),
         {hex(fixedRaw(275, 'D', 0x0801, 0x65, "VXL-P2P-TRUNC"))}},
        {55, deviceArgs("hds", 55, "02:00:00:00:00:55", "x", "good hds", {"--hds-id", "HDS-GOOD"}),
         {hex(hdsRaw("Device-ID=" + std::string(200, 'L') + "\r\nMAC=02:00:00:00:0B:66\r\n")),  // over-long ID
          hex(hdsRaw("MAC=02:00:00:00:0B:67\r\nDevice-Name=no id\r\n")),                       // no ID
          hex(hdsRaw("Device-ID=PORT\r\nMAC=02:00:00:00:0B:68\r\nHttp-Port=99999\r\n")),        // port too big
          hex(hdsRaw("Device-ID=NAME\r\nMAC=02:00:00:00:0B:69\r\nDevice-Name=" + std::string(80, 'n') + "\r\n")),
          hex(std::string("HDS/1.0 200 OK\r\nDevice-ID=UNENDED")),                              // no line end
          hex(std::string("HDS/1.0 404 Not Found\r\nDevice-ID=NOTOK\r\nMAC=02:00:00:00:0B:6A\r\n\r\n"))}},
    };
    std::vector<std::unique_ptr<HostNs>> hosts;
    std::vector<std::unique_ptr<NsProcess>> procs;
    for (const Dev& d : devs) {
        hosts.push_back(std::make_unique<HostNs>(kNet, d.host));
        SCH_REQUIRE_NET(hosts.back()->ok());
        std::vector<std::string> args = d.args;
        for (const auto& m : d.malformed) {
            // Passed to the same device, so the malformed datagrams come from the address of a
            // device that also answers properly.
            args.push_back("--also");
            args.push_back(m);
        }
        procs.push_back(std::make_unique<NsProcess>(*hosts.back(), args));
        ASSERT_TRUE(procs.back()->ok());
    }
    Lib lib;
    ASSERT_EQ(lib.init(), 0);
    ASSERT_EQ(SCH_StartSearch(0), 0);
    struct Want {
        int kind;
        std::vector<std::string> macs;
    };
    // The DH device is expected under kind 9 as well, because the P2P searcher takes DH answers.
    // The MO_I device is listed by the MAC text made from its ID G00D00000053.
    const Want wants[] = {
        {3, {"02:00:00:00:00:51"}},
        {5, {"02:00:00:00:00:52"}},
        {2, {"G0:0D:00:00:00:53"}},
        {9, {"02:00:00:00:00:51", "02:00:00:00:00:54"}},
        {4, {"02:00:00:00:00:55"}},
    };
    for (const Want& w : wants) {
        for (const auto& m : w.macs)
            ASSERT_TRUE(waitFor([&] { return !lib.col().found(w.kind, m).empty(); }, 6000)) << w.kind << " " << m;
    }
    // Every searcher has sent all its rounds and read every answer by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    for (const Want& w : wants) {
        // Multisets compare the number of records too, so a device reported twice fails just like
        // a malformed one that got through.
        std::multiset<std::string> got, want(w.macs.begin(), w.macs.end());
        for (const auto& r : lib.col().found(w.kind))
            got.insert(r.szMac);
        EXPECT_EQ(got, want) << "kind " << w.kind;
    }
    // The DH result datagram that no request asked for must not reach the callback as a change
    // result either.
    EXPECT_TRUE(lib.col().results().empty());
    SCH_StopSearch();
}

// A device is reported once per search whichever way its answers come (HDS/1.0 by broadcast and
// by the group, P2P from all three of its sockets), and again after a new start.
TEST(SchE2e, DevicesReportedOncePerSearch)
{
    SCH_REQUIRE_NET(gNet);
    HostNs hds(kNet, 61), p2p(kNet, 62);
    SCH_REQUIRE_NET(hds.ok() && p2p.ok());
    NsProcess hdsDev(hds, deviceArgs("hds", 61, "02:00:00:00:00:61", "x", "both paths", {"--hds-id", "HDS-61"}));
    NsProcess p2pDev(p2p, deviceArgs("p2p", 62, "02:00:00:00:00:62", "VXL-000062-THREE", "three sockets"));
    ASSERT_TRUE(hdsDev.ok() && p2pDev.ok());
    Lib lib;
    ASSERT_EQ(lib.init(), 0);
    // The second round is what shows that a stop and a new start forget the devices already seen;
    // without that, the wait below would time out.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        lib.col().clear();
        ASSERT_EQ(SCH_StartSearch(4), 0);
        // A second start without a stop in between adds this kind to the one already searching.
        ASSERT_EQ(SCH_StartSearch(9), 0);
        ASSERT_TRUE(waitFor([&] { return !lib.col().found(4).empty() && !lib.col().found(9).empty(); }, 6000));
        // Leaves time for answers by the other paths and in later rounds, which would show up as a
        // second record.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        EXPECT_EQ(lib.col().found(4).size(), 1u);
        EXPECT_EQ(lib.col().found(9).size(), 1u);
        EXPECT_EQ(SCH_StopSearch(), 0);
    }
}

TEST(SchE2e, InterfaceChecksAndLifeCycle)
{
    SCH_REQUIRE_NET(gNet);
    tag_stSCHSearchResp rec{};
    // These calls need a library that is not initialised, so they have to stay ahead of the Lib
    // below; -1000 is the code for that state. The version and adapter queries that follow work
    // without initialising.
    EXPECT_EQ(SCH_StartSearch(0), -1000);
    EXPECT_EQ(SCH_StopSearch(), -1000);
    EXPECT_EQ(SCH_SetCallback(nullptr, nullptr), -1000);
    EXPECT_EQ(SCH_Update(&rec), -1000);

    char ver[300] = "untouched";
    // A buffer of 100 is too small: the text is left untouched, yet the version number is still
    // returned.
    EXPECT_EQ(SCH_GetSdkVer(ver, 100), 0x201);
    EXPECT_STREQ(ver, "untouched");
    EXPECT_EQ(SCH_GetSdkVer(ver, sizeof ver), 0x201);
    EXPECT_EQ(std::string(ver).rfind("Search SDK, 32Bit, BuildTime:2017-05-19", 0), 0u);

    tag_MY_ADAPTER_INFO adapters[SCH_MAX_ADAPTERS];
    // One adapter is expected, the bridge: the loopback is not counted. This runs before the
    // HostNs below adds its link to this namespace.
    ASSERT_EQ(SCH_EnumNetAdapter(adapters), 1);
    EXPECT_STREQ(adapters[0].szIP, "10.77.0.1");
    EXPECT_STREQ(adapters[0].szMask, "255.255.255.0");
    EXPECT_STREQ(adapters[0].szName, "br0");

    HostNs h(kNet, 71);
    SCH_REQUIRE_NET(h.ok());
    NsProcess dev(h, deviceArgs("dh", 71, "02:00:00:00:00:71", "VXL-000071-LIFE", "life"));
    ASSERT_TRUE(dev.ok());
    {
        // The inner scope de-initialises the library before the loop below creates a Lib of its
        // own.
        Lib lib;
        ASSERT_EQ(lib.init(), 0);
        // A second initialise does not start a second set of searchers on the same ports.
        ASSERT_EQ(SCH_Initialize(), 0);
        EXPECT_EQ(SCH_StartSearch(10), -1001);
        // Kind 6 is within the range but has no searcher behind it, so starting it succeeds
        // without effect, whereas 10 is out of range and gives -1001.
        EXPECT_EQ(SCH_StartSearch(6), 0);
        EXPECT_EQ(SCH_StartSearch(0x103), 0);  // the low byte counts: kind 3
        ASSERT_TRUE(waitFor([&] { return !lib.col().found(3).empty(); }, 5000));
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        // Also checks the second initialise above: with two sets of searchers the device would be
        // reported twice.
        EXPECT_EQ(lib.col().found(3).size(), 1u);

        // A valid request as the starting point. Each row below spoils one field, so the code
        // returned belongs to that field alone.
        tag_stSCHSearchResp r = lib.col().found(3)[0];
        r.nChangeMask = 1;
        struct Bad {
            const char* label;
            void (*edit)(tag_stSCHSearchResp&);
            int rc;
        };
        // The order of the checks shows in the codes. An unsuitable request gives -1001, while a
        // sound kind whose searcher was not started gives -1006: kind 5 is not among those started
        // above. Kind 9 is refused because P2P devices can't be changed here.
        const Bad bad[] = {
            {"mask 0", [](tag_stSCHSearchResp& x) { x.nChangeMask = 0; }, -1001},
            {"change refused", [](tag_stSCHSearchResp& x) { x.bNoChange = 1; }, -1001},
            {"kind 0", [](tag_stSCHSearchResp& x) { x.nSearchKind = 0; }, -1001},
            {"kind 9", [](tag_stSCHSearchResp& x) { x.nSearchKind = 9; }, -1001},
            {"kind 10", [](tag_stSCHSearchResp& x) { x.nSearchKind = 10; }, -1001},
            {"empty slot", [](tag_stSCHSearchResp& x) { x.nSearchKind = 6; }, 0},
            {"a device this search has not found", [](tag_stSCHSearchResp& x) { snprintf(x.szMac, 64, "02:00:00:00:09:99"); }, -1001},
            {"kind of a searcher not running", [](tag_stSCHSearchResp& x) { x.nSearchKind = 5; }, -1006},
        };
        for (const Bad& b : bad) {
            // A fresh copy per row keeps one row's edit out of the next.
            tag_stSCHSearchResp x = r;
            b.edit(x);
            EXPECT_EQ(SCH_Update(&x), b.rc) << b.label;
        }
        EXPECT_EQ(SCH_Update(nullptr), -1001);
    }

    // Stop and de-initialise end the receive waits at once, and no callback runs after them, even
    // while answers keep arriving (HDS/1.0 answers without a MAC are never treated as seen).
    for (int viaDeinit = 0; viaDeinit < 2; ++viaDeinit) {
        SCOPED_TRACE(viaDeinit ? "de-initialise" : "stop");
        Lib lib;
        ASSERT_EQ(lib.init(), 0);
        ASSERT_EQ(SCH_StartSearch(0), 0);
        NsProcess flood(h, {"send", "--to", kSelf + ":12222", "--count", "3000", "--interval", "1",
            hex(hdsRaw("Device-ID=FLOOD\r\n"))}, false);
        // More than twenty records show that the flood is really being delivered, so the stop
        // below happens while callbacks are busy.
        ASSERT_TRUE(waitFor([&] { return lib.col().found(4).size() > 20; }, 5000));
        const auto t0 = Clock::now();
        if (viaDeinit)
            SCH_DeInitialize();
        else
            SCH_StopSearch();
        // Set once the call has returned; from here on the collector counts each delivery as late.
        lib.col().close();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        // Well below the searchers' receive wait of 2 s, so a stop that merely lets that wait run
        // out fails.
        EXPECT_LT(ms, 1000.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(lib.col().afterClose(), 0);
    }
}

// Without any usable adapter (only the loopback) the library has nothing to search on.
TEST(SchE2e, NoAdapterGivesError)
{
    SCH_REQUIRE_NET(gNet);
    // The child gets a namespace without the bridge, while this process keeps its own for the
    // other tests.
    const pid_t pid = fork();
    if (pid == 0) {
        // Exit code 3 marks a failed set-up, so it is not mistaken for a wrong answer from the
        // library, which gives 1.
        if (unshare(CLONE_NEWNET) != 0 || system("ip link set lo up") != 0)
            _exit(3);
        const int rc = SCH_Initialize();
        const int start = SCH_StartSearch(0);
        SCH_DeInitialize();
        // Initialising reports -1004, but the library still counts as initialised: the start
        // returns 0 and not -1000. _exit ends the child without running the test framework's or
        // the static objects' clean-up a second time.
        _exit(rc == -1004 && start == 0 ? 0 : 1);
    }
    int st = 0;
    ASSERT_EQ(waitpid(pid, &st, 0), pid);
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 0);
}


// The device's log lines (seconds since its start, then the text) that contain what.
std::vector<std::pair<double, std::string>> logLines(const std::string& path, const std::string& what)
{
    // An empty list also stands for a log that does not exist yet, so callers can poll with
    // waitFor while the device is starting.
    std::vector<std::pair<double, std::string>> out;
    FILE* f = fopen(path.c_str(), "r");
    if (!f)
        return out;
    char line[512];
    while (fgets(line, sizeof line, f)) {
        double t = 0;
        // A matching line without a leading number is left out, because its time could not be
        // compared.
        if (strstr(line, what.c_str()) && sscanf(line, "%lf", &t) == 1)
            out.emplace_back(t, line);
    }
    fclose(f);
    return out;
}

tag_stSCHSearchResp changeOf(const tag_stSCHSearchResp& found, int mask, const std::string& ip)
{
    // Starts from the found record to keep the MAC, ID and kind that name the device. Address and
    // port are both filled in whatever the mask says, and "secret" is the password the devices in
    // the calling tests are started with.
    tag_stSCHSearchResp r = found;
    r.nKind = SCH_KIND_CHANGE_REQUEST;
    r.nChangeMask = uint8_t(mask);
    snprintf(r.szIP, sizeof r.szIP, "%s", ip.c_str());
    r.nHttpPort = 9191;
    snprintf(r.szUser, sizeof r.szUser, "admin");
    snprintf(r.szPassword, sizeof r.szPassword, "secret");
    return r;
}

// HDS/1.0 sends one command per change-mask bit, the port command at least 400 ms after the
// network one; with only the port bit, no network command goes out.
TEST(SchE2e, HdsCommandsAsTheMaskAsks)
{
    SCH_REQUIRE_NET(gNet);
    struct Case {
        int mask;
        std::vector<std::string> commands;
    };
    // Commands are listed in the order in which they must arrive, so for mask 3 the network
    // command comes first.
    const Case cases[] = {{3, {"(netconf)", "(httpport)"}}, {2, {"(httpport)"}}, {1, {"(netconf)"}}};
    // Declared outside the loop so that the directory outlasts the devices writing their logs into
    // it.
    lvtest::TempDir dir("lvsch");
    int host = 80;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        ++host;
        const std::string log = dir.file("hds" + std::to_string(host) + ".log");
        OneDevice d(host, deviceArgs("hds", host, macFor(host), "x", "mask", {"--hds-id", "HDS-M", "--password", "secret"}), log);
        SCH_REQUIRE_NET(d.ns.ok());
        ASSERT_TRUE(d.ok());
        Lib lib;
        ASSERT_EQ(lib.init(), 0);
        ASSERT_EQ(SCH_StartSearch(4), 0);
        tag_stSCHSearchResp rec;
        ASSERT_TRUE(findOnce(lib, 4, macFor(host), &rec));
        tag_stSCHSearchResp change = changeOf(rec, c.mask, ipOf(host + 50));
        ASSERT_EQ(SCH_Update(&change), 0);
        ASSERT_TRUE(waitFor([&] { return logLines(log, "change request").size() >= c.commands.size(); }, 4000));
        // Longer than the 400 ms between the two commands, so a port command that mask 1 should
        // not cause would still be logged before the count is checked.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        const auto lines = logLines(log, "change request");
        ASSERT_EQ(lines.size(), c.commands.size());
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_NE(lines[i].second.find(c.commands[i]), std::string::npos) << lines[i].second;
        if (lines.size() == 2) {
            // The times are those of the device's log, taken on arrival, so 5 ms are allowed for
            // uneven delivery.
            EXPECT_GE(lines[1].first - lines[0].first, 0.395);
        }
        // Two commands still give one result, as the callback reports the change as a whole.
        ASSERT_EQ(lib.col().results().size(), 1u);
        EXPECT_EQ(lib.col().results()[0].rec.nResult, 0);
        SCH_StopSearch();
    }
}

// A device that answers no change request: the request reaches it, and the callback gets no
// change result, also a while beyond the searchers' own receive wait (2 s).
TEST(SchE2e, UnansweredChangeGivesNoResult)
{
    SCH_REQUIRE_NET(gNet);
    struct Case {
        const char* proto;
        int kind;
        std::string id, key;  // "MO_I" devices are told apart by their ID, the others by MAC
    };
    // The numbers must follow the loop, which counts host up from 61: a row's key has to match the
    // MAC or ID that its device is started with.
    const Case cases[] = {
        {"dh", 3, "VXL-000061-SILNT", macFor(61)},
        {"yh", 5, "VXL-000062-SILNT", macFor(62)},
        {"moi", 2, "AABBCC63", "AA:BB:CC:63"},
        {"hds", 4, "VXL-000064-SILNT", macFor(64)},
    };
    lvtest::TempDir dir("lvsch");
    int host = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proto);
        ++host;
        const std::string log = dir.file(std::string(c.proto) + ".log");
        OneDevice d(host, deviceArgs(c.proto, host, macFor(host), c.id, "silent",
                                     {"--password", "secret", "--hds-id", "HDS-S", "--no-change-result"}), log);
        SCH_REQUIRE_NET(d.ns.ok());
        ASSERT_TRUE(d.ok());
        Lib lib;
        ASSERT_EQ(lib.init(), 0);
        ASSERT_EQ(SCH_StartSearch(c.kind), 0);
        tag_stSCHSearchResp rec;
        ASSERT_TRUE(findOnce(lib, c.kind, c.key, &rec));
        tag_stSCHSearchResp change = changeOf(rec, 1, ipOf(host + 100));
        ASSERT_EQ(SCH_Update(&change), 0);
        // The device's own log shows that the request arrived. Without this, a request that was
        // never sent would pass as one left unanswered.
        ASSERT_TRUE(waitFor([&] { return !logLines(log, "not answered").empty(); }, 4000));
        EXPECT_FALSE(waitFor([&] { return !lib.col().results().empty(); }, 3000));
        SCH_StopSearch();
    }
}

// A change for a device on this computer's subnet goes to that device alone, once; a device on a
// foreign subnet of the same LAN is reached by broadcast and its result still counts.
TEST(SchE2e, ChangeReachesOnlyItsDevice)
{
    SCH_REQUIRE_NET(gNet);
    lvtest::TempDir dir("lvsch");
    HostNs a(kNet, 91), b(kNet, 92), foreign(kNet, 93, "192.168.50.5");
    SCH_REQUIRE_NET(a.ok() && b.ok() && foreign.ok());
    const std::string logA = dir.file("a.log"), logB = dir.file("b.log"), logF = dir.file("f.log");
    NsProcess devA(a, deviceArgs("dh", 91, "02:00:00:00:00:91", "VXL-000091-AAAAA", "a", {"--password", "secret"}), true, logA);
    NsProcess devB(b, deviceArgs("dh", 92, "02:00:00:00:00:92", "VXL-000092-BBBBB", "b", {"--password", "secret"}), true, logB);
    std::vector<std::string> fArgs = deviceArgs("dh", 93, "02:00:00:00:00:93", "VXL-000093-FFFFF", "f", {"--password", "secret"});
    // Replaces the value of --ip, which deviceArgs puts at index 3, so that the device reports the
    // address its namespace really has.
    fArgs[3] = "192.168.50.5";
    NsProcess devF(foreign, fArgs, true, logF);
    ASSERT_TRUE(devA.ok() && devB.ok() && devF.ok());
    Lib lib;
    ASSERT_EQ(lib.init(), 0);
    ASSERT_EQ(SCH_StartSearch(3), 0);
    tag_stSCHSearchResp recA, recF;
    ASSERT_TRUE(findOnce(lib, 3, "02:00:00:00:00:91", &recA));
    ASSERT_TRUE(findOnce(lib, 3, "02:00:00:00:00:93", &recF));
    EXPECT_STREQ(recF.szIP, "192.168.50.5");

    tag_stSCHSearchResp change = changeOf(recA, 1, ipOf(191));
    ASSERT_EQ(SCH_Update(&change), 0);
    ASSERT_TRUE(waitFor([&] { return lib.col().results().size() == 1; }, 4000));
    EXPECT_EQ(lib.col().results()[0].rec.nResult, 0);
    // Gives a stray copy time to reach the other devices before their logs are checked for its
    // absence.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(logLines(logA, "change request").size(), 1u);
    EXPECT_EQ(logLines(logB, "change request").size(), 0u);
    EXPECT_EQ(logLines(logF, "change request").size(), 0u);

    // Removes the first change's result, so the wait below can be ended only by the second one.
    lib.col().clear();
    change = changeOf(recF, 1, "192.168.50.6");
    ASSERT_EQ(SCH_Update(&change), 0);
    ASSERT_TRUE(waitFor([&] { return lib.col().results().size() == 1; }, 4000));
    EXPECT_EQ(lib.col().results()[0].rec.nResult, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(lib.col().results().size(), 1u);  // the copies that came by other broadcasts count once
    // By 255.255.255.255 (the adapter's own broadcast address is not one of the foreign subnet);
    // the devices on this subnet get both and ignore them.
    EXPECT_EQ(logLines(logF, "changed").size(), 1u);
    // The log covers the whole test, so the two entries are the two broadcasts of the second
    // change; the first one, sent to device a alone, left none here.
    EXPECT_EQ(logLines(logB, "for another device").size(), 2u);
    SCH_StopSearch();
}

}  // namespace

// The LAN search rules of the add-device dialog from tables: bounded texts of a found device's
// record, series letters, column widths, the camera name a DID suggests, the checks before a
// network-settings change goes out, the request built from a result, and the web page address.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "enrolment/ZQ_DiscoveryRules.h"

namespace {

using namespace ZQ_DiscoveryRules;

TEST(DiscoveryRules, TextsStopAtTheirFirstZeroAndNeverPassTheirField)
{
    tag_stSCHSearchResp r;
    memset(&r, 'A', sizeof r);  // no zero anywhere: every field is full
    // Filling the whole record with one letter makes an overrun visible: a read past the 64 bytes
    // would go on into the next field's letters and give a longer text.
    EXPECT_EQ(fieldText(r.szIP), QString(64, QLatin1Char('A')));
    EXPECT_EQ(fieldText(r.szDevName), QString(64, QLatin1Char('A')));
    // Copied by count, because a string copy would stop at the zero. The ten bytes are five
    // characters, the zero and "junk", so a reader that ignored the zero would return the junk
    // too.
    memcpy(r.szMac, "00:11\0junk", 10);
    EXPECT_EQ(fieldText(r.szMac), "00:11");
    // A multi-byte character cut by the field's end does not pull in the next field.
    memset(r.szUser, 0, sizeof r.szUser);
    memset(r.szUser, 'u', 63);
    r.szUser[63] = char(0xC3);
    // What the lone lead byte turns into is left open. Only the 63 whole characters before it and
    // the upper bound of 64 are fixed, so both dropping it and replacing it with one character
    // pass.
    EXPECT_EQ(fieldText(r.szUser).left(63), QString(63, QLatin1Char('u')));
    EXPECT_LE(fieldText(r.szUser).size(), 64);
    // Qt compares a null and an empty QString as equal, so this asks for no text and no crash, not
    // for a null string in particular.
    EXPECT_EQ(fieldText(nullptr), QString());
}

TEST(DiscoveryRules, SeriesColumnWidthsAndCameraNames)
{
    // Kinds 1 to 5 map to A to E and 9 to P2P. The neighbours 0, 6, 8, 10 and -1 must give an
    // empty text, not the nearest letter.
    const struct { int kind; const char* series; } series[] = {
        {0, ""}, {1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}, {6, ""}, {8, ""}, {9, "P2P"}, {10, ""}, {-1, ""}};
    for (const auto& c : series)
        EXPECT_EQ(seriesText(c.kind), c.series) << c.kind;

    // The rows fit w/5, w/5-30, w/10+15, w/5 and w/10-30 in whole numbers, with w never taken
    // below 800. So 1205 gives 241, 211, 120+15=135, 241 and 120-30=90, while 0 and 700 both give
    // the widths of 800.
    const struct { int width; QVector<int> widths; } tables[] = {
        {1000, {200, 170, 115, 200, 70}}, {700, {160, 130, 95, 160, 50}}, {0, {160, 130, 95, 160, 50}},
        {804, {160, 130, 95, 160, 50}}, {1205, {241, 211, 135, 241, 90}}};
    for (const auto& c : tables)
        EXPECT_EQ(columnWidths(c.width), c.widths) << c.width;

    // The name comes from the trimmed text between the first and second dash, and later dashes
    // don't matter. With fewer than two dashes the passed name is kept, but an empty middle part
    // still counts and gives a bare "Camera_".
    const struct { const char* did; const char* name; } names[] = {
        {"ABCD-735-EFGH", "Camera_735"}, {"ABCD--EF", "Camera_"}, {"ABCD-735", "kept"}, {"ABCD735", "kept"},
        {"", "kept"}, {"A- 12 -B-C", "Camera_12"}};
    for (const auto& c : names)
        EXPECT_EQ(cameraNameFromDid(c.did, "kept"), c.name) << c.did;
}

TEST(DiscoveryRules, ChecksBeforeAChangeIsSent)
{
    const NetFields good{"192.168.1.20", "255.255.255.0", "192.168.1.1", "8.8.8.8", "", "80", "admin", "pw"};
    struct Case {
        const char* what;
        NetFields f;
        NetCheck refusal;
        // The dns and port columns are compared only when the refusal is NetOk, so in refused rows
        // they are just fillers.
        bool dns;
        int port;
    };
    // Works on a copy of the good fields, so each row differs from a valid input only in what its
    // change sets, and the refusal can be put down to that change.
    auto with = [&](std::function<void(NetFields&)> change) {
        NetFields f = good;
        change(f);
        return f;
    };
    // Port 65616 is 65536+80, so it would pass as 80 if it were narrowed to 16 bits before the
    // range check. A mask needs its one bits unbroken from the top, and at least one of them.
    // Missing DNS only warns, and an unusable second entry such as "x" counts as missing.
    const Case cases[] = {
        {"all good", good, NetOk, false, 80},
        {"three dots", with([](NetFields& f) { f.ip = "..."; }), NetBadIp, false, 0},
        {"empty octet", with([](NetFields& f) { f.ip = "192.168..20"; }), NetBadIp, false, 0},
        {"empty ip", with([](NetFields& f) { f.ip = ""; }), NetBadIp, false, 0},
        {"octet 256", with([](NetFields& f) { f.ip = "192.168.1.256"; }), NetBadIp, false, 0},
        {"mask dots", with([](NetFields& f) { f.mask = "..."; }), NetBadMask, false, 0},
        {"mask holes", with([](NetFields& f) { f.mask = "255.0.255.0"; }), NetBadMask, false, 0},
        {"mask zero", with([](NetFields& f) { f.mask = "0.0.0.0"; }), NetBadMask, false, 0},
        {"mask /25", with([](NetFields& f) { f.mask = "255.255.255.128"; }), NetOk, false, 80},
        {"mask /32", with([](NetFields& f) { f.mask = "255.255.255.255"; }), NetOk, false, 80},
        {"port above", with([](NetFields& f) { f.port = "65616"; }), NetBadPort, false, 0},
        {"port text", with([](NetFields& f) { f.port = "8o"; }), NetBadPort, false, 0},
        {"port zero", with([](NetFields& f) { f.port = "0"; }), NetBadPort, false, 0},
        {"port empty", with([](NetFields& f) { f.port = ""; }), NetBadPort, false, 0},
        {"port top", with([](NetFields& f) { f.port = "65535"; }), NetOk, false, 65535},
        // The library sends no change without a dotted gateway: refused here, with its tip.
        {"gateway empty", with([](NetFields& f) { f.gateway = ""; }), NetBadGateway, false, 0},
        {"gateway dots", with([](NetFields& f) { f.gateway = "..."; }), NetBadGateway, false, 0},
        {"gateway empty octet", with([](NetFields& f) { f.gateway = "192.168..1"; }), NetBadGateway, false, 0},
        {"gateway octet 256", with([](NetFields& f) { f.gateway = "192.168.1.256"; }), NetBadGateway, false,
         0},
        {"auto ip still checks the gateway", with([](NetFields& f) { f.autoIp = true; f.gateway = ""; }),
         NetBadGateway, false, 0},
        {"no dns", with([](NetFields& f) { f.dns1 = ""; f.dns2 = "x"; }), NetOk, true, 80},
        {"dns2 only", with([](NetFields& f) { f.dns1 = ""; f.dns2 = "1.1.1.1"; }), NetOk, false, 80},
        {"auto ip still checks", with([](NetFields& f) { f.autoIp = true; f.ip = "..."; }), NetBadIp, false, 0},
    };
    for (const Case& c : cases) {
        const NetCheckResult r = checkNetFields(c.f);
        EXPECT_EQ(r.refusal, c.refusal) << c.what;
        if (r.refusal == NetOk) {
            EXPECT_EQ(r.dnsWarning, c.dns) << c.what;
            EXPECT_EQ(r.port, c.port) << c.what;
        }
    }
    // The typing pattern keeps accepting what can still grow into an address.
    EXPECT_TRUE(matchesAddressPattern("..."));
    EXPECT_TRUE(matchesAddressPattern("1.2.3.4"));
    // The pattern wants all three dots but lets the parts between them be empty. That is why "..."
    // matches here although checkNetFields refuses it as an address.
    EXPECT_FALSE(matchesAddressPattern("1.2.3"));
    EXPECT_FALSE(matchesAddressPattern("."));
}

TEST(DiscoveryRules, TextsAreCutAtACharacterBoundary)
{
    // The limit counts UTF-8 bytes, not characters, and one that doesn't fit is dropped whole.
    // After 61 letters a two-byte character ends exactly at 63 and stays, while a three-byte one
    // would reach 64 and goes.
    const struct { QString text; int max; QByteArray out; } cases[] = {
        {QString(70, QLatin1Char('a')), 63, QByteArray(63, 'a')},
        {QString(62, QLatin1Char('a')) + QString::fromUtf8("\xC3\xA9"), 63, QByteArray(62, 'a')},
        {QString(61, QLatin1Char('a')) + QString::fromUtf8("\xC3\xA9"), 63, QByteArray(61, 'a') + "\xC3\xA9"},
        {QString(61, QLatin1Char('a')) + QString::fromUtf8("\xE2\x82\xAC"), 63, QByteArray(61, 'a')},
        {QString(59, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80"), 63,
         QByteArray(59, 'a') + "\xF0\x9F\x98\x80"},
        {QString(60, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80"), 63, QByteArray(60, 'a')},
        {QStringLiteral("pw"), 63, "pw"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cutUtf8(c.text, c.max), c.out) << c.text.toStdString();
}

tag_stSCHSearchResp result(int kind, uint16_t port)
{
    tag_stSCHSearchResp r;
    // Zeroing first ends the short texts below and leaves the unset fields at a known value. User
    // and password are then filled to their last byte without a terminator, so any remainder of
    // them shows up in the request.
    memset(&r, 0, sizeof r);
    r.nMagic = SCH_RESP_MAGIC;
    r.nKind = SCH_KIND_FOUND;
    strcpy(r.szIP, "10.0.0.50");
    strcpy(r.szMask, "255.255.255.0");
    strcpy(r.szGateway, "10.0.0.1");
    strcpy(r.szDns1, "8.8.8.8");
    strcpy(r.szDns2, "8.8.4.4");
    strcpy(r.szMac, "00:11:22:AA:BB:CC");
    memset(r.szPassword, 'S', sizeof r.szPassword);  // what the device sent: must not go back out
    memset(r.szUser, 'U', sizeof r.szUser);
    r.nHttpPort = port;
    r.nSearchKind = uint8_t(kind);
    return r;
}

TEST(DiscoveryRules, TheChangeRequestCarriesWhatWasTyped)
{
    // The password is 70 characters long on purpose: the request must hold 63 of them and a
    // closing zero.
    NetFields f{"10.0.0.60", "255.255.0.0", "10.0.0.2", "1.1.1.1", "", "8080", "op", QString(70, QLatin1Char('p'))};
    const tag_stSCHSearchResp typed = buildChangeRequest(result(5, 80), f, 8080);
    EXPECT_EQ(typed.nKind, SCH_KIND_CHANGE_REQUEST);
    EXPECT_STREQ(typed.szIP, "10.0.0.60");
    EXPECT_STREQ(typed.szMask, "255.255.0.0");
    EXPECT_STREQ(typed.szGateway, "10.0.0.2");
    EXPECT_STREQ(typed.szDns1, "1.1.1.1");
    EXPECT_STREQ(typed.szDns2, "");
    EXPECT_STREQ(typed.szUser, "op");
    EXPECT_EQ(strlen(typed.szPassword), 63u);
    EXPECT_EQ(typed.szPassword[62], 'p');
    EXPECT_EQ(typed.nHttpPort, 8080);
    EXPECT_EQ(typed.bDhcp, 0);
    EXPECT_EQ(typed.nSearchKind, 5);
    EXPECT_EQ(typed.nChangeMask, 3);
    // The typed fields hold no MAC, so it has to be carried over from the search result.
    EXPECT_STREQ(typed.szMac, "00:11:22:AA:BB:CC");

    f.autoIp = true;
    f.password = "pw";
    // The typed port text still says 8080, so the 81 expected below shows that the request takes
    // its port from the argument. With automatic addressing, the address and gateway come from the
    // search result instead of the typed fields.
    const tag_stSCHSearchResp dhcp = buildChangeRequest(result(5, 80), f, 81);
    EXPECT_STREQ(dhcp.szIP, "10.0.0.50");
    EXPECT_STREQ(dhcp.szGateway, "10.0.0.1");
    EXPECT_EQ(dhcp.bDhcp, 1);
    EXPECT_EQ(dhcp.nHttpPort, 81);
    // The whole password field is the typed one: nothing of the device's own stays behind it.
    for (size_t i = 2; i < sizeof dhcp.szPassword; ++i)
        EXPECT_EQ(dhcp.szPassword[i], 0) << i;

    // Only kind 4 with an unchanged port gets mask 1; the other rows get 3. Kinds 2 and 3 restart
    // even when the port stays the same, kind 4 only when it changes, and kind 5 in neither case.
    const struct { int kind; int port; int mask; bool restarts; } masks[] = {
        {4, 80, 1, false}, {4, 81, 3, true}, {2, 80, 3, true}, {3, 80, 3, true}, {5, 80, 3, false}, {5, 81, 3, false}};
    for (const auto& c : masks) {
        // The device's port is fixed at 80 here, so comparing the row's port with 80 below tells
        // whether the port changes.
        const tag_stSCHSearchResp r = result(c.kind, 80);
        EXPECT_EQ(buildChangeRequest(r, f, c.port).nChangeMask, c.mask) << c.kind << " " << c.port;
        EXPECT_EQ(changeRestartsDevice(r, c.port != 80), c.restarts) << c.kind << " " << c.port;
    }
}

TEST(DiscoveryRules, TheWebPageOnlyForADottedAddressAndAPort)
{
    // The port is an int, so 65536 arrives as it is instead of wrapping to 0. The address must be
    // four dotted numbers and nothing else, so even a trailing blank is refused, not trimmed. A
    // refusal is an empty URL, which prints as an empty text.
    const struct { const char* ip; int port; const char* url; } cases[] = {
        {"10.0.0.50", 80, "http://10.0.0.50:80"},
        {"192.168.1.2", 65535, "http://192.168.1.2:65535"},
        {"10.0.0.50", 0, ""},
        {"10.0.0.50", 65536, ""},
        {"", 80, ""},
        {"...", 80, ""},
        {"evil.example/x?", 80, ""},
        {"10.0.0.50@evil.example", 80, ""},
        {"javascript:alert(1)", 80, ""},
        {"10.0.0.50 ", 80, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deviceWebPage(c.ip, c.port).toString(), c.url) << c.ip;
}

}  // namespace

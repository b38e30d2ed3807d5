// Replies of the camera, network, version, status, PTZ and DDNS kinds, and the bytes they produce.
#include <gtest/gtest.h>

#include <string>

#include "RecordImage.h"
#include "devicesdk/records/VX_CCgiPacket.h"

namespace {

using P = VX_CCgiPacket;

// The fields are read in a fixed order, resolution first and flip last, although the keys may
// stand in any order in the text. The first missing key ends the read with 0, and what was read
// before it stays in the record.
TEST(CgiReplies, CameraParams)
{
    const std::string full = "resolution=2;vbright=100;vcontrast=-3;vhue=7;vsaturation=200;flip=3;";
    // Six 4-byte numbers lie at offsets 0 to 20 in the order of the keys above. The values differ
    // from one another, so two swapped fields would show.
    auto fullImage = [](RecordImage& r) { r.i32(0, 2).i32(4, 100).i32(8, -3).i32(12, 7).i32(16, 200).i32(20, 3); };
    // A case gives its title, the reply, the expected result and the expected record bytes. In
    // "resolution=;" the key is present without a number, which counts as found: the result is
    // still 1 and the field at offset 0 keeps its value.
    RunReplyCases(&P::UnpacketCameraParam, {
        {"all keys", full, 1, fullImage},
        {"keys in any order, with line breaks",
         "flip=3;\r\nvsaturation=200;\r\nvhue=7;\r\nvcontrast=-3;\r\nvbright=100;\r\nresolution=2;\r\n", 1, fullImage},
        {"repeated key: the first counts", "resolution=1;resolution=4;vbright=0;vcontrast=0;vhue=0;vsaturation=0;flip=0;", 1,
         [](RecordImage& r) { r.i32(0, 1); }},
        {"flip missing: 0, the rest already read", "resolution=2;vbright=100;vcontrast=-3;vhue=7;vsaturation=200;", 0,
         [](RecordImage& r) { r.i32(0, 2).i32(4, 100).i32(8, -3).i32(12, 7).i32(16, 200); }},
        {"first key missing: nothing read", "vbright=100;flip=1;", 0, nullptr},
        {"empty number keeps the field", "resolution=;vbright=1;vcontrast=2;vhue=3;vsaturation=4;flip=5;", 1,
         [](RecordImage& r) { r.i32(4, 1).i32(8, 2).i32(12, 3).i32(16, 4).i32(20, 5); }},
        {"no semicolons needed between bare numbers", "resolution=1 vbright=2 vcontrast=3 vhue=4 vsaturation=5 flip=6", 1,
         [](RecordImage& r) { r.i32(0, 1).i32(4, 2).i32(8, 3).i32(12, 4).i32(16, 5).i32(20, 6); }},
        {"empty reply", "", 0, nullptr},
    });
}

TEST(CgiReplies, NetworkParams)
{
    // dns2 is empty but present, and that is enough for a required text. Without the pair the
    // reply would count as incomplete.
    const std::string texts = "ip=\"192.168.1.9\";mask=\"255.255.255.0\";gateway=\"192.168.1.1\";dns1=\"8.8.8.8\";dns2=\"\";";
    // The five texts are 64 bytes wide, which puts dns2 at 256 and the two numbers at 320 and 324.
    // Nothing is set for dns2 because its value is empty.
    auto textImage = [](RecordImage& r) {
        r.str(0, "192.168.1.9").str(64, "255.255.255.0").str(128, "192.168.1.1").str(192, "8.8.8.8");
    };
    // The ip is the first text read. One of 64 characters leaves no room for the NUL and one
    // without quotes is not a text, so both count as missing, and the mask behind them is not
    // stored either.
    RunReplyCases(&P::UnpacketNetworkParam, {
        {"all keys", texts + "dhcpen=1;port=81;", 1, [&](RecordImage& r) { textImage(r); r.i32(320, 1).i32(324, 81); }},
        {"port= is not read from lantcp_port=", texts + "dhcpen=1;lantcp_port=8080;", 0,
         [&](RecordImage& r) { textImage(r); r.i32(320, 1); }},
        {"lantcp_port= before port=", texts + "dhcpen=0;lantcp_port=8080;port=80;", 1,
         [&](RecordImage& r) { textImage(r); r.i32(324, 80); }},
        {"ip of 64 characters does not fit: missing", "ip=\"" + std::string(64, '1') + "\";mask=\"m\";", 0, nullptr},
        {"ip unquoted: missing", "ip=1.2.3.4;mask=\"m\";gateway=\"g\";dns1=\"d\";dns2=\"e\";dhcpen=0;port=1;", 0, nullptr},
    });
}

// The seven texts without which a version reply returns 0. p2papi_ver must stay first and no value
// may contain a semicolon, because the last case below cuts off the first pair at the first
// semicolon and puts its own in front.
std::string versionTexts()
{
    return "p2papi_ver=\"3.4.1\";fwp2p_app_ver=\"1.0.17.2\";fwp2p_app_buildtime=\"2016-11-02 10:20:30\";"
           "fwddns_app_ver=\"9.1.2\";fwhard_ver=\"HW2\";vendor=\"acme\";product=\"cam\";";
}

// The seven texts lie 32 bytes apart, so each holds at most 31 characters; the last one ends at
// byte 223.
void versionImage(RecordImage& r)
{
    r.str(0, "3.4.1").str(32, "1.0.17.2").str(64, "2016-11-02 10:20:30").str(96, "9.1.2").str(128, "HW2")
        .str(160, "acme").str(192, "cam");
}

// The required texts are read first, and a missing or over-long one ends the read with 0. The
// other keys cannot make the reply fail: a malformed value there is stored in part, cut or left
// out, and the result stays 1.
TEST(CgiReplies, VersionInfo)
{
    const std::string base = versionTexts();
    // 25 characters is the longest server piece that is kept; a case below shows that one of 26
    // becomes empty.
    const std::string n25a(25, 'a'), n25b(25, 'b'), n25c(25, 'c');
    // Servers and ports are paired by position, at most three of them, and written as
    // "server:port|". A piece that is too long stays as an empty place, so the pieces after it
    // keep their own ports: "a", 26 x's and "c" with ports 1, 2 and 3 give "a:1|:2|c:3|". Numbers
    // too large for their field keep the low bits: 300 becomes 44 in a byte, and 70000 becomes
    // 4464 in the 16-bit port.
    RunReplyCases(&P::UnpacketCameraVersionInfo, {
        {"required texts only", base, 1, versionImage},
        {"every optional key",
         base + "imn_info=\"12|7\";imn_serv=\"s1.example|s2.example\";imn_port=\"9000|9001\";lanip4=\"192.168.1.20\";"
                "wanip4=\"203.0.113.5\";lantcp_port=\"8080\";mac=\"00:1A:2b:3C:4D:5E\";fwddns_web_ver=\"web-1.2\";",
         1,
         [](RecordImage& r) {
             versionImage(r);
             // "12|7" is split at the bar into a 4-byte number and a single byte. The server list
             // fills the 96 bytes from 236 up to the LAN address at 332.
             r.i32(228, 12).u8(232, 7).str(236, "s1.example:9000|s2.example:9001|");
             // An address takes one byte per part, in the order written.
             r.u8(332, 192).u8(333, 168).u8(334, 1).u8(335, 20);
             r.u8(336, 203).u8(337, 0).u8(338, 113).u8(339, 5);
             // This port is quoted in a version reply, while the network reply above carries the
             // same key as a bare number.
             r.u16(340, 8080);
             // Hex digits are accepted in either case. Reading stops at the first part that is not
             // hex, so "A:0b:zz" in a later case fills two bytes and leaves four at zero.
             r.u8(342, 0x00).u8(343, 0x1A).u8(344, 0x2B).u8(345, 0x3C).u8(346, 0x4D).u8(347, 0x5E);
             r.str(352, "web-1.2");
         }},
        {"bytes 224 and 225 are left alone", base, 1, [](RecordImage& r) { versionImage(r); },
         [](RecordImage& r) { r.u8(224, 'Z').u8(225, '3'); }},
        {"product missing", "p2papi_ver=\"1\";fwp2p_app_ver=\"1\";fwp2p_app_buildtime=\"1\";fwddns_app_ver=\"1\";"
                            "fwhard_ver=\"1\";vendor=\"v\";", 0,
         [](RecordImage& r) { r.str(0, "1").str(32, "1").str(64, "1").str(96, "1").str(128, "1").str(160, "v"); }},
        {"a vendor of 32 characters does not fit: the record is not filled",
         "p2papi_ver=\"1\";fwp2p_app_ver=\"1\";fwp2p_app_buildtime=\"1\";fwddns_app_ver=\"1\";fwhard_ver=\"1\";vendor=\"" +
             std::string(32, 'v') + "\";product=\"p\";", 0,
         [](RecordImage& r) { r.str(0, "1").str(32, "1").str(64, "1").str(96, "1").str(128, "1"); }},
        {"imn_info without a bar", base + "imn_info=\"-4\";", 1, [](RecordImage& r) { versionImage(r); r.i32(228, -4); }},
        {"imn_info not a number", base + "imn_info=\"x|300\";", 1,
         [](RecordImage& r) { versionImage(r); r.i32(228, 0).u8(232, 300 & 0xFF); }},
        {"three servers of 25 and three ports of 5: the list is cut to its 96 bytes",
         base + "imn_serv=\"" + n25a + "|" + n25b + "|" + n25c + "\";imn_port=\"10001|10002|10003\";", 1,
         [&](RecordImage& r) {
             versionImage(r);
             // A full piece takes 25 + 1 + 5 + 1 = 32 bytes, so three make 96 and leave no room
             // for the NUL. The last bar gives way to it.
             r.str(236, n25a + ":10001|" + n25b + ":10002|" + n25c + ":10003");  // 95 characters and the NUL
         }},
        {"two servers and one port: both take that port",
         base + "imn_serv=\"a.example|b.example\";imn_port=\"7000\";", 1,
         [](RecordImage& r) { versionImage(r); r.str(236, "a.example:7000|b.example:7000|"); }},
        {"a server without ports gives no list", base + "imn_serv=\"a.example\";", 1, versionImage},
        {"ports without servers give no list", base + "imn_port=\"7000\";", 1, versionImage},
        {"empty server text gives no list", base + "imn_serv=\"\";imn_port=\"1\";", 1, versionImage},
        {"a piece too long takes its place empty",
         base + "imn_serv=\"a|" + std::string(26, 'x') + "|c\";imn_port=\"1|2|3\";", 1,
         [](RecordImage& r) { versionImage(r); r.str(236, "a:1|:2|c:3|"); }},
        {"a trailing bar adds no piece", base + "imn_serv=\"a|b|\";imn_port=\"1|2\";", 1,
         [](RecordImage& r) { versionImage(r); r.str(236, "a:1|b:2|"); }},
        {"a fourth server is dropped", base + "imn_serv=\"a|b|c|d\";imn_port=\"1|2|3|4\";", 1,
         [](RecordImage& r) { versionImage(r); r.str(236, "a:1|b:2|c:3|"); }},
        {"a port of 6 characters is skipped", base + "imn_serv=\"a\";imn_port=\"123456\";", 1,
         [](RecordImage& r) { versionImage(r); r.str(236, "a:|"); }},
        {"partial addresses and large numbers", base + "lanip4=\"10.300\";wanip4=\"x\";lantcp_port=\"70000\";", 1,
         [](RecordImage& r) { versionImage(r); r.u8(332, 10).u8(333, 300 & 0xFF).u16(340, 70000 & 0xFFFF); }},
        {"partial mac", base + "mac=\"A:0b:zz\";", 1, [](RecordImage& r) { versionImage(r); r.u8(342, 0x0A).u8(343, 0x0B); }},
        {"web version cut to 27 characters", base + "fwddns_web_ver=\"" + std::string(40, 'w') + "\";", 1,
         [](RecordImage& r) { versionImage(r); r.str(352, std::string(27, 'w')); }},
        {"version texts of 31 characters fit",
         "p2papi_ver=\"" + std::string(31, 'p') + "\";" + versionTexts().substr(versionTexts().find(';') + 1), 1,
         [](RecordImage& r) { versionImage(r); r.str(0, std::string(31, 'p')); }},
    });
}

TEST(CgiReplies, CameraStatus)
{
    // Kept apart from the texts so that the cases can vary those and reuse the numbers.
    const std::string ints = "alarm_status=1;sdstatus=2;sdtotal=30000;sdlevel=4;upnp_status=5;dns_status=6;";
    // The record does not follow the order of the reply: dns_status is at 240 and upnp_status
    // behind it at 244. The distinct values 6 and 5 would show an exchange.
    auto intsImage = [](RecordImage& r) { r.i32(160, 1).i32(164, 2).i32(168, 30000).i32(172, 4).i32(240, 6).i32(244, 5); };
    // The texts are read before the numbers, and mac= before wifimac=. When mac= is missing, the
    // read ends there, so the wifimac value and all the numbers stay unset although the reply has
    // them. The alias field is 96 bytes wide, hence the 95 characters that fit.
    RunReplyCases(&P::UnpacketStatusParam, {
        {"all keys",
         "sys_ver=\"1.2\";alias=\"door\";deviceid=\"ABC-123\";mac=\"00:11\";wifimac=\"00:22\";" + ints, 1,
         [&](RecordImage& r) { r.str(0, "1.2").str(32, "door").str(128, "ABC-123").str(176, "00:11").str(208, "00:22"); intsImage(r); }},
        {"mac= is not taken from an earlier wifimac=",
         "wifimac=\"W\";sys_ver=\"1\";alias=\"a\";deviceid=\"d\";mac=\"M\";" + ints, 1,
         [&](RecordImage& r) { r.str(0, "1").str(32, "a").str(128, "d").str(176, "M").str(208, "W"); intsImage(r); }},
        {"no mac=, only wifimac=: missing", "sys_ver=\"1\";alias=\"a\";deviceid=\"d\";wifimac=\"W\";" + ints, 0,
         [](RecordImage& r) { r.str(0, "1").str(32, "a").str(128, "d"); }},
        {"alias of 95 characters fits",
         "sys_ver=\"1\";alias=\"" + std::string(95, 'a') + "\";deviceid=\"d\";mac=\"m\";wifimac=\"w\";" + ints, 1,
         [&](RecordImage& r) { r.str(0, "1").str(32, std::string(95, 'a')).str(128, "d").str(176, "m").str(208, "w"); intsImage(r); }},
    });
}

TEST(CgiReplies, PtzParams)
{
    // The values 1 to 10 number the keys in reply order, so each one in the expected record tells
    // which key it came from.
    const std::string full = "ptz_patrol_rate=1;ptz_patrol_up_rate=2;ptz_patrol_down_rate=3;ptz_patrol_left_rate=4;"
                             "ptz_patrol_right_rate=5;ptz_center_onstart=6;ptz_disppreset=7;led_mode=8;preset_onstart=9;"
                             "ptruntimes=10;";
    // In the second case the first key is missing, and the up rate behind it is not stored
    // although it is in the text.
    RunReplyCases(&P::UnpacketPtzParam, {
        {"all keys", full, 1,
         [](RecordImage& r) {
             // The order in the record differs from the reply: led_mode comes first with 8, then
             // ptz_center_onstart with 6 and ptruntimes with 10, and the patrol rates start at 12.
             r.i32(0, 8).i32(4, 6).i32(8, 10).i32(12, 1).i32(16, 2).i32(20, 3).i32(24, 4).i32(28, 5).i32(32, 7).i32(36, 9);
         }},
        {"ptz_patrol_rate= is not the tail of another key",
         "xptz_patrol_rate=1;ptz_patrol_up_rate=2;", 0, nullptr},
        {"ptruntimes missing", full.substr(0, full.find("ptruntimes")), 0,
         [](RecordImage& r) {
             // The field at offset 8 is left out, since ptruntimes is the last key read; the other
             // nine are already stored by then.
             r.i32(0, 8).i32(4, 6).i32(12, 1).i32(16, 2).i32(20, 3).i32(24, 4).i32(28, 5).i32(32, 7).i32(36, 9);
         }},
    });
}

TEST(CgiReplies, DdnsParams)
{
    // ddns_status must stay last, because the second case drops it by cutting the text at its
    // name.
    const std::string full = "ddns_service=3;ddns_proxy_svr=\"proxy\";ddns_host=\"me.example\";ddns_user=\"u\";ddns_pwd=\"p\";"
                             "ddns_proxy_port=8080;ddns_mode=1;ddns_status=2;";
    RunReplyCases(&P::UnpacketDdnsParam, {
        {"all keys", full, 1,
         [](RecordImage& r) {
             // After the first number come four texts of 64 bytes, so they start at 4 and not at a
             // multiple of 64. The mode at 260 stands before the proxy port at 264, the reverse of
             // the reply.
             r.i32(0, 3).str(4, "u").str(68, "p").str(132, "me.example").str(196, "proxy").i32(260, 1).i32(264, 8080).i32(268, 2);
         }},
        {"ddns_status missing", full.substr(0, full.find("ddns_status")), 0,
         [](RecordImage& r) {
             // The same bytes as above without the status: a result of 0 does not clear the fields
             // already read.
             r.i32(0, 3).str(4, "u").str(68, "p").str(132, "me.example").str(196, "proxy").i32(260, 1).i32(264, 8080);
         }},
    });
}

}  // namespace

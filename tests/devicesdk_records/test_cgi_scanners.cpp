/*
 * Checks the parser's scanning steps on short texts: finding a key, reading a quoted text, reading
 * a number, and judging the answer to a set command. The tests walk tables of cases and print the
 * text of a case that fails. Outputs are filled with a marker before a call, so "left unchanged"
 * can be told from "set to zero or empty". The last test covers null records and null texts for
 * whole replies. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "devicesdk/records/VX_CCgiPacket.h"

namespace {

TEST(CgiScanners, FindKeyMatchesWholeKeysOutsideQuotedValues)
{
    // The key includes its closing "=" or "[", and expectAt is counted from the start of the text.
    struct Case { const char* text; const char* key; int expectAt; };  // -1: not found
    const Case cases[] = {
        {"port=81;", "port=", 0},
        {"lantcp_port=8080;port=81;", "port=", 17},          // not the suffix of a longer key
        {"lantcp_port=8080;", "port=", -1},
        {"a=1;\r\nport=2;", "port=", 6},                      // after a line break
        {"alias=\"x;port=9\";port=10;", "port=", 17},         // not inside another pair's value
        {"alias=\"x;port=9;", "port=", 9},                    // an unclosed quote hides nothing
        {"ua_enable[3]=\"1\";", "ua_enable[", 0},
        {"xua_enable[3]=\"1\";", "ua_enable[", -1},
        {"ap_ssid[0] =\"n\";", "ap_ssid[0] =", 0},
        {"", "port=", -1},
    };
    for (const auto& c : cases) {
        const char* at = VX_CCgiPacket::FindKey(c.text, c.key);
        // A null result is turned into -1 first, since subtracting from a null pointer would have
        // no meaning.
        EXPECT_EQ(at ? int(at - c.text) : -1, c.expectAt) << c.text;
    }
    EXPECT_EQ(VX_CCgiPacket::FindKey(nullptr, "a="), nullptr);
    EXPECT_EQ(VX_CCgiPacket::FindKey("a=1", nullptr), nullptr);
    EXPECT_EQ(VX_CCgiPacket::FindKey("a=1", ""), nullptr);
    // The search starts at md0=, so the md1= at offset 0 is passed over and the one at 12 is
    // found. The offset is still counted from the start of the whole text.
    const char* text = "md1=1;md0=2;md1=3;";
    EXPECT_EQ(VX_CCgiPacket::FindKey(text, "md1=", text + 6) - text, 12) << "search from a position";
}

// Two limits hold together: a value has at most 128 characters, and it must fit the field with its
// NUL. A value over either limit is refused whole and not cut.
TEST(CgiScanners, StringValues)
{
    // 128 characters need a width of 129. The 129-character value is refused even with a width of
    // 256, which shows that the limit does not come from the field.
    const std::string v128(128, 'v');
    const std::string v129(129, 'v');
    // Keep width below the 300 bytes of buf, or no guard bytes remain behind the field, and at
    // least 4, or the "ZZZ" marker reaches into them.
    struct Case { std::string text; const char* key; size_t width; int expect; std::string value; };
    const Case cases[] = {
        {"ntp_svr=\"pool.ntp.org\";", "ntp_svr=", 64, 1, "pool.ntp.org"},
        {"ntp_svr=\"\";", "ntp_svr=", 64, 1, ""},                          // empty value
        {"name=\"a\";name=\"b\";", "name=", 64, 1, "a"},                   // first occurrence
        {"name=3;name=\"x\";", "name=", 64, 1, "x"},                       // an unquoted one is passed
        {"devname=\"d\";name=\"x\";", "name=", 64, 1, "x"},                // whole key only
        {"devname=\"d\";", "name=", 64, 0, "ZZZ"},
        {"result=0;", "name=", 64, 0, "ZZZ"},                              // missing: unchanged
        {"name=\"open;", "name=", 64, 0, "ZZZ"},                           // no closing quote
        {"name=\"" + v128 + "\";", "name=", 129, 1, v128},                 // 128 characters fit
        {"name=\"" + v129 + "\";", "name=", 256, 0, "ZZZ"},                // 129 never do
        {"name=\"" + std::string(63, 'w') + "\";", "name=", 64, 1, std::string(63, 'w')},
        {"name=\"" + std::string(64, 'w') + "\";", "name=", 64, 0, "ZZZ"}, // does not fit the field
        {"", "name=", 64, 0, "ZZZ"},
    };
    for (const auto& c : cases) {
        char buf[300];
        memset(buf, 'G', sizeof buf);
        // Overwrites the first four bytes, NUL included. A refused value must leave "ZZZ"
        // readable, and the G bytes from width onwards must survive in either case.
        strcpy(buf, "ZZZ");
        EXPECT_EQ(VX_CCgiPacket::SscanfString(c.text.c_str(), c.key, buf, c.width), c.expect) << c.text;
        EXPECT_EQ(std::string(buf), c.value) << c.text;
        for (size_t i = c.width; i < sizeof buf; ++i)
            ASSERT_EQ(buf[i], 'G') << "written past the field: " << c.text;
    }
}

// The result tells whether the key is there, not whether a number was read: "y=abc;" gives 1 and
// leaves the variable alone. Callers therefore need a sensible value in it beforehand.
TEST(CgiScanners, IntValues)
{
    struct Case { const char* text; const char* key; int expect; int value; };
    // Accepted numbers run from -2147483648 to 4294967295. Those above INT_MAX keep their 32 bits,
    // so 4294967295 reads as -1 and 2147483648 as INT_MIN; one step beyond either end counts as no
    // number.
    const Case cases[] = {
        {"x=1;y=5;", "y=", 1, 5},
        {"x=1;", "y=", 0, -7},                        // absent: unchanged
        {"y=abc;", "y=", 1, -7},                      // present without a number: 1, unchanged
        {"y=;", "y=", 1, -7},
        {"y=-12;y=4;", "y=", 1, -12},                 // first occurrence
        {"y= 8;", "y=", 1, 8},                        // white space as %d skips it
        {"y=+3;", "y=", 1, 3},
        {"y=12abc;", "y=", 1, 12},
        {"lantcp_port=8080;port=81;", "port=", 1, 81},
        {"lantcp_port=8080;", "port=", 0, -7},
        {"y=2147483647;", "y=", 1, INT_MAX},
        {"y=-2147483648;", "y=", 1, INT_MIN},
        {"y=4294967295;", "y=", 1, -1},               // an unsigned 32-bit word keeps its bits
        {"y=2147483648;", "y=", 1, INT_MIN},
        {"y=4294967296;", "y=", 1, -7},               // beyond 32 bits: no number
        {"y=-2147483649;", "y=", 1, -7},
        {"y=99999999999999999999999;", "y=", 1, -7},
    };
    for (const auto& c : cases) {
        int v = -7;
        EXPECT_EQ(VX_CCgiPacket::SscanfInt(c.text, c.key, v), c.expect) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    int v = -7;
    EXPECT_EQ(VX_CCgiPacket::SscanfInt(nullptr, "y=", v), 0);
    EXPECT_EQ(v, -7);
}

// Success is 0 here and failure -1, while the reply operations return 1 for success. The value
// need not be exactly "ok", as "set ok" shows, but it must be quoted.
TEST(CgiScanners, SetResult)
{
    struct Case { const char* text; int expect; };
    const Case cases[] = {
        {"result=\"ok\";", 0},
        {"result=\"set ok\";", 0},
        {"result=\"error\";", -1},
        {"result=0;", -1},            // unquoted
        {"result=\"\";", -1},
        {"", -1},
        {"myresult=\"ok\";", -1},     // whole key only
    };
    for (const auto& c : cases)
        EXPECT_EQ(VX_CCgiPacket::UnpacketSetResult(c.text), c.expect) << c.text;
    EXPECT_EQ(VX_CCgiPacket::UnpacketSetResult(nullptr), -1);
}

TEST(CgiScanners, NullRecordsAndTexts)
{
    EXPECT_EQ(VX_CCgiPacket::UnpacketCameraParam("resolution=1;", nullptr), 0);
    EXPECT_EQ(VX_CCgiPacket::UppacketAlarmParams("", nullptr), 0);
    // With a record, this operation and the UART one return 1 even for an empty text, so the 0
    // here comes from the null record.
    EXPECT_EQ(VX_CCgiPacket::UnpacketDatetimeParam("", nullptr), 0);
    EXPECT_EQ(VX_CCgiPacket::UnpacketGetUartParam("", nullptr), 0);
    EXPECT_EQ(VX_CCgiPacket::UnpacketWifiSearchResult("ap_number=1;", nullptr), 0);
    tagVX_STRU_DATETIME_PARAMS dt{};
    EXPECT_EQ(VX_CCgiPacket::UnpacketDatetimeParam(nullptr, &dt), 1) << "a missing text is the empty text";
    EXPECT_EQ(dt.tz_index, -1);
    tagVX_STRU_CAMERA_PARAMS cam{};
    // The null text is again read as empty, but this reply has required keys, so the result is 0.
    EXPECT_EQ(VX_CCgiPacket::UnpacketCameraParam(nullptr, &cam), 0);
}

}  // namespace

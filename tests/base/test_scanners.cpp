/*
 * Checks the text helpers that pull quoted strings, integers and marked regions out of C strings,
 * the conversions between time and text, and the random port range. Most tests run a table of
 * cases and fill the output with a known value before each call, which shows whether a failing
 * call cleared it or left it alone. The string and region scanners leave an empty string on
 * failure, whereas the integer scanner leaves its result untouched.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/SdkPrefixes.h"

TEST(Scanners, StringValues)
{
    const std::string v128(128, 'v');
    const std::string v129(129, 'v');
    const std::string longText = "name=\"" + v128 + "\";";
    const std::string tooLong = "name=\"" + v129 + "\";";
    struct Case { std::string text; const char* key; int expect; std::string value; };
    const Case cases[] = {
        {"result=0;name=\"cam\";", "name=", 1, "cam"},
        {"name=\"\";", "name=", 1, ""},                       // empty value
        {"name=\"a\";name=\"b\";", "name=", 1, "a"},          // first occurrence wins
        {"devname=3;name=\"x\";", "name=", 1, "x"},           // an unquoted match is skipped
        {"result=0;", "name=", 0, ""},                        // missing key
        {"name=\"open", "name=", 0, ""},                      // closing quote missing
        {longText, "name=", 1, v128},                         // 128 characters fit
        {tooLong, "name=", 0, ""},                            // 129 are refused
        {"", "name=", 0, ""},
    };
    for (const auto& c : cases) {
        // Room for the longest accepted value, 128 characters, and its terminator.
        char dest[129];
        // With 'Z' in every byte, a refused call passes the check below only if it stored a
        // terminator at dest[0].
        memset(dest, 'Z', sizeof dest);
        EXPECT_EQ(pub_SscanfString(c.text.c_str(), c.key, dest, sizeof dest), c.expect) << c.text;
        EXPECT_EQ(std::string(dest), c.value) << c.text;
    }
}

TEST(Scanners, StringNeverWritesPastSmallDestination)
{
    // Guard bytes around a small destination stay untouched whatever the value's length.
    char buf[16 + 8];
    // Layout of the 24 bytes: guard at 0..3, the 16-byte destination at 4..19, guard at 20..23.
    memset(buf, 'G', sizeof buf);
    char* dest = buf + 4;
    EXPECT_EQ(nppub_SscanfString("k=\"0123456789abcdef\";", "k=", dest, 16), 0) << "16 chars need 17 bytes";
    EXPECT_EQ(dest[0], '\0');
    EXPECT_EQ(nppub_SscanfString("k=\"0123456789abcde\";", "k=", dest, 16), 1);
    EXPECT_STREQ(dest, "0123456789abcde");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(buf[i], 'G');
        EXPECT_EQ(buf[4 + 16 + i], 'G');
    }
}

TEST(Scanners, IntValues)
{
    struct Case { const char* text; const char* key; int expect; int value; };
    const Case cases[] = {
        {"x=1;y=5;", "y=", 1, 5},
        {"x=1;", "y=", 0, -7},                 // absent: result untouched
        {"y=abc;", "y=", 1, -7},               // present, no number: 1, result untouched
        {"y=-12;y=4;", "y=", 1, -12},          // first occurrence, negative
        {"y=99999999999;", "y=", 1, -7},       // does not fit an int: untouched
        {"y= 8;", "y=", 1, 8},                 // white space skipped as by %d
        {"", "y=", 0, -7},
    };
    for (const auto& c : cases) {
        // -7 appears in none of the texts, so finding it afterwards means nothing was stored. The
        // return value tells only whether the key was found: "y=abc;" gives 1 and still leaves -7.
        int v = -7;
        EXPECT_EQ(mp4pub_SscanfInt(c.text, c.key, &v), c.expect) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(Scanners, RegionStr)
{
    struct Case { const char* text; const char* b; const char* e; size_t size; bool found; const char* value; };
    const Case cases[] = {
        {"<ip>10.0.0.2</ip>", "<ip>", "</ip>", 32, true, "10.0.0.2"},
        {"<ip></ip>", "<ip>", "</ip>", 32, true, ""},
        {"</ip><ip>x", "<ip>", "</ip>", 32, false, ""},      // end marker only before the begin
        {"no markers", "<ip>", "</ip>", 32, false, ""},
        {"<ip>123456</ip>", "<ip>", "</ip>", 6, false, ""},  // does not fit with its terminator
        {"<ip>12345</ip>", "<ip>", "</ip>", 6, true, "12345"},
    };
    for (const auto& c : cases) {
        char dest[32];
        memset(dest, 'Z', sizeof dest);
        // c.size, not the real 32 bytes, is the limit under test: with 6, "12345" and its
        // terminator just fit and "123456" is refused.
        char* r = pubSCH_GetRegionStr(c.text, c.b, c.e, dest, c.size);
        EXPECT_EQ(r != nullptr, c.found) << c.text;
        EXPECT_STREQ(dest, c.value) << c.text;
    }
}

TEST(Scanners, TimeConversions)
{
    char buf[32];
    ASSERT_EQ(nppub_time_long2str_gmt(0, buf, sizeof buf), 1);
    EXPECT_STREQ(buf, "1970-01-01;00:00:00");
    // 1700000000 is 19675 whole days and 80000 seconds, and 80000 s is 22 h 13 min 20 s.
    ASSERT_EQ(nppub_time_long2str_gmt(1700000000, buf, sizeof buf), 1);
    EXPECT_STREQ(buf, "2023-11-14;22:13:20");
    EXPECT_EQ(nppub_time_long2str_gmt(0, nullptr, 32), 0);
    EXPECT_EQ(nppub_time_long2str_gmt(0, buf, 8), 0) << "too small a buffer";

    // The zone cases are compared with this result, so the test assumes no absolute value for the
    // date beyond its being positive.
    const int64_t base = nppub_time_str2long("2024-03-01 12:00:00", "");
    ASSERT_GT(base, 0);
    // The offset is added with its own sign: +0800 is 8 * 3600 = 28800 s, and -0330 below is 3 *
    // 3600 + 30 * 60 = 12600 s taken away.
    EXPECT_EQ(nppub_time_str2long("2024-03-01 12:00:00", "GMT+0800"), base + 28800);
    EXPECT_EQ(nppub_time_str2long("2024-03-01 12:00:00", "GMT-0330"), base - 12600);
    EXPECT_EQ(nppub_time_str2long("2024-03-01 12:00:00", "GMT+08"), base) << "a cut-off zone adds nothing";
    // A date without a time of day is refused with -1, even though a zone is given.
    EXPECT_EQ(nppub_time_str2long("2024-03-01", "+0100"), -1);
}

TEST(Scanners, RandomPortsStayInRange)
{
    // The range has 190 ports with both ends allowed, so 500 draws sample it but do not prove that
    // every port comes up.
    for (int i = 0; i < 500; ++i) {
        const int p = pubSCH_GenRandPort();
        ASSERT_GE(p, 64000);
        ASSERT_LE(p, 64189);
    }
}

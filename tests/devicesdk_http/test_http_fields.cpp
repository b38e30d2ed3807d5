// Reading the camera's answers: status, single fields, "var name=value;" pairs.
#include "devicesdk/np/HttpFields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The buffer starts as "unchanged", so a caller can tell an empty value written with result 0 from
// a lookup that failed and left the buffer alone. The text is handed back whatever the result is.
int field(const std::string& text, const char* name, std::string* value)
{
    char out[64] = "unchanged";
    const int r = GetFieldText(text.c_str(), text.size(), name, out, sizeof out);
    *value = out;
    return r;
}

TEST(HttpFields, StatusOfText)
{
    EXPECT_EQ(HttpStatusOfText("HTTP/1.1 200 OK\r\n", 17), 200);
    EXPECT_EQ(HttpStatusOfText("HTTP/1.0 401 Unauthorized", 25), 401);
    EXPECT_EQ(HttpStatusOfText("", 0), 0);
    EXPECT_EQ(HttpStatusOfText("HTTP/1.1 2x0 OK", 15), 0);
    // The length passed ends the text after the second status digit. Two digits are not taken as a
    // status, so the result is 0, the same as for empty or null text.
    EXPECT_EQ(HttpStatusOfText("HTTP/1.1 20", 11), 0);
    EXPECT_EQ(HttpStatusOfText(nullptr, 20), 0);
}

TEST(HttpFields, GetField)
{
    const std::string reply =
        "HTTP/1.1 200 OK\r\n"
        "WWW-Authenticate: Digest realm=\"cam\", nonce=\"abc\", qop=\"auth\"\r\n"
        "\r\n"
        "var softVersion='1.2.30.4';\r\n"
        "var aeformat=g711a;\r\n"
        "var Error=-1;\r\n"
        "var empty=;\r\n"
        "var note=a;b;c\r\n"
        "flagonly\r\n";
    struct Case {
        const char* name;
        int result;
        const char* value;
    };
    const Case cases[] = {
        {"softVersion", 0, "'1.2.30.4'"},  // single quotes kept
        {"aeformat", 0, "g711a"},
        {"Error", 0, "-1"},
        {"empty", 0, ""},
        {"note", 0, "a;b"},        // cut at the last ';'
        {"realm", 0, "cam"},       // header style: up to the quote-comma pair
        {"flagonly", 1, "unchanged"},  // present, but without '='
        {"missing", -1, "unchanged"},
    };
    for (const Case& c : cases) {
        std::string value;
        EXPECT_EQ(field(reply, c.name, &value), c.result) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
    std::string value;
    EXPECT_EQ(field("HTTP/1.1 200 OK\r\n\r\nvar a=1;\r\n", "Error", &value), -1);

    // The value is cut to the caller's buffer.
    char small[4];
    EXPECT_EQ(GetFieldText(reply.c_str(), reply.size(), "softVersion", small, sizeof small), 0);
    EXPECT_STREQ(small, "'1.");
}

TEST(HttpFields, ParseCGIValue)
{
    struct Case {
        const char* what;
        const char* text;
        int count;
        std::map<std::string, std::string> pairs;
    };
    const Case cases[] = {
        {"first value of a repeated name stays; quotes trimmed, inner space kept",
         "var a=1;\r\nvar b='x y';\r\nvar a=2;\r\n", 3, {{"a", "1"}, {"b", "x y"}}},
        {"no ';' left at all: a value ends one character before the next var",
         "var a=1\r\nvar b=2", 2, {{"a", "1\r"}, {"b", "2"}}},
        {"a ';' further on ends the value there, across lines",
         "var a=1\r\nvar b=2;", 1, {{"a", "1\r\nvar b=2"}}},
        {"the last pair without ';' takes the rest", "var a=1;var b= tail", 2, {{"a", "1"}, {"b", "tail"}}},
        {"text before the first var is skipped", "junk\r\n<html>var bps_0=2048;", 1, {{"bps_0", "2048"}}},
        {"nothing to read", "no pairs here", 0, {}},
        {"empty text", "", 0, {}},
    };
    for (const Case& c : cases) {
        // The map starts with an entry that no text contains. The comparison below therefore fails
        // unless the parser empties the map first, even when it finds no pair at all.
        std::map<std::string, std::string> map{{"stale", "entry"}};
        // The count is of pairs read, not of entries kept. The first case reads three pairs but
        // ends with two keys, because the second "a" is counted and then not stored.
        EXPECT_EQ(ParseCGIText(c.text, std::strlen(c.text), &map), c.count) << c.what;
        EXPECT_EQ(map, c.pairs) << c.what;
    }
}

TEST(HttpFields, Trim)
{
    char text[] = " \t'abc' \n";
    char* end = text + std::strlen(text);
    char* left = pri_trimLeft(text, end);
    EXPECT_EQ(left, text + 3);
    // The right trim takes the last character, not the end, hence end - 1. It returns the last
    // character kept, 'c' at index 5, and ends the text behind it: the comparison with "abc" needs
    // a terminator at index 6, where the closing quote was.
    char* right = pri_trimRight(end - 1, left);
    EXPECT_EQ(right, text + 5);
    EXPECT_STREQ(left, "abc");
}

}  // namespace

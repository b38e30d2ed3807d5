// The command channel's byte layer from tables: command heads and request lines per family,
// the compression step both ways (a 100 KB answer round trip, the answer limit), percent coding
// with every reserved character, the answer stream's handling of bad input, the channel's login
// answers without a session, and camsim's CGI answers and settings.
#include <gtest/gtest.h>

#include <algorithm>

#include <random>
#include <string>
#include <vector>

#include "CgiAnswer.h"
#include "CgiRequests.h"
#include "RequestLog.h"
#include "TestSupport.h"
#include "devicesdk/channel/VX_CP2PChannel.h"
#include "devicesdk/channel/VX_CommandCodec.h"
#include "devicesdk/channel/VX_ReplyStream.h"

namespace {

// Builds the 8 bytes that stand before a command or answer on the wire. The magic is not set here,
// so it comes from CommandHead's own default, which HeadBytes pins to 0x0A01. The length is taken
// as given and not checked against a body, which lets the tests below write heads that claim more
// than follows.
std::string head(uint16_t cmd, uint16_t len, uint16_t ver)
{
    vxcmd::CommandHead h;
    h.command = cmd;
    h.length = len;
    h.version = ver;
    // PackHead writes through a raw pointer, so the string must already have its full 8 bytes.
    std::string b(8, '\0');
    vxcmd::PackHead(h, reinterpret_cast<uint8_t*>(&b[0]));
    return b;
}

// A helper that returns a value cannot use ASSERT, since gtest's fatal checks return from a void
// function. A failed compression is therefore recorded and the test goes on with whatever wire
// holds.
std::string compressed(const std::string& plain)
{
    std::string wire;
    EXPECT_TRUE(vxcmd::EncodeCompressed(reinterpret_cast<const uint8_t*>(plain.data()), int(plain.size()), &wire));
    return wire;
}

TEST(CommandCodec, HeadBytes)
{
    // The explicit length 8 is needed because the literals contain zero bytes; without it the
    // string would end after 01 0A. The fields are little-endian in the order magic, command,
    // length, version: 0x1234 becomes 34 12, and 26 becomes 1A 00.
    EXPECT_EQ(head(0, 0x1234, 0x4D01), std::string("\x01\x0A\x00\x00\x34\x12\x01\x4D", 8));
    EXPECT_EQ(head(0x7000, 26, 0), std::string("\x01\x0A\x00\x70\x1A\x00\x00\x00", 8));
    const std::string b = head(0x60A0, 9, 0x5803);
    const vxcmd::CommandHead h = vxcmd::UnpackHead(reinterpret_cast<const uint8_t*>(b.data()));
    EXPECT_EQ(h.magic, 0x0A01);
    EXPECT_EQ(h.command, 0x60A0);
    EXPECT_EQ(h.length, 9);
    EXPECT_EQ(h.version, 0x5803);
}

TEST(CommandCodec, Families)
{
    struct Case {
        uint16_t v;
        bool known, compressed, coded;
    };
    // The rows sit on the edges of the ranges. In the 0x4D group, 01 is plain, 02 compresses
    // without percent coding, 03 and 09 do both, and 0A is no longer known. The 0x58 rows compress
    // but do not code, so neither property can be derived from the other.
    const Case cases[] = {
        {0x0100, true, false, false}, {0x4D01, true, false, false}, {0x4D02, true, true, false},
        {0x4D03, true, true, true},   {0x4D09, true, true, true},   {0x4D0A, false, false, false},
        {0x5801, true, true, false},  {0x5809, true, true, false},  {0x1234, false, false, false},
        {0xFFFF, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vxcmd::IsKnownFamily(c.v), c.known) << std::hex << c.v;
        EXPECT_EQ(vxcmd::IsCompressedFamily(c.v), c.compressed) << std::hex << c.v;
        EXPECT_EQ(vxcmd::WantsPercentCoding(c.v), c.coded) << std::hex << c.v;
    }
}

// The common request line per family: plain credentials, or coded ones for the coding families.
TEST(CommandCodec, RequestLinePerFamily)
{
    struct Case {
        uint16_t family;
        const char* expect;
    };
    const Case cases[] = {
        {0x0100, "GET /get_params.cgi?ex=1&loginuse=ad min&loginpas=a&b=c&user=ad min&pwd=a&b=c&manuf=vexlomar&"},
        {0x4D01, "GET /get_params.cgi?ex=1&loginuse=ad min&loginpas=a&b=c&user=ad min&pwd=a&b=c&manuf=vexlomar&"},
        {0x4D05, "GET /get_params.cgi?ex=1&loginuse=ad%20min&loginpas=a%26b%3Dc&user=ad%20min&pwd=a%26b%3Dc&manuf=vexlomar&"},
        {0x5801, "GET /get_params.cgi?ex=1&loginuse=ad min&loginpas=a&b=c&user=ad min&pwd=a&b=c&manuf=vexlomar&"},
    };
    for (const Case& c : cases) {
        // PercentEncoding works in place and lengthens the text, so the fields need spare room:
        // "a&b=c" grows from 5 to 9 characters as "a%26b%3Dc". They are filled afresh for every
        // family because coding a field twice would turn its "%" into "%25".
        char user[64] = "ad min", pwd[64] = "a&b=c";
        if (vxcmd::WantsPercentCoding(c.family)) {
            vxcmd::PercentEncoding(user, vxcmd::kReservedChars, sizeof(user));
            vxcmd::PercentEncoding(pwd, vxcmd::kReservedChars, sizeof(pwd));
        }
        std::string line;
        // FormatCgiCommon does no coding of its own, as the plain families' rows show, so the
        // credentials must be coded before this call. It puts "GET /" in front and writes the pair
        // twice, as loginuse/loginpas and as user/pwd.
        ASSERT_TRUE(vxcmd::FormatCgiCommon("get_params.cgi?ex=1&", user, pwd, &line));
        EXPECT_EQ(line, c.expect) << std::hex << c.family;
        // On the wire: plain families send the text behind the head; compressing ones send the
        // scrambled zlib stream, whose head carries the product type.
        if (vxcmd::IsCompressedFamily(c.family)) {
            const std::string wire = compressed(line);
            std::string back;
            ASSERT_EQ(vxcmd::DecodeCompressed(reinterpret_cast<const uint8_t*>(wire.data()), int(wire.size()), 4096, &back), 0);
            EXPECT_EQ(back, line);
            // zlib's 0x78 0x9C start, with byte 1 XORed by byte 0.
            EXPECT_EQ(uint8_t(wire[0]), 0x78);
            // The value is 0xE4. Both sides are cast to uint8_t because a plain char may be signed
            // and would then compare as -28.
            EXPECT_EQ(uint8_t(wire[1]), uint8_t(0x9C ^ 0x78));
        }
    }
}

TEST(CommandCodec, CompressedRoundTripOf100KB)
{
    // The fixed seed gives the same text on every run, so a failure can be repeated. The loop
    // appends whole lines until at least 102400 bytes are there, so the text ends slightly above
    // 100 KB.
    std::mt19937 gen(5);
    std::string plain;
    while (plain.size() < 100 * 1024)
        plain += "var ap_ssid[" + std::to_string(plain.size()) + "]=\"net" + std::to_string(gen() % 1000) + "\";\r\n";
    const std::string wire = compressed(plain);
    // The length field of a command head has 16 bits, so an answer whose compressed form reached
    // 65536 bytes could not be sent behind one head.
    ASSERT_LT(wire.size(), 65536u);
    std::string back;
    ASSERT_EQ(vxcmd::DecodeCompressed(reinterpret_cast<const uint8_t*>(wire.data()), int(wire.size()),
                  vxcmd::kMaxInflatedAnswer, &back), 0);
    EXPECT_EQ(back, plain);
    // Beyond the stated maximum: refused whole, never cut.
    EXPECT_EQ(vxcmd::DecodeCompressed(reinterpret_cast<const uint8_t*>(wire.data()), int(wire.size()), 50000, &back), -2);
    // back still held the whole text from the successful call, so an empty string here proves that
    // a refusal clears the output and does not leave an older answer in it.
    EXPECT_TRUE(back.empty());
    // Not a stream, and too short: -1.
    EXPECT_EQ(vxcmd::DecodeCompressed(reinterpret_cast<const uint8_t*>("abcdefgh"), 8, 4096, &back), -1);
    EXPECT_EQ(vxcmd::DecodeCompressed(reinterpret_cast<const uint8_t*>(wire.data()), 4, 4096, &back), -1);
    // Without its last 3 bytes the zlib stream never reaches its end, and that counts as an error
    // even if most of the text could be inflated. The limit of 1 << 20 is well above the text's
    // size, so the result cannot be the -2 of an answer that is too large.
    EXPECT_EQ(vxcmd::DecodeCompressed(reinterpret_cast<const uint8_t*>(wire.data()), int(wire.size()) - 3, 1 << 20, &back), -1);
}

TEST(CommandCodec, PercentCoding)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"a b&c", "a%20b%26c"},
        {"& \\\"%+=", "%26%20%5C%22%25%2B%3D"},
        {"plain-text_123", "plain-text_123"},
        {"", ""},
    };
    // Both functions change the buffer in place and return the new text length. The second row has
    // 7 reserved characters, so coding returns 21 and decoding brings it back to 7.
    for (const Case& c : cases) {
        char buf[64];
        strcpy(buf, c.in);
        EXPECT_EQ(vxcmd::PercentEncoding(buf, vxcmd::kReservedChars, sizeof(buf)), int(strlen(c.out))) << c.in;
        EXPECT_STREQ(buf, c.out);
        EXPECT_EQ(vxcmd::PercentDecoding(buf), int(strlen(c.in)));
        EXPECT_STREQ(buf, c.in);
    }
    // Too long for the field or the work area: unchanged.
    char small[8] = "a a a a";
    // The field is already full with 7 characters and the NUL. Coding its three spaces would need
    // 4 + 3 * 3 = 13 characters, so the call must refuse before it writes anything.
    EXPECT_EQ(vxcmd::PercentEncoding(small, vxcmd::kReservedChars, sizeof(small)), -2);
    EXPECT_STREQ(small, "a a a a");
    // Coded, this would be 300 characters. The result is -1 and not the -2 of the small field,
    // although a field of 101 bytes is too short as well, so callers that tell the two codes apart
    // must not expect -2 for every field that is too short.
    std::string many(100, '&');
    std::vector<char> big(many.begin(), many.end());
    big.push_back('\0');
    EXPECT_EQ(vxcmd::PercentEncoding(big.data(), vxcmd::kReservedChars, int(big.size())), -1);
    // A "%" without two hex digits stays.
    char odd[16] = "50%%2G%4";
    // None of the three "%" can be decoded: the first is followed by another "%", the second by
    // "2G", and the last has a single digit before the end. The length therefore stays 8.
    EXPECT_EQ(vxcmd::PercentDecoding(odd), 8);
    EXPECT_STREQ(odd, "50%%2G%4");
}

// --- The answer stream.

struct Collect : VX_ReplyStream::Sink {
    // The stream asks the sink for the product type and goes by that answer, not by the version in
    // the head. This default is a plain family, so text passes through as it came;
    // CompressedAnswers replaces it to switch inflating on.
    uint16_t product = 0x4D01;
    std::vector<std::pair<int, std::string>> answers;
    int dropped = 0;
    uint16_t onHead(const vxcmd::CommandHead&) override { return product; }
    void onAnswer(int command, char* data, int length) override
    {
        // The stream promises a readable NUL just behind the text, outside the stated length, so
        // that answers can be parsed as C strings.
        EXPECT_EQ(data[length], '\0');
        answers.emplace_back(command, std::string(data, size_t(length)));
    }
    void onDropped(int) override { ++dropped; }
};

TEST(ReplyStream, BadInputCostsOnlyItself)
{
    const std::string good = head(0x60A0, 10, 0x4D01) + "result=0;\n";
    struct Case {
        const char* name;
        std::string bytes;
        size_t answers;
        long skipped;
        size_t wanted;  // what a reader asks for next: the rest of the head or of the answer
    };
    // good is 18 bytes long: the head and 10 characters of text. A head with length zero yields no
    // answer and does not count as skipped bytes. For the last two rows the stream still waits: 3
    // of 8 head bytes leave 5 wanted, and 3 of 60000 answer bytes leave 59997.
    const Case cases[] = {
        {"one answer", good, 1, 0, 8},
        {"wrong magic before", std::string("\x02\x0B\x00\x60\x03\x00\x01\x4D", 8) + good, 1, 8, 8},
        {"garbage before", std::string(37, 'z') + good, 1, 37, 8},
        {"zero length then answer", head(0x6015, 0, 0x4D01) + good, 1, 0, 8},
        {"truncated head", good + std::string("\x01\x0A\x00", 3), 1, 0, 5},
        {"length beyond what came", good + head(0x6002, 60000, 0x4D01) + "abc", 1, 0, 59997},
    };
    for (const Case& c : cases) {
        VX_ReplyStream s;
        Collect sink;
        // Byte by byte and all at once give the same.
        for (char ch : c.bytes)
            s.feed(reinterpret_cast<const uint8_t*>(&ch), 1, sink);
        EXPECT_EQ(sink.answers.size(), c.answers) << c.name;
        EXPECT_EQ(s.skippedBytes(), c.skipped) << c.name;
        VX_ReplyStream s2;
        Collect sink2;
        s2.feed(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), sink2);
        EXPECT_EQ(sink2.answers, sink.answers) << c.name;
        EXPECT_EQ(s.wanted(), c.wanted) << c.name;
        EXPECT_EQ(s2.wanted(), c.wanted) << c.name;
        // A reader that asks for exactly what is wanted each time gets the same answers, and
        // never asks for a byte beyond the answer it is completing.
        VX_ReplyStream s3;
        Collect sink3;
        size_t at = 0;
        while (at < c.bytes.size()) {
            // The input may end inside a head or an answer, so the last read is cut to what is
            // left.
            const size_t n = std::min(s3.wanted(), c.bytes.size() - at);
            // A stream that wanted nothing while input remains would keep this loop from ever
            // advancing.
            ASSERT_GT(n, 0u) << c.name;
            s3.feed(reinterpret_cast<const uint8_t*>(c.bytes.data() + at), n, sink3);
            at += n;
        }
        EXPECT_EQ(sink3.answers, sink.answers) << c.name;
        EXPECT_EQ(s3.wanted(), c.wanted) << c.name;
    }
}

TEST(ReplyStream, CompressedAnswers)
{
    // One repeated letter compresses to very little, so the wire form is small while the inflated
    // text is far larger. This shows that the limit applies to the inflated size and not to what
    // was received.
    const std::string big(20000, 'q');
    const std::string wire = compressed(big);
    struct Case {
        const char* name;
        std::string bytes;
        int limit;
        std::string expect;
        int dropped;
    };
    // Two kinds of failure are told apart. An answer that would inflate beyond the limit goes to
    // onDropped and is not delivered, whereas bytes that cannot be inflated still arrive as an
    // answer with empty text, so the command number is not lost. Command 0x6015 skips inflating
    // even for a compressing family.
    const Case cases[] = {
        {"inflates beyond 8 KB, whole", head(0x602A, uint16_t(wire.size()), 0x4D05) + wire, vxcmd::kMaxInflatedAnswer, big, 0},
        {"beyond the limit: dropped", head(0x602A, uint16_t(wire.size()), 0x4D05) + wire, 10000, "", 1},
        {"not inflatable: empty", head(0x6002, 6, 0x4D05) + "abcdef", vxcmd::kMaxInflatedAnswer, "", 0},
        {"shorter than 5: empty", head(0x6002, 3, 0x4D05) + "abc", vxcmd::kMaxInflatedAnswer, "", 0},
        {"snapshot stays raw", head(0x6015, 4, 0x4D05) + "\xFF\xD8\xFF\xD9", vxcmd::kMaxInflatedAnswer, "\xFF\xD8\xFF\xD9", 0},
    };
    for (const Case& c : cases) {
        VX_ReplyStream s(c.limit);
        Collect sink;
        sink.product = 0x4D05;
        s.feed(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), sink);
        EXPECT_EQ(sink.dropped, c.dropped) << c.name;
        if (c.dropped == 0) {
            ASSERT_EQ(sink.answers.size(), 1u) << c.name;
            EXPECT_EQ(sink.answers[0].second, c.expect) << c.name;
        } else {
            EXPECT_TRUE(sink.answers.empty()) << c.name;
        }
    }
}

// --- The channel's answer handling without a session: statuses kept for a late callback.

struct Seen {
    std::vector<int> statuses;
    std::vector<std::string> details;
    std::vector<unsigned> ids;
};
// Notes the id of every message, but takes a status apart only when the length matches the record
// exactly, so a record of another size shows up in ids and not in statuses.
int record(char*, unsigned id, char* data, unsigned len, void* user)
{
    auto* s = static_cast<Seen*>(user);
    s->ids.push_back(id);
    if (id == VXP2P_MSG_CONNECT_STATUS && len == sizeof(tag_MSG_CONNECT_STATUS)) {
        tag_MSG_CONNECT_STATUS rec;
        // The bytes arrive as a plain char pointer with no promise of alignment, so the record is
        // copied out instead of being read through a cast.
        memcpy(&rec, data, sizeof(rec));
        s->statuses.push_back(rec.status);
        s->details.push_back(rec.detail);
    }
    return 0;
}

TEST(ChannelAnswers, LoginOutcomesAndTheLimit)
{
    struct Case {
        std::string answers;  // text answers of command 0x60A0 / 0x6102 after the first
        std::vector<int> expect;
        const char* detail;
    };
    auto login = [](const std::string& text) { return head(0x60A0, uint16_t(text.size()), 0x4D01) + text; };
    // A first "result=-1;" reports nothing, because the answer to a login check without
    // credentials looks just like this, as camsim's anonymous case below shows. The same text a
    // second time means a wrong password. Four answers of 4, or an empty result followed by three
    // of them, end in a single status and not one per answer.
    const Case cases[] = {
        {login("result=-1;") + login("result=0;"), {CONNECT_STATUS_CONNECTED}, ""},
        {login("result=-1;") + login("result=-1;"), {CONNECT_STATUS_WRONG_USER_PWD}, ""},
        {login("result=4;") + login("result=4;") + login("result=4;") + login("result=4;"), {CONNECT_STATUS_INVALID_REQUEST}, ""},
        {login("result=;") + login("result=4;") + login("result=4;") + login("result=4;"), {CONNECT_STATUS_INVALID_REQUEST}, ""},
        {login("no result here"), {}, ""},
        {head(0x6102, 21, 0x4D01) + "exceed_max_user=1234;", {CONNECT_STATUS_EXCEED_MAX_USER}, "1234"},
    };
    for (const Case& c : cases) {
        VX_CP2PChannel ch(nullptr, nullptr, "VXL-1-A", "admin", "pw");
        Seen seen;
        ch.RegistRecvMsgCallBack(record, &seen);
        ch.FeedReplyBytes(reinterpret_cast<const uint8_t*>(c.answers.data()), c.answers.size());
        EXPECT_EQ(seen.statuses, c.expect) << c.answers;
        // The row without a result expects no status, and back() on an empty vector would be
        // undefined.
        if (!c.expect.empty()) {
            EXPECT_EQ(seen.details.back(), c.detail);
        }
    }
}

TEST(ChannelAnswers, FamilyIsLearntOnce)
{
    VX_CP2PChannel ch(nullptr, nullptr, "VXL-1-A", "admin", "pw");
    // The first head names 0x5802 and the second 0x4D05; the later one must not replace the
    // family, since requests are coded and compressed according to it.
    const std::string a = head(0x60A0, 10, 0x5802) + "result=-1;";
    const std::string b = head(0x6015, 2, 0x4D05) + "ab";
    ch.FeedReplyBytes(reinterpret_cast<const uint8_t*>(a.data()), a.size());
    ch.FeedReplyBytes(reinterpret_cast<const uint8_t*>(b.data()), b.size());
    EXPECT_EQ(ch.GetProductType(nullptr, nullptr, nullptr, nullptr), 0x5802);
}

TEST(ChannelAnswers, UserMessageAnswers)
{
    VX_CP2PChannel ch(nullptr, nullptr, "VXL-1-A", "admin", "pw");
    Seen seen;
    ch.RegistRecvMsgCallBack(record, &seen);
    std::string rec16(16, '\0');
    // The message id sits at offset 12 of a 16-byte record, low byte first: 89 13 is 0x1389, or
    // 5001.
    rec16[12] = char(0x89);
    rec16[13] = char(0x13);  // id 5001
    const std::string bytes = head(0x7000, 10, 0x4D01) + std::string(10, 'x')  // too short: dropped
        + head(0x7010, 16, 0x4D01) + rec16 + head(0x7000, 19, 0x4D01) + rec16 + "abc";
    ch.FeedReplyBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    // The two delivered answers carry different commands, 0x7010 and 0x7000, yet report the same
    // id, so the id comes from the record and not from the head. A record with nothing behind it
    // (16 bytes) is valid, as is one with 3 bytes of payload (19).
    EXPECT_EQ(seen.ids, (std::vector<unsigned>{5001, 5001}));
}

// --- camsim's CGI answers and settings.

TEST(CamsimAnswers, SetChangesALaterGetAndTheLogHidesPasswords)
{
    lvtest::TempDir dir("lv-camsim");
    CamOptions o;
    CamSettings settings(dir.file("cam.conf"));
    ASSERT_TRUE(settings.load("secret"));
    CgiAnswer answer(o, settings);

    CgiRequest req;
    ASSERT_TRUE(ParseCgiRequest("GET /set_datetime.cgi?tz=-3600&ntp_svr=time.example&loginuse=admin&loginpas=secret&", &req));
    const auto set = answer.answer(req);
    ASSERT_EQ(set.replies.size(), 1u);
    EXPECT_EQ(set.replies[0].command, 0x6013);
    EXPECT_EQ(set.replies[0].text, "result=0;\r\n");

    ASSERT_TRUE(ParseCgiRequest("GET /get_params.cgi?ex=1&loginuse=admin&loginpas=secret&", &req));
    const auto get = answer.answer(req);
    ASSERT_EQ(get.replies.size(), 1u);
    EXPECT_EQ(get.replies[0].command, 0x6002);
    EXPECT_NE(get.replies[0].text.find("var tz=-3600;\r\n"), std::string::npos);
    EXPECT_NE(get.replies[0].text.find("var ntp_svr=\"time.example\";\r\n"), std::string::npos);
    EXPECT_EQ(get.replies[0].text.find("loginpas"), std::string::npos);

    // The file keeps the change for a camera that restarts.
    CamSettings again(dir.file("cam.conf"));
    // The password given to load is just a starting value: once the file exists, its stored
    // account wins, so "secret" still works after loading with "other".
    ASSERT_TRUE(again.load("other"));
    EXPECT_EQ(again.get("tz"), "-3600");
    EXPECT_TRUE(again.checkAccount("admin", "secret"));

    EXPECT_EQ(RequestLog::Redacted("GET /check_user.cgi?loginuse=a&loginpas=p%20w&user=a&pwd=p%20w&manuf=vexlomar&"),
        "GET /check_user.cgi?loginuse=a&loginpas=***&user=a&pwd=***&manuf=vexlomar&");
    // The parameter name must match as a whole, so oldpwd keeps its value, and an empty password
    // is masked too, which hides that it was empty.
    EXPECT_EQ(RequestLog::Redacted("GET /x.cgi?oldpwd=1&pwd="), "GET /x.cgi?oldpwd=1&pwd=***");
}

// A scripted list's entry per answer: in order, the last repeating; no number gives 0.
TEST(CamsimAnswers, ListEntries)
{
    struct Case {
        const char* list;
        unsigned n;
        const char* entry;
    };
    // n counts from 0, so 3 is the last entry of "4,4,1,0" and 9 falls back to it. In "7," the
    // comma opens a second, empty entry, which gives 0 and not a repeated 7.
    const Case cases[] = {
        {"4,4,1,0", 0, "4"}, {"4,4,1,0", 2, "1"}, {"4,4,1,0", 3, "0"}, {"4,4,1,0", 9, "0"}, {"-1", 0, "-1"},
        {"-1", 5, "-1"},     {"", 0, "0"},        {"2,x,3", 1, "0"},   {"2,,3", 1, "0"},    {"7,", 1, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListEntry(c.list, c.n), c.entry) << c.list << " " << c.n;
}

TEST(CamsimAnswers, LoginBehaviours)
{
    lvtest::TempDir dir("lv-camsim");
    CamSettings settings(dir.file("cam.conf"));
    ASSERT_TRUE(settings.load("pw"));
    CgiRequest anon, creds, wrong;
    ParseCgiRequest("GET /check_user.cgi?c=2", &anon);
    ParseCgiRequest("GET /check_user.cgi?loginuse=admin&loginpas=pw&user=admin&pwd=pw&manuf=vexlomar&", &creds);
    ParseCgiRequest("GET /check_user.cgi?loginuse=admin&loginpas=no&user=admin&pwd=no&manuf=vexlomar&", &wrong);
    struct Case {
        LoginBehaviour b;
        const CgiRequest* req;
        size_t replies;
        uint16_t command;
        const char* textStart;
        bool close;
    };
    // An accepting camera gives the anonymous request and the wrong password the same
    // "result=-1;", so a client has to remember which request it sent. InvalidApp sends two
    // replies to one request. Silent and Drop both reply nothing and differ in whether the session
    // is closed.
    const Case cases[] = {
        {LoginBehaviour::Accept, &anon, 1, 0x60A0, "result=-1;", false},
        {LoginBehaviour::Accept, &creds, 1, 0x60A0, "result=0;", false},
        {LoginBehaviour::Accept, &wrong, 1, 0x60A0, "result=-1;", false},
        {LoginBehaviour::Refuse, &creds, 1, 0x60A0, "result=-1;", false},
        {LoginBehaviour::InvalidApp, &creds, 2, 0x60A0, "result=4;", false},
        {LoginBehaviour::TooMany, &creds, 1, 0x6102, "exceed_max_user=4;", false},
        {LoginBehaviour::Silent, &creds, 0, 0, "", false},
        {LoginBehaviour::Drop, &creds, 0, 0, "", true},
    };
    for (const Case& c : cases) {
        CamOptions o;
        o.login = c.b;
        CgiAnswer answer(o, settings);
        const auto out = answer.answer(*c.req);
        // This has to be fatal, because the checks below read replies[0].
        ASSERT_EQ(out.replies.size(), c.replies) << int(c.b);
        EXPECT_EQ(out.closeSession, c.close);
        if (c.replies) {
            EXPECT_EQ(out.replies[0].command, c.command);
            EXPECT_EQ(out.replies[0].text.compare(0, strlen(c.textStart), c.textStart), 0) << out.replies[0].text;
        }
    }
}

}  // namespace

// --- Requests as they leave for the wire, per product family: exact head and text.

namespace {

struct WireCase {
    uint16_t family;
    int code;          // request code of SetSystemParams, or 0 for the user message below
    const char* text;  // the plain request text (empty for the user message)
};

// Takes the next queued request and returns its bytes, empty when there was none. The tests here
// show four results in taken: 1 for a request to send, 0 for an empty queue, 2 for one the library
// answered itself, and -1 when a corrupt queue was dropped.
std::string wireOf(VX_CP2PChannel& ch, int* taken)
{
    std::vector<uint8_t> out;
    *taken = ch.TakeWireCommand(&out);
    return std::string(out.begin(), out.end());
}

}  // namespace

TEST(ChannelRequests, ExactBytesPerFamily)
{
    const std::string login = "loginuse=ad%20min&loginpas=p%26w&user=ad%20min&pwd=p%26w&manuf=vexlomar&";
    const std::string plainLogin = "loginuse=ad min&loginpas=p&w&user=ad min&pwd=p&w&manuf=vexlomar&";
    // The rows cover plain, compressing and coding families, and 0x1234, which is not a known
    // family and must be served like a plain one.
    const WireCase cases[] = {
        {0x0100, 2, "GET /get_camera_params.cgi?"},
        {0x4D01, 4, "GET /get_params.cgi?ex=1&"},
        {0x4D05, 4, "GET /get_params.cgi?ex=1&"},
        {0x5801, 5, "GET /snapshot.cgi?"},
        {0x1234, 20, "GET /wifi_scan.cgi?"},
        {0x4D09, 41, "GET /get_devinfo.cgi?"},
    };
    for (const WireCase& c : cases) {
        VX_CP2PChannel ch(nullptr, nullptr, "VXL-1-A", "ad min", "p&w");
        ch.SetOnlineForTesting(c.family);
        ASSERT_EQ(ch.SetSystemParams(c.code, nullptr, 0), 1) << c.text;
        int taken = 0;
        const std::string wire = wireOf(ch, &taken);
        ASSERT_EQ(taken, 1) << c.text;
        const std::string expectText = c.text + (vxcmd::WantsPercentCoding(c.family) ? login : plainLogin);
        const vxcmd::CommandHead h = vxcmd::UnpackHead(reinterpret_cast<const uint8_t*>(wire.data()));
        EXPECT_EQ(h.magic, 0x0A01);
        EXPECT_EQ(h.command, 0);
        // The length counts what follows the 8-byte head as it is sent, so for a compressing
        // family it is the compressed size and not that of the text.
        EXPECT_EQ(h.length, wire.size() - 8);
        if (vxcmd::IsCompressedFamily(c.family)) {
            EXPECT_EQ(h.version, c.family) << c.text;
            std::string plain;
            ASSERT_EQ(vxcmd::DecodeCompressed(reinterpret_cast<const uint8_t*>(wire.data()) + 8, int(wire.size()) - 8,
                          4096, &plain), 0);
            EXPECT_EQ(plain, expectText);
        } else {
            // A plain family's request carries version 0 even when the family is known, as with
            // 0x4D01; the product type goes into the head just for compressing families.
            EXPECT_EQ(h.version, 0) << c.text;
            EXPECT_EQ(wire.substr(8), expectText);
        }
        // Taking a request removes it from the queue, so a second take must find nothing and leave
        // the output empty.
        EXPECT_EQ(wireOf(ch, &taken), "");
        EXPECT_EQ(taken, 0);
    }
}

TEST(ChannelRequests, UserMessageAndLocalVersionAnswer)
{
    VX_CP2PChannel ch(nullptr, nullptr, "VXL-1-A", "admin", "pw");
    ch.SetOnlineForTesting(0x4D01);
    const char payload[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ASSERT_EQ(ch.HandleUserMsg(5000, payload, sizeof(payload)), 1);
    int taken = 0;
    const std::string wire = wireOf(ch, &taken);
    ASSERT_EQ(taken, 1);
    // The 34 bytes are the 8-byte head, a 16-byte field with the name padded by zeros, and the 10
    // bytes of payload. The head's length is therefore 26 (1A 00), and its command is the message
    // id itself: 5000 is 0x1388, sent as 88 13.
    EXPECT_EQ(wire.size(), 34u);
    EXPECT_EQ(wire.substr(0, 8), std::string("\x01\x0A\x88\x13\x1A\x00\x00\x00", 8));
    EXPECT_EQ(wire.substr(8, 16), std::string("vexlomar\0\0\0\0\0\0\0\0", 16));
    EXPECT_EQ(wire.substr(24), std::string(payload, sizeof(payload)));
    // The array holds just 10 bytes, so the length has to be refused before any payload is read.
    EXPECT_EQ(ch.HandleUserMsg(5000, payload, 4097), -5);

    // Family 0x0100 has no version request: message 417 comes from the library, nothing is sent.
    VX_CP2PChannel old(nullptr, nullptr, "VXL-1-A", "admin", "pw");
    old.SetOnlineForTesting(0x0100);
    Seen seen;
    old.RegistRecvMsgCallBack(record, &seen);
    ASSERT_EQ(old.SetSystemParams(41, nullptr, 0), 1);
    std::vector<uint8_t> out;
    // The callback is registered before this take, and seen is checked after it, because a request
    // of this kind ends in a delivered message and not in bytes for the wire.
    EXPECT_EQ(old.TakeWireCommand(&out), 2);
    EXPECT_EQ(seen.ids, std::vector<unsigned>{VXP2P_MSG_GET_DEVICE_VERSION_RESP});
}

// A corrupt queue entry (a marker or length that lies, or fewer bytes than it claims) is dropped
// with the rest of the queue; requests queued afterwards go out.
TEST(ChannelRequests, CorruptQueueEntriesAreDropped)
{
    struct Case {
        const char* name;
        std::vector<uint32_t> head;
        int extraBytes;
    };
    // Each row breaks one thing. The wrong marker has a length that matches its 20 bytes, the next
    // two claim 65536 and 500 bytes where 8 and 30 follow, and the last is consistent in itself,
    // but 3 bytes cannot hold the 8-byte command head.
    const Case cases[] = {
        {"wrong marker", {0x12345678, 20, 0, 0}, 20},
        {"length beyond the queue", {0x00FFFFFF, 0x10000, 0, 0}, 8},
        {"shorter than its head says", {0x00FFFFFF, 500, 0, 0}, 30},
        {"shorter than a command head", {0x00FFFFFF, 3, 0, 0}, 3},
    };
    for (const Case& c : cases) {
        VX_CP2PChannel ch(nullptr, nullptr, "VXL-1-A", "admin", "pw");
        ch.SetOnlineForTesting(0x4D01);
        // A queue entry starts with four 32-bit words, 16 bytes in all, with the marker first and
        // the length second. The body must be injected after them to form one entry.
        ch.InjectQueueBytesForTesting(c.head.data(), 16);
        const std::string junk(size_t(c.extraBytes), '\x5A');
        ch.InjectQueueBytesForTesting(junk.data(), c.extraBytes);
        std::vector<uint8_t> out;
        EXPECT_EQ(ch.TakeWireCommand(&out), -1) << c.name;
        // The 0 shows that the failed take emptied the queue. If leftover bytes stayed, the
        // request queued next would be read from the wrong place and lost as well.
        EXPECT_EQ(ch.TakeWireCommand(&out), 0) << c.name;
        ASSERT_EQ(ch.SetSystemParams(2, nullptr, 0), 1);
        EXPECT_EQ(ch.TakeWireCommand(&out), 1) << c.name;
    }
}

// Framing of one HTTP answer, fed in every possible split.
#include "devicesdk/np/HttpReplyReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using State = HttpReplyReader::State;

// A copy of what the reader held at the end, so that it can be compared after the reader itself is
// gone.
struct Result {
    State state;
    int status;
    std::string body;
};

// Feeds the answer in two pieces split at `cut`, then signals the close when asked.
Result run(const std::string& wire, size_t cut, bool close, size_t headLimit = 7999, size_t bodyLimit = 7999)
{
    HttpReplyReader r(headLimit, bodyLimit);
    // With cut at 0 or at the full size one of the two pieces is empty, so the reader must also
    // accept a feed of no bytes, before the head as well as after the end.
    r.feed(wire.data(), cut);
    r.feed(wire.data() + cut, wire.size() - cut);
    if (close)
        r.finish();
    return {r.state(), r.status(), r.body()};
}

TEST(HttpReplyReader, FramingTable)
{
    struct Case {
        const char* what;
        std::string wire;
        bool close;  // the peer closes after the bytes
        State state;
        int status;
        std::string body;
    };
    // The length 9 is given because the data contains zero bytes, at which a plain literal would
    // end. The CR LF inside it falls into the second chunk, so a reader that looked for a line end
    // instead of counting the chunk's bytes would cut the data short.
    const std::string jpegish("\xff\xd8\x00\x01\r\n\x00\xff\xd9", 9);
    const Case cases[] = {
        {"Content-Length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", false, State::Complete, 200, "hello"},
        {"Content-Length with extra bytes after", "HTTP/1.1 200 OK\r\nContent-length: 2\r\n\r\nhello", false,
         State::Complete, 200, "he"},
        {"Content-Length, peer closes early", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhello", true,
         State::Truncated, 200, "hello"},
        {"close-delimited", "HTTP/1.0 200 OK\r\n\r\nvar a=1;\r\nvar Error=-1;\r\n", true, State::Complete, 200,
         "var a=1;\r\nvar Error=-1;\r\n"},
        {"close-delimited, still open", "HTTP/1.0 200 OK\r\n\r\nvar a=1;", false, State::Body, 200, "var a=1;"},
        {"chunked, binary data, extension and trailer",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4;x=y\r\n" + jpegish.substr(0, 4) + "\r\n5\r\n" +
             jpegish.substr(4) + "\r\n0\r\nX-Trailer: 1\r\n\r\n",
         false, State::Complete, 200, jpegish},
        {"chunked wins over Content-Length",
         "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nTransfer-Encoding: gzip, chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
         false, State::Complete, 200, "abc"},
        {"chunked, peer closes before the last chunk",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n", true, State::Truncated, 200, "abc"},
        {"bad chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n0\r\n\r\n", false,
         State::Malformed, 200, ""},
        {"chunk data not followed by CRLF", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabcd\r\n",
         false, State::Malformed, 200, "abc"},
        {"401 with a body", "HTTP/1.1 401 Unauthorized\r\nContent-Length: 3\r\n\r\nno!", false, State::Complete, 401,
         "no!"},
        {"204 has no body", "HTTP/1.1 204 No Content\r\n\r\n", false, State::Complete, 204, ""},
        {"bare LF line ends", "HTTP/1.0 200 OK\nContent-Length: 2\n\nok", false, State::Complete, 200, "ok"},
        {"not HTTP", "SSH-2.0-OpenSSH\r\n\r\n", false, State::Malformed, 0, ""},
        {"status not digits", "HTTP/1.1 2x0 OK\r\n\r\n", false, State::Malformed, 0, ""},
        {"two lengths disagree", "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", false,
         State::Malformed, 200, ""},
        {"length not a number", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", false, State::Malformed, 200, ""},
        {"length above the limit", "HTTP/1.1 200 OK\r\nContent-Length: 8000\r\n\r\n", false, State::TooLarge, 200,
         ""},
        {"nothing but part of a head", "HTTP/1.1 200 OK\r\nServer:", true, State::Truncated, 0, ""},
    };
    // Assertions are used rather than expectations, so the first split that fails ends the test.
    // Otherwise one framing mistake would be reported for nearly each byte position of the answer.
    for (const Case& c : cases) {
        // Every split point must give the same result.
        for (size_t cut = 0; cut <= c.wire.size(); ++cut) {
            const Result r = run(c.wire, cut, c.close);
            ASSERT_EQ(r.state, c.state) << c.what << " cut at " << cut;
            ASSERT_EQ(r.status, c.status) << c.what << " cut at " << cut;
            ASSERT_EQ(r.body, c.body) << c.what << " cut at " << cut;
        }
    }
}

TEST(HttpReplyReader, Limits)
{
    // A head longer than its limit.
    const std::string longHead = "HTTP/1.1 200 OK\r\nX-Pad: " + std::string(200, 'p') + "\r\n\r\n";
    // The padding alone is 200 bytes, twice the limit. The next line sets the limit to the head's
    // exact length, which must still pass: the limit is the largest size allowed. That answer has
    // no length and the peer has not closed, so it stays in Body.
    EXPECT_EQ(run(longHead, 10, false, 100).state, State::TooLarge);
    EXPECT_EQ(run(longHead, 10, false, longHead.size()).state, State::Body);
    // A chunked body that grows past its limit; a close-delimited one too.
    const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n6\r\nabcdef\r\n0\r\n\r\n";
    // The one chunk holds six bytes. A limit of 5 refuses it and a limit of 6 lets it through to
    // Complete, so the body limit is inclusive like the head limit and counts data bytes without
    // the chunk lines.
    EXPECT_EQ(run(chunked, 3, false, 7999, 5).state, State::TooLarge);
    EXPECT_EQ(run(chunked, 3, false, 7999, 6).state, State::Complete);
    EXPECT_EQ(run("HTTP/1.0 200 OK\r\n\r\nabcdef", 3, true, 7999, 5).state, State::TooLarge);
    // An endless chunk-size line.
    const std::string endless = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + std::string(5000, '0');
    // The head is 47 bytes, so the split at 60 falls inside the run of zeros. With 5000 digits the
    // whole answer stays below both limits of 7999. Malformed must therefore come from a bound on
    // the size line itself, without which the reader would go on waiting for a line end.
    EXPECT_EQ(run(endless, 60, false).state, State::Malformed);
}

}  // namespace

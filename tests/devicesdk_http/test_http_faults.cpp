// The camera HTTP client against scripted peers: answers cut short, slow, endless, oversized or
// malformed; challenges it must refuse; the exact request text; bounded connecting.
#include "ScriptedPeer.h"

#include "devicesdk/np/CHttpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using Piece = ScriptedPeer::Piece;
using Answer = ScriptedPeer::Answer;

// Whole milliseconds, rounded down, on the steady clock, so a change of the system time during a
// test does not matter.
long msSince(Clock::time_point t)
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

// The picture starts with the JPEG marker FF D8 and ends with FF D9; the 0x55 filler contains no
// FF, so neither marker occurs in between. size must be at least 4 to keep the two markers apart.
std::string jpegBytes(size_t size)
{
    std::string j(size, '\x55');
    j[0] = '\xff';
    j[1] = '\xd8';
    j[size - 2] = '\xff';
    j[size - 1] = '\xd9';
    return j;
}

TEST(HttpFaults, AnswersOfEveryShape)
{
    // 30000 bytes is also the Content-Length in one case below and the chunk size 7530 (hex) in
    // another, so the three have to change together.
    const std::string jpeg = jpegBytes(30000);
    struct Case {
        const char* what;
        Answer answer;
        bool capture;
        bool large;
        // 1 for success, 0 for failure, as returned by SendRequestToServer.
        int expectResult;
        HttpError expectError;
        long maxMs;             // the call returns within this
        const char* errorField; // the "Error" value expected, or null for none
        // 0 means that no picture may be reported; it is checked after failed requests too.
        size_t jpegLength;
    };
    // Where the peer holds the connection for 3000 ms, maxMs is lower, so the case passes only if
    // the client ends the answer by itself. In the second case the two pieces have 10 and 15
    // bytes, which makes the 25 of Content-Length: the client has to wait for the piece after 300
    // ms and then return without waiting for a close.
    const Case cases[] = {
        {"error line in a later piece, the peer closes to end the answer",
         {{{0, "HTTP/1.0 200 OK\r\n\r\nvar a=1;\r\n"}, {300, "var Error=-1;\r\n"}}},
         false, false, 1, HttpError::None, 1500, "-1", 0},
        {"Content-Length, error line in a later piece, the peer keeps the connection",
         {{{0, "HTTP/1.1 200 OK\r\nContent-Length: 25\r\n\r\nvar a=1;\r\n"}, {300, "var Error=-1;\r\n"}}, 3000},
         false, false, 1, HttpError::None, 1500, "-1", 0},
        {"no framing and the connection stays open: ends after a quiet time-out",
         {{{0, "HTTP/1.0 200 OK\r\n\r\nvar a=1;\r\n"}}, 3000},
         false, false, 1, HttpError::None, 2500, nullptr, 0},
        {"Content-Length, the peer closes early",
         {{{0, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nvar a=1;\r\n"}}},
         false, false, 0, HttpError::Incomplete, 1500, nullptr, 0},
        {"an answer larger than the reply buffer",
         {{{0, "HTTP/1.1 200 OK\r\nContent-Length: 9000\r\n\r\n" + std::string(9000, 'x')}}},
         false, false, 0, HttpError::TooLarge, 1500, nullptr, 0},
        {"the same answer with the large buffer",
         {{{0, "HTTP/1.1 200 OK\r\nContent-Length: 9000\r\n\r\n" + std::string(9000, 'x')}}},
         false, true, 1, HttpError::None, 1500, nullptr, 0},
        {"accepted, never answered",
         {{}, 3000, true},
         false, false, 0, HttpError::NoAnswer, 2500, nullptr, 0},
        {"not HTTP",
         {{{0, "SSH-2.0-OpenSSH_9.2\r\n\r\n"}}},
         false, false, 0, HttpError::Malformed, 1500, nullptr, 0},
        {"another status",
         {{{0, "HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\nno!"}}},
         false, false, 0, HttpError::Status, 1500, nullptr, 0},
        {"snapshot whose fields run past 200 bytes, body in pieces",
         {{{0, "HTTP/1.1 200 OK\r\nX-Pad: " + std::string(600, 'p') + "\r\nContent-Length: 30000\r\n\r\n" +
                   jpeg.substr(0, 100)},
           {50, jpeg.substr(100)}}},
         true, false, 1, HttpError::None, 1500, nullptr, jpeg.size()},
        {"snapshot, chunked, closed by the peer",
         {{{0, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7530\r\n" + jpeg + "\r\n0\r\n\r\n"}}},
         true, false, 1, HttpError::None, 1500, nullptr, jpeg.size()},
        {"snapshot answer without a picture: success with no bytes",
         {{{0, "HTTP/1.0 200 OK\r\n\r\nvar Error=-1;\r\n"}}},
         true, false, 1, HttpError::None, 1500, "-1", 0},
        {"snapshot larger than the capture buffer",
         {{{0, "HTTP/1.0 200 OK\r\n\r\n" + jpegBytes(CHttpSocket::kCaptureBufferSize + 10)}}},
         true, false, 0, HttpError::TooLarge, 2500, nullptr, 0},
    };
    for (const Case& c : cases) {
        // Each case gets a new peer and a new client, so no error, field or picture carries over.
        // The peer's destructor cuts its hold short, so the 3000 ms holds do not add up.
        ScriptedPeer peer({c.answer});
        CHttpSocket client;
        client.SetConnectInfo("127.0.0.1", peer.port(), "admin", "pw");
        const auto t0 = Clock::now();
        const int result = client.SendRequestToServer("/zq-cgi/device.cgi?cmd=getdeviceinfo", 200, 1,
                                                      c.capture ? 1 : 0, 1, 1, c.large ? 1 : 0);
        const long ms = msSince(t0);
        EXPECT_EQ(result, c.expectResult) << c.what;
        EXPECT_EQ(client.GetLastError(), c.expectError) << c.what << ": " << HttpErrorText(client.GetLastError());
        EXPECT_LT(ms, c.maxMs) << c.what;
        char value[32] = "";
        // Three outcomes: an expected Error value must be found, a success without one must report
        // the field as missing (-1), and after a failure the field is not looked at.
        if (c.errorField) {
            EXPECT_EQ(client.GetField("Error", value, sizeof value), 0) << c.what;
            EXPECT_STREQ(value, c.errorField) << c.what;
        } else if (result == 1) {
            EXPECT_EQ(client.GetField("Error", value, sizeof value), -1) << c.what;
        }
        // Starts at -1 so that an expected 0 has to be written by GetSnapJpg and cannot be left
        // over from here.
        int length = -1;
        const uint8_t* data = client.GetSnapJpg(&length);
        EXPECT_EQ(static_cast<size_t>(length), c.jpegLength) << c.what;
        // The bytes are compared as well as the length, so chunk headers mixed into the picture or
        // pieces joined wrongly would show.
        if (c.jpegLength == jpeg.size()) {
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(length)), jpeg) << c.what;
        }
    }
}

TEST(HttpFaults, EndlessTrickleIsCutOffByTheReplyTimeLimit)
{
    Answer trickle;
    trickle.pieces.push_back({0, "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n"});
    // A byte every 50 ms never leaves the line quiet for long, so only a limit on the whole reply
    // can end this. The script would run for 100 * 50 ms = 5 s and still deliver just 100 of the
    // 5000 bytes announced.
    for (int i = 0; i < 100; ++i)
        trickle.pieces.push_back({50, "x"});
    ScriptedPeer peer({trickle});
    CHttpSocket client;
    client.SetConnectInfo("127.0.0.1", peer.port(), "admin", "pw");
    client.SetReplyTimeLimitMs(600);
    const auto t0 = Clock::now();
    EXPECT_EQ(client.SendRequestToServer("/x", 200, 1, 0, 1, 1, 0), 0);
    EXPECT_EQ(client.GetLastError(), HttpError::Incomplete);
    // Well above the 600 ms limit to allow for a slow machine, and well below the 5 s of the full
    // script.
    EXPECT_LT(msSince(t0), 1500);
}

// Checks the request byte for byte, first without credentials and then as the retry after a 401.
// The nonce contains a comma, so a reader that splits the field at commas alone would fail.
TEST(HttpFaults, RequestTextAndDigestRetry)
{
    const std::string challenge =
        "HTTP/1.1 401 Unauthorized\r\n"
        "WWW-Authenticate: Digest qop=\"auth\", nonce=\"n0nce,1\", opaque=\"0paque\", realm=\"IPCamera\"\r\n"
        "Content-Length: 0\r\n\r\n";
    // The peer closes after each answer and reads one head per connection, so the retry comes in
    // on a second connection and gets the second answer.
    ScriptedPeer peer({{{{0, challenge}}}, {{{0, "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nvar a=1;\n"}}}});
    CHttpSocket client;
    EXPECT_EQ(client.GetServerRespCode(), 0);  // nothing received yet
    client.SetConnectInfo("127.0.0.1", peer.port(), "admin", "pw");
    ASSERT_EQ(client.SendRequestToServer("/zq-cgi/av.cgi?cmd=getvideoattr", 200, 1, 0, 1, 1, 0), 1);
    // The plain request and its retry with the Authorization line are counted separately.
    EXPECT_EQ(client.GetRequestCount(), 2u);

    const std::vector<std::string> heads = peer.requests();
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads[0],
              "GET /zq-cgi/av.cgi?cmd=getvideoattr HTTP/1.1\r\n"
              "Host:127.0.0.1:" + std::to_string(peer.port()) + "\r\n"
              "Connection:Keep-Alive\r\n"
              "User-Agent: Vexlomar\r\n"
              "\r\n");
    // The cnonce is made by the client during the call, so it has to be read back afterwards to
    // work out the expected line.
    const std::string cnonce = client.GetCnonce();
    ASSERT_EQ(cnonce.size(), 32u);
    // Filled in by hand and not by the parser, so a mistake in reading the challenge cannot appear
    // on both sides of the comparison.
    DigestChallenge ch;
    ch.realm = "IPCamera";
    ch.nonce = "n0nce,1";
    ch.opaque = "0paque";
    EXPECT_EQ(heads[1], "GET /zq-cgi/av.cgi?cmd=getvideoattr HTTP/1.1\r\n"
                        "Host:127.0.0.1:" + std::to_string(peer.port()) + "\r\n"
                        "Connection:Keep-Alive\r\n" +
                            BuildDigestAuthorization(ch, "admin", "pw", "GET", "/zq-cgi/av.cgi?cmd=getvideoattr", 1,
                                                     cnonce) +
                            "\r\n"
                            "User-Agent: Vexlomar\r\n"
                            "\r\n");
    // The expected text above comes from the same builder that the client may use, so these two
    // parts are also checked against fixed strings.
    EXPECT_NE(heads[1].find("opaque=\"0paque\""), std::string::npos);
    EXPECT_NE(heads[1].find("nc=\"00000001\""), std::string::npos);

    // The next request answers at once with the next count; FormatRequestHeader shows it.
    long length = 0;
    // The retry used count 1 with this nonce, so the header for another request must carry 2
    // without a new challenge.
    const char* text = client.FormatRequestHeader("/a", length);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(static_cast<size_t>(length), std::strlen(text));
    EXPECT_NE(std::string(text).find("nc=\"00000002\""), std::string::npos) << text;
}

TEST(HttpFaults, ChallengesThatAreRefused)
{
    struct Case {
        const char* what;
        const char* field;
        HttpError error;
    };
    // The client has fewer errors than the parser has results: a missing nonce and a missing
    // Digest scheme both become ChallengeIncomplete, and an unsupported qop or algorithm becomes
    // ChallengeUnsupported.
    const Case cases[] = {
        {"no nonce", "Digest realm=\"r\", qop=\"auth\"", HttpError::ChallengeIncomplete},
        {"Basic only", "Basic realm=\"r\"", HttpError::ChallengeIncomplete},
        {"auth-int only", "Digest realm=\"r\", nonce=\"n\", qop=\"auth-int\"", HttpError::ChallengeUnsupported},
        {"SHA-512-256", "Digest realm=\"r\", nonce=\"n\", qop=\"auth\", algorithm=SHA-512-256",
         HttpError::ChallengeUnsupported},
    };
    for (const Case& c : cases) {
        ScriptedPeer peer(
            {{{{0, std::string("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: ") + c.field +
                       "\r\nContent-Length: 0\r\n\r\n"}}}});
        CHttpSocket client;
        client.SetConnectInfo("127.0.0.1", peer.port(), "admin", "pw");
        EXPECT_EQ(client.SendRequestToServer("/x", 200, 1, 0, 1, 1, 0), 0) << c.what;
        EXPECT_EQ(client.GetLastError(), c.error) << c.what;
        EXPECT_FALSE(client.DigestActive()) << c.what;
        // The peer would repeat its 401 on a further connection, so a client that tried to answer
        // would leave a second head here.
        EXPECT_EQ(peer.requests().size(), 1u) << c.what << ": no answer may be sent";
    }
}

TEST(HttpFaults, UnsafeRequestsAreRefusedWithoutConnecting)
{
    ScriptedPeer peer({{{{0, "HTTP/1.0 200 OK\r\n\r\n"}}}});
    CHttpSocket client;
    client.SetConnectInfo("127.0.0.1", peer.port(), "admin", "pw");
    // With the slash the path alone is one character longer than the whole request buffer.
    const std::string tooLong = "/" + std::string(CHttpSocket::kRequestBufferSize, 'a');
    // A line break in the path would end the request line early and let the rest pass as a header
    // field of its own. The empty path and the one that cannot fit are refused with the same
    // error.
    for (const char* path : {"/x?name=a\r\nX-Evil: 1", "/x\n", "", tooLong.c_str()}) {
        EXPECT_EQ(client.SendRequestToServer(path, 200, 1, 0, 1, 1, 0), 0);
        EXPECT_EQ(client.GetLastError(), HttpError::RequestRefused);
    }
    // The same rule for the user name, which would end up inside the Authorization line. The path
    // is harmless here, so the refusal comes from the connect data.
    client.SetConnectInfo(nullptr, peer.port(), "ad\r\nmin", nullptr);
    EXPECT_EQ(client.SendRequestToServer("/x", 200, 1, 0, 1, 1, 0), 0);
    EXPECT_EQ(client.GetLastError(), HttpError::RequestRefused);
    // The peer stores a head for each connection it has read, even an empty one, so connecting
    // without sending would count as well.
    EXPECT_TRUE(peer.requests().empty());

    // A host that is not a dotted IPv4 address is not looked up.
    client.SetConnectInfo("localhost", peer.port(), "admin", nullptr);
    EXPECT_EQ(client.SendRequestToServer("/x", 200, 1, 0, 1, 1, 0), 0);
    EXPECT_EQ(client.GetLastError(), HttpError::Connect);
}

// Texts up to their fields' lengths are taken whole; a longer one is refused, never cut, and no
// request goes out until the connect data fit again. The Host field names the port unless it is 80.
TEST(HttpFaults, ConnectInfoLengthsAndHostPort)
{
    // Lengths, not texts: the first row has user and password at their limit of 63, the others go
    // past one limit each, with 64 or 200 characters against 63 and 32 against 31 for the host.
    struct Case {
        size_t host, user, password;
        bool fits;
    } cases[] = {
        {9, 63, 63, true},
        {9, 64, 1, false},
        {9, 1, 64, false},
        {9, 1, 200, false},
        {32, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.host) + "/" + std::to_string(c.user) + "/" + std::to_string(c.password));
        ScriptedPeer peer({{{{0, "HTTP/1.0 200 OK\r\n\r\n"}}}});
        CHttpSocket client;
        // 9 is the length of the loopback address, the one host the peer can be reached at. The
        // other length only has to be too long, so its content does not matter.
        const std::string host = c.host == 9 ? "127.0.0.1" : std::string(c.host, '1');
        const std::string user(c.user, 'u'), password(c.password, 'p');
        EXPECT_EQ(client.SetConnectInfo(host.c_str(), peer.port(), user.c_str(), password.c_str()), c.fits);
        // Sent although SetConnectInfo reported failure, to show that the refusal lasts into later
        // calls and does not depend on the caller checking the result.
        EXPECT_EQ(client.SendRequestToServer("/x", 200, 1, 0, 1, 1, 0), c.fits ? 1 : 0);
        if (!c.fits) {
            EXPECT_EQ(client.GetLastError(), HttpError::ConnectInfoTooLong);
            EXPECT_STREQ(HttpErrorText(client.GetLastError()),
                         "user name or password longer than 63 characters, or host longer than 31");
            EXPECT_TRUE(peer.requests().empty());
            long length = 0;
            EXPECT_EQ(client.FormatRequestHeader("/x", length), nullptr);
        }
    }

    CHttpSocket client;
    long length = 0;
    client.SetConnectInfo("192.0.2.7", 80, "admin", "pw");
    // Checked for null first because a std::string must not be built from a null pointer. No peer
    // is needed, as the header text is formatted without a connection.
    ASSERT_NE(client.FormatRequestHeader("/x", length), nullptr);
    EXPECT_NE(std::string(client.FormatRequestHeader("/x", length)).find("\r\nHost:192.0.2.7\r\n"), std::string::npos);
    // A null host keeps the earlier one, so only the port changes and now has to appear in the
    // Host field.
    client.SetConnectInfo(nullptr, 8080, nullptr, nullptr);
    EXPECT_NE(std::string(client.FormatRequestHeader("/x", length)).find("\r\nHost:192.0.2.7:8080\r\n"),
              std::string::npos);
}

TEST(HttpFaults, ConnectingIsBounded)
{
    // A listener whose accept queue is full drops further connection attempts, so a connect to
    // it hangs like one to a camera that has gone away.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // A backlog of 0 keeps the accept queue as short as possible, and nothing here ever calls
    // accept.
    ASSERT_EQ(listen(listener, 0), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len), 0);
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        const int f = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // The result is ignored on purpose: the sockets do not block, and the attempts that find
        // the queue full are meant to stay pending.
        connect(f, reinterpret_cast<sockaddr*>(&a), sizeof a);
        fillers.push_back(f);
    }
    // Gives the loopback handshakes time to fill the queue before the client tries.
    usleep(100 * 1000);

    CHttpSocket client;
    client.SetConnectInfo("127.0.0.1", ntohs(a.sin_port), "admin", "pw");
    const auto t0 = Clock::now();
    EXPECT_EQ(client.SendRequestToServer("/x", 200, 1, 0, 1, 1, 0), 0);
    const long ms = msSince(t0);
    EXPECT_EQ(client.GetLastError(), HttpError::Connect);
    // The lower bound shows that the client really waited for the connection and was not refused
    // at once, which would give the same error; the upper bound shows that the wait ends.
    EXPECT_GE(ms, 900);
    EXPECT_LT(ms, 2000);
    const auto t1 = Clock::now();
    // Here the caller passes the time limit, 300 ms, and a failed connect returns -1.
    EXPECT_EQ(client.ConnectRemoteByTcp(300), -1);
    EXPECT_LT(msSince(t1), 1000);

    // The fillers and the listener must be closed before the last check, which reuses the port
    // number and needs it to have no listener.
    for (int f : fillers)
        close(f);
    close(listener);

    // Nothing listening at all: refused at once.
    client.SetConnectInfo("127.0.0.1", ntohs(a.sin_port), nullptr, nullptr);
    EXPECT_EQ(client.SendRequestToServer("/x", 200, 1, 0, 1, 1, 0), 0);
    EXPECT_EQ(client.GetLastError(), HttpError::Connect);
}

}  // namespace

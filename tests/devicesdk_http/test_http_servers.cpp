// The camera HTTP client against real web servers (lighttpd and Apache httpd) on 127.0.0.1.
#include "HttpPeers.h"

#include "devicesdk/np/CHttpSocket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <thread>

namespace {

using Kind = TestHttpServer::Kind;
using Clock = std::chrono::steady_clock;

const char kUser[] = "admin";
const char kPassword[] = "Pa55 w0rd";
const char kRealm[] = "IPCamera";

std::map<Kind, std::unique_ptr<TestHttpServer>>& servers()
{
    static std::map<Kind, std::unique_ptr<TestHttpServer>> s;
    return s;
}

long msSince(Clock::time_point t)
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

// A client whose nonce a test can age.
class AgingClient : public CHttpSocket {
public:
    using CHttpSocket::digestNonce;
    using CHttpSocket::replaceDigestNonce;
};

class HttpPeer : public ::testing::TestWithParam<Kind> {
protected:
    static void SetUpTestSuite()
    {
        for (Kind k : {Kind::Lighttpd, Kind::Apache}) {
            auto server = std::make_unique<TestHttpServer>(k, kUser, kPassword, kRealm);
            std::string why;
            if (server->start(&why))
                servers()[k] = std::move(server);
            else
                ADD_FAILURE() << TestHttpServer::name(k) << ": " << why;
        }
    }
    static void TearDownTestSuite() { servers().clear(); }

    void SetUp() override
    {
        auto it = servers().find(GetParam());
        ASSERT_TRUE(it != servers().end()) << "server did not start";
        m_server = it->second.get();
        m_client.SetConnectInfo("127.0.0.1", m_server->port(), kUser, kPassword);
        m_logMark = m_server->accessLog().size();
    }

    // Access-log lines written since the test began (waits for `count` of them).
    std::vector<std::string> logSinceStart(size_t count) { return m_server->waitAccessLog(m_logMark, count); }

    TestHttpServer* m_server = nullptr;
    AgingClient m_client;
    size_t m_logMark = 0;
};

TEST_P(HttpPeer, CorrectPasswordGets200AfterOne401)
{
    const char path[] = "/zq-cgi/device.cgi?cmd=getdeviceinfo";
    ASSERT_EQ(m_client.SendRequestToServer(path, 200, 1, 0, 1, 3, 0), 1) << HttpErrorText(m_client.GetLastError());
    EXPECT_TRUE(m_client.DigestActive());
    EXPECT_EQ(m_client.GetServerRespCode(), 200);
    char value[64];
    EXPECT_EQ(m_client.GetField("softVersion", value, sizeof value), 0);
    EXPECT_STREQ(value, "'1.2.30.4'");
    EXPECT_EQ(m_client.GetField("Error", value, sizeof value), -1);
    std::map<std::string, std::string> pairs;
    EXPECT_EQ(m_client.ParseCGIValue(pairs), 2);
    EXPECT_EQ(pairs["model"], "LV100");

    // Later requests carry the answer at once; no further 401.
    const char path2[] = "/zq-cgi/av.cgi?cmd=getvideoattr&cmd=getaencattr";
    ASSERT_EQ(m_client.SendRequestToServer(path2, 200, 1, 0, 1, 3, 0), 1);
    EXPECT_EQ(m_client.GetField("aeformat", value, sizeof value), 0);
    EXPECT_STREQ(value, "g711a");
    EXPECT_EQ(m_client.GetRequestCount(), 3u);

    // The server saw exactly the request lines we sent.
    const std::vector<std::string> expected = {
        std::string("GET ") + path + " HTTP/1.1|401",
        std::string("GET ") + path + " HTTP/1.1|200",
        std::string("GET ") + path2 + " HTTP/1.1|200",
    };
    EXPECT_EQ(logSinceStart(expected.size()), expected);
}

TEST_P(HttpPeer, WrongPasswordGivesMinus2WithoutRetryingForever)
{
    m_client.SetConnectInfo(nullptr, m_server->port(), nullptr, "wrong");
    const char path[] = "/zq-cgi/device.cgi?cmd=getdeviceinfo";
    for (int round = 0; round < 2; ++round) {
        const auto t0 = Clock::now();
        EXPECT_EQ(m_client.SendRequestToServer(path, 200, 1, 0, 1, 3, 0), -2) << "round " << round;
        EXPECT_EQ(m_client.GetLastError(), HttpError::Unauthorized);
        EXPECT_LT(msSince(t0), 2000);
    }
    // Without the retry allowed a 401 is final at once.
    EXPECT_EQ(m_client.SendRequestToServer(path, 200, 0, 0, 1, 3, 0), -2);

    // Each call with the retry: the request and one retry with a fresh nonce, no more; then the
    // single request of the last call.
    const std::string line = std::string("GET ") + path + " HTTP/1.1|401";
    EXPECT_EQ(logSinceStart(5), std::vector<std::string>(5, line));
}

TEST_P(HttpPeer, StaleNonceIsRenewed)
{
    const char path[] = "/zq-cgi/status.cgi?cmd=getdevstatus";
    ASSERT_EQ(m_client.SendRequestToServer(path, 200, 1, 0, 1, 3, 0), 1);
    const std::string firstCnonce = m_client.GetCnonce();
    if (GetParam() == Kind::Apache) {
        // Apache's nonces here live four seconds (long enough that no other test's request pair
        // outlives one on a busy machine).
        std::this_thread::sleep_for(std::chrono::milliseconds(5100));
    } else {
        // lighttpd's nonces live minutes; its nonce starts with the hex time it was made, so the
        // same nonce dated 2021 is one it has long let expire.
        const std::string lastNonce = m_client.digestNonce();
        ASSERT_GT(lastNonce.size(), 9u);
        m_client.replaceDigestNonce("60000000" + lastNonce.substr(8));
    }
    ASSERT_EQ(m_client.SendRequestToServer(path, 200, 1, 0, 1, 3, 0), 1) << HttpErrorText(m_client.GetLastError());
    char mac[64];
    EXPECT_EQ(m_client.GetField("MAC", mac, sizeof mac), 0);
    EXPECT_STREQ(mac, "'00:11:22:AA:BB:CC'");
    EXPECT_NE(m_client.GetCnonce(), firstCnonce);
    const std::string line = std::string("GET ") + path + " HTTP/1.1|";
    EXPECT_EQ(logSinceStart(4),
              (std::vector<std::string>{line + "401", line + "200", line + "401", line + "200"}));
}

TEST_P(HttpPeer, JpegSnapshotArrivesByteExact)
{
    const std::vector<uint8_t> expected = m_server->jpeg();
    ASSERT_GT(expected.size(), 10000u);
    // Framed by the server, framed by its length, and after 400 bytes of extra fields.
    for (const char* path : {"/mjpeg/snap.cgi?chn=0", "/mjpeg/snap.cgi?chn=0&len=1", "/mjpeg/snap.cgi?chn=0&pad=1"}) {
        ASSERT_EQ(m_client.SendRequestToServer(path, 200, 1, 1, 1, 3, 0), 1)
            << path << ": " << HttpErrorText(m_client.GetLastError());
        int length = -1;
        const uint8_t* data = m_client.GetSnapJpg(&length);
        ASSERT_EQ(static_cast<size_t>(length), expected.size()) << path;
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), data)) << path;
        char value[16];
        EXPECT_EQ(m_client.GetField("Error", value, sizeof value), -1) << path;
    }
    EXPECT_EQ(m_client.GetSnapJpg(nullptr), nullptr);
}

TEST_P(HttpPeer, ErrorLineInALaterSegmentIsSeen)
{
    CHttpSocket::Request req;
    req.path = "/zq-cgi/device.cgi?cmd=getdeviceinfo&late=1";
    HttpReply reply;
    ASSERT_EQ(m_client.Exchange(req, &reply), 1) << HttpErrorText(reply.error);
    EXPECT_GT(reply.receives, 1) << "the answer should have come in pieces";
    char value[16];
    EXPECT_EQ(reply.GetField("Error", value, sizeof value), 0);
    EXPECT_STREQ(value, "-1");
    EXPECT_EQ(reply.GetField("softVersion", value, sizeof value), 0);
}

TEST_P(HttpPeer, ExchangesDoNotWaitForEachOther)
{
    // Authenticate once so that both exchanges below go straight to the CGI.
    ASSERT_EQ(m_client.SendRequestToServer("/zq-cgi/device.cgi?cmd=getdeviceinfo", 200, 1, 0, 1, 3, 0), 1);
    int slowResult = 0;
    long slowMs = 0;
    Clock::time_point slowEnd;
    std::thread slow([&] {
        CHttpSocket::Request req;
        req.path = "/zq-cgi/device.cgi?cmd=getdeviceinfo&sleep=1";
        HttpReply reply;
        const auto t0 = Clock::now();
        slowResult = m_client.Exchange(req, &reply);
        slowEnd = Clock::now();
        slowMs = msSince(t0);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    CHttpSocket::Request req;
    req.path = "/zq-cgi/net.cgi?cmd=getdeviceinfo";
    HttpReply reply;
    const auto t0 = Clock::now();
    EXPECT_EQ(m_client.Exchange(req, &reply), 1) << HttpErrorText(reply.error);
    const auto fastEnd = Clock::now();
    const long fastMs = msSince(t0);
    slow.join();
    EXPECT_EQ(slowResult, 1);
    EXPECT_GE(slowMs, 900);
    // Started 200 ms into the slow one's second of server time, the quick exchange ends first
    // unless it waited for it.
    EXPECT_LT(fastEnd, slowEnd) << "the quick exchange waited for the slow one (" << fastMs << " ms)";
}

// The longest password the device records hold gets through whole; one longer is refused before
// anything is sent.
TEST(HttpPeerLongPassword, SixtyThreeCharactersWorkAgainstEachServer)
{
    const std::string longest = "Lv+63-characters_of.password:with spaces&more=" + std::string(17, 'x');
    ASSERT_EQ(longest.size(), CHttpSocket::kMaxCredential);
    for (Kind k : {Kind::Lighttpd, Kind::Apache}) {
        SCOPED_TRACE(TestHttpServer::name(k));
        TestHttpServer server(k, kUser, longest, kRealm);
        std::string why;
        ASSERT_TRUE(server.start(&why)) << why;
        const char path[] = "/zq-cgi/device.cgi?cmd=getdeviceinfo";
        CHttpSocket client;
        ASSERT_TRUE(client.SetConnectInfo("127.0.0.1", server.port(), kUser, longest.c_str()));
        ASSERT_EQ(client.SendRequestToServer(path, 200, 1, 0, 1, 3, 0), 1) << HttpErrorText(client.GetLastError());

        // The same password with one character more is not cut down to the one that works.
        const std::string tooLong = longest + "y";
        EXPECT_FALSE(client.SetConnectInfo(nullptr, server.port(), nullptr, tooLong.c_str()));
        EXPECT_EQ(client.SendRequestToServer(path, 200, 1, 0, 1, 3, 0), 0);
        EXPECT_EQ(client.GetLastError(), HttpError::ConnectInfoTooLong);
        EXPECT_EQ(server.waitAccessLog(0, 2).size(), 2u);
        ASSERT_TRUE(client.SetConnectInfo(nullptr, server.port(), nullptr, longest.c_str()));
        EXPECT_EQ(client.SendRequestToServer(path, 200, 1, 0, 1, 3, 0), 1);
        // 401, 200, then straight 200: the refused call never reached the server.
        EXPECT_EQ(server.waitAccessLog(0, 3).size(), 3u);
        EXPECT_EQ(server.accessLog().size(), 3u);
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, HttpPeer, ::testing::Values(Kind::Lighttpd, Kind::Apache),
                         [](const ::testing::TestParamInfo<Kind>& i) { return TestHttpServer::name(i.param); });

// lighttpd can ask for SHA-256 Digest: the client refuses clearly instead of answering with MD5.
TEST(HttpPeerLighttpd, UnsupportedAlgorithmIsRefusedClearly)
{
    TestHttpServer server(Kind::Lighttpd, kUser, kPassword, kRealm);
    std::string why;
    ASSERT_TRUE(server.start(&why)) << why;
    CHttpSocket client;
    client.SetConnectInfo("127.0.0.1", server.port(), kUser, kPassword);
    const char path[] = "/sha/device.cgi?cmd=getdeviceinfo";
    EXPECT_EQ(client.SendRequestToServer(path, 200, 1, 0, 1, 3, 0), 0);
    EXPECT_EQ(client.GetLastError(), HttpError::ChallengeUnsupported);
    EXPECT_FALSE(client.DigestActive());
    EXPECT_EQ(server.waitAccessLog(0, 1), (std::vector<std::string>{std::string("GET ") + path + " HTTP/1.1|401"}));
    // No retry was sent.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(server.accessLog().size(), 1u);
}

}  // namespace

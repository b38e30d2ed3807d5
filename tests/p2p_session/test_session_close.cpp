// Closing a ready session, with the data phase stood in for by this test's own: the orderly
// close waits for the peer's acknowledgements but never longer than its bound, the forced close
// waits for nothing, and the close marks of the data phase reach VIRU_Check.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <vector>

#include "p2p/wire/ViruProto.h"
#include "p2p/session/ViruContext.h"

namespace {
std::atomic<int> gCloseCode{0};
std::atomic<bool> gDrained{false};
std::atomic<bool> gExiting{false};
std::atomic<int> gBegun{0}, gFinished{0}, gForced{0};
}  // namespace

namespace {

// Stands in for the data phase: every answer comes from the flags above.
class FakeDataPhase : public viru::DataPhase {
public:
    int start(int, int, const sockaddr_in&, PeerCheck) override { return 0; }
    int closeCode(int) override { return gCloseCode; }
    bool exiting(int) override { return gExiting; }
    bool drained(int) override { return gDrained; }
    void beginClose(int) override { ++gBegun; }
    void finish(int) override { ++gFinished; }
    void forceClose(int) override { ++gForced; }
    std::shared_ptr<viru::DataLink> linkLocked(int) const override { return nullptr; }
};
FakeDataPhase gFakeData;

}  // namespace

using namespace viru;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kHandle = 9;

class SessionClose : public ::testing::Test {
protected:
    void SetUp() override
    {
        VIRU_Testing_SetTimeDivisor(10);
        char init[64];
        ASSERT_GT(VIRU_EncodeString("127.0.0.1", init, sizeof(init)), 0);
        ASSERT_EQ(VIRU_Initialize(init), 0);
        ctx().data = &gFakeData;
        gCloseCode = 0;
        gDrained = false;
        gExiting = false;
        gBegun = gFinished = gForced = 0;

        m_peer = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(bind(m_peer, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
        socklen_t len = sizeof(a);
        getsockname(m_peer, reinterpret_cast<sockaddr*>(&a), &len);

        // A ready session as a connect leaves it.
        const int skt = socket(AF_INET, SOCK_DGRAM, 0);
        Session& s = ctx().sessions[kHandle];
        std::lock_guard<std::mutex> lk(ctx().sessionMutex);
        s.reset();
        s.sock = skt;
        s.Skt = skt;
        s.RemoteAddr = a;
        s.bSessionReady = true;
    }
    void TearDown() override
    {
        VIRU_DeInitialize();
        ctx().data = &ctx().socketData;
        close(m_peer);
        VIRU_Testing_SetTimeDivisor(1);
    }
    bool peerGotClose()
    {
        uint8_t buf[16];
        uint8_t type = 0;
        uint16_t size = 0;
        sockaddr_in from{};
        return VIRU_Proto_Recv_ALL(m_peer, &from, 200, &type, &size, buf, sizeof(buf)) == VIRU_RECV_OK
            && type == MSG_CLOSE;
    }
    int m_peer = -1;
};

TEST_F(SessionClose, OrderlyCloseWaitsForAcknowledgementsButNotForever)
{
    const auto t0 = Clock::now();
    EXPECT_EQ(VIRU_Close(kHandle), 0);  // the peer never acknowledges
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    EXPECT_GT(s, 0.9);  // the bound, divided by ten
    EXPECT_LT(s, 2.0);
    EXPECT_EQ(gBegun.load(), 1);
    EXPECT_EQ(gFinished.load(), 1);
    EXPECT_EQ(gForced.load(), 0);
    EXPECT_TRUE(peerGotClose());
    st_VIRU_SessionInfo info;
    EXPECT_EQ(VIRU_Check(kHandle, &info), VIRU_ERROR_INVALID_SESSION_HANDLE);
}

TEST_F(SessionClose, OrderlyCloseEndsOnceDrained)
{
    gDrained = true;
    const auto t0 = Clock::now();
    EXPECT_EQ(VIRU_Close(kHandle), 0);
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - t0).count(), 0.1);
    EXPECT_TRUE(peerGotClose());
}

TEST_F(SessionClose, ForcedCloseWaitsForNothing)
{
    const auto t0 = Clock::now();
    EXPECT_EQ(VIRU_ForceClose(kHandle), 0);
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - t0).count(), 0.1);
    EXPECT_EQ(gForced.load(), 1);
    EXPECT_EQ(gBegun.load(), 0);
    EXPECT_EQ(gFinished.load(), 1);
    EXPECT_TRUE(peerGotClose());
    EXPECT_EQ(VIRU_Close(kHandle), VIRU_ERROR_INVALID_SESSION_HANDLE);
}

TEST_F(SessionClose, CheckReportsTheCloseMarks)
{
    st_VIRU_SessionInfo info;
    EXPECT_EQ(VIRU_Check(kHandle, &info), 0);
    EXPECT_EQ(info.ConnectionMode, 0);
    for (int code : {VIRU_ERROR_SESSION_CLOSED_TIMEOUT, VIRU_ERROR_SESSION_CLOSED_REMOTE,
             VIRU_ERROR_SESSION_CLOSED_INSUFFICIENT_MEMORY}) {
        gCloseCode = code;
        EXPECT_EQ(VIRU_Check(kHandle, &info), code);
    }
    // A session the peer closed is not released by the library; closing it does not wait.
    gExiting = true;
    const auto t0 = Clock::now();
    EXPECT_EQ(VIRU_Close(kHandle), 0);
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - t0).count(), 0.1);
}

TEST_F(SessionClose, DeInitializeClosesReadySessions)
{
    gDrained = true;
    EXPECT_EQ(VIRU_DeInitialize(), 0);
    EXPECT_TRUE(peerGotClose());
    EXPECT_EQ(gFinished.load(), 1);
    char init[64];
    ASSERT_GT(VIRU_EncodeString("127.0.0.1", init, sizeof(init)), 0);
    ASSERT_EQ(VIRU_Initialize(init), 0);
}

TEST_F(SessionClose, DeInitializeWithThirtySixSessionsWaitsOnce)
{
    // Thirty-six ready sessions (this test's own and thirty-five more) whose peers never
    // acknowledge: every close begins first and one wait serves them all, so the stop takes one
    // close's bound (divided by ten here), not thirty-six of them.
    for (int h = 10; h < 45; ++h) {
        const int skt = socket(AF_INET, SOCK_DGRAM, 0);
        ASSERT_GE(skt, 0);
        Session& s = ctx().sessions[h];
        std::lock_guard<std::mutex> lk(ctx().sessionMutex);
        s.reset();
        s.sock = skt;
        s.Skt = skt;
        s.RemoteAddr = ctx().sessions[kHandle].RemoteAddr;
        s.bSessionReady = true;
    }
    const auto t0 = Clock::now();
    EXPECT_EQ(VIRU_DeInitialize(), 0);
    const double took = std::chrono::duration<double>(Clock::now() - t0).count();
    EXPECT_GT(took, 0.9);
    EXPECT_LT(took, 2.0);
    EXPECT_EQ(gBegun.load(), 36);
    EXPECT_EQ(gFinished.load(), 36);
    int closes = 0;
    while (peerGotClose())
        ++closes;
    EXPECT_EQ(closes, 36);
    char init[64];
    ASSERT_GT(VIRU_EncodeString("127.0.0.1", init, sizeof(init)), 0);
    ASSERT_EQ(VIRU_Initialize(init), 0);
}

}  // namespace

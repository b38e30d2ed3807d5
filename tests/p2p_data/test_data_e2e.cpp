// The data channels end to end: two ready sessions of this process on 127.0.0.1, each with its own
// send and receive thread, talking directly or through udp-impair. Every byte must arrive exactly
// and in order on every channel; closes, time-outs and a misbehaving peer must show through the
// interface as the callers expect.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "p2p/ViruApi.h"
#include "p2p/data/DataPhase.h"
#include "p2p/session/ViruContext.h"
#include "p2p/wire/ViruProto.h"
#include "p2p/wire/ViruWire.h"
#include "tests/p2p_data/SessionPair.h"

namespace {

using Clock = std::chrono::steady_clock;

std::vector<uint8_t> pattern(size_t n, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::vector<uint8_t> v(n);
    for (auto& b : v)
        b = uint8_t(rng());
    return v;
}

// Writes all of data in chunks of varied size, keeping at most 512 KB unacknowledged.
int writeAll(int h, uint8_t ch, const std::vector<uint8_t>& data, uint32_t seed, Clock::time_point until)
{
    std::mt19937 rng(seed);
    size_t at = 0;
    while (at < data.size() && Clock::now() < until) {
        uint32_t queued = 0;
        if (const int rc = VIRU_Check_Buffer(h, ch, &queued, nullptr))
            return rc;
        if (queued > 512 * 1024) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        const size_t n = std::min<size_t>(data.size() - at, 1 + rng() % 6000);
        const int rc = VIRU_Write(h, ch, reinterpret_cast<const char*>(data.data() + at), int(n));
        if (rc != int(n))
            return rc;
        at += n;
    }
    return at == data.size() ? 0 : VIRU_ERROR_TIME_OUT;
}

// Reads `want` bytes in reads of varied size. The last result code.
int readAll(int h, uint8_t ch, size_t want, std::vector<uint8_t>& got, uint32_t seed, Clock::time_point until)
{
    std::mt19937 rng(seed);
    got.clear();
    std::vector<char> buf(8192);
    int rc = 0;
    while (got.size() < want && Clock::now() < until) {
        int len = int(std::min<size_t>(want - got.size(), 1 + rng() % buf.size()));
        rc = VIRU_Read(h, ch, buf.data(), &len, 100);
        got.insert(got.end(), buf.begin(), buf.begin() + len);
        if (rc != 0 && rc != VIRU_ERROR_TIME_OUT)
            return rc;
    }
    return got.size() == want ? 0 : rc;
}

struct Flow {
    int from, to;
    uint8_t ch;
    size_t bytes;
};

// Runs every flow at once; each must arrive byte-exact within the time limit.
void runFlows(const std::vector<Flow>& flows, int seconds)
{
    const auto until = Clock::now() + std::chrono::seconds(seconds);
    std::vector<std::vector<uint8_t>> sent(flows.size()), got(flows.size());
    std::vector<int> wrc(flows.size()), rrc(flows.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < flows.size(); ++i) {
        sent[i] = pattern(flows[i].bytes, uint32_t(1000 + i));
        threads.emplace_back([&, i] { wrc[i] = writeAll(flows[i].from, flows[i].ch, sent[i], uint32_t(i), until); });
        threads.emplace_back(
            [&, i] { rrc[i] = readAll(flows[i].to, flows[i].ch, flows[i].bytes, got[i], uint32_t(77 + i), until); });
    }
    for (auto& t : threads)
        t.join();
    for (size_t i = 0; i < flows.size(); ++i) {
        SCOPED_TRACE("flow " + std::to_string(i) + " channel " + std::to_string(flows[i].ch));
        EXPECT_EQ(wrc[i], 0);
        EXPECT_EQ(rrc[i], 0);
        ASSERT_EQ(got[i].size(), sent[i].size());
        EXPECT_TRUE(got[i] == sent[i]) << "bytes differ";
    }
}

class DataE2E : public ::testing::Test {
protected:
    void open(const std::vector<std::string>* impair = nullptr)
    {
        std::string why;
        ASSERT_TRUE(m_pair.open(impair, &why)) << why;
    }
    void TearDown() override { m_pair.close(); }
    SessionPair m_pair;
};

TEST_F(DataE2E, EveryChannelBothWaysByteExact)
{
    open();
    std::vector<Flow> flows;
    for (uint8_t ch = 0; ch < 8; ++ch) {
        flows.push_back({m_pair.a(), m_pair.b(), ch, 600 * 1024 + ch * 777u});
        flows.push_back({m_pair.b(), m_pair.a(), ch, 150 * 1024 + ch * 333u});
    }
    runFlows(flows, 30);
}

TEST_F(DataE2E, TwentyMegabytesThroughLossReorderAndDuplication)
{
    const std::vector<std::string> impair{"--seed", "11", "--loss", "0.1", "--reorder", "0.05", "--dup", "0.05",
        "--delay", "1", "--jitter", "2"};
    open(&impair);
    std::vector<Flow> flows;
    for (uint8_t ch : {0, 1, 3, 5})
        flows.push_back({m_pair.a(), m_pair.b(), ch, 5u * 1024 * 1024});
    flows.push_back({m_pair.b(), m_pair.a(), 2, 256 * 1024});
    runFlows(flows, 50);
}

TEST_F(DataE2E, OrderlyCloseDeliversEverythingThenReportsTheClose)
{
    open();
    const std::vector<uint8_t> data = pattern(700 * 1024, 5);
    std::vector<uint8_t> got;
    std::atomic<int> lastRc{1};
    std::thread reader([&] {
        std::vector<char> buf(4096);
        const auto until = Clock::now() + std::chrono::seconds(15);
        while (Clock::now() < until) {
            int len = int(buf.size());
            const int rc = VIRU_Read(m_pair.b(), 4, buf.data(), &len, 100);
            got.insert(got.end(), buf.begin(), buf.begin() + len);
            if (rc != 0 && rc != VIRU_ERROR_TIME_OUT) {
                lastRc = rc;
                return;
            }
        }
    });
    ASSERT_EQ(VIRU_Write(m_pair.a(), 4, reinterpret_cast<const char*>(data.data()), int(data.size())), int(data.size()));
    // The close waits until the peer has acknowledged every byte, then tells it.
    EXPECT_EQ(VIRU_Close(m_pair.a()), 0);
    reader.join();
    EXPECT_EQ(lastRc.load(), VIRU_ERROR_SESSION_CLOSED_REMOTE);
    ASSERT_EQ(got.size(), data.size());
    EXPECT_TRUE(got == data);

    st_VIRU_SessionInfo info{};
    EXPECT_EQ(VIRU_Check(m_pair.b(), &info), VIRU_ERROR_SESSION_CLOSED_REMOTE);
    EXPECT_EQ(VIRU_Write(m_pair.b(), 4, "x", 1), VIRU_ERROR_SESSION_CLOSED_REMOTE);
    EXPECT_EQ(VIRU_Check_Buffer(m_pair.b(), 4, nullptr, nullptr), VIRU_ERROR_SESSION_CLOSED_REMOTE);
    EXPECT_EQ(VIRU_Write(m_pair.a(), 4, "x", 1), VIRU_ERROR_INVALID_SESSION_HANDLE);
}

// A side that only receives a stream leaves its send thread asleep: the receive thread makes the
// ticks that acknowledge what it received (on the same 10 ms grid), and the writer still sees every
// byte acknowledged.
TEST_F(DataE2E, AReceivingSideAcknowledgesWithoutWakingItsSendThread)
{
    open();
    const auto linkOf = [](int h) {
        std::lock_guard<std::mutex> lk(viru::ctx().sessionMutex);
        return viru::ctx().socketData.linkLocked(h);
    };
    const auto ticks = [](const std::shared_ptr<viru::DataLink>& l, bool sender) {
        std::lock_guard<std::mutex> lk(l->lock);
        return sender ? l->senderTicks : l->receiverTicks;
    };
    const std::shared_ptr<viru::DataLink> b = linkOf(m_pair.b());
    ASSERT_TRUE(b);
    // Twenty-five bursts of 3000 bytes a second for two seconds, read as they come.
    const std::vector<uint8_t> data = pattern(50 * 3000, 21);
    std::vector<uint8_t> got;
    const auto until = Clock::now() + std::chrono::seconds(20);
    std::thread reader([&] { readAll(m_pair.b(), 1, data.size(), got, 3, until); });
    const uint64_t sender0 = ticks(b, true), receiver0 = ticks(b, false);
    for (size_t at = 0; at < data.size(); at += 3000) {
        ASSERT_EQ(VIRU_Write(m_pair.a(), 1, reinterpret_cast<const char*>(data.data() + at), 3000), 3000);
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    reader.join();
    ASSERT_EQ(got.size(), data.size());
    EXPECT_TRUE(got == data);
    uint32_t unacknowledged = 1;
    for (int i = 0; i < 500 && unacknowledged > 0; ++i) {
        ASSERT_EQ(VIRU_Check_Buffer(m_pair.a(), 1, &unacknowledged, nullptr), 0);
        if (unacknowledged > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(unacknowledged, 0u) << "the writer saw every byte acknowledged";
    // B's send thread ticked only for its keep-alives (one a second; a few more on a loaded
    // machine), its receive thread at least once per burst.
    EXPECT_LE(ticks(b, true) - sender0, 8u);
    EXPECT_GE(ticks(b, false) - receiver0, 40u);
}

TEST_F(DataE2E, DataReceivedBeforeThePeersCloseIsStillRead)
{
    open();
    const std::vector<uint8_t> data = pattern(50 * 1024, 9);
    ASSERT_EQ(VIRU_Write(m_pair.a(), 7, reinterpret_cast<const char*>(data.data()), int(data.size())), int(data.size()));
    // Nobody reads on B yet: the bytes wait in its receive list when the close comes.
    uint32_t readSize = 0;
    for (int i = 0; i < 300 && readSize < data.size(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(VIRU_Check_Buffer(m_pair.b(), 7, nullptr, &readSize), 0);
    }
    ASSERT_EQ(readSize, data.size());
    EXPECT_EQ(VIRU_Close(m_pair.a()), 0);
    st_VIRU_SessionInfo info{};
    for (int i = 0; i < 300 && VIRU_Check(m_pair.b(), &info) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(VIRU_Check(m_pair.b(), &info), VIRU_ERROR_SESSION_CLOSED_REMOTE);

    std::vector<char> got(data.size() + 100);
    int len = int(got.size());
    EXPECT_EQ(VIRU_Read(m_pair.b(), 7, got.data(), &len, 1000), 0);  // bytes come with 0, not the close
    ASSERT_EQ(len, int(data.size()));
    EXPECT_EQ(memcmp(got.data(), data.data(), data.size()), 0);
    len = 10;
    EXPECT_EQ(VIRU_Read(m_pair.b(), 7, got.data(), &len, 1000), VIRU_ERROR_SESSION_CLOSED_REMOTE);
    EXPECT_EQ(len, 0);
}

TEST_F(DataE2E, ForcedCloseDropsWhatIsUnacknowledgedButKeepsOrder)
{
    const std::vector<std::string> impair{"--seed", "3", "--delay", "20"};
    open(&impair);
    const std::vector<uint8_t> data = pattern(2 * 1024 * 1024, 13);
    ASSERT_EQ(VIRU_Write(m_pair.a(), 1, reinterpret_cast<const char*>(data.data()), int(data.size())), int(data.size()));
    // Close once the first bytes have arrived: most of the 2 MB is still on its way.
    ASSERT_TRUE(lvtest::waitFor([&] {
        uint32_t readSize = 0;
        return VIRU_Check_Buffer(m_pair.b(), 1, nullptr, &readSize) == 0 && readSize > 0;
    }, 5000));
    const auto t0 = Clock::now();
    EXPECT_EQ(VIRU_ForceClose(m_pair.a()), 0);
    EXPECT_LT(Clock::now() - t0, std::chrono::milliseconds(500));
    std::vector<uint8_t> got;
    std::vector<char> buf(8192);
    int rc = 0;
    for (int i = 0; i < 500; ++i) {
        int len = int(buf.size());
        rc = VIRU_Read(m_pair.b(), 1, buf.data(), &len, 100);
        got.insert(got.end(), buf.begin(), buf.begin() + len);
        if (rc != 0 && rc != VIRU_ERROR_TIME_OUT)
            break;
    }
    EXPECT_EQ(rc, VIRU_ERROR_SESSION_CLOSED_REMOTE);
    EXPECT_LT(got.size(), data.size());
    EXPECT_TRUE(std::equal(got.begin(), got.end(), data.begin())) << "what arrived is a prefix";
}

// A datagram of the data phase as a peer would send it.
std::vector<uint8_t> message(uint8_t type, const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> d(4 + payload.size());
    VIRU_Proto_Write_Header(d.data(), type, uint16_t(payload.size()));
    std::copy(payload.begin(), payload.end(), d.begin() + 4);
    return d;
}

std::vector<uint8_t> ackPayload(uint8_t ch, uint16_t count, size_t indexes)
{
    std::vector<uint8_t> p(4 + 2 * indexes);
    VIRU_DRWAck_Write_Header(p.data(), ch, count);
    return p;
}

std::vector<uint8_t> drwPayload(uint8_t ch, uint16_t index, size_t len)
{
    std::vector<uint8_t> p(4 + len, 0x5A);
    VIRU_DRW_Write_Header(p.data(), ch, index);
    return p;
}

// One session whose peer is a bare socket of the test, which sends what a case says.
class RawPeer : public ::testing::Test {
protected:
    void SetUp() override
    {
        char init[64];
        VIRU_EncodeString("127.0.0.1", init, sizeof(init));
        ASSERT_EQ(VIRU_Initialize(init), 0);
        m_peer = loopbackSocket(&m_peerAddr);
        const int skt = loopbackSocket(&m_sessionAddr);
        ASSERT_GE(m_peer, 0);
        ASSERT_GE(skt, 0);
        timeval tv{0, 100000};
        setsockopt(m_peer, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
        ASSERT_TRUE(SessionPair::installSession(kHandle, skt, m_peerAddr));
    }
    void TearDown() override
    {
        VIRU_ForceClose(kHandle);
        VIRU_DeInitialize();
        VIRU_Testing_SetTimeDivisor(1);
        ::close(m_peer);
    }
    void send(const std::vector<uint8_t>& d, int from = -1)
    {
        sendto(from < 0 ? m_peer : from, d.data(), d.size(), 0, reinterpret_cast<sockaddr*>(&m_sessionAddr),
            sizeof(m_sessionAddr));
    }
    // The types of what the session sent back within ms, ALIVE left out.
    std::vector<std::vector<uint8_t>> received(int ms)
    {
        std::vector<std::vector<uint8_t>> out;
        const auto until = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < until) {
            uint8_t buf[1500];
            const ssize_t n = recv(m_peer, buf, sizeof(buf), 0);
            if (n >= 4 && buf[1] != MSG_ALIVE)
                out.emplace_back(buf, buf + n);
        }
        return out;
    }
    static constexpr int kHandle = 12;
    int m_peer = -1;
    sockaddr_in m_peerAddr{}, m_sessionAddr{};
};

TEST_F(RawPeer, WhatThePeerSendsDecidesTheSession)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> datagram;
        int closeCode;   // VIRU_Check afterwards
        bool acked;      // a DRW-ack came back
    };
    const std::vector<Case> cases = {
        {"data on channel 3", message(MSG_DRW, drwPayload(3, 0, 10)), 0, true},
        {"data of 1024 bytes", message(MSG_DRW, drwPayload(3, 0, 1024)), 0, true},
        {"data above 1024 bytes is dropped", message(MSG_DRW, drwPayload(3, 0, 1025)), 0, false},
        {"data head too short", message(MSG_DRW, {0xD1, 0x03}), 0, false},
        {"ack whose count disagrees", message(MSG_DRW_ACK, ackPayload(0, 5, 2)), 0, false},
        {"ack of 81 indexes", message(MSG_DRW_ACK, ackPayload(0, 81, 81)), 0, false},
        {"ack of 82 indexes", message(MSG_DRW_ACK, ackPayload(0, 82, 82)), VIRU_ERROR_SESSION_CLOSED_REMOTE, false},
        {"data on channel 8", message(MSG_DRW, drwPayload(8, 0, 10)), VIRU_ERROR_SESSION_CLOSED_REMOTE, false},
        {"ack on channel 8", message(MSG_DRW_ACK, ackPayload(8, 1, 1)), VIRU_ERROR_SESSION_CLOSED_REMOTE, false},
        {"close", message(MSG_CLOSE, {}), VIRU_ERROR_SESSION_CLOSED_REMOTE, false},
        {"an unknown type", message(0x55, {1, 2, 3}), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        send(c.datagram);
        bool acked = false;
        for (const auto& d : received(150))
            acked = acked || d[1] == MSG_DRW_ACK;
        EXPECT_EQ(acked, c.acked);
        st_VIRU_SessionInfo info{};
        EXPECT_EQ(VIRU_Check(kHandle, &info), c.closeCode);
    }
}

TEST_F(RawPeer, OnlyThePeersAddressIsHeard)
{
    sockaddr_in strangerAddr{};
    const int stranger = loopbackSocket(&strangerAddr);
    ASSERT_GE(stranger, 0);
    send(message(MSG_DRW, drwPayload(2, 0, 100)), stranger);
    send(message(MSG_CLOSE, {}), stranger);
    // The peer's own data comes after them on the same socket: once it is there, the stranger's
    // datagrams have been looked at.
    send(message(MSG_DRW, drwPayload(5, 0, 10)));
    ASSERT_TRUE(lvtest::waitFor([&] {
        uint32_t n = 0;
        return VIRU_Check_Buffer(kHandle, 5, nullptr, &n) == 0 && n > 0;
    }, 3000));
    uint32_t readSize = 1;
    EXPECT_EQ(VIRU_Check_Buffer(kHandle, 2, nullptr, &readSize), 0);
    EXPECT_EQ(readSize, 0u);
    ::close(stranger);
}

TEST_F(RawPeer, KeepAliveIsAnswered)
{
    send(message(MSG_ALIVE, {}));
    bool answered = false;
    for (const auto& d : received(150))
        answered = answered || d[1] == MSG_ALIVE_ACK;
    EXPECT_TRUE(answered);
}

TEST_F(RawPeer, SilentPeerTimesOutEvenWhileStrangersTalk)
{
    // The session again, with the data phase's waits divided by ten.
    TearDown();
    VIRU_Testing_SetTimeDivisor(10);
    SetUp();
    // A stranger keeps sending keep-alives and acknowledgements from another address.
    sockaddr_in strangerAddr{};
    const int stranger = loopbackSocket(&strangerAddr);
    ASSERT_GE(stranger, 0);
    std::atomic<bool> stop{false};
    std::thread noise([&] {
        while (!stop) {
            send(message(MSG_ALIVE, {}), stranger);
            send(message(MSG_ALIVE_ACK, {}), stranger);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    ASSERT_EQ(VIRU_Write(kHandle, 0, "hello", 5), 5);
    const auto t0 = Clock::now();
    char buf[64];
    int rc = 0, len = 0;
    while (Clock::now() - t0 < std::chrono::seconds(12)) {
        len = sizeof(buf);
        rc = VIRU_Read(kHandle, 0, buf, &len, 500);
        if (rc != VIRU_ERROR_TIME_OUT)
            break;
    }
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    stop = true;
    noise.join();
    ::close(stranger);
    EXPECT_EQ(rc, VIRU_ERROR_SESSION_CLOSED_TIMEOUT);
    EXPECT_EQ(len, 0);
    // Six to seven unanswered rounds of 25 waits of 40 ms, divided by ten; a loaded machine
    // stretches the waits, so the upper bound is loose.
    EXPECT_GT(s, 0.5);
    EXPECT_LT(s, 3.0);
    st_VIRU_SessionInfo info{};
    EXPECT_EQ(VIRU_Check(kHandle, &info), VIRU_ERROR_SESSION_CLOSED_TIMEOUT);
    EXPECT_EQ(VIRU_Write(kHandle, 0, "x", 1), VIRU_ERROR_SESSION_CLOSED_TIMEOUT);
    // Nothing to wait for: the close returns at once.
    const auto c0 = Clock::now();
    EXPECT_EQ(VIRU_Close(kHandle), 0);
    EXPECT_LT(Clock::now() - c0, std::chrono::milliseconds(500));
}

TEST_F(RawPeer, InterfaceArguments)
{
    char buf[16];
    int len = sizeof(buf);
    struct Case {
        const char* what;
        int rc;
        int expect;
    };
    int zero = 0;
    int big = 16;
    const Case cases[] = {
        {"write channel 8", VIRU_Write(kHandle, 8, "x", 1), VIRU_ERROR_INVALID_PARAMETER},
        {"write null", VIRU_Write(kHandle, 0, nullptr, 1), VIRU_ERROR_INVALID_PARAMETER},
        {"write length 0", VIRU_Write(kHandle, 0, "x", 0), VIRU_ERROR_INVALID_PARAMETER},
        {"write free slot", VIRU_Write(40, 0, "x", 1), VIRU_ERROR_INVALID_SESSION_HANDLE},
        {"write handle 64", VIRU_Write(64, 0, "x", 1), VIRU_ERROR_INVALID_SESSION_HANDLE},
        {"write handle -1", VIRU_Write(-1, 0, "x", 1), VIRU_ERROR_INVALID_SESSION_HANDLE},
        {"read channel 8", VIRU_Read(kHandle, 8, buf, &len, 0), VIRU_ERROR_INVALID_PARAMETER},
        {"read length 0", VIRU_Read(kHandle, 0, buf, &zero, 0), VIRU_ERROR_INVALID_PARAMETER},
        {"read null length", VIRU_Read(kHandle, 0, buf, nullptr, 0), VIRU_ERROR_INVALID_PARAMETER},
        {"read free slot", VIRU_Read(40, 0, buf, &big, 0), VIRU_ERROR_INVALID_SESSION_HANDLE},
        {"check channel 8", VIRU_Check_Buffer(kHandle, 8, nullptr, nullptr), VIRU_ERROR_INVALID_PARAMETER},
        {"check free slot", VIRU_Check_Buffer(40, 0, nullptr, nullptr), VIRU_ERROR_INVALID_SESSION_HANDLE},
        {"check no pointers", VIRU_Check_Buffer(kHandle, 0, nullptr, nullptr), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rc, c.expect) << c.what;
    EXPECT_EQ(big, 0);

    // A read with no wait on an idle channel looks once more after one step. The library's clock
    // counts whole milliseconds, so the step measures at least 9 ms on a finer clock (9.2 ms was
    // seen when the read began late in a millisecond).
    len = sizeof(buf);
    const auto t0 = Clock::now();
    EXPECT_EQ(VIRU_Read(kHandle, 0, buf, &len, 0), VIRU_ERROR_TIME_OUT);
    EXPECT_GE(Clock::now() - t0, std::chrono::milliseconds(9));
    EXPECT_EQ(len, 0);

    // The branded names are the same functions.
    EXPECT_EQ(Orvixnet_Write(kHandle, 8, buf, 1), VIRU_ERROR_INVALID_PARAMETER);
    len = 4;
    EXPECT_EQ(Orvixnet_Read(40, 0, buf, &len, 0), VIRU_ERROR_INVALID_SESSION_HANDLE);
    EXPECT_EQ(Orvixnet_Check_Buffer(kHandle, 0, nullptr, nullptr), 0);

    // Before the library is started.
    TearDown();
    len = 4;
    EXPECT_EQ(VIRU_Write(kHandle, 0, "x", 1), VIRU_ERROR_NOT_INITIALIZED);
    EXPECT_EQ(VIRU_Read(kHandle, 0, buf, &len, 0), VIRU_ERROR_NOT_INITIALIZED);
    EXPECT_EQ(VIRU_Check_Buffer(kHandle, 0, nullptr, nullptr), VIRU_ERROR_NOT_INITIALIZED);
    SetUp();
}

}  // namespace

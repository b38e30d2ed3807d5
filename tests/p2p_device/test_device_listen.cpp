// The device role in process, in a network namespace of the test's own: the listen against the
// server stand-in (its scrambled login taken apart field by field, its schedule, refused logins,
// the break), the answer to LAN searches and punch packets, a second client while one is
// connected, the DID query, the login status, and the super device driven by test sockets.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

#include "TestSupport.h"
#include "DeviceNet.h"
#include "P2PServerSim.h"
#include "p2p/ViruApi.h"
#include "p2p/wire/ViruProto.h"
#include "p2p/wire/ViruSocket.h"
#include "p2p/wire/ViruWire.h"

using namespace devtest;

namespace {

const bool gInNamespace = enterNamespace(78);

constexpr const char* kServerList = "10.78.0.1,10.78.0.2,10.78.0.3";

std::vector<sockaddr_in> servers()
{
    return {addr("10.78.0.1", 32100), addr("10.78.0.2", 32100), addr("10.78.0.3", 32100)};
}

// A UDP socket bound to an address of the namespace (port chosen by the system).
int testSocket(const char* ip = "10.78.0.9")
{
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a = addr(ip, 0);
    if (s >= 0 && bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) {
        close(s);
        return -1;
    }
    return s;
}

sockaddr_in boundAddr(int s)
{
    sockaddr_in a{};
    socklen_t l = sizeof(a);
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &l);
    return a;
}

// A listen on its own thread.
class ListenThread {
public:
    ListenThread(const char* did, uint32_t timeOut, uint16_t port, char internet)
        : m_thread([=] {
              m_result = VIRU_Listen(did, timeOut, port, internet);
              m_done = true;
          })
    {
    }
    ~ListenThread() { join(); }
    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    bool done() const { return m_done; }
    int result()
    {
        join();
        return m_result;
    }

private:
    std::atomic<int> m_result{1};
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

class DeviceListen : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!gInNamespace)
            LV_SKIP_OR_FAIL("cannot create a network namespace here");
        VIRU_Testing_SetTimeDivisor(1);
        char init[256];
        ASSERT_GT(VIRU_EncodeString(kServerList, init, sizeof(init)), 0);
        ASSERT_EQ(VIRU_Initialize(init), 0);
        ASSERT_EQ(VIRU_SetLoginKey(kKey), 0);
    }
    void TearDown() override
    {
        VIRU_Listen_Break();
        VIRU_DeInitialize();
        if (m_sim)
            m_sim->stop();
        VIRU_Testing_SetTimeDivisor(1);
    }
    void startServers(P2PServerOptions o = P2PServerOptions())
    {
        o.servers = servers();
        o.loginKey = kKey;
        m_sim = std::make_unique<P2PServerSim>(o);
        ASSERT_EQ(m_sim->start(), 0);
    }
    void expectAllSlotsFree()
    {
        st_VIRU_SessionInfo info;
        for (int h = 0; h < VIRU_MAX_SESSIONS; ++h)
            ASSERT_EQ(VIRU_Check(h, &info), VIRU_ERROR_INVALID_SESSION_HANDLE) << h;
    }

    std::unique_ptr<P2PServerSim> m_sim;
};

TEST_F(DeviceListen, LoginAsTheServerReceivesIt)
{
    startServers();
    VIRU_Testing_SetTimeDivisor(100);
    char status = 9;
    ASSERT_EQ(VIRU_LoginStatus_Check(&status), 0);
    EXPECT_EQ(status, 0);  // no login accepted yet

    ListenThread listen(kDid, 60, 24001, 1);
    ASSERT_TRUE(waitFor([&] { return m_sim->logins().size() >= 6; }, 3000));  // at 0 s and 3 s
    EXPECT_EQ(VIRU_Listen_Break(), 0);
    EXPECT_EQ(listen.result(), VIRU_ERROR_USER_LISTEN_BREAK);

    for (const P2PDeviceLogin& l : m_sim->logins()) {
        // What came over the wire is the scrambled form, four bytes longer than the record.
        EXPECT_TRUE(l.scrambled);
        ASSERT_EQ(l.payload.size(), 44u);
        // Unscrambled with the same code and key: the 40-byte record, field by field.
        uint8_t plain[64];
        ASSERT_EQ(VIRU_CRCDec(l.payload.data(), 44, plain, sizeof(plain), kKey), 40);
        EXPECT_NE(memcmp(plain, l.payload.data(), 40), 0);  // not sent in clear
        char prefix[8], check[8];
        uint32_t serial = 0;
        uint8_t nat = 0, major = 0, minor = 0, patch = 0;
        sockaddr_in lan{};
        ASSERT_EQ(VIRU_Proto_Read_DevLgn(plain, 40, prefix, &serial, check, &nat, &major, &minor, &patch, &lan), 0);
        EXPECT_STREQ(prefix, "VXL");
        EXPECT_EQ(serial, 123456u);
        EXPECT_STREQ(check, "ABCDE");
        EXPECT_EQ(nat, 2);  // the detection saw one public port for every server
        EXPECT_EQ(major, 1);
        EXPECT_EQ(minor, 7);
        EXPECT_EQ(patch, 0);
        EXPECT_EQ(text(lan), "10.78.0.1:24001");  // LAN address and the session's port
        EXPECT_EQ(ntohs(l.from.sin_port), 24001);
        // The stand-in read the same fields.
        EXPECT_STREQ(l.prefix, "VXL");
        EXPECT_EQ(l.serial, 123456u);
        EXPECT_EQ(l.plainLength, 40);
        // Another key does not unscramble it.
        EXPECT_EQ(VIRU_CRCDec(l.payload.data(), 44, plain, sizeof(plain), "another-key"), -1);
    }
    ASSERT_EQ(VIRU_LoginStatus_Check(&status), 0);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(VIRU_LoginStatus_Check(nullptr), VIRU_ERROR_INVALID_PARAMETER);
    expectAllSlotsFree();
}

// Sixty seconds without a client, at a hundredth of the real time: one greeting, logins at 0, 3
// and 40 s to each of the three servers, then a time-out.
TEST_F(DeviceListen, ScheduleWithoutAClient)
{
    startServers();
    st_Orvixnet_NetInfo info;
    ASSERT_EQ(VIRU_NetworkDetect(&info, 0), 0);  // a fresh detection: the listen needs none
    const int hello0 = m_sim->count(MSG_HELLO);
    VIRU_Testing_SetTimeDivisor(100);
    const auto t0 = Clock::now();
    EXPECT_EQ(VIRU_Listen(kDid, 60, 0, 1), VIRU_ERROR_TIME_OUT);
    EXPECT_LT(secondsSince(t0), 5.0);
    EXPECT_EQ(m_sim->count(MSG_HELLO) - hello0, 3);
    EXPECT_EQ(m_sim->count(MSG_DEV_LGN_CRC), 9);
    EXPECT_EQ(m_sim->count(MSG_DEV_LGN), 0);  // never the plain form
    expectAllSlotsFree();
}

TEST_F(DeviceListen, RefusedLoginEndsTheListen)
{
    struct Case { int8_t answer; int result; };
    const Case cases[] = {
        {-1, VIRU_ERROR_INVALID_ID},
        {-2, VIRU_ERROR_ID_OUT_OF_DATE},
        {-3, VIRU_ERROR_INVALID_PREFIX},
        {-7, VIRU_ERROR_INVALID_ID},
    };
    for (const Case& c : cases) {
        P2PServerOptions o;
        o.loginAnswer = c.answer;
        startServers(o);
        const auto t0 = Clock::now();
        EXPECT_EQ(VIRU_Listen(kDid, 60, 0, 1), c.result) << int(c.answer);
        // The answer comes at once; the count stops at its next 100 ms step.
        EXPECT_LT(secondsSince(t0), 0.5) << int(c.answer);
        char status = 9;
        ASSERT_EQ(VIRU_LoginStatus_Check(&status), 0);
        EXPECT_EQ(status, 0);
        m_sim->stop();
        expectAllSlotsFree();
    }
}

TEST_F(DeviceListen, BreakEndsTheListenAtOnce)
{
    startServers();
    ListenThread listen(kDid, 86400, 0, 1);
    ASSERT_TRUE(waitFor([&] { return m_sim->count(MSG_DEV_LGN_CRC) >= 3; }, 3000));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const auto t0 = Clock::now();
    EXPECT_EQ(VIRU_Listen_Break(), 0);
    ASSERT_TRUE(waitFor([&] { return listen.done(); }, 1000));
    EXPECT_LT(secondsSince(t0), 0.2);  // the next 100 ms step; the receiving threads are woken
    EXPECT_EQ(listen.result(), VIRU_ERROR_USER_LISTEN_BREAK);
    expectAllSlotsFree();
    // The break does not outlive the listen it ended: the next listen waits again.
    VIRU_Testing_SetTimeDivisor(100);
    EXPECT_EQ(VIRU_Listen(kDid, 60, 0, 1), VIRU_ERROR_TIME_OUT);
}

TEST_F(DeviceListen, StoppingTheLibraryEndsAListen)
{
    startServers();
    ListenThread listen(kDid, 86400, 0, 1);
    ASSERT_TRUE(waitFor([&] { return m_sim->count(MSG_DEV_LGN_CRC) >= 3; }, 3000));
    ASSERT_EQ(VIRU_DeInitialize(), 0);
    ASSERT_TRUE(waitFor([&] { return listen.done(); }, 1000));
    EXPECT_EQ(listen.result(), VIRU_ERROR_NOT_INITIALIZED);
}

TEST_F(DeviceListen, ArgumentsAndState)
{
    struct Case { const char* did; uint32_t timeOut; int result; };
    const Case cases[] = {
        {kDid, 59, VIRU_ERROR_INVALID_PARAMETER},
        {kDid, 86401, VIRU_ERROR_INVALID_PARAMETER},
        {"VXL123456", 60, VIRU_ERROR_INVALID_ID},             // one dash only
        {"ABCDEFGH-000001-XYZ", 60, VIRU_ERROR_INVALID_ID},   // prefix of 8 characters
        {"VXL-000001-ABCDEFGH", 60, VIRU_ERROR_INVALID_ID},
        {"VXL-9999999999-ABC", 60, VIRU_ERROR_INVALID_ID},    // serial number beyond the range
        {nullptr, 60, VIRU_ERROR_INVALID_ID},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VIRU_Listen(c.did, c.timeOut, 0, 1), c.result) << (c.did ? c.did : "null") << " " << c.timeOut;
    expectAllSlotsFree();

    ASSERT_EQ(VIRU_DeInitialize(), 0);
    char status = 0;
    char out[8];
    EXPECT_EQ(VIRU_Listen(kDid, 60, 0, 1), VIRU_ERROR_NOT_INITIALIZED);
    EXPECT_EQ(VIRU_Listen("bad", 60, 0, 1), VIRU_ERROR_INVALID_ID);  // the text is checked first
    EXPECT_EQ(VIRU_Listen_Break(), VIRU_ERROR_NOT_INITIALIZED);
    EXPECT_EQ(VIRU_LoginStatus_Check(&status), VIRU_ERROR_NOT_INITIALIZED);
    EXPECT_EQ(VIRU_QueryDID(kDid, out, sizeof(out)), -1);
    EXPECT_EQ(VIRU_Share_Bandwidth(1), VIRU_ERROR_NOT_INITIALIZED);
    EXPECT_EQ(VIRU_SetLoginKey(kKey), VIRU_ERROR_NOT_INITIALIZED);
}

// A LAN-only device: nothing goes to the servers; a LAN search is answered from the session's
// port; a punch packet with another DID changes nothing, one with ours gets four ready messages
// and the listen returns the session.
TEST_F(DeviceListen, LanOnlyAnswersSearchAndPunch)
{
    startServers();
    ListenThread listen(kDid, 60, 0, 0);
    const int c = testSocket();
    ASSERT_GE(c, 0);
    int on = 1;
    setsockopt(c, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on));
    std::vector<uint8_t> p;
    sockaddr_in device{};
    ASSERT_TRUE(waitFor(
        [&] {
            VIRU_Proto_Send_LanSerch(c, VIRU_LAN_SEARCH_PORT);
            return recvType(c, MSG_PUNCH_PKT, 100, &p, &device);
        },
        3000));
    EXPECT_NE(ntohs(device.sin_port), VIRU_LAN_SEARCH_PORT);  // from the session's socket
    char prefix[8], check[8];
    uint32_t serial = 0;
    ASSERT_EQ(VIRU_Proto_Read_PunchPkt(p.data(), p.size(), prefix, &serial, check), 0);
    EXPECT_STREQ(prefix, "VXL");
    EXPECT_EQ(serial, 123456u);
    EXPECT_STREQ(check, "ABCDE");

    VIRU_Proto_Send_PunchPkt(c, &device, "VXL", 123456, "ABCDX");
    VIRU_Proto_Send_PunchPkt(c, &device, "VXL", 123457, "ABCDE");
    EXPECT_FALSE(recvType(c, MSG_P2P_RDY, 400));
    EXPECT_FALSE(listen.done());

    VIRU_Proto_Send_PunchPkt(c, &device, "VXL", 123456, "ABCDE");
    int ready = 0;
    while (recvType(c, MSG_P2P_RDY, 300, &p))
        ++ready;
    EXPECT_EQ(ready, 4);
    const int h = listen.result();
    ASSERT_GE(h, 0);
    st_VIRU_SessionInfo info;
    memset(&info, 0, sizeof(info));
    ASSERT_EQ(VIRU_Check(h, &info), 0);
    EXPECT_EQ(info.bDeviceRole, 1);
    EXPECT_EQ(info.ConnectionMode, 0);
    EXPECT_STREQ(info.DID, kDid);
    EXPECT_EQ(text(info.RemoteAddr), text(boundAddr(c)));
    for (uint8_t t : {MSG_HELLO, MSG_DEV_LGN, MSG_DEV_LGN_CRC, MSG_QUERY_DID})
        EXPECT_EQ(m_sim->count(t), 0) << int(t);
    EXPECT_EQ(VIRU_ForceClose(h), 0);
    EXPECT_TRUE(recvType(c, MSG_CLOSE, 1000));
    close(c);
}

// One client is connected; a second one finds no way in (the session takes datagrams only from
// its peer, and no listen answers any more) and its connect times out, while the first session
// keeps carrying data.
TEST_F(DeviceListen, SecondClientWhileOneIsConnected)
{
    startServers();
    VIRU_Testing_SetTimeDivisor(10);
    ListenThread listen(kDid, 60, 0, 1);
    ASSERT_TRUE(waitFor([&] { return m_sim->devicesLoggedIn() == 1; }, 3000));
    const int first = VIRU_Connect(kDid, 2, 0);  // through the servers, no LAN search
    ASSERT_GE(first, 0);
    const int device = listen.result();
    ASSERT_GE(device, 0);

    const auto t0 = Clock::now();
    EXPECT_EQ(VIRU_Connect(kDid, 3, 0), VIRU_ERROR_TIME_OUT);  // LAN search and the servers
    EXPECT_LT(secondsSince(t0), 3.0);
    EXPECT_GE(m_sim->count(MSG_P2P_REQ), 6);  // the servers still know the device and ask it to punch

    st_VIRU_SessionInfo info;
    EXPECT_EQ(VIRU_Check(first, &info), 0);
    EXPECT_EQ(VIRU_Check(device, &info), 0);
    const char msg[] = "still here";
    ASSERT_EQ(VIRU_Write(first, 5, msg, int(sizeof(msg))), int(sizeof(msg)));
    char buf[64] = {};
    int got = 0;
    ASSERT_TRUE(waitFor(
        [&] {
            int len = int(sizeof(buf)) - got;
            VIRU_Read(device, 5, buf + got, &len, 20);
            got += len;
            return got == int(sizeof(msg));
        },
        2000));
    EXPECT_STREQ(buf, msg);
    VIRU_ForceClose(first);
    VIRU_ForceClose(device);
}

TEST_F(DeviceListen, QueryDid)
{
    startServers();
    char out[64];
    memset(out, 'x', sizeof(out));
    ASSERT_EQ(VIRU_QueryDID(kDid, out, sizeof(out)), 0);
    EXPECT_STREQ(out, "VXL-123456-ABCDE offline");
    EXPECT_EQ(out[sizeof(out) - 1], 0);  // NUL-padded to the capacity

    memset(out, 'x', sizeof(out));
    ASSERT_EQ(VIRU_QueryDID(kDid, out, 3), 0);
    EXPECT_EQ(std::string(out, 4), "VXLx");  // at most capacity characters, nothing beyond

    EXPECT_EQ(VIRU_QueryDID(nullptr, out, 3), -1);
    EXPECT_EQ(VIRU_QueryDID(kDid, nullptr, 3), -1);
    EXPECT_EQ(VIRU_QueryDID(kDid, out, 0), -1);
    m_sim->stop();

    P2PServerOptions o;
    o.silent = true;
    startServers(o);
    VIRU_Testing_SetTimeDivisor(10);
    const auto t0 = Clock::now();
    EXPECT_EQ(VIRU_QueryDID(kDid, out, sizeof(out)), -1);
    const double waited = secondsSince(t0);
    EXPECT_GT(waited, 0.45);  // the whole 5 s (divided by ten)
    EXPECT_LT(waited, 1.5);
    EXPECT_EQ(m_sim->count(MSG_QUERY_DID), 3);
}

// The super device, met by a test client and a test device: greeting, port and magic word, the
// meeting, forwarding both ways, strangers dropped, and a stop that waits for its end.
TEST_F(DeviceListen, SuperDeviceRelaysAndStops)
{
    P2PServerOptions o;
    o.runSuperDevice = true;
    startServers(o);
    VIRU_Testing_SetTimeDivisor(10);
    EXPECT_EQ(VIRU_Testing_SuperDeviceState(), 0);
    ASSERT_EQ(VIRU_Share_Bandwidth(1), 0);
    auto listen = std::make_unique<ListenThread>(kSuperDid, 60, 0, 1);
    ASSERT_TRUE(waitFor([&] { return !m_sim->superDevices().empty(); }, 3000));
    EXPECT_EQ(VIRU_Testing_SuperDeviceState(), 1);
    const sockaddr_in relay = m_sim->superDevices()[0];
    EXPECT_GE(ntohs(relay.sin_port), 2000);
    EXPECT_LT(ntohs(relay.sin_port), 9000);

    const int c = testSocket(), d = testSocket("10.78.0.5"), stranger = testSocket("10.78.0.4");
    ASSERT_TRUE(c >= 0 && d >= 0 && stranger >= 0);
    sockaddr_in to = relay;
    VIRU_Proto_Send_RlyHello(c, &to);
    ASSERT_TRUE(recvType(c, MSG_RLY_HELLO_ACK, 1000));
    VIRU_Proto_Send_RlyPort(c, &to);
    std::vector<uint8_t> p;
    int acks = 0;
    uint32_t magic = 0;
    uint16_t port = 0;
    while (recvType(c, MSG_RLY_PORT_ACK, 200, &p)) {
        ++acks;
        ASSERT_EQ(VIRU_Proto_Read_RlyPortAck(p.data(), p.size(), &magic, &port), 0);
    }
    EXPECT_EQ(acks, 4);
    EXPECT_EQ(port, ntohs(relay.sin_port));  // its public port, as the servers saw it
    EXPECT_EQ(VIRU_Testing_SuperDeviceState(), 2);

    VIRU_Proto_Send_RlyPkt(stranger, &to, "VXL", 123456, "ABCDE", 1, magic + 1);  // wrong magic word
    VIRU_Proto_Send_RlyPkt(c, &to, "VXL", 123456, "ABCDE", 0, magic);
    EXPECT_FALSE(recvType(c, MSG_RLY_RDY, 200));  // the device side is still missing
    VIRU_Proto_Send_RlyPkt(d, &to, "VXL", 123456, "ABCDE", 1, magic);
    for (int s : {c, d}) {
        ASSERT_TRUE(recvType(s, MSG_RLY_RDY, 1000, &p));
        char prefix[8], check[8];
        uint32_t serial = 0;
        ASSERT_EQ(VIRU_Proto_Read_RlyRdy(p.data(), p.size(), prefix, &serial, check), 0);
        EXPECT_STREQ(prefix, "VXL");
        EXPECT_EQ(serial, 123456u);
        EXPECT_STREQ(check, "ABCDE");
    }

    // Datagrams go through unchanged, whatever they hold.
    struct Case { int from, to; size_t len; };
    const Case cases[] = {{c, d, 1}, {d, c, 1000}, {c, d, 1280}, {d, c, 4}};
    for (const Case& k : cases) {
        std::vector<uint8_t> data(k.len);
        for (size_t i = 0; i < k.len; ++i)
            data[i] = uint8_t(i * 7 + k.len);
        ASSERT_EQ(sendto(k.from, data.data(), data.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to)),
            ssize_t(k.len));
        uint8_t got[1500];
        sockaddr_in from{};
        ASSERT_EQ(over_time_receive(k.to, got, sizeof(got), &from, 1000), int(k.len)) << k.len;
        EXPECT_EQ(memcmp(got, data.data(), k.len), 0) << k.len;
        EXPECT_EQ(text(from), text(relay));
    }
    const uint8_t junk[] = {0xF1, MSG_ALIVE, 0, 0};
    sendto(stranger, junk, sizeof(junk), 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
    uint8_t got[64];
    sockaddr_in from{};
    EXPECT_EQ(over_time_receive(c, got, sizeof(got), &from, 150), 0);
    EXPECT_EQ(over_time_receive(d, got, sizeof(got), &from, 1), 0);

    // Sharing again while it relays stops it, and the call returns once it has ended.
    EXPECT_EQ(VIRU_Share_Bandwidth(1), 0);
    EXPECT_EQ(VIRU_Testing_SuperDeviceState(), 0);
    EXPECT_TRUE(recvType(c, MSG_CLOSE, 500));
    EXPECT_TRUE(recvType(d, MSG_CLOSE, 500));

    // A new listen logs in at once, and the servers start the super device again. This time only
    // a client comes: after about five silent seconds it hears that the path is open, then that
    // it is closed.
    EXPECT_EQ(VIRU_Listen_Break(), 0);
    listen.reset();
    listen = std::make_unique<ListenThread>(kSuperDid, 60, 0, 1);
    ASSERT_TRUE(waitFor([&] { return VIRU_Testing_SuperDeviceState() == 1 && m_sim->superDevices().size() == 1
                                  && text(m_sim->superDevices()[0]) != text(relay); },
        3000));
    to = m_sim->superDevices()[0];
    VIRU_Proto_Send_RlyPort(c, &to);
    ASSERT_TRUE(recvType(c, MSG_RLY_PORT_ACK, 1000, &p));
    ASSERT_EQ(VIRU_Proto_Read_RlyPortAck(p.data(), p.size(), &magic, &port), 0);
    VIRU_Proto_Send_RlyPkt(c, &to, "VXL", 123456, "ABCDE", 0, magic);
    const auto t0 = Clock::now();
    ASSERT_TRUE(recvType(c, MSG_RLY_RDY, 2000));
    EXPECT_GT(secondsSince(t0), 0.4);  // 50 silent passes of 100 ms, divided by ten
    ASSERT_TRUE(recvType(c, MSG_CLOSE, 1000));
    EXPECT_TRUE(waitFor([] { return VIRU_Testing_SuperDeviceState() == 0; }, 1000));

    // Sharing off: the servers' next request is refused.
    ASSERT_EQ(VIRU_Share_Bandwidth(0), 0);
    EXPECT_EQ(VIRU_Listen_Break(), 0);
    listen.reset();
    const size_t before = m_sim->logins().size();
    listen = std::make_unique<ListenThread>(kSuperDid, 60, 0, 1);
    ASSERT_TRUE(waitFor([&] { return m_sim->logins().size() > before + 2; }, 3000));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(VIRU_Testing_SuperDeviceState(), 0);
    VIRU_Listen_Break();
    listen.reset();
    close(c);
    close(d);
    close(stranger);
}

}  // namespace

// Connecting by device ID end to end, in a network namespace of the test's own: three servers on
// port 32100 and a relay (the server and relay stand-in), a scripted device, and the library's
// connect with its waits divided by ten. Broadcasts of the LAN search need a real interface, so
// every address lives on a veth interface inside the namespace.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <sched.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "P2PServerSim.h"
#include "TestSupport.h"
#include "ScriptedDevice.h"
#include "p2p/ViruApi.h"
#include "p2p/wire/ViruProto.h"
#include "p2p/wire/ViruSocket.h"
#include "p2p/wire/ViruWire.h"
#include "tests/p2p_common/NetNs.h"

using namespace p2ptest;

namespace {

const bool gInNamespace = enterNamespace(77);

constexpr const char* kServerList = "10.77.0.1,10.77.0.2,10.77.0.3";
constexpr const char* kDid = "VXL-123456-ABCDE";
constexpr unsigned kTimeDivisor = 10;

std::vector<sockaddr_in> servers()
{
    return {addr("10.77.0.1", 32100), addr("10.77.0.2", 32100), addr("10.77.0.3", 32100)};
}

class SessionE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!gInNamespace)
            LV_SKIP_OR_FAIL("cannot create a network namespace here");
        VIRU_Testing_SetTimeDivisor(kTimeDivisor);
        char init[256];
        ASSERT_GT(VIRU_EncodeString(kServerList, init, sizeof(init)), 0);
        ASSERT_EQ(VIRU_Initialize(init), 0);
    }
    void TearDown() override
    {
        VIRU_DeInitialize();
        if (m_device)
            m_device->stop();
        if (m_sim)
            m_sim->stop();
        VIRU_Testing_SetTimeDivisor(1);
    }

    void startServers(P2PServerOptions::Answer answer = P2PServerOptions::Answer::Normal, bool noPunch = false,
        bool silent = false, std::vector<P2PServerOptions::Answer> perServer = {})
    {
        P2PServerOptions o;
        o.servers = servers();
        o.relays = {addr("10.77.0.5", 40001), addr("10.77.0.4", 40000)};
        o.answer = answer;
        o.answerPerServer = perServer;
        o.noPunch = noPunch;
        o.silent = silent;
        o.loginKey = "device-login-key";
        m_sim = std::make_unique<P2PServerSim>(o);
        ASSERT_EQ(m_sim->start(), 0);
    }
    void startDevice(bool lanSearch, bool login, uint16_t port = 0, bool echo = false)
    {
        ScriptedDeviceOptions o;
        o.echo = echo;
        o.servers = servers();
        o.lanSearch = lanSearch;
        o.login = login;
        o.port = port;
        o.key = "device-login-key";
        m_device = std::make_unique<ScriptedDevice>(o);
        ASSERT_EQ(m_device->start(), 0);
        if (login) {
            ASSERT_TRUE(waitFor([&] { return m_device->loggedIn(); }, 2000));
        }
    }
    void expectSession(int h, int mode, const sockaddr_in& remote, bool orderlyClose = false)
    {
        ASSERT_GE(h, 0);
        st_VIRU_SessionInfo info;
        memset(&info, 0, sizeof(info));
        ASSERT_EQ(VIRU_Check(h, &info), 0);
        EXPECT_EQ(int(info.ConnectionMode), mode);
        EXPECT_STREQ(info.DID, kDid);
        EXPECT_EQ(info.bDeviceRole, 0);
        EXPECT_GE(info.Skt, 0);
        EXPECT_EQ(text(info.RemoteAddr), text(remote));
        ASSERT_TRUE(waitFor([&] { return m_device->ready(); }, 5000));
        EXPECT_EQ(m_device->mode(), mode);
        // The device's peer is our socket (directly) or the relay; our own port in either case.
        if (mode == 0) {
            EXPECT_EQ(ntohs(m_device->peer().sin_port), ntohs(info.MyLocalAddr.sin_port));
        }
        // Closing tells the device, through the relay when there is one (a second did not do for
        // ThreadSanitizer on a busy machine; the wait ends when the device hears it).
        EXPECT_EQ(orderlyClose ? VIRU_Close(h) : VIRU_ForceClose(h), 0);
        EXPECT_TRUE(waitFor([&] { return m_device->closedByPeer(); }, 5000));
        EXPECT_EQ(VIRU_Check(h, &info), VIRU_ERROR_INVALID_SESSION_HANDLE);
        EXPECT_EQ(VIRU_ForceClose(h), VIRU_ERROR_INVALID_SESSION_HANDLE);
    }

    std::unique_ptr<P2PServerSim> m_sim;
    std::unique_ptr<ScriptedDevice> m_device;
};

TEST_F(SessionE2E, LanSearchFindsTheDevice)
{
    startServers();
    startDevice(/*lanSearch*/ true, /*login*/ false);
    const auto t0 = Clock::now();
    const int h = VIRU_Connect("vxl123456abcde", 1, 0);  // typed in lower case without dashes
    EXPECT_LT(secondsSince(t0), 1.0);
    EXPECT_GE(m_device->lanSearches(), 1);
    EXPECT_EQ(m_sim->count(MSG_P2P_REQ), 0);  // found before any request to the servers
    sockaddr_in dev = m_device->address();
    dev.sin_addr.s_addr = htonl(0x0A4D0001);  // the device answers from the namespace's first address
    expectSession(h, 0, dev, /*orderlyClose*/ true);
}

TEST_F(SessionE2E, HolePunchingThroughTheServers)
{
    startServers();
    startDevice(/*lanSearch*/ false, /*login*/ true);
    const int h = VIRU_Connect(kDid, 1, 0);
    EXPECT_GE(m_sim->count(MSG_P2P_REQ), 3);
    EXPECT_EQ(m_sim->count(MSG_LIST_REQ1), 0);
    sockaddr_in dev = m_device->address();
    dev.sin_addr.s_addr = htonl(0x0A4D0001);
    expectSession(h, 0, dev);
}

TEST_F(SessionE2E, RelayWhenNoPunchOrderComes)
{
    startServers(P2PServerOptions::Answer::Normal, /*noPunch*/ true);
    startDevice(/*lanSearch*/ false, /*login*/ true);
    const auto t0 = Clock::now();
    const int h = VIRU_Connect(kDid, 1, 0);
    EXPECT_LT(secondsSince(t0), 2.0);
    EXPECT_GE(m_sim->count(MSG_LIST_REQ1), 3);
    EXPECT_GE(m_sim->count(MSG_RLY_REQ), 3);
    // The first relay to answer the greeting is used; both relays of the list answer, and the
    // greeting of the last one waits a pause, so the first one wins.
    expectSession(h, 1, addr("10.77.0.5", 40001));
    EXPECT_GE(m_sim->forwarded(), 1);  // our MSG_CLOSE went through the relay
}

// The device's port takes datagrams only from the servers and the relays, as behind a NAT that
// lets no punched hole through: the punch order comes, the holes stay shut, the relay carries.
TEST_F(SessionE2E, PunchBlockedFallsBackToRelay)
{
    if (system("iptables -A INPUT -p udp --dport 24680 -m multiport ! --sports 32100,40000,40001 -j DROP") != 0)
        LV_SKIP_OR_FAIL("iptables not usable here");
    startServers();
    startDevice(/*lanSearch*/ false, /*login*/ true, 24680);
    // The relay phase after a failed punch is the longest exchange of the connect; at a tenth of
    // its time (80 ticks of 10 ms) a busy machine can run out of it, so this test runs at a quarter.
    VIRU_Testing_SetTimeDivisor(4);
    const int h = VIRU_Connect(kDid, 1, 0);
    expectSession(h, 1, addr("10.77.0.5", 40001));
    EXPECT_EQ(system("iptables -D INPUT -p udp --dport 24680 -m multiport ! --sports 32100,40000,40001 -j DROP"), 0);
}

// One server knows the device, the others say it is offline: an acceptance is never overwritten by
// a later "not online", and a "not online" is overtaken by a later acceptance.
TEST_F(SessionE2E, AcceptanceOutranksNotOnline)
{
    using A = P2PServerOptions::Answer;
    const std::vector<A> orders[] = {{A::Normal, A::Offline, A::Offline}, {A::Offline, A::Offline, A::Normal}};
    for (const auto& perServer : orders) {
        startServers(A::Normal, false, false, perServer);
        startDevice(false, true);
        const int h = VIRU_Connect(kDid, 1, 0);
        sockaddr_in dev = m_device->address();
        dev.sin_addr.s_addr = htonl(0x0A4D0001);
        expectSession(h, 0, dev);
        m_device->stop();
        m_sim->stop();
    }
    startServers(A::Offline);
    EXPECT_EQ(VIRU_Connect(kDid, 1, 0), VIRU_ERROR_DEVICE_NOT_ONLINE);
}

// A real NAT: the device sits in a namespace of its own behind a router namespace that masquerades
// it. Nothing from outside reaches the device until it has sent to that address and port itself:
// the punch order makes both sides send, and the holes open.
//
//   this namespace: servers 10.77.1.1, .3, .4 (and the client) on w0 10.77.1.0/24
//   router:         w1 10.77.1.2 (masquerading), l0 192.168.50.1
//   device:         l1 192.168.50.2, default route via the router
TEST_F(SessionE2E, HolePunchingThroughANat)
{
    NatNamespaces nat("lvnat", "lvdev", 77, 50);
    if (!nat.ok())
        LV_SKIP_OR_FAIL("cannot build the NAT namespaces here");
    P2PServerOptions o;
    o.servers = {addr("10.77.1.1", 32100), addr("10.77.1.3", 32100), addr("10.77.1.4", 32100)};
    o.loginKey = "device-login-key";
    m_sim = std::make_unique<P2PServerSim>(o);
    ASSERT_EQ(m_sim->start(), 0);

    ScriptedDeviceOptions d;
    d.servers = o.servers;
    d.lanSearch = false;
    d.key = o.loginKey;
    d.netns = nat.deviceNamespace();
    m_device = std::make_unique<ScriptedDevice>(d);
    ASSERT_EQ(m_device->start(), 0);
    ASSERT_TRUE(waitFor([&] { return m_device->loggedIn(); }, 2000));

    VIRU_DeInitialize();
    char init[256];
    ASSERT_GT(VIRU_EncodeString("10.77.1.1,10.77.1.3,10.77.1.4", init, sizeof(init)), 0);
    ASSERT_EQ(VIRU_Initialize(init), 0);
    const int h = VIRU_Connect(kDid, 1, 0);
    ASSERT_GE(h, 0);
    st_VIRU_SessionInfo info;
    memset(&info, 0, sizeof(info));
    ASSERT_EQ(VIRU_Check(h, &info), 0);
    EXPECT_EQ(info.ConnectionMode, 0);
    char remote[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, &info.RemoteAddr.sin_addr, remote, sizeof(remote));
    EXPECT_STREQ(remote, "10.77.1.2");  // the device's public address: the router's
    ASSERT_TRUE(waitFor([&] { return m_device->ready(); }, 1000));
    EXPECT_EQ(VIRU_ForceClose(h), 0);
    EXPECT_TRUE(waitFor([&] { return m_device->closedByPeer(); }, 1000));
    m_device->stop();
    m_device.reset();
}

TEST_F(SessionE2E, FailuresCarryTheServersAnswer)
{
    struct Case { P2PServerOptions::Answer answer; bool silent; int result; double maxSeconds; };
    const Case cases[] = {
        {P2PServerOptions::Answer::Offline, false, VIRU_ERROR_DEVICE_NOT_ONLINE, 1.5},
        {P2PServerOptions::Answer::InvalidId, false, VIRU_ERROR_INVALID_ID, 1.0},
        {P2PServerOptions::Answer::InvalidPrefix, false, VIRU_ERROR_INVALID_PREFIX, 1.0},
        {P2PServerOptions::Answer::Normal, true, VIRU_ERROR_TIME_OUT, 3.5},
    };
    for (const Case& c : cases) {
        startServers(c.answer, false, c.silent);
        const auto t0 = Clock::now();
        EXPECT_EQ(VIRU_Connect(kDid, 1, 0), c.result) << int(c.answer) << " silent " << c.silent;
        EXPECT_LT(secondsSince(t0), c.maxSeconds) << c.result;
        if (c.result == VIRU_ERROR_DEVICE_NOT_ONLINE) {
            EXPECT_EQ(m_sim->count(MSG_RLY_REQ) + m_sim->count(MSG_LIST_REQ1), 0);
        }
        m_sim->stop();
        // Every failure leaves every slot free.
        st_VIRU_SessionInfo info;
        for (int h = 0; h < VIRU_MAX_SESSIONS; ++h)
            ASSERT_EQ(VIRU_Check(h, &info), VIRU_ERROR_INVALID_SESSION_HANDLE);
    }
}

TEST_F(SessionE2E, BreakEndsTheConnectAndFreesTheSlot)
{
    startServers(P2PServerOptions::Answer::Normal, false, /*silent*/ true);
    std::atomic<int> result{1};
    std::atomic<bool> done{false};
    std::thread t([&] {
        result = VIRU_Connect(kDid, 1, 0);
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(900));  // well inside the P2P request phase
    ASSERT_FALSE(done.load());
    st_VIRU_SessionInfo info;
    memset(&info, 0, sizeof(info));
    int reserved = -1;
    for (int h = 0; h < VIRU_MAX_SESSIONS && reserved < 0; ++h)
        if (VIRU_Check(h, &info) == 0) {
            reserved = h;
        }
    ASSERT_GE(reserved, 0);
    EXPECT_EQ(info.Skt, -2);  // being set up; it cannot be closed from outside
    EXPECT_EQ(VIRU_Close(reserved), VIRU_ERROR_INVALID_SESSION_HANDLE);
    const auto t0 = Clock::now();
    EXPECT_EQ(VIRU_Connect_Break(), 0);
    ASSERT_TRUE(waitFor([&] { return done.load(); }, 1000));
    t.join();
    EXPECT_LT(secondsSince(t0), 0.2);
    EXPECT_EQ(result.load(), VIRU_ERROR_USER_CONNECT_BREAK);
    EXPECT_EQ(VIRU_Check(reserved, &info), VIRU_ERROR_INVALID_SESSION_HANDLE);
}

TEST_F(SessionE2E, AllSlotsInUse)
{
    // Full-length waits here: the connects share one unanswered detection (5 s) and then search
    // for 9.4 s, long enough for a loaded machine to start all of them.
    VIRU_Testing_SetTimeDivisor(1);
    startServers(P2PServerOptions::Answer::Normal, false, /*silent*/ true);
    std::vector<std::thread> threads;
    std::atomic<int> broken{0};
    for (int i = 0; i < VIRU_MAX_SESSIONS; ++i)
        threads.emplace_back([&] {
            if (VIRU_Connect(kDid, 31, 0) == VIRU_ERROR_USER_CONNECT_BREAK)
                ++broken;
        });
    st_VIRU_SessionInfo info;
    // Sixty-four connects start on a busy machine (or under a sanitizer) within a generous bound;
    // when they do not, the threads are still broken and joined before the test ends.
    const bool allTaken = waitFor(
        [&] {
            for (int h = 0; h < VIRU_MAX_SESSIONS; ++h)
                if (VIRU_Check(h, &info) != 0)
                    return false;
            return true;
        },
        15000);
    if (!allTaken) {
        VIRU_Connect_Break();
        for (auto& t : threads)
            t.join();
        FAIL() << "not every slot was taken";
    }
    const auto t0 = Clock::now();
    EXPECT_EQ(VIRU_Connect(kDid, 31, 0), VIRU_ERROR_MAX_SESSION);
    EXPECT_LT(secondsSince(t0), 0.1);
    // Every connect is still waiting (the shared detection, or its search); a break ends them all.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(VIRU_Connect_Break(), 0);
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(broken.load(), VIRU_MAX_SESSIONS);
    for (int h = 0; h < VIRU_MAX_SESSIONS; ++h)
        ASSERT_EQ(VIRU_Check(h, &info), VIRU_ERROR_INVALID_SESSION_HANDLE);
}

// A connect through another server list than the library's own: the detection still greets the
// library's servers (here: nobody), the session uses the list it was given.
TEST_F(SessionE2E, ConnectByServerUsesItsOwnList)
{
    startServers();
    startDevice(false, true);
    VIRU_DeInitialize();
    char own[256], other[256];
    ASSERT_GT(VIRU_EncodeString("10.77.0.9", own, sizeof(own)), 0);
    ASSERT_GT(VIRU_EncodeString(kServerList, other, sizeof(other)), 0);
    ASSERT_EQ(VIRU_Initialize(own), 0);
    const int h = VIRU_ConnectByServer(kDid, 1, 0, other);
    sockaddr_in dev = m_device->address();
    dev.sin_addr.s_addr = htonl(0x0A4D0001);
    expectSession(h, 0, dev);
    EXPECT_EQ(VIRU_Connect(kDid, 1, 0), VIRU_ERROR_TIME_OUT);  // the library's own servers are absent
}

TEST_F(SessionE2E, DeInitializeClosesOpenSessions)
{
    startServers();
    startDevice(true, false);
    const int h = VIRU_Connect(kDid, 1, 0);
    ASSERT_GE(h, 0);
    ASSERT_TRUE(waitFor([&] { return m_device->ready(); }, 1000));
    EXPECT_EQ(VIRU_DeInitialize(), 0);
    EXPECT_TRUE(waitFor([&] { return m_device->closedByPeer(); }, 1000));
    st_VIRU_SessionInfo info;
    EXPECT_EQ(VIRU_Check(h, &info), VIRU_ERROR_NOT_INITIALIZED);
    char init[256];
    ASSERT_GT(VIRU_EncodeString(kServerList, init, sizeof(init)), 0);
    ASSERT_EQ(VIRU_Initialize(init), 0);
    EXPECT_EQ(VIRU_Check(h, &info), VIRU_ERROR_INVALID_SESSION_HANDLE);
}

TEST_F(SessionE2E, LocalPortInUse)
{
    startServers();
    const int blocker = setup_listen_port(23456);
    ASSERT_GE(blocker, 0);
    EXPECT_EQ(VIRU_Connect(kDid, 1, 23456), VIRU_ERROR_UDP_PORT_BIND_FAILED);
    close(blocker);
    st_VIRU_SessionInfo info;
    for (int h = 0; h < VIRU_MAX_SESSIONS; ++h)
        ASSERT_EQ(VIRU_Check(h, &info), VIRU_ERROR_INVALID_SESSION_HANDLE);
}

TEST_F(SessionE2E, NetworkDetection)
{
    startServers();
    st_Orvixnet_NetInfo info;
    memset(&info, 0xAB, sizeof(info));
    ASSERT_EQ(VIRU_NetworkDetect(&info, 0), 0);
    EXPECT_EQ(info.bServerReached, 1);
    EXPECT_EQ(info.bServerHelloAck, 1);
    EXPECT_EQ(info.bNamesResolved, 1);
    EXPECT_EQ(info.NATType, 2);  // one public port for every server, none from another port
    EXPECT_STREQ(info.MyLanIP, "10.77.0.1");
    EXPECT_STREQ(info.MyWanIP, "10.77.0.1");

    // A detection answered by the servers stands for a day: the next connect only greets them.
    startDevice(false, true);
    const int before = m_sim->count(MSG_HELLO);
    const int h = VIRU_Connect(kDid, 1, 0);
    ASSERT_GE(h, 0);
    EXPECT_EQ(m_sim->count(MSG_HELLO) - before, 3);
    VIRU_ForceClose(h);
}

TEST_F(SessionE2E, NatTypeFromTheGreetings)
{
    struct Case { bool portPerServer; bool otherPort; int natType; };
    const Case cases[] = {
        {false, false, 2},  // one public port for every server
        {true, false, 3},   // each server sees another port
        {false, true, 1},   // one port, and answers from another server port come through
    };
    for (const Case& c : cases) {
        P2PServerOptions o;
        o.servers = servers();
        o.natPortPerServer = c.portPerServer;
        o.natAnswerFromOtherPort = c.otherPort;
        P2PServerSim sim(o);
        ASSERT_EQ(sim.start(), 0);
        st_Orvixnet_NetInfo info;
        ASSERT_EQ(VIRU_NetworkDetect(&info, 0), 0);
        EXPECT_EQ(info.bServerReached, 1);
        EXPECT_EQ(int(info.NATType), c.natType) << c.portPerServer << c.otherPort;
        sim.stop();
    }
}

TEST_F(SessionE2E, UnansweredDetectionIsRememberedForAMinute)
{
    startServers(P2PServerOptions::Answer::Normal, false, /*silent*/ true);
    st_Orvixnet_NetInfo info;
    const auto t0 = Clock::now();
    ASSERT_EQ(VIRU_NetworkDetect(&info, 0), 0);
    EXPECT_LT(secondsSince(t0), 1.0);  // 5 s divided by ten, and no more
    EXPECT_EQ(info.bServerReached, 0);
    EXPECT_EQ(info.NATType, 0);
    EXPECT_STREQ(info.MyLanIP, "0.0.0.0");
    // Within the minute (a tenth of it here) connects do not detect again: only their own
    // greetings go out, and the LAN search starts at once.
    startDevice(true, false);
    const auto t1 = Clock::now();
    const int h = VIRU_Connect(kDid, 1, 0);
    ASSERT_GE(h, 0);
    EXPECT_LT(secondsSince(t1), 0.5);
    EXPECT_EQ(m_sim->count(MSG_HELLO), 3 + 3);
    VIRU_ForceClose(h);
    EXPECT_EQ(VIRU_Connect(kDid, 31, 0), VIRU_ERROR_TIME_OUT);
    EXPECT_EQ(m_sim->count(MSG_HELLO), 3 + 3 + 3);
}

// Answers that do not come from the servers, the greeted relay or with the wanted DID change
// nothing: a stranger on the LAN hears the search and tries to take the session over.
TEST_F(SessionE2E, ForgedAnswersAreIgnored)
{
    startServers(P2PServerOptions::Answer::Normal, false, /*silent*/ true);
    const int rogue = setup_listen_port(32108);
    ASSERT_GE(rogue, 0);
    std::atomic<bool> stop{false};
    std::thread t([&] {
        while (!stop) {
            sockaddr_in from{};
            uint8_t type = 0;
            uint16_t size = 0;
            uint8_t buf[64];
            if (VIRU_Proto_Recv_ALL(rogue, &from, 20, &type, &size, buf, sizeof(buf)) != VIRU_RECV_OK
                || type != MSG_LAN_SEARCH)
                continue;
            VIRU_Proto_Send_P2PReqAck(rogue, &from, -1);                    // not a server
            VIRU_Proto_Send_P2PRdy(rogue, &from, "VXL", 123457, "ABCDE");   // another device
            VIRU_Proto_Send_PunchPkt(rogue, &from, "VXL", 123456, "ABCDX"); // another device
            VIRU_Proto_Send_RlyRdy(rogue, &from, "VXL", 123456, "ABCDE");   // not our relay
            sockaddr_in elsewhere = addr("10.77.0.9", 9);
            VIRU_Proto_Send_PunchTo(rogue, &from, &elsewhere);              // not a server
        }
    });
    EXPECT_EQ(VIRU_Connect(kDid, 31, 0), VIRU_ERROR_TIME_OUT);
    stop = true;
    t.join();
    close(rogue);
}

TEST_F(SessionE2E, ToolsServerAndCat)
{
    const char* bin = getenv("LV_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    const std::string server = std::string(bin) + "/bin/p2p-server";
    const std::string cat = std::string(bin) + "/bin/p2p-cat";

    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        execl(server.c_str(), "p2p-server", "--server", "10.77.0.1", "--server", "10.77.0.2", "--server",
            "10.77.0.3", "--relay", "10.77.0.4:40000", "--key", "device-login-key", (char*)nullptr);
        _exit(127);
    }
    close(out[1]);
    FILE* serverOut = fdopen(out[0], "r");
    char line[256] = {};
    ASSERT_NE(fgets(line, sizeof(line), serverOut), nullptr);
    EXPECT_STREQ(line, "ready\n");

    startDevice(false, true);
    // No input and no wait afterwards: connect, report, close.
    const std::string cmd = cat + " -q 0 -s " + kServerList + " " + kDid + " </dev/null 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string got;
    while (fgets(line, sizeof(line), p))
        got += line;
    const int status = pclose(p);
    EXPECT_EQ(WEXITSTATUS(status), 0) << got;
    EXPECT_NE(got.find(std::string("connected to ") + kDid + " direct"), std::string::npos) << got;

    const std::string bad = cat + " -s " + kServerList + " ABCD000731 2>&1";
    p = popen(bad.c_str(), "r");
    got.clear();
    while (fgets(line, sizeof(line), p))
        got += line;
    EXPECT_EQ(WEXITSTATUS(pclose(p)), 1);
    EXPECT_NE(got.find("invalid device ID (-4)"), std::string::npos) << got;

    kill(pid, SIGTERM);
    ASSERT_NE(fgets(line, sizeof(line), serverOut), nullptr);
    EXPECT_EQ(strncmp(line, "devices 1, p2p requests", 23), 0) << line;
    fclose(serverOut);
    int st = 0;
    ASSERT_EQ(waitpid(pid, &st, 0), pid);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
}

TEST_F(SessionE2E, CatCopiesInputToTheChannelAndTheChannelOut)
{
    const char* bin = getenv("LV_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    startServers();
    startDevice(/*lanSearch*/ false, /*login*/ true, 0, /*echo*/ true);
    lvtest::TempDir dir("p2p-cat");
    std::vector<uint8_t> input;
    for (int i = 0; i < 60000; ++i)
        input.push_back(uint8_t(i * 7 + i / 13));
    lvtest::writeFile(dir.file("in"), input);
    // Input through channel 3 to the echoing device and back out; a second after the input's end
    // the session is closed.
    const std::string cmd = std::string(bin) + "/bin/p2p-cat -c 3 -q 1 -s " + kServerList + " " + kDid + " <"
        + dir.file("in") + " >" + dir.file("out") + " 2>" + dir.file("err");
    const int status = system(cmd.c_str());
    const std::vector<uint8_t> err = lvtest::readFile(dir.file("err"));
    EXPECT_EQ(WEXITSTATUS(status), 0) << std::string(err.begin(), err.end());
    EXPECT_TRUE(lvtest::readFile(dir.file("out")) == input);
    EXPECT_TRUE(waitFor([&] { return m_device->closedByPeer(); }, 1000));
}

}  // namespace

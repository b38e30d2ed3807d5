// The decisions of the session library without a network: DID texts, init strings, the connect's
// tick-by-tick plan, the resolution cache, the port range, and the interface's argument checks.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <string.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "p2p/ViruApi.h"
#include "p2p/session/ViruConnectBreaks.h"
#include "p2p/session/ViruConnectPlan.h"
#include "p2p/session/ViruDetectGate.h"
#include "p2p/session/ViruPortRange.h"
#include "p2p/session/ViruServerCache.h"

using viru::ConnectPlan;

TEST(DidText, FormatAndCheck)
{
    struct Case { const char* in; const char* formatted; int valid; };
    const Case cases[] = {
        {"abcd000731efgh", "ABCD-000731-EFGH", 0},
        {"ABCD-000731-EFGH", "ABCD-000731-EFGH", 0},
        {"ABCD000731", "ABCD-000731", -1},        // one dash
        {"4711ABCD", "-4711-ABCD", -1},           // begins with a digit
        {"ABCD-47-11-EF", "ABCD-4711-EF", 0},     // inner dashes dropped
        {"vxl-123456-abcde", "VXL-123456-ABCDE", 0},
        {"ABCD 000731 EFGH", "ABCD", -1},         // a blank ends the scan
        {"", "", -1},
        {"ABCDEFGH-1-XY", "ABCDEFGH-1-XY", 0},    // long prefix passes the text test
    };
    for (const Case& c : cases) {
        char out[64] = {};
        VIRU__DIDFormat(c.in, out);
        EXPECT_STREQ(out, c.formatted) << c.in;
        EXPECT_EQ(VIRU__CheckValidDID(out), c.valid) << c.in;
    }
    EXPECT_EQ(VIRU__CheckValidDID(nullptr), -1);
    EXPECT_EQ(VIRU__CheckValidDID("abc-1-x"), -1);  // lower case: first character not A..Z
    EXPECT_EQ(VIRU__CheckValidDID("AB-1-x"), 0);    // lower case ends the scan after two dashes
    EXPECT_EQ(VIRU__CheckValidDID("AB-1-X-"), -1);  // three dashes

    // The result never exceeds 63 characters, however long the input.
    std::string longText(200, 'A');
    longText[100] = '1';
    char out[64] = {};
    VIRU__DIDFormat(longText.c_str(), out);
    EXPECT_EQ(strlen(out), 63u);
}

TEST(InitString, RoundTripAndNames)
{
    char enc[512];
    ASSERT_GT(VIRU_EncodeString("p2p1.example.net, 10.0.0.2 ,p2p3.example.net", enc, sizeof(enc)), 0);
    for (const char* c = enc; *c; ++c)
        ASSERT_TRUE(*c >= 'A' && *c <= 'P') << enc;
    char dec[512] = {};
    ASSERT_EQ(VIRU_DecodeString(enc, dec, sizeof(dec)), 0);
    EXPECT_STREQ(dec, "p2p1.example.net,10.0.0.2,p2p3.example.net,");

    // A result that does not fit: its first outSize - 1 characters and -1.
    char small[6] = {};
    EXPECT_EQ(VIRU_DecodeString(enc, small, sizeof(small)), -1);
    EXPECT_STREQ(small, "p2p1.");
    // Not a code: decoding stops at the first character outside it.
    char bad[64] = {};
    std::string broken = std::string(enc).substr(0, 6) + "z" + std::string(enc).substr(7);
    EXPECT_EQ(VIRU_DecodeString(broken.c_str(), bad, sizeof(bad)), -1);
    EXPECT_STREQ(bad, "p2p");
    EXPECT_EQ(VIRU_DecodeString("ABC", bad, sizeof(bad)), -1);  // odd length

    EXPECT_EQ(VIRU_EncodeString("", enc, sizeof(enc)), VIRU_ERROR_INVALID_PARAMETER);
    EXPECT_EQ(VIRU_EncodeString(",,", enc, sizeof(enc)), VIRU_ERROR_INVALID_PARAMETER);
    EXPECT_EQ(VIRU_EncodeString("a,b", enc, 4), -1);
}

TEST(InitString, SettingReplacesTheBuiltInList)
{
    char out[512], dec[512];
    struct Case { const char* setting; const char* servers; };
    char encoded[512];
    ASSERT_GT(VIRU_EncodeString("10.9.0.1,10.9.0.2", encoded, sizeof(encoded)), 0);
    const Case cases[] = {
        {nullptr, VIRU_BuiltinServerList()},
        {"", VIRU_BuiltinServerList()},
        {"127.0.0.1,127.0.0.2,127.0.0.3", "127.0.0.1,127.0.0.2,127.0.0.3,"},  // a plain list
        {encoded, "10.9.0.1,10.9.0.2,"},                                       // an init string
        {"ABBA", "ABBA,"},  // capital letters that do not decode to text: a host name
    };
    for (const Case& c : cases) {
        ASSERT_GT(VIRU_ServerInitString(c.setting, out, sizeof(out)), 0) << (c.setting ? c.setting : "null");
        memset(dec, 0, sizeof(dec));
        ASSERT_EQ(VIRU_DecodeString(out, dec, sizeof(dec)), 0);
        EXPECT_STREQ(dec, c.servers) << (c.setting ? c.setting : "null");
    }
    EXPECT_EQ(VIRU_ServerInitString("a,b", out, 3), -1);
}

namespace {

struct World {
    bool ready = false;
    int8_t p2p = 1;
    uint8_t relay = 0;
    int8_t needRelay = 0;
    bool brk = false;
};

struct PlanRun {
    std::vector<int> lan, req, list, rlyReq;  // the ticks at which each send went out
    int ticks = 0;
    int relayStart = -1;
    int result = 0;
};

// Drives a plan the way the connecting thread does; react() plays the protocol receive thread and
// the servers after each step.
PlanRun drive(uint8_t mode, const std::function<void(World&, int tick, const ConnectPlan::Step&)>& react)
{
    ConnectPlan plan(mode);
    World w;
    PlanRun r;
    for (int guard = 0; guard < 2000; ++guard) {
        ConnectPlan::Inputs in;
        in.ready = w.ready;
        in.p2pResult = w.p2p;
        in.relayState = w.relay;
        in.needRelay = w.needRelay;
        in.breakRequested = w.brk;
        const ConnectPlan::Step s = plan.next(in);
        if (plan.phase() != ConnectPlan::Phase::P2P && r.relayStart < 0)
            r.relayStart = r.ticks;
        if (s.setNeedRelay)
            w.needRelay = s.needRelay;
        if (s.setRelayState)
            w.relay = s.relayState;
        if (s.lanSearch)
            r.lan.push_back(r.ticks);
        if (s.p2pRequest)
            r.req.push_back(r.ticks);
        if (s.listRequest)
            r.list.push_back(r.ticks);
        if (s.relayRequest)
            r.rlyReq.push_back(r.ticks);
        if (s.finished)
            break;
        react(w, r.ticks, s);
        if (s.sleep)
            ++r.ticks;
    }
    r.result = ConnectPlan::result(w.p2p, w.ready, w.brk, 7);
    return r;
}

const auto kSilent = [](World&, int, const ConnectPlan::Step&) {};

}  // namespace

TEST(ConnectPlan, NoAnswerRunsEveryPhaseToItsEnd)
{
    const PlanRun r = drive(1, kSilent);
    EXPECT_EQ(r.lan, (std::vector<int>{0, 2, 4, 6, 8, 10, 12}));  // seven broadcasts 200 ms apart
    EXPECT_EQ(r.req, (std::vector<int>{14, 19, 24, 29, 34, 39, 44, 49, 54}));  // every 500 ms for 4.5 s
    EXPECT_EQ(r.relayStart, 59);
    EXPECT_EQ(r.ticks, 14 + 45 + 80);
    ASSERT_GE(r.list.size(), 7u);
    for (int i = 0; i < 7; ++i)  // a relay list is asked for every six ticks
        EXPECT_EQ(r.list[size_t(i)], 59 + 6 * i);
    EXPECT_TRUE(r.rlyReq.empty());
    EXPECT_EQ(r.result, VIRU_ERROR_TIME_OUT);
}

TEST(ConnectPlan, AnswersShortenOrEndThePhases)
{
    // Accepted at once: the counter steps by two, the P2P phase lasts 2.3 s, then the relay phase.
    PlanRun r = drive(1, [](World& w, int, const ConnectPlan::Step& s) {
        if (s.p2pRequest)
            w.p2p = 0;
    });
    // The answer arrives during the first tick's sleep: counter 0, 1, 3, 5 (request), 7, ...
    EXPECT_EQ(r.req, (std::vector<int>{14, 17, 22, 27, 32}));
    EXPECT_EQ(r.relayStart, 14 + 23);
    EXPECT_EQ(r.ticks, 14 + 23 + 80);

    // Not online: the same shortened P2P phase, no relay request at all, -6.
    r = drive(1, [](World& w, int, const ConnectPlan::Step& s) {
        if (s.p2pRequest)
            w.p2p = -2;
    });
    EXPECT_EQ(r.ticks, 14 + 23);
    EXPECT_TRUE(r.list.empty());
    EXPECT_EQ(r.result, VIRU_ERROR_DEVICE_NOT_ONLINE);

    struct Case { int8_t answer; int result; };
    for (const Case c : {Case{-1, VIRU_ERROR_INVALID_ID}, Case{-3, VIRU_ERROR_INVALID_PREFIX}, Case{-7, VIRU_ERROR_TIME_OUT}}) {
        r = drive(1, [&](World& w, int, const ConnectPlan::Step& s) {
            if (s.p2pRequest)
                w.p2p = c.answer;
        });
        EXPECT_EQ(r.ticks, 15) << int(c.answer);  // the first answer ends both phases
        EXPECT_EQ(r.result, c.result) << int(c.answer);
    }

    // Mode 31: LAN search only, then straight to the relay phase.
    r = drive(31, kSilent);
    EXPECT_EQ(r.lan.size(), 7u);
    EXPECT_TRUE(r.req.empty());
    EXPECT_EQ(r.relayStart, 14);

    // Mode 0 with the length bits at 2: no LAN search, 20 ticks of requests.
    r = drive(4, kSilent);
    EXPECT_TRUE(r.lan.empty());
    EXPECT_EQ(r.req, (std::vector<int>{0, 5, 10, 15}));
    EXPECT_EQ(r.relayStart, 20);

    // Ready on the LAN during the search: the handle.
    r = drive(1, [](World& w, int tick, const ConnectPlan::Step&) {
        if (tick == 3)
            w.ready = true;
    });
    EXPECT_EQ(r.result, 7);
    EXPECT_TRUE(r.req.empty());

    // A break ends the relay phase at its next tick.
    r = drive(1, [](World& w, int tick, const ConnectPlan::Step&) {
        if (tick == 70)
            w.brk = true;
    });
    EXPECT_EQ(r.ticks, 71);
    EXPECT_EQ(r.result, VIRU_ERROR_USER_CONNECT_BREAK);
}

TEST(ConnectPlan, RelayNegotiation)
{
    // Every answer comes: list, greeting, port, request accepted, ready.
    PlanRun r = drive(30, [](World& w, int, const ConnectPlan::Step& s) {
        if (s.listRequest)
            w.relay = 252;
        else if (w.relay == 252)
            w.relay = 253;
        else if (w.relay == 253)
            w.relay = 254;  // the receive thread has sent the relay request itself
        else if (w.relay == 254)
            w.relay = 255;
        else if (w.relay == 255) {
            w.ready = true;
            w.relay = 1;
        }
    });
    EXPECT_EQ(r.list, (std::vector<int>{0}));
    EXPECT_EQ(r.rlyReq.size(), 1u);
    EXPECT_EQ(r.result, 7);
    EXPECT_LT(r.ticks, 10);

    // A negotiation stuck after the relay list starts over; the next list request comes 14 ticks later.
    r = drive(30, [](World& w, int, const ConnectPlan::Step& s) {
        if (s.listRequest)
            w.relay = 252;
    });
    ASSERT_GE(r.list.size(), 2u);
    EXPECT_EQ(r.list[0], 0);
    EXPECT_EQ(r.list[1], 14);

    // Accepted but no ready: one more relay request, then a fresh start with a new list request.
    r = drive(30, [](World& w, int, const ConnectPlan::Step& s) {
        if (s.listRequest)
            w.relay = 254;
        if (s.relayRequest)
            w.relay = 255;
    });
    ASSERT_GE(r.rlyReq.size(), 2u);
    ASSERT_GE(r.list.size(), 2u);
    EXPECT_LT(r.rlyReq[1], r.list[1]);
    EXPECT_EQ(r.rlyReq[1] - r.rlyReq[0], 4);  // about three ticks after the acceptance
}

TEST(ConnectPlan, LastFortyTicksGreetOnlyTheLastRelayAndRestartTwice)
{
    ConnectPlan plan(30);  // no LAN search, no P2P phase
    ConnectPlan::Inputs in;
    std::vector<int> needRelayAt;
    std::vector<int> listAt;
    int tick = 0;
    for (int guard = 0; guard < 500; ++guard) {
        const ConnectPlan::Step s = plan.next(in);
        if (s.setNeedRelay)
            in.needRelay = s.needRelay;
        if (s.setRelayState)
            in.relayState = s.relayState;
        if (s.listRequest)
            listAt.push_back(tick);
        if (s.finished)
            break;
        if (s.sleep) {
            needRelayAt.push_back(in.needRelay);
            ++tick;
        }
    }
    ASSERT_EQ(tick, 80);
    EXPECT_EQ(needRelayAt[39], 0);
    EXPECT_EQ(needRelayAt[40], 1);  // 40 ticks left
    EXPECT_EQ(needRelayAt[79], 40);
    // Restarts at the 20th and the 40th tick of the last stretch each ask for a list at once.
    EXPECT_NE(std::find(listAt.begin(), listAt.end(), 59), listAt.end());
    EXPECT_NE(std::find(listAt.begin(), listAt.end(), 79), listAt.end());
}

TEST(ServerCache, KeyedByFirstNameForAnHour)
{
    viru::ServerCache cache;
    sockaddr_in out[3];
    int freeEntry = -2;
    EXPECT_FALSE(cache.lookup("s1", 1000, out, &freeEntry));
    EXPECT_EQ(freeEntry, 0);
    sockaddr_in a{};
    a.sin_addr.s_addr = htonl(0x0A000001);
    cache.store(freeEntry, 0, "s1", a, 1000);
    cache.store(freeEntry, 1, "s2", a, 1000);

    struct Case { const char* name; int64_t now; bool hit; int freeEntry; };
    const Case cases[] = {
        {"s1", 1000 + 3600, true, -1},   // at most an hour old
        {"s1", 1000 + 3601, false, -1},  // expired: resolved again, the entry is not reused
        {"other", 2000, false, 1},       // the first free entry after the used one
    };
    for (const Case& c : cases) {
        memset(out, 0, sizeof(out));
        int f = -2;
        EXPECT_EQ(cache.lookup(c.name, c.now, out, &f), c.hit) << c.name << " " << c.now;
        EXPECT_EQ(f, c.freeEntry) << c.name;
        if (c.hit) {
            EXPECT_EQ(out[0].sin_addr.s_addr, a.sin_addr.s_addr);
        }
    }
    cache.store(0, 2, std::string(64, 'x'), a, 1000);  // too long a name is not kept
    EXPECT_TRUE(cache.entry(0).name[2].empty());
}

TEST(PortRange, SetAndWrap)
{
    viru::PortRange r;
    EXPECT_EQ(r.select(), 0);
    EXPECT_EQ(r.set(20000, 20063), VIRU_ERROR_INVALID_PARAMETER);
    EXPECT_EQ(r.set(30000, 20000), VIRU_ERROR_INVALID_PARAMETER);
    EXPECT_EQ(r.select(), 0);
    ASSERT_EQ(r.set(20000, 20064), 0);
    for (int p = 20000; p <= 20064; ++p)
        EXPECT_EQ(r.select(), p);
    EXPECT_EQ(r.select(), 20000);
    viru::PortRange z;
    ASSERT_EQ(z.set(0, 100), 0);
    EXPECT_EQ(z.select(), 1);
    EXPECT_EQ(z.select(), 2);
}

TEST(SessionApi, ArgumentsAndStates)
{
    st_VIRU_SessionInfo info;
    EXPECT_EQ(VIRU_GetAPIVersion(), 0x01070000);
    EXPECT_EQ(Orvixnet_GetAPIVersion(), 0x01070000);
    EXPECT_EQ(VIRU_Check(0, &info), VIRU_ERROR_NOT_INITIALIZED);
    EXPECT_EQ(VIRU_Close(0), VIRU_ERROR_NOT_INITIALIZED);
    EXPECT_EQ(VIRU_Connect_Break(), VIRU_ERROR_NOT_INITIALIZED);
    EXPECT_EQ(VIRU_DeInitialize(), VIRU_ERROR_NOT_INITIALIZED);
    EXPECT_EQ(VIRU_Connect("ABCD000731", 1, 0), VIRU_ERROR_INVALID_ID);  // the DID text is tested first
    EXPECT_EQ(VIRU_Connect("ABCD-000731-EFGH", 1, 0), VIRU_ERROR_NOT_INITIALIZED);

    char init[256];
    ASSERT_GT(VIRU_EncodeString("127.0.0.1", init, sizeof(init)), 0);
    ASSERT_EQ(VIRU_Initialize(init), 0);
    EXPECT_EQ(VIRU_Initialize(init), VIRU_ERROR_ALREADY_INITIALIZED);
    EXPECT_EQ(VIRU_Check(64, &info), VIRU_ERROR_INVALID_SESSION_HANDLE);
    EXPECT_EQ(VIRU_Check(-1, &info), VIRU_ERROR_INVALID_SESSION_HANDLE);
    EXPECT_EQ(VIRU_Check(0, &info), VIRU_ERROR_INVALID_SESSION_HANDLE);  // free slot
    EXPECT_EQ(VIRU_Check(0, nullptr), VIRU_ERROR_INVALID_PARAMETER);
    EXPECT_EQ(VIRU_Close(-1), VIRU_ERROR_INVALID_SESSION_HANDLE);
    EXPECT_EQ(VIRU_ForceClose(64), VIRU_ERROR_INVALID_SESSION_HANDLE);
    EXPECT_EQ(VIRU_Close(5), VIRU_ERROR_INVALID_SESSION_HANDLE);
    EXPECT_EQ(VIRU_NetworkDetect(nullptr, 0), VIRU_ERROR_INVALID_PARAMETER);
    // Prefix or check code of 8 characters, or a serial beyond the int range: refused before any I/O.
    EXPECT_EQ(VIRU_Connect("ABCDEFGH-000731-EFGH", 1, 0), VIRU_ERROR_INVALID_ID);
    EXPECT_EQ(VIRU_Connect("ABCD-000731-EFGHIJKL", 1, 0), VIRU_ERROR_INVALID_ID);
    EXPECT_EQ(VIRU_Connect("ABCD-9999999999-EFGH", 1, 0), VIRU_ERROR_INVALID_ID);
    EXPECT_EQ(VIRU_SetP2PPortRange(20000, 20063), VIRU_ERROR_INVALID_PARAMETER);
    EXPECT_EQ(VIRU_Connect_Break(), 0);
    EXPECT_EQ(VIRU_DeInitialize(), 0);
    EXPECT_EQ(VIRU_Check(0, &info), VIRU_ERROR_NOT_INITIALIZED);
}

// Thirty-six connects to thirty-six devices run tick by tick in virtual time; a break aimed at one
// device ends that connect at its next tick and no other, and connects that start later are not
// touched by breaks made before them.
TEST(ConnectBreaks, ABreakStopsOnlyItsOwnConnect)
{
    constexpr int kConnects = 36;
    viru::ConnectBreaks breaks;
    struct Running {
        std::string did;
        uint64_t token;
        ConnectPlan plan{1};
        ConnectPlan::Inputs in;  // what its receive thread recorded: nothing ever answers
        int result = 1;
        int endTick = -1;
    };
    std::vector<Running> all(kConnects);
    for (int i = 0; i < kConnects; ++i) {
        all[i].did = "VXL-" + std::to_string(100000 + i) + "-ABCDE";
        all[i].token = breaks.begin(all[i].did);
    }
    ASSERT_EQ(breaks.running(), size_t(kConnects));
    const int target = 17, breakTick = 30;
    for (int tick = 0; tick < 400; ++tick) {
        if (tick == breakTick) {
            EXPECT_EQ(breaks.breakDid(all[target].did), 1);
            // A connect that starts now clears nobody's break.
            const uint64_t late = breaks.begin("VXL-999999-LATE");
            EXPECT_FALSE(breaks.broken(late));
            breaks.end(late);
        }
        for (int i = 0; i < kConnects; ++i) {
            Running& r = all[i];
            if (r.endTick >= 0)
                continue;
            ConnectPlan::Inputs& in = r.in;
            in.breakRequested = breaks.broken(r.token);
            // Each step without a tick only looks again; steps are taken until one sleeps.
            for (;;) {
                const ConnectPlan::Step st = r.plan.next(in);
                if (st.finished) {
                    r.result = ConnectPlan::result(in.p2pResult, false, breaks.broken(r.token), i);
                    r.endTick = tick;
                    breaks.end(r.token);
                    break;
                }
                if (st.setRelayState)
                    in.relayState = st.relayState;
                if (st.setNeedRelay)
                    in.needRelay = st.needRelay;
                if (st.sleep)
                    break;
            }
        }
    }
    for (int i = 0; i < kConnects; ++i) {
        SCOPED_TRACE(i);
        if (i == target) {
            EXPECT_EQ(all[i].result, VIRU_ERROR_USER_CONNECT_BREAK);
            EXPECT_EQ(all[i].endTick, breakTick);
        } else {
            EXPECT_EQ(all[i].result, VIRU_ERROR_TIME_OUT);
            EXPECT_GT(all[i].endTick, breakTick + 50);
        }
    }
    EXPECT_EQ(breaks.running(), 0u);

    // A break of every connect reaches those running, not those that start after it.
    const uint64_t a = breaks.begin("VXL-000001-AAAAA"), b = breaks.begin("VXL-000002-BBBBB");
    EXPECT_EQ(breaks.breakAll(), 2);
    const uint64_t c = breaks.begin("VXL-000003-CCCCC");
    EXPECT_TRUE(breaks.broken(a));
    EXPECT_TRUE(breaks.broken(b));
    EXPECT_FALSE(breaks.broken(c));
    // A break for a device with no connect running reaches nobody and is not kept for later.
    EXPECT_EQ(breaks.breakDid("VXL-000004-DDDDD"), 0);
    const uint64_t d = breaks.begin("VXL-000004-DDDDD");
    EXPECT_FALSE(breaks.broken(d));
    for (uint64_t t : {a, b, c, d})
        breaks.end(t);
}

// The network detection gate in virtual time: an unanswered detection is remembered for a minute,
// so a LAN-only user's next connect starts its LAN search at once; an answered one stands for a
// day; a server heard from later makes the next connect detect again.
TEST(DetectGate, UnansweredDetectionIsRememberedAndAnswersAreUsedAgain)
{
    int64_t now = 1000;
    viru::DetectGate gate([&] { return now; });
    int detections = 0;
    bool answer = false;
    // A detection that nobody answers takes its full five seconds of virtual time.
    const viru::DetectGate::Detect detect = [&](bool* answered) {
        ++detections;
        now += answer ? 30 : 5000;
        *answered = answer;
        return 0;
    };
    // The connect's time to its LAN search: the gate's detection, if any.
    const auto connectStart = [&] {
        const int64_t t0 = now;
        EXPECT_EQ(gate.detectIfDue(detect, 0), 0);
        return now - t0;
    };
    EXPECT_EQ(connectStart(), 5000);  // the first connect detects
    EXPECT_EQ(detections, 1);
    now += 100;
    EXPECT_LT(connectStart(), 500);   // the next ones go straight on
    now += 30000;
    EXPECT_LT(connectStart(), 500);
    EXPECT_EQ(detections, 1);
    now += 30000;                     // a minute after the unanswered detection
    EXPECT_EQ(connectStart(), 5000);
    EXPECT_EQ(detections, 2);

    // A server answers a session's greeting later: the next connect detects and uses it.
    gate.serverAnswered();
    answer = true;
    EXPECT_EQ(connectStart(), 30);
    EXPECT_EQ(detections, 3);
    now += 23LL * 3600 * 1000;        // an answered detection stands for a day
    EXPECT_EQ(connectStart(), 0);
    now += 3600LL * 1000 + 1;
    EXPECT_EQ(connectStart(), 30);
    EXPECT_EQ(detections, 4);

    // A detection that fails (no local port) is not remembered.
    viru::DetectGate failing([&] { return now; });
    EXPECT_EQ(failing.detectIfDue([](bool*) { return VIRU_ERROR_UDP_PORT_BIND_FAILED; }, 0),
        VIRU_ERROR_UDP_PORT_BIND_FAILED);
    EXPECT_TRUE(failing.due());
}

// Concurrent connects that find a detection due share the one that runs.
TEST(DetectGate, ConcurrentConnectsShareOneDetection)
{
    std::atomic<int64_t> now{0};
    viru::DetectGate gate([&] { return now.load(); });
    std::atomic<bool> release{false};
    std::atomic<int> started{0};
    const viru::DetectGate::Detect detect = [&](bool* answered) {
        ++started;
        while (!release)
            std::this_thread::yield();
        *answered = false;
        return 0;
    };
    constexpr int kConnects = 36;
    std::atomic<int> ran{0}, finished{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kConnects; ++i)
        threads.emplace_back([&] {
            bool mine = false;
            EXPECT_EQ(gate.detectIfDue(detect, 60000, &mine), 0);
            if (mine)
                ++ran;
            ++finished;
        });
    ASSERT_TRUE(lvtest::waitFor([&] { return started.load() == 1; }, 5000));
    // The others wait for it rather than detecting on their own.
    EXPECT_EQ(finished.load(), 0);
    release = true;
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(ran.load(), 1);
    EXPECT_EQ(gate.runs(), 1);
}

TEST(SessionApi, BreakOfOneDeviceChecksItsArguments)
{
    EXPECT_EQ(VIRU_Connect_Break_DID("VXL-123456-ABCDE"), VIRU_ERROR_NOT_INITIALIZED);
    char init[64];
    ASSERT_GT(VIRU_EncodeString("127.0.0.1", init, sizeof(init)), 0);
    ASSERT_EQ(VIRU_Initialize(init), 0);
    EXPECT_EQ(VIRU_Connect_Break_DID(nullptr), VIRU_ERROR_INVALID_ID);
    EXPECT_EQ(VIRU_Connect_Break_DID("not a did"), VIRU_ERROR_INVALID_ID);
    EXPECT_EQ(VIRU_Connect_Break_DID("vxl123456abcde"), 0);  // normalised as the connect does
    EXPECT_EQ(Orvixnet_Connect_Break_DID(const_cast<char*>("VXL-123456-ABCDE")), 0);
    EXPECT_EQ(VIRU_DeInitialize(), 0);
}

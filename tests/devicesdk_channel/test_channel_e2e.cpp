// The P2P device library against camsim, with the server stand-in in this test's own network
// namespace: connect and log in over LAN search, through hole punching across a masquerading
// router, and through a relay; the login outcomes; the statuses of message 256 and the relay flag
// of 257; a reconnect after camsim restarts; a Disconnect while the message callback is blocked;
// bad device input after the login.
//
//   this namespace: servers 10.83.1.1, .3, .4 on w0; the library, LAN cameras and the relay host
//   router:         w1 10.83.1.2 (masquerading), l0 192.168.83.1
//   device:         l1 192.168.83.2 (a camera behind the NAT)
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>

#include "CamsimProcess.h"
#include "ChannelE2E.h"
#include "P2PServerSim.h"
#include "TestSupport.h"
#include "p2p/ViruApi.h"
#include "p2p/wire/ViruWire.h"

using namespace chtest;

namespace {

const bool gInNamespace = enterNamespace(83);

constexpr const char* kServerList = "10.83.1.1,10.83.1.3,10.83.1.4";
char kDid[] = "VXL-123456-ABCDE";
constexpr const char* kSuperDid = "VXL-000002-SHARE";
constexpr const char* kKey = "device-login-key";
// Every character that the credential coding must protect: only the coding families (0x4D03 to
// 0x4D09) can carry it; the others get a plain one.
constexpr const char* kPassword = "p a&s\\s\"%+=w";
constexpr const char* kPlainPassword = "plain-secret";

std::mutex gHookMutex;
std::vector<std::pair<int, std::string>> gAnswers;
void answerHook(const char*, int command, const char* data, int length)
{
    std::lock_guard<std::mutex> g(gHookMutex);
    gAnswers.emplace_back(command, std::string(data, size_t(length)));
}

class ChannelE2E : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (gInNamespace)
            s_nat = new NatNamespaces("lvchr", "lvchd", 83, 83);
    }
    static void TearDownTestSuite()
    {
        delete s_nat;
        s_nat = nullptr;
    }
    void SetUp() override
    {
        if (!gInNamespace || !s_nat || !s_nat->ok())
            LV_SKIP_OR_FAIL("cannot build the network namespaces here");
        const char* bin = getenv("LV_BINARY_DIR");
        ASSERT_NE(bin, nullptr);
        m_bin = std::string(bin) + "/bin/";
        m_ip = access("/usr/sbin/ip", X_OK) == 0 ? "/usr/sbin/ip" : "/sbin/ip";
        VXP2P_INIT_STR rec[2];
        memset(rec, 0, sizeof(rec));
        ASSERT_GT(VIRU_EncodeString(kServerList, rec[0].initString, sizeof(rec[0].initString)), 0);
        rec[1] = rec[0];
        strcpy(rec[1].prefix, "VXL");
        ASSERT_EQ(VXP2P_Initialize(rec, 2), 0);
        {
            std::lock_guard<std::mutex> g(gHookMutex);
            gAnswers.clear();
        }
        VXP2P_Testing_SetAnswerHook(answerHook);
    }
    void TearDown() override
    {
        VXP2P_Testing_SetAnswerHook(nullptr);
        VXP2P_Testing_SetQueuedHook(nullptr);
        VXP2P_Testing_SetAnswerTimeout(0);
        VXP2P_DeInitialize();
        m_cams.clear();
        m_relay.reset();
        if (m_sim)
            m_sim->stop();
    }
    void startServers(bool noPunch = false, bool superDevice = false,
        P2PServerOptions::Answer answer = P2PServerOptions::Answer::Normal)
    {
        P2PServerOptions o;
        o.answer = answer;
        o.servers = {addr("10.83.1.1", 32100), addr("10.83.1.3", 32100), addr("10.83.1.4", 32100)};
        o.loginKey = kKey;
        o.noPunch = noPunch;
        o.runSuperDevice = superDevice;
        m_sim = std::make_unique<P2PServerSim>(o);
        ASSERT_EQ(m_sim->start(), 0);
    }
    // camsim with the given options, here (on the LAN) or behind the router.
    lvtest::CamsimProcess* camsim(std::vector<std::string> options, bool behindNat = false, const char* did = kDid)
    {
        lvtest::CamsimConfig c;
        if (behindNat)
            c.launcher = {m_ip, "netns", "exec", s_nat->device()};
        c.did = did;
        c.servers = kServerList;
        c.settings = m_dir.file("cam.conf");
        c.log = m_dir.file("requests.log");
        c.err = m_dir.file("camsim" + std::to_string(m_cams.size()) + ".err");
        c.options = std::move(options);
        c.password = m_password;
        c.loginKey = kKey;
        c.startMs = 20000;  // slow to start under the sanitizers on a busy machine
        m_cams.push_back(std::make_unique<lvtest::CamsimProcess>());
        lvtest::CamsimProcess* cam = m_cams.back().get();
        EXPECT_TRUE(cam->start(std::move(c))) << cam->why();
        return cam;
    }
    Child* relayHost()
    {
        std::vector<std::string> args = {m_bin + "p2p-cat", "listen", "-s", kServerList, "--share", "-t", "600", kSuperDid};
        m_relay = std::make_unique<Child>(args, std::vector<std::string>{std::string("LV_P2P_LOGIN_KEY=") + kKey},
            m_dir.file("relay.err"));
        return m_relay.get();
    }
    std::vector<std::string> logLines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(readText(m_dir.file("requests.log")));
        for (std::string l; std::getline(in, l);)
            lines.push_back(l);
        return lines;
    }
    bool logged(const std::string& line, int ms) const
    {
        return waitFor(
            [&] {
                for (const std::string& l : logLines())
                    if (l == line)
                        return true;
                return false;
            },
            ms);
    }
    int connect(const char* pwd = nullptr)
    {
        if (!pwd)
            pwd = m_password.c_str();
        const int rc = VXP2P_Connect(kDid, const_cast<char*>("admin"), const_cast<char*>(pwd));
        // Registered after Connect returned, as the application does.
        VXP2P_SetRecvMsgCallback(kDid, Recorder::onMsg, &m_rec);
        return rc;
    }

    static NatNamespaces* s_nat;
    lvtest::TempDir m_dir{"lv-channel"};
    std::unique_ptr<P2PServerSim> m_sim;
    std::vector<std::unique_ptr<lvtest::CamsimProcess>> m_cams;
    std::unique_ptr<Child> m_relay;  // p2p-cat as the super device
    Recorder m_rec;
    std::string m_bin, m_ip;
    std::string m_password = kPassword;
};

NatNamespaces* ChannelE2E::s_nat = nullptr;

const std::string kLoginLine = "GET /check_user.cgi?loginuse=admin&loginpas=***&user=admin&pwd=***&manuf=vexlomar&";
const std::string kSnapshotLine = "GET /snapshot.cgi?loginuse=admin&loginpas=***&user=admin&pwd=***&manuf=vexlomar&";

// The goal for the time from the session being ready (status 2) to the login being through
// (status 11), on every path: a few round trips, not a sleep of the command or the reply thread.
// About 25 ms on an idle machine (about 60 ms under ThreadSanitizer).
constexpr double kConnectedGoalMs = 300;
// What the tests hold: room for a loaded machine, and still half of what a read or a wait that
// runs to its deadline costs (the reply thread's 1 s read made it 2 s).
constexpr double kConnectedAfterSessionMs = 1000;
// A request queued by an answer leaves at once: about 10 ms on an idle machine, one read
// deadline (1 s) when the answer waits for one.
constexpr double kRequestAfterAnswerMs = 500;

// The time camsim (--log-times) logged the line `text`, in ms of the monotonic clock; -1 if absent.
double loggedAt(const std::vector<std::string>& lines, const std::string& text)
{
    for (const std::string& l : lines) {
        const size_t sp = l.find(' ');
        if (sp != std::string::npos && l.compare(sp + 1, std::string::npos, text) == 0)
            return atof(l.substr(0, sp).c_str());
    }
    return -1;
}

// Keeps the connect figure with the test's results and prints it beside the goal.
void holdConnectFigure(const char* path, double ms)
{
    ::testing::Test::RecordProperty(std::string("session_to_connected_ms_") + path, std::to_string(int(ms + 0.5)));
    printf("figure: %s session ready -> connected %.1f ms (goal %.0f ms)%s\n", path, ms, kConnectedGoalMs,
        ms > kConnectedGoalMs ? " OVER THE GOAL" : "");
}

TEST_F(ChannelE2E, LanSearchLoginRequestsAndAnswers)
{
    startServers();
    // A large setting: the parameter answer inflates far beyond 8 KB and must arrive whole.
    lvtest::CamsimProcess::writeSettings(m_dir.file("cam.conf"), kPassword,
                                         "aefmt2=0\nwifi_list=" + std::string(30000, 'w') + "\n");
    lvtest::CamsimProcess* cam = camsim({"--lan-only", "--family", "4D05"});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // its LAN-search socket is bound
    ASSERT_EQ(connect(), 0);
    ASSERT_TRUE(m_rec.sawStatus(CONNECT_STATUS_CONNECTED, 15000)) << statusText(m_rec.statuses()) << cam->err();
    EXPECT_EQ(statusText(m_rec.statuses()), "0 2 11 ");
    const auto modes = m_rec.of(VXP2P_MSG_CONNECT_MODE);
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0].data, std::string(4, '\0'));
    EXPECT_TRUE(m_rec.sawCount(VXP2P_MSG_SNAPSHOT_RESP, 1, 5000));

    np_stAVParameter av;
    memset(&av, 0, sizeof(av));
    EXPECT_EQ(VXP2P_GetAVParameterSupported(kDid, &av), 0);
    EXPECT_EQ(av.video_kind, 2u);
    EXPECT_EQ(av.audio_codec, 258u);

    // A parameter query and a user message.
    EXPECT_EQ(VXP2P_SendMsg(kDid, VXP2P_MSG_GET_DATETIME, nullptr, 0), 0);
    char record[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(VXP2P_SendMsg(kDid, 5000, record, sizeof(record)), 0);
    ASSERT_TRUE(m_rec.sawCount(5001, 1, 5000));
    EXPECT_EQ(m_rec.of(5001)[0].data, std::string(record, sizeof(record)));
    EXPECT_TRUE(logged("GET /get_params.cgi?ex=1&loginuse=admin&loginpas=***&user=admin&pwd=***&manuf=vexlomar&", 5000));
    EXPECT_TRUE(logged("USERMSG 5000 10", 5000));

    const std::vector<std::string> lines = logLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "GET /check_user.cgi?c=2");
    EXPECT_EQ(lines[1], kLoginLine);
    EXPECT_EQ(lines[2], "GET /snapshot.cgi?loginuse=admin&loginpas=***&user=admin&pwd=***&manuf=vexlomar&");
    // The password never reaches the log, coded or not.
    const std::string log = readText(m_dir.file("requests.log"));
    EXPECT_EQ(log.find("a&s"), std::string::npos);
    EXPECT_EQ(log.find("a%26s"), std::string::npos);

    // The parameter answer arrived whole, inflated from the compressed wire form.
    ASSERT_TRUE(waitFor(
        [&] {
            std::lock_guard<std::mutex> g(gHookMutex);
            for (const auto& a : gAnswers)
                if (a.first == 0x6002)
                    return true;
            return false;
        },
        5000));
    {
        std::lock_guard<std::mutex> g(gHookMutex);
        for (const auto& a : gAnswers)
            if (a.first == 0x6002) {
                EXPECT_GT(a.second.size(), 30000u);
                EXPECT_NE(a.second.find("var wifi_list=\"" + std::string(30000, 'w') + "\";"), std::string::npos);
            }
    }
    EXPECT_EQ(VXP2P_Disconnect(kDid), 0);
}

// The answer to the first login queues the login with credentials, and its answer the snapshot:
// each leaves at once rather than at a read's deadline, timed on camsim's side of the session.
TEST_F(ChannelE2E, EachAnswerWakesTheCommandThreadAtOnce)
{
    startServers();
    camsim({"--lan-only", "--family", "4D05", "--log-times"});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // its LAN-search socket is bound
    ASSERT_EQ(connect(), 0);
    ASSERT_TRUE(m_rec.sawStatus(CONNECT_STATUS_CONNECTED, 15000)) << statusText(m_rec.statuses());
    ASSERT_TRUE(waitFor([&] { return loggedAt(logLines(), kSnapshotLine) >= 0; }, 5000));
    const std::vector<std::string> lines = logLines();
    const double first = loggedAt(lines, "GET /check_user.cgi?c=2");
    const double login = loggedAt(lines, kLoginLine);
    const double snapshot = loggedAt(lines, kSnapshotLine);
    ASSERT_GE(first, 0);
    ASSERT_GE(login, 0);
    printf("figure: first login -> login with credentials %.1f ms, -> snapshot request %.1f ms\n", login - first,
        snapshot - login);
    EXPECT_LT(login - first, kRequestAfterAnswerMs);
    EXPECT_LT(snapshot - login, kRequestAfterAnswerMs);
    const double connected = m_rec.msBetween(CONNECT_STATUS_P2P_CONNECTED, CONNECT_STATUS_CONNECTED);
    holdConnectFigure("lan", connected);
    EXPECT_GE(connected, 0);
    EXPECT_LT(connected, kConnectedAfterSessionMs);
    EXPECT_EQ(VXP2P_Disconnect(kDid), 0);
}

// A set's answer can come back before the call that queued its request returns (a camera on the
// LAN answers within a millisecond): the caller is held after each queueing until the answer has
// reached the reply processing, and every set is still reported with the camera's result at once.
std::atomic<int> gHeldForCommand{0};
size_t answersOf(int command)
{
    std::lock_guard<std::mutex> g(gHookMutex);
    return size_t(std::count_if(gAnswers.begin(), gAnswers.end(), [&](const auto& a) { return a.first == command; }));
}
std::atomic<size_t> gHeldBaseline{0};
void holdUntilAnswered()
{
    const int command = gHeldForCommand.load();
    if (command != 0)
        waitFor([&] { return answersOf(command) > gHeldBaseline.load(); }, 3000);
}

TEST_F(ChannelE2E, AnAnswerBeforeTheQueueingCallReturnsSettlesItsSet)
{
    startServers();
    camsim({"--lan-only", "--family", "4D05"});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // its LAN-search socket is bound
    ASSERT_EQ(connect(), 0);
    ASSERT_TRUE(m_rec.sawStatus(CONNECT_STATUS_CONNECTED, 15000)) << statusText(m_rec.statuses());
    ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_SNAPSHOT_RESP, 1, 5000));
    VXP2P_Testing_SetAnswerTimeout(8000);
    VXP2P_Testing_SetQueuedHook(holdUntilAnswered);

    tag_MSG_GET_CAMERA_PARAM_RESP cam;
    memset(&cam, 0, sizeof(cam));
    cam.set_mask = CAMERA_SET_BRIGHTNESS;
    cam.vbright = 140;
    tag_MSG_PTZ_CONTROL_REQ ptz;
    memset(&ptz, 0, sizeof(ptz));
    ptz.command = PTZ_CMD_UP;
    struct Row {
        const char* what;
        int msg;
        const void* payload;
        int length;
        int answerCommand;
        int reply;
    };
    const Row rows[] = {
        {"camera set", VXP2P_MSG_SET_CAMERA_PARAM, &cam, int(sizeof(cam)), 0x6012, VXP2P_MSG_SET_CAMERA_PARAM_RESP},
        {"PTZ", VXP2P_MSG_PTZ_CONTROL, &ptz, int(sizeof(ptz)), 0x6019, VXP2P_MSG_PTZ_CONTROL_RESP},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const size_t before = m_rec.of(unsigned(r.reply)).size();
        gHeldBaseline = answersOf(r.answerCommand);
        gHeldForCommand = r.answerCommand;
        std::vector<char> payload(static_cast<const char*>(r.payload), static_cast<const char*>(r.payload) + r.length);
        ASSERT_EQ(VXP2P_SendMsg(kDid, r.msg, payload.data(), r.length), 0);
        gHeldForCommand = 0;
        EXPECT_GT(answersOf(r.answerCommand), gHeldBaseline.load()) << "the answer came while the caller was held";
        // Well before the 8 s after which an unanswered set is reported as "no result".
        ASSERT_TRUE(m_rec.sawCount(unsigned(r.reply), before + 1, 3000));
        const std::string rec = m_rec.of(unsigned(r.reply)).back().data;
        ASSERT_GE(rec.size(), 1u);
        EXPECT_EQ(rec[0], 0) << "the camera's result, not \"no result\"";
    }
    VXP2P_Testing_SetQueuedHook(nullptr);
    VXP2P_Testing_SetAnswerTimeout(0);
    EXPECT_EQ(VXP2P_Disconnect(kDid), 0);
}

// The application registers its callbacks only after Connect returned; a slow one still gets
// every status from the first on, in order.
TEST_F(ChannelE2E, CallbackRegisteredLateGetsTheFirstStatuses)
{
    startServers();
    camsim({"--lan-only", "--family", "4D05"});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(VXP2P_Connect(kDid, const_cast<char*>("admin"), const_cast<char*>(kPassword)), 0);
    // Registered only once the login is through.
    ASSERT_TRUE(logged(kLoginLine, 15000));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(VXP2P_SetRecvMsgCallback(kDid, Recorder::onMsg, &m_rec), 0);
    ASSERT_TRUE(m_rec.sawStatus(CONNECT_STATUS_CONNECTED, 5000)) << statusText(m_rec.statuses());
    EXPECT_EQ(statusText(m_rec.statuses()), "0 2 11 ");
    EXPECT_EQ(VXP2P_Disconnect(kDid), 0);
}

TEST_F(ChannelE2E, HolePunchingThroughTheServers)
{
    startServers();
    m_password = kPlainPassword;
    camsim({"--family", "5803"}, /*behindNat*/ true);
    ASSERT_TRUE(waitFor([&] { return m_sim->devicesLoggedIn() == 1; }, 8000));
    ASSERT_EQ(connect(), 0);
    ASSERT_TRUE(m_rec.sawStatus(CONNECT_STATUS_CONNECTED, 20000)) << statusText(m_rec.statuses());
    const auto modes = m_rec.of(VXP2P_MSG_CONNECT_MODE);
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0].data, std::string(4, '\0'));
    tag_MSG_CONNECT_STATUS rec;
    for (const auto& m : m_rec.of(VXP2P_MSG_CONNECT_STATUS)) {
        memcpy(&rec, m.data.data(), sizeof(rec));
        if (rec.status == CONNECT_STATUS_CONNECTED)
            break;
    }
    sockaddr_in remote;
    memcpy(&remote, rec.remote_addr, sizeof(remote));
    EXPECT_EQ(text(remote).substr(0, 10), "10.83.1.2:");  // the router's public side
    EXPECT_EQ(rec.p2p_mode, CONNECT_MODE_DIRECT);
    EXPECT_GE(m_sim->count(MSG_P2P_REQ), 1);
    const double connected = m_rec.msBetween(CONNECT_STATUS_P2P_CONNECTED, CONNECT_STATUS_CONNECTED);
    holdConnectFigure("punch", connected);
    EXPECT_GE(connected, 0);
    EXPECT_LT(connected, kConnectedAfterSessionMs);
}

TEST_F(ChannelE2E, ThroughARelay)
{
    startServers(/*noPunch*/ true, /*superDevice*/ true);
    Child* host = relayHost();
    ASSERT_TRUE(waitFor([&] { return !m_sim->superDevices().empty(); }, 8000)) << host->err();
    m_password = kPlainPassword;
    camsim({"--family", "4D01"}, /*behindNat*/ true);
    ASSERT_TRUE(waitFor([&] { return m_sim->devicesLoggedIn() == 2; }, 8000));
    ASSERT_EQ(connect(), 0);
    ASSERT_TRUE(m_rec.sawStatus(CONNECT_STATUS_CONNECTED, 25000)) << statusText(m_rec.statuses());
    const auto modes = m_rec.of(VXP2P_MSG_CONNECT_MODE);
    ASSERT_EQ(modes.size(), 1u);
    uint32_t relay = 0;
    memcpy(&relay, modes[0].data.data(), 4);
    EXPECT_EQ(relay, 1u);
    EXPECT_EQ(statusText(m_rec.statuses()), "0 2 11 ");
    const double connected = m_rec.msBetween(CONNECT_STATUS_P2P_CONNECTED, CONNECT_STATUS_CONNECTED);
    holdConnectFigure("relay", connected);
    EXPECT_GE(connected, 0);
    EXPECT_LT(connected, kConnectedAfterSessionMs);
}

// What the servers say of a device that cannot be reached: offline is retried (a second Connect
// hurries the retry), an invalid ID ends the channel's activity for good.
TEST_F(ChannelE2E, ServersAnswerOfflineOrInvalid)
{
    startServers(false, false, P2PServerOptions::Answer::Offline);
    ASSERT_EQ(connect(), 0);
    ASSERT_TRUE(m_rec.sawStatus(CONNECT_STATUS_DEVICE_NOT_ONLINE, 15000)) << statusText(m_rec.statuses());
    EXPECT_EQ(connect(), VXP2P_ERR_ALREADY_CONNECTED);
    ASSERT_TRUE(waitFor([&] { return statusText(m_rec.statuses()) == "0 6 0 6 "; }, 5000))
        << statusText(m_rec.statuses());
    EXPECT_EQ(VXP2P_Disconnect(kDid), 0);
    m_sim->stop();
    m_sim.reset();

    startServers(false, false, P2PServerOptions::Answer::InvalidId);
    {
        std::lock_guard<std::mutex> g(m_rec.mutex);
        m_rec.msgs.clear();
    }
    ASSERT_EQ(connect(), 0);
    ASSERT_TRUE(m_rec.sawStatus(CONNECT_STATUS_INVALID_ID, 15000)) << statusText(m_rec.statuses());
    EXPECT_EQ(connect(), VXP2P_ERR_ALREADY_CONNECTED);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(statusText(m_rec.statuses()), "0 5 ");
    EXPECT_EQ(VXP2P_Disconnect(kDid), 0);
}

// Login outcomes: status sequences as the application sees them.
TEST_F(ChannelE2E, LoginOutcomes)
{
    startServers();
    struct Case {
        std::vector<std::string> options;
        const char* pwd;
        int expect;
        const char* sequence;
    };
    const Case cases[] = {
        {{"--family", "4D05"}, "wrong", CONNECT_STATUS_WRONG_USER_PWD, "0 2 8 "},
        {{"--family", "0100", "--login", "refuse"}, kPlainPassword, CONNECT_STATUS_WRONG_USER_PWD, "0 2 8 "},
        {{"--family", "5801", "--login", "invalid-app"}, kPlainPassword, CONNECT_STATUS_INVALID_REQUEST, "0 2 9 "},
        {{"--family", "4D03", "--login", "too-many", "--max-users", "7"}, kPassword, CONNECT_STATUS_EXCEED_MAX_USER,
            "0 2 10 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sequence);
        std::vector<std::string> opts = c.options;
        opts.push_back("--lan-only");
        lvtest::CamsimProcess* cam = camsim(opts);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        {
            std::lock_guard<std::mutex> g(m_rec.mutex);
            m_rec.msgs.clear();
        }
        ASSERT_EQ(connect(c.pwd), 0);
        ASSERT_TRUE(m_rec.sawStatus(c.expect, 15000)) << statusText(m_rec.statuses()) << cam->err();
        // Nothing follows the final status within a while. On a busy machine the device's search
        // answer can come after the search gave up: "not online" and a new attempt come first then.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::string seen = statusText(m_rec.statuses());
        while (seen.rfind("0 6 ", 0) == 0 && seen != c.sequence)
            seen.erase(0, 4);
        EXPECT_EQ(seen, c.sequence) << statusText(m_rec.statuses());
        if (c.expect == CONNECT_STATUS_EXCEED_MAX_USER) {
            tag_MSG_CONNECT_STATUS rec;
            const auto all = m_rec.of(VXP2P_MSG_CONNECT_STATUS);
            memcpy(&rec, all.back().data.data(), sizeof(rec));
            EXPECT_STREQ(rec.detail, "7");  // the device's real limit
        }
        const auto t0 = Clock::now();
        EXPECT_EQ(VXP2P_Disconnect(kDid), 0);
        EXPECT_LT(secondsSince(t0), 3.0);
        cam->stop(SIGTERM, 3000);
        m_cams.clear();
    }
}

// A wrong password after a reconnect is refused for good instead of leaving the channel at 2.
TEST_F(ChannelE2E, ReconnectAfterCamsimRestartsAndWrongPasswordThen)
{
    startServers();
    lvtest::CamsimProcess* cam = camsim({"--lan-only", "--family", "4D05"});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(connect(), 0);
    ASSERT_TRUE(m_rec.sawStatus(CONNECT_STATUS_CONNECTED, 15000)) << statusText(m_rec.statuses());
    EXPECT_EQ(cam->stop(SIGTERM, 3000), 0);
    ASSERT_TRUE(m_rec.sawStatus(CONNECT_STATUS_DISCONNECTED, 15000)) << statusText(m_rec.statuses());
    camsim({"--lan-only", "--family", "4D05"});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // A second Connect hurries the reconnect.
    EXPECT_EQ(connect(), VXP2P_ERR_ALREADY_CONNECTED);
    ASSERT_TRUE(waitFor(
        [&] {
            const auto st = m_rec.statuses();
            return std::count(st.begin(), st.end(), CONNECT_STATUS_CONNECTED) >= 2;
        },
        20000))
        << statusText(m_rec.statuses());
    // After a reconnect the login goes out with credentials at once.
    EXPECT_TRUE(logged(kLoginLine, 1000));
    EXPECT_EQ(VXP2P_Disconnect(kDid), 0);

    // Now with a wrong password the channel learns the family on its first connect; a second
    // channel object needs another login round, so use the same channel through a restart.
    {
        std::lock_guard<std::mutex> g(m_rec.mutex);
        m_rec.msgs.clear();
    }
    ASSERT_EQ(connect(), 0);
    ASSERT_TRUE(m_rec.sawStatus(CONNECT_STATUS_CONNECTED, 15000));
    // The camera's password changes while the client is away.
    m_cams.back()->stop(SIGTERM, 3000);
    ASSERT_TRUE(m_rec.sawStatus(CONNECT_STATUS_DISCONNECTED, 15000));
    lvtest::CamsimProcess::writeSettings(m_dir.file("cam.conf"), "changed");
    camsim({"--lan-only", "--family", "4D05"});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(connect(), VXP2P_ERR_ALREADY_CONNECTED);
    ASSERT_TRUE(m_rec.sawStatus(CONNECT_STATUS_WRONG_USER_PWD, 20000)) << statusText(m_rec.statuses());
}

std::mutex gBlockMutex;
std::condition_variable gBlockCv;
bool gRelease = false;
std::atomic<int> gBlocked{0};

int blockingCallback(char*, unsigned id, char*, unsigned, void*)
{
    if (id != VXP2P_MSG_SNAPSHOT_RESP)
        return 0;
    gBlocked = 1;
    std::unique_lock<std::mutex> g(gBlockMutex);
    gBlockCv.wait_for(g, std::chrono::seconds(20), [] { return gRelease; });
    return 0;
}

TEST_F(ChannelE2E, DisconnectWhileTheCallbackIsBlocked)
{
    startServers();
    camsim({"--lan-only", "--family", "4D05"});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(VXP2P_Connect(kDid, const_cast<char*>("admin"), const_cast<char*>(kPassword)), 0);
    VXP2P_SetRecvMsgCallback(kDid, blockingCallback, nullptr);
    ASSERT_TRUE(waitFor([] { return gBlocked.load() == 1; }, 15000));
    // The callback waits for this thread, which is inside Disconnect: the bound ends the wait.
    const auto t0 = Clock::now();
    EXPECT_EQ(VXP2P_Disconnect(kDid), 0);
    EXPECT_LT(secondsSince(t0), 4.0);
    EXPECT_EQ(VXP2P_Testing_LingeringChannels(), 1);
    {
        std::lock_guard<std::mutex> g(gBlockMutex);
        gRelease = true;
    }
    gBlockCv.notify_all();
    EXPECT_TRUE(waitFor([] { return VXP2P_Testing_LingeringChannels() == 0; }, 3000));
    // A new session for the DID starts cleanly.
    EXPECT_EQ(VXP2P_Connect(kDid, const_cast<char*>("admin"), const_cast<char*>(kPassword)), 0);
    EXPECT_EQ(VXP2P_Disconnect(kDid), 0);
}

// Bad device input after the login: the session survives and answers still arrive.
TEST_F(ChannelE2E, BadDeviceInputAfterLogin)
{
    startServers();
    for (const char* kind : {"bad-magic", "garbage", "oversize"}) {
        SCOPED_TRACE(kind);
        {
            std::lock_guard<std::mutex> g(m_rec.mutex);
            m_rec.msgs.clear();
        }
        lvtest::CamsimProcess* cam = camsim({"--lan-only", "--family", "4D05", "--inject", kind});
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ASSERT_EQ(connect(), 0);
        // Ends when connected; ThreadSanitizer on a busy machine took over 15 s.
        ASSERT_TRUE(m_rec.sawStatus(CONNECT_STATUS_CONNECTED, 40000)) << statusText(m_rec.statuses());
        char record[4] = {9, 8, 7, 6};
        EXPECT_EQ(VXP2P_SendMsg(kDid, 6000, record, sizeof(record)), 0);
        EXPECT_TRUE(m_rec.sawCount(6001, 1, 5000)) << cam->err();
        // Nothing after the connected status: the session outlived the bad input. On a busy
        // machine the first search may come before camsim listens; the library then reports the
        // device offline and tries again, so only the last attempt's statuses are fixed.
        const std::string statuses = " " + statusText(m_rec.statuses());
        EXPECT_EQ(statuses.substr(statuses.rfind(" 0 ") + 1), "0 2 11 ") << statuses;
        EXPECT_EQ(VXP2P_Disconnect(kDid), 0);
        cam->stop(SIGTERM, 3000);
        m_cams.clear();
    }
}

}  // namespace

// The two sides of p2p-cat end to end, with the server stand-in in this test's own network
// namespace: a client reaches a listening device on the LAN, through the servers by hole punching
// across a masquerading router, and through a super device (another listening device that shares
// its bandwidth) as relay. On each path the tools copy standard input to standard output both
// ways, byte for byte, and a device that echoes all eight channels returns what this test writes
// on each of them.
//
//   this namespace: servers 10.79.1.1, .3, .4 on w0 (10.79.1.0/24); clients, LAN devices and the
//                   super device live here too
//   router:         w1 10.79.1.2 (masquerading), l0 192.168.79.1
//   device:         l1 192.168.79.2, default route via the router
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "DeviceNet.h"
#include "P2PServerSim.h"
#include "p2p/ViruApi.h"

using namespace devtest;

namespace {

const bool gInNamespace = enterNamespace(79);

constexpr const char* kServerList = "10.79.1.1,10.79.1.3,10.79.1.4";

std::string readFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& data)
{
    std::ofstream f(path, std::ios::binary);
    f << data;
}

std::string randomBytes(size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (char& c : s)
        c = char(gen() & 0xFF);
    return s;
}

// A child process with standard input from a file and its outputs into files.
class Child {
public:
    Child(std::vector<std::string> args, const std::string& in, const std::string& out, const std::string& err)
        : m_err(err)
    {
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(&a[0]);
        argv.push_back(nullptr);
        std::string key = std::string("LV_P2P_LOGIN_KEY=") + kKey;
        char* envp[] = {&key[0], nullptr};
        m_pid = fork();
        if (m_pid == 0) {
            const int i = open(in.c_str(), O_RDONLY);
            const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (i < 0 || o < 0 || e < 0)
                _exit(126);
            dup2(i, 0);
            dup2(o, 1);
            dup2(e, 2);
            execve(argv[0], argv.data(), envp);
            _exit(127);
        }
    }
    ~Child()
    {
        if (m_pid > 0 && !m_reaped) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    // The exit status, or -1 when the child did not end within ms (it is killed then).
    int wait(int ms)
    {
        int st = 0;
        const bool ended = waitFor([&] { return waitpid(m_pid, &st, WNOHANG) == m_pid; }, ms);
        if (!ended) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &st, 0);
            m_reaped = true;
            return -1;
        }
        m_reaped = true;
        return WIFEXITED(st) ? WEXITSTATUS(st) : -2;
    }
    void signal(int sig) { kill(m_pid, sig); }
    std::string err() const { return readFile(m_err); }
    bool said(const std::string& what, int ms) const
    {
        return waitFor([&] { return err().find(what) != std::string::npos; }, ms);
    }

private:
    pid_t m_pid = -1;
    bool m_reaped = false;
    std::string m_err;
};

class DeviceE2E : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (gInNamespace)
            s_nat = new NatNamespaces("lvdvr", "lvdvd", 79, 79);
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
        char dir[] = "/tmp/lvdeviceXXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        m_dir = dir;
        const char* bin = getenv("LV_BINARY_DIR");
        ASSERT_NE(bin, nullptr);
        m_cat = std::string(bin) + "/bin/p2p-cat";
        m_ip = "/usr/sbin/ip";
        if (access(m_ip.c_str(), X_OK) != 0)
            m_ip = "/sbin/ip";
        char init[256];
        ASSERT_GT(VIRU_EncodeString(kServerList, init, sizeof(init)), 0);
        ASSERT_EQ(VIRU_Initialize(init), 0);
    }
    void TearDown() override
    {
        VIRU_DeInitialize();
        if (m_sim)
            m_sim->stop();
        if (!m_dir.empty()) {
            const std::string cmd = "rm -rf " + m_dir;
            if (system(cmd.c_str()) != 0) {
            }
        }
    }
    void startServers(bool noPunch = false, bool superDevice = false)
    {
        P2PServerOptions o;
        o.servers = {addr("10.79.1.1", 32100), addr("10.79.1.3", 32100), addr("10.79.1.4", 32100)};
        o.loginKey = kKey;
        o.noPunch = noPunch;
        o.runSuperDevice = superDevice;
        m_sim = std::make_unique<P2PServerSim>(o);
        ASSERT_EQ(m_sim->start(), 0);
    }
    std::string path(const std::string& name) const { return m_dir + "/" + name; }
    // p2p-cat listen with the given options, here or in the device namespace behind the router.
    std::unique_ptr<Child> listen(const std::string& tag, std::vector<std::string> options, bool behindNat,
        const std::string& input = "")
    {
        writeFile(path(tag + ".in"), input);
        std::vector<std::string> args;
        if (behindNat)
            args = {m_ip, "netns", "exec", s_nat->device()};
        args.push_back(m_cat);
        args.push_back("listen");
        args.push_back("-s");
        args.push_back(kServerList);
        args.insert(args.end(), options.begin(), options.end());
        return std::make_unique<Child>(args, path(tag + ".in"), path(tag + ".out"), path(tag + ".err"));
    }
    std::unique_ptr<Child> client(const std::string& tag, std::vector<std::string> options, const std::string& input)
    {
        writeFile(path(tag + ".in"), input);
        std::vector<std::string> args = {m_cat, "-s", kServerList};
        args.insert(args.end(), options.begin(), options.end());
        return std::make_unique<Child>(args, path(tag + ".in"), path(tag + ".out"), path(tag + ".err"));
    }

    // Both tools on one channel: each side's input arrives whole at the other's output.
    void copyBothWays(std::unique_ptr<Child> device, const std::string& mode, int channel,
        const std::string& expectPath)
    {
        const std::string toDevice = randomBytes(65536 + 17, unsigned(channel) * 2 + 1);
        const std::string fromDevice = readFile(path("dev.in"));
        auto cli = client("cli", {"-m", mode, "-c", std::to_string(channel), "-q", "1", kDid}, toDevice);
        const int cliStatus = cli->wait(20000);
        const int devStatus = device->wait(5000);
        EXPECT_EQ(cliStatus, 0) << cli->err();
        EXPECT_EQ(devStatus, 0) << device->err();
        EXPECT_NE(cli->err().find(std::string("connected to ") + kDid + " " + expectPath), std::string::npos)
            << cli->err();
        EXPECT_NE(device->err().find(std::string("client connected to ") + kDid), std::string::npos) << device->err();
        const std::string gotByClient = readFile(path("cli.out"));
        const std::string gotByDevice = readFile(path("dev.out"));
        EXPECT_EQ(gotByClient.size(), fromDevice.size());
        EXPECT_TRUE(gotByClient == fromDevice) << "device to client differs";
        EXPECT_EQ(gotByDevice.size(), toDevice.size());
        EXPECT_TRUE(gotByDevice == toDevice) << "client to device differs";
    }

    // This test as the client of an echoing device: distinct data on each of the eight channels,
    // all of it back, byte for byte.
    void echoOnEveryChannel(std::unique_ptr<Child> device, char mode, int expectMode, const std::string& expectPeer)
    {
        const int h = VIRU_Connect(kDid, mode, 0);
        ASSERT_GE(h, 0);
        st_VIRU_SessionInfo info;
        memset(&info, 0, sizeof(info));
        ASSERT_EQ(VIRU_Check(h, &info), 0);
        EXPECT_EQ(info.ConnectionMode, expectMode);
        EXPECT_EQ(text(info.RemoteAddr).substr(0, expectPeer.size()), expectPeer);
        std::string sent[8], got[8];
        for (int ch = 0; ch < 8; ++ch) {
            sent[ch] = randomBytes(12000 + size_t(ch) * 1001, unsigned(100 + ch));
            ASSERT_EQ(VIRU_Write(h, uint8_t(ch), sent[ch].data(), int(sent[ch].size())), int(sent[ch].size()));
        }
        const bool all = waitFor(
            [&] {
                for (int ch = 0; ch < 8; ++ch) {
                    char buf[4096];
                    int len = sizeof(buf);
                    VIRU_Read(h, uint8_t(ch), buf, &len, 1);
                    got[ch].append(buf, size_t(len));
                }
                for (int ch = 0; ch < 8; ++ch)
                    if (got[ch].size() < sent[ch].size())
                        return false;
                return true;
            },
            15000);
        EXPECT_TRUE(all);
        for (int ch = 0; ch < 8; ++ch)
            EXPECT_TRUE(got[ch] == sent[ch]) << "channel " << ch << ": " << got[ch].size() << " of "
                                             << sent[ch].size();
        EXPECT_EQ(VIRU_Close(h), 0);
        EXPECT_EQ(device->wait(5000), 0) << device->err();
    }

    static NatNamespaces* s_nat;
    std::unique_ptr<P2PServerSim> m_sim;
    std::string m_dir, m_cat, m_ip;
};

NatNamespaces* DeviceE2E::s_nat = nullptr;

TEST_F(DeviceE2E, OnTheLan)
{
    startServers();
    const std::string fromDevice = randomBytes(70000, 7);
    auto dev = listen("dev", {"--lan-only", "-c", "0", kDid}, false, fromDevice);
    ASSERT_TRUE(dev->said("listening as", 3000));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // its LAN-search socket is bound
    copyBothWays(std::move(dev), "1", 0, "direct");
    EXPECT_EQ(m_sim->count(MSG_DEV_LGN_CRC), 0);  // a LAN-only device never logs in

    auto echo = listen("echo", {"--lan-only", "--echo", kDid}, false);
    ASSERT_TRUE(echo->said("listening as", 3000));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    echoOnEveryChannel(std::move(echo), 1, 0, "10.79.");
}

TEST_F(DeviceE2E, HolePunchingThroughTheServers)
{
    startServers();
    auto dev = listen("dev", {"-c", "3", kDid}, true, randomBytes(50000, 3));
    ASSERT_TRUE(waitFor([&] { return m_sim->devicesLoggedIn() == 1; }, 8000)) << dev->err();
    // The device's public address is the router's: the holes are punched through its NAT.
    copyBothWays(std::move(dev), "2", 3, "direct 10.79.1.2:");
    EXPECT_GE(m_sim->count(MSG_P2P_REQ), 3);
    EXPECT_EQ(m_sim->count(MSG_LIST_REQ1), 0);

    const size_t before = m_sim->logins().size();
    auto echo = listen("echo", {"--echo", kDid}, true);
    ASSERT_TRUE(waitFor([&] { return m_sim->logins().size() >= before + 3; }, 8000)) << echo->err();
    echoOnEveryChannel(std::move(echo), 2, 0, "10.79.1.2:");
}

// The super device's host is a device of its own that shares its bandwidth; the servers start its
// super device when it logs in, and it serves one pair of client and device.
TEST_F(DeviceE2E, ThroughASuperDevice)
{
    startServers(/*noPunch*/ true, /*superDevice*/ true);
    auto host = listen("host", {"--share", "-t", "600", kSuperDid}, false);
    ASSERT_TRUE(waitFor([&] { return !m_sim->superDevices().empty(); }, 8000)) << host->err();
    const std::string relay = text(m_sim->superDevices()[0]);

    auto dev = listen("dev", {"-c", "7", kDid}, true, randomBytes(40000, 9));
    ASSERT_TRUE(waitFor([&] { return m_sim->devicesLoggedIn() == 2; }, 8000)) << dev->err();
    copyBothWays(std::move(dev), "2", 7, "relay " + relay);
    EXPECT_GE(m_sim->count(MSG_RLY_REQ), 3);

    // A signal breaks the host's listen at once.
    const auto t0 = Clock::now();
    host->signal(SIGTERM);
    EXPECT_EQ(host->wait(3000), 0) << host->err();
    EXPECT_LT(secondsSince(t0), 1.0);
    EXPECT_NE(host->err().find("listen broken (-16)"), std::string::npos) << host->err();
}

TEST_F(DeviceE2E, EveryChannelThroughASuperDevice)
{
    startServers(/*noPunch*/ true, /*superDevice*/ true);
    auto host = listen("host", {"--share", "-t", "600", kSuperDid}, false);
    ASSERT_TRUE(waitFor([&] { return !m_sim->superDevices().empty(); }, 8000)) << host->err();
    const std::string relay = text(m_sim->superDevices()[0]);

    auto echo = listen("echo", {"--echo", kDid}, true);
    ASSERT_TRUE(waitFor([&] { return m_sim->devicesLoggedIn() == 2; }, 8000)) << echo->err();
    echoOnEveryChannel(std::move(echo), 2, 1, relay);
    host->signal(SIGTERM);
    EXPECT_EQ(host->wait(3000), 0) << host->err();
}

}  // namespace

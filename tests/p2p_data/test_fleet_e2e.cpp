// Thirty-six sessions at once, end to end in a network namespace of the test's own: this process
// holds the client ends, a child process holds the device ends (its own library, its own session
// table) and echoes every byte back, so data moves both ways on every session at the same time.
// Then the library is stopped with all thirty-six open while the devices have stopped answering:
// the stop waits once, not once per session.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "p2p/ViruApi.h"
#include "tests/p2p_common/NetNs.h"
#include "tests/p2p_data/SessionPair.h"

using namespace p2ptest;

namespace {

const bool gInNamespace = enterNamespace(81);

constexpr int kSessions = 36;
constexpr unsigned kTimeDivisor = 10;  // for the stop only

int boundSocket(const char* ip, sockaddr_in* bound)
{
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    if (s < 0)
        return -1;
    sockaddr_in a = addr(ip, 0);
    socklen_t len = sizeof(a);
    const int size = 1 << 20;
    setsockopt(s, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size));
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0
        || getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        close(s);
        return -1;
    }
    *bound = a;
    return s;
}

// The device side, in the child: every session echoes what it reads on channel 0. Runs until
// killed.
[[noreturn]] void runDevices(const std::vector<int>& skts, const std::vector<sockaddr_in>& peers)
{
    char init[64];
    if (VIRU_EncodeString("10.81.0.9", init, sizeof(init)) <= 0 || VIRU_Initialize(init) != 0)
        _exit(2);
    for (int i = 0; i < kSessions; ++i)
        if (!SessionPair::installSession(i, skts[size_t(i)], peers[size_t(i)]))
            _exit(3);
    std::vector<std::thread> echo;
    for (int i = 0; i < kSessions; ++i)
        echo.emplace_back([i] {
            std::vector<char> buf(16384);
            for (;;) {
                int len = int(buf.size());
                const int rc = VIRU_Read(i, 0, buf.data(), &len, 200);
                if (rc != 0 && rc != VIRU_ERROR_TIME_OUT)
                    return;
                for (int at = 0; at < len;) {
                    const int w = VIRU_Write(i, 0, buf.data() + at, len - at);
                    if (w == VIRU_ERROR_WRITE_QUEUE_FULL) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                        continue;
                    }
                    if (w < 0)
                        return;
                    at += w;
                }
            }
        });
    for (auto& t : echo)
        t.join();
    _exit(0);
}

class FleetE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!gInNamespace)
            LV_SKIP_OR_FAIL("cannot create a network namespace here");
        // Every socket exists before the child is made, so each side knows the other's address;
        // no thread runs yet, so the fork is safe.
        std::vector<int> devSkts;
        std::vector<sockaddr_in> devAddrs;
        for (int i = 0; i < kSessions; ++i) {
            sockaddr_in c{}, d{};
            const int sc = boundSocket("10.81.0.1", &c);
            const int sd = boundSocket("10.81.0.2", &d);
            ASSERT_GE(sc, 0);
            ASSERT_GE(sd, 0);
            m_clientSkts.push_back(sc);
            m_clientAddrs.push_back(c);
            devSkts.push_back(sd);
            devAddrs.push_back(d);
        }
        m_child = fork();
        ASSERT_GE(m_child, 0);
        if (m_child == 0) {
            for (int s : m_clientSkts)
                close(s);
            runDevices(devSkts, m_clientAddrs);
        }
        for (int s : devSkts)
            close(s);
        char init[64];
        ASSERT_GT(VIRU_EncodeString("10.81.0.9", init, sizeof(init)), 0);
        ASSERT_EQ(VIRU_Initialize(init), 0);
        for (int i = 0; i < kSessions; ++i)
            ASSERT_TRUE(SessionPair::installSession(i, m_clientSkts[size_t(i)], devAddrs[size_t(i)]));
    }
    void TearDown() override
    {
        VIRU_DeInitialize();
        if (m_child > 0) {
            kill(m_child, SIGKILL);
            waitpid(m_child, nullptr, 0);
        }
        VIRU_Testing_SetTimeDivisor(1);
    }

    std::vector<int> m_clientSkts;
    std::vector<sockaddr_in> m_clientAddrs;
    pid_t m_child = -1;
};

TEST_F(FleetE2E, ThirtySixSessionsMoveDataBothWaysThenStopWithinOneClose)
{
    // Every session sends 256 KB and reads the echo back, all thirty-six at once.
    constexpr size_t kBytes = 256 * 1024;
    std::atomic<int> exact{0};
    std::vector<std::string> faults(kSessions);
    std::vector<std::thread> threads;
    const auto until = Clock::now() + std::chrono::seconds(90);
    for (int i = 0; i < kSessions; ++i)
        threads.emplace_back([&, i] {
            std::mt19937 rng(uint32_t(i) + 1);
            std::vector<uint8_t> data(kBytes);
            for (auto& b : data)
                b = uint8_t(rng());
            std::thread writer([&, i] {
                for (size_t at = 0; at < kBytes && Clock::now() < until;) {
                    const int n = int(std::min<size_t>(kBytes - at, 1 + rng() % 4000));
                    const int w = VIRU_Write(i, 0, reinterpret_cast<const char*>(data.data() + at), n);
                    if (w == VIRU_ERROR_WRITE_QUEUE_FULL) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                        continue;
                    }
                    if (w != n) {
                        faults[size_t(i)] = "write " + std::to_string(w);
                        return;
                    }
                    at += size_t(n);
                }
            });
            std::vector<uint8_t> got;
            std::vector<char> buf(8192);
            while (got.size() < kBytes && Clock::now() < until) {
                int len = int(buf.size());
                const int rc = VIRU_Read(i, 0, buf.data(), &len, 100);
                got.insert(got.end(), buf.begin(), buf.begin() + len);
                if (rc != 0 && rc != VIRU_ERROR_TIME_OUT) {
                    faults[size_t(i)] = "read " + std::to_string(rc);
                    break;
                }
            }
            writer.join();
            if (got == data)
                ++exact;
            else if (faults[size_t(i)].empty())
                faults[size_t(i)] = std::to_string(got.size()) + " bytes came back, not all exact";
        });
    for (auto& t : threads)
        t.join();
    for (int i = 0; i < kSessions; ++i)
        EXPECT_TRUE(faults[size_t(i)].empty()) << "session " << i << ": " << faults[size_t(i)];
    EXPECT_EQ(exact.load(), kSessions);

    // The devices stop answering with data still unacknowledged on every session: the stop
    // begins all thirty-six closes and waits once. The close's bound is cut to a tenth (1 s) while
    // the sessions keep their 6 s of silence before they time out, so closes one after another
    // would take until those time-outs.
    ASSERT_EQ(kill(m_child, SIGSTOP), 0);
    VIRU_Testing_SetTimeDivisor(kTimeDivisor);
    const std::vector<char> tail(20000, 'x');
    for (int i = 0; i < kSessions; ++i)
        ASSERT_EQ(VIRU_Write(i, 0, tail.data(), int(tail.size())), int(tail.size()));
    const auto t0 = Clock::now();
    EXPECT_EQ(VIRU_DeInitialize(), 0);
    const double took = secondsSince(t0);
    EXPECT_GT(took, 0.9);
    EXPECT_LT(took, 2.5) << "one close's bound is 1 s here; closes in a row would take about 6 s";
    st_VIRU_SessionInfo info;
    EXPECT_EQ(VIRU_Check(0, &info), VIRU_ERROR_NOT_INITIALIZED);
}

}  // namespace

// udp-impair: its decisions from a seed, and the real forwarder between two loopback sockets.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tools/udp-impair/ImpairQueue.h"

namespace {

// Offers n datagrams 1 ms apart and drains the queue; returns what left, in order of departure.
std::vector<std::pair<uint64_t, uint32_t>> runQueue(const ImpairParams& p, int n, ImpairQueue::Direction dir = ImpairQueue::AtoB)
{
    // Time is simulated: datagram i is offered at i * 1000 us and no clock is read, so the result
    // depends only on the parameters, n and the direction. The payload is the datagram's number,
    // which identifies it on departure.
    ImpairQueue q(p);
    for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i) {
        uint8_t b[4];
        std::memcpy(b, &i, 4);
        q.offer(dir, b, 4, uint64_t(i) * 1000);
    }
    std::vector<std::pair<uint64_t, uint32_t>> out;
    ImpairQueue::Direction d;
    std::vector<uint8_t> data;
    for (;;) {
        // Jumps straight to the next departure time and takes one datagram there. The loop ends
        // when popDue() has nothing to hand out; datagrams due at the same time are taken in
        // successive rounds.
        const uint64_t due = q.nextDueUs();
        if (!q.popDue(due, d, data))
            break;
        uint32_t i;
        std::memcpy(&i, data.data(), 4);
        out.emplace_back(due, i);
    }
    return out;
}

}  // namespace

// Compares the share of datagrams that leave with the one the settings imply. Duplication applies
// to what survives the loss, so the last case expects 0.9 * 1.1 = 0.99, and reordering changes no
// count. With 20000 datagrams the tolerance of 0.02 is 400 datagrams, about six standard
// deviations in the random cases.
TEST(ImpairQueue, RatesFollowTheSettings)
{
    struct Case { double loss, dup, reorder; double expectOut; };
    const Case cases[] = {
        {0, 0, 0, 1.0},
        {1, 0, 0, 0.0},
        {0.3, 0, 0, 0.7},
        {0, 0.2, 0, 1.2},
        {0.1, 0.1, 0.5, 0.99},
    };
    const int n = 20000;
    for (const auto& c : cases) {
        ImpairParams p;
        p.loss = c.loss;
        p.dup = c.dup;
        p.reorder = c.reorder;
        p.delayMs = 5;
        p.seed = 42;
        auto out = runQueue(p, n);
        EXPECT_NEAR(double(out.size()) / n, c.expectOut, 0.02) << "loss " << c.loss << " dup " << c.dup;
    }
}

TEST(ImpairQueue, DelayJitterAndReorderBoundTheDepartures)
{
    ImpairParams p;
    p.delayMs = 20;
    p.jitterMs = 10;
    p.seed = 7;
    auto out = runQueue(p, 2000);
    ASSERT_EQ(out.size(), 2000u);
    int overtaken = 0;
    for (size_t k = 0; k < out.size(); ++k) {
        const uint64_t sentAt = uint64_t(out[k].second) * 1000;
        // Delay is the lower bound and delay plus jitter the upper one: datagram 5, offered at
        // 5000 us, must leave between 25000 and 35000 us.
        EXPECT_GE(out[k].first, sentAt + 20000);
        EXPECT_LE(out[k].first, sentAt + 30000);
        // A smaller number directly after a larger one means an overtaking. Datagram 0 with 9 ms
        // of jitter leaves at 29000 us, while datagram 1 with none leaves at 21000 us.
        if (k > 0 && out[k].second < out[k - 1].second)
            ++overtaken;
    }
    EXPECT_GT(overtaken, 0);  // 10 ms of jitter at 1 ms spacing reorders

    ImpairParams r;
    // With a reorder probability of 1 every datagram is held back by the gap. The first is offered
    // at time 0 and so leaves at 50 ms; all ten must still come out, held and not lost.
    r.reorder = 1;
    r.reorderGapMs = 50;
    auto held = runQueue(r, 10);
    ASSERT_EQ(held.size(), 10u);
    EXPECT_EQ(held[0].first, 50000u);
}

TEST(ImpairQueue, SameSeedSameDecisions)
{
    ImpairParams p;
    p.loss = 0.2;
    p.dup = 0.2;
    p.reorder = 0.2;
    p.delayMs = 3;
    p.jitterMs = 7;
    p.seed = 99;
    // Compares departure times as well as numbers, so jitter has to repeat along with loss,
    // duplication and order.
    EXPECT_EQ(runQueue(p, 3000), runQueue(p, 3000));
    ImpairParams other = p;
    other.seed = 100;
    EXPECT_NE(runQueue(p, 3000), runQueue(other, 3000));
    // The two directions draw from different generators.
    EXPECT_NE(runQueue(p, 3000, ImpairQueue::AtoB), runQueue(p, 3000, ImpairQueue::BtoA));
}

namespace {

std::string toolPath()
{
    const char* dir = std::getenv("LV_BINARY_DIR");
    return std::string(dir ? dir : "build") + "/bin/udp-impair";
}

// Opens a UDP socket on a loopback port chosen by the kernel and stores the resulting address in
// `bound`. Returns -1 if a step fails.
int udpSocket(sockaddr_in& bound)
{
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    // Room for a whole burst: on a loaded machine the echo thread or the reader may not run for a
    // while, and a full default buffer would drop datagrams that the clean cases count on.
    const int big = 1 << 20;
    // SO_RCVBUFFORCE may exceed the system limit but needs a privilege; without it the plain
    // option asks for the same size and the kernel caps it.
    if (s >= 0 && setsockopt(s, SOL_SOCKET, SO_RCVBUFFORCE, &big, sizeof big) != 0)
        setsockopt(s, SOL_SOCKET, SO_RCVBUF, &big, sizeof big);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof bound;
    // The port in `a` is zero, so the real one is known only after bind(), through getsockname().
    if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&bound), &len) != 0)
        return -1;
    return s;
}

// The forwarder as a child process, stopped by its pid at the end of the test.
class Forwarder {
public:
    // Starts the tool and returns true only once it has printed the address it listens on. Callers
    // pass port 0, so this output is the only source of the port for listen().
    bool start(const std::vector<std::string>& args)
    {
        int out[2];
        if (pipe(out) != 0)
            return false;
        const std::string bin = toolPath();
        m_pid = fork();
        if (m_pid == 0) {
            dup2(out[1], 1);
            close(out[0]);
            std::vector<char*> argv{const_cast<char*>(bin.c_str())};
            for (const auto& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(bin.c_str(), argv.data());
            // Reached only if execv() fails. _exit() leaves without running the exit handlers and
            // stream flushes the child inherited from the test process.
            _exit(127);
        }
        // With the parent's copy of the write end closed, a child that dies early ends the read
        // loop through end of file instead of the full timeout.
        close(out[1]);
        // Wait (bounded) for the line naming the bound sockets.
        std::string line;
        pollfd pfd{out[0], POLLIN, 0};
        // The line may arrive in pieces, so reading goes on until a newline; the 5 s limit applies
        // to each wait.
        while (line.find('\n') == std::string::npos && poll(&pfd, 1, 5000) > 0) {
            char c[256];
            const ssize_t n = read(out[0], c, sizeof c);
            if (n <= 0)
                break;
            line.append(c, static_cast<size_t>(n));
        }
        close(out[0]);
        unsigned port = 0;
        const size_t at = line.find("listen 127.0.0.1:");
        if (at == std::string::npos || std::sscanf(line.c_str() + at, "listen 127.0.0.1:%u", &port) != 1)
            return false;
        m_listen.sin_family = AF_INET;
        m_listen.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_listen.sin_port = htons(static_cast<uint16_t>(port));
        return true;
    }
    // Asks the child to end, then checks up to 200 times at 10 ms intervals, about 2 s, before
    // killing it. Either way waitpid() collects it, so no zombie is left behind.
    ~Forwarder()
    {
        // The check also keeps -1 away from kill(), where it would address every process the test
        // may signal.
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            for (int i = 0; i < 200; ++i) {
                if (waitpid(m_pid, nullptr, WNOHANG) == m_pid)
                    return;
                usleep(10000);
            }
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    const sockaddr_in& listen() const { return m_listen; }

private:
    pid_t m_pid = -1;
    sockaddr_in m_listen{};
};

struct EchoResult {
    // Number of different datagrams that returned, duplicates not counted; -1 means the forwarder
    // did not start.
    int back = 0;
    bool exact = true;
    // Starts far above any real round trip, so the first measured one replaces it.
    int minRttMs = 1 << 30;
};

// Sends n numbered datagrams through the forwarder to an echoing peer and counts what returns.
EchoResult echoThrough(const std::vector<std::string>& opts, int n)
{
    EchoResult r;
    sockaddr_in echoAddr{}, clientAddr{};
    const int echo = udpSocket(echoAddr);
    const int client = udpSocket(clientAddr);
    if (echo < 0 || client < 0)
        return r;
    std::atomic<bool> stop{false};
    std::thread echoer([&] {
        uint8_t b[2048];
        pollfd pfd{echo, POLLIN, 0};
        while (!stop) {
            // The 20 ms timeout lets the thread notice `stop` even when no traffic arrives.
            if (poll(&pfd, 1, 20) <= 0)
                continue;
            sockaddr_in from{};
            socklen_t len = sizeof from;
            const ssize_t got = recvfrom(echo, b, sizeof b, 0, reinterpret_cast<sockaddr*>(&from), &len);
            // The reply goes to the sender as seen here, which is the forwarder and not the
            // client, so each datagram crosses the forwarder a second time on its way back.
            if (got > 0)
                sendto(echo, b, static_cast<size_t>(got), 0, reinterpret_cast<sockaddr*>(&from), len);
        }
    });
    {
        // Lives in an inner scope so that the child process is ended before the echo thread is
        // stopped and the sockets are closed.
        Forwarder fwd;
        std::vector<std::string> args{"--listen", "127.0.0.1:0", "--forward",
                                      "127.0.0.1:" + std::to_string(ntohs(echoAddr.sin_port))};
        args.insert(args.end(), opts.begin(), opts.end());
        if (fwd.start(args)) {
            std::vector<timespec> sentAt(n);
            std::vector<bool> seen(n, false);
            // Takes what came back, waiting at most waitMs for each datagram.
            auto drain = [&](int waitMs) {
                pollfd pfd{client, POLLIN, 0};
                while (poll(&pfd, 1, waitMs) > 0) {
                    uint8_t b[2048];
                    const ssize_t got = recv(client, b, sizeof b, 0);
                    int i = -1;
                    // A datagram of another size leaves i at -1 and is rejected below, before i is
                    // used as an index.
                    if (got == 300)
                        std::memcpy(&i, b, sizeof i);
                    if (i < 0 || i >= n) {
                        r.exact = false;
                        continue;
                    }
                    // Checks the bytes after the number against the sender's pattern, modulo 256:
                    // for i = 10 and k = 4 that is 314 - 256 = 58.
                    for (size_t k = sizeof i; k < 300; ++k)
                        if (b[k] != static_cast<uint8_t>(i * 31 + k))
                            r.exact = false;
                    // Counting each number once keeps `back` at n or below even when --dup
                    // multiplies the traffic.
                    if (!seen[i]) {
                        seen[i] = true;
                        ++r.back;
                    }
                    timespec now;
                    clock_gettime(CLOCK_MONOTONIC, &now);
                    // The nanosecond difference may be negative and then corrects the seconds: 1 s
                    // and -950000000 ns give 1000 - 950 = 50 ms.
                    const int rtt = int((now.tv_sec - sentAt[i].tv_sec) * 1000 +
                                        (now.tv_nsec - sentAt[i].tv_nsec) / 1000000);
                    r.minRttMs = std::min(r.minRttMs, rtt);
                }
            };
            for (int i = 0; i < n; ++i) {
                uint8_t msg[300];
                for (size_t k = 0; k < sizeof msg; ++k)
                    msg[k] = static_cast<uint8_t>(i * 31 + k);
                // Overwrites the start of the pattern with the number, so the pattern check begins
                // behind it.
                std::memcpy(msg, &i, sizeof i);
                // Taken before sendto(), so the time spent sending counts as part of the round
                // trip and cannot make it look too short.
                clock_gettime(CLOCK_MONOTONIC, &sentAt[i]);
                sendto(client, msg, sizeof msg, 0, reinterpret_cast<const sockaddr*>(&fwd.listen()), sizeof(sockaddr_in));
                if (i % 20 == 19)
                    drain(1);  // keep the socket buffers from overflowing
            }
            // Collects the stragglers and ends after 800 ms of silence, a wait that has to stay
            // longer than the delays configured in the cases.
            drain(800);
        } else {
            r.back = -1;
        }
    }
    // The thread must be joined before its socket is closed, since it polls and reads that
    // descriptor until it sees `stop`.
    stop = true;
    echoer.join();
    close(echo);
    close(client);
    return r;
}

}  // namespace

// Both directions are impaired, so the figures are for two crossings. Losing half each way leaves
// 0.5 * 0.5 = 1/4, that is 100 of 400, with 50 either side allowed. A delay of 30 ms gives a round
// trip of at least 60 ms, to which jitter and reordering can only add; duplicates do not raise the
// count above n.
TEST(UdpImpair, ForwardsAndDropsAsConfigured)
{
    struct Case { const char* name; std::vector<std::string> opts; int minBack, maxBack; int minRttMs; };
    const int n = 400;
    const Case cases[] = {
        {"clean", {"--seed", "1"}, n, n, 0},
        {"all lost", {"--loss", "1"}, 0, 0, 0},
        {"half lost each way", {"--loss", "0.5", "--seed", "3"}, n / 4 - 50, n / 4 + 50, 0},
        {"delayed 30 ms each way", {"--delay", "30", "--jitter", "5", "--reorder", "0.2", "--dup", "0.3"}, n, n, 60},
    };
    for (const auto& c : cases) {
        const EchoResult r = echoThrough(c.opts, n);
        ASSERT_GE(r.back, 0) << c.name << ": the forwarder did not start";
        EXPECT_GE(r.back, c.minBack) << c.name;
        EXPECT_LE(r.back, c.maxBack) << c.name;
        EXPECT_TRUE(r.exact) << c.name;
        // When everything is lost there is no round trip to judge and minRttMs still has its
        // starting value.
        if (r.back > 0) {
            EXPECT_GE(r.minRttMs, c.minRttMs) << c.name;
        }
    }
}

TEST(UdpImpair, RefusesBadOptions)
{
    const char* bad[][4] = {
        {"--listen", "127.0.0.1:0", "--loss", "1.5"},
        {"--listen", "nonsense", "--forward", "127.0.0.1:9"},
        {"--listen", "127.0.0.1:0", "--forward", "127.0.0.1:0"},
        {"--listen", "127.0.0.1:0", "--delay", "-1"},
    };
    const std::string bin = toolPath();
    for (const auto& args : bad) {
        std::string cmd = bin;
        // Each argument is put in single quotes because the command runs through a shell.
        for (const char* a : args)
            cmd += std::string(" '") + a + "'";
        cmd += " --duration 1 2>/dev/null >/dev/null";
        const int rc = std::system(cmd.c_str());
        // Exactly status 2 is required, so a crash, or the shell's 127 for a tool it cannot find,
        // does not pass as a refusal.
        EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 2) << cmd;
    }
}

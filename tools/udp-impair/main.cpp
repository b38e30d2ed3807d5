// udp-impair: forwards UDP datagrams between two endpoints and impairs them on the way.
//
//   udp-impair --listen 127.0.0.1:40000 --forward 127.0.0.1:40001 [--out 127.0.0.1:0]
//              [--seed N] [--loss P] [--dup P] [--reorder P] [--delay MS] [--jitter MS]
//              [--reorder-gap MS] [--duration S]
//
// Side A talks to the --listen address; the latest sender there is A. Everything from A leaves
// the --out socket for the --forward address (B), and everything B sends back to the --out socket
// goes to A from the --listen socket. Datagrams from any other address on the --out socket are
// dropped. When both sockets are bound, one line "udp-impair: listen HOST:PORT out HOST:PORT" goes
// to standard output; on exit (SIGINT, SIGTERM or --duration) one line of counts per direction
// goes to standard error.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tools/udp-impair/ImpairQueue.h"

namespace {

std::atomic<bool> g_stop{false};

void onSignal(int)
{
    g_stop = true;
}

uint64_t monoUs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return uint64_t(ts.tv_sec) * 1000000 + uint64_t(ts.tv_nsec) / 1000;
}

bool parseAddr(const char* text, sockaddr_in& out)
{
    std::string s(text);
    const size_t colon = s.rfind(':');
    if (colon == std::string::npos)
        return false;
    char* end = nullptr;
    const long port = std::strtol(s.c_str() + colon + 1, &end, 10);
    if (*end || port < 0 || port > 65535 || colon + 1 == s.size())
        return false;
    std::memset(&out, 0, sizeof out);
    out.sin_family = AF_INET;
    out.sin_port = htons(static_cast<uint16_t>(port));
    return inet_pton(AF_INET, s.substr(0, colon).c_str(), &out.sin_addr) == 1;
}

bool parseProb(const char* text, double& out)
{
    char* end = nullptr;
    out = std::strtod(text, &end);
    return *end == 0 && out >= 0 && out <= 1;
}

bool parseUint(const char* text, uint64_t max, uint64_t& out)
{
    char* end = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(text, &end, 10);
    if (*end || errno || text[0] == '-' || v > max)
        return false;
    out = v;
    return true;
}

std::string addrText(const sockaddr_in& a)
{
    char ip[INET_ADDRSTRLEN] = "?";
    inet_ntop(AF_INET, &a.sin_addr, ip, sizeof ip);
    return std::string(ip) + ":" + std::to_string(ntohs(a.sin_port));
}

int openBound(const sockaddr_in& at, sockaddr_in& bound)
{
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    if (s < 0)
        return -1;
    const int big = 4 << 20;
    setsockopt(s, SOL_SOCKET, SO_RCVBUF, &big, sizeof big);
    setsockopt(s, SOL_SOCKET, SO_SNDBUF, &big, sizeof big);
    socklen_t len = sizeof bound;
    if (bind(s, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&bound), &len) != 0 ||
        fcntl(s, F_SETFL, fcntl(s, F_GETFL) | O_NONBLOCK) != 0) {
        close(s);
        return -1;
    }
    return s;
}

bool sameAddr(const sockaddr_in& a, const sockaddr_in& b)
{
    return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: udp-impair --listen HOST:PORT --forward HOST:PORT [--out HOST:PORT]\n"
                 "                  [--seed N] [--loss P] [--dup P] [--reorder P] [--delay MS]\n"
                 "                  [--jitter MS] [--reorder-gap MS] [--duration S]\n");
    return 2;
}

void printStats(const char* name, const ImpairStats& s)
{
    std::fprintf(stderr, "udp-impair: %s in %llu out %llu lost %llu duplicated %llu reordered %llu overflow %llu\n",
                 name, (unsigned long long)s.in, (unsigned long long)s.out, (unsigned long long)s.lost,
                 (unsigned long long)s.duplicated, (unsigned long long)s.reordered, (unsigned long long)s.overflow);
}

}  // namespace

int main(int argc, char** argv)
{
    ImpairParams p;
    sockaddr_in listenAt{}, forwardTo{}, outAt{};
    bool haveListen = false, haveForward = false;
    parseAddr("127.0.0.1:0", outAt);
    uint64_t durationS = 0, v = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        if (i + 1 >= argc)
            return usage();
        const char* val = argv[++i];
        bool ok = true;
        if (opt == "--listen")
            ok = haveListen = parseAddr(val, listenAt);
        else if (opt == "--forward")
            ok = haveForward = parseAddr(val, forwardTo) && forwardTo.sin_port != 0;
        else if (opt == "--out")
            ok = parseAddr(val, outAt);
        else if (opt == "--seed")
            ok = parseUint(val, UINT64_MAX, p.seed);
        else if (opt == "--loss")
            ok = parseProb(val, p.loss);
        else if (opt == "--dup")
            ok = parseProb(val, p.dup);
        else if (opt == "--reorder")
            ok = parseProb(val, p.reorder);
        else if (opt == "--delay" && (ok = parseUint(val, 60000, v)))
            p.delayMs = static_cast<uint32_t>(v);
        else if (opt == "--jitter" && (ok = parseUint(val, 60000, v)))
            p.jitterMs = static_cast<uint32_t>(v);
        else if (opt == "--reorder-gap" && (ok = parseUint(val, 60000, v)))
            p.reorderGapMs = static_cast<uint32_t>(v);
        else if (opt == "--duration")
            ok = parseUint(val, 86400, durationS);
        else if (opt != "--delay" && opt != "--jitter" && opt != "--reorder-gap")
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "udp-impair: bad value for %s: %s\n", opt.c_str(), val);
            return usage();
        }
    }
    if (!haveListen || !haveForward)
        return usage();

    signal(SIGINT, onSignal);
    signal(SIGTERM, onSignal);
    signal(SIGPIPE, SIG_IGN);

    sockaddr_in boundA{}, boundB{};
    const int sa = openBound(listenAt, boundA);
    const int sb = sa < 0 ? -1 : openBound(outAt, boundB);
    if (sa < 0 || sb < 0) {
        std::fprintf(stderr, "udp-impair: cannot bind: %s\n", std::strerror(errno));
        return 1;
    }
    std::printf("udp-impair: listen %s out %s\n", addrText(boundA).c_str(), addrText(boundB).c_str());
    std::fflush(stdout);

    ImpairQueue q(p);
    sockaddr_in peerA{};
    bool havePeerA = false;
    uint64_t foreign = 0;
    const uint64_t deadline = durationS ? monoUs() + durationS * 1000000 : UINT64_MAX;
    static uint8_t buf[65536];
    std::vector<uint8_t> out;

    while (!g_stop) {
        uint64_t now = monoUs();
        if (now >= deadline)
            break;
        ImpairQueue::Direction dir;
        while (q.popDue(now, dir, out)) {
            if (dir == ImpairQueue::AtoB)
                sendto(sb, out.data(), out.size(), 0, reinterpret_cast<const sockaddr*>(&forwardTo), sizeof forwardTo);
            else if (havePeerA)
                sendto(sa, out.data(), out.size(), 0, reinterpret_cast<const sockaddr*>(&peerA), sizeof peerA);
        }
        const uint64_t wake = std::min(q.nextDueUs(), deadline);
        int timeoutMs = 1000;
        if (wake != UINT64_MAX)
            timeoutMs = static_cast<int>(std::min<uint64_t>(1000, (wake > now ? wake - now : 0) / 1000 + 1));
        pollfd fds[2] = {{sa, POLLIN, 0}, {sb, POLLIN, 0}};
        if (poll(fds, 2, timeoutMs) < 0 && errno != EINTR)
            break;
        now = monoUs();
        for (int k = 0; k < 2; ++k) {
            if (!(fds[k].revents & POLLIN))
                continue;
            // Bounded per wake-up, so that one busy side cannot starve the sending above.
            for (int n = 0; n < 512; ++n) {
                sockaddr_in from{};
                socklen_t fromLen = sizeof from;
                const ssize_t got = recvfrom(fds[k].fd, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
                if (got < 0)
                    break;
                // Stamp each datagram when it is read: one taken before the loop would be
                // earlier than the arrival of datagrams that came in while the loop ran, and
                // they would leave before their delay was over.
                now = monoUs();
                if (k == 0) {
                    peerA = from;
                    havePeerA = true;
                    q.offer(ImpairQueue::AtoB, buf, static_cast<size_t>(got), now);
                } else if (sameAddr(from, forwardTo)) {
                    q.offer(ImpairQueue::BtoA, buf, static_cast<size_t>(got), now);
                } else {
                    ++foreign;
                }
            }
        }
    }
    printStats("a->b", q.stats(ImpairQueue::AtoB));
    printStats("b->a", q.stats(ImpairQueue::BtoA));
    std::fprintf(stderr, "udp-impair: foreign %llu\n", (unsigned long long)foreign);
    close(sa);
    close(sb);
    return 0;
}

// Data-channel benchmark. Runs four workloads over a ready session pair of this process whose
// datagrams pass through udp-impair (loss 0, 1, 5 % x one-way delay 0, 25, 50, 100 ms), then the same
// workloads between two network namespaces, over a session pair and over TCP, with loss from
// iptables' random match (this kernel has no delay queue, so those rows have no added delay), and
// prints one table.
//
//   bench_p2p_channel [--quick] [--delays 25,50 | --netns-only | --fleet-only]      (run as root for the TCP rows; LV_BINARY_DIR locates udp-impair)
//
// Workloads: bulk (50 MB, or what arrives within the time cap), one 64 KB message (median of 5),
// 200-byte request/response (p50, p99), a 2 Mbit/s 25 fps frame stream (frame latency p99, gaps
// over 300 ms between frames, CPU share of one core). Both ends run in this process, so CPU figures
// are for sender and receiver together. Then a fleet: 36 sessions at once, each carrying a 2 Mbit/s
// stream, their device ends in a child process (its own session table): CPU per stream (both ends)
// and the p99 frame latency over all of them.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "p2p/ViruApi.h"
#include "tests/p2p_data/SessionPair.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// RUSAGE_SELF adds up all threads of this process, so a difference of two readings covers both
// pipe ends and any library threads. User and system time are summed: 1 s + 0 s and 500,000 +
// 250,000 microseconds give 1.75.
double cpuSeconds()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// A two-ended byte pipe: side 0 and side 1.
class Pipe {
public:
    virtual ~Pipe() = default;
    // Sends all len bytes (blocking, bounded by the pipe's own flow control). False on failure.
    virtual bool send(int side, const uint8_t* data, size_t len) = 0;
    // Receives up to len bytes, waiting at most ms. Bytes received, or -1 when the pipe failed.
    virtual long recv(int side, uint8_t* into, size_t len, int ms) = 0;
};

// Makes one channel of two connected sessions usable as a Pipe. It only borrows the session
// handles, so the sessions must stay open while a workload uses it.
class P2PPipe : public Pipe {
public:
    explicit P2PPipe(int a, int b, uint8_t ch) : m_h{a, b}, m_ch(ch) {}
    bool send(int side, const uint8_t* data, size_t len) override
    {
        const int h = m_h[side];
        size_t at = 0;
        while (at < len) {
            uint32_t queued = 0;
            if (VIRU_Check_Buffer(h, m_ch, &queued, nullptr) != 0)
                return false;
            // Flow control: nothing is written while more than 1 MiB is queued. As a slice is at
            // most 256 KiB, a single writer takes the queue to about 1.25 MiB at the most, and the
            // bench does not simply fill memory during the bulk run.
            if (queued > 1024 * 1024) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            const int n = int(std::min<size_t>(len - at, 256 * 1024));
            // A write that takes fewer bytes than offered counts as a failure; the rest is not
            // tried again.
            if (VIRU_Write(h, m_ch, reinterpret_cast<const char*>(data + at), n) != n)
                return false;
            at += size_t(n);
        }
        return true;
    }
    long recv(int side, uint8_t* into, size_t len, int ms) override
    {
        // n carries the room available into the call and the byte count out of it. The cap at 1
        // MiB also keeps the conversion from size_t to int in range.
        int n = int(std::min<size_t>(len, 1 << 20));
        const int rc = VIRU_Read(m_h[side], m_ch, reinterpret_cast<char*>(into), &n, uint32_t(ms));
        // Bytes that came along with an error are still delivered, and -1 is given only when there
        // are none. A timeout without data gives 0, which callers take as nothing yet.
        if (rc != 0 && rc != VIRU_ERROR_TIME_OUT && n == 0)
            return -1;
        return n;
    }

private:
    int m_h[2];
    uint8_t m_ch;
};

// Unlike P2PPipe, this one owns its two descriptors and closes them when destroyed.
class TcpPipe : public Pipe {
public:
    TcpPipe(int a, int b) : m_fd{a, b} {}
    ~TcpPipe() override
    {
        close(m_fd[0]);
        close(m_fd[1]);
    }
    bool send(int side, const uint8_t* data, size_t len) override
    {
        while (len > 0) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it
            // SIGPIPE would end the whole bench. The loop is needed because send may accept only
            // part of the data.
            const ssize_t n = ::send(m_fd[side], data, len, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            data += n;
            len -= size_t(n);
        }
        return true;
    }
    long recv(int side, uint8_t* into, size_t len, int ms) override
    {
        pollfd p{m_fd[side], POLLIN, 0};
        if (poll(&p, 1, ms) <= 0)
            return 0;
        const ssize_t n = ::recv(m_fd[side], into, len, 0);
        // After poll reports the socket ready, 0 from recv means the peer has closed, so it
        // becomes -1 and is kept apart from the 0 that means no data in time.
        return n > 0 ? long(n) : -1;
    }

private:
    int m_fd[2];
};

// Reads exactly len bytes before the deadline. False when it could not.
bool recvExact(Pipe& p, int side, uint8_t* into, size_t len, Clock::time_point until)
{
    size_t got = 0;
    while (got < len) {
        if (Clock::now() > until)
            return false;
        // Waits in steps of 50 ms so that the deadline is looked at regularly. When the function
        // gives up, the bytes it has already taken are gone from the pipe.
        const long n = p.recv(side, into + got, len - got, 50);
        if (n < 0)
            return false;
        got += size_t(n);
    }
    return true;
}

// Nearest rank on a sorted copy, so the caller's order is kept. With 5 samples and q 0.5 the index
// is int(2.5) = 2, the middle one; with 300 and q 0.99 it is int(296.51) = 296. No samples gives
// -1, the same mark that Row uses for not measured.
double percentile(std::vector<double> v, double q)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5))];
}

// One table line. Figures start at -1 and keep it when their workload stops early, so a failed
// measurement shows as -1 rather than as a very good result.
struct Row {
    std::string link;
    double bulkMBs = -1;
    bool bulkPartial = false;
    // CPU seconds for each MiB that arrived, sender and receiver together.
    double bulkCpuPerMB = -1;
    double msg64Ms = -1;
    double rrP50 = -1, rrP99 = -1;
    double streamP99 = -1;
    int stalls = -1;
    double streamCpuPct = -1;
    double streamCpuPerMB = -1;
};

// Sizes and time caps of the workloads. These are the full run's values; `--quick` replaces all
// five.
struct Limits {
    size_t bulkBytes = 50u << 20;
    double bulkCapS = 15;
    int rrSamples = 300;
    double rrCapS = 8;
    double streamS = 8;
};

// A thread writes side 0 while this one reads side 1. The rate comes from what had arrived when
// the target or the time cap was reached; whatever is still under way is then read without being
// counted.
void bulk(Pipe& p, const Limits& lim, Row& row)
{
    std::vector<uint8_t> chunk(64 * 1024, 0xA5);
    std::atomic<bool> stop{false};
    std::atomic<bool> writerDone{false};
    std::atomic<size_t> sent{0};
    const auto t0 = Clock::now();
    const double c0 = cpuSeconds();
    std::thread writer([&] {
        // Counted only after send has returned, so `sent` never runs ahead of what the pipe
        // accepted. The full 50 MiB is 800 chunks.
        while (sent < lim.bulkBytes && !stop) {
            if (!p.send(0, chunk.data(), chunk.size()))
                break;
            sent += chunk.size();
        }
        // Set last, after the final change to `sent`. Once the reader sees the flag, the total it
        // compares with can no longer grow.
        writerDone = true;
    });
    std::vector<uint8_t> buf(256 * 1024);
    size_t got = 0;
    bool failed = false;
    while (got < lim.bulkBytes && secondsSince(t0) < lim.bulkCapS) {
        const long n = p.recv(1, buf.data(), buf.size(), 50);
        if (n < 0) {
            failed = true;
            break;
        }
        got += size_t(n);
    }
    // Time, CPU and byte count are taken before the draining below, which would otherwise distort
    // all three.
    const double s = secondsSince(t0);
    const double cpu = cpuSeconds() - c0;
    const size_t measured = got;
    stop = true;
    // The pipe serves the next workload: take in everything the writer sent.
    const auto drainUntil = Clock::now() + std::chrono::seconds(60);
    // Reading has to go on while the writer is still busy: it may be blocked in a send that
    // completes only when this side takes data, and the join below would then wait for it. The
    // loop ends when the writer is done and all it sent has arrived, or after 60 seconds.
    while (!failed && (!writerDone || got < sent) && Clock::now() < drainUntil) {
        const long n = p.recv(1, buf.data(), buf.size(), 20);
        if (n < 0)
            break;
        got += size_t(n);
    }
    writer.join();
    const double mb = double(measured) / (1 << 20);
    row.bulkMBs = mb / s;
    // Marks a run that hit the cap. For example, 30 MiB in 15 s is printed as `2.00*`.
    row.bulkPartial = measured < lim.bulkBytes;
    row.bulkCpuPerMB = mb > 0 ? cpu / mb : -1;
}

// Times a message from before the send to its last byte on the other side. Sending and reading
// take turns on one thread, so the pipe must be able to accept 64 KB with nobody reading. Any
// failure leaves the figure at -1, even after some good rounds.
void message64k(Pipe& p, Row& row)
{
    std::vector<uint8_t> msg(64 * 1024, 0x3C), buf(64 * 1024);
    std::vector<double> ms;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = Clock::now();
        if (!p.send(0, msg.data(), msg.size()) || !recvExact(p, 1, buf.data(), buf.size(), t0 + std::chrono::seconds(10)))
            return;
        ms.push_back(secondsSince(t0) * 1000);
    }
    row.msg64Ms = percentile(ms, 0.5);
}

// A thread on side 1 echoes each request, and the client sends the next only after the reply, so
// one request is under way at a time and each sample is a full round trip.
void requestResponse(Pipe& p, const Limits& lim, Row& row)
{
    std::atomic<bool> stop{false};
    std::thread server([&] {
        uint8_t req[200];
        while (!stop) {
            // The limit is there so that the thread comes back to look at `stop`. After the last
            // request the join can therefore take up to about 3 s.
            if (!recvExact(p, 1, req, sizeof(req), Clock::now() + std::chrono::seconds(3)))
                continue;
            p.send(1, req, sizeof(req));
        }
    });
    std::vector<double> ms;
    uint8_t req[200] = {}, resp[200];
    const auto t0 = Clock::now();
    while (int(ms.size()) < lim.rrSamples && secondsSince(t0) < lim.rrCapS) {
        const auto s0 = Clock::now();
        // A failed or overdue exchange ends the sampling; the percentiles then cover the replies
        // received so far.
        if (!p.send(0, req, sizeof(req)) || !recvExact(p, 0, resp, sizeof(resp), s0 + std::chrono::seconds(5)))
            break;
        ms.push_back(secondsSince(s0) * 1000);
    }
    stop = true;
    server.join();
    row.rrP50 = percentile(ms, 0.5);
    row.rrP99 = percentile(ms, 0.99);
}

// Sends time-stamped frames at a fixed pace from a thread and measures on side 1 when each is
// complete. Writer and reader use the same start time, so the difference of their readings is the
// frame's latency.
void stream(Pipe& p, const Limits& lim, Row& row)
{
    constexpr size_t kFrame = 2000000 / 8 / 25;  // 10,000 bytes at 25 frames per second
    const int frames = int(lim.streamS * 25);
    const auto t0 = Clock::now();
    const double c0 = cpuSeconds();
    std::thread writer([&] {
        std::vector<uint8_t> f(kFrame, 0x77);
        for (int i = 0; i < frames; ++i) {
            // Due times are counted from the start, not from the previous frame, so one slow send
            // does not shift the schedule: frame 10 is due at 400 ms in any case.
            std::this_thread::sleep_until(t0 + std::chrono::milliseconds(40 * i));
            // Stamped just before the send, so time spent blocked in the pipe's flow control is
            // part of the latency.
            const double stamp = secondsSince(t0);
            memcpy(f.data(), &stamp, sizeof(stamp));
            if (!p.send(0, f.data(), f.size()))
                return;
        }
    });
    std::vector<uint8_t> f(kFrame);
    std::vector<double> lat;
    int stalls = 0;
    double last = 0;
    for (int i = 0; i < frames; ++i) {
        // All frames share one deadline, ten seconds after the nominal end: 18 s for an 8 s
        // stream.
        if (!recvExact(p, 1, f.data(), f.size(), t0 + std::chrono::milliseconds(int64_t((lim.streamS + 10) * 1000))))
            break;
        const double now = secondsSince(t0);
        double stamp;
        memcpy(&stamp, f.data(), sizeof(stamp));
        lat.push_back((now - stamp) * 1000);
        // Compares arrival times, so the first frame has nothing to be compared with. Frames
        // completed at 1.00 s and 1.35 s count as one stall.
        if (i > 0 && now - last > 0.3)
            ++stalls;
        last = now;
    }
    writer.join();
    const double wall = secondsSince(t0);
    const double cpu = cpuSeconds() - c0;
    row.streamP99 = percentile(lat, 0.99);
    row.stalls = stalls;
    // Share of one core: 0.4 CPU seconds over 8 s of wall time is 5 %.
    row.streamCpuPct = cpu / wall * 100;
    // Only frames that arrived count; 200 of them are 1.91 MiB.
    const double mb = double(lat.size() * kFrame) / (1 << 20);
    row.streamCpuPerMB = mb > 0 ? cpu / mb : -1;
}

// The workloads share one pipe and each expects to find it empty. That is why bulk drains what it
// sent, and why requestResponse joins its echo thread before stream starts reading the same side.
void runAll(Pipe& p, const Limits& lim, Row& row)
{
    bulk(p, lim, row);
    message64k(p, row);
    requestResponse(p, lim, row);
    stream(p, lim, row);
}

// ---- TCP between two network namespaces.

bool sh(const std::string& cmd) { return std::system((cmd + " >/dev/null 2>&1").c_str()) == 0; }

class Namespaces {
public:
    bool up()
    {
        // The process id keeps two benches running at once from using the same names. The prefixes
        // are short because Linux limits an interface name to 15 characters.
        const std::string id = std::to_string(getpid());
        m_a = "lvb-a-" + id;
        m_b = "lvb-b-" + id;
        // If only the first namespace could be made, it is removed again here, since `m_made` is
        // not yet set for the destructor to do it.
        if (!sh("ip netns add " + m_a) || !sh("ip netns add " + m_b)) {
            down();
            return false;
        }
        m_made = true;
        // Each step needs the ones before it, and the chain stops at the first failure. The
        // namespaces stay until the destructor in that case.
        const bool ok = sh("ip link add lvbv" + id + " netns " + m_a + " type veth peer name lvbw" + id + " netns " + m_b)
            && sh("ip -n " + m_a + " addr add 10.231.0.1/24 dev lvbv" + id)
            && sh("ip -n " + m_b + " addr add 10.231.0.2/24 dev lvbw" + id)
            && sh("ip -n " + m_a + " link set lvbv" + id + " up") && sh("ip -n " + m_b + " link set lvbw" + id + " up")
            && sh("ip -n " + m_a + " link set lo up") && sh("ip -n " + m_b + " link set lo up");
        return ok;
    }
    bool setLoss(double p)
    {
        for (const std::string& ns : {m_a, m_b}) {
            // Flushing first makes the call replace the earlier loss instead of adding to it, and
            // makes 0 clear it. The rule goes into both namespaces, so acknowledgements are
            // dropped as well as data.
            sh("ip netns exec " + ns + " iptables -F INPUT");
            if (p > 0
                && !sh("ip netns exec " + ns + " iptables -A INPUT -m statistic --mode random --probability "
                    + std::to_string(p) + " -j DROP"))
                return false;
        }
        return true;
    }
    void down()
    {
        if (!m_a.empty())
            sh("ip netns del " + m_a);
        if (!m_b.empty())
            sh("ip netns del " + m_b);
        m_made = false;
    }
    ~Namespaces()
    {
        if (m_made)
            down();
    }
    // Runs f on a thread that lives in namespace ns (sockets made there stay there).
    template <class F>
    void inNamespace(const std::string& ns, F f)
    {
        // setns moves only the calling thread, so a short-lived one is used and the rest of the
        // program stays in its own namespace. Joining it at once makes it fine for f to capture
        // the caller's locals by reference.
        std::thread t([&] {
            const int fd = open(("/run/netns/" + ns).c_str(), O_RDONLY);
            // If the namespace cannot be entered, f does not run at all. Callers therefore start
            // their descriptors at -1 and test them afterwards.
            if (fd >= 0 && setns(fd, CLONE_NEWNET) == 0)
                f();
            if (fd >= 0)
                close(fd);
        });
        t.join();
    }
    const std::string& a() const { return m_a; }
    const std::string& b() const { return m_b; }

private:
    std::string m_a, m_b;
    bool m_made = false;
};

// A UDP socket made in namespace ns, bound to ip at a free port.
int udpIn(Namespaces& ns, const std::string& name, const char* ip, sockaddr_in* bound)
{
    int s = -1;
    ns.inNamespace(name, [&] {
        s = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        inet_pton(AF_INET, ip, &a.sin_addr);
        // The port is left at 0, so bind picks a free one and getsockname writes it back into `a`,
        // which is what the caller gets as the address to give the other side.
        socklen_t len = sizeof(a);
        // Asks for 2 MiB of receive buffer, so that bursts are less likely to be lost in the
        // socket on top of the loss set by iptables.
        const int size = 1 << 21;
        setsockopt(s, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size));
        if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0
            || getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
            close(s);
            s = -1;
        }
        *bound = a;
    });
    return s;
}

std::unique_ptr<TcpPipe> tcpPair(Namespaces& ns)
{
    int listener = -1, client = -1, server = -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // A fixed port is enough, as the namespace has a port space of its own. SO_REUSEADDR lets the
    // next loss row bind it again while connections of the previous one are still in TIME_WAIT.
    addr.sin_port = htons(45123);
    inet_pton(AF_INET, "10.231.0.2", &addr.sin_addr);
    ns.inNamespace(ns.b(), [&] {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        const int one = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
        if (bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || listen(listener, 1) != 0) {
            close(listener);
            listener = -1;
        }
    });
    if (listener < 0)
        return nullptr;
    ns.inNamespace(ns.a(), [&] { client = socket(AF_INET, SOCK_STREAM, 0); });
    // Only the creation of the client socket needs the namespace: a socket keeps the one it was
    // made in, so this thread can connect it.
    if (client < 0 || connect(client, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        close(listener);
        return nullptr;
    }
    // The connection is already established in the listener's backlog by now, so accept does not
    // have to wait for another thread.
    server = accept(listener, nullptr, nullptr);
    close(listener);
    if (server < 0)
        return nullptr;
    const int one = 1;
    // Without TCP_NODELAY on both ends, small writes could be held back until earlier data is
    // acknowledged, which would show up in the 200-byte round trips.
    setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    setsockopt(server, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    return std::make_unique<TcpPipe>(client, server);
}

// Bulk goodput of the same link before the acknowledgement policy for long round trips (lossless
// rows only), for the table.
const char* bulkBefore(const std::string& link)
{
    // The labels must match those main builds with `p2p impair %g%% %dms` character for character.
    // A change to that format would turn these figures into `-`.
    if (link == "p2p impair 0% 0ms")
        return "10.06";
    if (link == "p2p impair 0% 25ms")
        return "0.34";
    if (link == "p2p impair 0% 50ms")
        return "0.10";
    if (link == "p2p impair 0% 100ms")
        return "0.09";
    return "-";
}

// `streams` stays 0 when the set-up fails before the child runs, and the other figures then keep
// their starting values.
struct FleetFigures {
    int streams = 0;
    double cpuPctPerStream = -1;  // of one core, both ends
    double p99Ms = -1;
    int frames = 0;
};

double monoSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// 36 sessions, each a 2 Mbit/s stream of 10,000-byte frames at 25 a second, written here and read
// by a child process that holds the device ends; frames carry their monotonic write time, which
// the child compares with its own reading of the same clock.
FleetFigures fleetStreams(double seconds)
{
    constexpr int kStreams = 36;
    constexpr size_t kFrame = 2000000 / 8 / 25;
    FleetFigures f;
    std::vector<int> ours, theirs;
    std::vector<sockaddr_in> ourAddr, theirAddr;
    for (int i = 0; i < kStreams; ++i) {
        sockaddr_in a{}, b{};
        // Both ends of every session are bound before the fork, so each process already knows the
        // addresses its peers will use.
        const int sa = loopbackSocket(&a);
        const int sb = loopbackSocket(&b);
        if (sa < 0 || sb < 0)
            return f;
        ours.push_back(sa);
        ourAddr.push_back(a);
        theirs.push_back(sb);
        theirAddr.push_back(b);
    }
    int results[2];
    if (pipe(results) != 0)
        return f;
    const double c0 = cpuSeconds();
    // The fork comes before this function initialises the library or starts threads, so parent and
    // child each set up their own sessions. Both inherit all 72 sockets and close the half they do
    // not use.
    const pid_t child = fork();
    if (child < 0)
        return f;
    if (child == 0) {
        close(results[0]);
        for (int s : ours)
            close(s);
        char init[64];
        VIRU_EncodeString("127.0.0.9", init, sizeof(init));
        // The child leaves through _exit, so it neither runs the parent's exit handlers nor prints
        // a second copy of its buffered output. The codes 2 to 4 tell the failed steps apart.
        if (VIRU_Initialize(init) != 0)
            _exit(2);
        for (int i = 0; i < kStreams; ++i)
            if (!SessionPair::installSession(i, theirs[size_t(i)], ourAddr[size_t(i)]))
                _exit(3);
        // One list per reader, all made before the threads start, so no lock is needed.
        std::vector<std::vector<double>> lat(kStreams);
        std::vector<std::thread> readers;
        const double until = monoSeconds() + seconds + 5;
        for (int i = 0; i < kStreams; ++i)
            readers.emplace_back([&, i] {
                std::vector<char> frame(kFrame);
                const int frames = int(seconds * 25);
                for (int k = 0; k < frames && monoSeconds() < until; ++k) {
                    size_t got = 0;
                    while (got < kFrame && monoSeconds() < until) {
                        int len = int(kFrame - got);
                        const int rc = VIRU_Read(i, 0, frame.data() + got, &len, 100);
                        // Bytes are added before the result code is looked at, so what came with a
                        // timeout still counts towards the frame.
                        got += size_t(len);
                        if (rc != 0 && rc != VIRU_ERROR_TIME_OUT)
                            return;
                    }
                    // A frame cut off by the deadline is dropped and gives no latency sample.
                    if (got < kFrame)
                        return;
                    double stamp;
                    memcpy(&stamp, frame.data(), sizeof(stamp));
                    lat[size_t(i)].push_back((monoSeconds() - stamp) * 1000);
                }
            });
        for (auto& t : readers)
            t.join();
        std::vector<double> all;
        for (const auto& l : lat)
            all.insert(all.end(), l.begin(), l.end());
        const size_t n = all.size();
        // The count goes first so that the parent knows how much to read. At 8 s there are up to
        // 36 x 200 samples, 57,600 bytes.
        if (write(results[1], &n, sizeof(n)) != ssize_t(sizeof(n))
            || (n > 0 && write(results[1], all.data(), n * sizeof(double)) != ssize_t(n * sizeof(double))))
            _exit(4);
        VIRU_DeInitialize();
        _exit(0);
    }
    // The parent must give up its copy of the write end: while that is open, a read after the
    // child had died would wait for ever instead of seeing the end of the pipe.
    close(results[1]);
    for (int s : theirs)
        close(s);
    char init[64];
    VIRU_EncodeString("127.0.0.9", init, sizeof(init));
    VIRU_Initialize(init);
    for (int i = 0; i < kStreams; ++i)
        SessionPair::installSession(i, ours[size_t(i)], theirAddr[size_t(i)]);
    const auto t0 = Clock::now();
    std::vector<std::thread> writers;
    for (int i = 0; i < kStreams; ++i)
        writers.emplace_back([&, i] {
            std::vector<char> frame(kFrame, char(i));
            const int frames = int(seconds * 25);
            for (int k = 0; k < frames; ++k) {
                // Spread over the 40 ms so the streams do not all write in the same instant.
                std::this_thread::sleep_until(t0 + std::chrono::microseconds(40000 * k + 1000 * i));
                // Taken after the sleep, so a thread that wakes late does not add its delay to the
                // frame's latency.
                const double stamp = monoSeconds();
                memcpy(frame.data(), &stamp, sizeof(stamp));
                if (VIRU_Write(i, 0, frame.data(), int(kFrame)) != int(kFrame))
                    return;
            }
        });
    for (auto& t : writers)
        t.join();
    size_t n = 0;
    std::vector<double> all;
    // If the child ended before it reported, the read comes up short and the list stays empty,
    // which makes the p99 -1. The upper limit keeps a senseless count from leading to a huge
    // allocation.
    if (read(results[0], &n, sizeof(n)) == ssize_t(sizeof(n)) && n > 0 && n < 10000000) {
        all.resize(n);
        size_t got = 0;
        while (got < n * sizeof(double)) {
            // A pipe read may return less than was asked for, so the samples are collected piece
            // by piece.
            const ssize_t r = read(results[0], reinterpret_cast<char*>(all.data()) + got, n * sizeof(double) - got);
            if (r <= 0)
                break;
            got += size_t(r);
        }
    }
    close(results[0]);
    int status = 0;
    // A child's CPU time enters RUSAGE_CHILDREN only after it has been waited for, so this has to
    // come before the getrusage below.
    waitpid(child, &status, 0);
    const double wall = secondsSince(t0);
    VIRU_DeInitialize();
    rusage kids{};
    getrusage(RUSAGE_CHILDREN, &kids);
    const double childCpu = kids.ru_utime.tv_sec + kids.ru_stime.tv_sec + (kids.ru_utime.tv_usec + kids.ru_stime.tv_usec) / 1e6;
    const double cpu = cpuSeconds() - c0 + childCpu;
    f.streams = kStreams;
    f.frames = int(all.size());
    f.p99Ms = percentile(all, 0.99);
    // For example, 14.4 CPU seconds over 8 s is 180 % of a core, or 5 % for each of the 36
    // streams.
    f.cpuPctPerStream = cpu / wall * 100 / kStreams;
    return f;
}

void print(const std::vector<Row>& rows)
{
    printf("\n%-26s %10s %8s %9s %9s %8s %8s %9s %6s %8s %9s\n", "link", "bulk MB/s", "before", "bulk s/MB",
        "64KB ms", "rr p50", "rr p99", "frm p99", "stall", "strm cpu", "strm s/MB");
    for (const Row& r : rows) {
        char bulk[32];
        // Built as text first, so that the star stays inside the column's width.
        snprintf(bulk, sizeof(bulk), "%.2f%s", r.bulkMBs, r.bulkPartial ? "*" : "");
        printf("%-26s %10s %8s %9.4f %9.1f %8.1f %8.1f %9.1f %6d %7.2f%% %9.4f\n", r.link.c_str(), bulk,
            bulkBefore(r.link), r.bulkCpuPerMB, r.msg64Ms, r.rrP50, r.rrP99, r.streamP99, r.stalls, r.streamCpuPct,
            r.streamCpuPerMB);
    }
    printf("\n* bulk capped by time before 50 MB arrived. Latencies in ms; CPU for both ends together.\n");
    printf("before: bulk MB/s of the same link before the acknowledgement policy for long round trips.\n");
    // 102,400 bytes every 10 ms are 10,240,000 bytes a second, printed as 9.77.
    printf("Protocol ceiling: window 100 x 1024 bytes per 10 ms tick = %.2f MB/s.\n", 100 * 1024 / 0.01 / (1 << 20));
}

}  // namespace

int main(int argc, char** argv)
{
    Limits lim;
    // Recognised only as the first argument, while the two `-only` options must be the last, so
    // `--quick --fleet-only` works as a pair.
    if (argc > 1 && strcmp(argv[1], "--quick") == 0) {
        lim.bulkBytes = 10u << 20;
        lim.bulkCapS = 5;
        lim.rrSamples = 100;
        lim.rrCapS = 3;
        lim.streamS = 3;
    }
    if (strcmp(argv[argc - 1], "--fleet-only") == 0) {
        const FleetFigures f = fleetStreams(lim.streamS);
        printf("Fleet: %d sessions x 2 Mbit/s on loopback: %.2f%% of a core per stream (both ends), "
               "frame latency p99 %.1f ms over %d frames.\n",
            f.streams, f.cpuPctPerStream, f.p99Ms, f.frames);
        return 0;
    }
    std::vector<Row> rows;
    const double losses[] = {0, 0.01, 0.05};
    std::vector<int> delays{0, 25, 50, 100};
    // --delays 25,50: only the impaired rows of these one-way delays (no namespace rows, no fleet).
    bool someDelays = false;
    for (int i = 1; i + 1 < argc; ++i) {
        if (strcmp(argv[i], "--delays") != 0)
            continue;
        someDelays = true;
        delays.clear();
        for (const char* p = argv[i + 1]; *p;) {
            char* end = nullptr;
            const long d = strtol(p, &end, 10);
            // strtol stops at the first character that is not part of a number. `25,50` gives 25
            // and 50, while in `25x` the second pass finds no digits at `x` and the program ends
            // with 2.
            if (end == p || d < 0 || d > 10000) {
                fprintf(stderr, "--delays: one-way delays in ms, separated by commas\n");
                return 2;
            }
            delays.push_back(int(d));
            p = *end == ',' ? end + 1 : end;
        }
    }
    const bool only = argc > 1 && strcmp(argv[argc - 1], "--netns-only") == 0;
    // With `--netns-only` the list is empty and the loop is skipped. Otherwise three losses by
    // four delays make 12 rows by default.
    for (double loss : only ? std::vector<double>{} : std::vector<double>(std::begin(losses), std::end(losses))) {
        for (int delay : delays) {
            Row row;
            char name[64];
            snprintf(name, sizeof(name), "p2p impair %g%% %dms", loss * 100, delay);
            row.link = name;
            std::vector<std::string> args{"--seed", "1", "--loss", std::to_string(loss), "--delay", std::to_string(delay)};
            SessionPair pair;
            std::string why;
            // A pair that does not open costs only its own row; the reason goes to stderr and the
            // next combination is tried.
            if (!pair.open(&args, &why)) {
                fprintf(stderr, "%s: %s\n", name, why.c_str());
                continue;
            }
            P2PPipe pipe(pair.a(), pair.b(), 1);
            runAll(pipe, lim, row);
            pair.close();
            fprintf(stderr, "done: %s\n", name);
            rows.push_back(row);
        }
    }
    // Declared outside the branch so that it lives until main returns, when its destructor removes
    // the namespaces.
    Namespaces ns;
    if (someDelays) {
        print(rows);
        return 0;
    }
    // The test for root comes first, so `up` runs no commands when they could not succeed.
    if (geteuid() != 0 || !ns.up()) {
        fprintf(stderr, "TCP rows skipped: network namespaces need root\n");
    } else {
        for (double loss : losses) {
            Row row;
            char name[64];
            snprintf(name, sizeof(name), "p2p netns %g%% 0ms", loss * 100);
            row.link = name;
            sockaddr_in addrA{}, addrB{};
            const int sa = udpIn(ns, ns.a(), "10.231.0.1", &addrA);
            const int sb = udpIn(ns, ns.b(), "10.231.0.2", &addrB);
            SessionPair pair;
            std::string why;
            // The loss is set first, so the session is already opened over the lossy link.
            if (!ns.setLoss(loss) || sa < 0 || sb < 0 || !pair.openOn(sa, addrA, sb, addrB, &why)) {
                fprintf(stderr, "%s: no session pair %s\n", name, why.c_str());
                continue;
            }
            P2PPipe pipe(pair.a(), pair.b(), 1);
            runAll(pipe, lim, row);
            pair.close();
            fprintf(stderr, "done: %s\n", name);
            rows.push_back(row);
        }
        // The same link and losses again, now with TCP, so these rows can be compared directly
        // with the three before them.
        for (double loss : losses) {
            Row row;
            char name[64];
            snprintf(name, sizeof(name), "tcp netns %g%% 0ms", loss * 100);
            row.link = name;
            if (!ns.setLoss(loss)) {
                fprintf(stderr, "%s: iptables refused the loss rule\n", name);
                continue;
            }
            auto pipe = tcpPair(ns);
            if (!pipe) {
                fprintf(stderr, "%s: no TCP connection\n", name);
                continue;
            }
            runAll(*pipe, lim, row);
            fprintf(stderr, "done: %s\n", name);
            rows.push_back(row);
        }
    }
    // The table comes after all workloads; until then progress goes to stderr, which keeps
    // standard output clear for the results.
    print(rows);
    if (!only) {
        const FleetFigures f = fleetStreams(lim.streamS);
        printf("\nFleet: %d sessions x 2 Mbit/s on loopback: %.2f%% of a core per stream (both ends), "
               "frame latency p99 %.1f ms over %d frames.\n",
            f.streams, f.cpuPctPerStream, f.p99Ms, f.frames);
    }
    return 0;
}

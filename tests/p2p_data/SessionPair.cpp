/*
 * Joins two sessions of this process over loopback UDP. Opening a pair starts the library, binds
 * two sockets, optionally puts a forwarder child process between them, then fills one session slot
 * per socket and starts its data phase. With the forwarder in place, each side's remote address is
 * one of the forwarder's two ports instead of the other socket, and those ports are read from the
 * child's standard output. Closing ends the sessions first, then the library, then the child.
 */
#include "tests/p2p_data/SessionPair.h"

#include <arpa/inet.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "p2p/ViruApi.h"
#include "p2p/data/DataPhase.h"
#include "p2p/session/ViruContext.h"

// The zero port in the address lets the kernel pick a free one, and getsockname then reads the
// choice back into the same structure. A null `bound` is allowed when the caller doesn't need the
// address.
int loopbackSocket(sockaddr_in* bound)
{
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    if (s < 0)
        return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(a);
    // Bulk transfers in the benchmark send bursts of a hundred datagrams at once.
    const int size = 1 << 21;
    setsockopt(s, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size));
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0
        || getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        ::close(s);
        return -1;
    }
    if (bound)
        *bound = a;
    return s;
}

namespace {

bool parseHostPort(const std::string& line, const char* key, sockaddr_in* out)
{
    const size_t at = line.find(key);
    unsigned a, b, c, d, port;
    if (at == std::string::npos
        || std::sscanf(line.c_str() + at + strlen(key), "%u.%u.%u.%u:%u", &a, &b, &c, &d, &port) != 5)
        return false;
    *out = sockaddr_in{};
    out->sin_family = AF_INET;
    out->sin_addr.s_addr = htonl(a << 24 | b << 16 | c << 8 | d);
    out->sin_port = htons(uint16_t(port));
    return true;
}

}  // namespace

bool ImpairProcess::start(const sockaddr_in& to, const std::vector<std::string>& args)
{
    const char* dir = std::getenv("LV_BINARY_DIR");
    const std::string bin = std::string(dir ? dir : "build") + "/bin/udp-impair";
    char forward[32];
    std::snprintf(forward, sizeof(forward), "127.0.0.1:%u", ntohs(to.sin_port));
    std::vector<std::string> all{bin, "--listen", "127.0.0.1:0", "--out", "127.0.0.1:0", "--forward", forward};
    all.insert(all.end(), args.begin(), args.end());
    int out[2];
    if (pipe(out) != 0)
        return false;
    m_pid = fork();
    if (m_pid == 0) {
        dup2(out[1], 1);
        ::close(out[0]);
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(bin.c_str(), argv.data());
        // Reached only when execv failed. The exit closes the child's end of the pipe, so the
        // parent reads end of file and gives up without waiting out its poll.
        _exit(127);
    }
    ::close(out[1]);
    std::string line;
    pollfd pfd{out[0], POLLIN, 0};
    // A read may bring only part of the line, so pieces are joined until the newline. The 5000 ms
    // limit applies to each poll, not to the whole loop.
    while (line.find('\n') == std::string::npos && poll(&pfd, 1, 5000) > 0) {
        char c[256];
        const ssize_t n = read(out[0], c, sizeof(c));
        if (n <= 0)
            break;
        line.append(c, size_t(n));
    }
    ::close(out[0]);
    return m_pid > 0 && parseHostPort(line, "listen ", &m_listen) && parseHostPort(line, " out ", &m_out);
}

void ImpairProcess::stop()
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    // 200 polls 10 ms apart give the child about 2 s to end on SIGTERM before SIGKILL. Either way
    // waitpid reaps it, and the pid of -1 makes a repeated stop do nothing.
    for (int i = 0; i < 200; ++i) {
        if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            m_pid = -1;
            return;
        }
        usleep(10000);
    }
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

bool SessionPair::installSession(int handle, int skt, const sockaddr_in& remote)
{
    using namespace viru;
    Session& s = ctx().sessions[handle];
    {
        std::lock_guard<std::mutex> lk(ctx().sessionMutex);
        s.reset();
        s.sock = skt;
        s.RemoteAddr = remote;
        s.ConnectTime = int32_t(time(nullptr));
        s.bSessionReady = true;
    }
    if (startDataPhase(handle, skt) != 0)
        return false;
    std::lock_guard<std::mutex> lk(ctx().sessionMutex);
    s.Skt = skt;
    return true;
}

bool SessionPair::open(const std::vector<std::string>* impairArgs, std::string* why)
{
    close();
    char init[64];
    VIRU_EncodeString("127.0.0.1", init, sizeof(init));
    if (VIRU_Initialize(init) != 0) {
        *why = "library already started";
        return false;
    }
    // Set as soon as the library runs, so that after a later failure close() still shuts it down.
    m_open = true;
    sockaddr_in addrA{}, addrB{};
    const int sa = loopbackSocket(&addrA);
    const int sb = loopbackSocket(&addrB);
    if (sa < 0 || sb < 0) {
        *why = "no loopback sockets";
        return false;
    }
    sockaddr_in toB = addrB, toA = addrA;
    if (impairArgs) {
        if (!m_impair.start(addrB, *impairArgs)) {
            *why = "udp-impair did not start";
            ::close(sa);
            ::close(sb);
            return false;
        }
        toB = m_impair.listenAddr();
        // B's peer must be the port the forwarder sends from, because a session ignores datagrams
        // from other addresses.
        toA = m_impair.outAddr();
    }
    if (!installSession(kA, sa, toB) || !installSession(kB, sb, toA)) {
        *why = "data phase did not start";
        return false;
    }
    why->clear();
    return true;
}

bool SessionPair::openOn(int sa, const sockaddr_in& addrA, int sb, const sockaddr_in& addrB, std::string* why)
{
    close();
    char init[64];
    VIRU_EncodeString("127.0.0.1", init, sizeof(init));
    if (VIRU_Initialize(init) != 0) {
        *why = "library already started";
        ::close(sa);
        ::close(sb);
        return false;
    }
    m_open = true;
    if (!installSession(kA, sa, addrB) || !installSession(kB, sb, addrA)) {
        *why = "data phase did not start";
        return false;
    }
    why->clear();
    return true;
}

void SessionPair::close()
{
    if (!m_open)
        return;
    VIRU_ForceClose(kA);
    VIRU_ForceClose(kB);
    VIRU_DeInitialize();
    m_impair.stop();
    m_open = false;
}

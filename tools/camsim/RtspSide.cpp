/*
 * Runs a Python RTSP server as a child process and copies bytes between client connections and it.
 * start launches a thread that spawns the child, passes it the accounts and waits for its port;
 * m_port and m_state then hand the outcome to the relaying threads. The child's standard input
 * stays open afterwards: it carries events, and closing it is the request to end. The destructor
 * therefore joins the starter thread before it touches the pipe or the process.
 */
#include "RtspSide.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kStartMs = 30000;     // Python with GStreamer can take seconds to start on a busy machine
constexpr int kIdleMs = 120000;     // a relayed connection with no bytes either way for this long ends
constexpr int kEndMs = 3000;        // the server's time to end after its standard input closed

// A pipe may take only part of the data, so this loops until all of it is written; an interrupted
// write is repeated.
bool writeAll(int fd, const char* p, size_t n)
{
    while (n > 0) {
        const ssize_t w = write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= size_t(w);
    }
    return true;
}

// Sends everything within a bound, watching stop. False when the peer is gone.
bool sendAll(int fd, const char* p, size_t n, const std::atomic<bool>& stop)
{
    // The five seconds cover the whole call, not each piece, so a peer that reads slowly can't
    // hold the thread longer. Polling in 100 ms slices lets a set stop flag end the wait early.
    const auto deadline = Clock::now() + std::chrono::milliseconds(5000);
    while (n > 0) {
        if (stop.load() || Clock::now() > deadline)
            return false;
        pollfd w{fd, POLLOUT, 0};
        if (poll(&w, 1, 100) <= 0)
            continue;
        const ssize_t s = send(fd, p, n, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (s < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (s <= 0)
            return false;
        p += s;
        n -= size_t(s);
    }
    return true;
}

}  // namespace

RtspSide::~RtspSide()
{
    // Setting the flag first makes launch leave its wait for the port within about 100 ms. After
    // the join, m_in and m_pid no longer change.
    m_closing = true;
    if (m_starter.joinable())
        m_starter.join();
    {
        std::lock_guard<std::mutex> g(m_inLock);
        if (m_in >= 0)
            close(m_in);  // the server ends when its standard input closes
        m_in = -1;
    }
    if (m_pid > 0) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(kEndMs);
        int st = 0;
        // WNOHANG gives 0 while the child still runs. Past the deadline it is killed, and the
        // blocking waitpid then collects it so that no zombie remains.
        while (waitpid(m_pid, &st, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, &st, 0);
                break;
            }
            usleep(20000);
        }
    }
}

void RtspSide::start(const RtspSideOptions& options)
{
    if (options.script.empty())
        return;
    // Set before the thread exists, so a relay call right after start waits for the server instead
    // of finding Off. The lambda copies the options because the thread can outlive the caller's
    // object.
    m_state = Starting;
    m_starter = std::thread([this, options] { launch(options); });
}

void RtspSide::launch(RtspSideOptions o)
{
    int in[2], out[2];
    // Without O_CLOEXEC the child would inherit the write end of its own standard input and never
    // see it close, which is how it is told to end.
    if (pipe2(in, O_CLOEXEC) != 0)
        return void(m_state = Unavailable);
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return void(m_state = Unavailable);
    }
    std::vector<std::string> args = {"/usr/bin/python3", o.script, "--address", "127.0.0.1", "--port", "0",
        "--width", std::to_string(o.width), "--height", std::to_string(o.height), "--slices",
        std::to_string(o.slices), "--audio", o.audio, "--rate", std::to_string(o.rate), "--metadata",
        "--accounts-stdin"};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must stay unchanged until the spawn is done.
    for (std::string& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // The duplicates on descriptors 0 and 1 don't carry the close-on-exec flag, so just these two
    // pipe ends survive in the child.
    posix_spawn_file_actions_adddup2(&fa, in[0], 0);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    // The parent drops the child's ends. If it kept out[1], the read below would never report the
    // end of a script that quit early.
    close(in[0]);
    close(out[1]);
    if (rc != 0) {
        close(in[1]);
        close(out[0]);
        fprintf(stderr, "camsim: no RTSP stream: cannot run /usr/bin/python3: %s\n", strerror(rc));
        return void(m_state = Unavailable);
    }
    {
        std::lock_guard<std::mutex> g(m_inLock);
        m_in = in[1];
        m_pid = pid;
        std::string accounts;
        // One "name<TAB>password" line per account; the empty line after them marks the end of the
        // list, since the pipe stays open for events.
        for (const auto& a : o.accounts)
            accounts += a.first + "\t" + a.second + "\n";
        accounts += "\n";
        writeAll(m_in, accounts.data(), accounts.size());
    }
    // "READY <port>", or the script's end when python3-gi or GStreamer's RTSP server is missing.
    std::string line;
    const auto deadline = Clock::now() + std::chrono::milliseconds(kStartMs);
    uint16_t port = 0;
    while (!m_closing && Clock::now() < deadline && port == 0) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        char c;
        // Reading single bytes after a poll keeps the loop responsive to m_closing. End of file
        // means the script has ended, which leaves port at 0.
        if (read(out[0], &c, 1) != 1)
            break;
        if (c != '\n') {
            if (line.size() < 200)
                line += c;
            continue;
        }
        // "READY 40123" gives port 40123. Other lines, and numbers outside 1 to 65535, are dropped
        // and the wait goes on.
        if (line.compare(0, 6, "READY ") == 0) {
            const long v = strtol(line.c_str() + 6, nullptr, 10);
            if (v > 0 && v < 65536)
                port = uint16_t(v);
        }
        line.clear();
    }
    close(out[0]);
    if (port == 0) {
        if (!m_closing)
            fprintf(stderr, "camsim: no RTSP stream: GStreamer's RTSP server (python3-gi, gir1.2-gst-rtsp-server-1.0) "
                            "did not start; everything else is served\n");
        return void(m_state = Unavailable);
    }
    // The port is stored before the state, so a thread that sees Ready also reads a valid port.
    m_port = port;
    m_state = Ready;
    fprintf(stderr, "camsim: RTSP stream ready (/live/ch0 and /live/ch1, %dx%d, %d slices per picture)\n", o.width,
            o.height, o.slices);
}

uint16_t RtspSide::readyPort(const std::atomic<bool>& stop)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(kStartMs);
    while (m_state == Starting && !stop.load() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return m_state == Ready ? m_port.load() : 0;
}

void RtspSide::relay(int fd, const std::string& head, const std::atomic<bool>& stop)
{
    const uint16_t port = readyPort(stop);
    if (port == 0) {
        m_log.line("RTSP unavailable");
        return;
    }
    const int up = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (up < 0 || connect(up, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        m_log.line("RTSP unavailable");
        if (up >= 0)
            close(up);
        return;
    }
    m_log.line("RTSP open");
    // The caller has already taken these bytes off the client's socket, so the server must get
    // them before anything relayed.
    bool ok = sendAll(up, head.data(), head.size(), stop);
    auto last = Clock::now();
    char buf[16384];
    while (ok && !stop.load()) {
        pollfd p[2] = {{fd, POLLIN, 0}, {up, POLLIN, 0}};
        const int r = poll(p, 2, 100);
        if (r < 0 && errno != EINTR)
            break;
        if (r <= 0) {
            if (Clock::now() - last > std::chrono::milliseconds(kIdleMs))
                break;
            continue;
        }
        last = Clock::now();
        for (int i = 0; i < 2 && ok; ++i) {
            if (!(p[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            // A hang-up also leads here: recv then returns any remaining bytes first and 0
            // afterwards, which clears ok and ends both directions. fd itself is left open for the
            // caller.
            const ssize_t n = recv(p[i].fd, buf, sizeof buf, MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            ok = n > 0 && sendAll(i == 0 ? up : fd, buf, size_t(n), stop);
        }
    }
    close(up);
    m_log.line("RTSP close");
}

void RtspSide::sendEvent(const std::string& text)
{
    std::string line = "EVENT ";
    // The server's input is split into lines, so a line break inside the text would cut the event
    // in two.
    for (char c : text)
        line += (c == '\n' || c == '\r') ? ' ' : c;
    line += "\n";
    std::lock_guard<std::mutex> g(m_inLock);
    if (m_in >= 0 && m_state == Ready)
        writeAll(m_in, line.data(), line.size());
}

/*
 * Accepts connections on one port and gives each its own thread, which reads four bytes to choose
 * between talk packets, RTSP relaying and a single HTTP request. An HTTP request passes the Digest
 * check, draws its fault and is answered from the CGI object or the snapshot source. open must
 * succeed before run, because it creates the listening socket, the CGI object and the RTSP side
 * that the connection threads use. Socket waits in this code go through waitReady, which watches
 * the stop flag, so that run can join its threads at shutdown.
 */
#include "AddressFrontEnd.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdio.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "MediaStreams.h"
#include "base/WireBytes.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kMaxHead = 16384;        // a request head beyond this is refused
constexpr int kHeadTimeoutMs = 5000;      // the whole head must arrive within this
constexpr size_t kMaxTalkPacket = 65536;  // talk packets above this end the connection
constexpr int kMaxConnections = 64;
constexpr int kHoldMs = 30000;            // how long a lying answer keeps the connection

// Waits for fd in slices, so the stop flag is seen. 1 ready, 0 time-out or stop, -1 error.
int waitReady(int fd, short events, int ms, const std::atomic<bool>& stop)
{
    // The deadline is fixed once, so interrupted polls and repeated slices do not lengthen the
    // wait.
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    while (!stop.load()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return 0;
        pollfd p{fd, events, 0};
        // Slices of at most 100 ms bound how long a set stop flag goes unnoticed.
        const int r = poll(&p, 1, int(left < 100 ? left : 100));
        if (r < 0 && errno != EINTR)
            return -1;
        // An error flag alone is a failure. A hang-up still counts as ready, so the following recv
        // can deliver the remaining bytes and then report the close.
        if (r > 0)
            return (p.revents & (POLLERR | POLLNVAL)) && !(p.revents & events) ? -1 : 1;
    }
    return 0;
}

// The 5 seconds apply to each wait, so a slow peer that keeps taking bytes is served to the end,
// while one that takes nothing for that long fails the send.
bool sendAll(int fd, const std::string& bytes, const std::atomic<bool>& stop)
{
    size_t done = 0;
    while (done < bytes.size()) {
        if (waitReady(fd, POLLOUT, 5000, stop) != 1)
            return false;
        // MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE that would end the
        // process. MSG_DONTWAIT is needed because a writable socket may have room for only part of
        // the bytes, and a blocking send would not see the stop flag.
        const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

// Reads exactly n bytes into out (appending) within ms. False on close, error, time-out or stop.
bool readExactly(int fd, size_t n, std::string* out, int ms, const std::atomic<bool>& stop)
{
    char buf[4096];
    while (n > 0) {
        if (waitReady(fd, POLLIN, ms, stop) != 1)
            return false;
        // Asking for no more than n leaves later bytes in the socket. serve depends on this: it
        // takes four bytes and the chosen handler reads on from the fifth.
        const ssize_t r = recv(fd, buf, n < sizeof buf ? n : sizeof buf, 0);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        out->append(buf, size_t(r));
        n -= size_t(r);
    }
    return true;
}

// The first four bytes of every RTSP request a client sends.
bool isRtspStart(const std::string& b)
{
    // "GET_" stands for RTSP's GET_PARAMETER; an HTTP request starts with "GET " and so does not
    // match.
    for (const char* m : {"OPTI", "DESC", "SETU", "PLAY", "PAUS", "TEAR", "GET_", "SET_", "ANNO", "RECO"})
        if (b == m)
            return true;
    return false;
}

// Returns the first field of that name, compared without regard to case, with leading blanks
// removed: "authorization:  Digest x" gives "Digest x". A missing field and a blank one both give
// an empty string, which check answers with Missing.
std::string fieldOf(const std::string& head, const char* name)
{
    std::istringstream in(head);
    std::string line;
    const size_t n = strlen(name);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > n && strncasecmp(line.c_str(), name, n) == 0 && line[n] == ':') {
            const size_t v = line.find_first_not_of(" \t", n + 1);
            return v == std::string::npos ? std::string() : line.substr(v);
        }
    }
    return std::string();
}

}  // namespace

// The options, settings and log are kept by reference and must outlive this object. The password
// lookup reads the settings at each call, so a changed account counts from the next request on.
AddressFrontEnd::AddressFrontEnd(const AddressOptions& options, CamSettings& settings, RequestLog& log)
    : m_opt(options), m_settings(settings), m_log(log),
      m_digest(options.realm, int64_t(options.nonceLifeSeconds) * 1000,
               [&settings](const std::string& user, std::string* pwd) {
                   for (int i = 1; i <= 3; ++i) {
                       const std::string n = settings.get("user" + std::to_string(i) + "_name");
                       // Without the empty test, a request with an empty user name would match an
                       // unused account slot.
                       if (!n.empty() && n == user) {
                           *pwd = settings.get("user" + std::to_string(i) + "_pwd");
                           return true;
                       }
                   }
                   return false;
               }),
      m_rtsp(log)
{
}

AddressFrontEnd::~AddressFrontEnd()
{
    if (m_listen >= 0)
        close(m_listen);
}

int64_t AddressFrontEnd::nowMs() const
{
    // The steady clock keeps nonce ages right when the system's wall clock is set.
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

bool AddressFrontEnd::open()
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(m_opt.port);
    if (inet_pton(AF_INET, m_opt.bindAddress.c_str(), &a.sin_addr) != 1) {
        fprintf(stderr, "camsim: %s is no IPv4 address\n", m_opt.bindAddress.c_str());
        return false;
    }
    // A failed socket call leaves -1, which the combined test below catches before bind is tried.
    m_listen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    // Lets a restarted camsim bind the port while connections of the previous run are still in
    // TIME_WAIT.
    setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    socklen_t len = sizeof a;
    // getsockname writes the bound address back into a. With port 0 the system chooses the port,
    // and this is how m_port learns the real number.
    if (m_listen < 0 || bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(m_listen, 64) != 0 ||
        getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        fprintf(stderr, "camsim: cannot listen on %s:%u: %s\n", m_opt.bindAddress.c_str(), unsigned(m_opt.port),
                strerror(errno));
        return false;
    }
    m_port = ntohs(a.sin_port);
    m_ip = m_opt.bindAddress;
    // Built only now because it takes the port actually bound.
    m_cgi = std::make_unique<AddressCgi>(m_settings, m_ip, m_port, m_opt.sdDir, m_opt.fps);

    RtspSideOptions r;
    r.script = m_opt.rtspScript;
    r.width = m_opt.videoWidth;
    r.height = m_opt.videoHeight;
    r.slices = m_opt.rtspSlices;
    const std::string format = m_cgi->value("aeformat");
    // aac is looked for first, so a format naming both gives aac; a format naming neither turns
    // audio off.
    r.audio = format.find("aac") != std::string::npos ? "aac" : format.find("g711a") != std::string::npos ? "pcma" : "none";
    r.rate = atoi(m_cgi->value("samplerate").c_str());
    // A missing or non-numeric rate reads as 0 through atoi and, like one outside 8000..48000,
    // becomes 16000.
    if (r.rate < 8000 || r.rate > 48000)
        r.rate = 16000;
    for (int i = 1; i <= 3; ++i) {
        const std::string n = m_settings.get("user" + std::to_string(i) + "_name");
        // Empty names and names with a tab or line break are left out of the RTSP accounts. The
        // HTTP lookup in the constructor skips only the empty ones.
        if (!n.empty() && n.find_first_of("\t\r\n") == std::string::npos)
            r.accounts.push_back({n, m_settings.get("user" + std::to_string(i) + "_pwd")});
    }
    m_rtsp.start(r);
    return true;
}

int AddressFrontEnd::run(const std::atomic<bool>& stop)
{
    // A list, because each thread holds a reference to its Conn: adding or erasing other elements
    // must not move it.
    std::list<Conn> conns;
    // Starting from the current count means signals that came before run send no event.
    int events = AlarmSignalCount();
    while (!stop.load()) {
        // Sends one event per signal counted: if the count went from 3 to 5 since the last pass,
        // two events go out.
        for (const int now = AlarmSignalCount(); events < now; ++events) {
            m_log.line("EVENT " + m_opt.eventText);
            m_rtsp.sendEvent(m_opt.eventText);
        }
        // Finished threads are joined here, since destroying a joinable std::thread ends the
        // process.
        for (auto it = conns.begin(); it != conns.end();) {
            if (it->done.load()) {
                it->thread.join();
                it = conns.erase(it);
            } else {
                ++it;
            }
        }
        // The 200 ms limit also sets how soon the loop returns to events and finished threads when
        // nobody connects.
        if (waitReady(m_listen, POLLIN, 200, stop) != 1)
            continue;
        const int fd = accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        // At the limit the newcomer is closed without an answer. Finished connections count until
        // the next pass removes them.
        if (conns.size() >= size_t(kMaxConnections)) {
            close(fd);
            continue;
        }
        conns.emplace_back();
        Conn& c = conns.back();
        // The thread owns fd and closes it whichever way serve returns. done is set last, so the
        // join in the loop above does not wait for a running connection.
        c.thread = std::thread([this, fd, &c, &stop] {
            serve(fd, stop);
            close(fd);
            c.done = true;
        });
    }
    // The threads use this object and the stop flag, so run must not return before they have
    // ended.
    for (Conn& c : conns)
        c.thread.join();
    return 0;
}

void AddressFrontEnd::serve(int fd, const std::atomic<bool>& stop)
{
    // The first four bytes tell talk from HTTP.
    std::string bytes;
    if (!readExactly(fd, 4, &bytes, kHeadTimeoutMs, stop))
        return;
    if (bytes == "ZQAU") {
        // The four bytes are already taken from the socket, so they are handed on; the RTSP relay
        // below gets them for the same reason.
        serveTalk(fd, bytes, stop);
        return;
    }
    if (isRtspStart(bytes)) {
        m_rtsp.relay(fd, bytes, stop);
        return;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(kHeadTimeoutMs);
    char buf[2048];
    while (bytes.find("\r\n\r\n") == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // A head that is too long or too late ends the connection without an HTTP answer.
        if (bytes.size() > kMaxHead || left <= 0 || waitReady(fd, POLLIN, int(left), stop) != 1)
            return;
        const ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            return;
        bytes.append(buf, size_t(n));
    }
    // Bytes after the blank line are dropped: a connection carries one request, and only GET is
    // served.
    serveHttp(fd, bytes.substr(0, bytes.find("\r\n\r\n") + 4), stop);
}

HttpFault AddressFrontEnd::nextFault()
{
    // Each caller draws its own number, even from parallel threads. With faultAfter 2, numbers 0
    // and 1 are healthy and number 2 is the first faulty answer.
    const int n = m_answers.fetch_add(1);
    return n >= m_opt.faultAfter ? m_opt.fault : HttpFault::None;
}

bool AddressFrontEnd::sendAnswer(int fd, int status, const char* reason, const std::string& type,
                                 const std::string& body, const std::string& extraFields, HttpFault fault,
                                 const std::atomic<bool>& stop)
{
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nServer: camsim\r\n";
    // extraFields goes in as it is, so each field in it must bring its own line end.
    head += "Content-Type: " + type + "\r\n" + extraFields + "Connection: close\r\n";
    switch (fault) {
    case HttpFault::Truncated:
        // A body of 100 bytes is announced as 100, but only 50 are sent.
        head += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
        return sendAll(fd, head + body.substr(0, body.size() / 2), stop);
    case HttpFault::LyingLength: {
        // A body of 100 bytes is announced as 300, so the client waits for 200 that never come.
        head += "Content-Length: " + std::to_string(body.size() * 2 + 100) + "\r\n\r\n";
        if (!sendAll(fd, head + body, stop))
            return false;
        // Hold the connection until the client gives up.
        char b[256];
        // Whatever the client sends is discarded and starts the 30 seconds anew; silence for that
        // long, a close or the stop flag ends the hold.
        while (waitReady(fd, POLLIN, kHoldMs, stop) == 1 && recv(fd, b, sizeof b, 0) > 0) {
        }
        return true;
    }
    case HttpFault::Endless: {
        // No Content-Length is sent, so the client can only read until the close. The loop below
        // ends when a send fails or stop is set.
        if (!sendAll(fd, head + "\r\n" + body, stop))
            return false;
        const std::string more = "var more=1;\r\n";
        while (!stop.load() && sendAll(fd, more, stop)) {
        }
        return true;
    }
    // The other fault kinds leave the framing healthy; serveHttp also passes the fault to the CGI
    // object.
    default:
        head += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
        return sendAll(fd, head + body, stop);
    }
}

void AddressFrontEnd::serveHttp(int fd, std::string head, const std::atomic<bool>& stop)
{
    const size_t eol = head.find("\r\n");
    const std::string requestLine = head.substr(0, eol);
    const size_t sp1 = requestLine.find(' ');
    const size_t sp2 = requestLine.rfind(' ');
    // The path lies between the first and the last space: "GET /a HTTP/1.1" has them at 3 and 6,
    // giving "/a". A line with a single space has both at the same place and is answered 400.
    if (sp1 == std::string::npos || sp2 <= sp1) {
        m_log.line("BAD request line");
        sendAnswer(fd, 400, "Bad Request", "text/plain", "", "", HttpFault::None, stop);
        return;
    }
    const std::string method = requestLine.substr(0, sp1);
    const std::string path = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
    if (method != "GET") {
        m_log.line("BAD method " + method);
        sendAnswer(fd, 405, "Method Not Allowed", "text/plain", "", "", HttpFault::None, stop);
        return;
    }

    // The path goes in with its query string, and the client's uri parameter must equal it
    // character for character.
    const AddressDigest::Verdict v = m_digest.check(fieldOf(head, "Authorization"), method, path, nowMs());
    if (v != AddressDigest::Verdict::Ok) {
        const bool stale = v == AddressDigest::Verdict::Stale;
        m_log.line(std::string(stale ? "AUTH stale " : "AUTH 401 ") + RequestLog::Redacted(path));
        // Each failed check gets a new nonce, whatever the verdict was.
        const std::string field = "WWW-Authenticate: " + m_digest.challenge(stale, nowMs()) + "\r\n";
        sendAnswer(fd, 401, "Unauthorized", "text/plain", "", field, HttpFault::None, stop);
        return;
    }
    m_log.line("GET " + RequestLog::Redacted(path));
    // Drawn only after authentication, so 401 answers stay healthy and do not use up the
    // fault-after count.
    const HttpFault fault = nextFault();
    if (path.compare(0, 7, "/mjpeg/") == 0) {
        std::string script;
        QueryParams params;
        SplitCgiPath(path, &script, &params);
        if (script != "/mjpeg/snap.cgi") {
            sendAnswer(fd, 404, "Not Found", "text/plain", "", "", HttpFault::None, stop);
            return;
        }
        sendAnswer(fd, 200, "OK", "image/jpeg", m_opt.snapshot->get(), "", fault, stop);
        return;
    }
    const AddressCgi::Answer a = m_cgi->answer(path, fault);
    sendAnswer(fd, a.status, a.status == 200 ? "OK" : "Not Found", "text/plain", a.body, "", fault, stop);
}

void AddressFrontEnd::serveTalk(int fd, std::string bytes, const std::atomic<bool>& stop)
{
    // Packets: "ZQAU", uint32 length of the rest, then format, rate, two words and the payload.
    bool first = true;
    for (;;) {
        // The first packet's magic was already read by serve; later rounds read their own.
        if (!first) {
            bytes.clear();
            // A talker may pause up to 60 seconds between packets, but waits inside a packet are
            // limited to 5.
            if (!readExactly(fd, 4, &bytes, 60000, stop))
                return;
        }
        first = false;
        if (bytes != "ZQAU") {
            m_log.line("TALK bad magic");
            return;
        }
        std::string lenBytes;
        if (!readExactly(fd, 4, &lenBytes, kHeadTimeoutMs, stop))
            return;
        const uint32_t len = lv::readLE32(reinterpret_cast<const uint8_t*>(lenBytes.data()));
        // The length covers 16 header bytes plus the payload, so a payload has at most 65520
        // bytes. The lower bound keeps the four word reads below inside the buffer and len - 16
        // from wrapping around.
        if (len < 16 || len > kMaxTalkPacket) {
            m_log.line("TALK bad length " + std::to_string(len));
            return;
        }
        std::string rest;
        if (!readExactly(fd, len, &rest, kHeadTimeoutMs, stop))
            return;
        const uint8_t* r = reinterpret_cast<const uint8_t*>(rest.data());
        const uint32_t format = lv::readLE32(r), rate = lv::readLE32(r + 4);
        // The close packet is a bare header of four zero words. A bare header with any word set is
        // logged as a packet of 0 bytes instead.
        if (len == 16 && format == 0 && rate == 0 && lv::readLE32(r + 8) == 0 && lv::readLE32(r + 12) == 0) {
            m_log.line("TALK close");
            return;
        }
        const size_t payload = len - 16;
        // The bytes are in the file before the line that tells of them.
        if (!m_opt.talkOutPath.empty()) {
            // The lock keeps packets of two talk connections from mixing in the file. The stream
            // closes at the end of this block, which flushes it before the log line is written.
            std::lock_guard<std::mutex> g(m_talkMutex);
            std::ofstream out(m_opt.talkOutPath, std::ios::binary | std::ios::app);
            out.write(rest.data() + 16, std::streamsize(payload));
        }
        m_log.line("TALK format=" + std::to_string(format) + " rate=" + std::to_string(rate) +
                   " bytes=" + std::to_string(payload));
    }
}

int RunAddressMode(const AddressOptions& options, CamSettings& settings, RequestLog& log,
                   const std::atomic<bool>& stop)
{
    // Lives on this stack frame, which works because run joins its connection threads before it
    // returns.
    AddressFrontEnd front(options, settings, log);
    if (!front.open())
        return 1;
    fprintf(stderr, "camsim: address mode on %s:%u\n", options.bindAddress.c_str(), unsigned(front.port()));
    return front.run(stop);
}

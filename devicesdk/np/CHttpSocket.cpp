/*
 * Sends HTTP GET requests, each attempt on a TCP connection of its own, and answers Digest
 * challenges. An attempt copies the shared connection and login state under m_stateMutex, builds
 * the request text from that copy, connects, sends, and feeds the received bytes to an
 * HttpReplyReader until the answer ends or time runs out. Exchange repeats the attempt once after
 * a 401 whose challenge it could parse and store. SendRequestToServer puts the result into
 * m_lastReply under m_replyMutex, where the reply getters read it. Neither lock is held during
 * network work, so getters do not wait for a slow device.
 */
#include "devicesdk/np/CHttpSocket.h"

#include "devicesdk/np/HttpFields.h"
#include "devicesdk/np/HttpReplyReader.h"
#include "base/SdkUtil.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Never negative, because poll takes a negative time-out as "wait forever". A rest below one
// millisecond counts as 0.
int msUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(left);
}

// 1 readable/writable, 0 time-out, -1 error or cancelled. Waits in slices so a cancel is seen
// within 100 ms.
int waitFor(int fd, short events, int timeoutMs, const std::atomic<bool>* cancel = nullptr)
{
    pollfd p{fd, events, 0};
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Checked before every slice. With 250 ms the polls last 100, 100 and about 50 ms, so a
        // cancel set in between is seen at the next turn.
        if (cancel && cancel->load())
            return -1;
        const int left = msUntil(deadline);
        const int r = poll(&p, 1, left < 100 ? left : 100);
        // A signal only restarts the loop; the deadline is fixed, so interruptions do not lengthen
        // the wait.
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return r;
        // poll also reports errors and hang-ups this way. The caller learns of them from its next
        // getsockopt, send or recv.
        if (r > 0)
            return 1;
        // left was taken before the poll, so at 100 or less this slice covered all the remaining
        // time.
        if (left <= 100)
            return 0;
    }
}

bool hasControlChar(const char* s)
{
    for (; *s; ++s) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // count as control characters, so UTF-8 text would be refused.
        const unsigned char c = static_cast<unsigned char>(*s);
        if (c < 0x20 || c == 0x7f)
            return true;
    }
    return false;
}

// Copies src into a field of size bytes; false (nothing copied) when it does not fit whole.
bool copyField(char* dst, size_t size, const char* src)
{
    const size_t n = strnlen(src, size);
    // n equals size when no NUL lies within the field's length. A 64-byte field therefore takes at
    // most 63 characters plus the NUL, which the copy below includes.
    if (n >= size)
        return false;
    std::memcpy(dst, src, n + 1);
    return true;
}

}  // namespace

// The texts are string literals and need no freeing; a value outside the enum gives "?".
const char* HttpErrorText(HttpError e)
{
    switch (e) {
    case HttpError::None: return "ok";
    case HttpError::RequestRefused: return "request refused (bad characters or too long)";
    case HttpError::Connect: return "no connection";
    case HttpError::Send: return "request not sent";
    case HttpError::NoAnswer: return "no answer";
    case HttpError::Incomplete: return "answer incomplete";
    case HttpError::TooLarge: return "answer too large";
    case HttpError::Malformed: return "answer malformed";
    case HttpError::Status: return "unexpected status";
    case HttpError::Unauthorized: return "user name or password refused";
    case HttpError::ChallengeIncomplete: return "no usable Digest challenge";
    case HttpError::ChallengeUnsupported: return "Digest challenge not supported";
    case HttpError::NoRandom: return "no random client nonce";
    case HttpError::Cancelled: return "cancelled";
    case HttpError::ConnectInfoTooLong: return "user name or password longer than 63 characters, or host longer than 31";
    }
    return "?";
}

// Parsed from the stored text on each call, not taken from the status field.
int HttpReply::GetServerRespCode() const { return HttpStatusOfText(text.data(), text.size()); }

int HttpReply::GetField(const char* name, char* out, size_t outSize) const
{
    return GetFieldText(text.data(), text.size(), name, out, outSize);
}

int HttpReply::ParseCGIValue(std::map<std::string, std::string>* map) const
{
    // An offset past the end is cut to the text size, so the length passed on cannot wrap around
    // and the parser gets an empty body.
    const size_t from = bodyOffset <= text.size() ? bodyOffset : text.size();
    return ParseCGIText(text.data() + from, text.size() - from, map);
}

// What one attempt needs of the shared state, copied under the lock.
struct CHttpSocket::Snapshot {
    std::string host;
    uint16_t port = 0;
    std::string user;
    std::string password;
    // challenge, cnonce and nc are filled in only when this is true.
    bool digest = false;
    DigestChallenge challenge;
    std::string cnonce;
    uint32_t nc = 0;
    bool connectInfoTooLong = false;
};

CHttpSocket::CHttpSocket()
{
    m_request = new char[kRequestBufferSize]();
}

CHttpSocket::~CHttpSocket()
{
    delete[] m_request;
}

// A null argument keeps the stored value. So does one that is too long, but it also sets
// m_connectInfoTooLong, and requests are then refused until a call in which everything given fits.
bool CHttpSocket::SetConnectInfo(const char* host, uint16_t port, const char* user, const char* password)
{
    SdkMutexLocker lock(m_stateMutex);
    bool fits = true;
    // copyField stands before fits in the expression so that it still runs when an earlier field
    // has failed.
    if (host)
        fits = copyField(m_host, sizeof m_host, host) && fits;
    if (user)
        fits = copyField(m_user, sizeof m_user, user) && fits;
    if (password)
        fits = copyField(m_password, sizeof m_password, password) && fits;
    m_port = port;
    m_connectInfoTooLong = !fits;
    return fits;
}

std::string CHttpSocket::GetHost() const
{
    // The result is a copy made under the lock, so a later SetConnectInfo cannot change it in the
    // caller's hands.
    SdkMutexLocker lock(m_stateMutex);
    return m_host;
}

uint16_t CHttpSocket::GetPort() const
{
    SdkMutexLocker lock(m_stateMutex);
    return static_cast<uint16_t>(m_port);
}

std::string CHttpSocket::GetUser() const
{
    SdkMutexLocker lock(m_stateMutex);
    return m_user;
}

std::string CHttpSocket::GetPassword() const
{
    SdkMutexLocker lock(m_stateMutex);
    return m_password;
}

bool CHttpSocket::takeSnapshot(const char* path, bool count, Snapshot* out)
{
    SdkMutexLocker lock(m_stateMutex);
    out->host = m_host;
    out->port = static_cast<uint16_t>(m_port);
    out->user = m_user;
    out->password = m_password;
    out->digest = m_digest;
    out->connectInfoTooLong = m_connectInfoTooLong;
    if (m_digest) {
        out->challenge = m_challenge;
        out->cnonce = m_cnonce;
        // Each request under one nonce needs a higher count, since a server may take a repeated
        // one for a replay. From 0, two counted snapshots get 1 and 2; an uncounted one then shows
        // 3 without using it up.
        out->nc = count ? ++m_nonceCount : m_nonceCount + 1;
    }
    return true;
}

bool CHttpSocket::requestTextFor(const Snapshot& s, const char* path, std::string* out)
{
    // A control character would end the request line early and let the rest pose as fields.
    if (!path || !*path || hasControlChar(path) || hasControlChar(s.user.c_str()) || s.connectInfoTooLong)
        return false;
    std::string r;
    r.reserve(256);
    r.append("GET ").append(path).append(" HTTP/1.1\r\n");
    // The port belongs in the Host field whenever it is not HTTP's own.
    r.append("Host:").append(s.host);
    if (s.port != 80)
        r.append(":").append(std::to_string(s.port));
    r.append("\r\n");
    r.append("Connection:Keep-Alive\r\n");
    // The Digest hash covers the method and the path, so both must be the same as in the request
    // line above.
    if (s.digest)
        r.append(BuildDigestAuthorization(s.challenge, s.user, s.password, "GET", path, s.nc, s.cnonce))
            .append("\r\n");
    r.append("User-Agent: Vexlomar\r\n\r\n");
    // The extra byte is for the NUL that FormatRequestHeader copies into m_request along with the
    // text.
    if (r.size() + 1 > kRequestBufferSize)
        return false;
    *out = std::move(r);
    return true;
}

// Shows the text the next request would have, without using up a nonce count. The result points
// into the object's own buffer: the next call overwrites it, and the caller must not free it. A
// refused request gives null and length 0.
const char* CHttpSocket::FormatRequestHeader(const char* path, long& length)
{
    Snapshot s;
    takeSnapshot(path, false, &s);
    std::string text;
    if (!requestTextFor(s, path, &text)) {
        length = 0;
        return nullptr;
    }
    std::memcpy(m_request, text.c_str(), text.size() + 1);
    length = static_cast<long>(text.size());
    return m_request;
}

// Returns a non-blocking socket that the caller must close, or -1. The host must be a dotted IPv4
// address; names are not looked up.
int CHttpSocket::connectTo(const std::string& host, uint16_t port, int timeoutMs)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (inet_pton(AF_INET, host.c_str(), &addr.sin_addr) != 1)
        return -1;
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        // A non-blocking connect normally reports EINPROGRESS, and the socket becomes writable
        // once the attempt has ended.
        if (errno != EINPROGRESS || waitFor(fd, POLLOUT, timeoutMs, &m_cancel) != 1) {
            CloseSkt(&fd);
            return -1;
        }
        // Writable does not mean connected: a refused connection ends the wait too, and only
        // SO_ERROR tells the two apart.
        int err = 0;
        socklen_t len = sizeof err;
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) {
            CloseSkt(&fd);
            return -1;
        }
    }
    return fd;
}

// Only opens the connection and sends nothing. The caller owns the returned socket.
int CHttpSocket::ConnectRemoteByTcp(int timeoutMs)
{
    Snapshot s;
    takeSnapshot("/", false, &s);
    return connectTo(s.host, s.port, timeoutMs);
}

// Sets the caller's variable to -1, so a second call on it does nothing.
void CHttpSocket::CloseSkt(int* sock)
{
    if (!sock || *sock < 0)
        return;
    shutdown(*sock, SHUT_RDWR);
    close(*sock);
    *sock = -1;
}

// One attempt: 1 for a complete answer with the expected status, -2 for an unexpected 401, 0 for
// other failures, with the reason in reply->error. reply must be freshly reset, because receives
// is counted up from its old value.
int CHttpSocket::exchangeOnce(const Request& req, HttpReply* reply)
{
    Snapshot s;
    takeSnapshot(req.path, true, &s);
    std::string text;
    // Tested ahead of requestTextFor, which would also refuse but only with the general
    // RequestRefused.
    if (s.connectInfoTooLong) {
        reply->error = HttpError::ConnectInfoTooLong;
        return 0;
    }
    if (!requestTextFor(s, req.path, &text)) {
        reply->error = HttpError::RequestRefused;
        return 0;
    }

    // Zero or a negative time-out becomes one second.
    const int timeoutMs = (req.timeoutSec > 0 ? req.timeoutSec : 1) * 1000;
    int fd = connectTo(s.host, s.port, timeoutMs);
    if (fd < 0) {
        reply->error = HttpError::Connect;
        return 0;
    }

    // Send the whole request; a peer that stops reading gets the same time-out.
    const Clock::time_point sendDeadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    size_t sent = 0;
    while (sent < text.size()) {
        // MSG_NOSIGNAL turns a connection closed by the peer into an error; otherwise SIGPIPE
        // could end the process. send may take only part of the text, hence the running offset.
        const ssize_t n = send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) &&
            waitFor(fd, POLLOUT, msUntil(sendDeadline), &m_cancel) == 1)
            continue;
        break;
    }
    if (sent < text.size()) {
        CloseSkt(&fd);
        reply->error = HttpError::Send;
        return 0;
    }
    {
        SdkMutexLocker lock(m_stateMutex);
        // Counts requests sent whole, so a failed connect adds nothing and a Digest retry adds a
        // second one.
        ++m_requestCount;
    }

    // A larger receive buffer for pictures and long lists.
    int rcv = 0;
    socklen_t rcvLen = sizeof rcv;
    // The upper bound keeps the multiplication by four within int: anything below 2^28 stays below
    // 2^30. A failure here is ignored, since the exchange works with the old size too.
    if (getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &rcv, &rcvLen) == 0 && rcv > 0 && rcv < (1 << 28)) {
        const int bigger = rcv * 4;
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bigger, sizeof bigger);
    }

    const size_t replyCap = (req.largeReply ? kLargeReplyBufferSize : kReplyBufferSize) - 1;
    // A capture may carry up to kJpegSearchSpan bytes ahead of a picture of full size, so the body
    // limit is the sum of both.
    const size_t bodyCap = req.captureJpeg ? kCaptureBufferSize + kJpegSearchSpan : replyCap;
    HttpReplyReader reader(replyCap, bodyCap);

    // This bounds the whole answer, while timeoutMs bounds a single pause. With a 5 second
    // time-out and no limit set, a slowly trickling answer is cut off after 20 seconds.
    const int limit = m_replyTimeLimitMs.load() > 0 ? m_replyTimeLimitMs.load() : 4 * timeoutMs;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limit);
    size_t received = 0;
    char buf[16384];
    while (reader.state() == HttpReplyReader::State::Head || reader.state() == HttpReplyReader::State::Body) {
        const int left = msUntil(deadline);
        // With no time left, w is 0 without waiting, and left > 0 in the test below keeps that
        // case from passing as a normal end.
        const int w = left > 0 ? waitFor(fd, POLLIN, left < timeoutMs + 5 ? left : timeoutMs + 5, &m_cancel) : 0;
        if (w <= 0) {
            // An answer framed only by the close also ends with a pause of a whole time-out
            // (a peer that keeps the connection open); any other framing is then incomplete.
            if (w == 0 && received > 0 && left > 0 && reader.state() == HttpReplyReader::State::Body)
                reader.finish();
            break;
        }
        const ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n > 0) {
            received += static_cast<size_t>(n);
            ++reply->receives;
            reader.feed(buf, static_cast<size_t>(n));
            continue;
        }
        // Readiness can prove false or a signal can interrupt; neither is the end of the answer.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            continue;
        reader.finish();  // closed (or reset) by the peer
        break;
    }
    CloseSkt(&fd);

    // Comes before the other results, so a cancelled wait is not reported as NoAnswer or
    // Incomplete.
    if (m_cancel.load()) {
        reply->error = HttpError::Cancelled;
        return 0;
    }
    if (received == 0) {
        reply->error = HttpError::NoAnswer;
        return 0;
    }
    HttpReplyReader::State st = reader.state();
    if (st == HttpReplyReader::State::Head || st == HttpReplyReader::State::Body)
        st = HttpReplyReader::State::Truncated;  // time ran out
    // Status 0 stands for a head that did not arrive whole; the next test relies on it.
    reply->status = reader.headDone() ? reader.status() : 0;
    const std::string& head = reader.head();
    const std::string& body = reader.body();
    reply->text = head;
    reply->bodyOffset = head.size();

    if (reply->status == 0) {
        reply->error = st == HttpReplyReader::State::TooLarge ? HttpError::TooLarge
                       : st == HttpReplyReader::State::Malformed ? HttpError::Malformed
                                                                 : HttpError::Incomplete;
        return 0;
    }

    // Judged before completeness, so a 401 whose body was cut short can still deliver its
    // challenge from the head.
    if (reply->status != req.expectedStatus) {
        // Keep what fits for the fields of an error page; the result says failure anyway.
        const size_t room = replyCap > head.size() ? replyCap - head.size() : 0;
        reply->text.append(body, 0, body.size() < room ? body.size() : room);
        reply->error = reply->status == 401 ? HttpError::Unauthorized : HttpError::Status;
        return reply->status == 401 ? -2 : 0;
    }

    if (st != HttpReplyReader::State::Complete) {
        reply->error = st == HttpReplyReader::State::TooLarge ? HttpError::TooLarge
                       : st == HttpReplyReader::State::Malformed ? HttpError::Malformed
                                                                 : HttpError::Incomplete;
        return 0;
    }

    size_t textEnd = body.size();
    if (req.captureJpeg) {
        // Looks for the JPEG start marker FF D8 near the beginning of the body. If three other
        // bytes come first, k is 3: the picture runs from offset 3 to the end, and the text keeps
        // the head and those three bytes.
        const size_t span = body.size() < kJpegSearchSpan ? body.size() : kJpegSearchSpan;
        for (size_t k = 0; k < span && k + 1 < body.size(); ++k) {
            if (static_cast<uint8_t>(body[k]) == 0xFF && static_cast<uint8_t>(body[k + 1]) == 0xD8) {
                if (body.size() - k > kCaptureBufferSize) {
                    reply->error = HttpError::TooLarge;
                    return 0;
                }
                reply->jpeg.assign(body.begin() + static_cast<std::ptrdiff_t>(k), body.end());
                textEnd = k;
                break;
            }
        }
    }
    // Without a marker textEnd is the whole body, which must then fit the ordinary text limit. If
    // it does, the result is still 1 with jpeg empty.
    if (head.size() + textEnd > replyCap) {
        reply->error = HttpError::TooLarge;
        return 0;
    }
    reply->text.append(body, 0, textEnd);
    reply->error = HttpError::None;
    return 1;
}

int CHttpSocket::Exchange(const Request& req, HttpReply* reply)
{
    if (!reply)
        return 0;
    *reply = HttpReply();
    // While m_cancel is set, an exchange ends here without opening a connection.
    if (m_cancel.load()) {
        reply->error = HttpError::Cancelled;
        return 0;
    }
    int result = exchangeOnce(req, reply);
    if (result != -2 || !req.allowDigestRetry)
        return result;

    // A first challenge, or the server renewing an expired nonce: answer it once.
    DigestChallenge challenge;
    // Reads the challenge out of reply->text, so it must run before reply is reset for the second
    // attempt.
    const DigestChallengeResult parsed = ParseDigestChallenge(reply->text, &challenge);
    if (parsed != DigestChallengeResult::Ok) {
        reply->error = (parsed == DigestChallengeResult::UnsupportedAlgorithm ||
                        parsed == DigestChallengeResult::UnsupportedQop)
                           ? HttpError::ChallengeUnsupported
                           : HttpError::ChallengeIncomplete;
        return 0;
    }
    const std::string cnonce = MakeDigestCnonce();
    if (cnonce.empty()) {
        reply->error = HttpError::NoRandom;
        return 0;
    }
    {
        SdkMutexLocker lock(m_stateMutex);
        m_challenge = std::move(challenge);
        m_cnonce = cnonce;
        // The count belongs to the nonce: the retry takes number 1. Challenge, cnonce and count
        // change under one lock, so no snapshot can pair a new nonce with an old count.
        m_nonceCount = 0;
        m_digest = true;
    }
    Request again = req;
    // Ends the retries after one; a second 401, as with a wrong password, comes back as -2.
    again.allowDigestRetry = false;
    *reply = HttpReply();
    return exchangeOnce(again, reply);
}

int CHttpSocket::SendRequestToServer(const char* path, int expectedStatus, int allowDigestRetry, int captureJpeg,
                                     int bCgiRecvTwice, int timeoutSec, int largeReplyBuffer)
{
    (void)bCgiRecvTwice;
    Request req;
    req.path = path;
    req.expectedStatus = expectedStatus;
    req.allowDigestRetry = allowDigestRetry != 0;
    req.captureJpeg = captureJpeg != 0;
    req.timeoutSec = timeoutSec;
    req.largeReply = largeReplyBuffer != 0;
    HttpReply reply;
    const int result = Exchange(req, &reply);
    // Locked only after the exchange. Until then the getters keep answering from the previous
    // reply.
    SdkMutexLocker lock(m_replyMutex);
    m_lastReply = std::move(reply);
    return result;
}

int CHttpSocket::GetServerRespCode() const
{
    SdkMutexLocker lock(m_replyMutex);
    return m_lastReply.GetServerRespCode();
}

int CHttpSocket::GetField(const char* name, char* out, size_t outSize) const
{
    SdkMutexLocker lock(m_replyMutex);
    return m_lastReply.GetField(name, out, outSize);
}

int CHttpSocket::ParseCGIValue(std::map<std::string, std::string>& map) const
{
    SdkMutexLocker lock(m_replyMutex);
    return m_lastReply.ParseCGIValue(&map);
}

// The pointer leads into m_lastReply and holds only until the next SendRequestToServer replaces
// that reply. Callers should go by the length, which is 0 when no picture was found.
const uint8_t* CHttpSocket::GetSnapJpg(int* length) const
{
    if (!length)
        return nullptr;
    SdkMutexLocker lock(m_replyMutex);
    *length = static_cast<int>(m_lastReply.jpeg.size());
    return m_lastReply.jpeg.data();
}

HttpError CHttpSocket::GetLastError() const
{
    SdkMutexLocker lock(m_replyMutex);
    return m_lastReply.error;
}

uint32_t CHttpSocket::GetRequestCount() const
{
    SdkMutexLocker lock(m_stateMutex);
    return m_requestCount;
}

bool CHttpSocket::DigestActive() const
{
    // True from the first stored challenge on, whether or not the server accepted the answer to
    // it.
    SdkMutexLocker lock(m_stateMutex);
    return m_digest;
}

void CHttpSocket::replaceDigestNonce(const std::string& nonce)
{
    // Changes the nonce alone; the cnonce and the running count stay as they are.
    SdkMutexLocker lock(m_stateMutex);
    m_challenge.nonce = nonce;
}

std::string CHttpSocket::digestNonce() const
{
    SdkMutexLocker lock(m_stateMutex);
    return m_challenge.nonce;
}

std::string CHttpSocket::GetCnonce() const
{
    // Made by Exchange for each new challenge and sent again, with a rising count, until the next
    // one.
    SdkMutexLocker lock(m_stateMutex);
    return m_cnonce;
}

#include "devicesdk/np/NP_RTSP.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <cstring>

#include "base/RtspReaderApi.h"
#include "base/VX_StreamHead.h"
#include "base/WireBytes.h"

namespace {

using Clock = std::chrono::steady_clock;

// Status messages and the first snapshot wait this many deep for a late registration.
constexpr size_t kOutboxDepth = 8;

// The liveness probe: the first probe about 4 s after the test, then one every 5 s, each connect
// limited to 4 s, so a lost camera is reported within 9 s.
constexpr auto kFirstProbe = std::chrono::seconds(4);
constexpr auto kProbeInterval = std::chrono::seconds(5);
constexpr int kProbeConnectSeconds = 4;
// How long a disconnect waits for each worker: the liveness probe's connect (kProbeConnectSeconds)
// is the longest step that does not look at the flags; a request in flight is cancelled.
constexpr int kJoinBoundMs = 6000;

int pollOne(int fd, short events, int ms)
{
    pollfd p{fd, events, 0};
    for (;;) {
        const int r = poll(&p, 1, ms);
        if (r < 0 && errno == EINTR)
            continue;
        return r;
    }
}

}  // namespace

NP_RTSP::NP_RTSP()
{
    m_cmdQueue.Create(kCommandQueueSize);
    m_cap = np::EmptyCapability();
}

NP_RTSP::~NP_RTSP()
{
    Disconnect();
    if (m_reader)
        ::RTSP_Destroy(&m_reader);
    m_cmdQueue.Release();
}

std::string NP_RTSP::host() const { return m_http.GetHost(); }

uint16_t NP_RTSP::port() const { return m_http.GetPort(); }

int NP_RTSP::notConnectedResult() const
{
    return m_nConnectStatus.load() == CONNECT_STATUS_WRONG_USER_PWD ? NP_ERR_LOGIN_REFUSED : NP_ERR_NOT_CONNECTED;
}

// --- Life cycle -------------------------------------------------------------------------------

void NP_RTSP::joinWorker(SdkThread& t)
{
    if (t.isCurrentThread()) {
        // From a callback on that very thread: it cannot wait for itself, and ends when the
        // callback returns. Detached, it leaves the handle free for a new start.
        t.abandon();
        return;
    }
    if (t.joinFor(kJoinBoundMs))
        return;
    fputs("NP_RTSP: a worker did not end in time\n", stderr);
    t.abandon();
}

int NP_RTSP::Connect(const np_stConnectInfo& info)
{
    std::lock_guard<std::mutex> life(m_lifeMutex);
    // Each text must end inside its 32-byte field: one that fills it is refused rather than cut,
    // since a cut password would only come back as "refused" from the camera.
    if (!memchr(info.host, 0, sizeof info.host) || !memchr(info.user, 0, sizeof info.user)
        || !memchr(info.password, 0, sizeof info.password))
        return NP_ERR_BAD_ARGUMENT;
    char hostText[32], user[32], pwd[32];
    memcpy(hostText, info.host, sizeof hostText);
    memcpy(user, info.user, sizeof user);
    memcpy(pwd, info.password, sizeof pwd);
    m_http.SetConnectInfo(hostText, info.port, user, pwd);
    memset(pwd, 0, sizeof pwd);
    if (info.onlyStore != 0 || m_bConnectTesting.load())
        return NP_OK;

    // A test that ended on its own is reaped before a new one starts.
    joinWorker(m_testThread);
    m_bConnectTesting = true;
    if (!m_testThread.start([this] {
            DoConnectTest();
            // The command thread joins it now (reapConnectTest).
            wake();
        }))
        m_bConnectTesting = false;

    if (!m_bRunningCmd.load()) {
        joinWorker(m_cmdThread);
        m_bRunningCmd = true;
        if (!m_cmdThread.start([this] { DoCmd(); }))
            m_bRunningCmd = false;
    }
    return NP_OK;
}

void NP_RTSP::reapConnectTest()
{
    if (m_bConnectTesting.load())
        return;
    // Never waits for the lock: Disconnect holds it while it joins this very thread.
    std::unique_lock<std::mutex> life(m_lifeMutex, std::try_to_lock);
    // A test whose flag is down has delivered its last status and is returning.
    if (life.owns_lock() && !m_bConnectTesting.load())
        joinWorker(m_testThread);
}

int NP_RTSP::endedUnjoinedThreads()
{
    std::lock_guard<std::mutex> life(m_lifeMutex);
    return int(m_testThread.ended()) + int(m_cmdThread.ended());
}

void NP_RTSP::Disconnect()
{
    std::lock_guard<std::mutex> life(m_lifeMutex);
    RTSP_CloseUrl();
    m_bConnectTesting = false;
    m_bRunningCmd = false;
    wake();
    // A request in flight ends now rather than when a slow camera is done with it.
    m_http.SetCancel(true);
    joinWorker(m_testThread);
    joinWorker(m_cmdThread);
    m_http.SetCancel(false);
    // The talk connection belongs to this device: it ends with it.
    closeTalk(true);
    m_nConnectStatus = CONNECT_STATUS_DISCONNECTED;
    m_bAudioOn = false;
    // Entries left in the queue belong to the ended connection.
    m_cmdQueue.Reset();
}

// --- Callbacks and delivery -------------------------------------------------------------------

void NP_RTSP::SetStreamCallback(NP_StreamCallback cb, void* user)
{
    std::lock_guard<std::mutex> g(m_cbMutex);
    m_streamCb = cb;
    m_streamUser = user;
}

void NP_RTSP::SetRecvMsgCallback(NP_RecvMsgCallback cb, void* user)
{
    {
        std::lock_guard<std::mutex> g(m_cbMutex);
        m_msgCb = cb;
        m_msgUser = user;
    }
    // The command thread hands over what waited for this registration (never this thread: the
    // caller may be the very thread a blocking delivery waits for).
    wake();
}

void NP_RTSP::SetEventCallback(NP_EventCallback cb, void* user)
{
    std::lock_guard<std::mutex> g(m_cbMutex);
    m_eventCb = cb;
    m_eventUser = user;
}

bool NP_RTSP::hasMsgCallback() const { return msgCallback().fn != nullptr; }

NP_RTSP::MsgCallback NP_RTSP::msgCallback() const
{
    std::lock_guard<std::mutex> g(m_cbMutex);
    return {m_msgCb, m_msgUser};
}

void NP_RTSP::flushOutboxLocked(const MsgCallback& cb)
{
    while (!m_outbox.empty()) {
        Pending p = std::move(m_outbox.front());
        m_outbox.pop_front();
        cb.fn(reinterpret_cast<unsigned char*>(this), p.id, p.data.data(), unsigned(p.data.size()), cb.user);
    }
}

void NP_RTSP::deliverMsg(unsigned id, const void* data, unsigned length, bool keep)
{
    std::lock_guard<std::mutex> d(m_msgDeliverMutex);
    const MsgCallback cb = msgCallback();
    std::vector<char> copy(static_cast<const char*>(data), static_cast<const char*>(data) + length);
    if (!cb.fn) {
        if (keep) {
            if (m_outbox.size() >= kOutboxDepth)
                m_outbox.pop_front();
            m_outbox.push_back({id, std::move(copy)});
        }
        return;
    }
    flushOutboxLocked(cb);
    cb.fn(reinterpret_cast<unsigned char*>(this), id, copy.data(), length, cb.user);
}

void NP_RTSP::flushOutbox()
{
    std::lock_guard<std::mutex> d(m_msgDeliverMutex);
    const MsgCallback cb = msgCallback();
    if (cb.fn)
        flushOutboxLocked(cb);
}

void NP_RTSP::deliverStatus(int status)
{
    tag_MSG_CONNECT_STATUS rec;
    memset(&rec, 0, sizeof rec);
    rec.status = status;
    deliverMsg(VXP2P_MSG_CONNECT_STATUS, &rec, sizeof rec, true);
}

void NP_RTSP::deliverResult(unsigned id, bool failed, int32_t mask, bool withMask)
{
    tag_MSG_RESULT_MASK_RESP rec;
    memset(&rec, 0, sizeof rec);
    rec.result = failed ? 1 : 0;
    if (withMask)
        rec.mask = mask;
    deliverMsg(id, &rec, sizeof rec, false);
}

void NP_RTSP::wake()
{
    {
        std::lock_guard<std::mutex> g(m_wakeMutex);
        ++m_wakeSerial;
    }
    m_wakeCv.notify_all();
}

void NP_RTSP::waitWake(int ms)
{
    std::unique_lock<std::mutex> g(m_wakeMutex);
    const uint64_t serial = m_wakeSerial;
    m_wakeCv.wait_for(g, std::chrono::milliseconds(ms), [&] { return m_wakeSerial != serial; });
}

// --- Requests ---------------------------------------------------------------------------------

int NP_RTSP::pri_setCGI(const std::string& path, np::CgiValues* values, bool largeReply)
{
    CHttpSocket::Request req;
    req.path = path.c_str();
    req.largeReply = largeReply;
    HttpReply reply;
    const int rc = m_http.Exchange(req, &reply);
    if (rc == -2)
        return NP_ERR_LOGIN_REFUSED;
    if (rc != 1)
        return NP_ERR_REQUEST_FAILED;
    np::CgiValues v;
    reply.ParseCGIValue(&v);
    if (v.count("Error"))
        return NP_ERR_REQUEST_FAILED;
    if (values)
        *values = std::move(v);
    return NP_OK;
}

np::AvCapability NP_RTSP::capability() const
{
    std::lock_guard<std::mutex> g(m_avMutex);
    return m_cap;
}

int NP_RTSP::queryCapability(np_stAVParameter* out)
{
    {
        std::lock_guard<std::mutex> g(m_avMutex);
        if (m_cap.filled()) {
            if (out)
                *out = m_cap.av;
            return NP_OK;
        }
    }
    // Asked without any lock: two threads asking at once both get the same answer.
    np::CgiValues av;
    const int rc = pri_setCGI(np::kPathAvQuery, &av);
    if (rc != NP_OK)
        return rc;
    np::AvCapability cap = np::EmptyCapability();
    np::ApplyAvAnswer(av, &cap);
    np::CgiValues dev;
    const bool answered = pri_setCGI(np::kPathDeviceInfo, &dev) == NP_OK;
    np::ApplyDeviceInfoAnswer(answered, dev, &cap);
    std::lock_guard<std::mutex> g(m_avMutex);
    if (!m_cap.filled())
        m_cap = cap;
    if (out)
        *out = m_cap.av;
    return NP_OK;
}

int NP_RTSP::GetAVParameterSupported(np_stAVParameter* out)
{
    if (!connected())
        return notConnectedResult();
    return queryCapability(out);
}

std::string NP_RTSP::streamUrl(int index) const
{
    // User name and password go into the URL's user part encoded, so a password holding "@",
    // ":" or "/" cannot move the host. The URL is never logged: it carries the password.
    return "rtsp://" + np::PercentEncoded(m_http.GetUser()) + ":" + np::PercentEncoded(m_http.GetPassword()) + "@" +
           host() + ":" + std::to_string(port()) + "/live/ch" + std::to_string(index);
}

int NP_RTSP::RTSP_OpenUrl(const std::string& url)
{
    std::lock_guard<std::mutex> g(m_streamMutex);
    if (!m_reader && ::RTSP_Create(&m_reader, &NP_RTSP::OnReaderFrame, this) != 0) {
        m_reader = nullptr;
        return -2;
    }
    if (::RTSP_OpenUrl(m_reader, url.c_str()) != 0)
        return -2;
    m_bStreaming = true;
    return 0;
}

void NP_RTSP::RTSP_CloseUrl()
{
    // Only the stream stops; the liveness probe keeps watching the camera. The reader's close
    // joins its thread, so no frame arrives after this returns.
    std::lock_guard<std::mutex> g(m_streamMutex);
    m_bStreaming = false;
    if (m_reader)
        ::RTSP_CloseUrl(m_reader);
}

int NP_RTSP::OnReaderFrame(unsigned char* data, unsigned int length, void* user)
{
    static_cast<NP_RTSP*>(user)->deliverReaderFrame(data, length);
    return 0;
}

void NP_RTSP::deliverReaderFrame(unsigned char* data, unsigned int length)
{
    tag_stStreamHead head{};
    if (!StreamHead_Read(data, length, &head) || head.nPayloadLen != length - kStreamHeadSize)
        return;
    const char* payload = reinterpret_cast<const char*>(data + kStreamHeadSize);
    if (head.nCodecID == STREAM_KIND_METADATA) {
        NP_EventCallback cb;
        void* cbUser;
        {
            std::lock_guard<std::mutex> g(m_cbMutex);
            cb = m_eventCb;
            cbUser = m_eventUser;
        }
        if (!cb || head.nPayloadLen == 0 || np::IsMetadataKeepAlive(payload, head.nPayloadLen))
            return;
        cb(reinterpret_cast<unsigned char*>(this), np::MetadataEventBits(payload, head.nPayloadLen), nullptr, 0,
           cbUser);
        return;
    }
    const bool audio = head.nCodecID >= STREAM_KIND_ADPCM;
    if (audio) {
        if (!m_bAudioOn.load() || (head.nCodecID != STREAM_KIND_G711A && head.nCodecID != STREAM_KIND_AAC))
            return;
        // Audio from this library carries its format code: 2 for A-law, 14 for AAC.
        data[4] = head.nCodecID == STREAM_KIND_AAC ? STREAM_AUDIO_FORMAT_AAC : STREAM_AUDIO_FORMAT;
    }
    NP_StreamCallback cb;
    void* cbUser;
    {
        std::lock_guard<std::mutex> g(m_cbMutex);
        cb = m_streamCb;
        cbUser = m_streamUser;
    }
    if (cb)
        cb(reinterpret_cast<unsigned char*>(this), data, length, cbUser);
}

int NP_RTSP::SendMsg(int id, const char* payload, int length)
{
    if (length < 0 || (length > 0 && !payload))
        return NP_ERR_BAD_ARGUMENT;
    if (!connected())
        return notConnectedResult();
    switch (id) {
    case VXP2P_MSG_START_VIDEO: {
        const int rc = queryCapability(nullptr);
        if (rc != NP_OK)
            return rc;
        const bool hasRequest = payload != nullptr && length > 0;
        if (hasRequest && length < int(offsetof(tag_MSG_START_VIDEO_REQ, reso) + 4))
            return NP_ERR_BAD_ARGUMENT;
        uint32_t reso = 0;
        if (hasRequest)
            reso = lv::readLE32(reinterpret_cast<const uint8_t*>(payload) + offsetof(tag_MSG_START_VIDEO_REQ, reso));
        const int index = np::StartVideoIndex(capability(), hasRequest, reso);
        if (index < 0)
            return NP_ERR_BAD_ARGUMENT;
        // A stream that runs is closed before the new one opens.
        RTSP_CloseUrl();
        {
            std::lock_guard<std::mutex> g(m_avMutex);
            m_curStream = index;
        }
        return RTSP_OpenUrl(streamUrl(index));
    }
    case VXP2P_MSG_STOP_VIDEO:
        RTSP_CloseUrl();
        return NP_OK;
    case VXP2P_MSG_START_AUDIO:
        m_bAudioOn = true;
        return NP_OK;
    case VXP2P_MSG_STOP_AUDIO:
        m_bAudioOn = false;
        return NP_OK;
    case VXP2P_MSG_START_TALK: {
        const int rc = queryCapability(nullptr);
        if (rc != NP_OK)
            return rc;
        break;
    }
    case VXP2P_MSG_GET_USER_INFO:
    case VXP2P_MSG_SET_ALARM_OUTPUT:
    case VXP2P_MSG_GET_UART_CTRL:
    case VXP2P_MSG_SET_UART_CTRL:
    case 430:
    case 432:
    case 434:
    case VXP2P_MSG_GET_PUSH_INFO:
    case VXP2P_MSG_SET_PUSH_INFO:
        return NP_ERR_NOT_SUPPORTED;
    default:
        break;
    }
    // One write of the whole entry: the command thread never sees half of one.
    std::vector<uint8_t> entry(8 + size_t(length));
    lv::writeLE32(entry.data(), uint32_t(id));
    lv::writeLE32(entry.data() + 4, uint32_t(length));
    if (length > 0)
        memcpy(entry.data() + 8, payload, size_t(length));
    if (entry.size() > size_t(kCommandQueueSize) || m_cmdQueue.Write(entry.data(), int(entry.size())) != int(entry.size()))
        return NP_ERR_QUEUE_FULL;
    wake();
    return NP_OK;
}

// --- Connection test and liveness --------------------------------------------------------------

void NP_RTSP::DoConnectTest()
{
    m_nConnectStatus = CONNECT_STATUS_CONNECTING;
    deliverStatus(CONNECT_STATUS_CONNECTING);

    CHttpSocket::Request req;
    req.path = np::kPathConnectTest;
    req.captureJpeg = true;
    HttpReply reply;
    int rc = m_http.Exchange(req, &reply);
    if (rc == 1) {
        np::CgiValues v;
        reply.ParseCGIValue(&v);
        if (v.count("Error"))
            rc = 0;
    }
    if (!m_bConnectTesting.load()) {
        // Disconnected meanwhile: the disconnect sets the status.
        return;
    }
    if (rc != 1) {
        // A refused password is told as such whether or not a callback was there to hear it.
        m_nConnectStatus = rc == -2 ? CONNECT_STATUS_WRONG_USER_PWD : CONNECT_STATUS_CONNECT_FAILED;
        deliverStatus(m_nConnectStatus.load());
        m_bConnectTesting = false;
        return;
    }
    queryCapability(nullptr);
    m_nConnectStatus = CONNECT_STATUS_CONNECTED;
    deliverStatus(CONNECT_STATUS_CONNECTED);
    deliverMsg(VXP2P_MSG_SNAPSHOT_RESP, reply.jpeg.data(), unsigned(reply.jpeg.size()), true);
    ConnectToPort80();
    m_bConnectTesting = false;
}

void NP_RTSP::ConnectToPort80()
{
    Clock::time_point next = Clock::now() + kFirstProbe;
    while (m_bConnectTesting.load()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
        if (left > 0) {
            waitWake(int(left > 200 ? 200 : left));
            continue;
        }
        next += kProbeInterval;
        int fd = np_pri_ConnectTCPSocket(host().c_str(), port(), kProbeConnectSeconds);
        if (fd >= 0) {
            nppub_CloseSocket(&fd);
            continue;
        }
        if (!m_bConnectTesting.load())
            return;
        m_nConnectStatus = CONNECT_STATUS_DISCONNECTED;
        deliverStatus(CONNECT_STATUS_DISCONNECTED);
        return;
    }
}

int NP_RTSP::np_pri_ConnectTCPSocket(const char* hostText, uint16_t port, int seconds)
{
    if (!hostText)
        return -1;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    if (getaddrinfo(hostText, nullptr, &hints, &res) != 0 || !res)
        return -1;
    sockaddr_in addr;
    memcpy(&addr, res->ai_addr, sizeof addr);
    freeaddrinfo(res);
    addr.sin_port = htons(port);

    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -4;
    const int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        if (errno != EINPROGRESS) {
            nppub_CloseSocket(&fd);
            return -4;
        }
        const int w = pollOne(fd, POLLOUT, (seconds < 1 ? 1 : seconds) * 1000);
        if (w == 0) {
            nppub_CloseSocket(&fd);
            return -3;
        }
        int err = 0;
        socklen_t len = sizeof err;
        if (w < 0 || getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) {
            nppub_CloseSocket(&fd);
            return -4;
        }
    }
    fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// --- Talk ---------------------------------------------------------------------------------------

NP_RTSP::TalkConn::~TalkConn()
{
    int s = fd;
    nppub_CloseSocket(&s);
}

void NP_RTSP::cmdTalkOpen()
{
    tag_MSG_START_TALK_RESP rec;
    memset(&rec, 0, sizeof rec);
    uint64_t serial;
    {
        std::lock_guard<std::mutex> g(m_talkMutex);
        serial = m_talkSerial;
        if (m_talk)
            rec.result = 1;
    }
    if (rec.result != 1) {
        // The connect runs without the talk lock: a peer that does not answer holds only this
        // command thread.
        const int fd = np_pri_ConnectTCPSocket(host().c_str(), port(), 2);
        if (fd >= 0) {
            // A peer that stops reading cannot hold a send (and the connection's send lock) long.
            timeval tv{2, 0};
            setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
            auto conn = std::make_shared<TalkConn>(fd);
            const uint32_t codec = capability().av.audio_codec;
            std::lock_guard<std::mutex> g(m_talkMutex);
            if (m_talkSerial != serial) {
                // Closed (a disconnect) while connecting: the new connection goes with it.
                rec.result = 2;
            } else {
                m_talk = std::move(conn);
                m_talkCodec = codec;
                m_talkBuf.assign(np::kTalkBufferSize, 0);
                np::PackTalkHead(m_talkCodec, 0, m_talkBuf.data());
                m_talkFrameCounter = 0;
                rec.result = 0;
            }
        } else {
            rec.result = 2;
        }
    }
    deliverMsg(VXP2P_MSG_START_TALK_RESP, &rec, sizeof rec, false);
}

namespace {

// Sends all of len bytes; the bytes sent, or -1.
int sendAll(int fd, const uint8_t* data, size_t len)
{
    size_t done = 0;
    while (done < len) {
        const ssize_t n = send(fd, data + done, len - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return -1;
        done += size_t(n);
    }
    return int(done);
}

// Sends the talk close packet when the socket takes it within a second. true when sent.
bool sendTalkClose(int fd)
{
    if (pollOne(fd, POLLOUT, 1000) != 1)
        return false;
    uint8_t close[np::kTalkHeadSize];
    np::PackTalkClose(close);
    send(fd, close, sizeof close, MSG_NOSIGNAL);
    return true;
}

}  // namespace

void NP_RTSP::closeTalk(bool sendClose)
{
    std::shared_ptr<TalkConn> conn;
    {
        std::lock_guard<std::mutex> g(m_talkMutex);
        ++m_talkSerial;
        conn = std::move(m_talk);
        m_talkFrameCounter = 0;
    }
    if (!conn)
        return;
    if (sendClose) {
        // After a packet being sent: the close follows whole packets.
        std::lock_guard<std::mutex> io(conn->sendMutex);
        sendTalkClose(conn->fd);
    }
    // A send still under way on another thread ends now; the socket closes with its last user.
    shutdown(conn->fd, SHUT_RDWR);
}

void NP_RTSP::cmdTalkClose()
{
    std::shared_ptr<TalkConn> conn;
    {
        std::lock_guard<std::mutex> g(m_talkMutex);
        conn = m_talk;
    }
    if (!conn)
        return;
    {
        std::lock_guard<std::mutex> io(conn->sendMutex);
        if (!sendTalkClose(conn->fd))
            return;  // not writable within a second: it stays open (a disconnect closes it)
    }
    std::lock_guard<std::mutex> g(m_talkMutex);
    if (m_talk == conn) {
        m_talk.reset();
        m_talkFrameCounter = 0;
    }
}

int NP_RTSP::SendTalkData(const char* data, int length)
{
    // The packets are made under the talk lock and sent after it is let go.
    std::shared_ptr<TalkConn> conn;
    std::vector<uint8_t> packets;
    size_t packetSize = 0;  // G.711: the size of each of the packets; 0: one packet
    {
        std::lock_guard<std::mutex> g(m_talkMutex);
        if (m_talkBuf.empty() || !data || length < 0)
            return NP_ERR_BAD_ARGUMENT;
        if (!m_talk)
            return NP_ERR_NO_TALK;
        conn = m_talk;
        uint8_t* buf = m_talkBuf.data();
        uint8_t* payload = buf + np::kTalkHeadSize;
        if (m_talkCodec != 258) {
            // One packet holds at most 2024 bytes; longer data would run past the buffer.
            if (size_t(length) > np::kTalkMaxPayload)
                return NP_ERR_BAD_ARGUMENT;
            np::PackTalkHead(m_talkCodec, size_t(length), buf);
            memcpy(payload, data, size_t(length));
            packets.assign(buf, buf + np::kTalkHeadSize + size_t(length));
        } else {
            if (length % int(np::kG711Block) != 0)
                return NP_ERR_TALK_LENGTH;
            packetSize = np::kTalkHeadSize + 2 * np::kG711Block;
            for (int off = 0; off + int(np::kG711Block) <= length; off += int(np::kG711Block)) {
                if (m_talkFrameCounter == 0)
                    memset(payload, 0, np::kTalkMaxPayload);
                memcpy(payload + np::kG711Block * size_t(m_talkFrameCounter), data + off, np::kG711Block);
                if (++m_talkFrameCounter == 2) {
                    m_talkFrameCounter = 0;
                    np::PackTalkHead(m_talkCodec, 2 * np::kG711Block, buf);
                    packets.insert(packets.end(), buf, buf + np::kTalkHeadSize + 2 * np::kG711Block);
                }
            }
            if (packets.empty())
                return 0;  // a G.711 packet is still being filled
        }
    }
    std::lock_guard<std::mutex> io(conn->sendMutex);
    if (packetSize == 0)
        return sendAll(conn->fd, packets.data(), packets.size());
    // G.711: each packet is sent whole; the result is the last one's.
    int result = 0;
    for (size_t at = 0; at + packetSize <= packets.size(); at += packetSize)
        result = sendAll(conn->fd, packets.data() + at, packetSize);
    return result;
}

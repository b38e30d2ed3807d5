#include "devicesdk/channel/VX_CP2PChannel.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "devicesdk/channel/VX_InitRecords.h"

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kQueueSize = 0x8000;
constexpr uint32_t kEntryMarker = 0x00FFFFFF;
constexpr int kEntryHeadSize = 16;
constexpr uint32_t kUnackedLimit = 0x100000;
constexpr int kLoginRepeatPasses = 300;
constexpr int kPassMs = 10;  // an idle pass of the sending loop: 300 of them repeat the login
// Longest sleep of the idle command thread while answers are awaited: those that do not come in
// time are reported this soon.
constexpr int kIdleWaitMs = 100;
// Longest sleep of the idle command thread with no answer awaited. Whatever else it acts on wakes
// it (a command, a stop, a reconnect, a callback registration, a closed session), so this only
// bounds how often a streaming camera's command thread wakes for nothing.
constexpr int kQuietWaitMs = 1000;
constexpr int kMaxReadStep = 0x60000;
// How long a reading thread waits for data before it looks at its flag again. Every stop closes
// the session first, and the close wakes a waiting read at once: this bounds only how often an idle
// reader (sound and alarms that never come, answers between commands) wakes for nothing.
constexpr uint32_t kReadWaitMs = 1000;
constexpr size_t kMaxPendingStatuses = 32;
// Byte 224 of a version record made by the library for family 0x0100.
constexpr char kProductLine0100 = 'A';

void copyText(char* dst, size_t size, const char* src)
{
    if (!src)
        src = "";
    strncpy(dst, src, size - 1);
    dst[size - 1] = '\0';
}

std::atomic<VX_CP2PChannel::AnswerHook> gAnswerHook{nullptr};
std::atomic<VX_CP2PChannel::QueuedHook> gQueuedHook{nullptr};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction and lifetime

VX_CP2PChannel::VX_CP2PChannel(VX_CCircleBuf* liveRing, VX_CCircleBuf* playbackRing, const char* did,
    const char* user, const char* pwd)
    : m_pLiveRing(liveRing), m_pPlaybackRing(playbackRing)
{
    copyText(m_did, sizeof(m_did), did);
    copyText(m_user, sizeof(m_user), user);
    copyText(m_pwd, sizeof(m_pwd), pwd);
    // The coded copies: a text that does not fit stays uncoded.
    memcpy(m_userCoded, m_user, sizeof(m_user));
    memcpy(m_pwdCoded, m_pwd, sizeof(m_pwd));
    vxcmd::PercentEncoding(m_userCoded, vxcmd::kReservedChars, sizeof(m_userCoded));
    vxcmd::PercentEncoding(m_pwdCoded, vxcmd::kReservedChars, sizeof(m_pwdCoded));
    memset(m_resoCodes, 0xFF, sizeof(m_resoCodes));
    for (int i = 0; i < 3; ++i) {
        m_audioFmt[i] = 1;
        m_audioArg[i] = 14;
    }
    memset(&m_sessionInfo, 0, sizeof(m_sessionInfo));
    m_sessionInfo.ConnectionMode = CONNECT_MODE_UNKNOWN;
}

VX_CP2PChannel::~VX_CP2PChannel()
{
    Stop();
    // Wipe the credentials so that a freed channel leaves no password behind in memory.
    memset(m_pwd, 0, sizeof(m_pwd));
    memset(m_pwdCoded, 0, sizeof(m_pwdCoded));
}

int VX_CP2PChannel::Start()
{
    if (m_commandBuffer.GetSize() == 0)
        m_commandBuffer.Create(kQueueSize);
    m_bQueueReady = 1;
    m_bCommandThreadRuning = 1;
    m_commandThread.start([this] { CommandProcess(); });
    return 1;
}

void VX_CP2PChannel::SetStop()
{
    m_bStopping = 1;
    m_bCommandThreadRuning = 0;
    m_bRecvThreadRuning = 0;
    m_bVideoThreadRuning = 0;
    m_bAudioThreadRuning = 0;
    m_bAlarmThreadRuning = 0;
    m_bTalkThreadRuning = 0;
    wakeCommandThread();
    wakeTalkThread();
}

int VX_CP2PChannel::Stop()
{
    std::lock_guard<std::mutex> stop(m_stopLock);
    SetStop();
    // Nothing is delivered once a stop has begun; a delivery running now finishes on its own.
    m_bDeliver = 0;
    VIRUClose(true);
    const auto deadline = Clock::now() + std::chrono::milliseconds(kStopBoundMs);
    const bool commandEnded = m_commandThread.joinUntil(deadline);
    bool recvEnded = m_recvThread.joinUntil(deadline);
    bool mediaEnded = true;
    stopMediaThreads(deadline, &mediaEnded);
    recvEnded = m_talkThread.joinUntil(deadline) && mediaEnded && recvEnded;
    m_bTalkOn = 0;
    m_bAudioStarted = 0;
    // A connect that was still being set up when the close ran has ended by now.
    VIRUClose(false);
    m_bOnline = 0;
    if (!commandEnded || !recvEnded)
        return -1;
    m_bQueueReady = 0;
    m_commandBuffer.Release();
    return 0;
}

bool VX_CP2PChannel::ThreadsEnded() const
{
    return !m_commandThread.running() && !m_recvThread.running() && !m_videoThread.running()
        && !m_audioThread.running() && !m_alarmThread.running() && !m_talkThread.running();
}

void VX_CP2PChannel::VIRUClose(bool breakConnect)
{
    {
        std::lock_guard<std::mutex> g(m_sessionLock);
        // Only this device's connect is broken: the connects of the other devices go on.
        if (breakConnect)
            Orvixnet_Connect_Break_DID(m_did);
        const int h = m_hSessionHandle.exchange(-1);
        if (h >= 0)
            Orvixnet_ForceClose(h);
    }
    // The command thread notices the closed session at its next look.
    wakeCommandThread();
}

void VX_CP2PChannel::wakeCommandThread()
{
    {
        std::lock_guard<std::mutex> g(m_commandWakeLock);
        m_bCommandWoken = true;
    }
    m_commandWake.notify_all();
}

int VX_CP2PChannel::waitCommandWake(int ms)
{
    const auto start = Clock::now();
    {
        std::unique_lock<std::mutex> g(m_commandWakeLock);
        m_commandWake.wait_until(g, start + std::chrono::milliseconds(ms), [this] { return m_bCommandWoken; });
        m_bCommandWoken = false;
    }
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

void VX_CP2PChannel::wakeTalkThread()
{
    {
        std::lock_guard<std::mutex> g(m_talkWakeLock);
        m_bTalkWoken = true;
    }
    m_talkWake.notify_all();
}

void VX_CP2PChannel::waitTalkWake(int ms)
{
    std::unique_lock<std::mutex> g(m_talkWakeLock);
    m_talkWake.wait_until(g, Clock::now() + std::chrono::milliseconds(ms), [this] { return m_bTalkWoken; });
    m_bTalkWoken = false;
}

// ---------------------------------------------------------------------------------------------
// Callbacks

int VX_CP2PChannel::RegistStreamCallBack(VXP2P_StreamCallback cb, void* user)
{
    std::lock_guard<std::mutex> g(m_streamCbLock);
    m_streamCb = cb;
    m_streamUser = user;
    return 1;
}

int VX_CP2PChannel::RegistRecvMsgCallBack(VXP2P_RecvMsgCallback cb, void* user)
{
    {
        std::lock_guard<std::mutex> g(m_msgCbLock);
        m_msgCb = cb;
        m_msgUser = user;
    }
    // The command thread may be waiting for a callback to hand its statuses to.
    wakeCommandThread();
    return 1;
}

int VX_CP2PChannel::RegistEventCallBack(VXP2P_EventCallback cb, void* user)
{
    std::lock_guard<std::mutex> g(m_eventCbLock);
    m_eventCb = cb;
    m_eventUser = user;
    return 1;
}

// One delivery: serialised with the other deliveries of its kind, the callback read under its
// pointer lock so that a registration never waits for a delivery.
template <typename Callback, typename... Args>
int VX_CP2PChannel::deliver(std::mutex& deliverLock, std::mutex& pointerLock, const Callback& callback,
    void* const& user, Args... args)
{
    if (!m_bDeliver)
        return 0;
    std::lock_guard<std::mutex> d(deliverLock);
    Callback cb;
    void* u;
    {
        std::lock_guard<std::mutex> g(pointerLock);
        cb = callback;
        u = user;
    }
    if (!cb || !m_bDeliver)
        return 0;
    cb(m_did, args..., u);
    return 1;
}

int VX_CP2PChannel::funOnStreamCallback(char* data, unsigned int length)
{
    return deliver(m_streamDeliver, m_streamCbLock, m_streamCb, m_streamUser, data, length);
}

int VX_CP2PChannel::funOnRecvMsgCallback(unsigned int msgId, char* data, unsigned int length)
{
    return deliver(m_msgDeliver, m_msgCbLock, m_msgCb, m_msgUser, msgId, data, length);
}

int VX_CP2PChannel::funOnEventCallback(unsigned int eventType, char* data, unsigned int length)
{
    return deliver(m_eventDeliver, m_eventCbLock, m_eventCb, m_eventUser, eventType, data, length);
}

// A status sent while no message callback is registered is kept (a few) and delivered, in order,
// before the next status once one is: the application registers its callbacks only after Connect
// has returned, and must still see the first status of the session.
void VX_CP2PChannel::sendStatus(int status, bool withAddresses, const char* detail)
{
    PendingStatus p;
    memset(&p.rec, 0, sizeof(p.rec));
    p.rec.status = status;
    p.rec.p2p_mode = CONNECT_MODE_UNKNOWN;
    if (withAddresses) {
        std::lock_guard<std::mutex> g(m_infoMutex);
        p.rec.p2p_mode = m_sessionInfo.ConnectionMode;
        static_assert(sizeof(m_sessionInfo.RemoteAddr) == 16, "socket address is 16 bytes");
        memcpy(p.rec.remote_addr, &m_sessionInfo.RemoteAddr, 16);
        memcpy(p.rec.local_addr, &m_sessionInfo.MyLocalAddr, 16);
        memcpy(p.rec.wan_addr, &m_sessionInfo.MyWanAddr, 16);
    }
    if (detail)
        copyText(p.rec.detail, sizeof(p.rec.detail), detail);
    {
        std::lock_guard<std::mutex> g(m_msgCbLock);
        if (!m_msgCb) {
            if (m_bDeliver) {
                if (m_pendingStatus.size() >= kMaxPendingStatuses)
                    m_pendingStatus.pop_front();
                m_pendingStatus.push_back(p);
            }
            return;
        }
    }
    flushPendingStatuses();
    funOnRecvMsgCallback(VXP2P_MSG_CONNECT_STATUS, reinterpret_cast<char*>(&p.rec), sizeof(p.rec));
}

bool VX_CP2PChannel::hasPendingStatuses()
{
    std::lock_guard<std::mutex> g(m_msgCbLock);
    return !m_pendingStatus.empty();
}

void VX_CP2PChannel::flushPendingStatuses()
{
    std::deque<PendingStatus> todo;
    {
        std::lock_guard<std::mutex> g(m_msgCbLock);
        if (!m_msgCb || m_pendingStatus.empty())
            return;
        todo.swap(m_pendingStatus);
    }
    for (PendingStatus& p : todo)
        funOnRecvMsgCallback(VXP2P_MSG_CONNECT_STATUS, reinterpret_cast<char*>(&p.rec), sizeof(p.rec));
}

// ---------------------------------------------------------------------------------------------
// Command queue and requests

int VX_CP2PChannel::AddCommand(const uint8_t* cmd, int n)
{
    if (!m_bOnline || !m_bQueueReady || !cmd || n < vxcmd::kHeadSize || n > kQueueSize - kEntryHeadSize)
        return 0;
    std::vector<uint8_t> entry(size_t(kEntryHeadSize + n), 0);
    const uint32_t head[4] = {kEntryMarker, uint32_t(n), 0, 0};
    memcpy(entry.data(), head, sizeof(head));
    memcpy(entry.data() + kEntryHeadSize, cmd, size_t(n));
    if (m_commandBuffer.Write(entry.data(), int(entry.size())) != int(entry.size()))
        return 0;
    wakeCommandThread();
    if (QueuedHook hook = gQueuedHook.load())
        hook();
    return 1;
}

int VX_CP2PChannel::cgi_get_common(const char* text, int version)
{
    if (!m_bOnline)
        return 0;
    std::string line;
    if (!vxcmd::FormatCgiCommon(text, currentUser(), currentPwd(), &line))
        return 0;
    std::vector<uint8_t> cmd(vxcmd::kHeadSize + line.size());
    vxcmd::CommandHead h;
    h.length = uint16_t(line.size());
    h.version = uint16_t(version);
    vxcmd::PackHead(h, cmd.data());
    memcpy(cmd.data() + vxcmd::kHeadSize, line.data(), line.size());
    const int rc = AddCommand(cmd.data(), int(cmd.size()));
    // The line held the password: leave none of it on the heap.
    memset(&line[0], 0, line.size());
    memset(cmd.data(), 0, cmd.size());
    return rc;
}

void VX_CP2PChannel::queueLogin(bool productKnown)
{
    if (productKnown) {
        cgi_get_common("check_user.cgi?c=2&", 0);
        return;
    }
    // Without credentials: the device's answer tells its product type, and with it how the
    // credentials must travel.
    char text[64];
    const int n = snprintf(text, sizeof(text), "GET /check_user.cgi?c=%d", 2);
    std::vector<uint8_t> cmd(size_t(vxcmd::kHeadSize + n));
    vxcmd::CommandHead h;
    h.length = uint16_t(n);
    h.version = vxcmd::kVersionAnonymousLogin;
    vxcmd::PackHead(h, cmd.data());
    memcpy(cmd.data() + vxcmd::kHeadSize, text, size_t(n));
    if (AddCommand(cmd.data(), int(cmd.size())) == 1)
        m_bAnonymousLoginPending = 1;
}

void VX_CP2PChannel::switchToCodedCredentials() { m_bUseCoded = 1; }

void VX_CP2PChannel::resetQueue() { m_commandBuffer.Reset(); }

// ---------------------------------------------------------------------------------------------
// Queries

uint16_t VX_CP2PChannel::GetProductType(int* firmwareVersion, int* icType, char* resolutionCodes,
    np_stAVParameter* av) const
{
    if (firmwareVersion)
        *firmwareVersion = m_nP2PFirmVer;
    if (icType)
        *icType = m_nDevICType;
    if (resolutionCodes) {
        std::lock_guard<std::mutex> g(m_replyStateLock);
        memcpy(resolutionCodes, m_resoCodes, sizeof(m_resoCodes));
    }
    if (av) {
        av->dev_type = uint8_t(m_nDevType);
        av->chn_num = uint8_t(m_nChnNum);
    }
    return m_cmdVersion;
}

int VX_CP2PChannel::GetAudioFormat(int* audioArg, int index) const
{
    if (index < 0 || index > 2)
        return -1;
    if (audioArg)
        *audioArg = m_audioArg[index];
    return m_audioFmt[index];
}

void VX_CP2PChannel::SetAnswerHook(AnswerHook hook) { gAnswerHook = hook; }

void VX_CP2PChannel::SetQueuedHook(QueuedHook hook) { gQueuedHook = hook; }

VX_CP2PChannel::AnswerHook VX_CP2PChannel::answerHook() { return gAnswerHook.load(); }

// ---------------------------------------------------------------------------------------------
// Command thread

// Pauses in 100 ms steps; false when the running flag was cleared meanwhile.
bool VX_CP2PChannel::pauseSteps(int steps)
{
    for (int i = 0; i < steps; ++i) {
        if (!m_bCommandThreadRuning)
            return false;
        if (m_bReconnectNow)
            break;
        flushPendingStatuses();
        // A stop, a reconnect-now or a late callback ends the step early; the count of steps
        // still measures the pause, so an early wake only looks once more.
        const auto stepEnd = Clock::now() + std::chrono::milliseconds(100);
        for (auto now = Clock::now(); now < stepEnd && m_bCommandThreadRuning && !m_bReconnectNow; now = Clock::now()) {
            waitCommandWake(int(std::chrono::duration_cast<std::chrono::milliseconds>(stepEnd - now).count()) + 1);
            flushPendingStatuses();
        }
    }
    return m_bCommandThreadRuning != 0;
}

void VX_CP2PChannel::StopOtherThread()
{
    m_bRecvThreadRuning = 0;
    m_bVideoThreadRuning = 0;
    m_bAudioThreadRuning = 0;
    m_bAlarmThreadRuning = 0;
    VIRUClose(false);
    // The media threads read with 100 ms steps; a delivery in progress finishes first.
    for (SdkThread* w : {&m_videoThread, &m_audioThread, &m_alarmThread})
        while (!w->joinUntil(Clock::now() + std::chrono::milliseconds(100)))
            if (!m_bCommandThreadRuning)
                return;
    // The reply thread may be inside the application's callback; wait for it in short steps so
    // that a Stop meanwhile is noticed.
    while (!m_recvThread.joinUntil(Clock::now() + std::chrono::milliseconds(100))) {
        if (!m_bCommandThreadRuning)
            return;
    }
    resetQueue();
}

void VX_CP2PChannel::finishCommandThread()
{
    m_bOnline = 0;
    // Statuses nobody could receive yet are kept a little longer for a callback registered late.
    const auto end = Clock::now() + std::chrono::milliseconds(kPendingStatusMs);
    for (auto now = Clock::now(); m_bCommandThreadRuning && hasPendingStatuses() && now < end; now = Clock::now()) {
        flushPendingStatuses();
        // Woken by the callback's registration or a stop.
        waitCommandWake(int(std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count()) + 1);
    }
}

void VX_CP2PChannel::CommandProcess()
{
    bool reconnect = false;
    int failures = 0;
    for (;;) {
        // Step 1: a fresh attempt.
        m_bOnline = 0;
        if (reconnect)
            StopOtherThread();
        int h = -1;
        for (;;) {
            if (!m_bCommandThreadRuning)
                return finishCommandThread();
            if (reconnect) {
                if (!pauseSteps(59))
                    return finishCommandThread();
                m_bReconnectNow = 0;
            }
            // At most 200 ms for a message callback, woken by its registration.
            const auto cbEnd = Clock::now() + std::chrono::milliseconds(200);
            for (auto now = Clock::now(); now < cbEnd && m_bCommandThreadRuning; now = Clock::now()) {
                {
                    std::lock_guard<std::mutex> g(m_msgCbLock);
                    if (m_msgCb)
                        break;
                }
                waitCommandWake(int(std::chrono::duration_cast<std::chrono::milliseconds>(cbEnd - now).count()) + 1);
            }
            sendStatus(CONNECT_STATUS_CONNECTING, false);
            if (!m_bCommandThreadRuning)
                return finishCommandThread();

            const char* init = GetInitStrByPref(m_did);
            h = init ? Orvixnet_ConnectByServer(m_did, 1, 0, const_cast<char*>(init)) : Orvixnet_Connect(m_did, 1, 0);
            {
                // A Stop that closed the session before the handle was known must not leave the
                // new session open.
                std::lock_guard<std::mutex> g(m_sessionLock);
                if (h >= 0 && !m_bCommandThreadRuning) {
                    Orvixnet_ForceClose(h);
                    return finishCommandThread();
                }
                m_hSessionHandle = h >= 0 ? h : -1;
            }
            if (h >= 0)
                break;
            if (h == VIRU_ERROR_DEVICE_NOT_ONLINE)
                sendStatus(CONNECT_STATUS_DEVICE_NOT_ONLINE, false);
            if (h == VIRU_ERROR_TIME_OUT || h == VIRU_ERROR_USER_CONNECT_BREAK || h == VIRU_ERROR_DEVICE_NOT_ONLINE) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                reconnect = true;
                if (++failures >= 7) {
                    failures = 0;
                    sendStatus(CONNECT_STATUS_CONNECT_TIMEOUT, false);
                }
                continue;
            }
            if (h == VIRU_ERROR_INVALID_ID || h == VIRU_ERROR_INVALID_PREFIX || h == VIRU_ERROR_ID_OUT_OF_DATE) {
                sendStatus(CONNECT_STATUS_INVALID_ID, false);
                return finishCommandThread();
            }
            sendStatus(CONNECT_STATUS_CONNECT_FAILED, false);
            return finishCommandThread();
        }

        // Step 3: the session is open.
        st_VIRU_SessionInfo info;
        memset(&info, 0, sizeof(info));
        info.ConnectionMode = CONNECT_MODE_UNKNOWN;
        const int checked = Orvixnet_Check(h, &info);
        if (checked < 0) {
            if (checked != VIRU_ERROR_SESSION_CLOSED_CALLED)
                VIRUClose(false);
            reconnect = true;
            continue;
        }
        {
            std::lock_guard<std::mutex> g(m_infoMutex);
            m_sessionInfo = info;
        }
        ++m_nSessionSerial;
        m_bOnline = 1;
        m_bLoginAnswered = 0;
        m_bAnonymousLoginPending = 0;
        uint32_t relay = info.ConnectionMode != 0 ? 1 : 0;
        funOnRecvMsgCallback(VXP2P_MSG_CONNECT_MODE, reinterpret_cast<char*>(&relay), sizeof(relay));
        sendStatus(CONNECT_STATUS_P2P_CONNECTED, true);
        if (!m_bCommandThreadRuning)
            return finishCommandThread();
        m_bRecvThreadRuning = 1;
        m_recvThread.start([this] { CommandRecvProcess(); });
        startMediaThreads();
        m_nTimesINVALID_REQ = 0;
        queueLogin(m_cmdVersion != vxcmd::kVersionUnknown);

        // Step 4: the sending loop.
        int passes = 0;
        std::vector<uint8_t> cmd;
        bool lost = false;
        while (!lost) {
            if (!m_bCommandThreadRuning)
                return finishCommandThread();
            flushPendingStatuses();
            CheckPendingSets();
            const int session = m_hSessionHandle;
            uint32_t unacked = 0;
            const int rc = Orvixnet_Check_Buffer(session, 0, &unacked, nullptr);
            if (rc < 0) {
                lost = true;
                if (rc != VIRU_ERROR_SESSION_CLOSED_CALLED)
                    VIRUClose(false);
                break;
            }
            if (unacked >= kUnackedLimit) {
                waitCommandWake(kPassMs);
                continue;
            }
            if (!m_bLoginAnswered && passes >= kLoginRepeatPasses) {
                cgi_get_common("check_user.cgi?c=2&", 0);
                passes = 0;
            }
            ++passes;
            const int taken = TakeWireCommand(&cmd);
            if (taken == 0) {
                // Nothing queued: sleep until something is, or the login is due again. Every
                // 10 ms asleep counts as a pass, as a pass of a loop that looked every 10 ms did.
                int ms = awaitingAnswers() ? kIdleWaitMs : kQuietWaitMs;
                if (!m_bLoginAnswered)
                    ms = std::min(ms, std::max(kPassMs, (kLoginRepeatPasses - passes) * kPassMs));
                const int waited = waitCommandWake(ms);
                if (waited > kPassMs)
                    passes += waited / kPassMs - 1;
            }
            if (taken != 1)
                continue;
            const int total = int(cmd.size());
            const int written = Orvixnet_Write(session, 0, reinterpret_cast<char*>(cmd.data()), total);
            memset(cmd.data(), 0, cmd.size());
            if (written < 0) {
                lost = true;
                if (written != VIRU_ERROR_SESSION_CLOSED_CALLED)
                    VIRUClose(false);
            }
        }
        reconnect = true;
        failures = 0;
        sendStatus(CONNECT_STATUS_DISCONNECTED, true);
        // The answers of the sets still waiting went with the session.
        dropPendingSets();
    }
}

int VX_CP2PChannel::TakeWireCommand(std::vector<uint8_t>* out)
{
    uint32_t entry[4];
    if (m_commandBuffer.Read(entry, kEntryHeadSize) != kEntryHeadSize)
        return 0;
    const uint32_t n = entry[1];
    if (entry[0] != kEntryMarker || n < uint32_t(vxcmd::kHeadSize) || n > uint32_t(kQueueSize)) {
        // The queue is out of step: nothing in it can be trusted, but the session can go on.
        resetQueue();
        return -1;
    }
    std::vector<uint8_t>& cmd = *out;
    cmd.assign(n, 0);
    if (m_commandBuffer.Read(cmd.data(), int(n)) != int(n)) {
        fputs("CommandProcess Read CmdData error. nRet != bufhead.len\n", stdout);
        resetQueue();
        return -1;
    }
    vxcmd::CommandHead head = vxcmd::UnpackHead(cmd.data());
    if (head.version == vxcmd::kVersionLocalDevinfo) {
        // Family 0x0100 has no version request: the library answers it itself.
        tag_MSG_GET_DEVICE_VERSION_RESP rec;
        memset(&rec, 0, sizeof(rec));
        rec.product_line = kProductLine0100;
        funOnRecvMsgCallback(VXP2P_MSG_GET_DEVICE_VERSION_RESP, reinterpret_cast<char*>(&rec), sizeof(rec));
        return 2;
    }
    const uint16_t product = m_cmdVersion;
    const int payloadLen = int(n) - vxcmd::kHeadSize;
    if (vxcmd::IsCompressedFamily(product) && payloadLen > 0) {
        std::string wire;
        if (!vxcmd::EncodeCompressed(cmd.data() + vxcmd::kHeadSize, payloadLen, &wire))
            return -1;  // cannot happen for the sizes a queue entry holds
        head.length = uint16_t(wire.size());
        head.version = product;
        cmd.resize(vxcmd::kHeadSize + wire.size());
        vxcmd::PackHead(head, cmd.data());
        memcpy(cmd.data() + vxcmd::kHeadSize, wire.data(), wire.size());
    }
    return 1;
}

void VX_CP2PChannel::SetOnlineForTesting(uint16_t productType)
{
    if (m_commandBuffer.GetSize() == 0)
        m_commandBuffer.Create(kQueueSize);
    m_bQueueReady = 1;
    m_bOnline = 1;
    m_cmdVersion = productType;
    if (vxcmd::WantsPercentCoding(productType))
        switchToCodedCredentials();
}

void VX_CP2PChannel::InjectQueueBytesForTesting(const void* data, int n) { m_commandBuffer.Write(data, n); }

// ---------------------------------------------------------------------------------------------
// Reply thread

int VX_CP2PChannel::VIRU_IndeedRead(uint8_t channel, uint8_t* buf, int n, const std::atomic<int>& running)
{
    int got = 0;
    while (got < n) {
        if (!running)
            return VIRU_ERROR_SESSION_CLOSED_CALLED;
        int len = n - got < kMaxReadStep ? n - got : kMaxReadStep;
        const int rc = Orvixnet_Read(m_hSessionHandle, channel, reinterpret_cast<char*>(buf + got), &len, kReadWaitMs);
        if (len > 0 && len <= n - got)
            got += len;
        if (rc == VIRU_ERROR_TIME_OUT)
            continue;
        if (!running)
            return VIRU_ERROR_SESSION_CLOSED_CALLED;
        if (rc < 0)
            return rc;
    }
    return 0;
}

// The channel as the answer stream's sink: learns the product type from the first head and
// hands each answer to ProcessCommand.
class VX_CP2PChannel::ReplySink : public VX_ReplyStream::Sink {
public:
    explicit ReplySink(VX_CP2PChannel& ch) : m_ch(ch) {}
    uint16_t onHead(const vxcmd::CommandHead& head) override
    {
        if (m_ch.m_cmdVersion == vxcmd::kVersionUnknown && head.version != vxcmd::kVersionUnknown) {
            // The first answer tells the product type, once: later answers do not change it.
            m_ch.m_cmdVersion = head.version;
            // While the type was unknown the only login sent was the one without credentials.
            m_ch.m_bAnonymousLoginPending = 1;
            if (vxcmd::WantsPercentCoding(head.version))
                m_ch.switchToCodedCredentials();
            m_ch.cgi_get_common("check_user.cgi?", 0);
        }
        return m_ch.m_cmdVersion;
    }
    void onAnswer(int command, char* data, int length) override
    {
        m_ch.ProcessCommand(command, data, length);
        // An answer may have queued the next request, ended a wait for a set's answer or the
        // login's repetition: the command thread looks again now rather than at its deadline.
        m_ch.wakeCommandThread();
    }
    void onDropped(int) override
    {
        // Cutting it would hand on a list that silently misses its end.
        m_ch.m_nDroppedAnswers++;
        fputs("CommandRecvProcess answer dropped: larger than the answer limit\n", stdout);
    }

private:
    VX_CP2PChannel& m_ch;
};

void VX_CP2PChannel::FeedReplyBytes(const uint8_t* data, size_t n)
{
    ReplySink sink(*this);
    m_replyStream.feed(data, n, sink);
    m_nSkippedBytes = m_replyStream.skippedBytes();
}

void VX_CP2PChannel::CommandRecvProcess()
{
    m_replyStream.reset();
    std::vector<uint8_t> buf(65536);
    while (m_bRecvThreadRuning) {
        // The session's read returns when it has all it was asked for or at its deadline: asking
        // for just the rest of the current answer hands each answer on the moment it is whole.
        int len = int(std::min(buf.size(), m_replyStream.wanted()));
        const int rc = Orvixnet_Read(m_hSessionHandle, 0, reinterpret_cast<char*>(buf.data()), &len, kReadWaitMs);
        if (len > 0 && len <= int(buf.size()) && m_bRecvThreadRuning)
            FeedReplyBytes(buf.data(), size_t(len));
        // A closed or lost session ends the thread; the command thread notices the loss too.
        if (rc < 0 && rc != VIRU_ERROR_TIME_OUT) {
            wakeCommandThread();
            return;
        }
    }
}

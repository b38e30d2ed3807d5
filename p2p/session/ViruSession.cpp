// The session table, the library's start and stop, the session queries and closes, the port range
// and the helpers that the connect and its receive thread share.
#include "p2p/session/ViruContext.h"

#include <stdio.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "base/SdkUtil.h"
#include "p2p/session/ViruPortRange.h"
#include "p2p/wire/ViruProto.h"
#include "p2p/wire/ViruSocket.h"
#include "p2p/wire/ViruTrace.h"
#include "p2p/wire/ViruWire.h"

namespace viru {

namespace {

void setDotted(char* field, const char* text)
{
    memset(field, 0, 16);
    strncpy(field, text, 15);
}

}  // namespace

uint32_t scaledMs(uint32_t ms)
{
    const unsigned d = ctx().timeDivisor.load();
    const uint32_t v = d > 1 ? ms / d : ms;
    return v == 0 ? 1 : v;
}

void sleepMs(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void Session::reset()
{
    sock = -1;
    memset(DID, 0, sizeof(DID));
    memset(Prefix, 0, sizeof(Prefix));
    memset(CheckCode, 0, sizeof(CheckCode));
    SN = 0;
    bDeviceRole = 0;
    memset(P2PAddr, 0, sizeof(P2PAddr));
    {
        std::lock_guard<std::mutex> lk(addrMutex);
        RemoteAddr = sockaddr_in{};
        MyLocalAddr = sockaddr_in{};
        MyWanAddr = sockaddr_in{};
        RLYAddr = sockaddr_in{};
        MagicWord = 0;
    }
    P2PReqResult = 1;
    LoginResult = 1;
    RLYReqResult = 0;
    bNeedRelayServer = 0;
    bExit_recv_proto = false;
    bSessionReady = false;
    ConnectTime = 0;
    ConnectionMode = 0;
    bClosedByCaller = false;
    relays.clear();
    punched.clear();
    rlyPktAddr = sockaddr_in{};
}

void releaseSlot(int handle)
{
    std::lock_guard<std::mutex> lk(ctx().sessionMutex);
    ctx().sessions[handle].reset();
    ctx().sessions[handle].Skt = -1;
}

std::vector<std::string> splitServerNames(const std::string& initString)
{
    char decoded[1024] = {};
    VIRU_DecodeString(initString.c_str(), decoded, sizeof(decoded));
    std::vector<std::string> names;
    std::string cur;
    for (size_t i = 0; decoded[i] && names.size() < 3; ++i) {
        if (decoded[i] == ',') {
            names.push_back(cur.substr(0, 255));
            cur.clear();
        } else {
            cur += decoded[i];
        }
    }
    return names;
}

sockaddr_in unresolvedServer()
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(VIRU_SERVER_PORT);
    a.sin_addr.s_addr = 0;
    return a;
}

bool sameAddr(const sockaddr_in& a, const sockaddr_in& b)
{
    return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
}

bool sameHost(const sockaddr_in& a, const sockaddr_in& b) { return a.sin_addr.s_addr == b.sin_addr.s_addr; }

int SetUdpPortRange(uint16_t firstPort, uint16_t lastPort)
{
    std::lock_guard<std::mutex> lk(ctx().portMutex);
    return ctx().portRange.set(firstPort, lastPort);
}

uint16_t SelectOneAtRange()
{
    std::lock_guard<std::mutex> lk(ctx().portMutex);
    return ctx().portRange.select();
}

int bindSessionPort(int skt, uint16_t udpPort)
{
    sockaddr_in tried{};
    if (udpPort != 0)
        return socket_bind(skt, udpPort, &tried) > 0 ? udpPort : -1;
    constexpr int kTries = 1000;
    uint16_t port = SelectOneAtRange();
    if (port != 0) {
        for (int i = 0; i < kTries; ++i) {
            if (i > 0)
                port = SelectOneAtRange();
            if (socket_bind(skt, port, &tried) > 0)
                return port;
        }
        return -1;
    }
    for (int i = 0; i < kTries; ++i) {
        port = uint16_t(10000 + sdkutil::RandomU32() % 20000);
        if (socket_bind(skt, port, &tried) > 0)
            return port;
    }
    return -1;
}

bool fromPeer(int handle, const sockaddr_in& from)
{
    const Session& s = ctx().sessions[handle];
    std::lock_guard<std::mutex> lk(s.addrMutex);
    return sameAddr(s.RemoteAddr, from);
}

bool didMatches(const Session& s, const char* prefix, uint32_t serial, const char* check)
{
    return strncmp(prefix, s.Prefix, 8) == 0 && strncmp(check, s.CheckCode, 8) == 0 && serial == s.SN;
}

void dumpSessionInfo(int handle)
{
    const Session& s = ctx().sessions[handle];
    VIRU_VX_DebugTrace(0, "-------- Dummp Session Handle: %d --------\n\n", handle);
    VIRU_VX_DebugTrace(0, " Skt = %d\n", s.Skt.load());
    std::lock_guard<std::mutex> lk(s.addrMutex);
    char t[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, &s.RemoteAddr.sin_addr, t, sizeof(t));
    VIRU_VX_DebugTrace(0, " RemoteAddr: %s:%d\n", t, ntohs(s.RemoteAddr.sin_port));
    inet_ntop(AF_INET, &s.MyLocalAddr.sin_addr, t, sizeof(t));
    VIRU_VX_DebugTrace(0, " MyLocalAddr: %s:%d\n", t, ntohs(s.MyLocalAddr.sin_port));
    inet_ntop(AF_INET, &s.MyWanAddr.sin_addr, t, sizeof(t));
    VIRU_VX_DebugTrace(0, " MyWanAddr: %s:%d\n", t, ntohs(s.MyWanAddr.sin_port));
    VIRU_VX_DebugTrace(0, " DID = %s, ConnectionMode = %d\n", s.DID, s.ConnectionMode.load());
    VIRU_VX_DebugTrace(0, " P2PReqResult :%d, LoginResult :%d, RLYReqResult = %d\n", s.P2PReqResult.load(),
        s.LoginResult.load(), s.RLYReqResult.load());
}

namespace {

// The super device, when one was ever registered, is stopped and its thread joined.
void stopRegisteredSuperDevice()
{
    if (const auto stop = ctx().superDevice.stop.load())
        stop();
}

// Back to the start: sharing off, the super device stopped, no accepted login, no listen.
void resetDeviceRole()
{
    stopRegisteredSuperDevice();
    SuperDeviceState& sd = ctx().superDevice;
    sd.share = false;
    sd.state = 0;
    ctx().lastLoginTime = 0;
    ctx().listenTimeOut = 0;
    ctx().userBreakListen = false;
}

// The first half of a close: takes the session's socket out of the slot (a second close finds it
// gone), marks it closed by the caller and begins the data phase's orderly or forced end. The
// socket, or -11 when the slot holds no session to close.
int beginCloseSession(int handle, bool force)
{
    Session& s = ctx().sessions[handle];
    int skt;
    {
        std::lock_guard<std::mutex> lk(ctx().sessionMutex);
        skt = s.Skt;
        // A second close of the same session while the first runs finds the slot taken.
        if (skt < 0 || s.sock < 0)
            return VIRU_ERROR_INVALID_SESSION_HANDLE;
        s.sock = -1;
        s.bClosedByCaller = true;
    }
    if (force)
        ctx().data->forceClose(handle);
    else
        ctx().data->beginClose(handle);
    return skt;
}

// Waits until every one of these sessions has drained (the peer acknowledged everything) or its
// data phase has ended, at most kCloseMaxWaitMs in all.
void waitForDrain(const std::vector<int>& handles)
{
    const uint64_t deadline = monoMs() + scaledMs(kCloseMaxWaitMs);
    for (;;) {
        bool waiting = false;
        for (int h : handles)
            if (!ctx().data->exiting(h) && !ctx().data->drained(h)) {
                waiting = true;
                break;
            }
        if (!waiting || monoMs() >= deadline)
            return;
        sleepMs(kCloseStepMs);
    }
}

// The second half: tells the peer, stops the data phase, closes the socket and frees the slot.
void endCloseSession(int handle, int skt)
{
    Session& s = ctx().sessions[handle];
    sockaddr_in remote;
    {
        std::lock_guard<std::mutex> lk(s.addrMutex);
        remote = s.RemoteAddr;
    }
    VIRU_Proto_Send_Close(skt, &remote);
    ctx().data->finish(handle);
    close(skt);
    std::lock_guard<std::mutex> lk(ctx().sessionMutex);
    s.Skt = -1;
}

// The close of a session that holds a socket: orderly (wait for the peer's acknowledgements, at
// most kCloseMaxWaitMs) or forced.
int closeSession(int handle, bool force)
{
    if (!ctx().initialized)
        return VIRU_ERROR_NOT_INITIALIZED;
    if (handle < 0 || handle >= VIRU_MAX_SESSIONS)
        return VIRU_ERROR_INVALID_SESSION_HANDLE;
    const int skt = beginCloseSession(handle, force);
    if (skt < 0)
        return skt;
    if (!force)
        waitForDrain({handle});
    endCloseSession(handle, skt);
    return 0;
}

}  // namespace

}  // namespace viru

using namespace viru;

int CRCDec(const uint8_t* in, int inLen, uint8_t* out, int outSize)
{
    std::string key;
    {
        std::lock_guard<std::mutex> lk(ctx().netMutex);
        key = ctx().loginKey;
    }
    return VIRU_CRCDec(in, inLen, out, outSize, key.empty() ? nullptr : key.c_str());
}

int VIRU_Initialize(const char* initString)
{
    bool expected = false;
    if (!ctx().initialized.compare_exchange_strong(expected, true))
        return VIRU_ERROR_ALREADY_INITIALIZED;
    resetDeviceRole();
    {
        std::lock_guard<std::mutex> lk(ctx().netMutex);
        ctx().serverCache.clear();
        ctx().serverString = initString ? std::string(initString).substr(0, VIRU_INIT_STRING_MAX) : std::string();
        const std::vector<std::string> names = splitServerNames(ctx().serverString);
        for (int k = 0; k < 3; ++k) {
            ctx().serverNames[k] = k < int(names.size()) ? names[k] : std::string();
            ctx().serverAddrs[k] = unresolvedServer();
        }
        ctx().netInfo = st_Orvixnet_NetInfo{};
        setDotted(ctx().netInfo.MyLanIP, "0.0.0.0");
        setDotted(ctx().netInfo.MyWanIP, "0.0.0.0");
    }
    ctx().detectGate.reset();
    std::lock_guard<std::mutex> lk(ctx().sessionMutex);
    for (Session& s : ctx().sessions) {
        // A slot still reserved by a connect that outlived the last stop is released by it.
        if (s.Skt == -2)
            continue;
        s.reset();
        s.Skt = -1;
    }
    return 0;
}

int VIRU_DeInitialize(void)
{
    if (!ctx().initialized)
        return VIRU_ERROR_NOT_INITIALIZED;
    // Every open session begins its close first; then one wait serves them all, so the whole stop
    // takes at most one close's wait, not one per session.
    std::vector<int> handles, sockets;
    for (int h = 0; h < VIRU_MAX_SESSIONS; ++h) {
        if (ctx().sessions[h].Skt < 0)
            continue;
        const int skt = beginCloseSession(h, false);
        if (skt >= 0) {
            handles.push_back(h);
            sockets.push_back(skt);
        }
    }
    waitForDrain(handles);
    for (size_t i = 0; i < handles.size(); ++i)
        endCloseSession(handles[i], sockets[i]);
    stopRegisteredSuperDevice();
    ctx().initialized = false;
    std::lock_guard<std::mutex> lk(ctx().netMutex);
    ctx().loginKey.clear();
    return 0;
}

int VIRU_GetAPIVersion(void) { return VIRU_API_VERSION; }

int VIRU_SetP2PPortRange(uint16_t firstPort, uint16_t lastPort) { return SetUdpPortRange(firstPort, lastPort); }

int VIRU_Connect_Break(void)
{
    if (!ctx().initialized)
        return VIRU_ERROR_NOT_INITIALIZED;
    ctx().connectBreaks.breakAll();
    return 0;
}

int VIRU_Connect_Break_DID(const char* did)
{
    char prefix[17] = {};
    char check[17] = {};
    int32_t serial = 0;
    if (parseDid(did, prefix, &serial, check) != 0)
        return VIRU_ERROR_INVALID_ID;
    if (!ctx().initialized)
        return VIRU_ERROR_NOT_INITIALIZED;
    char text[64];
    snprintf(text, sizeof(text), "%s-%06d-%s", prefix, serial, check);
    ctx().connectBreaks.breakDid(text);
    return 0;
}

int VIRU_Check(int handle, st_VIRU_SessionInfo* info)
{
    if (!ctx().initialized)
        return VIRU_ERROR_NOT_INITIALIZED;
    if (!info)
        return VIRU_ERROR_INVALID_PARAMETER;
    if (handle < 0 || handle >= VIRU_MAX_SESSIONS)
        return VIRU_ERROR_INVALID_SESSION_HANDLE;
    Session& s = ctx().sessions[handle];
    const int skt = s.Skt;
    if (skt == -1)
        return VIRU_ERROR_INVALID_SESSION_HANDLE;
    if (s.bClosedByCaller)
        return VIRU_ERROR_SESSION_CLOSED_CALLED;
    if (skt >= 0) {
        const int code = ctx().data->closeCode(handle);
        if (code != 0)
            return code;
    }
    memset(info, 0, sizeof(*info));
    info->Skt = skt;
    {
        std::lock_guard<std::mutex> lk(s.addrMutex);
        info->RemoteAddr = s.RemoteAddr;
        info->MyLocalAddr = s.MyLocalAddr;
        info->MyWanAddr = s.MyWanAddr;
    }
    info->ConnectTime = int32_t(time(nullptr) - s.ConnectTime.load());
    {
        // The DID is written by the connect while it sets the slot up.
        std::lock_guard<std::mutex> lk(ctx().sessionMutex);
        memcpy(info->DID, s.DID, sizeof(info->DID));
        info->bDeviceRole = s.bDeviceRole;
    }
    info->ConnectionMode = s.ConnectionMode;
    return 0;
}

int VIRU_Close(int handle) { return closeSession(handle, false); }

int VIRU_ForceClose(int handle) { return closeSession(handle, true); }

void VIRU_Testing_SetTimeDivisor(unsigned divisor)
{
    ctx().timeDivisor = divisor == 0 ? 1 : divisor;
    ctx().detectGate.setUnansweredRememberMs(DetectGate::kUnansweredRememberMs / ctx().timeDivisor);
}

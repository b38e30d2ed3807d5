// The device role: listening under our own DID until a client is connected. The listen greets and
// logs in to the servers on the schedule of ListenPlan, answers LAN searches from its session
// socket, and leaves punch and relay handling to the protocol receive thread (ViruRecvProto.cpp),
// which marks the session ready. Also the DID query to the servers and the login status check.
#include <arpa/inet.h>
#include <string.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <string>

#include "base/SdkUtil.h"
#include "p2p/device/ViruDevice.h"
#include "p2p/device/ViruListenPlan.h"
#include "p2p/wire/ViruProto.h"
#include "p2p/session/ViruContext.h"
#include "p2p/wire/ViruSocket.h"
#include "p2p/wire/ViruWire.h"

namespace viru {

namespace {

enum : uint32_t { kLanSearchWaitMs = 200, kQueryWaitMs = 5000 };

// Answers every LAN search with one punch packet from the session's socket, so that the searcher
// answers to the port the session listens on. Ends when the listen sets bExit_recv_proto.
void lanSearchThread(int handle)
{
    Session& s = ctx().sessions[handle];
    const int ls = setup_listen_port(VIRU_LAN_SEARCH_PORT);
    if (ls < 0)
        return;  // the listen goes on without LAN answers
    {
        std::lock_guard<std::mutex> lk(s.lanMutex);
        s.lanSkt = ls;
    }
    uint8_t payload[VIRU_MAX_PACKET_SIZE];
    while (!s.bExit_recv_proto) {
        sockaddr_in from{};
        uint8_t type = 0;
        uint16_t size = 0;
        if (VIRU_Proto_Recv_ALL(ls, &from, scaledMs(kLanSearchWaitMs), &type, &size, payload, sizeof(payload))
            != VIRU_RECV_OK)
            continue;
        if (type == MSG_LAN_SEARCH && !s.bExit_recv_proto)
            VIRU_Proto_Send_PunchPkt(s.sock, &from, s.Prefix, s.SN, s.CheckCode);
    }
    std::lock_guard<std::mutex> lk(s.lanMutex);
    s.lanSkt = -1;
    close(ls);
}

// Ends the listen's receiving threads without waiting out their receive waits: a shut-down socket
// wakes a wait at once. The session's socket is shut down only when it is closed afterwards.
void stopListenThreads(Session& s, bool sessionSocketToo)
{
    s.bExit_recv_proto = true;
    {
        std::lock_guard<std::mutex> lk(s.lanMutex);
        if (s.lanSkt >= 0)
            shutdown(s.lanSkt, SHUT_RDWR);
    }
    if (sessionSocketToo)
        shutdown(s.sock, SHUT_RDWR);
    if (s.recvProto.joinable())
        s.recvProto.join();
    if (s.recvLanSearch.joinable())
        s.recvLanSearch.join();
}

// Frees the slot of a listen that failed after its socket was made.
int failListen(int handle, int skt, int code)
{
    if (skt >= 0)
        close(skt);
    releaseSlot(handle);
    return code;
}

int listenDo(const char* prefix, int32_t serial, const char* check, uint32_t timeOut, uint16_t udpPort,
    bool internet)
{
    if (!ctx().initialized)
        return VIRU_ERROR_NOT_INITIALIZED;
    const int bad = listenArgumentCheck(timeOut, prefix, serial, check);
    if (bad != 0)
        return bad;

    const int handle = claimSession(prefix, serial, check, true, &ctx().userBreakListen);
    if (handle < 0)
        return VIRU_ERROR_MAX_SESSION;
    Session& s = ctx().sessions[handle];
    ctx().listenTimeOut = timeOut;

    // The detection finds the servers, our LAN address and NAT type for the login. A device that
    // stays on the LAN talks to no server at all.
    if (internet) {
        std::string own;
        const int rc = detectNetworkIfDue(udpPort, &own);
        if (rc != 0)
            return failListen(handle, -1, rc);
    }

    int port = 0;
    const int skt = openSessionSocket(udpPort, &port);
    if (skt < 0)
        return failListen(handle, -1, VIRU_ERROR_UDP_PORT_BIND_FAILED);
    const uint8_t natType = setOwnAddrs(s, port);
    if (internet) {
        std::lock_guard<std::mutex> net(ctx().netMutex);
        for (int k = 0; k < 3; ++k)
            s.P2PAddr[k] = ctx().serverAddrs[k];
    }
    if (!startRecvProto(handle, skt))
        return failListen(handle, skt, VIRU_ERROR_THREAD_START_FAILED);
    try {
        s.recvLanSearch = std::thread(lanSearchThread, handle);
    } catch (...) {
        s.bExit_recv_proto = true;
        s.recvProto.join();
        return failListen(handle, skt, VIRU_ERROR_THREAD_START_FAILED);
    }

    std::string key;
    {
        std::lock_guard<std::mutex> lk(ctx().netMutex);
        key = ctx().loginKey;
    }
    const char* keyText = key.empty() ? nullptr : key.c_str();
    s.LoginResult = 1;
    // A library stopped under a running listen ends it too.
    for (uint32_t step = 0; uint64_t(step) < uint64_t(ctx().listenTimeOut.load()) * 10 && ctx().initialized; ++step) {
        const ListenStep act = listenStepActions(step, internet);
        if (act.hello)
            sendToServers(s.P2PAddr, [&](sockaddr_in* to) { VIRU_Proto_Send_Hello(skt, to); });
        if (act.login) {
            sockaddr_in local;
            {
                std::lock_guard<std::mutex> lk(s.addrMutex);
                local = s.MyLocalAddr;
            }
            sendToServers(s.P2PAddr, [&](sockaddr_in* to) {
                VIRU_Proto_Send_DevLgn_CRC(skt, to, s.Prefix, s.SN, s.CheckCode, natType, 1, 7, 0, &local, keyText);
            });
        }
        if (s.bSessionReady || s.LoginResult < 0)
            break;
        sleepMs(scaledMs(kTickMs));
    }

    int result = listenResult(s.LoginResult, s.bSessionReady, ctx().userBreakListen, handle);
    stopListenThreads(s, result < 0);

    // A library stopped while this listen ran gets no session it could never close.
    if (!ctx().initialized)
        result = VIRU_ERROR_NOT_INITIALIZED;
    if (result == handle) {
        dumpSessionInfo(handle);
        if (!handOverSession(handle, skt))
            result = VIRU_ERROR_THREAD_START_FAILED;
    }
    if (result < 0)
        return failListen(handle, skt, result);
    return result;
}

// The servers of the init string, resolved now for those that no detection has resolved yet.
void queryServers(sockaddr_in out[3])
{
    std::string names[3];
    {
        std::lock_guard<std::mutex> lk(ctx().netMutex);
        for (int k = 0; k < 3; ++k) {
            out[k] = ctx().serverAddrs[k];
            names[k] = ctx().serverNames[k];
        }
    }
    for (int k = 0; k < 3; ++k) {
        if (out[k].sin_addr.s_addr != 0 || names[k].empty())
            continue;
        in_addr a{};
        if (get_ipv4addr_byname(names[k].c_str(), &a) == 0)
            out[k].sin_addr = a;
    }
}

}  // namespace

}  // namespace viru

using namespace viru;

int VIRU_Listen(const char* did, uint32_t TimeOut, uint16_t udpPort, char bEnableInternet)
{
    if (!did)
        return VIRU_ERROR_INVALID_ID;
    char prefix[17] = {};
    char check[17] = {};
    int32_t serial = 0;
    if (parseDid(did, prefix, &serial, check) != 0)
        return VIRU_ERROR_INVALID_ID;
    return VIRU_Listen_Do(prefix, serial, check, TimeOut, udpPort, bEnableInternet);
}

int VIRU_Listen_Do(const char* prefix, int32_t serial, const char* check, uint32_t TimeOut, uint16_t udpPort,
    char bEnableInternet)
{
    return listenDo(prefix, serial, check, TimeOut, udpPort, bEnableInternet != 0);
}

int VIRU_Listen_Break(void)
{
    if (!ctx().initialized)
        return VIRU_ERROR_NOT_INITIALIZED;
    ctx().userBreakListen = true;
    ctx().listenTimeOut = 0;
    return 0;
}

int VIRU_SetLoginKey(const char* key)
{
    if (!ctx().initialized)
        return VIRU_ERROR_NOT_INITIALIZED;
    std::lock_guard<std::mutex> lk(ctx().netMutex);
    ctx().loginKey = key ? std::string(key).substr(0, 255) : std::string();
    return 0;
}

int VIRU_LoginStatus_Check(char* bLoginStatus)
{
    if (!ctx().initialized)
        return VIRU_ERROR_NOT_INITIALIZED;
    if (!bLoginStatus)
        return VIRU_ERROR_INVALID_PARAMETER;
    *bLoginStatus = loginIsRecent(monoSeconds(), ctx().lastLoginTime) ? 1 : 0;
    return 0;
}

int VIRU_QueryDID(const char* text, char* out, int capacity)
{
    if (!ctx().initialized || !text || !out || capacity <= 0)
        return -1;
    sockaddr_in servers[3];
    queryServers(servers);
    const int skt = socket_setup();
    if (skt < 0)
        return -1;
    for (sockaddr_in to : servers)
        if (to.sin_addr.s_addr != 0)
            VIRU_Proto_Send_QueryDID(skt, &to, text);

    // Five seconds in all: datagrams that are not the answer do not prolong the wait.
    const int64_t deadline = int64_t(monoMs()) + scaledMs(kQueryWaitMs);
    uint8_t payload[VIRU_MAX_PACKET_SIZE];
    int result = -1;
    for (;;) {
        const int64_t left = deadline - int64_t(monoMs());
        if (left <= 0)
            break;
        sockaddr_in from{};
        uint8_t type = 0;
        uint16_t size = 0;
        const int rc = VIRU_Proto_Recv_ALL(skt, &from, uint32_t(left), &type, &size, payload, sizeof(payload));
        if (rc == VIRU_RECV_TIMEOUT || rc == VIRU_RECV_ERROR)
            break;
        if (rc != VIRU_RECV_OK || type != MSG_QUERY_DID_ACK)
            continue;
        bool fromServer = false;
        for (const sockaddr_in& srv : servers)
            fromServer = fromServer || (srv.sin_addr.s_addr != 0 && sameAddr(srv, from));
        char answer[VIRU_QUERY_TEXT_SIZE + 1] = {};
        if (!fromServer || VIRU_Proto_Read_QueryDID(payload, size, answer, sizeof(answer)) != 0)
            continue;
        strncpy(out, answer, size_t(capacity));
        result = 0;
        break;
    }
    close(skt);
    return result;
}

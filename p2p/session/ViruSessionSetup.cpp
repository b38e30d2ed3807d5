// The steps that the connect and the listen take alike to set a session up: the slot, the daily
// network detection, the session socket and our own addresses, the protocol receive thread, and
// handing the ready session to the data phase.
#include <arpa/inet.h>
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "p2p/session/ViruContext.h"

namespace viru {

int takeSlot()
{
    static int gLastHandle = -1;  // guarded by ctx().sessionMutex
    std::lock_guard<std::mutex> lk(ctx().sessionMutex);
    for (int i = 0; i < VIRU_MAX_SESSIONS; ++i) {
        const int h = (gLastHandle + 1 + i) % VIRU_MAX_SESSIONS;
        if (ctx().sessions[h].Skt == -1) {
            ctx().sessions[h].Skt = -2;
            gLastHandle = h;
            return h;
        }
    }
    return -1;
}

int claimSession(const char* prefix, int32_t serial, const char* check, bool deviceRole,
    std::atomic<bool>* userBreak)
{
    const int handle = takeSlot();
    if (handle < 0)
        return -1;
    Session& s = ctx().sessions[handle];
    std::lock_guard<std::mutex> lk(ctx().sessionMutex);
    s.reset();
    if (userBreak)
        *userBreak = false;
    strncpy(s.Prefix, prefix, 7);
    strncpy(s.CheckCode, check, 7);
    s.SN = uint32_t(serial);
    snprintf(s.DID, sizeof(s.DID), "%s-%06d-%s", prefix, serial, check);
    s.bDeviceRole = deviceRole ? 1 : 0;
    return handle;
}

int detectNetworkIfDue(uint16_t udpPort, std::string* ownServers)
{
    {
        std::lock_guard<std::mutex> lk(ctx().netMutex);
        *ownServers = ctx().serverString;
    }
    const std::string servers = *ownServers;
    // A connect that finds another's detection running waits for it, at most as long as a whole
    // detection takes.
    const uint32_t waitMs = scaledMs(kDetectFirstWaitMs) + 2 * scaledMs(kDetectNextWaitMs) + kDetectResolveSlackMs;
    return ctx().detectGate.detectIfDue(
        [&](bool* answered) {
            st_Orvixnet_NetInfo info;
            sockaddr_in ignored[3];
            const int rc = doNetworkDetect(&info, udpPort, servers, ignored);
            *answered = info.bServerHelloAck != 0;
            return rc;
        },
        waitMs);
}

int openSessionSocket(uint16_t udpPort, int* port)
{
    const int skt = newBroadcastSocket();
    if (skt < 0)
        return -1;
    *port = bindSessionPort(skt, udpPort);
    if (*port < 0) {
        close(skt);
        return -1;
    }
    return skt;
}

uint8_t setOwnAddrs(Session& s, int port)
{
    std::lock_guard<std::mutex> net(ctx().netMutex);
    std::lock_guard<std::mutex> lk(s.addrMutex);
    s.MyLocalAddr.sin_family = AF_INET;
    s.MyLocalAddr.sin_port = htons(uint16_t(port));
    inet_pton(AF_INET, ctx().netInfo.MyLanIP, &s.MyLocalAddr.sin_addr);
    s.MyWanAddr.sin_family = AF_INET;
    s.MyWanAddr.sin_port = htons(uint16_t(port));
    inet_pton(AF_INET, ctx().netInfo.MyWanIP, &s.MyWanAddr.sin_addr);
    return ctx().netInfo.NATType;
}

bool startRecvProto(int handle, int skt)
{
    Session& s = ctx().sessions[handle];
    s.sock = skt;
    s.bExit_recv_proto = false;
    s.bSessionReady = false;
    try {
        s.recvProto = std::thread(recvProtoThread, handle);
    } catch (...) {
        return false;
    }
    return true;
}

int startDataPhase(int handle, int skt)
{
    sockaddr_in remote;
    {
        const Session& s = ctx().sessions[handle];
        std::lock_guard<std::mutex> lk(s.addrMutex);
        remote = s.RemoteAddr;
    }
    return ctx().data->start(handle, skt, remote, [handle](const sockaddr_in& from) { return fromPeer(handle, from); });
}

bool handOverSession(int handle, int skt)
{
    // The threads start before the socket is published in Skt: until then the slot reads as
    // connecting, and neither a close nor a stop of the library can reach half-created threads.
    if (startDataPhase(handle, skt) < 0)
        return false;
    std::lock_guard<std::mutex> lk(ctx().sessionMutex);
    ctx().sessions[handle].Skt = skt;
    return true;
}

void sendToServers(const sockaddr_in servers[3], const std::function<void(sockaddr_in*)>& send)
{
    for (int k = 0; k < 3; ++k) {
        sockaddr_in to = servers[k];
        if (to.sin_addr.s_addr != 0)
            send(&to);
    }
}

int parseDid(const char* did, char* prefix, int32_t* serial, char* check)
{
    char formatted[64] = {};
    VIRU__DIDFormat(did, formatted);
    if (VIRU__CheckValidDID(formatted) != 0)
        return VIRU_ERROR_INVALID_ID;
    splitDid(formatted, prefix, serial, check);
    return 0;
}

}  // namespace viru

// Opening a client session to a device named by its ID: DID check, slot, network detection once a
// day, the servers' addresses, the session socket, then the LAN search, the P2P request with hole
// punching and the relay path, as ConnectPlan decides tick by tick. The protocol receive thread
// (ViruRecvProto.cpp) records the answers that the plan waits on.
#include <arpa/inet.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include "base/SdkUtil.h"
#include "p2p/session/ViruConnectPlan.h"
#include "p2p/wire/ViruProto.h"
#include "p2p/session/ViruContext.h"
#include "p2p/wire/ViruSocket.h"
#include "p2p/wire/ViruTrace.h"

namespace viru {

// Writes only the address field, so the port and family that the caller set beforehand stay as
// they are. On failure addr is left untouched.
int VIRU___ResolveHostName(const char* name, sockaddr_in* addr)
{
    in_addr a{};
    if (get_ipv4addr_byname(name, &a) != 0)
        return VIRU_ERROR_FAIL_TO_RESOLVE_NAME;
    addr->sin_addr = a;
    return 0;
}

namespace {

// Compares at most VIRU_INIT_STRING_MAX characters; strings that differ only beyond that count as
// the same.
bool sameServerString(const std::string& a, const std::string& b)
{
    return strncmp(a.c_str(), b.c_str(), VIRU_INIT_STRING_MAX) == 0;
}

}  // namespace

// The caller owns the returned socket and has to close it. The broadcast option is needed because
// the system refuses sends to a broadcast address without it.
int newBroadcastSocket()
{
    const int skt = socket_setup();
    if (skt < 0)
        return -1;
    int on = 1;
    setsockopt(skt, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on));
    return skt;
}

namespace {

// With anyPort a server's host is enough, whatever port it answers from; otherwise the port has to
// match too. Entries with a zero address are unresolved and match nobody.
bool isServer(const sockaddr_in servers[3], const sockaddr_in& from, bool anyPort)
{
    for (int k = 0; k < 3; ++k) {
        if (servers[k].sin_addr.s_addr == 0)
            continue;
        if (anyPort ? sameHost(servers[k], from) : sameAddr(servers[k], from))
            return true;
    }
    return false;
}

}  // namespace

// Greets up to three servers from one socket and derives the NAT type from the public ports they
// report back. Returns 0 even when no server answered, so callers have to look at bServerHelloAck.
// The servers array is filled before the socket is opened and is therefore set on the error
// returns as well.
int doNetworkDetect(st_Orvixnet_NetInfo* info, uint16_t udpPort, const std::string& serverString,
    sockaddr_in servers[3])
{
    memset(info, 0, sizeof(*info));
    info->bNamesResolved = 1;
    strcpy(info->MyLanIP, "0.0.0.0");
    strcpy(info->MyWanIP, "0.0.0.0");
    uint16_t publicPort[3] = {0, 0, 0};

    std::string own;
    {
        std::lock_guard<std::mutex> lk(ctx().netMutex);
        own = ctx().serverString;
    }
    const bool isOwn = sameServerString(serverString, own);
    const std::vector<std::string> names = splitServerNames(serverString);
    sockaddr_in addrs[3] = {unresolvedServer(), unresolvedServer(), unresolvedServer()};
    // One name that fails to resolve clears the flag, but the servers that did resolve are still
    // greeted.
    for (size_t k = 0; k < names.size(); ++k)
        if (!names[k].empty() && VIRU___ResolveHostName(names[k].c_str(), &addrs[k]) != 0)
            info->bNamesResolved = 0;
    for (int k = 0; k < 3; ++k)
        servers[k] = addrs[k];
    // Only the library's own servers are published to the context, where listens and connects pick
    // them up; addresses of a foreign server string stay with the caller.
    if (isOwn) {
        std::lock_guard<std::mutex> lk(ctx().netMutex);
        for (int k = 0; k < 3; ++k)
            ctx().serverAddrs[k] = addrs[k];
    }

    const int skt = newBroadcastSocket();
    if (skt < 0)
        return VIRU_ERROR_UDP_PORT_BIND_FAILED;
    if (bindSessionPort(skt, udpPort) < 0) {
        close(skt);
        return VIRU_ERROR_UDP_PORT_BIND_FAILED;
    }
    int greeted = 0;
    for (int k = 0; k < 3; ++k)
        if (addrs[k].sin_addr.s_addr != 0 && VIRU_Proto_Send_Hello(skt, &addrs[k]) > 0)
            ++greeted;

    // At most the first wait and two more: answers that are not ours do not prolong it. With no
    // greeting sent (no server resolved, no route) there is nothing to wait for.
    const int64_t deadline = int64_t(monoMs()) + scaledMs(kDetectFirstWaitMs) + 2 * scaledMs(kDetectNextWaitMs);
    // Counts down the answers from the regular server port and also selects the slot for the next
    // public port. It starts at 3 even when fewer servers were greeted; the wait then ends by
    // time-out.
    int remaining = greeted > 0 ? 3 : 0;
    bool otherPort = false;
    sockaddr_in lastFrom{};
    uint8_t payload[VIRU_MAX_PACKET_SIZE];
    while (remaining > 0) {
        const int64_t left = deadline - int64_t(monoMs());
        if (left <= 0)
            break;
        // The first wait applies until a server has answered from its regular port, the shorter of
        // next wait and time left after that.
        uint32_t wait = scaledMs(remaining == 3 ? kDetectFirstWaitMs : kDetectNextWaitMs);
        if (int64_t(wait) > left)
            wait = uint32_t(left);
        sockaddr_in from{};
        uint8_t type = 0;
        uint16_t size = 0;
        const int rc = VIRU_Proto_Recv_ALL(skt, &from, wait, &type, &size, payload, sizeof(payload));
        if (rc == VIRU_RECV_TIMEOUT || rc == VIRU_RECV_ERROR)
            break;
        // The port is left open here because an answer from another port of a server's host is
        // itself a finding for the NAT type. Skipped datagrams do not change the countdown.
        if (rc != VIRU_RECV_OK || type != MSG_HELLO_ACK || size != VIRU_SIZE_ADDR || !isServer(addrs, from, true))
            continue;
        sockaddr_in wan{};
        ntohAddr(payload, &wan);
        inet_ntop(AF_INET, &wan.sin_addr, info->MyWanIP, sizeof(info->MyWanIP));
        // With 3, 2 and 1 remaining this fills slots 0, 1 and 2. An answer from another port fills
        // the slot without moving on, so a following answer overwrites it.
        publicPort[3 - remaining] = ntohs(wan.sin_port);
        if (ntohs(from.sin_port) == VIRU_SERVER_PORT) {
            info->bServerReached = 1;
            info->bServerHelloAck = 1;
            lastFrom = from;
            --remaining;
        } else {
            otherPort = true;
        }
    }
    if (info->bServerHelloAck) {
        // Connecting a UDP socket sends nothing; it makes the system choose the route, after which
        // getsockname gives the LAN address instead of 0.0.0.0. It has to follow the receive loop,
        // since a connected socket takes datagrams from that one peer only.
        if (connect(skt, reinterpret_cast<sockaddr*>(&lastFrom), sizeof(lastFrom)) == 0) {
            sockaddr_in local{};
            socklen_t len = sizeof(local);
            if (getsockname(skt, reinterpret_cast<sockaddr*>(&local), &len) == 0)
                inet_ntop(AF_INET, &local.sin_addr, info->MyLanIP, sizeof(info->MyLanIP));
        }
    }
    // Two reported ports are needed for a verdict, else the type is 0. Ports 40000 and 40001 give
    // 3, as the mapping changes with the server; 40000 twice gives 2, or 1 when an answer also
    // came in from another server port.
    if (publicPort[0] == 0 || publicPort[1] == 0)
        info->NATType = 0;
    else if (publicPort[0] != publicPort[1])
        info->NATType = 3;
    else
        info->NATType = otherPort ? 1 : 2;
    {
        std::lock_guard<std::mutex> lk(ctx().netMutex);
        // The type is replaced even by a detection without an answer, while the addresses and
        // flags below keep the values of the last answered one.
        ctx().netInfo.NATType = info->NATType;
        // Only a detection that a server answered stands for a day; one without an answer is
        // remembered for a minute only (DetectGate).
        if (info->bServerHelloAck) {
            memcpy(ctx().netInfo.MyLanIP, info->MyLanIP, sizeof(ctx().netInfo.MyLanIP));
            memcpy(ctx().netInfo.MyWanIP, info->MyWanIP, sizeof(ctx().netInfo.MyWanIP));
            ctx().netInfo.bServerReached = info->bServerReached;
            ctx().netInfo.bServerHelloAck = info->bServerHelloAck;
            ctx().netInfo.bNamesResolved = info->bNamesResolved;
        }
    }
    close(skt);
    return 0;
}

namespace {

// The servers of an init string other than the library's own, through the resolution cache.
void serversFromCache(const std::string& serverString, sockaddr_in out[3])
{
    const std::vector<std::string> names = splitServerNames(serverString);
    for (int k = 0; k < 3; ++k)
        out[k] = unresolvedServer();
    // The first server name alone is the key for the lookup.
    const std::string first = names.empty() ? std::string() : names[0];
    int freeEntry = -1;
    // The cache's hour is measured on the monotonic clock: a step of the wall clock neither
    // keeps stale addresses nor throws fresh ones away.
    const int64_t now = monoSeconds();
    {
        std::lock_guard<std::mutex> lk(ctx().netMutex);
        if (ctx().serverCache.lookup(first, now, out, &freeEntry))
            return;
    }
    // Names are resolved without netMutex, because a slow name lookup would hold up every thread
    // that needs the lock. With no free entry the addresses are still used, just not stored.
    for (size_t k = 0; k < names.size(); ++k) {
        if (names[k].empty() || VIRU___ResolveHostName(names[k].c_str(), &out[k]) != 0)
            continue;
        if (freeEntry >= 0) {
            std::lock_guard<std::mutex> lk(ctx().netMutex);
            ctx().serverCache.store(freeEntry, int(k), names[k], out[k], now);
        }
    }
}

}  // namespace

namespace {

// Returns the session's handle or a negative error. Once the slot is claimed, each failing path
// has to release it, and once the socket is open, close that too; after a successful handover both
// stay with the session.
int connectDo(const char* prefix, int32_t serial, const char* check, char mode, uint16_t udpPort,
    const std::string& serverString)
{
    if (!ctx().initialized)
        return VIRU_ERROR_NOT_INITIALIZED;
    // Seven characters pass and eight are refused. This comes before the slot is claimed, so there
    // is nothing to release.
    if (strlen(prefix) >= 8 || strlen(check) >= 8 || serial < 0)
        return VIRU_ERROR_INVALID_ID;

    const int handle = claimSession(prefix, serial, check, false, nullptr);
    if (handle < 0)
        return VIRU_ERROR_MAX_SESSION;
    Session& s = ctx().sessions[handle];
    // This connect's own break record: a break made before it started, or aimed at another
    // device, does not reach it, and its start clears nobody else's.
    const uint64_t breakToken = ctx().connectBreaks.begin(s.DID);
    // Its destructor ends the break record on every way out, the early error returns included.
    struct BreakRecord {
        uint64_t token;
        ~BreakRecord() { ctx().connectBreaks.end(token); }
    } breakRecord{breakToken};

    // Network detection when none stands, shared with the connects that need it at the same time.
    std::string own;
    const int rc = detectNetworkIfDue(udpPort, &own);
    if (rc != 0) {
        releaseSlot(handle);
        return rc;
    }

    sockaddr_in servers[3];
    if (sameServerString(serverString, own)) {
        std::lock_guard<std::mutex> lk(ctx().netMutex);
        for (int k = 0; k < 3; ++k)
            servers[k] = ctx().serverAddrs[k];
    } else {
        serversFromCache(serverString, servers);
    }

    int port = 0;
    const int skt = openSessionSocket(udpPort, &port);
    if (skt < 0) {
        releaseSlot(handle);
        return VIRU_ERROR_UDP_PORT_BIND_FAILED;
    }
    setOwnAddrs(s, port);
    // Filled in before the receive thread starts, so that this write cannot run beside it.
    for (int k = 0; k < 3; ++k)
        s.P2PAddr[k] = servers[k];
    if (!startRecvProto(handle, skt)) {
        close(skt);
        releaseSlot(handle);
        return VIRU_ERROR_UDP_PORT_BIND_FAILED;
    }

    sendToServers(s.P2PAddr, [&](sockaddr_in* to) { VIRU_Proto_Send_Hello(skt, to); });
    // Has to be set before the first P2P request goes out: a later store could overwrite the
    // answer that the receive thread records.
    s.P2PReqResult = 1;

    ConnectPlan plan{static_cast<uint8_t>(mode)};
    for (;;) {
        // The plan sees the session only through this snapshot, taken afresh on each pass, since
        // the receive thread changes the fields meanwhile.
        ConnectPlan::Inputs in;
        in.ready = s.bSessionReady;
        in.p2pResult = s.P2PReqResult;
        in.relayState = s.RLYReqResult;
        in.needRelay = s.bNeedRelayServer;
        in.breakRequested = ctx().connectBreaks.broken(breakToken);
        const ConnectPlan::Step st = plan.next(in);
        // State changes are stored before the requests below are sent, so that they cannot wipe
        // out an answer to those requests.
        if (st.setNeedRelay)
            s.bNeedRelayServer = st.needRelay;
        if (st.setRelayState)
            s.RLYReqResult = st.relayState;
        if (st.lanSearch)
            VIRU_Proto_Send_LanSerch(skt, VIRU_LAN_SEARCH_PORT);
        if (st.p2pRequest) {
            sockaddr_in local;
            {
                std::lock_guard<std::mutex> lk(s.addrMutex);
                local = s.MyLocalAddr;
            }
            sendToServers(s.P2PAddr, [&](sockaddr_in* to) {
                VIRU_Proto_Send_P2PReq(skt, to, s.Prefix, s.SN, s.CheckCode, &local);
            });
        }
        if (st.listRequest)
            sendToServers(s.P2PAddr, [&](sockaddr_in* to) { VIRU_Proto_Send_ListReq1(skt, to, s.Prefix, s.SN, s.CheckCode); });
        if (st.relayRequest) {
            sockaddr_in relay;
            uint32_t magic;
            {
                // Address and magic word are copied under one lock to get a matching pair, and the
                // lock is free again before anything is sent.
                std::lock_guard<std::mutex> lk(s.addrMutex);
                relay = s.RLYAddr;
                magic = s.MagicWord;
            }
            sendToServers(s.P2PAddr, [&](sockaddr_in* to) {
                VIRU_Proto_Send_RlyReq(skt, to, s.Prefix, s.SN, s.CheckCode, &relay, magic);
            });
        }
        // Checked after the actions, so whatever the last step asks for is still carried out.
        if (st.finished)
            break;
        // A step without a tick only looks again; a short pause keeps that from spinning.
        sleepMs(st.sleep ? scaledMs(kTickMs) : 1);
    }

    int result = ConnectPlan::result(s.P2PReqResult, s.bSessionReady, ctx().connectBreaks.broken(breakToken), handle);

    // The receive thread has to be gone before the socket is handed over or closed; otherwise it
    // would read beside the session's next user or from a closed descriptor.
    s.bExit_recv_proto = true;
    if (s.recvProto.joinable())
        s.recvProto.join();

    // A library stopped while this connect ran gets no session it could never close.
    if (result == handle && !ctx().initialized)
        result = VIRU_ERROR_NOT_INITIALIZED;
    if (result == handle) {
        dumpSessionInfo(handle);
        sleepMs(scaledMs(kDataStartDelayMs));
        if (!handOverSession(handle, skt))
            result = VIRU_ERROR_UDP_PORT_BIND_FAILED;
    }
    // Shared end of all failures after the receive thread ran, a failed handover included. The
    // thread is already joined, so nothing there still uses the socket.
    if (result < 0) {
        close(skt);
        releaseSlot(handle);
    }
    return result;
}

}  // namespace

// Splits at the first two dashes: ABC-000123-XYZ gives prefix ABC, serial 123 and check XYZ. With
// fewer than two dashes the outputs stay untouched. Both text buffers need 17 zeroed bytes, since
// up to 16 characters are copied and no terminator is added to a full copy.
void splitDid(const char* did, char* prefix, int32_t* serial, char* check)
{
    const char* d1 = strchr(did, '-');
    const char* d2 = d1 ? strchr(d1 + 1, '-') : nullptr;
    if (!d1 || !d2)
        return;
    const size_t pl = size_t(d1 - did) < 16 ? size_t(d1 - did) : 16;
    memcpy(prefix, did, pl);
    char middle[64] = {};
    // Cut to 63 characters, which leaves the last zero byte of the buffer as terminator.
    const size_t ml = size_t(d2 - d1 - 1) < sizeof(middle) - 1 ? size_t(d2 - d1 - 1) : sizeof(middle) - 1;
    memcpy(middle, d1 + 1, ml);
    // A serial number beyond the int range is negative here and refused as an invalid ID.
    const long long v = strtoll(middle, nullptr, 10);
    *serial = v > 0x7FFFFFFFLL ? -1 : int32_t(v);
    strncpy(check, d2 + 1, 16);
}

namespace {

// A null serverString stands for the library's own servers; an empty string is not null and is
// passed on as it is.
int connectText(const char* did, char mode, uint16_t udpPort, const std::string* serverString)
{
    char prefix[17] = {};
    char check[17] = {};
    int32_t serial = 0;
    if (parseDid(did, prefix, &serial, check) != 0)
        return VIRU_ERROR_INVALID_ID;
    if (serverString)
        return connectDo(prefix, serial, check, mode, udpPort, *serverString);
    std::string own;
    {
        // Copied out because the connect runs for long and must not hold netMutex meanwhile.
        std::lock_guard<std::mutex> lk(ctx().netMutex);
        own = ctx().serverString;
    }
    return connectDo(prefix, serial, check, mode, udpPort, own);
}

}  // namespace

}  // namespace viru

using namespace viru;

int VIRU_Connect(const char* did, char mode, uint16_t udpPort) { return connectText(did, mode, udpPort, nullptr); }

// A null server string becomes an empty one here, so it does not fall back to the library's own
// servers. Text beyond 1024 characters is cut off.
int VIRU_ConnectByServer(const char* did, char mode, uint16_t udpPort, const char* serverString)
{
    const std::string servers = serverString ? std::string(serverString).substr(0, 1024) : std::string();
    return connectText(did, mode, udpPort, &servers);
}

// Detects on every call without asking the gate first, then records whether a server answered. A
// failure to open or bind the socket records nothing.
int VIRU_NetworkDetect(st_Orvixnet_NetInfo* info, uint16_t udpPort)
{
    if (!ctx().initialized)
        return VIRU_ERROR_NOT_INITIALIZED;
    if (!info)
        return VIRU_ERROR_INVALID_PARAMETER;
    std::string own;
    {
        std::lock_guard<std::mutex> lk(ctx().netMutex);
        own = ctx().serverString;
    }
    sockaddr_in servers[3];
    const int rc = doNetworkDetect(info, udpPort, own, servers);
    if (rc == 0)
        ctx().detectGate.record(info->bServerHelloAck != 0);
    return rc;
}

// The outcome is not recorded in the detection gate, unlike that of VIRU_NetworkDetect. The local
// servers array only takes the addresses that doNetworkDetect hands back, and they are dropped on
// return.
int VIRU_NetworkDetectByServer(st_Orvixnet_NetInfo* info, uint16_t udpPort, const char* serverString)
{
    if (!ctx().initialized)
        return VIRU_ERROR_NOT_INITIALIZED;
    if (!info)
        return VIRU_ERROR_INVALID_PARAMETER;
    sockaddr_in servers[3];
    return doNetworkDetect(info, udpPort, serverString ? serverString : "", servers);
}

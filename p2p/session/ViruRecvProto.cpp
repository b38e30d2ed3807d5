// The protocol receive thread of a session being set up: it answers what needs an answer at once
// (punch packets, relay greetings) and records the servers' and the relays' answers in the session
// record, where the connecting thread reads them. It ends when the session is ready or when its
// owner sets bExit_recv_proto.
//
// Senders are checked: server answers count only from the session's three servers, relay answers
// only from a relay that was greeted (and the port answer only from the relay in use), and punch and
// ready packets only with the wanted DID.
#include <arpa/inet.h>
#include <string.h>
#include <time.h>

#include "p2p/wire/ViruProto.h"
#include "p2p/session/ViruContext.h"
#include "p2p/wire/ViruWire.h"

namespace viru {

namespace {

constexpr size_t kPayloadBuffer = VIRU_MAX_PACKET_SIZE;
constexpr int kRepeats = 4;

bool fromServer(const Session& s, const sockaddr_in& from)
{
    for (const sockaddr_in& p : s.P2PAddr)
        if (p.sin_addr.s_addr != 0 && sameAddr(p, from))
            return true;
    return false;
}

// The punch targets are few (the servers' orders and the LAN answers); a bound keeps a flood of
// forged punch packets from growing the list.
constexpr size_t kMaxPunched = 16;

void notePunched(Session& s, const sockaddr_in& to)
{
    for (const sockaddr_in& p : s.punched)
        if (sameAddr(p, to))
            return;
    if (s.punched.size() < kMaxPunched)
        s.punched.push_back(to);
}

bool fromPunched(const Session& s, const sockaddr_in& from)
{
    for (const sockaddr_in& p : s.punched)
        if (sameAddr(p, from))
            return true;
    return false;
}

bool fromGreetedRelay(const Session& s, const sockaddr_in& from)
{
    for (const sockaddr_in& r : s.relays)
        if (sameAddr(r, from))
            return true;
    return false;
}

void becomeReady(Session& s, const sockaddr_in& from, uint8_t mode)
{
    {
        std::lock_guard<std::mutex> lk(s.addrMutex);
        s.RemoteAddr = from;
    }
    s.ConnectTime = int32_t(time(nullptr));
    s.ConnectionMode = mode;
    if (mode == 1)
        s.RLYReqResult = 1;
    // Last: the connect reads the fields above once it sees the flag.
    s.bSessionReady = true;
    s.bExit_recv_proto = true;
}

void repeatGap(int i)
{
    if (i + 1 < kRepeats)
        sleepMs(scaledMs(kRepeatGapMs));
}

void handleLoginAnswer(Session& s, int8_t result)
{
    s.LoginResult = result;
    if (result == 0)
        ctx().lastLoginTime = monoSeconds();
}

}  // namespace

void handleProtoMessage(int handle, uint8_t type, const uint8_t* p, uint16_t size, sockaddr_in from)
{
    Session& s = ctx().sessions[handle];
    const int skt = s.sock;
    char prefix[8], check[8];
    uint32_t serial = 0;

    switch (type) {
    case MSG_HELLO_ACK: {
        sockaddr_in wan{};
        if (!fromServer(s, from) || VIRU_Proto_Read_Addr(p, size, &wan) != 0)
            return;
        // A server answers again: a remembered unanswered detection no longer holds connects back.
        ctx().detectGate.serverAnswered();
        sockaddr_in bound{};
        socklen_t len = sizeof(bound);
        getsockname(skt, reinterpret_cast<sockaddr*>(&bound), &len);
        char lan[16];
        {
            std::lock_guard<std::mutex> lk(ctx().netMutex);
            memcpy(lan, ctx().netInfo.MyLanIP, sizeof(lan));
        }
        std::lock_guard<std::mutex> lk(s.addrMutex);
        s.MyWanAddr = wan;
        s.MyLocalAddr = sockaddr_in{};
        s.MyLocalAddr.sin_family = AF_INET;
        s.MyLocalAddr.sin_port = bound.sin_port;
        inet_pton(AF_INET, lan, &s.MyLocalAddr.sin_addr);
        return;
    }
    case MSG_DEV_LGN_ACK: {
        int8_t r = 0;
        if (fromServer(s, from) && VIRU_Proto_Read_Result(p, size, &r) == 0)
            handleLoginAnswer(s, r);
        return;
    }
    case MSG_DEV_LGN_ACK_CRC: {
        if (!fromServer(s, from))
            return;
        uint8_t plain[kPayloadBuffer + 4];
        const int n = CRCDec(p, size, plain, int(sizeof(plain)));
        int8_t r = 0;
        if (n > 0 && VIRU_Proto_Read_Result(plain, size_t(n), &r) == 0)
            handleLoginAnswer(s, r);
        return;
    }
    case MSG_P2P_REQ_ACK: {
        int8_t r = 0;
        if (!fromServer(s, from) || VIRU_Proto_Read_Result(p, size, &r) != 0)
            return;
        // An accepted, invalid-ID or invalid-prefix answer stands; a not-online one can still be
        // overtaken by another server's answer.
        int8_t cur = s.P2PReqResult;
        while ((cur == 1 || cur == -2) && !s.P2PReqResult.compare_exchange_weak(cur, r)) {
        }
        return;
    }
    case MSG_PUNCH_TO: {
        sockaddr_in peer{};
        if (!fromServer(s, from) || VIRU_Proto_Read_Addr(p, size, &peer) != 0)
            return;
        notePunched(s, peer);
        for (int i = 0; i < kRepeats && !s.bExit_recv_proto; ++i) {
            VIRU_Proto_Send_PunchPkt(skt, &peer, s.Prefix, s.SN, s.CheckCode);
            repeatGap(i);
        }
        return;
    }
    case MSG_PUNCH_PKT: {
        if (VIRU_Proto_Read_PunchPkt(p, size, prefix, &serial, check) != 0 || !didMatches(s, prefix, serial, check))
            return;
        if (s.bDeviceRole == 0) {
            notePunched(s, from);
            VIRU_Proto_Send_PunchPkt(skt, &from, s.Prefix, s.SN, s.CheckCode);
            return;
        }
        for (int i = 0; i < kRepeats; ++i) {
            VIRU_Proto_Send_P2PRdy(skt, &from, s.Prefix, s.SN, s.CheckCode);
            repeatGap(i);
        }
        becomeReady(s, from, 0);
        return;
    }
    case MSG_P2P_RDY:
        // Only from an address this connect punched towards: the device the servers named or one
        // that answered the LAN search, like every other answer, never any sender knowing the ID.
        if (!fromPunched(s, from))
            return;
        if (VIRU_Proto_Read_P2PRdy(p, size, prefix, &serial, check) == 0 && didMatches(s, prefix, serial, check))
            becomeReady(s, from, 0);
        return;
    case MSG_LIST_REQ_ACK: {
        const uint8_t state = s.RLYReqResult;
        const int8_t needRelay = s.bNeedRelayServer;
        if (!fromServer(s, from) || !(state == 251 || (state == 252 && needRelay > 0)))
            return;
        sockaddr_in list[kMaxRelays];
        int count = 0;
        if (VIRU_Proto_Read_ListReqAck(p, size, list, kMaxRelays, &count) != 0)
            return;
        s.RLYReqResult = 252;
        s.relays.assign(list, list + (count > 0 ? count : 0));
        if (count <= 0)
            return;
        if (s.bNeedRelayServer > 0) {
            VIRU_Proto_Send_RlyHello(skt, &list[count - 1]);
            return;
        }
        for (int i = 0; i < count && !s.bExit_recv_proto; ++i) {
            if (i == count - 1 && count > 1)
                sleepMs(scaledMs(kRelayHelloPauseMs));
            VIRU_Proto_Send_RlyHello(skt, &list[i]);
        }
        return;
    }
    case MSG_RLY_HELLO_ACK: {
        const uint8_t state = s.RLYReqResult;
        if ((state != 251 && state != 252) || !fromGreetedRelay(s, from))
            return;
        s.RLYReqResult = 253;
        {
            std::lock_guard<std::mutex> lk(s.addrMutex);
            s.RLYAddr = from;
        }
        VIRU_Proto_Send_RlyPort(skt, &from);
        return;
    }
    case MSG_RLY_PORT_ACK: {
        const uint8_t state = s.RLYReqResult;
        if (state != 251 && state != 252 && state != 253)
            return;
        uint32_t magic = 0;
        uint16_t port = 0;
        sockaddr_in relay;
        {
            std::lock_guard<std::mutex> lk(s.addrMutex);
            if (s.RLYAddr.sin_addr.s_addr == 0 || !sameAddr(s.RLYAddr, from))
                return;
            if (VIRU_Proto_Read_RlyPortAck(p, size, &magic, &port) != 0)
                return;
            s.RLYAddr.sin_port = htons(port);
            s.MagicWord = magic;
            relay = s.RLYAddr;
        }
        s.RLYReqResult = 254;
        for (const sockaddr_in& server : s.P2PAddr)
            if (server.sin_addr.s_addr != 0) {
                sockaddr_in to = server;
                VIRU_Proto_Send_RlyReq(skt, &to, s.Prefix, s.SN, s.CheckCode, &relay, magic);
            }
        return;
    }
    case MSG_RLY_REQ_ACK:
        if (fromServer(s, from) && size == VIRU_SIZE_RESULT)
            s.RLYReqResult = 255;
        return;
    case MSG_RLY_TO: {
        sockaddr_in relay{};
        uint32_t magic = 0;
        if (!fromServer(s, from) || VIRU_Proto_Read_RlyTo(p, size, &relay, &magic) != 0)
            return;
        s.rlyPktAddr = relay;
        for (int i = 0; i < kRepeats && !s.bExit_recv_proto; ++i) {
            VIRU_Proto_Send_RlyPkt(skt, &relay, s.Prefix, s.SN, s.CheckCode, s.bDeviceRole, magic);
            repeatGap(i);
        }
        return;
    }
    case MSG_RLY_RDY:
        if (s.rlyPktAddr.sin_addr.s_addr == 0 || !sameAddr(s.rlyPktAddr, from))
            return;
        if (VIRU_Proto_Read_RlyRdy(p, size, prefix, &serial, check) == 0 && didMatches(s, prefix, serial, check))
            becomeReady(s, from, 1);
        return;
    case MSG_SDEV_RUN:
        // The servers ask a device that shares its bandwidth to relay for others.
        if (s.bDeviceRole == 1 && size == 0 && fromServer(s, from)) {
            if (const auto start = ctx().superDevice.start.load())
                start(s.Prefix, s.SN, s.CheckCode);
        }
        return;
    default:
        return;
    }
}

void recvProtoThread(int handle)
{
    Session& s = ctx().sessions[handle];
    uint8_t payload[kPayloadBuffer];
    while (!s.bExit_recv_proto) {
        sockaddr_in from{};
        uint8_t type = 0;
        uint16_t size = 0;
        const int rc = VIRU_Proto_Recv_ALL(s.sock, &from, scaledMs(kProtoRecvWaitMs), &type, &size, payload,
            sizeof(payload));
        if (rc != VIRU_RECV_OK)
            continue;
        handleProtoMessage(handle, type, payload, size, from);
    }
}

}  // namespace viru

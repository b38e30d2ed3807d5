/*
 * Builds the protocol's messages and sends them over the caller's socket, and receives and checks
 * one datagram at a time. A typical sender lets a writer fill the payload of a zeroed Datagram;
 * Datagram::send then completes the head and sendBuilt passes the whole to SendMessage and traces
 * the outcome. The _CRC senders scramble the payload between these two steps. A writer refuses
 * with a negative size, which runs through scramble and send and keeps the message from going out.
 * VIRU_Proto_Recv_ALL is the way back, and no state is kept between calls.
 */
#include "p2p/wire/ViruProto.h"

#include <arpa/inet.h>
#include <stdlib.h>
#include <string.h>

#include "p2p/wire/ViruSocket.h"
#include "p2p/wire/ViruTrace.h"
#include "base/WireBytes.h"

namespace {

enum : uint32_t { kTraceProto = 0x10 };

// Sends head + payload already built in datagram and traces the outcome.
int sendBuilt(int skt, struct sockaddr_in* to, uint8_t* datagram, size_t length, const char* name)
{
    // Null is caught here for every message but the LAN search, which has no single receiver.
    if (!to)
        return -1;
    int r = SendMessage(datagram, length, skt, to);
    char host[INET_ADDRSTRLEN] = {0};
    inet_ntop(AF_INET, &to->sin_addr, host, sizeof(host));
    VIRU_VX_DebugTrace(kTraceProto, "%s to %s:%d%s\n", name, host, ntohs(to->sin_port), r < 0 ? " failed" : "");
    return r;
}

// A datagram of at most VIRU_MAX_PACKET_SIZE bytes, zeroed, whose payload a writer fills.
struct Datagram {
    // Zeroed so that bytes a writer leaves alone go out as 0 and not as leftovers from the stack.
    uint8_t bytes[VIRU_MAX_DATAGRAM_SIZE] = {};
    uint8_t* payload() { return bytes + VIRU_HEADER_SIZE; }
    static constexpr size_t capacity() { return VIRU_MAX_DATAGRAM_SIZE - VIRU_HEADER_SIZE; }
    // Finishes the head for a payload of size (a writer's result) and sends.
    int send(int skt, struct sockaddr_in* to, uint8_t type, int size, const char* name)
    {
        // A writer's refusal ends here as -1, before a head is written or anything sent.
        if (size < 0)
            return -1;
        VIRU_Proto_Write_Header(bytes, type, uint16_t(size));
        return sendBuilt(skt, to, bytes, VIRU_HEADER_SIZE + size_t(size), name);
    }
};

int sendEmpty(int skt, struct sockaddr_in* to, uint8_t type, const char* name)
{
    Datagram d;
    return d.send(skt, to, type, 0, name);
}

// Scrambles the plain payload already written at d.payload() in place of itself.
int scramble(Datagram& d, int plainSize, const char* key)
{
    // Passed on so that send refuses the message, and so that the cast to size_t below does not
    // make a huge number of a negative one.
    if (plainSize < 0)
        return -1;
    // A copy, because VIRU_CRCEnc writes its output where the plain bytes lie. plainSize must not
    // exceed VIRU_MAX_PACKET_SIZE.
    uint8_t plain[VIRU_MAX_PACKET_SIZE];
    memcpy(plain, d.payload(), size_t(plainSize));
    // This result, not plainSize, becomes the payload size in the head, so the scrambled form may
    // differ in length from the plain one.
    return VIRU_CRCEnc(plain, plainSize, d.payload(), int(Datagram::capacity()), key);
}

} // namespace

int VIRU_Proto_Send_Hello(int skt, struct sockaddr_in* to) { return sendEmpty(skt, to, MSG_HELLO, "MSG_HELLO"); }

// The payload is the address in reported. As an argument of send, the writer runs before send's
// body, so the payload and its size are there when the head is written; the other senders that
// nest the two calls rely on the same order.
int VIRU_Proto_Send_HelloAck(int skt, struct sockaddr_in* to, const struct sockaddr_in* reported)
{
    Datagram d;
    return d.send(skt, to, MSG_HELLO_ACK, VIRU_Proto_Write_Addr(d.payload(), d.capacity(), reported), "MSG_HELLO_ACK");
}

int VIRU_Proto_Send_HelloTo(int skt, struct sockaddr_in* to, const struct sockaddr_in* first,
    const struct sockaddr_in* second)
{
    Datagram d;
    return d.send(skt, to, MSG_HELLO_TO, VIRU_Proto_Write_HelloTo(d.payload(), d.capacity(), first, second),
        "MSG_HELLO_TO");
}

int VIRU_Proto_Send_HelloToAck(int skt, struct sockaddr_in* to)
{
    return sendEmpty(skt, to, MSG_HELLO_TO_ACK, "MSG_HELLO_TO_ACK");
}

int VIRU_Proto_Send_QueryDID(int skt, struct sockaddr_in* to, const char* text)
{
    Datagram d;
    return d.send(skt, to, MSG_QUERY_DID, VIRU_Proto_Write_QueryDID(d.payload(), d.capacity(), text), "MSG_QUERY_DID");
}

int VIRU_Proto_Send_QueryDIDAck(int skt, struct sockaddr_in* to, const char* text)
{
    Datagram d;
    return d.send(skt, to, MSG_QUERY_DID_ACK, VIRU_Proto_Write_QueryDID(d.payload(), d.capacity(), text),
        "MSG_QUERY_DID_ACK");
}

int VIRU_Proto_Send_DevLgn(int skt, struct sockaddr_in* to, const char* prefix, uint32_t serial, const char* check,
    uint8_t natType, uint8_t major, uint8_t minor, uint8_t patch, const struct sockaddr_in* addr)
{
    Datagram d;
    int n = VIRU_Proto_Write_DevLgn(d.payload(), d.capacity(), prefix, serial, check, natType, major, minor, patch, addr);
    return d.send(skt, to, MSG_DEV_LGN, n, "MSG_DEV_LGN");
}

// The payload is that of VIRU_Proto_Send_DevLgn, scrambled with key; a type of its own tells the
// two forms apart.
int VIRU_Proto_Send_DevLgn_CRC(int skt, struct sockaddr_in* to, const char* prefix, uint32_t serial,
    const char* check, uint8_t natType, uint8_t major, uint8_t minor, uint8_t patch, const struct sockaddr_in* addr,
    const char* key)
{
    Datagram d;
    int n = VIRU_Proto_Write_DevLgn(d.payload(), d.capacity(), prefix, serial, check, natType, major, minor, patch, addr);
    return d.send(skt, to, MSG_DEV_LGN_CRC, scramble(d, n, key), "MSG_DEV_LGN_CRC");
}

int VIRU_Proto_Send_DevLgnAck(int skt, struct sockaddr_in* to, int8_t result)
{
    Datagram d;
    return d.send(skt, to, MSG_DEV_LGN_ACK, VIRU_Proto_Write_Result(d.payload(), d.capacity(), result),
        "MSG_DEV_LGN_ACK");
}

int VIRU_Proto_Send_DevLgnAck_CRC(int skt, struct sockaddr_in* to, int8_t result, const char* key)
{
    Datagram d;
    int n = VIRU_Proto_Write_Result(d.payload(), d.capacity(), result);
    return d.send(skt, to, MSG_DEV_LGN_ACK_CRC, scramble(d, n, key), "MSG_DEV_LGN_ACK_CRC");
}

int VIRU_Proto_Send_P2PReq(int skt, struct sockaddr_in* to, const char* prefix, uint32_t serial, const char* check,
    const struct sockaddr_in* addr)
{
    Datagram d;
    return d.send(skt, to, MSG_P2P_REQ, VIRU_Proto_Write_P2PReq(d.payload(), d.capacity(), prefix, serial, check, addr),
        "MSG_P2P_REQ");
}

int VIRU_Proto_Send_P2PReqAck(int skt, struct sockaddr_in* to, int8_t result)
{
    Datagram d;
    return d.send(skt, to, MSG_P2P_REQ_ACK, VIRU_Proto_Write_Result(d.payload(), d.capacity(), result),
        "MSG_P2P_REQ_ACK");
}

int VIRU_Proto_Send_PunchTo(int skt, struct sockaddr_in* to, const struct sockaddr_in* addr)
{
    Datagram d;
    return d.send(skt, to, MSG_PUNCH_TO, VIRU_Proto_Write_Addr(d.payload(), d.capacity(), addr), "MSG_PUNCH_TO");
}

// Defines the senders whose writer takes only the parts of a DID. Name is joined into both the
// sender's and the writer's name, and #Type turns the constant's name into the trace text:
// PunchPkt with MSG_PUNCH_PKT gives VIRU_Proto_Send_PunchPkt, which calls
// VIRU_Proto_Write_PunchPkt and traces "MSG_PUNCH_PKT". A new line below therefore needs a writer
// of the matching name.
#define VIRU_DID_ONLY_SENDER(Name, Type)                                                                  \
    int VIRU_Proto_Send_##Name(int skt, struct sockaddr_in* to, const char* prefix, uint32_t serial,       \
        const char* check)                                                                               \
    {                                                                                                    \
        Datagram d;                                                                                      \
        return d.send(skt, to, Type, VIRU_Proto_Write_##Name(d.payload(), d.capacity(), prefix, serial, check), \
            #Type);                                                                                      \
    }
VIRU_DID_ONLY_SENDER(PunchPkt, MSG_PUNCH_PKT)
VIRU_DID_ONLY_SENDER(P2PRdy, MSG_P2P_RDY)
VIRU_DID_ONLY_SENDER(RlyRdy, MSG_RLY_RDY)
VIRU_DID_ONLY_SENDER(ListReq1, MSG_LIST_REQ1)
VIRU_DID_ONLY_SENDER(SDevLgn, MSG_SDEV_LGN)
VIRU_DID_ONLY_SENDER(MGMDumpLoginDID1, MSG_MGM_DUMP_LOGIN_DID_1)
#undef VIRU_DID_ONLY_SENDER

int VIRU_Proto_Send_RSLgn(int skt, struct sockaddr_in* to, const char* prefix, uint32_t serial, const char* check,
    uint32_t first, uint32_t second)
{
    Datagram d;
    return d.send(skt, to, MSG_RS_LGN,
        VIRU_Proto_Write_RSLgn(d.payload(), d.capacity(), prefix, serial, check, first, second), "MSG_RS_LGN");
}

int VIRU_Proto_Send_RSLgnAck(int skt, struct sockaddr_in* to, int8_t result)
{
    Datagram d;
    return d.send(skt, to, MSG_RS_LGN_ACK, VIRU_Proto_Write_Result(d.payload(), d.capacity(), result),
        "MSG_RS_LGN_ACK");
}

int VIRU_Proto_Send_RlyReqAck(int skt, struct sockaddr_in* to, int8_t result)
{
    Datagram d;
    return d.send(skt, to, MSG_RLY_REQ_ACK, VIRU_Proto_Write_Result(d.payload(), d.capacity(), result),
        "MSG_RLY_REQ_ACK");
}

int VIRU_Proto_Send_ListReq(int skt, struct sockaddr_in* to) { return sendEmpty(skt, to, MSG_LIST_REQ, "MSG_LIST_REQ"); }
int VIRU_Proto_Send_RlyHello(int skt, struct sockaddr_in* to)
{
    return sendEmpty(skt, to, MSG_RLY_HELLO, "MSG_RLY_HELLO");
}
int VIRU_Proto_Send_RlyHelloAck(int skt, struct sockaddr_in* to)
{
    return sendEmpty(skt, to, MSG_RLY_HELLO_ACK, "MSG_RLY_HELLO_ACK");
}
int VIRU_Proto_Send_RlyPort(int skt, struct sockaddr_in* to) { return sendEmpty(skt, to, MSG_RLY_PORT, "MSG_RLY_PORT"); }
int VIRU_Proto_Send_SDevRun(int skt, struct sockaddr_in* to) { return sendEmpty(skt, to, MSG_SDEV_RUN, "MSG_SDEV_RUN"); }
int VIRU_Proto_Send_Alive(int skt, struct sockaddr_in* to) { return sendEmpty(skt, to, MSG_ALIVE, "MSG_ALIVE"); }
int VIRU_Proto_Send_AliveAck(int skt, struct sockaddr_in* to)
{
    return sendEmpty(skt, to, MSG_ALIVE_ACK, "MSG_ALIVE_ACK");
}
int VIRU_Proto_Send_Close(int skt, struct sockaddr_in* to) { return sendEmpty(skt, to, MSG_CLOSE, "MSG_CLOSE"); }
int VIRU_Proto_Send_MGMDumpLoginDID(int skt, struct sockaddr_in* to)
{
    return sendEmpty(skt, to, MSG_MGM_DUMP_LOGIN_DID, "MSG_MGM_DUMP_LOGIN_DID");
}
int VIRU_Proto_Send_MGMDumpLoginDIDDetail(int skt, struct sockaddr_in* to)
{
    return sendEmpty(skt, to, MSG_MGM_DUMP_LOGIN_DID_DETAIL, "MSG_MGM_DUMP_LOGIN_DID_DETAIL");
}

// Puts count addresses from relays into one message. Returns -2 when count is negative or too
// large or the writer refuses, -3 when memory runs out, otherwise the result of sendBuilt.
int VIRU_Proto_Send_ListReqAck(int skt, struct sockaddr_in* to, int count, const struct sockaddr_in* relays)
{
    // The sign of count is tested first, since as a size_t a negative one would turn huge. The
    // limit covers the head, the list head and VIRU_WIRE_ADDR_SIZE bytes for each address.
    if (count < 0 || VIRU_HEADER_SIZE + VIRU_SIZE_LIST_HEAD + size_t(count) * VIRU_WIRE_ADDR_SIZE > VIRU_MAX_PACKET_SIZE)
        return -2;
    size_t payloadSize = VIRU_SIZE_LIST_HEAD + size_t(count) * VIRU_WIRE_ADDR_SIZE;
    uint8_t* datagram = static_cast<uint8_t*>(calloc(1, VIRU_HEADER_SIZE + payloadSize));
    if (!datagram)
        return -3;
    int n = VIRU_Proto_Write_ListReqAck(datagram + VIRU_HEADER_SIZE, payloadSize, relays, count);
    int r = -2;
    if (n >= 0) {
        VIRU_Proto_Write_Header(datagram, MSG_LIST_REQ_ACK, uint16_t(n));
        r = sendBuilt(skt, to, datagram, VIRU_HEADER_SIZE + size_t(n), "MSG_LIST_REQ_ACK");
    }
    // Reached whether or not the message went out, so nothing between calloc and here may return.
    free(datagram);
    return r;
}

int VIRU_Proto_Send_RlyPortAck(int skt, struct sockaddr_in* to, uint32_t magic, uint16_t port)
{
    Datagram d;
    return d.send(skt, to, MSG_RLY_PORT_ACK, VIRU_Proto_Write_RlyPortAck(d.payload(), d.capacity(), magic, port),
        "MSG_RLY_PORT_ACK");
}

int VIRU_Proto_Send_ByteCount(int skt, struct sockaddr_in* to, uint32_t count)
{
    Datagram d;
    return d.send(skt, to, MSG_RLY_BYTE_COUNT, VIRU_Proto_Write_ByteCount(d.payload(), d.capacity(), count),
        "MSG_RLY_BYTE_COUNT");
}

int VIRU_Proto_Send_RlyReq(int skt, struct sockaddr_in* to, const char* prefix, uint32_t serial, const char* check,
    const struct sockaddr_in* relay, uint32_t magic)
{
    Datagram d;
    return d.send(skt, to, MSG_RLY_REQ,
        VIRU_Proto_Write_RlyReq(d.payload(), d.capacity(), prefix, serial, check, relay, magic), "MSG_RLY_REQ");
}

int VIRU_Proto_Send_RlyTo(int skt, struct sockaddr_in* to, const struct sockaddr_in* relay, uint32_t magic)
{
    Datagram d;
    return d.send(skt, to, MSG_RLY_TO, VIRU_Proto_Write_RlyTo(d.payload(), d.capacity(), relay, magic), "MSG_RLY_TO");
}

int VIRU_Proto_Send_RlyPkt(int skt, struct sockaddr_in* to, const char* prefix, uint32_t serial, const char* check,
    uint8_t role, uint32_t magic)
{
    Datagram d;
    return d.send(skt, to, MSG_RLY_PKT,
        VIRU_Proto_Write_RlyPkt(d.payload(), d.capacity(), prefix, serial, check, role, magic), "MSG_RLY_PKT");
}

int VIRU_Proto_Send_SDevLgn_CRC(int skt, struct sockaddr_in* to, const char* prefix, uint32_t serial,
    const char* check, const char* key)
{
    Datagram d;
    int n = VIRU_Proto_Write_SDevLgn(d.payload(), d.capacity(), prefix, serial, check);
    return d.send(skt, to, MSG_SDEV_LGN_CRC, scramble(d, n, key), "MSG_SDEV_LGN_CRC");
}

int VIRU_Proto_Send_SDevLgnAck(int skt, struct sockaddr_in* to, const struct sockaddr_in* addr)
{
    Datagram d;
    return d.send(skt, to, MSG_SDEV_LGN_ACK, VIRU_Proto_Write_Addr(d.payload(), d.capacity(), addr),
        "MSG_SDEV_LGN_ACK");
}

int VIRU_Proto_Send_SDevLgnAck_CRC(int skt, struct sockaddr_in* to, const struct sockaddr_in* addr, const char* key)
{
    Datagram d;
    int n = VIRU_Proto_Write_Addr(d.payload(), d.capacity(), addr);
    return d.send(skt, to, MSG_SDEV_LGN_ACK_CRC, scramble(d, n, key), "MSG_SDEV_LGN_ACK_CRC");
}

int VIRU_Proto_Send_MGMLogControl(int skt, struct sockaddr_in* to, uint8_t value)
{
    Datagram d;
    return d.send(skt, to, MSG_MGM_LOG_CONTROL, VIRU_Proto_Write_MGMLogControl(d.payload(), d.capacity(), value),
        "MSG_MGM_LOG_CONTROL");
}

// Splits data into pieces of at most VIRU_MGM_FRAGMENT_MAX bytes and sends each as a message of
// its own, with its number, the total and its length in the header. Returns -1 for refused
// arguments, otherwise the first failure or the result of the last send.
int VIRU_Proto_Send_MGMRemoteManagement(int skt, struct sockaddr_in* to, uint8_t firstCode, uint8_t secondCode,
    const uint8_t* data, uint32_t length)
{
    if (length > 0xFFFF || (length > 0 && !data))
        return -1;
    // Division rounded up: two full pieces give 2 + 0, one byte more gives 2 + 1 = 3. An empty
    // message gives 0, raised to 1 below so that its header still goes out.
    uint32_t fragments = length / VIRU_MGM_FRAGMENT_MAX + (length % VIRU_MGM_FRAGMENT_MAX ? 1 : 0);
    if (fragments == 0)
        fragments = 1;
    int r = -1;
    for (uint32_t k = 0; k < fragments; ++k) {
        uint32_t offset = k * VIRU_MGM_FRAGMENT_MAX;
        // A full piece, except perhaps the last, which takes the remainder. offset is at most
        // length here, so the unsigned subtraction cannot wrap; for an empty message both are 0.
        uint32_t piece = length - offset < uint32_t(VIRU_MGM_FRAGMENT_MAX) ? length - offset : uint32_t(VIRU_MGM_FRAGMENT_MAX);
        Datagram d;
        VIRU_Proto_Write_MGMRemoteManagement(d.payload(), d.capacity(), firstCode, secondCode, uint8_t(k),
            uint8_t(fragments), uint16_t(piece));
        if (piece > 0)
            memcpy(d.payload() + VIRU_MGM_HEADER_SIZE, data + offset, piece);
        // Pieces go out in order with no wait for an answer. When one fails, those before it have
        // already been handed over, so a caller that tries again sends them twice.
        r = d.send(skt, to, MSG_MGM_REMOTE_MANAGEMENT, int(VIRU_MGM_HEADER_SIZE + piece), "MSG_MGM_REMOTE_MANAGEMENT");
        // A lost middle fragment makes the whole message useless; say so instead of reporting the
        // last fragment's success.
        if (r < 0)
            return r;
    }
    return r;
}

int VIRU_DRW_Send(int skt, struct sockaddr_in* to, uint8_t channel, uint16_t index, const uint8_t* data, size_t length)
{
    // Null data is allowed for length 0, which sends the headers alone. The header size is taken
    // from the capacity rather than added to length, so a very large length cannot wrap round the
    // test.
    if ((length > 0 && !data) || length > Datagram::capacity() - VIRU_DRW_HEADER_SIZE)
        return -1;
    Datagram d;
    VIRU_DRW_Write_Header(d.payload(), channel, index);
    if (length > 0)
        memcpy(d.payload() + VIRU_DRW_HEADER_SIZE, data, length);
    return d.send(skt, to, MSG_DRW, int(VIRU_DRW_HEADER_SIZE + length), "MSG_DRW");
}

int VIRU_DRWAck_Send(int skt, struct sockaddr_in* to, uint8_t channel, const uint16_t* indexes, uint16_t count)
{
    if (count > 0 && !indexes)
        return -1;
    // Each index takes two bytes, so 3 indexes add 6 to the two headers. The caller must split a
    // longer list itself.
    if (VIRU_HEADER_SIZE + VIRU_DRW_HEADER_SIZE + 2 * size_t(count) > VIRU_MAX_PACKET_SIZE)
        return -2;
    Datagram d;
    VIRU_DRWAck_Write_Header(d.payload(), channel, count);
    for (uint16_t i = 0; i < count; ++i)
        lv::writeBE16(d.payload() + VIRU_DRW_HEADER_SIZE + 2 * i, indexes[i]);
    return d.send(skt, to, MSG_DRW_ACK, int(VIRU_DRW_HEADER_SIZE + 2 * size_t(count)), "MSG_DRW_ACK");
}

// A head without payload, sent by BroadcastMessage and so without a target address for sendBuilt.
// The trace line records the attempt; the outcome is not returned.
void VIRU_Proto_Send_LanSerch(int skt, uint16_t port)
{
    uint8_t head[VIRU_HEADER_SIZE];
    VIRU_Proto_Write_Header(head, MSG_LAN_SEARCH, 0);
    BroadcastMessage(head, sizeof(head), skt, port);
    VIRU_VX_DebugTrace(kTraceProto, "MSG_LAN_SEARCH broadcast to port %d\n", port);
}

// Waits for one datagram, checks it and hands out sender, type, size and payload. Any of these
// output pointers may be null, and none is written to unless the check passes.
int VIRU_Proto_Recv_ALL(int skt, struct sockaddr_in* from, uint32_t waitMs, uint8_t* type, uint16_t* payloadSize,
    uint8_t* payloadBuffer, size_t bufferSize)
{
    uint8_t datagram[VIRU_MAX_DATAGRAM_SIZE];
    struct sockaddr_in sender;
    memset(&sender, 0, sizeof(sender));
    int n = over_time_receive(skt, datagram, sizeof(datagram), &sender, waitMs);
    if (n == 0)
        return VIRU_RECV_TIMEOUT;
    if (n < 0)
        return VIRU_RECV_ERROR;
    uint8_t t = 0;
    uint16_t size = 0;
    // Gives the type and the payload size. The copy below reads up to size bytes behind the head,
    // so this check must come first.
    int rc = VIRU_Proto_Check_Datagram(datagram, size_t(n), &t, &size);
    if (rc != VIRU_RECV_OK)
        return rc;
    if (from)
        *from = sender;
    if (type)
        *type = t;
    if (payloadSize)
        *payloadSize = size;
    // A payload longer than the buffer is cut, not dropped: 100 bytes for a buffer of 64 copies
    // 64, reports 100 in *payloadSize and returns VIRU_RECV_TOO_LONG. The rest is lost, as the
    // datagram has already been taken from the socket.
    size_t copy = size <= bufferSize ? size : bufferSize;
    if (copy > 0 && payloadBuffer)
        memcpy(payloadBuffer, datagram + VIRU_HEADER_SIZE, copy);
    return size <= bufferSize ? VIRU_RECV_OK : VIRU_RECV_TOO_LONG;
}

#pragma once
// Sending and receiving P2P messages: each sender builds head and payload in a zeroed buffer with
// the writers of ViruWire.h and sends the datagram once with SendMessage; VIRU_Proto_Recv_ALL waits
// for one datagram and checks it. Senders return the bytes sent, or a negative value when the send
// failed or the arguments cannot make a valid message; nothing is retried here.
//
// Every sender takes the UDP socket and the destination first; the destination's family is set to
// IPv4 by the send.
#include <netinet/in.h>
#include <stddef.h>
#include <stdint.h>

#include "base/SdkExport.h"
#include "p2p/wire/ViruWire.h"

LV_EXTERN_C_BEGIN

LV_API int VIRU_Proto_Send_Hello(int skt, struct sockaddr_in* to);
LV_API int VIRU_Proto_Send_HelloAck(int skt, struct sockaddr_in* to, const struct sockaddr_in* reported);
LV_API int VIRU_Proto_Send_HelloTo(int skt, struct sockaddr_in* to, const struct sockaddr_in* first,
    const struct sockaddr_in* second);
LV_API int VIRU_Proto_Send_HelloToAck(int skt, struct sockaddr_in* to);
LV_API int VIRU_Proto_Send_QueryDID(int skt, struct sockaddr_in* to, const char* text);
LV_API int VIRU_Proto_Send_QueryDIDAck(int skt, struct sockaddr_in* to, const char* text);

LV_API int VIRU_Proto_Send_DevLgn(int skt, struct sockaddr_in* to, const char* prefix, uint32_t serial,
    const char* check, uint8_t natType, uint8_t major, uint8_t minor, uint8_t patch,
    const struct sockaddr_in* addr);
LV_API int VIRU_Proto_Send_DevLgn_CRC(int skt, struct sockaddr_in* to, const char* prefix, uint32_t serial,
    const char* check, uint8_t natType, uint8_t major, uint8_t minor, uint8_t patch,
    const struct sockaddr_in* addr, const char* key);
LV_API int VIRU_Proto_Send_DevLgnAck(int skt, struct sockaddr_in* to, int8_t result);
LV_API int VIRU_Proto_Send_DevLgnAck_CRC(int skt, struct sockaddr_in* to, int8_t result, const char* key);

LV_API int VIRU_Proto_Send_P2PReq(int skt, struct sockaddr_in* to, const char* prefix, uint32_t serial,
    const char* check, const struct sockaddr_in* addr);
LV_API int VIRU_Proto_Send_P2PReqAck(int skt, struct sockaddr_in* to, int8_t result);
LV_API int VIRU_Proto_Send_PunchTo(int skt, struct sockaddr_in* to, const struct sockaddr_in* addr);

// The messages whose payload is one DID block.
LV_API int VIRU_Proto_Send_PunchPkt(int skt, struct sockaddr_in* to, const char* prefix, uint32_t serial,
    const char* check);
LV_API int VIRU_Proto_Send_P2PRdy(int skt, struct sockaddr_in* to, const char* prefix, uint32_t serial,
    const char* check);
LV_API int VIRU_Proto_Send_RlyRdy(int skt, struct sockaddr_in* to, const char* prefix, uint32_t serial,
    const char* check);
LV_API int VIRU_Proto_Send_ListReq1(int skt, struct sockaddr_in* to, const char* prefix, uint32_t serial,
    const char* check);
LV_API int VIRU_Proto_Send_SDevLgn(int skt, struct sockaddr_in* to, const char* prefix, uint32_t serial,
    const char* check);
LV_API int VIRU_Proto_Send_MGMDumpLoginDID1(int skt, struct sockaddr_in* to, const char* prefix,
    uint32_t serial, const char* check);

LV_API int VIRU_Proto_Send_RSLgn(int skt, struct sockaddr_in* to, const char* prefix, uint32_t serial,
    const char* check, uint32_t first, uint32_t second);
LV_API int VIRU_Proto_Send_RSLgnAck(int skt, struct sockaddr_in* to, int8_t result);
LV_API int VIRU_Proto_Send_RlyReqAck(int skt, struct sockaddr_in* to, int8_t result);

// The messages without payload.
LV_API int VIRU_Proto_Send_ListReq(int skt, struct sockaddr_in* to);
LV_API int VIRU_Proto_Send_RlyHello(int skt, struct sockaddr_in* to);
LV_API int VIRU_Proto_Send_RlyHelloAck(int skt, struct sockaddr_in* to);
LV_API int VIRU_Proto_Send_RlyPort(int skt, struct sockaddr_in* to);
LV_API int VIRU_Proto_Send_SDevRun(int skt, struct sockaddr_in* to);
LV_API int VIRU_Proto_Send_Alive(int skt, struct sockaddr_in* to);
LV_API int VIRU_Proto_Send_AliveAck(int skt, struct sockaddr_in* to);
LV_API int VIRU_Proto_Send_Close(int skt, struct sockaddr_in* to);
LV_API int VIRU_Proto_Send_MGMDumpLoginDID(int skt, struct sockaddr_in* to);
LV_API int VIRU_Proto_Send_MGMDumpLoginDIDDetail(int skt, struct sockaddr_in* to);

// count relays (0 to 255 accepted as an argument): -2 when 8 + 16 x count exceeds 1280 (more than
// 79 relays) or count is negative, -3 when no memory is left; nothing is sent in both cases.
LV_API int VIRU_Proto_Send_ListReqAck(int skt, struct sockaddr_in* to, int count, const struct sockaddr_in* relays);
LV_API int VIRU_Proto_Send_RlyPortAck(int skt, struct sockaddr_in* to, uint32_t magic, uint16_t port);
LV_API int VIRU_Proto_Send_ByteCount(int skt, struct sockaddr_in* to, uint32_t count);
LV_API int VIRU_Proto_Send_RlyReq(int skt, struct sockaddr_in* to, const char* prefix, uint32_t serial,
    const char* check, const struct sockaddr_in* relay, uint32_t magic);
LV_API int VIRU_Proto_Send_RlyTo(int skt, struct sockaddr_in* to, const struct sockaddr_in* relay, uint32_t magic);
LV_API int VIRU_Proto_Send_RlyPkt(int skt, struct sockaddr_in* to, const char* prefix, uint32_t serial,
    const char* check, uint8_t role, uint32_t magic);
LV_API int VIRU_Proto_Send_SDevLgn_CRC(int skt, struct sockaddr_in* to, const char* prefix, uint32_t serial,
    const char* check, const char* key);
LV_API int VIRU_Proto_Send_SDevLgnAck(int skt, struct sockaddr_in* to, const struct sockaddr_in* addr);
LV_API int VIRU_Proto_Send_SDevLgnAck_CRC(int skt, struct sockaddr_in* to, const struct sockaddr_in* addr,
    const char* key);
LV_API int VIRU_Proto_Send_MGMLogControl(int skt, struct sockaddr_in* to, uint8_t value);

// Sends length bytes (0 to 65535) as fragments of at most 1268 bytes, one datagram each (one empty
// fragment for length 0). Returns the result of the last fragment; when a fragment fails, the
// sending stops there and its negative result is returned. -1 for NULL data with a length.
LV_API int VIRU_Proto_Send_MGMRemoteManagement(int skt, struct sockaddr_in* to, uint8_t firstCode,
    uint8_t secondCode, const uint8_t* data, uint32_t length);

// One data packet of a channel: -1 when the datagram would exceed 1440 bytes or data is NULL with a
// length.
LV_API int VIRU_DRW_Send(int skt, struct sockaddr_in* to, uint8_t channel, uint16_t index,
    const uint8_t* data, size_t length);
// An acknowledgement of count packet indexes: -2 when the datagram would exceed 1280 bytes, -1 for
// NULL indexes with a count.
LV_API int VIRU_DRWAck_Send(int skt, struct sockaddr_in* to, uint8_t channel, const uint16_t* indexes,
    uint16_t count);

// Broadcasts MSG_LAN_SEARCH to port on every local IPv4 network (BroadcastMessage).
LV_API void VIRU_Proto_Send_LanSerch(int skt, uint16_t port);

// Waits up to waitMs for one datagram (at most 1440 bytes are read) and checks it. Returns
// VIRU_RECV_OK with *type, *payloadSize, the payload copied into payloadBuffer and the sender in
// *from; VIRU_RECV_TIMEOUT nothing arrived (an empty datagram counts as nothing); VIRU_RECV_ERROR the
// wait or the receive failed; VIRU_RECV_BAD_MAGIC; VIRU_RECV_BAD_SIZE the head's size is not the
// datagram's; VIRU_RECV_TOO_LONG the payload exceeds bufferSize (its first bufferSize bytes are
// copied). Callers drop every datagram whose result is not VIRU_RECV_OK.
LV_API int VIRU_Proto_Recv_ALL(int skt, struct sockaddr_in* from, uint32_t waitMs, uint8_t* type,
    uint16_t* payloadSize, uint8_t* payloadBuffer, size_t bufferSize);

LV_EXTERN_C_END

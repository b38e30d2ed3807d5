#pragma once
// The datagram format of the P2P protocol: the 4-byte head, the wire address, the DID block, the
// payload of every message type, the DRW heads and the login scrambling.
//
// Every function here is pure: it reads or writes caller-owned byte buffers of explicit length and
// touches no socket and no global state. Readers check the payload length that their message type
// requires before they read a byte and leave their outputs untouched when they refuse.
//
// Reader results: 0 taken; VIRU_WIRE_BAD_MAGIC the head's first byte is wrong;
// VIRU_WIRE_BAD_SIZE the payload is shorter or longer than its type requires; VIRU_WIRE_BAD_COUNT
// a count in the payload disagrees with the payload size; VIRU_WIRE_NO_ROOM the caller's array is too
// small for the entries the payload holds.
// Writer results: the number of payload bytes written, or VIRU_WIRE_NO_ROOM when the capacity is
// too small (nothing is written then).
//
// Every number is big-endian, except the port and IPv4 address inside a wire address, which are
// little-endian (see htonAddr).
#include <netinet/in.h>
#include <stddef.h>
#include <stdint.h>

#include "base/SdkExport.h"

// Message types (the second byte of the head).
enum {
    MSG_HELLO = 0x00,
    MSG_HELLO_ACK = 0x01,
    MSG_HELLO_TO = 0x02,
    MSG_HELLO_TO_ACK = 0x03,
    MSG_QUERY_DID = 0x08,
    MSG_QUERY_DID_ACK = 0x09,
    MSG_DEV_LGN = 0x10,
    MSG_DEV_LGN_ACK = 0x11,
    MSG_DEV_LGN_CRC = 0x12,
    MSG_DEV_LGN_ACK_CRC = 0x13,
    MSG_P2P_REQ = 0x20,
    MSG_P2P_REQ_ACK = 0x21,
    MSG_LAN_SEARCH = 0x30,
    MSG_PUNCH_TO = 0x40,
    MSG_PUNCH_PKT = 0x41,
    MSG_P2P_RDY = 0x42,
    MSG_RS_LGN = 0x60,
    MSG_RS_LGN_ACK = 0x61,
    MSG_LIST_REQ1 = 0x67,
    MSG_LIST_REQ = 0x68,
    MSG_LIST_REQ_ACK = 0x69,
    MSG_RLY_HELLO = 0x70,
    MSG_RLY_HELLO_ACK = 0x71,
    MSG_RLY_PORT = 0x72,
    MSG_RLY_PORT_ACK = 0x73,
    MSG_RLY_BYTE_COUNT = 0x78,
    MSG_RLY_REQ = 0x80,
    MSG_RLY_REQ_ACK = 0x81,
    MSG_RLY_TO = 0x82,
    MSG_RLY_PKT = 0x83,
    MSG_RLY_RDY = 0x84,
    MSG_SDEV_RUN = 0x90,
    // The login of a super device and its answer share a code; the direction tells them apart.
    MSG_SDEV_LGN = 0x91,
    MSG_SDEV_LGN_ACK = 0x91,
    MSG_SDEV_LGN_CRC = 0x92,
    MSG_SDEV_LGN_ACK_CRC = 0x92,
    MSG_DRW = 0xD0,
    MSG_DRW_ACK = 0xD1,
    MSG_ALIVE = 0xE0,
    MSG_ALIVE_ACK = 0xE1,
    MSG_CLOSE = 0xF0,
    MSG_MGM_DUMP_LOGIN_DID = 0xF4,
    MSG_MGM_DUMP_LOGIN_DID_DETAIL = 0xF5,
    MSG_MGM_DUMP_LOGIN_DID_1 = 0xF6,
    MSG_MGM_LOG_CONTROL = 0xF7,
    MSG_MGM_REMOTE_MANAGEMENT = 0xF8,
};

// Sizes of the format.
enum {
    VIRU_MAGIC = 0xF1,
    VIRU_DRW_MAGIC = 0xD1,
    VIRU_HEADER_SIZE = 4,            // st_VIRU_SessionHeader
    VIRU_WIRE_ADDR_SIZE = 16,
    VIRU_DID_BLOCK_SIZE = 20,
    VIRU_DID_PART_MAX = 7,           // characters of prefix and check code
    VIRU_DRW_HEADER_SIZE = 4,        // st_VIRU_DRWHeader and st_VIRU_DRWAckHeader
    VIRU_CRC_CHECK_SIZE = 4,         // a scrambled payload is this much longer than its plain one
    VIRU_MAX_PACKET_SIZE = 1280,     // the largest datagram built with a variable number of entries
    VIRU_MAX_DATAGRAM_SIZE = 1440,   // the largest datagram a receiver reads
    VIRU_QUERY_TEXT_SIZE = 64,
    VIRU_MGM_HEADER_SIZE = 8,        // st_VIRU_MGMRemoteManagement
    VIRU_MGM_FRAGMENT_MAX = 1268,
    VIRU_LIST_MAX_RELAYS = 79,

    // Payload sizes per message type.
    VIRU_SIZE_ADDR = 16,             // MSG_HELLO_ACK, MSG_PUNCH_TO, MSG_SDEV_LGN_ACK
    VIRU_SIZE_HELLO_TO = 32,
    VIRU_SIZE_RESULT = 4,            // MSG_DEV_LGN_ACK, MSG_P2P_REQ_ACK, MSG_RS_LGN_ACK, MSG_RLY_REQ_ACK
    VIRU_SIZE_DEV_LGN = 40,          // st_VIRU_DevLgn
    VIRU_SIZE_P2P_REQ = 36,          // st_VIRU_P2PReq
    VIRU_SIZE_RS_LGN = 28,           // st_VIRU_RSLgn
    VIRU_SIZE_RLY_PORT_ACK = 8,      // st_VIRU_RlyPortAck
    VIRU_SIZE_RLY_REQ = 40,          // st_VIRU_RlyReq
    VIRU_SIZE_RLY_TO = 20,           // st_VIRU_RlyTo
    VIRU_SIZE_RLY_PKT = 28,          // st_VIRU_RlyPkt
    VIRU_SIZE_DID_ONLY = 20,         // st_VIRU_PunchPkt, _P2PRdy, _RlyRdy, _SDevLgn, _ListReq1, _MGMDumpLoginDID1
    VIRU_SIZE_BYTE_COUNT = 4,
    VIRU_SIZE_LOG_CONTROL = 4,
    VIRU_SIZE_LIST_HEAD = 4,         // count byte and three zero bytes before the relay addresses
};

// Reader and writer results.
enum {
    VIRU_WIRE_OK = 0,
    VIRU_WIRE_BAD_MAGIC = -1,
    VIRU_WIRE_BAD_SIZE = -2,
    VIRU_WIRE_BAD_COUNT = -3,
    VIRU_WIRE_NO_ROOM = -4,
};

// Results of VIRU_Proto_Check_Datagram and VIRU_Proto_Recv_ALL.
enum {
    VIRU_RECV_OK = 0,
    VIRU_RECV_TIMEOUT = -1,
    VIRU_RECV_ERROR = -2,
    VIRU_RECV_BAD_MAGIC = -3,
    VIRU_RECV_BAD_SIZE = -4,
    VIRU_RECV_TOO_LONG = -5,
};

LV_EXTERN_C_BEGIN

// ---- Heads

// Writes the 4-byte datagram head at head.
LV_API void VIRU_Proto_Write_Header(uint8_t* head, uint8_t type, uint16_t payloadSize);

// Reads the datagram head from the len bytes at head. Returns 0 with type and payloadSize set;
// VIRU_WIRE_BAD_SIZE when len is below 4; VIRU_WIRE_BAD_MAGIC when byte 0 is not 0xF1. Outputs are
// untouched on failure.
LV_API int VIRU_Proto_Read_Header(const uint8_t* head, size_t len, uint8_t* type, uint16_t* payloadSize);

// Checks a whole received datagram of len bytes: the head's magic, and a payload size that is
// exactly len - 4. Returns VIRU_RECV_OK with type and payloadSize set, VIRU_RECV_BAD_MAGIC or
// VIRU_RECV_BAD_SIZE (a datagram shorter than its head counts as a size fault).
LV_API int VIRU_Proto_Check_Datagram(const uint8_t* datagram, size_t len, uint8_t* type, uint16_t* payloadSize);

// Write the 4-byte DRW data head (channel, packet index) and DRW-ack head (channel, count) at head.
LV_API void VIRU_DRW_Write_Header(uint8_t* head, uint8_t channel, uint16_t index);
LV_API void VIRU_DRWAck_Write_Header(uint8_t* head, uint8_t channel, uint16_t count);

// Read the two DRW heads from the first 4 of the len bytes at head. 0; VIRU_WIRE_BAD_SIZE when len
// is below 4; VIRU_WIRE_BAD_MAGIC when byte 0 is not 0xD1.
LV_API int VIRU_DRW_Read_Header(const uint8_t* head, size_t len, uint8_t* channel, uint16_t* index);
LV_API int VIRU_DRWAck_Read_Header(const uint8_t* head, size_t len, uint8_t* channel, uint16_t* count);

// A whole MSG_DRW payload: head, then at least zero data bytes. On 0, *data points into payload and
// *dataLen = len - 4. The channel is not range-checked here; the session decides what a channel of 8
// or more means.
LV_API int VIRU_DRW_Read(const uint8_t* payload, size_t len, uint8_t* channel, uint16_t* index,
    const uint8_t** data, size_t* dataLen);

// A whole MSG_DRW_ACK payload: head, then exactly count 16-bit indexes. Returns 0 with *channel,
// *count and indexes[0..count) set; VIRU_WIRE_BAD_MAGIC; VIRU_WIRE_BAD_SIZE below 4 bytes;
// VIRU_WIRE_BAD_COUNT when 4 + 2 x count is not len; VIRU_WIRE_NO_ROOM when count exceeds capacity
// (then *channel and *count are set so the caller can judge the peer, and indexes is untouched).
LV_API int VIRU_DRWAck_Read(const uint8_t* payload, size_t len, uint8_t* channel, uint16_t* count,
    uint16_t* indexes, size_t capacity);

// ---- Wire address: family 2 big-endian, port little-endian, IPv4 a.b.c.d as d c b a, 8 zero bytes.

// Writes the 16-byte wire address of addr at wire (the 16 bytes are zeroed first).
LV_API void htonAddr(const struct sockaddr_in* addr, uint8_t* wire);
// Reads the 16-byte wire address at wire into addr (zeroed first; family IPv4).
LV_API void ntohAddr(const uint8_t* wire, struct sockaddr_in* addr);

// ---- Payload writers and readers. Prefix and check code are copied with at most 7 characters;
// readers write them into caller buffers of at least 8 bytes, always NUL-terminated.

LV_API int VIRU_Proto_Write_DevLgn(uint8_t* payload, size_t capacity, const char* prefix, uint32_t serial,
    const char* check, uint8_t natType, uint8_t major, uint8_t minor, uint8_t patch,
    const struct sockaddr_in* addr);
LV_API int VIRU_Proto_Read_DevLgn(const uint8_t* payload, size_t len, char* prefix, uint32_t* serial,
    char* check, uint8_t* natType, uint8_t* major, uint8_t* minor, uint8_t* patch, struct sockaddr_in* addr);

LV_API int VIRU_Proto_Write_P2PReq(uint8_t* payload, size_t capacity, const char* prefix, uint32_t serial,
    const char* check, const struct sockaddr_in* addr);
LV_API int VIRU_Proto_Read_P2PReq(const uint8_t* payload, size_t len, char* prefix, uint32_t* serial,
    char* check, struct sockaddr_in* addr);

LV_API int VIRU_Proto_Write_RSLgn(uint8_t* payload, size_t capacity, const char* prefix, uint32_t serial,
    const char* check, uint32_t first, uint32_t second);
LV_API int VIRU_Proto_Read_RSLgn(const uint8_t* payload, size_t len, char* prefix, uint32_t* serial,
    char* check, uint32_t* first, uint32_t* second);

LV_API int VIRU_Proto_Write_RlyReq(uint8_t* payload, size_t capacity, const char* prefix, uint32_t serial,
    const char* check, const struct sockaddr_in* relay, uint32_t magic);
LV_API int VIRU_Proto_Read_RlyReq(const uint8_t* payload, size_t len, char* prefix, uint32_t* serial,
    char* check, struct sockaddr_in* relay, uint32_t* magic);

LV_API int VIRU_Proto_Write_RlyTo(uint8_t* payload, size_t capacity, const struct sockaddr_in* relay,
    uint32_t magic);
LV_API int VIRU_Proto_Read_RlyTo(const uint8_t* payload, size_t len, struct sockaddr_in* relay, uint32_t* magic);

LV_API int VIRU_Proto_Write_RlyPortAck(uint8_t* payload, size_t capacity, uint32_t magic, uint16_t port);
LV_API int VIRU_Proto_Read_RlyPortAck(const uint8_t* payload, size_t len, uint32_t* magic, uint16_t* port);

// role: 0 client, 1 device.
LV_API int VIRU_Proto_Write_RlyPkt(uint8_t* payload, size_t capacity, const char* prefix, uint32_t serial,
    const char* check, uint8_t role, uint32_t magic);
LV_API int VIRU_Proto_Read_RlyPkt(const uint8_t* payload, size_t len, char* prefix, uint32_t* serial,
    char* check, uint8_t* role, uint32_t* magic);

// The messages whose payload is one DID block: the one list the declarations below and their
// definitions are made from.
#define VIRU_DID_ONLY_MESSAGES(X) X(PunchPkt) X(P2PRdy) X(RlyRdy) X(SDevLgn) X(ListReq1) X(MGMDumpLoginDID1)

#define VIRU_DID_ONLY_PAIR(Name)                                                                        \
    LV_API int VIRU_Proto_Write_##Name(uint8_t* payload, size_t capacity, const char* prefix,          \
        uint32_t serial, const char* check);                                                           \
    LV_API int VIRU_Proto_Read_##Name(const uint8_t* payload, size_t len, char* prefix, uint32_t* serial, \
        char* check);
VIRU_DID_ONLY_MESSAGES(VIRU_DID_ONLY_PAIR)
#undef VIRU_DID_ONLY_PAIR

// The 8-byte management head (codes, fragment number and count, fragment length). The reader takes
// the whole payload, checks that the fragment length is exactly what follows the head, and points
// *fragment at it. VIRU_WIRE_BAD_MAGIC when byte 0 is not 0xF1.
LV_API int VIRU_Proto_Write_MGMRemoteManagement(uint8_t* payload, size_t capacity, uint8_t firstCode,
    uint8_t secondCode, uint8_t fragmentNumber, uint8_t fragmentCount, uint16_t fragmentLength);
LV_API int VIRU_Proto_Read_MGMRemoteManagement(const uint8_t* payload, size_t len, uint8_t* firstCode,
    uint8_t* secondCode, uint8_t* fragmentNumber, uint8_t* fragmentCount, uint16_t* fragmentLength,
    const uint8_t** fragment);

// A payload that is one wire address (MSG_HELLO_ACK, MSG_PUNCH_TO, MSG_SDEV_LGN_ACK).
LV_API int VIRU_Proto_Write_Addr(uint8_t* payload, size_t capacity, const struct sockaddr_in* addr);
LV_API int VIRU_Proto_Read_Addr(const uint8_t* payload, size_t len, struct sockaddr_in* addr);

// MSG_HELLO_TO: two wire addresses.
LV_API int VIRU_Proto_Write_HelloTo(uint8_t* payload, size_t capacity, const struct sockaddr_in* first,
    const struct sockaddr_in* second);
LV_API int VIRU_Proto_Read_HelloTo(const uint8_t* payload, size_t len, struct sockaddr_in* first,
    struct sockaddr_in* second);

// A result byte and three zero bytes (the login, request and relay answers).
LV_API int VIRU_Proto_Write_Result(uint8_t* payload, size_t capacity, int8_t result);
LV_API int VIRU_Proto_Read_Result(const uint8_t* payload, size_t len, int8_t* result);

// MSG_QUERY_DID and its answer: a text NUL-padded to 64 bytes (at most 64 characters are copied).
// The reader copies the text up to its first NUL, at most outSize - 1 characters, and terminates it.
LV_API int VIRU_Proto_Write_QueryDID(uint8_t* payload, size_t capacity, const char* text);
LV_API int VIRU_Proto_Read_QueryDID(const uint8_t* payload, size_t len, char* out, size_t outSize);

// MSG_RLY_BYTE_COUNT: one 32-bit count. MSG_MGM_LOG_CONTROL: one value byte, three zero bytes.
LV_API int VIRU_Proto_Write_ByteCount(uint8_t* payload, size_t capacity, uint32_t count);
LV_API int VIRU_Proto_Read_ByteCount(const uint8_t* payload, size_t len, uint32_t* count);
LV_API int VIRU_Proto_Write_MGMLogControl(uint8_t* payload, size_t capacity, uint8_t value);
LV_API int VIRU_Proto_Read_MGMLogControl(const uint8_t* payload, size_t len, uint8_t* value);

// MSG_LIST_REQ_ACK: a count byte, three zero bytes, count wire addresses. The writer refuses more
// than VIRU_LIST_MAX_RELAYS entries with VIRU_WIRE_BAD_COUNT. The reader takes the count byte as
// signed (a negative count lists nothing) and uses only the addresses the payload really holds, at
// most capacity of them: *count = min(count byte, (len - 4) / 16, capacity). VIRU_WIRE_BAD_SIZE
// below 4 bytes.
LV_API int VIRU_Proto_Write_ListReqAck(uint8_t* payload, size_t capacity, const struct sockaddr_in* relays,
    int count);
LV_API int VIRU_Proto_Read_ListReqAck(const uint8_t* payload, size_t len, struct sockaddr_in* relays,
    size_t capacity, int* count);

// ---- Login scrambling. A four-byte state with fixed start values is advanced by every character
// of key (NULL or "" leaves it at the start), then each byte is combined with the state and the
// state advances with the plain byte; four fixed check bytes go through the same transform last.
// Both ends of a login must use this same code.

// One step of the state: the next four state bytes from byte b and the current state, through the
// 64-entry table.
LV_API void CRCSelect4Key(uint8_t b, uint8_t state[4]);

// Writes plainLength + 4 scrambled bytes into out. Returns plainLength + 4, or -1 when outCapacity is
// smaller than that, plainLength is negative, or a buffer is NULL.
LV_API int VIRU_CRCEnc(const uint8_t* plain, int plainLength, uint8_t* out, int outCapacity, const char* key);

// Unscrambles length bytes into length - 4 plain bytes in out. Returns length - 4, or -1 when length
// is below 4, outCapacity is below length - 4, a buffer is NULL, or the check bytes do not verify
// (out may then hold garbage).
LV_API int VIRU_CRCDec(const uint8_t* scrambled, int length, uint8_t* out, int outCapacity, const char* key);

LV_EXTERN_C_END

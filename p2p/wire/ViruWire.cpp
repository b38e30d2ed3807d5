/*
 * Turns the P2P messages into bytes and back, and scrambles and unscrambles byte blocks with a
 * text key. A datagram is a header with magic, type and payload size, followed by a payload whose
 * layout the type decides; many payloads are built from the same 20-byte DID block and 16-byte
 * wire address. Payload writers check the room first and return the number of bytes written, which
 * is the size the header has to carry. Readers check the length before they touch a field and
 * report failures as codes. No mutable state is kept here: results go to the caller's buffers, and
 * the scrambling state lives on the stack of each call.
 */
#include "p2p/wire/ViruWire.h"

#include <arpa/inet.h>
#include <string.h>

#include "p2p/wire/ViruDid.h"
#include "base/WireBytes.h"

using namespace lv;

// Field offsets, checked against the payload sizes they make up.
namespace {
// The DID block takes bytes 0 to 19, the NAT type byte 20, the three version bytes 21 to 23 and
// the address 24 to 39, which makes 40 bytes. Moving a field changes the wire format for both
// ends.
constexpr size_t kDevLgnNat = 20, kDevLgnVersion = 21, kDevLgnAddr = 24;
static_assert(kDevLgnAddr + VIRU_WIRE_ADDR_SIZE == VIRU_SIZE_DEV_LGN, "login record layout");
static_assert(VIRU_DID_BLOCK_SIZE == kDevLgnNat, "login record starts with the DID block");
constexpr size_t kP2PReqAddr = 20;
static_assert(kP2PReqAddr + VIRU_WIRE_ADDR_SIZE == VIRU_SIZE_P2P_REQ, "request layout");
// Two 32-bit values follow the DID block, at bytes 20 and 24, for 28 bytes in total.
constexpr size_t kRSLgnFirst = 20, kRSLgnSecond = 24;
static_assert(kRSLgnSecond + 4 == VIRU_SIZE_RS_LGN, "relay-server login layout");
// The address fills bytes 20 to 35 and the magic bytes 36 to 39, so here the magic comes last,
// unlike in the relay packet below.
constexpr size_t kRlyReqAddr = 20, kRlyReqMagic = 36;
static_assert(kRlyReqAddr + VIRU_WIRE_ADDR_SIZE == kRlyReqMagic && kRlyReqMagic + 4 == VIRU_SIZE_RLY_REQ,
    "relay request layout");
constexpr size_t kRlyToMagic = 16;
static_assert(kRlyToMagic + 4 == VIRU_SIZE_RLY_TO, "relay order layout");
// The magic takes bytes 0 to 3 and the port bytes 4 and 5; the remaining two are padding, written
// as zero.
constexpr size_t kRlyPortAckPort = 4;
static_assert(kRlyPortAckPort + 2 + 2 == VIRU_SIZE_RLY_PORT_ACK, "relay port answer layout");
// The magic comes first here, which shifts the DID block to bytes 4 to 23. The role is byte 24,
// and bytes 25 to 27 are padding that brings the size to 28.
constexpr size_t kRlyPktDid = 4, kRlyPktRole = 24;
static_assert(kRlyPktDid + VIRU_DID_BLOCK_SIZE == kRlyPktRole && kRlyPktRole + 4 == VIRU_SIZE_RLY_PKT,
    "relay packet layout");
// Raising the relay limit or the packet size has to keep this true, since the list writer checks
// only the count and the buffer it is given, not the datagram limit.
static_assert(VIRU_HEADER_SIZE + VIRU_SIZE_LIST_HEAD + VIRU_LIST_MAX_RELAYS * VIRU_WIRE_ADDR_SIZE
        <= VIRU_MAX_PACKET_SIZE,
    "a full relay list fits one datagram");
static_assert(VIRU_HEADER_SIZE + VIRU_MGM_HEADER_SIZE + VIRU_MGM_FRAGMENT_MAX == VIRU_MAX_PACKET_SIZE,
    "a management fragment fills one datagram");

// Stores v unless out is null, which is what lets callers of the readers pass null for values they
// don't need. T is deduced from both arguments, so the value must have exactly the output's type;
// hence casts such as int(n) at the calls.
template <typename T> void put(T* out, T v)
{
    if (out)
        *out = v;
}
} // namespace

// ---- DID block

void viruWriteDid(uint8_t* block, const char* prefix, uint32_t serial, const char* check)
{
    // Clearing the whole block first zero-fills short or null parts and the gaps between fields.
    // Writers such as VIRU_Proto_Write_P2PReq rely on this, as they don't clear the payload
    // themselves.
    memset(block, 0, VIRU_DID_BLOCK_SIZE);
    // Text longer than VIRU_DID_PART_MAX is cut without an error. The prefix starts at byte 0, the
    // big-endian serial at byte 8 and the check text at byte 12.
    if (prefix)
        strncpy(reinterpret_cast<char*>(block), prefix, VIRU_DID_PART_MAX);
    writeBE32(block + 8, serial);
    if (check)
        strncpy(reinterpret_cast<char*>(block + 12), check, VIRU_DID_PART_MAX);
}

// Splits a DID block into its parts. A non-null prefix or check must point to at least 8 bytes,
// because that many are cleared before the text is copied; the block itself must hold 20 readable
// bytes, which the payload readers verify beforehand.
void viruReadDid(const uint8_t* block, char* prefix, uint32_t* serial, char* check)
{
    if (prefix) {
        memset(prefix, 0, 8);
        // The length is bounded because the field in a received block need not contain a zero
        // byte.
        memcpy(prefix, block, strnlen(reinterpret_cast<const char*>(block), VIRU_DID_PART_MAX));
    }
    put(serial, readBE32(block + 8));
    if (check) {
        memset(check, 0, 8);
        memcpy(check, block + 12, strnlen(reinterpret_cast<const char*>(block + 12), VIRU_DID_PART_MAX));
    }
}

// ---- Heads

void VIRU_Proto_Write_Header(uint8_t* head, uint8_t type, uint16_t payloadSize)
{
    head[0] = VIRU_MAGIC;
    head[1] = type;
    writeBE16(head + 2, payloadSize);
}

// Checks only that a header is present and starts with the magic. The payload size is reported as
// the sender declared it and is not compared with len; VIRU_Proto_Check_Datagram does that
// comparison.
int VIRU_Proto_Read_Header(const uint8_t* head, size_t len, uint8_t* type, uint16_t* payloadSize)
{
    if (!head || len < VIRU_HEADER_SIZE)
        return VIRU_WIRE_BAD_SIZE;
    if (head[0] != VIRU_MAGIC)
        return VIRU_WIRE_BAD_MAGIC;
    put(type, head[1]);
    put(payloadSize, readBE16(head + 2));
    return VIRU_WIRE_OK;
}

int VIRU_Proto_Check_Datagram(const uint8_t* datagram, size_t len, uint8_t* type, uint16_t* payloadSize)
{
    if (!datagram || len < 1)
        return VIRU_RECV_BAD_SIZE;
    // The magic is tested before the full header length, so a short datagram of some other
    // protocol is reported as bad magic rather than bad size.
    if (datagram[0] != VIRU_MAGIC)
        return VIRU_RECV_BAD_MAGIC;
    // The length test must stay on the left: it keeps the subtraction from wrapping below zero.
    // The declared size must match exactly, so a header announcing 36 bytes is refused when 35 or
    // 37 follow it.
    if (len < VIRU_HEADER_SIZE || readBE16(datagram + 2) != len - VIRU_HEADER_SIZE)
        return VIRU_RECV_BAD_SIZE;
    put(type, datagram[1]);
    put(payloadSize, readBE16(datagram + 2));
    return VIRU_RECV_OK;
}

void VIRU_DRW_Write_Header(uint8_t* head, uint8_t channel, uint16_t index)
{
    head[0] = VIRU_DRW_MAGIC;
    head[1] = channel;
    writeBE16(head + 2, index);
}

// An acknowledgement has the same head as data, including the magic, with the number of indexes in
// place of the packet index. The head alone can't tell the two apart; the caller has to know which
// one it holds.
void VIRU_DRWAck_Write_Header(uint8_t* head, uint8_t channel, uint16_t count)
{
    VIRU_DRW_Write_Header(head, channel, count);
}

int VIRU_DRW_Read_Header(const uint8_t* head, size_t len, uint8_t* channel, uint16_t* index)
{
    if (!head || len < VIRU_DRW_HEADER_SIZE)
        return VIRU_WIRE_BAD_SIZE;
    if (head[0] != VIRU_DRW_MAGIC)
        return VIRU_WIRE_BAD_MAGIC;
    put(channel, head[1]);
    put(index, readBE16(head + 2));
    return VIRU_WIRE_OK;
}

int VIRU_DRWAck_Read_Header(const uint8_t* head, size_t len, uint8_t* channel, uint16_t* count)
{
    return VIRU_DRW_Read_Header(head, len, channel, count);
}

int VIRU_DRW_Read(const uint8_t* payload, size_t len, uint8_t* channel, uint16_t* index,
    const uint8_t** data, size_t* dataLen)
{
    uint8_t ch = 0;
    uint16_t idx = 0;
    int rc = VIRU_DRW_Read_Header(payload, len, &ch, &idx);
    if (rc != VIRU_WIRE_OK)
        return rc;
    put(channel, ch);
    put(index, idx);
    // The data is not copied. The pointer leads into payload and is valid only as long as that
    // buffer; a packet with nothing behind the head succeeds with length 0.
    put(data, payload + VIRU_DRW_HEADER_SIZE);
    put(dataLen, len - VIRU_DRW_HEADER_SIZE);
    return VIRU_WIRE_OK;
}

int VIRU_DRWAck_Read(const uint8_t* payload, size_t len, uint8_t* channel, uint16_t* count,
    uint16_t* indexes, size_t capacity)
{
    uint8_t ch = 0;
    uint16_t n = 0;
    int rc = VIRU_DRWAck_Read_Header(payload, len, &ch, &n);
    if (rc != VIRU_WIRE_OK)
        return rc;
    // The count must account for every byte: 3 indexes need exactly 6 bytes behind the head. This
    // also bounds the loop below to bytes that were received.
    if (len != VIRU_DRW_HEADER_SIZE + 2 * size_t(n))
        return VIRU_WIRE_BAD_COUNT;
    // Channel and count are stored before the room check, so after VIRU_WIRE_NO_ROOM the caller
    // still learns how many indexes there are. No index is written in that case.
    put(channel, ch);
    put(count, n);
    // A null index array is accepted only when the acknowledgement lists nothing.
    if (n > capacity || (n > 0 && !indexes))
        return VIRU_WIRE_NO_ROOM;
    for (size_t i = 0; i < n; ++i)
        indexes[i] = readBE16(payload + VIRU_DRW_HEADER_SIZE + 2 * i);
    return VIRU_WIRE_OK;
}

// ---- Wire address

void htonAddr(const struct sockaddr_in* addr, uint8_t* wire)
{
    memset(wire, 0, VIRU_WIRE_ADDR_SIZE);
    writeBE16(wire, AF_INET);
    writeLE16(wire + 2, ntohs(addr->sin_port));
    writeLE32(wire + 4, ntohl(addr->sin_addr.s_addr));
}

// Reverses htonAddr for port and address. The family bytes and the last eight bytes are ignored,
// so the result is IPv4 whatever the sender put there.
void ntohAddr(const uint8_t* wire, struct sockaddr_in* addr)
{
    memset(addr, 0, sizeof(*addr));
    addr->sin_family = AF_INET;
    addr->sin_port = htons(readLE16(wire + 2));
    addr->sin_addr.s_addr = htonl(readLE32(wire + 4));
}

// ---- Payloads

namespace {
// Writers and readers of fixed-size payloads share their checks here.
inline bool fits(const uint8_t* payload, size_t capacity, size_t need)
{
    // A null buffer counts as having no room. A larger buffer is fine, so callers must send the
    // writer's returned size and not their capacity.
    return payload && capacity >= need;
}
// Fixed-size payloads must match to the byte; trailing extra bytes are refused just like missing
// ones.
inline bool exact(const uint8_t* payload, size_t len, size_t need) { return payload && len == need; }
void readAddrTo(const uint8_t* wire, struct sockaddr_in* addr)
{
    if (addr)
        ntohAddr(wire, addr);
}
} // namespace

int VIRU_Proto_Write_DevLgn(uint8_t* payload, size_t capacity, const char* prefix, uint32_t serial,
    const char* check, uint8_t natType, uint8_t major, uint8_t minor, uint8_t patch,
    const struct sockaddr_in* addr)
{
    // The address is required when writing, although the matching reader accepts null for it.
    // Nothing has been written when this check fails.
    if (!fits(payload, capacity, VIRU_SIZE_DEV_LGN) || !addr)
        return VIRU_WIRE_NO_ROOM;
    memset(payload, 0, VIRU_SIZE_DEV_LGN);
    viruWriteDid(payload, prefix, serial, check);
    payload[kDevLgnNat] = natType;
    payload[kDevLgnVersion] = major;
    payload[kDevLgnVersion + 1] = minor;
    payload[kDevLgnVersion + 2] = patch;
    htonAddr(addr, payload + kDevLgnAddr);
    return VIRU_SIZE_DEV_LGN;
}

int VIRU_Proto_Read_DevLgn(const uint8_t* payload, size_t len, char* prefix, uint32_t* serial, char* check,
    uint8_t* natType, uint8_t* major, uint8_t* minor, uint8_t* patch, struct sockaddr_in* addr)
{
    // Once the length is known to be exact, none of the offsets below needs a check of its own. On
    // failure all outputs keep their old values.
    if (!exact(payload, len, VIRU_SIZE_DEV_LGN))
        return VIRU_WIRE_BAD_SIZE;
    viruReadDid(payload, prefix, serial, check);
    put(natType, payload[kDevLgnNat]);
    put(major, payload[kDevLgnVersion]);
    put(minor, payload[kDevLgnVersion + 1]);
    put(patch, payload[kDevLgnVersion + 2]);
    readAddrTo(payload + kDevLgnAddr, addr);
    return VIRU_WIRE_OK;
}

int VIRU_Proto_Write_P2PReq(uint8_t* payload, size_t capacity, const char* prefix, uint32_t serial,
    const char* check, const struct sockaddr_in* addr)
{
    if (!fits(payload, capacity, VIRU_SIZE_P2P_REQ) || !addr)
        return VIRU_WIRE_NO_ROOM;
    // The block fills bytes 0 to 19 and the address bytes 20 to 35, so all 36 bytes are set
    // without clearing the payload first.
    viruWriteDid(payload, prefix, serial, check);
    htonAddr(addr, payload + kP2PReqAddr);
    return VIRU_SIZE_P2P_REQ;
}

int VIRU_Proto_Read_P2PReq(const uint8_t* payload, size_t len, char* prefix, uint32_t* serial, char* check,
    struct sockaddr_in* addr)
{
    if (!exact(payload, len, VIRU_SIZE_P2P_REQ))
        return VIRU_WIRE_BAD_SIZE;
    viruReadDid(payload, prefix, serial, check);
    readAddrTo(payload + kP2PReqAddr, addr);
    return VIRU_WIRE_OK;
}

int VIRU_Proto_Write_RSLgn(uint8_t* payload, size_t capacity, const char* prefix, uint32_t serial,
    const char* check, uint32_t first, uint32_t second)
{
    if (!fits(payload, capacity, VIRU_SIZE_RS_LGN))
        return VIRU_WIRE_NO_ROOM;
    viruWriteDid(payload, prefix, serial, check);
    // Both values travel in big-endian order, unlike the port and address inside a wire address.
    writeBE32(payload + kRSLgnFirst, first);
    writeBE32(payload + kRSLgnSecond, second);
    return VIRU_SIZE_RS_LGN;
}

int VIRU_Proto_Read_RSLgn(const uint8_t* payload, size_t len, char* prefix, uint32_t* serial, char* check,
    uint32_t* first, uint32_t* second)
{
    if (!exact(payload, len, VIRU_SIZE_RS_LGN))
        return VIRU_WIRE_BAD_SIZE;
    viruReadDid(payload, prefix, serial, check);
    put(first, readBE32(payload + kRSLgnFirst));
    put(second, readBE32(payload + kRSLgnSecond));
    return VIRU_WIRE_OK;
}

int VIRU_Proto_Write_RlyReq(uint8_t* payload, size_t capacity, const char* prefix, uint32_t serial,
    const char* check, const struct sockaddr_in* relay, uint32_t magic)
{
    if (!fits(payload, capacity, VIRU_SIZE_RLY_REQ) || !relay)
        return VIRU_WIRE_NO_ROOM;
    viruWriteDid(payload, prefix, serial, check);
    htonAddr(relay, payload + kRlyReqAddr);
    writeBE32(payload + kRlyReqMagic, magic);
    return VIRU_SIZE_RLY_REQ;
}

int VIRU_Proto_Read_RlyReq(const uint8_t* payload, size_t len, char* prefix, uint32_t* serial, char* check,
    struct sockaddr_in* relay, uint32_t* magic)
{
    if (!exact(payload, len, VIRU_SIZE_RLY_REQ))
        return VIRU_WIRE_BAD_SIZE;
    viruReadDid(payload, prefix, serial, check);
    readAddrTo(payload + kRlyReqAddr, relay);
    put(magic, readBE32(payload + kRlyReqMagic));
    return VIRU_WIRE_OK;
}

int VIRU_Proto_Write_RlyTo(uint8_t* payload, size_t capacity, const struct sockaddr_in* relay, uint32_t magic)
{
    if (!fits(payload, capacity, VIRU_SIZE_RLY_TO) || !relay)
        return VIRU_WIRE_NO_ROOM;
    htonAddr(relay, payload);
    writeBE32(payload + kRlyToMagic, magic);
    return VIRU_SIZE_RLY_TO;
}

int VIRU_Proto_Read_RlyTo(const uint8_t* payload, size_t len, struct sockaddr_in* relay, uint32_t* magic)
{
    if (!exact(payload, len, VIRU_SIZE_RLY_TO))
        return VIRU_WIRE_BAD_SIZE;
    readAddrTo(payload, relay);
    put(magic, readBE32(payload + kRlyToMagic));
    return VIRU_WIRE_OK;
}

int VIRU_Proto_Write_RlyPortAck(uint8_t* payload, size_t capacity, uint32_t magic, uint16_t port)
{
    if (!fits(payload, capacity, VIRU_SIZE_RLY_PORT_ACK))
        return VIRU_WIRE_NO_ROOM;
    // Clears the two bytes behind the port, which no field covers and which would otherwise send
    // whatever the buffer held before.
    memset(payload, 0, VIRU_SIZE_RLY_PORT_ACK);
    writeBE32(payload, magic);
    writeBE16(payload + kRlyPortAckPort, port);
    return VIRU_SIZE_RLY_PORT_ACK;
}

int VIRU_Proto_Read_RlyPortAck(const uint8_t* payload, size_t len, uint32_t* magic, uint16_t* port)
{
    if (!exact(payload, len, VIRU_SIZE_RLY_PORT_ACK))
        return VIRU_WIRE_BAD_SIZE;
    put(magic, readBE32(payload));
    put(port, readBE16(payload + kRlyPortAckPort));
    return VIRU_WIRE_OK;
}

int VIRU_Proto_Write_RlyPkt(uint8_t* payload, size_t capacity, const char* prefix, uint32_t serial,
    const char* check, uint8_t role, uint32_t magic)
{
    if (!fits(payload, capacity, VIRU_SIZE_RLY_PKT))
        return VIRU_WIRE_NO_ROOM;
    // Needed for the three bytes after the role. The DID block clears only its own 20 bytes.
    memset(payload, 0, VIRU_SIZE_RLY_PKT);
    writeBE32(payload, magic);
    viruWriteDid(payload + kRlyPktDid, prefix, serial, check);
    payload[kRlyPktRole] = role;
    return VIRU_SIZE_RLY_PKT;
}

int VIRU_Proto_Read_RlyPkt(const uint8_t* payload, size_t len, char* prefix, uint32_t* serial, char* check,
    uint8_t* role, uint32_t* magic)
{
    if (!exact(payload, len, VIRU_SIZE_RLY_PKT))
        return VIRU_WIRE_BAD_SIZE;
    put(magic, readBE32(payload));
    viruReadDid(payload + kRlyPktDid, prefix, serial, check);
    put(role, payload[kRlyPktRole]);
    return VIRU_WIRE_OK;
}

// Generates a writer and a reader for a message whose payload is just the DID block. The names
// come from the VIRU_DID_ONLY_MESSAGES list, so each message in it gets the same checks and
// layout; only the type in the datagram header tells such messages apart.
#define VIRU_DID_ONLY_PAIR(Name)                                                                         \
    int VIRU_Proto_Write_##Name(uint8_t* payload, size_t capacity, const char* prefix, uint32_t serial,   \
        const char* check)                                                                              \
    {                                                                                                   \
        if (!fits(payload, capacity, VIRU_SIZE_DID_ONLY))                                               \
            return VIRU_WIRE_NO_ROOM;                                                                   \
        viruWriteDid(payload, prefix, serial, check);                                                   \
        return VIRU_SIZE_DID_ONLY;                                                                      \
    }                                                                                                   \
    int VIRU_Proto_Read_##Name(const uint8_t* payload, size_t len, char* prefix, uint32_t* serial,        \
        char* check)                                                                                    \
    {                                                                                                   \
        if (!exact(payload, len, VIRU_SIZE_DID_ONLY))                                                   \
            return VIRU_WIRE_BAD_SIZE;                                                                  \
        viruReadDid(payload, prefix, serial, check);                                                    \
        return VIRU_WIRE_OK;                                                                            \
    }
VIRU_DID_ONLY_MESSAGES(VIRU_DID_ONLY_PAIR)
#undef VIRU_DID_ONLY_PAIR

int VIRU_Proto_Write_MGMRemoteManagement(uint8_t* payload, size_t capacity, uint8_t firstCode,
    uint8_t secondCode, uint8_t fragmentNumber, uint8_t fragmentCount, uint16_t fragmentLength)
{
    // Only the management header is written and checked for room. The caller places the fragment
    // directly behind it and must make sure that the buffer holds both.
    if (!fits(payload, capacity, VIRU_MGM_HEADER_SIZE))
        return VIRU_WIRE_NO_ROOM;
    payload[0] = VIRU_MAGIC;
    // The second code precedes the first on the wire, the reverse of the parameter order. The
    // reader undoes this swap.
    payload[1] = secondCode;
    payload[2] = firstCode;
    payload[3] = 0;
    payload[4] = fragmentNumber;
    payload[5] = fragmentCount;
    // Must equal the number of bytes that will follow, because the reader refuses anything else. A
    // 100-byte fragment stores 00 64 here.
    writeBE16(payload + 6, fragmentLength);
    return VIRU_MGM_HEADER_SIZE;
}

int VIRU_Proto_Read_MGMRemoteManagement(const uint8_t* payload, size_t len, uint8_t* firstCode,
    uint8_t* secondCode, uint8_t* fragmentNumber, uint8_t* fragmentCount, uint16_t* fragmentLength,
    const uint8_t** fragment)
{
    if (!payload || len < VIRU_MGM_HEADER_SIZE)
        return VIRU_WIRE_BAD_SIZE;
    if (payload[0] != VIRU_MAGIC)
        return VIRU_WIRE_BAD_MAGIC;
    uint16_t n = readBE16(payload + 6);
    // The fragment has to fill the rest of the payload exactly. The subtraction can't wrap, since
    // the length was checked above.
    if (size_t(n) != len - VIRU_MGM_HEADER_SIZE)
        return VIRU_WIRE_BAD_COUNT;
    put(secondCode, payload[1]);
    put(firstCode, payload[2]);
    put(fragmentNumber, payload[4]);
    put(fragmentCount, payload[5]);
    put(fragmentLength, n);
    // Points into the caller's payload instead of copying, so the fragment must be used or copied
    // before that buffer is reused. Fragment number and count are passed on without checking one
    // against the other.
    put(fragment, payload + VIRU_MGM_HEADER_SIZE);
    return VIRU_WIRE_OK;
}

int VIRU_Proto_Write_Addr(uint8_t* payload, size_t capacity, const struct sockaddr_in* addr)
{
    if (!fits(payload, capacity, VIRU_SIZE_ADDR) || !addr)
        return VIRU_WIRE_NO_ROOM;
    htonAddr(addr, payload);
    return VIRU_SIZE_ADDR;
}

int VIRU_Proto_Read_Addr(const uint8_t* payload, size_t len, struct sockaddr_in* addr)
{
    if (!exact(payload, len, VIRU_SIZE_ADDR))
        return VIRU_WIRE_BAD_SIZE;
    readAddrTo(payload, addr);
    return VIRU_WIRE_OK;
}

int VIRU_Proto_Write_HelloTo(uint8_t* payload, size_t capacity, const struct sockaddr_in* first,
    const struct sockaddr_in* second)
{
    if (!fits(payload, capacity, VIRU_SIZE_HELLO_TO) || !first || !second)
        return VIRU_WIRE_NO_ROOM;
    htonAddr(first, payload);
    // The two addresses are told apart by position only: the first starts at byte 0, the second at
    // byte 16.
    htonAddr(second, payload + VIRU_WIRE_ADDR_SIZE);
    return VIRU_SIZE_HELLO_TO;
}

int VIRU_Proto_Read_HelloTo(const uint8_t* payload, size_t len, struct sockaddr_in* first,
    struct sockaddr_in* second)
{
    if (!exact(payload, len, VIRU_SIZE_HELLO_TO))
        return VIRU_WIRE_BAD_SIZE;
    readAddrTo(payload, first);
    readAddrTo(payload + VIRU_WIRE_ADDR_SIZE, second);
    return VIRU_WIRE_OK;
}

int VIRU_Proto_Write_Result(uint8_t* payload, size_t capacity, int8_t result)
{
    if (!fits(payload, capacity, VIRU_SIZE_RESULT))
        return VIRU_WIRE_NO_ROOM;
    memset(payload, 0, VIRU_SIZE_RESULT);
    // Negative results keep their bit pattern: -1 is sent as 0xFF, and the reader's cast turns it
    // back into -1.
    payload[0] = uint8_t(result);
    return VIRU_SIZE_RESULT;
}

int VIRU_Proto_Read_Result(const uint8_t* payload, size_t len, int8_t* result)
{
    if (!exact(payload, len, VIRU_SIZE_RESULT))
        return VIRU_WIRE_BAD_SIZE;
    put(result, int8_t(payload[0]));
    return VIRU_WIRE_OK;
}

int VIRU_Proto_Write_QueryDID(uint8_t* payload, size_t capacity, const char* text)
{
    if (!fits(payload, capacity, VIRU_QUERY_TEXT_SIZE))
        return VIRU_WIRE_NO_ROOM;
    memset(payload, 0, VIRU_QUERY_TEXT_SIZE);
    // Text that fills the field completely is sent without a terminating zero, and longer text is
    // cut. The reader therefore has to bound its search for the end.
    if (text)
        memcpy(payload, text, strnlen(text, VIRU_QUERY_TEXT_SIZE));
    return VIRU_QUERY_TEXT_SIZE;
}

int VIRU_Proto_Read_QueryDID(const uint8_t* payload, size_t len, char* out, size_t outSize)
{
    if (!exact(payload, len, VIRU_QUERY_TEXT_SIZE))
        return VIRU_WIRE_BAD_SIZE;
    if (!out || outSize == 0)
        return VIRU_WIRE_NO_ROOM;
    size_t n = strnlen(reinterpret_cast<const char*>(payload), VIRU_QUERY_TEXT_SIZE);
    // A text too long for out is shortened, and the call still returns VIRU_WIRE_OK. With outSize
    // 8, a 10-character text comes back as its first 7 characters and the terminator.
    if (n > outSize - 1)
        n = outSize - 1;
    memcpy(out, payload, n);
    out[n] = '\0';
    return VIRU_WIRE_OK;
}

int VIRU_Proto_Write_ByteCount(uint8_t* payload, size_t capacity, uint32_t count)
{
    if (!fits(payload, capacity, VIRU_SIZE_BYTE_COUNT))
        return VIRU_WIRE_NO_ROOM;
    writeBE32(payload, count);
    return VIRU_SIZE_BYTE_COUNT;
}

int VIRU_Proto_Read_ByteCount(const uint8_t* payload, size_t len, uint32_t* count)
{
    if (!exact(payload, len, VIRU_SIZE_BYTE_COUNT))
        return VIRU_WIRE_BAD_SIZE;
    put(count, readBE32(payload));
    return VIRU_WIRE_OK;
}

int VIRU_Proto_Write_MGMLogControl(uint8_t* payload, size_t capacity, uint8_t value)
{
    if (!fits(payload, capacity, VIRU_SIZE_LOG_CONTROL))
        return VIRU_WIRE_NO_ROOM;
    memset(payload, 0, VIRU_SIZE_LOG_CONTROL);
    payload[0] = value;
    return VIRU_SIZE_LOG_CONTROL;
}

int VIRU_Proto_Read_MGMLogControl(const uint8_t* payload, size_t len, uint8_t* value)
{
    if (!exact(payload, len, VIRU_SIZE_LOG_CONTROL))
        return VIRU_WIRE_BAD_SIZE;
    put(value, payload[0]);
    return VIRU_WIRE_OK;
}

int VIRU_Proto_Write_ListReqAck(uint8_t* payload, size_t capacity, const struct sockaddr_in* relays, int count)
{
    // The count is checked before it is converted to size_t, where a negative value would become
    // huge. The reader takes the count byte as signed, so VIRU_LIST_MAX_RELAYS must not exceed
    // 127.
    if (count < 0 || count > VIRU_LIST_MAX_RELAYS || (count > 0 && !relays))
        return VIRU_WIRE_BAD_COUNT;
    size_t need = VIRU_SIZE_LIST_HEAD + size_t(count) * VIRU_WIRE_ADDR_SIZE;
    // Here the needed size depends on the count: each relay adds 16 bytes to the list head. An
    // empty list is valid and consists of the head alone.
    if (!fits(payload, capacity, need))
        return VIRU_WIRE_NO_ROOM;
    memset(payload, 0, VIRU_SIZE_LIST_HEAD);
    payload[0] = uint8_t(count);
    for (int i = 0; i < count; ++i)
        htonAddr(&relays[i], payload + VIRU_SIZE_LIST_HEAD + size_t(i) * VIRU_WIRE_ADDR_SIZE);
    return int(need);
}

int VIRU_Proto_Read_ListReqAck(const uint8_t* payload, size_t len, struct sockaddr_in* relays, size_t capacity,
    int* count)
{
    if (!payload || len < VIRU_SIZE_LIST_HEAD)
        return VIRU_WIRE_BAD_SIZE;
    // Read as a signed byte, so values from 0x80 up are negative and give an empty list instead of
    // an error.
    int announced = int8_t(payload[0]);
    size_t n = announced > 0 ? size_t(announced) : 0;
    // Unlike the fixed-size readers, this one tolerates a mismatch and takes the smaller number.
    // If 5 relays are announced but 40 bytes follow the head, 40 / 16 gives 2 whole addresses, and
    // the leftover 8 bytes are ignored.
    size_t held = (len - VIRU_SIZE_LIST_HEAD) / VIRU_WIRE_ADDR_SIZE;
    if (n > held)
        n = held;
    // A null array acts like one without room: the call succeeds and reports 0 relays, not the
    // announced number.
    if (!relays)
        capacity = 0;
    if (n > capacity)
        n = capacity;
    for (size_t i = 0; i < n; ++i)
        ntohAddr(payload + VIRU_SIZE_LIST_HEAD + i * VIRU_WIRE_ADDR_SIZE, &relays[i]);
    // This is the number of addresses stored, which can be lower than the number announced.
    put(count, int(n));
    return VIRU_WIRE_OK;
}

// ---- Login scrambling

namespace {
// The table, start state and check bytes of our login scrambling. Any change breaks logins against
// servers that use the current values.
const uint8_t kCrcTable[64] = {
    0x7C, 0x9C, 0x35, 0x2E, 0xD1, 0x4A, 0x63, 0xB8, 0x0F, 0xE4, 0x56, 0x91, 0x28, 0xC7, 0x3D, 0xAA,
    0x14, 0x6B, 0xF2, 0x87, 0x5E, 0x39, 0xCD, 0x02, 0x9B, 0x70, 0xE9, 0x46, 0xB3, 0x1D, 0x84, 0x6F,
    0xD8, 0x21, 0x5A, 0xF7, 0x0C, 0xA3, 0x78, 0x95, 0x4E, 0xBF, 0x13, 0x62, 0xC9, 0x37, 0xEE, 0x80,
    0x2B, 0xD5, 0x67, 0x1A, 0xFC, 0x49, 0xB0, 0x8E, 0x31, 0xDA, 0x05, 0x74, 0xAF, 0x52, 0xC1, 0x98,
};
const uint8_t kCrcStart[4] = {0x5A, 0xC3, 0x96, 0x2D};
// Sent scrambled behind the plain bytes and compared after unscrambling. VIRU_CRC_CHECK_SIZE
// indexes this array, so the two must change together.
const uint8_t kCrcCheck[4] = {0x4C, 0x56, 0x50, 0x31};

// Derives the starting state by feeding the key's bytes, up to its terminating zero, through the
// same step that later processes the data. A null key leaves the fixed start values as they are.
void crcInit(uint8_t state[4], const char* key)
{
    memcpy(state, kCrcStart, 4);
    if (key)
        for (const char* k = key; *k; ++k)
            CRCSelect4Key(uint8_t(*k), state);
}

// Combines the state into the byte that is XORed with the data. For the start values, 0x5A ^ 0x96
// ^ 0x5A (0x2D shifted left) gives 0x96, so with a null key a first byte of 0x41 is sent as 0xD7.
inline uint8_t crcMask(const uint8_t state[4]) { return uint8_t(state[0] ^ state[2] ^ (state[3] << 1)); }
} // namespace

// Advances the state by one byte. Both directions must feed it the same plain bytes in the same
// order, or their masks diverge from there on.
void CRCSelect4Key(uint8_t b, uint8_t state[4])
{
    // All four new values are computed from the old ones, so these copies are needed: state[0] is
    // overwritten before the third line uses its old value.
    uint8_t s0 = state[0], s1 = state[1], s2 = state[2], s3 = state[3];
    // The mask of 63 keeps the index within the 64 table entries, and the casts drop any carry.
    // With the start state and b = 0x41, (0x41 + 0xC3) & 63 is 4, the entry is 0xD1, and 0xD1 ^
    // 0x96 ^ 0x41 gives 0x06.
    state[0] = uint8_t(kCrcTable[(b + s1) & 63] ^ s2 ^ b);
    state[1] = uint8_t(kCrcTable[(s0 ^ (b >> 2)) & 63] + s3);
    state[2] = uint8_t(kCrcTable[(s3 + (b >> 4)) & 63] ^ s0 ^ (b << 1));
    state[3] = uint8_t(kCrcTable[(s2 ^ b) & 63] + s1 + (b >> 6));
}

// Scrambles plain and appends the scrambled check bytes, so the output is VIRU_CRC_CHECK_SIZE
// longer than the input. Returns that length, or -1 with nothing written. Plain and out may be the
// same buffer, because each byte is read before its place is overwritten.
int VIRU_CRCEnc(const uint8_t* plain, int plainLength, uint8_t* out, int outCapacity, const char* key)
{
    // The INT32_MAX test comes before the addition that it protects from overflow.
    if (plainLength < 0 || (plainLength > 0 && !plain) || !out || plainLength > INT32_MAX - VIRU_CRC_CHECK_SIZE
        || outCapacity < plainLength + VIRU_CRC_CHECK_SIZE)
        return -1;
    uint8_t state[4];
    crcInit(state, key);
    for (int i = 0; i < plainLength + VIRU_CRC_CHECK_SIZE; ++i) {
        uint8_t p = i < plainLength ? plain[i] : kCrcCheck[i - plainLength];
        out[i] = uint8_t(p ^ crcMask(state));
        // The state advances with the plain byte, not the scrambled one. Each mask thus depends on
        // the key and on all plain bytes before it.
        CRCSelect4Key(p, state);
    }
    return plainLength + VIRU_CRC_CHECK_SIZE;
}

int VIRU_CRCDec(const uint8_t* scrambled, int length, uint8_t* out, int outCapacity, const char* key)
{
    // An input of just the check bytes is valid: it yields length 0, and out may then be null. The
    // minimum length is tested first so that the plain length can't be negative.
    if (!scrambled || length < VIRU_CRC_CHECK_SIZE || outCapacity < length - VIRU_CRC_CHECK_SIZE
        || (length > VIRU_CRC_CHECK_SIZE && !out))
        return -1;
    int plainLength = length - VIRU_CRC_CHECK_SIZE;
    uint8_t state[4];
    crcInit(state, key);
    uint8_t bad = 0;
    for (int i = 0; i < length; ++i) {
        // The plain byte has to be recovered first, since the next mask depends on it. This is why
        // the bytes can only be processed from front to back.
        uint8_t p = uint8_t(scrambled[i] ^ crcMask(state));
        // Plain bytes are stored before the check bytes have been compared, so after a result of
        // -1 the contents of out must be discarded.
        if (i < plainLength)
            out[i] = p;
        else
            bad |= uint8_t(p ^ kCrcCheck[i - plainLength]);
        CRCSelect4Key(p, state);
    }
    // Differences in the check bytes were collected with OR, so a single wrong bit in one of them
    // makes the call fail.
    return bad ? -1 : plainLength;
}

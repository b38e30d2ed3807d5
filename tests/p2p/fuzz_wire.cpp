// Arbitrary datagrams against the receive check, the head readers and every payload reader, and
// arbitrary bytes against the login unscrambling. Readers must refuse or read within the input.
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "p2p/wire/ViruProto.h"
#include "p2p/wire/ViruWire.h"

namespace {

void readEveryPayload(const uint8_t* p, size_t n)
{
    char prefix[8], check[8], text[65];
    uint32_t u = 0;
    uint16_t w = 0;
    uint8_t b = 0;
    int8_t r = 0;
    int count = 0;
    sockaddr_in a{}, relays[VIRU_LIST_MAX_RELAYS];
    uint16_t idx[82];
    const uint8_t* data = nullptr;
    size_t len = 0;
    VIRU_Proto_Read_DevLgn(p, n, prefix, &u, check, &b, &b, &b, &b, &a);
    VIRU_Proto_Read_P2PReq(p, n, prefix, &u, check, &a);
    VIRU_Proto_Read_RSLgn(p, n, prefix, &u, check, &u, &u);
    VIRU_Proto_Read_RlyReq(p, n, prefix, &u, check, &a, &u);
    VIRU_Proto_Read_RlyTo(p, n, &a, &u);
    VIRU_Proto_Read_RlyPortAck(p, n, &u, &w);
    VIRU_Proto_Read_RlyPkt(p, n, prefix, &u, check, &b, &u);
    VIRU_Proto_Read_PunchPkt(p, n, prefix, &u, check);
    VIRU_Proto_Read_P2PRdy(p, n, prefix, &u, check);
    VIRU_Proto_Read_RlyRdy(p, n, prefix, &u, check);
    VIRU_Proto_Read_SDevLgn(p, n, prefix, &u, check);
    VIRU_Proto_Read_ListReq1(p, n, prefix, &u, check);
    VIRU_Proto_Read_MGMDumpLoginDID1(p, n, prefix, &u, check);
    VIRU_Proto_Read_Addr(p, n, &a);
    VIRU_Proto_Read_HelloTo(p, n, &a, &a);
    VIRU_Proto_Read_Result(p, n, &r);
    VIRU_Proto_Read_QueryDID(p, n, text, sizeof(text));
    VIRU_Proto_Read_ByteCount(p, n, &u);
    VIRU_Proto_Read_MGMLogControl(p, n, &b);
    VIRU_Proto_Read_ListReqAck(p, n, relays, VIRU_LIST_MAX_RELAYS, &count);
    if (VIRU_Proto_Read_MGMRemoteManagement(p, n, &b, &b, &b, &b, &w, &data) == VIRU_WIRE_OK && w > 0)
        b ^= data[w - 1];
    if (VIRU_DRW_Read(p, n, &b, &w, &data, &len) == VIRU_WIRE_OK && len > 0)
        b ^= data[len - 1];
    VIRU_DRWAck_Read(p, n, &b, &w, idx, 82);
    VIRU_DRW_Read_Header(p, n, &b, &w);
    VIRU_DRWAck_Read_Header(p, n, &b, &w);
    VIRU_Proto_Read_Header(p, n, &b, &w);
}

// A datagram socket pair: the receive path exactly as a session uses it, without a network.
int pair[2] = {-1, -1};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Each reader gets a heap copy of exactly the input size, so a read past it is a sanitizer fault.
    std::vector<uint8_t> copy(data, data + size);
    const uint8_t* in = copy.empty() ? nullptr : copy.data();
    uint8_t type = 0;
    uint16_t payloadSize = 0;
    if (VIRU_Proto_Check_Datagram(in, size, &type, &payloadSize) == VIRU_RECV_OK) {
        std::vector<uint8_t> payload(in + VIRU_HEADER_SIZE, in + size);
        readEveryPayload(payload.empty() ? nullptr : payload.data(), payload.size());
    }
    readEveryPayload(in, size);

    std::vector<uint8_t> plain(size);
    VIRU_CRCDec(in, int(size), plain.data(), int(plain.size()), "fuzz");

    if (pair[0] < 0)
        socketpair(AF_UNIX, SOCK_DGRAM, 0, pair);
    if (pair[0] >= 0 && size > 0 && size <= 2048 && send(pair[0], in, size, 0) == ssize_t(size)) {
        uint8_t buf[VIRU_MAX_PACKET_SIZE];
        sockaddr_in from{};
        VIRU_Proto_Recv_ALL(pair[1], &from, 0, &type, &payloadSize, buf, sizeof(buf));
    }
    return 0;
}

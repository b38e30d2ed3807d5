#pragma once
// What the device-role tests share: the namespace and address helpers of all end-to-end P2P
// tests, and a receive that waits for one message type.
#include <chrono>
#include <vector>

#include "p2p/wire/ViruProto.h"
#include "p2p/wire/ViruWire.h"
#include "tests/p2p_common/NetNs.h"

namespace devtest {

using namespace p2ptest;

// The device the tests play, the super device it can become, and the servers' login key.
constexpr const char* kDid = "VXL-123456-ABCDE";
constexpr const char* kSuperDid = "VXL-000002-SHARE";
constexpr const char* kKey = "device-login-key";

// Waits up to ms for a datagram of type on skt (others are skipped). True with its payload and
// sender.
inline bool recvType(int skt, uint8_t want, int ms, std::vector<uint8_t>* payload = nullptr,
    sockaddr_in* fromOut = nullptr)
{
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    uint8_t buf[VIRU_MAX_DATAGRAM_SIZE];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0)
            return false;
        sockaddr_in from{};
        uint8_t type = 0;
        uint16_t size = 0;
        if (VIRU_Proto_Recv_ALL(skt, &from, uint32_t(left), &type, &size, buf, sizeof(buf)) != VIRU_RECV_OK
            || type != want)
            continue;
        if (payload)
            payload->assign(buf, buf + size);
        if (fromOut)
            *fromOut = from;
        return true;
    }
}

}  // namespace devtest

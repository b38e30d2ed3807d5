#pragma once
// What the device-role tests share: a network namespace of the test's own (entered before any
// thread starts, so every thread of the test lives in it), socket addresses, bounded waits, and
// a receive that waits for one message type.
#include <arpa/inet.h>
#include <sched.h>
#include <stdlib.h>
#include <string.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "p2p/ViruProto.h"
#include "p2p/ViruWire.h"

namespace devtest {

using Clock = std::chrono::steady_clock;

// A namespace with the interface v0 holding 10.<net>.0.1 to .5 and .9 (/24): servers, relays and
// the other parties all on one LAN with a broadcast address.
inline bool enterNamespace(int net)
{
    if (unshare(CLONE_NEWNET) != 0)
        return false;
    const std::string p = "10." + std::to_string(net) + ".0.";
    std::string cmd = "ip link set lo up && ip link add v0 type veth peer name v1";
    for (const char* host : {"1", "2", "3", "4", "5", "9"})
        cmd += " && ip addr add " + p + host + "/24 dev v0";
    cmd += " && ip link set v0 up && ip link set v1 up";
    return system(cmd.c_str()) == 0;
}

inline sockaddr_in addr(const std::string& ip, uint16_t port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    inet_pton(AF_INET, ip.c_str(), &a.sin_addr);
    return a;
}

inline std::string text(const sockaddr_in& a)
{
    char t[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, &a.sin_addr, t, sizeof(t));
    return std::string(t) + ":" + std::to_string(ntohs(a.sin_port));
}

template <typename F>
bool waitFor(F cond, int ms)
{
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
        if (cond())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return cond();
}

inline double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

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

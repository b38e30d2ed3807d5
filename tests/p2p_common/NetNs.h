#pragma once
// What the end-to-end P2P tests share: a network namespace of the test's own (entered before any
// thread starts, so every thread of the test lives in it), a router and a device namespace behind
// a masquerading NAT, socket addresses and bounded waits.
#include <arpa/inet.h>
#include <fcntl.h>
#include <sched.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "TestSupport.h"

namespace p2ptest {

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

using lvtest::waitFor;

inline double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// A real NAT: a device namespace behind a router namespace that masquerades it. Nothing from
// outside reaches the device until it has sent to that address and port itself.
//
//   this namespace: w0 10.<wanNet>.1.1, .3, .4 (/24)
//   router:         w1 10.<wanNet>.1.2 (masquerading), l0 192.168.<lanNet>.1
//   device:         l1 192.168.<lanNet>.2, default route via the router
//
// The two namespaces are named by the prefixes given and this process's ID, so that tests running
// in parallel never meet; both go when the object does.
class NatNamespaces {
public:
    NatNamespaces(const std::string& routerPrefix, const std::string& devicePrefix, int wanNet, int lanNet)
    {
        const std::string id = std::to_string(getpid());
        m_router = routerPrefix + id;
        m_device = devicePrefix + id;
        const std::string w = "10." + std::to_string(wanNet) + ".1.";
        const std::string l = "192.168." + std::to_string(lanNet) + ".";
        const std::string r = " -n " + m_router + " ";
        const std::string d = " -n " + m_device + " ";
        const std::string cmd = "ip netns add " + m_router + " && ip netns add " + m_device
            + " && ip link add w0 type veth peer name w1 netns " + m_router
            + " && ip addr add " + w + "1/24 dev w0 && ip addr add " + w + "3/24 dev w0"
            + " && ip addr add " + w + "4/24 dev w0 && ip link set w0 up"
            + " && ip" + r + "link set lo up && ip" + r + "addr add " + w + "2/24 dev w1 && ip" + r + "link set w1 up"
            + " && ip" + r + "link add l0 type veth peer name l1 netns " + m_device
            + " && ip" + r + "addr add " + l + "1/24 dev l0 && ip" + r + "link set l0 up"
            + " && ip" + d + "link set lo up && ip" + d + "addr add " + l + "2/24 dev l1 && ip" + d
            + "link set l1 up && ip" + d + "route add default via " + l + "1"
            + " && ip netns exec " + m_router + " sysctl -q -w net.ipv4.ip_forward=1"
            + " && ip netns exec " + m_router + " iptables -t nat -A POSTROUTING -o w1 -j MASQUERADE"
            + " 2>/dev/null";
        m_ok = system(cmd.c_str()) == 0;
        if (m_ok)
            m_deviceFd = open(("/run/netns/" + m_device).c_str(), O_RDONLY);
        m_ok = m_ok && m_deviceFd >= 0;
    }
    ~NatNamespaces()
    {
        if (m_deviceFd >= 0)
            close(m_deviceFd);
        const std::string cmd = "ip netns del " + m_device + " 2>/dev/null; ip netns del " + m_router
            + " 2>/dev/null; ip link del w0 2>/dev/null";
        if (system(cmd.c_str()) != 0) {
        }
    }
    NatNamespaces(const NatNamespaces&) = delete;
    NatNamespaces& operator=(const NatNamespaces&) = delete;

    bool ok() const { return m_ok; }
    // The device namespace: its name for `ip netns exec`, and an open descriptor for setns().
    const std::string& device() const { return m_device; }
    int deviceNamespace() const { return m_deviceFd; }

private:
    std::string m_router, m_device;
    int m_deviceFd = -1;
    bool m_ok = false;
};

}  // namespace p2ptest

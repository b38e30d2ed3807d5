#pragma once
// The LAN the discovery tests run on: this test's own network namespace holds the bridge br0
// (10.<net>.0.1/24) and the searchers; every simulated device lives in a namespace of its own,
// joined to the bridge by a veth pair, since the discovery ports are fixed and would collide on
// one host. Namespace names carry this process's ID so parallel runs never meet.
//
// Without the rights to build namespaces the tests skip, unless CI or LV_NO_SKIP is set: then they
// fail, so a CI machine cannot pass them by not running them.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "tests/p2p_common/NetNs.h"

namespace schtest {

using Clock = p2ptest::Clock;

#define SCH_REQUIRE_NET(ok)                                                            \
    do {                                                                               \
        if (!(ok))                                                                     \
            LV_SKIP_OR_FAIL("cannot build the test network (namespaces, bridge) here");  \
    } while (0)

inline bool sh(const std::string& cmd) { return system((cmd + " >/dev/null 2>&1").c_str()) == 0; }

// Enters a fresh namespace and builds the bridge there. Call once, before any thread starts.
inline bool enterBridgeNamespace(int net)
{
    if (unshare(CLONE_NEWNET) != 0)
        return false;
    const std::string a = "10." + std::to_string(net) + ".0.1/24";
    return sh("ip link set lo up && ip link add br0 type bridge && ip link set br0 type bridge mcast_snooping 0"
              " && ip addr add " + a + " dev br0 && ip link set br0 up"
              " && ip route add default dev br0 && ip route add 224.0.0.0/4 dev br0");
}

using p2ptest::waitFor;

// Bytes as hexadecimal text, as discosim takes raw datagrams.
inline std::string hex(const std::vector<uint8_t>& b)
{
    static const char* x = "0123456789ABCDEF";
    std::string h;
    for (uint8_t v : b) {
        h += x[v >> 4];
        h += x[v & 15];
    }
    return h;
}
inline std::string hex(const std::string& t) { return hex(std::vector<uint8_t>(t.begin(), t.end())); }

inline std::string binDir()
{
    const char* b = getenv("LV_BINARY_DIR");
    return std::string(b ? b : ".") + "/bin";
}

// A namespace on the bridge with the address 10.<net>.0.<host>/24.
class HostNs {
public:
    // otherIp: another address for the namespace (a device on a foreign subnet of the LAN).
    HostNs(int net, int host, const std::string& otherIp = "")
    {
        m_name = "lvsch" + std::to_string(getpid()) + "h" + std::to_string(host);
        const std::string v = "vs" + std::to_string(getpid() % 100000) + "h" + std::to_string(host);
        const std::string n = " -n " + m_name + " ";
        m_ip = otherIp.empty() ? "10." + std::to_string(net) + ".0." + std::to_string(host) : otherIp;
        m_ok = sh("ip netns add " + m_name) && sh("ip link add " + v + " type veth peer name eth0 netns " + m_name)
            && sh("ip link set " + v + " master br0 up") && sh("ip" + n + "link set lo up")
            && sh("ip" + n + "addr add " + m_ip + "/24 dev eth0") && sh("ip" + n + "link set eth0 up")
            && sh("ip" + n + "route add default dev eth0") && sh("ip" + n + "route add 224.0.0.0/4 dev eth0");
        m_veth = v;
    }
    ~HostNs()
    {
        sh("ip netns del " + m_name);
        sh("ip link del " + m_veth);
    }
    HostNs(const HostNs&) = delete;
    HostNs& operator=(const HostNs&) = delete;
    bool ok() const { return m_ok; }
    const std::string& name() const { return m_name; }
    const std::string& ip() const { return m_ip; }

private:
    std::string m_name, m_veth, m_ip;
    bool m_ok = false;
};

// discosim (or another of the project's programs) in a namespace; stopped and reaped by the
// destructor.
class NsProcess {
public:
    // Runs discosim with args in ns; with a ready file, waits until it is bound. With a log file the
    // device's log lines go there. Another program (program) gets its args as they stand.
    NsProcess(const HostNs& ns, std::vector<std::string> args, bool waitReady = true, const std::string& logFile = "",
              const std::string& program = "discosim")
    {
        m_ready = "/tmp/lvsch-" + std::to_string(getpid()) + "-" + std::to_string(++counter()) + ".ready";
        unlink(m_ready.c_str());
        std::vector<std::string> full = {"ip", "netns", "exec", ns.name(), binDir() + "/" + program};
        const bool isSend = program != "discosim" || (!args.empty() && args[0] == "send");
        full.insert(full.end(), args.begin(), args.end());
        if (!isSend && waitReady) {
            full.push_back("--ready-file");
            full.push_back(m_ready);
        }
        if (!isSend && logFile.empty())
            full.push_back("--quiet");
        std::vector<char*> argv;
        for (auto& s : full)
            argv.push_back(&s[0]);
        argv.push_back(nullptr);
        const char* log = logFile.empty() ? nullptr : logFile.c_str();
        m_pid = fork();
        if (m_pid == 0) {
            if (log) {
                const int fd = open(log, O_WRONLY | O_CREAT | O_TRUNC, 0644);
                if (fd >= 0)
                    dup2(fd, 1);
            }
            execvp("ip", argv.data());
            _exit(127);
        }
        if (!isSend && waitReady)
            m_ok = waitFor([this] { return access(m_ready.c_str(), F_OK) == 0; }, 5000);
        else
            m_ok = m_pid > 0;
    }
    ~NsProcess()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            int st = 0;
            waitpid(m_pid, &st, 0);
        }
        unlink(m_ready.c_str());
    }
    NsProcess(const NsProcess&) = delete;
    NsProcess& operator=(const NsProcess&) = delete;
    bool ok() const { return m_ok; }
    // Waits for the process to end by itself (a send); true when it exited with 0.
    bool finish(int ms)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < end) {
            int st = 0;
            if (waitpid(m_pid, &st, WNOHANG) == m_pid) {
                m_pid = -1;
                return WIFEXITED(st) && WEXITSTATUS(st) == 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

private:
    static int& counter()
    {
        static int c = 0;
        return c;
    }
    pid_t m_pid = -1;
    std::string m_ready;
    bool m_ok = false;
};

}  // namespace schtest

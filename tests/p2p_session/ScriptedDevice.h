#pragma once
// A device stand-in for session tests: it logs in to the servers, answers LAN searches, punch
// orders, punch packets and relay orders the way a listening device does, and once a client is
// connected it answers keep-alives and notes the client's close. With `echo` it also acknowledges
// every data packet and sends its bytes back on the same channel; it never sends anything again, so
// it suits only a link that loses nothing.
#include <netinet/in.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ScriptedDeviceOptions {
    std::string prefix = "VXL";
    uint32_t serial = 123456;
    std::string check = "ABCDE";
    std::vector<sockaddr_in> servers;
    bool login = true;      // log in to the servers (scrambled, with key)
    bool lanSearch = true;  // answer MSG_LAN_SEARCH on port 32108
    std::string key;
    uint16_t port = 0;  // the session socket's port; 0 lets the system choose
    int netns = -1;     // a network namespace (open descriptor) to live in; -1: the caller's
    bool echo = false;  // once connected, echo data packets (see above)
};

class ScriptedDevice {
public:
    explicit ScriptedDevice(ScriptedDeviceOptions options);
    ~ScriptedDevice();

    int start();  // 0, or -1 when a socket could not be bound
    void stop();

    sockaddr_in address() const;  // the session socket (wildcard address, bound port)
    sockaddr_in peer() const;
    bool loggedIn() const { return m_loggedIn.load(); }
    bool ready() const { return m_ready.load(); }
    int mode() const { return m_mode.load(); }
    bool closedByPeer() const { return m_closedByPeer.load(); }
    int lanSearches() const { return m_lanSearches.load(); }

private:
    void run();
    int openSockets();
    void onDatagram(int skt, const sockaddr_in& from, const uint8_t* buf, size_t len);
    void becomeReady(const sockaddr_in& from, int mode);

    const ScriptedDeviceOptions m_opt;
    int m_sock = -1;
    int m_lan = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_loggedIn{false};
    std::atomic<bool> m_ready{false};
    std::atomic<int> m_mode{-1};
    std::atomic<bool> m_closedByPeer{false};
    std::atomic<int> m_lanSearches{0};
    mutable std::mutex m_mutex;
    sockaddr_in m_peer{};  // guarded by m_mutex
    // --- The device thread only: the next index expected from the client and sent back, per channel.
    uint16_t m_echoIn[8] = {};
    uint16_t m_echoOut[8] = {};
};

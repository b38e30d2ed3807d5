#pragma once
// Answers the DH device search on UDP 8600 (the search the P2P device library broadcasts), so a
// client's LAN search lists camsim with its DID. No credentials go into the answer.
#include <atomic>
#include <string>
#include <thread>

class LanAnswer {
public:
    ~LanAnswer() { stop(); }
    // Binds UDP 8600 (address reuse, so several cameras on one host all answer) and starts the
    // answering thread. False when the port cannot be bound.
    bool start(const std::string& did, const std::string& name, uint16_t httpPort);
    // Ends the thread within one receive wait (100 ms).
    void stop();

private:
    void run();

    int m_fd = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::string m_did, m_name;
    uint16_t m_httpPort = 0;
};

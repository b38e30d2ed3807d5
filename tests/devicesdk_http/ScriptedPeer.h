#pragma once
// A TCP peer on 127.0.0.1 that answers each connection with a script: pieces of bytes with pauses
// between them, then it holds the connection open for a while or closes it. For the answers real
// web servers do not give (cut short, never ending, malformed).
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ScriptedPeer {
public:
    struct Piece {
        int pauseMs;        // before these bytes
        std::string bytes;
    };
    struct Answer {
        std::vector<Piece> pieces;
        int holdMs = 0;     // keep the connection open this long after the last piece
        bool silent = false;  // read the request, then send nothing and hold
    };

    // One answer per connection, in order; connections beyond the list get the last one.
    explicit ScriptedPeer(std::vector<Answer> answers);
    ~ScriptedPeer();

    uint16_t port() const { return m_port; }
    // The request heads received so far, one per connection.
    std::vector<std::string> requests() const;

private:
    void run();
    bool pause(int ms);

    std::vector<Answer> m_answers;
    int m_listen = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

/*
 * A background thread accepts one connection at a time, stores the request head and then sends the
 * next scripted answer piece by piece. The constructor binds to a port the kernel picks and starts
 * the thread; the destructor raises m_stop and joins it. Waits for connections, request bytes and
 * pauses are cut into slices of at most 50 ms, so a stop is noticed quickly. m_mutex guards the
 * stored heads, which a test may read while the thread still runs.
 */
#include "ScriptedPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

ScriptedPeer::ScriptedPeer(std::vector<Answer> answers) : m_answers(std::move(answers))
{
    m_listen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (m_listen >= 0 && bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        listen(m_listen, 8) == 0 && getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        m_port = ntohs(a.sin_port);
    m_thread = std::thread([this] { run(); });
}

ScriptedPeer::~ScriptedPeer()
{
    // The thread must have ended before the listener is closed, or it could poll a descriptor that
    // is gone.
    m_stop = true;
    m_thread.join();
    if (m_listen >= 0)
        close(m_listen);
}

std::vector<std::string> ScriptedPeer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

bool ScriptedPeer::pause(int ms)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!m_stop && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return !m_stop;
}

void ScriptedPeer::run()
{
    size_t index = 0;
    while (!m_stop && m_listen >= 0) {
        pollfd p{m_listen, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0)
            continue;
        const int fd = accept(m_listen, nullptr, nullptr);
        if (fd < 0)
            continue;
        // The request head, within two seconds.
        std::string head;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (head.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < deadline &&
               !m_stop) {
            pollfd q{fd, POLLIN, 0};
            if (poll(&q, 1, 50) <= 0)
                continue;
            char buf[4096];
            const ssize_t n = recv(fd, buf, sizeof buf, 0);
            if (n <= 0)
                break;
            head.append(buf, static_cast<size_t>(n));
        }
        {
            // Stored before any answer goes out, so a client that has its answer finds its request
            // in requests().
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(head);
        }
        // With two answers, connections 0, 1 and 2 get entries 0, 1 and 1.
        const Answer& answer = m_answers[index < m_answers.size() ? index : m_answers.size() - 1];
        ++index;
        if (!answer.silent) {
            for (const Piece& piece : answer.pieces) {
                if (!pause(piece.pauseMs))
                    break;
                size_t sent = 0;
                while (sent < piece.bytes.size()) {
                    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a
                    // SIGPIPE that would end the test process.
                    const ssize_t n = send(fd, piece.bytes.data() + sent, piece.bytes.size() - sent, MSG_NOSIGNAL);
                    if (n <= 0)
                        break;
                    sent += static_cast<size_t>(n);
                }
            }
        }
        pause(answer.holdMs);
        close(fd);
    }
}

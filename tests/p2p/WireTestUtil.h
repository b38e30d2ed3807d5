#pragma once
// Helpers of the P2P wire tests: hex texts to bytes, and a pair of loopback UDP sockets that
// capture exactly what a sender put on the wire.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace wiretest {

using Bytes = std::vector<uint8_t>;

// "F1 00 00 04" -> bytes; spaces and '|' are ignored.
inline Bytes hex(const std::string& text)
{
    Bytes out;
    int hi = -1;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            continue;
        int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::toupper(c) - 'A' + 10);
        if (hi < 0) {
            hi = v;
        } else {
            out.push_back(uint8_t(hi * 16 + v));
            hi = -1;
        }
    }
    return out;
}

inline std::string toHex(const Bytes& b)
{
    static const char* d = "0123456789ABCDEF";
    std::string s;
    for (size_t i = 0; i < b.size(); ++i) {
        if (i)
            s += ' ';
        s += d[b[i] >> 4];
        s += d[b[i] & 15];
    }
    return s;
}

inline sockaddr_in addr(const char* ip, uint16_t port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    inet_pton(AF_INET, ip, &a.sin_addr);
    return a;
}

inline std::string ipText(const sockaddr_in& a)
{
    char t[INET_ADDRSTRLEN] = {0};
    inet_ntop(AF_INET, &a.sin_addr, t, sizeof(t));
    return t;
}

// Two UDP sockets on 127.0.0.1: tx sends, rx receives with a bounded wait.
struct LoopbackPair {
    int tx = -1, rx = -1;
    sockaddr_in rxAddr{};
    LoopbackPair()
    {
        tx = socket(AF_INET, SOCK_DGRAM, 0);
        rx = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a = addr("127.0.0.1", 0);
        bind(tx, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        bind(rx, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        socklen_t l = sizeof(rxAddr);
        getsockname(rx, reinterpret_cast<sockaddr*>(&rxAddr), &l);
        timeval tv{1, 0};
        setsockopt(rx, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
        int big = 1 << 20;
        setsockopt(rx, SOL_SOCKET, SO_RCVBUF, &big, sizeof(big));
    }
    ~LoopbackPair()
    {
        close(tx);
        close(rx);
    }
    // The next datagram (empty when none arrives within the wait).
    Bytes take(int waitMs = 1000)
    {
        timeval tv{waitMs / 1000, (waitMs % 1000) * 1000};
        setsockopt(rx, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
        Bytes b(2048);
        ssize_t n = recv(rx, b.data(), b.size(), 0);
        b.resize(n > 0 ? size_t(n) : 0);
        return b;
    }
    sockaddr_in* to() { return &rxAddr; }
};

} // namespace wiretest

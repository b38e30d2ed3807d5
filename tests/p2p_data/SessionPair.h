#pragma once
// Two ready sessions of this process talking to each other over UDP on 127.0.0.1, directly or
// through the udp-impair forwarder: the data phase end to end, with our own library at both ends
// standing in for the device. Used by the data-channel tests and the channel benchmark.
//
// The library's session table is process-wide: one pair at a time, between VIRU_Initialize and
// VIRU_DeInitialize (open() and close() call both).
#include <netinet/in.h>
#include <sys/types.h>

#include <string>
#include <vector>

// udp-impair as a child process; stopped by its pid.
class ImpairProcess {
public:
    ~ImpairProcess() { stop(); }
    // Starts the tool (path from LV_BINARY_DIR, else build/bin) forwarding to `to` with the given
    // impairment arguments. False when it did not come up within 5 s.
    bool start(const sockaddr_in& to, const std::vector<std::string>& args);
    void stop();
    const sockaddr_in& listenAddr() const { return m_listen; }  // where side A sends
    const sockaddr_in& outAddr() const { return m_out; }        // where side B's datagrams come from

private:
    pid_t m_pid = -1;
    sockaddr_in m_listen{};
    sockaddr_in m_out{};
};

class SessionPair {
public:
    static constexpr int kA = 5;  // slots used by the pair
    static constexpr int kB = 6;

    ~SessionPair() { close(); }
    // Opens both ends; with impairArgs non-null, A reaches B through udp-impair. An empty string in
    // `why` on success, else what failed.
    bool open(const std::vector<std::string>* impairArgs, std::string* why);
    // Opens both ends on sockets the caller made (taken over: the close closes them), each
    // sending straight to the other's address.
    bool openOn(int sa, const sockaddr_in& addrA, int sb, const sockaddr_in& addrB, std::string* why);
    // Makes slot `handle` a ready session on socket skt whose peer is `remote` (as a connect leaves
    // it) and starts its data phase. False when the data phase did not start.
    static bool installSession(int handle, int skt, const sockaddr_in& remote);
    // Force-closes whatever is still open, stops the forwarder and the library.
    void close();

    int a() const { return kA; }
    int b() const { return kB; }

private:
    ImpairProcess m_impair;
    bool m_open = false;
};

// A UDP socket bound to 127.0.0.1 at a free port; -1 on failure.
int loopbackSocket(sockaddr_in* bound);

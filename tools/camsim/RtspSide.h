#pragma once
// The RTSP side of camsim's address mode. The client builds its stream address with the camera's
// HTTP port, so camsim serves RTSP on that one port: the address front end hands every
// connection that opens with an RTSP request to Relay, which carries its bytes both ways to
// GStreamer's RTSP server (rtsp_server.py, run with Debian's /usr/bin/python3 on a loopback port
// of its own). Where python3-gi or GStreamer's RTSP server is missing camsim says so once and
// serves everything else; RTSP connections are then closed at once.
#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "RequestLog.h"

struct RtspSideOptions {
    std::string script;        // rtsp_server.py; empty: no RTSP side
    int width = 320, height = 240;
    int slices = 4;             // slices per picture
    std::string audio = "aac";  // aac, pcma or none
    int rate = 16000;
    // Digest accounts: name and password. The passwords reach the server on its standard input,
    // never on its command line.
    std::vector<std::pair<std::string, std::string>> accounts;
};

class RtspSide {
public:
    explicit RtspSide(RequestLog& log) : m_log(log) {}
    ~RtspSide();
    RtspSide(const RtspSide&) = delete;
    RtspSide& operator=(const RtspSide&) = delete;

    // Starts the server in the background; Relay waits for it to be ready.
    void start(const RtspSideOptions& options);
    // Carries one client connection (whose first bytes are already read into head) to the server
    // and back until either side closes or stop is set.
    void relay(int fd, const std::string& head, const std::atomic<bool>& stop);
    // Sends text as one metadata packet on every stream being served (no-op without a server).
    void sendEvent(const std::string& text);

private:
    enum State { Off, Starting, Ready, Unavailable };
    void launch(RtspSideOptions options);
    // The server's port once it is ready (waits up to its start time), 0 when it is not there.
    uint16_t readyPort(const std::atomic<bool>& stop);

    RequestLog& m_log;
    std::atomic<int> m_state{Off};
    std::atomic<uint16_t> m_port{0};
    std::atomic<bool> m_closing{false};
    std::thread m_starter;
    std::mutex m_inLock;  // the server's standard input
    int m_in = -1;
    pid_t m_pid = -1;
};

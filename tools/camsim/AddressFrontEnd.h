#pragma once
// camsim's address side: one TCP port. A connection that starts with "GET " is one HTTP request
// (Digest authentication, then a CGI answer or a snapshot, then the connection closes); one that
// starts with "ZQAU" carries talk packets until the close packet or the peer's close; one that
// starts with an RTSP request is carried to GStreamer's RTSP server (RtspSide.h).
#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "AddressCgi.h"
#include "AddressDigest.h"
#include "AddressOptions.h"
#include "CamSettings.h"
#include "RequestLog.h"
#include "RtspSide.h"

class AddressFrontEnd {
public:
    AddressFrontEnd(const AddressOptions& options, CamSettings& settings, RequestLog& log);
    ~AddressFrontEnd();

    // Binds and listens, and starts the RTSP server in the background; false with a message on
    // standard error when it cannot listen.
    bool open();
    uint16_t port() const { return m_port; }
    // Serves until stop is set; every SIGUSR1 sends the event text on the RTSP stream. 0.
    int run(const std::atomic<bool>& stop);

private:
    struct Conn {
        std::thread thread;
        std::atomic<bool> done{false};
    };
    void serve(int fd, const std::atomic<bool>& stop);
    void serveHttp(int fd, std::string head, const std::atomic<bool>& stop);
    void serveTalk(int fd, std::string bytes, const std::atomic<bool>& stop);
    // The fault of the next answer (after --fault-after healthy ones).
    HttpFault nextFault();
    bool sendAnswer(int fd, int status, const char* reason, const std::string& type, const std::string& body,
                    const std::string& extraFields, HttpFault fault, const std::atomic<bool>& stop);
    int64_t nowMs() const;

    const AddressOptions& m_opt;
    CamSettings& m_settings;
    RequestLog& m_log;
    int m_listen = -1;
    uint16_t m_port = 0;
    std::string m_ip;
    std::unique_ptr<AddressCgi> m_cgi;
    AddressDigest m_digest;
    std::atomic<int> m_answers{0};
    std::mutex m_talkMutex;  // one talk writer at a time into the talk file
    RtspSide m_rtsp;         // last: it ends before the members its connections use
};

// Address mode's main: opens the port, prints "camsim: address mode on ADDR:PORT" on standard
// error and serves until stop is set. 0, or 1 when the port cannot be opened.
int RunAddressMode(const AddressOptions& options, CamSettings& settings, RequestLog& log,
                   const std::atomic<bool>& stop);

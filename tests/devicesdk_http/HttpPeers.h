#pragma once
// Real web servers as camera peers for the HTTP client tests: lighttpd (mod_auth Digest, CGI) and
// Apache httpd (mod_auth_digest with four-second nonces, CGI), each started in the foreground on
// 127.0.0.1 and a free port, from the configurations beside this file, in a temp folder that is
// removed afterwards.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

class TestHttpServer {
public:
    enum class Kind { Lighttpd, Apache };

    TestHttpServer(Kind kind, std::string user, std::string password, std::string realm);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    static const char* name(Kind kind);

    // Prepares the folder (once) and starts the server on a free port. false with *why on failure.
    bool start(std::string* why);
    void stop();

    uint16_t port() const { return m_port; }
    const std::string& dir() const { return m_dir; }
    // The snapshot CGI's picture.
    std::vector<uint8_t> jpeg() const;

    // Lines of the access log ("<request line>|<status>").
    std::vector<std::string> accessLog() const;
    // Waits (at most timeoutMs) until the log holds at least from + count lines; returns the
    // lines from `from` on.
    std::vector<std::string> waitAccessLog(size_t from, size_t count, int timeoutMs = 3000) const;

private:
    bool prepare(std::string* why);
    bool launch(std::string* why);

    Kind m_kind;
    std::string m_user, m_password, m_realm;
    std::string m_dir;
    uint16_t m_port = 0;
    pid_t m_pid = -1;
};

// A free TCP port on 127.0.0.1 (bound and released).
uint16_t FreeLoopbackPort();

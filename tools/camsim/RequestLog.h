#pragma once
// One line per request the camera receives, written and flushed at once so tests can compare
// exact texts while camsim runs. Passwords never reach the log.
#include <stdio.h>

#include <mutex>
#include <string>

class RequestLog {
public:
    // An empty path logs to standard error. False when the file cannot be opened.
    bool open(const std::string& path);
    ~RequestLog();
    void line(const std::string& text);
    // The request text with the values of loginpas= and pwd= replaced by ***.
    static std::string Redacted(const std::string& request);

private:
    std::mutex m_mutex;
    FILE* m_file = nullptr;  // guarded by m_mutex
    bool m_own = false;
};

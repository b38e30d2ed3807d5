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
    // Each line begins with CLOCK_MONOTONIC in milliseconds ("12345.678 "), the clock a test
    // process on the same machine reads too, so it can time what the camera received.
    void setTimes(bool on) { m_times = on; }
    // The request text with the values of the password parameters (loginpas=, pwd=, ft_password=,
    // ma_password=, at_password=, at_newpassword=, wf_key=) replaced by ***.
    static std::string Redacted(const std::string& request);

private:
    std::mutex m_mutex;
    FILE* m_file = nullptr;  // guarded by m_mutex
    bool m_own = false;
    bool m_times = false;  // set before the first line
};

/*
 * Appends request texts to a file or standard error, holding one mutex per line so that texts from
 * several threads don't mix. A line sent before a successful open is dropped. Masking is a
 * separate static step: line writes what it is given, so the caller masks passwords first.
 */
#include "RequestLog.h"

#include <time.h>

RequestLog::~RequestLog()
{
    // stderr is only borrowed; m_own is true just for a file opened here.
    if (m_own && m_file)
        fclose(m_file);
}

bool RequestLog::open(const std::string& path)
{
    std::lock_guard<std::mutex> g(m_mutex);
    if (path.empty()) {
        m_file = stderr;
        return true;
    }
    m_file = fopen(path.c_str(), "a");
    m_own = m_file != nullptr;
    return m_file != nullptr;
}

void RequestLog::line(const std::string& text)
{
    std::lock_guard<std::mutex> g(m_mutex);
    if (!m_file)
        return;
    // One request is one line, whatever bytes it carried.
    std::string safe = text;
    for (char& c : safe)
        if (c == '\n' || c == '\r')
            c = ' ';
    if (m_times) {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        // 12 s and 345678000 ns print as 12345.678: whole milliseconds, then the leftover
        // microseconds.
        fprintf(m_file, "%lld.%03ld ", static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000,
            ts.tv_nsec % 1000000 / 1000);
    }
    fprintf(m_file, "%s\n", safe.c_str());
    fflush(m_file);
}

std::string RequestLog::Redacted(const std::string& request)
{
    std::string out = request;
    for (const char* key : {"loginpas=", "pwd=", "ft_password=", "ma_password=", "at_password=", "at_newpassword=",
                            "wf_key="}) {
        const std::string k = key;
        size_t pos = 0;
        while ((pos = out.find(k, pos)) != std::string::npos) {
            // Only a whole parameter name: at the start, or after '?' or '&'.
            if (pos > 0 && out[pos - 1] != '?' && out[pos - 1] != '&') {
                pos += k.size();
                continue;
            }
            const size_t v = pos + k.size();
            const size_t end = out.find('&', v);
            out.replace(v, (end == std::string::npos ? out.size() : end) - v, "***");
            // Resuming behind the inserted *** lets a repeated parameter be masked too; an empty
            // value also becomes ***.
            pos = v + 3;
        }
    }
    return out;
}

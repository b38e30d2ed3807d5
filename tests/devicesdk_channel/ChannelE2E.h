#pragma once
// What the device-channel end-to-end tests share: child processes (ChildProcess.h: camsim, p2p-cat)
// with their output in files, and a recorder of everything the library delivers to the message callback.
#include <signal.h>
#include <stdlib.h>
#include <string.h>

#include <chrono>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "devicesdk/channel/VXP2P_API.h"
#include "tests/p2p_common/NetNs.h"

namespace chtest {

using namespace p2ptest;

using lvtest::Child;
using lvtest::readText;

// Everything the message callback received, in order, with when it came.
struct Recorder {
    using Clock = std::chrono::steady_clock;
    struct Msg {
        unsigned id;
        std::string data;
        Clock::time_point at;
    };
    std::mutex mutex;
    std::vector<Msg> msgs;

    static int onMsg(char* did, unsigned id, char* data, unsigned len, void* user)
    {
        auto* r = static_cast<Recorder*>(user);
        std::lock_guard<std::mutex> g(r->mutex);
        r->msgs.push_back({id, std::string(data ? data : "", data ? len : 0), Clock::now()});
        return 0;
    }
    std::vector<int> statuses()
    {
        std::lock_guard<std::mutex> g(mutex);
        std::vector<int> s;
        for (const Msg& m : msgs)
            if (m.id == VXP2P_MSG_CONNECT_STATUS && m.data.size() == sizeof(tag_MSG_CONNECT_STATUS)) {
                tag_MSG_CONNECT_STATUS rec;
                memcpy(&rec, m.data.data(), sizeof(rec));
                s.push_back(rec.status);
            }
        return s;
    }
    std::vector<Msg> of(unsigned id)
    {
        std::lock_guard<std::mutex> g(mutex);
        std::vector<Msg> out;
        for (const Msg& m : msgs)
            if (m.id == id)
                out.push_back(m);
        return out;
    }
    // When the first status of that value came; false when none did.
    bool statusTime(int status, Clock::time_point* at)
    {
        std::lock_guard<std::mutex> g(mutex);
        for (const Msg& m : msgs)
            if (m.id == VXP2P_MSG_CONNECT_STATUS && m.data.size() == sizeof(tag_MSG_CONNECT_STATUS)) {
                tag_MSG_CONNECT_STATUS rec;
                memcpy(&rec, m.data.data(), sizeof(rec));
                if (rec.status == status) {
                    *at = m.at;
                    return true;
                }
            }
        return false;
    }
    // Milliseconds from the first status `from` to the first status `to`; -1 when one is missing.
    double msBetween(int from, int to)
    {
        Clock::time_point a, b;
        if (!statusTime(from, &a) || !statusTime(to, &b))
            return -1;
        return std::chrono::duration<double, std::milli>(b - a).count();
    }
    bool sawStatus(int status, int ms)
    {
        return waitFor(
            [&] {
                for (int s : statuses())
                    if (s == status)
                        return true;
                return false;
            },
            ms);
    }
    bool sawCount(unsigned id, size_t n, int ms)
    {
        return waitFor([&] { return of(id).size() >= n; }, ms);
    }
};

// The lines of a text file (a request log) as they are now.
inline std::vector<std::string> fileLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::istringstream in(readText(path));
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

// Waits (at most ms) until the file holds line as one whole line.
inline bool fileHasLine(const std::string& path, const std::string& line, int ms)
{
    return waitFor(
        [&] {
            for (const std::string& l : fileLines(path))
                if (l == line)
                    return true;
            return false;
        },
        ms);
}

inline std::string statusText(const std::vector<int>& s)
{
    std::string t;
    for (int v : s)
        t += std::to_string(v) + " ";
    return t;
}

}  // namespace chtest

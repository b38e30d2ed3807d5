#pragma once
// What the live cell's tests share: a timer source on a clock the test steps by hand, and a live
// page that records the calls a cell makes to it.
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "camera/ZQ_Camera.h"
#include "liveview/ZQ_CellTimerSource.h"
#include "liveview/ZQ_LivePageLink.h"

namespace celltest {

class ManualTimers : public ZQ_CellTimerSource {
public:
    struct Timer {
        int64_t due;
        int ms;
        QPointer<QObject> context;
        bool hadContext;
        std::function<void()> fn;
    };
    uint64_t start(int ms, QObject* context, std::function<void()> fn) override
    {
        const uint64_t id = m_next++;
        m_timers[id] = Timer{m_now + ms, ms, context, context != nullptr, std::move(fn)};
        return id;
    }
    void cancel(uint64_t id) override { m_timers.erase(id); }
    // Moves the clock on by ms, firing every timer that falls due, in order of due time.
    void advance(int64_t ms)
    {
        const int64_t end = m_now + ms;
        for (;;) {
            auto next = m_timers.end();
            for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
                if (it->second.due <= end && (next == m_timers.end() || it->second.due < next->second.due))
                    next = it;
            if (next == m_timers.end())
                break;
            Timer t = std::move(next->second);
            m_timers.erase(next);
            m_now = t.due;
            if (t.hadContext && !t.context)
                continue;  // its context is gone
            if (t.fn)
                t.fn();
        }
        m_now = end;
    }
    // Timers armed with this length and still pending.
    int pending(int ms) const
    {
        int n = 0;
        for (const auto& t : m_timers)
            if (t.second.ms == ms && (!t.second.hadContext || t.second.context))
                ++n;
        return n;
    }
    int64_t now() const { return m_now; }

private:
    int64_t m_now = 0;
    uint64_t m_next = 1;
    std::map<uint64_t, Timer> m_timers;
};

class FakeLivePage : public ZQ_LivePageLink {
public:
    void slot_clearWndCamera(ZQ_Camera* camera) override { calls.push_back("clear"), cleared.push_back(camera); }
    void slot_stopAllWndAudioExceptIndex(int nIndex) override { calls.push_back("audio:" + std::to_string(nIndex)); }
    void slot_stopAllWndTalkExceptIndex(int nIndex) override { calls.push_back("talk:" + std::to_string(nIndex)); }
    std::vector<std::string> calls;
    std::vector<ZQ_Camera*> cleared;
};

}  // namespace celltest

#pragma once
// A timer source on a clock the test steps by hand: nothing fires until advance() or advanceTo()
// moves the clock past a timer's due time; then every timer due by the new time fires in order of
// due time (timers due together in the order they were armed), each with the clock at its own due
// time, so a timer armed while firing fires in the same step when it falls due within it. A timer
// whose context was destroyed is dropped unfired. Any test program may include it.
#include <QObject>
#include <QPointer>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>

#include "core/utils/ZQ_TimerSource.h"

namespace lvtest {

class SteppedTimers : public ZQ_TimerSource {
public:
    uint64_t start(int ms, QObject* context, std::function<void()> fn) override
    {
        const uint64_t id = m_next++;
        m_timers[id] = Timer{m_now + ms, ms, context, context != nullptr, std::move(fn)};
        return id;
    }
    void cancel(uint64_t id) override { m_timers.erase(id); }

    // Moves the clock on by ms.
    void advance(int64_t ms) { advanceTo(m_now + ms); }
    // Moves the clock to t (a time before now leaves it where it is).
    void advanceTo(int64_t t)
    {
        for (;;) {
            auto next = m_timers.end();
            for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
                if (it->second.due <= t && (next == m_timers.end() || it->second.due < next->second.due))
                    next = it;
            if (next == m_timers.end())
                break;
            Timer timer = std::move(next->second);
            m_timers.erase(next);
            m_now = std::max(m_now, timer.due);
            if (timer.hadContext && !timer.context)
                continue;  // its context is gone
            if (timer.fn)
                timer.fn();
        }
        m_now = std::max(m_now, t);
    }

    // Timers armed with this length, still pending and with their context alive.
    int pending(int ms) const
    {
        int n = 0;
        for (const auto& t : m_timers)
            if (t.second.ms == ms && (!t.second.hadContext || t.second.context))
                ++n;
        return n;
    }
    // All timers still pending with their context alive.
    int pending() const
    {
        int n = 0;
        for (const auto& t : m_timers)
            if (!t.second.hadContext || t.second.context)
                ++n;
        return n;
    }
    int64_t now() const { return m_now; }

private:
    struct Timer {
        int64_t due;
        int ms;
        QPointer<QObject> context;
        bool hadContext;
        std::function<void()> fn;
    };
    int64_t m_now = 0;
    uint64_t m_next = 1;
    std::map<uint64_t, Timer> m_timers;
};

}  // namespace lvtest

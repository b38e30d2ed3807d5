#pragma once
// Single-shot timers behind an interface, so a test can run them on a clock it steps by hand or
// shorten them: the live cell's refresh delays, tip life and relay limit, the camera's reconnect
// after a reboot, the wait dialog's ticks. The default runs QTimers scaled by a factor (1.0 in
// the program).
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>

class ZQ_TimerSource {
public:
    virtual ~ZQ_TimerSource() = default;
    // Runs fn once, on the user-interface thread, ms milliseconds from now, unless `context` is
    // destroyed first or the timer is cancelled. Returns the timer's id (never 0). Called on the
    // context's thread.
    virtual uint64_t start(int ms, QObject* context, std::function<void()> fn) = 0;
    // Cancels a timer that has not fired; ids that fired, were cancelled or are 0 are ignored.
    virtual void cancel(uint64_t id) = 0;
};

// QTimer-backed source; every delay is multiplied by `scale` (at least 1 ms). A timer is a child
// of its context, so it goes with the context; destroying the source cancels what it armed.
class ZQ_QtTimerSource : public ZQ_TimerSource {
public:
    explicit ZQ_QtTimerSource(double scale = 1.0) : m_scale(scale) {}
    ~ZQ_QtTimerSource() override;
    ZQ_QtTimerSource(const ZQ_QtTimerSource&) = delete;
    ZQ_QtTimerSource& operator=(const ZQ_QtTimerSource&) = delete;
    uint64_t start(int ms, QObject* context, std::function<void()> fn) override;
    void cancel(uint64_t id) override;
    // Timers armed and not yet fired, cancelled or gone with their context.
    int armed() const { return m_timers.size(); }

private:
    double m_scale;
    uint64_t m_nNextId = 1;
    QHash<uint64_t, QPointer<QTimer>> m_timers;
    // Context of the bookkeeping connections, so none outlives the source.
    QObject m_guard;
};

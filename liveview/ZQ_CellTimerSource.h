#pragma once
// Single-shot timers of the live cells: the refresh delays after a button, the tip's life and the
// relay limit. Behind an interface so tests can run them on a clock they step by hand or shorten
// them; the default runs QTimers scaled by a factor (1.0 in the program).
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>

class ZQ_CellTimerSource {
public:
    virtual ~ZQ_CellTimerSource() = default;
    // Runs fn once, on the user-interface thread, ms milliseconds from now, unless `context` is
    // destroyed first or the timer is cancelled. Returns the timer's id (never 0).
    virtual uint64_t start(int ms, QObject* context, std::function<void()> fn) = 0;
    // Cancels a timer that has not fired; ids that fired, were cancelled or are 0 are ignored.
    virtual void cancel(uint64_t id) = 0;
};

// QTimer-backed source; every delay is multiplied by `scale` (at least 1 ms).
class ZQ_QtCellTimerSource : public ZQ_CellTimerSource {
public:
    explicit ZQ_QtCellTimerSource(double scale = 1.0) : m_scale(scale) {}
    uint64_t start(int ms, QObject* context, std::function<void()> fn) override;
    void cancel(uint64_t id) override;

private:
    double m_scale;
    uint64_t m_nNextId = 1;
    QHash<uint64_t, QPointer<QTimer>> m_timers;  // armed, not fired; a destroyed context nulls its own
};

#include "core/utils/ZQ_TimerSource.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

ZQ_QtTimerSource::~ZQ_QtTimerSource()
{
    // Taken out first: each deletion reports back to the table.
    const QHash<uint64_t, QPointer<QTimer>> armed = std::exchange(m_timers, {});
    for (const QPointer<QTimer>& timer : armed)
        delete timer.data();
}

uint64_t ZQ_QtTimerSource::start(int ms, QObject* context, std::function<void()> fn)
{
    const uint64_t id = m_nNextId++;
    // The timer is the context's child: it goes with the context, and the call with it.
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    m_timers.insert(id, timer);
    // A timer that goes with its context, unfired, leaves no entry behind.
    QObject::connect(timer, &QObject::destroyed, &m_guard, [this, id] { m_timers.remove(id); });
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, timer, fn = std::move(fn)] {
        m_timers.remove(id);
        timer->deleteLater();
        if (fn)
            fn();
    });
    timer->start(std::max(1, int(std::lround(double(std::max(ms, 0)) * m_scale))));
    return id;
}

void ZQ_QtTimerSource::cancel(uint64_t id)
{
    const QPointer<QTimer> timer = m_timers.take(id);
    if (timer) {
        timer->stop();
        timer->deleteLater();
    }
}

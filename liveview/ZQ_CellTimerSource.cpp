#include "liveview/ZQ_CellTimerSource.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

uint64_t ZQ_QtCellTimerSource::start(int ms, QObject* context, std::function<void()> fn)
{
    const uint64_t id = m_nNextId++;
    // The timer is the context's child: it goes with the context, and the call with it.
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    m_timers.insert(id, timer);
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, timer, fn = std::move(fn)] {
        m_timers.remove(id);
        timer->deleteLater();
        if (fn)
            fn();
    });
    timer->start(std::max(1, int(std::lround(double(std::max(ms, 0)) * m_scale))));
    return id;
}

void ZQ_QtCellTimerSource::cancel(uint64_t id)
{
    const QPointer<QTimer> timer = m_timers.take(id);
    if (timer) {
        timer->stop();
        timer->deleteLater();
    }
}

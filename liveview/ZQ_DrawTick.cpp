/*
 * Keeps the newest draw per owner and runs them together from one single-shot timer, which
 * request() arms and tick() leaves idle.
 */
#include "liveview/ZQ_DrawTick.h"

#include <algorithm>

ZQ_DrawTick::ZQ_DrawTick(int intervalMs, QObject* parent) : QObject(parent), m_nIntervalMs(std::max(0, intervalMs))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ZQ_DrawTick::tick);
}

void ZQ_DrawTick::request(QObject* owner, std::function<void()> draw)
{
    auto same = [owner](const Pending& p) { return p.owner == owner; };
    auto it = std::find_if(m_pending.begin(), m_pending.end(), same);
    if (it != m_pending.end())
        it->draw = std::move(draw);
    else
        m_pending.push_back({owner, std::move(draw)});
    if (m_timer.isActive())
        return;
    qint64 wait = 0;
    // At a 20 ms interval, 5 ms after a tick waits 15; 30 ms after waits 0.
    if (m_sinceTick.isValid())
        wait = std::max<qint64>(0, m_nIntervalMs - m_sinceTick.elapsed());
    m_timer.start(int(wait));
}

void ZQ_DrawTick::tick()
{
    m_sinceTick.start();
    ++m_nTicks;
    std::vector<Pending> due;
    // Swapped out first, so a draw may call request() without disturbing this loop.
    due.swap(m_pending);
    for (Pending& p : due)
        if (p.owner)
            p.draw();
}

/*
 * Shows the time on an LCD display, refreshed once at construction and then by a one-second timer.
 * Each refresh reads now(), whose replaceable source is shared by all clocks, then stores the
 * text, displays it and emits sig_timeout.
 */
#include "widgets/DigitalClock.h"

namespace {

std::function<QDateTime()>& nowSource()
{
    static std::function<QDateTime()> source;
    return source;
}

}  // namespace

DigitalClock::DigitalClock(QWidget* parent) : QLCDNumber(parent), m_timer(this)
{
    setSegmentStyle(QLCDNumber::Filled);
    setFrameShape(QFrame::NoFrame);
    connect(&m_timer, &QTimer::timeout, this, &DigitalClock::showTime);
    m_timer.start(1000);
    // The first timeout is a second away, so the display is filled at once.
    showTime();
    setWindowTitle(tr("Digital Clock"));
    resize(150, 60);
}

void DigitalClock::setNowSource(std::function<QDateTime()> source) { nowSource() = std::move(source); }

QDateTime DigitalClock::now()
{
    const auto& source = nowSource();
    return source ? source() : QDateTime::currentDateTime();
}

void DigitalClock::showTime()
{
    const QTime time = now().time();
    QString text = time.toString(QStringLiteral("hh:mm"));
    // Index 2 is the colon: 09:05:30 shows "09 05" and 09:05:31 shows "09:05".
    if (time.second() % 2 == 0)
        text[2] = QLatin1Char(' ');
    m_shown = text;
    display(text);
    emit sig_timeout();
}

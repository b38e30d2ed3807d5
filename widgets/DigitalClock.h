#pragma once

#include <QDateTime>
#include <QLCDNumber>
#include <QString>
#include <QTimer>

#include <functional>

// The title bar's seven-segment "hh:mm" whose colon blinks (shown on odd seconds). Ticks once a
// second and tells listeners after every tick.
class DigitalClock : public QLCDNumber {
    Q_OBJECT
public:
    explicit DigitalClock(QWidget* parent = nullptr);

    // Where every clock reads "now"; empty (the default) means the local time. Tests set a time.
    static void setNowSource(std::function<QDateTime()> source);
    static QDateTime now();

    // The text shown since the last tick ("09:05" or "09 05").
    QString shownText() const { return m_shown; }
    const QTimer& timer() const { return m_timer; }

signals:
    void sig_timeout();

public slots:
    void showTime();

private:
    QTimer m_timer;
    QString m_shown;
};

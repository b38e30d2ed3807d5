#pragma once
// A repeating timer behind an interface, so the camera's PTZ repeat can run on a clock a test
// drives. The default is a QTimer on the owner's thread.
#include <QTimer>

#include <functional>
#include <memory>

class ZQ_RepeatTimer {
public:
    virtual ~ZQ_RepeatTimer() = default;
    // Calls onTick every intervalMs until stop() or destruction.
    virtual void start(int intervalMs, std::function<void()> onTick) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;
};

using ZQ_RepeatTimerFactory = std::function<std::unique_ptr<ZQ_RepeatTimer>()>;

class ZQ_QtRepeatTimer : public ZQ_RepeatTimer {
public:
    void start(int intervalMs, std::function<void()> onTick) override
    {
        m_onTick = std::move(onTick);
        QObject::disconnect(&m_timer, nullptr, nullptr, nullptr);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_onTick)
                m_onTick();
        });
        m_timer.start(intervalMs);
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int interval() const override { return m_timer.interval(); }

private:
    QTimer m_timer;
    std::function<void()> m_onTick;
};

#pragma once
// What the engine signals, gathered on the test's thread (the signals from the engine's threads
// arrive queued, as they reach the player view), and a pacing wait the test steps by hand.
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "playback/WMP4Player.h"

namespace playtest {

struct Picture {
    int kind = 0;  // 2 YUV, 3 RGB24, 4 JPEG
    QByteArray data;
    int length = 0;
    int width = 0;
    int height = 0;
    int ts = 0;
};

class EngineProbe {
public:
    explicit EngineProbe(WMP4Player& engine)
    {
        QObject::connect(&engine, &WMP4Player::sig_oneFrameYUV, &engine,
                         [this](QByteArray d, int n, int w, int h, int ts) { pictures.push_back({2, d, n, w, h, ts}); });
        QObject::connect(&engine, &WMP4Player::sig_oneFrameRGB24, &engine,
                         [this](QByteArray d, int n, int w, int h, int ts) { pictures.push_back({3, d, n, w, h, ts}); });
        QObject::connect(&engine, &WMP4Player::sig_oneFrameJPEG, &engine,
                         [this](QByteArray d, int n, int ts) { pictures.push_back({4, d, n, 0, 0, ts}); });
        QObject::connect(&engine, &WMP4Player::sig_videoStatusChanged, &engine,
                         [this](int s) { events.push_back(s == 0 ? "video 0" : "video 1"); });
        QObject::connect(&engine, &WMP4Player::sig_videoStreamFinished, &engine,
                         [this] { events.push_back("finished"); });
        QObject::connect(&engine, &WMP4Player::sig_audioStatusChanged, &engine,
                         [this](int s) { events.push_back(s == 0 ? "audio 0" : "audio 1"); });
        QObject::connect(&engine, &WMP4Player::sig_getTotalTime, &engine, [this](int s) { totalTime = s; });
        QObject::connect(&engine, &WMP4Player::sig_openFileSucceed, &engine,
                         [this](int vc, int w, int h, int ac, int rate, int bits, int ch, int dur, int size) {
                             opened.push_back({vc, w, h, ac, rate, bits, ch, dur, size});
                         });
    }
    int count(const std::string& event) const
    {
        int n = 0;
        for (const auto& e : events)
            n += e == event;
        return n;
    }
    std::vector<Picture> pictures;
    std::vector<std::string> events;
    std::vector<std::vector<int>> opened;
    int totalTime = -1;
};

// A pacing wait that records every wait asked for and, for a wait above 0 (or every wait, with
// holdAll), holds the video thread until the test lets it go (a step, or free running) or the
// engine interrupts it. Bounded: a held wait gives up after holdMs.
class SteppedWait {
public:
    explicit SteppedWait(int holdMs = 20000, bool holdAll = false) : m_holdMs(holdMs), m_holdAll(holdAll) {}
    WMP4Player::PaceWait wait()
    {
        return [this](int ms, const std::function<bool()>& interrupted) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_waits.push_back(ms);
            m_changed.notify_all();
            if (ms <= 0 && !m_holdAll)
                return;
            const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_holdMs);
            ++m_held;
            while (!m_free && m_steps == 0 && !interrupted() && std::chrono::steady_clock::now() < end)
                m_changed.wait_for(lock, std::chrono::milliseconds(2));
            --m_held;
            if (m_steps > 0 && !m_free)
                --m_steps;
        };
    }
    void step(int n = 1)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_steps += n;
        m_changed.notify_all();
    }
    void runFree()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_free = true;
        m_changed.notify_all();
    }
    std::vector<int> waits() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_waits;
    }
    size_t count() const { return waits().size(); }
    // A thread is held in the wait and no step is pending: what it did before it came here is done.
    bool held() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_held > 0 && m_steps == 0;
    }

private:
    const int m_holdMs;
    const bool m_holdAll;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<int> m_waits;
    int m_steps = 0;
    int m_held = 0;
    bool m_free = false;
};

}  // namespace playtest

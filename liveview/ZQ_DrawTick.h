#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

// Draws the frames a wall's cells are holding together, at most once per interval.
//
// Each frame a cell draws makes its window repaint and flush (under OpenGL, compose every cell's
// picture into the window and swap). Sixteen cameras at 25 frames a second arrive out of step, so
// drawn one by one they cost 400 window repaints a second; drawn together at a tick they cost one
// repaint per tick, each covering every cell with a new frame. A request made when the last tick is
// at least an interval old is drawn at once (at the next pass of the event loop), so a single camera
// or a quiet wall waits for nothing; otherwise it waits for the rest of the interval.
//
// User-interface thread only.
class ZQ_DrawTick : public QObject {
    Q_OBJECT
public:
    // The tick of a live wall: half a frame of the cameras' 25 per second, so no camera has two
    // frames waiting at one tick and a frame waits at most this long.
    static constexpr int kWallIntervalMs = 20;

    explicit ZQ_DrawTick(int intervalMs = kWallIntervalMs, QObject* parent = nullptr);

    int interval() const { return m_nIntervalMs; }
    // `draw` runs at the next tick, once however many times it was asked for meanwhile (one
    // request per owner is kept). Dropped when the owner is destroyed first.
    void request(QObject* owner, std::function<void()> draw);
    // Ticks so far (for tests and benchmarks).
    int ticks() const { return m_nTicks; }

private:
    void tick();

    struct Pending {
        QPointer<QObject> owner;
        std::function<void()> draw;
    };
    int m_nIntervalMs;
    int m_nTicks = 0;
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    std::vector<Pending> m_pending;
};

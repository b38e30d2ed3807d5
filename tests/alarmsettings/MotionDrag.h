#pragma once
// Mouse gestures on a motion area of the area editor, as the window system delivers them: events
// sent to the area's label with the screen positions that go with them.
#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

#include "alarmsettings/ZQ_AlarmLabel.h"

namespace motiontest {

// A left-button event on the label at a point in its own coordinates, with the screen position the
// window system would give it.
inline void mouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Presses the left button at `from` (label coordinates), moves by `delta` in two steps, releases.
inline void drag(ZQ_AlarmLabel* label, QPoint from, QPoint delta)
{
    const QPoint screenFrom = label->mapToGlobal(from);
    mouse(label, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 2; ++step) {
        const QPoint screen = screenFrom + delta * step / 2;
        QMouseEvent e(QEvent::MouseMove, label->mapFromGlobal(screen), screen, Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(label, &e);
    }
    const QPoint screen = screenFrom + delta;
    QMouseEvent e(QEvent::MouseButtonRelease, label->mapFromGlobal(screen), screen, Qt::LeftButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(label, &e);
}

}  // namespace motiontest

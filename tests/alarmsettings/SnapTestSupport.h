#pragma once
// Driving the motion snapshot drawing widget in its tests: drags with the left button, the context
// menu's entries, and the comparison of a saved file with what the widget shows.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include "alarmsettings/ZQMDSnapWgt.h"

namespace snaptest {

inline void mouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A left-button drag from `from` to `to` in widget coordinates.
inline void drag(QWidget* w, QPoint from, QPoint to)
{
    mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    mouse(w, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    mouse(w, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    mouse(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// Opens the context menu at `at`, records its entries and picks the one named `choose` (none:
// the menu is closed). Returns the entries' texts.
inline QStringList contextMenu(QWidget* w, QPoint at, const QString& choose = QString())
{
    QStringList texts;
    bool done = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || done)
            return;
        done = true;
        QAction* pick = nullptr;
        for (QAction* a : menu->actions()) {
            texts << a->text();
            if (a->text() == choose)
                pick = a;
        }
        if (pick != nullptr) {
            menu->setActiveAction(pick);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    poll.start();
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &e);
    return texts;
}

// The widget's own picture of the rectangle (normalized), as 32-bit RGB.
inline QImage shown(QWidget* w, const QRect& r)
{
    return w->grab(r.normalized()).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace snaptest

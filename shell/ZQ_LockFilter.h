#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// While the screen is locked, takes every input event (mouse, wheel, keys, drag and drop, context
// menus, shortcuts) bound for the main window or another plain top-level window of the program
// (the full-screen video wall is one) and shows the unlock dialog instead. Dialogs (the unlock
// dialog, message boxes, tips) and menus stay usable; timers, pictures and sound go on.
//
// The page handlers' own lock guards stay; this filter closes what they do not reach: the cells'
// buttons and arrows, drops, the grid's drags and double clicks, the tree's press and the keyboard.
//
// Installed once on the application object; user-interface thread only.
class ZQ_LockFilter : public QObject {
    Q_OBJECT
public:
    // `isLocked` answers the hub's flag; `showUnlock` brings up the unlock dialog; `onLock` runs
    // once each time the lock is first seen (the program ends held PTZ moves there).
    ZQ_LockFilter(std::function<bool()> isLocked, std::function<void()> showUnlock, std::function<void()> onLock,
                  QObject* parent = nullptr);

    void setMainWindow(QWidget* window) { m_mainWindow = window; }
    // Whether input for `widget` is held back while locked.
    bool isGuarded(const QWidget* widget) const;
    int swallowedCount() const { return m_swallowed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> m_isLocked;
    std::function<void()> m_showUnlock;
    std::function<void()> m_onLock;
    QPointer<QWidget> m_mainWindow;
    bool m_wasLocked = false;
    int m_swallowed = 0;
};

#include "shell/ZQ_LockFilter.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QWidget>
#include <QWindow>

namespace {

enum class Kind { None, Trigger, Quiet };

// Input that acts (Trigger: also brings up the unlock dialog) and input that only follows it
// (Quiet: swallowed without a dialog, so a moving mouse does not keep raising it).
Kind inputKind(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        return Kind::Trigger;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
        return Kind::Quiet;
    default:
        return Kind::None;
    }
}

}  // namespace

ZQ_LockFilter::ZQ_LockFilter(std::function<bool()> isLocked, std::function<void()> showUnlock,
                             std::function<void()> onLock, QObject* parent)
    : QObject(parent), m_isLocked(std::move(isLocked)), m_showUnlock(std::move(showUnlock)),
      m_onLock(std::move(onLock))
{
}

bool ZQ_LockFilter::isGuarded(const QWidget* widget) const
{
    if (widget == nullptr)
        return false;
    const QWidget* window = widget->window();
    if (window == m_mainWindow.data())
        return true;
    // Dialogs and menus stay usable: the unlock dialog itself, message boxes and tips.
    if (qobject_cast<const QDialog*>(window) != nullptr || qobject_cast<const QMenu*>(window) != nullptr)
        return false;
    const Qt::WindowType type = window->windowType();
    return type == Qt::Window || type == Qt::Widget;
}

bool ZQ_LockFilter::eventFilter(QObject* watched, QEvent* event)
{
    const Kind kind = inputKind(event->type());
    const bool locked = m_isLocked();
    if (locked && !m_wasLocked && m_onLock)
        m_onLock();
    m_wasLocked = locked;
    if (!locked || kind == Kind::None)
        return false;
    const QWidget* target = qobject_cast<const QWidget*>(watched);
    if (target == nullptr) {
        // Input from the window system reaches the native window first (drops only there): judge
        // it by the top-level widget it belongs to. A shortcut goes to its action: judge it by the
        // widget the action lives on.
        if (const auto* window = qobject_cast<const QWindow*>(watched)) {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->windowHandle() == window) {
                    target = top;
                    break;
                }
            }
        } else if (const auto* action = qobject_cast<const QAction*>(watched)) {
            target = action->parentWidget();
        }
    }
    if (!isGuarded(target))
        return false;
    ++m_swallowed;
    event->accept();
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop)
        event->ignore();  // the drag source sees the drop refused
    if (kind == Kind::Trigger && m_showUnlock)
        m_showUnlock();
    return true;
}

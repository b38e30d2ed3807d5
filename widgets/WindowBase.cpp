/*
 * Lets the mouse move, resize and maximize a dialog, with the geometry rules taken from
 * ZQ_EdgeDrag. Moves without a drag re-test the edges under the pointer and set the cursor; a left
 * press freezes the geometry, pointer and edges, and the drag is computed from those. A null press
 * point means that no drag is under way, and a maximized window does not react to moves.
 */
#include "widgets/WindowBase.h"

#include "widgets/ZQ_EdgeDrag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

WindowBase::WindowBase(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    // Without tracking, Qt sends moves only while a button is down, and the cursor could not
    // change over the edges.
    setMouseTracking(true);
}

int WindowBase::GetPointPos(int x, int y) const
{
    if (!hasMouseTracking())
        return kMove;
    return ZQ_EdgeDrag::edgesAt(x, y, width(), height());
}

void WindowBase::SetCursorStyle() { setCursor(ZQ_EdgeDrag::cursorFor(m_nEdges)); }

void WindowBase::SetDrayMove(int x, int y)
{
    // Offsets run from the press, not from the last move, so errors cannot add up: pressed at x
    // 500 and now at 530 gives 30, however many moves came between.
    setGeometry(ZQ_EdgeDrag::dragged(m_pressGeometry, m_nEdges, x - m_pressPoint.x(), y - m_pressPoint.y(),
                                     minimumSize()));
}

void WindowBase::OnMinimizedWindow() { showMinimized(); }

void WindowBase::OnMaximizedWindow()
{
    if (!m_bMaximized) {
        // Saved before the change, because the restoring branch puts back exactly this rectangle.
        m_savedGeometry = geometry();
        QScreen* screen = QGuiApplication::primaryScreen();
        if (screen != nullptr)
            setGeometry(screen->availableGeometry());
    } else {
        setGeometry(m_savedGeometry);
    }
    m_bMaximized = !m_bMaximized;
}

bool WindowBase::event(QEvent* event)
{
    if (event != nullptr && event->type() == QEvent::WindowActivate)
        repaint();
    return QDialog::event(event);
}

void WindowBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressGeometry = geometry();
        m_pressPoint = event->globalPos();
        m_nEdges = GetPointPos(event->pos().x(), event->pos().y());
    }
    QDialog::mousePressEvent(event);
}

void WindowBase::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bMaximized) {
        if (event->buttons() == Qt::LeftButton && !m_pressPoint.isNull()) {
            SetDrayMove(event->globalPos().x(), event->globalPos().y());
        } else {
            m_pressPoint = QPoint(0, 0);
            m_nEdges = GetPointPos(event->pos().x(), event->pos().y());
            SetCursorStyle();
        }
    }
    QDialog::mouseMoveEvent(event);
}

void WindowBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressPoint = QPoint(0, 0);
        m_nEdges = GetPointPos(event->pos().x(), event->pos().y());
        SetCursorStyle();
    }
    QDialog::mouseReleaseEvent(event);
}

void WindowBase::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->pos().y() <= 49)
        OnMaximizedWindow();
    QDialog::mouseDoubleClickEvent(event);
}

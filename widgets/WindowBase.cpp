#include "widgets/WindowBase.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

WindowBase::WindowBase(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setMouseTracking(true);
}

int WindowBase::GetPointPos(int x, int y) const
{
    const int w = width();
    const int h = height();
    if (!hasMouseTracking())
        return kMove;
    if (y <= 5 && x <= 5)
        return kTop | kLeft;
    if (y <= 5 && x >= w - 5)
        return kTop | kRight;
    if (y >= h - 5 && x <= 5)
        return kBottom | kLeft;
    if (y >= h - 5 && x >= w - 5)
        return kBottom | kRight;
    if (y < 4)
        return kTop;
    if (y >= h - 3)
        return kBottom;
    if (x < 4)
        return kLeft;
    if (x >= w - 3)
        return kRight;
    return kMove;
}

void WindowBase::SetCursorStyle()
{
    switch (m_nEdges) {
    case kTop:
    case kBottom: setCursor(Qt::SizeVerCursor); break;
    case kLeft:
    case kRight: setCursor(Qt::SizeHorCursor); break;
    case kTop | kRight:
    case kBottom | kLeft: setCursor(Qt::SizeBDiagCursor); break;
    case kTop | kLeft:
    case kBottom | kRight: setCursor(Qt::SizeFDiagCursor); break;
    default: setCursor(Qt::ArrowCursor); break;
    }
}

void WindowBase::SetDrayMove(int x, int y)
{
    const int dx = x - m_pressPoint.x();
    const int dy = y - m_pressPoint.y();
    QRect r = m_pressGeometry;
    if (m_nEdges & kTop)
        r.setTop(r.top() + dy);
    if (m_nEdges & kLeft)
        r.setLeft(r.left() + dx);
    if (m_nEdges & kRight)
        r.setRight(r.right() + dx);
    if (m_nEdges & kBottom)
        r.setBottom(r.bottom() + dy);
    if ((m_nEdges & kLeft) && r.width() < minimumWidth())
        r.setLeft(r.right() - minimumWidth());
    if ((m_nEdges & kTop) && r.height() < minimumHeight())
        r.setTop(r.bottom() - minimumHeight());
    setGeometry(r);
}

void WindowBase::OnMinimizedWindow() { showMinimized(); }

void WindowBase::OnMaximizedWindow()
{
    if (!m_bMaximized) {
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

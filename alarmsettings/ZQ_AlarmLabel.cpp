/*
 * Turns mouse input on an area label into moves and resizes. A left press remembers the geometry,
 * the pointer's screen position and the edges held; each move computes a new geometry from these,
 * and the release signal lets the owner correct the result. Without a drag, moves only update the
 * cursor.
 */
#include "alarmsettings/ZQ_AlarmLabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "widgets/ZQ_EdgeDrag.h"

ZQ_AlarmLabel::ZQ_AlarmLabel(int index, QWidget* parent, Qt::WindowFlags f) : QLabel(parent, f), m_nIndex(index)
{
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(255, 0, 0));  // every colour group
    setPalette(pal);
    // The cursor follows the edge under the pointer without a button pressed.
    setMouseTracking(true);
}

ZQ_AlarmLabel::~ZQ_AlarmLabel() = default;

int ZQ_AlarmLabel::hitTest(int x, int y, int width, int height) { return ZQ_EdgeDrag::edgesAt(x, y, width, height); }

Qt::CursorShape ZQ_AlarmLabel::cursorFor(int edgeMask) { return ZQ_EdgeDrag::cursorFor(edgeMask); }

void ZQ_AlarmLabel::SetCursorStyle() { setCursor(cursorFor(m_nEdgeMask)); }

void ZQ_AlarmLabel::setSelected(bool bSelect)
{
    m_bSelected = bSelect;
    update();
}

void ZQ_AlarmLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit sig_clicked(m_nIndex, this);
        m_pressGeometry = geometry();
        // Screen coordinates, because the label moves under the pointer during a drag and its own
        // coordinates would shift with it.
        m_pressPos = event->screenPos().toPoint();
        m_bPressed = true;
        m_nEdgeMask = GetPointPos(event->pos().x(), event->pos().y());
        SetCursorStyle();
        update();
    }
    QLabel::mousePressEvent(event);
}

void ZQ_AlarmLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    // Left must be the only button down. Pressing a second one ends the drag until the next left
    // press.
    if (event->buttons() == Qt::LeftButton && m_bPressed) {
        const QPoint at = event->screenPos().toPoint();
        SetDrayMove(at.x(), at.y());
        return;
    }
    m_bPressed = false;
    m_nEdgeMask = GetPointPos(event->pos().x(), event->pos().y());
    SetCursorStyle();
}

void ZQ_AlarmLabel::mouseReleaseEvent(QMouseEvent* event)
{
    emit sig_released(m_nIndex, this);
    if (event->button() == Qt::LeftButton) {
        m_bPressed = false;
        m_nEdgeMask = GetPointPos(event->pos().x(), event->pos().y());
        SetCursorStyle();
    }
    QLabel::mouseReleaseEvent(event);
}

void ZQ_AlarmLabel::SetDrayMove(int x, int y)
{
    // Starts from the press geometry each time, so a limit applied in one move does not carry into
    // the next. Pressed at (100, 100) with the pointer now at (130, 90), the offset is 30, -10.
    QRect r = ZQ_EdgeDrag::dragged(m_pressGeometry, m_nEdgeMask, x - m_pressPos.x(), y - m_pressPos.y(),
                                   minimumSize());
    // A right or bottom edge dragged over the opposite one leaves the area 0 pixels wide or high:
    // a widget has no negative size.
    if (r.right() < r.left() - 1)
        r.setRight(r.left() - 1);
    if (r.bottom() < r.top() - 1)
        r.setBottom(r.top() - 1);
    setGeometry(r);
}

void ZQ_AlarmLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(m_bSelected ? m_selectedColor : m_normalColor, 4));
    // The 4-pixel pen reaches 2 pixels to each side of its line, so the right and bottom strokes
    // end at the label's edge.
    painter.drawRect(0, 0, width() - 2, height() - 2);
}

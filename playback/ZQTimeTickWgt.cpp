/*
 * Draws a ruler of numbered units and lets the user drag its markers from one unit to another.
 * Painting and mouse handling share one mapping between units and pixels: the horizontal painter
 * works out the pixels per unit from the widget's width, and the hit test and the pointer-to-unit
 * conversion then use that value. A press grabs a marker, moves only set the drag state and ask
 * for a repaint, the paint tracks the unit under the pointer, and the release puts the marker
 * there. The setters store their value without asking for a repaint, so a change shows at the next
 * paint.
 */
#include "playback/ZQTimeTickWgt.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <cmath>
#include <cstring>

ZQTimeTickWgt::ZQTimeTickWgt(QWidget* parent)
    : QWidget(parent)
{
    // Flags 0 leaves bit 0 clear, so the hit test can find this marker; its id is 4.
    AddSeperator(56, 4, 0, 0, Qt::black, QColor(255, 0, 0), 20, 56);
}

ZQTimeTickWgt::~ZQTimeTickWgt()
{
    DeleteAllSeperator();
}

bool ZQTimeTickWgt::SetMargin(int margin) { m_nMargin = margin; return true; }
bool ZQTimeTickWgt::SetBackGroundColor(QColor c) { m_backColor = c; return true; }
bool ZQTimeTickWgt::SetMilimeterLineColor(QColor c) { m_lineColor = c; return true; }
bool ZQTimeTickWgt::SetTextColor(QColor c) { m_textColor = c; return true; }
bool ZQTimeTickWgt::SetSeperatorSize(int size) { m_nSeperatorSize = size; return true; }
bool ZQTimeTickWgt::SetMilimeterPixel(int pixels) { m_nMilimeterPixel = pixels; return true; }
bool ZQTimeTickWgt::SetStartSeperateSize(int offset) { m_nStartOffset = offset; return true; }
bool ZQTimeTickWgt::SetScrollPos(long pos) { m_lScrollPos = pos; return true; }
bool ZQTimeTickWgt::SetStyle(long style) { m_lStyle = style; return true; }
bool ZQTimeTickWgt::SetMessageTarget(void* target) { m_pMessageTarget = target; return true; }

bool ZQTimeTickWgt::SetRect(int minx, int miny, int maxx, int maxy)
{
    m_nMinX = minx;
    m_nMinY = miny;
    m_nMaxX = maxx;
    m_nMaxY = maxy;
    return true;
}

bool ZQTimeTickWgt::SetRect(QRect rect)
{
    return SetRect(rect.left(), rect.top(), rect.right(), rect.bottom());
}

// The widget owns the new marker until one of the delete methods removes it. Neither position nor
// id is checked here: a position outside 0 to m_nMargin is kept but neither drawn nor hit, and
// with a repeated id GetSeperator and DeleteSeperator take the one added first.
bool ZQTimeTickWgt::AddSeperator(int position, int id, int flags, long value, QColor lineColour, QColor fillColour,
                                 int value2, int value3)
{
    auto* sep = new SEPERATOR_TYPE;
    sep->nPos = position;
    sep->nFlags = flags;
    sep->nID = id;
    sep->lineColor = lineColour;
    sep->fillColor = fillColour;
    sep->nValue2 = value2;
    sep->nValue3 = value3;
    sep->lValue = value;
    m_seperators.append(sep);
    return true;
}

SEPERATOR_TYPE* ZQTimeTickWgt::GetSeperator(int id) const
{
    for (SEPERATOR_TYPE* sep : m_seperators)
        if (sep->nID == id)
            return sep;
    return nullptr;
}

// Returns the index the marker had in the list, not its id, or -1 when no marker has that id.
// Pointers to it obtained from GetSeperator are invalid afterwards.
int ZQTimeTickWgt::DeleteSeperator(int id)
{
    for (int i = 0; i < m_seperators.size(); ++i) {
        if (m_seperators[i]->nID == id) {
            delete m_seperators.takeAt(i);
            return i;
        }
    }
    return -1;
}

int ZQTimeTickWgt::DeleteAllSeperator()
{
    // qDeleteAll frees the markers but leaves their pointers in the list, so the clear has to
    // follow.
    qDeleteAll(m_seperators);
    m_seperators.clear();
    return 0;
}

int ZQTimeTickWgt::GetClientPixelFromPos(int unit) const
{
    // With 4 pixels per unit, offset 10 and no scrolling, unit 56 lies at 56 * 4 + 10 = 234. The
    // result may be negative or past the widget's edge; callers test for that.
    return int(unit * m_nMilimeterPixel + m_nStartOffset - m_lScrollPos);
}

// The inverse of GetClientPixelFromPos, rounded to the nearest unit; -1 means the point is on no
// unit. With 4 pixels per unit and offset 10, x = 235 gives 225 / 4 = 56.25, unit 56, and x = 236
// gives 56.5, unit 57.
int ZQTimeTickWgt::GetMostPos(QPoint point) const
{
    // The horizontal painter's whole-number division gives 0 when the widget is narrower than
    // m_nMargin pixels; without this test the divisions below would divide by zero.
    if (m_nMilimeterPixel == 0)
        return -1;
    long v = -1;
    if (isVertical())
        v = point.y() - m_nStartOffset + m_lScrollPos;
    else if (m_lStyle & StyleHorizontal)
        v = point.x() - m_nStartOffset + m_lScrollPos;
    const double exact = double(v) / m_nMilimeterPixel;
    int unit = int(v / m_nMilimeterPixel);
    if (exact - std::trunc(exact) >= 0.5)
        ++unit;
    // m_nMargin is the highest unit, not a count, so it is itself a valid answer.
    if (unit < 0 || unit > m_nMargin)
        return -1;
    return unit;
}

// Returns the id of the first marker in list order whose box contains the point, or -1. The box is
// the one the separator painters draw, so the two must change together: with size 4, a marker at
// 234 in a bottom-style widget 60 high covers x 230 to 238 and y 49 to 57.
int ZQTimeTickWgt::SeperatorHitTest(QPoint point) const
{
    const int s = m_nSeperatorSize;
    const bool vertical = isVertical();
    // "Along" runs in the direction of the units and "across" at right angles to it, so one test
    // serves both orientations.
    const int along = vertical ? point.y() : point.x();
    const int across = vertical ? point.x() : point.y();
    const int alongEnd = vertical ? height() - 1 : width() - 1;
    const int acrossEdge = vertical ? width() - 1 : height() - 1;
    for (const SEPERATOR_TYPE* sep : m_seperators) {
        if (sep->nFlags & 1)
            continue;
        const int c = GetClientPixelFromPos(sep->nPos);
        if (c + s < 0 || c - s > alongEnd)
            continue;
        int lo = 0;
        int hi = -1;
        if (m_lStyle & StyleBottom) {
            lo = acrossEdge - 2 - 2 * s;
            hi = acrossEdge - 2;
        } else if (m_lStyle & StyleTop) {
            lo = 2;
            hi = 2 * s + 2;
        } else {
            continue;
        }
        if (along >= c - s && along <= c + s && across >= lo && across <= hi && sep->nPos >= 0 &&
            sep->nPos <= m_nMargin)
            return sep->nID;
    }
    return -1;
}

// Overwrites m_notify, which callers read through notifyRecord(); no signal is emitted, and only
// the latest change is kept.
bool ZQTimeTickWgt::SendParentNotifyMessage(int code, int id, int newUnit, int oldUnit, int value5, int value6)
{
    std::memset(&m_notify, 0, sizeof m_notify);
    m_notify.nCode = code;
    m_notify.lStyle = m_lStyle;
    m_notify.nID = id;
    m_notify.nNewPos = newUnit;
    m_notify.nOldPos = oldUnit;
    m_notify.nValue5 = value5;
    m_notify.nValue6 = value6;
    return true;
}

// The painter must already be active, because the fill comes before the ruler. When both
// orientation bits are set, the vertical form wins.
bool ZQTimeTickWgt::OnEraseBkgnd(QPainter* painter)
{
    painter->fillRect(rect(), m_backColor);
    if (m_lStyle & StyleVertical)
        DrawVRuler(painter);
    else if (m_lStyle & StyleHorizontal)
        DrawHRuler(painter);
    return true;
}

void ZQTimeTickWgt::DrawHRuler(QPainter* painter)
{
    // Accepts a painter that is not open yet, as paintEvent passes it: it is then opened on this
    // widget and closed again at the end. A painter already active stays open for its caller.
    const bool opened = !painter->isActive();
    if (opened)
        painter->begin(this);
    painter->setPen(QPen(m_textColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int w1 = width() - 1;
    const int h1 = height() - 1;
    int longTop, midTop, shortTop, tickBottom, boxTop, boxHeight;
    if (m_lStyle & StyleBottom) {
        longTop = h1 - 19;
        midTop = h1 - 16;
        shortTop = h1 - 10;
        tickBottom = h1 - 2;
        boxTop = h1 - 40;
        boxHeight = 21;
    } else {
        longTop = 2;
        tickBottom = 0;
        midTop = 2;
        shortTop = 2;
        boxTop = (m_lStyle & StyleTop) ? 10 : 0;
        boxHeight = (m_lStyle & StyleTop) ? 11 : 0;
    }
    if (m_nMargin > 0) {
        // Replaces whatever SetMilimeterPixel and SetSeperatorSize stored, so that the units
        // follow the width: 960 pixels over 240 units give 4. The mouse methods rely on this value
        // from the last paint.
        m_nMilimeterPixel = (w1 + 1) / m_nMargin;
        m_nSeperatorSize = m_nMilimeterPixel;
        for (int u = 0; u <= m_nMargin; ++u) {
            const int x = GetClientPixelFromPos(u);
            if (x < 0)
                continue;
            // Positions do not decrease as u grows, so after the first tick past the right edge no
            // later one can be visible.
            if (x > w1)
                break;
            int top, bottom;
            if (m_lStyle & StyleBottom) {
                // Tens get the longest tick, fives a middle one and the rest a short one: at
                // height 60, unit 50 starts at y 40, unit 55 at 43 and unit 56 at 49, all ending
                // at 57.
                top = u % 10 == 0 ? longTop : u % 10 == 5 ? midTop : shortTop;
                bottom = tickBottom;
            } else {
                top = 2;
                bottom = u % 10 == 0 ? 9 : u % 10 == 5 ? 6 : 4;
            }
            if (u % 10 == 0)
                painter->drawText(QRect(x - 6, boxTop, 29, boxHeight), QString::number(u / 10));
            painter->drawLine(x, top, x, bottom);
        }
    }
    const int s = m_nSeperatorSize;
    for (SEPERATOR_TYPE* sep : m_seperators) {
        const int c = GetClientPixelFromPos(sep->nPos);
        // The allowance of one marker size keeps a marker visible while its centre is just outside
        // the widget but part of its box is still inside.
        if (c >= -s && c <= w1 + s)
            DrawHSeperator(painter, sep);
    }
    if (opened)
        painter->end();
}

// Draws the marker as a filled box with a triangle pointing to the edge the ruler sits on: down
// for the bottom style, up for the top style. The outline takes the widget's line colour, not the
// marker's own.
void ZQTimeTickWgt::DrawHSeperator(QPainter* pDC, SEPERATOR_TYPE* pSep)
{
    if (!pSep || pSep->nPos < 0 || pSep->nPos > m_nMargin)
        return;
    const int c = GetClientPixelFromPos(pSep->nPos);
    const int s = m_nSeperatorSize;
    const int h1 = height() - 1;
    int top, bottom;
    QPolygon triangle;
    if (m_lStyle & StyleBottom) {
        top = h1 - 2 - 2 * s;
        bottom = h1 - 2;
        triangle << QPoint(c, bottom - 2) << QPoint(c - s + 2, top + 2) << QPoint(c + s - 2, top + 2);
    } else if (m_lStyle & StyleTop) {
        top = 2;
        bottom = 2 * s + 2;
        triangle << QPoint(c, top + 2) << QPoint(c - s + 2, bottom - 2) << QPoint(c + s - 2, bottom - 2);
    } else {
        return;
    }
    const QRect box(QPoint(c - s, top), QPoint(c + s, bottom));
    pDC->fillRect(box, pSep->fillColor);
    pDC->setPen(QPen(m_lineColor, 1));
    pDC->setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so shrinking it
    // by one keeps the outline on the filled box.
    pDC->drawRect(box.adjusted(0, 0, -1, -1));
    pDC->drawPolygon(triangle);
}

// Needs an active painter, unlike DrawHRuler, and uses the stored pixels per unit without fitting
// them to the height. All ticks have the same length; only the tens carry a label.
void ZQTimeTickWgt::DrawVRuler(QPainter* painter)
{
    painter->setPen(QPen(m_textColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int w1 = width() - 1;
    const int h1 = height() - 1;
    if (m_nMargin > 0) {
        for (int u = 0; u <= m_nMargin; ++u) {
            const int y = GetClientPixelFromPos(u);
            if (y < 0)
                continue;
            if (y > h1)
                break;
            int x0 = 0, x1 = 0;
            QPoint text(0, y + 3);
            if (m_lStyle & StyleBottom) {
                x0 = w1 - 9;
                x1 = w1 - 2;
                text = QPoint(w1 - 21, y + 3);
            } else if (m_lStyle & StyleTop) {
                x0 = 2;
                x1 = 9;
                text = QPoint(21, y - 2);
            }
            if (u % 10 == 0)
                painter->drawText(text, QString::number(u / 10));
            painter->drawLine(x0, y, x1, y);
        }
    }
    const int s = m_nSeperatorSize;
    for (SEPERATOR_TYPE* sep : m_seperators) {
        const int c = GetClientPixelFromPos(sep->nPos);
        if (c >= -s && c <= h1 + s)
            DrawVSeperator(painter, sep);
    }
}

// The horizontal marker with its axes swapped: the triangle points right for the bottom style and
// left for the top style, and the outline uses the marker's own colour.
void ZQTimeTickWgt::DrawVSeperator(QPainter* painter, SEPERATOR_TYPE* pSep)
{
    if (!pSep || pSep->nPos < 0 || pSep->nPos > m_nMargin)
        return;
    const int c = GetClientPixelFromPos(pSep->nPos);
    const int s = m_nSeperatorSize;
    const int w1 = width() - 1;
    int left, right;
    QPolygon triangle;
    if (m_lStyle & StyleBottom) {
        left = w1 - 2 - 2 * s;
        right = w1 - 2;
        triangle << QPoint(right - 2, c) << QPoint(left + 2, c - s + 2) << QPoint(left + 2, c + s - 2);
    } else if (m_lStyle & StyleTop) {
        left = 2;
        right = 2 * s + 2;
        triangle << QPoint(left + 2, c) << QPoint(right - 2, c - s + 2) << QPoint(right - 2, c + s - 2);
    } else {
        return;
    }
    const QRect box(QPoint(left, c - s), QPoint(right, c + s));
    painter->fillRect(box, pSep->fillColor);
    painter->setPen(QPen(pSep->lineColor, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    painter->drawPolygon(triangle);
}

// Draws a bar in eight steps between the corners set by SetRect. With the default corners (0, 0)
// and (200, 40) the line runs at y 20 with marks every 25 pixels; the fourth, at x 100, reaches up
// to y 0 and the others to y 10.
void ZQTimeTickWgt::DrawScale1(QPainter* pPainter)
{
    if (m_nScaleHidden != 0)
        return;
    const QPoint p1(m_nMinX, m_nMinY);
    const QPoint p2(m_nMaxX, m_nMaxY);
    pPainter->setPen(QPen(Qt::black, 0.3));
    pPainter->drawPoint(p1);
    pPainter->drawPoint(p2);
    const int d = int((p2.x() - p1.x()) * 0.125);
    const int mid = int((p1.y() + p2.y()) * 0.5);
    QPainterPath path;
    path.moveTo(p1.x(), mid);
    path.lineTo(p1.x(), p1.y());
    path.moveTo(p1.x(), mid);
    path.lineTo(p2.x(), mid);
    path.lineTo(p2.x(), p2.y());
    for (int k = 1; k <= 7; ++k) {
        const int x = p1.x() + k * d;
        path.moveTo(x, mid);
        path.lineTo(x, k == 4 ? p1.y() : mid + int((p1.y() - p2.y()) * 0.25));
    }
    pPainter->strokePath(path, QPen(QColor(255, 0, 0), 2));
}

void ZQTimeTickWgt::clearBand(QPainter* painter, int unit)
{
    const int c = GetClientPixelFromPos(unit);
    if (isVertical())
        painter->eraseRect(QRect(0, c, width(), 2));
    else
        painter->eraseRect(QRect(c, 0, 2, height()));
}

// Runs inside a paint while a drag is on. It records code 2 only when the pointer has reached
// another unit, always with the unit where the marker was grabbed as the old one; the marker
// itself stays put until the release.
void ZQTimeTickWgt::DraggingSeperator(QPainter* painter, int id, QPoint point)
{
    const bool opened = !painter->isActive();
    if (opened)
        painter->begin(this);
    const int unit = GetMostPos(point);
    if (unit != m_nLastDragPos) {
        if (m_nLastDragPos >= 0) {
            clearBand(painter, m_nLastDragPos);
            m_nLastDragPos = -1;
        }
        if (unit >= 0) {
            SendParentNotifyMessage(2, id, unit, m_nGrabbedPos, 0, 0);
            m_nLastDragPos = unit;
            clearBand(painter, unit);
        }
    }
    if (opened)
        painter->end();
}

void ZQTimeTickWgt::paintEvent(QPaintEvent* event)
{
    // Left unopened on purpose: each method below opens and closes it in turn. The drag step comes
    // first so that the ruler is painted over the band it erases.
    QPainter painter;
    if (m_bDragging)
        DraggingSeperator(&painter, m_nGrabbedID, m_currentPoint);
    DrawHRuler(&painter);
    QWidget::paintEvent(event);
}

void ZQTimeTickWgt::mousePressEvent(QMouseEvent* event)
{
    m_pressPoint = event->pos();
    if (event->button() == Qt::LeftButton) {
        m_bButtonDown = true;
        m_nGrabbedID = SeperatorHitTest(event->pos());
        if (m_nGrabbedID != -1) {
            // Kept so that the records made during the drag can name the unit it started from.
            if (const SEPERATOR_TYPE* sep = GetSeperator(m_nGrabbedID))
                m_nGrabbedPos = sep->nPos;
            update();
        }
    }
    QWidget::mousePressEvent(event);
}

void ZQTimeTickWgt::mouseMoveEvent(QMouseEvent* event)
{
    m_currentPoint = event->pos();
    // In a move event button() is always NoButton; the buttons held down are in buttons().
    if (event->buttons() & Qt::LeftButton) {
        if (!m_bDragging && m_nGrabbedID != -1) {
            m_bDragging = true;
            // Forgets the last drag's unit, so the first unit reached in this drag is recorded
            // even if it is the same one.
            m_nLastDragPos = -1;
        }
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void ZQTimeTickWgt::mouseReleaseEvent(QMouseEvent* event)
{
    m_currentPoint = event->pos();
    if (event->button() == Qt::LeftButton) {
        // Taken before the grab is reset below, because the repaint decision at the end still
        // needs it.
        const bool grabbed = m_nGrabbedID != -1;
        if (m_bDragging && grabbed) {
            const int unit = GetMostPos(event->pos());
            SEPERATOR_TYPE* sep = GetSeperator(m_nGrabbedID);
            // A release off the ruler or on the marker's own unit changes nothing.
            if (sep && unit >= 0 && unit != sep->nPos) {
                // Recorded before nPos changes, so that the old unit is still known: a drag from
                // 56 to 60 leaves code 1, new 60, old 56.
                SendParentNotifyMessage(1, sep->nID, unit, sep->nPos, 0, 0);
                sep->nPos = unit;
            }
        }
        m_bButtonDown = false;
        m_bDragging = false;
        m_nGrabbedID = -1;
        m_nGrabbedPos = -1;
        if (grabbed)
            update();
    }
    QWidget::mouseReleaseEvent(event);
}

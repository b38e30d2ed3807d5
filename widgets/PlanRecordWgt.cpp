/*
 * Paints a week of quarter hours as a grid and lets the mouse set or clear its cells. Painting and
 * mouse handling share m_model and the geometry of slotRect(), with m_paintRect as the last
 * painted size. A press stores the start point and the fill value, moves apply them to the dragged
 * area, and the release handles the single cell under the pointer. Edits stay in m_model until
 * getData() writes them to m_nWeekMask; setData() goes the other way and overwrites them.
 */
#include "widgets/PlanRecordWgt.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

#include "core/records/ZQ_WeekMask.h"

namespace {
constexpr int kDays = 7;
constexpr int kQuarters = 96;

// The left 50 pixels are kept for the day names and the top 40 for the hours. Integer division
// drops the rest: a width of 1000 gives 950 / 96 = 9 pixels per quarter.
int colWidth(int w) { return (w - 50) / kQuarters; }
int rowHeight(int h) { return (h - 40) / kDays; }
}  // namespace

PlanRecordWgt::PlanRecordWgt(QWidget* parent) : QWidget(parent), m_paintRect(rect()) {}

// Counts from the right and bottom edges, so the pixels lost to rounding widen the left and top
// margins. At width 1000 the columns take 96 * 9 = 864 pixels and quarter 0 starts at x = 136.
QRect PlanRecordWgt::slotRect(int day, int quarter, int width, int height)
{
    const int colW = colWidth(width);
    const int rowH = rowHeight(height);
    if (colW <= 0 || rowH <= 0)
        return {};
    const int x = width - (kQuarters - quarter) * colW;
    const int y = height - (kDays - day) * rowH;
    return QRect(x, y, colW, rowH);
}

void PlanRecordWgt::getData()
{
    for (int d = 0; d < kDays; ++d) {
        QString plan;
        plan.reserve(kQuarters);
        for (int q = 0; q < kQuarters; ++q) {
            const bool on = m_model.cells[d * kQuarters + q] != 0;
            plan.append(on ? QLatin1Char('1') : QLatin1Char('0'));
            set15MinutesFlag(d, q, on);
        }
        m_sDayPlan[d] = plan;
    }
}

// Replaces the cells completely, so edits not yet fetched with getData() are lost.
void PlanRecordWgt::setData()
{
    for (int d = 0; d < kDays; ++d)
        for (int q = 0; q < kQuarters; ++q)
            m_model.cells[d * kQuarters + q] = get15MinutesItemSelectedFlag(d, q) ? 1 : 0;
    update();
}

void PlanRecordWgt::selectAll(bool select)
{
    std::fill(std::begin(m_model.cells), std::end(m_model.cells), select ? 1 : 0);
    update();
}

void PlanRecordWgt::set15MinutesFlag(int day, int quarter, bool flag)
{
    ZQ_WeekMask::set(m_nWeekMask, day, quarter, flag);
}

bool PlanRecordWgt::get15MinutesItemSelectedFlag(int day, int quarter) const
{
    return ZQ_WeekMask::get(m_nWeekMask, day, quarter);
}

// Starts right of the day names and below the hours, but reaches past the right and bottom edges.
// Qt keeps sending moves to the pressed widget when the pointer leaves it, so a drag may overshoot
// the last column or row and still count.
bool PlanRecordWgt::inActiveArea(QPoint p) const
{
    const int w = m_paintRect.width();
    const int h = m_paintRect.height();
    return p.x() >= 50 && p.y() >= 40 && p.x() <= w + 98 && p.y() <= h + 78;
}

void PlanRecordWgt::DrawTableData(QPainter* painter, QRect rect, ModelInfo* model)
{
    const int w = rect.width();
    const int h = rect.height();
    const int colW = colWidth(w);
    const int rowH = rowHeight(h);
    // The cast rounds down, which leaves a pixel free for the grid lines: a column of 10 gives
    // 9.7, so 9. A column of 1 gives 0, and the fill is skipped.
    const int cellW = static_cast<int>(colW - 0.3);
    const int cellH = static_cast<int>(rowH - 0.5);
    if (cellW <= 0 || cellH <= 0)
        return;  // slots without size: nothing to paint
    for (int d = 0; d < kDays; ++d) {
        for (int q = 0; q < kQuarters; ++q) {
            const QRect slot = slotRect(d, q, w, h);
            const bool on = model->cells[d * kQuarters + q] != 0;
            painter->fillRect(QRect(slot.topLeft(), QSize(cellW, cellH)), on ? m_selectedBrush : m_clearBrush);
        }
    }
}

void PlanRecordWgt::DrawTableRect(QPainter* painter, QRect rect, ModelInfo* model)
{
    const int w = rect.width();
    const int h = rect.height();
    const int colW = colWidth(w);
    const int rowH = rowHeight(h);
    // The cells go first, so that the lines are drawn over them.
    DrawTableData(painter, rect, model);

    painter->setPen(QPen(Qt::black, 0.3));
    for (int k = 0; k <= kDays; ++k)
        painter->drawLine(QPointF(0, (h - 1) - k * rowH), QPointF(w - 1, (h - 1) - k * rowH));
    // j counts quarters from the right edge. Each fourth line is an hour and gets the blue colour.
    for (int j = 0; j <= kQuarters; ++j) {
        const QColor c = j % 4 == 0 ? QColor(0, 66, 138) : QColor(100, 100, 100);
        painter->setPen(QPen(c, 0.3));
        painter->drawLine(QPointF(w - j * colW, 42), QPointF(w - j * colW, h - 1));
    }
    painter->setPen(QPen(QColor(255, 100, 0), 0.3));
    painter->drawLine(QPointF(w - 1, 0), QPointF(w - 1, h - 1));
    painter->setPen(QPen(QColor(255, 100, 0), 1));
    painter->drawLine(QPointF(0, 40), QPointF(w - 1, 40));

    // Listed from the bottom row upwards, because k counts rows from the bottom; day 0 in the
    // model is Sunday, the top row.
    const QString days[kDays] = {tr("Saturday"), tr("Friday"),  tr("Thursday"), tr("Wednesday"),
                                 tr("Tuesday"),  tr("Monday"), tr("Sunday")};
    painter->setPen(QPen(Qt::black, 2));
    // (h - 40) / 14 is about half a row and lifts the text from the row's bottom line to its
    // middle: at height 390, 25 of 50 pixels.
    for (int k = 0; k < kDays; ++k)
        painter->drawText(QPointF(5, (h - 1) - (h - 40) / 14 - k * rowH), days[k]);
    painter->setPen(QPen(QColor(0, 66, 138)));
    // The right edge (j = 0) is hour 24, and j = 96 is hour 0.
    for (int j = 0; j <= kQuarters; j += 4)
        painter->drawText(QPointF(w - j * colW, 26), QString::number((kQuarters - j) / 4));
}

void PlanRecordWgt::DrawModle(QPainter* painter, QRect rect, ModelInfo* model)
{
    DrawTableRect(painter, rect, model);
}

void PlanRecordWgt::DrawTableField(QPainter*, QPoint point, QRect rect, ModelInfo* model, bool fill)
{
    const int w = rect.width();
    const int h = rect.height();
    const int colW = colWidth(w);
    const int rowH = rowHeight(h);
    // A widget too small for its grid has slots of no size: no cell lies under any point (and
    // the division below would be by zero).
    if (colW <= 0 || rowH <= 0)
        return;
    const int fromRight = w - point.x();   // 1 for the grid's last pixel column
    const int fromBottom = h - point.y();
    if (fromRight < 1 || fromBottom < 1)
        return;
    // The inverse of slotRect(). With w = 1010 and colW = 10, x = 1000 gives fromRight 10 and (10
    // - 1) / 10 = 0, so quarter 95; x = 999 gives 94. Without the - 1, x = 1000 would already fall
    // into quarter 94.
    const int q = kQuarters - 1 - (fromRight - 1) / colW;
    const int d = kDays - 1 - (fromBottom - 1) / rowH;
    if (q < 0 || d < 0)
        return;  // the margins left of and above the grid
    model->cells[d * kQuarters + q] = fill ? 1 : 0;
}

// Uses the same containment rule as DrawAllItem(), but takes the area as a rectangle and requests
// the repaint itself.
void PlanRecordWgt::DrawSnapItems(QPainter*, QRect area, QRect rect, ModelInfo* model, bool fill)
{
    const int w = rect.width();
    const int h = rect.height();
    if (colWidth(w) <= 0 || rowHeight(h) <= 0)
        return;
    const QRect a = area.normalized();
    for (int d = 0; d < kDays; ++d)
        for (int q = 0; q < kQuarters; ++q)
            if (a.contains(slotRect(d, q, w, h)))
                model->cells[d * kQuarters + q] = fill ? 1 : 0;
    update();
}

// The two points may be any opposite corners. Only slots that lie wholly inside the area change,
// so a drag within one cell changes nothing here; the release handler covers that case.
void PlanRecordWgt::DrawAllItem(QPainter*, QPoint from, QPoint to, QRect rect, ModelInfo* model, bool fill)
{
    const QRect area(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                     QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
    const int w = rect.width();
    const int h = rect.height();
    if (colWidth(w) <= 0 || rowHeight(h) <= 0)
        return;
    for (int d = 0; d < kDays; ++d)
        for (int q = 0; q < kQuarters; ++q)
            if (area.contains(slotRect(d, q, w, h)))
                model->cells[d * kQuarters + q] = fill ? 1 : 0;
}

// m_fill stays valid for the moves and the release that follow.
void PlanRecordWgt::mousePressEvent(QMouseEvent* event)
{
    m_pressPoint = event->localPos().toPoint();
    if (event->button() == Qt::LeftButton)
        m_fill = true;
    else if (event->button() == Qt::RightButton)
        m_fill = false;
}

void PlanRecordWgt::mouseMoveEvent(QMouseEvent* event)
{
    m_currentPoint = event->localPos().toPoint();
    if (!inActiveArea(m_currentPoint))
        return;
    // Applied to the model at once: pulling the drag back does not restore cells it has already
    // covered.
    DrawAllItem(nullptr, m_pressPoint, m_currentPoint, m_paintRect, &m_model, m_fill);
    update();
}

void PlanRecordWgt::mouseReleaseEvent(QMouseEvent* event)
{
    m_currentPoint = event->localPos().toPoint();
    const int w = m_paintRect.width();
    const int h = m_paintRect.height();
    const QPoint p = m_currentPoint;
    // Here the pointer must be inside the widget, off its outermost pixels. This is also what
    // makes a plain click work on one cell.
    if (inActiveArea(p) && p.x() > 0 && p.x() < w - 1 && p.y() > 0 && p.y() < h - 1)
        DrawTableField(nullptr, p, m_paintRect, &m_model, m_fill);
    update();
}

void PlanRecordWgt::enterEvent(QEvent*) {}
void PlanRecordWgt::leaveEvent(QEvent*) {}
void PlanRecordWgt::resizeEvent(QResizeEvent*) {}
void PlanRecordWgt::showEvent(QShowEvent*) {}

void PlanRecordWgt::paintEvent(QPaintEvent*)
{
    // The mouse handlers use this rectangle, so they hit the cells as last painted.
    m_paintRect = rect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    DrawTableRect(&painter, m_paintRect, &m_model);
}

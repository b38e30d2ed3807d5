/*
 * Moves and resizes a frameless window from its mouse moves. A move without the left button
 * records the pointer position and the region under it; once the button is down, both stay frozen
 * and decide what the drag does. It therefore needs moves while no button is held, which Qt
 * delivers only with mouse tracking on.
 */
#include "widgets/ZQ_FramelessFrame.h"

#include <QMouseEvent>
#include <QRect>
#include <QWidget>

#include <algorithm>

namespace {

bool within(const QPoint& p, int x0, int x1, int y0, int y1)
{
    return p.x() >= x0 && p.x() <= x1 && p.y() >= y0 && p.y() <= y1;
}

}  // namespace

int ZQ_FramelessFrame::hitTest(const QPoint& p, int w, int h, int b)
{
    const int r = w - 1 - b;  // start of the right strip
    const int d = h - 1 - b;  // start of the bottom strip
    // Bounds are inclusive, so strips and corner squares share border pixels and the order
    // decides. At 100 x 100 with b 8, r and d are 91: (8, 8) is already Left, while (7, 7) falls
    // through to TopLeft.
    if (within(p, 0, b, b, d))
        return Left;
    if (within(p, r, w - 1, b, d))
        return Right;
    if (within(p, b, r, 0, b))
        return Top;
    if (within(p, b, r, d, h - 1))
        return Bottom;
    if (within(p, 0, b, 0, b))
        return TopLeft;
    if (within(p, r, w - 1, 0, b))
        return TopRight;
    if (within(p, 0, b, d, h - 1))
        return BottomLeft;
    if (within(p, r, w - 1, d, h - 1))
        return BottomRight;
    return Inside;
}

void ZQ_FramelessFrame::applyCursor(QWidget* widget, int region)
{
    switch (region) {
    case Top:
    case Bottom: widget->setCursor(Qt::SizeVerCursor); break;
    case Left:
    case Right: widget->setCursor(Qt::SizeHorCursor); break;
    case TopLeft:
    case BottomRight: widget->setCursor(Qt::SizeFDiagCursor); break;
    case TopRight:
    case BottomLeft: widget->setCursor(Qt::SizeBDiagCursor); break;
    default: widget->unsetCursor(); break;
    }
}

void ZQ_FramelessFrame::moveResize(QWidget* window, QMouseEvent* event,
                                   const std::function<void(int&, int&, bool)>& calcuSize)
{
    if (window == nullptr || event == nullptr || window->isMaximized())
        return;
    if (!(event->buttons() & Qt::LeftButton)) {
        // Keeps following the pointer, so the last position before the press becomes the grip of
        // the drag.
        pressPoint = event->pos();
        hitRegion = hitTest(pressPoint, window->width(), window->height(), borderWidth);
        applyCursor(window, hitRegion);
        return;
    }
    const QPoint g = event->globalPos();
    if (hitRegion == Inside) {
        // The grip is in widget coordinates; without a frame, global minus local is the window's
        // top-left corner.
        window->move(g - pressPoint);
        return;
    }
    const QRect old = window->geometry();
    const bool left = hitRegion == Left || hitRegion == TopLeft || hitRegion == BottomLeft;
    const bool right = hitRegion == Right || hitRegion == TopRight || hitRegion == BottomRight;
    const bool top = hitRegion == Top || hitRegion == TopLeft || hitRegion == TopRight;
    const bool bottom = hitRegion == Bottom || hitRegion == BottomLeft || hitRegion == BottomRight;
    const bool corner = (left || right) && (top || bottom);

    int width = old.width();
    int height = old.height();
    // A corner drag always counts as growing; a single edge does so only when the pointer is
    // outside the old rectangle.
    bool growing = corner;
    if (left) {
        // The +1 is there because QRect::right() is the last pixel inside. For left 100 and width
        // 200, right is 299; a pointer at 90 gives width 210, and x below becomes 90 again.
        width = old.right() - g.x() + 1;
        growing = growing || g.x() < old.left();
    } else if (right) {
        width = g.x() - old.left() + 1;
        growing = growing || g.x() > old.right();
    }
    if (top) {
        height = old.bottom() - g.y() + 1;
        growing = growing || g.y() < old.top();
    } else if (bottom) {
        height = g.y() - old.top() + 1;
        growing = growing || g.y() > old.bottom();
    }
    width = std::max(width, minWidth);
    height = std::max(height, minHeight);
    // Runs after the minimum sizes are applied, so the callback has the last word and may go below
    // them; the floor of 1 after it keeps the size positive.
    if (calcuSize)
        calcuSize(width, height, growing);
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The edge opposite the moved one stays where it was.
    const int x = left ? old.right() - width + 1 : old.left();
    // Derived from the final height, so a size changed by the minimum or the callback still leaves
    // the bottom edge in place.
    const int y = top ? old.bottom() - height + 1 : old.top();
    window->setGeometry(x, y, width, height);
    window->update();
}

/*
 * Turns a pointer position into edge bits, the bits into a cursor, and a drag into a new
 * rectangle. The functions keep no state, so the caller holds the press geometry and the edges.
 */
#include "widgets/ZQ_EdgeDrag.h"

namespace ZQ_EdgeDrag {

int edgesAt(int x, int y, int width, int height)
{
    const int r = width - 1, b = height - 1;
    // Corners come first because their zones overlap the edge strips. With width 100, r is 99: x
    // from 95 counts for a right corner, but only from 97 for the right edge.
    if (y <= 5 && x <= 5)
        return kTop | kLeft;
    if (y <= 5 && x >= r - 4)
        return kTop | kRight;
    if (y >= b - 4 && x <= 5)
        return kBottom | kLeft;
    if (y >= b - 4 && x >= r - 4)
        return kBottom | kRight;
    if (y < 4)
        return kTop;
    if (y >= b - 2)
        return kBottom;
    if (x < 4)
        return kLeft;
    if (x >= r - 2)
        return kRight;
    return kMove;
}

Qt::CursorShape cursorFor(int edges)
{
    switch (edges) {
    case kTop:
    case kBottom:
        return Qt::SizeVerCursor;
    case kLeft:
    case kRight:
        return Qt::SizeHorCursor;
    case kTop | kRight:
    case kBottom | kLeft:
        return Qt::SizeBDiagCursor;
    case kTop | kLeft:
    case kBottom | kRight:
        return Qt::SizeFDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

QRect dragged(const QRect& pressGeometry, int edges, int dx, int dy, const QSize& minimum)
{
    // kMove has all four bits, so every side shifts alike and the size stays.
    QRect r = pressGeometry;
    if (edges & kTop)
        r.setTop(r.top() + dy);
    if (edges & kLeft)
        r.setLeft(r.left() + dx);
    if (edges & kRight)
        r.setRight(r.right() + dx);
    if (edges & kBottom)
        r.setBottom(r.bottom() + dy);
    // QWidget::setGeometry() enforces a minimum size by growing to the right and down, which would
    // push the window along; limiting the left and top edges here avoids that.
    if ((edges & kLeft) && r.width() < minimum.width())
        r.setLeft(r.right() - minimum.width());
    if ((edges & kTop) && r.height() < minimum.height())
        r.setTop(r.bottom() - minimum.height());
    return r;
}

}  // namespace ZQ_EdgeDrag

#pragma once
// The one rule for dragging a widget by its edges, corners or inside: which edges a point holds,
// the cursor that says so, and the geometry a drag gives. Used by the frameless window base and
// by the motion areas of the alarm settings.
#include <QRect>
#include <QSize>
#include <Qt>

namespace ZQ_EdgeDrag {

// Edge bits; a corner is two of them, the inside (which moves the whole widget) all four.
enum Edge { kTop = 0x0001, kBottom = 0x0010, kRight = 0x0100, kLeft = 0x1000, kMove = 0x1111 };

// The edges held at (x, y) of a widget of width x height: a corner within 6 pixels of the top and
// left edges and 5 of the bottom and right ones, an edge within 4 of the top and left and 3 of the
// bottom and right, else the inside.
int edgesAt(int x, int y, int width, int height);

// Vertical resize for the top and bottom edges, horizontal for the left and right, the two
// diagonals for the corners, the arrow for anything else.
Qt::CursorShape cursorFor(int edges);

// The geometry after a drag by (dx, dy) that started on `edges` of a widget at `pressGeometry`:
// each held edge moves with the pointer. A left or top edge never comes closer to the opposite
// one than the minimum size allows.
QRect dragged(const QRect& pressGeometry, int edges, int dx, int dy, const QSize& minimum);

}  // namespace ZQ_EdgeDrag

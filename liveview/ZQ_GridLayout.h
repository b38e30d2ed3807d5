#pragma once

#include <QRect>
#include <QVector>

// The video wall's arithmetic, kept apart from the widgets so every layout and fit can be checked
// from a table: which cells a layout code shows and where, and which code fits a number of playing
// cameras. Pure functions, any thread.
namespace ZQ_GridLayout {

constexpr int kCellCount = 36;

// Side n of the layout's grid: 1, 2, 3 (codes 5 and 8), 4 (codes 7 and 16), 5, and 6 for 36 and
// every other value.
int gridSide(int code);
// Codes 5 and 7 show one big view in the top-left corner of a 3 x 3 or 4 x 4 grid.
bool isOneBig(int code);
// How many cells the layout shows (always the lowest indexes): n x n, or 2n for a one-big grid.
int cellsOfLayout(int code);
// The rectangle of each shown cell, index order, for a wall of width x height. Cells are
// width / n by height / n (truncated); the remainder of the division stays uncovered at the right
// and bottom. Empty for a wall with no area.
QVector<QRect> cellRects(int code, int width, int height);

// The code for the wall before one more camera is added, with `playing` cells playing now.
// Grows to 36 views once the new camera would be the 26th: a camera playing in a cell the layout
// hides would decode, record and talk where nobody sees or reaches it.
int fitBeforeAdding(int playing);
// The code that shows `playing` cells; 36 views for more than 25.
int fitForPlaying(int playing);

}  // namespace ZQ_GridLayout

/*
 * Maps a layout code to the rectangles of its cells, and a number of playing cameras to a layout
 * code. The cell count and the rectangles both build on gridSide and isOneBig, so a new code has
 * to be known to those two first. Nothing is stored between calls.
 */
#include "liveview/ZQ_GridLayout.h"

namespace ZQ_GridLayout {

int gridSide(int code)
{
    switch (code) {
    case 1: return 1;
    case 4: return 2;
    case 5: return 3;
    case 7: return 4;
    case 8: return 3;
    case 16: return 4;
    case 25: return 5;
    default: return 6;
    }
}

bool isOneBig(int code)
{
    return code == 5 || code == 7;
}

int cellsOfLayout(int code)
{
    const int n = gridSide(code);
    return isOneBig(code) ? 2 * n : n * n;
}

QVector<QRect> cellRects(int code, int width, int height)
{
    QVector<QRect> rects;
    if (width <= 0 || height <= 0)
        return rects;
    const int n = gridSide(code);
    const int w = width / n;
    const int h = height / n;
    if (!isOneBig(code)) {
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                rects.append(QRect(j * w, i * h, w, h));
        return rects;
    }
    // Code 5 on a 300 x 300 wall has n = 3 and w = h = 100: a 200 x 200 view at the origin, two
    // cells down the right, three along the bottom, 2n = 6 in all.
    rects.append(QRect(0, 0, (n - 1) * w, (n - 1) * h));
    for (int k = 1; k <= n - 1; ++k)  // right column, from the top
        rects.append(QRect((n - 1) * w, (k - 1) * h, w, h));
    for (int j = 0; j < n; ++j)  // bottom row, from the left, the corner included
        rects.append(QRect(j * w, (n - 1) * h, w, h));
    return rects;
}

// Each limit lies one below its counterpart in fitForPlaying, which leaves a cell for the
// newcomer: 4 playing give code 5 here, code 4 there.
int fitBeforeAdding(int playing)
{
    if (playing <= 0) return 1;
    if (playing <= 3) return 4;
    if (playing <= 5) return 5;
    if (playing <= 7) return 7;
    if (playing == 8) return 8;
    if (playing <= 15) return 16;
    if (playing <= 24) return 25;
    return 36;
}

int fitForPlaying(int playing)
{
    if (playing <= 1) return 1;
    if (playing <= 4) return 4;
    if (playing <= 6) return 5;
    if (playing <= 8) return 7;
    if (playing == 9) return 8;
    if (playing <= 16) return 16;
    if (playing <= 25) return 25;
    return 36;
}

}  // namespace ZQ_GridLayout

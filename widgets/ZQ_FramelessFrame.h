#pragma once

#include <QPoint>

#include <functional>

class QMouseEvent;
class QWidget;

// What the two base classes share for a window without a system frame: the hit test of its edge
// strips and corners, the cursor of each region, and moving or resizing by the mouse.
struct ZQ_FramelessFrame {
    enum Region {
        Top = 0, Bottom = 1, Left = 2, Right = 3,
        TopLeft = 4, TopRight = 5, BottomLeft = 6, BottomRight = 7, Inside = 8
    };

    QPoint pressPoint;      // where the last press happened, widget coordinates
    int borderWidth = 8;    // width of the edge strips
    int hitRegion = Inside; // region of the last hit test
    int minWidth = 0;       // lower bounds kept by the resize
    int minHeight = 0;

    // Region of a point of a w x h widget with edge strips b wide; every rectangle includes both
    // corners, and the strips are tested before the corner squares.
    static int hitTest(const QPoint& point, int w, int h, int b);
    // The cursor of the region on `widget` (unset inside).
    static void applyCursor(QWidget* widget, int region);
    // One mouse move over `window`: without the left button the hit region and cursor follow the
    // pointer; with it an edge or corner follows the pointer (calcuSize may adjust the size), and
    // the inside moves the window. A maximised window is left alone.
    void moveResize(QWidget* window, QMouseEvent* event,
                    const std::function<void(int& width, int& height, bool growing)>& calcuSize);
};

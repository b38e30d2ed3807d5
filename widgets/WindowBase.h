#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>

// A dialog base for windows without a system frame: drag to move, the four edges and corners to
// resize (with their cursors), a double-click in the top 50 pixels or OnMaximizedWindow() to
// maximize and restore, OnMinimizedWindow() to minimize. The window flags are the creator's.
class WindowBase : public QDialog {
    Q_OBJECT
public:
    // Edge bits of a drag; a corner is two of them, kMove all four.
    enum Edge { kTop = 0x0001, kBottom = 0x0010, kRight = 0x0100, kLeft = 0x1000, kMove = 0x1111 };  // as ZQ_EdgeDrag

    explicit WindowBase(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    int GetPointPos(int x, int y) const;
    void SetCursorStyle();
    void SetDrayMove(int x, int y);

    bool isMaximizedByBase() const { return m_bMaximized; }
    int edgeSet() const { return m_nEdges; }

public slots:
    void OnMinimizedWindow();
    void OnMaximizedWindow();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_bMaximized = false;
    QRect m_savedGeometry;
    QPoint m_pressPoint;
    QRect m_pressGeometry;
    int32_t m_nEdges = kMove;
};

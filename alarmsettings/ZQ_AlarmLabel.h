#pragma once

#include <QColor>
#include <QLabel>
#include <QPoint>
#include <QRect>

#include "widgets/ZQ_EdgeDrag.h"

// One motion area of the area editor: a transparent label showing the area's number, outlined in
// green while selected and in red otherwise. A left press selects it (sig_clicked); dragging its
// inside moves it, dragging an edge or a corner moves only those edges; every release is reported
// (sig_released), after which the editor corrects the area into itself and reports it.
// User-interface thread only.
class ZQ_AlarmLabel : public QLabel {
    Q_OBJECT
public:
    // Which edges the pointer holds: one bit per edge, several for a corner, all four for the
    // inside (which moves the whole area).
    enum EdgeMask {
        EdgeTop = ZQ_EdgeDrag::kTop,        // 1
        EdgeBottom = ZQ_EdgeDrag::kBottom,  // 16
        EdgeRight = ZQ_EdgeDrag::kRight,    // 256
        EdgeLeft = ZQ_EdgeDrag::kLeft,      // 4096
        CornerTopLeft = EdgeTop | EdgeLeft,          // 4097
        CornerTopRight = EdgeTop | EdgeRight,        // 257
        CornerBottomLeft = EdgeBottom | EdgeLeft,    // 4112
        CornerBottomRight = EdgeBottom | EdgeRight,  // 272
        Inside = EdgeTop | EdgeBottom | EdgeRight | EdgeLeft,  // 4369
    };

    explicit ZQ_AlarmLabel(int index, QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~ZQ_AlarmLabel() override;

    int index() const { return m_nIndex; }
    // The edge mask for a point in the label's coordinates.
    int GetPointPos(int x, int y) const { return hitTest(x, y, width(), height()); }
    // The same for a label of width x height.
    static int hitTest(int x, int y, int width, int height);
    // The cursor shape of an edge mask.
    static Qt::CursorShape cursorFor(int edgeMask);
    int edgeMask() const { return m_nEdgeMask; }

signals:
    void sig_clicked(int index, void* pUser);
    void sig_released(int index, void* pUser);
    void sig_doubleClicked(int index, void* pUser);

public slots:
    void setSelected(bool bSelect);
    bool isSelected() const { return m_bSelected; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetCursorStyle();
    // Drags the label to the pointer's screen position (x, y) from the remembered press.
    void SetDrayMove(int x, int y);

    int m_nIndex = 0;
    bool m_bSelected = false;
    QColor m_selectedColor{0, 255, 0};
    QColor m_normalColor{255, 0, 0};
    bool m_bPressed = false;  // a left press is remembered
    QPoint m_pressPos;        // screen coordinates
    QRect m_pressGeometry;
    int m_nEdgeMask = 0;
};

#pragma once

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "alarmsettings/ZQ_FittedPicture.h"

// A widget on which the user draws up to four numbered rectangles with the mouse over a picture
// and saves the part of the widget inside the last drawn rectangle as an image file (Space, or
// the context menu's Save). When shown it grabs the whole screen; each accepted drawing is handed
// on, drawn onto that grab, with sig_saveOnePic. Without a screen to grab (an empty grab) nothing
// is drawn onto the grab. The picture is kept as it came; the copy scaled to the widget's size
// is cached. User-interface thread only.
class ZQMDSnapWgt : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRectCount = 4;

    explicit ZQMDSnapWgt(QWidget* parent = nullptr);
    ~ZQMDSnapWgt() override;

    void setCurDrawRectIndex(int index);
    void setCurDrawRectIndexEnable(int index, bool enable);
    // Keeps the current rectangle; setData() takes the kept one back.
    void getData();
    void setData();
    // Draws the outline from the press point to the current point on `pixmap`, then repaints.
    void paint(QPixmap& pixmap);

    int currentIndex() const { return m_nCurIndex; }
    QRect rectAt(int index) const;
    QRect keptRectAt(int index) const;
    QRect drawnRect() const { return m_drawnRect; }
    QSize pictureSize() const { return QSize(m_nPictureWidth, m_nPictureHeight); }
    const QPixmap& screenGrab() const { return m_screenGrab; }
    const QPixmap& savedGrab() const { return m_savedGrab; }

signals:
    void sig_saveOnePic(const QPixmap& img, QRect rect);

public slots:
    void save();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Whether a drawing from the press point with this rectangle is kept.
    bool accepts(const QPoint& press, const QRect& drawn) const;

    QPixmap m_screenGrab;
    QPixmap m_workingCopy;
    QPixmap m_savedGrab;
    ZQ_FittedPicture m_picture;  // none of the widget's operations sets it
    // The picture as last painted (fitted to the widget); 640 x 480 before the first paint.
    int m_nPictureWidth = 640;
    int m_nPictureHeight = 480;
    QRect m_rects[kRectCount];
    QRect m_keptRects[kRectCount];
    bool m_shown[kRectCount] = {false, false, false, false};
    int m_nCurIndex = 0;
    bool m_bDrawing = false;
    QPoint m_pressPoint;
    QPoint m_currentPoint;
    QRect m_drawnRect;
};

#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "alarmsettings/ZQ_AlarmLabel.h"
#include "alarmsettings/ZQ_FittedPicture.h"
#include "alarmsettings/ZQRectInfo.h"

// The motion area editor: the camera's latest snapshot scaled to fit, and over it the camera's four
// motion areas (ZQ_AlarmLabel children) that the user selects, moves and resizes with the mouse.
// The owner gives the camera's frame size and each area's rectangle in frame pixels; the editor
// places the areas in its own pixels and, when the user lets go of an area, reports the area's
// rectangle in frame pixels with sig_wndRectChanged. It knows nothing of the camera.
//
// Rectangles from the camera are kept inside the frame before they are placed, and every mapping
// is computed in 64 bits, so no value the camera sends places an area outside the editor. The
// editor keeps each area's frame rectangle (ZQRectInfo) and places every area again whenever its
// own size changes; while it has no size it places and reports nothing. The picture is kept as it
// came; the copy scaled to the editor's size is cached. User-interface thread only.
class ZQ_AlarmMontionWndDraw : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAreaCount = 4;

    explicit ZQ_AlarmMontionWndDraw(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~ZQ_AlarmMontionWndDraw() override;

    // Area `index` (0..3), null for any other index.
    ZQ_AlarmLabel* area(int index) const;
    // Its kept rectangle, null for any other index.
    const ZQRectInfo* areaRect(int index) const;
    QSize videoSize() const { return QSize(m_nFrameWidth, m_nFrameHeight); }
    const QImage& picture() const { return m_picture.picture(); }

    // Whether rectangles map between a frame and an editor of these sizes (both have a width and
    // a height).
    static bool canMap(const QSize& frame, const QSize& editor);
    // A rectangle in frame pixels, kept inside the frame (a rectangle of no width or height
    // keeps none), then placed in an editor of `editor` size. Null for a frame or editor
    // without width or height.
    static QRect frameToEditor(const QRect& frameRect, const QSize& frame, const QSize& editor);
    // A rectangle in editor pixels in frame pixels (each edge scaled, truncated towards zero).
    // Null for a frame or editor without width or height.
    static QRect editorToFrame(const QRect& editorRect, const QSize& frame, const QSize& editor);
    // A released area's rectangle corrected into the editor: when the editor does not hold it
    // wholly, the first of its corners (top-left, bottom-left, top-right, bottom-right) that lies
    // outside goes onto the editor's corner of the same name, and an edge still outside is cut at
    // the editor's edge. An area wholly outside keeps its size (at most the editor's) and moves to
    // the nearest place inside. The result always lies inside the editor.
    static QRect correctIntoEditor(const QRect& area, const QSize& editor);

signals:
    void sig_wndRectChanged(int index, QRect rect);

public slots:
    void SetBgImage(const QImage& img);
    void slot_updateImage(const QImage& img);
    void slot_clearAllColor();
    int getSelectIndex() const;
    ZQ_AlarmLabel* getSelectLabel() const;
    void showWnd(int index, bool bShow);
    void resizeWnd(int index, QRect rect);
    void resizeWnd(int index, int x, int y, int w, int h);
    void setVideoSize(int w, int h);
    void slot_updateRect();
    void slot_getRect();
    void slot_wndreleased(int index, void* pUser);
    void slot_wndClicked(int index, void* pUser);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Places area `index` from its kept frame rectangle at the editor's present size.
    void placeArea(int index);

    ZQ_FittedPicture m_picture;
    QList<ZQ_AlarmLabel*> m_areas;     // children
    QList<ZQRectInfo*> m_areaRects;    // owned
    int m_nFrameWidth = 0;
    int m_nFrameHeight = 0;
};

#pragma once

#include <QImage>
#include <QMutex>
#include <QWidget>

#include <atomic>

// A video tile that paints one RGB frame itself, letterboxed on black, inside a one-pixel border
// that is yellow while the tile is selected and dark grey otherwise. Frames are drawn only in the
// display mode that allows RGB frames (ZQ_AppManager::isAllowRGB).
//
// The frame image may be replaced from any thread (setFrameImage takes the frame mutex); painting
// runs on the user-interface thread and holds the mutex only while it copies the image.
class ZQ_VideoMonitorWidget : public QWidget {
    Q_OBJECT
public:
    explicit ZQ_VideoMonitorWidget(QWidget* parent = nullptr);
    ~ZQ_VideoMonitorWidget() override;

    // The frame to paint; a copy that owns its pixels is kept. Any thread.
    void setFrameImage(const QImage& image);
    // 1 while the tile shows video, 0 otherwise. Any thread.
    void setState(int state);
    int state() const { return m_nState.load(); }
    // User-interface thread.
    void setSelected(bool selected);
    bool isSelected() const { return m_bSelected; }

    void loadLayout() {}
    void initData() {}
    void initUI() {}
    void setTheStyleSheet() {}
    void clearResource() {}
    void connectAllSlots() {}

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
    void drawImage(class QPainter& painter);
    void drawBordLine(class QPainter& painter);

    QMutex m_frameMutex;
    bool m_bSelected = false;  // user-interface thread only
    QImage m_frame;            // guarded by m_frameMutex
    std::atomic<int> m_nState{0};
};

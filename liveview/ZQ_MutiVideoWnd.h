#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QRect>
#include <QTimer>

#include <array>
#include <functional>

#include "widgets/CCustomizedWidget.h"

class ZQ_Camera;
class ZQ_RGBVideoPlayer;

// The video wall of the live page: 36 cells created once (index = position), some of them shown
// by a layout code with geometry set by hand. It chooses the cell that plays a camera, grows the
// layout as more cameras play, moves or swaps cameras when one cell is dragged onto another,
// enlarges one cell over the whole wall, shows the wall full screen, and every 10 seconds starts
// or stops plan recordings by the weekly plan in force.
//
// User-interface thread only, the plan timer included. It reads camera states through ZQ_Camera
// and holds no locks.
class ZQ_MutiVideoWnd : public CCustomizedWidget {
    Q_OBJECT
public:
    static constexpr int kCellCount = 36;
    static constexpr int kPlanCheckMs = 10000;
    // A camera's live video counts as running once its worker reports it, a moment after the start
    // was accepted. Until then, for at most this long, the cell that started it counts as playing,
    // so cameras played back to back (play all) each get a cell of their own.
    static constexpr int kStartGraceMs = 5000;

    explicit ZQ_MutiVideoWnd(QWidget* parent = nullptr);
    ~ZQ_MutiVideoWnd() override;

    void swichWnd(int code);
    bool playVideo(ZQ_Camera* camera);
    void startVideos(QList<ZQ_Camera*> cameras);
    void stopVideo(ZQ_Camera* camera);
    void stopAllVideo();
    bool isHasCameraPlaying() const;
    bool isHasCameraRecording() const;
    void showBigWnd(ZQ_Camera* camera);
    void selectWndByCamera(ZQ_Camera* camera);
    void showFullScreen(bool full);
    void stopAllPlanRecord();
    void stopAllWndAudioExceptIndex(int index);
    void stopAllWndTalkExceptIndex(int index);

    // Both fits: the playing cells are counted, the code chosen and the wall laid out.
    void reloadTheWndNum();
    void reloadTheWndNumForPlaying();

    int layoutCode() const { return m_nWndCode; }
    int cellsOfLayout() const { return m_nWndNumOfLayout; }
    bool isEnlarged() const { return m_bBigWnd; }
    bool isFullScreenWall() const { return m_bFullScreen; }
    ZQ_RGBVideoPlayer* cell(int index) const;
    // The index of the first cell holding the camera, -1 when none does.
    int cellIndexOf(const ZQ_Camera* camera) const;
    // A cell plays when it holds a camera whose live video runs.
    bool isCellPlaying(int index) const;
    int playingCellCount() const;

    // The clock of the plan check (local time); the current time unless a test sets one.
    void setPlanClock(std::function<QDateTime()> clock);
    int planCheckInterval() const { return m_planTimer->interval(); }

public slots:
    void slot_doubleClickedItem(void* pUser);
    void slot_mousePressedItem(void* pUser);
    void slot_mouseReleasedItem(void* pUser);
    void slot_videoStatusChangedItem(int nIndex, void* pCell);
    void slot_clearWndCamera(ZQ_Camera* camera);
    void slot_doubleClicked(int nIndex);
    void slot_dragCamera(int nDragIndex, int nDragToIndex);
    void slot_checkPlanRecord();
    void slot_resizeAllWidget();
    void slot_resizeWidgetByRow(int nRowNum, int nColNum);
    void slot_resizeOneBigWidgetByRow(int nRowNum, int nColNum);

signals:
    void sig_doubleClickedItem(int nIndex, void* pUser);
    void sig_mousePressedItem(int nIndex, void* pUser);
    void sig_mouseReleasedItem(int nIndex, void* pUser);
    void sig_videoStatusChanged(int nIndex, void* pCamera);
    void sig_quitFullScreen(void* pUser);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A right double-click anywhere on the full-screen wall leaves full screen, whatever cell or
    // cell child it lands on.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int indexOfCell(const void* cell) const;
    // The first cell of the layout whose rectangle holds the point (wall coordinates), else -1.
    int layoutCellAt(const QPoint& point) const;
    void applyFit(int code);
    // Shows the layout's cells at their rectangles; the others stay as they are.
    void placeCells(int code);
    void showAlone(int index);
    void markStarted(int index);
    void leaveFullScreen();

    // --- User-interface thread only.
    std::array<ZQ_RGBVideoPlayer*, kCellCount> m_cells{};  // children of the wall
    int m_nWndCount = kCellCount;
    int m_nWndCode = 1;
    int m_nWndNumOfLayout = kCellCount;
    bool m_bBigWnd = false;
    int m_nBigIndex = -1;  // the enlarged cell while m_bBigWnd
    bool m_bFullScreen = false;
    int m_nPressX = 0, m_nPressY = 0;
    int m_nDragIndex = -1;
    int m_nDragToIndex = -1;
    bool m_bMoved = false;
    QTimer* m_planTimer = nullptr;
    std::function<QDateTime()> m_planClock;
    // The camera each cell started last and when; forgotten once the camera reports it running.
    mutable std::array<ZQ_Camera*, kCellCount> m_startedCamera{};
    std::array<QElapsedTimer, kCellCount> m_startedAt;
    class ZQ_DrawTick* m_drawTick = nullptr;  // the cells draw their frames together at its ticks
};

#pragma once

#include <QList>

#include "widgets/CCustomizedWidget.h"

class CTopBigButton;
class QStackedWidget;
class ZQ_LocalSetWnd;
class ZQ_MapWnd;
class ZQ_PlayBackWnd;
class ZQ_WatchVideoWnd;

// The program's one top-level window: a title bar (logo, five page buttons, clock) above the stack
// of the live, playback, local-settings and map pages. Building it starts the device SDK (and so
// the hub), builds the pages (the live page connects every camera) and leaves it hidden.
//
// User-interface thread only. The pages are children of the window; clearResource() takes them
// down in the order the program's end needs (pages, then the SDK).
class MainWidget : public CCustomizedWidget {
    Q_OBJECT
public:
    static constexpr int kMinWidth = 1024;
    static constexpr int kMinHeight = 600;
    static constexpr int kWidth = 1124;
    static constexpr int kHeight = 700;
    static constexpr const char* kVersion = "1.0.2";
    // The automatic play runs after the window is shown.
    static constexpr int kAutoPlayDelaysMs[3] = {10000, 30000, 60000};

    enum PageIndex { LivePage = 0, PlaybackPage = 1, LocalSettingsPage = 2, MapPage = 3 };
    enum ButtonIndex { LiveButton = 0, PlaybackButton = 1, LocalSettingsButton = 2, PlanButton = 3, LockButton = 4 };

    explicit MainWidget(QWidget* parent = nullptr);
    ~MainWidget() override;

    // The pages; null before they are built and after clearResource().
    ZQ_WatchVideoWnd* getWatchVideoWnd() const { return m_pWatchVideoWnd; }
    ZQ_PlayBackWnd* getPlaybackWnd() const { return m_pPlayBackWnd; }
    ZQ_LocalSetWnd* getLocalSetWnd() const { return m_pLocalSetWnd; }
    ZQ_MapWnd* getMapWnd() const { return m_pMapWnd; }
    QStackedWidget* pageStack() const { return m_pStackedWidget; }
    const QList<CTopBigButton*>& pageButtons() const { return m_topButtons; }

    void InitData();
    void ConnectSlots() {}
    void AddWatchVideoWnd();
    void AddPlayBackWnd();
    void AddLocalSetWnd();
    void AddMapWnd();
    void DeleteWatchVideoWnd();
    void DeletePlayBackWnd();
    void DeleteLocalSetWnd();
    void DeleteMapWnd();
    void ShowLiveVideoPage();
    void ShowPlayBackPage();
    void ShowLocalSetPage();
    void ShowMapPage();
    void ClearAllTopButtonColor();
    // Deletes the pages and the stack (each when present), then stops and disconnects every camera
    // (the device manager's release) and ends the device SDK.
    void clearResource();

    void styleChange() override { SetStyleSheet(); }
    void SetStyleSheet();
    void InitUI();

public slots:
    void slot_showWnd();
    void slot_autoPlayAllVideo();
    void slot_btnLivingVideoClicked();
    void slot_btnPlayBackClicked();
    void slot_btnLocalSettingClicked();
    void slot_btnPlanRecordClicked();
    void slot_btnLockScreenClicked();
    void slot_btnStartAllClicked();
    void slot_btnStopAllClicked();
    void slot_btnMapClicked();
    void slot_btnCloudLoginClicked();
    void retranslateTheUI();
    void slot_appQuit() {}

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

private:
    QWidget* LoadTitleBar();
    CTopBigButton* addPageButton(QWidget* bar, const char* objectName, void (MainWidget::*slot)(),
                                 const QString& title, const QString& toolTip, const char* iconFile);
    void selectPage(int buttonIndex, int pageIndex);
    bool isButtonRelease() const;

    QStackedWidget* m_pStackedWidget = nullptr;
    ZQ_WatchVideoWnd* m_pWatchVideoWnd = nullptr;
    ZQ_PlayBackWnd* m_pPlayBackWnd = nullptr;
    ZQ_LocalSetWnd* m_pLocalSetWnd = nullptr;
    ZQ_MapWnd* m_pMapWnd = nullptr;
    QList<CTopBigButton*> m_topButtons;
};

#pragma once
// One cell of the live-view grid: shows at most one camera, starts and stops its video, draws its
// frames (YUV on the OpenGL page, RGB24 and JPEG on the image page), mirrors the camera's statuses
// in its top bar and control bar, stops everything on an outage and restarts video (and a
// recording by hand) on reconnection, and takes a camera dragged from the device tree.
//
// Threads. Every slot runs on the user-interface thread. The camera's message signal arrives by a
// blocking queued connection while the device library's thread waits: that handler only stores
// values and raises queued signals to the cell; the work that joins threads (stopping and starting
// streams) runs in the queued slots afterwards. Each queued signal carries the camera and the
// binding it was raised for, and its slot does nothing when the cell has been rebound meanwhile.
//
// Frames. A cell keeps at most one undrawn frame (ZQ_LatestFrame): a newer one replaces it, and it
// is drawn on the next turn of the event loop. A frame reads nothing of the camera: the top bar's
// text is made of the frame's own numbers and of states the camera pushed (its status signal, its
// frame-rate signal); the record's name and kind are taken at a bind and a refresh.
//
// Connection status. The camera reports a change of its connection status twice, by its status
// signal (type 10) and, for a device's report, by message 256 as well; the cell takes the status
// from whichever comes first (takeConnectStatus), and the other finds it taken. The message alone
// brings the tip and the outage and reconnect steps.
//
// The control bar, PTZ, listening, talk, recording, snapshots and the relay limit are the cell's
// controller (ZQ_CellController), which also holds the cell's copy of the camera's states.
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

#include <memory>

#include "camera/ZQ_Camera.h"
#include "liveview/ZQ_CellController.h"
#include "liveview/ZQ_LatestFrame.h"
#include "widgets/CCustomizedWidget.h"

class QAction;
class QMimeData;
class QHBoxLayout;
class QVBoxLayout;
class WCustomTipWgt;
class ZQVideoWidget;
class ZQ_TimerSource;
class ZQ_LivePageLink;
class ZQ_MenuButton;
class ZQ_MonitorTopWgt;

class ZQ_RGBVideoPlayer : public CCustomizedWidget {
    Q_OBJECT
public:
    static constexpr int kRelayLimitMs = 180000;
    static constexpr int kButtonCount = 9;
    static constexpr int kMaxButtonSize = 30;

    // The cell's sizes for a cell of w x h (the geometry rule).
    struct Geometry {
        int buttonSize = 0;           // s
        QSize bar;                    // the control bar's fixed size
        QSize resolutionButton;       // s x 1.5 by s
        QRect video;                  // the 16:9 video area
        QRect tip;                    // the tip's size and place
    };
    static Geometry computeGeometry(int w, int h);

    // Resolution code <-> text ("480P" ...); unknown codes give "", unknown texts 0.
    static QString getResoText(int code);
    static int getResoByItemText(const QString& text);

    // Length rules for what a camera hands in. A YUV 4:2:0 frame must hold w x h x 3 / 2 bytes and
    // an RGB24 frame w x h x 3, with both sides positive (and at most 8192).
    static bool frameLengthOk(int kind, int len, int w, int h);
    // The status code of message 256 (needs 4 bytes) or the talk reply of message 277 (needs 1);
    // false when the message is too short or null.
    static bool readStatusCode(const char* msg, int len, int* code);
    static bool readTalkReply(const char* msg, int len, int* reply);

    // The snapshot file for `basePath` (the camera's "<dir>/yyyy-MM-dd__hh-mm-ss.png"): the path
    // itself when free, else the same name with "_2", "_3" ... after the time.
    static QString uniqueSnapPath(const QString& basePath);

    // Process-wide: the live page the cells call, and the timer source (null restores QTimers).
    static void setLivePage(ZQ_LivePageLink* page);
    static void setTimerSource(ZQ_TimerSource* source);
    static ZQ_TimerSource* timerSource();
    // The relay limit's length; kRelayLimitMs unless a test shortens it.
    static void setRelayLimitMs(int ms);

    ZQ_RGBVideoPlayer(int index, QWidget* parent = nullptr);
    ~ZQ_RGBVideoPlayer() override;

    int index() const { return m_nIndex; }
    ZQ_Camera* getCamera() const;
    QString cameraName() const { return m_sCameraName; }

    void setCamera(ZQ_Camera* camera);
    bool isHasCameraPlaying();
    bool startPlayVideo();
    bool startVideo();
    bool stopVideo();
    void updateUIStatus();
    bool stopWndAudio();
    bool stopWndTalk();
    // True only when a recording started (not on a refusal such as -11 for a low disk, -5 for a
    // file that cannot be opened, or 0 when one was already running).
    bool startWndRecord(int type);
    bool stopWndRecord(int type);
    bool Contains(const QPoint& point) const;

    // Offered to other windows.
    bool goUp();
    bool goDown();
    bool goLeft();
    bool goRight();
    bool stopPTZ();
    bool setResolution(int nReso);
    bool setFlip(int nFlip);
    bool setIred(int nIred);
    bool stopAllAction();
    bool snapOnePicture();
    bool createSnapDir(const QString& sPath);
    // The drop's work: plays the camera a "Drag-Icon" payload names when it is one of the device
    // manager's and the drag came from this program (a source object). True when the cell took it.
    bool takeDrop(const QMimeData* data, QObject* source);

    // The cell's copy of the camera's states (tests and the grid read them).
    int videoRunning() const { return m_pController->state().video; }
    int audioPlaying() const { return m_pController->state().audio; }
    int talkRunning() const { return m_pController->state().talk; }
    int recording() const { return m_pController->state().recording; }
    int connectStatus() const { return m_pController->state().connect; }
    int linkMode() const { return m_pController->state().link; }
    int recordType() const { return m_pController->state().recordType; }
    int frameRate() const { return m_nFrameRate; }
    bool outageRemembered() const { return m_bOutageRemembered; }
    // Remembered video, audio, talk, recording of the current outage.
    int rememberedState(int i) const { return (i >= 0 && i < 4) ? m_nRemembered[i] : 0; }
    bool isCellHidden() const { return m_bHidden; }
    bool isSelected() const { return m_bSelected; }
    bool isPictureShown() const { return m_bPictureShown; }
    // The camera a held arrow moves, or null.
    ZQ_Camera* ptzCamera() const { return m_pController->ptzCamera(); }
    ZQ_CellController* controller() const { return m_pController.get(); }
    int framesDrawn() const { return m_nFramesDrawn; }
    // Frames are drawn at this tick (a wall's, shared by its cells) instead of one by one as they
    // come; null: each at the next pass of the event loop.
    void setDrawTick(class ZQ_DrawTick* tick);

    ZQVideoWidget* videoArea() const { return m_pVideoWidget; }
    QWidget* controlBar() const { return m_pControlBar; }
    ZQ_MonitorTopWgt* topBar() const { return m_pTopWgt; }
    WCustomTipWgt* tip() const { return m_pTipWgt; }
    ZQ_MenuButton* resolutionButton() const { return m_pBtnResolution; }
    // "button_0" ... "button_8".
    QPushButton* button(int number) const;
    // The style sheet's picture path of a button in a state (the selection look).
    QString buttonPicture(int number, bool selected) const;

    void styleChange() override {}
    void LanguageChange() override {}

signals:
    void sig_showOpenGLWidget(bool bShow);
    void sig_mousePressed(void* pUser);
    void sig_mouseReleased(void* pUser);
    void sig_doubleClicked(void* pUser);
    void sig_rightMousePressed(void* pUser);
    void sig_updateUI();
    // The queued steps carry the camera and the binding they were raised for.
    void sig_stopAllActionForDisconnect(ZQ_Camera* camera, quint64 binding);
    void sig_recoverAllActionFroReconnect(ZQ_Camera* camera, quint64 binding);
    void sig_talkResp(int nResult, ZQ_Camera* camera, quint64 binding);
    void sig_cameraConnectStatusChanged(int status, ZQ_Camera* camera, quint64 binding);
    void sig_updateUIText(int nNumConnect, int nNumLive, int nFrame);
    void sig_updateFPS(int fps);
    // Each successful start and stop of video, with the cell index and the cell.
    void sig_videoStatusChanged(int nIndex, void* pCamera);
    void sig_clearWndCamera(ZQ_Camera* camera);

public slots:
    virtual void slot_receiveOneYUVVideoFrame(const char* data, int nDataLength, int nWidth, int nHeight,
                                              int nTimeStamp, int nNumConnect, int nNumLive, void* pUser);
    bool slot_stopAllAction();
    void slot_removeCamera();
    void slot_clearAllUIText();
    void slot_resizeTheUI();
    void slot_showBordLine(bool bShow);
    void slot_updateUI();
    void slot_getCameraActionStatus();
    void slot_updateButtonStatus();
    void slot_updateReso();
    void slot_translateLanguage();
    void slot_showTips(const QString& sText);
    void slot_showCtrlBar(bool bShow);
    void slot_showPTZ(bool bShow);
    void slot_showtipWnd(bool bShow);
    void slot_hideTipWnd();
    void slot_clearOpenglYUVBuf();
    bool slot_createSnapPath();
    void slot_getCameraFlipValue();
    void slot_doPlayVideoWhenDragDeviceIn(ZQ_Camera* camera);
    void showOpenGLWidget(bool bShow);

    // The camera's signals.
    void slot_deviceStatusChange(const QString& sDID, int nActionType, int nStatus, void* pUser);
    void slot_receiveFPSValue(const QString& sDID, int dataType, int nFPS, void* pUser);
    void slot_receiveOneVideoFrame(const QString& sDID, int dataType, const char* data, int nDataLength, int nWidth,
                                   int nHeight, int nTimeStamp, int nNumConnect, int nNumLive, int nFPS, void* pUser);
    void slot_getOneImage(const QString& sDID, const QImage& image, int dataType, const char* data, int nDataLength,
                          int nWidth, int nHeight, int nTimeStamp, int nNumConnect, int nNumLive, int nFPS,
                          void* pUser);
    void slot_recevieMsgCallBack(const QString& sDID, int nMsgType, const char* pMsg, int nMsgSize, void* pUser);
    void slot_didUpdateCameraInfo(void* pUser);

    // The queued steps.
    void slot_stopAllActionForDisconnect(ZQ_Camera* camera, quint64 binding);
    void slot_recoverAllActionFroReconnect(ZQ_Camera* camera, quint64 binding);
    void slot_talkResp(int nResult, ZQ_Camera* camera, quint64 binding);
    void slot_cameraConnectStatusChanged(int status, ZQ_Camera* camera, quint64 binding);
    void slot_updateUIText(int nNumConnect, int nNumLive, int nFrame);
    void slot_updateFPS(int fps);
    void slot_updateUIStatus();

    // Control bar.
    void slot_btnPlayVideoClicked();
    void slot_btnSnapClicked();
    void slot_btnRecordClicked();
    void slot_btnAudioClicked();
    void slot_btnTalkClicked();
    void slot_btnIredClicked();
    void slot_btnHorFlipClicked();
    void slot_btnVFlipClicked();
    void slot_onTriggeredQuality(QAction* pAction);
    void slot_topWidgetButtonPressed(int nButtonType);
    void slot_topWidgetButtonReleased(int nButtonType);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControlBar();
    void connectInternal();
    void resizeTheUI();
    void updateTheMenu();
    void setButtonSelected(int number, bool selected);
    void showRecordingIcon(int type, bool show);
    void refreshLater(int ms);
    void dealDisconnect();
    void dealConnected();
    // The connection status from the status signal or message 256, whichever brings a change first;
    // false when the cell had it already.
    bool takeConnectStatus(int status);
    // The record's name, kind (P2P or by address) and resolution, taken at a bind, a start of
    // video and a refresh.
    void takeRecord();
    void drawPendingFrame();
    void scheduleDraw();
    void drawFrame(const ZQ_LatestFrame::Frame& frame);
    // A drag this cell would take: a "Drag-Icon" payload or one of its own children as source.
    bool acceptsDrag(const QMimeData* data, QObject* source) const;
    bool sameBinding(ZQ_Camera* camera, quint64 binding) const;
    QString imagePath(const QString& name, const QString& fallbackPrefix) const;

    // --- User-interface thread only.
    int m_nIndex;
    QPointer<ZQ_Camera> m_pCamera;
    quint64 m_nBinding = 0;  // raised at every bind and unbind
    QString m_sCameraName;
    bool m_bP2P = false;  // the record's isp2p, taken with its name
    QList<int> m_listSupportReso;
    int m_nFrameRate = 0;
    int m_nRemembered[4] = {0, 0, 0, 0};  // video, audio, talk, recording
    bool m_bOutageRemembered = false;
    bool m_bPictureShown = false;
    bool m_bHidden = false;
    bool m_bSelected = false;
    bool m_nDropTook = false;  // the last dropped camera was bound and its video started
    int m_nFramesDrawn = 0;
    QMap<QString, QPushButton*> m_mapButtons;
    ZQ_LatestFrame m_latest;
    class ZQ_DrawTick* m_pDrawTick = nullptr;

    ZQVideoWidget* m_pVideoWidget = nullptr;
    QWidget* m_pControlBar = nullptr;
    QHBoxLayout* m_pControlLayout = nullptr;
    QVBoxLayout* m_pLayout = nullptr;
    ZQ_MonitorTopWgt* m_pTopWgt = nullptr;
    WCustomTipWgt* m_pTipWgt = nullptr;
    ZQ_MenuButton* m_pBtnResolution = nullptr;
    uint64_t m_nTipHideTimer = 0;

    // Held while an RGB24 or JPEG picture is handed to the video area.
    QMutex m_mutex;

    // Made first in the constructor, destroyed first in the destructor.
    std::unique_ptr<ZQ_CellController> m_pController;
};

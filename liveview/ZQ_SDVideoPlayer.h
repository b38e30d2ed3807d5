#pragma once

#include <QMutex>
#include <QString>
#include <QWidget>

class ZQ_Camera;

// The outline of a playback cell for a camera's SD-card video: its signals, slots and actions
// exist with the camera's signal shapes, but it holds no camera, plays nothing, answers 0 to every
// action and raises none of its signals. The playback page plays SD-card recordings; nothing
// creates this widget yet. Every event override swallows its event.
class ZQ_SDVideoPlayer : public QWidget {
    Q_OBJECT
public:
    explicit ZQ_SDVideoPlayer(int index, QWidget* parent = nullptr);
    ~ZQ_SDVideoPlayer() override;

    void setCamera(ZQ_Camera* camera);
    ZQ_Camera* getCamera();
    void loadControlBar();
    void loadLayout();
    void initData();
    void initUI();
    void clearResource();
    void changeBordColor(bool bSelected);

    int startVideo();
    int stopVideo();
    int startAudio();
    int stopAuido();
    int snapOnePicture();

signals:
    void sig_mousePressed(void* pUser);
    void sig_mouseReleased(void* pUser);
    void sig_doubleClicked(void* pUser);

public slots:
    void slot_btnPlayVideoClicked();
    void slot_btnAudioClicked();
    void slot_btnSnapPictureClicked();
    void slot_btnMiddlePlayClicked();
    void slot_recevieStreamCallBack(const QString& sDID, const char* pData, int nDataSize, void* pUser);
    void slot_recevieMsgCallBack(const QString& sDID, int nMsgType, const char* pMsg, int nMsgSize,
                                 void* pUser);
    void slot_recevieEventCallBack(const QString& sDID, int nEventType, const char* pEventData,
                                   int nEventDataSize, void* pUser);
    void slot_deviceStatusChange(const QString& sDID, int nActionType, int nStatus, void* pUser);
    void slot_receiveOneVideoFrame(const QString& sDID, int dataType, const char* data, int nDataLength,
                                   int nWidth, int nHeight, int nTimeStamp, void* pUser);
    void slot_getOneImage(const QString& sDID, const char* pSnapImageData, int nSize, void* pUser);
    void slot_cameraConnectStatusChanged(const QString& sDID, int nConnectStatus, void* pUser);
    void slot_hideCtrlBar();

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
    QMutex m_mutex;
    QString m_strDID;
    QString m_strName;
    QString m_strFile;
};

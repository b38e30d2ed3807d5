#pragma once
// The background of the SD-card player's column: bound to a camera, it keeps that camera's last
// JPEG or RGB24 playback picture and paints it letterboxed on black inside a thin dark grey frame;
// it paints only black and the frame while no camera is bound or the camera's SD-card video is not
// running. A picture can also be handed in directly and saved. The camera is held in a QPointer:
// once the device manager destroyed it the widget has no camera. User-interface thread only.
#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "camera/ZQ_Camera.h"


class ZQImageWgt : public QWidget {
    Q_OBJECT
public:
    explicit ZQImageWgt(QWidget* parent = nullptr);
    ~ZQImageWgt() override;

    // Frames whose header announces more pixels than this are dropped before decoding.
    static constexpr qint64 kMaxFramePixels = 4096LL * 4096LL;

    Q_INVOKABLE void setCamera(ZQ_Camera* pCamera);
    Q_INVOKABLE ZQ_Camera* getCamera() const { return m_pCamera.data(); }
    Q_INVOKABLE void setImage(QImage img);
    // Saves the picture held (format from the suffix); false for no picture or a failed write.
    Q_INVOKABLE bool snapPicture(const QString& saveFilePath);

    // For tests: the picture held.
    QImage image() const;

public slots:
    void slot_receiveOneVideoFrame(const QString& sDID, int dataType, const char* data, int nDataLength, int nWidth,
                                   int nHeight, int nTimeStamp, int nNumConnect, int nNumLive, int nFPS,
                                   void* pUser);
    void slot_recevieMsgCallBack(const QString& sDID, int nMsgType, const char* pMsg, int nMsgSize, void* pUser);
    void slot_deviceStatusChange(const QString& sDID, int nActionType, int nStatus, void* pUser);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QMutex m_mutex;         // guards m_image
    QImage m_image;                 // owns its pixels
    // --- User-interface thread only.
    QPointer<ZQ_Camera> m_pCamera;   // not owned
    int m_nSDStatus = 0;             // the camera's SD-card video status as the frame slot last read it
};

/*
 * Pictures from the bound camera's frame signal or from setImage end up in one mutex-guarded
 * image, which paintEvent and snapPicture read through image(). The camera's SD-card video status
 * gates the path twice: at 0 an arriving frame is not stored, and only at 1 does paintEvent draw
 * what is stored. Decoding, scaling and saving run outside the lock.
 */
#include "playback/ZQImageWgt.h"

#include <QMutexLocker>
#include <QPainter>

#include "camera/ZQ_Camera.h"
#include "core/utils/ZQ_PictureLoader.h"

ZQImageWgt::ZQImageWgt(QWidget* parent) : QWidget(parent) {}

ZQImageWgt::~ZQImageWgt() = default;

void ZQImageWgt::setCamera(ZQ_Camera* pCamera)
{
    // Removes every connection from the old camera; without this, binding the same camera again
    // would run each slot twice per signal.
    if (ZQ_Camera* previous = m_pCamera.data())
        disconnect(previous, nullptr, this, nullptr);
    m_pCamera = pCamera;
    m_nSDStatus = 0;
    if (!pCamera) {
        update();
        return;
    }
    connect(pCamera, &ZQ_Camera::sig_deviceStatusChange, this, &ZQImageWgt::slot_deviceStatusChange);
    connect(pCamera, &ZQ_Camera::sig_receiveOneVideoFrame, this, &ZQImageWgt::slot_receiveOneVideoFrame);
    // The emitting thread waits until the slot returns, so this signal must come from a thread
    // other than the widget's, or both would deadlock.
    connect(pCamera, &ZQ_Camera::sig_recevieMsgCallBack, this, &ZQImageWgt::slot_recevieMsgCallBack,
            Qt::BlockingQueuedConnection);
}

void ZQImageWgt::setImage(QImage img)
{
    {
        QMutexLocker lock(&m_mutex);
        m_image = img.copy();
    }
    update();
}

bool ZQImageWgt::snapPicture(const QString& saveFilePath)
{
    const QImage picture = image();
    return !picture.isNull() && picture.save(saveFilePath);
}

QImage ZQImageWgt::image() const
{
    QMutexLocker lock(&m_mutex);
    return m_image;
}

void ZQImageWgt::slot_receiveOneVideoFrame(const QString&, int dataType, const char* data, int nDataLength,
                                           int nWidth, int nHeight, int, int, int, int, void* pUser)
{
    if (!m_pCamera || pUser != m_pCamera.data())
        return;
    m_nSDStatus = m_pCamera->getStatus(CAMERA_STATUS_SD_VIDEO);
    if (m_nSDStatus == 0) {
        update();
        return;
    }
    if (dataType == 12) {
        QImage decoded;
        if (data && nDataLength > 0)
            decoded = ZQ_PictureLoader::loadData(QByteArray(data, nDataLength), kMaxFramePixels, nullptr, "JPG");
        {
            QMutexLocker lock(&m_mutex);
            m_image = decoded;
        }
        if (!decoded.isNull())
            update();
    } else if (dataType == 11) {
        // Only a frame that holds all its rows is read; a short or oversized one is dropped.
        const qint64 rowBytes = qint64(nWidth) * 3;
        // The 64-bit products cannot overflow, and the pixel limit keeps rowBytes at 50331648 or
        // less, so the int cast below fits.
        if (!data || nWidth <= 0 || nHeight <= 0 || qint64(nWidth) * nHeight > kMaxFramePixels
            || qint64(nDataLength) < rowBytes * nHeight)
            return;
        // The stride is given because rows are packed: at width 637 a row takes 1911 bytes, where
        // QImage would assume 1912. This image only borrows data, so a deep copy is what is kept.
        const QImage frame(reinterpret_cast<const uchar*>(data), nWidth, nHeight, int(rowBytes),
                           QImage::Format_RGB888);
        {
            QMutexLocker lock(&m_mutex);
            m_image = frame.copy();
        }
        update();
    }
}

void ZQImageWgt::slot_recevieMsgCallBack(const QString&, int, const char*, int, void*) {}

void ZQImageWgt::slot_deviceStatusChange(const QString&, int, int, void*) {}

void ZQImageWgt::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const int W = width();
    const int H = height();
    painter.fillRect(rect(), Qt::black);
    if (m_pCamera && m_pCamera->getStatus(CAMERA_STATUS_SD_VIDEO) == 1) {
        const QImage picture = image();
        if (!picture.isNull() && W > 0 && H > 0) {
            // 640x480 in 400x400 gives 1.33 against 1, so it is scaled to width 400 and drawn 300
            // high from y = 50.
            const bool wider = double(picture.width()) / picture.height() > double(W) / H;
            const QImage scaled = wider ? picture.scaledToWidth(W, Qt::FastTransformation)
                                        : picture.scaledToHeight(H, Qt::FastTransformation);
            painter.drawImage(QPoint((W - scaled.width()) / 2, (H - scaled.height()) / 2), scaled);
        }
    }
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, W - 1, H - 1);
    painter.end();
    QWidget::paintEvent(event);
}

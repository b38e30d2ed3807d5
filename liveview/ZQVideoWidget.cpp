/*
 * Switches a video area between two stacked pages: index 0 shows finished images, index 1 lets the
 * renderer draw YUV frames. m_nPageType holds the kind of input wanted, and frames of the other
 * kind are dropped. It can differ from the visible page: when the renderer reports that it cannot
 * draw, YUV frames are converted and shown on page 0 while the type stays 1.
 */
#include "liveview/ZQVideoWidget.h"

#include <QDir>

#include <algorithm>

#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"
#include "liveview/ZQImage.h"
#include "liveview/ZQ_OpenglWidget.h"
#include "liveview/ZQ_YUVFrameHolder.h"
#include "ui_ZQVideoWidget.h"

ZQVideoWidget::ZQVideoWidget(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::ZQVideoWidget>())
{
    ui->setupUi(this);
    ZQ_Utils::SetWidgetCSSStyle(this, ZQ_AppManager::getStyleDir() + QDir::separator() + "video_widget.css", true);
}

ZQVideoWidget::~ZQVideoWidget() = default;

ZQ_OpenglWidget* ZQVideoWidget::renderer() const
{
    return ui->widget_yuv;
}

ZQImage* ZQVideoWidget::imagePage() const
{
    return ui->widget_rgb;
}

int ZQVideoWidget::currentIndex() const
{
    return ui->stackedWidget->currentIndex();
}

void ZQVideoWidget::ShowPageType(int nType)
{
    if (nType == 1) {
        // A renderer known not to draw leaves its frames to the image page.
        ui->stackedWidget->setCurrentIndex(ui->widget_yuv->cannotDraw() ? 0 : 1);
        // Stays 1 even with page 0 in front, so YUV frames are still accepted and ShowImage still
        // ignored.
        m_nPageType = 1;
    } else if (nType == 0) {
        ui->stackedWidget->setCurrentIndex(0);
        m_nPageType = 0;
    }
}

void ZQVideoWidget::OnReadDataYUV(const unsigned char* pszDataYUV, int nWidth, int nHeight)
{
    if (m_nPageType != 1)
        return;
    ui->widget_yuv->OnReadDataYUV(pszDataYUV, nWidth, nHeight);
    // Asked after the hand-over, so a renderer that gives up on this very frame still gets it
    // shown. Without a length parameter, the buffer must hold the full size computed here.
    if (ui->widget_yuv->cannotDraw())
        showOnImagePage(pszDataYUV, ZQ_YUVFrameHolder::frameBytes(nWidth, nHeight), nWidth, nHeight);
}

void ZQVideoWidget::OnReadDataYUV(const unsigned char* pszDataYUV, qint64 nDataLen, int nWidth, int nHeight)
{
    if (m_nPageType != 1)
        return;
    ui->widget_yuv->OnReadDataYUV(pszDataYUV, nDataLen, nWidth, nHeight);
    if (ui->widget_yuv->cannotDraw())
        showOnImagePage(pszDataYUV, nDataLen, nWidth, nHeight);
}

void ZQVideoWidget::OnReadSharedYUV(const QByteArray& frame, qint64 nDataLen, int nWidth, int nHeight)
{
    if (m_nPageType != 1)
        return;
    ui->widget_yuv->OnReadSharedYUV(frame, nDataLen, nWidth, nHeight);
    // The stated length is capped at the array's size: 150 announced for a 100-byte array converts
    // as 100.
    if (ui->widget_yuv->cannotDraw())
        showOnImagePage(reinterpret_cast<const unsigned char*>(frame.constData()), std::min<qint64>(nDataLen, frame.size()),
                        nWidth, nHeight);
}

void ZQVideoWidget::showOnImagePage(const unsigned char* data, qint64 len, int w, int h)
{
    QImage image = ZQ_YUVToImage(data, len, w, h);
    if (image.isNull())
        return;  // empty or refused frame: the last picture stays
    // The renderer may prove unable to draw only after ShowPageType has brought page 1 forward.
    if (ui->stackedWidget->currentIndex() != 0)
        ui->stackedWidget->setCurrentIndex(0);
    // Kept without a copy, as the converted image owns its pixels.
    ui->widget_rgb->showFrame(image);
}

void ZQVideoWidget::ShowImage(QImage& img)
{
    if (m_nPageType == 0)
        ui->widget_rgb->slot_showImage(img);
}

void ZQVideoWidget::ShowFrame(const QImage& frame)
{
    if (m_nPageType == 0)
        ui->widget_rgb->showFrame(frame);
}

QImage ZQVideoWidget::GetOneImage()
{
    if (m_nPageType == 1)
        return ui->widget_yuv->GetOneImage();
    return QImage();
}

bool ZQVideoWidget::SaveOneImage(QString sPath)
{
    if (m_nPageType == 1)
        return ui->widget_yuv->SaveOneImage(sPath);
    if (m_nPageType == 0)
        return ui->widget_rgb->saveImage(sPath);
    return false;
}

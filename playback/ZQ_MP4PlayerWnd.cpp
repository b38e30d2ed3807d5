/*
 * Button and slider presses become calls on the engine m_pPlayer, and the engine's signals come
 * back as pictures, label texts and slider positions. A frame enters one of three frame slots,
 * which draws it and emits sig_updateTimeProgress with the frame's time in whole seconds; that
 * signal moves the time label and the slider. The button pictures are read back from the engine's
 * state through slot_updateButtonStatus after calls that may change it. The constructor creates
 * the engine before connectSlots needs it, and clearResources deletes and nulls it, so the later
 * methods check the pointer before each use.
 */
#include "playback/ZQ_MP4PlayerWnd.h"

#include <QDir>
#include <QEvent>
#include <QImage>
#include <QPixmap>

#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"
#include "playback/WMP4Player.h"
#include "ui_ZQ_MP4PlayerWnd.h"
#include "widgets/ZQ_StatePicture.h"

ZQ_MP4PlayerWnd::ZQ_MP4PlayerWnd(QWidget* parent) : CCustomizedWidget(parent), ui(new Ui::ZQ_MP4PlayerWnd)
{
    ui->setupUi(this);
    // Built with nullptr and kept as a plain pointer, so clearResources has to delete it. It must
    // exist before connectSlots, which connects its signals.
    m_pPlayer = new WMP4Player(nullptr);
    ui->label_top_left->setText(QString());
    ui->label_current_time->setText(QString());
    ui->label_top_right->setText(QString());
    ui->label_total_time->setText(QString());
    connectSlots();
    ZQ_Utils::SetWidgetCSSStyle(this, ZQ_AppManager::getStyleDir() + QDir::separator() + "mp4player.css", true);
}

ZQ_MP4PlayerWnd::~ZQ_MP4PlayerWnd()
{
    // Runs while ui is still alive, since members are destroyed after this body. The engine is
    // therefore gone before the labels and views its slots draw on.
    clearResources();
}

void ZQ_MP4PlayerWnd::connectSlots()
{
    // The engine's threads make these queued; its open signals come directly inside StartVideo.
    connect(m_pPlayer, &WMP4Player::sig_getTotalTime, this, &ZQ_MP4PlayerWnd::slot_getTotalTime);
    connect(m_pPlayer, &WMP4Player::sig_openFileSucceed, this, &ZQ_MP4PlayerWnd::slot_openFileSucceed);
    connect(m_pPlayer, &WMP4Player::sig_videoStatusChanged, this, &ZQ_MP4PlayerWnd::slot_videoStatusChanged);
    connect(m_pPlayer, &WMP4Player::sig_videoStreamFinished, this, &ZQ_MP4PlayerWnd::slot_videoStreamFinished);
    connect(m_pPlayer, &WMP4Player::sig_oneFrameYUV, this, &ZQ_MP4PlayerWnd::slot_oneFrameYUV);
    connect(m_pPlayer, &WMP4Player::sig_oneFrameRGB24, this, &ZQ_MP4PlayerWnd::slot_oneFrameRGB24);
    connect(m_pPlayer, &WMP4Player::sig_oneFrameJPEG, this, &ZQ_MP4PlayerWnd::slot_oneFrameJPEG);

    connect(ui->pushButton_audio, &QPushButton::pressed, this, &ZQ_MP4PlayerWnd::slot_btnAudioClicked);
    connect(ui->pushButton_start, &QPushButton::pressed, this, &ZQ_MP4PlayerWnd::slot_btnStartClicked);
    connect(ui->pushButton_pre, &QPushButton::pressed, this, &ZQ_MP4PlayerWnd::slot_btnPreClicked);
    connect(ui->pushButton_next, &QPushButton::pressed, this, &ZQ_MP4PlayerWnd::slot_btnNextClicked);
    connect(ui->horizontalSlider, &QSlider::sliderPressed, this, &ZQ_MP4PlayerWnd::slot_sliderProgressPressed);
    connect(ui->horizontalSlider, &QSlider::sliderReleased, this, &ZQ_MP4PlayerWnd::slot_sliderProgressRelease);
    connect(ui->horizontalSlider, &QSlider::valueChanged, this, &ZQ_MP4PlayerWnd::slot_sliderProgressValueChanged);
    connect(this, &ZQ_MP4PlayerWnd::sig_updateTimeProgress, this, &ZQ_MP4PlayerWnd::slot_updateTimeProgress);
}

bool ZQ_MP4PlayerWnd::StartVideo(const char* path)
{
    if (!m_pPlayer)
        return false;
    // A refused file returns before anything below runs, so the labels, the slider range and
    // m_sPath keep the values of the last file that started.
    if (!m_pPlayer->StartVideo(path)) {
        ZQ_AppManager::Instance()->showTipDlg(tr("Play video failed!"));
        return false;
    }
    // The duration is in seconds and becomes the slider's range: a file of 95 seconds gives 0 to
    // 95, so a slider value can go to SeekToPos without conversion.
    const int duration = m_pPlayer->fileInfo().nDuration;
    ui->label_total_time->setText(ZQ_Utils::GetTimeStr(duration));
    ui->horizontalSlider->setRange(0, duration);
    m_sPath = QString::fromUtf8(path);
    // Only the part after the last native separator is shown as the title; the full path stays in
    // m_sPath for RePlayVideo.
    const QStringList parts = m_sPath.split(QDir::separator());
    ui->label_top_left->setText(parts.isEmpty() ? QString() : parts.last());
    slot_updateVideoButtonStatus(false);
    return true;
}

void ZQ_MP4PlayerWnd::StopVideo()
{
    if (!m_pPlayer)
        return;
    m_pPlayer->StopVideo();
    slot_updateButtonStatus();
}

void ZQ_MP4PlayerWnd::RePlayVideo()
{
    if (!m_pPlayer)
        return;
    // The running playback is stopped before the same file is opened again. The path comes from
    // m_sPath, which StartVideo fills once the engine has accepted a file.
    m_pPlayer->StopVideo();
    slot_updateButtonStatus();
    m_pPlayer->StartVideo(m_sPath.toUtf8().constData());
    slot_updateVideoButtonStatus(false);
}

void ZQ_MP4PlayerWnd::SetFileName(const QString& name)
{
    ui->label_top_left->setText(name);
}

bool ZQ_MP4PlayerWnd::StartAudio()
{
    if (!m_pPlayer)
        return false;
    const bool r = m_pPlayer->StartAudio();
    slot_updateButtonStatus();
    return r;
}

bool ZQ_MP4PlayerWnd::StopAudio()
{
    if (!m_pPlayer)
        return false;
    const bool r = m_pPlayer->StopAudio();
    slot_updateButtonStatus();
    return r;
}

void ZQ_MP4PlayerWnd::SeekToPos(int seconds)
{
    if (m_pPlayer)
        m_pPlayer->SeekToPos(seconds);
}

void ZQ_MP4PlayerWnd::Pause(bool bPause)
{
    if (m_pPlayer)
        m_pPlayer->Pause(bPause);
}

void ZQ_MP4PlayerWnd::clearResources()
{
    // Nulling the pointer turns the other methods into no-ops and makes a second call harmless,
    // because deleting a null pointer does nothing.
    delete m_pPlayer;
    m_pPlayer = nullptr;
}

void ZQ_MP4PlayerWnd::retranslateTheUI()
{
    ui->retranslateUi(this);
}

void ZQ_MP4PlayerWnd::slot_getTotalTime(int nTotalTime)
{
    ui->label_total_time->setText(ZQ_Utils::GetTimeStr(nTotalTime));
}

void ZQ_MP4PlayerWnd::slot_openFileSucceed(int nVideoAVCodecID, int, int, int, int, int, int, int, int)
{
    // A JPEG recording always shows on the image page; H.264 goes to OpenGL unless the display
    // mode asks for RGB.
    const bool opengl = nVideoAVCodecID != 1 && !ZQ_AppManager::Instance()->isAllowRGB();
    ui->stackedWidget_middle->setCurrentIndex(opengl ? 1 : 0);
}

void ZQ_MP4PlayerWnd::slot_videoStatusChanged(int)
{
    slot_updateButtonStatus();
}

void ZQ_MP4PlayerWnd::slot_videoStreamFinished()
{
    if (!m_pPlayer)
        return;
    // Leaves the video status at stopped, which slot_btnStartClicked checks together with the
    // end-of-file mark to replay instead of toggling the pause.
    m_pPlayer->StopVideo();
    slot_updateButtonStatus();
}

void ZQ_MP4PlayerWnd::slot_oneFrameYUV(QByteArray yuvData, int nLength, int nWidth, int nHeight, int nTimeStamp)
{
    // This slot and slot_oneFrameRGB24 test isAllowRGB in opposite ways, so only one of them draws
    // in a given display mode. Status 0 means stopped: a frame still queued at that moment must
    // not paint over the view or move the slider.
    if (ZQ_AppManager::Instance()->isAllowRGB() || !m_pPlayer || m_pPlayer->getVideoStatus() == 0)
        return;
    // The length passed on is the smaller of the announced and the real size, so the view is not
    // told of bytes the array does not hold.
    ui->widget_yuv->OnReadDataYUV(reinterpret_cast<const unsigned char*>(yuvData.constData()),
                                  qint64(std::min(nLength, int(yuvData.size()))), nWidth, nHeight);
    emit sig_updateTimeProgress(nTimeStamp / 1000);
}

void ZQ_MP4PlayerWnd::slot_oneFrameRGB24(QByteArray rgb24Data, int nLength, int nWidth, int nHeight, int nTimeStamp)
{
    if (!ZQ_AppManager::Instance()->isAllowRGB() || !m_pPlayer || m_pPlayer->getVideoStatus() == 0)
        return;
    // Three bytes a pixel: 640 x 480 needs 921600 bytes. Widening to 64 bits before multiplying
    // keeps large dimensions from overflowing, and a buffer that is too short is not wrapped in an
    // image that would read past its end.
    const qint64 need = qint64(nWidth) * nHeight * 3;
    if (nWidth > 0 && nHeight > 0 && rgb24Data.size() >= need) {
        // The image shares the signal's bytes; the pixmap takes its own copy.
        const QImage image(reinterpret_cast<const uchar*>(rgb24Data.constData()), nWidth, nHeight, nWidth * 3,
                           QImage::Format_RGB888);
        if (!image.isNull() && image.sizeInBytes() >= nLength)
            ui->label_center_bg->setPixmap(QPixmap::fromImage(image));
    }
    // Emitted even when the picture was not shown, so the time keeps moving. The timestamp is in
    // milliseconds: 65400 becomes second 65.
    emit sig_updateTimeProgress(nTimeStamp / 1000);
}

void ZQ_MP4PlayerWnd::slot_oneFrameJPEG(QByteArray jpegData, int nLength, int nTimeStamp)
{
    // The display mode is not asked here, since JPEG pictures go to the image label in both modes.
    if (!m_pPlayer || m_pPlayer->getVideoStatus() == 0)
        return;
    QImage image;
    // A picture that does not load leaves the last one.
    if (image.loadFromData(jpegData, "JPEG") && !image.isNull() && image.sizeInBytes() >= nLength)
        ui->label_center_bg->setPixmap(QPixmap::fromImage(image));
    emit sig_updateTimeProgress(nTimeStamp / 1000);
}

void ZQ_MP4PlayerWnd::slot_btnAudioClicked()
{
    if (!m_pPlayer)
        return;
    if (m_pPlayer->getAudioStatus() == 1) {
        m_pPlayer->StopAudio();
        slot_updateButtonStatus();
        slot_updateAudioButtonStatus(false);
    } else {
        m_pPlayer->StartAudio();
        slot_updateButtonStatus();
        slot_updateAudioButtonStatus(true);
    }
}

void ZQ_MP4PlayerWnd::slot_btnStartClicked()
{
    if (!m_pPlayer)
        return;
    // Stopped at the end of the file, a press plays it again from the beginning; otherwise it
    // toggles between pause and play.
    if (m_pPlayer->getVideoStatus() == 0 && m_pPlayer->isEndOfFile())
        RePlayVideo();
    else
        m_pPlayer->Pause(!m_pPlayer->isPaused());
    slot_updateButtonStatus();
}

void ZQ_MP4PlayerWnd::slot_btnPreClicked()
{
    emit sig_btnPreClicked();
}

void ZQ_MP4PlayerWnd::slot_btnNextClicked()
{
    emit sig_btnNextClicked();
}

void ZQ_MP4PlayerWnd::slot_btnShowListClicked() {}

void ZQ_MP4PlayerWnd::slot_sliderProgressPressed()
{
    if (!m_pPlayer)
        return;
    // Playback is paused for the length of the drag, and slot_sliderProgressRelease does the seek
    // once, at the final position.
    m_pPlayer->Pause(true);
    slot_updateButtonStatus();
}

void ZQ_MP4PlayerWnd::slot_sliderProgressRelease()
{
    if (!m_pPlayer)
        return;
    // The seek comes before the resume, so playback continues from the new position. Releasing the
    // slider also resumes a file that was paused before the drag.
    m_pPlayer->SeekToPos(ui->horizontalSlider->value());
    m_pPlayer->Pause(false);
    slot_updateButtonStatus();
}

void ZQ_MP4PlayerWnd::slot_sliderProgressValueChanged(int) {}

void ZQ_MP4PlayerWnd::slot_updateTimeProgress(int second)
{
    ui->label_current_time->setText(ZQ_Utils::GetTimeStr(second));
    // setValue keeps the value inside the range set by StartVideo. It also fires valueChanged,
    // whose slot is empty, so following the playback does not trigger a seek.
    ui->horizontalSlider->setValue(second);
}

void ZQ_MP4PlayerWnd::slot_updateCurTime(const QString& time)
{
    ui->label_current_time->setText(time);
}

void ZQ_MP4PlayerWnd::slot_updateTotalTime(const QString& time)
{
    ui->label_total_time->setText(time);
}

void ZQ_MP4PlayerWnd::slot_updateButtonStatus()
{
    if (!m_pPlayer)
        return;
    // The start picture shows when nothing plays or playback is paused, so the button pictures
    // what a press will do.
    slot_updateVideoButtonStatus(m_pPlayer->getVideoStatus() == 0 || m_pPlayer->isPaused());
    slot_updateAudioButtonStatus(m_pPlayer->getAudioStatus() != 0);
}

void ZQ_MP4PlayerWnd::slot_updateVideoButtonStatus(bool bStart)
{
    setButtonPicture(ui->pushButton_start, bStart ? QStringLiteral("sd_start.png") : QStringLiteral("sd_stop.png"));
}

void ZQ_MP4PlayerWnd::slot_updateAudioButtonStatus(bool bOpen)
{
    setButtonPicture(ui->pushButton_audio,
                     bOpen ? QStringLiteral("audio_open_30.png") : QStringLiteral("audio_close_30.png"));
}

void ZQ_MP4PlayerWnd::setButtonPicture(QPushButton* button, const QString& file)
{
    // The size is fixed again with each picture, so the button stays 30 by 30 whichever picture it
    // carries.
    button->setStyleSheet(ZQ_StatePicture::buttonStyle(getImageDir(), file));
    button->setFixedSize(30, 30);
}

void ZQ_MP4PlayerWnd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateTheUI();
    CCustomizedWidget::changeEvent(event);
}

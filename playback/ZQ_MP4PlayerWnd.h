#pragma once
// The local player view: owns one engine, shows its pictures (RGB24 and JPEG on the image label,
// YUV on the OpenGL view) and offers the time labels, the progress slider, start/pause, sound and
// the previous and next buttons (the dialog around it chooses the file). User-interface thread
// only; the engine's picture and status signals reach it queued, and those that arrive after a
// stop are dropped.
#include <QByteArray>
#include <QString>

#include <memory>

#include "widgets/CCustomizedWidget.h"

namespace Ui {
class ZQ_MP4PlayerWnd;
}
class WMP4Player;

class ZQ_MP4PlayerWnd : public CCustomizedWidget {
    Q_OBJECT
public:
    explicit ZQ_MP4PlayerWnd(QWidget* parent = nullptr);
    ~ZQ_MP4PlayerWnd() override;

    // Starts the file; false (and the tip "Play video failed!") when the engine refuses it.
    bool StartVideo(const char* path);
    void StopVideo();
    // Plays the file started last again from its beginning.
    void RePlayVideo();
    void SetFileName(const QString& name);
    bool StartAudio();
    bool StopAudio();
    void SeekToPos(int seconds);
    void Pause(bool bPause);
    void clearResources();
    void retranslateTheUI();

    // The engine (null after clearResources), for the dialog's tests and the benchmark.
    WMP4Player* engine() const { return m_pPlayer; }
    QString currentPath() const { return m_sPath; }

signals:
    void sig_btnShowListClicked();
    void sig_btnPreClicked();
    void sig_btnNextClicked();
    void sig_updateCurTime(QString time);
    void sig_updateTimeProgress(int second);

public slots:
    void slot_getTotalTime(int nTotalTime);
    void slot_openFileSucceed(int nVideoAVCodecID, int nVideoWidth, int nVideoHeight, int nAudioAVCodeID,
                              int nAudioSamplerate, int nAudioDatabit, int nAudioChannels, int nDurationInSecond,
                              int nFileSizeInByte);
    void slot_videoStatusChanged(int nStatus);
    void slot_videoStreamFinished();
    void slot_oneFrameYUV(QByteArray yuvData, int nLength, int nWidth, int nHeight, int nTimeStamp);
    void slot_oneFrameRGB24(QByteArray rgb24Data, int nLength, int nWidth, int nHeight, int nTimeStamp);
    void slot_oneFrameJPEG(QByteArray jpegData, int nLength, int nTimeStamp);

    void slot_btnAudioClicked();
    void slot_btnStartClicked();
    void slot_btnPreClicked();
    void slot_btnNextClicked();
    void slot_btnShowListClicked();
    void slot_sliderProgressPressed();
    void slot_sliderProgressRelease();
    void slot_sliderProgressValueChanged(int value);
    void slot_updateTimeProgress(int second);
    void slot_updateCurTime(const QString& time);
    void slot_updateTotalTime(const QString& time);

    void slot_updateButtonStatus();
    void slot_updateVideoButtonStatus(bool bStart);
    void slot_updateAudioButtonStatus(bool bOpen);

protected:
    void changeEvent(QEvent* event) override;

private:
    void connectSlots();
    void setButtonPicture(class QPushButton* button, const QString& file);

    std::unique_ptr<Ui::ZQ_MP4PlayerWnd> ui;
    WMP4Player* m_pPlayer = nullptr;  // owned
    QString m_sPath;
};

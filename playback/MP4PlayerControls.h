#pragma once
// The media-framework player's control strip: stop, previous, play/pause, next, mute, volume and
// playback rate. It only asks (signals); the player's state comes back through setState,
// setVolume and setMuted, and the strip never changes its state on its own.
#include <QMediaPlayer>
#include <QStyle>
#include <QWidget>

class QAbstractButton;
class QComboBox;
class QSlider;
class QToolButton;

class MP4PlayerControls : public QWidget {
    Q_OBJECT
public:
    explicit MP4PlayerControls(QWidget* parent = nullptr);

    QMediaPlayer::State state() const;
    int volume() const;
    bool isMuted() const;
    qreal playbackRate() const;

    using QWidget::setStyleSheet;

public slots:
    void setState(QMediaPlayer::State state);
    void setVolume(int volume);
    void setMuted(bool muted);
    void setPlaybackRate(float rate);
    void setStyleSheet();
    void playClicked();
    void muteClicked();
    void updateRate();

signals:
    void play();
    void pause();
    void stop();
    void next();
    void previous();
    void changeVolume(int volume);
    void changeMuting(bool muting);
    void changeRate(qreal rate);

private:
    QToolButton* toolButton(const QString& name, QStyle::StandardPixmap icon);

    int m_playerState = QMediaPlayer::StoppedState;  // as last given to setState
    bool m_playerMuted = false;
    QToolButton* m_pPlayButton = nullptr;  // children of the strip
    QToolButton* m_pStopButton = nullptr;
    QToolButton* m_pNextButton = nullptr;
    QToolButton* m_pPreviousButton = nullptr;
    QToolButton* m_pMuteButton = nullptr;
    QSlider* m_pVolumeSlider = nullptr;
    QComboBox* m_pRateBox = nullptr;
};

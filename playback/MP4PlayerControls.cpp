/*
 * Builds the strip and translates between clicks and player requests. A click or choice emits a
 * signal; the play, stop and mute buttons change their look only when setState or setMuted is
 * called with what the player reports. The slider and the rate box are wired to signals that user
 * action raises, so values set from code are not sent back as requests. What the play button asks
 * for depends on the last state received.
 */
#include "playback/MP4PlayerControls.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"

QToolButton* MP4PlayerControls::toolButton(const QString& name, QStyle::StandardPixmap icon)
{
    // The strip is the parent and deletes the button; the name lets a style sheet select it.
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setIcon(style()->standardIcon(icon));
    return button;
}

MP4PlayerControls::MP4PlayerControls(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MP4PlayerControls"));

    m_pPlayButton = toolButton(QStringLiteral("playButton"), QStyle::SP_MediaPlay);
    connect(m_pPlayButton, &QAbstractButton::clicked, this, &MP4PlayerControls::playClicked);
    m_pStopButton = toolButton(QStringLiteral("stopButton"), QStyle::SP_MediaStop);
    // Matches the initial stopped state by hand: setState(StoppedState) returns early while
    // nothing has changed.
    m_pStopButton->setEnabled(false);
    connect(m_pStopButton, &QAbstractButton::clicked, this, &MP4PlayerControls::stop);
    m_pNextButton = toolButton(QStringLiteral("nextButton"), QStyle::SP_MediaSkipForward);
    connect(m_pNextButton, &QAbstractButton::clicked, this, &MP4PlayerControls::next);
    m_pPreviousButton = toolButton(QStringLiteral("previousButton"), QStyle::SP_MediaSkipBackward);
    connect(m_pPreviousButton, &QAbstractButton::clicked, this, &MP4PlayerControls::previous);
    m_pMuteButton = toolButton(QStringLiteral("muteButton"), QStyle::SP_MediaVolume);
    connect(m_pMuteButton, &QAbstractButton::clicked, this, &MP4PlayerControls::muteClicked);

    m_pVolumeSlider = new QSlider(Qt::Horizontal, this);
    m_pVolumeSlider->setObjectName(QStringLiteral("volumeSlider"));
    m_pVolumeSlider->setRange(0, 100);
    // sliderMoved comes from dragging, not from setValue, so setVolume does not echo a volume
    // request.
    connect(m_pVolumeSlider, &QSlider::sliderMoved, this, &MP4PlayerControls::changeVolume);

    m_pRateBox = new QComboBox(this);
    m_pRateBox->setObjectName(QStringLiteral("rateBox"));
    m_pRateBox->addItem(QStringLiteral("0.5x"), QVariant(0.5));
    m_pRateBox->addItem(QStringLiteral("1.0x"), QVariant(1.0));
    m_pRateBox->addItem(QStringLiteral("2.0x"), QVariant(2.0));
    m_pRateBox->setCurrentIndex(1);
    // activated has two overloads in Qt 5, hence the explicit int; updateRate ignores the index
    // and reads the box.
    connect(m_pRateBox, QOverload<int>::of(&QComboBox::activated), this, &MP4PlayerControls::updateRate);

    auto* layout = new QHBoxLayout;
    layout->setMargin(0);
    layout->addWidget(m_pStopButton);
    layout->addWidget(m_pPreviousButton);
    layout->addWidget(m_pPlayButton);
    layout->addWidget(m_pNextButton);
    layout->addWidget(m_pMuteButton);
    layout->addWidget(m_pVolumeSlider);
    layout->addWidget(m_pRateBox);
    setLayout(layout);

    setStyleSheet();
}

QMediaPlayer::State MP4PlayerControls::state() const
{
    return QMediaPlayer::State(m_playerState);
}

void MP4PlayerControls::setState(QMediaPlayer::State state)
{
    if (state == m_playerState)
        return;
    m_playerState = state;
    switch (state) {
    case QMediaPlayer::PlayingState:
        m_pStopButton->setEnabled(true);
        // While playing, the button offers pause, which is what playClicked then asks for.
        m_pPlayButton->setIcon(style()->standardIcon(QStyle::SP_MediaPause));
        break;
    case QMediaPlayer::PausedState:
        m_pStopButton->setEnabled(true);
        m_pPlayButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        break;
    case QMediaPlayer::StoppedState:
        m_pStopButton->setEnabled(false);
        m_pPlayButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        break;
    }
}

int MP4PlayerControls::volume() const
{
    return m_pVolumeSlider != nullptr ? m_pVolumeSlider->value() : 0;
}

void MP4PlayerControls::setVolume(int volume)
{
    // The slider's range clamps the value to 0 to 100.
    if (m_pVolumeSlider != nullptr)
        m_pVolumeSlider->setValue(volume);
}

bool MP4PlayerControls::isMuted() const
{
    return m_playerMuted;
}

void MP4PlayerControls::setMuted(bool muted)
{
    if (muted == m_playerMuted)
        return;
    m_playerMuted = muted;
    m_pMuteButton->setIcon(style()->standardIcon(muted ? QStyle::SP_MediaVolumeMuted : QStyle::SP_MediaVolume));
}

void MP4PlayerControls::playClicked()
{
    // The icon stays as it is until setState brings the player's answer; a second click before
    // that repeats the same request.
    switch (m_playerState) {
    case QMediaPlayer::StoppedState:
    case QMediaPlayer::PausedState:
        emit play();
        break;
    case QMediaPlayer::PlayingState:
        emit pause();
        break;
    }
}

void MP4PlayerControls::muteClicked()
{
    // The flag follows the player's mutedChanged, not the click.
    emit changeMuting(!m_playerMuted);
}

qreal MP4PlayerControls::playbackRate() const
{
    // The rate is the number stored with the entry, so the label text is never parsed.
    return m_pRateBox->itemData(m_pRateBox->currentIndex()).toDouble();
}

void MP4PlayerControls::setPlaybackRate(float rate)
{
    for (int i = 0; i < m_pRateBox->count(); ++i) {
        // Compared as floats with a tolerance, since the stored doubles are narrowed to the
        // parameter's type.
        if (qFuzzyCompare(rate, float(m_pRateBox->itemData(i).toDouble()))) {
            m_pRateBox->setCurrentIndex(i);
            return;
        }
    }
    // An unlisted rate gets its own entry at the end: a first such rate of 1.5 becomes 1.5x at
    // index 3 and is found there the next time.
    m_pRateBox->addItem(QStringLiteral("%1x").arg(double(rate)), QVariant(double(rate)));
    m_pRateBox->setCurrentIndex(m_pRateBox->count() - 1);
}

void MP4PlayerControls::updateRate()
{
    emit changeRate(playbackRate());
}

void MP4PlayerControls::setStyleSheet()
{
    // This overload without arguments passes the path of mainwidget.css to the helper; QWidget's
    // own setStyleSheet stays reachable through the using line in the class.
    ZQ_Utils::SetWidgetCSSStyle(this, ZQ_AppManager::getStyleDir() + QDir::separator() + QStringLiteral("mainwidget.css"),
                                true);
}

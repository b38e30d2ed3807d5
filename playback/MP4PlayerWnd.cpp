/*
 * Assembles a player window around one media player and one playlist and keeps its display in step
 * with them. Files enter through open, startPlay or addToPlaylist and land in the playlist; the
 * control strip sends requests to the player, whose signals come back to update slider, time label
 * and window title. The slider, m_duration and the label work in seconds while the player works in
 * milliseconds, so values are converted on the way. The title joins two stored parts, track and
 * status, that change independently.
 */
#include "playback/MP4PlayerWnd.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QListView>
#include <QMediaMetaData>
#include <QMediaPlaylist>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QVideoProbe>

#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"
#include "playback/MP4HistogramWidget.h"
#include "playback/MP4PlayListModel.h"
#include "playback/MP4PlayerControls.h"
#include "playback/MP4VideoWidget.h"

MP4PlayerWnd::MP4PlayerWnd(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MP4PlayerWnd"));

    m_player = new QMediaPlayer(this);
    m_playlist = new QMediaPlaylist(this);
    m_player->setPlaylist(m_playlist);

    // These slots use widgets created further down, so nothing before the layout may start
    // playback or alter the playlist.
    connect(m_player, &QMediaPlayer::durationChanged, this, &MP4PlayerWnd::durationChanged);
    connect(m_player, &QMediaPlayer::positionChanged, this, &MP4PlayerWnd::positionChanged);
    connect(m_player, QOverload<>::of(&QMediaObject::metaDataChanged), this, &MP4PlayerWnd::metaDataChanged);
    connect(m_playlist, &QMediaPlaylist::currentIndexChanged, this, &MP4PlayerWnd::playlistPositionChanged);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &MP4PlayerWnd::statusChanged);
    connect(m_player, &QMediaPlayer::bufferStatusChanged, this, &MP4PlayerWnd::bufferingProgress);
    connect(m_player, &QMediaPlayer::videoAvailableChanged, this, &MP4PlayerWnd::videoAvailableChanged);
    connect(m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
            &MP4PlayerWnd::displayErrorMessage);

    m_videoWidget = new MP4VideoWidget(this);
    m_player->setVideoOutput(m_videoWidget);

    m_playlistModel = new MP4PlayListModel(this);
    m_playlistModel->setPlaylist(m_playlist);

    auto* view = new QListView(this);
    view->setObjectName(QStringLiteral("playlistView"));
    view->setModel(m_playlistModel);
    // An empty playlist has current index -1, for which the model gives an invalid index: no entry
    // is current.
    view->setCurrentIndex(m_playlistModel->index(m_playlist->currentIndex(), 0));
    connect(view, &QAbstractItemView::activated, this, &MP4PlayerWnd::jump);
    m_playlistView = view;

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("slider"));
    m_slider->setRange(0, int(m_player->duration() / 1000));
    m_slider->setMaximumHeight(20);
    // Dragging raises sliderMoved and setValue does not, so positionChanged can move the handle
    // without causing a seek.
    connect(m_slider, &QSlider::sliderMoved, this, &MP4PlayerWnd::seek);

    m_labelDuration = new QLabel(this);
    m_labelDuration->setObjectName(QStringLiteral("labelDuration"));

    m_labelHistogram = new QLabel(this);
    m_labelHistogram->setObjectName(QStringLiteral("labelHistogram"));
    m_labelHistogram->setText(QStringLiteral("Histogram:"));
    m_videoHistogram = new MP4HistogramWidget(this);
    m_videoHistogram->setMaximumHeight(20);

    m_probe = new QVideoProbe(this);
    connect(m_probe, &QVideoProbe::videoFrameProbed, m_videoHistogram, &MP4HistogramWidget::processFrame);
    // A player that cannot be monitored makes this fail; no frames arrive then and the histogram
    // stays black.
    m_probe->setSource(m_player);

    auto* backButton = new QPushButton(this);
    backButton->setObjectName(QStringLiteral("btnBack"));
    backButton->hide();
    connect(backButton, &QPushButton::clicked, this, &MP4PlayerWnd::btnBackClicked);

    auto* controls = new MP4PlayerControls(this);
    controls->setObjectName(QStringLiteral("controls"));
    controls->setMaximumHeight(40);
    // The change signals connected below report later changes only, so the starting state and
    // volume are copied here.
    controls->setState(m_player->state());
    controls->setVolume(m_player->volume());
    connect(controls, &MP4PlayerControls::play, m_player, &QMediaPlayer::play);
    connect(controls, &MP4PlayerControls::pause, m_player, &QMediaPlayer::pause);
    connect(controls, &MP4PlayerControls::stop, m_player, &QMediaPlayer::stop);
    connect(controls, &MP4PlayerControls::next, m_playlist, &QMediaPlaylist::next);
    // Not wired straight to the playlist: previousClicked may restart the entry instead.
    connect(controls, &MP4PlayerControls::previous, this, &MP4PlayerWnd::previousClicked);
    connect(controls, &MP4PlayerControls::changeVolume, m_player, &QMediaPlayer::setVolume);
    connect(controls, &MP4PlayerControls::changeMuting, m_player, &QMediaPlayer::setMuted);
    connect(controls, &MP4PlayerControls::changeRate, m_player, &QMediaPlayer::setPlaybackRate);
    // Connected after the player's stop, so the repaint is requested once the player has been told
    // to stop.
    connect(controls, &MP4PlayerControls::stop, m_videoWidget, QOverload<>::of(&QWidget::update));
    connect(m_player, &QMediaPlayer::stateChanged, controls, &MP4PlayerControls::setState);
    connect(m_player, &QMediaPlayer::volumeChanged, controls, &MP4PlayerControls::setVolume);
    connect(m_player, &QMediaPlayer::mutedChanged, controls, &MP4PlayerControls::setMuted);

    m_pBtnList = new QPushButton(tr("List"), this);
    m_pBtnList->setObjectName(QStringLiteral("showHideListButton"));
    connect(m_pBtnList, &QPushButton::clicked, this, &MP4PlayerWnd::btnHideShowListClicked);

    m_colorButton = new QPushButton(tr("Color Options..."), this);
    m_colorButton->setObjectName(QStringLiteral("colorButton"));
    // Off until videoAvailableChanged reports a picture.
    m_colorButton->setEnabled(false);
    connect(m_colorButton, &QPushButton::clicked, this, &MP4PlayerWnd::showColorDialog);

    auto* displayLayout = new QHBoxLayout;
    displayLayout->addWidget(m_videoWidget, 3);
    displayLayout->addWidget(m_playlistView);

    auto* seekLayout = new QHBoxLayout;
    seekLayout->addWidget(m_slider);
    seekLayout->addWidget(m_labelDuration);

    auto* controlLayout = new QHBoxLayout;
    controlLayout->setMargin(0);
    controlLayout->addWidget(backButton);
    controlLayout->addStretch(1);
    controlLayout->addWidget(controls);
    controlLayout->addStretch(1);
    controlLayout->addWidget(m_pBtnList);
    controlLayout->addWidget(m_colorButton);

    // The histogram reads best right under the slider, as wide as the picture.
    auto* histogramLayout = new QHBoxLayout;
    histogramLayout->addWidget(m_labelHistogram);
    histogramLayout->addWidget(m_videoHistogram, 1);

    auto* layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setMargin(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(displayLayout, 10);
    layout->addLayout(seekLayout);
    layout->addLayout(histogramLayout);
    layout->addLayout(controlLayout);
    setLayout(layout);

    // The message box is modal, so the constructor does not go on until it is closed.
    if (!isPlayerAvailable()) {
        QMessageBox::warning(this, tr("Service not available"),
                             tr("The QMediaPlayer object does not have a valid service.\n"
                                "Please check the media service plugins are installed."));
        controls->setEnabled(false);
        m_playlistView->setEnabled(false);
        m_colorButton->setEnabled(false);
    }

    // Sets the title from metadata already present, for which no signal would come.
    metaDataChanged();
    m_bListHidden = false;
    m_colorButton->hide();
    setStyleSheet();
}

MP4PlayerWnd::~MP4PlayerWnd()
{
    // The player and the playlist are children: they go after this part of the window, so nothing
    // of theirs may reach its slots any more.
    m_player->disconnect(this);
    m_playlist->disconnect(this);
    // Comes after the disconnects, so position and status changes it causes no longer reach this
    // window; the control strip still exists and can receive the new state.
    m_player->stop();
}

bool MP4PlayerWnd::isPlaylistFile(const QUrl& url)
{
    if (!url.isLocalFile())
        return false;
    const QFileInfo file(url.toLocalFile());
    // The suffix is what follows the last dot, in either case: LIST.M3U passes, list.m3u8 and a
    // missing file do not.
    return file.exists() && file.suffix().compare(QLatin1String("m3u"), Qt::CaseInsensitive) == 0;
}

void MP4PlayerWnd::startPlay(const QUrl& url)
{
    m_playlistView->hide();
    m_bListHidden = true;
    addToPlaylist(QList<QUrl>{url});
    // Earlier entries stay. With three in the list, a new media file becomes index 3, and it must
    // be current before play starts.
    m_playlist->setCurrentIndex(m_playlist->mediaCount() - 1);
    m_player->play();
}

void MP4PlayerWnd::addToPlaylist(const QList<QUrl>& urls)
{
    for (const QUrl& url : urls) {
        // The format is named: the framework would otherwise know an m3u file by a lower-case
        // suffix only and add an ".M3U" file as one entry that cannot play.
        if (isPlaylistFile(url))
            m_playlist->load(url, "m3u");
        else
            m_playlist->addMedia(QMediaContent(url));
    }
}

void MP4PlayerWnd::showList(bool show)
{
    m_playlistView->setVisible(show);
    // A flag of its own, because isVisible() is also false while the whole window is hidden.
    m_bListHidden = !show;
}

void MP4PlayerWnd::stop()
{
    m_player->stop();
}

bool MP4PlayerWnd::isPlayerAvailable() const
{
    return m_player->isAvailable();
}

void MP4PlayerWnd::btnBackClicked()
{
    emit sig_btnBackClicked();
}

void MP4PlayerWnd::btnHideShowListClicked()
{
    if (m_bListHidden)
        m_playlistView->show();
    else
        m_playlistView->hide();
    m_bListHidden = !m_bListHidden;
}

void MP4PlayerWnd::open()
{
    QFileDialog fileDialog(this);
    fileDialog.setAcceptMode(QFileDialog::AcceptOpen);
    fileDialog.setWindowTitle(tr("Open Files"));
    QStringList mimeTypes = m_player->supportedMimeTypes();
    // With no types reported, no filter is set and files of any kind can be picked.
    if (!mimeTypes.isEmpty()) {
        mimeTypes.append(QStringLiteral("audio/x-m3u"));
        fileDialog.setMimeTypeFilters(mimeTypes);
    }
    // Falls back to the home directory when the system names no movie folder.
    fileDialog.setDirectory(
        QStandardPaths::standardLocations(QStandardPaths::MoviesLocation).value(0, QDir::homePath()));
    // Chosen files are only appended; playback does not start here.
    if (fileDialog.exec() == QDialog::Accepted)
        addToPlaylist(fileDialog.selectedUrls());
}

void MP4PlayerWnd::durationChanged(qint64 duration)
{
    // Whole seconds: 90500 ms gives 90. The label picks it up with the next position report.
    m_duration = duration / 1000;
    m_slider->setMaximum(int(m_duration));
}

void MP4PlayerWnd::positionChanged(qint64 progress)
{
    // While the user holds the handle, playback must not pull it away; the time label goes on
    // following the player.
    if (!m_slider->isSliderDown())
        m_slider->setValue(int(progress / 1000));
    updateDurationInfo(progress / 1000);
}

void MP4PlayerWnd::metaDataChanged()
{
    // Both texts go into one arg call, so a percent sign in a title is not taken for a
    // placeholder. A missing tag leaves its side empty.
    if (m_player->isMetaDataAvailable())
        setTrackInfo(QStringLiteral("%1 - %2").arg(m_player->metaData(QMediaMetaData::AlbumArtist).toString(),
                                                   m_player->metaData(QMediaMetaData::Title).toString()));
}

bool MP4PlayerWnd::previousRestartsEntry(qint64 positionMs)
{
    // Exactly 5000 ms still goes to the previous entry; 5001 restarts the current one.
    return positionMs > 5000;
}

void MP4PlayerWnd::previousClicked()
{
    if (previousRestartsEntry(m_player->position()))
        m_player->setPosition(0);
    else
        m_playlist->previous();
}

void MP4PlayerWnd::seek(int seconds)
{
    // Widened before multiplying, so the product cannot overflow an int.
    m_player->setPosition(qint64(seconds) * 1000);
}

void MP4PlayerWnd::jump(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_playlist->setCurrentIndex(index.row());
    m_player->play();
}

void MP4PlayerWnd::playlistPositionChanged(int currentItem)
{
    // With no current entry the index is -1, the model returns an invalid index and the view's
    // current item is cleared.
    m_playlistView->setCurrentIndex(m_playlistModel->index(currentItem, 0));
}

void MP4PlayerWnd::statusChanged(QMediaPlayer::MediaStatus status)
{
    handleCursor(status);
    switch (status) {
    case QMediaPlayer::NoMedia:
        // The player moves on from an entry it cannot play and then reports no media, around its
        // error: the error stays in view instead of an empty text.
        if (m_player->error() != QMediaPlayer::NoError)
            displayErrorMessage();
        else
            setStatusInfo(QString());
        break;
    case QMediaPlayer::UnknownMediaStatus:
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
        // Drops an earlier loading or stalled text; bufferingProgress may set a new one.
        setStatusInfo(QString());
        break;
    case QMediaPlayer::LoadingMedia:
        setStatusInfo(tr("Loading..."));
        break;
    case QMediaPlayer::StalledMedia:
        setStatusInfo(tr("Media Stalled"));
        break;
    case QMediaPlayer::EndOfMedia:
        // Draws attention to the window if it is not active; the title stays as it was.
        QApplication::alert(this);
        break;
    case QMediaPlayer::InvalidMedia:
        displayErrorMessage();
        break;
    }
}

void MP4PlayerWnd::handleCursor(QMediaPlayer::MediaStatus status)
{
    if (status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::BufferingMedia
        || status == QMediaPlayer::StalledMedia)
        setCursor(QCursor(Qt::BusyCursor));
    else
        unsetCursor();
}

void MP4PlayerWnd::bufferingProgress(int progress)
{
    // arg replaces the lowest-numbered marker, here %4, and the last percent sign stays: 40 gives
    // Buffering 40%.
    setStatusInfo(tr("Buffering %4%").arg(progress));
}

void MP4PlayerWnd::videoAvailableChanged(bool available)
{
    m_colorButton->setEnabled(available);
}

void MP4PlayerWnd::displayErrorMessage()
{
    // Reads the player's current error text, so it serves the error signal as well as the status
    // cases.
    setStatusInfo(m_player->errorString());
}

void MP4PlayerWnd::setTrackInfo(const QString& info)
{
    // Kept apart from the status, so a status that is over can be removed without losing the
    // track.
    m_trackInfo = info;
    updateWindowTitle();
}

void MP4PlayerWnd::setStatusInfo(const QString& info)
{
    m_statusInfo = info;
    updateWindowTitle();
}

void MP4PlayerWnd::updateWindowTitle()
{
    // With track A - B and status Loading..., the title reads A - B | Loading...; an empty status
    // also drops the bar.
    if (!m_statusInfo.isEmpty())
        setWindowTitle(QStringLiteral("%1 | %2").arg(m_trackInfo, m_statusInfo));
    else
        setWindowTitle(m_trackInfo);
}

QString MP4PlayerWnd::durationText(qint64 position, qint64 duration)
{
    // With both values zero the label stays blank rather than showing zeros.
    if (position == 0 && duration == 0)
        return QString();
    // Each value as hours (mod 60), minutes and seconds, written out directly: a time of day
    // would turn 24 hours and more into an empty text.
    const bool withHours = duration >= 3600;
    // The duration alone decides the form, so both sides match: 65 of 3700 gives 00:01:05 /
    // 01:01:40, and 125 of 600 gives 02:05 / 10:00.
    auto text = [withHours](qint64 value) {
        const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
        const QString minSec = two((value / 60) % 60) + QLatin1Char(':') + two(value % 60);
        return withHours ? two((value / 3600) % 60) + QLatin1Char(':') + minSec : minSec;
    };
    return text(position) + QStringLiteral(" / ") + text(duration);
}

void MP4PlayerWnd::updateDurationInfo(qint64 currentInfo)
{
    m_labelDuration->setText(durationText(currentInfo, m_duration));
}

void MP4PlayerWnd::showColorDialog()
{
    // Built at first use and then kept, so reopening shows the same sliders, which have followed
    // the video meanwhile.
    if (m_colorDialog == nullptr) {
        // A slider of -100 to 100 that sets one of the video's values and follows it.
        auto colourSlider = [this](int value, void (QVideoWidget::*set)(int), void (QVideoWidget::*changed)(int)) {
            auto* slider = new QSlider(Qt::Horizontal);
            slider->setRange(-100, 100);
            slider->setValue(value);
            // No feedback loop: setValue does not raise sliderMoved, so a change reported by the
            // video only moves the handle.
            connect(slider, &QSlider::sliderMoved, m_videoWidget, set);
            connect(m_videoWidget, changed, slider, &QSlider::setValue);
            return slider;
        };
        QSlider* brightnessSlider = colourSlider(m_videoWidget->brightness(), &QVideoWidget::setBrightness,
                                                 &QVideoWidget::brightnessChanged);
        QSlider* contrastSlider =
            colourSlider(m_videoWidget->contrast(), &QVideoWidget::setContrast, &QVideoWidget::contrastChanged);
        QSlider* hueSlider = colourSlider(m_videoWidget->hue(), &QVideoWidget::setHue, &QVideoWidget::hueChanged);
        QSlider* saturationSlider = colourSlider(m_videoWidget->saturation(), &QVideoWidget::setSaturation,
                                                 &QVideoWidget::saturationChanged);

        auto* layout = new QFormLayout;
        layout->addRow(tr("Brightness"), brightnessSlider);
        layout->addRow(tr("Contrast"), contrastSlider);
        layout->addRow(tr("Hue"), hueSlider);
        layout->addRow(tr("Saturation"), saturationSlider);

        auto* button = new QPushButton(tr("Close"));
        layout->addRow(button);

        m_colorDialog = new QDialog(this);
        m_colorDialog->setWindowTitle(tr("Color Options"));
        // Here the dialog takes over the layout and becomes parent of the sliders and the button,
        // which were made without one.
        m_colorDialog->setLayout(layout);
        // close only hides the dialog, as it is not set to delete itself, so m_colorDialog stays
        // valid for the next call.
        connect(button, &QPushButton::clicked, m_colorDialog, &QDialog::close);
    }
    // show returns at once and leaves the player window usable while the dialog is open.
    m_colorDialog->show();
}

void MP4PlayerWnd::setStyleSheet()
{
    // The player window asks for the same mainwidget.css as its control strip.
    ZQ_Utils::SetWidgetCSSStyle(this, ZQ_AppManager::getStyleDir() + QDir::separator() + QStringLiteral("mainwidget.css"),
                                true);
}

#pragma once
// A simple player for local media files on the toolkit's media framework: a media player with a
// playlist, the video, the playlist's entries, a seek slider with the time text, a control strip,
// a brightness histogram of the frames shown and a colour dialog. The window title reads
// "track | status" while the player reports a status. Bad input (a missing file, one that is not
// media, a remote or missing m3u) only puts the player's error text into the status; the playlist
// stays as it is. User-interface thread only; the histogram counts on a worker thread of its own.
#include <QList>
#include <QMediaPlayer>
#include <QModelIndex>
#include <QString>
#include <QUrl>
#include <QWidget>

class MP4HistogramWidget;
class MP4PlayListModel;
class MP4PlayerControls;
class MP4VideoWidget;
class QAbstractItemView;
class QDialog;
class QLabel;
class QMediaPlaylist;
class QPushButton;
class QSlider;
class QVideoProbe;

class MP4PlayerWnd : public QWidget {
    Q_OBJECT
public:
    explicit MP4PlayerWnd(QWidget* parent = nullptr);
    ~MP4PlayerWnd() override;

    // Hides the list, adds the URL (by the playlist rule), makes the last entry current and plays.
    void startPlay(const QUrl& url);
    // Adds each URL in order by the playlist rule; the current entry and the state stay.
    void addToPlaylist(const QList<QUrl>& urls);
    void showList(bool show);
    void stop();
    bool isPlayerAvailable() const;

    // The playlist rule: a local file that exists and whose suffix is "m3u" in any letter case is a
    // playlist file (its entries are loaded); anything else is one media entry.
    static bool isPlaylistFile(const QUrl& url);
    // "position / duration" (whole seconds) as mm:ss, or hh:mm:ss from a duration of one hour;
    // empty when both are 0.
    static QString durationText(qint64 position, qint64 duration);
    // Whether "previous" at this position returns to the start of the entry (past its first five
    // seconds) rather than going to the entry before.
    static bool previousRestartsEntry(qint64 positionMs);

    // The time label for a position in whole seconds.
    void updateDurationInfo(qint64 currentInfo);
    // The window title is the track text, then " | " and the status text when there is one.
    void setTrackInfo(const QString& info);
    void setStatusInfo(const QString& info);
    // Busy while loading, buffering or stalled; the normal cursor otherwise.
    void handleCursor(QMediaPlayer::MediaStatus status);

    using QWidget::setStyleSheet;

    // For tests.
    QMediaPlayer* player() const { return m_player; }
    QMediaPlaylist* playlist() const { return m_playlist; }
    MP4VideoWidget* videoWidget() const { return m_videoWidget; }
    MP4HistogramWidget* histogramWidget() const { return m_videoHistogram; }
    MP4PlayListModel* playlistModel() const { return m_playlistModel; }
    QDialog* colorDialog() const { return m_colorDialog; }
    QString trackInfo() const { return m_trackInfo; }
    QString statusInfo() const { return m_statusInfo; }
    qint64 durationSeconds() const { return m_duration; }
    bool isListHidden() const { return m_bListHidden; }

signals:
    void fullScreenChanged(bool fullScreen);
    void sig_btnBackClicked();

public slots:
    void btnBackClicked();
    void btnHideShowListClicked();
    void open();
    void durationChanged(qint64 duration);
    void positionChanged(qint64 progress);
    void metaDataChanged();
    void previousClicked();
    void seek(int seconds);
    void jump(const QModelIndex& index);
    void playlistPositionChanged(int currentItem);
    void statusChanged(QMediaPlayer::MediaStatus status);
    void bufferingProgress(int progress);
    void videoAvailableChanged(bool available);
    void displayErrorMessage();
    void showColorDialog();
    void setStyleSheet();

private:
    void updateWindowTitle();

    QMediaPlayer* m_player = nullptr;      // child
    QMediaPlaylist* m_playlist = nullptr;  // child, set on the player
    MP4VideoWidget* m_videoWidget = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_labelDuration = nullptr;
    QPushButton* m_pBtnList = nullptr;
    QPushButton* m_colorButton = nullptr;
    QDialog* m_colorDialog = nullptr;  // child, built on first use
    QLabel* m_labelHistogram = nullptr;
    MP4HistogramWidget* m_videoHistogram = nullptr;
    QVideoProbe* m_probe = nullptr;
    MP4PlayListModel* m_playlistModel = nullptr;
    QAbstractItemView* m_playlistView = nullptr;
    QString m_trackInfo;
    QString m_statusInfo;
    qint64 m_duration = 0;  // whole seconds
    bool m_bListHidden = false;
};

// The media-framework player offscreen, over files ffmpeg makes at test time (H.264 and AAC of
// 10 s, and of 66 min 40 s with small pictures; an audio-only file; a file that is not media; an
// ".M3U" playlist), its sound going into a PulseAudio daemon of the test's own: the time text and
// the playlist rule from tables, the list model, the control strip, the video widget's full
// screen, the window's status texts, title and cursor, the dialog end to end (play, seek by the
// slider, previous, jump, the histogram fed by the video probe, close and hide), and the recording
// list's way in.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QBoxLayout>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMediaPlaylist>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QVideoWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FormCheck.h"
#include "ModalCloser.h"
#include "PulseDaemon.h"
#include "WidgetTestEnv.h"
#include "playback/MP4HistogramWidget.h"
#include "playback/MP4PlayListModel.h"
#include "playback/MP4PlayerControls.h"
#include "playback/MP4PlayerWnd.h"
#include "playback/MP4VideoWidget.h"
#include "playback/ZQLocalRecordListWgt.h"
#include "playback/ZQMP4PlayerDlg.h"

namespace {

using widgettest::waitFor;

// How long the player may take for a step: long, since the suite runs beside others.
constexpr int kWaitMs = 30000;

// ---- Tables without a player

TEST(MfPlayerRules, TimeText)
{
    // Both values are whole seconds, unlike the player's own position, which is in milliseconds.
    struct Case {
        qint64 position;
        qint64 duration;
        const char* text;
    };
    // Hours appear on both sides as soon as one value reaches 3600: for 65 of 4000, 4000 is 1 h, 6
    // min and 40 s, so the position is widened to 00:01:05 as well. 3599 still fits in minutes.
    // The text is empty when both values are zero; {5, 0} already gives a text.
    const Case cases[] = {
        {0, 0, ""},
        {0, 10, "00:00 / 00:10"},
        {5, 0, "00:05 / 00:00"},
        {65, 4000, "00:01:05 / 01:06:40"},
        {65, 200, "01:05 / 03:20"},
        {0, 3600, "00:00:00 / 01:00:00"},
        {59, 3599, "00:59 / 59:59"},
        {3599, 3599, "59:59 / 59:59"},
        {90000, 90000, "25:00:00 / 25:00:00"},  // a day and more still reads
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it; the streamed
    // pair tells which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(MP4PlayerWnd::durationText(c.position, c.duration).toStdString(), c.text)
            << c.position << " / " << c.duration;
}

TEST(MfPlayerRules, PreviousRestartsAfterFiveSeconds)
{
    // Here the position is in milliseconds, as the player reports it.
    struct Case {
        qint64 positionMs;
        bool restarts;
    };
    // The limit is strict: exactly 5000 ms still goes to the entry before, and 5001 ms restarts
    // the current one.
    const Case cases[] = {{0, false}, {4999, false}, {5000, false}, {5001, true}, {65000, true}};
    for (const Case& c : cases)
        EXPECT_EQ(MP4PlayerWnd::previousRestartsEntry(c.positionMs), c.restarts) << c.positionMs;
}

// ---- Files the tests play

class MfFiles {
public:
    // Makes the files in order and stops at the first failure, since the && chain skips what
    // follows. The result is also kept in m_ok, and a false return means the folder may be only
    // partly filled.
    bool make()
    {
        const std::string d = m_dir.path();
        // The lavfi sources have no end of their own, so -t sets the length of each file. The long
        // file has one frame per second and -g 10, which gives a key frame at least every 10 s, so
        // a seek to 65 s has one close by. Its 4000 s push the time text into hours, while the
        // tone's 200 s stay in minutes.
        m_ok = lvtest::runFfmpeg("-f lavfi -i testsrc2=size=160x120:rate=25 -f lavfi -i sine=frequency=440:sample_rate=16000 "
                                 "-t 10 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac '" + d + "/clip10.mp4'")
               && lvtest::runFfmpeg("-f lavfi -i testsrc2=size=32x32:rate=1 -f lavfi -i anullsrc=r=8000:cl=mono -t 4000 "
                                    "-c:v libx264 -preset ultrafast -g 10 -pix_fmt yuv420p -c:a aac -b:a 8k '" + d + "/long.mp4'")
               && lvtest::runFfmpeg("-f lavfi -i sine=frequency=440:sample_rate=8000 -t 200 -c:a aac -b:a 16k '" + d
                                    + "/tone.m4a'");
        // The suffix says video and the content is plain text, so the player takes the file as an
        // entry and fails only when it tries to load it.
        QFile notMedia(path("notmedia.mp4"));
        m_ok = m_ok && notMedia.open(QIODevice::WriteOnly) && notMedia.write("this is no media file\n") > 0;
        // Closing flushes the buffered text to disk, so the player later reads the whole file.
        // Closing a file that did not open does nothing.
        notMedia.close();
        // The entries are relative names, which the playlist loader resolves against the list's
        // own folder, so the list has to lie beside clip10.mp4 and tone.m4a.
        QFile list(path("list.M3U"));
        m_ok = m_ok && list.open(QIODevice::WriteOnly) && list.write("#EXTM3U\nclip10.mp4\ntone.m4a\n") > 0;
        return m_ok;
    }
    // Only builds the path; the file need not exist. Tests use this for names they create
    // themselves and for the log of the helper process.
    QString path(const char* name) const { return QString::fromStdString(m_dir.file(name)); }
    QUrl url(const char* name) const { return QUrl::fromLocalFile(path(name)); }

private:
    lvtest::TempDir m_dir{"lv-mfplayer"};
    bool m_ok = false;
};

// The rule looks at three things: the URL is local, the file exists, and its suffix is m3u in
// either case.
TEST(MfPlayerRules, PlaylistRule)
{
    lvtest::TempDir dir("lv-mfrule");
    // The three files hold the same single byte, so a different answer for clip.mp4 and lower.m3u
    // can only come from the name.
    for (const char* name : {"list.M3U", "lower.m3u", "clip.mp4"})
        ASSERT_TRUE(lvtest::writeFile(dir.file(name), {'x'})) << name;
    auto local = [&](const char* name) { return QUrl::fromLocalFile(QString::fromStdString(dir.file(name))); };
    struct Case {
        QUrl url;
        bool playlist;
    };
    // missing.m3u has the right suffix but no file behind it, and the remote list is not a local
    // file, so both count as ordinary entries. An empty URL is not a playlist either.
    const Case cases[] = {
        {local("list.M3U"), true},
        {local("lower.m3u"), true},
        {local("missing.m3u"), false},
        {QUrl("http://127.0.0.1:9/list.m3u"), false},
        {local("clip.mp4"), false},
        {QUrl(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MP4PlayerWnd::isPlaylistFile(c.url), c.playlist) << c.url.toString().toStdString();
}

// ---- The list model over a playlist of its own (no player)

TEST(MfPlayListModel, IndexesDataAndCache)
{
    // Without a playlist the model has to work as an empty list instead of touching a null
    // pointer.
    MP4PlayListModel model;
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.index(0, 0).isValid());

    // Declared after the model, so it is destroyed first; by then the test has already detached it
    // with setPlaylist(nullptr).
    QMediaPlaylist playlist;
    model.setPlaylist(&playlist);
    EXPECT_EQ(model.playlist(), &playlist);
    // The spy is connected before the first entry is added, so its count covers every insertion
    // the model passes on from here.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // The space and the percent sign check the name's decoding: fromLocalFile stores the percent
    // encoded as %25, and the model has to show it as a plain % again.
    playlist.addMedia(QMediaContent(QUrl::fromLocalFile("/tmp/a folder/first clip%.mp4")));
    playlist.addMedia(QMediaContent(QUrl("http://127.0.0.1:9/cams/second.mp4")));
    EXPECT_EQ(inserted.count(), 2);

    const QModelIndex first = model.index(0, 0);
    struct Case {
        const char* what;
        QModelIndex index;
        bool valid;
    };
    // The model is a flat list with one column. An index is valid only for column 0, a row from 0
    // to count - 1 and an invalid parent. With two entries, row 2 is the first one past the end.
    const Case cases[] = {
        {"index(0, 0)", model.index(0, 0), true},
        {"index(1, 0)", model.index(1, 0), true},
        {"index(0, 1)", model.index(0, 1), false},
        {"index(count, 0)", model.index(2, 0), false},
        {"index(-1, 0)", model.index(-1, 0), false},
        {"under a valid parent", model.index(0, 0, first), false},
        {"parent", model.parent(first), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.index.isValid(), c.valid) << c.what;
    EXPECT_EQ(model.rowCount(), 2);
    // A row has no children. If it reported the full count here, a view could walk into each row
    // as if it were a tree.
    EXPECT_EQ(model.rowCount(first), 0);
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.columnCount(first), 0);

    EXPECT_EQ(model.data(first).toString(), "first clip%.mp4");
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), "second.mp4");
    // Only the display text is offered. Other roles, and indexes that are not valid, give an empty
    // QVariant.
    EXPECT_FALSE(model.data(first, Qt::ToolTipRole).isValid());
    EXPECT_FALSE(model.data(QModelIndex()).isValid());
    EXPECT_FALSE(model.data(model.index(0, 1)).isValid());

    // A value set is shown until the playlist's entries change.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // setData keeps the value in the model and announces it with one dataChanged; the entry in the
    // playlist is not renamed.
    EXPECT_TRUE(model.setData(first, "named", Qt::EditRole));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.data(first).toString(), "named");
    // The new entry goes to the end and leaves row 0 where it was, yet the value set for row 0 is
    // gone and its file name shows again. The index taken earlier can still be used because the
    // row has not moved.
    playlist.addMedia(QMediaContent(QUrl::fromLocalFile("/tmp/third.mp4")));
    EXPECT_EQ(model.data(first).toString(), "first clip%.mp4");
    EXPECT_EQ(model.rowCount(), 3);

    // Detaching must also cut the signal connections. The spy then stays at 3, for the two first
    // entries and third.mp4, although the playlist itself grows to four.
    model.setPlaylist(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    playlist.addMedia(QMediaContent(QUrl::fromLocalFile("/tmp/fourth.mp4")));
    EXPECT_EQ(inserted.count(), 3);  // no longer connected
}

// ---- The control strip

bool sameIcon(const QIcon& icon, QStyle::StandardPixmap which)
{
    // QIcon has no equality operator, and two calls of standardIcon may give different cache keys
    // for the same picture, so the rendered 16-pixel images are compared.
    return icon.pixmap(16).toImage() == QApplication::style()->standardIcon(which).pixmap(16).toImage();
}

TEST(MfPlayerControls, StateMutingRateAndVolume)
{
    // If the style drew both icons of a pair alike, the icon checks below would pass whatever the
    // strip shows, so the test stops here in that case.
    ASSERT_FALSE(sameIcon(QApplication::style()->standardIcon(QStyle::SP_MediaPlay), QStyle::SP_MediaPause));
    ASSERT_FALSE(sameIcon(QApplication::style()->standardIcon(QStyle::SP_MediaVolume), QStyle::SP_MediaVolumeMuted));
    MP4PlayerControls controls;
    EXPECT_EQ(controls.objectName(), "MP4PlayerControls");
    // The buttons are found by object name, so renaming one in the strip breaks these tests even
    // when its behaviour is unchanged.
    auto* play = controls.findChild<QToolButton*>("playButton");
    auto* stop = controls.findChild<QToolButton*>("stopButton");
    auto* mute = controls.findChild<QToolButton*>("muteButton");
    auto* next = controls.findChild<QToolButton*>("nextButton");
    auto* previous = controls.findChild<QToolButton*>("previousButton");
    auto* volume = controls.findChild<QSlider*>("volumeSlider");
    auto* rate = controls.findChild<QComboBox*>("rateBox");
    ASSERT_TRUE(play && stop && mute && next && previous && volume && rate);
    EXPECT_EQ(controls.state(), QMediaPlayer::StoppedState);
    // In the stopped state there is nothing to stop, so the button starts disabled; the table
    // below checks that it follows the state.
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_TRUE(sameIcon(play->icon(), QStyle::SP_MediaPlay));
    EXPECT_TRUE(sameIcon(stop->icon(), QStyle::SP_MediaStop));
    EXPECT_TRUE(sameIcon(next->icon(), QStyle::SP_MediaSkipForward));
    EXPECT_TRUE(sameIcon(previous->icon(), QStyle::SP_MediaSkipBackward));
    EXPECT_TRUE(sameIcon(mute->icon(), QStyle::SP_MediaVolume));
    EXPECT_EQ(volume->minimum(), 0);
    EXPECT_EQ(volume->maximum(), 100);

    QSignalSpy plays(&controls, &MP4PlayerControls::play);
    QSignalSpy pauses(&controls, &MP4PlayerControls::pause);
    struct Step {
        QMediaPlayer::State state;
        bool iconChanges;  // false: the stored state again, nothing is touched
        bool stopEnabled;
        QStyle::StandardPixmap playIcon;
        const char* click;  // what a click on play emits then
    };
    // The rows build on each other: iconChanges compares a row with the state left by the row
    // before. The first row sets StoppedState on a strip that is already stopped, so nothing may
    // change.
    const Step steps[] = {
        {QMediaPlayer::StoppedState, false, false, QStyle::SP_MediaPlay, "play"},
        {QMediaPlayer::PlayingState, true, true, QStyle::SP_MediaPause, "pause"},
        {QMediaPlayer::PlayingState, false, true, QStyle::SP_MediaPause, "pause"},
        {QMediaPlayer::PausedState, true, true, QStyle::SP_MediaPlay, "play"},
        {QMediaPlayer::PausedState, false, true, QStyle::SP_MediaPlay, "play"},
        {QMediaPlayer::StoppedState, true, false, QStyle::SP_MediaPlay, "play"},
    };
    for (const Step& s : steps) {
        // A new cache key means that the icon was set anew, even if it looks the same. Going from
        // paused to stopped keeps the play picture, so only the key shows that the strip handled
        // the change.
        const qint64 before = play->icon().cacheKey();
        controls.setState(s.state);
        EXPECT_EQ(controls.state(), s.state);
        EXPECT_EQ(play->icon().cacheKey() != before, s.iconChanges) << s.state;
        EXPECT_EQ(stop->isEnabled(), s.stopEnabled) << s.state;
        EXPECT_TRUE(sameIcon(play->icon(), s.playIcon)) << s.state;
        // The spies count over the whole loop, so each step is judged by the difference from the
        // counts taken just before its click.
        const int p = plays.count();
        const int q = pauses.count();
        play->click();
        EXPECT_EQ(plays.count() - p, std::string(s.click) == "play" ? 1 : 0) << s.state;
        EXPECT_EQ(pauses.count() - q, std::string(s.click) == "pause" ? 1 : 0) << s.state;
        EXPECT_EQ(controls.state(), s.state);  // the strip never changes its state on its own
    }

    // Muting: a click asks for the opposite of the stored flag; the flag follows setMuted only.
    QSignalSpy muting(&controls, &MP4PlayerControls::changeMuting);
    // The stored flag is false, so the click asks for true, but the strip waits for the player to
    // confirm: isMuted stays false until setMuted is called.
    mute->click();
    ASSERT_EQ(muting.count(), 1);
    EXPECT_EQ(muting.at(0).at(0).toBool(), true);
    EXPECT_FALSE(controls.isMuted());
    qint64 key = mute->icon().cacheKey();
    // Setting the flag it already has leaves the icon alone, which the unchanged cache key shows.
    controls.setMuted(false);
    EXPECT_EQ(mute->icon().cacheKey(), key);
    controls.setMuted(true);
    EXPECT_TRUE(controls.isMuted());
    EXPECT_TRUE(sameIcon(mute->icon(), QStyle::SP_MediaVolumeMuted));
    key = mute->icon().cacheKey();
    controls.setMuted(true);
    EXPECT_EQ(mute->icon().cacheKey(), key);
    mute->click();
    EXPECT_EQ(muting.at(1).at(0).toBool(), false);
    controls.setMuted(false);
    EXPECT_TRUE(sameIcon(mute->icon(), QStyle::SP_MediaVolume));

    // Stop, next and previous are plain requests.
    QSignalSpy stops(&controls, &MP4PlayerControls::stop);
    QSignalSpy nexts(&controls, &MP4PlayerControls::next);
    QSignalSpy previouses(&controls, &MP4PlayerControls::previous);
    // The stop button is disabled while stopped, and click() on a disabled button does nothing, so
    // the strip has to be in the playing state first.
    controls.setState(QMediaPlayer::PlayingState);
    stop->click();
    next->click();
    previous->click();
    EXPECT_EQ(stops.count(), 1);
    EXPECT_EQ(nexts.count(), 1);
    EXPECT_EQ(previouses.count(), 1);

    // Rates: the three items, a value found by the fuzzy rule, a new one appended once.
    EXPECT_EQ(rate->count(), 3);
    EXPECT_EQ(rate->currentText(), "1.0x");
    EXPECT_DOUBLE_EQ(controls.playbackRate(), 1.0);
    struct RateCase {
        float rate;
        int count;
        int current;
        const char* text;
    };
    // The box starts with 0.5x, 1.0x and 2.0x. 1.5 matches none of them, so it is appended at
    // index 3 and the count becomes 4; the second 1.5 finds that item and adds nothing. 1.0000001
    // is close enough to 1.0 to select index 1 instead of making a fifth item.
    const RateCase rates[] = {
        {2.0f, 3, 2, "2.0x"}, {1.0f, 3, 1, "1.0x"}, {1.5f, 4, 3, "1.5x"}, {1.5f, 4, 3, "1.5x"},
        {0.5f, 4, 0, "0.5x"}, {1.0000001f, 4, 1, "1.0x"}, {1.5f, 4, 3, "1.5x"},
    };
    for (const RateCase& r : rates) {
        controls.setPlaybackRate(r.rate);
        EXPECT_EQ(rate->count(), r.count) << r.rate;
        EXPECT_EQ(rate->currentIndex(), r.current) << r.rate;
        EXPECT_EQ(rate->currentText().toStdString(), r.text) << r.rate;
    }
    EXPECT_DOUBLE_EQ(controls.playbackRate(), 1.5);
    QSignalSpy rateChanges(&controls, &MP4PlayerControls::changeRate);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // test sends it by hand. The single changeRate shows that the index change alone asks for
    // nothing.
    rate->setCurrentIndex(0);
    emit rate->activated(0);
    ASSERT_EQ(rateChanges.count(), 1);
    EXPECT_DOUBLE_EQ(rateChanges.at(0).at(0).toDouble(), 0.5);

    // Volume: set from the player, asked for by moving the slider.
    QSignalSpy volumes(&controls, &MP4PlayerControls::changeVolume);
    // A volume coming from the player must not be sent back as a request; otherwise the strip and
    // the player would keep answering each other.
    controls.setVolume(30);
    EXPECT_EQ(controls.volume(), 30);
    EXPECT_EQ(volumes.count(), 0);
    // With the slider held down, setSliderPosition emits sliderMoved just as a mouse drag does.
    // The whole gesture must lead to one request.
    volume->setSliderDown(true);
    volume->setSliderPosition(70);
    volume->setSliderDown(false);
    ASSERT_EQ(volumes.count(), 1);
    EXPECT_EQ(volumes.at(0).at(0).toInt(), 70);
    EXPECT_EQ(controls.volume(), 70);
}

// ---- The video widget

bool keyAccepted(QWidget* w, int key, Qt::KeyboardModifiers mods)
{
    // A key event is created as accepted. Clearing the flag first means that a true result can
    // only come from a handler that took the key.
    QKeyEvent press(QEvent::KeyPress, key, mods);
    press.setAccepted(false);
    QApplication::sendEvent(w, &press);
    return press.isAccepted();
}

TEST(MfVideoWidget, FullScreenByDoubleClickEscapeAndAltEnter)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* video = new MP4VideoWidget(&window);
    layout->addWidget(video);
    window.resize(320, 240);
    window.show();
    EXPECT_EQ(video->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    EXPECT_EQ(video->sizePolicy().verticalPolicy(), QSizePolicy::Ignored);
    // The black background has to be set for all three colour groups, or the area around the
    // picture would change colour when the window loses focus or is disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(video->palette().color(group, QPalette::Window), QColor(Qt::black)) << group;
    EXPECT_TRUE(video->testAttribute(Qt::WA_OpaquePaintEvent));

    QSignalSpy fullScreen(video, &QVideoWidget::fullScreenChanged);
    QTest::mouseDClick(video, Qt::LeftButton);
    EXPECT_TRUE(video->isFullScreen());
    // The last field is the state after the key. Each row starts from the state the row before
    // left, so the rows cannot be reordered freely; the double click above makes the first one
    // start in full screen.
    struct Key {
        int key;
        Qt::KeyboardModifiers mods;
        bool accepted;
        bool fullScreenAfter;
    };
    // The Enter key of the number pad carries KeypadModifier along with Alt, so Alt has to be
    // tested as a bit and not by comparing the whole modifier set.
    const Key keys[] = {
        {Qt::Key_A, Qt::NoModifier, false, true},           // other keys go to the base
        {Qt::Key_Return, Qt::AltModifier, false, true},     // Return is not Enter
        {Qt::Key_Escape, Qt::NoModifier, true, false},      // leaves full screen
        {Qt::Key_Escape, Qt::NoModifier, false, false},     // outside full screen: the base's
        {Qt::Key_Enter, Qt::NoModifier, false, false},      // Enter without Alt
        {Qt::Key_Enter, Qt::AltModifier, true, true},       // toggles
        {Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier, true, false},
    };
    for (const Key& k : keys) {
        EXPECT_EQ(keyAccepted(video, k.key, k.mods), k.accepted) << k.key << " " << int(k.mods);
        EXPECT_EQ(video->isFullScreen(), k.fullScreenAfter) << k.key << " " << int(k.mods);
    }
    QTest::mouseDClick(video, Qt::LeftButton);
    EXPECT_TRUE(video->isFullScreen());
    QTest::mouseDClick(video, Qt::LeftButton);
    EXPECT_FALSE(video->isFullScreen());
    EXPECT_EQ(video->parentWidget(), &window);  // back in the window
    // Six changes: double click on, Escape off, Alt+Enter on, Alt+Enter from the keypad off, then
    // two double clicks, on and off. A higher count would mean that a key which should do nothing
    // had switched the mode.
    EXPECT_EQ(fullScreen.count(), 6);
}

// ---- The window and the dialog with a player

class MfPlayer : public ::testing::Test {
protected:
    // Runs once for the suite, since encoding the files and starting the daemon are slow. Failures
    // are only recorded here; SetUp reports them for each test.
    static void SetUpTestSuite()
    {
        s_files = new MfFiles;
        s_filesMade = s_files->make();
        s_pulse = new lvtest::PulseDaemon;
        s_pulseUp = s_pulse->start();
        if (s_pulseUp) {
            s_pulse->joinAsClient();  // before the first player: its sound goes to the daemon's null sink
            // The daemon ends itself after a while without clients; one stays for the suite.
            s_keepAlive = new chtest::Child({"/usr/bin/pactl", "subscribe"}, s_pulse->env(),
                                            s_files->path("subscribe.log").toStdString());
        }
    }
    // The order matters: the helper client goes before the daemon it is connected to, and before
    // the files, because its log lies in their folder.
    static void TearDownTestSuite()
    {
        delete s_keepAlive;
        s_keepAlive = nullptr;
        if (s_pulse)
            s_pulse->stop();
        delete s_files;
        s_files = nullptr;
        delete s_pulse;
        s_pulse = nullptr;
    }
    // A fatal failure or a skip here keeps the test body from running, so the bodies can take the
    // daemon and the files for granted.
    void SetUp() override
    {
        if (!s_pulseUp)
            LV_SKIP_OR_FAIL("no PulseAudio daemon: " + s_pulse->why());
        ASSERT_TRUE(s_filesMade) << "ffmpeg could not make the test files";
    }

    static QUrl url(const char* name) { return s_files->url(name); }

    // Waits for the player's state and media status (loaded or buffered).
    static bool playing(MP4PlayerWnd* w, int ms = kWaitMs)
    {
        // Both conditions are needed: the player can report PlayingState while the media is still
        // loading, and the checks that follow need media that is really running.
        return waitFor(
            [w] {
                return w->player()->state() == QMediaPlayer::PlayingState
                       && w->player()->mediaStatus() == QMediaPlayer::BufferedMedia;
            },
            ms);
    }

    // Moves the slider as a user drags it to `seconds` and lets go.
    static void dragSlider(MP4PlayerWnd* w, int seconds)
    {
        // The slider counts in seconds, and Qt limits a position to its range. Its maximum is 0
        // until the duration is known, so a caller has to wait for the duration first, or every
        // drag would end at 0.
        auto* slider = w->findChild<QSlider*>("slider");
        slider->setSliderDown(true);
        slider->setSliderPosition(seconds);
        slider->setSliderDown(false);
    }
    static QString timeText(MP4PlayerWnd* w) { return w->findChild<QLabel*>("labelDuration")->text(); }

    // Shared by all tests of the suite: created in SetUpTestSuite, deleted in TearDownTestSuite,
    // and only read by the tests between.
    static inline lvtest::PulseDaemon* s_pulse = nullptr;
    static inline chtest::Child* s_keepAlive = nullptr;
    static inline bool s_pulseUp = false;
    static inline MfFiles* s_files = nullptr;
    static inline bool s_filesMade = false;
};

TEST_F(MfPlayer, WindowParts)
{
    MP4PlayerWnd w;
    EXPECT_EQ(w.objectName(), "MP4PlayerWnd");
    EXPECT_TRUE(w.isPlayerAvailable());
    auto* view = w.findChild<QListView*>("playlistView");
    auto* slider = w.findChild<QSlider*>("slider");
    auto* label = w.findChild<QLabel*>("labelDuration");
    auto* histogramLabel = w.findChild<QLabel*>("labelHistogram");
    auto* back = w.findChild<QPushButton*>("btnBack");
    auto* controls = w.findChild<MP4PlayerControls*>("controls");
    auto* list = w.findChild<QPushButton*>("showHideListButton");
    auto* color = w.findChild<QPushButton*>("colorButton");
    ASSERT_TRUE(view && slider && label && histogramLabel && back && controls && list && color);
    EXPECT_EQ(view->model(), w.playlistModel());
    EXPECT_EQ(slider->orientation(), Qt::Horizontal);
    EXPECT_EQ(slider->maximumHeight(), 20);
    // No media is loaded yet, so the range is empty and the time text is the empty one for 0 of 0.
    EXPECT_EQ(slider->maximum(), 0);
    EXPECT_EQ(histogramLabel->text(), "Histogram:");
    EXPECT_EQ(w.histogramWidget()->maximumHeight(), 20);
    EXPECT_EQ(controls->maximumHeight(), 40);
    EXPECT_EQ(list->text(), "List");
    EXPECT_EQ(color->text(), "Color Options...");
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(w.durationSeconds(), 0);
    EXPECT_FALSE(w.isListHidden());
    EXPECT_EQ(w.player()->playlist(), w.playlist());
    EXPECT_EQ(w.windowTitle(), "");

    // isVisible is true only when the parents are shown as well, while isHidden tells whether the
    // widget itself is hidden. The window is therefore shown before isVisible is checked.
    w.show();
    EXPECT_TRUE(back->isHidden());
    EXPECT_TRUE(color->isHidden());
    EXPECT_FALSE(color->isEnabled());
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(w.histogramWidget()->isHidden());

    // The list button: the first click hides the list; the flag follows the view.
    list->click();
    EXPECT_TRUE(view->isHidden());
    EXPECT_TRUE(w.isListHidden());
    list->click();
    EXPECT_FALSE(view->isHidden());
    EXPECT_FALSE(w.isListHidden());
    // showList has to move the flag together with the view; if they differed, the next click on
    // the button would need two presses to have an effect.
    w.showList(false);
    EXPECT_TRUE(view->isHidden());
    EXPECT_TRUE(w.isListHidden());
    w.showList(true);
    EXPECT_FALSE(view->isHidden());
    EXPECT_FALSE(w.isListHidden());

    // The back button's signal; fullScreenChanged is never emitted.
    QSignalSpy backs(&w, &MP4PlayerWnd::sig_btnBackClicked);
    // click() works on a hidden button as long as it is enabled, so the signal can be checked
    // although the button does not show.
    back->click();
    EXPECT_EQ(backs.count(), 1);

    // The colour button follows the video's availability (it stays hidden).
    w.videoAvailableChanged(true);
    EXPECT_TRUE(color->isEnabled());
    w.videoAvailableChanged(false);
    EXPECT_FALSE(color->isEnabled());
}

TEST_F(MfPlayer, StatusTextsTitleAndCursor)
{
    MP4PlayerWnd w;
    w.setTrackInfo("Artist - Song");
    EXPECT_EQ(w.windowTitle(), "Artist - Song");
    struct Case {
        QMediaPlayer::MediaStatus status;
        const char* text;  // nullptr: unchanged
        bool busy;
    };
    // The StalledMedia rows put a text in place, so the empty text after them proves that the next
    // status clears it. EndOfMedia comes right after LoadingMedia: the text stays "Loading..."
    // while the busy cursor goes away.
    const Case cases[] = {
        {QMediaPlayer::LoadingMedia, "Loading...", true},
        {QMediaPlayer::UnknownMediaStatus, "", false},
        {QMediaPlayer::StalledMedia, "Media Stalled", true},
        {QMediaPlayer::NoMedia, "", false},
        {QMediaPlayer::StalledMedia, "Media Stalled", true},
        {QMediaPlayer::LoadedMedia, "", false},
        {QMediaPlayer::BufferingMedia, "", true},
        {QMediaPlayer::StalledMedia, "Media Stalled", true},
        {QMediaPlayer::BufferedMedia, "", false},
        {QMediaPlayer::LoadingMedia, "Loading...", true},
        {QMediaPlayer::EndOfMedia, nullptr, false},
        {QMediaPlayer::InvalidMedia, "", false},  // the player's error text, none yet
    };
    for (const Case& c : cases) {
        // Taken before the call, because a row with a null text expects the status from the
        // previous row to remain.
        const QString before = w.statusInfo();
        w.statusChanged(c.status);
        const QString expect = c.text != nullptr ? QString::fromUtf8(c.text) : before;
        EXPECT_EQ(w.statusInfo(), expect) << c.status;
        // The title joins the track info and the status with a bar, and leaves the bar out when
        // the status is empty.
        EXPECT_EQ(w.windowTitle(), expect.isEmpty() ? QString("Artist - Song") : "Artist - Song | " + expect)
            << c.status;
        EXPECT_EQ(w.cursor().shape(), c.busy ? Qt::BusyCursor : Qt::ArrowCursor) << c.status;
    }
    w.bufferingProgress(42);
    EXPECT_EQ(w.statusInfo(), "Buffering 42%");
    EXPECT_EQ(w.windowTitle(), "Artist - Song | Buffering 42%");
    w.setStatusInfo(QString());
    EXPECT_EQ(w.windowTitle(), "Artist - Song");
    // Called on its own, handleCursor changes only the cursor.
    w.handleCursor(QMediaPlayer::BufferingMedia);
    EXPECT_EQ(w.cursor().shape(), Qt::BusyCursor);
    w.handleCursor(QMediaPlayer::EndOfMedia);
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MfPlayer, BadInputShowsTheErrorAndNothingElse)
{
    MP4PlayerWnd w;
    w.show();
    w.setTrackInfo("Clip");
    QStringList titles;
    // The loading text may be replaced before a wait gets to look at it, so every title is
    // recorded as it is set and searched afterwards.
    QObject::connect(&w, &QWidget::windowTitleChanged, &w, [&](const QString& t) { titles << t; });
    modaltest::ModalCloser closer(modaltest::closeWindow(), 100, 0);  // any box that came would show here

    struct Case {
        const char* what;
        QUrl url;
        int entries;  // the playlist's count after it
    };
    // startPlay appends and does not replace, so the count grows by one with each row. The missing
    // m3u fails the playlist rule and is added as a plain entry.
    const Case cases[] = {
        {"not media", url("notmedia.mp4"), 1},
        {"missing file", QUrl::fromLocalFile("/nonexistent/lv/missing.mp4"), 2},
        {"missing m3u", QUrl::fromLocalFile("/nonexistent/lv/missing.m3u"), 3},
    };
    for (const Case& c : cases) {
        titles.clear();
        w.startPlay(c.url);
        // Checked right after the call, before the wait: once the player gives up on the entry,
        // the current index falls back to -1.
        EXPECT_EQ(w.playlist()->mediaCount(), c.entries) << c.what;
        EXPECT_EQ(w.playlist()->currentIndex(), c.entries - 1) << c.what;
        // The player gives up on the entry: no media, no current entry, its error in the status.
        ASSERT_TRUE(waitFor(
            [&] {
                return w.player()->mediaStatus() == QMediaPlayer::NoMedia && w.playlist()->currentIndex() == -1
                       && !w.player()->errorString().isEmpty() && w.statusInfo() == w.player()->errorString();
            },
            kWaitMs))
            << c.what << ": " << w.statusInfo().toStdString() << " | " << titles.join(", ").toStdString();
        EXPECT_EQ(w.statusInfo(), w.player()->errorString()) << c.what;
        EXPECT_EQ(w.windowTitle(), "Clip | " + w.player()->errorString()) << c.what;
        EXPECT_TRUE(titles.contains("Clip | Loading...")) << c.what << ": " << titles.join(", ").toStdString();
        // The next row starts from a stopped player, so what it waits for is not mixed with
        // playback of this one.
        w.player()->stop();
    }
    EXPECT_TRUE(closer.seen().empty());
    // The remote m3u is one entry, not loaded (the player never reaches it here).
    w.addToPlaylist({QUrl("http://127.0.0.1:9/list.m3u")});
    // Three entries from the table and this one; adding does not open the address, and the model
    // shows the last part of the URL's path.
    EXPECT_EQ(w.playlist()->mediaCount(), 4);
    EXPECT_EQ(w.playlistModel()->data(w.playlistModel()->index(3, 0)).toString(), "list.m3u");
    EXPECT_EQ(w.playlistModel()->data(w.playlistModel()->index(2, 0)).toString(), "missing.m3u");
    w.setStatusInfo(QString());
    EXPECT_EQ(w.windowTitle(), "Clip");

    // A file that plays after them clears the status.
    w.setStatusInfo("stale");
    w.startPlay(url("clip10.mp4"));
    ASSERT_TRUE(playing(&w)) << w.statusInfo().toStdString();
    EXPECT_EQ(w.statusInfo(), "");
    EXPECT_EQ(w.playlist()->mediaCount(), 5);
}

TEST_F(MfPlayer, PlaylistFileLoadsItsEntries)
{
    MP4PlayerWnd w;
    // The list's content arrives later, hence the wait. The count of 2 also shows that the list
    // file itself does not become an entry.
    w.addToPlaylist({url("list.M3U")});
    ASSERT_TRUE(waitFor([&] { return w.playlist()->mediaCount() == 2; }, kWaitMs)) << w.playlist()->mediaCount();
    MP4PlayListModel* model = w.playlistModel();
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->data(model->index(0, 0)).toString(), "clip10.mp4");
    EXPECT_EQ(model->data(model->index(1, 0)).toString(), "tone.m4a");
    // Adding changes neither the current entry nor the state.
    EXPECT_EQ(w.player()->state(), QMediaPlayer::StoppedState);
    // Plain entries are added at once, so no wait is needed: two from the list, the long file, and
    // the remote list as a single entry.
    w.addToPlaylist({url("long.mp4"), QUrl("http://127.0.0.1:9/list.m3u")});
    EXPECT_EQ(model->rowCount(), 4);
    EXPECT_EQ(w.player()->state(), QMediaPlayer::StoppedState);
}

TEST_F(MfPlayer, DialogForm)
{
    ZQMP4PlayerDlg dlg;
    const std::vector<formcheck::Row> rows = {
        {"ZQMP4PlayerDlg", "ZQMP4PlayerDlg", "", "886x491", "", "Dialog"},
        {"verticalLayout", "QVBoxLayout", "ZQMP4PlayerDlg", "", "", "spacing=1;margins=0,0,0,0"},
        {"widget_player", "QWidget", "ZQMP4PlayerDlg", "", "verticalLayout", ""},
        {"label", "QLabel", "ZQMP4PlayerDlg", "max 16777215x20", "verticalLayout", "(empty)"},
        {"MP4PlayerWnd", "MP4PlayerWnd", "widget_player", "", "", ""},
    };
    // The check gives a list of findings. Joining them and comparing with an empty text prints all
    // of them in one failure.
    EXPECT_EQ(formcheck::check(&dlg, rows).join("\n").toStdString(), "");
    // The player window sits in the container through a horizontal layout of default margins.
    auto* inner = qobject_cast<QHBoxLayout*>(dlg.findChild<QWidget*>("widget_player")->layout());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->indexOf(dlg.playerWnd()), 0);
    // The default margin depends on the style in use, so it is read from the style and not written
    // as a number.
    const int margin = dlg.style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    EXPECT_EQ(inner->contentsMargins().left(), margin);
}

TEST_F(MfPlayer, DialogPlaysSeeksAndStops)
{
    ZQMP4PlayerDlg dlg;
    EXPECT_EQ(dlg.objectName(), "ZQMP4PlayerDlg");
    EXPECT_EQ(dlg.windowTitle(), "Dialog");
    EXPECT_EQ(dlg.size(), QSize(886, 491));
    EXPECT_EQ(dlg.windowType(), Qt::Dialog);
    for (Qt::WindowType hint : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
        EXPECT_TRUE(dlg.windowFlags().testFlag(hint)) << hint;
    auto* label = dlg.findChild<QLabel*>("label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->maximumHeight(), 20);
    EXPECT_EQ(label->text(), "");
    MP4PlayerWnd* w = dlg.playerWnd();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), dlg.findChild<QWidget*>("widget_player"));
    // The player window already exists here. Another call has to keep it, since a second window
    // would leave the pointers held by callers on the wrong one.
    dlg.initUI();
    EXPECT_EQ(dlg.playerWnd(), w);  // once only
    EXPECT_TRUE(w->isPlayerAvailable());

    dlg.show();
    auto* view = w->findChild<QListView*>("playlistView");
    EXPECT_TRUE(view->isVisible());

    // The 10 s clip: the list hidden, the last entry playing, its time text.
    dlg.startPlay(url("clip10.mp4"));
    EXPECT_TRUE(view->isHidden());
    EXPECT_TRUE(w->isListHidden());
    ASSERT_TRUE(playing(w)) << w->statusInfo().toStdString();
    EXPECT_EQ(w->playlist()->currentIndex(), 0);
    // The duration becomes known only after loading, some time after the call, and it sets the
    // slider's range. The wait keeps the drag below from being cut to 0.
    ASSERT_TRUE(waitFor([&] { return w->durationSeconds() == 10; }, kWaitMs)) << w->durationSeconds();
    EXPECT_EQ(w->findChild<QSlider*>("slider")->maximum(), 10);
    auto* controls = w->findChild<MP4PlayerControls*>("controls");
    EXPECT_EQ(controls->state(), QMediaPlayer::PlayingState);
    EXPECT_TRUE(w->player()->isVideoAvailable());

    // At the start by the slider, paused: "00:00 / 00:10".
    w->player()->pause();
    ASSERT_TRUE(waitFor([&] { return w->player()->state() == QMediaPlayer::PausedState; }, kWaitMs));
    dragSlider(w, 0);
    EXPECT_TRUE(waitFor([&] { return timeText(w) == "00:00 / 00:10"; }, kWaitMs)) << timeText(w).toStdString();
    // Playback has to go on, because the sound check and the histogram need fresh samples and
    // frames.
    w->player()->play();
    ASSERT_TRUE(playing(w)) << w->statusInfo().toStdString();

    // The sound plays into the test's own daemon.
    EXPECT_TRUE(waitFor(
        [&] { return s_pulse->pactl({"list", "short", "sink-inputs"}).find("protocol-native") != std::string::npos; },
        kWaitMs));

    // Frames reach the histogram through the video probe and paint red bars.
    MP4HistogramWidget* histogram = w->histogramWidget();
    // Waits for one bar above zero. This is an ASSERT because the count of red pixels below means
    // nothing while all bars are empty.
    ASSERT_TRUE(waitFor(
        [&] {
            for (qreal v : histogram->histogram())
                if (v > 0)
                    return true;
            return false;
        },
        kWaitMs));
    EXPECT_EQ(histogram->histogram().size(), 128);
    // In this format the pixels are opaque, so they can be compared directly with qRgb(255, 0, 0).
    const QImage bars = histogram->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int red = 0;
    for (int y = 0; y < bars.height(); ++y)
        for (int x = 0; x < bars.width(); ++x)
            red += bars.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
    EXPECT_GT(red, 0);
    // The time moves on while it plays.
    EXPECT_TRUE(waitFor([&] { return timeText(w).endsWith(" / 00:10") && timeText(w) != "00:00 / 00:10"; }, kWaitMs))
        << timeText(w).toStdString();
    EXPECT_TRUE(widgettest::saveShot(&dlg, "mf_player_playing"));

    // The long file: the last entry again; seek by the slider to 65 s.
    dlg.startPlay(url("long.mp4"));
    EXPECT_EQ(w->playlist()->mediaCount(), 2);
    EXPECT_EQ(w->playlist()->currentIndex(), 1);
    ASSERT_TRUE(playing(w)) << w->statusInfo().toStdString();
    ASSERT_TRUE(waitFor([&] { return w->durationSeconds() == 4000; }, kWaitMs)) << w->durationSeconds();
    EXPECT_EQ(w->findChild<QSlider*>("slider")->maximum(), 4000);
    w->player()->pause();
    ASSERT_TRUE(waitFor([&] { return w->player()->state() == QMediaPlayer::PausedState; }, kWaitMs));
    dragSlider(w, 65);
    EXPECT_TRUE(waitFor([&] { return timeText(w) == "00:01:05 / 01:06:40"; }, kWaitMs)) << timeText(w).toStdString();
    EXPECT_EQ(w->findChild<QSlider*>("slider")->value(), 65);

    // Previous after the first five seconds: back to the start of the entry.
    w->previousClicked();
    EXPECT_TRUE(waitFor([&] { return w->player()->position() < 1000; }, kWaitMs)) << w->player()->position();
    EXPECT_EQ(w->playlist()->currentIndex(), 1);
    // Within them: the entry before.
    w->previousClicked();
    EXPECT_EQ(w->playlist()->currentIndex(), 0);
    // The view's current row has to follow the playlist, also when the change comes from a button
    // and not from the list.
    EXPECT_EQ(w->playlistModel()->index(0, 0), view->currentIndex());

    // The audio-only file.
    dlg.startPlay(url("tone.m4a"));
    EXPECT_EQ(w->playlist()->currentIndex(), 2);
    ASSERT_TRUE(playing(w)) << w->statusInfo().toStdString();
    ASSERT_TRUE(waitFor([&] { return w->durationSeconds() == 200; }, kWaitMs)) << w->durationSeconds();
    // Sound alone must play without a video. The 200 s stay below an hour, so the same 65 s now
    // read 01:05.
    EXPECT_FALSE(w->player()->isVideoAvailable());
    w->player()->pause();
    ASSERT_TRUE(waitFor([&] { return w->player()->state() == QMediaPlayer::PausedState; }, kWaitMs));
    dragSlider(w, 65);
    EXPECT_TRUE(waitFor([&] { return timeText(w) == "01:05 / 03:20"; }, kWaitMs)) << timeText(w).toStdString();

    // A click on the list button now shows the list; jump plays a row.
    w->findChild<QPushButton*>("showHideListButton")->click();
    EXPECT_TRUE(view->isVisible());
    // An invalid index, such as a click on the empty part of the list, leaves the current entry as
    // it is.
    w->jump(QModelIndex());
    EXPECT_EQ(w->playlist()->currentIndex(), 2);
    w->jump(w->playlistModel()->index(0, 0));
    EXPECT_EQ(w->playlist()->currentIndex(), 0);
    ASSERT_TRUE(playing(w)) << w->statusInfo().toStdString();
    EXPECT_EQ(view->currentIndex().row(), 0);

    // Hiding the dialog stops; the playlist and the window stay.
    dlg.hide();
    EXPECT_EQ(w->player()->state(), QMediaPlayer::StoppedState);
    EXPECT_EQ(w->playlist()->mediaCount(), 3);
    dlg.show();
    // The same clip is added a second time; entries are not merged, so the count goes from 3 to 4.
    dlg.startPlay(url("clip10.mp4"));
    ASSERT_TRUE(playing(w)) << w->statusInfo().toStdString();
    EXPECT_EQ(w->playlist()->mediaCount(), 4);
    // Closing has the same effect as hiding. The window and its playlist are kept, so the dialog
    // can be opened again with its entries.
    dlg.close();
    EXPECT_EQ(w->player()->state(), QMediaPlayer::StoppedState);
    EXPECT_EQ(controls->state(), QMediaPlayer::StoppedState);
    EXPECT_EQ(w->playlist()->mediaCount(), 4);
    EXPECT_EQ(dlg.playerWnd(), w);
}

TEST_F(MfPlayer, ControlStripDrivesThePlayer)
{
    MP4PlayerWnd w;
    w.show();
    auto* controls = w.findChild<MP4PlayerControls*>("controls");
    // The strip takes over the player's volume when the window is built, before any volume signal
    // has been sent.
    EXPECT_EQ(controls->volume(), w.player()->volume());
    w.startPlay(url("clip10.mp4"));
    ASSERT_TRUE(playing(&w));
    auto* play = controls->findChild<QToolButton*>("playButton");
    play->click();
    // The strip does not change its state on its own, so reaching PausedState here shows the full
    // way round: click, request, player, and the player's signal back to the strip.
    EXPECT_TRUE(waitFor([&] { return controls->state() == QMediaPlayer::PausedState; }, kWaitMs));
    play->click();
    EXPECT_TRUE(waitFor([&] { return controls->state() == QMediaPlayer::PlayingState; }, kWaitMs));
    controls->findChild<QToolButton*>("muteButton")->click();
    // Both sides are checked: the player took the request and the strip's flag followed it.
    EXPECT_TRUE(waitFor([&] { return w.player()->isMuted() && controls->isMuted(); }, kWaitMs));
    controls->findChild<QToolButton*>("muteButton")->click();
    EXPECT_TRUE(waitFor([&] { return !w.player()->isMuted() && !controls->isMuted(); }, kWaitMs));
    // This goes the other way: a change made on the player itself has to reach the strip.
    w.player()->setVolume(40);
    EXPECT_TRUE(waitFor([&] { return controls->volume() == 40; }, kWaitMs));
    auto* rate = controls->findChild<QComboBox*>("rateBox");
    // Index 2 is the 2.0x item; activated is sent by hand because setCurrentIndex does not count
    // as a user's choice.
    rate->setCurrentIndex(2);
    emit rate->activated(2);
    EXPECT_DOUBLE_EQ(w.player()->playbackRate(), 2.0);
    controls->findChild<QToolButton*>("stopButton")->click();
    EXPECT_TRUE(waitFor([&] { return controls->state() == QMediaPlayer::StoppedState; }, kWaitMs));
}

TEST_F(MfPlayer, ColourDialogFollowsTheVideo)
{
    MP4PlayerWnd w;
    w.show();
    // The dialog is made on first use, so there is none before showColorDialog is called.
    EXPECT_EQ(w.colorDialog(), nullptr);
    // Set before the dialog exists, so its slider can show 20 only if the values are read from the
    // video widget when the dialog is built.
    w.videoWidget()->setBrightness(20);
    w.showColorDialog();
    QDialog* dialog = w.colorDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parentWidget(), &w);
    EXPECT_EQ(dialog->windowTitle(), "Color Options");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    const QList<QSlider*> sliders = dialog->findChildren<QSlider*>();
    ASSERT_EQ(sliders.size(), 4);
    for (QSlider* s : sliders) {
        EXPECT_EQ(s->minimum(), -100);
        EXPECT_EQ(s->maximum(), 100);
    }
    // In form order: brightness, contrast, hue, saturation.
    auto* form = qobject_cast<QFormLayout*>(dialog->layout());
    ASSERT_NE(form, nullptr);
    // findChildren promises no useful order for the reader, so each slider is taken from its form
    // row, next to the label that names it.
    auto slider = [&](int row) { return qobject_cast<QSlider*>(form->itemAt(row, QFormLayout::FieldRole)->widget()); };
    const char* labels[] = {"Brightness", "Contrast", "Hue", "Saturation"};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget())->text(), labels[row]);
    EXPECT_EQ(slider(0)->value(), 20);
    // The sliders and the video widget are tied in both directions: a drag changes the contrast,
    // and a hue set on the widget moves its slider.
    slider(1)->setSliderDown(true);
    slider(1)->setSliderPosition(-40);
    slider(1)->setSliderDown(false);
    EXPECT_EQ(w.videoWidget()->contrast(), -40);
    w.videoWidget()->setHue(33);
    EXPECT_EQ(slider(2)->value(), 33);
    w.videoWidget()->setSaturation(-7);
    EXPECT_EQ(slider(3)->value(), -7);

    // Looks for a push button without a name, so a second one in this dialog could be found in
    // place of Close.
    auto* close = dialog->findChild<QPushButton*>();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "Close");
    close->click();
    EXPECT_FALSE(dialog->isVisible());
    // Close only hides the dialog. Showing it again gives the same object, with its connections to
    // the video widget still in place.
    w.showColorDialog();
    EXPECT_EQ(w.colorDialog(), dialog);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(MfPlayer, OpenAddsTheChosenFiles)
{
    MP4PlayerWnd w;
    w.show();
    // open() waits in the file dialog until that is closed, so the helper that answers it has to
    // be set up before the call.
    modaltest::ModalCloser closer(modaltest::chooseFile(s_files->path("clip10.mp4")), 10000);
    w.open();
    ASSERT_EQ(closer.classes(), QStringList{"QFileDialog"});
    EXPECT_EQ(closer.seen().at(0).title, "Open Files");
    EXPECT_EQ(w.playlist()->mediaCount(), 1);
    // Choosing a file only adds it to the list; playing stays a separate step.
    EXPECT_EQ(w.player()->state(), QMediaPlayer::StoppedState);
    // Cancelling gives no files, and the playlist has to stay as it was.
    modaltest::ModalCloser cancel(modaltest::cancel(), 10000);
    w.open();
    EXPECT_EQ(w.playlist()->mediaCount(), 1);
}

TEST_F(MfPlayer, RecordingListOpensTheDialog)
{
    // Held by a smart pointer so that the test can destroy the list itself at the end and watch
    // what happens to the dialog.
    auto owner = std::make_unique<ZQLocalRecordListWgt>();
    ZQLocalRecordListWgt& list = *owner;
    list.show();
    struct Case {
        const char* what;
        // A callable and not a path, because the slot has two overloads, one taking QFileInfo and
        // one taking QString, and they follow different rules.
        std::function<void()> call;
        int entries;      // the playlist's count after it (0: no dialog yet)
        QString last;     // the last entry's local path
    };
    const QString clip = s_files->path("clip10.mp4");
    // The copy gives the same clip an upper-case suffix, to show that case does not matter in the
    // suffix check.
    QFile::copy(clip, s_files->path("CAPS.MP4"));
    // The rows share one list, so the counts add up. The QFileInfo overload takes only .mp4 files
    // and otherwise does nothing, not even make the dialog; the QString overload takes any path,
    // so tone.m4a is refused in the first row and added in the fifth. The relative path is stored
    // without being made absolute.
    const Case cases[] = {
        {"another suffix, no dialog yet", [&] { list.slot_showPlayDlg(QFileInfo(s_files->path("tone.m4a"))); }, 0, {}},
        {"an .mp4 file", [&] { list.slot_showPlayDlg(QFileInfo(clip)); }, 1, clip},
        {"an .MP4 file", [&] { list.slot_showPlayDlg(QFileInfo(s_files->path("CAPS.MP4"))); }, 2, s_files->path("CAPS.MP4")},
        {"another suffix", [&] { list.slot_showPlayDlg(QFileInfo(s_files->path("notmedia.txt"))); }, 2, s_files->path("CAPS.MP4")},
        {"a path of any kind", [&] { list.slot_showPlayDlg(s_files->path("tone.m4a")); }, 3, s_files->path("tone.m4a")},
        {"a relative path, as given", [&] { list.slot_showPlayDlg(QString("relative/x.avi")); }, 4, "relative/x.avi"},
    };
    ZQMP4PlayerDlg* first = nullptr;
    for (const Case& c : cases) {
        c.call();
        ZQMP4PlayerDlg* dlg = list.mediaPlayerDlg();
        // Nothing was opened for this row, so there is no playlist to look at.
        if (c.entries == 0) {
            EXPECT_EQ(dlg, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(dlg, nullptr) << c.what;
        if (first == nullptr)
            first = dlg;
        EXPECT_EQ(dlg, first) << c.what;  // the one dialog, reused
        EXPECT_EQ(dlg->parentWidget(), &list) << c.what;
        EXPECT_TRUE(dlg->isModal()) << c.what;
        EXPECT_TRUE(dlg->isVisible()) << c.what;
        QMediaPlaylist* playlist = dlg->playerWnd()->playlist();
        EXPECT_EQ(playlist->mediaCount(), c.entries) << c.what;
        // Read right after the call: the last path names no file, and the player drops the current
        // index once it fails to load an entry.
        EXPECT_EQ(playlist->currentIndex(), c.entries - 1) << c.what;
        EXPECT_EQ(playlist->media(c.entries - 1).request().url().toLocalFile(), c.last) << c.what;
    }
    ASSERT_NE(first, nullptr);
    // QPointer turns null when the object it points to is destroyed, so it can be asked safely
    // after the list is gone, which the plain pointer cannot.
    QPointer<ZQMP4PlayerDlg> dialog = first;
    owner.reset();
    EXPECT_TRUE(dialog.isNull());  // it goes with the list
}

}  // namespace

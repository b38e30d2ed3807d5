// The media-framework player without a media service: the program's plugin folders hold none here
// (the library paths point at an empty folder before the first player exists), so the window warns
// once, disables its controls, its list and its colour button, and is still built.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QMediaPlaylist>
#include <QMessageBox>
#include <QPushButton>

#include "ModalCloser.h"
#include "WidgetTestEnv.h"
#include "playback/MP4PlayerControls.h"
#include "playback/MP4PlayerWnd.h"

namespace {

TEST(MfPlayerNoService, WarnsAndDisablesItsControls)
{
    lvtest::TempDir empty("lv-no-plugins");
    QCoreApplication::setLibraryPaths({QString::fromStdString(empty.path())});

    modaltest::ModalCloser closer(modaltest::answer(QMessageBox::Ok), 10000);
    MP4PlayerWnd w;
    ASSERT_EQ(closer.seen().size(), 1u);
    const modaltest::Seen& box = closer.seen().at(0);
    EXPECT_EQ(box.className, "QMessageBox");
    EXPECT_EQ(box.title, "Service not available");
    EXPECT_EQ(box.text, "The QMediaPlayer object does not have a valid service.\n"
                        "Please check the media service plugins are installed.");
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    ASSERT_EQ(box.buttons.size(), 1u);
    EXPECT_FALSE(box.button(QMessageBox::Ok).isEmpty());

    EXPECT_FALSE(w.isPlayerAvailable());
    EXPECT_FALSE(w.findChild<MP4PlayerControls*>("controls")->isEnabled());
    EXPECT_FALSE(w.findChild<QAbstractItemView*>("playlistView")->isEnabled());
    EXPECT_FALSE(w.findChild<QPushButton*>("colorButton")->isEnabled());
    EXPECT_TRUE(w.findChild<QPushButton*>("showHideListButton")->isEnabled());

    // Playing does nothing but report it; the playlist keeps the entry.
    w.startPlay(QUrl::fromLocalFile("/nonexistent/lv/clip.mp4"));
    EXPECT_EQ(w.playlist()->mediaCount(), 1);
}

}  // namespace

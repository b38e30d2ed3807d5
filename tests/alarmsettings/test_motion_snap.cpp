// The motion snapshot drawing widget: the accept rule, the numbered rectangles, saving by Space and
// by the context menu. Built into both the offscreen test (no screen to grab there: an empty grab)
// and the one under xvfb-run (a real grab).
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

#include "ModalCloser.h"
#include "SnapTestSupport.h"
#include "WidgetTestEnv.h"

namespace {

using snaptest::drag;

std::unique_ptr<ZQMDSnapWgt> shownSnap()
{
    auto w = std::make_unique<ZQMDSnapWgt>();
    w->resize(400, 300);
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->grab();  // painted once: the picture size of the last paint is known
    return w;
}

bool offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

// Offscreen the grab is empty and nothing is drawn on it; on a screen the working copy is the grab.
TEST(MotionSnap, GrabWhenShown)
{
    auto w = shownSnap();
    EXPECT_EQ(w->screenGrab().isNull(), offscreen());
    EXPECT_EQ(w->cursor().shape(), Qt::CrossCursor);
    QSignalSpy spy(w.get(), &ZQMDSnapWgt::sig_saveOnePic);
    drag(w.get(), {300, 250}, {150, 120});
    ASSERT_EQ(spy.count(), 1);
    const QPixmap copy = spy[0][0].value<QPixmap>();
    EXPECT_EQ(copy.isNull(), offscreen());
    EXPECT_EQ(copy.size(), w->screenGrab().size());
    EXPECT_EQ(spy[0][1].toRect(), QRect(QPoint(300, 250), QPoint(150, 120)));
}

TEST(MotionSnap, AcceptRule)
{
    struct Case {
        QPoint from, to;
        bool accepted;
    };
    // No picture: its size is 0 x 0 after the first paint, so only a drag from the lower-right
    // quarter (x > 200, y > 150 in 400 x 300) that goes up and to the left is kept.
    const Case cases[] = {
        {{300, 250}, {150, 120}, true},
        {{201, 151}, {190, 140}, true},
        {{200, 250}, {150, 120}, false},   // not right of the middle
        {{300, 150}, {150, 120}, false},   // not below the middle
        {{100, 100}, {50, 50}, false},     // upper-left quarter
        {{300, 250}, {350, 280}, false},   // down and right: as wide as... wider than no picture
        {{300, 250}, {299, 249}, false},   // 0 x 0 is not less than 0 x 0
        {{300, 250}, {250, 250}, false},   // 1 pixel high
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x() << "," << c.from.y() << " to " << c.to.x() << "," << c.to.y());
        auto w = shownSnap();
        EXPECT_EQ(w->pictureSize(), QSize(0, 0));
        QSignalSpy spy(w.get(), &ZQMDSnapWgt::sig_saveOnePic);
        drag(w.get(), c.from, c.to);
        EXPECT_EQ(spy.count(), c.accepted ? 1 : 0);
        const QRect drawn(c.from, c.to);
        EXPECT_EQ(w->drawnRect(), drawn);  // kept whether accepted or not
        EXPECT_EQ(w->rectAt(0), c.accepted ? drawn : QRect());
        EXPECT_EQ(w->keptRectAt(0), c.accepted ? drawn : QRect());
        if (c.accepted) {
            EXPECT_EQ(spy[0][1].toRect(), drawn);
        }
    }
    // Before its first paint the widget counts with a picture of 640 x 480.
    ZQMDSnapWgt fresh;
    fresh.resize(400, 300);
    EXPECT_EQ(fresh.pictureSize(), QSize(640, 480));
    QSignalSpy spy(&fresh, &ZQMDSnapWgt::sig_saveOnePic);
    drag(&fresh, {10, 10}, {100, 100});
    EXPECT_EQ(spy.count(), 1);
    drag(&fresh, {10, 10}, {700, 100});  // as wide as the picture or wider
    EXPECT_EQ(spy.count(), 1);
}

TEST(MotionSnap, NumberedRectanglesByIndex)
{
    auto w = shownSnap();
    w->setCurDrawRectIndex(2);
    w->setCurDrawRectIndex(7);  // ignored
    w->setCurDrawRectIndex(-1);
    EXPECT_EQ(w->currentIndex(), 2);
    drag(w.get(), {380, 280}, {250, 200});
    EXPECT_EQ(w->rectAt(2), QRect(QPoint(380, 280), QPoint(250, 200)));
    EXPECT_TRUE(w->rectAt(0).isNull());
    // Not shown until enabled.
    // Red within a pixel or two of the point (a rectangle drawn up and to the left).
    const auto redAt = [&](QPoint p) {
        const QImage img = w->grab().toImage();
        for (int dx = -2; dx <= 2; ++dx)
            if ((img.pixel(p + QPoint(dx, 0)) & 0xFFFFFF) == 0xFF0000)
                return true;
        return false;
    };
    EXPECT_FALSE(redAt({250, 240}));
    w->setCurDrawRectIndexEnable(2, true);
    w->setCurDrawRectIndexEnable(9, true);  // ignored
    EXPECT_TRUE(redAt({250, 240}));
    EXPECT_FALSE(redAt({300, 240}));
    // getData keeps the current rectangle, setData takes the kept one back.
    drag(w.get(), {390, 290}, {300, 260});
    EXPECT_EQ(w->rectAt(2), QRect(QPoint(390, 290), QPoint(300, 260)));
    w->setData();
    EXPECT_EQ(w->rectAt(2), QRect(QPoint(390, 290), QPoint(300, 260)));
}

class MotionSnapSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_w = shownSnap();
        m_w->setCurDrawRectIndexEnable(0, true);
        drag(m_w.get(), {350, 280}, {220, 170});
        ASSERT_EQ(m_w->drawnRect(), QRect(QPoint(350, 280), QPoint(220, 170)));
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    void expectSavedAsShown(const QString& file)
    {
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        const QImage saved = QImage(file).convertToFormat(QImage::Format_RGB32);
        const QImage expected = snaptest::shown(m_w.get(), m_w->drawnRect());
        EXPECT_EQ(saved.size(), QSize(131, 111));
        EXPECT_EQ(saved, expected);
        EXPECT_EQ(m_w->savedGrab().size(), QSize(131, 111));
        // The rectangle's outline is in it, at its left edge.
        bool red = false;
        for (int x = 0; x <= 2; ++x)
            red = red || (saved.pixel(x, 50) & 0xFFFFFF) == 0xFF0000u;
        EXPECT_TRUE(red);
        EXPECT_EQ(saved.pixel(60, 50) & 0xFFFFFF, 0x000000u);
    }
    QTemporaryDir m_dir;
    std::unique_ptr<ZQMDSnapWgt> m_w;
};

TEST_F(MotionSnapSave, SpaceSavesTheRectangle)
{
    modaltest::ModalCloser closer(modaltest::chooseFile(path("space.png")));
    QTest::keyClick(m_w.get(), Qt::Key_Space);
    ASSERT_TRUE(closer.found());
    EXPECT_EQ(closer.first().className, "QFileDialog");
    EXPECT_EQ(closer.first().title, "choose file path");
    expectSavedAsShown(path("space.png"));
}

TEST_F(MotionSnapSave, ContextMenuSavesOnlyInsideTheRectangle)
{
    modaltest::ModalCloser closer(modaltest::chooseFile(path("menu.png")));
    const QStringList inside = snaptest::contextMenu(m_w.get(), {300, 200}, "Save  &S");
    EXPECT_EQ(inside, (QStringList{"Save  &S", "Quit  &Q"}));
    ASSERT_TRUE(closer.found());
    expectSavedAsShown(path("menu.png"));

    modaltest::ModalCloser none(modaltest::cancel(), 300);
    const QStringList outside = snaptest::contextMenu(m_w.get(), {100, 100}, "Quit  &Q");
    EXPECT_EQ(outside, QStringList{"Quit  &Q"});
    QTest::qWait(0);
    EXPECT_TRUE(widgettest::waitFor([&] { return !none.looking(); }, 2000));
    EXPECT_FALSE(none.found());  // Quit does nothing
    EXPECT_TRUE(m_w->isVisible());
}

TEST_F(MotionSnapSave, CancelWritesNothing)
{
    modaltest::ModalCloser closer(modaltest::cancel());
    QTest::keyClick(m_w.get(), Qt::Key_Space);
    ASSERT_TRUE(closer.found());
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(m_w->savedGrab().isNull());
}

TEST_F(MotionSnapSave, UnwritablePathIsReported)
{
    const QString bad = path("no-such-folder/x.png");
    modaltest::ModalCloser closer(modaltest::chooseFile(bad), modaltest::ModalCloser::kDefaultTimeoutMs, 2);
    QTest::keyClick(m_w.get(), Qt::Key_Space);
    ASSERT_EQ(closer.seen().size(), 2u) << closer.classes().join(",").toStdString();
    EXPECT_EQ(closer.seen()[1].className, "QMessageBox");
    EXPECT_EQ(closer.seen()[1].title, "Tips");
    EXPECT_TRUE(closer.seen()[1].text.contains(bad)) << closer.seen()[1].text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(bad));
}

TEST(MotionSnapKeys, SpaceWithoutARectangleAndEscape)
{
    auto w = shownSnap();
    modaltest::ModalCloser closer(modaltest::cancel(), 300);
    QTest::keyClick(w.get(), Qt::Key_Space);
    EXPECT_TRUE(widgettest::waitFor([&] { return !closer.looking(); }, 2000));
    EXPECT_FALSE(closer.found());
    QTest::keyClick(w.get(), Qt::Key_A);
    EXPECT_TRUE(w->isVisible());
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST(MotionSnapKeys, CursorFollowsTheDrawnRectangle)
{
    auto w = shownSnap();
    drag(w.get(), {300, 250}, {150, 120});
    snaptest::mouse(w.get(), QEvent::MouseMove, {200, 200}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(w->cursor().shape(), Qt::SizeAllCursor);
    snaptest::mouse(w.get(), QEvent::MouseMove, {50, 50}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(w->cursor().shape(), Qt::CrossCursor);
}

}  // namespace

// The frameless window base (edges, drags, maximize) and the image crop label.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "WidgetTestEnv.h"
#include "widgets/WindowBase.h"
#include "widgets/ZQ_ImageCutLabel.h"

namespace {

// Sends a mouse event at a position in the widget, with its global position as the window system
// would give it.
void mouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // Sent directly and handled before sendEvent() returns, so a test can check the result on the
    // next line. The global position follows from where the window is at that moment.
    QMouseEvent e(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Starts at 100,100 with 400 x 300. QRect corners are inclusive, so its right edge is 499 and its
// bottom edge 399, the numbers the drag test counts from.
std::unique_ptr<WindowBase> makeWindow()
{
    auto w = std::make_unique<WindowBase>(nullptr, Qt::FramelessWindowHint);
    w->setGeometry(100, 100, 400, 300);
    w->show();
    // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used in
    // a function that returns one.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    return w;
}

TEST(WindowBase, EdgeSetOfPoints)
{
    auto w = makeWindow();
    struct Case {
        QPoint p;
        int edges;
    };
    // A side is 3 pixels deep and a corner 5. In a width of 400, x = 397 is the right edge and 396
    // is not, while 395,5 is already a corner. 394,5 is too far in for the top edge and too far
    // left for the corner, so it moves the window. Each corner value joins two sides: 0x1001 is
    // left and top, 0x0110 right and bottom.
    const Case cases[] = {
        {{397, 150}, WindowBase::kRight}, {{396, 150}, WindowBase::kMove},
        {{3, 150}, WindowBase::kLeft},    {{4, 150}, WindowBase::kMove},
        {{5, 5}, 0x1001},                 {{395, 295}, 0x0110},
        {{394, 3}, WindowBase::kTop},     {{395, 5}, 0x0101},
        {{394, 5}, WindowBase::kMove},
        {{5, 295}, 0x1010},               {{200, 3}, WindowBase::kTop},
        {{200, 4}, WindowBase::kMove},    {{200, 297}, WindowBase::kBottom},
        {{200, 296}, WindowBase::kMove},
    };
    for (const Case& c : cases)
        EXPECT_EQ(w->GetPointPos(c.p.x(), c.p.y()), c.edges) << c.p.x() << "," << c.p.y();
    // With mouse tracking off there are no edges: even the corner pixel only moves the window.
    w->setMouseTracking(false);
    EXPECT_EQ(w->GetPointPos(0, 0), WindowBase::kMove);
}

TEST(WindowBase, CursorFollowsTheEdges)
{
    auto w = makeWindow();
    struct Case {
        QPoint p;
        Qt::CursorShape shape;
    };
    // The plain point comes last, after a corner, so the row also shows that a resize cursor is
    // put back to the arrow.
    const Case cases[] = {{{200, 1}, Qt::SizeVerCursor},   {{398, 150}, Qt::SizeHorCursor},
                          {{398, 2}, Qt::SizeBDiagCursor}, {{398, 298}, Qt::SizeFDiagCursor},
                          {{200, 150}, Qt::ArrowCursor}};
    for (const Case& c : cases) {
        mouse(w.get(), QEvent::MouseMove, c.p, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(w->cursor().shape(), c.shape) << c.p.x() << "," << c.p.y();
    }
}

TEST(WindowBase, DragsMoveAndResize)
{
    struct Case {
        const char* what;
        QPoint press;
        QPoint to;
        Qt::MouseButtons held;
        QRect expect;
    };
    // In the left edge row the mouse goes 350 pixels right, which would leave a width of 50. The
    // right edge stays at 499 and the left one stops at 499 - 200 = 299. In the top edge row the
    // bottom stays at 399 and the top stops at 399 - 150 = 249.
    const Case cases[] = {
        {"move", {200, 150}, {230, 170}, Qt::LeftButton, QRect(130, 120, 400, 300)},
        {"right edge", {398, 150}, {448, 150}, Qt::LeftButton, QRect(100, 100, 450, 300)},
        {"bottom-right corner", {398, 298}, {378, 318}, Qt::LeftButton, QRect(100, 100, 380, 320)},
        {"left edge held at the minimum width", {2, 150}, {352, 150}, Qt::LeftButton,
         QRect(QPoint(499 - 200, 100), QPoint(499, 399))},
        {"top edge held at the minimum height", {200, 1}, {200, 281}, Qt::LeftButton,
         QRect(QPoint(100, 399 - 150), QPoint(499, 399))},
        {"two buttons held move nothing", {200, 150}, {260, 190}, Qt::LeftButton | Qt::RightButton,
         QRect(100, 100, 400, 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case, so every expected rectangle counts from the same starting
        // geometry.
        auto w = makeWindow();
        w->setMinimumSize(200, 150);
        mouse(w.get(), QEvent::MouseButtonPress, c.press, Qt::LeftButton, Qt::LeftButton);
        QMouseEvent move(QEvent::MouseMove, c.to, w->mapToGlobal(c.press) + (c.to - c.press), Qt::NoButton,
                         c.held, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &move);
        EXPECT_EQ(w->geometry(), c.expect);
        // The window may have moved under the mouse, so the local position is worked out again
        // from the global one.
        mouse(w.get(), QEvent::MouseButtonRelease, w->mapFromGlobal(move.globalPos()), Qt::LeftButton,
              Qt::NoButton);
    }
}

// Rows 0 to 49 count as the title area, so y = 50 does nothing and y = 49 maximizes. A second
// double-click there brings back the geometry from before.
TEST(WindowBase, DoubleClickInTheTop50PixelsMaximizes)
{
    auto w = makeWindow();
    const QRect before = w->geometry();
    mouse(w.get(), QEvent::MouseButtonDblClick, QPoint(200, 50), Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(w->isMaximizedByBase());
    EXPECT_EQ(w->geometry(), before);
    mouse(w.get(), QEvent::MouseButtonDblClick, QPoint(200, 49), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(w->isMaximizedByBase());
    EXPECT_EQ(w->geometry(), QGuiApplication::primaryScreen()->availableGeometry());
    // Maximized: moves neither drag nor change the cursor.
    mouse(w.get(), QEvent::MouseMove, QPoint(1, 200), Qt::NoButton, Qt::NoButton);
    // The point 1,200 would be the left edge of a normal window and give a resize cursor.
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    mouse(w.get(), QEvent::MouseButtonDblClick, QPoint(200, 10), Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(w->isMaximizedByBase());
    EXPECT_EQ(w->geometry(), before);
    // Toggles the same state as the double-click, so it both maximizes and restores.
    w->OnMaximizedWindow();
    EXPECT_TRUE(w->isMaximizedByBase());
    w->OnMaximizedWindow();
    EXPECT_EQ(w->geometry(), before);
}

// A picture whose every pixel is distinct enough to tell a shifted cut.
QPixmap pattern(int w, int h)
{
    // Red and green repeat every 256 pixels and blue numbers the 256 x 256 block. The pixel at
    // 300,600 gets red 44, green 88 and blue 1 + 16 * 2 = 33. Colours stay unique up to 4096
    // pixels each way.
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256 + 16 * (y / 256)) % 256));
    return QPixmap::fromImage(img);
}

// The label is sized before the picture is set, because picture and crop frame are centred in it.
// 600 x 400 is larger than the bound, which leaves a margin on each side.
std::unique_ptr<ZQ_ImageCutLabel> makeLabel(const QPixmap& px, QSize bound = QSize(480, 270))
{
    auto l = std::make_unique<ZQ_ImageCutLabel>();
    l->resize(600, 400);
    l->show();
    l->setPixmap(px, bound);
    return l;
}

// The picture is shown at a quarter of its size, centred at (600 - 480) / 2 = 60 and (400 - 270) /
// 2 = 65. The frame is a square of the bound's shorter side, 270, centred at (600 - 270) / 2 =
// 165.
TEST(ImageCutLabel, FullHdInA480By270Bound)
{
    const QPixmap src = pattern(1920, 1080);
    auto l = makeLabel(src);
    EXPECT_EQ(l->displayPixmap().size(), QSize(480, 270));
    EXPECT_EQ(l->displayRect(), QRect(60, 65, 480, 270));
    ASSERT_NE(l->cropFrame(), nullptr);
    EXPECT_EQ(l->cropFrame()->objectName(), "_labelCut");
    EXPECT_EQ(l->cropFrame()->geometry(), QRect(165, 65, 270, 270));
    EXPECT_EQ(l->cropFrame()->maximumSize(), QSize(270, 270));
    QSignalSpy cuts(l.get(), &ZQ_ImageCutLabel::signalCurrentPixmap);
    QTest::mouseClick(l.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    ASSERT_EQ(cuts.count(), 1);
    const QImage cut = cuts.at(0).at(0).value<QPixmap>().toImage().convertToFormat(QImage::Format_ARGB32);
    // The cut comes from the source and not from the scaled picture: 270 display pixels times 4
    // are 1080.
    ASSERT_EQ(cut.size(), QSize(1080, 1080));
    // The frame starts 105 display pixels into the picture: 420 source pixels.
    EXPECT_EQ(cut, src.toImage().convertToFormat(QImage::Format_ARGB32).copy(420, 0, 1080, 1080));
    // Outside the frame the picture is darkened (every byte halved), inside at full brightness.
    const QImage shown = l->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage disp = l->displayPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    // Label coordinates become picture coordinates by taking off the display origin 60,65. At y =
    // 150, x = 200 lies inside the frame, while x = 100 lies on the picture but left of the frame.
    const QRgb inside = disp.pixel(200 - 60, 150 - 65);
    const QRgb outside = disp.pixel(100 - 60, 150 - 65);
    EXPECT_EQ(shown.pixel(200, 150), inside);
    EXPECT_EQ(shown.pixel(100, 150), qRgb(qRed(outside) >> 1, qGreen(outside) >> 1, qBlue(outside) >> 1));
    EXPECT_TRUE(widgettest::saveShot(l.get(), "image_cut"));
}

TEST(ImageCutLabel, SmallPictureLeavesTransparentParts)
{
    auto l = makeLabel(pattern(200, 100));
    // A picture smaller than the bound is not enlarged. The frame still takes its size from the
    // bound, so it reaches past the picture above and below, and on both sides.
    EXPECT_EQ(l->displayRect(), QRect(200, 150, 200, 100));
    EXPECT_EQ(l->cropFrame()->size(), QSize(270, 270));
    const QImage cut = l->getCutPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(cut.size(), QSize(270, 270));
    EXPECT_EQ(qAlpha(cut.pixel(0, 0)), 0);
    // The frame's top-left is at (165, 65): the picture starts 35, 85 pixels into the cut.
    EXPECT_EQ(cut.pixel(35, 85), qRgb(0, 0, 0) | 0xff000000u);
    EXPECT_EQ(cut.pixel(35 + 199, 85 + 99), qRgb(199, 99, 0));
    // One pixel past the picture's last column, so the transparent part begins exactly where the
    // picture ends.
    EXPECT_EQ(qAlpha(cut.pixel(35 + 200, 85)), 0);
}

TEST(ImageCutLabel, WheelAndDragLimits)
{
    auto l = makeLabel(pattern(1920, 1080));
    QLabel* frame = l->cropFrame();
    // One notch is 120 units of angle delta, and the frame changes by 10 pixels a notch.
    auto wheel = [&](int notches) {
        QWheelEvent e(QPointF(300, 200), l->mapToGlobal(QPoint(300, 200)), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(l.get(), &e);
    };
    wheel(-1);
    EXPECT_EQ(frame->size(), QSize(260, 260));
    wheel(1);
    wheel(1);
    EXPECT_EQ(frame->size(), QSize(270, 270));  // the maximum
    // Twenty notches from 270 would come to 70, so the floor is what stops it at 120.
    for (int i = 0; i < 20; ++i)
        wheel(-1);
    EXPECT_EQ(frame->size(), QSize(120, 120));  // the floor
    EXPECT_EQ(frame->pos(), QPoint(165, 65));   // the frame keeps its position

    // Drag past the left and top edges: stops at 0; past the right and bottom: inside the label.
    const QPoint grab = frame->geometry().center();
    // Both moves below are measured from this press and not from each other, so the second one
    // also shows that being stopped at 0 left no offset behind.
    mouse(l.get(), QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    mouse(l.get(), QEvent::MouseMove, grab - QPoint(500, 500), Qt::NoButton, Qt::LeftButton);
    // The limits are those of the label and not of the picture, which starts at 60,65. The frame
    // may leave the picture altogether.
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
    mouse(l.get(), QEvent::MouseMove, grab + QPoint(900, 900), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(frame->pos(), QPoint(600 - 120, 400 - 120));
    // Near the right edge a notch forward is cut to what is left of the label.
    wheel(1);
    // The frame ends at 480 + 120 = 600, the label's full width, so nothing is left to grow into.
    EXPECT_EQ(frame->size(), QSize(120, 120));
}

// Without a picture there is no frame object at all, so callers of cropFrame() must allow for
// null. A click then sends no signal, and asking for the cut directly gives a null pixmap.
TEST(ImageCutLabel, NoPictureNoFrame)
{
    ZQ_ImageCutLabel l;
    l.resize(300, 200);
    QSignalSpy cuts(&l, &ZQ_ImageCutLabel::signalCurrentPixmap);
    QTest::mouseClick(&l, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(cuts.count(), 0);
    EXPECT_EQ(l.cropFrame(), nullptr);
    EXPECT_TRUE(l.getCutPixmap().isNull());
}

}  // namespace

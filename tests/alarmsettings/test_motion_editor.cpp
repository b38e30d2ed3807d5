// The motion area editor: placing areas from frame pixels and reporting them back, the hit test,
// drags by edges, corners and inside, the correction on release, selection colours and the
// picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <climits>
#include <memory>

#include "MotionDrag.h"
#include "WidgetTestEnv.h"
#include "alarmsettings/ZQ_AlarmMontionWndDraw.h"

namespace {

using Editor = ZQ_AlarmMontionWndDraw;
using L = ZQ_AlarmLabel;

using motiontest::drag;
using motiontest::mouse;

std::unique_ptr<Editor> shownEditor(QSize size, QSize frame)
{
    auto e = std::make_unique<Editor>();
    e->resize(size);
    e->setVideoSize(frame.width(), frame.height());
    e->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(e.get()));
    EXPECT_EQ(e->size(), size);
    return e;
}

QString str(const QRect& r)
{
    return QStringLiteral("(%1,%2)-(%3,%4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

TEST(MotionEditor, PlacesFromFramePixelsAndReportsBack)
{
    struct Case {
        QSize frame, editor;
        QRect area;       // frame pixels (x, y, w, h)
        QRect placed;     // editor pixels
        QRect reported;   // on a release without a move
    };
    const Case cases[] = {
        {{1280, 720}, {640, 360}, {640, 360, 320, 180}, {QPoint(320, 180), QPoint(479, 269)},
         {QPoint(640, 360), QPoint(958, 538)}},
        {{320, 240}, {320, 240}, {10, 20, 100, 50}, {10, 20, 100, 50}, {10, 20, 100, 50}},
        {{320, 240}, {320, 240}, {0, 0, 320, 240}, {0, 0, 320, 240}, {0, 0, 320, 240}},
        {{1920, 1080}, {640, 360}, {0, 0, 960, 540}, {QPoint(0, 0), QPoint(319, 179)},
         {QPoint(0, 0), QPoint(957, 537)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(c.area).toStdString());
        auto e = shownEditor(c.editor, c.frame);
        QSignalSpy spy(e.get(), &Editor::sig_wndRectChanged);
        e->resizeWnd(2, c.area);
        EXPECT_EQ(str(e->area(2)->geometry()), str(c.placed));
        EXPECT_EQ(e->areaRect(2)->rect(), c.area);
        e->slot_wndreleased(2, e->area(2));
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy[0][0].toInt(), 2);
        const QRect reported = spy[0][1].toRect();
        EXPECT_EQ(str(reported), str(c.reported));
    }
    // What the page stores for the first row: w and h from the inclusive edges, truncated.
    const QRect r(QPoint(640, 360), QPoint(958, 538));
    EXPECT_EQ(r.width(), 319);
    EXPECT_EQ(r.height(), 179);
}

TEST(MotionEditor, NoFrameSizeOrBadIndexPlacesNothing)
{
    auto e = shownEditor({640, 360}, {0, 0});
    QSignalSpy spy(e.get(), &Editor::sig_wndRectChanged);
    const QRect before = e->area(0)->geometry();
    e->resizeWnd(0, QRect(10, 10, 100, 100));
    EXPECT_EQ(e->area(0)->geometry(), before);
    e->slot_wndreleased(0, e->area(0));
    EXPECT_EQ(spy.count(), 0);

    e->setVideoSize(1280, 0);
    e->resizeWnd(0, QRect(10, 10, 100, 100));
    EXPECT_EQ(e->area(0)->geometry(), before);

    e->setVideoSize(1280, 720);
    const QRect geometries[4] = {e->area(0)->geometry(), e->area(1)->geometry(), e->area(2)->geometry(),
                                 e->area(3)->geometry()};
    for (int index : {-1, 4, 5, INT_MAX}) {
        e->resizeWnd(index, QRect(10, 10, 100, 100));
        e->showWnd(index, false);
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(e->area(i)->geometry(), geometries[i]);
        EXPECT_TRUE(e->area(i)->isVisible());
    }
    EXPECT_EQ(e->area(5), nullptr);
}

TEST(MotionEditor, CameraValuesOutsideTheFrameStayInsideTheEditor)
{
    struct Case {
        int x, y, w, h;
        QRect placed;
    };
    // Frame 1280 x 720 in an editor of 640 x 360: every edge is kept inside the frame first.
    const Case cases[] = {
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, {QPoint(639, 359), QPoint(639, 359)}},
        {2000000000, 5, 2000000000, 100, {QPoint(639, 2), QPoint(639, 52)}},
        {-1000, -5, 1100, 50, {QPoint(0, 0), QPoint(49, 22)}},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, {QPoint(0, 0), QPoint(0, 0)}},
        {100, 100, -50, -50, {QPoint(50, 50), QPoint(49, 49)}},  // no width or height
        {0, 0, 100000, 100000, {QPoint(0, 0), QPoint(639, 359)}},
    };
    auto e = shownEditor({640, 360}, {1280, 720});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << "," << c.w << "," << c.h);
        e->resizeWnd(1, c.x, c.y, c.w, c.h);
        const QRect g = e->area(1)->geometry();
        EXPECT_EQ(str(g), str(c.placed));
        EXPECT_TRUE(g.left() >= 0 && g.top() >= 0 && g.left() < 640 && g.top() < 360);
        EXPECT_LE(g.right(), 639);
        EXPECT_LE(g.bottom(), 359);
    }
    // The static mappings say the same, and a frame or editor without size maps to nothing.
    EXPECT_TRUE(Editor::frameToEditor(QRect(1, 1, 5, 5), {0, 720}, {640, 360}).isNull());
    EXPECT_TRUE(Editor::frameToEditor(QRect(1, 1, 5, 5), {1280, 720}, {640, 0}).isNull());
    EXPECT_TRUE(Editor::editorToFrame(QRect(1, 1, 5, 5), {1280, 720}, {0, 360}).isNull());
    EXPECT_TRUE(Editor::editorToFrame(QRect(1, 1, 5, 5), {-5, 720}, {640, 360}).isNull());
}

TEST(MotionEditor, AreasArePlacedAgainWhenTheEditorGetsItsSize)
{
    Editor e;
    e.resize(0, 0);
    e.setVideoSize(1280, 720);
    QSignalSpy spy(&e, &Editor::sig_wndRectChanged);
    e.resizeWnd(0, QRect(640, 360, 320, 180));
    e.resizeWnd(3, QRect(0, 0, 1280, 720));
    // No size yet: nothing placed and nothing reported.
    e.slot_wndreleased(0, e.area(0));
    EXPECT_EQ(spy.count(), 0);
    e.resize(640, 360);
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    EXPECT_EQ(str(e.area(0)->geometry()), "(320,180)-(479,269)");
    EXPECT_EQ(str(e.area(3)->geometry()), "(0,0)-(639,359)");
    // Built at the default size and laid out later: the same.
    e.resize(320, 180);
    EXPECT_EQ(str(e.area(0)->geometry()), "(160,90)-(239,134)");
    e.resize(1280, 720);
    EXPECT_EQ(str(e.area(0)->geometry()), "(640,360)-(959,539)");
    // The release reports with the size the area was placed with.
    e.slot_wndreleased(0, e.area(0));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(str(spy[0][1].toRect()), "(640,360)-(959,539)");
}

TEST(MotionEditor, AreaMovedByTheUserStaysWhereItWasPutAcrossAResize)
{
    auto e = shownEditor({640, 360}, {1280, 720});
    e->resizeWnd(0, QRect(640, 360, 320, 180));
    QSignalSpy spy(e.get(), &Editor::sig_wndRectChanged);
    drag(e->area(0), {40, 40}, {-100, -50});
    ASSERT_EQ(spy.count(), 1);
    const QRect moved = spy[0][1].toRect();
    EXPECT_EQ(str(moved), "(440,260)-(758,438)");
    e->resize(1280, 720);
    EXPECT_EQ(str(e->area(0)->geometry()), "(440,260)-(758,438)");
}

TEST(MotionEditor, HitTestOfLabelsOfSeveralSizes)
{
    struct Case {
        int w, h, x, y, mask;
    };
    const Case cases[] = {
        // 100 x 50: R = 99, B = 49
        {100, 50, 0, 0, L::CornerTopLeft},      {100, 50, 5, 5, L::CornerTopLeft},
        {100, 50, 6, 5, L::Inside},             {100, 50, 6, 3, L::EdgeTop},
        {100, 50, 5, 6, L::Inside},             {100, 50, 3, 6, L::EdgeLeft},
        {100, 50, 95, 5, L::CornerTopRight},    {100, 50, 94, 5, L::Inside},
        {100, 50, 94, 3, L::EdgeTop},           {100, 50, 99, 0, L::CornerTopRight},
        {100, 50, 95, 6, L::Inside},            {100, 50, 97, 6, L::EdgeRight},
        {100, 50, 5, 45, L::CornerBottomLeft},  {100, 50, 5, 44, L::Inside},
        {100, 50, 3, 44, L::EdgeLeft},          {100, 50, 6, 45, L::Inside},
        {100, 50, 6, 47, L::EdgeBottom},        {100, 50, 95, 45, L::CornerBottomRight},
        {100, 50, 99, 49, L::CornerBottomRight}, {100, 50, 94, 47, L::EdgeBottom},
        {100, 50, 50, 3, L::EdgeTop},           {100, 50, 50, 4, L::Inside},
        {100, 50, 50, 47, L::EdgeBottom},       {100, 50, 50, 46, L::Inside},
        {100, 50, 3, 25, L::EdgeLeft},          {100, 50, 4, 25, L::Inside},
        {100, 50, 97, 25, L::EdgeRight},        {100, 50, 96, 25, L::Inside},
        // 20 x 12: the corners take most of it
        {20, 12, 10, 2, L::EdgeTop},            {20, 12, 15, 5, L::CornerTopRight},
        {20, 12, 10, 6, L::Inside},             {20, 12, 10, 9, L::EdgeBottom},
        {20, 12, 16, 7, L::CornerBottomRight},
        // 8 x 8: everything is a corner
        {8, 8, 4, 4, L::CornerTopLeft},         {8, 8, 7, 7, L::CornerBottomRight},
        {8, 8, 6, 2, L::CornerTopRight},        {8, 8, 0, 7, L::CornerBottomLeft},
    };
    for (const Case& c : cases)
        EXPECT_EQ(L::hitTest(c.x, c.y, c.w, c.h), c.mask) << c.w << "x" << c.h << " at " << c.x << "," << c.y;
    // The label answers for its own size.
    L label(0);
    label.resize(100, 50);
    EXPECT_EQ(label.GetPointPos(97, 25), L::EdgeRight);
    EXPECT_EQ(label.GetPointPos(50, 25), L::Inside);
    struct CursorCase {
        int mask;
        Qt::CursorShape shape;
    };
    const CursorCase cursors[] = {
        {L::EdgeTop, Qt::SizeVerCursor},           {L::EdgeBottom, Qt::SizeVerCursor},
        {L::EdgeLeft, Qt::SizeHorCursor},          {L::EdgeRight, Qt::SizeHorCursor},
        {L::CornerTopRight, Qt::SizeBDiagCursor},  {L::CornerBottomLeft, Qt::SizeBDiagCursor},
        {L::CornerTopLeft, Qt::SizeFDiagCursor},   {L::CornerBottomRight, Qt::SizeFDiagCursor},
        {L::Inside, Qt::ArrowCursor},              {0, Qt::ArrowCursor},
    };
    for (const CursorCase& c : cursors)
        EXPECT_EQ(L::cursorFor(c.mask), c.shape) << c.mask;
}

TEST(MotionEditor, DragsByInsideEdgesAndCorners)
{
    struct Case {
        const char* what;
        QPoint from;   // label coordinates of the press, on an area at (100,100)-(199,149)
        QPoint delta;
        QRect after;   // editor coordinates
    };
    const Case cases[] = {
        {"inside", {50, 25}, {30, -20}, {QPoint(130, 80), QPoint(229, 129)}},
        {"top", {50, 1}, {7, -10}, {QPoint(100, 90), QPoint(199, 149)}},
        {"bottom", {50, 48}, {7, 10}, {QPoint(100, 100), QPoint(199, 159)}},
        {"left", {1, 25}, {-10, 7}, {QPoint(90, 100), QPoint(199, 149)}},
        {"right", {98, 25}, {10, 7}, {QPoint(100, 100), QPoint(209, 149)}},
        {"top-left", {2, 2}, {-5, -6}, {QPoint(95, 94), QPoint(199, 149)}},
        {"top-right", {97, 2}, {5, -6}, {QPoint(100, 94), QPoint(204, 149)}},
        {"bottom-left", {2, 47}, {-5, 6}, {QPoint(95, 100), QPoint(199, 155)}},
        {"bottom-right", {97, 47}, {5, 6}, {QPoint(100, 100), QPoint(204, 155)}},
        // A left or top edge past the opposite one: 0 or 1 pixel at the opposite edge.
        {"left past right", {1, 25}, {150, 0}, {QPoint(199, 100), QPoint(199, 149)}},
        {"left onto right + 1", {0, 25}, {100, 0}, {QPoint(200, 100), QPoint(199, 149)}},
        {"top past bottom", {50, 0}, {0, 80}, {QPoint(100, 149), QPoint(199, 149)}},
        // A right or bottom edge past the opposite one: 0 pixels.
        {"right past left", {98, 25}, {-150, 0}, {QPoint(100, 100), QPoint(99, 149)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto e = shownEditor({640, 360}, {640, 360});
        e->resizeWnd(1, QRect(100, 100, 100, 50));
        L* label = e->area(1);
        ASSERT_EQ(str(label->geometry()), "(100,100)-(199,149)");
        QSignalSpy spy(e.get(), &Editor::sig_wndRectChanged);
        drag(label, c.from, c.delta);
        EXPECT_EQ(str(label->geometry()), str(c.after));
        EXPECT_EQ(spy.count(), 1);
        EXPECT_TRUE(label->isSelected());
    }
}

TEST(MotionEditor, OtherButtonsAndMovesWithoutAPressDoNotDrag)
{
    auto e = shownEditor({640, 360}, {640, 360});
    e->resizeWnd(0, QRect(100, 100, 100, 50));
    L* label = e->area(0);
    const QRect before = label->geometry();
    mouse(label, QEvent::MouseButtonPress, {50, 25}, Qt::RightButton, Qt::RightButton);
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 35), label->mapToGlobal(QPoint(60, 35)), Qt::NoButton,
                     Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(label, &move);
    EXPECT_EQ(label->geometry(), before);
    EXPECT_FALSE(label->isSelected());
    // Hovering sets the cursor of the edge under the pointer.
    QMouseEvent hover(QEvent::MouseMove, QPointF(1, 25), label->mapToGlobal(QPoint(1, 25)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &hover);
    EXPECT_EQ(label->edgeMask(), L::EdgeLeft);
    EXPECT_EQ(label->cursor().shape(), Qt::SizeHorCursor);
}

TEST(MotionEditor, ReleaseCorrectsTheFirstCornerOutside)
{
    struct Case {
        const char* what;
        QRect area;   // editor coordinates after the drag (editor 640 x 360)
        QRect after;
    };
    const Case cases[] = {
        {"inside", {QPoint(10, 10), QPoint(100, 100)}, {QPoint(10, 10), QPoint(100, 100)}},
        {"top edge out", {QPoint(100, -20), QPoint(200, 50)}, {QPoint(0, 0), QPoint(200, 50)}},
        {"left edge out", {QPoint(-5, 20), QPoint(200, 50)}, {QPoint(0, 0), QPoint(200, 50)}},
        {"bottom edge out", {QPoint(100, 300), QPoint(200, 400)}, {QPoint(0, 300), QPoint(200, 359)}},
        {"right edge out", {QPoint(600, 100), QPoint(700, 200)}, {QPoint(600, 0), QPoint(639, 200)}},
        // Over the bottom-right corner: the first corner outside (bottom-left) is corrected, and the
        // right edge it left outside is cut at the editor's.
        {"over bottom-right", {QPoint(600, 300), QPoint(700, 400)}, {QPoint(0, 300), QPoint(639, 359)}},
        // Wholly outside: back in with its size, at the nearest place.
        {"wholly above-left", {QPoint(-300, -300), QPoint(-200, -200)}, {QPoint(0, 0), QPoint(100, 100)}},
        {"wholly left", {QPoint(-300, 100), QPoint(-200, 150)}, {QPoint(0, 100), QPoint(100, 150)}},
        {"wholly below-right", {QPoint(700, 400), QPoint(799, 449)}, {QPoint(540, 310), QPoint(639, 359)}},
        {"wholly below", {QPoint(100, 500), QPoint(199, 549)}, {QPoint(100, 310), QPoint(199, 359)}},
        {"wholly right, taller than the editor", {QPoint(700, -100), QPoint(749, 500)},
         {QPoint(590, 0), QPoint(639, 359)}},
        {"larger than the editor", {QPoint(-10, -10), QPoint(700, 400)}, {QPoint(0, 0), QPoint(639, 359)}},
    };
    for (const Case& c : cases) {
        const QRect r = Editor::correctIntoEditor(c.area, {640, 360});
        EXPECT_EQ(str(r), str(c.after)) << c.what;
        EXPECT_TRUE(QRect(0, 0, 640, 360).contains(r)) << c.what;
    }

    // Driven by the mouse: only the top edge dragged above the editor.
    auto e = shownEditor({640, 360}, {640, 360});
    e->resizeWnd(2, QRect(100, 30, 100, 50));
    QSignalSpy spy(e.get(), &Editor::sig_wndRectChanged);
    drag(e->area(2), {50, 25}, {0, -50});
    EXPECT_EQ(str(e->area(2)->geometry()), "(0,0)-(199,29)");
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(str(spy[0][1].toRect()), "(0,0)-(199,29)");

    // Dragged wholly out of the editor, past its bottom-right corner: the area comes back inside
    // with its size, and what is reported lies inside the picture (no negative width or height).
    e->resizeWnd(1, QRect(500, 250, 100, 50));
    drag(e->area(1), {50, 25}, {400, 300});
    EXPECT_EQ(str(e->area(1)->geometry()), "(540,310)-(639,359)");
    ASSERT_EQ(spy.count(), 2);
    const QRect reported = spy[1][1].toRect();
    EXPECT_EQ(str(reported), "(540,310)-(639,359)");
    EXPECT_TRUE(QRect(0, 0, 640, 360).contains(reported));
}

QRgb at(const QImage& img, QPoint p) { return img.pixel(p) & 0xFFFFFF; }

TEST(MotionEditor, SelectionColoursAndPicture)
{
    auto e = shownEditor({640, 360}, {640, 360});
    e->resizeWnd(0, QRect(20, 20, 100, 80));
    e->resizeWnd(1, QRect(200, 20, 100, 80));
    e->resizeWnd(2, QRect(20, 200, 100, 80));
    e->resizeWnd(3, QRect(200, 200, 100, 80));
    const QRgb red = 0xFF0000, green = 0x00FF00;
    // The left edge of each area, half way down.
    const QPoint edges[4] = {{21, 60}, {201, 60}, {21, 240}, {201, 240}};
    const auto colours = [&] {
        const QImage img = e->grab().toImage();
        std::vector<QRgb> out;
        for (const QPoint& p : edges)
            out.push_back(at(img, p));
        return out;
    };
    // Before any picture: the outline and the areas only.
    {
        const QImage img = e->grab().toImage();
        EXPECT_EQ(at(img, {1, 180}), 0x7898B5u);  // RGB(120,152,181)
        EXPECT_EQ(colours(), (std::vector<QRgb>{red, red, red, red}));
        const QRgb background = at(img, {400, 150});
        EXPECT_NE(background, red);
        EXPECT_NE(background, green);
    }
    EXPECT_EQ(e->getSelectIndex(), 0);
    EXPECT_EQ(e->getSelectLabel(), e->area(3));
    mouse(e->area(2), QEvent::MouseButtonPress, {50, 40}, Qt::LeftButton, Qt::LeftButton);
    mouse(e->area(2), QEvent::MouseButtonRelease, {50, 40}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(colours(), (std::vector<QRgb>{red, red, green, red}));
    EXPECT_EQ(e->getSelectIndex(), 2);
    EXPECT_EQ(e->getSelectLabel(), e->area(2));
    e->showWnd(2, false);
    EXPECT_FALSE(e->area(2)->isVisible());
    e->showWnd(2, true);
    EXPECT_EQ(colours(), (std::vector<QRgb>{red, red, green, red}));
    e->slot_wndClicked(1, nullptr);
    EXPECT_EQ(colours(), (std::vector<QRgb>{red, green, red, red}));
    e->slot_clearAllColor();
    EXPECT_EQ(colours(), (std::vector<QRgb>{red, red, red, red}));

    // A picture of two halves (blue left, yellow right) of 1280 x 720: drawn to fit, centred.
    QImage picture(1280, 720, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QPainter(&picture).fillRect(640, 0, 640, 720, Qt::yellow);
    e->slot_updateImage(picture);
    QImage img = e->grab().toImage();
    EXPECT_EQ(at(img, {400, 150}), 0xFFFF00u);
    EXPECT_EQ(at(img, {150, 150}), 0x0000FFu);
    // The picture is kept as it came whatever sizes the editor goes through.
    for (QSize s : {QSize(321, 100), QSize(100, 300), QSize(640, 360)}) {
        e->resize(s);
        e->grab();
    }
    EXPECT_EQ(e->picture().size(), QSize(1280, 720));
    EXPECT_EQ(e->picture(), picture);
    img = e->grab().toImage();
    // Fast scaling from the kept picture places the colour border exactly at the middle.
    EXPECT_EQ(at(img, {319, 150}), 0x0000FFu);
    EXPECT_EQ(at(img, {320, 150}), 0xFFFF00u);
    // A narrower picture is centred between bars of the background.
    QImage tall(100, 360, QImage::Format_RGB32);
    tall.fill(Qt::blue);
    e->slot_updateImage(tall);
    img = e->grab().toImage();
    EXPECT_EQ(at(img, {320, 150}), 0x0000FFu);
    EXPECT_NE(at(img, {100, 150}), 0x0000FFu);
    // A null picture draws nothing again.
    e->slot_updateImage(QImage());
    img = e->grab().toImage();
    EXPECT_NE(at(img, {320, 150}), 0x0000FFu);
    EXPECT_TRUE(widgettest::saveShot(e.get(), "motion-editor"));
}

}  // namespace

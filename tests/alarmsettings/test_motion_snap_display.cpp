// The motion snapshot drawing widget on a real screen (xvfb-run): its grab of the whole screen
// when shown, the working copy that sig_saveOnePic carries, and a save by Space.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

#include "ModalCloser.h"
#include "SnapTestSupport.h"
#include "WidgetTestEnv.h"

namespace {

constexpr QRgb kMagenta = 0xFF00FF;

QRgb rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

TEST(MotionSnapDisplay, GrabsTheScreenWhenShown)
{
    LV_REQUIRE_DISPLAY();
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    // A window of a known colour at a known place; the screen shows it before the widget comes.
    QWidget back(nullptr, Qt::FramelessWindowHint);
    back.setAutoFillBackground(true);
    QPalette pal = back.palette();
    pal.setColor(QPalette::Window, QColor(kMagenta));
    back.setPalette(pal);
    back.setGeometry(100, 100, 300, 200);
    back.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&back));
    ASSERT_TRUE(widgettest::waitFor([] {
        const QImage s = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        return !s.isNull() && rgb(s, 250, 200) == kMagenta;
    })) << "the window never reached the screen";

    ZQMDSnapWgt w(nullptr);
    w.setWindowFlags(Qt::FramelessWindowHint);
    w.setGeometry(600, 500, 400, 300);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QImage grab = w.screenGrab().toImage();
    ASSERT_FALSE(grab.isNull());
    EXPECT_EQ(grab.size(), QGuiApplication::primaryScreen()->size() * QGuiApplication::primaryScreen()->devicePixelRatio());
    EXPECT_EQ(rgb(grab, 101, 101), kMagenta);
    EXPECT_EQ(rgb(grab, 398, 298), kMagenta);
    EXPECT_NE(rgb(grab, 98, 98), kMagenta);
    EXPECT_NE(rgb(grab, 402, 302), kMagenta);

    // An accepted drawing: the working copy is the grab with the rectangle drawn on it (in the
    // widget's coordinates), the rest of the grab unchanged.
    w.grab();
    QSignalSpy spy(&w, &ZQMDSnapWgt::sig_saveOnePic);
    snaptest::drag(&w, {300, 250}, {150, 120});
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][1].toRect(), QRect(QPoint(300, 250), QPoint(150, 120)));
    const QImage copy = spy[0][0].value<QPixmap>().toImage();
    ASSERT_EQ(copy.size(), grab.size());
    int outline = 0;
    for (int x = 140; x <= 310; ++x)
        outline += rgb(copy, x, 200) != kMagenta ? 1 : 0;
    EXPECT_GE(outline, 2);  // its two upright edges
    EXPECT_LE(outline, 6);
    EXPECT_EQ(rgb(copy, 225, 200), kMagenta);
    EXPECT_EQ(rgb(copy, 120, 200), kMagenta);
    EXPECT_EQ(rgb(w.screenGrab().toImage(), 150, 200), kMagenta);  // the grab itself stays as it was

    // Space saves the widget's area inside the rectangle.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("shot.bmp");
    modaltest::ModalCloser closer(modaltest::chooseFile(file));
    QTest::keyClick(&w, Qt::Key_Space);
    ASSERT_TRUE(closer.found());
    const QImage saved = QImage(file).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(151, 131));
    EXPECT_EQ(saved, snaptest::shown(&w, w.drawnRect()));
    EXPECT_TRUE(widgettest::saveShot(&w, "motion-snap"));
}

}  // namespace

// Drawing live frames together: the wall's tick, cells sharing one, and the overlay widgets that
// keep their look between frames. Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>

#include "LiveviewTestEnv.h"
#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "liveview/ZQ_DrawTick.h"
#include "liveview/ZQ_MonitorTopWgt.h"
#include "liveview/ZQ_OverlayWidgets.h"
#include "liveview/ZQ_RGBVideoPlayer.h"

namespace {

// Largest difference of any channel between two pictures of one size; -1 for different sizes.
int largestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int most = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return most;
}

}  // namespace

// Asked when the last tick is older than the interval, a draw runs at the next pass of the event
// loop; asked again within the interval, it waits for the rest of it, however many owners ask, and
// each owner's draw runs once. An owner destroyed first is not drawn.
TEST(DrawTick, DrawsTogetherAtMostOncePerInterval)
{
    ZQ_DrawTick tick(60);
    QObject a, b;
    auto c = std::make_unique<QObject>();
    int drawnA = 0, drawnB = 0, drawnC = 0;
    QElapsedTimer clock;
    clock.start();
    tick.request(&a, [&] { ++drawnA; });
    QCoreApplication::processEvents();
    EXPECT_EQ(drawnA, 1);  // nothing drawn lately: at once
    EXPECT_EQ(tick.ticks(), 1);
    const qint64 first = clock.elapsed();

    for (int i = 0; i < 3; ++i)
        tick.request(&a, [&] { ++drawnA; });
    tick.request(&b, [&] { ++drawnB; });
    tick.request(c.get(), [&] { ++drawnC; });
    c.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(drawnA, 1);  // within the interval: held
    ASSERT_TRUE(QTest::qWaitFor([&] { return drawnB == 1; }, 5000));
    EXPECT_GE(clock.elapsed() - first, 59);
    EXPECT_EQ(drawnA, 2);
    EXPECT_EQ(drawnC, 0);
    EXPECT_EQ(tick.ticks(), 2);

    // An interval of nothing: the next request is drawn at once again.
    QTest::qWait(80);
    tick.request(&b, [&] { ++drawnB; });
    QCoreApplication::processEvents();
    EXPECT_EQ(drawnB, 2);
    EXPECT_EQ(tick.ticks(), 3);
}

// Cells sharing a tick draw frames that came within one interval at the same tick, each its newest.
TEST(DrawTick, CellsSharingATickDrawTheirFramesTogether)
{
    ZQ_DrawTick tick(300);
    QWidget window;
    window.resize(960, 300);
    ZQ_DeviceInfo info;
    info.did = "127.0.0.1";
    info.isp2p = 0;
    info.port = 1;
    std::unique_ptr<ZQ_Camera> cameras[2];
    std::unique_ptr<ZQ_RGBVideoPlayer> cells[2];
    const bool rgb = ZQ_AppManager::Instance()->isAllowRGB();
    const int kind = rgb ? 3 : 2;
    const std::string picture(16 * 16 * 3, '\x40');
    const int length = rgb ? 16 * 16 * 3 : 16 * 16 * 3 / 2;
    for (int i = 0; i < 2; ++i) {
        info.name = QString("cam %1").arg(i);
        cameras[i] = std::make_unique<ZQ_Camera>(info);
        cells[i] = std::make_unique<ZQ_RGBVideoPlayer>(i, &window);
        cells[i]->setGeometry(i * 480, 0, 480, 300);
        cells[i]->setDrawTick(&tick);
        cells[i]->setCamera(cameras[i].get());
        cells[i]->slot_deviceStatusChange(cameras[i]->did(), CAMERA_STATUS_LIVE_VIDEO, 1, cameras[i].get());
    }
    window.show();
    auto deliver = [&](int i, int stamp) {
        cells[i]->slot_receiveOneVideoFrame(cameras[i]->did(), kind, picture.data(), length, 16, 16, stamp, 1, 1,
                                            25, cameras[i].get());
    };
    // The interval counts from the first tick's start, before its drawing: so does this clock.
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    deliver(0, 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(cells[0]->framesDrawn(), 1);
    ASSERT_EQ(tick.ticks(), 1);
    // Within the interval: two frames of the first camera and one of the second wait for the tick.
    deliver(0, 40);
    deliver(1, 40);
    deliver(0, 80);
    QCoreApplication::processEvents();
    EXPECT_EQ(cells[0]->framesDrawn(), 1);
    EXPECT_EQ(cells[1]->framesDrawn(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cells[1]->framesDrawn() == 1; }, 5000));
    EXPECT_GE(sinceFirst.elapsed(), 250);
    EXPECT_EQ(cells[0]->framesDrawn(), 2);  // its newest frame alone
    EXPECT_EQ(tick.ticks(), 2);
    for (auto& cell : cells)
        cell->setCamera(nullptr);
}

// An overlay label paints itself when its look changes and keeps that look; until the next change
// every paint draws what it kept, which looks as the label painted itself does.
TEST(OverlayWidgets, KeepTheirLookUntilItChanges)
{
    QWidget back;
    back.setStyleSheet("background: rgb(20, 40, 60);");
    back.resize(480, 270);
    auto* top = new ZQ_MonitorTopWgt(&back);
    top->resize(back.size());
    top->setCameraName("Front door");
    top->showPTZ(true);
    back.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&back));
    auto* name = top->findChild<QLabel*>("label_topLeft");
    auto* up = top->findChild<QPushButton*>("btnUP");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(up, nullptr);
    ZQ_OverlayPaintCache* nameCache = ZQ_OverlayPaintCache::of(name);
    ZQ_OverlayPaintCache* upCache = ZQ_OverlayPaintCache::of(up);
    ASSERT_NE(nameCache, nullptr);
    ASSERT_NE(upCache, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return nameCache->keeps() > 0 && upCache->keeps() > 0; }, 5000));
    const int nameKeeps = nameCache->keeps();
    const int upKeeps = upCache->keeps();

    // Painted afresh (the widget's own painting) against painted from what it kept.
    for (int i = 0; i < 10; ++i)
        name->repaint();
    EXPECT_TRUE(nameCache->lastPaintWasKept());
    EXPECT_EQ(nameCache->keeps(), nameKeeps);
    const QImage kept = back.grab(name->geometry()).toImage();
    up->repaint();
    EXPECT_TRUE(upCache->lastPaintWasKept());
    EXPECT_EQ(upCache->keeps(), upKeeps);

    top->setCameraName("Back yard");
    name->repaint();
    EXPECT_FALSE(nameCache->lastPaintWasKept());
    const QImage fresh = back.grab(name->geometry()).toImage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return nameCache->keeps() == nameKeeps + 1; }, 5000));
    name->repaint();
    EXPECT_TRUE(nameCache->lastPaintWasKept());
    const QImage keptNew = back.grab(name->geometry()).toImage();
    EXPECT_NE(largestDifference(kept, keptNew), 0);  // the new text shows
    EXPECT_GE(largestDifference(fresh, keptNew), 0);
    EXPECT_LE(largestDifference(fresh, keptNew), 8);  // as the label painted itself

    // A press changes the button's look.
    up->setDown(true);
    up->repaint();
    EXPECT_FALSE(upCache->lastPaintWasKept());
    ASSERT_TRUE(QTest::qWaitFor([&] { return upCache->keeps() == upKeeps + 1; }, 5000));
    // So does a new style sheet.
    name->setStyleSheet("color: rgb(255, 0, 0);");
    name->repaint();
    EXPECT_FALSE(nameCache->lastPaintWasKept());

    // Hidden before its look was kept: nothing is kept (nor laid out) until it paints again.
    const int keepsBefore = nameCache->keeps();
    top->setCameraName("Garage");
    name->repaint();
    name->hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(nameCache->keeps(), keepsBefore);
    name->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return nameCache->keeps() == keepsBefore + 1; }, 5000));
}

// The parts of the live view that need no OpenGL, on Qt's offscreen platform: the frame holder's
// checks, the error texts, the video area's pages, the image page, the painter tile and the
// conversion helper.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QTest>

#include <map>
#include <vector>

#include "LiveviewTestEnv.h"
#include "TestSupport.h"
#include "YuvTestUtil.h"
#include "core/app/ZQ_AppManager.h"
#include "liveview/ImageHelper.h"
#include "liveview/ZQImage.h"
#include "liveview/ZQVideoWidget.h"
#include "liveview/ZQ_OpenglWidget.h"
#include "liveview/ZQ_VideoMonitorWidget.h"

using namespace lvtest;

namespace {

QImage solidImage(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_RGB888);
    img.fill(c);
    return img;
}

// Counts the paint events of the widgets it is installed on.
class PaintCounter : public QObject {
public:
    std::map<QObject*, int> paints;
    std::map<QObject*, int> layoutRequests;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        if (event->type() == QEvent::LayoutRequest)
            ++layoutRequests[watched];
        return false;
    }
};

// A video area on screen with its image page current, and the widgets under the page's label.
struct ShownImageArea {
    ZQVideoWidget area;
    QLabel* label = nullptr;
    std::vector<QWidget*> under;  // the area, its stack, the stack's page and the image page

    bool show()
    {
        area.ShowPageType(0);
        area.resize(320, 180);
        area.show();
        label = area.imagePage()->imageLabel();
        under = {&area, area.findChild<QStackedWidget*>("stackedWidget"), area.findChild<QWidget*>("page_rgb"),
                 area.imagePage()};
        return QTest::qWaitForWindowExposed(&area);
    }
};

}  // namespace

TEST(GLErrorInfo, Table)
{
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {
        {0x500, "GL Invalid Enum\n"},     {0x501, "GL Invalid Value\n"},    {0x502, "GL Invalid Operation\n"},
        {0x503, "GL Stack Overflow\n"},   {0x504, "GL Stack Underflow\n"},  {0x505, "GL Out Of Memory\n"},
        {0x506, "No Error"},              {0, "No Error"},                  {-1, "No Error"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(getGLErrorInfo(c.code), c.text) << std::hex << c.code;
}

TEST(YUVFrameHolder, SizesAndResults)
{
    EXPECT_EQ(ZQ_YUVFrameHolder::frameBytes(5, 3), 22);
    EXPECT_EQ(ZQ_YUVFrameHolder::frameBytes(352, 288), 152064);
    EXPECT_EQ(ZQ_YUVFrameHolder::frameBytes(8192, 8192), int64_t(8192) * 8192 * 3 / 2);
    EXPECT_EQ(ZQ_YUVFrameHolder::frameBytes(8193, 1), -1);
    EXPECT_EQ(ZQ_YUVFrameHolder::frameBytes(0, 1), -1);
    EXPECT_EQ(ZQ_YUVFrameHolder::frameBytes(-2, -2), -1);

    using R = ZQ_YUVFrameHolder::Result;
    ZQ_YUVFrameHolder h;
    const Yuv a = solidYuv(6, 4, 1, 2, 3);
    struct Case {
        const char* what;
        const unsigned char* data;
        int64_t len;
        int w, h;
        R want;
        bool hasFrame;
    };
    const Case cases[] = {
        {"first frame", a.bytes.data(), 36, 6, 4, R::Reallocated, true},
        {"same size", a.bytes.data(), 36, 6, 4, R::Stored, true},
        {"longer than needed", a.bytes.data(), 36, 6, 2, R::Reallocated, true},
        {"short", a.bytes.data(), 35, 6, 4, R::Dropped, true},
        {"whole frame vouched for", a.bytes.data(), -1, 6, 4, R::Reallocated, true},
        {"negative side", a.bytes.data(), 36, -6, 4, R::Dropped, true},
        {"too wide", a.bytes.data(), 36, 9000, 1, R::Dropped, true},
        {"zero width", a.bytes.data(), 36, 0, 4, R::Released, false},
        {"after release", a.bytes.data(), 36, 6, 4, R::Reallocated, true},
        {"null", nullptr, 36, 6, 4, R::Released, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(h.store(c.data, c.len, c.w, c.h, "test"), c.want) << c.what;
        EXPECT_EQ(h.hasFrame(), c.hasFrame) << c.what;
    }
}

TEST(ImageHelper, ConvertsWithTheMediaLibrary)
{
    Yuv f = solidYuv(4, 4, 235, 128, 128);
    QImage img(1, 1, QImage::Format_RGB888);
    EXPECT_FALSE(ImageHelper::GetImageFromYUVData(f.bytes.data(), 23, 4, 4, &img));
    EXPECT_EQ(img.size(), QSize(1, 1));  // untouched on failure
    EXPECT_FALSE(ImageHelper::GetImageFromYUVData(f.bytes.data(), 24, 0, 4, &img));
    ASSERT_TRUE(ImageHelper::GetImageFromYUVData(f.bytes.data(), 24, 4, 4, &img));
    EXPECT_EQ(img.size(), QSize(4, 4));
    EXPECT_EQ(img.format(), QImage::Format_RGB888);
    EXPECT_TRUE(near(img.pixelColor(2, 2), QColor(255, 255, 255), 2));  // studio-range white
}

TEST(VideoArea, FormAndStyle)
{
    ZQVideoWidget area;
    EXPECT_EQ(area.objectName(), "ZQVideoWidget");
    EXPECT_EQ(area.size(), QSize(717, 485));
    EXPECT_EQ(area.windowTitle(), "Form");
    EXPECT_EQ(area.pageType(), 1);
    EXPECT_EQ(area.currentIndex(), 1);
    auto* stack = area.findChild<QStackedWidget*>("stackedWidget");
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->widget(0)->objectName(), "page_rgb");
    EXPECT_EQ(stack->widget(1)->objectName(), "page_yuv");
    EXPECT_EQ(area.imagePage()->objectName(), "widget_rgb");
    EXPECT_EQ(area.renderer()->objectName(), "widget_yuv");
    EXPECT_TRUE(area.styleSheet().contains("#stackedWidget")) << area.styleSheet().toStdString();
}

TEST(VideoArea, PageTypesDropFramesForTheOtherPage)
{
    ZQVideoWidget area;
    const Yuv f = gradient(16, 8);
    QImage picture = solidImage(8, 8, Qt::red);

    area.ShowPageType(0);
    EXPECT_EQ(area.pageType(), 0);
    EXPECT_EQ(area.currentIndex(), 0);
    area.OnReadDataYUV(f.bytes.data(), 16, 8);
    area.OnReadDataYUV(f.bytes.data(), qint64(f.bytes.size()), 16, 8);
    EXPECT_EQ(area.renderer()->frame().bufferAddress(), nullptr);  // dropped before any copy
    area.ShowImage(picture);
    EXPECT_EQ(area.imagePage()->keptImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(area.GetOneImage().isNull());  // the image page hands out nothing

    area.ShowPageType(2);  // changes nothing
    EXPECT_EQ(area.pageType(), 0);
    EXPECT_EQ(area.currentIndex(), 0);

    area.ShowPageType(1);
    EXPECT_EQ(area.pageType(), 1);
    EXPECT_EQ(area.currentIndex(), 1);
    QImage blue = solidImage(8, 8, Qt::blue);
    area.ShowImage(blue);
    EXPECT_EQ(area.imagePage()->keptImage().pixelColor(0, 0), QColor(Qt::red));  // ignored
    area.OnReadDataYUV(f.bytes.data(), qint64(f.bytes.size()), 16, 8);
    EXPECT_TRUE(area.renderer()->frame().hasFrame());
    EXPECT_EQ(area.GetOneImage().size(), QSize(16, 8));

    area.ShowPageType(-1);
    EXPECT_EQ(area.pageType(), 1);
    EXPECT_EQ(area.currentIndex(), 1);
}

// A wall shows up to 36 image pages 25 times a second: a frame repaints its picture alone. While
// a picture of the label's size is shown the label is opaque, so the pages under it and the video
// area are not painted again for each frame; without a picture the label paints its background.
TEST(VideoArea, AFrameOnTheImagePageRepaintsThePictureAlone)
{
    ShownImageArea shown;
    ASSERT_TRUE(shown.show());
    ZQVideoWidget& area = shown.area;
    QLabel* label = shown.label;
    const std::vector<QWidget*>& under = shown.under;
    PaintCounter counter;
    label->installEventFilter(&counter);
    for (QWidget* w : under) {
        ASSERT_NE(w, nullptr);
        w->installEventFilter(&counter);
    }
    area.ShowFrame(solidImage(64, 36, Qt::red));
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints[label] > 0; }, 5000));
    EXPECT_TRUE(label->testAttribute(Qt::WA_OpaquePaintEvent));
    for (const QColor& c : {QColor(Qt::blue), QColor(Qt::green), QColor(Qt::yellow)}) {
        counter.paints.clear();
        area.ShowFrame(solidImage(64, 36, c));
        ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints[label] > 0; }, 5000));
        for (QWidget* w : under)
            EXPECT_EQ(counter.paints[w], 0) << w->objectName().toStdString() << " painted for a frame";
        EXPECT_EQ(area.grab().toImage().pixelColor(160, 90), c);
    }
    area.ShowFrame(QImage());  // no picture: the label's own black background shows
    EXPECT_FALSE(label->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(area.grab().toImage().pixelColor(160, 90), QColor(Qt::black));
}

// A new picture changes nothing of any widget's size, so it asks no layout pass of the page or
// anything above it; the label still follows the page's size.
TEST(VideoArea, AFrameAsksNoLayoutPass)
{
    ShownImageArea shown;
    ASSERT_TRUE(shown.show());
    ZQVideoWidget& area = shown.area;
    QLabel* label = shown.label;
    const std::vector<QWidget*>& chain = shown.under;
    PaintCounter counter;
    for (QWidget* w : chain) {
        ASSERT_NE(w, nullptr);
        w->installEventFilter(&counter);
    }
    label->installEventFilter(&counter);
    area.ShowFrame(solidImage(64, 36, Qt::red));
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints[label] > 0; }, 5000));
    // Layout passes of the first picture and the show are over before counting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    counter.layoutRequests.clear();
    for (const QColor& c : {QColor(Qt::blue), QColor(Qt::green), QColor(Qt::yellow)}) {
        counter.paints.clear();
        area.ShowFrame(solidImage(64, 36, c));
        ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints[label] > 0; }, 5000));
    }
    for (QWidget* w : chain)
        EXPECT_EQ(counter.layoutRequests[w], 0) << w->objectName().toStdString() << " laid out for a frame";
    EXPECT_EQ(label->geometry(), area.imagePage()->rect());
    const QSize before = area.imagePage()->size();
    area.resize(200, 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return area.imagePage()->size() != before; }, 5000));
    EXPECT_EQ(label->geometry(), area.imagePage()->rect());
    EXPECT_EQ(label->pixmap(Qt::ReturnByValue).size(), area.imagePage()->size());
}

TEST(VideoArea, SnapshotsPerPage)
{
    TempDir dir("lv-area");
    auto path = [&](const char* name) { return QString::fromStdString(dir.file(name)); };
    ZQVideoWidget area;

    // OpenGL page without a frame, then with one, then after video stopped (frame cleared).
    EXPECT_FALSE(area.SaveOneImage(path("gl0.png")));
    const Yuv f = gradient(16, 8);
    area.OnReadDataYUV(f.bytes.data(), qint64(f.bytes.size()), 16, 8);
    ASSERT_TRUE(area.SaveOneImage(path("gl1.png")));
    EXPECT_EQ(QImage(path("gl1.png")).size(), QSize(16, 8));
    area.OnReadDataYUV(nullptr, 0, 0);
    EXPECT_FALSE(area.SaveOneImage(path("gl2.png")));

    // Image page: nothing shown yet, then a picture, which survives the end of video.
    area.ShowPageType(0);
    EXPECT_FALSE(area.SaveOneImage(path("rgb0.png")));
    EXPECT_FALSE(QFile::exists(path("rgb0.png")));
    QImage picture = solidImage(20, 10, QColor(10, 200, 30));
    area.ShowImage(picture);
    picture.fill(Qt::black);  // the caller reuses its buffer: the page kept its own copy
    ASSERT_TRUE(area.SaveOneImage(path("rgb1.png")));
    QImage saved(path("rgb1.png"));
    EXPECT_EQ(saved.size(), QSize(20, 10));
    EXPECT_EQ(saved.pixelColor(5, 5), QColor(10, 200, 30));
}

TEST(ImagePage, FormStretchAndResize)
{
    ZQImage page;
    EXPECT_EQ(page.objectName(), "ZQImage");
    EXPECT_EQ(page.size(), QSize(400, 300));
    EXPECT_TRUE(page.imageLabel()->text().isEmpty());
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.resize(200, 100);  // never shown a picture: an empty pixmap
    QCoreApplication::processEvents();
    EXPECT_TRUE(page.imageLabel()->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_TRUE(page.keptImage().isNull());

    QImage picture = solidImage(16, 9, Qt::green);
    page.slot_showImage(picture);
    ASSERT_FALSE(page.imageLabel()->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(page.imageLabel()->pixmap(Qt::ReturnByValue).size(), page.imageLabel()->size());  // stretched
    page.resize(320, 90);
    QCoreApplication::processEvents();
    EXPECT_EQ(page.imageLabel()->size(), QSize(320, 90));
    EXPECT_EQ(page.imageLabel()->pixmap(Qt::ReturnByValue).size(), QSize(320, 90));  // follows the new size
    EXPECT_EQ(page.size(), QSize(320, 90));                          // the pixmap does not grow it
}

namespace {

// The tile's picture with a frame of frameSize (red inside a blue rim) at tileSize.
QImage tileShot(QSize frameSize, QSize tileSize, int state, bool selected, bool setFrame = true)
{
    ZQ_VideoMonitorWidget tile;
    tile.resize(tileSize);
    if (setFrame) {
        QImage frame(frameSize, QImage::Format_RGB888);
        frame.fill(Qt::red);
        tile.setFrameImage(frame);
    }
    tile.setState(state);
    tile.setSelected(selected);
    return tile.grab().toImage();
}

// The bounding box of the red pixels.
QRect redBox(const QImage& shot)
{
    QRect box;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == QColor(Qt::red))
                box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

TEST(PainterTile, LetterboxAndBorder)
{
    ZQ_AppManager::Instance()->setVideoDisplayMode(1);  // frames are painted in RGB mode only
    ASSERT_TRUE(ZQ_AppManager::Instance()->isAllowRGB());
    struct Case {
        QSize frame, tile;
        QRect drawn;  // inside the border, which covers the outermost pixels
    };
    const Case cases[] = {
        {{1280, 720}, {400, 400}, {0, 87, 400, 225}},
        {{640, 480}, {800, 300}, {200, 0, 400, 300}},
        {{100, 100}, {100, 100}, {0, 0, 100, 100}},
    };
    for (const Case& c : cases) {
        const QImage shot = tileShot(c.frame, c.tile, 1, false);
        const QRect want = c.drawn & QRect(1, 1, c.tile.width() - 2, c.tile.height() - 2);
        EXPECT_EQ(redBox(shot), want) << c.frame.width() << "x" << c.frame.height();
        if (c.drawn.top() > 1) {
            EXPECT_EQ(shot.pixelColor(c.tile.width() / 2, c.drawn.top() - 1), QColor(Qt::black));
            EXPECT_EQ(shot.pixelColor(c.tile.width() / 2, c.drawn.bottom() + 1), QColor(Qt::black));
        }
        if (c.drawn.left() > 1) {
            EXPECT_EQ(shot.pixelColor(c.drawn.left() - 1, c.tile.height() / 2), QColor(Qt::black));
            EXPECT_EQ(shot.pixelColor(c.drawn.right() + 1, c.tile.height() / 2), QColor(Qt::black));
        }
        EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::darkGray));
        EXPECT_EQ(shot.pixelColor(c.tile.width() - 1, c.tile.height() - 1), QColor(Qt::darkGray));
    }
    keepArtifact(tileShot({1280, 720}, {400, 400}, 1, true), "painter_tile_selected.png");

    // An empty frame with the state 1: black with its border; selected: a yellow border.
    const QImage empty = tileShot({}, {120, 80}, 1, true, false);
    EXPECT_EQ(empty.pixelColor(60, 40), QColor(Qt::black));
    EXPECT_EQ(empty.pixelColor(0, 40), QColor(Qt::yellow));
    EXPECT_EQ(empty.pixelColor(119, 79), QColor(Qt::yellow));
    EXPECT_EQ(empty.pixelColor(60, 0), QColor(Qt::yellow));
    // State 0 paints black whatever the frame.
    const QImage idle = tileShot({64, 64}, {120, 80}, 0, false);
    EXPECT_FALSE(redBox(idle).isValid());
    EXPECT_EQ(idle.pixelColor(60, 40), QColor(Qt::black));
    EXPECT_EQ(idle.pixelColor(0, 0), QColor(Qt::darkGray));

    // GPU mode: nothing is painted below the border.
    ZQ_AppManager::Instance()->setVideoDisplayMode(0);
    EXPECT_FALSE(redBox(tileShot({64, 64}, {120, 80}, 1, false)).isValid());
    ZQ_AppManager::Instance()->setVideoDisplayMode(1);
}

namespace {

// Every pixel a colour of its own, so a scaled picture says which pixel each of its pixels came from.
QImage numberedImage(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x & 0xff, y & 0xff, ((x >> 8) << 4) | (y >> 8)));
    return img;
}

}  // namespace

TEST(ImagePage, ScalingPicksThePixelUnderEachCentre)
{
    struct Case {
        QSize from, to;
    };
    const Case cases[] = {
        {{640, 360}, {400, 225}}, {{640, 360}, {1600, 900}}, {{1280, 720}, {317, 179}}, {{7, 5}, {3, 2}},
        {{3, 2}, {7, 5}},         {{1, 1}, {9, 4}},          {{1920, 1080}, {1, 1}},     {{33, 17}, {33, 17}},
    };
    for (const Case& c : cases) {
        const QImage source = numberedImage(c.from.width(), c.from.height());
        QImage out;
        ASSERT_TRUE(ZQ_ScaleRgb888ToRgb32(source, c.to, &out));
        ASSERT_EQ(out.size(), c.to);
        ASSERT_EQ(out.format(), QImage::Format_RGB32);
        for (int y = 0; y < c.to.height(); ++y) {
            for (int x = 0; x < c.to.width(); ++x) {
                // The source pixel whose area holds the centre of the target pixel.
                const int sx = int((2.0 * x + 1) * c.from.width() / (2.0 * c.to.width()));
                const int sy = int((2.0 * y + 1) * c.from.height() / (2.0 * c.to.height()));
                ASSERT_EQ(out.pixel(x, y), source.pixel(sx, sy))
                    << c.from.width() << "x" << c.from.height() << " -> " << c.to.width() << "x" << c.to.height()
                    << " at " << x << "," << y;
            }
        }
    }
    // Same colours as the library's own fast scaling, away from the pixel edges a half-pixel
    // rounding may move.
    const QImage bars = [] {
        QImage img(640, 360, QImage::Format_RGB888);
        const QColor colours[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue, Qt::black};
        for (int i = 0; i < 8; ++i) {
            QPainter p(&img);
            p.fillRect(i * 80, 0, 80, 360, colours[i]);
        }
        return img;
    }();
    QImage ours;
    ASSERT_TRUE(ZQ_ScaleRgb888ToRgb32(bars, QSize(400, 225), &ours));
    const QImage theirs = bars.scaled(400, 225, Qt::IgnoreAspectRatio, Qt::FastTransformation).convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ours.pixel(i * 50 + 25, 112), theirs.pixel(i * 50 + 25, 112)) << "bar " << i;

    // Refusals leave the target alone.
    QImage kept(4, 4, QImage::Format_RGB32);
    kept.fill(Qt::red);
    EXPECT_FALSE(ZQ_ScaleRgb888ToRgb32(QImage(), QSize(4, 4), &kept));
    EXPECT_FALSE(ZQ_ScaleRgb888ToRgb32(bars, QSize(0, 4), &kept));
    EXPECT_FALSE(ZQ_ScaleRgb888ToRgb32(bars.convertToFormat(QImage::Format_RGB32), QSize(4, 4), &kept));
    EXPECT_EQ(kept.pixelColor(0, 0), QColor(Qt::red));
}

TEST(ImagePage, FramesShownInTurnNeverChangeAPictureStillHeld)
{
    ZQImage page;
    page.resize(160, 90);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
    std::vector<QPixmap> held;
    for (const QColor& c : colours) {
        // A frame over bytes it shares, as the cell hands them over.
        QByteArray bytes(64 * 36 * 3, 0);
        for (int i = 0; i < bytes.size(); i += 3) {
            bytes[i] = char(c.red());
            bytes[i + 1] = char(c.green());
            bytes[i + 2] = char(c.blue());
        }
        auto* hold = new QByteArray(bytes);
        const QImage frame(reinterpret_cast<const uchar*>(hold->constData()), 64, 36, 64 * 3, QImage::Format_RGB888,
                           [](void* p) { delete static_cast<QByteArray*>(p); }, hold);
        page.showFrame(frame);
        const QPixmap shown = page.imageLabel()->pixmap(Qt::ReturnByValue);
        ASSERT_EQ(shown.size(), page.imageLabel()->size());
        EXPECT_EQ(shown.toImage().pixelColor(10, 10), c);
        if (held.size() < 2)
            held.push_back(shown);  // keep the first two: their pixels must survive the frames after them
    }
    EXPECT_EQ(held[0].toImage().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(held[1].toImage().pixelColor(5, 5), QColor(Qt::green));
    EXPECT_EQ(page.keptImage().pixelColor(0, 0), QColor(Qt::cyan));

    // A picture shown through the copying slot does not follow its caller's buffer.
    QImage picture = solidImage(64, 36, Qt::magenta);
    page.slot_showImage(picture);
    picture.fill(Qt::black);
    EXPECT_EQ(page.keptImage().pixelColor(3, 3), QColor(Qt::magenta));
    EXPECT_EQ(page.imageLabel()->pixmap(Qt::ReturnByValue).toImage().pixelColor(3, 3), QColor(Qt::magenta));

    // A JPEG-like picture (RGB32) takes the library's scaling.
    QImage rgb32(32, 18, QImage::Format_RGB32);
    rgb32.fill(Qt::darkGreen);
    page.showFrame(rgb32);
    EXPECT_EQ(page.imageLabel()->pixmap(Qt::ReturnByValue).size(), page.imageLabel()->size());
    EXPECT_EQ(page.imageLabel()->pixmap(Qt::ReturnByValue).toImage().pixelColor(7, 7), QColor(Qt::darkGreen));
}

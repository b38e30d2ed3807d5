// The YUV renderer on a real OpenGL 4.1 core context (Mesa under xvfb-run): pixels read back from
// the framebuffer against the shader's matrix, buffer reuse, empty frames, Show, resize, snapshots
// against the media library's conversion, and frames refused for their size or length.
#include <gtest/gtest.h>

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTest>

#include "LiveviewTestEnv.h"
#include "TestSupport.h"
#include "YuvTestUtil.h"
#include "liveview/ZQ_OpenglWidget.h"
#include "media/VX_VideoCodec/VXVideoCodec.h"

using namespace lvtest;

namespace {

// Exposes the viewport the widget set, for the resize case.
class ProbeWidget : public ZQ_OpenglWidget {
public:
    using ZQ_OpenglWidget::ZQ_OpenglWidget;
    // resizeGL() is protected and normally called by Qt with the context current. A direct call
    // bypasses that, so the caller has to wrap it in makeCurrent() and doneCurrent().
    void callResize(int w, int h) { resizeGL(w, h); }
    QRect viewport()
    {
        // glGetIntegerv reads the state of whichever context is current, so the widget's own must
        // be made current first. The viewport belongs to the context and outlasts an earlier
        // doneCurrent(), which is why it can be read after callResize().
        makeCurrent();
        GLint vp[4] = {0, 0, 0, 0};
        context()->functions()->glGetIntegerv(GL_VIEWPORT, vp);
        doneCurrent();
        return QRect(vp[0], vp[1], vp[2], vp[3]);
    }
};

// Compares the widget's framebuffer with the shader's colours at a grid of points.
void expectPicture(ZQ_OpenglWidget& w, const Yuv& f, int tol, const char* what)
{
    // grabFramebuffer() renders the widget again before reading back, so calling this helper is
    // itself a repaint. The tests below rely on that to see what a repaint without a new frame
    // draws.
    QImage shot = w.grabFramebuffer();
    // A failed ASSERT here returns from this helper alone; the calling test carries on with its
    // next line.
    ASSERT_FALSE(shot.isNull()) << what;
    // The widget's size is in logical pixels and the shot's in device pixels, so this holds at a
    // device pixel ratio of 1.
    ASSERT_EQ(shot.size(), w.size()) << what;
    int bad = 0;
    for (int gy = 0; gy < 9; ++gy)
        for (int gx = 0; gx < 9; ++gx) {
            // Nine steps from the first pixel to the last, both edges included: for a width of 64,
            // 63 * gx / 8 gives 0, 7, 15, 23, 31, 39, 47, 55 and 63.
            const int px = (shot.width() - 1) * gx / 8, py = (shot.height() - 1) * gy / 8;
            const QColor got = shot.pixelColor(px, py);
            const QColor want = shaderColor(f, px, py, shot.width(), shot.height());
            // bad goes up for each mismatch because near() is tested first, but the printing stops
            // after five. The total below still counts all 81 points.
            if (!near(got, want, tol) && bad++ < 5)
                ADD_FAILURE() << what << " at (" << px << "," << py << "): got " << str(got).toStdString()
                              << ", want " << str(want).toStdString();
        }
    EXPECT_EQ(bad, 0) << what;
}


}  // namespace

TEST(OpenglWidget, PixelsFollowTheShaderMatrix)
{
    LV_NEED_GL();
    struct Case {
        const char* what;
        Yuv frame;
        int ww, wh;
    };
    const Case cases[] = {
        {"grey", solidYuv(64, 48, 128, 128, 128), 64, 48},
        {"white", solidYuv(64, 48, 255, 128, 128), 64, 48},
        {"black", solidYuv(64, 48, 0, 128, 128), 64, 48},
        {"red-ish", solidYuv(64, 48, 82, 90, 240), 64, 48},
        {"green-ish", solidYuv(64, 48, 145, 54, 34), 64, 48},
        {"blue-ish", solidYuv(64, 48, 41, 240, 110), 64, 48},
        {"gradient", gradient(64, 48), 64, 48},
        {"gradient stretched", gradient(64, 48), 200, 90},
        {"odd 5 x 3", gradient(5, 3), 50, 30},
        {"1920 x 1080", gradient(1920, 1080), 960, 540},
    };
    for (const Case& c : cases) {
        // A new widget for each case, so no picture or texture size carries over from the one
        // before.
        ZQ_OpenglWidget w;
        ASSERT_TRUE(showExposed(w, c.ww, c.wh));
        ASSERT_FALSE(w.cannotDraw()) << w.cannotDrawReason().toStdString();
        w.OnReadDataYUV(c.frame.bytes.data(), qint64(c.frame.bytes.size()), c.frame.w, c.frame.h);
        // The expected colour is worked out from the shot's size as well as the frame's, so
        // stretched cases such as 64 x 48 shown at 200 x 90 go through the same check.
        expectPicture(w, c.frame, 3, c.what);
    }
}

TEST(OpenglWidget, OddSizeLayout)
{
    // 5 x 3: 22 bytes, U at 15 (2 x 1 samples), V at 18.
    EXPECT_EQ(ZQ_YUVFrameHolder::frameBytes(5, 3), 22);
    Yuv f = gradient(5, 3);
    // 5 * 3 * 3 / 2 is 45 / 2, rounded down to 22.
    EXPECT_EQ(f.bytes.size(), 22u);
    EXPECT_EQ(f.u() - f.y(), 15);
    // U takes 3 bytes, 15 / 4 rounded down, although its 2 x 1 samples fill two of them. A reader
    // that put V right after the samples, at 17, would be one byte off.
    EXPECT_EQ(f.v() - f.y(), 18);
}

TEST(OpenglWidget, TestCardFromFfmpeg)
{
    LV_NEED_GL();
    const Yuv card = testCard("testsrc2", 320, 240);
    // 115200 bytes. Stopping here keeps an empty or partial card from being read as a full picture
    // by the lines below.
    ASSERT_EQ(card.bytes.size(), 320u * 240 * 3 / 2) << "ffmpeg could not make the test card";
    ZQ_OpenglWidget w;
    ASSERT_TRUE(showExposed(w, 480, 360));
    w.OnReadDataYUV(card.bytes.data(), qint64(card.bytes.size()), card.w, card.h);
    expectPicture(w, card, 4, "test card");
    keepArtifact(w.grabFramebuffer(), "opengl_page_test_card.png");
}

TEST(OpenglWidget, BufferReusedForSameSizeAndRemadeForNewSize)
{
    LV_NEED_GL();
    ZQ_OpenglWidget w;
    ASSERT_TRUE(showExposed(w, 64, 48));
    const Yuv a = solidYuv(64, 48, 100, 128, 128), b = solidYuv(64, 48, 200, 128, 128), c = gradient(32, 16);
    // This form takes no length, so the caller must guarantee that the data holds a whole frame:
    // 4608 bytes for 64 x 48.
    w.OnReadDataYUV(a.bytes.data(), 64, 48);
    const void* first = w.frame().bufferAddress();
    ASSERT_NE(first, nullptr);
    w.OnReadDataYUV(b.bytes.data(), 64, 48);
    // The same address shows that the buffer was reused; the picture check after it shows that the
    // new bytes did reach it and the screen.
    EXPECT_EQ(w.frame().bufferAddress(), first);
    expectPicture(w, b, 3, "second frame of the same size");
    w.OnReadDataYUV(c.bytes.data(), qint64(c.bytes.size()), 32, 16);
    EXPECT_EQ(w.frame().width(), 32);
    EXPECT_EQ(w.frame().height(), 16);
    expectPicture(w, c, 3, "frame of a new size");
}

// A shared frame is drawn from the sender's own buffer; a copied frame after it goes into a
// buffer of the renderer's own and leaves the shared one as it was.
TEST(OpenglWidget, ASharedFrameIsKeptByReference)
{
    LV_NEED_GL();
    ZQ_OpenglWidget w;
    ASSERT_TRUE(showExposed(w, 64, 48));
    const Yuv a = gradient(64, 48), b = solidYuv(64, 48, 200, 128, 128);
    // This constructor copies the bytes, so shared has storage of its own, apart from a. The
    // address checks use constData() because data() could detach and move it.
    const QByteArray shared(reinterpret_cast<const char*>(a.bytes.data()), int(a.bytes.size()));
    w.OnReadSharedYUV(shared, shared.size(), 64, 48);
    EXPECT_EQ(w.frame().bufferAddress(), shared.constData());
    expectPicture(w, a, 3, "shared frame");
    w.OnReadSharedYUV(shared, shared.size() - 1, 64, 48);  // short: dropped, the last one stays
    EXPECT_EQ(w.frame().bufferAddress(), shared.constData());
    w.OnReadDataYUV(b.bytes.data(), qint64(b.bytes.size()), 64, 48);
    EXPECT_NE(w.frame().bufferAddress(), shared.constData());
    // Compared with a fresh copy of the source bytes, to catch a copied frame written into the
    // sender's buffer.
    EXPECT_EQ(shared, QByteArray(reinterpret_cast<const char*>(a.bytes.data()), int(a.bytes.size())));
    expectPicture(w, b, 3, "copied frame after the shared one");
}

TEST(OpenglWidget, EmptyFrameReleasesAndKeepsTheLastPicture)
{
    LV_NEED_GL();
    const Yuv a = gradient(64, 48);
    struct Case {
        const char* what;
        const unsigned char* data;
        int w, h;
    };
    const Case cases[] = {
        {"null data", nullptr, 64, 48},
        {"zero width", a.bytes.data(), 0, 48},
        {"zero height", a.bytes.data(), 64, 0},
    };
    TempDir dir("lv-gl-empty");
    for (const Case& c : cases) {
        ZQ_OpenglWidget w;
        ASSERT_TRUE(showExposed(w, 64, 48));
        w.OnReadDataYUV(a.bytes.data(), 64, 48);
        expectPicture(w, a, 3, c.what);
        // Read after the grab above, which paints too, so that what follows is the empty hand-in
        // and one repaint, neither of which may add to the count.
        const int drawn = w.drawnFrames();
        w.OnReadDataYUV(c.data, c.w, c.h);
        EXPECT_FALSE(w.frame().hasFrame()) << c.what;
        EXPECT_EQ(w.frame().bufferAddress(), nullptr) << c.what;
        expectPicture(w, a, 3, c.what);  // nothing drawn: the surface keeps the last picture
        EXPECT_EQ(w.drawnFrames(), drawn) << c.what;
        // Snapshots are made from the frame held, not from the surface. With the frame released
        // there is nothing to save, even though the old picture still shows.
        EXPECT_TRUE(w.GetOneImage().isNull()) << c.what;
        EXPECT_FALSE(w.SaveOneImage(QString::fromStdString(dir.file("x.png")))) << c.what;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.file("x.png")))) << c.what;
    }
}

TEST(OpenglWidget, BlackBeforeTheFirstFrameAndAfterAResize)
{
    LV_NEED_GL();
    ZQ_OpenglWidget w;
    ASSERT_TRUE(showExposed(w, 64, 48));
    EXPECT_TRUE(isBlack(w.grabFramebuffer()));
    const Yuv a = solidYuv(64, 48, 235, 128, 128);
    w.OnReadDataYUV(a.bytes.data(), 64, 48);
    EXPECT_FALSE(isBlack(w.grabFramebuffer()));
    // Releases the frame before the resize. With it still held, the new surface would be painted
    // with it again instead of staying black.
    w.OnReadDataYUV(nullptr, 0, 0);
    w.resize(80, 60);  // a new surface with no frame to draw
    QCoreApplication::processEvents();
    QImage shot = w.grabFramebuffer();
    EXPECT_EQ(shot.size(), QSize(80, 60));
    EXPECT_TRUE(isBlack(shot));
}

// Each frame is uploaded once into textures that keep their storage while the size stays; a
// repaint without a new frame (a grab, a resize that makes a new surface) draws what they hold.
TEST(OpenglWidget, RepaintsWithoutANewFrameDrawTheFrameHeld)
{
    LV_NEED_GL();
    ZQ_OpenglWidget w;
    ASSERT_TRUE(showExposed(w, 64, 48));
    const Yuv a = gradient(64, 48), b = solidYuv(64, 48, 145, 54, 34), c = gradient(40, 30);
    w.OnReadDataYUV(a.bytes.data(), qint64(a.bytes.size()), 64, 48);
    expectPicture(w, a, 3, "first frame");
    expectPicture(w, a, 3, "repainted without a new frame");
    w.resize(96, 60);
    QCoreApplication::processEvents();
    expectPicture(w, a, 3, "after a resize");
    w.OnReadDataYUV(b.bytes.data(), qint64(b.bytes.size()), 64, 48);
    expectPicture(w, b, 3, "next frame of the same size");
    w.OnReadDataYUV(c.bytes.data(), qint64(c.bytes.size()), 40, 30);
    expectPicture(w, c, 3, "smaller frame");
    // Going from 64 x 48 to 40 x 30 and back makes the texture storage change size in both
    // directions; storage left at the smaller size would spoil this picture.
    w.OnReadDataYUV(a.bytes.data(), qint64(a.bytes.size()), 64, 48);
    expectPicture(w, a, 3, "larger frame again");
    w.resize(50, 40);
    QCoreApplication::processEvents();
    expectPicture(w, a, 3, "after a second resize");
}

TEST(OpenglWidget, ShowFalseStopsDrawingAndShowTrueDrawsTheNext)
{
    LV_NEED_GL();
    ZQ_OpenglWidget w;
    ASSERT_TRUE(showExposed(w, 64, 48));
    const Yuv a = gradient(64, 48), b = solidYuv(64, 48, 60, 200, 60);
    w.OnReadDataYUV(a.bytes.data(), 64, 48);
    expectPicture(w, a, 3, "before Show(false)");
    w.Show(false);
    EXPECT_FALSE(w.isVisible());
    const int drawn = w.drawnFrames();
    for (int i = 0; i < 3; ++i)
        w.OnReadDataYUV(b.bytes.data(), 64, 48);
    // The grab renders even a hidden widget, so seeing a here means that the hidden frames were
    // not drawn, not merely that the window was out of sight.
    expectPicture(w, a, 3, "frames while hidden");
    EXPECT_EQ(w.drawnFrames(), drawn);
    w.Show(true);
    EXPECT_TRUE(w.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.OnReadDataYUV(b.bytes.data(), 64, 48);
    expectPicture(w, b, 3, "after Show(true)");
    // Greater than, not an exact number, because being exposed again and the grab can both cause
    // paints.
    EXPECT_GT(w.drawnFrames(), drawn);
}

TEST(OpenglWidget, ResizeToHeightZeroGivesViewportHeightOne)
{
    LV_NEED_GL();
    ProbeWidget w;
    ASSERT_TRUE(showExposed(w, 64, 48));
    w.makeCurrent();
    w.callResize(120, 0);
    w.doneCurrent();
    EXPECT_EQ(w.viewport(), QRect(0, 0, 120, 1));
    w.makeCurrent();
    // An ordinary height must pass through unchanged; just zero is raised to one.
    w.callResize(120, 30);
    w.doneCurrent();
    EXPECT_EQ(w.viewport(), QRect(0, 0, 120, 30));
}

TEST(OpenglWidget, SnapshotHasTheMediaLibrarysColours)
{
    LV_NEED_GL();
    const Yuv card = testCard("testsrc2", 320, 240);
    ASSERT_EQ(card.bytes.size(), 320u * 240 * 3 / 2);
    ZQ_OpenglWidget w;
    // The widget is half the frame's size each way, so a 320 x 240 snapshot cannot have come from
    // the surface.
    ASSERT_TRUE(showExposed(w, 160, 120));
    w.OnReadDataYUV(card.bytes.data(), qint64(card.bytes.size()), 320, 240);
    std::vector<uint8_t> rgb(320 * 240 * 3);
    unsigned long rgbLen = rgb.size();
    // rgbLen goes in as the room in rgb, 320 * 240 * 3 = 230400 bytes, and is passed by address. A
    // result of 1 is success.
    ASSERT_EQ(VXVideo_YUV420toRGB24(card.bytes.data(), card.bytes.size(), rgb.data(), &rgbLen, 320, 240), 1);
    TempDir dir("lv-gl-snap");
    const QString path = QString::fromStdString(dir.file("snap.png"));
    ASSERT_TRUE(w.SaveOneImage(path));
    QImage saved(path);
    ASSERT_EQ(saved.size(), QSize(320, 240));
    saved = saved.convertToFormat(QImage::Format_RGB888);
    // Compared row by row because QImage may pad its scan lines to four bytes, while rgb is packed
    // at 960 bytes a row. PNG is lossless, so the bytes must match exactly.
    for (int y = 0; y < 240; ++y)
        ASSERT_EQ(0, memcmp(saved.constScanLine(y), rgb.data() + y * 320 * 3, 320 * 3)) << "row " << y;
    QImage got = w.GetOneImage();
    ASSERT_EQ(got.format(), QImage::Format_RGB888);
    EXPECT_EQ(got, saved);
}

TEST(OpenglWidget, FramesWithBadSizesOrLengthsAreDropped)
{
    LV_NEED_GL();
    ZQ_OpenglWidget w;
    ASSERT_TRUE(showExposed(w, 64, 48));
    const Yuv a = gradient(64, 48);
    w.OnReadDataYUV(a.bytes.data(), qint64(a.bytes.size()), 64, 48);
    expectPicture(w, a, 3, "first");
    const Yuv b = solidYuv(64, 48, 20, 128, 128);
    struct Case {
        const char* what;
        qint64 len;  // -2: the three-argument hand-in
        int w, h;
    };
    // The cases beyond 8192 claim 2^40 bytes, far more than 8193 x 2 needs, so the size alone has
    // to refuse them. The real buffer holds 4608 bytes, so refusal must come before any of the
    // claimed data is read.
    const Case cases[] = {
        {"one byte short", qint64(b.bytes.size()) - 1, 64, 48},
        {"negative length", -1, 64, 48},
        {"negative width", qint64(b.bytes.size()), -64, 48},
        {"negative height", qint64(b.bytes.size()), 64, -48},
        {"width beyond 8192", qint64(1) << 40, 8193, 2},
        {"height beyond 8192", qint64(1) << 40, 2, 8193},
        {"three-argument negative", -2, -4, 4},
        {"three-argument huge", -2, 100000, 100000},
    };
    for (const Case& c : cases) {
        if (c.len == -2)
            w.OnReadDataYUV(b.bytes.data(), c.w, c.h);
        else
            w.OnReadDataYUV(b.bytes.data(), c.len, c.w, c.h);
        // Unlike an empty frame, which releases the buffer, a bad one leaves the last good frame
        // held and on screen.
        EXPECT_EQ(w.frame().width(), 64) << c.what;
        EXPECT_TRUE(w.frame().hasFrame()) << c.what;
        expectPicture(w, a, 3, c.what);
    }
    // 4608 bytes is the least that 64 x 48 accepts: one byte fewer was dropped in the first case.
    // It also shows that the refusals did not stop later frames.
    w.OnReadDataYUV(b.bytes.data(), qint64(b.bytes.size()), 64, 48);
    expectPicture(w, b, 3, "exact length");
}

// The video area and the blank view on a real display: the test card on both pages (kept as
// screenshots), and the blank view storing frames while it stays black.
#include <gtest/gtest.h>

#include <QTest>

#include <cstdlib>

#include "LiveviewTestEnv.h"
#include "TestSupport.h"
#include "YuvTestUtil.h"
#include "liveview/ZQImage.h"
#include "liveview/ZQVideoWidget.h"
#include "liveview/ZQ_OpenGLWidget_Mac.h"
#include "liveview/ZQ_OpenglWidget.h"
#include "liveview/ZQ_YUVVideoWnd.h"
#include "media/VX_VideoCodec/VXVideoCodec.h"

using namespace lvtest;

// Feeds one card through both pages of the area: the YUV bytes go to the OpenGL page and are
// checked against the shader's own arithmetic, then a ready RGB picture goes to the image page and
// is checked against the library's conversion.
TEST(VideoAreaGL, TestCardOnBothPages)
{
    LV_NEED_GL();
    const Yuv card = testCard("smptebars", 320, 240);
    // Planar 4:2:0 size: 76800 luma bytes plus two chroma planes of 19200 each, 115200 in all. The
    // assert stops the test before a missing or short card is read as a full frame.
    ASSERT_EQ(card.bytes.size(), 320u * 240 * 3 / 2);
    ZQVideoWidget area;
    ASSERT_TRUE(showExposed(area, 320, 240));
    ASSERT_FALSE(area.renderer()->cannotDraw()) << area.renderer()->cannotDrawReason().toStdString();

    area.OnReadDataYUV(card.bytes.data(), qint64(card.bytes.size()), 320, 240);
    // No page was chosen before this, so the incoming YUV frame itself has to bring page 1
    // forward.
    EXPECT_EQ(area.currentIndex(), 1);
    const QImage gl = area.renderer()->grabFramebuffer();
    keepArtifact(gl, "video_area_opengl_page.png");
    // The shader's colours at the centres of the top bars.
    for (int bar = 0; bar < 7; ++bar) {
        // Half a bar is added to each bar's left edge: bar 0 is sampled at x = 0 + 22, bar 6 at
        // 274 + 22 = 296, well away from the blurred chroma at the edges.
        const int x = (320 * bar) / 7 + 320 / 14, y = 40;
        EXPECT_TRUE(near(gl.pixelColor(x, y), shaderColor(card, x, y, 320, 240), 3)) << "bar " << bar;
    }

    area.ShowPageType(0);
    QImage picture = libraryColours(card);
    area.ShowImage(picture);
    QCoreApplication::processEvents();
    const QImage page = area.grab().toImage().convertToFormat(QImage::Format_RGB888);
    keepArtifact(page, "video_area_image_page.png");
    expectSame(page, picture, "image page");
}

TEST(BlankViewGL, StoresAndSavesFramesWhileStayingBlack)
{
    LV_NEED_GL();
    const Yuv card = testCard("smptebars", 64, 48);
    ASSERT_EQ(card.bytes.size(), 64u * 48 * 3 / 2);
    ZQ_YUVVideoWnd wnd;
    ASSERT_NE(wnd.view(), nullptr);
    EXPECT_TRUE(wnd.view()->isShowing());
    wnd.resize(160, 120);
    wnd.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
    EXPECT_EQ(wnd.view()->size(), QSize(160, 120));  // fills the window: no margins

    wnd.OnReadDataYUV(card.bytes.data(), qint64(card.bytes.size()), 64, 48);
    // The frame is held but not drawn, so the framebuffer stays black while the saved file and the
    // returned image below carry the card's colours.
    EXPECT_TRUE(isBlack(wnd.view()->grabFramebuffer()));
    TempDir dir("lv-blank");
    const QString path = QString::fromStdString(dir.file("blank.png"));
    ASSERT_TRUE(wnd.SaveOneImage(path));
    expectSame(QImage(path).convertToFormat(QImage::Format_RGB888), libraryColours(card), "saved");
    EXPECT_EQ(wnd.GetOneImage().convertToFormat(QImage::Format_RGB888), libraryColours(card));
    EXPECT_TRUE(isBlack(wnd.view()->grabFramebuffer()));

    // A null buffer drops the held frame, after which there is no image to return and saving
    // reports failure.
    wnd.OnReadDataYUV(nullptr, 0, 0);
    EXPECT_TRUE(wnd.GetOneImage().isNull());
    EXPECT_FALSE(wnd.SaveOneImage(path + ".2.png"));
    wnd.Show(false);
    EXPECT_FALSE(wnd.view()->isVisible());
}

TEST(BlankView, RenderTakesNewSizesAndNoBufferAsNewFrames)
{
    const Yuv small = gradient(8, 4), big = gradient(64, 32);
    {
        ZQ_OpenGLWidget_Mac view;  // no buffer held yet
        view.Render(small.bytes.data(), 8, 4);
        EXPECT_TRUE(view.frame().hasFrame());
        EXPECT_EQ(view.frame().width(), 8);
        // Kept only to compare addresses; it is not read through after later renders.
        const void* first = view.frame().bufferAddress();
        view.Render(small.bytes.data(), 8, 4);
        EXPECT_EQ(view.frame().bufferAddress(), first);  // same size: same buffer
        // The frame grows from 48 bytes (8 x 4 x 3/2) to 3072 (64 x 32 x 3/2).
        view.Render(big.bytes.data(), 64, 32);         // larger: a new buffer, not past the old one
        EXPECT_EQ(view.frame().width(), 64);
        EXPECT_EQ(view.frame().height(), 32);
        EXPECT_EQ(view.GetOneImage().size(), QSize(64, 32));
        view.Render(nullptr, 0, 0);
        EXPECT_FALSE(view.frame().hasFrame());
        view.Render(small.bytes.data(), -8, 4);  // refused: nothing held, nothing written
        EXPECT_FALSE(view.frame().hasFrame());
        EXPECT_FALSE(view.prepareShaderProgram());
    }
    ZQ_YUVVideoWnd wnd;
    // 3071 bytes are announced where 64 x 32 needs 3072. The window is new, so a null image shows
    // that nothing was stored.
    wnd.OnReadDataYUV(big.bytes.data(), qint64(big.bytes.size()) - 1, 64, 32);  // short: dropped
    EXPECT_TRUE(wnd.GetOneImage().isNull());
}

// The video area when its renderer cannot draw: this program runs with the context held below 4.1
// (Mesa's version override) or with the shading language held below 4.10, and the frames must then
// show on the image page in the media library's colours instead of staying black.
#include <gtest/gtest.h>

#include <cstdlib>

#include "LiveviewTestEnv.h"
#include "TestSupport.h"
#include "YuvTestUtil.h"
#include "liveview/ZQVideoWidget.h"
#include "liveview/ZQ_OpenglWidget.h"

using namespace lvtest;

TEST(FallbackGL, ImagePageShowsTheFramesWhenTheRendererCannotDraw)
{
    LV_NEED_GL();
    const Yuv card = testCard("smptebars", 320, 240);
    ASSERT_EQ(card.bytes.size(), 320u * 240 * 3 / 2);
    ZQVideoWidget area;
    ASSERT_TRUE(showExposed(area, 320, 240));
    QCoreApplication::processEvents();
    ASSERT_TRUE(area.renderer()->cannotDraw()) << "run with the context or GLSL held below 4.1";
    qInfo().noquote() << "renderer:" << area.renderer()->cannotDrawReason();

    area.OnReadDataYUV(card.bytes.data(), qint64(card.bytes.size()), 320, 240);
    EXPECT_EQ(area.pageType(), 1);
    EXPECT_EQ(area.currentIndex(), 0);
    QCoreApplication::processEvents();
    const QImage page = area.grab().toImage().convertToFormat(QImage::Format_RGB888);
    const char* tag = std::getenv("LV_FALLBACK_TAG");
    keepArtifact(page, QString("video_area_fallback_%1.png").arg(tag != nullptr ? tag : "image_page"));
    EXPECT_FALSE(isBlack(page));
    expectSame(page, libraryColours(card), "fallback image page");

    // Snapshots still come from the renderer's frame; a short frame changes nothing.
    TempDir dir("lv-fallback");
    const QString path = QString::fromStdString(dir.file("snap.png"));
    ASSERT_TRUE(area.SaveOneImage(path));
    expectSame(QImage(path).convertToFormat(QImage::Format_RGB888), libraryColours(card), "snapshot");
    area.OnReadDataYUV(card.bytes.data(), 100, 320, 240);
    expectSame(area.grab().toImage().convertToFormat(QImage::Format_RGB888), libraryColours(card), "after short");
    area.ShowPageType(1);
    EXPECT_EQ(area.currentIndex(), 0);
}

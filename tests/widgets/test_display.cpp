// The display the OpenGL tests of later windows rely on: under xvfb-run an OpenGL widget draws
// and its frame buffer reads back.
#include <gtest/gtest.h>

#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QTest>

#include "WidgetTestEnv.h"

#include <dlfcn.h>

namespace {

// Mesa's driver is unloaded at exit, after which a leak checker can no longer name its frames
// (and so cannot match its suppressions). Keeping the libraries loaded keeps the names.
const bool kKeepMesaLoaded = [] {
    for (const char* lib : {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(lib, RTLD_NOW | RTLD_NODELETE);
    return true;
}();

struct ClearingView : QOpenGLWidget, QOpenGLFunctions {
    void initializeGL() override { initializeOpenGLFunctions(); }
    void paintGL() override
    {
        glClearColor(0.0f, 0.5f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        ++paints;
    }
    int paints = 0;
};

TEST(Display, OpenGLWidgetDrawsUnderTheTestDisplay)
{
    LV_REQUIRE_DISPLAY();
    ASSERT_NE(QGuiApplication::platformName(), "offscreen");
    ClearingView view;
    view.resize(64, 48);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(widgettest::waitFor([&] { return view.paints > 0; }));
    const QImage frame = view.grabFramebuffer();
    ASSERT_EQ(frame.size(), QSize(64, 48));
    const QColor c = frame.pixelColor(32, 24);
    EXPECT_EQ(c.red(), 0);
    EXPECT_NEAR(c.green(), 128, 2);
    EXPECT_EQ(c.blue(), 255);
    EXPECT_TRUE(widgettest::saveShot(&view, "opengl_clear"));
}

}  // namespace

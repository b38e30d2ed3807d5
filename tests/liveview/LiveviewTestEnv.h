#pragma once
// The window tests' program folder and application object (WidgetTestEnv.h), plus what the live
// view needs on top: the OpenGL 4.1 core default surface format that the program sets at start,
// and a check that the platform can draw with OpenGL at all.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QSurfaceFormat>
#include <QTest>
#include <QWidget>

#include "TestSupport.h"
#include "WidgetTestEnv.h"

namespace lvtest {

// Registered after the window tests' environment, so the application object exists.
class LiveviewEnv : public ::testing::Environment {
public:
    void SetUp() override
    {
        QSurfaceFormat format;
        format.setVersion(4, 1);
        format.setProfile(QSurfaceFormat::CoreProfile);
        QSurfaceFormat::setDefaultFormat(format);
    }
};

inline const bool kLiveviewEnvRegistered = (::testing::AddGlobalTestEnvironment(new LiveviewEnv), true);

// True when the platform can show windows with OpenGL (xcb under xvfb-run); the offscreen
// platform of widget tests cannot.
inline bool haveDisplay()
{
    return widgettest::Env::hasDisplay() && QGuiApplication::platformName() == "xcb";
}

// Shows a top-level widget at the given size and waits until it is on screen.
inline bool showExposed(QWidget& w, int width, int height)
{
    w.resize(width, height);
    w.show();
    return QTest::qWaitForWindowExposed(&w);
}

// Keeps a screenshot under build/test-artifacts/<test program>/.
inline void keepArtifact(const QImage& image, const QString& name)
{
    if (!image.isNull())
        image.save(widgettest::artifactDir() + "/" + name);
}

}  // namespace lvtest

// Skips (or, under CI, fails) a test that needs a display with OpenGL.
#define LV_NEED_GL()                                                                                 \
    do {                                                                                             \
        if (!lvtest::haveDisplay())                                                                  \
            LV_SKIP_OR_FAIL("no display with OpenGL (run under xvfb-run)");                          \
    } while (0)

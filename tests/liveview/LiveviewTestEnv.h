#pragma once
// One QApplication per test program with the OpenGL 4.1 core default surface format the program
// sets at start, a private application folder (Res/style/1 with the live-view style files, Data for
// the hub's database, Res/files for its display-mode file), and the folder for screenshots.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSurfaceFormat>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <memory>

#include "TestSupport.h"
#include "core/utils/ZQ_Utils.h"

namespace lvtest {

class LiveviewEnv : public ::testing::Environment {
public:
    void SetUp() override
    {
        char tmpl[] = "/tmp/lv-liveview-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        s_dir = QString::fromLatin1(tmpl);
        ASSERT_TRUE(QDir().mkpath(s_dir + "/Data"));
        ASSERT_TRUE(QDir().mkpath(s_dir + "/Res/files"));
        ASSERT_TRUE(QDir().mkpath(s_dir + "/Res/style/1"));
        ASSERT_TRUE(QDir().mkpath(s_dir + "/home"));
        const char* src = std::getenv("LV_SOURCE_DIR");
        ASSERT_NE(src, nullptr) << "LV_SOURCE_DIR names the source tree";
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(src) + "/resources/style/video_widget.css",
                                s_dir + "/Res/style/1/video_widget.css"));
        setenv("HOME", (s_dir + "/home").toUtf8().constData(), 1);
        setenv("XDG_CONFIG_HOME", (s_dir + "/home/.config").toUtf8().constData(), 1);
        static int argc = 1;
        static char name[] = "lv-liveview-test";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
        QSurfaceFormat format;
        format.setVersion(4, 1);
        format.setProfile(QSurfaceFormat::CoreProfile);
        QSurfaceFormat::setDefaultFormat(format);
        ZQ_Utils::SetAppRootPath(s_dir);
    }
    void TearDown() override
    {
        m_app.reset();
        if (!s_dir.isEmpty())
            QDir(s_dir).removeRecursively();
    }

    static QString dir() { return s_dir; }

private:
    static inline QString s_dir;
    std::unique_ptr<QApplication> m_app;
};

inline const bool kLiveviewEnvRegistered = (::testing::AddGlobalTestEnvironment(new LiveviewEnv), true);

// True when the platform can show windows with OpenGL (xcb under xvfb-run); the offscreen
// platform of widget tests cannot.
inline bool haveDisplay()
{
    return QGuiApplication::platformName() == "xcb";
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
    const char* dir = std::getenv("LV_ARTIFACT_DIR");
    if (dir == nullptr || image.isNull())
        return;
    QDir().mkpath(QString::fromUtf8(dir));
    image.save(QString::fromUtf8(dir) + "/" + name);
}

}  // namespace lvtest

// Skips (or, under CI, fails) a test that needs a display with OpenGL.
#define LV_NEED_GL()                                                                                 \
    do {                                                                                             \
        if (!lvtest::haveDisplay())                                                                  \
            LV_SKIP_OR_FAIL("no display with OpenGL (run under xvfb-run)");                          \
    } while (0)

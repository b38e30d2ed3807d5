#pragma once
// The set-up every window test shares: a program folder of its own (Data/ with a copy of the
// installed database, Res/ with a copy of the built resources, a private home), the application
// object, the hub pointed at that folder before its first use (ZQ_Utils::SetAppRootPath), the
// widget toolkit's window services installed in the hub, and a folder for screenshots
// (LV_ARTIFACT_DIR, build/test-artifacts/<test>). Any file of a test program may include it.
//
// Tests labelled "widget" run on the offscreen platform; "opengl" and "program" tests run under
// xvfb-run and call LV_REQUIRE_DISPLAY(), which fails under CI (or LV_NO_SKIP) when there is none.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <memory>

#include "TestSupport.h"
#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"
#include "widgets/ZQ_WidgetServices.h"

namespace widgettest {

// The build folder: LV_BINARY_DIR (CTest sets it), else the folder above the test's bin/.
inline QString binaryDir()
{
    const char* b = std::getenv("LV_BINARY_DIR");
    if (b != nullptr)
        return QString::fromLocal8Bit(b);
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath()
           + QStringLiteral("/..");
}

// Copies a folder tree; false when a file cannot be copied.
inline bool copyTree(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + QLatin1Char('/') + QDir(from).relativeFilePath(src);
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(dst))
                return false;
        } else if (!QFile::copy(src, dst)) {
            return false;
        }
    }
    return true;
}

class Env : public ::testing::Environment {
public:
    void SetUp() override
    {
        char tmpl[] = "/tmp/lv-widgets-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        s_dir = QString::fromLatin1(tmpl);
        const QString bin = binaryDir() + QStringLiteral("/bin");
        ASSERT_TRUE(QDir().mkpath(s_dir + "/Data"));
        ASSERT_TRUE(QDir().mkpath(s_dir + "/home"));
        // LV_TEST_DATABASE: a database file to start from instead of the installed one (a test that
        // starts its own program again on the file it left).
        const char* seed = std::getenv("LV_TEST_DATABASE");
        const QString db = seed != nullptr ? QString::fromLocal8Bit(seed) : bin + "/Data/db_lumivant.db";
        ASSERT_TRUE(QFile::copy(db, s_dir + "/Data/db_lumivant.db"))
            << "build the installed database first (target lv_seed_db)";
        ASSERT_TRUE(copyTree(bin + "/Res", s_dir + "/Res")) << "build the resources first (target lv_res)";
        setenv("HOME", (s_dir + "/home").toUtf8().constData(), 1);
        setenv("XDG_CONFIG_HOME", (s_dir + "/home/.config").toUtf8().constData(), 1);
        unsetenv("XDG_DOCUMENTS_DIR");
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        if (platform == nullptr)
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        const QString plat = QString::fromLocal8Bit(std::getenv("QT_QPA_PLATFORM"));
        s_hasDisplay = plat == QLatin1String("offscreen") || std::getenv("DISPLAY") != nullptr
                       || std::getenv("WAYLAND_DISPLAY") != nullptr;
        if (!s_hasDisplay)
            setenv("QT_QPA_PLATFORM", "offscreen", 1);  // keep the process alive to report it
        static int argc = 1;
        static char name[] = "lv-widget-test";
        static char* argv[] = {name, nullptr};
        ZQ_Utils::SetAppRootPath(s_dir);
        m_app = std::make_unique<QApplication>(argc, argv);
        m_services = std::make_unique<ZQ_WidgetServices>();
        s_services = m_services.get();
        ZQ_AppManager::Instance()->setUiServices(m_services.get());
    }
    void TearDown() override
    {
        // Windows and the application object go before static destruction.
        ZQ_AppManager::Instance()->setUiServices(nullptr);
        s_services = nullptr;
        m_services.reset();
        m_app.reset();
        if (!s_dir.isEmpty())
            QDir(s_dir).removeRecursively();
    }

    static QString dir() { return s_dir; }
    static QString resDir() { return s_dir + QStringLiteral("/Res"); }
    static bool hasDisplay() { return s_hasDisplay; }
    // The environment's own services, also while a test has put another in their place.
    static ZQ_WidgetServices* services() { return s_services; }

private:
    static inline QString s_dir;
    static inline bool s_hasDisplay = false;
    static inline ZQ_WidgetServices* s_services = nullptr;
    std::unique_ptr<QApplication> m_app;
    std::unique_ptr<ZQ_WidgetServices> m_services;
};

inline const bool kRegistered = (::testing::AddGlobalTestEnvironment(new Env), true);

// Folder for this test program's screenshots (made on first use).
inline QString artifactDir()
{
    const char* a = std::getenv("LV_ARTIFACT_DIR");
    const QString dir = a != nullptr ? QString::fromLocal8Bit(a)
                                     : binaryDir() + QStringLiteral("/test-artifacts/manual");
    QDir().mkpath(dir);
    return dir;
}

// Saves what the widget shows as <artifacts>/<name>.png; true when written.
inline bool saveShot(QWidget* widget, const QString& name)
{
    return widget->grab().save(artifactDir() + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG");
}

// Runs the event loop until the condition holds or the time is up (monotonic clock).
inline bool waitFor(const std::function<bool()>& cond, int timeoutMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!cond()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Moves Res away for the life of the object (the program without its resource folder).
class ResRemoved {
public:
    ResRemoved() : m_ok(QDir().rename(Env::resDir(), Env::resDir() + ".away")) {}
    ~ResRemoved()
    {
        if (m_ok)
            QDir().rename(Env::resDir() + ".away", Env::resDir());
    }
    bool ok() const { return m_ok; }

private:
    bool m_ok;
};

}  // namespace widgettest

#define LV_REQUIRE_DISPLAY()                                                    \
    do {                                                                        \
        if (!widgettest::Env::hasDisplay())                                     \
            LV_SKIP_OR_FAIL("no display for this window test (DISPLAY unset)"); \
    } while (0)

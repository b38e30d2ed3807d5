#pragma once
// A private application folder for the hub: the installed database built from the repository's SQL
// text, the resource folder with the test translations, and a private home for the documents
// folder. The hub is a process-wide singleton, so each test program makes one such folder before
// its first Instance() and removes it at exit.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdlib>
#include <memory>
#include <string>

#include "core_db/DbTestUtil.h"
#include "core/utils/ZQ_Utils.h"

namespace apptest {

class AppEnv : public ::testing::Environment {
public:
    void SetUp() override
    {
        char tmpl[] = "/tmp/lv-coreapp-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        s_dir = QString::fromLatin1(tmpl);
        ASSERT_TRUE(QDir().mkpath(s_dir + "/Data"));
        ASSERT_TRUE(QDir().mkpath(s_dir + "/Res/files"));
        ASSERT_TRUE(QDir().mkpath(s_dir + "/Res/language/1"));
        ASSERT_TRUE(QDir().mkpath(s_dir + "/home"));
        ASSERT_TRUE(dbtest::buildSeedDb(dbFile().toStdString()));
        setenv("HOME", (s_dir + "/home").toUtf8().constData(), 1);
        setenv("XDG_CONFIG_HOME", (s_dir + "/home/.config").toUtf8().constData(), 1);
        unsetenv("XDG_DOCUMENTS_DIR");
        static int argc = 1;
        static char name[] = "lv-test";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QCoreApplication>(argc, argv);
        ZQ_Utils::SetAppRootPath(s_dir);
    }
    void TearDown() override
    {
        // Before static destruction, while Qt's own globals still stand.
        m_app.reset();
        if (!s_dir.isEmpty())
            QDir(s_dir).removeRecursively();
    }

    static QString dir() { return s_dir; }
    static QString dbFile() { return s_dir + "/Data/db_lumivant.db"; }
    static QString iniFile() { return s_dir + "/Res/files/sysconfig.ini"; }
    static std::string cli(const std::string& sql) { return dbtest::sqlite3Cli(dbFile().toStdString(), sql); }

private:
    static inline QString s_dir;
    std::unique_ptr<QCoreApplication> m_app;
};

inline const bool kRegistered = (::testing::AddGlobalTestEnvironment(new AppEnv), true);

}  // namespace apptest

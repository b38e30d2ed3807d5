#pragma once
// Fixtures of the database tests: a private folder per test holding real SQLite files, the sqlite3
// program to look at them from outside, and capture of the error lines the manager logs.

#include <gtest/gtest.h>

#include <QtGlobal>

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace dbtest {

inline std::string shellQuote(const std::string& s)
{
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

// Runs the sqlite3 program on a file and answers what it printed (fields split by "|").
inline std::string sqlite3Cli(const std::string& file, const std::string& sql)
{
    const std::string cmd = "sqlite3 -batch -bail " + shellQuote(file) + " " + shellQuote(sql) + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    std::string out;
    if (!pipe)
        return out;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe.get())) > 0)
        out.append(buf.data(), n);
    return out;
}

inline std::string seededDbPath()
{
    const char* bin = std::getenv("LV_BINARY_DIR");
    return std::string(bin ? bin : ".") + "/bin/Data/db_lumivant.db";
}

inline std::string seedSqlPath()
{
    const char* src = std::getenv("LV_SOURCE_DIR");
    return std::string(src ? src : ".") + "/core/database/db_lumivant.sql";
}

// Builds a database from the SQL text kept in the repository, as the build does for the
// installed file; tests start from this rather than from the build's file, which a developer
// may have used meanwhile.
inline bool buildSeedDb(const std::string& file)
{
    const std::string cmd = "sqlite3 -bail -batch " + shellQuote(file) + " < " + shellQuote(seedSqlPath());
    return std::system(cmd.c_str()) == 0;
}

inline std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeAll(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A private folder standing for the application's folder; removed afterwards.
class TempAppDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/lv-coredb-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
    }
    void TearDown() override { QDir(QString::fromStdString(m_dir)).removeRecursively(); }

    QString appDir() const { return QString::fromStdString(m_dir); }
    std::string dataDir() const { return m_dir + "/Data"; }
    std::string dbFile() const { return m_dir + "/Data/db_lumivant.db"; }
    // Places a fresh installed database where the manager looks for it.
    void installSeededDb()
    {
        mkdir(dataDir().c_str(), 0700);
        ASSERT_TRUE(buildSeedDb(dbFile())) << seedSqlPath();
    }
    std::string cli(const std::string& sql) const { return sqlite3Cli(dbFile(), sql); }

    std::string m_dir;
};

// Captures the warnings the manager sends to the program's log (Qt's message handler) during its
// life, one line each. Debug chatter is not captured.
class LogCapture {
public:
    LogCapture() { m_previous = qInstallMessageHandler(&LogCapture::handle); text().clear(); }
    std::string take() { return text(); }
    ~LogCapture() { qInstallMessageHandler(m_previous); }

private:
    static std::string& text()
    {
        static std::string t;
        return t;
    }
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& msg)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            text() += msg.toStdString() + "\n";
    }
    QtMessageHandler m_previous = nullptr;
};

}  // namespace dbtest

#pragma once
// What the page dialogs' tests share: the hub's window services swapped for a recorder of tips and
// boxes, the sqlite3 program's view of the test's database file, and camsim in address mode.

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

#include "CamsimProcess.h"
#include "WidgetTestEnv.h"
#include "core_app/RecordingUi.h"
#include "core_db/DbTestUtil.h"

namespace dlgtest {

// The child of that object name and class; a failure when there is none.
template <class T>
T* field(QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Tips and boxes go to a recorder for the life of the object; boxes answer `answer`.
class RecordedUi {
public:
    RecordedUi() { ZQ_AppManager::Instance()->setUiServices(&ui); }
    ~RecordedUi() { ZQ_AppManager::Instance()->setUiServices(widgettest::Env::services()); }
    std::vector<QString> tipTexts() const
    {
        std::vector<QString> out;
        for (const auto& t : ui.tips)
            out.push_back(t.text);
        return out;
    }
    QString lastTip() const { return ui.tips.empty() ? QString() : ui.tips.back().text; }
    RecordingUi ui;
};

inline std::string dbFile()
{
    return (widgettest::Env::dir() + QStringLiteral("/Data/db_lumivant.db")).toStdString();
}

// The sqlite3 program's answer on the test's database file, without the final line break.
inline std::string sql(const std::string& statement)
{
    std::string out = dbtest::sqlite3Cli(dbFile(), statement);
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

// camsim answering as a device reached by address on 127.0.0.1 (a port of its own), with the
// password the tests store.
class Camsim {
public:
    static constexpr const char* kPassword = "dlg-test-pw";

    explicit Camsim(const std::string& tag)
    {
        const std::string dir = widgettest::Env::dir().toStdString();
        lvtest::CamsimConfig c;
        c.settings = dir + "/" + tag + ".conf";
        c.log = dir + "/" + tag + ".log";
        c.err = dir + "/" + tag + ".err";
        c.password = kPassword;
        c.startMs = 20000;
        if (m_process.start(std::move(c)))
            port = m_process.port();
    }
    std::string err() const { return m_process.err(); }
    int port = 0;  // 0 when it did not start

private:
    lvtest::CamsimProcess m_process;
};

}  // namespace dlgtest

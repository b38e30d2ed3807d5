#pragma once
// What the page dialogs' tests share: the hub's window services swapped for a recorder of tips and
// boxes, the sqlite3 program's view of the test's database file, and camsim in address mode.

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "WidgetTestEnv.h"
#include "core_app/RecordingUi.h"
#include "core_db/DbTestUtil.h"
#include "devicesdk_channel/ChannelE2E.h"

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
        const char* bin = getenv("LV_BINARY_DIR");
        const std::string exe = std::string(bin ? bin : ".") + "/bin/camsim";
        m_child = std::make_unique<chtest::Child>(
            std::vector<std::string>{exe, "--address", "127.0.0.1:0", "--settings", dir + "/" + tag + ".conf",
                                     "--log", dir + "/" + tag + ".log"},
            std::vector<std::string>{std::string("CAMSIM_PASSWORD=") + kPassword}, dir + "/" + tag + ".err");
        if (m_child->said("address mode on", 20000)) {
            std::smatch m;
            const std::string err = m_child->err();
            if (std::regex_search(err, m, std::regex("address mode on 127\\.0\\.0\\.1:([0-9]+)")))
                port = std::stoi(m[1]);
        }
    }
    std::string err() const { return m_child->err(); }
    int port = 0;

private:
    std::unique_ptr<chtest::Child> m_child;
};

}  // namespace dlgtest

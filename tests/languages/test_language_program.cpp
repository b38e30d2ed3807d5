// The language as a user changes it, in the real main window on a display of its own (xvfb-run),
// controls found by object name and text, used with the mouse: the title bar's "Local settings"
// button, the language combo's "German" item; the pages change at once and the choice is stored.
// Then the program starts again (a second process of this test on the database the first left): it
// starts in German, and going back to English through the combo brings the English texts back
// and stores English.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "Languages.h"
#include "TsFile.h"
#include "WidgetTestEnv.h"
#include "core/database/ZQ_DBManager.h"
#include "core_db/DbTestUtil.h"
#include "localsettings/ZQ_LocalSetWnd.h"
#include "shell/CTopBigButton.h"
#include "shell/MainWidget.h"
#include "shell/ZQ_ShellServices.h"

namespace {

constexpr int kGerman = 3;

class QuietServices : public ZQ_ShellServices {
public:
    int runMessageBox(BoxIcon, const QString&, const QString&, const QString&, const QString&) override
    {
        return kCancel;
    }
    void showTip(const QString&, const QPoint&, const QSize&, int) override {}
};

std::string storedLanguage()
{
    std::string out = dbtest::sqlite3Cli((widgettest::Env::dir() + "/Data/db_lumivant.db").toStdString(),
                                         "select set_value from tab_sys_setting where set_key='nLanguageType';");
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

std::string readText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// German as its translation source has it: context and source -> translation.
QString germanText(const char* context, const char* source)
{
    static const tsfile::File f = tsfile::read(langtest::languageSource(QStringLiteral("language_german.ts")));
    for (const tsfile::Message& m : f.messages)
        if (m.context == QLatin1String(context) && m.source == QLatin1String(source))
            return m.translation;
    ADD_FAILURE() << "no German for " << context << " " << source;
    return QString();
}

std::string german(const char* context, const char* source) { return germanText(context, source).toStdString(); }

// The program as main() builds it: the main window, shown.
class Program {
public:
    Program()
    {
        ZQ_AppManager::Instance()->setUiServices(&m_services);
        m_window = new MainWidget(nullptr);
        m_window->setMinimumSize(MainWidget::kMinWidth, MainWidget::kMinHeight);
        m_window->resize(MainWidget::kWidth, MainWidget::kHeight);
        ZQ_AppManager::Instance()->AppAttach(m_window);
        m_services.setMainWindow(m_window);
        m_window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window));
    }
    ~Program()
    {
        ZQ_AppManager::Instance()->AppDetach();
        m_window->clearResource();
        delete m_window;
        ZQ_AppManager::Instance()->setUiServices(widgettest::Env::services());
    }
    MainWidget* window() const { return m_window; }
    template <class T>
    T* find(const char* name) const
    {
        T* c = m_window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // The title bar's button whose tool tip is this text, clicked.
    bool clickPageButton(const QString& toolTip) const
    {
        for (CTopBigButton* b : m_window->findChildren<CTopBigButton*>())
            if (b->isVisible() && b->toolTip() == toolTip) {
                QTest::mouseClick(b, Qt::LeftButton);
                return true;
            }
        return false;
    }
    // Opens the language combo with the mouse and chooses the item of this text.
    bool chooseLanguage(const QString& text) const
    {
        QComboBox* combo = find<QComboBox>("comboBox_language");
        if (combo == nullptr || !combo->isVisible())
            return false;
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView* view = combo->view();
        if (!widgettest::waitFor([&] { return view->isVisible(); }))
            return false;
        const int row = combo->findText(text);
        if (row < 0)
            return false;
        // In the open list, with the keyboard (the list takes no click in its first moments, so that
        // the click that opened it cannot choose): to the top, down to the item, Enter.
        QTest::keyClick(view, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        if (view->currentIndex().data().toString() != text)
            return false;
        QTest::keyClick(view, Qt::Key_Return);
        return widgettest::waitFor([&] { return !view->isVisible() && combo->currentIndex() == row; });
    }
    QString groupTitle(const char* name) const
    {
        QGroupBox* g = find<QGroupBox>(name);
        return g != nullptr ? g->title() : QString();
    }

private:
    QuietServices m_services;
    MainWidget* m_window = nullptr;
};

TEST(LanguageInTheProgram, GermanAtOnceAndAfterARestartThenEnglishAgain)
{
    LV_REQUIRE_DISPLAY();
    ASSERT_TRUE(ZQ_AppManager::Db()->StoreSysSettingValue("nLanguageType", "1"));
    ASSERT_TRUE(ZQ_AppManager::Db()->StoreSysSettingValue("bAutoPlay", "0"));
    ASSERT_TRUE(ZQ_AppManager::Db()->StoreSysSettingValue("bNeedLogin", "0"));
    {
        Program p;
        ASSERT_TRUE(p.clickPageButton("Local settings"));
        ASSERT_TRUE(widgettest::waitFor([&] {
            return p.window()->pageStack()->currentIndex() == MainWidget::LocalSettingsPage;
        }));
        EXPECT_EQ(p.groupTitle("groupBox_languageSetting").toStdString(), "Language Setting");
        ASSERT_TRUE(p.chooseLanguage("German"));
        // the windows re-translate on the language-change events the switch posts
        EXPECT_TRUE(widgettest::waitFor(
            [&] { return p.groupTitle("groupBox_languageSetting") == germanText("ZQ_LocalSetWnd", "Language Setting"); }));
        // at once: this page, the title bar and the live page
        EXPECT_EQ(p.groupTitle("groupBox_languageSetting").toStdString(), german("ZQ_LocalSetWnd", "Language Setting"));
        EXPECT_EQ(p.groupTitle("groupBox_recordSetting").toStdString(), german("ZQ_LocalSetWnd", "Record Setting"));
        EXPECT_EQ(p.find<QPushButton>("pushButton_saveBaseSetting")->text().toStdString(), german("ZQ_LocalSetWnd", "Save"));
        EXPECT_EQ(p.find<QComboBox>("comboBox_language")->currentText().toStdString(), german("ZQ_LocalSetWnd", "German"));
        EXPECT_TRUE(p.clickPageButton(germanText("MainWidget", "Live video")));
        EXPECT_EQ(p.find<CTopBigButton>("recordButton")->toolTip().toStdString(), german("MainWidget", "Playback"));
        widgettest::saveShot(p.window(), "german_at_once");
        EXPECT_EQ(storedLanguage(), "3");
    }
    // The program again, on the database it left.
    const std::string db = (widgettest::Env::dir() + "/Data/db_lumivant.db").toStdString();
    const std::string log = (widgettest::Env::dir() + "/second-start.log").toStdString();
    const std::string cmd = "LV_TEST_DATABASE='" + db + "' /proc/" + std::to_string(getpid())
                            + "/exe --gtest_also_run_disabled_tests --gtest_filter='SecondStart.*' >" + log + " 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << readText(log);
}

// Run by the test above as the program's next start, in a process of its own.
TEST(SecondStart, DISABLED_StartsInGermanAndGoesBackToEnglish)
{
    LV_REQUIRE_DISPLAY();
    ASSERT_EQ(storedLanguage(), "3");
    Program p;
    EXPECT_EQ(p.find<CTopBigButton>("recordButton")->toolTip().toStdString(), german("MainWidget", "Playback"));
    ASSERT_TRUE(p.clickPageButton(germanText("MainWidget", "Local settings")));
    ASSERT_TRUE(widgettest::waitFor(
        [&] { return p.window()->pageStack()->currentIndex() == MainWidget::LocalSettingsPage; }));
    EXPECT_EQ(p.groupTitle("groupBox_languageSetting").toStdString(), german("ZQ_LocalSetWnd", "Language Setting"));
    EXPECT_EQ(p.find<QComboBox>("comboBox_language")->currentText().toStdString(), german("ZQ_LocalSetWnd", "German"));
    widgettest::saveShot(p.window(), "german_after_restart");

    ASSERT_TRUE(p.chooseLanguage(germanText("ZQ_LocalSetWnd", "English")));
    EXPECT_TRUE(widgettest::waitFor([&] { return p.groupTitle("groupBox_languageSetting") == "Language Setting"; }));
    EXPECT_EQ(p.groupTitle("groupBox_languageSetting").toStdString(), "Language Setting");
    EXPECT_EQ(p.find<QPushButton>("pushButton_saveBaseSetting")->text().toStdString(), "Save");
    EXPECT_EQ(p.find<CTopBigButton>("recordButton")->toolTip().toStdString(), "Playback");
    EXPECT_EQ(storedLanguage(), "1");
    widgettest::saveShot(p.window(), "english_again");
}

}  // namespace

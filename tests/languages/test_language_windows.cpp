// The program's windows in each language, on the offscreen platform:
//  - after a switch through ZQ_AppManager::setLanguage, the main window's title-bar tool tips, the
//    local settings page's section titles and Save buttons and the playback page show the texts of
//    that language (as its translation source has them), and so do the add-device, advanced
//    settings and alarm settings dialogs opened after it (they are modal: the language cannot
//    change while one is open); English again after switching back;
//  - every window and dialog of the program, built in each of the eleven languages and brought to
//    its smallest size, has no label, button, check box, radio button, group title, combo box item
//    or tab whose text is wider than its widget (tests/languages/TextFit.h);
//  - screenshots of the local settings page, the add-device dialog and the advanced settings dialog
//    in Chinese, French, German and Japanese (build/test-artifacts/test_language_windows/).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include <functional>
#include <map>
#include <memory>

#include "Languages.h"
#include "TextFit.h"
#include "TsFile.h"
#include "WidgetTestEnv.h"
#include "alarmsettings/ZQ_DeviceAlarmSetDlg.h"
#include "alarmsettings/ZQ_EmailSetDlg.h"
#include "alarmsettings/ZQ_FTPSetDlg.h"
#include "camera/CameraTestUtil.h"
#include "core/app/ZQ_AppManager.h"
#include "enrolment/ZQ_AddDeviceDlg.h"
#include "enrolment/ZQ_DeviceEditDlg.h"
#include "localsettings/ZQ_LocalPlanRecordDlg.h"
#include "localsettings/ZQ_LocalSetWnd.h"
#include "playback/CPictureViewer.h"
#include "playback/ZQLocalRecordPlayer.h"
#include "playback/ZQMP4PlayerDlg.h"
#include "playback/ZQSDCardRecordPlayer.h"
#include "playback/ZQ_MP4PlayDlg.h"
#include "playback/ZQ_PlayBackWnd.h"
#include "remotesettings/ZQ_AddUserInfoDlg.h"
#include "remotesettings/ZQ_DeviceAdvanceSetDlg.h"
#include "shell/CTopBigButton.h"
#include "shell/MainWidget.h"
#include "shell/ZQ_LoginDlg.h"
#include "shell/ZQ_ShellServices.h"
#include "widgets/PMBQRDialog.h"
#include "widgets/PMBWaitDialog.h"
#include "widgets/WCustomMsgBox.h"
#include "widgets/WTipsDialog.h"
#include "widgets/fileview.h"

namespace {

using langtest::Language;

// The program's window services with boxes answered Cancel and tips only counted.
class QuietServices : public ZQ_ShellServices {
public:
    int runMessageBox(BoxIcon, const QString&, const QString&, const QString&, const QString&) override
    {
        return kCancel;
    }
    void showTip(const QString&, const QPoint&, const QSize&, int) override {}
};

// What English shows for a message: its source text, or the few translations English has itself
// (the time zones).
QString englishOf(const tsfile::Message& m)
{
    return !m.unfinished && !m.translation.isEmpty() ? m.translation : m.source;
}

const tsfile::File& englishFile()
{
    static const tsfile::File f = tsfile::read(langtest::languageSource(QStringLiteral("language_english.ts")));
    return f;
}

// Every translation in one language of every English text: English text -> translations (any
// context).
using Translations = std::map<QString, QSet<QString>>;

Translations translationsOf(const Language& l)
{
    Translations out;
    const tsfile::File file = tsfile::read(langtest::tsPath(l));
    const auto mine = file.byKey();
    for (const tsfile::Message& m : englishFile().messages) {
        const tsfile::Message* t = mine.value(m.key());
        if (t != nullptr && !t->unfinished && !t->vanished && !t->translation.isEmpty())
            out[englishOf(m)].insert(t->translation);
    }
    return out;
}

const QSet<QString>& englishSources()
{
    static const QSet<QString> sources = [] {
        QSet<QString> s;
        for (const tsfile::Message& m : englishFile().messages)
            s.insert(englishOf(m));
        return s;
    }();
    return sources;
}

// One text of a widget: how to read it now.
struct Text {
    QString where;
    std::function<QString()> read;
    QString english;
};

// The texts of a widget tree that are texts of the program (as English shows them), or with
// `every` all that are not empty: labels, buttons, group titles, tabs, combo items, tool tips and
// window titles.
std::vector<Text> textsOf(QWidget* root, bool every = false)
{
    std::vector<Text> out;
    auto add = [&](QWidget* w, const QString& what, std::function<QString()> read) {
        const QString now = read();
        if (!englishSources().contains(now) && !(every && !now.isEmpty()))
            return;
        out.push_back({QStringLiteral("%1 %2 %3").arg(QLatin1String(w->metaObject()->className()), w->objectName(), what),
                       std::move(read), now});
    };
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : all) {
        QPointer<QWidget> g(w);
        if (w->isWindow())
            add(w, QStringLiteral("title"), [g] { return g ? g->windowTitle() : QString(); });
        if (!w->toolTip().isEmpty())
            add(w, QStringLiteral("tool tip"), [g] { return g ? g->toolTip() : QString(); });
        if (qobject_cast<QLabel*>(w))
            add(w, QStringLiteral("text"), [g] { return g ? static_cast<QLabel*>(g.data())->text() : QString(); });
        else if (qobject_cast<QAbstractButton*>(w))
            add(w, QStringLiteral("text"),
                [g] { return g ? static_cast<QAbstractButton*>(g.data())->text() : QString(); });
        else if (qobject_cast<QGroupBox*>(w))
            add(w, QStringLiteral("title"), [g] { return g ? static_cast<QGroupBox*>(g.data())->title() : QString(); });
        else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(w, QStringLiteral("tab %1").arg(i),
                    [g, i] { return g ? static_cast<QTabBar*>(g.data())->tabText(i) : QString(); });
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                add(w, QStringLiteral("item %1").arg(i),
                    [g, i] { return g ? static_cast<QComboBox*>(g.data())->itemText(i) : QString(); });
        }
    }
    return out;
}

// The windows of the language switch: one main window for the whole program, a camera for the
// device dialogs.
class Program : public ::testing::Environment {
public:
    void SetUp() override {}
    void TearDown() override { close(); }
    static MainWidget* window()
    {
        if (s_window == nullptr) {
            s_services = new QuietServices;
            ZQ_AppManager::Instance()->setUiServices(s_services);
            s_window = new MainWidget(nullptr);
            s_window->setMinimumSize(MainWidget::kMinWidth, MainWidget::kMinHeight);
            ZQ_AppManager::Instance()->AppAttach(s_window);
            s_services->setMainWindow(s_window);
            s_window->resize(MainWidget::kWidth, MainWidget::kHeight);
            s_window->show();
        }
        return s_window;
    }
    static ZQ_Camera* camera()
    {
        if (s_camera == nullptr)
            s_camera = new camtest::TestCamera(camtest::p2pDevice(QStringLiteral("CAMERA-467067-LANGS")));
        return s_camera;
    }
    static void close()
    {
        ZQ_AppManager::Instance()->setLanguage(langtest::kEnglish);
        if (s_window != nullptr) {
            ZQ_AppManager::Instance()->AppDetach();
            s_window->clearResource();
            delete s_window;
            s_window = nullptr;
        }
        delete s_camera;
        s_camera = nullptr;
        ZQ_AppManager::Instance()->setUiServices(widgettest::Env::services());
        delete s_services;
        s_services = nullptr;
    }

private:
    static inline MainWidget* s_window = nullptr;
    static inline QuietServices* s_services = nullptr;
    static inline ZQ_Camera* s_camera = nullptr;
};
const bool kProgram = (::testing::AddGlobalTestEnvironment(new Program), true);

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
}

// What is left of the program's texts that does not show the language: one line each.
QStringList notIn(const std::vector<Text>& texts, const Translations& tr, int* differing)
{
    QStringList left;
    for (const Text& t : texts) {
        const QString now = t.read();
        auto it = tr.find(t.english);
        if (it == tr.end() || !it->second.contains(now))
            left << QStringLiteral("%1: \"%2\" (English \"%3\")").arg(t.where, now, t.english);
        else if (now != t.english)
            ++*differing;
    }
    return left;
}

QStringList notEnglish(const std::vector<Text>& texts)
{
    QStringList left;
    for (const Text& t : texts)
        if (t.read() != t.english)
            left << QStringLiteral("%1: \"%2\", not \"%3\"").arg(t.where, t.read(), t.english);
    return left;
}

class Switch : public ::testing::TestWithParam<Language> {};

// The texts of a dialog built now: where -> text, in the order of its widgets.
std::vector<std::pair<QString, QString>> builtTexts(QWidget* dialog)
{
    std::vector<std::pair<QString, QString>> out;
    for (const Text& t : textsOf(dialog, true))
        out.emplace_back(t.where, t.read());
    return out;
}

TEST_P(Switch, WindowsShowTheLanguageAndEnglishAgain)
{
    const Language& l = GetParam();
    const Translations tr = translationsOf(l);
    ASSERT_GT(tr.size(), 500u) << "no translations in " << langtest::tsPath(l).toStdString();
    ZQ_AppManager::Instance()->setLanguage(langtest::kEnglish);
    MainWidget* main = Program::window();
    settle();

    // The main window lives on: its title bar's tool tips, the settings page's section titles and
    // its two Save buttons and the playback page follow the switch.
    std::vector<Text> titleBar;
    for (CTopBigButton* b : main->pageButtons()) {
        QPointer<CTopBigButton> g(b);
        titleBar.push_back({QStringLiteral("page button %1 tool tip").arg(b->objectName()),
                            [g] { return g ? g->toolTip() : QString(); }, b->toolTip()});
    }
    ZQ_LocalSetWnd* settings = main->getLocalSetWnd();
    std::vector<Text> settingsPage;
    for (const char* name : {"groupBox_baseSetting", "groupBox_recordSetting", "groupBox_languageSetting",
                             "groupBox_otherSetting", "groupBox_about"}) {
        QPointer<QGroupBox> g(settings->findChild<QGroupBox*>(name));
        ASSERT_FALSE(g.isNull()) << name;
        settingsPage.push_back({name, [g] { return g ? g->title() : QString(); }, g->title()});
    }
    for (const char* name : {"pushButton_saveBaseSetting", "pushButton_saveRecordPath"}) {
        QPointer<QPushButton> g(settings->findChild<QPushButton*>(name));
        ASSERT_FALSE(g.isNull()) << name;
        settingsPage.push_back({name, [g] { return g ? g->text() : QString(); }, g->text()});
    }
    const std::vector<std::pair<const char*, std::vector<Text>>> pages = {
        {"title bar", titleBar},
        {"local settings page", settingsPage},
        {"playback page", textsOf(main->getPlaybackWnd())},
    };
    for (const auto& [name, texts] : pages)
        EXPECT_GE(texts.size(), 2u) << name << ": too few texts of the program found";

    // The dialogs are modal: the language cannot change while one is open, so each opening builds
    // it in the language of the moment.
    struct Dialog {
        const char* name;
        std::function<QWidget*()> make;
    };
    const std::vector<Dialog> dialogs = {
        {"add-device dialog", [] { return new ZQ_AddDeviceDlg(nullptr); }},
        {"advanced settings dialog", [] { return new ZQ_DeviceAdvanceSetDlg(Program::camera(), nullptr); }},
        {"alarm settings dialog", [] { return new ZQ_DeviceAlarmSetDlg(Program::camera(), nullptr); }},
    };
    auto open = [](const Dialog& d) {
        std::unique_ptr<QWidget> w(d.make());
        w->show();
        settle();
        return builtTexts(w.get());
    };
    std::vector<std::vector<std::pair<QString, QString>>> englishDialogs;
    for (const Dialog& d : dialogs) {
        englishDialogs.push_back(open(d));
        EXPECT_GE(englishDialogs.back().size(), 5u) << d.name << ": too few texts of the program found";
    }

    ZQ_AppManager::Instance()->setLanguage(l.code);
    settle();
    for (const auto& [name, texts] : pages) {
        int differing = 0;
        const QStringList left = notIn(texts, tr, &differing);
        EXPECT_TRUE(left.isEmpty()) << l.name << ", " << name << ":\n" << left.join('\n').toStdString();
        EXPECT_GT(differing, 0) << l.name << ", " << name << ": no text changed";
    }
    for (size_t i = 0; i < dialogs.size(); ++i) {
        const auto& english = englishDialogs[i];
        const auto now = open(dialogs[i]);
        ASSERT_EQ(now.size(), english.size()) << dialogs[i].name;
        QStringList left;
        int differing = 0;
        for (size_t k = 0; k < now.size(); ++k) {
            ASSERT_EQ(now[k].first, english[k].first) << dialogs[i].name;
            if (!englishSources().contains(english[k].second))
                continue;  // a name, a number, a text made of parts
            if (now[k].first.contains(QLatin1String("comboBox_edit_CameraGroup")))
                continue;  // the groups' names as the database holds them
            auto it = tr.find(english[k].second);
            if (it == tr.end() || !it->second.contains(now[k].second))
                left << QStringLiteral("%1: \"%2\" (English \"%3\")").arg(now[k].first, now[k].second, english[k].second);
            else if (now[k].second != english[k].second)
                ++differing;
        }
        EXPECT_TRUE(left.isEmpty()) << l.name << ", " << dialogs[i].name << ":\n" << left.join('\n').toStdString();
        EXPECT_GT(differing, 0) << l.name << ", " << dialogs[i].name << ": no text changed";
    }
    const std::set<std::string> shots = {"Chinese", "French", "German", "Japanese"};
    if (shots.count(l.name) != 0) {
        main->ShowLocalSetPage();
        settle();
        EXPECT_TRUE(widgettest::saveShot(main, QStringLiteral("local_settings_%1").arg(l.name)));
        for (const auto& [name, make] : {std::make_pair("add_device", dialogs[0].make),
                                         std::make_pair("advanced_settings", dialogs[1].make)}) {
            std::unique_ptr<QWidget> w(make());
            w->show();
            settle();
            EXPECT_TRUE(widgettest::saveShot(w.get(), QStringLiteral("%1_%2").arg(QLatin1String(name), l.name)));
        }
        main->pageStack()->setCurrentIndex(MainWidget::LivePage);
    }

    ZQ_AppManager::Instance()->setLanguage(langtest::kEnglish);
    settle();
    for (const auto& [name, texts] : pages) {
        const QStringList left = notEnglish(texts);
        EXPECT_TRUE(left.isEmpty()) << "back in English, " << name << ":\n" << left.join('\n').toStdString();
    }
    for (size_t i = 0; i < dialogs.size(); ++i)
        EXPECT_EQ(open(dialogs[i]), englishDialogs[i]) << "back in English, " << dialogs[i].name;
}

INSTANTIATE_TEST_SUITE_P(Languages, Switch, ::testing::ValuesIn(langtest::translated()),
                         [](const auto& info) { return langtest::testName(info.param); });

// ---- Fit

struct Window {
    const char* name;
    std::function<QWidget*()> make;  // null: the main window's page of that index
    int page = -1;
};

const std::vector<Window>& everyWindow()
{
    static const std::vector<Window> windows = {
        {"main window: live page", nullptr, MainWidget::LivePage},
        {"main window: playback page", nullptr, MainWidget::PlaybackPage},
        {"main window: local settings page", nullptr, MainWidget::LocalSettingsPage},
        {"main window: map page", nullptr, MainWidget::MapPage},
        {"add-device dialog", [] { return new ZQ_AddDeviceDlg(nullptr); }},
        {"device edit dialog", [] { return new ZQ_DeviceEditDlg(Program::camera(), nullptr); }},
        {"advanced settings dialog", [] { return new ZQ_DeviceAdvanceSetDlg(Program::camera(), nullptr); }},
        {"add-user dialog", [] { return new ZQ_AddUserInfoDlg(nullptr); }},
        {"alarm settings dialog", [] { return new ZQ_DeviceAlarmSetDlg(Program::camera(), nullptr); }},
        {"e-mail settings dialog", [] { return new ZQ_EmailSetDlg(Program::camera(), nullptr); }},
        {"FTP settings dialog", [] { return new ZQ_FTPSetDlg(Program::camera(), nullptr); }},
        {"recording plan dialog", [] { return new ZQ_LocalPlanRecordDlg(nullptr); }},
        {"unlock dialog", [] { return new ZQ_LoginDlg(nullptr); }},
        {"MP4 player dialog", [] { return new ZQ_MP4PlayDlg(nullptr); }},
        {"media player dialog", [] { return new ZQMP4PlayerDlg(nullptr); }},
        {"local recording player", [] { return new ZQLocalRecordPlayer(nullptr); }},
        {"SD-card player", [] { return new ZQSDCardRecordPlayer(nullptr); }},
        {"snapshot browser", [] { return new CPictureViewer(nullptr); }},
        {"file browser", [] { return new fileview(nullptr); }},
        {"QR code dialog", [] { return new PMBQRDialog(nullptr, QStringLiteral("CAMERA-467067-LANGS")); }},
        {"message box", [] { return new WCustomMsgBox(nullptr); }},
        {"tip", [] { return new WTipsDialog(nullptr); }},
        {"wait dialog", [] { return new PMBWaitDialog(nullptr); }},
    };
    return windows;
}

// Left out: the playback page's tab bar and device-tree pane (another change lays them out), and
// the tip's progress page, which the program never shows.
bool handledElsewhere(QWidget* w)
{
    return w->objectName() == QLatin1String("tabWidget_deviceList")
           || (w->objectName() == QLatin1String("page_progress") && w->window()->inherits("WTipsDialog"));
}

class Fit : public ::testing::TestWithParam<Language> {};

TEST_P(Fit, EveryTextFitsAtTheSmallestSize)
{
    const Language& l = GetParam();
    // the main window first: building it installs the stored language (English)
    MainWidget* main = Program::window();
    ZQ_AppManager::Instance()->setLanguage(l.code);
    main->resize(MainWidget::kMinWidth, MainWidget::kMinHeight);
    settle();
    QStringList report;
    int failing = 0;
    for (const Window& win : everyWindow()) {
        QStringList misfits;
        if (!win.make) {
            main->pageStack()->setCurrentIndex(win.page);
            settle();
            misfits = textfit::check(main, [main, &win](QWidget* w) {
                // the other pages, and what another change lays out
                return (w->parentWidget() == main->pageStack() && w != main->pageStack()->widget(win.page))
                       || handledElsewhere(w);
            });
        } else {
            std::unique_ptr<QWidget> w(win.make());
            w->show();
            settle();
            // the smallest size its layout and bounds allow; a window placed by hand keeps its size
            if (w->layout() != nullptr || !w->minimumSize().isNull())
                w->resize(1, 1);
            settle();
            misfits = textfit::check(w.get(), handledElsewhere);
            w->hide();
        }
        if (!misfits.isEmpty()) {
            ++failing;
            report << QStringLiteral("%1:\n    %2").arg(QLatin1String(win.name), misfits.join(QStringLiteral("\n    ")));
        }
    }
    main->pageStack()->setCurrentIndex(MainWidget::LivePage);
    main->resize(MainWidget::kWidth, MainWidget::kHeight);
    ZQ_AppManager::Instance()->setLanguage(langtest::kEnglish);
    QFile out(widgettest::artifactDir() + QStringLiteral("/fit_%1.txt").arg(l.name));
    if (out.open(QIODevice::WriteOnly))
        out.write((report.isEmpty() ? QStringLiteral("every text fits\n") : report.join('\n') + '\n').toUtf8());
    EXPECT_EQ(failing, 0) << l.name << ": " << failing << " window(s) with texts that do not fit:\n"
                          << report.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, Fit, ::testing::ValuesIn(langtest::all()),
                         [](const auto& info) { return langtest::testName(info.param); });

}  // namespace

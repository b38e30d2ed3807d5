// The local-settings page on the offscreen platform, against the test's copy of the installed
// database, read back with the sqlite3 program: the form, one table of actions and the rows they
// leave (and the rows a new start of the program reads), the password through the unlock dialog,
// saves on a read-only and on a vanished database file, the locked-screen guard of every handler,
// the record folder stored absolute, the eye button, the refresh, the language switch and the
// display mode.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QTest>

#include <sched.h>
#include <sys/mount.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "FormCheck.h"
#include "ModalCloser.h"
#include "PseudoTranslation.h"
#include "WidgetTestEnv.h"
#include "core/app/ZQ_AppManager.h"
#include "core/database/ZQ_DBManager.h"
#include "core/utils/ZQ_PasswordHash.h"
#include "devicesdk/channel/VXP2P_API.h"
#include "devicesdk/np/NP_API.h"
#include "enrolment/DialogTestSupport.h"
#include "localsettings/ZQ_LocalSetWnd.h"
#include "shell/ZQ_LoginDlg.h"

namespace {

using dlgtest::sql;

// A mount namespace of the test's own, made before any thread starts: the read-only mount of the
// program's Data folder goes with the process.
const bool gOwnMounts = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;

namespace K = ZQ_SettingKey;

// The thirteen keys, in the order every save writes them.
const char* const kKeys[] = {K::AutoRunning, K::AutoConnectTime, K::AutoPlay, K::NeedLogin, K::LoginName,
                             K::LoginPassword, K::LanguageType, K::RecordDir, K::RecordFileTimeLength,
                             K::RewriteWhenLessDisk, K::RewriteWhenLessDiskValue, K::StopWhenLessDisk,
                             K::StopWhenLessDiskValue};

using Rows = std::map<std::string, std::string>;

// The thirteen rows as the sqlite3 program reads them from a database file (the program's own by
// default).
Rows fileRows(const std::string& file = dlgtest::dbFile())
{
    Rows out;
    for (const char* key : kKeys) {
        std::string v = dbtest::sqlite3Cli(file, std::string("select set_value from tab_sys_setting where set_key='")
                                                     + key + "';");
        while (!v.empty() && v.back() == '\n')
            v.pop_back();
        out[key] = v;
    }
    return out;
}

std::string show(const Rows& rows)
{
    std::string s;
    for (const char* key : kKeys)
        s += std::string(key) + "=" + rows.at(key) + "\n";
    return s;
}

// The rows the tests start from: a flag "2", a file length that is no item, an empty password.
const Rows kSeed = {
    {K::AutoRunning, "1"}, {K::AutoConnectTime, "25"}, {K::AutoPlay, "0"}, {K::NeedLogin, "2"},
    {K::LoginName, "keeper"}, {K::LoginPassword, ""}, {K::LanguageType, "1"}, {K::RecordDir, "/srv/rec"},
    {K::RecordFileTimeLength, "10"}, {K::RewriteWhenLessDisk, "0"}, {K::RewriteWhenLessDiskValue, "3"},
    {K::StopWhenLessDisk, "1"}, {K::StopWhenLessDiskValue, "4"},
};

QString versionOf(uint32_t v)
{
    return QStringLiteral("%1.%2.%3.%4").arg((v >> 24) & 0xFF).arg((v >> 16) & 0xFF).arg((v >> 8) & 0xFF).arg(v & 0xFF);
}

class LocalPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZQ_AppManager::Instance()->setScreenLocked(false);
        ZQ_AppManager::Instance()->setLanguage(1);
        seed(kSeed);
    }
    void TearDown() override
    {
        page.reset();
        ZQ_AppManager::Instance()->setScreenLocked(false);
        ZQ_AppManager::Instance()->setLanguage(1);
    }
    static void seed(const Rows& rows)
    {
        for (const auto& r : rows)
            ASSERT_TRUE(ZQ_AppManager::Db()->StoreSysSettingValue(QString::fromStdString(r.first),
                                                                  QString::fromStdString(r.second)))
                << r.first;
    }
    void makePage()
    {
        page = std::make_unique<ZQ_LocalSetWnd>();
        page->resize(1124, 640);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }
    template <class T>
    T* w(const char* name)
    {
        T* c = page->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void press(const char* button) { QTest::mousePress(w<QPushButton>(button), Qt::LeftButton); }
    void typeInto(const char* field, const QString& text)
    {
        QLineEdit* e = w<QLineEdit>(field);
        e->clear();
        QTest::keyClicks(e, text);
    }
    void choose(const char* combo, const QString& text)
    {
        QComboBox* c = w<QComboBox>(combo);
        const int at = c->findText(text);
        ASSERT_GE(at, 0) << combo << " has no " << text.toStdString();
        c->setCurrentIndex(at);
    }
    // The folder chooser answered by the modal closer (a folder, or cancelled when empty).
    std::vector<modaltest::Seen> chooseFolder(const QString& folder)
    {
        modaltest::ModalCloser closer(folder.isEmpty() ? modaltest::cancel() : modaltest::chooseFile(folder));
        press("pushButton_choosePath");
        return closer.seen();
    }
    std::vector<QString> tips() const { return ui.tipTexts(); }
    int successTips() const
    {
        int n = 0;
        for (const QString& t : tips())
            n += t == QLatin1String("Save the information successfully!") ? 1 : 0;
        return n;
    }

    dlgtest::RecordedUi ui;
    std::unique_ptr<ZQ_LocalSetWnd> page;
};

TEST_F(LocalPage, TheFormItsItemsAndStartState)
{
    makePage();
    using formcheck::Row;
    const std::vector<Row> rows = {
        {"scrollArea", "QScrollArea", "ZQ_LocalSetWnd", "", "verticalLayout_page", ""},
        {"verticalLayout_page", "QVBoxLayout", "ZQ_LocalSetWnd", "", "", "margins=0,0,0,0"},
        {"scrollAreaWidgetContents", "QWidget", "", "min -x1500", "", ""},
        {"groupBox_baseSetting", "QGroupBox", "scrollAreaWidgetContents", "min -x200", "verticalLayout_contents", ""},
        {"groupBox_baseSetting", "", "", "max -x300", "", ""},
        {"groupBox_recordSetting", "QGroupBox", "scrollAreaWidgetContents", "min -x150", "verticalLayout_contents", ""},
        {"groupBox_recordSetting", "", "", "max -x250", "", ""},
        {"groupBox_languageSetting", "QGroupBox", "scrollAreaWidgetContents", "max -x120", "", ""},
        {"groupBox_otherSetting", "QGroupBox", "scrollAreaWidgetContents", "min -x100", "", ""},
        {"groupBox_about", "QGroupBox", "scrollAreaWidgetContents", "max -x300", "", ""},
        {"checkBox_autoPlay", "QCheckBox", "groupBox_baseSetting", "", "", "Auto play all camera when app start"},
        {"checkBox_needLogin", "QCheckBox", "groupBox_baseSetting", "", "", "Need login when app start"},
        {"label_password", "QLabel", "groupBox_baseSetting", "min 300x-", "horizontalLayout_password",
         "Lock screen and login password:"},
        {"lineEdit_password", "QLineEdit", "groupBox_baseSetting", "min 200x-", "horizontalLayout_password", "(empty)"},
        {"pushButton_showPassword", "QPushButton", "groupBox_baseSetting", "fixed 25x25", "horizontalLayout_password",
         "(empty)"},
        {"pushButton_saveBaseSetting", "QPushButton", "groupBox_baseSetting", "", "", "Save"},
        {"label_recordPath", "QLabel", "groupBox_recordSetting", "min 300x-", "", "Record path:"},
        {"lineEdit_recordPath", "QLineEdit", "groupBox_recordSetting", "min 300x-", "", ""},
        {"lineEdit_recordPath", "", "", "max 400x-", "", ""},
        {"pushButton_choosePath", "QPushButton", "groupBox_recordSetting", "fixed 25x25", "", "(empty)"},
        {"label_recordFileTimeLength", "QLabel", "groupBox_recordSetting", "min 300x-", "", "Record time length:"},
        {"comboBox_recordFileTimeLength", "QComboBox", "groupBox_recordSetting", "", "", ""},
        {"label_recordtimePer", "QLabel", "groupBox_recordSetting", "", "", "minutes"},
        {"radioButton_rewriteRecord", "QRadioButton", "groupBox_recordSetting", "", "", "Rewrite record when disk less than"},
        {"comboBox_rewriteRecord", "QComboBox", "groupBox_recordSetting", "", "", ""},
        {"label_rewriteRecord", "QLabel", "groupBox_recordSetting", "", "", "GB "},
        {"radioButton_stopRecord", "QRadioButton", "groupBox_recordSetting", "", "", "Stop record when disk less than"},
        {"comboBox_stopRecord", "QComboBox", "groupBox_recordSetting", "", "", ""},
        {"label_stopRecord", "QLabel", "groupBox_recordSetting", "", "", "GB "},
        {"pushButton_saveRecordPath", "QPushButton", "groupBox_recordSetting", "", "", "Save"},
        {"label_language", "QLabel", "groupBox_languageSetting", "min 300x-", "", "Language:"},
        {"comboBox_language", "QComboBox", "groupBox_languageSetting", "", "", ""},
        {"label_videoShowMode", "QLabel", "groupBox_otherSetting", "min 300x-", "", "Video display mode:"},
        {"comboBox_videoShowMode", "QComboBox", "groupBox_otherSetting", "", "", ""},
        {"label_p2pSDKVersionTitle", "QLabel", "groupBox_about", "min 300x-", "", "P2P SDK Version:"},
        {"label_sdkVersionOfP2P", "QLabel", "groupBox_about", "min 200x-", "", ""},
        {"label_noP2PSDKVersionTitle", "QLabel", "groupBox_about", "min 300x-", "", "No P2P SDK Version:"},
        {"label_sdkVersionOfIP", "QLabel", "groupBox_about", "min 200x-", "", ""},
    };
    EXPECT_EQ(formcheck::check(page.get(), rows).join("\n").toStdString(), "");
    EXPECT_TRUE(w<QScrollArea>("scrollArea")->widgetResizable());
    EXPECT_EQ(w<QScrollArea>("scrollArea")->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);  // the user scrolls down only
    // The field labels of the first column: 300 wide, right-aligned, vertically centred.
    for (const char* name : {"label_password", "label_recordPath", "label_recordFileTimeLength", "label_language",
                             "label_videoShowMode", "label_p2pSDKVersionTitle", "label_noP2PSDKVersionTitle"}) {
        EXPECT_EQ(w<QLabel>(name)->maximumWidth(), 300) << name;
        EXPECT_EQ(w<QLabel>(name)->width(), 300) << name;
        EXPECT_EQ(w<QLabel>(name)->alignment(), Qt::AlignRight | Qt::AlignVCenter) << name;
    }
    EXPECT_TRUE(w<QRadioButton>("radioButton_rewriteRecord")->autoExclusive());

    auto items = [&](const char* combo) {
        QStringList out;
        QComboBox* c = w<QComboBox>(combo);
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    };
    EXPECT_EQ(items("comboBox_recordFileTimeLength"), QStringList({"5", "15", "30", "45", "60"}));
    EXPECT_EQ(items("comboBox_rewriteRecord"), QStringList({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(items("comboBox_stopRecord"), items("comboBox_rewriteRecord"));
    EXPECT_EQ(items("comboBox_language"), QStringList({"English", "Chinese", "French", "German"}));
    EXPECT_EQ(items("comboBox_videoShowMode"), QStringList({"GPU Display", "No GPU Display"}));

    // What the seeded rows show: the flag "2" as checked, the length 10 that is no item leaves
    // the first, the stop radio, an empty hidden password field with its placeholder.
    EXPECT_FALSE(w<QCheckBox>("checkBox_autoPlay")->isChecked());
    EXPECT_TRUE(w<QCheckBox>("checkBox_needLogin")->isChecked());
    EXPECT_EQ(w<QComboBox>("comboBox_recordFileTimeLength")->currentText(), "5");
    EXPECT_EQ(page->recordFileTimeLength(), 10);
    EXPECT_EQ(w<QComboBox>("comboBox_rewriteRecord")->currentText(), "3");
    EXPECT_EQ(w<QComboBox>("comboBox_stopRecord")->currentText(), "4");
    EXPECT_TRUE(w<QRadioButton>("radioButton_stopRecord")->isChecked());
    EXPECT_EQ(w<QLineEdit>("lineEdit_recordPath")->text(), "/srv/rec");
    EXPECT_EQ(w<QLineEdit>("lineEdit_password")->text(), "");
    EXPECT_EQ(w<QLineEdit>("lineEdit_password")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w<QLineEdit>("lineEdit_password")->placeholderText(), "Please input password");
    EXPECT_EQ(w<QComboBox>("comboBox_language")->currentText(), "English");
    // The versions the two device libraries report.
    char buf[256] = {0};
    EXPECT_EQ(w<QLabel>("label_sdkVersionOfP2P")->text(), versionOf(VXP2P_GetSDKVersion(buf, sizeof buf)));
    EXPECT_EQ(w<QLabel>("label_sdkVersionOfIP")->text(), versionOf(uint32_t(NP_GetSDKVersion(buf, sizeof buf))));
    EXPECT_FALSE(w<QLabel>("label_sdkVersionOfP2P")->text().isEmpty());
    // Building the page writes nothing.
    EXPECT_EQ(show(fileRows()), show(kSeed));
    widgettest::saveShot(page.get(), "local_settings_page");
}

// One table of actions and the rows of tab_sys_setting after each, read from the file; the last
// row is what a new start of the program reads from that file.
TEST_F(LocalPage, ActionsAndTheRowsTheyLeave)
{
    makePage();
    const QString chosen = widgettest::Env::dir() + "/chosen";
    ASSERT_TRUE(QDir().mkpath(chosen));
    QString hashSeen;
    struct Step {
        const char* what;
        std::function<void()> act;
        Rows changes;  // "<hash>": a hash that the typed password matches
    };
    const Step steps[] = {
        {"the auto-play box: kept for the next save", [&] { w<QCheckBox>("checkBox_autoPlay")->click(); }, {}},
        {"the rewrite radio: kept for the next save", [&] { w<QRadioButton>("radioButton_rewriteRecord")->click(); }, {}},
        {"a rewrite limit: saved at once with the box, the radio and the flag 2 as 1; the length 10 kept",
         [&] { choose("comboBox_rewriteRecord", "7"); },
         {{K::AutoPlay, "1"}, {K::NeedLogin, "1"}, {K::RewriteWhenLessDisk, "1"}, {K::RewriteWhenLessDiskValue, "7"},
          {K::StopWhenLessDisk, "0"}}},
        {"the login box unchecked: kept", [&] { w<QCheckBox>("checkBox_needLogin")->click(); }, {}},
        {"the stop radio: kept", [&] { w<QRadioButton>("radioButton_stopRecord")->click(); }, {}},
        {"a stop limit: saved at once", [&] { choose("comboBox_stopRecord", "2"); },
         {{K::NeedLogin, "0"}, {K::RewriteWhenLessDisk, "0"}, {K::StopWhenLessDisk, "1"}, {K::StopWhenLessDiskValue, "2"}}},
        {"a file length: the 10 goes", [&] { choose("comboBox_recordFileTimeLength", "15"); },
         {{K::RecordFileTimeLength, "15"}}},
        {"the base Save with a password",
         [&] {
             typeInto("lineEdit_password", "Gate 42");
             press("pushButton_saveBaseSetting");
         },
         {{K::LoginPassword, "<hash>"}}},
        {"the record Save with a typed folder: stored clean",
         [&] {
             typeInto("lineEdit_recordPath", "/srv/rec/../rec2//day/");
             press("pushButton_saveRecordPath");
         },
         {{K::RecordDir, "/srv/rec2/day"}}},
        {"the chooser, a folder chosen", [&] { EXPECT_EQ(chooseFolder(chosen).size(), 1u); },
         {{K::RecordDir, chosen.toStdString()}}},
        {"the chooser, cancelled: the folder stays", [&] {
             typeInto("lineEdit_recordPath", "/not/saved");
             EXPECT_EQ(chooseFolder(QString()).size(), 1u);
             EXPECT_EQ(w<QLineEdit>("lineEdit_recordPath")->text(), chosen);
         }, {}},
        {"the language: French", [&] { choose("comboBox_language", "French"); }, {{K::LanguageType, "2"}}},
    };
    Rows expect = kSeed;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        for (const auto& c : s.changes)
            expect[c.first] = c.second;
        Rows got = fileRows();
        if (expect[K::LoginPassword] == "<hash>") {
            EXPECT_TRUE(ZQ_PasswordHash::matches("Gate 42", QString::fromStdString(got[K::LoginPassword])));
            hashSeen = QString::fromStdString(got[K::LoginPassword]);
            got[K::LoginPassword] = "<hash>";
        }
        EXPECT_EQ(show(got), show(expect));
    }
    EXPECT_EQ(successTips(), 2);  // the two Save buttons only
    EXPECT_FALSE(hashSeen.isEmpty());

    // A new start of the program on this file: its page shows the rows.
    const QString copy = widgettest::Env::dir() + "/restart.db";
    const QString report = widgettest::Env::dir() + "/restart.txt";
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(QString::fromStdString(dlgtest::dbFile()), copy));
    const std::string cmd = "LV_TEST_DATABASE='" + copy.toStdString() + "' LV_LOCALSET_REPORT='" + report.toStdString()
                            + "' /proc/" + std::to_string(getpid())
                            + "/exe --gtest_also_run_disabled_tests --gtest_filter='LocalPageRestart.*' >"
                            + report.toStdString() + ".log 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << lvtest::readText(report.toStdString() + ".log");
    Rows restarted = fileRows();
    restarted[K::LoginPassword] = hashSeen.toStdString();
    std::string want;
    for (const char* key : kKeys)
        want += std::string(key) + "=" + restarted[key] + "\n";
    EXPECT_EQ(lvtest::readText(report.toStdString()), want);
}

// Run by the test above in a new process started on the file it left.
TEST(LocalPageRestart, DISABLED_ShowsTheStoredRows)
{
    ZQ_AppManager::Db()->GetAllSettingValues();  // what the program's start does before its pages
    ZQ_LocalSetWnd page;
    auto combo = [&](const char* name) { return page.findChild<QComboBox*>(name)->currentText().toStdString(); };
    auto checked = [&](const char* name) { return page.findChild<QAbstractButton*>(name)->isChecked() ? "1" : "0"; };
    std::ofstream out(std::getenv("LV_LOCALSET_REPORT"));
    out << K::AutoRunning << "=" << (page.isAutoRunning() ? 1 : 0) << "\n"
        << K::AutoConnectTime << "=" << page.autoConnectTime() << "\n"
        << K::AutoPlay << "=" << checked("checkBox_autoPlay") << "\n"
        << K::NeedLogin << "=" << checked("checkBox_needLogin") << "\n"
        << K::LoginName << "=" << page.loginName().toStdString() << "\n"
        << K::LoginPassword << "="
        << ZQ_AppManager::Db()->GetSettingVaule(K::LoginPassword).toStdString() << "\n"
        << K::LanguageType << "=" << page.languageType() << "\n"
        << K::RecordDir << "=" << page.findChild<QLineEdit*>("lineEdit_recordPath")->text().toStdString() << "\n"
        << K::RecordFileTimeLength << "=" << combo("comboBox_recordFileTimeLength") << "\n"
        << K::RewriteWhenLessDisk << "=" << checked("radioButton_rewriteRecord") << "\n"
        << K::RewriteWhenLessDiskValue << "=" << combo("comboBox_rewriteRecord") << "\n"
        << K::StopWhenLessDisk << "=" << checked("radioButton_stopRecord") << "\n"
        << K::StopWhenLessDiskValue << "=" << combo("comboBox_stopRecord") << "\n";
    EXPECT_EQ(page.findChild<QComboBox*>("comboBox_language")->currentIndex(), 2);
}

TEST_F(LocalPage, PasswordIsStoredHashedAndOpensTheUnlockDialog)
{
    makePage();
    QLineEdit* field = w<QLineEdit>("lineEdit_password");
    // Empty field: a tip, nothing stored.
    press("pushButton_saveBaseSetting");
    EXPECT_EQ(ui.lastTip(), "Input password cannot be empty!");
    EXPECT_EQ(sql("select set_value from tab_sys_setting where set_key='sLoginPassword';"), "");

    const QString password = QStringLiteral("Blue Heron 7");
    std::vector<std::string> stored;
    for (int i = 0; i < 2; ++i) {
        typeInto("lineEdit_password", password);
        press("pushButton_saveBaseSetting");
        EXPECT_EQ(ui.lastTip(), "Save the information successfully!");
        EXPECT_EQ(field->text(), "");  // emptied after saving
        stored.push_back(sql("select set_value from tab_sys_setting where set_key='sLoginPassword';"));
        EXPECT_EQ(stored.back().rfind("pbkdf2-sha256$", 0), 0u) << stored.back();
        EXPECT_EQ(stored.back().find(password.toStdString()), std::string::npos);
    }
    EXPECT_NE(stored[0], stored[1]);  // a new salt each time
    // The field never shows the stored value, also after a refresh.
    page->hide();
    page->show();
    EXPECT_EQ(field->text(), "");

    // The unlock dialog: the typed password opens, a wrong one and one in other letter case do not.
    ZQ_LoginDlg dlg(nullptr);
    struct Case { QString typed; bool opens; };
    const Case cases[] = {{"blue heron 7", false}, {"Blue Heron", false}, {"", false}, {password, true}};
    for (const Case& c : cases) {
        ZQ_AppManager::Instance()->setScreenLocked(true);
        ui.ui.tips.clear();
        dlg.findChild<QLineEdit*>("lineEdit_password")->setText(c.typed);
        QTest::mousePress(dlg.findChild<QPushButton*>("pushButton_ok"), Qt::LeftButton);
        EXPECT_EQ(!ZQ_AppManager::Instance()->IsScreenLocked(), c.opens) << c.typed.toStdString();
        EXPECT_EQ(ui.ui.tips.size(), c.opens ? 0u : 1u) << c.typed.toStdString();
    }
    ZQ_AppManager::Instance()->setScreenLocked(false);
}

class BrokenDatabase : public LocalPage {
protected:
    // The file usable again: a save goes through without a word.
    void aSaveGoesThrough()
    {
        ui.ui.tips.clear();
        choose("comboBox_stopRecord", "8");
        EXPECT_TRUE(tips().empty());
        EXPECT_EQ(fileRows()[K::StopWhenLessDiskValue], "8");
        // The password typed during the failed base save was reported as not saved: this later
        // save keeps the stored (empty) one.
        EXPECT_EQ(fileRows()[K::LoginPassword], "");
    }
    // Runs every save and expects the failure tip, no success tip and the file as it was.
    void everySaveFails(const std::function<Rows()>& rowsNow)
    {
        const Rows before = rowsNow();
        const QString folder = widgettest::Env::dir() + "/chosen-while-broken";
        QDir().mkpath(folder);
        const std::vector<std::pair<const char*, std::function<void()>>> saves = {
            {"base Save", [&] { typeInto("lineEdit_password", "pw"); press("pushButton_saveBaseSetting"); }},
            {"record Save", [&] { typeInto("lineEdit_recordPath", "/srv/other"); press("pushButton_saveRecordPath"); }},
            {"chooser", [&] { chooseFolder(folder); }},
            {"chooser cancelled", [&] { chooseFolder(QString()); }},
            {"file length", [&] { choose("comboBox_recordFileTimeLength", "30"); }},
            {"rewrite limit", [&] { choose("comboBox_rewriteRecord", "5"); }},
            {"stop limit", [&] { choose("comboBox_stopRecord", "6"); }},
            {"language", [&] { choose("comboBox_language", "German"); }},
        };
        for (const auto& s : saves) {
            ui.ui.tips.clear();
            s.second();
            // In the language of the moment (the language switch installs its translation first).
            EXPECT_EQ(tips(), std::vector<QString>{QCoreApplication::translate("ZQ_LocalSetWnd", "Save failed!")})
                << s.first;
            EXPECT_EQ(show(rowsNow()), show(before)) << s.first;
        }
    }
};

TEST_F(BrokenDatabase, ReadOnlyFileEverySaveShowsTheFailure)
{
    if (!gOwnMounts)
        LV_SKIP_OR_FAIL("no mount namespace of the test's own (needs root)");
    makePage();
    const std::string data = widgettest::Env::dir().toStdString() + "/Data";
    ASSERT_EQ(mount(data.c_str(), data.c_str(), nullptr, MS_BIND, nullptr), 0);
    ASSERT_EQ(mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
    everySaveFails([] { return fileRows(); });
    ASSERT_EQ(umount(data.c_str()), 0);
    aSaveGoesThrough();
}

TEST_F(BrokenDatabase, VanishedFileEverySaveShowsTheFailure)
{
    makePage();
    const QString file = QString::fromStdString(dlgtest::dbFile());
    const QString kept = file + ".kept";
    QFile::remove(kept);
    ASSERT_TRUE(QFile::rename(file, kept));
    // The manager's file moved away under it: whatever it makes in its place, nothing is written
    // into the file it had.
    everySaveFails([&] { return fileRows(kept.toStdString()); });
    QFile::remove(file);
    ASSERT_TRUE(QFile::rename(kept, file));
    aSaveGoesThrough();
}

TEST_F(LocalPage, LockedScreenEveryHandlerAsksToUnlockAndStoresNothing)
{
    makePage();
    const Rows before = fileRows();
    const bool rgb = ZQ_AppManager::Instance()->isAllowRGB();
    ZQ_AppManager::Instance()->setScreenLocked(true);
    const std::vector<std::pair<const char*, std::function<void()>>> actions = {
        {"auto-play box", [&] { w<QCheckBox>("checkBox_autoPlay")->click(); }},
        {"login box", [&] { w<QCheckBox>("checkBox_needLogin")->click(); }},
        {"eye", [&] { press("pushButton_showPassword"); }},
        {"base Save", [&] { typeInto("lineEdit_password", "pw"); press("pushButton_saveBaseSetting"); }},
        {"record Save", [&] { typeInto("lineEdit_recordPath", "/srv/x"); press("pushButton_saveRecordPath"); }},
        {"chooser", [&] { EXPECT_TRUE(chooseFolder("/tmp").empty()); }},
        {"file length", [&] { choose("comboBox_recordFileTimeLength", "45"); }},
        {"rewrite limit", [&] { choose("comboBox_rewriteRecord", "9"); }},
        {"stop limit", [&] { choose("comboBox_stopRecord", "9"); }},
        {"rewrite radio", [&] { w<QRadioButton>("radioButton_rewriteRecord")->click(); }},
        {"stop radio", [&] { w<QRadioButton>("radioButton_stopRecord")->click(); }},
        {"language", [&] { choose("comboBox_language", "Chinese"); }},
        {"display mode", [&] { choose("comboBox_videoShowMode", rgb ? "GPU Display" : "No GPU Display"); }},
    };
    for (const auto& a : actions) {
        const int asked = ui.ui.loginShown;
        a.second();
        EXPECT_EQ(ui.ui.loginShown, asked + 1) << a.first;
        EXPECT_EQ(show(fileRows()), show(before)) << a.first;
    }
    EXPECT_EQ(ZQ_AppManager::Instance()->isAllowRGB(), rgb);
    EXPECT_EQ(page->languageType(), 1);
    EXPECT_EQ(page->recordFileTimeLength(), 10);
    EXPECT_FALSE(page->isAutoPlay());
    EXPECT_FALSE(page->isPasswordShown());
    EXPECT_EQ(QCoreApplication::translate("ZQ_LocalSetWnd", "French"), "French");
    EXPECT_TRUE(tips().empty());
    // Unlocked, the next save writes the working copy, which the locked handlers left alone.
    ZQ_AppManager::Instance()->setScreenLocked(false);
    page->slot_updateUI();
    EXPECT_TRUE(page->saveDataToDB());
    Rows after = before;
    after[K::NeedLogin] = "1";
    EXPECT_EQ(show(fileRows()), show(after));
}

TEST_F(LocalPage, RecordFolderIsStoredAbsoluteAndClean)
{
    const QString home = QDir::homePath();
    struct Case { const char* typed; QString stored; };
    const Case cases[] = {
        {"recordings", home + "/recordings"},
        {"./a/../b//c/", home + "/b/c"},
        {"../outside", QDir::cleanPath(home + "/../outside")},
        {"/srv/rec/", "/srv/rec"},
        {"/srv//rec/./day/..", "/srv/rec"},
        {"/", "/"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZQ_LocalSetWnd::storedRecordDir(c.typed), c.stored) << c.typed;

    // Through the page: the typed relative folder is stored absolute, and the page then shows it.
    makePage();
    typeInto("lineEdit_recordPath", "typed/rec");
    press("pushButton_saveRecordPath");
    EXPECT_EQ(QString::fromStdString(sql("select set_value from tab_sys_setting where set_key='PlanRecord_RecordDir';")),
              home + "/typed/rec");
    EXPECT_EQ(ZQ_AppManager::getRecordDir(), home + "/typed/rec");
    EXPECT_EQ(w<QLineEdit>("lineEdit_recordPath")->text(), home + "/typed/rec");
    // Blank: refused with its tip.
    typeInto("lineEdit_recordPath", "   ");
    press("pushButton_saveRecordPath");
    EXPECT_EQ(ui.lastTip(), "Record path can't be empty!");
    EXPECT_EQ(ZQ_AppManager::getRecordDir(), home + "/typed/rec");
}

TEST_F(LocalPage, EyeRefreshAndTheChooserWhileRecording)
{
    makePage();
    QLineEdit* pw = w<QLineEdit>("lineEdit_password");
    QPushButton* eye = w<QPushButton>("pushButton_showPassword");
    EXPECT_TRUE(eye->styleSheet().contains("icon_hidepwd_46.png")) << eye->styleSheet().toStdString();
    press("pushButton_showPassword");
    EXPECT_TRUE(page->isPasswordShown());
    EXPECT_EQ(pw->echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(eye->styleSheet().contains("icon_showpwd_46.png"));
    EXPECT_TRUE(eye->styleSheet().startsWith("border-image: url(")) << eye->styleSheet().toStdString();

    // Typed and not saved: the pointer entering keeps it (and the echo mode); the page shown again
    // replaces it.
    typeInto("lineEdit_password", "typed");
    typeInto("lineEdit_recordPath", "/typed/not/saved");
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(page.get(), &enter);
    EXPECT_EQ(pw->text(), "typed");
    EXPECT_EQ(w<QLineEdit>("lineEdit_recordPath")->text(), "/typed/not/saved");
    EXPECT_EQ(pw->echoMode(), QLineEdit::Normal);
    typeInto("lineEdit_recordPath", "/typed/again");
    page->hide();
    page->show();
    EXPECT_EQ(pw->text(), "");
    EXPECT_EQ(w<QLineEdit>("lineEdit_recordPath")->text(), "/srv/rec");
    press("pushButton_showPassword");
    EXPECT_EQ(pw->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(eye->styleSheet().contains("icon_hidepwd_46.png"));

    // A cell records: the chooser says so and opens no dialog; a typed path is still taken.
    ui.ui.recording = true;
    const auto seen = chooseFolder("/tmp");
    EXPECT_TRUE(seen.empty());
    ASSERT_EQ(ui.ui.boxes.size(), 1u);
    EXPECT_EQ(ui.ui.boxes[0].text, "Turn off the recording before changing the path!");
    EXPECT_EQ(ui.ui.boxes[0].title, "Tips");
    EXPECT_EQ(sql("select set_value from tab_sys_setting where set_key='PlanRecord_RecordDir';"), "/srv/rec");
    typeInto("lineEdit_recordPath", "/srv/while/recording");
    press("pushButton_saveRecordPath");
    EXPECT_EQ(sql("select set_value from tab_sys_setting where set_key='PlanRecord_RecordDir';"), "/srv/while/recording");
    ui.ui.recording = false;

    // The chooser's dialog: its title, modal.
    const auto dialog = chooseFolder(QString());
    ASSERT_EQ(dialog.size(), 1u);
    EXPECT_EQ(dialog[0].className, "QFileDialog");
    EXPECT_EQ(dialog[0].title, "Open Directory");
}

// The pointer leaving and coming back keeps a half-typed password and record path (the rest of
// the page follows the working copy); a field the user did not touch follows it too. After a save
// and on showing, the page refreshes whole.
TEST_F(LocalPage, EnteringKeepsTextBeingTyped)
{
    makePage();
    QLineEdit* pw = w<QLineEdit>("lineEdit_password");
    QLineEdit* path = w<QLineEdit>("lineEdit_recordPath");
    auto enterPage = [&] {
        QEvent leave(QEvent::Leave), enter(QEvent::Enter);
        QApplication::sendEvent(page.get(), &leave);
        QApplication::sendEvent(page.get(), &enter);
    };
    QTest::keyClicks(pw, "half-typ");
    enterPage();
    EXPECT_EQ(pw->text(), "half-typ");
    EXPECT_EQ(path->text(), "/srv/rec");  // untouched: follows the working copy
    QTest::keyClicks(pw, "ed");
    typeInto("lineEdit_recordPath", "/srv/new");
    w<QCheckBox>("checkBox_autoPlay")->setChecked(true);  // a refresh still redraws the rest
    enterPage();
    EXPECT_EQ(pw->text(), "half-typed");
    EXPECT_EQ(path->text(), "/srv/new");
    EXPECT_FALSE(w<QCheckBox>("checkBox_autoPlay")->isChecked());
    // The base save takes the password, then the page refreshes whole: the field is empty, and the
    // next entering does not bring anything back.
    press("pushButton_saveBaseSetting");
    EXPECT_EQ(pw->text(), "");
    EXPECT_EQ(path->text(), "/srv/rec");
    enterPage();
    EXPECT_EQ(pw->text(), "");
    EXPECT_EQ(path->text(), "/srv/rec");
    EXPECT_TRUE(ZQ_PasswordHash::matches(
        QStringLiteral("half-typed"),
        QString::fromStdString(sql("select set_value from tab_sys_setting where set_key='sLoginPassword';"))));
}

// Blanks around a typed record path are not part of it: stored trimmed, never as a relative name
// inside the home folder.
TEST_F(LocalPage, RecordPathTrimmedBeforeStoring)
{
    const QString home = QDir::homePath();
    const struct {
        const char* typed;
        QString stored;
    } cases[] = {
        {" /srv/rec", "/srv/rec"},  {"/srv/rec  ", "/srv/rec"}, {"\t/srv/tab\t", "/srv/tab"},
        {"  rel/dir ", home + "/rel/dir"}, {"   ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZQ_LocalSetWnd::storedRecordDir(c.typed), c.stored) << c.typed;
    makePage();
    typeInto("lineEdit_recordPath", " /srv/blank ");
    press("pushButton_saveRecordPath");
    EXPECT_EQ(sql("select set_value from tab_sys_setting where set_key='PlanRecord_RecordDir';"), "/srv/blank");
    EXPECT_EQ(ZQ_AppManager::getRecordDir(), "/srv/blank");
    EXPECT_EQ(w<QLineEdit>("lineEdit_recordPath")->text(), "/srv/blank");
}

// The folder chooser opens in the stored record folder, or in the home folder when that folder is
// missing.
TEST_F(LocalPage, ChooserStartsInTheRecordFolderOrHome)
{
    lvtest::TempDir dir{"lv-local-chooser"};
    const QString existing = QString::fromStdString(dir.path());
    EXPECT_EQ(ZQ_LocalSetWnd::chooserStartDir(existing), existing);
    EXPECT_EQ(ZQ_LocalSetWnd::chooserStartDir("/no/such/record/folder"), QDir::homePath());
    EXPECT_EQ(ZQ_LocalSetWnd::chooserStartDir(QString()), QDir::homePath());

    const struct {
        QString stored;
        QString start;
    } rows[] = {{existing, existing}, {"/no/such/record/folder", QDir::homePath()}};
    for (const auto& r : rows) {
        seed({{K::RecordDir, r.stored.toStdString()}});
        page.reset();
        makePage();
        QString opened;
        modaltest::ModalCloser closer([&opened](QWidget* win) {
            if (auto* files = qobject_cast<QFileDialog*>(win))
                opened = files->directory().absolutePath();
            if (auto* d = qobject_cast<QDialog*>(win))
                d->reject();
            else
                win->close();
        });
        press("pushButton_choosePath");
        ASSERT_EQ(closer.seen().size(), 1u);
        EXPECT_EQ(QDir(opened).canonicalPath(), QDir(r.start).canonicalPath()) << r.stored.toStdString();
    }
}

// Counts language changes reaching the application and what the row said at that moment.
class LanguageOrder : public QObject {
public:
    std::vector<std::string> rowAtChange;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == qApp && e->type() == QEvent::LanguageChange)
            rowAtChange.push_back(sql("select set_value from tab_sys_setting where set_key='nLanguageType';"));
        return false;
    }
};

TEST_F(LocalPage, LanguageSwitchRetranslatesThenStores)
{
    QString why;
    ASSERT_TRUE(pseudotr::install(2, &why)) << why.toStdString();  // French
    ASSERT_TRUE(pseudotr::install(3, &why)) << why.toStdString();  // German
    ASSERT_TRUE(pseudotr::install(7, &why)) << why.toStdString();  // Spanish: not offered
    makePage();
    char buf[256] = {0};
    const QString p2p = versionOf(VXP2P_GetSDKVersion(buf, sizeof buf));
    const QString ip = versionOf(uint32_t(NP_GetSDKVersion(buf, sizeof buf)));

    LanguageOrder order;
    qApp->installEventFilter(&order);
    choose("comboBox_language", "French");
    qApp->removeEventFilter(&order);
    // The translation was installed while the row still held English; then the row.
    ASSERT_FALSE(order.rowAtChange.empty());
    EXPECT_EQ(order.rowAtChange.front(), "1");
    EXPECT_EQ(sql("select set_value from tab_sys_setting where set_key='nLanguageType';"), "2");
    QCoreApplication::processEvents();
    EXPECT_EQ(w<QGroupBox>("groupBox_baseSetting")->title(), pseudotr::of("Base Setting"));
    EXPECT_EQ(w<QPushButton>("pushButton_saveRecordPath")->text(), pseudotr::of("Save"));
    EXPECT_EQ(w<QLineEdit>("lineEdit_password")->placeholderText(), pseudotr::of("Please input password"));
    EXPECT_EQ(w<QComboBox>("comboBox_language")->currentText(), pseudotr::of("French"));
    EXPECT_EQ(w<QComboBox>("comboBox_language")->itemText(0), pseudotr::of("English"));
    EXPECT_EQ(w<QComboBox>("comboBox_videoShowMode")->itemText(1), pseudotr::of("No GPU Display"));
    EXPECT_EQ(w<QPushButton>("pushButton_choosePath")->text(), "");
    // The versions stay.
    EXPECT_EQ(w<QLabel>("label_sdkVersionOfP2P")->text(), p2p);
    EXPECT_EQ(w<QLabel>("label_sdkVersionOfIP")->text(), ip);

    // A stored code the combo does not offer: installed, the combo on English; choosing English
    // does nothing, another entry and then English switches to English.
    page.reset();
    seed({{K::LanguageType, "7"}});
    makePage();
    QCoreApplication::processEvents();
    EXPECT_EQ(QCoreApplication::translate("ZQ_LocalSetWnd", "German"), pseudotr::of("German"));
    EXPECT_EQ(w<QComboBox>("comboBox_language")->currentIndex(), 0);
    choose("comboBox_language", pseudotr::of("English"));
    EXPECT_EQ(sql("select set_value from tab_sys_setting where set_key='nLanguageType';"), "7");
    choose("comboBox_language", pseudotr::of("German"));
    EXPECT_EQ(sql("select set_value from tab_sys_setting where set_key='nLanguageType';"), "3");
    QCoreApplication::processEvents();
    choose("comboBox_language", pseudotr::of("English"));
    EXPECT_EQ(sql("select set_value from tab_sys_setting where set_key='nLanguageType';"), "1");
    QCoreApplication::processEvents();
    EXPECT_EQ(w<QComboBox>("comboBox_language")->currentText(), "English");
    EXPECT_EQ(w<QLabel>("label_sdkVersionOfP2P")->text(), p2p);
}

TEST_F(LocalPage, DisplayModeGoesToTheIniFileOnly)
{
    makePage();
    const Rows before = fileRows();
    const QString ini = ZQ_AppManager::Instance()->iniFilePath();
    struct Case { const char* entry; bool rgb; int stored; };
    const Case cases[] = {{"No GPU Display", true, 1}, {"GPU Display", false, 0}, {"No GPU Display", true, 1}};
    for (const Case& c : cases) {
        choose("comboBox_videoShowMode", c.entry);
        EXPECT_EQ(ZQ_AppManager::Instance()->isAllowRGB(), c.rgb) << c.entry;
        QSettings file(ini, QSettings::IniFormat);
        EXPECT_EQ(file.value(QStringLiteral("APP_COMMON_SETTING/IS_APP_ALLOW_RGB")).toInt(), c.stored) << c.entry;
        EXPECT_EQ(show(fileRows()), show(before)) << c.entry;
    }
    // The page shows the mode after a refresh.
    ZQ_AppManager::Instance()->setVideoDisplayMode(0);
    page->slot_updateUI();
    EXPECT_EQ(w<QComboBox>("comboBox_videoShowMode")->currentIndex(), 0);
}

TEST_F(LocalPage, NeedLoginIsStoredByTheNextSaveWithThePasswordUnchanged)
{
    seed({{K::NeedLogin, "0"}, {K::LoginPassword, ZQ_PasswordHash::make("kept").toStdString()}});
    const std::string hash = sql("select set_value from tab_sys_setting where set_key='sLoginPassword';");
    makePage();
    w<QCheckBox>("checkBox_needLogin")->click();
    EXPECT_EQ(sql("select set_value from tab_sys_setting where set_key='bNeedLogin';"), "0");
    choose("comboBox_recordFileTimeLength", "60");
    EXPECT_EQ(sql("select set_value from tab_sys_setting where set_key='bNeedLogin';"), "1");
    EXPECT_EQ(sql("select set_value from tab_sys_setting where set_key='sLoginPassword';"), hash);
    // An empty login name (here: a key without a row) is stored as empty, not refused, and no
    // failure is shown; text that is no number becomes "0".
    ASSERT_TRUE(ZQ_AppManager::Db()->DeleteSysSettingValue(K::LoginName));
    seed({{K::AutoConnectTime, "soon"}});
    page.reset();
    makePage();
    ui.ui.tips.clear();
    choose("comboBox_recordFileTimeLength", "5");
    EXPECT_TRUE(tips().empty());
    EXPECT_EQ(sql("select quote(set_value) from tab_sys_setting where set_key='sLoginName';"), "''");
    EXPECT_EQ(sql("select count(*) from tab_sys_setting where set_key='sLoginName';"), "1");
    EXPECT_EQ(sql("select set_value from tab_sys_setting where set_key='nAutoConnectTime';"), "0");
}

}  // namespace

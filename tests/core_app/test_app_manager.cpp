// The hub over a copy of the installed database in a private application folder: typed settings
// read back from the file, the display mode in sysconfig.ini, languages from test translations,
// status texts, the window services through a recording stand-in, and the first-start record
// folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>

#include <set>
#include <thread>
#include <vector>

#include "AppTestEnv.h"
#include "RecordingUi.h"
#include "TestSupport.h"
#include "core/app/ZQ_AppManager.h"
#include "core/records/ZQ_DeviceInfo.h"

namespace {

using apptest::AppEnv;

// The command line tool ends its output with a line break, so "45\n" has to become "45" before it
// is compared. Only trailing line breaks go; spaces stay, and an empty result stays empty.
std::string trimmed(std::string s)
{
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
        s.pop_back();
    return s;
}

// The hub and its database are shared by all tests of this process. Refilling here means that a
// test starts from the rows as they now stand in the file, including those an earlier test
// changed.
ZQ_AppManager* hub()
{
    ZQ_AppManager* h = ZQ_AppManager::Instance();
    h->Db()->GetAllSettingValues();  // the device manager fills the cache at start
    return h;
}

TEST(AppManager, OneHubForEveryThread)
{
    std::vector<std::thread> threads;
    // Sized before the threads start, so the vector never reallocates and each thread writes only
    // its own slot; that is why no lock is needed.
    std::vector<ZQ_AppManager*> seen(8, nullptr);
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = ZQ_AppManager::Instance(); });
    // The slots may be read only after every thread has been joined.
    for (auto& t : threads)
        t.join();
    for (ZQ_AppManager* h : seen)
        EXPECT_EQ(h, ZQ_AppManager::Instance());
    EXPECT_TRUE(ZQ_AppManager::Db()->IsOpen());
    EXPECT_EQ(ZQ_AppManager::Db()->DBFilePath(), QFileInfo(AppEnv::dbFile()).absoluteFilePath());
}

// These are the values of the freshly built database, so this test has to run before
// SettersWriteTheFileAndGettersReadThem, which changes the same rows and does not put them back.
TEST(AppManager, SeededSettingsThroughTheTypedGetters)
{
    hub();
    EXPECT_FALSE(ZQ_AppManager::isAutoPlay());
    EXPECT_FALSE(ZQ_AppManager::IsNeedLogin());
    EXPECT_FALSE(ZQ_AppManager::isNeedLogin());
    EXPECT_FALSE(ZQ_AppManager::isAutoRun());
    // Auto connect shares the row nAutoConnectTime with the time below: 10 reads as on, and the
    // next test shows that 0 reads as off.
    EXPECT_TRUE(ZQ_AppManager::isAutoConnect());
    EXPECT_EQ(ZQ_AppManager::getAutoConnectTime(), 10);
    // Qt compares a null and an empty QString as equal, so this checks for no text, whichever of
    // the two the getter returns.
    EXPECT_EQ(ZQ_AppManager::getLoginPassword(), QString());
    EXPECT_EQ(ZQ_AppManager::getCurPlanRecordName(), QString());
    EXPECT_EQ(ZQ_AppManager::getRecordFileTimeLength(), 15);
    EXPECT_EQ(ZQ_AppManager::getLanguage(), 1);
    EXPECT_TRUE(ZQ_AppManager::isCoverRecordWhenLessMinSpace());
    EXPECT_EQ(ZQ_AppManager::getMinSpaceForCoverRecord(), 1);
    EXPECT_FALSE(ZQ_AppManager::isStopRecordWhenLessMinSpace());
    EXPECT_EQ(ZQ_AppManager::getMinSpaceForStopRecord(), 1);
}

TEST(AppManager, SettersWriteTheFileAndGettersReadThem)
{
    ZQ_AppManager* h = hub();
    using Get = std::function<QString()>;
    // Both helpers turn a typed result into text, so that getters returning bool, int and QString
    // fit into one table.
    auto b = [](bool v) { return QString(v ? "true" : "false"); };
    auto n = [](int v) { return QString::number(v); };
    struct Case { const char* key; const char* value; Get get; const char* expect; };
    // The rows run in order against the same database, and a key may come twice: the file length
    // is 45 first, then "abc", which is no number and reads as 0. The quotes in "Night 'plan'"
    // would end an SQL literal early if the value were pasted into the statement unescaped.
    const Case cases[] = {
        {"bAutoPlay", "1", [&] { return b(ZQ_AppManager::isAutoPlay()); }, "true"},
        {"bNeedLogin", "1", [&] { return b(ZQ_AppManager::IsNeedLogin()); }, "true"},
        {"bAutoRunning", "1", [&] { return b(ZQ_AppManager::isAutoRun()); }, "true"},
        {"nAutoConnectTime", "0", [&] { return b(ZQ_AppManager::isAutoConnect()); }, "false"},
        {"nAutoConnectTime", "30", [&] { return n(ZQ_AppManager::getAutoConnectTime()); }, "30"},
        {"sLoginPassword", "salt$hash", [&] { return ZQ_AppManager::getLoginPassword(); }, "salt$hash"},
        {"nPlanRecordID", "Night 'plan'", [&] { return ZQ_AppManager::getCurPlanRecordName(); }, "Night 'plan'"},
        {"nPlanRecord_RecordFileTimeLength", "45", [&] { return n(ZQ_AppManager::getRecordFileTimeLength()); }, "45"},
        {"nPlanRecord_RecordFileTimeLength", "abc", [&] { return n(ZQ_AppManager::getRecordFileTimeLength()); }, "0"},
        {"nLanguageType", "3", [&] { return n(ZQ_AppManager::getLanguage()); }, "3"},
        {"bPlanRecord_RecordRewriteWhenLessDisk", "0", [&] { return b(ZQ_AppManager::isCoverRecordWhenLessMinSpace()); }, "false"},
        {"nPlanRecord_RecordRewriteWhenLessDiskValue", "9", [&] { return n(ZQ_AppManager::getMinSpaceForCoverRecord()); }, "9"},
        {"bPlanRecord_RecordStopWhenLessDisk", "1", [&] { return b(ZQ_AppManager::isStopRecordWhenLessMinSpace()); }, "true"},
        {"nPlanRecord_RecordStopWhenLessDiskValue", "7", [&] { return n(ZQ_AppManager::getMinSpaceForStopRecord()); }, "7"},
        {"PlanRecord_RecordDir", "/srv/rec", [&] { return ZQ_AppManager::getRecordDir(); }, "/srv/rec"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(h->Db()->UpdateSysSettingValue(c.key, c.value)) << c.key;
        // Asked before any refill, so the update alone must already be visible through the getter.
        EXPECT_EQ(c.get(), QString(c.expect)) << c.key;
        // The row in the file, as another program sees it.
        EXPECT_EQ(trimmed(AppEnv::cli(std::string("select set_value from tab_sys_setting where set_key='")
                                      + c.key + "';")),
                  c.value)
            << c.key;
        // And the cache refilled from the file gives the same.
        h->Db()->GetAllSettingValues();
        EXPECT_EQ(c.get(), QString(c.expect)) << c.key;
    }

    // A missing row reads as 0.
    AppEnv::cli("delete from tab_sys_setting where set_key='nPlanRecord_RecordFileTimeLength';");
    // The row was deleted by a separate program behind the hub's back, so the hub has to load the
    // settings again before the getter is asked.
    h->Db()->GetAllSettingValues();
    EXPECT_EQ(ZQ_AppManager::getRecordFileTimeLength(), 0);
}

TEST(AppManager, DisplayModeInSysconfigIni)
{
    ZQ_AppManager* h = hub();
    QFile::remove(AppEnv::iniFile());
    h->readIniFile();  // no file: the mode stays
    // False is the mode the hub started with, since no test above this one sets a mode.
    EXPECT_FALSE(h->isAllowRGB());

    struct Case { int mode; bool expect; };
    // The order matters, because mode 2 leaves the setting as it is: after 1 it stays true, after
    // 0 it stays false. A single check of mode 2 could not tell "keeps" from "sets".
    const Case cases[] = {{1, true}, {2, true}, {0, false}, {2, false}, {-1, false}, {1, true}};
    for (const auto& c : cases) {
        // With the old file gone, whatever is found below must have been written by this very
        // call.
        QFile::remove(AppEnv::iniFile());
        h->setVideoDisplayMode(c.mode);
        EXPECT_EQ(h->isAllowRGB(), c.expect) << c.mode;
        // Every call writes the file, also for a mode that changes nothing.
        QSettings ini(AppEnv::iniFile(), QSettings::IniFormat);
        // The fallback -1 is neither of the expected values, so a file without the key fails here
        // instead of passing as 0.
        EXPECT_EQ(ini.value("APP_COMMON_SETTING/IS_APP_ALLOW_RGB", -1).toInt(), c.expect ? 1 : 0) << c.mode;
    }

    // The file rules the next read; a missing key reads 0.
    {
        // The block ends the QSettings object before the hub reads, because its destructor is what
        // writes pending changes to the disk.
        QSettings ini(AppEnv::iniFile(), QSettings::IniFormat);
        ini.setValue("APP_COMMON_SETTING/IS_APP_ALLOW_RGB", 0);
    }
    h->readIniFile();
    EXPECT_FALSE(h->isAllowRGB());
    // Qt keeps a settings file it has read until its size or time changes: a rewrite of the same
    // size within the same second would go unseen, so each rewrite here differs in size from the
    // one before.
    dbtest::writeAll(AppEnv::iniFile().toStdString(),
                     "[APP_COMMON_SETTING]\nIS_APP_ALLOW_RGB=1\nIS_APP_FIRST_RUN=0\n");
    h->readIniFile();
    EXPECT_TRUE(h->isAllowRGB());
    // This text has 55 bytes and the one before 59, so Qt notices the change. The mode was on
    // until now, which makes the false below the effect of the missing key and not a leftover.
    dbtest::writeAll(AppEnv::iniFile().toStdString(), "[APP_COMMON_SETTING]\nIS_APP_FIRST_RUN=1\nIS_APP_OTHER=0\n");
    h->readIniFile();
    EXPECT_FALSE(h->isAllowRGB());

    // A file that cannot be read or parsed keeps the mode (at start: the default), no crash.
    h->setVideoDisplayMode(1);
    QFile::remove(AppEnv::iniFile());
    // A folder in place of the file can be neither read nor written as a settings file, even by a
    // user whom file permissions would not stop. The mode was set to 1 first, so a kept mode
    // differs from the default.
    QDir().mkdir(AppEnv::iniFile());
    h->readIniFile();
    EXPECT_TRUE(h->isAllowRGB());
    EXPECT_FALSE(h->saveIniFile());
    QDir(AppEnv::iniFile()).removeRecursively();
    // The length is given because the text begins with a zero byte, at which a plain C string
    // would already end. The 9 counts the eight bytes written here and the literal's own
    // terminator.
    dbtest::writeAll(AppEnv::iniFile().toStdString(), std::string("\0\xff[[[=\n\x01", 9));
    h->readIniFile();
    EXPECT_TRUE(h->isAllowRGB());
    QDir(AppEnv::iniFile()).removeRecursively();
    QFile::remove(AppEnv::iniFile());
}

// The next start of the program reads the mode that this one wrote.
TEST(AppManager, NextStartReadsTheMode)
{
    // The hub lives as long as its process, so a real second start needs a second process: this
    // test runs its own program again with just the printing test selected, and looks for the line
    // that it prints.
    ZQ_AppManager* h = hub();
    QFile::remove(AppEnv::iniFile());
    h->setVideoDisplayMode(1);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LV_TEST_APP_DIR", AppEnv::dir());
    child.setProcessEnvironment(env);
    // Tests whose name begins with DISABLED_ are left out even when the filter names them, hence
    // the second argument.
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=NextStart.DISABLED_PrintsTheMode", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_TRUE(out.contains("display mode on start: 1")) << out.toStdString();
    // Puts the mode back to off, as the hub is shared with the tests that follow.
    h->setVideoDisplayMode(0);
}

TEST(NextStart, DISABLED_PrintsTheMode)
{
    // Only the parent test sets this variable. Without it, as when someone runs all disabled tests
    // by hand, there is no written mode to look at and the test skips itself.
    const QByteArray dir = qgetenv("LV_TEST_APP_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "run by NextStartReadsTheMode";
    // The environment made its own folder; this run looks at the parent test's one instead.
    ZQ_Utils::SetAppRootPath(QString::fromUtf8(dir));
    // This must be the first Instance() of the child process, after the root path was changed, so
    // that the hub starts on the parent's folder. The environment still deletes only the folder it
    // made itself, because changing the root path does not touch its own s_dir.
    printf("display mode on start: %d\n", ZQ_AppManager::Instance()->isAllowRGB() ? 1 : 0);
}

TEST(AppManager, DefaultDevicePasswordComesFromTheInstallation)
{
    ZQ_AppManager* h = hub();
    dbtest::writeAll(AppEnv::iniFile().toStdString(),
                     "[APP_COMMON_SETTING]\nIS_APP_ALLOW_RGB=0\nDEFAULT_DEVICE_PASSWORD=424242\n");
    h->readIniFile();
    // The object is created after the read, and its default constructor already carries the
    // password from the file. The user name is not in the file and is "admin" all the same.
    EXPECT_EQ(ZQ_DeviceInfo().pwd, QString("424242"));
    EXPECT_EQ(ZQ_DeviceInfo().user, QString("admin"));
    QFile::remove(AppEnv::iniFile());
}

// Only German and English get a translation file; the other indexes have none, which the cases
// below use. QFile::copy does not overwrite, so the language folder must not hold these two files
// yet.
TEST(AppManager, LanguageFilesByIndex)
{
    ZQ_AppManager* h = hub();
    const QString lang = AppEnv::dir() + "/Res/language/1/";
    EXPECT_EQ(ZQ_AppManager::getLanguageDir(), AppEnv::dir() + "/Res/language/1");
    // made by the build beside this folder's CMakeLists.txt
    for (const char* qm : {"language_german.qm", "language_english.qm"})
        ASSERT_TRUE(QFile::copy(QString::fromStdString(lvtest::binaryPath(std::string("tests/core_app/") + qm)),
                                lang + QLatin1String(qm))) << qm;

    // The position in this list is the language index. The spellings are compared letter by
    // letter, so they have to stay as they are, odd ones included.
    const char* files[] = {"language_cn.qm", "language_english.qm", "language_french.qm",
                           "language_german.qm", "language_korean.qm", "language_portuguese.qm",
                           "language_russian.qm", "language_spanish.qm", "language_Hungary.qm",
                           "language_janpanese.qm", "language_tradtionChinese.qm"};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(ZQ_AppManager::languageFileName(i), QString(files[i]));

    struct Case { int index; const char* connected; const char* tips; };
    // German returns between the other languages to show that each switch replaces the texts of
    // the one before. Index 2 comes after English: if the old translation stayed loaded,
    // "Connected (en)" would appear instead of the source text.
    const Case cases[] = {
        {3, "Verbunden", "Hinweise"},
        {1, "Connected (en)", "Tips (en)"},
        {3, "Verbunden", "Hinweise"},
        {11, "Connected (en)", "Tips (en)"},   // outside 0..10: English
        {-1, "Connected (en)", "Tips (en)"},
        {2, "Connected", "Tips"},              // no French file: the source texts
        {3, "Verbunden", "Hinweise"},
    };
    for (const auto& c : cases) {
        // The result is true for every case, also for index 2 without a file, so it does not tell
        // whether a translation was loaded.
        EXPECT_TRUE(h->setLanguage(c.index));
        EXPECT_EQ(ZQ_AppManager::GetDeviceStatusStringByValue(11), QString::fromUtf8(c.connected)) << c.index;
        EXPECT_EQ(ZQ_AppManager::tr("Tips"), QString::fromUtf8(c.tips)) << c.index;
    }

    // A broken file is no crash: the source texts stay.
    dbtest::writeAll((lang + "language_korean.qm").toStdString(), "not a translation");
    EXPECT_TRUE(h->setLanguage(4));
    EXPECT_EQ(ZQ_AppManager::GetDeviceStatusStringByValue(11), QString("Connected"));

    // Unknown input falls back to English both ways: index 42 gives "English", and an unknown name
    // gives 1, the index of English. The names here are not the ones in the file names: index 8 is
    // "Hungarian" but its file is language_Hungary.qm.
    EXPECT_EQ(ZQ_AppManager::getLanguageDestribe(9), QString("Janpanese"));
    EXPECT_EQ(ZQ_AppManager::getLanguageDestribe(42), QString("English"));
    EXPECT_EQ(ZQ_AppManager::getLanguageTypeByDestribe("Hungarian"), 8);
    EXPECT_EQ(ZQ_AppManager::getLanguageTypeByDestribe("Klingon"), 1);
}

TEST(AppManager, ConnectionStateTexts)
{
    const char* texts[] = {"Status unknown", "Connecting", "Initializing", "Connect Failed",
                           "Disconnected", "Invalid ID", "Offline", "Connect timeout",
                           "Username or password error", "Invalid App", "Exceed max user", "Connected"};
    // The test above leaves its own language set in the shared hub, so the choice is made afresh
    // here.
    ZQ_AppManager::Instance()->setLanguage(2);  // no such file here: source texts
    for (int code = 0; code < 12; ++code)
        EXPECT_EQ(ZQ_AppManager::GetDeviceStatusStringByValue(code), QString(texts[code])) << code;
    // This one value outside the table shares the text of code 0.
    EXPECT_EQ(ZQ_AppManager::GetDeviceStatusStringByValue(0xFFFFFF), QString("Status unknown"));
    // Values chosen close to the valid ones: 12 is just past the table, and the last two are the
    // neighbours of 0xFFFFFF. 256 would pass for 0 if only the low byte counted, and -1 for
    // 0xFFFFFF if only the low 24 bits did.
    for (int code : {12, -1, 256, 0xFFFFFE, 0x1000000})
        EXPECT_TRUE(ZQ_AppManager::GetDeviceStatusStringByValue(code).isEmpty()) << code;
}

TEST(AppManager, WindowServicesGoThroughTheToolkit)
{
    ZQ_AppManager* h = hub();
    h->setLanguage(2);
    // Without the toolkit nothing shows and a question is not confirmed.
    h->setUiServices(nullptr);
    h->showTipDlg("nobody sees this");
    EXPECT_EQ(ZQ_AppManager::ShowMessageBoxQuesion("Quit?"), ZQ_UiServices::kCancel);
    EXPECT_FALSE(ZQ_AppManager::IsCameraRecording());

    // The hub is given the address of this local object and outlives it, so the services are set
    // back to null at the end of the test.
    RecordingUi ui;
    h->setUiServices(&ui);
    // Built from two corners, the window is 1024 by 700 with its right edge at 1123 and its bottom
    // edge at 749. The tip goes to half of those edges, (562, 375), while half of the size alone
    // would be (512, 350).
    ui.geometry = QRect(QPoint(100, 50), QPoint(1123, 749));
    h->showTipDlg("The Camera is Playing!");
    h->showTipDlg("second");
    // Stops the test when a tip is missing, since the lines below index into the vector.
    ASSERT_EQ(ui.tips.size(), 2u);
    EXPECT_EQ(ui.tips[0].text, QString("The Camera is Playing!"));
    EXPECT_EQ(ui.tips[0].topLeft, QPoint(562, 375));  // ((1123 + 1) / 2, (749 + 1) / 2)
    EXPECT_EQ(ui.tips[0].size, QSize(150, 70));
    EXPECT_EQ(ui.tips[0].lifeMs, 2000);
    EXPECT_EQ(ui.tips[1].text, QString("second"));

    ui.boxAnswer = ZQ_UiServices::kOk;
    // The numbers are written out to pin the values themselves, which equal QMessageBox::Ok
    // (0x400) and QMessageBox::Cancel (0x400000).
    EXPECT_EQ(ZQ_AppManager::ShowMessageBoxInfo("Saved"), 1024);
    ui.boxAnswer = ZQ_UiServices::kCancel;  // Escape or the close button
    EXPECT_EQ(ZQ_AppManager::ShowMessageBoxQuesion("Are you sure to quit app?"), 4194304);
    ZQ_AppManager::ShowAppIsRunningTip();
    ZQ_AppManager::ShowMessageBoxError("Broken");
    ASSERT_EQ(ui.boxes.size(), 4u);
    struct Expect { ZQ_UiServices::BoxIcon icon; const char* text; const char* cancel; };
    // One row for each call above, in call order. A question carries a "Cancel" text, while
    // information and error boxes pass an empty one; the notice that the program is running
    // already is shown as a question too.
    const Expect expect[] = {
        {ZQ_UiServices::BoxIcon::Information, "Saved", ""},
        {ZQ_UiServices::BoxIcon::Question, "Are you sure to quit app?", "Cancel"},
        {ZQ_UiServices::BoxIcon::Question, "This program is running already.", "Cancel"},
        {ZQ_UiServices::BoxIcon::Critical, "Broken", ""},
    };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ui.boxes[i].icon, expect[i].icon) << i;
        EXPECT_EQ(ui.boxes[i].title, QString("Tips")) << i;
        EXPECT_EQ(ui.boxes[i].text, QString(expect[i].text)) << i;
        EXPECT_EQ(ui.boxes[i].ok, QString("Ok")) << i;
        EXPECT_EQ(ui.boxes[i].cancel, QString(expect[i].cancel)) << i;
    }

    EXPECT_FALSE(h->IsScreenLocked());
    h->setScreenLocked(true);
    EXPECT_TRUE(h->IsScreenLocked());
    h->showLoginDlg();
    h->hideLoginDlg();
    // Exactly one each: setting the lock flag above did not bring up the dialog by itself, so lock
    // state and dialog are separate calls.
    EXPECT_EQ(ui.loginShown, 1);
    EXPECT_EQ(ui.loginHidden, 1);
    h->setScreenLocked(false);

    ui.recording = true;
    EXPECT_TRUE(ZQ_AppManager::IsCameraRecording());
    EXPECT_EQ(ZQ_AppManager::App(), nullptr);
    h->setUiServices(nullptr);
}

TEST(AppManager, VersionsFoldersAndWifiTexts)
{
    ZQ_AppManager* h = hub();
    // Empty until someone sets it; the two version texts are then kept apart from each other.
    EXPECT_EQ(h->getP2PSDKVer(), QString());
    h->setP2PSDKVer("1.2.3.4");
    h->setNOP2PSDKVer("5.6.7.8");
    EXPECT_EQ(h->getP2PSDKVer(), QString("1.2.3.4"));
    EXPECT_EQ(h->getNOP2PSDKVer(), QString("5.6.7.8"));
    // Style and image folders end in the subfolder 1, as the language folder does, while the files
    // folder has none.
    EXPECT_EQ(ZQ_AppManager::getStyleDir(), AppEnv::dir() + "/Res/style/1");
    EXPECT_EQ(ZQ_AppManager::getImageDir(), AppEnv::dir() + "/Res/image/1");
    EXPECT_EQ(ZQ_AppManager::getFileDir(), AppEnv::dir() + "/Res/files");
    EXPECT_EQ(ZQ_AppManager::GetTheWifiEncryptType(5), QString("WPA2-PSK AES"));
    // Numbers outside the known types, here one past the last checked type and below a negative
    // mode, give empty text.
    EXPECT_EQ(ZQ_AppManager::GetTheWifiEncryptType(6), QString());
    EXPECT_EQ(ZQ_AppManager::GetTheWifiEncryptMode(0), QString("infra"));
    EXPECT_EQ(ZQ_AppManager::GetTheWifiEncryptMode(-1), QString());
}

TEST(AppManager, RecordFolderOnTheFirstStartOnly)
{
    ZQ_AppManager* h = hub();
    // With the settings file gone, the next call counts as a first start, although the hub has
    // been running for several tests.
    QFile::remove(AppEnv::iniFile());
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // This has to stop the test and not just report: the next step deletes the documents folder
    // with all its content, which must lie inside the private folder.
    ASSERT_TRUE(docs.startsWith(AppEnv::dir())) << docs.toStdString();
    // A fresh account has no Documents folder yet: the whole path is made.
    QDir(docs).removeRecursively();
    ASSERT_FALSE(QFileInfo::exists(docs));
    const QString expect = docs + "/lumivant_record";

    // A folder different from the default, so that the check below proves the row was replaced.
    ASSERT_TRUE(h->Db()->UpdateSysSettingValue("PlanRecord_RecordDir", "/somewhere"));
    EXPECT_TRUE(h->setDefaultRecordDirOnFirstStart());
    EXPECT_EQ(ZQ_AppManager::getRecordDir(), expect);
    EXPECT_TRUE(QFileInfo(expect).isDir());
    EXPECT_EQ(trimmed(AppEnv::cli("select set_value from tab_sys_setting where set_key='PlanRecord_RecordDir';")),
              expect.toStdString());
    QSettings ini(AppEnv::iniFile(), QSettings::IniFormat);
    // The value 1 marks that the first start has already happened; finding it makes the second
    // call below return false and leave the folder alone.
    EXPECT_EQ(ini.value("APP_COMMON_SETTING/IS_APP_FIRST_RUN").toInt(), 1);

    // The user's choice stays from the second start on.
    ASSERT_TRUE(h->Db()->UpdateSysSettingValue("PlanRecord_RecordDir", "/users/choice"));
    EXPECT_FALSE(h->setDefaultRecordDirOnFirstStart());
    EXPECT_EQ(ZQ_AppManager::getRecordDir(), QString("/users/choice"));
    // Gives the record folder inside the documents folder, not the documents folder itself, and
    // does so whatever folder the user has chosen.
    EXPECT_EQ(ZQ_AppManager::getSystemDefaultDocumentDir(), expect);
    QFile::remove(AppEnv::iniFile());
}

}  // namespace

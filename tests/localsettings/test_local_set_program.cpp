// The local-settings page in the real main window on a display of its own (xvfb-run; the live view
// draws with OpenGL), started on a seeded database in the test's program folder, with camsim
// cameras (P2P, in this test's own network namespace) playing in the live wall: the page as page 2
// with the stored language in force (and a stored code the combo does not offer, in a second start
// of the program); the display mode deciding the kind of frames a camera delivers; the record
// folder (the chooser refused while a cell records, a typed relative folder stored absolute and the
// next hand recording in it, read by ffprobe); and the low-disk settings driving the core's clean-up
// on small file systems the test mounts (an ext4 image with reserved blocks, a tmpfs).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>

#include <sched.h>
#include <sys/mount.h>
#include <sys/time.h>

#include <fstream>
#include <mutex>
#include <vector>

#include "ModalCloser.h"
#include "PseudoTranslation.h"
#include "core_db/DbTestUtil.h"
#include "livepage/LiveFleet.h"
#include "liveview/ZQ_MutiVideoWnd.h"
#include "liveview/ZQ_RGBVideoPlayer.h"
#include "liveview/ZQ_WatchVideoWnd.h"
#include "localsettings/ZQ_LocalSetWnd.h"
#include "shell/MainWidget.h"
#include "shell/ZQ_ShellServices.h"

namespace {

using fleet::waitServing;

// Mounts of the test's own (they go with the process), then its own network, before any thread.
const bool gOwnMounts = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
const bool gInNamespace = p2ptest::enterNamespace(152);

constexpr int kFrench = 2;
constexpr int kSpanish = 7;  // a language the page's combo does not offer

std::string sql(const std::string& statement)
{
    std::string out = dbtest::sqlite3Cli((widgettest::Env::dir() + "/Data/db_lumivant.db").toStdString(), statement);
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

std::string row(const char* key)
{
    return sql(std::string("select set_value from tab_sys_setting where set_key='") + key + "';");
}

// What a command prints on its standard output.
std::string capture(const std::string& cmd)
{
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

bool sh(const std::string& cmd)
{
    return std::system((cmd + " >/dev/null 2>&1").c_str()) == 0;
}

// The program's window services, with tips and boxes recorded (boxes answered Ok).
class Services : public ZQ_ShellServices {
public:
    void showTip(const QString& text, const QPoint&, const QSize&, int) override { tips << text; }
    int runMessageBox(BoxIcon, const QString& title, const QString& text, const QString&, const QString&) override
    {
        boxes << title + "|" + text;
        return kOk;
    }
    QStringList tips, boxes;
};

// The kinds of the frames a camera signals, as they come (on the camera's threads).
class FrameKinds {
public:
    void add(int kind)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_kinds.push_back(kind);
    }
    // How many of the last n signals were of this kind (fewer signals than n: -1).
    int inLast(int kind, size_t n)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_kinds.size() < n)
            return -1;
        int count = 0;
        for (size_t i = m_kinds.size() - n; i < m_kinds.size(); ++i)
            count += m_kinds[i] == kind ? 1 : 0;
        return count;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_kinds.clear();
    }

private:
    std::mutex m_mutex;
    std::vector<int> m_kinds;
};

// Builds the program's main window as main() does after its start, on the database as seeded.
MainWidget* buildMainWindow(Services* services)
{
    ZQ_AppManager::Instance()->setUiServices(services);
    auto* window = new MainWidget(nullptr);
    window->setMinimumSize(MainWidget::kMinWidth, MainWidget::kMinHeight);
    window->resize(MainWidget::kWidth, MainWidget::kHeight);
    ZQ_AppManager::Instance()->AppAttach(window);
    services->setMainWindow(window);
    window->show();
    return window;
}

// Takes the main window down as the program's end does, and gives the hub the environment's
// services back.
void closeMainWindow(MainWidget* window)
{
    window->getWatchVideoWnd()->StopAllVideo();
    ZQ_AppManager::Instance()->AppDetach();
    window->clearResource();
    delete window;
    ZQ_AppManager::Instance()->setUiServices(widgettest::Env::services());
}

class LocalSettingsProgram : public ::testing::Test {
protected:
    static int startProgram()
    {
        const int sdk = ZQ_Camera::initSDK();
        s_services = new Services;
        s_window = buildMainWindow(s_services);
        return sdk;
    }
    static void SetUpTestSuite()
    {
        if (!gInNamespace || !widgettest::Env::hasDisplay())
            return;
        // The seeded database: French, no automatic play, no login, nothing that limits recording.
        ZQ_DBManager* db = ZQ_AppManager::Db();
        db->StoreSysSettingValue(ZQ_SettingKey::LanguageType, QString::number(kFrench));
        db->StoreSysSettingValue(ZQ_SettingKey::AutoPlay, "0");
        db->StoreSysSettingValue(ZQ_SettingKey::NeedLogin, "0");
        db->StoreSysSettingValue(ZQ_SettingKey::StopWhenLessDisk, "1");
        db->StoreSysSettingValue(ZQ_SettingKey::StopWhenLessDiskValue, "0");
        db->StoreSysSettingValue(ZQ_SettingKey::RewriteWhenLessDisk, "0");
        s_pseudo = pseudotr::install(kFrench, &s_why);
        s_fleet = new fleet::Fleet(152);
        s_fleet->setCamsimOptions({"--lan-only", "--family", "4D05", "--video-size", "320x240", "--fps", "25"});
        s_started = s_fleet->start(&startProgram);
        if (!s_started)
            return;
        for (const char* did : {"CAMERA-246861-LSETA", "CAMERA-246862-LSETB"}) {
            fleet::Camsim* c = s_fleet->addP2P(did);
            if (c == nullptr)
                return;
            ZQ_DeviceInfo info;
            info.name = QString::fromLatin1(did).right(5);
            info.did = QString::fromLatin1(did);
            info.user = "admin";
            info.pwd = fleet::kPassword;
            info.isp2p = 1;
            info.dev_group_id = 3;
            s_cameras << ZQ_DeviceManger::instance()->addDeviceInfo(&info);
        }
    }
    static void TearDownTestSuite()
    {
        if (s_window != nullptr)
            closeMainWindow(s_window);
        s_window = nullptr;
        delete s_services;
        s_services = nullptr;
        delete s_fleet;
        s_fleet = nullptr;
    }
    void SetUp() override
    {
        if (!gInNamespace)
            LV_SKIP_OR_FAIL("cannot build the network namespace here");
        LV_REQUIRE_DISPLAY();
        ASSERT_TRUE(s_started) << s_fleet->error();
        ASSERT_EQ(s_cameras.size(), 2);
        ASSERT_NE(s_window, nullptr);
        s_services->tips.clear();
        s_services->boxes.clear();
    }
    static ZQ_LocalSetWnd* page() { return s_window->getLocalSetWnd(); }
    // Shows a page of the main window (0 the live wall, whose cells draw only while shown; 2 the
    // local settings) and lets what showing it brings (a refresh) pass.
    static void onPage(int index)
    {
        s_window->pageStack()->setCurrentIndex(index);
        QTest::qWait(50);
    }
    template <class T>
    static T* w(const char* name)
    {
        T* c = page()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static void press(const char* button) { QTest::mousePress(w<QPushButton>(button), Qt::LeftButton); }
    static void click(const char* button) { w<QAbstractButton>(button)->click(); }
    static void choose(const char* combo, const QString& text)
    {
        QComboBox* c = w<QComboBox>(combo);
        ASSERT_GE(c->findText(text), 0) << combo << " " << text.toStdString();
        c->setCurrentIndex(c->findText(text));
    }
    static void typeInto(const char* field, const QString& text)
    {
        QLineEdit* e = w<QLineEdit>(field);
        e->clear();
        QTest::keyClicks(e, text);
    }
    // The record folder typed and saved with the record section's Save.
    static void saveRecordFolder(const QString& folder)
    {
        typeInto("lineEdit_recordPath", folder);
        press("pushButton_saveRecordPath");
    }
    static ZQ_MutiVideoWnd* wall() { return s_window->getWatchVideoWnd()->videoWall(); }
    // Camera i playing in a cell of the live wall, with frames drawn.
    static ZQ_RGBVideoPlayer* playing(int i)
    {
        onPage(0);
        ZQ_Camera* cam = s_cameras[i];
        EXPECT_TRUE(waitServing([&] { return cam->isConnectOK() && cam->getAVParam().video_kind != 0; }, 60000))
            << s_fleet->cams()[i]->output();
        if (wall()->cellIndexOf(cam) < 0) {
            EXPECT_TRUE(wall()->playVideo(cam));
        }
        ZQ_RGBVideoPlayer* cell = wall()->cell(wall()->cellIndexOf(cam));
        if (cell == nullptr)
            return nullptr;
        const int start = cell->framesDrawn();
        EXPECT_TRUE(waitServing([&] { return cell->framesDrawn() > start + 5; }, 40000));
        return cell;
    }
    static QString deviceDir(const QString& root, int i) { return root + "/" + s_cameras[i]->getDeviceInfo().did; }

    static inline fleet::Fleet* s_fleet = nullptr;
    static inline bool s_started = false;
    static inline bool s_pseudo = false;
    static inline QString s_why;
    static inline Services* s_services = nullptr;
    static inline MainWidget* s_window = nullptr;
    static inline QList<ZQ_Camera*> s_cameras;
};

TEST_F(LocalSettingsProgram, PageTwoInTheStoredLanguage)
{
    ASSERT_TRUE(s_pseudo) << s_why.toStdString();
    QStackedWidget* stack = s_window->pageStack();
    ASSERT_EQ(stack->count(), 4);
    EXPECT_EQ(stack->widget(2), static_cast<QWidget*>(page()));
    EXPECT_EQ(QCoreApplication::translate("ZQ_LocalSetWnd", "French"), pseudotr::of("French"));
    QComboBox* languages = w<QComboBox>("comboBox_language");
    EXPECT_EQ(languages->currentIndex(), 2);
    EXPECT_EQ(languages->currentText(), pseudotr::of("French"));
    // The forms built before the stored language was installed follow it with the language change
    // that install posts, at the event loop's first turn (the program's main() enters the loop
    // right after showing the window).
    QPushButton* save = w<QPushButton>("pushButton_saveBaseSetting");
    EXPECT_TRUE(waitServing([&] { return save->text() == pseudotr::of("Save"); }, 5000)) << save->text().toStdString();

    // The page on screen, kept as an artefact.
    s_window->ShowLocalSetPage();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s_window));
    EXPECT_EQ(stack->currentIndex(), 2);
    EXPECT_TRUE(widgettest::saveShot(s_window, "local_settings_in_main_window"));
    onPage(0);

    // A second start of the program on a database holding code 7: installed, the combo on English.
    const std::string log = widgettest::Env::dir().toStdString() + "/second-start.log";
    const std::string cmd = "LV_LOCALSET_SECOND_START=1 /proc/" + std::to_string(getpid())
                            + "/exe --gtest_also_run_disabled_tests --gtest_filter='SecondStart.*' >" + log + " 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << chtest::readText(log);
}

// Run by the test above as a second start of the program, in a process of its own.
TEST(SecondStart, DISABLED_StoredCodeSevenIsInstalledWhileTheComboShowsEnglish)
{
    LV_REQUIRE_DISPLAY();
    QString why;
    ASSERT_TRUE(pseudotr::install(kSpanish, &why)) << why.toStdString();
    ASSERT_TRUE(ZQ_AppManager::Db()->StoreSysSettingValue(ZQ_SettingKey::LanguageType, QString::number(kSpanish)));
    Services services;
    MainWidget* window = buildMainWindow(&services);
    ZQ_LocalSetWnd* page = window->getLocalSetWnd();
    EXPECT_EQ(window->pageStack()->widget(2), static_cast<QWidget*>(page));
    EXPECT_EQ(QCoreApplication::translate("ZQ_LocalSetWnd", "English"), pseudotr::of("English"));
    QComboBox* languages = page->findChild<QComboBox*>("comboBox_language");
    EXPECT_EQ(languages->currentIndex(), 0);
    EXPECT_EQ(languages->currentText(), pseudotr::of("English"));
    EXPECT_EQ(page->languageType(), kSpanish);
    closeMainWindow(window);
}

TEST_F(LocalSettingsProgram, DisplayModeDecidesTheFramesKinds)
{
    ZQ_RGBVideoPlayer* cell = playing(0);
    ASSERT_NE(cell, nullptr);
    FrameKinds kinds;
    QObject context;
    QObject::connect(s_cameras[0], &ZQ_Camera::sig_receiveOneVideoFrame, &context,
                     [&](const QString&, int kind, const char*, int, int, int, int, int, int, int, void*) { kinds.add(kind); },
                     Qt::DirectConnection);
    const QString ini = ZQ_AppManager::Instance()->iniFilePath();
    // Each decoded frame comes as its H.264 (kind 1) and its YUV picture (kind 2), and in the mode
    // "No GPU Display" also as its RGB24 picture (kind 3): over the last 90 signals (30 frames) of a
    // mode, a third or none are RGB24.
    struct Case { int entry; int stored; int rgbOf90; };
    const Case cases[] = {{1, 1, 30}, {0, 0, 0}, {1, 1, 30}};
    for (const Case& c : cases) {
        onPage(2);
        w<QComboBox>("comboBox_videoShowMode")->setCurrentIndex(c.entry);
        onPage(0);
        QSettings file(ini, QSettings::IniFormat);
        EXPECT_EQ(file.value("APP_COMMON_SETTING/IS_APP_ALLOW_RGB").toInt(), c.stored) << c.entry;
        kinds.clear();
        EXPECT_TRUE(waitServing([&] { return kinds.inLast(3, 90) == c.rgbOf90 && kinds.inLast(2, 90) >= 30; }, 30000))
            << "entry " << c.entry << ": RGB24 " << kinds.inLast(3, 90) << ", YUV " << kinds.inLast(2, 90);
    }
}

TEST_F(LocalSettingsProgram, RecordFolderChooserTypedFolderAndHandRecording)
{
    ZQ_RGBVideoPlayer* cell = playing(0);
    ASSERT_NE(cell, nullptr);
    // A typed relative folder: stored absolute, inside the home folder.
    const QString absolute = QDir::homePath() + "/typed/records";
    onPage(2);
    saveRecordFolder("typed/./records/");
    EXPECT_EQ(QString::fromStdString(row(ZQ_SettingKey::RecordDir)), absolute);
    EXPECT_EQ(s_services->tips.last(), pseudotr::of("Save the information successfully!"));

    // While the cell records the chooser refuses, opens no dialog and stores nothing.
    cell->slot_btnRecordClicked();
    ASSERT_EQ(cell->recording(), 1);
    EXPECT_TRUE(ZQ_AppManager::IsCameraRecording());
    {
        modaltest::ModalCloser closer(modaltest::chooseFile("/tmp"), 1000);
        press("pushButton_choosePath");
        EXPECT_EQ(s_services->boxes, QStringList{pseudotr::of("Tips") + "|"
                                                 + pseudotr::of("Turn off the recording before changing the path!")});
        QTest::qWait(300);
        EXPECT_FALSE(closer.found());
    }
    EXPECT_EQ(QString::fromStdString(row(ZQ_SettingKey::RecordDir)), absolute);
    onPage(0);
    const int start = cell->framesDrawn();
    EXPECT_TRUE(waitServing([&] { return cell->framesDrawn() >= start + 75; }, 40000));
    cell->slot_btnRecordClicked();
    EXPECT_EQ(cell->recording(), 0);

    // The recording is in that folder's device folder, and ffprobe reads it.
    const QStringList files = QDir(deviceDir(absolute, 0)).entryList({"H_*.mp4"});
    ASSERT_EQ(files.size(), 1) << deviceDir(absolute, 0).toStdString();
    const std::string file = (deviceDir(absolute, 0) + "/" + files[0]).toStdString();
    const std::string probe = capture("ffprobe -v error -select_streams v:0 -show_entries "
                                               "stream=codec_name,width,height -of csv=p=0 '" + file + "'");
    EXPECT_EQ(probe, "h264,320,240\n") << file;
}

// One file of real bytes, last modified `secondsAgo` seconds ago.
void makeFile(const QString& path, int kib, int secondsAgo)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    const std::string block(1024, 'r');
    for (int i = 0; i < kib; ++i)
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    out.close();
    struct timeval now {};
    gettimeofday(&now, nullptr);
    const struct timeval tv[2] = {{now.tv_sec - secondsAgo, 0}, {now.tv_sec - secondsAgo, 0}};
    utimes(path.toUtf8().constData(), tv);
}

TEST_F(LocalSettingsProgram, LowDiskSettingsDriveTheCleanUp)
{
    if (!gOwnMounts)
        LV_SKIP_OR_FAIL("no mount namespace of the test's own (needs root)");
    const QString base = widgettest::Env::dir() + "/disks";
    const std::string ext4 = (base + "/ext4").toStdString();
    const std::string tmpfs = (base + "/tmpfs").toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(ext4)) && QDir().mkpath(QString::fromStdString(tmpfs)));
    // Far below 1 GB free on both, so every limit applies; the ext4 image keeps a quarter back.
    const std::string img = base.toStdString() + "/disk.img";
    ASSERT_TRUE(sh("truncate -s 48M " + img) && sh("mkfs.ext4 -q -F -m 25 " + img) && sh("mount -o loop " + img + " " + ext4));
    ASSERT_EQ(mount("lv-lowdisk", tmpfs.c_str(), "tmpfs", 0, "size=64m"), 0);
    ZQ_RGBVideoPlayer* cellA = playing(0);
    ZQ_RGBVideoPlayer* cellB = playing(1);
    ASSERT_TRUE(cellA != nullptr && cellB != nullptr);

    // Stop mode at 1 GB: the recording is refused (-11), and the cell shows no recording.
    const QString stopRoot = QString::fromStdString(ext4) + "/rec";
    onPage(2);
    click("radioButton_stopRecord");
    choose("comboBox_stopRecord", "1");
    saveRecordFolder(stopRoot);
    EXPECT_EQ(QString::fromStdString(row(ZQ_SettingKey::RecordDir)), stopRoot);
    EXPECT_EQ(row(ZQ_SettingKey::StopWhenLessDisk), "1");
    EXPECT_EQ(row(ZQ_SettingKey::StopWhenLessDiskValue), "1");
    EXPECT_EQ(row(ZQ_SettingKey::RewriteWhenLessDisk), "0");
    cellA->slot_btnRecordClicked();
    EXPECT_EQ(cellA->recording(), 0);
    EXPECT_FALSE(cellA->button(4)->styleSheet().contains("_pressed"));
    EXPECT_EQ(s_cameras[0]->startRecord(3), -11);
    EXPECT_TRUE(QDir(deviceDir(stopRoot, 0)).entryList({"*.mp4"}).isEmpty());

    // Rewrite mode at 1 GB, in a record folder that also holds a foreign file in a folder of no
    // device and a differently named file in a device folder.
    const QString root = QString::fromStdString(tmpfs) + "/rec";
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    const QString a = deviceDir(root, 0), b = deviceDir(root, 1);
    struct F { QString path; int secondsAgo; };
    const std::vector<F> files = {
        {a + "/H_" + today + "__00-00-01.mp4", 60},  // camera A's only recording: its day stays at first
        {a + "/notes_" + today + ".mp4", 7200},      // not one of the recorder's names
        {b + "/P_2024-04-20__08-00-00.mp4", 3 * 86400},
        {b + "/A_2024-04-20__09-00-00.mp4", 3 * 86400 - 60},
        {b + "/P_2024-04-21__08-00-00.mp4", 2 * 86400},
        {b + "/P_2024-04-22__08-00-00.mp4", 86400},
        {b + "/2024-04-20__10-00-00.png", 4 * 86400},  // a snapshot
        {root + "/Holiday/clip_2024-04-01.mp4", 10 * 86400},
        {root + "/Holiday/P_clip.mp4", 10 * 86400},
    };
    for (const F& f : files)
        makeFile(f.path, 256, f.secondsAgo);
    auto gone = [&] {
        QStringList out;
        for (const F& f : files)
            if (!QFileInfo::exists(f.path))
                out << f.path.mid(root.size() + 1);
        return out;
    };
    onPage(2);
    click("radioButton_rewriteRecord");
    choose("comboBox_rewriteRecord", "1");
    saveRecordFolder(root);
    EXPECT_EQ(row(ZQ_SettingKey::RewriteWhenLessDisk), "1");
    EXPECT_EQ(row(ZQ_SettingKey::RewriteWhenLessDiskValue), "1");
    EXPECT_EQ(row(ZQ_SettingKey::StopWhenLessDisk), "0");
    EXPECT_EQ(QString::fromStdString(row(ZQ_SettingKey::RecordDir)), root);
    onPage(0);

    // Camera A starts: each device folder loses its oldest day of recordings (camera A's folder
    // holds a single one, which stays).
    cellA->slot_btnRecordClicked();
    ASSERT_EQ(cellA->recording(), 1);
    const QString did = s_cameras[1]->getDeviceInfo().did;
    EXPECT_EQ(gone(), QStringList({did + "/P_2024-04-20__08-00-00.mp4", did + "/A_2024-04-20__09-00-00.mp4"}));
    ASSERT_TRUE(waitServing([&] { return !QDir(a).entryList({"H_*.mp4"}).filter(QRegularExpression("__(?!00-00-01)")).isEmpty(); }, 10000));
    const QStringList writing = QDir(a).entryList({"H_*.mp4"}).filter(QRegularExpression("__(?!00-00-01)"));
    ASSERT_EQ(writing.size(), 1);

    // Camera B starts while A writes: A's oldest day is today, which goes but for the file being
    // written; B's next oldest day goes.
    cellB->slot_btnRecordClicked();
    ASSERT_EQ(cellB->recording(), 1);
    const QString didA = s_cameras[0]->getDeviceInfo().did;
    EXPECT_EQ(gone(), QStringList({didA + "/H_" + today + "__00-00-01.mp4", did + "/P_2024-04-20__08-00-00.mp4",
                                   did + "/A_2024-04-20__09-00-00.mp4", did + "/P_2024-04-21__08-00-00.mp4"}));
    EXPECT_TRUE(QFileInfo::exists(a + "/" + writing[0]));
    const int start = cellA->framesDrawn();
    EXPECT_TRUE(waitServing([&] { return cellA->framesDrawn() >= start + 50; }, 40000));
    cellA->slot_btnRecordClicked();
    cellB->slot_btnRecordClicked();
    EXPECT_EQ(capture("ffprobe -v error -select_streams v:0 -show_entries stream=codec_name -of csv=p=0 '"
                               + (a + "/" + writing[0]).toStdString() + "'"),
              "h264\n");

    // Back to folders of the program before the mounts go.
    onPage(2);
    saveRecordFolder(widgettest::Env::dir() + "/records");
    onPage(0);
    umount(tmpfs.c_str());
    umount(ext4.c_str());
}

}  // namespace

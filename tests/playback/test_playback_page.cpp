// The playback page offscreen on the program's device manager loaded from its database (the
// installed groups plus groups, P2P cameras and one camera reached by address stored here), every
// camera a camsim in this test's own network namespace: all of them connect; the local tree holds
// every camera, the SD-card tree the P2P ones and every group; a real press on a device row drives
// the snapshot browser (the day's pictures of its folder, a snapshot the camera took among them)
// and, in video mode, the recording list; a press in the SD-card tree asks that camera for the
// day's list with record type 3, then "Plan" and "Alarm" with 1 and 2; "Video" with no device
// selected shows the tip; a date clicked in the SD calendar is the day the local side uses next;
// with the screen locked every handler shows the unlock dialog and changes nothing; the calendars
// follow the language table. Screenshots of both tabs are kept.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <atomic>
#include <memory>
#include <mutex>
#include <regex>
#include <string>

#include "CamsimFleet.h"
#include "TreePress.h"
#include "WidgetTestEnv.h"
#include "camera/CameraTestUtil.h"
#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "core/app/ZQ_AppManager.h"
#include "core/database/ZQ_DBManager.h"
#include "core/records/ZQ_GroupInfo.h"
#include "devicetree/CDeviceTree.h"
#include "devicetree/CDeviceTreeRow.h"
#include "enrolment/DialogTestSupport.h"
#include "playback/CPictureViewer.h"
#include "playback/ZQLocalRecordListWgt.h"
#include "playback/ZQ_PlayBackWnd.h"
#include "ui_ZQ_PlayBackWnd.h"

namespace {

constexpr int kNet = 179;
// Before any thread starts, so that every thread of the test lives in it.
const bool gInNamespace = p2ptest::enterNamespace(kNet);

constexpr const char* kYardDid = "VXL-000491-PLAYB";
constexpr const char* kPorchDid = "VXL-000492-PLAYB";
constexpr const char* kShedDid = "VXL-000493-PLAYB";
// The groups stored here beside the installed ones (1 and 2 at the top, 3 under 1, 4 under 2).
constexpr int kYardGroup = 5, kAtticGroup = 6, kGateGroup = 7;

QStringList rows(QTableWidget* t)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << t->item(r, 0)->text();
    return out;
}

// A file of one byte (no picture) whose time is set back, so the fresh snapshot is the newer.
void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-600), QFileDevice::FileModificationTime));
}

// Whether an icon shows camsim's default snapshot: vertical bars, white at the left, through
// yellow, to blue and black at the right (the middle line of the picture, wherever it is placed).
bool showsColourBars(const QIcon& icon)
{
    const QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty())
        return false;
    const QImage img = icon.pixmap(sizes.first()).toImage();
    bool white = false, yellow = false, blue = false;
    for (int x = 0; x < img.width(); ++x) {
        const QColor c(img.pixel(x, img.height() / 2));
        white = white || (c.red() > 200 && c.green() > 200 && c.blue() > 200);
        yellow = yellow || (c.red() > 180 && c.green() > 180 && c.blue() < 60);
        blue = blue || (c.red() < 60 && c.green() < 60 && c.blue() > 180);
    }
    return white && yellow && blue;
}

// The first day-list request camsim logged past `mark` (empty when none came in time).
std::string nextListRequest(const fleet::Camsim* c, size_t* mark)
{
    static const std::regex list("get_recfile_list\\.cgi\\?ymd=-?[0-9]+&rectype=-?[0-9]+&bno=-?[0-9]+&eno=-?[0-9]+&");
    std::string found;
    fleet::waitServing([&] {
        const std::string all = c->requests();
        std::smatch m;
        const std::string fresh = all.substr(std::min(*mark, all.size()));
        if (!std::regex_search(fresh, m, list))
            return false;
        found = m.str(0);
        *mark += size_t(m.position(0) + m.length(0));
        return true;
    }, 10000);
    return found;
}

std::string listRequest(const QDate& day, int type)
{
    return "get_recfile_list.cgi?ymd=" + day.toString("yyyyMMdd").toStdString() + "&rectype=" + std::to_string(type) +
           "&bno=0&eno=0&";
}

// A user's click on a day of a calendar (the calendar reports it on the release). A day number
// shows at most twice on a page: the month's own is the first of a small number (the month before
// ends the top row with large ones) and the last of a large one.
void clickDay(QCalendarWidget* calendar, const QDate& day)
{
    calendar->setCurrentPage(day.year(), day.month());
    auto* view = calendar->findChild<QTableView*>("qt_calendar_calendarview");
    ASSERT_NE(view, nullptr);
    const QAbstractItemModel* model = view->model();
    const int firstRow = calendar->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    const int firstColumn = calendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    QModelIndex hit;
    for (int r = firstRow; r < model->rowCount(); ++r)
        for (int c = firstColumn; c < model->columnCount(); ++c) {
            const QModelIndex i = model->index(r, c);
            if (model->data(i).toString() == QString::number(day.day()) && (!hit.isValid() || day.day() > 14))
                hit = i;
        }
    ASSERT_TRUE(hit.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(hit).center());
}

// A user's click on a tab, on the part of it the bar shows (a narrow bar shows the second tab in
// part, beside its scroll buttons).
void clickTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    const QRect shown = bar->tabRect(index) & bar->rect();
    ASSERT_GT(shown.width(), 12);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(shown.left() + 6, shown.center().y()));
}

// The fleet and the database rows that point the program's devices at it, made once: the device
// manager is the program's one instance, loaded from the database at its first use.
class PlaybackPage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!gInNamespace)
            return;
        s_fleet = std::make_unique<fleet::Fleet>(kNet);
        if (!s_fleet->start())
            return;
        s_yard = s_fleet->addP2P(kYardDid);
        s_porch = s_fleet->addP2P(kPorchDid);
        s_shed = s_fleet->addP2P(kShedDid);
        s_gate = s_fleet->addAddress();
        if (!s_yard || !s_porch || !s_shed || !s_gate)
            return;
        using fleet::Fleet;
        const std::string sql = "insert into tab_group values(" + std::to_string(kYardGroup) + ",1,'Playback yard',0,'');"
                                "insert into tab_group values(" + std::to_string(kAtticGroup) + ",1,'Playback attic',0,'');"
                                "insert into tab_group values(" + std::to_string(kGateGroup) + ",2,'Playback gate',0,'');"
                                + Fleet::row(*s_yard, kYardGroup, "Yard cam") + Fleet::row(*s_porch, 3, "Porch cam")
                                + Fleet::row(*s_shed, kYardGroup, "Shed cam") + Fleet::row(*s_gate, kGateGroup, "Gate cam");
        s_sqlAnswer = dlgtest::sql(sql);
        if (!s_sqlAnswer.empty())
            return;
        // The record folder: the first start is marked over, so it stays.
        s_records = std::make_unique<lvtest::TempDir>("lv-playback-page");
        ZQ_AppManager::Instance()->setDefaultRecordDirOnFirstStart();
        s_ready = ZQ_AppManager::Db()->UpdateSysSettingValue(ZQ_SettingKey::RecordDir, recordDir());
    }
    static void TearDownTestSuite()
    {
        // The cameras go before the P2P library they use.
        ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
        for (ZQ_Camera* c : manager->getAllCamera())
            manager->removeCamera(c);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        s_fleet.reset();
        s_records.reset();
    }
    void SetUp() override
    {
        if (!gInNamespace)
            LV_SKIP_OR_FAIL("cannot build the network namespace here");
        ASSERT_TRUE(s_ready) << (s_fleet ? s_fleet->error() : std::string("no fleet")) << s_sqlAnswer;
    }
    static QString recordDir() { return QString::fromStdString(s_records->path()); }

    static inline std::unique_ptr<fleet::Fleet> s_fleet;
    static inline fleet::Camsim *s_yard = nullptr, *s_porch = nullptr, *s_shed = nullptr, *s_gate = nullptr;
    static inline std::unique_ptr<lvtest::TempDir> s_records;
    static inline std::string s_sqlAnswer;
    static inline bool s_ready = false;
};

}  // namespace

TEST_F(PlaybackPage, FleetTreesPressesModesAndLock)
{
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    ZQ_Camera* yard = manager->getCamera(kYardDid);
    ZQ_Camera* porch = manager->getCamera(kPorchDid);
    ZQ_Camera* shed = manager->getCamera(kShedDid);
    ZQ_Camera* gate = manager->getCamera("127.0.0.1", s_gate->port);
    for (ZQ_Camera* c : {yard, porch, shed, gate})
        ASSERT_NE(c, nullptr);
    const QList<ZQ_Camera*> all = manager->getAllCamera();
    ASSERT_EQ(all.size(), 4);
    ASSERT_TRUE(fleet::waitServing([&] { return camtest::allConnected(all); }, 60000)) << camtest::connectStatuses(all);

    // The yard camera's folder: pictures and recordings of two days made here, and a snapshot the
    // camera takes now, saved under the name the camera gives it.
    const QString folder = recordDir() + QDir::separator() + yard->getDeviceInfo().getFileFolderName();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    const QDate otherDate = QDate::currentDate().addDays(-3);
    const QString other = otherDate.toString("yyyy-MM-dd");
    touch(folder + "/" + today + "__00-00-01.png");
    touch(folder + "/" + other + "__11-00-00.png");
    touch(folder + "/H_" + today + "_10-00-00.mp4");
    touch(folder + "/H_" + other + "_11-00-00.mp4");
    struct Snapshot {
        std::mutex lock;
        QImage image;
        std::atomic<bool> came{false};
    };
    // Raised on the camera's thread; shared with the connection, which the camera outlives.
    auto snapshot = std::make_shared<Snapshot>();
    QObject::connect(yard, QOverload<const QString&, const QImage*, void*>::of(&ZQ_Camera::sig_getOneImage), yard,
                     [snapshot](const QString&, const QImage* image, void*) {
                         std::lock_guard<std::mutex> hold(snapshot->lock);
                         snapshot->image = image->copy();
                         snapshot->came = true;
                     }, Qt::DirectConnection);
    ASSERT_EQ(yard->startAction(ACTION_GET_SNAPSHOT, nullptr), 1);
    ASSERT_TRUE(fleet::waitServing([&] { return snapshot->came.load(); }, 10000));
    const QString snapPath = yard->getSnapPictureFilePath();
    {
        std::lock_guard<std::mutex> hold(snapshot->lock);
        ASSERT_FALSE(snapshot->image.isNull());
        ASSERT_TRUE(snapshot->image.save(snapPath, "PNG"));
    }
    const QString snapName = QFileInfo(snapPath).completeBaseName();
    ASSERT_TRUE(snapName.startsWith(today + "__")) << snapName.toStdString();

    dlgtest::RecordedUi recorded;
    ZQ_PlayBackWnd page;
    page.resize(1117, 668);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    Ui::ZQ_PlayBackWnd* ui = page.form();
    // The calendars open a month ahead and come back to this month a second later.
    ASSERT_TRUE(widgettest::waitFor([&] {
        for (QCalendarWidget* c : {ui->calendarWidget_localRecord, ui->calendarWidget_sdCardRecord})
            if (c->monthShown() != QDate::currentDate().month() || c->yearShown() != QDate::currentDate().year())
                return false;
        return true;
    }));
    EXPECT_EQ(ui->stackedWidget_right->currentIndex(), 0);
    EXPECT_EQ(ui->stackedWidget_media->currentIndex(), 0);
    EXPECT_TRUE(ui->radioButton_localPicture->isChecked());
    EXPECT_EQ(page.tabs()->tabText(0), "Local record");
    EXPECT_EQ(page.tabs()->tabText(1), "SD/TF card record");
    EXPECT_EQ(page.sdRecordType(), 3);
    EXPECT_EQ(page.currentDay(), today);
    EXPECT_TRUE(page.pictureViewer()->dayList().isEmpty());
    EXPECT_TRUE(page.styleSheet().contains("groupBox_localMediaType")) << page.styleSheet().toStdString();

    // Trees: every camera locally, the P2P ones only on the SD side, every group in both.
    for (ZQ_Camera* c : all) {
        EXPECT_NE(page.localTree()->getDeviceItem(c), nullptr) << c->did().toStdString();
        EXPECT_EQ(page.sdCardTree()->getDeviceItem(c) != nullptr, c != gate) << c->did().toStdString();
    }
    for (CDeviceTree* t : {page.localTree(), page.sdCardTree()})
        for (ZQ_GroupInfo* g : manager->getAllGroup())
            EXPECT_NE(t->getGroupItem(g->group_id), nullptr) << g->group_name.toStdString();

    // "Video" with nothing selected: the tip, an empty list.
    QTest::mouseClick(ui->radioButton_localVideo, Qt::LeftButton);
    EXPECT_EQ(recorded.lastTip(), "Please choose one device!");
    EXPECT_EQ(ui->stackedWidget_media->currentIndex(), 2);
    EXPECT_EQ(page.recordList()->findChild<QTableWidget*>("tableWidget")->rowCount(), 0);

    // A press in video mode: the browser and the list both show the day of that folder, the
    // camera's snapshot (the newest) first with its picture, the one-byte file with no icon.
    treetest::pressRow(page.localTree(), yard);
    EXPECT_EQ(page.currentDeviceDir(), folder);
    auto* pictures = page.pictureViewer()->findChild<QTableWidget*>("tableWidget");
    EXPECT_EQ(rows(pictures), (QStringList{snapName, today + "__00-00-01"}));
    EXPECT_EQ(rows(page.recordList()->findChild<QTableWidget*>("tableWidget")), QStringList{"H_" + today + "_10-00-00"});
    ASSERT_TRUE(widgettest::waitFor([&] { return page.pictureViewer()->pendingIcons() == 0; }, 10000));
    ASSERT_EQ(pictures->rowCount(), 2);
    EXPECT_FALSE(pictures->item(0, 0)->icon().isNull());
    EXPECT_TRUE(showsColourBars(pictures->item(0, 0)->icon()));
    EXPECT_TRUE(pictures->item(1, 0)->icon().isNull());

    // Back to pictures: page 0 of the media stack.
    QTest::mouseClick(ui->radioButton_localPicture, Qt::LeftButton);
    EXPECT_TRUE(page.pictureMode());
    EXPECT_EQ(ui->stackedWidget_media->currentIndex(), 0);
    widgettest::saveShot(&page, "playback-local-tab");

    // The SD-card tab: a press asks the camera for the day with record type 3 until a radio is
    // chosen, then with the radio's type.
    clickTab(page.tabs(), 1);
    EXPECT_EQ(page.tabs()->currentIndex(), 1);
    EXPECT_EQ(ui->stackedWidget_right->currentIndex(), 1);
    size_t mark = s_porch->requests().size();
    treetest::pressRow(page.sdCardTree(), porch);
    EXPECT_EQ(nextListRequest(s_porch, &mark), listRequest(QDate::currentDate(), 3));
    const std::vector<std::pair<QRadioButton*, int>> radios = {{ui->radioButton_sdRecordPlan, 1},
                                                               {ui->radioButton_sdRecordAlarm, 2}};
    for (const auto& r : radios) {
        QTest::mouseClick(r.first, Qt::LeftButton);
        EXPECT_EQ(page.sdRecordType(), r.second);
        EXPECT_EQ(nextListRequest(s_porch, &mark), listRequest(QDate::currentDate(), r.second));
    }
    widgettest::saveShot(&page, "playback-sd-tab");

    // A date clicked in the SD calendar: the bound camera is asked for it, and it is the day the
    // local side uses at its next press.
    clickDay(ui->calendarWidget_sdCardRecord, otherDate);
    EXPECT_EQ(page.currentDay(), other);
    EXPECT_EQ(nextListRequest(s_porch, &mark), listRequest(otherDate, 2));
    clickTab(page.tabs(), 0);
    EXPECT_EQ(ui->stackedWidget_right->currentIndex(), 0);
    treetest::pressRow(page.localTree(), yard);
    EXPECT_EQ(rows(pictures), QStringList{other + "__11-00-00"});

    // Locked: every handler shows the unlock dialog and changes nothing.
    ZQ_AppManager::Instance()->setScreenLocked(true);
    const int before = recorded.ui.loginShown;
    page.slot_leftPressed_device(shed, nullptr);
    page.slot_leftPressed_device_sd(shed, nullptr);
    page.slot_tabClicked(1);
    page.slot_localRecordCalenderWidgetClicked(QDate::currentDate());
    page.slot_sdRecordCalenderWidgetClicked(QDate::currentDate());
    page.slot_radioBtnVideoClicked(true);
    page.slot_radioBtnPictureClicked(true);
    page.slot_radioBtnSDRecordPlanClicked(true);
    page.slot_radioBtnSDRecordAlarmClicked(true);
    ZQ_AppManager::Instance()->setScreenLocked(false);
    EXPECT_EQ(recorded.ui.loginShown - before, 9);
    EXPECT_EQ(page.currentDay(), other);
    EXPECT_EQ(page.sdRecordType(), 2);
    EXPECT_TRUE(page.pictureMode());
    EXPECT_EQ(ui->stackedWidget_right->currentIndex(), 0);
    EXPECT_EQ(page.currentDeviceDir(), folder);
    EXPECT_EQ(rows(pictures), QStringList{other + "__11-00-00"});
}

TEST(PlaybackCalendars, LanguageTable)
{
    const std::vector<std::pair<int, QLocale::Language>> table = {
        {0, QLocale::Chinese}, {1, QLocale::English}, {2, QLocale::French},     {3, QLocale::German},
        {4, QLocale::Korean},  {5, QLocale::Portuguese}, {6, QLocale::Russian}, {7, QLocale::Spanish},
        {8, QLocale::Hungarian}, {9, QLocale::Japanese}, {10, QLocale::Chinese},
    };
    for (const auto& row : table) {
        QLocale::Language l = QLocale::AnyLanguage;
        EXPECT_TRUE(ZQ_PlayBackWnd::calendarLanguage(row.first, &l)) << row.first;
        EXPECT_EQ(l, row.second) << row.first;
    }
    QLocale::Language l = QLocale::AnyLanguage;
    EXPECT_FALSE(ZQ_PlayBackWnd::calendarLanguage(11, &l));
    EXPECT_FALSE(ZQ_PlayBackWnd::calendarLanguage(-1, &l));

    ZQ_PlayBackWnd page;
    auto* db = ZQ_AppManager::Db();
    const QString saved = db->GetSettingVaule(ZQ_SettingKey::LanguageType);
    ASSERT_TRUE(db->StoreSysSettingValue(ZQ_SettingKey::LanguageType, "2"));
    page.retranslateTheUI();
    EXPECT_EQ(page.form()->calendarWidget_localRecord->locale().language(), QLocale::French);
    EXPECT_EQ(page.form()->calendarWidget_sdCardRecord->locale().language(), QLocale::French);
    ASSERT_TRUE(db->StoreSysSettingValue(ZQ_SettingKey::LanguageType, "11"));
    page.retranslateTheUI();
    EXPECT_EQ(page.form()->calendarWidget_localRecord->locale().language(), QLocale::French);
    db->StoreSysSettingValue(ZQ_SettingKey::LanguageType, saved.isEmpty() ? "1" : saved);
}

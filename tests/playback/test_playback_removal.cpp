// A removed device leaves nothing behind. The program's main window on the offscreen platform, its
// device manager loaded from the database with two P2P camsim cameras (this test's own network
// namespace, each with recordings on its card): the playback page lists and plays one camera's
// card and shows its local recordings and snapshots; the camera's device is deleted through the
// live page's edit dialog; at once both trees have lost its rows and every part of the page has let
// go of it; then every control of the page is used once (the other camera's list request reaching
// its camsim). A table shows every window that keeps a camera holding none after a removal, and
// its next action not touching the old one. The page at the window's smallest size shows both
// tabs' titles and a 17-character device ID whole (screenshots kept).
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "CamsimFleet.h"
#include "TreePress.h"
#include "WidgetTestEnv.h"
#include "alarmsettings/ZQ_DeviceAlarmSetDlg.h"
#include "camera/CameraTestUtil.h"
#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "core/app/ZQ_AppManager.h"
#include "core/database/ZQ_DBManager.h"
#include "core/records/ZQ_GroupInfo.h"
#include "devicetree/CDeviceTree.h"
#include "devicetree/CDeviceTreeRow.h"
#include "devicetree/TreeItemMimeData.h"
#include "devicetree/ZQ_DragIcon.h"
#include "enrolment/DialogTestSupport.h"
#include "enrolment/EnrolmentPages.h"
#include "liveview/ZQ_WatchVideoWnd.h"
#include "playback/CPictureViewer.h"
#include "playback/ZQImageWgt.h"
#include "playback/ZQLocalRecordListWgt.h"
#include "playback/ZQSDCardRecordPlayer.h"
#include "playback/ZQ_PlayBackWnd.h"
#include "remotesettings/ZQ_DeviceAdvanceSetDlg.h"
#include "remotesettings/ZQ_SettingsFrame.h"
#include "shell/CTopBigButton.h"
#include "shell/MainWidget.h"
#include "ui_ZQ_PlayBackWnd.h"
#include "ui_ZQ_WatchVideoWnd.h"  // for the live page helpers of EnrolmentPages.h

namespace {

using fleet::waitServing;

constexpr int kNet = 191;
// Before any thread starts, so that every thread of the test lives in it.
const bool gInNamespace = p2ptest::enterNamespace(kNet);

// Both 17 characters long: the longest the page's rows must show whole.
constexpr const char* kDoomedDid = "CAMERA-191191-DMD";
constexpr const char* kOtherDid = "CAMERA-191191-OTH";
// A device no camsim answers: the table's camera.
constexpr const char* kGhostDid = "CAMERA-191191-GST";

const std::regex kListRequest("get_recfile_list\\.cgi\\?ymd=-?[0-9]+&rectype=-?[0-9]+&bno=-?[0-9]+&eno=-?[0-9]+&");

// How many day-list requests a camsim logged.
size_t listRequests(const fleet::Camsim* c)
{
    const std::string all = c->requests();
    return size_t(std::distance(std::sregex_iterator(all.begin(), all.end(), kListRequest), std::sregex_iterator()));
}

// A file of one byte, enough for the lists (which go by name).
void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("x");
}

// A user's click on a tab, on the part of it the bar shows.
void clickTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    const QRect shown = bar->tabRect(index) & bar->rect();
    ASSERT_GT(shown.width(), 12);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(shown.left() + 6, shown.center().y()));
}

// A user's click on a day of a calendar's page (the first cell showing that day number).
void clickDay(QCalendarWidget* calendar, int day)
{
    auto* view = calendar->findChild<QTableView*>("qt_calendar_calendarview");
    ASSERT_NE(view, nullptr);
    const QAbstractItemModel* model = view->model();
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex i = model->index(r, c);
            if (model->data(i).toString() == QString::number(day)) {
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(i).center());
                return;
            }
        }
    ADD_FAILURE() << "no day " << day;
}

// A user's click on a radio button, on its circle (a wide button takes clicks on its text only).
void clickRadio(QRadioButton* radio)
{
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(8, radio->height() / 2));
}

// A user's double click on a row of a table.
void doubleClickRow(QTableWidget* table, int row)
{
    const QModelIndex index = table->model()->index(row, 0);
    table->scrollTo(index);
    const QPoint at = table->visualRect(index).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

template <class T>
T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

class PlaybackRemoval : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!gInNamespace)
            return;
        // The RGB display mode: the SD-card pictures go to the image page (no OpenGL offscreen).
        ZQ_AppManager::Instance()->setVideoDisplayMode(1);
        s_records = std::make_unique<lvtest::TempDir>("lv-playback-removal");
        ZQ_AppManager::Instance()->setDefaultRecordDirOnFirstStart();
        if (!ZQ_AppManager::Db()->UpdateSysSettingValue(ZQ_SettingKey::RecordDir, recordDir()))
            return;
        s_fleet = std::make_unique<fleet::Fleet>(kNet);
        s_fleet->setCamsimOptions({"--lan-only", "--family", "4D05", "--fps", "25"});
        // The program's own start of the P2P library (device IDs "CAMERA-...").
        if (!s_fleet->start(&ZQ_Camera::initSDK))
            return;
        // Each card: two plan recordings and an alarm recording of today, one clip under each name.
        const std::string sd = s_fleet->file("sd");
        QDir().mkpath(QString::fromStdString(sd));
        const std::string day = QDate::currentDate().toString("yyyyMMdd").toStdString();
        const std::string clip = sd + "/" + day + "080000_1.h264";
        if (!lvtest::run("ffmpeg -nostdin -y -loglevel error -f lavfi -i testsrc=size=320x240:rate=25 -t 4 -an "
                         "-c:v libx264 -bf 0 -g 25 -pix_fmt yuv420p -bsf:v h264_metadata=aud=insert -f h264 '" +
                         clip + "'"))
            return;
        for (const char* rest : {"081000_1.h264", "120000_2.h264"})
            QFile::copy(QString::fromStdString(clip), QString::fromStdString(sd + "/" + day + rest));
        s_doomed = s_fleet->addP2P(kDoomedDid, {"--sd-dir", sd});
        s_other = s_fleet->addP2P(kOtherDid, {"--sd-dir", sd});
        if (!s_doomed || !s_other)
            return;
        s_sqlAnswer = dlgtest::sql(fleet::Fleet::row(*s_doomed, 3, "Doomed cam") +
                                   fleet::Fleet::row(*s_other, 3, "Other cam"));
        if (!s_sqlAnswer.empty())
            return;
        // The main window as the program builds it: its live page loads the device manager.
        s_window = new MainWidget(nullptr);
        s_window->setMinimumSize(MainWidget::kMinWidth, MainWidget::kMinHeight);
        s_window->resize(MainWidget::kWidth, MainWidget::kHeight);
        s_window->show();
        s_ready = QTest::qWaitForWindowExposed(s_window);
    }
    static void TearDownTestSuite()
    {
        if (s_window != nullptr) {
            s_window->getWatchVideoWnd()->StopAllVideo();
            // Pages, then every camera, then the device SDK, as the program ends.
            s_window->clearResource();
            delete s_window;
            s_window = nullptr;
        }
        s_fleet.reset();
        s_records.reset();
        ZQ_AppManager::Instance()->setVideoDisplayMode(0);
    }
    void SetUp() override
    {
        if (!gInNamespace)
            LV_SKIP_OR_FAIL("cannot build the network namespace here");
        ASSERT_TRUE(s_ready) << (s_fleet ? s_fleet->error() : std::string("no fleet")) << s_sqlAnswer;
    }
    static QString recordDir() { return QString::fromStdString(s_records->path()); }
    // A page button of the title bar pressed and released, as the user does.
    static void pressPageButton(int button)
    {
        CTopBigButton* b = s_window->pageButtons().at(button);
        QTest::mousePress(b, Qt::LeftButton);
        QTest::mouseRelease(b, Qt::LeftButton);
    }
    static ZQ_PlayBackWnd* page() { return s_window->getPlaybackWnd(); }

    static inline std::unique_ptr<fleet::Fleet> s_fleet;
    static inline fleet::Camsim *s_doomed = nullptr, *s_other = nullptr;
    static inline std::unique_ptr<lvtest::TempDir> s_records;
    static inline std::string s_sqlAnswer;
    static inline MainWidget* s_window = nullptr;
    static inline bool s_ready = false;
};

}  // namespace

TEST_F(PlaybackRemoval, DeletedDeviceLeavesEveryControlOfThePageSafe)
{
    dlgtest::RecordedUi recorded;
    recorded.ui.boxAnswer = ZQ_UiServices::kOk;
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    ZQ_Camera* doomed = manager->getCamera(kDoomedDid);
    ZQ_Camera* other = manager->getCamera(kOtherDid);
    ASSERT_NE(doomed, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(waitServing([&] { return doomed->isConnectOK() && other->isConnectOK(); }, 60000))
        << camtest::connectStatuses({doomed, other});
    const QPointer<ZQ_Camera> watch(doomed);

    // The doomed camera's folder: a snapshot and a recording of today.
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    const QString folder = recordDir() + QDir::separator() + doomed->getDeviceInfo().getFileFolderName();
    ASSERT_TRUE(QDir().mkpath(folder));
    touch(folder + "/" + today + "__09-00-00.png");
    touch(folder + "/H_" + today + "_09-00-00.mp4");

    pressPageButton(MainWidget::PlaybackButton);
    ZQ_PlayBackWnd* pb = page();
    ASSERT_TRUE(waitServing([&] { return pb->isVisible(); }, 3000));
    Ui::ZQ_PlayBackWnd* ui = pb->form();
    auto* pictures = child<QTableWidget>(pb->pictureViewer(), "tableWidget");
    auto* records = child<QTableWidget>(pb->recordList(), "tableWidget");
    ZQSDCardRecordPlayer* player = pb->sdCardPlayer();
    auto* sdTable = child<QTableWidget>(player, "tableWidget_sdcard");

    // The local side in video mode, the doomed camera pressed: its recording and its snapshot.
    clickRadio(ui->radioButton_localVideo);
    treetest::pressRow(pb->localTree(), doomed);
    EXPECT_EQ(records->rowCount(), 1);
    EXPECT_EQ(pictures->rowCount(), 1);
    EXPECT_EQ(pb->recordList()->camera(), doomed);

    // The SD-card side: the camera's plan recordings listed, the first one playing.
    clickTab(pb->tabs(), 1);
    QTest::mouseClick(child<QPushButton>(player, "pushButton_showlist"), Qt::LeftButton);
    treetest::pressRow(pb->sdCardTree(), doomed);
    clickRadio(ui->radioButton_sdRecordPlan);
    EXPECT_EQ(pb->sdRecordType(), 1);
    ASSERT_TRUE(waitServing([&] { return sdTable->rowCount() == 2; }, 10000))
        << sdTable->rowCount() << " " << s_doomed->requests() << s_doomed->output();
    doubleClickRow(sdTable, 0);
    ASSERT_TRUE(waitServing([&] { return doomed->getStatus(CAMERA_STATUS_SD_VIDEO) == 1 && player->position() >= 1; },
                            15000))
        << player->position();
    EXPECT_EQ(player->getCamera(), doomed);

    // To the live page, and the device deleted through the edit dialog of its menu.
    pressPageButton(MainWidget::LiveButton);
    ZQ_WatchVideoWnd* live = s_window->getWatchVideoWnd();
    ASSERT_TRUE(waitServing([&] { return live->isVisible(); }, 3000));
    bool ran = false;
    QStringList offered;
    const dlgtest::Armed dialog = dlgtest::onNextDialog<ZQ_DeviceEditDlg>(
        [](ZQ_DeviceEditDlg* dlg) { QTest::mousePress(dlgtest::field<QPushButton>(*dlg, "pushButton_delete"), Qt::LeftButton); },
        &ran);
    const dlgtest::Armed menu = dlgtest::chooseInNextMenu("Edit device", &offered);
    live->slot_rightPressed_device(doomed, nullptr);
    ASSERT_TRUE(ran) << offered.join(", ").toStdString();
    ASSERT_TRUE(waitServing([&] { return watch.isNull(); }, 5000)) << "the camera is destroyed";
    EXPECT_EQ(dlgtest::sql(std::string("select count(*) from tab_device where did='") + kDoomedDid + "';"), "0");

    // At once, before the page is shown again: no row of it in any tree, and nothing of it shown.
    for (CDeviceTree* tree : {pb->localTree(), pb->sdCardTree(), live->deviceTree()}) {
        EXPECT_EQ(tree->getDeviceItem(QString(kDoomedDid)), nullptr) << tree->objectName().toStdString();
        EXPECT_NE(tree->getDeviceItem(QString(kOtherDid)), nullptr) << tree->objectName().toStdString();
    }
    EXPECT_EQ(player->getCamera(), nullptr);
    EXPECT_EQ(player->playing(), 0);
    EXPECT_EQ(sdTable->rowCount(), 0);
    EXPECT_TRUE(player->dayList().isEmpty());
    EXPECT_EQ(child<QLabel>(player, "label_tips_top")->text(), "");
    EXPECT_EQ(child<QPushButton>(player, "pushButton_play")->toolTip(), "Play");
    EXPECT_EQ(pb->recordList()->camera(), nullptr);
    EXPECT_EQ(records->rowCount(), 0);
    EXPECT_EQ(pictures->rowCount(), 0);
    EXPECT_EQ(pb->currentDeviceDir(), "");

    // Back to the playback page, the SD-card tab: every control once, with no camera bound.
    pressPageButton(MainWidget::PlaybackButton);
    ASSERT_TRUE(waitServing([&] { return pb->isVisible(); }, 3000));
    EXPECT_EQ(pb->tabs()->currentIndex(), 1);
    const size_t otherBefore = listRequests(s_other);
    for (const char* button : {"pushButton_play", "pushButton_snap", "pushButton_first", "pushButton_pre",
                               "pushButton_next", "pushButton_last", "pushButton_playPre", "pushButton_playNext",
                               "pushButton_play"})
        QTest::mouseClick(child<QPushButton>(player, button), Qt::LeftButton);
    clickRadio(ui->radioButton_sdRecordAlarm);
    clickRadio(ui->radioButton_sdRecordPlan);
    clickDay(ui->calendarWidget_sdCardRecord, QDate::currentDate().day());
    EXPECT_EQ(player->getCamera(), nullptr);
    EXPECT_EQ(listRequests(s_other), otherBefore) << "nobody is asked without a camera";

    // The other camera pressed in the SD tree: its camsim gets the list request, its files show,
    // Play and Stop act on it.
    treetest::pressRow(pb->sdCardTree(), other);
    EXPECT_TRUE(waitServing([&] { return listRequests(s_other) > otherBefore; }, 10000));
    EXPECT_EQ(player->getCamera(), other);
    ASSERT_TRUE(waitServing([&] { return sdTable->rowCount() == 2; }, 10000)) << sdTable->rowCount();
    doubleClickRow(sdTable, 1);
    EXPECT_TRUE(waitServing([&] { return other->getStatus(CAMERA_STATUS_SD_VIDEO) == 1; }, 15000));
    QTest::mouseClick(child<QPushButton>(player, "pushButton_play"), Qt::LeftButton);
    EXPECT_TRUE(waitServing([&] { return other->getStatus(CAMERA_STATUS_SD_VIDEO) == 0; }, 10000));

    // The local tab: the calendar, both radios, the list's Delete, the other camera's row.
    clickTab(pb->tabs(), 0);
    clickDay(ui->calendarWidget_localRecord, QDate::currentDate().day());
    clickRadio(ui->radioButton_localPicture);
    clickRadio(ui->radioButton_localVideo);
    recorded.ui.tips.clear();
    QTest::mousePress(child<QPushButton>(pb->recordList(), "pushButton_delete"), Qt::LeftButton);
    EXPECT_EQ(recorded.lastTip(), "Please choose one item?");
    treetest::pressRow(pb->localTree(), other);
    EXPECT_EQ(pb->recordList()->camera(), other);

    // Leaving the page and coming back: the trees are filled again, without the deleted device.
    pressPageButton(MainWidget::LiveButton);
    pressPageButton(MainWidget::PlaybackButton);
    ASSERT_TRUE(waitServing([&] { return pb->isVisible(); }, 3000));
    for (CDeviceTree* tree : {pb->localTree(), pb->sdCardTree()}) {
        EXPECT_EQ(tree->getDeviceItem(QString(kDoomedDid)), nullptr);
        EXPECT_NE(tree->getDeviceItem(QString(kOtherDid)), nullptr);
    }
}

// Every window that keeps a camera, bound to one camera of the manager; the camera removed; each
// then holds none (the page's parts at once, on the manager's signal; the rest once the camera is
// destroyed), and its next action runs without touching the old camera (the sanitizer builds would
// report the access).
TEST_F(PlaybackRemoval, EveryKeeperHoldsNoCameraAfterARemoval)
{
    dlgtest::RecordedUi recorded;
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    ZQ_DeviceInfo info = camtest::p2pDevice(kGhostDid, "admin", fleet::kPassword);
    info.name = "Ghost cam";
    info.dev_group_id = ZQ_DeviceManger::kDefaultP2PGroup;
    ZQ_Camera* ghost = manager->addDeviceInfo(&info);
    ASSERT_NE(ghost, nullptr);
    const QPointer<ZQ_Camera> watch(ghost);
    ZQ_PlayBackWnd* pb = page();
    pb->slot_updateDeviceList();
    ZQ_WatchVideoWnd* live = s_window->getWatchVideoWnd();
    live->slot_succeedAddOneDevice(ghost);
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");

    ZQSDCardRecordPlayer sdPlayer;
    ZQImageWgt picture;
    ZQLocalRecordListWgt localList;
    auto row = std::make_unique<CDeviceTreeRow>(ghost);
    row->setCamera(ghost);
    TreeItemMimeData drag;
    QWidget settingsWindow;
    ZQ_SettingsFrame frame(&settingsWindow, ghost, *ZQ_SettingsFrame::variant("ZQ_DAS_OtherSetWnd"));
    ZQ_DeviceAdvanceSetDlg advanced(ghost, nullptr);
    ZQ_DeviceAlarmSetDlg alarm(ghost, nullptr);

    struct Keeper {
        const char* what;
        bool atOnce;                        // lets go on the manager's signal, before the destruction
        std::function<void()> bind;
        std::function<ZQ_Camera*()> held;
        std::function<void()> next;
    };
    const std::vector<Keeper> keepers = {
        {"SD-card player", false, [&] { sdPlayer.slot_getSDFiles(1, day, ghost); }, [&] { return sdPlayer.getCamera(); },
         [&] {
             sdPlayer.slot_btnPlayClicked();
             sdPlayer.slot_getSDFilesByDate(2, day);
             sdPlayer.stopVideo();
         }},
        {"SD-card picture", false, [&] { picture.setCamera(ghost); }, [&] { return picture.getCamera(); },
         [&] { picture.grab(); }},
        {"local recording list", false, [&] { localList.slot_loadFiles(ghost, recordDir(), day); },
         [&] { return localList.camera(); }, [&] { localList.slot_loadFiles(recordDir(), day); }},
        {"device tree row", false, [] {}, [&] { return row->getCamera(); }, [&] {
             row->reloadData();
             row->updateTheUI();
         }},
        {"drag icon", false, [] {}, [&] { return row->dragIcon()->m_pCamera.data(); }, [] {}},
        {"tree drag data", false, [&] { drag.setDragData(TreeItemMimeData::kFormat, nullptr, ghost); },
         [&] { return drag.camera(); }, [&] { drag.hasFormat(TreeItemMimeData::kFormat); }},
        {"settings frame", false, [] {}, [&] { return frame.camera(); }, [&] { frame.request(19, "failed"); }},
        {"advanced-settings dialog", false, [] {}, [&] { return advanced.camera(); }, [] {}},
        {"alarm dialog", false, [] {}, [&] { return alarm.camera(); }, [] {}},
        {"playback SD-card tab", true, [&] { pb->slot_leftPressed_device_sd(ghost, nullptr); },
         [&] { return pb->sdCardPlayer()->getCamera(); }, [&] { pb->slot_radioBtnSDRecordAlarmClicked(true); }},
        {"playback local list", true,
         [&] {
             pb->slot_radioBtnVideoClicked(true);
             pb->slot_leftPressed_device(ghost, nullptr);
         },
         [&] { return pb->recordList()->camera(); }, [&] { pb->slot_radioBtnVideoClicked(true); }},
        {"playback local tree", true, [] {}, [&] { return pb->localTree()->getCameraByItem(pb->localTree()->getDeviceItem(ghost)); },
         [] {}},
        {"playback SD-card tree", true, [] {},
         [&] { return pb->sdCardTree()->getCameraByItem(pb->sdCardTree()->getDeviceItem(ghost)); }, [] {}},
        {"live page tree", true, [] {},
         [&] { return live->deviceTree()->getCameraByItem(live->deviceTree()->getDeviceItem(ghost)); }, [] {}},
    };
    for (const Keeper& k : keepers) {
        k.bind();
        EXPECT_EQ(k.held(), ghost) << k.what << " holds the camera before";
    }

    // Removed; the page's parts let go on the signal, while the camera is still whole.
    std::vector<std::string> heldOnSignal;
    QObject context;
    QObject::connect(manager, &ZQ_DeviceManger::sig_cameraRemoved, &context, [&](ZQ_Camera* gone) {
        EXPECT_EQ(gone, ghost);
        for (const Keeper& k : keepers)
            if (k.atOnce && k.held() != nullptr)
                heldOnSignal.push_back(k.what);
    });
    ASSERT_EQ(manager->removeCamera(ghost), 1);
    EXPECT_EQ(heldOnSignal, std::vector<std::string>{});
    EXPECT_FALSE(watch.isNull()) << "destroyed by the event loop, not in the call";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(watch.isNull());
    for (const Keeper& k : keepers) {
        EXPECT_EQ(k.held(), nullptr) << k.what;
        k.next();
        EXPECT_EQ(k.held(), nullptr) << k.what << " after its next action";
    }
}

// The playback page at the main window's smallest size: both tabs' titles whole in the tab bar,
// and the 17-character device ID whole in its row of each tree; screenshots of both tabs kept.
TEST_F(PlaybackRemoval, SmallestWindowShowsTabsAndLongDeviceIdsWhole)
{
    ZQ_Camera* other = ZQ_DeviceManger::instance()->getCamera(kOtherDid);
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(other->getDeviceInfo().did.size(), 17);
    s_window->resize(MainWidget::kMinWidth, MainWidget::kMinHeight);
    pressPageButton(MainWidget::PlaybackButton);
    ZQ_PlayBackWnd* pb = page();
    ASSERT_TRUE(waitServing([&] { return pb->isVisible() && s_window->width() == MainWidget::kMinWidth; }, 3000));
    QTabBar* bar = pb->tabs()->tabBar();
    for (int tab : {0, 1}) {
        clickTab(pb->tabs(), tab);
        QCoreApplication::processEvents();
        // The bar holds every tab whole: its wanted width fits, every tab lies inside it, and its
        // text needs no more room than the tab gives.
        EXPECT_LE(bar->sizeHint().width(), bar->width()) << tab;
        for (int i = 0; i < bar->count(); ++i) {
            EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << i;
            EXPECT_GT(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i))) << i;
        }
        CDeviceTree* tree = tab == 0 ? pb->localTree() : pb->sdCardTree();
        QTreeWidgetItem* item = tree->getDeviceItem(other);
        ASSERT_NE(item, nullptr);
        tree->scrollToItem(item);
        auto* row = qobject_cast<CDeviceTreeRow*>(tree->itemWidget(item, 0));
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(widgettest::waitFor([&] { return row->isVisible() && row->width() > 50; }));
        for (const char* name : {"label_detail", "label_name"}) {
            auto* label = row->findChild<QLabel*>(name);
            ASSERT_NE(label, nullptr) << name;
            // The text whole: the label is as wide as its text wants, and inside the tree's view.
            EXPECT_GE(label->width(), label->sizeHint().width()) << name << " " << label->text().toStdString();
            const QRect inView(label->mapTo(tree->viewport(), QPoint(0, 0)), label->size());
            EXPECT_LE(inView.left() + label->sizeHint().width(), tree->viewport()->width()) << name;
        }
        EXPECT_EQ(row->findChild<QLabel*>("label_detail")->text(), kOtherDid);
        EXPECT_EQ(tree->horizontalScrollBar()->isVisible(), false);
        widgettest::saveShot(s_window, tab == 0 ? "smallest_local_tab" : "smallest_sd_tab");
    }
    s_window->resize(MainWidget::kWidth, MainWidget::kHeight);
}

// A group deleted on the live page leaves the playback page's trees at once (the main window
// connects the live page's sig_deviceGroupsChanged to the playback page), not only when the page
// is shown next.
TEST_F(PlaybackRemoval, GroupDeletedOnTheLivePageLeavesThePlaybackTreesAtOnce)
{
    dlgtest::RecordedUi recorded;
    recorded.ui.boxAnswer = ZQ_UiServices::kOk;
    pressPageButton(MainWidget::LiveButton);
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    ZQ_GroupInfo* porch = manager->addGroup("Removal porch", ZQ_DeviceManger::kP2PGroup);
    ASSERT_NE(porch, nullptr);
    const int id = porch->group_id;
    ZQ_PlayBackWnd* pb = page();
    pb->slot_updateDeviceList();
    ASSERT_NE(pb->localTree()->getGroupItem(id), nullptr);
    ASSERT_NE(pb->sdCardTree()->getGroupItem(id), nullptr);
    s_window->getWatchVideoWnd()->slot_DeleteOneGroup(porch);
    EXPECT_EQ(dlgtest::sql("select count(*) from tab_group where group_id=" + std::to_string(id) + ";"), "0");
    EXPECT_EQ(pb->localTree()->getGroupItem(id), nullptr);
    EXPECT_EQ(pb->sdCardTree()->getGroupItem(id), nullptr);
}

// The live page over camsim cameras (P2P, in this test's own network namespace) on a display of
// its own: construction and the form, the layout buttons and menu, the lock action's box, a tree
// double-click that plays, tips "The Camera is Playing!" or reconnects (while camsim floods alarm
// events), a press that selects or enlarges, the device menu's entries by state, role and kind
// (a non-administrator login has no settings entries; a P2P device no "Web browse"), the browse
// address caught by a URL handler, the group menu's add, rename, delete and refusals, the
// dialogs' callbacks, play and stop all, and full screen by the button.
#include <gtest/gtest.h>

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <fstream>
#include <signal.h>
#include <thread>

#include "ModalCloser.h"
#include "LiveFleet.h"
#include "core/app/ZQ_UiServices.h"
#include "core/records/ZQ_GroupInfo.h"
#include "core/records/ZQ_PlanRecordInfo.h"
#include "devicetree/CDeviceTree.h"
#include "devicetree/CDeviceTreeRow.h"
#include "devicetree/CGroupRowWgt.h"
#include "enrolment/ZQ_AddDeviceDlg.h"
#include "liveview/ZQ_GridLayout.h"
#include "localsettings/ZQ_LocalPlanRecordDlg.h"
#include "liveview/ZQ_MutiVideoWnd.h"
#include "liveview/ZQ_RGBVideoPlayer.h"
#include "liveview/ZQ_WatchVideoWnd.h"
#include "ui_ZQ_WatchVideoWnd.h"

namespace {

using fleet::waitServing;
using ZQ_LivePageRules::DeviceAction;

const bool gInNamespace = p2ptest::enterNamespace(142);

// The hub's window services, recorded: tips, boxes (answered as the test says) and login asks.
class RecordingUi : public ZQ_UiServices {
public:
    void showTip(const QString& text, const QPoint&, const QSize&, int) override { tips << text; }
    int runMessageBox(BoxIcon, const QString& title, const QString& text, const QString&, const QString&) override
    {
        boxes << title + "|" + text;
        return answer;
    }
    void showLoginDlg() override { ++logins; }
    void hideLoginDlg() override {}
    QRect mainWindowGeometry() const override { return QRect(0, 0, 1124, 700); }
    bool isCameraRecording() const override { return false; }
    QStringList tips, boxes;
    int logins = 0;
    int answer = kOk;
};

// Catches the desktop's browser calls.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

// Reads the program's database file with the sqlite3 program.
std::string sqlite(const std::string& sql)
{
    const std::string cmd = "sqlite3 '" + widgettest::Env::dir().toStdString() + "/Data/db_lumivant.db' \"" + sql + "\"";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    std::string out;
    char buf[256];
    while (pipe && fgets(buf, sizeof buf, pipe.get()) != nullptr)
        out += buf;
    return out;
}

// Runs `fn` on the menu that pops up next (the page opens menus with exec at the cursor).
void onNextPopup(std::function<void(QMenu*)> fn)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, fn] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            timer->stop();
            timer->deleteLater();
            fn(menu);
        }
    });
    timer->start();
}

QStringList texts(QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions())
        out << a->text();
    return out;
}

QAction* entry(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

class LivePage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!gInNamespace)
            return;
        s_fleet = new fleet::Fleet(142);
        if (!s_fleet->start() || !fleet::makeClip(s_fleet->file("card.h264")))
            return;
        s_fleet->setVideo(s_fleet->file("card.h264"));
        livetest::setRecordDir(QString::fromStdString(s_fleet->file("records")));
        for (int i = 0; i < 3; ++i)
            s_camsims.push_back(s_fleet->addP2P(livetest::did(40 + i)));
        s_handAdded = s_fleet->addP2P(livetest::did(43));  // added by hand in the add dialog
        // One camera whose settings also hold a viewer account (role 3), which the test logs in
        // with.
        s_viewer = s_fleet->addP2P(livetest::did(49), {},
                                   std::string("user1_name=viewer\nuser1_pwd=") + fleet::kPassword + "\n");
    }
    static void TearDownTestSuite()
    {
        delete s_fleet;
        s_fleet = nullptr;
    }
    void SetUp() override
    {
        if (!gInNamespace)
            LV_SKIP_OR_FAIL("cannot build the network namespace here");
        LV_REQUIRE_DISPLAY();
        ASSERT_EQ(s_camsims.size(), 3u);
        for (auto* c : s_camsims)
            ASSERT_NE(c, nullptr);
        m_saved = ZQ_AppManager::Instance()->uiServices();
        ZQ_AppManager::Instance()->setUiServices(&m_ui);
        ZQ_AppManager::Instance()->setScreenLocked(false);
    }
    void TearDown() override
    {
        if (m_page != nullptr)
            m_page->StopAllVideo();
        m_page.reset();
        ZQ_AppManager::Instance()->setScreenLocked(false);
        ZQ_AppManager::Instance()->setUiServices(m_saved);
    }
    void makePage()
    {
        m_page = std::make_unique<ZQ_WatchVideoWnd>();
        m_page->resize(1124, 700);
        m_page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page.get()));
    }
    // The cameras of the fleet, stored once (the device manager keeps them) with rows on the page.
    QList<ZQ_Camera*> cameras()
    {
        if (s_cameras.isEmpty())
            for (int i = 0; i < 3; ++i)
                s_cameras << livetest::addCamera(*s_camsims[i], QString("Live %1").arg(i));
        return s_cameras;
    }
    bool allConnected()
    {
        return waitServing([&] {
            for (ZQ_Camera* c : cameras())
                if (c == nullptr || !c->isConnectOK())
                    return false;
            return true;
        }, 60000);
    }
    ZQ_MutiVideoWnd* wall() const { return m_page->videoWall(); }

    static inline fleet::Fleet* s_fleet = nullptr;
    static inline std::vector<fleet::Camsim*> s_camsims;
    static inline fleet::Camsim* s_viewer = nullptr;
    static inline fleet::Camsim* s_handAdded = nullptr;
    static inline QList<ZQ_Camera*> s_cameras;
    RecordingUi m_ui;
    ZQ_UiServices* m_saved = nullptr;
    std::unique_ptr<ZQ_WatchVideoWnd> m_page;
};

TEST_F(LivePage, FormButtonsLayoutsAndTheLockAction)
{
    // Built with the screen locked the wall keeps code 16, and the unlock dialog is asked for.
    ZQ_AppManager::Instance()->setScreenLocked(true);
    makePage();
    EXPECT_EQ(wall()->layoutCode(), 16);
    EXPECT_GE(m_ui.logins, 1);
    ZQ_AppManager::Instance()->setScreenLocked(false);
    m_page.reset();
    makePage();
    EXPECT_EQ(wall()->layoutCode(), 1);

    Ui::ZQ_WatchVideoWnd* f = m_page->form();
    struct Tip { QPushButton* button; const char* tip; };
    const Tip tips[] = {{f->btnAdd, "Add camera"}, {f->btnSwitch1, "One screen"}, {f->btnSwitch4, "Four screen"},
                        {f->btnSwitch16, "Nine screen"}, {f->btnSwitchM, "Swicth more screen"},
                        {f->btnFullScreen, "Full screen"}, {f->btnStart, ""}};
    for (const Tip& t : tips) {
        EXPECT_EQ(t.button->toolTip(), t.tip) << t.button->objectName().toStdString();
        EXPECT_TRUE(t.button->text().isEmpty());
    }
    EXPECT_EQ(f->stackedWidget_leftAll->width(), 230);
    EXPECT_EQ(f->btnAdd->size(), QSize(60, 60));
    EXPECT_EQ(f->label_addCamera->text(), "Add Camera");
    EXPECT_TRUE(f->treeWidget_device_list->isHeaderHidden());
    EXPECT_TRUE(f->treeWidget_device_list->alternatingRowColors());
    EXPECT_TRUE(m_page->styleSheet().contains("watch_layout_9.png")) << "watch_video.css not applied";
    EXPECT_TRUE(f->btnStart->styleSheet().contains("blue_start_40.png"));

    // Layout buttons react to the press; btnSwitch16 gives 3 x 3.
    QTest::mousePress(f->btnSwitch16, Qt::LeftButton);
    EXPECT_EQ(wall()->layoutCode(), 8);
    EXPECT_EQ(wall()->cellsOfLayout(), 9);
    QTest::mouseRelease(f->btnSwitch16, Qt::LeftButton);
    QTest::mousePress(f->btnSwitch4, Qt::LeftButton);
    EXPECT_EQ(wall()->layoutCode(), 4);
    QTest::mouseRelease(f->btnSwitch4, Qt::LeftButton);
    QTest::mousePress(f->btnSwitch1, Qt::LeftButton);
    EXPECT_EQ(wall()->layoutCode(), 1);
    QTest::mouseRelease(f->btnSwitch1, Qt::LeftButton);

    // The layout menu: "6", "8", "16", "25", "36" give codes 5, 7, 16, 25, 36.
    const struct { const char* text; int code; } more[] = {{"6", 5}, {"8", 7}, {"16", 16}, {"25", 25}, {"36", 36}};
    for (const auto& m : more) {
        QStringList seen;
        QString name;
        onNextPopup([&](QMenu* menu) {
            seen = texts(menu);
            name = menu->objectName();
            if (QAction* a = entry(menu, m.text))
                a->trigger();
            menu->close();
        });
        m_page->slot_btnSwitchMoreWndClicked();
        EXPECT_EQ(seen, QStringList({"6", "8", "16", "25", "36"}));
        EXPECT_EQ(name, "chooseWndNumMenu");
        EXPECT_EQ(wall()->layoutCode(), m.code);
    }

    // The lock action: the box, then the lock; later actions ask for the unlock dialog instead.
    m_page->slot_btnLockAppClicked();
    ASSERT_EQ(m_ui.boxes.size(), 1);
    EXPECT_TRUE(m_ui.boxes[0].contains("<h1> You lock screen succeed! </h1><p><h4> You need input password when you "
                                       "operate the app next time </h4>"))
        << m_ui.boxes[0].toStdString();
    EXPECT_TRUE(ZQ_AppManager::Instance()->IsScreenLocked());
    const int logins = m_ui.logins;
    QTest::mousePress(f->btnSwitch4, Qt::LeftButton);
    QTest::mouseRelease(f->btnSwitch4, Qt::LeftButton);
    EXPECT_EQ(wall()->layoutCode(), 36);
    EXPECT_EQ(m_ui.logins, logins + 1);
    m_page->slot_btnLockAppClicked();  // already locked: the unlock dialog, no second box
    EXPECT_EQ(m_ui.boxes.size(), 1);
    EXPECT_EQ(m_ui.logins, logins + 2);
}

TEST_F(LivePage, TreeGesturesPlayTipReconnectSelectAndEnlarge)
{
    makePage();
    const QList<ZQ_Camera*> cams = cameras();
    for (ZQ_Camera* c : cams)
        m_page->slot_succeedAddOneDevice(c);
    ASSERT_TRUE(allConnected());
    CDeviceTree* tree = m_page->deviceTree();
    CDeviceTreeRow* row0 = tree->getDeviceRowItem(cams[0]);
    ASSERT_NE(row0, nullptr);

    // camsim floods alarm events the whole time.
    std::atomic<bool> flood{true};
    std::thread flooder([&] {
        while (flood.load()) {
            for (fleet::Camsim* c : s_camsims)
                kill(c->child->pid(), SIGUSR1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });

    QTest::mouseDClick(row0, Qt::LeftButton);
    EXPECT_TRUE(waitServing([&] { return cams[0]->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 1; }, 5000));
    EXPECT_EQ(wall()->cellIndexOf(cams[0]), 0);
    EXPECT_TRUE(m_ui.tips.isEmpty());
    // Again: the tip, nothing else.
    QTest::mouseDClick(row0, Qt::LeftButton);
    EXPECT_EQ(m_ui.tips, QStringList({"The Camera is Playing!"}));
    EXPECT_EQ(wall()->playingCellCount(), 1);

    // A disconnected camera is reconnected and not played.
    CDeviceTreeRow* row2 = tree->getDeviceRowItem(cams[2]);
    cams[2]->handleDisconnect();
    ASSERT_TRUE(waitServing([&] { return !cams[2]->isConnectOK(); }, 10000));
    QTest::mouseDClick(row2, Qt::LeftButton);
    EXPECT_TRUE(waitServing([&] { return cams[2]->isConnectOK(); }, 30000));
    EXPECT_EQ(wall()->cellIndexOf(cams[2]), -1);

    // A second camera: code 4; a press on its row selects its cell.
    QTest::mouseDClick(tree->getDeviceRowItem(cams[1]), Qt::LeftButton);
    ASSERT_TRUE(waitServing([&] { return wall()->isCellPlaying(1); }, 5000));
    EXPECT_EQ(wall()->layoutCode(), 4);
    QTest::mousePress(tree->getDeviceRowItem(cams[1]), Qt::LeftButton);
    QTest::mouseRelease(tree->getDeviceRowItem(cams[1]), Qt::LeftButton);
    EXPECT_TRUE(wall()->cell(1)->isSelected());
    EXPECT_FALSE(wall()->cell(0)->isSelected());
    EXPECT_FALSE(wall()->isEnlarged());
    // In code 1 a press enlarges the camera's cell.
    wall()->swichWnd(1);
    QTest::mousePress(tree->getDeviceRowItem(cams[1]), Qt::LeftButton);
    QTest::mouseRelease(tree->getDeviceRowItem(cams[1]), Qt::LeftButton);
    EXPECT_TRUE(wall()->isEnlarged());
    EXPECT_TRUE(wall()->cell(1)->isVisible());
    EXPECT_EQ(wall()->cell(1)->geometry(), QRect(QPoint(0, 0), wall()->size()));
    // A camera no cell holds: nothing.
    m_page->slot_leftPressed_device(cams[2], nullptr);
    EXPECT_TRUE(wall()->cell(1)->isVisible());

    flood = false;
    flooder.join();
    EXPECT_TRUE(widgettest::saveShot(m_page.get(), "page_playing"));
}

TEST_F(LivePage, DeviceMenuEntriesActionsAndBrowseAddress)
{
    makePage();
    const QList<ZQ_Camera*> cams = cameras();
    ASSERT_TRUE(allConnected());
    // A device reached by address (nobody answers there) and one whose stored address carries more
    // than a host.
    ZQ_DeviceInfo ip;
    ip.name = "Gate";
    ip.did = "192.168.77.5";
    ip.port = 8081;
    ip.isp2p = 0;
    ip.dev_group_id = 4;
    ZQ_Camera* gate = ZQ_DeviceManger::instance()->addDeviceInfo(&ip);
    ASSERT_NE(gate, nullptr);
    ip.name = "Sly";
    ip.did = "evil.example/x?a=1";
    ip.port = 80;
    ZQ_Camera* sly = ZQ_DeviceManger::instance()->addDeviceInfo(&ip);
    ASSERT_NE(sly, nullptr);

    auto menuOf = [&](ZQ_Camera* c) {
        std::unique_ptr<QMenu> menu(m_page->createDeviceMenu(c, m_page.get()));
        EXPECT_EQ(menu->objectName(), "deviceRightMenu");
        return texts(menu.get()).join(" | ");
    };
    EXPECT_EQ(menuOf(cams[0]), "Disconnect | Edit device | Advanced settings | Alarm settings | Play");
    m_page->playVideo(cams[0]);
    ASSERT_TRUE(waitServing([&] { return cams[0]->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 1; }, 5000));
    EXPECT_EQ(menuOf(cams[0]), "Disconnect | Edit device | Advanced settings | Alarm settings | Stop");
    EXPECT_EQ(menuOf(gate), "Connect | Edit device | Web browse");

    // The entry chosen decides, not its text: Stop, Play, Disconnect and Connect through the menu.
    auto choose = [&](ZQ_Camera* c, const QString& text) {
        onNextPopup([&](QMenu* menu) {
            QAction* a = entry(menu, text);
            if (a != nullptr)
                a->trigger();
            menu->close();
            EXPECT_NE(a, nullptr) << text.toStdString() << " not in " << texts(menu).join(" | ").toStdString();
        });
        m_page->slot_rightPressed_device(c, nullptr);
    };
    choose(cams[0], "Stop");
    EXPECT_TRUE(waitServing([&] { return cams[0]->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 0; }, 5000));
    EXPECT_EQ(wall()->cellIndexOf(cams[0]), -1);
    choose(cams[0], "Play");
    EXPECT_TRUE(waitServing([&] { return cams[0]->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 1; }, 5000));
    choose(cams[0], "Disconnect");
    EXPECT_TRUE(waitServing([&] { return !cams[0]->isConnectOK(); }, 10000));
    choose(cams[0], "Connect");
    EXPECT_TRUE(waitServing([&] { return cams[0]->isConnectOK(); }, 30000));

    // Alarm settings: the dialog runs modally over the page on its first tab, and is closed by its
    // title bar's button.
    {
        int tabShown = -1;
        modaltest::ModalCloser closer([&](QWidget* w) {
            if (auto* tabs = w->findChild<QTabWidget*>("tabWidget"))
                tabShown = tabs->currentIndex();
            w->close();
        });
        choose(cams[0], "Alarm settings");
        ASSERT_EQ(closer.seen().size(), 1u);
        EXPECT_EQ(closer.seen()[0].className, "ZQ_DeviceAlarmSetDlg");
        EXPECT_EQ(closer.seen()[0].title, "Alarm Settings");
        EXPECT_TRUE(closer.seen()[0].modal);
        EXPECT_EQ(tabShown, 0);
    }

    // Web browse: the address from its parts; a stored address with a path opens nothing.
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("http", &catcher, "open");
    choose(gate, "Web browse");
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0].toString(), "http://192.168.77.5:8081");
    m_page->runDeviceAction(sly, DeviceAction::WebBrowse);
    EXPECT_EQ(catcher.urls.size(), 1);
    QDesktopServices::unsetUrlHandler("http");

    // A non-administrator login (camsim's viewer account): no settings entries.
    ASSERT_NE(s_viewer, nullptr) << "the viewer's camsim did not start";
    ZQ_DeviceInfo v;
    v.name = "Viewer";
    v.did = QString::fromStdString(livetest::did(49));
    v.isp2p = 1;
    v.user = "viewer";
    v.pwd = fleet::kPassword;
    v.dev_group_id = 3;
    ZQ_Camera* viewer = ZQ_DeviceManger::instance()->addDeviceInfo(&v);
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(waitServing([&] { return viewer->isConnectOK(); }, 30000));
    viewer->getCameraUserInfo2();
    ASSERT_TRUE(waitServing([&] { return viewer->getLoginUserRole() == 3; }, 10000))
        << "role " << viewer->getLoginUserRole();
    EXPECT_EQ(menuOf(viewer), "Disconnect | Edit device | Play");
    ZQ_DeviceManger::instance()->removeCamera(viewer);

    ZQ_DeviceManger::instance()->removeCamera(gate);
    ZQ_DeviceManger::instance()->removeCamera(sly);
}

TEST_F(LivePage, GroupMenuAddRenameDeleteAndRefusals)
{
    makePage();
    const QList<ZQ_Camera*> cams = cameras();
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    CDeviceTree* tree = m_page->deviceTree();
    EXPECT_EQ(ZQ_WatchVideoWnd::groupMenuEntries(1), QStringList({"Add group"}));
    EXPECT_EQ(ZQ_WatchVideoWnd::groupMenuEntries(4), QStringList({"Add device"}));
    EXPECT_EQ(ZQ_WatchVideoWnd::groupMenuEntries(9), QStringList({"Rename group", "Delete group", "Add device"}));

    // "Add group" on group 1 through the menu: New Group(4), its rename field open.
    ASSERT_EQ(manager->getGroupCount(), 4);
    QStringList seen;
    onNextPopup([&](QMenu* menu) {
        seen = texts(menu);
        if (QAction* a = entry(menu, "Add group"))
            a->trigger();
        menu->close();
    });
    m_page->slot_groupRButtonClicked(tree->getGroupRowItem(1));
    EXPECT_EQ(seen, QStringList({"Add group"}));
    ASSERT_EQ(manager->getGroupCount(), 5);
    ZQ_GroupInfo* g4 = manager->getAllGroup().last();
    EXPECT_EQ(g4->group_name, "New Group(4)");
    EXPECT_EQ(g4->father_group_id, 1);
    ASSERT_NE(tree->getGroupRowItem(g4->group_id), nullptr);
    EXPECT_TRUE(tree->getGroupRowItem(g4->group_id)->isEditing());

    // A second, then the first deleted: the count names the second, so the next takes (6).
    ZQ_GroupInfo* g5 = m_page->showAddGroupDlg(manager->getGroupInfo(1));
    ASSERT_NE(g5, nullptr);
    EXPECT_EQ(g5->group_name, "New Group(5)");
    // Its cameras: move two cameras into g4 first.
    for (ZQ_Camera* c : {cams[0], cams[1]}) {
        ZQ_DeviceInfo info = c->getDeviceInfo();
        const int old = info.dev_group_id;
        info.dev_group_id = g4->group_id;
        c->setDeviceInfo(info);
        ASSERT_EQ(manager->updateCamera(c, old), 1);
        m_page->slot_succeedUpdateOneDevice(c, old);
    }
    EXPECT_EQ(tree->getDeviceItem(cams[0])->parent(), tree->getGroupItem(g4->group_id));

    // Rename through the menu opens the row's field.
    tree->getGroupRowItem(g5->group_id)->setEditMode(false);
    onNextPopup([&](QMenu* menu) {
        seen = texts(menu);
        if (QAction* a = entry(menu, "Rename group"))
            a->trigger();
        menu->close();
    });
    m_page->slot_groupRButtonClicked(tree->getGroupRowItem(g5->group_id));
    EXPECT_EQ(seen, QStringList({"Rename group", "Delete group", "Add device"}));
    EXPECT_TRUE(tree->getGroupRowItem(g5->group_id)->isEditing());

    // Deleting: refused for a default group; cancelled; confirmed, the cameras go to group 3 in
    // the tree and in tab_device.
    m_page->slot_DeleteOneGroup(manager->getGroupInfo(3));
    EXPECT_EQ(m_ui.boxes.last(), "Tips|Can not delete the default group!");
    EXPECT_NE(manager->getGroupInfo(3), nullptr);
    m_ui.answer = ZQ_UiServices::kCancel;
    m_page->slot_DeleteOneGroup(g4);
    EXPECT_EQ(m_ui.boxes.last(), "Tips|Are you sure to delete the group?");
    EXPECT_NE(manager->getGroupInfo(g4->group_id), nullptr);
    m_ui.answer = ZQ_UiServices::kOk;
    QSignalSpy changed(m_page.get(), &ZQ_WatchVideoWnd::sig_deviceGroupsChanged);
    const int g4id = g4->group_id;
    onNextPopup([&](QMenu* menu) {
        if (QAction* a = entry(menu, "Delete group"))
            a->trigger();
        menu->close();
    });
    m_page->slot_groupRButtonClicked(tree->getGroupRowItem(g4id));
    EXPECT_EQ(manager->getGroupInfo(g4id), nullptr);
    EXPECT_EQ(tree->getGroupItem(g4id), nullptr);
    EXPECT_EQ(changed.count(), 1);
    for (ZQ_Camera* c : {cams[0], cams[1]}) {
        EXPECT_EQ(c->getDeviceInfo().dev_group_id, 3);
        ASSERT_NE(tree->getDeviceItem(c), nullptr);
        EXPECT_EQ(tree->getDeviceItem(c)->parent(), tree->getGroupItem(3));
        EXPECT_EQ(sqlite("select dev_group_id from tab_device where did='" + c->getDeviceInfo().did.toStdString() + "';"),
                  "3\n");
    }
    const ZQ_GroupInfo* g6 = m_page->showAddGroupDlg(manager->getGroupInfo(2));
    ASSERT_NE(g6, nullptr);
    EXPECT_EQ(g6->group_name, "New Group(6)");
    EXPECT_EQ(g6->father_group_id, 2);
}

TEST_F(LivePage, PlayAndStopAllFullScreenAndCallbacks)
{
    makePage();
    const QList<ZQ_Camera*> cams = cameras();
    for (ZQ_Camera* c : cams)
        if (m_page->deviceTree()->getDeviceItem(c) == nullptr)
            m_page->slot_succeedAddOneDevice(c);
    ASSERT_TRUE(allConnected());
    Ui::ZQ_WatchVideoWnd* f = m_page->form();

    // Play all: every connected camera, in tree order; the button shows stop.
    QTest::mousePress(f->btnStart, Qt::LeftButton);
    QTest::mouseRelease(f->btnStart, Qt::LeftButton);
    EXPECT_TRUE(waitServing([&] { return wall()->playingCellCount() == 3; }, 10000));
    EXPECT_EQ(wall()->layoutCode(), 4);
    EXPECT_EQ(m_page->connectedCamerasInTreeOrder().size(), 3);
    EXPECT_TRUE(f->btnStart->styleSheet().contains("blue_stop_40.png")) << f->btnStart->styleSheet().toStdString();
    EXPECT_TRUE(widgettest::saveShot(m_page.get(), "page_play_all"));

    // Full screen by the button, left by Escape; the wall refits on return.
    QTest::mousePress(f->btnFullScreen, Qt::LeftButton);
    QTest::mouseRelease(f->btnFullScreen, Qt::LeftButton);
    const QRect screen = m_page->screen()->geometry();
    ASSERT_TRUE(waitServing([&] { return wall()->isWindow() && wall()->geometry() == screen; }, 5000));
    QTest::keyClick(wall(), Qt::Key_Escape);
    ASSERT_TRUE(waitServing([&] { return !wall()->isWindow(); }, 5000));
    EXPECT_TRUE(waitServing([&] { return wall()->size() == f->widget_mutiVideo->size(); }, 5000));
    EXPECT_EQ(wall()->layoutCode(), 4);

    // Stop all: every cell.
    QTest::mousePress(f->btnStart, Qt::LeftButton);
    QTest::mouseRelease(f->btnStart, Qt::LeftButton);
    EXPECT_TRUE(waitServing([&] { return !wall()->isHasCameraPlaying(); }, 10000));
    EXPECT_TRUE(f->btnStart->styleSheet().contains("blue_start_40.png"));

    // The edit dialog's callbacks: a changed group stops the camera and moves its row; a delete
    // stops it and takes its row.
    m_page->PlayAllVideo();
    ASSERT_TRUE(waitServing([&] { return wall()->playingCellCount() == 3; }, 10000));
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    ZQ_GroupInfo* g = manager->addGroup("Porch", 1);
    ASSERT_NE(g, nullptr);
    m_page->deviceTree()->onGroupAddedToFatherGroup(g, 1);
    ZQ_DeviceInfo info = cams[1]->getDeviceInfo();
    const int old = info.dev_group_id;
    info.name = "Live 1 renamed";
    cams[1]->setDeviceInfo(info);
    ASSERT_EQ(manager->updateCamera(cams[1], old), 1);
    m_page->slot_succeedUpdateOneDevice(cams[1], old);
    EXPECT_TRUE(wall()->isCellPlaying(wall()->cellIndexOf(cams[1])));  // same group: rows only
    info.dev_group_id = g->group_id;
    cams[1]->setDeviceInfo(info);
    ASSERT_EQ(manager->updateCamera(cams[1], old), 1);
    m_page->slot_succeedUpdateOneDevice(cams[1], old);
    EXPECT_EQ(wall()->cellIndexOf(cams[1]), -1);
    EXPECT_EQ(m_page->deviceTree()->getDeviceItem(cams[1])->parent(), m_page->deviceTree()->getGroupItem(g->group_id));
    m_page->slot_succeedDeleteOneDevice(cams[2]);
    EXPECT_EQ(wall()->cellIndexOf(cams[2]), -1);
    EXPECT_EQ(m_page->deviceTree()->getDeviceItem(cams[2]), nullptr);
    m_page->slot_succeedAddOneDevice(cams[2]);
    EXPECT_NE(m_page->deviceTree()->getDeviceItem(cams[2]), nullptr);
    m_page->slot_succeedAddOneDevice(nullptr);
    m_page->slot_succeedDeleteOneDevice(nullptr);
    m_page->slot_succeedUpdateOneDevice(nullptr, 3);
}

TEST_F(LivePage, DialogsAddACameraThatPlaysAndDeletingThePlanStopsPlanRecordingsOnly)
{
    makePage();
    const QList<ZQ_Camera*> cams = cameras();
    for (ZQ_Camera* c : cams)
        if (m_page->deviceTree()->getDeviceItem(c) == nullptr)
            m_page->slot_succeedAddOneDevice(c);
    ASSERT_TRUE(allConnected());
    ASSERT_NE(s_handAdded, nullptr);
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();

    // A camsim camera typed into the add dialog (opened without parent, as the page does): the
    // dialog tells the page, the row appears under group 3 and a double-click plays it.
    {
        ZQ_AddDeviceDlg dlg(nullptr);
        dlg.setGroup(3);
        dlg.findChild<QLineEdit*>("lineEdit_edit_cameraName")->setText("By hand");
        dlg.findChild<QLineEdit*>("lineEdit_edit_DID")->setText(QString::fromStdString(s_handAdded->did));
        dlg.findChild<QLineEdit*>("lineEdit_edit_username")->setText("admin");
        dlg.findChild<QLineEdit*>("lineEdit_edit_password")->setText(fleet::kPassword);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        m_ui.answer = ZQ_UiServices::kOk;
        QTest::mousePress(dlg.findChild<QPushButton*>("pushButton_edit_add"), Qt::LeftButton);
    }
    ZQ_Camera* added = manager->getCamera(QString::fromStdString(s_handAdded->did));
    ASSERT_NE(added, nullptr) << m_ui.tips.join(" / ").toStdString();
    CDeviceTreeRow* row = m_page->deviceTree()->getDeviceRowItem(added);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(m_page->deviceTree()->getDeviceItem(added)->parent(), m_page->deviceTree()->getGroupItem(3));
    ASSERT_TRUE(waitServing([&] { return added->isConnectOK(); }, 30000));
    QTest::mouseDClick(row, Qt::LeftButton);
    EXPECT_TRUE(waitServing([&] { return added->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 1; }, 10000));
    EXPECT_GE(wall()->cellIndexOf(added), 0);

    ZQ_DBManager* db = ZQ_AppManager::Db();
    m_page->PlayAllVideo();
    ASSERT_TRUE(waitServing([&] {
        for (ZQ_Camera* c : cams)
            if (c->getStatus(CAMERA_STATUS_LIVE_VIDEO) != 1)
                return false;
        return true;
    }, 10000));
    const int handCell = wall()->cellIndexOf(cams[1]);
    ASSERT_GE(handCell, 0);
    ASSERT_TRUE(wall()->cell(handCell)->startWndRecord(3));
    // A plan in force over the whole week, checked now: plan recordings start in the playing
    // cells; one cell records by hand. The plan is put in force after the hand recording began:
    // the wall checks plans every 10 s by itself, and on a loaded machine its check could come
    // first and record that cell by plan.
    ZQ_PlanRecordInfo plan;
    plan.name = "Always";
    plan.create_time = "2026-12-16_10:00:00";
    for (int d = 0; d < 7; ++d)
        for (int q = 0; q < 96; ++q)
            plan.set15MinutesFlag(d, q, true);
    ASSERT_TRUE(db->InsertOnePlanRecord(&plan));
    ASSERT_TRUE(db->UpdateSysSettingValue("nPlanRecordID", "Always"));
    db->m_bPlanCheckEnabled = true;
    wall()->slot_checkPlanRecord();
    for (ZQ_Camera* c : {cams[0], cams[2], added}) {
        EXPECT_EQ(c->getStatus(CAMERA_STATUS_RECORD), 1) << c->did().toStdString();
        EXPECT_EQ(c->getRecordType(), 1);
    }
    EXPECT_EQ(cams[1]->getRecordType(), 3);
    EXPECT_TRUE(waitServing([&] { return !QDir(cams[0]->getRecordDir()).entryList({"P_*"}, QDir::Files).isEmpty(); }, 5000));

    // Deleting the plan in force through the plan dialog stops plan recordings only.
    {
        ZQ_LocalPlanRecordDlg dlg(nullptr);
        dlg.resize(954, 461);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        QTableView* table = dlg.findChild<QTableView*>();
        ASSERT_NE(table, nullptr);
        int planRow = -1;
        for (int r = 0; r < table->model()->rowCount(); ++r)
            if (table->model()->index(r, 1).data().toString() == "Always")
                planRow = r;
        ASSERT_GE(planRow, 0);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualRect(table->model()->index(planRow, 1)).center());
        m_ui.answer = ZQ_UiServices::kOk;
        QTest::mousePress(dlg.findChild<QPushButton*>("pushButton_delete"), Qt::LeftButton);
    }
    EXPECT_EQ(db->GetPlanRecord(QString("Always")), nullptr);
    for (ZQ_Camera* c : {cams[0], cams[2], added})
        EXPECT_EQ(c->getStatus(CAMERA_STATUS_RECORD), 0) << c->did().toStdString();
    EXPECT_EQ(cams[1]->getStatus(CAMERA_STATUS_RECORD), 1);
    EXPECT_EQ(cams[1]->getRecordType(), 3);
    EXPECT_TRUE(m_page->isHasCameraRecording());
    wall()->cell(handCell)->stopWndRecord(3);
    EXPECT_FALSE(m_page->isHasCameraRecording());
    manager->removeCamera(added);
}

// The database refuses the new group's row (a trigger): the page says "Add group failed!", and
// neither the device manager, the table nor the tree gains a group; once the table takes rows
// again the same menu entry adds the group.
TEST_F(LivePage, AddGroupRefusedByTheDatabaseAddsNothing)
{
    makePage();
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    CDeviceTree* tree = m_page->deviceTree();
    const int groups = manager->getGroupCount();
    const std::string rows = sqlite("select count(*) from tab_group;");
    const int children = tree->getGroupItem(1)->childCount();
    ASSERT_EQ(sqlite("create trigger refuse_group before insert on tab_group "
                     "begin select raise(abort, 'refused'); end;"),
              "");
    const auto addThroughMenu = [&] {
        onNextPopup([&](QMenu* menu) {
            if (QAction* a = entry(menu, "Add group"))
                a->trigger();
            menu->close();
        });
        m_page->slot_groupRButtonClicked(tree->getGroupRowItem(1));
    };
    m_ui.boxes.clear();
    addThroughMenu();
    ASSERT_EQ(m_ui.boxes.size(), 1);
    EXPECT_TRUE(m_ui.boxes.last().endsWith("|Add group failed!")) << m_ui.boxes.last().toStdString();
    EXPECT_EQ(manager->getGroupCount(), groups);
    EXPECT_EQ(sqlite("select count(*) from tab_group;"), rows);
    EXPECT_EQ(tree->getGroupItem(1)->childCount(), children);

    ASSERT_EQ(sqlite("drop trigger refuse_group;"), "");
    m_ui.boxes.clear();
    addThroughMenu();
    EXPECT_TRUE(m_ui.boxes.isEmpty());
    ASSERT_EQ(manager->getGroupCount(), groups + 1);
    ZQ_GroupInfo* added = manager->getAllGroup().last();
    EXPECT_EQ(tree->getGroupItem(1)->childCount(), children + 1);
    EXPECT_NE(tree->getGroupItem(added->group_id), nullptr);
    m_ui.answer = ZQ_UiServices::kOk;
    m_page->slot_DeleteOneGroup(added);
    EXPECT_EQ(manager->getGroupCount(), groups);
}

}  // namespace

#include "test_page.moc"

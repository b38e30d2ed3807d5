// A device tree filled from a real database through the device manager (the seeded groups, user
// sub-groups and P2P and IP devices made here), with camsim cameras behind every device, in this
// test's own network namespace (the P2P server stand-in, P2P camsims by device ID, address-mode
// camsims on 127.0.0.1): rows go from "Connecting" in olive to "Connected" in red as camsim
// answers and back to olive when one is stopped, an IP row shows its host without the port, and a
// thumbnail the camera refreshed on connecting shows up. The playback page's two trees match the
// live page's fill, also after a rename. A screenshot of the filled tree is kept.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QTabWidget>
#include <QTest>

#include <signal.h>

#include <atomic>
#include <memory>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "CamsimFleet.h"
#include "TreeTestSupport.h"
#include "WidgetTestEnv.h"
#include "camera/ZQ_DeviceManger.h"
#include "devicetree/ZQ_DragIcon.h"
#include "playback/ZQ_PlayBackWnd.h"
#include "ui_CDeviceTreeRow.h"

using treetest::picture;

namespace {

// Before any thread starts, so that every thread of the test lives in it.
const bool gInNamespace = p2ptest::enterNamespace(132);

const QString kOlive = "color:rgb(139,139,76);font-size:10px;";
const QString kRed = "color:rgb(255,0,0);font-size:10px;";

// A paused camsim holds its answers back (the kernel still takes its packets).
void pause(const fleet::Camsim* c)
{
    kill(c->child->pid(), SIGSTOP);
}
void resume(const fleet::Camsim* c)
{
    kill(c->child->pid(), SIGCONT);
}

QImage marker(QColor colour)
{
    QImage img(64, 48, QImage::Format_RGB32);
    img.fill(colour);
    QPainter p(&img);
    p.fillRect(20, 12, 24, 24, Qt::white);
    return img;
}

QColor centreOf(const QPixmap& pm)
{
    return pm.isNull() ? QColor() : QColor(pm.toImage().pixel(pm.width() / 4, pm.height() / 2));
}

// JPEG shifts colours a little.
bool isBlue(const QColor& c)
{
    return c.isValid() && c.blue() > 200 && c.red() < 40 && c.green() < 40;
}

struct Statuses {
    QString text;
    QString style;
};

Statuses shown(CDeviceTreeRow* row)
{
    return {row->form()->label_status->text(), row->form()->label_status->styleSheet()};
}

}  // namespace

TEST(DeviceTreeCamsim, RowsFollowRealCamerasFromTheDatabase)
{
    if (!gInNamespace)
        LV_SKIP_OR_FAIL("cannot build the network namespace here");
    fleet::Fleet cams(132);
    ASSERT_TRUE(cams.start());
    // camsim A answers snapshots with a blue picture: the thumbnail the camera takes when asked.
    const std::string bluePath = cams.file("blue.jpg");
    ASSERT_TRUE(marker(Qt::blue).save(QString::fromStdString(bluePath), "JPEG", 95));
    const fleet::Camsim* camA = cams.addAddress({"--snapshot", bluePath});
    const fleet::Camsim* camB = cams.addAddress();
    const fleet::Camsim* camC = cams.addP2P("VXL-000501-ROWAB");
    const fleet::Camsim* camD = cams.addP2P("VXL-000502-ROWAB");
    for (const fleet::Camsim* c : {camA, camB, camC, camD})
        ASSERT_NE(c, nullptr);

    // Held back until the tree shows the devices, so the rows start before "Connected".
    for (const fleet::Camsim* c : {camA, camB, camC, camD})
        pause(c);
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    ZQ_GroupInfo* garden = manager->addGroup("Garden", 2);
    ZQ_GroupInfo* hall = manager->addGroup("Hall", 1);
    ASSERT_NE(garden, nullptr);
    ASSERT_NE(hall, nullptr);
    auto add = [&](const QString& name, const fleet::Camsim* c, int group) {
        ZQ_DeviceInfo info;
        info.name = name;
        info.did = QString::fromStdString(c->did);
        info.port = c->p2p ? 80 : c->port;
        info.isp2p = c->p2p ? 1 : 0;
        info.user = "admin";
        info.pwd = fleet::kPassword;
        info.dev_group_id = group;
        return manager->addDeviceInfo(&info);
    };
    // Two IP devices on one host: a camsim answers on each port.
    ZQ_Camera* gate = add("Gate", camA, garden->group_id);
    ZQ_Camera* shed = add("Shed", camB, 4);
    ZQ_Camera* stairs = add("Stairs", camC, hall->group_id);
    ZQ_Camera* attic = add("Attic", camD, 3);
    // However the test ends, the cameras go after the tree that shows them and before the P2P
    // library they use.
    struct Removal {
        ZQ_DeviceManger* manager;
        std::vector<ZQ_Camera*> cameras;
        ~Removal()
        {
            for (ZQ_Camera* c : cameras) {
                if (c != nullptr) {
                    EXPECT_EQ(manager->removeCamera(c), 1);
                }
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    } removal{manager, {gate, shed, stairs, attic}};
    for (ZQ_Camera* c : {gate, shed, stairs, attic})
        ASSERT_NE(c, nullptr);

    CDeviceTree live;
    ZQ_PlayBackWnd::fillDeviceTree(&live);
    live.resize(300, 520);
    live.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&live));
    CDeviceTreeRow* gateRow = live.getDeviceRowItem(gate);
    CDeviceTreeRow* shedRow = live.getDeviceRowItem(shed);
    CDeviceTreeRow* stairsRow = live.getDeviceRowItem(stairs);
    CDeviceTreeRow* atticRow = live.getDeviceRowItem(attic);
    for (CDeviceTreeRow* r : {gateRow, shedRow, stairsRow, atticRow})
        ASSERT_NE(r, nullptr);
    const std::vector<CDeviceTreeRow*> rows = {gateRow, shedRow, stairsRow, atticRow};

    // The seeded groups in id order, user groups under their parents, devices under their groups.
    const QString shape = picture(&live);
    EXPECT_TRUE(shape.startsWith("1(")) << shape.toStdString();
    EXPECT_NE(shape.indexOf(QString("%1(1)[Stairs]").arg(hall->group_id)), -1) << shape.toStdString();
    EXPECT_NE(shape.indexOf(QString("%1(1)[Gate]").arg(garden->group_id)), -1) << shape.toStdString();
    EXPECT_NE(shape.indexOf("4(1)[Shed]"), -1) << shape.toStdString();
    EXPECT_NE(shape.indexOf("3(1)[Attic]"), -1) << shape.toStdString();

    // An IP row shows its host without the port; a P2P row its device ID.
    QApplication::processEvents();
    EXPECT_EQ(gateRow->form()->label_detail->text(), "127.0.0.1");
    EXPECT_EQ(stairsRow->form()->label_detail->text(), "VXL-000501-ROWAB");
    EXPECT_EQ(gateRow->form()->label_name->text(), "Gate");

    // While camsim holds back: "Connecting" in olive. Then "Connected" in red, every state on the
    // way olive.
    const QString connecting = ZQ_AppManager::GetDeviceStatusStringByValue(1);
    const QString connected = ZQ_AppManager::GetDeviceStatusStringByValue(11);
    // Every state a row passes through on its way, in order of appearance.
    std::map<CDeviceTreeRow*, std::vector<Statuses>> seen;
    auto note = [&](CDeviceTreeRow* r) {
        const Statuses now = shown(r);
        std::vector<Statuses>& v = seen[r];
        if (v.empty() || v.back().text != now.text || v.back().style != now.style)
            v.push_back(now);
        return now;
    };
    auto noteAll = [&] {
        bool all = true;
        for (CDeviceTreeRow* r : rows)
            all = note(r).text == connected && all;
        return all;
    };
    noteAll();
    widgettest::waitFor([&] { noteAll(); return false; }, 100);
    for (const fleet::Camsim* c : {camA, camB, camC, camD})
        resume(c);
    // An address device's connection test waits 3 seconds for its answer and does not try again;
    // on a slow machine the pause can outlast it, and the caller connects again as the program's
    // user would ("Connect Failed" in olive on the way).
    auto retryFailed = [&] {
        for (ZQ_Camera* c : {gate, shed})
            if (c->getStatus(CAMERA_STATUS_CONNECT) == CAMERA_CONNECT_FAILED)
                c->connectToDevice();
    };
    ASSERT_TRUE(widgettest::waitFor([&] { retryFailed(); return noteAll(); }, 60000))
        << shown(gateRow).text.toStdString() << " / " << shown(shedRow).text.toStdString() << " / "
        << shown(stairsRow).text.toStdString() << " / " << shown(atticRow).text.toStdString();
    for (CDeviceTreeRow* r : rows) {
        const std::vector<Statuses>& v = seen[r];
        ASSERT_GE(v.size(), 2u) << "no state before connected";
        std::string states;
        for (const Statuses& st : v)
            states += st.text.toStdString() + "; ";
        SCOPED_TRACE(r->getCamera()->getDeviceInfo().name.toStdString() + ": " + states);
        std::cout << "row " << r->getCamera()->getDeviceInfo().name.toStdString() << ": " << states << std::endl;
        // "Connecting" while the connect runs (after "Connect Failed" when an address device's
        // first test ran out before the tree showed and the caller connected again).
        bool wasConnecting = false;
        for (size_t i = 0; i + 1 < v.size(); ++i)
            wasConnecting = wasConnecting || v[i].text == connecting;
        EXPECT_TRUE(wasConnecting);
        for (size_t i = 0; i + 1 < v.size(); ++i) {
            EXPECT_NE(v[i].text, connected);
            EXPECT_EQ(v[i].style, kOlive) << v[i].text.toStdString();
        }
        EXPECT_EQ(v.back().style, kRed);
    }
    // The camera refreshes its thumbnail from a snapshot; the next connected message, raised on
    // another thread as the device SDK does, makes the row read it again.
    // The picture is announced on the camera's own thread: counted directly, read here.
    // Shared with the connection: the camera outlives this count.
    auto picturesPtr = std::make_shared<std::atomic<int>>(0);
    std::atomic<int>& pictures = *picturesPtr;
    QObject::connect(gate, QOverload<const QString&, const QImage*, void*>::of(&ZQ_Camera::sig_getOneImage),
                     gate, [picturesPtr](const QString&, const QImage*, void*) { ++*picturesPtr; },
                     Qt::DirectConnection);
    ASSERT_EQ(gate->startAction(ACTION_GET_SNAPSHOT, nullptr), 1);
    ASSERT_TRUE(widgettest::waitFor([&] { return pictures.load() > 0; }, 10000));
    EXPECT_FALSE(isBlue(centreOf(gateRow->dragIcon()->pixmap(Qt::ReturnByValue))));
    std::thread sdk([&] { emit gate->sig_cameraConnectStatusChanged(gate->did(), 11, gate); });
    sdk.join();
    ASSERT_TRUE(widgettest::waitFor(
        [&] { return isBlue(centreOf(gateRow->dragIcon()->pixmap(Qt::ReturnByValue))); }, 5000));

    ASSERT_TRUE(widgettest::saveShot(&live, "device_tree_filled"));

    // camsim B (by address) and D (P2P) stop: their rows go back to olive, the others stay red.
    for (const fleet::Camsim* c : {camB, camD})
        c->child->stop(SIGTERM, 3000);
    ASSERT_TRUE(widgettest::waitFor(
        [&] { return shown(shedRow).text != connected && shown(atticRow).text != connected; }, 30000))
        << shown(shedRow).text.toStdString() << " / " << shown(atticRow).text.toStdString();
    for (CDeviceTreeRow* r : {shedRow, atticRow})
        EXPECT_EQ(shown(r).style, kOlive) << shown(r).text.toStdString();
    for (CDeviceTreeRow* r : {gateRow, stairsRow}) {
        EXPECT_EQ(shown(r).text, connected);
        EXPECT_EQ(shown(r).style, kRed);
    }
    ASSERT_TRUE(widgettest::saveShot(&live, "device_tree_one_stopped"));

    // Removing one of the two devices on 127.0.0.1 leaves the other's row.
    live.onDeviceRemoved(shed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(live.getDeviceItem(shed), nullptr);
    EXPECT_NE(live.getDeviceItem(gate), nullptr);
}

TEST(PlaybackPage, TreesMatchTheLivePagesAfterUpdateAndRename)
{
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    ZQ_GroupInfo* porch = manager->addGroup("Playback porch", 1);
    ASSERT_NE(porch, nullptr);
    ZQ_DeviceInfo info;
    info.name = "Porch cam";
    info.did = "LVSIM-000003-ROWAB";
    info.isp2p = 1;
    info.dev_group_id = porch->group_id;
    ASSERT_NE(manager->addDeviceInfo(&info), nullptr);

    ZQ_PlayBackWnd page;
    ASSERT_EQ(page.tabs()->count(), 2);
    EXPECT_EQ(page.tabs()->widget(0)->findChild<CDeviceTree*>(), page.localTree());
    EXPECT_EQ(page.tabs()->widget(1)->findChild<CDeviceTree*>(), page.sdCardTree());

    CDeviceTree live;
    ZQ_PlayBackWnd::fillDeviceTree(&live);
    EXPECT_EQ(picture(page.localTree()), picture(&live));
    EXPECT_EQ(picture(page.sdCardTree()), picture(&live));

    // A group added later appears after the update, in both trees, local tree first.
    ASSERT_NE(manager->addGroup("Playback cellar", 2), nullptr);
    page.slot_updateDeviceList();
    ZQ_PlayBackWnd::fillDeviceTree(&live);
    EXPECT_EQ(picture(page.localTree()), picture(&live));
    EXPECT_EQ(picture(page.sdCardTree()), picture(&live));

    // A rename on the live tree's row: after the update the playback rows show the new name.
    CGroupRowWgt* row = live.getGroupRowItem(porch->group_id);
    ASSERT_NE(row, nullptr);
    row->setEditMode(true);
    row->nameEdit()->setText("Playback veranda");
    QTest::mousePress(row->saveButton(), Qt::LeftButton);
    page.slot_updateDeviceList();
    for (CDeviceTree* t : {page.localTree(), page.sdCardTree()}) {
        CGroupRowWgt* r = t->getGroupRowItem(porch->group_id);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->nameLabel()->text(), "Playback veranda");
    }
    ZQ_PlayBackWnd::fillDeviceTree(&live);
    EXPECT_EQ(picture(page.localTree()), picture(&live));
}

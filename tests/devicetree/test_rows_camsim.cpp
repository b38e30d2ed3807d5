// A device tree filled from a real database through the device manager (the seeded groups, user
// sub-groups and P2P and IP devices made here), with camsim in address mode behind the IP devices:
// rows go from "Connecting" in olive to "Connected" in red as camsim answers and back when it is
// stopped, an IP row shows its host without the port, and a thumbnail the camera refreshed on
// connecting shows up. The playback page's two trees match the live page's fill, also after a
// rename. A screenshot of the filled tree is kept.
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
#include <iostream>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "TreeTestSupport.h"
#include "WidgetTestEnv.h"
#include "camera/ZQ_DeviceManger.h"
#include "devicesdk_channel/ChannelE2E.h"
#include "playback/ZQ_PlayBackWnd.h"
#include "shell/ZQ_DragIcon.h"
#include "ui_CDeviceTreeRow.h"

using treetest::picture;

namespace {

const char kPassword[] = "row-test-pw";
const QString kOlive = "color:rgb(139,139,76);font-size:10px;";
const QString kRed = "color:rgb(255,0,0);font-size:10px;";

class Camsim {
public:
    Camsim(const std::string& dir, int n, const std::string& snapshot = std::string())
    {
        const char* bin = getenv("LV_BINARY_DIR");
        const std::string exe = std::string(bin ? bin : ".") + "/bin/camsim";
        const std::string tag = std::to_string(n);
        m_child = std::make_unique<chtest::Child>(
            std::vector<std::string>{exe, "--address", "127.0.0.1:0", "--settings", dir + "/cam" + tag + ".conf", "--log",
                                     dir + "/requests" + tag + ".log", "--talk-out", dir + "/talk" + tag + ".raw",
                                     "--snapshot", snapshot.empty() ? dir + "/none.jpg" : snapshot},
            std::vector<std::string>{std::string("CAMSIM_PASSWORD=") + kPassword}, dir + "/camsim" + tag + ".err");
        if (m_child->said("address mode on", 5000)) {
            std::smatch m;
            const std::string err = m_child->err();
            if (std::regex_search(err, m, std::regex("address mode on 127\\.0\\.0\\.1:([0-9]+)")))
                port = std::stoi(m[1]);
        }
    }
    void stop() { m_child->stop(SIGTERM, 3000); }
    // A paused camsim holds its answers back (the kernel still takes the connection).
    void pause() { kill(m_child->pid(), SIGSTOP); }
    void resume() { kill(m_child->pid(), SIGCONT); }
    std::string err() const { return m_child->err(); }
    int port = 0;

private:
    std::unique_ptr<chtest::Child> m_child;
};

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
    const std::string dir = widgettest::Env::dir().toStdString();
    // camsim A answers snapshots with a blue picture: the thumbnail the camera takes when asked.
    const std::string bluePath = dir + "/blue.jpg";
    ASSERT_TRUE(marker(Qt::blue).save(QString::fromStdString(bluePath), "JPEG", 95));
    ASSERT_TRUE(marker(Qt::darkGray).save(QString::fromStdString(dir + "/none.jpg"), "JPEG", 95));
    Camsim camA(dir, 1, bluePath), camB(dir, 2);
    ASSERT_GT(camA.port, 0) << camA.err();
    ASSERT_GT(camB.port, 0) << camB.err();

    // Held back until the tree shows the devices, so the rows start before "Connected".
    camA.pause();
    camB.pause();
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    ZQ_GroupInfo* garden = manager->addGroup("Garden", 2);
    ZQ_GroupInfo* hall = manager->addGroup("Hall", 1);
    ASSERT_NE(garden, nullptr);
    ASSERT_NE(hall, nullptr);
    auto add = [&](const QString& name, const QString& did, int port, bool p2p, int group) {
        ZQ_DeviceInfo info;
        info.name = name;
        info.did = did;
        info.port = port;
        info.isp2p = p2p ? 1 : 0;
        info.pwd = kPassword;
        info.dev_group_id = group;
        return manager->addDeviceInfo(&info);
    };
    // Two IP devices on one host: camsim answers on both ports.
    ZQ_Camera* gate = add("Gate", "127.0.0.1", camA.port, false, garden->group_id);
    ZQ_Camera* shed = add("Shed", "127.0.0.1", camB.port, false, 4);
    ZQ_Camera* stairs = add("Stairs", "LVSIM-000001-ROWAB", 0, true, hall->group_id);
    ZQ_Camera* attic = add("Attic", "LVSIM-000002-ROWAB", 0, true, 3);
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
    ASSERT_NE(gateRow, nullptr);
    ASSERT_NE(shedRow, nullptr);
    ASSERT_NE(stairsRow, nullptr);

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
    EXPECT_EQ(stairsRow->form()->label_detail->text(), "LVSIM-000001-ROWAB");
    EXPECT_EQ(gateRow->form()->label_name->text(), "Gate");

    // Before camsim answers: not connected, olive. Then connected, red, with the new thumbnail.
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
    for (CDeviceTreeRow* r : {gateRow, shedRow})
        note(r);
    widgettest::waitFor([&] { note(gateRow); note(shedRow); return false; }, 300);
    camA.resume();
    camB.resume();
    ASSERT_TRUE(widgettest::waitFor(
        [&] { return note(gateRow).text == connected && note(shedRow).text == connected; }, 15000))
        << shown(gateRow).text.toStdString() << " / " << shown(shedRow).text.toStdString();
    for (CDeviceTreeRow* r : {gateRow, shedRow}) {
        const std::vector<Statuses>& v = seen[r];
        ASSERT_GE(v.size(), 2u) << "no state before connected";
        std::string states;
        for (const Statuses& st : v)
            states += st.text.toStdString() + "; ";
        std::cout << "row " << r->getCamera()->getDeviceInfo().name.toStdString() << ": " << states << std::endl;
        for (size_t i = 0; i + 1 < v.size(); ++i) {
            EXPECT_NE(v[i].text, connected);
            EXPECT_EQ(v[i].style, kOlive) << v[i].text.toStdString();
        }
        EXPECT_EQ(v.back().style, kRed);
    }
    // The camera refreshes its thumbnail from a snapshot; the next connected message, raised on
    // another thread as the device SDK does, makes the row read it again.
    // The picture is announced on the camera's own thread: counted directly, read here.
    std::atomic<int> pictures{0};
    QObject::connect(gate, QOverload<const QString&, const QImage*, void*>::of(&ZQ_Camera::sig_getOneImage),
                     gate, [&](const QString&, const QImage*, void*) { ++pictures; }, Qt::DirectConnection);
    ASSERT_EQ(gate->startAction(ACTION_GET_SNAPSHOT, nullptr), 1);
    ASSERT_TRUE(widgettest::waitFor([&] { return pictures.load() > 0; }, 10000));
    EXPECT_FALSE(isBlue(centreOf(gateRow->dragIcon()->pixmap(Qt::ReturnByValue))));
    std::thread sdk([&] { emit gate->sig_cameraConnectStatusChanged(gate->did(), 11, gate); });
    sdk.join();
    ASSERT_TRUE(widgettest::waitFor(
        [&] { return isBlue(centreOf(gateRow->dragIcon()->pixmap(Qt::ReturnByValue))); }, 5000));
    // The P2P devices have no camsim behind them: never connected, olive.
    EXPECT_NE(shown(stairsRow).text, connected);
    EXPECT_EQ(shown(stairsRow).style, kOlive);

    ASSERT_TRUE(widgettest::saveShot(&live, "device_tree_filled"));

    // camsim B stops: its row goes back to olive, A's stays red.
    camB.stop();
    ASSERT_TRUE(widgettest::waitFor([&] { return shown(shedRow).text != connected; }, 20000));
    EXPECT_EQ(shown(shedRow).style, kOlive);
    EXPECT_EQ(shown(gateRow).text, connected);
    EXPECT_EQ(shown(gateRow).style, kRed);
    ASSERT_TRUE(widgettest::saveShot(&live, "device_tree_one_stopped"));

    // Removing one of the two devices on 127.0.0.1 leaves the other's row.
    live.onDeviceRemoved(shed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(live.getDeviceItem(shed), nullptr);
    EXPECT_NE(live.getDeviceItem(gate), nullptr);

    camA.stop();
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

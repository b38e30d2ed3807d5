// The add-device dialog against the test's own copy of the installed database, through the
// program's device manager: the refusals in the order of their checks (each a tip, nothing
// stored), setGroup and the tabs, and camsim cameras added by hand whose rows land in tab_device,
// whose camera connects, and of which the live page is told.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "DialogTestSupport.h"
#include "LivePageProbe.h"
#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "core/records/ZQ_GroupInfo.h"
#include "enrolment/ZQ_AddDeviceDlg.h"

namespace {

using dlgtest::field;

struct Entry {
    const char* name;
    const char* did;
    const char* port;
    const char* user;
    const char* pwd;
};

void fill(ZQ_AddDeviceDlg& dlg, const Entry& e)
{
    field<QLineEdit>(dlg, "lineEdit_edit_cameraName")->setText(e.name);
    field<QLineEdit>(dlg, "lineEdit_edit_DID")->setText(e.did);
    field<QLineEdit>(dlg, "lineEdit_edit_Port")->setText(e.port);
    field<QLineEdit>(dlg, "lineEdit_edit_username")->setText(e.user);
    field<QLineEdit>(dlg, "lineEdit_edit_password")->setText(e.pwd);
}

int deviceRows()
{
    return std::stoi(dlgtest::sql("select count(*) from tab_device;"));
}

// Clicks a tab caption as the user does (the tab bar's click signal, also on the current tab).
void clickTab(ZQ_AddDeviceDlg& dlg, int index)
{
    QTabBar* bar = field<QTabWidget>(dlg, "tabWidget_lanSearch")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

TEST(AddDevice, RefusalsInTheOrderOfTheChecksStoreNothing)
{
    dlgtest::RecordedUi ui;
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    // Two devices already there for the duplicate checks.
    ZQ_DeviceInfo p2p;
    p2p.name = "Known";
    p2p.did = "LVSIM-000091-DUPAA";
    p2p.isp2p = 1;
    p2p.dev_group_id = 3;
    ZQ_DeviceInfo ip;
    ip.name = "Known IP";
    ip.did = "10.20.30.40";
    ip.port = 8081;
    ip.isp2p = 0;
    ip.dev_group_id = 4;
    ASSERT_NE(manager->addDeviceInfo(&p2p), nullptr);
    ASSERT_NE(manager->addDeviceInfo(&ip), nullptr);

    struct Case {
        const char* what;
        int tab;  // 0 P2P, 1 IP
        Entry entry;
        int result;
        std::vector<QString> tips;
    };
    const Case cases[] = {
        {"no user", 0, {"Cam", "LVSIM-000001-AAAAA", "", "", "pw"}, -1, {"user name cannot be empty!"}},
        {"no user, no DID", 0, {"", "", "", "", ""}, -1, {"user name cannot be empty!"}},
        {"no DID", 0, {"Cam", "", "", "admin", "pw"}, -2, {"input did invalid!"}},
        {"no address", 1, {"Cam", "", "80", "admin", "pw"}, -2, {"input did invalid!"}},
        {"DID of 10", 0, {"Cam", "ABCDE12345", "", "admin", "pw"}, -3, {"input did invalid!"}},
        {"no name", 0, {"", "LVSIM-000001-AAAAA", "", "admin", "pw"}, -6, {"input camera name invalid!"}},
        {"no name, host name", 1, {"", "cam.example", "80", "admin", "pw"}, -6,
         {"IP input invalid!", "input camera name invalid!"}},
        {"same DID", 0, {"Cam", "LVSIM-000091-DUPAA", "", "admin", "pw"}, -4,
         {"Save failed for the device already exists!"}},
        {"same address and port", 1, {"Cam", "10.20.30.40", "8081", "admin", "pw"}, -5,
         {"Save failed for the device already exists!"}},
        // Too short an address passes the dialog's warning and is refused by the device manager.
        {"three-part address", 1, {"Cam", "1.2.3", "80", "admin", "pw"}, 0, {"IP input invalid!", "Save failed!"}},
    };
    LivePageProbe page;
    const int before = deviceRows();
    for (const Case& c : cases) {
        ui.ui.tips.clear();
        ui.ui.boxes.clear();
        ZQ_AddDeviceDlg dlg;
        clickTab(dlg, c.tab);
        ASSERT_EQ(dlg.cameraType(), c.tab) << c.what;
        fill(dlg, c.entry);
        EXPECT_EQ(dlg.SaveTheCameraInfoToDB(), c.result) << c.what;
        EXPECT_EQ(ui.tipTexts(), c.tips) << c.what;
        EXPECT_TRUE(ui.ui.boxes.empty()) << c.what;
    }
    EXPECT_EQ(deviceRows(), before);
    EXPECT_TRUE(page.added.empty());
    // A DID of 11 characters passes the dialog's own check.
    ui.ui.tips.clear();
    ZQ_AddDeviceDlg dlg;
    fill(dlg, {"Eleven", "ABCDE123456", "", "admin", ""});
    ui.ui.boxAnswer = ZQ_UiServices::kCancel;
    EXPECT_EQ(dlg.SaveTheCameraInfoToDB(), 0);
    EXPECT_EQ(ui.tipTexts(), std::vector<QString>{});
    EXPECT_EQ(dlgtest::sql("select name, isp2p, port, pwd, dev_group_id from tab_device where did='ABCDE123456';"),
              "Eleven|1|80||3");
    ASSERT_EQ(page.added.size(), 1u);
    EXPECT_EQ(page.added[0], manager->getCamera("ABCDE123456"));
    // Cancel kept the dialog's entries: the same save again is a duplicate.
    EXPECT_EQ(dlg.SaveTheCameraInfoToDB(), -4);
    EXPECT_EQ(ui.lastTip(), "Save failed for the device already exists!");
}

TEST(AddDevice, SetGroupAndTabsChooseTheKindAndEmptyTheFields)
{
    dlgtest::RecordedUi ui;
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    ZQ_GroupInfo* yard = manager->addGroup("Yard", 2);
    ZQ_GroupInfo* porch = manager->addGroup("Porch", 1);
    ASSERT_NE(yard, nullptr);
    ASSERT_NE(porch, nullptr);

    ZQ_AddDeviceDlg dlg;
    auto* user = field<QLineEdit>(dlg, "lineEdit_edit_username");
    auto* group = field<QComboBox>(dlg, "comboBox_edit_CameraGroup");
    auto* tabs = field<QTabWidget>(dlg, "tabWidget_lanSearch");
    auto* didLabel = field<QLabel>(dlg, "label_edit_DID");
    EXPECT_EQ(dlg.windowTitle(), "Add Devices");
    EXPECT_EQ(user->text(), "admin");
    EXPECT_EQ(didLabel->text(), "DID");
    EXPECT_EQ(field<QLineEdit>(dlg, "lineEdit_edit_password")->echoMode(), QLineEdit::Password);
    // Only sub-groups of the P2P branch; the top-level groups are not offered.
    QStringList names;
    for (int i = 0; i < group->count(); ++i)
        names << group->itemText(i);
    EXPECT_TRUE(names.contains("Porch"));
    EXPECT_FALSE(names.contains("Yard"));
    EXPECT_EQ(names.first(), manager->getGroupInfo(3)->group_name);

    // A sub-group of the address branch: the IP tab, the port shown, every field emptied.
    field<QLineEdit>(dlg, "lineEdit_edit_cameraName")->setText("typed");
    dlg.setGroup(yard->group_id);
    dlg.show();
    EXPECT_EQ(dlg.cameraType(), 1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(didLabel->text(), "DDNS/IP");
    EXPECT_TRUE(field<QLineEdit>(dlg, "lineEdit_edit_Port")->isVisible());
    EXPECT_EQ(user->text(), "");
    EXPECT_EQ(field<QLineEdit>(dlg, "lineEdit_edit_cameraName")->text(), "");
    EXPECT_EQ(group->currentText(), "Yard");

    // Back to a P2P sub-group.
    dlg.setGroup(porch->group_id);
    EXPECT_EQ(dlg.cameraType(), 0);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(field<QLineEdit>(dlg, "lineEdit_edit_Port")->isVisible());
    EXPECT_EQ(group->currentText(), "Porch");

    // An unknown group and a top-level group change nothing but the stored id.
    field<QLineEdit>(dlg, "lineEdit_edit_cameraName")->setText("kept");
    dlg.setGroup(9999);
    dlg.setGroup(1);
    EXPECT_EQ(dlg.cameraType(), 0);
    EXPECT_EQ(group->currentText(), "Porch");
    EXPECT_EQ(field<QLineEdit>(dlg, "lineEdit_edit_cameraName")->text(), "kept");
    EXPECT_EQ(dlg.groupId(), 1);

    // A click on a tab caption, the current one too, empties the fields.
    clickTab(dlg, 0);
    EXPECT_EQ(field<QLineEdit>(dlg, "lineEdit_edit_cameraName")->text(), "");
    clickTab(dlg, 1);
    EXPECT_EQ(dlg.cameraType(), 1);
    EXPECT_EQ(field<QComboBox>(dlg, "comboBox_edit_camereType")->currentIndex(), 1);
    // The camera-type box moves the tab too.
    field<QComboBox>(dlg, "comboBox_edit_camereType")->setCurrentIndex(0);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(didLabel->text(), "DID");
}

TEST(AddDevice, CamsimCameraAddedByHandIsStoredConnectsAndReachesTheLivePage)
{
    dlgtest::Camsim cam("add1");
    ASSERT_GT(cam.port, 0) << cam.err();
    dlgtest::RecordedUi ui;
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    ZQ_GroupInfo* drive = manager->addGroup("Drive", 2);
    ASSERT_NE(drive, nullptr);
    LivePageProbe page;

    ZQ_AddDeviceDlg dlg;
    dlg.setGroup(drive->group_id);
    fill(dlg, {"Driveway", "127.0.0.1", std::to_string(cam.port).c_str(), "admin", dlgtest::Camsim::kPassword});
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    ui.ui.boxAnswer = ZQ_UiServices::kOk;
    // The button acts on the press.
    QTest::mousePress(field<QPushButton>(dlg, "pushButton_edit_add"), Qt::LeftButton);

    ZQ_Camera* camera = manager->getCamera("127.0.0.1", cam.port);
    ASSERT_NE(camera, nullptr) << ui.lastTip().toStdString();
    EXPECT_EQ(dlgtest::sql("select name, isp2p, port, user, pwd, dev_group_id from tab_device where did='127.0.0.1' and port="
                           + std::to_string(cam.port) + ";"),
              "Driveway|0|" + std::to_string(cam.port) + "|admin|" + dlgtest::Camsim::kPassword + "|"
                  + std::to_string(drive->group_id));
    ASSERT_EQ(page.added.size(), 1u);
    EXPECT_EQ(page.added[0], camera);
    EXPECT_TRUE(manager->getCamerasInGroup(drive->group_id).contains(camera));
    ASSERT_EQ(ui.ui.boxes.size(), 1u);
    EXPECT_EQ(ui.ui.boxes[0].text, "Save Success, Do you want close the dialog?");
    EXPECT_FALSE(dlg.isVisible());  // Ok closed it
    EXPECT_TRUE(widgettest::waitFor([&] { return camera->isConnectOK(); }, 20000)) << cam.err();
}

}  // namespace

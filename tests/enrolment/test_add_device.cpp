// The add-device dialog, opened from the live page's "Add camera" button or a group's "Add
// device" as the program opens it, against the test's own copy of the installed database,
// through the program's device manager: the refusals in the order of their checks (each a tip,
// nothing stored), the accepted saves with the rows they store, the eye and the remembered
// password, setGroup and the tabs, and a camsim camera added by hand whose row lands in
// tab_device, whose camera connects, and which the live and playback pages show.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "DialogTestSupport.h"
#include "EnrolmentPages.h"
#include "OutputKeeper.h"
#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "core/records/ZQ_GroupInfo.h"
#include "enrolment/ZQ_AddDeviceDlg.h"
#include "widgets/ZQ_StatePicture.h"

namespace {

using dlgtest::field;

// The output of the whole program run (all the dialogs' tests) may hold none of the passwords the
// tests store or type (short ones such as "pw" would match ordinary words and are left out).
const bool gKeeping = (::testing::AddGlobalTestEnvironment(new dlgtest::OutputKeeper(
                           {dlgtest::Camsim::kPassword, "remembered-secret-1", "typed-pw", "stored-secret-9",
                            "ppppppppppppppppppppp", "pppppppppppppppppppp"})),
                       true);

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
        {"DID of 10", 0, {"Cam", "AB-1234-CD", "", "admin", "pw"}, -3, {"input did invalid!"}},
        {"10 typed, 11 normalised, refused by the library", 0, {"Cam", "ABCDE12345", "", "admin", "pw"}, -9,
         {"input did invalid!"}},
        {"no name", 0, {"", "LVSIM-000001-AAAAA", "", "admin", "pw"}, -6, {"input camera name invalid!"}},
        {"no name, host name", 1, {"", "cam.example", "80", "admin", "pw"}, -6,
         {"IP input invalid!", "input camera name invalid!"}},
        {"same DID", 0, {"Cam", "LVSIM-000091-DUPAA", "", "admin", "pw"}, -4,
         {"Save failed for the device already exists!"}},
        {"same address and port", 1, {"Cam", "10.20.30.40", "8081", "admin", "pw"}, -5,
         {"Save failed for the device already exists!"}},
        // Too short an address passes the dialog's warning and is refused by the device manager.
        {"three-part address", 1, {"Cam", "1.2.3", "80", "admin", "pw"}, 0, {"IP input invalid!", "Save failed!"}},
        // A text that cannot be a host name stops at the warning.
        {"host with a blank", 1, {"Cam", "cam example", "80", "admin", "pw"}, -7, {"IP input invalid!"}},
        {"address with a blank before", 1, {"Cam", " 10.0.0.1", "80", "admin", "pw"}, -7, {"IP input invalid!"}},
        {"host with a slash", 1, {"Cam", "cam/../x", "80", "admin", "pw"}, -7, {"IP input invalid!"}},
        {"host with an at", 1, {"Cam", "user@cam.example", "80", "admin", "pw"}, -7, {"IP input invalid!"}},
        {"host with a colon", 1, {"Cam", "cam.example:81", "80", "admin", "pw"}, -7, {"IP input invalid!"}},
        {"host with a question mark", 1, {"Cam", "cam?x=1", "80", "admin", "pw"}, -7, {"IP input invalid!"}},
        {"host with a hash", 1, {"Cam", "cam#x", "80", "admin", "pw"}, -7, {"IP input invalid!"}},
        {"host with a percent", 1, {"Cam", "cam%2fx", "80", "admin", "pw"}, -7, {"IP input invalid!"}},
        {"host with a control character", 1, {"Cam", "cam\x01x", "80", "admin", "pw"}, -7, {"IP input invalid!"}},
        {"host with an empty label", 1, {"Cam", "cam..example", "80", "admin", "pw"}, -7, {"IP input invalid!"}},
        {"bad host and bad port", 1, {"Cam", "cam x", "0", "admin", "pw"}, -7, {"IP input invalid!"}},
        // The port of a device reached by address.
        {"port not a number", 1, {"Cam", "10.0.0.9", "8o", "admin", "pw"}, -8, {"Port input invalid!"}},
        {"port 0", 1, {"Cam", "10.0.0.9", "0", "admin", "pw"}, -8, {"Port input invalid!"}},
        {"port 65536", 1, {"Cam", "10.0.0.9", "65536", "admin", "pw"}, -8, {"Port input invalid!"}},
        {"no port", 1, {"Cam", "10.0.0.9", "", "admin", "pw"}, -8, {"Port input invalid!"}},
        {"host name, port 0", 1, {"Cam", "cam.example", "0", "admin", "pw"}, -8,
         {"IP input invalid!", "Port input invalid!"}},
        // Device IDs in the P2P library's form and under its check.
        {"DID of blanks", 0, {"Cam", "   ", "", "admin", "pw"}, -2, {"input did invalid!"}},
        {"DID of 10 once normalised", 0, {"Cam", " ab1234cd ", "", "admin", "pw"}, -3, {"input did invalid!"}},
        {"DID the library refuses", 0, {"Cam", "ABCDE123456", "", "admin", "pw"}, -9, {"input did invalid!"}},
        {"DID of three dashes", 0, {"Cam", "AB-1-CD-2345", "", "admin", "pw"}, -9, {"input did invalid!"}},
        {"same DID in other case", 0, {"Cam", "lvsim-000091-dupaa", "", "admin", "pw"}, -4,
         {"Save failed for the device already exists!"}},
        {"same DID without dashes", 0, {"Cam", " lvsim000091dupaa ", "", "admin", "pw"}, -4,
         {"Save failed for the device already exists!"}},
        // The edit dialog's checks of user and password, after the dialog's own.
        {"user of 32", 0, {"Cam", "AB-00001-CD", "", "uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu", "pw"}, -10,
         {"The username exceeds the maximum number of characters!"}},
        {"password of 21", 1, {"Cam", "10.0.0.9", "80", "admin", "ppppppppppppppppppppp"}, -10,
         {"The password exceeds the maximum number of characters!"}},
        {"quote in user", 0, {"Cam", "AB-00001-CD", "", "ad'min", "pw"}, -10,
         {"The username cannot contain charracter:'  &"}},
        {"amp in password", 0, {"Cam", "AB-00001-CD", "", "admin", "p&w"}, -10,
         {"The password cannot contain charracter:'  &"}},
        {"duplicate before a long user", 0, {"Cam", "LVSIM-000091-DUPAA", "", "uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu", "pw"},
         -4, {"Save failed for the device already exists!"}},
        {"no name before a quote", 0, {"", "AB-00001-CD", "", "ad'min", "pw"}, -6, {"input camera name invalid!"}},
    };
    dlgtest::Pages pages;
    const int before = deviceRows();
    const int cameras = manager->getAllCamera().size();
    for (const Case& c : cases) {
        ui.ui.tips.clear();
        ui.ui.boxes.clear();
        EXPECT_TRUE(pages.addCamera([&](ZQ_AddDeviceDlg* dlg) {
            clickTab(*dlg, c.tab);
            ASSERT_EQ(dlg->cameraType(), c.tab) << c.what;
            fill(*dlg, c.entry);
            EXPECT_EQ(dlg->SaveTheCameraInfoToDB(), c.result) << c.what;
            EXPECT_TRUE(dlg->isVisible()) << c.what;
        })) << c.what;
        EXPECT_EQ(ui.tipTexts(), c.tips) << c.what;
        EXPECT_TRUE(ui.ui.boxes.empty()) << c.what;
    }
    EXPECT_EQ(deviceRows(), before);
    EXPECT_EQ(manager->getAllCamera().size(), cameras);
    // A DID of 11 characters passes the dialog's own check; Cancel on the question keeps the
    // dialog's entries, so the same save again is a duplicate.
    ui.ui.tips.clear();
    ui.ui.boxAnswer = ZQ_UiServices::kCancel;
    EXPECT_TRUE(pages.addCamera([&](ZQ_AddDeviceDlg* dlg) {
        fill(*dlg, {"Eleven", "AB-12345-CD", "", "admin", ""});
        EXPECT_EQ(dlg->SaveTheCameraInfoToDB(), 0);
        EXPECT_EQ(ui.tipTexts(), std::vector<QString>{});
        EXPECT_TRUE(dlg->isVisible());
        QTest::mousePress(field<QPushButton>(*dlg, "pushButton_edit_add"), Qt::LeftButton);
        EXPECT_EQ(ui.lastTip(), "Save failed for the device already exists!");
    }));
    EXPECT_EQ(dlgtest::sql("select name, isp2p, port, pwd, dev_group_id from tab_device where did='AB-12345-CD';"),
              "Eleven|1|80||3");
    ZQ_Camera* eleven = manager->getCamera("AB-12345-CD");
    ASSERT_NE(eleven, nullptr);
    EXPECT_TRUE(pages.rowUnderEverywhere(eleven, 3));
}

TEST(AddDevice, AcceptedSavesStoreTheirRowAsTyped)
{
    dlgtest::RecordedUi ui;
    ui.ui.boxAnswer = ZQ_UiServices::kCancel;
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    ZQ_GroupInfo* porch = manager->addGroup("Accepted porch", 1);
    ZQ_GroupInfo* lane = manager->addGroup("Accepted lane", 2);
    ASSERT_NE(porch, nullptr);
    ASSERT_NE(lane, nullptr);
    const std::string porchId = std::to_string(porch->group_id);
    const std::string laneId = std::to_string(lane->group_id);
    struct Case {
        const char* what;
        int tab;                // 0 P2P, 1 IP
        const char* group;      // the group chosen in the combo; null: leave it; "": a combo without items
        Entry entry;
        std::vector<QString> tips;
        const char* key;        // the did (and port) the row is found by
        std::string row;        // name|did|port|user|pwd|isp2p|dev_group_id
    };
    const std::string u31(31, 'u'), p20(20, 'p');
    const Case cases[] = {
        {"DID of 11", 0, nullptr, {"Eleven", "AB-22345-CD", "", "admin", ""}, {}, "did='AB-22345-CD'",
         "Eleven|AB-22345-CD|80|admin||1|3"},
        {"DID in small letters", 0, "Accepted porch", {"Small", "ab-22346-cd", "", "admin", "pw"}, {},
         "did='AB-22346-CD'", "Small|AB-22346-CD|80|admin|pw|1|" + porchId},
        {"DID without dashes, blanks around", 0, nullptr, {"Bare", "  ab22347cd ", "", "admin", "pw"}, {},
         "did='AB-22347-CD'", "Bare|AB-22347-CD|80|admin|pw|1|3"},
        {"DDNS host name", 1, "Accepted lane", {"Far", "cam-01.example.net", "8080", "admin", "pw"},
         {"IP input invalid!"}, "did='cam-01.example.net'", "Far|cam-01.example.net|8080|admin|pw|0|" + laneId},
        {"an address", 1, nullptr, {"Near", "10.20.30.41", "8081", "admin", "pw"}, {},
         "did='10.20.30.41' and port=8081", "Near|10.20.30.41|8081|admin|pw|0|4"},
        {"same address, another port", 1, nullptr, {"Near 2", "10.20.30.41", "8082", "admin", "pw"}, {},
         "did='10.20.30.41' and port=8082", "Near 2|10.20.30.41|8082|admin|pw|0|4"},
        {"highest port", 1, nullptr, {"High", "10.20.30.42", "65535", "admin", "pw"}, {},
         "did='10.20.30.42'", "High|10.20.30.42|65535|admin|pw|0|4"},
        // An empty combo: the default sub-group of the kind, which the trees show.
        {"P2P combo without items", 0, "", {"Top", "AB-22348-CD", "", "admin", "pw"}, {}, "did='AB-22348-CD'",
         "Top|AB-22348-CD|80|admin|pw|1|3"},
        {"IP combo without items", 1, "", {"Top IP", "10.20.30.43", "80", "admin", "pw"}, {}, "did='10.20.30.43'",
         "Top IP|10.20.30.43|80|admin|pw|0|4"},
        // Texts are not trimmed: a user of blanks and a name of one blank are taken.
        {"user of blanks, name of a blank", 0, nullptr, {" ", "AB-22349-CD", "", "   ", ""}, {},
         "did='AB-22349-CD'", " |AB-22349-CD|80|   ||1|3"},
        // Quotes, SQL and percent signs and other scripts go through bound parameters unchanged.
        {"quotes, SQL, percent, non-ASCII", 0, nullptr,
         {"Ca'; --m \"x\" %d \xc3\xbc\xe6\x9d\xb1", "AB-22350-CD", "", "\xc3\xa4" "dmin'; --", "p%s\"\xc3\xb6;--"},
         {"The username cannot contain charracter:'  &"}, nullptr, ""},
        {"quotes in the name, non-ASCII credentials", 0, nullptr,
         {"Ca'; --m \"x\" %d \xc3\xbc\xe6\x9d\xb1", "AB-22350-CD", "", "\xc3\xa4" "dmin; --", "p%s\"\xc3\xb6;--"},
         {}, "did='AB-22350-CD'",
         "Ca'; --m \"x\" %d \xc3\xbc\xe6\x9d\xb1|AB-22350-CD|80|\xc3\xa4" "dmin; --|p%s\"\xc3\xb6;--|1|3"},
        {"longest user and password", 1, nullptr, {"Long", "10.20.30.44", "80", u31.c_str(), p20.c_str()}, {},
         "did='10.20.30.44'", "Long|10.20.30.44|80|" + u31 + "|" + p20 + "|0|4"},
    };
    dlgtest::Pages pages;
    for (const Case& c : cases) {
        ui.ui.tips.clear();
        ui.ui.boxes.clear();
        const int cameras = manager->getAllCamera().size();
        EXPECT_TRUE(pages.addCamera([&](ZQ_AddDeviceDlg* dlg) {
            clickTab(*dlg, c.tab);
            fill(*dlg, c.entry);
            auto* combo = field<QComboBox>(*dlg, "comboBox_edit_CameraGroup");
            if (c.group != nullptr && *c.group == 0)
                combo->clear();
            else if (c.group != nullptr)
                combo->setCurrentText(c.group);
            QTest::mousePress(field<QPushButton>(*dlg, "pushButton_edit_add"), Qt::LeftButton);
            EXPECT_TRUE(dlg->isVisible()) << c.what;  // Cancel keeps it open
        })) << c.what;
        EXPECT_EQ(ui.tipTexts(), c.tips) << c.what;
        if (c.key == nullptr) {
            EXPECT_EQ(manager->getAllCamera().size(), cameras) << c.what;
            continue;
        }
        EXPECT_EQ(dlgtest::sql("select name, did, port, user, pwd, isp2p, dev_group_id from tab_device where "
                               + std::string(c.key) + ";"),
                  c.row)
            << c.what;
        ASSERT_EQ(manager->getAllCamera().size(), cameras + 1) << c.what;
        ZQ_Camera* added = manager->getAllCamera().last();
        EXPECT_EQ(added->getDeviceInfo().name, QString::fromUtf8(c.entry.name)) << c.what;
        // Every device added lands in a sub-group, and so in every tree.
        const int group = added->getDeviceInfo().dev_group_id;
        EXPECT_GT(group, ZQ_DeviceManger::kAddressGroup) << c.what;
        EXPECT_TRUE(pages.rowUnderEverywhere(added, group)) << c.what;
        ASSERT_EQ(ui.ui.boxes.size(), 1u) << c.what;
        EXPECT_EQ(ui.ui.boxes[0].text, "Save Success, Do you want close the dialog?");
    }
}

TEST(AddDevice, EyeShowsThePasswordAndRememberKeepsItInMemoryOnly)
{
    dlgtest::RecordedUi ui;
    dlgtest::Pages pages;
    ZQ_AppManager* hub = ZQ_AppManager::Instance();
    const QString secret = "remembered-secret-1";
    EXPECT_TRUE(pages.addCamera([&](ZQ_AddDeviceDlg* dlg) {
        auto* pwd = field<QLineEdit>(*dlg, "lineEdit_edit_password");
        auto* eye = field<QPushButton>(*dlg, "pushButton_showPwd");
        auto* remember = field<QCheckBox>(*dlg, "checkBox_edit_remeberPassword");
        EXPECT_EQ(eye->text(), "");
        EXPECT_EQ(pwd->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(dlg->isPasswordHidden());
        EXPECT_EQ(eye->styleSheet(), ZQ_StatePicture::buttonStyle(ZQ_AppManager::getImageDir(), "icon_hidepwd_46.png"));
        EXPECT_TRUE(eye->styleSheet().contains(ZQ_AppManager::getImageDir())) << eye->styleSheet().toStdString();
        EXPECT_FALSE(remember->isChecked());
        pwd->setText(secret);
        // The eye acts on the press: shown, then hidden again.
        QTest::mousePress(eye, Qt::LeftButton);
        EXPECT_EQ(pwd->echoMode(), QLineEdit::Normal);
        EXPECT_FALSE(dlg->isPasswordHidden());
        EXPECT_EQ(eye->styleSheet(), ZQ_StatePicture::buttonStyle(ZQ_AppManager::getImageDir(), "icon_showpwd_46.png"));
        QTest::mouseRelease(eye, Qt::LeftButton);
        QTest::mousePress(eye, Qt::LeftButton);
        EXPECT_EQ(pwd->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(eye->styleSheet().contains("icon_hidepwd_46.png"));
        QTest::mouseRelease(eye, Qt::LeftButton);

        // Ticked: the hub keeps the typed password; unticked, the flag goes and the text stays in
        // memory until the next tick.
        QTest::mouseClick(remember, Qt::LeftButton);
        EXPECT_TRUE(hub->m_bRememberPwd);
        EXPECT_EQ(hub->m_strRememberPwd, secret);
        QTest::mouseClick(remember, Qt::LeftButton);
        EXPECT_FALSE(hub->m_bRememberPwd);
        QTest::mouseClick(remember, Qt::LeftButton);
    }));
    // Each dialog starts unticked and masked; the remembered password is in no table of the file.
    EXPECT_TRUE(pages.addCamera([&](ZQ_AddDeviceDlg* dlg) {
        EXPECT_FALSE(field<QCheckBox>(*dlg, "checkBox_edit_remeberPassword")->isChecked());
        EXPECT_EQ(field<QLineEdit>(*dlg, "lineEdit_edit_password")->echoMode(), QLineEdit::Password);
        EXPECT_EQ(field<QLineEdit>(*dlg, "lineEdit_edit_password")->text(), "");
    }));
    EXPECT_EQ(hub->m_strRememberPwd, secret);
    EXPECT_EQ(dlgtest::sql(".dump").find(secret.toStdString()), std::string::npos);
}

TEST(AddDevice, SetGroupAndTabsChooseTheKindAndEmptyTheFields)
{
    dlgtest::RecordedUi ui;
    dlgtest::Pages pages;
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    ZQ_GroupInfo* yard = pages.subGroup("Yard", 2);
    ZQ_GroupInfo* porch = pages.subGroup("Porch", 1);
    ASSERT_NE(yard, nullptr);
    ASSERT_NE(porch, nullptr);

    // "Add camera": the P2P kind, the user "admin", the P2P branch's sub-groups only.
    EXPECT_TRUE(pages.addCamera([&](ZQ_AddDeviceDlg* dlg) {
        auto* group = field<QComboBox>(*dlg, "comboBox_edit_CameraGroup");
        EXPECT_EQ(dlg->windowTitle(), "Add Devices");
        EXPECT_EQ(dlg->cameraType(), 0);
        EXPECT_EQ(field<QLineEdit>(*dlg, "lineEdit_edit_username")->text(), "admin");
        EXPECT_EQ(field<QLabel>(*dlg, "label_edit_DID")->text(), "DID");
        EXPECT_EQ(field<QLineEdit>(*dlg, "lineEdit_edit_password")->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(field<QLineEdit>(*dlg, "lineEdit_edit_Port")->isVisible());
        QStringList names;
        for (int i = 0; i < group->count(); ++i)
            names << group->itemText(i);
        EXPECT_TRUE(names.contains("Porch"));
        EXPECT_FALSE(names.contains("Yard"));
        EXPECT_EQ(names.first(), manager->getGroupInfo(3)->group_name);
    }));

    // A sub-group of the address branch: the IP tab, the port shown, every field emptied.
    EXPECT_TRUE(pages.addDeviceInGroup(yard->group_id, [&](ZQ_AddDeviceDlg* dlg) {
        auto* group = field<QComboBox>(*dlg, "comboBox_edit_CameraGroup");
        auto* tabs = field<QTabWidget>(*dlg, "tabWidget_lanSearch");
        auto* didLabel = field<QLabel>(*dlg, "label_edit_DID");
        EXPECT_EQ(dlg->cameraType(), 1);
        EXPECT_EQ(tabs->currentIndex(), 1);
        EXPECT_EQ(field<QStackedWidget>(*dlg, "stackedWidget_IP_right")->currentWidget()->objectName(), "page_IP_Info");
        EXPECT_EQ(didLabel->text(), "DDNS/IP");
        EXPECT_TRUE(field<QLineEdit>(*dlg, "lineEdit_edit_Port")->isVisible());
        for (const char* f : {"lineEdit_edit_cameraName", "lineEdit_edit_DID", "lineEdit_edit_Port",
                              "lineEdit_edit_username", "lineEdit_edit_password"})
            EXPECT_EQ(field<QLineEdit>(*dlg, f)->text(), "") << f;
        EXPECT_EQ(group->currentText(), "Yard");

        // Then a P2P sub-group: every field emptied again.
        fill(*dlg, {"typed", "10.0.0.5", "81", "someone", "typed-pw"});
        dlg->setGroup(porch->group_id);
        EXPECT_EQ(dlg->cameraType(), 0);
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_FALSE(field<QLineEdit>(*dlg, "lineEdit_edit_Port")->isVisible());
        for (const char* f : {"lineEdit_edit_cameraName", "lineEdit_edit_DID", "lineEdit_edit_Port",
                              "lineEdit_edit_username", "lineEdit_edit_password"})
            EXPECT_EQ(field<QLineEdit>(*dlg, f)->text(), "") << f;
        EXPECT_EQ(group->currentText(), "Porch");

        // An unknown group and a top-level group change nothing but the stored id.
        field<QLineEdit>(*dlg, "lineEdit_edit_cameraName")->setText("kept");
        dlg->setGroup(9999);
        dlg->setGroup(1);
        EXPECT_EQ(dlg->cameraType(), 0);
        EXPECT_EQ(group->currentText(), "Porch");
        EXPECT_EQ(field<QLineEdit>(*dlg, "lineEdit_edit_cameraName")->text(), "kept");
        EXPECT_EQ(dlg->groupId(), 1);

        // A click on a tab caption, the current one too, empties the fields.
        clickTab(*dlg, 0);
        EXPECT_EQ(field<QLineEdit>(*dlg, "lineEdit_edit_cameraName")->text(), "");
        clickTab(*dlg, 1);
        EXPECT_EQ(dlg->cameraType(), 1);
        EXPECT_EQ(field<QComboBox>(*dlg, "comboBox_edit_camereType")->currentIndex(), 1);
        // The camera-type box moves the tab too, and rewrites the DID field from the stored
        // values: text typed since the last fill is replaced.
        field<QLineEdit>(*dlg, "lineEdit_edit_DID")->setText("typed since");
        field<QComboBox>(*dlg, "comboBox_edit_camereType")->setCurrentIndex(0);
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_EQ(didLabel->text(), "DID");
        EXPECT_EQ(field<QLineEdit>(*dlg, "lineEdit_edit_DID")->text(), "");
    }));
    EXPECT_EQ(pages.offered, QStringList({"Rename group", "Delete group", "Add device"}));
}

TEST(AddDevice, CamsimCameraAddedByHandIsStoredConnectsAndReachesThePages)
{
    dlgtest::Camsim cam("add1");
    ASSERT_GT(cam.port, 0) << cam.err();
    dlgtest::RecordedUi ui;
    dlgtest::Pages pages;
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    ZQ_GroupInfo* drive = pages.subGroup("Drive", 2);
    ASSERT_NE(drive, nullptr);

    ui.ui.boxAnswer = ZQ_UiServices::kOk;
    bool closed = false;
    EXPECT_TRUE(pages.addDeviceInGroup(drive->group_id, [&](ZQ_AddDeviceDlg* dlg) {
        fill(*dlg, {"Driveway", "127.0.0.1", std::to_string(cam.port).c_str(), "admin", dlgtest::Camsim::kPassword});
        // The button acts on the press.
        QTest::mousePress(field<QPushButton>(*dlg, "pushButton_edit_add"), Qt::LeftButton);
        closed = !dlg->isVisible();  // Ok closed it
    }));
    EXPECT_TRUE(closed);

    ZQ_Camera* camera = manager->getCamera("127.0.0.1", cam.port);
    ASSERT_NE(camera, nullptr) << ui.lastTip().toStdString();
    EXPECT_EQ(dlgtest::sql("select name, isp2p, port, user, pwd, dev_group_id from tab_device where did='127.0.0.1' and port="
                           + std::to_string(cam.port) + ";"),
              "Driveway|0|" + std::to_string(cam.port) + "|admin|" + dlgtest::Camsim::kPassword + "|"
                  + std::to_string(drive->group_id));
    EXPECT_TRUE(pages.rowUnderEverywhere(camera, drive->group_id));
    EXPECT_TRUE(manager->getCamerasInGroup(drive->group_id).contains(camera));
    ASSERT_EQ(ui.ui.boxes.size(), 1u);
    EXPECT_EQ(ui.ui.boxes[0].text, "Save Success, Do you want close the dialog?");
    EXPECT_TRUE(widgettest::waitFor([&] { return camera->isConnectOK(); }, 20000)) << cam.err();
}

}  // namespace

// The edit-device dialog, opened from the live page's device menu ("Edit device") as the program
// opens it, on cameras of the program's device manager over the test's database: what it shows for
// each kind, the password eye, the input checks as a table, a save that moves a camsim camera to
// another group (row rewritten, camera connected again, its row moved in the live tree), a save
// the database refuses (nothing half made), and delete with its question.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "DialogTestSupport.h"
#include "EnrolmentPages.h"
#include "LivePageProbe.h"
#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "core/records/ZQ_GroupInfo.h"
#include "enrolment/ZQ_DeviceEditDlg.h"
#include "widgets/ZQ_StatePicture.h"

namespace {

using dlgtest::field;

// Records the camera's connection reports. A connect that the device answers at once can be
// reported connected before the connect call itself returns; the report is what counts here.
class ConnectWatch {
public:
    explicit ConnectWatch(ZQ_Camera* cam)
    {
        QObject::connect(cam, &ZQ_Camera::sig_deviceStatusChange, &m_ctx,
                         [this](const QString&, int type, int status, void*) {
                             if (type == 10 && status == 11)
                                 ++connects;
                         });
    }
    bool waitConnected(int ms = 20000)
    {
        return widgettest::waitFor([&] { return connects > 0; }, ms);
    }
    int connects = 0;

private:
    QObject m_ctx;
};

ZQ_Camera* addDevice(const QString& name, const QString& did, int port, bool p2p, int group,
                     const QString& pwd = QStringLiteral("pw"))
{
    ZQ_DeviceInfo info;
    info.name = name;
    info.did = did;
    info.port = port;
    info.isp2p = p2p ? 1 : 0;
    info.pwd = pwd;
    info.dev_group_id = group;
    return ZQ_DeviceManger::instance()->addDeviceInfo(&info);
}

TEST(EditDevice, ShowsEachKindWithItsFixedKey)
{
    ZQ_Camera* p2p = addDevice("Stairs", "LVSIM-000101-EDITA", 0, true, 3);
    ZQ_Camera* ip = addDevice("Gate", "10.1.2.3", 8090, false, 4);
    ASSERT_NE(p2p, nullptr);
    ASSERT_NE(ip, nullptr);
    dlgtest::Pages pages;
    EXPECT_TRUE(pages.editDevice(p2p, [&](ZQ_DeviceEditDlg* d) {
        ZQ_DeviceEditDlg& dlg = *d;
        EXPECT_EQ(dlg.parentWidget(), &pages.page);
        EXPECT_EQ(dlg.windowTitle(), "Edit Device");
        EXPECT_EQ(field<QLabel>(dlg, "label_ddnsIP")->text(), "DID:");
        EXPECT_EQ(field<QLineEdit>(dlg, "lineEdit_ddnsIP")->text(), "LVSIM-000101-EDITA");
        EXPECT_FALSE(field<QLineEdit>(dlg, "lineEdit_ddnsIP")->isEnabled());
        EXPECT_FALSE(field<QComboBox>(dlg, "comboBox_deviceType")->isEnabled());
        EXPECT_EQ(field<QComboBox>(dlg, "comboBox_deviceType")->currentIndex(), 0);
        EXPECT_FALSE(field<QLineEdit>(dlg, "lineEdit_port")->isVisible());
        EXPECT_FALSE(field<QLabel>(dlg, "label_port")->isVisible());
        EXPECT_TRUE(field<QComboBox>(dlg, "comboBox_group_p2p")->isVisible());
        EXPECT_FALSE(field<QComboBox>(dlg, "comboBox_group_nop2p")->isVisible());
        EXPECT_EQ(field<QComboBox>(dlg, "comboBox_group_p2p")->currentText(),
                  ZQ_DeviceManger::instance()->getGroupInfo(3)->group_name);
        EXPECT_EQ(field<QLineEdit>(dlg, "lineEdit_deviceName")->text(), "Stairs");
        EXPECT_EQ(field<QLineEdit>(dlg, "lineEdit_password")->echoMode(), QLineEdit::Password);
    }));
    EXPECT_TRUE(pages.editDevice(ip, [&](ZQ_DeviceEditDlg* d) {
        ZQ_DeviceEditDlg& dlg = *d;
        EXPECT_EQ(field<QLabel>(dlg, "label_ddnsIP")->text(), "IP:");
        EXPECT_EQ(field<QLineEdit>(dlg, "lineEdit_ddnsIP")->text(), "10.1.2.3");
        EXPECT_TRUE(field<QLineEdit>(dlg, "lineEdit_port")->isVisible());
        EXPECT_EQ(field<QLineEdit>(dlg, "lineEdit_port")->text(), "8090");
        EXPECT_FALSE(field<QLineEdit>(dlg, "lineEdit_port")->isEnabled());
        EXPECT_EQ(field<QComboBox>(dlg, "comboBox_deviceType")->currentIndex(), 1);
        EXPECT_TRUE(field<QComboBox>(dlg, "comboBox_group_nop2p")->isVisible());
        EXPECT_FALSE(field<QComboBox>(dlg, "comboBox_group_p2p")->isVisible());
        EXPECT_EQ(field<QLineEdit>(dlg, "lineEdit_password")->echoMode(), QLineEdit::Password);
    }));
}

TEST(EditDevice, PasswordStartsMaskedAndTheEyeTogglesIt)
{
    ZQ_Camera* cam = addDevice("Eye", "LVSIM-000104-EDITD", 0, true, 3, "stored-secret-9");
    ASSERT_NE(cam, nullptr);
    dlgtest::Pages pages;
    EXPECT_TRUE(pages.editDevice(cam, [&](ZQ_DeviceEditDlg* d) {
        ZQ_DeviceEditDlg& dlg = *d;
        auto* pwd = field<QLineEdit>(dlg, "lineEdit_password");
        auto* eye = field<QPushButton>(dlg, "pushButton_showpwd");
        EXPECT_EQ(pwd->text(), "stored-secret-9");
        EXPECT_EQ(pwd->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(dlg.isPasswordHidden());
        EXPECT_EQ(eye->size(), QSize(20, 20));
        EXPECT_EQ(eye->styleSheet(), ZQ_StatePicture::buttonStyle(ZQ_AppManager::getImageDir(), "icon_hidepwd_46.png"));
        EXPECT_TRUE(eye->styleSheet().contains(ZQ_AppManager::getImageDir())) << eye->styleSheet().toStdString();
        QTest::mousePress(eye, Qt::LeftButton);
        EXPECT_EQ(pwd->echoMode(), QLineEdit::Normal);
        EXPECT_FALSE(dlg.isPasswordHidden());
        EXPECT_EQ(eye->styleSheet(), ZQ_StatePicture::buttonStyle(ZQ_AppManager::getImageDir(), "icon_showpwd_46.png"));
        QTest::mouseRelease(eye, Qt::LeftButton);
        QTest::mousePress(eye, Qt::LeftButton);
        EXPECT_EQ(pwd->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(dlg.isPasswordHidden());
        QTest::mouseRelease(eye, Qt::LeftButton);
        // Shown, then hidden by the slot nothing else calls.
        dlg.slot_btnShowPwdClicked();
        dlg.slot_hidepwd();
        EXPECT_EQ(pwd->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(eye->styleSheet().contains("icon_hidepwd_46.png"));

        // The type combo's slot shows the group combo of its kind; the look-ups by name.
        dlg.slot_showCombox(false);
        EXPECT_TRUE(field<QComboBox>(dlg, "comboBox_group_nop2p")->isVisible());
        dlg.slot_showCombox(true);
        EXPECT_TRUE(field<QComboBox>(dlg, "comboBox_group_p2p")->isVisible());
        const QString groupName = ZQ_DeviceManger::instance()->getGroupInfo(3)->group_name;
        EXPECT_EQ(dlg.getP2PGroupIdByName(groupName), 3);
        EXPECT_EQ(dlg.getP2PGroupIdByName("no such group"), 3);
        EXPECT_EQ(dlg.getNOP2PGroupIdByName(groupName), 4);  // only the camera's own branch is loaded
        EXPECT_EQ(dlg.getP2PGroupInfoByName(groupName), ZQ_DeviceManger::instance()->getGroupInfo(3));
        EXPECT_EQ(dlg.getNOP2PGroupInfoByName("no such group"), nullptr);
        // The save to the database alone, without the dialog's checks.
        EXPECT_EQ(dlg.saveDataToDB(), 1);
    }));
    ZQ_DeviceEditDlg none(nullptr);
    EXPECT_EQ(none.saveDataToDB(), -1);
}

TEST(EditDevice, InputChecksInTheirOrder)
{
    dlgtest::RecordedUi ui;
    ZQ_Camera* cam = addDevice("Hall", "LVSIM-000102-EDITB", 0, true, 3);
    ASSERT_NE(cam, nullptr);
    const std::string before = dlgtest::sql("select * from tab_device where did='LVSIM-000102-EDITB';");
    const QString u31(31, 'u'), u32(32, 'u'), p20(20, 'p'), p21(21, 'p');
    struct Case {
        const char* what;
        QString user, pwd, name, did;
        const char* tip;
    };
    const Case cases[] = {
        {"no user", "", "pw", "", "", "Username is invalid!"},
        {"no name beats long user", u32, "pw", "", "D", "Device name is invalid!"},
        {"no DID", "admin", "pw", "n", "", "DID is invalid!"},
        {"user of 32", u32, "pw", "n", "D", "The username exceeds the maximum number of characters!"},
        {"password of 21", "admin", p21, "n", "D", "The password exceeds the maximum number of characters!"},
        {"quote in user beats amp in password", "ad'min", "p&w", "n", "D",
         "The username cannot contain charracter:'  &"},
        {"amp in password", "admin", "p&w", "n", "D", "The password cannot contain charracter:'  &"},
    };
    dlgtest::Pages pages;
    for (const Case& c : cases) {
        ui.ui.tips.clear();
        EXPECT_TRUE(pages.editDevice(cam, [&](ZQ_DeviceEditDlg* dlg) {
            field<QLineEdit>(*dlg, "lineEdit_username")->setText(c.user);
            field<QLineEdit>(*dlg, "lineEdit_password")->setText(c.pwd);
            field<QLineEdit>(*dlg, "lineEdit_deviceName")->setText(c.name);
            field<QLineEdit>(*dlg, "lineEdit_ddnsIP")->setText(c.did);
            QTest::mousePress(field<QPushButton>(*dlg, "pushButton_save"), Qt::LeftButton);
            EXPECT_TRUE(dlg->isVisible()) << c.what;
        })) << c.what;
        EXPECT_EQ(ui.tipTexts(), std::vector<QString>{c.tip}) << c.what;
    }
    EXPECT_EQ(dlgtest::sql("select * from tab_device where did='LVSIM-000102-EDITB';"), before);

    // The longest user and password, an empty one, and a name of one blank are taken (texts are
    // not trimmed); quotes and other scripts in the name come back as typed.
    struct Taken {
        QString name, user, pwd;
    };
    const Taken taken[] = {
        {"Hall", u31, p20},
        {" ", "admin", ""},
        {QString::fromUtf8("Ha'; --ll \"x\" %s \xc3\xbc"), QString::fromUtf8("\xc3\xa4" "dmin; --"), "p%\"x;--"},
    };
    for (const Taken& t : taken) {
        ui.ui.tips.clear();
        EXPECT_TRUE(pages.editDevice(cam, [&](ZQ_DeviceEditDlg* dlg) {
            field<QLineEdit>(*dlg, "lineEdit_deviceName")->setText(t.name);
            field<QLineEdit>(*dlg, "lineEdit_username")->setText(t.user);
            field<QLineEdit>(*dlg, "lineEdit_password")->setText(t.pwd);
            QTest::mousePress(field<QPushButton>(*dlg, "pushButton_save"), Qt::LeftButton);
            EXPECT_FALSE(dlg->isVisible());
        }));
        EXPECT_EQ(ui.lastTip(), "Save device succeed!");
        EXPECT_EQ(dlgtest::sql("select name, user, pwd from tab_device where did='LVSIM-000102-EDITB';"),
                  (t.name + "|" + t.user + "|" + t.pwd).toStdString());
    }
}

TEST(EditDevice, SaveMovesACamsimCameraToAnotherGroupAndConnectsAgain)
{
    dlgtest::Camsim sim("edit1");
    ASSERT_GT(sim.port, 0) << sim.err();
    dlgtest::RecordedUi ui;
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    ZQ_Camera* cam = addDevice("Shed", "127.0.0.1", sim.port, false, 4, dlgtest::Camsim::kPassword);
    ASSERT_NE(cam, nullptr);
    ASSERT_TRUE(widgettest::waitFor([&] { return cam->isConnectOK(); }, 20000)) << sim.err();
    dlgtest::Pages pages;
    ZQ_GroupInfo* garden = pages.subGroup("Garden", 2);
    ASSERT_NE(garden, nullptr);
    ASSERT_TRUE(dlgtest::Pages::rowUnder(pages.page.deviceTree(), cam, 4));

    ConnectWatch first(cam);
    EXPECT_TRUE(pages.editDevice(cam, [&](ZQ_DeviceEditDlg* dlg) {
        field<QLineEdit>(*dlg, "lineEdit_deviceName")->setText("Garden shed");
        field<QComboBox>(*dlg, "comboBox_group_nop2p")->setCurrentText("Garden");
        QTest::mousePress(field<QPushButton>(*dlg, "pushButton_save"), Qt::LeftButton);
        EXPECT_FALSE(dlg->isVisible());
    }));
    EXPECT_EQ(ui.tipTexts(), std::vector<QString>{"Save device succeed!"});
    const std::string row = "select name, dev_group_id from tab_device where did='127.0.0.1' and port="
                            + std::to_string(sim.port) + ";";
    EXPECT_EQ(dlgtest::sql(row), "Garden shed|" + std::to_string(garden->group_id));
    EXPECT_EQ(cam->getDeviceInfo().dev_group_id, garden->group_id);
    EXPECT_TRUE(manager->getCamerasInGroup(garden->group_id).contains(cam));
    EXPECT_FALSE(manager->getCamerasInGroup(4).contains(cam));
    EXPECT_TRUE(dlgtest::Pages::rowUnder(pages.page.deviceTree(), cam, garden->group_id));
    EXPECT_TRUE(first.waitConnected()) << sim.err();

    // The database refuses the next update (a trigger on the table): the camera keeps its stored
    // record and connects again, the dialog stays open and says so, the live tree is untouched.
    ASSERT_EQ(dlgtest::sql("create trigger refuse_update before update on tab_device "
                           "begin select raise(abort, 'refused'); end;"), "");
    ui.ui.tips.clear();
    ConnectWatch second(cam);
    EXPECT_TRUE(pages.editDevice(cam, [&](ZQ_DeviceEditDlg* dlg) {
        field<QLineEdit>(*dlg, "lineEdit_deviceName")->setText("Never stored");
        field<QComboBox>(*dlg, "comboBox_group_nop2p")->setCurrentIndex(0);
        QTest::mousePress(field<QPushButton>(*dlg, "pushButton_save"), Qt::LeftButton);
        EXPECT_TRUE(dlg->isVisible());
    }));
    EXPECT_EQ(ui.tipTexts(), std::vector<QString>{"Save failed!"});
    EXPECT_EQ(cam->getDeviceInfo().name, "Garden shed");
    EXPECT_EQ(dlgtest::sql(row), "Garden shed|" + std::to_string(garden->group_id));
    EXPECT_TRUE(dlgtest::Pages::rowUnder(pages.page.deviceTree(), cam, garden->group_id));
    EXPECT_TRUE(second.waitConnected()) << sim.err();
    ASSERT_EQ(dlgtest::sql("drop trigger refuse_update;"), "");

    // Saved while the group combo holds no group: the camera goes to the default group of its kind,
    // which the trees show, not to the hidden top group.
    ui.ui.tips.clear();
    ConnectWatch third(cam);
    EXPECT_TRUE(pages.editDevice(cam, [&](ZQ_DeviceEditDlg* dlg) {
        field<QComboBox>(*dlg, "comboBox_group_nop2p")->clear();
        QTest::mousePress(field<QPushButton>(*dlg, "pushButton_save"), Qt::LeftButton);
        EXPECT_FALSE(dlg->isVisible());
    }));
    EXPECT_EQ(ui.tipTexts(), std::vector<QString>{"Save device succeed!"});
    EXPECT_EQ(dlgtest::sql(row), "Garden shed|4");
    EXPECT_TRUE(dlgtest::Pages::rowUnder(pages.page.deviceTree(), cam, 4));
    EXPECT_TRUE(third.waitConnected()) << sim.err();
}

TEST(EditDevice, DeleteAsksFirstAndTellsTheLivePage)
{
    dlgtest::RecordedUi ui;
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    ZQ_Camera* cam = addDevice("Attic", "LVSIM-000103-EDITC", 0, true, 3);
    ASSERT_NE(cam, nullptr);
    const std::string count = "select count(*) from tab_device where did='LVSIM-000103-EDITC';";
    dlgtest::Pages pages;
    ASSERT_TRUE(dlgtest::Pages::rowUnder(pages.page.deviceTree(), cam, 3));

    // Cancel: the dialog stays and so does the device.
    ui.ui.boxAnswer = ZQ_UiServices::kCancel;
    EXPECT_TRUE(pages.editDevice(cam, [&](ZQ_DeviceEditDlg* dlg) {
        QTest::mousePress(field<QPushButton>(*dlg, "pushButton_delete"), Qt::LeftButton);
        EXPECT_TRUE(dlg->isVisible());
    }));
    ASSERT_EQ(ui.ui.boxes.size(), 1u);
    EXPECT_EQ(ui.ui.boxes[0].text, "Do you sure to delete the device?");
    EXPECT_EQ(dlgtest::sql(count), "1");
    EXPECT_TRUE(dlgtest::Pages::rowUnder(pages.page.deviceTree(), cam, 3));

    // Refused by the database: the device stays listed, the dialog open, and it says so.
    ASSERT_EQ(dlgtest::sql("create trigger refuse_delete before delete on tab_device "
                           "begin select raise(abort, 'refused'); end;"), "");
    ui.ui.boxAnswer = ZQ_UiServices::kOk;
    EXPECT_TRUE(pages.editDevice(cam, [&](ZQ_DeviceEditDlg* dlg) {
        QTest::mousePress(field<QPushButton>(*dlg, "pushButton_delete"), Qt::LeftButton);
        EXPECT_TRUE(dlg->isVisible());
    }));
    EXPECT_EQ(ui.lastTip(), "Delete failed!");
    EXPECT_EQ(manager->getCamera("LVSIM-000103-EDITC"), cam);
    EXPECT_TRUE(dlgtest::Pages::rowUnder(pages.page.deviceTree(), cam, 3));
    ASSERT_EQ(dlgtest::sql("drop trigger refuse_delete;"), "");

    // Ok: the row goes, the live page hears of it (the dialog's own parent, not another widget
    // that offers the same slots), the dialog closes.
    LivePageProbe stray;
    EXPECT_TRUE(pages.editDevice(cam, [&](ZQ_DeviceEditDlg* dlg) {
        QTest::mousePress(field<QPushButton>(*dlg, "pushButton_delete"), Qt::LeftButton);
        EXPECT_FALSE(dlg->isVisible());
    }));
    EXPECT_TRUE(stray.deleted.empty());
    EXPECT_EQ(dlgtest::sql(count), "0");
    EXPECT_EQ(manager->getCamera("LVSIM-000103-EDITC"), nullptr);
    EXPECT_EQ(pages.page.deviceTree()->getDeviceItem(cam), nullptr);
}

}  // namespace

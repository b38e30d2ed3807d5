// The enrolment dialogs opened the way the program opens them: the live page's "Add camera"
// button, a sub-group's "Add device" and the device menu's "Edit device", with the playback page
// beside it, on the offscreen platform in the test's program folder (the seeded database), with
// camsim cameras in this test's own network namespace (P2P through the server stand-in, and one
// reached by address on 127.0.0.1). A device added by hand logs in with what was typed and shows
// in the live and playback trees; an edit reconnects with the new credentials and moves the row;
// a delete closes the session. Every line the program writes during the run is kept, and at the
// end none of them may hold a password the run used. Screenshots of both dialogs are kept.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>


#include <memory>
#include <string>

#include "CamsimFleet.h"
#include "DialogTestSupport.h"
#include "EnrolmentPages.h"
#include "OutputKeeper.h"
#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "core/records/ZQ_GroupInfo.h"
#include "devicetree/CDeviceTree.h"
#include "devicetree/CGroupRowWgt.h"
#include "enrolment/ZQ_AddDeviceDlg.h"
#include "enrolment/ZQ_DeviceEditDlg.h"
#include "liveview/ZQ_WatchVideoWnd.h"
#include "playback/ZQ_PlayBackWnd.h"
#include "ui_ZQ_WatchVideoWnd.h"

namespace {

using dlgtest::field;
using fleet::waitServing;

constexpr int kNet = 146;
// Before any thread starts, so that every thread of the test lives in it.
const bool gInNamespace = p2ptest::enterNamespace(kNet);

// Passwords this run types or stores; none may reach the program's output.
const char* const kChangedPassword = "e2e-viewer-secret";
const char* const kRefusedPassword = "e2e-refused-secret-21";
const char* const kWrongPassword = "e2e-wrong-secret";

// The run's whole output is kept; at its end none of the passwords used may be in it.
const bool gKeeping = (::testing::AddGlobalTestEnvironment(new dlgtest::OutputKeeper(
                           {fleet::kPassword, dlgtest::Camsim::kPassword, kChangedPassword, kRefusedPassword,
                            kWrongPassword})),
                       true);

// Counts the lines of a text that hold a piece.
int count(const std::string& text, const std::string& piece)
{
    int n = 0;
    for (size_t pos = text.find(piece); pos != std::string::npos; pos = text.find(piece, pos + 1))
        ++n;
    return n;
}

class Enrolment : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!gInNamespace)
            return;
        s_fleet = new fleet::Fleet(kNet);
        if (!s_fleet->start())
            return;
        s_byHand = s_fleet->addP2P("VXL-000601-ENROL");
        // The edited camera also knows a second account, which the edit switches to.
        s_edited = s_fleet->addP2P("VXL-000602-ENROL", {},
                                   std::string("user1_name=viewer\nuser1_pwd=") + kChangedPassword + "\n");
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
        ASSERT_NE(s_byHand, nullptr) << (s_fleet ? s_fleet->error() : "");
        ASSERT_NE(s_edited, nullptr) << (s_fleet ? s_fleet->error() : "");
        m_ui = std::make_unique<dlgtest::RecordedUi>();
        m_pages = std::make_unique<dlgtest::Pages>();
    }
    void TearDown() override
    {
        m_pages.reset();
        m_ui.reset();
    }
    CDeviceTree* tree() const { return m_pages->page.deviceTree(); }

    static inline fleet::Fleet* s_fleet = nullptr;
    static inline fleet::Camsim* s_byHand = nullptr;
    static inline fleet::Camsim* s_edited = nullptr;
    std::unique_ptr<dlgtest::RecordedUi> m_ui;
    std::unique_ptr<dlgtest::Pages> m_pages;
};

TEST_F(Enrolment, AddCameraButtonAddsAP2PCameraThatLogsInWithWhatWasTyped)
{
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    m_ui->ui.boxAnswer = ZQ_UiServices::kOk;
    int result = 1;
    ASSERT_EQ(m_pages->playback.localTree()->getDeviceItem(QString("VXL-000601-ENROL")), nullptr);
    ASSERT_TRUE(m_pages->addCamera([&](ZQ_AddDeviceDlg* dlg) {
            EXPECT_EQ(dlg->cameraType(), 0);
            EXPECT_EQ(field<QLineEdit>(*dlg, "lineEdit_edit_username")->text(), "admin");
            EXPECT_EQ(field<QLineEdit>(*dlg, "lineEdit_edit_password")->echoMode(), QLineEdit::Password);
            // The device ID typed in small letters without dashes: the P2P library's form is stored.
            field<QLineEdit>(*dlg, "lineEdit_edit_cameraName")->setText("Front door");
            field<QLineEdit>(*dlg, "lineEdit_edit_DID")->setText(" vxl000601enrol ");
            field<QLineEdit>(*dlg, "lineEdit_edit_password")->setText(fleet::kPassword);
            EXPECT_TRUE(widgettest::saveShot(dlg, "add_device_dialog"));
            QTest::mousePress(field<QPushButton>(*dlg, "pushButton_edit_add"), Qt::LeftButton);
            result = dlg->isVisible() ? 1 : 0;
    }));
    EXPECT_EQ(result, 0) << "Ok on the question closes the dialog";
    EXPECT_EQ(m_ui->tipTexts(), std::vector<QString>{});
    ASSERT_EQ(m_ui->ui.boxes.size(), 1u);
    EXPECT_EQ(m_ui->ui.boxes[0].text, "Save Success, Do you want close the dialog?");

    EXPECT_EQ(dlgtest::sql("select name, did, port, user, pwd, isp2p, dev_group_id from tab_device "
                           "where did like 'vxl%000601%' collate nocase;"),
              std::string("Front door|VXL-000601-ENROL|80|admin|") + fleet::kPassword + "|1|3");
    ZQ_Camera* camera = manager->getCamera("VXL-000601-ENROL");
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(m_pages->rowUnderEverywhere(camera, 3));
    EXPECT_TRUE(waitServing([&] { return camera->isConnectOK(); }, fleet::kStartMs)) << s_byHand->output();
    EXPECT_TRUE(waitServing([&] { return s_byHand->output().find("login accepted for user admin") != std::string::npos; },
                            5000))
        << s_byHand->output();
    EXPECT_NE(s_byHand->requests().find("check_user.cgi?loginuse=admin&loginpas=***"), std::string::npos)
        << s_byHand->requests();

    // The same camera typed again in capitals is the same device.
    m_ui->ui.tips.clear();
    ASSERT_TRUE(m_pages->addCamera([&](ZQ_AddDeviceDlg* dlg) {
        field<QLineEdit>(*dlg, "lineEdit_edit_cameraName")->setText("Front door again");
        field<QLineEdit>(*dlg, "lineEdit_edit_DID")->setText("VXL-000601-ENROL");
        EXPECT_EQ(dlg->SaveTheCameraInfoToDB(), ZQ_AddDeviceDlg::DuplicateP2P);
    }));
    EXPECT_EQ(m_ui->tipTexts(), std::vector<QString>{"Save failed for the device already exists!"});
}

TEST_F(Enrolment, SubGroupAddDeviceAddsACameraByAddressThatAnswersDigest)
{
    dlgtest::Camsim sim("e2e-address");
    ASSERT_GT(sim.port, 0) << sim.err();
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    ZQ_GroupInfo* lane = m_pages->subGroup("E2E lane", 2);
    ASSERT_NE(lane, nullptr);
    ASSERT_NE(tree()->getGroupRowItem(lane->group_id), nullptr);
    m_ui->ui.boxAnswer = ZQ_UiServices::kCancel;
    const std::string port = std::to_string(sim.port);
    ASSERT_TRUE(m_pages->addDeviceInGroup(lane->group_id, [&](ZQ_AddDeviceDlg* dlg) {
            // The group's kind, every field empty, the group chosen.
            EXPECT_EQ(dlg->cameraType(), 1);
            for (const char* f : {"lineEdit_edit_cameraName", "lineEdit_edit_DID", "lineEdit_edit_Port",
                                  "lineEdit_edit_username", "lineEdit_edit_password"})
                EXPECT_EQ(field<QLineEdit>(*dlg, f)->text(), "") << f;
            EXPECT_EQ(field<QLabel>(*dlg, "label_edit_DID")->text(), "DDNS/IP");
            EXPECT_EQ(field<QComboBox>(*dlg, "comboBox_edit_CameraGroup")->currentText(), "E2E lane");
            field<QLineEdit>(*dlg, "lineEdit_edit_cameraName")->setText("Lane gate");
            field<QLineEdit>(*dlg, "lineEdit_edit_DID")->setText("127.0.0.1");
            field<QLineEdit>(*dlg, "lineEdit_edit_Port")->setText(QString::fromStdString(port));
            field<QLineEdit>(*dlg, "lineEdit_edit_username")->setText("admin");
            field<QLineEdit>(*dlg, "lineEdit_edit_password")->setText(dlgtest::Camsim::kPassword);
            QTest::mousePress(field<QPushButton>(*dlg, "pushButton_edit_add"), Qt::LeftButton);
            // Cancel on the question keeps the dialog and what was typed: Add again is a duplicate.
            EXPECT_TRUE(dlg->isVisible());
            QTest::mouseRelease(field<QPushButton>(*dlg, "pushButton_edit_add"), Qt::LeftButton);
            QTest::mousePress(field<QPushButton>(*dlg, "pushButton_edit_add"), Qt::LeftButton);
            EXPECT_TRUE(widgettest::saveShot(dlg, "add_device_dialog_address"));
    })) << m_pages->offered.join(", ").toStdString();
    EXPECT_EQ(m_pages->offered, QStringList({"Rename group", "Delete group", "Add device"}));
    EXPECT_EQ(m_ui->tipTexts(), std::vector<QString>{"Save failed for the device already exists!"});
    ASSERT_EQ(m_ui->ui.boxes.size(), 1u);

    EXPECT_EQ(dlgtest::sql("select name, did, port, user, pwd, isp2p, dev_group_id from tab_device where did='127.0.0.1' "
                           "and port=" + port + ";"),
              "Lane gate|127.0.0.1|" + port + "|admin|" + dlgtest::Camsim::kPassword + "|0|"
                  + std::to_string(lane->group_id));
    ZQ_Camera* camera = manager->getCamera("127.0.0.1", sim.port);
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(m_pages->rowUnderEverywhere(camera, lane->group_id));
    EXPECT_TRUE(waitServing([&] { return camera->isConnectOK(); }, fleet::kStartMs)) << sim.err();
    const std::string log = widgettest::Env::dir().toStdString() + "/e2e-address.log";
    // The device answered a request that carried Digest credentials.
    EXPECT_TRUE(waitServing([&] { return chtest::readText(log).find("GET /zq-cgi/") != std::string::npos; }, 5000))
        << chtest::readText(log);
}

TEST_F(Enrolment, EditDeviceFromTheMenuReconnectsMovesAndDeletes)
{
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    ZQ_DeviceInfo info;
    info.name = "Back yard";
    info.did = QString::fromStdString(s_edited->did);
    info.isp2p = 1;
    info.user = "admin";
    info.pwd = fleet::kPassword;
    info.dev_group_id = 3;
    ZQ_Camera* camera = manager->addDeviceInfo(&info);
    ASSERT_NE(camera, nullptr);
    m_pages->show(camera);
    ASSERT_TRUE(waitServing([&] { return camera->isConnectOK(); }, fleet::kStartMs)) << s_edited->output();
    ASSERT_TRUE(waitServing([&] { return count(s_edited->output(), "login accepted for user admin") >= 1; }, 5000));
    const int loginsBefore = count(s_edited->output(), "login accepted for user admin");
    ZQ_GroupInfo* porch = m_pages->subGroup("E2E porch", 1);
    ASSERT_NE(porch, nullptr);
    const std::string row = "select name, user, pwd, dev_group_id from tab_device where did='VXL-000602-ENROL';";
    auto editFromMenu = [&](std::function<void(ZQ_DeviceEditDlg*)> fn) { return m_pages->editDevice(camera, fn); };

    // Opened from the menu: "DID:", no port row, the password masked; refusals leave all as it is.
    ASSERT_TRUE(editFromMenu([&](ZQ_DeviceEditDlg* dlg) {
        EXPECT_EQ(field<QLabel>(*dlg, "label_ddnsIP")->text(), "DID:");
        EXPECT_FALSE(field<QLineEdit>(*dlg, "lineEdit_port")->isVisible());
        EXPECT_EQ(field<QLineEdit>(*dlg, "lineEdit_password")->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(widgettest::saveShot(dlg, "edit_device_dialog"));
        field<QLineEdit>(*dlg, "lineEdit_username")->setText(QString(32, 'u'));
        QTest::mousePress(field<QPushButton>(*dlg, "pushButton_save"), Qt::LeftButton);
        QTest::mouseRelease(field<QPushButton>(*dlg, "pushButton_save"), Qt::LeftButton);
        field<QLineEdit>(*dlg, "lineEdit_username")->setText("admin");
        field<QLineEdit>(*dlg, "lineEdit_password")->setText(kRefusedPassword);
        QTest::mousePress(field<QPushButton>(*dlg, "pushButton_save"), Qt::LeftButton);
        EXPECT_TRUE(dlg->isVisible());
    })) << m_pages->offered.join(", ").toStdString();
    EXPECT_TRUE(m_pages->offered.contains("Edit device"));
    EXPECT_EQ(m_ui->tipTexts(), (std::vector<QString>{"The username exceeds the maximum number of characters!",
                                                      "The password exceeds the maximum number of characters!"}));
    EXPECT_EQ(dlgtest::sql(row), std::string("Back yard|admin|") + fleet::kPassword + "|3");

    // Saved without changes: disconnected, the row written again, logged in anew.
    ASSERT_EQ(dlgtest::sql("update tab_device set name='stale' where did='VXL-000602-ENROL';"), "");
    m_ui->ui.tips.clear();
    ASSERT_TRUE(editFromMenu([&](ZQ_DeviceEditDlg* dlg) {
        QTest::mousePress(field<QPushButton>(*dlg, "pushButton_save"), Qt::LeftButton);
        EXPECT_FALSE(dlg->isVisible());
    }));
    EXPECT_EQ(m_ui->tipTexts(), std::vector<QString>{"Save device succeed!"});
    EXPECT_EQ(dlgtest::sql(row), std::string("Back yard|admin|") + fleet::kPassword + "|3");
    EXPECT_TRUE(waitServing([&] { return count(s_edited->output(), "login accepted for user admin") > loginsBefore; },
                            fleet::kStartMs))
        << s_edited->output();
    EXPECT_GE(count(s_edited->output(), "client session closed"), 1);

    // A password the camera does not know: the next login carries it and the camera refuses it.
    const int refusedBefore = count(s_edited->output(), "login refused for user admin");
    ASSERT_TRUE(editFromMenu([&](ZQ_DeviceEditDlg* dlg) {
        field<QLineEdit>(*dlg, "lineEdit_password")->setText(kWrongPassword);
        QTest::mousePress(field<QPushButton>(*dlg, "pushButton_save"), Qt::LeftButton);
    }));
    EXPECT_EQ(dlgtest::sql(row), std::string("Back yard|admin|") + kWrongPassword + "|3");
    EXPECT_TRUE(waitServing([&] { return count(s_edited->output(), "login refused for user admin") > refusedBefore; },
                            fleet::kStartMs))
        << s_edited->output();

    // Another account and a new sub-group: the next login carries them, the row moves in the tree.
    ASSERT_TRUE(editFromMenu([&](ZQ_DeviceEditDlg* dlg) {
        field<QLineEdit>(*dlg, "lineEdit_username")->setText("viewer");
        field<QLineEdit>(*dlg, "lineEdit_password")->setText(kChangedPassword);
        field<QComboBox>(*dlg, "comboBox_group_p2p")->setCurrentText("E2E porch");
        QTest::mousePress(field<QPushButton>(*dlg, "pushButton_save"), Qt::LeftButton);
    }));
    EXPECT_EQ(dlgtest::sql(row),
              std::string("Back yard|viewer|") + kChangedPassword + "|" + std::to_string(porch->group_id));
    EXPECT_TRUE(dlgtest::Pages::rowUnder(tree(), camera, porch->group_id));
    EXPECT_TRUE(waitServing([&] { return s_edited->output().find("login accepted for user viewer") != std::string::npos; },
                            fleet::kStartMs))
        << s_edited->output();
    EXPECT_TRUE(waitServing([&] { return camera->isConnectOK(); }, fleet::kStartMs));

    // Delete, cancelled: nothing changes.
    m_ui->ui.boxAnswer = ZQ_UiServices::kCancel;
    m_ui->ui.boxes.clear();
    const int closedBefore = count(s_edited->output(), "client session closed");
    ASSERT_TRUE(editFromMenu([&](ZQ_DeviceEditDlg* dlg) {
        QTest::mousePress(field<QPushButton>(*dlg, "pushButton_delete"), Qt::LeftButton);
        EXPECT_TRUE(dlg->isVisible());
    }));
    ASSERT_EQ(m_ui->ui.boxes.size(), 1u);
    EXPECT_EQ(m_ui->ui.boxes[0].text, "Do you sure to delete the device?");
    EXPECT_EQ(dlgtest::sql("select count(*) from tab_device where did='VXL-000602-ENROL';"), "1");
    EXPECT_TRUE(dlgtest::Pages::rowUnder(tree(), camera, porch->group_id));
    EXPECT_TRUE(camera->isConnectOK());

    // Delete, confirmed: the row leaves the file and the tree, camsim sees the session end.
    m_ui->ui.boxAnswer = ZQ_UiServices::kOk;
    ASSERT_TRUE(editFromMenu([&](ZQ_DeviceEditDlg* dlg) {
        QTest::mousePress(field<QPushButton>(*dlg, "pushButton_delete"), Qt::LeftButton);
        EXPECT_FALSE(dlg->isVisible());
    }));
    EXPECT_EQ(dlgtest::sql("select count(*) from tab_device where did='VXL-000602-ENROL';"), "0");
    EXPECT_EQ(tree()->getDeviceItem(camera), nullptr);
    EXPECT_EQ(manager->getCamera("VXL-000602-ENROL"), nullptr);
    EXPECT_TRUE(waitServing([&] { return count(s_edited->output(), "client session closed") > closedBefore; },
                            fleet::kStartMs))
        << s_edited->output();
}

}  // namespace

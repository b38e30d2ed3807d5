// The forms of the add-device, edit-device and recording-plan dialogs: object names, classes,
// sizes and texts the style files and the later pages rely on.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTabWidget>

#include "DialogTestSupport.h"
#include "FormCheck.h"
#include "enrolment/ZQ_AddDeviceDlg.h"
#include "enrolment/ZQ_DeviceEditDlg.h"
#include "localsettings/ZQ_LocalPlanRecordDlg.h"

namespace {

TEST(DialogForms, AddDevice)
{
    ZQ_AddDeviceDlg dlg;
    const std::vector<formcheck::Row> rows = {
        {"ZQ_AddDeviceDlg", "ZQ_AddDeviceDlg", "", "min 800x450", "", "Add Devices"},
        {"verticalLayout", "QVBoxLayout", "ZQ_AddDeviceDlg", "", "", "spacing=2;margins=2,2,2,2"},
        {"widget_edit_device", "QWidget", "ZQ_AddDeviceDlg", "min -x120", "verticalLayout", ""},
        {"label_edit_cameraName", "QLabel", "widget_edit_device", "min 150x-", "", "Camera name:"},
        {"lineEdit_edit_cameraName", "QLineEdit", "widget_edit_device", "min 150x-", "", ""},
        {"label_edit_DID", "QLabel", "widget_edit_device", "", "", "DID"},
        {"lineEdit_edit_DID", "QLineEdit", "widget_edit_device", "min 100x-", "", ""},
        {"label_edit_Port", "QLabel", "widget_edit_device", "max 120x-", "", "Port:"},
        {"lineEdit_edit_Port", "QLineEdit", "widget_edit_device", "min 40x-", "", ""},
        {"label_edit_userName", "QLabel", "widget_edit_device", "", "", "Username:"},
        {"lineEdit_edit_username", "QLineEdit", "widget_edit_device", "", "", "admin"},
        {"label_edit_cameraType", "QLabel", "widget_edit_device", "", "", "Camera type:"},
        {"comboBox_edit_camereType", "QComboBox", "widget_edit_device", "", "", ""},
        {"label_edit_password", "QLabel", "widget_edit_device", "", "", "Password:"},
        {"lineEdit_edit_password", "QLineEdit", "widget_edit_device", "", "", ""},
        {"label_edit_cameraGroup", "QLabel", "widget_edit_device", "", "", "Camera group:"},
        {"comboBox_edit_CameraGroup", "QComboBox", "widget_edit_device", "", "", ""},
        {"pushButton_edit_add", "QPushButton", "widget_edit_device", "min 100x-", "", "Add"},
        {"groupBox_lanSearch", "QGroupBox", "ZQ_AddDeviceDlg", "", "verticalLayout", ""},
        {"tabWidget_lanSearch", "QTabWidget", "groupBox_lanSearch", "", "", ""},
        {"tab_DID", "QWidget", "", "", "", ""},
        {"tab_IP", "QWidget", "", "", "", ""},
    };
    EXPECT_EQ(formcheck::check(&dlg, rows).join("\n"), "");
    auto* tabs = dlgtest::field<QTabWidget>(dlg, "tabWidget_lanSearch");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "DID(P2P)");
    EXPECT_EQ(tabs->tabText(1), "IP");
    auto* type = dlgtest::field<QComboBox>(dlg, "comboBox_edit_camereType");
    ASSERT_EQ(type->count(), 2);
    EXPECT_EQ(type->itemText(0), "P2P");
    EXPECT_EQ(type->itemText(1), "No P2P");
}

TEST(DialogForms, EditDeviceAndPlanDialog)
{
    ZQ_DeviceEditDlg edit(nullptr);
    const std::vector<formcheck::Row> editRows = {
        {"ZQ_DeviceEditDlg", "ZQ_DeviceEditDlg", "", "718x212", "", "Edit Device"},
        {"label_deviceName", "QLabel", "ZQ_DeviceEditDlg", "max 150x-", "gridLayout_left", "Device name:"},
        {"lineEdit_deviceName", "QLineEdit", "ZQ_DeviceEditDlg", "", "gridLayout_left", ""},
        {"label_ddnsIP", "QLabel", "ZQ_DeviceEditDlg", "max 150x-", "gridLayout_left", ""},
        {"lineEdit_ddnsIP", "QLineEdit", "ZQ_DeviceEditDlg", "", "gridLayout_left", ""},
        {"label_port", "QLabel", "ZQ_DeviceEditDlg", "max 150x-", "gridLayout_left", "Http port:"},
        {"lineEdit_port", "QLineEdit", "ZQ_DeviceEditDlg", "", "gridLayout_left", ""},
        {"label_deviceType", "QLabel", "ZQ_DeviceEditDlg", "max 150x-", "gridLayout_right", "Device type:"},
        {"comboBox_deviceType", "QComboBox", "ZQ_DeviceEditDlg", "", "gridLayout_right", ""},
        {"label_username", "QLabel", "ZQ_DeviceEditDlg", "max 150x-", "gridLayout_right", "Username:"},
        {"lineEdit_username", "QLineEdit", "ZQ_DeviceEditDlg", "", "gridLayout_right", ""},
        {"label_password", "QLabel", "ZQ_DeviceEditDlg", "max 150x-", "gridLayout_right", "Password:"},
        {"lineEdit_password", "QLineEdit", "ZQ_DeviceEditDlg", "", "gridLayout_right", ""},
        {"label_group", "QLabel", "ZQ_DeviceEditDlg", "max 150x-", "horizontalLayout_group", "Group:"},
        {"comboBox_group_p2p", "QComboBox", "ZQ_DeviceEditDlg", "min 150x-", "horizontalLayout_group", ""},
        {"comboBox_group_nop2p", "QComboBox", "ZQ_DeviceEditDlg", "min 150x-", "horizontalLayout_group", ""},
        {"label_tips", "QLabel", "ZQ_DeviceEditDlg", "", "horizontalLayout_group", "(empty)"},
        {"pushButton_delete", "QPushButton", "ZQ_DeviceEditDlg", "min 100x-", "horizontalLayout_buttons", "Delete"},
        {"pushButton_save", "QPushButton", "ZQ_DeviceEditDlg", "min 100x-", "horizontalLayout_buttons", "Save"},
    };
    EXPECT_EQ(formcheck::check(&edit, editRows).join("\n"), "");
    EXPECT_EQ(edit.windowFlags() & Qt::WindowCloseButtonHint, Qt::WindowCloseButtonHint);
    EXPECT_FALSE(edit.windowFlags() & Qt::WindowMinimizeButtonHint);

    ZQ_LocalPlanRecordDlg plan;
    const std::vector<formcheck::Row> planRows = {
        {"ZQ_LocalPlanRecordDlg", "ZQ_LocalPlanRecordDlg", "", "954x461", "", "Record Setting"},
        {"tableView_planreocrd", "QTableView", "ZQ_LocalPlanRecordDlg", "max 300x-", "verticalLayout_left", ""},
        {"pushButton_delete", "QPushButton", "ZQ_LocalPlanRecordDlg", "min 100x-", "horizontalLayout_leftButtons", "Delete"},
        {"pushButton_use", "QPushButton", "ZQ_LocalPlanRecordDlg", "max 120x-", "horizontalLayout_leftButtons", "Use"},
    };
    EXPECT_EQ(formcheck::check(&plan, planRows).join("\n"), "");
}

}  // namespace

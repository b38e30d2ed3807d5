// The forms of the add-device, edit-device and recording-plan dialogs: object names, classes,
// sizes and texts the style files and the later pages rely on.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include "DialogTestSupport.h"
#include "FormCheck.h"
#include "enrolment/ZQ_AddDeviceDlg.h"
#include "enrolment/ZQ_DeviceEditDlg.h"
#include "localsettings/ZQ_LocalPlanRecordDlg.h"

namespace {

// Builds a bare dialog, never shown or clicked, and checks it in two passes: first a table of
// named widgets, then the things the table's columns do not express, namely tab captions, combo
// items, current pages, echo mode and window flags. The tests that drive this dialog find its
// widgets by the same object names, given as strings at run time, so renaming a widget still
// compiles and shows up only when the tests run.
TEST(DialogForms, AddDevice)
{
    // No group is set and no tab is clicked before the checks, so they see the state the
    // constructor leaves. A setGroup or click added above them would change the expected values:
    // choosing a sub-group empties the username, for instance, while the table expects "admin".
    ZQ_AddDeviceDlg dlg;
    // The six strings of a row are object name, class, parent, size, layout and text. In a size, a
    // dash takes the place of the dimension the row does not give: "min 150x-" names a minimum
    // width of 150 only, "min -x120" a minimum height of 120 only. A text of "(empty)" is a
    // separate entry from a plain "". The two tab pages give no parent, because QTabWidget moves
    // its pages into an internal stacked widget of its own. Layouts named in the fifth column,
    // such as gridLayout_ipSet, need no row themselves.
    const std::vector<formcheck::Row> rows = {
        {"ZQ_AddDeviceDlg", "ZQ_AddDeviceDlg", "", "min 960x450", "", "Add Devices"},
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
        {"pushButton_showPwd", "QPushButton", "widget_edit_device", "fixed 25x25", "horizontalLayout_pwd", "(empty)"},
        {"label_rember_left", "QLabel", "widget_edit_device", "min 120x-", "horizontalLayout_add", "(empty)"},
        {"checkBox_edit_remeberPassword", "QCheckBox", "widget_edit_device", "min 200x-", "horizontalLayout_add",
         "Remember password"},
        {"label_rember_right", "QLabel", "widget_edit_device", "min 120x-", "horizontalLayout_add", "(empty)"},
        {"pushButton_edit_add", "QPushButton", "widget_edit_device", "min 100x-", "horizontalLayout_add", "Add"},
        {"groupBox_lanSearch", "QGroupBox", "ZQ_AddDeviceDlg", "", "verticalLayout", ""},
        {"tabWidget_lanSearch", "QTabWidget", "groupBox_lanSearch", "", "", ""},
        {"tab_DID", "QWidget", "", "", "", ""},
        {"tab_IP", "QWidget", "", "", "", ""},
        // The DID tab: its table, search button and details page with the QR button.
        {"tableView_p2p", "QTableView", "tab_DID", "", "verticalLayout_p2p_left", ""},
        {"pushButton_p2p_search", "QPushButton", "tab_DID", "min 150x-", "horizontalLayout_p2p_search", "Search"},
        {"stackedWidget_DID_right", "QStackedWidget", "tab_DID", "", "horizontalLayout_tabDID", ""},
        {"page_DID_Inifo", "QWidget", "stackedWidget_DID_right", "", "", ""},
        {"page_4", "QWidget", "stackedWidget_DID_right", "", "", ""},
        {"label_p2p_systemFirmwareVer_title", "QLabel", "page_DID_Inifo", "", "", "System firmware version:"},
        {"label_p2p_systemFirmwareVer_value", "QLabel", "page_DID_Inifo", "", "", "(empty)"},
        {"label_p2p_appFirmVer_title", "QLabel", "page_DID_Inifo", "", "", "App firmware version:"},
        {"label_p2p_appFirmVer_Value", "QLabel", "page_DID_Inifo", "", "", "(empty)"},
        {"label_p2p_DID_title", "QLabel", "page_DID_Inifo", "", "", "DID:"},
        {"label_p2p_DID_value", "QLabel", "page_DID_Inifo", "", "", "(empty)"},
        {"label_p2p_LANIP_title", "QLabel", "page_DID_Inifo", "", "", "IP address:"},
        {"label_p2p_LANIPIP_value", "QLabel", "page_DID_Inifo", "", "", "(empty)"},
        {"label_p2p_LANPort_title", "QLabel", "page_DID_Inifo", "", "", "HTTP port:"},
        {"label_p2p_LANPort_value", "QLabel", "page_DID_Inifo", "", "", "(empty)"},
        {"label_p2p_Mac_title", "QLabel", "page_DID_Inifo", "", "", "Mac address:"},
        {"label_p2p_Mac_value", "QLabel", "page_DID_Inifo", "", "", "(empty)"},
        {"label_p2p_gateway_title", "QLabel", "page_DID_Inifo", "", "", "Gateway:"},
        {"label_p2p_gateway_value", "QLabel", "page_DID_Inifo", "", "", "(empty)"},
        {"label_p2p_DNS1_title", "QLabel", "page_DID_Inifo", "", "", "DNS1:"},
        {"label_p2p_DNS1_value", "QLabel", "page_DID_Inifo", "", "", "(empty)"},
        {"label_p2p_DNS2_title", "QLabel", "page_DID_Inifo", "", "", "DNS2:"},
        {"label_p2p_DNS2_value", "QLabel", "page_DID_Inifo", "", "", "(empty)"},
        {"label_p2p_subnetMask_title", "QLabel", "page_DID_Inifo", "", "", "Subnet mask:"},
        {"label_p2p_subnetMask_value", "QLabel", "page_DID_Inifo", "", "", "(empty)"},
        {"label_p2p_res2_title", "QLabel", "page_DID_Inifo", "", "", "(empty)"},
        {"label_p2p_res2_value", "QLabel", "page_DID_Inifo", "", "", "(empty)"},
        {"pushButton_MakeQR", "QPushButton", "page_DID_Inifo", "min 150x-", "horizontalLayout_makeQR", "DID Create QR"},
        // The IP tab: its table, search button, details page and network-settings page.
        {"tableView_ip", "QTableView", "tab_IP", "", "verticalLayout_ip_left", ""},
        {"pushButton_ip_search", "QPushButton", "tab_IP", "min 150x-", "horizontalLayout_ip_search", "Search"},
        {"stackedWidget_IP_right", "QStackedWidget", "tab_IP", "", "horizontalLayout_tabIP", ""},
        {"page_IP_Info", "QWidget", "stackedWidget_IP_right", "", "", ""},
        {"label_ip_systemFirmVer_title", "QLabel", "page_IP_Info", "", "", "System firmware version:"},
        {"label_ip_appFirmVer_title", "QLabel", "page_IP_Info", "", "", "App firmware version:"},
        {"label_ip_LANIP_title", "QLabel", "page_IP_Info", "", "", "IP address:"},
        {"label_ip_LANPort_title", "QLabel", "page_IP_Info", "", "", "HTTP port:"},
        {"label_ip_Mac_title", "QLabel", "page_IP_Info", "", "", "Mac address:"},
        {"label_ip_subnetMask_title", "QLabel", "page_IP_Info", "", "", "Subnet mask:"},
        {"label_ip_DNS1_title", "QLabel", "page_IP_Info", "", "", "DNS1:"},
        {"label_ip_DNS2_title", "QLabel", "page_IP_Info", "", "", "DNS2:"},
        {"label_ip_gateway_title", "QLabel", "page_IP_Info", "", "", "Gateway:"},
        {"label_ip_res1_title", "QLabel", "page_IP_Info", "", "", "(empty)"},
        {"label_ip_gateway_value", "QLabel", "page_IP_Info", "", "", "(empty)"},
        {"pushButton_ip_ModiyIP", "QPushButton", "page_IP_Info", "", "horizontalLayout_modifyIP", "Modify IP"},
        {"page_IP_Set", "QWidget", "stackedWidget_IP_right", "", "", ""},
        {"label_ip_autoGetIP", "QLabel", "page_IP_Set", "", "horizontalLayout_autoGetIP", "(empty)"},
        {"checkBox_ip_autoGetIP", "QCheckBox", "page_IP_Set", "", "horizontalLayout_autoGetIP", "Auto get IP address"},
        {"label_ipset_IP", "QLabel", "page_IP_Set", "", "gridLayout_ipSet", "IP:"},
        {"lineEdit_ipset_IP", "QLineEdit", "page_IP_Set", "", "gridLayout_ipSet", ""},
        {"label_ipset_SubnetMask", "QLabel", "page_IP_Set", "", "gridLayout_ipSet", "Subnet mask:"},
        {"lineEdit_ipset_SubnetMask", "QLineEdit", "page_IP_Set", "", "gridLayout_ipSet", ""},
        {"label_ipset_Gateway", "QLabel", "page_IP_Set", "", "gridLayout_ipSet", "Gateway:"},
        {"lineEdit_ipset_Gateway", "QLineEdit", "page_IP_Set", "", "gridLayout_ipSet", ""},
        {"label_ipset_DNS1", "QLabel", "page_IP_Set", "", "gridLayout_ipSet", "DNS1:"},
        {"lineEdit_ipset_DNS1", "QLineEdit", "page_IP_Set", "", "gridLayout_ipSet", ""},
        {"label_ipset_DNS2", "QLabel", "page_IP_Set", "", "gridLayout_ipSet", "DNS2:"},
        {"lineEdit_ipset_DNS2", "QLineEdit", "page_IP_Set", "", "gridLayout_ipSet", ""},
        {"label_ipset_HttpPort", "QLabel", "page_IP_Set", "", "gridLayout_ipSet", "Http port:"},
        {"lineEdit_ipset_HttpPort", "QLineEdit", "page_IP_Set", "", "gridLayout_ipSet", ""},
        {"groupBox_ip_Author", "QGroupBox", "page_IP_Set", "max -x74", "verticalLayout_ipSetParts", ""},
        {"label_ipset_Username", "QLabel", "groupBox_ip_Author", "", "gridLayout_ipAuthor", "Username:"},
        {"lineEdit_ipset_Username", "QLineEdit", "groupBox_ip_Author", "", "gridLayout_ipAuthor", ""},
        {"label_ipset_Password", "QLabel", "groupBox_ip_Author", "", "gridLayout_ipAuthor", "Password:"},
        {"lineEdit_ipset_Password", "QLineEdit", "groupBox_ip_Author", "", "gridLayout_ipAuthor", ""},
        {"pushButton_ipset_Save", "QPushButton", "page_IP_Set", "", "horizontalLayout_ipsetSave", "Save"},
    };
    // The result is a list of strings, and joining it with newlines makes a failure print the
    // whole list at once instead of its first entry. As this is an EXPECT, the checks below still
    // run when the table does not match.
    EXPECT_EQ(formcheck::check(&dlg, rows).join("\n"), "");
    auto* tabs = dlgtest::field<QTabWidget>(dlg, "tabWidget_lanSearch");
    // A wrong count ends the test here, since the captions below are read by index and would only
    // add follow-on failures.
    ASSERT_EQ(tabs->count(), 2);
    // The order matters more than the captions: index 0 is the P2P kind and 1 the IP kind, and
    // cameraType() returns the same numbers. The stored isp2p column runs the other way, so a save
    // from tab 0 gives isp2p 1 and one from tab 1 gives isp2p 0.
    EXPECT_EQ(tabs->tabText(0), "DID(P2P)");
    EXPECT_EQ(tabs->tabText(1), "IP");
    // This box has to keep the same order as the tabs, because each moves the other by index: a
    // click on tab 1 sets the box to index 1, and setting the box to 0 brings back tab 0. Swapping
    // the items in one of them alone would pair a caption with the wrong kind.
    auto* type = dlgtest::field<QComboBox>(dlg, "comboBox_edit_camereType");
    ASSERT_EQ(type->count(), 2);
    EXPECT_EQ(type->itemText(0), "P2P");
    EXPECT_EQ(type->itemText(1), "No P2P");
    // The DID tab opens on its details page; the IP stack stays on the network settings until a
    // tab click or a group chooses its details page.
    EXPECT_EQ(dlgtest::field<QStackedWidget>(dlg, "stackedWidget_DID_right")->currentWidget()->objectName(),
              "page_DID_Inifo");
    // The page is identified by object name, so pages can be reordered without touching this
    // check. The same stack stands on page_IP_Info once the dialog has been opened for a sub-group
    // of the address branch.
    EXPECT_EQ(dlgtest::field<QStackedWidget>(dlg, "stackedWidget_IP_right")->currentWidget()->objectName(),
              "page_IP_Set");
    // This password belongs to the network-settings page and is a different field from
    // lineEdit_edit_password, whose masking the eye button switches. The table has no column for
    // the echo mode, so it is checked here.
    EXPECT_EQ(dlgtest::field<QLineEdit>(dlg, "lineEdit_ipset_Password")->echoMode(), QLineEdit::Password);
    // The group box's row carries a plain "" as its text, not "(empty)", so the blank title gets
    // its own check.
    EXPECT_EQ(dlgtest::field<QGroupBox>(dlg, "groupBox_ip_Author")->title(), "");
    // Masking with the one hint and comparing with that hint tests a single bit, whatever other
    // flags the window carries. Qt gives a QDialog no minimize or maximize button by default, so
    // both hints have to be set explicitly.
    EXPECT_EQ(dlg.windowFlags() & Qt::WindowMinimizeButtonHint, Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(dlg.windowFlags() & Qt::WindowMaximizeButtonHint, Qt::WindowMaximizeButtonHint);
}

// Two dialogs share this test, each with its own table. Their checks are all EXPECTs, so a
// mismatch in the edit dialog does not keep the plan dialog from being checked.
TEST(DialogForms, EditDeviceAndPlanDialog)
{
    // Nothing is called on the dialog between construction and the check, so the rows describe it
    // before any later call has filled its fields.
    ZQ_DeviceEditDlg edit(nullptr);
    // The parent column stays ZQ_DeviceEditDlg although the widgets sit in four different layouts:
    // a Qt layout is not a widget, so what it holds is parented to the widget the layout is
    // installed on. Both group combos are expected side by side in horizontalLayout_group, so
    // dropping either one fails here.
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
        {"pushButton_showpwd", "QPushButton", "ZQ_DeviceEditDlg", "fixed 20x20", "gridLayout_right", "(empty)"},
        {"label_group", "QLabel", "ZQ_DeviceEditDlg", "max 150x-", "horizontalLayout_group", "Group:"},
        {"comboBox_group_p2p", "QComboBox", "ZQ_DeviceEditDlg", "min 150x-", "horizontalLayout_group", ""},
        {"comboBox_group_nop2p", "QComboBox", "ZQ_DeviceEditDlg", "min 150x-", "horizontalLayout_group", ""},
        {"label_tips", "QLabel", "ZQ_DeviceEditDlg", "", "horizontalLayout_group", "(empty)"},
        {"pushButton_delete", "QPushButton", "ZQ_DeviceEditDlg", "min 100x-", "horizontalLayout_buttons", "Delete"},
        {"pushButton_save", "QPushButton", "ZQ_DeviceEditDlg", "min 100x-", "horizontalLayout_buttons", "Save"},
    };
    EXPECT_EQ(formcheck::check(&edit, editRows).join("\n"), "");
    // Qt adds a dialog's default title-bar hints only when the flags name none of them. Code that
    // sets some hints itself must therefore include the close button, or the window loses it.
    EXPECT_EQ(edit.windowFlags() & Qt::WindowCloseButtonHint, Qt::WindowCloseButtonHint);
    // Unlike the add-device dialog, this one must not offer a minimize button.
    EXPECT_FALSE(edit.windowFlags() & Qt::WindowMinimizeButtonHint);

    ZQ_LocalPlanRecordDlg plan;
    // A pushButton_delete exists in this dialog and in the edit dialog, so each table has to be
    // checked against its own dialog. The names are compared as written, including the spelling of
    // tableView_planreocrd.
    const std::vector<formcheck::Row> planRows = {
        {"ZQ_LocalPlanRecordDlg", "ZQ_LocalPlanRecordDlg", "", "954x461", "", "Record Setting"},
        {"tableView_planreocrd", "QTableView", "ZQ_LocalPlanRecordDlg", "max 300x-", "verticalLayout_left", ""},
        {"pushButton_delete", "QPushButton", "ZQ_LocalPlanRecordDlg", "min 100x-", "horizontalLayout_leftButtons", "Delete"},
        {"pushButton_use", "QPushButton", "ZQ_LocalPlanRecordDlg", "max 120x-", "horizontalLayout_leftButtons", "Use"},
    };
    EXPECT_EQ(formcheck::check(&plan, planRows).join("\n"), "");
}

}  // namespace

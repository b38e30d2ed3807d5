/*
 * Enrols cameras, typed in by hand or picked from a LAN search, and changes the network settings
 * of a found device. The search library reports on its own thread; a found record is copied,
 * posted to the user-interface thread and added to a result list and to the table row of the same
 * index. Clicking a row copies the record into member strings, which then fill the entry fields.
 * Saving reads the fields back, checks them, hands a record to the device manager and tells the
 * live and playback pages. A settings change is sent through the library, and a timer runs until
 * its answer comes back as a queued signal.
 */
#include "enrolment/ZQ_AddDeviceDlg.h"

#include <QDesktopServices>
#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QStandardItemModel>

#include <cstdio>
#include <cstring>
#include <string.h>

#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "core/app/ZQ_AppManager.h"
#include "core/app/ZQ_UiServices.h"
#include "core/records/ZQ_DeviceInfo.h"
#include "core/records/ZQ_GroupInfo.h"
#include "core/utils/ZQ_TimerSource.h"
#include "core/utils/ZQ_Utils.h"
#include "enrolment/ZQ_DeviceEditDlg.h"
#include "devicesdk/search/SCH_Api.h"
#include "enrolment/ZQ_DeviceEntryRules.h"
#include "enrolment/ZQ_DiscoveryRules.h"
#include "ui_ZQ_AddDeviceDlg.h"
#include "widgets/PMBQRDialog.h"
#include "widgets/PMBWaitDialog.h"
#include "widgets/ZQ_LivePage.h"
#include "widgets/ZQ_StatePicture.h"

namespace {
// A P2P device ID is longer than this.
constexpr int kShortestDidLength = 10;
constexpr int kMinimumWidth = 960;
// Each text serves both to find the page and to call its slot, so a slot renamed or given other
// parameters there must be changed here as well.
constexpr const char* kAddToLivePage = "slot_succeedAddOneDevice(ZQ_Camera*)";
constexpr const char* kRebuildPlaybackTrees = "slot_updateDeviceList()";
// The dialog's own numbers for the two searches, kept in m_nSearchKind so that takeFound can pick
// the list. The library is given the other pair, kP2PSearcher and kIPSearcher, when a search
// starts.
constexpr int kDIDSearch = 0;
constexpr int kIPSearch = 1;
constexpr int kP2PSearcher = 9;
constexpr int kIPSearcher = 5;
// One entry per column. initTable indexes this by the number of headers, so a sixth header needs a
// sixth width here, or the loop reads past the end.
constexpr int kInitialColumnWidths[] = {160, 130, 95, 160, 50};
constexpr int kQRDialogSide = 350;
// Both values go to the wait dialog's Start together: 38 ticks of 1000 ms come to 38 seconds.
constexpr int kRestartTickMs = 1000;
constexpr int kRestartTicks = 38;

QString text(const char* field) { return ZQ_DiscoveryRules::fieldText(field); }
}  // namespace

ZQ_AddDeviceDlg::ZQ_AddDeviceDlg(QWidget* parent) : QDialog(parent), ui(new Ui::ZQ_AddDeviceDlg)
{
    ui->setupUi(this);
    // Masked before any value reaches the field, so no password is ever drawn in clear unasked.
    ui->lineEdit_edit_password->setEchoMode(QLineEdit::Password);
    // The order counts. InitData fills the members that InitUI copies into the widgets, and the
    // slots are connected only afterwards, so filling the camera-type box, which moves its index
    // from -1 to 0, does not run a slot on a half-built dialog.
    InitData();
    InitUI();
    ConnectSlots();
    setStyleSheet();
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    ui->lineEdit_edit_password->setEchoMode(QLineEdit::Password);
    // InitData left this false. Flag, echo mode and button picture must agree, because
    // slot_btnShowPwdClicked flips the flag and derives the other two from it.
    m_bPasswordHidden = true;
    setPasswordButtonSelected(true);
    setMinimumWidth(kMinimumWidth);
}

ZQ_AddDeviceDlg::~ZQ_AddDeviceDlg()
{
    // Before the lists and models go: no callback runs once these returned, and what is still
    // posted to this object dies with it.
    SCH_SetCallback(nullptr, nullptr);
    SCH_DeInitialize();
}

void ZQ_AddDeviceDlg::InitData()
{
    m_bPasswordHidden = false;
    setWindowTitle(tr("Add Devices"));
    // Has to run before InitUI, whose updateUIGroupInfo reads these lists to fill the group box.
    reloadTheGroupInfo();
    m_nCameraType = 0;
    m_nGroupId = ZQ_DeviceManger::kDefaultP2PGroup;
    m_listCameraTypes = QStringList{tr("P2P"), tr("No P2P")};
    // The position in this list is the camera type: 0 for P2P, 1 for an address device. The tab
    // index uses the same numbers, so the order of the entries must not change.
    ui->comboBox_edit_camereType->addItems(m_listCameraTypes);
    m_bRememberPwd = false;
    ui->checkBox_edit_remeberPassword->setChecked(false);
    m_strPassword.clear();
    m_strUserName = QStringLiteral("admin");
    setTabOrder(ui->lineEdit_edit_username, ui->lineEdit_edit_password);
    initSearchSdk();
}

void ZQ_AddDeviceDlg::initSearchSdk()
{
    // Without a network adapter the searches simply find nothing.
    SCH_Initialize();
    char version[256] = {0};
    const int ver = SCH_GetSdkVer(version, sizeof version);
    // Ends the text inside the buffer whatever the library wrote, so the %s below cannot run on.
    version[sizeof version - 1] = 0;
    // The version number holds one part per byte, highest byte first: 0x01020304 prints as
    // 1.2.3.4. The casts go through int8_t, so a byte above 127 prints as a negative number.
    printf("VXP2P_API ver=%d.%d.%d.%d, %s\n", int(int8_t(ver >> 24)), int(int8_t(ver >> 16)),
           int(int8_t(ver >> 8)), int(int8_t(ver)), version);
    fflush(stdout);
    // The library keeps this object's address and hands it back as the user pointer, which is why
    // the destructor has to clear the callback before anything else goes.
    SCH_SetCallback(&ZQ_AddDeviceDlg::SearchSdkCallback, this);
}

void ZQ_AddDeviceDlg::InitUI()
{
    ui->tabWidget_lanSearch->setCurrentIndex(0);
    ui->stackedWidget_DID_right->setCurrentIndex(0);
    // Shows the members set by InitData, among them the user name "admin", and hides the port
    // field because the type is still 0.
    UpdateDeviceEditUI();
    updateUIGroupInfo();
    ui->pushButton_showPwd->setText(QString());
    initTheLineEdit();
    // The value labels show texts a device sent: never as markup.
    for (QLabel* label : {ui->label_p2p_systemFirmwareVer_value, ui->label_p2p_appFirmVer_Value,
                          ui->label_p2p_DID_value, ui->label_p2p_LANIPIP_value, ui->label_p2p_LANPort_value,
                          ui->label_p2p_Mac_value, ui->label_p2p_gateway_value, ui->label_p2p_DNS1_value,
                          ui->label_p2p_DNS2_value, ui->label_p2p_subnetMask_value, ui->label_p2p_res2_value,
                          ui->label_ip_systemFirmVer_value, ui->label_ip_appFirmVer_value, ui->label_ip_LANIP_value,
                          ui->label_ip_LANPort_value, ui->label_ip_Mac_value, ui->label_ip_subnetMask_value,
                          ui->label_ip_DNS1_value, ui->label_ip_DNS2_value, ui->label_ip_gateway_value,
                          ui->label_ip_res1_value})
        label->setTextFormat(Qt::PlainText);
}

void ZQ_AddDeviceDlg::ConnectSlots()
{
    // The buttons act when the mouse goes down.
    connect(ui->pushButton_showPwd, &QPushButton::pressed, this, &ZQ_AddDeviceDlg::slot_btnShowPwdClicked);
    connect(ui->pushButton_edit_add, &QPushButton::pressed, this, &ZQ_AddDeviceDlg::slot_btnAddClicked);
    // The clicked signal comes from the user only. A setChecked in code, such as the one in
    // InitData, does not reach the slot.
    connect(ui->checkBox_edit_remeberPassword, &QCheckBox::clicked, this,
            &ZQ_AddDeviceDlg::slot_checkBoxRememberPasswordChecked);
    // Emitted for a mouse click on the bar, not for setCurrentIndex, so chooseKind and the
    // camera-type slot can move the tab without being called again.
    connect(ui->tabWidget_lanSearch, &QTabWidget::tabBarClicked, this, &ZQ_AddDeviceDlg::slot_tabBarClicked);
    // Unlike the tab signal this one also fires when code changes the index, so chooseKind runs
    // the slot in the middle of its own work whenever the kind really changes.
    connect(ui->comboBox_edit_camereType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZQ_AddDeviceDlg::slot_comboBoxCameraTypeValueChanged);
    connect(ui->pushButton_p2p_search, &QPushButton::pressed, this, &ZQ_AddDeviceDlg::slot_btnDIDSearchClicked);
    connect(ui->pushButton_ip_search, &QPushButton::pressed, this, &ZQ_AddDeviceDlg::slot_btnIPSearchClicked);
    // Emitted on the user-interface thread by slot_SearchOneP2PDevice, so the slot runs directly
    // and the row is written before the emit returns.
    connect(this, &ZQ_AddDeviceDlg::sig_updateOneItem, this, &ZQ_AddDeviceDlg::slot_updateOneItem);
    connect(ui->tableView_p2p, &QTableView::clicked, this, &ZQ_AddDeviceDlg::slot_SingleClickedDIDTableItem);
    connect(ui->tableView_p2p, &QTableView::doubleClicked, this, &ZQ_AddDeviceDlg::slot_DoubleClickedDIDTableItem);
    connect(ui->tableView_ip, &QTableView::clicked, this, &ZQ_AddDeviceDlg::slot_SingleClickedIPTableItem);
    connect(ui->tableView_ip, &QTableView::doubleClicked, this, &ZQ_AddDeviceDlg::slot_DoubleClickedIPTableItem);
    connect(ui->pushButton_MakeQR, &QPushButton::pressed, this, &ZQ_AddDeviceDlg::slot_btnMakeQRClicked);
    connect(ui->pushButton_ip_ModiyIP, &QPushButton::pressed, this, &ZQ_AddDeviceDlg::slot_btnModifyIPClicked);
    connect(ui->checkBox_ip_autoGetIP, &QCheckBox::clicked, this, &ZQ_AddDeviceDlg::slot_checkBoxAutoSetIPChecked);
    connect(ui->pushButton_ipset_Save, &QPushButton::pressed, this, &ZQ_AddDeviceDlg::slot_btnSetIPSaveClicked);
    // Queued because the signal is emitted on the library's thread, while the slot opens message
    // boxes and touches the timer.
    connect(this, &ZQ_AddDeviceDlg::sig_SetDeviceInfoFinished, this, &ZQ_AddDeviceDlg::slot_SetDeviceInfoFinished,
            Qt::QueuedConnection);
}

void ZQ_AddDeviceDlg::setStyleSheet()
{
    ZQ_Utils::SetWidgetCSSStyle(this, ZQ_AppManager::getStyleDir() + QDir::separator()
                                          + QStringLiteral("add_device_dlg.css"), true);
}

// Keeps pointers to the manager's group records, one list per kind, for filling the group box and
// for turning a chosen name back into an id.
void ZQ_AddDeviceDlg::reloadTheGroupInfo()
{
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    m_listP2PGroups = manager->getTheSameFatherGroup(ZQ_DeviceManger::kP2PGroup);
    m_listIPGroups = manager->getTheSameFatherGroup(ZQ_DeviceManger::kAddressGroup);
}

void ZQ_AddDeviceDlg::UpdateDeviceEditUI()
{
    // Writes members to fields, the reverse of GetUIInputText. The first field is shared: it shows
    // the host for an address device and the device ID for P2P. For P2P the port field is only
    // hidden and keeps its old text.
    const bool address = m_nCameraType == 1;
    ui->label_edit_DID->setText(address ? tr("DDNS/IP") : tr("DID"));
    ui->lineEdit_edit_DID->setText(address ? m_strHost : m_strDID);
    if (address)
        ui->lineEdit_edit_Port->setText(QString::number(m_nPort));
    ui->label_edit_Port->setVisible(address);
    ui->lineEdit_edit_Port->setVisible(address);
    ui->lineEdit_edit_username->setText(m_strUserName);
    ui->lineEdit_edit_password->setText(m_strPassword);
    ui->lineEdit_edit_cameraName->setText(m_strCameraName);
}

void ZQ_AddDeviceDlg::updateUIGroupInfo()
{
    // Clearing drops the user's choice, and the first name added becomes the current one. The list
    // follows m_nCameraType, so the type must be set before this is called.
    ui->comboBox_edit_CameraGroup->clear();
    m_listGroupNames.clear();
    for (const ZQ_GroupInfo* g : m_nCameraType == 1 ? m_listIPGroups : m_listP2PGroups)
        m_listGroupNames << g->group_name;
    ui->comboBox_edit_CameraGroup->addItems(m_listGroupNames);
}

void ZQ_AddDeviceDlg::clearCameraEditInfo()
{
    ui->lineEdit_edit_cameraName->clear();
    ui->lineEdit_edit_DID->clear();
    ui->lineEdit_edit_Port->clear();
    ui->lineEdit_edit_username->clear();
    ui->lineEdit_edit_password->clear();
    // Brings the members in line with the emptied fields. Otherwise the next UpdateDeviceEditUI
    // would write the old name, ID, user and password back.
    GetUIInputText();
}

void ZQ_AddDeviceDlg::GetUIInputText()
{
    m_strCameraName = ui->lineEdit_edit_cameraName->text();
    m_strDID = ui->lineEdit_edit_DID->text();
    // toInt gives 0 for an empty text or one that is no number, so 0 here means that no usable
    // port was entered.
    m_nPort = ui->lineEdit_edit_Port->text().toInt();
    m_strUserName = ui->lineEdit_edit_username->text();
    m_strPassword = ui->lineEdit_edit_password->text();
}

// A name no group of the list carries (an empty combo) gives the default sub-group of the kind:
// the trees show devices under sub-groups only, so one stored in a top-level group would not show.
int ZQ_AddDeviceDlg::getP2PGroupIdByName(const QString& name) const
{
    // The comparison is exact, and of two groups with the same name the first in the list wins.
    for (const ZQ_GroupInfo* g : m_listP2PGroups)
        if (g->group_name == name)
            return g->group_id;
    return ZQ_DeviceManger::kDefaultP2PGroup;
}

int ZQ_AddDeviceDlg::getNOP2PGroupIdByName(const QString& name) const
{
    for (const ZQ_GroupInfo* g : m_listIPGroups)
        if (g->group_name == name)
            return g->group_id;
    return ZQ_DeviceManger::kDefaultAddressGroup;
}

// The tab and the camera-type box show the same kind; choosing either empties the entry fields.
void ZQ_AddDeviceDlg::chooseKind(int type)
{
    ui->tabWidget_lanSearch->setCurrentIndex(type);
    (type == 1 ? ui->stackedWidget_IP_right : ui->stackedWidget_DID_right)->setCurrentIndex(0);
    // Set before the group box is refilled, since updateUIGroupInfo chooses its list by this
    // value.
    m_nCameraType = type;
    // If the index changes, this runs slot_comboBoxCameraTypeValueChanged at once, which refills
    // the entry fields from the members. The clearing must therefore come after it.
    ui->comboBox_edit_camereType->setCurrentIndex(type);
    clearCameraEditInfo();
    // Needed when the kind stays the same: the box then sends no signal and its slot does not
    // refill the groups.
    updateUIGroupInfo();
}

void ZQ_AddDeviceDlg::slot_tabBarClicked(int index)
{
    chooseKind(index != 0 ? 1 : 0);
}

void ZQ_AddDeviceDlg::slot_comboBoxCameraTypeValueChanged(int index)
{
    // Set first, because the three calls that follow read the new type: the tab, the group list
    // and the visible fields all depend on it.
    m_nCameraType = index != 0 ? 1 : 0;
    ui->tabWidget_lanSearch->setCurrentIndex(m_nCameraType);
    updateUIGroupInfo();
    UpdateDeviceEditUI();
    const QString group = ui->comboBox_edit_CameraGroup->currentText();
    // The group box has just been refilled, so this is the first group of the new kind, or the
    // kind's default sub-group if the list is empty.
    m_nGroupId = m_nCameraType == 1 ? getNOP2PGroupIdByName(group) : getP2PGroupIdByName(group);
}

void ZQ_AddDeviceDlg::setGroup(int group)
{
    m_nGroupId = group;
    const ZQ_GroupInfo* info = ZQ_DeviceManger::instance()->getGroupInfo(group);
    // An unknown id is stored, but neither the tab nor the boxes move. A known group with another
    // parent leaves the kind alone and only tries to select its name.
    if (info == nullptr)
        return;
    if (info->father_group_id == ZQ_DeviceManger::kP2PGroup)
        chooseKind(0);
    else if (info->father_group_id == ZQ_DeviceManger::kAddressGroup)
        chooseKind(1);
    // Comes after chooseKind, which refills the box and would undo the selection. The save takes
    // the group from this box and not from m_nGroupId, so this selection is what decides it.
    ui->comboBox_edit_CameraGroup->setCurrentText(info->group_name);
}

void ZQ_AddDeviceDlg::slot_btnShowPwdClicked()
{
    m_bPasswordHidden = !m_bPasswordHidden;
    // The echo mode changes only how the text is drawn; the text in the field stays the same.
    ui->lineEdit_edit_password->setEchoMode(m_bPasswordHidden ? QLineEdit::Password : QLineEdit::Normal);
    setPasswordButtonSelected(m_bPasswordHidden);
}

void ZQ_AddDeviceDlg::setPasswordButtonSelected(bool hidden)
{
    const QString name = hidden ? QStringLiteral("icon_hidepwd_46.png") : QStringLiteral("icon_showpwd_46.png");
    ui->pushButton_showPwd->setStyleSheet(ZQ_StatePicture::buttonStyle(ZQ_AppManager::getImageDir(), name));
}

void ZQ_AddDeviceDlg::slot_checkBoxRememberPasswordChecked(bool checked)
{
    ZQ_AppManager* hub = ZQ_AppManager::Instance();
    m_bRememberPwd = checked;
    // The hub outlives this dialog's fields: takeNetworkValues takes the remembered password from
    // there for each row clicked while the box is ticked.
    hub->m_bRememberPwd = checked;
    if (checked) {
        // Takes the password as it stands at the moment of ticking; what is typed later does not
        // reach the hub from here.
        m_strPassword = ui->lineEdit_edit_password->text();
        hub->m_strRememberPwd = m_strPassword;
    }
}

void ZQ_AddDeviceDlg::slot_btnAddClicked()
{
    SaveTheCameraInfoToDB();
}

bool ZQ_AddDeviceDlg::isKnownDid(const QString& did)
{
    // Compares through sameDid and not by plain text. The list holds address cameras too, whose
    // did field carries the host.
    const QList<ZQ_Camera*> cameras = ZQ_DeviceManger::instance()->getAllCamera();
    for (const ZQ_Camera* camera : cameras)
        if (ZQ_DeviceEntryRules::sameDid(camera->getDeviceInfo().did, did))
            return true;
    return false;
}

// Runs after the manager has returned a camera. The live page is handed that camera, while the
// playback slot takes no argument and works out its list by itself.
void ZQ_AddDeviceDlg::tellPages(ZQ_Camera* camera)
{
    // A page that is not there is skipped without a word: the dialog also runs without them.
    if (QWidget* live = ZQ_LivePage::find(kAddToLivePage, parentWidget()))
        ZQ_LivePage::call(kAddToLivePage, live, Q_ARG(ZQ_Camera*, camera));
    if (QWidget* playback = ZQ_LivePage::find(kRebuildPlaybackTrees, parentWidget()))
        ZQ_LivePage::call(kRebuildPlaybackTrees, playback);
}

// Reads the fields, then checks them one after another; the first refusal shows a tip and returns
// its own code. The result 0 comes back both after a save and when the manager returned no camera,
// so 0 alone does not tell a caller that a camera exists.
int ZQ_AddDeviceDlg::SaveTheCameraInfoToDB()
{
    ZQ_AppManager* hub = ZQ_AppManager::Instance();
    const bool address = m_nCameraType == 1;
    m_strCameraName = ui->lineEdit_edit_cameraName->text();
    // The host goes into requests, stream addresses and folder names as typed; a device ID is
    // taken in the P2P library's own form, under which it connects.
    m_strHost = ui->lineEdit_edit_DID->text();
    // From here m_strDID is the identity for both kinds: the host for an address device, the
    // normalised ID for P2P.
    m_strDID = address ? m_strHost : ZQ_DeviceEntryRules::normaliseDid(m_strHost);
    const QString portText = ui->lineEdit_edit_Port->text();
    m_nPort = portText.toInt();
    m_strUserName = ui->lineEdit_edit_username->text();
    m_strPassword = ui->lineEdit_edit_password->text();

    if (m_strUserName.isEmpty()) {
        hub->showTipDlg(tr("user name cannot be empty!"));
        return NoUserName;
    }
    // A device ID made of blanks counts as empty here. A host made of blanks does not, and goes on
    // to the IsIP and isHostName checks.
    if (address ? m_strHost.isEmpty() : m_strHost.trimmed().isEmpty()) {
        hub->showTipDlg(tr("input did invalid!"));
        return NoDeviceId;
    }
    if (address) {
        // The field also takes DDNS host names: a text that is no dotted address is a warning,
        // and only a text that cannot be a host name stops the save.
        if (!ZQ_Utils::IsIP(m_strHost)) {
            hub->showTipDlg(tr("IP input invalid!"));
            if (!ZQ_DeviceEntryRules::isHostName(m_strHost))
                return BadHost;
        }
        // Replaces the toInt value from above. portOf decides what counts as a port, and its 0
        // stands for a refusal.
        m_nPort = ZQ_DeviceEntryRules::portOf(portText);
        if (m_nPort == 0) {
            hub->showTipDlg(tr("Port input invalid!"));
            return BadPort;
        }
    } else if (m_strDID.size() <= kShortestDidLength) {
        // The limit itself is refused: an ID of 10 characters ends here, one of 11 goes on to
        // isValidDid.
        hub->showTipDlg(tr("input did invalid!"));
        return ShortDeviceId;
    } else if (!ZQ_DeviceEntryRules::isValidDid(m_strDID)) {
        hub->showTipDlg(tr("input did invalid!"));
        return BadDeviceId;
    }
    if (m_strCameraName.isEmpty()) {
        hub->showTipDlg(tr("input camera name invalid!"));
        return NoCameraName;
    }

    ZQ_DeviceInfo record;
    record.dev_type = 0;
    record.did = m_strDID;
    const QString group = ui->comboBox_edit_CameraGroup->currentText();
    // Each kind looks the name up in its own group list, since the same group name may occur in
    // both. The port is filled in for an address device only.
    if (address) {
        record.port = m_nPort;
        record.isp2p = 0;
        m_nGroupId = getNOP2PGroupIdByName(group);
    } else {
        record.isp2p = 1;
        m_nGroupId = getP2PGroupIdByName(group);
    }
    record.dev_group_id = m_nGroupId;
    record.name = m_strCameraName;
    record.user = m_strUserName;
    record.pwd = m_strPassword;

    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    // A device ID identifies a P2P camera by itself. An address device is looked up by host and
    // port together, because one host can forward to several cameras, for example on ports 81 and
    // 82.
    if (!address && isKnownDid(record.did)) {
        hub->showTipDlg(tr("Save failed for the device already exists!"));
        return DuplicateP2P;
    }
    if (address && manager->isExistCamera(record.did, record.port)) {
        hub->showTipDlg(tr("Save failed for the device already exists!"));
        return DuplicateAddress;
    }
    // What the edit dialog would refuse later could never be saved or sent again.
    const QString refusal = ZQ_DeviceEditDlg::credentialRefusal(record.user, record.pwd);
    if (!refusal.isEmpty()) {
        hub->showTipDlg(refusal);
        return BadCredentials;
    }
    // The record is a local variable, so the pointer passed here is good only for the length of
    // the call.
    ZQ_Camera* camera = manager->addDeviceInfo(&record);
    if (camera == nullptr) {
        hub->showTipDlg(tr("Save failed!"));
        return 0;
    }
    // Done before the question, so the pages have been told of the camera while the user is still
    // deciding whether to close.
    tellPages(camera);
    // With another answer the dialog stays open and keeps its fields, so a similar device can be
    // entered by changing a few of them.
    if (ZQ_AppManager::ShowMessageBoxQuesion(tr("Save Success, Do you want close the dialog?"))
        == ZQ_UiServices::kOk)
        close();
    return 0;
}

// --- LAN search ---------------------------------------------------------------------------------

void ZQ_AddDeviceDlg::SearchSdkCallback(tag_stSCHSearchResp* record, int size, void* user)
{
    // The library calls in on its own thread. Nothing here may touch a widget, a list or a model;
    // it reads the search kind and generation with load() and passes everything else on through
    // the event queue.
    auto* dlg = static_cast<ZQ_AddDeviceDlg*>(user);
    if (record == nullptr || dlg == nullptr || size < SCH_RESULT_RECORD_SIZE)
        return;
    // Handled before the checks for found records, because a change answer may be shorter and its
    // failure codes have to reach the user too.
    if (record->nKind == SCH_KIND_CHANGE_RESULT) {
        emit dlg->sig_SetDeviceInfoFinished(record->nResult);  // queued to the user-interface thread
        return;
    }
    // The exact size is required since the memcpy below copies a whole tag_stSCHSearchResp. A
    // change answer may be shorter, which is why it has already left the function.
    if (record->nKind != SCH_KIND_FOUND || record->nResult != 0 || size != SCH_FOUND_RECORD_SIZE)
        return;
    // The library's record cannot be relied on after this call returns, while the posted lambda
    // runs later. A shared pointer keeps the copy alive and leaves the lambda copyable.
    auto copy = std::make_shared<tag_stSCHSearchResp>();
    memcpy(copy.get(), record, sizeof *copy);
    // Wiped before the copy enters the event queue and the result lists. explicit_bzero is used
    // because a plain memset may be optimised away.
    explicit_bzero(copy->szPassword, sizeof copy->szPassword);
    // Taken now and not when the posted call runs, so the record stays tied to the search during
    // which it arrived.
    const int kind = dlg->m_nSearchKind.load();
    const uint32_t generation = dlg->m_nSearchGeneration.load();
    // Posted, never waited for: the library's thread goes straight back to its socket.
    QMetaObject::invokeMethod(
        dlg, [dlg, copy, kind, generation] { dlg->takeFound(*copy, kind, generation); }, Qt::QueuedConnection);
}

void ZQ_AddDeviceDlg::takeFound(const tag_stSCHSearchResp& result, int kind, uint32_t generation)
{
    // Example: a record is posted under generation 3, then the user presses search and the count
    // becomes 4. When the posted call runs, 3 differs from 4 and the record is dropped instead of
    // landing in the new table.
    if (generation != m_nSearchGeneration.load())
        return;  // its search was restarted since
    if (kind == kDIDSearch)
        slot_SearchOneP2PDevice(&result);
    else if (kind == kIPSearch)
        slot_SearchOneNOP2PDevice(&result);
}

QStandardItemModel* ZQ_AddDeviceDlg::initTable(QTableView* view, QStandardItemModel* old, const QStringList& headers)
{
    // Starts without rows; setRow adds them as devices are found.
    auto* model = new QStandardItemModel(0, headers.size(), this);
    model->setHorizontalHeaderLabels(headers);
    // The view makes a new selection model for the new model and leaves the old one to its owner.
    QItemSelectionModel* oldSelection = view->selectionModel();
    // The old model and selection model are deleted only after the view has changed over, and the
    // selection model has to be fetched before that. On the first search there is nothing to
    // delete, and deleting null does nothing.
    view->setModel(model);
    delete oldSelection;
    delete old;
    view->setShowGrid(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int c = 0; c < headers.size(); ++c)
        view->setColumnWidth(c, kInitialColumnWidths[c]);
    return model;
}

QStandardItemModel* ZQ_AddDeviceDlg::InitDIDTableView()
{
    // The columns must stay in the order in which slot_updateOneItem lists its texts: the device
    // ID under the first header, then address, port, MAC and series.
    m_pDIDModel = initTable(ui->tableView_p2p, m_pDIDModel,
                            {tr("Device name"), tr("IP address"), tr("Http port"), tr("Mac address"), tr("Series")});
    return m_pDIDModel;
}

QStandardItemModel* ZQ_AddDeviceDlg::InitIPTableView()
{
    // The columns must match the texts in slot_SearchOneNOP2PDevice, where the first one is the
    // name the device reports and not its ID.
    m_pIPModel = initTable(ui->tableView_ip, m_pIPModel,
                           {tr("Device Name"), tr("IP Address"), tr("Http Port"), tr("Mac Address"), tr("Series")});
    return m_pIPModel;
}

void ZQ_AddDeviceDlg::restartSearch(int kind)
{
    // Stops the library before the list and table are emptied, so the old search delivers nothing
    // more. Records already posted are sorted out by the generation.
    SCH_StopSearch();
    // Only the table of the chosen kind is emptied. The results of the other kind stay and can
    // still be clicked.
    if (kind == kDIDSearch) {
        InitDIDTableView();
        m_listDIDResults.clear();
    } else {
        InitIPTableView();
        m_listIPResults.clear();
        // A row index of the old list would name another device in the new one.
        m_nSelectIPRow = -1;
        clearModifyIPUI();
    }
    // The kind is stored before the count goes up: a callback that reads both in between gets the
    // new kind with the old count, and takeFound drops its record.
    m_nSearchKind = kind;
    ++m_nSearchGeneration;
    SCH_StopSearch();
    SCH_StartSearch(kind == kDIDSearch ? kP2PSearcher : kIPSearcher);
    // The new model came with the fixed starting widths; this fits its columns to the view at once
    // instead of at the next resize.
    slot_resizeUI();
}

void ZQ_AddDeviceDlg::slot_btnDIDSearchClicked()
{
    restartSearch(kDIDSearch);
}

void ZQ_AddDeviceDlg::slot_btnIPSearchClicked()
{
    restartSearch(kIPSearch);
}

void ZQ_AddDeviceDlg::slot_SearchOneP2PDevice(const tag_stSCHSearchResp* result)
{
    if (result == nullptr || m_pDIDModel == nullptr)
        return;
    // Appended before the row is written, so the last index of the list is the index of the new
    // row. The click handlers depend on this match. Repeated answers are not merged here: a record
    // delivered twice gives two rows.
    m_listDIDResults.append(*result);
    emit sig_updateOneItem(m_listDIDResults.size() - 1, text(result->szDevID), text(result->szIP),
                           text(result->szMac), ZQ_DiscoveryRules::seriesText(result->nSearchKind),
                           result->nHttpPort);
}

namespace {
void setRow(QStandardItemModel* model, int row, const QStringList& texts)
{
    for (int c = 0; c < texts.size(); ++c) {
        auto* item = new QStandardItem(texts.at(c));
        item->setTextAlignment(Qt::AlignCenter);
        // setItem enlarges the model when the row does not exist yet, takes ownership of the item
        // and deletes one that was there before.
        model->setItem(row, c, item);
    }
}
}  // namespace

void ZQ_AddDeviceDlg::slot_updateOneItem(int index, QString did, QString ipaddress, QString macadress, QString type,
                                         int port)
{
    if (m_pDIDModel == nullptr || index < 0)
        return;
    // The port is the last parameter but the third column, so the texts are put into column order
    // here.
    setRow(m_pDIDModel, index, {did, ipaddress, QString::number(port), macadress, type});
}

void ZQ_AddDeviceDlg::slot_SearchOneNOP2PDevice(const tag_stSCHSearchResp* result)
{
    if (result == nullptr || m_pIPModel == nullptr)
        return;
    m_listIPResults.append(*result);
    // Written directly and not through a signal as for P2P, with the same rule that the list index
    // is the row number.
    setRow(m_pIPModel, m_listIPResults.size() - 1,
           {text(result->szDevName), text(result->szIP), QString::number(result->nHttpPort), text(result->szMac),
            ZQ_DiscoveryRules::seriesText(result->nSearchKind)});
}

void ZQ_AddDeviceDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Called here for every new size of the dialog, and by restartSearch after a table has been
    // given a new model.
    slot_resizeUI();
}

void ZQ_AddDeviceDlg::slot_resizeUI()
{
    for (QTableView* view : {ui->tableView_p2p, ui->tableView_ip}) {
        // A table has no model, and so no columns to size, until the first search of its kind.
        if (view->model() == nullptr)
            continue;
        const QVector<int> widths = ZQ_DiscoveryRules::columnWidths(view->width());
        for (int c = 0; c < widths.size(); ++c)
            view->setColumnWidth(c, widths.at(c));
    }
}

void ZQ_AddDeviceDlg::slot_SingleClickedDIDTableItem(const QModelIndex& index)
{
    const int row = index.row();
    // An invalid index gives row -1. The upper limit guards against a row for which the list holds
    // no record.
    if (row < 0 || row >= m_listDIDResults.size())
        return;
    const tag_stSCHSearchResp& result = m_listDIDResults.at(row);
    // Remembered for the QR button, which shows the ID of the last P2P row clicked.
    m_strSelectDID = text(result.szDevID);
    UpdateUIForOneP2PDevice(&result);
}

void ZQ_AddDeviceDlg::slot_DoubleClickedDIDTableItem(const QModelIndex& index)
{
    const int row = index.row();
    if (row < 0 || row >= m_listDIDResults.size())
        return;
    const tag_stSCHSearchResp& result = m_listDIDResults.at(row);
    m_strSelectDID = text(result.szDevID);
    // Qt sends clicked for the first press of a double click, so the details are already filled
    // in, and only the web page is left to open.
    GotoTheExplore(text(result.szIP), result.nHttpPort);
}

void ZQ_AddDeviceDlg::slot_SingleClickedIPTableItem(const QModelIndex& index)
{
    const int row = index.row();
    if (row < 0 || row >= m_listIPResults.size())
        return;
    // Marks the device that a later settings change is sent to. restartSearch sets it back to -1,
    // as row numbers then start again.
    m_nSelectIPRow = row;
    UpdateUIForOneIPDevice(&m_listIPResults.at(row));
}

void ZQ_AddDeviceDlg::slot_DoubleClickedIPTableItem(const QModelIndex& index)
{
    const int row = index.row();
    if (row < 0 || row >= m_listIPResults.size())
        return;
    m_nSelectIPRow = row;
    const tag_stSCHSearchResp& result = m_listIPResults.at(row);
    GotoTheExplore(text(result.szIP), result.nHttpPort);
}

// Shared by both kinds. It overwrites the members with the record's values, including a host, user
// name or port the user had typed, and the callers then show them. The camera name is left to the
// callers because each kind derives it differently.
void ZQ_AddDeviceDlg::takeNetworkValues(const tag_stSCHSearchResp* result)
{
    m_strHost = text(result->szIP);
    m_strMac = text(result->szMac);
    m_strDID = text(result->szDevID);
    m_strSubnetMask = text(result->szMask);
    m_strGateway = text(result->szGateway);
    m_strDNS1 = text(result->szDns1);
    m_strDNS2 = text(result->szDns2);
    m_strSysFirmVer = text(result->szSoftVer);
    m_strAppFirmVer = text(result->szWebVer);
    m_strUserName = text(result->szUser);
    m_nPort = result->nHttpPort;
    // Only the hub's remembered password, never anything the device sent.
    m_bRememberPwd = ui->checkBox_edit_remeberPassword->isChecked();
    // With the box unticked the password becomes empty, so one typed for the previous device is
    // not carried over to the one just clicked.
    m_strPassword = m_bRememberPwd ? ZQ_AppManager::Instance()->m_strRememberPwd : QString();
    // A device that reports no user name gets the same default that InitData sets.
    if (m_strUserName.isEmpty())
        m_strUserName = QStringLiteral("admin");
}

void ZQ_AddDeviceDlg::UpdateUIForOneP2PDevice(const tag_stSCHSearchResp* result)
{
    takeNetworkValues(result);
    // Must follow takeNetworkValues, since it works from the new m_strDID. The name held so far is
    // passed along as the second argument.
    m_strCameraName = ZQ_DiscoveryRules::cameraNameFromDid(m_strDID, m_strCameraName);
    ui->label_p2p_systemFirmwareVer_value->setText(m_strSysFirmVer);
    ui->label_p2p_appFirmVer_Value->setText(m_strAppFirmVer);
    ui->label_p2p_DID_value->setText(m_strDID);
    ui->label_p2p_LANIPIP_value->setText(m_strHost);
    ui->label_p2p_LANPort_value->setText(QString::number(m_nPort));
    ui->label_p2p_Mac_value->setText(m_strMac);
    ui->label_p2p_gateway_value->setText(m_strGateway);
    ui->label_p2p_DNS1_value->setText(m_strDNS1);
    ui->label_p2p_DNS2_value->setText(m_strDNS2);
    ui->label_p2p_subnetMask_value->setText(m_strSubnetMask);
    UpdateDeviceEditUI();
}

void ZQ_AddDeviceDlg::UpdateUIForOneIPDevice(const tag_stSCHSearchResp* result)
{
    takeNetworkValues(result);
    m_strCameraName = text(result->szDevName);
    ui->label_ip_systemFirmVer_value->setText(m_strSysFirmVer);
    ui->label_ip_appFirmVer_value->setText(m_strAppFirmVer);
    ui->label_ip_LANIP_value->setText(m_strHost);
    ui->label_ip_LANPort_value->setText(QString::number(m_nPort));
    ui->label_ip_Mac_value->setText(m_strMac);
    ui->label_ip_gateway_value->setText(m_strGateway);
    ui->label_ip_subnetMask_value->setText(m_strSubnetMask);
    ui->label_ip_DNS1_value->setText(m_strDNS1);
    ui->label_ip_DNS2_value->setText(m_strDNS2);
    UpdateDeviceEditUI();
    // Fills the settings form from the same members as the entry fields, so a value the user
    // leaves alone goes into the change as the device reported it.
    UpdateModifyIPUI();
}

void ZQ_AddDeviceDlg::GotoTheExplore(const QString& ip, int port)
{
    // Only a page of an address and port that are what they say: the text came off the network.
    const QUrl url = ZQ_DiscoveryRules::deviceWebPage(ip, port);
    // A refused address or port gives an empty or invalid URL, and the double click then opens
    // nothing and shows no message.
    if (url.isValid() && !url.isEmpty())
        QDesktopServices::openUrl(url);
}

void ZQ_AddDeviceDlg::slot_btnMakeQRClicked()
{
    // Before a P2P row has been clicked this ID is empty.
    ShowMakeQRImageDlg(m_strSelectDID);
}

void ZQ_AddDeviceDlg::ShowMakeQRImageDlg(const QString& did)
{
    // An earlier QR dialog stays open beside the new one.
    auto* dlg = new PMBQRDialog(this, did);
    dlg->setFixedSize(kQRDialogSide, kQRDialogSide);
    // show() returns at once, so this dialog can still be used while the QR code is open.
    dlg->show();
    m_pQRDialog = dlg;
}

// --- Network settings of a found device -------------------------------------------------------

void ZQ_AddDeviceDlg::initTheLineEdit()
{
    m_pAddressValidator = new QRegExpValidator(
        QRegExp(QStringLiteral("((1{0,1}[0-9]{0,2}|2[0-4]{1,1}[0-9]{1,1}|25[0-5]{1,1})\\.){3,3}"
                               "(1{0,1}[0-9]{0,2}|2[0-4]{1,1}[0-9]{1,1}|25[0-5]{1,1})")),
        this);
    for (QLineEdit* edit : {ui->lineEdit_ipset_DNS1, ui->lineEdit_ipset_DNS2, ui->lineEdit_ipset_Gateway,
                            ui->lineEdit_ipset_IP, ui->lineEdit_ipset_SubnetMask}) {
        edit->setValidator(m_pAddressValidator);
        // Takes away the mouse menu only. Pasting by keyboard still works and goes through the
        // validator.
        edit->setContextMenuPolicy(Qt::NoContextMenu);
    }
    ui->lineEdit_ipset_Username->setContextMenuPolicy(Qt::NoContextMenu);
    ui->lineEdit_ipset_HttpPort->setContextMenuPolicy(Qt::NoContextMenu);
    ui->lineEdit_ipset_Password->setEchoMode(QLineEdit::Password);
}

void ZQ_AddDeviceDlg::UpdateModifyIPUI()
{
    // Reads the members, so takeNetworkValues must have run for the selected row first.
    ui->lineEdit_ipset_Password->setText(m_strPassword);
    ui->lineEdit_ipset_Username->setText(m_strUserName);
    ui->lineEdit_ipset_IP->setText(m_strHost);
    ui->lineEdit_ipset_SubnetMask->setText(m_strSubnetMask);
    ui->lineEdit_ipset_Gateway->setText(m_strGateway);
    ui->lineEdit_ipset_DNS1->setText(m_strDNS1);
    ui->lineEdit_ipset_DNS2->setText(m_strDNS2);
    ui->lineEdit_ipset_HttpPort->setText(QString::number(m_nPort));
}

void ZQ_AddDeviceDlg::clearModifyIPUI()
{
    // The form and the detail labels describe the same row, so both are emptied when that row is
    // dropped. The members keep their values.
    for (QLineEdit* edit : {ui->lineEdit_ipset_Password, ui->lineEdit_ipset_Username, ui->lineEdit_ipset_IP,
                            ui->lineEdit_ipset_SubnetMask, ui->lineEdit_ipset_Gateway, ui->lineEdit_ipset_DNS1,
                            ui->lineEdit_ipset_DNS2, ui->lineEdit_ipset_HttpPort})
        edit->clear();
    for (QLabel* label : {ui->label_ip_systemFirmVer_value, ui->label_ip_appFirmVer_value, ui->label_ip_LANIP_value,
                          ui->label_ip_LANPort_value, ui->label_ip_Mac_value, ui->label_ip_gateway_value,
                          ui->label_ip_subnetMask_value, ui->label_ip_DNS1_value, ui->label_ip_DNS2_value})
        label->clear();
}

void ZQ_AddDeviceDlg::slot_btnModifyIPClicked()
{
    // Moves to the tab directly and not through chooseKind, which would empty the entry fields and
    // go back to the first page.
    ui->tabWidget_lanSearch->setCurrentWidget(ui->tab_IP);
    ui->stackedWidget_IP_right->setCurrentWidget(ui->page_IP_Set);
}

void ZQ_AddDeviceDlg::slot_checkBoxAutoSetIPChecked(bool checked)
{
    // The flag travels with the form into checkNetFields. The disabled fields keep their text and
    // are still read; port, user name and password stay editable.
    m_bAutoIP = checked;
    for (QLineEdit* edit : {ui->lineEdit_ipset_IP, ui->lineEdit_ipset_SubnetMask, ui->lineEdit_ipset_Gateway,
                            ui->lineEdit_ipset_DNS1, ui->lineEdit_ipset_DNS2})
        edit->setEnabled(!checked);
}

bool ZQ_AddDeviceDlg::hasSelectedIPRow() const
{
    // The row is -1 when nothing is selected, and an empty list refuses every row.
    return m_nSelectIPRow >= 0 && m_nSelectIPRow < m_listIPResults.size();
}

void ZQ_AddDeviceDlg::slot_btnSetIPSaveClicked()
{
    // Nothing to change without a device: said before the question, not after it.
    if (!hasSelectedIPRow()) {
        ZQ_AppManager::Instance()->showTipDlg(tr("Please choose one device!"));
        return;
    }
    if (ZQ_AppManager::ShowMessageBoxQuesion(tr("Do you sure to setting the device information?"))
        != ZQ_UiServices::kOk)
        return;
    // Three outcomes share this number: 0 means the library took the request, values down from
    // SCH_ERR_NOT_INITIALIZED are the library's errors, and the rest are the dialog's own
    // refusals, already shown as tips.
    const int rc = SetSelectDeviceIP();
    if (rc == 0) {
        // An answer that arrives this early is still waiting in the event queue, so the timer is
        // running before slot_SetDeviceInfoFinished can stop it.
        awaitChangeAnswer();
        return;
    }
    // The library refused the change (a record it cannot send, a search no longer running): the
    // user reads its reason, as for a device's refusal. The dialog's own refusals showed theirs.
    if (rc <= SCH_ERR_NOT_INITIALIZED)
        ZQ_AppManager::ShowMessageBoxInfo(tr("Set up the device information failed!") + QStringLiteral("\n")
                                          + GetErrorTypeMsg(rc));
}

ZQ_TimerSource* ZQ_AddDeviceDlg::timers()
{
    // A source set from outside takes precedence. Otherwise the dialog makes a Qt one on first use
    // and keeps it for later waits.
    if (m_pWaitTimers != nullptr)
        return m_pWaitTimers;
    if (!m_pQtTimers)
        m_pQtTimers = std::make_unique<ZQ_QtTimerSource>();
    return m_pQtTimers.get();
}

void ZQ_AddDeviceDlg::setWaitTimerSource(ZQ_TimerSource* source)
{
    // A running timer's number belongs to the old source, so it is cancelled before the change.
    // The new source is not owned and must live as long as it is in use; null brings back the
    // dialog's own.
    stopChangeAnswerWait();
    m_pWaitTimers = source;
}

void ZQ_AddDeviceDlg::awaitChangeAnswer()
{
    // Saving twice in a row restarts the wait, so only one timer is pending and the first cannot
    // report a missing answer early.
    stopChangeAnswerWait();
    // Kept beside the timer number, so that a cancel goes to the source that gave the number out.
    m_pAnswerTimerSource = timers();
    m_nAnswerTimer = m_pAnswerTimerSource->start(kChangeAnswerWaitMs, this, [this] {
        // The number is forgotten before the tip is shown, as it no longer names a running timer.
        // An answer that comes later is still handled in the normal way.
        m_nAnswerTimer = 0;
        m_pAnswerTimerSource = nullptr;
        ZQ_AppManager::Instance()->showTipDlg(tr("The device did not answer the change!"));
    });
}

void ZQ_AddDeviceDlg::stopChangeAnswerWait()
{
    // May be called when no timer runs: the number is then 0 and nothing is cancelled.
    if (m_nAnswerTimer != 0 && m_pAnswerTimerSource != nullptr)
        m_pAnswerTimerSource->cancel(m_nAnswerTimer);
    m_nAnswerTimer = 0;
    m_pAnswerTimerSource = nullptr;
}

int ZQ_AddDeviceDlg::SetSelectDeviceIP()
{
    // Repeats the button's check because the row is used as a list index below, and this method
    // can also be called by itself.
    if (!hasSelectedIPRow())
        return NoSelectedRow;
    ZQ_DiscoveryRules::NetFields f;
    f.ip = ui->lineEdit_ipset_IP->text();
    f.mask = ui->lineEdit_ipset_SubnetMask->text();
    f.gateway = ui->lineEdit_ipset_Gateway->text();
    f.dns1 = ui->lineEdit_ipset_DNS1->text();
    f.dns2 = ui->lineEdit_ipset_DNS2->text();
    f.port = ui->lineEdit_ipset_HttpPort->text();
    f.user = ui->lineEdit_ipset_Username->text();
    f.password = ui->lineEdit_ipset_Password->text();
    f.autoIp = m_bAutoIP;

    ZQ_AppManager* hub = ZQ_AppManager::Instance();
    // All fields are judged before the library is called, so a refused form sends nothing.
    const ZQ_DiscoveryRules::NetCheckResult check = ZQ_DiscoveryRules::checkNetFields(f);
    switch (check.refusal) {
    case ZQ_DiscoveryRules::NetBadIp:
        hub->showTipDlg(tr("IP input invalid!"));
        return BadIp;
    case ZQ_DiscoveryRules::NetBadMask:
        hub->showTipDlg(tr("Subnet mask input invalid!"));
        return BadSubnetMask;
    case ZQ_DiscoveryRules::NetBadPort:
        hub->showTipDlg(tr("Port input invalid!"));
        return BadHttpPort;
    case ZQ_DiscoveryRules::NetBadGateway:
        hub->showTipDlg(tr("Gateway input invalid!"));
        return BadGateway;
    case ZQ_DiscoveryRules::NetOk:
        break;
    }
    // Only a warning: the change is sent all the same.
    if (check.dnsWarning)
        hub->showTipDlg(tr("DNS input invalid!"));

    // Copied, not referenced, because a new search may empty the list before the device answers,
    // and slot_SetDeviceInfoFinished still needs the old values.
    m_selectedIPResult = m_listIPResults.at(m_nSelectIPRow);
    // Compares with the port the device reported: 80 before and 8080 in the form gives true. The
    // answer's handler uses it to decide whether a restart is to be expected.
    m_bPortChanged = check.port != m_selectedIPResult.nHttpPort;
    tag_stSCHSearchResp request = ZQ_DiscoveryRules::buildChangeRequest(m_selectedIPResult, f, check.port);
    const int rc = SCH_Update(&request);
    // The library has taken the password into its own request: no copy stays here.
    explicit_bzero(&request, sizeof request);
    return rc;
}

QString ZQ_AddDeviceDlg::GetErrorTypeMsg(int code)
{
    switch (code) {
    case 0: return tr("Succeed!");
    case SCH_ERR_NOT_INITIALIZED: return tr("No initialized!");
    case SCH_ERR_PARAMETER: return tr("param invalid!");
    case SCH_ERR_USER_OR_PASSWORD: return tr("Username or password wrong!");
    case SCH_ERR_NEED_AUTH: return tr("Need authentication!");
    case SCH_ERR_NO_ADAPTER: return tr("No net adapter!");
    case SCH_ERR_GET_ADAPTER: return tr("Get adapter failed!");
    case SCH_ERR_SOCKET: return tr("Create sockect failed!");
    // An unlisted code gives an empty text, so the callers' message then ends after its first
    // line.
    default: return QString();
    }
}

void ZQ_AddDeviceDlg::slot_SetDeviceInfoFinished(int nResult)
{
    // Comes first: the message boxes below stay open for a while, and the timer could otherwise
    // report a missing answer during that time.
    stopChangeAnswerWait();
    if (nResult != 0) {
        ZQ_AppManager::ShowMessageBoxInfo(tr("Set up the device information failed!") + QStringLiteral("\n")
                                          + GetErrorTypeMsg(nResult));
        return;
    }
    // Judged from the values saved when the change was sent, since the answer itself brings only a
    // result code.
    if (!ZQ_DiscoveryRules::changeRestartsDevice(m_selectedIPResult, m_bPortChanged)) {
        ZQ_AppManager::ShowMessageBoxInfo(tr("Successfully set up the device information!"));
        return;
    }
    ShowProgressDlg();
}

void ZQ_AddDeviceDlg::ShowProgressDlg()
{
    // A wait dialog from an earlier change is stopped and deleted first, so two countdowns never
    // run side by side.
    if (m_pWaitDialog != nullptr) {
        m_pWaitDialog->Stop();
        m_pWaitDialog->hide();
        delete m_pWaitDialog;
        m_pWaitDialog = nullptr;
    }
    m_pWaitDialog = new PMBWaitDialog(this);
    m_pWaitDialog->SetText(tr("Set up information successfully!") + QStringLiteral("\n")
                           + tr("Device is restarting...,Please try again later."));
    // Modal together with show(): input to this dialog is blocked while the device restarts, yet
    // the call returns at once.
    m_pWaitDialog->setModal(true);
    // Set before Start, so that the countdown begins on the given source.
    if (m_pWaitTimers != nullptr)
        m_pWaitDialog->setTimerSource(m_pWaitTimers);
    m_pWaitDialog->Start(kRestartTickMs, kRestartTicks);
    m_pWaitDialog->show();
}

#include "enrolment/ZQ_AddDeviceDlg.h"

#include <QDir>
#include <QLineEdit>

#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "core/app/ZQ_AppManager.h"
#include "core/app/ZQ_UiServices.h"
#include "core/records/ZQ_DeviceInfo.h"
#include "core/records/ZQ_GroupInfo.h"
#include "core/utils/ZQ_Utils.h"
#include "enrolment/ZQ_DeviceEditDlg.h"
#include "enrolment/ZQ_DeviceEntryRules.h"
#include "ui_ZQ_AddDeviceDlg.h"
#include "widgets/ZQ_LivePage.h"
#include "widgets/ZQ_StatePicture.h"

namespace {
// A P2P device ID is longer than this.
constexpr int kShortestDidLength = 10;
constexpr int kMinimumWidth = 960;
constexpr const char* kAddToLivePage = "slot_succeedAddOneDevice(ZQ_Camera*)";
constexpr const char* kRebuildPlaybackTrees = "slot_updateDeviceList()";
}  // namespace

ZQ_AddDeviceDlg::ZQ_AddDeviceDlg(QWidget* parent) : QDialog(parent), ui(new Ui::ZQ_AddDeviceDlg)
{
    ui->setupUi(this);
    // Masked before any value reaches the field, so no password is ever drawn in clear unasked.
    ui->lineEdit_edit_password->setEchoMode(QLineEdit::Password);
    InitData();
    InitUI();
    ConnectSlots();
    setStyleSheet();
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    ui->lineEdit_edit_password->setEchoMode(QLineEdit::Password);
    m_bPasswordHidden = true;
    setPasswordButtonSelected(true);
    setMinimumWidth(kMinimumWidth);
}

ZQ_AddDeviceDlg::~ZQ_AddDeviceDlg() = default;

void ZQ_AddDeviceDlg::InitData()
{
    m_bPasswordHidden = false;
    setWindowTitle(tr("Add Devices"));
    reloadTheGroupInfo();
    m_nCameraType = 0;
    m_nGroupId = ZQ_DeviceManger::kDefaultP2PGroup;
    m_listCameraTypes = QStringList{tr("P2P"), tr("No P2P")};
    ui->comboBox_edit_camereType->addItems(m_listCameraTypes);
    m_bRememberPwd = false;
    ui->checkBox_edit_remeberPassword->setChecked(false);
    m_strPassword.clear();
    m_strUserName = QStringLiteral("admin");
    setTabOrder(ui->lineEdit_edit_username, ui->lineEdit_edit_password);
}

void ZQ_AddDeviceDlg::InitUI()
{
    ui->tabWidget_lanSearch->setCurrentIndex(0);
    ui->stackedWidget_DID_right->setCurrentIndex(0);
    UpdateDeviceEditUI();
    updateUIGroupInfo();
    ui->pushButton_showPwd->setText(QString());
}

void ZQ_AddDeviceDlg::ConnectSlots()
{
    // The buttons act when the mouse goes down.
    connect(ui->pushButton_showPwd, &QPushButton::pressed, this, &ZQ_AddDeviceDlg::slot_btnShowPwdClicked);
    connect(ui->pushButton_edit_add, &QPushButton::pressed, this, &ZQ_AddDeviceDlg::slot_btnAddClicked);
    connect(ui->checkBox_edit_remeberPassword, &QCheckBox::clicked, this,
            &ZQ_AddDeviceDlg::slot_checkBoxRememberPasswordChecked);
    connect(ui->tabWidget_lanSearch, &QTabWidget::tabBarClicked, this, &ZQ_AddDeviceDlg::slot_tabBarClicked);
    connect(ui->comboBox_edit_camereType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZQ_AddDeviceDlg::slot_comboBoxCameraTypeValueChanged);
}

void ZQ_AddDeviceDlg::setStyleSheet()
{
    ZQ_Utils::SetWidgetCSSStyle(this, ZQ_AppManager::getStyleDir() + QDir::separator()
                                          + QStringLiteral("add_device_dlg.css"), true);
}

void ZQ_AddDeviceDlg::reloadTheGroupInfo()
{
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    m_listP2PGroups = manager->getTheSameFatherGroup(ZQ_DeviceManger::kP2PGroup);
    m_listIPGroups = manager->getTheSameFatherGroup(ZQ_DeviceManger::kAddressGroup);
}

void ZQ_AddDeviceDlg::UpdateDeviceEditUI()
{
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
    GetUIInputText();
}

void ZQ_AddDeviceDlg::GetUIInputText()
{
    m_strCameraName = ui->lineEdit_edit_cameraName->text();
    m_strDID = ui->lineEdit_edit_DID->text();
    m_nPort = ui->lineEdit_edit_Port->text().toInt();
    m_strUserName = ui->lineEdit_edit_username->text();
    m_strPassword = ui->lineEdit_edit_password->text();
}

int ZQ_AddDeviceDlg::getP2PGroupIdByName(const QString& name) const
{
    for (const ZQ_GroupInfo* g : m_listP2PGroups)
        if (g->group_name == name)
            return g->group_id;
    return ZQ_DeviceManger::kP2PGroup;
}

int ZQ_AddDeviceDlg::getNOP2PGroupIdByName(const QString& name) const
{
    for (const ZQ_GroupInfo* g : m_listIPGroups)
        if (g->group_name == name)
            return g->group_id;
    return ZQ_DeviceManger::kAddressGroup;
}

// The tab and the camera-type box show the same kind; choosing either empties the entry fields.
void ZQ_AddDeviceDlg::chooseKind(int type)
{
    ui->tabWidget_lanSearch->setCurrentIndex(type);
    (type == 1 ? ui->stackedWidget_IP_right : ui->stackedWidget_DID_right)->setCurrentIndex(0);
    m_nCameraType = type;
    ui->comboBox_edit_camereType->setCurrentIndex(type);
    clearCameraEditInfo();
    updateUIGroupInfo();
}

void ZQ_AddDeviceDlg::slot_tabBarClicked(int index)
{
    chooseKind(index != 0 ? 1 : 0);
}

void ZQ_AddDeviceDlg::slot_comboBoxCameraTypeValueChanged(int index)
{
    m_nCameraType = index != 0 ? 1 : 0;
    ui->tabWidget_lanSearch->setCurrentIndex(m_nCameraType);
    updateUIGroupInfo();
    UpdateDeviceEditUI();
    const QString group = ui->comboBox_edit_CameraGroup->currentText();
    m_nGroupId = m_nCameraType == 1 ? getNOP2PGroupIdByName(group) : getP2PGroupIdByName(group);
}

void ZQ_AddDeviceDlg::setGroup(int group)
{
    m_nGroupId = group;
    const ZQ_GroupInfo* info = ZQ_DeviceManger::instance()->getGroupInfo(group);
    if (info == nullptr)
        return;
    if (info->father_group_id == ZQ_DeviceManger::kP2PGroup)
        chooseKind(0);
    else if (info->father_group_id == ZQ_DeviceManger::kAddressGroup)
        chooseKind(1);
    ui->comboBox_edit_CameraGroup->setCurrentText(info->group_name);
}

void ZQ_AddDeviceDlg::slot_btnShowPwdClicked()
{
    m_bPasswordHidden = !m_bPasswordHidden;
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
    hub->m_bRememberPwd = checked;
    if (checked) {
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
    const QList<ZQ_Camera*> cameras = ZQ_DeviceManger::instance()->getAllCamera();
    for (const ZQ_Camera* camera : cameras)
        if (ZQ_DeviceEntryRules::sameDid(camera->getDeviceInfo().did, did))
            return true;
    return false;
}

void ZQ_AddDeviceDlg::tellPages(ZQ_Camera* camera)
{
    // A page that is not there is skipped without a word: the dialog also runs without them.
    if (QWidget* live = ZQ_LivePage::find(kAddToLivePage, parentWidget()))
        ZQ_LivePage::call(kAddToLivePage, live, Q_ARG(ZQ_Camera*, camera));
    if (QWidget* playback = ZQ_LivePage::find(kRebuildPlaybackTrees, parentWidget()))
        ZQ_LivePage::call(kRebuildPlaybackTrees, playback);
}

int ZQ_AddDeviceDlg::SaveTheCameraInfoToDB()
{
    ZQ_AppManager* hub = ZQ_AppManager::Instance();
    const bool address = m_nCameraType == 1;
    m_strCameraName = ui->lineEdit_edit_cameraName->text();
    // The host goes into requests, stream addresses and folder names as typed; a device ID is
    // taken in the P2P library's own form, under which it connects.
    m_strHost = ui->lineEdit_edit_DID->text();
    m_strDID = address ? m_strHost : ZQ_DeviceEntryRules::normaliseDid(m_strHost);
    const QString portText = ui->lineEdit_edit_Port->text();
    m_nPort = portText.toInt();
    m_strUserName = ui->lineEdit_edit_username->text();
    m_strPassword = ui->lineEdit_edit_password->text();

    if (m_strUserName.isEmpty()) {
        hub->showTipDlg(tr("user name cannot be empty!"));
        return NoUserName;
    }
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
        m_nPort = ZQ_DeviceEntryRules::portOf(portText);
        if (m_nPort == 0) {
            hub->showTipDlg(tr("Port input invalid!"));
            return BadPort;
        }
    } else if (m_strDID.size() <= kShortestDidLength) {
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
    ZQ_Camera* camera = manager->addDeviceInfo(&record);
    if (camera == nullptr) {
        hub->showTipDlg(tr("Save failed!"));
        return 0;
    }
    tellPages(camera);
    if (ZQ_AppManager::ShowMessageBoxQuesion(tr("Save Success, Do you want close the dialog?"))
        == ZQ_UiServices::kOk)
        close();
    return 0;
}

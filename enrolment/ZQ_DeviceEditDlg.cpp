/*
 * Fills a form from one camera's record and turns it back into a record on Save. reloadData copies
 * the record into the working fields and loads the groups of the camera's branch, then updateTheUI
 * paints the widgets from those fields. The combo boxes' signals write back into the same fields,
 * so the order of filling and selecting matters. Save checks the texts before touching anything,
 * gives the camera the new record, stores it and puts the old record back when the store is
 * refused. Save and Delete both do nothing without a camera, and both reconnect it when the
 * database refuses.
 */
#include "enrolment/ZQ_DeviceEditDlg.h"

#include <QDir>
#include <QEvent>
#include <QLineEdit>

#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "core/app/ZQ_AppManager.h"
#include "core/app/ZQ_UiServices.h"
#include "core/records/ZQ_DeviceInfo.h"
#include "core/records/ZQ_GroupInfo.h"
#include "core/utils/ZQ_Utils.h"
#include "ui_ZQ_DeviceEditDlg.h"
#include "widgets/ZQ_LivePage.h"
#include "widgets/ZQ_StatePicture.h"

// The order of the steps matters: initData fills the device-type combo before connectSlot, so
// selecting its first item does not run updateTheUI on fields that are still empty. reloadData
// comes after connectSlot and relies on the group slots already being connected to keep m_nGroupId
// in step with the selected row.
ZQ_DeviceEditDlg::ZQ_DeviceEditDlg(ZQ_Camera* camera, QWidget* parent)
    : CCustomizedDlg(parent), ui(new Ui::ZQ_DeviceEditDlg), m_pCamera(camera)
{
    ui->setupUi(this);
    // Masked before the stored password reaches the field, so it is never drawn in clear unasked.
    ui->lineEdit_password->setEchoMode(QLineEdit::Password);
    initData();
    connectSlot();
    reloadData();
    setStyleSheet();
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    // initData left the flag false. Echo mode, flag and eye picture are brought to the same state
    // here, because slot_btnShowPwdClicked decides from the flag alone which way to switch.
    ui->lineEdit_password->setEchoMode(QLineEdit::Password);
    m_bPasswordHidden = true;
    setPasswordButtonSelected(true);
}

// Defined here rather than in the header because the unique_ptr needs the complete Ui class to
// delete it, and the header only forward-declares that class.
ZQ_DeviceEditDlg::~ZQ_DeviceEditDlg() = default;

void ZQ_DeviceEditDlg::initData()
{
    setWindowTitle(tr("Edit Device"));
    m_listDeviceTypes = QStringList{tr("P2P"), tr("No P2P")};
    ui->comboBox_deviceType->addItems(m_listDeviceTypes);
    // With the combo disabled the user cannot change the kind; its index changes only through
    // setCurrentIndex in updateTheUI.
    ui->comboBox_deviceType->setEnabled(false);
    ui->lineEdit_ddnsIP->setEnabled(false);
    ui->lineEdit_port->setEnabled(false);
    m_bPasswordHidden = false;
}

void ZQ_DeviceEditDlg::connectSlot()
{
    // The buttons act when the mouse goes down.
    connect(ui->pushButton_save, &QPushButton::pressed, this, &ZQ_DeviceEditDlg::slot_btnSaveClicked);
    connect(ui->pushButton_delete, &QPushButton::pressed, this, &ZQ_DeviceEditDlg::slot_btnDeleteClicked);
    connect(ui->comboBox_deviceType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZQ_DeviceEditDlg::slot_comboxDeviceTypeIndexChanged);
    connect(ui->comboBox_group_p2p, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZQ_DeviceEditDlg::slot_comboxGroupIndexChanged_p2p);
    connect(ui->comboBox_group_nop2p, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZQ_DeviceEditDlg::slot_comboxGroupIndexChanged_nop2p);
    connect(ui->pushButton_showpwd, &QPushButton::pressed, this, &ZQ_DeviceEditDlg::slot_btnShowPwdClicked);
}

void ZQ_DeviceEditDlg::setStyleSheet()
{
    ZQ_Utils::SetWidgetCSSStyle(this, ZQ_AppManager::getStyleDir() + QDir::separator()
                                          + QStringLiteral("edit_device_dlg.css"), true);
}

// The new camera's group also becomes m_nOldGroupId. A null camera leaves the fields and widgets
// as they were, and Save and Delete then return at once.
void ZQ_DeviceEditDlg::SetCamera(ZQ_Camera* camera)
{
    m_pCamera = camera;
    reloadData();
}

void ZQ_DeviceEditDlg::reloadData()
{
    if (m_pCamera == nullptr)
        return;
    const ZQ_DeviceInfo info = m_pCamera->getDeviceInfo();
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    m_strName = info.name;
    m_nDevType = info.dev_type;
    m_nIsP2P = info.isp2p;
    m_nPort = info.port;
    m_nGroupId = m_nOldGroupId = info.dev_group_id;
    m_strUser = info.user;
    m_strPassword = info.pwd;
    m_strDID = info.did;
    const ZQ_GroupInfo* group = manager->getGroupInfo(info.dev_group_id);
    m_strGroupName = group != nullptr ? group->group_name : QString();
    // Only the branch of the camera's own kind: a device never changes kind.
    QComboBox* combo = m_nIsP2P != 0 ? ui->comboBox_group_p2p : ui->comboBox_group_nop2p;
    // A reference, so the assignment below refreshes the member list itself. It must happen before
    // the combo is filled, since the group slots look up the selected row in that list.
    QList<ZQ_GroupInfo*>& list = m_nIsP2P != 0 ? m_listP2PGroups : m_listIPGroups;
    list = manager->getTheSameFatherGroup(m_nIsP2P != 0 ? ZQ_DeviceManger::kP2PGroup
                                                        : ZQ_DeviceManger::kAddressGroup);
    QStringList names;
    for (const ZQ_GroupInfo* g : list)
        names << g->group_name;
    // Clearing a filled combo signals index -1, which the slots ignore. Adding items to the empty
    // combo selects row 0, so the slot overwrites m_nGroupId and m_strGroupName with the first
    // group. With groups 5 and 7 and a camera in 7, m_nGroupId becomes 5 here and returns to 7
    // when updateTheUI selects the camera's own group.
    combo->clear();
    combo->addItems(names);
    updateTheUI();
}

void ZQ_DeviceEditDlg::updateTheUI()
{
    const bool p2p = m_nIsP2P != 0;
    slot_showCombox(p2p);
    ui->lineEdit_ddnsIP->setText(m_strDID);
    ui->lineEdit_deviceName->setText(m_strName);
    ui->lineEdit_password->setText(m_strPassword);
    ui->lineEdit_port->setText(QString::number(m_nPort, 10));
    ui->lineEdit_username->setText(m_strUser);
    // The group name is read again from the camera's record because filling the combo may have
    // replaced m_strGroupName with the first group's name. Without this the dialog would open on
    // the first group.
    if (m_pCamera != nullptr) {
        const ZQ_GroupInfo* group = ZQ_DeviceManger::instance()->getGroupInfo(m_pCamera->getDeviceInfo().dev_group_id);
        if (group != nullptr)
            m_strGroupName = group->group_name;
    }
    ui->label_ddnsIP->setText(QStringLiteral("%1:").arg(p2p ? tr("DID") : tr("IP")));
    // When the index really changes, this runs slot_comboxDeviceTypeIndexChanged, which calls
    // updateTheUI again. The nested call sets the same index, which signals nothing, so the
    // recursion ends after one level. For an address camera that happens on the first load, as the
    // combo goes from 0 to 1.
    ui->comboBox_deviceType->setCurrentIndex(p2p ? 0 : 1);
    (p2p ? ui->comboBox_group_p2p : ui->comboBox_group_nop2p)->setCurrentText(m_strGroupName);
    ui->label_port->setVisible(!p2p);
    ui->lineEdit_port->setVisible(!p2p);
}

void ZQ_DeviceEditDlg::retranslateTheUI()
{
    ui->retranslateUi(this);
}

void ZQ_DeviceEditDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateTheUI();
    QWidget::changeEvent(event);
}

// Row i of the combo is entry i of the list. The range check also drops the -1 that an emptied
// combo sends, so the last group stays chosen.
void ZQ_DeviceEditDlg::slot_comboxGroupIndexChanged_p2p(int nIndex)
{
    if (nIndex >= 0 && nIndex < m_listP2PGroups.size()) {
        m_nGroupId = m_listP2PGroups.at(nIndex)->group_id;
        m_strGroupName = m_listP2PGroups.at(nIndex)->group_name;
    }
}

void ZQ_DeviceEditDlg::slot_comboxGroupIndexChanged_nop2p(int nIndex)
{
    if (nIndex >= 0 && nIndex < m_listIPGroups.size()) {
        m_nGroupId = m_listIPGroups.at(nIndex)->group_id;
        m_strGroupName = m_listIPGroups.at(nIndex)->group_name;
    }
}

void ZQ_DeviceEditDlg::slot_comboxDeviceTypeIndexChanged(int nIndex)
{
    m_nLastTypeIndex = nIndex;
    m_nIsP2P = nIndex == 0 ? 1 : 0;
    slot_showCombox(nIndex == 0);
    updateTheUI();
}

void ZQ_DeviceEditDlg::slot_showCombox(bool bIsP2P)
{
    ui->comboBox_group_p2p->setVisible(bIsP2P);
    ui->comboBox_group_nop2p->setVisible(!bIsP2P);
}

void ZQ_DeviceEditDlg::slot_showTip(const QString& sMsg)
{
    ZQ_AppManager::Instance()->showTipDlg(sMsg);
}

void ZQ_DeviceEditDlg::slot_btnShowPwdClicked()
{
    if (m_bPasswordHidden) {
        ui->lineEdit_password->setEchoMode(QLineEdit::Normal);
        m_bPasswordHidden = false;
        setPasswordButtonSelected(false);
    } else {
        slot_hidepwd();
    }
}

void ZQ_DeviceEditDlg::slot_hidepwd()
{
    ui->lineEdit_password->setEchoMode(QLineEdit::Password);
    m_bPasswordHidden = true;
    setPasswordButtonSelected(true);
}

void ZQ_DeviceEditDlg::setPasswordButtonSelected(bool bSelected)
{
    const QString name = bSelected ? QStringLiteral("icon_hidepwd_46.png") : QStringLiteral("icon_showpwd_46.png");
    ui->pushButton_showpwd->setStyleSheet(ZQ_StatePicture::buttonStyle(ZQ_AppManager::getImageDir(), name));
}

// The comparison is case-sensitive, and the first of several groups with the same name wins.
// reloadData refreshes just the list of the camera's own kind, so the other kind's lookup searches
// an empty list or one left by an earlier camera.
ZQ_GroupInfo* ZQ_DeviceEditDlg::getP2PGroupInfoByName(const QString& name) const
{
    for (ZQ_GroupInfo* g : m_listP2PGroups)
        if (g->group_name == name)
            return g;
    return nullptr;
}

ZQ_GroupInfo* ZQ_DeviceEditDlg::getNOP2PGroupInfoByName(const QString& name) const
{
    for (ZQ_GroupInfo* g : m_listIPGroups)
        if (g->group_name == name)
            return g;
    return nullptr;
}

int ZQ_DeviceEditDlg::getP2PGroupIdByName(const QString& name) const
{
    const ZQ_GroupInfo* g = getP2PGroupInfoByName(name);
    return g != nullptr ? g->group_id : ZQ_DeviceManger::kDefaultP2PGroup;
}

int ZQ_DeviceEditDlg::getNOP2PGroupIdByName(const QString& name) const
{
    const ZQ_GroupInfo* g = getNOP2PGroupInfoByName(name);
    return g != nullptr ? g->group_id : ZQ_DeviceManger::kDefaultAddressGroup;
}

// The record is taken from the camera, not from the form, so setDeviceInfo must come first. The
// old group ID goes along because the camera's record already holds the new one.
int ZQ_DeviceEditDlg::saveDataToDB()
{
    return ZQ_DeviceManger::instance()->updateCamera(m_pCamera, m_nOldGroupId);
}

// Both lengths are tested before either character set, so user "a&b" with a 21-character password
// gets the password length tip. The limits are inclusive: 31 characters pass for the user and 20
// for the password. An empty password passes.
QString ZQ_DeviceEditDlg::credentialRefusal(const QString& user, const QString& password)
{
    if (user.size() > kLongestUser)
        return tr("The username exceeds the maximum number of characters!");
    if (password.size() > kLongestPassword)
        return tr("The password exceeds the maximum number of characters!");
    const QString quoteAmp = QStringLiteral("%1  %2").arg(QStringLiteral("'"), QStringLiteral("&"));
    if (user.contains(QLatin1Char('\'')) || user.contains(QLatin1Char('&')))
        return tr("The username cannot contain charracter:") + quoteAmp;
    if (password.contains(QLatin1Char('\'')) || password.contains(QLatin1Char('&')))
        return tr("The password cannot contain charracter:") + quoteAmp;
    return QString();
}

// Empty fields are reported first, in the order user, name, then device ID or address. The
// password is not required here.
QString ZQ_DeviceEditDlg::checkInput(const QString& user, const QString& password, const QString& name,
                                     const QString& did) const
{
    if (user.isEmpty())
        return tr("Username is invalid!");
    if (name.isEmpty())
        return tr("Device name is invalid!");
    if (did.isEmpty())
        return m_nIsP2P != 0 ? tr("DID is invalid!") : tr("IP is invalid!");
    return credentialRefusal(user, password);
}

void ZQ_DeviceEditDlg::slot_btnSaveClicked()
{
    if (m_pCamera == nullptr)
        return;
    ZQ_AppManager* hub = ZQ_AppManager::Instance();
    const QString user = ui->lineEdit_username->text();
    const QString password = ui->lineEdit_password->text();
    const QString name = ui->lineEdit_deviceName->text();
    const QString port = ui->lineEdit_port->text();
    const QString did = ui->lineEdit_ddnsIP->text();
    const QString refusal = checkInput(user, password, name, did);
    if (!refusal.isEmpty()) {
        hub->showTipDlg(refusal);
        return;
    }
    m_strName = name;
    m_strDID = did;
    m_strUser = user;
    m_strPassword = password;
    m_nPort = port.toInt();

    // A full copy, which setDeviceInfo below does not alter, so it can restore the camera if the
    // store fails. The new record starts from it to keep the fields that the form does not show.
    const ZQ_DeviceInfo before = m_pCamera->getDeviceInfo();
    ZQ_DeviceInfo record = before;
    record.name = m_strName;
    record.did = m_strDID;
    record.user = m_strUser;
    record.pwd = m_strPassword;
    // The port field is hidden for a P2P camera, so its stored port is left alone.
    if (m_nIsP2P == 0)
        record.port = m_nPort;
    const bool p2p = m_nIsP2P != 0;
    const QComboBox* combo = p2p ? ui->comboBox_group_p2p : ui->comboBox_group_nop2p;
    const QList<ZQ_GroupInfo*>& groups = p2p ? m_listP2PGroups : m_listIPGroups;
    // The group is taken from the row now shown, whatever the slots stored earlier. There is no
    // row when the branch has no groups, and the branch's default group is used then.
    const int row = combo->currentIndex();
    if (row >= 0 && row < groups.size()) {
        m_nGroupId = groups.at(row)->group_id;
        m_strGroupName = groups.at(row)->group_name;
    } else {
        m_nGroupId = p2p ? ZQ_DeviceManger::kDefaultP2PGroup : ZQ_DeviceManger::kDefaultAddressGroup;
    }
    record.dev_group_id = m_nGroupId;

    // The camera logs in again with the new user and password.
    m_pCamera->disconnectToDevice();
    m_pCamera->setDeviceInfo(record);
    if (saveDataToDB() == 0) {
        // The database kept the old row: the camera goes back to it and connects again, and the
        // dialog stays open, so the change is neither half made nor reported as done.
        m_pCamera->setDeviceInfo(before);
        m_pCamera->connectToDevice();
        hub->showTipDlg(tr("Save failed!"));
        return;
    }
    hub->showTipDlg(tr("Save device succeed!"));
    m_pCamera->connectToDevice();
    ZQ_LivePage::call("slot_succeedUpdateOneDevice(ZQ_Camera*,int)", parentWidget(),
                      Q_ARG(ZQ_Camera*, m_pCamera), Q_ARG(int, m_nOldGroupId));
    close();
}

void ZQ_DeviceEditDlg::slot_btnDeleteClicked()
{
    if (m_pCamera == nullptr)
        return;
    if (ZQ_AppManager::ShowMessageBoxQuesion(tr("Do you sure to delete the device?")) != ZQ_UiServices::kOk)
        return;
    // Kept in a local because the member is cleared before the live page is told, and the page
    // still needs the pointer.
    ZQ_Camera* camera = m_pCamera;
    if (ZQ_DeviceManger::instance()->removeCamera(camera) == 0) {
        // The row stays in the database and the camera in its group, stopped: it connects again,
        // and the dialog says so rather than close as if the device had gone.
        camera->connectToDevice();
        ZQ_AppManager::Instance()->showTipDlg(tr("Delete failed!"));
        return;
    }
    // From here on the dialog no longer refers to the removed camera, so a Save or Delete arriving
    // while the page handles the call returns at its null check.
    m_pCamera = nullptr;
    ZQ_LivePage::call("slot_succeedDeleteOneDevice(ZQ_Camera*)", parentWidget(), Q_ARG(ZQ_Camera*, camera));
    close();
}

/*
 * Collects a name, a password and a role for a new user and hands them out through
 * sig_btnOkClicked. Three members stand between caller and form: slot_updateUI writes them to the
 * widgets, slot_getUIInput reads the two texts back, and the role index follows the combo box
 * through its signal. Show empties the form each time, so one dialog object can be used for
 * several adds.
 */
#include "remotesettings/ZQ_AddUserInfoDlg.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include "remotesettings/ZQ_SettingsFrame.h"
#include "ui_ZQ_AddUserInfoDlg.h"

ZQ_AddUserInfoDlg::ZQ_AddUserInfoDlg(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::ZQ_AddUserInfoDlg>())
{
    // The result of variant is dereferenced directly, so an entry under this name has to exist.
    m_pFrame = new ZQ_SettingsFrame(this, nullptr, *ZQ_SettingsFrame::variant("ZQ_AddUserInfoDlg"));
    ui->setupUi(this);
    // The combo box is filled before the slots are connected, so filling it does not reach
    // slot_comboxUserRoleIndexChanged.
    initData();
    initUI();
    connectAllSlots();
    slot_hidepwd();
}

ZQ_AddUserInfoDlg::~ZQ_AddUserInfoDlg() = default;

int ZQ_AddUserInfoDlg::getUserRoleIndex(int roleId)
{
    // Role ids 1, 2 and 3 stand at indexes 0, 1 and 2, and getRoleIDByIndex is the way back. An
    // unknown id such as 7 gives index 0 and would come back as 1.
    switch (roleId) {
    case 3: return 2;
    case 2: return 1;
    default: return 0;
    }
}

int ZQ_AddUserInfoDlg::getRoleIDByIndex(int index)
{
    switch (index) {
    case 2: return 3;
    case 1: return 2;
    default: return 1;
    }
}

void ZQ_AddUserInfoDlg::initData()
{
    m_listRole.clear();
    // The order is tied to the two mappings above: moving an entry here changes the role id its
    // index stands for.
    m_listRole << tr("Admin") << tr("Operator") << tr("Guest");
    ui->comboBox_p2p_role->clear();
    ui->comboBox_p2p_role->addItems(m_listRole);
}

void ZQ_AddUserInfoDlg::initUI()
{
    m_pFrame->applyWindowFlags();
    setWindowTitle(tr("Add User"));
}

void ZQ_AddUserInfoDlg::connectAllSlots()
{
    connect(ui->comboBox_p2p_role, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZQ_AddUserInfoDlg::slot_comboxUserRoleIndexChanged);
    connect(ui->pushButton_cancel, &QPushButton::pressed, this, &ZQ_AddUserInfoDlg::slot_btnCancelClicked);
    connect(ui->pushButton_ok, &QPushButton::pressed, this, &ZQ_AddUserInfoDlg::slot_btnOkClicked);
    connect(ui->pushButton_showpwd, &QPushButton::pressed, this, &ZQ_AddUserInfoDlg::slot_btnShowPwdClicked);
}

void ZQ_AddUserInfoDlg::setUserInfo(const QString& name, const QString& password, int roleIndex)
{
    // Only the members change; the widgets follow at the next slot_updateUI. Show clears these
    // values, so a call before it has no effect on the form.
    m_sUserName = name;
    m_sPassword = password;
    m_nRoleIndex = roleIndex;
}

void ZQ_AddUserInfoDlg::clearUI()
{
    m_sUserName.clear();
    m_sPassword.clear();
    m_nRoleIndex = 0;
    slot_updateUI();
}

void ZQ_AddUserInfoDlg::Show()
{
    clearUI();
    // A password shown at the last add stays hidden for the next one.
    slot_hidepwd();
    show();
}

void ZQ_AddUserInfoDlg::slot_updateUI()
{
    // An index outside the list leaves the combo as it is.
    if (m_nRoleIndex >= 0 && m_nRoleIndex < ui->comboBox_p2p_role->count())
        ui->comboBox_p2p_role->setCurrentIndex(m_nRoleIndex);
    ui->lineEdit_username_p2p->setText(m_sUserName);
    ui->lineEdit_password_p2p->setText(m_sPassword);
}

void ZQ_AddUserInfoDlg::slot_comboxUserRoleIndexChanged(int index)
{
    m_nRoleIndex = index;
}

void ZQ_AddUserInfoDlg::slot_getUIInput()
{
    // The role is not read here because the combo box's slot has already stored it.
    m_sUserName = ui->lineEdit_username_p2p->text();
    m_sPassword = ui->lineEdit_password_p2p->text();
}

void ZQ_AddUserInfoDlg::slot_btnOkClicked()
{
    slot_getUIInput();
    // The role goes out as a list index, not as a role id: Guest is 2 here, while getRoleIDByIndex
    // gives 3. Directly connected receivers run before the dialog closes.
    emit sig_btnOkClicked(m_sUserName, m_sPassword, m_nRoleIndex);
    close();
}

void ZQ_AddUserInfoDlg::slot_btnCancelClicked()
{
    // No signal is sent; the typed text stays in the form until the next Show.
    close();
}

void ZQ_AddUserInfoDlg::retranslateTheUI()
{
    // What the user typed survives the form's texts.
    slot_getUIInput();
    ui->retranslateUi(this);
    setWindowTitle(tr("Add User"));
    slot_updateUI();
}

void ZQ_AddUserInfoDlg::setPasswordButtonSelected(bool bSelected)
{
    ZQ_SettingsFrame::setPasswordButtonSelected(ui->pushButton_showpwd, bSelected);
}

void ZQ_AddUserInfoDlg::slot_btnShowPwdClicked()
{
    // The flag is passed by address so that the shared helper can update it together with the
    // field and the button.
    ZQ_SettingsFrame::togglePassword(ui->lineEdit_password_p2p, ui->pushButton_showpwd, &m_bPasswordHidden);
}

void ZQ_AddUserInfoDlg::slot_hidepwd()
{
    ZQ_SettingsFrame::hidePassword(ui->lineEdit_password_p2p, ui->pushButton_showpwd, &m_bPasswordHidden);
}

void ZQ_AddUserInfoDlg::changeEvent(QEvent* event)
{
    if (ZQ_SettingsFrame::isLanguageChange(event))
        retranslateTheUI();
    // The base class gets the event in both cases, so its own handling still runs.
    QDialog::changeEvent(event);
}

/*
 * Shows the accounts stored on a camera and sends edits, additions and deletions back to it. A
 * user-list reply, or the copy the camera object holds, lands in m_stUserInfo; slot_reloadUserList
 * turns that into m_listUsers, and initTreeWidget draws the rows from the list. Clicking an
 * account row copies its values into the selection members, which updateTheUI displays and Save
 * sends. Changes go out through sendChange, and their answers return through
 * slot_recevieMsgCallBack, which leaves tips and redraws to queued signals. The record has to be
 * reloaded before the list, since the list is built from the record alone.
 */
#include "remotesettings/ZQ_DAS_UserSetWnd.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <cstring>

#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "remotesettings/ZQ_AddUserInfoDlg.h"
#include "remotesettings/ZQ_SettingsFrame.h"
#include "ui_ZQ_DAS_UserSetWnd.h"

namespace {

// What a tree row carries in column 0 under Qt::UserRole: a role row its untranslated role name,
// an account row "item".
const char* const kItemMark = "item";

}  // namespace

// The order of the calls matters. The frame exists before initData and connectSlots because later
// steps use it, and setupUi has to create the widgets before any of them is touched. initData
// fills the role combo before connectSlots connects it, so the filling cannot overwrite
// m_nSelectedRole through slot_comboxUserRoleIndexChanged.
ZQ_DAS_UserSetWnd::ZQ_DAS_UserSetWnd(ZQ_Camera* camera, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ZQ_DAS_UserSetWnd>()), m_pCamera(camera)
{
    // The name has to be one that variant() knows, because its result is dereferenced at once.
    m_pFrame = new ZQ_SettingsFrame(this, camera, *ZQ_SettingsFrame::variant("ZQ_DAS_UserSetWnd"));
    m_pFrame->setAnswerIds({VXP2P_MSG_GET_USER_INFO2_RESP, VXP2P_MSG_SET_USER_INFO2_RESP});
    ui->setupUi(this);
    ui->lineEdit_password_p2p->setPlaceholderText(tr("Please input password"));
    initData();
    connectSlots();
    updateTheUI();
    setStyleSheet();
    initTreeWidget();
    slot_hidepwd();
    // A change sent before the camera answered the page's own request would carry no account.
    m_pFrame->gateUntilAnswered({ui->pushButton_save_p2p, ui->pushButton_add, ui->pushButton_delete});
    if (m_pCamera != nullptr) {
        slot_reloadUserData();
        slot_reloadUserList();
    }
    slot_getUserInfo2();
}

// The dialog is a child of the page. Deleting it here takes it out of the page's child list, so
// the QWidget destructor does not delete it a second time; when Add was never pressed the pointer
// is null and the delete does nothing.
ZQ_DAS_UserSetWnd::~ZQ_DAS_UserSetWnd()
{
    delete m_pAddUserDlg;
}

int ZQ_DAS_UserSetWnd::getUserRoleIndex(int userRoleId)
{
    return ZQ_AddUserInfoDlg::getUserRoleIndex(userRoleId);
}

int ZQ_DAS_UserSetWnd::getRoleIDByIndex(int nIndex)
{
    return ZQ_AddUserInfoDlg::getRoleIDByIndex(nIndex);
}

// Brings the members and the widgets to a state that also holds without a camera: the zeroed
// record has a count of 0, so the list comes out empty.
void ZQ_DAS_UserSetWnd::initData()
{
    m_bPasswordHidden = false;
    std::memset(&m_stUserInfo, 0, sizeof m_stUserInfo);
    m_listRole = QStringList{tr("Admin"), tr("Operator"), tr("Guest")};
    // Has to run before the label is set below, because it fills m_sDeviceUser.
    slot_reloadUserData();
    ui->comboBox_p2p_role->clear();
    ui->comboBox_p2p_role->addItems(m_listRole);
    ui->label_tips->setText(tr("Current Login User") + QStringLiteral(": (%1)").arg(m_sDeviceUser));
    // The account list is still empty at this point on construction, so the limit on Add is
    // settled only when updateTheUI repeats this call with the list filled.
    slot_updateOperatorFuntion();
    slot_reloadUserList();
}

void ZQ_DAS_UserSetWnd::connectSlots()
{
    connect(ui->pushButton_showpwd, &QPushButton::pressed, this, &ZQ_DAS_UserSetWnd::slot_btnShowPwdClicked);
    // Queued, so that the work runs from the event loop after the message slot has returned and
    // not inside the delivery.
    connect(this, &ZQ_DAS_UserSetWnd::sig_update, this, &ZQ_DAS_UserSetWnd::updateTheUI, Qt::QueuedConnection);
    connect(this, &ZQ_DAS_UserSetWnd::sig_updateTree, this, &ZQ_DAS_UserSetWnd::slot_updateTree,
            Qt::QueuedConnection);
    connect(this, &ZQ_DAS_UserSetWnd::sig_showTip, this, &ZQ_DAS_UserSetWnd::slot_showTip, Qt::QueuedConnection);
    connect(this, &ZQ_DAS_UserSetWnd::sig_getUserInfo2, this, &ZQ_DAS_UserSetWnd::slot_getUserInfo2,
            Qt::QueuedConnection);
    // Not queued here: takeSetAnswer already defers the emit itself, so the slot runs directly
    // when the signal is finally raised.
    connect(this, &ZQ_DAS_UserSetWnd::sig_setUseInfoSucced, this, &ZQ_DAS_UserSetWnd::slot_setUseInfoSucced);
    connect(ui->pushButton_refresh_p2p, &QPushButton::pressed, this, &ZQ_DAS_UserSetWnd::slot_btnP2PRefreshClicked);
    connect(ui->pushButton_save_p2p, &QPushButton::pressed, this, &ZQ_DAS_UserSetWnd::slot_btnP2PSaveClicked);
    connect(ui->pushButton_add, &QPushButton::pressed, this, &ZQ_DAS_UserSetWnd::slot_btnAddClicked);
    connect(ui->pushButton_delete, &QPushButton::pressed, this, &ZQ_DAS_UserSetWnd::slot_btnDeleteClicked);
    connect(ui->comboBox_p2p_role, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZQ_DAS_UserSetWnd::slot_comboxUserRoleIndexChanged);
    m_pFrame->connectMessages(this, &ZQ_DAS_UserSetWnd::slot_recevieMsgCallBack);
    connect(ui->treeWidget_user_p2p, &QTreeWidget::itemClicked, this, &ZQ_DAS_UserSetWnd::slot_itemClicked);
    connect(ui->treeWidget_user_p2p, &QTreeWidget::itemDoubleClicked, this,
            &ZQ_DAS_UserSetWnd::slot_itemDoubleClicked);
    // Only the user's typing counts as an edit, not the page's own setText.
    connect(ui->lineEdit_password_p2p, &QLineEdit::textEdited, this, [this] { m_bPasswordEdited = true; });
}

// This overload without arguments hides QWidget::setStyleSheet(const QString&) for callers using
// this class; the style comes from the frame.
void ZQ_DAS_UserSetWnd::setStyleSheet()
{
    m_pFrame->applyStyle();
}

// Refreshes everything derived from the camera's stored copy and puts the selection back on the
// login account. Without a camera the members keep their former values. m_listUsers is not
// touched, so a caller that needs the rows to match calls slot_reloadUserList afterwards.
void ZQ_DAS_UserSetWnd::slot_reloadUserData()
{
    if (m_pCamera == nullptr)
        return;
    m_stUserInfo = m_pCamera->getUserInfo2Resp();
    const ZQ_DeviceInfo info = m_pCamera->getDeviceInfo();
    m_sDeviceUser = info.user;
    m_sDevicePwd = info.pwd;
    m_sShowName = m_sDeviceUser;
    m_nLoginRole = m_stUserInfo.role;
    m_nLoginUserId = m_stUserInfo.login_id;
    m_nSeries = m_pCamera->cameraSeriesType();
    m_bUserManage = m_stUserInfo.free_list != 0;
    m_nSelectedRole = m_nLoginRole;
    m_nSelectedUserId = m_nLoginUserId;
    // The field starts empty: an untouched one sends the login account's password as reported.
    m_sShowPassword = m_sDevicePwd;
    // The count comes from the device, so it is limited to the size of the entries array before it
    // is used as a loop bound.
    const int count = ZQ_SettingsFrame::clampCount(m_stUserInfo.count, USER_LIST_MAX);
    for (int i = 0; i < count; ++i) {
        const tag_USER_INFO2_ENTRY& e = m_stUserInfo.entries[i];
        if (e.id == m_nLoginUserId) {
            m_sShowPassword = ZQ_SettingsFrame::fieldText(e.pwd, sizeof e.pwd);
            break;
        }
    }
    // The selection has changed, so text typed for the former account must no longer count as a
    // new password.
    m_bPasswordEdited = false;
}

// Rebuilds the list from m_stUserInfo and not from the camera. The old entries are destroyed,
// which ends the life of pointers obtained from getUserInfo, and an added account still waiting
// with id 0 disappears unless the record contains it.
void ZQ_DAS_UserSetWnd::slot_reloadUserList()
{
    m_listUsers.clear();
    const int count = ZQ_SettingsFrame::clampCount(m_stUserInfo.count, USER_LIST_MAX);
    for (int i = 0; i < count; ++i) {
        const tag_USER_INFO2_ENTRY& e = m_stUserInfo.entries[i];
        auto user = std::make_unique<ZQ_UserInfo>();
        user->name = ZQ_SettingsFrame::fieldText(e.name, sizeof e.name);
        user->password = ZQ_SettingsFrame::fieldText(e.pwd, sizeof e.pwd);
        user->role = e.role;
        user->id = e.id;
        m_listUsers.push_back(std::move(user));
    }
}

// Decides what may be changed at all. With the limit of 8 accounts, a series-5 camera that allows
// management shows Add at seven accounts and hides it at eight. The stricter rule for the login
// user is not applied here but in updateTheUI.
void ZQ_DAS_UserSetWnd::slot_updateOperatorFuntion()
{
    const bool series5 = m_nSeries == 5;
    ui->pushButton_delete->setVisible(series5 && m_bUserManage);
    ui->comboBox_p2p_role->setVisible(series5);
    ui->comboBox_p2p_role->setEnabled(series5 && m_bUserManage);
    ui->pushButton_add->setVisible(series5 && m_bUserManage && int(m_listUsers.size()) < USER_LIST_MAX);
}

// Redraws the edit fields from the selection members. The general rules for the buttons are
// applied first, so that the restrictions for the login user at the end have the last word.
void ZQ_DAS_UserSetWnd::updateTheUI()
{
    slot_updateOperatorFuntion();
    ui->lineEdit_username_p2p->setText(m_sShowName);
    // Passwords are never shown as they stand: the field is for a new one.
    ui->lineEdit_password_p2p->clear();
    m_bPasswordEdited = false;
    // Without the blocker, setting the index would run slot_comboxUserRoleIndexChanged and replace
    // m_nSelectedRole with the role of the displayed index, as if the user had chosen it. It stays
    // in force to the end of the method.
    const QSignalBlocker block(ui->comboBox_p2p_role);
    ui->comboBox_p2p_role->setCurrentIndex(getUserRoleIndex(m_nSelectedRole));
    if (m_nSelectedUserId == m_nLoginUserId) {
        ui->comboBox_p2p_role->setEnabled(false);
        ui->pushButton_delete->setVisible(false);
    }
}

// Draws the tree anew from m_listUsers: three role rows at the top and one child for each account
// of a known role. An empty list leaves the tree without rows.
void ZQ_DAS_UserSetWnd::initTreeWidget()
{
    QTreeWidget* tree = ui->treeWidget_user_p2p;
    tree->clear();
    if (m_listUsers.empty())
        return;
    tree->setColumnCount(3);
    tree->setHeaderLabels({tr("User Type"), tr("Name"), QStringLiteral(" ")});
    const char* const roleKeys[] = {"Admin", "Operator", "Guest"};
    const QString roleTitles[] = {tr("Admin"), tr("Operator"), tr("Guest")};
    QTreeWidgetItem* roleRows[3];
    for (int i = 0; i < 3; ++i) {
        // Passing the tree as parent gives it ownership of the row; the clear() above deletes the
        // rows of the former drawing with their children.
        roleRows[i] = new QTreeWidgetItem(tree, QStringList{roleTitles[i]});
        // The key is kept untranslated beside the visible title, so a role row can be told from an
        // account row in any language.
        roleRows[i]->setData(0, Qt::UserRole, QString::fromLatin1(roleKeys[i]));
    }
    for (size_t i = 0; i < m_listUsers.size(); ++i) {
        const ZQ_UserInfo& u = *m_listUsers[i];
        // Roles 1 to 3 are turned into array indexes by subtracting 1: role 2 goes under
        // roleRows[1], Operator. Role 0 or 4 would index outside the array. Such an account has no
        // row but stays in m_listUsers and counts towards the limit.
        if (u.role < 1 || u.role > 3)
            continue;  // no row for a role the page does not know
        auto* row = new QTreeWidgetItem(roleRows[u.role - 1]);
        row->setText(0, QString());
        row->setText(1, u.name);
        row->setText(2, u.id == m_nLoginUserId ? tr("login user") : QStringLiteral(" "));
        row->setData(0, Qt::UserRole, QString::fromLatin1(kItemMark));
        // The row carries copies of the account's values, in the order list index, name, password,
        // id, role. slot_itemClicked reads positions 1 to 4, so both places have to change
        // together. Copies are used because a reload destroys the entries of m_listUsers while the
        // old rows are still on screen.
        row->setData(1, Qt::UserRole,
                     QStringList{QString::number(i), u.name, u.password, QString::number(u.id),
                                 QString::number(u.role)});
    }
    tree->expandAll();
}

void ZQ_DAS_UserSetWnd::slot_updateTree()
{
    initTreeWidget();
}

// The list keeps ownership. The pointer is good only until the account is erased or
// slot_reloadUserList runs, so it is to be looked up again rather than stored.
ZQ_UserInfo* ZQ_DAS_UserSetWnd::getUserInfo(int nUserID) const
{
    for (const auto& u : m_listUsers)
        if (u->id == nUserID)
            return u.get();
    return nullptr;
}

// Makes the clicked account the one that Save and Delete act on. Role rows lack the account mark
// and are ignored, which leaves the selection as it was. updateTheUI then clears the password
// field and its edit flag, so a password typed for the former account is dropped.
void ZQ_DAS_UserSetWnd::slot_itemClicked(QTreeWidgetItem* item, int /*column*/)
{
    if (item == nullptr || item->data(0, Qt::UserRole).toString() != QLatin1String(kItemMark))
        return;
    const QStringList values = item->data(1, Qt::UserRole).toStringList();
    if (values.size() < 5)
        return;
    m_sShowName = values.at(1);
    m_sShowPassword = values.at(2);
    m_nSelectedUserId = values.at(3).toInt();
    m_nSelectedRole = values.at(4).toInt();
    slot_hidepwd();
    updateTheUI();
}

void ZQ_DAS_UserSetWnd::slot_itemPressed(QTreeWidgetItem*, int) {}
void ZQ_DAS_UserSetWnd::slot_itemDoubleClicked(QTreeWidgetItem*, int) {}

// Only sends the request. The reply arrives later in slot_recevieMsgCallBack, and takeUserRecord
// then moves the selection back to the login account.
void ZQ_DAS_UserSetWnd::slot_getUserInfo2()
{
    if (m_pCamera == nullptr || !m_pFrame->guardOnline())
        return;
    m_pFrame->request(ACTION_GET_USER_INFO2, QString());
}

void ZQ_DAS_UserSetWnd::slot_btnP2PRefreshClicked()
{
    slot_getUserInfo2();
}

// Holds the chosen role until Save sends it; selecting another account or reloading replaces it.
// The combo works with positions, the record with role ids, hence the conversion.
void ZQ_DAS_UserSetWnd::slot_comboxUserRoleIndexChanged(int nIndex)
{
    m_nSelectedRole = getRoleIDByIndex(nIndex);
}

// Reports one failure at a time: what checkCredentials finds comes first, and the test for an
// empty password is added only when it found nothing.
bool ZQ_DAS_UserSetWnd::checkNameAndPassword(const QString& name, const QString& password)
{
    const ZQ_SettingsFrame::NameTexts texts{tr("user name cannot be empty!"),
                                            tr("The username exceeds the maximum number of characters!"),
                                            tr("The username cannot contain charracter:")};
    QString failure = ZQ_SettingsFrame::checkCredentials(name, password, texts);
    if (failure.isEmpty() && password.isEmpty())
        failure = tr("The password cannot be empty!");
    if (failure.isEmpty())
        return true;
    ZQ_AppManager::Instance()->showTipDlg(failure);
    return false;
}

// Sends the name, password and role of the selected account together, even if only one of them
// changed. If the field is untouched and the camera reported an empty password, the check below
// refuses the save.
void ZQ_DAS_UserSetWnd::slot_btnP2PSaveClicked()
{
    m_sShowName = ui->lineEdit_username_p2p->text();
    // An untouched field keeps the account's password; an edited one is the new password.
    const QString password = m_bPasswordEdited ? ui->lineEdit_password_p2p->text() : m_sShowPassword;
    if (!checkNameAndPassword(m_sShowName, password))
        return;
    updateOneUser(m_sShowName, password, m_nSelectedRole, m_nSelectedUserId);
}

// Common path of edit, add and delete. True means that the request was handed over, not that the
// camera accepted it; the verdict comes later in takeSetAnswer.
bool ZQ_DAS_UserSetWnd::sendChange(int operation, const QString& name, const QString& password, int role, int id)
{
    if (m_pCamera == nullptr || !m_pFrame->guardOnline())
        return false;
    // The request reuses the layout of the user-list reply with a single entry. The outer role
    // field carries the operation code here, while the account's own role goes into entries[0].
    // Everything not set stays zero.
    tag_MSG_GET_USER_INFO2_RESP record{};
    record.count = 1;
    record.role = uint8_t(operation);
    tag_USER_INFO2_ENTRY& e = record.entries[0];
    ZQ_SettingsFrame::writeField(e.name, sizeof e.name, name);
    ZQ_SettingsFrame::writeField(e.pwd, sizeof e.pwd, password);
    e.role = role;
    e.id = id;
    return m_pFrame->send(VXP2P_MSG_SET_USER_INFO2, &record, int(sizeof record), QString());
}

// Sends an edit without changing m_listUsers, so the tree shows the former values until the users
// have been asked for again.
bool ZQ_DAS_UserSetWnd::updateOneUser(const QString& username, const QString& password, int userType, int userId)
{
    if (!sendChange(USER_OP_EDIT, username, password, userType, userId))
        return false;
    // Recorded only once the edit has gone out. A second edit of the same id replaces the first,
    // so slot_setUseInfoSucced finds the latest values sent for the login account.
    m_sentCredentials.insert(userId, qMakePair(username, password));
    emit sig_updateTree();
    m_pFrame->after(kReloadDelayMs, [this] { slot_getUserInfo2(); });
    return true;
}

bool ZQ_DAS_UserSetWnd::updateOneUser(const ZQ_UserInfo* user)
{
    return user != nullptr && updateOneUser(user->name, user->password, user->role, user->id);
}

// Takes ownership of the account. It joins the list only after the request has gone out; on a
// failure it is destroyed with the parameter.
bool ZQ_DAS_UserSetWnd::addOneUser(std::unique_ptr<ZQ_UserInfo> user)
{
    if (!user || !sendChange(USER_OP_ADD, user->name, user->password, user->role, user->id))
        return false;
    // Shown before the camera has confirmed it, with id 0. The reload below replaces it with the
    // camera's own entry, and a refusal removes it through slot_removeTheNewAddUser.
    m_listUsers.push_back(std::move(user));
    emit sig_updateTree();
    m_pFrame->after(kReloadDelayMs, [this] { slot_getUserInfo2(); });
    return true;
}

// The pointer has to come from m_listUsers, as the entry is found by address. The request is built
// before the erase, because the erase destroys the account that user points to. No timed reload is
// started here: the answer to a delete asks for the users again.
bool ZQ_DAS_UserSetWnd::deleteOneUser(const ZQ_UserInfo* user)
{
    if (user == nullptr || !sendChange(USER_OP_DELETE, user->name, user->password, user->role, user->id))
        return false;
    for (auto it = m_listUsers.begin(); it != m_listUsers.end(); ++it) {
        if (it->get() == user) {
            m_listUsers.erase(it);
            break;
        }
    }
    emit sig_updateTree();
    return true;
}

void ZQ_DAS_UserSetWnd::slot_btnAddClicked()
{
    // Needed although Add is hidden at the limit: addOneUser lengthens the list without updating
    // the button, so the button can still be visible when the list is full.
    if (int(m_listUsers.size()) >= USER_LIST_MAX) {
        ZQ_AppManager::Instance()->showTipDlg(tr("More than the maximum number of users."));
        return;
    }
    // Created and connected once. Connecting on each press would make a single OK send the same
    // account several times.
    if (m_pAddUserDlg == nullptr) {
        m_pAddUserDlg = new ZQ_AddUserInfoDlg(this);
        connect(m_pAddUserDlg, &ZQ_AddUserInfoDlg::sig_btnOkClicked, this,
                &ZQ_DAS_UserSetWnd::slot_btnAddUserDlgOKClicked);
    }
    m_pAddUserDlg->Show();
}

// userType is a position in the role list, not a role id, and is converted before it is stored.
void ZQ_DAS_UserSetWnd::slot_btnAddUserDlgOKClicked(const QString& name, const QString& password, int userType)
{
    if (!checkNameAndPassword(name, password))
        return;
    auto user = std::make_unique<ZQ_UserInfo>();
    user->name = name;
    user->password = password;
    user->role = getRoleIDByIndex(userType);
    // Id 0 marks an account whose real id is not yet known; slot_removeTheNewAddUser searches for
    // exactly this value.
    user->id = 0;
    addOneUser(std::move(user));  // an account not sent is destroyed here
}

// The account is looked up by id at the moment of deletion. After a delete the selection still
// names the removed id until the reload; pressing again then finds null, and deleteOneUser sends
// nothing.
void ZQ_DAS_UserSetWnd::slot_btnDeleteClicked()
{
    if (!ZQ_SettingsFrame::confirm(tr("Are you sure to delete the user?")))
        return;
    if (m_nSelectedUserId == m_nLoginUserId) {
        ZQ_AppManager::Instance()->showTipDlg(tr("Current user can't be deleted!"));
        return;
    }
    deleteOneUser(getUserInfo(m_nSelectedUserId));
}

// Each reply is copied into a local record before use, and one that takeReply rejects changes
// nothing, so the page keeps its last good state.
void ZQ_DAS_UserSetWnd::slot_recevieMsgCallBack(const QString& /*sDID*/, int nMsgType, const char* pMsg,
                                                int nMsgSize, void* pUser)
{
    if (!m_pFrame->accepts(nMsgType, pUser))
        return;
    if (nMsgType == VXP2P_MSG_GET_USER_INFO2_RESP) {
        tag_MSG_GET_USER_INFO2_RESP record{};
        if (!ZQ_SettingsFrame::takeReply(&record, pMsg, nMsgSize, "user list"))
            return;
        takeUserRecord(record);
    } else if (nMsgType == VXP2P_MSG_SET_USER_INFO2_RESP) {
        tag_MSG_SET_USER_INFO2_RESP answer{};
        if (!ZQ_SettingsFrame::takeReply(&answer, pMsg, nMsgSize, "user change answer"))
            return;
        takeSetAnswer(answer);
    }
}

// Takes over a delivered user list. slot_reloadUserData refreshes the device credentials and the
// series from the camera; the values of the delivered record are then laid over what it set.
void ZQ_DAS_UserSetWnd::takeUserRecord(const tag_MSG_GET_USER_INFO2_RESP& record)
{
    slot_reloadUserData();
    // The delivered answer is the one that counts (the camera's copy holds the same one).
    m_stUserInfo = record;
    m_nLoginRole = record.role;
    m_nLoginUserId = record.login_id;
    m_bUserManage = record.free_list != 0;
    m_nSelectedRole = m_nLoginRole;
    m_nSelectedUserId = m_nLoginUserId;
    // Has to precede the lookup below, which searches the list rebuilt here.
    slot_reloadUserList();
    if (const ZQ_UserInfo* login = getUserInfo(m_nLoginUserId))
        m_sShowPassword = login->password;
    // Comes after the record is in place, so the gated buttons are not released while the page
    // still holds older data.
    m_pFrame->markAnswered();
    slot_hidepwd();
    emit sig_update();
    emit sig_updateTree();
}

// A result of 0 means success. An edit of the login account is treated apart from other edits,
// because the program's own credentials for the camera depend on it; its success tip comes from
// slot_setUseInfoSucced.
void ZQ_DAS_UserSetWnd::takeSetAnswer(const tag_MSG_SET_USER_INFO2_RESP& answer)
{
    const bool ok = answer.result == 0;
    switch (answer.operation) {
    case USER_OP_EDIT:
        if (answer.id == m_nLoginUserId) {
            if (ok)
                // Stores the credentials and may reconnect the camera: after the delivery.
                QMetaObject::invokeMethod(this, [this] { emit sig_setUseInfoSucced(); }, Qt::QueuedConnection);
            else
                emit sig_showTip(tr("Set user information failed!"));
        } else {
            emit sig_showTip(ok ? tr("Edit user information succeed!") : tr("Edit user information failed!"));
        }
        break;
    case USER_OP_DELETE:
        emit sig_showTip(ok ? tr("Delete user information succeed!") : tr("Delete user information failed!"));
        // The list shows the camera's accounts again, a refused delete among them.
        emit sig_getUserInfo2();
        break;
    case USER_OP_ADD:
        if (ok) {
            emit sig_showTip(tr("Add user information succeed!"));
        } else {
            emit sig_showTip(tr("Add user information failed!"));
            // The refused account was already in the list, put there by addOneUser when the
            // request went out.
            slot_removeTheNewAddUser();
        }
        break;
    default:
        break;
    }
}

// Removes the first account with id 0, the mark of an addition without an id from the camera. If a
// reload has already replaced the list, there may be none, and only the redraw happens.
void ZQ_DAS_UserSetWnd::slot_removeTheNewAddUser()
{
    for (auto it = m_listUsers.begin(); it != m_listUsers.end(); ++it) {
        if ((*it)->id == 0) {
            m_listUsers.erase(it);
            break;
        }
    }
    emit sig_updateTree();
}

// Completes a confirmed change of the login account: the program's credentials are updated first,
// then a series-1 camera is reconnected, so the reconnect comes after the new name and password
// are stored.
void ZQ_DAS_UserSetWnd::slot_setUseInfoSucced()
{
    if (m_pCamera != nullptr) {
        // The credentials sent for the login user's own id, not those of whatever change went last.
        const auto sent = m_sentCredentials.constFind(m_nLoginUserId);
        // When no edit was recorded for this id, the stored credentials stay as they are.
        if (sent != m_sentCredentials.constEnd())
            m_pCamera->updateDeviceInfo(sent->first, sent->second);
        if (m_pCamera->cameraSeriesType() == 1) {
            m_pCamera->slot_reConnectDeviceForBrindleReboot();
            emit sig_showTip(tr("Set user information succeed!") + QLatin1Char('\n') +
                             tr("Device is rebooting, please wait a moment!"));
        } else {
            emit sig_showTip(tr("Set user information succeed!"));
        }
    } else {
        emit sig_showTip(tr("Set user information succeed!"));
    }
    // The close is due 3000 ms from here, later than the reload that updateOneUser scheduled for
    // 2000 ms after sending.
    m_pFrame->after(kCloseDelayMs, [this] { slot_closeDialog(); });
}

void ZQ_DAS_UserSetWnd::slot_showTip(const QString& sMsg)
{
    ZQ_AppManager::Instance()->showTipDlg(sMsg);
}

void ZQ_DAS_UserSetWnd::slot_closeDialog()
{
    close();
}

void ZQ_DAS_UserSetWnd::setPasswordButtonSelected(bool bSelected)
{
    ZQ_SettingsFrame::setPasswordButtonSelected(ui->pushButton_showpwd, bSelected);
}

// The flag is passed by address, so this toggle and slot_hidepwd work on the same state.
void ZQ_DAS_UserSetWnd::slot_btnShowPwdClicked()
{
    ZQ_SettingsFrame::togglePassword(ui->lineEdit_password_p2p, ui->pushButton_showpwd, &m_bPasswordHidden);
}

void ZQ_DAS_UserSetWnd::slot_hidepwd()
{
    ZQ_SettingsFrame::hidePassword(ui->lineEdit_password_p2p, ui->pushButton_showpwd, &m_bPasswordHidden);
}

void ZQ_DAS_UserSetWnd::retranslateTheUI()
{
    ui->retranslateUi(this);
    slot_updateOperatorFuntion();
}

// The event goes on to QWidget in either case, so the base class still does its own handling of a
// language change.
void ZQ_DAS_UserSetWnd::changeEvent(QEvent* event)
{
    if (ZQ_SettingsFrame::isLanguageChange(event))
        retranslateTheUI();
    QWidget::changeEvent(event);
}

#pragma once
// Page 2 of the advanced-settings dialog: the camera's user accounts, in a tree by role (Admin,
// Operator, Guest) with the account this program logs in with marked. The user changes an
// account's name, password and role (Save), adds accounts (at most 8) and deletes them; adding,
// deleting and changing roles are offered only on a series-5 camera whose list allows user
// management, and the login user can neither be deleted nor change its own role. Built on
// ZQ_SettingsFrame.
//
// The password field starts empty with its placeholder and hidden; a field the user did not touch
// sends the account's password as the camera reported it, an edited one must not be empty.
// Selecting an account, reloading and opening the add-user dialog hide the field again. Save, Add
// and Delete stay disabled until the camera has answered the page's own request of the users.
// Every change is answered by message 327; after it the page asks for the users again. The
// credentials of every modify sent are kept per account id: when the change of the login user is
// confirmed, those of its id become the program's own for this camera (sig_setUseInfoSucced).
//
// No account name or password is written to any log. User-interface thread only; the message slot
// runs while the device library's thread waits and only copies, raising queued signals.
#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

#include "devicesdk/records/MsgRecords.h"
#include "remotesettings/ZQ_UserInfo.h"

namespace Ui {
class ZQ_DAS_UserSetWnd;
}
class QTreeWidgetItem;
class ZQ_AddUserInfoDlg;
class ZQ_Camera;
class ZQ_SettingsFrame;

class ZQ_DAS_UserSetWnd : public QWidget {
    Q_OBJECT
public:
    // The delays of the page: the users asked again after a change, the page closed after the
    // login user's change.
    static constexpr int kReloadDelayMs = 2000;
    static constexpr int kCloseDelayMs = 3000;

    ZQ_DAS_UserSetWnd(ZQ_Camera* camera, QWidget* parent = nullptr);
    ~ZQ_DAS_UserSetWnd() override;

    // What the page holds (for its tests).
    const std::vector<std::unique_ptr<ZQ_UserInfo>>& users() const { return m_listUsers; }
    int selectedUserId() const { return m_nSelectedUserId; }
    int selectedRole() const { return m_nSelectedRole; }
    int loginUserId() const { return m_nLoginUserId; }
    ZQ_AddUserInfoDlg* addUserDialog() const { return m_pAddUserDlg; }
    bool isPasswordHidden() const { return m_bPasswordHidden; }

    // The first account with that id; null when there is none.
    ZQ_UserInfo* getUserInfo(int nUserID) const;
    static int getUserRoleIndex(int userRoleId);
    static int getRoleIDByIndex(int nIndex);

signals:
    void sig_update();
    void sig_updateTree();
    void sig_showTip(const QString& sMsg);
    void sig_setUseInfoSucced();
    void sig_getUserInfo2();

public slots:
    void updateTheUI();
    void retranslateTheUI();
    void slot_updateOperatorFuntion();
    void slot_reloadUserData();
    void slot_reloadUserList();
    void slot_updateTree();
    void slot_getUserInfo2();
    void slot_btnP2PRefreshClicked();
    void slot_btnP2PSaveClicked();
    void slot_btnAddClicked();
    void slot_btnAddUserDlgOKClicked(const QString& name, const QString& password, int userType);
    void slot_btnDeleteClicked();
    void slot_comboxUserRoleIndexChanged(int nIndex);
    void slot_itemClicked(QTreeWidgetItem* item, int column);
    void slot_itemPressed(QTreeWidgetItem* item, int column);
    void slot_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void slot_recevieMsgCallBack(const QString& sDID, int nMsgType, const char* pMsg, int nMsgSize, void* pUser);
    void slot_setUseInfoSucced();
    void slot_showTip(const QString& sMsg);
    void slot_closeDialog();
    void slot_btnShowPwdClicked();
    void slot_hidepwd();
    void slot_removeTheNewAddUser();
    void setPasswordButtonSelected(bool bSelected);

protected:
    void changeEvent(QEvent* event) override;

private:
    void initData();
    void connectSlots();
    void setStyleSheet();
    void initTreeWidget();
    void clearResource() {}
    // Checks a name and password as Save and the add-user dialog do: the tip and false on a failure.
    bool checkNameAndPassword(const QString& name, const QString& password);
    bool updateOneUser(const QString& username, const QString& password, int userType, int userId);
    bool updateOneUser(const ZQ_UserInfo* user);
    bool addOneUser(std::unique_ptr<ZQ_UserInfo> user);
    bool deleteOneUser(const ZQ_UserInfo* user);
    // Fills and sends one 326 request; false when nothing went out.
    bool sendChange(int operation, const QString& name, const QString& password, int role, int id);
    void takeUserRecord(const tag_MSG_GET_USER_INFO2_RESP& record);
    void takeSetAnswer(const tag_MSG_SET_USER_INFO2_RESP& answer);

    std::unique_ptr<Ui::ZQ_DAS_UserSetWnd> ui;
    ZQ_Camera* m_pCamera = nullptr;        // not owned
    ZQ_SettingsFrame* m_pFrame = nullptr;  // child of the page
    QString m_sShowName;
    QString m_sShowPassword;  // the selected account's password as reported
    int m_nSelectedRole = 0;
    int m_nSelectedUserId = 0;
    // The name and password of the last modify sent for each account id.
    QHash<int, QPair<QString, QString>> m_sentCredentials;
    int m_nLoginRole = 0;
    int m_nLoginUserId = 0;
    tag_MSG_GET_USER_INFO2_RESP m_stUserInfo{};
    QStringList m_listRole;
    QString m_sDeviceUser;
    QString m_sDevicePwd;
    bool m_bUserManage = false;
    int m_nSeries = 0;
    std::vector<std::unique_ptr<ZQ_UserInfo>> m_listUsers;
    bool m_bPasswordHidden = true;
    bool m_bPasswordEdited = false;  // the user typed in the password field since it was filled
    ZQ_AddUserInfoDlg* m_pAddUserDlg = nullptr;  // child of the page, made on the first Add
};

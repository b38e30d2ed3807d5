#pragma once
// The dialog in which the user page takes a new account: a name, a password (hidden, with the eye
// button) and a role. It checks nothing: Ok hands the three values on with sig_btnOkClicked (on
// the press of the mouse button) and closes; Cancel and the close button only close. The owner
// creates it once and calls Show() for every add; Show() opens it empty, with "Admin" chosen and
// the password hidden. Closing only hides it.
//
// The role numbering (combo index 0, 1, 2 for roles 1 Admin, 2 Operator, 3 Guest) is defined here
// once; the user page uses these functions.
//
// Nothing it holds or emits is written to any log. User-interface thread only.
#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

namespace Ui {
class ZQ_AddUserInfoDlg;
}
class ZQ_SettingsFrame;

class ZQ_AddUserInfoDlg : public QDialog {
    Q_OBJECT
public:
    explicit ZQ_AddUserInfoDlg(QWidget* parent = nullptr);
    ~ZQ_AddUserInfoDlg() override;

    bool isPasswordHidden() const { return m_bPasswordHidden; }

signals:
    // The dialog's input when Ok was pressed; roleIndex is the combo index (0, 1 or 2).
    void sig_btnOkClicked(QString name, QString password, int roleIndex);

public slots:
    // Stores the values without touching a control (slot_updateUI shows them).
    void setUserInfo(const QString& name, const QString& password, int roleIndex);
    void clearUI();
    // Opens the dialog empty, "Admin" chosen and the password hidden; does not block.
    void Show();
    // Role id 3 gives index 2, 2 gives 1, anything else 0.
    static int getUserRoleIndex(int roleId);
    // Index 2 gives role 3, 1 gives 2, anything else 1.
    static int getRoleIDByIndex(int index);
    void initData();
    void initUI();
    void connectAllSlots();
    void slot_btnOkClicked();
    void slot_btnCancelClicked();
    void slot_comboxUserRoleIndexChanged(int index);
    void slot_updateUI();
    void slot_getUIInput();
    void retranslateTheUI();
    void setPasswordButtonSelected(bool bSelected);
    void slot_btnShowPwdClicked();
    void slot_hidepwd();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::ZQ_AddUserInfoDlg> ui;
    ZQ_SettingsFrame* m_pFrame = nullptr;  // child of the dialog
    QString m_sUserName;
    QString m_sPassword;
    int m_nRoleIndex = 0;
    QStringList m_listRole;
    bool m_bPasswordHidden = true;
};

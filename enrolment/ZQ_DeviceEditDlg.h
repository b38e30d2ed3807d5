#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "widgets/CCustomizedDlg.h"

class ZQ_Camera;
class ZQ_GroupInfo;

namespace Ui {
class ZQ_DeviceEditDlg;
}

// The edit-device dialog of one camera: its name, user, password and group change; its device ID
// (or address and port) and kind are shown but stay, being the key of its database row. Save and
// Delete go through the device manager and then tell the live page itself
// (slot_succeedUpdateOneDevice, slot_succeedDeleteOneDevice), since the manager raises no signals.
//
// The live page builds it with the camera and itself as parent, runs exec() and destroys it.
// User-interface thread only; the camera is not owned.
class ZQ_DeviceEditDlg : public CCustomizedDlg {
    Q_OBJECT
public:
    static constexpr int kLongestUser = 31;
    static constexpr int kLongestPassword = 20;

    ZQ_DeviceEditDlg(ZQ_Camera* camera, QWidget* parent = nullptr);
    ~ZQ_DeviceEditDlg() override;

    // The first of the edit dialog's length and character checks of a user name and password that
    // fails, as its tip; empty when both may be stored (the add dialog applies the same).
    static QString credentialRefusal(const QString& user, const QString& password);

    void SetCamera(ZQ_Camera* camera);
    // Writes the camera's record into its database row (and moves it between groups' lists); the
    // device manager's answer: 1 done, 0 refused by the database, -1 without a camera.
    int saveDataToDB();
    void clearResource() {}
    // The first group of the P2P (IP) branch of exactly that name, or null; its id, or the
    // branch's top-level group when none has the name.
    ZQ_GroupInfo* getP2PGroupInfoByName(const QString& name) const;
    ZQ_GroupInfo* getNOP2PGroupInfoByName(const QString& name) const;
    int getP2PGroupIdByName(const QString& name) const;
    int getNOP2PGroupIdByName(const QString& name) const;
    bool isPasswordHidden() const { return m_bPasswordHidden; }
    // Appends the dialog's style file to its style sheet; the QWidget setter stays reachable.
    void setStyleSheet();
    using QWidget::setStyleSheet;
    ZQ_Camera* camera() const { return m_pCamera; }

public slots:
    void updateTheUI();
    void retranslateTheUI();
    void slot_btnSaveClicked();
    void slot_btnDeleteClicked();
    void slot_comboxGroupIndexChanged_p2p(int nIndex);
    void slot_comboxGroupIndexChanged_nop2p(int nIndex);
    void slot_comboxDeviceTypeIndexChanged(int nIndex);
    // The eye: shows the password when it is hidden, hides it when shown.
    void slot_btnShowPwdClicked();
    // The eye's picture: "hidden" (true) or "shown".
    void setPasswordButtonSelected(bool bSelected);
    void slot_hidepwd();
    // The group combo of the P2P branch (true) or of the address branch.
    void slot_showCombox(bool bIsP2P);
    void slot_showTip(const QString& sMsg);

protected:
    void changeEvent(QEvent* event) override;

private:
    void initData();
    void connectSlot();
    void reloadData();
    // The tip of the first refused field, or empty when the typed texts may be saved.
    QString checkInput(const QString& user, const QString& password, const QString& name,
                       const QString& did) const;

    std::unique_ptr<Ui::ZQ_DeviceEditDlg> ui;
    ZQ_Camera* m_pCamera = nullptr;  // not owned
    // --- Working copies of the camera's record.
    QString m_strName;
    QString m_strUser;
    QString m_strPassword;
    QString m_strDID;
    int m_nPort = 0;
    int m_nDevType = 0;
    int m_nIsP2P = 1;
    int m_nGroupId = 0;
    QString m_strGroupName;
    QStringList m_listDeviceTypes;
    // Not owned: the device manager's sub-groups of the camera's own branch.
    QList<ZQ_GroupInfo*> m_listP2PGroups;
    QList<ZQ_GroupInfo*> m_listIPGroups;
    int m_nLastTypeIndex = 0;  // the device-type combo's last index
    int m_nOldGroupId = 0;  // the group when the dialog opened
    bool m_bPasswordHidden = true;
};

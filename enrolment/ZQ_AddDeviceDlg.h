#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class ZQ_Camera;
class ZQ_GroupInfo;

namespace Ui {
class ZQ_AddDeviceDlg;
}

// The add-device dialog: one device at a time, a P2P device by its device ID or a device reached by
// address ("No P2P") by its address or host name and HTTP port, with name, user, password and
// group. The tab "DID(P2P)" or "IP" chooses the kind. A save goes through the device manager, which
// stores the device and connects its camera; the dialog then tells the live page
// (slot_succeedAddOneDevice) and the playback page (slot_updateDeviceList) itself, since the
// manager raises no signals. The lower half holds the LAN search's two tabs, their tables, detail
// labels and the network-settings page of a found device.
//
// The live page builds it without parent, may preselect a group (setGroup), runs exec() and
// destroys it. User-interface thread only.
class ZQ_AddDeviceDlg : public QDialog {
    Q_OBJECT
public:
    // Results of SaveTheCameraInfoToDB besides 0 (saved, or refused by the device manager).
    enum SaveRefusal {
        NoUserName = -1,
        NoDeviceId = -2,
        ShortDeviceId = -3,
        DuplicateP2P = -4,
        DuplicateAddress = -5,
        NoCameraName = -6,
        BadHost = -7,         // not a dotted address and not a host name either
        BadPort = -8,         // an address device's port outside 1..65535
        BadDeviceId = -9,     // a device ID the P2P library refuses
        BadCredentials = -10, // a user or password the edit dialog would refuse
    };

    explicit ZQ_AddDeviceDlg(QWidget* parent = nullptr);
    ~ZQ_AddDeviceDlg() override;

    // Preselects a group: a sub-group of the P2P branch (father 1) chooses the P2P kind, one of the
    // address branch (father 2) the "No P2P" kind, both emptying the entry fields; in every case the
    // group's name becomes the chosen group when the list has it. An unknown id changes nothing else.
    void setGroup(int group);
    // The save; its refusals show as tips. 0 when it ran through to the device manager.
    int SaveTheCameraInfoToDB();
    // Appends the dialog's style file to its style sheet; the QWidget setter stays reachable.
    void setStyleSheet();
    using QWidget::setStyleSheet;

    int cameraType() const { return m_nCameraType; }
    int groupId() const { return m_nGroupId; }
    bool isPasswordHidden() const { return m_bPasswordHidden; }

public slots:
    void slot_btnAddClicked();
    void slot_tabBarClicked(int index);
    void slot_comboBoxCameraTypeValueChanged(int index);
    // The eye: shows the password when it is hidden, hides it when shown.
    void slot_btnShowPwdClicked();
    // The eye's picture: "hidden" (true) or "shown".
    void setPasswordButtonSelected(bool hidden);
    // The typed password is kept by the hub, in memory only, while the box is ticked.
    void slot_checkBoxRememberPasswordChecked(bool checked);

private:
    void InitData();
    void InitUI();
    void ConnectSlots();
    void reloadTheGroupInfo();
    // Form values into the fields, and the group list of the current kind into its combo box.
    void UpdateDeviceEditUI();
    void updateUIGroupInfo();
    void clearCameraEditInfo();
    void GetUIInputText();
    void chooseKind(int type);
    int getP2PGroupIdByName(const QString& name) const;
    int getNOP2PGroupIdByName(const QString& name) const;
    // Whether a stored device has this device ID under the P2P library's rules.
    static bool isKnownDid(const QString& did);
    // The live and playback pages learn of the new camera.
    void tellPages(ZQ_Camera* camera);

    std::unique_ptr<Ui::ZQ_AddDeviceDlg> ui;
    QStringList m_listCameraTypes;
    bool m_bRememberPwd = false;
    // --- The form values: the dialog's memory of the entry fields.
    QString m_strUserName;
    QString m_strPassword;
    QString m_strCameraName;
    QString m_strDID;
    QString m_strHost;
    int m_nPort = 0;
    // Not owned: the device manager's groups of each branch, in load order.
    QList<ZQ_GroupInfo*> m_listP2PGroups;
    QList<ZQ_GroupInfo*> m_listIPGroups;
    int m_nGroupId = 3;
    QStringList m_listGroupNames;
    int m_nCameraType = 0;  // 0 P2P, 1 No P2P
    bool m_bPasswordHidden = true;
};

#pragma once

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>

#include "devicesdk/records/SchRecords.h"

class PMBQRDialog;
class PMBWaitDialog;
class QRegExpValidator;
class QStandardItemModel;
class QTableView;
class ZQ_Camera;
class ZQ_GroupInfo;
class ZQ_QtTimerSource;
class ZQ_TimerSource;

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
// The LAN search: the discovery library (SCH_*) is initialised by the constructor and released
// first thing in the destructor. Its callback runs on a library thread and only copies the record
// and posts it, stamped with the search generation of that moment, to the user-interface thread,
// where a record of an older generation (its search was restarted since) is dropped. The result
// lists, the models and every widget change on the user-interface thread only, so row i of a table
// always shows entry i of its list. The record's password field is wiped in that first copy: it is
// never shown, copied into the form or logged.
//
// The live page builds it without parent, may preselect a group (setGroup), runs exec() and
// destroys it. User-interface thread only, except SearchSdkCallback.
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

    // Results of SetSelectDeviceIP when nothing was sent.
    enum ChangeRefusal {
        NoSelectedRow = -1,
        BadIp = -2,
        BadSubnetMask = -3,
        BadHttpPort = -4,
        BadGateway = -5,  // the library sends no change without a dotted gateway
    };
    // How long a sent change waits for the device's answer before the user is told none came.
    static constexpr int kChangeAnswerWaitMs = 10000;

    // The discovery library's callback (user: the dialog). Never blocks.
    static void SearchSdkCallback(tag_stSCHSearchResp* record, int size, void* user);
    // The text of a discovery result code; empty for a code it does not know.
    static QString GetErrorTypeMsg(int code);
    // Builds the change of the selected IP row and hands it to SCH_Update; its result (0 sent, or
    // the library's refusal code), or one of the refusals above. Shows the tips of the refusals
    // above; the caller (Save) shows the library's.
    int SetSelectDeviceIP();
    // The clock of the restart countdown and of the wait for a change's answer (null: Qt's
    // timers); for tests that step it by hand. A running wait for an answer ends.
    void setWaitTimerSource(ZQ_TimerSource* source);
    // Whether a sent change still waits for its answer.
    bool awaitingChangeAnswer() const { return m_nAnswerTimer != 0; }

    const QList<tag_stSCHSearchResp>& didResults() const { return m_listDIDResults; }
    const QList<tag_stSCHSearchResp>& ipResults() const { return m_listIPResults; }
    int selectedIPRow() const { return m_nSelectIPRow; }
    QString selectedDID() const { return m_strSelectDID; }
    PMBWaitDialog* waitDialog() const { return m_pWaitDialog; }
    PMBQRDialog* qrDialog() const { return m_pQRDialog; }

signals:
    void sig_updateOneItem(int index, QString did, QString ipaddress, QString macadress, QString type, int port);
    void sig_SetDeviceInfoFinished(int nResult);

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

    // --- LAN search.
    void slot_btnDIDSearchClicked();
    void slot_btnIPSearchClicked();
    void slot_SearchOneP2PDevice(const tag_stSCHSearchResp* result);
    void slot_SearchOneNOP2PDevice(const tag_stSCHSearchResp* result);
    void slot_updateOneItem(int index, QString did, QString ipaddress, QString macadress, QString type, int port);
    void slot_SingleClickedDIDTableItem(const QModelIndex& index);
    void slot_DoubleClickedDIDTableItem(const QModelIndex& index);
    void slot_SingleClickedIPTableItem(const QModelIndex& index);
    void slot_DoubleClickedIPTableItem(const QModelIndex& index);
    void slot_btnMakeQRClicked();
    void slot_resizeUI();
    // --- Network settings of a found device.
    void slot_btnModifyIPClicked();
    void slot_checkBoxAutoSetIPChecked(bool checked);
    void slot_btnSetIPSaveClicked();
    void slot_SetDeviceInfoFinished(int nResult);

protected:
    void resizeEvent(QResizeEvent* event) override;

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

    void initSearchSdk();
    void initTheLineEdit();
    QStandardItemModel* InitDIDTableView();
    QStandardItemModel* InitIPTableView();
    QStandardItemModel* initTable(QTableView* view, QStandardItemModel* old, const QStringList& headers);
    // Stops every search, empties the tab's list and table and starts the tab's searcher.
    void restartSearch(int kind);
    // A found device arrived on the user-interface thread; dropped unless its search still runs.
    void takeFound(const tag_stSCHSearchResp& result, int kind, uint32_t generation);
    void UpdateUIForOneP2PDevice(const tag_stSCHSearchResp* result);
    void UpdateUIForOneIPDevice(const tag_stSCHSearchResp* result);
    // Copies the record's network fields into the form values.
    void takeNetworkValues(const tag_stSCHSearchResp* result);
    void UpdateModifyIPUI();
    void clearModifyIPUI();
    void GotoTheExplore(const QString& ip, int port);
    void ShowMakeQRImageDlg(const QString& text);
    void ShowProgressDlg();
    bool hasSelectedIPRow() const;
    ZQ_TimerSource* timers();
    // After a change went out: the tip that no answer came, kChangeAnswerWaitMs from now, unless
    // an answer comes first.
    void awaitChangeAnswer();
    void stopChangeAnswerWait();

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
    // More form values, from a clicked search result.
    QString m_strMac;
    QString m_strSubnetMask;
    QString m_strGateway;
    QString m_strDNS1;
    QString m_strDNS2;
    QString m_strSysFirmVer;
    QString m_strAppFirmVer;

    // --- LAN search; user-interface thread only unless marked.
    QStandardItemModel* m_pDIDModel = nullptr;  // owned (child); none before the first search
    QStandardItemModel* m_pIPModel = nullptr;
    QList<tag_stSCHSearchResp> m_listDIDResults;  // entry i is row i of the DID table
    QList<tag_stSCHSearchResp> m_listIPResults;
    // Written here between two SCH_StopSearch calls only (no callback runs then); read by the
    // callback on a library thread.
    std::atomic<int> m_nSearchKind{0};  // 0 DID search, 1 IP search
    std::atomic<uint32_t> m_nSearchGeneration{0};
    QString m_strSelectDID;
    int m_nSelectIPRow = -1;  // a row of the current IP list, -1 for none
    PMBQRDialog* m_pQRDialog = nullptr;  // the last one opened (child)
    // --- Network settings of a found device.
    QRegExpValidator* m_pAddressValidator = nullptr;
    bool m_bAutoIP = false;
    bool m_bPortChanged = false;
    tag_stSCHSearchResp m_selectedIPResult{};  // the result the last change went to
    PMBWaitDialog* m_pWaitDialog = nullptr;    // the running countdown (child)
    ZQ_TimerSource* m_pWaitTimers = nullptr;   // not owned
    std::unique_ptr<ZQ_QtTimerSource> m_pQtTimers;  // Qt's timers, when no source is set
    uint64_t m_nAnswerTimer = 0;                     // the wait for a change's answer; 0: none
    ZQ_TimerSource* m_pAnswerTimerSource = nullptr;  // the source it runs on
};

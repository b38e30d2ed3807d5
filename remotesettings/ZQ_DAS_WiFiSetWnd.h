#pragma once
// Page 3 of the advanced-settings dialog: the camera's Wi-Fi. Shows whether it is on, the network
// name, its security kind and password; the user has the camera scan for networks, takes one from
// the list, has the camera test the settings, or saves them. Built on ZQ_SettingsFrame.
//
// The page reads and sends the camera's 812-byte Wi-Fi record whole, so Save and Test stay
// disabled until the answer to the page's own request has come. The password is masked and
// filled from the camera's record; the eye shows it. A password the user did not edit goes back
// as the camera sent it (key1 and wpa_psk untouched); a typed one goes where the security kind
// puts it. Another network (SSID) or security kind than the record's takes a typed password, or
// no security at all: the old key would be wrong there (keyFields). A security or mode index
// outside its list changes no combo.
//
// User-interface thread only. The message slot runs while the device library's thread waits in
// its blocking delivery: it copies, takes the values out and leaves drawing and tips to queued
// signals.
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

#include "devicesdk/records/MsgRecords.h"

namespace Ui {
class ZQ_DAS_WiFiSetWnd;
}
class QModelIndex;
class QStandardItemModel;
class ZQ_Camera;
class ZQ_SettingsFrame;

class ZQ_DAS_WiFiSetWnd : public QWidget {
    Q_OBJECT
public:
    ZQ_DAS_WiFiSetWnd(ZQ_Camera* camera, QWidget* parent = nullptr);
    ~ZQ_DAS_WiFiSetWnd() override;

    // Checks the form, fills the record and sends it: false when a check failed or nothing was sent.
    bool saveWifiInfo();
    // The security list's text at index, empty outside the list.
    QString getAuthorTypeDescribe(int index) const;
    // The eye button's picture: hidden password for true.
    void setPasswordButtonSelected(bool bSelected);

    // The key fields a Save writes, given the record as read, the SSID and security index chosen,
    // whether the password was edited and its text. Unchanged network and security with the
    // password untouched: the record's own key1 and wpa_psk (keep). Otherwise the password goes to
    // key1 for WEP (1), to wpa_psk for 2..5, and nowhere for 0 or another value; a changed network
    // or security that needs a key (1..5) is refused without a typed, non-empty password.
    struct KeyFields {
        bool refused = false;
        bool keep = false;
        QString key1;
        QString wpaPsk;
    };
    static KeyFields keyFields(const tag_MSG_GET_CURRENT_WIFI_RESP& read, const QString& ssid, int security,
                               bool passwordEdited, const QString& password);

    // What the page holds (for its tests).
    tag_MSG_GET_CURRENT_WIFI_RESP workingRecord() const { return m_stWifiInfo; }
    int scanEntryCount() const { return int(m_listScanEntries.size()); }
    int selectedRow() const { return m_nSelectedRow; }
    bool isTest() const { return m_bTest; }

signals:
    void sig_update();
    void sig_showTip(const QString& sMsg);

public slots:
    void updateTheUI();
    void retranslateTheUI();
    void slot_btnSearchClicked();
    void slot_btnRefreshClicked();
    void slot_btnTestClicked();
    void slot_btnSaveClicked();
    void slot_showPwd();
    void slot_comboxAuthorIndexChanged(int nIndex);
    void slot_comboxEncrptyIndexChanged(int nIndex);
    void slot_tableViewRowClicked(const QModelIndex& index);
    void slot_tableViewRowDoubleClicked(const QModelIndex& index);
    void slot_recevieMsgCallBack(const QString& sDID, int nMsgType, const char* pMsg, int nMsgSize, void* pUser);
    void slot_showTip(const QString& sMsg);
    void slot_resizeUI();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initData();
    void connectSlots();
    void setStyleSheet();
    void fillLists();
    void setTableHeaders(const QString& security, const QString& signal);
    // Takes the camera's stored Wi-Fi copy into the record and the values out of it.
    void takeRecordFromCamera();
    void takeScanReply(const char* pMsg, int nMsgSize);
    QString resultTip(int result) const;

    std::unique_ptr<Ui::ZQ_DAS_WiFiSetWnd> ui;
    ZQ_Camera* m_pCamera = nullptr;         // not owned
    ZQ_SettingsFrame* m_pFrame = nullptr;   // child of the page
    tag_MSG_GET_CURRENT_WIFI_RESP m_stWifiInfo{};
    tag_MSG_GET_WIFI_LIST_RESP m_stScanList{};
    std::vector<tag_VXP2P_RESULT_WIFI_INFO> m_listScanEntries;  // one per table row, in row order
    std::unique_ptr<QStandardItemModel> m_pModel;
    int m_nSelectedRow = 0;
    int m_nEnable = 0;
    QString m_sSSID;
    int m_nAuthorIndex = 0;
    int m_nEncryptIndex = 0;
    QString m_sKey;
    QStringList m_listAuthor;
    QStringList m_listEncrypt;
    bool m_bTest = false;
    bool m_bPasswordHidden = true;
    bool m_bKeyEdited = false;   // the user typed in the password field since the last reply
};

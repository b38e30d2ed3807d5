#pragma once
// Page 0 of the advanced-settings dialog: a camera's connection state, MAC address, device ID and
// firmware versions, read-only, from the camera's device-version answer and its own state. The P2P
// variant (index 0) shows the device ID and the P2P versions; the variant of a camera reached by
// address (index 1) shows its LAN and WAN IPv4 addresses instead. Built on ZQ_SettingsFrame.
//
// User-interface thread only. The message slot runs while the device library's thread waits in
// its blocking delivery: it copies the camera's reply copy (taken under the camera's guard, which
// the camera does not hold while it delivers) and asks for a redraw 300 ms later.
#include <QWidget>

#include <memory>

#include "devicesdk/records/MsgRecords.h"

namespace Ui {
class ZQ_DAS_DeviceInfoWnd;
}
class ZQ_Camera;
class ZQ_SettingsFrame;

class ZQ_DAS_DeviceInfoWnd : public QWidget {
    Q_OBJECT
public:
    ZQ_DAS_DeviceInfoWnd(ZQ_Camera* camera, QWidget* parent = nullptr);
    ~ZQ_DAS_DeviceInfoWnd() override;

    // The six bytes as "%02X:%02X:%02X:%02X:%02X:%02X"; an IPv4 address as "%d.%d.%d.%d".
    static QString macText(const uint8_t* mac);
    static QString ipv4Text(const uint8_t* ip);

signals:
    void sig_update();

public slots:
    void slot_recevieMsgCallBack(const QString& sDID, int nMsgType, const char* pMsg, int nMsgSize, void* pUser);
    void updateTheUI();
    void slot_showTip(const QString& sMsg);
    void retranslateTheUI();
    void slot_relayUpdateUI();

private slots:
    void slot_reloadDataFromCamera();

protected:
    void changeEvent(QEvent* event) override;

private:
    void initData();
    void connectSlots();
    void setStyleSheet();
    void clearResource() {}
    void hideRowsNeverShown();

    std::unique_ptr<Ui::ZQ_DAS_DeviceInfoWnd> ui;
    ZQ_Camera* m_pCamera = nullptr;  // not owned
    ZQ_SettingsFrame* m_pFrame = nullptr;  // child of the page
    QString m_sDID;
    // The first VERSION_RECORD_KEPT_BYTES of the last version answer; zero until the first copy.
    tag_MSG_GET_DEVICE_VERSION_RESP m_stVersion{};
    bool m_bIsP2P = false;
    int m_nConnectStatus = 0;
};

#pragma once
// The FTP server a camera uploads its alarm pictures and videos to: address, port, account,
// password and directory. Opening shows the camera's stored copy of its last FTP reply and asks
// nothing; Refresh asks; Save sends the 332-byte FTP record back whole with the shown fields
// changed. Built on ZQ_SettingsFrame; the alarm linkage page opens it modally.
//
// Save stays disabled until the dialog holds a whole FTP record the camera delivered: at once when
// the camera's stored copy is marked filled (on P2P any window's mail, FTP or alarm request fills
// it), otherwise once Refresh is answered. The record carries `mode` and `interval`, which the
// dialog does not show and which would otherwise go back as zeros.
//
// User-interface thread only. The message slot runs while the device library's thread waits in
// its blocking delivery: it copies the camera's stored record and leaves the redraw and tips to
// queued calls.
#include <QString>

#include <memory>

#include "alarmsettings/ZQ_AccountSetDlg.h"
#include "devicesdk/records/MsgRecords.h"

namespace Ui {
class ZQ_FTPSetDlg;
}

class ZQ_FTPSetDlg : public ZQ_AccountSetDlg {
    Q_OBJECT
public:
    // The form alone, without a camera.
    explicit ZQ_FTPSetDlg(QWidget* parent = nullptr);
    ZQ_FTPSetDlg(ZQ_Camera* camera, QWidget* parent);
    ~ZQ_FTPSetDlg() override;

    // Binds the dialog to another camera and reloads the working values from its stored copy (the
    // fields follow at the next redraw); the old camera's messages no longer reach it.
    void setCamera(ZQ_Camera* camera);
    void clearResource();

    // What the dialog holds (for its tests).
    tag_MSG_GET_FTP_INFO_RESP workingRecord() const { return m_stFtp; }

public slots:
    void updateTheUI() override;
    void slot_btnRefreshClicked();
    void slot_btnSaveClicked();
    void slot_loadDataFromUI();
    void slot_recevieMsgCallBack(const QString& sDID, int nMsgType, const char* pMsg, int nMsgSize, void* pUser);
    void slot_reloadData();

protected:
    void retranslateForm() override;

private:
    void setupForm();
    void initData();
    void connectSlots();
    void makeFrame();

    std::unique_ptr<Ui::ZQ_FTPSetDlg> ui;
    tag_MSG_GET_FTP_INFO_RESP m_stFtp{};
    QString m_sDir;
};

#pragma once
// The camera's alarm mail settings: server, port and security, the account and its password, the
// sender, two receivers, subject and text. Save sends the camera's 656-byte mail record back whole
// with the shown fields changed; where the camera can, Test makes it send a test mail and shows the
// outcome in a waiting dialog. Built on ZQ_SettingsFrame; the alarm linkage page opens it modally.
//
// Save and Test stay disabled until the dialog holds a whole mail record the camera delivered
// (the camera's stored copy when it is marked filled, or an answer): the record carries fields the
// dialog does not show (receivers 3 and 4, the bytes after the test flag), which would otherwise go
// back as zeros. Moving the dialog to another camera disables them again until that camera answers.
//
// The test's delays (the result asked again 8 s after the set answer, the result shown for 2 s, the
// 30 s limit and the waiting dialog's ticks) run on the frame's timer source and are bound to the
// dialog: closing it mid-test leaves nothing to fire into it.
//
// User-interface thread only. The message slot runs while the device library's thread waits in
// its blocking delivery: it copies the camera's stored record and leaves redraws, tips, the waiting
// dialog's text and the result requests to queued calls.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

#include "alarmsettings/ZQ_AccountSetDlg.h"
#include "devicesdk/records/MsgRecords.h"

namespace Ui {
class ZQ_EmailSetDlg;
}
class PMBWaitDialog;

class ZQ_EmailSetDlg : public ZQ_AccountSetDlg {
    Q_OBJECT
public:
    // The form alone, without a camera.
    explicit ZQ_EmailSetDlg(QWidget* parent = nullptr);
    ZQ_EmailSetDlg(ZQ_Camera* camera, QWidget* parent);
    ~ZQ_EmailSetDlg() override;

    // Binds the dialog to another camera: the old camera's messages no longer reach it. Neither
    // reloads nor asks; the fields stay until the new camera's answer.
    void setCamera(ZQ_Camera* camera);
    // Drops the camera's connections and the waiting dialog.
    void clearResource();

    static constexpr int kWaitTickMs = 1000;
    static constexpr int kWaitTicks = 30;
    static constexpr int kWaitLimitMs = 30000;
    static constexpr int kResultAgainMs = 8000;
    static constexpr int kResultShownMs = 2000;
    static constexpr int kDefaultPort = 0;

    // The checks of a Save of the mail or FTP account: the first failure's text, empty when both
    // pass. Lengths count characters; a text whose UTF-8 form does not fit its 64-byte field is too
    // long as well (it would reach the camera cut).
    static QString checkAccount(const QString& user, const QString& password);
    // The port text as a number: 0 for the empty text or one beyond the int range.
    static int portNumber(const QString& text);

    // What the dialog holds (for its tests and the linkage page).
    tag_MSG_GET_EMAIL_INFO_RESP workingRecord() const { return m_stEmail; }
    bool testSupported() const { return m_bTestSupported; }
    bool testFlag() const { return m_bTest; }
    PMBWaitDialog* waitingDialog() const { return m_pWaitDlg; }

signals:
    void sig_changeWaitDlgText(const QString& sText);
    void sig_relayGetTestResult();

public slots:
    void updateTheUI() override;
    void slot_btnTestEmailClicked();
    void slot_btnRefreshClicked();
    void slot_btnSaveClicked();
    void slot_recevieMsgCallBack(const QString& sDID, int nMsgType, const char* pMsg, int nMsgSize, void* pUser);
    void showWaitingDlg(const QString& sText);
    void slot_changeWaitDlgText(const QString& sText);
    void hideWaitingDlg();
    void slot_getTestResult();
    void slot_relayGetTestResult();
    void slot_comboxAuthorTypeIndexChanged(int nIndex);

protected:
    void retranslateForm() override;

private:
    void setupForm();
    void initData();
    void connectSlots();
    void makeFrame();
    // The camera's stored mail record into the working copy and the shown values.
    void takeStoredRecord(bool testFromRecord);
    void getUIInput();
    // The port check, the shown values into the working record, the camera's presence and
    // connection. True when the record may go out; otherwise the tip has been shown.
    bool prepareEmailInfo();
    // Sends a copy of the working record; the failure text (none when empty) when the device
    // layer refuses it. True when it went out.
    bool sendEmailInfo(const QString& failureText);
    bool saveEmailInfo();
    void cancelTimer(uint64_t* id);
    QString setFailedText() const;

    std::unique_ptr<Ui::ZQ_EmailSetDlg> ui;
    tag_MSG_GET_EMAIL_INFO_RESP m_stEmail{};
    int m_nSSL = 0;
    QString m_sSender;
    QString m_sSubject;
    QString m_sText;
    QString m_sReceiver1;
    QString m_sReceiver2;
    bool m_bTest = false;
    bool m_bTestSupported = false;
    bool m_bSetPending = false;  // a set went out and its answer has not come
    QStringList m_listSecurity;
    PMBWaitDialog* m_pWaitDlg = nullptr;  // child; at most one
    uint64_t m_nCloseTimer = 0;           // the 30 s limit or the 2 s after a result
    uint64_t m_nResultTimer = 0;          // the second result request
};

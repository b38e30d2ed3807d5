#pragma once
// What the alarm linkage page's e-mail and FTP dialogs share: the camera the dialog is bound to,
// its settings frame (each dialog names its own answers and the controls kept disabled until the
// camera has answered), the window title, the password field with its eye button, the style file,
// the language change and the tips. Each dialog sends its record back whole; that stays its own.
//
// User-interface thread only.
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include "remotesettings/ZQ_SettingsFrame.h"

class QLineEdit;
class QPushButton;
class ZQ_Camera;

class ZQ_AccountSetDlg : public QDialog {
    Q_OBJECT
public:
    ~ZQ_AccountSetDlg() override;

    ZQ_Camera* camera() const { return m_pCamera.data(); }

signals:
    void sig_update();
    void sig_showTip(const QString& sMsg);

public slots:
    void retranslateTheUI();
    virtual void updateTheUI() = 0;
    void slot_showTip(const QString& sMsg);
    void setPasswordButtonSelected(bool bSelected);
    void slot_btnShowPwdClicked();
    void slot_hidepwd();

protected:
    ZQ_AccountSetDlg(ZQ_Camera* camera, QWidget* parent);

    // The form's own retranslation (ui->retranslateUi).
    virtual void retranslateForm() = 0;
    // After the form is set up: the password field and its eye button.
    void setPasswordControls(QLineEdit* password, QPushButton* eye);
    // A new settings frame for the current camera (replacing the one before): the variant of
    // `window`, its answers, redraws by updateTheUI, and the controls that stay disabled until the
    // camera has delivered a whole record.
    void makeFrame(const char* window, const QList<int>& answers, const QList<QWidget*>& gated);
    // The connections both make: redraws and tips queued (the camera's delivery may be running),
    // the eye button.
    void connectCommon();
    // The last steps of building with a camera: the dialog's window flags, the fields shown, the
    // style and the password hidden.
    void finishSetup();
    // Binds another camera: the old one's signals no longer reach the dialog.
    void bindCamera(ZQ_Camera* camera);
    // The window flags of a dialog with a camera, and the title.
    void setTitle(const QString& title);
    void setStyleSheet();
    void changeEvent(QEvent* event) override;

    // The server and account fields of a mail or FTP record (svr, user, pwd, port): shown values
    // from the record, and back into it, each text field written whole.
    template <class Record>
    void takeAccount(const Record& r)
    {
        m_sServer = ZQ_SettingsFrame::fieldText(r.svr, sizeof r.svr);
        m_sAccount = ZQ_SettingsFrame::fieldText(r.user, sizeof r.user);
        m_sPassword = ZQ_SettingsFrame::fieldText(r.pwd, sizeof r.pwd);
        m_nPort = r.port;
        m_sPort = QString::number(r.port);
    }
    template <class Record>
    void putAccount(Record* r) const
    {
        ZQ_SettingsFrame::writeField(r->svr, sizeof r->svr, m_sServer);
        ZQ_SettingsFrame::writeField(r->user, sizeof r->user, m_sAccount);
        ZQ_SettingsFrame::writeField(r->pwd, sizeof r->pwd, m_sPassword);
        r->port = m_nPort;
    }

    QPointer<ZQ_Camera> m_pCamera;         // not owned; null once destroyed
    ZQ_SettingsFrame* m_pFrame = nullptr;  // child of the dialog
    QString m_sTitle;
    bool m_bPasswordHidden = true;
    QString m_sServer;
    QString m_sPort;  // as typed
    int m_nPort = 0;
    QString m_sAccount;
    QString m_sPassword;

private:
    QLineEdit* m_pPassword = nullptr;  // children of the form
    QPushButton* m_pEye = nullptr;
};

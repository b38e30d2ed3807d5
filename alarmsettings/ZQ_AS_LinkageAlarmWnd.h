#pragma once
// The "Linkage Alarm" tab of the alarm settings dialog: what the camera does when an alarm fires
// (picture by e-mail, picture or video to FTP or to the memory card, the alarm output for a time,
// a preset position, the speaker for a time) and whether the alarm sources trigger alone or
// combined. Two buttons open the e-mail and FTP settings dialogs. The dialog writes the members
// before updateTheUI() and reads them after getUIInput(); the page sends nothing itself.
//
// A time or preset the combo boxes do not list is shown as an extra entry, so an untouched combo
// box sends back what the camera reported. Its texts stay in the language it was built in.
// User-interface thread only.
#include <QStringList>
#include <QWidget>

namespace Ui {
class ZQ_AS_LinkageAlarmWnd;
}
class QComboBox;
class ZQ_Camera;
class ZQ_SettingsFrame;

class ZQ_AS_LinkageAlarmWnd : public QWidget {
    Q_OBJECT
public:
    ZQ_AS_LinkageAlarmWnd(ZQ_Camera* camera, QWidget* parent);
    explicit ZQ_AS_LinkageAlarmWnd(QWidget* parent = nullptr);
    ~ZQ_AS_LinkageAlarmWnd() override;

    bool m_bPictureToEmail = false;   // alarm_mail
    bool m_bPictureToFTP = false;     // alarm_ftpsnapshot
    bool m_bVideoToFTP = false;       // alarm_ftprecord
    bool m_bPictureToSDCard = false;  // alarm_snapshot
    bool m_bVideoToSDCard = false;    // alarm_record
    bool m_bLinkageIO = false;        // alarm_iolinkage
    bool m_bPresetOn = false;         // alarm_presetsit is not 0; not read back
    int m_nTrigger = 1;               // trig_type: 1 combined, else alone
    int m_nOutputTime = 5;            // time_ioout, seconds
    int m_nPreset = 1;                // alarm_presetsit: 0 none, 1 to 8
    bool m_bSpeaker = false;          // spk_alarm
    int m_nSpeakerTime = 0;           // time_spk, seconds
    QStringList m_timeTexts;
    QStringList m_presetTexts;

signals:
    void sig_update();
    void sig_showTip(QString sMsg);

public slots:
    void getUIInput();
    void updateTheUI();
    void slot_showTip(const QString& sMsg);
    void slot_btnEmailSetClicked();
    void slot_btnFTPSetClicked();
    void slot_btnRefreshClicked() {}
    void slot_btnSaveClicked() {}
    void slot_checkBoxPresetBitClicked(bool bChecked);
    void showEmailDlg();
    void showFTPDlg();

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();
    void initData();
    void connectSlots();
    void setStyleSheet();
    // Puts the combo box on the entry of `value`: a listed text, or an extra entry made for it.
    static void showValue(QComboBox* combo, int baseCount, int value, const QString& text);

    Ui::ZQ_AS_LinkageAlarmWnd* ui = nullptr;  // owned
    ZQ_SettingsFrame* m_pFrame = nullptr;     // child
    ZQ_Camera* m_pCamera = nullptr;           // not owned
};

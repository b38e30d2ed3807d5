#pragma once
// The modal alarm-settings dialog of one camera, which the live page opens for a connected camera
// logged in as administrator. It holds one copy of the camera's 288-byte alarm record, shows it on
// six tab pages (motion, alarm input, temperature and humidity, sound, linkage, schedule) and on
// Save gathers the pages back into the copy and sends the whole record in one request. The pages
// never exchange the record with the camera themselves.
//
// Only a record the camera delivered is ever sent back: Save stays disabled until the dialog holds
// one (the camera's stored copy when it was filled by a whole reply, or the answer to the
// dialog's own request). An alarm reply is taken only whole, and only while one of the dialog's
// own requests (the opening one, Refresh) is outstanding: the camera answers other requests (the
// e-mail and FTP dialogs' on a device-ID camera) with an alarm reply too, which must not throw
// away the edits on the pages. Fields no page carries go back as the camera reported them.
//
// Threads: user-interface thread only. The message slot runs while the device layer's thread
// waits in its blocking delivery: it copies the reply and leaves the redraw and tips queued.
#include <QPointer>
#include <QString>

#include "camera/ZQ_Camera.h"
#include "devicesdk/records/MsgRecordsStorage.h"
#include "widgets/CCustomizedDlg.h"

class QHBoxLayout;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class ZQ_AS_AlarmTimeWnd;
class ZQ_AS_IODetectWnd;
class ZQ_AS_LinkageAlarmWnd;
class ZQ_AS_MontionDetectWnd;
class ZQ_AS_TemperDectectWnd;
class ZQ_AS_VoiceDectectWnd;
class ZQ_SettingsFrame;

class Ui_ZQ_DeviceAlarmSetDlg {
public:
    QVBoxLayout* verticalLayout = nullptr;
    QTabWidget* tabWidget = nullptr;
    QWidget* tab_1 = nullptr;
    QWidget* tab_2 = nullptr;
    QWidget* tab_3 = nullptr;
    QWidget* tab_4 = nullptr;
    QWidget* tab_5 = nullptr;
    QWidget* tab_6 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pushButton_refresh = nullptr;
    QPushButton* pushButton_save = nullptr;

    void setupUi(QWidget* dlg);
    void retranslateUi(QWidget* dlg);
};

class ZQ_DeviceAlarmSetDlg : public CCustomizedDlg {
    Q_OBJECT
public:
    static constexpr int kFixedWidth = 1000;
    static constexpr int kFixedHeight = 772;

    ZQ_DeviceAlarmSetDlg(ZQ_Camera* camera, QWidget* parent = nullptr);
    ~ZQ_DeviceAlarmSetDlg() override;

    ZQ_Camera* camera() const { return m_pCamera.data(); }
    const tag_MSG_GET_ALARM_INFO_RESP& record() const { return m_record; }
    int outstandingRequests() const { return m_nOutstanding; }
    Ui_ZQ_DeviceAlarmSetDlg* form() const { return ui; }
    ZQ_AS_MontionDetectWnd* motionPage() const { return m_pMotionWnd; }
    ZQ_AS_IODetectWnd* ioPage() const { return m_pIODetectWnd; }
    ZQ_AS_TemperDectectWnd* temperaturePage() const { return m_pTemperWnd; }
    ZQ_AS_VoiceDectectWnd* soundPage() const { return m_pVoiceWnd; }
    ZQ_AS_LinkageAlarmWnd* linkagePage() const { return m_pLinkageWnd; }
    ZQ_AS_AlarmTimeWnd* schedulePage() const { return m_pAlarmTimeWnd; }

signals:
    void sig_update();
    void sig_showTip(QString sMsg);

public slots:
    void updateTheUI();
    void slot_showTip(const QString& sMsg);
    void slot_recevieMsgCallBack(const QString& sDID, int nMsgType, const char* pMsg, int nMsgSize, void* pUser);
    void retranslateTheUI();
    void slot_btnRefreshClicked();
    void slot_btnSaveClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void initData();
    void initUI();
    void connectSlots();
    void setStyleSheet();
    void clearResource() {}
    // Sends the alarm get and counts it as outstanding when it went out.
    void requestAlarm();
    // The pages' values gathered into `out` (a copy of the record); false, with the name of the
    // field in *badField, when a limit does not fit the record's 16 bits.
    bool gatherPages(tag_MSG_GET_ALARM_INFO_RESP* out, QString* badField);

    Ui_ZQ_DeviceAlarmSetDlg* ui = nullptr;  // owned
    QPointer<ZQ_Camera> m_pCamera;         // not owned; null once destroyed
    ZQ_AS_AlarmTimeWnd* m_pAlarmTimeWnd = nullptr;  // the pages are children of their tabs
    ZQ_AS_IODetectWnd* m_pIODetectWnd = nullptr;
    ZQ_AS_LinkageAlarmWnd* m_pLinkageWnd = nullptr;
    ZQ_AS_MontionDetectWnd* m_pMotionWnd = nullptr;
    ZQ_AS_TemperDectectWnd* m_pTemperWnd = nullptr;
    ZQ_AS_VoiceDectectWnd* m_pVoiceWnd = nullptr;
    tag_MSG_GET_ALARM_INFO_RESP m_record{};
    ZQ_SettingsFrame* m_pFrame = nullptr;  // child
    int m_nOutstanding = 0;  // the dialog's own alarm gets not yet answered
};

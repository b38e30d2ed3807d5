#pragma once
// Page 1 of the advanced-settings dialog: the camera's clock as last read, its time zone, its NTP
// switch and server; the user picks another zone, switches NTP, picks a server, saves, or sets the
// camera to this computer's time and zone ("Synchronize"). Built on ZQ_SettingsFrame.
//
// A series-5 camera is offered the 79 named zones and their row in tz_index; every other series the
// 29 offsets, the row found from the reported offset. Only the user's pick of a zone changes the
// offset: rows the page selects itself (filling the combo, showing an answer) keep the offset read,
// so an offset in no row, or a reported index of -1, goes back to the camera as it came.
//
// Save and Synchronize stay disabled until the answer to the page's own request has come: before
// it the page holds only its defaults. A save sends the time read plus the time elapsed since the
// reading (the frame's monotonic clock), so saving does not set the camera's clock back.
//
// User-interface thread only. The message slot runs while the device library's thread waits in
// its blocking delivery: it copies, writes the saved record back through the camera's guarded
// setter, and leaves drawing and tips to timers.
#include <QStringList>
#include <QWidget>

#include <memory>

#include "devicesdk/records/MsgRecords.h"

namespace Ui {
class ZQ_DAS_TimeSetWnd;
}
class ZQ_Camera;
class ZQ_SettingsFrame;

class ZQ_DAS_TimeSetWnd : public QWidget {
    Q_OBJECT
public:
    ZQ_DAS_TimeSetWnd(ZQ_Camera* camera, QWidget* parent = nullptr);
    ~ZQ_DAS_TimeSetWnd() override;

    static constexpr int kTipDelayMs = 500;
    static constexpr int kResyncReadMs = 1000;

    // What the page holds (for its tests and the dialog).
    int zoneOffset() const { return m_nTimeZone; }
    int zoneIndex() const { return m_nTimeZoneIndex; }
    int series() const { return m_nSeries; }
    QString ntpServer() const { return m_sNTPServer; }
    tag_MSG_GET_DATETIME_RESP workingRecord() const { return m_stDatetime; }

signals:
    void sig_update();
    void sig_showTip(const QString& sMsg);
    void sig_setDateTimeFinished(int nResult);

public slots:
    void updateTheUI();
    void slot_relayUpdateUI();
    void slot_reloadDataFromCamera();
    void slot_recevieMsgCallBack(const QString& sDID, int nMsgType, const char* pMsg, int nMsgSize, void* pUser);
    void slot_btnRefreshClicked();
    void slot_btnSaveClicked();
    void slot_btnSyncClicked();
    void slot_comboxTimeZone(int nIndex);
    void slot_checkboxOpenNTPServer(bool bChecked);
    void slot_comboxNTPServer(int nIndex);
    void slot_comboxNTPServerTextChange(const QString& sText);
    void slot_setDateTimeFinished(int nResult);
    void slot_showTip(const QString& sMsg);
    void retranslateTheUI();

protected:
    void changeEvent(QEvent* event) override;

private:
    void initData();
    void connectSlots();
    void setStyleSheet();
    void initTheTimeZoneName();
    void initTheTimeZoneStrList();
    void updateTheTimeZoneItem();
    // Writes the page's values into the working record and sends it; false when nothing went out.
    bool saveToCamera();
    QString failureText() const;

    std::unique_ptr<Ui::ZQ_DAS_TimeSetWnd> ui;
    ZQ_Camera* m_pCamera = nullptr;        // not owned
    ZQ_SettingsFrame* m_pFrame = nullptr;  // child of the page
    QStringList m_listTimeZoneName;        // shown in the zone combo, in table order
    QStringList m_listOffsetZoneName;      // the 29 rows of the offset table
    QStringList m_listNamedZoneName;       // the 79 rows of the named-zone table
    int64_t m_nTime = 0;                   // the camera time read, or the computer's after Synchronize
    int64_t m_nTimeReadAtMs = 0;           // the frame's monotonic clock at that reading
    int m_nTimeZone = 28800;               // seconds east of UTC
    int m_nNTPEnable = 0;
    QString m_sNTPServer;
    int m_nTimeZoneIndex = 0;              // a row of the shown table; -1 or outside when reported so
    int m_nNTPIndex = 0;
    QString m_sDateTime;
    tag_MSG_GET_DATETIME_RESP m_stDatetime{};
    int m_nSeries = 5;
    bool m_bShowing = false;               // the page itself sets the controls: no user choice
};

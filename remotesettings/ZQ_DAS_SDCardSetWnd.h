#pragma once
// Page 5 of the advanced-settings dialog: the memory card in the camera (inserted or not, total and
// free space, format) and the camera's own recording to it (the plan-record switch, the length of
// one file, the stream recorded). All of it is one 120-byte record, which the page reads and sends
// back whole. Built on ZQ_SettingsFrame.
//
// The record also carries the camera's week schedule of card recording. The form's week grid is
// kept hidden, so the schedule passes through it and goes back to the camera as the camera sent
// it; so do the fields the page does not show.
//
// Save stays disabled until the page holds a record the camera delivered whole (its stored copy
// marked filled, or the answer to a read): before that it holds zeros, and sending them would wipe
// the card's schedule and settings. Save does not ask whether the camera is connected; a request
// the device layer refuses shows the failure text at once. On a successful answer the record that
// was sent becomes the camera's stored copy, also when a read answered in between has meanwhile
// put the camera's old values into the page.
//
// User-interface thread only. The message slot runs while the device library's thread waits in
// its blocking delivery: it copies, writes the camera's copy through its guarded setter, and
// emits; the redraw runs 300 ms later, the result tip after the delivery has returned.
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <memory>

#include "devicesdk/records/MsgRecords.h"

namespace Ui {
class ZQ_DAS_SDCardSetWnd;
}
class ZQ_Camera;
class ZQ_SettingsFrame;

class ZQ_DAS_SDCardSetWnd : public QWidget {
    Q_OBJECT
public:
    ZQ_DAS_SDCardSetWnd(ZQ_Camera* camera, QWidget* parent = nullptr);
    ~ZQ_DAS_SDCardSetWnd() override;

    static constexpr int kMinRecordMinutes = 2;
    static constexpr int kMaxRecordMinutes = 15;

    // What the page holds (for its tests).
    tag_MSG_GET_SDCARD_REC_PARAM_RESP workingRecord() const { return m_stSDCardInfo; }
    int chosenStream() const { return m_nRecordChannel; }
    QStringList streamList() const { return m_listRecordChannel; }

signals:
    void sig_updateUI();
    void sig_setFinished(int nResult);

public slots:
    QString getRecordChannelDescribe(int nChannel);
    void retranslateTheUI();
    void updateTheUI();
    void slot_showTip(const QString& sMsg);
    void slot_recevieMsgCallBack(const QString& sDID, int nMsgType, const char* pMsg, int nMsgSize, void* pUser);
    void slot_btnRefreshClicked();
    void slot_btnFormatSDcardClicked();
    void slot_btnSaveClicked();
    void slot_checkBoxClicked(bool bChecked);
    void slot_btnSelectAll();
    void slot_btnUnSelectAll();
    void slot_comboxVideoCodecIndexChanged(int nIndex);
    void slot_setFinished(int nResult);
    void getRecordData();
    void setRecordData();
    void slot_relayUpdateUI();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void connectSlots();
    void initUI();
    void setStyleSheet();
    // The camera's stored copy into the page's record when the camera marks it whole; false (the
    // record kept) otherwise.
    bool takeStoredCopy();

    std::unique_ptr<Ui::ZQ_DAS_SDCardSetWnd> ui;
    ZQ_Camera* m_pCamera = nullptr;        // not owned
    ZQ_SettingsFrame* m_pFrame = nullptr;  // child of the page
    int32_t m_nRecordMask[SCHEDULE_WORDS] = {};
    int m_nPlanRecord = 0;
    tag_MSG_GET_SDCARD_REC_PARAM_RESP m_stSDCardInfo{};
    // The record of the last Save that went out, stored as the camera's copy when it succeeds.
    tag_MSG_GET_SDCARD_REC_PARAM_RESP m_stSent{};
    bool m_bSentPending = false;
    QStringList m_listRecordChannel;
    uint8_t m_nRecordChannel = 0;
};

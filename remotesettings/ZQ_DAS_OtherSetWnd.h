#pragma once
// Page 6 of the advanced-settings dialog: the camera's on-screen display (name, time and
// temperature overlays, the name text), its microphone and speaker volumes, its mains frequency,
// and reboot and restore to defaults. Built on ZQ_SettingsFrame.
//
// The values come from the camera's stored copy of its camera parameters (the hosting dialog and
// the camera itself ask for them); the page sends no request while it is built. Each tab's Save
// sends a 116-byte camera-parameter record holding only its own fields and their change mask, so
// the camera leaves every other setting alone; a successful set is followed by a new read. The
// three Saves stay disabled until the page holds values the camera delivered whole, since a save
// of the page's zero defaults would blank the camera's name, volumes or mains setting.
//
// Reboot and restore ask first, and after Ok the hosting dialog is told to close
// (sig_quitSetDialog), whether or not the request went out.
//
// User-interface thread only. The message slot runs while the device library's thread waits in
// its blocking delivery: it copies and emits; the redraw runs 300 ms later, the tips and the new
// read after the delivery has returned.
#include <QStringList>
#include <QWidget>

#include <memory>

#include "devicesdk/records/MsgRecords.h"

namespace Ui {
class ZQ_DAS_OtherSetWnd;
}
class ZQ_Camera;
class ZQ_SettingsFrame;

// The OSD name the camera is sent while temperature and humidity replace the name, and the name
// shown in its place when the camera reports it without that overlay.
extern const QString g_sOSDNameTempHum;
extern const QString g_sOSDNameDefault;

class ZQ_DAS_OtherSetWnd : public QWidget {
    Q_OBJECT
public:
    ZQ_DAS_OtherSetWnd(ZQ_Camera* camera, QWidget* parent = nullptr);
    ~ZQ_DAS_OtherSetWnd() override;

    // The change masks of the three Saves.
    static constexpr int kMaskOSD = CAMERA_SET_OSD;
    static constexpr int kMaskAudio = CAMERA_SET_MIC_VOLUME | CAMERA_SET_SPEAKER_VOLUME;
    static constexpr int kMaskMains = CAMERA_SET_MAINS_FREQUENCY;

    // What the page holds (for its tests).
    bool nameOverlay() const { return m_bOSDName; }
    bool timeOverlay() const { return m_bOSDTime; }
    bool temperatureOverlay() const { return m_bOSDTempHum; }
    QString osdName() const { return m_sOSDName; }
    int micVolume() const { return m_nMicVolume; }
    int speakerVolume() const { return m_nSpeakerVolume; }
    int mainsIndex() const { return m_nMainsIndex; }
    int osdFlags() const { return m_nOSDFlags; }
    bool volumeSupported() const { return m_bVolumeSupport; }

    // The records the three Saves send (the page's present values).
    tag_MSG_GET_CAMERA_PARAM_RESP osdRecord() const;
    tag_MSG_GET_CAMERA_PARAM_RESP audioRecord() const;
    tag_MSG_GET_CAMERA_PARAM_RESP mainsRecord() const;

signals:
    void sig_update();
    void sig_showTip(const QString& sMsg);
    void sig_getCameraParam();
    void sig_quitSetDialog();

public slots:
    void refreshAllUI();
    void slot_relayUpdateUI();
    void getCameraParam();
    void slot_btnOSDRefreshClicked();
    void slot_btnOSDOKClicked();
    void slot_btnAudioRefreshClicked();
    void slot_btnAudioOKClicked();
    void slot_btnACRefreshClicked();
    void slot_btnACOKClicked();
    void slot_btnRebootCameraClicked();
    void slot_btnRestoreDefaultClicked();
    void slot_checkBoxOverlayNameClicked(bool bChecked);
    void slot_checkBoxOverlayTimeClicked(bool bChecked);
    void slot_checkBoxOverlayTemperatureClicked(bool bChecked);
    void slot_comboxACIndexChanged(int nIndex);
    void slot_sliderMicValueChanged(int nValue);
    void slot_sliderSpeakerValueChanged(int nValue);
    void slot_recevieMsgCallBack(const QString& sDID, int nMsgType, const char* pMsg, int nMsgSize, void* pUser);
    void slot_showTip(const QString& sMsg);
    void retranslateTheUI();

protected:
    void changeEvent(QEvent* event) override;

private:
    void initData();
    void connectSlots();
    void setStyleSheet();
    void reloadData();
    void refreshACUI();
    void refreshAudioUI();
    void refreshOSDUI();
    void setOSD();
    void setAudioVolume();
    void setACFrequency();
    void rebootCamera();
    void restoreCameraDefaultParam();
    // Sends one Save's record; the failure text when the device layer refuses it.
    void sendParam(const tag_MSG_GET_CAMERA_PARAM_RESP& record);
    // A Save may go: the page holds the camera's values and the camera is there and connected.
    bool saveMayGo();
    QString failureText() const;

    std::unique_ptr<Ui::ZQ_DAS_OtherSetWnd> ui;
    ZQ_Camera* m_pCamera = nullptr;        // not owned
    ZQ_SettingsFrame* m_pFrame = nullptr;  // child of the page
    bool m_bOSDName = false;               // bits 8-15 of the OSD flags
    bool m_bOSDTime = false;               // bits 0-7
    bool m_bOSDTempHum = false;            // bits 16-23
    QString m_sOSDName;
    int m_nMicVolume = 0;
    int m_nSpeakerVolume = 0;
    int m_nMainsIndex = 0;                 // 0: 50 Hz, else 60 Hz
    int m_nOSDFlags = 0;                   // as read; the top byte goes back unchanged
    bool m_bVolumeSupport = false;
    QStringList m_listMains;
};

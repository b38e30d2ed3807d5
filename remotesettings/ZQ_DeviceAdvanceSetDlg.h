#pragma once
// The modal "Advanced Settings" dialog of one camera, which the live page opens for a connected
// camera logged in as administrator: six page buttons on the left, a stack of the six settings
// pages on the right (device information, date and time, users, Wi-Fi, SD card, other settings).
// All pages are built with the dialog, each asking for its own settings while it is built; the
// dialog asks for the camera parameters first and the user list last. A page button asks for its
// page's settings again (no connection test, no tip) and brings the page to the front. The dialog
// closes 2000 ms after the user page confirmed the change of the login user's own credentials,
// and at once after a confirmed reboot or factory reset. Escape does not close it.
//
// The camera is not owned and may be null (then nothing is sent); the live page closes the
// dialog when the camera's device is deleted. User-interface thread only.
#include <QPointer>

#include <memory>

#include "camera/ZQ_Camera.h"
#include "widgets/CCustomizedDlg.h"

namespace Ui {
class ZQ_DeviceAdvanceSetDlg;
}
class QStackedWidget;
class ZQ_DAS_DeviceInfoWnd;
class ZQ_DAS_OtherSetWnd;
class ZQ_DAS_SDCardSetWnd;
class ZQ_DAS_TimeSetWnd;
class ZQ_DAS_UserSetWnd;
class ZQ_DAS_WiFiSetWnd;

class ZQ_DeviceAdvanceSetDlg : public CCustomizedDlg {
    Q_OBJECT
public:
    // How long after the login user's own change the dialog closes.
    static constexpr int kCloseAfterOwnChangeMs = 2000;

    ZQ_DeviceAdvanceSetDlg(ZQ_Camera* camera, QWidget* parent = nullptr);
    ~ZQ_DeviceAdvanceSetDlg() override;

    ZQ_Camera* camera() const { return m_pCamera.data(); }
    QStackedWidget* pageStack() const { return m_pStackedWidget; }
    ZQ_DAS_UserSetWnd* userPage() const { return m_pUserSetWnd; }
    ZQ_DAS_OtherSetWnd* otherPage() const { return m_pOtherSetWnd; }

public slots:
    void slot_btnDeviceInfoClicked();
    void slot_btnTimeSetClicked();
    void slot_btnUserSetClicked();
    void slot_btnWifiSetClicked();
    void slot_btnSDSetClicked();
    void slot_btnOtherSetClicked();
    void slot_setUseInfoSucced();
    void slot_relayClose();
    void slot_quitSetDialog();

protected:
    void changeEvent(QEvent* event) override;

private:
    void initData();
    void initTheRightStackWidget();
    void connectAllSlots();
    void setStyleSheet();
    void clearAllResource();
    // Sends the page's request (when there is a camera) and shows the page at that index.
    void showPage(int index, int action);

    std::unique_ptr<Ui::ZQ_DeviceAdvanceSetDlg> ui;
    ZQ_DAS_DeviceInfoWnd* m_pDeviceInfoWnd = nullptr;
    ZQ_DAS_SDCardSetWnd* m_pSDCardSetWnd = nullptr;
    ZQ_DAS_TimeSetWnd* m_pTimeSetWnd = nullptr;
    ZQ_DAS_WiFiSetWnd* m_pWiFiSetWnd = nullptr;
    ZQ_DAS_UserSetWnd* m_pUserSetWnd = nullptr;
    ZQ_DAS_OtherSetWnd* m_pOtherSetWnd = nullptr;
    QStackedWidget* m_pStackedWidget = nullptr;  // child of the dialog
    QPointer<ZQ_Camera> m_pCamera;              // not owned; null once destroyed
};

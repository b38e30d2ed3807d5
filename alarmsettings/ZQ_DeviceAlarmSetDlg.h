#pragma once

#include "widgets/CCustomizedDlg.h"

class ZQ_Camera;

// The modal alarm-settings dialog of one camera, which the live page opens for a connected camera
// logged in as administrator. It holds the camera and shows its name; the alarm pages it will host
// are not built yet. The camera is not owned. User-interface thread only.
class ZQ_DeviceAlarmSetDlg : public CCustomizedDlg {
    Q_OBJECT
public:
    ZQ_DeviceAlarmSetDlg(ZQ_Camera* camera, QWidget* parent = nullptr);
    ~ZQ_DeviceAlarmSetDlg() override;

    ZQ_Camera* camera() const { return m_pCamera; }

private:
    ZQ_Camera* m_pCamera = nullptr;
};

#pragma once

#include "widgets/CCustomizedDlg.h"

class ZQ_Camera;

// The modal advanced-settings dialog of one camera, which the live page opens for a connected
// camera logged in as administrator. It holds the camera and shows its name; the settings pages it
// will host are not built yet. The camera is not owned. User-interface thread only.
class ZQ_DeviceAdvanceSetDlg : public CCustomizedDlg {
    Q_OBJECT
public:
    ZQ_DeviceAdvanceSetDlg(ZQ_Camera* camera, QWidget* parent = nullptr);
    ~ZQ_DeviceAdvanceSetDlg() override;

    ZQ_Camera* camera() const { return m_pCamera; }

public slots:
    void slot_quitSetDialog();

private:
    ZQ_Camera* m_pCamera = nullptr;
};

#include "remotesettings/ZQ_DeviceAdvanceSetDlg.h"

#include "camera/ZQ_Camera.h"

ZQ_DeviceAdvanceSetDlg::ZQ_DeviceAdvanceSetDlg(ZQ_Camera* camera, QWidget* parent)
    : CCustomizedDlg(parent), m_pCamera(camera)
{
    setObjectName(QStringLiteral("ZQ_DeviceAdvanceSetDlg"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    resize(900, 500);
    setMinimumSize(850, 500);
    const QString name = camera != nullptr ? camera->getDeviceInfo().name : QString();
    setWindowTitle(name.isEmpty() ? tr("Advanced settings") : tr("Advanced settings") + QStringLiteral(" - ") + name);
}

ZQ_DeviceAdvanceSetDlg::~ZQ_DeviceAdvanceSetDlg() = default;

void ZQ_DeviceAdvanceSetDlg::slot_quitSetDialog()
{
    close();
}

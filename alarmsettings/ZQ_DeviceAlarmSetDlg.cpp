#include "alarmsettings/ZQ_DeviceAlarmSetDlg.h"

#include "camera/ZQ_Camera.h"

ZQ_DeviceAlarmSetDlg::ZQ_DeviceAlarmSetDlg(ZQ_Camera* camera, QWidget* parent)
    : CCustomizedDlg(parent), m_pCamera(camera)
{
    setObjectName(QStringLiteral("ZQ_DeviceAlarmSetDlg"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    resize(900, 500);
    const QString name = camera != nullptr ? camera->getDeviceInfo().name : QString();
    setWindowTitle(name.isEmpty() ? tr("Alarm settings") : tr("Alarm settings") + QStringLiteral(" - ") + name);
}

ZQ_DeviceAlarmSetDlg::~ZQ_DeviceAlarmSetDlg() = default;

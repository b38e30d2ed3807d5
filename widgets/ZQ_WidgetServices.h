#pragma once

#include <QPointer>
#include <QWidget>

#include "core/app/ZQ_UiServices.h"
#include "widgets/WTipsDialog.h"


// The hub's window services built from this toolkit: the shared tip dialog and the "Tips" message
// boxes. The login dialog and the camera question belong to the main window, so a subclass of the
// shell overrides those; here the login calls do nothing and no camera records.
//
// Install with ZQ_AppManager::Instance()->setUiServices(&services) once the application object
// exists; the object must outlive every window that asks the hub for a tip or a box, and go
// before the application object (it deletes the tip dialog).
class ZQ_WidgetServices : public ZQ_UiServices {
public:
    ZQ_WidgetServices() = default;
    ~ZQ_WidgetServices() override;

    // The window whose geometry places the tip; not owned.
    void setMainWindow(QWidget* window) { m_mainWindow = window; }

    void showTip(const QString& text, const QPoint& topLeft, const QSize& size, int lifeMs) override;
    int runMessageBox(BoxIcon icon, const QString& title, const QString& text, const QString& okText,
                      const QString& cancelText) override;
    void showLoginDlg() override {}
    void hideLoginDlg() override {}
    QRect mainWindowGeometry() const override;
    bool isCameraRecording() const override { return false; }

    // The shared tip dialog, null before the first tip.
    WTipsDialog* tipDialog() const { return m_tipDlg; }
    void hideTipDlg();

private:
    QPointer<QWidget> m_mainWindow;
    QPointer<WTipsDialog> m_tipDlg;  // no parent: deleted by hideTipDlg or this object
};

/*
 * Shows tips, the unlock dialog and the recording state through one service object. The dialog is
 * created by the first showing, reused by later ones and deleted with the service.
 */
#include "shell/ZQ_ShellServices.h"

#include "core/app/ZQ_AppManager.h"
#include "liveview/ZQ_WatchVideoWnd.h"
#include "shell/MainWidget.h"
#include "shell/ZQ_LoginDlg.h"

ZQ_ShellServices::~ZQ_ShellServices()
{
    // If the dialog was already destroyed elsewhere, the QPointer reads null and this does
    // nothing.
    delete m_loginDlg;
}

void ZQ_ShellServices::showTip(const QString& text, const QPoint& topLeft, const QSize& size, int lifeMs)
{
    ZQ_WidgetServices::showTip(text, topLeft, size, lifeMs);
    if (tipDialog() != nullptr)
        tipDialog()->setAttribute(Qt::WA_QuitOnClose, false);
}

void ZQ_ShellServices::showLoginDlg()
{
    if (m_loginDlg == nullptr)
        m_loginDlg = new ZQ_LoginDlg(nullptr);
    m_loginDlg->clearUI();
    // Set before show(), because Qt does not apply a modality change to a window already visible.
    m_loginDlg->setModal(true);
    m_loginDlg->show();
    m_loginDlg->raise();
    m_loginDlg->activateWindow();
}

void ZQ_ShellServices::hideLoginDlg()
{
    if (m_loginDlg != nullptr)
        m_loginDlg->hide();
}

bool ZQ_ShellServices::isCameraRecording() const
{
    MainWidget* app = ZQ_AppManager::App();
    if (app != nullptr && app->getWatchVideoWnd() != nullptr)
        return app->getWatchVideoWnd()->isHasCameraRecording();
    return false;
}

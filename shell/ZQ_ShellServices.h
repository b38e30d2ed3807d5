#pragma once

#include <QPointer>

#include "shell/ZQ_LoginDlg.h"
#include "widgets/ZQ_WidgetServices.h"

// The hub's window services of the running program: the toolkit's tips and boxes, the one unlock
// dialog, and the recording question answered by the main window's live page.
class ZQ_ShellServices : public ZQ_WidgetServices {
public:
    ZQ_ShellServices() = default;
    ~ZQ_ShellServices() override;

    // Made without parent on first use and kept; every showing starts with empty fields.
    // The toolkit's tip, which never keeps the program alive: a tip still showing when the last
    // window closes does not hold the event loop open.
    void showTip(const QString& text, const QPoint& topLeft, const QSize& size, int lifeMs) override;
    void showLoginDlg() override;
    void hideLoginDlg() override;
    bool isCameraRecording() const override;

    ZQ_LoginDlg* loginDlg() const { return m_loginDlg; }

private:
    QPointer<ZQ_LoginDlg> m_loginDlg;
};

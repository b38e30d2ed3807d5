#pragma once

#include <memory>

#include "widgets/CCustomizedDlg.h"

namespace Ui {
class ZQ_LoginDlg;
}

// The unlock dialog: asks for the application password at start (when the setting bNeedLogin is
// on) and whenever a guarded action is tried while the screen is locked. Only the password is
// asked; the form's user-name row stays hidden. One object per process, made by the hub's window
// services on first use and shown modal without waiting.
class ZQ_LoginDlg : public CCustomizedDlg {
    Q_OBJECT
public:
    explicit ZQ_LoginDlg(QWidget* parent = nullptr);
    ~ZQ_LoginDlg() override;

    void InitData();
    void ConnectSlots();
    void SetStyleSheet() {}
    void ClearResource() {}

    Ui::ZQ_LoginDlg* form() const { return m_pUi.get(); }

public slots:
    void retranslateTheUI();
    void slot_btnCancelClicked();
    // The stored setting sLoginPassword is a salted hash (ZQ_PasswordHash); a match shows the main
    // window, unlocks the screen and closes; a miss shows the failure tip and keeps the dialog.
    void slot_btnOkClicked();
    void clearUI();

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
    std::unique_ptr<Ui::ZQ_LoginDlg> m_pUi;
};

/*
 * Checks the typed password against the stored setting and, on a match, brings up the main window
 * and lifts the screen lock. The constructor builds the form first, since the setup and the signal
 * connections use its widgets. The database, the main window and the lock flag are reached through
 * the application manager, so the dialog keeps no login state of its own.
 */
#include "shell/ZQ_LoginDlg.h"

#include <QEvent>
#include <QPushButton>

#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_PasswordHash.h"
#include "shell/MainWidget.h"
#include "ui_ZQ_LoginDlg.h"

ZQ_LoginDlg::ZQ_LoginDlg(QWidget* parent) : CCustomizedDlg(parent, Qt::WindowFlags()), m_pUi(new Ui::ZQ_LoginDlg)
{
    m_pUi->setupUi(this);
    InitData();
    ConnectSlots();
    // Replaces the flags given to the base constructor. Changing flags hides a visible widget, so
    // this is done before the dialog is shown.
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
}

// Defined here, where the form's type is complete, as unique_ptr needs that to delete it.
ZQ_LoginDlg::~ZQ_LoginDlg() = default;

void ZQ_LoginDlg::InitData()
{
    clearUI();
    m_pUi->lineEdit_username->hide();
    m_pUi->label_username->hide();
    // Return and Enter press no button, also not a focused one: only a press (or the space key)
    // acts.
    m_pUi->pushButton_ok->setAutoDefault(false);
    m_pUi->pushButton_cancel->setAutoDefault(false);
    m_pUi->pushButton_ok->setText(tr("OK"));
    m_pUi->pushButton_cancel->setText(tr("Cancel"));
    setWindowTitle(tr("Login"));
}

void ZQ_LoginDlg::ConnectSlots()
{
    // Pressed, not clicked: the action runs on the mouse press (or the space key on a focused
    // button). Unique connections, so calling this again adds nothing.
    connect(m_pUi->pushButton_ok, &QPushButton::pressed, this, &ZQ_LoginDlg::slot_btnOkClicked, Qt::UniqueConnection);
    connect(m_pUi->pushButton_cancel, &QPushButton::pressed, this, &ZQ_LoginDlg::slot_btnCancelClicked,
            Qt::UniqueConnection);
}

void ZQ_LoginDlg::clearUI()
{
    m_pUi->lineEdit_username->setText(QString());
    m_pUi->lineEdit_password->setText(QString());
}

void ZQ_LoginDlg::slot_btnCancelClicked()
{
    // The lock flag is left alone: a locked screen stays locked.
    close();
}

void ZQ_LoginDlg::slot_btnOkClicked()
{
    ZQ_DBManager* db = ZQ_AppManager::Db();
    // With no database there is nothing to compare with: the dialog stays open and the lock is
    // unchanged.
    if (db == nullptr)
        return;
    const QString stored = db->GetSettingVaule(QString::fromLatin1(ZQ_SettingKey::LoginPassword));
    if (!ZQ_PasswordHash::matches(m_pUi->lineEdit_password->text(), stored)) {
        ZQ_AppManager::Instance()->showTipDlg(tr("Login failed, the username or password is error!"));
        return;
    }
    MainWidget* app = ZQ_AppManager::App();
    if (app != nullptr)
        app->slot_showWnd();
    ZQ_AppManager::Instance()->setScreenLocked(false);
    close();
}

void ZQ_LoginDlg::retranslateTheUI()
{
    m_pUi->retranslateUi(this);
    // retranslateUi puts back the form's own texts, so the title is set after it.
    setWindowTitle(tr("Login"));
}

void ZQ_LoginDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateTheUI();
    QWidget::changeEvent(event);
}

// These overrides name QWidget directly, so handlers in the classes between it and this one are
// skipped, for close and show events too.
void ZQ_LoginDlg::mousePressEvent(QMouseEvent* event) { QWidget::mousePressEvent(event); }
void ZQ_LoginDlg::mouseReleaseEvent(QMouseEvent* event) { QWidget::mouseReleaseEvent(event); }
void ZQ_LoginDlg::mouseDoubleClickEvent(QMouseEvent* event) { QWidget::mouseDoubleClickEvent(event); }
void ZQ_LoginDlg::mouseMoveEvent(QMouseEvent* event) { QWidget::mouseMoveEvent(event); }
void ZQ_LoginDlg::enterEvent(QEvent* event) { QWidget::enterEvent(event); }
void ZQ_LoginDlg::leaveEvent(QEvent* event) { QWidget::leaveEvent(event); }
void ZQ_LoginDlg::resizeEvent(QResizeEvent* event) { QWidget::resizeEvent(event); }
void ZQ_LoginDlg::closeEvent(QCloseEvent* event) { QWidget::closeEvent(event); }
void ZQ_LoginDlg::showEvent(QShowEvent* event) { QWidget::showEvent(event); }
void ZQ_LoginDlg::hideEvent(QHideEvent* event) { QWidget::hideEvent(event); }

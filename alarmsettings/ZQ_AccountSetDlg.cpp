/*
 * Runs the common parts of the account dialogs around one camera pointer, one settings frame and
 * one password field. The calls depend on each other: setPasswordControls() has to come before
 * connectCommon() and finishSetup(), which use the eye button, and makeFrame() before
 * finishSetup(), which uses the frame. bindCamera() leaves the frame alone, so a new camera needs
 * another makeFrame().
 */
#include "alarmsettings/ZQ_AccountSetDlg.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "remotesettings/ZQ_SettingsFrame.h"

ZQ_AccountSetDlg::ZQ_AccountSetDlg(ZQ_Camera* camera, QWidget* parent) : QDialog(parent), m_pCamera(camera) {}

ZQ_AccountSetDlg::~ZQ_AccountSetDlg()
{
    // The QPointer reads null once the camera is gone, so only a living camera is disconnected.
    if (m_pCamera != nullptr)
        disconnect(m_pCamera, nullptr, this, nullptr);
}

void ZQ_AccountSetDlg::setPasswordControls(QLineEdit* password, QPushButton* eye)
{
    m_pPassword = password;
    m_pEye = eye;
}

void ZQ_AccountSetDlg::makeFrame(const char* window, const QList<int>& answers, const QList<QWidget*>& gated)
{
    // Deleting null does nothing, so the first call needs no check; a later call drops the frame
    // made before.
    delete m_pFrame;
    m_pFrame = new ZQ_SettingsFrame(this, m_pCamera, *ZQ_SettingsFrame::variant(window));
    m_pFrame->setAnswerIds(answers);
    m_pFrame->setRedraw([this] { updateTheUI(); });
    // The record goes back whole: nothing is sent before the camera has delivered one.
    m_pFrame->gateUntilAnswered(gated);
}

void ZQ_AccountSetDlg::connectCommon()
{
    connect(this, &ZQ_AccountSetDlg::sig_update, this, &ZQ_AccountSetDlg::updateTheUI, Qt::QueuedConnection);
    connect(this, &ZQ_AccountSetDlg::sig_showTip, this, &ZQ_AccountSetDlg::slot_showTip, Qt::QueuedConnection);
    connect(m_pEye, &QPushButton::pressed, this, &ZQ_AccountSetDlg::slot_btnShowPwdClicked);
}

void ZQ_AccountSetDlg::finishSetup()
{
    m_pFrame->applyWindowFlags();
    updateTheUI();
    setStyleSheet();
    slot_hidepwd();
}

void ZQ_AccountSetDlg::bindCamera(ZQ_Camera* camera)
{
    if (m_pCamera != nullptr)
        disconnect(m_pCamera, nullptr, this, nullptr);
    m_pCamera = camera;
}

void ZQ_AccountSetDlg::setTitle(const QString& title)
{
    m_sTitle = title;
    setWindowTitle(m_sTitle);
}

void ZQ_AccountSetDlg::setStyleSheet()
{
    m_pFrame->applyStyle();
}

void ZQ_AccountSetDlg::retranslateTheUI()
{
    retranslateForm();
    // The form's retranslation may set a window title of its own, so the dialog's title is put
    // back afterwards.
    setWindowTitle(m_sTitle);
}

void ZQ_AccountSetDlg::changeEvent(QEvent* event)
{
    if (ZQ_SettingsFrame::isLanguageChange(event))
        retranslateTheUI();
    QDialog::changeEvent(event);
}

void ZQ_AccountSetDlg::slot_showTip(const QString& sMsg)
{
    ZQ_AppManager::Instance()->showTipDlg(sMsg);
}

void ZQ_AccountSetDlg::setPasswordButtonSelected(bool bSelected)
{
    ZQ_SettingsFrame::setPasswordButtonSelected(m_pEye, bSelected);
}

void ZQ_AccountSetDlg::slot_btnShowPwdClicked()
{
    ZQ_SettingsFrame::togglePassword(m_pPassword, m_pEye, &m_bPasswordHidden);
}

void ZQ_AccountSetDlg::slot_hidepwd()
{
    ZQ_SettingsFrame::hidePassword(m_pPassword, m_pEye, &m_bPasswordHidden);
}

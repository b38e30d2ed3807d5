/*
 * Gives pages without camera values their style file, tips and re-translation on a language
 * change.
 */
#include "remotesettings/ZQ_FormOnlyPage.h"

#include "core/app/ZQ_AppManager.h"
#include "remotesettings/ZQ_SettingsFrame.h"

ZQ_FormOnlyPage::ZQ_FormOnlyPage(ZQ_Camera* camera, const char* window, QWidget* parent)
    : QWidget(parent), m_pCamera(camera)
{
    // variant() answers null for an unknown name and its result is dereferenced here, so window
    // must match a table row exactly.
    m_pFrame = new ZQ_SettingsFrame(this, camera, *ZQ_SettingsFrame::variant(window));
}

void ZQ_FormOnlyPage::setStyleSheet()
{
    m_pFrame->applyStyle();
}

void ZQ_FormOnlyPage::retranslateTheUI()
{
    retranslateForm();
}

void ZQ_FormOnlyPage::slot_showTip(const QString& sMsg)
{
    ZQ_AppManager::Instance()->showTipDlg(sMsg);
}

void ZQ_FormOnlyPage::changeEvent(QEvent* event)
{
    if (ZQ_SettingsFrame::isLanguageChange(event))
        retranslateForm();
    QWidget::changeEvent(event);
}

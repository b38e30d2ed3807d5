#include "remotesettings/ZQ_DAS_AudioSetWnd.h"

#include "core/app/ZQ_AppManager.h"
#include "remotesettings/ZQ_SettingsFrame.h"
#include "ui_ZQ_DAS_AudioSetWnd.h"

ZQ_DAS_AudioSetWnd::ZQ_DAS_AudioSetWnd(ZQ_Camera* camera, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ZQ_DAS_AudioSetWnd>()), m_pCamera(camera)
{
    m_pFrame = new ZQ_SettingsFrame(this, camera, *ZQ_SettingsFrame::variant("ZQ_DAS_AudioSetWnd"));
    ui->setupUi(this);
    setStyleSheet();
}

ZQ_DAS_AudioSetWnd::~ZQ_DAS_AudioSetWnd() = default;

void ZQ_DAS_AudioSetWnd::setStyleSheet()
{
    m_pFrame->applyStyle();
}

void ZQ_DAS_AudioSetWnd::retranslateTheUI()
{
    ui->retranslateUi(this);
}

void ZQ_DAS_AudioSetWnd::slot_showTip(const QString& sMsg)
{
    ZQ_AppManager::Instance()->showTipDlg(sMsg);
}

void ZQ_DAS_AudioSetWnd::changeEvent(QEvent* event)
{
    if (ZQ_SettingsFrame::isLanguageChange(event))
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

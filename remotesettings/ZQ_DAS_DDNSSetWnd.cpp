#include "remotesettings/ZQ_DAS_DDNSSetWnd.h"

#include "core/app/ZQ_AppManager.h"
#include "remotesettings/ZQ_SettingsFrame.h"
#include "ui_ZQ_DAS_DDNSSetWnd.h"

ZQ_DAS_DDNSSetWnd::ZQ_DAS_DDNSSetWnd(ZQ_Camera* camera, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ZQ_DAS_DDNSSetWnd>()), m_pCamera(camera)
{
    m_pFrame = new ZQ_SettingsFrame(this, camera, *ZQ_SettingsFrame::variant("ZQ_DAS_DDNSSetWnd"));
    ui->setupUi(this);
    setStyleSheet();
}

ZQ_DAS_DDNSSetWnd::~ZQ_DAS_DDNSSetWnd() = default;

void ZQ_DAS_DDNSSetWnd::setStyleSheet()
{
    m_pFrame->applyStyle();
}

void ZQ_DAS_DDNSSetWnd::retranslateTheUI()
{
    ui->retranslateUi(this);
}

void ZQ_DAS_DDNSSetWnd::slot_showTip(const QString& sMsg)
{
    ZQ_AppManager::Instance()->showTipDlg(sMsg);
}

void ZQ_DAS_DDNSSetWnd::changeEvent(QEvent* event)
{
    if (ZQ_SettingsFrame::isLanguageChange(event))
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

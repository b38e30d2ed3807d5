#include "remotesettings/ZQ_DAS_NetworkSetWnd.h"

#include "core/app/ZQ_AppManager.h"
#include "remotesettings/ZQ_SettingsFrame.h"
#include "ui_ZQ_DAS_NetworkSetWnd.h"

ZQ_DAS_NetworkSetWnd::ZQ_DAS_NetworkSetWnd(ZQ_Camera* camera, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ZQ_DAS_NetworkSetWnd>()), m_pCamera(camera)
{
    m_pFrame = new ZQ_SettingsFrame(this, camera, *ZQ_SettingsFrame::variant("ZQ_DAS_NetworkSetWnd"));
    ui->setupUi(this);
    setStyleSheet();
}

ZQ_DAS_NetworkSetWnd::~ZQ_DAS_NetworkSetWnd() = default;

void ZQ_DAS_NetworkSetWnd::setStyleSheet()
{
    m_pFrame->applyStyle();
}

void ZQ_DAS_NetworkSetWnd::retranslateTheUI()
{
    ui->retranslateUi(this);
}

void ZQ_DAS_NetworkSetWnd::slot_showTip(const QString& sMsg)
{
    ZQ_AppManager::Instance()->showTipDlg(sMsg);
}

void ZQ_DAS_NetworkSetWnd::slot_recevieMsgCallBack(const QString&, int, const char*, int, void*) {}

void ZQ_DAS_NetworkSetWnd::changeEvent(QEvent* event)
{
    if (ZQ_SettingsFrame::isLanguageChange(event))
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

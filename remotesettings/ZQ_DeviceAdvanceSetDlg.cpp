/*
 * Builds the six settings pages once, stacks them in the order of Page, and turns each button
 * press into a camera request followed by a page switch, both done by showPage(). The enum values
 * are used directly as stack indexes, so the order of the addWidget() calls and the enum must
 * change together. Answers from the camera do not pass through the dialog. What comes back from
 * the pages here is one signal from the user page and one from the other-settings page, and both
 * end in close(), the first after a delay.
 */
#include "remotesettings/ZQ_DeviceAdvanceSetDlg.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"
#include "remotesettings/ZQ_DAS_DeviceInfoWnd.h"
#include "remotesettings/ZQ_DAS_OtherSetWnd.h"
#include "remotesettings/ZQ_DAS_SDCardSetWnd.h"
#include "remotesettings/ZQ_DAS_TimeSetWnd.h"
#include "remotesettings/ZQ_DAS_UserSetWnd.h"
#include "remotesettings/ZQ_DAS_WiFiSetWnd.h"
#include "remotesettings/ZQ_SettingsFrame.h"
#include "ui_ZQ_DeviceAdvanceSetDlg.h"

namespace {

// The pages' places in the stack.
enum Page { kDeviceInfo, kTimeSet, kUserSet, kWifiSet, kSDSet, kOtherSet };

}  // namespace

// setupUi() has to come first: the stack is laid out inside ui->widget_right, and
// connectAllSlots() needs the form's buttons to exist.
ZQ_DeviceAdvanceSetDlg::ZQ_DeviceAdvanceSetDlg(ZQ_Camera* camera, QWidget* parent)
    : CCustomizedDlg(parent), ui(std::make_unique<Ui::ZQ_DeviceAdvanceSetDlg>()), m_pCamera(camera)
{
    ui->setupUi(this);
    initData();
    initTheRightStackWidget();
    connectAllSlots();
    setStyleSheet();
    setWindowFlags(ZQ_SettingsFrame::dialogFlags());
    if (m_pCamera != nullptr)
        m_pCamera->startAction(ACTION_GET_USER_INFO2, nullptr);
}

ZQ_DeviceAdvanceSetDlg::~ZQ_DeviceAdvanceSetDlg()
{
    // Runs while the form and the widget base are still alive. Left to the base destructor, the
    // pages would be deleted only after ui and the other members are gone.
    clearAllResource();
}

void ZQ_DeviceAdvanceSetDlg::initData()
{
    setWindowTitle(tr("Advanced Settings"));
    if (m_pCamera != nullptr)
        m_pCamera->startAction(ACTION_GET_CAMERA_PARAM, nullptr);
}

void ZQ_DeviceAdvanceSetDlg::initTheRightStackWidget()
{
    // A second call stops here, so widget_right never gets a second layout and no page is added
    // twice.
    if (m_pStackedWidget != nullptr)
        return;
    m_pStackedWidget = new QStackedWidget(this);
    if (m_pDeviceInfoWnd == nullptr)
        m_pDeviceInfoWnd = new ZQ_DAS_DeviceInfoWnd(m_pCamera, this);
    // The stack becomes the page's parent in place of the dialog. The position comes from the call
    // order alone: this page gets 0 (kDeviceInfo), the Wi-Fi page, added fourth, gets 3
    // (kWifiSet).
    m_pStackedWidget->addWidget(m_pDeviceInfoWnd);
    if (m_pTimeSetWnd == nullptr)
        m_pTimeSetWnd = new ZQ_DAS_TimeSetWnd(m_pCamera, this);
    m_pStackedWidget->addWidget(m_pTimeSetWnd);
    if (m_pUserSetWnd == nullptr) {
        m_pUserSetWnd = new ZQ_DAS_UserSetWnd(m_pCamera, this);
        connect(m_pUserSetWnd, &ZQ_DAS_UserSetWnd::sig_setUseInfoSucced, this,
                &ZQ_DeviceAdvanceSetDlg::slot_setUseInfoSucced);
    }
    m_pStackedWidget->addWidget(m_pUserSetWnd);
    if (m_pWiFiSetWnd == nullptr)
        m_pWiFiSetWnd = new ZQ_DAS_WiFiSetWnd(m_pCamera, this);
    m_pStackedWidget->addWidget(m_pWiFiSetWnd);
    if (m_pSDCardSetWnd == nullptr)
        m_pSDCardSetWnd = new ZQ_DAS_SDCardSetWnd(m_pCamera, this);
    m_pStackedWidget->addWidget(m_pSDCardSetWnd);
    if (m_pOtherSetWnd == nullptr) {
        m_pOtherSetWnd = new ZQ_DAS_OtherSetWnd(m_pCamera, this);
        connect(m_pOtherSetWnd, &ZQ_DAS_OtherSetWnd::sig_quitSetDialog, this,
                &ZQ_DeviceAdvanceSetDlg::slot_quitSetDialog);
    }
    m_pStackedWidget->addWidget(m_pOtherSetWnd);

    auto* layout = new QHBoxLayout(ui->widget_right);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // With an alignment given, the stack keeps its preferred size at the left, centred vertically,
    // and is not stretched over the whole of widget_right.
    layout->addWidget(m_pStackedWidget, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pStackedWidget->setCurrentIndex(kDeviceInfo);
}

void ZQ_DeviceAdvanceSetDlg::connectAllSlots()
{
    // pressed fires when the mouse button goes down, so the page changes without waiting for the
    // release.
    connect(ui->pushButton_deviceInfo, &QPushButton::pressed, this, &ZQ_DeviceAdvanceSetDlg::slot_btnDeviceInfoClicked);
    connect(ui->pushButton_TimeSet, &QPushButton::pressed, this, &ZQ_DeviceAdvanceSetDlg::slot_btnTimeSetClicked);
    connect(ui->pushButton_UserSet, &QPushButton::pressed, this, &ZQ_DeviceAdvanceSetDlg::slot_btnUserSetClicked);
    connect(ui->pushButton_wifiSet, &QPushButton::pressed, this, &ZQ_DeviceAdvanceSetDlg::slot_btnWifiSetClicked);
    connect(ui->pushButton_SDSet, &QPushButton::pressed, this, &ZQ_DeviceAdvanceSetDlg::slot_btnSDSetClicked);
    connect(ui->pushButton_OtherSet, &QPushButton::pressed, this, &ZQ_DeviceAdvanceSetDlg::slot_btnOtherSetClicked);
}

void ZQ_DeviceAdvanceSetDlg::setStyleSheet()
{
    // As a plain widget: this class's own setStyleSheet() hides QWidget's.
    ZQ_Utils::SetWidgetCSSStyle(
        static_cast<QWidget*>(this), ZQ_AppManager::getStyleDir() + QDir::separator() + QStringLiteral("advance_set_dlg.css"), true);
}

// The result of startAction() is not looked at: the page comes to the front even when nothing
// could be sent, and then shows what it already holds.
void ZQ_DeviceAdvanceSetDlg::showPage(int index, int action)
{
    if (m_pCamera != nullptr)
        m_pCamera->startAction(action, nullptr);
    if (m_pStackedWidget != nullptr)
        m_pStackedWidget->setCurrentIndex(index);
}

void ZQ_DeviceAdvanceSetDlg::slot_btnDeviceInfoClicked() { showPage(kDeviceInfo, ACTION_GET_VERSION); }
void ZQ_DeviceAdvanceSetDlg::slot_btnTimeSetClicked() { showPage(kTimeSet, ACTION_GET_DATETIME); }
void ZQ_DeviceAdvanceSetDlg::slot_btnUserSetClicked() { showPage(kUserSet, ACTION_GET_USER_INFO2); }
void ZQ_DeviceAdvanceSetDlg::slot_btnWifiSetClicked() { showPage(kWifiSet, ACTION_GET_WIFI); }
void ZQ_DeviceAdvanceSetDlg::slot_btnSDSetClicked() { showPage(kSDSet, ACTION_GET_SDCARD); }
void ZQ_DeviceAdvanceSetDlg::slot_btnOtherSetClicked() { showPage(kOtherSet, ACTION_GET_CAMERA_PARAM); }

void ZQ_DeviceAdvanceSetDlg::slot_setUseInfoSucced()
{
    ZQ_TimerSource* timers = ZQ_SettingsFrame::timerSource();
    QPointer<ZQ_DeviceAdvanceSetDlg> self(this);
    // The lambda holds a QPointer and not a bare this, because the user can close the dialog
    // within the 2000 ms. If it has been destroyed by then, self is null and nothing is called.
    timers->start(kCloseAfterOwnChangeMs, this, [self] {
        if (self)
            self->slot_relayClose();
    });
}

void ZQ_DeviceAdvanceSetDlg::slot_relayClose()
{
    close();
}

void ZQ_DeviceAdvanceSetDlg::slot_quitSetDialog()
{
    close();
}

void ZQ_DeviceAdvanceSetDlg::clearAllResource()
{
    // Cleared before the pages go, so camera() already answers null while their destructors run.
    // Each page pointer is nulled after its delete, which makes a repeated call harmless and keeps
    // userPage() and otherPage() from handing out a dead page.
    m_pCamera = nullptr;
    delete m_pDeviceInfoWnd;
    m_pDeviceInfoWnd = nullptr;
    delete m_pSDCardSetWnd;
    m_pSDCardSetWnd = nullptr;
    delete m_pTimeSetWnd;
    m_pTimeSetWnd = nullptr;
    delete m_pWiFiSetWnd;
    m_pWiFiSetWnd = nullptr;
    delete m_pUserSetWnd;
    m_pUserSetWnd = nullptr;
    delete m_pOtherSetWnd;
    m_pOtherSetWnd = nullptr;
}

void ZQ_DeviceAdvanceSetDlg::changeEvent(QEvent* event)
{
    // Only the dialog's own form is handled here. Qt passes the language change on to child
    // widgets, so the pages receive their own event.
    if (ZQ_SettingsFrame::isLanguageChange(event))
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

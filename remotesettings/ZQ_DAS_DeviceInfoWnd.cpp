/*
 * Fills a read-only page from the camera's stored version record. The constructor connects the
 * signals, copies what the camera already holds, asks for fresh answers and draws once. An
 * accepted answer then goes through slot_recevieMsgCallBack, which copies the record again, and
 * sig_update, which asks the frame for a redraw; the frame's redraw callback is updateTheUI. A
 * change of the connection takes the same redraw without a new copy. m_stVersion links the two
 * halves: the message side writes it and the drawing side reads it.
 */
#include "remotesettings/ZQ_DAS_DeviceInfoWnd.h"

#include <QEvent>
#include <QLabel>

#include <cstring>

#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "remotesettings/ZQ_SettingsFrame.h"
#include "ui_ZQ_DAS_DeviceInfoWnd.h"

namespace {

constexpr size_t kTextField = 32;  // the version texts' width

}  // namespace

ZQ_DAS_DeviceInfoWnd::ZQ_DAS_DeviceInfoWnd(ZQ_Camera* camera, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ZQ_DAS_DeviceInfoWnd>()), m_pCamera(camera)
{
    // The variant is dereferenced at once, so the name must be one that variant() knows. The frame
    // has to exist before connectSlots and setStyleSheet, which both go through it.
    m_pFrame = new ZQ_SettingsFrame(this, camera, *ZQ_SettingsFrame::variant("ZQ_DAS_DeviceInfoWnd"));
    m_pFrame->setAnswerIds({VXP2P_MSG_GET_DEVICE_VERSION_RESP, VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP});
    m_pFrame->setRedraw([this] { updateTheUI(); });
    ui->setupUi(this);
    // Texts from the camera are shown as they are, never as markup.
    for (QLabel* label : findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    // Connected before the requests of initData go out, so that no answer is missed.
    connectSlots();
    initData();
    setStyleSheet();
    updateTheUI();
}

// Defaulted here and not in the header, because unique_ptr needs the complete Ui class to delete
// it.
ZQ_DAS_DeviceInfoWnd::~ZQ_DAS_DeviceInfoWnd() = default;

void ZQ_DAS_DeviceInfoWnd::connectSlots()
{
    connect(this, &ZQ_DAS_DeviceInfoWnd::sig_update, this, &ZQ_DAS_DeviceInfoWnd::slot_relayUpdateUI);
    m_pFrame->connectMessages(this, &ZQ_DAS_DeviceInfoWnd::slot_recevieMsgCallBack);
    // The network status follows the camera's connection; its status signal comes on the
    // user-interface thread from an owned copy.
    if (m_pCamera != nullptr)
        connect(m_pCamera, &ZQ_Camera::sig_deviceStatusChange, this, [this](const QString&, int type, int, void*) {
            // Other status types leave the page alone. The new value is not taken from the signal;
            // updateTheUI reads it from the camera when it draws.
            if (type == CAMERA_STATUS_CONNECT)
                m_pFrame->requestRedraw();
        });
}

void ZQ_DAS_DeviceInfoWnd::initData()
{
    if (m_pCamera != nullptr) {
        slot_reloadDataFromCamera();
        m_sDID = m_pCamera->getDeviceInfo().did;
        m_pCamera->startAction(ACTION_GET_VERSION, nullptr);
        m_pCamera->startAction(ACTION_GET_SDCARD, nullptr);
        // The reload above has just set m_bIsP2P, so it must stay ahead of this test. The rows
        // hidden are those for P2P versions on the address variant, which updateTheUI does not
        // fill.
        if (!m_bIsP2P)
            for (QWidget* w : {static_cast<QWidget*>(ui->label_p2pVer_title_IP), static_cast<QWidget*>(ui->label_p2pVer_value_IP),
                               static_cast<QWidget*>(ui->label_p2pVerBulidtime_title_IP),
                               static_cast<QWidget*>(ui->label_p2pVerBulidtime_value_IP)})
                w->hide();
    }
    // Outside the camera test, so these rows are hidden on a page without a camera too.
    hideRowsNeverShown();
}

void ZQ_DAS_DeviceInfoWnd::hideRowsNeverShown()
{
    QWidget* const never[] = {
        ui->label_vistorNum_title_p2p, ui->label_vistorNum_value_p2p, ui->label_sdcardRecordStatus_title_p2p,
        ui->label_sdcardRecordStatus_value_p2p, ui->label_sdcardStatus_title_p2p, ui->label_sdcardStatus_value_p2p,
        ui->label_vistorNum_title_IP, ui->label_vistorNum_value_IP, ui->label_sdRecordStatus_title_IP,
        ui->label_sdRecordStatus_value_IP, ui->label_sdStatus_title_IP, ui->label_sdStatus_value_IP,
    };
    for (QWidget* w : never)
        w->hide();
}

void ZQ_DAS_DeviceInfoWnd::setStyleSheet()
{
    m_pFrame->applyStyle();
}

void ZQ_DAS_DeviceInfoWnd::slot_reloadDataFromCamera()
{
    if (m_pCamera == nullptr)
        return;
    m_bIsP2P = m_pCamera->getDeviceInfo().isp2p != 0;
    // A copy under the camera's guard: never half of one answer and half of another.
    const tag_MSG_GET_DEVICE_VERSION_RESP rec = m_pCamera->getVersionInfoResp();
    // Bytes past VERSION_RECORD_KEPT_BYTES stay zero here whatever the camera sent, so check that
    // limit before showing a further field of the record.
    std::memset(&m_stVersion, 0, sizeof m_stVersion);
    std::memcpy(&m_stVersion, &rec, VERSION_RECORD_KEPT_BYTES);
}

void ZQ_DAS_DeviceInfoWnd::slot_recevieMsgCallBack(const QString&, int nMsgType, const char*, int, void* pUser)
{
    if (!m_pFrame->accepts(nMsgType, pUser))
        return;
    // The camera stored the answer before raising the signal; pMsg is not read.
    slot_reloadDataFromCamera();
    // Nothing of an SD-card answer is kept on this page; it merely leads to another copy of the
    // version record and a redraw.
    emit sig_update();
}

void ZQ_DAS_DeviceInfoWnd::slot_relayUpdateUI()
{
    m_pFrame->requestRedraw();
}

QString ZQ_DAS_DeviceInfoWnd::macText(const uint8_t* mac)
{
    // Needs six readable bytes. Each gives two upper-case digits, so a byte of 10 is written "0A".
    return QString::asprintf("%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

QString ZQ_DAS_DeviceInfoWnd::ipv4Text(const uint8_t* ip)
{
    // Needs four readable bytes, printed in the order they are stored, with no byte swapping.
    return QString::asprintf("%d.%d.%d.%d", int(ip[0]), int(ip[1]), int(ip[2]), int(ip[3]));
}

void ZQ_DAS_DeviceInfoWnd::updateTheUI()
{
    // Read at draw time, so the page shows the latest state and not the one that caused the
    // redraw. Without a camera the member keeps its initial 0.
    if (m_pCamera != nullptr)
        m_nConnectStatus = m_pCamera->getStatus(CAMERA_STATUS_CONNECT);
    const QString network = m_nConnectStatus == CAMERA_CONNECT_OK ? tr("Online") : tr("Offline");
    const QString mac = macText(m_stVersion.mac);
    const QString p2pVersion = ZQ_SettingsFrame::fieldText(m_stVersion.fwp2p_app_ver, kTextField);
    const QString buildTime = ZQ_SettingsFrame::fieldText(m_stVersion.fwp2p_app_buildtime, kTextField);
    const QString system = ZQ_SettingsFrame::fieldText(m_stVersion.fwddns_app_ver, kTextField);
    // Each variant has its own page and its own labels, so a new value needs a setText in each
    // branch that is to show it.
    if (m_bIsP2P) {
        ui->stackedWidget->setCurrentIndex(0);
        ui->label_did_value_p2p->setText(m_sDID);
        ui->label_macAddress_value_p2p->setText(mac);
        ui->label_networkStatus_value_p2p->setText(network);
        ui->label_P2PBuildTime_value_p2p->setText(buildTime);
        ui->label_P2PVersion_value_p2p->setText(p2pVersion);
        ui->label_systemFirmVersion_value_p2p->setText(system);
    } else {
        ui->stackedWidget->setCurrentIndex(1);
        ui->label_networkStatus_value_IP->setText(network);
        ui->label_MACAddress_value_IP->setText(mac);
        // The names of these two labels do not match their content: the first carries the LAN
        // address, the second the WAN address.
        ui->label_WiFiMACAddress_value_IP->setText(ipv4Text(m_stVersion.lanip4));
        ui->label_DDNS_value_IP->setText(ipv4Text(m_stVersion.wanip4));
        ui->label_systemFirmVer_IP_value->setText(system);
    }
}

void ZQ_DAS_DeviceInfoWnd::slot_showTip(const QString& sMsg)
{
    ZQ_AppManager::Instance()->showTipDlg(sMsg);
}

void ZQ_DAS_DeviceInfoWnd::retranslateTheUI()
{
    ui->retranslateUi(this);
}

void ZQ_DAS_DeviceInfoWnd::changeEvent(QEvent* event)
{
    if (ZQ_SettingsFrame::isLanguageChange(event))
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

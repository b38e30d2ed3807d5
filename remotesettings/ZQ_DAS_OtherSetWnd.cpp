/*
 * Edits one camera-parameter record through three groups of controls, each with its own Save.
 * reloadData copies the camera's record into the members, and the refresh methods draw the
 * controls from them. Edits flow back into the members through the control slots, except the name
 * text, which is taken when its Save is pressed. A Save passes saveMayGo, builds a record from the
 * members and sends it; a good answer triggers a new read, whose reply comes back through
 * reloadData. Reboot and restore bypass the record and send bare commands.
 */
#include "remotesettings/ZQ_DAS_OtherSetWnd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

#include <cstring>

#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "remotesettings/ZQ_SettingsFrame.h"
#include "ui_ZQ_DAS_OtherSetWnd.h"

// The header's extern declarations give these constants external linkage. They are built during
// static initialisation, so static objects in other source files must not rely on them while being
// constructed.
const QString g_sOSDNameTempHum = QStringLiteral("TEMP_HUM");
const QString g_sOSDNameDefault = QStringLiteral("IPCamera");

ZQ_DAS_OtherSetWnd::ZQ_DAS_OtherSetWnd(ZQ_Camera* camera, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ZQ_DAS_OtherSetWnd>()), m_pCamera(camera)
{
    // The frame comes first because initData, setStyleSheet, connectSlots and reloadData all use
    // it. The name must be one that variant() knows, as its result is dereferenced at once.
    m_pFrame = new ZQ_SettingsFrame(this, camera, *ZQ_SettingsFrame::variant("ZQ_DAS_OtherSetWnd"));
    m_pFrame->setAnswerIds({VXP2P_MSG_GET_CAMERA_PARAM_RESP, VXP2P_MSG_SET_CAMERA_PARAM_RESP});
    m_pFrame->setRedraw([this] { refreshAllUI(); });
    ui->setupUi(this);
    // The order matters: initData fills the mains list before connectSlots, so the index change
    // caused by adding items does not reach slot_comboxACIndexChanged. reloadData then loads the
    // members before the three refresh calls draw them.
    initData();
    setStyleSheet();
    connectSlots();
    reloadData();
    refreshACUI();
    refreshAudioUI();
    refreshOSDUI();
    ui->tabWidget->setCurrentIndex(0);
}

ZQ_DAS_OtherSetWnd::~ZQ_DAS_OtherSetWnd() = default;

void ZQ_DAS_OtherSetWnd::initData()
{
    // The position in this list is the value sent to the camera as the mains mode, so the items
    // must keep this order.
    m_listMains = QStringList{QStringLiteral("50HZ"), QStringLiteral("60HZ")};
    ui->comboBox_AC->clear();
    ui->comboBox_AC->addItems(m_listMains);
    ui->horizontalSlider_mic->setRange(0, 100);
    ui->horizontalSlider_speaker->setRange(0, 100);
    // The two volume fields only display numbers; the sliders are the input.
    ui->lineEdit_mic->setEnabled(false);
    ui->lineEdit_speaker->setEnabled(false);
    // Before the page holds the camera's values a Save would send its zero defaults.
    m_pFrame->gateUntilAnswered({ui->pushButton_save_osd, ui->pushButton_save_audio, ui->pushButton_save_ac});
}

void ZQ_DAS_OtherSetWnd::connectSlots()
{
    // The new read after a successful set goes out once the delivery of the answer has returned.
    connect(this, &ZQ_DAS_OtherSetWnd::sig_getCameraParam, this, &ZQ_DAS_OtherSetWnd::getCameraParam,
            Qt::QueuedConnection);
    connect(this, &ZQ_DAS_OtherSetWnd::sig_update, this, &ZQ_DAS_OtherSetWnd::slot_relayUpdateUI,
            Qt::DirectConnection);
    // Queued, so that showing the tip does not run inside the delivery while the device library's
    // thread waits for it.
    connect(this, &ZQ_DAS_OtherSetWnd::sig_showTip, this, &ZQ_DAS_OtherSetWnd::slot_showTip, Qt::QueuedConnection);
    m_pFrame->connectMessages(this, &ZQ_DAS_OtherSetWnd::slot_recevieMsgCallBack);
    // The boxes use clicked, which setChecked does not emit, so refreshOSDUI can set them without
    // calling these slots again.
    connect(ui->checkBox_overlayName, &QCheckBox::clicked, this, &ZQ_DAS_OtherSetWnd::slot_checkBoxOverlayNameClicked);
    connect(ui->checkBox_overlayTime, &QCheckBox::clicked, this, &ZQ_DAS_OtherSetWnd::slot_checkBoxOverlayTimeClicked);
    connect(ui->checkBox_overlayTemp, &QCheckBox::clicked, this,
            &ZQ_DAS_OtherSetWnd::slot_checkBoxOverlayTemperatureClicked);
    // Unlike clicked, this signal and the sliders' valueChanged also fire when a refresh sets the
    // control. That does no harm, since the slots write back the value just drawn.
    connect(ui->comboBox_AC, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZQ_DAS_OtherSetWnd::slot_comboxACIndexChanged);
    connect(ui->pushButton_refresh_osd, &QPushButton::pressed, this, &ZQ_DAS_OtherSetWnd::slot_btnOSDRefreshClicked);
    connect(ui->pushButton_save_osd, &QPushButton::pressed, this, &ZQ_DAS_OtherSetWnd::slot_btnOSDOKClicked);
    connect(ui->pushButton_refresh_audio, &QPushButton::pressed, this,
            &ZQ_DAS_OtherSetWnd::slot_btnAudioRefreshClicked);
    connect(ui->pushButton_save_audio, &QPushButton::pressed, this, &ZQ_DAS_OtherSetWnd::slot_btnAudioOKClicked);
    connect(ui->pushButton_refresh_ac, &QPushButton::pressed, this, &ZQ_DAS_OtherSetWnd::slot_btnACRefreshClicked);
    connect(ui->pushButton_save_ac, &QPushButton::pressed, this, &ZQ_DAS_OtherSetWnd::slot_btnACOKClicked);
    connect(ui->pushButton_reboot, &QPushButton::pressed, this, &ZQ_DAS_OtherSetWnd::slot_btnRebootCameraClicked);
    connect(ui->pushButton_restoreDefault, &QPushButton::pressed, this,
            &ZQ_DAS_OtherSetWnd::slot_btnRestoreDefaultClicked);
    connect(ui->horizontalSlider_mic, &QSlider::valueChanged, this, &ZQ_DAS_OtherSetWnd::slot_sliderMicValueChanged);
    connect(ui->horizontalSlider_speaker, &QSlider::valueChanged, this,
            &ZQ_DAS_OtherSetWnd::slot_sliderSpeakerValueChanged);
}

void ZQ_DAS_OtherSetWnd::setStyleSheet()
{
    m_pFrame->applyStyle();
}

// Overwrites the members of all three groups, so edits that were not saved are replaced by the
// camera's values when a reply arrives.
void ZQ_DAS_OtherSetWnd::reloadData()
{
    if (m_pCamera == nullptr)
        return;
    // A copy and its mark under the camera's guard, which it does not hold while it delivers.
    bool filled = false;
    const tag_MSG_GET_CAMERA_PARAM_RESP rec = m_pCamera->getCameraParamResp(&filled);
    m_nMicVolume = rec.micvol;
    m_nSpeakerVolume = rec.spkvol;
    // The list's index: 0 is 50 Hz, any other value 60 Hz, shown and sent back as 1.
    m_nMainsIndex = rec.mode != 0 ? 1 : 0;
    // One byte per overlay, where any non-zero value counts as on. For example 0x00010001 means
    // time on, name off and temperature on.
    m_nOSDFlags = rec.osd_flags;
    m_bOSDName = (m_nOSDFlags & 0xFF00) != 0;
    m_bOSDTime = (m_nOSDFlags & 0xFF) != 0;
    m_bOSDTempHum = (m_nOSDFlags & 0xFF0000) != 0;
    m_sOSDName = ZQ_SettingsFrame::fieldText(rec.osdname, sizeof rec.osdname);
    m_bVolumeSupport = rec.has_volume != 0;
    // Tells the frame whether this copy was whole; the Save buttons and saveMayGo depend on that
    // mark.
    m_pFrame->acceptStoredCopy(filled);
}

void ZQ_DAS_OtherSetWnd::refreshAllUI()
{
    refreshACUI();
    refreshAudioUI();
    refreshOSDUI();
}

void ZQ_DAS_OtherSetWnd::refreshACUI()
{
    ui->comboBox_AC->setCurrentIndex(m_nMainsIndex != 0 ? 1 : 0);
    // The mains controls follow the volume-support flag, just like the audio group. It starts
    // false, so both groups stay hidden until a record reports support.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->label_AC, ui->comboBox_AC, ui->pushButton_refresh_ac,
                                                       ui->pushButton_save_ac, ui->groupBox_ac})
        w->setVisible(m_bVolumeSupport);
}

void ZQ_DAS_OtherSetWnd::refreshAudioUI()
{
    // A stored volume above 100 is limited by the slider's range. If the slider moves, its slot
    // writes the limited value into the member before the text below is set.
    ui->horizontalSlider_mic->setValue(m_nMicVolume);
    ui->horizontalSlider_speaker->setValue(m_nSpeakerVolume);
    ui->lineEdit_mic->setText(QString::number(m_nMicVolume));
    ui->lineEdit_speaker->setText(QString::number(m_nSpeakerVolume));
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->label_mic, ui->label_speaker, ui->horizontalSlider_mic, ui->horizontalSlider_speaker, ui->lineEdit_mic,
             ui->lineEdit_speaker, ui->pushButton_refresh_audio, ui->pushButton_save_audio, ui->groupBox_audio})
        w->setVisible(m_bVolumeSupport);
}

void ZQ_DAS_OtherSetWnd::refreshOSDUI()
{
    ui->checkBox_overlayName->setChecked(m_bOSDName);
    ui->checkBox_overlayTemp->setChecked(m_bOSDTempHum);
    ui->checkBox_overlayTime->setChecked(m_bOSDTime);
    // The fixed text only covers the name in the field; m_sOSDName is left alone, so clearing the
    // temperature box brings the real name back.
    if (m_bOSDTempHum) {
        ui->lineEdit_deviceName->setText(g_sOSDNameTempHum);
        ui->lineEdit_deviceName->setEnabled(false);
    } else {
        // The reserved text must not pass for a name of its own. If the camera reported "TEMP_HUM"
        // and the user clears the temperature box, the field becomes editable and shows
        // "IPCamera".
        if (m_sOSDName == g_sOSDNameTempHum)
            m_sOSDName = g_sOSDNameDefault;
        ui->lineEdit_deviceName->setText(m_sOSDName);
        ui->lineEdit_deviceName->setEnabled(true);
    }
    ui->label_deviceName->setVisible(m_bOSDName);
    ui->lineEdit_deviceName->setVisible(m_bOSDName);
    // The temperature box is offered only along with the name overlay. Hiding it does not clear
    // m_bOSDTempHum, which osdRecord still sends.
    ui->checkBox_overlayTemp->setVisible(m_bOSDName);
}

void ZQ_DAS_OtherSetWnd::slot_relayUpdateUI()
{
    m_pFrame->requestRedraw();
}

// Only asks; the values arrive later through slot_recevieMsgCallBack. Used by the three Refresh
// buttons and after a successful set.
void ZQ_DAS_OtherSetWnd::getCameraParam()
{
    if (m_pCamera != nullptr)
        m_pCamera->startAction(ACTION_GET_CAMERA_PARAM, nullptr);
}

void ZQ_DAS_OtherSetWnd::slot_checkBoxOverlayNameClicked(bool bChecked)
{
    m_bOSDName = bChecked;
    // Redrawn at once because the name field and the temperature box are shown or hidden with this
    // overlay; the time overlay affects no other control and needs no redraw.
    refreshOSDUI();
}

void ZQ_DAS_OtherSetWnd::slot_checkBoxOverlayTimeClicked(bool bChecked)
{
    m_bOSDTime = bChecked;
}

void ZQ_DAS_OtherSetWnd::slot_checkBoxOverlayTemperatureClicked(bool bChecked)
{
    m_bOSDTempHum = bChecked;
    refreshOSDUI();
}

void ZQ_DAS_OtherSetWnd::slot_comboxACIndexChanged(int nIndex)
{
    m_nMainsIndex = nIndex;
}

void ZQ_DAS_OtherSetWnd::slot_sliderMicValueChanged(int nValue)
{
    m_nMicVolume = nValue;
    ui->lineEdit_mic->setText(QString::number(nValue));
}

void ZQ_DAS_OtherSetWnd::slot_sliderSpeakerValueChanged(int nValue)
{
    m_nSpeakerVolume = nValue;
    ui->lineEdit_speaker->setText(QString::number(nValue));
}

// ---- Saves -------------------------------------------------------------------------------------

tag_MSG_GET_CAMERA_PARAM_RESP ZQ_DAS_OtherSetWnd::osdRecord() const
{
    tag_MSG_GET_CAMERA_PARAM_RESP rec;
    // Zeroes the whole record, so fields outside this Save's mask do not carry stray memory to the
    // camera. As an example for the flags below, time and name on, temperature off and 0x05FF0000
    // as read give 0x05000101.
    std::memset(&rec, 0, sizeof rec);
    // Each overlay byte goes as 0 or 1; the top byte as it was read.
    rec.osd_flags = int32_t((m_bOSDTime ? 1u : 0u) | ((m_bOSDName ? 1u : 0u) << 8) | ((m_bOSDTempHum ? 1u : 0u) << 16)
                            | (uint32_t(m_nOSDFlags) & 0xFF000000u));
    // Cut after a whole UTF-8 character so that it fits with its zero.
    ZQ_SettingsFrame::writeField(rec.osdname, sizeof rec.osdname, m_sOSDName);
    rec.set_mask = kMaskOSD;
    return rec;
}

tag_MSG_GET_CAMERA_PARAM_RESP ZQ_DAS_OtherSetWnd::audioRecord() const
{
    tag_MSG_GET_CAMERA_PARAM_RESP rec;
    std::memset(&rec, 0, sizeof rec);
    // Bounded again because a member can exceed the slider's range: with the slider already at
    // 100, a stored 150 moves nothing, no slot corrects it, and 100 is sent from here.
    rec.micvol = uint8_t(qBound(0, m_nMicVolume, 100));
    rec.spkvol = uint8_t(qBound(0, m_nSpeakerVolume, 100));
    rec.set_mask = kMaskAudio;
    return rec;
}

tag_MSG_GET_CAMERA_PARAM_RESP ZQ_DAS_OtherSetWnd::mainsRecord() const
{
    tag_MSG_GET_CAMERA_PARAM_RESP rec;
    std::memset(&rec, 0, sizeof rec);
    // Always 0 or 1, since reloadData folds other modes to 1 and the list has two items.
    rec.mode = m_nMainsIndex;
    rec.set_mask = kMaskMains;
    return rec;
}

QString ZQ_DAS_OtherSetWnd::failureText() const
{
    return tr("Setting camera information failed!");
}

bool ZQ_DAS_OtherSetWnd::saveMayGo()
{
    // Ends silently while no whole record has been accepted. The camera is tested before
    // guardOnline, so that check is not reached without one.
    if (!m_pFrame->answered())
        return false;
    return m_pCamera != nullptr && m_pFrame->guardOnline();
}

void ZQ_DAS_OtherSetWnd::sendParam(const tag_MSG_GET_CAMERA_PARAM_RESP& record)
{
    // The setters pass a temporary record, which lives until this call returns.
    m_pFrame->send(VXP2P_MSG_SET_CAMERA_PARAM, &record, int(sizeof record), failureText());
}

void ZQ_DAS_OtherSetWnd::setOSD()
{
    if (saveMayGo())
        sendParam(osdRecord());
}

void ZQ_DAS_OtherSetWnd::setAudioVolume()
{
    if (saveMayGo())
        sendParam(audioRecord());
}

void ZQ_DAS_OtherSetWnd::setACFrequency()
{
    if (saveMayGo())
        sendParam(mainsRecord());
}

void ZQ_DAS_OtherSetWnd::slot_btnOSDRefreshClicked()
{
    // The tabs share one record, so refreshing any of them reloads the values of all three.
    getCameraParam();
}

void ZQ_DAS_OtherSetWnd::slot_btnAudioRefreshClicked()
{
    getCameraParam();
}

void ZQ_DAS_OtherSetWnd::slot_btnACRefreshClicked()
{
    getCameraParam();
}

// With the temperature overlay on, the field reads "TEMP_HUM", so that is stored and sent as the
// name. The earlier name is then gone from the page, and clearing the box later offers "IPCamera".
void ZQ_DAS_OtherSetWnd::slot_btnOSDOKClicked()
{
    // Taken also when nothing is sent: the text is what the page holds from now on.
    m_sOSDName = ui->lineEdit_deviceName->text();
    setOSD();
}

void ZQ_DAS_OtherSetWnd::slot_btnAudioOKClicked()
{
    setAudioVolume();
}

void ZQ_DAS_OtherSetWnd::slot_btnACOKClicked()
{
    setACFrequency();
}

// ---- Maintenance -------------------------------------------------------------------------------

void ZQ_DAS_OtherSetWnd::rebootCamera()
{
    // The command carries no payload and its return value is not used; the answers this page
    // registers for are only those of the camera parameters.
    if (m_pCamera != nullptr && m_pFrame->guardOnline())
        m_pCamera->sendCmd(VXP2P_MSG_REBOOT_DEVICE, nullptr, 0);
}

void ZQ_DAS_OtherSetWnd::restoreCameraDefaultParam()
{
    if (m_pCamera != nullptr && m_pFrame->guardOnline())
        m_pCamera->sendCmd(VXP2P_MSG_RESTORE_FACTORY, nullptr, 0);
}

void ZQ_DAS_OtherSetWnd::slot_btnRebootCameraClicked()
{
    // Declining leaves both the camera and the dialog as they are.
    if (!ZQ_SettingsFrame::confirm(tr("Are you sure to reboot camera?")))
        return;
    rebootCamera();
    emit sig_quitSetDialog();
}

void ZQ_DAS_OtherSetWnd::slot_btnRestoreDefaultClicked()
{
    // Asked before anything is sent, because restoring the defaults replaces the camera's
    // settings.
    if (!ZQ_SettingsFrame::confirm(tr("Are you sure to reset camera to default param?")))
        return;
    restoreCameraDefaultParam();
    emit sig_quitSetDialog();
}

// ---- Replies -----------------------------------------------------------------------------------

void ZQ_DAS_OtherSetWnd::slot_recevieMsgCallBack(const QString&, int nMsgType, const char* pMsg, int nMsgSize,
                                                 void* pUser)
{
    if (!m_pFrame->accepts(nMsgType, pUser))
        return;
    if (nMsgType == VXP2P_MSG_GET_CAMERA_PARAM_RESP) {
        // The camera stored the reply (and marked it whole or not) before raising the signal.
        reloadData();
        emit sig_update();
        // Whatever gets past this point is treated as the answer to a set.
        return;
    }
    // An answer without its result byte is a failure.
    if (ZQ_SettingsFrame::setResult(pMsg, nMsgSize) == 0) {
        // Both signals are queued, so they run after the delivery returns, the tip first and then
        // the read. Its reply takes the branch above and brings the page in line with what the
        // camera stored.
        emit sig_showTip(tr("Set up successfully!"));
        emit sig_getCameraParam();
    } else {
        // No new read follows a failure, so the values the user entered stay on the page for
        // another try.
        emit sig_showTip(failureText());
    }
}

void ZQ_DAS_OtherSetWnd::slot_showTip(const QString& sMsg)
{
    ZQ_AppManager::Instance()->showTipDlg(sMsg);
}

void ZQ_DAS_OtherSetWnd::retranslateTheUI()
{
}

void ZQ_DAS_OtherSetWnd::changeEvent(QEvent* event)
{
    if (ZQ_SettingsFrame::isLanguageChange(event)) {
        // Retranslating may also reset the items of the mains list, hence the loop after it.
        // setItemText leaves the chosen index alone, so the selection survives.
        ui->retranslateUi(this);
        // The mains items are plain texts, not translated.
        for (int i = 0; i < m_listMains.size() && i < ui->comboBox_AC->count(); ++i)
            ui->comboBox_AC->setItemText(i, m_listMains.at(i));
    }
    QWidget::changeEvent(event);
}

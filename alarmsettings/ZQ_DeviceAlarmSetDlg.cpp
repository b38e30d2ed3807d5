/*
 * Moves a camera's alarm record between the camera, one dialog-held copy and the six tab pages.
 * The constructor loads the stored copy, builds the pages, connects the signals and asks for a
 * fresh record; a taken reply replaces the copy and queues a redraw. updateTheUI spreads the copy
 * over the pages and gatherPages collects it again on Save, so the two mirror each other: a field
 * added to one needs its counterpart in the other. The settings frame carries the requests,
 * filters incoming messages and holds Save back until a record has been delivered.
 */
#include "alarmsettings/ZQ_DeviceAlarmSetDlg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstring>
#include <limits>

#include "alarmsettings/ZQ_AS_AlarmTimeWnd.h"
#include "alarmsettings/ZQ_AS_IODetectWnd.h"
#include "alarmsettings/ZQ_AS_LinkageAlarmWnd.h"
#include "alarmsettings/ZQ_AS_MontionDetectWnd.h"
#include "alarmsettings/ZQ_AS_TemperDectectWnd.h"
#include "alarmsettings/ZQ_AS_VoiceDectectWnd.h"
#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "devicesdk/records/VXP2P_MsgIds.h"
#include "remotesettings/ZQ_SettingsFrame.h"

// Builds the widget tree by hand. Texts are left to retranslateUi, which must run after the tabs
// and buttons exist because it addresses tabs by index.
void Ui_ZQ_DeviceAlarmSetDlg::setupUi(QWidget* dlg)
{
    if (dlg->objectName().isEmpty())
        dlg->setObjectName(QStringLiteral("ZQ_DeviceAlarmSetDlg"));
    dlg->resize(1000, 760);
    // These limits hold only until the dialog's constructor calls setFixedSize, which replaces
    // both minimum and maximum.
    dlg->setMinimumSize(1000, 760);
    dlg->setMaximumSize(8000, 6000);
    verticalLayout = new QVBoxLayout(dlg);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(1);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    tabWidget = new QTabWidget(dlg);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    // Pointers to the members let the loop fill them in order: index 0 becomes tab_1, index 5
    // becomes tab_6. retranslateUi's titles and initUI's pages rely on this order.
    QWidget** tabs[] = {&tab_1, &tab_2, &tab_3, &tab_4, &tab_5, &tab_6};
    for (int i = 0; i < 6; ++i) {
        *tabs[i] = new QWidget;
        (*tabs[i])->setObjectName(QStringLiteral("tab_%1").arg(i + 1));
        // The tab widget takes ownership of the page; its title stays empty until retranslateUi
        // sets it.
        tabWidget->addTab(*tabs[i], QString());
    }
    verticalLayout->addWidget(tabWidget);
    horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    // The expanding spacer takes all spare width, which keeps the two buttons at the right edge.
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    pushButton_refresh = new QPushButton(dlg);
    pushButton_refresh->setObjectName(QStringLiteral("pushButton_refresh"));
    pushButton_refresh->setMinimumWidth(80);
    pushButton_save = new QPushButton(dlg);
    pushButton_save->setObjectName(QStringLiteral("pushButton_save"));
    pushButton_save->setMinimumWidth(80);
    horizontalLayout->addWidget(pushButton_refresh);
    horizontalLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    horizontalLayout->addWidget(pushButton_save);
    horizontalLayout_2->addLayout(horizontalLayout);
    verticalLayout->addLayout(horizontalLayout_2);
    retranslateUi(dlg);
    // The dialog's constructor later selects tab 0, so this choice is not what the user sees.
    tabWidget->setCurrentIndex(2);
}

// Run once from setupUi and again on a language change. It sets the window title to "Dialog", so
// the dialog must put its own title back after each call.
void Ui_ZQ_DeviceAlarmSetDlg::retranslateUi(QWidget* dlg)
{
  dlg->setWindowTitle(
      QCoreApplication::translate("ZQ_DeviceAlarmSetDlg", "Dialog"));
  tabWidget->setTabText(
      0, QCoreApplication::translate("ZQ_DeviceAlarmSetDlg", "Motion Detect"));
  tabWidget->setTabText(
      1, QCoreApplication::translate("ZQ_DeviceAlarmSetDlg", "I/O Detect"));
  tabWidget->setTabText(2, QCoreApplication::translate("ZQ_DeviceAlarmSetDlg",
                                                       "Temperature Detect"));
  tabWidget->setTabText(
      3, QCoreApplication::translate("ZQ_DeviceAlarmSetDlg", "Voice Detect"));
  tabWidget->setTabText(
      4, QCoreApplication::translate("ZQ_DeviceAlarmSetDlg", "Linkage Alarm"));
  tabWidget->setTabText(
      5, QCoreApplication::translate("ZQ_DeviceAlarmSetDlg", "Alarm Time"));
  pushButton_refresh->setText(
      QCoreApplication::translate("ZQ_DeviceAlarmSetDlg", "Refresh"));
  pushButton_save->setText(
      QCoreApplication::translate("ZQ_DeviceAlarmSetDlg", "Save"));
}

namespace {

// A limit as the record carries it (16 bits, signed), or false when it does not fit.
bool fitsInt16(int value)
{
    // Both ends are included: 32767 fits, 32768 does not.
    return value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max();
}

// The layout reparents the page from the dialog to the tab, so the page is destroyed with its tab.
void putPage(QWidget* tab, QWidget* page)
{
    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(page);
}

}  // namespace

// The order matters: initData needs the frame and the Save button, and the message connection must
// exist before requestAlarm so that the reply finds its slot. The pages are filled at once from
// the stored copy and again when the reply arrives.
ZQ_DeviceAlarmSetDlg::ZQ_DeviceAlarmSetDlg(ZQ_Camera* camera, QWidget* parent)
    : CCustomizedDlg(parent), ui(new Ui_ZQ_DeviceAlarmSetDlg), m_pCamera(camera)
{
    m_pFrame = new ZQ_SettingsFrame(this, m_pCamera, *ZQ_SettingsFrame::variant("ZQ_DeviceAlarmSetDlg"));
    m_pFrame->setAnswerIds({VXP2P_MSG_GET_ALARM_INFO_RESP, VXP2P_MSG_SET_ALARM_INFO_RESP});
    ui->setupUi(this);
    initData();
    initUI();
    connectSlots();
    requestAlarm();
    setStyleSheet();
    updateTheUI();
    setWindowFlags(ZQ_SettingsFrame::dialogFlags());
    ui->tabWidget->setCurrentIndex(0);
    setFixedSize(kFixedWidth, kFixedHeight);
}

ZQ_DeviceAlarmSetDlg::~ZQ_DeviceAlarmSetDlg()
{
    clearResource();
    m_pCamera = nullptr;
    // Frees only the struct of pointers; the widgets are children of the dialog and go with the
    // QWidget base.
    delete ui;
}

// Must follow setupUi, whose retranslateUi call sets another title and which creates the Save
// button used here.
void ZQ_DeviceAlarmSetDlg::initData()
{
    setWindowTitle(tr("Alarm Settings"));
    // Without a camera the record stays all zero, and the pages show that.
    std::memset(&m_record, 0, sizeof m_record);
    // The stored copy counts as delivered only when the camera marks it filled by a whole reply;
    // an empty one sent back would wipe the camera's alarm settings.
    bool filled = false;
    // The copy is taken even when it is not filled; the pages may show it, but Save stays closed.
    if (m_pCamera != nullptr)
        m_record = m_pCamera->getAlarmInfoResp(&filled);
    // Save is closed first, and then a filled stored copy may open it. In the reverse order the
    // gate would close over a record already accepted.
    m_pFrame->gateUntilAnswered({ui->pushButton_save});
    m_pFrame->acceptStoredCopy(filled);
}

// Each page is created only while its pointer is null, so a repeated call would add no second page
// or layout to a tab.
void ZQ_DeviceAlarmSetDlg::initUI()
{
    if (m_pMotionWnd == nullptr) {
        m_pMotionWnd = new ZQ_AS_MontionDetectWnd(m_pCamera, this);
        putPage(ui->tab_1, m_pMotionWnd);
    }
    if (m_pIODetectWnd == nullptr) {
        m_pIODetectWnd = new ZQ_AS_IODetectWnd(m_pCamera, this);
        putPage(ui->tab_2, m_pIODetectWnd);
    }
    if (m_pTemperWnd == nullptr) {
        m_pTemperWnd = new ZQ_AS_TemperDectectWnd(m_pCamera, this);
        putPage(ui->tab_3, m_pTemperWnd);
    }
    if (m_pVoiceWnd == nullptr) {
        m_pVoiceWnd = new ZQ_AS_VoiceDectectWnd(m_pCamera, this);
        putPage(ui->tab_4, m_pVoiceWnd);
    }
    if (m_pLinkageWnd == nullptr) {
        m_pLinkageWnd = new ZQ_AS_LinkageAlarmWnd(m_pCamera, this);
        putPage(ui->tab_5, m_pLinkageWnd);
    }
    if (m_pAlarmTimeWnd == nullptr) {
        m_pAlarmTimeWnd = new ZQ_AS_AlarmTimeWnd(m_pCamera, this);
        putPage(ui->tab_6, m_pAlarmTimeWnd);
    }
}

void ZQ_DeviceAlarmSetDlg::connectSlots()
{
    // Both signals are queued because the message slot emits them while the device thread waits
    // for it: redraw and tips run after the slot has returned.
    connect(this, &ZQ_DeviceAlarmSetDlg::sig_update, this, &ZQ_DeviceAlarmSetDlg::updateTheUI, Qt::QueuedConnection);
    connect(this, &ZQ_DeviceAlarmSetDlg::sig_showTip, this, &ZQ_DeviceAlarmSetDlg::slot_showTip, Qt::QueuedConnection);
    m_pFrame->connectMessages(this, &ZQ_DeviceAlarmSetDlg::slot_recevieMsgCallBack);
    connect(ui->pushButton_refresh, &QPushButton::pressed, this, &ZQ_DeviceAlarmSetDlg::slot_btnRefreshClicked);
    connect(ui->pushButton_save, &QPushButton::pressed, this, &ZQ_DeviceAlarmSetDlg::slot_btnSaveClicked);
}

// Takes no argument and hides QWidget::setStyleSheet(const QString&) within this class; the style
// itself comes from the frame.
void ZQ_DeviceAlarmSetDlg::setStyleSheet() { m_pFrame->applyStyle(); }

void ZQ_DeviceAlarmSetDlg::requestAlarm()
{
    // Handed to the camera whether or not it is connected (a camera that is not gives no reply).
    // Only a request that went out is counted: a refused one has no reply coming, and counting it
    // would take the next alarm reply another window asked for (the all-in-one reply that opening
    // the e-mail or FTP dialog brings) over the user's unsaved edits.
    if (m_pCamera == nullptr)
        return;
    if (m_pFrame->request(ACTION_GET_ALARM, QString()))
        ++m_nOutstanding;
}

// Copies the record into each page's members first, then lets the page redraw from them. Edits not
// yet gathered into m_record are overwritten, so it runs only at construction and after a reply
// was taken.
void ZQ_DeviceAlarmSetDlg::updateTheUI()
{
    const tag_MSG_GET_ALARM_INFO_RESP& r = m_record;
    if (m_pMotionWnd != nullptr) {
        for (int i = 0; i < ZQ_AS_MontionDetectWnd::kAreaCount; ++i) {
            ZQ_AS_MontionDetectWnd::Area a;
            // The bytes are read as signed, so 255 reaches the page as -1. The cast back to
            // uint8_t in gatherPages turns -1 into 255 again, and an untouched value survives the
            // round trip.
            a.on = int(int8_t(r.alarm_motion_armed_area[i]));
            a.sensitivity = int(int8_t(r.alarm_motion_sensitivity_area[i]));
            a.x = r.md_x[i];
            a.y = r.md_y[i];
            a.w = r.md_w[i];
            a.h = r.md_h[i];
            m_pMotionWnd->setArea(i, a);
        }
        if (m_pCamera != nullptr) {
            const QList<int> reso = m_pCamera->getSupportReso();
            // The first supported resolution is used; an empty list gives code 1. Code and series
            // are set before the page redraws.
            m_pMotionWnd->setResolutionCode(reso.isEmpty() ? 1 : reso.first());
            m_pMotionWnd->setSeries(m_pCamera->cameraSeriesType());
        }
        m_pMotionWnd->updateTheUI();
    }
    if (m_pIODetectWnd != nullptr) {
        m_pIODetectWnd->m_nIOCheck = r.alarm_input_armed;
        m_pIODetectWnd->m_nSensorType = r.alarm_ioin_level;
        m_pIODetectWnd->updateTheUI();
    }
    if (m_pTemperWnd != nullptr) {
        m_pTemperWnd->m_bTemperatureCheck = r.is_atemp;
        m_pTemperWnd->m_nTemperatureLessThan = r.temp_min;
        m_pTemperWnd->m_nTemperatureAbove = r.temp_max;
        m_pTemperWnd->m_bHumidityCheck = r.is_ahumi;
        m_pTemperWnd->m_nHumidityLessThan = r.humi_min;
        m_pTemperWnd->m_nHumidityAbove = r.humi_max;
        m_pTemperWnd->updateTheUI();
    }
    if (m_pVoiceWnd != nullptr) {
        m_pVoiceWnd->m_nVoiceSensitivity = r.aalarm;
        // The record has no separate switch for sound detection: 0 is off, and any other value is
        // both "on" and the sensitivity. gatherPages writes back the sensitivity alone.
        m_pVoiceWnd->m_bVoiceDetect = r.aalarm != 0;
        m_pVoiceWnd->updateTheUI();
    }
    if (m_pLinkageWnd != nullptr) {
        ZQ_AS_LinkageAlarmWnd* p = m_pLinkageWnd;
        p->m_bPictureToEmail = r.alarm_mail != 0;
        p->m_bPictureToFTP = r.alarm_ftpsnapshot != 0;
        p->m_bVideoToFTP = r.alarm_ftprecord != 0;
        p->m_bPictureToSDCard = r.alarm_snapshot != 0;
        p->m_bVideoToSDCard = r.alarm_record != 0;
        p->m_bLinkageIO = r.alarm_iolinkage != 0;
        // As with sound, one record field serves as switch and number: preset 0 means off, preset
        // 3 means on with 3. Only m_nPreset is written back.
        p->m_bPresetOn = r.alarm_presetsit != 0;
        p->m_nPreset = r.alarm_presetsit;
        p->m_nTrigger = r.trig_type;
        p->m_nOutputTime = r.time_ioout;
        p->m_bSpeaker = r.spk_alarm != 0;
        p->m_nSpeakerTime = r.time_spk;
        p->updateTheUI();
    }
    if (m_pAlarmTimeWnd != nullptr) {
        // The size is that of the record's schedule, so the page's mask must hold at least as many
        // bytes. gatherPages copies the same size the other way.
        std::memcpy(m_pAlarmTimeWnd->m_nRecordMask, r.alarm_schedule, sizeof r.alarm_schedule);
        m_pAlarmTimeWnd->updateTheUI();
    }
}

// Each page first moves its widgets' input into its members, which are then written to the record.
// On false, *out already holds the motion and alarm input values, so the caller must discard it.
bool ZQ_DeviceAlarmSetDlg::gatherPages(tag_MSG_GET_ALARM_INFO_RESP* out, QString* badField)
{
    tag_MSG_GET_ALARM_INFO_RESP& r = *out;
    if (m_pMotionWnd != nullptr) {
        m_pMotionWnd->getUIInput();
        for (int i = 0; i < ZQ_AS_MontionDetectWnd::kAreaCount; ++i) {
            const ZQ_AS_MontionDetectWnd::Area a = m_pMotionWnd->area(i);
            r.alarm_motion_armed_area[i] = uint8_t(a.on);
            r.alarm_motion_sensitivity_area[i] = uint8_t(a.sensitivity);
            r.md_x[i] = a.x;
            r.md_y[i] = a.y;
            r.md_w[i] = a.w;
            r.md_h[i] = a.h;
        }
    }
    if (m_pIODetectWnd != nullptr) {
        m_pIODetectWnd->getUIInput();
        r.alarm_input_armed = m_pIODetectWnd->m_nIOCheck;
        r.alarm_ioin_level = m_pIODetectWnd->m_nSensorType;
    }
    if (m_pTemperWnd != nullptr) {
        ZQ_AS_TemperDectectWnd* p = m_pTemperWnd;
        p->getUIInput();
        // The record carries each limit in 16 signed bits: a limit beyond them is refused rather
        // than sent as another number.
        const struct {
            int value;
            QString name;
        } limits[] = {
            {p->m_nTemperatureLessThan, tr("Temperature lower limit")},
            {p->m_nTemperatureAbove, tr("Temperature upper limit")},
            {p->m_nHumidityLessThan, tr("Humidity lower limit")},
            {p->m_nHumidityAbove, tr("Humidity upper limit")},
        };
        // All four limits are checked before any is narrowed, and the first that does not fit is
        // named. Unchecked, 40000 would go out as 40000 - 65536 = -25536.
        for (const auto& l : limits)
            if (!fitsInt16(l.value)) {
                *badField = l.name;
                return false;
            }
        r.is_atemp = uint8_t(p->m_bTemperatureCheck);
        r.temp_min = int16_t(p->m_nTemperatureLessThan);
        r.temp_max = int16_t(p->m_nTemperatureAbove);
        r.is_ahumi = uint8_t(p->m_bHumidityCheck);
        r.humi_min = int16_t(p->m_nHumidityLessThan);
        r.humi_max = int16_t(p->m_nHumidityAbove);
    }
    if (m_pVoiceWnd != nullptr) {
        m_pVoiceWnd->getUIInput();
        r.aalarm = uint8_t(m_pVoiceWnd->m_nVoiceSensitivity);
    }
    if (m_pLinkageWnd != nullptr) {
        ZQ_AS_LinkageAlarmWnd* p = m_pLinkageWnd;
        p->getUIInput();
        // Flags go back as exactly 1 or 0, whatever nonzero value the camera had reported.
        r.alarm_mail = p->m_bPictureToEmail ? 1 : 0;
        r.alarm_ftpsnapshot = p->m_bPictureToFTP ? 1 : 0;
        r.alarm_ftprecord = p->m_bVideoToFTP ? 1 : 0;
        r.alarm_snapshot = p->m_bPictureToSDCard ? 1 : 0;
        r.alarm_record = p->m_bVideoToSDCard ? 1 : 0;
        r.alarm_iolinkage = p->m_bLinkageIO ? 1 : 0;
        r.alarm_presetsit = p->m_nPreset;
        r.trig_type = uint8_t(p->m_nTrigger);
        r.time_ioout = uint8_t(p->m_nOutputTime);
        r.spk_alarm = p->m_bSpeaker ? 1 : 0;
        r.time_spk = uint8_t(p->m_nSpeakerTime);
    }
    if (m_pAlarmTimeWnd != nullptr) {
        m_pAlarmTimeWnd->getRecordData();
        std::memcpy(r.alarm_schedule, m_pAlarmTimeWnd->m_nRecordMask, sizeof r.alarm_schedule);
    }
    return true;
}

// The pages keep their edits until the reply arrives, which then replaces them. Each press that
// sends a request raises the outstanding count by one, so two presses let two replies in.
void ZQ_DeviceAlarmSetDlg::slot_btnRefreshClicked()
{
    if (m_pCamera != nullptr)
        requestAlarm();
}

void ZQ_DeviceAlarmSetDlg::slot_btnSaveClicked()
{
    // Never a record the camera did not deliver (the button is disabled until then).
    if (!m_pFrame->answered())
        return;
    // Gathering starts from a copy of the record, so fields without a page keep the camera's
    // values and a refused limit leaves m_record unchanged.
    tag_MSG_GET_ALARM_INFO_RESP gathered = m_record;
    QString badField;
    if (!gatherPages(&gathered, &badField)) {
        ZQ_AppManager::Instance()->showTipDlg(
            tr("%1 must be between %2 and %3.")
                .arg(badField)
                .arg(std::numeric_limits<int16_t>::min())
                .arg(std::numeric_limits<int16_t>::max()));
        return;
    }
    // Stored before the online check: if the camera is offline nothing is sent, but the dialog's
    // record already holds the edits.
    m_record = gathered;
    if (!m_pFrame->guardOnline())
        return;
    m_pFrame->send(VXP2P_MSG_SET_ALARM_INFO, &m_record, int(sizeof m_record), tr("Alarm setting failed!"));
}

void ZQ_DeviceAlarmSetDlg::slot_recevieMsgCallBack(const QString&, int nMsgType, const char* pMsg, int nMsgSize,
                                                   void* pUser)
{
    if (!m_pFrame->accepts(nMsgType, pUser))
        return;
    if (nMsgType == VXP2P_MSG_GET_ALARM_INFO_RESP) {
        // Replies to requests of other windows would replace the user's edits.
        if (m_nOutstanding <= 0)
            return;
        // A reply that is not taken returns before the count drops, so the request stays
        // outstanding and a later whole reply is still accepted.
        if (!ZQ_SettingsFrame::takeReply(&m_record, pMsg, nMsgSize, "alarm reply"))
            return;
        --m_nOutstanding;
        m_pFrame->markAnswered();
        emit sig_update();
        return;
    }
    if (nMsgType == VXP2P_MSG_SET_ALARM_INFO_RESP) {
        // Only result 0 counts as success. The record is not read again, since m_record has held
        // the sent values since Save.
        if (ZQ_SettingsFrame::setResult(pMsg, nMsgSize) == 0)
            emit sig_showTip(tr("The alarm setting is successful!"));
        else
            emit sig_showTip(tr("Alarm setting failed!"));
    }
}

void ZQ_DeviceAlarmSetDlg::slot_showTip(const QString& sMsg) { ZQ_AppManager::Instance()->showTipDlg(sMsg); }

void ZQ_DeviceAlarmSetDlg::retranslateTheUI()
{
    ui->retranslateUi(this);
    // Has to come second, because retranslateUi has just set the form's own title.
    setWindowTitle(tr("Alarm Settings"));
}

void ZQ_DeviceAlarmSetDlg::changeEvent(QEvent* event)
{
    if (ZQ_SettingsFrame::isLanguageChange(event))
        retranslateTheUI();
    // The base class gets every change event, including the language change handled above.
    CCustomizedDlg::changeEvent(event);
}

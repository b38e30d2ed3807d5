/*
 * Shows the camera's clock, time zone and NTP settings and sends changed ones back. An answer to a
 * read goes through slot_reloadDataFromCamera, which copies the camera's record into m_stDatetime
 * and into separate page fields that updateTheUI draws. The control handlers change those fields,
 * and saveToCamera writes them into m_stDatetime and sends it. While the page moves its own
 * controls m_bShowing is set, so the zone and server handlers can tell this from a user's pick.
 */
#include "remotesettings/ZQ_DAS_TimeSetWnd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"
#include "remotesettings/ZQ_SettingsFrame.h"
#include "remotesettings/ZQ_TimeSetRules.h"
#include "ui_ZQ_DAS_TimeSetWnd.h"

namespace {

// Runs fn with *flag set, so the selection handlers know the page, not the user, moved a control.
template <typename Fn>
void asPage(bool* flag, Fn fn)
{
    // The earlier value is restored rather than false, so a nested call would not end the outer
    // one's protection too soon.
    const bool before = *flag;
    *flag = true;
    // The combo signals reach their handlers directly, inside this call, which is why a plain flag
    // is enough.
    fn();
    *flag = before;
}

}  // namespace

ZQ_DAS_TimeSetWnd::ZQ_DAS_TimeSetWnd(ZQ_Camera* camera, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ZQ_DAS_TimeSetWnd>()), m_pCamera(camera)
{
    m_pFrame = new ZQ_SettingsFrame(this, camera, *ZQ_SettingsFrame::variant("ZQ_DAS_TimeSetWnd"));
    m_pFrame->setAnswerIds({VXP2P_MSG_GET_DATETIME_RESP, VXP2P_MSG_SET_DATETIME_RESP});
    m_pFrame->setRedraw([this] { updateTheUI(); });
    ui->setupUi(this);
    // Shows the text literally; the label's default mode would guess whether it is rich text.
    ui->label_cameraCurrentTime_value->setTextFormat(Qt::PlainText);
    // Has to come before connectSlots, because it fills the server combo without asPage and the
    // row selected by that would otherwise be taken as the user's server. It also sets m_nSeries,
    // which the reload and the zone list below depend on.
    initData();
    connectSlots();
    setStyleSheet();
    // Reads the stored copy first; the zone list is filled next, and updateTheUI runs last because
    // a row can be selected only once the combo has rows.
    slot_reloadDataFromCamera();
    initTheTimeZoneStrList();
    updateTheUI();
    slot_btnRefreshClicked();
}

ZQ_DAS_TimeSetWnd::~ZQ_DAS_TimeSetWnd() = default;

void ZQ_DAS_TimeSetWnd::initData()
{
    m_nNTPIndex = 0;
    m_nTimeZoneIndex = 0;
    // 8 hours in seconds (8 * 3600), held until a record is read.
    m_nTimeZone = 28800;
    // Without a camera the series keeps its initial 5, so the named zones are shown.
    if (m_pCamera != nullptr)
        m_nSeries = m_pCamera->cameraSeriesType();
    ui->comboBox_NTPServer->clear();
    ui->comboBox_NTPServer->addItems(ZQ_AppManager::Instance()->ntpServers());
    initTheTimeZoneName();
    // Before the answer to its own request the page holds only its defaults: nothing to send back.
    m_pFrame->gateUntilAnswered({ui->pushButton_Save, ui->pushButton_sync});
}

void ZQ_DAS_TimeSetWnd::connectSlots()
{
    // Direct is enough here, as the slot does no more than start a delayed tip.
    connect(this, &ZQ_DAS_TimeSetWnd::sig_setDateTimeFinished, this, &ZQ_DAS_TimeSetWnd::slot_setDateTimeFinished,
            Qt::DirectConnection);
    connect(this, &ZQ_DAS_TimeSetWnd::sig_showTip, this, &ZQ_DAS_TimeSetWnd::slot_showTip, Qt::QueuedConnection);
    connect(this, &ZQ_DAS_TimeSetWnd::sig_update, this, &ZQ_DAS_TimeSetWnd::slot_relayUpdateUI, Qt::DirectConnection);
    m_pFrame->connectMessages(this, &ZQ_DAS_TimeSetWnd::slot_recevieMsgCallBack);
    // clicked is not emitted by setChecked, so the handler needs no m_bShowing test when
    // updateTheUI sets the box.
    connect(ui->checkBox_opneNTPServer, &QCheckBox::clicked, this, &ZQ_DAS_TimeSetWnd::slot_checkboxOpenNTPServer);
    connect(ui->comboBox_NTPServer, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZQ_DAS_TimeSetWnd::slot_comboxNTPServer);
    // The same signal feeds a second handler with the row's text, since the server is saved by
    // name and not by row.
    connect(ui->comboBox_NTPServer, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { slot_comboxNTPServerTextChange(ui->comboBox_NTPServer->itemText(index)); });
    connect(ui->comboBox_timezoneSetting, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZQ_DAS_TimeSetWnd::slot_comboxTimeZone);
    connect(ui->pushButton_Refresh, &QPushButton::pressed, this, &ZQ_DAS_TimeSetWnd::slot_btnRefreshClicked);
    connect(ui->pushButton_Save, &QPushButton::pressed, this, &ZQ_DAS_TimeSetWnd::slot_btnSaveClicked);
    connect(ui->pushButton_sync, &QPushButton::pressed, this, &ZQ_DAS_TimeSetWnd::slot_btnSyncClicked);
}

void ZQ_DAS_TimeSetWnd::setStyleSheet()
{
    m_pFrame->applyStyle();
}

// Builds both lists in table order, because a combo row is used directly as a table index.
// Clearing first lets a language change call this again without doubling the rows.
void ZQ_DAS_TimeSetWnd::initTheTimeZoneName()
{
    m_listOffsetZoneName.clear();
    m_listNamedZoneName.clear();
    for (const tag_stConstItem& row : g_stTimeZoneTable)
        m_listOffsetZoneName.append(tr(row.text.toUtf8().constData()));
    for (const tag_stConstItem& row : g_stTimeZoneNameTable)
        m_listNamedZoneName.append(tr(row.text.toUtf8().constData()));
}

void ZQ_DAS_TimeSetWnd::initTheTimeZoneStrList()
{
    m_listTimeZoneName = m_nSeries == 5 ? m_listNamedZoneName : m_listOffsetZoneName;
    // Filling the empty combo selects row 0; without the flag slot_comboxTimeZone would take that
    // as a pick and overwrite the zone just read.
    asPage(&m_bShowing, [this] {
        ui->comboBox_timezoneSetting->clear();
        ui->comboBox_timezoneSetting->addItems(m_listTimeZoneName);
    });
}

// Renames the rows in place after a language change, so the selection stays; the loop stops at the
// shorter of list and combo.
void ZQ_DAS_TimeSetWnd::updateTheTimeZoneItem()
{
    m_listTimeZoneName = m_nSeries == 5 ? m_listNamedZoneName : m_listOffsetZoneName;
    asPage(&m_bShowing, [this] {
        for (int i = 0; i < m_listTimeZoneName.size() && i < ui->comboBox_timezoneSetting->count(); ++i)
            ui->comboBox_timezoneSetting->setItemText(i, m_listTimeZoneName.at(i));
    });
}

void ZQ_DAS_TimeSetWnd::updateTheUI()
{
    asPage(&m_bShowing, [this] {
        ui->label_cameraCurrentTime_value->setText(m_sDateTime);
        // If the combo is not editable and has no such row, its selection stays as it was, but
        // m_sNTPServer still holds the reported name and Save sends that.
        ui->comboBox_NTPServer->setCurrentText(m_sNTPServer);
        // An index outside the table (or -1) leaves the combo without a selection.
        ui->comboBox_timezoneSetting->setCurrentIndex(m_nTimeZoneIndex);
        ui->checkBox_opneNTPServer->setChecked(m_nNTPEnable != 0);
    });
}

void ZQ_DAS_TimeSetWnd::slot_relayUpdateUI()
{
    m_pFrame->requestRedraw();
}

void ZQ_DAS_TimeSetWnd::slot_reloadDataFromCamera()
{
    if (m_pCamera != nullptr) {
        // A copy under the camera's guard, which it does not hold while it delivers.
        m_stDatetime = m_pCamera->getDatetimeResp();
        m_nTime = m_stDatetime.now;
        // Taken together with m_nTime: saveToCamera measures the elapsed time from this reading.
        m_nTimeReadAtMs = ZQ_SettingsFrame::clockMs();
        m_nTimeZone = m_stDatetime.tz;
        m_nNTPEnable = m_stDatetime.ntp_enable;
        m_nTimeZoneIndex = m_stDatetime.tz_index;
        m_sNTPServer = ZQ_SettingsFrame::fieldText(m_stDatetime.ntp_svr, sizeof m_stDatetime.ntp_svr);
        // For these series the row comes from the offset and replaces the reported tz_index. If
        // the search gives a negative result, row 0 is shown while m_nTimeZone still holds the
        // offset read.
        if (m_nSeries != 5) {
            int count = 0;
            const tag_stConstItem* table = ZQ_TimeSetRules::shownTable(m_nSeries, &count);
            m_nTimeZoneIndex = qMax(0, ZQ_TimeSetRules::firstRowOfOffset(table, count, m_nTimeZone));
        }
        m_sDateTime = ZQ_TimeSetRules::timeText(m_nTime, m_nTimeZone);
        qDebug().noquote() << "szDateTime=" + m_sDateTime;
    }
    // Sent without a camera as well, so that the defaults get drawn.
    emit sig_update();
}

void ZQ_DAS_TimeSetWnd::slot_comboxTimeZone(int nIndex)
{
    // Only the user's pick changes the zone: the rows the page selects itself (filling the combo,
    // showing an answer, an index the camera reported outside the table) keep the offset read.
    if (m_bShowing)
        return;
    // The table for the same series as the combo's list, so nIndex means the same row in both.
    int count = 0;
    const tag_stConstItem* table = ZQ_TimeSetRules::shownTable(m_nSeries, &count);
    if (nIndex < 0 || nIndex >= count)
        return;
    m_nTimeZoneIndex = nIndex;
    m_nTimeZone = table[nIndex].value;
}

void ZQ_DAS_TimeSetWnd::slot_checkboxOpenNTPServer(bool bChecked)
{
    m_nNTPEnable = bChecked ? 1 : 0;
}

void ZQ_DAS_TimeSetWnd::slot_comboxNTPServer(int nIndex)
{
    m_nNTPIndex = nIndex;
}

// A row selected by the page must not replace the name the camera reported.
void ZQ_DAS_TimeSetWnd::slot_comboxNTPServerTextChange(const QString& sText)
{
    if (m_bShowing)
        return;
    m_sNTPServer = sText;
}

QString ZQ_DAS_TimeSetWnd::failureText() const
{
    return tr("Set datetime information failed!");
}

void ZQ_DAS_TimeSetWnd::slot_btnRefreshClicked()
{
    if (m_pCamera == nullptr || !m_pFrame->guardOnline())
        return;
    m_pFrame->request(ACTION_GET_DATETIME, failureText());
}

// Fills the working record from the page's fields before sending; that same record is handed to
// the camera as its stored copy when the set succeeds.
bool ZQ_DAS_TimeSetWnd::saveToCamera()
{
    m_stDatetime.ntp_enable = m_nNTPEnable;
    // Not a credential: cut at a character boundary to the field.
    ZQ_SettingsFrame::writeField(m_stDatetime.ntp_svr, sizeof m_stDatetime.ntp_svr, m_sNTPServer);
    m_stDatetime.tz_index = m_nTimeZoneIndex;
    m_stDatetime.tz = m_nTimeZone;
    // The camera's clock ran on while the page was open.
    m_stDatetime.now = ZQ_TimeSetRules::advancedNow(m_nTime, ZQ_SettingsFrame::clockMs() - m_nTimeReadAtMs);
    if (m_pCamera == nullptr || !m_pFrame->guardOnline())
        return false;
    return m_pFrame->send(VXP2P_MSG_SET_DATETIME, &m_stDatetime, int(sizeof m_stDatetime), failureText());
}

void ZQ_DAS_TimeSetWnd::slot_btnSaveClicked()
{
    if (!m_pFrame->answered())
        return;
    saveToCamera();
}

void ZQ_DAS_TimeSetWnd::slot_btnSyncClicked()
{
    if (!m_pFrame->answered())
        return;
    m_nTimeZone = ZQ_Utils::GetTimezoneOffsetFromUTC();
    // Time and clock reading are replaced as a pair; with the old reading, saveToCamera would add
    // the time since the last answer to the computer's time.
    m_nTime = ZQ_Utils::GetSystemTimeFrom1970();
    m_nTimeReadAtMs = ZQ_SettingsFrame::clockMs();
    m_nTimeZoneIndex =
        qMax(0, ZQ_TimeSetRules::firstRowOfOffset(g_stTimeZoneNameTable, TIME_ZONE_NAME_TABLE_COUNT, m_nTimeZone));
    saveToCamera();
    // Reads the camera back after 1000 ms, whether or not the save went out; the refresh makes its
    // own camera and online checks.
    m_pFrame->after(kResyncReadMs, [this] { slot_btnRefreshClicked(); });
}

void ZQ_DAS_TimeSetWnd::slot_recevieMsgCallBack(const QString&, int nMsgType, const char* pMsg, int nMsgSize,
                                                void* pUser)
{
    if (!m_pFrame->accepts(nMsgType, pUser))
        return;
    if (nMsgType == VXP2P_MSG_GET_DATETIME_RESP) {
        // The camera replaced its kept copy before raising the signal.
        slot_reloadDataFromCamera();
        // Marked after the reload, so the gated buttons open when the page's fields already hold
        // the camera's values.
        m_pFrame->markAnswered();
        return;
    }
    // What remains is the answer to a save: on 0 the working record becomes the camera's stored
    // copy, and the tip follows for either outcome.
    const int result = ZQ_SettingsFrame::setResult(pMsg, nMsgSize);
    if (result == 0 && m_pCamera != nullptr)
        m_pCamera->setDatetimeResp(m_stDatetime);  // the camera's guarded write
    emit sig_setDateTimeFinished(result);
}

// The tip waits 500 ms on a timer, so this returns at once to the message slot that called it.
void ZQ_DAS_TimeSetWnd::slot_setDateTimeFinished(int nResult)
{
    m_pFrame->showTipAfter(kTipDelayMs, nResult != 0 ? tr("Set datetime information failed!")
                                                     : tr("Set datetime information succeed!"));
}

void ZQ_DAS_TimeSetWnd::slot_showTip(const QString& sMsg)
{
    ZQ_AppManager::Instance()->showTipDlg(sMsg);
}

// The name lists have to be rebuilt first, as updateTheTimeZoneItem copies the row texts from
// them.
void ZQ_DAS_TimeSetWnd::retranslateTheUI()
{
    initTheTimeZoneName();
    updateTheTimeZoneItem();
}

void ZQ_DAS_TimeSetWnd::changeEvent(QEvent* event)
{
    // The zone rows are filled by code and not by the form, so they are renamed here in addition
    // to retranslateUi.
    if (ZQ_SettingsFrame::isLanguageChange(event)) {
        ui->retranslateUi(this);
        initTheTimeZoneName();
        updateTheTimeZoneItem();
    }
    QWidget::changeEvent(event);
}

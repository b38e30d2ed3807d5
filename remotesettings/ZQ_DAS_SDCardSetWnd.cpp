/*
 * Shows the state of the camera's memory card and edits how the camera records to it, working on
 * one whole record, m_stSDCardInfo. The constructor and each full read answer fill that record
 * from the camera's stored copy through takeStoredCopy, and updateTheUI spreads it over the
 * controls. Save gathers the controls back into the same record, sends it whole and keeps a second
 * copy in m_stSent until the camera answers. Answers arrive in slot_recevieMsgCallBack, which
 * leaves drawing to the frame's redraw and the result tip to a queued signal.
 */
#include "remotesettings/ZQ_DAS_SDCardSetWnd.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <cstring>

#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"
#include "remotesettings/ZQ_SettingsFrame.h"
#include "ui_ZQ_DAS_SDCardSetWnd.h"
#include "widgets/PlanRecordWgt.h"

// The copies between page and grid take their length from m_nRecordMask, so a grid mask of another
// size would be overrun or copied in part; this stops such a build.
static_assert(sizeof(PlanRecordWgt::m_nWeekMask) == sizeof(int32_t) * SCHEDULE_WORDS,
              "the grid's week is the record's schedule block");

ZQ_DAS_SDCardSetWnd::ZQ_DAS_SDCardSetWnd(ZQ_Camera* camera, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ZQ_DAS_SDCardSetWnd>()), m_pCamera(camera)
{
    // The frame is made first because takeStoredCopy, connectSlots and initUI all call it; as a
    // child of the page it is deleted by Qt.
    m_pFrame = new ZQ_SettingsFrame(this, camera, *ZQ_SettingsFrame::variant("ZQ_DAS_SDCardSetWnd"));
    m_pFrame->setAnswerIds({VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP, VXP2P_MSG_SET_SDCARD_REC_PARAM_RESP});
    m_pFrame->setRedraw([this] { updateTheUI(); });
    ui->setupUi(this);
    std::memset(&m_stSDCardInfo, 0, sizeof m_stSDCardInfo);
    if (m_pCamera != nullptr)
        takeStoredCopy();
    // Connected before initUI fills the stream combo, so the row selected there already passes
    // through slot_comboxVideoCodecIndexChanged.
    connectSlots();
    initUI();
    setStyleSheet();
    slot_btnRefreshClicked();
}

ZQ_DAS_SDCardSetWnd::~ZQ_DAS_SDCardSetWnd() = default;

bool ZQ_DAS_SDCardSetWnd::takeStoredCopy()
{
    // A copy and its mark under the camera's guard, which it does not hold while it delivers.
    bool filled = false;
    const tag_MSG_GET_SDCARD_REC_PARAM_RESP rec = m_pCamera->getSDCardInfoResp(&filled);
    m_stSDCardInfo = rec;
    // The stream is held apart from the record because the combo changes it; Save puts it back
    // into rchn.
    m_nRecordChannel = rec.rchn;
    // The mark decides whether this copy counts as an answer, which is what slot_btnSaveClicked
    // later asks the frame.
    m_pFrame->acceptStoredCopy(filled);
    return filled;
}

void ZQ_DAS_SDCardSetWnd::connectSlots()
{
    m_pFrame->connectMessages(this, &ZQ_DAS_SDCardSetWnd::slot_recevieMsgCallBack);
    connect(this, &ZQ_DAS_SDCardSetWnd::sig_updateUI, this, &ZQ_DAS_SDCardSetWnd::slot_relayUpdateUI);
    // Queued, so the tip opens from the event loop and not inside the message slot, where it would
    // hold up the waiting device thread.
    connect(this, &ZQ_DAS_SDCardSetWnd::sig_setFinished, this, &ZQ_DAS_SDCardSetWnd::slot_setFinished,
            Qt::QueuedConnection);
    connect(ui->pushButton_sdcardMangerRefresh_p2p, &QPushButton::pressed, this,
            &ZQ_DAS_SDCardSetWnd::slot_btnRefreshClicked);
    connect(ui->pushButton_refreshRecord, &QPushButton::pressed, this, &ZQ_DAS_SDCardSetWnd::slot_btnRefreshClicked);
    connect(ui->pushButton_FormatSDCard_p2p, &QPushButton::pressed, this,
            &ZQ_DAS_SDCardSetWnd::slot_btnFormatSDcardClicked);
    connect(ui->pushButton_save, &QPushButton::pressed, this, &ZQ_DAS_SDCardSetWnd::slot_btnSaveClicked);
    // QOverload picks the signal that carries the row number, which is also the stream number.
    connect(ui->comboBox_recordCodec_p2p, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZQ_DAS_SDCardSetWnd::slot_comboxVideoCodecIndexChanged);
    connect(ui->pushButton_selectAll, &QPushButton::pressed, this, &ZQ_DAS_SDCardSetWnd::slot_btnSelectAll);
    connect(ui->pushButton_reSelect, &QPushButton::pressed, this, &ZQ_DAS_SDCardSetWnd::slot_btnUnSelectAll);
}

void ZQ_DAS_SDCardSetWnd::initUI()
{
    ui->lineEdit_sdcardStatus_p2p->setEnabled(false);
    ui->lineEdit_totalCapacity_p2p->setEnabled(false);
    ui->lineEdit_surplusCapacity_p2p->setEnabled(false);
    ui->pushButton_FindSdcardRecord_p2p->hide();
    ui->pushButton_FindSDPicture_p2p->hide();
    ui->tabWidget->setCurrentIndex(0);
    // removeTab takes the page out of the tab bar without deleting it, so ui->dd and its children
    // stay valid.
    ui->tabWidget->removeTab(ui->tabWidget->indexOf(ui->dd));
    ui->widget_planRecord->hide();
    ui->pushButton_selectAll->hide();
    ui->pushButton_reSelect->hide();
    // Until the page holds a record the camera delivered, Save would send zeros.
    m_pFrame->gateUntilAnswered({ui->pushButton_save});
    updateTheUI();
}

void ZQ_DAS_SDCardSetWnd::setStyleSheet()
{
    m_pFrame->applyStyle();
}

// Draws every control from the record, so an edit not yet saved is replaced when an answer
// triggers a redraw.
void ZQ_DAS_SDCardSetWnd::updateTheUI()
{
    const tag_MSG_GET_SDCARD_REC_PARAM_RESP& rec = m_stSDCardInfo;
    ui->lineEdit_sdcardStatus_p2p->setText(rec.record_sd_status != 0 ? tr("Insert") : tr("No Insert"));
    ui->lineEdit_totalCapacity_p2p->setText(QString::number(rec.sdtotal) + QStringLiteral("MB"));
    ui->lineEdit_surplusCapacity_p2p->setText(QString::number(rec.sdfree) + QStringLiteral("MB"));
    ui->lineEdit_recordTimeLength_p2p->setText(QString::number(rec.record_timer));
    m_nPlanRecord = rec.record_time_enable;

    m_listRecordChannel.clear();
    // One row per stream, even where getRecordChannelDescribe returns an empty text, so that a
    // row's index stays equal to its stream number.
    for (int i = 0; i < int(rec.rchn_num); ++i)
        m_listRecordChannel.append(getRecordChannelDescribe(i));
    // Refilling moves the selection: clear reports -1, which the handler ignores, and adding to
    // the empty combo selects row 0, which it stores. Selecting rchn last puts the reported stream
    // back; with two rows and rchn 1 the handler sees -1, 0, 1.
    ui->comboBox_recordCodec_p2p->clear();
    ui->comboBox_recordCodec_p2p->addItems(m_listRecordChannel);
    if (int(rec.rchn) < m_listRecordChannel.size())
        ui->comboBox_recordCodec_p2p->setCurrentIndex(rec.rchn);

    // Any nonzero switch value shows as open, while Save writes back exactly 1 or 0.
    ui->radioButton_planRecordOpen_p2p->setChecked(m_nPlanRecord != 0);
    ui->radioButton_planRecordClose_p2p->setChecked(m_nPlanRecord == 0);

    std::memcpy(m_nRecordMask, rec.record_schedule, sizeof m_nRecordMask);
    setRecordData();
}

// Stream numbers run against the order of the camera's resolution list, so the list is reversed
// before the lookup. With three codes, channel 0 gets the last one and a label starting with "1,",
// since labels count from 1. A channel outside the list, or no camera, gives an empty text.
QString ZQ_DAS_SDCardSetWnd::getRecordChannelDescribe(int nChannel)
{
    if (m_pCamera == nullptr)
        return QString();
    QList<int> codes = m_pCamera->getSupportReso();
    if (nChannel < 0 || nChannel >= codes.size())
        return QString();
    std::reverse(codes.begin(), codes.end());
    return QStringLiteral("%1,%2").arg(nChannel + 1).arg(ZQ_Utils::getResoDecribe(codes.at(nChannel)));
}

void ZQ_DAS_SDCardSetWnd::slot_comboxVideoCodecIndexChanged(int nIndex)
{
    // An emptied list (index -1) chooses no stream: the one held stays.
    if (nIndex >= 0)
        m_nRecordChannel = uint8_t(nIndex);
}

// The mask has to be in the grid before setData is called, because setData takes no argument of
// its own.
void ZQ_DAS_SDCardSetWnd::setRecordData()
{
    std::memcpy(ui->widget_planRecord->m_nWeekMask, m_nRecordMask, sizeof m_nRecordMask);
    ui->widget_planRecord->setData();
}

// The reverse of setRecordData: getData runs first, then the grid's mask is copied into the page.
void ZQ_DAS_SDCardSetWnd::getRecordData()
{
    ui->widget_planRecord->getData();
    std::memcpy(m_nRecordMask, ui->widget_planRecord->m_nWeekMask, sizeof m_nRecordMask);
}

// Changes the grid alone; m_nRecordMask and the record follow when Save calls getRecordData.
void ZQ_DAS_SDCardSetWnd::slot_btnSelectAll()
{
    ui->widget_planRecord->selectAll(true);
}

void ZQ_DAS_SDCardSetWnd::slot_btnUnSelectAll()
{
    ui->widget_planRecord->selectAll(false);
}

void ZQ_DAS_SDCardSetWnd::slot_checkBoxClicked(bool bChecked)
{
    ui->widget_planRecord->selectAll(bChecked);
}

// Goes through the frame, which calls updateTheUI back by the function given to setRedraw in the
// constructor.
void ZQ_DAS_SDCardSetWnd::slot_relayUpdateUI()
{
    m_pFrame->requestRedraw();
}

void ZQ_DAS_SDCardSetWnd::slot_btnRefreshClicked()
{
    if (m_pCamera == nullptr || !m_pFrame->guardOnline())
        return;
    m_pFrame->request(ACTION_GET_SDCARD, QString());
}

// The question comes before the camera and online checks, so declining ends here with no request
// made.
void ZQ_DAS_SDCardSetWnd::slot_btnFormatSDcardClicked()
{
    if (!ZQ_SettingsFrame::confirm(tr("Do you sure to format memory card?")))
        return;
    // The camera answers nothing to a format: no result is shown.
    if (m_pCamera != nullptr && m_pFrame->guardOnline())
        m_pFrame->request(ACTION_FORMAT_SDCARD, QString());
}

void ZQ_DAS_SDCardSetWnd::slot_btnSaveClicked()
{
    // Asked again although the button is gated, because this public slot can also be called
    // directly.
    if (!m_pFrame->answered())
        return;
    bool ok = false;
    // Text that is no whole decimal number becomes 0, which lies below the minimum and so ends in
    // the same tip as a length out of range.
    int minutes = ui->lineEdit_recordTimeLength_p2p->text().toInt(&ok, 10);
    if (!ok)
        minutes = 0;
    // Both ends are allowed: 2 and 15 pass, while 1, 16 and "5a" show the tip. Returning here
    // leaves the record untouched.
    if (minutes < kMinRecordMinutes || minutes > kMaxRecordMinutes) {
        ZQ_AppManager::Instance()->showTipDlg(tr("The record length can be set from 2 to 15 minutes!"));
        return;
    }
    // One switch sets two fields: record_cover_enable follows the plan choice and does not keep
    // the value that was read.
    const int plan = ui->radioButton_planRecordOpen_p2p->isChecked() ? 1 : 0;
    m_nPlanRecord = plan;
    m_stSDCardInfo.record_time_enable = plan;
    m_stSDCardInfo.record_timer = minutes;
    m_stSDCardInfo.record_cover_enable = plan;
    m_stSDCardInfo.rchn = m_nRecordChannel;
    // Must run before the copy below, which takes the schedule from m_nRecordMask.
    getRecordData();
    std::memcpy(m_stSDCardInfo.record_schedule, m_nRecordMask, sizeof m_nRecordMask);
    // Not behind the offline guard; a request that never left says so at once.
    if (m_pFrame->send(VXP2P_MSG_SET_SDCARD_REC_PARAM, &m_stSDCardInfo, int(sizeof m_stSDCardInfo),
                       tr("Set memory card information failed!"))) {
        // Kept apart from m_stSDCardInfo, which a read answer may overwrite before the answer to
        // this request comes.
        m_stSent = m_stSDCardInfo;
        m_bSentPending = true;
    }
}

void ZQ_DAS_SDCardSetWnd::slot_recevieMsgCallBack(const QString&, int nMsgType, const char* pMsg, int nMsgSize,
                                                  void* pUser)
{
    // Drops messages the frame does not accept for this page, judged by message number and user
    // pointer.
    if (!m_pFrame->accepts(nMsgType, pUser))
        return;
    if (nMsgType == VXP2P_MSG_SET_SDCARD_REC_PARAM_RESP) {
        const int result = ZQ_SettingsFrame::setResult(pMsg, nMsgSize);
        // What the camera now holds is what was sent, whatever a read since has put in the page.
        if (result == 0 && m_bSentPending && m_pCamera != nullptr)
            m_pCamera->setSDCardInfoResp(m_stSent);  // the camera's guarded write
        // Cleared on failure too, so a later set answer cannot store a record left over from this
        // request.
        m_bSentPending = false;
        emit sig_setFinished(result);
        return;
    }
    // A shorter reply left the camera's copy partly zero: the page keeps its record.
    if (!ZQ_SettingsFrame::wholeReply(nMsgSize, sizeof m_stSDCardInfo, "SD-card reply"))
        return;
    // The message body is not read here: its size was checked above, and the record comes from the
    // camera's stored copy.
    takeStoredCopy();
    emit sig_updateUI();
}

// Zero means success; every other result shows the failure text.
void ZQ_DAS_SDCardSetWnd::slot_setFinished(int nResult)
{
    ZQ_AppManager::Instance()->showTipDlg(nResult == 0 ? tr("Set memory card information succced!")
                                                       : tr("Set memory card information failed!"));
}

void ZQ_DAS_SDCardSetWnd::slot_showTip(const QString& sMsg)
{
    ZQ_AppManager::Instance()->showTipDlg(sMsg);
}

void ZQ_DAS_SDCardSetWnd::retranslateTheUI()
{
    ui->retranslateUi(this);
}

// This override and those after it, up to hideEvent, hand the event unchanged to QWidget and add
// nothing of their own.
void ZQ_DAS_SDCardSetWnd::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
}

void ZQ_DAS_SDCardSetWnd::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
}

void ZQ_DAS_SDCardSetWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
}

void ZQ_DAS_SDCardSetWnd::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
}

void ZQ_DAS_SDCardSetWnd::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
}

void ZQ_DAS_SDCardSetWnd::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
}

void ZQ_DAS_SDCardSetWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

void ZQ_DAS_SDCardSetWnd::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
}

void ZQ_DAS_SDCardSetWnd::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

void ZQ_DAS_SDCardSetWnd::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
}

// The base class gets each event, also after the form's texts have been reloaded for a new
// language.
void ZQ_DAS_SDCardSetWnd::changeEvent(QEvent* event)
{
    if (ZQ_SettingsFrame::isLanguageChange(event))
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

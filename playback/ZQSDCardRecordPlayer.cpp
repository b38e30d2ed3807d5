/*
 * Lists the recordings a camera holds for one day, page by page, and plays a chosen one from the
 * camera's stream. A query first asks for a single entry to learn the total; its answer triggers
 * the request for the first page, and the table is rebuilt half a second after an answer. Awaited
 * answers are queued oldest first, so a query's follow-up waits until earlier requests are
 * settled. Starting a file runs the camera's SD worker before the request goes out; the frames
 * then drive the picture, the slider and the position from which play resumes.
 */
#include "playback/ZQSDCardRecordPlayer.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QMutexLocker>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstring>

#include "base/WireBytes.h"
#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"
#include "playback/CSDRecordItem.h"
#include "ui_ZQSDCardRecordPlayer.h"
#include "core/utils/ZQ_PictureLoader.h"
#include "widgets/ZQ_StatePicture.h"

namespace {

// Bytes before the first entry of a list answer; the entries follow back to back, each kEntrySize
// long.
constexpr int kAnswerHead = int(sizeof(tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP));
constexpr int kEntrySize = int(sizeof(REC_FILE_INFO));
constexpr int kTableRebuildMs = 500;
constexpr int kButtonRefreshMs = 1000;
constexpr int kPlayButtonRefreshMs = 1500;

QString entryName(const REC_FILE_INFO& e) { return CSDRecordItem::fieldText(e.name, int(sizeof e.name)); }
QString entryBegin(const REC_FILE_INFO& e) { return CSDRecordItem::fieldText(e.start_time, int(sizeof e.start_time)); }
QString entryEnd(const REC_FILE_INFO& e) { return CSDRecordItem::fieldText(e.end_time, int(sizeof e.end_time)); }

// Saturates instead of wrapping, so a page range computed in 64 bits still yields a valid int
// index when it is out of range.
int clampToInt(qint64 v)
{
    return int(std::max<qint64>(INT_MIN, std::min<qint64>(INT_MAX, v)));
}

}  // namespace

ZQSDCardRecordPlayer::ZQSDCardRecordPlayer(QWidget* parent)
    : CCustomizedWidget(parent), ui(new Ui::ZQSDCardRecordPlayer)
{
    ui->setupUi(this);
    // The state is reset before the widgets are set up, and the slots are connected last, so no
    // signal of this set-up reaches a half-built page.
    initData();
    initUI();
    connectSlots();
    setWidgetStyle();
    ui->stackedWidget_video->setCurrentIndex(0);
}

ZQSDCardRecordPlayer::~ZQSDCardRecordPlayer() = default;

void ZQSDCardRecordPlayer::initData()
{
    m_bListHidden = true;
    m_nRecordType = 0;
    m_sCurFile.clear();
    m_sDate.clear();
    m_pCamera = nullptr;
    m_nPlaying = 0;
    m_nPosition = 0;
    m_nFirstIndex = 0;
    m_nLastIndex = 0;
    m_nCurRow = 0;
    // A provisional total that gives the page buttons something to count with until the first
    // answer brings the real one.
    m_nTotal = 20;
    m_nPage = 0;
    m_bFirstAnswer = false;
    m_bVideoPageChosen = false;
}

void ZQSDCardRecordPlayer::initUI()
{
    ui->label_voice->hide();
    ui->horizontalSlider_voice->hide();
    ui->widget_list->hide();
    initTableView();
    ui->pushButton_showlist->setStyleSheet(QString());
    ui->label_currentPage->clear();
    ui->label_firstPage->clear();
    ui->label_lastPage->clear();
    // File names and times come from the device: the labels never read them as markup.
    ui->label_tips_top->setTextFormat(Qt::PlainText);
    ui->label_tips_top->clear();
    slot_updateUI();
}

void ZQSDCardRecordPlayer::initTableView()
{
    m_listDayFiles.clear();
    QTableWidget* t = ui->tableWidget_sdcard;
    t->setRowCount(0);
    t->setColumnCount(1);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setShowGrid(false);
    connect(t, &QTableWidget::cellDoubleClicked, this, &ZQSDCardRecordPlayer::slot_tableWidgetCellDoubleClicked);
}

void ZQSDCardRecordPlayer::connectSlots()
{
    connect(this, &ZQSDCardRecordPlayer::sig_updateTime, this, &ZQSDCardRecordPlayer::slot_updateTime);
    // Queued, so the label is written after the emitting code has finished and shows the page and
    // total that hold by then.
    connect(this, &ZQSDCardRecordPlayer::sig_updateRecordNum, this, &ZQSDCardRecordPlayer::slot_updateRecordNum,
            Qt::QueuedConnection);
    connect(this, &ZQSDCardRecordPlayer::sig_updateUI, this, &ZQSDCardRecordPlayer::slot_updateUI);

    // The buttons act on pressed, that is when the mouse button goes down and not when it is let
    // go.
    connect(ui->pushButton_play, &QPushButton::pressed, this, &ZQSDCardRecordPlayer::slot_btnPlayClicked);
    connect(ui->pushButton_snap, &QPushButton::pressed, this, &ZQSDCardRecordPlayer::slot_btnSnapClicked);
    connect(ui->pushButton_showlist, &QPushButton::pressed, this, &ZQSDCardRecordPlayer::slot_btnShowListClicked);
    connect(ui->pushButton_first, &QPushButton::pressed, this, &ZQSDCardRecordPlayer::slot_btnFirstPageClicked);
    connect(ui->pushButton_pre, &QPushButton::pressed, this, &ZQSDCardRecordPlayer::slot_btnPreClicked);
    connect(ui->pushButton_next, &QPushButton::pressed, this, &ZQSDCardRecordPlayer::slot_btnNextClicked);
    connect(ui->pushButton_last, &QPushButton::pressed, this, &ZQSDCardRecordPlayer::slot_btnLastPageClicked);
    connect(ui->pushButton_playPre, &QPushButton::pressed, this, &ZQSDCardRecordPlayer::slot_btnPlayPreClicked);
    connect(ui->pushButton_playNext, &QPushButton::pressed, this, &ZQSDCardRecordPlayer::slot_btnPlayNextClicked);
    connect(ui->horizontalSlider_time, &QSlider::sliderPressed, this, &ZQSDCardRecordPlayer::slot_timerSliderPressed);
    connect(ui->horizontalSlider_time, &QSlider::sliderReleased, this,
            &ZQSDCardRecordPlayer::slot_timerSliderReleased);
    connect(ui->horizontalSlider_time, &QSlider::sliderMoved, this, &ZQSDCardRecordPlayer::slot_timerSliderMoved);
    connect(ui->horizontalSlider_voice, &QSlider::sliderPressed, this, &ZQSDCardRecordPlayer::slot_voiceSliderPressed);
    connect(ui->horizontalSlider_voice, &QSlider::sliderReleased, this,
            &ZQSDCardRecordPlayer::slot_voiceSliderReleased);
    connect(ui->horizontalSlider_voice, &QSlider::sliderMoved, this, &ZQSDCardRecordPlayer::slot_voiceSliderMoved);
}

void ZQSDCardRecordPlayer::setWidgetStyle()
{
    ZQ_Utils::SetWidgetCSSStyle(this, ZQ_AppManager::getStyleDir() + QDir::separator() + "sdrecord_player.css", true);
}

// ---- Camera ---------------------------------------------------------------------------------

void ZQSDCardRecordPlayer::setCamera(ZQ_Camera* camera)
{
    if (camera && camera == m_pCamera) {
        // Bound already (every new query binds its camera): the connections stay. Cutting and
        // making them again would drop an answer the camera's thread delivers in between, and
        // with it the count of the awaited answers.
        slot_updateUI();
        return;
    }
    // From here on the binding changes: the old camera is stopped and disconnected before the new
    // one is stored, and a null camera simply leaves the page unbound.
    ZQ_Camera* previous = m_pCamera.data();
    if (previous && previous != camera) {
        // Another camera: the one bound so far must not go on streaming a file nobody sees.
        if (m_nPlaying == 1 || previous->getStatus(CAMERA_STATUS_SD_VIDEO) == 1)
            previous->stopSDRecord();
        m_nPlaying = 0;
        // Answers of the old camera can no longer arrive after the disconnect below, so waiting
        // for them would hold back the first page of the new camera's query.
        forgetListRequests();
        m_bVideoPageChosen = false;
        setButtonSelected(0, true);
    }
    if (previous)
        disconnect(previous, nullptr, this, nullptr);
    m_pCamera = camera;
    if (!camera)
        return;
    connect(camera, &ZQ_Camera::sig_deviceStatusChange, this, &ZQSDCardRecordPlayer::slot_deviceStatusChange);
    connect(camera, &ZQ_Camera::sig_receiveOneVideoFrame, this, &ZQSDCardRecordPlayer::slot_receiveOneVideoFrame);
    // Blocking makes the camera's thread wait until the slot returns, which keeps the message
    // buffer valid while it is read. The signal must therefore come from another thread: emitted
    // on this one, it would deadlock.
    connect(camera, &ZQ_Camera::sig_recevieMsgCallBack, this, &ZQSDCardRecordPlayer::slot_recevieMsgCallBack,
            Qt::BlockingQueuedConnection);
    slot_updateUI();
}

void ZQSDCardRecordPlayer::dropCamera(ZQ_Camera* camera)
{
    // Only the bound camera is dropped; a call for another one leaves the page and its playback
    // alone.
    if (camera == nullptr || camera != m_pCamera)
        return;
    // The device manager stopped the camera's SD-card threads already; nothing is sent to it.
    disconnect(camera, nullptr, this, nullptr);
    // Cleared early, so nothing further down, nor a timer that fires later, can reach the camera
    // through this page.
    m_pCamera = nullptr;
    if (ui->widget_sdplayer->getCamera() == camera)
        ui->widget_sdplayer->setCamera(nullptr);
    ++m_nQuery;  // a follow-up the last answer asked for is dropped
    forgetListRequests();
    m_nPlaying = 0;
    m_nPosition = 0;
    m_sCurFile.clear();
    m_nCurRow = 0;
    m_nFirstIndex = 0;
    m_nLastIndex = 0;
    m_nPage = 0;
    m_nTotal = 20;  // as built
    m_bFirstAnswer = false;
    m_listDayFiles.clear();
    clearTableView();
    ui->label_currentPage->clear();
    ui->label_tips_top->clear();
    slot_updateTimestamp(0, 0);
    // The picture goes: the OpenGL view lets go of its frame and the blank image page shows.
    {
        // The same lock guards the frame slot's drawing, so clearing the picture and showing a
        // frame cannot overlap.
        QMutexLocker lock(&m_frameMutex);
        ui->widget_opengl->ClearResource();
        QImage blank;
        ui->widget_image->slot_showImage(blank);
    }
    ui->stackedWidget_video->setCurrentIndex(1);
    m_bVideoPageChosen = false;
    setButtonSelected(0, true);
    update();
}

// ---- The day list -----------------------------------------------------------------------------

void ZQSDCardRecordPlayer::slot_getSDFiles(int nRecordType, const QString& sdate, ZQ_Camera* camera)
{
    // A new number makes a first-page request still queued for the previous query drop itself when
    // it runs.
    ++m_nQuery;
    m_nRecordType = nRecordType;
    m_sDate = sdate;
    setCamera(camera);
    // First and last both 0 ask for entry 0 alone. That answer carries the total, and
    // m_bFirstAnswer marks it as the one that triggers the first page.
    m_nFirstIndex = 0;
    m_nLastIndex = 0;
    m_nPage = 0;
    m_bFirstAnswer = true;
    slot_sendGetSDFileReq();
}

void ZQSDCardRecordPlayer::slot_getSDFilesByDate(int nRecordType, const QString& sdate)
{
    // The same two-step query as slot_getSDFiles, for the camera bound already; with none bound
    // the state is set but nothing is sent.
    ++m_nQuery;
    m_nRecordType = nRecordType;
    m_sDate = sdate;
    m_nFirstIndex = 0;
    m_nLastIndex = 0;
    m_nPage = 0;
    m_bFirstAnswer = true;
    slot_sendGetSDFileReq();
}

void ZQSDCardRecordPlayer::slot_sendGetSDFileReq()
{
    if (!m_pCamera)
        return;
    // The old entries go as soon as a request is made, so the table stays empty until the answer's
    // rebuild.
    m_listDayFiles.clear();
    clearTableView();
    bool ok = false;
    // The camera takes the date as a plain number: "2024-05-06" becomes 20240506. A text that is
    // no number is sent as 0.
    int ymd = QString(m_sDate).remove('-').toInt(&ok, 10);
    if (!ok)
        ymd = 0;
    // Only a request the camera accepted is awaited; counting a refused one would make a later
    // answer settle the wrong entry.
    if (m_pCamera->getSDRecords(ymd, m_nRecordType, m_nFirstIndex, m_nLastIndex) == 1)
        awaitListAnswer();
}

void ZQSDCardRecordPlayer::setTimerSource(ZQ_TimerSource* source)
{
    // The waits armed on the old source go with it: the requests they guard count no longer.
    forgetListRequests();
    // A null source selects the built-in Qt timers, so m_pTimers can be used without a check after
    // this call.
    m_pTimers = source ? source : &m_qtTimers;
}

void ZQSDCardRecordPlayer::awaitListAnswer()
{
    // The serial ties the timer to its own request, since the queue may have lost or gained
    // entries by the time the wait ends.
    const uint64_t serial = ++m_nListSerial;
    const uint64_t timer = m_pTimers->start(kListAnswerWaitMs, this, [this, serial] { listAnswerOverdue(serial); });
    m_listRequests.push_back(ListRequest{serial, timer});
}

// No answer in time: the camera dropped the request or its answer, or the session went with it.
// The request counts no longer, so the next query's answer is again the last one awaited.
void ZQSDCardRecordPlayer::listAnswerOverdue(uint64_t serial)
{
    // The match is by serial and not by position. If the request was settled already, nothing
    // matches and the queue stays as it is.
    for (auto it = m_listRequests.begin(); it != m_listRequests.end(); ++it)
        if (it->serial == serial) {
            m_listRequests.erase(it);
            return;
        }
}

void ZQSDCardRecordPlayer::forgetListRequests()
{
    // The timers are cancelled before the entries go, because the entries hold the only handles to
    // them.
    for (const ListRequest& r : m_listRequests)
        m_pTimers->cancel(r.timer);
    m_listRequests.clear();
}

void ZQSDCardRecordPlayer::slot_recevieMsgCallBack(const QString&, int nMsgType, const char* pMsg, int nMsgSize,
                                                   void* pUser)
{
    // pUser names the sending camera; a message from one that is not bound is ignored.
    if (!m_pCamera || pUser != m_pCamera.data())
        return;
    if (nMsgType == VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP)
        dealSDRecordFilesByDayResp(pMsg, nMsgSize);
    else if (nMsgType == VXP2P_MSG_START_PLAY_REC_FILE_RESP)
        dealStartPlayResp(pMsg, nMsgSize);
}

// The answer is read in place while the camera's thread waits: only the whole entries that
// arrived are copied, and no field is read past its end.
void ZQSDCardRecordPlayer::dealSDRecordFilesByDayResp(const char* data, int size)
{
    // The answer settles the oldest request awaited; one that comes when none is awaited (a
    // late answer) is taken as the last, as before.
    if (!m_listRequests.empty()) {
        m_pTimers->cancel(m_listRequests.front().timer);
        m_listRequests.pop_front();
    }
    // True when no other request is pending. With queries A and B sent in quick succession, A's
    // answer leaves one entry, so m_bFirstAnswer stays set; B's answer empties the queue and
    // triggers the first page.
    const bool lastRequest = m_listRequests.empty();
    if (!data || size < kAnswerHead) {
        // A refusal, or an answer too short to be a list: the camera has nothing to list for this
        // request. The page shows that at once; a query's first answer leaves no pages to ask for.
        m_listDayFiles.clear();
        if (m_bFirstAnswer && lastRequest) {
            m_bFirstAnswer = false;
            // pageCount() still gives 1 for a total of 0, so the label reads "1/1" and the
            // next-page button only shows its tip.
            m_nTotal = 0;
        }
        emit sig_updateRecordNum();
        // The rebuild reads the list as it stands when the timer fires, so if two answers come
        // close together both rebuilds show the newer one.
        QTimer::singleShot(kTableRebuildMs, this, &ZQSDCardRecordPlayer::slot_updateTableView);
        return;
    }
    const uint8_t* head = reinterpret_cast<const uint8_t*>(data);
    // The numbers are little-endian at byte offsets 4, 8 and 12. The size check above guarantees
    // that they are present.
    const int32_t total = int32_t(lv::readLE32(head + 4));
    const int32_t first = int32_t(lv::readLE32(head + 8));
    const int32_t last = int32_t(lv::readLE32(head + 12));
    // The answer's own range replaces the requested one. Paging does not depend on it: the page
    // buttons work out a fresh range from m_nPage or the total.
    m_nFirstIndex = first;
    m_nLastIndex = last;
    m_nTotal = std::max(0, total);
    // The range includes both ends, hence the 1. The 64-bit sum cannot overflow even for extreme
    // indexes sent by the device.
    const qint64 claimed = qint64(last) - qint64(first) + 1;
    const qint64 arrived = qint64(size - kAnswerHead) / kEntrySize;
    // The smaller of what is claimed and what arrived counts. Range 0 to 19 claims 20 entries, but
    // if only 12 whole ones fit in the message, 12 are read; a last index below the first gives
    // none.
    const qint64 count = std::max<qint64>(0, std::min(claimed, arrived));
    m_listDayFiles.clear();
    for (qint64 i = 0; i < count; ++i) {
        REC_FILE_INFO e;
        // Copied bytewise because an entry inside the message need not be aligned for its type.
        memcpy(&e, data + kAnswerHead + i * kEntrySize, sizeof e);
        m_listDayFiles.append(e);
    }
    emit sig_updateRecordNum();
    if (m_bFirstAnswer && lastRequest) {
        m_bFirstAnswer = false;
        // The query's first request asked for one entry only: now that the total is known, the
        // first page is asked for. Sent after this delivery has returned.
        if (m_nTotal > 1) {
            // The number is captured by value and compared when the call runs, so a query begun or
            // a camera dropped in between cancels this request. A total of 1 needs no request, as
            // the first answer holds that entry.
            const int query = m_nQuery;
            QMetaObject::invokeMethod(this, [this, query] {
                if (query == m_nQuery)
                    requestFirstPage();
            }, Qt::QueuedConnection);
        }
    }
    QTimer::singleShot(kTableRebuildMs, this, &ZQSDCardRecordPlayer::slot_updateTableView);
}

void ZQSDCardRecordPlayer::requestFirstPage()
{
    // The range ends at the last existing entry. Were the page size 20, a total of 7 would give 0
    // to 6 and a total of 45 would give 0 to 19.
    setRange(0, std::min(m_nTotal, m_nPageSize) - 1);
    m_nPage = 0;
    slot_sendGetSDFileReq();
}

void ZQSDCardRecordPlayer::setRange(qint64 first, qint64 last)
{
    m_nFirstIndex = clampToInt(first);
    m_nLastIndex = clampToInt(last);
}

void ZQSDCardRecordPlayer::slot_updateTableView()
{
    loadDataToTable();
}

void ZQSDCardRecordPlayer::loadDataToTable()
{
    clearTableView();
    // Rows are added in list order, so a table row number is also the index into m_listDayFiles;
    // playing by row relies on this.
    for (int i = 0; i < m_listDayFiles.size(); ++i)
        addOneRecordItem(&m_listDayFiles[i]);
}

void ZQSDCardRecordPlayer::addOneRecordItem(REC_FILE_INFO* entry)
{
    if (!entry)
        return;
    QTableWidget* t = ui->tableWidget_sdcard;
    const int row = t->rowCount();
    t->insertRow(row);
    // Built without a parent because setCellWidget below hands it to the table, which then owns
    // it.
    auto* item = new CSDRecordItem(entry, row, 0, nullptr);
    // Escaped into a rich-text tooltip, so markup in a name shows as the characters it is.
    item->setToolTip(Qt::convertFromPlainText(tr("File: %1\nBegin: %2\nEnd: %3")
                                                  .arg(entryName(*entry), entryBegin(*entry), entryEnd(*entry))));
    connect(item, &CSDRecordItem::sig_mouseLClicked, this, &ZQSDCardRecordPlayer::slot_itemMouseLClicked);
    connect(item, &CSDRecordItem::sig_mouseRClicked, this, &ZQSDCardRecordPlayer::slot_itemMouseRClicked);
    t->setCellWidget(row, 0, item);
}

void ZQSDCardRecordPlayer::clearTableView()
{
    // Removing the rows also removes the item widgets set in them.
    ui->tableWidget_sdcard->setRowCount(0);
}

int ZQSDCardRecordPlayer::pageCountFor(int total)
{
    // An empty list still counts as one page, which keeps the last page's index at 0 and not at
    // -1.
    if (total <= 0)
        return 1;
    // Rounds up. Were kPageSize 20, a total of 40 would give 59 / 20 = 2 pages and 41 would give
    // 60 / 20 = 3. The sum is done in 64 bits so that a total near the int limit does not
    // overflow.
    return int((qint64(total) + kPageSize - 1) / kPageSize);
}

std::pair<qint64, qint64> ZQSDCardRecordPlayer::lastPageRange(int total)
{
    // Were kPageSize 20, a total of 45 would give 40 to 44. For a total of 0 the second value
    // would be -1, so the maximum lifts it to 0 and the range stays in order.
    const qint64 first = qint64(pageCountFor(total) - 1) * kPageSize;
    return {first, std::max<qint64>(first, qint64(total) - 1)};
}

int ZQSDCardRecordPlayer::pageCount() const
{
    return pageCountFor(m_nTotal);
}

void ZQSDCardRecordPlayer::slot_updateRecordNum()
{
    // m_nPage counts from 0, the label from 1.
    ui->label_currentPage->setText(QString("%1/%2").arg(m_nPage + 1).arg(pageCount()));
    ui->label_firstPage->clear();
    ui->label_lastPage->clear();
}

void ZQSDCardRecordPlayer::slot_btnFirstPageClicked()
{
    m_nPage = 0;
    // A full page is asked for even if fewer entries exist; the answer's own range and size decide
    // how many are taken.
    setRange(0, m_nPageSize - 1);
    emit sig_updateRecordNum();
    slot_sendGetSDFileReq();
}

void ZQSDCardRecordPlayer::slot_btnNextClicked()
{
    if (m_nPage < pageCount() - 1) {
        ++m_nPage;
        // Computed in 64 bits and clamped by setRange. Were the page size 20, page index 2 would
        // ask for 40 to 59.
        setRange(qint64(m_nPageSize) * m_nPage, qint64(m_nPageSize) * m_nPage + m_nPageSize - 1);
        emit sig_updateRecordNum();
        slot_sendGetSDFileReq();
    } else {
        // Pulls the index back in case a newer answer lowered the total below the page shown.
        m_nPage = pageCount() - 1;
        ZQ_AppManager::Instance()->showTipDlg(tr("Current is the last page!"));
    }
}

void ZQSDCardRecordPlayer::slot_btnPreClicked()
{
    if (m_nPage > 0) {
        --m_nPage;
        setRange(qint64(m_nPageSize) * m_nPage, qint64(m_nPageSize) * m_nPage + m_nPageSize - 1);
        emit sig_updateRecordNum();
        slot_sendGetSDFileReq();
    } else {
        // Keeps the index at the first page; no request is sent, so the list shown stays.
        m_nPage = 0;
        ZQ_AppManager::Instance()->showTipDlg(tr("Current is the first page!"));
    }
}

void ZQSDCardRecordPlayer::slot_btnLastPageClicked()
{
    m_nPage = pageCount() - 1;
    // Unlike the other page buttons, this range stops at the last entry instead of asking for a
    // full page.
    const std::pair<qint64, qint64> range = lastPageRange(m_nTotal);
    setRange(range.first, range.second);
    emit sig_updateRecordNum();
    slot_sendGetSDFileReq();
}

// ---- Remote playback ------------------------------------------------------------------------

void ZQSDCardRecordPlayer::slot_tableWidgetCellDoubleClicked(int row, int)
{
    // The list is replaced half a second before the table is rebuilt, so a row still on screen may
    // have no entry any more.
    if (row < 0 || row >= m_listDayFiles.size())
        return;
    if (m_pCamera)
        m_pCamera->stopSDRecordPlay(m_sCurFile);
    playEntry(row);
}

// Starts the entry of that row at its beginning, with the slider and labels set for it.
void ZQSDCardRecordPlayer::playEntry(int row)
{
    const REC_FILE_INFO& e = m_listDayFiles[row];
    m_nCurRow = row;
    m_nPosition = 0;
    m_sCurFile = entryName(e);
    // A negative length from the device becomes 0, so the slider's range cannot be upside down.
    slot_updateTimestamp(0, std::max(0, int(e.length)));
    ui->label_tips_top->setText(tr("Playing") + QString(":%1").arg(m_sCurFile));
    if (startVideo(m_sCurFile, 0))
        m_nPlaying = 1;
}

bool ZQSDCardRecordPlayer::startVideo(const QString& file, int startSeconds)
{
    if (file.isEmpty())
        return false;
    m_sCurFile = file;
    // Set ahead of the request; startFailed puts it back to 0 if the camera refuses.
    m_nPlaying = 1;
    bool started = false;
    if (m_pCamera) {
        // The camera streams the file right after its answer; the SD-card worker runs before the
        // request goes out, so the file's first frames are taken rather than dropped while the
        // answer is on its way.
        const bool workerStarted = m_pCamera->startSDVideo() == 1;
        const int r = m_pCamera->startSDRecordPlay(file, startSeconds);
        if (r == 1) {
            started = true;
        } else {
            // The worker is stopped only if this call got it running; after a failed worker start
            // there is nothing to undo.
            if (workerStarted)
                m_pCamera->stopSDVideo();
            // A result of -1 is reported as the camera being offline, other failures with the
            // general text.
            startFailed(r == -1 ? tr("Camera is offline") : tr("Play video failed!"));
        }
    }
    // The later refresh reads the camera's real state, which may have changed since the request.
    QTimer::singleShot(kButtonRefreshMs, this, &ZQSDCardRecordPlayer::slot_updateButtonStatus);
    slot_updateUI();
    // Lets the first frame of the new file choose between the OpenGL and the image page.
    m_bVideoPageChosen = false;
    return started;
}

void ZQSDCardRecordPlayer::startFailed(const QString& why)
{
    // Undoes what the start had set: the flag, the "Playing" text and the button picture.
    m_nPlaying = 0;
    ui->label_tips_top->setText(why);
    setButtonSelected(0, true);
    ZQ_AppManager::Instance()->showTipDlg(why);
}

// The device's answer to a start: a result other than 0 means nothing will play.
void ZQSDCardRecordPlayer::dealStartPlayResp(const char* data, int size)
{
    // Only the first byte is looked at. An empty message is not taken as a failure and leaves the
    // playback as it is.
    if (!data || size < 1 || data[0] == 0)
        return;
    startFailed(tr("Play video failed!"));
    // The worker started for the file stops once this delivery has returned.
    ZQ_Camera* camera = m_pCamera.data();
    QMetaObject::invokeMethod(this, [this, camera] {
        // Still bound (a camera that went since reads null here and is not touched).
        if (camera != nullptr && camera == m_pCamera && m_nPlaying == 0) {
            camera->stopSDVideo();
            camera->stopSDAudio();
            slot_updateButtonStatus();
        }
    }, Qt::QueuedConnection);
}

bool ZQSDCardRecordPlayer::stopVideo()
{
    if (!m_pCamera)
        return false;
    // m_sCurFile and m_nPosition are kept, which is what lets the play button resume at the same
    // second.
    m_pCamera->stopSDRecord();
    m_nPlaying = 0;
    QTimer::singleShot(kButtonRefreshMs, this, &ZQSDCardRecordPlayer::slot_updateButtonStatus);
    m_bVideoPageChosen = false;
    return true;
}

void ZQSDCardRecordPlayer::slot_btnPlayClicked()
{
    if (m_pCamera)
        m_nPlaying = m_pCamera->getStatus(CAMERA_STATUS_SD_VIDEO);
    if (m_nPlaying) {
        stopVideo();
        m_nPlaying = 0;
    } else {
        // Resumes the current file at the last shown second. With no file chosen yet, startVideo
        // refuses and the flag stays 0.
        m_nPlaying = startVideo(m_sCurFile, m_nPosition) ? 1 : 0;
    }
    slot_updateButtonStatus();
    QTimer::singleShot(kPlayButtonRefreshMs, this, &ZQSDCardRecordPlayer::slot_updateButtonStatus);
    update();
}

void ZQSDCardRecordPlayer::slot_btnPlayPreClicked()
{
    playNeighbour(-1);
}

void ZQSDCardRecordPlayer::slot_btnPlayNextClicked()
{
    playNeighbour(1);
}

// Previous (-1) or next (+1) file of the page's list: the playback stops; at an end of the list a
// tip says so and nothing starts.
void ZQSDCardRecordPlayer::playNeighbour(int step)
{
    if (!m_pCamera)
        return;
    // Stops before the checks, so pressing the button at either end of the list ends the playback
    // too.
    stopVideo();
    if (m_listDayFiles.isEmpty())
        return;
    const int row = m_nCurRow + step;
    if (step < 0 && m_nCurRow <= 0) {
        ZQ_AppManager::Instance()->showTipDlg(tr("Current file is the first video!"));
        return;
    }
    if (step > 0 && m_nCurRow >= m_listDayFiles.size() - 1) {
        ZQ_AppManager::Instance()->showTipDlg(tr("Current file is the last video!"));
        return;
    }
    // m_nCurRow can come from an earlier, longer page. With row 15 playing and a new page of 4
    // files, a step back gives 14, which is cut to row 3.
    const int target = std::max(0, std::min(row, m_listDayFiles.size() - 1));
    ui->tableWidget_sdcard->selectRow(target);
    playEntry(target);
    slot_updateButtonStatus();
    QTimer::singleShot(kButtonRefreshMs, this, &ZQSDCardRecordPlayer::slot_updateButtonStatus);
    update();
}

void ZQSDCardRecordPlayer::slot_timerSliderPressed()
{
    // Playback stops while the slider is held, so that incoming frames do not move it under the
    // user's hand.
    stopVideo();
}

void ZQSDCardRecordPlayer::slot_timerSliderReleased()
{
    // The slider runs from 0 to the file's length in seconds, so its value serves directly as the
    // start position.
    m_nPosition = ui->horizontalSlider_time->value();
    startVideo(m_sCurFile, m_nPosition);
}

// Dragging alone sends nothing to the camera; the position is read once, on release.
void ZQSDCardRecordPlayer::slot_timerSliderMoved(int) {}
void ZQSDCardRecordPlayer::slot_voiceSliderPressed() {}
void ZQSDCardRecordPlayer::slot_voiceSliderReleased() {}
void ZQSDCardRecordPlayer::slot_voiceSliderMoved(int) {}
void ZQSDCardRecordPlayer::slot_tableWidgetCellClicked(int, int) {}
void ZQSDCardRecordPlayer::slot_itemMouseLClicked(REC_FILE_INFO*, void*) {}
void ZQSDCardRecordPlayer::slot_itemMouseRClicked(REC_FILE_INFO*, void*) {}
void ZQSDCardRecordPlayer::slot_deviceStatusChange(const QString&, int, int, void*) {}

// Frames are checked against their sizes before anything reads them: a short YUV or RGB24 frame
// or a JPEG announcing too many pixels is dropped and the picture shown stays.
void ZQSDCardRecordPlayer::slot_receiveOneVideoFrame(const QString&, int dataType, const char* data,
                                                     int nDataLength, int nWidth, int nHeight, int nTimeStamp, int,
                                                     int, int, void* pUser)
{
    if (!m_pCamera || pUser != m_pCamera.data())
        return;
    // Read again for each frame, so frames still in transit after a stop find 0 and are dropped.
    m_nPlaying = m_pCamera->getStatus(CAMERA_STATUS_SD_VIDEO);
    if (m_nPlaying == 0 || !data || nDataLength <= 0)
        return;
    // Milliseconds to whole seconds: 12345 gives 12, and a negative stamp counts as 0.
    const int second = std::max(0, nTimeStamp) / 1000;
    // The product is formed in 64 bits because two large int sizes could overflow, and its limit
    // also bounds the byte counts worked out below.
    const bool sized = nWidth > 0 && nHeight > 0 && qint64(nWidth) * nHeight <= kMaxFramePixels;
    const bool rgb = ZQ_AppManager::Instance()->isAllowRGB();
    if (dataType == 10) {
        // Planar YUV with quarter-size colour planes takes one and a half bytes for each pixel:
        // 640 x 480 needs 460800. This type is used only while RGB is not allowed, type 11 only
        // while it is.
        if (rgb || !sized || qint64(nDataLength) < qint64(nWidth) * nHeight * 3 / 2)
            return;
        emit sig_updateTime(second);
        {
            QMutexLocker lock(&m_frameMutex);
            ui->widget_opengl->OnReadDataYUV(reinterpret_cast<const unsigned char*>(data), qint64(nDataLength),
                                             nWidth, nHeight);
        }
        // The page is chosen once after a start or stop, so later frames do not undo a page
        // selected by slot_showOpenGLWidget or slot_showImageWidget.
        if (!m_bVideoPageChosen) {
            ui->stackedWidget_video->setCurrentIndex(0);
            m_bVideoPageChosen = true;
        }
    } else if (dataType == 12) {
        // The width and height arguments play no part for this type: the loader gets the pixel
        // limit and the size comes from the picture itself.
        QImage image = ZQ_PictureLoader::loadData(QByteArray(data, nDataLength), kMaxFramePixels, nullptr, "JPG");
        if (image.isNull())
            return;
        emit sig_updateTime(second);
        {
            QMutexLocker lock(&m_frameMutex);
            ui->widget_image->slot_showImage(image);
        }
        if (!m_bVideoPageChosen) {
            ui->stackedWidget_video->setCurrentIndex(1);
            m_bVideoPageChosen = true;
        }
    } else if (dataType == 11) {
        // RGB24 takes three bytes for each pixel, so 640 x 480 needs 921600.
        if (!rgb || !sized || qint64(nDataLength) < qint64(nWidth) * nHeight * 3)
            return;
        emit sig_updateTime(second);
        {
            QMutexLocker lock(&m_frameMutex);
            // The line length is given because QImage otherwise expects lines padded to four
            // bytes, which a width of 641 (1923 bytes) would break. The copy is needed because
            // this constructor only refers to the caller's buffer.
            QImage image = QImage(reinterpret_cast<const uchar*>(data), nWidth, nHeight, nWidth * 3,
                                  QImage::Format_RGB888)
                               .copy();
            ui->widget_image->slot_showImage(image);
        }
        if (!m_bVideoPageChosen) {
            ui->stackedWidget_video->setCurrentIndex(1);
            m_bVideoPageChosen = true;
        }
    }
}

// ---- Display ----------------------------------------------------------------------------------

void ZQSDCardRecordPlayer::slot_updateTime(int pos)
{
    // setValue raises neither sliderPressed nor sliderReleased, so playback progress does not set
    // off a seek.
    ui->horizontalSlider_time->setValue(pos);
    m_nPosition = pos;
    ui->label_playingTime->setText(ZQ_Utils::GetTimeStr(pos));
}

void ZQSDCardRecordPlayer::slot_updateTimestamp(int curPos, int total)
{
    // The range comes before the value; otherwise the previous file's maximum could cut the new
    // position.
    ui->horizontalSlider_time->setRange(0, total);
    ui->horizontalSlider_time->setValue(curPos);
    ui->label_playingTime->setText(ZQ_Utils::GetTimeStr(curPos));
    ui->label_totalTime->setText(ZQ_Utils::GetTimeStr(total));
}

void ZQSDCardRecordPlayer::slot_updateButtonStatus()
{
    if (m_pCamera)
        m_nPlaying = m_pCamera->getStatus(CAMERA_STATUS_SD_VIDEO);
    // Without a camera the last known flag decides the picture.
    setButtonSelected(0, m_nPlaying == 0);
}

void ZQSDCardRecordPlayer::setButtonSelected(int button, bool on)
{
    QPushButton* target = nullptr;
    QString picture;
    // For button 0, on means stopped and ready to play; for button 2 it means the list is hidden.
    // Other numbers change nothing.
    if (button == 0) {
        target = ui->pushButton_play;
        picture = on ? QStringLiteral("sd_start.png") : QStringLiteral("sd_stop.png");
        target->setToolTip(on ? tr("Play") : tr("Stop"));
    } else if (button == 2) {
        target = ui->pushButton_showlist;
        picture = on ? QStringLiteral("sd_list_left.png") : QStringLiteral("sd_list.png");
        target->setToolTip(on ? tr("Show list") : tr("Hide list"));
    } else {
        return;
    }
    target->setStyleSheet(ZQ_StatePicture::buttonStyle(getImageDir(), picture));
}

void ZQSDCardRecordPlayer::slot_btnShowListClicked()
{
    m_bListHidden = !m_bListHidden;
    ui->widget_list->setVisible(!m_bListHidden);
    // The button shows what the next press will do, so it takes the hidden state as its "on".
    setButtonSelected(2, m_bListHidden);
}

void ZQSDCardRecordPlayer::slot_btnSnapClicked()
{
    bool saved = false;
    if (m_pCamera) {
        const QString path = m_pCamera->getSnapPictureFilePath();
        // The folder is created first, as saving an image does not create missing folders.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The snapshot is taken from the page on display, since each of the two picture widgets
        // keeps its own last frame.
        if (ui->stackedWidget_video->currentIndex() == 1)
            saved = ui->widget_image->saveImage(path);
        else
            saved = ui->widget_opengl->SaveOneImage(path);
    }
    ZQ_AppManager::Instance()->showTipDlg(saved ? tr("Save snap photos successfully!")
                                                : tr("Save snap photos failed!"));
}

void ZQSDCardRecordPlayer::slot_updateUI()
{
    // tr() looks the text up at each call, so running this again after a language change is what
    // translates the tooltips.
    ui->pushButton_first->setToolTip(tr("First page"));
    ui->pushButton_last->setToolTip(tr("Last page"));
    ui->pushButton_next->setToolTip(tr("Next page"));
    ui->pushButton_pre->setToolTip(tr("Previous page"));
    ui->pushButton_playNext->setToolTip(tr("Play next video"));
    ui->pushButton_playPre->setToolTip(tr("Play previous video"));
    ui->pushButton_showlist->setToolTip(tr("Show list"));
    ui->pushButton_snap->setToolTip(tr("Snap one picture"));
    ui->pushButton_play->setToolTip(tr("Play"));
}

void ZQSDCardRecordPlayer::slot_showTip(const QString& tips)
{
    ZQ_AppManager::Instance()->showTipDlg(tips);
}

void ZQSDCardRecordPlayer::slot_showTip22(const QString& tips)
{
    ui->label_tips_top->setText(tips);
}

void ZQSDCardRecordPlayer::slot_getCameraActionStatus()
{
    if (!m_pCamera)
        return;
    // Only the stored states are refreshed; the buttons keep their look until
    // slot_updateButtonStatus runs.
    m_nPlaying = m_pCamera->getStatus(CAMERA_STATUS_SD_VIDEO);
    m_nSDAudio = m_pCamera->getStatus(CAMERA_STATUS_SD_AUDIO);
}

void ZQSDCardRecordPlayer::slot_showOpenGLWidget()
{
    ui->stackedWidget_video->setCurrentIndex(0);
}

void ZQSDCardRecordPlayer::slot_showImageWidget()
{
    ui->stackedWidget_video->setCurrentIndex(1);
}

bool ZQSDCardRecordPlayer::sendStartVideoReq(const QString& file, int startSeconds)
{
    if (!m_pCamera || file.isEmpty())
        return false;
    // Sends the bare request: unlike startVideo it starts no worker, leaves m_nPlaying alone and
    // shows no message on failure.
    m_sCurFile = file;
    return m_pCamera->startSDRecordPlay(file, startSeconds) == 1;
}

bool ZQSDCardRecordPlayer::sendStopVideoReq(const QString& file)
{
    if (!m_pCamera)
        return false;
    return m_pCamera->stopSDRecordPlay(file) == 1;
}

bool ZQSDCardRecordPlayer::startAudio()
{
    // The camera test comes first, so without a camera the result is false and no call is made.
    return m_pCamera && m_pCamera->startSDAudio() == 1;
}

bool ZQSDCardRecordPlayer::stopAudio()
{
    return m_pCamera && m_pCamera->stopSDAudio() == 1;
}

void ZQSDCardRecordPlayer::clearResources() {}

int ZQSDCardRecordPlayer::dealStartPlayRemoteRecordFileResp(const tag_MSG_START_PLAY_REC_FILE_RESP*)
{
    // Reads nothing from the message; the start answer is handled in dealStartPlayResp.
    return 1;
}

// ---- Events ---------------------------------------------------------------------------------

void ZQSDCardRecordPlayer::hideEvent(QHideEvent* event)
{
    // A hidden page must not keep the camera streaming; the kept position lets the user resume
    // later.
    stopVideo();
    CCustomizedWidget::hideEvent(event);
}

void ZQSDCardRecordPlayer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        slot_updateUI();
    CCustomizedWidget::changeEvent(event);
}

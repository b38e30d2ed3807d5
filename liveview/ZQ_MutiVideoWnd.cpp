/*
 * Runs the video wall: a fixed set of cells is created once, and a layout only places, shows or
 * hides them. Cameras are bound to cells by playVideo, by a drag or by the cells themselves, and
 * the number of playing cells then picks the layout code. Layout changes pass through
 * slot_resizeAllWidget, which also runs on each resize, while an enlarged cell is held by
 * m_bBigWnd and m_nBigIndex together. A timer compares the recording plan with the cells and
 * starts or stops plan recordings. Full screen turns the wall into a window of its own and back.
 */
#include "liveview/ZQ_MutiVideoWnd.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "core/database/ZQ_DBManager.h"
#include "liveview/ZQ_DrawTick.h"
#include "liveview/ZQ_GridLayout.h"
#include "liveview/ZQ_LivePageRules.h"
#include "liveview/ZQ_RGBVideoPlayer.h"

namespace {

// Goes by the camera's reported status alone; isCellPlaying adds a grace period for a camera just
// started.
bool cameraPlays(const ZQ_Camera* camera)
{
    return camera != nullptr && camera->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 1;
}

}  // namespace

ZQ_MutiVideoWnd::ZQ_MutiVideoWnd(QWidget* parent) : CCustomizedWidget(parent)
{
    setObjectName(QStringLiteral("ZQ_MutiVideoWnd"));
    m_planClock = [] { return QDateTime::currentDateTime(); };
    m_planTimer = new QTimer(this);
    m_planTimer->setInterval(kPlanCheckMs);
    connect(m_planTimer, &QTimer::timeout, this, &ZQ_MutiVideoWnd::slot_checkPlanRecord);
    m_planTimer->start();
    // One tick is shared by all the cells.
    m_drawTick = new ZQ_DrawTick(ZQ_DrawTick::kWallIntervalMs, this);

    // All cells exist from here on, which is why the loops below use m_cells[i] without a null
    // check.
    for (int i = 0; i < kCellCount; ++i) {
        auto* cell = new ZQ_RGBVideoPlayer(i, this);
        m_cells[i] = cell;
        cell->setDrawTick(m_drawTick);
        connect(cell, &ZQ_RGBVideoPlayer::sig_doubleClicked, this, &ZQ_MutiVideoWnd::slot_doubleClickedItem);
        connect(cell, &ZQ_RGBVideoPlayer::sig_mousePressed, this, &ZQ_MutiVideoWnd::slot_mousePressedItem);
        connect(cell, &ZQ_RGBVideoPlayer::sig_mouseReleased, this, &ZQ_MutiVideoWnd::slot_mouseReleasedItem);
        connect(cell, &ZQ_RGBVideoPlayer::sig_videoStatusChanged, this,
                &ZQ_MutiVideoWnd::slot_videoStatusChangedItem);
        connect(cell, &ZQ_RGBVideoPlayer::sig_clearWndCamera, this, &ZQ_MutiVideoWnd::slot_clearWndCamera);
        // A mouse event over a cell goes to the cell first, so the wall needs the filter to see
        // the right double click that ends full screen.
        cell->installEventFilter(this);
        cell->hide();
    }
    m_nWndNumOfLayout = kCellCount;
}

ZQ_MutiVideoWnd::~ZQ_MutiVideoWnd()
{
    // The timer goes first, so no plan check can run while the rest of the wall is being torn
    // down.
    m_planTimer->stop();
    delete m_planTimer;
    m_planTimer = nullptr;
}

ZQ_RGBVideoPlayer* ZQ_MutiVideoWnd::cell(int index) const
{
    return index >= 0 && index < kCellCount ? m_cells[index] : nullptr;
}

// The pointer is only compared, never dereferenced, so an unknown or null one simply gives -1.
int ZQ_MutiVideoWnd::indexOfCell(const void* cell) const
{
    for (int i = 0; i < kCellCount; ++i)
        if (m_cells[i] == cell)
            return i;
    return -1;
}

int ZQ_MutiVideoWnd::cellIndexOf(const ZQ_Camera* camera) const
{
    if (camera == nullptr)
        return -1;
    for (int i = 0; i < kCellCount; ++i)
        if (m_cells[i]->getCamera() == camera)
            return i;
    return -1;
}

// A start takes a while to show in the camera's status, so a cell also counts as playing for
// kStartGraceMs after markStarted. Without that, starting two cameras in a row would find the
// first one's cell still free and give it to the second.
bool ZQ_MutiVideoWnd::isCellPlaying(int index) const
{
    const ZQ_RGBVideoPlayer* c = cell(index);
    if (c == nullptr)
        return false;
    ZQ_Camera* camera = c->getCamera();
    if (camera == nullptr)
        return false;
    if (cameraPlays(camera)) {
        // Once the status confirms the video, the grace period is dropped, so a later stop frees
        // the cell at once.
        m_startedCamera[index] = nullptr;
        return true;
    }
    // The mark holds only for the camera it was made for; another camera bound to the cell since
    // then does not inherit it.
    return m_startedCamera[index] == camera && m_startedAt[index].isValid()
           && m_startedAt[index].elapsed() < kStartGraceMs;
}

void ZQ_MutiVideoWnd::markStarted(int index)
{
    m_startedCamera[index] = m_cells[index]->getCamera();
    m_startedAt[index].start();
}

// A cell counts only while its camera is also connected, so a lost connection takes no room in the
// next layout fit.
int ZQ_MutiVideoWnd::playingCellCount() const
{
    int playing = 0;
    for (int i = 0; i < kCellCount; ++i) {
        ZQ_Camera* camera = m_cells[i]->getCamera();
        if (camera != nullptr && camera->isConnectOK() && isCellPlaying(i))
            ++playing;
    }
    return playing;
}

void ZQ_MutiVideoWnd::setPlanClock(std::function<QDateTime()> clock)
{
    // An empty function brings back the system clock, so m_planClock can be called without a
    // check.
    m_planClock = clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); };
}

// ---------------------------------------------------------------- layout

void ZQ_MutiVideoWnd::swichWnd(int code)
{
    applyFit(code);
}

void ZQ_MutiVideoWnd::applyFit(int code)
{
    m_nWndCode = code;
    // Every code but 1 ends an enlargement. Code 1 leaves it alone, and slot_resizeAllWidget then
    // keeps the enlarged cell in place.
    if (code != 1) {
        m_bBigWnd = false;
        m_nBigIndex = -1;
    }
    slot_resizeAllWidget();
}

// Call this before binding a new camera: with 4 cells playing it picks code 5, whose 6 cells leave
// room for the fifth.
void ZQ_MutiVideoWnd::reloadTheWndNum()
{
    applyFit(ZQ_GridLayout::fitBeforeAdding(playingCellCount()));
}

void ZQ_MutiVideoWnd::reloadTheWndNumForPlaying()
{
    applyFit(ZQ_GridLayout::fitForPlaying(playingCellCount()));
}

void ZQ_MutiVideoWnd::slot_resizeAllWidget()
{
    // An enlarged cell stays over the whole wall through a resize: laying out code 1 would put
    // cell 0 in its place.
    if (m_bBigWnd && m_nBigIndex >= 0) {
        showAlone(m_nBigIndex);
        return;
    }
    // placeCells only shows cells, so those of a larger layout before it must be hidden first.
    for (ZQ_RGBVideoPlayer* c : m_cells)
        c->hide();
    const int n = ZQ_GridLayout::gridSide(m_nWndCode);
    if (ZQ_GridLayout::isOneBig(m_nWndCode))
        slot_resizeOneBigWidgetByRow(n, n);
    else
        slot_resizeWidgetByRow(n, n);
}

void ZQ_MutiVideoWnd::slot_resizeWidgetByRow(int nRowNum, int nColNum)
{
    Q_UNUSED(nColNum);
    // Turns the side back into an even-grid code. Side 3 means 8 and side 4 means 16 here; the
    // one-big codes 5 and 7 with the same sides go through slot_resizeOneBigWidgetByRow.
    const int code = nRowNum == 1 ? 1 : nRowNum == 2 ? 4 : nRowNum == 3 ? 8 : nRowNum == 4 ? 16 : nRowNum == 5 ? 25 : 36;
    placeCells(code);
}

void ZQ_MutiVideoWnd::placeCells(int code)
{
    // A wall without area gives no rectangles, so no cell is shown until a later resize.
    const QVector<QRect> rects = ZQ_GridLayout::cellRects(code, width(), height());
    m_nWndNumOfLayout = ZQ_GridLayout::cellsOfLayout(code);
    for (int i = 0; i < rects.size() && i < kCellCount; ++i) {
        m_cells[i]->setGeometry(rects[i]);
        m_cells[i]->show();
        // Comes after setGeometry, so the cell arranges its contents for the new size.
        m_cells[i]->slot_resizeTheUI();
    }
}

void ZQ_MutiVideoWnd::slot_resizeOneBigWidgetByRow(int nRowNum, int nColNum)
{
    Q_UNUSED(nColNum);
    placeCells(nRowNum == 3 ? 5 : 7);
}

// Leaves the flags and the code to the caller. The index must be valid, since it is used
// unchecked.
void ZQ_MutiVideoWnd::showAlone(int index)
{
    for (int i = 0; i < kCellCount; ++i)
        if (i != index)
            m_cells[i]->hide();
    m_cells[index]->setGeometry(0, 0, width(), height());
    m_cells[index]->show();
    m_cells[index]->raise();
    m_cells[index]->slot_resizeTheUI();
}

// ---------------------------------------------------------------- playing

bool ZQ_MutiVideoWnd::playVideo(ZQ_Camera* camera)
{
    if (camera == nullptr || !camera->isConnectOK())
        return false;
    const int held = cellIndexOf(camera);
    if (held >= 0) {
        // cellIndexOf finds only the first cell with this camera, so all cells are searched before
        // it is started again.
        for (int i = 0; i < kCellCount; ++i)
            if (m_cells[i]->getCamera() == camera && isCellPlaying(i))
                return false;
        if (m_cells[held]->startPlayVideo())
            markStarted(held);
        m_cells[held]->updateUIStatus();
        return true;
    }
    // The layout grows before a cell is picked, so the pick is a shown one: with cells 0 to 3
    // playing, code 5 comes up and the camera goes to cell 4.
    reloadTheWndNum();
    for (int i = 0; i < kCellCount; ++i) {
        if (isCellPlaying(i))
            continue;
        // A cell that is not playing may still hold another camera; that binding is replaced.
        m_cells[i]->setCamera(camera);
        const bool started = m_cells[i]->startPlayVideo();
        if (started)
            markStarted(i);
        m_cells[i]->updateUIStatus();
        return started;
    }
    return false;
}

// Each playVideo sees the cells marked by the ones before it, so the cameras spread over different
// cells even though none may report video yet.
void ZQ_MutiVideoWnd::startVideos(QList<ZQ_Camera*> cameras)
{
    for (ZQ_Camera* camera : cameras)
        if (camera != nullptr && camera->isConnectOK())
            playVideo(camera);
}

void ZQ_MutiVideoWnd::stopVideo(ZQ_Camera* camera)
{
    if (camera == nullptr)
        return;
    const int held = cellIndexOf(camera);
    if (held >= 0) {
        m_cells[held]->slot_stopAllAction();
        m_cells[held]->updateUIStatus();
        return;
    }
    // No cell holds the camera, so it is stopped directly.
    camera->stopVideo();
}

void ZQ_MutiVideoWnd::stopAllVideo()
{
    for (ZQ_RGBVideoPlayer* c : m_cells) {
        c->slot_stopAllAction();
        c->slot_clearAllUIText();
    }
}

bool ZQ_MutiVideoWnd::isHasCameraPlaying() const
{
    for (int i = 0; i < kCellCount; ++i)
        if (isCellPlaying(i))
            return true;
    return false;
}

// Counts a recording of whatever type, not just those of the plan.
bool ZQ_MutiVideoWnd::isHasCameraRecording() const
{
    for (ZQ_RGBVideoPlayer* c : m_cells) {
        const ZQ_Camera* camera = c->getCamera();
        if (camera != nullptr && camera->getStatus(CAMERA_STATUS_RECORD) == 1)
            return true;
    }
    return false;
}

// Unlike a double click, this leaves m_nWndCode as it was.
void ZQ_MutiVideoWnd::showBigWnd(ZQ_Camera* camera)
{
    const int held = cellIndexOf(camera);
    if (held < 0)
        return;
    m_bBigWnd = true;
    m_nBigIndex = held;
    showAlone(held);
}

// A camera that no cell holds leaves the present selection untouched.
void ZQ_MutiVideoWnd::selectWndByCamera(ZQ_Camera* camera)
{
    const int held = cellIndexOf(camera);
    if (held < 0)
        return;
    for (ZQ_RGBVideoPlayer* c : m_cells)
        c->slot_showBordLine(false);
    m_cells[held]->slot_showBordLine(true);
}

void ZQ_MutiVideoWnd::stopAllPlanRecord()
{
    // Only plan recordings stop; a recording started by hand (or by an alarm) goes on.
    for (ZQ_RGBVideoPlayer* c : m_cells) {
        c->stopWndRecord(1);
        c->updateUIStatus();
    }
}

// An index that matches no cell, such as -1, silences every cell with a connected camera.
void ZQ_MutiVideoWnd::stopAllWndAudioExceptIndex(int index)
{
    for (int i = 0; i < kCellCount; ++i) {
        ZQ_Camera* camera = m_cells[i]->getCamera();
        if (i == index || camera == nullptr || !camera->isConnectOK())
            continue;
        m_cells[i]->stopWndAudio();
        m_cells[i]->updateUIStatus();
    }
}

void ZQ_MutiVideoWnd::stopAllWndTalkExceptIndex(int index)
{
    for (int i = 0; i < kCellCount; ++i) {
        ZQ_Camera* camera = m_cells[i]->getCamera();
        if (i == index || camera == nullptr || !camera->isConnectOK())
            continue;
        m_cells[i]->stopWndTalk();
        m_cells[i]->updateUIStatus();
    }
}

void ZQ_MutiVideoWnd::slot_clearWndCamera(ZQ_Camera* camera)
{
    if (camera == nullptr)
        return;
    // Goes on after a match, so the camera is unbound from each cell that holds it.
    for (ZQ_RGBVideoPlayer* c : m_cells) {
        if (c->getCamera() != camera)
            continue;
        c->slot_removeCamera();
        c->slot_clearAllUIText();
    }
}

// ---------------------------------------------------------------- cell signals

void ZQ_MutiVideoWnd::slot_doubleClickedItem(void* pUser)
{
    const int index = indexOfCell(pUser);
    if (index < 0)
        return;
    // The layout has already changed when the signal goes out, so receivers see the new state.
    slot_doubleClicked(index);
    emit sig_doubleClickedItem(index, this);
}

void ZQ_MutiVideoWnd::slot_mousePressedItem(void* pUser)
{
    const int index = indexOfCell(pUser);
    if (index >= 0 && index < kCellCount)
        for (int i = 0; i < kCellCount; ++i)
            m_cells[i]->slot_showBordLine(i == index);
    // Sent for an unknown cell too, with index -1, so receivers have to check it.
    emit sig_mousePressedItem(index, this);
}

void ZQ_MutiVideoWnd::slot_mouseReleasedItem(void* pUser)
{
    emit sig_mouseReleasedItem(indexOfCell(pUser), this);
}

void ZQ_MutiVideoWnd::slot_videoStatusChangedItem(int nIndex, void* pCell)
{
    emit sig_videoStatusChanged(nIndex, pCell);
}

void ZQ_MutiVideoWnd::slot_doubleClicked(int nIndex)
{
    if (nIndex < 0 || nIndex >= kCellCount)
        return;
    // A double click while enlarged goes back to the grid, whichever cell it came from. The layout
    // is fitted anew instead of restored: with 6 cells playing it becomes code 5.
    if (m_bBigWnd) {
        m_bBigWnd = false;
        m_nBigIndex = -1;
        reloadTheWndNumForPlaying();
        return;
    }
    m_bBigWnd = true;
    m_nBigIndex = nIndex;
    m_nWndCode = 1;
    showAlone(nIndex);
}

// Two playing cells swap their cameras; a target that is not playing takes the camera over and
// starts it. The source must be playing, otherwise nothing happens.
void ZQ_MutiVideoWnd::slot_dragCamera(int nDragIndex, int nDragToIndex)
{
    if (nDragIndex < 0 || nDragToIndex < 0 || nDragIndex >= kCellCount || nDragToIndex >= kCellCount
        || nDragIndex == nDragToIndex)
        return;
    ZQ_RGBVideoPlayer* from = m_cells[nDragIndex];
    ZQ_RGBVideoPlayer* to = m_cells[nDragToIndex];
    if (!isCellPlaying(nDragIndex))
        return;
    // Read before from is given another camera, which would lose this one.
    ZQ_Camera* moving = from->getCamera();
    if (isCellPlaying(nDragToIndex)) {
        ZQ_Camera* other = to->getCamera();
        from->setCamera(other);
        from->slot_updateUI();
        to->setCamera(moving);
    } else {
        // The source cell is stopped before the camera starts in its new cell, so the two do not
        // run it side by side.
        from->slot_stopAllAction();
        from->updateUIStatus();
        to->setCamera(moving);
        if (to->startPlayVideo())
            markStarted(nDragToIndex);
    }
    to->slot_updateUI();
}

// ---------------------------------------------------------------- plan recording

void ZQ_MutiVideoWnd::slot_checkPlanRecord()
{
    ZQ_DBManager* db = ZQ_AppManager::Db();
    if (db == nullptr)
        return;
    const QString name = db->GetSettingVaule(QString::fromLatin1(ZQ_SettingKey::PlanRecordID));
    const ZQ_PlanRecordInfo* plan = db->m_bPlanCheckEnabled ? db->GetPlanRecord(name) : nullptr;
    const int need = ZQ_LivePageRules::planNeedAt(db->m_bPlanCheckEnabled, plan, m_planClock());
    // With no usable plan the check ends here, and running plan recordings go on.
    if (need < 0)
        return;
    for (ZQ_RGBVideoPlayer* c : m_cells) {
        ZQ_Camera* camera = c->getCamera();
        if (camera == nullptr)
            continue;
        // Uses the reported status, not the grace period: a camera still starting up waits for a
        // later check.
        switch (ZQ_LivePageRules::planStepForCell(need == 1, cameraPlays(camera), camera->isConnectOK(),
                                                  camera->getStatus(CAMERA_STATUS_RECORD) == 1,
                                                  camera->getRecordType())) {
        case ZQ_LivePageRules::PlanStep::StartPlanRecord:
            // Type 1 marks the recording as the plan's own; planStepForCell looks for that number
            // before it lets a later check stop it.
            c->startWndRecord(1);
            break;
        case ZQ_LivePageRules::PlanStep::StopPlanRecord:
            c->stopWndRecord(1);
            break;
        case ZQ_LivePageRules::PlanStep::None:
            break;
        }
    }
}

// ---------------------------------------------------------------- mouse, keys, full screen

int ZQ_MutiVideoWnd::layoutCellAt(const QPoint& point) const
{
    // Only the cells of the layout are tested, because hidden ones keep their old geometry and
    // could match the point. The uncovered strip at the right and bottom gives -1.
    for (int i = 0; i < m_nWndNumOfLayout && i < kCellCount; ++i)
        if (m_cells[i]->geometry().contains(point))
            return i;
    return -1;
}

void ZQ_MutiVideoWnd::mousePressEvent(QMouseEvent* event)
{
    m_bMoved = false;
    if (event->button() == Qt::LeftButton) {
        m_nPressX = event->pos().x();
        m_nPressY = event->pos().y();
        m_nDragIndex = layoutCellAt(event->pos());
    }
    CCustomizedWidget::mousePressEvent(event);
}

void ZQ_MutiVideoWnd::mouseMoveEvent(QMouseEvent* event)
{
    // Horizontal and vertical travel are added: 6 right and 5 down make 11, a drag when the
    // threshold is 10. As it is worked out anew on each move, coming back near the press point
    // calls the drag off.
    const int distance = qAbs(event->pos().x() - m_nPressX) + qAbs(event->pos().y() - m_nPressY);
    m_bMoved = distance >= QApplication::startDragDistance();
    CCustomizedWidget::mouseMoveEvent(event);
}

void ZQ_MutiVideoWnd::mouseReleaseEvent(QMouseEvent* event)
{
    // No drag while a cell is enlarged: the hidden cells still have their grid geometry and would
    // be hit underneath it.
    if (event->button() == Qt::LeftButton && m_bMoved && !m_bBigWnd) {
        m_nDragToIndex = layoutCellAt(event->pos());
        if (m_nDragIndex != -1 && m_nDragToIndex != -1)
            slot_dragCamera(m_nDragIndex, m_nDragToIndex);
    }
    m_bMoved = false;
    CCustomizedWidget::mouseReleaseEvent(event);
}

void ZQ_MutiVideoWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && m_bFullScreen) {
        leaveFullScreen();
        return;
    }
    CCustomizedWidget::mouseDoubleClickEvent(event);
}

bool ZQ_MutiVideoWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (m_bFullScreen && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        leaveFullScreen();
        // Returning true keeps the event from the cell, which would otherwise handle the same
        // double click itself.
        return true;
    }
    return CCustomizedWidget::eventFilter(watched, event);
}

void ZQ_MutiVideoWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_bFullScreen)
        leaveFullScreen();
    CCustomizedWidget::keyPressEvent(event);
}

void ZQ_MutiVideoWnd::showFullScreen(bool full)
{
    if (full) {
        if (m_bFullScreen)
            return;
        // Full screen shows the grid, so an enlargement ends first.
        if (m_bBigWnd) {
            m_bBigWnd = false;
            m_nBigIndex = -1;
            reloadTheWndNumForPlaying();
        }
        // The screen the wall is on; its rectangle is also set by hand, since without a window
        // manager a full-screen request alone leaves the window where it was.
        QScreen* screen = QGuiApplication::screenAt(mapToGlobal(rect().center()));
        if (screen == nullptr)
            screen = QGuiApplication::primaryScreen();
        m_bFullScreen = true;
        // Only a window of its own can fill the screen, so the wall stops being an embedded child.
        // Changing the flags also hides it; the showFullScreen call below brings it back.
        setWindowFlags(Qt::Dialog);
        if (screen != nullptr)
            setGeometry(screen->geometry());
        // Qualified because this class's own showFullScreen(bool) hides the one from QWidget.
        QWidget::showFullScreen();
        // Key events go to the widget with focus, and Escape has to reach keyPressEvent.
        setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_bFullScreen)
        leaveFullScreen();
}

void ZQ_MutiVideoWnd::leaveFullScreen()
{
    // Cleared first, so a receiver of sig_quitFullScreen that calls showFullScreen(false) does not
    // come back in here.
    m_bFullScreen = false;
    reloadTheWndNumForPlaying();
    emit sig_quitFullScreen(this);
    showNormal();
    // Makes the wall an embedded widget again. The change of flags hides it, hence the show()
    // after it.
    setWindowFlags(Qt::SubWindow);
    show();
}

void ZQ_MutiVideoWnd::resizeEvent(QResizeEvent* event)
{
    CCustomizedWidget::resizeEvent(event);
    // Cell rectangles are worked out from the wall's size, so each resize lays them out again.
    slot_resizeAllWidget();
}

void ZQ_MutiVideoWnd::enterEvent(QEvent* event) { CCustomizedWidget::enterEvent(event); }
void ZQ_MutiVideoWnd::leaveEvent(QEvent* event) { CCustomizedWidget::leaveEvent(event); }
void ZQ_MutiVideoWnd::closeEvent(QCloseEvent* event) { CCustomizedWidget::closeEvent(event); }
void ZQ_MutiVideoWnd::showEvent(QShowEvent* event) { CCustomizedWidget::showEvent(event); }
void ZQ_MutiVideoWnd::hideEvent(QHideEvent* event) { CCustomizedWidget::hideEvent(event); }
void ZQ_MutiVideoWnd::changeEvent(QEvent* event) { CCustomizedWidget::changeEvent(event); }

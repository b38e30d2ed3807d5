/*
 * Keeps the motion settings in three places and moves them between these: the record fields, the
 * shown values that clicks and picks change, and the widgets. updateTheUI() goes from the record
 * fields to the other two, and getUIInput() brings on/off and sensitivity back; a rectangle
 * reported by the area editor goes straight into the record fields. Beside that, a re-armed timer
 * asks the camera for snapshots. A reply passes as bytes from slot_recevieMsgCallBack() to
 * slot_updatePic(), which hands the decoded image to the editor. clearResource() ends the timer
 * and must run before the page is gone.
 */
#include "alarmsettings/ZQ_AS_MontionDetectWnd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDebug>
#include <QLabel>

#include <algorithm>
#include <climits>

#include "alarmsettings/ZQ_AlarmMontionWndDraw.h"
#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "devicesdk/records/VXP2P_MsgIds.h"
#include "remotesettings/ZQ_SettingsFrame.h"
#include "ui_ZQ_AS_MontionDetectWnd.h"
#include "core/utils/ZQ_PictureLoader.h"

namespace {

QString rectText(int x, int y, int w, int h)
{
    return QStringLiteral("(x:%1,y:%2,w:%3,h:%4)").arg(x).arg(y).arg(w).arg(h);
}

// Brings a 64-bit result back into int range: 4294967296 becomes INT_MAX instead of wrapping to 0.
int clampToInt(int64_t v) { return int(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

}  // namespace

ZQ_AS_MontionDetectWnd::ZQ_AS_MontionDetectWnd(ZQ_Camera* camera, QWidget* parent)
    : QWidget(parent), m_pCamera(camera)
{
    build();
}

// Without a camera the form works as usual, but onTimerOut() sends no request.
ZQ_AS_MontionDetectWnd::ZQ_AS_MontionDetectWnd(QWidget* parent) : QWidget(parent) { build(); }

// The order matters: initData() arms a timer through m_pFrame and fills the texts that initUI()
// puts into the combo boxes. These are filled before connectSlots(), so adding the first entry
// does not run a sensitivity slot.
void ZQ_AS_MontionDetectWnd::build()
{
    ui = new Ui::ZQ_AS_MontionDetectWnd;
    m_pFrame = new ZQ_SettingsFrame(this, m_pCamera, *ZQ_SettingsFrame::variant("ZQ_AS_MontionDetectWnd"));
    // The snapshot reply is the one message type this page names as an answer;
    // slot_recevieMsgCallBack() leaves the decision to accepts().
    m_pFrame->setAnswerIds({VXP2P_MSG_SNAPSHOT_RESP});
    ui->setupUi(this);
    initData();
    initUI();
    connectSlots();
    updateTheUI();
    setStyleSheet();
}

ZQ_AS_MontionDetectWnd::~ZQ_AS_MontionDetectWnd()
{
    // The pending timer callback holds a plain pointer to this page, so it is cancelled first.
    // Deleting ui frees just the struct of pointers; the widgets go with their parent.
    clearResource();
    delete ui;
}

void ZQ_AS_MontionDetectWnd::initData()
{
    for (int i = 0; i < kAreaCount; ++i) {
        m_nAreaOn[i] = m_nSensitivity[i] = 0;
        m_nX[i] = m_nY[i] = m_nW[i] = m_nH[i] = 0;
    }
    armSnapshotTimer();
    fillSensitivityTexts();
}

// The order of the texts is a contract: getSensitivityDescribe() and getSensitivityValueByIndex()
// both count on High at 0, Middle at 1 and Low at 2.
void ZQ_AS_MontionDetectWnd::fillSensitivityTexts()
{
    m_sensitivityTexts = QStringList{tr("High"), tr("Middle"), tr("Low")};
}

void ZQ_AS_MontionDetectWnd::initUI()
{
    for (QComboBox* combo : {ui->comboBox_p2p_wnd1_sensitivity, ui->comboBox_p2p_wnd2_sensitivity,
                             ui->comboBox_p2p_wnd3_sensitivity, ui->comboBox_p2p_wnd4_sensitivity})
        combo->addItems(m_sensitivityTexts);
}

void ZQ_AS_MontionDetectWnd::connectSlots()
{
    connect(ui->widget_md_video, &ZQ_AlarmMontionWndDraw::sig_wndRectChanged, this,
            &ZQ_AS_MontionDetectWnd::slot_wndRectChanged);
    // Queued although sender and receiver are the same object: a direct call would decode the
    // picture inside the message delivery.
    connect(this, &ZQ_AS_MontionDetectWnd::sig_updatePic, this, &ZQ_AS_MontionDetectWnd::slot_updatePic,
            Qt::QueuedConnection);
    m_pFrame->connectMessages(this, &ZQ_AS_MontionDetectWnd::slot_recevieMsgCallBack);
    // clicked, unlike toggled, is not emitted by setChecked(), so loading values in updateTheUI()
    // does not run these slots.
    connect(ui->checkBox_p2p_wnd1, &QCheckBox::clicked, this, &ZQ_AS_MontionDetectWnd::slot_checkbox1Clicked);
    connect(ui->checkBox_p2p_wnd2, &QCheckBox::clicked, this, &ZQ_AS_MontionDetectWnd::slot_checkbox2Clicked);
    connect(ui->checkBox_p2p_wnd3, &QCheckBox::clicked, this, &ZQ_AS_MontionDetectWnd::slot_checkbox3Clicked);
    connect(ui->checkBox_p2p_wnd4, &QCheckBox::clicked, this, &ZQ_AS_MontionDetectWnd::slot_checkbox4Clicked);
    // Picks the int version of the signal, as Qt 5 also has one that carries the text.
    const auto changed = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(ui->comboBox_p2p_wnd1_sensitivity, changed, this, &ZQ_AS_MontionDetectWnd::slot_combox1IndexChanged);
    connect(ui->comboBox_p2p_wnd2_sensitivity, changed, this, &ZQ_AS_MontionDetectWnd::slot_combox2IndexChanged);
    connect(ui->comboBox_p2p_wnd3_sensitivity, changed, this, &ZQ_AS_MontionDetectWnd::slot_combox3IndexChanged);
    connect(ui->comboBox_p2p_wnd4_sensitivity, changed, this, &ZQ_AS_MontionDetectWnd::slot_combox4IndexChanged);
}

void ZQ_AS_MontionDetectWnd::setStyleSheet() { m_pFrame->applyStyle(); }

// Stops the snapshots for good: nothing here sets m_bTimerStopped back to false. A second call
// does nothing more, because the id is then 0.
void ZQ_AS_MontionDetectWnd::clearResource()
{
    m_bTimerStopped = true;
    if (m_nSnapshotTimer != 0) {
        ZQ_SettingsFrame::timerSource()->cancel(m_nSnapshotTimer);
        m_nSnapshotTimer = 0;
    }
}

// Each call arms one period, and the callback arms the next.
void ZQ_AS_MontionDetectWnd::armSnapshotTimer()
{
    if (m_bTimerStopped)
        return;
    m_nSnapshotTimer = m_pFrame->after(kSnapshotPeriodMs, [this] {
        // This timer has fired, so its id is dropped. The next one is armed before onTimerOut()
        // runs, so that a clearResource() reached from there finds an id to cancel.
        m_nSnapshotTimer = 0;
        armSnapshotTimer();
        onTimerOut();
    });
}

ZQ_AlarmMontionWndDraw* ZQ_AS_MontionDetectWnd::editor() const { return ui->widget_md_video; }

// Changes the record fields alone; the form follows at the next updateTheUI(). An index outside 0
// to 3 is ignored.
void ZQ_AS_MontionDetectWnd::setArea(int index, const Area& area)
{
    if (index < 0 || index >= kAreaCount)
        return;
    m_nAreaOn[index] = area.on;
    m_nSensitivity[index] = area.sensitivity;
    m_nX[index] = area.x;
    m_nY[index] = area.y;
    m_nW[index] = area.w;
    m_nH[index] = area.h;
}

// An index outside 0 to 3 gives an area of zeros, which reads as switched off.
ZQ_AS_MontionDetectWnd::Area ZQ_AS_MontionDetectWnd::area(int index) const
{
    Area a;
    if (index < 0 || index >= kAreaCount)
        return a;
    a.on = m_nAreaOn[index];
    a.sensitivity = m_nSensitivity[index];
    a.x = m_nX[index];
    a.y = m_nY[index];
    a.w = m_nW[index];
    a.h = m_nH[index];
    return a;
}

QSize ZQ_AS_MontionDetectWnd::frameSizeOf(int resolutionCode)
{
    switch (resolutionCode) {
    case 0: return {160, 120};
    case 1: return {320, 240};
    case 2: return {640, 480};
    case 3: return {640, 360};
    case 4: return {1280, 720};
    case 5: return {1280, 960};
    case 6: return {1920, 1080};
    case 7: return {2304, 1296};
    default: return {320, 240};
    }
}

// Rectangles are not copied here because slot_wndRectChanged() has already stored them. The switch
// is normalised: a record value of 2 comes back as 1 if the box stays checked.
void ZQ_AS_MontionDetectWnd::getUIInput()
{
    for (int i = 0; i < kAreaCount; ++i) {
        m_nAreaOn[i] = m_bShownOn[i] ? 1 : 0;
        m_nSensitivity[i] = m_nShownSensitivity[i];
    }
}

void ZQ_AS_MontionDetectWnd::updateTheUI()
{
    QCheckBox* const checks[kAreaCount] = {ui->checkBox_p2p_wnd1, ui->checkBox_p2p_wnd2, ui->checkBox_p2p_wnd3,
                                           ui->checkBox_p2p_wnd4};
    QComboBox* const combos[kAreaCount] = {ui->comboBox_p2p_wnd1_sensitivity, ui->comboBox_p2p_wnd2_sensitivity,
                                           ui->comboBox_p2p_wnd3_sensitivity, ui->comboBox_p2p_wnd4_sensitivity};
    QLabel* const labels[kAreaCount] = {ui->label_wnd1_rect, ui->label_wnd2_rect, ui->label_wnd3_rect,
                                        ui->label_wnd4_rect};
    for (int i = 0; i < kAreaCount; ++i) {
        m_bShownOn[i] = m_nAreaOn[i] != 0;
        m_nShownSensitivity[i] = m_nSensitivity[i];
    }
    for (int i = 0; i < kAreaCount; ++i)
        checks[i]->setChecked(m_bShownOn[i]);
    // Setting a combo whose selection changes runs its slot (1, 5 or 9); the loaded value is put
    // back afterwards, so a sensitivity the combo only approximates (2, say) goes back as the
    // camera gave it until the user picks an entry.
    for (int i = 0; i < kAreaCount; ++i) {
        // On a new page the combo box stands on High and the value is 0, which is described as
        // Low. The selection changes, the slot stores 9, and the next line restores 0.
        combos[i]->setCurrentText(getSensitivityDescribe(m_nSensitivity[i]));
        m_nShownSensitivity[i] = m_nSensitivity[i];
    }
    const QSize frame = frameSizeOf(m_nResolution);
    ZQ_AlarmMontionWndDraw* draw = ui->widget_md_video;
    // The rectangles below are in pixels of this frame, so the editor gets the frame size first.
    draw->setVideoSize(frame.width(), frame.height());
    for (int i = 0; i < kAreaCount; ++i) {
        labels[i]->setText(rectText(m_nX[i], m_nY[i], m_nW[i], m_nH[i]));
        draw->resizeWnd(i, m_nX[i], m_nY[i], m_nW[i], m_nH[i]);
    }
    for (int i = 0; i < kAreaCount; ++i)
        draw->showWnd(i, m_nAreaOn[i] != 0);
    // The first area can be switched in every series, the other three just in series 5. A disabled
    // box keeps its loaded state, so getUIInput() still returns it.
    for (int i = 1; i < kAreaCount; ++i)
        checks[i]->setEnabled(m_nSeries == 5);
}

// The timer keeps running while these conditions fail, so requests resume at the next period once
// they hold again.
void ZQ_AS_MontionDetectWnd::onTimerOut()
{
    if (!m_bPointerOver || m_pCamera == nullptr || !isVisible())
        return;
    m_pCamera->startAction(ACTION_GET_SNAPSHOT, nullptr);
}

// A null or empty reply is passed on as an empty array, so it also reaches the editor. If a second
// reply arrives before the queued slot runs, its bytes replace the first and both runs decode the
// newer picture.
void ZQ_AS_MontionDetectWnd::slot_recevieMsgCallBack(const QString& /*sDID*/, int nMsgType, const char* pMsg,
                                                     int nMsgSize, void* pUser)
{
    if (!m_pFrame->accepts(nMsgType, pUser))
        return;
    // Copied here, decoded after the device library's thread has been released.
    m_snapshotBytes = pMsg != nullptr && nMsgSize > 0 ? QByteArray(pMsg, nMsgSize) : QByteArray();
    emit sig_updatePic();
}

void ZQ_AS_MontionDetectWnd::slot_updatePic()
{
    QString error;
    m_snapshot = ZQ_PictureLoader::loadWholeJpeg(m_snapshotBytes, ZQ_PictureLoader::kDefaultMaxPixels, &error);
    if (m_snapshot.isNull() && !m_snapshotBytes.isEmpty())
        qDebug() << "motion page: snapshot of" << m_snapshotBytes.size() << "bytes not shown:" << error;
    // Passed on even when null, so a failed snapshot replaces the earlier picture instead of
    // leaving a stale one.
    ui->widget_md_video->slot_updateImage(m_snapshot);
}

void ZQ_AS_MontionDetectWnd::slot_saveOnePic(QPixmap /*img*/, QRect /*rect*/)
{
    QLabel* const labels[kAreaCount] = {ui->label_wnd1_rect, ui->label_wnd2_rect, ui->label_wnd3_rect,
                                        ui->label_wnd4_rect};
    for (int i = 0; i < kAreaCount; ++i) {
        m_nX[i] = m_nY[i] = m_nW[i] = m_nH[i] = 0;
        labels[i]->setText(rectText(0, 0, 0, 0));
    }
}

// Groups the value into bands: 2 is High, 5 is Middle, and anything outside 1 to 6, including 0
// and negative values, is Low.
QString ZQ_AS_MontionDetectWnd::getSensitivityDescribe(int nValue)
{
    if (nValue >= 1 && nValue <= 3)
        return m_sensitivityTexts.value(0);
    if (nValue >= 4 && nValue <= 6)
        return m_sensitivityTexts.value(1);
    return m_sensitivityTexts.value(2);
}

// Gives one value for each band, chosen so that getSensitivityDescribe() leads back to the same
// entry. An index of -1, meaning no selection, gives 1.
int ZQ_AS_MontionDetectWnd::getSensitivityValueByIndex(int nIndex)
{
    switch (nIndex) {
    case 1: return 5;
    case 2: return 9;
    default: return 1;
    }
}

void ZQ_AS_MontionDetectWnd::slot_wndRectChanged(int index, QRect rect)
{
    if (index < 0 || index >= kAreaCount)
        return;
    m_nX[index] = rect.left();
    m_nY[index] = rect.top();
    // QRect::right() is the last column inside the rectangle, hence the 1: left 10 and right 109
    // give a width of 100. The sum is done in 64 bits because extreme edges would overflow an int.
    m_nW[index] = clampToInt(int64_t(rect.right()) - rect.left() + 1);
    m_nH[index] = clampToInt(int64_t(rect.bottom()) - rect.top() + 1);
    qDebug() << "motion area" << index << "now" << rect;
}

void ZQ_AS_MontionDetectWnd::slot_showTip(const QString& sMsg) { ZQ_AppManager::Instance()->showTipDlg(sMsg); }

void ZQ_AS_MontionDetectWnd::slot_btnRefreshClicked() {}

void ZQ_AS_MontionDetectWnd::slot_btnSaveClicked() {}

// The record field stays as it was until getUIInput(), but the editor shows or hides the area at
// once.
void ZQ_AS_MontionDetectWnd::checkboxClicked(int index, bool bChecked)
{
    m_bShownOn[index] = bChecked;
    ui->widget_md_video->showWnd(index, bChecked);
}

void ZQ_AS_MontionDetectWnd::slot_checkbox1Clicked(bool bChecked) { checkboxClicked(0, bChecked); }
void ZQ_AS_MontionDetectWnd::slot_checkbox2Clicked(bool bChecked) { checkboxClicked(1, bChecked); }
void ZQ_AS_MontionDetectWnd::slot_checkbox3Clicked(bool bChecked) { checkboxClicked(2, bChecked); }
void ZQ_AS_MontionDetectWnd::slot_checkbox4Clicked(bool bChecked) { checkboxClicked(3, bChecked); }

// Also runs when updateTheUI() moves the selection, which is why that method restores the loaded
// value afterwards.
void ZQ_AS_MontionDetectWnd::comboxIndexChanged(int index, int nIndex)
{
    m_nShownSensitivity[index] = getSensitivityValueByIndex(nIndex);
}

void ZQ_AS_MontionDetectWnd::slot_combox1IndexChanged(int nIndex) { comboxIndexChanged(0, nIndex); }
void ZQ_AS_MontionDetectWnd::slot_combox2IndexChanged(int nIndex) { comboxIndexChanged(1, nIndex); }
void ZQ_AS_MontionDetectWnd::slot_combox3IndexChanged(int nIndex) { comboxIndexChanged(2, nIndex); }
void ZQ_AS_MontionDetectWnd::slot_combox4IndexChanged(int nIndex) { comboxIndexChanged(3, nIndex); }

void ZQ_AS_MontionDetectWnd::slot_updateLanguage()
{
    ui->retranslateUi(this);
    fillSensitivityTexts();
    // Entries are renamed in place. Clearing and refilling would move the selection, run the
    // sensitivity slots and lose a loaded value such as 2. The entries must equal
    // m_sensitivityTexts, since updateTheUI() selects by text.
    for (QComboBox* combo : {ui->comboBox_p2p_wnd1_sensitivity, ui->comboBox_p2p_wnd2_sensitivity,
                             ui->comboBox_p2p_wnd3_sensitivity, ui->comboBox_p2p_wnd4_sensitivity})
        for (int i = 0; i < m_sensitivityTexts.size() && i < combo->count(); ++i)
            combo->setItemText(i, m_sensitivityTexts[i]);
}

void ZQ_AS_MontionDetectWnd::enterEvent(QEvent* event)
{
    m_bPointerOver = true;
    QWidget::enterEvent(event);
}

void ZQ_AS_MontionDetectWnd::leaveEvent(QEvent* event)
{
    // Moving onto a child control is no leaving.
    if (!rect().contains(mapFromGlobal(QCursor::pos())))
        m_bPointerOver = false;
    QWidget::leaveEvent(event);
}

void ZQ_AS_MontionDetectWnd::hideEvent(QHideEvent* event)
{
    // A page that is hidden under the pointer may get no leave event, so the flag is dropped here
    // as well.
    m_bPointerOver = false;
    QWidget::hideEvent(event);
}

void ZQ_AS_MontionDetectWnd::closeEvent(QCloseEvent* event)
{
    m_bPointerOver = false;
    QWidget::closeEvent(event);
}

void ZQ_AS_MontionDetectWnd::changeEvent(QEvent* event)
{
    if (ZQ_SettingsFrame::isLanguageChange(event))
        slot_updateLanguage();
    QWidget::changeEvent(event);
}

void ZQ_AS_MontionDetectWnd::mousePressEvent(QMouseEvent* event) { QWidget::mousePressEvent(event); }
void ZQ_AS_MontionDetectWnd::mouseReleaseEvent(QMouseEvent* event) { QWidget::mouseReleaseEvent(event); }
void ZQ_AS_MontionDetectWnd::mouseDoubleClickEvent(QMouseEvent* event) { QWidget::mouseDoubleClickEvent(event); }
void ZQ_AS_MontionDetectWnd::mouseMoveEvent(QMouseEvent* event) { QWidget::mouseMoveEvent(event); }
void ZQ_AS_MontionDetectWnd::resizeEvent(QResizeEvent* event) { QWidget::resizeEvent(event); }
void ZQ_AS_MontionDetectWnd::showEvent(QShowEvent* event) { QWidget::showEvent(event); }

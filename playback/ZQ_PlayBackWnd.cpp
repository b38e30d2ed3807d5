/*
 * The page keeps the current day, the device folder, the picture or video mode and the SD record
 * type, and turns each click into a load call on one of the widgets on the right. A camera press
 * on the local side sets the folder and loads from it; a date click stores the day and reloads
 * through the tree's selected row. Clicks on the SD side go through askSDFiles. The day is shared
 * by both tabs, so a date picked on one also applies to the next camera press on the other.
 */
#include "playback/ZQ_PlayBackWnd.h"

#include <QColor>
#include <QDir>
#include <QEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCharFormat>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "core/app/ZQ_AppManager.h"
#include "core/database/ZQ_DBManager.h"
#include "core/records/ZQ_GroupInfo.h"
#include "core/utils/ZQ_Utils.h"
#include "devicetree/CDeviceTree.h"
#include "devicetree/CDeviceTreeRow.h"
#include "playback/CPictureViewer.h"
#include "playback/ZQLocalRecordListWgt.h"
#include "playback/ZQSDCardRecordPlayer.h"
#include "ui_ZQ_PlayBackWnd.h"

namespace {

// The one text form of a day on this page; the viewers, the recording list and the SD-card player
// are all handed the day in it.
const char* const kDayFormat = "yyyy-MM-dd";

// The layout and the tree are children of the background widget, which deletes them, so the page
// keeps plain pointers to its trees.
CDeviceTree* treeIn(QWidget* background, const char* name)
{
    auto* layout = new QVBoxLayout(background);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* tree = new CDeviceTree(background);
    tree->setObjectName(QString::fromLatin1(name));
    layout->addWidget(tree);
    return tree;
}

} // namespace

ZQ_PlayBackWnd::ZQ_PlayBackWnd(QWidget* parent)
    : CCustomizedWidget(parent)
    , ui(new Ui::ZQ_PlayBackWnd)
{
    ui->setupUi(this);
    // Read before retranslateTheUI first changes the minimum width. Read later, it would give the
    // width of some language's titles instead of the form's own lower limit.
    m_nDevicePaneWidth = ui->tabWidget_deviceList->minimumWidth();
    m_strCurrentDay = QDate::currentDate().toString(kDayFormat);
    m_strDeviceDir.clear();
    m_bPictureMode = true;
    // Stays 3 until one of the two SD radio buttons is clicked, which stores 1 or 2. The value
    // goes with each SD query.
    m_nSDRecordType = 3;

    m_pLocalTree = treeIn(ui->widget_localTreeBg, "localDeviceTree");
    m_pSDCardTree = treeIn(ui->widget_sdTreeBg, "sdCardDeviceTree");
    // The signal is overloaded, so qOverload picks the version that carries the camera. Both trees
    // emit the same signal, and separate slots tell the local side from the SD side.
    connect(m_pLocalTree, qOverload<ZQ_Camera*, void*>(&CDeviceTree::sig_leftPressed_device), this,
            &ZQ_PlayBackWnd::slot_leftPressed_device);
    connect(m_pSDCardTree, qOverload<ZQ_Camera*, void*>(&CDeviceTree::sig_leftPressed_device), this,
            &ZQ_PlayBackWnd::slot_leftPressed_device_sd);
    connect(ZQ_DeviceManger::instance(), &ZQ_DeviceManger::sig_cameraRemoved, this,
            &ZQ_PlayBackWnd::slot_cameraRemoved);

    ZQ_Utils::SetWidgetCSSStyle(this, ZQ_AppManager::getStyleDir() + QDir::separator() + "playback.css", true);

    connect(ui->tabWidget_deviceList, &QTabWidget::tabBarClicked, this, &ZQ_PlayBackWnd::slot_tabClicked);
    connect(ui->calendarWidget_localRecord, &QCalendarWidget::clicked, this,
            &ZQ_PlayBackWnd::slot_localRecordCalenderWidgetClicked);
    connect(ui->calendarWidget_sdCardRecord, &QCalendarWidget::clicked, this,
            &ZQ_PlayBackWnd::slot_sdRecordCalenderWidgetClicked);
    connect(ui->radioButton_localPicture, &QRadioButton::clicked, this, &ZQ_PlayBackWnd::slot_radioBtnPictureClicked);
    connect(ui->radioButton_localVideo, &QRadioButton::clicked, this, &ZQ_PlayBackWnd::slot_radioBtnVideoClicked);
    connect(ui->radioButton_sdRecordPlan, &QRadioButton::clicked, this,
            &ZQ_PlayBackWnd::slot_radioBtnSDRecordPlanClicked);
    connect(ui->radioButton_sdRecordAlarm, &QRadioButton::clicked, this,
            &ZQ_PlayBackWnd::slot_radioBtnSDRecordAlarmClicked);
    // Two overloads of one signal drive the snapshot browser differently: the one with a folder
    // and a day loads images, the one with only a day updates its table.
    connect(this, qOverload<QString, QString>(&ZQ_PlayBackWnd::sig_searchLocalPicture), ui->widget_localPicture,
            &CPictureViewer::slot_loadImages);
    connect(this, qOverload<QString>(&ZQ_PlayBackWnd::sig_searchLocalPicture), ui->widget_localPicture,
            &CPictureViewer::slot_updateTable);

    // setChecked does not emit clicked, so slot_radioBtnPictureClicked does not run here and the
    // first load is done by hand below.
    ui->radioButton_localPicture->setChecked(true);
    if (!isLockedScreen()) {
        m_bPictureMode = true;
        ui->widget_localPicture->slot_loadImages(m_strDeviceDir, m_strCurrentDay);
        ui->stackedWidget_media->setCurrentIndex(0);
    }
    slot_updateDeviceList();
    if (!isLockedScreen()) {
        ui->stackedWidget_media->setCurrentIndex(0);
        ui->stackedWidget_right->setCurrentIndex(0);
    }
    slot_initCalendar();
    // slot_initCalendar has just moved both calendars one month ahead, and a second later this
    // call moves them back, so they end on the month they started with. The two calls belong
    // together: dropping one leaves the calendars a month off. With the page as context object,
    // the timer does nothing once the page is destroyed.
    QTimer::singleShot(1000, this, &ZQ_PlayBackWnd::slot_initCalendarToPreMonth);
    retranslateTheUI();
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
ZQ_PlayBackWnd::~ZQ_PlayBackWnd() = default;

QTabWidget* ZQ_PlayBackWnd::tabs() const { return ui->tabWidget_deviceList; }
CPictureViewer* ZQ_PlayBackWnd::pictureViewer() const { return ui->widget_localPicture; }
ZQLocalRecordListWgt* ZQ_PlayBackWnd::recordList() const { return ui->widget_localRecordList; }
ZQSDCardRecordPlayer* ZQ_PlayBackWnd::sdCardPlayer() const { return ui->widget_sdplayer; }

void ZQ_PlayBackWnd::fillDeviceTree(CDeviceTree* tree, bool p2pOnly)
{
    if (!tree)
        return;
    // The tree is rebuilt from nothing, so calling this again does not double its rows.
    tree->clear();
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    for (ZQ_GroupInfo* top : manager->getTopLevelGroup()) {
        // A group goes in before its sub-groups, because they are attached to it by its id. If the
        // tree returns null for a group, everything below that group is skipped.
        if (tree->onGroupAdded(top) == nullptr)
            continue;
        for (ZQ_GroupInfo* sub : manager->getTheSameFatherGroup(top->group_id)) {
            if (tree->onGroupAddedToFatherGroup(sub, sub->father_group_id) == nullptr)
                continue;
            for (ZQ_Camera* camera : sub->cameras) {
                // The filter works on cameras, not on groups: a sub-group whose cameras have isp2p
                // 0, 1 and 1 gets two rows, and one without P2P cameras still appears, empty.
                if (p2pOnly && (!camera || camera->getDeviceInfo().isp2p == 0))
                    continue;
                tree->onAddedRowToGroup(camera, sub);
            }
        }
    }
    tree->expandAll();
}

void ZQ_PlayBackWnd::slot_updateDeviceList()
{
    ui->calendarWidget_localRecord->setHorizontalHeaderFormat(QCalendarWidget::NoHorizontalHeader);
    ui->calendarWidget_localRecord->setGridVisible(true);
    // Refilling drops the tree's selection, while m_strDeviceDir and m_pLocalCamera stay. Until a
    // row is selected again, slot_reloadRecordFiles asks the user to choose a device.
    fillDeviceTree(m_pLocalTree, false);
    ui->calendarWidget_sdCardRecord->setHorizontalHeaderFormat(QCalendarWidget::NoHorizontalHeader);
    ui->calendarWidget_sdCardRecord->setGridVisible(true);
    fillDeviceTree(m_pSDCardTree, true);
}

void ZQ_PlayBackWnd::slot_leftPressed_device(ZQ_Camera* camera, void* pUser)
{
    if (isLockedScreen() || !camera)
        return;
    ZQ_DeviceInfo info = camera->getDeviceInfo();
    // Held through a QPointer, which turns null by itself if the camera object is destroyed.
    m_pLocalCamera = camera;
    m_strDeviceDir = ZQ_AppManager::Db()->GetSettingVaule(QString::fromLatin1(ZQ_SettingKey::RecordDir)) + QDir::separator() +
                     info.getFileFolderName();
    // Sent in both modes, so the snapshots are loaded even while the video list is in front. The
    // recording list is filled only in video mode, and switching to video later fills it through
    // slot_reloadRecordFiles.
    emit sig_searchLocalPicture(m_strDeviceDir, m_strCurrentDay);
    if (!m_bPictureMode)
        ui->widget_localRecordList->slot_loadFiles(camera, m_strDeviceDir, m_strCurrentDay);
}

void ZQ_PlayBackWnd::askSDFiles(int recordType, const QString& day, ZQ_Camera* camera)
{
    // A camera starts a new query on it; without one the player asks the camera it was last
    // given, if any.
    if (camera)
        ui->widget_sdplayer->slot_getSDFiles(recordType, day, camera);
    else
        ui->widget_sdplayer->slot_getSDFilesByDate(recordType, day);
}

void ZQ_PlayBackWnd::slot_leftPressed_device_sd(ZQ_Camera* camera, void* pUser)
{
    if (isLockedScreen() || !camera)
        return;
    // Uses the day and type already stored, so a date or radio button chosen before the camera
    // still counts. Date and radio clicks pass no camera and rely on the one handed over here.
    askSDFiles(m_nSDRecordType, m_strCurrentDay, camera);
}

void ZQ_PlayBackWnd::slot_cameraRemoved(ZQ_Camera* camera)
{
    // Not behind the lock: the camera goes whether or not the screen is locked.
    if (!camera)
        return;
    // Both trees, the player and the recording list are told whichever tab is in front, since each
    // may have been given this camera.
    m_pLocalTree->onCameraRemoved(camera);
    m_pSDCardTree->onCameraRemoved(camera);
    ui->widget_sdplayer->dropCamera(camera);
    ui->widget_localRecordList->dropCamera(camera);
    // Reached only for the camera whose folder the local side shows; removing another one leaves
    // the displayed day alone. The folder is cleared too, so that a later click cannot load from
    // it again.
    if (camera == m_pLocalCamera) {
        // Its folder stays on the disk, but the page no longer offers it.
        m_pLocalCamera = nullptr;
        m_strDeviceDir.clear();
        ui->widget_localPicture->slot_clearTable();
        ui->widget_localRecordList->slot_clearTable();
    }
}

void ZQ_PlayBackWnd::slot_tabClicked(int nIndex)
{
    if (isLockedScreen())
        return;
    // The tab's index is used directly as the page's index, so tabs and stack pages must keep the
    // same order. A click on the bar beside the tabs arrives as -1 and changes nothing.
    if (nIndex >= 0 && nIndex < ui->stackedWidget_right->count())
        ui->stackedWidget_right->setCurrentIndex(nIndex);
}

void ZQ_PlayBackWnd::slot_localRecordCalenderWidgetClicked(QDate date)
{
    if (isLockedScreen() || !m_pLocalTree)
        return;
    // Stored before the reload, which reads the day from this member.
    m_strCurrentDay = date.toString(kDayFormat);
    slot_reloadRecordFiles();
}

void ZQ_PlayBackWnd::slot_sdRecordCalenderWidgetClicked(QDate date)
{
    if (isLockedScreen())
        return;
    m_strCurrentDay = date.toString(kDayFormat);
    emit sig_searchSDVideo(m_nSDRecordType, m_strCurrentDay);
    // The signal above only announces the search; this call is what asks the player. The null
    // camera keeps it on the one it already has.
    askSDFiles(m_nSDRecordType, m_strCurrentDay, nullptr);
}

void ZQ_PlayBackWnd::slot_radioBtnPictureClicked(bool bChecked)
{
    if (isLockedScreen())
        return;
    m_bPictureMode = true;
    if (bChecked)
        ui->widget_localPicture->slot_loadImages(m_strDeviceDir, m_strCurrentDay);
    ui->stackedWidget_media->setCurrentIndex(0);
}

void ZQ_PlayBackWnd::slot_radioBtnVideoClicked(bool bChecked)
{
    if (isLockedScreen())
        return;
    // Must be set before slot_reloadRecordFiles, which uses it to choose between snapshots and
    // recordings.
    m_bPictureMode = false;
    if (bChecked) {
        slot_reloadRecordFiles();
        // Page 2 holds the recording list and page 0 the snapshot browser. The page changes even
        // when the reload ended early, in which case the list is empty.
        ui->stackedWidget_media->setCurrentIndex(2);
    }
}

void ZQ_PlayBackWnd::slot_radioBtnSDRecordPlanClicked(bool bChecked)
{
    if (isLockedScreen())
        return;
    // The type is stored as well as sent, so later date clicks and camera presses keep asking for
    // it.
    m_nSDRecordType = 1;
    emit sig_searchSDVideo(m_nSDRecordType, m_strCurrentDay);
    askSDFiles(m_nSDRecordType, m_strCurrentDay, nullptr);
}

void ZQ_PlayBackWnd::slot_radioBtnSDRecordAlarmClicked(bool bChecked)
{
    if (isLockedScreen())
        return;
    m_nSDRecordType = 2;
    emit sig_searchSDVideo(m_nSDRecordType, m_strCurrentDay);
    askSDFiles(m_nSDRecordType, m_strCurrentDay, nullptr);
}

void ZQ_PlayBackWnd::slot_reloadRecordFiles()
{
    // Emptied first, so that each early return below leaves an empty list and not the files of the
    // previous day or device.
    ui->widget_localRecordList->slot_clearTable();
    const QList<QTreeWidgetItem*> selected = m_pLocalTree->selectedItems();
    if (selected.isEmpty()) {
        ZQ_AppManager::Instance()->showTipDlg(tr("Please choose one device!"));
        return;
    }
    QTreeWidgetItem* item = selected.first();
    // Items of another type have no camera to load from; the method ends quietly, without the tip
    // shown for an empty selection.
    if (item->type() != 1002)
        return;
    // The camera hangs on the row widget in column 0, not on the tree item. A missing widget or
    // one of another class makes the cast null, which ends in the same return as a row without a
    // camera.
    auto* row = qobject_cast<CDeviceTreeRow*>(m_pLocalTree->itemWidget(item, 0));
    ZQ_Camera* camera = row ? row->getCamera() : nullptr;
    if (!camera)
        return;
    if (m_bPictureMode) {
        emit sig_searchLocalPicture(m_strCurrentDay);
        // Picture mode uses the folder stored by the last press; only the video branch below works
        // it out again from the selected row.
        ui->widget_localPicture->slot_loadImages(m_strDeviceDir, m_strCurrentDay);
        return;
    }
    ZQ_DeviceInfo info = camera->getDeviceInfo();
    // Camera and folder are stored together, because slot_cameraRemoved compares the camera to
    // decide whether the folder must go.
    m_pLocalCamera = camera;
    m_strDeviceDir = ZQ_AppManager::getRecordDir() + QDir::separator() + info.getFileFolderName();
    emit sig_searchLocalVideo(m_strCurrentDay);
    ui->widget_localRecordList->slot_loadFiles(camera, m_strDeviceDir, m_strCurrentDay);
}

void ZQ_PlayBackWnd::slot_initCalendar()
{
    for (QCalendarWidget* c : {ui->calendarWidget_localRecord, ui->calendarWidget_sdCardRecord}) {
        c->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        c->showNextMonth();
    }
}

void ZQ_PlayBackWnd::slot_initCalendarToPreMonth()
{
    ui->calendarWidget_localRecord->showPreviousMonth();
    ui->calendarWidget_sdCardRecord->showPreviousMonth();
}

bool ZQ_PlayBackWnd::calendarLanguage(int languageType, QLocale::Language* language)
{
    // The value of the language setting is the index, so the order of the entries must not change:
    // 3 gives German and 9 Japanese, while 0 and 10 both give Chinese. Values from 0 to 10 are
    // accepted; for others the output stays untouched.
    static const QLocale::Language table[] = {
        QLocale::Chinese, QLocale::English,    QLocale::French,  QLocale::German,    QLocale::Korean,  QLocale::Portuguese,
        QLocale::Russian, QLocale::Spanish,    QLocale::Hungarian, QLocale::Japanese, QLocale::Chinese,
    };
    if (languageType < 0 || languageType >= int(sizeof table / sizeof table[0]))
        return false;
    *language = table[languageType];
    return true;
}

void ZQ_PlayBackWnd::retranslateTheUI()
{
    ui->retranslateUi(this);
    // Both tabs' titles whole, also in a language whose titles need more than the form's width:
    // the pane is as wide as its tab bar wants, and never narrower than the form says.
    QTabWidget* tabs = ui->tabWidget_deviceList;
    // Measured after retranslateUi, so the hint belongs to the new titles. With a form width of
    // 240, tabs that want 310 give 310 and tabs that want 200 give 240. Setting minimum and
    // maximum alike fixes the width.
    const int paneWidth = std::max(m_nDevicePaneWidth, tabs->tabBar()->sizeHint().width());
    tabs->setMinimumWidth(paneWidth);
    tabs->setMaximumWidth(paneWidth);
    QLocale::Language language;
    // For an unknown setting the calendars keep their present locale; texts and pane width are
    // already updated.
    if (!calendarLanguage(ZQ_AppManager::getLanguage(), &language))
        return;
    const QLocale locale(language, QLocale::AnyCountry);
    ui->calendarWidget_localRecord->setLocale(locale);
    ui->calendarWidget_sdCardRecord->setLocale(locale);
}

void ZQ_PlayBackWnd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateTheUI();
    CCustomizedWidget::changeEvent(event);
}

void ZQ_PlayBackWnd::slot_showTip(QString sMsg)
{
    ZQ_AppManager::Instance()->showTipDlg(sMsg);
}

void ZQ_PlayBackWnd::slot_btnLocalRecordClicked()
{
    ui->stackedWidget_media->setCurrentIndex(0);
    ui->stackedWidget_right->setCurrentIndex(0);
}

void ZQ_PlayBackWnd::slot_btnSDCardRecordClicked()
{
    ui->stackedWidget_right->setCurrentIndex(1);
}

void ZQ_PlayBackWnd::slot_btnYunRecordClicked()
{
    ui->stackedWidget_right->setCurrentIndex(2);
}

void ZQ_PlayBackWnd::recoverTheCalendarColor()
{
    // Given a null date, QCalendarWidget drops the formats of all dates at once, so no list of
    // marked days is needed.
    ui->calendarWidget_localRecord->setDateTextFormat(QDate(), QTextCharFormat());
}

void ZQ_PlayBackWnd::loadRecordDayMarks(ZQ_Camera* camera)
{
    if (!camera)
        return;
    // One answer per month and type: the month as yyyymm and one flag per day, '1' for a day
    // with recordings. Answers that do not parse, and flags past the month's end, are skipped.
    for (const QMap<QString, QString>& month : camera->getRecordDays()) {
        bool okDate = false, okType = false;
        const int yyyymm = month.value(QStringLiteral("date")).toInt(&okDate);
        const int type = month.value(QStringLiteral("type")).toInt(&okType);
        if (!okDate || !okType || (type != 1 && type != 2))
            continue;
        // Division and remainder split the number: 202402 gives year 2024 and month 2. A month
        // such as 13 makes the date invalid and the answer is skipped.
        const QDate first(yyyymm / 100, yyyymm % 100, 1);
        if (!first.isValid())
            continue;
        QTextCharFormat format;
        // Type 1 marks green and type 2 red. A later format replaces an earlier one, so a day
        // flagged in both types keeps the colour of the answer read last.
        format.setBackground(type == 1 ? QColor(Qt::green) : QColor(Qt::red));
        const QString flags = month.value(QStringLiteral("days"));
        // Without this limit addDays would run into the next month: 31 flags for a February of 29
        // days would also colour the first two days of March.
        const int days = std::min(int(flags.size()), first.daysInMonth());
        for (int i = 0; i < days; ++i) {
            // The first flag stands for day 1, so "0110" marks days 2 and 3.
            if (flags.at(i) == QLatin1Char('1'))
                ui->calendarWidget_sdCardRecord->setDateTextFormat(first.addDays(i), format);
        }
    }
}

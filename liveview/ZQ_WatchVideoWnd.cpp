/*
 * Joins a device tree to a wall of video tiles and turns tree gestures, buttons and calls from
 * other windows into actions on both. Groups and cameras come from ZQ_DeviceManger; the tree only
 * mirrors them and is updated row by row after the manager has changed. A menu choice travels as
 * an integer in the QAction's data and is carried out once the menu has closed. The start button's
 * picture is worked out afresh from the wall whenever it may have changed. The slots wired to the
 * page's own buttons do nothing on a locked screen.
 */
#include "liveview/ZQ_WatchVideoWnd.h"

#include <QCursor>
#include <QDebug>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>

#include "alarmsettings/ZQ_DeviceAlarmSetDlg.h"
#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "core/app/ZQ_AppManager.h"
#include "core/app/ZQ_UiServices.h"
#include "core/records/ZQ_GroupInfo.h"
#include "core/utils/ZQ_Utils.h"
#include "devicetree/CDeviceTree.h"
#include "devicetree/CGroupRowWgt.h"
#include "enrolment/ZQ_AddDeviceDlg.h"
#include "enrolment/ZQ_DeviceEditDlg.h"
#include "liveview/ZQ_MutiVideoWnd.h"
#include "liveview/ZQ_RGBVideoPlayer.h"
#include "localsettings/ZQ_LocalPlanRecordDlg.h"
#include "remotesettings/ZQ_DeviceAdvanceSetDlg.h"
#include "widgets/ZQ_StatePicture.h"
#include "ui_ZQ_WatchVideoWnd.h"

using ZQ_LivePageRules::DeviceAction;

namespace {

// Runs a dialog on a camera with exec(). When the device manager removes the camera meanwhile
// (its device deleted), the dialog and any dialog it opened over it close: none goes on with a
// camera that is about to be destroyed.
void execOnCamera(QDialog* dlg, ZQ_Camera* camera)
{
    // The dialog is the connection's context object, so the connection ends with the dialog and
    // the lambda cannot run on a destroyed one.
    QObject::connect(ZQ_DeviceManger::instance(), &ZQ_DeviceManger::sig_cameraRemoved, dlg,
                     [dlg, camera](ZQ_Camera* gone) {
                         if (gone != camera)
                             return;
                         // findChildren searches the whole tree below dlg, so dialogs nested
                         // several levels deep are found, provided each has dlg among its
                         // ancestors. They are rejected before dlg itself, which lets their nested
                         // exec() loops end as well.
                         for (QDialog* inner : dlg->findChildren<QDialog*>())
                             if (inner->isVisible())
                                 inner->reject();
                         dlg->reject();
                     });
    // Blocks until the dialog closes. The camera may be gone by then, so callers must not use it
    // after this returns.
    dlg->exec();
}

constexpr const char* kMenuIconCommon = "./skins/MainSkin/01.png";
constexpr const char* kMenuIconRename = "./skins/MainSkin/17.png";
constexpr const char* kMenuIconDelete = "./skins/MainSkin/18.png";

// Group menu entries; the action kept in each QAction's data.
enum GroupAction { AddGroup = 1, AddDevice, RenameGroup, DeleteGroup };

// The two top-level branches. Their menu offers only a new sub-group, because devices hang under
// sub-groups.
bool isTopLevelGroup(int id) { return id == ZQ_DeviceManger::kP2PGroup || id == ZQ_DeviceManger::kAddressGroup; }
bool isDefaultSubGroup(int id)
{
    // The default sub-group of each branch. It takes devices but offers neither rename nor delete.
    return id == ZQ_DeviceManger::kDefaultP2PGroup || id == ZQ_DeviceManger::kDefaultAddressGroup;
}

// Opens the menu at the cursor and answers the entry chosen, however it was triggered.
QAction* runMenu(QMenu* menu)
{
    // The triggered signal is recorded besides exec()'s answer, since exec() returns null when an
    // entry was triggered in some other way than through the open menu. Null from both means the
    // user dismissed it. The lambda writes to this local, so a menu is meant for one run and must
    // not be triggered after the function returns. The action belongs to the menu, which must
    // outlive its use.
    QAction* chosen = nullptr;
    QObject::connect(menu, &QMenu::triggered, menu, [&chosen](QAction* action) { chosen = action; });
    QAction* answered = menu->exec(QCursor::pos());
    return chosen != nullptr ? chosen : answered;
}

}  // namespace

// Builds the form, then the wall, and only then connects signals and fills the tree, because
// connectSlots uses both widgets. The button texts and picture come last, when the wall can be
// asked whether something plays.
ZQ_WatchVideoWnd::ZQ_WatchVideoWnd(QWidget* parent) : CCustomizedWidget(parent), ui(new Ui::ZQ_WatchVideoWnd)
{
    ui->setupUi(this);

    m_pMutiVideoWnd = new ZQ_MutiVideoWnd(this);
    m_pMutiVideoWnd->swichWnd(16);
    auto* wallLayout = new QHBoxLayout(ui->widget_mutiVideo);
    wallLayout->setContentsMargins(0, 0, 0, 0);
    wallLayout->setSpacing(0);
    wallLayout->addWidget(m_pMutiVideoWnd);
    ui->video_stackwidget->setCurrentIndex(0);
    // Registers the page with the players. The destructor has to take this back, since the pointer
    // is not cleared by itself.
    ZQ_RGBVideoPlayer::setLivePage(this);

    connectSlots();
    ZQ_Utils::SetWidgetCSSStyle(this, getStyleDir() + QDir::separator() + QStringLiteral("watch_video.css"), true);
    LoadDeviceListData();
    // A camera the device manager removes leaves the wall and the tree at once, however it was
    // removed (the edit dialog also tells the page, which then finds nothing left to do).
    connect(ZQ_DeviceManger::instance(), &ZQ_DeviceManger::sig_cameraRemoved, this, [this](ZQ_Camera* camera) {
        m_pMutiVideoWnd->stopVideo(camera);
        ui->treeWidget_device_list->onCameraRemoved(camera);
    });
    // The wall was put in layout 16 above. It goes down to a single tile only when the screen is
    // not locked, so a page created under the lock stays at 16.
    if (!isLockedScreen())
        m_pMutiVideoWnd->swichWnd(1);
    slot_updateLanguage();
    slot_updateUIButtonStatus();
}

ZQ_WatchVideoWnd::~ZQ_WatchVideoWnd()
{
    // Cleared before the wall is deleted, so the registered pointer no longer leads to a page that
    // is being taken apart.
    ZQ_RGBVideoPlayer::setLivePage(nullptr);
    // Deleted by hand while the page's own members still exist; left to Qt, it would go only in
    // the base class destructor, after them. A deleted widget leaves its parent's child list, so
    // it is not deleted twice.
    delete m_pMutiVideoWnd;
    m_pMutiVideoWnd = nullptr;
}

CDeviceTree* ZQ_WatchVideoWnd::deviceTree() const
{
    return ui->treeWidget_device_list;
}

// Must run once, after setupUi and after the wall exists: a second call would double every
// connection and run each slot twice. The buttons are wired to pressed and not clicked, so they
// act as soon as the mouse goes down.
void ZQ_WatchVideoWnd::connectSlots()
{
    connect(ui->btnAdd, &QPushButton::pressed, this, &ZQ_WatchVideoWnd::slot_btnAddCameraClicked);
    connect(ui->btnSwitch1, &QPushButton::pressed, this, &ZQ_WatchVideoWnd::slot_btnSwitchOneWndClicked);
    connect(ui->btnSwitch4, &QPushButton::pressed, this, &ZQ_WatchVideoWnd::slot_btnSwitchFourWndClicked);
    connect(ui->btnSwitch16, &QPushButton::pressed, this, &ZQ_WatchVideoWnd::slot_btnSwitchNineWndClicked);
    connect(ui->btnSwitchM, &QPushButton::pressed, this, &ZQ_WatchVideoWnd::slot_btnSwitchMoreWndClicked);
    connect(ui->btnFullScreen, &QPushButton::pressed, this, &ZQ_WatchVideoWnd::slot_btnFullScreenClicked);
    connect(ui->btnStart, &QPushButton::pressed, this, &ZQ_WatchVideoWnd::slot_btnPlayClicked);

    CDeviceTree* tree = ui->treeWidget_device_list;
    connect(tree, &CDeviceTree::signalGroupRButtonClicked, this, &ZQ_WatchVideoWnd::slot_groupRButtonClicked);
    // qOverload selects the form of the signal that carries a camera and a user pointer.
    connect(tree, qOverload<ZQ_Camera*, void*>(&CDeviceTree::sig_leftPressed_device), this,
            &ZQ_WatchVideoWnd::slot_leftPressed_device);
    connect(tree, &CDeviceTree::sig_rightPressed_device, this, &ZQ_WatchVideoWnd::slot_rightPressed_device);
    connect(tree, &CDeviceTree::sig_leftDoubleClicked_device, this, &ZQ_WatchVideoWnd::slot_leftDoubleClicked_device);
    connect(tree, &CDeviceTree::signalGroupEditFinished, this, &ZQ_WatchVideoWnd::slot_ignoreGroup);
    connect(tree, &CDeviceTree::signalGroupItemClicked, this, &ZQ_WatchVideoWnd::slot_ignoreGroup);
    connect(tree, &CDeviceTree::signalGroupItemDoubleClicked, this, &ZQ_WatchVideoWnd::slot_ignoreGroup);
    connect(tree, &CDeviceTree::sig_leftReleased_device, this, &ZQ_WatchVideoWnd::slot_ignoreDevice);
    connect(tree, &CDeviceTree::sig_rightReleased_device, this, &ZQ_WatchVideoWnd::slot_ignoreDevice);
    connect(tree, &CDeviceTree::sig_rightDoubleClicked_device, this, &ZQ_WatchVideoWnd::slot_ignoreDevice);
    connect(tree, &CDeviceTree::sig_doubleClicked_device, this, &ZQ_WatchVideoWnd::slot_ignoreDevice);

    connect(m_pMutiVideoWnd, &ZQ_MutiVideoWnd::sig_videoStatusChanged, this, &ZQ_WatchVideoWnd::slot_videoStatusChanged);
    connect(m_pMutiVideoWnd, &ZQ_MutiVideoWnd::sig_doubleClickedItem, this, &ZQ_WatchVideoWnd::slot_ignoreWallItem);
    connect(m_pMutiVideoWnd, &ZQ_MutiVideoWnd::sig_mousePressedItem, this, &ZQ_WatchVideoWnd::slot_ignoreWallItem);
    connect(m_pMutiVideoWnd, &ZQ_MutiVideoWnd::sig_mouseReleasedItem, this, &ZQ_WatchVideoWnd::slot_ignoreWallItem);
    connect(m_pMutiVideoWnd, &ZQ_MutiVideoWnd::sig_quitFullScreen, this, &ZQ_WatchVideoWnd::slot_ignoreWall);
}

// Rebuilds the tree from the manager, clearing it first so that a repeated call does not duplicate
// rows. Each father is added before its sub-groups and each sub-group before its cameras, because
// a row is placed under one that already exists.
void ZQ_WatchVideoWnd::LoadDeviceListData()
{
    CDeviceTree* tree = ui->treeWidget_device_list;
    tree->clear();
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    for (ZQ_GroupInfo* top : manager->getTopLevelGroup()) {
        tree->onGroupAdded(top);
        for (ZQ_GroupInfo* sub : manager->getTheSameFatherGroup(top->group_id)) {
            tree->onGroupAddedToFatherGroup(sub, top->group_id);
            for (ZQ_Camera* camera : sub->cameras)
                tree->onAddedRowToGroup(camera, sub);
        }
    }
    tree->expandAll();
}

// Walks the manager's groups in the same nested order as LoadDeviceListData and keeps the cameras
// that are connected now. The list is a snapshot: a camera that connects later is not in it.
QList<ZQ_Camera*> ZQ_WatchVideoWnd::connectedCamerasInTreeOrder() const
{
    QList<ZQ_Camera*> cameras;
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    for (ZQ_GroupInfo* top : manager->getTopLevelGroup())
        for (ZQ_GroupInfo* sub : manager->getTheSameFatherGroup(top->group_id))
            for (ZQ_Camera* camera : sub->cameras)
                if (camera != nullptr && camera->isConnectOK())
                    cameras.append(camera);
    return cameras;
}

// ---------------------------------------------------------------- operations of other windows

void ZQ_WatchVideoWnd::slot_btnLockAppClicked()
{
    if (isLockedScreen())
        return;
    // The arg calls bind tighter than the plus sign, so each sentence fills the %1 of its own
    // half.
    const QString text = tr("<h1> %1 </h1>").arg(tr("You lock screen succeed!"))
                         + tr("<p><h4> %1 </h4>").arg(tr("You need input password when you operate the app next time"));
    ZQ_AppManager::ShowMessageBoxInfo(text);
    // The flag is set after the message call returns, so the lock tests in this page still pass
    // until then.
    ZQ_AppManager::Instance()->setScreenLocked(true);
}

void ZQ_WatchVideoWnd::slot_btnLocalPlanRecordClicked()
{
    if (isLockedScreen())
        return;
    ShowLocalPlanRecordDlg();
}

void ZQ_WatchVideoWnd::ShowLocalPlanRecordDlg()
{
    ZQ_LocalPlanRecordDlg dlg(nullptr);
    dlg.exec();
}

void ZQ_WatchVideoWnd::slot_btnPlayAllClicked() { PlayAllVideo(); }
void ZQ_WatchVideoWnd::slot_btnStopAllClicked() { StopAllVideo(); }

void ZQ_WatchVideoWnd::PlayAllVideo()
{
    // Cameras that are not connected are left out by the list and are not tried. With five in the
    // tree and two offline, three are handed to the wall.
    m_pMutiVideoWnd->startVideos(connectedCamerasInTreeOrder());
    slot_updateUIButtonStatus();
}

void ZQ_WatchVideoWnd::StopAllVideo()
{
    m_pMutiVideoWnd->stopAllVideo();
    slot_updateUIButtonStatus();
}

// These pass straight to the wall. They do not refresh the start button themselves; that happens
// when the wall emits sig_videoStatusChanged or the mouse next enters the page.
void ZQ_WatchVideoWnd::stopAllPlanRecord() { m_pMutiVideoWnd->stopAllPlanRecord(); }
bool ZQ_WatchVideoWnd::isHasCameraRecording() const { return m_pMutiVideoWnd->isHasCameraRecording(); }
void ZQ_WatchVideoWnd::playVideo(ZQ_Camera* camera) { m_pMutiVideoWnd->playVideo(camera); }
void ZQ_WatchVideoWnd::stopVideo(ZQ_Camera* camera) { m_pMutiVideoWnd->stopVideo(camera); }
void ZQ_WatchVideoWnd::slot_clearWndCamera(ZQ_Camera* camera) { m_pMutiVideoWnd->slot_clearWndCamera(camera); }
void ZQ_WatchVideoWnd::slot_stopAllWndAudioExceptIndex(int index) { m_pMutiVideoWnd->stopAllWndAudioExceptIndex(index); }
void ZQ_WatchVideoWnd::slot_stopAllWndTalkExceptIndex(int index) { m_pMutiVideoWnd->stopAllWndTalkExceptIndex(index); }

void ZQ_WatchVideoWnd::slot_succeedAddOneDevice(ZQ_Camera* device)
{
    if (device == nullptr)
        return;
    // The group is looked up from the id stored in the device, so that id must be set before this
    // slot is called.
    ZQ_GroupInfo* group = ZQ_DeviceManger::instance()->getGroupInfo(device->getDeviceInfo().dev_group_id);
    ui->treeWidget_device_list->onAddedRowToGroup(device, group);
}

void ZQ_WatchVideoWnd::slot_succeedDeleteOneDevice(ZQ_Camera* device)
{
    if (device == nullptr)
        return;
    // Playback is stopped before the row goes. When the manager has already reported the removal,
    // the constructor's handler has done the same work and this is a repeat.
    m_pMutiVideoWnd->stopVideo(device);
    ui->treeWidget_device_list->onDeviceRemoved(device);
}

// Compares the device's present group with the one it had before the edit. With old group 7 and
// present group 7, only the row is refreshed; with old 7 and present 9, the video is stopped and
// the row is taken out and added again under 9. The caller must pass the old id, because the
// device holds only the new one.
void ZQ_WatchVideoWnd::slot_succeedUpdateOneDevice(ZQ_Camera* device, int oldGroupId)
{
    if (device == nullptr)
        return;
    const int groupId = device->getDeviceInfo().dev_group_id;
    CDeviceTree* tree = ui->treeWidget_device_list;
    if (groupId == oldGroupId) {
        tree->onUpdateDevice(device);
        return;
    }
    m_pMutiVideoWnd->stopVideo(device);
    tree->onDeviceRemoved(device);
    tree->onAddedRowToGroup(device, ZQ_DeviceManger::instance()->getGroupInfo(groupId));
}

// ---------------------------------------------------------------- buttons

void ZQ_WatchVideoWnd::runAddDeviceDlg(int groupId)
{
    ZQ_AddDeviceDlg dlg(nullptr);
    // Zero or less means no group is preselected and the dialog keeps its own choice. The add
    // button passes 0, the group menu the id of the group clicked.
    if (groupId > 0)
        dlg.setGroup(groupId);
    dlg.exec();
}

void ZQ_WatchVideoWnd::slot_btnAddCameraClicked()
{
    if (isLockedScreen())
        return;
    runAddDeviceDlg(0);
}

void ZQ_WatchVideoWnd::slot_btnSwitchOneWndClicked()
{
    if (!isLockedScreen())
        m_pMutiVideoWnd->swichWnd(1);
}

void ZQ_WatchVideoWnd::slot_btnSwitchFourWndClicked()
{
    if (!isLockedScreen())
        m_pMutiVideoWnd->swichWnd(4);
}

void ZQ_WatchVideoWnd::slot_btnSwitchNineWndClicked()
{
    // Layout codes are not always tile counts: the button for nine screens sends 8, as the extra
    // menu sends 5 for six and 7 for eight.
    if (!isLockedScreen())
        m_pMutiVideoWnd->swichWnd(8);
}

void ZQ_WatchVideoWnd::slot_btnFullScreenClicked()
{
    if (!isLockedScreen())
        m_pMutiVideoWnd->showFullScreen(true);
}

// Returns a new menu that the caller may delete early; otherwise the parent does. The label is
// what the user reads, and the code in the action's data is what swichWnd gets, so the two must be
// changed as a pair. QT_TR_NOOP marks the labels for translation and tr looks them up when the
// menu is built.
QMenu* ZQ_WatchVideoWnd::createLayoutMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("chooseWndNumMenu"));
    const struct { const char* text; int code; } entries[] = {
        {QT_TR_NOOP("6"), 5}, {QT_TR_NOOP("8"), 7}, {QT_TR_NOOP("16"), 16}, {QT_TR_NOOP("25"), 25}, {QT_TR_NOOP("36"), 36}};
    for (const auto& e : entries) {
        QAction* action = menu->addAction(QIcon(QString::fromLatin1(kMenuIconCommon)), tr(e.text));
        action->setData(e.code);
    }
    return menu;
}

void ZQ_WatchVideoWnd::slot_btnSwitchMoreWndClicked()
{
    if (isLockedScreen())
        return;
    // The smart pointer destroys the menu at the end of the slot; without it, each press would
    // leave one more menu under the page until the page closes.
    std::unique_ptr<QMenu> menu(createLayoutMenu(this));
    // A dismissed menu answers null, and the layout stays as it is.
    if (QAction* chosen = runMenu(menu.get()))
        m_pMutiVideoWnd->swichWnd(chosen->data().toInt());
}

void ZQ_WatchVideoWnd::slot_btnPlayClicked()
{
    if (isLockedScreen())
        return;
    // One playing camera is enough to make the button a stop button. With one of five connected
    // cameras playing, the first press stops that one and the next press starts all five.
    if (m_pMutiVideoWnd->isHasCameraPlaying())
        m_pMutiVideoWnd->stopAllVideo();
    else
        PlayAllVideo();
    // Needed for the stop branch, as PlayAllVideo refreshes the button on its own.
    slot_updateUIButtonStatus();
}

// Shows the stop picture while at least one camera plays, else the start picture. It keeps no
// state, so it can be called at any time after the wall exists, and extra calls do no harm.
void ZQ_WatchVideoWnd::slot_updateUIButtonStatus()
{
    const QString name = m_pMutiVideoWnd->isHasCameraPlaying() ? QStringLiteral("blue_stop_40.png")
                                                               : QStringLiteral("blue_start_40.png");
    ui->btnStart->setStyleSheet(ZQ_StatePicture::buttonStyle(ZQ_AppManager::getImageDir(), name));
}

void ZQ_WatchVideoWnd::slot_videoStatusChanged(int nIndex, void* pUser)
{
    Q_UNUSED(nIndex);
    Q_UNUSED(pUser);
    // The index does not matter, because the button reflects the wall as a whole.
    slot_updateUIButtonStatus();
}

void ZQ_WatchVideoWnd::slot_updateLanguage()
{
    // Resets the texts that come from the form, so the tooltips are set after it; the other way
    // round, a tooltip kept in the form would replace them.
    ui->retranslateUi(this);
    ui->btnAdd->setToolTip(tr("Add camera"));
    ui->btnSwitch1->setToolTip(tr("One screen"));
    ui->btnSwitch4->setToolTip(tr("Four screen"));
    ui->btnSwitch16->setToolTip(tr("Nine screen"));
    ui->btnSwitchM->setToolTip(tr("Swicth more screen"));
    ui->btnFullScreen->setToolTip(tr("Full screen"));
}

// ---------------------------------------------------------------- tree gestures

void ZQ_WatchVideoWnd::slot_leftDoubleClicked_device(ZQ_Camera* camera, void* pUser)
{
    Q_UNUSED(pUser);
    if (isLockedScreen() || camera == nullptr)
        return;
    // On an unconnected camera the gesture only reconnects, dropping any half-made connection
    // first. The video does not start from here once the connection is up: that takes another
    // double click.
    if (!camera->isConnectOK()) {
        camera->disconnectToDevice();
        camera->connectToDevice();
        return;
    }
    // A camera that is already live gets a tip instead of a second start.
    if (camera->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 1) {
        ZQ_AppManager::Instance()->showTipDlg(tr("The Camera is Playing!"));
        return;
    }
    m_pMutiVideoWnd->playVideo(camera);
}

void ZQ_WatchVideoWnd::slot_leftPressed_device(ZQ_Camera* camera, void* pUser)
{
    Q_UNUSED(pUser);
    if (camera == nullptr)
        return;
    // Layout 1 has a single tile, so there is no other tile to select and the camera is brought
    // into that one. In the other layouts, the camera's tile is selected.
    if (m_pMutiVideoWnd->layoutCode() == 1)
        m_pMutiVideoWnd->showBigWnd(camera);
    else
        m_pMutiVideoWnd->selectWndByCamera(camera);
}

QMenu* ZQ_WatchVideoWnd::createDeviceMenu(ZQ_Camera* camera, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("deviceRightMenu"));
    // A null camera gives an empty menu, not a null pointer, so the result can be used without a
    // test.
    if (camera == nullptr)
        return menu;
    const bool connected = camera->isConnectOK();
    // The rules get the connection, the user's role, whether live video runs and whether the
    // camera is P2P, all read now. The menu is not rebuilt if these change while it is open.
    const auto entries = ZQ_LivePageRules::deviceMenuEntries(
        connected, camera->getLoginUserRole(), camera->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 1, camera->isP2P());
    for (const auto& e : entries) {
        QAction* action = menu->addAction(QIcon(QString::fromLatin1(e.icon)), tr(e.text));
        action->setData(static_cast<int>(e.action));
    }
    return menu;
}

void ZQ_WatchVideoWnd::slot_rightPressed_device(ZQ_Camera* camera, void* pUser)
{
    Q_UNUSED(pUser);
    if (isLockedScreen() || camera == nullptr)
        return;
    std::unique_ptr<QMenu> menu(createDeviceMenu(camera, this));
    QAction* chosen = runMenu(menu.get());
    // The number stored by createDeviceMenu is turned back into the enum it came from. The menu is
    // still alive here, so the action's data can be read.
    if (chosen != nullptr)
        runDeviceAction(camera, static_cast<DeviceAction>(chosen->data().toInt()));
}

// Carries out one menu entry. Three of them open a dialog in which the camera may be removed, so
// nothing after the switch uses the camera; the final refresh asks only the wall.
void ZQ_WatchVideoWnd::runDeviceAction(ZQ_Camera* camera, DeviceAction action)
{
    if (camera == nullptr)
        return;
    switch (action) {
    case DeviceAction::Disconnect:
        camera->handleDisconnect();
        break;
    case DeviceAction::Connect:
        // Disconnects first, so that connecting starts from a closed state even if an earlier
        // attempt is still pending.
        camera->disconnectToDevice();
        camera->connectToDevice();
        break;
    case DeviceAction::Edit: {
        ZQ_DeviceEditDlg dlg(camera, this);
        execOnCamera(&dlg, camera);
        break;
    }
    case DeviceAction::AdvancedSettings:
        // The connection may have dropped while the menu was open.
        if (camera->isConnectOK()) {
            ZQ_DeviceAdvanceSetDlg dlg(camera, this);
            execOnCamera(&dlg, camera);
        }
        break;
    case DeviceAction::AlarmSettings: {
        ZQ_DeviceAlarmSetDlg dlg(camera, this);
        execOnCamera(&dlg, camera);
        break;
    }
    case DeviceAction::Play:
        m_pMutiVideoWnd->playVideo(camera);
        break;
    case DeviceAction::Stop:
        m_pMutiVideoWnd->stopVideo(camera);
        break;
    case DeviceAction::WebBrowse: {
        // A copy, taken so that the address and port come from the same reading.
        const ZQ_DeviceInfo info = camera->getDeviceInfo();
        showTheWebUrl(ZQ_LivePageRules::browseUrl(info.did, info.port));
        break;
    }
    }
    slot_updateUIButtonStatus();
}

bool ZQ_WatchVideoWnd::showTheWebUrl(const QUrl& url)
{
    // An address that makes no valid URL is logged and refused, so the desktop is not asked to
    // open it. A true result says the desktop accepted the request, not that the page loaded.
    if (!url.isValid() || url.isEmpty()) {
        qWarning() << "web browse: the device's address is no valid host; nothing opened";
        return false;
    }
    return QDesktopServices::openUrl(url);
}

// ---------------------------------------------------------------- groups

QStringList ZQ_WatchVideoWnd::groupMenuEntries(int groupId)
{
    // Gives the untranslated texts of the entries createGroupMenu builds, chosen by the same two
    // tests and in the same order. A change to one has to be made in the other.
    if (isTopLevelGroup(groupId))
        return {QStringLiteral("Add group")};
    if (isDefaultSubGroup(groupId))
        return {QStringLiteral("Add device")};
    return {QStringLiteral("Rename group"), QStringLiteral("Delete group"), QStringLiteral("Add device")};
}

// Builds the menu for the clicked group's kind: a top-level branch can get sub-groups, a default
// sub-group can get devices, and any other group can also be renamed or deleted. A null row gives
// an empty menu.
QMenu* ZQ_WatchVideoWnd::createGroupMenu(CGroupRowWgt* widget, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("groupRightMenu"));
    if (widget == nullptr)
        return menu;
    const int id = widget->getGroupId();
    auto add = [&](const char* icon, const QString& text, GroupAction action) {
        menu->addAction(QIcon(QString::fromLatin1(icon)), text)->setData(static_cast<int>(action));
    };
    if (isTopLevelGroup(id)) {
        add(kMenuIconCommon, tr("Add group"), AddGroup);
    } else if (isDefaultSubGroup(id)) {
        add(kMenuIconCommon, tr("Add device"), AddDevice);
    } else {
        add(kMenuIconRename, tr("Rename group"), RenameGroup);
        add(kMenuIconDelete, tr("Delete group"), DeleteGroup);
        add(kMenuIconCommon, tr("Add device"), AddDevice);
    }
    return menu;
}

void ZQ_WatchVideoWnd::slot_groupRButtonClicked(CGroupRowWgt* widget)
{
    if (isLockedScreen() || widget == nullptr)
        return;
    std::unique_ptr<QMenu> menu(createGroupMenu(widget, this));
    QAction* chosen = runMenu(menu.get());
    if (chosen == nullptr)
        return;
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    const int id = widget->getGroupId();
    switch (chosen->data().toInt()) {
    case AddGroup:
        showAddGroupDlg(manager->getGroupInfo(id));
        break;
    case AddDevice:
        runAddDeviceDlg(id);
        break;
    case RenameGroup:
        // Editing is enabled before edit mode is switched on. The new name is then typed in the
        // row itself, with no dialog.
        widget->setEnableEdit(true);
        widget->setEditMode(true);
        break;
    case DeleteGroup:
        slot_DeleteOneGroup(manager->getGroupInfo(id));
        break;
    // Data that was never set reads as 0, while the entries start at AddGroup = 1, so such an
    // action ends here and does nothing.
    default:
        break;
    }
}

// Opens no dialog: it creates the group at once under a generated name and puts its row in edit
// mode, so the user can type the real name. Returns null when the screen is locked, the father is
// null or the manager refuses.
ZQ_GroupInfo* ZQ_WatchVideoWnd::showAddGroupDlg(ZQ_GroupInfo* father)
{
    if (isLockedScreen() || father == nullptr)
        return nullptr;
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    QStringList names;
    // Names are taken from all groups, not just this father's, so the new name is unique across
    // both branches. If the count is 7 and the name with 7 is taken, 8 is tried next.
    for (const ZQ_GroupInfo* g : manager->getAllGroup())
        names << g->group_name;
    // The count alone may name a group that exists (after a delete), and every later add would be
    // refused: the first free number from the count upward is taken.
    const QString name = ZQ_LivePageRules::newGroupName(tr("New Group"), manager->getGroupCount(), names);
    ZQ_GroupInfo* group = manager->addGroup(name, father->group_id);
    if (group == nullptr) {
        ZQ_AppManager::ShowMessageBoxQuesion(tr("Add group failed!"));
        return nullptr;
    }
    if (CGroupRowWgt* row = ui->treeWidget_device_list->onGroupAddedToFatherGroup(group, father->group_id)) {
        // The branch is opened before editing starts, or the row being edited could be hidden
        // under a closed father.
        ui->treeWidget_device_list->expandAll();
        row->setEditMode(true);
    }
    return group;
}

// Refuses the built-in groups, asks the user, lets the manager delete, and then makes the tree
// match. The signal at the end is sent only after a deletion that succeeded.
void ZQ_WatchVideoWnd::slot_DeleteOneGroup(ZQ_GroupInfo* group)
{
    if (group == nullptr)
        return;
    // Every id from kP2PGroup to kDefaultAddressGroup counts as built in, so this test depends on
    // the order of those constants, and no user group may get an id between them.
    if (group->group_id >= ZQ_DeviceManger::kP2PGroup && group->group_id <= ZQ_DeviceManger::kDefaultAddressGroup) {
        ZQ_AppManager::ShowMessageBoxQuesion(tr("Can not delete the default group!"));
        return;
    }
    if (ZQ_AppManager::ShowMessageBoxQuesion(tr("Are you sure to delete the group?")) != ZQ_UiServices::kOk)
        return;
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    // Copied before removeGroup, which moves the cameras out of this group; the loop below still
    // needs to know which ones they were.
    const QList<ZQ_Camera*> cameras = group->cameras;
    // The manager moves the cameras to the default sub-group of the branch and stores them; the
    // tree follows only once that succeeded.
    if (manager->removeGroup(group) != 1) {
        qWarning() << "group" << group->group_id << "was not deleted";
        return;
    }
    CDeviceTree* tree = ui->treeWidget_device_list;
    for (ZQ_Camera* camera : cameras) {
        tree->onDeviceRemoved(camera);
        // The group id is read again here because removeGroup has changed it; the row goes under
        // the group the manager chose.
        tree->onAddedRowToGroup(camera, manager->getGroupInfo(camera->getDeviceInfo().dev_group_id));
    }
    // The group's row goes last, when its cameras already have rows elsewhere.
    tree->onGroupRemoved(group);
    emit sig_deviceGroupsChanged();
}

// ---------------------------------------------------------------- events

void ZQ_WatchVideoWnd::timerEvent(QTimerEvent* event) { CCustomizedWidget::timerEvent(event); }
void ZQ_WatchVideoWnd::mousePressEvent(QMouseEvent* event) { CCustomizedWidget::mousePressEvent(event); }
void ZQ_WatchVideoWnd::mouseReleaseEvent(QMouseEvent* event) { CCustomizedWidget::mouseReleaseEvent(event); }
void ZQ_WatchVideoWnd::mouseDoubleClickEvent(QMouseEvent* event) { CCustomizedWidget::mouseDoubleClickEvent(event); }
void ZQ_WatchVideoWnd::mouseMoveEvent(QMouseEvent* event) { CCustomizedWidget::mouseMoveEvent(event); }

void ZQ_WatchVideoWnd::enterEvent(QEvent* event)
{
    // Catches changes that reached the wall without a signal to this page, before the user can
    // press the button.
    slot_updateUIButtonStatus();
    CCustomizedWidget::enterEvent(event);
}

void ZQ_WatchVideoWnd::leaveEvent(QEvent* event) { CCustomizedWidget::leaveEvent(event); }
void ZQ_WatchVideoWnd::resizeEvent(QResizeEvent* event) { CCustomizedWidget::resizeEvent(event); }
void ZQ_WatchVideoWnd::closeEvent(QCloseEvent* event) { CCustomizedWidget::closeEvent(event); }
void ZQ_WatchVideoWnd::showEvent(QShowEvent* event) { CCustomizedWidget::showEvent(event); }
void ZQ_WatchVideoWnd::hideEvent(QHideEvent* event) { CCustomizedWidget::hideEvent(event); }

void ZQ_WatchVideoWnd::changeEvent(QEvent* event)
{
    // Qt sends LanguageChange when a translator is installed or removed, so an open page changes
    // its texts without being rebuilt.
    if (event->type() == QEvent::LanguageChange)
        slot_updateLanguage();
    CCustomizedWidget::changeEvent(event);
}

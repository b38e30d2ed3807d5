#pragma once

#include <QList>
#include <QUrl>

#include <memory>

#include "liveview/ZQ_LivePageLink.h"
#include "liveview/ZQ_LivePageRules.h"
#include "widgets/CCustomizedWidget.h"

class CDeviceTree;
class CGroupRowWgt;
class QMenu;
class ZQ_Camera;
class ZQ_GroupInfo;
class ZQ_MutiVideoWnd;

namespace Ui {
class ZQ_WatchVideoWnd;
}

// The live page: the device tree with the add, layout, full-screen and play/stop-all buttons on
// the left, the video wall on the right. It turns tree gestures into wall actions, offers the
// device and group menus that open the enrolment and settings dialogs, and keeps the tree in step
// when those dialogs add, change or delete devices (they call this page's slots themselves). A
// settings or alarm dialog it runs closes when the device manager removes its camera. Building it
// builds the device manager, which loads and connects every camera.
//
// The cells reach the page through ZQ_LivePageLink (installed at construction).
// User-interface thread only; the slots the dialogs and cells call run inside their callers.
class ZQ_WatchVideoWnd : public CCustomizedWidget, public ZQ_LivePageLink {
    Q_OBJECT
public:
    explicit ZQ_WatchVideoWnd(QWidget* parent = nullptr);
    ~ZQ_WatchVideoWnd() override;

    void LoadDeviceListData();
    void PlayAllVideo();
    void StopAllVideo();
    void ShowLocalPlanRecordDlg();
    bool isHasCameraRecording() const;
    void playVideo(ZQ_Camera* camera);
    void stopVideo(ZQ_Camera* camera);
    // Every connected camera in tree order: top-level groups in the manager's order, their
    // sub-groups in load order, each sub-group's cameras in order.
    QList<ZQ_Camera*> connectedCamerasInTreeOrder() const;

    // The device menu for a camera (entries by state, role and kind) and the step behind each
    // entry, decided by the entry chosen. The menu's actions carry their DeviceAction as data.
    QMenu* createDeviceMenu(ZQ_Camera* camera, QWidget* parent);
    void runDeviceAction(ZQ_Camera* camera, ZQ_LivePageRules::DeviceAction action);
    // The group menu's entries for a group id, in menu order (untranslated texts).
    static QStringList groupMenuEntries(int groupId);
    QMenu* createGroupMenu(CGroupRowWgt* widget, QWidget* parent);
    QMenu* createLayoutMenu(QWidget* parent);

    // Opens the address in the desktop's browser; an invalid address opens nothing (false).
    bool showTheWebUrl(const QUrl& url);
    // Adds a sub-group of `father` named "New Group(n)" and opens its rename field; the new group
    // or null (the refusal shown).
    ZQ_GroupInfo* showAddGroupDlg(ZQ_GroupInfo* father);

    CDeviceTree* deviceTree() const;
    ZQ_MutiVideoWnd* videoWall() const { return m_pMutiVideoWnd; }
    Ui::ZQ_WatchVideoWnd* form() const { return ui.get(); }

    // ZQ_LivePageLink: a cell calls these before it takes a dropped camera, or starts listening
    // or talking.
    void slot_clearWndCamera(ZQ_Camera* camera) override;
    void slot_stopAllWndAudioExceptIndex(int index) override;
    void slot_stopAllWndTalkExceptIndex(int index) override;

public slots:
    // The plan dialog calls it after deleting a plan: plan recordings stop, others go on.
    void stopAllPlanRecord();
    void slot_btnLockAppClicked();
    void slot_btnLocalPlanRecordClicked();
    void slot_btnPlayAllClicked();
    void slot_btnStopAllClicked();
    void slot_succeedAddOneDevice(ZQ_Camera* device);
    void slot_succeedDeleteOneDevice(ZQ_Camera* device);
    void slot_succeedUpdateOneDevice(ZQ_Camera* device, int oldGroupId);

    void slot_btnAddCameraClicked();
    void slot_btnSwitchOneWndClicked();
    void slot_btnSwitchFourWndClicked();
    void slot_btnSwitchNineWndClicked();
    void slot_btnSwitchMoreWndClicked();
    void slot_btnFullScreenClicked();
    void slot_btnPlayClicked();
    void slot_updateUIButtonStatus();
    void slot_updateLanguage();

    void slot_groupRButtonClicked(CGroupRowWgt* widget);
    void slot_leftPressed_device(ZQ_Camera* camera, void* pUser);
    void slot_rightPressed_device(ZQ_Camera* camera, void* pUser);
    void slot_leftDoubleClicked_device(ZQ_Camera* camera, void* pUser);
    void slot_DeleteOneGroup(ZQ_GroupInfo* group);
    void slot_videoStatusChanged(int nIndex, void* pUser);

    // Tree and wall signals the page takes no action on.
    void slot_ignoreGroup(CGroupRowWgt*) {}
    void slot_ignoreDevice(ZQ_Camera*, void*) {}
    void slot_ignoreWallItem(int, void*) {}
    void slot_ignoreWall(void*) {}

signals:
    // A group was deleted: the playback page rebuilds its device trees (the main window connects
    // it to ZQ_PlayBackWnd::slot_updateDeviceList).
    void sig_deviceGroupsChanged();

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void connectSlots();
    void runAddDeviceDlg(int groupId);

    // --- User-interface thread only.
    std::unique_ptr<Ui::ZQ_WatchVideoWnd> ui;
    ZQ_MutiVideoWnd* m_pMutiVideoWnd = nullptr;  // child of the page
};

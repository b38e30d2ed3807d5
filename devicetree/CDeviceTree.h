#pragma once

#include <QPointer>
#include <QString>
#include <QTreeWidget>

#include <functional>

#include "camera/ZQ_Camera.h"

class CDeviceTreeRow;
class CGroupRowWgt;
class ZQ_GroupInfo;

// The tree of groups and devices on the live page and, twice, on the playback page. Three
// levels: top-level groups (ordered by id), their sub-groups and the devices of each sub-group;
// within a parent the most recently added child comes first. Every item is drawn by its row widget
// (CGroupRowWgt or CDeviceTreeRow), which points at the device manager's group or camera: the
// tree holds no device data of its own. The pages fill it and tell it about every later change;
// the tree relays the device rows' mouse signals so a page connects once.
//
// User-interface thread only.
class CDeviceTree : public QTreeWidget {
    Q_OBJECT
public:
    enum ItemType { GroupItemType = 1001, DeviceItemType = 1002 };

    explicit CDeviceTree(QWidget* parent = nullptr);

    // ---- Filling and changes, called by the pages.
    CGroupRowWgt* onGroupAdded(ZQ_GroupInfo* group);
    // Null when no top-level group with that id is in the tree.
    CGroupRowWgt* onGroupAddedToFatherGroup(ZQ_GroupInfo* group, int parentId);
    // Null when the sub-group is not in the tree.
    CDeviceTreeRow* onAddedRowToGroup(ZQ_Camera* camera, ZQ_GroupInfo* group);
    void onDeviceRemoved(ZQ_Camera* camera);
    // The device manager removed the camera: every row of it goes at once (matched by the camera
    // itself, wherever the row stands), and so does any row whose camera is already destroyed.
    // The group rows' totals follow.
    void onCameraRemoved(ZQ_Camera* camera);
    void onDeviceRemovedByDID(const QString& did);
    void onDeviceRemovedByIPPort(const QString& host, int port);
    void onUpdateDevice(ZQ_Camera* camera);
    void onGroupRemoved(ZQ_GroupInfo* group);

    // ---- Operations no window calls yet.
    ZQ_Camera* getCameraByItem(QTreeWidgetItem* item) const;
    QTreeWidgetItem* getGroupItem(int groupId) const;
    QTreeWidgetItem* getP2PGroupItem() const { return getGroupItem(1); }
    QTreeWidgetItem* getDefaultP2PGroupItem() const { return getGroupItem(3); }
    QTreeWidgetItem* getDefaultIPGroupItem() const { return getGroupItem(4); }
    QTreeWidgetItem* getIPGroupItem() const { return getGroupItem(2); }
    QTreeWidgetItem* getDeviceItem(ZQ_Camera* camera) const;
    // By device ID (at least 10 characters) or by host and port.
    QTreeWidgetItem* getDeviceItem(const QString& did) const;
    QTreeWidgetItem* getDeviceItem(const QString& host, int port) const;
    CDeviceTreeRow* getDeviceRowItem(ZQ_Camera* camera) const;
    CGroupRowWgt* getGroupRowItem(int groupId) const;
    // A device item straight under the top-level group whose id is the camera's group id.
    CDeviceTreeRow* onDeviceAdded(ZQ_Camera* camera);
    // Takes a top-level group item out and files its device rows anew under the first top-level item.
    void onGroupRemoved(QTreeWidgetItem* item);
    void moveItem(QTreeWidgetItem* from, QTreeWidgetItem* to);
    int locate(QTreeWidgetItem* parent, int groupId) const;
    int locate_device(QTreeWidgetItem* parent, ZQ_Camera* camera) const;
    void connectGroup(CGroupRowWgt* row);
    void connectGroupRowSlots(CGroupRowWgt*) {}
    void removeAllNOP2PGroup() {}
    void removeAllP2PGroup();
    ZQ_Camera* getCurDragCamera() const { return m_pCurDragCamera.data(); }
    void performDrag(QMouseEvent* event);
    void performDragToPlay(QMouseEvent* event);

    CGroupRowWgt* groupRowOf(QTreeWidgetItem* item) const;
    CDeviceTreeRow* deviceRowOf(QTreeWidgetItem* item) const;

signals:
    void sig_leftPressed_device(void* pUser);
    void signalGroupRButtonClicked(CGroupRowWgt* widget);
    void signalGroupEditFinished(CGroupRowWgt* widget);
    void signalGroupItemDoubleClicked(CGroupRowWgt* widget);
    void signalDeviceItemDoubleClicked(CDeviceTreeRow* widget);
    void signalGroupItemClicked(CGroupRowWgt* widget);
    void signalDeviceItemClicked(CDeviceTreeRow* widget);
    void signalDeviceRButtonClicked(CDeviceTreeRow* widget);
    void sig_leftPressed_device(ZQ_Camera* camera, void* pUser);
    void sig_rightPressed_device(ZQ_Camera* camera, void* pUser);
    void sig_leftReleased_device(ZQ_Camera* camera, void* pUser);
    void sig_rightReleased_device(ZQ_Camera* camera, void* pUser);
    void sig_leftDoubleClicked_device(ZQ_Camera* camera, void* pUser);
    void sig_rightDoubleClicked_device(ZQ_Camera* camera, void* pUser);
    void sig_doubleClicked_device(ZQ_Camera* camera, void* pUser);

public slots:
    void slot_leftPressed_device(ZQ_Camera* camera, void* pUser) { emit sig_leftPressed_device(camera, pUser); }
    void slot_rightPressed_device(ZQ_Camera* camera, void* pUser) { emit sig_rightPressed_device(camera, pUser); }
    void slot_leftReleased_device(ZQ_Camera* camera, void* pUser) { emit sig_leftReleased_device(camera, pUser); }
    void slot_rightReleased_device(ZQ_Camera* camera, void* pUser) { emit sig_rightReleased_device(camera, pUser); }
    void slot_leftDoubleClicked_device(ZQ_Camera* camera, void* pUser)
    {
        emit sig_leftDoubleClicked_device(camera, pUser);
    }
    void slot_rightDoubleClicked_device(ZQ_Camera* camera, void* pUser)
    {
        emit sig_rightDoubleClicked_device(camera, pUser);
    }
    void slot_doubleClicked_device(ZQ_Camera* camera, void* pUser) { emit sig_doubleClicked_device(camera, pUser); }
    void slotGroupRButtonClicked(CGroupRowWgt* widget) { emit signalGroupRButtonClicked(widget); }
    void slotDeviceRButtonClicked(CDeviceTreeRow* widget) { emit signalDeviceRButtonClicked(widget); }
    void slot_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void slot_itemClicked(QTreeWidgetItem* item, int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    CGroupRowWgt* makeGroupRow(ZQ_GroupInfo* group, QTreeWidgetItem* item);
    CDeviceTreeRow* makeDeviceRow(ZQ_Camera* camera, QTreeWidgetItem* item);
    // A device item for the camera at index 0 of `parent`; the parent's total follows.
    CDeviceTreeRow* insertDeviceRow(QTreeWidgetItem* parent, ZQ_Camera* camera);
    QTreeWidgetItem* topLevelGroupItem(int groupId) const;
    // The cameras of the device items at any depth below `item`, in tree order.
    QList<ZQ_Camera*> camerasUnder(QTreeWidgetItem* item) const;
    // Takes the first device item under `top` (directly or one sub-group down) whose camera
    // matches, and deletes it; true when one was found.
    bool removeDeviceUnder(QTreeWidgetItem* top, const std::function<bool(ZQ_Camera*)>& matches);
    // Hands the row widgets of an item still in the tree, and of every item below it, to deletion.
    // Deleting the item alone would leave the rows of its grandchildren with the view, still
    // following their cameras, until its next layout.
    void releaseRows(QTreeWidgetItem* item);
    // Takes child `index` out of `parent` and deletes it with its rows.
    void deleteChild(QTreeWidgetItem* parent, int index);
    bool startDrag(Qt::DropActions actions, QMimeData* mime, const QPixmap& pixmap, QTreeWidgetItem* item);

    bool m_bCtrlPressed = false;
    QPointer<ZQ_Camera> m_pCurDragCamera;  // null once the camera is destroyed
};

/*
 * Shows cameras and their groups as a tree whose items carry only a type, while the group or
 * camera itself is reached through the row widget set on the item. Lookups therefore go from item
 * to row to id or camera, and give null where a row is missing. Insertion puts the item into the
 * tree, attaches its row and then refreshes the parent's total; removal releases the rows, deletes
 * the item and refreshes the total. Presses and double clicks leave as signals, and drags start
 * from the current item's camera.
 */
#include "devicetree/CDeviceTree.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "camera/ZQ_Camera.h"
#include "core/records/ZQ_GroupInfo.h"
#include "devicetree/CDeviceTreeRow.h"
#include "devicetree/CGroupRowWgt.h"
#include "devicetree/TreeItemMimeData.h"
#include "widgets/ZQ_DragPayload.h"

namespace {
// The removals by DID and by host and port each search under just one of these two top-level
// groups.
constexpr int kP2PGroupId = 1;
constexpr int kIPGroupId = 2;
constexpr int kMinDidLength = 10;
}  // namespace

CDeviceTree::CDeviceTree(QWidget* parent) : QTreeWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAcceptDrops(false);
    // The view's own drag and drop stays off; performDrag and performDragToPlay build their drags
    // themselves.
    setDragEnabled(false);
    setHeaderHidden(true);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &CDeviceTree::slot_itemDoubleClicked);
    // The press stands in for the click, because mouseReleaseEvent bypasses the view and
    // itemClicked would not come from it.
    connect(this, &QTreeWidget::itemPressed, this, &CDeviceTree::slot_itemClicked);
}

// Gives null for a null item, an item of another type and an item that has no row yet, so callers
// can pass lookup results straight in and need only one test.
CGroupRowWgt* CDeviceTree::groupRowOf(QTreeWidgetItem* item) const
{
    if (item == nullptr || item->type() != GroupItemType)
        return nullptr;
    return qobject_cast<CGroupRowWgt*>(itemWidget(item, 0));
}

CDeviceTreeRow* CDeviceTree::deviceRowOf(QTreeWidgetItem* item) const
{
    if (item == nullptr || item->type() != DeviceItemType)
        return nullptr;
    return qobject_cast<CDeviceTreeRow*>(itemWidget(item, 0));
}

// Looks at the top level only; getGroupItem also finds the groups below it.
QTreeWidgetItem* CDeviceTree::topLevelGroupItem(int groupId) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        CGroupRowWgt* row = groupRowOf(topLevelItem(i));
        if (row != nullptr && row->getGroupId() == groupId)
            return topLevelItem(i);
    }
    return nullptr;
}

CGroupRowWgt* CDeviceTree::makeGroupRow(ZQ_GroupInfo* group, QTreeWidgetItem* item)
{
    auto* row = new CGroupRowWgt(group, item, nullptr);
    connectGroup(row);
    return row;
}

void CDeviceTree::connectGroup(CGroupRowWgt* row)
{
    connect(row, &CGroupRowWgt::signalRButtonClicked, this, &CDeviceTree::slotGroupRButtonClicked);
    connect(row, &CGroupRowWgt::signalGroupInfoEditFinished, this, &CDeviceTree::signalGroupEditFinished);
}

CDeviceTreeRow* CDeviceTree::makeDeviceRow(ZQ_Camera* camera, QTreeWidgetItem* item)
{
    auto* row = new CDeviceTreeRow(camera, nullptr);
    row->setCamera(camera);
    connect(row, &CDeviceTreeRow::sig_leftPressed, this, &CDeviceTree::slot_leftPressed_device);
    connect(row, &CDeviceTreeRow::sig_rightPressed, this, &CDeviceTree::slot_rightPressed_device);
    connect(row, &CDeviceTreeRow::sig_leftReleased, this, &CDeviceTree::slot_leftReleased_device);
    connect(row, &CDeviceTreeRow::sig_rightReleased, this, &CDeviceTree::slot_rightReleased_device);
    connect(row, &CDeviceTreeRow::sig_leftDoubleClicked, this, &CDeviceTree::slot_leftDoubleClicked_device);
    connect(row, &CDeviceTreeRow::sig_rightDoubleClicked, this, &CDeviceTree::slot_rightDoubleClicked_device);
    connect(row, &CDeviceTreeRow::sig_doubleClicked, this, &CDeviceTree::slot_doubleClicked_device);
    item->setSizeHint(0, QSize(1, row->minimumHeight()));
    return row;
}

// Puts the device at the front of its parent, so devices inserted as A, B, C appear as C, B, A.
// The parent must not be null. Its total is the number of direct children, whatever their type.
CDeviceTreeRow* CDeviceTree::insertDeviceRow(QTreeWidgetItem* parent, ZQ_Camera* camera)
{
    auto* item = new QTreeWidgetItem(DeviceItemType);
    parent->setFlags(parent->flags() & ~Qt::ItemIsDragEnabled);
    CDeviceTreeRow* row = makeDeviceRow(camera, item);
    parent->insertChild(0, item);
    // The item must be in the tree before this call, since the view finds the place of the widget
    // through the item's index.
    setItemWidget(item, 0, row);
    if (CGroupRowWgt* parentRow = groupRowOf(parent))
        parentRow->setTotal(parent->childCount());
    return row;
}

// Keeps the top-level groups in ascending id order. With the ids 1, 2 and 5 present, a group 3
// stops the loop at index 2 and goes in before 5; a group 7 finds no larger id and goes to the
// end. An equal id goes behind the existing one.
CGroupRowWgt* CDeviceTree::onGroupAdded(ZQ_GroupInfo* group)
{
    if (group == nullptr)
        return nullptr;
    int at = topLevelItemCount();
    for (int i = 0; i < topLevelItemCount(); ++i) {
        CGroupRowWgt* row = groupRowOf(topLevelItem(i));
        if (row != nullptr && row->getGroupId() > group->group_id) {
            at = i;
            break;
        }
    }
    auto* item = new QTreeWidgetItem(GroupItemType);
    item->setFlags(item->flags() & ~Qt::ItemIsDragEnabled);
    insertTopLevelItem(at, item);
    CGroupRowWgt* row = makeGroupRow(group, item);
    row->setTotal(0);
    setItemWidget(item, 0, row);
    return row;
}

// The father must be a top-level group, otherwise nothing is created and the result is null. The
// new group goes to the front, not into id order as in onGroupAdded.
CGroupRowWgt* CDeviceTree::onGroupAddedToFatherGroup(ZQ_GroupInfo* group, int parentId)
{
    if (group == nullptr)
        return nullptr;
    QTreeWidgetItem* top = topLevelGroupItem(parentId);
    if (top == nullptr)
        return nullptr;
    auto* item = new QTreeWidgetItem(GroupItemType);
    top->setFlags(top->flags() & ~Qt::ItemIsDragEnabled);
    CGroupRowWgt* row = makeGroupRow(group, item);
    item->setSizeHint(0, QSize(1, row->minimumHeight()));
    top->insertChild(0, item);
    setItemWidget(item, 0, row);
    if (CGroupRowWgt* topRow = groupRowOf(top))
        topRow->setTotal(top->childCount());
    return row;
}

// Finds the group in two steps, first its father at the top level and then the group among the
// father's direct children. If either is missing, no row is made and the result is null.
CDeviceTreeRow* CDeviceTree::onAddedRowToGroup(ZQ_Camera* camera, ZQ_GroupInfo* group)
{
    if (camera == nullptr || group == nullptr)
        return nullptr;
    QTreeWidgetItem* top = topLevelGroupItem(group->father_group_id);
    if (top == nullptr)
        return nullptr;
    QTreeWidgetItem* sub = nullptr;
    for (int i = 0; i < top->childCount() && sub == nullptr; ++i) {
        CGroupRowWgt* row = groupRowOf(top->child(i));
        if (row != nullptr && row->getGroupId() == group->group_id)
            sub = top->child(i);
    }
    if (sub == nullptr)
        return nullptr;
    return insertDeviceRow(sub, camera);
}

// Goes through the children first and then drops the item's own row. It has to run while the item
// is still in the tree, because itemWidget finds nothing for a detached item.
void CDeviceTree::releaseRows(QTreeWidgetItem* item)
{
    for (int i = 0; i < item->childCount(); ++i)
        releaseRows(item->child(i));
    if (itemWidget(item, 0) != nullptr)
        removeItemWidget(item, 0);
}

// The index must name an existing child, as releaseRows uses the item without a test. takeChild
// passes ownership to this method, and the delete also frees the items below. The caller refreshes
// the total.
void CDeviceTree::deleteChild(QTreeWidgetItem* parent, int index)
{
    releaseRows(parent->child(index));
    delete parent->takeChild(index);
}

// Removes the first match only, searching the direct devices of top and those one group further
// down. The predicate may be handed a null camera and has to test for it. Returning right after
// the deletion keeps the shifted child indexes from being used.
bool CDeviceTree::removeDeviceUnder(QTreeWidgetItem* top, const std::function<bool(ZQ_Camera*)>& matches)
{
    for (int i = 0; i < top->childCount(); ++i) {
        QTreeWidgetItem* child = top->child(i);
        if (child->type() == DeviceItemType) {
            CDeviceTreeRow* row = deviceRowOf(child);
            if (row != nullptr && matches(row->getCamera())) {
                deleteChild(top, i);
                if (CGroupRowWgt* topRow = groupRowOf(top))
                    topRow->setTotal(top->childCount());
                return true;
            }
            continue;
        }
        // The child is a group here, so its own devices are tested, and a match changes the total
        // of this group rather than that of top.
        for (int j = 0; j < child->childCount(); ++j) {
            CDeviceTreeRow* row = deviceRowOf(child->child(j));
            if (row != nullptr && matches(row->getCamera())) {
                deleteChild(child, j);
                if (CGroupRowWgt* subRow = groupRowOf(child))
                    subRow->setTotal(child->childCount());
                return true;
            }
        }
    }
    return false;
}

void CDeviceTree::onDeviceRemoved(ZQ_Camera* camera)
{
    if (camera == nullptr || camera->getDeviceInfo().did.isEmpty())
        return;
    // For a device that is not P2P the did field serves as the host, and the port is needed as
    // well to tell devices on one host apart.
    if (camera->getDeviceInfo().isp2p != 0)
        onDeviceRemovedByDID(camera->getDeviceInfo().did);
    else
        onDeviceRemovedByIPPort(camera->getDeviceInfo().did, camera->getDeviceInfo().port);
}

void CDeviceTree::onDeviceRemovedByDID(const QString& did)
{
    if (did.isEmpty())
        return;
    QTreeWidgetItem* top = topLevelGroupItem(kP2PGroupId);
    if (top == nullptr)
        return;
    removeDeviceUnder(top, [&](ZQ_Camera* c) { return c != nullptr && c->getDeviceInfo().did == did; });
}

void CDeviceTree::onDeviceRemovedByIPPort(const QString& host, int port)
{
    if (host.isEmpty())
        return;
    QTreeWidgetItem* top = topLevelGroupItem(kIPGroupId);
    if (top == nullptr)
        return;
    removeDeviceUnder(top, [&](ZQ_Camera* c) {
        return c != nullptr && c->getDeviceInfo().did == host && c->getDeviceInfo().port == port;
    });
}

// Refreshes each device row in the second-level groups that have the camera's group id, not just
// the row of the camera itself.
void CDeviceTree::onUpdateDevice(ZQ_Camera* camera)
{
    if (camera == nullptr)
        return;
    const int groupId = camera->getDeviceInfo().dev_group_id;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = topLevelItem(i);
        for (int j = 0; j < top->childCount(); ++j) {
            CGroupRowWgt* sub = groupRowOf(top->child(j));
            if (sub == nullptr || sub->getGroupId() != groupId)
                continue;
            for (int k = 0; k < top->child(j)->childCount(); ++k) {
                if (CDeviceTreeRow* row = deviceRowOf(top->child(j)->child(k)))
                    row->updateTheUI();
            }
        }
    }
}

// Removes a second-level group together with the device rows below it; their cameras are not put
// anywhere else. The overload that takes an item handles top-level groups and does move the
// cameras.
void CDeviceTree::onGroupRemoved(ZQ_GroupInfo* group)
{
    if (group == nullptr)
        return;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = topLevelItem(i);
        for (int j = 0; j < top->childCount(); ++j) {
            CGroupRowWgt* sub = groupRowOf(top->child(j));
            if (sub != nullptr && sub->getGroupId() == group->group_id) {
                deleteChild(top, j);
                if (CGroupRowWgt* topRow = groupRowOf(top))
                    topRow->setTotal(top->childCount());
                return;
            }
        }
    }
}

// Null for a group item as well, so callers can pass the current item without looking at its type.
ZQ_Camera* CDeviceTree::getCameraByItem(QTreeWidgetItem* item) const
{
    CDeviceTreeRow* row = deviceRowOf(item);
    return row != nullptr ? row->getCamera() : nullptr;
}

// Tests a top-level group, then its children, and only then the next top-level group; with a
// repeated id the first in this order wins.
QTreeWidgetItem* CDeviceTree::getGroupItem(int groupId) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = topLevelItem(i);
        CGroupRowWgt* row = groupRowOf(top);
        if (row != nullptr && row->getGroupId() == groupId)
            return top;
        for (int j = 0; j < top->childCount(); ++j) {
            CGroupRowWgt* sub = groupRowOf(top->child(j));
            if (sub != nullptr && sub->getGroupId() == groupId)
                return top->child(j);
        }
    }
    return nullptr;
}

namespace {

// Every device item of the tree, at any depth, in tree order.
void collectDeviceItems(QTreeWidgetItem* parent, QList<QTreeWidgetItem*>* into)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* child = parent->child(i);
        if (child->type() == CDeviceTree::DeviceItemType)
            into->append(child);
        else
            collectDeviceItems(child, into);
    }
}

}  // namespace

// The list can hold null for a device without a row or camera, so callers test each entry. It is a
// separate list, which stays valid when the tree is changed afterwards.
QList<ZQ_Camera*> CDeviceTree::camerasUnder(QTreeWidgetItem* item) const
{
    QList<QTreeWidgetItem*> items;
    collectDeviceItems(item, &items);
    QList<ZQ_Camera*> cameras;
    for (QTreeWidgetItem* device : items)
        cameras.append(getCameraByItem(device));
    return cameras;
}

// Removes every row that shows the camera, in whatever group it stands, and refreshes the total of
// each group concerned.
void CDeviceTree::onCameraRemoved(ZQ_Camera* camera)
{
    // The items are collected before the first deletion, since deleting while walking the tree
    // would shift the child indexes. Device items have no device items below them here, so
    // deleting one leaves the others in the list valid.
    QList<QTreeWidgetItem*> items;
    collectDeviceItems(invisibleRootItem(), &items);
    for (QTreeWidgetItem* item : items) {
        CDeviceTreeRow* row = deviceRowOf(item);
        // A row whose camera is null passes this test too and is removed along with the camera's
        // own rows.
        if (row == nullptr || (row->getCamera() != nullptr && row->getCamera() != camera))
            continue;
        QTreeWidgetItem* parent = item->parent();
        if (parent == nullptr)
            continue;  // device items stand under groups only
        // The drag pointer is cleared along with the row, so that it does not go on naming the
        // removed camera.
        if (m_pCurDragCamera == camera)
            m_pCurDragCamera = nullptr;
        deleteChild(parent, parent->indexOfChild(item));
        if (CGroupRowWgt* parentRow = groupRowOf(parent))
            parentRow->setTotal(parent->childCount());
    }
}

QTreeWidgetItem* CDeviceTree::getDeviceItem(ZQ_Camera* camera) const
{
    if (camera == nullptr)
        return nullptr;
    QList<QTreeWidgetItem*> items;
    collectDeviceItems(invisibleRootItem(), &items);
    for (QTreeWidgetItem* item : items) {
        if (getCameraByItem(item) == camera)
            return item;
    }
    return nullptr;
}

QTreeWidgetItem* CDeviceTree::getDeviceItem(const QString& did) const
{
    // A text of 9 characters is refused without a search; from 10 on the tree is searched for an
    // exact match.
    if (did.size() < kMinDidLength)
        return nullptr;
    QList<QTreeWidgetItem*> items;
    collectDeviceItems(invisibleRootItem(), &items);
    for (QTreeWidgetItem* item : items) {
        ZQ_Camera* camera = getCameraByItem(item);
        if (camera != nullptr && camera->getDeviceInfo().did == did)
            return item;
    }
    return nullptr;
}

QTreeWidgetItem* CDeviceTree::getDeviceItem(const QString& host, int port) const
{
    // Host and port are compared as one text: host cam1 with port 80 gives cam1:80, and a device
    // matches only if its did and port form the same text.
    const QString key = QStringLiteral("%1:%2").arg(host).arg(port);
    QList<QTreeWidgetItem*> items;
    collectDeviceItems(invisibleRootItem(), &items);
    for (QTreeWidgetItem* item : items) {
        ZQ_Camera* camera = getCameraByItem(item);
        if (camera != nullptr
            && QStringLiteral("%1:%2").arg(camera->getDeviceInfo().did).arg(camera->getDeviceInfo().port) == key)
            return item;
    }
    return nullptr;
}

CDeviceTreeRow* CDeviceTree::getDeviceRowItem(ZQ_Camera* camera) const
{
    // No test is needed in between, because deviceRowOf accepts the null of a failed lookup.
    return deviceRowOf(getDeviceItem(camera));
}

CGroupRowWgt* CDeviceTree::getGroupRowItem(int groupId) const
{
    return groupRowOf(getGroupItem(groupId));
}

// The camera's dev_group_id must belong to a top-level group; for a second-level group the result
// is null, and onAddedRowToGroup is the method that reaches those.
CDeviceTreeRow* CDeviceTree::onDeviceAdded(ZQ_Camera* camera)
{
    if (camera == nullptr)
        return nullptr;
    QTreeWidgetItem* top = topLevelGroupItem(camera->getDeviceInfo().dev_group_id);
    if (top == nullptr)
        return nullptr;
    return insertDeviceRow(top, camera);
}

// Gives the index at which a group keeps ascending id order among the parent's children. For
// children 3, 5 and 9, the id 5 gives 2 and the id 10 gives 3, the child count. Device children
// have no group row and are passed over.
int CDeviceTree::locate(QTreeWidgetItem* parent, int groupId) const
{
    if (parent == nullptr)
        return 0;
    for (int i = 0; i < parent->childCount(); ++i) {
        CGroupRowWgt* row = groupRowOf(parent->child(i));
        if (row != nullptr && row->getGroupId() > groupId)
            return i;
    }
    return parent->childCount();
}

int CDeviceTree::locate_device(QTreeWidgetItem* parent, ZQ_Camera* camera) const
{
    return 0;
}

void CDeviceTree::moveItem(QTreeWidgetItem* from, QTreeWidgetItem* to)
{
    if (from == nullptr || to == nullptr || from == to)
        return;
    // The cameras are listed before the first insertion, so the new rows are not visited again
    // even when the target lies under the source.
    for (ZQ_Camera* camera : camerasUnder(from)) {
        if (camera != nullptr)
            insertDeviceRow(to, camera);
    }
}

// Takes top-level groups only. The cameras of the group, including those in its subgroups, get new
// rows in the first group that is left; the subgroups themselves go with the item.
void CDeviceTree::onGroupRemoved(QTreeWidgetItem* item)
{
    if (item == nullptr || item->parent() != nullptr)
        return;
    const int index = indexOfTopLevelItem(item);
    if (index < 0)
        return;
    // The cameras are read while their rows are still in the tree.
    const QList<ZQ_Camera*> cameras = camerasUnder(item);
    releaseRows(item);
    delete takeTopLevelItem(index);
    // Index 0 is read after the removal, so it is the first remaining group even if the old first
    // one was removed. When no group is left, the cameras get no new row.
    if (topLevelItemCount() == 0)
        return;
    for (ZQ_Camera* camera : cameras) {
        if (camera != nullptr)
            insertDeviceRow(topLevelItem(0), camera);
    }
}

void CDeviceTree::removeAllP2PGroup()
{
    QTreeWidgetItem* top = topLevelGroupItem(kP2PGroupId);
    (void)top;
}

void CDeviceTree::slot_itemDoubleClicked(QTreeWidgetItem* item, int)
{
    if (CDeviceTreeRow* row = deviceRowOf(item))
        emit signalDeviceItemDoubleClicked(row);
}

// Runs on the press, before the button is released. An item without a row sends no signal.
void CDeviceTree::slot_itemClicked(QTreeWidgetItem* item, int)
{
    if (CDeviceTreeRow* row = deviceRowOf(item))
        emit signalDeviceItemClicked(row);
    else if (CGroupRowWgt* group = groupRowOf(item))
        emit signalGroupItemClicked(group);
}

void CDeviceTree::mousePressEvent(QMouseEvent* event)
{
    QTreeView::mousePressEvent(event);
}

void CDeviceTree::mouseReleaseEvent(QMouseEvent* event)
{
    // Plain widget handling: the view emits no click of its own on release.
    QWidget::mouseReleaseEvent(event);
}

void CDeviceTree::mouseMoveEvent(QMouseEvent* event)
{
    QTreeView::mouseMoveEvent(event);
}

void CDeviceTree::keyPressEvent(QKeyEvent* event)
{
    // No keyboard navigation: every key is taken here.
    if (event->key() == Qt::Key_Control)
        m_bCtrlPressed = true;
    event->accept();
}

void CDeviceTree::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control)
        m_bCtrlPressed = false;
    event->accept();
}

// Blocks in exec until the drag ends, and returns true only for a completed move. The drag object
// takes ownership of mime, so callers must not delete it. The hot spot is the middle of the
// picture: 80 by 80 gives the point 40, 40.
bool CDeviceTree::startDrag(Qt::DropActions actions, QMimeData* mime, const QPixmap& pixmap, QTreeWidgetItem* item)
{
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(pixmap);
    drag->setHotSpot(QPoint(pixmap.width() / 2, pixmap.height() / 2));
    return drag->exec(actions) == Qt::MoveAction;
}

namespace {

// The device of the current item when it may be dragged: connected and not showing live video.
ZQ_Camera* draggableCamera(const CDeviceTree* tree)
{
    ZQ_Camera* camera = tree->getCameraByItem(tree->currentItem());
    if (camera == nullptr || camera->getStatus(CAMERA_STATUS_CONNECT) != CAMERA_CONNECT_OK
        || camera->getStatus(CAMERA_STATUS_LIVE_VIDEO) != 0)
        return nullptr;
    return camera;
}

}  // namespace

void CDeviceTree::performDrag(QMouseEvent* event)
{
    ZQ_Camera* camera = draggableCamera(this);
    if (camera == nullptr)
        return;
    // Set before startDrag, which does not return until the drop is over, so the camera is already
    // known while the drag runs.
    m_pCurDragCamera = camera;
    const QPixmap pixmap = QPixmap::fromImage(camera->getDeviceImage()).scaled(80, 80);
    auto* mime = new QMimeData;
    // The payload names no camera (0): the reader answers "no camera" for it.
    mime->setData(QLatin1String(ZQ_DragPayload::kMimeType),
                  ZQ_DragPayload::write(pixmap, event != nullptr ? event->pos() : QPoint(), nullptr));
    // The tree stays open whatever the drop does: it is the page's only list of devices.
    startDrag(Qt::CopyAction | Qt::MoveAction, mime, pixmap, currentItem());
}

// Unlike performDrag, the payload here carries the current item and its camera, and only one
// action is offered: copy while the Ctrl flag is set, otherwise move.
void CDeviceTree::performDragToPlay(QMouseEvent* event)
{
    ZQ_Camera* camera = draggableCamera(this);
    if (camera == nullptr)
        return;
    m_pCurDragCamera = camera;
    const QPixmap pixmap = QPixmap::fromImage(camera->getDeviceImage()).scaled(90, 90);
    auto* mime = new TreeItemMimeData;
    mime->setDragData(QLatin1String(TreeItemMimeData::kFormat), currentItem(), camera);
    startDrag(m_bCtrlPressed ? Qt::CopyAction : Qt::MoveAction, mime, pixmap, currentItem());
}

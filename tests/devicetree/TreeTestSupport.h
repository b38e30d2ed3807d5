#pragma once
// What the device-tree tests share: groups and cameras made for a test (owned by the test, as the
// device manager would own them), and a one-line picture of a tree to compare with tables.

#include <QString>
#include <QStringList>
#include <QTreeWidgetItem>

#include <deque>
#include <memory>

#include "camera/ZQ_Camera.h"
#include "core/records/ZQ_DeviceInfo.h"
#include "core/records/ZQ_GroupInfo.h"
#include "devicetree/CDeviceTree.h"
#include "devicetree/CDeviceTreeRow.h"
#include "devicetree/CGroupRowWgt.h"

namespace treetest {

// Signal spies read the rows out of their signals' arguments.
inline const bool kRowTypesRegistered = (qRegisterMetaType<CGroupRowWgt*>(), qRegisterMetaType<CDeviceTreeRow*>(), true);

// Groups and cameras that live as long as the object; cameras are never connected.
class Fleet {
public:
    ZQ_GroupInfo* group(int id, int father, const QString& name = QString())
    {
        m_groups.push_back(std::make_unique<ZQ_GroupInfo>(id, father, name.isEmpty() ? QString("g%1").arg(id) : name));
        return m_groups.back().get();
    }
    // A camera of the group; a P2P device unless a port is given.
    ZQ_Camera* camera(ZQ_GroupInfo* group, const QString& name, const QString& did, int port = -1)
    {
        ZQ_DeviceInfo info;
        info.name = name;
        info.did = did;
        info.isp2p = port < 0 ? 1 : 0;
        info.port = port < 0 ? 80 : port;
        info.dev_group_id = group->group_id;
        m_cameras.push_back(std::make_unique<ZQ_Camera>(info, nullptr));
        group->addCamera(m_cameras.back().get());
        return m_cameras.back().get();
    }

private:
    std::deque<std::unique_ptr<ZQ_GroupInfo>> m_groups;
    std::deque<std::unique_ptr<ZQ_Camera>> m_cameras;
};

// "id(total)[children]" per group item, device rows by camera name, top-level items joined by
// " ": for example "1(2)[5(1)[camA] 3(0)[]] 2(0)[]". A total that differs from the item's child
// count shows as "id(total!=count)".
inline QString picture(const CDeviceTree* tree, QTreeWidgetItem* item)
{
    if (item->type() == CDeviceTree::DeviceItemType) {
        CDeviceTreeRow* row = tree->deviceRowOf(item);
        return row != nullptr && row->getCamera() != nullptr ? row->getCamera()->getDeviceInfo().name : "?";
    }
    CGroupRowWgt* row = tree->groupRowOf(item);
    if (row == nullptr)
        return "?";
    QString total = QString::number(row->total());
    if (row->total() != item->childCount())
        total += QString("!=%1").arg(item->childCount());
    QStringList children;
    for (int i = 0; i < item->childCount(); ++i)
        children << picture(tree, item->child(i));
    return QString("%1(%2)[%3]").arg(row->getGroupId()).arg(total).arg(children.join(' '));
}

inline QString picture(const CDeviceTree* tree)
{
    QStringList tops;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        tops << picture(tree, tree->topLevelItem(i));
    return tops.join(' ');
}

}  // namespace treetest

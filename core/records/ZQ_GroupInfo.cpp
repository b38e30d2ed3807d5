/*
 * Keeps a device group's list of camera pointers, where a camera added twice stays twice until one
 * removal drops both.
 */
#include "core/records/ZQ_GroupInfo.h"

#include <utility>

ZQ_GroupInfo::ZQ_GroupInfo(int groupId, int fatherGroupId, QString groupName)
    : group_id(groupId), father_group_id(fatherGroupId), group_name(std::move(groupName))
{
}

void ZQ_GroupInfo::addCamera(ZQ_Camera* camera)
{
    cameras.append(camera);
}

int ZQ_GroupInfo::removeCamea(ZQ_Camera* camera)
{
    cameras.removeAll(camera);
    return 0;
}

#pragma once

#include <QList>
#include <QString>

#include <cstdint>

class ZQ_Camera;

// One device group: the row of tab_group plus, in memory, the cameras it holds. Two levels:
// ids 1 (P2P devices) and 2 (devices reached by address) at the top, 3 and 4 their default
// sub-groups, the user's groups under 1 or 2.
class ZQ_GroupInfo {
public:
    ZQ_GroupInfo() = default;
    ZQ_GroupInfo(int group_id, int father_group_id, QString group_name);

    bool operator==(const ZQ_GroupInfo& other) const { return group_id == other.group_id; }

    // Appends without looking for a duplicate.
    void addCamera(ZQ_Camera* camera);
    // Removes the pointer; one that is not held leaves the list unchanged. Always 0.
    int removeCamea(ZQ_Camera* camera);

    int32_t group_id = 0;
    int32_t father_group_id = 0;
    QString group_name;
    // Not owned: the device manager creates and keeps every camera.
    QList<ZQ_Camera*> cameras;
};

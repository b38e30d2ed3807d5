#include "camera/ZQ_DeviceManger.h"

#include <QDebug>
#include <QSet>

#include <atomic>
#include <memory>
#include <mutex>

#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "core/database/ZQ_DBManager.h"
#include "core/records/ZQ_DeviceInfo.h"
#include "core/records/ZQ_GroupInfo.h"

namespace {

std::atomic<ZQ_DeviceManger*> gInstance{nullptr};
// The manager that stores the records the cameras change themselves: the last one built.
std::atomic<ZQ_DeviceManger*> gRecordKeeper{nullptr};

int storeCameraRecord(ZQ_Camera* camera, int oldGroupId)
{
    ZQ_DeviceManger* keeper = gRecordKeeper.load(std::memory_order_acquire);
    return keeper != nullptr ? keeper->updateCamera(camera, oldGroupId) : -1;
}

std::mutex& instanceMutex()
{
    static std::mutex m;
    return m;
}

// The shortest device ID a P2P device can have is 11 characters; an address (host name or dotted
// IPv4) has at least 8.
constexpr int kMinP2PDidLength = 11;
constexpr int kMinAddressLength = 8;

}  // namespace

ZQ_DeviceManger* ZQ_DeviceManger::instance()
{
    ZQ_DeviceManger* manager = gInstance.load(std::memory_order_acquire);
    if (manager != nullptr)
        return manager;
    std::lock_guard<std::mutex> lock(instanceMutex());
    manager = gInstance.load(std::memory_order_relaxed);
    if (manager == nullptr) {
        // Never destroyed: pages keep its groups to the end (cameras go by removeCamera only).
        manager = new ZQ_DeviceManger(ZQ_AppManager::Db());
        gInstance.store(manager, std::memory_order_release);
    }
    return manager;
}

ZQ_DeviceManger::ZQ_DeviceManger(ZQ_DBManager* db, QObject* parent) : QObject(parent), m_db(db)
{
    gRecordKeeper.store(this, std::memory_order_release);
    ZQ_Camera::setRecordStore(storeCameraRecord);
    if (m_db == nullptr)
        return;
    m_db->GetAllSettingValues();
    firstStart();
    load();
}

ZQ_DeviceManger::~ZQ_DeviceManger()
{
    release();
    ZQ_DeviceManger* self = this;
    if (gRecordKeeper.compare_exchange_strong(self, nullptr))
        ZQ_Camera::setRecordStore(nullptr);
}

void ZQ_DeviceManger::firstStart()
{
    // The hub keeps the first-run flag in sysconfig.ini and writes the record folder into its own
    // database; a manager over another database leaves both alone.
    if (m_db != ZQ_AppManager::Db())
        return;
    if (ZQ_AppManager::Instance()->setDefaultRecordDirOnFirstStart())
        qDebug().noquote() << "first start: record folder" << ZQ_AppManager::getRecordDir();
}

int ZQ_DeviceManger::defaultGroupOf(const ZQ_DeviceInfo& info)
{
    return info.isp2p != 0 ? kDefaultP2PGroup : kDefaultAddressGroup;
}

bool ZQ_DeviceManger::describesLoadedCamera(const ZQ_DeviceInfo& info) const
{
    for (const ZQ_Camera* camera : m_cameras) {
        if (camera->getDeviceInfo().isTheSame(info))
            return true;
    }
    return false;
}

bool ZQ_DeviceManger::mendGroup(ZQ_DeviceInfo* info, const char* why)
{
    const int from = info->dev_group_id;
    const int to = defaultGroupOf(*info);
    if (getGroupInfo(to) == nullptr) {
        qWarning().noquote() << QStringLiteral("device %1: %2 %3, and its default group %4 is missing too; it stays in no group")
                                    .arg(info->did, QLatin1String(why))
                                    .arg(from)
                                    .arg(to);
        return false;
    }
    info->dev_group_id = to;
    if (!m_db->UpdateDevice(info)) {
        info->dev_group_id = from;
        qWarning().noquote() << QStringLiteral("device %1: %2 %3, and moving it to group %4 failed; it stays in no group")
                                    .arg(info->did, QLatin1String(why))
                                    .arg(from)
                                    .arg(to);
        return false;
    }
    qWarning().noquote()
        << QStringLiteral("device %1: %2 %3, moved to group %4").arg(info->did, QLatin1String(why)).arg(from).arg(to);
    return true;
}

void ZQ_DeviceManger::load()
{
    // Groups in table order; a second group of a name already loaded is deleted from the table.
    // Its devices, like those of a group that does not exist, are gathered below.
    const QList<ZQ_GroupInfo*> rows = m_db->GetAllGroup();
    QSet<int> dropped;
    for (ZQ_GroupInfo* row : rows) {
        if (isNameTaken(row->group_name)) {
            m_db->DeleteGroup(row->group_id);
            qWarning().noquote() << QStringLiteral("group %1 \"%2\": a group of that name exists; removed")
                                        .arg(row->group_id)
                                        .arg(row->group_name);
            dropped.insert(row->group_id);
            delete row;
            continue;
        }
        m_groups.append(row);
    }
    for (ZQ_GroupInfo* group : m_groups) {
        const QList<ZQ_DeviceInfo*> devices = m_db->GetOneGroupDevices(group->group_id);
        for (ZQ_DeviceInfo* info : devices) {
            if (!describesLoadedCamera(*info))
                createCamera(*info);
            delete info;
        }
    }
    // Devices of no loaded group: never dropped silently.
    QSet<int> loaded;
    for (const ZQ_GroupInfo* group : m_groups)
        loaded.insert(group->group_id);
    const QList<ZQ_DeviceInfo*> all = m_db->GetAllDevices();
    for (ZQ_DeviceInfo* info : all) {
        if (!loaded.contains(info->dev_group_id) && !describesLoadedCamera(*info)) {
            const char* why = dropped.contains(info->dev_group_id) ? "its group was a second group of the same name,"
                                                                   : "its group does not exist,";
            mendGroup(info, why);
            createCamera(*info);
        }
        delete info;
    }
}

ZQ_Camera* ZQ_DeviceManger::createCamera(const ZQ_DeviceInfo& info)
{
    auto* camera = new ZQ_Camera(info, this);
    camera->connectToDevice();
    m_cameras.append(camera);
    if (ZQ_GroupInfo* group = getGroupInfo(info.dev_group_id))
        group->addCamera(camera);
    return camera;
}

// ---- Groups

QList<ZQ_GroupInfo*> ZQ_DeviceManger::getTheSameFatherGroup(int fatherId) const
{
    QList<ZQ_GroupInfo*> out;
    for (ZQ_GroupInfo* group : m_groups) {
        if (group->father_group_id == fatherId)
            out.append(group);
    }
    return out;
}

ZQ_GroupInfo* ZQ_DeviceManger::getGroupInfo(int groupId) const
{
    for (ZQ_GroupInfo* group : m_groups) {
        if (group->group_id == groupId)
            return group;
    }
    return nullptr;
}

bool ZQ_DeviceManger::isNameTaken(const QString& name) const
{
    for (const ZQ_GroupInfo* group : m_groups) {
        if (group->group_name == name)
            return true;
    }
    return false;
}

ZQ_GroupInfo* ZQ_DeviceManger::addGroup(const QString& name, int fatherId)
{
    if (m_db == nullptr || isNameTaken(name))
        return nullptr;
    auto group = std::make_unique<ZQ_GroupInfo>(0, fatherId, name);
    // The table gives the row one more than its highest id; the loaded groups are the table's rows,
    // so that is also one more than the highest loaded id.
    const int id = m_db->InsertOneGroup(group.get());
    if (id <= 0)
        return nullptr;
    group->group_id = id;
    m_groups.append(group.get());
    return group.release();
}

int ZQ_DeviceManger::removeGroup(ZQ_GroupInfo* group)
{
    if (m_db == nullptr || group == nullptr || !m_groups.contains(group))
        return 0;
    // The built-in groups are where every device without a group of its own goes.
    if (group->group_id >= kP2PGroup && group->group_id <= kDefaultAddressGroup) {
        qWarning().noquote() << "a built-in group is not deleted:" << group->group_id;
        return 0;
    }
    if (!m_db->DeleteGroup(group->group_id))
        return 0;
    // The cameras go to the default sub-group of the group's top-level group; a group elsewhere in
    // the tree hands them to the default group of their own kind, so none is left in no group.
    for (ZQ_Camera* camera : QList<ZQ_Camera*>(group->cameras)) {
        ZQ_DeviceInfo info = camera->getDeviceInfo();
        if (group->father_group_id == kP2PGroup)
            info.dev_group_id = kDefaultP2PGroup;
        else if (group->father_group_id == kAddressGroup)
            info.dev_group_id = kDefaultAddressGroup;
        else
            info.dev_group_id = defaultGroupOf(info);
        if (!m_db->UpdateDevice(&info)) {
            qWarning().noquote() << QStringLiteral("device %1 of deleted group %2 could not be moved to group %3")
                                        .arg(info.did)
                                        .arg(group->group_id)
                                        .arg(info.dev_group_id);
            continue;
        }
        camera->setDeviceInfo(info);
        group->removeCamea(camera);
        if (ZQ_GroupInfo* target = getGroupInfo(info.dev_group_id))
            target->addCamera(camera);
    }
    m_groups.removeAll(group);
    // Still shown by the caller's tree right after this; freed with the manager.
    if (!m_removedGroups.contains(group))
        m_removedGroups.append(group);
    return 1;
}

int ZQ_DeviceManger::updateGroupName(int groupId, const QString& name)
{
    if (isNameTaken(name))
        return -2;
    ZQ_GroupInfo* group = getGroupInfo(groupId);
    if (group == nullptr)
        return -3;
    group->group_name = name;
    return m_db != nullptr && m_db->UpdateGroup(group) ? 1 : 0;
}

// ---- Cameras

bool ZQ_DeviceManger::isExistCamera(QString did) const
{
    return getCamera(did) != nullptr;
}

bool ZQ_DeviceManger::isExistCamera(QString address, int port) const
{
    return getCamera(address, port) != nullptr;
}

ZQ_Camera* ZQ_DeviceManger::getCamera(const QString& did) const
{
    for (ZQ_Camera* camera : m_cameras) {
        if (camera->did() == did)
            return camera;
    }
    return nullptr;
}

ZQ_Camera* ZQ_DeviceManger::getCamera(const QString& did, int port) const
{
    for (ZQ_Camera* camera : m_cameras) {
        const ZQ_DeviceInfo info = camera->getDeviceInfo();
        if (info.did == did && info.port == port)
            return camera;
    }
    return nullptr;
}

QList<ZQ_Camera*> ZQ_DeviceManger::getCamerasInGroup(int groupId) const
{
    const ZQ_GroupInfo* group = getGroupInfo(groupId);
    return group != nullptr ? group->cameras : QList<ZQ_Camera*>();
}

ZQ_Camera* ZQ_DeviceManger::addDeviceInfo(ZQ_DeviceInfo* info)
{
    if (info == nullptr || m_db == nullptr)
        return nullptr;
    if (info->isp2p != 0) {
        if (info->did.size() < kMinP2PDidLength || isExistCamera(info->did))
            return nullptr;
    } else if (info->did.size() < kMinAddressLength || isExistCamera(info->did, info->port)) {
        return nullptr;
    }
    ZQ_DeviceInfo record = *info;
    if (getGroupInfo(record.dev_group_id) == nullptr && getGroupInfo(defaultGroupOf(record)) != nullptr) {
        qWarning().noquote() << QStringLiteral("device %1: group %2 does not exist, added to group %3")
                                    .arg(record.did)
                                    .arg(record.dev_group_id)
                                    .arg(defaultGroupOf(record));
        record.dev_group_id = defaultGroupOf(record);
    }
    if (!m_db->InsertOneDevice(&record))
        return nullptr;
    info->dev_group_id = record.dev_group_id;
    return createCamera(record);
}

int ZQ_DeviceManger::updateCamera(ZQ_Camera* camera, int oldGroupId)
{
    if (camera == nullptr)
        return -1;
    const ZQ_DeviceInfo info = camera->getDeviceInfo();
    if (m_db == nullptr || !m_db->UpdateDevice(&info))
        return 0;
    if (info.dev_group_id != oldGroupId) {
        if (ZQ_GroupInfo* from = getGroupInfo(oldGroupId))
            from->removeCamea(camera);
        if (ZQ_GroupInfo* to = getGroupInfo(info.dev_group_id)) {
            if (!to->cameras.contains(camera))
                to->addCamera(camera);
        }
    }
    return 1;
}

void ZQ_DeviceManger::stopEverything(ZQ_Camera* camera)
{
    // The recording first: its file is closed whole while frames may still arrive, and nothing the
    // camera stops afterwards can leave it half-written.
    camera->stopRecord();
    camera->stopTalk();
    camera->stopAudio();
    camera->stopVideo();
    camera->stopSDAudio();
    camera->stopSDVideo();
}

int ZQ_DeviceManger::removeCamera(ZQ_Camera* camera)
{
    if (camera == nullptr)
        return -1;
    stopEverything(camera);
    camera->disconnectToDevice();
    const ZQ_DeviceInfo info = camera->getDeviceInfo();
    if (m_db == nullptr || !m_db->DeleteDevice(&info))
        return 0;
    for (ZQ_GroupInfo* group : m_groups)
        group->removeCamea(camera);
    if (m_cameras.removeAll(camera) > 0) {
        // Every keeper lets go of it now, while it is whole; the caller's own use ends when it
        // returns to the event loop, which destroys it. Taken from the manager's children first:
        // the camera's destruction serves events, and a parent's delete with the deferred one
        // still pending would destroy it twice.
        emit sig_cameraRemoved(camera);
        camera->setParent(nullptr);
        camera->deleteLater();
    }
    return 1;
}

void ZQ_DeviceManger::release()
{
    for (ZQ_GroupInfo* group : m_groups)
        group->cameras.clear();
    for (ZQ_GroupInfo* group : m_removedGroups)
        group->cameras.clear();
    const QList<ZQ_Camera*> cameras = m_cameras;
    m_cameras.clear();
    for (ZQ_Camera* camera : cameras) {
        stopEverything(camera);
        camera->disconnectToDevice();
        emit sig_cameraRemoved(camera);
        delete camera;
    }
    qDeleteAll(m_groups);
    m_groups.clear();
    qDeleteAll(m_removedGroups);
    m_removedGroups.clear();
}

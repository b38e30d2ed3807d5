#pragma once

#include <QList>
#include <QObject>
#include <QString>

class ZQ_Camera;
class ZQ_DBManager;
class ZQ_DeviceInfo;
class ZQ_GroupInfo;

// The owner of every camera and every device group of the running program, and their in-memory
// mirror of tab_group and tab_device: each change made here is written to the database in the
// same call, and the lists change only once the database took it (a renamed group keeps its new
// name in memory even when the write failed).
//
// Built once, while the live page is built; it loads the groups and devices and connects one camera
// per device. The dialogs that add, change and delete devices and groups tell the live page
// themselves; the one signal raised here is the removal of a camera.
//
// How long a camera lives, and who may keep a ZQ_Camera*:
//  - A camera lives from its creation here until removeCamera() (the device was deleted) or
//    release() (the program's end). Groups are freed only by release().
//  - A pointer handed into a call (a slot, a menu action, a tree press) may be used during that
//    call. A window that keeps one past it holds a QPointer<ZQ_Camera>, which reads null once the
//    camera is destroyed, or drops the camera on sig_cameraRemoved; best both, so it also stops
//    showing what belongs to the camera at once. Outside the dialogs below, a plain ZQ_Camera*
//    member is a fault.
//  - sig_cameraRemoved comes while the camera is still whole, after its recording (closed whole),
//    talk, sound, live and SD-card streams stopped and it was disconnected; the camera is
//    destroyed by the event loop once the caller of removeCamera() returns to it (deleteLater).
//    A receiver lets go of the camera: no more calls on it, its signals disconnected.
//  - A modal dialog run with exec() on a camera (the edit, settings and alarm dialogs, and the
//    pages and dialogs inside them) may keep a plain pointer for its run: its opener closes it on
//    sig_cameraRemoved, before the camera is destroyed. The dialogs themselves and the settings
//    frame, through which the pages send and filter, hold QPointers besides.
//
// Faults of the stored data are mended at load, never dropped silently: a device whose group is
// missing, or whose group was removed as a second group of the same name, is moved into the default
// sub-group of its kind (3 for P2P devices, 4 for devices reached by address), in memory and in the
// table, with one log line.
//
// User-interface thread only, except instance(). The cameras' worker threads never reach it.
class ZQ_DeviceManger : public QObject {
    Q_OBJECT
public:
    // The built-in groups: the two top-level groups and their default sub-groups.
    static constexpr int kP2PGroup = 1;
    static constexpr int kAddressGroup = 2;
    static constexpr int kDefaultP2PGroup = 3;
    static constexpr int kDefaultAddressGroup = 4;

    // The program's one manager over the hub's database, built on the first call (any thread) and
    // never destroyed.
    static ZQ_DeviceManger* instance();

    // A manager of its own over `db` (not owned; it must outlive the manager). The program uses
    // instance(); tools and tests build their own to start again from a database file.
    explicit ZQ_DeviceManger(ZQ_DBManager* db, QObject* parent = nullptr);
    ~ZQ_DeviceManger() override;

    // ---- Groups
    QList<ZQ_GroupInfo*> getAllGroup() const { return m_groups; }
    QList<ZQ_GroupInfo*> getTopLevelGroup() const { return getTheSameFatherGroup(0); }
    QList<ZQ_GroupInfo*> getTheSameFatherGroup(int fatherId) const;
    int getGroupCount() const { return m_groups.size(); }
    // The first group of that id, or null.
    ZQ_GroupInfo* getGroupInfo(int groupId) const;
    // A new, empty sub-group of fatherId with the id the table gives its row. Null when the name is
    // taken (letter case counts) or the database refused.
    ZQ_GroupInfo* addGroup(const QString& name, int fatherId);
    // Deletes the group's row and takes it out of the list; its cameras move to the default
    // sub-group of their top-level group (written to the table). 1 deleted; 0 when the database
    // refused, for a group not loaded here, and for the four built-in groups, which hold every
    // device that has no group of its own. The object is kept for the caller's tree and freed with
    // the manager.
    int removeGroup(ZQ_GroupInfo* group);
    // -2 the name is taken (this group's own name included), -3 no such group, 1 written, 0 the
    // database refused (the name stays in memory).
    int updateGroupName(int groupId, const QString& name);

    // ---- Cameras
    // Stores the record and builds, connects and files a camera for it. Null for a null record, a
    // P2P device ID of 10 characters or fewer or one a camera has already (letter case counts), an
    // address shorter than 8 characters or an address and port a camera has already, and when the
    // database refused. A record naming a group that is not loaded goes into the default sub-group
    // of its kind.
    ZQ_Camera* addDeviceInfo(ZQ_DeviceInfo* info);
    bool isExistCamera(QString did) const;
    bool isExistCamera(QString address, int port) const;
    // Writes the camera's record; when its group changed from oldGroupId the camera moves between
    // the groups' lists. -1 null camera, 0 the database refused (nothing else changes), 1.
    int updateCamera(ZQ_Camera* camera, int oldGroupId);
    // Stops everything the camera runs (the recording first, so its file is closed complete; then
    // talk, audio, live and SD-card video), disconnects it and deletes its row; then it leaves its
    // group and the camera list, sig_cameraRemoved is raised, and the event loop destroys it once
    // the caller returns to it (deleteLater). -1 null camera, 0 the database refused (the camera
    // stays in both lists, stopped and disconnected, and nothing is raised), 1.
    int removeCamera(ZQ_Camera* camera);

    QList<ZQ_Camera*> getAllCamera() const { return m_cameras; }
    ZQ_Camera* getCamera(const QString& did) const;
    ZQ_Camera* getCamera(const QString& did, int port) const;
    QList<ZQ_Camera*> getCamerasInGroup(int groupId) const;

    // The end of the program's devices: every camera stopped, disconnected and destroyed, every
    // group freed, the lists emptied. Nothing in the running program calls it; a tool or test that
    // built its own manager calls it before the process ends. The database is left as it is.
    // sig_cameraRemoved is raised for each camera before it is destroyed.
    void release();

signals:
    // The camera is no longer one of this manager's: its device was deleted (or the manager is
    // released). Raised on the user-interface thread while the camera is still whole and stopped;
    // every keeper lets go of it here (see the lifetime rule above).
    void sig_cameraRemoved(ZQ_Camera* camera);

private:
    void firstStart();
    void load();
    // Builds a camera for the record, tells it to connect, appends it to the camera list and to its
    // group when loaded.
    ZQ_Camera* createCamera(const ZQ_DeviceInfo& info);
    // The default sub-group of a device's kind.
    static int defaultGroupOf(const ZQ_DeviceInfo& info);
    // Moves a stored device of a group that is not loaded into the default group of its kind
    // (record and row); false when the default group is missing too or the database refused.
    bool mendGroup(ZQ_DeviceInfo* info, const char* why);
    bool describesLoadedCamera(const ZQ_DeviceInfo& info) const;
    bool isNameTaken(const QString& name) const;
    static void stopEverything(ZQ_Camera* camera);

    // --- User-interface thread only.
    ZQ_DBManager* m_db;                    // not owned
    QList<ZQ_GroupInfo*> m_groups;         // owned, load and creation order
    QList<ZQ_Camera*> m_cameras;           // owned (children), load and creation order
    QList<ZQ_GroupInfo*> m_removedGroups;  // owned: taken out of the list, still in callers' trees
};

#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

#include "core/database/ZQ_SqliteDB.h"
#include "core/database/ZQ_SqliteException.h"
#include "core/records/ZQ_AlarmInfo.h"
#include "core/records/ZQ_DeviceInfo.h"
#include "core/records/ZQ_GroupInfo.h"
#include "core/records/ZQ_PlanRecordInfo.h"

class ZQ_SqliteException;

// The one gateway to the database file Data/db_lumivant.db beside the executable: devices,
// groups, settings (cached in memory), recording plans (kept in a list) and the alarm log.
//
// Every operation that reaches the database goes through withDatabase: the connection is made sure
// of first (CheckDatabaseStatus, which reopens a dropped connection) and failure answered at once
// when it cannot be. Every value is a bound parameter; statement texts hold only the fixed names of
// ZQ_ConstDef.h. A database error never leaves an operation: it goes to the program's log (Qt's
// message handler) as a warning "database error <code> <message>" and the operation answers
// false, null, or what it read so far.
// Writes that must land on a row (the updates) answer false when no row matched.
//
// User-interface thread only; no lock.
class ZQ_DBManager : public QObject {
    Q_OBJECT
public:
    // Opens (or creates) the database in the folder "Data" of the application's folder.
    explicit ZQ_DBManager(QObject* parent = nullptr);
    // The same with another folder standing for the application's folder.
    explicit ZQ_DBManager(const QString& appDir, QObject* parent = nullptr);
    ~ZQ_DBManager() override;

    // ---- Connection
    bool OpenDB(const QString& path);
    bool OpenDB();
    void CloseDB();
    bool CheckDatabaseStatus();
    void SetDBFilePath(const QString& path);
    QString DBFilePath() const { return m_strDBPath; }
    bool IsOpen() const { return m_bOpen; }
    void InitData();

    // ---- Schema (table names and CREATE texts are the fixed constants, never outside input)
    bool CreateDBTable(const QString& table, const QString& createSql);
    bool DeleteDBTable(const QString& table);
    bool ResetDBTable(const QString& table);
    bool ResetDBTable();

    // ---- Settings (tab_sys_setting); values are texts, flags "0"/"1"
    bool InsertOneSysSetingValue(const QString& key, const QString& value);
    bool DeleteSysSettingValue(const QString& key);
    // Updates every row of the key; a key without a row gets one, so the value is kept.
    bool UpdateSysSettingValue(const QString& key, const QString& value);
    // The same for a value that may be empty: a stored login name or password hash goes back to
    // nothing this way. UpdateSysSettingValue keeps refusing the empty text, which its callers rely
    // on to leave a setting untouched by an empty field. An empty key is refused.
    bool StoreSysSettingValue(const QString& key, const QString& value);
    // From the cache only: never reaches the database.
    QString GetSettingVaule(const QString& key) const;
    QMap<QString, QString> GetAllSettingValues();

    // ---- Groups (tab_group)
    bool IsExistGroup(const ZQ_GroupInfo* group);
    // Answers the group_id that the database gave the new row, or 0 when nothing was inserted.
    // The record's own group_id is not stored: callers keep the answered id.
    int InsertOneGroup(const ZQ_GroupInfo* group);
    bool DeleteGroup(const ZQ_GroupInfo* group);
    bool DeleteGroup(int groupId);
    bool UpdateGroup(const ZQ_GroupInfo* group);
    QList<ZQ_GroupInfo*> GetAllGroup();  // new records, owned by the caller

    // ---- Devices (tab_device). A P2P device (isp2p != 0) is keyed by did; a device reached by
    // address by did and port.
    bool IsExistDevice(const ZQ_DeviceInfo* device);
    bool InsertOneDevice(const ZQ_DeviceInfo* device);
    bool DeleteDevice(const ZQ_DeviceInfo* device);
    bool DeleteDeviceByDID(const QString& did);
    bool DeleteDeviceByDID(const QString& did, int port);
    bool UpdateDevice(const ZQ_DeviceInfo* device);
    // Every row of the did, whatever its port.
    bool UpdateDevice(const QString& did, const QString& name, const QString& pwd);
    // A new record (the last row of the did wins, the default record when none matched) owned by
    // the caller; null for an empty did or an unreachable database.
    ZQ_DeviceInfo* GetDevice(const QString& did);
    QList<ZQ_DeviceInfo*> GetAllDevices();
    QList<ZQ_DeviceInfo*> GetOneGroupDevices(int groupId);
    // Single-column updates of every row of the did.
    bool UpdateDeviceName(const QString& value, const QString& did);
    bool UpdateDevicePwd(const QString& value, const QString& did);
    bool UpdateDeviceUserName(const QString& value, const QString& did);
    bool UpdateDeviceGroupID(int value, const QString& did);
    bool UpdateDeviceType(int value, const QString& did);
    bool UpdateDeviceMaxChanNum(int value, const QString& did);

    // ---- Recording plans (tab_planrecord and the plan list, which the manager owns). Pointers
    // handed out stay valid until the plan is deleted here or the list is reloaded.
    QList<ZQ_PlanRecordInfo*> GetAllPlanRecord(bool reload);
    // Inserts the row and appends a copy (with the new row id) to the list; the caller keeps its
    // record. False for an object that is itself in the list.
    bool InsertOnePlanRecord(ZQ_PlanRecordInfo* plan);
    // Writes the row of plan->ID; the list is left as it is.
    bool UpdatePlanRecord(ZQ_PlanRecordInfo* plan);
    // Deletes the rows of the plan's name and destroys this very list object.
    bool DeletePlanRecord(const ZQ_PlanRecordInfo* plan);
    bool DeletePlanRecordByName(const QString& name);
    bool IsExistPlanRecord(ZQ_PlanRecordInfo* plan) const;
    bool IsExistPlanRecord(const QString& name) const;
    ZQ_PlanRecordInfo* GetPlanRecord(const QString& name) const;
    ZQ_PlanRecordInfo* GetPlanRecord(int id) const;

    // ---- Alarm log (tab_alarm_log); queries answer new records owned by the caller
    bool InsertOneAlarmInfo(const ZQ_AlarmInfo* alarm);
    bool DeleteOneAlarmInfo(int id);
    bool DeleteOneDeviceAlarmInfos(const QString& did);
    bool UpdateOneAlarmInfo(const ZQ_AlarmInfo* alarm);
    QList<ZQ_AlarmInfo*> GetAllAlarmLogInfo();
    QList<ZQ_AlarmInfo*> GetAllAlarmLogInfoForOneDevice(const QString& did);
    QList<ZQ_AlarmInfo*> GetTheEvenTypeAlarmLogInfoForOneDevice(const QString& did, int eventType);
    QList<ZQ_AlarmInfo*> GetTheAllAlarmLogInfoForOneDeviceByTime(const QString& did, const QString& time);
    QList<ZQ_AlarmInfo*> GetTheAllAlarmLogInfoForOneDeviceBetweenTime(const QString& did,
                                                                      const QString& from,
                                                                      const QString& to);
    QList<ZQ_AlarmInfo*> GetTheEvenTypeAlarmLogInfo(int eventType);
    // create_time LIKE "<day> %", ascending create_time.
    QList<ZQ_AlarmInfo*> GetTheAllAlarmLogInfoByTime(const QString& day);
    QList<ZQ_AlarmInfo*> GetTheAllAlarmLogInfoByTimeAndType(const QString& day, int eventType);
    QList<ZQ_AlarmInfo*> GetTheAllAlarmLogInfoBetweenTime(const QString& from, const QString& to);

private:
    void init(const QString& appDir);
    void logError(const ZQ_SqliteException& e) const;
    // Closes after a failed write so the next operation reopens; a close error is logged.
    void dropConnection();

    // What a database error does to the connection besides being logged: reads keep it, writes
    // drop it so the next operation reopens the file.
    enum class OnError { KeepConnection, DropConnection };
    // The one path of every operation: the connection is checked (reopened after a drop), work
    // runs, and a database error is logged and handled as onError says. Answers work's result, or
    // fallback when the database cannot be opened or work failed.
    template <typename T, typename Work>
    T withDatabase(OnError onError, T fallback, Work work)
    {
        if (!CheckDatabaseStatus())
            return fallback;
        try {
            return work();
        } catch (const ZQ_SqliteException& e) {
            logError(e);
            if (onError == OnError::DropConnection)
                dropConnection();
        }
        return fallback;
    }
    // The same for work that fills the caller's own variables: true when it ran to its end.
    bool withDatabase(OnError onError, const std::function<void()>& work);
    bool insertSettingRow(const QString& key, const QString& value);
    bool runDeviceUpdate(const char* column, const QString& did, const QString* text, int number);
    int runWrite(const QString& sql, const std::function<void(ZQ_SqliteStatement&)>& bind);
    // Runs a "select count(*)" statement with its values bound; the count (0 without a row).
    int runCount(const QString& sql, const char* who, const std::function<void(ZQ_SqliteStatement&)>& bind);
    QList<ZQ_DeviceInfo*> queryDevices(const QString& where,
                                       const std::function<void(ZQ_SqliteStatement&)>& bind);
    QList<ZQ_AlarmInfo*> queryAlarms(const QString& tail,
                                     const std::function<void(ZQ_SqliteStatement&)>& bind);

    // --- All members: user-interface thread only.
    QString m_strDBPath;  // absolute; empty when the folder could not be made
    bool m_bOpen = false;
    ZQ_SqliteDB m_db;
    QMap<QString, QString> m_mapSettings;
    QList<ZQ_PlanRecordInfo*> m_listPlans;  // owned

public:
    // False while the plan dialog changes a plan; the periodic plan check then does nothing.
    bool m_bPlanCheckEnabled = false;
};

// The path with each run of "/" replaced by one backslash.
QString GetWindowAbsolutePath(const QString& path);

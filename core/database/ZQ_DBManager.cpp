/*
 * Keeps settings, groups, devices, recording plans and the alarm log in one SQLite database and
 * hands them out as plain records. A typical operation builds its SQL from table and column
 * constants, passes its work to withDatabase and binds its values by position. m_db, m_bOpen and
 * m_strDBPath are the shared connection state, from which CheckDatabaseStatus reopens a closed
 * database. Settings and plans are also cached in m_mapSettings and m_listPlans, and single
 * lookups read only there, so a load must come first. Device, group and alarm records belong to
 * the caller, cached plans to the manager.
 */
#include "core/database/ZQ_DBManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "core/constants/ZQ_ConstDef.h"
#include "core/database/ZQ_SqliteException.h"

namespace {

using Binder = std::function<void(ZQ_SqliteStatement&)>;

// Binds text as UTF-8. A null QString gives an empty byte array whose constData() still points to
// a terminator, so it is bound as empty text and not as a null pointer. The plain char pointer
// carries no length, so text ends at its first NUL character.
void bindText(ZQ_SqliteStatement& stmt, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    stmt.bind(index, utf8.constData());
}

// Binds the device columns from dev_type to reserve4 (17 placeholders from `first` on), shared
// by insert and update; the reserved columns are always written as 0 and empty.
void bindDeviceTail(ZQ_SqliteStatement& s, int first, const ZQ_DeviceInfo& d)
{
    // The order below must match the column lists in InsertOneDevice and UpdateDevice, because
    // placeholders are matched by position alone. Insert starts at 6 and fills 6 to 22; update
    // starts at 4 and fills 4 to 20, which leaves 21 and 22 for its where clause.
    int i = first;
    s.bind(i++, d.dev_type);
    s.bind(i++, d.isp2p);
    s.bind(i++, d.isbrand);
    bindText(s, i++, d.mac_address);
    bindText(s, i++, d.product_model);
    bindText(s, i++, d.sys_firmver);
    bindText(s, i++, d.p2p_firmver);
    bindText(s, i++, d.p2p_buildtime);
    s.bind(i++, d.video_reso);
    s.bind(i++, d.ispush);
    bindText(s, i++, d.pulish_token);
    s.bind(i++, d.dev_group_id);
    s.bind(i++, d.dev_max_chan_num);
    s.bind(i++, 0);
    s.bind(i++, 0);
    s.bind(i++, "");
    s.bind(i++, "");
}

// A null pointer is turned into "" first, so callers get an empty string and have no null case to
// handle.
QString fromUtf8(const char* text)
{
    return QString::fromUtf8(text ? text : "");
}

// Joins column names with commas and no blanks for use in a select or insert list. The names enter
// the SQL as they are, without quoting, so only the compile-time constants belong here, not values
// from outside.
QString join(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* n : names)
        list << QLatin1String(n);
    return list.join(QLatin1Char(','));
}

// Builds the list of unnamed parameters for an insert: placeholders(3) gives "?,?,?" and a count
// of 0 gives an empty string. The count must equal the number of columns named in the same
// statement.
QString placeholders(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("?");
    return list.join(QLatin1Char(','));
}

// Lists the plan's time columns in the order of g_szPlanTimeColumns. Word i of a plan belongs to
// entry i of that array, both when reading and when writing, so reordering the array changes which
// column a word lands in.
QString planWordColumns()
{
    QStringList list;
    for (const char* c : g_szPlanTimeColumns)
        list << QLatin1String(c);
    return list.join(QLatin1Char(','));
}

// The device columns that a loaded record takes over, in table order (ID .. dev_max_chan_num).
const QString& deviceReadColumns()
{
    // Built at the first call and reused afterwards. The position of each name is the field index
    // that readDevice uses, from 0 for the ID to 18 for the channel count, so a column added in
    // the middle shifts the indices after it.
    static const QString cols = join({TAB_DEVICE_ID, TAB_DEVICE_NAME, TAB_DEVICE_DID, TAB_DEVICE_PORT,
        TAB_DEVICE_USER, TAB_DEVICE_PWD, TAB_DEVICE_DEV_TYPE, TAB_DEVICE_ISP2P, TAB_DEVICE_ISBRAND,
        TAB_DEVICE_MAC_ADDRESS, TAB_DEVICE_PRODUCT_MODEL, TAB_DEVICE_SYS_FIRMVER,
        TAB_DEVICE_P2P_FIRMVER, TAB_DEVICE_P2P_BUILDTIME, TAB_DEVICE_VIDEO_RESO, TAB_DEVICE_ISPUSH,
        TAB_DEVICE_PULISH_TOKEN, TAB_DEVICE_DEV_GROUP_ID, TAB_DEVICE_DEV_MAX_CHAN_NUM});
    return cols;
}

// Copies the current row into d by field index and does not move the query on; the caller does
// that. It sets the 19 fields that deviceReadColumns selects, so an older value in a reused record
// is overwritten, and the reserved columns are not read.
void readDevice(const ZQ_SqliteQuery& q, ZQ_DeviceInfo& d)
{
    d.ID = q.getIntField(0, 0);
    d.name = fromUtf8(q.getStringField(1, ""));
    d.did = fromUtf8(q.getStringField(2, ""));
    d.port = q.getIntField(3, 0);
    d.user = fromUtf8(q.getStringField(4, ""));
    d.pwd = fromUtf8(q.getStringField(5, ""));
    d.dev_type = q.getIntField(6, 0);
    d.isp2p = q.getIntField(7, 0);
    d.isbrand = q.getIntField(8, 0);
    d.mac_address = fromUtf8(q.getStringField(9, ""));
    d.product_model = fromUtf8(q.getStringField(10, ""));
    d.sys_firmver = fromUtf8(q.getStringField(11, ""));
    d.p2p_firmver = fromUtf8(q.getStringField(12, ""));
    d.p2p_buildtime = fromUtf8(q.getStringField(13, ""));
    d.video_reso = q.getIntField(14, 0);
    d.ispush = q.getIntField(15, 0);
    d.pulish_token = fromUtf8(q.getStringField(16, ""));
    d.dev_group_id = q.getIntField(17, 0);
    d.dev_max_chan_num = q.getIntField(18, 0);
}

// The SQLite file is created owner-only before SQLite opens it: it holds device passwords in
// clear, which the device protocols need. SQLite gives its journal the same mode.
void createOwnerOnlyFile(const QString& path)
{
    // An existing file is left as it is, including its mode. An empty path has no file to prepare.
    if (path.isEmpty() || QFileInfo::exists(path))
        return;
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL makes the call fail instead of opening a file that appeared after the check above.
    // Failure is not reported here: OpenDB goes on to open the same path through SQLite. The file
    // stays at zero length, which SQLite accepts as an empty database.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}

}  // namespace

ZQ_DBManager::ZQ_DBManager(QObject* parent) : QObject(parent)
{
    // Without an application object there is no application folder to put "Data" in.
    init(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString());
}

// Takes the folder from the caller, so the database can live elsewhere and no application object
// is needed. The "Data" folder is still added below the given one.
ZQ_DBManager::ZQ_DBManager(const QString& appDir, QObject* parent) : QObject(parent)
{
    init(appDir);
}

// Runs once from either constructor: folder, path, connection, tables, then plans. The order
// matters, since the tables need the opened database and the plan load needs its table. Settings
// are not loaded here, so GetSettingVaule finds nothing stored earlier until GetAllSettingValues
// has run.
void ZQ_DBManager::init(const QString& appDir)
{
    // With no folder the object stays without a path, a connection and plans. SetDBFilePath can
    // supply a path later, but it does not create the tables.
    if (appDir.isEmpty())
        return;
    const QString folder = appDir + QDir::separator() + QStringLiteral("Data") + QDir::separator();
    if (!QDir(folder).exists()) {
        const QByteArray name = QFile::encodeName(folder);
        // Mode 0700 keeps the folder to its owner. The second exists() check covers the case where
        // something else created the folder between the first check and mkdir, which then fails
        // although the folder is there. mkdir makes one level only, so appDir itself must exist.
        if (::mkdir(name.constData(), 0700) != 0 && !QDir(folder).exists())
            return;
    }
    // Stored before opening because later reconnects take the path from here. It is made absolute
    // so that a change of the working directory between two opens cannot lead to another file.
    m_strDBPath = QFileInfo(folder + QLatin1String(DB_FILE_NAME)).absoluteFilePath();
    OpenDB(m_strDBPath);

    // The results are ignored on purpose of flow: CreateDBTable returns false for a table that is
    // already there, which is the normal case when an existing database is opened again.
    CreateDBTable(QLatin1String(TAB_DEVICE), CREATE_TAB_DEVICE);
    CreateDBTable(QLatin1String(TAB_GROUP), CREATE_TAB_GROUP);
    CreateDBTable(QLatin1String(TAB_ALARM_LOG), CREATE_TAB_ALARM_LOG);
    CreateDBTable(QLatin1String(TAB_SYS_SETTING), CREATE_TAB_SYS_SETTING);
    CreateDBTable(QLatin1String(TAB_PLANRECORD), CREATE_TAB_PLANRECORD);

    m_bPlanCheckEnabled = true;
    GetAllPlanRecord(true);
}

// Frees the cached plans, so pointers obtained from GetAllPlanRecord or GetPlanRecord end with
// this object. Records from the device, group and alarm queries are not tracked here and are
// unaffected.
ZQ_DBManager::~ZQ_DBManager()
{
    CloseDB();
    qDeleteAll(m_listPlans);
    m_listPlans.clear();
}

void ZQ_DBManager::logError(const ZQ_SqliteException& e) const
{
    // The program's one log: Qt's message handler. Values are bound, never in the SQL text, so
    // SQLite's message carries no password.
    qWarning().noquote() << "database error" << e.errorCode() << QString::fromUtf8(e.errorMessage());
}

// Form for work that has no result of its own. Work that runs to its end yields true, while an
// exception skips that return, and false is handed over as the fallback value. Callers can
// therefore read the result as "the work was completed".
bool ZQ_DBManager::withDatabase(OnError onError, const std::function<void()>& work)
{
    return withDatabase<bool>(onError, false, [&] {
        work();
        return true;
    });
}

void ZQ_DBManager::dropConnection()
{
    try {
        m_db.close();
    } catch (const ZQ_SqliteException& e) {
        logError(e);
    }
    // Cleared even when close() threw, unlike in CloseDB. The next CheckDatabaseStatus then does
    // not trust the old handle but closes and opens again.
    m_bOpen = false;
}

// ---------------------------------------------------------------------------------------------
// Connection

bool ZQ_DBManager::OpenDB(const QString& path)
{
    // The file has to be created before m_db.open, because SQLite would otherwise create it with
    // its own default mode. The path is passed as UTF-8, the encoding SQLite expects for file
    // names. A failed open is logged and turned into false, so database exceptions do not leave
    // this method.
    try {
        createOwnerOnlyFile(path);
        m_db.open(path.toUtf8().constData());
        m_bOpen = true;
        qDebug() << "Open db succeed!";
    } catch (const ZQ_SqliteException& e) {
        logError(e);
        m_bOpen = false;
        qDebug() << "Open db failed!";
    }
    return m_bOpen;
}

bool ZQ_DBManager::OpenDB()
{
    // Opens the remembered path. The overload with a path argument does not store that path, so a
    // database opened that way is replaced by this one at the next reconnect unless SetDBFilePath
    // was called too.
    return OpenDB(m_strDBPath);
}

// The flag is cleared only after a close that did not throw; after a failed close it keeps its
// value. The caches stay filled, so lookups of settings and plans still answer while the database
// is closed.
void ZQ_DBManager::CloseDB()
{
    try {
        m_db.close();
        m_bOpen = false;
    } catch (const ZQ_SqliteException& e) {
        logError(e);
    }
}

// Makes sure there is a connection. With the flag set it returns at once without testing the
// handle; otherwise it closes whatever is left of the old handle and opens m_strDBPath again. This
// is what brings the connection back after dropConnection.
bool ZQ_DBManager::CheckDatabaseStatus()
{
    if (m_bOpen)
        return true;
    try {
        m_db.close();
    } catch (const ZQ_SqliteException& e) {
        logError(e);
    }
    m_bOpen = false;
    return OpenDB(m_strDBPath);
}

// Only records the path. A connection that is already open stays on its file until it is closed,
// and the caches keep their contents, so a switch needs a close, a reopen and a reload of settings
// and plans.
void ZQ_DBManager::SetDBFilePath(const QString& path)
{
    m_strDBPath = path;
}

// Reloads the plan cache from the database. The old records are deleted on the way, so plan
// pointers fetched before this call must not be used after it.
void ZQ_DBManager::InitData()
{
    m_bPlanCheckEnabled = true;
    GetAllPlanRecord(true);
}

// Runs a "select count(*)" statement and returns the first field of its first row, or 0 when there
// is no row. The name in who only labels the debug output. Database exceptions pass through to the
// caller, so it is to be called from work given to withDatabase.
int ZQ_DBManager::runCount(const QString& sql, const char* who, const Binder& bind)
{
    // The temporary byte array lives until the end of this full expression, so its pointer is
    // valid for the whole compile call. Keeping only the pointer in a variable for a later line
    // would leave it dangling.
    ZQ_SqliteStatement stmt = m_db.compileStatement(sql.toUtf8().constData());
    bind(stmt);
    ZQ_SqliteQuery q = stmt.execQuery();
    qDebug("ZQ_DBManager::%s(), nNumField=%d", who, q.numFields());
    int count = 0;
    if (!q.eof()) {
        count = q.getIntField(0, 0);
        qDebug("ZQ_DBManager::%s(), field0=%d", who, count);
    }
    return count;
}

// Compiles, binds and runs one insert, update or delete and returns the result of execDML, which
// callers use as the number of affected rows. The binder has to fill each placeholder in the SQL.
// Like runCount it lets exceptions pass, so statements after it in the caller's work run only on
// success.
int ZQ_DBManager::runWrite(const QString& sql, const Binder& bind)
{
    ZQ_SqliteStatement stmt = m_db.compileStatement(sql.toUtf8().constData());
    bind(stmt);
    return stmt.execDML();
}

// ---------------------------------------------------------------------------------------------
// Schema

bool ZQ_DBManager::CreateDBTable(const QString& table, const QString& createSql)
{
    // True means that this call created the table. A table that already exists, an empty name and
    // a failure all give false, so false alone does not tell that the table is missing.
    if (table.isEmpty())
        return false;
    return withDatabase<bool>(OnError::KeepConnection, false, [&]() -> bool {
        const QByteArray name = table.toUtf8();
        if (m_db.tableExists(name.constData()))
            return false;
        m_db.execDML(createSql.toUtf8().constData());
        // Looks the table up again because createSql is free text from the caller: it may run
        // without error and still create a table of a different name.
        if (m_db.tableExists(name.constData())) {
            qDebug() << QStringLiteral("The table name:%1 is create succeed").arg(table);
            return true;
        }
        qDebug() << QStringLiteral("The table name:%1 is create failed").arg(table);
        return false;
    });
}

bool ZQ_DBManager::DeleteDBTable(const QString& table)
{
    if (table.isEmpty())
        return false;
    return withDatabase<bool>(OnError::KeepConnection, false, [&]() -> bool {
        const QByteArray name = table.toUtf8();
        if (!m_db.tableExists(name.constData()))
            return false;
        // A name cannot be bound: it goes in as a quoted identifier.
        QString quoted = table;
        // Inside a quoted identifier a double quote is written twice. A table called a"b becomes
        // "a""b" in the statement, so the name cannot end early and the rest of it cannot be read
        // as SQL.
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        m_db.execDML(QStringLiteral("drop table \"%1\"").arg(quoted).toUtf8().constData());
        // Success is judged by the table being gone, not by the statement having run. A table that
        // was missing from the start returns false above.
        if (m_db.tableExists(name.constData())) {
            qDebug() << QStringLiteral("The table name:%1 is delete failed").arg(table);
            return false;
        }
        qDebug() << QStringLiteral("The table name:%1 is delete succeed").arg(table);
        return true;
    });
}

bool ZQ_DBManager::ResetDBTable(const QString& /*table*/)
{
    return CheckDatabaseStatus();
}

bool ZQ_DBManager::ResetDBTable()
{
    return CheckDatabaseStatus();
}

// ---------------------------------------------------------------------------------------------
// Settings

bool ZQ_DBManager::insertSettingRow(const QString& key, const QString& value)
{
    const QString sql = QStringLiteral("insert into %1(%2,%3) values(?,?)")
                            .arg(QLatin1String(TAB_SYS_SETTING), QLatin1String(TAB_SYS_SETTING_SET_KEY),
                                 QLatin1String(TAB_SYS_SETTING_SET_VALUE));
    runWrite(sql, [&](ZQ_SqliteStatement& s) {
        bindText(s, 1, key);
        bindText(s, 2, value);
    });
    return true;
}

bool ZQ_DBManager::InsertOneSysSetingValue(const QString& key, const QString& value)
{
    // Both parts must be non-empty here, whereas StoreSysSettingValue accepts an empty value. This
    // method does not look for an existing row with the key; StoreSysSettingValue is the way to
    // set a key that may already be stored.
    if (key.isEmpty() || value.isEmpty())
        return false;
    return withDatabase<bool>(OnError::DropConnection, false, [&]() -> bool {
        insertSettingRow(key, value);
        // Comes after the insert so that the cache does not hold a value the database refused: an
        // exception from the insert leaves the lambda before this line.
        m_mapSettings[key] = value;
        return true;
    });
}

// Removes the rows with this key and then the cache entry. A key that is not stored is no error,
// so the result is true in that case as well.
bool ZQ_DBManager::DeleteSysSettingValue(const QString& key)
{
    return withDatabase<bool>(OnError::DropConnection, false, [&]() -> bool {
        const QString sql = QStringLiteral("delete from %1 where %2=?")
                                .arg(QLatin1String(TAB_SYS_SETTING), QLatin1String(TAB_SYS_SETTING_SET_KEY));
        runWrite(sql, [&](ZQ_SqliteStatement& s) { bindText(s, 1, key); });
        m_mapSettings.remove(key);
        return true;
    });
}

bool ZQ_DBManager::UpdateSysSettingValue(const QString& key, const QString& value)
{
    // The only difference from StoreSysSettingValue: an empty value is refused here and leaves the
    // stored one unchanged.
    if (value.isEmpty())
        return false;
    return StoreSysSettingValue(key, value);
}

// Sets a key whether or not it has a row yet: it updates first and inserts when no row matched.
// The cache follows last, after whichever write was needed has succeeded. An empty value is
// allowed and is stored as empty text.
bool ZQ_DBManager::StoreSysSettingValue(const QString& key, const QString& value)
{
    if (key.isEmpty())
        return false;
    return withDatabase<bool>(OnError::DropConnection, false, [&]() -> bool {
        const QString sql = QStringLiteral("update %1 set %2=? where %3=?")
                                .arg(QLatin1String(TAB_SYS_SETTING), QLatin1String(TAB_SYS_SETTING_SET_VALUE),
                                     QLatin1String(TAB_SYS_SETTING_SET_KEY));
        qDebug() << "ZQ_DBManager::StoreSysSettingValue(), sql=" << sql;
        // SQLite counts a matched row even if the new value equals the old one. Storing the same
        // value twice therefore gives 1 the second time and does not lead to a second row.
        const int changed = runWrite(sql, [&](ZQ_SqliteStatement& s) {
            bindText(s, 1, value);
            bindText(s, 2, key);
        });
        // A key without a row would otherwise live in the cache only and be lost at the next load.
        if (changed == 0)
            insertSettingRow(key, value);
        m_mapSettings[key] = value;
        return true;
    });
}

// Answers from the cache without touching the database. An unknown key returns an empty string,
// which looks the same as a key stored with an empty value.
QString ZQ_DBManager::GetSettingVaule(const QString& key) const
{
    return m_mapSettings.value(key);
}

QMap<QString, QString> ZQ_DBManager::GetAllSettingValues()
{
    withDatabase(OnError::DropConnection, [&] {
        // Emptied first so that keys deleted from the table do not survive a reload. If the query
        // fails after this point, the cache and the returned map hold only what was read up to
        // then.
        m_mapSettings.clear();
        const QString sql = QStringLiteral("select %1,%2,%3 from %4")
                                .arg(QLatin1String(TAB_SYS_SETTING_ID), QLatin1String(TAB_SYS_SETTING_SET_KEY),
                                     QLatin1String(TAB_SYS_SETTING_SET_VALUE), QLatin1String(TAB_SYS_SETTING));
        ZQ_SqliteQuery q = m_db.execQuery(sql.toUtf8().constData());
        while (!q.eof()) {
            // Field 0 is the row ID, which is selected but not used, so key and value are fields 1
            // and 2. If a key occurs in several rows, the one read last stays in the map. Only the
            // key goes to the log, not the value.
            const QString key = fromUtf8(q.getStringField(1, ""));
            qDebug() << QStringLiteral("ZQ_DBManager::GetAllSettingValues(), 获取一条记录,key=") + key;
            m_mapSettings[key] = fromUtf8(q.getStringField(2, ""));
            q.nextRow();
        }
        q.finalize();
    });
    return m_mapSettings;
}

// ---------------------------------------------------------------------------------------------
// Groups

bool ZQ_DBManager::IsExistGroup(const ZQ_GroupInfo* group)
{
    if (!group)
        return false;
    return withDatabase<bool>(OnError::KeepConnection, false, [&]() -> bool {
        const QString sql = QStringLiteral("select count(*) from %1 where %2=?")
                                .arg(QLatin1String(TAB_GROUP), QLatin1String(TAB_GROUP_GROUP_NAME));
        return runCount(sql, "IsExistGroup", [&](ZQ_SqliteStatement& s) { bindText(s, 1, group->group_name); }) > 0;
    });
}

// Returns the row ID of the new group, or 0 for a null argument. The passed record is const and
// does not receive the ID, so the caller has to take it from the result.
int ZQ_DBManager::InsertOneGroup(const ZQ_GroupInfo* group)
{
    if (!group)
        return 0;
    return withDatabase<int>(OnError::DropConnection, 0, [&]() -> int {
        const QString sql = QStringLiteral("insert into %1(%2) values(?,?,?,?)")
                                .arg(QLatin1String(TAB_GROUP),
                                     join({TAB_GROUP_FATHER_GROUP_ID, TAB_GROUP_GROUP_NAME,
                                           TAB_GROUP_RESERVE1, TAB_GROUP_RESERVE2}));
        runWrite(sql, [&](ZQ_SqliteStatement& s) {
            s.bind(1, group->father_group_id);
            bindText(s, 2, group->group_name);
            s.bind(3, 0);
            s.bind(4, "");
        });
        // SQLite keeps the last row ID per connection, so it is read here, right after the insert
        // and inside the same work, before another insert or a reconnect can change it.
        return static_cast<int>(m_db.lastRowId());
    });
}

bool ZQ_DBManager::DeleteGroup(const ZQ_GroupInfo* group)
{
    if (!group)
        return false;
    return DeleteGroup(group->group_id);
}

// Removes just the group row and reports true even if no row had this ID. Devices and child groups
// that refer to the ID are not changed by this method, so a caller that wants them moved has to do
// it separately.
bool ZQ_DBManager::DeleteGroup(int groupId)
{
    return withDatabase<bool>(OnError::DropConnection, false, [&]() -> bool {
        const QString sql = QStringLiteral("delete from %1 where %2=?")
                                .arg(QLatin1String(TAB_GROUP), QLatin1String(TAB_GROUP_GROUP_ID));
        runWrite(sql, [&](ZQ_SqliteStatement& s) { s.bind(1, groupId); });
        return true;
    });
}

// Finds the row by group_id and writes the father and the name. False can mean a null argument, a
// database error or an ID without a row.
bool ZQ_DBManager::UpdateGroup(const ZQ_GroupInfo* group)
{
    if (!group)
        return false;
    return withDatabase<bool>(OnError::DropConnection, false, [&]() -> bool {
        const QString sql = QStringLiteral("update %1 set %2=?,%3=? where %4=?")
                                .arg(QLatin1String(TAB_GROUP), QLatin1String(TAB_GROUP_FATHER_GROUP_ID),
                                     QLatin1String(TAB_GROUP_GROUP_NAME), QLatin1String(TAB_GROUP_GROUP_ID));
        const int changed = runWrite(sql, [&](ZQ_SqliteStatement& s) {
            s.bind(1, group->father_group_id);
            bindText(s, 2, group->group_name);
            s.bind(3, group->group_id);
        });
        return changed > 0;
    });
}

// Returns new records that the caller must delete. The query names no order, so the sequence must
// not be relied on. After an error the list can be empty or hold just the groups read before it.
QList<ZQ_GroupInfo*> ZQ_DBManager::GetAllGroup()
{
    QList<ZQ_GroupInfo*> list;
    withDatabase(OnError::KeepConnection, [&] {
        const QString sql = QStringLiteral("select %1 from %2")
                                .arg(join({TAB_GROUP_GROUP_ID, TAB_GROUP_FATHER_GROUP_ID, TAB_GROUP_GROUP_NAME}),
                                     QLatin1String(TAB_GROUP));
        ZQ_SqliteQuery q = m_db.execQuery(sql.toUtf8().constData());
        while (!q.eof()) {
            // The unique_ptr frees the record if reading a field throws. Ownership passes to the
            // raw pointer in the list only once the record is complete.
            auto g = std::make_unique<ZQ_GroupInfo>();
            g->group_id = q.getIntField(0, 0);
            g->father_group_id = q.getIntField(1, 0);
            if (!q.fieldIsNull(2))
                g->group_name = fromUtf8(q.getStringField(2, ""));
            list.append(g.release());
            q.nextRow();
        }
        q.finalize();
    });
    return list;
}

// ---------------------------------------------------------------------------------------------
// Devices

bool ZQ_DBManager::IsExistDevice(const ZQ_DeviceInfo* device)
{
    if (!device)
        return false;
    return withDatabase<bool>(OnError::KeepConnection, false, [&]() -> bool {
        QString sql = QStringLiteral("select count(*) from %1 where %2=?")
                          .arg(QLatin1String(TAB_DEVICE), QLatin1String(TAB_DEVICE_DID));
        const bool byPort = device->isp2p == 0;
        if (byPort)
            sql += QStringLiteral(" and %1=?").arg(QLatin1String(TAB_DEVICE_PORT));
        return runCount(sql, "IsExistDevice", [&](ZQ_SqliteStatement& s) {
                   bindText(s, 1, device->did);
                   // Parameter 2 exists only if the port condition was appended above, so the same
                   // flag decides both the SQL text and the binding.
                   if (byPort)
                       s.bind(2, device->port);
               }) > 0;
        return false;
    });
}

// Adds a row without looking for an existing one; IsExistDevice is the separate check for that.
// The new row ID is not returned, so a caller that needs it has to read the device again.
bool ZQ_DBManager::InsertOneDevice(const ZQ_DeviceInfo* d)
{
    if (!d)
        return false;
    return withDatabase<bool>(OnError::DropConnection, false, [&]() -> bool {
        const QString cols = join({TAB_DEVICE_NAME, TAB_DEVICE_DID, TAB_DEVICE_PORT, TAB_DEVICE_USER,
            TAB_DEVICE_PWD, TAB_DEVICE_DEV_TYPE, TAB_DEVICE_ISP2P, TAB_DEVICE_ISBRAND,
            TAB_DEVICE_MAC_ADDRESS, TAB_DEVICE_PRODUCT_MODEL, TAB_DEVICE_SYS_FIRMVER,
            TAB_DEVICE_P2P_FIRMVER, TAB_DEVICE_P2P_BUILDTIME, TAB_DEVICE_VIDEO_RESO, TAB_DEVICE_ISPUSH,
            TAB_DEVICE_PULISH_TOKEN, TAB_DEVICE_DEV_GROUP_ID, TAB_DEVICE_DEV_MAX_CHAN_NUM,
            TAB_DEVICE_RESERVE1, TAB_DEVICE_RESERVE2, TAB_DEVICE_RESERVE3, TAB_DEVICE_RESERVE4});
        const QString sql = QStringLiteral("insert into %1(%2) values(%3)")
                                .arg(QLatin1String(TAB_DEVICE), cols, placeholders(22));
        // Placeholders 1 to 5 are bound here and 6 to 22 by bindDeviceTail, which makes the 22
        // given to placeholders(). A new column has to be added to the column list, to the count
        // and to the binding at the same position.
        runWrite(sql, [&](ZQ_SqliteStatement& s) {
            bindText(s, 1, d->name);
            bindText(s, 2, d->did);
            s.bind(3, d->port);
            bindText(s, 4, d->user);
            bindText(s, 5, d->pwd);
            bindDeviceTail(s, 6, *d);
        });
        return true;
    });
}

// Chooses the key by isp2p, so that removing one of several devices that share a did but differ in
// port leaves the others in place. The other fields of the record play no part.
bool ZQ_DBManager::DeleteDevice(const ZQ_DeviceInfo* device)
{
    if (!device)
        return false;
    if (device->isp2p != 0)
        return DeleteDeviceByDID(device->did);
    return DeleteDeviceByDID(device->did, device->port);
}

// Deletes each row with this did, whatever its port. Use the overload with a port when the did may
// be shared. True means that the statement ran, not that a row was found.
bool ZQ_DBManager::DeleteDeviceByDID(const QString& did)
{
    if (did.isEmpty())
        return false;
    return withDatabase<bool>(OnError::DropConnection, false, [&]() -> bool {
        const QString sql = QStringLiteral("delete from %1 where %2=?")
                                .arg(QLatin1String(TAB_DEVICE), QLatin1String(TAB_DEVICE_DID));
        runWrite(sql, [&](ZQ_SqliteStatement& s) { bindText(s, 1, did); });
        return true;
    });
}

bool ZQ_DBManager::DeleteDeviceByDID(const QString& did, int port)
{
    if (did.isEmpty())
        return false;
    return withDatabase<bool>(OnError::DropConnection, false, [&]() -> bool {
        const QString sql = QStringLiteral("delete from %1 where %2=? and %3=?")
                                .arg(QLatin1String(TAB_DEVICE), QLatin1String(TAB_DEVICE_DID),
                                     QLatin1String(TAB_DEVICE_PORT));
        runWrite(sql, [&](ZQ_SqliteStatement& s) {
            bindText(s, 1, did);
            s.bind(2, port);
        });
        return true;
    });
}

// Writes the whole record to the row found by did, plus port when isp2p is 0. These two are only
// used to find the row and are not in the set list, so neither can be changed through this method.
// The reserved columns are set back to 0 and empty.
bool ZQ_DBManager::UpdateDevice(const ZQ_DeviceInfo* d)
{
    if (!d)
        return false;
    return withDatabase<bool>(OnError::DropConnection, false, [&]() -> bool {
        QStringList sets;
        for (const char* c : {TAB_DEVICE_NAME, TAB_DEVICE_USER, TAB_DEVICE_PWD, TAB_DEVICE_DEV_TYPE,
                 TAB_DEVICE_ISP2P, TAB_DEVICE_ISBRAND, TAB_DEVICE_MAC_ADDRESS, TAB_DEVICE_PRODUCT_MODEL,
                 TAB_DEVICE_SYS_FIRMVER, TAB_DEVICE_P2P_FIRMVER, TAB_DEVICE_P2P_BUILDTIME,
                 TAB_DEVICE_VIDEO_RESO, TAB_DEVICE_ISPUSH, TAB_DEVICE_PULISH_TOKEN,
                 TAB_DEVICE_DEV_GROUP_ID, TAB_DEVICE_DEV_MAX_CHAN_NUM, TAB_DEVICE_RESERVE1,
                 TAB_DEVICE_RESERVE2, TAB_DEVICE_RESERVE3, TAB_DEVICE_RESERVE4})
            sets << QLatin1String(c) + QStringLiteral("=?");
        // Two cameras behind one address differ by port: a device reached by address is its row
        // of did and port.
        const bool byPort = d->isp2p == 0;
        QString sql = QStringLiteral("update %1 set %2 where %3=?")
                          .arg(QLatin1String(TAB_DEVICE), sets.join(QLatin1Char(',')),
                               QLatin1String(TAB_DEVICE_DID));
        if (byPort)
            sql += QStringLiteral(" and %1=?").arg(QLatin1String(TAB_DEVICE_PORT));
        qDebug() << QStringLiteral("ZQ_DBManager::UpdateDevice(），DB更新数据,sql = ") + sql;
        // The set list has 20 entries: name, user and password at 1 to 3 and the tail at 4 to 20.
        // The did is therefore 21, and the port is 22 when the condition on it was appended.
        const int changed = runWrite(sql, [&](ZQ_SqliteStatement& s) {
            bindText(s, 1, d->name);
            bindText(s, 2, d->user);
            bindText(s, 3, d->pwd);
            bindDeviceTail(s, 4, *d);
            bindText(s, 21, d->did);
            if (byPort)
                s.bind(22, d->port);
        });
        return changed > 0;
    });
}

// Short form that changes only name and password. The row is found by did alone, without the port,
// and an empty did is not refused up front but simply has to match a row.
bool ZQ_DBManager::UpdateDevice(const QString& did, const QString& name, const QString& pwd)
{
    return withDatabase<bool>(OnError::DropConnection, false, [&]() -> bool {
        const QString sql = QStringLiteral("update %1 set %2=?,%3=? where %4=?")
                                .arg(QLatin1String(TAB_DEVICE), QLatin1String(TAB_DEVICE_NAME),
                                     QLatin1String(TAB_DEVICE_PWD), QLatin1String(TAB_DEVICE_DID));
        const int changed = runWrite(sql, [&](ZQ_SqliteStatement& s) {
            bindText(s, 1, name);
            bindText(s, 2, pwd);
            bindText(s, 3, did);
        });
        return changed > 0;
    });
}

// Common path of the single-column setters. A non-null text is bound as text and number is
// ignored; with a null text, number is bound. The column name is placed into the SQL unquoted, so
// it must be one of the TAB_DEVICE constants. False covers an empty did, an error and no matching
// row.
bool ZQ_DBManager::runDeviceUpdate(const char* column, const QString& did, const QString* text, int number)
{
    if (did.isEmpty())
        return false;
    return withDatabase<bool>(OnError::KeepConnection, false, [&]() -> bool {
        const QString sql = QStringLiteral("update %1 set %2=? where %3=?")
                                .arg(QLatin1String(TAB_DEVICE), QLatin1String(column),
                                     QLatin1String(TAB_DEVICE_DID));
        const int changed = runWrite(sql, [&](ZQ_SqliteStatement& s) {
            if (text)
                bindText(s, 1, *text);
            else
                s.bind(1, number);
            bindText(s, 2, did);
        });
        return changed > 0;
    });
}

// In these setters the new value comes first and the did second. Where both are QString, swapped
// arguments still compile and would search for the value as a did.
bool ZQ_DBManager::UpdateDeviceName(const QString& value, const QString& did)
{
    return runDeviceUpdate(TAB_DEVICE_NAME, did, &value, 0);
}

bool ZQ_DBManager::UpdateDevicePwd(const QString& value, const QString& did)
{
    return runDeviceUpdate(TAB_DEVICE_PWD, did, &value, 0);
}

bool ZQ_DBManager::UpdateDeviceUserName(const QString& value, const QString& did)
{
    return runDeviceUpdate(TAB_DEVICE_USER, did, &value, 0);
}

// The null text pointer selects the numeric branch of runDeviceUpdate, so 0 is an ordinary value
// here and is written as such.
bool ZQ_DBManager::UpdateDeviceGroupID(int value, const QString& did)
{
    return runDeviceUpdate(TAB_DEVICE_DEV_GROUP_ID, did, nullptr, value);
}

bool ZQ_DBManager::UpdateDeviceType(int value, const QString& did)
{
    return runDeviceUpdate(TAB_DEVICE_DEV_TYPE, did, nullptr, value);
}

bool ZQ_DBManager::UpdateDeviceMaxChanNum(int value, const QString& did)
{
    return runDeviceUpdate(TAB_DEVICE_DEV_MAX_CHAN_NUM, did, nullptr, value);
}

// The caller owns the returned record. A non-null result does not prove that the device exists: no
// match and a failed query also return one, so the caller should look at a field such as did
// before using it.
ZQ_DeviceInfo* ZQ_DBManager::GetDevice(const QString& did)
{
    if (did.isEmpty())
        return nullptr;
    // No record at all when the database cannot be opened; an empty one when nothing matched.
    if (!CheckDatabaseStatus())
        return nullptr;
    auto* device = new ZQ_DeviceInfo();
    withDatabase(OnError::KeepConnection, [&] {
        const QString sql = QStringLiteral("select %1 from %2 where %3=?")
                                .arg(deviceReadColumns(), QLatin1String(TAB_DEVICE), QLatin1String(TAB_DEVICE_DID));
        ZQ_SqliteStatement stmt = m_db.compileStatement(sql.toUtf8().constData());
        bindText(stmt, 1, did);
        ZQ_SqliteQuery q = stmt.execQuery();
        // If several rows share the did, each one overwrites the record, and the row read last is
        // what the caller gets.
        while (!q.eof()) {
            readDevice(q, *device);
            q.nextRow();
        }
    });
    return device;
}

// Shared reader behind the device lists. The where text is appended directly to the table name, so
// it must start with a blank or be empty, and bind must fill exactly the placeholders it contains.
// The records in the list belong to the caller.
QList<ZQ_DeviceInfo*> ZQ_DBManager::queryDevices(const QString& where, const Binder& bind)
{
    QList<ZQ_DeviceInfo*> list;
    withDatabase(OnError::KeepConnection, [&] {
        const QString sql = QStringLiteral("select %1 from %2%3")
                                .arg(deviceReadColumns(), QLatin1String(TAB_DEVICE), where);
        ZQ_SqliteStatement stmt = m_db.compileStatement(sql.toUtf8().constData());
        bind(stmt);
        ZQ_SqliteQuery q = stmt.execQuery();
        while (!q.eof()) {
            auto d = std::make_unique<ZQ_DeviceInfo>();
            readDevice(q, *d);
            list.append(d.release());
            q.nextRow();
        }
    });
    return list;
}

QList<ZQ_DeviceInfo*> ZQ_DBManager::GetAllDevices()
{
    return queryDevices(QString(), [](ZQ_SqliteStatement&) {});
}

QList<ZQ_DeviceInfo*> ZQ_DBManager::GetOneGroupDevices(int groupId)
{
    // Capturing groupId by reference is fine because queryDevices runs the binder before it
    // returns and does not keep it.
    return queryDevices(QStringLiteral(" where %1=?").arg(QLatin1String(TAB_DEVICE_DEV_GROUP_ID)),
                        [&](ZQ_SqliteStatement& s) { s.bind(1, groupId); });
}

// ---------------------------------------------------------------------------------------------
// Recording plans

QList<ZQ_PlanRecordInfo*> ZQ_DBManager::GetAllPlanRecord(bool reload)
{
    if (!reload)
        return m_listPlans;
    // From here on the pointers handed out earlier are invalid, even for plans that still exist in
    // the table, because a reload creates new records. After a failed query the cache is empty or
    // only partly filled.
    qDeleteAll(m_listPlans);
    m_listPlans.clear();
    withDatabase(OnError::KeepConnection, [&] {
        const QString sql = QStringLiteral("select %1,%2,%3 from %4")
                                .arg(join({TAB_PLANRECORD_ID, TAB_PLANRECORD_NAME}), planWordColumns(),
                                     join({TAB_PLANRECORD_RECORD_TIME, TAB_PLANRECORD_CREATE_TIME,
                                           TAB_PLANRECORD_FILE_LEN, TAB_PLANRECORD_STOP_LESS_DISK,
                                           TAB_PLANRECORD_REWRITE_LESS_DISK}),
                                     QLatin1String(TAB_PLANRECORD));
        ZQ_SqliteQuery q = m_db.execQuery(sql.toUtf8().constData());
        while (!q.eof()) {
            auto p = std::make_unique<ZQ_PlanRecordInfo>();
            p->ID = q.getIntField(0, 0);
            if (!q.fieldIsNull(1))
                p->name = fromUtf8(q.getStringField(1, ""));
            // Fields 0 and 1 are ID and name, so word i is field 2 + i. The fixed indices from 23
            // on need PLAN_WORD_COUNT to be 21: the words then fill 2 to 22, and record_time
            // follows at 23. Changing the number of words means changing these indices too.
            for (int i = 0; i < PLAN_WORD_COUNT; ++i)
                p->setWord(i, q.getIntField(2 + i, 0));
            if (!q.fieldIsNull(23))
                p->record_time = fromUtf8(q.getStringField(23, ""));
            if (!q.fieldIsNull(24))
                p->create_time = fromUtf8(q.getStringField(24, ""));
            p->file_len = q.getIntField(25, 0);
            p->stop_less_disk = q.getIntField(26, 0);
            p->rewrite_less_disk = q.getIntField(27, 0);
            m_listPlans.append(p.release());
            q.nextRow();
        }
        q.finalize();
    });
    return m_listPlans;
}

// Stores the plan and adds a copy with the new ID to the cache. The caller keeps its own object,
// whose ID is not updated; the cached record is found through GetPlanRecord. The check for
// duplicates compares pointers, so a different object with the same name is accepted.
bool ZQ_DBManager::InsertOnePlanRecord(ZQ_PlanRecordInfo* plan)
{
    if (!plan || m_listPlans.contains(plan))
        return false;
    // Plan writes always close afterwards, whatever happened; the next operation reopens.
    const bool ran = withDatabase(OnError::KeepConnection, [&] {
        const QString cols = QStringLiteral("%1,%2,%3")
                                 .arg(QLatin1String(TAB_PLANRECORD_NAME), planWordColumns(),
                                      join({TAB_PLANRECORD_RECORD_TIME, TAB_PLANRECORD_CREATE_TIME,
                                            TAB_PLANRECORD_FILE_LEN, TAB_PLANRECORD_STOP_LESS_DISK,
                                            TAB_PLANRECORD_REWRITE_LESS_DISK, TAB_PLANRECORD_RESERVE1,
                                            TAB_PLANRECORD_RESERVE2}));
        // The 29 are one name, 21 time words and seven further columns, the last two being the
        // reserved ones. The binder below fills them in the same order.
        const QString sql = QStringLiteral("insert into %1(%2) values(%3)")
                                .arg(QLatin1String(TAB_PLANRECORD), cols, placeholders(29));
        runWrite(sql, [&](ZQ_SqliteStatement& s) {
            int i = 1;
            bindText(s, i++, plan->name);
            for (int w = 0; w < PLAN_WORD_COUNT; ++w)
                s.bind(i++, static_cast<int>(plan->word(w)));
            bindText(s, i++, plan->record_time);
            bindText(s, i++, plan->create_time);
            s.bind(i++, plan->file_len);
            s.bind(i++, plan->stop_less_disk);
            s.bind(i++, plan->rewrite_less_disk);
            s.bind(i++, 0);
            s.bind(i++, "");
        });
        auto copy = std::make_unique<ZQ_PlanRecordInfo>(*plan);
        // Has to be read before dropConnection below, since the last row ID belongs to the
        // connection. It runs only after a successful insert, so a failed write adds nothing to
        // the cache.
        copy->ID = static_cast<int32_t>(m_db.lastRowId());
        m_listPlans.append(copy.release());
    });
    dropConnection();
    return ran;
}

// Writes the plan to the row with its ID and does not touch the cache. For a pointer taken from
// the cache both already agree; after updating from a separate object, GetAllPlanRecord(true) is
// needed to see the new values in memory.
bool ZQ_DBManager::UpdatePlanRecord(ZQ_PlanRecordInfo* plan)
{
    if (!plan)
        return false;
    return withDatabase<bool>(OnError::DropConnection, false, [&]() -> bool {
        QStringList sets;
        for (const char* c : {TAB_PLANRECORD_NAME, TAB_PLANRECORD_FILE_LEN, TAB_PLANRECORD_STOP_LESS_DISK,
                 TAB_PLANRECORD_REWRITE_LESS_DISK, TAB_PLANRECORD_RECORD_TIME, TAB_PLANRECORD_CREATE_TIME})
            sets << QLatin1String(c) + QStringLiteral("=?");
        for (const char* c : g_szPlanTimeColumns)
            sets << QLatin1String(c) + QStringLiteral("=?");
        const QString sql = QStringLiteral("update %1 set %2 where %3=?")
                                .arg(QLatin1String(TAB_PLANRECORD), sets.join(QLatin1Char(',')),
                                     QLatin1String(TAB_PLANRECORD_ID));
        // The order differs from the insert: the six single columns take 1 to 6, the 21 words 7 to
        // 27 and the ID is 28. It has to follow the two loops that build the set list.
        const int changed = runWrite(sql, [&](ZQ_SqliteStatement& s) {
            int i = 1;
            bindText(s, i++, plan->name);
            s.bind(i++, plan->file_len);
            s.bind(i++, plan->stop_less_disk);
            s.bind(i++, plan->rewrite_less_disk);
            bindText(s, i++, plan->record_time);
            bindText(s, i++, plan->create_time);
            for (int w = 0; w < PLAN_WORD_COUNT; ++w)
                s.bind(i++, static_cast<int>(plan->word(w)));
            s.bind(i++, plan->ID);
        });
        return changed > 0;
    });
}

// Removes the table rows by the plan's name, but the cache entry by pointer. If the plan came from
// the cache it is deleted here, so the caller must not use the pointer after a true result. A
// separate object is left to its owner.
bool ZQ_DBManager::DeletePlanRecord(const ZQ_PlanRecordInfo* plan)
{
    if (!plan || plan->name.isEmpty())
        return false;
    // Plan writes always close afterwards, whatever happened; the next operation reopens.
    const bool ran = withDatabase(OnError::KeepConnection, [&] {
        const QString sql = QStringLiteral("delete from %1 where %2=?")
                                .arg(QLatin1String(TAB_PLANRECORD), QLatin1String(TAB_PLANRECORD_NAME));
        runWrite(sql, [&](ZQ_SqliteStatement& s) { bindText(s, 1, plan->name); });
    });
    // The cache changes only after the delete statement went through, so a failed write leaves the
    // plan and the caller's pointer valid. The const_cast is needed for the search alone, because
    // the list holds non-const pointers.
    if (ran) {
        const int index = m_listPlans.indexOf(const_cast<ZQ_PlanRecordInfo*>(plan));
        if (index >= 0)
            delete m_listPlans.takeAt(index);
    }
    dropConnection();
    return ran;
}

bool ZQ_DBManager::DeletePlanRecordByName(const QString& name)
{
    if (name.isEmpty())
        return false;
    // Plan writes always close afterwards, whatever happened; the next operation reopens.
    const bool ran = withDatabase(OnError::KeepConnection, [&] {
        const QString sql = QStringLiteral("delete from %1 where %2=?")
                                .arg(QLatin1String(TAB_PLANRECORD), QLatin1String(TAB_PLANRECORD_NAME));
        runWrite(sql, [&](ZQ_SqliteStatement& s) { bindText(s, 1, name); });
    });
    if (ran) {
        // Goes from the back because takeAt shifts the later entries down. With matches at 1 and 2
        // of three plans, removing 2 leaves 1 in place for the next step; going forward, the
        // second match would move to 1 and be skipped.
        for (int i = m_listPlans.size() - 1; i >= 0; --i) {
            if (m_listPlans.at(i)->name == name)
                delete m_listPlans.takeAt(i);
        }
    }
    dropConnection();
    return ran;
}

// Tests whether this very object is in the cache. A copy with the same ID and name gives false, as
// does a null pointer.
bool ZQ_DBManager::IsExistPlanRecord(ZQ_PlanRecordInfo* plan) const
{
    return plan && m_listPlans.contains(plan);
}

bool ZQ_DBManager::IsExistPlanRecord(const QString& name) const
{
    return GetPlanRecord(name) != nullptr;
}

// Searches the cache in list order and returns the first plan of that name, or null. The record
// stays with the manager and is valid until a reload, its deletion or the end of the manager.
ZQ_PlanRecordInfo* ZQ_DBManager::GetPlanRecord(const QString& name) const
{
    for (ZQ_PlanRecordInfo* p : m_listPlans) {
        if (p->name == name)
            return p;
    }
    return nullptr;
}

// Same search by ID, with the same limits on how long the pointer may be kept. It finds plans
// added by InsertOnePlanRecord without a reload, because the cached copy carries the new row ID.
ZQ_PlanRecordInfo* ZQ_DBManager::GetPlanRecord(int id) const
{
    for (ZQ_PlanRecordInfo* p : m_listPlans) {
        if (p->ID == id)
            return p;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Alarm log

bool ZQ_DBManager::InsertOneAlarmInfo(const ZQ_AlarmInfo* alarm)
{
    if (!alarm)
        return false;
    return withDatabase<bool>(OnError::DropConnection, false, [&]() -> bool {
        const QString sql = QStringLiteral("insert into %1(%2) values(?,?,?,?,?)")
                                .arg(QLatin1String(TAB_ALARM_LOG),
                                     join({TAB_ALARM_LOG_EVENT_TYPE, TAB_ALARM_LOG_DID, TAB_ALARM_LOG_CREATE_TIME,
                                           TAB_ALARM_LOG_RESERVE1, TAB_ALARM_LOG_RESERVE2}));
        runWrite(sql, [&](ZQ_SqliteStatement& s) {
            s.bind(1, alarm->event_type);
            bindText(s, 2, alarm->did);
            bindText(s, 3, alarm->create_time);
            s.bind(4, 0);
            s.bind(5, "");
        });
        return true;
    });
}

// True means that the statement ran; an ID without a row is not reported as a failure.
bool ZQ_DBManager::DeleteOneAlarmInfo(int id)
{
    return withDatabase<bool>(OnError::DropConnection, false, [&]() -> bool {
        const QString sql = QStringLiteral("delete from %1 where %2=?")
                                .arg(QLatin1String(TAB_ALARM_LOG), QLatin1String(TAB_ALARM_LOG_ID));
        runWrite(sql, [&](ZQ_SqliteStatement& s) { s.bind(1, id); });
        return true;
    });
}

bool ZQ_DBManager::DeleteOneDeviceAlarmInfos(const QString& did)
{
    if (did.isEmpty())
        return false;
    return withDatabase<bool>(OnError::DropConnection, false, [&]() -> bool {
        const QString sql = QStringLiteral("delete from %1 where %2=?")
                                .arg(QLatin1String(TAB_ALARM_LOG), QLatin1String(TAB_ALARM_LOG_DID));
        runWrite(sql, [&](ZQ_SqliteStatement& s) { bindText(s, 1, did); });
        return true;
    });
}

// Corrects the event type and the did of the entry with this ID. The stored time is not written,
// so a changed create_time in the record has no effect, and false is returned when no row has the
// ID.
bool ZQ_DBManager::UpdateOneAlarmInfo(const ZQ_AlarmInfo* alarm)
{
    if (!alarm)
        return false;
    return withDatabase<bool>(OnError::KeepConnection, false, [&]() -> bool {
        const QString sql = QStringLiteral("update %1 set %2=?,%3=? where %4=?")
                                .arg(QLatin1String(TAB_ALARM_LOG), QLatin1String(TAB_ALARM_LOG_EVENT_TYPE),
                                     QLatin1String(TAB_ALARM_LOG_DID), QLatin1String(TAB_ALARM_LOG_ID));
        const int changed = runWrite(sql, [&](ZQ_SqliteStatement& s) {
            s.bind(1, alarm->event_type);
            bindText(s, 2, alarm->did);
            s.bind(3, alarm->ID);
        });
        return changed > 0;
    });
}

// Shared reader behind the alarm queries. The tail follows the table name directly and so needs a
// leading blank; it may hold a where clause and an order. Without an order the sequence of rows is
// not defined. The caller owns the returned records, and an error can leave the list empty or
// incomplete.
QList<ZQ_AlarmInfo*> ZQ_DBManager::queryAlarms(const QString& tail, const Binder& bind)
{
    QList<ZQ_AlarmInfo*> list;
    withDatabase(OnError::KeepConnection, [&] {
        const QString sql = QStringLiteral("select %1 from %2%3")
                                .arg(join({TAB_ALARM_LOG_ID, TAB_ALARM_LOG_EVENT_TYPE, TAB_ALARM_LOG_DID,
                                           TAB_ALARM_LOG_CREATE_TIME}),
                                     QLatin1String(TAB_ALARM_LOG), tail);
        ZQ_SqliteStatement stmt = m_db.compileStatement(sql.toUtf8().constData());
        bind(stmt);
        ZQ_SqliteQuery q = stmt.execQuery();
        while (!q.eof()) {
            auto a = std::make_unique<ZQ_AlarmInfo>();
            a->ID = q.getIntField(0, 0);
            a->event_type = q.getIntField(1, 0);
            if (!q.fieldIsNull(2))
                a->did = fromUtf8(q.getStringField(2, ""));
            if (!q.fieldIsNull(3))
                a->create_time = fromUtf8(q.getStringField(3, ""));
            list.append(a.release());
            q.nextRow();
        }
    });
    return list;
}

QList<ZQ_AlarmInfo*> ZQ_DBManager::GetAllAlarmLogInfo()
{
    return queryAlarms(QString(), [](ZQ_SqliteStatement&) {});
}

QList<ZQ_AlarmInfo*> ZQ_DBManager::GetAllAlarmLogInfoForOneDevice(const QString& did)
{
    return queryAlarms(QStringLiteral(" where %1=?").arg(QLatin1String(TAB_ALARM_LOG_DID)),
                       [&](ZQ_SqliteStatement& s) { bindText(s, 1, did); });
}

QList<ZQ_AlarmInfo*> ZQ_DBManager::GetTheEvenTypeAlarmLogInfoForOneDevice(const QString& did, int eventType)
{
    return queryAlarms(QStringLiteral(" where %1=? and %2=?")
                           .arg(QLatin1String(TAB_ALARM_LOG_DID), QLatin1String(TAB_ALARM_LOG_EVENT_TYPE)),
                       [&](ZQ_SqliteStatement& s) {
                           bindText(s, 1, did);
                           s.bind(2, eventType);
                       });
}

// Includes entries at exactly the given time. The bound is text and is compared character by
// character, so the format must sort like time: "9:00" would come after "10:00", and hours
// therefore need a leading zero.
QList<ZQ_AlarmInfo*> ZQ_DBManager::GetTheAllAlarmLogInfoForOneDeviceByTime(const QString& did, const QString& time)
{
    return queryAlarms(QStringLiteral(" where %1=? and %2>=?")
                           .arg(QLatin1String(TAB_ALARM_LOG_DID), QLatin1String(TAB_ALARM_LOG_CREATE_TIME)),
                       [&](ZQ_SqliteStatement& s) {
                           bindText(s, 1, did);
                           bindText(s, 2, time);
                       });
}

QList<ZQ_AlarmInfo*> ZQ_DBManager::GetTheAllAlarmLogInfoForOneDeviceBetweenTime(const QString& did,
                                                                                const QString& from,
                                                                                const QString& to)
{
    // Both bounds are exclusive: an entry whose time equals from or to is left out, unlike the
    // lower bound in the query above. The second column marker is used twice because both
    // conditions test the same column.
    return queryAlarms(QStringLiteral(" where %1=? and %2>? and %2<?")
                           .arg(QLatin1String(TAB_ALARM_LOG_DID), QLatin1String(TAB_ALARM_LOG_CREATE_TIME)),
                       [&](ZQ_SqliteStatement& s) {
                           bindText(s, 1, did);
                           bindText(s, 2, from);
                           bindText(s, 3, to);
                       });
}

QList<ZQ_AlarmInfo*> ZQ_DBManager::GetTheEvenTypeAlarmLogInfo(int eventType)
{
    return queryAlarms(QStringLiteral(" where %1=?").arg(QLatin1String(TAB_ALARM_LOG_EVENT_TYPE)),
                       [&](ZQ_SqliteStatement& s) { s.bind(1, eventType); });
}

// Finds the entries of one day by prefix, oldest first as long as the time text sorts
// chronologically. It relies on create_time being the day, a blank and then the time.
QList<ZQ_AlarmInfo*> ZQ_DBManager::GetTheAllAlarmLogInfoByTime(const QString& day)
{
    // The blank and the % are added to the value, not to the SQL, because a placeholder inside
    // quotes would be plain text. The blank ends the day part, so a longer day text with the same
    // beginning does not match. The day itself should hold no % or _, which like treats as
    // wildcards.
    return queryAlarms(QStringLiteral(" where %1 like ? order by %1")
                           .arg(QLatin1String(TAB_ALARM_LOG_CREATE_TIME)),
                       [&](ZQ_SqliteStatement& s) { bindText(s, 1, day + QStringLiteral(" %")); });
}

// Same match on the day as above, narrowed to one event type. The type is parameter 1 and the
// pattern parameter 2, following the order in the tail.
QList<ZQ_AlarmInfo*> ZQ_DBManager::GetTheAllAlarmLogInfoByTimeAndType(const QString& day, int eventType)
{
    return queryAlarms(QStringLiteral(" where %1=? and %2 like ? order by %2")
                           .arg(QLatin1String(TAB_ALARM_LOG_EVENT_TYPE), QLatin1String(TAB_ALARM_LOG_CREATE_TIME)),
                       [&](ZQ_SqliteStatement& s) {
                           s.bind(1, eventType);
                           bindText(s, 2, day + QStringLiteral(" %"));
                       });
}

// Covers all devices, with both ends exclusive as in the variant for one device. Equal bounds
// therefore return nothing.
QList<ZQ_AlarmInfo*> ZQ_DBManager::GetTheAllAlarmLogInfoBetweenTime(const QString& from, const QString& to)
{
    return queryAlarms(QStringLiteral(" where %1>? and %1<?").arg(QLatin1String(TAB_ALARM_LOG_CREATE_TIME)),
                       [&](ZQ_SqliteStatement& s) {
                           bindText(s, 1, from);
                           bindText(s, 2, to);
                       });
}

// ---------------------------------------------------------------------------------------------

QString GetWindowAbsolutePath(const QString& path)
{
    QString out;
    // The result is never longer than the input, since each character adds at most one, so this
    // one reservation is enough.
    out.reserve(path.size());
    QChar prev;
    for (QChar c : path) {
        if (c == QLatin1Char('/')) {
            // prev holds the previous input character, not the last one written. It starts as a
            // null character, so a slash at the very beginning is converted too.
            if (prev != QLatin1Char('/'))
                out += QLatin1Char('\\');
        } else {
            out += c;
        }
        // Also set for slashes that were skipped; that is how the third slash in "///" is still
        // recognised as part of the run.
        prev = c;
    }
    return out;
}

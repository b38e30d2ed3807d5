/*
 * Points the database manager at files and folders it cannot use and checks that its operations
 * report failure instead of crashing. A typical scenario prepares the folder on disk, builds a
 * manager over it, calls operations and searches the captured output for the expected SQLite
 * error. A shared list of operations, each wrapped in a predicate that is true on failure, lets
 * one loop serve several scenarios. The preparation has to come first, because the manager's
 * constructor already works with the database. Two further tests cover closing, reopening and
 * moving the connection, and a manager built without a folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>

#include "core/constants/ZQ_ConstDef.h"
#include "core/database/ZQ_DBManager.h"
#include "tests/core_db/DbTestUtil.h"

namespace {

// Every operation that reaches the database, with what it answers when the database is unusable.
struct Op { const char* name; std::function<bool(ZQ_DBManager&)> fails; };

// Failure looks different per operation (false, a zero id, an empty list or map), so each lambda
// turns its own form into true. Callers can then test all of them alike and use the name only to
// label a mismatch.
std::vector<Op> everyOperation()
{
    // Static storage lets the lambdas below use these objects without capturing them, and keeps
    // their addresses valid after this function has returned the list.
    static ZQ_DeviceInfo device = [] {
        ZQ_DeviceInfo d;
        d.did = "VXL-1";
        return d;
    }();
    static ZQ_GroupInfo group(5, 1, "G");
    static ZQ_AlarmInfo alarm(1, "VXL-1", "2024-05-01 10:00:00");
    return {
        {"InsertOneDevice", [](ZQ_DBManager& m) { return !m.InsertOneDevice(&device); }},
        {"UpdateDevice", [](ZQ_DBManager& m) { return !m.UpdateDevice(&device); }},
        {"DeleteDevice", [](ZQ_DBManager& m) { return !m.DeleteDevice(&device); }},
        {"UpdateDeviceName", [](ZQ_DBManager& m) { return !m.UpdateDeviceName("n", "VXL-1"); }},
        {"IsExistDevice", [](ZQ_DBManager& m) { return !m.IsExistDevice(&device); }},
        {"GetDevice", [](ZQ_DBManager& m) {
             // The caller owns the returned object, so the unique_ptr frees it. A null pointer and
             // an object whose ID is still 0 both count as "not found".
             std::unique_ptr<ZQ_DeviceInfo> d(m.GetDevice("VXL-1"));
             return !d || d->ID == 0;
         }},
        {"GetAllDevices", [](ZQ_DBManager& m) { return m.GetAllDevices().isEmpty(); }},
        {"InsertOneGroup", [](ZQ_DBManager& m) { return m.InsertOneGroup(&group) == 0; }},
        {"UpdateGroup", [](ZQ_DBManager& m) { return !m.UpdateGroup(&group); }},
        {"DeleteGroup", [](ZQ_DBManager& m) { return !m.DeleteGroup(5); }},
        {"GetAllGroup", [](ZQ_DBManager& m) { return m.GetAllGroup().isEmpty(); }},
        {"UpdateSysSettingValue", [](ZQ_DBManager& m) { return !m.UpdateSysSettingValue("bAutoPlay", "1"); }},
        {"InsertOneSysSetingValue", [](ZQ_DBManager& m) { return !m.InsertOneSysSetingValue("k", "v"); }},
        {"DeleteSysSettingValue", [](ZQ_DBManager& m) { return !m.DeleteSysSettingValue("bAutoPlay"); }},
        {"GetAllSettingValues", [](ZQ_DBManager& m) { return m.GetAllSettingValues().isEmpty(); }},
        {"InsertOnePlanRecord", [](ZQ_DBManager& m) {
             ZQ_PlanRecordInfo p;
             p.name = "P";
             return !m.InsertOnePlanRecord(&p);
         }},
        {"DeletePlanRecordByName", [](ZQ_DBManager& m) { return !m.DeletePlanRecordByName("P"); }},
        {"GetAllPlanRecord", [](ZQ_DBManager& m) { return m.GetAllPlanRecord(true).isEmpty(); }},
        {"InsertOneAlarmInfo", [](ZQ_DBManager& m) { return !m.InsertOneAlarmInfo(&alarm); }},
        {"GetAllAlarmLogInfo", [](ZQ_DBManager& m) { return m.GetAllAlarmLogInfo().isEmpty(); }},
    };
}

class DbFaults : public dbtest::TempAppDir {
protected:
    // Runs every operation on a manager over the prepared folder; each must fail and print its
    // "exception:" line; none may crash.
    void expectEveryOperationFails(const char* expectLine)
    {
        // The capture starts before the manager is built, so that lines printed by the constructor
        // are collected too.
        dbtest::LogCapture out;
        ZQ_DBManager db(appDir());
        // EXPECT rather than ASSERT keeps the loop going after a mismatch, so one run names all
        // the operations that misbehave.
        for (const Op& op : everyOperation())
            EXPECT_TRUE(op.fails(db)) << op.name;
        const std::string printed = out.take();
        // The search accepts one occurrence anywhere in the collected text; it does not count
        // lines per operation.
        EXPECT_NE(printed.find(expectLine), std::string::npos) << printed;
    }
};

TEST_F(DbFaults, FileThatCannotBeOpened)
{
    ASSERT_EQ(mkdir(dataDir().c_str(), 0700), 0);
    // A directory cannot be opened as a database by any user, root included, so this case does not
    // depend on permission bits.
    ASSERT_EQ(mkdir(dbFile().c_str(), 0700), 0);  // a folder where the file should be
    expectEveryOperationFails("database error 14 SQLITE_CANTOPEN[14]: unable to open database file\n");
}

TEST_F(DbFaults, CorruptFile)
{
    ASSERT_EQ(mkdir(dataDir().c_str(), 0700), 0);
    std::string junk(8192, '\0');
    // A fixed formula gives the same bytes on each run. Byte 0 is 13 and byte 1 is 7932 & 0xff =
    // 252, so the file does not begin with the "SQLite format 3" text that SQLite looks for.
    for (size_t i = 0; i < junk.size(); ++i)
        junk[i] = static_cast<char>((i * 7919u + 13u) & 0xff);
    dbtest::writeAll(dbFile(), junk);
    // Code 26 is SQLite's SQLITE_NOTADB; the printed line shows it under the name UNKNOWN_ERROR,
    // and the test pins that wording.
    expectEveryOperationFails("database error 26 UNKNOWN_ERROR[26]: file is not a database\n");
    EXPECT_EQ(dbtest::readAll(dbFile()), junk);  // left as it was
}

TEST_F(DbFaults, DamagedPagesInsideAValidFile)
{
    installSeededDb();
    std::string bytes = dbtest::readAll(dbFile());
    // Guarantees at least two pages of 4096 bytes; with less, the loop below might damage nothing
    // and the test would prove nothing.
    ASSERT_GE(bytes.size(), 8192u);
    // Page one holds the file header and the root of the schema table. Leaving it intact lets
    // SQLite accept the file and find the tables, so the error comes from reading table pages.
    // 0xA5 is not a valid b-tree page type.
    for (size_t i = 4096; i < bytes.size(); ++i)  // every page after the first
        bytes[i] = static_cast<char>(0xA5);
    dbtest::writeAll(dbFile(), bytes);
    // The text stops after the colon because only the code and its name are checked, not SQLite's
    // wording.
    expectEveryOperationFails("database error 11 SQLITE_CORRUPT[11]: ");
}

TEST_F(DbFaults, ReadOnlyFile)
{
    installSeededDb();
    // A header whose write version is above 2 makes SQLite treat the file as read-only, whoever
    // runs the test; without root the file mode is taken away as well.
    std::string bytes = dbtest::readAll(dbFile());
    // Offset 18 is the write version and offset 19 the read version. Only the first is changed, so
    // reading stays allowed.
    bytes[18] = 3;
    dbtest::writeAll(dbFile(), bytes);
    if (geteuid() != 0)
        chmod(dbFile().c_str(), 0400);

    dbtest::LogCapture out;
    ZQ_DBManager db(appDir());
    // This call also fills the settings cache that GetSettingVaule reads further down, so it has
    // to run before the failing update.
    EXPECT_EQ(db.GetAllSettingValues().size(), 14);  // reading still works
    QList<ZQ_GroupInfo*> groups = db.GetAllGroup();
    EXPECT_EQ(groups.size(), 4);
    // The group objects belong to the caller, unlike the plan records, which stay in the manager's
    // own list.
    qDeleteAll(groups);

    ZQ_DeviceInfo d;
    d.did = "VXL-1";
    EXPECT_FALSE(db.InsertOneDevice(&d));
    // The failed insert leaves the connection closed, and the calls after it must still give
    // proper answers from that state.
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(db.UpdateSysSettingValue("bAutoPlay", "1"));
    // The cache still holds the "0" loaded above: a value the database refused must not appear in
    // memory.
    EXPECT_EQ(db.GetSettingVaule("bAutoPlay"), "0");
    ZQ_GroupInfo g(0, 1, "G");
    EXPECT_EQ(db.InsertOneGroup(&g), 0);
    ZQ_PlanRecordInfo p;
    p.name = "P";
    EXPECT_FALSE(db.InsertOnePlanRecord(&p));
    // Passing false asks for the list the manager keeps, which must not have gained the refused
    // plan.
    EXPECT_TRUE(db.GetAllPlanRecord(false).isEmpty());
    EXPECT_NE(out.take().find("database error 8 SQLITE_READONLY[8]: attempt to write a readonly database\n"),
              std::string::npos);
}

TEST_F(DbFaults, MissingTables)
{
    struct Case { const char* table; std::function<bool(ZQ_DBManager&)> fails; };
    const Case cases[] = {
        {"tab_device", [](ZQ_DBManager& m) {
             ZQ_DeviceInfo d;
             d.did = "x";
             return !m.InsertOneDevice(&d) && m.GetAllDevices().isEmpty() && !m.UpdateDeviceName("n", "x");
         }},
        {"tab_group", [](ZQ_DBManager& m) {
             ZQ_GroupInfo g(1, 0, "g");
             return m.InsertOneGroup(&g) == 0 && m.GetAllGroup().isEmpty() && !m.IsExistGroup(&g);
         }},
        {"tab_sys_setting", [](ZQ_DBManager& m) {
             return !m.InsertOneSysSetingValue("k", "v") && m.GetAllSettingValues().isEmpty();
         }},
        {"tab_planrecord", [](ZQ_DBManager& m) {
             ZQ_PlanRecordInfo p;
             p.name = "p";
             return !m.InsertOnePlanRecord(&p) && m.GetAllPlanRecord(true).isEmpty();
         }},
        {"tab_alarm_log", [](ZQ_DBManager& m) {
             ZQ_AlarmInfo a(1, "x", "t");
             return !m.InsertOneAlarmInfo(&a) && m.GetTheAllAlarmLogInfoByTime("t").isEmpty();
         }},
    };
    // One manager serves all the cases. It starts from an empty folder and creates the five
    // tables, and each round then removes one more.
    ZQ_DBManager db(appDir());
    for (const auto& c : cases) {
        ASSERT_TRUE(db.DeleteDBTable(c.table));
        // A new capture per round makes sure the message found belongs to this table and not to an
        // earlier round.
        dbtest::LogCapture out;
        EXPECT_TRUE(c.fails(db)) << c.table;
        EXPECT_NE(out.take().find(std::string("database error 1 SQLITE_ERROR[1]: no such table: ") + c.table),
                  std::string::npos) << c.table;
    }
}

TEST_F(DbFaults, TableWithOtherColumns)
{
    ASSERT_EQ(mkdir(dataDir().c_str(), 0700), 0);
    // The folder is made first because SQLite creates a database file but not its directory. The
    // manager keeps a table that already exists, so its insert meets one without the "name"
    // column.
    cli("create table tab_device(ID INTEGER primary key, did TEXT);");
    dbtest::LogCapture out;
    ZQ_DBManager db(appDir());
    ZQ_DeviceInfo d;
    d.did = "x";
    EXPECT_FALSE(db.InsertOneDevice(&d));
    EXPECT_TRUE(db.GetAllDevices().isEmpty());
    EXPECT_NE(out.take().find("database error 1 SQLITE_ERROR[1]: table tab_device has no column named name"),
              std::string::npos);
}

TEST_F(DbFaults, NoDataFolderMeansATemporaryDatabase)
{
    // A file where the folder "Data" should be: the folder can be neither found nor made.
    dbtest::writeAll(dataDir(), "not a folder");
    // Built before the capture starts, so the search at the end sees only what the operations
    // print.
    ZQ_DBManager db(appDir());
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(db.m_bPlanCheckEnabled);
    EXPECT_TRUE(db.DBFilePath().isEmpty());
    dbtest::LogCapture out;
    // SQLite treats an empty file name as a private temporary database. Opening therefore
    // succeeds, and the operations fail later on the absent tables, which is why "no such table"
    // is expected and not error 14.
    for (const Op& op : everyOperation())
        EXPECT_TRUE(op.fails(db)) << op.name;
    EXPECT_NE(out.take().find("no such table"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(DbFaults, ConnectionCanBeClosedReopenedAndMoved)
{
    installSeededDb();
    ZQ_DBManager db(appDir());
    db.CloseDB();
    EXPECT_FALSE(db.IsOpen());
    EXPECT_TRUE(db.OpenDB());
    db.CloseDB();
    const QList<ZQ_GroupInfo*> groups = db.GetAllGroup();  // reopened on demand
    EXPECT_EQ(groups.size(), 4);
    qDeleteAll(groups);
    // Cleared by hand so that the next check can only pass if InitData sets it again.
    db.m_bPlanCheckEnabled = false;
    db.InitData();
    EXPECT_TRUE(db.m_bPlanCheckEnabled);

    // Another file takes effect at the next open only.
    const std::string other = m_dir + "/other.db";
    db.SetDBFilePath(QString::fromStdString(other));
    EXPECT_TRUE(db.IsOpen());
    db.CloseDB();
    // The connection was just closed, so this check has to open the new path before it can answer
    // true.
    EXPECT_TRUE(db.CheckDatabaseStatus());
    EXPECT_TRUE(db.CreateDBTable("tab_group", CREATE_TAB_GROUP));
    // A count of 1 shows that opening the other file created no tables by itself; only the
    // explicit CreateDBTable did.
    EXPECT_EQ(dbtest::sqlite3Cli(other, "select count(*) from sqlite_master;"), "1\n");
}

TEST(DbNoApplication, WithoutAnApplicationObjectNothingIsOpened)
{
    // No folder is passed, unlike in the fixture tests. The manager must still construct, with an
    // empty path, a closed connection and plan checking off.
    ZQ_DBManager db;
    EXPECT_TRUE(db.DBFilePath().isEmpty());
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(db.m_bPlanCheckEnabled);
}

}  // namespace

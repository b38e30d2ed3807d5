/*
 * Pins the database layout: table names, column order, declared types, primary keys, seeded rows
 * and file permissions. The expected schema is written out here by hand and compared with what the
 * sqlite3 program reports, so the manager is not used to judge its own work. The same check is
 * applied to a database the manager creates, to the seeded one and to the one placed by the build,
 * and their stored CREATE texts must match as well. Further tests cover creating, deleting and
 * resetting tables, and the conversion of paths to Windows form.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/constants/ZQ_ConstDef.h"
#include "core/database/ZQ_DBManager.h"
#include "tests/core_db/DbTestUtil.h"

namespace {

// The type is the declared text, such as VARCHAR(64), exactly as SQLite reports it, not the
// storage class of the values.
struct Column { const char* name; const char* type; };
struct TableSchema { const char* table; std::vector<Column> columns; };

// Gives 30 columns: ID and name, 21 schedule words (three for each day, Sunday first) and 7
// closing fields. The order counts, because expectSchema compares positions: time_sun0 is 2,
// time_sat2 is 22 and record_time is 23.
std::vector<Column> planColumns()
{
    std::vector<Column> cols = {{"ID", "INTEGER"}, {"name", "VARCHAR(128)"}};
    static const char* const words[] = {"time_sun0", "time_sun1", "time_sun2", "time_mon0", "time_mon1",
        "time_mon2", "time_tue0", "time_tue1", "time_tue2", "time_wed0", "time_wed1", "time_wed2",
        "time_thu0", "time_thu1", "time_thu2", "time_fri0", "time_fri1", "time_fri2", "time_sat0",
        "time_sat1", "time_sat2"};
    for (const char* w : words)
        cols.push_back({w, "INTEGER"});
    for (Column c : {Column{"record_time", "VARCHAR(128)"}, Column{"create_time", "VARCHAR(64)"},
                     Column{"file_len", "INTEGER"}, Column{"stop_less_disk", "INTEGER"},
                     Column{"rewrite_less_disk", "INTEGER"}, Column{"reserve1", "INTEGER"},
                     Column{"reserve2", "VARCHAR(128)"}})
        cols.push_back(c);
    return cols;
}

// The schema every database file must carry: names, declared types, order.
const std::vector<TableSchema>& expectedSchema()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<TableSchema> schema = {
        {"tab_device", {{"ID", "INTEGER"}, {"name", "VARCHAR(64)"}, {"did", "VARCHAR(64)"},
            {"port", "INTEGER"}, {"user", "VARCHAR(64)"}, {"pwd", "VARCHAR(32)"}, {"dev_type", "INTEGER"},
            {"isp2p", "INTEGER"}, {"isbrand", "INTEGER"}, {"mac_address", "VARCHAR(16)"},
            {"product_model", "VARCHAR(32)"}, {"sys_firmver", "VARCHAR(32)"}, {"p2p_firmver", "VARCHAR(32)"},
            {"p2p_buildtime", "VARCHAR(32)"}, {"video_reso", "INTEGER"}, {"ispush", "INTEGER"},
            {"pulish_token", "VARCHAR(128)"}, {"dev_group_id", "INTEGER"}, {"dev_max_chan_num", "INTEGER"},
            {"reserve1", "INTEGER"}, {"reserve2", "INTEGER"}, {"reserve3", "VARCHAR(128)"},
            {"reserve4", "VARCHAR(320)"}}},
        {"tab_group", {{"group_id", "INTEGER"}, {"father_group_id", "INTEGER"}, {"group_name", "VARCHAR(64)"},
            {"reserve1", "INTEGER"}, {"reserve2", "VARCHAR(128)"}}},
        {"tab_sys_setting", {{"ID", "INTEGER"}, {"set_key", "VARCHAR(64)"}, {"set_value", "VARCHAR(64)"},
            {"reserve1", "INTEGER"}, {"reserve2", "VARCHAR(128)"}}},
        {"tab_alarm_log", {{"ID", "INTEGER"}, {"event_type", "INTEGER"}, {"did", "VARCHAR(64)"},
            {"create_time", "VARCHAR(64)"}, {"reserve1", "INTEGER"}, {"reserve2", "VARCHAR(128)"}}},
        {"tab_planrecord", planColumns()},
    };
    return schema;
}

// Checks a file with the sqlite3 program: the five tables, each column's name, declared type and
// position, and the first column as the integer primary key.
void expectSchema(const std::string& file)
{
    // The names are sorted, so the order of creation does not matter. An AUTOINCREMENT column
    // would fail here too, because SQLite adds a sqlite_sequence table for it.
    EXPECT_EQ(dbtest::sqlite3Cli(file, "select name from sqlite_master where type='table' order by name;"),
              "tab_alarm_log\ntab_device\ntab_group\ntab_planrecord\ntab_sys_setting\n");
    // Zero rules out views, triggers and indexes, including the automatic index SQLite makes for
    // UNIQUE or for a primary key that is not INTEGER.
    EXPECT_EQ(dbtest::sqlite3Cli(file, "select count(*) from sqlite_master where type<>'table';"), "0\n");
    for (const TableSchema& t : expectedSchema()) {
        std::ostringstream want;
        // Builds the text sqlite3 prints, with "|" between fields and one line per column. For
        // tab_group it begins "0|group_id|INTEGER|1", then "1|father_group_id|INTEGER|0".
        for (size_t i = 0; i < t.columns.size(); ++i)
            want << i << '|' << t.columns[i].name << '|' << t.columns[i].type << '|' << (i == 0 ? 1 : 0) << '\n';
        EXPECT_EQ(dbtest::sqlite3Cli(file, std::string("select cid,name,type,pk from pragma_table_info('") +
                                               t.table + "');"),
                  want.str())
            << t.table << " in " << file;
    }
}

// Stricter than expectSchema, since spacing and letter case inside the statements count as well.
// Sorting by name makes files comparable whatever order their tables were created in.
std::string schemaTexts(const std::string& file)
{
    return dbtest::sqlite3Cli(file, "select name, sql from sqlite_master order by name;");
}

class DbSchema : public dbtest::TempAppDir {};

TEST_F(DbSchema, ManagerCreatesTheFiveTablesFromNothing)
{
    {
        dbtest::LogCapture out;
        ZQ_DBManager db(appDir());
        EXPECT_TRUE(db.IsOpen());
        EXPECT_TRUE(db.m_bPlanCheckEnabled);
        EXPECT_EQ(db.DBFilePath().toStdString(), dbFile());
        // Creating a database from nothing is normal work and must not leave a line in the log.
        EXPECT_EQ(out.take(), "");  // nothing went wrong
    }
    expectSchema(dbFile());
    for (const char* t : {"tab_device", "tab_group", "tab_sys_setting", "tab_alarm_log", "tab_planrecord"})
        EXPECT_EQ(cli(std::string("select count(*) from ") + t + ";"), "0\n") << t;

    // The CREATE texts as SQLite keeps them are the composed constants.
    const std::string texts = schemaTexts(dbFile());
    for (const QString& create : {CREATE_TAB_DEVICE, CREATE_TAB_GROUP, CREATE_TAB_SYS_SETTING,
                                  CREATE_TAB_ALARM_LOG, CREATE_TAB_PLANRECORD}) {
        // SQLite stores "CREATE TABLE " followed by the statement from the table name on, without
        // the final semicolon. The constants begin with "create table" and two spaces, 14
        // characters, which are cut off here. Changing that prefix or the closing ";" in a
        // constant breaks this conversion.
        std::string kept = create.toStdString();
        kept = "CREATE TABLE " + kept.substr(std::string("create table  ").size());
        kept.pop_back();  // the closing ";"
        EXPECT_NE(texts.find(kept), std::string::npos) << kept;
    }

    // Owner-only: it will hold device passwords.
    struct stat st {};
    ASSERT_EQ(stat(dbFile().c_str(), &st), 0);
    // The mask drops the file type bits, so this compares permissions only. The file must be
    // exactly 0600, while the folder below only has to give nothing to group and others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(dataDir().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0077, 0u);

    // A second start creates nothing.
    const std::string before = dbtest::readAll(dbFile());
    ZQ_DBManager again(appDir());
    EXPECT_FALSE(again.CreateDBTable(QLatin1String(TAB_DEVICE), CREATE_TAB_DEVICE));
    EXPECT_EQ(dbtest::readAll(dbFile()), before);
}

TEST_F(DbSchema, InstalledDatabaseCarriesTheSameSchemaAndItsRows)
{
    installSeededDb();
    expectSchema(dbFile());
    const std::string seeded = schemaTexts(dbFile());
    EXPECT_EQ(cli("select group_id,father_group_id,group_name from tab_group order by group_id;"),
              "1|0|P2P Device\n2|0|IP Device\n3|1|Default P2P Group\n4|2|Default IP Group\n");
    EXPECT_EQ(cli("select set_value from tab_sys_setting where set_key='nLanguageType';"), "1\n");
    // One row for each of these 14 keys, together with a total of 14 rows, rules out absent,
    // duplicate and additional settings.
    const char* keys[] = {"bNeedLogin", "bAutoRunning", "nAutoConnectTime", "bAutoPlay", "sLoginName",
        "sLoginPassword", "nLanguageType", "PlanRecord_RecordDir", "nPlanRecord_RecordFileTimeLength",
        "bPlanRecord_RecordRewriteWhenLessDisk", "nPlanRecord_RecordRewriteWhenLessDiskValue",
        "bPlanRecord_RecordStopWhenLessDisk", "nPlanRecord_RecordStopWhenLessDiskValue", "nPlanRecordID"};
    for (const char* k : keys)
        EXPECT_EQ(cli(std::string("select count(*) from tab_sys_setting where set_key='") + k + "';"), "1\n") << k;
    EXPECT_EQ(cli("select count(*) from tab_sys_setting;"), "14\n");
    for (const char* t : {"tab_device", "tab_alarm_log", "tab_planrecord"})
        EXPECT_EQ(cli(std::string("select count(*) from ") + t + ";"), "0\n") << t;

    // The file the build placed beside the executable: same schema, built-in rows, owner-only.
    const std::string installed = dbtest::seededDbPath();
    expectSchema(installed);
    EXPECT_EQ(schemaTexts(installed), seeded);
    // Looser than the checks on the private copy: rows with larger group ids are ignored here, and
    // repeated keys would not change the count of distinct ones.
    EXPECT_EQ(dbtest::sqlite3Cli(installed, "select group_id from tab_group where group_id<=4;"), "1\n2\n3\n4\n");
    EXPECT_EQ(dbtest::sqlite3Cli(installed, "select count(distinct set_key) from tab_sys_setting;"), "14\n");
    struct stat st {};
    ASSERT_EQ(stat(installed.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A database the manager makes from nothing has the very same CREATE texts.
    const std::string fresh = m_dir + "/fresh";
    // The manager gets an existing, empty folder and adds "Data" and the file itself. The braces
    // on the next line end its life before the file is read.
    mkdir(fresh.c_str(), 0700);
    { ZQ_DBManager created(QString::fromStdString(fresh)); }
    EXPECT_EQ(schemaTexts(fresh + "/Data/db_lumivant.db"), seeded);
}

TEST_F(DbSchema, ManagerOnTheInstalledDatabase)
{
    installSeededDb();
    dbtest::LogCapture out;
    ZQ_DBManager db(appDir());
    EXPECT_EQ(db.GetSettingVaule("nLanguageType"), "");  // the cache is empty until loaded
    // This call both returns the settings and fills the cache, which is why the lookups after it
    // succeed where the one before gave an empty text.
    const QMap<QString, QString> all = db.GetAllSettingValues();
    EXPECT_EQ(all.size(), 14);
    EXPECT_EQ(db.GetSettingVaule("nLanguageType"), "1");
    EXPECT_EQ(db.GetSettingVaule("bNeedLogin"), "0");
    const QList<ZQ_GroupInfo*> groups = db.GetAllGroup();
    ASSERT_EQ(groups.size(), 4);
    // The groups come back in id order, so index 2 holds group 3, the child of group 1.
    EXPECT_EQ(groups[2]->group_id, 3);
    EXPECT_EQ(groups[2]->father_group_id, 1);
    EXPECT_EQ(groups[3]->group_name, "Default IP Group");
    // The list hands its objects over to the caller, who has to free them.
    qDeleteAll(groups);
    EXPECT_TRUE(db.GetAllPlanRecord(false).isEmpty());
    EXPECT_EQ(out.take(), "");
}

TEST_F(DbSchema, CreateAndDeleteTables)
{
    ZQ_DBManager db(appDir());
    struct Case { const char* what; bool (*op)(ZQ_DBManager&); bool expect; };
    // The cases share one manager and depend on their order: "delete again" fails only because the
    // delete before it worked, and "create again" succeeds for the same reason. "delete existing"
    // returning true also shows that the quoted name before it did not remove tab_group.
    const Case cases[] = {
        {"create existing", [](ZQ_DBManager& m) { return m.CreateDBTable("tab_group", CREATE_TAB_GROUP); }, false},
        {"create empty name", [](ZQ_DBManager& m) { return m.CreateDBTable("", CREATE_TAB_GROUP); }, false},
        {"delete missing", [](ZQ_DBManager& m) { return m.DeleteDBTable("tab_nothing"); }, false},
        {"delete empty", [](ZQ_DBManager& m) { return m.DeleteDBTable(""); }, false},
        {"delete quoted", [](ZQ_DBManager& m) { return m.DeleteDBTable("tab_group'; --"); }, false},
        {"delete existing", [](ZQ_DBManager& m) { return m.DeleteDBTable("tab_group"); }, true},
        {"delete again", [](ZQ_DBManager& m) { return m.DeleteDBTable("tab_group"); }, false},
        {"create again", [](ZQ_DBManager& m) { return m.CreateDBTable("tab_group", CREATE_TAB_GROUP); }, true},
        {"reset one", [](ZQ_DBManager& m) { return m.ResetDBTable("tab_group"); }, true},
        {"reset all", [](ZQ_DBManager& m) { return m.ResetDBTable(); }, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.op(db), c.expect) << c.what;
    // After the deletes and resets the complete schema has to be back, not just the table the
    // cases worked on.
    expectSchema(dbFile());
}

TEST_F(DbSchema, AnExistingTableIsNeverAltered)
{
    mkdir(dataDir().c_str(), 0700);
    // This table shares only its name with the real one. The manager must keep its column and row
    // and add just the four other tables, which gives the 5 counted below.
    cli("create table tab_group(x TEXT); insert into tab_group values('kept');");
    ZQ_DBManager db(appDir());
    EXPECT_EQ(cli("select x from tab_group;"), "kept\n");
    EXPECT_EQ(cli("select count(*) from sqlite_master where type='table';"), "5\n");
}

TEST(DbPaths, WindowsAbsolutePath)
{
    struct Case { const char* in; const char* out; };
    // A run of slashes becomes one backslash, at the start and end of the text too, and existing
    // backslashes stay. "a/b//c///d" has runs of 1, 2 and 3 slashes and becomes "a\b\c\d"; "///x"
    // becomes "\x".
    const Case cases[] = {
        {"", ""}, {"a//b", "a\\b"}, {"a/b/", "a\\b\\"}, {"plain", "plain"},
        {"///x", "\\x"}, {"c:\\x/y", "c:\\x\\y"}, {"a/b//c///d", "a\\b\\c\\d"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetWindowAbsolutePath(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

}  // namespace

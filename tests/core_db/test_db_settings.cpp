/*
 * Drives the settings calls of ZQ_DBManager on a database in a temporary folder and compares up to
 * three views of a value: what the call answers, what GetSettingVaule reads from the manager's
 * cache, and what the table holds. The table is read through the cli helper, past the manager, so
 * a value that reached only the cache fails the check. A second manager on the same folder plays
 * the restarted program; it has to run GetAllSettingValues before its cache can answer. Some tests
 * start from a seeded database, the others from a manager opened without one.
 */
#include <gtest/gtest.h>

#include "core/constants/ZQ_ConstDef.h"
#include "core/database/ZQ_DBManager.h"
#include "tests/core_db/DbTestUtil.h"

namespace {

class DbSettings : public dbtest::TempAppDir {
protected:
    // Answers the values stored for key in ID order, one line for each row. Duplicates show up as
    // extra lines, a missing row gives "", and a row holding the empty text gives "\n". The key is
    // pasted into the SQL text, so it must not contain a single quote.
    std::string rows(const std::string& key)
    {
        return cli("select set_value from tab_sys_setting where set_key='" + key + "' order by ID;");
    }
};

TEST_F(DbSettings, UpdateOfAKeyWithoutARowStoresIt)
{
    ZQ_DBManager db(appDir());
    EXPECT_TRUE(db.UpdateSysSettingValue("PlanRecord_RecordDir", "/home/u/Rec"));
    EXPECT_EQ(db.GetSettingVaule("PlanRecord_RecordDir"), "/home/u/Rec");
    EXPECT_EQ(rows("PlanRecord_RecordDir"), "/home/u/Rec\n");
    // Reloads from the file, so the second check reads a stored value and not the one the update
    // left in the cache.
    db.GetAllSettingValues();
    EXPECT_EQ(db.GetSettingVaule("PlanRecord_RecordDir"), "/home/u/Rec");
    // and it survives a restart
    ZQ_DBManager again(appDir());
    again.GetAllSettingValues();
    EXPECT_EQ(again.GetSettingVaule("PlanRecord_RecordDir"), "/home/u/Rec");
    // a second update changes the row, it adds none
    EXPECT_TRUE(again.UpdateSysSettingValue("PlanRecord_RecordDir", "/srv/rec"));
    EXPECT_EQ(rows("PlanRecord_RecordDir"), "/srv/rec\n");
}

TEST_F(DbSettings, EmptyKeyOrValueIsRefused)
{
    // The seed holds bAutoPlay = 0. A refused call that wrote anyway would show as a changed cache
    // value, a changed row or a second line from rows().
    installSeededDb();
    ZQ_DBManager db(appDir());
    db.GetAllSettingValues();
    // Opened just before the four refused calls: a refusal is told by the return value alone and
    // logs nothing.
    dbtest::LogCapture out;
    EXPECT_FALSE(db.UpdateSysSettingValue("bAutoPlay", ""));
    EXPECT_FALSE(db.UpdateSysSettingValue("", "1"));
    EXPECT_FALSE(db.InsertOneSysSetingValue("bAutoPlay", ""));
    EXPECT_FALSE(db.InsertOneSysSetingValue("", "1"));
    EXPECT_EQ(db.GetSettingVaule("bAutoPlay"), "0");
    EXPECT_EQ(rows("bAutoPlay"), "0\n");
    EXPECT_EQ(out.take(), "");
}

TEST_F(DbSettings, AStoredValueCanGoBackToEmpty)
{
    installSeededDb();
    {
        // The inner block destroys this manager before cli and a second manager read the file.
        ZQ_DBManager db(appDir());
        db.GetAllSettingValues();
        // Both keys first get a non-empty value, so that storing the empty text has something to
        // overwrite.
        ASSERT_TRUE(db.UpdateSysSettingValue("sLoginName", "owner"));
        ASSERT_TRUE(db.UpdateSysSettingValue("sLoginPassword", "salt$hash"));
        // StoreSysSettingValue takes the empty value that UpdateSysSettingValue refuses; an empty
        // key is refused by both.
        EXPECT_TRUE(db.StoreSysSettingValue("sLoginName", ""));
        EXPECT_TRUE(db.StoreSysSettingValue("sLoginPassword", ""));
        EXPECT_FALSE(db.StoreSysSettingValue("", "x"));
        EXPECT_EQ(db.GetSettingVaule("sLoginName"), "");
        EXPECT_EQ(db.GetSettingVaule("sLoginPassword"), "");
        // a non-empty value through the same call is an ordinary update
        EXPECT_TRUE(db.StoreSysSettingValue("bAutoPlay", "1"));
    }
    // The row stays, holding the empty text (not NULL, not deleted), as the sqlite3 program reads it.
    EXPECT_EQ(cli("select count(*), quote(set_value) from tab_sys_setting where set_key='sLoginPassword';"),
              "1|''\n");
    EXPECT_EQ(rows("sLoginName"), "\n");
    EXPECT_EQ(rows("bAutoPlay"), "1\n");
    ZQ_DBManager again(appDir());
    const QMap<QString, QString> all = again.GetAllSettingValues();
    // GetSettingVaule answers "" for an absent key as well, so only contains() proves that the row
    // was loaded.
    ASSERT_TRUE(all.contains("sLoginPassword"));
    EXPECT_EQ(again.GetSettingVaule("sLoginPassword"), "");
    EXPECT_EQ(again.GetSettingVaule("sLoginName"), "");
    EXPECT_EQ(again.GetSettingVaule("bAutoPlay"), "1");
}

TEST_F(DbSettings, DuplicateRowsAndDeletes)
{
    ZQ_DBManager db(appDir());
    // Inserting does not look for an existing row: the same key twice gives two rows.
    EXPECT_TRUE(db.InsertOneSysSetingValue("nLanguageType", "2"));
    EXPECT_TRUE(db.InsertOneSysSetingValue("nLanguageType", "3"));
    EXPECT_EQ(rows("nLanguageType"), "2\n3\n");
    db.GetAllSettingValues();
    EXPECT_EQ(db.GetSettingVaule("nLanguageType"), "3");  // the row read last
    // The update reaches each row of the key, so 2 and 3 become 1 and 1; the delete below removes
    // both.
    EXPECT_TRUE(db.UpdateSysSettingValue("nLanguageType", "1"));
    EXPECT_EQ(rows("nLanguageType"), "1\n1\n");
    EXPECT_TRUE(db.DeleteSysSettingValue("nLanguageType"));
    EXPECT_EQ(rows("nLanguageType"), "");
    EXPECT_EQ(db.GetSettingVaule("nLanguageType"), "");
    // Deleting a key that has no row counts as success.
    EXPECT_TRUE(db.DeleteSysSettingValue("nothing-here"));
    EXPECT_EQ(db.GetAllSettingValues().size(), 0);
}

TEST_F(DbSettings, KeysAndValuesAreStoredVerbatim)
{
    ZQ_DBManager db(appDir());
    // Texts that would change the statement if they were pasted into SQL or used as a format
    // string, along with non-ASCII characters, a backslash and a line break.
    const QString texts[] = {
        "it's", "'; --", "x' or '1'='1", "%d%s%n%%", "100%", "'); drop table tab_sys_setting; --",
        QString::fromUtf8("Überwachung 監視カメラ 📷"), "a\"b\\c", "line\nbreak",
    };
    for (const QString& t : texts) {
        // The text is part of the key too, so the key column gets the same test as the value
        // column.
        const QString key = QStringLiteral("k:") + t;
        ASSERT_TRUE(db.InsertOneSysSetingValue(key, t)) << t.toStdString();
        // The doubled text tells the update from the insert: "it's" has to end as "it'sit's".
        ASSERT_TRUE(db.UpdateSysSettingValue(key, t + t)) << t.toStdString();
    }
    ZQ_DBManager again(appDir());
    const QMap<QString, QString> all = again.GetAllSettingValues();
    EXPECT_EQ(all.size(), static_cast<int>(std::size(texts)));
    for (const QString& t : texts)
        EXPECT_EQ(all.value(QStringLiteral("k:") + t), t + t) << t.toStdString();
    // The table count is still five, so the "drop table" text was stored as data and not run.
    EXPECT_EQ(cli("select count(*) from sqlite_master where type='table';"), "5\n");
}

TEST_F(DbSettings, CacheOnlyUntilLoadedAndKeptWhenTheDatabaseIsGone)
{
    installSeededDb();
    ZQ_DBManager db(appDir());
    // The row holds "admin", but the getter reads only the cache, which is empty until
    // GetAllSettingValues runs.
    EXPECT_EQ(db.GetSettingVaule("sLoginName"), "");
    EXPECT_TRUE(db.GetAllSettingValues().contains("sLoginName"));
    EXPECT_EQ(db.GetSettingVaule("sLoginName"), "admin");

    // The file becomes unreachable: loading answers the cache unchanged, not emptied.
    db.CloseDB();
    // SQLite creates a missing file but not a missing folder, so opening this path fails.
    db.SetDBFilePath(QString::fromStdString(m_dir + "/missing/db_lumivant.db"));
    dbtest::LogCapture out;
    const QMap<QString, QString> kept = db.GetAllSettingValues();
    EXPECT_EQ(kept.size(), 14);
    EXPECT_EQ(db.GetSettingVaule("sLoginName"), "admin");
    // A failed write must not touch the cache, or the program would show a value that was never
    // stored.
    EXPECT_FALSE(db.UpdateSysSettingValue("sLoginName", "root"));
    EXPECT_EQ(db.GetSettingVaule("sLoginName"), "admin");
    // The capture spans both the failed load and the failed update, hence a search for the message
    // and not a comparison of the whole text.
    EXPECT_NE(out.take().find("database error 14 SQLITE_CANTOPEN[14]: unable to open database file"), std::string::npos);
    EXPECT_FALSE(db.IsOpen());

    // Back to the file: the next operation reopens and runs.
    db.SetDBFilePath(QString::fromStdString(dbFile()));
    EXPECT_TRUE(db.UpdateSysSettingValue("sLoginName", "root"));
    EXPECT_TRUE(db.IsOpen());
    EXPECT_EQ(rows("sLoginName"), "root\n");
}

TEST_F(DbSettings, AFailedWriteDropsTheConnectionAndTheNextOperationReopens)
{
    ZQ_DBManager db(appDir());
    EXPECT_TRUE(db.InsertOneSysSetingValue("bAutoPlay", "1"));
    // Removing the table while the cache still holds bAutoPlay makes the next update fail inside
    // SQLite.
    ASSERT_TRUE(db.DeleteDBTable("tab_sys_setting"));
    {
        dbtest::LogCapture out;
        EXPECT_FALSE(db.UpdateSysSettingValue("bAutoPlay", "0"));
        EXPECT_EQ(out.take(), "database error 1 SQLITE_ERROR[1]: no such table: tab_sys_setting\n");
    }
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(db.GetSettingVaule("bAutoPlay"), "1");  // cache unchanged
    EXPECT_TRUE(db.CreateDBTable("tab_sys_setting", CREATE_TAB_SYS_SETTING));  // reopens first
    EXPECT_TRUE(db.IsOpen());
    EXPECT_TRUE(db.UpdateSysSettingValue("bAutoPlay", "0"));
    // The table was created again without rows, so this update had to add the row, as it does for
    // an unknown key.
    EXPECT_EQ(rows("bAutoPlay"), "0\n");
}

}  // namespace

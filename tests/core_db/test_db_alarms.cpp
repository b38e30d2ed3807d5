/*
 * Runs the manager's alarm log calls against a real SQLite file in a folder of its own for each
 * test. The fixture inserts six rows through the manager, and the expectations rely on their IDs
 * being 1 to 6 in that order. Queries are judged by the IDs they return, while writes are checked
 * from outside with the sqlite3 program. Lists returned by the manager hold records that the
 * caller must delete.
 */
#include <gtest/gtest.h>

#include "core/database/ZQ_DBManager.h"
#include "tests/core_db/DbTestUtil.h"

namespace {

class DbAlarms : public dbtest::TempAppDir {
protected:
    void SetUp() override
    {
        // The base class makes the folder that appDir() names, so it has to run before the manager
        // opens. No seeded file is installed: the manager creates the table itself.
        TempAppDir::SetUp();
        m_db = std::make_unique<ZQ_DBManager>(appDir());
        struct Row { int type; const char* did; const char* time; };
        const Row rows[] = {
            {1, "CAM-A", "2024-05-02 08:00:00"},  // ID 1
            {2, "CAM-A", "2024-05-01 23:59:59"},  // ID 2
            {1, "CAM-B", "2024-05-01 00:00:00"},  // ID 3
            {1, "CAM-A", "2024-05-01"},           // ID 4: the day alone
            {2, "it's", "2024-05-01 12:00:00"},   // ID 5
            {1, "CAM-A", "2024-05-011 09:00:00"}, // ID 6: a day that only begins like one
        };
        for (const Row& r : rows) {
            ZQ_AlarmInfo a(r.type, QString::fromUtf8(r.did), QString::fromUtf8(r.time));
            ASSERT_TRUE(m_db->InsertOneAlarmInfo(&a));
        }
    }
    void TearDown() override
    {
        // The manager goes first, so that its database is no longer open when the base class
        // removes the folder.
        m_db.reset();
        TempAppDir::TearDown();
    }
    // Reduces a result to its IDs in the order returned and deletes the records, so a list passed
    // in must not be used afterwards.
    static std::vector<int> ids(QList<ZQ_AlarmInfo*> list)
    {
        std::vector<int> out;
        for (ZQ_AlarmInfo* a : list)
            out.push_back(a->ID);
        qDeleteAll(list);
        return out;
    }

    std::unique_ptr<ZQ_DBManager> m_db;
};

using V = std::vector<int>;

TEST_F(DbAlarms, Queries)
{
    ZQ_DBManager& db = *m_db;
    struct Case { const char* what; V got; V expect; };
    // Times compare as text. Row 6 has a '1' where row 2 has a blank, so it sorts after every time
    // of 2024-05-01 yet before 2024-05-02; row 4, being shorter, sorts before them. "Between" for
    // CAM-A thus drops rows 1 and 2 as bounds and row 4 as too early, leaving 6. The day query
    // wants a full day followed by a time, so it takes neither row 4 nor row 6.
    const Case cases[] = {
        {"all", ids(db.GetAllAlarmLogInfo()), V{1, 2, 3, 4, 5, 6}},
        {"device", ids(db.GetAllAlarmLogInfoForOneDevice("CAM-A")), V{1, 2, 4, 6}},
        {"quoted device", ids(db.GetAllAlarmLogInfoForOneDevice("it's")), V{5}},
        {"device and type", ids(db.GetTheEvenTypeAlarmLogInfoForOneDevice("CAM-A", 2)), V{2}},
        {"device from time", ids(db.GetTheAllAlarmLogInfoForOneDeviceByTime("CAM-A", "2024-05-01 23:59:59")), V{1, 2, 6}},
        {"device between", ids(db.GetTheAllAlarmLogInfoForOneDeviceBetweenTime("CAM-A", "2024-05-01 23:59:59", "2024-05-02 08:00:00")), V{6}},
        {"type", ids(db.GetTheEvenTypeAlarmLogInfo(2)), V{2, 5}},
        {"day", ids(db.GetTheAllAlarmLogInfoByTime("2024-05-01")), V{3, 5, 2}},  // by create_time
        {"day prefix only", ids(db.GetTheAllAlarmLogInfoByTime("2024-05-0")), V{}},
        {"day and type", ids(db.GetTheAllAlarmLogInfoByTimeAndType("2024-05-01", 1)), V{3}},
        {"between", ids(db.GetTheAllAlarmLogInfoBetweenTime("2024-05-01 00:00:00", "2024-05-02 08:00:00")), V{2, 5, 6}},  // bounds excluded
        {"injection as did", ids(db.GetAllAlarmLogInfoForOneDevice("x' or '1'='1")), V{}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expect) << c.what;

    QList<ZQ_AlarmInfo*> one = db.GetAllAlarmLogInfoForOneDevice("it's");
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0]->did, "it's");
    EXPECT_EQ(one[0]->event_type, 2);
    EXPECT_EQ(one[0]->create_time, "2024-05-01 12:00:00");
    qDeleteAll(one);
}

TEST_F(DbAlarms, WritesAndNulls)
{
    ZQ_DBManager& db = *m_db;
    // The update finds its row by ID and writes type and did only; the time given here must not
    // reach the table.
    ZQ_AlarmInfo change(7, QString::fromUtf8("CAM-Ä '; --"), "ignored");
    change.ID = 2;
    EXPECT_TRUE(db.UpdateOneAlarmInfo(&change));
    EXPECT_EQ(cli("select ID,event_type,did,create_time from tab_alarm_log where ID in (1,2);"),
              "1|1|CAM-A|2024-05-02 08:00:00\n2|7|CAM-Ä '; --|2024-05-01 23:59:59\n");
    change.ID = 99;
    EXPECT_FALSE(db.UpdateOneAlarmInfo(&change));  // no row 99: nothing was written
    EXPECT_FALSE(db.UpdateOneAlarmInfo(nullptr));
    EXPECT_FALSE(db.InsertOneAlarmInfo(nullptr));

    // An empty did is refused, and all six rows stay.
    EXPECT_FALSE(db.DeleteOneDeviceAlarmInfos(""));
    EXPECT_EQ(cli("select count(*) from tab_alarm_log;"), "6\n");
    // Row 2 got another did above, so only 1, 4 and 6 go.
    EXPECT_TRUE(db.DeleteOneDeviceAlarmInfos("CAM-A"));
    EXPECT_EQ(cli("select ID from tab_alarm_log order by ID;"), "2\n3\n5\n");
    EXPECT_TRUE(db.DeleteOneAlarmInfo(3));
    // Deleting an absent row still answers true, unlike updating one.
    EXPECT_TRUE(db.DeleteOneAlarmInfo(3));
    EXPECT_EQ(cli("select count(*) from tab_alarm_log;"), "2\n");
    // In SQL, joining with NULL gives NULL, so the "0|" shows that reserve2 holds an empty text
    // and not NULL.
    EXPECT_EQ(cli("select reserve1||'|'||reserve2 from tab_alarm_log where ID=5;"), "0|\n");

    // Written past the manager to get NULL columns, which must read as 0 and empty texts. With
    // rows 2 and 5 left, the new one comes third.
    cli("insert into tab_alarm_log(ID,event_type) values(20,NULL);");
    QList<ZQ_AlarmInfo*> all = db.GetAllAlarmLogInfo();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[2]->ID, 20);
    EXPECT_EQ(all[2]->event_type, 0);
    EXPECT_TRUE(all[2]->did.isEmpty());
    EXPECT_TRUE(all[2]->create_time.isEmpty());
    qDeleteAll(all);
}

}  // namespace

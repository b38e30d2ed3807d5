/*
 * Checks how recording plans travel between the caller's objects, the list kept by the manager and
 * the rows in the file. Tests build plans with recognisable values, pass them through the manager,
 * then compare the kept objects field by field and read the rows with the separate sqlite3
 * program. Two rules run through the cases: the list holds the manager's own objects, which
 * callers may edit but do not free, and a failed database operation leaves that list unchanged.
 */
#include <gtest/gtest.h>

#include "core/database/ZQ_DBManager.h"
#include "tests/core_db/DbTestUtil.h"

namespace {

// For a non-zero seed each schedule word gets a different value (seed 3 gives 3, 6, 9 and so on),
// so two swapped columns would show up. The quote and "--" in record_time would break SQL built
// without escaping. The ID is left at 0.
ZQ_PlanRecordInfo makePlan(const QString& name, int32_t seed)
{
    ZQ_PlanRecordInfo p;
    p.name = name;
    for (int w = 0; w < ZQ_PlanRecordInfo::kWordCount; ++w)
        p.setWord(w, seed * (w + 1));
    p.record_time = QStringLiteral("rec '%1'; --").arg(seed);
    // The remainder keeps the day to one digit: seed 3 gives 2024-06-03.
    p.create_time = QStringLiteral("2024-06-0%1_10:11:12").arg(seed % 9);
    p.file_len = 15;
    p.stop_less_disk = 1;
    p.rewrite_less_disk = 0;
    return p;
}

// ID is left out on purpose: the stored copy receives the row id while the caller's record keeps
// 0.
void expectSamePlan(const ZQ_PlanRecordInfo& got, const ZQ_PlanRecordInfo& want)
{
    EXPECT_EQ(got.name, want.name);
    for (int w = 0; w < ZQ_PlanRecordInfo::kWordCount; ++w)
        EXPECT_EQ(got.word(w), want.word(w)) << w;
    EXPECT_EQ(got.record_time, want.record_time);
    EXPECT_EQ(got.create_time, want.create_time);
    EXPECT_EQ(got.file_len, want.file_len);
    EXPECT_EQ(got.stop_less_disk, want.stop_less_disk);
    EXPECT_EQ(got.rewrite_less_disk, want.rewrite_less_disk);
}

class DbPlans : public dbtest::TempAppDir {};

TEST_F(DbPlans, InsertKeepsACopyWithTheNewRowId)
{
    ZQ_DBManager db(appDir());
    EXPECT_TRUE(db.GetAllPlanRecord(true).isEmpty());
    ZQ_PlanRecordInfo mine = makePlan(QString::fromUtf8("Nacht 夜间 'x'; --"), 3);
    ASSERT_TRUE(db.InsertOnePlanRecord(&mine));
    EXPECT_EQ(mine.ID, 0);  // the caller's record is left alone
    EXPECT_FALSE(db.IsOpen());  // an insert closes; the next operation reopens
    ASSERT_EQ(db.GetAllPlanRecord(false).size(), 1);
    ZQ_PlanRecordInfo* kept = db.GetAllPlanRecord(false)[0];
    EXPECT_NE(kept, &mine);
    EXPECT_EQ(kept->ID, 1);
    expectSamePlan(*kept, mine);
    // Refused because this object is already in the list; accepting it would put the same pointer
    // there twice. The count below confirms that no row was added either.
    EXPECT_FALSE(db.InsertOnePlanRecord(kept));  // the list's own object
    EXPECT_EQ(cli("select count(*) from tab_planrecord;"), "1\n");

    // Editing the kept object changes memory only; UpdatePlanRecord then writes it to the row with
    // its ID.
    kept->time_tue1 = -1;
    kept->name = "Renamed";
    EXPECT_TRUE(db.UpdatePlanRecord(kept));
    EXPECT_TRUE(db.IsOpen());
    // The sqlite3 program prints NULL as nothing, hence the empty last field.
    EXPECT_EQ(cli("select name,time_tue1,reserve1,reserve2 from tab_planrecord;"), "Renamed|-1|0|\n");

    // A second manager has no share in the first one's memory, so equal values here prove that the
    // edits reached the file.
    ZQ_DBManager again(appDir());
    ASSERT_EQ(again.GetAllPlanRecord(false).size(), 1);
    expectSamePlan(*again.GetAllPlanRecord(false)[0], *kept);
}

TEST_F(DbPlans, ScheduleWordsKeepTheirBits)
{
    ZQ_DBManager db(appDir());
    ZQ_PlanRecordInfo p = makePlan("bits", 1);
    p.time_sun0 = INT32_MIN;  // only bit 31
    p.time_sat2 = -1;         // all 32 bits
    p.time_wed1 = 0;
    ASSERT_TRUE(db.InsertOnePlanRecord(&p));
    EXPECT_EQ(cli("select time_sun0,time_wed1,time_sat2 from tab_planrecord;"), "-2147483648|0|-1\n");
    // Passing true reloads from the file, so the bits are checked after a full round trip.
    // value(0) yields null on an empty list, where an index would be out of range.
    ZQ_PlanRecordInfo* loaded = db.GetAllPlanRecord(true).value(0);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(static_cast<uint32_t>(loaded->time_sun0), 0x80000000u);
    EXPECT_EQ(static_cast<uint32_t>(loaded->time_sat2), 0xffffffffu);
    // A day has 96 quarter hours, 32 to a word. Item 31 of day 0 is word 31 / 32 = 0, bit 31, in
    // time_sun0; item 95 of day 6 is word 95 / 32 = 2, bit 31, in time_sat2.
    EXPECT_TRUE(loaded->get15MinutesItemSelectedFlag(0, 31));
    EXPECT_TRUE(loaded->get15MinutesItemSelectedFlag(6, 95));

    ZQ_PlanRecordInfo empty;
    empty.name = "all zero";
    ASSERT_TRUE(db.InsertOnePlanRecord(&empty));
    cli("insert into tab_planrecord(ID) values(9);");  // NULL name and times
    // The row with ID 9 was written behind the manager's back, so only a reload can bring it into
    // the list.
    const QList<ZQ_PlanRecordInfo*> all = db.GetAllPlanRecord(true);
    ASSERT_EQ(all.size(), 3);
    expectSamePlan(*all[1], empty);
    EXPECT_EQ(all[2]->ID, 9);
    EXPECT_TRUE(all[2]->name.isEmpty());
    EXPECT_TRUE(all[2]->create_time.isEmpty());
    EXPECT_EQ(db.GetPlanRecord(9), all[2]);  // the largest id is found as well
}

TEST_F(DbPlans, SameNamesDeletesAndLookups)
{
    ZQ_DBManager db(appDir());
    // The rows get IDs 1 to 5 in this order, which the lookups by number below rely on.
    for (const char* name : {"Day", "Twin", "Twin", "twin", "Night"}) {
        ZQ_PlanRecordInfo p = makePlan(name, 2);
        ASSERT_TRUE(db.InsertOnePlanRecord(&p));
    }
    QList<ZQ_PlanRecordInfo*> list = db.GetAllPlanRecord(false);
    ASSERT_EQ(list.size(), 5);
    EXPECT_EQ(db.GetPlanRecord("Twin"), list[1]);  // the earlier one
    EXPECT_EQ(db.GetPlanRecord("twin"), list[3]);  // letter case matters
    EXPECT_EQ(db.GetPlanRecord("TWIN"), nullptr);
    EXPECT_EQ(db.GetPlanRecord(5), list[4]);
    EXPECT_EQ(db.GetPlanRecord(6), nullptr);
    EXPECT_TRUE(db.IsExistPlanRecord(list[2]));
    EXPECT_TRUE(db.IsExistPlanRecord(QStringLiteral("Night")));
    // The copy has the same ID and name, yet it is not found: the check compares object addresses,
    // not contents.
    ZQ_PlanRecordInfo outside = *list[2];
    EXPECT_FALSE(db.IsExistPlanRecord(&outside));

    // Deleting one object of a shared name deletes both rows but only that object.
    EXPECT_TRUE(db.DeletePlanRecord(list[2]));
    EXPECT_EQ(cli("select name from tab_planrecord order by ID;"), "Day\ntwin\nNight\n");
    // The list is fetched again because the earlier copy still contains the removed pointer.
    list = db.GetAllPlanRecord(false);
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[1]->name, "Twin");

    ZQ_PlanRecordInfo again1 = makePlan("Pair", 1), again2 = makePlan("Pair", 2);
    ASSERT_TRUE(db.InsertOnePlanRecord(&again1));
    ASSERT_TRUE(db.InsertOnePlanRecord(&again2));
    // The two objects are neighbours, the case where a loop that removes an entry and then steps
    // on would skip the second one.
    EXPECT_TRUE(db.DeletePlanRecordByName("Pair"));  // both, side by side in the list
    EXPECT_EQ(db.GetPlanRecord("Pair"), nullptr);
    EXPECT_EQ(db.GetAllPlanRecord(false).size(), 4);
    // No row has this name any more, yet the call succeeds and clears the object left over from
    // above, so the list shrinks from 4 to 3 while the rows stay the same.
    EXPECT_TRUE(db.DeletePlanRecordByName("Twin"));
    EXPECT_EQ(db.GetAllPlanRecord(false).size(), 3);
    EXPECT_EQ(cli("select name from tab_planrecord order by ID;"), "Day\ntwin\nNight\n");

    EXPECT_FALSE(db.DeletePlanRecordByName(""));
    EXPECT_FALSE(db.DeletePlanRecord(nullptr));
    ZQ_PlanRecordInfo unnamed;
    EXPECT_FALSE(db.DeletePlanRecord(&unnamed));
    EXPECT_FALSE(db.InsertOnePlanRecord(nullptr));
    EXPECT_FALSE(db.UpdatePlanRecord(nullptr));

    ZQ_PlanRecordInfo ghost = makePlan("ghost", 1);
    ghost.ID = 77;
    EXPECT_FALSE(db.UpdatePlanRecord(&ghost));  // no row 77: nothing was written
    EXPECT_EQ(cli("select count(*) from tab_planrecord where name='ghost';"), "0\n");
}

TEST_F(DbPlans, UnreachableDatabaseLeavesTheListAlone)
{
    ZQ_DBManager db(appDir());
    ZQ_PlanRecordInfo p = makePlan("Kept", 1);
    ASSERT_TRUE(db.InsertOnePlanRecord(&p));
    ZQ_PlanRecordInfo* kept = db.GetPlanRecord("Kept");
    // A new path counts only from the next open, so the connection has to be closed for the
    // following calls to meet the unreachable file.
    db.CloseDB();
    db.SetDBFilePath(QString::fromStdString(m_dir + "/missing/db_lumivant.db"));
    dbtest::LogCapture out;
    ZQ_PlanRecordInfo q = makePlan("New", 2);
    EXPECT_FALSE(db.InsertOnePlanRecord(&q));
    EXPECT_FALSE(db.UpdatePlanRecord(kept));
    EXPECT_FALSE(db.DeletePlanRecord(kept));
    EXPECT_FALSE(db.DeletePlanRecordByName("Kept"));
    // The same pointer must come back: the failed delete neither removed nor replaced the object.
    EXPECT_EQ(db.GetPlanRecord("Kept"), kept);
    EXPECT_EQ(db.GetAllPlanRecord(false).size(), 1);
    EXPECT_NE(out.take().find("database error 14 "), std::string::npos);
}

}  // namespace

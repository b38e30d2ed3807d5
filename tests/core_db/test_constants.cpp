/*
 * Pins the constant tables compiled into the program and the names and create statements of its
 * database. The lookup test scans the two time zone tables by offset and shifts the answer by one,
 * so that 0 can stand for "not found". The ordering test walks the tables by their count constants
 * and compares numbers and keys with the row index, so a row that is inserted, dropped or moved
 * fails here. The tests only read constants and share no state, so they may run in any order.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/constants/ZQ_ConstDef.h"

namespace {

// The first row whose offset equals the given one, as the time settings page looks it up.
int findOffset(const tag_stConstItem* table, int count, int offset)
{
    // The first match wins, so the order of rows sharing an offset matters: -25200 stands at
    // indexes 5, 6 and 7, and 5 is answered.
    for (int i = 0; i < count; ++i) {
        if (table[i].value == offset)
            return i;
    }
    return -1;
}

TEST(ConstTables, TimeZoneLookups)
{
    struct Case { const tag_stConstItem* table; int count; int offset; int expectRow; };  // row from 1, 0 none
    // Offsets are seconds east of UTC: 20700 is 5 h 45 min, and -43200 is twelve hours west. The
    // last two offsets exist in the name table but not in the other one, hence their row 0.
    const Case cases[] = {
        {g_stTimeZoneNameTable, TIME_ZONE_NAME_TABLE_COUNT, -43200, 1},
        {g_stTimeZoneNameTable, TIME_ZONE_NAME_TABLE_COUNT, 46800, 79},
        {g_stTimeZoneNameTable, TIME_ZONE_NAME_TABLE_COUNT, -25200, 6},  // rows 6, 7, 8 share it
        {g_stTimeZoneNameTable, TIME_ZONE_NAME_TABLE_COUNT, 0, 28},
        {g_stTimeZoneNameTable, TIME_ZONE_NAME_TABLE_COUNT, 20700, 54},
        {g_stTimeZoneTable, TIME_ZONE_TABLE_COUNT, 0, 13},
        {g_stTimeZoneTable, TIME_ZONE_TABLE_COUNT, -39600, 1},
        {g_stTimeZoneTable, TIME_ZONE_TABLE_COUNT, 43200, 29},
        {g_stTimeZoneTable, TIME_ZONE_TABLE_COUNT, -43200, 0},
        {g_stTimeZoneTable, TIME_ZONE_TABLE_COUNT, 46800, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findOffset(c.table, c.count, c.offset) + 1, c.expectRow) << c.offset;

    // These are indexes from 0, one less than the rows above: index 78 is row 79, whose text ends
    // in 79 as well.
    EXPECT_EQ(g_stTimeZoneNameTable[0].data, "Etc/GMT-12");
    EXPECT_EQ(g_stTimeZoneNameTable[78].data, "Pacific/Tongatapu");
    EXPECT_EQ(g_stTimeZoneNameTable[78].text, "datetimeZone_x79");
    EXPECT_EQ(g_stTimeZoneNameTable[28].data, "Africa/Casablanca");
    EXPECT_EQ(g_stTimeZoneTable[0].text, "datetimeZone1");
    EXPECT_EQ(g_stTimeZoneTable[16].value, 12600);  // +03:30
}

TEST(ConstTables, OrderingAndKeys)
{
    // Here an offset may occur only once, so the comparison is strict; the name table below allows
    // equal neighbours because several zones share an offset.
    for (int i = 1; i < TIME_ZONE_TABLE_COUNT; ++i)
        EXPECT_LT(g_stTimeZoneTable[i - 1].value, g_stTimeZoneTable[i].value) << i;
    for (int i = 1; i < TIME_ZONE_NAME_TABLE_COUNT; ++i)
        EXPECT_LE(g_stTimeZoneNameTable[i - 1].value, g_stTimeZoneNameTable[i].value) << i;
    for (int i = 0; i < TIME_ZONE_TABLE_COUNT; ++i) {
        EXPECT_EQ(g_stTimeZoneTable[i].key[0], '\0');
        EXPECT_EQ(g_stTimeZoneTable[i].text, QStringLiteral("datetimeZone%1").arg(i + 1));
    }
    for (int i = 0; i < TIME_ZONE_NAME_TABLE_COUNT; ++i) {
        EXPECT_EQ(g_stTimeZoneNameTable[i].key[0], '\0');
        EXPECT_EQ(g_stTimeZoneNameTable[i].text, QStringLiteral("datetimeZone_x%1").arg(i + 1));
    }
    struct Table { const tag_stConstItem* rows; int count; };
    for (const Table& t : {Table{g_stNtpServerTable, NTP_SERVER_TABLE_COUNT},
                           Table{g_stSmtpEncryptTable, SMTP_ENCRYPT_TABLE_COUNT},
                           Table{g_stSmtpServerTable, SMTP_SERVER_TABLE_COUNT}}) {
        for (int i = 0; i < t.count; ++i) {
            // The bounded length keeps a key without a terminator from being read past its field.
            const size_t len = strnlen(t.rows[i].key, sizeof t.rows[i].key);
            EXPECT_GT(len, 0u);
            EXPECT_LT(len, 256u);
        }
    }
    EXPECT_STREQ(g_stSmtpEncryptTable[2].key, "TLS");
    // Row 0 differs from the others in both parameters, so the loop below starts at 1.
    EXPECT_EQ(g_stSmtpServerTable[0].param1, 465);
    EXPECT_EQ(g_stSmtpServerTable[0].param2, 2);
    for (int i = 1; i < SMTP_SERVER_TABLE_COUNT; ++i) {
        EXPECT_EQ(g_stSmtpServerTable[i].value, i);
        EXPECT_EQ(g_stSmtpServerTable[i].param1, 25);
        EXPECT_EQ(g_stSmtpServerTable[i].param2, 0);
    }
    for (int i = 0; i < NTP_SERVER_TABLE_COUNT; ++i) {
        // These values count from 1, while those of the SMTP servers equal the index.
        EXPECT_EQ(g_stNtpServerTable[i].value, i + 1);
        EXPECT_EQ(g_stNtpServerTable[i].text, g_stNtpServerTable[i].data);
    }
}

TEST(ConstDatabase, CreateTextsAreComposedFromTheNames)
{
    EXPECT_STREQ(DB_FILE_NAME, "db_lumivant.db");
    // The whole text is compared, down to the two blanks after "table", so a changed column order
    // or type fails.
    EXPECT_EQ(CREATE_TAB_GROUP,
              "create table  tab_group(group_id INTEGER primary key,father_group_id INTEGER,"
              "group_name VARCHAR(64),reserve1 INTEGER,reserve2 VARCHAR(128));");
    EXPECT_EQ(CREATE_TAB_SYS_SETTING,
              "create table  tab_sys_setting(ID INTEGER primary key,set_key VARCHAR(64),"
              "set_value VARCHAR(64),reserve1 INTEGER,reserve2 VARCHAR(128));");
    EXPECT_EQ(CREATE_TAB_ALARM_LOG,
              "create table  tab_alarm_log(ID INTEGER primary key,event_type INTEGER,did VARCHAR(64),"
              "create_time VARCHAR(64),reserve1 INTEGER,reserve2 VARCHAR(128));");
    EXPECT_TRUE(CREATE_TAB_DEVICE.startsWith("create table  tab_device(ID INTEGER primary key,name VARCHAR(64),"));
    EXPECT_TRUE(CREATE_TAB_DEVICE.contains(",pulish_token VARCHAR(128),"));
    EXPECT_TRUE(CREATE_TAB_DEVICE.endsWith(",reserve3 VARCHAR(128),reserve4 VARCHAR(320));"));
    EXPECT_TRUE(CREATE_TAB_PLANRECORD.contains(
        "time_sat2 INTEGER,record_time VARCHAR(128),create_time VARCHAR(64),file_len INTEGER,"));
    EXPECT_STREQ(g_szPlanTimeColumns[0], "time_sun0");
    // Index 20 is the last of seven days with three columns each: 6 * 3 + 2.
    EXPECT_STREQ(g_szPlanTimeColumns[20], "time_sat2");
}

}  // namespace

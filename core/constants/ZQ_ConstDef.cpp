/*
 * Defines the preset tables and composes the CREATE statements declared in the header. The tables
 * are plain arrays that callers index or search, while each statement is built once at start-up by
 * composeCreate from a table name and an ordered column list. SMTP server rows point into the
 * encryption table by value, and the schedule column list shares its order with the plan table.
 * The statements are filled by running code before main, so a static initialiser in another source
 * file must not read them: the order between source files is not fixed.
 */
#include "core/constants/ZQ_ConstDef.h"

#include <initializer_list>
#include <utility>

namespace {

using ColumnDef = std::pair<const char*, const char*>;  // name, declared type

// The declared type is part of the schema that an installed database file already carries, so the
// composed text has to stay byte-for-byte what the seed SQL in core/database says.
QString composeCreate(const char* table, std::initializer_list<ColumnDef> columns)
{
    // Both spaces after "table" belong to the fixed text. For tab_group the whole result is
    // "create table  tab_group(group_id INTEGER primary key,father_group_id INTEGER,group_name
    // VARCHAR(64),reserve1 INTEGER,reserve2 VARCHAR(128));". Names and types are inserted as they
    // are, without quoting or escaping, so they must be plain identifiers and valid type text.
    QString sql = QStringLiteral("create table  ") + QLatin1String(table) + QLatin1Char('(');
    // The comma is written before every column except the first, which leaves none before the
    // closing bracket. An empty column list would give "()", so a caller has to pass at least one
    // column.
    bool first = true;
    for (const ColumnDef& c : columns) {
        if (!first)
            sql += QLatin1Char(',');
        first = false;
        sql += QLatin1String(c.first) + QLatin1Char(' ') + QLatin1String(c.second);
    }
    // There is no "if not exists" in the text, so running a statement where the table already
    // exists is an error in SQL. Whoever runs it has to know that the table is absent or handle
    // that failure.
    sql += QStringLiteral(");");
    return sql;
}

// Used for the first column of each of the five tables, and for that one only. The mixed letter
// case is part of the composed text and has to stay as it is.
constexpr const char* kKey = "INTEGER primary key";
constexpr const char* kInt = "INTEGER";

}  // namespace

// The ids start at 1, unlike the SMTP tables, so a row's array index is its value minus 1: value 3
// is index 2, time.cloudflare.com. The key repeats the id as text. In these tables a row too many
// stops the build, but a missing row is silently filled with zeros and empty strings, so the count
// in the header must change together with the rows.
const tag_stConstItem g_stNtpServerTable[NTP_SERVER_TABLE_COUNT] = {
    {1, "1", QStringLiteral("pool.ntp.org"), QStringLiteral("pool.ntp.org"), 0, 0},
    {2, "2", QStringLiteral("time.google.com"), QStringLiteral("time.google.com"), 0, 0},
    {3, "3", QStringLiteral("time.cloudflare.com"), QStringLiteral("time.cloudflare.com"), 0, 0},
    {4, "4", QStringLiteral("time.windows.com"), QStringLiteral("time.windows.com"), 0, 0},
};

// Here value equals the array index, and param2 of the server table below uses the same numbers.
// Renumbering or reordering these rows means changing that column too. The texts are left empty,
// so the name can only be read from key.
const tag_stConstItem g_stSmtpEncryptTable[SMTP_ENCRYPT_TABLE_COUNT] = {
    {0, "NONE", QString(), QString(), 0, 0},
    {1, "SSL", QString(), QString(), 0, 0},
    {2, "TLS", QString(), QString(), 0, 0},
};

// The host name sits in key, not in text or data, which are empty here. param1 is the port and
// param2 a value of the encryption table: the first row has port 465 with 2, which is "TLS", and
// the other eleven have port 25 with 0, which is "NONE". Values run from 0 to 11 and match the
// array index, so a new server is best added at the end, where it moves no existing row.
const tag_stConstItem g_stSmtpServerTable[SMTP_SERVER_TABLE_COUNT] = {
    {0, "smtp.gmail.com", QString(), QString(), 465, 2},
    {1, "smtp.mail.yahoo.com", QString(), QString(), 25, 0},
    {2, "smtp-mail.outlook.com", QString(), QString(), 25, 0},
    {3, "smtp.office365.com", QString(), QString(), 25, 0},
    {4, "smtp.aol.com", QString(), QString(), 25, 0},
    {5, "smtp.zoho.com", QString(), QString(), 25, 0},
    {6, "smtp.mail.me.com", QString(), QString(), 25, 0},
    {7, "smtp.gmx.com", QString(), QString(), 25, 0},
    {8, "smtp.yandex.com", QString(), QString(), 25, 0},
    {9, "smtp.mail.ru", QString(), QString(), 25, 0},
    {10, "smtp.qq.com", QString(), QString(), 25, 0},
    {11, "smtp.163.com", QString(), QString(), 25, 0},
};

// One row per offset, strictly rising from -39600 (11 hours west) to 43200 (12 hours east), so an
// offset finds at most one row. Not all are whole hours: -12600 is -3:30 and 19800 is +5:30, so
// dividing by 3600 in integers would lose the half hour. The number in the translation key is the
// array index plus 1: index 12, offset 0, has datetimeZone13. Inserting a row in the middle would
// shift that numbering. No zone name is stored, so data is empty.
const tag_stConstItem g_stTimeZoneTable[TIME_ZONE_TABLE_COUNT] = {
    {-39600, "", QStringLiteral("datetimeZone1"), QString(), 0, 0},
    {-36000, "", QStringLiteral("datetimeZone2"), QString(), 0, 0},
    {-32400, "", QStringLiteral("datetimeZone3"), QString(), 0, 0},
    {-28800, "", QStringLiteral("datetimeZone4"), QString(), 0, 0},
    {-25200, "", QStringLiteral("datetimeZone5"), QString(), 0, 0},
    {-21600, "", QStringLiteral("datetimeZone6"), QString(), 0, 0},
    {-18000, "", QStringLiteral("datetimeZone7"), QString(), 0, 0},
    {-14400, "", QStringLiteral("datetimeZone8"), QString(), 0, 0},
    {-12600, "", QStringLiteral("datetimeZone9"), QString(), 0, 0},
    {-10800, "", QStringLiteral("datetimeZone10"), QString(), 0, 0},
    {-7200, "", QStringLiteral("datetimeZone11"), QString(), 0, 0},
    {-3600, "", QStringLiteral("datetimeZone12"), QString(), 0, 0},
    {0, "", QStringLiteral("datetimeZone13"), QString(), 0, 0},
    {3600, "", QStringLiteral("datetimeZone14"), QString(), 0, 0},
    {7200, "", QStringLiteral("datetimeZone15"), QString(), 0, 0},
    {10800, "", QStringLiteral("datetimeZone16"), QString(), 0, 0},
    {12600, "", QStringLiteral("datetimeZone17"), QString(), 0, 0},
    {14400, "", QStringLiteral("datetimeZone18"), QString(), 0, 0},
    {16200, "", QStringLiteral("datetimeZone19"), QString(), 0, 0},
    {18000, "", QStringLiteral("datetimeZone20"), QString(), 0, 0},
    {19800, "", QStringLiteral("datetimeZone21"), QString(), 0, 0},
    {21600, "", QStringLiteral("datetimeZone22"), QString(), 0, 0},
    {25200, "", QStringLiteral("datetimeZone23"), QString(), 0, 0},
    {28800, "", QStringLiteral("datetimeZone24"), QString(), 0, 0},
    {32400, "", QStringLiteral("datetimeZone25"), QString(), 0, 0},
    {34200, "", QStringLiteral("datetimeZone26"), QString(), 0, 0},
    {36000, "", QStringLiteral("datetimeZone27"), QString(), 0, 0},
    {39600, "", QStringLiteral("datetimeZone28"), QString(), 0, 0},
    {43200, "", QStringLiteral("datetimeZone29"), QString(), 0, 0},
};

// Offsets rise but repeat: -25200 stands in three rows, for Denver, Tegucigalpa and Phoenix. An
// offset alone therefore does not identify a row, while the zone name in data does. The offset
// takes no account of daylight saving: New York has -18000, its winter time. Some names are older
// spellings, such as Asia/Calcutta and Asia/Katmandu, so an exact comparison with Asia/Kolkata
// finds nothing. The table does not cover every offset of the shorter one: 12600 is missing here,
// while 20700 (+5:45) and 23400 (+6:30) occur only here.
const tag_stConstItem g_stTimeZoneNameTable[TIME_ZONE_NAME_TABLE_COUNT] = {
    {-43200, "", QStringLiteral("datetimeZone_x1"), QStringLiteral("Etc/GMT-12"), 0, 0},
    {-39600, "", QStringLiteral("datetimeZone_x2"), QStringLiteral("Pacific/Apia"), 0, 0},
    {-36000, "", QStringLiteral("datetimeZone_x3"), QStringLiteral("Pacific/Honolulu"), 0, 0},
    {-32400, "", QStringLiteral("datetimeZone_x4"), QStringLiteral("America/Anchorage"), 0, 0},
    {-28800, "", QStringLiteral("datetimeZone_x5"), QStringLiteral("America/Los_Angeles"), 0, 0},
    {-25200, "", QStringLiteral("datetimeZone_x6"), QStringLiteral("America/Denver"), 0, 0},
    {-25200, "", QStringLiteral("datetimeZone_x7"), QStringLiteral("America/Tegucigalpa"), 0, 0},
    {-25200, "", QStringLiteral("datetimeZone_x8"), QStringLiteral("America/Phoenix"), 0, 0},
    {-21600, "", QStringLiteral("datetimeZone_x9"), QStringLiteral("America/Winnipeg"), 0, 0},
    {-21600, "", QStringLiteral("datetimeZone_x10"), QStringLiteral("America/Mexico_City"), 0, 0},
    {-21600, "", QStringLiteral("datetimeZone_x11"), QStringLiteral("America/Chicago"), 0, 0},
    {-21600, "", QStringLiteral("datetimeZone_x12"), QStringLiteral("America/Costa_Rica"), 0, 0},
    {-21600, "", QStringLiteral("datetimeZone_x13"), QStringLiteral("America/Regina"), 0, 0},
    {-18000, "", QStringLiteral("datetimeZone_x14"), QStringLiteral("America/Indianapolis"), 0, 0},
    {-18000, "", QStringLiteral("datetimeZone_x15"), QStringLiteral("America/New_York"), 0, 0},
    {-18000, "", QStringLiteral("datetimeZone_x16"), QStringLiteral("America/Bogota"), 0, 0},
    {-14400, "", QStringLiteral("datetimeZone_x17"), QStringLiteral("America/Santiago"), 0, 0},
    {-14400, "", QStringLiteral("datetimeZone_x18"), QStringLiteral("America/Montreal"), 0, 0},
    {-12600, "", QStringLiteral("datetimeZone_x19"), QStringLiteral("Canada/Newfoundland"), 0, 0},
    {-10800, "", QStringLiteral("datetimeZone_x20"), QStringLiteral("America/Thule"), 0, 0},
    {-10800, "", QStringLiteral("datetimeZone_x21"), QStringLiteral("America/Buenos_Aires"), 0, 0},
    {-10800, "", QStringLiteral("datetimeZone_x22"), QStringLiteral("America/Sao_Paulo"), 0, 0},
    {-10800, "", QStringLiteral("datetimeZone_x23"), QStringLiteral("America/Recife"), 0, 0},
    {-7200, "", QStringLiteral("datetimeZone_x24"), QStringLiteral("Atlantic/South_Georgia"), 0, 0},
    {-7200, "", QStringLiteral("datetimeZone_x25"), QStringLiteral("America/Montevideo"), 0, 0},
    {-3600, "", QStringLiteral("datetimeZone_x26"), QStringLiteral("Atlantic/Cape_Verde"), 0, 0},
    {-3600, "", QStringLiteral("datetimeZone_x27"), QStringLiteral("Atlantic/Azores"), 0, 0},
    {0, "", QStringLiteral("datetimeZone_x28"), QStringLiteral("Europe/Dublin"), 0, 0},
    {0, "", QStringLiteral("datetimeZone_x29"), QStringLiteral("Africa/Casablanca"), 0, 0},
    {3600, "", QStringLiteral("datetimeZone_x30"), QStringLiteral("Europe/Amsterdam"), 0, 0},
    {3600, "", QStringLiteral("datetimeZone_x31"), QStringLiteral("Europe/Belgrade"), 0, 0},
    {3600, "", QStringLiteral("datetimeZone_x32"), QStringLiteral("Europe/Brussels"), 0, 0},
    {3600, "", QStringLiteral("datetimeZone_x33"), QStringLiteral("Europe/Warsaw"), 0, 0},
    {3600, "", QStringLiteral("datetimeZone_x34"), QStringLiteral("Africa/Lagos"), 0, 0},
    {7200, "", QStringLiteral("datetimeZone_x35"), QStringLiteral("Europe/Athens"), 0, 0},
    {7200, "", QStringLiteral("datetimeZone_x36"), QStringLiteral("Europe/Bucharest"), 0, 0},
    {7200, "", QStringLiteral("datetimeZone_x37"), QStringLiteral("Africa/Harare"), 0, 0},
    {7200, "", QStringLiteral("datetimeZone_x38"), QStringLiteral("Europe/Helsinki"), 0, 0},
    {7200, "", QStringLiteral("datetimeZone_x39"), QStringLiteral("Asia/Amman"), 0, 0},
    {7200, "", QStringLiteral("datetimeZone_x40"), QStringLiteral("Africa/Windhoek"), 0, 0},
    {7200, "", QStringLiteral("datetimeZone_x41"), QStringLiteral("Asia/Beirut"), 0, 0},
    {10800, "", QStringLiteral("datetimeZone_x42"), QStringLiteral("Asia/Baghdad"), 0, 0},
    {10800, "", QStringLiteral("datetimeZone_x43"), QStringLiteral("Asia/Kuwait"), 0, 0},
    {10800, "", QStringLiteral("datetimeZone_x44"), QStringLiteral("Europe/Moscow"), 0, 0},
    {10800, "", QStringLiteral("datetimeZone_x45"), QStringLiteral("Africa/Nairobi"), 0, 0},
    {10800, "", QStringLiteral("datetimeZone_x46"), QStringLiteral("Asia/Minsk"), 0, 0},
    {14400, "", QStringLiteral("datetimeZone_x47"), QStringLiteral("Asia/Dubai"), 0, 0},
    {14400, "", QStringLiteral("datetimeZone_x48"), QStringLiteral("Asia/Baku"), 0, 0},
    {14400, "", QStringLiteral("datetimeZone_x49"), QStringLiteral("Asia/Yerevan"), 0, 0},
    {16200, "", QStringLiteral("datetimeZone_x50"), QStringLiteral("Asia/Kabul"), 0, 0},
    {18000, "", QStringLiteral("datetimeZone_x51"), QStringLiteral("Asia/Yekaterinburg"), 0, 0},
    {18000, "", QStringLiteral("datetimeZone_x52"), QStringLiteral("Asia/Karachi"), 0, 0},
    {19800, "", QStringLiteral("datetimeZone_x53"), QStringLiteral("Asia/Calcutta"), 0, 0},
    {20700, "", QStringLiteral("datetimeZone_x54"), QStringLiteral("Asia/Katmandu"), 0, 0},
    {21600, "", QStringLiteral("datetimeZone_x55"), QStringLiteral("Asia/Almaty"), 0, 0},
    {21600, "", QStringLiteral("datetimeZone_x56"), QStringLiteral("Asia/Dhaka"), 0, 0},
    {21600, "", QStringLiteral("datetimeZone_x57"), QStringLiteral("Asia/Colombo"), 0, 0},
    {23400, "", QStringLiteral("datetimeZone_x58"), QStringLiteral("Asia/Rangoon"), 0, 0},
    {25200, "", QStringLiteral("datetimeZone_x59"), QStringLiteral("Asia/Bangkok"), 0, 0},
    {25200, "", QStringLiteral("datetimeZone_x60"), QStringLiteral("Asia/Krasnoyarsk"), 0, 0},
    {28800, "", QStringLiteral("datetimeZone_x61"), QStringLiteral("Asia/Hong_Kong"), 0, 0},
    {28800, "", QStringLiteral("datetimeZone_x62"), QStringLiteral("Asia/Irkutsk"), 0, 0},
    {28800, "", QStringLiteral("datetimeZone_x63"), QStringLiteral("Asia/Kuala_Lumpur"), 0, 0},
    {28800, "", QStringLiteral("datetimeZone_x64"), QStringLiteral("Australia/Perth"), 0, 0},
    {28800, "", QStringLiteral("datetimeZone_x65"), QStringLiteral("Asia/Taipei"), 0, 0},
    {32400, "", QStringLiteral("datetimeZone_x66"), QStringLiteral("Asia/Tokyo"), 0, 0},
    {32400, "", QStringLiteral("datetimeZone_x67"), QStringLiteral("Asia/Seoul"), 0, 0},
    {32400, "", QStringLiteral("datetimeZone_x68"), QStringLiteral("Asia/Yakutsk"), 0, 0},
    {34200, "", QStringLiteral("datetimeZone_x69"), QStringLiteral("Australia/Adelaide"), 0, 0},
    {36000, "", QStringLiteral("datetimeZone_x70"), QStringLiteral("Australia/Brisbane"), 0, 0},
    {36000, "", QStringLiteral("datetimeZone_x71"), QStringLiteral("Australia/Sydney"), 0, 0},
    {36000, "", QStringLiteral("datetimeZone_x72"), QStringLiteral("Pacific/Guam"), 0, 0},
    {36000, "", QStringLiteral("datetimeZone_x73"), QStringLiteral("Australia/Hobart"), 0, 0},
    {36000, "", QStringLiteral("datetimeZone_x74"), QStringLiteral("Asia/Vladivostok"), 0, 0},
    {39600, "", QStringLiteral("datetimeZone_x75"), QStringLiteral("Asia/Magadan"), 0, 0},
    {43200, "", QStringLiteral("datetimeZone_x76"), QStringLiteral("Pacific/Auckland"), 0, 0},
    {43200, "", QStringLiteral("datetimeZone_x77"), QStringLiteral("Pacific/Fiji"), 0, 0},
    {43200, "", QStringLiteral("datetimeZone_x78"), QStringLiteral("Pacific/Majuro"), 0, 0},
    {46800, "", QStringLiteral("datetimeZone_x79"), QStringLiteral("Pacific/Tongatapu"), 0, 0},
};

// Three words per day, so a column's index is day * 3 + word, with Sunday as day 0: time_wed1 is 3
// * 3 + 1 = 10 and time_sat2 is 6 * 3 + 2 = 20, the last one. Code that pairs this list with an
// array of 21 words depends on that order, and swapping two entries would move schedule times to
// another day without any error. The entries are compile-time pointers, so unlike the CREATE
// strings they can be read during static initialisation.
const char* const g_szPlanTimeColumns[PLAN_WORD_COUNT] = {
    TAB_PLANRECORD_TIME_SUN0, TAB_PLANRECORD_TIME_SUN1, TAB_PLANRECORD_TIME_SUN2,
    TAB_PLANRECORD_TIME_MON0, TAB_PLANRECORD_TIME_MON1, TAB_PLANRECORD_TIME_MON2,
    TAB_PLANRECORD_TIME_TUE0, TAB_PLANRECORD_TIME_TUE1, TAB_PLANRECORD_TIME_TUE2,
    TAB_PLANRECORD_TIME_WED0, TAB_PLANRECORD_TIME_WED1, TAB_PLANRECORD_TIME_WED2,
    TAB_PLANRECORD_TIME_THU0, TAB_PLANRECORD_TIME_THU1, TAB_PLANRECORD_TIME_THU2,
    TAB_PLANRECORD_TIME_FRI0, TAB_PLANRECORD_TIME_FRI1, TAB_PLANRECORD_TIME_FRI2,
    TAB_PLANRECORD_TIME_SAT0, TAB_PLANRECORD_TIME_SAT1, TAB_PLANRECORD_TIME_SAT2,
};

// The list order becomes the column order in the table, so code that reads a full row by position
// depends on it: ID is at position 0 and reserve4 at 22. Editing this list changes only tables
// created afterwards; a database that already has the table keeps its old columns.
const QString CREATE_TAB_DEVICE = composeCreate(TAB_DEVICE, {
    {TAB_DEVICE_ID, kKey},
    {TAB_DEVICE_NAME, "VARCHAR(64)"},
    {TAB_DEVICE_DID, "VARCHAR(64)"},
    {TAB_DEVICE_PORT, kInt},
    {TAB_DEVICE_USER, "VARCHAR(64)"},
    {TAB_DEVICE_PWD, "VARCHAR(32)"},
    {TAB_DEVICE_DEV_TYPE, kInt},
    {TAB_DEVICE_ISP2P, kInt},
    {TAB_DEVICE_ISBRAND, kInt},
    {TAB_DEVICE_MAC_ADDRESS, "VARCHAR(16)"},
    {TAB_DEVICE_PRODUCT_MODEL, "VARCHAR(32)"},
    {TAB_DEVICE_SYS_FIRMVER, "VARCHAR(32)"},
    {TAB_DEVICE_P2P_FIRMVER, "VARCHAR(32)"},
    {TAB_DEVICE_P2P_BUILDTIME, "VARCHAR(32)"},
    {TAB_DEVICE_VIDEO_RESO, kInt},
    {TAB_DEVICE_ISPUSH, kInt},
    {TAB_DEVICE_PULISH_TOKEN, "VARCHAR(128)"},
    {TAB_DEVICE_DEV_GROUP_ID, kInt},
    {TAB_DEVICE_DEV_MAX_CHAN_NUM, kInt},
    {TAB_DEVICE_RESERVE1, kInt},
    {TAB_DEVICE_RESERVE2, kInt},
    {TAB_DEVICE_RESERVE3, "VARCHAR(128)"},
    {TAB_DEVICE_RESERVE4, "VARCHAR(320)"},
});

// Only group_id is constrained, as the primary key. Nothing in the statement checks that
// father_group_id names an existing group or prevents a group from being its own parent, so such
// rules have to be kept by the code that writes the rows.
const QString CREATE_TAB_GROUP = composeCreate(TAB_GROUP, {
    {TAB_GROUP_GROUP_ID, kKey},
    {TAB_GROUP_FATHER_GROUP_ID, kInt},
    {TAB_GROUP_GROUP_NAME, "VARCHAR(64)"},
    {TAB_GROUP_RESERVE1, kInt},
    {TAB_GROUP_RESERVE2, "VARCHAR(128)"},
});

// Settings are stored as text pairs, whatever their real type. set_key is not declared unique, so
// the table itself would accept two rows with the same key, and a writer has to update an existing
// row rather than insert blindly.
const QString CREATE_TAB_SYS_SETTING = composeCreate(TAB_SYS_SETTING, {
    {TAB_SYS_SETTING_ID, kKey},
    {TAB_SYS_SETTING_SET_KEY, "VARCHAR(64)"},
    {TAB_SYS_SETTING_SET_VALUE, "VARCHAR(64)"},
    {TAB_SYS_SETTING_RESERVE1, kInt},
    {TAB_SYS_SETTING_RESERVE2, "VARCHAR(128)"},
});

// did has the same type as in tab_device, but no foreign key links them, so deleting a device row
// does not remove log rows by itself. create_time is text, so the database compares it as text and
// not as a point in time.
const QString CREATE_TAB_ALARM_LOG = composeCreate(TAB_ALARM_LOG, {
    {TAB_ALARM_LOG_ID, kKey},
    {TAB_ALARM_LOG_EVENT_TYPE, kInt},
    {TAB_ALARM_LOG_DID, "VARCHAR(64)"},
    {TAB_ALARM_LOG_CREATE_TIME, "VARCHAR(64)"},
    {TAB_ALARM_LOG_RESERVE1, kInt},
    {TAB_ALARM_LOG_RESERVE2, "VARCHAR(128)"},
});

// The 21 schedule words follow ID and name in the order of g_szPlanTimeColumns, so the word with
// index i is at position i + 2: time_sun0 at 2 and time_sat2 at 22. Both lists have to be changed
// together. After them record_time is at 23 and create_time at 24, the reverse of how the header
// lists the two names, so the header is no guide to positions here.
const QString CREATE_TAB_PLANRECORD = composeCreate(TAB_PLANRECORD, {
    {TAB_PLANRECORD_ID, kKey},
    {TAB_PLANRECORD_NAME, "VARCHAR(128)"},
    {TAB_PLANRECORD_TIME_SUN0, kInt}, {TAB_PLANRECORD_TIME_SUN1, kInt}, {TAB_PLANRECORD_TIME_SUN2, kInt},
    {TAB_PLANRECORD_TIME_MON0, kInt}, {TAB_PLANRECORD_TIME_MON1, kInt}, {TAB_PLANRECORD_TIME_MON2, kInt},
    {TAB_PLANRECORD_TIME_TUE0, kInt}, {TAB_PLANRECORD_TIME_TUE1, kInt}, {TAB_PLANRECORD_TIME_TUE2, kInt},
    {TAB_PLANRECORD_TIME_WED0, kInt}, {TAB_PLANRECORD_TIME_WED1, kInt}, {TAB_PLANRECORD_TIME_WED2, kInt},
    {TAB_PLANRECORD_TIME_THU0, kInt}, {TAB_PLANRECORD_TIME_THU1, kInt}, {TAB_PLANRECORD_TIME_THU2, kInt},
    {TAB_PLANRECORD_TIME_FRI0, kInt}, {TAB_PLANRECORD_TIME_FRI1, kInt}, {TAB_PLANRECORD_TIME_FRI2, kInt},
    {TAB_PLANRECORD_TIME_SAT0, kInt}, {TAB_PLANRECORD_TIME_SAT1, kInt}, {TAB_PLANRECORD_TIME_SAT2, kInt},
    {TAB_PLANRECORD_RECORD_TIME, "VARCHAR(128)"},
    {TAB_PLANRECORD_CREATE_TIME, "VARCHAR(64)"},
    {TAB_PLANRECORD_FILE_LEN, kInt},
    {TAB_PLANRECORD_STOP_LESS_DISK, kInt},
    {TAB_PLANRECORD_REWRITE_LESS_DISK, kInt},
    {TAB_PLANRECORD_RESERVE1, kInt},
    {TAB_PLANRECORD_RESERVE2, "VARCHAR(128)"},
});

#pragma once
// Read-only constants shared by the whole application: the preset tables of the camera settings
// pages and every name of the local database. Built during static initialisation and never
// changed afterwards; every module sees the same objects.

#include <QString>

#include <cstdint>

// One row of a preset table.
struct tag_stConstItem {
    int32_t value;   // index or id; in the time-zone tables the UTC offset in seconds (east positive)
    char key[256];   // short key text, NUL-terminated and zero-filled; empty in the time-zone tables
    QString text;    // display text or translation key
    QString data;    // second text (zone name, server name)
    int32_t param1;  // first numeric parameter (SMTP port), else 0
    int32_t param2;  // second numeric parameter (SMTP encryption value), else 0
};

constexpr int NTP_SERVER_TABLE_COUNT = 4;
constexpr int SMTP_ENCRYPT_TABLE_COUNT = 3;
constexpr int SMTP_SERVER_TABLE_COUNT = 12;
constexpr int TIME_ZONE_TABLE_COUNT = 29;
constexpr int TIME_ZONE_NAME_TABLE_COUNT = 79;

extern const tag_stConstItem g_stNtpServerTable[NTP_SERVER_TABLE_COUNT];
extern const tag_stConstItem g_stSmtpEncryptTable[SMTP_ENCRYPT_TABLE_COUNT];
extern const tag_stConstItem g_stSmtpServerTable[SMTP_SERVER_TABLE_COUNT];
extern const tag_stConstItem g_stTimeZoneTable[TIME_ZONE_TABLE_COUNT];
extern const tag_stConstItem g_stTimeZoneNameTable[TIME_ZONE_NAME_TABLE_COUNT];

// ---- Local database names. Every SQL text of the database manager takes its table and column
// names from here; none of them ever comes from outside input.

inline constexpr const char* DB_FILE_NAME = "db_lumivant.db";

inline constexpr const char* TAB_DEVICE = "tab_device";
inline constexpr const char* TAB_GROUP = "tab_group";
inline constexpr const char* TAB_SYS_SETTING = "tab_sys_setting";
inline constexpr const char* TAB_ALARM_LOG = "tab_alarm_log";
inline constexpr const char* TAB_PLANRECORD = "tab_planrecord";

// tab_device
inline constexpr const char* TAB_DEVICE_ID = "ID";
inline constexpr const char* TAB_DEVICE_NAME = "name";
inline constexpr const char* TAB_DEVICE_DID = "did";
inline constexpr const char* TAB_DEVICE_PORT = "port";
inline constexpr const char* TAB_DEVICE_USER = "user";
inline constexpr const char* TAB_DEVICE_PWD = "pwd";
inline constexpr const char* TAB_DEVICE_DEV_TYPE = "dev_type";
inline constexpr const char* TAB_DEVICE_ISP2P = "isp2p";
inline constexpr const char* TAB_DEVICE_ISBRAND = "isbrand";
inline constexpr const char* TAB_DEVICE_MAC_ADDRESS = "mac_address";
inline constexpr const char* TAB_DEVICE_PRODUCT_MODEL = "product_model";
inline constexpr const char* TAB_DEVICE_SYS_FIRMVER = "sys_firmver";
inline constexpr const char* TAB_DEVICE_P2P_FIRMVER = "p2p_firmver";
inline constexpr const char* TAB_DEVICE_P2P_BUILDTIME = "p2p_buildtime";
inline constexpr const char* TAB_DEVICE_VIDEO_RESO = "video_reso";
inline constexpr const char* TAB_DEVICE_ISPUSH = "ispush";
inline constexpr const char* TAB_DEVICE_PULISH_TOKEN = "pulish_token";
inline constexpr const char* TAB_DEVICE_DEV_GROUP_ID = "dev_group_id";
inline constexpr const char* TAB_DEVICE_DEV_MAX_CHAN_NUM = "dev_max_chan_num";
inline constexpr const char* TAB_DEVICE_RESERVE1 = "reserve1";
inline constexpr const char* TAB_DEVICE_RESERVE2 = "reserve2";
inline constexpr const char* TAB_DEVICE_RESERVE3 = "reserve3";
inline constexpr const char* TAB_DEVICE_RESERVE4 = "reserve4";

// tab_group
inline constexpr const char* TAB_GROUP_GROUP_ID = "group_id";
inline constexpr const char* TAB_GROUP_FATHER_GROUP_ID = "father_group_id";
inline constexpr const char* TAB_GROUP_GROUP_NAME = "group_name";
inline constexpr const char* TAB_GROUP_RESERVE1 = "reserve1";
inline constexpr const char* TAB_GROUP_RESERVE2 = "reserve2";

// tab_sys_setting
inline constexpr const char* TAB_SYS_SETTING_ID = "ID";
inline constexpr const char* TAB_SYS_SETTING_SET_KEY = "set_key";
inline constexpr const char* TAB_SYS_SETTING_SET_VALUE = "set_value";
inline constexpr const char* TAB_SYS_SETTING_RESERVE1 = "reserve1";
inline constexpr const char* TAB_SYS_SETTING_RESERVE2 = "reserve2";

// tab_alarm_log
inline constexpr const char* TAB_ALARM_LOG_ID = "ID";
inline constexpr const char* TAB_ALARM_LOG_EVENT_TYPE = "event_type";
inline constexpr const char* TAB_ALARM_LOG_DID = "did";
inline constexpr const char* TAB_ALARM_LOG_CREATE_TIME = "create_time";
inline constexpr const char* TAB_ALARM_LOG_RESERVE1 = "reserve1";
inline constexpr const char* TAB_ALARM_LOG_RESERVE2 = "reserve2";

// tab_planrecord (the table itself puts record_time before create_time)
inline constexpr const char* TAB_PLANRECORD_ID = "ID";
inline constexpr const char* TAB_PLANRECORD_NAME = "name";
inline constexpr const char* TAB_PLANRECORD_TIME_SUN0 = "time_sun0";
inline constexpr const char* TAB_PLANRECORD_TIME_SUN1 = "time_sun1";
inline constexpr const char* TAB_PLANRECORD_TIME_SUN2 = "time_sun2";
inline constexpr const char* TAB_PLANRECORD_TIME_MON0 = "time_mon0";
inline constexpr const char* TAB_PLANRECORD_TIME_MON1 = "time_mon1";
inline constexpr const char* TAB_PLANRECORD_TIME_MON2 = "time_mon2";
inline constexpr const char* TAB_PLANRECORD_TIME_TUE0 = "time_tue0";
inline constexpr const char* TAB_PLANRECORD_TIME_TUE1 = "time_tue1";
inline constexpr const char* TAB_PLANRECORD_TIME_TUE2 = "time_tue2";
inline constexpr const char* TAB_PLANRECORD_TIME_WED0 = "time_wed0";
inline constexpr const char* TAB_PLANRECORD_TIME_WED1 = "time_wed1";
inline constexpr const char* TAB_PLANRECORD_TIME_WED2 = "time_wed2";
inline constexpr const char* TAB_PLANRECORD_TIME_THU0 = "time_thu0";
inline constexpr const char* TAB_PLANRECORD_TIME_THU1 = "time_thu1";
inline constexpr const char* TAB_PLANRECORD_TIME_THU2 = "time_thu2";
inline constexpr const char* TAB_PLANRECORD_TIME_FRI0 = "time_fri0";
inline constexpr const char* TAB_PLANRECORD_TIME_FRI1 = "time_fri1";
inline constexpr const char* TAB_PLANRECORD_TIME_FRI2 = "time_fri2";
inline constexpr const char* TAB_PLANRECORD_TIME_SAT0 = "time_sat0";
inline constexpr const char* TAB_PLANRECORD_TIME_SAT1 = "time_sat1";
inline constexpr const char* TAB_PLANRECORD_TIME_SAT2 = "time_sat2";
inline constexpr const char* TAB_PLANRECORD_CREATE_TIME = "create_time";
inline constexpr const char* TAB_PLANRECORD_RECORD_TIME = "record_time";
inline constexpr const char* TAB_PLANRECORD_FILE_LEN = "file_len";
inline constexpr const char* TAB_PLANRECORD_STOP_LESS_DISK = "stop_less_disk";
inline constexpr const char* TAB_PLANRECORD_REWRITE_LESS_DISK = "rewrite_less_disk";
inline constexpr const char* TAB_PLANRECORD_RESERVE1 = "reserve1";
inline constexpr const char* TAB_PLANRECORD_RESERVE2 = "reserve2";

// The 21 schedule columns in record order: Sunday's three words first.
constexpr int PLAN_WORD_COUNT = 21;
extern const char* const g_szPlanTimeColumns[PLAN_WORD_COUNT];

// One CREATE statement per table: "create table  <name>(<column> <type>,...);".
extern const QString CREATE_TAB_DEVICE;
extern const QString CREATE_TAB_GROUP;
extern const QString CREATE_TAB_SYS_SETTING;
extern const QString CREATE_TAB_ALARM_LOG;
extern const QString CREATE_TAB_PLANRECORD;

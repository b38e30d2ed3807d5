#pragma once
// The camera's CGI vocabulary for the settings pages of a device reached by address: alarm and
// its week schedule, Wi-Fi, users, clock, FTP, mail, SD card and the SD-card recording lists.
// Plain functions from records to request paths and from parsed answers to records, so every
// rule is checked from tables; the command thread only sends and delivers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "devicesdk/np/NP_Requests.h"

namespace np {

// --- Alarm and schedules.
int pri_AlarmSensi2Level(int percent);
int pri_AlarmLevel2Sensi(int level);
// ORs the 96 characters of one day into its three words. 0; -1 null text; -2 fewer than 96
// characters; -3 a character other than "0" or "1" among the 96 (nothing is changed then).
int pri_alarm_schedule_chars2int(const char* text, uint32_t* word0, uint32_t* word1, uint32_t* word2);
// Writes the 96 "0"/"1" characters of three words; -1 when size is below 96.
int pri_alarm_schedule_int2chars(uint32_t word0, uint32_t word1, uint32_t word2, char* out, int size);
// True when text is exactly 96 characters of "0" and "1": what a schedule request may carry.
bool ValidScheduleText(const std::string& text);

extern const char kPathAlarmQuery[];
extern const char kPathAlarmSchedule[];
extern const char kPathAlarmTempHum[];
// Record 385 from the alarm answer and, when their requests succeeded, the schedule and the
// temperature/humidity answers (null when they failed).
void FillAlarm(const CgiValues& main, const CgiValues* schedule, const CgiValues* tempHum,
               tag_MSG_GET_ALARM_INFO_RESP* rec);
// The five requests of an alarm set, in order.
std::vector<std::string> AlarmSetPaths(const tag_MSG_GET_ALARM_INFO_RESP& rec);

// --- Wi-Fi.
extern const char kPathWifiQuery[];
extern const char kPathWifiScan[];
extern const char kPathWifiTest[];
void pri_WiFiGetAuthType(const char* auth, const char* enc, int* type);
void FillWifi(const CgiValues& v, tag_MSG_GET_CURRENT_WIFI_RESP* rec);
std::string WifiSetPath(const tag_MSG_GET_CURRENT_WIFI_RESP& rec);
void FillWifiList(const CgiValues& v, tag_MSG_GET_WIFI_LIST_RESP* rec);
// The state of one test answer: the number read, or -1 when it is missing or negative.
int WifiTestState(const CgiValues& v);

// --- Users.
extern const char kPathUserQuery[];
// Record 325; loginUser is the connection's user name.
void FillUsers(const CgiValues& v, const std::string& loginUser, tag_MSG_GET_USER_INFO2_RESP* rec);
// The requests of an add, delete or edit, one per entry; empty when the count is 0 or the
// operation is unknown.
std::vector<std::string> UserSetPaths(const tag_MSG_GET_USER_INFO2_RESP& req);
// The 327 record before any request is sent (result still 0).
tag_MSG_SET_USER_INFO2_RESP UserSetAnswerHead(const tag_MSG_GET_USER_INFO2_RESP& req);

// --- Clock.
constexpr int kTimeZoneRows = 79;
struct TimeZoneRow {
    char name[32];
    char offset[16];
    float hours;
};
extern const TimeZoneRow ms_stTimeZone[kTimeZoneRows];
// The row of an index, null outside 0..78 (never a read past the table).
const TimeZoneRow* TimeZoneAt(int index);
extern const char kPathClockQuery[];
void FillDateTime(const CgiValues& v, tag_MSG_GET_DATETIME_RESP* rec);
// The two requests of a clock set; empty when tz_index has no row (the set is refused then).
std::vector<std::string> DateTimeSetPaths(const tag_MSG_GET_DATETIME_RESP& rec);

// --- FTP and mail.
extern const char kPathFtpQuery[];
extern const char kPathMailQuery[];
extern const char kPathMailTest[];
void FillFtp(const CgiValues& v, tag_MSG_GET_FTP_INFO_RESP* rec);
std::string FtpSetPath(const tag_MSG_GET_FTP_INFO_RESP& rec);
void FillMail(const CgiValues& v, tag_MSG_GET_EMAIL_INFO_RESP* rec);
std::string MailSetPath(const tag_MSG_GET_EMAIL_INFO_RESP& rec);
// Byte 0 of answer 373: 2 no answer, 0 result=0, 1 otherwise.
uint8_t MailTestResult(const CgiValues* answer);

// --- SD card and recordings.
extern const char kPathSdPlanQuery[];
void FillSdRecord(const CgiValues& status, const CgiValues& plan, int streamCount,
                  tag_MSG_GET_SDCARD_REC_PARAM_RESP* rec);
std::string SdPlanSetPath(const tag_MSG_GET_SDCARD_REC_PARAM_RESP& rec);
std::string RecDayPath(const tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ& req);
void FillRecDay(const tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ& req, const CgiValues& v,
                tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP* rec);
std::string RecFilePath(const tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ& req);
// Answer 425: the head and the entries found, one after another. The count comes from the keys
// that arrived, never from "filenum" alone, and is bounded so the record stays a sane size.
constexpr int kMaxRecFiles = 2000;
std::vector<uint8_t> RecFileAnswer(const CgiValues* answer);

}  // namespace np

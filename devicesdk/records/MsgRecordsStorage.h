#pragma once
// Message records of the device's alarm settings, alarm output, serial-port alarms, SD-card
// recording schedule and SD-card recordings (day list, file list, playback start and stop).
// Conventions as in MsgRecordsDevice.h.
#include "devicesdk/records/MsgRecordsDevice.h"

// Week schedules are 21 words, three per day from Sunday to Saturday (sun_0, sun_1, sun_2,
// mon_0, ... sat_2); the bits are the device's.
constexpr int SCHEDULE_WORDS = 21;
constexpr int MOTION_AREAS = 4;

// Message 385, payload of 386.
// Bytes 0-7: the P2P device library fills them as two int32 (armed, sensitivity); the
// address-device library uses each byte as its own uint8, one per motion area, so that bytes 0
// and 4 carry motion area 0 in both. The unions give both views.
struct tag_MSG_GET_ALARM_INFO_RESP {
    union {
        int32_t alarm_motion_armed;
        uint8_t alarm_motion_armed_area[MOTION_AREAS];
    };
    union {
        int32_t alarm_motion_sensitivity;
        uint8_t alarm_motion_sensitivity_area[MOTION_AREAS];
    };
    int32_t alarm_input_armed;
    int32_t alarm_ioin_level;
    int32_t alarm_iolinkage;
    int32_t alarm_ioout_level;
    int32_t alarm_presetsit;
    int32_t alarm_mail;
    int32_t alarm_snapshot;
    int32_t alarm_record;
    int32_t alarm_ftpsnapshot;      // family 0x0100: 1 when the upload interval is not 0
    int32_t alarm_ftprecord;
    int32_t alarm_upload_interval;
    int32_t alarm_schedule_enable;
    int32_t alarm_schedule[SCHEDULE_WORDS];
    uint8_t aalarm;                 // sound alarm level; family 0x58xx: the device's value x 10
    uint8_t time_ioout;
    uint8_t spk_alarm;
    uint8_t time_spk;
    char md_name[64];
    int32_t md_x[MOTION_AREAS];     // the four numbers of motion area k, "mdk=x-y-w-h"
    int32_t md_y[MOTION_AREAS];
    int32_t md_w[MOTION_AREAS];
    int32_t md_h[MOTION_AREAS];
    uint8_t trig_type;
    uint8_t is_atemp;
    uint8_t is_ahumi;
    uint8_t hasTH;                  // 1 when the device does not report it
    uint8_t reserved276[4];
    int16_t temp_min;
    int16_t temp_max;
    int16_t humi_min;
    int16_t humi_max;
};
static_assert(sizeof(tag_MSG_GET_ALARM_INFO_RESP) == 288);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, alarm_motion_armed_area) == 0);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, alarm_motion_sensitivity) == 4);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, alarm_motion_sensitivity_area) == 4);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, alarm_input_armed) == 8);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, alarm_ioin_level) == 12);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, alarm_iolinkage) == 16);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, alarm_ioout_level) == 20);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, alarm_presetsit) == 24);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, alarm_mail) == 28);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, alarm_snapshot) == 32);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, alarm_record) == 36);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, alarm_ftpsnapshot) == 40);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, alarm_ftprecord) == 44);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, alarm_upload_interval) == 48);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, alarm_schedule_enable) == 52);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, alarm_schedule) == 56);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, aalarm) == 140);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, time_ioout) == 141);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, spk_alarm) == 142);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, time_spk) == 143);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, md_name) == 144);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, md_x) == 208);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, md_y) == 224);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, md_w) == 240);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, md_h) == 256);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, trig_type) == 272);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, is_atemp) == 273);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, is_ahumi) == 274);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, hasTH) == 275);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, temp_min) == 280);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, temp_max) == 282);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, humi_min) == 284);
static_assert(offsetof(tag_MSG_GET_ALARM_INFO_RESP, humi_max) == 286);

typedef tag_MSG_RESULT_RESP tag_MSG_SET_ALARM_INFO_RESP; // 387

// Payload of 388.
struct tag_MSG_SET_ALARM_OUTPUT_REQ {
    uint32_t aout_io1;  // value for alarm output 1
    uint8_t reserved[20];
};
static_assert(sizeof(tag_MSG_SET_ALARM_OUTPUT_REQ) == 24);

typedef tag_MSG_RESULT_RESP tag_MSG_SET_ALARM_OUTPUT_RESP; // 389

constexpr int UART_ALARMS = 24;

// Message 391, payload of 392.
struct tag_MSG_GET_UART_CTRL_RESP {
    uint8_t enable[UART_ALARMS];  // per serial alarm: 1 on, 0 off; in a 392 request 2 or more
                                  // leaves that index unchanged
    char uart_server[64];
    uint16_t uart_port;
    uint8_t reserved[58];
    int32_t change_mask;          // 392 only: UART_SET_*
};
static_assert(sizeof(tag_MSG_GET_UART_CTRL_RESP) == 152);
static_assert(offsetof(tag_MSG_GET_UART_CTRL_RESP, uart_server) == 24);
static_assert(offsetof(tag_MSG_GET_UART_CTRL_RESP, uart_port) == 88);
static_assert(offsetof(tag_MSG_GET_UART_CTRL_RESP, change_mask) == 148);

// 393: result, mask = the mask the device reports (0 when none).
typedef tag_MSG_RESULT_MASK_RESP tag_MSG_SET_UART_CTRL_RESP;

// Message 401, payload of 402.
struct tag_MSG_GET_SDCARD_REC_PARAM_RESP {
    int32_t record_cover_enable;  // overwrite the oldest recordings when full
    int32_t record_timer;         // length of one recording file
    int32_t record_size;
    int32_t record_time_enable;   // scheduled recording on
    int32_t record_schedule[SCHEDULE_WORDS];
    int32_t record_sd_status;
    int32_t sdtotal;
    int32_t sdfree;
    uint8_t rchn_num;             // number of recording channels
    uint8_t rchn;                 // the channel recorded
    uint8_t reserved[6];
};
static_assert(sizeof(tag_MSG_GET_SDCARD_REC_PARAM_RESP) == 120);
static_assert(offsetof(tag_MSG_GET_SDCARD_REC_PARAM_RESP, record_timer) == 4);
static_assert(offsetof(tag_MSG_GET_SDCARD_REC_PARAM_RESP, record_size) == 8);
static_assert(offsetof(tag_MSG_GET_SDCARD_REC_PARAM_RESP, record_time_enable) == 12);
static_assert(offsetof(tag_MSG_GET_SDCARD_REC_PARAM_RESP, record_schedule) == 16);
static_assert(offsetof(tag_MSG_GET_SDCARD_REC_PARAM_RESP, record_sd_status) == 100);
static_assert(offsetof(tag_MSG_GET_SDCARD_REC_PARAM_RESP, sdtotal) == 104);
static_assert(offsetof(tag_MSG_GET_SDCARD_REC_PARAM_RESP, sdfree) == 108);
static_assert(offsetof(tag_MSG_GET_SDCARD_REC_PARAM_RESP, rchn_num) == 112);
static_assert(offsetof(tag_MSG_GET_SDCARD_REC_PARAM_RESP, rchn) == 113);

typedef tag_MSG_RESULT_RESP tag_MSG_SET_SDCARD_REC_PARAM_RESP; // 403

// Payload of 422.
struct tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ {
    int32_t ym;       // yyyymm
    int32_t rectype;
    uint8_t reserved[136];
};
static_assert(sizeof(tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ) == 144);
static_assert(offsetof(tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ, rectype) == 4);

// Message 423.
struct tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP {
    int32_t ym;
    int32_t rectype;
    char chday[129];  // one flag character per day of the month, as the device sends them
    uint8_t reserved[7];
};
static_assert(sizeof(tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP) == 144);
static_assert(offsetof(tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP, rectype) == 4);
static_assert(offsetof(tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP, chday) == 8);
static_assert(offsetof(tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP, reserved) == 137);

// Payload of 424.
struct tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ {
    int32_t day;      // yyyymmdd
    int32_t rectype;
    int32_t bno;      // index of the first file wanted
    int32_t eno;      // index of the last file wanted
    uint8_t reserved[8];
};
static_assert(sizeof(tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ) == 24);
static_assert(offsetof(tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ, rectype) == 4);
static_assert(offsetof(tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ, bno) == 8);
static_assert(offsetof(tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ, eno) == 12);

// Message 425: this head, then eno - bno + 1 tag_REC_FILE_INFO entries, as the device sent them.
// The callback's length bounds the entries; a reader trusts only the entries that lie wholly
// inside it.
struct tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP {
    int32_t device_word;  // set by the device
    int32_t total;        // files of the day
    int32_t bno;
    int32_t eno;
    uint8_t reserved[8];
};
static_assert(sizeof(tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP) == 24);
static_assert(offsetof(tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP, total) == 4);
static_assert(offsetof(tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP, bno) == 8);
static_assert(offsetof(tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP, eno) == 12);

// One recording on the SD card.
typedef struct tag_REC_FILE_INFO {
    char start_time[32];  // "%d-%d-%d %d:%d:%d": year, month, day, hour, minute, second
    char end_time[32];
    uint8_t rectype;
    uint8_t device_bytes[7];
    int32_t length;       // seconds; filled from the two times when the device sends 0
    int32_t size;         // set by the device (kilobytes)
    char name[120];       // file name on the SD card
} REC_FILE_INFO;
static_assert(sizeof(tag_REC_FILE_INFO) == 200);
static_assert(offsetof(tag_REC_FILE_INFO, end_time) == 32);
static_assert(offsetof(tag_REC_FILE_INFO, rectype) == 64);
static_assert(offsetof(tag_REC_FILE_INFO, length) == 72);
static_assert(offsetof(tag_REC_FILE_INFO, size) == 76);
static_assert(offsetof(tag_REC_FILE_INFO, name) == 80);

// Payload of 426.
struct tag_MSG_START_PLAY_REC_FILE_REQ {
    uint32_t only_iframes;  // 1 plays only I frames
    int32_t bpos;           // start position
    char path[128];
};
static_assert(sizeof(tag_MSG_START_PLAY_REC_FILE_REQ) == 136);
static_assert(offsetof(tag_MSG_START_PLAY_REC_FILE_REQ, bpos) == 4);
static_assert(offsetof(tag_MSG_START_PLAY_REC_FILE_REQ, path) == 8);

// Message 427.
struct tag_MSG_START_PLAY_REC_FILE_RESP {
    uint8_t result;   // 0 playback started
    uint8_t aparam;   // always 0 for family 0x4Dxx
    uint8_t reserved2[2];
    int32_t bpos;
    char fpath[120];
    int32_t tlen;     // length of the recording
    int32_t fsize;
    int32_t pid;      // playback id
    uint8_t reserved140[4];
};
static_assert(sizeof(tag_MSG_START_PLAY_REC_FILE_RESP) == 144);
static_assert(offsetof(tag_MSG_START_PLAY_REC_FILE_RESP, aparam) == 1);
static_assert(offsetof(tag_MSG_START_PLAY_REC_FILE_RESP, bpos) == 4);
static_assert(offsetof(tag_MSG_START_PLAY_REC_FILE_RESP, fpath) == 8);
static_assert(offsetof(tag_MSG_START_PLAY_REC_FILE_RESP, tlen) == 128);
static_assert(offsetof(tag_MSG_START_PLAY_REC_FILE_RESP, fsize) == 132);
static_assert(offsetof(tag_MSG_START_PLAY_REC_FILE_RESP, pid) == 136);

// Payload of 428.
struct tag_MSG_STOP_PLAY_REC_FILE_REQ {
    uint8_t reserved[16];
    char path[120];
};
static_assert(sizeof(tag_MSG_STOP_PLAY_REC_FILE_REQ) == 136);
static_assert(offsetof(tag_MSG_STOP_PLAY_REC_FILE_REQ, path) == 16);

// Message 429.
struct tag_MSG_STOP_PLAY_REC_FILE_RESP {
    uint8_t result;
    uint8_t reserved[15];
    char fpath[120];
};
static_assert(sizeof(tag_MSG_STOP_PLAY_REC_FILE_RESP) == 136);
static_assert(offsetof(tag_MSG_STOP_PLAY_REC_FILE_RESP, fpath) == 16);

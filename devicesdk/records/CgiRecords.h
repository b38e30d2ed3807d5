/*
 * Fixes the byte layouts that parsed CGI replies are stored in, as plain structs with no code of
 * their own. Replies that match a message record share its type, so a filled record can serve as
 * that message without conversion; the rest get their own struct here. The static_asserts turn a
 * changed size or a shifted checked offset into a build error.
 */
#pragma once
// The records the CGI reply parser fills. Most have the layout of a message record and are that
// record under the parser's name; the others are never delivered as messages.
#include "devicesdk/records/MsgRecords.h"

// These are aliases, not new types: a field changed in the message record changes here too, and
// overloads cannot tell the two names apart.
typedef tag_MSG_GET_ALARM_INFO_RESP tagVX_STRU_ALARM_PARAMS;
typedef tag_MSG_GET_USER_INFO_RESP tagVX_STRU_USER_INFO;
typedef tag_MSG_GET_DEVICE_VERSION_RESP tagVX_STRU_CAMERA_VERSION_INFO;
typedef tag_MSG_GET_DATETIME_RESP tagVX_STRU_DATETIME_PARAMS;
typedef tag_MSG_GET_FTP_INFO_RESP tagVX_STRU_FTP_PARAMS;
typedef tag_MSG_GET_SDCARD_REC_PARAM_RESP tagVX_STRU_SD_RECORD_PARAM;
typedef tag_MSG_GET_WIFI_LIST_RESP tagVX_STRU_WIFI_SEARCH_RESULT_LIST;
typedef tag_MSG_GET_CURRENT_WIFI_RESP tagVX_STRU_WIFI_PARAMS;
typedef tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP tagVX_STRU_GET_REMOTE_REC_DAY_BY_MONTH_RESP;

// The first 648 bytes of tag_MSG_GET_EMAIL_INFO_RESP, field for field.
struct tagVX_STRU_MAIL_PARAMS {
    char svr[64];
    char user[64];
    char pwd[64];
    char sender[64];
    char receiver1[64];
    char receiver2[64];
    char receiver3[64];
    char receiver4[64];
    char subject[64];
    int32_t port;
    int32_t ssl;
    char text[64];
};
static_assert(sizeof(tagVX_STRU_MAIL_PARAMS) == 648);
// These offsets are compared with the message record rather than with numbers, so moving one of
// these fields on either side alone stops the build. The message record's last 8 bytes, from btest
// on, have no counterpart here.
static_assert(offsetof(tagVX_STRU_MAIL_PARAMS, subject) == offsetof(tag_MSG_GET_EMAIL_INFO_RESP, subject));
static_assert(offsetof(tagVX_STRU_MAIL_PARAMS, port) == offsetof(tag_MSG_GET_EMAIL_INFO_RESP, port));
static_assert(offsetof(tagVX_STRU_MAIL_PARAMS, ssl) == offsetof(tag_MSG_GET_EMAIL_INFO_RESP, ssl));
static_assert(offsetof(tagVX_STRU_MAIL_PARAMS, text) == offsetof(tag_MSG_GET_EMAIL_INFO_RESP, text));

// Not a prefix of tag_MSG_GET_CAMERA_PARAM_RESP: the first five fields line up, but flip is at 20
// here and at 28 there, where 20 holds osd_flags. Copy field by field.
struct tagVX_STRU_CAMERA_PARAMS {
    int32_t resolution;
    int32_t vbright;
    int32_t vcontrast;
    int32_t vhue;
    int32_t vsaturation;
    int32_t flip;
};
static_assert(sizeof(tagVX_STRU_CAMERA_PARAMS) == 24);
static_assert(offsetof(tagVX_STRU_CAMERA_PARAMS, flip) == 20);

struct tagVX_STRU_NETWORK_PARAMS {
    char ip[64];
    char mask[64];
    char gateway[64];
    char dns1[64];
    char dns2[64];
    int32_t dhcpen;
    int32_t port;
};
static_assert(sizeof(tagVX_STRU_NETWORK_PARAMS) == 328);
static_assert(offsetof(tagVX_STRU_NETWORK_PARAMS, dhcpen) == 320);
static_assert(offsetof(tagVX_STRU_NETWORK_PARAMS, port) == 324);

// Every text width is a multiple of 4, so the int32 fields stay aligned without padding: 32 + 96 +
// 32 puts alarm_status at 160.
struct tagVX_STRU_CAMERA_STATUS {
    char sys_ver[32];
    char alias[96];
    char deviceid[32];
    int32_t alarm_status;
    int32_t sdstatus;
    int32_t sdtotal;
    int32_t sdlevel;
    char mac[32];
    char wifimac[32];
    int32_t dns_status;
    int32_t upnp_status;
};
static_assert(sizeof(tagVX_STRU_CAMERA_STATUS) == 248);
static_assert(offsetof(tagVX_STRU_CAMERA_STATUS, alias) == 32);
static_assert(offsetof(tagVX_STRU_CAMERA_STATUS, deviceid) == 128);
static_assert(offsetof(tagVX_STRU_CAMERA_STATUS, alarm_status) == 160);
static_assert(offsetof(tagVX_STRU_CAMERA_STATUS, mac) == 176);
static_assert(offsetof(tagVX_STRU_CAMERA_STATUS, wifimac) == 208);
static_assert(offsetof(tagVX_STRU_CAMERA_STATUS, dns_status) == 240);
static_assert(offsetof(tagVX_STRU_CAMERA_STATUS, upnp_status) == 244);

struct tagVX_STRU_DDNS_PARAMS {
    // This leading word shifts the texts by 4, so ddns_proxy_svr starts at 4 + 3 x 64 = 196.
    int32_t ddns_service;
    char ddns_user[64];
    char ddns_pwd[64];
    char ddns_host[64];
    char ddns_proxy_svr[64];
    int32_t ddns_mode;
    int32_t ddns_proxy_port;
    int32_t ddns_status;
};
static_assert(sizeof(tagVX_STRU_DDNS_PARAMS) == 272);
static_assert(offsetof(tagVX_STRU_DDNS_PARAMS, ddns_user) == 4);
static_assert(offsetof(tagVX_STRU_DDNS_PARAMS, ddns_proxy_svr) == 196);
static_assert(offsetof(tagVX_STRU_DDNS_PARAMS, ddns_mode) == 260);
static_assert(offsetof(tagVX_STRU_DDNS_PARAMS, ddns_status) == 268);

constexpr int RECORD_FILE_LIST_MAX = 128;

// Differs from tag_REC_FILE_INFO, which is 200 bytes with a 120-byte name, so the two cannot be
// exchanged.
struct tagVX_STRU_RECORD_FILE {
    char name[128];
    int32_t size;
};
static_assert(sizeof(tagVX_STRU_RECORD_FILE) == 132);

struct tagVX_STRU_RECORD_FILE_LIST {
    int32_t count;        // 0..RECORD_FILE_LIST_MAX
    uint8_t unused[16];
    // Stored inline, so the list takes 16916 bytes whatever count says. Entry i starts at 20 + 132
    // x i; the last, 127, starts at 16784 and ends the record.
    tagVX_STRU_RECORD_FILE files[RECORD_FILE_LIST_MAX];
};
static_assert(sizeof(tagVX_STRU_RECORD_FILE_LIST) == 16916);
static_assert(offsetof(tagVX_STRU_RECORD_FILE_LIST, files) == 20);

// Ten int32 values without gaps, so the field with index n lies at 4 x n: ptz_patrol_rate, index
// 3, at 12.
struct tagVX_STRU_PTZ_PARAMS {
    int32_t led_mode;
    int32_t ptz_center_onstart;
    int32_t ptruntimes;
    int32_t ptz_patrol_rate;
    int32_t ptz_patrol_up_rate;
    int32_t ptz_patrol_down_rate;
    int32_t ptz_patrol_left_rate;
    int32_t ptz_patrol_right_rate;
    int32_t ptz_disppreset;
    int32_t preset_onstart;
};
static_assert(sizeof(tagVX_STRU_PTZ_PARAMS) == 40);
static_assert(offsetof(tagVX_STRU_PTZ_PARAMS, ptz_patrol_rate) == 12);
static_assert(offsetof(tagVX_STRU_PTZ_PARAMS, preset_onstart) == 36);

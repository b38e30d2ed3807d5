#pragma once
// Message records of the device's Wi-Fi, user accounts, date and time, mail and FTP settings.
// A get answer delivers the record; the application changes fields and sends the same record back
// as the payload of the matching set message. Conventions as in MsgRecordsDevice.h. Texts marked
// (%) are percent-coded on the wire when the device asks for it; the records hold them decoded.
#include "devicesdk/records/MsgRecordsDevice.h"

// Message 305, payload of 306.
struct tag_MSG_GET_CURRENT_WIFI_RESP {
    int32_t enable;
    char ssid[128];       // (%)
    uint8_t channel;      // set only; 0 in answers
    uint8_t req_test;     // set only: 1 asks the device to test the settings
    uint8_t reserved[2];
    int32_t mode;
    int32_t authtype;
    int32_t encrypt;
    int32_t keyformat;
    int32_t defkey;
    char key1[128];
    char key2[128];
    char key3[128];
    char key4[128];
    int32_t key1_bits;
    int32_t key2_bits;
    int32_t key3_bits;
    int32_t key4_bits;
    char wpa_psk[128];    // (%)
};
static_assert(sizeof(tag_MSG_GET_CURRENT_WIFI_RESP) == 812);
static_assert(offsetof(tag_MSG_GET_CURRENT_WIFI_RESP, ssid) == 4);
static_assert(offsetof(tag_MSG_GET_CURRENT_WIFI_RESP, channel) == 132);
static_assert(offsetof(tag_MSG_GET_CURRENT_WIFI_RESP, req_test) == 133);
static_assert(offsetof(tag_MSG_GET_CURRENT_WIFI_RESP, mode) == 136);
static_assert(offsetof(tag_MSG_GET_CURRENT_WIFI_RESP, authtype) == 140);
static_assert(offsetof(tag_MSG_GET_CURRENT_WIFI_RESP, encrypt) == 144);
static_assert(offsetof(tag_MSG_GET_CURRENT_WIFI_RESP, keyformat) == 148);
static_assert(offsetof(tag_MSG_GET_CURRENT_WIFI_RESP, defkey) == 152);
static_assert(offsetof(tag_MSG_GET_CURRENT_WIFI_RESP, key1) == 156);
static_assert(offsetof(tag_MSG_GET_CURRENT_WIFI_RESP, key2) == 284);
static_assert(offsetof(tag_MSG_GET_CURRENT_WIFI_RESP, key3) == 412);
static_assert(offsetof(tag_MSG_GET_CURRENT_WIFI_RESP, key4) == 540);
static_assert(offsetof(tag_MSG_GET_CURRENT_WIFI_RESP, key1_bits) == 668);
static_assert(offsetof(tag_MSG_GET_CURRENT_WIFI_RESP, key2_bits) == 672);
static_assert(offsetof(tag_MSG_GET_CURRENT_WIFI_RESP, key3_bits) == 676);
static_assert(offsetof(tag_MSG_GET_CURRENT_WIFI_RESP, key4_bits) == 680);
static_assert(offsetof(tag_MSG_GET_CURRENT_WIFI_RESP, wpa_psk) == 684);

typedef tag_MSG_RESULT_RESP tag_MSG_SET_CURRENT_WIFI_RESP; // 307

// One network of a Wi-Fi scan; entry i of the list comes from the keys with index i.
struct tag_VXP2P_RESULT_WIFI_INFO {
    char ap_ssid[64];     // (%)
    char ap_mac[64];
    int32_t ap_security;  // as the Wi-Fi record's authtype
    char ap_dbm0[32];     // signal strength text
    char ap_dbm1[32];     // second signal value text (percent)
    int32_t ap_mode;
    int32_t ap_channel;
};
static_assert(sizeof(tag_VXP2P_RESULT_WIFI_INFO) == 204);
static_assert(offsetof(tag_VXP2P_RESULT_WIFI_INFO, ap_mac) == 64);
static_assert(offsetof(tag_VXP2P_RESULT_WIFI_INFO, ap_security) == 128);
static_assert(offsetof(tag_VXP2P_RESULT_WIFI_INFO, ap_dbm0) == 132);
static_assert(offsetof(tag_VXP2P_RESULT_WIFI_INFO, ap_dbm1) == 164);
static_assert(offsetof(tag_VXP2P_RESULT_WIFI_INFO, ap_mode) == 196);
static_assert(offsetof(tag_VXP2P_RESULT_WIFI_INFO, ap_channel) == 200);

constexpr int WIFI_LIST_MAX = 50;

// Message 309. Entries at and beyond count are zero.
struct tag_MSG_GET_WIFI_LIST_RESP {
    int32_t count;  // 0..WIFI_LIST_MAX
    tag_VXP2P_RESULT_WIFI_INFO entries[WIFI_LIST_MAX];
};
static_assert(sizeof(tag_MSG_GET_WIFI_LIST_RESP) == 10204);
static_assert(offsetof(tag_MSG_GET_WIFI_LIST_RESP, entries) == 4);

// Message 321, payload of 322: the device's three fixed accounts. User 3 is the administrator
// (role 1), user 2 the ordinary user (role 2), user 1 the guest (role 3).
struct tag_MSG_GET_USER_INFO_RESP {
    char user1_name[64];  // (%) all six texts
    char user1_pwd[64];
    char user2_name[64];
    char user2_pwd[64];
    char user3_name[64];
    char user3_pwd[64];
    uint8_t cur_uroleid;  // role of the current login
    uint8_t reserved[7];
};
static_assert(sizeof(tag_MSG_GET_USER_INFO_RESP) == 392);
static_assert(offsetof(tag_MSG_GET_USER_INFO_RESP, user1_pwd) == 64);
static_assert(offsetof(tag_MSG_GET_USER_INFO_RESP, user2_name) == 128);
static_assert(offsetof(tag_MSG_GET_USER_INFO_RESP, user2_pwd) == 192);
static_assert(offsetof(tag_MSG_GET_USER_INFO_RESP, user3_name) == 256);
static_assert(offsetof(tag_MSG_GET_USER_INFO_RESP, user3_pwd) == 320);
static_assert(offsetof(tag_MSG_GET_USER_INFO_RESP, cur_uroleid) == 384);

// The part of the user record the P2P library keeps as the device's accounts.
constexpr size_t USER_RECORD_ACCOUNT_BYTES = 384;

typedef tag_MSG_RESULT_RESP tag_MSG_SET_USER_INFO_RESP; // 323

// One account of the user list.
struct tag_USER_INFO2_ENTRY {
    char name[32];
    char pwd[32];
    int32_t role;  // 1 administrator, 2 user, 3 guest
    int32_t id;    // id of the account on the device
};
static_assert(sizeof(tag_USER_INFO2_ENTRY) == 72);
static_assert(offsetof(tag_USER_INFO2_ENTRY, pwd) == 32);
static_assert(offsetof(tag_USER_INFO2_ENTRY, role) == 64);
static_assert(offsetof(tag_USER_INFO2_ENTRY, id) == 68);

constexpr int USER_LIST_MAX = 8;

// Message 325, payload of 326. The first two bytes mean different things in an answer and in a
// request.
struct tag_MSG_GET_USER_INFO2_RESP {
    uint8_t count;         // answer: number of accounts; request: entries that follow (1)
    uint8_t role;          // answer: role of the login (0 no match); request: 1 add, 2 delete, 3 edit
    uint8_t free_list;     // answer: 1 when accounts may be added and deleted
    uint8_t reserved;
    int32_t login_id;      // id of the logged-in user's entry
    tag_USER_INFO2_ENTRY entries[USER_LIST_MAX];
};
static_assert(sizeof(tag_MSG_GET_USER_INFO2_RESP) == 584);
static_assert(offsetof(tag_MSG_GET_USER_INFO2_RESP, role) == 1);
static_assert(offsetof(tag_MSG_GET_USER_INFO2_RESP, free_list) == 2);
static_assert(offsetof(tag_MSG_GET_USER_INFO2_RESP, login_id) == 4);
static_assert(offsetof(tag_MSG_GET_USER_INFO2_RESP, entries) == 8);

// User-list operations (byte 1 of a 326 request).
enum {
    USER_OP_ADD = 1,
    USER_OP_DELETE = 2,
    USER_OP_EDIT = 3,
};

// Message 327.
struct tag_MSG_SET_USER_INFO2_RESP {
    uint8_t result;      // 0 success
    uint8_t one;         // always 1
    uint8_t operation;   // USER_OP_EDIT
    uint8_t reserved3[13];
    int32_t id;          // id of the edited account
    uint8_t reserved20[28];
};
static_assert(sizeof(tag_MSG_SET_USER_INFO2_RESP) == 48);
static_assert(offsetof(tag_MSG_SET_USER_INFO2_RESP, operation) == 2);
static_assert(offsetof(tag_MSG_SET_USER_INFO2_RESP, id) == 16);

// Message 337, payload of 338.
struct tag_MSG_GET_DATETIME_RESP {
    int32_t now;          // seconds since 1970 UTC; in a 338 request 0 keeps the device's clock
    int32_t tz;           // seconds east of UTC (the device's own sign is the opposite)
    int32_t ntp_enable;
    char ntp_svr[64];
    int32_t tz_index;     // index in the device's zone list; -1 when not reported
};
static_assert(sizeof(tag_MSG_GET_DATETIME_RESP) == 80);
static_assert(offsetof(tag_MSG_GET_DATETIME_RESP, tz) == 4);
static_assert(offsetof(tag_MSG_GET_DATETIME_RESP, ntp_enable) == 8);
static_assert(offsetof(tag_MSG_GET_DATETIME_RESP, ntp_svr) == 12);
static_assert(offsetof(tag_MSG_GET_DATETIME_RESP, tz_index) == 76);

typedef tag_MSG_RESULT_RESP tag_MSG_SET_DATETIME_RESP; // 339

// Message 353, payload of 354.
struct tag_MSG_GET_FTP_INFO_RESP {
    char svr[64];         // (%) all four texts
    char user[64];
    char pwd[64];
    char dir[128];        // an empty directory is sent as "/"
    int32_t port;         // 0 or less is sent as 21
    int32_t mode;
    int32_t interval;     // upload interval
};
static_assert(sizeof(tag_MSG_GET_FTP_INFO_RESP) == 332);
static_assert(offsetof(tag_MSG_GET_FTP_INFO_RESP, user) == 64);
static_assert(offsetof(tag_MSG_GET_FTP_INFO_RESP, pwd) == 128);
static_assert(offsetof(tag_MSG_GET_FTP_INFO_RESP, dir) == 192);
static_assert(offsetof(tag_MSG_GET_FTP_INFO_RESP, port) == 320);
static_assert(offsetof(tag_MSG_GET_FTP_INFO_RESP, mode) == 324);
static_assert(offsetof(tag_MSG_GET_FTP_INFO_RESP, interval) == 328);

typedef tag_MSG_RESULT_RESP tag_MSG_SET_FTP_INFO_RESP; // 355

// Message 369, payload of 370.
struct tag_MSG_GET_EMAIL_INFO_RESP {
    char svr[64];         // (%) all ten texts
    char user[64];
    char pwd[64];
    char sender[64];
    char receiver1[64];
    char receiver2[64];
    char receiver3[64];
    char receiver4[64];
    char subject[64];
    int32_t port;         // 0 or less is sent as 25
    int32_t ssl;
    char text[64];
    uint8_t btest;        // set only: 1 asks the device to send a test mail
    uint8_t test_supported; // answers only: 1 when the device's ex value is 2 or more
    uint8_t reserved[6];
};
static_assert(sizeof(tag_MSG_GET_EMAIL_INFO_RESP) == 656);
static_assert(offsetof(tag_MSG_GET_EMAIL_INFO_RESP, user) == 64);
static_assert(offsetof(tag_MSG_GET_EMAIL_INFO_RESP, pwd) == 128);
static_assert(offsetof(tag_MSG_GET_EMAIL_INFO_RESP, sender) == 192);
static_assert(offsetof(tag_MSG_GET_EMAIL_INFO_RESP, receiver1) == 256);
static_assert(offsetof(tag_MSG_GET_EMAIL_INFO_RESP, receiver2) == 320);
static_assert(offsetof(tag_MSG_GET_EMAIL_INFO_RESP, receiver3) == 384);
static_assert(offsetof(tag_MSG_GET_EMAIL_INFO_RESP, receiver4) == 448);
static_assert(offsetof(tag_MSG_GET_EMAIL_INFO_RESP, subject) == 512);
static_assert(offsetof(tag_MSG_GET_EMAIL_INFO_RESP, port) == 576);
static_assert(offsetof(tag_MSG_GET_EMAIL_INFO_RESP, ssl) == 580);
static_assert(offsetof(tag_MSG_GET_EMAIL_INFO_RESP, text) == 584);
static_assert(offsetof(tag_MSG_GET_EMAIL_INFO_RESP, btest) == 648);
static_assert(offsetof(tag_MSG_GET_EMAIL_INFO_RESP, test_supported) == 649);

typedef tag_MSG_RESULT_RESP tag_MSG_SET_EMAIL_INFO_RESP; // 371

// Message 373: result of the last test mail: 0 sent, 1 failed, 2 no connection to the server,
// 3 authorisation failed, 4 still running; other values: failed.
typedef tag_MSG_RESULT_RESP tag_MSG_GET_EMAIL_TEST_RESULT_RESP;

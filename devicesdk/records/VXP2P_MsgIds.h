#pragma once
// The command vocabulary between the application's camera objects and the device libraries.
// Both the P2P device library and the address-device library take these request ids and deliver
// these answer ids; a request's answer mostly comes back under the request id plus one.
// Unscoped and untyped on purpose: the ids travel as int (send) and unsigned int (callbacks).

enum {
    // --- Requests (application to library), with the record each one carries.
    VXP2P_MSG_GET_NVR_CHANNEL_INFO = 150,        // tag_MSG_STREAM_CHANNEL_REQ
    VXP2P_MSG_START_VIDEO = 272,                 // tag_MSG_START_VIDEO_REQ or none
    VXP2P_MSG_STOP_VIDEO = 273,                  // tag_MSG_STREAM_CHANNEL_REQ or none
    VXP2P_MSG_START_AUDIO = 274,                 // tag_MSG_START_AUDIO_REQ or none
    VXP2P_MSG_STOP_AUDIO = 275,                  // tag_MSG_STREAM_CHANNEL_REQ or none
    VXP2P_MSG_START_TALK = 276,                  // tag_MSG_STREAM_CHANNEL_REQ or none
    VXP2P_MSG_STOP_TALK = 279,                   // tag_MSG_STREAM_CHANNEL_REQ or none
    VXP2P_MSG_GET_CAMERA_PARAM = 288,            // none
    VXP2P_MSG_SET_CAMERA_PARAM = 290,            // tag_MSG_GET_CAMERA_PARAM_RESP with its set mask
    VXP2P_MSG_SET_CAMERA_PARAM_DEFAULT = 292,    // none
    VXP2P_MSG_PTZ_CONTROL = 294,                 // tag_MSG_PTZ_CONTROL_REQ
    VXP2P_MSG_SNAPSHOT = 296,                    // none
    VXP2P_MSG_GET_CURRENT_WIFI = 304,            // none
    VXP2P_MSG_SET_CURRENT_WIFI = 306,            // tag_MSG_GET_CURRENT_WIFI_RESP
    VXP2P_MSG_GET_WIFI_LIST = 308,               // none
    VXP2P_MSG_GET_USER_INFO = 320,               // none
    VXP2P_MSG_SET_USER_INFO = 322,               // tag_MSG_GET_USER_INFO_RESP
    VXP2P_MSG_GET_USER_INFO2 = 324,              // any
    VXP2P_MSG_SET_USER_INFO2 = 326,              // tag_MSG_GET_USER_INFO2_RESP
    VXP2P_MSG_GET_DATETIME = 336,                // none
    VXP2P_MSG_SET_DATETIME = 338,                // tag_MSG_GET_DATETIME_RESP
    VXP2P_MSG_GET_FTP_INFO = 352,                // none
    VXP2P_MSG_SET_FTP_INFO = 354,                // tag_MSG_GET_FTP_INFO_RESP
    VXP2P_MSG_GET_EMAIL_INFO = 368,              // none
    VXP2P_MSG_SET_EMAIL_INFO = 370,              // tag_MSG_GET_EMAIL_INFO_RESP
    VXP2P_MSG_GET_EMAIL_TEST_RESULT = 372,       // none
    VXP2P_MSG_GET_ALARM_INFO = 384,              // none
    VXP2P_MSG_SET_ALARM_INFO = 386,              // tag_MSG_GET_ALARM_INFO_RESP
    VXP2P_MSG_SET_ALARM_OUTPUT = 388,            // tag_MSG_SET_ALARM_OUTPUT_REQ
    VXP2P_MSG_GET_UART_CTRL = 390,               // none
    VXP2P_MSG_SET_UART_CTRL = 392,               // tag_MSG_GET_UART_CTRL_RESP with its change mask
    VXP2P_MSG_GET_SDCARD_REC_PARAM = 400,        // none
    VXP2P_MSG_SET_SDCARD_REC_PARAM = 402,        // tag_MSG_GET_SDCARD_REC_PARAM_RESP
    VXP2P_MSG_FORMAT_SDCARD = 404,               // none
    VXP2P_MSG_REBOOT_DEVICE = 406,               // any
    VXP2P_MSG_GET_DEVICE_VERSION = 416,          // none
    VXP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH = 422, // tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ
    VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY = 424,  // tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ
    VXP2P_MSG_START_PLAY_REC_FILE = 426,         // tag_MSG_START_PLAY_REC_FILE_REQ
    VXP2P_MSG_STOP_PLAY_REC_FILE = 428,          // tag_MSG_STOP_PLAY_REC_FILE_REQ
    VXP2P_MSG_GET_PUSH_INFO = 442,               // none
    VXP2P_MSG_SET_PUSH_INFO = 444,               // tag_MSG_GET_PUSH_INFO_RESP
    VXP2P_MSG_RESTORE_FACTORY = 446,             // any
    // Ids from here on are user messages: passed to the device as they are (at most 4096 bytes).
    VXP2P_MSG_USER_BASE = 4096,

    // --- Answers (library to application), with their records.
    VXP2P_MSG_CONNECT_STATUS = 256,                  // tag_MSG_CONNECT_STATUS
    VXP2P_MSG_CONNECT_MODE = 257,                    // uint32: 1 through a relay, else 0
    VXP2P_MSG_START_TALK_RESP = 277,                 // tag_MSG_START_TALK_RESP
    VXP2P_MSG_GET_CAMERA_PARAM_RESP = 289,           // tag_MSG_GET_CAMERA_PARAM_RESP
    VXP2P_MSG_SET_CAMERA_PARAM_RESP = 291,           // tag_MSG_SET_CAMERA_PARAM_RESP
    VXP2P_MSG_SET_CAMERA_PARAM_DEFAULT_RESP = 293,   // tag_MSG_SET_CAMERA_PARAM_DEFAULT_RESP
    VXP2P_MSG_PTZ_CONTROL_RESP = 295,                // tag_MSG_PTZ_CONTROL_RESP
    VXP2P_MSG_SNAPSHOT_RESP = 297,                   // the JPEG bytes
    VXP2P_MSG_GET_CURRENT_WIFI_RESP = 305,           // tag_MSG_GET_CURRENT_WIFI_RESP
    VXP2P_MSG_SET_CURRENT_WIFI_RESP = 307,           // tag_MSG_SET_CURRENT_WIFI_RESP
    VXP2P_MSG_GET_WIFI_LIST_RESP = 309,              // tag_MSG_GET_WIFI_LIST_RESP
    VXP2P_MSG_GET_USER_INFO_RESP = 321,              // tag_MSG_GET_USER_INFO_RESP
    VXP2P_MSG_SET_USER_INFO_RESP = 323,              // tag_MSG_SET_USER_INFO_RESP
    VXP2P_MSG_GET_USER_INFO2_RESP = 325,             // tag_MSG_GET_USER_INFO2_RESP
    VXP2P_MSG_SET_USER_INFO2_RESP = 327,             // tag_MSG_SET_USER_INFO2_RESP
    VXP2P_MSG_GET_DATETIME_RESP = 337,               // tag_MSG_GET_DATETIME_RESP
    VXP2P_MSG_SET_DATETIME_RESP = 339,               // tag_MSG_SET_DATETIME_RESP
    VXP2P_MSG_GET_FTP_INFO_RESP = 353,               // tag_MSG_GET_FTP_INFO_RESP
    VXP2P_MSG_SET_FTP_INFO_RESP = 355,               // tag_MSG_SET_FTP_INFO_RESP
    VXP2P_MSG_GET_EMAIL_INFO_RESP = 369,             // tag_MSG_GET_EMAIL_INFO_RESP
    VXP2P_MSG_SET_EMAIL_INFO_RESP = 371,             // tag_MSG_SET_EMAIL_INFO_RESP
    VXP2P_MSG_GET_EMAIL_TEST_RESULT_RESP = 373,      // tag_MSG_GET_EMAIL_TEST_RESULT_RESP
    VXP2P_MSG_GET_ALARM_INFO_RESP = 385,             // tag_MSG_GET_ALARM_INFO_RESP
    VXP2P_MSG_SET_ALARM_INFO_RESP = 387,             // tag_MSG_SET_ALARM_INFO_RESP
    VXP2P_MSG_SET_ALARM_OUTPUT_RESP = 389,           // tag_MSG_SET_ALARM_OUTPUT_RESP
    VXP2P_MSG_GET_UART_CTRL_RESP = 391,              // tag_MSG_GET_UART_CTRL_RESP
    VXP2P_MSG_SET_UART_CTRL_RESP = 393,              // tag_MSG_SET_UART_CTRL_RESP
    VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP = 401,       // tag_MSG_GET_SDCARD_REC_PARAM_RESP
    VXP2P_MSG_SET_SDCARD_REC_PARAM_RESP = 403,       // tag_MSG_SET_SDCARD_REC_PARAM_RESP
    VXP2P_MSG_GET_CUSTOM_PARAM_RESP = 409,           // tag_MSG_GET_CUSTOM_PARAM_RESP
    VXP2P_MSG_GET_DEVICE_VERSION_RESP = 417,         // tag_MSG_GET_DEVICE_VERSION_RESP
    VXP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP = 423,// tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP
    VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP = 425, // head + tag_REC_FILE_INFO entries
    VXP2P_MSG_START_PLAY_REC_FILE_RESP = 427,        // tag_MSG_START_PLAY_REC_FILE_RESP
    VXP2P_MSG_STOP_PLAY_REC_FILE_RESP = 429,         // tag_MSG_STOP_PLAY_REC_FILE_RESP
    VXP2P_MSG_GET_PUSH_INFO_RESP = 443,              // tag_MSG_GET_PUSH_INFO_RESP
    VXP2P_MSG_SET_PUSH_INFO_RESP = 445,              // tag_MSG_GET_PUSH_INFO_RESP
};

// Status codes of message 256 (tag_MSG_CONNECT_STATUS::status). Only CONNECT_STATUS_CONNECTED
// counts as connected. Code 1 is never sent by the P2P device library; the application shows it
// as "Connecting".
enum {
    CONNECT_STATUS_CONNECTING = 0,
    CONNECT_STATUS_P2P_CONNECTED = 2,
    CONNECT_STATUS_CONNECT_FAILED = 3,
    CONNECT_STATUS_DISCONNECTED = 4,
    CONNECT_STATUS_INVALID_ID = 5,
    CONNECT_STATUS_DEVICE_NOT_ONLINE = 6,
    CONNECT_STATUS_CONNECT_TIMEOUT = 7,
    CONNECT_STATUS_WRONG_USER_PWD = 8,
    CONNECT_STATUS_INVALID_REQUEST = 9,
    CONNECT_STATUS_EXCEED_MAX_USER = 10,
    CONNECT_STATUS_CONNECTED = 11,
};

// P2P mode of tag_MSG_CONNECT_STATUS::p2p_mode.
enum {
    CONNECT_MODE_DIRECT = 0,
    CONNECT_MODE_RELAY = 1,
    CONNECT_MODE_UNKNOWN = 127,
};

// Bits of tag_MSG_GET_CAMERA_PARAM_RESP::set_mask in a 290 request; each set bit sends one
// camera-control request. CAMERA_SET_BITRATE_FRAMERATE is honoured by the address-device library
// only.
enum {
    CAMERA_SET_RESOLUTION = 0x1,
    CAMERA_SET_BRIGHTNESS = 0x2,
    CAMERA_SET_CONTRAST = 0x4,
    CAMERA_SET_HUE = 0x8,
    CAMERA_SET_SATURATION = 0x10,
    CAMERA_SET_OSD = 0x20,
    CAMERA_SET_MAINS_FREQUENCY = 0x40,
    CAMERA_SET_FLIP = 0x80,
    CAMERA_SET_IRLED = 0x100,
    CAMERA_SET_BITRATE_FRAMERATE = 0x200,
    CAMERA_SET_MIC_VOLUME = 0x400,
    CAMERA_SET_SPEAKER_VOLUME = 0x800,
    CAMERA_SET_PIR = 0x1000,
    CAMERA_SET_PIR2 = 0x2000,
};

// PTZ commands of tag_MSG_PTZ_CONTROL_REQ::command.
enum {
    PTZ_CMD_STOP = 0,
    PTZ_CMD_UP = 1,
    PTZ_CMD_DOWN = 2,
    PTZ_CMD_LEFT = 3,
    PTZ_CMD_RIGHT = 4,
    PTZ_CMD_SCAN_HORIZONTAL = 48,
    PTZ_CMD_SCAN_VERTICAL = 49,
    PTZ_CMD_PRESET_STORE = 64,
    PTZ_CMD_PRESET_GOTO = 65,
};

// Change-mask bits of tag_MSG_GET_UART_CTRL_RESP::change_mask in a 392 request.
enum {
    UART_SET_ENABLES = 0x1,
    UART_SET_SERVER = 0x2,
    UART_SET_PORT = 0x4,
};

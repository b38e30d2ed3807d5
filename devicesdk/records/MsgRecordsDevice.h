#pragma once
// Message records of the connection state, the stream and talk requests, the camera image
// settings, PTZ, the device version and the AV capabilities.
//
// Every message record is a fixed-size little-endian byte buffer handed over with its length; the
// layout is the interface between the application and both device libraries, so each record is
// checked here, field by field, against its byte offsets. The structs are plain data: the sender
// zero-fills a record before setting fields, so reserved bytes and unset fields read 0. Text
// fields are NUL-terminated within their width.
#include <cstddef>
#include <cstdint>

#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "The message records are little-endian byte layouts read in place: a little-endian host is required"
#endif

// A 16-byte answer that carries only a result: 0 success, 1 the device refused, 2 the device's
// answer held no result.
struct tag_MSG_RESULT_RESP {
    uint8_t result;
    uint8_t reserved[15];
};
static_assert(sizeof(tag_MSG_RESULT_RESP) == 16);

// A 16-byte result answer that also reports a mask (messages 291 and 393).
struct tag_MSG_RESULT_MASK_RESP {
    uint8_t result;
    uint8_t reserved[11];
    int32_t mask;
};
static_assert(sizeof(tag_MSG_RESULT_MASK_RESP) == 16);
static_assert(offsetof(tag_MSG_RESULT_MASK_RESP, mask) == 12);

typedef tag_MSG_RESULT_RESP tag_MSG_SET_CAMERA_PARAM_DEFAULT_RESP; // 293
typedef tag_MSG_RESULT_RESP tag_MSG_PTZ_CONTROL_RESP;              // 295
// 291: result (for family 0x58xx with ex at most 1 the library reports 1 for the device's 0 and 0
// otherwise), mask = the set mask of the request answered.
typedef tag_MSG_RESULT_MASK_RESP tag_MSG_SET_CAMERA_PARAM_RESP;

// Message 256.
struct tag_MSG_CONNECT_STATUS {
    int32_t status;           // CONNECT_STATUS_*
    int32_t p2p_mode;         // CONNECT_MODE_*: filled with statuses 2, 4, 8, 10, 11, else 127
    uint8_t remote_addr[16];  // socket addresses of the session, as the P2P library holds them
    uint8_t local_addr[16];
    uint8_t wan_addr[16];
    char detail[8];           // status 10 only: the device's client limit in decimal digits
};
static_assert(sizeof(tag_MSG_CONNECT_STATUS) == 64);
static_assert(offsetof(tag_MSG_CONNECT_STATUS, p2p_mode) == 4);
static_assert(offsetof(tag_MSG_CONNECT_STATUS, remote_addr) == 8);
static_assert(offsetof(tag_MSG_CONNECT_STATUS, local_addr) == 24);
static_assert(offsetof(tag_MSG_CONNECT_STATUS, wan_addr) == 40);
static_assert(offsetof(tag_MSG_CONNECT_STATUS, detail) == 56);

// AV capabilities of a device (VXP2P_GetAVParameterSupported and its address-device twin).
struct np_stAVParameter {
    uint32_t video_kind;   // 1 for family 0x0100, 2 for the others: the kind a 272 request carries
    uint32_t audio_codec;  // 256 IMA ADPCM, 257 G.726, 258 G.711 A-law, 259 AAC
    uint8_t reso[7];       // resolution code per stream; 0xFF where there is no such stream
    uint8_t audio_format;  // 4 x sample-rate index + 2 (2: 8000 Hz, 14: 16000 Hz)
    uint8_t dev_type;      // device type reported by the device
    uint8_t chn_num;       // channel count reported by the device
    uint8_t reserved[6];   // the P2P library leaves the caller's bytes; the address library zeroes
};
static_assert(sizeof(np_stAVParameter) == 24);
static_assert(offsetof(np_stAVParameter, audio_codec) == 4);
static_assert(offsetof(np_stAVParameter, reso) == 8);
static_assert(offsetof(np_stAVParameter, audio_format) == 15);
static_assert(offsetof(np_stAVParameter, dev_type) == 16);
static_assert(offsetof(np_stAVParameter, chn_num) == 17);
static_assert(offsetof(np_stAVParameter, reserved) == 18);

// Payload of 272.
struct tag_MSG_START_VIDEO_REQ {
    uint32_t video_kind;  // as np_stAVParameter::video_kind
    uint32_t reso;        // family 0x0100: 0..3; families 0x4Dxx and 0x58xx: 0..254
    uint8_t channel;
    uint8_t reserved[7];
};
static_assert(sizeof(tag_MSG_START_VIDEO_REQ) == 16);
static_assert(offsetof(tag_MSG_START_VIDEO_REQ, reso) == 4);
static_assert(offsetof(tag_MSG_START_VIDEO_REQ, channel) == 8);

// Payload of 274.
struct tag_MSG_START_AUDIO_REQ {
    uint32_t audio_codec;  // 256..259, checked against the product family
    uint8_t channel;
    uint8_t reserved[11];
};
static_assert(sizeof(tag_MSG_START_AUDIO_REQ) == 16);
static_assert(offsetof(tag_MSG_START_AUDIO_REQ, channel) == 4);

// Payload of 150, 273, 275, 276 and 279.
struct tag_MSG_STREAM_CHANNEL_REQ {
    uint8_t channel;
    uint8_t reserved[15];
};
static_assert(sizeof(tag_MSG_STREAM_CHANNEL_REQ) == 16);

// Message 277: result = talk status: 0 open, 1 already open, 2 the answer held no result; any
// other value is the device's own code.
typedef tag_MSG_RESULT_RESP tag_MSG_START_TALK_RESP;

// Payload of 294.
struct tag_MSG_PTZ_CONTROL_REQ {
    uint8_t command;    // PTZ_CMD_*; an unknown command is sent like PTZ_CMD_UP
    uint8_t param;      // preset 0..15 for store/go-to, else passed along as the control parameter
    uint8_t channel;
    uint8_t reserved[13];
};
static_assert(sizeof(tag_MSG_PTZ_CONTROL_REQ) == 16);
static_assert(offsetof(tag_MSG_PTZ_CONTROL_REQ, param) == 1);
static_assert(offsetof(tag_MSG_PTZ_CONTROL_REQ, channel) == 2);

// Message 289, and the payload of 290 (with set_mask).
struct tag_MSG_GET_CAMERA_PARAM_RESP {
    int32_t resolution;   // device codes 0<->2 and 3<->4 exchanged by the library, 1 kept
    int32_t vbright;
    int32_t vcontrast;
    int32_t vhue;
    int32_t vsaturation;
    int32_t osd_flags;    // bits 0-7 OSDEnable, 8-15 OSDNEnable, 16-23 OSD_TEMP_HUM
    int32_t mode;         // mains frequency: 1 for 60 Hz, else 0
    int32_t flip;
    int32_t kbps;
    uint8_t fps;          // enc_framerate when reported, else fps
    uint8_t pire;
    uint8_t pirf;
    uint8_t reserved39;
    uint8_t irled;
    uint8_t has_volume;   // 1 when the device reports a microphone volume
    uint8_t micvol;
    uint8_t spkvol;
    uint8_t reserved44[8];
    int32_t set_mask;     // CAMERA_SET_* (290 only; 0 in answers)
    char osdname[60];
};
static_assert(sizeof(tag_MSG_GET_CAMERA_PARAM_RESP) == 116);
static_assert(offsetof(tag_MSG_GET_CAMERA_PARAM_RESP, vbright) == 4);
static_assert(offsetof(tag_MSG_GET_CAMERA_PARAM_RESP, vcontrast) == 8);
static_assert(offsetof(tag_MSG_GET_CAMERA_PARAM_RESP, vhue) == 12);
static_assert(offsetof(tag_MSG_GET_CAMERA_PARAM_RESP, vsaturation) == 16);
static_assert(offsetof(tag_MSG_GET_CAMERA_PARAM_RESP, osd_flags) == 20);
static_assert(offsetof(tag_MSG_GET_CAMERA_PARAM_RESP, mode) == 24);
static_assert(offsetof(tag_MSG_GET_CAMERA_PARAM_RESP, flip) == 28);
static_assert(offsetof(tag_MSG_GET_CAMERA_PARAM_RESP, kbps) == 32);
static_assert(offsetof(tag_MSG_GET_CAMERA_PARAM_RESP, fps) == 36);
static_assert(offsetof(tag_MSG_GET_CAMERA_PARAM_RESP, pire) == 37);
static_assert(offsetof(tag_MSG_GET_CAMERA_PARAM_RESP, pirf) == 38);
static_assert(offsetof(tag_MSG_GET_CAMERA_PARAM_RESP, irled) == 40);
static_assert(offsetof(tag_MSG_GET_CAMERA_PARAM_RESP, has_volume) == 41);
static_assert(offsetof(tag_MSG_GET_CAMERA_PARAM_RESP, micvol) == 42);
static_assert(offsetof(tag_MSG_GET_CAMERA_PARAM_RESP, spkvol) == 43);
static_assert(offsetof(tag_MSG_GET_CAMERA_PARAM_RESP, set_mask) == 52);
static_assert(offsetof(tag_MSG_GET_CAMERA_PARAM_RESP, osdname) == 56);

// Message 417. The application keeps the first 352 bytes and picks its product series by
// product_line.
struct tag_MSG_GET_DEVICE_VERSION_RESP {
    char p2papi_ver[32];
    char fwp2p_app_ver[32];        // four dotted numbers
    char fwp2p_app_buildtime[32];
    char fwddns_app_ver[32];
    char fwhard_ver[32];
    char vendor[32];
    char product[32];
    char product_line;             // filled by the library from the product type, not the answer
    char product_model;            // likewise
    uint8_t reserved226[2];
    int32_t imn_info;              // first number of the message-server info
    uint8_t imn_info2;             // the number after its first vertical bar
    uint8_t reserved233[3];
    char imn_serv[96];             // "server:port|" per server, at most three
    uint8_t lanip4[4];             // first byte first
    uint8_t wanip4[4];
    uint16_t lantcp_port;
    uint8_t mac[6];
    uint8_t reserved348[4];
    char fwddns_web_ver[28];       // at most 27 characters
};
static_assert(sizeof(tag_MSG_GET_DEVICE_VERSION_RESP) == 380);
static_assert(offsetof(tag_MSG_GET_DEVICE_VERSION_RESP, fwp2p_app_ver) == 32);
static_assert(offsetof(tag_MSG_GET_DEVICE_VERSION_RESP, fwp2p_app_buildtime) == 64);
static_assert(offsetof(tag_MSG_GET_DEVICE_VERSION_RESP, fwddns_app_ver) == 96);
static_assert(offsetof(tag_MSG_GET_DEVICE_VERSION_RESP, fwhard_ver) == 128);
static_assert(offsetof(tag_MSG_GET_DEVICE_VERSION_RESP, vendor) == 160);
static_assert(offsetof(tag_MSG_GET_DEVICE_VERSION_RESP, product) == 192);
static_assert(offsetof(tag_MSG_GET_DEVICE_VERSION_RESP, product_line) == 224);
static_assert(offsetof(tag_MSG_GET_DEVICE_VERSION_RESP, product_model) == 225);
static_assert(offsetof(tag_MSG_GET_DEVICE_VERSION_RESP, imn_info) == 228);
static_assert(offsetof(tag_MSG_GET_DEVICE_VERSION_RESP, imn_info2) == 232);
static_assert(offsetof(tag_MSG_GET_DEVICE_VERSION_RESP, imn_serv) == 236);
static_assert(offsetof(tag_MSG_GET_DEVICE_VERSION_RESP, lanip4) == 332);
static_assert(offsetof(tag_MSG_GET_DEVICE_VERSION_RESP, wanip4) == 336);
static_assert(offsetof(tag_MSG_GET_DEVICE_VERSION_RESP, lantcp_port) == 340);
static_assert(offsetof(tag_MSG_GET_DEVICE_VERSION_RESP, mac) == 342);
static_assert(offsetof(tag_MSG_GET_DEVICE_VERSION_RESP, fwddns_web_ver) == 352);

// The part of the version record that the application keeps.
constexpr size_t VERSION_RECORD_KEPT_BYTES = 352;

// Message 409: defined by the device and kept whole by the application.
struct tag_MSG_GET_CUSTOM_PARAM_RESP {
    uint8_t data[104];
};
static_assert(sizeof(tag_MSG_GET_CUSTOM_PARAM_RESP) == 104);

// Messages 443 and 445, and the payload of 444.
struct tag_MSG_GET_PUSH_INFO_RESP {
    uint8_t enable;   // push notifications: 1 on, 0 off
    uint8_t result;   // answers only
    uint8_t reserved[102];
};
static_assert(sizeof(tag_MSG_GET_PUSH_INFO_RESP) == 104);
static_assert(offsetof(tag_MSG_GET_PUSH_INFO_RESP, result) == 1);

#pragma once
// The address-device library's flat interface: reach a camera by IP address and HTTP port, send
// it the same numbered messages with the same records as the P2P device library, and receive its
// answers through the same three callbacks, whose first argument is the object's handle.
//
// Every function returns 0 (or a count) or one of the NP_ERR_* codes. Callbacks run on the
// object's own threads, one at a time per kind; a callback must not call NP_Disconnect or
// NP_Destroy for its own object, nor send message 273 (they join the thread it runs on).
#include <stddef.h>
#include <stdint.h>

#include "base/SdkExport.h"
#include "devicesdk/records/MsgRecords.h"

#ifdef __cplusplus
class NP_RTSP;
#else
typedef struct NP_RTSP NP_RTSP;
#endif

// The connect record (104 bytes); texts NUL-terminated within their fields.
struct np_stConnectInfo {
    char host[32];       // dotted IPv4 address
    uint16_t port;       // HTTP port; RTSP and talk use the same port
    uint16_t onlyStore;  // non-zero: store the connect data, start nothing
    uint8_t reserved[4];
    char user[32];
    char password[32];
};
static_assert(sizeof(np_stConnectInfo) == 104, "connect record is 104 bytes");
static_assert(offsetof(np_stConnectInfo, port) == 32, "port at byte 32");
static_assert(offsetof(np_stConnectInfo, onlyStore) == 34, "onlyStore at byte 34");
static_assert(offsetof(np_stConnectInfo, user) == 40, "user at byte 40");
static_assert(offsetof(np_stConnectInfo, password) == 72, "password at byte 72");

typedef int (*NP_StreamCallback)(unsigned char* handle, unsigned char* data, unsigned int length, void* user);
typedef int (*NP_RecvMsgCallback)(unsigned char* handle, unsigned int msgId, char* data, unsigned int length,
                                  void* user);
typedef int (*NP_EventCallback)(unsigned char* handle, unsigned int eventBits, char* data, unsigned int length,
                                void* user);

enum {
    NP_OK = 0,
    NP_ERR_BAD_ARGUMENT = -401,    // null handle or data, bad length, no talk buffer, unknown resolution
    NP_ERR_NOT_SUPPORTED = -402,   // the message has no meaning for devices reached by address
    NP_ERR_QUEUE_FULL = -403,      // the command queue has no room for the whole message
    NP_ERR_LOGIN_REFUSED = -404,   // the device refused the user name or password
    NP_ERR_REQUEST_FAILED = -405,  // no answer, a status other than 200, or an "Error" answer
    NP_ERR_NOT_CONNECTED = -406,
    NP_ERR_NO_TALK = -407,         // no talk connection is open
    NP_ERR_TALK_LENGTH = -408,     // G.711 A-law talk data not a multiple of 160 bytes
};

LV_EXTERN_C_BEGIN

// 17 (shown as 0.0.0.17). With buf and len >= 220 also writes the version text into buf.
LV_API int NP_GetSDKVersion(char* buf, int len);
// Creates one device object and stores its handle through out. 0, or NP_ERR_BAD_ARGUMENT.
LV_API int NP_Create(NP_RTSP** out);
// Lowers the object count (never below 0) and, for a non-null handle, stops everything of the
// object (as NP_Disconnect) and frees it. Returns the remaining count. The caller's variable is
// not cleared.
LV_API int NP_Destroy(NP_RTSP** handle);
// Set or replace a callback (null switches that kind off). 0, or NP_ERR_BAD_ARGUMENT.
LV_API int NP_SetStreamCallback(NP_RTSP* handle, NP_StreamCallback cb, void* user);
LV_API int NP_SetRecvMsgCallback(NP_RTSP* handle, NP_RecvMsgCallback cb, void* user);
LV_API int NP_SetEventCallback(NP_RTSP* handle, NP_EventCallback cb, void* user);
// Stores the connect data and, unless onlyStore is set or a test runs, starts the connection test
// (and the command thread). Returns at once; the outcome arrives as message 256. A status that
// finds no message callback yet is kept and delivered once one is registered.
// 0, or NP_ERR_BAD_ARGUMENT.
LV_API int NP_Connect(NP_RTSP* handle, const np_stConnectInfo* info);
// Stops the stream, the connection test with its liveness probe and the command thread, closes
// the object's talk connection, sets the status to 4 (no message). Returns after the threads
// ended. 0, or NP_ERR_BAD_ARGUMENT.
LV_API int NP_Disconnect(NP_RTSP* handle);
// Connected only: the device's 24-byte capability record (asked of the device once). A null out
// only makes sure it was asked. 0, -401, -404, -405, -406.
LV_API int NP_GetAVParameterSupported(NP_RTSP* handle, np_stAVParameter* out);
// Connected only: sends encoded talk audio over the object's talk connection. The time stamp is
// not used. Bytes sent (0 while a G.711 A-law packet is still being filled), or -401 (null data,
// no talk opened yet, or longer than one packet holds), -404, -406, -407, -408, or -1 (send
// error).
LV_API int NP_SendTalkData(NP_RTSP* handle, const char* data, int length, uint64_t timeStamp);
// Connected only: hands one message to the object. 0 queued (or done at once: 273 to 275);
// -401 bad handle, length or payload; -402 not for address devices; -403 queue full; -404, -406;
// for 272 the result of opening the stream.
LV_API int NP_SendMsg(NP_RTSP* handle, int msgId, char* payload, int length);

// For tests only: the wait between two rounds of the Wi-Fi settings test (0: the default 500 ms).
LV_API void NP_Testing_SetWifiTestRoundMs(int ms);
// For tests only: how many threads of the object have ended without being joined yet; -401 for
// a null handle.
LV_API int NP_Testing_EndedThreads(NP_RTSP* handle);

LV_EXTERN_C_END

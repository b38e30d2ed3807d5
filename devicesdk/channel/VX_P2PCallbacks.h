#pragma once
// Callback types and init record of the P2P device library's flat interface.
#include <cstdint>

typedef int (*VXP2P_StreamCallback)(char* did, char* data, unsigned int length, void* user);
typedef int (*VXP2P_RecvMsgCallback)(char* did, unsigned int msgId, char* data, unsigned int length, void* user);
typedef int (*VXP2P_EventCallback)(char* did, unsigned int eventType, char* data, unsigned int length, void* user);

// One init record (264 bytes): a DID prefix tag and the server init string of that DID family,
// both NUL-terminated. The init string is handed to the P2P library unread.
struct VXP2P_INIT_STR {
    char prefix[8];
    char initString[256];
};
static_assert(sizeof(VXP2P_INIT_STR) == 264, "init record is 264 bytes");

enum {
    VXP2P_MAX_INIT_STR = 17,
    VXP2P_MAX_CHANNELS = 64,
};

// Result codes of the interface.
enum {
    VXP2P_OK = 0,
    VXP2P_ERR_NOT_INITIALIZED = -1,
    VXP2P_ERR_UNKNOWN_PRODUCT = -3,
    VXP2P_ERR_BAD_ARGUMENT = -5,
    VXP2P_ERR_NO_FREE_SLOT = -200,
    VXP2P_ERR_ALREADY_CONNECTED = -201,
    VXP2P_ERR_NOT_QUEUED = -203,
    VXP2P_ERR_NOT_SUPPORTED = -204,
    VXP2P_ERR_RESOLUTION = -205,
    VXP2P_ERR_NO_LIVE_VIDEO = -206,
    VXP2P_ERR_TALK_TOO_LONG = -207,
    VXP2P_ERR_TALK_NOT_STARTED = -208,
};

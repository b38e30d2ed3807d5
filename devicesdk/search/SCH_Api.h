#pragma once
// The LAN-search library: finds cameras on this computer's IPv4 networks with five searchers side
// by side (kind 2 "MO_I", 3 DH, 4 HDS/1.0, 5 YH, 9 P2P devices) and changes the network settings
// of a found camera. Every device found and every change result reaches one callback.
#include "devicesdk/records/SchRecords.h"
#include "base/SdkExport.h"

// Error codes.
enum {
    SCH_ERR_NOT_INITIALIZED = -1000,
    SCH_ERR_PARAMETER = -1001,
    SCH_ERR_USER_OR_PASSWORD = -1002,
    SCH_ERR_NEED_AUTH = -1003,
    SCH_ERR_NO_ADAPTER = -1004,
    SCH_ERR_GET_ADAPTER = -1005,  // reserved
    SCH_ERR_SOCKET = -1006,
    SCH_ERR_CHANGE_FAILED = -1007,
};

// Room every caller of SCH_EnumNetAdapter gives.
#define SCH_MAX_ADAPTERS 10

// Receives a found device (length 984, record kind 258) or a change result (length 16, kind 514,
// nResult 0 or an error code). The record lives only during the call. Runs on a searcher's thread,
// one call at a time across the library; it must not call SCH_StopSearch, SCH_DeInitialize or
// SCH_Update.
typedef void (*SCH_SearchCallback)(tag_stSCHSearchResp* pRecord, int nLength, void* pUser);

LV_EXTERN_C_BEGIN

// Writes the version text into pBuf when nSize is at least 220. Returns 0x201.
LV_API int SCH_GetSdkVer(char* pBuf, int nSize);

// Fills up to SCH_MAX_ADAPTERS records with this computer's IPv4 adapters that are up (the first
// address of each; loopback 127.0.0.1 and link-local 169.254.x.x left out). Returns the count, 0
// when the interfaces cannot be read.
LV_API int SCH_EnumNetAdapter(tag_MY_ADAPTER_INFO* pAdapters);

// Reads the adapters and creates the searchers. 0; -1004 when there is no usable adapter (the
// library is then initialised without searchers, and a later call tries again). A call while the
// searchers exist changes nothing and returns 0.
LV_API int SCH_Initialize(void);
// Stops and deletes the searchers. 0.
LV_API int SCH_DeInitialize(void);

// Sets the callback. 0, or -1000 when not initialised.
LV_API int SCH_SetCallback(SCH_SearchCallback pCallback, void* pUser);

// Starts the searcher of nKind (0: all of them). A running searcher is left as it is; a device is
// reported once per start. 0; -1000 not initialised; -1001 when the low byte of nKind exceeds 9.
LV_API int SCH_StartSearch(int nKind);
// Stops every searcher; no callback runs once it has returned. 0, or -1000.
LV_API int SCH_StopSearch(void);

// Sends a network-settings change for a device the running search of its kind has found: record
// kind byte (916) names the searcher, the change mask (917) what to change, the texts the new
// values and the login user name and password. The change goes to the device's own address when
// it shares a subnet with this computer, otherwise to the broadcast addresses; its result comes to
// the callback once, and only from that device.
// 0 sent; -1000 not initialised; -1001 record missing, mask 0, change refused (915), kind 0 or 9 or
// above, or values that do not describe a found device or cannot make a request; -1006 the search
// of that kind is not running.
LV_API int SCH_Update(tag_stSCHSearchResp* pRecord);

LV_EXTERN_C_END

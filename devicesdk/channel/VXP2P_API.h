#pragma once
// The P2P device library's flat interface: reach a camera by its device ID over a P2P session,
// send it numbered messages with their records, and receive its answers, frames and alarms
// through three per-device callbacks.
//
// Every function returns 0 or one of the VXP2P_ERR_* codes of VX_P2PCallbacks.h; every function
// but Initialize, DeInitialize and GetSDKVersion returns -1 while the library is not initialised.
// Callbacks run on the session's own threads, one at a time per kind; a callback must not call
// Disconnect or DeInitialize for its own device.
#include <stdint.h>

#include "devicesdk/channel/VX_P2PCallbacks.h"
#include "devicesdk/records/MsgRecords.h"
#include "base/SdkExport.h"

LV_EXTERN_C_BEGIN

// 0x01000201. With buf and len >= 220 also writes the version text into buf.
LV_API uint32_t VXP2P_GetSDKVersion(char* buf, int len);
// Starts the library with count init records (at most 17): record 0 initialises the P2P library,
// the rest choose the servers per DID prefix at connect time. 0, or -5 (count over 17).
LV_API int VXP2P_Initialize(VXP2P_INIT_STR* records, int count);
// Ends every session (each within its bound) and the P2P library. 0.
LV_API int VXP2P_DeInitialize(void);
// The local UDP port range of later connects. The P2P library's result, or -5 for null.
// (The LAN search, VXP2P_StartSearch and VXP2P_StopSearch: devicesdk/search/VXP2P_Search.h.)
LV_API int VXP2P_SetAPIEnv(uint16_t* range);
// Starts the session of a device; returns at once, the outcome arrives as message 256.
// 0; -5 null DID; -200 no free slot; -201 the DID has a session (it reconnects at once).
LV_API int VXP2P_Connect(char* did, char* user, char* pwd);
// Stops the session and frees its slot, waiting at most a few seconds for its threads (a thread
// still inside a callback then ends on its own). 0; -5 null DID; -203 unknown DID.
LV_API int VXP2P_Disconnect(char* did);
// Fills the 24-byte capability record. 0; -5 null DID; -3 product type not known.
LV_API int VXP2P_GetAVParameterSupported(char* did, np_stAVParameter* out);
// Queues one request. 0 queued; -5, -203, -204, -205, -206 as the request's checks say.
LV_API int VXP2P_SendMsg(char* did, int msgId, char* payload, unsigned int length);
// Set or replace a callback (null switches that kind off). 0, or -203 for an unknown DID.
LV_API int VXP2P_SetStreamCallback(char* did, VXP2P_StreamCallback cb, void* user);
LV_API int VXP2P_SetRecvMsgCallback(char* did, VXP2P_RecvMsgCallback cb, void* user);
LV_API int VXP2P_SetEventCallback(char* did, VXP2P_EventCallback cb, void* user);

// Hands one block of encoded talk audio to the talk path. 0; -5 (null DID, length below 1 or not
// a multiple the talk codec takes); -207 over 1024 bytes; -208 talk not started; -204 the device
// takes no talk audio in its format; -203 unknown DID.
LV_API int VXP2P_SendTalkData(char* did, const char* data, int length, uint64_t timestampMs);

// For tests only: an observer of every device answer handed to the reply processing (null
// removes it), and the number of stopped channels whose threads have not ended yet.
typedef void (*VXP2P_AnswerHook)(const char* did, int command, const char* data, int length);
LV_API void VXP2P_Testing_SetAnswerHook(VXP2P_AnswerHook hook);
LV_API int VXP2P_Testing_LingeringChannels(void);
// How long a set request waits for its answer before it is reported as "no result" (0: the default).
LV_API void VXP2P_Testing_SetAnswerTimeout(int ms);
// Called on the caller's thread each time a request has been queued for the command thread (null
// removes it): a test holds the caller there to let the answer come back first.
typedef void (*VXP2P_QueuedHook)(void);
LV_API void VXP2P_Testing_SetQueuedHook(VXP2P_QueuedHook hook);

LV_EXTERN_C_END

/*
 * Generates inline forwarding functions that put a library prefix in front of the sdkutil
 * functions, next to type aliases for the shared classes. Two macros stamp out the sets that
 * several prefixes have in common, and the functions written out below them exist under one prefix
 * only. Nothing here holds state, and the forwarders pass arguments and results through unchanged,
 * so the contracts in SdkUtil.h apply to them too.
 */
#pragma once
// Each SDK library calls the shared utility set under its own prefix: pub_ (P2P device library),
// nppub_ (address-device library), pubSCH_ (LAN search), mp4pub_ (RTSP reader). These are thin
// aliases of the one implementation in SdkUtil, not copies.
#include "base/SdkCircleBuf.h"
#include "base/SdkMutex.h"
#include "base/SdkUtil.h"

using VX_Mutex = SdkMutex;
using NP_Mutex = SdkMutex;
using SCH_Mutex = SdkMutex;
using VX_CCircleBuf = SdkCircleBuf;
using NP_CCircleBuf = SdkCircleBuf;

// P is pasted in front of each name, so pub_ yields pub_CreateThread, pub_Sleep and so on.
// DestroyThread has an empty body: it neither ends nor joins a thread, which stays with the holder
// of the pthread_t handle. TRACE_DEBUG drops its arguments, yet they are still evaluated at the
// call.
#define LV_SDK_UTIL_ALIASES(P)                                                                        \
    inline int P##CreateThread(sdkutil::ThreadRoutine r, void* a, int res, int det, uint64_t* id,     \
                               pthread_t* h)                                                           \
    {                                                                                                  \
        return sdkutil::CreateThread(r, a, res, det, id, h);                                           \
    }                                                                                                  \
    inline void P##DestroyThread() {}                                                                  \
    inline void P##Sleep(uint32_t ms) { sdkutil::Sleep(ms); }                                          \
    inline int64_t P##GetTickCount() { return sdkutil::GetTickCount(); }                               \
    inline void P##CloseSocket(int* s) { sdkutil::CloseSocket(s); }                                    \
    template <typename... A>                                                                           \
    inline void P##TRACE_DEBUG(int, const char*, A&&...) {}

// Being a separate macro, it lets a prefix go without the scanners, as pubSCH_ does below.
#define LV_SDK_SCAN_ALIASES(P)                                                                        \
    inline int P##SscanfString(const char* t, const char* k, char* d, size_t n)                        \
    {                                                                                                  \
        return sdkutil::SscanfString(t, k, d, n);                                                      \
    }                                                                                                  \
    inline int P##SscanfInt(const char* t, const char* k, int* r) { return sdkutil::SscanfInt(t, k, r); }

// Expand each macro once per prefix: a repeat would define the same inline functions twice and not
// compile.
LV_SDK_UTIL_ALIASES(pub_)
LV_SDK_UTIL_ALIASES(nppub_)
LV_SDK_UTIL_ALIASES(pubSCH_)
LV_SDK_UTIL_ALIASES(mp4pub_)
LV_SDK_SCAN_ALIASES(pub_)
LV_SDK_SCAN_ALIASES(nppub_)
LV_SDK_SCAN_ALIASES(mp4pub_)

inline int pubSCH_GenRandPort() { return sdkutil::GenRandPort(); }
inline int pubSCH_CreateSocket(int type, const char* addr, int* port, int nonBlocking)
{
    return sdkutil::CreateSocket(type, addr, port, nonBlocking);
}
inline int pubSCH_ReadData(int s, char* buf, int size, sockaddr_in* from, int timeoutMs)
{
    return sdkutil::ReadData(s, buf, size, from, timeoutMs);
}
inline int pubSCH_ReadData2(int s1, int s2, char* buf, int size, sockaddr_in* from, int timeoutMs)
{
    return sdkutil::ReadData2(s1, s2, buf, size, from, timeoutMs);
}
// The result on success is dest itself, so it lives only as long as the caller's buffer.
inline char* pubSCH_GetRegionStr(const char* text, const char* b, const char* e, char* dest, size_t n)
{
    return sdkutil::GetRegionStr(text, b, e, dest, n);
}
inline int64_t nppub_time_str2long(const char* timeText, const char* zoneText)
{
    return sdkutil::TimeStr2Long(timeText, zoneText);
}
inline int nppub_time_long2str_gmt(int64_t seconds, char* buf, size_t size)
{
    return sdkutil::TimeLong2StrGmt(seconds, buf, size);
}

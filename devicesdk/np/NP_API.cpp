/*
 * Thin C-style layer over NP_RTSP: the functions that take an object check the handle and pass the
 * call on to it, turning a null handle into an error code or, in NP_Destroy, skipping the delete.
 * The only state used here is the count of live objects, raised by NP_Create and lowered by
 * NP_Destroy.
 */
#include "devicesdk/np/NP_API.h"

#include <pthread.h>
#include <stdio.h>

#include <atomic>

#include "devicesdk/np/NP_RTSP.h"

namespace {

constexpr int kSdkVersion = 0x00000011;
constexpr const char* kBuildDate = "2017-06-30";
// Fixed when the library is built; nothing interprets it.
constexpr const char* kFingerprint = "LVNP0017ADDRESSDEVICE0HTTPDIGEST0TALKTCP0001";
static_assert(sizeof("LVNP0017ADDRESSDEVICE0HTTPDIGEST0TALKTCP0001") == 45, "fingerprint is 44 characters");

std::atomic<int> g_nObjects_NP{0};
pthread_mutex_t g_lockLog_NP = PTHREAD_MUTEX_INITIALIZER;  // reserved for the (empty) trace sink

}  // namespace

int NP_GetSDKVersion(char* buf, int len)
{
    // The text is 85 characters plus the NUL, well within 220. A smaller buffer is left untouched
    // and the version is still returned.
    if (buf && len >= 220)
        snprintf(buf, size_t(len), "64Bit, BuildTime:%s, fingerprint:%s", kBuildDate, kFingerprint);
    return kSdkVersion;
}

int NP_Create(NP_RTSP** out)
{
    if (!out)
        return NP_ERR_BAD_ARGUMENT;
    (void)g_lockLog_NP;
    *out = new NP_RTSP();
    ++g_nObjects_NP;
    return NP_OK;
}

int NP_Destroy(NP_RTSP** handle)
{
    int left = g_nObjects_NP.load();
    // A failed exchange reloads left, so the test against zero is repeated with the fresh value.
    // Two calls racing on a count of 1 therefore end at 0, not -1.
    while (left > 0 && !g_nObjects_NP.compare_exchange_weak(left, left - 1)) {
    }
    if (handle && *handle)
        delete *handle;
    return g_nObjects_NP.load();
}

int NP_SetStreamCallback(NP_RTSP* handle, NP_StreamCallback cb, void* user)
{
    if (!handle)
        return NP_ERR_BAD_ARGUMENT;
    handle->SetStreamCallback(cb, user);
    return NP_OK;
}

int NP_SetRecvMsgCallback(NP_RTSP* handle, NP_RecvMsgCallback cb, void* user)
{
    if (!handle)
        return NP_ERR_BAD_ARGUMENT;
    handle->SetRecvMsgCallback(cb, user);
    return NP_OK;
}

int NP_SetEventCallback(NP_RTSP* handle, NP_EventCallback cb, void* user)
{
    if (!handle)
        return NP_ERR_BAD_ARGUMENT;
    handle->SetEventCallback(cb, user);
    return NP_OK;
}

int NP_Connect(NP_RTSP* handle, const np_stConnectInfo* info)
{
    if (!handle || !info)
        return NP_ERR_BAD_ARGUMENT;
    return handle->Connect(*info);
}

int NP_Testing_EndedThreads(NP_RTSP* handle)
{
    if (!handle)
        return NP_ERR_BAD_ARGUMENT;
    return handle->endedUnjoinedThreads();
}

int NP_Disconnect(NP_RTSP* handle)
{
    if (!handle)
        return NP_ERR_BAD_ARGUMENT;
    handle->Disconnect();
    return NP_OK;
}

int NP_GetAVParameterSupported(NP_RTSP* handle, np_stAVParameter* out)
{
    if (!handle)
        return NP_ERR_BAD_ARGUMENT;
    // out is passed on unchecked because null is a permitted value for it.
    return handle->GetAVParameterSupported(out);
}

int NP_SendTalkData(NP_RTSP* handle, const char* data, int length, uint64_t timeStamp)
{
    (void)timeStamp;
    if (!handle)
        return NP_ERR_BAD_ARGUMENT;
    // Asked before the data is looked at, so without a connection the caller gets the connection
    // error even for bad data.
    if (!handle->connected())
        return handle->notConnectedResult();
    return handle->SendTalkData(data, length);
}

int NP_SendMsg(NP_RTSP* handle, int msgId, char* payload, int length)
{
    if (!handle)
        return NP_ERR_BAD_ARGUMENT;
    return handle->SendMsg(msgId, payload, length);
}

/*
 * Puts the LAN discovery library behind a QObject. StartSearch registers a C callback with the
 * object as its user pointer; a record then passes through libraryCallback to
 * start_search_callback, which picks a handler by the record's kind, and the handler emits the
 * signal. The registration is state shared with the library, so it is cleared before a search is
 * stopped and before the destructor releases the library.
 */
#include "enrolment/ZQ_SearchDevice.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "devicesdk/search/SCH_Api.h"

namespace {
// The library's callback type differs from the front object's registered function in constness
// and result only.
void libraryCallback(tag_stSCHSearchResp* record, int length, void* user)
{
    // A negative length becomes 0, which the size check refuses; cast directly, -1 would become a
    // huge size and pass it.
    start_search_callback(record, length < 0 ? 0u : unsigned(length), user);
}

void printVersion()
{
    char version[256] = {0};
    const int ver = SCH_GetSdkVer(version, sizeof version);
    version[sizeof version - 1] = 0;
    // One byte per part, highest first: 0x01020304 prints 1.2.3.4.
    printf("VXP2P_API ver=%d.%d.%d.%d, %s\n", ver >> 24 & 0xFF, int(int8_t(ver >> 16)), int(int8_t(ver >> 8)),
           int(int8_t(ver)), version);
    fflush(stdout);
}
}  // namespace

int start_search_callback(const tag_stSCHSearchResp* resp, unsigned int size, void* user)
{
    auto* self = static_cast<ZQ_SearchDevice*>(user);
    if (resp == nullptr || self == nullptr || size < unsigned(SCH_RESULT_RECORD_SIZE))
        return 0;
    // A change answer may exceed the minimum size, but a found record needs exactly its own size
    // and a zero result; other kinds are dropped.
    if (resp->nKind == SCH_KIND_CHANGE_RESULT)
        self->OnReceiveSetDeviceCallBack(resp->nResult);
    else if (resp->nKind == SCH_KIND_FOUND && resp->nResult == 0 && size == unsigned(SCH_FOUND_RECORD_SIZE))
        self->OnReceiveSearchOneDeviceCallBack(resp);
    return 0;
}

ZQ_SearchDevice::ZQ_SearchDevice(QObject* parent) : QObject(parent)
{
    InitSDK();
}

ZQ_SearchDevice::~ZQ_SearchDevice()
{
    SCH_SetCallback(nullptr, nullptr);
    SCH_DeInitialize();
}

void ZQ_SearchDevice::InitSDK()
{
    SCH_Initialize();
    printVersion();
}

void ZQ_SearchDevice::DeInitSDK()
{
    SCH_DeInitialize();
}

int ZQ_SearchDevice::StartSearch(int type)
{
    SCH_SetCallback(nullptr, nullptr);
    SCH_StopSearch();
    SCH_SetCallback(&libraryCallback, this);
    switch (type) {
    case 0:
        return SCH_StartSearch(9);
    case 1: {
        int rc = 0;
        for (int kind : {2, 3, 4, 5})
            rc = SCH_StartSearch(kind);
        return rc;
    }
    case 2:
        return SCH_StartSearch(0);
    default:
        return 0;
    }
}

int ZQ_SearchDevice::StopSearch()
{
    // Unregistered first: a searcher that answers while the others stop calls nobody.
    SCH_SetCallback(nullptr, nullptr);
    return SCH_StopSearch();
}

int ZQ_SearchDevice::GetNetAdapter(tag_MY_ADAPTER_INFO** list, unsigned int count)
{
    if (list == nullptr || *list == nullptr || count == 0)
        return 0;
    // The library always writes up to its own maximum: it fills a buffer of that size here, and
    // the caller's list gets only what it has room for.
    tag_MY_ADAPTER_INFO all[SCH_MAX_ADAPTERS];
    memset(all, 0, sizeof all);
    const int found = SCH_EnumNetAdapter(all);
    // Clamped at both ends: a negative result counts as 0, and 6 adapters found with count 4 give
    // 4.
    const int n = std::min<int>(std::max(found, 0), int(std::min<unsigned>(count, SCH_MAX_ADAPTERS)));
    memcpy(*list, all, sizeof(tag_MY_ADAPTER_INFO) * size_t(n));
    return n;
}

int ZQ_SearchDevice::UpdateDeviceInfo(tag_stSCHSearchResp* resp)
{
    return SCH_Update(resp);
}

void ZQ_SearchDevice::OnReceiveSearchOneDeviceCallBack(const tag_stSCHSearchResp* resp)
{
    // The signal carries a pointer to this local, so receivers must run during the emit, not
    // through a queued connection.
    tag_stSCHSearchResp copy;
    memcpy(&copy, resp, sizeof copy);
    emit signal_SearchOneDevice(&copy);
}

void ZQ_SearchDevice::OnReceiveSetDeviceCallBack(int result)
{
    emit signal_SetDeviceInfoFinished(result);
}

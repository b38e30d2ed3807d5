/*
 * Keeps a bounded copy of the init records behind one mutex and finds the init string for a DID by
 * searching it for each stored prefix in turn.
 */
#include "devicesdk/channel/VX_InitRecords.h"

#include <string.h>

#include <mutex>

namespace {
std::mutex gMutex;
VXP2P_INIT_STR gStored[VXP2P_MAX_INIT_STR];
int gCount = 0;
}  // namespace

void StoreInitRecords(const VXP2P_INIT_STR* records, int count)
{
    std::lock_guard<std::mutex> g(gMutex);
    // A null list or negative count empties the store.
    if (!records || count < 0)
        count = 0;
    if (count > VXP2P_MAX_INIT_STR)
        count = VXP2P_MAX_INIT_STR;
    for (int i = 0; i < count; ++i) {
        gStored[i] = records[i];
        // Both texts end inside their fields, whatever the caller handed in.
        gStored[i].prefix[sizeof(gStored[i].prefix) - 1] = '\0';
        gStored[i].initString[sizeof(gStored[i].initString) - 1] = '\0';
    }
    gCount = count;
}

int StoredInitRecordCount()
{
    std::lock_guard<std::mutex> g(gMutex);
    return gCount;
}

const char* GetInitStrByPref(const char* did)
{
    if (!did)
        return nullptr;
    std::lock_guard<std::mutex> g(gMutex);
    // The stored order decides: with "AB" before "ABC", a DID containing "ABC" gets the record of
    // "AB".
    for (int i = 0; i < gCount; ++i)
        if (strstr(did, gStored[i].prefix) != nullptr)
            return gStored[i].initString;
    return nullptr;
}

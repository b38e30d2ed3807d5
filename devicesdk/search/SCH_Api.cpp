/*
 * Keeps one library-wide set of LAN searchers and forwards what they report to a single user
 * callback. Initialising lists the usable IPv4 adapters, creates the searchers and gives each the
 * adapter list and the same forwarding function; starting, stopping and changing then find a
 * searcher by its kind in a table. Controlling calls run one at a time under the API mutex, while
 * reports pass through a second mutex. Stopping keeps the searchers for another start; only
 * de-initialising deletes them.
 */
#include "devicesdk/search/SCH_Api.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

#include "devicesdk/search/SchSearchers.h"

namespace {

// Kinds index the table directly and the highest is 9. Slots 0, 1 and 6 to 8 stay null, so a slot
// is tested before a searcher is called through it.
constexpr int kSlots = 10;

// --- Library state. g_apiMutex serialises the controlling calls (never taken by a searcher
// thread); g_lockCallback is held while the caller's callback runs.
std::mutex g_apiMutex;
// Stays true after an initialise that found no adapter, so it does not prove that searchers exist.
std::atomic<bool> g_bInitSCH{false};
std::unique_ptr<BaseSearch> g_searchers[kSlots];  // under g_apiMutex
std::vector<BaseSearch::Adapter> g_adapters;      // under g_apiMutex

std::mutex g_lockCallback;
SCH_SearchCallback g_callback = nullptr;  // under g_lockCallback
void* g_callbackUser = nullptr;           // under g_lockCallback

int OnLANSearchCallback(tag_stSCHSearchResp* record, int length, void*)
{
    // Held through the call, so SCH_SetCallback cannot return while the previous callback is still
    // running.
    std::lock_guard<std::mutex> lock(g_lockCallback);
    if (g_callback)
        g_callback(record, length, g_callbackUser);
    return 0;
}

bool anySearcher()
{
    for (const auto& s : g_searchers) {
        if (s)
            return true;
    }
    return false;
}

void deleteSearchers()
{
    // Every searcher is stopped before the first is destroyed, so none is still searching while
    // another is torn down.
    for (auto& s : g_searchers) {
        if (s)
            s->SCH_StopSearch();
    }
    for (auto& s : g_searchers)
        s.reset();
}

}  // namespace

int SCH_GetSdkVer(char* pBuf, int nSize)
{
    if (pBuf && nSize >= 220)
        snprintf(pBuf, static_cast<size_t>(nSize), "Search SDK, 32Bit, BuildTime:2017-05-19 lumivant-sch");
    return 0x201;
}

int SCH_EnumNetAdapter(tag_MY_ADAPTER_INFO* pAdapters)
{
    if (!pAdapters)
        return 0;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        perror("ioctl error");
        return 0;
    }
    int count = 0;
    for (ifaddrs* i = list; i && count < SCH_MAX_ADAPTERS; i = i->ifa_next) {
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !i->ifa_name || !(i->ifa_flags & IFF_UP))
            continue;
        char name[64];
        snprintf(name, sizeof name, "%s", i->ifa_name);
        // An alias such as "eth0:1" is cut to "eth0" and so counts as the same interface in the
        // check below.
        if (char* colon = strchr(name, ':'))
            *colon = '\0';
        // Each interface gives its first IPv4 address only.
        bool taken = false;
        // Only adapters already stored are compared, so an interface whose first address was
        // skipped can still supply a later one.
        for (int k = 0; k < count; ++k)
            taken = taken || strcmp(pAdapters[k].szName, name) == 0;
        if (taken)
            continue;
        const in_addr addr = reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr;
        char ip[INET_ADDRSTRLEN] = "";
        inet_ntop(AF_INET, &addr, ip, sizeof ip);
        if (strcmp(ip, "127.0.0.1") == 0 || strncmp(ip, "169.254", 7) == 0)
            continue;
        if (!i->ifa_netmask || i->ifa_netmask->sa_family != AF_INET)
            continue;
        char mask[INET_ADDRSTRLEN] = "";
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(i->ifa_netmask)->sin_addr, mask, sizeof mask);
        tag_MY_ADAPTER_INFO& a = pAdapters[count];
        memset(&a, 0, sizeof a);
        snprintf(a.szIP, sizeof a.szIP, "%s", ip);
        snprintf(a.szMask, sizeof a.szMask, "%s", mask);
        snprintf(a.szName, sizeof a.szName, "%s", name);
        ++count;
    }
    freeifaddrs(list);
    return count;
}

int SCH_Initialize(void)
{
    std::lock_guard<std::mutex> api(g_apiMutex);
    // A second initialise must not start a second set of searchers on the same fixed ports.
    if (g_bInitSCH && anySearcher())
        return 0;
    // Set before the adapters are known: after SCH_ERR_NO_ADAPTER the library counts as
    // initialised, and a repeat call gets past the check above because no searcher exists.
    g_bInitSCH = true;
    g_adapters.clear();
    tag_MY_ADAPTER_INFO infos[SCH_MAX_ADAPTERS];
    const int n = SCH_EnumNetAdapter(infos);
    for (int i = 0; i < n; ++i) {
        in_addr ip{}, mask{};
        if (inet_pton(AF_INET, infos[i].szIP, &ip) != 1 || inet_pton(AF_INET, infos[i].szMask, &mask) != 1)
            continue;
        g_adapters.push_back({ip.s_addr | ~mask.s_addr, ip.s_addr, mask.s_addr});
    }
    if (g_adapters.empty())
        return SCH_ERR_NO_ADAPTER;
    g_searchers[schproto::kKindMoi] = std::make_unique<BSearch>();
    g_searchers[schproto::kKindDh] = std::make_unique<LSearch>();
    g_searchers[schproto::kKindHds] = std::make_unique<MSearch>();
    g_searchers[schproto::kKindYh] = std::make_unique<XSearch>();
    g_searchers[schproto::kKindP2p] = std::make_unique<P2PSearch>();
    for (auto& s : g_searchers) {
        if (s) {
            s->SCH_SetAdapterList(g_adapters);
            s->SCH_SetCallback(OnLANSearchCallback, nullptr);
        }
    }
    return 0;
}

int SCH_DeInitialize(void)
{
    std::lock_guard<std::mutex> api(g_apiMutex);
    if (g_bInitSCH) {
        g_bInitSCH = false;
        // g_callback is left in place, so a callback set earlier serves again after the next
        // initialise.
        deleteSearchers();
    }
    return 0;
}

int SCH_SetCallback(SCH_SearchCallback pCallback, void* pUser)
{
    std::lock_guard<std::mutex> api(g_apiMutex);
    if (!g_bInitSCH)
        return SCH_ERR_NOT_INITIALIZED;
    {
        // Function and user pointer change together under this lock, so a report never pairs a new
        // callback with an old pointer. The lock order is the API mutex first, then this one.
        std::lock_guard<std::mutex> lock(g_lockCallback);
        g_callback = pCallback;
        g_callbackUser = pUser;
    }
    for (auto& s : g_searchers) {
        if (s)
            s->SCH_SetCallback(OnLANSearchCallback, nullptr);
    }
    return 0;
}

int SCH_StartSearch(int nKind)
{
    std::lock_guard<std::mutex> api(g_apiMutex);
    if (!g_bInitSCH)
        return SCH_ERR_NOT_INITIALIZED;
    // Only the low byte counts: 0x103 starts kind 3. A kind without a searcher, such as 1, meets
    // an empty slot and still returns 0.
    const int kind = nKind & 0xFF;
    if (kind > 9)
        return SCH_ERR_PARAMETER;
    for (int slot = 0; slot < kSlots; ++slot) {
        if ((kind == 0 || kind == slot) && g_searchers[slot])
            g_searchers[slot]->SCH_StartSearch();  // a searcher without a socket just finds nothing
    }
    return 0;
}

int SCH_StopSearch(void)
{
    std::lock_guard<std::mutex> api(g_apiMutex);
    if (!g_bInitSCH)
        return SCH_ERR_NOT_INITIALIZED;
    for (auto& s : g_searchers) {
        if (s)
            s->SCH_StopSearch();
    }
    return 0;
}

int SCH_Update(tag_stSCHSearchResp* pRecord)
{
    std::lock_guard<std::mutex> api(g_apiMutex);
    if (!g_bInitSCH)
        return SCH_ERR_NOT_INITIALIZED;
    // Kind 9 is refused although slot 9 exists, so P2P devices can be found but not changed. What
    // passes is 1 to 8 and stays inside the table.
    if (!pRecord || pRecord->nChangeMask == 0 || pRecord->bNoChange != 0 || pRecord->nSearchKind == 0
        || pRecord->nSearchKind >= 9)
        return SCH_ERR_PARAMETER;
    BaseSearch* s = g_searchers[pRecord->nSearchKind].get();
    if (!s)
        return 0;
    const int rc = s->SCH_Update(*pRecord);
    // A refused record or a search that is not running is told to the caller, who would otherwise
    // wait for a result that cannot come; a failed send is not (the result simply does not come).
    return rc == SCH_ERR_PARAMETER || rc == SCH_ERR_SOCKET ? rc : 0;
}

/*
 * Keeps the process's one search object behind a mutex: a start creates and opens it only when
 * none exists, a stop destroys it.
 */
#include "devicesdk/search/VXP2P_Search.h"

#include <memory>
#include <mutex>

namespace {
std::mutex g_searchMutex;                               // serialises start and stop
std::unique_ptr<VX_CSearchDVS> g_pObjSearch_VXP2P;      // under g_searchMutex
}  // namespace

namespace vxsearch {

int StartSearch(VXP2P_SearchCallback callback, void* user)
{
    std::lock_guard<std::mutex> lock(g_searchMutex);
    if (g_pObjSearch_VXP2P)
        return 0;
    g_pObjSearch_VXP2P = std::make_unique<VX_CSearchDVS>(callback, user);
    g_pObjSearch_VXP2P->Open();
    return 0;
}

int StopSearch()
{
    std::lock_guard<std::mutex> lock(g_searchMutex);
    // The destructor joins the search's threads under the lock, so a new start waits for them.
    g_pObjSearch_VXP2P.reset();
    return 0;
}

}  // namespace vxsearch

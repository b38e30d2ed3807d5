#pragma once
// The P2P device library's LAN search: its two exported entry points (defined with the rest of
// the library's interface in VXP2P_API.cpp, where its initialisation is known) and the one search
// object behind them. The search runs for about two seconds; a new one needs a stop first.
#include "base/SdkExport.h"
#include "devicesdk/search/VX_CSearchDVS.h"

LV_EXTERN_C_BEGIN

// Creates and opens the search when none exists (a search that cannot bind any of the ports
// 6801..6810 finds nothing). The callback gets each answer body (272 bytes) on the search's
// receive thread, one call at a time; it must not call VXP2P_StopSearch. 0, also when a search
// already exists (it is left as it is); -1 while the library is not initialised.
LV_API int VXP2P_StartSearch(VXP2P_SearchCallback callback, void* user);
// Stops and deletes the search; no callback runs after it returns. 0; -1 while the library is not
// initialised (a search then stays until a stop after the next initialisation).
LV_API int VXP2P_StopSearch(void);

LV_EXTERN_C_END

namespace vxsearch {

// The entry points' work without the library's state: start (when no search exists) and stop the
// one search of the process. Both 0.
int StartSearch(VXP2P_SearchCallback callback, void* user);
int StopSearch();

}  // namespace vxsearch

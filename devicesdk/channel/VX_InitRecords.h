#pragma once
// The init records stored by VXP2P_Initialize: the connect step picks the server list of a DID
// by the first record whose prefix occurs in it.
#include "devicesdk/channel/VX_P2PCallbacks.h"

// Replaces the stored records (count 0..17).
void StoreInitRecords(const VXP2P_INIT_STR* records, int count);
int StoredInitRecordCount();
// The init string of the first stored record whose prefix occurs anywhere in did, or nullptr
// (also for a null DID). The text stays valid until the records are replaced.
const char* GetInitStrByPref(const char* did);

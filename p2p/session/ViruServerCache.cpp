/*
 * Keeps resolved addresses in a fixed table: a missed lookup can name a free entry, which store
 * then fills one name and address per call.
 */
#include "p2p/session/ViruServerCache.h"

namespace viru {

bool ServerCache::lookup(const std::string& firstName, int64_t now, sockaddr_in out[3], int* freeEntry) const
{
    *freeEntry = -1;
    for (int i = 0; i < kEntries; ++i) {
        const Entry& e = m_entries[i];
        if (e.name[0] == firstName) {
            // An age of exactly 3600 seconds still counts as valid.
            if (e.time != 0 && now - e.time <= kValidSeconds) {
                for (int k = 0; k < 3; ++k)
                    out[k] = e.addr[k];
                return true;
            }
            return false;
        }
        if (e.isFree() && *freeEntry < 0)
            *freeEntry = i;
    }
    return false;
}

void ServerCache::store(int entry, int k, const std::string& name, const sockaddr_in& addr, int64_t now)
{
    // The -1 of a lookup that met no free entry ends here, with nothing written.
    if (entry < 0 || entry >= kEntries || k < 0 || k > 2)
        return;
    Entry& e = m_entries[entry];
    // One time serves all three addresses, so each store renews the whole entry.
    e.time = now;
    if (name.size() <= kNameMax)
        e.name[k] = name;
    e.addr[k] = addr;
}

void ServerCache::clear()
{
    for (Entry& e : m_entries)
        e = Entry();
}

}  // namespace viru

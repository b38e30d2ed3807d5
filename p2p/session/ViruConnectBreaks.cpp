/*
 * Tracks running connects as records in one vector under one mutex: begin() appends a record and
 * hands out its token, the break calls raise the flag on the records present, broken() reads it
 * and end() erases the record. Nothing lowers a raised flag, so a break holds until end().
 */
#include "p2p/session/ViruConnectBreaks.h"

#include <algorithm>

namespace viru {

uint64_t ConnectBreaks::begin(const std::string& did)
{
    std::lock_guard<std::mutex> lk(m_lock);
    const uint64_t token = m_next++;
    m_entries.push_back(Entry{token, did, false});
    return token;
}

void ConnectBreaks::end(uint64_t token)
{
    std::lock_guard<std::mutex> lk(m_lock);
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), [token](const Entry& e) { return e.token == token; }),
        m_entries.end());
}

bool ConnectBreaks::broken(uint64_t token) const
{
    std::lock_guard<std::mutex> lk(m_lock);
    for (const Entry& e : m_entries)
        if (e.token == token)
            return e.broken;
    // An ended or unknown token reads as not broken.
    return false;
}

int ConnectBreaks::breakAll()
{
    std::lock_guard<std::mutex> lk(m_lock);
    for (Entry& e : m_entries)
        e.broken = true;
    return int(m_entries.size());
}

int ConnectBreaks::breakDid(const std::string& did)
{
    std::lock_guard<std::mutex> lk(m_lock);
    int n = 0;
    for (Entry& e : m_entries)
        if (e.did == did) {
            // A record already broken counts again, so a repeated break returns the same number.
            e.broken = true;
            ++n;
        }
    return n;
}

size_t ConnectBreaks::running() const
{
    std::lock_guard<std::mutex> lk(m_lock);
    return m_entries.size();
}

}  // namespace viru

#pragma once
// The resolution cache of server strings other than the library's own: five entries keyed by the
// first server name, each valid for an hour after it was written. Pure: the caller passes the
// time and guards the cache (ctx().netMutex).
#include <netinet/in.h>

#include <cstdint>
#include <string>

namespace viru {

class ServerCache {
public:
    static constexpr int kEntries = 5;
    static constexpr int64_t kValidSeconds = 3600;
    static constexpr size_t kNameMax = 63;

    struct Entry {
        int64_t time = 0;  // 0: never written
        sockaddr_in addr[3] = {};
        std::string name[3];
        bool isFree() const { return name[0].empty(); }
    };

    // Scans the entries in order. At the first entry whose first name equals firstName: when it is
    // younger than an hour, copies its three addresses into out and returns true. Otherwise (no
    // match, or a match that has expired) returns false with *freeEntry set to the first free entry
    // met before the match, or -1.
    bool lookup(const std::string& firstName, int64_t now, sockaddr_in out[3], int* freeEntry) const;

    // Records that name k of a server string resolved to addr: the entry's time becomes now, name k
    // (only when it has at most 63 characters) and address k are written.
    void store(int entry, int k, const std::string& name, const sockaddr_in& addr, int64_t now);

    void clear();
    const Entry& entry(int i) const { return m_entries[i]; }

private:
    Entry m_entries[kEntries];
};

}  // namespace viru

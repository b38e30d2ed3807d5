#pragma once
// Collects what the LAN-search callback delivers, for the tests to wait on.
#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "devicesdk/records/SchRecords.h"

namespace schtest {

struct Delivery {
    tag_stSCHSearchResp rec;
    int len;
};

class Collector {
public:
    static void callback(tag_stSCHSearchResp* rec, int len, void* user)
    {
        auto* self = static_cast<Collector*>(user);
        if (self->m_closed)
            self->m_afterClose++;
        Delivery d{};
        memcpy(&d.rec, rec, len > 0 && len <= int(sizeof d.rec) ? size_t(len) : 0);
        d.len = len;
        std::lock_guard<std::mutex> lock(self->m_mutex);
        self->m_all.push_back(d);
    }
    std::vector<Delivery> all()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_all;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_all.clear();
    }
    // Found devices of a kind (and with a MAC text, when given).
    std::vector<tag_stSCHSearchResp> found(int kind, const std::string& mac = "")
    {
        std::vector<tag_stSCHSearchResp> out;
        for (const Delivery& d : all()) {
            if (d.len == SCH_FOUND_RECORD_SIZE && d.rec.nKind == SCH_KIND_FOUND && d.rec.nSearchKind == kind
                && (mac.empty() || mac == d.rec.szMac))
                out.push_back(d.rec);
        }
        return out;
    }
    std::vector<Delivery> results()
    {
        std::vector<Delivery> out;
        for (const Delivery& d : all()) {
            if (d.rec.nKind == SCH_KIND_CHANGE_RESULT)
                out.push_back(d);
        }
        return out;
    }
    // From now on every delivery is counted as one that came too late.
    void close() { m_closed = true; }
    void open() { m_closed = false; }
    int afterClose() const { return m_afterClose; }

private:
    std::mutex m_mutex;
    std::vector<Delivery> m_all;
    std::atomic<bool> m_closed{false};
    std::atomic<int> m_afterClose{0};
};

}  // namespace schtest

#pragma once
// The break requests of the connects in progress, one record per connect. A break is aimed either
// at every connect running when it is made (VIRU_Connect_Break) or at the connects to one device
// (VIRU_Connect_Break_DID); a connect that starts later is never touched by an earlier break, and
// starting a connect clears nothing of the others'.
//
// Thread-safe: the connects, their breakers and the tests call it from any thread.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace viru {

class ConnectBreaks {
public:
    // Registers a connect to the device did (its normalised text); the token to test and end it.
    uint64_t begin(const std::string& did);
    // The connect has finished: its record goes.
    void end(uint64_t token);
    // True once a break reached this connect.
    bool broken(uint64_t token) const;
    // Breaks every connect in progress. How many were reached.
    int breakAll();
    // Breaks the connects in progress to this device. How many were reached.
    int breakDid(const std::string& did);
    // Connects in progress.
    size_t running() const;

private:
    struct Entry {
        uint64_t token;
        std::string did;
        bool broken;
    };
    mutable std::mutex m_lock;
    uint64_t m_next = 1;
    std::vector<Entry> m_entries;
};

}  // namespace viru

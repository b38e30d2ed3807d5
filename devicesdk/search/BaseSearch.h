#pragma once
// One searcher of the LAN-search library: a search socket, a send thread that sends the protocol's
// search request a few times, and a receive thread that reads answers, reports each device once per
// search, and hands over the result of a pending network-settings change. The protocols differ
// only in the hooks below; the reading of bytes is in SchProto.
#include <netinet/in.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "devicesdk/records/SchRecords.h"
#include "devicesdk/search/SchProto.h"

class BaseSearch {
public:
    using Callback = int (*)(tag_stSCHSearchResp* record, int length, void* user);

    // One adapter of this computer; addresses in network order.
    struct Adapter {
        uint32_t broadcast;
        uint32_t local;
        uint32_t mask;
    };

    BaseSearch(size_t maxKeys, size_t maxDatagram);
    virtual ~BaseSearch();
    BaseSearch(const BaseSearch&) = delete;
    BaseSearch& operator=(const BaseSearch&) = delete;

    // Called before the first start.
    void SCH_SetAdapterList(const std::vector<Adapter>& adapters);
    void SCH_SetCallback(Callback function, void* user);

    // 0 (also when already running), or -1006 when no search socket can be opened.
    int SCH_StartSearch();
    // Ends the threads within one receive wait at most; no callback runs after it returns. Must not
    // be called from inside the callback.
    int SCH_StopSearch();
    // Sends the protocol's change request built from record. The result of the last send (>= 0),
    // or -1001 when the record is refused (not a device this search found, or values that cannot
    // make a sound request), -1006 when the search is not running.
    virtual int SCH_Update(const tag_stSCHSearchResp& record);

protected:
    // --- The protocol's hooks.
    virtual uint16_t localPort() const = 0;
    // The send thread's work: search requests and adapter sweeps (sendTo, sweeps, pause).
    virtual void sendRounds() = 0;
    virtual schproto::Answer read(const uint8_t* data, size_t len, const sockaddr_in& from,
                                  tag_stSCHSearchResp* rec) = 0;
    // The change request for record and the device's port; false when the record cannot make one.
    virtual bool buildChange(const tag_stSCHSearchResp& record, std::vector<uint8_t>* packet, uint16_t* port)
    {
        return false;
    }
    // A second socket: read by the receive thread together with the search socket
    // (extraOwnThread false), or by a receive thread of its own. -1 when none or when it fails.
    virtual int openExtraSocket() { return -1; }
    virtual bool extraOwnThread() const { return false; }

    // --- For the hooks.
    // Sends from the search socket (or the extra one). 0 or -1.
    int sendTo(const void* data, size_t len, uint32_t addrNet, uint16_t port, bool fromExtra = false);
    int sendTo(const void* data, size_t len, const char* dotted, uint16_t port, bool fromExtra = false);
    // Two sweeps over the adapters' broadcast addresses, to each port in turn.
    void sweeps(const void* data, size_t len, const std::vector<uint16_t>& ports);
    // Sleeps ms or until the search is stopped; false when stopped.
    bool pause(int ms);

    // Where a change goes: the device's own address when it shares a subnet with an adapter of
    // ours; otherwise every broadcast address, as the protocols reach a device on a foreign subnet
    // only that way. Resolved from what this search has seen of the device. False: not seen.
    struct Target {
        bool unicast = false;
        uint32_t device = 0;     // address the device answered from (network order)
    };
    bool resolveTarget(const tag_stSCHSearchResp& record, Target* target);
    // Sends to the target: the device alone, or the group (when given), then the broadcasts.
    int sendChange(const void* data, size_t len, uint16_t port, const Target& target, const char* group,
                   bool limitedBroadcast);
    // Arms the wait for the change result of record's device at target.
    void armPending(const tag_stSCHSearchResp& record, const Target& target);

    int m_sock = -1;       // opened and closed under m_ctlMutex while no thread of ours runs
    int m_extra = -1;
    std::mutex m_ctlMutex;  // serialises start, stop and change; never taken by our threads
    std::atomic<bool> m_running{false};

private:
    struct Seen {
        std::string key;
        uint32_t from;
    };
    struct Pending {
        bool armed = false;
        uint32_t device = 0;
        uint32_t newAddress = 0;
        std::string mac, devId, hdsId;
    };

    void recvLoop(int first, int second);
    void handle(const uint8_t* data, size_t len, const sockaddr_in& from);
    void deliver(tag_stSCHSearchResp* rec, int len);
    bool acceptResult(const tag_stSCHSearchResp& rec, uint32_t from);
    void stopLocked();

    const size_t m_maxKeys;
    const size_t m_maxDatagram;
    std::vector<Adapter> m_adapters;   // set before the first start, read-only afterwards

    std::thread m_sendThread, m_recvThread, m_extraThread;  // under m_ctlMutex
    std::atomic<bool> m_recvAlive{false};

    // --- Guarded by m_stateMutex: written by the receive threads and the controlling calls.
    std::mutex m_stateMutex;
    std::vector<Seen> m_seen;
    Pending m_pending;
    Callback m_callback = nullptr;
    void* m_user = nullptr;

    // Wakes pause() when the search is stopped.
    std::mutex m_pauseMutex;
    std::condition_variable m_pauseCv;
};

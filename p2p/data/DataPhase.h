#pragma once
// The data phase of the ready sessions (library-internal): per slot, one DrwLink and the two
// threads that move datagrams between it and the session's socket. It knows nothing of the session
// table: the table hands it the socket, the peer's address and a test of a sender, and asks it for
// the close marks and the link at the points where a session's data phase starts, is tested,
// drains and ends.
//
// Threading: each session's link has a lock of its own (DataLink), so that sessions never wait for
// one another; the mutex given at construction (the session table's) only guards which link a
// slot holds. Datagrams are sent after the link's lock is released, never under a lock. start,
// finish and forceClose are called without any of these held (they may join threads); closeCode,
// exiting, drained and beginClose take them briefly, so the caller must not hold them; linkLocked
// is called with the table's mutex held.
#include <netinet/in.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "p2p/ViruApi.h"
#include "p2p/data/DrwLink.h"

namespace viru {

// One ready session's link, its own lock and the conditions its readers wait on.
//
// Each channel has a condition of its own, and a reader says how many bytes it still needs before
// it waits: a video reader waiting for a 100 KB frame is woken once when the frame is there, not
// once per datagram, and the readers of the other channels sleep on. A close mark wakes everyone.
struct DataLink {
    // A reader is woken once this much of what it needs is there, even when it needs more: the
    // channel holds back packets ahead of a gap above 128 KB, so waiting for more than it can
    // hold could only end at the read's deadline.
    static constexpr size_t kWakeBytes = 64 * 1024;

    std::mutex lock;  // guards everything below
    std::condition_variable changed[DrwLink::kChannels];  // per channel: data arrived, or a close mark
    DrwLink link;
    // Per channel: readers waiting, and the bytes the last of them still needs (1: any byte).
    int waiting[DrwLink::kChannels] = {};
    size_t need[DrwLink::kChannels] = {};

    // The caller's blocking read of a channel (see DrwLink::blockingRead), called without the lock:
    // it sleeps until what it still needs has come (or kWakeBytes of it), a close mark, or the
    // deadline.
    int read(uint8_t channel, uint8_t* buf, int* len, uint32_t timeoutMs, const std::function<uint64_t()>& nowMs)
    {
        if (channel >= DrwLink::kChannels)
            return DrwLink::kErrInvalidArg;
        std::unique_lock<std::mutex> lk(lock, std::defer_lock);
        size_t needed = 1;
        DrwLink::Waiter w;
        w.lock = [&] { lk.lock(); };
        w.unlock = [&] { lk.unlock(); };
        w.expect = [&](size_t n) { needed = n > 0 ? n : 1; };
        w.wait = [&](uint32_t ms) {
            ++waiting[channel];
            need[channel] = needed;
            changed[channel].wait_for(lk, std::chrono::milliseconds(ms));
            // A reader still waiting there may need less than the one that just woke.
            if (--waiting[channel] > 0)
                need[channel] = 1;
        };
        w.nowMs = nowMs;
        return link.blockingRead(channel, buf, len, timeoutMs, w);
    }

    // The send thread sleeps on this while nothing written waits to be sent or acknowledged
    // (writesIdle()). Acknowledgements of received data do not wake it: while it sleeps, the
    // receive thread, which is the one that made them, makes the ticks that send them, on the same
    // 10 ms grid. A stream coming in then wakes one thread per burst and one per tick instead of
    // also waking the send thread twice for every tick.
    std::condition_variable sendWake;
    bool senderAsleep = false;
    // The ticks of both threads fall on gridOriginMs + k x 10 ms of the monotonic clock (set
    // before the threads start, read-only afterwards).
    uint64_t gridOriginMs = 0;
    // Ticks made by each thread, for tests.
    uint64_t senderTicks = 0;
    uint64_t receiverTicks = 0;

    // Whom what happened to the link wakes, as bits: bit ch for the readers of channel ch for whom
    // what came is enough (or a close), kWakeSender for the send thread when something written
    // waits for it. Under lock; called after everything that changes the link (it takes the
    // link's wake bits).
    static constexpr unsigned kWakeSender = 1u << DrwLink::kChannels;
    unsigned wakesDue()
    {
        unsigned wakes = 0;
        if (senderAsleep && (link.exiting() || !link.writesIdle()))
            wakes |= kWakeSender;
        const uint32_t bits = link.takeWake();
        if (bits == 0)
            return wakes;
        for (int ch = 0; ch < DrwLink::kChannels; ++ch) {
            if (waiting[ch] == 0 || !(bits & (DrwLink::kWakeClose | 1u << ch)))
                continue;
            // Two readers on one channel: each may need something else, so both look each time.
            const size_t enough = waiting[ch] > 1 ? 1 : std::min(need[ch], kWakeBytes);
            if ((bits & DrwLink::kWakeClose) || link.channel(ch).pendingReadBytes() >= enough)
                wakes |= 1u << ch;
        }
        return wakes;
    }
    // Wakes them, preferably after the lock has been released: a thread woken while its waker
    // still holds the lock would only go back to sleep on the lock (a second switch per wake).
    // A waiter that started waiting in between looked at the link after the change, so nothing is
    // missed.
    void notify(unsigned wakes)
    {
        if (wakes & kWakeSender)
            sendWake.notify_one();
        for (int ch = 0; ch < DrwLink::kChannels; ++ch)
            if (wakes & (1u << ch))
                changed[ch].notify_all();
    }
    // Both at once, under the lock (paths that are not hot).
    void wakeReaders() { notify(wakesDue()); }
};

// What the session table needs of a data phase; tests put a stand-in in its place.
class DataPhase {
public:
    // True when a datagram from this address is the session's peer's.
    using PeerCheck = std::function<bool(const sockaddr_in& from)>;

    virtual ~DataPhase() = default;
    // Starts the data threads of a session that has just become ready, on its socket skt, talking
    // to remote. The slot still reads as connecting while this runs (the table publishes the
    // socket after it), so no close or stop can reach threads that are being created. 0, or
    // negative when they could not be started (the connect then fails and frees the slot).
    virtual int start(int handle, int skt, const sockaddr_in& remote, PeerCheck fromPeer) = 0;
    // The close mark of the data phase in the order -20, -13, -12; 0 while it runs or once the
    // caller has closed it (the table reports that close itself).
    virtual int closeCode(int handle) = 0;
    // True once the data phase has ended (time-out, the peer's close, lack of memory, or a close).
    virtual bool exiting(int handle) = 0;
    // True when the peer has acknowledged everything written on every channel.
    virtual bool drained(int handle) = 0;
    // Marks an orderly close begun (writes are refused from now on).
    virtual void beginClose(int handle) = 0;
    // Ends the data phase: its threads are joined and every packet is freed. The table has sent
    // MSG_CLOSE itself already.
    virtual void finish(int handle) = 0;
    // Ends the data phase at once, dropping what the peer has not acknowledged.
    virtual void forceClose(int handle) = 0;
    // The link of the slot's running data phase, or null. Called under the table's mutex.
    virtual std::shared_ptr<DataLink> linkLocked(int handle) const = 0;
};

// The data phase over real sockets.
class SocketDataPhase : public DataPhase {
public:
    // The silence that ends a session is counted in waits divided by divisor (tests shorten it).
    SocketDataPhase(std::mutex& lock, const std::atomic<unsigned>& divisor) : m_lock(lock), m_divisor(divisor) {}

    int start(int handle, int skt, const sockaddr_in& remote, PeerCheck fromPeer) override;
    int closeCode(int handle) override;
    bool exiting(int handle) override;
    bool drained(int handle) override;
    void beginClose(int handle) override;
    void finish(int handle) override;
    void forceClose(int handle) override;
    std::shared_ptr<DataLink> linkLocked(int handle) const override;

private:
    // One slot's data phase. The link is shared with the callers of the interface so that a read
    // still running while its session is closed (and the slot reused) keeps a live object.
    struct Slot {
        // --- Guarded by m_lock (the pointer; the link has its own lock).
        std::shared_ptr<DataLink> link;
        // --- Started by start, joined by finish (both on the caller's thread, never together for
        // one slot: the session table serialises start and close of a slot).
        std::thread sender;
        std::thread receiver;
    };

    std::shared_ptr<DataLink> linkOf(int handle) const;

    std::mutex& m_lock;
    const std::atomic<unsigned>& m_divisor;
    Slot m_slots[VIRU_MAX_SESSIONS];
};

// Milliseconds of the monotonic clock.
uint64_t monoMs();
// Whole seconds of the monotonic clock, from 1 (0 stays free to mean "never").
int64_t monoSeconds();

}  // namespace viru

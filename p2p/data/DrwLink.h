#pragma once
// The data phase of one ready session: its eight channels, the keep-alive, the time-out and the
// close marks. Pure state like DrwChannel, with the time handed in (`now`, milliseconds of any
// steady clock): sendTick() comes on a 10 ms grid (from the send thread, or from the receive thread
// while the send thread sleeps with only acknowledgements to send), the receive thread calls
// the on...() handler of each data-phase message it received from the peer and poll() whenever
// its wait for one ends (at the latest at nextPollAt()); everything to send goes to the DrwOut
// callback. Silence is measured from the last datagram heard, so the rules hold in virtual time
// and at any round trip, and the threads around it keep no timing rules of their own. The caller's Write, Read and Check_Buffer become thin wrappers (see the
// functions below) that take the session mutex, test the handle and, for Read, wait in 10 ms steps.
//
// Threading: every function except the close-mark readers (closeCode(), exiting() and the mark
// getters) must be called under the session mutex. The marks are atomics so that the interface
// functions may test them without the lock.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "p2p/data/DrwChannel.h"

class DrwLink {
public:
    static constexpr int kChannels = 8;
    static constexpr uint32_t kAliveEveryMs = 1000;    // send-side keep-alive period (100 ticks)
    static constexpr uint32_t kSilenceUnitMs = 40;     // the first receive-side keep-alive after this much silence
    static constexpr uint16_t kAliveEveryUnits = 25;   // and then one every 25 units while it lasts
    static constexpr uint16_t kAliveLimit = 7;         // unanswered keep-alives that end the session

    // Result codes shared with the session interface.
    static constexpr int kErrTimeout = -3;
    static constexpr int kErrInvalidArg = -5;
    static constexpr int kErrClosedByRemote = -12;
    static constexpr int kErrClosedByTimeOut = -13;
    static constexpr int kErrClosedByCaller = -14;
    static constexpr int kErrNoMemory = -20;
    static constexpr int kErrWriteQueueFull = -23;

    DrwLink();

    DrwChannel& channel(int ch) { return *m_channels[ch]; }
    const DrwChannel& channel(int ch) const { return *m_channels[ch]; }

    // --- Caller side. A channel outside 0..7, a null buffer or a length below 1 answers -5.
    // Queues len bytes. Returns len, a close code (-14, -20, -13, -12), -23 when the channel's
    // queue cannot take len more bytes (nothing of them is taken, nothing queued before is
    // dropped; the session stays open), or -20 when a packet could not be made (the session is
    // then closed for lack of memory).
    int write(int ch, const uint8_t* data, int len);
    // Bytes still to send or unacknowledged (the partly filled write block not counted) and bytes
    // waiting to be read. Either pointer may be null. Returns 0 or a close code.
    int checkBuffer(int ch, uint32_t* writeSize, uint32_t* readSize) const;
    // What a read answers before it copies anything: 0 to go on, or -14, -20, -13, or -12 when the
    // peer closed and nothing more of the channel can be delivered.
    int readOpenCode(int ch) const;
    // Copies what is next in order, up to capacity bytes.
    size_t read(int ch, uint8_t* into, size_t capacity);
    // True when waiting longer for data of the channel is pointless: closed by the caller or for
    // lack of memory, or closed by the peer or timed out with nothing more deliverable in order.
    bool readEnded(int ch) const;
    // The result of a read that delivered `delivered` of `wanted` bytes; budgetRanOut when the
    // read's wait ran out. A read that delivered bytes never reports a close: 0, or -3 with a
    // partial length; the close is reported by the next read.
    int readResult(int ch, size_t wanted, size_t delivered, bool budgetRanOut) const;

    // How a blocking read waits: the owner's lock of this link, a wait for a change and a
    // millisecond clock. wait(ms) is called with the lock held, releases it while it waits (at
    // most ms, less when woken by new data or a close mark) and returns with it held again.
    struct Waiter {
        std::function<void()> lock;
        std::function<void()> unlock;
        std::function<void(uint32_t ms)> wait;
        std::function<uint64_t()> nowMs;
        // Optional: told, with the lock held and before each wait, how many more bytes the read
        // needs, so that the owner can leave the reader asleep until that much has come.
        std::function<void(size_t need)> expect;
    };
    // The whole read of a session interface, called WITHOUT the lock held: delivers up to *len
    // bytes of the channel in order, waiting while nothing is there, at most timeoutMs (at least
    // 10 ms). On return *len holds the bytes delivered. Returns 0; -3 when the wait ran out (with
    // what came in *len); -5 for a bad argument; -14, -20, -13, or -12 once the peer's close left
    // nothing to deliver.
    int blockingRead(int ch, uint8_t* buf, int* len, uint32_t timeoutMs, const Waiter& w);

    // The silence unit (tests shorten it; the keep-alive rhythm and the time-out scale with it).
    void setSilenceUnitMs(uint32_t ms) { m_silenceUnitMs = ms == 0 ? 1 : ms; }

    // --- Send thread.
    void sendTick(uint64_t now, const DrwOut& out);
    // True when ticks before sendDueAt() would do nothing: no channel has anything written that is
    // unsent or unacknowledged, no acknowledgement is pending, and none is counting arrivals for
    // its acknowledgement hold (that window is timed by the ticks). The link's threads may then sleep until sendDueAt() or
    // until this changes.
    bool sendIdle() const;
    // When the send side's next keep-alive is due, on the clock of sendTick (0 before the first).
    uint64_t sendDueAt() const { return m_nextSendAliveAt; }
    // True when nothing written is waiting to be sent or acknowledged on any channel (the clock has
    // started). Acknowledgements of what arrived may still be pending: a receiving side's ticks
    // then only acknowledge, and the thread that received the data can make them itself.
    bool writesIdle() const { return m_clockStarted && drained(); }

    // --- Receive thread (datagrams from the peer's address only).
    // The silence check: a keep-alive once the peer has been silent for one unit and then every 25
    // units; the seventh unanswered one ends the session (about 6 s of silence).
    void poll(uint64_t now, const DrwOut& out);
    // When poll() has something to do next, on the same clock.
    uint64_t nextPollAt() const { return m_clockStarted ? m_nextSilentAliveAt : 0; }
    // A DRW or DRW-ack whose 4-byte head is missing or bad: ignored, but the peer was heard.
    void onHeard(uint64_t now);
    // data: the bytes after the data head.
    void onDrw(uint64_t now, uint8_t ch, uint16_t index, const uint8_t* data, size_t len, const DrwOut& out);
    // wireIndexes: the bytes after the acknowledgement head, `count` big-endian 16-bit indexes.
    void onDrwAck(uint64_t now, uint8_t ch, uint16_t count, const uint8_t* wireIndexes, size_t wireLen);
    void onAlive(const DrwOut& out);
    // The answer to our keep-alive; it also measures the round trip.
    void onAliveAck(uint64_t now);

    // --- Acknowledgement policy of the receiving side. The peer's sender widens its window only
    // when one acknowledgement carries more than 0.7 x (window + 10) indexes; acknowledging every
    // 10 ms tick splits its packets over many small acknowledgements once the round trip is longer
    // than a tick, and its window never opens. RoundTrip holds received indexes for about one
    // round trip (measured by the keep-alives), so one acknowledgement covers what the sender sent
    // in one round trip; below two ticks of round trip it acknowledges every tick as before.
    enum class AckPolicy { EveryTick, RoundTrip };
    static constexpr uint32_t kMaxAckHoldMs = 400;
    void setAckPolicy(AckPolicy p);
    AckPolicy ackPolicy() const { return m_ackPolicy; }
    // The smoothed round trip in milliseconds, 0 before the first measurement.
    uint32_t roundTripMs() const { return m_srttMs; }
    void onClose();

    // --- Closing.
    // An orderly close: marks the session closed by the caller; the owner then waits (in 10 ms
    // steps, without the lock) until drained() or exiting(), and calls finishClose().
    void beginClose();
    bool drained() const;
    // Sends MSG_CLOSE and stops the data phase.
    void finishClose(const DrwOut& out);
    // Stops at once; unacknowledged data is dropped.
    void forceClose();
    // Frees every packet of every channel (after the threads have ended).
    void clear();

    // --- Marks.
    // The first close mark in the order -14, -20, -13, -12, or 0.
    int closeCode() const;
    bool exiting() const { return m_exit.load(); }
    bool closedByCaller() const { return m_closedByCaller.load(); }
    bool closedNoMemory() const { return m_closedNoMemory.load(); }
    bool closedByTimeOut() const { return m_closedByTimeOut.load(); }
    bool closedByRemote() const { return m_closedByRemote.load(); }

    uint16_t aliveSent() const { return m_aliveSent; }
    // What a reader may wait for, as wake bits: bit ch when data of channel ch became readable in
    // order, kWakeClose when a close mark was set (every reader must look).
    static constexpr uint32_t kWakeClose = 1u << kChannels;
    // The wake bits set since the last call (0: nothing a reader waits for happened), cleared. The
    // owner then wakes the readers concerned.
    uint32_t takeWake()
    {
        const uint32_t w = m_wake;
        m_wake = 0;
        return w;
    }

private:
    void startClock(uint64_t now);
    void applyAckHold();
    void heard(uint64_t now);
    void setNoMemory();
    void setRemoteClosed();
    bool nothingMoreToRead(int ch) const;
    // The one precedence of the close marks: the caller's close, lack of memory, the time-out, the
    // peer's close; 0 for none. For a read of channel readCh (>= 0) the peer's close counts only
    // once nothing more of the channel can be read in order, and so does the time-out when
    // timeOutDrains is set.
    int markCode(int readCh, bool timeOutDrains) const;

    std::array<std::unique_ptr<DrwChannel>, kChannels> m_channels;

    // --- The clock: set by the first call that brings the time.
    bool m_clockStarted = false;
    uint32_t m_silenceUnitMs = kSilenceUnitMs;
    // --- Send side: when the next keep-alive goes out.
    uint64_t m_nextSendAliveAt = 0;
    // --- Receive side: when the next keep-alive for silence goes out, and how many went
    // unanswered.
    uint64_t m_nextSilentAliveAt = 0;
    uint16_t m_aliveSent = 0;
    uint32_t m_wake = 0;  // wake bits, see takeWake()
    // --- Round trip: when our last keep-alive went out (0: none outstanding), the smoothed
    // measurement, and the acknowledgement policy built on it.
    uint64_t m_aliveOutAt = 0;
    bool m_aliveOut = false;
    uint32_t m_srttMs = 0;
    AckPolicy m_ackPolicy = AckPolicy::RoundTrip;

    // --- Written under the session mutex, read anywhere.
    std::atomic<bool> m_exit{false};
    std::atomic<bool> m_closedByCaller{false};
    std::atomic<bool> m_closedNoMemory{false};
    std::atomic<bool> m_closedByTimeOut{false};
    std::atomic<bool> m_closedByRemote{false};
};

#pragma once
// One reliable, ordered data channel of a session, in both directions: no sockets, no threads; the
// time comes with each call. The session's send thread calls tick() every 10 ms, its receive thread feeds onData() and
// onAck(), the caller's Write/Read go through write() and read(); whatever must go out on the wire
// is handed to a DrwOut callback as a DrwDatagram, which the owner serialises and sends.
//
// Not thread-safe: the owner serialises every call (the session mutex).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>

// What one outgoing data-phase datagram carries. Pointers are valid only during the callback.
struct DrwDatagram {
    enum Kind : uint8_t {
        Data,      // MSG_DRW: channel, index, data[len]
        Ack,       // MSG_DRW_ACK: channel, indexes[count]
        Alive,     // MSG_ALIVE
        AliveAck,  // MSG_ALIVE_ACK
        Close,     // MSG_CLOSE
    };
    Kind kind = Data;
    uint8_t channel = 0;
    uint16_t index = 0;
    const uint8_t* data = nullptr;
    uint16_t len = 0;
    const uint16_t* indexes = nullptr;
    uint16_t count = 0;
};
using DrwOut = std::function<void(const DrwDatagram&)>;

// Signed distance from b to a on the 16-bit index ring: positive when a is newer than b. Exactly
// half a ring counts as a - b (positive when a > b).
int32_t drwIndexDistance(uint16_t a, uint16_t b);

class DrwChannel {
public:
    static constexpr size_t kBlockSize = 1024;        // largest packet, write and read block
    static constexpr size_t kMaxInFlight = 256;       // packets in to-send and sent together
    static constexpr size_t kAckListSize = 82;        // pending acknowledgement entries
    static constexpr size_t kMustAck = 79;            // pending entries that force an ack at once
    static constexpr size_t kRecvLimitBytes = 131072; // received bytes above which packets ahead wait
    // Bytes a writer may have queued, in sending or unacknowledged (the write block included). A
    // peer that answers keep-alives but never acknowledges would otherwise let the queue grow
    // without end; well above what the device channel's own throttling (1 MB) lets pile up.
    static constexpr size_t kWriteQueueLimitBytes = 4 * 1024 * 1024;
    static constexpr uint16_t kMaxWindow = 100;
    static constexpr size_t kOpenArrivals = 100;
    static constexpr size_t kClosedArrivals = 60;
    static constexpr uint16_t kWindowSlack = 10;      // unacknowledged packets allowed beyond the window
    // Packets further ahead of the next index to read than a third of the ring are never ours.
    static constexpr int32_t kRecvReach = 0x10000 / 3;

    // What became of a received data packet.
    enum class RecvResult {
        Stored,        // new, kept, acknowledged
        Duplicate,     // already held, acknowledged again
        Old,           // already delivered, acknowledged again
        Empty,         // no data: ignored
        TooLong,       // more than a block: dropped unacknowledged
        FlowControl,   // receive list full and the packet is ahead: dropped unacknowledged
        AckListFull,   // dropped unacknowledged
        TooFar,        // beyond any index the peer can have in flight: dropped unacknowledged
        NoMemory,      // not stored, not acknowledged; the owner closes the session
    };

    explicit DrwChannel(uint8_t channel);
    DrwChannel(const DrwChannel&) = delete;
    DrwChannel& operator=(const DrwChannel&) = delete;

    // --- Writer side.
    // True when len more bytes fit within kWriteQueueLimitBytes.
    bool writeFits(size_t len) const;
    // Queues len bytes: whole blocks become packets at once, the rest waits in the write block for
    // the next tick. False when a packet could not be allocated (packets made before stay queued).
    bool write(const uint8_t* data, size_t len);
    // One send-thread pass: flush the write block, admit packets to sending, send one run within
    // the window, then send the pending acknowledgements. False when the flush found no memory
    // (the write block is kept).
    bool tick(uint64_t now, const DrwOut& out);
    // The peer acknowledged these indexes (host order, count already checked by the owner).
    void onAck(const uint16_t* indexes, size_t count);
    // The peer's keep-alive: resend the two oldest unacknowledged packets.
    void onAlive();

    // --- Reader side.
    // How long received indexes may wait before the tick acknowledges them (0: at the next tick).
    // The acknowledgement still goes at once when kMustAck indexes are pending.
    void setAckHoldMs(uint32_t ms) { m_ackHoldMs = ms; }
    uint32_t ackHoldMs() const { return m_ackHoldMs; }
    // True while the hold needs the ticks: arrivals are being counted for the window that decides
    // whether acknowledgements are held. With nothing counted the ticks would only find empty
    // windows (the first arrival after them starts a new one, see pushAck), so the send thread
    // may sleep.
    bool ackWindowOpen() const { return m_ackHoldMs > 0 && m_arrivals > 0; }
    RecvResult onData(uint64_t now, uint16_t index, const uint8_t* data, size_t len, const DrwOut& out);
    // Copies up to capacity bytes that are next in order; returns how many.
    size_t read(uint8_t* into, size_t capacity);
    // True when read() would deliver at least one byte now.
    bool readable() const;

    // --- State.
    size_t pendingWriteBytes() const;  // queued, in sending or unacknowledged (not the write block)
    size_t pendingReadBytes() const;   // received and not yet read, in order or not
    bool drained() const;              // nothing written is left unacknowledged
    void clear();                      // drops every packet and block (session close)

    uint8_t id() const { return m_channel; }
    uint16_t window() const { return m_window; }
    size_t writeFill() const { return m_writeFill; }
    uint16_t nextWriteIndex() const { return static_cast<uint16_t>(m_nextWriteAbs); }
    uint16_t nextReadIndex() const { return static_cast<uint16_t>(m_nextReadAbs); }
    size_t ackCount() const { return m_ackCount; }
    size_t writeCount() const { return m_write.size(); }
    size_t toSendCount() const { return m_toSend.size(); }
    size_t sentCount() const { return m_sent.size(); }
    size_t recvCount() const { return m_recv.size(); }
    void setWindowForTest(uint16_t w) { m_window = w; }
    // Lets only this many more packet allocations succeed, to exercise the out-of-memory paths.
    void setAllocBudgetForTest(size_t packets) { m_allocBudget = packets; }

private:
    struct Packet {
        uint16_t len = 0;
        std::unique_ptr<uint8_t[]> data;
    };
    // Packets are keyed by an unwrapped 64-bit index; the wire carries its low 16 bits.
    using PacketMap = std::map<uint64_t, Packet>;

    bool makePacket(Packet& p, const uint8_t* data, size_t len);
    bool queueBlock(const uint8_t* data, size_t len);
    void pushAck(uint64_t now, uint16_t index, const DrwOut& out);
    void sendAcks(const DrwOut& out);
    uint64_t oldestInFlight() const;

    const uint8_t m_channel;
    size_t m_allocBudget = SIZE_MAX;

    // Writer side.
    uint8_t m_writeBlock[kBlockSize];
    size_t m_writeFill = 0;
    uint64_t m_nextWriteAbs = 0;
    std::deque<std::pair<uint64_t, Packet>> m_write;  // whole blocks not yet admitted, in order
    PacketMap m_toSend;
    PacketMap m_sent;
    size_t m_inFlightBytes = 0;  // bytes in m_write, m_toSend and m_sent
    uint16_t m_window = 0;

    // Reader side.
    PacketMap m_recv;
    size_t m_recvBytes = 0;
    uint64_t m_nextReadAbs = 0;
    Packet m_readBlock;  // the packet being read
    size_t m_readPos = 0;
    uint16_t m_ackList[kAckListSize];
    size_t m_ackCount = 0;
    uint32_t m_ackHoldMs = 0;
    uint64_t m_firstPendingAt = 0;  // when the oldest pending index came
    // The hold applies while the peer's window looks closed: packets per round trip are counted,
    // and at kOpenArrivals or more (the window is near its ceiling) acknowledgements go every tick
    // again, until the count falls below kClosedArrivals.
    bool m_holding = true;
    size_t m_arrivals = 0;
    uint64_t m_arrivalsSince = 0;
};

/*
 * Turns a byte stream into indexed packets and back, with acknowledgement, resending and an
 * adaptive send window. Written bytes gather in one block, queue in m_write, and tick moves them
 * through m_toSend to m_sent, where they stay until onAck erases them or puts them back as lost.
 * Arriving packets wait in m_recv until read takes them in index order. Indexes are 64-bit inside
 * and 16-bit in datagrams. No lock is taken here, so callers must serialise the calls.
 */
#include "p2p/data/DrwChannel.h"

#include <algorithm>
#include <cstring>
#include <new>

// Signed steps from b16 to a16 the shorter way round the 16-bit ring: 2 against 65534 gives 65536
// - 65534 + 2 = 4, the reverse -4. At exactly half a ring the larger number counts as ahead.
int32_t drwIndexDistance(uint16_t a16, uint16_t b16)
{
    const int32_t a = a16, b = b16, ring = 0x10000, half = ring / 2;
    if (a > b)
        return a - b <= half ? a - b : -(ring - a + b);
    return b - a <= half ? -(b - a) : ring - b + a;
}

DrwChannel::DrwChannel(uint8_t channel) : m_channel(channel) {}

bool DrwChannel::makePacket(Packet& p, const uint8_t* data, size_t len)
{
    if (m_allocBudget == 0)
        return false;
    if (m_allocBudget != SIZE_MAX)
        --m_allocBudget;
    p.data.reset(new (std::nothrow) uint8_t[len]);
    if (!p.data)
        return false;
    std::memcpy(p.data.get(), data, len);
    p.len = static_cast<uint16_t>(len);
    return true;
}

bool DrwChannel::queueBlock(const uint8_t* data, size_t len)
{
    Packet p;
    if (!makePacket(p, data, len))
        return false;
    // The index is used up only once the packet is queued; a failed allocation must not leave a
    // gap, because the peer's reader would stop there.
    m_write.emplace_back(m_nextWriteAbs, std::move(p));
    ++m_nextWriteAbs;
    m_inFlightBytes += len;
    return true;
}

bool DrwChannel::writeFits(size_t len) const
{
    const size_t queued = m_inFlightBytes + m_writeFill;
    return queued <= kWriteQueueLimitBytes && len <= kWriteQueueLimitBytes - queued;
}

bool DrwChannel::write(const uint8_t* data, size_t len)
{
    try {
        // An exactly filled block stays put: with 100 bytes of room, 100 bytes fit, and the next
        // tick or non-empty write queues the block.
        const size_t room = kBlockSize - m_writeFill;
        if (len <= room) {
            std::memcpy(m_writeBlock + m_writeFill, data, len);
            m_writeFill += len;
            return true;
        }
        // Top up the block and queue it, then whole blocks straight from the caller's bytes.
        std::memcpy(m_writeBlock + m_writeFill, data, room);
        if (!queueBlock(m_writeBlock, kBlockSize))
            return false;
        m_writeFill = 0;
        size_t at = room;
        while (len - at >= kBlockSize) {
            if (!queueBlock(data + at, kBlockSize))
                return false;
            at += kBlockSize;
        }
        std::memcpy(m_writeBlock, data + at, len - at);
        m_writeFill = len - at;
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Needs a packet in m_sent or m_toSend; with both empty it would dereference an end iterator.
uint64_t DrwChannel::oldestInFlight() const
{
    if (m_sent.empty())
        return m_toSend.begin()->first;
    if (m_toSend.empty())
        return m_sent.begin()->first;
    return std::min(m_sent.begin()->first, m_toSend.begin()->first);
}

bool DrwChannel::tick(uint64_t now, const DrwOut& out)
{
    bool ok = true;
    try {
        if (m_writeFill > 0) {
            if (queueBlock(m_writeBlock, m_writeFill))
                m_writeFill = 0;
            else
                ok = false;
        }
        while (!m_write.empty() && m_toSend.size() + m_sent.size() < kMaxInFlight) {
            auto& front = m_write.front();
            m_toSend.emplace(front.first, std::move(front.second));
            m_write.pop_front();
        }
    } catch (const std::bad_alloc&) {
        ok = false;
    }

    // One run: the head of the to-send list, then packets with consecutive indexes, while the
    // unacknowledged packets stay within window + slack.
    bool sentAny = false;
    uint16_t last = 0;
    while (!m_toSend.empty()) {
        const uint16_t i = static_cast<uint16_t>(m_toSend.begin()->first);
        if (sentAny && i != static_cast<uint16_t>(last + 1)) {
            // A gap ends the run. If the next index lies further past the oldest unacknowledged
            // packet than window plus slack, the window shrinks by a fifth, say 10 to 8. The
            // 16-bit subtraction survives a wrap: 3 - 65534 gives 5.
            if (!m_sent.empty()) {
                const uint16_t h = static_cast<uint16_t>(m_sent.begin()->first);
                if (static_cast<uint16_t>(i - h) > m_window + kWindowSlack && m_window != 0)
                    m_window = static_cast<uint16_t>(m_window * 0.8);
            }
            break;
        }
        auto node = m_toSend.extract(m_toSend.begin());
        DrwDatagram d;
        d.kind = DrwDatagram::Data;
        d.channel = m_channel;
        d.index = i;
        d.data = node.mapped().data.get();
        d.len = node.mapped().len;
        m_sent.insert(std::move(node));
        out(d);
        last = i;
        sentAny = true;
        // Tested after the send, so a tick with something to send gets at least one packet out
        // even when the window is full.
        if (m_sent.size() > static_cast<size_t>(m_window) + kWindowSlack)
            break;
    }

    // Arrivals are counted over at least m_ackHoldMs + 10, so 40 ms for a hold of 30. Many switch
    // holding off, few switch it on, and a count between the thresholds keeps the present state.
    if (m_ackHoldMs > 0 && now - m_arrivalsSince >= m_ackHoldMs + 10) {
        if (m_arrivals >= kOpenArrivals)
            m_holding = false;
        else if (m_arrivals < kClosedArrivals)
            m_holding = true;
        m_arrivals = 0;
        m_arrivalsSince = now;
    }
    const uint32_t hold = m_holding ? m_ackHoldMs : 0;
    if (m_ackCount > 0 && now - m_firstPendingAt >= hold)
        sendAcks(out);
    return ok;
}

void DrwChannel::onAck(const uint16_t* indexes, size_t count)
{
    // An acknowledgement covering over 70 % of window plus slack grows the window, as 10 to 13;
    // the added 1 lets a window of 0 recover.
    if (count > 0.7 * (m_window + kWindowSlack)) {
        const int grown = static_cast<int>(m_window * 1.2) + 1;
        m_window = static_cast<uint16_t>(std::min<int>(grown, kMaxWindow));
    }
    for (size_t k = 0; k < count; ++k) {
        const uint16_t a = indexes[k];
        if (m_sent.empty() && m_toSend.empty())
            continue;
        // Every packet in sending lies within kMaxInFlight of the oldest one, so the index maps
        // back to one unwrapped index.
        const uint64_t ref = oldestInFlight();
        // With ref 70000, which is 4464 in 16 bits, index 4470 is 6 ahead and gives 70006. An
        // index from before the first packet comes out negative and is skipped.
        const int64_t abs = static_cast<int64_t>(ref) + drwIndexDistance(a, static_cast<uint16_t>(ref));
        if (abs >= 0) {
            // Both lists are searched because a packet taken as lost may still be acknowledged:
            // for indexes 7 then 5, packet 5 is already back in m_toSend.
            for (PacketMap* list : {&m_sent, &m_toSend}) {
                auto it = list->find(static_cast<uint64_t>(abs));
                if (it != list->end()) {
                    m_inFlightBytes -= it->second.len;
                    list->erase(it);
                }
            }
        }
        // A later packet arrived, so the older unacknowledged ones are taken as lost.
        while (!m_sent.empty() && drwIndexDistance(static_cast<uint16_t>(m_sent.begin()->first), a) < 0)
            m_toSend.insert(m_sent.extract(m_sent.begin()));
    }
}

// When the last packets are lost, no later acknowledgement reveals it, so up to two of the oldest
// go back for tick to resend.
void DrwChannel::onAlive()
{
    for (int k = 0; k < 2 && !m_sent.empty(); ++k)
        m_toSend.insert(m_sent.extract(m_sent.begin()));
}

void DrwChannel::sendAcks(const DrwOut& out)
{
    if (m_ackCount == 0)
        return;
    DrwDatagram d;
    d.kind = DrwDatagram::Ack;
    d.channel = m_channel;
    d.indexes = m_ackList;
    d.count = static_cast<uint16_t>(m_ackCount);
    // d points into m_ackList itself, so out must use the indexes before the next pushAck
    // overwrites them.
    m_ackCount = 0;
    out(d);
}

void DrwChannel::pushAck(uint64_t now, uint16_t index, const DrwOut& out)
{
    // The first arrival after a quiet spell in which no tick came (the send thread slept): the
    // ticks would have found each window of it empty and so held acknowledgements; a new window
    // starts here.
    if (m_ackHoldMs > 0 && m_arrivals == 0 && now - m_arrivalsSince >= m_ackHoldMs + 10) {
        m_holding = true;
        m_arrivalsSince = now;
    }
    if (m_ackCount == 0)
        m_firstPendingAt = now;
    ++m_arrivals;
    m_ackList[m_ackCount++] = index;
    if (m_ackCount == kMustAck)
        sendAcks(out);
}

DrwChannel::RecvResult DrwChannel::onData(uint64_t now, uint16_t index, const uint8_t* data, size_t len, const DrwOut& out)
{
    if (len == 0)
        return RecvResult::Empty;
    // The read block holds one block; anything larger is not a packet of this protocol.
    if (len > kBlockSize)
        return RecvResult::TooLong;
    const int32_t d = drwIndexDistance(index, static_cast<uint16_t>(m_nextReadAbs));
    // Over the limit the packet at d == 0 is still taken, since only it lets the reader move on
    // and free memory. Refused packets are not acknowledged, so the peer still holds them to
    // resend.
    if (m_recvBytes > kRecvLimitBytes && d > 0)
        return RecvResult::FlowControl;
    if (m_ackCount >= kAckListSize)
        return RecvResult::AckListFull;
    // The earlier acknowledgement may have been lost; without another the peer would keep
    // resending.
    if (d < 0) {
        pushAck(now, index, out);
        return RecvResult::Old;
    }
    // An index that far ahead cannot be in the peer's send window; storing it would make the list
    // refuse every genuine packet behind it.
    if (d > kRecvReach)
        return RecvResult::TooFar;
    const uint64_t abs = m_nextReadAbs + static_cast<uint64_t>(d);
    if (m_recv.count(abs)) {
        pushAck(now, index, out);
        return RecvResult::Duplicate;
    }
    try {
        Packet p;
        if (!makePacket(p, data, len))
            return RecvResult::NoMemory;
        m_recv.emplace(abs, std::move(p));
    } catch (const std::bad_alloc&) {
        return RecvResult::NoMemory;
    }
    m_recvBytes += len;
    // Acknowledged only once it is held: an acknowledged packet is never sent again.
    pushAck(now, index, out);
    return RecvResult::Stored;
}

size_t DrwChannel::read(uint8_t* into, size_t capacity)
{
    size_t n = 0;
    while (n < capacity) {
        if (m_readPos < m_readBlock.len) {
            const size_t c = std::min(capacity - n, m_readBlock.len - m_readPos);
            std::memcpy(into + n, m_readBlock.data.get() + m_readPos, c);
            m_readPos += c;
            n += c;
            continue;
        }
        // A gap at the head ends the read with a short count, possibly 0, even if later packets
        // are held.
        auto it = m_recv.begin();
        if (it == m_recv.end() || it->first != m_nextReadAbs)
            break;
        m_recvBytes -= it->second.len;
        m_readBlock = std::move(it->second);
        m_recv.erase(it);
        m_readPos = 0;
        ++m_nextReadAbs;
    }
    return n;
}

bool DrwChannel::readable() const
{
    if (m_readPos < m_readBlock.len)
        return true;
    return !m_recv.empty() && m_recv.begin()->first == m_nextReadAbs;
}

size_t DrwChannel::pendingWriteBytes() const
{
    return m_inFlightBytes;
}

// Counts packets held behind a gap too, so it can be above 0 while readable() is false.
size_t DrwChannel::pendingReadBytes() const
{
    return m_recvBytes + (m_readBlock.len - m_readPos);
}

bool DrwChannel::drained() const
{
    return m_writeFill == 0 && m_write.empty() && m_toSend.empty() && m_sent.empty();
}

// Indexes, window and hold state stay as they were: this frees the packets but does not restart
// the numbering.
void DrwChannel::clear()
{
    m_write.clear();
    m_toSend.clear();
    m_sent.clear();
    m_recv.clear();
    m_inFlightBytes = 0;
    m_recvBytes = 0;
    m_writeFill = 0;
    m_readBlock = Packet();
    m_readPos = 0;
    m_ackCount = 0;
}

/*
 * Runs the data phase of one session over eight channels, as plain state that is told the time and
 * sends through a callback. Outgoing bytes go from write() into a channel and leave in sendTick();
 * incoming datagrams go through the handlers into a channel, set wake bits and are fetched by
 * blockingRead(). Any datagram that shows life resets the count of unanswered keep-alives, which
 * poll() raises until it ends the session. The ways to end share the close marks, and markCode()
 * turns these into one result code. Once m_exit is set, ticks, polls and data handlers do nothing
 * more.
 */
#include "p2p/data/DrwLink.h"

#include <algorithm>

DrwLink::DrwLink()
{
    for (int ch = 0; ch < kChannels; ++ch)
        m_channels[ch] = std::make_unique<DrwChannel>(static_cast<uint8_t>(ch));
}

int DrwLink::markCode(int readCh, bool timeOutDrains) const
{
    if (m_closedByCaller.load())
        return kErrClosedByCaller;
    if (m_closedNoMemory.load())
        return kErrNoMemory;
    // With no channel given (-1) this is true, so the peer's close counts at once. For a read of
    // channel 2 that still has readable bytes it is false, and the result stays 0 until they are
    // taken.
    const bool drained = readCh < 0 || nothingMoreToRead(readCh);
    if (m_closedByTimeOut.load() && (drained || !timeOutDrains))
        return kErrClosedByTimeOut;
    if (m_closedByRemote.load() && drained)
        return kErrClosedByRemote;
    return 0;
}

int DrwLink::closeCode() const { return markCode(-1, false); }

void DrwLink::setNoMemory()
{
    // The reason is marked before m_exit, so a thread that sees exiting() without the lock also
    // finds a non-zero close code.
    m_closedNoMemory = true;
    m_exit = true;
    m_wake |= kWakeClose;
}

void DrwLink::setRemoteClosed()
{
    m_closedByRemote = true;
    m_exit = true;
    m_wake |= kWakeClose;
}

void DrwLink::startClock(uint64_t now)
{
    // Either the send or the receive side may bring the first time; later calls must not move the
    // deadlines already running.
    if (m_clockStarted)
        return;
    m_clockStarted = true;
    // Due immediately, so the first tick sends a keep-alive, which also yields the first
    // round-trip sample.
    m_nextSendAliveAt = now;
    m_nextSilentAliveAt = now + m_silenceUnitMs;
}

void DrwLink::heard(uint64_t now)
{
    startClock(now);
    m_nextSilentAliveAt = now + m_silenceUnitMs;
    m_aliveSent = 0;
}

namespace {

bool validChannel(int ch)
{
    return ch >= 0 && ch < DrwLink::kChannels;
}

}  // namespace

int DrwLink::write(int ch, const uint8_t* data, int len)
{
    if (!validChannel(ch) || !data || len <= 0)
        return kErrInvalidArg;
    if (const int code = closeCode())
        return code;
    // Checked for the whole length before anything is queued, so a full queue refuses the write
    // entirely and the caller can repeat it unchanged.
    if (!m_channels[ch]->writeFits(static_cast<size_t>(len)))
        return kErrWriteQueueFull;
    if (!m_channels[ch]->write(data, static_cast<size_t>(len))) {
        setNoMemory();
        return kErrNoMemory;
    }
    return len;
}

int DrwLink::checkBuffer(int ch, uint32_t* writeSize, uint32_t* readSize) const
{
    if (!validChannel(ch))
        return kErrInvalidArg;
    if (const int code = closeCode())
        return code;
    if (writeSize)
        *writeSize = static_cast<uint32_t>(m_channels[ch]->pendingWriteBytes());
    if (readSize)
        *readSize = static_cast<uint32_t>(m_channels[ch]->pendingReadBytes());
    return 0;
}

bool DrwLink::nothingMoreToRead(int ch) const
{
    // Data held behind a missing packet does not count as readable, so after a close a reader does
    // not wait for a gap to fill.
    return !m_channels[ch]->readable();
}

int DrwLink::readOpenCode(int ch) const
{
    if (!validChannel(ch))
        return kErrInvalidArg;
    // After the peer's close, what arrived in order is still delivered.
    return markCode(ch, false);
}

size_t DrwLink::read(int ch, uint8_t* into, size_t capacity)
{
    return validChannel(ch) && into ? m_channels[ch]->read(into, capacity) : 0;
}

bool DrwLink::readEnded(int ch) const
{
    return !validChannel(ch) || markCode(ch, true) != 0;
}

int DrwLink::readResult(int ch, size_t wanted, size_t delivered, bool budgetRanOut) const
{
    if (!validChannel(ch))
        return kErrInvalidArg;
    // Callers keep the bytes of a -3 but drop those of any other failure, so bytes delivered
    // come with 0 (or -3 when fewer than wanted came before the wait ran out).
    if (delivered > 0)
        return delivered < wanted && budgetRanOut ? kErrTimeout : 0;
    if (budgetRanOut)
        return kErrTimeout;
    const int code = markCode(ch, true);
    // Without a close mark, an empty read is reported as a time-out even if its wait did not run
    // out.
    return code != 0 ? code : kErrTimeout;
}

int DrwLink::blockingRead(int ch, uint8_t* buf, int* len, uint32_t timeoutMs, const Waiter& w)
{
    if (!validChannel(ch) || !buf || !len || *len <= 0)
        return kErrInvalidArg;
    const size_t want = static_cast<size_t>(*len);
    // A short wait still looks once more after one step.
    const uint64_t deadline = w.nowMs() + (timeoutMs < 10 ? 10 : timeoutMs);
    w.lock();
    // A timed-out session refuses a new read even if bytes remain, while the loop below, through
    // readEnded(), lets a read already under way drain them.
    int rc = readOpenCode(ch);
    if (rc != 0) {
        w.unlock();
        *len = 0;
        return rc;
    }
    size_t delivered = read(ch, buf, want);
    bool ranOut = false;
    while (delivered < want && !readEnded(ch)) {
        const uint64_t now = w.nowMs();
        if (now >= deadline) {
            ranOut = true;
            break;
        }
        // Woken by new data or a close mark; the deadline is measured on the clock, so waits
        // that overrun (a loaded machine) never stretch the read.
        if (w.expect)
            w.expect(want - delivered);
        // The check above keeps now below the deadline, so the unsigned difference cannot wrap.
        w.wait(static_cast<uint32_t>(deadline - now));
        delivered += read(ch, buf + delivered, want - delivered);
    }
    *len = static_cast<int>(delivered);
    rc = readResult(ch, want, delivered, ranOut);
    w.unlock();
    return rc;
}

void DrwLink::sendTick(uint64_t now, const DrwOut& out)
{
    startClock(now);
    if (m_exit.load())
        return;
    if (now >= m_nextSendAliveAt) {
        DrwDatagram d;
        d.kind = DrwDatagram::Alive;
        out(d);
        m_aliveOutAt = now;
        m_aliveOut = true;
        // After a stall the rhythm restarts rather than bursting to catch up.
        m_nextSendAliveAt += kAliveEveryMs;
        // For example, due at 1000 and ticked at 1005, the next is at 2000; ticked at 3500
        // instead, 2000 has passed and the next is at 4500.
        if (m_nextSendAliveAt <= now)
            m_nextSendAliveAt = now + kAliveEveryMs;
    }
    for (auto& c : m_channels) {
        if (!c->tick(now, out))
            setNoMemory();
    }
}

bool DrwLink::sendIdle() const
{
    // Before the first tick or datagram the opening keep-alive has not gone out, so the send
    // thread must not sleep yet.
    if (!m_clockStarted)
        return false;
    for (const auto& c : m_channels) {
        if (!c->drained() || c->writeFill() > 0 || c->ackCount() > 0 || c->ackWindowOpen())
            return false;
    }
    return true;
}

void DrwLink::poll(uint64_t now, const DrwOut& out)
{
    startClock(now);
    if (m_exit.load() || now < m_nextSilentAliveAt)
        return;
    DrwDatagram d;
    d.kind = DrwDatagram::Alive;
    out(d);
    // An answer is matched with the latest keep-alive of either side's rhythm: a lost one must
    // not let a later answer measure from its time.
    m_aliveOutAt = now;
    m_aliveOut = true;
    // With the 40 ms unit and prompt polls, keep-alives go out 40, 1040 and so on up to 6040 ms
    // after the peer was last heard; the seventh is sent and ends the session in the same call.
    if (++m_aliveSent >= kAliveLimit) {
        m_closedByTimeOut = true;
        m_exit = true;
        m_wake |= kWakeClose;
    }
    const uint64_t every = uint64_t(m_silenceUnitMs) * kAliveEveryUnits;
    m_nextSilentAliveAt += every;
    if (m_nextSilentAliveAt <= now)
        m_nextSilentAliveAt = now + every;
}

void DrwLink::onHeard(uint64_t now)
{
    heard(now);
}

void DrwLink::onDrw(uint64_t now, uint8_t ch, uint16_t index, const uint8_t* data, size_t len, const DrwOut& out)
{
    if (m_exit.load())
        return;
    heard(now);
    // A channel number out of range ends the session as if the peer had closed it, and must be
    // caught before it indexes m_channels.
    if (ch >= kChannels) {
        setRemoteClosed();
        return;
    }
    const DrwChannel::RecvResult r = m_channels[ch]->onData(now, index, data, len, out);
    // Readers are woken only when bytes can be delivered in order: if index 5 arrives while 4 is
    // missing and nothing else is readable, the wake waits for 4.
    if (r == DrwChannel::RecvResult::NoMemory)
        setNoMemory();
    else if (r == DrwChannel::RecvResult::Stored && m_channels[ch]->readable())
        m_wake |= 1u << ch;
}

void DrwLink::onDrwAck(uint64_t now, uint8_t ch, uint16_t count, const uint8_t* wireIndexes, size_t wireLen)
{
    if (m_exit.load())
        return;
    heard(now);
    // The count must describe exactly the indexes that follow.
    if (wireLen != 2u * count || (count > 0 && !wireIndexes))
        return;
    // At most 81 indexes pass, which also keeps the loop within the local array. A length mismatch
    // was merely ignored above, but a well-formed message with too many closes the session.
    if (ch >= kChannels || count >= DrwChannel::kAckListSize) {
        setRemoteClosed();
        return;
    }
    uint16_t indexes[DrwChannel::kAckListSize];
    // Indexes arrive high byte first: bytes 1 and 2 give 258.
    for (size_t k = 0; k < count; ++k)
        indexes[k] = static_cast<uint16_t>(wireIndexes[2 * k] << 8 | wireIndexes[2 * k + 1]);
    m_channels[ch]->onAck(indexes, count);
}

void DrwLink::onAlive(const DrwOut& out)
{
    if (m_exit.load())
        return;
    // Only the count restarts; the time of the next keep-alive for silence is left as it was.
    m_aliveSent = 0;
    DrwDatagram d;
    d.kind = DrwDatagram::AliveAck;
    out(d);
    for (auto& c : m_channels)
        c->onAlive();
}

void DrwLink::onAliveAck(uint64_t now)
{
    if (m_exit.load())
        return;
    m_aliveSent = 0;
    // Without an outstanding keep-alive there is nothing to measure from, and an earlier time
    // would wrap the subtraction below.
    if (!m_aliveOut || now < m_aliveOutAt)
        return;
    m_aliveOut = false;
    const uint64_t sample = now - m_aliveOutAt;
    const uint32_t rtt = static_cast<uint32_t>(sample > 60000 ? 60000 : sample);
    // The first sample is taken whole, later ones weigh one eighth: 80 ms followed by a sample of
    // 160 gives (560 + 160) / 8 = 90.
    m_srttMs = m_srttMs == 0 ? rtt : (7 * m_srttMs + rtt) / 8;
    applyAckHold();
}

void DrwLink::setAckPolicy(AckPolicy p)
{
    m_ackPolicy = p;
    applyAckHold();
}

void DrwLink::applyAckHold()
{
    // The tick that acknowledges comes up to one tick after the hold ends, so the hold is one
    // tick shorter than the round trip; below two ticks it is nothing at all.
    constexpr uint32_t kTick = 10;
    // A round trip of 80 ms gives a hold of 70, 19 ms gives none, and 500 ms is capped at 400.
    uint32_t hold = 0;
    if (m_ackPolicy == AckPolicy::RoundTrip && m_srttMs >= 2 * kTick)
        hold = std::min<uint32_t>(m_srttMs - kTick, kMaxAckHoldMs);
    for (auto& c : m_channels)
        c->setAckHoldMs(hold);
}

void DrwLink::onClose()
{
    if (m_exit.load())
        return;
    setRemoteClosed();
}

void DrwLink::beginClose()
{
    // m_exit stays clear, so ticks and acknowledgements go on until the queued data has drained,
    // while new writes are already refused.
    m_closedByCaller = true;
    m_wake |= kWakeClose;
}

bool DrwLink::drained() const
{
    for (const auto& c : m_channels) {
        if (!c->drained())
            return false;
    }
    return true;
}

void DrwLink::finishClose(const DrwOut& out)
{
    DrwDatagram d;
    d.kind = DrwDatagram::Close;
    out(d);
    m_exit = true;
    m_wake |= kWakeClose;
}

void DrwLink::forceClose()
{
    m_closedByCaller = true;
    m_exit = true;
    m_wake |= kWakeClose;
}

void DrwLink::clear()
{
    for (auto& c : m_channels)
        c->clear();
}

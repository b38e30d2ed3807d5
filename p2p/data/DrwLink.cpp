#include "p2p/data/DrwLink.h"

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
    m_closedNoMemory = true;
    m_exit = true;
}

void DrwLink::setRemoteClosed()
{
    m_closedByRemote = true;
    m_exit = true;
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
    return code != 0 ? code : kErrTimeout;
}

int DrwLink::blockingRead(int ch, uint8_t* buf, int* len, uint32_t timeoutMs, const Waiter& w)
{
    if (!validChannel(ch) || !buf || !len || *len <= 0)
        return kErrInvalidArg;
    const size_t want = static_cast<size_t>(*len);
    const uint64_t start = w.nowMs();
    w.lock();
    int rc = readOpenCode(ch);
    size_t delivered = 0;
    if (rc == 0)
        delivered = read(ch, buf, want);
    w.unlock();
    if (rc != 0) {
        *len = 0;
        return rc;
    }
    // A short wait still looks once more after one step.
    int64_t budget = delivered < want && timeoutMs < 10 ? 10 : timeoutMs;
    bool ranOut = false;
    while (delivered < want) {
        if (budget < 10) {
            ranOut = true;
            break;
        }
        w.lock();
        delivered += read(ch, buf + delivered, want - delivered);
        const bool ended = readEnded(ch);
        w.unlock();
        if (delivered == want || ended)
            break;
        w.sleepMs(10);
        budget -= 10;
        // Sleeps that overrun (a loaded machine) must not stretch the wait without end.
        if (w.nowMs() - start > (uint64_t(timeoutMs) / 1000 + 1) * 1000)
            budget = 0;
    }
    *len = static_cast<int>(delivered);
    w.lock();
    rc = readResult(ch, want, delivered, ranOut);
    w.unlock();
    return rc;
}

void DrwLink::sendTick(const DrwOut& out)
{
    if (m_exit.load())
        return;
    if (m_tick % kAliveEveryTicks == 0) {
        DrwDatagram d;
        d.kind = DrwDatagram::Alive;
        out(d);
    }
    ++m_tick;
    for (auto& c : m_channels) {
        if (!c->tick(out))
            setNoMemory();
    }
}

void DrwLink::onIdle(const DrwOut& out)
{
    if (m_exit.load())
        return;
    if (m_silentWaits % kAliveEveryWaits == 0) {
        DrwDatagram d;
        d.kind = DrwDatagram::Alive;
        out(d);
        if (++m_aliveSent >= kAliveLimit) {
            m_closedByTimeOut = true;
            m_exit = true;
        }
    }
    ++m_silentWaits;
}

void DrwLink::onHeard()
{
    m_silentWaits = 0;
    m_aliveSent = 0;
}

void DrwLink::onDrw(uint8_t ch, uint16_t index, const uint8_t* data, size_t len, const DrwOut& out)
{
    if (m_exit.load())
        return;
    m_silentWaits = 0;
    m_aliveSent = 0;
    if (ch >= kChannels) {
        setRemoteClosed();
        return;
    }
    if (m_channels[ch]->onData(index, data, len, out) == DrwChannel::RecvResult::NoMemory)
        setNoMemory();
}

void DrwLink::onDrwAck(uint8_t ch, uint16_t count, const uint8_t* wireIndexes, size_t wireLen)
{
    if (m_exit.load())
        return;
    m_silentWaits = 0;
    m_aliveSent = 0;
    // The count must describe exactly the indexes that follow.
    if (wireLen != 2u * count || (count > 0 && !wireIndexes))
        return;
    if (ch >= kChannels || count >= DrwChannel::kAckListSize) {
        setRemoteClosed();
        return;
    }
    uint16_t indexes[DrwChannel::kAckListSize];
    for (size_t k = 0; k < count; ++k)
        indexes[k] = static_cast<uint16_t>(wireIndexes[2 * k] << 8 | wireIndexes[2 * k + 1]);
    m_channels[ch]->onAck(indexes, count);
}

void DrwLink::onAlive(const DrwOut& out)
{
    if (m_exit.load())
        return;
    m_aliveSent = 0;
    DrwDatagram d;
    d.kind = DrwDatagram::AliveAck;
    out(d);
    for (auto& c : m_channels)
        c->onAlive();
}

void DrwLink::onAliveAck()
{
    if (m_exit.load())
        return;
    m_aliveSent = 0;
}

void DrwLink::onClose()
{
    if (m_exit.load())
        return;
    setRemoteClosed();
}

void DrwLink::beginClose()
{
    m_closedByCaller = true;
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
}

void DrwLink::forceClose()
{
    m_closedByCaller = true;
    m_exit = true;
}

void DrwLink::clear()
{
    for (auto& c : m_channels)
        c->clear();
}

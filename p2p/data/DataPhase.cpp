// The data phase of the ready sessions: one DrwLink per slot and its send and receive threads. The
// link holds every decision and every timing rule; the threads here only move datagrams between it
// and the session's socket and tell it the time.
#include "p2p/data/DataPhase.h"

#include <errno.h>
#include <limits.h>
#include <poll.h>
#include <string.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "p2p/wire/ViruProto.h"
#include "p2p/wire/ViruSocket.h"
#include "p2p/wire/ViruWire.h"

namespace viru {

uint64_t monoMs()
{
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

int64_t monoSeconds() { return int64_t(monoMs() / 1000) + 1; }

namespace {

enum : uint32_t {
    kSendTickMs = 10,
    kPollFallbackMs = 40,  // longest receive wait when the link has nothing due earlier
};

// The data phase's two periods. The silence unit, which counts the silence that ends a session,
// is divided by the test time divisor (at least 1 ms); the send tick keeps its rhythm, so that a
// shortened test does not also multiply the work of every session.
struct Periods {
    uint32_t tickMs;
    uint32_t silenceUnitMs;
};

Periods periods(unsigned divisor)
{
    const auto scaled = [divisor](uint32_t ms) {
        const uint32_t v = divisor > 1 ? ms / divisor : ms;
        return v == 0 ? 1u : v;
    };
    return Periods{kSendTickMs, scaled(DrwLink::kSilenceUnitMs)};
}

// What the link hands out while its lock is held, serialised into one buffer and sent once the
// lock is released: a send that stalls then holds back nobody but this thread.
class Outbox {
public:
    DrwOut collector()
    {
        return [this](const DrwDatagram& d) { add(d); };
    }
    void flush(int skt, sockaddr_in to)
    {
        for (const auto& span : m_spans)
            SendMessage(m_bytes.data() + span.first, span.second, skt, &to);
        m_bytes.clear();
        m_spans.clear();
    }

private:
    void add(const DrwDatagram& d)
    {
        uint8_t type = 0;
        size_t payload = 0;
        switch (d.kind) {
        case DrwDatagram::Data:
            type = MSG_DRW;
            payload = VIRU_DRW_HEADER_SIZE + d.len;
            break;
        case DrwDatagram::Ack:
            type = MSG_DRW_ACK;
            payload = VIRU_DRW_HEADER_SIZE + 2 * size_t(d.count);
            break;
        case DrwDatagram::Alive: type = MSG_ALIVE; break;
        case DrwDatagram::AliveAck: type = MSG_ALIVE_ACK; break;
        case DrwDatagram::Close: type = MSG_CLOSE; break;
        }
        if (VIRU_HEADER_SIZE + payload > VIRU_MAX_DATAGRAM_SIZE)
            return;
        const size_t at = m_bytes.size();
        m_bytes.resize(at + VIRU_HEADER_SIZE + payload);
        uint8_t* p = m_bytes.data() + at;
        VIRU_Proto_Write_Header(p, type, uint16_t(payload));
        uint8_t* body = p + VIRU_HEADER_SIZE;
        if (d.kind == DrwDatagram::Data) {
            VIRU_DRW_Write_Header(body, d.channel, d.index);
            if (d.len > 0)
                memcpy(body + VIRU_DRW_HEADER_SIZE, d.data, d.len);
        } else if (d.kind == DrwDatagram::Ack) {
            VIRU_DRWAck_Write_Header(body, d.channel, d.count);
            for (uint16_t i = 0; i < d.count; ++i) {
                body[VIRU_DRW_HEADER_SIZE + 2 * i] = uint8_t(d.indexes[i] >> 8);
                body[VIRU_DRW_HEADER_SIZE + 2 * i + 1] = uint8_t(d.indexes[i]);
            }
        }
        m_spans.emplace_back(at, VIRU_HEADER_SIZE + payload);
    }

    std::vector<uint8_t> m_bytes;
    std::vector<std::pair<size_t, size_t>> m_spans;
};

// The first tick of the grid after now.
uint64_t nextGridTick(uint64_t origin, uint64_t now, uint32_t tickMs)
{
    if (now < origin)
        return origin;
    return origin + ((now - origin) / tickMs + 1) * tickMs;
}

void sendThread(Periods t, std::shared_ptr<DataLink> box, int skt, sockaddr_in remote)
{
    Outbox outbox;
    const DrwOut out = outbox.collector();
    using Clock = std::chrono::steady_clock;
    const auto tick = std::chrono::milliseconds(t.tickMs);
    auto next = Clock::time_point(std::chrono::milliseconds(box->gridOriginMs));
    while (!box->link.exiting()) {
        {
            // With nothing written to send or to see acknowledged the thread sleeps until its
            // keep-alive is due or a write or a close wakes it (wakesDue), instead of ticking for
            // nothing a hundred times a second; the receive thread meanwhile ticks for the
            // acknowledgements of what it receives.
            std::unique_lock<std::mutex> lk(box->lock);
            if (box->link.writesIdle()) {
                const uint64_t due = box->link.sendDueAt();
                const uint64_t nowMs = monoMs();
                const auto until = Clock::now() + std::chrono::milliseconds(due > nowMs ? due - nowMs : 0);
                box->senderAsleep = true;
                box->sendWake.wait_until(lk, until, [&] { return box->link.exiting() || !box->link.writesIdle(); });
                box->senderAsleep = false;
            }
        }
        // Ticks keep their 10 ms rhythm: after a sleep or a stall (a loaded machine) the next
        // tick is the next one of the rhythm, never a burst of the ticks missed.
        next += tick;
        const auto now = Clock::now();
        if (next < now)
            next += ((now - next) / tick + 1) * tick;
        std::this_thread::sleep_until(next);
        unsigned wakes;
        {
            std::lock_guard<std::mutex> lk(box->lock);
            box->link.sendTick(monoMs(), out);
            ++box->senderTicks;
            wakes = box->wakesDue();
        }
        box->notify(wakes);
        outbox.flush(skt, remote);
    }
}

// Datagrams taken from the socket at one go. A video frame comes as a burst of datagrams; taking
// the burst at once costs one wake of this thread, one lock of the link and one wake of the reader
// for all of it instead of for each datagram.
constexpr unsigned kRecvBatch = 32;

class RecvBatch {
public:
    RecvBatch() : m_bytes(kRecvBatch * VIRU_MAX_DATAGRAM_SIZE)
    {
        for (unsigned i = 0; i < kRecvBatch; ++i) {
            m_iov[i].iov_base = m_bytes.data() + i * VIRU_MAX_DATAGRAM_SIZE;
            m_iov[i].iov_len = VIRU_MAX_DATAGRAM_SIZE;
        }
    }
    // Waits at most waitMs for the socket to become readable, then takes what it holds, up to
    // kRecvBatch datagrams, without waiting again. The number taken (0: none came), or -1 when
    // the wait or the receive failed.
    int receive(int skt, uint32_t waitMs)
    {
        pollfd pfd{skt, POLLIN, 0};
        const int r = poll(&pfd, 1, int(std::min<uint32_t>(waitMs, INT_MAX)));
        if (r < 0)
            return errno == EINTR ? 0 : -1;
        if (r == 0)
            return 0;
        for (unsigned i = 0; i < kRecvBatch; ++i) {
            memset(&m_from[i], 0, sizeof m_from[i]);
            m_msgs[i] = mmsghdr{};
            m_msgs[i].msg_hdr.msg_name = &m_from[i];
            m_msgs[i].msg_hdr.msg_namelen = sizeof m_from[i];
            m_msgs[i].msg_hdr.msg_iov = &m_iov[i];
            m_msgs[i].msg_hdr.msg_iovlen = 1;
        }
        const int n = recvmmsg(skt, m_msgs, kRecvBatch, MSG_DONTWAIT, nullptr);
        if (n < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? 0 : -1;
        return n;
    }
    // Datagram i of the last receive: its bytes (at most VIRU_MAX_DATAGRAM_SIZE; a longer one was
    // cut, and fails the size check of its head), their number and the sender.
    const uint8_t* bytes(int i) const { return m_bytes.data() + size_t(i) * VIRU_MAX_DATAGRAM_SIZE; }
    size_t length(int i) const { return m_msgs[i].msg_len; }
    const sockaddr_in& from(int i) const { return m_from[i]; }

private:
    std::vector<uint8_t> m_bytes;
    iovec m_iov[kRecvBatch];
    mmsghdr m_msgs[kRecvBatch];
    sockaddr_in m_from[kRecvBatch];
};

// Hands one datagram of the data phase from the peer to the link. Under the link's lock.
void deliver(DrwLink& link, uint64_t at, uint8_t type, const uint8_t* payload, uint16_t size, const DrwOut& out)
{
    switch (type) {
    case MSG_DRW: {
        uint8_t ch = 0;
        uint16_t index = 0;
        const uint8_t* data = nullptr;
        size_t len = 0;
        if (VIRU_DRW_Read(payload, size, &ch, &index, &data, &len) == VIRU_WIRE_OK)
            link.onDrw(at, ch, index, data, len, out);
        else
            link.onHeard(at);
        break;
    }
    case MSG_DRW_ACK: {
        uint8_t ch = 0;
        uint16_t count = 0;
        // The count is judged against the indexes that follow by the link itself, so that an
        // acknowledgement of 82 or more indexes still ends the session.
        if (VIRU_DRWAck_Read_Header(payload, size, &ch, &count) == VIRU_WIRE_OK)
            link.onDrwAck(at, ch, count, payload + VIRU_DRW_HEADER_SIZE, size - VIRU_DRW_HEADER_SIZE);
        else
            link.onHeard(at);
        break;
    }
    case MSG_ALIVE:
        link.onAlive(out);
        break;
    case MSG_ALIVE_ACK:
        link.onAliveAck(monoMs());
        break;
    case MSG_CLOSE:
        link.onClose();
        break;
    default:
        break;  // left over from the set-up, or not ours: ignored
    }
}

void recvThread(Periods t, DataPhase::PeerCheck fromPeer, std::shared_ptr<DataLink> box, int skt, sockaddr_in remote)
{
    Outbox outbox;
    const DrwOut out = outbox.collector();
    RecvBatch batch;
    {
        std::lock_guard<std::mutex> lk(box->lock);
        box->link.setSilenceUnitMs(t.silenceUnitMs);
        box->link.poll(monoMs(), out);  // starts the link's clock
    }
    outbox.flush(skt, remote);
    // The tick this thread owes while the link has acknowledgements to send (0: none). It makes
    // it only when the send thread sleeps; an awake send thread ticks for them itself.
    uint64_t tickAt = 0;
    while (!box->link.exiting()) {
        // Wait for datagrams until the link's silence check or an owed tick is due. Only datagrams
        // of the data phase from the peer count as heard (the link decides), so strangers cannot
        // keep a dead peer alive.
        uint64_t due;
        bool owes;
        {
            std::lock_guard<std::mutex> lk(box->lock);
            due = box->link.nextPollAt();
            owes = !box->link.sendIdle();
        }
        const uint64_t now = monoMs();
        if (!owes)
            tickAt = 0;
        else if (tickAt == 0)
            tickAt = nextGridTick(box->gridOriginMs, now, t.tickMs);
        if (tickAt != 0)
            due = std::min(due, tickAt);
        const uint32_t wait = due > now ? uint32_t(std::min<uint64_t>(due - now, kPollFallbackMs)) : 0;
        const int got = wait > 0 ? batch.receive(skt, wait) : 0;
        // A failing socket would answer at once, every time: it waits out the wait instead.
        if (got < 0 && wait > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        unsigned wakes;
        {
            std::lock_guard<std::mutex> lk(box->lock);
            DrwLink& link = box->link;
            const uint64_t at = monoMs();
            for (int i = 0; i < got; ++i) {
                uint8_t type = 0;
                uint16_t size = 0;
                // An empty datagram counts as nothing; a bad head or size drops the datagram.
                if (batch.length(i) == 0 ||
                    VIRU_Proto_Check_Datagram(batch.bytes(i), batch.length(i), &type, &size) != VIRU_RECV_OK ||
                    !fromPeer(batch.from(i)))
                    continue;
                deliver(link, at, type, batch.bytes(i) + VIRU_HEADER_SIZE, size, out);
            }
            link.poll(at, out);
            if (tickAt != 0 && at >= tickAt) {
                tickAt = 0;
                if (box->senderAsleep && !link.exiting()) {
                    link.sendTick(at, out);
                    ++box->receiverTicks;
                }
            }
            wakes = box->wakesDue();
        }
        box->notify(wakes);
        outbox.flush(skt, remote);
    }
}

}  // namespace

std::shared_ptr<DataLink> SocketDataPhase::linkOf(int handle) const
{
    std::lock_guard<std::mutex> lk(m_lock);
    return m_slots[handle].link;
}

std::shared_ptr<DataLink> SocketDataPhase::linkLocked(int handle) const { return m_slots[handle].link; }

int SocketDataPhase::start(int handle, int skt, const sockaddr_in& remote, PeerCheck fromPeer)
{
    if (handle < 0 || handle >= VIRU_MAX_SESSIONS || skt < 0)
        return -1;
    Slot& d = m_slots[handle];
    // Threads of an earlier session in this slot have been joined by its close; a slot never
    // holds two sets.
    if (d.sender.joinable() || d.receiver.joinable())
        return -1;
    auto link = std::make_shared<DataLink>();
    link->gridOriginMs = monoMs();
    {
        std::lock_guard<std::mutex> lk(m_lock);
        d.link = link;
    }
    try {
        const Periods t = periods(m_divisor.load());
        d.sender = std::thread(sendThread, t, link, skt, remote);
        d.receiver = std::thread(recvThread, t, std::move(fromPeer), link, skt, remote);
    } catch (...) {
        {
            std::lock_guard<std::mutex> lk(link->lock);
            link->link.forceClose();
        }
        if (d.sender.joinable())
            d.sender.join();
        std::lock_guard<std::mutex> lk(m_lock);
        d.link.reset();
        return -1;
    }
    return 0;
}

int SocketDataPhase::closeCode(int handle)
{
    const auto link = linkOf(handle);
    // The caller's own close is the session table's mark; it reports it before asking here.
    if (!link)
        return 0;
    const int code = link->link.closeCode();
    return code == DrwLink::kErrClosedByCaller ? 0 : code;
}

bool SocketDataPhase::exiting(int handle)
{
    const auto link = linkOf(handle);
    return !link || link->link.exiting();
}

bool SocketDataPhase::drained(int handle)
{
    const auto link = linkOf(handle);
    if (!link)
        return true;
    std::lock_guard<std::mutex> lk(link->lock);
    return link->link.drained();
}

namespace {

// Applies f to the link under its lock and wakes its readers.
template <class F>
void withLink(const std::shared_ptr<DataLink>& link, F f)
{
    if (!link)
        return;
    unsigned wakes;
    {
        std::lock_guard<std::mutex> lk(link->lock);
        f(link->link);
        wakes = link->wakesDue();
    }
    link->notify(wakes);
}

}  // namespace

void SocketDataPhase::beginClose(int handle)
{
    withLink(linkOf(handle), [](DrwLink& l) { l.beginClose(); });
}

void SocketDataPhase::finish(int handle)
{
    Slot& d = m_slots[handle];
    const auto link = linkOf(handle);
    // The session table has sent MSG_CLOSE already: only stop.
    withLink(link, [](DrwLink& l) { l.forceClose(); });
    if (d.sender.joinable())
        d.sender.join();
    if (d.receiver.joinable())
        d.receiver.join();
    withLink(link, [](DrwLink& l) { l.clear(); });
    std::lock_guard<std::mutex> lk(m_lock);
    d.link.reset();
}

void SocketDataPhase::forceClose(int handle)
{
    withLink(linkOf(handle), [](DrwLink& l) { l.forceClose(); });
}

}  // namespace viru

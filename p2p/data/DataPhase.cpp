// The data phase of the ready sessions: one DrwLink per slot and its send and receive threads. The
// link holds every decision; the threads here only move datagrams between it and the session's
// socket.
#include "p2p/data/DataPhase.h"

#include <string.h>

#include <chrono>
#include <memory>
#include <thread>

#include "p2p/wire/ViruProto.h"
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
    kRecvWaitMs = 40,
};

// The data phase's two periods. The receive wait, which counts the silence that ends a session,
// is divided by the test time divisor (at least 1 ms); the send tick keeps its rhythm, so that a
// shortened test does not also multiply the work of every session.
struct Periods {
    uint32_t tickMs;
    uint32_t waitMs;
};

Periods periods(unsigned divisor)
{
    const auto scaled = [divisor](uint32_t ms) {
        const uint32_t v = divisor > 1 ? ms / divisor : ms;
        return v == 0 ? 1u : v;
    };
    return Periods{kSendTickMs, scaled(kRecvWaitMs)};
}

// Serialises what the link hands out onto the session's socket. Called under the link's mutex.
DrwOut socketOut(int skt, sockaddr_in remote)
{
    return [skt, remote](const DrwDatagram& d) mutable {
        switch (d.kind) {
        case DrwDatagram::Data:
            VIRU_DRW_Send(skt, &remote, d.channel, d.index, d.data, d.len);
            break;
        case DrwDatagram::Ack:
            VIRU_DRWAck_Send(skt, &remote, d.channel, d.indexes, d.count);
            break;
        case DrwDatagram::Alive:
            VIRU_Proto_Send_Alive(skt, &remote);
            break;
        case DrwDatagram::AliveAck:
            VIRU_Proto_Send_AliveAck(skt, &remote);
            break;
        case DrwDatagram::Close:
            VIRU_Proto_Send_Close(skt, &remote);
            break;
        }
    };
}

void sendThread(std::mutex& lock, Periods t, std::shared_ptr<DrwLink> link, int skt, sockaddr_in remote)
{
    const DrwOut out = socketOut(skt, remote);
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    while (!link->exiting()) {
        // Ticks keep their 10 ms rhythm; after a stall (a loaded machine) the rhythm restarts
        // rather than bursting to catch up.
        next += std::chrono::milliseconds(t.tickMs);
        const auto now = Clock::now();
        if (next < now)
            next = now + std::chrono::milliseconds(t.tickMs);
        std::this_thread::sleep_until(next);
        std::lock_guard<std::mutex> lk(lock);
        link->sendTick(out);
    }
}

void recvThread(std::mutex& lock, Periods t, DataPhase::PeerCheck fromPeer, std::shared_ptr<DrwLink> link,
    int skt, sockaddr_in remote)
{
    const DrwOut out = socketOut(skt, remote);
    uint8_t payload[VIRU_MAX_DATAGRAM_SIZE];
    // A wait counts as silent when 40 ms (divided in tests) pass without a datagram of the data phase from the peer;
    // datagrams from anyone else do not shorten it, so strangers cannot keep a dead peer alive.
    uint64_t deadline = monoMs() + t.waitMs;
    while (!link->exiting()) {
        const uint64_t now = monoMs();
        const uint32_t wait = deadline > now ? uint32_t(deadline - now) : 0;
        sockaddr_in from{};
        uint8_t type = 0;
        uint16_t size = 0;
        const int rc = wait > 0 ? VIRU_Proto_Recv_ALL(skt, &from, wait, &type, &size, payload, sizeof(payload))
                                : VIRU_RECV_TIMEOUT;
        // A failing socket would answer at once, every time: it waits out the 40 ms instead.
        if (rc == VIRU_RECV_ERROR && wait > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        bool heard = false;
        if (rc == VIRU_RECV_OK && fromPeer(from)) {
            std::lock_guard<std::mutex> lk(lock);
            heard = true;
            switch (type) {
            case MSG_DRW: {
                uint8_t ch = 0;
                uint16_t index = 0;
                const uint8_t* data = nullptr;
                size_t len = 0;
                if (VIRU_DRW_Read(payload, size, &ch, &index, &data, &len) == VIRU_WIRE_OK)
                    link->onDrw(ch, index, data, len, out);
                else
                    link->onHeard();
                break;
            }
            case MSG_DRW_ACK: {
                uint8_t ch = 0;
                uint16_t count = 0;
                // The count is judged against the indexes that follow by the link itself, so that
                // an acknowledgement of 82 or more indexes still ends the session.
                if (VIRU_DRWAck_Read_Header(payload, size, &ch, &count) == VIRU_WIRE_OK)
                    link->onDrwAck(ch, count, payload + VIRU_DRW_HEADER_SIZE, size - VIRU_DRW_HEADER_SIZE);
                else
                    link->onHeard();
                break;
            }
            case MSG_ALIVE:
                link->onAlive(out);
                break;
            case MSG_ALIVE_ACK:
                link->onAliveAck();
                break;
            case MSG_CLOSE:
                link->onClose();
                break;
            default:
                heard = false;  // left over from the set-up, or not ours: ignored
                break;
            }
        }
        if (heard) {
            deadline = monoMs() + t.waitMs;
        } else if (monoMs() >= deadline) {
            std::lock_guard<std::mutex> lk(lock);
            link->onIdle(out);
            deadline += t.waitMs;
            // After a stall the silent waits are counted from now, one per 40 ms still.
            const uint64_t after = monoMs();
            if (deadline + t.waitMs < after)
                deadline = after + t.waitMs;
        }
    }
}

}  // namespace

std::shared_ptr<DrwLink> SocketDataPhase::linkOf(int handle) const
{
    std::lock_guard<std::mutex> lk(m_lock);
    return m_slots[handle].link;
}

std::shared_ptr<DrwLink> SocketDataPhase::linkLocked(int handle) const { return m_slots[handle].link; }

int SocketDataPhase::start(int handle, int skt, const sockaddr_in& remote, PeerCheck fromPeer)
{
    if (handle < 0 || handle >= VIRU_MAX_SESSIONS || skt < 0)
        return -1;
    Slot& d = m_slots[handle];
    // Threads of an earlier session in this slot have been joined by its close; a slot never
    // holds two sets.
    if (d.sender.joinable() || d.receiver.joinable())
        return -1;
    auto link = std::make_shared<DrwLink>();
    {
        std::lock_guard<std::mutex> lk(m_lock);
        d.link = link;
    }
    try {
        const Periods t = periods(m_divisor.load());
        d.sender = std::thread(sendThread, std::ref(m_lock), t, link, skt, remote);
        d.receiver = std::thread(recvThread, std::ref(m_lock), t, std::move(fromPeer), link, skt, remote);
    } catch (...) {
        {
            std::lock_guard<std::mutex> lk(m_lock);
            link->forceClose();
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
    const int code = link->closeCode();
    return code == DrwLink::kErrClosedByCaller ? 0 : code;
}

bool SocketDataPhase::exiting(int handle)
{
    const auto link = linkOf(handle);
    return !link || link->exiting();
}

bool SocketDataPhase::drained(int handle)
{
    const auto link = linkOf(handle);
    if (!link)
        return true;
    std::lock_guard<std::mutex> lk(m_lock);
    return link->drained();
}

void SocketDataPhase::beginClose(int handle)
{
    std::lock_guard<std::mutex> lk(m_lock);
    if (const auto& link = m_slots[handle].link)
        link->beginClose();
}

void SocketDataPhase::finish(int handle)
{
    Slot& d = m_slots[handle];
    {
        // The session table has sent MSG_CLOSE already: only stop.
        std::lock_guard<std::mutex> lk(m_lock);
        if (d.link)
            d.link->forceClose();
    }
    if (d.sender.joinable())
        d.sender.join();
    if (d.receiver.joinable())
        d.receiver.join();
    std::lock_guard<std::mutex> lk(m_lock);
    if (d.link) {
        d.link->clear();
        d.link.reset();
    }
}

void SocketDataPhase::forceClose(int handle)
{
    std::lock_guard<std::mutex> lk(m_lock);
    if (const auto& link = m_slots[handle].link)
        link->forceClose();
}

}  // namespace viru

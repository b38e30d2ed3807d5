// The data phase of a ready session: one DrwLink per slot, its send and receive threads, and the
// caller's Write, Read and Check_Buffer over it. The link holds every decision; the threads here
// only move datagrams between it and the session's socket, and the interface functions only test
// the handle and take the lock.
#include <string.h>

#include <chrono>
#include <memory>
#include <thread>

#include "p2p/DrwLink.h"
#include "p2p/ViruApi.h"
#include "p2p/ViruDataHooks.h"
#include "p2p/ViruProto.h"
#include "p2p/ViruSession.h"
#include "p2p/ViruWire.h"

namespace viru {

namespace {

enum : uint32_t {
    kSendTickMs = 10,
    kRecvWaitMs = 40,
};

// One slot's data phase. The link is shared with the callers of the interface so that a read
// still running while its session is closed (and the slot reused) keeps a live object.
struct DataSlot {
    // --- Guarded by gSessionMutex.
    std::shared_ptr<DrwLink> link;
    // --- Started by dataStart, joined by dataFinish (both on the caller's thread, never together
    // for one slot: the session table serialises start and close of a slot).
    std::thread sender;
    std::thread receiver;
};

DataSlot gData[VIRU_MAX_SESSIONS];

std::shared_ptr<DrwLink> linkOf(int handle)
{
    std::lock_guard<std::mutex> lk(gSessionMutex);
    return gData[handle].link;
}

// Serialises what the link hands out onto the session's socket. Called under gSessionMutex.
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

void sendThread(std::shared_ptr<DrwLink> link, int skt, sockaddr_in remote)
{
    const DrwOut out = socketOut(skt, remote);
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    while (!link->exiting()) {
        // Ticks keep their 10 ms rhythm; after a stall (a loaded machine) the rhythm restarts
        // rather than bursting to catch up.
        next += std::chrono::milliseconds(kSendTickMs);
        const auto now = Clock::now();
        if (next < now)
            next = now + std::chrono::milliseconds(kSendTickMs);
        std::this_thread::sleep_until(next);
        std::lock_guard<std::mutex> lk(gSessionMutex);
        link->sendTick(out);
    }
}

uint64_t monoMs()
{
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void recvThread(int handle, std::shared_ptr<DrwLink> link, int skt, sockaddr_in remote)
{
    const DrwOut out = socketOut(skt, remote);
    uint8_t payload[VIRU_MAX_DATAGRAM_SIZE];
    // A wait counts as silent when 40 ms pass without a datagram of the data phase from the peer;
    // datagrams from anyone else do not shorten it, so strangers cannot keep a dead peer alive.
    uint64_t deadline = monoMs() + kRecvWaitMs;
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
            sleepMs(wait);
        bool heard = false;
        if (rc == VIRU_RECV_OK && fromPeer(handle, from)) {
            std::lock_guard<std::mutex> lk(gSessionMutex);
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
            deadline = monoMs() + kRecvWaitMs;
        } else if (monoMs() >= deadline) {
            std::lock_guard<std::mutex> lk(gSessionMutex);
            link->onIdle(out);
            deadline += kRecvWaitMs;
            // After a stall the silent waits are counted from now, one per 40 ms still.
            const uint64_t after = monoMs();
            if (deadline + kRecvWaitMs < after)
                deadline = after + kRecvWaitMs;
        }
    }
}

// The tests every interface call makes first, in the order of the interface: -1, -11 (handle
// outside 0..63, a free slot or one still being set up), then the close marks -14, -20, -13 and
// -12. On 0, *link is the session's link.
int openSession(int handle, std::shared_ptr<DrwLink>* link)
{
    if (!gFlagInitialized)
        return VIRU_ERROR_NOT_INITIALIZED;
    if (handle < 0 || handle >= VIRU_MAX_SESSIONS)
        return VIRU_ERROR_INVALID_SESSION_HANDLE;
    const Session& s = gSession[handle];
    {
        std::lock_guard<std::mutex> lk(gSessionMutex);
        if (s.Skt < 0 || !gData[handle].link)
            return VIRU_ERROR_INVALID_SESSION_HANDLE;
        *link = gData[handle].link;
    }
    if (s.bClosedByCaller)
        return VIRU_ERROR_SESSION_CLOSED_CALLED;
    return 0;
}

}  // namespace

int dataStart(int handle, int skt)
{
    if (handle < 0 || handle >= VIRU_MAX_SESSIONS || skt < 0)
        return -1;
    DataSlot& d = gData[handle];
    // Threads of an earlier session in this slot have been joined by its close; a slot never
    // holds two sets.
    if (d.sender.joinable() || d.receiver.joinable())
        return -1;
    auto link = std::make_shared<DrwLink>();
    sockaddr_in remote;
    {
        std::lock_guard<std::mutex> lk(gSession[handle].addrMutex);
        remote = gSession[handle].RemoteAddr;
    }
    {
        std::lock_guard<std::mutex> lk(gSessionMutex);
        d.link = link;
    }
    try {
        d.sender = std::thread(sendThread, link, skt, remote);
        d.receiver = std::thread(recvThread, handle, link, skt, remote);
    } catch (...) {
        {
            std::lock_guard<std::mutex> lk(gSessionMutex);
            link->forceClose();
        }
        if (d.sender.joinable())
            d.sender.join();
        std::lock_guard<std::mutex> lk(gSessionMutex);
        d.link.reset();
        return -1;
    }
    return 0;
}

int dataCloseCode(int handle)
{
    const auto link = linkOf(handle);
    if (!link)
        return 0;
    if (link->closedNoMemory())
        return VIRU_ERROR_SESSION_CLOSED_INSUFFICIENT_MEMORY;
    if (link->closedByTimeOut())
        return VIRU_ERROR_SESSION_CLOSED_TIMEOUT;
    if (link->closedByRemote())
        return VIRU_ERROR_SESSION_CLOSED_REMOTE;
    return 0;
}

bool dataExiting(int handle)
{
    const auto link = linkOf(handle);
    return !link || link->exiting();
}

bool dataDrained(int handle)
{
    const auto link = linkOf(handle);
    if (!link)
        return true;
    std::lock_guard<std::mutex> lk(gSessionMutex);
    return link->drained();
}

void dataBeginClose(int handle)
{
    std::lock_guard<std::mutex> lk(gSessionMutex);
    if (const auto& link = gData[handle].link)
        link->beginClose();
}

void dataFinish(int handle)
{
    DataSlot& d = gData[handle];
    {
        // The session table has sent MSG_CLOSE already: only stop.
        std::lock_guard<std::mutex> lk(gSessionMutex);
        if (d.link)
            d.link->forceClose();
    }
    if (d.sender.joinable())
        d.sender.join();
    if (d.receiver.joinable())
        d.receiver.join();
    std::lock_guard<std::mutex> lk(gSessionMutex);
    if (d.link) {
        d.link->clear();
        d.link.reset();
    }
}

void dataForceClose(int handle)
{
    std::lock_guard<std::mutex> lk(gSessionMutex);
    if (const auto& link = gData[handle].link)
        link->forceClose();
}

}  // namespace viru

using namespace viru;

int VIRU_Write(int handle, uint8_t channel, const char* data, int len)
{
    if (!gFlagInitialized)
        return VIRU_ERROR_NOT_INITIALIZED;
    if (channel >= DrwLink::kChannels || !data || len <= 0)
        return VIRU_ERROR_INVALID_PARAMETER;
    std::shared_ptr<DrwLink> link;
    if (const int rc = openSession(handle, &link))
        return rc;
    std::lock_guard<std::mutex> lk(gSessionMutex);
    return link->write(channel, reinterpret_cast<const uint8_t*>(data), len);
}

int VIRU_Read(int handle, uint8_t channel, char* buf, int* len, uint32_t timeoutMs)
{
    if (!gFlagInitialized)
        return VIRU_ERROR_NOT_INITIALIZED;
    if (channel >= DrwLink::kChannels || !buf || !len || *len <= 0)
        return VIRU_ERROR_INVALID_PARAMETER;
    std::shared_ptr<DrwLink> link;
    if (const int rc = openSession(handle, &link)) {
        *len = 0;
        return rc;
    }
    DrwLink::Waiter w;
    w.lock = [] { gSessionMutex.lock(); };
    w.unlock = [] { gSessionMutex.unlock(); };
    w.sleepMs = [](uint32_t ms) { sleepMs(ms); };
    w.nowMs = [] { return monoMs(); };
    return link->blockingRead(channel, reinterpret_cast<uint8_t*>(buf), len, timeoutMs, w);
}

int VIRU_Check_Buffer(int handle, uint8_t channel, uint32_t* writeSize, uint32_t* readSize)
{
    if (!gFlagInitialized)
        return VIRU_ERROR_NOT_INITIALIZED;
    if (channel >= DrwLink::kChannels)
        return VIRU_ERROR_INVALID_PARAMETER;
    std::shared_ptr<DrwLink> link;
    if (const int rc = openSession(handle, &link))
        return rc;
    std::lock_guard<std::mutex> lk(gSessionMutex);
    return link->checkBuffer(channel, writeSize, readSize);
}

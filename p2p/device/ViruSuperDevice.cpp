// The super device: a device that shares its bandwidth relays the datagrams of one client and one
// device that cannot reach each other directly. The servers start it (MSG_SDEV_RUN); it logs in
// to them, answers a client's relay greeting and port request with its magic word, waits until
// both sides have sent their relay packet, tells both that the relayed path is open, and then
// forwards every datagram of one side unchanged to the other until both fall silent.
//
// One thread with one socket. Its state byte is written by the protocol receive thread (start),
// the thread itself (phases, end) and VIRU_Share_Bandwidth / VIRU_DeInitialize (stop request).
#include <arpa/inet.h>
#include <poll.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <thread>

#include "base/SdkUtil.h"
#include "p2p/device/ViruDevice.h"
#include "p2p/wire/ViruProto.h"
#include "p2p/session/ViruContext.h"
#include "p2p/wire/ViruSocket.h"
#include "p2p/device/ViruSuperDeviceRelay.h"
#include "p2p/wire/ViruWire.h"

namespace viru {

namespace {

enum : int8_t { kStopped = 0, kWaiting = 1, kRelaying = 2, kStopping = 3 };
enum : uint32_t {
    kPassMs = 100,
    kLoginEveryPasses = 400,  // 40 s
    kPortTries = 1000,
};
constexpr int kRepeats = 4;

// The thread's own state: its socket, its DID, its servers, and the meeting of the two sides.
struct SuperDeviceRun {
    int skt = -1;
    char prefix[8] = {};
    char check[8] = {};
    uint32_t serial = 0;
    sockaddr_in servers[3] = {};
    std::string key;
    sockaddr_in publicAddr = {};
    uint16_t boundPort = 0;
    SuperDeviceRelay relay{0};
};

bool isServer(const SuperDeviceRun& r, const sockaddr_in& from)
{
    for (const sockaddr_in& s : r.servers)
        if (s.sin_addr.s_addr != 0 && sameAddr(s, from))
            return true;
    return false;
}

void pauseBetweenRepeats(int i)
{
    if (i + 1 < kRepeats)
        sleepMs(scaledMs(10));
}

const char* keyOf(const SuperDeviceRun& r) { return r.key.empty() ? nullptr : r.key.c_str(); }

// MSG_HELLO_TO: greet both named addresses, four times each. Only the servers may ask for it: the
// greeting goes to addresses of the sender's choosing.
void onHelloTo(SuperDeviceRun& r, const sockaddr_in& from, const uint8_t* p, uint16_t size)
{
    sockaddr_in a{}, b{};
    if (!isServer(r, from) || VIRU_Proto_Read_HelloTo(p, size, &a, &b) != 0)
        return;
    for (int i = 0; i < kRepeats; ++i) {
        VIRU_Proto_Send_HelloToAck(r.skt, &a);
        VIRU_Proto_Send_HelloToAck(r.skt, &b);
        pauseBetweenRepeats(i);
    }
}

void onLoginAnswer(SuperDeviceRun& r, const sockaddr_in& from, uint8_t type, const uint8_t* p, uint16_t size)
{
    if (!isServer(r, from))
        return;
    uint8_t plain[VIRU_MAX_PACKET_SIZE];
    const uint8_t* addr = p;
    int len = size;
    if (type == MSG_SDEV_LGN_ACK_CRC) {
        len = VIRU_CRCDec(p, size, plain, int(sizeof(plain)), keyOf(r));
        if (len < 0)
            return;
        addr = plain;
    }
    sockaddr_in pub{};
    if (VIRU_Proto_Read_Addr(addr, size_t(len), &pub) == 0)
        r.publicAddr = pub;
}

// Phase 1: logged in, waiting for a client to ask for a relay port.
void waitForClient(SuperDeviceRun& r)
{
    uint8_t payload[VIRU_MAX_PACKET_SIZE];
    for (uint32_t pass = 0; ctx().superDevice.state == kWaiting && ctx().superDevice.share; ++pass) {
        if (pass % kLoginEveryPasses == 0)
            for (sockaddr_in to : r.servers)
                if (to.sin_addr.s_addr != 0)
                    VIRU_Proto_Send_SDevLgn_CRC(r.skt, &to, r.prefix, r.serial, r.check, keyOf(r));
        sockaddr_in from{};
        uint8_t type = 0;
        uint16_t size = 0;
        if (VIRU_Proto_Recv_ALL(r.skt, &from, scaledMs(kPassMs), &type, &size, payload, sizeof(payload))
            != VIRU_RECV_OK)
            continue;
        switch (type) {
        case MSG_HELLO_TO:
            onHelloTo(r, from, payload, size);
            break;
        case MSG_RLY_HELLO:
            if (size == 0)
                VIRU_Proto_Send_RlyHelloAck(r.skt, &from);
            break;
        case MSG_RLY_PORT: {
            if (size != 0)
                break;
            const uint16_t port = r.publicAddr.sin_port != 0 ? ntohs(r.publicAddr.sin_port) : r.boundPort;
            for (int i = 0; i < kRepeats; ++i) {
                VIRU_Proto_Send_RlyPortAck(r.skt, &from, r.relay.magic(), port);
                pauseBetweenRepeats(i);
            }
            int8_t expected = kWaiting;
            ctx().superDevice.state.compare_exchange_strong(expected, kRelaying);
            break;
        }
        case MSG_SDEV_LGN_ACK:
        case MSG_SDEV_LGN_ACK_CRC:
            onLoginAnswer(r, from, type, payload, size);
            break;
        default:
            break;
        }
    }
}

// Phase 2: both sides announce themselves with a relay packet carrying our magic word.
void meetBothSides(SuperDeviceRun& r)
{
    uint8_t payload[VIRU_MAX_PACKET_SIZE];
    while (ctx().superDevice.state == kRelaying && ctx().superDevice.share && !r.relay.met()) {
        sockaddr_in from{};
        uint8_t type = 0;
        uint16_t size = 0;
        const int rc = VIRU_Proto_Recv_ALL(r.skt, &from, scaledMs(kPassMs), &type, &size, payload, sizeof(payload));
        if (rc == VIRU_RECV_TIMEOUT || rc == VIRU_RECV_ERROR) {
            if (r.relay.silentPass()) {
                int8_t expected = kRelaying;
                ctx().superDevice.state.compare_exchange_strong(expected, kStopping);
            }
            continue;
        }
        r.relay.heard();
        if (rc != VIRU_RECV_OK)
            continue;
        if (type == MSG_HELLO_TO)
            onHelloTo(r, from, payload, size);
        else if (type == MSG_RLY_PKT)
            r.relay.onRelayPacket(from, payload, size);
    }
}

void sendReady(SuperDeviceRun& r, bool toClient, bool toDevice)
{
    const SuperDeviceRelay& m = r.relay;
    if (toClient && m.haveClient()) {
        sockaddr_in to = m.client();
        VIRU_Proto_Send_RlyRdy(r.skt, &to, m.wantPrefix(), m.wantSerial(), m.wantCheck());
    }
    if (toDevice && m.haveDevice()) {
        sockaddr_in to = m.device();
        VIRU_Proto_Send_RlyRdy(r.skt, &to, m.wantPrefix(), m.wantSerial(), m.wantCheck());
    }
}

// Forwards every datagram of one side unchanged to the other; anything from elsewhere is dropped.
void relay(SuperDeviceRun& r)
{
    uint8_t buf[VIRU_MAX_DATAGRAM_SIZE];
    while (ctx().superDevice.state == kRelaying && ctx().superDevice.share) {
        pollfd pfd{r.skt, POLLIN, 0};
        const int ready = poll(&pfd, 1, int(scaledMs(kPassMs)));
        if (ready < 0)
            break;
        if (ready == 0) {
            const SuperDeviceRelay::Silence s = r.relay.relaySilentPass();
            sendReady(r, s.readyToClient, s.readyToDevice);
            if (s.stop)
                break;
            continue;
        }
        sockaddr_in from{};
        socklen_t fl = sizeof(from);
        const ssize_t n = recvfrom(r.skt, buf, sizeof(buf), 0, reinterpret_cast<sockaddr*>(&from), &fl);
        if (n < 0)
            break;
        const SuperDeviceRelay::Route route = r.relay.route(from);
        if (route.forward && n > 0 && n <= VIRU_MAX_PACKET_SIZE)
            sendto(r.skt, buf, size_t(n), 0, reinterpret_cast<const sockaddr*>(&route.to), sizeof(route.to));
    }
}

void superDeviceThread(SuperDeviceRun r)
{
    r.skt = newBroadcastSocket();
    if (r.skt >= 0) {
        sockaddr_in tried{};
        bool bound = false;
        for (uint32_t i = 0; i < kPortTries && !bound; ++i) {
            const uint16_t port = uint16_t(2000 + sdkutil::RandomU32() % 7000);
            if (socket_bind(r.skt, port, &tried) > 0) {
                r.boundPort = port;
                bound = true;
            }
        }
        if (!bound) {
            close(r.skt);
            r.skt = -1;
        }
    }
    if (r.skt < 0) {
        ctx().superDevice.state = kStopped;
        return;
    }
    uint32_t magic = 0;
    while (magic == 0)
        magic = sdkutil::RandomU32();
    r.relay = SuperDeviceRelay(magic);

    waitForClient(r);
    meetBothSides(r);
    // Also after a meeting that ran out: a side that came alone learns that it is over.
    sendReady(r, true, true);
    if (r.relay.met())
        relay(r);

    ctx().superDevice.state = kStopping;
    if (r.relay.haveDevice()) {
        sockaddr_in to = r.relay.device();
        VIRU_Proto_Send_Close(r.skt, &to);
    }
    if (r.relay.haveClient()) {
        sockaddr_in to = r.relay.client();
        VIRU_Proto_Send_Close(r.skt, &to);
    }
    close(r.skt);
    ctx().superDevice.state = kStopped;
}

}  // namespace

void startSuperDevice(const char* prefix, uint32_t serial, const char* check)
{
    std::lock_guard<std::mutex> lk(ctx().superDevice.threadMutex);
    if (!ctx().superDevice.share || ctx().superDevice.state != kStopped)
        return;
    // A thread that has set the state back to stopped is about to return.
    if (ctx().superDevice.thread.joinable())
        ctx().superDevice.thread.join();
    SuperDeviceRun r;
    strncpy(r.prefix, prefix, 7);
    strncpy(r.check, check, 7);
    r.serial = serial;
    {
        std::lock_guard<std::mutex> net(ctx().netMutex);
        for (int k = 0; k < 3; ++k)
            r.servers[k] = ctx().serverAddrs[k];
        r.key = ctx().loginKey;
    }
    ctx().superDevice.state = kWaiting;
    try {
        ctx().superDevice.thread = std::thread(superDeviceThread, r);
    } catch (...) {
        ctx().superDevice.state = kStopped;
    }
}

namespace {

// Asks a running super device to stop and waits for its thread. Called with threadMutex held.
void stopLocked()
{
    int8_t cur = ctx().superDevice.state;
    while (cur > kStopped && !ctx().superDevice.state.compare_exchange_weak(cur, kStopping)) {
    }
    if (ctx().superDevice.thread.joinable())
        ctx().superDevice.thread.join();
    // Nobody else writes the state now: a start needs threadMutex.
    ctx().superDevice.state = kStopped;
}

}  // namespace

void stopSuperDevice()
{
    std::lock_guard<std::mutex> lk(ctx().superDevice.threadMutex);
    stopLocked();
}

}  // namespace viru

using namespace viru;

int VIRU_Share_Bandwidth(char share)
{
    if (!ctx().initialized)
        return VIRU_ERROR_NOT_INITIALIZED;
    ctx().superDevice.start = startSuperDevice;
    ctx().superDevice.stop = stopSuperDevice;
    ctx().superDevice.share = share != 0;
    // Every call while the super device runs stops it; with sharing on, the next MSG_SDEV_RUN starts
    // it again.
    std::lock_guard<std::mutex> lk(ctx().superDevice.threadMutex);
    if (ctx().superDevice.state > kStopped)
        stopLocked();
    return 0;
}

int VIRU_Testing_SuperDeviceState(void) { return ctx().superDevice.state; }

/*
 * Runs a UDP endpoint on a background thread that plays the device side of a connect. start()
 * opens the sockets, and run() then sends logins, polls and passes each received datagram to
 * onDatagram(), which sends the replies and records progress. A test thread watches that progress
 * through atomics and a mutex-guarded peer address. Progress flags and echo counters survive
 * stop() and a new start(), so a clean run needs a new object.
 */
#include "ScriptedDevice.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sched.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "p2p/wire/ViruProto.h"
#include "p2p/wire/ViruSocket.h"
#include "p2p/wire/ViruWire.h"

namespace {
void pause10ms() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }
}  // namespace

ScriptedDevice::ScriptedDevice(ScriptedDeviceOptions options)
    : m_opt(std::move(options))
{
}

ScriptedDevice::~ScriptedDevice() { stop(); }

int ScriptedDevice::openSockets()
{
    m_sock = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_port = htons(m_opt.port);
    // The descriptor is tested first, so bind() is not tried on a failed socket. Whatever was
    // opened before a failure stays in the members until stop() closes it.
    if (m_sock < 0 || bind(m_sock, reinterpret_cast<sockaddr*>(&any), sizeof(any)) != 0)
        return -1;
    if (m_opt.lanSearch) {
        m_lan = setup_listen_port(32108);
        if (m_lan < 0)
            return -1;
    }
    return 0;
}

int ScriptedDevice::start()
{
    m_stop = false;
    if (m_opt.netns < 0) {
        if (openSockets() != 0)
            return -1;
        m_thread = std::thread(&ScriptedDevice::run, this);
        return 0;
    }
    // The thread moves into the namespace and opens its sockets there.
    std::promise<int> opened;
    std::future<int> result = opened.get_future();
    // setns() moves only the calling thread, so the test's own thread stays in its namespace while
    // the sockets belong to the device's.
    m_thread = std::thread([this, &opened] {
        if (setns(m_opt.netns, CLONE_NEWNET) != 0 || openSockets() != 0) {
            opened.set_value(-1);
            return;
        }
        // The result must be posted before run(), which loops until stop(); start() would
        // otherwise block on the future.
        opened.set_value(0);
        run();
    });
    const int rc = result.get();
    if (rc != 0)
        stop();
    return rc;
}

void ScriptedDevice::stop()
{
    // The order matters: the flag ends the loop, the join waits for it, and only then are the
    // descriptors the thread polls closed. Resetting them to -1 lets the destructor call this
    // again after an explicit stop.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_sock >= 0)
        close(m_sock);
    if (m_lan >= 0)
        close(m_lan);
    m_sock = m_lan = -1;
}

sockaddr_in ScriptedDevice::address() const
{
    sockaddr_in a{};
    socklen_t len = sizeof(a);
    // Asking the kernel yields the real port even when the options asked for port 0.
    getsockname(m_sock, reinterpret_cast<sockaddr*>(&a), &len);
    return a;
}

sockaddr_in ScriptedDevice::peer() const
{
    std::lock_guard<std::mutex> lk(m_mutex);
    return m_peer;
}

void ScriptedDevice::becomeReady(const sockaddr_in& from, int mode)
{
    {
        std::lock_guard<std::mutex> lk(m_mutex);
        m_peer = from;
    }
    m_mode = mode;
    // Set last, so a test that sees ready() also finds the matching peer and mode.
    m_ready = true;
}

void ScriptedDevice::run()
{
    // Ten passes of a 20 ms poll make the 200 ms login interval; arriving datagrams end a poll
    // early and shorten it.
    int passes = 0;
    while (!m_stop) {
        // Log in at once and every 200 ms until a server accepted.
        if (m_opt.login && !m_loggedIn && passes % 10 == 0) {
            sockaddr_in lan = address();
            for (sockaddr_in s : m_opt.servers)
                VIRU_Proto_Send_DevLgn_CRC(m_sock, &s, m_opt.prefix.c_str(), m_opt.serial, m_opt.check.c_str(), 2, 1,
                    7, 0, &lan, m_opt.key.empty() ? nullptr : m_opt.key.c_str());
        }
        ++passes;
        pollfd fds[2] = {{m_sock, POLLIN, 0}, {m_lan, POLLIN, 0}};
        // Without a LAN socket only the first entry is polled. The timeout also bounds how long an
        // idle thread takes to notice m_stop.
        if (poll(fds, m_lan >= 0 ? 2 : 1, 20) <= 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & POLLIN))
                continue;
            uint8_t buf[VIRU_MAX_DATAGRAM_SIZE];
            sockaddr_in from{};
            socklen_t fl = sizeof(from);
            const ssize_t n = recvfrom(fds[i].fd, buf, sizeof(buf), 0, reinterpret_cast<sockaddr*>(&from), &fl);
            if (n > 0)
                onDatagram(fds[i].fd, from, buf, size_t(n));
        }
    }
}

void ScriptedDevice::onDatagram(int skt, const sockaddr_in& fromIn, const uint8_t* buf, size_t len)
{
    sockaddr_in from = fromIn;
    uint8_t type = 0;
    uint16_t size = 0;
    if (VIRU_Proto_Check_Datagram(buf, len, &type, &size) != VIRU_RECV_OK)
        return;
    const uint8_t* p = buf + VIRU_HEADER_SIZE;
    const char* pre = m_opt.prefix.c_str();
    const char* chk = m_opt.check.c_str();
    char prefix[8], check[8];
    uint32_t serial = 0;
    // Compares the locals captured by reference, so it means something only after a successful
    // read has filled them.
    const auto ours = [&] { return m_opt.prefix == prefix && m_opt.check == check && serial == m_opt.serial; };

    if (skt == m_lan) {
        if (type == MSG_LAN_SEARCH && !m_ready) {
            ++m_lanSearches;
            // The answer leaves from the session socket, so the searcher learns that port and not
            // 32108.
            VIRU_Proto_Send_PunchPkt(m_sock, &from, pre, m_opt.serial, chk);
        }
        return;
    }
    switch (type) {
    case MSG_DEV_LGN_ACK_CRC: {
        uint8_t plain[16];
        int8_t r = 1;
        const int n = VIRU_CRCDec(p, size, plain, sizeof(plain), m_opt.key.empty() ? nullptr : m_opt.key.c_str());
        // A refusal or an undecodable answer leaves the flag unset, and run() keeps logging in.
        if (n > 0 && VIRU_Proto_Read_Result(plain, size_t(n), &r) == 0 && r == 0)
            m_loggedIn = true;
        break;
    }
    case MSG_PUNCH_TO: {
        sockaddr_in to{};
        if (VIRU_Proto_Read_Addr(p, size, &to) != 0)
            break;
        // The burst holds the device thread for about 40 ms; datagrams arriving meanwhile wait in
        // the socket buffers.
        for (int i = 0; i < 4; ++i) {
            VIRU_Proto_Send_PunchPkt(m_sock, &to, pre, m_opt.serial, chk);
            pause10ms();
        }
        break;
    }
    case MSG_PUNCH_PKT:
        // Once connected a device no longer runs its setup handling: late punch packets are ignored.
        if (m_ready || VIRU_Proto_Read_PunchPkt(p, size, prefix, &serial, check) != 0 || !ours())
            break;
        for (int i = 0; i < 4; ++i) {
            VIRU_Proto_Send_P2PRdy(m_sock, &from, pre, m_opt.serial, chk);
            pause10ms();
        }
        becomeReady(from, 0);
        break;
    case MSG_RLY_TO: {
        sockaddr_in relay{};
        uint32_t magic = 0;
        if (VIRU_Proto_Read_RlyTo(p, size, &relay, &magic) != 0)
            break;
        for (int i = 0; i < 4; ++i) {
            // Sends role 1 and returns the order's magic word. The session becomes ready only when
            // MSG_RLY_RDY arrives.
            VIRU_Proto_Send_RlyPkt(m_sock, &relay, pre, m_opt.serial, chk, 1, magic);
            pause10ms();
        }
        break;
    }
    case MSG_RLY_RDY:
        if (VIRU_Proto_Read_RlyRdy(p, size, prefix, &serial, check) == 0 && ours() && !m_ready)
            becomeReady(from, 1);
        break;
    case MSG_ALIVE:
        if (m_ready)
            VIRU_Proto_Send_AliveAck(m_sock, &from);
        break;
    case MSG_DRW: {
        uint8_t ch = 0;
        uint16_t index = 0;
        const uint8_t* data = nullptr;
        size_t len = 0;
        // The channel bound protects the eight-entry echo counters.
        if (!m_opt.echo || !m_ready || VIRU_DRW_Read(p, size, &ch, &index, &data, &len) != 0 || ch >= 8)
            break;
        sockaddr_in to = from;
        VIRU_DRWAck_Send(m_sock, &to, ch, &index, 1);
        // A resent packet is acknowledged again but echoed only once.
        if (index == m_echoIn[ch]) {
            ++m_echoIn[ch];
            VIRU_DRW_Send(m_sock, &to, ch, m_echoOut[ch]++, data, len);
        }
        break;
    }
    case MSG_CLOSE: {
        // In a relayed session the stored peer is the relay, so its port is the one compared.
        const sockaddr_in pe = peer();
        // Every address of the test's namespace is local, so a client reaches us from whichever
        // of them the kernel picks as its source: the port tells the peer.
        if (m_ready && pe.sin_port == from.sin_port)
            m_closedByPeer = true;
        break;
    }
    default:
        break;
    }
}

/*
 * Plays the servers and relays of the P2P protocol on UDP sockets, with answers that the options
 * can bend. start() binds the sockets and then starts one thread, whose loop in run() hands each
 * datagram to onServer() or onRelay() according to the socket it came in on. Logins fill the
 * device tables from which later requests are answered. Those tables, the login records and the
 * counts by type are shared with calling threads under m_mutex, while the relay sessions are used
 * on the receive thread alone.
 */
#include "P2PServerSim.h"

#include <arpa/inet.h>
#include <poll.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "base/SdkUtil.h"
#include "p2p/wire/ViruProto.h"
#include "p2p/wire/ViruWire.h"

namespace {

// This text is the key of the device tables, so a query must use the same form. The serial is
// padded to six digits: prefix ABC, serial 123 and check XYZ give ABC-000123-XYZ.
std::string didText(const char* prefix, uint32_t serial, const char* check)
{
    char buf[48];
    snprintf(buf, sizeof(buf), "%s-%06u-%s", prefix, serial, check);
    return buf;
}

bool same(const sockaddr_in& a, const sockaddr_in& b)
{
    return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
}

int bindUdp(const sockaddr_in& at)
{
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    if (s < 0)
        return -1;
    int on = 1;
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    if (bind(s, reinterpret_cast<const sockaddr*>(&at), sizeof(at)) != 0) {
        close(s);
        return -1;
    }
    return s;
}

void pause10ms() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }

}  // namespace

bool parseEndpoint(const std::string& text, uint16_t defaultPort, sockaddr_in* out)
{
    std::string host = text;
    long port = defaultPort;
    const size_t colon = text.find(':');
    if (colon != std::string::npos) {
        host = text.substr(0, colon);
        char* end = nullptr;
        port = strtol(text.c_str() + colon + 1, &end, 10);
        // Nothing after the colon parses as 0 and is refused here, as is 70000. On failure *out
        // stays untouched.
        if (*end != '\0' || port <= 0 || port > 65535)
            return false;
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    if (inet_pton(AF_INET, host.c_str(), &a.sin_addr) != 1)
        return false;
    *out = a;
    return true;
}

P2PServerSim::P2PServerSim(P2PServerOptions options)
    : m_opt(std::move(options))
{
}

// A std::thread still joinable when destroyed ends the program, so it is joined here if the caller
// did not call stop().
P2PServerSim::~P2PServerSim() { stop(); }

// Gives 0, or -1 when an address cannot be bound; stop() then closes the sockets bound so far, and
// no thread has been started.
int P2PServerSim::start()
{
    for (const sockaddr_in& a : m_opt.servers) {
        const int s = bindUdp(a);
        if (s < 0) {
            stop();
            return -1;
        }
        m_serverSockets.push_back(s);
    }
    if (m_opt.natAnswerFromOtherPort) {
        for (sockaddr_in a : m_opt.servers) {
            // The second socket sits one port higher, for example 5001 beside 5000, at the same
            // index as the main one. It only sends; run() does not poll it.
            a.sin_port = htons(uint16_t(ntohs(a.sin_port) + 1));
            const int s = bindUdp(a);
            if (s < 0) {
                stop();
                return -1;
            }
            m_otherPortSockets.push_back(s);
        }
    }
    for (const sockaddr_in& a : m_opt.relays) {
        const int s = bindUdp(a);
        if (s < 0) {
            stop();
            return -1;
        }
        m_relaySockets.push_back(s);
    }
    // stop() leaves the flag set, so without this the new thread would end at once. The sockets
    // must all be in place by now, because run() reads their lists without a lock.
    m_stop = false;
    m_thread = std::thread(&P2PServerSim::run, this);
    return 0;
}

void P2PServerSim::stop()
{
    // An idle thread sees the flag within about 50 ms, the poll time-out in run(). It is joined
    // before the sockets are closed, so it cannot poll or send on a closed descriptor. A second
    // call finds nothing to join or close.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    for (int s : m_serverSockets)
        close(s);
    for (int s : m_relaySockets)
        close(s);
    for (int s : m_otherPortSockets)
        close(s);
    m_otherPortSockets.clear();
    m_serverSockets.clear();
    m_relaySockets.clear();
}

int P2PServerSim::devicesLoggedIn() const
{
    std::lock_guard<std::mutex> lk(m_mutex);
    return int(m_devices.size());
}

std::vector<P2PDeviceLogin> P2PServerSim::logins() const
{
    std::lock_guard<std::mutex> lk(m_mutex);
    return m_logins;
}

std::vector<sockaddr_in> P2PServerSim::superDevices() const
{
    std::lock_guard<std::mutex> lk(m_mutex);
    std::vector<sockaddr_in> out;
    for (auto it = m_superOrder.rbegin(); it != m_superOrder.rend(); ++it)
        out.push_back(m_superDevices.at(*it));
    return out;
}

std::vector<sockaddr_in> P2PServerSim::relayList() const
{
    // superDevices() takes the lock itself, so it must not be held here. Super devices stand
    // before the configured relays, so the cut at the maximum drops configured relays first.
    std::vector<sockaddr_in> list = superDevices();
    list.insert(list.end(), m_opt.relays.begin(), m_opt.relays.end());
    if (list.size() > VIRU_LIST_MAX_RELAYS)
        list.resize(VIRU_LIST_MAX_RELAYS);
    return list;
}

int P2PServerSim::count(uint8_t type) const
{
    std::lock_guard<std::mutex> lk(m_mutex);
    auto it = m_counts.find(type);
    return it == m_counts.end() ? 0 : it->second;
}

void P2PServerSim::run()
{
    std::vector<pollfd> fds;
    for (int s : m_serverSockets)
        fds.push_back({s, POLLIN, 0});
    for (int s : m_relaySockets)
        fds.push_back({s, POLLIN, 0});
    uint8_t buf[VIRU_MAX_DATAGRAM_SIZE];
    while (!m_stop) {
        for (pollfd& f : fds)
            f.revents = 0;
        if (poll(fds.data(), fds.size(), 50) <= 0)
            continue;
        for (size_t i = 0; i < fds.size(); ++i) {
            if (!(fds[i].revents & POLLIN))
                continue;
            sockaddr_in from{};
            socklen_t fl = sizeof(from);
            const ssize_t n = recvfrom(fds[i].fd, buf, sizeof(buf), 0, reinterpret_cast<sockaddr*>(&from), &fl);
            if (n <= 0)
                continue;
            uint8_t type = 0;
            uint16_t size = 0;
            const bool valid = VIRU_Proto_Check_Datagram(buf, size_t(n), &type, &size) == VIRU_RECV_OK;
            if (valid) {
                // Counted before the silent test, so count() also shows what a silent server
                // received.
                std::lock_guard<std::mutex> lk(m_mutex);
                ++m_counts[type];
            }
            if (m_opt.silent)
                continue;
            const bool isRelay = i >= m_serverSockets.size();
            // A relay also takes datagrams that fail the check, marked 0xFF with size 0, because
            // it may have to pass them on unchanged; a server ignores them.
            if (isRelay)
                onRelay(fds[i].fd, from, buf, size_t(n), valid ? type : 0xFF, buf + VIRU_HEADER_SIZE,
                    valid ? size : 0);
            else if (valid)
                onServer(fds[i].fd, from, type, buf + VIRU_HEADER_SIZE, size);
        }
    }
}

// Gives the result code for a request: a forced answer, where the entry for this server in
// answerPerServer goes before the general one, or else -2 for an unknown DID and 0 with *device
// set. The pointer leads into m_devices and is used after the lock is released; that holds because
// only the receive thread, which also calls this, changes the map.
int8_t P2PServerSim::answerFor(int skt, const std::string& did, const Device** device)
{
    *device = nullptr;
    P2PServerOptions::Answer answer = m_opt.answer;
    for (size_t k = 0; k < m_serverSockets.size() && k < m_opt.answerPerServer.size(); ++k)
        if (m_serverSockets[k] == skt)
            answer = m_opt.answerPerServer[k];
    switch (answer) {
    case P2PServerOptions::Answer::Offline:
        return -2;
    case P2PServerOptions::Answer::InvalidId:
        return -1;
    case P2PServerOptions::Answer::InvalidPrefix:
        return -3;
    case P2PServerOptions::Answer::Normal:
        break;
    }
    std::lock_guard<std::mutex> lk(m_mutex);
    auto it = m_devices.find(did);
    if (it == m_devices.end())
        return -2;
    *device = &it->second;
    return 0;
}

void P2PServerSim::onServer(int skt, const sockaddr_in& fromIn, uint8_t type, const uint8_t* p, uint16_t size)
{
    sockaddr_in from = fromIn;
    char prefix[8], check[8];
    uint32_t serial = 0;
    switch (type) {
    case MSG_HELLO: {
        sockaddr_in seen = from;
        size_t k = 0;
        while (k < m_serverSockets.size() && m_serverSockets[k] != skt)
            ++k;
        // The reported port differs by server, as behind a symmetric NAT: a sender at port 40000
        // is told 40002 by the server with index 2.
        if (m_opt.natPortPerServer)
            seen.sin_port = htons(uint16_t(ntohs(from.sin_port) + k));
        if (m_opt.natAnswerFromOtherPort && k < m_otherPortSockets.size())
            VIRU_Proto_Send_HelloAck(m_otherPortSockets[k], &from, &seen);
        VIRU_Proto_Send_HelloAck(skt, &from, &seen);
        break;
    }
    case MSG_DEV_LGN:
    case MSG_DEV_LGN_CRC: {
        const char* key = m_opt.loginKey.empty() ? nullptr : m_opt.loginKey.c_str();
        P2PDeviceLogin rec;
        rec.payload.assign(p, p + size);
        rec.scrambled = type == MSG_DEV_LGN_CRC;
        rec.from = from;
        uint8_t plain[VIRU_MAX_PACKET_SIZE];
        const uint8_t* body = p;
        size_t len = size;
        if (rec.scrambled) {
            rec.plainLength = VIRU_CRCDec(p, size, plain, int(sizeof(plain)), key);
            body = plain;
            len = rec.plainLength < 0 ? 0 : size_t(rec.plainLength);
        } else {
            rec.plainLength = int(size);
        }
        const bool readable = rec.plainLength >= 0
            && VIRU_Proto_Read_DevLgn(body, len, rec.prefix, &rec.serial, rec.check, &rec.natType, &rec.version[0],
                   &rec.version[1], &rec.version[2], &rec.lanAddr)
                == 0;
        {
            std::lock_guard<std::mutex> lk(m_mutex);
            // Recorded before the test below, so logins() also shows logins that could not be
            // read.
            m_logins.push_back(rec);
        }
        // A login that does not unscramble with our key is not answered at all.
        if (!readable)
            break;
        const int8_t result = m_opt.loginAnswer;
        if (result == 0) {
            Device d;
            d.lanAddr = rec.lanAddr;
            d.publicAddr = from;
            // The socket is kept so that later messages to the device leave from the server
            // address it logged in to, which its NAT already lets through. A new login replaces
            // the entry.
            d.socket = skt;
            std::lock_guard<std::mutex> lk(m_mutex);
            m_devices[didText(rec.prefix, rec.serial, rec.check)] = d;
        }
        if (rec.scrambled)
            VIRU_Proto_Send_DevLgnAck_CRC(skt, &from, result, key);
        else
            VIRU_Proto_Send_DevLgnAck(skt, &from, result);
        if (result == 0 && m_opt.runSuperDevice)
            VIRU_Proto_Send_SDevRun(skt, &from);
        break;
    }
    case MSG_SDEV_LGN:
    case MSG_SDEV_LGN_CRC: {
        const char* key = m_opt.loginKey.empty() ? nullptr : m_opt.loginKey.c_str();
        uint8_t plain[VIRU_MAX_PACKET_SIZE];
        const uint8_t* body = p;
        int len = size;
        if (type == MSG_SDEV_LGN_CRC) {
            len = VIRU_CRCDec(p, size, plain, int(sizeof(plain)), key);
            if (len < 0)
                break;
            body = plain;
        }
        if (VIRU_Proto_Read_SDevLgn(body, size_t(len), prefix, &serial, check) != 0)
            break;
        {
            std::lock_guard<std::mutex> lk(m_mutex);
            const std::string did = didText(prefix, serial, check);
            m_superDevices[did] = from;
            // A repeated login moves the DID to the end instead of listing it twice: logins A, B,
            // A leave B, A, which superDevices() walks backwards to give A, B.
            m_superOrder.erase(std::remove(m_superOrder.begin(), m_superOrder.end(), did), m_superOrder.end());
            m_superOrder.push_back(did);
        }
        if (type == MSG_SDEV_LGN_CRC)
            VIRU_Proto_Send_SDevLgnAck_CRC(skt, &from, &from, key);
        else
            VIRU_Proto_Send_SDevLgnAck(skt, &from, &from);
        break;
    }
    case MSG_QUERY_DID: {
        char text[VIRU_QUERY_TEXT_SIZE + 1] = {};
        if (VIRU_Proto_Read_QueryDID(p, size, text, sizeof(text)) != 0)
            break;
        bool online;
        {
            std::lock_guard<std::mutex> lk(m_mutex);
            online = m_devices.count(text) != 0;
        }
        VIRU_Proto_Send_QueryDIDAck(skt, &from, (std::string(text) + (online ? " online" : " offline")).c_str());
        break;
    }
    case MSG_P2P_REQ: {
        sockaddr_in lan{};
        if (VIRU_Proto_Read_P2PReq(p, size, prefix, &serial, check, &lan) != 0)
            break;
        const Device* dev = nullptr;
        const int8_t r = answerFor(skt, didText(prefix, serial, check), &dev);
        VIRU_Proto_Send_P2PReqAck(skt, &from, r);
        if (r == 0 && dev && !m_opt.noPunch) {
            Device d = *dev;
            // The answer has gone out first; now each side is told the other's public address, so
            // that both can punch at about the same time.
            VIRU_Proto_Send_PunchTo(skt, &from, &d.publicAddr);
            VIRU_Proto_Send_PunchTo(d.socket, &d.publicAddr, &from);
        }
        break;
    }
    case MSG_LIST_REQ1: {
        if (VIRU_Proto_Read_ListReq1(p, size, prefix, &serial, check) != 0)
            break;
        const std::vector<sockaddr_in> list = relayList();
        VIRU_Proto_Send_ListReqAck(skt, &from, int(list.size()), list.data());
        break;
    }
    case MSG_RLY_REQ: {
        sockaddr_in relay{};
        uint32_t magic = 0;
        if (VIRU_Proto_Read_RlyReq(p, size, prefix, &serial, check, &relay, &magic) != 0)
            break;
        const Device* dev = nullptr;
        const int8_t r = answerFor(skt, didText(prefix, serial, check), &dev);
        VIRU_Proto_Send_RlyReqAck(skt, &from, r);
        if (r == 0 && dev) {
            Device d = *dev;
            VIRU_Proto_Send_RlyTo(skt, &from, &relay, magic);
            // Both sides get the same relay and magic, which is how the relay later pairs them.
            VIRU_Proto_Send_RlyTo(d.socket, &d.publicAddr, &relay, magic);
        }
        break;
    }
    default:
        break;
    }
}

void P2PServerSim::onRelay(int skt, const sockaddr_in& fromIn, const uint8_t* datagram, size_t len, uint8_t type,
    const uint8_t* p, uint16_t size)
{
    sockaddr_in from = fromIn;
    switch (type) {
    case MSG_RLY_HELLO:
        VIRU_Proto_Send_RlyHelloAck(skt, &from);
        return;
    case MSG_RLY_PORT: {
        uint32_t magic = 0;
        // Zero is the start value that makes the loop run and is never given out; a number already
        // in use is drawn again.
        while (magic == 0 || m_relaySessions.count(magic))
            magic = sdkutil::RandomU32();
        m_relaySessions[magic] = RelaySession();
        sockaddr_in own{};
        socklen_t ol = sizeof(own);
        getsockname(skt, reinterpret_cast<sockaddr*>(&own), &ol);
        // The same answer goes out four times, 10 ms apart, so that one lost copy does not matter.
        // The receive thread is held up for about 30 ms meanwhile.
        for (int i = 0; i < 4; ++i) {
            VIRU_Proto_Send_RlyPortAck(skt, &from, magic, ntohs(own.sin_port));
            if (i < 3)
                pause10ms();
        }
        return;
    }
    case MSG_RLY_PKT: {
        char prefix[8], check[8];
        uint32_t serial = 0, magic = 0;
        uint8_t role = 0;
        if (VIRU_Proto_Read_RlyPkt(p, size, prefix, &serial, check, &role, &magic) != 0)
            return;
        auto it = m_relaySessions.find(magic);
        if (it == m_relaySessions.end())
            return;
        RelaySession& rs = it->second;
        // Role 0 is the client, any other value the device. The address is taken afresh from each
        // packet, so a side whose port changes is followed.
        if (role == 0) {
            rs.client = from;
            rs.haveClient = true;
            memcpy(rs.prefix, prefix, 8);
            memcpy(rs.check, check, 8);
            rs.serial = serial;
        } else {
            rs.device = from;
            rs.haveDevice = true;
        }
        if (rs.haveClient && rs.haveDevice) {
            // The first time both sides are known, both are told. After that only the sender of a
            // repeated packet is answered, which covers a ready message that was lost.
            if (!rs.ready) {
                rs.ready = true;
                VIRU_Proto_Send_RlyRdy(skt, &rs.client, rs.prefix, rs.serial, rs.check);
                VIRU_Proto_Send_RlyRdy(skt, &rs.device, rs.prefix, rs.serial, rs.check);
            } else {
                VIRU_Proto_Send_RlyRdy(skt, &from, rs.prefix, rs.serial, rs.check);
            }
        }
        return;
    }
    default:
        break;
    }
    // Everything else between the two sides of a ready relay session goes through unchanged.
    for (auto& kv : m_relaySessions) {
        RelaySession& rs = kv.second;
        if (!rs.ready)
            continue;
        sockaddr_in to{};
        // The session is found by the sender's address and port alone, and the first ready one
        // that matches takes the datagram. Without a match it is dropped.
        if (same(from, rs.client))
            to = rs.device;
        else if (same(from, rs.device))
            to = rs.client;
        else
            continue;
        sendto(skt, datagram, len, 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
        ++m_forwarded;
        return;
    }
}

/*
 * Runs a LAN device search on UDP sockets with one sending thread and one or two receiving
 * threads, while the protocol bytes come from virtual hooks. Each datagram goes from recvLoop to
 * handle, which drops devices already listed and passes the rest, or an expected change result, to
 * the callback. A change request is sent from the calling thread and relies on what the search has
 * stored, so the device must have answered before SCH_Update can reach it. Control calls are
 * serialised by m_ctlMutex, and data shared with the receive threads sits under m_stateMutex.
 */
#include "devicesdk/search/BaseSearch.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "base/SdkPrefixes.h"

namespace {
constexpr int kReceiveWaitMs = 2000;
}

BaseSearch::BaseSearch(size_t maxKeys, size_t maxDatagram) : m_maxKeys(maxKeys), m_maxDatagram(maxDatagram) {}

BaseSearch::~BaseSearch()
{
    // The derived part is already gone here, so a derived class has to stop the search in its own
    // destructor, before the hooks its threads call disappear.
    std::lock_guard<std::mutex> ctl(m_ctlMutex);
    stopLocked();
}

void BaseSearch::SCH_SetAdapterList(const std::vector<Adapter>& adapters)
{
    std::lock_guard<std::mutex> ctl(m_ctlMutex);
    // sweeps reads this list from the send thread without a lock, so it must not change while a
    // search runs.
    m_adapters = adapters;
}

void BaseSearch::SCH_SetCallback(Callback function, void* user)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_callback = function;
    m_user = user;
}

int BaseSearch::SCH_StartSearch()
{
    std::lock_guard<std::mutex> ctl(m_ctlMutex);
    // m_recvAlive is tested rather than m_running, because m_running stays true when the receive
    // loop ends on an error; the search can then be restarted without an explicit stop.
    if (m_recvAlive)
        return 0;
    // A receive thread that ended on a failed wait, or the send thread of the last round.
    stopLocked();
    // Set before the threads exist, since recvLoop and pause both give up as soon as they see
    // false.
    m_running = true;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_seen.clear();
        m_pending = Pending{};
    }
    int port = localPort();
    m_sock = pubSCH_CreateSocket(SOCK_DGRAM, nullptr, &port, 0);
    // If the protocol's own port cannot be opened, port 0 lets the system pick a free one.
    if (m_sock < 0) {
        port = 0;
        m_sock = pubSCH_CreateSocket(SOCK_DGRAM, nullptr, &port, 0);
    }
    if (m_sock < 0) {
        m_running = false;
        return -1006;
    }
    m_extra = openExtraSocket();
    // Set before the thread starts; set afterwards, it could overwrite the false stored by a loop
    // that ended at once.
    m_recvAlive = true;
    if (extraOwnThread()) {
        // This loop returns immediately when the extra socket is -1, and its end leaves
        // m_recvAlive alone: only the search socket's loop decides whether the search counts as
        // alive.
        const int extra = m_extra;
        m_extraThread = std::thread([this, extra] { recvLoop(extra, -1); });
        m_recvThread = std::thread([this] {
            recvLoop(m_sock, -1);
            m_recvAlive = false;
        });
    } else {
        m_recvThread = std::thread([this] {
            recvLoop(m_sock, m_extra);
            m_recvAlive = false;
        });
    }
    m_sendThread = std::thread([this] { sendRounds(); });
    return 0;
}

int BaseSearch::SCH_StopSearch()
{
    std::lock_guard<std::mutex> ctl(m_ctlMutex);
    stopLocked();
    return 0;
}

void BaseSearch::stopLocked()
{
    {
        // Changing the flag under m_pauseMutex keeps pause from testing it, missing the
        // notification and then sleeping its full time.
        std::lock_guard<std::mutex> lock(m_pauseMutex);
        m_running = false;
    }
    m_pauseCv.notify_all();
    // A shut-down socket wakes a waiting receive at once; the descriptors stay valid (and cannot
    // be reused by another open) until the threads are joined.
    if (m_sock >= 0)
        shutdown(m_sock, SHUT_RDWR);
    if (m_extra >= 0)
        shutdown(m_extra, SHUT_RDWR);
    for (std::thread* t : {&m_sendThread, &m_recvThread, &m_extraThread}) {
        if (t->joinable())
            t->join();
    }
    m_recvAlive = false;
    pubSCH_CloseSocket(&m_sock);
    pubSCH_CloseSocket(&m_extra);
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_pending = Pending{};
}

bool BaseSearch::pause(int ms)
{
    std::unique_lock<std::mutex> lock(m_pauseMutex);
    m_pauseCv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !m_running; });
    return m_running;
}

int BaseSearch::sendTo(const void* data, size_t len, uint32_t addrNet, uint16_t port, bool fromExtra)
{
    const int s = fromExtra ? m_extra : m_sock;
    if (s < 0)
        return -1;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = addrNet;
    to.sin_port = htons(port);
    // The address is already in network order while the port is converted here; a partly sent
    // datagram counts as failed.
    const ssize_t n = sendto(s, data, len, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    return n == static_cast<ssize_t>(len) ? 0 : -1;
}

int BaseSearch::sendTo(const void* data, size_t len, const char* dotted, uint16_t port, bool fromExtra)
{
    in_addr a{};
    if (inet_pton(AF_INET, dotted, &a) != 1)
        return -1;
    return sendTo(data, len, a.s_addr, port, fromExtra);
}

void BaseSearch::sweeps(const void* data, size_t len, const std::vector<uint16_t>& ports)
{
    // With two adapters and two ports, a round pauses 20 + 4 x 10 = 60 ms and sends four
    // datagrams, so both rounds send eight. A failed send skips the remaining adapters of its
    // round, and the next round starts again at the first.
    for (int round = 0; round < 2; ++round) {
        if (!pause(20))
            return;
        bool failed = false;
        for (size_t i = 0; i < m_adapters.size() && !failed; ++i) {
            for (size_t p = 0; p < ports.size(); ++p) {
                if (p > 0 && !pause(10))
                    return;
                if (sendTo(data, len, m_adapters[i].broadcast, ports[p]) != 0) {
                    failed = true;
                    break;
                }
            }
            if (!pause(10))
                return;
        }
    }
}

void BaseSearch::recvLoop(int first, int second)
{
    if (first < 0 && second < 0)
        return;
    std::vector<char> buf(m_maxDatagram + 1);
    while (m_running) {
        sockaddr_in from{};
        const int n = pubSCH_ReadData2(first, second, buf.data(), static_cast<int>(m_maxDatagram), &from, kReceiveWaitMs);
        // Checked before n is judged, because the shutdown in stopLocked can also end the wait.
        if (!m_running)
            break;
        if (n == 0 || n == -3)  // time-out, empty datagram
            continue;
        if (n < 0)
            break;
        handle(reinterpret_cast<const uint8_t*>(buf.data()), static_cast<size_t>(n), from);
    }
}

void BaseSearch::handle(const uint8_t* data, size_t len, const sockaddr_in& from)
{
    tag_stSCHSearchResp rec;
    const schproto::Answer what = read(data, len, from, &rec);
    if (what == schproto::Answer::Device) {
        const std::string key = schproto::DeviceKey(rec);
        {
            // Lookup and insertion share one lock, so two receive threads cannot both report the
            // same new device. The lock is released before deliver, which takes the same mutex. A
            // device with an empty key skips the list and is reported on each answer.
            std::lock_guard<std::mutex> lock(m_stateMutex);
            if (!key.empty()) {
                bool seen = false;
                for (Seen& s : m_seen) {
                    if (s.key == key) {
                        seen = true;
                        break;
                    }
                }
                if (seen)
                    return;
                // Beyond the list's room a device is still reported, just not remembered.
                if (m_seen.size() < m_maxKeys)
                    m_seen.push_back({key, from.sin_addr.s_addr});
            }
        }
        deliver(&rec, SCH_FOUND_RECORD_SIZE);
    } else if (what == schproto::Answer::ChangeResult) {
        if (acceptResult(rec, from.sin_addr.s_addr))
            deliver(&rec, SCH_RESULT_RECORD_SIZE);
    }
}

bool BaseSearch::acceptResult(const tag_stSCHSearchResp& rec, uint32_t from)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    const Pending& p = m_pending;
    if (!p.armed)
        return false;
    // Only the device being changed may answer: from its address (or the one it was given), and
    // naming itself when the result names a device at all.
    if (from != p.device && !(p.newAddress != 0 && from == p.newAddress))
        return false;
    // An empty field in the result is not compared; a filled one must equal the value from the
    // change request.
    if (rec.szMac[0] && p.mac != rec.szMac)
        return false;
    if (rec.szDevID[0] && p.devId != rec.szDevID)
        return false;
    if (rec.szHdsDevID[0] && p.hdsId != rec.szHdsDevID)
        return false;
    // Disarmed under the same lock as the checks, so a repeated answer is not delivered twice.
    m_pending = Pending{};
    return true;
}

void BaseSearch::deliver(tag_stSCHSearchResp* rec, int len)
{
    Callback cb;
    void* user;
    {
        // Copied out so that the callback runs without the lock and may itself call
        // SCH_SetCallback. The record belongs to handle and is valid only during the call.
        std::lock_guard<std::mutex> lock(m_stateMutex);
        cb = m_callback;
        user = m_user;
    }
    if (cb)
        cb(rec, len, user);
}

bool BaseSearch::resolveTarget(const tag_stSCHSearchResp& record, Target* target)
{
    const std::string key = schproto::DeviceKey(record);
    if (key.empty())
        return false;
    uint32_t device = 0;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        bool found = false;
        for (const Seen& s : m_seen) {
            if (s.key == key) {
                device = s.from;
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    target->device = device;
    target->unicast = false;
    for (const Adapter& a : m_adapters) {
        // Under a 24-bit mask, a device ending in .20 and an adapter ending in .5 match when their
        // first three octets are equal.
        if ((device & a.mask) == (a.local & a.mask)) {
            target->unicast = true;
            break;
        }
    }
    return true;
}

void BaseSearch::armPending(const tag_stSCHSearchResp& record, const Target& target)
{
    Pending p;
    p.armed = true;
    p.device = target.device;
    in_addr a{};
    // The length test ensures a terminating NUL before inet_pton reads the text. An empty or
    // unparsable address leaves newAddress 0, and then only the device's present address may
    // answer.
    if (record.szIP[0] && strnlen(record.szIP, sizeof record.szIP) < sizeof record.szIP
        && inet_pton(AF_INET, record.szIP, &a) == 1)
        p.newAddress = a.s_addr;
    p.mac.assign(record.szMac, strnlen(record.szMac, sizeof record.szMac));
    p.devId.assign(record.szDevID, strnlen(record.szDevID, sizeof record.szDevID));
    p.hdsId.assign(record.szHdsDevID, strnlen(record.szHdsDevID, sizeof record.szHdsDevID));
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_pending = p;
}

int BaseSearch::sendChange(const void* data, size_t len, uint16_t port, const Target& target, const char* group,
                           bool limitedBroadcast)
{
    if (target.unicast)
        return sendTo(data, len, target.device, port);
    int rc = 0;
    if (group) {
        rc = sendTo(data, len, group, port == schproto::kPortHds ? schproto::kPortHdsMulticast : port);
        if (rc != 0)
            return rc;
    }
    if (limitedBroadcast) {
        rc = sendTo(data, len, htonl(INADDR_BROADCAST), port);
        if (rc != 0)
            return rc;
    }
    for (const Adapter& a : m_adapters) {
        // Runs on the caller's thread, so each adapter adds 10 ms to SCH_Update; the first failed
        // send ends the loop and is returned.
        pubSCH_Sleep(10);
        rc = sendTo(data, len, a.broadcast, port);
        if (rc != 0)
            break;
    }
    return rc;
}

int BaseSearch::SCH_Update(const tag_stSCHSearchResp& record)
{
    // Held through the sends, so a concurrent stop cannot close the socket in between.
    std::lock_guard<std::mutex> ctl(m_ctlMutex);
    if (m_sock < 0 || !m_running)
        return -1006;
    std::vector<uint8_t> packet;
    uint16_t port = 0;
    Target target;
    if (!buildChange(record, &packet, &port) || !resolveTarget(record, &target))
        return -1001;
    // Armed before sending, otherwise a quick answer would find nothing pending and be dropped. A
    // second update replaces the first one's wait.
    armPending(record, target);
    return sendChange(packet.data(), packet.size(), port, target, nullptr, true);
}

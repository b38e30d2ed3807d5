/*
 * Holds the state of one relayed pair: the meeting records both addresses and the wanted DID,
 * routing then matches each sender against them, and one silence counter serves both phases.
 */
#include "p2p/device/ViruSuperDeviceRelay.h"

#include <string.h>

#include "p2p/wire/ViruWire.h"

namespace viru {

namespace {
constexpr uint32_t kMaxSilentPasses = 50;
constexpr uint32_t kReadyAgainPasses = 5;
}  // namespace

bool SuperDeviceRelay::same(const sockaddr_in& a, const sockaddr_in& b)
{
    return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
}

bool SuperDeviceRelay::onRelayPacket(const sockaddr_in& from, const uint8_t* payload, uint16_t size)
{
    char prefix[8], check[8];
    uint32_t serial = 0, magic = 0;
    uint8_t role = 0;
    if (size != VIRU_SIZE_RLY_PKT || VIRU_Proto_Read_RlyPkt(payload, size, prefix, &serial, check, &role, &magic) != 0
        || magic != m_magic)
        return false;
    // A repeated packet overwrites the address kept for its role, so the latest sender counts.
    if (role != 0) {
        m_device = from;
        m_haveDevice = true;
        return true;
    }
    m_client = from;
    m_haveClient = true;
    // Only the client's packet sets the wanted DID; the one in a device's packet is dropped.
    memcpy(m_wantPrefix, prefix, sizeof(m_wantPrefix));
    memcpy(m_wantCheck, check, sizeof(m_wantCheck));
    m_wantSerial = serial;
    return true;
}

// Passes 1 to 50 return false and the 51st returns true.
bool SuperDeviceRelay::silentPass() { return ++m_idle > kMaxSilentPasses; }

SuperDeviceRelay::Route SuperDeviceRelay::route(const sockaddr_in& from)
{
    m_idle = 0;
    Route r;
    if (!met())
        return r;
    if (same(from, m_client)) {
        m_heardClient = true;
        r.forward = true;
        r.to = m_device;
    } else if (same(from, m_device)) {
        m_heardDevice = true;
        r.forward = true;
        r.to = m_client;
    }
    return r;
}

SuperDeviceRelay::Silence SuperDeviceRelay::relaySilentPass()
{
    Silence s;
    ++m_idle;
    // Reminders fall on silent passes 5, 10 and so on up to 50; pass 51 stops.
    if (m_idle % kReadyAgainPasses == 0) {
        s.readyToClient = !m_heardClient;
        s.readyToDevice = !m_heardDevice;
    }
    s.stop = m_idle > kMaxSilentPasses;
    return s;
}

}  // namespace viru

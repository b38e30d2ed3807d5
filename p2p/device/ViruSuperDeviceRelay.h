#pragma once
// The super device's meeting and relaying decisions, without sockets, threads or clock. Its thread
// feeds in each relay packet, each datagram to forward and each 100 ms pass that went by in
// silence, and carries out what it is told.
//
// The meeting: both sides send MSG_RLY_PKT with our magic word; role 0 is the client (its packet
// names the device it wants), any other role the device. More than 50 silent passes end it.
// Relaying: a datagram from one side goes to the other, anything else is dropped; at every fifth
// silent pass the side not heard from since relaying began is told again that the path is open;
// more than 50 silent passes end it.
#include <netinet/in.h>

#include <cstdint>

namespace viru {

class SuperDeviceRelay {
public:
    explicit SuperDeviceRelay(uint32_t magic) : m_magic(magic) {}

    uint32_t magic() const { return m_magic; }

    // --- Meeting.
    // A MSG_RLY_PKT payload from from: taken when it is exactly 28 bytes with our magic word. Every
    // datagram of the meeting restarts the silence count, taken or not (call heard()).
    bool onRelayPacket(const sockaddr_in& from, const uint8_t* payload, uint16_t size);
    void heard() { m_idle = 0; }
    // A pass without a datagram. True once the silence has lasted more than 50 passes.
    bool silentPass();
    bool met() const { return m_haveClient && m_haveDevice; }

    // --- Relaying (after met()).
    struct Route {
        bool forward = false;
        sockaddr_in to{};
    };
    // Where a datagram from from goes. Any datagram restarts the silence count.
    Route route(const sockaddr_in& from);
    struct Silence {
        bool readyToClient = false;  // repeat MSG_RLY_RDY to the client
        bool readyToDevice = false;
        bool stop = false;
    };
    Silence relaySilentPass();

    // --- What the meeting learnt.
    bool haveClient() const { return m_haveClient; }
    bool haveDevice() const { return m_haveDevice; }
    const sockaddr_in& client() const { return m_client; }
    const sockaddr_in& device() const { return m_device; }
    // The DID of the client's relay packet: the device both sides are told about.
    const char* wantPrefix() const { return m_wantPrefix; }
    const char* wantCheck() const { return m_wantCheck; }
    uint32_t wantSerial() const { return m_wantSerial; }

private:
    static bool same(const sockaddr_in& a, const sockaddr_in& b);

    uint32_t m_magic;
    uint32_t m_idle = 0;
    sockaddr_in m_client{};
    sockaddr_in m_device{};
    bool m_haveClient = false;
    bool m_haveDevice = false;
    bool m_heardClient = false;  // since relaying began
    bool m_heardDevice = false;
    char m_wantPrefix[8] = {};
    char m_wantCheck[8] = {};
    uint32_t m_wantSerial = 0;
};

}  // namespace viru

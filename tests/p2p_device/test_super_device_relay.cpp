// The super device's meeting and relaying decisions, fed by hand: which relay packets count,
// where datagrams go, when the ready message is repeated and when silence ends it all.
#include <gtest/gtest.h>
#include <arpa/inet.h>

#include "p2p/device/ViruSuperDeviceRelay.h"
#include "p2p/wire/ViruWire.h"

using viru::SuperDeviceRelay;

namespace {

constexpr uint32_t kMagic = 0x5EC2E7u;

sockaddr_in at(const char* ip, uint16_t port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    inet_pton(AF_INET, ip, &a.sin_addr);
    return a;
}

bool same(const sockaddr_in& a, const sockaddr_in& b)
{
    return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
}

struct Pkt {
    uint8_t bytes[VIRU_SIZE_RLY_PKT + 4] = {};
    uint16_t size = VIRU_SIZE_RLY_PKT;
};

Pkt relayPacket(uint8_t role, uint32_t magic, uint32_t serial = 123456)
{
    Pkt p;
    VIRU_Proto_Write_RlyPkt(p.bytes, sizeof(p.bytes), "VXL", serial, "ABCDE", role, magic);
    return p;
}

const sockaddr_in kClient = at("10.0.0.1", 4000);
const sockaddr_in kDevice = at("10.0.0.2", 5000);

SuperDeviceRelay metRelay()
{
    SuperDeviceRelay r(kMagic);
    Pkt c = relayPacket(0, kMagic), d = relayPacket(1, kMagic, 99);
    r.onRelayPacket(kClient, c.bytes, c.size);
    r.onRelayPacket(kDevice, d.bytes, d.size);
    return r;
}

}  // namespace

TEST(SuperDeviceRelay, WhichRelayPacketsCount)
{
    struct Case { uint8_t role; uint32_t magic; uint16_t size; bool taken; bool client; bool device; };
    const Case cases[] = {
        {0, kMagic, 28, true, true, false},
        {1, kMagic, 28, true, false, true},
        {7, kMagic, 28, true, false, true},       // any role but 0 is the device
        {0, kMagic + 1, 28, false, false, false}, // another relay's word
        {0, kMagic, 27, false, false, false},     // not exactly 28 bytes
        {0, kMagic, 32, false, false, false},
    };
    for (const Case& c : cases) {
        SuperDeviceRelay r(kMagic);
        Pkt p = relayPacket(c.role, c.magic);
        EXPECT_EQ(r.onRelayPacket(kClient, p.bytes, c.size), c.taken) << int(c.role) << " " << c.size;
        EXPECT_EQ(r.haveClient(), c.client);
        EXPECT_EQ(r.haveDevice(), c.device);
        EXPECT_FALSE(r.met());
    }
}

TEST(SuperDeviceRelay, TheClientNamesTheDevice)
{
    SuperDeviceRelay r = metRelay();
    ASSERT_TRUE(r.met());
    EXPECT_TRUE(same(r.client(), kClient));
    EXPECT_TRUE(same(r.device(), kDevice));
    EXPECT_STREQ(r.wantPrefix(), "VXL");
    EXPECT_EQ(r.wantSerial(), 123456u);  // the client's packet, not the device's
    EXPECT_STREQ(r.wantCheck(), "ABCDE");
}

TEST(SuperDeviceRelay, MeetingSilence)
{
    SuperDeviceRelay r(kMagic);
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(r.silentPass()) << i;
    EXPECT_TRUE(r.silentPass());  // the 51st silent pass ends the meeting
    SuperDeviceRelay s(kMagic);
    for (int i = 0; i < 40; ++i)
        s.silentPass();
    s.heard();  // any datagram, taken or not, starts the count again
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(s.silentPass()) << i;
}

TEST(SuperDeviceRelay, Routes)
{
    SuperDeviceRelay r = metRelay();
    struct Case { sockaddr_in from; bool forward; sockaddr_in to; };
    const Case cases[] = {
        {kClient, true, kDevice},
        {kDevice, true, kClient},
        {at("10.0.0.1", 4001), false, {}},  // the client's host, another port
        {at("10.0.0.3", 4000), false, {}},
    };
    for (const Case& c : cases) {
        const SuperDeviceRelay::Route route = r.route(c.from);
        EXPECT_EQ(route.forward, c.forward);
        if (c.forward) {
            EXPECT_TRUE(same(route.to, c.to));
        }
    }
    SuperDeviceRelay lone(kMagic);
    Pkt c = relayPacket(0, kMagic);
    lone.onRelayPacket(kClient, c.bytes, c.size);
    EXPECT_FALSE(lone.route(kClient).forward);  // nothing goes anywhere before both are met
}

TEST(SuperDeviceRelay, RelaySilence)
{
    SuperDeviceRelay r = metRelay();
    r.route(kClient);  // the client has spoken since relaying began, the device not
    for (int pass = 1; pass <= 51; ++pass) {
        const SuperDeviceRelay::Silence s = r.relaySilentPass();
        const bool fifth = pass % 5 == 0;
        EXPECT_FALSE(s.readyToClient) << pass;
        EXPECT_EQ(s.readyToDevice, fifth) << pass;
        EXPECT_EQ(s.stop, pass > 50) << pass;
    }
    SuperDeviceRelay q = metRelay();
    for (int pass = 1; pass <= 49; ++pass)
        q.relaySilentPass();
    q.route(at("10.0.0.9", 1));  // even a stranger's datagram restarts the count
    EXPECT_FALSE(q.relaySilentPass().stop);
    const SuperDeviceRelay::Silence s5 = (q.relaySilentPass(), q.relaySilentPass(), q.relaySilentPass(),
        q.relaySilentPass());
    EXPECT_TRUE(s5.readyToClient);  // neither side heard: both are told again
    EXPECT_TRUE(s5.readyToDevice);
}

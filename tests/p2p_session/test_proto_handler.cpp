// The protocol receive thread's handling of each setup message, one datagram at a time, on
// loopback: a session record set up by hand, test sockets standing for the servers, relays and the
// device, and the handler fed with datagrams from chosen senders.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "p2p/wire/ViruProto.h"
#include "p2p/session/ViruContext.h"
#include "p2p/wire/ViruWire.h"

using namespace viru;

namespace {

constexpr int kHandle = 5;

struct Sock {
    int fd = -1;
    sockaddr_in addr{};
    Sock()
    {
        fd = socket(AF_INET, SOCK_DGRAM, 0);
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        socklen_t len = sizeof(addr);
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    }
    ~Sock() { close(fd); }
    // The message types that arrived within waitMs, and the last payload.
    std::vector<int> drain(uint32_t waitMs = 30, std::vector<uint8_t>* last = nullptr) const
    {
        std::vector<int> types;
        for (;;) {
            uint8_t buf[VIRU_MAX_PACKET_SIZE];
            uint8_t type = 0;
            uint16_t size = 0;
            sockaddr_in from{};
            const int rc = VIRU_Proto_Recv_ALL(fd, &from, waitMs, &type, &size, buf, sizeof(buf));
            if (rc != VIRU_RECV_OK)
                return types;
            types.push_back(type);
            if (last)
                last->assign(buf, buf + size);
        }
    }
};

std::vector<int> times(int type, int n) { return std::vector<int>(size_t(n), type); }

class ProtoHandler : public ::testing::Test {
protected:
    void SetUp() override
    {
        VIRU_Testing_SetTimeDivisor(10);
        Session& s = ctx().sessions[kHandle];
        s.reset();
        s.Skt = -2;
        s.sock = m_own.fd;
        strcpy(s.Prefix, "VXL");
        strcpy(s.CheckCode, "ABCDE");
        s.SN = 123456;
        s.P2PAddr[0] = m_server.addr;
        s.RLYReqResult = 251;
    }
    void TearDown() override
    {
        ctx().sessions[kHandle].reset();
        ctx().sessions[kHandle].Skt = -1;
        VIRU_Testing_SetTimeDivisor(1);
    }
    Session& s() { return ctx().sessions[kHandle]; }
    void deliver(uint8_t type, const std::vector<uint8_t>& payload, const Sock& from)
    {
        handleProtoMessage(kHandle, type, payload.data(), uint16_t(payload.size()), from.addr);
    }
    static std::vector<uint8_t> result(int8_t r)
    {
        std::vector<uint8_t> p(4);
        VIRU_Proto_Write_Result(p.data(), p.size(), r);
        return p;
    }
    static std::vector<uint8_t> did(const char* prefix, uint32_t serial, const char* check)
    {
        std::vector<uint8_t> p(20);
        VIRU_Proto_Write_PunchPkt(p.data(), p.size(), prefix, serial, check);
        return p;
    }
    static std::vector<uint8_t> address(const sockaddr_in& a)
    {
        std::vector<uint8_t> p(16);
        VIRU_Proto_Write_Addr(p.data(), p.size(), &a);
        return p;
    }

    Sock m_own, m_server, m_stranger, m_peer, m_relay1, m_relay2;
};

TEST_F(ProtoHandler, P2PRequestAnswers)
{
    struct Case { std::vector<int8_t> answers; bool fromServer; int8_t expect; };
    const Case cases[] = {
        {{0, -2}, true, 0},     // accepted stays accepted
        {{-2, 0}, true, 0},     // not online is overtaken
        {{-2, -3}, true, -3},
        {{-1, 0}, true, -1},    // invalid ID stands
        {{-1}, false, 1},       // not from a server: nothing
    };
    for (const Case& c : cases) {
        s().P2PReqResult = 1;
        for (int8_t a : c.answers)
            deliver(MSG_P2P_REQ_ACK, result(a), c.fromServer ? m_server : m_stranger);
        EXPECT_EQ(s().P2PReqResult.load(), c.expect);
    }
    s().P2PReqResult = 1;
    deliver(MSG_P2P_REQ_ACK, {0, 0, 0}, m_server);  // too short
    EXPECT_EQ(s().P2PReqResult.load(), 1);
}

TEST_F(ProtoHandler, PunchingAndDirectReady)
{
    // A punch order from a server: four punch packets with our DID to the address it names.
    deliver(MSG_PUNCH_TO, address(m_peer.addr), m_server);
    std::vector<uint8_t> last;
    EXPECT_EQ(m_peer.drain(30, &last), times(MSG_PUNCH_PKT, 4));
    EXPECT_EQ(last, did("VXL", 123456, "ABCDE"));
    deliver(MSG_PUNCH_TO, address(m_peer.addr), m_stranger);
    EXPECT_TRUE(m_peer.drain().empty());

    // Punch packets: answered once when they carry the wanted DID.
    deliver(MSG_PUNCH_PKT, did("VXL", 123457, "ABCDE"), m_peer);
    deliver(MSG_PUNCH_PKT, did("VXL", 123456, "ABCDF"), m_peer);
    EXPECT_TRUE(m_peer.drain().empty());
    deliver(MSG_PUNCH_PKT, did("VXL", 123456, "ABCDE"), m_peer);
    EXPECT_EQ(m_peer.drain(), times(MSG_PUNCH_PKT, 1));
    EXPECT_FALSE(s().bSessionReady);

    // Ready only with the wanted DID and only from an address punched towards; the sender
    // becomes the peer.
    deliver(MSG_P2P_RDY, did("XVL", 123456, "ABCDE"), m_stranger);
    EXPECT_FALSE(s().bSessionReady);
    deliver(MSG_P2P_RDY, did("XVL", 123456, "ABCDE"), m_peer);
    EXPECT_FALSE(s().bSessionReady);
    deliver(MSG_P2P_RDY, did("VXL", 123456, "ABCDE"), m_stranger);  // knows the ID, never punched
    EXPECT_FALSE(s().bSessionReady);
    deliver(MSG_P2P_RDY, did("VXL", 123456, "ABCDE"), m_peer);
    EXPECT_TRUE(s().bSessionReady);
    EXPECT_TRUE(s().bExit_recv_proto);
    EXPECT_EQ(s().ConnectionMode.load(), 0);
    EXPECT_TRUE(sameAddr(s().RemoteAddr, m_peer.addr));
    EXPECT_TRUE(fromPeer(kHandle, m_peer.addr));
    EXPECT_FALSE(fromPeer(kHandle, m_stranger.addr));
}

TEST_F(ProtoHandler, ReadyFromTheLanAnswerer)
{
    // A device that answered the LAN search is punched back and may then declare the session
    // ready; a server's punch order was never received here.
    deliver(MSG_P2P_RDY, did("VXL", 123456, "ABCDE"), m_peer);
    EXPECT_FALSE(s().bSessionReady);
    deliver(MSG_PUNCH_PKT, did("VXL", 123456, "ABCDE"), m_peer);
    EXPECT_EQ(m_peer.drain(), times(MSG_PUNCH_PKT, 1));
    deliver(MSG_P2P_RDY, did("VXL", 123456, "ABCDE"), m_peer);
    EXPECT_TRUE(s().bSessionReady);
    EXPECT_TRUE(sameAddr(s().RemoteAddr, m_peer.addr));
}

TEST_F(ProtoHandler, DeviceAnswersPunchWithReady)
{
    s().bDeviceRole = 1;
    deliver(MSG_PUNCH_PKT, did("VXL", 123456, "ABCDE"), m_peer);
    EXPECT_EQ(m_peer.drain(), times(MSG_P2P_RDY, 4));
    EXPECT_TRUE(s().bSessionReady);
    EXPECT_TRUE(sameAddr(s().RemoteAddr, m_peer.addr));
}

TEST_F(ProtoHandler, RelayNegotiation)
{
    // The relay list: every listed relay is greeted; a count beyond the payload greets only what
    // is there; a list from a stranger or in a later state is ignored.
    std::vector<uint8_t> list(4 + 32);
    sockaddr_in relays[2] = {m_relay1.addr, m_relay2.addr};
    ASSERT_EQ(VIRU_Proto_Write_ListReqAck(list.data(), list.size(), relays, 2), 36);
    deliver(MSG_LIST_REQ_ACK, list, m_stranger);
    EXPECT_EQ(s().RLYReqResult.load(), 251);
    list[0] = 9;  // claims nine relays, holds two
    deliver(MSG_LIST_REQ_ACK, list, m_server);
    EXPECT_EQ(s().RLYReqResult.load(), 252);
    EXPECT_EQ(m_relay1.drain(), times(MSG_RLY_HELLO, 1));
    EXPECT_EQ(m_relay2.drain(), times(MSG_RLY_HELLO, 1));

    // The greeting's answer: only from a greeted relay, only in 251 or 252.
    deliver(MSG_RLY_HELLO_ACK, {}, m_stranger);
    EXPECT_EQ(s().RLYReqResult.load(), 252);
    deliver(MSG_RLY_HELLO_ACK, {}, m_relay2);
    EXPECT_EQ(s().RLYReqResult.load(), 253);
    EXPECT_EQ(m_relay2.drain(), times(MSG_RLY_PORT, 1));
    deliver(MSG_RLY_HELLO_ACK, {}, m_relay1);  // a later relay does not take over
    EXPECT_TRUE(sameAddr(s().RLYAddr, m_relay2.addr));

    // The port answer: only from the relay in use; then the relay request goes to the servers.
    std::vector<uint8_t> port(8);
    VIRU_Proto_Write_RlyPortAck(port.data(), port.size(), 0xCAFEF00D, 41000);
    deliver(MSG_RLY_PORT_ACK, port, m_relay1);
    EXPECT_EQ(s().RLYReqResult.load(), 253);
    deliver(MSG_RLY_PORT_ACK, port, m_relay2);
    EXPECT_EQ(s().RLYReqResult.load(), 254);
    EXPECT_EQ(s().MagicWord, 0xCAFEF00Du);
    EXPECT_EQ(ntohs(s().RLYAddr.sin_port), 41000);
    std::vector<uint8_t> last;
    EXPECT_EQ(m_server.drain(30, &last), times(MSG_RLY_REQ, 1));
    char prefix[8], check[8];
    uint32_t serial = 0, magic = 0;
    sockaddr_in relay{};
    ASSERT_EQ(VIRU_Proto_Read_RlyReq(last.data(), last.size(), prefix, &serial, check, &relay, &magic), 0);
    EXPECT_EQ(magic, 0xCAFEF00Du);
    EXPECT_EQ(ntohs(relay.sin_port), 41000);

    // In 254 and 255 a greeting's answer changes nothing; the request's answer sets 255 in any state.
    deliver(MSG_RLY_HELLO_ACK, {}, m_relay2);
    EXPECT_EQ(s().RLYReqResult.load(), 254);
    deliver(MSG_RLY_REQ_ACK, result(-1), m_server);
    EXPECT_EQ(s().RLYReqResult.load(), 255);

    // The relay order: four relay packets with role 0 and the magic word to the relay it names.
    std::vector<uint8_t> order(20);
    VIRU_Proto_Write_RlyTo(order.data(), order.size(), &m_relay1.addr, 0x12345678);
    deliver(MSG_RLY_TO, order, m_stranger);
    EXPECT_TRUE(m_relay1.drain().empty());
    deliver(MSG_RLY_TO, order, m_server);
    EXPECT_EQ(m_relay1.drain(30, &last), times(MSG_RLY_PKT, 4));
    uint8_t role = 9;
    ASSERT_EQ(VIRU_Proto_Read_RlyPkt(last.data(), last.size(), prefix, &serial, check, &role, &magic), 0);
    EXPECT_EQ(role, 0);
    EXPECT_EQ(magic, 0x12345678u);

    // Ready through the relay: only from that relay, only with the wanted DID.
    deliver(MSG_RLY_RDY, did("VXL", 123456, "ABCDE"), m_relay2);
    deliver(MSG_RLY_RDY, did("VXL", 123456, "ZZZ"), m_relay1);
    EXPECT_FALSE(s().bSessionReady);
    deliver(MSG_RLY_RDY, did("VXL", 123456, "ABCDE"), m_relay1);
    EXPECT_TRUE(s().bSessionReady);
    EXPECT_EQ(s().ConnectionMode.load(), 1);
    EXPECT_EQ(s().RLYReqResult.load(), 1);
    EXPECT_TRUE(sameAddr(s().RemoteAddr, m_relay1.addr));
}

TEST_F(ProtoHandler, LastStretchGreetsOnlyTheLastRelay)
{
    s().bNeedRelayServer = 3;
    s().RLYReqResult = 252;  // a repeated list is taken in the last stretch
    std::vector<uint8_t> list(4 + 32);
    sockaddr_in relays[2] = {m_relay1.addr, m_relay2.addr};
    VIRU_Proto_Write_ListReqAck(list.data(), list.size(), relays, 2);
    deliver(MSG_LIST_REQ_ACK, list, m_server);
    EXPECT_TRUE(m_relay1.drain().empty());
    EXPECT_EQ(m_relay2.drain(), times(MSG_RLY_HELLO, 1));
}

TEST_F(ProtoHandler, GreetingAndLoginAnswers)
{
    sockaddr_in wan{};
    wan.sin_family = AF_INET;
    wan.sin_port = htons(5555);
    inet_pton(AF_INET, "192.0.2.7", &wan.sin_addr);
    deliver(MSG_HELLO_ACK, address(wan), m_stranger);
    EXPECT_EQ(s().MyWanAddr.sin_port, 0);
    deliver(MSG_HELLO_ACK, address(wan), m_server);
    EXPECT_TRUE(sameAddr(s().MyWanAddr, wan));
    EXPECT_EQ(s().MyLocalAddr.sin_port, m_own.addr.sin_port);

    std::vector<uint8_t> plain = result(-2), scrambled(8);
    ASSERT_EQ(VIRU_CRCEnc(plain.data(), 4, scrambled.data(), 8, nullptr), 8);
    deliver(MSG_DEV_LGN_ACK_CRC, scrambled, m_server);
    EXPECT_EQ(s().LoginResult.load(), -2);
    scrambled[2] ^= 0x40;  // does not unscramble: dropped
    deliver(MSG_DEV_LGN_ACK_CRC, scrambled, m_server);
    deliver(MSG_DEV_LGN_ACK, result(0), m_stranger);
    EXPECT_EQ(s().LoginResult.load(), -2);
    deliver(MSG_DEV_LGN_ACK, result(0), m_server);
    EXPECT_EQ(s().LoginResult.load(), 0);
}

}  // namespace

// Socket helpers and the receive check on real UDP sockets: loopback, and a network namespace of
// our own for the local address list and the broadcast.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/wait.h>

#include <chrono>
#include <set>
#include <string>

#include "TestSupport.h"
#include "WireTestUtil.h"
#include "p2p/wire/ViruProto.h"
#include "p2p/wire/ViruSocket.h"

using namespace wiretest;

namespace {

// Returns the local port in host order. The address starts zeroed, so a failed getsockname gives
// 0.
uint16_t boundPort(int s)
{
    sockaddr_in a{};
    socklen_t l = sizeof(a);
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &l);
    return ntohs(a.sin_port);
}

} // namespace

TEST(Socket, BindRefusesPortZeroAndReportsTheTriedAddress)
{
    int s = socket_setup();
    ASSERT_GE(s, 0);
    sockaddr_in a;
    // The pattern shows whether a refused call wrote to the caller's record.
    memset(&a, 0x5A, sizeof(a));
    EXPECT_EQ(socket_bind(s, 0, &a), -1);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(&a)[0], 0x5A);  // untouched

    // Find a free port, then bind it twice: the second socket fails but learns the address tried.
    int probe = socket_setup();
    // Binding to port 0 lets the system choose a free port. The probe is closed so that the same
    // number can be bound again through socket_bind.
    sockaddr_in any = addr("0.0.0.0", 0);
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&any), sizeof(any)), 0);
    uint16_t port = boundPort(probe);
    close(probe);
    EXPECT_EQ(socket_bind(s, port, &a), port);
    EXPECT_EQ(a.sin_family, AF_INET);
    EXPECT_EQ(ntohs(a.sin_port), port);
    EXPECT_EQ(a.sin_addr.s_addr, htonl(INADDR_ANY));
    int t = socket_setup();
    sockaddr_in b{};
    EXPECT_EQ(socket_bind(t, port, &b), -1);
    EXPECT_EQ(ntohs(b.sin_port), port);
    close(t);

    // The LAN-search socket cannot share a port held without address reuse.
    EXPECT_EQ(setup_listen_port(port), -3);
    // With the holder gone the same call succeeds, which ties the -3 above to the occupied port.
    close(s);
    int l = setup_listen_port(port);
    EXPECT_GE(l, 0);
    // Starting from 0 means a failed getsockopt also fails the check. Any nonzero value counts as
    // enabled.
    int on = 0;
    socklen_t len = sizeof(on);
    getsockopt(l, SOL_SOCKET, SO_BROADCAST, &on, &len);
    EXPECT_NE(on, 0);
    close(l);
}

TEST(Socket, WaitEndsOnTimeOrAtOnceWithAQueuedDatagram)
{
    LoopbackPair p;
    uint8_t buf[64];
    sockaddr_in from{};
    auto t0 = std::chrono::steady_clock::now();
    // A timeout returns 0, while the invalid socket at the end returns -1. The lower bound of 100
    // ms leaves some slack for timer rounding, and the upper one catches a wait in the wrong unit.
    EXPECT_EQ(over_time_receive(p.rx, buf, sizeof(buf), &from, 120), 0);
    auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_GE(waited, 100);
    EXPECT_LT(waited, 2000);

    const uint8_t msg[] = {1, 2, 3};
    sockaddr_in to = *p.to();
    to.sin_family = 0;
    EXPECT_EQ(SendMessage(msg, 3, p.tx, &to), 3);
    EXPECT_EQ(to.sin_family, AF_INET);  // the caller's record gets the family
    // The filler makes the zero expected in buf[3] prove that the receiver cleared the rest of the
    // buffer.
    memset(buf, 0xEE, sizeof(buf));
    t0 = std::chrono::steady_clock::now();
    // The datagram is already queued on loopback, so the call must return long before its 5000 ms
    // limit.
    EXPECT_EQ(over_time_receive(p.rx, buf, sizeof(buf), &from, 5000), 3);
    waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_LT(waited, 1000);
    EXPECT_EQ(buf[2], 3);
    EXPECT_EQ(buf[3], 0);  // zeroed past the datagram
    EXPECT_EQ(ntohs(from.sin_port), boundPort(p.tx));
    EXPECT_EQ(ipText(from), "127.0.0.1");

    EXPECT_EQ(over_time_receive(-1, buf, sizeof(buf), &from, 10), -1);
}

TEST(Socket, ReceiveChecksEveryDatagram)
{
    // The size field is compared only for the two results that report a length, VIRU_RECV_OK and
    // VIRU_RECV_TOO_LONG.
    struct Case {
        const char* name;
        Bytes datagram;
        size_t bufferSize;
        int expect;
        uint16_t size;
    };
    // The head announces 1436 payload bytes, which with the 4-byte head make 1440. The same
    // datagram is used with a buffer too small for it and with one large enough, so the results
    // differ by buffer size alone.
    Bytes full(1440, 0);
    full[0] = 0xF1;
    full[1] = MSG_DRW;
    full[2] = 1436 >> 8;
    full[3] = 1436 & 0xFF;
    // The head is consistent with the 1500 bytes sent (1496 + 4). The refusal therefore comes from
    // the cut at 1440, after which 1436 payload bytes no longer match the announced 1496.
    Bytes oversize(1500, 0);
    oversize[0] = 0xF1;
    oversize[2] = 1496 >> 8;
    oversize[3] = 1496 & 0xFF;
    const Case cases[] = {
        {"empty payload", hex("F1 E0 00 00"), 1280, VIRU_RECV_OK, 0},
        {"announces 10 carries 12", hex("F1 01 00 0A 00 00 00 00 00 00 00 00 00 00 00 00"), 1280, VIRU_RECV_BAD_SIZE, 0},
        {"wrong magic", hex("F0 01 00 00"), 1280, VIRU_RECV_BAD_MAGIC, 0},
        {"short", hex("F1 01"), 1280, VIRU_RECV_BAD_SIZE, 0},
        {"1440 bytes into 1280", full, 1280, VIRU_RECV_TOO_LONG, 1436},
        {"1440 bytes into 1600", full, 1600, VIRU_RECV_OK, 1436},
        {"beyond 1440 is cut and refused", oversize, 1600, VIRU_RECV_BAD_SIZE, 0},
    };
    LoopbackPair p;
    for (const auto& c : cases) {
        // Plain sendto is used because the senders under test would not produce these malformed
        // datagrams.
        ASSERT_EQ(sendto(p.tx, c.datagram.data(), c.datagram.size(), 0, reinterpret_cast<sockaddr*>(p.to()),
                      sizeof(sockaddr_in)),
            ssize_t(c.datagram.size()));
        // Sixteen guard bytes follow the space announced to the receiver; the first of them is
        // checked below.
        std::vector<uint8_t> payload(c.bufferSize + 16, 0xCC);
        uint8_t type = 0;
        uint16_t size = 0;
        sockaddr_in from{};
        EXPECT_EQ(VIRU_Proto_Recv_ALL(p.rx, &from, 1000, &type, &size, payload.data(), c.bufferSize), c.expect)
            << c.name;
        if (c.expect == VIRU_RECV_OK || c.expect == VIRU_RECV_TOO_LONG) {
            EXPECT_EQ(size, c.size) << c.name;
            EXPECT_EQ(type, c.datagram[1]) << c.name;
            EXPECT_EQ(payload[c.bufferSize], 0xCC) << c.name;  // never past the buffer
            EXPECT_EQ(ntohs(from.sin_port), boundPort(p.tx)) << c.name;
        }
    }
    uint8_t type;
    uint16_t size;
    uint8_t payload[16];
    // The timeout also shows that each call above consumed its datagram, refused ones included; a
    // leftover would be received here. The sender address may be null.
    EXPECT_EQ(VIRU_Proto_Recv_ALL(p.rx, nullptr, 30, &type, &size, payload, sizeof(payload)), VIRU_RECV_TIMEOUT);

    // A sender's datagram read back whole.
    const uint16_t acks[] = {7, 8};
    // Twelve bytes are the 4-byte message head, the 4-byte ack head and two 16-bit indexes.
    ASSERT_EQ(VIRU_DRWAck_Send(p.tx, p.to(), 4, acks, 2), 12);
    ASSERT_EQ(VIRU_Proto_Recv_ALL(p.rx, nullptr, 1000, &type, &size, payload, sizeof(payload)), VIRU_RECV_OK);
    EXPECT_EQ(type, MSG_DRW_ACK);
    uint8_t ch;
    uint16_t count, idx[82];
    ASSERT_EQ(VIRU_DRWAck_Read(payload, size, &ch, &count, idx, 82), VIRU_WIRE_OK);
    EXPECT_EQ(ch, 4);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(idx[1], 8);
}

TEST(Socket, DataSendersRefuseWhatCannotTravel)
{
    LoopbackPair p;
    std::vector<uint8_t> data(1433, 1);
    // Data shares 1440 bytes with two 4-byte heads, so 1432 is the largest block and 1433 is one
    // too many.
    EXPECT_EQ(VIRU_DRW_Send(p.tx, p.to(), 0, 0, data.data(), 1433), -1);
    EXPECT_EQ(VIRU_DRW_Send(p.tx, p.to(), 0, 0, nullptr, 10), -1);
    EXPECT_EQ(VIRU_DRW_Send(p.tx, p.to(), 0, 0, data.data(), 1432), 1440);
    EXPECT_EQ(p.take().size(), 1440u);
    std::vector<uint16_t> acks(700, 1);
    // 637 indexes would need 8 + 2 * 637 = 1282 bytes. That is answered with -2, while missing
    // data or a missing target gives -1.
    EXPECT_EQ(VIRU_DRWAck_Send(p.tx, p.to(), 0, acks.data(), 637), -2);
    EXPECT_EQ(VIRU_DRWAck_Send(p.tx, p.to(), 0, acks.data(), 82), 8 + 164);
    EXPECT_EQ(VIRU_DRWAck_Send(p.tx, p.to(), 0, nullptr, 3), -1);
    EXPECT_EQ(VIRU_Proto_Send_Hello(p.tx, nullptr), -1);
}

TEST(Address, ConversionsAndResolution)
{
    sockaddr_in v4 = addr("192.0.2.1", 4242);
    sockaddr_in6 v6;
    sockaddr_ip4to6(&v4, &v6);
    char text[INET6_ADDRSTRLEN];
    inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof(text));
    EXPECT_STREQ(text, "64:ff9b::c000:201");
    EXPECT_EQ(ntohs(v6.sin6_port), 4242);
    // v6 was not initialised, so the conversion itself has to write the flow and scope fields.
    EXPECT_EQ(v6.sin6_flowinfo, 0u);
    EXPECT_EQ(v6.sin6_scope_id, 0u);
    sockaddr_in back;
    sockaddr_ip6to4(&v6, &back);
    EXPECT_EQ(ipText(back), "192.0.2.1");
    EXPECT_EQ(ntohs(back.sin_port), 4242);
    sockaddr_ip4to6_broadcast(&v4, &v6);
    inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof(text));
    EXPECT_STREQ(text, "::ffff:192.0.2.1");

    sockaddr_storage ss;
    // The length is the buffer's capacity on entry and the address size on return, so it is set
    // again before the following lookups.
    socklen_t len = sizeof(ss);
    ASSERT_EQ(get_sockaddr_byname(AF_INET6, "192.0.2.1", reinterpret_cast<sockaddr*>(&ss), &len), 0);
    EXPECT_EQ(len, sizeof(sockaddr_in6));
    inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(&ss)->sin6_addr, text, sizeof(text));
    EXPECT_STREQ(text, "64:ff9b::c000:201");
    len = sizeof(ss);
    // This address has the same bits as INADDR_NONE, the error value of inet_addr, so it has to be
    // told apart from a parse failure.
    ASSERT_EQ(get_sockaddr_byname(AF_INET, "255.255.255.255", reinterpret_cast<sockaddr*>(&ss), &len), 0);
    EXPECT_EQ(ipText(*reinterpret_cast<sockaddr_in*>(&ss)), "255.255.255.255");
    len = sizeof(ss);
    ASSERT_EQ(get_sockaddr_byname(AF_INET, "localhost", reinterpret_cast<sockaddr*>(&ss), &len), 0);
    EXPECT_EQ(ipText(*reinterpret_cast<sockaddr_in*>(&ss)).rfind("127.", 0), 0u);
    len = 4;  // too small for any socket address
    EXPECT_EQ(get_sockaddr_byname(AF_INET, "127.0.0.1", reinterpret_cast<sockaddr*>(&ss), &len), -1);

    in_addr a;
    ASSERT_EQ(get_ipv4addr_byname("127.0.0.1", &a), 0);
    EXPECT_EQ(a.s_addr, htonl(INADDR_LOOPBACK));
}

// In a namespace of our own: loopback, one interface up with two addresses in a /16, and one
// interface down. The list holds loopback and the first address; the broadcast goes to the /16's
// broadcast address only.
TEST(LocalAddresses, ListAndBroadcastFollowTheRealNetmask)
{
    // The namespace change stays confined to the child, and the test process keeps its own
    // network. The child reports through its exit code: 77 for a setup that is not possible here,
    // 10 to 15 for the failed step.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // A hanging child is killed by the signal, which the parent sees as WIFEXITED being false.
        alarm(20);
        if (unshare(CLONE_NEWNET) != 0)
            _exit(77);
        if (system("ip link set lo up && ip link add v0 type veth peer name v1"
                   " && ip addr add 10.1.2.3/16 dev v0 && ip addr add 10.1.7.7/16 dev v0"
                   " && ip addr add 10.20.0.1/24 dev v1 && ip link set v0 up")
            != 0)
            _exit(77);
        int n = GetIP();
        if (n != 2)
            _exit(10);
        // A set makes the comparison independent of the order in which interfaces are listed.
        std::set<std::string> names;
        for (int i = 0; i < n; ++i)
            names.insert(std::string(gMYIfNames[i]) + "=" + gMYIPNames[i]);
        if (names != std::set<std::string>{"lo=127.0.0.1", "v0=10.1.2.3"})
            _exit(11);
        for (int i = 0; i < n; ++i)
            if (strcmp(gMYIfNames[i], "v0") == 0 && gMYIPMasks[i] != htonl(0xFFFF0000u))
                _exit(12);
        FreeIP();
        if (gMYIfNames[0] || gMYIPAddrs[0])
            _exit(13);

        // 32108 is the receiving port for both broadcasts. Port 0 is accepted here, unlike in
        // socket_bind, and gives the sender a port chosen by the system.
        int rx = setup_listen_port(32108);
        int tx = setup_listen_port(0);
        if (rx < 0 || tx < 0)
            _exit(14);
        int on = 1;
        // The kernel now attaches the destination address to each datagram, which a socket bound
        // to all addresses could not otherwise learn.
        setsockopt(rx, IPPROTO_IP, IP_PKTINFO, &on, sizeof(on));
        const uint8_t msg[] = {0xF1, 0x99, 0x00, 0x00};
        BroadcastMessage(msg, sizeof(msg), tx, 32108);
        VIRU_Proto_Send_LanSerch(tx, 32108);
        std::vector<std::string> got;
        // Two datagrams are expected, but up to five are read, so an extra one, such as a second
        // broadcast for the other address, shows up as a mismatch. The first 300 ms of silence
        // ends the loop.
        for (int k = 0; k < 5; ++k) {
            timeval tv{0, 300000};
            setsockopt(rx, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
            uint8_t buf[64];
            char ctl[256];
            iovec iov{buf, sizeof(buf)};
            msghdr mh{};
            mh.msg_iov = &iov;
            mh.msg_iovlen = 1;
            mh.msg_control = ctl;
            mh.msg_controllen = sizeof(ctl);
            ssize_t r = recvmsg(rx, &mh, 0);
            if (r < 0)
                break;
            std::string dst = "?";
            for (cmsghdr* c = CMSG_FIRSTHDR(&mh); c; c = CMSG_NXTHDR(&mh, c))
                if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO) {
                    // The control data is copied out because CMSG_DATA is not guaranteed to be
                    // aligned for the structure.
                    in_pktinfo pi;
                    memcpy(&pi, CMSG_DATA(c), sizeof(pi));
                    char t[INET_ADDRSTRLEN];
                    inet_ntop(AF_INET, &pi.ipi_addr, t, sizeof(t));
                    dst = t;
                }
            got.push_back(dst + "/" + toHex(Bytes(buf, buf + r)));
        }
        if (got != std::vector<std::string>{"10.1.255.255/F1 99 00 00", "10.1.255.255/F1 30 00 00"}) {
            for (const auto& g : got)
                fprintf(stderr, "received %s\n", g.c_str());
            _exit(15);
        }
        // _exit skips the exit handlers and buffered output that the child inherited from the test
        // process.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "child killed";
    if (WEXITSTATUS(status) == 77)
        LV_SKIP_OR_FAIL("cannot create a network namespace here");
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed step " << WEXITSTATUS(status);
}

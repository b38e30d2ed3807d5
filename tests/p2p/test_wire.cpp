// Wire messages: golden bytes of every sender, round trips through the readers, rejected payloads.
#include <gtest/gtest.h>

#include <functional>

#include "WireTestUtil.h"
#include "p2p/wire/ViruProto.h"
#include "p2p/wire/ViruWire.h"

using namespace wiretest;

namespace {

// The DID VIRU-123456-ABCDE and two addresses, as they travel.
const std::string kDid = "56 49 52 55 00 00 00 00 | 00 01 E2 40 | 41 42 43 44 45 00 00 00 ";
const std::string kAddrA = "00 02 64 7D 0A 01 A8 C0 00 00 00 00 00 00 00 00 ";  // 192.168.1.10:32100
const std::string kAddrB = "00 02 01 00 01 00 00 0A 00 00 00 00 00 00 00 00 ";  // 10.0.0.1:1
// These live at namespace scope so that the capture-free lambdas in the tables can take their
// addresses.
const sockaddr_in A = addr("192.168.1.10", 32100);
const sockaddr_in B = addr("10.0.0.1", 1);

// Gives the wire form of a fixed-width text field: the text, then zeros up to the width. The text
// must not be longer than the width, since the copy is bounded by the text alone.
std::string textHex(const char* text, size_t width)
{
    Bytes b(width, 0);
    memcpy(b.data(), text, strlen(text));
    return toHex(b);
}

} // namespace

TEST(WireAddress, ExamplesTravelWithLittleEndianPortAndAddress)
{
    // Each row is used in both directions: written to the wire and compared, then read back from
    // the bytes just written.
    struct Case {
        const char* ip;
        uint16_t port;
        std::string wire;
    };
    const Case cases[] = {
        {"192.168.1.10", 32100, kAddrA},
        {"10.0.0.1", 1, kAddrB},
        {"255.255.255.255", 65535, "00 02 FF FF FF FF FF FF 00 00 00 00 00 00 00 00"},
    };
    for (const auto& c : cases) {
        sockaddr_in in = addr(c.ip, c.port);
        uint8_t wire[16];
        // The nonzero filler proves that htonAddr writes all 16 bytes, including the zero tail.
        memset(wire, 0xAA, sizeof(wire));
        htonAddr(&in, wire);
        // The expected text passes through hex and toHex as well, so spacing in the constants does
        // not affect the comparison.
        EXPECT_EQ(toHex(Bytes(wire, wire + 16)), toHex(hex(c.wire))) << c.ip;
        sockaddr_in back;
        // The family is checked after the read, so it has to come from ntohAddr and not from a
        // zeroed record.
        memset(&back, 0x55, sizeof(back));
        ntohAddr(wire, &back);
        EXPECT_EQ(back.sin_family, AF_INET);
        EXPECT_EQ(ntohs(back.sin_port), c.port);
        EXPECT_EQ(ipText(back), c.ip);
    }
}

TEST(WireSenders, GoldenBytes)
{
    LoopbackPair p;
    const uint16_t acks[] = {1, 0x1234, 65535};
    const sockaddr_in relays[] = {A, B};
    const uint8_t hi[] = {'h', 'i'};
    const uint8_t abc[] = {'a', 'b', 'c'};
    // A row holds a sender bound to its arguments and the whole datagram it must emit. The
    // expected bytes start with F1, the type and the payload length as a big-endian 16-bit number;
    // 00 24, for instance, stands for 36 payload bytes.
    struct Case {
        const char* name;
        std::function<int(int, sockaddr_in*)> send;
        std::string expect;
    };
    // Rows that differ in layout are worth comparing before touching a sender. Result messages
    // carry the signed code in the first byte and three zeros, so -2 becomes FE 00 00 00. RlyPkt
    // puts its 32-bit number before the DID, while RlyReq puts it last. MGMRemoteManagement is
    // called with 3 and 9 but sends 09 before 03.
    const Case cases[] = {
        {"Hello", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_Hello(s, t); }, "F1 00 00 00"},
        {"HelloAck", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_HelloAck(s, t, &A); }, "F1 01 00 10 " + kAddrA},
        {"HelloTo", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_HelloTo(s, t, &A, &B); },
            "F1 02 00 20 " + kAddrA + kAddrB},
        {"HelloToAck", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_HelloToAck(s, t); }, "F1 03 00 00"},
        {"QueryDID", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_QueryDID(s, t, "VIRU-123456-ABCDE"); },
            "F1 08 00 40 " + textHex("VIRU-123456-ABCDE", 64)},
        {"QueryDIDAck", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_QueryDIDAck(s, t, "online"); },
            "F1 09 00 40 " + textHex("online", 64)},
        {"DevLgn",
            [](int s, sockaddr_in* t) { return VIRU_Proto_Send_DevLgn(s, t, "VIRU", 123456, "ABCDE", 2, 1, 7, 0, &A); },
            "F1 10 00 28 " + kDid + "02 01 07 00 " + kAddrA},
        {"DevLgnAck", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_DevLgnAck(s, t, -2); }, "F1 11 00 04 FE 00 00 00"},
        {"P2PReq", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_P2PReq(s, t, "VIRU", 123456, "ABCDE", &A); },
            "F1 20 00 24 " + kDid + kAddrA},
        {"P2PReqAck", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_P2PReqAck(s, t, -1); }, "F1 21 00 04 FF 00 00 00"},
        {"PunchTo", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_PunchTo(s, t, &B); }, "F1 40 00 10 " + kAddrB},
        {"PunchPkt", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_PunchPkt(s, t, "VIRU", 123456, "ABCDE"); },
            "F1 41 00 14 " + kDid},
        {"P2PRdy", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_P2PRdy(s, t, "VIRU", 123456, "ABCDE"); },
            "F1 42 00 14 " + kDid},
        {"RSLgn",
            [](int s, sockaddr_in* t) {
                // Both numbers travel big-endian after the 20-byte DID, giving a payload of 20 + 4
                // + 4 = 28 bytes, or 1C.
                return VIRU_Proto_Send_RSLgn(s, t, "VIRU", 123456, "ABCDE", 0x01020304, 0xA0B0C0D0);
            },
            "F1 60 00 1C " + kDid + "01 02 03 04 A0 B0 C0 D0"},
        {"RSLgnAck", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_RSLgnAck(s, t, 0); }, "F1 61 00 04 00 00 00 00"},
        {"ListReq1", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_ListReq1(s, t, "VIRU", 123456, "ABCDE"); },
            "F1 67 00 14 " + kDid},
        {"ListReq", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_ListReq(s, t); }, "F1 68 00 00"},
        {"ListReqAck", [&](int s, sockaddr_in* t) { return VIRU_Proto_Send_ListReqAck(s, t, 2, relays); },
            "F1 69 00 24 02 00 00 00 " + kAddrA + kAddrB},
        {"RlyHello", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_RlyHello(s, t); }, "F1 70 00 00"},
        {"RlyHelloAck", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_RlyHelloAck(s, t); }, "F1 71 00 00"},
        {"RlyPort", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_RlyPort(s, t); }, "F1 72 00 00"},
        {"RlyPortAck", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_RlyPortAck(s, t, 0xDEADBEEF, 50000); },
            "F1 73 00 08 DE AD BE EF C3 50 00 00"},
        {"ByteCount", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_ByteCount(s, t, 0x00ABCDEF); },
            "F1 78 00 04 00 AB CD EF"},
        {"RlyReq",
            [](int s, sockaddr_in* t) { return VIRU_Proto_Send_RlyReq(s, t, "VIRU", 123456, "ABCDE", &A, 0x11223344); },
            "F1 80 00 28 " + kDid + kAddrA + "11 22 33 44"},
        {"RlyReqAck", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_RlyReqAck(s, t, -3); }, "F1 81 00 04 FD 00 00 00"},
        {"RlyTo", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_RlyTo(s, t, &B, 0x11223344); },
            "F1 82 00 14 " + kAddrB + "11 22 33 44"},
        {"RlyPkt",
            [](int s, sockaddr_in* t) { return VIRU_Proto_Send_RlyPkt(s, t, "VIRU", 123456, "ABCDE", 1, 0xCAFEBABE); },
            "F1 83 00 1C CA FE BA BE " + kDid + "01 00 00 00"},
        {"RlyRdy", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_RlyRdy(s, t, "VIRU", 123456, "ABCDE"); },
            "F1 84 00 14 " + kDid},
        {"SDevRun", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_SDevRun(s, t); }, "F1 90 00 00"},
        {"SDevLgn", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_SDevLgn(s, t, "VIRU", 123456, "ABCDE"); },
            "F1 91 00 14 " + kDid},
        {"SDevLgnAck", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_SDevLgnAck(s, t, &A); }, "F1 91 00 10 " + kAddrA},
        {"DRW", [&](int s, sockaddr_in* t) { return VIRU_DRW_Send(s, t, 5, 0xFFFF, abc, 3); },
            "F1 D0 00 07 D1 05 FF FF 61 62 63"},
        {"DRWAck", [&](int s, sockaddr_in* t) { return VIRU_DRWAck_Send(s, t, 2, acks, 3); },
            "F1 D1 00 0A D1 02 00 03 00 01 12 34 FF FF"},
        {"Alive", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_Alive(s, t); }, "F1 E0 00 00"},
        {"AliveAck", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_AliveAck(s, t); }, "F1 E1 00 00"},
        {"Close", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_Close(s, t); }, "F1 F0 00 00"},
        {"MGMDumpLoginDID", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_MGMDumpLoginDID(s, t); }, "F1 F4 00 00"},
        {"MGMDumpLoginDIDDetail", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_MGMDumpLoginDIDDetail(s, t); },
            "F1 F5 00 00"},
        {"MGMDumpLoginDID1",
            [](int s, sockaddr_in* t) { return VIRU_Proto_Send_MGMDumpLoginDID1(s, t, "VIRU", 123456, "ABCDE"); },
            "F1 F6 00 14 " + kDid},
        {"MGMLogControl", [](int s, sockaddr_in* t) { return VIRU_Proto_Send_MGMLogControl(s, t, 7); },
            "F1 F7 00 04 07 00 00 00"},
        {"MGMRemoteManagement", [&](int s, sockaddr_in* t) { return VIRU_Proto_Send_MGMRemoteManagement(s, t, 3, 9, hi, 2); },
            "F1 F8 00 0A F1 09 03 00 00 01 00 02 68 69"},
    };
    for (const auto& c : cases) {
        Bytes want = hex(c.expect);
        // A sender returns the size of the whole datagram, head included, so a message without
        // payload returns 4.
        EXPECT_EQ(c.send(p.tx, p.to()), int(want.size())) << c.name;
        EXPECT_EQ(toHex(p.take()), toHex(want)) << c.name;
    }
}

// The plain payload is known for each scrambled message, so the test decodes what was sent with
// the same key and compares. The scrambled bytes themselves are not fixed here; they only have to
// differ from the plain ones.
TEST(WireSenders, ScrambledLoginsCarryTheirPlainTwin)
{
    LoopbackPair p;
    const char* key = "login-key";
    // The plain column leaves out the message head and the check bytes, so it is directly the text
    // that decoding must return.
    struct Case {
        const char* name;
        std::function<int(int, sockaddr_in*)> send;
        uint8_t type;
        std::string plain;
    };
    const Case cases[] = {
        {"DevLgn_CRC",
            [&](int s, sockaddr_in* t) {
                return VIRU_Proto_Send_DevLgn_CRC(s, t, "VIRU", 123456, "ABCDE", 3, 1, 7, 0, &A, key);
            },
            MSG_DEV_LGN_CRC, kDid + "03 01 07 00 " + kAddrA},
        {"DevLgnAck_CRC", [&](int s, sockaddr_in* t) { return VIRU_Proto_Send_DevLgnAck_CRC(s, t, -3, key); },
            MSG_DEV_LGN_ACK_CRC, "FD 00 00 00"},
        {"SDevLgn_CRC", [&](int s, sockaddr_in* t) { return VIRU_Proto_Send_SDevLgn_CRC(s, t, "VIRU", 123456, "ABCDE", key); },
            MSG_SDEV_LGN_CRC, kDid},
        {"SDevLgnAck_CRC", [&](int s, sockaddr_in* t) { return VIRU_Proto_Send_SDevLgnAck_CRC(s, t, &B, key); },
            MSG_SDEV_LGN_ACK_CRC, kAddrB},
    };
    for (const auto& c : cases) {
        Bytes plain = hex(c.plain);
        // The 8 extra bytes are the 4-byte message head and 4 check bytes. DevLgn_CRC has 40 plain
        // bytes and therefore sends 48.
        EXPECT_EQ(c.send(p.tx, p.to()), int(plain.size() + 8)) << c.name;
        Bytes got = p.take();
        ASSERT_EQ(got.size(), plain.size() + 8) << c.name;
        uint8_t type = 0;
        uint16_t size = 0;
        // The head stays readable without the key: type and size are taken from it before anything
        // is decoded. The size includes the check bytes.
        ASSERT_EQ(VIRU_Proto_Check_Datagram(got.data(), got.size(), &type, &size), VIRU_RECV_OK) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        // This catches a sender that labels its payload as scrambled but sends it in plain form.
        EXPECT_NE(toHex(Bytes(got.begin() + 4, got.begin() + 4 + plain.size())), toHex(plain)) << c.name;
        Bytes out(plain.size());
        // Decoding skips the 4-byte head and gets an output buffer of exactly the plain size. The
        // result is the number of plain bytes, without the check bytes.
        EXPECT_EQ(VIRU_CRCDec(got.data() + 4, size, out.data(), int(out.size()), key), int(plain.size())) << c.name;
        EXPECT_EQ(toHex(out), toHex(plain)) << c.name;
    }
}

TEST(WireSenders, RelayListStopsAt79Entries)
{
    LoopbackPair p;
    // One entry more than the limit is prepared, so the refused call with 80 still has valid
    // memory behind its count.
    std::vector<sockaddr_in> relays(80, A);
    // 79 relays need 4 head bytes, 4 count bytes and 79 * 16 address bytes, which is 1272. An 80th
    // would make 1288.
    EXPECT_EQ(VIRU_Proto_Send_ListReqAck(p.tx, p.to(), 79, relays.data()), 1272);
    Bytes got = p.take();
    ASSERT_EQ(got.size(), 1272u);
    // The count is the first payload byte, right behind the message head.
    EXPECT_EQ(got[4], 79);
    EXPECT_EQ(VIRU_Proto_Send_ListReqAck(p.tx, p.to(), 80, relays.data()), -2);
    // 255 is far more than the vector holds, so the count has to be refused before any address is
    // read.
    EXPECT_EQ(VIRU_Proto_Send_ListReqAck(p.tx, p.to(), 255, relays.data()), -2);
    // Nothing may be queued after the two refusals: a list that is too long is dropped whole, not
    // shortened to fit.
    EXPECT_TRUE(p.take(100).empty());
}

TEST(WireSenders, ManagementDataIsFragmentedBy1268)
{
    // An empty fragment list stands for sizes computed in the loop, which spares the longest case
    // a hand-written list.
    struct Case {
        uint32_t length;
        std::vector<uint16_t> fragments;
    };
    // Zero bytes still produce one datagram with an empty fragment. 1269 is the smallest length
    // that needs two, and 65535 gives 51 full fragments and one of 867.
    const Case cases[] = {{0, {0}}, {1268, {1268}}, {1269, {1268, 1}}, {65535, {}}};
    Bytes data(65535);
    // The pattern repeats after 256 bytes, and 1268 is not a multiple of that, so neighbouring
    // fragments start at different values and a swap shows in the joined data.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t(i * 7);
    for (const auto& c : cases) {
        // Each length gets fresh sockets, so a fragment left over from one case cannot be read by
        // the next.
        LoopbackPair p;
        std::vector<uint16_t> expect = c.fragments;
        if (expect.empty()) {
            for (uint32_t left = c.length; left; left -= std::min<uint32_t>(left, 1268))
                expect.push_back(uint16_t(std::min<uint32_t>(left, 1268)));
        }
        // The return value covers the last datagram alone, not the sum: for 1269 bytes it is 12 +
        // 1 = 13. All fragments are sent before the first is read, so they wait in the receiving
        // socket's buffer.
        int r = VIRU_Proto_Send_MGMRemoteManagement(p.tx, p.to(), 1, 2, data.data(), c.length);
        EXPECT_EQ(r, 12 + expect.back()) << c.length;
        Bytes joined;
        for (size_t k = 0; k < expect.size(); ++k) {
            Bytes got = p.take();
            // The 12 bytes are the 4-byte message head and the 8-byte management head, so a full
            // fragment fills 1280 bytes.
            ASSERT_EQ(got.size(), 12u + expect[k]) << c.length << " fragment " << k;
            uint8_t first, second, number, count;
            uint16_t len;
            const uint8_t* frag = nullptr;
            ASSERT_EQ(VIRU_Proto_Read_MGMRemoteManagement(got.data() + 4, got.size() - 4, &first, &second, &number,
                          &count, &len, &frag),
                VIRU_WIRE_OK);
            EXPECT_EQ(first, 1);
            EXPECT_EQ(second, 2);
            // Fragments are numbered from 0, while the count is the total, so the last one carries
            // count - 1.
            EXPECT_EQ(number, k);
            EXPECT_EQ(count, expect.size());
            EXPECT_EQ(len, expect[k]);
            joined.insert(joined.end(), frag, frag + len);
        }
        // Comparing up to the end of the joined data is enough, because the size of each fragment
        // was already checked above.
        EXPECT_TRUE(std::equal(joined.begin(), joined.end(), data.begin())) << c.length;
        EXPECT_TRUE(p.take(50).empty()) << c.length;
    }
    LoopbackPair p;
    // A null pointer is refused when the length is not zero, and 65535 is the largest length
    // taken.
    EXPECT_EQ(VIRU_Proto_Send_MGMRemoteManagement(p.tx, p.to(), 1, 2, nullptr, 5), -1);
    EXPECT_EQ(VIRU_Proto_Send_MGMRemoteManagement(p.tx, p.to(), 1, 2, data.data(), 65536), -1);
}

TEST(WireReaders, RoundTripEveryStructuredPayload)
{
    // One buffer serves all the pairs below and keeps earlier bytes, so a writer that skipped a
    // padding byte could leave old data behind. It holds the payload alone; the message head is
    // not part of what these writers and readers handle.
    uint8_t buf[VIRU_MAX_PACKET_SIZE];
    // Eight characters hold the 7 that a DID part can carry plus the terminator.
    char prefix[8], check[8];
    uint32_t serial = 0;
    sockaddr_in a1{}, a2{};

    // A DID whose parts are too long is cut to 7 characters each.
    ASSERT_EQ(VIRU_Proto_Write_PunchPkt(buf, sizeof(buf), "ABCDEFGHIJ", 0xFFFFFFFF, "KLMNOPQRS"), 20);
    // The eighth byte of each text part stays zero even when the input is longer, so the readers
    // find a terminated string. The serial sits between the two parts.
    EXPECT_EQ(toHex(Bytes(buf, buf + 20)), toHex(hex("41 42 43 44 45 46 47 00 FF FF FF FF 4B 4C 4D 4E 4F 50 51 00")));
    ASSERT_EQ(VIRU_Proto_Read_PunchPkt(buf, 20, prefix, &serial, check), VIRU_WIRE_OK);
    EXPECT_STREQ(prefix, "ABCDEFG");
    EXPECT_STREQ(check, "KLMNOPQ");
    EXPECT_EQ(serial, 0xFFFFFFFFu);

    uint8_t nat, ma, mi, pa;
    ASSERT_EQ(VIRU_Proto_Write_DevLgn(buf, sizeof(buf), "VIRU", 123456, "ABCDE", 3, 1, 7, 0, &A), 40);
    ASSERT_EQ(VIRU_Proto_Read_DevLgn(buf, 40, prefix, &serial, check, &nat, &ma, &mi, &pa, &a1), VIRU_WIRE_OK);
    EXPECT_STREQ(prefix, "VIRU");
    EXPECT_EQ(serial, 123456u);
    EXPECT_STREQ(check, "ABCDE");
    EXPECT_EQ(nat, 3);
    // Folding three different digits into one number, 1 * 100 + 7 * 10 + 0 = 170, exposes any swap
    // between the fields.
    EXPECT_EQ(ma * 100 + mi * 10 + pa, 170);
    EXPECT_EQ(ipText(a1), "192.168.1.10");
    EXPECT_EQ(ntohs(a1.sin_port), 32100);

    ASSERT_EQ(VIRU_Proto_Write_P2PReq(buf, sizeof(buf), "P", 7, "C", &B), 36);
    ASSERT_EQ(VIRU_Proto_Read_P2PReq(buf, 36, prefix, &serial, check, &a1), VIRU_WIRE_OK);
    EXPECT_STREQ(prefix, "P");
    EXPECT_EQ(serial, 7u);
    EXPECT_EQ(ipText(a1), "10.0.0.1");

    uint32_t n1 = 0, n2 = 0, magic = 0;
    // The set top bit shows that the number survives as unsigned, and the different second number
    // shows that the two are not exchanged.
    ASSERT_EQ(VIRU_Proto_Write_RSLgn(buf, sizeof(buf), "P", 1, "C", 0x80000001, 42), 28);
    ASSERT_EQ(VIRU_Proto_Read_RSLgn(buf, 28, prefix, &serial, check, &n1, &n2), VIRU_WIRE_OK);
    EXPECT_EQ(n1, 0x80000001u);
    EXPECT_EQ(n2, 42u);

    ASSERT_EQ(VIRU_Proto_Write_RlyReq(buf, sizeof(buf), "P", 1, "C", &A, 0x87654321), 40);
    ASSERT_EQ(VIRU_Proto_Read_RlyReq(buf, 40, prefix, &serial, check, &a1, &magic), VIRU_WIRE_OK);
    EXPECT_EQ(magic, 0x87654321u);
    EXPECT_EQ(ntohs(a1.sin_port), 32100);

    ASSERT_EQ(VIRU_Proto_Write_RlyTo(buf, sizeof(buf), &B, 99), 20);
    ASSERT_EQ(VIRU_Proto_Read_RlyTo(buf, 20, &a1, &magic), VIRU_WIRE_OK);
    EXPECT_EQ(magic, 99u);
    EXPECT_EQ(ipText(a1), "10.0.0.1");

    uint16_t port = 0;
    // The largest values of both widths check that no bits are lost in the 32-bit number or the
    // 16-bit port.
    ASSERT_EQ(VIRU_Proto_Write_RlyPortAck(buf, sizeof(buf), 0xFFFFFFFF, 65535), 8);
    ASSERT_EQ(VIRU_Proto_Read_RlyPortAck(buf, 8, &magic, &port), VIRU_WIRE_OK);
    EXPECT_EQ(magic, 0xFFFFFFFFu);
    EXPECT_EQ(port, 65535);

    // Starts at a value other than the expected one, so the check shows that the reader stored the
    // role.
    uint8_t role = 9;
    ASSERT_EQ(VIRU_Proto_Write_RlyPkt(buf, sizeof(buf), "VIRU", 5, "XY", 1, 0x01020304), 28);
    ASSERT_EQ(VIRU_Proto_Read_RlyPkt(buf, 28, prefix, &serial, check, &role, &magic), VIRU_WIRE_OK);
    EXPECT_EQ(role, 1);
    EXPECT_EQ(magic, 0x01020304u);
    EXPECT_STREQ(check, "XY");

    ASSERT_EQ(VIRU_Proto_Write_HelloTo(buf, sizeof(buf), &A, &B), 32);
    ASSERT_EQ(VIRU_Proto_Read_HelloTo(buf, 32, &a1, &a2), VIRU_WIRE_OK);
    EXPECT_EQ(ipText(a1), "192.168.1.10");
    EXPECT_EQ(ipText(a2), "10.0.0.1");

    int8_t result = 0;
    // The wire carries the code in one byte, FE for -2, so the reader has to restore the sign.
    ASSERT_EQ(VIRU_Proto_Write_Result(buf, sizeof(buf), -2), 4);
    ASSERT_EQ(VIRU_Proto_Read_Result(buf, 4, &result), VIRU_WIRE_OK);
    EXPECT_EQ(result, -2);

    // The wire field is 64 bytes, so the reader's buffer needs a 65th for the terminator.
    char text[65];
    std::string longText(80, 'q');
    // The 80 characters are cut to 64, which fills the field and leaves no terminator on the wire.
    // The reader has to add it.
    ASSERT_EQ(VIRU_Proto_Write_QueryDID(buf, sizeof(buf), longText.c_str()), 64);
    ASSERT_EQ(VIRU_Proto_Read_QueryDID(buf, 64, text, sizeof(text)), VIRU_WIRE_OK);
    EXPECT_EQ(std::string(text), std::string(64, 'q'));
    // A smaller buffer is not an error: the text is cut to four characters and still terminated. A
    // caller that needs the whole text must bring 65 bytes.
    char small[5];
    ASSERT_EQ(VIRU_Proto_Read_QueryDID(buf, 64, small, sizeof(small)), VIRU_WIRE_OK);
    EXPECT_STREQ(small, "qqqq");

    uint8_t value = 0;
    // 200 does not fit a signed byte, so this value must be handled as unsigned, unlike the result
    // code above.
    ASSERT_EQ(VIRU_Proto_Write_MGMLogControl(buf, sizeof(buf), 200), 4);
    ASSERT_EQ(VIRU_Proto_Read_MGMLogControl(buf, 4, &value), VIRU_WIRE_OK);
    EXPECT_EQ(value, 200);
    ASSERT_EQ(VIRU_Proto_Write_ByteCount(buf, sizeof(buf), 0xFEDCBA98), 4);
    ASSERT_EQ(VIRU_Proto_Read_ByteCount(buf, 4, &n1), VIRU_WIRE_OK);
    EXPECT_EQ(n1, 0xFEDCBA98u);

    sockaddr_in list[3];
    const sockaddr_in in[] = {A, B};
    // The count starts at an impossible value, so 2 must come from the reader. The list has room
    // for three, one more than is sent.
    int count = -1;
    ASSERT_EQ(VIRU_Proto_Write_ListReqAck(buf, sizeof(buf), in, 2), 36);
    ASSERT_EQ(VIRU_Proto_Read_ListReqAck(buf, 36, list, 3, &count), VIRU_WIRE_OK);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(ipText(list[1]), "10.0.0.1");

    uint8_t ch = 0;
    uint16_t index = 0;
    const uint8_t* data = nullptr;
    size_t dataLen = 0;
    // The header writer fills the first four payload bytes with D1, the channel and the big-endian
    // index. Data begins at offset 4, so the one-byte packet is five bytes long.
    VIRU_DRW_Write_Header(buf, 7, 65535);
    buf[4] = 0x42;
    ASSERT_EQ(VIRU_DRW_Read(buf, 5, &ch, &index, &data, &dataLen), VIRU_WIRE_OK);
    EXPECT_EQ(ch, 7);
    EXPECT_EQ(index, 65535);
    // The reader derives the data length from the payload size, 5 - 4 = 1; no length field exists
    // in this payload.
    ASSERT_EQ(dataLen, 1u);
    EXPECT_EQ(data[0], 0x42);
}

// Every reader takes exactly the size its type requires.
TEST(WireReaders, RefuseShortAndLongPayloads)
{
    // The size is the one payload length that the reader may accept; the lambda hides the
    // different output parameters.
    struct Case {
        const char* name;
        size_t size;
        std::function<int(const uint8_t*, size_t)> read;
    };
    // All readers write into these shared variables. Their values are never compared, so one
    // variable may serve several outputs of the same call, but the text arrays must keep 8 bytes
    // for a DID part.
    char p[8], c[8];
    uint32_t u = 0;
    uint16_t w = 0;
    uint8_t b = 0;
    int8_t r = 0;
    sockaddr_in a{};
    char text[65];
    const Case cases[] = {
        {"DevLgn", 40, [&](const uint8_t* d, size_t n) { return VIRU_Proto_Read_DevLgn(d, n, p, &u, c, &b, &b, &b, &b, &a); }},
        {"P2PReq", 36, [&](const uint8_t* d, size_t n) { return VIRU_Proto_Read_P2PReq(d, n, p, &u, c, &a); }},
        {"RSLgn", 28, [&](const uint8_t* d, size_t n) { return VIRU_Proto_Read_RSLgn(d, n, p, &u, c, &u, &u); }},
        {"RlyReq", 40, [&](const uint8_t* d, size_t n) { return VIRU_Proto_Read_RlyReq(d, n, p, &u, c, &a, &u); }},
        {"RlyTo", 20, [&](const uint8_t* d, size_t n) { return VIRU_Proto_Read_RlyTo(d, n, &a, &u); }},
        {"RlyPortAck", 8, [&](const uint8_t* d, size_t n) { return VIRU_Proto_Read_RlyPortAck(d, n, &u, &w); }},
        {"RlyPkt", 28, [&](const uint8_t* d, size_t n) { return VIRU_Proto_Read_RlyPkt(d, n, p, &u, c, &b, &u); }},
        {"PunchPkt", 20, [&](const uint8_t* d, size_t n) { return VIRU_Proto_Read_PunchPkt(d, n, p, &u, c); }},
        {"P2PRdy", 20, [&](const uint8_t* d, size_t n) { return VIRU_Proto_Read_P2PRdy(d, n, p, &u, c); }},
        {"RlyRdy", 20, [&](const uint8_t* d, size_t n) { return VIRU_Proto_Read_RlyRdy(d, n, p, &u, c); }},
        {"SDevLgn", 20, [&](const uint8_t* d, size_t n) { return VIRU_Proto_Read_SDevLgn(d, n, p, &u, c); }},
        {"ListReq1", 20, [&](const uint8_t* d, size_t n) { return VIRU_Proto_Read_ListReq1(d, n, p, &u, c); }},
        {"MGMDumpLoginDID1", 20, [&](const uint8_t* d, size_t n) { return VIRU_Proto_Read_MGMDumpLoginDID1(d, n, p, &u, c); }},
        {"Addr", 16, [&](const uint8_t* d, size_t n) { return VIRU_Proto_Read_Addr(d, n, &a); }},
        {"HelloTo", 32, [&](const uint8_t* d, size_t n) { return VIRU_Proto_Read_HelloTo(d, n, &a, &a); }},
        {"Result", 4, [&](const uint8_t* d, size_t n) { return VIRU_Proto_Read_Result(d, n, &r); }},
        {"QueryDID", 64, [&](const uint8_t* d, size_t n) { return VIRU_Proto_Read_QueryDID(d, n, text, sizeof(text)); }},
        {"ByteCount", 4, [&](const uint8_t* d, size_t n) { return VIRU_Proto_Read_ByteCount(d, n, &u); }},
        {"MGMLogControl", 4, [&](const uint8_t* d, size_t n) { return VIRU_Proto_Read_MGMLogControl(d, n, &b); }},
    };
    for (const auto& cs : cases) {
        // Each length gets its own heap buffer of exactly that size, so a read past it is caught
        // by the address sanitizer.
        for (size_t n : {size_t(0), cs.size - 1, cs.size + 1, cs.size + 16}) {
            std::unique_ptr<uint8_t[]> d(new uint8_t[n + 1]());
            EXPECT_EQ(cs.read(d.get(), n), VIRU_WIRE_BAD_SIZE) << cs.name << " length " << n;
        }
        // Here the buffer is exactly as long as the payload, so the sanitizer would report an
        // accepting reader that looks past the end.
        std::unique_ptr<uint8_t[]> d(new uint8_t[cs.size]());
        // An all-zero payload is accepted, which shows that these readers judge the length and not
        // the content. Checking the values is left to the caller.
        EXPECT_EQ(cs.read(d.get(), cs.size), VIRU_WIRE_OK) << cs.name;
        // A null payload counts as a wrong size, even when the length given is right.
        EXPECT_EQ(cs.read(nullptr, cs.size), VIRU_WIRE_BAD_SIZE) << cs.name;
    }
}

TEST(WireReaders, CountedPayloadsAndHeadsRejectBadInput)
{
    // Shared by the tables for acks, data packets and management fragments; the payloads start
    // after the message head.
    struct Case {
        const char* name;
        std::string payload;
        int expect;
    };
    uint8_t ch = 0xEE;
    uint16_t count = 0xEEEE;
    uint16_t idx[82];
    // An ack is valid only when its size is exactly 4 + 2 * count. Two indexes make 8 bytes, so a
    // count of 1 or 3 on the same bytes is refused, and so is an odd byte at the end. A count of
    // 65535 must be rejected by this comparison before any index is read.
    const Case acks[] = {
        {"ack ok", "D1 03 00 02 00 05 FF FF", VIRU_WIRE_OK},
        {"ack empty", "D1 03 00 00", VIRU_WIRE_OK},
        {"ack short head", "D1 03 00", VIRU_WIRE_BAD_SIZE},
        {"ack bad magic", "D0 03 00 01 00 05", VIRU_WIRE_BAD_MAGIC},
        {"ack count beyond payload", "D1 03 00 03 00 05 FF FF", VIRU_WIRE_BAD_COUNT},
        {"ack count huge", "D1 03 FF FF 00 05", VIRU_WIRE_BAD_COUNT},
        {"ack count below payload", "D1 03 00 01 00 05 FF FF", VIRU_WIRE_BAD_COUNT},
        {"ack odd payload", "D1 03 00 01 00 05 FF", VIRU_WIRE_BAD_COUNT},
    };
    for (const auto& c : acks) {
        Bytes b = hex(c.payload);
        EXPECT_EQ(VIRU_DRWAck_Read(b.data(), b.size(), &ch, &count, idx, 82), c.expect) << c.name;
    }
    Bytes ok = hex("D1 03 00 02 00 05 FF FF");
    // Read again because the refused rows have followed the good one, so the outputs can be
    // checked against a known payload.
    ASSERT_EQ(VIRU_DRWAck_Read(ok.data(), ok.size(), &ch, &count, idx, 82), VIRU_WIRE_OK);
    EXPECT_EQ(ch, 3);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(idx[0], 5);
    EXPECT_EQ(idx[1], 65535);
    // More indexes than the caller keeps: channel and count come back so the peer can be judged.
    Bytes many(4 + 2 * 90, 0);
    // 90 indexes match the payload size, so the message itself is well formed and only the
    // caller's room of 82 is lacking.
    VIRU_DRWAck_Write_Header(many.data(), 1, 90);
    // The marker must survive, showing that no part of the list is stored when it does not fit.
    idx[0] = 0x7777;
    EXPECT_EQ(VIRU_DRWAck_Read(many.data(), many.size(), &ch, &count, idx, 82), VIRU_WIRE_NO_ROOM);
    EXPECT_EQ(count, 90);
    EXPECT_EQ(idx[0], 0x7777);

    // Four bytes of head are the minimum, and a packet without data is valid with length zero.
    // There is no count to compare, so only the size of the head and its magic can be wrong.
    const Case drws[] = {
        {"drw ok", "D1 00 00 01 AA", VIRU_WIRE_OK},
        {"drw no data", "D1 00 00 01", VIRU_WIRE_OK},
        {"drw short", "D1 00 00", VIRU_WIRE_BAD_SIZE},
        {"drw bad magic", "F1 00 00 01 AA", VIRU_WIRE_BAD_MAGIC},
    };
    for (const auto& c : drws) {
        Bytes b = hex(c.payload);
        uint16_t index;
        const uint8_t* data;
        size_t len;
        EXPECT_EQ(VIRU_DRW_Read(b.data(), b.size(), &ch, &index, &data, &len), c.expect) << c.name;
    }

    // The last two bytes of the 8-byte head give the fragment length, which must equal what
    // follows. One data byte with a stated length of 2 or 0 is refused in both directions.
    const Case mgms[] = {
        {"mgm ok", "F1 02 01 00 00 01 00 01 AA", VIRU_WIRE_OK},
        {"mgm short", "F1 02 01 00 00 01 00", VIRU_WIRE_BAD_SIZE},
        {"mgm bad magic", "F0 02 01 00 00 01 00 01 AA", VIRU_WIRE_BAD_MAGIC},
        {"mgm length beyond payload", "F1 02 01 00 00 01 00 02 AA", VIRU_WIRE_BAD_COUNT},
        {"mgm length below payload", "F1 02 01 00 00 01 00 00 AA", VIRU_WIRE_BAD_COUNT},
    };
    for (const auto& c : mgms) {
        Bytes b = hex(c.payload);
        // The four single-byte outputs share one variable, because the table checks the return
        // code alone.
        uint8_t x;
        uint16_t len;
        const uint8_t* frag;
        EXPECT_EQ(VIRU_Proto_Read_MGMRemoteManagement(b.data(), b.size(), &x, &x, &x, &x, &len, &frag), c.expect)
            << c.name;
    }

    // A relay list uses only the addresses it really holds, whatever its count byte says.
    struct ListCase {
        // Unlike the ack table, a wrong count is not an error here. The number of addresses used
        // is the smallest of the count byte, the complete 16-byte records present and the room
        // given.
        const char* name;
        std::string payload;
        int expectRc;
        int expectCount;
    };
    // C8 is -56 as a signed byte and yields no addresses. In the partial row, the three bytes
    // after the first address do not make a full record and are ignored.
    const ListCase lists[] = {
        {"list two", "02 00 00 00 " + kAddrA + kAddrB, VIRU_WIRE_OK, 2},
        {"list count above payload", "05 00 00 00 " + kAddrA, VIRU_WIRE_OK, 1},
        {"list count below payload", "01 00 00 00 " + kAddrA + kAddrB, VIRU_WIRE_OK, 1},
        {"list negative count", "C8 00 00 00 " + kAddrA, VIRU_WIRE_OK, 0},
        {"list partial address", "02 00 00 00 " + kAddrA + "00 02 01", VIRU_WIRE_OK, 1},
        {"list empty", "00 00 00 00", VIRU_WIRE_OK, 0},
        {"list short", "02 00 00", VIRU_WIRE_BAD_SIZE, -7},
    };
    for (const auto& c : lists) {
        Bytes b = hex(c.payload);
        sockaddr_in relays[4];
        // The start value tells an untouched count from a stored zero: the short payload must
        // leave -7, the empty list must store 0.
        int n = -7;
        EXPECT_EQ(VIRU_Proto_Read_ListReqAck(b.data(), b.size(), relays, 4, &n), c.expectRc) << c.name;
        EXPECT_EQ(n, c.expectCount) << c.name;
    }
    Bytes three = hex("03 00 00 00 " + kAddrA + kAddrB + kAddrA);
    sockaddr_in two[2];
    int n = 0;
    // Three addresses meet room for two, and the reader keeps the first two and reports success.
    // The ack reader answers the same situation with VIRU_WIRE_NO_ROOM.
    EXPECT_EQ(VIRU_Proto_Read_ListReqAck(three.data(), three.size(), two, 2, &n), VIRU_WIRE_OK);
    EXPECT_EQ(n, 2);

    // Heads.
    uint8_t type = 0x77;
    uint16_t size = 0x7777;
    Bytes h = hex("F0 01 00 02");
    // A refused head leaves the caller's type as it was.
    EXPECT_EQ(VIRU_Proto_Read_Header(h.data(), h.size(), &type, &size), VIRU_WIRE_BAD_MAGIC);
    EXPECT_EQ(type, 0x77);
    // The same bytes with wrong magic now give a size error, so the length is tested before the
    // magic here.
    EXPECT_EQ(VIRU_Proto_Read_Header(h.data(), 3, &type, &size), VIRU_WIRE_BAD_SIZE);
    // The head announces 0x05DC = 1500 bytes although no payload is present, and it is still
    // accepted. Matching the announced size with the bytes received is the job of
    // VIRU_Proto_Check_Datagram.
    h = hex("F1 D0 05 DC");
    EXPECT_EQ(VIRU_Proto_Read_Header(h.data(), h.size(), &type, &size), VIRU_WIRE_OK);
    EXPECT_EQ(type, MSG_DRW);
    EXPECT_EQ(size, 1500);
}

TEST(WireDatagram, CheckTable)
{
    // The bytes are a whole datagram with its head, unlike the payload tables above.
    struct Case {
        const char* name;
        std::string bytes;
        int expect;
    };
    // The announced length must equal the carried one, whether the datagram is longer or shorter.
    // A single wrong byte gives a magic error and a single F1 a size error, so the magic is looked
    // at before the length, the reverse of VIRU_Proto_Read_Header.
    const Case cases[] = {
        {"empty payload", "F1 E0 00 00", VIRU_RECV_OK},
        {"payload of 2", "F1 D0 00 02 AA BB", VIRU_RECV_OK},
        {"nothing", "", VIRU_RECV_BAD_SIZE},
        {"one byte", "F1", VIRU_RECV_BAD_SIZE},
        {"three bytes", "F1 00 00", VIRU_RECV_BAD_SIZE},
        {"wrong magic", "F2 00 00 00", VIRU_RECV_BAD_MAGIC},
        {"wrong magic short", "00", VIRU_RECV_BAD_MAGIC},
        {"announces 10 carries 12", "F1 01 00 0A 00 00 00 00 00 00 00 00 00 00 00 00", VIRU_RECV_BAD_SIZE},
        {"announces 12 carries 10", "F1 01 00 0C 00 00 00 00 00 00 00 00 00 00", VIRU_RECV_BAD_SIZE},
    };
    for (const auto& c : cases) {
        Bytes b = hex(c.bytes);
        uint8_t type = 0;
        uint16_t size = 0;
        // An empty vector is passed as a plain null pointer, so the check has to test the length
        // before it looks at the first byte.
        EXPECT_EQ(VIRU_Proto_Check_Datagram(b.empty() ? nullptr : b.data(), b.size(), &type, &size), c.expect) << c.name;
    }
}

TEST(WireScrambling, RoundTripAndRefusals)
{
    // 40 bytes is the payload size of a device login, the longest plain text among the scrambled
    // messages above.
    Bytes plain(40);
    for (size_t i = 0; i < plain.size(); ++i)
        plain[i] = uint8_t(i * 13 + 1);
    // Scrambling adds four check bytes, so 40 plain bytes need 44 for the output.
    uint8_t out[44], back[40];
    ASSERT_EQ(VIRU_CRCEnc(plain.data(), 40, out, 44, "key"), 44);
    ASSERT_EQ(VIRU_CRCDec(out, 44, back, 40, "key"), 40);
    EXPECT_EQ(toHex(Bytes(back, back + 40)), toHex(plain));

    // Every refusal gives the same -1, so a caller cannot tell a small buffer from a wrong key or
    // damaged data. Zero is not a failure but the length of an empty payload, as the end of this
    // test shows.
    EXPECT_EQ(VIRU_CRCDec(out, 44, back, 39, "key"), -1);          // buffer one byte short
    EXPECT_EQ(VIRU_CRCDec(out, 44, back, 40, "other"), -1);        // wrong key
    EXPECT_EQ(VIRU_CRCDec(out, 43, back, 40, "key"), -1);          // cut short
    EXPECT_EQ(VIRU_CRCDec(out, 3, back, 40, "key"), -1);           // below the check bytes
    // Lengths are signed, so a negative one, such as a failed receive passed straight on, has to
    // be refused before it is used as a size.
    EXPECT_EQ(VIRU_CRCDec(out, -1, back, 40, "key"), -1);
    EXPECT_EQ(VIRU_CRCEnc(plain.data(), 40, out, 43, "key"), -1);  // output one byte short
    EXPECT_EQ(VIRU_CRCEnc(plain.data(), -1, out, 44, "key"), -1);
    // One flipped bit is tried at each of the 44 positions, so damage to the check bytes must be
    // noticed as well as damage to the data.
    for (int i = 0; i < 44; ++i) {
        // Each round starts from a fresh copy, so exactly one bit differs from the good message.
        uint8_t bad[44];
        memcpy(bad, out, 44);
        bad[i] ^= 0x01;
        EXPECT_EQ(VIRU_CRCDec(bad, 44, back, 40, "key"), -1) << "flipped byte " << i;
    }

    // An empty key is no key; an empty payload is the check bytes alone.
    uint8_t a[44], b[44];
    ASSERT_EQ(VIRU_CRCEnc(plain.data(), 40, a, 44, ""), 44);
    ASSERT_EQ(VIRU_CRCEnc(plain.data(), 40, b, 44, nullptr), 44);
    EXPECT_EQ(memcmp(a, b, 44), 0);
    EXPECT_NE(memcmp(a, out, 44), 0);
    // Null pointers are accepted for the input here and for the output below, because no plain
    // byte is read or written.
    ASSERT_EQ(VIRU_CRCEnc(nullptr, 0, a, 4, "k"), 4);
    EXPECT_EQ(VIRU_CRCDec(a, 4, nullptr, 0, "k"), 0);
}

// The data phase of one session: keep-alive, time-out, close marks, malformed messages and the
// result codes that Write, Read and Check_Buffer hand back.
#include <gtest/gtest.h>

#include <vector>

#include "p2p/DrwLink.h"

namespace {

struct Counter {
    int alive = 0, aliveAck = 0, close = 0, data = 0, ack = 0;
    DrwOut fn()
    {
        return [this](const DrwDatagram& d) {
            switch (d.kind) {
            case DrwDatagram::Alive: ++alive; break;
            case DrwDatagram::AliveAck: ++aliveAck; break;
            case DrwDatagram::Close: ++close; break;
            case DrwDatagram::Data: ++data; break;
            case DrwDatagram::Ack: ++ack; break;
            }
        };
    }
};

const DrwOut kDrop = [](const DrwDatagram&) {};

std::vector<uint8_t> bytes(size_t n)
{
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<uint8_t>(i * 13 + 5);
    return v;
}

}  // namespace

TEST(DrwLinkKeepAlive, SendThreadSendsOneEveryHundredTicks)
{
    DrwLink link;
    Counter c;
    for (int t = 0; t < 250; ++t)
        link.sendTick(c.fn());
    EXPECT_EQ(c.alive, 3);  // ticks 0, 100 and 200
}

TEST(DrwLinkKeepAlive, SilentPeerTimesOutAtTheSeventhUnansweredKeepAlive)
{
    DrwLink link;
    auto b = bytes(500);
    link.onDrw(1, 0, b.data(), b.size(), kDrop);
    Counter c;
    for (int w = 0; w < 150; ++w)
        link.onIdle(c.fn());
    EXPECT_EQ(c.alive, 6);  // waits 0, 25, ..., 125
    EXPECT_FALSE(link.exiting());
    link.onIdle(c.fn());    // wait 150: the seventh
    EXPECT_EQ(c.alive, 7);
    EXPECT_TRUE(link.exiting());
    EXPECT_EQ(link.closeCode(), DrwLink::kErrClosedByTimeOut);
    // After a time-out every call answers -13 at once, also with data waiting.
    EXPECT_EQ(link.readOpenCode(1), DrwLink::kErrClosedByTimeOut);
    EXPECT_EQ(link.write(1, b.data(), 10), DrwLink::kErrClosedByTimeOut);
    uint32_t w = 0, r = 0;
    EXPECT_EQ(link.checkBuffer(1, &w, &r), DrwLink::kErrClosedByTimeOut);
    // The ended data phase sends nothing more.
    Counter after;
    link.sendTick(after.fn());
    link.onIdle(after.fn());
    EXPECT_EQ(after.alive + after.data, 0);
}

TEST(DrwLinkKeepAlive, AnswersKeepTheSessionAlive)
{
    struct Case { const char* name; int answerEvery; bool expectTimeout; };
    const Case cases[] = {
        {"alive ack every second", 25, false},
        {"data every 3 seconds", 75, false},
        {"nothing", 0, true},
    };
    for (const auto& k : cases) {
        DrwLink link;
        Counter c;
        auto b = bytes(4);
        for (int w = 1; w <= 1000; ++w) {
            link.onIdle(c.fn());
            if (k.answerEvery && w % k.answerEvery == 0) {
                if (k.answerEvery == 25)
                    link.onAliveAck();
                else
                    link.onDrw(0, static_cast<uint16_t>(w), b.data(), 0, kDrop);  // empty: still heard
            }
        }
        EXPECT_EQ(link.closedByTimeOut(), k.expectTimeout) << k.name;
    }
}

TEST(DrwLinkKeepAlive, PeerKeepAliveIsAnsweredAndResends)
{
    DrwLink link;
    auto b = bytes(4096);
    ASSERT_EQ(link.write(4, b.data(), static_cast<int>(b.size())), 4096);
    link.sendTick(kDrop);
    ASSERT_EQ(link.channel(4).sentCount(), 4u);
    Counter c;
    link.onAlive(c.fn());
    EXPECT_EQ(c.aliveAck, 1);
    EXPECT_EQ(link.channel(4).toSendCount(), 2u);
}

TEST(DrwLinkMalformed, BadMessagesAreDroppedOrCloseTheSession)
{
    struct Case { const char* name; uint8_t ch; uint16_t count; size_t wireLen; bool closes; bool acked; };
    const Case cases[] = {
        {"good ack of 2", 1, 2, 4, false, true},
        {"count says 2, payload holds 1", 1, 2, 2, false, false},
        {"count says 1, payload holds 2", 1, 1, 4, false, false},
        {"odd payload", 1, 1, 3, false, false},
        {"channel 8", 8, 1, 2, true, false},
        {"82 indexes", 1, 82, 164, true, false},
        {"81 indexes", 1, 81, 162, false, true},
    };
    for (const auto& k : cases) {
        DrwLink link;
        auto b = bytes(2048);
        ASSERT_EQ(link.write(1, b.data(), 2048), 2048);
        link.sendTick(kDrop);  // sends 0 and 1
        std::vector<uint8_t> wire(k.wireLen, 0);
        if (k.wireLen >= 4)
            wire[3] = 1;  // indexes 0, 1 (then zeros)
        link.onDrwAck(k.ch, k.count, wire.data(), wire.size());
        EXPECT_EQ(link.closedByRemote(), k.closes) << k.name;
        EXPECT_EQ(link.channel(1).sentCount() == 0, k.acked) << k.name;
    }

    DrwLink link;
    auto b = bytes(10);
    link.onDrw(8, 0, b.data(), b.size(), kDrop);
    EXPECT_EQ(link.closeCode(), DrwLink::kErrClosedByRemote);
}

TEST(DrwLinkClose, PeerCloseDeliversWhatArrivedFirst)
{
    DrwLink link;
    auto b = bytes(1500);
    link.onDrw(2, 0, b.data(), 1000, kDrop);
    link.onDrw(2, 1, b.data() + 1000, 500, kDrop);
    link.onDrw(2, 3, b.data(), 100, kDrop);  // after a gap: never deliverable
    uint8_t buf[400];
    ASSERT_EQ(link.read(2, buf, sizeof buf), 400u);  // part of the read block
    link.onClose();
    EXPECT_EQ(link.write(2, b.data(), 1), DrwLink::kErrClosedByRemote);
    EXPECT_EQ(link.checkBuffer(2, nullptr, nullptr), DrwLink::kErrClosedByRemote);

    // The rest of the read block and the next packet still come, with 0 and not -12.
    EXPECT_EQ(link.readOpenCode(2), 0);
    std::vector<uint8_t> got(b.begin(), b.begin() + 400);
    for (int step = 0; step < 10 && !link.readEnded(2); ++step) {
        size_t n = link.read(2, buf, sizeof buf);
        got.insert(got.end(), buf, buf + n);
        EXPECT_EQ(link.readResult(2, sizeof buf, n, false), 0);
    }
    EXPECT_EQ(got, b);
    EXPECT_TRUE(link.readEnded(2));
    EXPECT_EQ(link.readOpenCode(2), DrwLink::kErrClosedByRemote);
    EXPECT_EQ(link.readResult(2, sizeof buf, 0, false), DrwLink::kErrClosedByRemote);
    // A channel with nothing received reports the close at once.
    EXPECT_EQ(link.readOpenCode(5), DrwLink::kErrClosedByRemote);
}

TEST(DrwLinkRead, ResultCodesOfARead)
{
    enum Mark { None, Caller, NoMem, Timeout, Remote };
    struct Case { const char* name; Mark mark; bool dataLeft; size_t wanted, delivered; bool ranOut; int expect; };
    const Case cases[] = {
        {"all wanted", None, false, 100, 100, false, 0},
        {"all wanted, wait ran out in the same pass", None, false, 100, 100, true, 0},
        {"part, wait ran out", None, false, 100, 40, true, -3},
        {"nothing, wait ran out", None, false, 100, 0, true, -3},
        {"part, then closed by caller", Caller, false, 100, 40, false, 0},
        {"nothing, closed by caller", Caller, false, 100, 0, false, -14},
        {"part, then timed out", Timeout, false, 100, 40, false, 0},
        {"nothing, timed out", Timeout, false, 100, 0, false, -13},
        {"nothing, peer closed", Remote, false, 100, 0, false, -12},
        {"part, peer closed", Remote, false, 100, 40, false, 0},
    };
    for (const auto& k : cases) {
        DrwLink link;
        switch (k.mark) {
        case Caller: link.forceClose(); break;
        case Remote: link.onClose(); break;
        case Timeout:
            for (int w = 0; w < 151; ++w)
                link.onIdle(kDrop);
            break;
        default: break;
        }
        EXPECT_EQ(link.readResult(0, k.wanted, k.delivered, k.ranOut), k.expect) << k.name;
    }
}

TEST(DrwLinkClose, OrderlyCloseWaitsForTheLastAcknowledgement)
{
    DrwLink link;
    auto b = bytes(3000);
    ASSERT_EQ(link.write(0, b.data(), 3000), 3000);
    link.beginClose();
    EXPECT_EQ(link.closeCode(), DrwLink::kErrClosedByCaller);
    EXPECT_EQ(link.write(0, b.data(), 1), DrwLink::kErrClosedByCaller);
    EXPECT_FALSE(link.drained());
    link.sendTick(kDrop);  // flushes the 952-byte block and sends 0..2
    EXPECT_FALSE(link.drained());
    const uint8_t wire[] = {0, 0, 0, 1, 0, 2};
    link.onDrwAck(0, 3, wire, sizeof wire);
    EXPECT_TRUE(link.drained());
    Counter c;
    link.finishClose(c.fn());
    EXPECT_EQ(c.close, 1);
    EXPECT_TRUE(link.exiting());

    DrwLink forced;
    ASSERT_EQ(forced.write(0, b.data(), 3000), 3000);
    forced.forceClose();
    EXPECT_TRUE(forced.exiting());
    EXPECT_EQ(forced.closeCode(), DrwLink::kErrClosedByCaller);
    forced.clear();
    EXPECT_TRUE(forced.drained());
}

TEST(DrwLinkCheckBuffer, CountsQueuedAndWaitingBytes)
{
    DrwLink link;
    auto b = bytes(3000);
    ASSERT_EQ(link.write(6, b.data(), 3000), 3000);
    link.onDrw(6, 0, b.data(), 700, kDrop);
    link.onDrw(6, 2, b.data(), 300, kDrop);
    uint32_t w = 0, r = 0;
    ASSERT_EQ(link.checkBuffer(6, &w, &r), 0);
    EXPECT_EQ(w, 2048u);
    EXPECT_EQ(r, 1000u);
    uint8_t buf[200];
    link.read(6, buf, sizeof buf);
    ASSERT_EQ(link.checkBuffer(6, nullptr, &r), 0);
    EXPECT_EQ(r, 800u);
}

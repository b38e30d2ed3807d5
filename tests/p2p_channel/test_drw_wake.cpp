// How the data phase's threads sleep: readers are woken per channel and only once what they need
// has come, and the send thread sleeps while its link has nothing to send.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "p2p/data/DataPhase.h"

namespace {

const DrwOut kDrop = [](const DrwDatagram&) {};

std::vector<uint8_t> bytes(size_t n, uint8_t seed)
{
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<uint8_t>(i * 7 + seed);
    return v;
}

uint64_t nowMs()
{
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

TEST(DrwLinkWakeBits, DataWakesItsOwnChannelAndCloseWakesEveryone)
{
    DrwLink link;
    auto b = bytes(100, 1);
    link.onDrw(0, 3, 1, b.data(), b.size(), kDrop);  // ahead of the next index: nothing readable
    EXPECT_EQ(link.takeWake(), 0u);
    link.onDrw(0, 3, 0, b.data(), b.size(), kDrop);
    link.onDrw(0, 5, 0, b.data(), b.size(), kDrop);
    EXPECT_EQ(link.takeWake(), (1u << 3) | (1u << 5));
    EXPECT_EQ(link.takeWake(), 0u);
    link.onClose();
    EXPECT_EQ(link.takeWake(), DrwLink::kWakeClose);
}

TEST(DrwLinkWakeBits, ABlockingReadSaysWhatItStillNeeds)
{
    DrwLink link;
    auto b = bytes(300, 2);
    link.onDrw(0, 1, 0, b.data(), b.size(), kDrop);
    uint64_t clock = 1000;
    std::vector<size_t> needs;
    DrwLink::Waiter w;
    w.lock = [] {};
    w.unlock = [] {};
    w.nowMs = [&] { return clock; };
    w.expect = [&](size_t n) { needs.push_back(n); };
    w.wait = [&](uint32_t ms) {
        // The first wait brings 300 more bytes after 50 ms; the second runs to the deadline.
        if (needs.size() == 1) {
            clock += 50;
            link.onDrw(0, 1, 1, b.data(), b.size(), kDrop);
        } else {
            clock += ms;
        }
    };
    std::vector<uint8_t> buf(1000);
    int len = 1000;
    EXPECT_EQ(link.blockingRead(1, buf.data(), &len, 200, w), DrwLink::kErrTimeout);
    EXPECT_EQ(len, 600);
    EXPECT_EQ(needs, (std::vector<size_t>{700, 400}));
}

TEST(DrwLinkSendIdle, IdleOnlyWithNothingToSendOrAcknowledge)
{
    DrwLink link;
    EXPECT_FALSE(link.sendIdle()) << "before the clock started";
    link.sendTick(1000, kDrop);
    EXPECT_TRUE(link.sendIdle());
    EXPECT_EQ(link.sendDueAt(), 2000u);

    auto b = bytes(10, 3);
    ASSERT_EQ(link.write(2, b.data(), 10), 10);
    EXPECT_FALSE(link.sendIdle()) << "a partial block waits for the tick";
    link.sendTick(1010, kDrop);
    EXPECT_FALSE(link.sendIdle()) << "sent, not acknowledged";
    const uint8_t ack[2] = {0, 0};
    link.onDrwAck(1020, 2, 1, ack, 2);
    EXPECT_TRUE(link.sendIdle());

    link.onDrw(1030, 4, 0, b.data(), b.size(), kDrop);
    EXPECT_FALSE(link.sendIdle()) << "an acknowledgement is pending";
    link.sendTick(1040, kDrop);
    EXPECT_TRUE(link.sendIdle());

    // A hold (a long round trip) keeps the ticks only while its window counts arrivals.
    link.channel(6).setAckHoldMs(30);
    EXPECT_TRUE(link.sendIdle()) << "nothing counted: the ticks would only find an empty window";
    link.onDrw(2000, 6, 0, b.data(), b.size(), kDrop);
    EXPECT_FALSE(link.sendIdle()) << "an acknowledgement is held";
    link.sendTick(2010, kDrop);
    EXPECT_FALSE(link.sendIdle()) << "held for 30 ms";
    link.sendTick(2030, kDrop);
    EXPECT_EQ(link.channel(6).ackCount(), 0u);
    EXPECT_FALSE(link.sendIdle()) << "the window that counts arrivals is still open";
    link.sendTick(2040, kDrop);
    EXPECT_TRUE(link.sendIdle()) << "the window closed";
}

// After a quiet spell without ticks the first arrival starts a window that holds acknowledgements,
// as the empty windows of the spell would have left it (the send thread slept through them).
TEST(DrwChannelAckHold, AQuietSpellWithoutTicksHoldsAsItsEmptyWindowsWould)
{
    DrwChannel c(1);
    c.setAckHoldMs(30);
    std::vector<uint16_t> acked;
    const DrwOut out = [&](const DrwDatagram& d) {
        if (d.kind == DrwDatagram::Ack)
            acked.insert(acked.end(), d.indexes, d.indexes + d.count);
    };
    const uint8_t byte = 7;
    uint16_t index = 0;
    const auto arrive = [&](uint64_t now, int n) {
        for (int k = 0; k < n; ++k)
            c.onData(now, index++, &byte, 1, out);
    };
    // A window of 100 arrivals opens the acknowledgements; one of 70 leaves them open.
    arrive(1000, 100);
    c.tick(1040, out);
    arrive(1040, 70);
    acked.clear();
    c.tick(1050, out);
    EXPECT_EQ(acked.size(), 70u) << "not held";
    c.tick(1080, out);
    EXPECT_FALSE(c.ackWindowOpen()) << "nothing counted: the sender may sleep";
    // Ten seconds without a tick; the next arrival is held for the hold's 30 ms again.
    acked.clear();
    arrive(11080, 1);
    EXPECT_TRUE(c.ackWindowOpen());
    c.tick(11090, out);
    EXPECT_TRUE(acked.empty()) << "held";
    c.tick(11110, out);
    EXPECT_EQ(acked.size(), 1u);
}

TEST(DataLinkRead, AReaderWakesWhenItsBytesHaveComeOrAtACloseOrItsDeadline)
{
    viru::DataLink box;
    // A reader of channel 1 wanting 3000 bytes, fed in three pieces from "the receive thread";
    // a reader of channel 2 sees none of it and ends at its deadline.
    std::vector<uint8_t> got(3000), other(10);
    int gotLen = 3000, otherLen = 10, rc1 = 99, rc2 = 99;
    uint64_t otherMs = 0;
    std::thread r1([&] { rc1 = box.read(1, got.data(), &gotLen, 5000, nowMs); });
    std::thread r2([&] {
        const uint64_t t0 = nowMs();
        rc2 = box.read(2, other.data(), &otherLen, 300, nowMs);
        otherMs = nowMs() - t0;
    });
    std::vector<uint8_t> all = bytes(3000, 4);
    for (uint16_t i = 0; i < 3; ++i) {
        std::lock_guard<std::mutex> lk(box.lock);
        box.link.onDrw(nowMs(), 1, i, all.data() + 1000 * i, 1000, kDrop);
        box.wakeReaders();
    }
    r1.join();
    r2.join();
    EXPECT_EQ(rc1, 0);
    EXPECT_EQ(gotLen, 3000);
    EXPECT_EQ(got, all);
    EXPECT_EQ(rc2, DrwLink::kErrTimeout);
    EXPECT_EQ(otherLen, 0);
    EXPECT_GE(otherMs, 300u);

    // A reader waiting for more than ever comes is woken by the peer's close.
    std::vector<uint8_t> big(100000);
    int bigLen = int(big.size()), rc3 = 99;
    std::thread r3([&] { rc3 = box.read(3, big.data(), &bigLen, 60000, nowMs); });
    {
        // Once it waits, the close must reach it (its wait is a minute).
        for (;;) {
            {
                std::lock_guard<std::mutex> lk(box.lock);
                if (box.waiting[3] > 0)
                    break;
            }
            std::this_thread::yield();
        }
        std::lock_guard<std::mutex> lk(box.lock);
        box.link.onClose();
        box.wakeReaders();
    }
    r3.join();
    EXPECT_EQ(rc3, DrwLink::kErrClosedByRemote);
    EXPECT_EQ(bigLen, 0);
}

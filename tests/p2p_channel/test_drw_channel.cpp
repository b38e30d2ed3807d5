// One channel, driven by hand: what each write, tick, acknowledgement and received packet does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "p2p/data/DrwChannel.h"

namespace {

// Owns copies of the payload and the index list, so a test can inspect a datagram after the
// callback that delivered it has returned.
struct Sent {
    DrwDatagram::Kind kind;
    uint16_t index;
    std::vector<uint8_t> data;
    std::vector<uint16_t> acks;
};

// Collects what the channel hands out.
struct Capture {
    std::vector<Sent> out;
    // The returned callback holds a pointer to this Capture, so the object must stay in place for
    // as long as the channel may call it.
    DrwOut fn()
    {
        return [this](const DrwDatagram& d) {
            // Both vectors start empty and stay so when the datagram's pointer is null, so a Data
            // entry and an Ack entry can share one type.
            Sent s{d.kind, d.index, {}, {}};
            if (d.data)
                s.data.assign(d.data, d.data + d.len);
            if (d.indexes)
                s.acks.assign(d.indexes, d.indexes + d.count);
            out.push_back(std::move(s));
        };
    }
    // Keeps the order of sending and leaves repeats in, so a packet that is sent again shows up
    // again.
    std::vector<uint16_t> dataIndexes() const
    {
        std::vector<uint16_t> v;
        for (const auto& s : out)
            if (s.kind == DrwDatagram::Data)
                v.push_back(s.index);
        return v;
    }
    std::vector<Sent> acks() const
    {
        std::vector<Sent> v;
        for (const auto& s : out)
            if (s.kind == DrwDatagram::Ack)
                v.push_back(s);
        return v;
    }
};

// The step of 7 is odd, so the pattern repeats only after 256 bytes and a shifted or swapped piece
// shows in a comparison. With seed 1 it starts 1, 8, 15, 22.
std::vector<uint8_t> bytes(size_t n, uint8_t seed = 1)
{
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<uint8_t>(seed + i * 7);
    return v;
}

// Writes n whole blocks (indexes 0..n-1) into the channel.
void writeBlocks(DrwChannel& c, int n)
{
    auto b = bytes(DrwChannel::kBlockSize * n);
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(c.write(b.data(), b.size()));
    c.tick(0, [](const DrwDatagram&) {});  // flushes the full last block
}

}  // namespace

TEST(IndexDistance, WrapsAroundTheRing)
{
    struct Case { uint16_t a, b; int32_t expect; };
    // The first row is 1 - 65535 = -65534, plus 65536 gives 2. At exactly half the ring the sign
    // follows the plain difference: 32768 one way and -32768 the other, which a cast to int16_t
    // could not tell apart.
    const Case cases[] = {
        {1, 65535, 2}, {65535, 1, -2}, {32768, 0, 32768}, {0, 32768, -32768},
        {5, 5, 0}, {10, 3, 7}, {3, 10, -7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drwIndexDistance(c.a, c.b), c.expect) << c.a << " vs " << c.b;
}

TEST(DrwChannelWrite, SmallWritesShareOnePacketPerTick)
{
    DrwChannel c(2);
    Capture cap;
    uint8_t one = 0x42;
    ASSERT_TRUE(c.write(&one, 1));
    // The byte sits in the write block, which writeCount leaves out until a tick turns it into a
    // packet.
    EXPECT_EQ(c.writeCount(), 0u);
    c.tick(0, cap.fn());
    ASSERT_EQ(cap.out.size(), 1u);
    EXPECT_EQ(cap.out[0].kind, DrwDatagram::Data);
    EXPECT_EQ(cap.out[0].data, std::vector<uint8_t>{0x42});

    // 100 writes of 10 bytes make 1000, still below the 1024 of one block, so the next tick has a
    // single packet to send. It gets index 1 because the first tick used 0.
    auto ten = bytes(10);
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(c.write(ten.data(), ten.size()));
    cap.out.clear();
    c.tick(0, cap.fn());
    ASSERT_EQ(cap.dataIndexes(), std::vector<uint16_t>{1});
    EXPECT_EQ(cap.out[0].data.size(), 1000u);
}

TEST(DrwChannelWrite, LargeWriteMakesWholeBlocksAtOnce)
{
    DrwChannel c(0);
    auto b = bytes(3000);
    ASSERT_TRUE(c.write(b.data(), b.size()));
    // 3000 = 2 x 1024 + 952: two packets are queued without waiting for a tick, and the remainder
    // stays in the write block.
    EXPECT_EQ(c.writeCount(), 2u);
    EXPECT_EQ(c.writeFill(), 952u);
    EXPECT_EQ(c.pendingWriteBytes(), 2048u);  // the partly filled block is not counted
    EXPECT_EQ(c.nextWriteIndex(), 2);

    // A block left exactly full is queued by the next write.
    DrwChannel d(0);
    auto k = bytes(1024);
    ASSERT_TRUE(d.write(k.data(), k.size()));
    // All 1024 bytes are still in the write block here. Code that looks at writeCount alone would
    // take this channel for empty.
    EXPECT_EQ(d.writeCount(), 0u);
    ASSERT_TRUE(d.write(k.data(), 1));
    EXPECT_EQ(d.writeCount(), 1u);
    EXPECT_EQ(d.writeFill(), 1u);
}

TEST(DrwChannelSend, FreshChannelSendsElevenPacketsInItsFirstTick)
{
    DrwChannel c(0);
    auto b = bytes(DrwChannel::kBlockSize * 20);
    ASSERT_TRUE(c.write(b.data(), b.size()));
    Capture cap;
    c.tick(0, cap.fn());
    // With window 0 a packet may lie at most 10 after the oldest unacknowledged one, so 0..10 go
    // out. The other 9 include the full last block, which the same tick flushed.
    EXPECT_EQ(cap.dataIndexes().size(), 11u);
    EXPECT_EQ(c.sentCount(), 11u);
    EXPECT_EQ(c.toSendCount(), 9u);
}

TEST(DrwChannelSend, AtMost256PacketsAreInSending)
{
    DrwChannel c(0);
    auto b = bytes(DrwChannel::kBlockSize * 300);
    ASSERT_TRUE(c.write(b.data(), b.size()));
    c.tick(0, [](const DrwDatagram&) {});
    // The limit covers waiting and sent packets together. The remaining 300 - 256 = 44 stay in the
    // write queue until acknowledgements make room.
    EXPECT_EQ(c.toSendCount() + c.sentCount(), 256u);
    EXPECT_EQ(c.writeCount(), 44u);
    // Sent packets count as pending until they are acknowledged, so the tick does not change the
    // total.
    EXPECT_EQ(c.pendingWriteBytes(), 300u * 1024);
}

TEST(DrwChannelWindow, AcknowledgementsGrowTheWindow)
{
    struct Case { uint16_t window; size_t count; uint16_t expect; };
    // The window grows when the count exceeds 0.7 x (window + 10), to int(1.2 x window) + 1 and at
    // most 100. For window 50 the threshold is 42, so 43 indexes give 60 + 1 = 61.
    const Case cases[] = {
        {0, 8, 1},      // 8 > 0.7 x 10
        {0, 7, 0},      // 7 is not
        {100, 78, 100}, // 121 is capped
        {10, 15, 13},   // 15 > 14: int(12) + 1
        {10, 14, 10},
        {50, 43, 61},
    };
    for (const auto& k : cases) {
        DrwChannel c(0);
        c.setWindowForTest(k.window);
        std::vector<uint16_t> idx(k.count);
        // Nothing was written, so none of these indexes matches a sent packet: growth depends on
        // how many indexes the message carries, not on what they release.
        for (size_t i = 0; i < k.count; ++i)
            idx[i] = static_cast<uint16_t>(1000 + i);
        c.onAck(idx.data(), idx.size());
        EXPECT_EQ(c.window(), k.expect) << "window " << k.window << " count " << k.count;
    }
}

TEST(DrwChannelWindow, GapFarBehindShrinksTheWindow)
{
    DrwChannel c(0);
    c.setWindowForTest(5);
    auto b = bytes(DrwChannel::kBlockSize * 30);
    ASSERT_TRUE(c.write(b.data(), b.size()));
    Capture cap;
    c.tick(0, cap.fn());
    ASSERT_EQ(c.sentCount(), 16u);  // 0..15: the run stops above 5 + 10
    uint16_t fifteen = 15;
    c.onAck(&fifteen, 1);  // 0..14 taken as lost
    EXPECT_EQ(c.sentCount(), 0u);
    // The 15 packets taken as lost join 16..29, the 14 that were never sent.
    EXPECT_EQ(c.toSendCount(), 29u);
    cap.out.clear();
    c.tick(0, cap.fn());
    // 0..14 go again; 16 follows a gap and lies 16 after the oldest unacknowledged packet.
    EXPECT_EQ(cap.dataIndexes().size(), 15u);
    EXPECT_EQ(c.window(), 4);

    // At window 0 the window stays 0.
    DrwChannel z(0);
    ASSERT_TRUE(z.write(b.data(), b.size()));
    z.tick(0, [](const DrwDatagram&) {});
    // The first tick sent 0..10, so acknowledging 10 puts 0..9 back and leaves 11 behind a gap, 11
    // after the oldest. That is the shrinking case again, and an unsigned window must not go below
    // zero.
    uint16_t ten = 10;
    z.onAck(&ten, 1);
    z.tick(0, [](const DrwDatagram&) {});
    EXPECT_EQ(z.window(), 0);
}

TEST(DrwChannelAck, LaterAckSendsEarlierPacketsAgain)
{
    DrwChannel c(0);
    writeBlocks(c, 7);  // the tick sent 0..6
    ASSERT_EQ(c.sentCount(), 7u);
    const uint16_t first[] = {0, 1, 2};
    c.onAck(first, 3);
    ASSERT_EQ(c.sentCount(), 4u);  // 3, 4, 5, 6
    uint16_t five = 5;
    c.onAck(&five, 1);
    // Only packets before the acknowledged index count as lost. 6 was sent after 5 and may still
    // be on its way, so it stays in the sent list.
    EXPECT_EQ(c.sentCount(), 1u);   // 6
    EXPECT_EQ(c.toSendCount(), 2u); // 3 and 4 again
    EXPECT_EQ(c.pendingWriteBytes(), 3u * 1024);
    Capture cap;
    c.tick(0, cap.fn());
    // A repeated packet keeps its index; the receiver needs that to put it in its place or to
    // recognise a duplicate.
    EXPECT_EQ(cap.dataIndexes(), (std::vector<uint16_t>{3, 4}));
    const uint16_t rest[] = {3, 4, 6};
    c.onAck(rest, 3);
    EXPECT_TRUE(c.drained());
    EXPECT_EQ(c.pendingWriteBytes(), 0u);
}

TEST(DrwChannelAck, KeepAliveResendsTheTwoOldest)
{
    DrwChannel c(0);
    writeBlocks(c, 5);
    // A keep-alive from the peer moves the oldest sent packets back to the waiting list, which
    // also recovers a loss at the tail that no later acknowledgement would reveal.
    c.onAlive();
    EXPECT_EQ(c.toSendCount(), 2u);
    EXPECT_EQ(c.sentCount(), 3u);
    Capture cap;
    c.tick(0, cap.fn());
    EXPECT_EQ(cap.dataIndexes(), (std::vector<uint16_t>{0, 1}));

    // With a single packet outstanding, just that one is moved.
    DrwChannel one(0);
    writeBlocks(one, 1);
    one.onAlive();
    EXPECT_EQ(one.toSendCount(), 1u);
    EXPECT_EQ(one.sentCount(), 0u);
}

TEST(DrwChannelRecv, EachPacketIsHandledAsTheTableSays)
{
    using R = DrwChannel::RecvResult;
    // Packets arrive in this order into a fresh channel; `read` bytes are read after each.
    struct Case { uint16_t index; size_t len; R expect; bool acked; size_t read; size_t expectRead; };
    const Case cases[] = {
        {1, 100, R::Stored, true, 50, 0},        // ahead of a gap: kept, not readable
        {1, 100, R::Duplicate, true, 0, 0},      // acknowledged again, refused by the list
        {0, 100, R::Stored, true, 4096, 200},    // fills the gap: 0 and 1 are read
        {0, 100, R::Old, true, 0, 0},            // already delivered: acknowledged again only
        {2, 0, R::Empty, false, 0, 0},
        {2, 1025, R::TooLong, false, 0, 0},      // larger than the read block
        {30000, 10, R::TooFar, false, 0, 0},     // cannot be in the peer's window
        {2, 1024, R::Stored, true, 4096, 1024},
    };
    // One channel serves all rows, so their order matters: index 2 is refused twice and must still
    // be accepted in the last row.
    DrwChannel c(3);
    size_t expectAcks = 0;
    std::vector<uint8_t> got(4096);
    for (const auto& k : cases) {
        // A zero length still gets a one-byte buffer, so the Empty row tests the length and not a
        // null pointer.
        auto b = bytes(k.len ? k.len : 1, static_cast<uint8_t>(k.index));
        Capture cap;
        EXPECT_EQ(c.onData(0, k.index, b.data(), k.len, cap.fn()), k.expect) << "index " << k.index;
        if (k.acked)
            ++expectAcks;
        // Refused packets must leave no acknowledgement, or the sender would drop data that was
        // never stored.
        EXPECT_EQ(c.ackCount(), expectAcks) << "index " << k.index;
        if (k.read) {
            EXPECT_EQ(c.read(got.data(), k.read), k.expectRead) << "index " << k.index;
        }
    }
    Capture cap;
    c.tick(0, cap.fn());
    auto acks = cap.acks();
    ASSERT_EQ(acks.size(), 1u);
    // Indexes go out in order of arrival with repeats kept. A repeated packet can mean that its
    // earlier acknowledgement was lost.
    EXPECT_EQ(acks[0].acks, (std::vector<uint16_t>{1, 1, 0, 0, 2}));
    EXPECT_EQ(c.ackCount(), 0u);
    EXPECT_EQ(c.nextReadIndex(), 3);
}

TEST(DrwChannelRecv, ForgedFarAheadPacketDoesNotStallTheChannel)
{
    DrwChannel c(0);
    Capture cap;
    // Anything past a third of the ring is refused; the nearest index beyond the reach too.
    auto junk = bytes(10, 99);
    // A third of the 65536 indexes is 21845.33, so counted from next index 0 the reach ends at
    // 21845.
    EXPECT_EQ(c.onData(0, 21846, junk.data(), junk.size(), cap.fn()), DrwChannel::RecvResult::TooFar);
    // At the edge of the reach it is held, and genuine packets behind it are still taken.
    EXPECT_EQ(c.onData(0, 21845, junk.data(), junk.size(), cap.fn()), DrwChannel::RecvResult::Stored);
    std::vector<uint8_t> all;
    for (uint16_t i = 0; i < 50; ++i) {
        auto b = bytes(100, static_cast<uint8_t>(i));
        EXPECT_EQ(c.onData(0, i, b.data(), b.size(), cap.fn()), DrwChannel::RecvResult::Stored) << i;
        all.insert(all.end(), b.begin(), b.end());
    }
    std::vector<uint8_t> got(10000);
    // Reading stops at the missing index 50. The 10 junk bytes held far ahead are not part of the
    // 5000 returned, although the buffer has room.
    ASSERT_EQ(c.read(got.data(), got.size()), all.size());
    got.resize(all.size());
    EXPECT_EQ(got, all);
}

TEST(DrwChannelRecv, SeventyNinthPendingIndexIsAcknowledgedAtOnce)
{
    DrwChannel c(0);
    Capture cap;
    auto b = bytes(8);
    for (uint16_t i = 0; i < 78; ++i)
        c.onData(0, i, b.data(), b.size(), cap.fn());
    EXPECT_TRUE(cap.acks().empty());
    // This is why onData takes an output callback: the list is sent from inside the call, without
    // waiting for the next tick.
    c.onData(0, 78, b.data(), b.size(), cap.fn());
    auto acks = cap.acks();
    ASSERT_EQ(acks.size(), 1u);
    EXPECT_EQ(acks[0].acks.size(), 79u);
    EXPECT_EQ(acks[0].acks.back(), 78);
    EXPECT_EQ(c.ackCount(), 0u);
}

TEST(DrwChannelRecv, FullReceiveListRefusesPacketsAheadOnly)
{
    DrwChannel c(0);
    Capture cap;
    auto b = bytes(1024);
    // 1..129 leave a gap at 0, so nothing can be read: 129 x 1024 > 131072.
    for (uint16_t i = 1; i <= 129; ++i)
        ASSERT_EQ(c.onData(0, i, b.data(), b.size(), cap.fn()), DrwChannel::RecvResult::Stored);
    c.tick(0, cap.fn());  // sends the pending acknowledgements
    // The size is compared before storing and must be above the limit: 128 x 1024 is exactly
    // 131072, so the 129th packet was still accepted, and the 130th is not.
    EXPECT_EQ(c.onData(0, 130, b.data(), b.size(), cap.fn()), DrwChannel::RecvResult::FlowControl);
    EXPECT_EQ(c.ackCount(), 0u);
    // The next index in order has to get in even when the list is full. Otherwise nothing could
    // ever be read and the list would never empty.
    EXPECT_EQ(c.onData(0, 0, b.data(), b.size(), cap.fn()), DrwChannel::RecvResult::Stored);
    EXPECT_EQ(c.pendingReadBytes(), 130u * 1024);
}

TEST(DrwChannelRead, PartialReadsComeFromTheReadBlock)
{
    DrwChannel c(0);
    Capture cap;
    auto b = bytes(300);
    c.onData(0, 0, b.data(), b.size(), cap.fn());
    uint8_t out[100];
    ASSERT_EQ(c.read(out, 100), 100u);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 100), std::vector<uint8_t>(b.begin(), b.begin() + 100));
    // The first read moved the packet into the read block, and the 200 bytes left there still
    // count as pending.
    EXPECT_EQ(c.pendingReadBytes(), 200u);
    ASSERT_EQ(c.read(out, 100), 100u);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 100), std::vector<uint8_t>(b.begin() + 100, b.begin() + 200));
    EXPECT_TRUE(c.readable());
    ASSERT_EQ(c.read(out, 100), 100u);
    EXPECT_FALSE(c.readable());
    // An empty channel returns 0 at once; waiting is not done at this level.
    EXPECT_EQ(c.read(out, 100), 0u);
}

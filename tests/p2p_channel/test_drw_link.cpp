// The data phase of one session: keep-alive, time-out, close marks, malformed messages and the
// result codes that Write, Read and Check_Buffer hand back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "p2p/data/DrwLink.h"

namespace {

// Tallies datagrams by kind and ignores their content. The callback from fn() points back to this
// object, which must outlive its use.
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

// For calls whose output does not matter to the test; the datagrams count as sent all the same.
const DrwOut kDrop = [](const DrwDatagram&) {};

std::vector<uint8_t> bytes(size_t n)
{
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<uint8_t>(i * 13 + 5);
    return v;
}

}  // namespace

TEST(DrwLinkKeepAlive, SendThreadSendsOneEverySecond)
{
    DrwLink link;
    Counter c;
    // Ticks run from 5000 to 7490 ms, so the keep-alives fall at 5000, 6000 and 7000. The first
    // goes out at once, whatever the clock reads.
    for (int t = 0; t < 250; ++t)
        link.sendTick(5000 + 10 * uint64_t(t), c.fn());
    EXPECT_EQ(c.alive, 3);  // ticks 0, 100 and 200
    // A stalled send thread sends one keep-alive when it runs again, not the ones it missed.
    link.sendTick(20000, c.fn());
    link.sendTick(20010, c.fn());
    EXPECT_EQ(c.alive, 4);
}

TEST(DrwLinkKeepAlive, SilentPeerTimesOutAtTheSeventhUnansweredKeepAlive)
{
    DrwLink link;
    auto b = bytes(500);
    // Sets the time of last contact to 0 and leaves 500 unread bytes, which the checks after the
    // time-out need.
    link.onDrw(0, 1, 0, b.data(), b.size(), kDrop);
    Counter c;
    // Polled every 40 ms (and once more in between, which changes nothing): keep-alives after
    // 40 ms of silence and then every second.
    for (int w = 1; w <= 150; ++w) {
        link.poll(40 * uint64_t(w), c.fn());
        // The extra poll falls between two due times, so it must neither send a keep-alive nor
        // count as one unanswered.
        link.poll(40 * uint64_t(w) + 13, c.fn());
    }
    EXPECT_EQ(c.alive, 6);  // at 40, 1040, ..., 5040 ms
    EXPECT_EQ(link.nextPollAt(), 6040u);
    EXPECT_FALSE(link.exiting());
    // Sending the seventh and ending the session happen in the same poll; no further second is
    // granted for an answer.
    link.poll(6040, c.fn());  // the seventh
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
    link.sendTick(7000, after.fn());
    link.poll(8000, after.fn());
    EXPECT_EQ(after.alive + after.data, 0);
}

TEST(DrwLinkKeepAlive, AnswersKeepTheSessionAlive)
{
    // answerEvery counts polls of 40 ms, so 25 means one second. 0 means the peer never answers.
    struct Case { const char* name; int answerEvery; bool expectTimeout; };
    const Case cases[] = {
        {"alive ack every second", 25, false},
        {"data every 3 seconds", 75, false},
        {"bad data heads every 2 seconds", 50, false},
        {"nothing", 0, true},
    };
    for (const auto& k : cases) {
        DrwLink link;
        Counter c;
        auto b = bytes(4);
        // 1000 polls cover 40 seconds, far beyond the 6 or so that a silent peer is given.
        for (int w = 1; w <= 1000; ++w) {
            const uint64_t now = 40 * uint64_t(w);
            link.poll(now, c.fn());
            // Testing for 0 first also keeps the modulo from dividing by zero.
            if (k.answerEvery && w % k.answerEvery == 0) {
                // The period also selects the kind of answer, so changing a row's number changes
                // what that row tests.
                if (k.answerEvery == 25)
                    link.onAliveAck(now);
                else if (k.answerEvery == 50)
                    link.onHeard(now);
                else
                    link.onDrw(now, 0, static_cast<uint16_t>(w), b.data(), 0, kDrop);  // empty: still heard
            }
        }
        EXPECT_EQ(link.closedByTimeOut(), k.expectTimeout) << k.name;
    }
}

TEST(DrwLinkKeepAlive, PeerKeepAliveIsAnsweredAndResends)
{
    DrwLink link;
    auto b = bytes(4096);
    // Three blocks are queued by the write and the fourth stays in the write block, full. The tick
    // flushes it, which makes four sent packets.
    ASSERT_EQ(link.write(4, b.data(), static_cast<int>(b.size())), 4096);
    link.sendTick(0, kDrop);
    ASSERT_EQ(link.channel(4).sentCount(), 4u);
    Counter c;
    // One call does both jobs: it answers through the callback and puts the two oldest sent
    // packets of the channel back in the waiting list.
    link.onAlive(c.fn());
    EXPECT_EQ(c.aliveAck, 1);
    EXPECT_EQ(link.channel(4).toSendCount(), 2u);
}

TEST(DrwLinkMalformed, BadMessagesAreDroppedOrCloseTheSession)
{
    // count is what the message claims and wireLen what really arrived, at two bytes per index.
    // acked tells whether both sent packets were released.
    struct Case { const char* name; uint8_t ch; uint16_t count; size_t wireLen; bool closes; bool acked; };
    // A length that disagrees with the count only drops the message. A channel above 7 or more
    // than 81 indexes ends the session.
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
        link.sendTick(0, kDrop);  // sends 0 and 1
        std::vector<uint8_t> wire(k.wireLen, 0);
        // Indexes are big-endian: 00 00 00 01 reads as 0 and 1. In the 81-index row the rest
        // repeat index 0, which must do no harm.
        if (k.wireLen >= 4)
            wire[3] = 1;  // indexes 0, 1 (then zeros)
        link.onDrwAck(0, k.ch, k.count, wire.data(), wire.size());
        // The link reports its own decision to end the session with the same mark as a close by
        // the peer.
        EXPECT_EQ(link.closedByRemote(), k.closes) << k.name;
        EXPECT_EQ(link.channel(1).sentCount() == 0, k.acked) << k.name;
    }

    DrwLink link;
    auto b = bytes(10);
    link.onDrw(0, 8, 0, b.data(), b.size(), kDrop);
    EXPECT_EQ(link.closeCode(), DrwLink::kErrClosedByRemote);
}

TEST(DrwLinkClose, PeerCloseDeliversWhatArrivedFirst)
{
    DrwLink link;
    auto b = bytes(1500);
    link.onDrw(0, 2, 0, b.data(), 1000, kDrop);
    link.onDrw(0, 2, 1, b.data() + 1000, 500, kDrop);
    link.onDrw(0, 2, 3, b.data(), 100, kDrop);  // after a gap: never deliverable
    uint8_t buf[400];
    // Takes 400 of the first packet's 1000 bytes, so the close arrives with 600 still in the read
    // block.
    ASSERT_EQ(link.read(2, buf, sizeof buf), 400u);  // part of the read block
    link.onClose();
    EXPECT_EQ(link.write(2, b.data(), 1), DrwLink::kErrClosedByRemote);
    // Writing and checking fail from the moment of the close; only reading goes on.
    EXPECT_EQ(link.checkBuffer(2, nullptr, nullptr), DrwLink::kErrClosedByRemote);

    // The rest of the read block and the next packet still come, with 0 and not -12.
    EXPECT_EQ(link.readOpenCode(2), 0);
    std::vector<uint8_t> got(b.begin(), b.begin() + 400);
    // The 1100 bytes left come as 400, 400 and 300. The step limit keeps a link that never reports
    // its end from hanging the test.
    for (int step = 0; step < 10 && !link.readEnded(2); ++step) {
        size_t n = link.read(2, buf, sizeof buf);
        got.insert(got.end(), buf, buf + n);
        // Even the last, short read gives 0 because it delivered something. The close code waits
        // for a read that delivers nothing.
        EXPECT_EQ(link.readResult(2, sizeof buf, n, false), 0);
    }
    EXPECT_EQ(got, b);
    // Packet 3 is still held behind the missing 2, but what can never be delivered does not keep
    // the channel open.
    EXPECT_TRUE(link.readEnded(2));
    EXPECT_EQ(link.readOpenCode(2), DrwLink::kErrClosedByRemote);
    EXPECT_EQ(link.readResult(2, sizeof buf, 0, false), DrwLink::kErrClosedByRemote);
    // A channel with nothing received reports the close at once.
    EXPECT_EQ(link.readOpenCode(5), DrwLink::kErrClosedByRemote);
}

TEST(DrwLinkRead, ResultCodesOfARead)
{
    enum Mark { None, Caller, NoMem, Timeout, Remote };
    // delivered is what the read has copied so far, and ranOut says that its waiting time is used
    // up.
    struct Case { const char* name; Mark mark; bool dataLeft; size_t wanted, delivered; bool ranOut; int expect; };
    // A full read is 0 whatever else happened. After a close, a partial read is 0 too, and the
    // close code appears only with nothing delivered. A wait that ran out gives -3 even with 40
    // bytes delivered, so the caller must look at the length as well.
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
            for (int w = 0; w <= 151; ++w)  // silent from 0 ms: the seventh keep-alive at 6040
                link.poll(40 * uint64_t(w), kDrop);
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
    // Refuses new writes from here on but lets ticks go on sending what is queued.
    link.beginClose();
    EXPECT_EQ(link.closeCode(), DrwLink::kErrClosedByCaller);
    EXPECT_EQ(link.write(0, b.data(), 1), DrwLink::kErrClosedByCaller);
    EXPECT_FALSE(link.drained());
    link.sendTick(0, kDrop);  // flushes the 952-byte block and sends 0..2
    // Sending is not enough: all three packets are out, yet the link counts as drained only once
    // they are acknowledged.
    EXPECT_FALSE(link.drained());
    const uint8_t wire[] = {0, 0, 0, 1, 0, 2};
    link.onDrwAck(0, 0, 3, wire, sizeof wire);
    EXPECT_TRUE(link.drained());
    Counter c;
    // Tells the peer and ends the data phase. Called before drained() holds, it would cut off data
    // still under way.
    link.finishClose(c.fn());
    EXPECT_EQ(c.close, 1);
    EXPECT_TRUE(link.exiting());

    DrwLink forced;
    ASSERT_EQ(forced.write(0, b.data(), 3000), 3000);
    // Ends the session at once, with the written data still queued; clear() then throws that data
    // away.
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
    link.onDrw(0, 6, 0, b.data(), 700, kDrop);
    link.onDrw(0, 6, 2, b.data(), 300, kDrop);
    uint32_t w = 0, r = 0;
    ASSERT_EQ(link.checkBuffer(6, &w, &r), 0);
    // The 952 bytes in the write block are left out, so 0 here does not prove that everything was
    // sent.
    EXPECT_EQ(w, 2048u);
    // Includes the 300 bytes behind the missing packet 1, so a read may return less than this
    // number: at this point 700.
    EXPECT_EQ(r, 1000u);
    uint8_t buf[200];
    link.read(6, buf, sizeof buf);
    // Either output pointer may be null when the caller wants only the other count.
    ASSERT_EQ(link.checkBuffer(6, nullptr, &r), 0);
    EXPECT_EQ(r, 800u);
}

namespace {

// A blocking read's surroundings in virtual time: each wait advances the clock up to its end or to
// the next moment the "receive thread" acts, which wakes it, as the session's condition does.
struct FakeWait {
    uint64_t now = 1000000;
    int locks = 0, waits = 0;
    std::vector<std::pair<uint64_t, std::function<void()>>> at;  // (ms after start, action)
    // Must be declared after now: members are initialised in order of declaration, and this one
    // copies the starting time.
    uint64_t start = now;
    DrwLink::Waiter waiter()
    {
        DrwLink::Waiter w;
        // The lock is only a counter, enough to show that waits happen while it is held and that
        // each lock is matched by an unlock.
        w.lock = [this] { ++locks; };
        w.unlock = [this] { --locks; };
        w.wait = [this](uint32_t ms) {
            EXPECT_EQ(locks, 1) << "waits without the lock";
            ++waits;
            uint64_t until = now + ms;
            for (auto& a : at)
                if (a.second && start + a.first < until)
                    until = std::max<uint64_t>(now, start + a.first);
            now = until;
            for (auto& a : at)
                if (a.second && now - start >= a.first) {
                    a.second();
                    // An emptied function marks the action as done, so it runs once and no longer
                    // shortens later waits.
                    a.second = nullptr;
                }
        };
        w.nowMs = [this] { return now; };
        return w;
    }
};

}  // namespace

TEST(DrwLinkBlockingRead, WakesOnDataOrCloseAndEndsAtTheDeadline)
{
    auto b = bytes(300);
    struct Case {
        const char* name;
        int len;
        uint32_t timeoutMs;
        int dataAtMs;      // when 300 bytes arrive (-1 never, 0 before the read)
        int closeAtMs;     // when the peer closes (-1 never)
        int expectRc, expectLen, expectMs;
    };
    // Timeout 0 still waits one 10 ms step when nothing is there. Waiting for 500 bytes with 300
    // present lasts until the deadline and gives -3, but the 300 are delivered.
    const Case cases[] = {
        {"idle, timeout 0: one step", 100, 0, -1, -1, -3, 0, 10},
        {"idle, timeout 100", 100, 100, -1, -1, -3, 0, 100},
        {"data waiting, timeout 0", 100, 0, 0, -1, 0, 100, 0},
        {"data after 30 ms", 300, 100, 30, -1, 0, 300, 30},
        {"data after 33 ms: no 10 ms steps", 300, 100, 33, -1, 0, 300, 33},
        {"part of the wanted bytes", 500, 50, 0, -1, -3, 300, 50},
        {"close while waiting", 100, 1000, -1, 40, -12, 0, 40},
        {"data then close", 500, 1000, 20, 20, 0, 300, 20},
        {"bad length", 0, 100, -1, -1, -5, 0, 0},
    };
    for (const auto& k : cases) {
        DrwLink link;
        FakeWait fw;
        // Data due at 0 goes in before the read starts, so that read can finish without any wait.
        if (k.dataAtMs == 0)
            link.onDrw(0, 0, 0, b.data(), b.size(), kDrop);
        else if (k.dataAtMs > 0)
            fw.at.emplace_back(k.dataAtMs, [&] { link.onDrw(0, 0, 0, b.data(), b.size(), kDrop); });
        // Added after the data action, so when both are due at 20 ms the data arrives first and
        // the read returns its 300 bytes with 0.
        if (k.closeAtMs > 0)
            fw.at.emplace_back(k.closeAtMs, [&] { link.onClose(); });
        std::vector<uint8_t> buf(1000);
        // len goes in as the wanted count and comes back as the delivered one. A refused length is
        // left as it was.
        int len = k.len;
        EXPECT_EQ(link.blockingRead(0, buf.data(), &len, k.timeoutMs, fw.waiter()), k.expectRc) << k.name;
        EXPECT_EQ(len, k.expectRc == -5 ? k.len : k.expectLen) << k.name;
        // The clock shows how the read woke: data at 33 ms must end it at 33, where polling in 10
        // ms steps would give 40.
        EXPECT_EQ(fw.now - fw.start, uint64_t(k.expectMs)) << k.name;
        EXPECT_EQ(fw.locks, 0) << k.name;
    }
}

TEST(DrwLinkBlockingRead, OverrunningWaitsEndTheRead)
{
    DrwLink link;
    FakeWait fw;
    DrwLink::Waiter w = fw.waiter();
    // Ignores the requested time, like a thread that is scheduled late. The read has to measure
    // time by the clock and not by adding up the waits it asked for.
    w.wait = [&](uint32_t) { fw.now += 700; ++fw.waits; };  // each wait takes 700 ms
    uint8_t buf[10];
    int len = sizeof buf;
    EXPECT_EQ(link.blockingRead(0, buf, &len, 500, w), DrwLink::kErrTimeout);
    EXPECT_EQ(fw.waits, 1);  // 700 ms > 500 ms: the deadline has passed
}

TEST(DrwLinkWake, DataInOrderAndCloseMarksWakeReaders)
{
    DrwLink link;
    auto b = bytes(100);
    EXPECT_FALSE(link.takeWake());
    link.onDrw(0, 0, 1, b.data(), b.size(), kDrop);  // ahead of the next index: nothing to read yet
    EXPECT_FALSE(link.takeWake());
    // Fills the gap, so both packets become readable and waiting readers have a reason to wake.
    link.onDrw(0, 0, 0, b.data(), b.size(), kDrop);
    EXPECT_TRUE(link.takeWake());
    // Taking the wake clears it, so one event is reported once.
    EXPECT_FALSE(link.takeWake());
    link.onClose();
    EXPECT_TRUE(link.takeWake());
}

TEST(DrwLinkNoMemory, FailedAllocationClosesTheSession)
{
    auto b = bytes(5000);
    {   // writing: packets made before the failure stay queued
        DrwLink link;
        // 5000 bytes need four whole packets. The third allocation fails, so the first two are in
        // the queue when the write reports the error.
        link.channel(0).setAllocBudgetForTest(2);
        EXPECT_EQ(link.write(0, b.data(), 5000), DrwLink::kErrNoMemory);
        EXPECT_EQ(link.channel(0).writeCount(), 2u);
        EXPECT_EQ(link.closeCode(), DrwLink::kErrNoMemory);
        EXPECT_TRUE(link.exiting());
    }
    {   // flushing: the write block is kept
        DrwLink link;
        // 500 bytes fit in the write block, so no packet is needed until the tick flushes it; that
        // is where the budget of 0 takes effect.
        ASSERT_EQ(link.write(3, b.data(), 500), 500);
        link.channel(3).setAllocBudgetForTest(0);
        link.sendTick(0, kDrop);
        EXPECT_EQ(link.channel(3).writeFill(), 500u);
        EXPECT_EQ(link.closeCode(), DrwLink::kErrNoMemory);
    }
    {   // receiving: nothing stored, nothing acknowledged
        DrwLink link;
        link.channel(1).setAllocBudgetForTest(0);
        link.onDrw(0, 1, 0, b.data(), 100, kDrop);
        // An acknowledgement here would make the peer release a packet that this side could not
        // keep.
        EXPECT_EQ(link.channel(1).ackCount(), 0u);
        EXPECT_EQ(link.closeCode(), DrwLink::kErrNoMemory);
        EXPECT_EQ(link.readOpenCode(1), DrwLink::kErrNoMemory);
    }
}

TEST(DrwLinkArgs, BadArgumentsAreRefused)
{
    DrwLink link;
    uint8_t b[4] = {};
    // Valid channels are 0 to 7.
    EXPECT_EQ(link.write(8, b, 4), DrwLink::kErrInvalidArg);
    EXPECT_EQ(link.write(-1, b, 4), DrwLink::kErrInvalidArg);
    EXPECT_EQ(link.write(0, nullptr, 4), DrwLink::kErrInvalidArg);
    EXPECT_EQ(link.write(0, b, 0), DrwLink::kErrInvalidArg);
    EXPECT_EQ(link.checkBuffer(8, nullptr, nullptr), DrwLink::kErrInvalidArg);
    EXPECT_EQ(link.readOpenCode(9), DrwLink::kErrInvalidArg);
    // read returns a byte count and has no room for an error code, so a bad channel looks like one
    // without data.
    EXPECT_EQ(link.read(8, b, 4), 0u);
}

TEST(DrwLinkWriteQueue, AWriteThatDoesNotFitIsRefusedWhole)
{
    DrwLink link;
    const size_t limit = DrwChannel::kWriteQueueLimitBytes;
    std::vector<uint8_t> big(limit - 100);
    ASSERT_EQ(link.write(2, big.data(), static_cast<int>(big.size())), static_cast<int>(big.size()));
    uint32_t w = 0;
    auto b = bytes(200);
    // 100 bytes are free. The write is refused as a whole rather than taking the part that fits,
    // as the next write of exactly 100 shows.
    EXPECT_EQ(link.write(2, b.data(), 101), DrwLink::kErrWriteQueueFull);
    EXPECT_EQ(link.write(2, b.data(), 100), 100);  // exactly full
    EXPECT_EQ(link.write(2, b.data(), 1), DrwLink::kErrWriteQueueFull);
    ASSERT_EQ(link.checkBuffer(2, &w, nullptr), 0);
    // checkBuffer leaves the write block out, so its fill is added. The sum equals the limit only
    // if the refused writes added nothing.
    EXPECT_EQ(w + link.channel(2).writeFill(), limit);
    // Other channels have queues of their own; a write larger than the bound never fits.
    EXPECT_EQ(link.write(3, b.data(), 200), 200);
    std::vector<uint8_t> huge(limit + 1);
    EXPECT_EQ(link.write(4, huge.data(), static_cast<int>(huge.size())), DrwLink::kErrWriteQueueFull);
    // A full queue is an answer to one call and not a reason to close the session.
    EXPECT_EQ(link.closeCode(), 0);
}

TEST(DrwLinkAckPolicy, HoldIsOneTickShorterThanTheRoundTrip)
{
    struct Case { uint64_t roundTripMs; uint32_t hold; };
    // The hold is the round trip less one 10 ms tick: 50 gives 40. At 19 it is 0 and not 9,
    // because it starts at two full ticks, and long round trips stop at the maximum.
    const Case cases[] = {
        {10, 0},
        {19, 0},  // below two ticks: every tick, as before
        {20, 10},
        {50, 40},
        {100, 90},
        {200, 190},
        {1000, DrwLink::kMaxAckHoldMs},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.roundTripMs);
        DrwLink link;
        link.sendTick(1000, kDrop);  // the first keep-alive goes out
        // The round trip is the time from the keep-alive sent at 1000 to this answer.
        link.onAliveAck(1000 + k.roundTripMs);
        EXPECT_EQ(link.roundTripMs(), k.roundTripMs);
        for (int ch = 0; ch < DrwLink::kChannels; ++ch)
            EXPECT_EQ(link.channel(ch).ackHoldMs(), k.hold);
        // Changing the policy takes effect at once, without waiting for another answer from the
        // peer.
        link.setAckPolicy(DrwLink::AckPolicy::EveryTick);
        EXPECT_EQ(link.channel(0).ackHoldMs(), 0u);
    }
}

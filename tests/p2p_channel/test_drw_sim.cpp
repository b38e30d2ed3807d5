// Two ends of a session over a simulated link, in one process and in virtual milliseconds: each
// end's send thread ticks every 10 ms, its receive thread handles each datagram as it arrives and
// polls the link's silence check when the link asks for it. The link loses, delays, reorders and duplicates
// datagrams from a seeded generator, so every run is the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "p2p/data/DrwLink.h"

namespace {

struct Impair {
    double loss = 0;       // probability a datagram is lost
    double dup = 0;        // probability it arrives twice
    double reorder = 0;    // probability it is held back behind later ones
    int delayMs = 1;       // one-way delay
    int jitterMs = 0;      // added uniformly 0..jitter
};

// One datagram in flight, as the peer's receive path would decode it.
struct Msg {
    DrwDatagram::Kind kind;
    uint8_t channel;
    uint16_t index;
    std::vector<uint8_t> payload;  // data, or the acknowledgement's big-endian indexes
    uint16_t count;
};

// Byte k of the stream that side s writes on channel c.
uint8_t streamByte(uint32_t salt, uint64_t k)
{
    uint64_t x = (k + 1) * 0x9E3779B97F4A7C15ull ^ salt;
    x ^= x >> 29;
    return static_cast<uint8_t>(x * 0xBF58476D1CE4E5B9ull >> 56);
}

class Sim {
public:
    struct Side {
        DrwLink link;
        std::vector<uint64_t> written, readCount;
        bool silent = false;  // stops handling anything (a peer that vanished)
        std::vector<std::string> faults;
    };

    Sim(uint32_t seed, Impair imp, int channels, uint64_t bytesPerChannel)
        : m_rng(seed), m_imp(imp), m_channels(channels), m_total(bytesPerChannel)
    {
        for (auto& s : m_side) {
            s.written.assign(channels, 0);
            s.readCount.assign(channels, 0);
        }
    }

    Side& side(int s) { return m_side[s]; }
    uint64_t now() const { return m_now; }
    uint64_t datagrams() const { return m_datagrams; }

    // Chunk sizes of the writers and readers; a writer stops while this much is queued.
    size_t maxWrite = 3000, maxRead = 6000, writeBacklog = 64 * 1024;
    int writesPerTick = 8;
    bool fixedWrite = false;  // every write exactly maxWrite bytes
    // Writers write only on this side (-1: both).
    int writerSide = -1;
    // Acknowledgements this side sends are lost (a peer that answers keep-alives, never acks).
    bool dropAcksFrom[2] = {false, false};

    bool delivered() const
    {
        for (int s = 0; s < 2; ++s) {
            if (writerSide >= 0 && s == writerSide)
                continue;
            for (int c = 0; c < m_channels; ++c)
                if (m_side[s].readCount[c] < m_total)
                    return false;
        }
        return true;
    }

    // Runs until pred() holds or limitMs of virtual time passed; true when pred() held.
    template <class Pred>
    bool runUntil(Pred pred, uint64_t limitMs)
    {
        const uint64_t end = m_now + limitMs;
        while (m_now < end) {
            step();
            if (pred())
                return true;
        }
        return false;
    }

    DrwOut outOf(int s)
    {
        return [this, s](const DrwDatagram& d) { send(s, d); };
    }

private:
    double uniform() { return (m_rng() >> 11) * (1.0 / 9007199254740992.0); }

    void send(int from, const DrwDatagram& d)
    {
        Msg m{d.kind, d.channel, d.index, {}, d.count};
        if (d.kind == DrwDatagram::Data) {
            m.payload.assign(d.data, d.data + d.len);
        } else if (d.kind == DrwDatagram::Ack) {
            for (uint16_t k = 0; k < d.count; ++k) {
                m.payload.push_back(static_cast<uint8_t>(d.indexes[k] >> 8));
                m.payload.push_back(static_cast<uint8_t>(d.indexes[k]));
            }
        }
        if (d.kind == DrwDatagram::Ack && dropAcksFrom[from])
            return;
        if (uniform() < m_imp.loss)
            return;
        const int copies = uniform() < m_imp.dup ? 2 : 1;
        for (int i = 0; i < copies; ++i) {
            uint64_t delay = m_imp.delayMs + (m_imp.jitterMs ? m_rng() % (m_imp.jitterMs + 1) : 0);
            if (uniform() < m_imp.reorder)
                delay += 5 + m_rng() % 30;
            m_wire.emplace(std::make_pair(m_now + std::max<uint64_t>(delay, 1), m_seq++), std::make_pair(1 - from, m));
        }
    }

    void deliver(int to, const Msg& m)
    {
        Side& s = m_side[to];
        if (s.silent)
            return;
        ++m_datagrams;
        const DrwOut out = outOf(to);
        switch (m.kind) {
        case DrwDatagram::Data: s.link.onDrw(m_now, m.channel, m.index, m.payload.data(), m.payload.size(), out); break;
        case DrwDatagram::Ack: s.link.onDrwAck(m_now, m.channel, m.count, m.payload.data(), m.payload.size()); break;
        case DrwDatagram::Alive: s.link.onAlive(out); break;
        case DrwDatagram::AliveAck: s.link.onAliveAck(m_now); break;
        case DrwDatagram::Close: s.link.onClose(); break;
        }
    }

    void app(int si)
    {
        Side& s = m_side[si];
        std::vector<uint8_t>& buf = m_buf;
        if (buf.size() < std::max(maxWrite, maxRead))
            buf.resize(std::max(maxWrite, maxRead));
        for (int c = 0; c < m_channels; ++c) {
            // Writer: random chunks while little is queued, as the device channel throttles.
            if (writerSide < 0 || writerSide == si) {
                uint32_t queued = 0;
                for (int n = 0; n < writesPerTick && s.written[c] < m_total; ++n) {
                    if (s.link.checkBuffer(c, &queued, nullptr) != 0 || queued > writeBacklog)
                        break;
                    size_t len = fixedWrite ? maxWrite : 1 + m_rng() % maxWrite;
                    len = static_cast<size_t>(std::min<uint64_t>(len, m_total - s.written[c]));
                    for (size_t i = 0; i < len; ++i)
                        buf[i] = streamByte(salt(si, c), s.written[c] + i);
                    if (s.link.write(c, buf.data(), static_cast<int>(len)) != static_cast<int>(len))
                        s.faults.push_back("write failed");
                    s.written[c] += len;
                }
            }
            // Reader: checks every byte against the peer's stream.
            const size_t want = 1 + m_rng() % maxRead;
            const size_t n = s.link.read(c, buf.data(), want);
            for (size_t i = 0; i < n; ++i) {
                if (buf[i] != streamByte(salt(1 - si, c), s.readCount[c] + i)) {
                    s.faults.push_back("byte " + std::to_string(s.readCount[c] + i) + " of channel " +
                                       std::to_string(c) + " differs");
                    break;
                }
            }
            s.readCount[c] += n;
        }
    }

    static uint32_t salt(int side, int channel) { return static_cast<uint32_t>(side * 131 + channel * 7 + 1); }

    void step()
    {
        ++m_now;
        while (!m_wire.empty() && m_wire.begin()->first.first <= m_now) {
            auto node = m_wire.extract(m_wire.begin());
            deliver(node.mapped().first, node.mapped().second);
        }
        for (int si = 0; si < 2; ++si) {
            Side& s = m_side[si];
            if (s.silent)
                continue;
            if (m_now >= s.link.nextPollAt())
                s.link.poll(m_now, outOf(si));
            if ((m_now + si * 3) % 10 == 0) {  // the two ends tick out of phase
                app(si);
                s.link.sendTick(m_now, outOf(si));
            }
        }
    }

    std::mt19937_64 m_rng;
    Impair m_imp;
    int m_channels;
    uint64_t m_total;
    uint64_t m_now = 0, m_seq = 0, m_datagrams = 0;
    Side m_side[2];
    std::map<std::pair<uint64_t, uint64_t>, std::pair<int, Msg>> m_wire;
    std::vector<uint8_t> m_buf;
};

}  // namespace

TEST(DrwSim, EveryByteArrivesInOrderOverAnImpairedLink)
{
    struct Case { uint32_t seed; Impair imp; int channels; uint64_t bytes; };
    const Case cases[] = {
        // seed, {loss, dup, reorder, delay ms, jitter ms}, channels, bytes per channel and direction
        {1, {0, 0, 0, 1, 0}, 2, 1500000},
        {2, {0.01, 0, 0, 20, 0}, 2, 1000000},
        {3, {0.05, 0.02, 0.05, 10, 5}, 3, 800000},
        {4, {0.10, 0.05, 0.10, 5, 10}, 3, 600000},
        {5, {0.10, 0.10, 0.20, 25, 20}, 2, 500000},
        {6, {0.20, 0.05, 0.05, 2, 4}, 2, 300000},
        {7, {0, 0.5, 0.5, 3, 30}, 8, 200000},
        {8, {0.30, 0.30, 0.30, 1, 50}, 1, 150000},
        {9, {0.10, 0.10, 0.10, 50, 10}, 4, 300000},
        {10, {0.02, 0.01, 0.30, 0, 0}, 8, 200000},
    };
    for (const auto& k : cases) {
        Sim sim(k.seed, k.imp, k.channels, k.bytes);
        const bool done = sim.runUntil([&] { return sim.delivered(); }, 3600 * 1000);
        SCOPED_TRACE("seed " + std::to_string(k.seed) + ", loss " + std::to_string(k.imp.loss));
        EXPECT_TRUE(done) << "after " << sim.now() << " ms";
        for (int s = 0; s < 2; ++s) {
            EXPECT_TRUE(sim.side(s).faults.empty()) << sim.side(s).faults.front();
            EXPECT_EQ(sim.side(s).link.closeCode(), 0);
            for (int c = 0; c < k.channels; ++c)
                EXPECT_EQ(sim.side(s).readCount[c], k.bytes) << "side " << s << " channel " << c;
        }
        // Afterwards both ends settle with nothing left unacknowledged.
        EXPECT_TRUE(sim.runUntil([&] { return sim.side(0).link.drained() && sim.side(1).link.drained(); },
                                 600 * 1000));
    }
}

TEST(DrwSim, LosslessLinkOpensTheWindowFully)
{
    Sim sim(11, {0, 0, 0, 1, 0}, 1, 4 * 1024 * 1024);
    sim.writerSide = 0;
    sim.maxWrite = 8192;
    sim.writesPerTick = 64;
    sim.writeBacklog = 512 * 1024;
    sim.maxRead = 256 * 1024;
    uint16_t widest = 0;
    ASSERT_TRUE(sim.runUntil(
        [&] {
            widest = std::max(widest, sim.side(0).link.channel(0).window());
            return sim.delivered();
        },
        600 * 1000));
    // The peer's keep-alive resends two packets, and the gap after them may shrink the window
    // again; it opens fully in between.
    EXPECT_EQ(widest, DrwChannel::kMaxWindow);
    // Near the ceiling of 110 packets per tick once the window is open: 4096 packets take about
    // 20 ticks of growth and 40 at full window.
    EXPECT_LT(sim.now(), 1000u) << "ms for 4 MB";
}

TEST(DrwSim, IndexesWrapWithoutAPause)
{
    // 70,000 packets of one channel pass index 65535 -> 0.
    const uint64_t packets = 70000;
    Sim sim(12, {0.01, 0.01, 0.01, 2, 2}, 1, packets * 1024);
    sim.writerSide = 0;
    sim.maxWrite = 1024;
    sim.fixedWrite = true;
    sim.writesPerTick = 64;
    sim.writeBacklog = 256 * 1024;
    sim.maxRead = 256 * 1024;
    ASSERT_TRUE(sim.runUntil([&] { return sim.delivered(); }, 3600 * 1000)) << sim.now();
    EXPECT_TRUE(sim.side(1).faults.empty());
    EXPECT_EQ(sim.side(1).link.channel(0).nextReadIndex(), static_cast<uint16_t>(packets));
}

TEST(DrwSim, SilentPeerTimesOutAfterSixSeconds)
{
    Sim sim(13, {0, 0, 0, 5, 0}, 2, 1 << 30);
    sim.writerSide = 0;
    ASSERT_FALSE(sim.runUntil([&] { return sim.side(0).link.exiting(); }, 3000));
    sim.side(1).silent = true;
    const uint64_t from = sim.now();
    ASSERT_TRUE(sim.runUntil([&] { return sim.side(0).link.exiting(); }, 20000));
    const uint64_t took = sim.now() - from;
    EXPECT_GE(took, 6000u);
    EXPECT_LE(took, 7100u);
    EXPECT_EQ(sim.side(0).link.closeCode(), DrwLink::kErrClosedByTimeOut);
    EXPECT_EQ(sim.side(0).link.readOpenCode(0), DrwLink::kErrClosedByTimeOut);
}

TEST(DrwSim, OrderlyCloseWithAndWithoutPendingData)
{
    struct Case { const char* name; uint64_t bytes; double loss; };
    const Case cases[] = {
        {"nothing written", 0, 0},
        {"data pending on a clean link", 200000, 0},
        {"data pending on a lossy link", 200000, 0.1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Sim sim(21, {k.loss, 0.02, 0.05, 5, 5}, 2, k.bytes);
        sim.writerSide = 0;
        // Everything is written before the close begins; the reader is slow, so data waits.
        sim.maxRead = 100;
        ASSERT_TRUE(sim.runUntil([&] { return sim.side(0).written[0] == k.bytes && sim.side(0).written[1] == k.bytes; },
                                 600 * 1000));
        DrwLink& a = sim.side(0).link;
        a.beginClose();
        ASSERT_TRUE(sim.runUntil([&] { return a.drained() || a.exiting(); }, 600 * 1000));
        ASSERT_FALSE(a.exiting());
        a.finishClose(sim.outOf(0));
        // The peer learns of the close, yet reads every byte before it sees -12 (the close itself
        // may be lost on the lossy link; then the peer times out instead, after its data).
        DrwLink& b = sim.side(1).link;
        ASSERT_TRUE(sim.runUntil([&] { return b.exiting(); }, 60 * 1000));
        sim.maxRead = 1 << 20;
        for (int c = 0; c < 2; ++c) {
            std::vector<uint8_t> buf(1 << 20);
            for (int i = 0; i < 1000 && !b.readEnded(c); ++i)
                sim.side(1).readCount[c] += b.read(c, buf.data(), buf.size());
            EXPECT_EQ(sim.side(1).readCount[c], k.bytes) << "channel " << c;
            EXPECT_EQ(b.readResult(c, 100, 0, false),
                      b.closedByRemote() ? DrwLink::kErrClosedByRemote : DrwLink::kErrClosedByTimeOut);
        }
        if (k.loss == 0) {
            EXPECT_TRUE(b.closedByRemote());
        }
    }
}

TEST(DrwSim, ForgedPacketsMidTransferDoNotStallIt)
{
    Sim sim(31, {0.05, 0.02, 0.05, 5, 5}, 1, 2000000);
    sim.writerSide = 0;
    sim.maxRead = 20000;
    const std::vector<uint8_t> junk(1024, 0xEE);
    int injected = 0;
    const bool done = sim.runUntil(
        [&] {
            // Every 10 ms, a full packet far ahead of what the reader expects: held, they would
            // fill the receive list and hold back every genuine packet but the next one.
            if (sim.now() % 10 == 0) {
                DrwChannel& c = sim.side(1).link.channel(0);
                const uint16_t ahead = static_cast<uint16_t>(c.nextReadIndex() + 21846 + injected % 10000);
                sim.side(1).link.onDrw(sim.now(), 0, ahead, junk.data(), junk.size(), [](const DrwDatagram&) {});
                ++injected;
            }
            return sim.delivered();
        },
        120 * 1000);
    EXPECT_TRUE(done) << "after " << sim.now() << " ms";
    EXPECT_GT(injected, 100);
    EXPECT_TRUE(sim.side(1).faults.empty());
    EXPECT_EQ(sim.side(1).readCount[0], 2000000u);
    EXPECT_EQ(sim.side(1).link.channel(0).recvCount(), 0u);
}

TEST(DrwSim, PeerThatNeverAcksFillsTheQueueWithoutLosingAByte)
{
    // The peer answers every keep-alive but its acknowledgements never arrive: the writer's queue
    // reaches its bound, the write that does not fit is refused whole, and once acknowledgements
    // come through again every accepted byte arrives in order.
    Sim sim(41, {0, 0, 0, 20, 0}, 1, 0);
    sim.writerSide = 0;
    sim.dropAcksFrom[1] = true;
    DrwLink& a = sim.side(0).link;
    std::vector<uint8_t> chunk(60000);
    uint64_t accepted = 0;
    int rc = 0;
    // 20 virtual seconds of writing, far more than the bound, while the peer stays alive.
    for (int round = 0; round < 2000 && rc >= 0; ++round) {
        for (size_t i = 0; i < chunk.size(); ++i)
            chunk[i] = streamByte(1, accepted + i);
        rc = a.write(0, chunk.data(), static_cast<int>(chunk.size()));
        if (rc > 0)
            accepted += static_cast<uint64_t>(rc);
        sim.runUntil([] { return false; }, 10);
    }
    ASSERT_EQ(rc, DrwLink::kErrWriteQueueFull);
    EXPECT_EQ(a.closeCode(), 0);  // the session stays open
    EXPECT_LE(accepted, DrwChannel::kWriteQueueLimitBytes);
    EXPECT_GT(accepted, DrwChannel::kWriteQueueLimitBytes - chunk.size());
    uint32_t queued = 0;
    ASSERT_EQ(a.checkBuffer(0, &queued, nullptr), 0);
    EXPECT_EQ(queued + a.channel(0).writeFill(), accepted);  // nothing accepted was dropped
    // Still full a minute later: the peer keeps the session alive, nothing is dropped.
    sim.runUntil([] { return false; }, 60 * 1000);
    EXPECT_FALSE(a.exiting());
    EXPECT_EQ(a.write(0, chunk.data(), static_cast<int>(chunk.size())), DrwLink::kErrWriteQueueFull);

    // Acknowledgements come through again: the peer reads every accepted byte, in order (its
    // reader checks each byte against the stream written).
    sim.dropAcksFrom[1] = false;
    ASSERT_TRUE(sim.runUntil([&] { return sim.side(1).readCount[0] == accepted; }, 600 * 1000));
    EXPECT_TRUE(sim.side(1).faults.empty()) << sim.side(1).faults.front();
    EXPECT_TRUE(sim.runUntil([&] { return a.drained(); }, 60 * 1000));
    EXPECT_EQ(a.write(0, chunk.data(), static_cast<int>(chunk.size())), static_cast<int>(chunk.size()));
}

namespace {

struct PolicyFigures {
    double bulkMBs = 0;      // goodput of a bulk transfer, after 5 s of warm-up
    double streamP99Ms = 0;  // 2 Mbit/s at 25 frames a second: write of a frame to its last byte read
};

PolicyFigures measurePolicy(DrwLink::AckPolicy policy, int delayMs, int jitterMs, double loss)
{
    PolicyFigures f;
    {
        Sim sim(7, {loss, 0, 0, delayMs, jitterMs}, 1, 1ull << 40);
        sim.writerSide = 0;
        sim.maxWrite = 8192;
        sim.writesPerTick = 64;
        sim.writeBacklog = 1 << 20;
        sim.maxRead = 1 << 20;
        for (int s = 0; s < 2; ++s)
            sim.side(s).link.setAckPolicy(policy);
        sim.runUntil([] { return false; }, 5000);
        const uint64_t before = sim.side(1).readCount[0];
        sim.runUntil([] { return false; }, 20000);
        f.bulkMBs = double(sim.side(1).readCount[0] - before) / 20.0 / (1 << 20);
    }
    {
        // The stream is written by hand (the simulation's own writer is idle: nothing to send),
        // in the bytes its reader checks.
        constexpr size_t kFrame = 10000;
        constexpr int kFrames = 500;
        Sim sim(8, {loss, 0, 0, delayMs, jitterMs}, 1, 0);
        sim.writerSide = 0;
        sim.maxRead = 1 << 20;
        for (int s = 0; s < 2; ++s)
            sim.side(s).link.setAckPolicy(policy);
        std::vector<uint8_t> frame(kFrame);
        std::vector<uint64_t> latency;
        for (int k = 0; k < kFrames; ++k) {
            for (size_t i = 0; i < kFrame; ++i)
                frame[i] = streamByte(1, uint64_t(k) * kFrame + i);
            EXPECT_EQ(sim.side(0).link.write(0, frame.data(), int(kFrame)), int(kFrame));
            const uint64_t at = sim.now();
            const uint64_t need = uint64_t(k + 1) * kFrame;
            sim.runUntil([&] { return sim.side(1).readCount[0] >= need; }, 10000);
            latency.push_back(sim.now() - at);
            // The next frame 40 ms after this one was written.
            if (sim.now() < at + 40)
                sim.runUntil([] { return false; }, at + 40 - sim.now());
        }
        EXPECT_TRUE(sim.side(1).faults.empty());
        std::sort(latency.begin(), latency.end());
        f.streamP99Ms = double(latency[latency.size() * 99 / 100]);
    }
    return f;
}

}  // namespace

// The receiver's acknowledgement policy against an unchanged sender, in virtual time: acknowledging
// every tick keeps the sender's window shut once the round trip passes a few ticks (one packet per
// tick, about 0.1 MB/s); holding acknowledgements for a round trip while the window looks shut lets
// it open. On a link without jitter every tick still opens the window at 25 ms one way (each burst
// comes back whole within one tick); a few milliseconds of jitter, as any real path and udp-impair
// on a busy machine have, split the bursts and it no longer does, so the jittered rows are the ones
// that decide. Prints the table; asserts the 2 Mbit/s at 100 ms round trip and 1 % loss, no
// jittered row worse than every tick, and no added latency at short round trips.
TEST(DrwSimStudy, AcknowledgementPolicy)
{
    struct Row { int delay; int jitter; double loss; PolicyFigures tick, trip; };
    std::vector<Row> rows;
    const std::pair<int, int> links[] = {{1, 0}, {5, 0}, {25, 0}, {30, 0}, {50, 0}, {100, 0}, {25, 4}, {50, 4}};
    for (const auto& [delay, jitter] : links)
        for (double loss : {0.0, 0.01, 0.05})
            rows.push_back(Row{delay, jitter, loss, measurePolicy(DrwLink::AckPolicy::EveryTick, delay, jitter, loss),
                measurePolicy(DrwLink::AckPolicy::RoundTrip, delay, jitter, loss)});
    printf("\n%-9s %-6s %-5s | %-22s | %-22s\n", "one-way", "jitter", "loss", "every tick", "round-trip hold");
    printf("%-9s %-6s %-5s | %9s %12s | %9s %12s\n", "ms", "ms", "%", "bulk MB/s", "stream p99", "bulk MB/s",
        "stream p99");
    for (const Row& r : rows)
        printf("%-9d 0-%-4d %-5g | %9.3f %9.0f ms | %9.3f %9.0f ms\n", r.delay, r.jitter, r.loss * 100,
            r.tick.bulkMBs, r.tick.streamP99Ms, r.trip.bulkMBs, r.trip.streamP99Ms);
    for (const Row& r : rows) {
        SCOPED_TRACE("one-way " + std::to_string(r.delay) + " ms, jitter " + std::to_string(r.jitter) + " ms, loss "
            + std::to_string(r.loss));
        // 100 ms round trip and 1 % loss: 2 Mbit/s (0.25 MB/s) and more, where every tick stays
        // near one packet per tick.
        if (r.delay == 50 && r.loss == 0.01) {
            EXPECT_GE(r.trip.bulkMBs, 0.25);
            EXPECT_LT(r.tick.bulkMBs, 0.25);
        }
        if (r.jitter > 0) {
            EXPECT_GE(r.trip.bulkMBs, r.tick.bulkMBs);
        }
        // Short round trips (below two ticks): nothing changes.
        if (r.delay <= 5) {
            EXPECT_LE(r.trip.streamP99Ms, r.tick.streamP99Ms + 10);
            EXPECT_NEAR(r.trip.bulkMBs, r.tick.bulkMBs, r.tick.bulkMBs * 0.05);
        }
    }
}

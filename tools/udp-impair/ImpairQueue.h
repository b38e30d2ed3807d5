#pragma once
// The impairment decisions of udp-impair, without sockets: every datagram offered in one direction
// is lost, delayed (base delay plus jitter), held back behind later ones or duplicated, as a seeded
// generator decides, and waits in a queue ordered by its departure time. Each direction has its
// own generator, so what happens to one direction does not depend on traffic in the other.
//
// Not thread-safe; the forwarder's single loop owns it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <utility>
#include <vector>

struct ImpairParams {
    double loss = 0;        // probability that a datagram is dropped
    double dup = 0;         // probability that a second copy is sent
    double reorder = 0;     // probability that a copy is held back by reorderGapMs
    uint32_t delayMs = 0;   // one-way delay
    uint32_t jitterMs = 0;  // added uniformly, 0..jitterMs
    uint32_t reorderGapMs = 0;  // 0: twice delay + jitter, at least 10 ms
    uint64_t seed = 1;
    size_t maxQueued = 65536;   // datagrams waiting in one direction; more are dropped
};

struct ImpairStats {
    uint64_t in = 0, out = 0, lost = 0, duplicated = 0, reordered = 0, overflow = 0;
};

class ImpairQueue {
public:
    enum Direction { AtoB = 0, BtoA = 1 };

    explicit ImpairQueue(const ImpairParams& p);

    // Offers one datagram that arrived at nowUs (microseconds on any monotonic clock).
    void offer(Direction dir, const uint8_t* data, size_t len, uint64_t nowUs);
    // The departure time of the earliest waiting datagram, or UINT64_MAX.
    uint64_t nextDueUs() const;
    // Takes the earliest datagram due at nowUs, if any.
    bool popDue(uint64_t nowUs, Direction& dir, std::vector<uint8_t>& data);

    const ImpairStats& stats(Direction dir) const { return m_stats[dir]; }
    size_t queued() const { return m_queue.size(); }

private:
    double uniform(Direction dir);

    ImpairParams m_p;
    std::mt19937_64 m_rng[2];
    ImpairStats m_stats[2];
    size_t m_queuedPerDir[2] = {0, 0};
    uint64_t m_seq = 0;
    // (departure time, arrival order) -> (direction, bytes)
    std::map<std::pair<uint64_t, uint64_t>, std::pair<Direction, std::vector<uint8_t>>> m_queue;
};

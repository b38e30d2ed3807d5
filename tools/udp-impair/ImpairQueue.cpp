/*
 * Settles each datagram's fate on arrival and keeps the surviving copies in one map, shared by
 * both directions and sorted by departure time. offer draws from its direction's generator and
 * inserts. The caller waits until nextDueUs, then repeats popDue until it returns false.
 */
#include "tools/udp-impair/ImpairQueue.h"

#include <algorithm>
#include <limits>

ImpairQueue::ImpairQueue(const ImpairParams& p) : m_p(p)
{
    // Delay 20 with jitter 5 gives a gap of 50 ms; both zero give 10 ms.
    if (m_p.reorderGapMs == 0)
        m_p.reorderGapMs = std::max<uint32_t>(10, 2 * (m_p.delayMs + m_p.jitterMs));
    m_rng[AtoB].seed(m_p.seed * 2 + 1);
    m_rng[BtoA].seed(m_p.seed * 2 + 2);
}

// The result lies in [0, 1), so under offer's strict < a probability of 0 never hits and 1 always
// does.
double ImpairQueue::uniform(Direction dir)
{
    // 53 random bits: the same sequence on every standard library.
    return (m_rng[dir]() >> 11) * (1.0 / 9007199254740992.0);
}

void ImpairQueue::offer(Direction dir, const uint8_t* data, size_t len, uint64_t nowUs)
{
    ImpairStats& st = m_stats[dir];
    ++st.in;
    // Draw every number for every datagram, so that one setting does not shift the others.
    const bool lose = uniform(dir) < m_p.loss;
    const bool twice = uniform(dir) < m_p.dup;
    for (int copy = 0; copy < 2; ++copy) {
        const uint64_t jitter = m_p.jitterMs ? m_rng[dir]() % (uint64_t(m_p.jitterMs) * 1000 + 1) : 0;
        const bool holdBack = uniform(dir) < m_p.reorder;
        if (lose || (copy == 1 && !twice))
            continue;
        if (m_queuedPerDir[dir] >= m_p.maxQueued) {
            ++st.overflow;
            continue;
        }
        uint64_t due = nowUs + uint64_t(m_p.delayMs) * 1000 + jitter;
        if (holdBack) {
            due += uint64_t(m_p.reorderGapMs) * 1000;
            ++st.reordered;
        }
        if (copy == 1)
            ++st.duplicated;
        // The sequence number keeps keys unique: copies due in the same microsecond leave in
        // insertion order, where emplace would otherwise discard the second.
        m_queue.emplace(std::make_pair(due, m_seq++), std::make_pair(dir, std::vector<uint8_t>(data, data + len)));
        ++m_queuedPerDir[dir];
    }
    if (lose)
        ++st.lost;
}

uint64_t ImpairQueue::nextDueUs() const
{
    return m_queue.empty() ? std::numeric_limits<uint64_t>::max() : m_queue.begin()->first.first;
}

bool ImpairQueue::popDue(uint64_t nowUs, Direction& dir, std::vector<uint8_t>& data)
{
    if (m_queue.empty() || m_queue.begin()->first.first > nowUs)
        return false;
    auto node = m_queue.extract(m_queue.begin());
    dir = node.mapped().first;
    data = std::move(node.mapped().second);
    --m_queuedPerDir[dir];
    ++m_stats[dir].out;
    return true;
}

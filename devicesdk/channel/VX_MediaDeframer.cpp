#include "devicesdk/channel/VX_MediaDeframer.h"

#include <string.h>

#include "base/WireBytes.h"

namespace {

constexpr size_t kHead = size_t(vxmedia::kAvHeadSize);
// While searching, a step this small never waits for bytes that only a later frame brings: a
// start code is followed by the 28 other bytes of its head.
constexpr size_t kResyncStep = 16;

// Where the start code begins in p[0, n), or -1.
long findStartCode(const uint8_t* p, size_t n)
{
    for (size_t i = 0; i + 4 <= n; ++i)
        if (p[i] == 0x55 && lv::readLE32(p + i) == vxmedia::kStartCode)
            return long(i);
    return -1;
}

}  // namespace

VX_MediaDeframer::VX_MediaDeframer(const Limits& limits) : m_limits(limits)
{
    // A whole frame and a read step beyond it: the buffer does not grow while the stream runs.
    m_buf.resize(kHead + limits.maxLen + 4096);
}

void VX_MediaDeframer::reset()
{
    m_start = m_end = 0;
    m_mode = Mode::Head;
    m_startCodes = false;
    m_failed = false;
    m_searched = 0;
    m_skipLeft = 0;
}

uint8_t* VX_MediaDeframer::prepare(size_t n)
{
    if (m_start > 0 && m_end + n > m_buf.size()) {
        memmove(m_buf.data(), m_buf.data() + m_start, m_end - m_start);
        m_end -= m_start;
        m_start = 0;
    }
    if (m_end + n > m_buf.size())
        m_buf.resize(m_end + n);
    return m_buf.data() + m_end;
}

void VX_MediaDeframer::commit(size_t n, Sink& sink)
{
    if (m_end + n > m_buf.size())
        n = m_buf.size() - m_end;  // never more than prepare made room for
    m_end += n;
    process(sink);
}

void VX_MediaDeframer::feed(const uint8_t* data, size_t n, Sink& sink)
{
    if (!data || n == 0) {
        process(sink);
        return;
    }
    memcpy(prepare(n), data, n);
    commit(n, sink);
}

size_t VX_MediaDeframer::wanted() const
{
    if (m_failed)
        return 0;
    const size_t avail = m_end - m_start;
    switch (m_mode) {
    case Mode::Resync:
        return kResyncStep;
    case Mode::Skip:
        return m_skipLeft > 0 ? m_skipLeft : 1;
    case Mode::Head:
        break;
    }
    if (avail < kHead)
        return kHead - avail;
    // process() leaves a head here only when it is good and its payload incomplete.
    const size_t total = kHead + vxmedia::ParseAvHead(m_buf.data() + m_start).len;
    return total > avail ? total - avail : 1;
}

void VX_MediaDeframer::drop(Fault f, Sink& sink)
{
    ++m_dropped;
    sink.onDropped(f);
}

void VX_MediaDeframer::fail()
{
    m_failed = true;
    m_start = m_end = 0;
}

void VX_MediaDeframer::process(Sink& sink)
{
    while (!m_failed) {
        uint8_t* p = m_buf.data() + m_start;
        const size_t avail = m_end - m_start;
        if (m_mode == Mode::Skip) {
            const size_t take = avail < m_skipLeft ? avail : m_skipLeft;
            consume(take);
            m_skipped += long(take);
            m_skipLeft -= uint32_t(take);
            if (m_skipLeft > 0)
                break;
            m_mode = Mode::Head;
            continue;
        }
        if (m_mode == Mode::Resync) {
            const long at = findStartCode(p, avail);
            // Without a code, the last three bytes stay: a code may straddle two reads.
            const size_t passed = at >= 0 ? size_t(at) : (avail > 3 ? avail - 3 : 0);
            consume(passed);
            m_skipped += long(passed);
            m_searched += passed;
            if (m_searched > m_limits.resyncLimit) {
                fail();
                break;
            }
            if (at < 0)
                break;
            m_mode = Mode::Head;
            continue;
        }
        if (avail < kHead)
            break;
        const vxmedia::AvHead d = vxmedia::ParseAvHead(p);
        if (d.startCode == vxmedia::kStartCode)
            m_startCodes = true;
        if (d.len > m_limits.maxLen || (m_startCodes && d.startCode != vxmedia::kStartCode)) {
            drop(Fault::BadHead, sink);
            consume(kHead);
            m_skipped += long(kHead);
            if (m_startCodes) {
                m_mode = Mode::Resync;
                m_searched = 0;
            } else if (d.len > m_limits.skipLimit) {
                fail();
            } else {
                m_mode = Mode::Skip;
                m_skipLeft = d.len;
            }
            continue;
        }
        const size_t total = kHead + d.len;
        if (avail < total)
            break;
        if (m_startCodes && m_limits.checkLengths && d.len > 0) {
            const long at = findStartCode(p + kHead, d.len);
            if (at >= 0) {
                // The length lied: the frame is not whole, and the code begins the next head.
                drop(Fault::LongLength, sink);
                consume(kHead + size_t(at));
                m_skipped += long(kHead) + at;
                continue;
            }
            if (avail >= total + 4 && lv::readLE32(p + total) != vxmedia::kStartCode) {
                // The length was too short: the frame's own bytes follow where the next head
                // should begin.
                drop(Fault::ShortLength, sink);
                consume(total);
                m_skipped += long(total);
                m_mode = Mode::Resync;
                m_searched = 0;
                continue;
            }
        }
        consume(total);
        sink.onFrame(d, p, d.len);
    }
    if (m_start == m_end)
        m_start = m_end = 0;
}

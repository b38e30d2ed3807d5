/*
 * Hands out ports from a cursor that outlives a change of range, so select checks it against the
 * current bounds.
 */
#include "p2p/session/ViruPortRange.h"

#include "p2p/ViruApi.h"

namespace viru {

int PortRange::set(uint16_t first, uint16_t last)
{
    if (int(last) - int(first) < 64)
        return VIRU_ERROR_INVALID_PARAMETER;
    m_from = first;
    m_to = last;
    return 0;
}

uint16_t PortRange::select()
{
    if (m_from == 0 && m_to == 0)
        return 0;
    uint16_t next = uint16_t(m_port + 1);
    // With 0..100 the first port is 1, and after 100 it is 1 again.
    if (m_port == 0 || m_port >= m_to || m_port < m_from)
        next = m_from != 0 ? m_from : 1;
    m_port = next;
    return next;
}

}  // namespace viru

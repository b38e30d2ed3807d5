#pragma once
// The local UDP port range of sessions and detections: ports are handed out one after another and
// the range wraps to its start after its last port. Pure; the library guards its one instance.
#include <cstdint>

namespace viru {

class PortRange {
public:
    // -5 when last - first is below 64 (nothing changes), else 0. The cursor is kept.
    int set(uint16_t first, uint16_t last);
    // The next port of the range, or 0 when no range is set.
    uint16_t select();

private:
    uint16_t m_port = 0;  // the port taken last, 0 for none
    uint16_t m_from = 0;
    uint16_t m_to = 0;
};

}  // namespace viru

// Fuzz entry over a device channel's reply input: arbitrary bytes from the device go through the
// answer stream (heads, resynchronisation, inflating) and the channel's answer handling (login,
// too many clients, snapshot, user messages). The first byte picks the channel's product family.
#include <cstddef>
#include <cstdint>

#include "devicesdk/channel/VX_CP2PChannel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    VX_CP2PChannel ch(nullptr, nullptr, "VXL-123456-ABCDE", "admin", "p a&ss");
    // Feed in uneven pieces, as a session delivers them.
    size_t pos = 1;
    size_t step = 1 + data[0] % 13;
    while (pos < size) {
        const size_t n = size - pos < step ? size - pos : step;
        ch.FeedReplyBytes(data + pos, n);
        pos += n;
        step = step * 3 % 61 + 1;
    }
    return 0;
}

// Fuzz entry over a media channel's input: arbitrary bytes from the device go through the media
// deframer (heads, the length checks, resynchronisation, skips, the limits). The first byte picks
// the limits (video or audio, small search and skip limits) and how the input is cut into reads.
// Every frame that comes out must keep the deframer's promises.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/WireBytes.h"
#include "devicesdk/channel/VX_MediaDeframer.h"

namespace {

struct Check : VX_MediaDeframer::Sink {
    VX_MediaDeframer::Limits limits;
    void onFrame(const vxmedia::AvHead& head, uint8_t* frame, size_t payloadLen) override
    {
        if (payloadLen != head.len || payloadLen > limits.maxLen)
            abort();
        if (vxmedia::ParseAvHead(frame).len != head.len)
            abort();
        if (limits.checkLengths && head.startCode == vxmedia::kStartCode)
            for (size_t i = 0; i + 4 <= payloadLen; ++i)
                if (lv::readLE32(frame + vxmedia::kAvHeadSize + i) == vxmedia::kStartCode)
                    abort();  // a swallowed head was handed on
        // The sink may write over the whole frame.
        frame[0] = 0;
        if (payloadLen)
            frame[vxmedia::kAvHeadSize + payloadLen - 1] ^= 0xFF;
    }
    void onDropped(VX_MediaDeframer::Fault) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t pick = data[0];
    Check sink;
    sink.limits.maxLen = (pick & 1) ? vxmedia::kMaxAudioLen : 4096;
    sink.limits.checkLengths = !(pick & 1);
    if (pick & 2) {
        sink.limits.resyncLimit = 512;
        sink.limits.skipLimit = 8192;
    }
    VX_MediaDeframer d(sink.limits);
    size_t pos = 1;
    if (pick & 4) {
        // Reads of exactly what the deframer wants, as a reader with nothing more ready.
        while (pos < size && !d.failed()) {
            size_t n = d.wanted();
            if (n == 0)
                abort();
            if (n > size - pos)
                n = size - pos;
            d.feed(data + pos, n, sink);
            pos += n;
        }
    } else {
        // Uneven pieces, as a session delivers them.
        size_t step = 1 + (pick >> 3) % 29;
        while (pos < size) {
            const size_t n = size - pos < step ? size - pos : step;
            d.feed(data + pos, n, sink);
            pos += n;
            step = step * 5 % 211 + 1;
        }
    }
    if (d.failed() && d.wanted() != 0)
        abort();
    return 0;
}

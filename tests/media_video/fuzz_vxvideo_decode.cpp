// Fuzz entry: arbitrary bytes as a stream of H.264 access units into the decoder, then the
// conversions of whatever picture comes out.
#include <cstdint>
#include <vector>

#include "media/VX_VideoCodec/VXVideoCodec.h"
#include "media_video/VideoFixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::vector<uint8_t> out(320 * 240 * 3);
    static std::vector<uint8_t> rgb(320 * 240 * 3);
    const std::vector<uint8_t> stream(data, data + size);
    const auto aus = vxtest::splitAccessUnits(stream);
    void* h = nullptr;
    if (aus.empty() || VXVideo_Create(1, &h) != 1)
        return 0;
    size_t n = 0;
    for (const auto& au : aus) {
        if (++n > 64)
            break;
        // Exactly sized copy: a read past the frame is a fault the sanitizers see.
        std::vector<uint8_t> frame(au);
        if (frame.empty())
            continue;
        int w = 0, hh = 0;
        if (n % 3 == 2) {
            unsigned long len = 160 * 120 * 2;
            VXVideo_Decode2RGB565(h, frame.data(), frame.size(), out.data(), &len, &w, &hh);
            continue;
        }
        unsigned long len = n % 3 == 1 ? 64 * 48 * 3 / 2 : out.size();
        int rc = VXVideo_Decode2YUV(h, frame.data(), frame.size(), out.data(), &len, &w, &hh);
        if (rc == -1) {
            // The kept picture, fetched with the whole buffer (which may still be too small).
            len = out.size();
            rc = VXVideo_Decode2YUV(h, frame.data(), 0, out.data(), &len, &w, &hh);
        }
        if (rc == 1) {
            unsigned long rgbLen = rgb.size();
            VXVideo_YUV420toRGB24(out.data(), len, rgb.data(), &rgbLen, w, hh);
        }
    }
    VXVideo_Destroy(&h);
    return 0;
}

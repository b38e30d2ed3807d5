// Fuzz entry: arbitrary bytes as an SPS (with and without a start code put in front), and as a
// bit string for the Exp-Golomb reader.
#include <cstdint>
#include <cstring>
#include <vector>

#include "media/H264Util/CBitstream.h"
#include "media/H264Util/H264Probe.h"
#include "media/H264Util/H264SeqInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> exact(data, data + size);  // exactly sized for the sanitizers
    int wh[2] = {0, 0};
    H264_PreGetWHFromIFrame(exact.data(), static_cast<uint32_t>(exact.size()), wh, 2);

    std::vector<uint8_t> framed = {0, 0, 0, 1, 0x67};
    framed.insert(framed.end(), data, data + size);
    H264_PreGetWHFromIFrame(framed.data(), static_cast<uint32_t>(framed.size()), wh, 2);

    h264_decode_t rec;
    std::memset(&rec, 0, sizeof(rec));
    h264_read_seq_info(exact.data(), static_cast<uint32_t>(exact.size()), &rec);

    if (!exact.empty()) {
        CBitstream r(exact.data(), static_cast<uint32_t>(exact.size() * 8 - exact[0] % 8));
        for (int i = 0; i < 64 && r.bits_remain() > 0; ++i) {
            h264_se(&r);
            r.byte_align();
        }
    }
    return 0;
}

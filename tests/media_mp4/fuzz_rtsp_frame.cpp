// Fuzz entry over what the RTSP path reads from a camera, without a server: the first byte picks
//   0  a key frame's decoder configuration (the avcC record FFmpeg may hold for the stream), turned
//      into the Annex B parameter sets the frame goes out with;
//   1  an AAC frame's ADTS header from the stream's rate, channels and packet size;
//   2  a frame as the RTSP reader hands it to the address-device library: its head, then a
//      metadata text read for keep-alives and alarm event bits;
//   3  a stream address redacted for messages.
// Every length comes from the input; nothing may be read past it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/VX_StreamHead.h"
#include "devicesdk/np/NP_Requests.h"
#include "media/VX_MP4/Mp4Syntax.h"
#include "media/VX_MP4/RtspReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // An exact-size copy, so a read past the end is caught by the sanitizers.
    const std::vector<uint8_t> in(data + 1, data + size);
    const uint8_t* p = in.empty() ? nullptr : in.data();
    const size_t n = in.size();
    switch (data[0] % 4) {
    case 0: {
        mp4::AvcConfig avc;
        if (p && mp4::ParseAvcC(p, n, &avc)) {
            if (avc.lengthSize != 1 && avc.lengthSize != 2 && avc.lengthSize != 4)
                abort();
            // Each set is copied once behind a four-byte start code, so the sets cannot outgrow
            // the record by more than those codes.
            if (avc.annexB.size() > n * 3)
                abort();
        }
        break;
    }
    case 1: {
        if (n < 12)
            break;
        int rate, channels;
        uint32_t len;
        memcpy(&rate, p, 4);
        memcpy(&channels, p + 4, 4);
        memcpy(&len, p + 8, 4);
        uint8_t adts[7];
        if (RtspAdtsHeader(rate, channels, len, adts)) {
            const size_t frame = (size_t(adts[3] & 3) << 11) | (size_t(adts[4]) << 3) | (adts[5] >> 5);
            if (frame != size_t(len) + 7)
                abort();
        }
        break;
    }
    case 2: {
        tag_stStreamHead head{};
        if (!StreamHead_Read(p, n, &head) || head.nPayloadLen != n - kStreamHeadSize)
            break;
        const char* text = reinterpret_cast<const char*>(p + kStreamHeadSize);
        if (head.nCodecID == STREAM_KIND_METADATA && head.nPayloadLen > 0 &&
            !np::IsMetadataKeepAlive(text, head.nPayloadLen))
            (void)np::MetadataEventBits(text, head.nPayloadLen);
        break;
    }
    default: {
        const std::string raw(in.begin(), in.end());
        const std::string url = raw.substr(0, raw.find('\0'));
        const std::string shown = RtspRedactedUrl(url.c_str());
        // A user or password before the host never shows: the part up to the host's "@" is "***".
        const size_t scheme = url.find("://");
        if (scheme != std::string::npos) {
            const size_t host = scheme + 3;
            const size_t at = url.find('@', host);
            if (at != std::string::npos && at < url.find('/', host) && shown.compare(host, 3, "***") != 0)
                abort();
        }
        break;
    }
    }
    return 0;
}

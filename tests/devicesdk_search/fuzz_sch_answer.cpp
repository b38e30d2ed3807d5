// One fuzz entry per answer reader of the LAN-search protocols (the build picks the reader): any
// datagram is read without touching a byte past its end, and what is delivered is a sound record:
// every text terminated inside its field.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "devicesdk/search/SchProto.h"

namespace {

void checkTerminated(const char* field, size_t size)
{
    if (!memchr(field, 0, size))
        abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An exact-size copy, so a read past the end is caught by the sanitizers.
    std::vector<uint8_t> copy(data, data + size);
    const uint8_t* d = copy.empty() ? nullptr : copy.data();
    tag_stSCHSearchResp rec;
#if defined(SCH_FUZZ_DH)
    const auto what = schproto::ReadDh(d, size, &rec);
#elif defined(SCH_FUZZ_YH)
    const auto what = schproto::ReadYh(d, size, &rec);
#elif defined(SCH_FUZZ_MOI)
    const auto what = schproto::ReadMoi(d, size, &rec);
#elif defined(SCH_FUZZ_P2P)
    // The first byte picks the answering port, and so the layout.
    const uint16_t port = size > 0 && (data[0] & 1) ? 8601 : 8600;
    const auto what = schproto::ReadP2p(d, size, port, &rec);
#elif defined(SCH_FUZZ_HDS)
    const auto what = schproto::ReadHds(d, size, &rec);
#endif
    if (what != schproto::Answer::Ignore) {
        for (const char* f : {rec.szIP, rec.szMask, rec.szGateway, rec.szDns1, rec.szDns2, rec.szMac, rec.szDevID,
                              rec.szDevName, rec.szDdns, rec.szSoftVer, rec.szWebVer, rec.szUser, rec.szPassword,
                              rec.szHdsDevID})
            checkTerminated(f, 64);
        if (rec.nMagic != SCH_RESP_MAGIC)
            abort();
    }
    return 0;
}

// The P2P device library's own LAN search: any datagram is tested without reading past its end,
// and an answer passed on has every text ended inside its field.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "devicesdk/search/VX_CSearchDVS.h"

namespace {

void check(tag_stSearchResp* r, unsigned long size, void*)
{
    if (size != sizeof *r)
        abort();
    const char* texts[] = {r->szIP, r->szMask, r->szGateway, r->szDns1, r->szDns2, r->szDevID, r->szDevName,
                           r->szSoftVer, r->szWebVer, r->szUser, r->szPassword};
    const size_t widths[] = {16, 16, 16, 16, 16, 32, 64, 16, 16, 32, 8};
    for (size_t i = 0; i < 11; ++i) {
        if (!memchr(texts[i], 0, widths[i]))
            abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static VX_CSearchDVS search(check, nullptr);
    std::vector<uint8_t> copy(data, data + size);
    search.OnMessageProc(copy.empty() ? nullptr : copy.data(), static_cast<int>(size));
    if (size >= 2)
        search.ProcMessage(static_cast<uint16_t>(copy[0] | (copy[1] << 8)), static_cast<int>(size - 2), copy.data() + 2);
    return 0;
}

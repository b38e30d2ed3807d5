// Device ID texts: PREFIX-SERIAL-CHECK. Users type them in any case, with or without dashes; the
// format step rebuilds the dashes from the change between letters and digits.
#include <ctype.h>

#include "p2p/ViruApi.h"

namespace {
constexpr int kDidScanMax = 64;
constexpr int kDidResultMax = 63;
}  // namespace

void VIRU__DIDFormat(const char* src, char* dst)
{
    if (!src || !dst)
        return;
    bool digits = false;  // the class of the last character written; the text starts at letters
    int n = 0;
    for (int i = 0; i < kDidScanMax && n < kDidResultMax; ++i) {
        const unsigned char c = static_cast<unsigned char>(src[i]);
        if (c >= '0' && c <= '9') {
            if (!digits) {
                dst[n++] = '-';
                digits = true;
                if (n >= kDidResultMax)
                    break;
            }
            dst[n++] = char(c);
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            if (digits) {
                dst[n++] = '-';
                digits = false;
                if (n >= kDidResultMax)
                    break;
            }
            dst[n++] = char(toupper(c));
        } else if (c == '-') {
            continue;
        } else {
            break;
        }
    }
}

int VIRU__CheckValidDID(const char* did)
{
    if (!did || did[0] < 'A' || did[0] > 'Z')
        return -1;
    int dashes = 0;
    for (int i = 0; i < kDidScanMax; ++i) {
        const char c = did[i];
        if (c == '-')
            ++dashes;
        else if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            break;
    }
    return dashes == 2 ? 0 : -1;
}

int Orvixnet__CheckValidDID(const char* did) { return VIRU__CheckValidDID(did); }

// Init strings: the server list in the form the application is configured with. Each character of
// the comma-ended list becomes two capital letters A..P (its two halves) after it is mixed with a
// position-dependent mask, so that a list does not stand in the configuration as plain host names.
// The code is reversible and the same on both ends: VIRU_EncodeString makes what
// VIRU_DecodeString reads.
#include <ctype.h>
#include <string.h>

#include <string>

#include "p2p/ViruApi.h"

namespace {

const uint8_t kMask[16] = {0x5C, 0x21, 0x9E, 0x47, 0xB3, 0x0D, 0x68, 0xF2,
                           0x1A, 0xC5, 0x73, 0x3E, 0xE9, 0x84, 0x2B, 0xD6};

uint8_t maskAt(size_t i) { return uint8_t(kMask[i % sizeof(kMask)] + uint8_t(i / sizeof(kMask)) * 7); }

bool isCodeLetter(char c) { return c >= 'A' && c <= 'P'; }

std::string trim(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

// The plain list in its canonical form: names trimmed, each followed by a comma.
std::string canonicalList(const char* list)
{
    std::string out;
    std::string cur;
    for (const char* p = list; *p; ++p) {
        if (*p == ',') {
            out += trim(cur) + ",";
            cur.clear();
        } else {
            cur += *p;
        }
    }
    const std::string last = trim(cur);
    if (!last.empty())
        out += last + ",";
    return out;
}

bool decodesWhole(const char* s)
{
    const size_t n = strlen(s);
    if (n == 0 || n % 2 != 0)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (!isCodeLetter(s[i]))
            return false;
    // The decoded text must be a comma-ended list of host names: a plain host name that happens to
    // use only the letters A..P is not mistaken for a code.
    uint8_t c = 0;
    for (size_t i = 0; i < n; i += 2) {
        c = uint8_t(((s[i] - 'A') << 4) | (s[i + 1] - 'A')) ^ maskAt(i / 2);
        if (!isalnum(c) && c != '.' && c != '-' && c != '_' && c != ':' && c != ',')
            return false;
    }
    return c == ',';
}

const char kBuiltinServers[] = "p2p-1.orvixnet.invalid,p2p-2.orvixnet.invalid,p2p-3.orvixnet.invalid,";

}  // namespace

int VIRU_DecodeString(const char* initString, char* out, int outSize)
{
    if (!initString || !out || outSize <= 0)
        return -1;
    int written = 0;
    for (size_t i = 0; initString[i] != '\0'; i += 2) {
        const char hi = initString[i];
        const char lo = initString[i + 1];
        if (!isCodeLetter(hi) || !isCodeLetter(lo))
            return -1;
        const uint8_t c = uint8_t(((hi - 'A') << 4) | (lo - 'A')) ^ maskAt(i / 2);
        if (c == 0)
            return -1;
        if (written >= outSize - 1)
            return -1;
        out[written++] = char(c);
    }
    return 0;
}

int VIRU_EncodeString(const char* serverList, char* out, int outSize)
{
    if (!serverList || !out)
        return VIRU_ERROR_INVALID_PARAMETER;
    const std::string plain = canonicalList(serverList);
    if (plain.empty() || plain.find_first_not_of(',') == std::string::npos)
        return VIRU_ERROR_INVALID_PARAMETER;
    const size_t need = plain.size() * 2 + 1;
    if (outSize <= 0 || need > size_t(outSize))
        return -1;
    for (size_t i = 0; i < plain.size(); ++i) {
        const uint8_t c = uint8_t(plain[i]) ^ maskAt(i);
        out[2 * i] = char('A' + (c >> 4));
        out[2 * i + 1] = char('A' + (c & 0x0F));
    }
    out[plain.size() * 2] = '\0';
    return int(plain.size() * 2);
}

const char* VIRU_BuiltinServerList(void) { return kBuiltinServers; }

int VIRU_ServerInitString(const char* settingValue, char* out, int outSize)
{
    if (!out || outSize <= 0)
        return -1;
    if (settingValue && *settingValue) {
        if (decodesWhole(settingValue)) {
            const size_t n = strlen(settingValue);
            if (n + 1 > size_t(outSize))
                return -1;
            memcpy(out, settingValue, n + 1);
            return int(n);
        }
        const int n = VIRU_EncodeString(settingValue, out, outSize);
        if (n != VIRU_ERROR_INVALID_PARAMETER)
            return n;
    }
    return VIRU_EncodeString(kBuiltinServers, out, outSize);
}

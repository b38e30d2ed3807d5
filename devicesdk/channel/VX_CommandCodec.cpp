/*
 * Turns commands into wire bytes and back: little-endian heads, compressed payloads, percent-coded
 * credentials and the CGI request line. EncodeCompressed deflates and then scrambles;
 * DecodeCompressed undoes the two in reverse order and retries with more room while the result
 * does not fit. The family tests tell a caller which of these steps a product needs. The functions
 * keep no state between calls and report failure by their result.
 */
#include "devicesdk/channel/VX_CommandCodec.h"

#include <zlib.h>

#include <cstring>

#include "base/SdkUtil.h"

namespace vxcmd {

namespace {

// Includes the closing NUL, so a coded or decoded text has at most 255 characters.
constexpr int kWorkArea = 256;

// Working byte by byte makes the result independent of the host's byte order and alignment: 0x0A01
// travels as 01 0A.
uint16_t readLE16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
void writeLE16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v & 0xFF);
    p[1] = uint8_t(v >> 8);
}

}  // namespace

const char kReservedChars[] = "& \\\"%+=";

void PackHead(const CommandHead& h, uint8_t* out)
{
    writeLE16(out, h.magic);
    writeLE16(out + 2, h.command);
    writeLE16(out + 4, h.length);
    writeLE16(out + 6, h.version);
}

CommandHead UnpackHead(const uint8_t* in)
{
    CommandHead h;
    h.magic = readLE16(in);
    h.command = readLE16(in + 2);
    h.length = readLE16(in + 4);
    h.version = readLE16(in + 6);
    return h;
}

bool IsFamily0100(uint16_t v) { return v == 0x0100; }
bool IsFamily4D(uint16_t v) { return v >= 0x4D01 && v <= 0x4D09; }
bool IsFamily58(uint16_t v) { return v >= 0x5801 && v <= 0x5809; }
bool IsKnownFamily(uint16_t v) { return IsFamily0100(v) || IsFamily4D(v) || IsFamily58(v); }
// 0x4D01 is a known family but sends its payloads plain, so the range starts one later than in
// IsFamily4D.
bool IsCompressedFamily(uint16_t v) { return (v >= 0x4D02 && v <= 0x4D09) || IsFamily58(v); }
bool WantsPercentCoding(uint16_t v) { return v >= 0x4D03 && v <= 0x4D09; }

// An empty input is allowed and gives a short but complete stream. uncompressData, in contrast,
// refuses zero bytes, since no stream is that short.
int compressData(const uint8_t* in, int n, uint8_t* out, int size)
{
    if (!in || !out || n < 0 || size <= 0)
        return -1;
    uLongf outLen = uLongf(size);
    if (compress2(out, &outLen, in, uLong(n), Z_DEFAULT_COMPRESSION) != Z_OK)
        return -1;
    return int(outLen);
}

// Tells a damaged stream (-1) from one that needs more room (-2), because DecodeCompressed retries
// only the second.
int uncompressData(const uint8_t* in, int n, uint8_t* out, int size)
{
    if (!in || !out || n <= 0 || size < 0)
        return -1;
    z_stream zs;
    // Zeroed allocator fields make zlib use its own allocation functions.
    memset(&zs, 0, sizeof(zs));
    if (inflateInit(&zs) != Z_OK)
        return -1;
    zs.next_in = const_cast<Bytef*>(in);
    zs.avail_in = uInt(n);
    zs.next_out = out;
    zs.avail_out = uInt(size);
    int rc = inflate(&zs, Z_FINISH);
    int result;
    // Bytes after the end of the stream are ignored.
    if (rc == Z_STREAM_END) {
        result = int(zs.total_out);
    } else if (zs.avail_out == 0 && (rc == Z_BUF_ERROR || rc == Z_OK)) {
        // Out of room: find out whether the stream is sound and merely too large.
        uint8_t scratch[4096];
        // Inflates the rest into a buffer that is overwritten each round, only to see how the
        // stream ends. Cut-off input stops making progress, which zlib reports as an error, so the
        // loop ends.
        for (;;) {
            zs.next_out = scratch;
            zs.avail_out = sizeof(scratch);
            rc = inflate(&zs, Z_NO_FLUSH);
            if (rc == Z_STREAM_END) {
                result = -2;
                break;
            }
            if (rc != Z_OK) {
                result = -1;
                break;
            }
        }
    } else {
        result = -1;
    }
    inflateEnd(&zs);
    return result;
}

// Byte 0 stays unchanged, which is why a second run restores the data. A stream starting 78 9C
// becomes 78 E4, as 9C XOR 78 is E4.
void ScrambleStream(uint8_t* data, int n)
{
    if (!data || n < 5)
        return;
    for (int i = 1; i <= 4; ++i)
        data[i] ^= data[0];
}

bool EncodeCompressed(const uint8_t* in, int n, std::string* wire)
{
    if (!wire || n < 0)
        return false;
    // The worst-case size for n bytes, so the compression does not fail for lack of room.
    const int bound = int(compressBound(uLong(n)));
    std::string out(size_t(bound > 0 ? bound : 16), '\0');
    const int len = compressData(in ? in : reinterpret_cast<const uint8_t*>(""), n,
        reinterpret_cast<uint8_t*>(&out[0]), int(out.size()));
    if (len < 0 || len > 0xFFFF)
        return false;
    out.resize(size_t(len));
    ScrambleStream(reinterpret_cast<uint8_t*>(&out[0]), len);
    *wire = std::move(out);
    return true;
}

int DecodeCompressed(const uint8_t* in, int n, int maxOut, std::string* plain)
{
    if (!in || n < 5 || !plain || maxOut < 0)
        return -1;
    std::string stream(reinterpret_cast<const char*>(in), size_t(n));
    ScrambleStream(reinterpret_cast<uint8_t*>(&stream[0]), n);
    // Grow the output step by step: most answers are small, a few are large.
    int room = 16384 < maxOut ? 16384 : maxOut;
    for (;;) {
        plain->assign(size_t(room), '\0');
        const int len = uncompressData(reinterpret_cast<const uint8_t*>(stream.data()), n,
            reinterpret_cast<uint8_t*>(&(*plain)[0]), room);
        if (len >= 0) {
            plain->resize(size_t(len));
            return 0;
        }
        // More room cannot repair a damaged stream, and at the limit there is no more to give.
        if (len == -1 || room >= maxOut) {
            plain->clear();
            return len;
        }
        // Comparing with a quarter of the limit first keeps the product from passing it or
        // overflowing.
        room = room > maxOut / 4 ? maxOut : room * 4;
    }
}

// Builds the result aside and copies it back only when it fits. Coding a text twice changes it
// again when "%" is reserved: "&" becomes "%26", then "%2526".
int PercentEncoding(char* text, const char* reserved, int size)
{
    if (!text || !reserved)
        return -1;
    char work[kWorkArea];
    int w = 0;
    static const char hex[] = "0123456789ABCDEF";
    for (const char* p = text; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        const bool code = c != 0 && strchr(reserved, c) != nullptr;
        const int need = code ? 3 : 1;
        // Keeps one byte for the NUL: at 252 characters a coded one still fits, at 253 it does
        // not.
        if (w + need >= kWorkArea)
            return -1;
        if (code) {
            work[w++] = '%';
            work[w++] = hex[c >> 4];
            work[w++] = hex[c & 0xF];
        } else {
            work[w++] = char(c);
        }
    }
    work[w] = '\0';
    if (w + 1 > size)
        return -2;
    memcpy(text, work, size_t(w) + 1);
    return w;
}

int PercentDecoding(char* text)
{
    if (!text)
        return -1;
    char work[kWorkArea];
    int w = 0;
    for (const char* p = text; *p;) {
        if (w + 1 >= kWorkArea)
            return -1;
        // The second digit is read only after the first proved to be one, so a text ending in "%"
        // is not read past its NUL.
        const int hi = p[0] == '%' ? sdkutil::HexDigitValue(p[1]) : -1;
        const int lo = hi >= 0 ? sdkutil::HexDigitValue(p[2]) : -1;
        if (hi >= 0 && lo >= 0) {
            work[w++] = char((hi << 4) | lo);
            p += 3;
        } else {
            work[w++] = *p++;
        }
    }
    work[w] = '\0';
    memcpy(text, work, size_t(w) + 1);
    return w;
}

// Inserts the credentials as given, twice, under both pairs of names. Reserved characters in them
// must be coded beforehand or they would split the parameters.
bool FormatCgiCommon(const char* text, const char* user, const char* pwd, std::string* out)
{
    if (!text || !out)
        return false;
    user = user ? user : "";
    pwd = pwd ? pwd : "";
    char buf[kCgiTextMax];
    const int n = snprintf(buf, sizeof(buf), "GET /%sloginuse=%s&loginpas=%s&user=%s&pwd=%s&manuf=vexlomar&", text,
        user, pwd, user, pwd);
    // snprintf returns the length it needed, so a line of 2048 characters or more is refused
    // instead of sent cut, and out keeps its old content.
    if (n < 0 || n >= int(sizeof(buf)))
        return false;
    out->assign(buf, size_t(n));
    return true;
}

}  // namespace vxcmd

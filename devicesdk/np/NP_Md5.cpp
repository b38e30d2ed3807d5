/*
 * Computes MD5 digests, in one call with MD5Hex() or piecewise with MD5Init(), MD5Update() and
 * MD5Final() in that order. The context carries the running state, the number of message bits so
 * far and up to 63 bytes that do not yet fill a block. MD5Transform() folds each full 64-byte
 * block into the state.
 */
#include "devicesdk/np/NP_Md5.h"

#include <cstring>

#include "base/WireBytes.h"

using lv::readLE32;
using lv::writeLE32;

namespace {

// n must be 1 to 31, as a shift by 32 is undefined; the table below stays within 4 to 23.
inline uint32_t rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// Per-step shift amounts and the sine-derived constants T[i] = floor(2^32 * |sin(i + 1)|).
const int kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                        5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                        4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                        6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

const uint32_t kT[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

}  // namespace

void MD5Init(NP_MD5_CTX* ctx)
{
    ctx->state[0] = 0x67452301;
    ctx->state[1] = 0xefcdab89;
    ctx->state[2] = 0x98badcfe;
    ctx->state[3] = 0x10325476;
    ctx->bitCount = 0;
    std::memset(ctx->buffer, 0, sizeof ctx->buffer);
}

void MD5Transform(uint32_t state[4], const uint8_t block[64])
{
    uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = readLE32(block + 4 * i);

    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (b & d) | (c & ~d);
            // Picks the message word for the step: i = 16, 17, 18 give 1, 6, 11. The mask is the
            // same as mod 16.
            g = (5 * i + 1) & 15;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) & 15;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) & 15;
        }
        const uint32_t next = b + rotl(a + f + kT[i] + x[g], kShift[i]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    // The block's result is added to the old state, not stored over it, which chains the blocks
    // together.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void MD5Update(NP_MD5_CTX* ctx, const void* data, size_t len)
{
    // Returns before data is touched, so a null pointer is fine with length 0.
    if (len == 0)
        return;
    const auto* in = static_cast<const uint8_t*>(data);
    // Derives the fill of the buffer from the bit count: after 70 bytes it is 560 bits, so 6 bytes
    // are waiting.
    size_t have = static_cast<size_t>((ctx->bitCount >> 3) & 63);
    ctx->bitCount += static_cast<uint64_t>(len) << 3;

    if (have > 0) {
        const size_t take = len < 64 - have ? len : 64 - have;
        std::memcpy(ctx->buffer + have, in, take);
        have += take;
        in += take;
        len -= take;
        if (have < 64)
            return;
        MD5Transform(ctx->state, ctx->buffer);
    }
    while (len >= 64) {
        // Full blocks are hashed straight from the input without passing through the buffer.
        MD5Transform(ctx->state, in);
        in += 64;
        len -= 64;
    }
    if (len > 0)
        std::memcpy(ctx->buffer, in, len);
}

void MD5Final(uint8_t digest[16], NP_MD5_CTX* ctx)
{
    uint8_t lengthBytes[8];
    // Saved before padding, because the MD5Update() calls below raise bitCount and the trailer
    // must hold the message length alone.
    const uint64_t bits = ctx->bitCount;
    for (int i = 0; i < 8; ++i)
        lengthBytes[i] = static_cast<uint8_t>(bits >> (8 * i));

    // Pad with 0x80 and zeros up to 56 bytes mod 64, then the 64-bit length.
    static const uint8_t kPad[64] = {0x80};
    const size_t have = static_cast<size_t>((bits >> 3) & 63);
    // Leaves exactly 8 bytes for the length. With 3 bytes waiting the padding is 53; with 60 it is
    // also 60 and spills into a second block (60 + 60 + 8 = 128). The largest value, 64 at have =
    // 56, just fits kPad.
    const size_t padLen = have < 56 ? 56 - have : 120 - have;
    MD5Update(ctx, kPad, padLen);
    MD5Update(ctx, lengthBytes, 8);

    for (int i = 0; i < 4; ++i)
        writeLE32(digest + 4 * i, ctx->state[i]);
    // Clears the state and leftover message bytes; the context needs MD5Init() before it is used
    // again.
    std::memset(ctx, 0, sizeof *ctx);
}

void CvtHex(const uint8_t digest[16], char out[33])
{
    static const char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        // High half first, so 0xa7 becomes "a7".
        out[2 * i] = kHex[digest[i] >> 4];
        out[2 * i + 1] = kHex[digest[i] & 15];
    }
    out[32] = '\0';
}

void MD5Hex(const void* data, size_t len, char out[33])
{
    NP_MD5_CTX ctx;
    MD5Init(&ctx);
    MD5Update(&ctx, data, len);
    uint8_t digest[16];
    MD5Final(digest, &ctx);
    CvtHex(digest, out);
}

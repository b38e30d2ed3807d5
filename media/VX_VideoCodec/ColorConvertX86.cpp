// Hand-written x86 row kernels of the YUV 4:2:0 -> RGB24 conversion (ColorConvert.h). They give
// exactly the table conversion's bytes; test_vxvideo_convert compares every path with it.
//
// The arithmetic runs in 16-bit lanes. With d = Y - 16 the luma product splits as
// 76309 * d = 65536 * yh + yl (yh = d + (10773 * d >> 16), yl its low 16 bits, unsigned), and a
// chroma term c (the red, green or blue contribution of one U/V pair) as 65536 * ch + cl. Then
//   (76309 * d + c) >> 16 == yh + ch + (yl + cl >= 65536),
// and the carry test is yl > (0xFFFF - cl), done as a signed compare once both sides have their
// top bit flipped (yl ^ 0x8000 against cl ^ 0x7FFF). The sum lies in -384..639 and the final pack
// clamps it to 0..255, exactly as the clamp table does. The 32-bit chroma products are built from
// 16-bit halves:
//   104597 * dv = 65536 * 2dv - 26475 * dv,   132201 * du = 65536 * 2du + 1129 * du,
//   -(25675 * du + 53279 * dv) = 65536 * -dv + (-25675 * du + 12257 * dv)  (plus its carry).
#include "media/VX_VideoCodec/ColorConvert.h"

#if defined(__x86_64__)
#include <immintrin.h>

#include <cstring>

namespace {

// The six 16-bit chroma terms of 8 U/V samples: high part and flipped carry threshold per colour.
struct TermsSse2 {
    __m128i rh, rn, gh, gn, bh, bn;
};

// ---------------------------------------------------------------------------------------------
// SSE2: 16 pixels of two rows (8 chroma samples) per step.

inline TermsSse2 termsSse2(const uint8_t* u, const uint8_t* v)
{
    const __m128i zero = _mm_setzero_si128(), k128 = _mm_set1_epi16(128);
    const __m128i du = _mm_sub_epi16(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(u)), zero), k128);
    const __m128i dv = _mm_sub_epi16(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(v)), zero), k128);
    const __m128i kR = _mm_set1_epi16(-26475), kB = _mm_set1_epi16(1129), kGU = _mm_set1_epi16(-25675),
                  kGV = _mm_set1_epi16(12257), flip = _mm_set1_epi16(static_cast<short>(0x8000)),
                  notFlip = _mm_set1_epi16(0x7FFF);
    const __m128i l3 = _mm_mullo_epi16(du, kGU), l4 = _mm_mullo_epi16(dv, kGV);
    const __m128i gl = _mm_add_epi16(l3, l4);
    const __m128i gCarry = _mm_cmpgt_epi16(_mm_xor_si128(l3, flip), _mm_xor_si128(gl, flip));  // -1: gl < l3
    TermsSse2 t;
    t.rh = _mm_add_epi16(_mm_add_epi16(dv, dv), _mm_mulhi_epi16(dv, kR));
    t.rn = _mm_xor_si128(_mm_mullo_epi16(dv, kR), notFlip);
    t.gh = _mm_sub_epi16(_mm_sub_epi16(_mm_add_epi16(_mm_mulhi_epi16(du, kGU), _mm_mulhi_epi16(dv, kGV)), dv), gCarry);
    t.gn = _mm_xor_si128(gl, notFlip);
    t.bh = _mm_add_epi16(_mm_add_epi16(du, du), _mm_mulhi_epi16(du, kB));
    t.bn = _mm_xor_si128(_mm_mullo_epi16(du, kB), notFlip);
    return t;
}

inline __m128i channelSse2(__m128i yh, __m128i yl, __m128i ch, __m128i cn)
{
    return _mm_sub_epi16(_mm_add_epi16(yh, ch), _mm_cmpgt_epi16(yl, cn));
}

// Writes 16 pixels (R, G, B each 16 bytes) as 48 bytes of RGB24 at o, touching no byte outside.
inline void storeRgb24Sse2(__m128i r, __m128i g, __m128i b, uint8_t* o)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i keepPix0 = _mm_set_epi32(0, 0x00FFFFFF, 0, 0x00FFFFFF);
    const __m128i keepPix1 = _mm_set_epi32(0x0000FFFF, static_cast<int>(0xFF000000u), 0x0000FFFF,
                                            static_cast<int>(0xFF000000u));
    const __m128i rgLo = _mm_unpacklo_epi8(r, g), rgHi = _mm_unpackhi_epi8(r, g);
    const __m128i b0Lo = _mm_unpacklo_epi8(b, zero), b0Hi = _mm_unpackhi_epi8(b, zero);
    const __m128i px[4] = {_mm_unpacklo_epi16(rgLo, b0Lo), _mm_unpackhi_epi16(rgLo, b0Lo),
                           _mm_unpacklo_epi16(rgHi, b0Hi), _mm_unpackhi_epi16(rgHi, b0Hi)};
    __m128i packed[4];
    for (int k = 0; k < 4; ++k) {
        // In each 64-bit half: pixel 0's bytes 0..2 stay, pixel 1's bytes 4..6 move to 3..5.
        const __m128i q = _mm_or_si128(_mm_and_si128(px[k], keepPix0), _mm_and_si128(_mm_srli_epi64(px[k], 8), keepPix1));
        // The high half's six bytes join the low half's at byte 6.
        packed[k] = _mm_or_si128(_mm_move_epi64(q), _mm_slli_si128(_mm_unpackhi_epi64(q, zero), 6));
    }
    // Each 16-byte store writes 12 good bytes; the next store overwrites the other four. The last
    // group is written exactly.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), packed[0]);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 12), packed[1]);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 24), packed[2]);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(o + 36), packed[3]);
    const int last = _mm_cvtsi128_si32(_mm_srli_si128(packed[3], 8));
    std::memcpy(o + 44, &last, 4);
}

// 16 pixels of one row against the chroma terms of their pixel pairs.
inline void rowSse2(const uint8_t* y, const __m128i (&dup)[12], uint8_t* o)
{
    const __m128i zero = _mm_setzero_si128(), k16 = _mm_set1_epi16(16), kY = _mm_set1_epi16(10773),
                  flip = _mm_set1_epi16(static_cast<short>(0x8000));
    const __m128i yy = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y));
    __m128i rgb[3][2];
    for (int half = 0; half < 2; ++half) {
        const __m128i d = _mm_sub_epi16(half ? _mm_unpackhi_epi8(yy, zero) : _mm_unpacklo_epi8(yy, zero), k16);
        const __m128i yh = _mm_add_epi16(d, _mm_mulhi_epi16(d, kY));
        const __m128i yl = _mm_xor_si128(_mm_mullo_epi16(d, kY), flip);
        for (int c = 0; c < 3; ++c)
            rgb[c][half] = channelSse2(yh, yl, dup[4 * c + half], dup[4 * c + 2 + half]);
    }
    storeRgb24Sse2(_mm_packus_epi16(rgb[0][0], rgb[0][1]), _mm_packus_epi16(rgb[1][0], rgb[1][1]),
                   _mm_packus_epi16(rgb[2][0], rgb[2][1]), o);
}

void rowPairSse2(const uint8_t* y0, const uint8_t* y1, const uint8_t* u, const uint8_t* v, uint8_t* o0,
                 uint8_t* o1, int blocks)
{
    for (int i = 0; i < blocks; ++i) {
        const TermsSse2 t = termsSse2(u + 8 * i, v + 8 * i);
        // Per colour: high part for pixels 0..7 and 8..15, then the threshold for the same.
        const __m128i dup[12] = {
            _mm_unpacklo_epi16(t.rh, t.rh), _mm_unpackhi_epi16(t.rh, t.rh),
            _mm_unpacklo_epi16(t.rn, t.rn), _mm_unpackhi_epi16(t.rn, t.rn),
            _mm_unpacklo_epi16(t.gh, t.gh), _mm_unpackhi_epi16(t.gh, t.gh),
            _mm_unpacklo_epi16(t.gn, t.gn), _mm_unpackhi_epi16(t.gn, t.gn),
            _mm_unpacklo_epi16(t.bh, t.bh), _mm_unpackhi_epi16(t.bh, t.bh),
            _mm_unpacklo_epi16(t.bn, t.bn), _mm_unpackhi_epi16(t.bn, t.bn),
        };
        rowSse2(y0 + 16 * i, dup, o0 + 48 * i);
        if (o1)
            rowSse2(y1 + 16 * i, dup, o1 + 48 * i);
    }
}

// ---------------------------------------------------------------------------------------------
// AVX2: 32 pixels of two rows (16 chroma samples) per step. The 256-bit lanes are handled so that
// no lane crossing is needed until the stores: the low byte-unpack of 32 luma values gives pixels
// 0..7 and 16..23, the high one 8..15 and 24..31, and the 16-bit unpacks of the chroma terms
// (chroma 0..7 in the low lane, 8..15 in the high one) line up with them; the final pack then
// puts pixels 0..15 in the low lane and 16..31 in the high one.

#define LV_AVX2 __attribute__((target("avx2")))

struct ShuffleMasks {
    alignas(32) int8_t m[3][3][32];  // [output block][colour][byte], both lanes alike
};

constexpr ShuffleMasks makeMasks()
{
    ShuffleMasks s{};
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < 32; ++i) {
                const int g = 16 * k + (i & 15);
                s.m[k][c][i] = static_cast<int8_t>(g % 3 == c ? g / 3 : -128);
            }
    return s;
}
constexpr ShuffleMasks kMasks = makeMasks();

LV_AVX2 inline __m256i channelAvx2(__m256i yh, __m256i yl, __m256i ch, __m256i cn)
{
    return _mm256_sub_epi16(_mm256_add_epi16(yh, ch), _mm256_cmpgt_epi16(yl, cn));
}

LV_AVX2 inline void rowAvx2(const uint8_t* y, const __m256i (&dup)[12], uint8_t* o)
{
    const __m256i zero = _mm256_setzero_si256(), k16 = _mm256_set1_epi16(16), kY = _mm256_set1_epi16(10773),
                  flip = _mm256_set1_epi16(static_cast<short>(0x8000));
    const __m256i yy = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y));
    __m256i rgb[3][2];
    for (int half = 0; half < 2; ++half) {
        const __m256i d = _mm256_sub_epi16(half ? _mm256_unpackhi_epi8(yy, zero) : _mm256_unpacklo_epi8(yy, zero), k16);
        const __m256i yh = _mm256_add_epi16(d, _mm256_mulhi_epi16(d, kY));
        const __m256i yl = _mm256_xor_si256(_mm256_mullo_epi16(d, kY), flip);
        for (int c = 0; c < 3; ++c)
            rgb[c][half] = channelAvx2(yh, yl, dup[4 * c + half], dup[4 * c + 2 + half]);
    }
    const __m256i r = _mm256_packus_epi16(rgb[0][0], rgb[0][1]);
    const __m256i g = _mm256_packus_epi16(rgb[1][0], rgb[1][1]);
    const __m256i b = _mm256_packus_epi16(rgb[2][0], rgb[2][1]);
    __m256i blk[3];
    for (int k = 0; k < 3; ++k) {
        const __m256i* mask = reinterpret_cast<const __m256i*>(kMasks.m[k]);
        blk[k] = _mm256_or_si256(
            _mm256_or_si256(_mm256_shuffle_epi8(r, _mm256_load_si256(mask)), _mm256_shuffle_epi8(g, _mm256_load_si256(mask + 1))),
            _mm256_shuffle_epi8(b, _mm256_load_si256(mask + 2)));
    }
    // blk[k] holds output bytes 16k.. of pixels 0..15 in its low lane and of pixels 16..31 in its
    // high lane (48 bytes further on).
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(o), _mm256_permute2x128_si256(blk[0], blk[1], 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + 32), _mm256_permute2x128_si256(blk[2], blk[0], 0x30));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + 64), _mm256_permute2x128_si256(blk[1], blk[2], 0x31));
}

LV_AVX2 void rowPairAvx2(const uint8_t* y0, const uint8_t* y1, const uint8_t* u, const uint8_t* v, uint8_t* o0,
                         uint8_t* o1, int blocks)
{
    const __m256i k128 = _mm256_set1_epi16(128);
    const __m256i kR = _mm256_set1_epi16(-26475), kB = _mm256_set1_epi16(1129), kGU = _mm256_set1_epi16(-25675),
                  kGV = _mm256_set1_epi16(12257), flip = _mm256_set1_epi16(static_cast<short>(0x8000)),
                  notFlip = _mm256_set1_epi16(0x7FFF);
    for (int i = 0; i < blocks; ++i) {
        const __m256i du = _mm256_sub_epi16(
            _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(u + 16 * i))), k128);
        const __m256i dv = _mm256_sub_epi16(
            _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(v + 16 * i))), k128);
        const __m256i l3 = _mm256_mullo_epi16(du, kGU), l4 = _mm256_mullo_epi16(dv, kGV);
        const __m256i gl = _mm256_add_epi16(l3, l4);
        const __m256i gCarry = _mm256_cmpgt_epi16(_mm256_xor_si256(l3, flip), _mm256_xor_si256(gl, flip));
        const __m256i rh = _mm256_add_epi16(_mm256_add_epi16(dv, dv), _mm256_mulhi_epi16(dv, kR));
        const __m256i rn = _mm256_xor_si256(_mm256_mullo_epi16(dv, kR), notFlip);
        const __m256i gh = _mm256_sub_epi16(
            _mm256_sub_epi16(_mm256_add_epi16(_mm256_mulhi_epi16(du, kGU), _mm256_mulhi_epi16(dv, kGV)), dv), gCarry);
        const __m256i gn = _mm256_xor_si256(gl, notFlip);
        const __m256i bh = _mm256_add_epi16(_mm256_add_epi16(du, du), _mm256_mulhi_epi16(du, kB));
        const __m256i bn = _mm256_xor_si256(_mm256_mullo_epi16(du, kB), notFlip);
        const __m256i dup[12] = {
            _mm256_unpacklo_epi16(rh, rh), _mm256_unpackhi_epi16(rh, rh),
            _mm256_unpacklo_epi16(rn, rn), _mm256_unpackhi_epi16(rn, rn),
            _mm256_unpacklo_epi16(gh, gh), _mm256_unpackhi_epi16(gh, gh),
            _mm256_unpacklo_epi16(gn, gn), _mm256_unpackhi_epi16(gn, gn),
            _mm256_unpacklo_epi16(bh, bh), _mm256_unpackhi_epi16(bh, bh),
            _mm256_unpacklo_epi16(bn, bn), _mm256_unpackhi_epi16(bn, bn),
        };
        rowAvx2(y0 + 32 * i, dup, o0 + 96 * i);
        if (o1)
            rowAvx2(y1 + 32 * i, dup, o1 + 96 * i);
    }
}

}  // namespace

Rgb24RowPairFn rgb24RowPairKernel(Rgb24Path path, int* pixelsPerBlock)
{
    switch (path) {
    case Rgb24Path::Sse2:
        *pixelsPerBlock = 16;
        return rowPairSse2;
    case Rgb24Path::Avx2:
        __builtin_cpu_init();
        if (!__builtin_cpu_supports("avx2"))
            return nullptr;
        *pixelsPerBlock = 32;
        return rowPairAvx2;
    default:
        return nullptr;
    }
}

#else  // not x86-64: only the portable loop

Rgb24RowPairFn rgb24RowPairKernel(Rgb24Path, int*)
{
    return nullptr;
}

#endif

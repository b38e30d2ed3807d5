// YUV to RGB24 and RGB565: exact integer results of the fixed-point formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "media/VX_VideoCodec/VXVideoCodec.h"

namespace {

int clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// The RGB24 formula: BT.601 studio range in 16.16 fixed point, arithmetic shift, clamp.
void rgb24Formula(int Y, int U, int V, uint8_t* rgb)
{
    // Scaled by 65536, so 76309 stands for about 1.164. For grey 128 this is 76309 * 112 =
    // 8546608, and the shift by 16 gives 130.
    const int yy = 76309 * (Y - 16);
    // The shift comes before the clamp and rounds down, also below zero. For (81, 90, 240) green
    // sums to -31513, which shifts to -1 and is clamped to 0.
    rgb[0] = static_cast<uint8_t>(clamp255((yy + 104597 * (V - 128)) >> 16));
    rgb[1] = static_cast<uint8_t>(clamp255((yy - 25675 * (U - 128) - 53279 * (V - 128)) >> 16));
    rgb[2] = static_cast<uint8_t>(clamp255((yy + 132201 * (U - 128)) >> 16));
}

// The RGB565 formula: full range, coefficients truncated toward zero, 5-6-5 fields.
uint16_t rgb565Formula(int Y, int U, int V)
{
    const int du = U - 128, dv = V - 128;
    // Each product is cut toward zero by itself before the sum: dv = -1 gives -1.402 and so -1,
    // where rounding down would give -2. Adding the two green products first would change some
    // results.
    const int r = clamp255(Y + static_cast<int>(dv * 1.402));
    const int g = clamp255(Y - static_cast<int>(du * 0.34414) - static_cast<int>(dv * 0.71414));
    const int b = clamp255(Y + static_cast<int>(du * 1.772));
    // Keeps the top 5, 6 and 5 bits. Grey 128 gives 0x8000 | 0x0400 | 0x0010 = 0x8410.
    return static_cast<uint16_t>(((r << 8) & 0xF800) | ((g << 3) & 0x07E0) | (b >> 3));
}

std::vector<uint8_t> uniform(int w, int h, uint8_t y, uint8_t u, uint8_t v)
{
    // Chroma sizes round down, so an odd last row or column has no sample of its own. A 4x4
    // picture takes 16 + 4 + 4 = 24 bytes.
    const size_t ys = static_cast<size_t>(w) * h, cs = static_cast<size_t>(w / 2) * (h / 2);
    std::vector<uint8_t> p(ys + 2 * cs, y);
    std::memset(p.data() + ys, u, cs);
    std::memset(p.data() + ys + cs, v, cs);
    return p;
}

TEST(Rgb24, ExamplesGiveExactValues)
{
    struct Case {
        uint8_t y, u, v;
        uint8_t r, g, b;
    };
    // With neutral chroma the three channels are equal and follow luma alone. 235 gives 76309 *
    // 219 = 16711671, 9 short of 255 * 65536, so the result is 254 and not 255. 255 overshoots and
    // is clamped, and the last row takes green and blue below zero.
    const Case cases[] = {
        {128, 128, 128, 130, 130, 130},
        {16, 128, 128, 0, 0, 0},
        {235, 128, 128, 254, 254, 254},
        {255, 128, 128, 255, 255, 255},
        {81, 90, 240, 254, 0, 0},
    };
    for (const auto& c : cases) {
        auto yuv = uniform(2, 2, c.y, c.u, c.v);
        uint8_t rgb[12];
        // The length is the buffer's capacity on the way in and the bytes written on the way out,
        // here 2 * 2 * 3 = 12.
        unsigned long len = sizeof(rgb);
        ASSERT_EQ(1, VXVideo_YUV420toRGB24(yuv.data(), yuv.size(), rgb, &len, 2, 2));
        EXPECT_EQ(12u, len);
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(c.r, rgb[3 * p]) << int(c.y) << "," << int(c.u) << "," << int(c.v);
            EXPECT_EQ(c.g, rgb[3 * p + 1]) << int(c.y) << "," << int(c.u) << "," << int(c.v);
            EXPECT_EQ(c.b, rgb[3 * p + 2]) << int(c.y) << "," << int(c.u) << "," << int(c.v);
        }
    }
}

// Every (Y, U, V) triple once: 64 pictures of 512 x 512, each 2 x 2 block one (U, V) pair and
// its four luma values stepping through all 256 levels across the pictures.
TEST(Rgb24, FullRangeSweepMatchesTheFormula)
{
    const int w = 512, h = 512;
    std::vector<uint8_t> yuv(w * h * 3 / 2), rgb(w * h * 3);
    uint8_t* Y = yuv.data();
    uint8_t* U = Y + w * h;
    uint8_t* V = U + w * h / 4;
    // The chroma planes are 256x256, so U as the row and V as the column give each pair exactly
    // one sample. They stay the same for all 64 pictures.
    for (int i = 0; i < 256; ++i)
        for (int j = 0; j < 256; ++j) {
            U[i * 256 + j] = static_cast<uint8_t>(i);
            V[i * 256 + j] = static_cast<uint8_t>(j);
        }
    size_t mismatches = 0;
    for (int pic = 0; pic < 64; ++pic) {
        // Within a 2x2 block the luma values are four neighbours, start + 0 to start + 3. The
        // start moves by 4 per picture, so 64 pictures cover 256 levels. The r / 2 + c / 2 term
        // only shifts where a block begins, and the cast wraps it.
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                Y[r * w + c] = static_cast<uint8_t>(pic * 4 + (r & 1) * 2 + (c & 1) + (r / 2) + (c / 2));
        unsigned long len = rgb.size();
        ASSERT_EQ(1, VXVideo_YUV420toRGB24(yuv.data(), yuv.size(), rgb.data(), &len, w, h));
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) {
                uint8_t want[3];
                rgb24Formula(Y[r * w + c], U[(r / 2) * 256 + c / 2], V[(r / 2) * 256 + c / 2], want);
                // The counter moves only on a mismatch, and only the first four are printed; a
                // wrong coefficient would otherwise report millions of pixels.
                if (std::memcmp(want, &rgb[(r * w + c) * 3], 3) != 0 && ++mismatches < 5)
                    ADD_FAILURE() << "pixel " << r << "," << c << " of picture " << pic;
            }
    }
    EXPECT_EQ(0u, mismatches);
}

TEST(Rgb24, ArgumentsAndBufferSizes)
{
    auto yuv = uniform(4, 4, 128, 128, 128);
    std::vector<uint8_t> rgb(48, 0xEE);
    // One byte less than 4 * 4 * 3 = 48. A short output buffer gives -1 and sets the length to 0,
    // while the bad arguments below give 0.
    unsigned long len = 47;
    EXPECT_EQ(-1, VXVideo_YUV420toRGB24(yuv.data(), yuv.size(), rgb.data(), &len, 4, 4));
    EXPECT_EQ(0u, len);
    EXPECT_EQ(std::vector<uint8_t>(48, 0xEE), rgb);

    struct Case {
        const uint8_t* yuv;
        unsigned long yuvLen;
        uint8_t* rgb;
        bool lenPtr;
        int w, h;
    };
    const Case zeroCases[] = {
        {nullptr, 24, rgb.data(), true, 4, 4},
        {yuv.data(), 24, nullptr, true, 4, 4},
        {yuv.data(), 24, rgb.data(), false, 4, 4},
        {yuv.data(), 0, rgb.data(), true, 4, 4},
        {yuv.data(), 24, rgb.data(), true, 0, 4},
        {yuv.data(), 24, rgb.data(), true, 4, -2},
        {yuv.data(), 23, rgb.data(), true, 4, 4},  // YUV buffer shorter than the picture
    };
    for (const auto& c : zeroCases) {
        // Set again for each row so that a length changed by one call can't be the reason the next
        // is refused.
        len = 48;
        EXPECT_EQ(0, VXVideo_YUV420toRGB24(c.yuv, c.yuvLen, c.rgb, c.lenPtr ? &len : nullptr, c.w, c.h));
        EXPECT_EQ(std::vector<uint8_t>(48, 0xEE), rgb);
    }
}

// Odd sizes: the last column or row uses the last chroma sample; no chroma at all is neutral. The
// buffers are exactly sized, so the sanitizer build catches a read or write past them.
TEST(Rgb24, OddSizesStayInsideTheirBuffers)
{
    const int sizes[][2] = {{1, 1}, {3, 3}, {5, 2}, {2, 5}, {1, 6}, {7, 1}, {33, 17}};
    for (const auto& s : sizes) {
        const int w = s[0], h = s[1], cw = w / 2, ch = h / 2;
        const size_t ys = static_cast<size_t>(w) * h;
        // V starts at ys * 5 / 4, not right behind U, so odd sizes can have a gap. For 3x3, U is
        // byte 9, V starts at 45 / 4 = 11 and the buffer is 12 bytes, with byte 10 unused.
        std::vector<uint8_t> yuv(ys * 5 / 4 + static_cast<size_t>(cw) * ch);
        for (size_t i = 0; i < yuv.size(); ++i)
            yuv[i] = static_cast<uint8_t>(i * 37 + 11);
        std::vector<uint8_t> rgb(ys * 3);
        unsigned long len = rgb.size();
        ASSERT_EQ(1, VXVideo_YUV420toRGB24(yuv.data(), yuv.size(), rgb.data(), &len, w, h)) << w << "x" << h;
        EXPECT_EQ(rgb.size(), len);
        const uint8_t* U = yuv.data() + ys;
        const uint8_t* V = yuv.data() + ys * 5 / 4;
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) {
                // Used when either chroma dimension rounds down to 0, as in 1x6 or 7x1.
                int u = 128, v = 128;
                if (cw > 0 && ch > 0) {
                    // Column 2 of a 3-wide picture would ask for chroma column 1, but only column
                    // 0 exists, so the index is held at the last one.
                    const int cr = std::min(r / 2, ch - 1), cc = std::min(c / 2, cw - 1);
                    u = U[cr * cw + cc];
                    v = V[cr * cw + cc];
                }
                uint8_t want[3];
                rgb24Formula(yuv[r * w + c], u, v, want);
                EXPECT_EQ(0, std::memcmp(want, &rgb[(r * w + c) * 3], 3)) << w << "x" << h << " at " << r << "," << c;
            }
    }
}

// Owns one decoder handle, which the RGB565 conversion requires. The destructor frees it even when
// an ASSERT leaves the test early.
struct Decoder {
    void* h = nullptr;
    Decoder() { EXPECT_EQ(1, VXVideo_Create(1, &h)); }
    ~Decoder() { VXVideo_Destroy(&h); }
};

TEST(Rgb565, GreyIsStoredLittleEndian)
{
    Decoder d;
    auto yuv = uniform(2, 2, 128, 128, 128);
    uint8_t out[8];
    unsigned len = sizeof(out);
    ASSERT_EQ(1, VXVideo_YUV420toRGB565(d.h, yuv.data(), out, &len, 2, 2));
    EXPECT_EQ(8u, len);
    for (int p = 0; p < 4; ++p) {
        // The pixel is 0x8410, low byte first.
        EXPECT_EQ(0x10, out[2 * p]);
        EXPECT_EQ(0x84, out[2 * p + 1]);
    }
}

TEST(Rgb565, RefusedArgumentsWriteNothing)
{
    Decoder d;
    auto yuv = uniform(4, 4, 128, 128, 128);
    std::vector<uint8_t> out(32, 0xEE);
    struct Case {
        int w, h;
        unsigned len;
    };
    // Three sizes that are not positive, then a buffer one byte below 4 * 4 * 2 = 32. The length
    // must stay as passed in, unlike the RGB24 call, which sets it to 0 when the buffer is short.
    const Case cases[] = {{0, 4, 32}, {4, 0, 32}, {-4, 4, 32}, {4, 4, 31}};
    for (const auto& c : cases) {
        unsigned len = c.len;
        EXPECT_EQ(0, VXVideo_YUV420toRGB565(d.h, yuv.data(), out.data(), &len, c.w, c.h));
        EXPECT_EQ(c.len, len);
    }
    unsigned len = 32;
    EXPECT_EQ(0, VXVideo_YUV420toRGB565(d.h, nullptr, out.data(), &len, 4, 4));
    EXPECT_EQ(0, VXVideo_YUV420toRGB565(d.h, yuv.data(), nullptr, &len, 4, 4));
    EXPECT_EQ(0, VXVideo_YUV420toRGB565(d.h, yuv.data(), out.data(), nullptr, 4, 4));
    // One check covers all the calls above, since nothing refills the buffer in between.
    EXPECT_EQ(std::vector<uint8_t>(32, 0xEE), out);
}

// All (U, V) pairs with four luma patterns.
TEST(Rgb565, SweepMatchesTheFormula)
{
    Decoder d;
    const int w = 512, h = 512;
    std::vector<uint8_t> yuv(w * h * 3 / 2), out(w * h * 2);
    uint8_t* Y = yuv.data();
    uint8_t* U = Y + w * h;
    uint8_t* V = U + w * h / 4;
    for (int i = 0; i < 256 * 256; ++i) {
        U[i] = static_cast<uint8_t>(i >> 8);
        V[i] = static_cast<uint8_t>(i);
    }
    size_t mismatches = 0;
    for (int pic = 0; pic < 4; ++pic) {
        // 512 * 7 is a multiple of 256, so all rows carry the same luma pattern. A (U, V) pair
        // covers two columns whose luma differs by 7, and the four pictures shift both by 64, so
        // each pair meets eight luma values.
        for (int i = 0; i < w * h; ++i)
            Y[i] = static_cast<uint8_t>(i * 7 + pic * 64);
        unsigned len = out.size();
        ASSERT_EQ(1, VXVideo_YUV420toRGB565(d.h, yuv.data(), out.data(), &len, w, h));
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) {
                const uint16_t want = rgb565Formula(Y[r * w + c], U[(r / 2) * 256 + c / 2], V[(r / 2) * 256 + c / 2]);
                // Put together from bytes, low one first, so the comparison does not depend on the
                // byte order of the host.
                const uint16_t got = static_cast<uint16_t>(out[(r * w + c) * 2] | (out[(r * w + c) * 2 + 1] << 8));
                if (want != got && ++mismatches < 5)
                    ADD_FAILURE() << "pixel " << r << "," << c << ": " << std::hex << got << " != " << want;
            }
    }
    EXPECT_EQ(0u, mismatches);
}

}  // namespace

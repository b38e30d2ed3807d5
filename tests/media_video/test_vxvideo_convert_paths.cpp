// Every colour-conversion path against the portable loop: same bytes on every size class, with the
// planes at their own line lengths, nothing written outside the picture.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "media/VX_VideoCodec/ColorConvert.h"

namespace {

// yLine and cLine are the bytes from one row to the next, which may exceed the row's width. The
// padding also holds random bytes, so a path that steps by the width reads wrong samples and
// differs from the portable loop.
struct Picture {
    int w, h, yLine, cLine;
    std::vector<uint8_t> y, u, v;
};

Picture randomPicture(int w, int h, int pad, std::mt19937& rng)
{
    Picture p{w, h, w + pad, w / 2 + pad, {}, {}, {}};
    // A picture one row high still gets one chroma row, although h / 2 is 0.
    const int ch = h / 2 > 0 ? h / 2 : 1;
    p.y.resize(static_cast<size_t>(p.yLine) * h);
    p.u.resize(static_cast<size_t>(p.cLine) * ch);
    p.v.resize(p.u.size());
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto* plane : {&p.y, &p.u, &p.v})
        for (auto& b : *plane)
            b = static_cast<uint8_t>(byte(rng));
    return p;
}

// Output with 64 guard bytes on each side.
std::vector<uint8_t> convert(Rgb24Path path, const Picture& p)
{
    // The guards are returned along with the picture, so comparing two results also compares the
    // bytes around them.
    const size_t n = static_cast<size_t>(p.w) * p.h * 3;
    std::vector<uint8_t> out(n + 128, 0xA5);
    yuv420torgb24_path(path, p.y.data(), p.yLine, p.u.data(), p.v.data(), p.cLine, out.data() + 64, p.w, p.h);
    return out;
}

const Rgb24Path kFast[] = {Rgb24Path::Sse2, Rgb24Path::Avx2};

TEST(Rgb24Paths, TheBestPathIsAvailable)
{
    EXPECT_TRUE(Rgb24PathAvailable(Rgb24Path::Portable));
    // Whatever the choice is, it must be one this machine can run.
    EXPECT_TRUE(Rgb24PathAvailable(Rgb24BestPath()));
#if defined(__x86_64__)
    // SSE2 belongs to the x86-64 baseline, so the portable loop can't be the best choice here.
    // AVX2 depends on the processor, and the library's answer must agree with the compiler's own
    // check.
    EXPECT_TRUE(Rgb24PathAvailable(Rgb24Path::Sse2));
    __builtin_cpu_init();
    EXPECT_EQ(__builtin_cpu_supports("avx2") != 0, Rgb24PathAvailable(Rgb24Path::Avx2));
    EXPECT_NE(Rgb24Path::Portable, Rgb24BestPath());
#endif
}

// Size classes: no chroma, below one run, exact runs of 16 and 32, runs with odd and even edges,
// odd heights, and the camera sizes.
TEST(Rgb24Paths, EveryPathMatchesThePortableLoop)
{
    const int sizes[][2] = {{1, 1},   {2, 2},    {1, 9},    {40, 1},   {7, 4},    {15, 3},   {16, 2},
                            {17, 5},  {31, 7},   {32, 2},   {33, 3},   {34, 6},   {47, 9},   {48, 4},
                            {63, 63}, {64, 64},  {65, 2},   {96, 11},  {127, 5},  {130, 10}, {160, 120},
                            {352, 288}, {640, 360}, {1280, 720}, {1920, 1080}, {2304, 1296}, {2305, 7}};
    // The fixed seed gives the same pictures on each run, so a failure can be repeated.
    std::mt19937 rng(20261216);
    int compared = 0;
    for (const auto& s : sizes)
        for (int pad : {0, 5}) {
            const Picture p = randomPicture(s[0], s[1], pad, rng);
            const auto want = convert(Rgb24Path::Portable, p);
            // The portable result is the reference, so its guards are checked first. A fast path
            // that equals it byte for byte has then left its guards alone as well.
            ASSERT_EQ(std::vector<uint8_t>(64, 0xA5), std::vector<uint8_t>(want.begin(), want.begin() + 64));
            ASSERT_EQ(std::vector<uint8_t>(64, 0xA5), std::vector<uint8_t>(want.end() - 64, want.end()));
            for (Rgb24Path path : kFast) {
                if (!Rgb24PathAvailable(path))
                    continue;
                const auto got = convert(path, p);
                ++compared;
                if (got != want) {
                    size_t i = 0;
                    // Needs no bound: both vectors have the same length and are known to differ.
                    while (got[i] == want[i])
                        ++i;
                    // Takes off the 64 guard bytes and divides by 3 bytes per pixel. At width 16,
                    // index 124 is byte 60, so pixel 20: row 1, column 4. A negative byte number
                    // in the message means the front guard was overwritten.
                    const long px = (static_cast<long>(i) - 64) / 3;
                    ADD_FAILURE() << "path " << static_cast<int>(path) << " " << s[0] << "x" << s[1] << " pad " << pad
                                  << ": first difference at byte " << static_cast<long>(i) - 64 << " (row "
                                  << px / s[0] << ", column " << px % s[0] << ")";
                }
            }
        }
    // Without a fast path on the machine the loop would compare nothing and still pass.
    EXPECT_GT(compared, 0);
}

// Every (Y, U, V) combination through each path: 256 chroma pairs per row of 512 pixels, luma
// stepping through all levels across 128 rows.
TEST(Rgb24Paths, EveryValueMatchesThePortableLoop)
{
    const int w = 512, h = 256 * 2;
    Picture p{w, h, w, w / 2, std::vector<uint8_t>(w * h), std::vector<uint8_t>(w / 2 * h / 2),
              std::vector<uint8_t>(w / 2 * h / 2)};
    // 256 rows by 256 columns of chroma, so each (U, V) pair appears exactly once.
    for (int r = 0; r < h / 2; ++r)
        for (int c = 0; c < w / 2; ++c) {
            p.u[r * (w / 2) + c] = static_cast<uint8_t>(r);
            p.v[r * (w / 2) + c] = static_cast<uint8_t>(c);
        }
    // A 2x2 block holds shift + 0 to shift + 3. Steps of 4 up to 252 therefore give each chroma
    // pair all 256 luma levels, and the largest sum is 255, so nothing wraps.
    for (int shift = 0; shift < 256; shift += 4) {
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                p.y[r * w + c] = static_cast<uint8_t>(shift + (r & 1) * 2 + (c & 1));
        const auto want = convert(Rgb24Path::Portable, p);
        for (Rgb24Path path : kFast) {
            if (Rgb24PathAvailable(path)) {
                ASSERT_TRUE(convert(path, p) == want) << "path " << static_cast<int>(path) << " luma from " << shift;
            }
        }
    }
}

}  // namespace

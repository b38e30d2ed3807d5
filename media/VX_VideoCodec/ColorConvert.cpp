#include "media/VX_VideoCodec/ColorConvert.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <new>

int32_t g_tab_76309[256];
int32_t g_crv_tab[256];
int32_t g_cgu_tab[256];
int32_t g_cgv_tab[256];
int32_t g_cbu_tab[256];
uint8_t g_clp[1024];
static std::atomic<bool> g_bInitYUV420toRGB24{false};
static std::once_flag g_initOnce;

// BT.601 studio-range coefficients scaled by 65536: 1.164, 1.596, 0.392, 0.813, 2.017.
static constexpr int32_t kY = 76309, kRV = 104597, kGU = 25675, kGV = 53279, kBU = 132201;

void InitYUV420toRGB24()
{
    if (g_bInitYUV420toRGB24.load(std::memory_order_acquire))
        return;
    std::call_once(g_initOnce, [] {
        for (int i = 0; i < 256; ++i) {
            g_tab_76309[i] = kY * (i - 16);
            g_crv_tab[i] = kRV * (i - 128);
            g_cgu_tab[i] = kGU * (i - 128);
            g_cgv_tab[i] = kGV * (i - 128);
            g_cbu_tab[i] = kBU * (i - 128);
        }
        std::memset(g_clp, 0, 384);
        for (int i = 0; i < 256; ++i)
            g_clp[384 + i] = static_cast<uint8_t>(i);
        std::memset(g_clp + 640, 255, 384);
        g_bInitYUV420toRGB24.store(true, std::memory_order_release);
    });
}

namespace {

// The conversion is done in 16-bit lanes, exactly. With d = Y - 16, the luma product splits as
// 76309 * d = 65536 * yh + yl (yh = d + (10773 * d >> 16), yl its low 16 bits), and each chroma
// product c (a g_crv_tab, g_cbu_tab or negated green entry) as 65536 * ch + cl. Then
//   (76309 * d + c) >> 16 == yh + ch + (yl + cl >= 65536),
// and the carry test is yl > (0xFFFF - cl): a signed compare once both sides have their top bit
// flipped. The sum lies in -384..639 (the range of g_clp), so clamping to 0..255 gives exactly the
// table's values. Everything is element-wise over plain arrays so the compiler vectorises it.
constexpr int kChunk = 256;  // chroma samples (pixel pairs) per pass

struct ChromaTerms {
    alignas(32) int16_t rh[kChunk];
    alignas(32) int16_t rn[kChunk];  // (0xFFFF - cl) with the top bit flipped
    alignas(32) int16_t gh[kChunk];
    alignas(32) int16_t gn[kChunk];
    alignas(32) int16_t bh[kChunk];
    alignas(32) int16_t bn[kChunk];
};

// The row loops get an AVX2 copy chosen at load time. The choice runs from an ifunc resolver
// before ThreadSanitizer's runtime is up, which crashes such builds: they keep one plain copy.
#if defined(__SANITIZE_THREAD__)
#define LV_AVX2_CLONES
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define LV_AVX2_CLONES
#endif
#endif
#ifndef LV_AVX2_CLONES
#define LV_AVX2_CLONES __attribute__((target_clones("avx2", "default")))
#endif

// Terms of the chroma samples u[j], v[j], j < m: the high parts and flipped carry thresholds of
// g_crv_tab[v], -(g_cgu_tab[u] + g_cgv_tab[v]) and g_cbu_tab[u]. The 32-bit products are built
// from 16-bit halves so the loop runs in 16-bit lanes:
//   104597 * dv = 65536 * 2dv - 26475 * dv,   132201 * du = 65536 * 2du + 1129 * du,
//   -(25675 * du + 53279 * dv) = 65536 * -dv + (-25675 * du + 12257 * dv).
inline void split(int16_t a, int16_t k, int16_t* hi, uint16_t* lo)
{
    const int32_t p = static_cast<int32_t>(a) * k;
    *hi = static_cast<int16_t>(p >> 16);
    *lo = static_cast<uint16_t>(p);
}

LV_AVX2_CLONES
void chromaTerms(const uint8_t* __restrict u, const uint8_t* __restrict v, ChromaTerms* __restrict t, int m)
{
    static_assert(2 * 65536 - 26475 == kRV && 2 * 65536 + 1129 == kBU && 65536 - 12257 == kGV, "term split");
    for (int j = 0; j < m; ++j) {
        const int16_t du = static_cast<int16_t>(u[j] - 128), dv = static_cast<int16_t>(v[j] - 128);
        int16_t h1, h2, h3, h4;
        uint16_t l1, l2, l3, l4;
        split(dv, -26475, &h1, &l1);
        split(du, 1129, &h2, &l2);
        split(du, -kGU, &h3, &l3);
        split(dv, 12257, &h4, &l4);
        const uint16_t gl = static_cast<uint16_t>(l3 + l4);
        const int16_t gCarry = gl < l3 ? 1 : 0;
        t->rh[j] = static_cast<int16_t>(2 * dv + h1);
        t->rn[j] = static_cast<int16_t>(static_cast<uint16_t>(~l1) ^ 0x8000u);
        t->gh[j] = static_cast<int16_t>(-dv + h3 + h4 + gCarry);
        t->gn[j] = static_cast<int16_t>(static_cast<uint16_t>(~gl) ^ 0x8000u);
        t->bh[j] = static_cast<int16_t>(2 * du + h2);
        t->bn[j] = static_cast<int16_t>(static_cast<uint16_t>(~l2) ^ 0x8000u);
    }
}

inline uint8_t channel(int16_t yh, int16_t ylFlipped, int16_t ch, int16_t cn)
{
    const int16_t carryMask = ylFlipped > cn ? -1 : 0;
    const int16_t v = static_cast<int16_t>(yh + ch - carryMask);
    return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Two rows of m pixel pairs sharing one row of chroma terms: planar R, G, B on the stack, then
// interleaved into o0 and o1.
LV_AVX2_CLONES
void rgb24RowPair(const uint8_t* __restrict y0, const uint8_t* __restrict y1, const ChromaTerms* __restrict t,
                  uint8_t* __restrict o0, uint8_t* __restrict o1, int m)
{
    alignas(32) uint8_t planes[6][2 * kChunk];  // R, G, B of row 0, then of row 1
    for (int j = 0; j < m; ++j) {
        const int16_t rh = t->rh[j], rn = t->rn[j], gh = t->gh[j], gn = t->gn[j], bh = t->bh[j], bn = t->bn[j];
        const uint8_t* rows[2] = {y0, y1};
        for (int k = 0; k < 4; ++k) {
            const int i = 2 * j + (k & 1);
            const int16_t d = static_cast<int16_t>(rows[k >> 1][i] - 16);
            const int32_t p = static_cast<int32_t>(d) * (kY - 65536);
            const int16_t yh = static_cast<int16_t>(d + static_cast<int16_t>(p >> 16));
            const int16_t yl = static_cast<int16_t>(static_cast<uint16_t>(p) ^ 0x8000u);
            uint8_t(*pl)[2 * kChunk] = planes + 3 * (k >> 1);
            pl[0][i] = channel(yh, yl, rh, rn);
            pl[1][i] = channel(yh, yl, gh, gn);
            pl[2][i] = channel(yh, yl, bh, bn);
        }
    }
    for (int i = 0; i < 2 * m; ++i) {
        o0[3 * i] = planes[0][i];
        o0[3 * i + 1] = planes[1][i];
        o0[3 * i + 2] = planes[2][i];
    }
    for (int i = 0; i < 2 * m; ++i) {
        o1[3 * i] = planes[3][i];
        o1[3 * i + 1] = planes[4][i];
        o1[3 * i + 2] = planes[5][i];
    }
}

// One pixel straight from the tables: the edges of odd-sized pictures.
inline void rgb24Pixel(int Y, int U, int V, uint8_t* o)
{
    const int32_t yy = g_tab_76309[Y];
    o[0] = g_clp[384 + ((yy + g_crv_tab[V]) >> 16)];
    o[1] = g_clp[384 + ((yy - g_cgu_tab[U] - g_cgv_tab[V]) >> 16)];
    o[2] = g_clp[384 + ((yy + g_cbu_tab[U]) >> 16)];
}

}  // namespace

void yuv420torgb24_c(const uint8_t* yPlane, int yLine, const uint8_t* uPlane, const uint8_t* vPlane,
                     int cLine, uint8_t* out, int w, int h)
{
    if (!yPlane || !out || w <= 0 || h <= 0)
        return;
    InitYUV420toRGB24();
    const int cw = w / 2, ch = h / 2;
    const bool chroma = cw > 0 && ch > 0 && uPlane && vPlane;
    const size_t outLine = static_cast<size_t>(w) * 3;
    ChromaTerms t;
    alignas(32) uint8_t neutral[kChunk];
    std::memset(neutral, 128, sizeof(neutral));
    alignas(32) uint8_t scratch[6 * kChunk];  // the missing partner of an odd last row

    for (int row = 0; row < h; row += 2) {
        // An odd last row or column has no chroma sample of its own: it takes the last one.
        const int crow = row / 2 < ch ? row / 2 : ch - 1;
        const uint8_t* u = chroma ? uPlane + static_cast<size_t>(crow) * cLine : nullptr;
        const uint8_t* v = chroma ? vPlane + static_cast<size_t>(crow) * cLine : nullptr;
        const bool pair = row + 1 < h;
        const uint8_t* y0 = yPlane + static_cast<size_t>(row) * yLine;
        const uint8_t* y1 = pair ? y0 + yLine : y0;
        uint8_t* o0 = out + static_cast<size_t>(row) * outLine;
        uint8_t* o1 = pair ? o0 + outLine : nullptr;
        for (int c0 = 0; c0 < cw; c0 += kChunk) {
            const int m = cw - c0 < kChunk ? cw - c0 : kChunk;
            chromaTerms(chroma ? u + c0 : neutral, chroma ? v + c0 : neutral, &t, m);
            rgb24RowPair(y0 + 2 * c0, y1 + 2 * c0, &t, o0 + 6 * static_cast<size_t>(c0),
                         pair ? o1 + 6 * static_cast<size_t>(c0) : scratch, m);
        }
        if (w & 1) {
            const int U = chroma ? u[cw - 1] : 128, V = chroma ? v[cw - 1] : 128;
            rgb24Pixel(y0[w - 1], U, V, o0 + outLine - 3);
            if (pair)
                rgb24Pixel(y1[w - 1], U, V, o1 + outLine - 3);
        }
    }
}

bool BuildRgb565Tables(Rgb565Tables* t)
{
    if (!t)
        return false;
    t->coeffBlock = new (std::nothrow) int32_t[4 * 256];
    t->clampBlock = new (std::nothrow) uint32_t[3 * 768];
    if (!t->coeffBlock || !t->clampBlock) {
        FreeRgb565Tables(t);
        return false;
    }
    int32_t* ub = t->coeffBlock;
    int32_t* ug = ub + 256;
    int32_t* vg = ug + 256;
    int32_t* vr = vg + 256;
    for (int i = 0; i < 256; ++i) {
        const double d = i - 128;
        // Conversion to int truncates toward zero, as wanted.
        ub[i] = static_cast<int32_t>(d * 1.772);
        ug[i] = static_cast<int32_t>(d * 0.34414);
        vg[i] = static_cast<int32_t>(d * 0.71414);
        vr[i] = static_cast<int32_t>(d * 1.402);
    }
    uint32_t* rc = t->clampBlock + 256;
    uint32_t* gc = rc + 768;
    uint32_t* bc = gc + 768;
    for (int x = -256; x < 512; ++x) {
        const int c = x < 0 ? -1 : (x > 255 ? 256 : x);
        rc[x] = c < 0 ? 0 : (c > 255 ? 0xF800u : (static_cast<uint32_t>(c) << 8) & 0xF800u);
        gc[x] = c < 0 ? 0 : (c > 255 ? 0x07E0u : (static_cast<uint32_t>(c) << 3) & 0x07E0u);
        bc[x] = c < 0 ? 0 : (c > 255 ? 0x001Fu : static_cast<uint32_t>(c) >> 3);
    }
    t->uToBlue = ub;
    t->uToGreen = ug;
    t->vToGreen = vg;
    t->vToRed = vr;
    t->redClamp = rc;
    t->greenClamp = gc;
    t->blueClamp = bc;
    return true;
}

void FreeRgb565Tables(Rgb565Tables* t)
{
    if (!t)
        return;
    delete[] t->coeffBlock;
    delete[] t->clampBlock;
    *t = Rgb565Tables();
}

void DisplayYUV_16(const Rgb565Tables& t, uint8_t* out, const uint8_t* yPlane, const uint8_t* uPlane,
                   const uint8_t* vPlane, int w, int h, int yLine, int cLine, int outLine)
{
    if (!t.coeffBlock || !t.clampBlock || !out || !yPlane || !uPlane || !vPlane)
        return;
    const auto put = [](uint8_t* p, uint32_t px) {
        p[0] = static_cast<uint8_t>(px);
        p[1] = static_cast<uint8_t>(px >> 8);
    };
    for (int r = 0; r < h / 2; ++r) {
        const uint8_t* y0 = yPlane + static_cast<size_t>(2 * r) * yLine;
        const uint8_t* y1 = y0 + yLine;
        const uint8_t* u = uPlane + static_cast<size_t>(r) * cLine;
        const uint8_t* v = vPlane + static_cast<size_t>(r) * cLine;
        uint8_t* o0 = out + static_cast<size_t>(2 * r) * outLine * 2;
        uint8_t* o1 = o0 + static_cast<size_t>(outLine) * 2;
        for (int c = 0; c < w / 2; ++c) {
            const int blue = t.uToBlue[u[c]];
            const int green = t.uToGreen[u[c]] + t.vToGreen[v[c]];
            const int red = t.vToRed[v[c]];
            const auto px = [&](int Y) {
                return t.redClamp[Y + red] + t.greenClamp[Y - green] + t.blueClamp[Y + blue];
            };
            put(o0 + 4 * c, px(y0[2 * c]));
            put(o0 + 4 * c + 2, px(y0[2 * c + 1]));
            put(o1 + 4 * c, px(y1[2 * c]));
            put(o1 + 4 * c + 2, px(y1[2 * c + 1]));
        }
    }
}

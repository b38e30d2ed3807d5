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
constexpr int kChunk = 512;  // pixels per pass; even

struct ChromaTerms {
    alignas(32) int16_t rh[kChunk];
    alignas(32) int16_t rn[kChunk];  // (0xFFFF - cl) with the top bit flipped
    alignas(32) int16_t gh[kChunk];
    alignas(32) int16_t gn[kChunk];
    alignas(32) int16_t bh[kChunk];
    alignas(32) int16_t bn[kChunk];
};

inline int16_t termHigh(int32_t c) { return static_cast<int16_t>(c >> 16); }
inline int16_t termCarry(int32_t c) { return static_cast<int16_t>(static_cast<uint16_t>(~static_cast<uint32_t>(c)) ^ 0x8000u); }

// Terms of chroma samples u[j], v[j], j < m, each spread over two pixels (2j, 2j + 1). The products
// are the table entries g_crv_tab[v], g_cgu_tab[u] + g_cgv_tab[v] and g_cbu_tab[u], computed
// rather than looked up so the loop vectorises.
__attribute__((target_clones("avx2", "default")))
void chromaTerms(const uint8_t* __restrict u, const uint8_t* __restrict v, ChromaTerms* __restrict t, int m)
{
    for (int j = 0; j < m; ++j) {
        const int32_t du = static_cast<int32_t>(u[j]) - 128, dv = static_cast<int32_t>(v[j]) - 128;
        const int32_t rv = kRV * dv, ng = -(kGU * du + kGV * dv), bu = kBU * du;
        const int16_t rh = termHigh(rv), rn = termCarry(rv);
        const int16_t gh = termHigh(ng), gn = termCarry(ng);
        const int16_t bh = termHigh(bu), bn = termCarry(bu);
        t->rh[2 * j] = rh;
        t->rh[2 * j + 1] = rh;
        t->rn[2 * j] = rn;
        t->rn[2 * j + 1] = rn;
        t->gh[2 * j] = gh;
        t->gh[2 * j + 1] = gh;
        t->gn[2 * j] = gn;
        t->gn[2 * j + 1] = gn;
        t->bh[2 * j] = bh;
        t->bh[2 * j + 1] = bh;
        t->bn[2 * j] = bn;
        t->bn[2 * j + 1] = bn;
    }
}

// The same for one pixel pair from the tables themselves (edges of odd-sized pictures).
void chromaTermsOne(int u, int v, ChromaTerms* t, int j)
{
    const int32_t rv = g_crv_tab[v], ng = -(g_cgu_tab[u] + g_cgv_tab[v]), bu = g_cbu_tab[u];
    for (int k = 2 * j; k < 2 * j + 2 && k < kChunk; ++k) {
        t->rh[k] = termHigh(rv);
        t->rn[k] = termCarry(rv);
        t->gh[k] = termHigh(ng);
        t->gn[k] = termCarry(ng);
        t->bh[k] = termHigh(bu);
        t->bn[k] = termCarry(bu);
    }
}

inline uint8_t channel(int16_t yh, int16_t ylFlipped, int16_t ch, int16_t cn)
{
    const int16_t v = static_cast<int16_t>(yh + ch + (ylFlipped > cn ? 1 : 0));
    return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// One row of n pixels: planar R, G, B in the stack, then interleaved into out.
__attribute__((target_clones("avx2", "default")))
void rgb24Row(const uint8_t* __restrict y, const ChromaTerms* __restrict t, uint8_t* __restrict out, int n)
{
    alignas(32) uint8_t R[kChunk], G[kChunk], B[kChunk];
    for (int i = 0; i < n; ++i) {
        const int16_t d = static_cast<int16_t>(y[i] - 16);
        const int32_t p = static_cast<int32_t>(d) * (kY - 65536);
        const int16_t yh = static_cast<int16_t>(d + static_cast<int16_t>(p >> 16));
        const int16_t yl = static_cast<int16_t>(static_cast<uint16_t>(p) ^ 0x8000u);
        R[i] = channel(yh, yl, t->rh[i], t->rn[i]);
        G[i] = channel(yh, yl, t->gh[i], t->gn[i]);
        B[i] = channel(yh, yl, t->bh[i], t->bn[i]);
    }
    for (int i = 0; i < n; ++i) {
        out[3 * i] = R[i];
        out[3 * i + 1] = G[i];
        out[3 * i + 2] = B[i];
    }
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
    ChromaTerms t;
    const size_t outLine = static_cast<size_t>(w) * 3;

    for (int row = 0; row < h; row += 2) {
        const int crow = chroma ? (row / 2 < ch ? row / 2 : ch - 1) : 0;
        const uint8_t* u = chroma ? uPlane + static_cast<size_t>(crow) * cLine : nullptr;
        const uint8_t* v = chroma ? vPlane + static_cast<size_t>(crow) * cLine : nullptr;
        const int rows = row + 1 < h ? 2 : 1;
        for (int x0 = 0; x0 < w; x0 += kChunk) {
            const int n = w - x0 < kChunk ? w - x0 : kChunk;
            const int pairs = (n + 1) / 2;    // chroma samples this chunk needs
            const int j0 = x0 / 2;
            if (!chroma) {
                for (int j = 0; j < pairs; ++j)
                    chromaTermsOne(128, 128, &t, j);
            } else {
                // An odd width's last pixel has no sample of its own: it takes the last one.
                const int inside = j0 + pairs <= cw ? pairs : cw - j0;
                chromaTerms(u + j0, v + j0, &t, inside);
                for (int j = inside; j < pairs; ++j)
                    chromaTermsOne(u[cw - 1], v[cw - 1], &t, j);
            }
            for (int k = 0; k < rows; ++k) {
                const uint8_t* y = yPlane + static_cast<size_t>(row + k) * yLine + x0;
                uint8_t* o = out + static_cast<size_t>(row + k) * outLine + static_cast<size_t>(x0) * 3;
                rgb24Row(y, &t, o, n);
            }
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

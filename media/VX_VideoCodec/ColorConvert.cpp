/*
 * Turns planar YUV 4:2:0 pictures into RGB24 or RGB565 by table lookup, without multiplying per
 * pixel in the loops here. The RGB24 side shares process-wide tables that must be filled before a
 * pixel is looked up; each call picks a row-pair kernel, lets it do the whole blocks and finishes
 * each row from the tables. The RGB565 side keeps no shared state: its caller builds a table set,
 * passes it to each conversion and frees it afterwards.
 */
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
    // Fast path for later calls: the acquire pairs with the release store below, so a thread that
    // sees true also sees the filled tables. Threads arriving during the fill wait in call_once.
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
        // 384 zeros, the 256 values themselves, then 384 times 255 fill the 1024 entries. The sums
        // looked up run from -277 (blue at Y 0, U 0) to 534 (blue at Y 255, U 255), so indexes
        // stay within 107..918.
        std::memset(g_clp, 0, 384);
        for (int i = 0; i < 256; ++i)
            g_clp[384 + i] = static_cast<uint8_t>(i);
        std::memset(g_clp + 640, 255, 384);
        g_bInitYUV420toRGB24.store(true, std::memory_order_release);
    });
}

namespace {

// One pixel straight from the tables: the reference, and the edges of the kernels' runs.
inline void rgb24Pixel(int Y, int U, int V, uint8_t* o)
{
    // The shift rounds down and nothing is added for rounding: Y 235 with neutral chroma gives
    // 16711671 >> 16 = 254, not 255.
    const int32_t yy = g_tab_76309[Y];
    o[0] = g_clp[384 + ((yy + g_crv_tab[V]) >> 16)];
    o[1] = g_clp[384 + ((yy - g_cgu_tab[U] - g_cgv_tab[V]) >> 16)];
    o[2] = g_clp[384 + ((yy + g_cbu_tab[U]) >> 16)];
}

// Pixels from..w-1 of one row; u and v are its chroma row, or null for neutral chroma.
void rgb24RowTail(const uint8_t* y, const uint8_t* u, const uint8_t* v, int cw, uint8_t* o, int from, int w)
{
    // With w = 5 and cw = 2, x = 4 would ask for sample 2 and gets sample 1. With cw = 0 the index
    // is -1, but u and v are then null and it goes unused.
    for (int x = from; x < w; ++x) {
        // An odd last column has no chroma sample of its own: it takes the last one.
        const int c = x / 2 < cw ? x / 2 : cw - 1;
        rgb24Pixel(y[x], u ? u[c] : 128, v ? v[c] : 128, o + 3 * static_cast<size_t>(x));
    }
}

}  // namespace

bool Rgb24PathAvailable(Rgb24Path path)
{
    // The kernel lookup writes the block size through this pointer when it succeeds, so it needs a
    // real target even though the size is dropped here.
    int block = 0;
    return path == Rgb24Path::Portable || rgb24RowPairKernel(path, &block) != nullptr;
}

Rgb24Path Rgb24BestPath()
{
    static const Rgb24Path best = Rgb24PathAvailable(Rgb24Path::Avx2)   ? Rgb24Path::Avx2
                                  : Rgb24PathAvailable(Rgb24Path::Sse2) ? Rgb24Path::Sse2
                                                                        : Rgb24Path::Portable;
    return best;
}

void yuv420torgb24_path(Rgb24Path path, const uint8_t* yPlane, int yLine, const uint8_t* uPlane,
                        const uint8_t* vPlane, int cLine, uint8_t* out, int w, int h)
{
    if (!yPlane || !out || w <= 0 || h <= 0)
        return;
    // Needed on the kernel paths too, because the row tails read the tables.
    InitYUV420toRGB24();
    const int cw = w / 2, ch = h / 2;
    const bool chroma = cw > 0 && ch > 0 && uPlane && vPlane;
    int block = 0;
    // The kernels need chroma; a picture one pixel high or wide is all edge anyway.
    const Rgb24RowPairFn kernel = chroma && path != Rgb24Path::Portable ? rgb24RowPairKernel(path, &block) : nullptr;
    // At w = 100 with 32-pixel blocks, 3 blocks cover pixels 0..95 and the tail does 96..99.
    // Without a kernel both counts are 0 and the tail does the whole row.
    const int blocks = kernel ? w / block : 0;
    const int done = blocks * block;
    const size_t outLine = static_cast<size_t>(w) * 3;

    for (int row = 0; row < h; row += 2) {
        // An odd last row has no chroma row of its own: it takes the last one.
        const int crow = row / 2 < ch ? row / 2 : ch - 1;
        const uint8_t* u = chroma ? uPlane + static_cast<size_t>(crow) * cLine : nullptr;
        const uint8_t* v = chroma ? vPlane + static_cast<size_t>(crow) * cLine : nullptr;
        const bool pair = row + 1 < h;
        const uint8_t* y0 = yPlane + static_cast<size_t>(row) * yLine;
        const uint8_t* y1 = pair ? y0 + yLine : nullptr;
        uint8_t* o0 = out + static_cast<size_t>(row) * outLine;
        uint8_t* o1 = pair ? o0 + outLine : nullptr;
        if (blocks > 0)
            kernel(y0, y1, u, v, o0, o1, blocks);
        rgb24RowTail(y0, u, v, cw, o0, done, w);
        if (pair)
            rgb24RowTail(y1, u, v, cw, o1, done, w);
    }
}

void yuv420torgb24_c(const uint8_t* yPlane, int yLine, const uint8_t* uPlane, const uint8_t* vPlane,
                     int cLine, uint8_t* out, int w, int h)
{
    yuv420torgb24_path(Rgb24BestPath(), yPlane, yLine, uPlane, vPlane, cLine, out, w, h);
}

bool BuildRgb565Tables(Rgb565Tables* t)
{
    if (!t)
        return false;
    // The old pointers are overwritten, not freed, so the struct must own no blocks on entry.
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
    // Each pointer sits 256 entries into its 768-entry table, which makes negative indexes valid.
    uint32_t* rc = t->clampBlock + 256;
    uint32_t* gc = rc + 768;
    uint32_t* bc = gc + 768;
    for (int x = -256; x < 512; ++x) {
        // Entries are already in their bit positions: 200 gives 0xC800 for red, 0x0640 for green
        // and 0x0019 for blue.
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
    // Only the two blocks are deleted; the other pointers point into them. The reset to nulls
    // makes a repeated call do nothing and DisplayYUV_16 return early.
    delete[] t->coeffBlock;
    delete[] t->clampBlock;
    *t = Rgb565Tables();
}

void DisplayYUV_16(const Rgb565Tables& t, uint8_t* out, const uint8_t* yPlane, const uint8_t* uPlane,
                   const uint8_t* vPlane, int w, int h, int yLine, int cLine, int outLine)
{
    if (!t.coeffBlock || !t.clampBlock || !out || !yPlane || !uPlane || !vPlane)
        return;
    // Writing byte by byte fixes the low-byte-first order on any processor and needs no alignment
    // of out.
    const auto put = [](uint8_t* p, uint32_t px) {
        p[0] = static_cast<uint8_t>(px);
        p[1] = static_cast<uint8_t>(px >> 8);
    };
    for (int r = 0; r < h / 2; ++r) {
        const uint8_t* y0 = yPlane + static_cast<size_t>(2 * r) * yLine;
        const uint8_t* y1 = y0 + yLine;
        const uint8_t* u = uPlane + static_cast<size_t>(r) * cLine;
        const uint8_t* v = vPlane + static_cast<size_t>(r) * cLine;
        // outLine counts pixels, hence the factor 2, while yLine and cLine count bytes.
        uint8_t* o0 = out + static_cast<size_t>(2 * r) * outLine * 2;
        uint8_t* o1 = o0 + static_cast<size_t>(outLine) * 2;
        for (int c = 0; c < w / 2; ++c) {
            const int blue = t.uToBlue[u[c]];
            const int green = t.uToGreen[u[c]] + t.vToGreen[v[c]];
            const int red = t.vToRed[v[c]];
            const auto px = [&](int Y) {
                // The indexes stay within -226..480, inside the clamp tables. The three fields
                // share no bits, so adding them cannot carry: Y 200 with neutral chroma gives
                // 0xCE59.
                return t.redClamp[Y + red] + t.greenClamp[Y - green] + t.blueClamp[Y + blue];
            };
            put(o0 + 4 * c, px(y0[2 * c]));
            put(o0 + 4 * c + 2, px(y0[2 * c + 1]));
            put(o1 + 4 * c, px(y1[2 * c]));
            put(o1 + 4 * c + 2, px(y1[2 * c + 1]));
        }
    }
}

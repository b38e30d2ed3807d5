#pragma once
// Planar YUV 4:2:0 to RGB conversions for display and snapshots, in integer arithmetic only.
//  - RGB24: BT.601 studio range (Y 16..235) in 16.16 fixed point, from process-wide tables.
//  - RGB565: full range, from tables that each decoder builds for itself.
#include <cstdint>

// RGB24 tables: entry i holds the coefficient times (i - 16) for luma, (i - 128) for chroma.
// g_clp clamps a value x in -384..639 to 0..255 when looked up at 384 + x. Filled once, before the
// first RGB24 conversion reads them (InitYUV420toRGB24 is safe to call from many threads at once),
// then read-only for the life of the process.
extern int32_t g_tab_76309[256];
extern int32_t g_crv_tab[256];  // V contribution to red
extern int32_t g_cgu_tab[256];  // U contribution to green
extern int32_t g_cgv_tab[256];  // V contribution to green
extern int32_t g_cbu_tab[256];  // U contribution to blue
extern uint8_t g_clp[1024];
void InitYUV420toRGB24();

// Converts a w x h picture to packed R, G, B rows of w * 3 bytes, top row first. Every 2 x 2
// block shares one U and one V sample; with an odd width or height the last column or row uses the
// last chroma sample of its row or column, and with no chroma at all (w or h of 1) chroma is
// neutral (uPlane/vPlane may then be null). Writes exactly w * h * 3 bytes. Calls
// InitYUV420toRGB24 itself. Runs on the fastest path this processor has (Rgb24BestPath).
void yuv420torgb24_c(const uint8_t* yPlane, int yLine, const uint8_t* uPlane, const uint8_t* vPlane,
                     int cLine, uint8_t* out, int w, int h);

// The ways of doing that conversion, all giving the same bytes. Portable is the plain per-pixel
// loop over the tables above, the reference the others are tested against; Sse2 and Avx2 are
// hand-written kernels for the whole 16- or 32-pixel runs of each row, with the edges done by the
// portable loop.
enum class Rgb24Path { Portable = 0, Sse2 = 1, Avx2 = 2 };
// True when this build and processor can run the path.
bool Rgb24PathAvailable(Rgb24Path path);
// The fastest available path, decided once.
Rgb24Path Rgb24BestPath();
// yuv420torgb24_c on the given path; an unavailable path falls back to Portable.
void yuv420torgb24_path(Rgb24Path path, const uint8_t* yPlane, int yLine, const uint8_t* uPlane,
                        const uint8_t* vPlane, int cLine, uint8_t* out, int w, int h);

// A kernel converts `blocks` runs of pixelsPerBlock pixels of row y0 (and of y1 into o1 unless o1 is
// null) sharing the chroma rows u and v. The x86 file gives them; null when the path cannot run.
using Rgb24RowPairFn = void (*)(const uint8_t* y0, const uint8_t* y1, const uint8_t* u, const uint8_t* v,
                                uint8_t* o0, uint8_t* o1, int blocks);
Rgb24RowPairFn rgb24RowPairKernel(Rgb24Path path, int* pixelsPerBlock);

// RGB565 tables of one decoder: four 256-entry coefficient tables in one block, three clamp tables
// of 768 entries (indexed -256..511) in another. The owner builds them once and frees both blocks.
struct Rgb565Tables {
    int32_t* coeffBlock = nullptr;  // owned
    uint32_t* clampBlock = nullptr; // owned
    const int32_t* uToBlue = nullptr;
    const int32_t* uToGreen = nullptr;
    const int32_t* vToGreen = nullptr;
    const int32_t* vToRed = nullptr;
    const uint32_t* redClamp = nullptr;   // points at index 0
    const uint32_t* greenClamp = nullptr; // points at index 0
    const uint32_t* blueClamp = nullptr;  // points at index 0
};
// Allocates and fills the tables; false (and nothing owned) when memory is short.
bool BuildRgb565Tables(Rgb565Tables* t);
void FreeRgb565Tables(Rgb565Tables* t);

// Converts the (w/2 * 2) x (h/2 * 2) part of a picture (an odd last row or column is left as it
// is) to little-endian RGB565 pixels; output row r starts at pixel r * outLine.
void DisplayYUV_16(const Rgb565Tables& t, uint8_t* out, const uint8_t* yPlane, const uint8_t* uPlane,
                   const uint8_t* vPlane, int w, int h, int yLine, int cLine, int outLine);

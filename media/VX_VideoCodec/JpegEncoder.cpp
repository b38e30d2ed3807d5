/*
 * Turns a planar picture into a complete JPEG byte stream in memory, keeping no state between
 * calls. YUV2Jpg completes the planes to whole 8x8 blocks, widens chroma to luma size and fills a
 * per-call tagJPEGINFO with quantisation tables, divisors and Huffman codes. The headers go out
 * before the scan and describe the very tables the scan is coded with, so a change to one side
 * must reach the other. Each block then passes through ProcessDU, which transforms, quantises,
 * reorders and entropy codes it. Output runs through a Writer whose overflow flag decides the
 * final result.
 */
#include "media/VX_VideoCodec/JpegEncoder.h"

#include <cstring>
#include <memory>
#include <new>

namespace {

// Example tables of the JPEG standard (Annex K), natural order.
const uint8_t kLumQuant[64] = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99,
};
const uint8_t kChrQuant[64] = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
};
// Natural position of each zig-zag index.
const uint8_t kZigZagToNatural[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63,
};

// Entry i counts the codes of i + 1 bits, and the matching Val array lists their symbols in code
// order. Here no code has 1 bit, one has 2 bits and five have 3. The counts must add up to the
// length of the value list (12 for DC, 162 for AC), because BuildSTDHuffTab walks the list by
// them.
const uint8_t kDcLumBits[16] = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
const uint8_t kDcLumVal[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
const uint8_t kDcChrBits[16] = {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
const uint8_t kDcChrVal[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// An AC symbol holds the number of zeros skipped in its high four bits and the bit count of the
// value in its low four: 0x21 is two zeros, then a 1-bit value. 0x00 ends the block and 0xF0
// stands for sixteen zeros.
const uint8_t kAcLumBits[16] = {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d};
const uint8_t kAcLumVal[162] = {
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07,
    0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0,
    0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28,
    0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49,
    0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69,
    0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89,
    0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7,
    0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5,
    0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2,
    0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8,
    0xf9, 0xfa,
};
const uint8_t kAcChrBits[16] = {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77};
const uint8_t kAcChrVal[162] = {
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71,
    0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0,
    0x15, 0x62, 0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26,
    0x27, 0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48,
    0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68,
    0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,
    0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5,
    0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3,
    0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda,
    0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8,
    0xf9, 0xfa,
};
static_assert(sizeof(kAcLumVal) == 162 && sizeof(kAcChrVal) == 162, "Huffman value lists");

// Entry 0 is 1; entry k is sqrt(2) * cos(k * pi / 16). These are the per-axis factors that FDCT
// leaves in its outputs.
const float kAanScale[8] = {1.0f, 1.387039845f, 1.306562965f, 1.175875602f,
                            1.0f, 0.785694958f, 0.5411961f,   0.275899379f};

// The code occupies the low `length` bits. Entries that BuildSTDHuffTab does not fill keep length
// 0 from the zeroed state, and writing one emits no bits.
struct tagHUFFCODE {
    uint16_t code;
    uint16_t length;
    uint16_t symbol;
};

// The encoder's working state, cleared for every picture.
struct tagJPEGINFO {
    // Divisors are indexed by natural position, as FDCT leaves its block, while YQT and UVQT are
    // in zig-zag order, as the file stores them. Mixing the two orders would quantise with the
    // wrong steps.
    float YQT_DCT[64];   // AAN divisors, luminance
    float UVQT_DCT[64];  // AAN divisors, chrominance
    uint8_t YQT[64];     // quantisation, zig-zag order
    uint8_t UVQT[64];
    uint8_t VLI_TAB[4096];  // bit count of the magnitude of v, at 2048 + v
    tagHUFFCODE STD_DC_Y_HT[12];
    tagHUFFCODE STD_DC_UV_HT[12];
    tagHUFFCODE STD_AC_Y_HT[256];
    tagHUFFCODE STD_AC_UV_HT[256];
    uint8_t bytenew;  // bit accumulator
    // Signed, because WriteBitsStream detects a full byte by counting down below 0.
    int8_t bytepos;   // next free bit, 7 = empty
};

// Bounded output: past the capacity nothing is written and the overflow is remembered.
class Writer {
public:
    Writer(uint8_t* out, size_t cap) : m_out(out), m_cap(cap) {}
    // Once the buffer is full m_len stops moving, so the flag stays set and callers may go on
    // writing without checking. Filling the buffer exactly is not an overflow.
    void byte(uint8_t b)
    {
        if (m_len < m_cap)
            m_out[m_len++] = b;
        else
            m_overflow = true;
    }
    void be16(uint16_t v)
    {
        byte(static_cast<uint8_t>(v >> 8));
        byte(static_cast<uint8_t>(v));
    }
    void bytes(const uint8_t* p, size_t n)
    {
        for (size_t i = 0; i < n; ++i)
            byte(p[i]);
    }
    size_t length() const { return m_len; }
    bool overflow() const { return m_overflow; }

private:
    uint8_t* m_out;
    size_t m_cap;
    size_t m_len = 0;
    bool m_overflow = false;
};

// Scales a standard table (natural order) and stores it in zig-zag order.
void SetQuantTable(const uint8_t* std, int scale, uint8_t* zz)
{
    for (int k = 0; k < 64; ++k) {
        // scale is a percentage and the 50 rounds to nearest: 16 at scale 50 gives 850 / 100 = 8.
        // The lower limit of 1 keeps InitQTForAANDCT from dividing by zero, and the upper limit
        // fits the 8-bit table entries: 16 at scale 5000 gives 800, stored as 255.
        int v = (scale * std[kZigZagToNatural[k]] + 50) / 100;
        zz[k] = static_cast<uint8_t>(v < 1 ? 1 : (v > 255 ? 255 : v));
    }
}

// Gives the percentage applied to the standard tables: quality 25 gives 200, 50 gives 100, 75
// gives 50. Quality 100 gives 0, which SetQuantTable turns into steps of 1. Clamping first also
// rules out a division by zero.
int QualityScaling(int quality)
{
    quality = quality < 1 ? 1 : (quality > 100 ? 100 : quality);
    return quality < 50 ? 5000 / quality : 200 - quality * 2;
}

// Needs YQT and UVQT already filled by SetQuantTable. Folding the transform's scaling into the
// reciprocal step leaves one multiplication per coefficient in ProcessDU.
void InitQTForAANDCT(tagJPEGINFO* info)
{
    for (int k = 0; k < 64; ++k) {
        const int nat = kZigZagToNatural[k];
        const int u = nat / 8, v = nat % 8;
        // The 8 removes the gain of the two unnormalised passes. With a DC step of 8 the divisor
        // is 1 / 64: a flat block of 10 leaves FDCT with 640 at position 0 and quantises to 10.
        const float s = kAanScale[u] * kAanScale[v] * 8.0f;
        info->YQT_DCT[nat] = 1.0f / (static_cast<float>(info->YQT[k]) * s);
        info->UVQT_DCT[nat] = 1.0f / (static_cast<float>(info->UVQT[k]) * s);
    }
}

// Precomputes the category of each value, the number of bits in its magnitude: 0 gives 0, 5 and -5
// give 3, 2047 gives 11. The 2048 offset makes negative values valid indexes.
void BuildVLITable(tagJPEGINFO* info)
{
    for (int v = -2048; v < 2048; ++v) {
        int m = v < 0 ? -v : v, bits = 0;
        while (m) {
            ++bits;
            m >>= 1;
        }
        info->VLI_TAB[2048 + v] = static_cast<uint8_t>(bits);
    }
}

// Code assignment of the standard: codes of each length are consecutive, and the next length
// continues from the last code shifted left by one.
void BuildSTDHuffTab(const uint8_t* bits, const uint8_t* vals, tagHUFFCODE* table, size_t tableSize)
{
    uint16_t code = 0;
    int k = 0;
    // With kDcLumBits, symbol 0 gets 00; the next code, 1, is shifted to 010, so symbols 1 to 5
    // take 010 to 110 and symbol 6 takes 1110. The shift is also needed after lengths that have no
    // codes.
    for (int len = 1; len <= 16; ++len) {
        for (int i = 0; i < bits[len - 1]; ++i, ++k) {
            const uint8_t sym = vals[k];
            // A symbol outside the table is not stored but still uses up its code, so the codes
            // after it stay right.
            if (sym < tableSize)
                table[sym] = tagHUFFCODE{code, static_cast<uint16_t>(len), sym};
            ++code;
        }
        code = static_cast<uint16_t>(code << 1);
    }
}

// Appends the low nbits of value, highest bit first. Bits that do not fill a byte wait in info for
// the next call, so codes run on across block boundaries.
void WriteBitsStream(tagJPEGINFO* info, Writer& w, uint32_t value, int nbits)
{
    for (int i = nbits - 1; i >= 0; --i) {
        if (value & (1u << i))
            info->bytenew = static_cast<uint8_t>(info->bytenew | (1u << info->bytepos));
        if (--info->bytepos < 0) {
            w.byte(info->bytenew);
            // In scan data 0xFF introduces a marker, so a data byte of that value is followed by a
            // zero, which decoders drop.
            if (info->bytenew == 0xFF)
                w.byte(0x00);
            info->bytepos = 7;
            info->bytenew = 0;
        }
    }
}

void writeHuff(tagJPEGINFO* info, Writer& w, const tagHUFFCODE& c) { WriteBitsStream(info, w, c.code, c.length); }

// A value of category `cat` as written after its code: negative values as v + 2^cat - 1.
void writeValue(tagJPEGINFO* info, Writer& w, int v, int cat)
{
    if (cat == 0)
        return;
    // In category 2, 3 is written as 11, 2 as 10, -2 as 01 and -3 as 00. A leading 0 therefore
    // tells the decoder that the value is negative.
    const uint32_t bits = v < 0 ? static_cast<uint32_t>(v + (1 << cat) - 1) : static_cast<uint32_t>(v);
    WriteBitsStream(info, w, bits & ((1u << cat) - 1), cat);
}

// Forward DCT of Arai, Agui and Nakajima: outputs are the true coefficients scaled per position,
// which the AAN divisors undo together with the quantisation.
void FDCT(float* d)
{
    // The passes work in place, the second on the output of the first. A flat block of 10 has 80
    // at the start of each row after the first pass and 640 at position 0 after the second.
    for (int pass = 0; pass < 2; ++pass) {
        const int step = pass == 0 ? 1 : 8;   // along a row, then along a column
        const int next = pass == 0 ? 8 : 1;
        for (int line = 0; line < 8; ++line) {
            float* p = d + line * next;
            // All eight inputs are read into sums and differences before any output is stored; the
            // in-place update depends on this.
            const float t0 = p[0 * step] + p[7 * step], t7 = p[0 * step] - p[7 * step];
            const float t1 = p[1 * step] + p[6 * step], t6 = p[1 * step] - p[6 * step];
            const float t2 = p[2 * step] + p[5 * step], t5 = p[2 * step] - p[5 * step];
            const float t3 = p[3 * step] + p[4 * step], t4 = p[3 * step] - p[4 * step];

            // The sums yield the even coefficients 0, 2, 4 and 6.
            float t10 = t0 + t3, t13 = t0 - t3, t11 = t1 + t2, t12 = t1 - t2;
            p[0 * step] = t10 + t11;
            p[4 * step] = t10 - t11;
            const float z1 = (t12 + t13) * 0.707106781f;
            p[2 * step] = t13 + z1;
            p[6 * step] = t13 - z1;

            // The differences yield the odd coefficients, with z5 shared between two rotations to
            // save a multiplication.
            t10 = t4 + t5;
            t11 = t5 + t6;
            t12 = t6 + t7;
            const float z5 = (t10 - t12) * 0.382683433f;
            const float z2 = 0.5411961f * t10 + z5;
            const float z4 = 1.306562965f * t12 + z5;
            const float z3 = t11 * 0.707106781f;
            const float z11 = t7 + z3, z13 = t7 - z3;
            p[5 * step] = z13 + z2;
            p[3 * step] = z13 - z2;
            p[1 * step] = z11 + z4;
            p[7 * step] = z11 - z4;
        }
    }
}

// Codes one 8x8 block and overwrites it with its transform, so the caller must refill it each
// time. predictor must belong to the block's own component, as the decoder keeps one running DC
// value per component.
void ProcessDU(tagJPEGINFO* info, Writer& w, float* block, const float* divisors, const tagHUFFCODE* dc,
               const tagHUFFCODE* ac, int* predictor)
{
    FDCT(block);
    int zz[64];
    for (int k = 0; k < 64; ++k) {
        const int nat = kZigZagToNatural[k];
        // The offset makes truncation round to nearest for negative values too: -2.7 becomes
        // 16381.8, is cut to 16381 and ends as -3.
        int q = static_cast<int>(block[nat] * divisors[nat] + 16384.5f) - 16384;
        // A picture's coefficients stay inside the category table; damage cannot leave it.
        q = q < -2047 ? -2047 : (q > 2047 ? 2047 : q);
        zz[k] = q;
    }

    // DC is coded as the change from the component's previous block. With 8-bit samples and steps
    // of at least 1 it lies in -1024..1016, so the change stays within 2040 either way and needs
    // at most category 11, the last DC entry.
    int diff = zz[0] - *predictor;
    *predictor = zz[0];
    diff = diff < -2047 ? -2047 : (diff > 2047 ? 2047 : diff);
    const int dcat = info->VLI_TAB[2048 + diff];
    writeHuff(info, w, dc[dcat]);
    writeValue(info, w, diff, dcat);

    int last = 0;
    // Finds the last nonzero AC value, so trailing zeros cost a single end-of-block code and not a
    // series of 0xF0 codes.
    for (int k = 63; k > 0; --k) {
        if (zz[k] != 0) {
            last = k;
            break;
        }
    }
    int run = 0;
    for (int k = 1; k <= last; ++k) {
        // run stays below 16, as a symbol has only four bits for it. Seventeen zeros followed by 5
        // give 0xF0, then symbol 0x13 (one zero, 3 bits) and the bits 101.
        if (zz[k] == 0) {
            if (++run == 16) {
                writeHuff(info, w, ac[0xF0]);  // sixteen zeros
                run = 0;
            }
            continue;
        }
        const int cat = info->VLI_TAB[2048 + zz[k]];
        writeHuff(info, w, ac[run * 16 + cat]);
        writeValue(info, w, zz[k], cat);
        run = 0;
    }
    // When position 63 is nonzero the decoder already knows that the block is full, and an end
    // code would be taken as the start of the next block.
    if (last != 63)
        writeHuff(info, w, ac[0x00]);  // end of block
}

void writeHeaders(const tagJPEGINFO* info, Writer& w, int width, int height)
{
    static const uint8_t app0[] = {0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01,
                                   0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00};
    w.be16(0xFFD8);
    w.bytes(app0, sizeof(app0));
    for (int t = 0; t < 2; ++t) {
        w.be16(0xFFDB);
        // Segment lengths count their own two bytes: 2 + 1 table id + 64 steps = 67.
        w.be16(0x0043);
        w.byte(static_cast<uint8_t>(t));
        w.bytes(t == 0 ? info->YQT : info->UVQT, 64);
    }
    w.be16(0xFFC0);
    w.be16(0x0011);
    w.byte(8);
    // The true size goes here, height first, not the size completed to whole blocks; decoders crop
    // the padding by it.
    w.be16(static_cast<uint16_t>(height));
    w.be16(static_cast<uint16_t>(width));
    // Three components, each as id, sampling factors and quantisation table. 0x11 for all means no
    // subsampling, which matches the full-size chroma planes and the one block per component in
    // each turn of the scan.
    static const uint8_t comps[] = {3, 1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1};
    w.bytes(comps, sizeof(comps));
    struct Dht {
        uint8_t id;
        const uint8_t* bits;
        const uint8_t* vals;
        uint16_t count;
    };
    const Dht dhts[] = {{0x00, kDcLumBits, kDcLumVal, 12},
                        {0x01, kDcChrBits, kDcChrVal, 12},
                        {0x10, kAcLumBits, kAcLumVal, 162},
                        {0x11, kAcChrBits, kAcChrVal, 162}};
    for (const auto& d : dhts) {
        w.be16(0xFFC4);
        // Length field, table id, 16 counts and the symbols: 31 for a DC table, 181 for an AC
        // table.
        w.be16(static_cast<uint16_t>(2 + 1 + 16 + d.count));
        w.byte(d.id);
        w.bytes(d.bits, 16);
        w.bytes(d.vals, d.count);
    }
    // Component 1 uses Huffman tables 0 and the other two use tables 1, the same split YUV2Jpg
    // makes when it calls ProcessDU.
    static const uint8_t sos[] = {0xFF, 0xDA, 0x00, 0x0C, 3, 1, 0x00, 2, 0x11, 3, 0x11, 0x00, 0x3F, 0x00};
    w.bytes(sos, sizeof(sos));
}

}  // namespace

// On any error *outLength keeps its old value, though out may already hold part of a file. The
// 65535 limit comes from the 16-bit size fields in the frame header.
int YUV2Jpg(const uint8_t* Y, const uint8_t* U, const uint8_t* V, int width, int height, int quality,
            int lineLength, uint8_t* out, size_t outCapacity, unsigned* outLength)
{
    if (!Y || !U || !V || !out || !outLength || width <= 0 || height <= 0 || width > 65535 ||
        height > 65535 || lineLength < width)
        return JPEG_BAD_ARGUMENT;

    std::unique_ptr<tagJPEGINFO> info(new (std::nothrow) tagJPEGINFO());
    if (!info)
        return JPEG_NO_MEMORY;
    // The zeroed state would mean a byte with seven bits already used.
    info->bytepos = 7;

    // Work planes completed to whole blocks by repeating the last row and column.
    const size_t pw = (static_cast<size_t>(width) + 7) / 8 * 8;
    // Rounds up to a multiple of 8: 17 gives 24, while 16 stays 16.
    const size_t ph = (static_cast<size_t>(height) + 7) / 8 * 8;
    std::unique_ptr<uint8_t[]> planes(new (std::nothrow) uint8_t[pw * ph * 3]);
    if (!planes)
        return JPEG_NO_MEMORY;
    uint8_t* py = planes.get();
    uint8_t* pu = py + pw * ph;
    uint8_t* pv = pu + pw * ph;
    const int cLine = lineLength / 2;
    const int cw = width / 2, ch = height / 2;
    for (size_t r = 0; r < ph; ++r) {
        const size_t sr = r < static_cast<size_t>(height) ? r : static_cast<size_t>(height) - 1;
        const uint8_t* ys = Y + sr * static_cast<size_t>(lineLength);
        // Each chroma row serves two luma rows. With height 5 there are two chroma rows; luma row
        // 4 asks for row 2 and is held at row 1. Columns work the same way.
        size_t cr = sr / 2;
        if (ch > 0 && cr >= static_cast<size_t>(ch))
            cr = static_cast<size_t>(ch) - 1;
        for (size_t c = 0; c < pw; ++c) {
            const size_t sc = c < static_cast<size_t>(width) ? c : static_cast<size_t>(width) - 1;
            py[r * pw + c] = ys[sc];
            if (cw > 0 && ch > 0) {
                size_t cc = sc / 2;
                if (cc >= static_cast<size_t>(cw))
                    cc = static_cast<size_t>(cw) - 1;
                pu[r * pw + c] = U[cr * cLine + cc];
                pv[r * pw + c] = V[cr * cLine + cc];
            } else {
                pu[r * pw + c] = pv[r * pw + c] = 128;  // no chroma samples at all: grey
            }
        }
    }

    // The order matters: both quantisation tables come first, the divisors are derived from them,
    // and writeHeaders needs them finished too.
    const int scale = QualityScaling(quality);
    SetQuantTable(kLumQuant, scale, info->YQT);
    SetQuantTable(kChrQuant, scale, info->UVQT);
    InitQTForAANDCT(info.get());
    BuildVLITable(info.get());
    BuildSTDHuffTab(kDcLumBits, kDcLumVal, info->STD_DC_Y_HT, 12);
    BuildSTDHuffTab(kDcChrBits, kDcChrVal, info->STD_DC_UV_HT, 12);
    BuildSTDHuffTab(kAcLumBits, kAcLumVal, info->STD_AC_Y_HT, 256);
    BuildSTDHuffTab(kAcChrBits, kAcChrVal, info->STD_AC_UV_HT, 256);

    Writer w(out, outCapacity);
    writeHeaders(info.get(), w, width, height);

    int predY = 0, predU = 0, predV = 0;
    float block[64];
    // Scan order is Y, U, V for each 8x8 position. An overflow ends the loops early, since the
    // result can no longer be used.
    for (size_t by = 0; by < ph && !w.overflow(); by += 8) {
        for (size_t bx = 0; bx < pw && !w.overflow(); bx += 8) {
            const uint8_t* src[3] = {py, pu, pv};
            for (int comp = 0; comp < 3; ++comp) {
                // Shifts samples from 0..255 to -128..127, as baseline JPEG expects before the
                // transform.
                for (int i = 0; i < 8; ++i)
                    for (int j = 0; j < 8; ++j)
                        block[i * 8 + j] = static_cast<float>(src[comp][(by + i) * pw + bx + j]) - 128.0f;
                if (comp == 0)
                    ProcessDU(info.get(), w, block, info->YQT_DCT, info->STD_DC_Y_HT, info->STD_AC_Y_HT, &predY);
                else
                    ProcessDU(info.get(), w, block, info->UVQT_DCT, info->STD_DC_UV_HT, info->STD_AC_UV_HT,
                              comp == 1 ? &predU : &predV);
            }
        }
    }
    // Pad the last byte with 1-bits.
    if (info->bytepos != 7)
        WriteBitsStream(info.get(), w, 0x7F, info->bytepos + 1);
    // The end marker goes straight to the Writer, past the bit accumulator, so the last partial
    // byte must be flushed first. It may itself overflow, hence the check after it.
    w.be16(0xFFD9);
    if (w.overflow())
        return JPEG_OUT_TOO_SMALL;
    *outLength = static_cast<unsigned>(w.length());
    return JPEG_OK;
}

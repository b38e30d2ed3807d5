#include "media/VX_AudioCodec/Src/G726/g72x_coder.h"

#include "media/VX_AudioCodec/G711.h"

namespace {

// The per-sample steps are folded into the run loops below with the rate's tables as constants.
#define LV_G726_INLINE inline __attribute__((always_inline))

// Quantizer decision levels, log-domain reconstruction levels (units of 1/128 of log2), scale
// factor multipliers W(I) (units of 1/512) and speed-control weights F(I) (units of 1/512) of
// each rate, indexed by code.
constexpr int kQ16[1] = {261};
constexpr int kDqln16[4] = {116, 365, 365, 116};
constexpr int kWi16[4] = {-704, 14048, 14048, -704};
constexpr int kFi16[4] = {0, 0xE00, 0xE00, 0};

constexpr int kQ24[3] = {8, 218, 331};
constexpr int kDqln24[8] = {-2048, 135, 273, 373, 373, 273, 135, -2048};
constexpr int kWi24[8] = {-128, 960, 4384, 18624, 18624, 4384, 960, -128};
constexpr int kFi24[8] = {0, 0x200, 0x400, 0xE00, 0xE00, 0x400, 0x200, 0};

constexpr int kQ32[7] = {-124, 80, 178, 246, 300, 349, 400};
constexpr int kDqln32[16] = {-2048, 4, 135, 213, 273, 323, 373, 425,
                             425,   373, 323, 273, 213, 135, 4,   -2048};
constexpr int kWi32[16] = {-384,  576,  1312, 2048, 3584, 6336, 11360, 35904,
                           35904, 11360, 6336, 3584, 2048, 1312, 576,  -384};
constexpr int kFi32[16] = {0,     0,     0,     0x200, 0x200, 0x200, 0x600, 0xE00,
                           0xE00, 0x600, 0x200, 0x200, 0x200, 0,     0,     0};

constexpr int kQ40[15] = {-122, -16, 68, 139, 198, 250, 298, 339, 378, 413, 445, 475, 502, 528, 553};
constexpr int kDqln40[32] = {-2048, -66, 28,  104, 169, 224, 274, 318, 358, 395, 429,
                             459,   488, 514, 539, 566, 566, 539, 514, 488, 459, 429,
                             395,   358, 318, 274, 224, 169, 104, 28,  -66, -2048};
constexpr int kWi40[32] = {448,   448,   768,   1248,  1280,  1312,  1856,  3200,
                           4512,  5728,  7008,  8960,  11456, 14080, 16928, 22272,
                           22272, 16928, 14080, 11456, 8960,  7008,  5728,  4512,
                           3200,  1856,  1312,  1280,  1248,  768,   448,   448};
constexpr int kFi40[32] = {0,     0,     0,     0,     0,     0x200, 0x200, 0x200,
                           0x200, 0x200, 0x400, 0x600, 0x800, 0xA00, 0xC00, 0xC00,
                           0xC00, 0xC00, 0xA00, 0x800, 0x600, 0x400, 0x200, 0x200,
                           0x200, 0x200, 0x200, 0,     0,     0,     0,     0};

struct Rate {
    int bits;        // code bits
    const int* qtab; // decision levels
    int qsize;       // number of decision levels
    const int* dqln;
    const int* wi;
    const int* fi;
};

constexpr Rate kRate16 = {2, kQ16, 1, kDqln16, kWi16, kFi16};
constexpr Rate kRate24 = {3, kQ24, 3, kDqln24, kWi24, kFi24};
constexpr Rate kRate32 = {4, kQ32, 7, kDqln32, kWi32, kFi32};
constexpr Rate kRate40 = {5, kQ40, 15, kDqln40, kWi40, kFi40};

// Number of powers of two 1, 2, 4 ... 16384 that are <= v: the exponent of the recommendation's
// LOG and FLOAT blocks.
inline int expOf(int v)
{
    if (v <= 0)
        return 0;
    const int bits = 32 - __builtin_clz(static_cast<unsigned>(v));
    return bits < 15 ? bits : 15;
}

// Multiplies a predictor coefficient (2^-14 units, pre-shifted by 2) by a value in floating
// format, in the recommendation's floating arithmetic (FMULT).
LV_G726_INLINE int fmult(int an, int srn)
{
    const int anmag = an > 0 ? an : ((-an) & 0x1FFF);
    const int anexp = expOf(anmag); // the recommendation's exponent is this minus 6
    // 6-bit normalised mantissa: anmag >> (anexp - 6), or anmag << (6 - anexp), exactly.
    const int anmant = anmag == 0 ? 32 : (anmag << 6) >> anexp;
    const int wanexp = anexp + ((srn >> 6) & 0xF) - 19;
    const int wanmant = (anmant * (srn & 0x3F) + 0x30) >> 4;
    // wanexp lies in -19..10: one 64-bit shift does both the left and the (truncating) right case.
    const int mag = static_cast<int>(((static_cast<uint64_t>(wanmant) << 19) >> (19 - wanexp)) & 0x7FFF);
    const int sign = (an ^ srn) >> 31; // 0 or -1
    return (mag ^ sign) - sign;
}

LV_G726_INLINE int predictorZero(const g726_coder_state* s)
{
    int sez = 0;
    for (int i = 0; i < 6; ++i)
        sez += fmult(s->b[i] >> 2, s->dq[i]);
    return sez;
}

LV_G726_INLINE int predictorPole(const g726_coder_state* s)
{
    return fmult(s->a[1] >> 2, s->sr[1]) + fmult(s->a[0] >> 2, s->sr[0]);
}

// Quantizer scale factor: a mix of the fast and slow factors weighted by the speed control.
LV_G726_INLINE int stepSize(const g726_coder_state* s)
{
    if (s->ap >= 256)
        return s->yu;
    int y = static_cast<int>(s->yl >> 6);
    const int dif = s->yu - y;
    const int al = s->ap >> 2;
    if (dif > 0)
        y += (dif * al) >> 6;
    else if (dif < 0)
        y += (dif * al + 0x3F) >> 6;
    return y;
}

// Quantizes the difference d with scale factor y to a code of the rate.
LV_G726_INLINE int quantize(int d, int y, const Rate& r)
{
    const int dqm = d < 0 ? -d : d;
    const int exp = expOf(dqm >> 1);
    const int mant = ((dqm << 7) >> exp) & 0x7F;
    const int dl = (exp << 7) + mant;
    const int dln = dl - (y >> 2);
    // The levels ascend, so counting those at or below dln finds the interval without branches.
    int i = 0;
    for (int k = 0; k < r.qsize; ++k)
        i += dln >= r.qtab[k];
    int code;
    if (d < 0)
        code = (r.qsize << 1) + 1 - i;
    else if (i == 0)
        code = (r.qsize << 1) + 1;
    else
        code = i;
    // At 16 kbit/s all four codes carry a level: the smallest positive one is code 0.
    if (r.bits == 2 && code == 3 && d >= 0)
        code = 0;
    return code;
}

// Log-domain level back to a linear difference in sign-magnitude form (sign as minus 0x8000).
LV_G726_INLINE int reconstruct(bool negative, int dqln, int y)
{
    const int dql = dqln + (y >> 2);
    if (dql < 0)
        return negative ? -0x8000 : 0;
    const int dex = (dql >> 7) & 15;
    const int dqt = 128 + (dql & 127);
    const int dq = (dqt << 7) >> (14 - dex);
    return negative ? dq - 0x8000 : dq;
}

LV_G726_INLINE int toFloat(int mag, bool negative)
{
    if (mag == 0)
        return negative ? 0x20 - 0x400 : 0x20;
    const int exp = expOf(mag);
    const int f = (exp << 6) + ((mag << 6) >> exp);
    return negative ? f - 0x400 : f;
}

// Adapts the state after one sample (scale factors, predictor, tone and transition detection,
// speed control).
LV_G726_INLINE void update(const Rate& r, int y, int wi, int fi, int dq, int sr, int dqsez, g726_coder_state* s)
{
    const int pk0 = dqsez < 0 ? 1 : 0;
    const int mag = dq & 0x7FFF;

    // Transition detector.
    const int ylint = static_cast<int>(s->yl >> 15);
    const int ylfrac = static_cast<int>((s->yl >> 10) & 0x1F);
    const int thr1 = (32 + ylfrac) << ylint;
    const int thr2 = ylint > 9 ? 31 << 10 : thr1;
    const int dqthr = (thr2 + (thr2 >> 1)) >> 1;
    const bool tr = s->td != 0 && mag > dqthr;

    // Fast and slow scale factors.
    int yu = y + ((wi - y) >> 5);
    if (yu < 544)
        yu = 544;
    else if (yu > 5120)
        yu = 5120;
    s->yu = static_cast<int16_t>(yu);
    s->yl += yu + ((-s->yl) >> 6);

    int a2p = 0;
    if (tr) {
        s->a[0] = s->a[1] = 0;
        for (int i = 0; i < 6; ++i)
            s->b[i] = 0;
    } else {
        const int pks1 = pk0 ^ s->pk[0];
        a2p = s->a[1] - (s->a[1] >> 7);
        if (dqsez != 0) {
            int fa1 = pks1 ? s->a[0] : -s->a[0];
            if (fa1 < -8192)
                fa1 = -8192;
            else if (fa1 > 8191)
                fa1 = 8191;
            a2p += fa1 >> 5;
            a2p += (pk0 ^ s->pk[1]) ? -128 : 128;
            if (a2p < -12288)
                a2p = -12288;
            else if (a2p > 12288)
                a2p = 12288;
        }
        s->a[1] = static_cast<int16_t>(a2p);

        int a1 = s->a[0] - (s->a[0] >> 8);
        if (dqsez != 0)
            a1 += pks1 ? -192 : 192;
        const int a1ul = 15360 - a2p;
        if (a1 < -a1ul)
            a1 = -a1ul;
        else if (a1 > a1ul)
            a1 = a1ul;
        s->a[0] = static_cast<int16_t>(a1);

        for (int i = 0; i < 6; ++i) {
            int b = s->b[i];
            // The zero predictor leaks more slowly at 40 kbit/s.
            b -= b >> (r.bits == 5 ? 9 : 8);
            if (mag != 0)
                b += ((dq ^ s->dq[i]) >= 0) ? 128 : -128;
            s->b[i] = static_cast<int16_t>(b);
        }
    }

    for (int i = 5; i > 0; --i)
        s->dq[i] = s->dq[i - 1];
    s->dq[0] = static_cast<int16_t>(toFloat(mag, dq < 0));

    s->sr[1] = s->sr[0];
    if (sr <= -32768)
        s->sr[0] = static_cast<int16_t>(0x20 - 0x400);
    else
        s->sr[0] = static_cast<int16_t>(toFloat(sr < 0 ? -sr : sr, sr < 0));

    s->pk[1] = s->pk[0];
    s->pk[0] = static_cast<int16_t>(pk0);

    s->td = (!tr && a2p < -11776) ? 1 : 0;

    s->dms = static_cast<int16_t>(s->dms + ((fi - s->dms) >> 5));
    s->dml = static_cast<int16_t>(s->dml + (((fi << 2) - s->dml) >> 7));

    int ap = s->ap;
    if (tr)
        ap = 256;
    else if (y < 1536 || s->td != 0)
        ap += (0x200 - ap) >> 4;
    else {
        const int diff = (s->dms << 2) - s->dml;
        if ((diff < 0 ? -diff : diff) >= (s->dml >> 3))
            ap += (0x200 - ap) >> 4;
        else
            ap += (-ap) >> 4;
    }
    s->ap = static_cast<int16_t>(ap);
}

// 14-bit linear input value of one sample in the given coding, or false for an unknown coding.
LV_G726_INLINE bool inputLinear(int sample, int coding, int* sl)
{
    switch (coding) {
    case AUDIO_ENCODING_ULAW:
        *sl = ulaw2linear(static_cast<uint8_t>(sample)) >> 2;
        return true;
    case AUDIO_ENCODING_ALAW:
        *sl = alaw2linear(static_cast<uint8_t>(sample)) >> 2;
        return true;
    case AUDIO_ENCODING_LINEAR:
        *sl = static_cast<int16_t>(sample) >> 2;
        return true;
    default:
        return false;
    }
}

// Synchronous coding adjustment: nudges the A-law output one step so that a tandem encoder
// would reproduce the same code.
int tandemAlaw(int sr, int se, int y, int code, const Rate& r)
{
    const int sign = 1 << (r.bits - 1);
    if (sr <= -32768)
        sr = -1;
    const int sp = linear2alaw((sr >> 1) * 8);
    const int dx = (alaw2linear(static_cast<uint8_t>(sp)) >> 2) - se;
    const int id = quantize(dx, y, r);
    if (id == code)
        return sp;
    const int im = code ^ sign;
    const int imx = id ^ sign;
    if (imx > im) { // next lower value
        if (sp & 0x80)
            return sp == 0xD5 ? 0x55 : (((sp ^ 0x55) - 1) ^ 0x55);
        return sp == 0x2A ? 0x2A : (((sp ^ 0x55) + 1) ^ 0x55);
    }
    // next higher value
    if (sp & 0x80)
        return sp == 0xAA ? 0xAA : (((sp ^ 0x55) + 1) ^ 0x55);
    return sp == 0x55 ? 0xD5 : (((sp ^ 0x55) - 1) ^ 0x55);
}

int tandemUlaw(int sr, int se, int y, int code, const Rate& r)
{
    const int sign = 1 << (r.bits - 1);
    if (sr <= -32768)
        sr = 0;
    const int sp = linear2ulaw(sr * 4);
    const int dx = (ulaw2linear(static_cast<uint8_t>(sp)) >> 2) - se;
    const int id = quantize(dx, y, r);
    if (id == code)
        return sp;
    const int im = code ^ sign;
    const int imx = id ^ sign;
    if (imx > im) { // next lower value
        if (sp & 0x80)
            return sp == 0xFF ? 0x7E : sp + 1;
        return sp == 0 ? 0 : sp - 1;
    }
    if (sp & 0x80)
        return sp == 0x80 ? 0x80 : sp - 1;
    return sp == 0x7F ? 0xFE : sp + 1;
}

// The recommendation's adders work in 16-bit two's complement: the reconstructed signal and the
// partial signal wrap there. Only 40 kbit/s differences come near enough to the range to do it.
LV_G726_INLINE int wrap16(int v) { return static_cast<int16_t>(v); }
LV_G726_INLINE int signedDq(int dq) { return dq < 0 ? -(dq & 0x7FFF) : dq; }

LV_G726_INLINE int encodeSample(int sample, int coding, g726_coder_state* s, const Rate& r)
{
    int sl;
    if (!inputLinear(sample, coding, &sl))
        return -1;
    const int sezi = static_cast<int16_t>(predictorZero(s));
    const int sez = sezi >> 1;
    const int se = static_cast<int16_t>(sezi + predictorPole(s)) >> 1;
    const int d = sl - se;
    const int y = stepSize(s);
    const int code = quantize(d, y, r);
    const int dq = reconstruct((code & (1 << (r.bits - 1))) != 0, r.dqln[code], y);
    const int sr = wrap16(signedDq(dq) + se);
    update(r, y, r.wi[code], r.fi[code], dq, sr, wrap16(signedDq(dq) + sez), s);
    return code;
}

LV_G726_INLINE int decodeSample(int code, int coding, g726_coder_state* s, const Rate& r)
{
    if (coding != AUDIO_ENCODING_ULAW && coding != AUDIO_ENCODING_ALAW &&
        coding != AUDIO_ENCODING_LINEAR)
        return -1;
    code &= (1 << r.bits) - 1;
    const int sezi = static_cast<int16_t>(predictorZero(s));
    const int sez = sezi >> 1;
    const int se = static_cast<int16_t>(sezi + predictorPole(s)) >> 1;
    const int y = stepSize(s);
    const int dq = reconstruct((code & (1 << (r.bits - 1))) != 0, r.dqln[code], y);
    const int srFull = signedDq(dq) + se;
    const int sr = wrap16(srFull);
    update(r, y, r.wi[code], r.fi[code], dq, sr, wrap16(signedDq(dq) + sez), s);
    switch (coding) {
    case AUDIO_ENCODING_ALAW:
        return tandemAlaw(sr, se, y, code, r);
    case AUDIO_ENCODING_ULAW:
        return tandemUlaw(sr, se, y, code, r);
    default: {
        // Limited to 16 bits rather than wrapped: a wrapped peak would be a full-scale click.
        const int out = srFull * 4;
        return out > 32767 ? 32767 : (out < -32768 ? -32768 : out);
    }
    }
}

} // namespace

void g726_coder_reset(g726_coder_state* s)
{
    s->yl = 34816;
    s->yu = 544;
    s->dms = 0;
    s->dml = 0;
    s->ap = 0;
    for (int i = 0; i < 2; ++i) {
        s->a[i] = 0;
        s->pk[i] = 0;
        s->sr[i] = 32;
    }
    for (int i = 0; i < 6; ++i) {
        s->b[i] = 0;
        s->dq[i] = 32;
    }
    s->td = 0;
}

namespace {

template <const Rate& R>
void encodeRun(int coding, g726_coder_state* state, const uint8_t* in, int n, uint8_t* codes)
{
    // A local copy: the byte stores below cannot then force the state to be reloaded.
    g726_coder_state local = *state;
    g726_coder_state* s = &local;
    if (coding == AUDIO_ENCODING_LINEAR) {
        for (int i = 0; i < n; ++i) {
            const int16_t x = static_cast<int16_t>(in[2 * i] | (in[2 * i + 1] << 8));
            codes[i] = static_cast<uint8_t>(encodeSample(x, AUDIO_ENCODING_LINEAR, s, R));
        }
    } else {
        for (int i = 0; i < n; ++i)
            codes[i] = static_cast<uint8_t>(encodeSample(in[i], coding, s, R));
    }
    *state = local;
}

template <const Rate& R>
int decodeRun(int coding, g726_coder_state* state, const uint8_t* codes, int n, uint8_t* out)
{
    g726_coder_state local = *state;
    g726_coder_state* s = &local;
    if (coding == AUDIO_ENCODING_LINEAR) {
        for (int i = 0; i < n; ++i) {
            const int v = decodeSample(codes[i], AUDIO_ENCODING_LINEAR, s, R);
            out[2 * i] = static_cast<uint8_t>(v);
            out[2 * i + 1] = static_cast<uint8_t>(v >> 8);
        }
    } else {
        for (int i = 0; i < n; ++i)
            out[i] = static_cast<uint8_t>(decodeSample(codes[i], coding, s, R));
    }
    *state = local;
    return coding == AUDIO_ENCODING_LINEAR ? 2 * n : n;
}

} // namespace

bool g726_encode_run(int bitrule, int coding, g726_coder_state* s, const uint8_t* in, int n,
                     uint8_t* codes)
{
    if (coding != AUDIO_ENCODING_ULAW && coding != AUDIO_ENCODING_ALAW && coding != AUDIO_ENCODING_LINEAR)
        return false;
    switch (bitrule) {
    case 0: encodeRun<kRate16>(coding, s, in, n, codes); return true;
    case 1: encodeRun<kRate24>(coding, s, in, n, codes); return true;
    case 2: encodeRun<kRate32>(coding, s, in, n, codes); return true;
    case 3: encodeRun<kRate40>(coding, s, in, n, codes); return true;
    default: return false;
    }
}

int g726_decode_run(int bitrule, int coding, g726_coder_state* s, const uint8_t* codes, int n,
                    uint8_t* out)
{
    if (coding != AUDIO_ENCODING_ULAW && coding != AUDIO_ENCODING_ALAW && coding != AUDIO_ENCODING_LINEAR)
        return -1;
    switch (bitrule) {
    case 0: return decodeRun<kRate16>(coding, s, codes, n, out);
    case 1: return decodeRun<kRate24>(coding, s, codes, n, out);
    case 2: return decodeRun<kRate32>(coding, s, codes, n, out);
    case 3: return decodeRun<kRate40>(coding, s, codes, n, out);
    default: return -1;
    }
}

int g726_16_encoder(int sample, int coding, g726_coder_state* s) { return encodeSample(sample, coding, s, kRate16); }
int g726_16_decoder(int code, int coding, g726_coder_state* s) { return decodeSample(code, coding, s, kRate16); }
int g726_24_encoder(int sample, int coding, g726_coder_state* s) { return encodeSample(sample, coding, s, kRate24); }
int g726_24_decoder(int code, int coding, g726_coder_state* s) { return decodeSample(code, coding, s, kRate24); }
int g726_32_encoder(int sample, int coding, g726_coder_state* s) { return encodeSample(sample, coding, s, kRate32); }
int g726_32_decoder(int code, int coding, g726_coder_state* s) { return decodeSample(code, coding, s, kRate32); }
int g726_40_encoder(int sample, int coding, g726_coder_state* s) { return encodeSample(sample, coding, s, kRate40); }
int g726_40_decoder(int code, int coding, g726_coder_state* s) { return decodeSample(code, coding, s, kRate40); }

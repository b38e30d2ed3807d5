#pragma once
// Per-sample G.726 ADPCM coding in the integer form of the ITU-T recommendation: adaptive
// quantizer, fast and slow scale factors with speed control, a predictor of two poles and six
// zeros, tone and transition detection, and the synchronous coding adjustment for A-law and
// mu-law output. One state serves one direction of one stream.
#include <cstdint>

// Sample codings on the PCM side.
enum { AUDIO_ENCODING_ULAW = 0, AUDIO_ENCODING_ALAW = 1, AUDIO_ENCODING_LINEAR = 2 };

// The state variables of the recommendation. dq[] and sr[] hold the recommendation's floating
// format (4-bit exponent, 6-bit mantissa, sign as the value minus 0x400); the narrow fields are
// 16-bit on purpose, as the recommendation's registers are.
struct g726_coder_state {
    int64_t yl;     // slow scale factor
    int16_t yu;     // fast scale factor
    int16_t dms;    // short-term energy average
    int16_t dml;    // long-term energy average
    int16_t ap;     // speed-control weight
    int16_t a[2];   // pole coefficients
    int16_t b[6];   // zero coefficients
    int16_t pk[2];  // signs of the last two partial signals
    int16_t dq[6];  // last six quantized differences
    int16_t sr[2];  // last two reconstructed values
    int8_t td;      // tone flag
};

void g726_coder_reset(g726_coder_state* s);

// Encoders take one sample in the given coding (a 16-bit value for linear, else an A-law or
// mu-law byte) and return its code; decoders take a code and return the output sample (a 16-bit
// linear value, or an A-law or mu-law byte). Both return -1 for an unknown coding.
int g726_16_encoder(int sample, int coding, g726_coder_state* s);
int g726_16_decoder(int code, int coding, g726_coder_state* s);
int g726_24_encoder(int sample, int coding, g726_coder_state* s);
int g726_24_decoder(int code, int coding, g726_coder_state* s);
int g726_32_encoder(int sample, int coding, g726_coder_state* s);
int g726_32_decoder(int code, int coding, g726_coder_state* s);
int g726_40_encoder(int sample, int coding, g726_coder_state* s);
int g726_40_decoder(int code, int coding, g726_coder_state* s);

// Runs of samples at one rate (bitrule 0..3 for 16, 24, 32, 40 kbit/s): n samples in the coding
// (2 bytes each for linear, else 1) to n codes, one per byte; false for an unknown rate or coding.
bool g726_encode_run(int bitrule, int coding, g726_coder_state* s, const uint8_t* in, int n,
                     uint8_t* codes);
// n codes (one per byte) to n output samples; returns the bytes written, -1 for an unknown rate
// or coding.
int g726_decode_run(int bitrule, int coding, g726_coder_state* s, const uint8_t* codes, int n,
                    uint8_t* out);

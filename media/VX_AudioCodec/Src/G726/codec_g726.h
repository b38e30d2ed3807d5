#pragma once
// G.726 at 16, 24, 32 and 40 kbit/s behind a small state handle. Codes travel in 4-byte groups,
// most significant bit first: 16 codes of 2 bits, 10 codes of 3 bits after 2 zero bits, 8 codes of
// 4 bits, or 6 codes of 5 bits after 2 zero bits.
#include <cstdint>

#include "media/VX_AudioCodec/Src/G726/g72x_coder.h"

enum { G726_16 = 0, G726_24 = 1, G726_32 = 2, G726_40 = 3 };

// Result of a call that breaks a precondition (null pointer, unknown rate or coding, no input).
constexpr int G726_REFUSED = -1;

struct g726_state_t {
    g726_coder_state* coder; // owned by the handle
    uint8_t bitrule;         // G726_16..G726_40
    uint8_t coding;          // AUDIO_ENCODING_*
};

// Creates a handle for the rate and sample coding and stores it through state. Result 1, 0 when
// memory runs out, G726_REFUSED for a bad argument (nothing stored in either case).
int g726_state_create(int bitrule, int coding, g726_state_t** state);
// Frees the handle behind *state and sets *state to null. Result 1, or G726_REFUSED for a null
// state pointer.
int g726_state_destroy(g726_state_t** state);

// Codes whole groups of the input (inLen bytes: 2 per linear sample, else 1) and writes 4 bytes
// per group. *outLen = 4 x groups; result = input bytes consumed (samples of a trailing partial
// group are left). A broken precondition writes nothing and gives G726_REFUSED.
int g726_encode(g726_state_t* pHandle, const uint8_t* inBuf, int inLen, uint8_t* outBuf, int* outLen);
// Decodes codes into samples (2 bytes per linear sample, else 1). At 16 and 32 kbit/s every byte
// is decoded (4 or 2 samples); at 24 and 40 kbit/s 4-byte groups are decoded, each only when at
// least one more byte follows it, so the group at the very end waits for the next call.
// *outLen = bytes written; result = input bytes decoded, or G726_REFUSED.
int g726_decode(g726_state_t* pHandle, const uint8_t* inBuf, int inLen, uint8_t* outBuf, int* outLen);

// Packs num_cw codes of the given width into one 4-byte group. Accepts (16, 2), (10, 3), (8, 4)
// and (6, 5); result 1, or 0 for any other pair (nothing written).
int g726_pack(uint8_t* out, const uint8_t* codes, int num_cw, int bits);

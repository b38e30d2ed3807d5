#pragma once
// MD5 message digest (RFC 1321), used by the Digest authentication of the camera HTTP client.
// Plain functions over a caller-owned context; no I/O, no allocation.
#include <cstddef>
#include <cstdint>

struct NP_MD5_CTX {
    uint32_t state[4];   // A, B, C, D
    uint64_t bitCount;   // message length so far, in bits (mod 2^64)
    uint8_t buffer[64];  // pending input that does not fill a whole block yet
};

void MD5Init(NP_MD5_CTX* ctx);
void MD5Update(NP_MD5_CTX* ctx, const void* data, size_t len);
// Pads, appends the length and writes the 16 digest bytes; the context must be re-initialised
// before it is used again.
void MD5Final(uint8_t digest[16], NP_MD5_CTX* ctx);
// One 64-byte block into state.
void MD5Transform(uint32_t state[4], const uint8_t block[64]);

// 16 digest bytes as 32 lower-case hexadecimal digits and a NUL (out holds 33 bytes).
void CvtHex(const uint8_t digest[16], char out[33]);

// Digest of a whole buffer as 32 lower-case hexadecimal digits and a NUL.
void MD5Hex(const void* data, size_t len, char out[33]);

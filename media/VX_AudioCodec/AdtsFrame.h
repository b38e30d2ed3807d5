#pragma once
// ADTS framing of the camera's AAC audio: the 7-byte header this library writes in front of every
// encoded frame, and the scan that finds whole frames in received bytes. No codec work here.
#include <cstddef>
#include <cstdint>

constexpr size_t kAdtsHeaderSize = 7;

// Writes the header of an AAC LC, 16000 Hz, mono frame of frameLength bytes (header included):
// FF F9 60, then the channel configuration and the 13-bit length, buffer fullness all ones.
void adtsWriteHeader(uint8_t* out, unsigned frameLength);

struct AdtsScan {
    enum Kind { Incomplete, Frame, Junk } kind;
    size_t length; // Frame: whole frame length (header included); Junk: bytes to skip
};

// Looks at the bytes at p: a whole frame, a frame (or header) that needs more bytes, or bytes
// that cannot start a frame and are to be skipped. A header announcing more than maxFrame bytes
// cannot be a frame the caller could ever hold, so it counts as junk.
AdtsScan adtsScan(const uint8_t* p, size_t avail, size_t maxFrame);

/*
 * Writes ADTS headers and finds frames in a run of bytes; in both, the 13-bit frame length spread
 * over bytes 3 to 5 counts the header too.
 */
#include "media/VX_AudioCodec/AdtsFrame.h"

void adtsWriteHeader(uint8_t* out, unsigned frameLength)
{
    out[0] = 0xFF;
    out[1] = 0xF9; // MPEG-2, layer 0, no CRC
    out[2] = 0x60; // AAC LC, sampling-frequency index 8 (16000 Hz)
    out[3] = static_cast<uint8_t>(0x40 | ((frameLength >> 11) & 0x03)); // one channel
    // A length of 207 gives 0x19 here (207 >> 3 = 25) and 0xFF in the next byte, from the low bits
    // 7.
    out[4] = static_cast<uint8_t>((frameLength >> 3) & 0xFF);
    out[5] = static_cast<uint8_t>(((frameLength & 7) << 5) | 0x1F);
    out[6] = 0xFC; // variable rate, one raw data block
}

AdtsScan adtsScan(const uint8_t* p, size_t avail, size_t maxFrame)
{
    if (avail == 0)
        return {AdtsScan::Incomplete, 0};
    if (p[0] != 0xFF)
        return {AdtsScan::Junk, 1};
    if (avail < 2)
        return {AdtsScan::Incomplete, 0};
    // Sync word, then layer 0.
    if ((p[1] & 0xF6) != 0xF0)
        return {AdtsScan::Junk, 1};
    if (avail < kAdtsHeaderSize)
        return {AdtsScan::Incomplete, 0};
    const bool crc = (p[1] & 0x01) == 0;
    const unsigned sfIndex = (p[2] >> 2) & 0x0F;
    const size_t length = (size_t(p[3] & 0x03) << 11) | (size_t(p[4]) << 3) | (p[5] >> 5);
    // Junk covers one byte, so the caller tries again at the next; the minimum length keeps a
    // Frame result from being 0 long.
    if (sfIndex > 12 || length < kAdtsHeaderSize + (crc ? 2 : 0) || length > maxFrame)
        return {AdtsScan::Junk, 1};
    if (avail < length)
        return {AdtsScan::Incomplete, 0};
    return {AdtsScan::Frame, length};
}

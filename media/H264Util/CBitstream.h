#pragma once
// MSB-first bit reader over a byte buffer whose length is given in bits, as H.264 syntax needs it
// (fixed-width fields, Exp-Golomb codes). Errors are thrown as BitstreamErr_t inside the media
// libraries only; the non-throwing forms (getbits, peekbits, the C_Bitstream_* wrappers) are what
// code near a library boundary uses.
#include <cstdint>

enum BitstreamErr_t {
    BITSTREAM_TOO_MANY_BITS = 0,   // more than 32 bits asked for at once
    BITSTREAM_PAST_END = 1,        // the buffer holds fewer bits than asked for
};

class CBitstream {
public:
    CBitstream();
    CBitstream(const uint8_t* data, uint32_t lengthInBits);
    virtual ~CBitstream();

    // All overloads do the same: read from data, lengthInBits bits long; cache and bookmark cleared.
    // The reader does not own the bytes: they must outlive it.
    void init(const uint8_t* data, uint32_t lengthInBits);
    void init(const char* data, uint32_t lengthInBits);
    void init(const uint8_t* data, int lengthInBits);
    void init(const char* data, int lengthInBits);
    void init(const uint8_t* data, uint16_t lengthInBits);
    void init(const char* data, uint16_t lengthInBits);

    // The next n bits (n <= 32), most significant first; 0 for n = 0. Throws BitstreamErr_t.
    uint32_t GetBits(uint32_t n);
    // The same without throwing: 0 with the value in *out, or -1 (position then unspecified).
    int getbits(uint32_t n, uint32_t* out);
    // Like GetBits / getbits but the position stays where it was. PeekBits lets an error escape
    // without restoring the position; peekbits always restores it.
    uint32_t PeekBits(uint32_t n);
    int peekbits(uint32_t n, uint32_t* out);

    // 1 saves the position, 0 returns to the saved one.
    void bookmark(int on);
    uint32_t bits_remain() const { return m_bitsInCache + m_bitsInBuffer; }
    // With bits left in the current byte: reads and returns them. Already aligned: skips one 0x7F
    // stuffing byte if it comes next, and returns 0.
    int byte_align();
    void set_verbose(int on) { m_verbose = on; }

private:
    uint32_t m_bitsInCache = 0;
    const uint8_t* m_pData = nullptr;
    uint8_t m_cache = 0;
    uint8_t m_cacheSaved = 0;
    uint32_t m_bitsInBuffer = 0;
    int m_bookmarkOn = 0;
    uint32_t m_bitsInCacheSaved = 0;
    const uint8_t* m_pDataSaved = nullptr;
    uint32_t m_bitsInBufferSaved = 0;
    int m_verbose = 0;
};

extern "C" {
// Flat wrappers. Create answers a new reader (null when it cannot be made); Destroy deletes a
// non-null one. GetBits answers 0 for a null reader or a failed read; bits_remain and PeekBits 0 for
// a null reader.
CBitstream* C_BitstreamCreate(const uint8_t* data, uint32_t lengthInBits);
void C_BitstreamDestroy(CBitstream* reader);
uint32_t C_Bitstream_GetBits(CBitstream* reader, uint32_t n);
uint32_t C_Bitstream_bits_remain(CBitstream* reader);
uint32_t C_Bitstream_PeekBits(CBitstream* reader, uint32_t n);
}

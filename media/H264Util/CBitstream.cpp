/*
 * Reads bit fields of up to 32 bits, most significant bit first, from a byte buffer through a
 * one-byte cache. GetBits does the reading and throws on a bad request; getbits turns that into
 * -1, and the C functions turn it into 0. Peeking saves the position with bookmark(1), reads, and
 * restores it with bookmark(0).
 */
#include "media/H264Util/CBitstream.h"

#include <cstdio>
#include <new>

CBitstream::CBitstream() = default;

CBitstream::CBitstream(const uint8_t* data, uint32_t lengthInBits) { init(data, lengthInBits); }

CBitstream::~CBitstream() = default;

// Keeps only the pointer, so the caller's buffer must outlive the reading. The length counts bits,
// not bytes, and a null buffer counts as empty.
void CBitstream::init(const uint8_t* data, uint32_t lengthInBits)
{
    m_pData = data;
    m_bitsInBuffer = data ? lengthInBits : 0;
    m_bitsInCache = 0;
    m_cache = 0;
    m_bookmarkOn = 0;
}

void CBitstream::init(const char* data, uint32_t n) { init(reinterpret_cast<const uint8_t*>(data), n); }
void CBitstream::init(const uint8_t* data, int n) { init(data, static_cast<uint32_t>(n < 0 ? 0 : n)); }
void CBitstream::init(const char* data, int n) { init(reinterpret_cast<const uint8_t*>(data), n); }
void CBitstream::init(const uint8_t* data, uint16_t n) { init(data, static_cast<uint32_t>(n)); }
void CBitstream::init(const char* data, uint16_t n) { init(reinterpret_cast<const uint8_t*>(data), n); }

// For bytes 0xB4 0xC0, GetBits(3) loads 10110100 and returns 101, or 5, leaving 10100 in the
// cache. GetBits(7) then takes those five bits (20), loads 0xC0 and takes its top two (3), giving
// 20 * 4 + 3 = 83.
uint32_t CBitstream::GetBits(uint32_t n)
{
    if (n > 32)
        throw BITSTREAM_TOO_MANY_BITS;
    if (n == 0)
        return 0;
    // Check once up front so a failed read leaves the position untouched.
    if (n > m_bitsInCache + m_bitsInBuffer)
        throw BITSTREAM_PAST_END;

    uint64_t value = 0;
    uint32_t need = n;
    while (need > 0) {
        if (m_bitsInCache == 0) {
            // The unread bits of the cache are its low m_bitsInCache bits; a partial last byte
            // (buffer length not whole bytes) keeps only its top bits.
            const uint32_t load = m_bitsInBuffer < 8 ? m_bitsInBuffer : 8;
            // With 4 bits left, a byte 0xA5 is shifted right by 4 and only 0x0A enters the cache.
            m_cache = static_cast<uint8_t>(*m_pData++ >> (8 - load));
            m_bitsInBuffer -= load;
            m_bitsInCache = load;
        }
        const uint32_t take = need < m_bitsInCache ? need : m_bitsInCache;
        const uint32_t bits = (static_cast<uint32_t>(m_cache) >> (m_bitsInCache - take)) & ((1u << take) - 1);
        value = (value << take) | bits;
        m_bitsInCache -= take;
        need -= take;
    }
    const uint32_t result = static_cast<uint32_t>(value & (n == 32 ? 0xFFFFFFFFull : ((1ull << n) - 1)));
    if (m_verbose)
        std::printf("bits %d value %x\n", static_cast<int>(n), result);
    return result;
}

// A failed read leaves *out untouched.
int CBitstream::getbits(uint32_t n, uint32_t* out)
{
    try {
        const uint32_t v = GetBits(n);
        if (out)
            *out = v;
        return 0;
    } catch (BitstreamErr_t) {
        return -1;
    }
}

uint32_t CBitstream::PeekBits(uint32_t n)
{
    bookmark(1);
    const uint32_t v = GetBits(n);
    bookmark(0);
    return v;
}

int CBitstream::peekbits(uint32_t n, uint32_t* out)
{
    bookmark(1);
    const int rc = getbits(n, out);
    bookmark(0);
    return rc;
}

// There is one saved position, so a peek between bookmark(1) and bookmark(0) replaces the caller's
// own mark.
void CBitstream::bookmark(int on)
{
    if (on) {
        m_bitsInCacheSaved = m_bitsInCache;
        m_pDataSaved = m_pData;
        m_bitsInBufferSaved = m_bitsInBuffer;
        m_cacheSaved = m_cache;
        m_bookmarkOn = 1;
    } else {
        m_bitsInCache = m_bitsInCacheSaved;
        m_pData = m_pDataSaved;
        m_bitsInBuffer = m_bitsInBufferSaved;
        m_cache = m_cacheSaved;
        m_bookmarkOn = 0;
    }
    if (m_verbose)
        std::printf("bookmark\n");
}

// Inside a byte, consumes its remaining bits and returns their value. On a byte boundary it skips
// one whole byte if that is 0x7F, and returns 0.
int CBitstream::byte_align()
{
    if (m_bitsInCache > 0)
        return static_cast<int>(GetBits(m_bitsInCache));
    if (m_bitsInBuffer >= 8 && m_pData[0] == 0x7F)
        GetBits(8);
    return 0;
}

extern "C" {

// Gives null when memory runs out; the caller releases the reader with C_BitstreamDestroy.
CBitstream* C_BitstreamCreate(const uint8_t* data, uint32_t lengthInBits)
{
    return new (std::nothrow) CBitstream(data, lengthInBits);
}

void C_BitstreamDestroy(CBitstream* reader) { delete reader; }

// Goes through getbits so that no exception reaches a C caller; 0 may mean a failed read or zero
// bits.
uint32_t C_Bitstream_GetBits(CBitstream* reader, uint32_t n)
{
    uint32_t v = 0;
    if (!reader || reader->getbits(n, &v) != 0)
        return 0;
    return v;
}

uint32_t C_Bitstream_bits_remain(CBitstream* reader) { return reader ? reader->bits_remain() : 0; }

uint32_t C_Bitstream_PeekBits(CBitstream* reader, uint32_t n)
{
    uint32_t v = 0;
    if (!reader || reader->peekbits(n, &v) != 0)
        return 0;
    return v;
}

}  // extern "C"

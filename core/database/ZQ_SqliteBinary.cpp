/*
 * Converts a byte string to and from text free of zero bytes and single quotes, in one owned
 * buffer that holds one form at a time. m_bEncoded tells which form is there, and getEncoded and
 * getBinary convert only when the other form is asked for. Both rewrite that buffer, so a pointer
 * handed out earlier shows changed content after a conversion and dangles after the next set,
 * allocBuffer or clear.
 */
#include "core/database/ZQ_SqliteBinary.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/database/ZQ_SqliteException.h"

int sqlite3_encode_binary(const unsigned char* in, int n, unsigned char* out)
{
    if (n <= 0) {
        out[0] = 'x';
        out[1] = 0;
        return 1;
    }
    int count[256] = {};
    for (int i = 0; i < n; ++i)
        count[in[i]]++;
    int e = 0;
    int best = n;
    // Offset i turns the bytes i, i + 1 and i + 39 (mod 256) into the values that need a pair, so
    // the score is the number of extra bytes. 0 and 39 are barred because the offset itself is
    // written into the text. A single byte 0 scores 0 at offset 1 and is written as 1, 255.
    for (int i = 1; i < 256; ++i) {
        if (i == '\'')
            continue;
        const int score = count[i] + count[(i + 1) & 0xff] + count[(i + '\'') & 0xff];
        if (score < best) {
            best = score;
            e = i;
            if (best == 0)
                break;
        }
    }
    int j = 0;
    out[j++] = static_cast<unsigned char>(e);
    for (int i = 0; i < n; ++i) {
        const int c = (in[i] - e) & 0xff;
        if (c == 0) {
            out[j++] = 1;
            out[j++] = 1;
        } else if (c == 1) {
            out[j++] = 1;
            out[j++] = 2;
        } else if (c == '\'') {
            out[j++] = 1;
            out[j++] = 3;
        } else {
            out[j++] = static_cast<unsigned char>(c);
        }
    }
    out[j] = 0;
    return j;
}

int sqlite3_decode_binary(const unsigned char* in, unsigned char* out)
{
    int i = 0;
    if (in[0] == 0)
        return -1;  // not even the offset byte: nothing to read past the end into
    const int e = *(in++);
    int c;
    while ((c = *(in++)) != 0) {
        // A 1 opens a pair; any other second byte, the closing zero included, ends decoding with
        // -1.
        if (c == 1) {
            c = *(in++);
            if (c == 1)
                c = 0;
            else if (c == 2)
                c = 1;
            else if (c == 3)
                c = '\'';
            else
                return -1;
        }
        out[i++] = static_cast<unsigned char>((c + e) & 0xff);
    }
    return i;
}

ZQ_SqliteBinary::~ZQ_SqliteBinary()
{
    clear();
}

void ZQ_SqliteBinary::clear()
{
    std::free(m_pBuf);
    m_pBuf = nullptr;
    m_nBinaryLen = 0;
    m_nBufferLen = 0;
}

unsigned char* ZQ_SqliteBinary::allocBuffer(int len)
{
    clear();
    if (len < 0)
        len = 0;
    // Holds the offset byte, the closing zero and at most 3 pairs per 254 bytes: len 254 gives
    // 260. The 64-bit product cannot overflow before the INT_MAX test.
    const long long size = static_cast<long long>(len) * 257 / 254 + 3;
    m_bEncoded = false;
    if (size > INT_MAX)
        throw ZQ_SqliteException(ZQSQLITE_ERROR, "Cannot allocate memory");
    m_nBinaryLen = len;
    m_nBufferLen = static_cast<int>(size);
    m_pBuf = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(m_nBufferLen)));
    if (!m_pBuf)
        throw ZQ_SqliteException(ZQSQLITE_ERROR, "Cannot allocate memory");
    return m_pBuf;
}

void ZQ_SqliteBinary::setBinary(const unsigned char* buf, int len)
{
    // The old buffer is freed before the copy, so buf must not point into this object.
    m_pBuf = allocBuffer(len);
    if (len > 0 && buf)
        std::memcpy(m_pBuf, buf, static_cast<size_t>(len));
}

void ZQ_SqliteBinary::setEncoded(const unsigned char* text)
{
    clear();
    // Null counts as an empty text, which getBinary rejects because it lacks the offset byte.
    const size_t len = text ? std::strlen(reinterpret_cast<const char*>(text)) : 0;
    m_nEncodedLen = static_cast<int>(len);
    m_nBufferLen = m_nEncodedLen + 1;
    m_pBuf = static_cast<unsigned char*>(std::malloc(len + 1));
    if (!m_pBuf)
        throw ZQ_SqliteException(ZQSQLITE_ERROR, "Cannot allocate memory");
    if (len)
        std::memcpy(m_pBuf, text, len);
    m_pBuf[len] = 0;
    m_bEncoded = true;
}

const unsigned char* ZQ_SqliteBinary::getEncoded()
{
    if (!m_bEncoded) {
        if (!m_pBuf)
            allocBuffer(0);
        // The encoder writes ahead of where it reads, so its input must be a separate copy.
        unsigned char* copy = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(m_nBinaryLen) + 1));
        if (!copy)
            throw ZQ_SqliteException(ZQSQLITE_ERROR, "Cannot allocate memory");
        if (m_nBinaryLen > 0)
            std::memcpy(copy, m_pBuf, static_cast<size_t>(m_nBinaryLen));
        m_nEncodedLen = sqlite3_encode_binary(copy, m_nBinaryLen, m_pBuf);
        std::free(copy);
        m_bEncoded = true;
    }
    return m_pBuf;
}

const unsigned char* ZQ_SqliteBinary::getBinary()
{
    if (m_bEncoded) {
        // Decoding never writes more bytes than it reads, so it works in place.
        m_nBinaryLen = sqlite3_decode_binary(m_pBuf, m_pBuf);
        if (m_nBinaryLen == -1)
            throw ZQ_SqliteException(ZQSQLITE_ERROR, "Cannot decode binary");
        m_bEncoded = false;
    }
    return m_pBuf;
}

int ZQ_SqliteBinary::getBinaryLength()
{
    getBinary();
    return m_nBinaryLen;
}

/*
 * Keeps bytes in a fixed array used as a ring, with a read position, a write position and a count
 * of held bytes. The count tells full from empty, since the two positions are equal in both cases.
 * Frames are taken by reading the head and then the payload through Read1 under one lock, so no
 * other reader can get in between.
 */
#include "base/SdkCircleBuf.h"

#include <cstring>
#include <new>

SdkCircleBuf::SdkCircleBuf() = default;

SdkCircleBuf::~SdkCircleBuf()
{
    Release();
}

int SdkCircleBuf::Create(int size)
{
    if (size <= 0)
        return 0;
    SdkMutexLocker lock(m_mutex);
    // The new array is allocated before the old one is freed, so a failed allocation leaves the
    // ring and its contents as they were.
    char* fresh = new (std::nothrow) char[size];
    if (!fresh)
        return 0;
    delete[] m_pBuf;
    m_pBuf = fresh;
    m_nSize = size;
    m_nStock = m_nReadPos = m_nWritePos = 0;
    return 1;
}

void SdkCircleBuf::Release()
{
    SdkMutexLocker lock(m_mutex);
    if (!m_pBuf)
        return;
    delete[] m_pBuf;
    m_pBuf = nullptr;
    m_nSize = m_nStock = m_nReadPos = m_nWritePos = 0;
}

int SdkCircleBuf::Write(const void* data, int len)
{
    if (len <= 0 || !data)
        return 0;
    SdkMutexLocker lock(m_mutex);
    // The free space is computed by subtraction because m_nStock + len could overflow for a large
    // len.
    if (!m_pBuf || len > m_nSize - m_nStock)
        return 0;
    const char* src = static_cast<const char*>(data);
    const int toEnd = m_nSize - m_nWritePos;
    // With size 10, write position 8 and len 5, toEnd is 2: two bytes go to the end, three to the
    // start, and the position becomes 3. A len equal to toEnd also takes the second branch, which
    // copies nothing more and wraps the position to 0, so it never rests at m_nSize.
    if (len < toEnd) {
        memcpy(m_pBuf + m_nWritePos, src, len);
        m_nWritePos += len;
    } else {
        memcpy(m_pBuf + m_nWritePos, src, toEnd);
        memcpy(m_pBuf, src + toEnd, len - toEnd);
        m_nWritePos = len - toEnd;
    }
    m_nStock += len;
    return len;
}

int SdkCircleBuf::Read1(void* dest, int len)
{
    if (len <= 0 || !dest || !m_pBuf || len > m_nStock)
        return 0;
    char* out = static_cast<char*>(dest);
    const int toEnd = m_nSize - m_nReadPos;
    if (len < toEnd) {
        memcpy(out, m_pBuf + m_nReadPos, len);
        m_nReadPos += len;
    } else {
        memcpy(out, m_pBuf + m_nReadPos, toEnd);
        memcpy(out + toEnd, m_pBuf, len - toEnd);
        m_nReadPos = len - toEnd;
    }
    m_nStock -= len;
    return len;
}

int SdkCircleBuf::Read(void* dest, int len)
{
    SdkMutexLocker lock(m_mutex);
    return Read1(dest, len);
}

int SdkCircleBuf::Peek(void* dest, int len)
{
    SdkMutexLocker lock(m_mutex);
    if (len <= 0 || !dest || !m_pBuf || len > m_nStock)
        return 0;
    char* out = static_cast<char*>(dest);
    const int toEnd = m_nSize - m_nReadPos;
    // No position moves here, so a len that ends exactly at the array's end needs no wrap.
    if (len <= toEnd) {
        memcpy(out, m_pBuf + m_nReadPos, len);
    } else {
        memcpy(out, m_pBuf + m_nReadPos, toEnd);
        memcpy(out + toEnd, m_pBuf, len - toEnd);
    }
    return len;
}

int SdkCircleBuf::GetStock()
{
    SdkMutexLocker lock(m_mutex);
    return m_nStock;
}

int SdkCircleBuf::GetSize()
{
    SdkMutexLocker lock(m_mutex);
    return m_nSize;
}

void SdkCircleBuf::Reset()
{
    SdkMutexLocker lock(m_mutex);
    m_nStock = m_nReadPos = m_nWritePos = 0;
}

char* SdkCircleBuf::takeFrameLocked(int* len, stVX_VIDEO_BUF_HEAD* head)
{
    if (len)
        *len = 0;
    if (m_nStock <= 0)
        return nullptr;
    unsigned char raw[sizeof(stVX_VIDEO_BUF_HEAD)];
    // With fewer than 20 bytes held, Read1 takes nothing and they stay in the ring.
    if (Read1(raw, sizeof raw) != static_cast<int>(sizeof raw))
        return nullptr;
    stVX_VIDEO_BUF_HEAD h;
    memcpy(&h, raw, sizeof h);  // the head is little-endian, as is every host we build for
    // The length comes from the ring's producer; never allocate more than is actually held.
    if (h.nLen == 0 || h.nLen > static_cast<uint32_t>(m_nStock))
        return nullptr;
    char* payload = new (std::nothrow) char[h.nLen];
    if (!payload)
        return nullptr;
    if (Read1(payload, static_cast<int>(h.nLen)) != static_cast<int>(h.nLen)) {
        delete[] payload;
        return nullptr;
    }
    if (len)
        *len = static_cast<int>(h.nLen);
    if (head)
        *head = h;
    return payload;
}

char* SdkCircleBuf::ReadOneFrame(int* len)
{
    SdkMutexLocker lock(m_mutex);
    return takeFrameLocked(len, nullptr);
}

// When nullptr is returned, *head is left untouched.
char* SdkCircleBuf::ReadOneFrame1(int* len, stVX_VIDEO_BUF_HEAD* head)
{
    SdkMutexLocker lock(m_mutex);
    return takeFrameLocked(len, head);
}

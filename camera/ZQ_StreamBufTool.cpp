/*
 * Keeps frames in a byte ring and gives them back whole, with one mutex held across each operation
 * so that looking at a frame and taking it cannot be split by another caller. Producers add head
 * and payload as one block; both ways of taking a frame first ask wholeFrameLengthLocked for the
 * payload length, then read that many bytes plus the head. The storage can be dropped and created
 * again while the ring object itself stays until destruction.
 */
#include "camera/ZQ_StreamBufTool.h"

#include <QDebug>

#include <cstring>
#include <new>

ZQ_StreamBufTool::ZQ_StreamBufTool(int size, QObject* parent) : QObject(parent), m_pRing(new ZQ_CCircleBuf)
{
    // The ring belongs to the tool alone: giving it a parent would let that parent delete it
    // under the tool's feet.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bCreated = m_pRing->Create(size);
}

ZQ_StreamBufTool::~ZQ_StreamBufTool()
{
    qDebug() << "ZQ_StreamBufTool::~ZQ_StreamBufTool()";
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pRing)
        m_pRing->Release();
    m_pRing.reset();
}

bool ZQ_StreamBufTool::createBuf(int size)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pRing)
        return false;
    // Storage that already exists is kept, so a different size takes effect only after destoryBuf.
    if (!m_bCreated)
        m_bCreated = m_pRing->Create(size);
    return m_bCreated;
}

void ZQ_StreamBufTool::destoryBuf()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pRing)
        m_pRing->Release();
    m_bCreated = false;
}

int ZQ_StreamBufTool::addOneFrame(const char* data, int len)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pRing || !m_bCreated || !data || len <= 0)
        return 0;
    return m_pRing->Write(const_cast<char*>(data), len) == len ? len : 0;
}

int ZQ_StreamBufTool::getRawData(char* dst, int len)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pRing || !m_bCreated)
        return 0;
    return m_pRing->Read(dst, len);
}

int ZQ_StreamBufTool::getValidByteLength()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pRing ? m_pRing->GetStock() : 0;
}

void ZQ_StreamBufTool::resetBuf()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pRing)
        m_pRing->Reset();
}

long long ZQ_StreamBufTool::wholeFrameLengthLocked()
{
    if (!m_pRing || !m_bCreated)
        return -1;
    uint8_t raw[kStreamHeadSize];
    // The head is only peeked at here, so a frame that is not complete stays in the ring for a
    // later call.
    if (m_pRing->ReadByPeer(raw, int(sizeof raw)) != int(sizeof raw))
        return -1;
    tag_stStreamHead head;
    StreamHead_Read(raw, sizeof raw, &head);
    // The length is the producer's word; only a frame the ring really holds is taken, which also
    // keeps the allocation below within the ring's size.
    const long long whole = (long long)kStreamHeadSize + head.nPayloadLen;
    // A payload of 100 needs 124 bytes held: with 123 the answer is -1, with 124 it is 100.
    if (whole > m_pRing->GetStock())
        return -1;
    return head.nPayloadLen;
}

char* ZQ_StreamBufTool::getRemoveOneFrame(int& len, tag_stStreamHead& head)
{
    // Cleared before the early returns, so a null result comes with len 0.
    len = 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    const long long payload = wholeFrameLengthLocked();
    if (payload < 0)
        return nullptr;
    const int whole = int(kStreamHeadSize + payload);
    char* buf = new (std::nothrow) char[whole];
    if (!buf)
        return nullptr;
    if (m_pRing->Read(buf, whole) != whole) {
        delete[] buf;
        return nullptr;
    }
    StreamHead_Read(reinterpret_cast<const uint8_t*>(buf), kStreamHeadSize, &head);
    // The two regions overlap once the payload is longer than the head, hence memmove. The array
    // keeps its full size: a 100-byte payload sits in 124 bytes, and the last 24 are leftovers.
    memmove(buf, buf + kStreamHeadSize, size_t(payload));
    len = int(payload);
    return buf;
}

int ZQ_StreamBufTool::getRemoveOneFrame(char** out)
{
    if (!out)
        return 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    const long long payload = wholeFrameLengthLocked();
    if (payload < 0)
        return 0;
    const int whole = int(kStreamHeadSize + payload);
    char* buf = new (std::nothrow) char[whole];
    if (!buf)
        return 0;
    if (m_pRing->Read(buf, whole) != whole) {
        delete[] buf;
        return 0;
    }
    *out = buf;
    return whole;
}

char* ZQ_StreamBufTool::getRemoveOneRTSPFrame(int& len, rtsp_stStreamHead& head)
{
    return getRemoveOneFrame(len, head);
}

/*
 * Forwards each call to m_ring, and counts as created while that ring's capacity is above zero.
 */
#include "camera/ZQ_CCircleBuf.h"

#include <QDebug>

ZQ_CCircleBuf::ZQ_CCircleBuf(QObject* parent) : QObject(parent) {}

ZQ_CCircleBuf::~ZQ_CCircleBuf()
{
    qDebug() << "ZQ_CCircleBuf::~ZQ_CCircleBuf()";
    m_ring.Release();
}

bool ZQ_CCircleBuf::Create(int size)
{
    // Tested first, so a zero or negative size never reaches the ring or disturbs its contents.
    return size >= 1 && m_ring.Create(size) == 1;
}

int ZQ_CCircleBuf::Write(void* src, int len)
{
    return m_ring.Write(src, len);
}

int ZQ_CCircleBuf::Read(void* dst, int len)
{
    return m_ring.Read(dst, len);
}

int ZQ_CCircleBuf::Read1(void* dst, int len)
{
    return m_ring.Read(dst, len);
}

int ZQ_CCircleBuf::ReadByPeer(void* dst, int len)
{
    return m_ring.Peek(dst, len);
}

int ZQ_CCircleBuf::GetStock()
{
    // A snapshot: another thread may write or read before the caller uses the number.
    m_nLastStock = m_ring.GetStock();
    return m_nLastStock;
}

int ZQ_CCircleBuf::GetSize()
{
    return m_ring.GetSize();
}

bool ZQ_CCircleBuf::IsCreated()
{
    return m_ring.GetSize() > 0;
}

void ZQ_CCircleBuf::Reset()
{
    m_ring.Reset();
}

void ZQ_CCircleBuf::Release()
{
    m_ring.Release();
}

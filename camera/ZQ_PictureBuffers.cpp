#include "camera/ZQ_PictureBuffers.h"

#include <new>

QByteArray ZQ_PictureBuffers::take(int size)
{
    QByteArray b;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_free.empty()) {
            b = std::move(m_free.back());
            m_free.pop_back();
        }
    }
    try {
        // A smaller size keeps the allocation; data() makes the bytes the worker's own (a copy
        // only when a receiver kept the buffer).
        b.resize(size < 0 ? 0 : size);
        b.data();
    } catch (const std::bad_alloc&) {
        return QByteArray();
    }
    return b;
}

void ZQ_PictureBuffers::give(QByteArray buffer)
{
    if (buffer.isNull())
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_free.size() < m_kept)
        m_free.push_back(std::move(buffer));
}

size_t ZQ_PictureBuffers::waiting() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_free.size();
}

#include "camera/ZQ_PictureBuffers.h"

#include <iterator>
#include <new>

QByteArray ZQ_PictureBuffers::take(int size)
{
    QByteArray b;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // One nobody holds any more, newest first; a receiver may keep a picture until its next
        // one replaces it.
        for (auto it = m_free.rbegin(); it != m_free.rend(); ++it) {
            if (it->isDetached()) {
                b = std::move(*it);
                m_free.erase(std::next(it).base());
                break;
            }
        }
    }
    try {
        // A smaller size keeps the allocation. A buffer that is held elsewhere is not copied (its
        // bytes are about to be overwritten): a new one is made instead.
        if (b.isNull() || !b.isDetached()) {
            b = QByteArray(size < 0 ? 0 : size, Qt::Uninitialized);
        } else {
            // Orders the last holder's reads before our writes: the look at the reference count
            // above is a plain load, while taking and dropping a reference is acquire-release on it.
            { const QByteArray order(b); }
            b.resize(size < 0 ? 0 : size);
        }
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

#include "liveview/ZQ_YUVFrameHolder.h"

#include <QDebug>

#include <cstring>

#include "media/VX_VideoCodec/VXVideoCodec.h"

int64_t ZQ_YUVFrameHolder::frameBytes(int w, int h)
{
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide)
        return -1;
    return (int64_t(w) * h * 3) / 2;
}

ZQ_YUVFrameHolder::Result ZQ_YUVFrameHolder::store(const unsigned char* data, int64_t len, int w, int h,
                                                   const char* who)
{
    return store(data, len, w, h, who, nullptr);
}

ZQ_YUVFrameHolder::Result ZQ_YUVFrameHolder::store(const unsigned char* data, int64_t len, int w, int h,
                                                   const char* who, const QByteArray* shared)
{
    QMutexLocker lock(&m_mutex);
    if (data == nullptr || w == 0 || h == 0) {
        m_buffer = QByteArray();
        m_nWidth = w;
        m_nHeight = h;
        ++m_nSerial;
        return Result::Released;
    }
    const int64_t need = frameBytes(w, h);
    if (need < 0) {
        logDrop(who, QString("bad frame size %1 x %2").arg(w).arg(h));
        return Result::Dropped;
    }
    if (len >= 0 && len < need) {
        logDrop(who, QString("frame of %1 x %2 needs %3 bytes, got %4").arg(w).arg(h).arg(need).arg(len));
        return Result::Dropped;
    }
    Result result = Result::Stored;
    ++m_nSerial;
    if (shared) {
        // A copy moved in, not assigned: the reference to the picture replaced is dropped here,
        // where it orders this thread's reads of it before the decoder's next write into it (the
        // library's assignment drops it where the thread checker cannot see the ordering).
        m_buffer = QByteArray(*shared);
        m_nWidth = w;
        m_nHeight = h;
        return result;
    }
    // A kept shared frame is not written: writing it would first copy it whole.
    if (w != m_nWidth || h != m_nHeight || m_buffer.size() != need || !m_buffer.isDetached()) {
        m_buffer = QByteArray(int(need), Qt::Uninitialized);
        qDebug().noquote() << who << "frame buffer of" << need << "bytes for" << w << "x" << h;
        result = Result::Reallocated;
    }
    std::memcpy(m_buffer.data(), data, size_t(need));
    m_nWidth = w;
    m_nHeight = h;
    return result;
}

bool ZQ_YUVFrameHolder::storeWhole(const unsigned char* data, int w, int h, const char* who)
{
    const Result r = store(data, -1, w, h, who);
    return r == Result::Stored || r == Result::Reallocated;
}

bool ZQ_YUVFrameHolder::storeChecked(const unsigned char* data, int64_t len, int w, int h, const char* who)
{
    const Result r = store(data, len < 0 ? 0 : len, w, h, who);
    return r == Result::Stored || r == Result::Reallocated;
}

bool ZQ_YUVFrameHolder::storeShared(const QByteArray& frame, int64_t len, int w, int h, const char* who)
{
    if (len > frame.size())
        len = frame.size();
    const Result r = store(reinterpret_cast<const unsigned char*>(frame.constData()), len < 0 ? 0 : len, w, h, who,
                           frame.isNull() ? nullptr : &frame);
    return r == Result::Stored || r == Result::Reallocated;
}

bool ZQ_YUVFrameHolder::saveImage(const QString& path) const
{
    const QImage image = toImage();
    if (image.isNull()) {
        qDebug().noquote() << "SaveOneImage() no frame for" << path;
        return false;
    }
    const bool ok = image.save(path);
    qDebug().noquote() << "SaveOneImage()" << (ok ? "true" : "false") << path;
    return ok;
}

void ZQ_YUVFrameHolder::logDrop(const char* who, const QString& why)
{
    // A broken source repeats the same fault every frame: say it the first time and then rarely.
    if (m_nDrops++ % 250 == 0)
        qWarning().noquote() << who << "dropped a frame:" << why << "(" << m_nDrops << "so far)";
}

void ZQ_YUVFrameHolder::release()
{
    QMutexLocker lock(&m_mutex);
    m_buffer = QByteArray();
    ++m_nSerial;
}

bool ZQ_YUVFrameHolder::hasFrame() const
{
    QMutexLocker lock(&m_mutex);
    return !m_buffer.isEmpty() && m_nWidth > 0 && m_nHeight > 0;
}

int ZQ_YUVFrameHolder::width() const
{
    QMutexLocker lock(&m_mutex);
    return m_nWidth;
}

int ZQ_YUVFrameHolder::height() const
{
    QMutexLocker lock(&m_mutex);
    return m_nHeight;
}

const void* ZQ_YUVFrameHolder::bufferAddress() const
{
    QMutexLocker lock(&m_mutex);
    return m_buffer.isEmpty() ? nullptr : m_buffer.constData();
}

bool ZQ_YUVFrameHolder::copyOut(QByteArray* frame, int* w, int* h) const
{
    QMutexLocker lock(&m_mutex);
    if (m_buffer.isEmpty() || m_nWidth <= 0 || m_nHeight <= 0)
        return false;
    // A deep copy: the conversion runs outside the lock while new frames may overwrite the buffer.
    *frame = QByteArray(m_buffer.constData(), m_buffer.size());
    *w = m_nWidth;
    *h = m_nHeight;
    return true;
}

QImage ZQ_YUVFrameHolder::toImage() const
{
    QByteArray frame;
    int w = 0;
    int h = 0;
    if (!copyOut(&frame, &w, &h))
        return QImage();
    return ZQ_YUVToImage(reinterpret_cast<const unsigned char*>(frame.constData()), frame.size(), w, h);
}

QImage ZQ_YUVToImage(const unsigned char* data, int64_t len, int w, int h)
{
    const int64_t need = ZQ_YUVFrameHolder::frameBytes(w, h);
    if (data == nullptr || need < 0 || len < need)
        return QImage();
    QImage image(w, h, QImage::Format_RGB888);
    if (image.isNull())
        return QImage();
    // The image's rows may be padded to four bytes; the conversion writes tight rows.
    QByteArray rgb(int(int64_t(w) * h * 3), Qt::Uninitialized);
    unsigned long rgbLen = static_cast<unsigned long>(rgb.size());
    if (VXVideo_YUV420toRGB24(data, static_cast<unsigned long>(need), reinterpret_cast<uint8_t*>(rgb.data()),
                              &rgbLen, w, h) != 1)
        return QImage();
    for (int y = 0; y < h; ++y)
        std::memcpy(image.scanLine(y), rgb.constData() + int64_t(y) * w * 3, size_t(w) * 3);
    return image;
}

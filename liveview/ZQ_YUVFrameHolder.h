#pragma once

#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QString>

#include <cstdint>

// The frame side of the YUV views: one private copy of the newest planar YUV 4:2:0 frame (I420: the
// Y plane, then U, then V; chroma planes of (w / 2) x (h / 2), truncating), its size, and the mutex
// that guards both. The views draw from it, hand it out as an image and save it; they own one each.
//
// Frames come from cameras and files, so every size is checked before a byte is touched: a side
// must lie in 1..kMaxSide, which also keeps every byte count far below the range of int. A null
// frame or a side of 0 is an empty frame: it releases the copy and is not an error.
class ZQ_YUVFrameHolder {
public:
    static constexpr int kMaxSide = 8192;

    enum class Result {
        Stored,       // copied into the buffer already held
        Reallocated,  // copied into a buffer made for the new size
        Released,     // empty frame: buffer released, size stored
        Dropped,      // refused (bad size or too short): the last frame stays
    };

    ZQ_YUVFrameHolder() = default;
    ZQ_YUVFrameHolder(const ZQ_YUVFrameHolder&) = delete;
    ZQ_YUVFrameHolder& operator=(const ZQ_YUVFrameHolder&) = delete;

    // (w * h * 3) / 2 for sides in 1..kMaxSide, else -1.
    static int64_t frameBytes(int w, int h);

    // Takes a frame of `len` bytes; a negative `len` means the caller vouches for a whole frame
    // (the three-argument hand-in of callers that own whole frames). `who` names the view in the
    // diagnostics.
    Result store(const unsigned char* data, int64_t len, int w, int h, const char* who);
    Result store(const unsigned char* data, int64_t len, int w, int h, const char* who, const QByteArray* shared);

    // The two hand-ins of the views; true when a new frame was taken (the view repaints).
    // storeWhole: the caller vouches for a whole frame. storeChecked: the frame has `len` bytes
    // (a negative length counts as 0).
    bool storeWhole(const unsigned char* data, int w, int h, const char* who);
    bool storeChecked(const unsigned char* data, int64_t len, int w, int h, const char* who);
    // Keeps a reference to a shared frame of len bytes (checked as storeChecked) instead of copying
    // it: the frame's owner never writes a buffer somebody else holds.
    bool storeShared(const QByteArray& frame, int64_t len, int w, int h, const char* who);

    // Saves the frame as an image (format from the suffix); false without a frame or on a failed
    // conversion or write. Says what happened on the debug output.
    bool saveImage(const QString& path) const;

    // Releases the buffer; the stored size stays.
    void release();

    bool hasFrame() const;
    int width() const;
    int height() const;
    // The buffer's address (null without one), for tests of its reuse.
    const void* bufferAddress() const;

    // Runs f(data, w, h) under the mutex when a frame is held; false otherwise.
    template <class F>
    bool withFrame(F&& f) const
    {
        QMutexLocker lock(&m_mutex);
        if (m_buffer.isEmpty() || m_nWidth <= 0 || m_nHeight <= 0)
            return false;
        f(reinterpret_cast<const unsigned char*>(m_buffer.constData()), m_nWidth, m_nHeight);
        return true;
    }
    // As withFrame, also giving the frame's serial number in *serial (when a frame is held): it
    // changes with every frame taken and every release, so a view can tell a frame it already has.
    template <class F>
    bool withFrame(F&& f, uint64_t* serial) const
    {
        QMutexLocker lock(&m_mutex);
        if (m_buffer.isEmpty() || m_nWidth <= 0 || m_nHeight <= 0)
            return false;
        *serial = m_nSerial;
        f(reinterpret_cast<const unsigned char*>(m_buffer.constData()), m_nWidth, m_nHeight);
        return true;
    }

    // The frame as an RGB888 image that owns its pixels, converted by the media library outside the
    // lock; a null image without a frame or when the conversion fails.
    QImage toImage() const;

private:
    bool copyOut(QByteArray* frame, int* w, int* h) const;
    void logDrop(const char* who, const QString& why);

    mutable QMutex m_mutex;
    // --- Guarded by m_mutex.
    // Empty, or at least frameBytes(m_nWidth, m_nHeight) bytes: a private copy, or a shared frame
    // kept by reference (then it is never written: a copy replaces it).
    QByteArray m_buffer;
    int m_nWidth = 0;
    int m_nHeight = 0;
    unsigned m_nDrops = 0;
    uint64_t m_nSerial = 0;  // counts frames taken and releases
};

// Converts a whole I420 frame of w x h with the media library into an RGB888 image that owns its
// pixels; a null image when the sizes are bad, `len` is short or the conversion fails.
QImage ZQ_YUVToImage(const unsigned char* data, int64_t len, int w, int h);

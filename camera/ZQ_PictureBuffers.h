#pragma once
#include <QByteArray>

#include <mutex>
#include <vector>

// The picture buffers of one video worker. A picture is decoded straight into a buffer taken here,
// the frame signal hands that very buffer out (no copy), and the camera's thread gives it back
// once the signal has been delivered: receivers read a frame during their handler. A stream then
// neither copies nor allocates a picture per frame.
//
// A buffer is a QByteArray, so a receiver may keep one (the cell keeps its newest picture until the
// next one replaces it) and never sees it overwritten: take() hands out only buffers nobody else
// holds, and makes a new one rather than copy a held one. At most `kept` buffers wait here; the rest
// of those given back are freed.
//
// Thread-safe: the worker takes, the camera's thread gives back.
class ZQ_PictureBuffers {
public:
    explicit ZQ_PictureBuffers(size_t kept) : m_kept(kept) {}
    ZQ_PictureBuffers(const ZQ_PictureBuffers&) = delete;
    ZQ_PictureBuffers& operator=(const ZQ_PictureBuffers&) = delete;

    // A buffer of size bytes for the next picture, one given back when there is one, with writable
    // bytes (data()) of its own. Empty when the memory could not be had.
    QByteArray take(int size);
    // Gives a buffer back for a later picture.
    void give(QByteArray buffer);
    // Buffers waiting to be taken.
    size_t waiting() const;

private:
    const size_t m_kept;
    mutable std::mutex m_mutex;
    std::vector<QByteArray> m_free;
};

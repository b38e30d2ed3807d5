/*
 * Passes frames from the delivering side to the drawing side through one slot guarded by a mutex.
 * The put variants each build a Frame and meet in putFrame, which overwrites the slot and tells
 * whether it was empty. That result is the cue to arrange a draw, and take empties the slot so the
 * next put gives the cue again.
 */
#include "liveview/ZQ_LatestFrame.h"

#include <algorithm>

bool ZQ_LatestFrame::put(int kind, const char* data, int len, int width, int height, int numConnect, int numLive,
                         int fps)
{
    // Copied outside the lock.
    const QByteArray copy = data != nullptr && len > 0 ? QByteArray(data, len) : QByteArray();
    return putShared(kind, copy, copy.size(), width, height, numConnect, numLive, fps);
}

bool ZQ_LatestFrame::putShared(int kind, const QByteArray& data, int len, int width, int height, int numConnect,
                               int numLive, int fps)
{
    Frame f;
    f.kind = kind;
    f.data = data;
    // Clamped to 0..data.size(): a len of 500 with a 300-byte buffer is kept as 300.
    f.length = len < 0 ? 0 : std::min(len, data.size());
    f.width = width;
    f.height = height;
    f.numConnect = numConnect;
    f.numLive = numLive;
    f.fps = fps;
    return putFrame(std::move(f));
}

bool ZQ_LatestFrame::putImage(const QImage& image, int numConnect, int numLive, int fps)
{
    Frame f;
    f.kind = kKindImage;
    f.image = image;
    f.width = image.width();
    f.height = image.height();
    f.numConnect = numConnect;
    f.numLive = numLive;
    f.fps = fps;
    return putFrame(std::move(f));
}

bool ZQ_LatestFrame::putFrame(Frame&& f)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool wasWaiting = m_bWaiting;
    if (wasWaiting)
        ++m_nReplaced;
    m_frame = std::move(f);
    m_bWaiting = true;
    return !wasWaiting;
}

bool ZQ_LatestFrame::take(Frame* out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bWaiting)
        return false;
    *out = std::move(m_frame);
    // Moving leaves plain numbers such as width behind, so a fresh Frame resets them.
    m_frame = Frame();
    m_bWaiting = false;
    return true;
}

void ZQ_LatestFrame::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_frame = Frame();
    // The replaced count stays as it is, and a draw already arranged finds take returning false.
    m_bWaiting = false;
}

bool ZQ_LatestFrame::hasFrame() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bWaiting;
}

unsigned ZQ_LatestFrame::replaced() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nReplaced;
}

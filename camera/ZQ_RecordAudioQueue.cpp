/*
 * Passes copied sound frames from one thread to another: push adds to a bounded queue and drain
 * empties it in one step.
 */
#include "camera/ZQ_RecordAudioQueue.h"

bool ZQ_RecordAudioQueue::push(const uint8_t* data, int len, uint32_t ts)
{
    if (!data || len < 0)
        return false;
    // The copy is made before locking, which keeps the lock short.
    Frame f{QByteArray(reinterpret_cast<const char*>(data), len), ts};
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_frames.size() >= kMaxFrames) {
        m_frames.pop_front();
        ++m_nDropped;
    }
    m_frames.push_back(std::move(f));
    return true;
}

size_t ZQ_RecordAudioQueue::drain(const std::function<void(const QByteArray& payload, uint32_t ts)>& write)
{
    std::deque<Frame> frames;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Frames pushed while write runs go into the emptied queue and wait for the next drain.
        frames.swap(m_frames);
    }
    for (const Frame& f : frames)
        write(f.payload, f.ts);
    return frames.size();
}

void ZQ_RecordAudioQueue::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_frames.clear();
}

size_t ZQ_RecordAudioQueue::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames.size();
}

uint64_t ZQ_RecordAudioQueue::dropped() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nDropped;
}

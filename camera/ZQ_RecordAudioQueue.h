#pragma once
// The sound frames on their way to the recorder: the device library's audio thread pushes a copy
// and returns at once, the live-video worker writes them to the file between its pictures. So no
// disk write, and no wait for the recorder's lock, happens on the library's thread.
//
// At most kMaxFrames wait (about five seconds of sound): a push beyond that drops the oldest, so
// a recording whose video stalled never piles up memory.
//
// Thread-safe: m_mutex is a leaf, never held while a frame is written.
#include <QByteArray>

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

class ZQ_RecordAudioQueue {
public:
    static constexpr size_t kMaxFrames = 128;

    // Copies len bytes stamped ts. false for no data or a negative length.
    bool push(const uint8_t* data, int len, uint32_t ts);
    // Hands every waiting frame, oldest first, to write (outside the lock). The frames handed.
    size_t drain(const std::function<void(const QByteArray& payload, uint32_t ts)>& write);
    void clear();
    size_t size() const;
    // Frames dropped because the queue was full, since it was made.
    uint64_t dropped() const;

private:
    struct Frame {
        QByteArray payload;
        uint32_t ts;
    };
    mutable std::mutex m_mutex;
    std::deque<Frame> m_frames;  // guarded by m_mutex
    uint64_t m_nDropped = 0;     // guarded by m_mutex
};

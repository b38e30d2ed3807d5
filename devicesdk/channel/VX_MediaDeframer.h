#pragma once
// The framing of a media data channel (live and SD-card video, audio) as a state machine over
// bytes: the reading thread feeds in what the session delivered and whole frames come out, each
// a 32-byte device head and its payload. No sockets and no threads, so every byte sequence a
// device can send is testable (and fuzzable) without a session.
//
// A device that writes start codes is held to them from its first one on. A head that cannot be
// right costs only itself and what the reader skips to find its step again:
//   - a length over the limit, or a head without its start code: dropped (BadHead); the bytes are
//     searched for the next start code (a device without start codes gets the announced length
//     skipped instead);
//   - a start code inside the payload (the length was too long and swallowed the next head): the
//     frame is dropped (LongLength) and the next head starts at that code;
//   - the bytes right after the payload, when they are already there, are not a start code (the
//     length was too short): the frame is dropped (ShortLength) and the next start code searched.
// A search longer than the resync limit, or a skip longer than the skip limit, fails the stream
// for good (failed()): the session is beyond repair and the reader closes it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "devicesdk/channel/VX_MediaFrames.h"

class VX_MediaDeframer {
public:
    enum class Fault { BadHead, LongLength, ShortLength };

    struct Limits {
        uint32_t maxLen = vxmedia::kMaxVideoLen;  // longest payload a head may announce
        bool checkLengths = true;                 // the long- and short-length checks (video)
        size_t resyncLimit = size_t(64) << 20;    // bytes searched for a start code
        uint32_t skipLimit = 16u << 20;           // longest skip for a device without start codes
    };

    class Sink {
    public:
        virtual ~Sink() = default;
        // One whole frame: frame points at its 32 head bytes, followed by payloadLen payload bytes.
        // The sink may overwrite them (the channel writes its 24-byte stream head in place, over
        // the last 24 bytes of the device head). Valid until the call returns.
        virtual void onFrame(const vxmedia::AvHead& head, uint8_t* frame, size_t payloadLen) = 0;
        virtual void onDropped(Fault fault) = 0;
    };

    explicit VX_MediaDeframer(const Limits& limits);

    // Room for n more bytes at the end of what is buffered: the reader reads into it, then hands
    // the count it read to commit. A reader without its own buffer uses feed.
    uint8_t* prepare(size_t n);
    void commit(size_t n, Sink& sink);
    void feed(const uint8_t* data, size_t n, Sink& sink);

    // How many more bytes complete the step in progress (the rest of a head, of a frame, of a
    // skip; a small step while searching). 0 once failed. A reader asks for at least 1 and may
    // give more: bytes beyond a frame let its end be checked at once.
    size_t wanted() const;
    bool failed() const { return m_failed; }
    // Forgets everything buffered and what was learnt of the device (a new session).
    void reset();

    long skippedBytes() const { return m_skipped; }
    long droppedFrames() const { return m_dropped; }

private:
    enum class Mode { Head, Resync, Skip };
    void process(Sink& sink);
    void consume(size_t n) { m_start += n; }
    void drop(Fault f, Sink& sink);
    void fail();

    const Limits m_limits;
    std::vector<uint8_t> m_buf;  // bytes [m_start, m_end) are buffered
    size_t m_start = 0;
    size_t m_end = 0;
    Mode m_mode = Mode::Head;
    bool m_startCodes = false;   // the device writes start codes
    bool m_failed = false;
    size_t m_searched = 0;       // bytes searched in the resync in progress
    uint32_t m_skipLeft = 0;     // bytes still to skip
    long m_skipped = 0;
    long m_dropped = 0;
};

#pragma once
// The receive side of a command channel as a state machine over bytes: the reply thread feeds in
// whatever the session delivered, and whole answers come out, inflated where the product family
// compresses them. No sockets and no threads, so every byte sequence a device can send is
// testable (and fuzzable) without a session.
//
// Bad input costs that input only: a head whose magic is wrong is skipped byte by byte until a
// magic lines up, an answer that does not inflate becomes an empty answer, and one that would
// inflate beyond the answer limit is dropped whole and counted.
#include <cstddef>
#include <cstdint>
#include <string>

#include "devicesdk/channel/VX_CommandCodec.h"

class VX_ReplyStream {
public:
    class Sink {
    public:
        virtual ~Sink() = default;
        // A head has arrived (before its payload). Returns the product type that decides whether
        // this answer's payload is compressed.
        virtual uint16_t onHead(const vxcmd::CommandHead& head) = 0;
        // One answer: data holds length bytes and a NUL after them.
        virtual void onAnswer(int command, char* data, int length) = 0;
        // An answer was dropped because it inflates beyond the limit.
        virtual void onDropped(int command) = 0;
    };

    explicit VX_ReplyStream(int maxInflated = vxcmd::kMaxInflatedAnswer) : m_maxInflated(maxInflated) {}

    void feed(const uint8_t* data, size_t n, Sink& sink);
    void reset();
    // How many more bytes complete what is buffered: the rest of a head, or of the answer whose
    // head is in. A reader asks for no more than this, so an exact-length read returns as soon as
    // an answer is whole instead of waiting for bytes that only the next answer would bring.
    size_t wanted() const;
    long skippedBytes() const { return m_skipped; }

private:
    const int m_maxInflated;
    std::string m_buf;
    bool m_headSeen = false;
    uint16_t m_product = 0;
    long m_skipped = 0;
};

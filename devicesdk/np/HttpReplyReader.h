#pragma once
// Framing of one HTTP/1.x answer, fed with whatever the socket delivered. It knows when the
// answer is complete (Content-Length, chunked transfer coding, or the peer's close for an answer
// without either) and keeps the head and the de-chunked body within fixed limits. No sockets,
// no clock: the exchange loop feeds bytes and tells when the peer closed.
#include <cstddef>
#include <string>

class HttpReplyReader {
public:
    enum class State {
        Head,       // still reading the status line and fields
        Body,       // head done, body still coming
        Complete,   // the whole answer is here
        TooLarge,   // the head or the body exceeds its limit
        Malformed,  // not an HTTP answer, or bad framing
        Truncated,  // the peer closed before the answer was complete
    };

    // headLimit bounds the status line and fields (blank line included), bodyLimit the body.
    HttpReplyReader(size_t headLimit, size_t bodyLimit);

    // Takes the next bytes. Bytes after a complete answer are ignored.
    State feed(const char* data, size_t len);
    // The peer closed the connection: an answer delimited by the close is complete now.
    State finish();

    State state() const { return m_state; }
    bool headDone() const { return m_state != State::Head && m_status != 0; }
    int status() const { return m_status; }
    // Status line and fields, up to and including the blank line.
    const std::string& head() const { return m_head; }
    // The body, chunked transfer coding removed.
    const std::string& body() const { return m_body; }

private:
    enum class BodyMode { None, Length, Chunked, UntilClose };
    enum class ChunkStep { SizeLine, Data, DataEnd, Trailer };

    void parseHead();
    void feedBody(const char* data, size_t len);
    void feedChunked(const char* data, size_t len);
    bool appendBody(const char* data, size_t len);

    size_t m_headLimit;
    size_t m_bodyLimit;
    State m_state = State::Head;
    int m_status = 0;
    std::string m_head;
    std::string m_body;
    BodyMode m_mode = BodyMode::None;
    size_t m_remaining = 0;  // Length: body bytes still due; Chunked: bytes left in this chunk
    ChunkStep m_chunkStep = ChunkStep::SizeLine;
    std::string m_line;      // the chunk size or trailer line being read
};

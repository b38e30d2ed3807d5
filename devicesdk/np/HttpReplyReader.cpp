/*
 * Works as a state machine over one HTTP answer. feed() gathers bytes in m_head until the blank
 * line, parseHead() then sets the status and the way the body is framed, and the rest of that feed
 * and later feeds pass through feedBody() and, for chunked answers, feedChunked(). Progress is
 * kept in members, so the answer may be cut at any byte. Once m_state is neither Head nor Body,
 * feed() and finish() just return it, so a reader serves one answer.
 */
#include "devicesdk/np/HttpReplyReader.h"
#include "base/SdkUtil.h"

#include "devicesdk/np/HttpFields.h"

#include <cstring>
#include <string_view>

namespace {

// Longest chunk-size or trailer line accepted.
constexpr size_t kMaxLine = 4096;


// Returns a view into the caller's storage, so the result is valid only while that text is
// unchanged. A carriage return is stripped at the end only, because lines are split at the line
// feed and may still carry it.
std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

HttpReplyReader::HttpReplyReader(size_t headLimit, size_t bodyLimit)
    : m_headLimit(headLimit), m_bodyLimit(bodyLimit)
{
}

HttpReplyReader::State HttpReplyReader::feed(const char* data, size_t len)
{
    if (m_state == State::Head) {
        // Look for the blank line in the new bytes together with the last three old ones.
        const size_t oldSize = m_head.size();
        const size_t room = m_headLimit - oldSize;  // oldSize never exceeds the limit
        const size_t take = len < room ? len : room;
        m_head.append(data, take);
        // Stepping back three bytes finds a terminator split between feeds: with "\r\n\r" at the
        // end of the old bytes and "\n" first in the new ones, the match starts at oldSize - 3.
        const size_t from = oldSize >= 3 ? oldSize - 3 : 0;
        size_t endCrlf = m_head.find("\r\n\r\n", from);
        size_t endLf = m_head.find("\n\n", from);
        size_t headEnd = std::string::npos;
        if (endCrlf != std::string::npos)
            headEnd = endCrlf + 4;
        // The earlier terminator wins, since body bytes in the same feed may contain the other
        // one. If CRLF CRLF is at 40 and "\n\n" at 60, headEnd stays 44 because 62 is not below
        // it.
        if (endLf != std::string::npos && (headEnd == std::string::npos || endLf + 2 < headEnd))
            headEnd = endLf + 2;
        if (headEnd == std::string::npos) {
            // A head that fills the limit exactly is accepted if its blank line is inside; without
            // one there is no room left to find it.
            if (take < len || m_head.size() >= m_headLimit)
                m_state = State::TooLarge;
            return m_state;
        }
        // Bytes of this feed past the head belong to the body.
        const size_t consumedFromFeed = headEnd - oldSize;
        // The body is taken from data and not from m_head, so bytes that did not fit in the head
        // limit are not lost. With oldSize 100, headEnd 120 and a feed of 50 bytes, 20 belong to
        // the head and 30 go to feedBody().
        m_head.resize(headEnd);
        parseHead();
        if (m_state == State::Body)
            feedBody(data + consumedFromFeed, len - consumedFromFeed);
        return m_state;
    }
    if (m_state == State::Body)
        feedBody(data, len);
    return m_state;
}

// Only a body delimited by the close can end well here, even an empty one. A Content-Length or
// chunked body still in progress is cut short, and a state that was already final is kept.
HttpReplyReader::State HttpReplyReader::finish()
{
    if (m_state == State::Body && m_mode == BodyMode::UntilClose)
        m_state = State::Complete;
    else if (m_state == State::Head || m_state == State::Body)
        m_state = State::Truncated;
    return m_state;
}

void HttpReplyReader::parseHead()
{
    // Status line: HTTP/<digit>.<digit> SP <3 digits>
    const std::string_view head(m_head);
    // The size test comes first because the checks below read up to index 11.
    if (head.size() < 12 || head.compare(0, 5, "HTTP/") != 0 || head[6] != '.' || head[8] != ' ') {
        m_state = State::Malformed;
        return;
    }
    int status = 0;
    for (int i = 9; i < 12; ++i) {
        if (head[i] < '0' || head[i] > '9') {
            m_state = State::Malformed;
            return;
        }
        status = status * 10 + (head[i] - '0');
    }
    // Refuses a status with more than three digits, such as "HTTP/1.1 2000".
    if (head.size() > 12 && head[12] != ' ' && head[12] != '\r' && head[12] != '\n') {
        m_state = State::Malformed;
        return;
    }
    // Set only after the whole status line passed, so headDone() stays false for an answer that is
    // not HTTP. A bad field further down still leaves the status readable.
    m_status = status;

    bool haveLength = false;
    size_t length = 0;
    bool chunked = false;
    size_t pos = head.find('\n') + 1;
    while (pos < head.size()) {
        size_t end = head.find('\n', pos);
        if (end == std::string_view::npos)
            end = head.size();
        const std::string_view line = head.substr(pos, end - pos);
        pos = end + 1;
        const size_t colon = line.find(':');
        // Also skips the blank line that ends the head.
        if (colon == std::string_view::npos)
            continue;
        const std::string_view name = trim(line.substr(0, colon));
        const std::string_view value = trim(line.substr(colon + 1));
        if (equalsNoCase(name, "Content-Length")) {
            // At most 18 digits keeps the value below 10^18, so the multiplication below cannot
            // overflow a 64-bit size_t.
            if (value.empty() || value.size() > 18) {
                m_state = State::Malformed;
                return;
            }
            size_t v = 0;
            for (char c : value) {
                if (c < '0' || c > '9') {
                    m_state = State::Malformed;
                    return;
                }
                v = v * 10 + static_cast<size_t>(c - '0');
            }
            // A repeated field with the same number is accepted.
            if (haveLength && v != length) {
                m_state = State::Malformed;  // two lengths that disagree
                return;
            }
            haveLength = true;
            length = v;
        } else if (equalsNoCase(name, "Transfer-Encoding")) {
            // Only the last coding frames the body.
            const size_t comma = value.rfind(',');
            const std::string_view last = trim(comma == std::string_view::npos ? value : value.substr(comma + 1));
            // "gzip, chunked" gives true and "chunked, gzip" false. With several such fields the
            // last one decides.
            chunked = equalsNoCase(last, "chunked");
        }
    }

    // These statuses have no body, so a Content-Length sent with them must not make the reader
    // wait for bytes.
    if ((m_status >= 100 && m_status < 200) || m_status == 204 || m_status == 304) {
        m_state = State::Complete;
        return;
    }
    m_state = State::Body;
    // Chunked framing takes precedence over a Content-Length, which is then not used at all.
    if (chunked) {
        m_mode = BodyMode::Chunked;
        m_chunkStep = ChunkStep::SizeLine;
    } else if (haveLength) {
        // Checked before the reserve below, so an announced length beyond the limit never leads to
        // an allocation.
        if (length > m_bodyLimit) {
            m_state = State::TooLarge;
            return;
        }
        m_mode = BodyMode::Length;
        m_remaining = length;
        m_body.reserve(length);
        if (length == 0)
            m_state = State::Complete;
    } else {
        m_mode = BodyMode::UntilClose;
    }
}

bool HttpReplyReader::appendBody(const char* data, size_t len)
{
    // Written as a subtraction because a sum could wrap; m_body never grows past the limit, so the
    // difference cannot. A piece that does not fit is refused whole, not appended in part.
    if (len > m_bodyLimit - m_body.size()) {
        m_state = State::TooLarge;
        return false;
    }
    m_body.append(data, len);
    return true;
}

void HttpReplyReader::feedBody(const char* data, size_t len)
{
    switch (m_mode) {
    case BodyMode::Length: {
        // Bytes beyond the announced length are dropped.
        const size_t take = len < m_remaining ? len : m_remaining;
        if (!appendBody(data, take))
            return;
        m_remaining -= take;
        if (m_remaining == 0)
            m_state = State::Complete;
        return;
    }
    case BodyMode::UntilClose:
        appendBody(data, len);
        return;
    case BodyMode::Chunked:
        feedChunked(data, len);
        return;
    case BodyMode::None:
        return;
    }
}

// Takes "4\r\nWiki\r\n0\r\n\r\n" as follows: SizeLine reads 4, Data appends "Wiki", DataEnd takes
// the line end, size 0 leads to Trailer, and the empty line there completes the answer.
// m_chunkStep, m_remaining and m_line carry the position from one feed to the next.
void HttpReplyReader::feedChunked(const char* data, size_t len)
{
    size_t i = 0;
    while (i < len && m_state == State::Body) {
        switch (m_chunkStep) {
        case ChunkStep::SizeLine:
        case ChunkStep::Trailer: {
            const char* nl = static_cast<const char*>(std::memchr(data + i, '\n', len - i));
            const size_t upto = nl ? static_cast<size_t>(nl - data) : len;
            // Counts what earlier feeds left in m_line too, so a line arriving in small pieces
            // meets the same limit.
            if (m_line.size() + (upto - i) > kMaxLine) {
                m_state = State::Malformed;
                return;
            }
            m_line.append(data + i, upto - i);
            i = upto;
            if (!nl)
                return;
            ++i;  // the line feed
            std::string_view line = trim(m_line);
            if (m_chunkStep == ChunkStep::Trailer) {
                if (line.empty())
                    m_state = State::Complete;
                m_line.clear();
                break;
            }
            // chunk-size [; extensions]
            const size_t semi = line.find(';');
            if (semi != std::string_view::npos)
                line = trim(line.substr(0, semi));
            // 15 hex digits are 60 bits, which a 64-bit size_t holds without overflow.
            if (line.empty() || line.size() > 15) {
                m_state = State::Malformed;
                return;
            }
            size_t size = 0;
            for (char c : line) {
                const int h = sdkutil::HexDigitValue(c);
                if (h < 0) {
                    m_state = State::Malformed;
                    return;
                }
                size = size * 16 + static_cast<size_t>(h);
            }
            // Must come after the parsing, as line is a view into m_line, and before DataEnd,
            // which expects it empty.
            m_line.clear();
            if (size == 0) {
                m_chunkStep = ChunkStep::Trailer;
            } else if (size > m_bodyLimit - m_body.size()) {
                // Refused as soon as the size is announced: with a limit of 100 and 90 bytes
                // stored, a chunk of "10" (16 bytes) ends here before its data is read.
                m_state = State::TooLarge;
                return;
            } else {
                m_remaining = size;
                m_chunkStep = ChunkStep::Data;
            }
            break;
        }
        case ChunkStep::Data: {
            const size_t take = len - i < m_remaining ? len - i : m_remaining;
            if (!appendBody(data + i, take))
                return;
            i += take;
            m_remaining -= take;
            if (m_remaining == 0)
                m_chunkStep = ChunkStep::DataEnd;
            break;
        }
        // m_line serves as the mark that the CR was seen, so CR and LF may come in different feeds
        // and a second CR is malformed.
        case ChunkStep::DataEnd:
            // CR LF (or a bare LF) after the chunk data.
            if (data[i] == '\r' && m_line.empty()) {
                m_line.push_back('\r');
                ++i;
            } else if (data[i] == '\n') {
                m_line.clear();
                m_chunkStep = ChunkStep::SizeLine;
                ++i;
            } else {
                m_state = State::Malformed;
                return;
            }
            break;
        }
    }
}

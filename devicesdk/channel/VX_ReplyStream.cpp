/*
 * Cuts the received bytes into answers: feed() appends to m_buf, reads heads from the front and
 * hands whole payloads to the sink, inflated where the product from onHead() calls for it.
 * Unfinished bytes stay in m_buf between calls, and wanted() turns them into the size of the next
 * read. reset() belongs before a new session, or stale bytes would precede its first head.
 */
#include "devicesdk/channel/VX_ReplyStream.h"

namespace {
constexpr uint16_t kCmdSnapshot = 0x6015;
}

void VX_ReplyStream::reset()
{
    m_buf.clear();
    m_headSeen = false;
}

size_t VX_ReplyStream::wanted() const
{
    // feed() leaves either less than a head, or a head with a good magic and part of its payload.
    if (m_buf.size() < size_t(vxcmd::kHeadSize))
        return size_t(vxcmd::kHeadSize) - m_buf.size();
    const vxcmd::CommandHead head = vxcmd::UnpackHead(reinterpret_cast<const uint8_t*>(m_buf.data()));
    const size_t total = size_t(vxcmd::kHeadSize) + head.length;
    // With a 100-byte payload announced and 30 bytes of it in, this gives 70; the 1 keeps a reader
    // from asking for zero bytes.
    return total > m_buf.size() ? total - m_buf.size() : 1;
}

void VX_ReplyStream::feed(const uint8_t* data, size_t n, Sink& sink)
{
    if (data && n > 0)
        m_buf.append(reinterpret_cast<const char*>(data), n);
    size_t pos = 0;
    for (;;) {
        if (m_buf.size() - pos < size_t(vxcmd::kHeadSize))
            break;
        const uint8_t* p = reinterpret_cast<const uint8_t*>(m_buf.data() + pos);
        const vxcmd::CommandHead head = vxcmd::UnpackHead(p);
        if (head.magic != vxcmd::kMagic) {
            ++pos;
            ++m_skipped;
            continue;
        }
        // m_headSeen outlives the call, so a payload arriving in several feeds announces its head
        // once.
        if (!m_headSeen) {
            m_product = sink.onHead(head);
            m_headSeen = true;
        }
        const size_t total = size_t(vxcmd::kHeadSize) + head.length;
        if (m_buf.size() - pos < total)
            break;
        std::string payload = m_buf.substr(pos + size_t(vxcmd::kHeadSize), head.length);
        pos += total;
        m_headSeen = false;
        if (head.length == 0)
            continue;
        if (head.command != kCmdSnapshot && vxcmd::IsCompressedFamily(m_product)) {
            std::string plain;
            const int rc = vxcmd::DecodeCompressed(reinterpret_cast<const uint8_t*>(payload.data()),
                int(payload.size()), m_maxInflated, &plain);
            if (rc == -2) {
                sink.onDropped(head.command);
                continue;
            }
            payload.swap(plain);  // empty when it could not be inflated
        }
        const int len = int(payload.size());
        payload.push_back('\0');
        sink.onAnswer(head.command, &payload[0], len);
    }
    m_buf.erase(0, pos);
}

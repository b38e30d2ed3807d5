/*
 * Gives a closed fragmented recording one ordinary movie index without moving a sample.
 * Finisher::run scans the boxes on disk, pairs each sample with the packet note it came from, and
 * replays the notes into a second muxer whose output goes to a VirtualFile. That yields an
 * ordinary header and movie box, which rewrite() puts into the real file. Each step uses the
 * result of the one before it, and the file is only read until rewrite() starts, so an earlier
 * failure leaves it unchanged.
 */
#include "media/VX_MP4/Mp4Finish.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
}

#include "media/VX_MP4/Mp4Fragments.h"
#include "base/WireBytes.h"

namespace {

// The ordinary muxer's output: positions are followed, bytes are kept only while capturing (its
// header, then its index).
struct VirtualFile {
    // Where the muxer believes it is in the file. buildIndex moves it to each sample's real offset
    // before handing over the packet.
    int64_t pos = 0;
    bool capture = false;
    // File position of bytes[0]. Writes that end at or before it are dropped even while capturing.
    int64_t base = 0;
    std::vector<uint8_t> bytes; // what was written at base and after, while capturing

    static int write(void* opaque, uint8_t* buf, int size)
    {
        auto* v = static_cast<VirtualFile*>(opaque);
        // Keeps only the part at or after base. With base 100, pos 90 and size 30, skip is 10 and
        // the last 20 bytes land at index 0.
        if (v->capture && v->pos + size > v->base) {
            const int64_t skip = std::max<int64_t>(0, v->base - v->pos);
            const size_t at = size_t(v->pos + skip - v->base);
            // The buffer grows but never shrinks, so when the muxer seeks back to patch a box
            // size, the bytes behind the patch survive.
            if (v->bytes.size() < at + size_t(size - skip))
                v->bytes.resize(at + size_t(size - skip));
            std::memcpy(v->bytes.data() + at, buf + skip, size_t(size - skip));
        }
        v->pos += size;
        return size;
    }
    static int64_t seek(void* opaque, int64_t offset, int whence)
    {
        auto* v = static_cast<VirtualFile*>(opaque);
        // AVSEEK_FORCE is a flag that can be combined with whence, so it is masked off first. A
        // size query ends in the default case.
        switch (whence & ~AVSEEK_FORCE) {
        case SEEK_SET: v->pos = offset; return v->pos;
        case SEEK_CUR: v->pos += offset; return v->pos;
        default: return -1; // no size to tell: the muxer does not need one
        }
    }
};

// One sample ready for replay: its place on disk, its stream, and in note the index of its packet
// in m_notes.
struct Placed {
    uint64_t offset;
    uint32_t size;
    int stream;
    size_t note;
};

// pwrite may take fewer bytes than asked, so pointer, count and offset advance together until
// nothing is left. A zero result counts as failure, or the loop could spin without progress. After
// false, part of the data may already be in the file.
bool writeAll(int fd, const uint8_t* p, size_t n, uint64_t at)
{
    while (n > 0) {
        const ssize_t w = pwrite(fd, p, n, off_t(at));
        if (w <= 0)
            return false;
        p += w;
        n -= size_t(w);
        at += uint64_t(w);
    }
    return true;
}

// State of one conversion. The path, fragment context and notes belong to the caller and must
// outlive this object; the descriptor, second muxer and packet are its own, so run() can return at
// any step and leave the release to the destructor.
class Finisher {
public:
    Finisher(const std::string& path, const AVFormatContext* frag, const std::vector<Mp4PacketNote>& notes)
        : m_path(path), m_frag(frag), m_notes(notes)
    {
    }
    ~Finisher()
    {
        if (m_out) {
            // avformat_free_context does not free a custom I/O context, so that goes first. Its
            // buffer is reached through pb because FFmpeg may have replaced the one passed in.
            if (m_out->pb) {
                av_freep(&m_out->pb->buffer);
                avio_context_free(&m_out->pb);
            }
            avformat_free_context(m_out);
        }
        av_packet_free(&m_pkt);
        if (m_fd >= 0)
            ::close(m_fd);
    }

    int run()
    {
        m_fd = ::open(m_path.c_str(), O_RDWR | O_CLOEXEC);
        struct stat st {};
        if (m_fd < 0 || fstat(m_fd, &st) != 0)
            return -1;
        // The length before anything is appended: the new index goes here, and a failed append is
        // cut back to here.
        m_size = uint64_t(st.st_size);
        const size_t nStreams = m_frag->nb_streams;
        const mp4::ReadAt read = [this](uint64_t at, uint8_t* out, size_t len) {
            return pread(m_fd, out, len, off_t(at)) == ssize_t(len);
        };
        // Later steps address boxes[0] and boxes[1] by position, so the file must begin with
        // exactly these two.
        if (!mp4::ScanFragments(read, m_size, nStreams, &m_layout) || m_layout.boxes.size() < 2 ||
            m_layout.boxes[0].type != mp4::fourCC("ftyp") || m_layout.boxes[1].type != mp4::fourCC("moov"))
            return -1;
        if (!placeSamples())
            return -1;
        const int rc = buildIndex();
        if (rc != 0)
            return rc;
        return rewrite();
    }

private:
    // Pairs the n-th sample of each track on disk with the n-th packet of its stream.
    bool placeSamples()
    {
        // Packet indices per stream in hand-over order. Notes for streams 0, 1, 0 give {0, 2} and
        // {1}.
        std::vector<std::vector<size_t>> perStream(m_frag->nb_streams);
        for (size_t i = 0; i < m_notes.size(); ++i) {
            const int s = m_notes[i].stream;
            if (s < 0 || size_t(s) >= perStream.size())
                return false;
            perStream[size_t(s)].push_back(i);
        }
        for (size_t s = 0; s < perStream.size(); ++s) {
            const auto& samples = m_layout.tracks[s];
            // Samples and packets are matched by position alone, so one missing entry would give
            // every later sample the wrong times. Unequal counts therefore refuse the file.
            if (samples.size() != perStream[s].size())
                return false;
            for (size_t k = 0; k < samples.size(); ++k)
                m_placed.push_back(Placed{samples[k].offset, samples[k].size, int(s), perStream[s][k]});
        }
        // The loop above appended one stream after another; sorting restores the order on disk, so
        // the replay moves forward through the file.
        std::sort(m_placed.begin(), m_placed.end(), [](const Placed& a, const Placed& b) { return a.offset < b.offset; });
        return !m_placed.empty();
    }

    int buildIndex()
    {
        if (avformat_alloc_output_context2(&m_out, const_cast<AVOutputFormat*>(m_frag->oformat), nullptr, nullptr) < 0 ||
            !m_out)
            return -1;
        for (unsigned i = 0; i < m_frag->nb_streams; ++i) {
            const AVStream* fs = m_frag->streams[i];
            AVStream* ns = avformat_new_stream(m_out, nullptr);
            if (!ns || avcodec_parameters_copy(ns->codecpar, fs->codecpar) < 0)
                return -1;
            // Only a hint: avformat_write_header may choose another time base, which is why packet
            // times are rescaled below.
            ns->time_base = fs->time_base;
            if (fs->codecpar->codec_id == AV_CODEC_ID_H264 && !useFileAvcC(ns))
                return -1;
        }
        auto* buf = static_cast<uint8_t*>(av_malloc(4096));
        if (!buf)
            return -1;
        // From here on the context holds buf, so it is freed separately only when this allocation
        // fails.
        m_out->pb = avio_alloc_context(buf, 4096, 1, &m_virtual, nullptr, &VirtualFile::write, &VirtualFile::seek);
        if (!m_out->pb) {
            av_free(buf);
            return -1;
        }
        // Sample bytes go straight to the callback, which only counts them.
        m_out->pb->direct = 1;
        m_pkt = av_packet_alloc();
        if (!m_pkt)
            return -1;

        m_virtual.capture = true;
        m_virtual.base = 0;
        if (avformat_write_header(m_out, nullptr) < 0)
            return -1;
        // Header bytes still in the I/O buffer have not reached the callback, and m_head would
        // lack them without the flush.
        avio_flush(m_out->pb);
        m_head = m_virtual.bytes;
        m_virtual.capture = false;
        m_virtual.bytes.clear();

        uint32_t largest = 0;
        for (const auto& p : m_placed)
            largest = std::max(largest, p.size);
        // One zero-filled buffer as long as the largest sample serves all packets, since only
        // sizes and positions end up in the index.
        std::vector<uint8_t> blank(size_t(largest) + AV_INPUT_BUFFER_PADDING_SIZE, 0);
        for (const auto& p : m_placed) {
            const Mp4PacketNote& n = m_notes[p.note];
            const AVRational from = m_frag->streams[p.stream]->time_base;
            const AVRational to = m_out->streams[p.stream]->time_base;
            // The muxer records the current position as the sample's offset, so it has to be set
            // before every packet. This also skips the fragment indexes lying between samples.
            if (avio_seek(m_out->pb, int64_t(p.offset), SEEK_SET) < 0)
                return -1;
            m_pkt->data = blank.data();
            m_pkt->size = int(p.size);
            m_pkt->stream_index = p.stream;
            // For example, pts 40 in a 1/1000 time base becomes 3600 in 1/90000.
            m_pkt->pts = av_rescale_q(n.pts, from, to);
            m_pkt->dts = av_rescale_q(n.dts, from, to);
            m_pkt->duration = av_rescale_q(n.duration, from, to);
            m_pkt->flags = n.flags;
            // The interleaving variant could hold a packet back and write it at a position meant
            // for another sample.
            if (av_write_frame(m_out, m_pkt) < 0)
                return -1;
        }
        avio_flush(m_out->pb);
        m_virtual.capture = true;
        // Capture begins where the last sample ends, so a patch the trailer makes further forward,
        // such as the media box size, is not kept. The movie box can later be stored elsewhere
        // because its sample offsets count from the start of the file.
        m_virtual.base = avio_tell(m_out->pb);
        if (av_write_trailer(m_out) < 0)
            return -1;
        avio_flush(m_out->pb);
        m_index = std::move(m_virtual.bytes);
        return m_index.size() >= 8 && lv::readBE32(m_index.data() + 4) == mp4::fourCC("moov") ? 0 : -1;
    }

    // The fragments' decoder configuration, read back from the file, so the ordinary index carries
    // the same record and takes the samples as they are (length-prefixed) rather than as Annex B.
    bool useFileAvcC(AVStream* ns)
    {
        const mp4::TopBox& moov = m_layout.boxes[1];
        // Limits the allocation below and keeps size - 8 from wrapping.
        if (moov.size > (4u << 20) || moov.size < 8)
            return false;
        std::vector<uint8_t> bytes(size_t(moov.size - 8));
        if (pread(m_fd, bytes.data(), bytes.size(), off_t(moov.offset + 8)) != ssize_t(bytes.size()))
            return false;
        std::vector<uint8_t> avcC;
        // Version 1 in the first byte is also how the muxer tells this record from Annex B
        // parameter sets.
        if (!mp4::FindAvcC(bytes.data(), bytes.size(), &avcC) || avcC.empty() || avcC[0] != 1)
            return false;
        // codecpar owns its extradata and frees it with av_free, so the copied record is released
        // and the new one comes from FFmpeg's allocator, with the zeroed padding FFmpeg requires.
        av_freep(&ns->codecpar->extradata);
        ns->codecpar->extradata = static_cast<uint8_t*>(av_mallocz(avcC.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!ns->codecpar->extradata)
            return false;
        std::memcpy(ns->codecpar->extradata, avcC.data(), avcC.size());
        ns->codecpar->extradata_size = int(avcC.size());
        return true;
    }

    int rewrite()
    {
        // 1. The full index at the end. A full disk leaves the file as it was.
        if (!writeAll(m_fd, m_index.data(), m_index.size(), m_size)) {
            if (ftruncate(m_fd, off_t(m_size)) != 0) {
                // The fragments stay readable; a reader stops at the first box that does not fit.
            }
            return -1;
        }
        // 2. Every fragment index (and the random-access table) becomes free space.
        static const uint8_t freeType[4] = {'f', 'r', 'e', 'e'};
        // Starts behind ftyp and the leading moov, which step 3 handles. Only the four type bytes
        // change; the sizes stay, so a reader still steps from box to box up to the appended
        // index. Media boxes keep their type because that index points into them.
        for (size_t i = 2; i < m_layout.boxes.size(); ++i) {
            const mp4::TopBox& b = m_layout.boxes[i];
            if (b.type != mp4::fourCC("mdat") && !writeAll(m_fd, freeType, 4, b.offset + 4))
                return -1;
        }
        // 3. The head: the ordinary file type, then the empty movie box as free space.
        const uint64_t headEnd = m_layout.boxes[1].offset + m_layout.boxes[1].size;
        std::vector<uint8_t> head;
        if (m_head.size() >= 8 && lv::readBE32(m_head.data() + 4) == mp4::fourCC("ftyp")) {
            const uint32_t ftypSize = lv::readBE32(m_head.data());
            // The new ftyp and an 8-byte free header must fit in front of headEnd, and the free
            // size must fit 32 bits. With ftyp 32 bytes long and headEnd 1200, the free box starts
            // at 32 with size 1168 and ends exactly where the next box begins.
            if (ftypSize >= 8 && ftypSize <= m_head.size() && ftypSize + 8 <= headEnd && headEnd < 0xFFFFFFFFu) {
                head.assign(m_head.begin(), m_head.begin() + ftypSize);
                uint8_t freeBox[8];
                lv::writeBE32(freeBox, uint32_t(headEnd - ftypSize));
                std::memcpy(freeBox + 4, freeType, 4);
                head.insert(head.end(), freeBox, freeBox + 8);
            }
        }
        // Without a usable new ftyp the old one stays, and changing the type of the leading moov
        // is enough to hide it.
        if (head.empty())
            return writeAll(m_fd, freeType, 4, m_layout.boxes[1].offset + 4) ? 0 : -1;
        return writeAll(m_fd, head.data(), head.size(), 0) ? 0 : -1;
    }

    const std::string& m_path;
    const AVFormatContext* m_frag;
    const std::vector<Mp4PacketNote>& m_notes;
    int m_fd = -1;
    uint64_t m_size = 0;
    mp4::FragmentLayout m_layout;
    std::vector<Placed> m_placed;
    AVFormatContext* m_out = nullptr;
    AVPacket* m_pkt = nullptr;
    VirtualFile m_virtual;
    std::vector<uint8_t> m_head;  // the ordinary muxer's header: file type box first
    std::vector<uint8_t> m_index; // its movie box
};

} // namespace

int Mp4FinishFragments(const std::string& path, const AVFormatContext* frag, const std::vector<Mp4PacketNote>& notes)
{
    Finisher f(path, frag, notes);
    return f.run();
}

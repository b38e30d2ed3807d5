/*
 * Locates samples and decoder configuration by walking boxes, each a big-endian size, a
 * four-character type and contents. ScanFragments reads the top-level headers through the callback
 * and loads only moof boxes whole; forEachChild splits those in memory, and scanTraf turns each
 * track's header and runs into sample spans. FindAvcC uses the same child walk recursively on a
 * movie box. A box size is checked against the bytes left before the walk steps over it, and a
 * failed scan can leave the layout partly filled.
 */
#include "media/VX_MP4/Mp4Fragments.h"

#include "base/WireBytes.h"

namespace mp4 {

namespace {

using lv::readBE32;

uint64_t readBE64(const uint8_t* p) { return (uint64_t(readBE32(p)) << 32) | readBE32(p + 4); }

// A box inside a parent held in memory: [body, end) is its contents after the header.
struct Child {
    uint32_t type;
    const uint8_t* body;
    const uint8_t* end;
};

// Calls visit for each child box in [p, end); false when one runs past end.
template <typename Visit>
bool forEachChild(const uint8_t* p, const uint8_t* end, Visit visit)
{
    while (p < end) {
        if (end - p < 8)
            return false;
        uint64_t size = readBE32(p);
        const uint32_t type = readBE32(p + 4);
        size_t header = 8;
        // Size 1 means a 64-bit size follows the type; size 0 means the box reaches to the end of
        // its parent.
        if (size == 1) {
            if (end - p < 16)
                return false;
            size = readBE64(p + 8);
            header = 16;
        } else if (size == 0) {
            size = uint64_t(end - p);
        }
        // A size smaller than its own header would put body past the box end. Passing this check
        // also means p advances by at least 8 bytes.
        if (size < header || size > uint64_t(end - p))
            return false;
        // A false from visit ends the walk and becomes the result. scanTraf uses it to report
        // damage, FindAvcC merely to stop early.
        if (!visit(Child{type, p + header, p + size}))
            return false;
        p += size;
    }
    return true;
}

// One track fragment: its header's defaults, then each run's samples placed from the base offset.
bool scanTraf(const Child& traf, uint64_t moofOffset, size_t maxTracks, uint64_t fileSize, FragmentLayout* out)
{
    uint32_t trackId = 0;
    // Unless the header states a base, data offsets count from the first byte of the moof box, its
    // header included.
    uint64_t base = moofOffset;
    uint32_t defaultSize = 0;
    bool haveHeader = false;
    uint64_t next = 0; // where a run without its own data offset continues
    bool ok = forEachChild(traf.body, traf.end, [&](const Child& c) {
        const size_t len = size_t(c.end - c.body);
        if (c.type == fourCC("tfhd")) {
            if (len < 8)
                return false;
            // The low 24 bits tell which optional fields follow, in this fixed order. Fields not
            // needed here must still be stepped over: flags 0x12 put the default size at 8 + 4 =
            // 12.
            const uint32_t flags = readBE32(c.body) & 0xFFFFFF;
            trackId = readBE32(c.body + 4);
            size_t at = 8;
            auto need = [&](size_t n) { return at + n <= len; };
            if (flags & 0x1) {
                if (!need(8))
                    return false;
                base = readBE64(c.body + at);
                at += 8;
            }
            if (flags & 0x2)
                at += 4;
            if (flags & 0x8)
                at += 4;
            if (flags & 0x10) {
                if (!need(4))
                    return false;
                defaultSize = readBE32(c.body + at);
                at += 4;
            }
            // The ID later indexes tracks as trackId - 1, so 0 and anything above maxTracks must
            // be refused here.
            if (trackId == 0 || trackId > maxTracks)
                return false;
            haveHeader = true;
            next = base;
            return true;
        }
        if (c.type != fourCC("trun"))
            return true;
        // A run relies on the track ID, base and default size from tfhd, so that box has to come
        // first.
        if (!haveHeader || len < 8)
            return false;
        const uint32_t flags = readBE32(c.body) & 0xFFFFFF;
        const uint32_t count = readBE32(c.body + 4);
        size_t at = 8;
        uint64_t pos = next;
        if (flags & 0x1) {
            if (at + 4 > len)
                return false;
            // The offset is signed. 0xFFFFFFF8 is read as -8, and the unsigned addition wraps so
            // that base 1000 gives 992. A result outside the file is caught when a sample is
            // placed.
            pos = base + uint64_t(int64_t(int32_t(readBE32(c.body + at))));
            at += 4;
        }
        if (flags & 0x4)
            at += 4;
        // Each of these flags adds one 4-byte field to every sample entry, so flags 0x301 give 8
        // bytes per sample. Zero means the samples rely on defaults alone.
        const size_t per = ((flags & 0x100) ? 4 : 0) + ((flags & 0x200) ? 4 : 0) + ((flags & 0x400) ? 4 : 0) +
                           ((flags & 0x800) ? 4 : 0);
        // Dividing the remaining length avoids the overflow that count * per could have with a
        // huge count.
        if (at > len || (per && count > (len - at) / per))
            return false;
        auto& samples = out->tracks[trackId - 1];
        for (uint32_t i = 0; i < count; ++i) {
            const uint8_t* s = c.body + at + size_t(i) * per;
            if (flags & 0x100)
                s += 4;
            const uint32_t size = (flags & 0x200) ? readBE32(s) : defaultSize;
            // Comparing with fileSize - pos avoids overflow in pos + size. Refusing zero sizes
            // also bounds the loop when per is 0: each sample moves pos on, so a false count soon
            // meets the end of the file.
            if (size == 0 || pos > fileSize || size > fileSize - pos)
                return false;
            samples.push_back(SampleSpan{pos, size});
            pos += size;
        }
        // A following run without its own offset continues directly behind this one.
        next = pos;
        return true;
    });
    return ok;
}

} // namespace

bool ScanFragments(const ReadAt& read, uint64_t fileSize, size_t maxTracks, FragmentLayout* out)
{
    out->boxes.clear();
    // One list per possible track, so scanTraf can index by ID and a track without samples keeps
    // an empty list.
    out->tracks.assign(maxTracks, {});
    uint64_t at = 0;
    std::vector<uint8_t> moof;
    while (at < fileSize) {
        if (fileSize - at < 8)
            return false;
        uint8_t h[16];
        if (!read(at, h, 8))
            return false;
        uint64_t size = readBE32(h);
        const uint32_t type = readBE32(h + 4);
        uint64_t header = 8;
        if (size == 1) {
            if (fileSize - at < 16 || !read(at + 8, h + 8, 8))
                return false;
            size = readBE64(h + 8);
            header = 16;
        } else if (size == 0) {
            size = fileSize - at;
        }
        // The lower bound guarantees progress, the upper one keeps at from passing fileSize.
        if (size < header || size > fileSize - at)
            return false;
        out->boxes.push_back(TopBox{at, size, type});
        if (type == fourCC("moof")) {
            // A fragment index is a few hundred bytes per track; anything huge is not ours.
            if (size > (16u << 20))
                return false;
            moof.resize(size_t(size - header));
            if (!read(at + header, moof.data(), moof.size()))
                return false;
            const uint64_t moofOffset = at;
            const bool ok = forEachChild(moof.data(), moof.data() + moof.size(), [&](const Child& c) {
                // Children other than traf are accepted without a look; a failing traf ends the
                // whole scan.
                return c.type != fourCC("traf") || scanTraf(c, moofOffset, maxTracks, fileSize, out);
            });
            if (!ok)
                return false;
        }
        at += size;
    }
    return true;
}

} // namespace mp4

namespace mp4 {

bool FindAvcC(const uint8_t* moov, size_t len, std::vector<uint8_t>* out)
{
    // moov > trak > mdia > minf > stbl > stsd > avc1 > avcC. A sample description table has 8
    // bytes (version, flags, entry count) before its entries, and a visual sample entry 78 bytes of
    // fixed fields before its child boxes.
    bool found = false;
    std::function<void(const uint8_t*, const uint8_t*)> walk = [&](const uint8_t* p, const uint8_t* end) {
        // The walk's result is ignored: a damaged branch just ends, and found alone decides what
        // the caller hears.
        forEachChild(p, end, [&](const Child& c) {
            const size_t n = size_t(c.end - c.body);
            if (c.type == fourCC("trak") || c.type == fourCC("mdia") || c.type == fourCC("minf") ||
                c.type == fourCC("stbl")) {
                walk(c.body, c.end);
            } else if (c.type == fourCC("stsd") && n > 8) {
                walk(c.body + 8, c.end);
            } else if (c.type == fourCC("avc1") && n > 78) {
                walk(c.body + 78, c.end);
            } else if (c.type == fourCC("avcC") && !found) {
                out->assign(c.body, c.end);
                found = true;
            }
            // After a hit, each enclosing level also sees found set and stops, so a later track
            // cannot replace the first record.
            return !found;
        });
    };
    walk(moov, moov + len);
    return found;
}

} // namespace mp4

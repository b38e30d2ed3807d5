#pragma once
// The layout of a fragmented recording as it lies on disk: where its top-level boxes are and where
// every sample of every track landed. The writer reads it back at close to give the finished file
// one ordinary index. No FFmpeg here: bytes come through a read-at-offset callback.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace mp4 {

struct TopBox {
    uint64_t offset;
    uint64_t size;   // header included
    uint32_t type;   // four characters, big-endian
};

struct SampleSpan {
    uint64_t offset;
    uint32_t size;
};

struct FragmentLayout {
    std::vector<TopBox> boxes;
    // Samples per track in file order; index = track ID - 1.
    std::vector<std::vector<SampleSpan>> tracks;
};

constexpr uint32_t fourCC(const char (&s)[5])
{
    return (uint32_t(uint8_t(s[0])) << 24) | (uint32_t(uint8_t(s[1])) << 16) | (uint32_t(uint8_t(s[2])) << 8) |
           uint32_t(uint8_t(s[3]));
}

// Reads exactly len bytes at offset into out; false when that many are not there.
using ReadAt = std::function<bool(uint64_t offset, uint8_t* out, size_t len)>;

// Walks the top-level boxes of a file of fileSize bytes and the track runs of every movie fragment.
// False when a box runs past the end of the file, a fragment index is damaged, a track ID is outside
// 1..maxTracks, or a sample lies outside the file: such a file is left as it is.
bool ScanFragments(const ReadAt& read, uint64_t fileSize, size_t maxTracks, FragmentLayout* out);

} // namespace mp4

namespace mp4 {

// The decoder configuration record (avcC box contents) of the first H.264 track of a movie box's
// contents; false when there is none.
bool FindAvcC(const uint8_t* moov, size_t len, std::vector<uint8_t>* out);

} // namespace mp4

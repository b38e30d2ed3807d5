#pragma once
// Turns a closed fragmented recording into an ordinary one in place. The samples stay where they
// are; the movie index the muxer would have written for them at the end is built by a second,
// ordinary muxer that is shown every sample's real size and position but none of its bytes, and is
// appended to the file. The fragments' own index boxes and the empty leading movie box then become
// free space, and the file type box the one an ordinary recording has.
//
// The order keeps the file readable at every step: the full index is appended before anything is
// hidden, and a reader that meets both movie boxes takes the first.
#include <cstdint>
#include <string>
#include <vector>

struct AVFormatContext;

// What the writer handed the fragmenting muxer for one sample, in that stream's time base.
struct Mp4PacketNote {
    int64_t pts;
    int64_t dts;
    int64_t duration;
    int stream;
    int flags;
};

// frag: the fragmenting muxer's context after its trailer, output closed (streams still there).
// notes: every packet it accepted, in the order handed over. 0 when the file now carries an
// ordinary index; -1 when it was left as fragments (still complete and readable).
int Mp4FinishFragments(const std::string& path, const AVFormatContext* frag, const std::vector<Mp4PacketNote>& notes);

#pragma once
// Test and benchmark helpers: H.264 clips and raw pictures made with the ffmpeg program into a
// temporary folder (removed by the owner), and an Annex B access-unit splitter.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace vxtest {

using lvtest::readFile;
using lvtest::run;
using lvtest::writeFile;

// Clips go to a folder named after this suite.
class TempDir : public lvtest::TempDir {
public:
    TempDir() : lvtest::TempDir("vxvideo") {}
};

// Encodes `frames` frames of a test pattern into a raw H.264 stream (Annex B) with x264.
// extra: further output options (profile, pixel format, x264 parameters).
inline bool makeClip(const std::string& out, int w, int h, int frames, const std::string& extra = "",
                     const std::string& source = "testsrc2")
{
    char cmd[1024];
    std::snprintf(cmd, sizeof(cmd),
                  "ffmpeg -nostdin -v error -y -f lavfi -i %s=size=%dx%d:rate=25 -frames:v %d "
                  "-c:v libx264 -preset ultrafast -bf 0 -g 50 -threads 1 %s -f h264 '%s'",
                  source.c_str(), w, h, frames, extra.empty() ? "-pix_fmt yuv420p" : extra.c_str(), out.c_str());
    return run(cmd);
}

// Decodes a clip with the ffmpeg program to packed planar yuv420p pictures.
inline bool decodeRaw(const std::string& clip, const std::string& out, const std::string& pixfmt = "yuv420p")
{
    return run("ffmpeg -nostdin -v error -y -threads 1 -i '" + clip + "' -pix_fmt " + pixfmt + " -f rawvideo '" +
               out + "'");
}

// One picture of a test pattern as planar yuv420p bytes.
inline bool makeRawPicture(const std::string& out, int w, int h, const std::string& source = "testsrc2")
{
    char cmd[1024];
    std::snprintf(cmd, sizeof(cmd),
                  "ffmpeg -nostdin -v error -y -f lavfi -i %s=size=%dx%d:rate=25 -frames:v 1 -pix_fmt yuv420p "
                  "-f rawvideo '%s'",
                  source.c_str(), w, h, out.c_str());
    return run(cmd);
}

struct Nal {
    size_t start;  // offset of the start code
    size_t end;    // offset behind the last byte
    int type;
    bool firstSlice;  // a slice whose first_mb_in_slice is 0
};

inline std::vector<Nal> splitNals(const std::vector<uint8_t>& s)
{
    std::vector<Nal> nals;
    std::vector<size_t> starts;
    for (size_t i = 0; i + 3 <= s.size(); ++i) {
        if (s[i] == 0 && s[i + 1] == 0 && s[i + 2] == 1) {
            starts.push_back(i > 0 && s[i - 1] == 0 ? i - 1 : i);
            i += 2;
        }
    }
    for (size_t k = 0; k < starts.size(); ++k) {
        Nal n{};
        n.start = starts[k];
        n.end = k + 1 < starts.size() ? starts[k + 1] : s.size();
        size_t hdr = n.start + (s[n.start + 2] == 1 ? 3 : 4);
        n.type = hdr < n.end ? (s[hdr] & 0x1F) : -1;
        n.firstSlice = (n.type == 1 || n.type == 5) && hdr + 1 < n.end && (s[hdr + 1] & 0x80);
        nals.push_back(n);
    }
    return nals;
}

// Splits an Annex B stream into access units: a new unit begins at a parameter set, SEI or access
// unit delimiter, or at a slice with first_mb_in_slice 0, once the current unit holds a slice.
inline std::vector<std::vector<uint8_t>> splitAccessUnits(const std::vector<uint8_t>& s)
{
    std::vector<std::vector<uint8_t>> aus;
    std::vector<uint8_t> cur;
    bool hasSlice = false;
    for (const Nal& n : splitNals(s)) {
        const bool isSlice = n.type == 1 || n.type == 5;
        const bool opens = n.type == 6 || n.type == 7 || n.type == 8 || n.type == 9 || (isSlice && n.firstSlice);
        if (opens && hasSlice) {
            aus.push_back(cur);
            cur.clear();
            hasSlice = false;
        }
        cur.insert(cur.end(), s.begin() + static_cast<long>(n.start), s.begin() + static_cast<long>(n.end));
        hasSlice = hasSlice || isSlice;
    }
    if (!cur.empty())
        aus.push_back(cur);
    return aus;
}

}  // namespace vxtest

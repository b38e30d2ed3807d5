#pragma once
// Snapshot pictures checked by FFmpeg: the bytes a device answered are decoded by the ffmpeg
// program and compared with the picture camsim was given, or with camsim's default pattern (eight
// vertical bars of equal width: white, yellow, cyan, green, magenta, red, blue, black).
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace chtest {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // packed R, G, B, line after line
};

// Decodes the JPEG bytes with ffprobe and ffmpeg (files in dir); false when FFmpeg takes them for
// no single JPEG picture.
inline bool decodeJpeg(const std::string& bytes, const std::string& dir, Picture* out)
{
    static int serial = 0;
    const std::string base = dir + "/decoded" + std::to_string(++serial);
    {
        std::ofstream f(base + ".jpg", std::ios::binary);
        f.write(bytes.data(), std::streamsize(bytes.size()));
    }
    if (!lvtest::run("ffprobe -v error -select_streams v:0 -show_entries stream=codec_name,width,height -of csv=p=0 '"
                     + base + ".jpg' > '" + base + ".txt'"))
        return false;
    std::ifstream probe(base + ".txt");
    std::string line;
    std::getline(probe, line);
    std::istringstream fields(line);
    std::string codec, w, h;
    if (!std::getline(fields, codec, ',') || codec != "mjpeg" || !std::getline(fields, w, ',') || !std::getline(fields, h))
        return false;
    out->width = atoi(w.c_str());
    out->height = atoi(h.c_str());
    if (!lvtest::runFfmpeg("-i '" + base + ".jpg' -frames:v 1 -f rawvideo -pix_fmt rgb24 '" + base + ".rgb'"))
        return false;
    out->rgb = lvtest::readFile(base + ".rgb");
    return out->width > 0 && out->height > 0 && out->rgb.size() == size_t(out->width) * size_t(out->height) * 3;
}

// Empty when every bar of camsim's default pattern shows its colour in the middle of the picture
// (within what JPEG coding changes); otherwise what differs.
inline std::string barsMismatch(const Picture& p)
{
    static const int kBars[8][3] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                                    {255, 0, 255},   {255, 0, 0},   {0, 0, 255},   {0, 0, 0}};
    std::string diff;
    for (int bar = 0; bar < 8; ++bar)
        for (int row : {p.height / 4, p.height / 2, p.height * 3 / 4}) {
            const int x = (2 * bar + 1) * p.width / 16;
            const uint8_t* px = &p.rgb[(size_t(row) * size_t(p.width) + size_t(x)) * 3];
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(px[c]) - kBars[bar][c]) > 12)
                    diff += "bar " + std::to_string(bar) + " at " + std::to_string(x) + "," + std::to_string(row)
                        + " channel " + std::to_string(c) + " is " + std::to_string(px[c]) + "; ";
        }
    return diff;
}

// What camsim is to answer a snapshot with: the bytes of its --snapshot file, or (none given) its
// bars of a size.
struct SnapshotCase {
    const char* label;
    std::vector<std::string> options;  // camsim's
    std::string givenJpeg;
    int width, height;
};

// Empty when bytes are what c says, and FFmpeg decodes them to that picture; otherwise what differs.
inline std::string snapshotMismatch(const std::string& bytes, const SnapshotCase& c, const std::string& dir)
{
    Picture p;
    if (!decodeJpeg(bytes, dir, &p))
        return "FFmpeg decodes no picture from " + std::to_string(bytes.size()) + " bytes";
    if (p.width != c.width || p.height != c.height)
        return "a picture of " + std::to_string(p.width) + "x" + std::to_string(p.height);
    if (c.givenJpeg.empty())
        return barsMismatch(p);
    Picture given;
    if (bytes != c.givenJpeg || !decodeJpeg(c.givenJpeg, dir, &given) || given.rgb != p.rgb)
        return "not the given picture";
    return std::string();
}

// A JPEG picture of FFmpeg's test card, written to path; its bytes (empty when ffmpeg failed).
inline std::string writeTestCardJpeg(const std::string& path, const std::string& size, const std::string& extra = "")
{
    if (!lvtest::runFfmpeg("-f lavfi -i testsrc=size=" + size + ":rate=1 -frames:v 1 " + extra + " '" + path + "'"))
        return std::string();
    const std::vector<uint8_t> bytes = lvtest::readFile(path);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace chtest

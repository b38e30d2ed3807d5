/*
 * Supplies a snapshot JPEG from a file or from a generated colour-bar picture. A file is checked
 * and passed on byte for byte, and one that is too large is refused. The generated picture is
 * instead drawn as planar YUV and encoded at ever smaller sizes until it fits. Failures return
 * false with a reason and leave the caller's picture untouched.
 */
#include "SnapshotPicture.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "media/VX_VideoCodec/VXVideoCodec.h"

namespace {

struct Rgb {
    int r, g, b;
};
const Rgb kBars[8] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                      {255, 0, 255},   {255, 0, 0},   {0, 0, 255},   {0, 0, 0}};

// Rounds to nearest within 0 to 255. Pure red needs the upper limit: its V is 128 + 127.5 = 255.5,
// which becomes 255.
uint8_t clamp(double v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v + 0.5); }

// At width 640, x = 79 gives 632 / 640 = 0 and x = 80 gives 1. x must stay below width, or the
// index passes the last bar.
const Rgb& barAt(int x, int width) { return kBars[x * 8 / width]; }

}  // namespace

std::string SnapshotPatternYuv(int width, int height)
{
    const size_t lumaSize = size_t(width) * size_t(height);
    const int cw = width / 2, ch = height / 2;
    // For 320 x 240 this is 76800 luma bytes plus two planes of 19200, 115200 in all.
    std::string yuv(lumaSize + 2 * size_t(cw) * size_t(ch), '\0');
    uint8_t* y = reinterpret_cast<uint8_t*>(&yuv[0]);
    uint8_t* u = y + lumaSize;
    uint8_t* v = u + size_t(cw) * size_t(ch);
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            const Rgb& c = barAt(x, width);
            y[size_t(row) * size_t(width) + size_t(x)] = clamp(0.299 * c.r + 0.587 * c.g + 0.114 * c.b);
        }
    for (int row = 0; row < ch; ++row)
        for (int x = 0; x < cw; ++x) {
            // One chroma sample covers two columns and takes the colour of the left one, found at
            // 2 * x in luma columns.
            const Rgb& c = barAt(2 * x, width);
            const size_t at = size_t(row) * size_t(cw) + size_t(x);
            u[at] = clamp(128 - 0.168736 * c.r - 0.331264 * c.g + 0.5 * c.b);
            v[at] = clamp(128 + 0.5 * c.r - 0.418688 * c.g - 0.081312 * c.b);
        }
    return yuv;
}

bool MakeSnapshotJpeg(const std::string& path, int width, int height, size_t maxBytes, std::string* jpeg,
                      std::string* error, bool anyBytes)
{
    if (!path.empty()) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            *error = "cannot read the snapshot " + path;
            return false;
        }
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // FF D8 is the marker that opens a JPEG. The casts matter because a signed char would
        // never equal 0xFF.
        if (!anyBytes && (bytes.size() < 4 || uint8_t(bytes[0]) != 0xFF || uint8_t(bytes[1]) != 0xD8)) {
            *error = "the snapshot " + path + " is no JPEG picture";
            return false;
        }
        if (bytes.size() > maxBytes) {
            *error = "the snapshot " + path + " has " + std::to_string(bytes.size()) + " bytes, more than the "
                + std::to_string(maxBytes) + " one answer carries";
            return false;
        }
        *jpeg = std::move(bytes);
        return true;
    }
    // Dividing by 4 before doubling keeps both sides even, as the chroma planes need: 1080 goes to
    // 540, 270, then 134. Below 16 on either side it gives up.
    for (int w = width, h = height; w >= 16 && h >= 16; w = (w / 4) * 2, h = (h / 4) * 2) {
        const std::string yuv = SnapshotPatternYuv(w, h);
        // Full-strength bars compress to a small fraction of the picture; three bytes a pixel is
        // more than the encoder can write.
        std::vector<uint8_t> out(size_t(w) * size_t(h) * 3 + 4096);
        // Passed in as the room in out; afterwards it is used as the length of the JPEG.
        unsigned long len = out.size();
        const int rc = VXVideo_YUV420toJPG(reinterpret_cast<const uint8_t*>(yuv.data()), yuv.size(), out.data(),
                                           &len, w, h);
        if (rc != 0) {
            *error = "the JPEG encoder failed (" + std::to_string(rc) + ") on the snapshot pattern";
            return false;
        }
        if (len <= maxBytes) {
            jpeg->assign(reinterpret_cast<const char*>(out.data()), len);
            return true;
        }
    }
    *error = "the snapshot pattern does not fit " + std::to_string(maxBytes) + " bytes";
    return false;
}

#pragma once
// I420 frames for the renderer tests and the colour the renderer's shader gives at a point of the
// widget: its planes sampled the way the graphics card samples them (bilinear, clamped at the edges,
// t = 0 at the top) and converted with the shader's matrix.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <cstring>
#include <vector>

#include "TestSupport.h"
#include "media/VX_VideoCodec/VXVideoCodec.h"

namespace lvtest {

struct Yuv {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> bytes;  // (w * h * 3) / 2
    const uint8_t* y() const { return bytes.data(); }
    const uint8_t* u() const { return bytes.data() + size_t(w) * h; }
    const uint8_t* v() const { return bytes.data() + (size_t(w) * h * 5) / 4; }
};

inline Yuv makeYuv(int w, int h, const std::function<uint8_t(int, int)>& fy,
                   const std::function<uint8_t(int, int)>& fu, const std::function<uint8_t(int, int)>& fv)
{
    Yuv f;
    f.w = w;
    f.h = h;
    f.bytes.assign((size_t(w) * h * 3) / 2, 0);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            f.bytes[size_t(r) * w + c] = fy(c, r);
    const int cw = w / 2, ch = h / 2;
    uint8_t* u = f.bytes.data() + size_t(w) * h;
    uint8_t* v = f.bytes.data() + (size_t(w) * h * 5) / 4;
    for (int r = 0; r < ch; ++r)
        for (int c = 0; c < cw; ++c) {
            u[size_t(r) * cw + c] = fu(c, r);
            v[size_t(r) * cw + c] = fv(c, r);
        }
    return f;
}

inline Yuv solidYuv(int w, int h, uint8_t y, uint8_t u, uint8_t v)
{
    return makeYuv(w, h, [y](int, int) { return y; }, [u](int, int) { return u; }, [v](int, int) { return v; });
}

// Luma rising left to right, U top to bottom, V falling left to right.
inline Yuv gradient(int w, int h)
{
    return makeYuv(
        w, h, [w](int x, int y) { return uint8_t(16 + (x * 219) / std::max(1, w - 1)); },
        [h](int, int y) { return uint8_t(32 + (y * 2 * 192) / std::max(1, h - 1)); },
        [w](int x, int) { return uint8_t(224 - (x * 2 * 192) / std::max(1, w - 1)); });
}

// Bilinear sample of a pw x ph plane at texture coordinates (s, t) in 0..1, clamped to the edge.
inline double sampleLinear(const uint8_t* plane, int pw, int ph, double s, double t)
{
    const double x = s * pw - 0.5, y = t * ph - 0.5;
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    auto at = [&](int cx, int cy) {
        cx = std::clamp(cx, 0, pw - 1);
        cy = std::clamp(cy, 0, ph - 1);
        return plane[size_t(cy) * pw + cx] / 255.0;
    };
    return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
           (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
}

// The shader's colour for pixel (px, py) of a widget of ww x wh showing frame f.
inline QColor shaderColor(const Yuv& f, int px, int py, int ww, int wh)
{
    const double s = (px + 0.5) / ww, t = (py + 0.5) / wh;
    const double y = sampleLinear(f.y(), f.w, f.h, s, t);
    const double u = sampleLinear(f.u(), f.w / 2, f.h / 2, s, t) - 0.5;
    const double v = sampleLinear(f.v(), f.w / 2, f.h / 2, s, t) - 0.5;
    auto to8 = [](double x) { return int(std::lround(std::clamp(x, 0.0, 1.0) * 255.0)); };
    return QColor(to8(y + 1.28033 * v), to8(y - 0.21482 * u - 0.38059 * v), to8(y + 2.12798 * u));
}

inline bool near(const QColor& a, const QColor& b, int tol)
{
    return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
           std::abs(a.blue() - b.blue()) <= tol;
}

inline QString str(const QColor& c)
{
    return QString("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// One frame of an FFmpeg test source (for example "testsrc2" or "smptebars") in I420; empty when
// ffmpeg fails.
inline Yuv testCard(const std::string& source, int w, int h)
{
    TempDir dir("lv-card");
    const std::string out = dir.file("card.yuv");
    Yuv f;
    if (!runFfmpeg("-f lavfi -i " + source + "=size=" + std::to_string(w) + "x" + std::to_string(h) +
                   ":rate=1 -frames:v 1 -pix_fmt yuv420p -f rawvideo " + out))
        return f;
    f.w = w;
    f.h = h;
    f.bytes = readFile(out);
    return f;
}

// True when every step-th pixel of every step-th row is black.
inline bool isBlack(const QImage& shot, int step = 3)
{
    for (int y = 0; y < shot.height(); y += step)
        for (int x = 0; x < shot.width(); x += step)
            if ((shot.pixel(x, y) & 0xffffff) != 0)
                return false;
    return true;
}

// The frame converted by the media library (the colours of snapshots and of the image page).
inline QImage libraryColours(const Yuv& f)
{
    QImage img(f.w, f.h, QImage::Format_RGB888);
    std::vector<uint8_t> rgb(size_t(f.w) * f.h * 3);
    unsigned long len = rgb.size();
    if (VXVideo_YUV420toRGB24(f.bytes.data(), f.bytes.size(), rgb.data(), &len, f.w, f.h) != 1)
        return QImage();
    for (int y = 0; y < f.h; ++y)
        std::memcpy(img.scanLine(y), rgb.data() + size_t(y) * f.w * 3, size_t(f.w) * 3);
    return img;
}

// Every 5th pixel of `shot` equals the picture's (same size).
inline void expectSame(const QImage& shot, const QImage& want, const char* what)
{
    ASSERT_EQ(shot.size(), want.size()) << what;
    int bad = 0;
    for (int y = 0; y < want.height(); y += 5)
        for (int x = 0; x < want.width(); x += 5)
            if (!near(shot.pixelColor(x, y), want.pixelColor(x, y), 1) && bad++ < 5)
                ADD_FAILURE() << what << " at (" << x << "," << y << "): " << str(shot.pixelColor(x, y)).toStdString()
                              << " vs " << str(want.pixelColor(x, y)).toStdString();
}

}  // namespace lvtest

#pragma once
// The pictures of the motion page's tests: a JPEG of a known pattern made with FFmpeg (the left
// half blue, the right half yellow, 320 x 240), and the bad pictures a camera might send instead:
// bytes that are no picture, the JPEG cut in half, and the JPEG with a frame header that claims
// 60000 x 60000 pixels.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QWidget>
#include <QtEndian>

#include <cstdlib>
#include <string>

#include "TestSupport.h"

namespace motiontest {

constexpr int kWidth = 320, kHeight = 240;

// The pattern's JPEG, made once into `path`; empty when FFmpeg failed.
inline QByteArray patternJpeg(const QString& path)
{
    const std::string graph = "color=c=0x0000FF:s=160x240[a];color=c=0xFFFF00:s=160x240[b];[a][b]hstack[out0]";
    if (!lvtest::runFfmpeg("-f lavfi -i '" + graph + "' -frames:v 1 -q:v 2 '" + path.toStdString() + "'"))
        return QByteArray();
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray notAPicture() { return QByteArray("this is no picture at all, only a camera's text\n"); }

inline QByteArray truncated(const QByteArray& jpeg) { return jpeg.left(jpeg.size() / 2); }

inline QByteArray claiming(const QByteArray& jpeg, quint16 w, quint16 h)
{
    QByteArray bytes = jpeg;
    for (int i = 0; i + 8 < bytes.size(); ++i) {
        const auto m = static_cast<unsigned char>(bytes[i + 1]);
        if (static_cast<unsigned char>(bytes[i]) == 0xFF && (m == 0xC0 || m == 0xC1 || m == 0xC2)) {
            qToBigEndian<quint16>(h, bytes.data() + i + 5);
            qToBigEndian<quint16>(w, bytes.data() + i + 7);
            return bytes;
        }
    }
    return QByteArray();
}

// Whether a pixel is near a colour (JPEG moves colours a little).
inline bool near(QRgb got, QRgb want, int tolerance = 40)
{
    return std::abs(qRed(got) - qRed(want)) <= tolerance && std::abs(qGreen(got) - qGreen(want)) <= tolerance
           && std::abs(qBlue(got) - qBlue(want)) <= tolerance;
}

// The pattern seen in a picture of it: blue on the left quarter, yellow on the right quarter.
inline bool showsPattern(const QImage& img, const QRect& where)
{
    if (img.isNull() || where.isEmpty())
        return false;
    const int y = where.center().y();
    return near(img.pixel(where.left() + where.width() / 4, y), qRgb(0, 0, 255))
           && near(img.pixel(where.left() + where.width() * 3 / 4, y), qRgb(255, 255, 0));
}

// Whether an editor shows the 4:3 pattern fitted into its height and centred.
inline bool editorShowsPattern(QWidget* editor)
{
    const QImage shot = editor->grab().toImage();
    const QSize es = editor->size();
    const int h = es.height(), w = h * 4 / 3;
    return showsPattern(shot, QRect((es.width() - w) / 2, 0, w, h));
}

}  // namespace motiontest

#pragma once
// Reads a picture from a file or from bytes only when its header announces no more pixels than the
// caller allows. Pictures come from cameras and from the record folder, where a header may claim a
// picture of any size: such a picture is refused before anything is decoded, so a few bytes cannot
// make us allocate gigabytes.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace ZQ_PictureLoader {

// The limit the windows use unless they say otherwise: 4096 x 4096 pixels.
constexpr qint64 kDefaultMaxPixels = 4096LL * 4096LL;

// The picture in the file at `path`, or a null image with the reason in *error (when given).
QImage load(const QString& path, qint64 maxPixels = kDefaultMaxPixels, QString* error = nullptr);

// The picture held in `data` (any format Qt reads; `format` names one when the bytes carry none that
// Qt can guess, e.g. "JPG"), or a null image with the reason in *error (when given).
QImage loadData(const QByteArray& data, qint64 maxPixels = kDefaultMaxPixels, QString* error = nullptr,
                const char* format = nullptr);

// Whether the bytes hold a whole JPEG picture as far as its markers tell: a start of scan and, after
// it, the end-of-picture marker. Qt decodes a picture cut short and greys what is missing; such a
// picture is not to be taken for the camera's.
bool isWholeJpeg(const QByteArray& data);

// A JPEG picture from a camera: as loadData with the format "JPG", and a null image (with the
// reason) for bytes that are not a whole JPEG picture (isWholeJpeg).
QImage loadWholeJpeg(const QByteArray& data, qint64 maxPixels = kDefaultMaxPixels, QString* error = nullptr);

// As load, with the orientation stored in the file applied (the picture shown upright).
QImage loadUpright(const QString& path, qint64 maxPixels = kDefaultMaxPixels, QString* error = nullptr);

// The picture in the file, upright and read scaled to fit within `box` (keeping its proportions),
// under the same limit on the pixels its header announces; a null image with the reason otherwise.
QImage loadThumbnail(const QString& path, const QSize& box, qint64 maxPixels = kDefaultMaxPixels,
                     QString* error = nullptr);

} // namespace ZQ_PictureLoader

/*
 * Loads pictures through one guarded path: each loader sets up a QImageReader and hands it to
 * readGuarded(), which checks the announced size, may ask for a reduced one, decodes and checks
 * the result again. The order matters, because once read() runs the memory for the pixels is
 * already taken. The loaders differ in their source and in whether the stored orientation is
 * applied. Success clears the caller's error text; a failure fills it and returns a null image.
 */
#include "core/utils/ZQ_PictureLoader.h"

#include <QBuffer>
#include <QImageReader>

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The header's size first, the pixels only when the size is within the limit.
QImage readGuarded(QImageReader& reader, qint64 maxPixels, QString* error, const QSize& fitInto = QSize())
{
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        const QString why = reader.errorString();
        setError(error, why.isEmpty() || reader.error() == QImageReader::UnknownError
                            ? QStringLiteral("Not a picture, or its size is unknown")
                            : why);
        return QImage();
    }
    // Widened before multiplying: 65536 x 65536 would overflow a 32-bit int and could pass as a
    // small picture.
    const qint64 pixels = qint64(size.width()) * qint64(size.height());
    if (maxPixels <= 0 || pixels > maxPixels) {
        setError(error, QStringLiteral("Picture of %1 x %2 pixels is larger than allowed")
                            .arg(size.width())
                            .arg(size.height()));
        return QImage();
    }
    if (fitInto.isValid() && !fitInto.isEmpty()) {
        // The scaled size applies before the orientation: fit the box turned the same way.
        const bool turned = reader.autoTransform() && (reader.transformation() & QImageIOHandler::TransformationRotate90);
        // A 4000 x 3000 picture stored sideways, for a box of 200 x 100, is fitted into 100 x 200
        // as 100 x 75 and ends upright as 75 x 100. Without the swap it would end 133 high.
        const QSize box = turned ? fitInto.transposed() : fitInto;
        // A very thin picture can round down to nothing: 5000 x 1 in a box of 100 x 100 becomes
        // 100 x 0, raised here to 100 x 1.
        const QSize scaled = size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        if (scaled.width() < size.width() || scaled.height() < size.height())
            reader.setScaledSize(scaled);
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        setError(error, reader.errorString());
        return QImage();
    }
    // A reader that reports one size in the header and decodes another is not believed either.
    if (qint64(image.width()) * qint64(image.height()) > maxPixels) {
        setError(error, QStringLiteral("Picture of %1 x %2 pixels is larger than allowed")
                            .arg(image.width())
                            .arg(image.height()));
        return QImage();
    }
    setError(error, QString());
    return image;
}

} // namespace

namespace ZQ_PictureLoader {

QImage load(const QString& path, qint64 maxPixels, QString* error)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return readGuarded(reader, maxPixels, error);
}

QImage loadData(const QByteArray& data, qint64 maxPixels, QString* error, const char* format)
{
    if (data.isEmpty()) {
        setError(error, QStringLiteral("No picture data"));
        return QImage();
    }
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    // The reader keeps a pointer to the buffer, so the buffer is declared first and outlives it.
    QImageReader reader(&buffer, format ? QByteArray(format) : QByteArray());
    reader.setAutoTransform(false);
    return readGuarded(reader, maxPixels, error);
}

bool isWholeJpeg(const QByteArray& data)
{
    const int scan = data.indexOf(QByteArrayLiteral("\xFF\xDA"));
    // Bytes after the end marker are tolerated; without such a marker lastIndexOf() gives -1,
    // which is below every valid scan position.
    return scan >= 0 && data.lastIndexOf(QByteArrayLiteral("\xFF\xD9")) > scan;
}

QImage loadWholeJpeg(const QByteArray& data, qint64 maxPixels, QString* error)
{
    if (!isWholeJpeg(data)) {
        setError(error, QStringLiteral("No whole JPEG picture"));
        return QImage();
    }
    return loadData(data, maxPixels, error, "JPG");
}

QImage loadUpright(const QString& path, qint64 maxPixels, QString* error)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return readGuarded(reader, maxPixels, error);
}

QImage loadThumbnail(const QString& path, const QSize& box, qint64 maxPixels, QString* error)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return readGuarded(reader, maxPixels, error, box);
}

} // namespace ZQ_PictureLoader

// The guarded picture loader: pictures within the limit are read from files and bytes; a header that
// announces more pixels than allowed, bytes that are no picture and a missing file give a null
// picture and a reason, and nothing is decoded.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "core/utils/ZQ_PictureLoader.h"

namespace {

QByteArray encoded(int w, int h, const char* format)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return bytes;
}

// A JPEG whose frame header says 60000 x 60000 while its data is that of a small picture.
QByteArray jpegClaiming(quint16 w, quint16 h)
{
    QByteArray bytes = encoded(16, 16, "JPG");
    for (int i = 0; i + 8 < bytes.size(); ++i) {
        const auto m = static_cast<unsigned char>(bytes[i + 1]);
        if (static_cast<unsigned char>(bytes[i]) == 0xFF && (m == 0xC0 || m == 0xC2)) {
            qToBigEndian<quint16>(h, bytes.data() + i + 5);
            qToBigEndian<quint16>(w, bytes.data() + i + 7);
            return bytes;
        }
    }
    ADD_FAILURE() << "no frame header in the encoded JPEG";
    return bytes;
}

// A BMP whose header says w x h (the pixel data is cut short).
QByteArray bmpClaiming(qint32 w, qint32 h)
{
    QByteArray bytes = encoded(4, 4, "BMP");
    qToLittleEndian<qint32>(w, bytes.data() + 18);
    qToLittleEndian<qint32>(h, bytes.data() + 22);
    return bytes;
}

struct Case {
    const char* name;
    QByteArray bytes;
    qint64 limit;
    bool loads;
    QSize size;
};

} // namespace

TEST(PictureLoader, BytesWithinAndBeyondTheLimit)
{
    const Case cases[] = {
        {"small JPEG", encoded(64, 48, "JPG"), ZQ_PictureLoader::kDefaultMaxPixels, true, {64, 48}},
        {"PNG", encoded(20, 10, "PNG"), ZQ_PictureLoader::kDefaultMaxPixels, true, {20, 10}},
        {"exactly the limit", encoded(64, 48, "JPG"), 64 * 48, true, {64, 48}},
        {"one pixel over the limit", encoded(64, 48, "JPG"), 64 * 48 - 1, false, {}},
        {"JPEG header claims 60000 x 60000", jpegClaiming(60000, 60000), ZQ_PictureLoader::kDefaultMaxPixels,
         false, {}},
        {"BMP header claims 40000 x 40000", bmpClaiming(40000, 40000), ZQ_PictureLoader::kDefaultMaxPixels, false,
         {}},
        {"not a picture", QByteArray("<html><img src=x></html>"), ZQ_PictureLoader::kDefaultMaxPixels, false, {}},
        {"empty", QByteArray(), ZQ_PictureLoader::kDefaultMaxPixels, false, {}},
        {"no limit at all", encoded(8, 8, "PNG"), 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error = QStringLiteral("untouched");
        const QImage img = ZQ_PictureLoader::loadData(c.bytes, c.limit, &error);
        EXPECT_EQ(!img.isNull(), c.loads);
        if (c.loads) {
            EXPECT_EQ(img.size(), c.size);
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        } else {
            EXPECT_FALSE(error.isEmpty());
            EXPECT_NE(error, QStringLiteral("untouched"));
        }
    }
}

TEST(PictureLoader, FilesAndTheReasonGiven)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath("good.jpg");
    const QString huge = dir.filePath("huge.jpg");
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(encoded(32, 24, "JPG"));
        QFile g(huge);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(jpegClaiming(50000, 40000));
    }
    QString error;
    EXPECT_EQ(ZQ_PictureLoader::load(good, ZQ_PictureLoader::kDefaultMaxPixels, &error).size(), QSize(32, 24));
    EXPECT_TRUE(error.isEmpty());

    EXPECT_TRUE(ZQ_PictureLoader::load(huge, ZQ_PictureLoader::kDefaultMaxPixels, &error).isNull());
    EXPECT_EQ(error, QStringLiteral("Picture of 50000 x 40000 pixels is larger than allowed"));

    EXPECT_TRUE(ZQ_PictureLoader::load(dir.filePath("missing.jpg"), ZQ_PictureLoader::kDefaultMaxPixels, &error)
                    .isNull());
    EXPECT_FALSE(error.isEmpty());

    // No error pointer: still refused, no crash.
    EXPECT_TRUE(ZQ_PictureLoader::load(huge).isNull());
}

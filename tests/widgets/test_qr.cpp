// The QR-code widget: what it paints is read back by a real QR reader (zbarimg).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <qrencode.h>

#include "WidgetTestEnv.h"
#include "widgets/PMBQRDialog.h"
#include "widgets/PMBQRWidget.h"

namespace {

// Grabs the widget without showing it. The conversion to RGB32 makes each pixel opaque, so it can
// be compared with qRgb() values.
QImage paintedQr(const QString& text, int w, int h)
{
    PMBQRWidget qr;
    qr.resize(w, h);
    qr.setQRData(text);
    return qr.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Gives the modules along one side of the symbol, without a quiet zone, by asking the library
// directly: version 0 lets it pick the smallest that fits. Returns 0 when the text cannot be
// encoded, for example when it is too long.
int modulesOf(const QString& text)
{
    QRcode* code = QRcode_encodeString(text.toUtf8().constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
    if (code == nullptr)
        return 0;
    const int n = code->width;
    QRcode_free(code);
    return n;
}

// zbarimg's reading of an image, given the white quiet zone the widget leaves out.
QString decode(const QImage& symbol)
{
    // A fifth of the side is always enough: the smallest symbol has 21 modules, which gives 4.2,
    // and the standard asks for 4.
    const int zone = symbol.height() / 5;
    QImage framed(symbol.width() + 2 * zone, symbol.height() + 2 * zone, QImage::Format_RGB32);
    framed.fill(Qt::white);
    // The temporary painter ends with this statement, so drawing is finished before the image is
    // saved.
    QPainter(&framed).drawImage(zone, zone, symbol);
    QTemporaryDir dir;
    const QString file = dir.filePath("qr.png");
    if (!framed.save(file))
        return QStringLiteral("<not saved>");
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {"--quiet", "--raw", "-Sbinary", file});
    // This also covers a program that did not start. The bracketed text returned matches none of
    // the expected strings, so the comparison fails and shows the reason.
    if (!zbar.waitForFinished(20000) || zbar.exitCode() != 0)
        return QStringLiteral("<no reading: %1>").arg(QString::fromLocal8Bit(zbar.readAllStandardError()));
    QByteArray out = zbar.readAllStandardOutput();
    // Drops one line end at most, so a newline after the reading does not spoil the comparison.
    if (out.endsWith('\n'))
        out.chop(1);
    return QString::fromUtf8(out);
}

TEST(QrWidget, ZbarReadsBackTheText)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("zbarimg").isEmpty()) << "zbar-tools is in tools/packages.txt";
    const QString texts[] = {
        QStringLiteral("Hello QR"),
        QStringLiteral("ABCD-123456-EFGHI"),                            // a device ID
        QString::fromUtf8("Kamera Küche – 門口 カメラ"),                 // non-ASCII UTF-8
        QStringLiteral("http://192.0.2.7:8080/?a=1&b=<2>"),
    };
    for (const QString& t : texts) {
        const QImage img = paintedQr(t, 300, 300);
        EXPECT_EQ(decode(img), t);
    }
}

TEST(QrWidget, SquareWidgetIsFilledExactly)
{
    const QString text = QStringLiteral("ABCD-123456-EFGHI");
    const int n = modulesOf(text);
    ASSERT_GT(n, 0);
    // This text fits the smallest symbol, so n is 21 and the sides are 210, 350 and 211. Only the
    // first gives whole pixels per module; the others, at about 16.67 and 10.05, check that
    // scaling still reaches the last pixel.
    for (int side : {n * 10, 350, 211}) {
        const QImage img = paintedQr(text, side, side);
        const double s = double(side) / n;
        // The finder patterns' dark corners: top-left, top-right and bottom-left modules.
        EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0)) << side;
        EXPECT_EQ(img.pixel(side - 1, 0), qRgb(0, 0, 0)) << side;
        EXPECT_EQ(img.pixel(0, side - 1), qRgb(0, 0, 0)) << side;
        // The bottom-right module of a symbol lies in the data area; the finder's white ring is
        // at module 7 from each corner: its pixels are white.
        EXPECT_EQ(img.pixel(int(7.5 * s), int(3.5 * s)), qRgb(255, 255, 255)) << side;
        EXPECT_EQ(img.pixel(side - 1 - int(7.5 * s), int(3.5 * s)), qRgb(255, 255, 255)) << side;
        EXPECT_EQ(decode(img), text);
    }
}

// In a wide widget the symbol is a square as high as the widget, set against the left edge: x 0 to
// 299 here, with the rest white. The crop before decoding keeps the band out of the reading.
TEST(QrWidget, WideWidgetLeavesAWhiteBand)
{
    const QImage img = paintedQr(QStringLiteral("ABCD-123456-EFGHI"), 500, 300);
    for (int x = 300; x < 500; x += 7)
        for (int y = 0; y < 300; y += 7)
            ASSERT_EQ(img.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    EXPECT_EQ(img.pixel(299, 0), qRgb(0, 0, 0));
    EXPECT_EQ(decode(img.copy(0, 0, 300, 300)), QStringLiteral("ABCD-123456-EFGHI"));
}

TEST(QrWidget, TooLongTextPaintsRed)
{
    // 2953 bytes is the most a QR code holds at level L in 8-bit mode. Checking that this length
    // still encodes shows that the red below comes from the one extra character.
    EXPECT_GT(modulesOf(QString(2953, QLatin1Char('a'))), 0);
    const QImage img = paintedQr(QString(2954, QLatin1Char('a')), 120, 100);
    EXPECT_EQ(img.pixel(60, 50), QColor(QStringLiteral("red")).rgb());
    EXPECT_EQ(img.pixel(119, 99), QColor(QStringLiteral("red")).rgb());
}

TEST(QrDialog, TitleAndWidget)
{
    PMBQRDialog dlg(nullptr, QStringLiteral("ABCD-123456-EFGHI"));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Make QR for ABCD-123456-EFGHI"));
    EXPECT_EQ(dlg.qrWidget()->qrData(), QStringLiteral("ABCD-123456-EFGHI"));
    // The size is fixed before the dialog is shown, so the symbol fills the 350 x 350 area that is
    // cut out and decoded below.
    dlg.setFixedSize(350, 350);
    dlg.show();
    EXPECT_EQ(decode(dlg.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(0, 0, 350, 350)),
              QStringLiteral("ABCD-123456-EFGHI"));
    EXPECT_TRUE(widgettest::saveShot(&dlg, "qr_dialog"));
}

}  // namespace

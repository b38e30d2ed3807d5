/*
 * Turns a video frame into relative brightness counts. processFrame takes the frame and has
 * histogramOf map it; luminance planes go to lumaHistogram, other convertible formats are counted
 * after conversion to RGB. Both paths check the row layout against the mapped size before reading,
 * then scale the bins. Interruption of the current thread ends the counting early, and
 * processFrame then reports nothing.
 */
#include "playback/FrameProcessor.h"

#include <QImage>
#include <QThread>

#include <algorithm>
#include <vector>

namespace {

bool stopAsked()
{
    return QThread::currentThread()->isInterruptionRequested();
}

// Whether `height` rows of `rowBytes` bytes, each `bytesPerLine` after the previous one, lie
// within `size` bytes.
bool rowsFit(qint64 size, int height, int rowBytes, int bytesPerLine)
{
    if (height <= 0 || rowBytes <= 0 || bytesPerLine < rowBytes || size <= 0)
        return false;
    // The last row needs no padding: 3 rows of 10 bytes at stride 16 need 16 * 2 + 10 = 42 bytes.
    // The 64-bit product keeps large strides from overflowing.
    return qint64(bytesPerLine) * (height - 1) + rowBytes <= size;
}

// The counts as values scaled to the largest one (all 0 when nothing was counted).
QVector<qreal> scaled(const std::vector<quint64>& counts)
{
    QVector<qreal> histogram(int(counts.size()), 0.0);
    const quint64 top = counts.empty() ? 0 : *std::max_element(counts.cbegin(), counts.cend());
    // Counts 2, 8, 4 become 0.25, 1.0, 0.5; the test avoids dividing by zero.
    if (top > 0)
        for (size_t i = 0; i < counts.size(); ++i)
            histogram[int(i)] = qreal(counts[i]) / qreal(top);
    return histogram;
}

}  // namespace

QVector<qreal> FrameProcessor::lumaHistogram(const uint8_t* bits, qint64 size, int width, int height,
                                             int bytesPerLine, int levels)
{
    std::vector<quint64> counts(size_t(std::max(levels, 0)), 0);
    if (levels <= 0 || bits == nullptr || !rowsFit(size, height, width, bytesPerLine))
        return scaled(counts);
    quint64* bins = counts.data();
    for (int y = 0; y < height && !stopAsked(); ++y) {
        const uint8_t* row = bits + qint64(y) * bytesPerLine;
        // Samples end at 255, so the bin stays below levels: with 128 levels, 200 goes to bin 100
        // and 255 to bin 127.
        for (int x = 0; x < width; ++x)
            ++bins[(row[x] * levels) >> 8];
    }
    return scaled(counts);
}

QVector<qreal> FrameProcessor::histogramOf(QVideoFrame frame, int levels)
{
    QVector<qreal> histogram(std::max(levels, 0), 0.0);
    if (levels <= 0 || !frame.map(QAbstractVideoBuffer::ReadOnly))
        return histogram;
    const int width = frame.width();
    const int height = frame.height();
    const int bytesPerLine = frame.bytesPerLine();
    const qint64 size = frame.mappedBytes();
    const auto* bits = reinterpret_cast<const uint8_t*>(frame.bits());
    const QVideoFrame::PixelFormat format = frame.pixelFormat();
    // Both formats begin with the full-size luminance plane, so the colour data behind it is not
    // read.
    if (format == QVideoFrame::Format_YUV420P || format == QVideoFrame::Format_NV12) {
        histogram = lumaHistogram(bits, size, width, height, bytesPerLine, levels);
    } else {
        const QImage::Format imageFormat = QVideoFrame::imageFormatFromPixelFormat(format);
        const int bitsPerPixel =
            imageFormat == QImage::Format_Invalid ? 0 : QImage::toPixelFormat(imageFormat).bitsPerPixel();
        // Rounded up to whole bytes: 10 pixels of 1 bit take (10 + 7) / 8 = 2.
        const int rowBytes = int((qint64(std::max(width, 0)) * bitsPerPixel + 7) / 8);
        if (bits != nullptr && bitsPerPixel > 0 && width > 0 && rowsFit(size, height, rowBytes, bytesPerLine)) {
            // The image only borrows the mapped bytes; the conversion makes its own copy.
            const QImage rgb =
                QImage(bits, width, height, bytesPerLine, imageFormat).convertToFormat(QImage::Format_RGB32);
            std::vector<quint64> counts(size_t(levels), 0);
            quint64* bins = counts.data();
            for (int y = 0; y < rgb.height() && !stopAsked(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
                for (int x = 0; x < width && x < rgb.width(); ++x) {
                    // The weights add up to 32, so the shift by 5 keeps gray within 0 to 255; pure
                    // red gives 2805 >> 5 = 87.
                    const int gray = (11 * qRed(line[x]) + 16 * qGreen(line[x]) + 5 * qBlue(line[x])) >> 5;
                    ++bins[(gray * levels) >> 8];
                }
            }
            histogram = scaled(counts);
        }
    }
    frame.unmap();
    return histogram;
}

void FrameProcessor::processFrame(QVideoFrame frame, int levels)
{
    // A frame that could not be counted still gives zeros and is emitted: the widget takes no new
    // frame until a result arrives.
    QVector<qreal> histogram = histogramOf(frame, levels);
    // A count cut short by the widget's end is never reported.
    if (!stopAsked())
        emit histogramReady(histogram);
}

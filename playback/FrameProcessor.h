#pragma once
// Counts the brightness of one video frame into a histogram, on the histogram widget's worker
// thread. Planar YUV 4:2:0 and NV12 frames are counted on their luminance plane as they are; every
// other format with an image equivalent is converted to 32-bit RGB first. A frame that cannot be
// mapped, or whose mapped bytes do not hold the rows its size and stride claim, counts as nothing
// (a histogram of zeros). The counting stops between rows once the thread is asked to stop.
#include <QObject>
#include <QVector>
#include <QVideoFrame>

#include <cstdint>

class FrameProcessor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The histogram of `levels` bins (none for levels <= 0) of the frame, scaled so that the
    // largest bin is 1.0; all zeros when nothing could be counted.
    static QVector<qreal> histogramOf(QVideoFrame frame, int levels);

    // The same over plain bytes: width samples per row, height rows, each row bytesPerLine after
    // the previous one, within `size` bytes. Counts nothing (all zeros) when the rows do not fit.
    static QVector<qreal> lumaHistogram(const uint8_t* bits, qint64 size, int width, int height, int bytesPerLine,
                                        int levels);

public slots:
    void processFrame(QVideoFrame frame, int levels);

signals:
    void histogramReady(QVector<qreal> histogram);
};

// The frame histogram: the processor on hand-made frames (YUV 4:2:0 planes, strides, RGB, frames
// too short for their rows, formats without an image equivalent), one frame at a time through the
// widget's worker (a second frame while one is counted is dropped), the painted bars grabbed at
// 100 pixels wide, and the widget's end: a count in progress stops at its next row, and a worker
// stuck in a frame's mapping is left to end on its own instead of being destroyed while it runs.
#include <gtest/gtest.h>

#include <QAbstractVideoBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QThread>
#include <QVideoFrame>

#include <sys/mman.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "WidgetTestEnv.h"
#include "playback/FrameProcessor.h"
#include "playback/MP4HistogramWidget.h"

namespace {

using widgettest::waitFor;

// A planar YUV 4:2:0 frame of w x h with the given luminance stride, its luminance from luma(x, y),
// the stride's padding 255 and the chroma 128; `bytes` overrides the buffer's size.
QVideoFrame yuvFrame(int w, int h, int stride, const std::function<uint8_t(int, int)>& luma, int bytes = -1,
                     QVideoFrame::PixelFormat format = QVideoFrame::Format_YUV420P)
{
    const int full = stride * h + 2 * ((stride / 2) * ((h + 1) / 2));
    QVideoFrame frame(bytes >= 0 ? bytes : full, QSize(w, h), stride, format);
    if (!frame.map(QAbstractVideoBuffer::WriteOnly))
        return frame;
    uint8_t* bits = frame.bits();
    const int size = frame.mappedBytes();
    for (int i = 0; i < size; ++i)
        bits[i] = i < stride * h ? ((i % stride) < w ? luma(i % stride, i / stride) : 255) : 128;
    frame.unmap();
    return frame;
}

QVideoFrame uniformYuv(int w, int h, uint8_t v)
{
    return yuvFrame(w, h, w, [v](int, int) { return v; });
}

QVideoFrame rgbFrame(int w, int h, QRgb pixel, int stride = -1, int bytes = -1)
{
    const int bpl = stride >= 0 ? stride : w * 4;
    QVideoFrame frame(bytes >= 0 ? bytes : bpl * h, QSize(w, h), bpl, QVideoFrame::Format_RGB32);
    if (!frame.map(QAbstractVideoBuffer::WriteOnly))
        return frame;
    auto* px = reinterpret_cast<QRgb*>(frame.bits());
    for (int i = 0; i < frame.mappedBytes() / 4; ++i)
        px[i] = pixel;
    frame.unmap();
    return frame;
}

// The histogram as "bin=value" for every bin that is not 0.
std::string nonZero(const QVector<qreal>& h)
{
    std::string out;
    for (int i = 0; i < h.size(); ++i)
        if (h[i] != 0)
            out += (out.empty() ? "" : " ") + std::to_string(i) + "=" + QString::number(h[i]).toStdString();
    return out;
}

TEST(FrameProcessorTest, CountsHandMadeFrames)
{
    struct Case {
        const char* what;
        std::function<QVideoFrame()> frame;
        int levels;
        int bins;             // size of the result
        const char* nonZero;  // bins that are not 0
    };
    const std::vector<Case> cases = {
        {"YUV all 0", [] { return uniformYuv(16, 16, 0); }, 128, 128, "0=1"},
        {"YUV all 255", [] { return uniformYuv(16, 16, 255); }, 128, 128, "127=1"},
        {"values 0, 1, 254, 255",
         [] {
             return yuvFrame(4, 2, 4, [](int x, int) { return uint8_t(x == 0 ? 0 : x == 1 ? 1 : x == 2 ? 254 : 255); });
         },
         128, 128, "0=1 127=1"},
        {"three of 0, one of 255",
         [] { return yuvFrame(4, 2, 4, [](int x, int) { return uint8_t(x == 3 ? 255 : 0); }); }, 128, 128,
         "0=1 127=0.333333"},
        {"NV12 all 255",
         [] { return yuvFrame(16, 16, 16, [](int, int) { return uint8_t(255); }, -1, QVideoFrame::Format_NV12); },
         128, 128, "127=1"},
        {"stride wider than the width (padding 255 not counted)", [] { return yuvFrame(16, 8, 32, [](int, int) { return uint8_t(0); }); },
         128, 128, "0=1"},
        {"16 levels", [] { return uniformYuv(16, 16, 255); }, 16, 16, "15=1"},
        {"0 levels", [] { return uniformYuv(16, 16, 255); }, 0, 0, ""},
        {"RGB pure white", [] { return rgbFrame(8, 8, qRgb(255, 255, 255)); }, 128, 128, "127=1"},
        {"RGB pure red: gray 87", [] { return rgbFrame(8, 8, qRgb(255, 0, 0)); }, 128, 128, "43=1"},
        {"RGB stride wider than the rows", [] { return rgbFrame(8, 8, qRgb(255, 255, 255), 64); }, 128, 128, "127=1"},
        // Frames that do not hold the rows they claim count as nothing.
        {"YUV too short for its rows", [] { return yuvFrame(16, 16, 16, [](int, int) { return uint8_t(255); }, 100); },
         128, 128, ""},
        {"YUV stride below the width", [] { return yuvFrame(16, 16, 8, [](int, int) { return uint8_t(255); }); }, 128,
         128, ""},
        {"RGB too short for its rows", [] { return rgbFrame(8, 8, qRgb(255, 255, 255), -1, 8 * 4 * 7); }, 128, 128,
         ""},
        {"RGB stride below the width", [] { return rgbFrame(8, 8, qRgb(255, 255, 255), 16); }, 128, 128, ""},
        {"format without an image equivalent", [] { return QVideoFrame(512, QSize(16, 16), 32, QVideoFrame::Format_UYVY); },
         128, 128, ""},
        {"no buffer at all", [] { return QVideoFrame(); }, 128, 128, ""},
    };
    for (const Case& c : cases) {
        const QVector<qreal> h = FrameProcessor::histogramOf(c.frame(), c.levels);
        EXPECT_EQ(h.size(), c.bins) << c.what;
        EXPECT_EQ(nonZero(h), c.nonZero) << c.what;
    }
}

TEST(FrameProcessorTest, ShortFramesMapButAreNotRead)
{
    // The short frames of the table do map: it is the processor that refuses their rows.
    QVideoFrame shortYuv = yuvFrame(16, 16, 16, [](int, int) { return uint8_t(255); }, 100);
    ASSERT_TRUE(shortYuv.map(QAbstractVideoBuffer::ReadOnly));
    EXPECT_EQ(shortYuv.mappedBytes(), 100);
    shortYuv.unmap();

    // Over plain bytes, exactly as many as the rows need, and one fewer (a buffer of its own, so
    // a read past its end is caught under AddressSanitizer).
    for (int size : {16 * 15 + 16, 16 * 15 + 15}) {
        std::vector<uint8_t> bytes(size_t(size), 255);
        const QVector<qreal> h = FrameProcessor::lumaHistogram(bytes.data(), size, 16, 16, 16, 128);
        EXPECT_EQ(nonZero(h), size == 256 ? "127=1" : "") << size;
    }
    EXPECT_EQ(nonZero(FrameProcessor::lumaHistogram(nullptr, 256, 16, 16, 16, 128)), "");
    EXPECT_EQ(nonZero(FrameProcessor::lumaHistogram(std::vector<uint8_t>(256).data(), 256, 0, 16, 16, 128)), "");
}

TEST(HistogramWidgetTest, WorkerCountsOneFrameAtATime)
{
    MP4HistogramWidget widget;
    EXPECT_EQ(widget.levels(), 128);
    ASSERT_NE(widget.workerThread(), nullptr);
    EXPECT_TRUE(widget.workerThread()->isRunning());
    EXPECT_EQ(widget.workerThread()->priority(), QThread::LowestPriority);
    ASSERT_NE(widget.processor(), nullptr);
    EXPECT_EQ(widget.processor()->thread(), widget.workerThread());
    EXPECT_TRUE(widget.histogram().isEmpty());

    int results = 0;
    QObject::connect(widget.processor(), &FrameProcessor::histogramReady, &widget, [&] { ++results; });

    // The second frame comes while the first is with the worker: dropped, not queued.
    widget.processFrame(uniformYuv(32, 32, 0));
    EXPECT_TRUE(widget.isBusy());
    widget.processFrame(uniformYuv(32, 32, 255));
    ASSERT_TRUE(waitFor([&] { return !widget.isBusy() && results == 1; }, 10000));
    EXPECT_EQ(nonZero(widget.histogram()), "0=1");

    // The first frame after a result is the next one counted.
    widget.processFrame(uniformYuv(32, 32, 255));
    ASSERT_TRUE(waitFor([&] { return !widget.isBusy(); }, 10000));
    EXPECT_EQ(nonZero(widget.histogram()), "127=1");

    // A frame that cannot be counted still gives a result (zeros) and frees the worker.
    widget.processFrame(QVideoFrame(100, QSize(16, 16), 16, QVideoFrame::Format_YUV420P));
    ASSERT_TRUE(waitFor([&] { return !widget.isBusy(); }, 10000));
    EXPECT_EQ(widget.histogram().size(), 128);
    EXPECT_EQ(nonZero(widget.histogram()), "");
    // Only the frames handed over were counted (the dropped one never reached the worker).
    EXPECT_TRUE(waitFor([&] { return results == 3; }, 10000)) << results;
}

// The colours of the grabbed widget: per column, "k" all black, "r" all red, or "<top>" for black
// above red from that row, "?" otherwise.
std::vector<std::string> columns(const QImage& shot)
{
    std::vector<std::string> out;
    for (int x = 0; x < shot.width(); ++x) {
        int firstRed = -1;
        bool mixed = false;
        for (int y = 0; y < shot.height(); ++y) {
            const QRgb p = shot.pixel(x, y);
            const bool red = p == qRgb(255, 0, 0);
            const bool black = p == qRgb(0, 0, 0);
            if (!red && !black)
                mixed = true;
            if (red && firstRed < 0)
                firstRed = y;
            if (black && firstRed >= 0)
                mixed = true;  // black below red
        }
        out.push_back(mixed ? "?" : firstRed < 0 ? "k" : firstRed == 0 ? "r" : std::to_string(firstRed));
    }
    return out;
}

TEST(HistogramWidgetTest, PaintsBarsAtOneHundredPixels)
{
    MP4HistogramWidget widget;
    widget.resize(100, 20);

    struct Case {
        const char* what;
        QVector<qreal> histogram;
        std::map<int, std::string> expect;  // columns that are not all black
    };
    auto bins = [](std::initializer_list<std::pair<int, qreal>> values) {
        QVector<qreal> h(128, 0.0);
        for (const auto& v : values)
            h[v.first] = v.second;
        return h;
    };
    const std::vector<Case> cases = {
        {"empty", QVector<qreal>(), {}},
        {"zeros", bins({}), {}},
        {"full last bar", bins({{127, 1.0}}), {{99, "r"}}},
        // Bin 65 covers column 50 alone (65 x 0.78125 = 50.8, 66 x 0.78125 = 51.6): half height.
        {"half bar", bins({{65, 0.5}}), {{50, "10"}}},
        // Bins 0 and 1 share column 0; the later one's colour wins.
        {"bin 0 under bin 1", bins({{0, 1.0}}), {}},
        {"bin 1 over bin 0", bins({{0, 1.0}, {1, 1.0}}), {{0, "r"}}},
        {"a few values",
         bins({{1, 1.0}, {66, 0.25}, {127, 0.05}}),
         {{0, "r"}, {51, "15"}, {99, "19"}}},
    };
    for (const Case& c : cases) {
        widget.setHistogram(c.histogram);
        const QImage shot = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.width(), 100) << c.what;
        ASSERT_EQ(shot.height(), 20) << c.what;
        const std::vector<std::string> cols = columns(shot);
        for (int x = 0; x < 100; ++x) {
            const auto it = c.expect.find(x);
            EXPECT_EQ(cols[size_t(x)], it == c.expect.end() ? "k" : it->second) << c.what << ", column " << x;
        }
    }
    widget.setHistogram(bins({{1, 1.0}, {66, 0.25}, {127, 0.05}}));
    EXPECT_TRUE(widgettest::saveShot(&widget, "histogram_100px"));
}

// A video buffer over memory of the test's own: reading pages of a large anonymous mapping that
// was never written costs time but no memory; close() makes mapping wait until open().
class TestBuffer : public QAbstractVideoBuffer {
public:
    TestBuffer(uchar* bits, int size, int bytesPerLine)
        : QAbstractVideoBuffer(NoHandle), m_bits(bits), m_size(size), m_bpl(bytesPerLine)
    {
        // The worker reads the fields under the same lock: a hand-over the sanitizer sees.
        std::lock_guard<std::mutex> lock(m_mutex);
    }
    MapMode mapMode() const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_mode;
    }
    uchar* map(MapMode mode, int* numBytes, int* bytesPerLine) override
    {
        mapped = true;
        std::unique_lock<std::mutex> lock(m_mutex);
        // Bounded, so a test that fails cannot leave the thread behind for ever.
        m_open.wait_for(lock, std::chrono::seconds(60), [&] { return !gate; });
        m_mode = mode;
        *numBytes = m_size;
        *bytesPerLine = m_bpl;
        return m_bits;
    }
    void unmap() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_mode = NotMapped;
    }
    void close()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        gate = true;
    }
    void open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        gate = false;
        m_open.notify_all();
    }

    static inline std::atomic<bool> mapped{false};

private:
    uchar* m_bits;
    int m_size;
    int m_bpl;
    MapMode m_mode = NotMapped;
    mutable std::mutex m_mutex;
    std::condition_variable m_open;
    bool gate = false;  // guarded by m_mutex: mapping waits while it is set
};

class BigMapping {
public:
    explicit BigMapping(size_t size) : m_size(size)
    {
        void* p = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        m_bits = p == MAP_FAILED ? nullptr : static_cast<uchar*>(p);
    }
    ~BigMapping()
    {
        if (m_bits != nullptr)
            munmap(m_bits, m_size);
    }
    uchar* bits() const { return m_bits; }

private:
    size_t m_size;
    uchar* m_bits;
};

TEST(HistogramWidgetTest, EndStopsACountBetweenRows)
{
    // Half a GiB of luminance: long to count, nothing to hold.
    const int w = 32768;
    const int h = 16384;
    BigMapping mapping(size_t(w) * h);
    ASSERT_NE(mapping.bits(), nullptr);
    auto bigFrame = [&] {
        return QVideoFrame(new TestBuffer(mapping.bits(), w * h, w), QSize(w, h), QVideoFrame::Format_YUV420P);
    };

    // How long a whole count takes here (on this thread, nothing interrupts it).
    QElapsedTimer whole;
    whole.start();
    EXPECT_EQ(nonZero(FrameProcessor::histogramOf(bigFrame(), 128)), "0=1");
    const qint64 wholeMs = whole.elapsed();

    auto widget = std::make_unique<MP4HistogramWidget>();
    QPointer<FrameProcessor> processor = widget->processor();
    TestBuffer::mapped = false;
    widget->processFrame(bigFrame());
    ASSERT_TRUE(lvtest::waitFor([] { return TestBuffer::mapped.load(); }, 10000));
    QElapsedTimer end;
    end.start();
    widget.reset();
    const qint64 endMs = end.elapsed();
    EXPECT_LT(endMs * 4, wholeMs) << "the end took " << endMs << " ms, a whole count " << wholeMs << " ms";
    EXPECT_TRUE(processor.isNull());
}

TEST(HistogramWidgetTest, WorkerStuckInMappingIsNotDestroyedWhileItRuns)
{
    std::vector<uchar> bytes(64 * 64, 255);
    auto* buffer = new TestBuffer(bytes.data(), int(bytes.size()), 64);
    buffer->close();
    QVideoFrame frame(buffer, QSize(64, 64), QVideoFrame::Format_YUV420P);

    auto widget = std::make_unique<MP4HistogramWidget>();
    QPointer<FrameProcessor> processor = widget->processor();
    QPointer<QThread> thread = widget->workerThread();
    TestBuffer::mapped = false;
    widget->processFrame(frame);
    frame = QVideoFrame();  // the worker's copy is the last one
    ASSERT_TRUE(lvtest::waitFor([] { return TestBuffer::mapped.load(); }, 10000));

    QElapsedTimer end;
    end.start();
    widget.reset();  // waits its bound, then leaves the worker to end on its own
    EXPECT_GE(end.elapsed(), qint64(MP4HistogramWidget::kStopWaitMs) - 50);
    ASSERT_FALSE(thread.isNull());
    EXPECT_TRUE(thread->isRunning());
    EXPECT_FALSE(processor.isNull());

    buffer->open();
    // The thread ends, its processor with it, and the thread object once the event loop runs.
    EXPECT_TRUE(waitFor([&] { return thread.isNull() && processor.isNull(); }, 10000));
}

}  // namespace

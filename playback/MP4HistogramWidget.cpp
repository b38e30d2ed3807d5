#include "playback/MP4HistogramWidget.h"

#include <QDebug>
#include <QMetaType>
#include <QPainter>
#include <QThread>

#include "playback/FrameProcessor.h"

MP4HistogramWidget::MP4HistogramWidget(QWidget* parent) : QWidget(parent)
{
    m_levels = 128;
    m_processor = new FrameProcessor;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("histogram"));
    m_processor->moveToThread(m_thread);
    qRegisterMetaType<QVector<qreal>>("QVector<qreal>");
    qRegisterMetaType<QVideoFrame>("QVideoFrame");
    connect(m_processor, &FrameProcessor::histogramReady, this, &MP4HistogramWidget::setHistogram);
    // The processor goes with its thread: deferred deletions run as the thread finishes.
    connect(m_thread, &QThread::finished, m_processor, &QObject::deleteLater);
    m_thread->start(QThread::LowestPriority);
}

MP4HistogramWidget::~MP4HistogramWidget()
{
    m_thread->requestInterruption();
    m_thread->quit();
    if (m_thread->wait(kStopWaitMs)) {
        delete m_processor.data();  // still there only when the thread never ran
        delete m_thread;
        return;
    }
    // Stuck outside the counting (a frame's buffer that does not come back from mapping): the
    // thread frees itself once it ends. Destroying it now would end the process.
    qWarning() << "histogram worker still busy after" << kStopWaitMs << "ms; it is freed when it ends";
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    if (m_thread->isFinished())
        delete m_thread;
}

void MP4HistogramWidget::processFrame(QVideoFrame frame)
{
    if (m_isBusy || m_processor == nullptr)
        return;
    m_isBusy = true;
    if (!QMetaObject::invokeMethod(m_processor, "processFrame", Qt::QueuedConnection, Q_ARG(QVideoFrame, frame),
                                   Q_ARG(int, m_levels)))
        m_isBusy = false;
}

void MP4HistogramWidget::setHistogram(QVector<qreal> histogram)
{
    m_isBusy = false;
    m_histogram = histogram;
    update();
}

void MP4HistogramWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    if (m_histogram.isEmpty()) {
        painter.fillRect(0, 0, w, h, QColor(0, 0, 0));
        return;
    }
    const int n = m_histogram.size();
    const qreal barWidth = qreal(w) / n;
    for (int i = 0; i < n; ++i) {
        const int left = int(i * barWidth);
        const int right = i == n - 1 ? w : int((i + 1) * barWidth);
        if (right <= left)
            continue;
        const qreal value = qBound<qreal>(0.0, m_histogram.at(i), 1.0);
        const int top = int(h - value * h);
        painter.fillRect(left, 0, right - left, top, Qt::black);
        painter.fillRect(left, top, right - left, h - top, Qt::red);
    }
}

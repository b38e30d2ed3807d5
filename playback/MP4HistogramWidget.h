#pragma once
// A thin bar widget showing the brightness distribution of the frames a player renders: one red
// bar per bin, scaled to the largest bin, black above and where there is nothing to show. Frames
// are counted by a FrameProcessor on a worker thread of the lowest priority, one at a time: a frame
// that arrives while one is being counted is dropped, not queued. The widget, its busy flag and its
// histogram belong to the user-interface thread; frames and histograms cross by value.
#include <QPointer>
#include <QVector>
#include <QVideoFrame>
#include <QWidget>

#include "playback/FrameProcessor.h"

class QThread;

class MP4HistogramWidget : public QWidget {
    Q_OBJECT
public:
    explicit MP4HistogramWidget(QWidget* parent = nullptr);
    // Asks the worker to stop (a count in progress ends at its next row) and waits for it, at most
    // kStopWaitMs; a worker still running then is left to free itself and its processor when it
    // ends, never destroyed while it runs.
    ~MP4HistogramWidget() override;

    static constexpr unsigned long kStopWaitMs = 10000;

    // For tests.
    const QVector<qreal>& histogram() const { return m_histogram; }
    int levels() const { return m_levels; }
    bool isBusy() const { return m_isBusy; }
    QThread* workerThread() const { return m_thread; }
    FrameProcessor* processor() const { return m_processor; }

public slots:
    void processFrame(QVideoFrame frame);
    void setHistogram(QVector<qreal> histogram);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVector<qreal> m_histogram;  // one value a bin, 0 to 1; empty until the first result
    int m_levels = 128;
    // Lives on m_thread from construction on; the thread's end deletes it (finished -> deleteLater).
    QPointer<FrameProcessor> m_processor;
    QThread* m_thread = nullptr;  // owned; deleted once it no longer runs
    bool m_isBusy = false;        // a frame is with the processor
};

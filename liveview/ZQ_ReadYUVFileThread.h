#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

#include "liveview/ZQ_FrameClock.h"

// Plays a file of raw I420 frames (no header) as a live source: a worker thread reads one frame
// each 1000 / fps ms (truncated) and hands it out with sig_readDataYUV in the renderer's form, and
// starts again at the end of the file.
//
// Frames go out as copies. The worker puts each copy on a queue and wakes this object's own thread
// (the thread that created it, which must run an event loop), where sig_readDataYUV is emitted; receivers there are
// called directly and the copy stays valid and unchanged until they return. Receivers belong in that
// thread. At most kMaxFramesInFlight copies wait for that thread at once: a frame that finds them
// all unread is skipped, so a receiver slower than the frame rate cannot make memory grow.
//
// openFile and closeFile run on the owner's thread; the running flag is the state shared with the
// worker. The clock is injectable for tests.
class ZQ_ReadYUVFileThread : public QThread {
    Q_OBJECT
public:
    static constexpr int kMaxFramesInFlight = 3;

    explicit ZQ_ReadYUVFileThread(QObject* parent = nullptr);
    // A clock of the caller's that must outlive this object.
    ZQ_ReadYUVFileThread(ZQ_FrameClock* clock, QObject* parent);
    ~ZQ_ReadYUVFileThread() override;

    // False while running, for a null path, a side or rate below 1, a frame above 8192 x 8192, an
    // extension other than ".yuv" (any case), or a file that cannot be opened. Else starts playing.
    bool openFile(const char* path, int width, int height, int fps);
    // Stops the worker (it notices at once, even mid-sleep), waits for it and frees the file.
    void closeFile();

    bool isPlaying() const { return m_bRunning.load(); }
    int framesInFlight() const { return m_nInFlight.load(); }
    int64_t framesSkipped() const { return m_nSkipped.load(); }
    // (w * h) + (w * h) / 2 in 64 bits; -1 for sides outside 1..8192.
    static int64_t frameSize(int width, int height);

signals:
    void sig_playStatus(int nStatus);  // 1 when the loop begins, 2 when it ends
    void sig_readDataYUV(const unsigned char* pszDataYUV, int nWidth, int nHeight);

protected:
    void run() override;

private slots:
    // Hands out every queued copy, oldest first.
    void slot_deliverFrames();

private:
    void playLoop();

    // --- Set by openFile before the worker starts; read by the worker.
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nFps = 0;
    QString m_sPath;
    std::unique_ptr<QFile> m_pFile;
    // --- Shared with the worker.
    std::atomic<bool> m_bRunning{false};
    std::atomic<int> m_nInFlight{0};  // copies queued or being handed out
    struct Copy {
        QByteArray frame;
        int width;
        int height;
    };
    std::mutex m_queueMutex;
    std::deque<Copy> m_queue;  // guarded by m_queueMutex; the worker adds, the owner's thread takes
    std::atomic<int64_t> m_nSkipped{0};

    ZQ_SteadyFrameClock m_steadyClock;
    ZQ_FrameClock* m_pClock = nullptr;  // m_steadyClock or the caller's
};

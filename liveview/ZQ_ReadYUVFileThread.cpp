#include "liveview/ZQ_ReadYUVFileThread.h"

#include <QDebug>

#include "liveview/ZQ_YUVFrameHolder.h"

ZQ_ReadYUVFileThread::ZQ_ReadYUVFileThread(QObject* parent) : ZQ_ReadYUVFileThread(nullptr, parent) {}

ZQ_ReadYUVFileThread::ZQ_ReadYUVFileThread(ZQ_FrameClock* clock, QObject* parent)
    : QThread(parent), m_pClock(clock != nullptr ? clock : &m_steadyClock)
{
}

ZQ_ReadYUVFileThread::~ZQ_ReadYUVFileThread()
{
    closeFile();
}

int64_t ZQ_ReadYUVFileThread::frameSize(int width, int height)
{
    if (width < 1 || height < 1 || width > ZQ_YUVFrameHolder::kMaxSide || height > ZQ_YUVFrameHolder::kMaxSide)
        return -1;
    const int64_t area = int64_t(width) * height;
    return area + area / 2;
}

bool ZQ_ReadYUVFileThread::openFile(const char* path, int width, int height, int fps)
{
    if (m_bRunning.load() || isRunning())
        return false;
    if (path == nullptr || width < 1 || height < 1 || fps < 1 || frameSize(width, height) < 0)
        return false;
    m_sPath = QString::fromUtf8(path);
    const int dot = m_sPath.lastIndexOf('.');
    if (dot < 0 || m_sPath.mid(dot).compare(".yuv", Qt::CaseInsensitive) != 0)
        return false;
    auto file = std::make_unique<QFile>(m_sPath);
    if (!file->open(QIODevice::ReadOnly))
        return false;
    m_pFile = std::move(file);
    m_nWidth = width;
    m_nHeight = height;
    m_nFps = fps;
    m_nSkipped.store(0);
    m_bRunning.store(true);
    start(QThread::InheritPriority);
    return true;
}

void ZQ_ReadYUVFileThread::closeFile()
{
    m_bRunning.store(false);
    m_pClock->wake();
    wait();
    // Taken after the worker's last release of it (see run): everything it did is now ours.
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_pFile.reset();
    // Copies not yet handed out belong to the play that ended.
    m_nInFlight.fetch_sub(int(m_queue.size()));
    m_queue.clear();
}

void ZQ_ReadYUVFileThread::run()
{
    playLoop();
    // The worker's last touch of this object, under the queue's mutex, which closeFile takes after
    // the thread ended: the hand-over is visible to race checkers that cannot see Qt's own join.
    std::lock_guard<std::mutex> lock(m_queueMutex);
}

void ZQ_ReadYUVFileThread::playLoop()
{
    const int64_t size = frameSize(m_nWidth, m_nHeight);
    QByteArray frame(int(size), Qt::Uninitialized);
    emit sig_playStatus(1);

    const int64_t intervalMs = 1000 / m_nFps;
    int64_t index = 0;
    while (m_bRunning.load()) {
        const int64_t start = m_pClock->nowMs();
        if (!m_pFile->seek(index * size)) {
            index = 0;
            continue;
        }
        const int64_t got = m_pFile->read(frame.data(), size);
        if (got != size) {
            // End of the file (or a short tail): play it again from the start without a pause.
            if (index == 0) {
                // Not even one frame: wait a frame interval rather than spin on the file.
                m_pClock->sleepMs(std::max<int64_t>(intervalMs, 1), m_bRunning);
            }
            index = 0;
            continue;
        }
        if (m_nInFlight.load() >= kMaxFramesInFlight) {
            m_nSkipped.fetch_add(1);
        } else {
            m_nInFlight.fetch_add(1);
            {
                std::lock_guard<std::mutex> lock(m_queueMutex);
                m_queue.push_back({QByteArray(frame.constData(), frame.size()), m_nWidth, m_nHeight});
            }
            QMetaObject::invokeMethod(this, "slot_deliverFrames", Qt::QueuedConnection);
        }
        const int64_t elapsed = m_pClock->nowMs() - start;
        if (elapsed < intervalMs && m_bRunning.load())
            m_pClock->sleepMs(intervalMs - elapsed, m_bRunning);
        ++index;
    }

    emit sig_playStatus(2);
}

void ZQ_ReadYUVFileThread::slot_deliverFrames()
{
    for (;;) {
        Copy copy;
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            if (m_queue.empty())
                return;
            copy = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // Receivers in this thread run now; the copy stays whole until they return.
        emit sig_readDataYUV(reinterpret_cast<const unsigned char*>(copy.frame.constData()), copy.width,
                             copy.height);
        m_nInFlight.fetch_sub(1);
    }
}

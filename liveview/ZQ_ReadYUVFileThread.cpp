#include "liveview/ZQ_ReadYUVFileThread.h"

#include <QDebug>

#include "liveview/ZQ_YUVFrameHolder.h"

ZQ_ReadYUVFileThread::ZQ_ReadYUVFileThread(QObject* parent) : ZQ_ReadYUVFileThread(nullptr, parent) {}

ZQ_ReadYUVFileThread::ZQ_ReadYUVFileThread(ZQ_FrameClock* clock, QObject* parent)
    : QThread(parent), m_pClock(clock != nullptr ? clock : &m_steadyClock)
{
    connect(this, &ZQ_ReadYUVFileThread::sig_frameCopy, this, &ZQ_ReadYUVFileThread::slot_deliverFrame,
            Qt::QueuedConnection);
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
    m_pFile.reset();
}

void ZQ_ReadYUVFileThread::run()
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
            // The copy is implicitly shared with the queued call; the next read detaches from it.
            emit sig_frameCopy(QByteArray(frame.constData(), frame.size()), m_nWidth, m_nHeight);
        }
        const int64_t elapsed = m_pClock->nowMs() - start;
        if (elapsed < intervalMs && m_bRunning.load())
            m_pClock->sleepMs(intervalMs - elapsed, m_bRunning);
        ++index;
    }

    emit sig_playStatus(2);
}

void ZQ_ReadYUVFileThread::slot_deliverFrame(QByteArray frame, int nWidth, int nHeight)
{
    emit sig_readDataYUV(reinterpret_cast<const unsigned char*>(frame.constData()), nWidth, nHeight);
    m_nInFlight.fetch_sub(1);
}

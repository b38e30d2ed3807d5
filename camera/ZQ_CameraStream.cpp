/*
 * Carries frames from a producer to one worker through a ring buffer. admit() checks a frame's
 * head, applies the codec's admission rule, stores the frame and wakes the worker, which sleeps in
 * waitWhileRunning() and collects with takeFrame(). m_mutex guards the ring and m_wakeMutex the
 * wake flag. The run flag is 0 when idle, 1 when running and -1 once a stop is asked; a stopped
 * stream can be entered again only after joinWorker() has put it back to 0.
 */
#include "camera/ZQ_CameraStream.h"

#include <QDebug>

#include <chrono>

#include "camera/ZQ_StreamBufTool.h"
#include "media/VX_AudioCodec/VXAudio.h"

ZQ_CameraStream::ZQ_CameraStream(Kind kind, int statusType, bool sdCard, bool codecs, StatusHandler onStatus)
    : m_kind(kind), m_nStatusType(statusType), m_bSDCard(sdCard), m_onStatus(std::move(onStatus))
{
    if (!codecs)
        return;
    // Codec n is kept in slot n - 1, so the first one created, 2, fills slot 1.
    static const uint8_t kOrder[4] = {2, 1, 3, 4};
    for (uint8_t codec : kOrder)
        VXAudio_Create(codec, &m_hCodecs[codec - 1]);
}

ZQ_CameraStream::~ZQ_CameraStream()
{
    // The owner stopped the worker; one left detached past its bound still reads the stream's
    // run flag, which says stop.
    m_nRun = -1;
    deleteRing();
    for (void*& codec : m_hCodecs)
        VXAudio_Destroy(&codec);
}

// ---- Admission -------------------------------------------------------------------------------

ZQ_Admission ZQ_CameraStream::admission(Kind kind, uint32_t codec, uint8_t frameType, bool waitingForKey)
{
    ZQ_Admission a;
    if (kind != Video) {
        a.action = ZQ_Admission::Append;
        return a;
    }
    if (codec == STREAM_KIND_MJPEG) {
        a.action = ZQ_Admission::Append;
        a.answerZero = true;
        return a;
    }
    if (codec != STREAM_KIND_H264)
        return a;
    const bool key = frameType == STREAM_FRAME_KEY;
    // A frame between key frames cannot be decoded without those before it, so H.264 is refused
    // until a key frame comes.
    if (waitingForKey && !key) {
        a.action = ZQ_Admission::Refuse;
        return a;
    }
    a.action = ZQ_Admission::Append;
    a.endsKeyWait = waitingForKey;
    a.waitAfterReset = true;
    return a;
}

// On success len shrinks to head plus payload, so trailing bytes are not stored; on failure it is
// left as it was. The sum is made in 64 bits because a huge payload length would wrap in 32 and
// pass the check.
bool ZQ_CameraStream::wholeFrame(const char* data, unsigned* len, tag_stStreamHead* head)
{
    if (!data || !StreamHead_Read(reinterpret_cast<const uint8_t*>(data), *len, head) ||
        uint64_t(head->nPayloadLen) + kStreamHeadSize > *len)
        return false;
    *len = unsigned(kStreamHeadSize + head->nPayloadLen);
    return true;
}

int ZQ_CameraStream::admit(const char* data, unsigned len)
{
    if (m_nRun.load() != 1)
        return -1;
    // Must come before the lock below: hasRing() takes the same non-recursive mutex. The ring may
    // be deleted in between, hence the second look under the lock.
    if (!hasRing())
        return -2;
    tag_stStreamHead head;
    if (!wholeFrame(data, &len, &head))
        return -2;
    int r = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_pRing)
            return -2;
        // Decided under the mutex: the key-frame wait changes only here and at a worker's start.
        const ZQ_Admission a = admission(m_kind, head.nCodecID, head.nFrameType, m_bWaitKeyFrame.load());
        if (a.action == ZQ_Admission::Drop)
            return 0;
        if (a.action == ZQ_Admission::Refuse)
            return -3;
        // Cleared before the append, so that a failed append can set it again. Example: a key
        // frame ends the wait, the ring answers 0, the ring is emptied and the wait is back on;
        // the next non-key frame then gets -3.
        if (a.endsKeyWait)
            m_bWaitKeyFrame = false;
        r = m_pRing->addOneFrame(data, int(len));
        if (r <= 0) {
            m_pRing->resetBuf();
            if (a.waitAfterReset)
                m_bWaitKeyFrame = true;
        }
        if (a.answerZero)
            r = 0;
    }
    // A JPEG picture answers 0 but was stored as well.
    if (r > 0 || head.nCodecID == STREAM_KIND_MJPEG)
        notify();
    return r;
}

bool ZQ_CameraStream::appendRaw(const char* data, int len)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pRing)
        return false;
    // When the ring does not take the bytes, everything unread is discarded and the same bytes are
    // tried once more.
    if (m_pRing->addOneFrame(data, len) <= 0) {
        m_pRing->resetBuf();
        m_pRing->addOneFrame(data, len);
    }
    return true;
}

// ---- The ring --------------------------------------------------------------------------------

void ZQ_CameraStream::createRing(int size)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pRing) {
        m_pRing = new ZQ_StreamBufTool(size);
        m_pRing->createBuf(size);
    }
}

void ZQ_CameraStream::deleteRing()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    delete m_pRing;
    m_pRing = nullptr;
}

bool ZQ_CameraStream::hasRing() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pRing != nullptr;
}

// Null has two meanings: with a ring, no frame was handed out; without one, the run is also ended
// here. backlog is written only when a ring exists.
char* ZQ_CameraStream::takeFrame(int& len, tag_stStreamHead& head, bool* backlog)
{
    len = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pRing) {
            char* frame = m_pRing->getRemoveOneFrame(len, head);
            if (backlog)
                *backlog = frame && m_pRing->getValidByteLength() > 0;
            return frame;
        }
    }
    // Called after the ring's mutex is released, since it may run the status handler.
    leaveRun();
    return nullptr;
}

int ZQ_CameraStream::takeRaw(char* dst, int len)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pRing)
        return -1;
    return m_pRing->getRawData(dst, len);
}

// ---- Run flag and worker ---------------------------------------------------------------------

bool ZQ_CameraStream::enterRun()
{
    int off = 0;
    return m_nRun.compare_exchange_strong(off, 1);
}

bool ZQ_CameraStream::leaveRun()
{
    // Only the change from 1 to 0 reports the status. If requestStop() came first the flag is -1,
    // this fails, and the end is not reported twice.
    int on = 1;
    if (!m_nRun.compare_exchange_strong(on, 0))
        return false;
    raiseStatus(0);
    return true;
}

bool ZQ_CameraStream::startWorker(std::function<void()> body)
{
    if (m_bStarted)
        return false;
    m_bEnded = false;
    m_pacer.reset();
    {
        // A wake left from an earlier run would end the new worker's first frame wait at once.
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        m_bWoken = false;
    }
    if (!m_worker.start(std::move(body)))
        return false;
    m_bStarted = true;
    return true;
}

int ZQ_CameraStream::stopWorker(int boundMs)
{
    const int was = requestStop();
    joinWorker(boundMs);
    return was;
}

int ZQ_CameraStream::requestStop()
{
    const int was = m_nRun.exchange(-1);
    // Under the wake's mutex, so that a worker between its look at the flag and its wait cannot
    // miss the stop.
    {
        std::lock_guard<std::mutex> lock(m_wakeMutex);
    }
    m_wake.notify_all();
    if (was == 1)
        raiseStatus(0);
    return was;
}

void ZQ_CameraStream::joinWorker(int boundMs)
{
    if (m_bStarted) {
        // Cleared first, so a repeated call does not join again; until then startWorker() refuses,
        // even if the body has already returned.
        m_bStarted = false;
        if (!m_worker.stopAndJoin(boundMs))
            qCritical() << "ZQ_CameraStream: the worker of stream" << m_nStatusType << "did not end within" << boundMs
                        << "ms; detached";
    }
    m_nRun.exchange(0);
}

// ---- Waits -----------------------------------------------------------------------------------

bool ZQ_CameraStream::waitWhileRunning(int64_t ms, bool forFrame)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms > 0 ? ms : 0);
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    // The flag keeps a wake that came before the wait. Several wakes merge into one: three frames
    // admitted while the worker is busy end a single wait, so it has to go on taking frames while
    // there is a backlog. A plain pause leaves the flag set for the next frame wait.
    m_wake.wait_until(lock, end, [&] { return m_nRun.load() != 1 || (forFrame && m_bWoken); });
    if (forFrame)
        m_bWoken = false;
    return m_nRun.load() == 1;
}

void ZQ_CameraStream::notify()
{
    {
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        m_bWoken = true;
    }
    m_wake.notify_one();
}

void* ZQ_CameraStream::codec(uint32_t kind) const
{
    if (kind < STREAM_KIND_ADPCM || kind > STREAM_KIND_AAC)
        return nullptr;
    return m_hCodecs[kind - STREAM_KIND_ADPCM];
}

void ZQ_CameraStream::raiseStatus(int value) const
{
    if (m_onStatus)
        m_onStatus(m_nStatusType, value);
}

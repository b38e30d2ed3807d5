#include "playback/WMP4Player.h"

#include <QDebug>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "base/VX_StreamHead.h"
#include "camera/ZQ_AudioPlayer.h"
#include "camera/ZQ_StreamBufTool.h"
#include "camera/ZQ_Thread.h"
#include "core/app/ZQ_AppManager.h"
#include "media/VX_AudioCodec/VXAudio.h"
#include "media/VX_VideoCodec/VXVideoCodec.h"
#include "playback/WMP4Pacing.h"

namespace {

// The wait of the paused video thread and of the idle audio thread between looks at their
// flags; both are woken early by any change.
constexpr int kIdleWaitMs = 10;
// The wait after dropping an audio frame that lies ahead of the picture.
constexpr int kAheadWaitMs = 5;

}  // namespace

WMP4Player::WMP4Player(QObject* parent) : QObject(parent)
{
    VXAudio_Create(2, &m_hG726);
    VXAudio_Create(1, &m_hAdpcm);
    VXAudio_Create(3, &m_hG711A);
    VXAudio_Create(4, &m_hAac);
    if (VXMP4Read_Create(&m_hReader) != 0)
        m_hReader = nullptr;
}

WMP4Player::~WMP4Player()
{
    ClearResource();
}

void WMP4Player::setPaceWait(PaceWait wait)
{
    m_paceWait = std::move(wait);
}

void WMP4Player::setAudioSinkFactory(ZQ_AudioSinkFactory factory)
{
    m_sinkFactory = std::move(factory);
}

void WMP4Player::wakeThreads()
{
    // Taking the mutex orders the flag's change before a waiter's look at it: no wake is lost.
    std::lock_guard<std::mutex> lock(m_wakeMutex);
    m_wake.notify_all();
}

void WMP4Player::interruptPacing()
{
    m_nInterrupts.fetch_add(1);
    wakeThreads();
}

void WMP4Player::waitInterruptible(int ms, const std::function<bool()>& interrupted)
{
    if (ms <= 0)
        return;
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    m_wake.wait_for(lock, std::chrono::milliseconds(ms), [&] { return interrupted(); });
}

bool WMP4Player::joinThread(pthread_t& thread, bool& started)
{
    if (!started)
        return true;
    started = false;
    // Every loop of the threads looks at its status at least once per frame's work and every wait
    // of theirs is woken by the stop, so the bound is only a guard that says when that broke.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kJoinBoundMs);
    for (;;) {
        const int r = pthread_tryjoin_np(thread, nullptr);
        if (r == 0)
            return true;
        if (r != EBUSY)
            return false;
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The thread uses this object: it cannot be left behind. Say so, then wait for it.
    qCritical() << "WMP4Player: a thread did not end within" << kJoinBoundMs << "ms";
    pthread_join(thread, nullptr);
    return false;
}

const stVX_MP4_FILE_INFO* WMP4Player::GetTheFileInfo(const char* path)
{
    std::memset(&m_fileInfo, 0, sizeof m_fileInfo);
    int r = -1;
    {
        QMutexLocker lock(&m_mutex);
        r = VXMP4Read_OpenMp4File(m_hReader, path, &m_fileInfo);
    }
    if (r < 0) {
        if (r == -1)
            std::printf("open local mp4 file failed -1: pFilename==NULL");
        else if (r == -2)
            std::printf("open local mp4 file failed -2: open file fails");
        else if (r == -3)
            std::printf("open local mp4 file -3: there isn't audio and video track");
        std::fflush(stdout);
        return nullptr;
    }
    emit sig_getTotalTime(m_fileInfo.nDuration);
    emit sig_openFileSucceed(m_fileInfo.nVideoCodec, m_fileInfo.nWidth, m_fileInfo.nHeight, m_fileInfo.nAudioCodec,
                             m_fileInfo.nSampleRate, m_fileInfo.nBitsPerSample, m_fileInfo.nChannels,
                             m_fileInfo.nDuration, int(m_fileInfo.nFileSize));
    return &m_fileInfo;
}

bool WMP4Player::StartVideo(const char* path)
{
    if (path == nullptr || m_nVideoStatus.load() == 1 || m_hReader == nullptr)
        return false;
    if (GetTheFileInfo(path) == nullptr)
        return false;
    if (m_bVideoThread)
        return false;
    m_bPause = false;
    return startThread<&WMP4Player::videoThread>(m_nVideoStatus, m_hVideoThread, m_bVideoThread);
}

void WMP4Player::StopVideo()
{
    m_nVideoStatus = 0;
    m_bPause = false;
    interruptPacing();
    joinThread(m_hVideoThread, m_bVideoThread);
    QMutexLocker lock(&m_mutex);
    if (m_hReader)
        VXMP4Read_CloseMp4File(m_hReader);
}

bool WMP4Player::StartAudio()
{
    if (m_nAudioStatus.load() == 1)
        return false;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_pAudioRing) {
            m_pAudioRing = new ZQ_StreamBufTool(kAudioRingBytes);
            m_pAudioRing->createBuf(kAudioRingBytes);
        }
    }
    if (m_bAudioThread)
        return false;
    // The format of the file open now stays for the life of this audio run.
    m_nAudioRate = wmp4::audioFormatFor(m_fileInfo.nSampleRate, m_fileInfo.nChannels, m_fileInfo.nBitsPerSample)
                       .sampleRate;
    return startThread<&WMP4Player::audioThread>(m_nAudioStatus, m_hAudioThread, m_bAudioThread);
}

bool WMP4Player::StopAudio()
{
    m_nAudioStatus = 0;
    wakeThreads();
    if (m_bAudioThread) {
        joinThread(m_hAudioThread, m_bAudioThread);
        QMutexLocker lock(&m_mutex);
        delete m_pAudioRing;
        m_pAudioRing = nullptr;
    }
    return true;
}

void WMP4Player::SeekToPos(int seconds)
{
    if (!m_hReader)
        return;
    {
        QMutexLocker lock(&m_mutex);
        VXMP4Read_SetBeginPos(m_hReader, seconds);
        ++m_nSeekCount;
    }
    interruptPacing();
}

void WMP4Player::Pause(bool bPause)
{
    m_bPause = bPause;
    interruptPacing();
}

void WMP4Player::ClearResource()
{
    StopAudio();
    m_nVideoStatus = 0;
    m_bPause = false;
    interruptPacing();
    joinThread(m_hVideoThread, m_bVideoThread);
    if (m_hReader)
        VXMP4Read_CloseMp4File(m_hReader);
    if (m_hAac)
        VXAudio_Destroy(&m_hAac);
    if (m_hAdpcm)
        VXAudio_Destroy(&m_hAdpcm);
    if (m_hG711A)
        VXAudio_Destroy(&m_hG711A);
    if (m_hG726)
        VXAudio_Destroy(&m_hG726);
    m_hAac = m_hAdpcm = m_hG711A = m_hG726 = nullptr;
    if (m_hReader)
        VXMP4Read_Destroy(&m_hReader);
}

int WMP4Player::GetSampleRate(int code)
{
    static const int rates[] = {11000, 12000, 16000, 22000, 24000, 32000, 44000, 48000};
    return code >= 1 && code <= 8 ? rates[code - 1] : 8000;
}

int WMP4Player::AddOneAudioFrameToBuf(const char* data, int len)
{
    if (!data)
        return -1;
    QMutexLocker lock(&m_mutex);
    if (!m_pAudioRing)
        return -2;
    const int r = m_pAudioRing->addOneFrame(data, len);
    wakeThreads();
    return r;
}

template <void (WMP4Player::*Body)()>
void* WMP4Player::threadEntry(void* self)
{
    (static_cast<WMP4Player*>(self)->*Body)();
    return nullptr;
}

template <void (WMP4Player::*Body)()>
bool WMP4Player::startThread(std::atomic<int>& status, pthread_t& thread, bool& started)
{
    // The status is up before the thread looks at it, so a stop that comes at once still ends it.
    status = 1;
    if (pmb_pub_CreateThread(&WMP4Player::threadEntry<Body>, this, 0, false, nullptr, &thread) != 0) {
        status = 0;
        return false;
    }
    started = true;
    return true;
}

void WMP4Player::videoThread()
{
    void* decoder = nullptr;
    if (VXVideo_Create(VXVIDEO_TYPE_H264_DECODE, &decoder) != 1 || !decoder) {
        m_nVideoStatus = 0;
        return;
    }
    // The file's own picture size, never below the least sizes: a larger recording plays whole.
    const wmp4::PictureBuffers sizes = wmp4::pictureBuffers(m_fileInfo.nWidth, m_fileInfo.nHeight);
    const bool rgb = ZQ_AppManager::Instance()->isAllowRGB();
    std::vector<uint8_t> frame(sizes.frame);
    std::vector<uint8_t> yuv(rgb ? sizes.yuv : 0);  // the RGB mode converts from here
    // The YUV picture size expected next: the file's, then the last picture's.
    unsigned long expectYuv = sizes.yuv;
    if (m_fileInfo.nWidth > 0 && m_fileInfo.nHeight > 0)
        expectYuv = std::min<unsigned long>(sizes.yuv, (unsigned long)(m_fileInfo.nWidth) * m_fileInfo.nHeight * 3 / 2);
    emit sig_videoStatusChanged(1);

    const PaceWait wait = m_paceWait ? m_paceWait
                                     : PaceWait([this](int ms, const std::function<bool()>& interrupted) {
                                           waitInterruptible(ms, interrupted);
                                       });
    uint32_t previous = 0;
    bool settling = false;  // a seek was applied and no picture was read since
    uint64_t seeksSeen = 0;
    {
        QMutexLocker lock(&m_mutex);
        seeksSeen = m_nSeekCount;
    }
    while (m_nVideoStatus.load() == 1) {
        if (m_bPause.load()) {
            std::unique_lock<std::mutex> lock(m_wakeMutex);
            m_wake.wait_for(lock, std::chrono::milliseconds(kIdleWaitMs),
                            [this] { return m_nVideoStatus.load() != 1 || !m_bPause.load(); });
            continue;
        }
        // A stop, pause or seek from here on ends this frame's pacing wait.
        const uint64_t interrupts = m_nInterrupts.load();
        int r = 0;
        bool firstAfterSeek = false;
        {
            QMutexLocker lock(&m_mutex);
            r = VXMP4Read_ReadOneFrame(m_hReader, frame.data(), unsigned(frame.size()));
            // A seek asked before this read was applied by it: this frame starts the new position.
            firstAfterSeek = m_nSeekCount != seeksSeen;
            seeksSeen = m_nSeekCount;
        }
        if (r == -4 || r == -5) {  // larger than the buffer, or damaged: the next read goes on
            m_nSkippedFrames.fetch_add(1);
            continue;
        }
        if (r < 0) {
            m_bEndOfFile = true;
            m_bPause = false;
            emit sig_videoStatusChanged(0);
            emit sig_videoStreamFinished();
            break;
        }
        tag_stStreamHead head{};
        const wmp4::FrameCheck check = wmp4::checkFrame(frame.data(), frame.size(), &head);
        if (check == wmp4::FrameCheck::Skip)
            continue;
        if (check == wmp4::FrameCheck::Damaged) {
            m_nSkippedFrames.fetch_add(1);
            continue;
        }
        const uint32_t ts = head.nTimeStamp;
        const uint32_t len = head.nPayloadLen;
        const uint8_t* payload = frame.data() + kStreamHeadSize;
        m_nLastReadTimeStamp = int64_t(ts);

        if (head.nCodecID >= STREAM_KIND_ADPCM && head.nCodecID <= STREAM_KIND_AAC) {
            QMutexLocker lock(&m_mutex);
            if (m_pAudioRing) {
                m_pAudioRing->addOneFrame(reinterpret_cast<const char*>(frame.data()), int(len + kStreamHeadSize));
                wakeThreads();
            }
        } else if (head.nCodecID == STREAM_KIND_H264) {
            int w = 0;
            int h = 0;
            unsigned long size = 0;
            int d = 0;
            QByteArray picture;  // the YUV mode's picture: decoded straight into the bytes it hands on
            if (rgb) {
                size = yuv.size();
                d = VXVideo_Decode2YUV(decoder, payload, len, yuv.data(), &size, &w, &h);
            } else {
                // A new array per picture, the size of the last one: the receiver owns it, so the
                // decoder's copy is the only one.
                size = expectYuv;
                picture = QByteArray(int(size), Qt::Uninitialized);
                d = VXVideo_Decode2YUV(decoder, payload, len, reinterpret_cast<uint8_t*>(picture.data()), &size, &w,
                                       &h);
                if (d == -1 && size > 0 && size <= sizes.yuv) {
                    // A new picture size within the buffers: the decoder kept the picture for a
                    // larger array.
                    expectYuv = size;
                    picture = QByteArray(int(size), Qt::Uninitialized);
                    d = VXVideo_Decode2YUV(decoder, payload, 0, reinterpret_cast<uint8_t*>(picture.data()), &size,
                                           &w, &h);
                }
            }
            if (d == -1) {
                // A picture larger than the buffers sized from the file: it does not fit, so it is
                // skipped and counted.
                m_nSkippedFrames.fetch_add(1);
            } else if (d != 1 || w <= 0 || h <= 0 || size > sizes.yuv) {
                m_nUndecodedFrames.fetch_add(1);
            } else if (rgb) {
                const unsigned long need = (unsigned long)(w) * (unsigned long)(h) * 3;
                if (need > sizes.rgb) {
                    m_nSkippedFrames.fetch_add(1);
                } else {
                    QByteArray out(int(need), Qt::Uninitialized);
                    unsigned long outLen = need;
                    if (VXVideo_YUV420toRGB24(yuv.data(), size, reinterpret_cast<uint8_t*>(out.data()), &outLen, w, h)
                            == 1
                        && outLen == need)
                        emit sig_oneFrameRGB24(out, int(need), w, h, int(ts));
                    else
                        m_nUndecodedFrames.fetch_add(1);
                }
            } else {
                picture.resize(int(size));
                emit sig_oneFrameYUV(picture, int(size), w, h, int(ts));
            }
        } else if (head.nCodecID == STREAM_KIND_MJPEG) {
            emit sig_oneFrameJPEG(QByteArray(reinterpret_cast<const char*>(payload), int(len)), int(len), int(ts));
        }
        // Any other kind is skipped; pacing goes on for every frame.
        // After a seek, the frames up to the first picture (sound read ahead of it) are not paced:
        // the picture at the new position shows at once and pacing restarts from it.
        settling = settling || firstAfterSeek;
        const int ms = wmp4::paceDelayMs(previous, ts, settling);
        if (head.nCodecID == STREAM_KIND_H264 || head.nCodecID == STREAM_KIND_MJPEG)
            settling = false;
        wait(ms, [this, interrupts] { return m_nVideoStatus.load() != 1 || m_nInterrupts.load() != interrupts; });
        previous = ts;
    }
    VXVideo_Destroy(&decoder);
    emit sig_videoStatusChanged(0);
}

void WMP4Player::audioThread()
{
    std::unique_ptr<ZQ_AudioSink> sink = m_sinkFactory ? m_sinkFactory() : nullptr;
    if (!sink)
        sink = std::make_unique<ZQ_AudioPlayer>();
    if (!sink->open(m_nAudioRate)) {
        m_nAudioStatus = 0;
        emit sig_audioStatusChanged(0);
        sink->close();
        return;
    }
    emit sig_audioStatusChanged(1);
    std::vector<uint8_t> pcm;
    const auto idle = [this](int ms) {
        std::unique_lock<std::mutex> lock(m_wakeMutex);
        m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_nAudioStatus.load() != 1; });
    };
    while (m_nAudioStatus.load() == 1) {
        sink->serviceEvents();
        ZQ_StreamBufTool* ring = nullptr;
        {
            QMutexLocker lock(&m_mutex);
            ring = m_pAudioRing;
        }
        // The ring goes only after this thread was joined; without one there is nothing to play.
        if (!ring) {
            m_nAudioStatus = 0;
            break;
        }
        tag_stStreamHead head{};
        int n = 0;
        std::unique_ptr<char[]> payload(ring->getRemoveOneRTSPFrame(n, head));
        if (!payload) {
            // Woken early by a frame put in the ring, or by the stop.
            std::unique_lock<std::mutex> lock(m_wakeMutex);
            m_wake.wait_for(lock, std::chrono::milliseconds(kIdleWaitMs),
                            [this, ring] { return m_nAudioStatus.load() != 1 || ring->getValidByteLength() > 0; });
            continue;
        }
        // Sound ahead of the picture read last (after a backwards seek) is not played.
        if (int64_t(head.nTimeStamp) > m_nLastReadTimeStamp.load()) {
            idle(kAheadWaitMs);
            continue;
        }
        void* decoder = nullptr;
        switch (head.nCodecID) {
        case STREAM_KIND_ADPCM: decoder = m_hAdpcm; break;
        case STREAM_KIND_G726: decoder = m_hG726; break;
        case STREAM_KIND_G711A: decoder = m_hG711A; break;
        case STREAM_KIND_AAC: decoder = m_hAac; break;
        default: break;
        }
        const size_t capacity = wmp4::pcmCapacity(head.nCodecID, size_t(n));
        if (!decoder || capacity == 0 || n <= 0)
            continue;
        pcm.resize(capacity);
        unsigned out = unsigned(capacity);
        const int r = VXAudio_Decode(decoder, reinterpret_cast<const uint8_t*>(payload.get()), unsigned(n), pcm.data(),
                                     &out);
        if (r > 0 && out > 0 && out <= capacity)
            sink->write(reinterpret_cast<const char*>(pcm.data()), int(out));
    }
    sink->close();
    emit sig_audioStatusChanged(0);
}

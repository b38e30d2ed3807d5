// The camera's streams: routing of the frames the device libraries deliver, admission into the
// frame rings, and the five workers (live video, live audio, talk, SD-card video and audio).
//
// Frames reach the user interface as signals raised on the camera's thread from owned copies
// (postVideoFrame): a worker never hands out a buffer it reuses while a receiver may read it, and a
// receiver reads its frame during its handler. Decoded pictures travel in the worker's picture
// buffers (ZQ_PictureBuffers), which come back once the signal has been delivered. At most
// kMaxPendingFrames frames of one camera wait for the camera's thread; a worker that gets further
// ahead drops the pictures of a frame rather than pile up buffers.
#include <QDebug>
#include <QMetaMethod>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "camera/ZQ_AudioPlayer.h"
#include "camera/ZQ_AudioRecorder.h"
#include "camera/ZQ_Camera.h"
#include "camera/ZQ_FramePacer.h"
#include "camera/ZQ_RecordPolicy.h"
#include "camera/ZQ_StreamBufTool.h"
#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"
#include "devicesdk/channel/VXP2P_API.h"
#include "devicesdk/np/NP_API.h"
#include "media/VX_AudioCodec/VXAudio.h"
#include "media/VX_VideoCodec/VXVideoCodec.h"
#include "media/VX_VideoCodec/VXVideoDamage.h"

namespace {

// The decode buffers of a video worker: a 2304 x 1296 picture in YUV 4:2:0 and in RGB24.
constexpr unsigned long kYuvBufferSize = 4478976;
constexpr unsigned long kRgbBufferSize = 8957952;

int64_t monotonicMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Longest wait for a frame: the run flag is looked at again even if a wake were missed.
constexpr int64_t kFrameWaitMs = 100;

// Sleeps ms milliseconds of the monotonic clock in steps of at most stepMs, ending early when run
// leaves 1. Whether the stream still runs.
bool sleepWhileRunning(const std::atomic<int>& run, int64_t ms, int64_t stepMs)
{
    const int64_t end = monotonicMs() + ms;
    for (;;) {
        if (run.load() != 1)
            return false;
        const int64_t left = end - monotonicMs();
        if (left <= 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(left < stepMs ? left : stepMs));
    }
}

// The sample rate of the camera's decoded sound and of its microphone: 8000 Hz for an audio format
// code below 4, else 16000 Hz.
int pcmRateForFormat(int formatCode)
{
    return formatCode < 4 ? 8000 : 16000;
}

// Appends a frame to a ring under its mutex; a ring that refuses it is emptied. The append result.
int appendOrReset(std::mutex& mutex, ZQ_StreamBufTool* const& ring, const char* data, unsigned len, bool* reset)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!ring)
        return -2;
    const int r = ring->addOneFrame(data, int(len));
    if (r <= 0) {
        ring->resetBuf();
        if (reset)
            *reset = true;
    }
    return r;
}

// A worker's run flag: 0 off, 1 running, -1 told to stop. A worker enters only from 0, so a stop
// that comes before the worker reached its loop is never lost.
bool enterRun(std::atomic<int>& run)
{
    int off = 0;
    return run.compare_exchange_strong(off, 1);
}

// The worker ending by itself: true when it was running (and now is off).
bool leaveRun(std::atomic<int>& run)
{
    int on = 1;
    return run.compare_exchange_strong(on, 0);
}

// Reads a frame's head and checks that its payload lies inside the len bytes delivered; len becomes
// the frame's own length (head and payload), which is what a ring stores, so bytes behind the
// payload can never shift the frames after it.
bool wholeFrame(const char* data, unsigned* len, tag_stStreamHead* head)
{
    if (!data || !StreamHead_Read(reinterpret_cast<const uint8_t*>(data), *len, head) ||
        uint64_t(head->nPayloadLen) + kStreamHeadSize > *len)
        return false;
    *len = unsigned(kStreamHeadSize + head->nPayloadLen);
    return true;
}

// Marks a worker's end on its run flag with a read-modify-write, the last thing the worker does:
// the stop operation's exchange after the join then orders everything the worker did before the
// ring is deleted, in a way ThreadSanitizer sees too (the bounded join is not one it knows).
struct ExitMark {
    std::atomic<int>& run;
    ~ExitMark() { run.fetch_or(0); }
};

}  // namespace

void ZQ_Camera::emitStreamCopy(const char* data, unsigned len)
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&ZQ_Camera::sig_recevieStreamCallBack);
    if (!isSignalConnected(signal))
        return;
    const QByteArray copy(data, int(len));
    const QString identity = signalIdentity();
    runOnCameraThread([this, identity, copy] {
        emit sig_recevieStreamCallBack(identity, copy.constData(), copy.size(), this);
    });
}

// Routes one frame (head and payload) by its source and kind.
static int routeFrame(ZQ_Camera* cam, char* data, unsigned len)
{
    tag_stStreamHead head;
    if (!StreamHead_Read(reinterpret_cast<const uint8_t*>(data), len, &head))
        return -2;
    // A head that claims more payload than was delivered is not a frame.
    if (uint64_t(head.nPayloadLen) + kStreamHeadSize > len)
        return -2;
    const bool video = head.nCodecID == STREAM_KIND_MJPEG || head.nCodecID == STREAM_KIND_H264;
    const bool audio = head.nCodecID >= STREAM_KIND_ADPCM && head.nCodecID <= STREAM_KIND_AAC;
    if (head.nSource == 0) {
        if (video)
            return cam->dealLiveVideoStream(data, len);
        if (audio)
            return cam->dealLiveAudioStream(data, len);
        return 0;
    }
    if (head.nSource == 1) {
        if (video)
            return cam->dealSDVideoStream(data, len);
        if (audio)
            return cam->dealSDAudioStream(data, len);
    }
    return 0;
}

int ZQ_Camera::dealStreamCallback(char* data, unsigned len)
{
    if (!isConnectOK())
        return -10;
    if (!data)
        return -2;
    emitStreamCopy(data, len);
    return routeFrame(this, data, len);
}

int ZQ_Camera::dealStreamCallback_NP(char* data, unsigned len)
{
    if (!isConnectOK())
        return -1;
    if (!data)
        return -2;
    emitStreamCopy(data, len);
    return routeFrame(this, data, len);
}

int ZQ_Camera::liveVideoRingSize() const
{
    switch (cameraSeriesType()) {
    case 1:
    case 3:
        return kMiB;
    case 5:
        return 3 * kMiB;
    default:
        return 2 * kMiB;
    }
}

bool ZQ_Camera::waitWhileRunning(Worker& w, int64_t ms, bool forFrame)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    std::unique_lock<std::mutex> lock(w.wakeMutex);
    w.wake.wait_until(lock, end, [&] { return w.nRun.load() != 1 || (forFrame && w.bWoken); });
    if (forFrame)
        w.bWoken = false;
    return w.nRun.load() == 1;
}

// ---- Admission --------------------------------------------------------------------------------

// The shared admission of live and SD-card video: JPEG pictures always; H.264 only from a key
// frame on, and again from the next key frame after the ring had to be emptied.
static int admitVideo(std::mutex& mutex, ZQ_StreamBufTool* const& ring, std::atomic<bool>& waitKey, char* data,
                      unsigned len)
{
    tag_stStreamHead head;
    if (!wholeFrame(data, &len, &head))
        return -2;
    if (head.nCodecID == STREAM_KIND_MJPEG) {
        appendOrReset(mutex, ring, data, len, nullptr);
        return 0;
    }
    if (head.nCodecID != STREAM_KIND_H264)
        return 0;
    std::lock_guard<std::mutex> lock(mutex);
    if (!ring)
        return -2;
    if (waitKey.load()) {
        if (head.nFrameType != STREAM_FRAME_KEY)
            return -3;
        waitKey = false;
    }
    const int r = ring->addOneFrame(data, int(len));
    if (r <= 0) {
        ring->resetBuf();
        waitKey = true;
    }
    return r;
}

int ZQ_Camera::dealLiveVideoStream(char* data, unsigned len)
{
    if (!isConnectOK())
        return -10;
    if (m_workLiveVideo.nRun.load() != 1)
        return -1;
    {
        std::lock_guard<std::mutex> lock(m_mutexLiveVideo);
        if (!m_pLiveVideoBuf)
            return -2;
    }
    const int r = admitVideo(m_mutexLiveVideo, m_pLiveVideoBuf, m_bWaitLiveKeyFrame, data, len);
    if (r > 0)
        m_workLiveVideo.notify();
    return r;
}

int ZQ_Camera::dealSDVideoStream(char* data, unsigned len)
{
    if (!isConnectOK())
        return -10;
    if (m_workSDVideo.nRun.load() != 1)
        return -1;
    {
        std::lock_guard<std::mutex> lock(m_mutexSDVideo);
        if (!m_pSDVideoBuf)
            return -2;
    }
    const int r = admitVideo(m_mutexSDVideo, m_pSDVideoBuf, m_bWaitSDKeyFrame, data, len);
    if (r > 0)
        m_workSDVideo.notify();
    return r;
}

int ZQ_Camera::dealLiveAudioStream(char* data, unsigned len)
{
    if (!isConnectOK())
        return -10;
    tag_stStreamHead head;
    if (!wholeFrame(data, &len, &head))
        return -2;
    const uint8_t* payload = reinterpret_cast<const uint8_t*>(data) + kStreamHeadSize;
    // The rate the stream carries: the AAC frame's own header, else the head's format code (0
    // stands for 2). Recording declares it.
    int rate = head.nCodecID == STREAM_KIND_AAC ? ZQ_RecordPolicy::sampleRateFromAdts(payload, int(head.nPayloadLen)) : 0;
    if (rate == 0)
        rate = ZQ_RecordPolicy::sampleRateForFormatCode(head.nFrameType ? int(head.nFrameType) : int(STREAM_AUDIO_FORMAT));
    m_nLiveAudioRate = rate;
    if (ZQ_RecordPolicy::audioTypeForCodec(int(head.nCodecID)) != 0 && head.nPayloadLen >= 2 && head.nTimeStamp > 0 &&
        m_recorder.isRecording())
        m_recorder.addAudio(payload, int(head.nPayloadLen), head.nTimeStamp);
    if (m_workLiveAudio.nRun.load() != 1)
        return -1;
    const int r = appendOrReset(m_mutexLiveAudio, m_pLiveAudioBuf, data, len, nullptr);
    if (r > 0)
        m_workLiveAudio.notify();
    return r == -2 ? -3 : r;
}

int ZQ_Camera::dealSDAudioStream(char* data, unsigned len)
{
    tag_stStreamHead head;
    if (!wholeFrame(data, &len, &head))
        return -2;
    if (m_workSDAudio.nRun.load() != 1)
        return -1;
    const int r = appendOrReset(m_mutexSDAudio, m_pSDAudioBuf, data, len, nullptr);
    if (r > 0)
        m_workSDAudio.notify();
    return r;
}

// ---- Frame signals -------------------------------------------------------------------------------

bool ZQ_Camera::postsVideoFrames() const
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&ZQ_Camera::sig_receiveOneVideoFrame);
    return isSignalConnected(signal);
}

void ZQ_Camera::postVideoFrame(int kind, const char* data, int len, int width, int height, uint32_t ts, int clients,
                               int viewers, int fps, bool post)
{
    if (!postsVideoFrames())
        return;
    if (m_nPendingFrames.load() >= kMaxPendingFrames) {
        ++m_nDroppedFrames;
        return;
    }
    ++m_nPendingFrames;
    const qint64 stamp = qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    std::chrono::steady_clock::now().time_since_epoch()).count());
    const QByteArray copy(data, len);
    const QString id = did();
    runOnCameraThread([=] {
        --m_nPendingFrames;
        m_nFrameSignalStampNs = stamp;
        emit sig_receiveOneVideoFrame(id, kind, copy.constData(), copy.size(), width, height, int(ts), clients, viewers,
                                      fps, this);
    }, post);
}

void ZQ_Camera::postPicture(int kind, QByteArray picture, int len, int width, int height, uint32_t ts, int clients,
                            int viewers, int fps, const std::shared_ptr<ZQ_PictureBuffers>& buffers, bool post)
{
    if (!postsVideoFrames()) {
        buffers->give(std::move(picture));
        return;
    }
    if (m_nPendingFrames.load() >= kMaxPendingFrames) {
        ++m_nDroppedFrames;
        buffers->give(std::move(picture));
        return;
    }
    ++m_nPendingFrames;
    const QString id = did();
    // The buffer goes back to the worker once the receivers have read it, on the camera's thread
    // (the queue's lock orders the worker's writes before the receivers' reads, and the buffers'
    // lock their reads before the worker's next writes).
    runOnCameraThread([=]() mutable {
        --m_nPendingFrames;
        emit sig_receiveOneVideoFrame(id, kind, picture.constData(), len, width, height, int(ts), clients, viewers, fps,
                                      this);
        buffers->give(std::move(picture));
    }, post);
}

void ZQ_Camera::postJpegImage(const char* data, int len, uint32_t ts, int clients, int viewers, int fps)
{
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(data), len, "JPEG");
    {
        std::lock_guard<std::mutex> lock(m_imageMutex);
        m_imageLastJpeg = image;
    }
    const QByteArray copy(data, len);
    const QString id = did();
    runOnCameraThread([=] {
        emit sig_getOneImage(id, image, 4, copy.constData(), copy.size(), 0, 0, int(ts), clients, viewers, fps, this);
    });
}

// ---- Live and SD-card video workers ---------------------------------------------------------------

// One H.264 frame out: the raw frame (kind rawKind), its YUV picture (rawKind + 1) and, when the
// display mode asks for it, the RGB24 picture (rawKind + 2). A frame that does not decode gives
// the raw frame only. The pictures go out in the worker's picture buffers, without a copy. The
// frame's signals are queued together and wake the camera's thread once.
void ZQ_Camera::postH264Frame(void* decoder, const char* frame, int len, PictureBuffers& pictures, int rawKind,
                              uint32_t ts, int clients, int viewers, int fps)
{
    struct PostAtEnd {
        ZQ_Camera* camera;
        ~PostAtEnd() { camera->postPendingCalls(); }
    } postAtEnd{this};
    postVideoFrame(rawKind, frame, len, 0, 0, ts, clients, viewers, fps, false);
    if (!decoder || len <= 0)
        return;
    // Decoded into a buffer of the last picture's size; a bigger picture is fetched again into a
    // buffer of its own size (the decoder holds it until then).
    QByteArray yuv = pictures.yuv->take(pictures.yuvSize);
    unsigned long yuvLen = static_cast<unsigned long>(yuv.size());
    int w = 0, h = 0;
    const uint64_t damagedBefore = vxvideo::DamagedPictures(decoder);
    int r = VXVideo_Decode2YUV(decoder, reinterpret_cast<const uint8_t*>(frame), unsigned(len),
                               reinterpret_cast<uint8_t*>(yuv.data()), &yuvLen, &w, &h);
    m_nDamagedPictures += vxvideo::DamagedPictures(decoder) - damagedBefore;
    if (r == -1 && yuvLen > 0 && yuvLen <= kYuvBufferSize) {
        pictures.yuvSize = int(yuvLen);
        yuv = pictures.yuv->take(pictures.yuvSize);
        if (yuv.size() == pictures.yuvSize)
            r = VXVideo_Decode2YUV(decoder, reinterpret_cast<const uint8_t*>(frame), 0,
                                   reinterpret_cast<uint8_t*>(yuv.data()), &yuvLen, &w, &h);
    }
    if (r <= 0) {
        pictures.yuv->give(yuv);
        return;
    }
    postPicture(rawKind + 1, yuv, int(yuvLen), w, h, ts, clients, viewers, fps, pictures.yuv, false);
    if (!ZQ_AppManager::Instance()->isAllowRGB())
        return;
    unsigned long rgbLen = static_cast<unsigned long>(w) * static_cast<unsigned long>(h) * 3;
    if (rgbLen > kRgbBufferSize)
        return;
    QByteArray rgb = pictures.rgb->take(int(rgbLen));
    if (rgb.size() != int(rgbLen))
        return;
    if (VXVideo_YUV420toRGB24(reinterpret_cast<const uint8_t*>(yuv.constData()), yuvLen,
                              reinterpret_cast<uint8_t*>(rgb.data()), &rgbLen, w, h) == 1)
        postPicture(rawKind + 2, rgb, int(rgbLen), w, h, ts, clients, viewers, fps, pictures.rgb, false);
    else
        pictures.rgb->give(rgb);
}

void ZQ_Camera::videoProcess()
{
    ExitMark exitMark{m_workLiveVideo.nRun};
    {
        std::lock_guard<std::mutex> lock(m_mutexLiveVideo);
        if (!m_pLiveVideoBuf)
            return;
    }
    void* decoder = nullptr;
    VXVideo_Create(1, &decoder);
    PictureBuffers pictures;
    std::atomic<int>& run = m_workLiveVideo.nRun;
    if (!enterRun(run)) {
        VXVideo_Destroy(&decoder);
        return;
    }
    emitStatusChange(CAMERA_STATUS_LIVE_VIDEO, 1);

    ZQ_FramePacer pacer;
    ZQ_FpsMeter meter;
    m_nLastLiveTimeStamp = 0;
    while (run.load() == 1) {
        tag_stStreamHead head{};
        int len = 0;
        char* frame = nullptr;
        bool backlog = false;
        {
            std::lock_guard<std::mutex> lock(m_mutexLiveVideo);
            if (!m_pLiveVideoBuf) {
                if (leaveRun(run))
                    emitStatusChange(CAMERA_STATUS_LIVE_VIDEO, 0);
                break;
            }
            frame = m_pLiveVideoBuf->getRemoveOneFrame(len, head);
            backlog = frame && m_pLiveVideoBuf->getValidByteLength() > 0;
        }
        if (!frame) {
            waitWhileRunning(m_workLiveVideo, kFrameWaitMs, true);
            continue;
        }
        std::unique_ptr<char[]> owned(frame);
        const uint32_t ts = head.nTimeStamp;
        const int64_t wait = pacer.delayFor(ts, monotonicMs(), backlog);
        if (wait > 0 && !waitWhileRunning(m_workLiveVideo, wait, false))
            break;

        // The recorder starts each file at a key frame itself; it gets rising time stamps.
        const bool h264 = head.nCodecID == STREAM_KIND_H264;
        if (m_recorder.isRecording())
            addOneVideoFrameForRecording(frame, len, recordTimeStamp(ts, m_nLastLiveTimeStamp), 0,
                                         !h264 || head.nFrameType == STREAM_FRAME_KEY);
        m_nLastLiveTimeStamp = ts;

        const int closing = meter.onFrame(ts);
        const int fps = closing < 0 ? 0 : closing;
        if (closing >= 0) {
            const QString id = did();
            const int kind = h264 ? 1 : 4;
            runOnCameraThread([this, id, kind, fps] { emit sig_receiveFPSValue(id, kind, fps, this); });
        }
        m_nConnectClients = head.nConnectClients;
        m_nLiveViewers = head.nLiveClients;
        const int clients = head.nConnectClients, viewers = head.nLiveClients;

        if (head.nCodecID == STREAM_KIND_MJPEG) {
            postVideoFrame(4, frame, len, 0, 0, ts, clients, viewers, fps);
            postJpegImage(frame, len, ts, clients, viewers, fps);
        } else if (h264) {
            postH264Frame(decoder, frame, len, pictures, 1, ts, clients, viewers, fps);
        }
    }
    VXVideo_Destroy(&decoder);
    qDebug() << "live video worker of" << did() << "ended";
}

void ZQ_Camera::sdVideoProcess()
{
    ExitMark exitMark{m_workSDVideo.nRun};
    std::atomic<int>& run = m_workSDVideo.nRun;
    {
        std::lock_guard<std::mutex> lock(m_mutexSDVideo);
        if (!m_pSDVideoBuf) {
            if (leaveRun(run))
                emitStatusChange(CAMERA_STATUS_SD_VIDEO, 0);
            return;
        }
    }
    void* decoder = nullptr;
    VXVideo_Create(1, &decoder);
    PictureBuffers pictures;
    // SD-card video counts as running from its start operation on (the SD-card audio worker and
    // the admission look at it at once).
    emitStatusChange(CAMERA_STATUS_SD_VIDEO, 1);
    // Playback arrives faster than it is shown: it is paced by its stamps alone.
    ZQ_FramePacer pacer;
    while (run.load() == 1) {
        tag_stStreamHead head{};
        int len = 0;
        char* frame = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutexSDVideo);
            if (!m_pSDVideoBuf) {
                if (leaveRun(run))
                    emitStatusChange(CAMERA_STATUS_SD_VIDEO, 0);
                break;
            }
            frame = m_pSDVideoBuf->getRemoveOneFrame(len, head);
        }
        if (!frame) {
            waitWhileRunning(m_workSDVideo, kFrameWaitMs, true);
            continue;
        }
        std::unique_ptr<char[]> owned(frame);
        const uint32_t ts = head.nTimeStamp;
        m_nSDVideoTimeStamp = ts;
        const int64_t wait = pacer.delayFor(ts, monotonicMs(), false);
        if (wait > 0 && !waitWhileRunning(m_workSDVideo, wait, false))
            break;
        if (len == 0) {
            qDebug() << "SD-card file of" << did() << "ended";
            emitStatusChange(CAMERA_STATUS_SD_FILE_END, 0);
        }
        const int clients = head.nConnectClients, viewers = head.nLiveClients;
        if (head.nCodecID == STREAM_KIND_MJPEG) {
            postVideoFrame(12, frame, len, 0, 0, ts, clients, viewers, 15);
        } else if (head.nCodecID == STREAM_KIND_H264) {
            postH264Frame(decoder, frame, len, pictures, 9, ts, clients, viewers, 15);
        }
    }
    VXVideo_Destroy(&decoder);
    qDebug() << "SD-card video worker of" << did() << "ended";
}

// ---- Audio workers --------------------------------------------------------------------------------

// Decodes one audio frame with the codec set given; the PCM bytes, or 0 (frame dropped).
static int decodeAudio(void* const (&codecs)[4], const tag_stStreamHead& head, const uint8_t* payload,
                       std::vector<uint8_t>& pcm, bool sdCard)
{
    const unsigned L = head.nPayloadLen;
    if (L == 0 || head.nCodecID < STREAM_KIND_ADPCM || head.nCodecID > STREAM_KIND_AAC)
        return 0;
    size_t need;
    switch (head.nCodecID) {
    case STREAM_KIND_ADPCM:
        need = 4 * size_t(L);
        break;
    case STREAM_KIND_G726:
        need = 8 * size_t(L);
        break;
    case STREAM_KIND_G711A:
        need = 2 * size_t(L);
        break;
    default:  // AAC
        need = sdCard ? (100 * size_t(L) < 4100 ? 4097 : 100 * size_t(L))
                      : std::max<size_t>(100 * size_t(L), 4096);
        break;
    }
    if (pcm.size() < need)
        pcm.resize(need);
    void* codec = codecs[head.nCodecID - STREAM_KIND_ADPCM];
    unsigned pcmLen = unsigned(need);
    const int r = VXAudio_Decode(codec, payload, L, pcm.data(), &pcmLen);
    return r >= 1 && pcmLen > 0 && pcmLen <= need ? int(pcmLen) : 0;
}

// The live and SD-card audio workers: decode each frame with the stream's own codec set and play
// it. A sound output that cannot start ends the worker at once (status 0, sound unavailable); the
// start operation can start it again. SD-card sound never runs ahead of the picture: a frame
// stamped after the picture shown last is dropped (frames before the first picture too).
void ZQ_Camera::runAudioWorker(bool sdCard)
{
    Worker& worker = sdCard ? m_workSDAudio : m_workLiveAudio;
    ExitMark exitMark{worker.nRun};
    std::mutex& mutex = sdCard ? m_mutexSDAudio : m_mutexLiveAudio;
    ZQ_StreamBufTool*& ring = sdCard ? m_pSDAudioBuf : m_pLiveAudioBuf;
    std::atomic<bool>& ended = sdCard ? m_bSDAudioEnded : m_bLiveAudioEnded;
    void* const(&codecs)[4] = sdCard ? m_hSDAudioCodec : m_hLiveAudioCodec;
    const int statusType = sdCard ? CAMERA_STATUS_SD_AUDIO : CAMERA_STATUS_LIVE_AUDIO;
    std::atomic<int>& run = worker.nRun;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!ring) {
            qDebug() << "audio worker of" << did() << "has no ring";
            ended = true;
            return;
        }
    }
    const std::unique_ptr<ZQ_AudioSink> sink = makeAudioSink();
    if (!sink->open(pcmRateForFormat(getAVParam().audio_format))) {
        // Ended before saying so: whoever sees sound unavailable may start the worker again.
        ended = true;
        m_bSoundAvailable = false;
        emitStatusChange(statusType, 0);
        return;
    }
    m_bSoundAvailable = true;
    if (!enterRun(run)) {
        ended = true;
        return;
    }
    emitStatusChange(statusType, 1);
    std::vector<uint8_t> pcm;
    while (run.load() == 1) {
        tag_stStreamHead head{};
        int len = 0;
        char* frame = nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (!ring) {
                if (leaveRun(run))
                    emitStatusChange(statusType, 0);
                break;
            }
            frame = ring->getRemoveOneFrame(len, head);
        }
        sink->serviceEvents();
        if (!frame) {
            // The sound output's own events are served at least this often as well.
            waitWhileRunning(worker, 10, true);
            continue;
        }
        std::unique_ptr<char[]> owned(frame);
        if (sdCard && head.nTimeStamp > m_nSDVideoTimeStamp.load()) {
            sleepWhileRunning(run, 2, 2);
            continue;
        }
        head.nPayloadLen = unsigned(len);
        const int n = decodeAudio(codecs, head, reinterpret_cast<const uint8_t*>(frame), pcm, sdCard);
        if (n > 0)
            sink->write(reinterpret_cast<const char*>(pcm.data()), n);
    }
    sink->close();
    ended = true;
}

void ZQ_Camera::setAudioSinkFactory(ZQ_AudioSinkFactory factory)
{
    std::lock_guard<std::mutex> lock(m_sinkMutex);
    m_sinkFactory = std::move(factory);
}

std::unique_ptr<ZQ_AudioSink> ZQ_Camera::makeAudioSink()
{
    ZQ_AudioSinkFactory factory;
    {
        std::lock_guard<std::mutex> lock(m_sinkMutex);
        factory = m_sinkFactory;
    }
    std::unique_ptr<ZQ_AudioSink> sink = factory ? factory() : nullptr;
    if (!sink)
        sink = std::make_unique<ZQ_AudioPlayer>();
    return sink;
}

void ZQ_Camera::audioProcess()
{
    runAudioWorker(false);
}

void ZQ_Camera::sdAudioProcess()
{
    runAudioWorker(true);
}

// ---- Talk -------------------------------------------------------------------------------------------

void ZQ_Camera::talkProcess()
{
    ExitMark exitMark{m_workTalk.nRun};
    std::atomic<int>& run = m_workTalk.nRun;
    {
        std::lock_guard<std::mutex> lock(m_mutexTalk);
        if (!m_pTalkBuf)
            return;
    }
    const int codec = int(getAVParam().audio_codec);
    void* encoder = codec >= int(STREAM_KIND_ADPCM) && codec <= int(STREAM_KIND_AAC) ? m_hTalkAudioCodec[codec - STREAM_KIND_ADPCM]
                                                                          : nullptr;
    m_nTalkCodec = encoder ? codec : 0;
    int chunk = 1024;
    if (codec == int(STREAM_KIND_G726))
        chunk = 960;
    else if (codec == int(STREAM_KIND_G711A))
        chunk = 320;
    // The AAC encoder writes up to 1031 bytes of one frame: the output has room for that.
    std::vector<char> in(1025), out(2048);
    const bool p2p = isP2P();
    QByteArray didBytes = getDeviceInfo().did.toUtf8();
    if (!enterRun(run))
        return;
    emitStatusChange(CAMERA_STATUS_TALK, 1);
    while (run.load() == 1) {
        ZQ_StreamBufTool* ring = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutexTalk);
            ring = m_pTalkBuf;
        }
        if (!ring) {
            if (leaveRun(run))
                emitStatusChange(CAMERA_STATUS_TALK, 0);
            break;
        }
        // Samples are sent only once the device confirmed the talk path, and only with an encoder.
        if (m_nTalkStatus.load() != 0 || !encoder) {
            sleepWhileRunning(run, 10, 10);
            continue;
        }
        int got = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutexTalk);
            got = m_pTalkBuf ? m_pTalkBuf->getRawData(in.data(), chunk) : 0;
        }
        if (got != chunk) {
            sleepWhileRunning(run, 10, 10);
            continue;
        }
        unsigned outLen = 1024;
        const int r = VXAudio_Encode(encoder, reinterpret_cast<const uint8_t*>(in.data()), unsigned(chunk),
                                     reinterpret_cast<uint8_t*>(out.data()), &outLen);
        if (r >= 1 && outLen > 0 && outLen <= out.size()) {
            const uint64_t now = ZQ_Utils::GetSystemCurrentTime();
            if (p2p)
                VXP2P_SendTalkData(didBytes.data(), out.data(), int(outLen), now);
            else if (m_hNPSession)
                NP_SendTalkData(m_hNPSession, out.data(), int(outLen), now);
        }
    }
}

// ---- Stream operations ------------------------------------------------------------------------------

// Creates a ring under its mutex when absent.
static void createRing(std::mutex& mutex, ZQ_StreamBufTool*& ring, int size)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!ring) {
        ring = new ZQ_StreamBufTool(size);
        ring->createBuf(size);
    }
}

static void deleteRing(std::mutex& mutex, ZQ_StreamBufTool*& ring)
{
    std::lock_guard<std::mutex> lock(mutex);
    delete ring;
    ring = nullptr;
}

int ZQ_Camera::startVideo()
{
    if (!isConnectOK())
        return -1;
    if (m_workLiveVideo.nRun.load() == 1)
        return -2;
    // The open request names the device's video kind: asked here, since the query queued at
    // connection may not have run yet (a kind of 0 is refused by the device's family).
    getTheAVCodeParams();
    m_bLiveOpenDeferred = getAVParam().video_kind == 0 && !m_bCameraParamAnswered.load();
    if (!m_bLiveOpenDeferred) {
        if (slot_openVideoStream() != 1)
            return 0;
        if (isConnectOK())
            slot_openAudioStream();
    }
    createRing(m_mutexLiveVideo, m_pLiveVideoBuf, liveVideoRingSize());
    if (m_workLiveVideo.bStarted)
        return 0;
    m_bWaitLiveKeyFrame = true;
    if (startWorker(m_workLiveVideo, &ZQ_Camera::VideoThread) != 0)
        return 0;
    return 1;
}

// Stops a worker: its flag told to stop (a status change when it ran), joined, forgotten.
void ZQ_Camera::stopWorker(Worker& w, int statusType)
{
    const int was = w.nRun.exchange(-1);
    // Under the wake's mutex, so that a worker between its look at the flag and its wait cannot
    // miss the stop.
    {
        std::lock_guard<std::mutex> lock(w.wakeMutex);
    }
    w.wake.notify_all();
    if (was == 1)
        emitStatusChange(statusType, 0);
    joinWorker(w);
    w.nRun.exchange(0);
}

int ZQ_Camera::stopVideo()
{
    m_bLiveOpenDeferred = false;
    if (isConnectOK()) {
        slot_closeVideoStream();
        if (isConnectOK())
            slot_closeAudioStream();
    }
    if (m_workLiveVideo.nRun.load() != 1 && !m_workLiveVideo.bStarted)
        return 0;
    stopWorker(m_workLiveVideo, CAMERA_STATUS_LIVE_VIDEO);
    deleteRing(m_mutexLiveVideo, m_pLiveVideoBuf);
    return 1;
}

int ZQ_Camera::startAudio()
{
    if (!isConnectOK())
        return -1;
    if (m_workLiveAudio.nRun.load() == 1)
        return 0;
    // A worker that ended by itself (no sound output) is joined so that audio can start again.
    if (m_workLiveAudio.bStarted && m_bLiveAudioEnded.load())
        stopWorker(m_workLiveAudio, CAMERA_STATUS_LIVE_AUDIO);
    createRing(m_mutexLiveAudio, m_pLiveAudioBuf, kMiB);
    if (m_workLiveAudio.bStarted)
        return 0;
    m_bLiveAudioEnded = false;
    return startWorker(m_workLiveAudio, &ZQ_Camera::AudioThread) == 0 ? 1 : 0;
}

int ZQ_Camera::stopAudio()
{
    if (m_workLiveAudio.nRun.load() != 1 && !m_workLiveAudio.bStarted)
        return 0;
    const bool wasRunning = m_workLiveAudio.nRun.load() == 1;
    stopWorker(m_workLiveAudio, CAMERA_STATUS_LIVE_AUDIO);
    deleteRing(m_mutexLiveAudio, m_pLiveAudioBuf);
    return wasRunning ? 1 : 0;
}

// Talk ring, microphone and worker, when live video runs and talk does not. 1 started; -2 live
// video does not run; 0 talk already runs.
int ZQ_Camera::openTalkPath()
{
    if (m_workLiveVideo.nRun.load() != 1)
        return -2;
    if (m_workTalk.nRun.load() == 1 || m_workTalk.bStarted)
        return 0;
    createRing(m_mutexTalk, m_pTalkBuf, kMiB);
    slot_startAudioRecord();
    return startWorker(m_workTalk, &ZQ_Camera::TalkThread) == 0 ? 1 : 0;
}

int ZQ_Camera::startTalk()
{
    if (!isConnectOK())
        return -1;
    // The answer of an earlier talk does not open this one: samples wait for the device's new
    // answer.
    if (m_workTalk.nRun.load() != 1 && !m_workTalk.bStarted)
        m_nTalkStatus = -1;
    if (slot_openTalkStream() != 1)
        return 0;
    // Nothing started is reported as such: not connected any more, live video off, or talk on.
    if (!isConnectOK())
        return -1;
    return openTalkPath();
}

int ZQ_Camera::openTalkStream()
{
    if (!isConnectOK())
        return -1;
    return openTalkPath();
}

int ZQ_Camera::closeTalkStream()
{
    if (m_workTalk.nRun.load() != 1 && !m_workTalk.bStarted)
        return 0;
    if (m_workTalk.nRun.exchange(-1) == 1)
        emitStatusChange(CAMERA_STATUS_TALK, 0);
    slot_stopAudioRecord();
    joinWorker(m_workTalk);
    m_workTalk.nRun.exchange(0);
    deleteRing(m_mutexTalk, m_pTalkBuf);
    return 1;
}

int ZQ_Camera::stopTalk()
{
    if (isConnectOK())
        slot_closeTalkStream();
    return closeTalkStream();
}

void ZQ_Camera::slot_openTalkStreamSucceed()
{
    if (isConnectOK())
        openTalkPath();
}

int ZQ_Camera::slot_startAudioRecord()
{
    if (m_pAudioRecorder)
        return 0;
    m_pAudioRecorder = new ZQ_AudioRecorder(pcmRateForFormat(getAVParam().audio_format), this);
    connect(m_pAudioRecorder, &ZQ_AudioRecorder::signal_readyReadAudioData, this,
            &ZQ_Camera::slot_AudioRecordReadyReadAudioData);
    // Without a microphone talk stays open and sends nothing; the camera says so.
    m_bMicrophoneAvailable = m_pAudioRecorder->startRecording();
    if (!m_bMicrophoneAvailable.load())
        qDebug() << "talk to" << did() << "has no microphone: sound unavailable";
    return 1;
}

int ZQ_Camera::slot_stopAudioRecord()
{
    if (!m_pAudioRecorder)
        return 0;
    m_pAudioRecorder->stopRecording();
    disconnect(m_pAudioRecorder, nullptr, nullptr, nullptr);
    delete m_pAudioRecorder;
    m_pAudioRecorder = nullptr;
    return 1;
}

void ZQ_Camera::slot_AudioRecordReadyReadAudioData(const char* data, qint64 len)
{
    if (!data || len <= 0 || len > kMiB || m_nTalkStatus.load() != 0)
        return;
    std::lock_guard<std::mutex> lock(m_mutexTalk);
    if (!m_pTalkBuf)
        return;
    if (m_pTalkBuf->addOneFrame(data, int(len)) <= 0) {
        m_pTalkBuf->resetBuf();
        m_pTalkBuf->addOneFrame(data, int(len));
    }
}

int ZQ_Camera::startSDVideo()
{
    if (!isConnectOK())
        return -1;
    if (m_workSDVideo.nRun.load() == 1)
        return -2;
    createRing(m_mutexSDVideo, m_pSDVideoBuf, 3 * kMiB);
    if (m_workSDVideo.bStarted)
        return 0;
    m_bWaitSDKeyFrame = true;
    // Running from here on: the frames of the file may come before the worker is at its loop.
    m_workSDVideo.nRun = 1;
    if (startWorker(m_workSDVideo, &ZQ_Camera::SDVideoThread) != 0) {
        m_workSDVideo.nRun = 0;
        return 0;
    }
    return 1;
}

int ZQ_Camera::stopSDVideo()
{
    if (m_workSDVideo.nRun.load() != 1 && !m_workSDVideo.bStarted)
        return 0;
    const bool started = m_workSDVideo.bStarted;
    stopWorker(m_workSDVideo, CAMERA_STATUS_SD_VIDEO);
    if (!started)
        return 0;
    deleteRing(m_mutexSDVideo, m_pSDVideoBuf);
    return 1;
}

int ZQ_Camera::startSDAudio()
{
    if (!isConnectOK())
        return -1;
    if (m_workSDVideo.nRun.load() != 1)
        return -2;
    if (m_workSDAudio.nRun.load() == 1)
        return 0;
    if (m_workSDAudio.bStarted && m_bSDAudioEnded.load())
        stopWorker(m_workSDAudio, CAMERA_STATUS_SD_AUDIO);
    createRing(m_mutexSDAudio, m_pSDAudioBuf, kMiB);
    if (m_workSDAudio.bStarted)
        return 0;
    m_bSDAudioEnded = false;
    return startWorker(m_workSDAudio, &ZQ_Camera::SDAudioThread) == 0 ? 1 : 0;
}

int ZQ_Camera::stopSDAudio()
{
    if (m_workSDAudio.nRun.load() != 1 && !m_workSDAudio.bStarted)
        return 0;
    const bool started = m_workSDAudio.bStarted;
    stopWorker(m_workSDAudio, CAMERA_STATUS_SD_AUDIO);
    if (!started)
        return 0;
    deleteRing(m_mutexSDAudio, m_pSDAudioBuf);
    return 1;
}

void ZQ_Camera::slot_startSDVideoThread()
{
    if (!isConnectOK())
        return;
    if (m_workSDVideo.nRun.load() != 1)
        startSDVideo();
    if (m_workSDAudio.nRun.load() != 1)
        startSDAudio();
}

void* ZQ_Camera::VideoThread(void* camera)
{
    static_cast<ZQ_Camera*>(camera)->videoProcess();
    return nullptr;
}
void* ZQ_Camera::AudioThread(void* camera)
{
    static_cast<ZQ_Camera*>(camera)->audioProcess();
    return nullptr;
}
void* ZQ_Camera::TalkThread(void* camera)
{
    static_cast<ZQ_Camera*>(camera)->talkProcess();
    return nullptr;
}
void* ZQ_Camera::SDVideoThread(void* camera)
{
    static_cast<ZQ_Camera*>(camera)->sdVideoProcess();
    return nullptr;
}
void* ZQ_Camera::SDAudioThread(void* camera)
{
    static_cast<ZQ_Camera*>(camera)->sdAudioProcess();
    return nullptr;
}

// The camera's streams: routing of the frames the device libraries deliver, admission into the
// streams' rings (ZQ_CameraStream), and the workers' bodies (live and SD-card video, live and
// SD-card audio, talk), one each for video and sound whatever the stream.
//
// Frames reach the user interface as signals raised on the camera's thread (postVideoFrame): the
// frame taken from the ring is shared with its signals and only read after that, so a worker never
// hands out a buffer it writes while a receiver may read it, and a receiver reads its frame during
// its handler (or keeps the shared picture, framePicture()). Decoded pictures travel in the stream's picture
// buffers (ZQ_PictureBuffers), which come back once the signal has been delivered. At most
// kMaxPendingFrames frames of one camera wait for the camera's thread; a worker that gets further
// ahead drops the pictures of a frame rather than pile up buffers.
#include <QDebug>
#include <QMetaMethod>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "camera/ZQ_AudioPlayer.h"
#include "camera/ZQ_AudioRecorder.h"
#include "camera/ZQ_Camera.h"
#include "camera/ZQ_FramePacer.h"
#include "camera/ZQ_RecordPolicy.h"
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

// The sample rate of the camera's decoded sound and of its microphone: 8000 Hz for an audio format
// code below 4, else 16000 Hz.
int pcmRateForFormat(int formatCode)
{
    return formatCode < 4 ? 8000 : 16000;
}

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

// ---- Admission --------------------------------------------------------------------------------
// The rule itself is the stream's (ZQ_CameraStream::admission): JPEG pictures always; H.264 only
// from a key frame on, and again from the next key frame after the ring had to be emptied; audio
// as it comes.

int ZQ_Camera::dealLiveVideoStream(char* data, unsigned len)
{
    return isConnectOK() ? m_liveVideo.admit(data, len) : -10;
}

int ZQ_Camera::dealSDVideoStream(char* data, unsigned len)
{
    return isConnectOK() ? m_sdVideo.admit(data, len) : -10;
}

int ZQ_Camera::dealLiveAudioStream(char* data, unsigned len)
{
    if (!isConnectOK())
        return -10;
    tag_stStreamHead head;
    if (!ZQ_CameraStream::wholeFrame(data, &len, &head))
        return -2;
    const uint8_t* payload = reinterpret_cast<const uint8_t*>(data) + kStreamHeadSize;
    // The rate the stream carries: the AAC frame's own header, else the head's format code (0
    // stands for 2). Recording declares it.
    int rate = head.nCodecID == STREAM_KIND_AAC ? ZQ_RecordPolicy::sampleRateFromAdts(payload, int(head.nPayloadLen)) : 0;
    if (rate == 0)
        rate = ZQ_RecordPolicy::sampleRateForFormatCode(head.nFrameType ? int(head.nFrameType) : int(STREAM_AUDIO_FORMAT));
    m_nLiveAudioRate = rate;
    // The file is written by the live-video worker, never on the library's thread.
    if (ZQ_RecordPolicy::audioTypeForCodec(int(head.nCodecID)) != 0 && head.nPayloadLen >= 2 && head.nTimeStamp > 0 &&
        m_recorder.isRecording())
        m_recordAudio.push(payload, int(head.nPayloadLen), head.nTimeStamp);
    const int r = m_liveAudio.admit(data, len);
    return r == -2 ? -3 : r;
}

int ZQ_Camera::dealSDAudioStream(char* data, unsigned len)
{
    tag_stStreamHead head;
    if (!ZQ_CameraStream::wholeFrame(data, &len, &head))
        return -2;
    return m_sdAudio.admit(data, len);
}

// ---- Frame signals -------------------------------------------------------------------------------

bool ZQ_Camera::postsVideoFrames() const
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&ZQ_Camera::sig_receiveOneVideoFrame);
    return isSignalConnected(signal);
}

void ZQ_Camera::postVideoFrame(int kind, const SharedFrame& frame, int len, int width, int height, uint32_t ts,
                               int clients, int viewers, int fps, bool post)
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
    const QString id = did();
    runOnCameraThread([=] {
        --m_nPendingFrames;
        m_nFrameSignalStampNs = stamp;
        emit sig_receiveOneVideoFrame(id, kind, frame.get(), len, width, height, int(ts), clients, viewers, fps, this);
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
        m_framePicture = picture;
        emit sig_receiveOneVideoFrame(id, kind, picture.constData(), len, width, height, int(ts), clients, viewers, fps,
                                      this);
        m_framePicture = QByteArray();
        buffers->give(std::move(picture));
    }, post);
}

void ZQ_Camera::postJpegImage(const SharedFrame& frame, int len, uint32_t ts, int clients, int viewers, int fps)
{
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(frame.get()), len, "JPEG");
    {
        std::lock_guard<std::mutex> lock(m_imageMutex);
        m_imageLastJpeg = image;
    }
    const QString id = did();
    runOnCameraThread([=] {
        emit sig_getOneImage(id, image, 4, frame.get(), len, 0, 0, int(ts), clients, viewers, fps, this);
    });
}

// One H.264 frame out: the raw frame (kind rawKind), its YUV picture (rawKind + 1) and, when the
// display mode asks for it, the RGB24 picture (rawKind + 2). A frame that does not decode gives
// the raw frame only. The pictures go out in the worker's picture buffers, without a copy. The
// frame's signals are queued together and wake the camera's thread once.
void ZQ_Camera::postH264Frame(void* decoder, const SharedFrame& frame, int len, ZQ_CameraStream::Pictures& pictures,
                              int rawKind, uint32_t ts, int clients, int viewers, int fps)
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
    int r = VXVideo_Decode2YUV(decoder, reinterpret_cast<const uint8_t*>(frame.get()), unsigned(len),
                               reinterpret_cast<uint8_t*>(yuv.data()), &yuvLen, &w, &h);
    m_nDamagedPictures += vxvideo::DamagedPictures(decoder) - damagedBefore;
    if (r == -1 && yuvLen > 0 && yuvLen <= kYuvBufferSize) {
        pictures.yuvSize = int(yuvLen);
        yuv = pictures.yuv->take(pictures.yuvSize);
        if (yuv.size() == pictures.yuvSize)
            r = VXVideo_Decode2YUV(decoder, reinterpret_cast<const uint8_t*>(frame.get()), 0,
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

// ---- Video workers ----------------------------------------------------------------------------------

void* ZQ_Camera::VideoThread(void* camera)
{
    static_cast<ZQ_Camera*>(camera)->videoProcess();
    return nullptr;
}

void* ZQ_Camera::SDVideoThread(void* camera)
{
    static_cast<ZQ_Camera*>(camera)->sdVideoProcess();
    return nullptr;
}

void ZQ_Camera::videoProcess()
{
    runVideoWorker(m_liveVideo);
}

void ZQ_Camera::sdVideoProcess()
{
    runVideoWorker(m_sdVideo);
}

// The live and SD-card video worker. Live video: paced with the ring's backlog, fed to the
// recorder, frame rate measured, kinds 1 to 4. SD-card playback: paced by its stamps alone, its
// stamp published for the SD-card sound, the end of the file reported, kinds 9 to 12 at fps 15.
void ZQ_Camera::runVideoWorker(ZQ_CameraStream& stream)
{
    const bool sd = stream.isSDCard();
    if (!stream.hasRing()) {
        // SD-card video counts as running from its start operation on: it says it ended.
        stream.leaveRun();
        return;
    }
    // SD-card video already runs (the SD-card audio worker and the admission look at it at once).
    if (!(sd ? stream.running() : stream.enterRun()))
        return;
    void* decoder = nullptr;
    VXVideo_Create(1, &decoder);
    stream.raiseStatus(1);

    const int rawKind = sd ? 9 : 1;
    const int jpegKind = sd ? 12 : 4;
    ZQ_FpsMeter meter;
    if (!sd)
        m_nLastLiveTimeStamp = 0;
    while (stream.running()) {
        tag_stStreamHead head{};
        int len = 0;
        bool backlog = false;
        char* frame = stream.takeFrame(len, head, &backlog);
        if (!frame) {
            if (!stream.running())
                break;
            if (!sd)
                writeRecordAudio();
            stream.waitWhileRunning(kFrameWaitMs, true);
            continue;
        }
        // Shared with the frame's signals, which hand its bytes out without a copy.
        const SharedFrame owned(frame, std::default_delete<const char[]>());
        const uint32_t ts = head.nTimeStamp;
        if (sd)
            m_nSDVideoTimeStamp = ts;
        const int64_t wait = stream.pacer().delayFor(ts, monotonicMs(), !sd && backlog);
        if (wait > 0 && !stream.waitWhileRunning(wait, false))
            break;

        const bool h264 = head.nCodecID == STREAM_KIND_H264;
        int fps = 15;
        if (sd) {
            if (len == 0) {
                qDebug() << "SD-card file of" << did() << "ended";
                emitStatusChange(CAMERA_STATUS_SD_FILE_END, 0);
            }
        } else {
            fps = feedLiveFrame(frame, len, head, meter);
        }
        const int clients = head.nConnectClients, viewers = head.nLiveClients;
        if (head.nCodecID == STREAM_KIND_MJPEG) {
            postVideoFrame(jpegKind, owned, len, 0, 0, ts, clients, viewers, fps);
            if (!sd)
                postJpegImage(owned, len, ts, clients, viewers, fps);
        } else if (h264) {
            postH264Frame(decoder, owned, len, stream.pictures(), rawKind, ts, clients, viewers, fps);
        }
    }
    VXVideo_Destroy(&decoder);
    qDebug() << (sd ? "SD-card video worker of" : "live video worker of") << did() << "ended";
}

// The live worker's part of a frame before its signals: the recorder (which starts each file at a
// key frame itself and gets rising time stamps), the sound waiting for the recorder, the frame
// rate and the client counts. The fps argument of the frame's signals.
int ZQ_Camera::feedLiveFrame(const char* frame, int len, const tag_stStreamHead& head, ZQ_FpsMeter& meter)
{
    const uint32_t ts = head.nTimeStamp;
    const bool h264 = head.nCodecID == STREAM_KIND_H264;
    // The sound that came before this picture goes first: before a file's first key frame the
    // recorder refuses it, as it did when the sound was written the moment it came, so no file
    // starts with sound older than its first picture.
    writeRecordAudio();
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
    return fps;
}

// Writes the sound frames the library's audio thread handed over for the recorder (live-video
// worker only).
void ZQ_Camera::writeRecordAudio()
{
    m_recordAudio.drain([this](const QByteArray& payload, uint32_t ts) {
        m_recorder.addAudio(reinterpret_cast<const uint8_t*>(payload.constData()), payload.size(), ts);
    });
}

// ---- Audio workers --------------------------------------------------------------------------------

// Decodes one audio frame with the stream's own codec set; the PCM bytes, or 0 (frame dropped).
static int decodeAudio(const ZQ_CameraStream& stream, const tag_stStreamHead& head, const uint8_t* payload,
                       std::vector<uint8_t>& pcm)
{
    const bool sdCard = stream.isSDCard();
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
    void* codec = stream.codec(head.nCodecID);
    unsigned pcmLen = unsigned(need);
    const int r = VXAudio_Decode(codec, payload, L, pcm.data(), &pcmLen);
    return r >= 1 && pcmLen > 0 && pcmLen <= need ? int(pcmLen) : 0;
}

void* ZQ_Camera::AudioThread(void* camera)
{
    static_cast<ZQ_Camera*>(camera)->audioProcess();
    return nullptr;
}

void* ZQ_Camera::SDAudioThread(void* camera)
{
    static_cast<ZQ_Camera*>(camera)->sdAudioProcess();
    return nullptr;
}

void ZQ_Camera::audioProcess()
{
    runAudioWorker(m_liveAudio);
}

void ZQ_Camera::sdAudioProcess()
{
    runAudioWorker(m_sdAudio);
}

// The live and SD-card audio workers: decode each frame with the stream's own codec set and play
// it. A sound output that cannot start ends the worker at once (status 0, sound unavailable); the
// start operation can start it again. SD-card sound never runs ahead of the picture: a frame
// stamped after the picture shown last is dropped (frames before the first picture too).
void ZQ_Camera::runAudioWorker(ZQ_CameraStream& stream)
{
    const bool sd = stream.isSDCard();
    if (!stream.hasRing()) {
        qDebug() << "audio worker of" << did() << "has no ring";
        stream.setWorkerEnded();
        return;
    }
    const std::unique_ptr<ZQ_AudioSink> sink = makeAudioSink();
    if (!sink->open(pcmRateForFormat(getAVParam().audio_format))) {
        // Ended before saying so: whoever sees sound unavailable may start the worker again.
        stream.setWorkerEnded();
        m_bSoundAvailable = false;
        stream.raiseStatus(0);
        return;
    }
    m_bSoundAvailable = true;
    if (!stream.enterRun()) {
        stream.setWorkerEnded();
        return;
    }
    stream.raiseStatus(1);
    std::vector<uint8_t> pcm;
    while (stream.running()) {
        tag_stStreamHead head{};
        int len = 0;
        char* frame = stream.takeFrame(len, head, nullptr);
        sink->serviceEvents();
        if (!frame) {
            if (!stream.running())
                break;
            // The sound output's own events are served at least this often as well.
            stream.waitWhileRunning(10, true);
            continue;
        }
        std::unique_ptr<char[]> owned(frame);
        if (sd && head.nTimeStamp > m_nSDVideoTimeStamp.load()) {
            stream.waitWhileRunning(2, false);
            continue;
        }
        head.nPayloadLen = unsigned(len);
        const int n = decodeAudio(stream, head, reinterpret_cast<const uint8_t*>(frame), pcm);
        if (n > 0)
            sink->write(reinterpret_cast<const char*>(pcm.data()), n);
    }
    sink->close();
    stream.setWorkerEnded();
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

// ---- Talk -------------------------------------------------------------------------------------------

void* ZQ_Camera::TalkThread(void* camera)
{
    static_cast<ZQ_Camera*>(camera)->talkProcess();
    return nullptr;
}

void ZQ_Camera::talkProcess()
{
    if (!m_talk.hasRing())
        return;
    const int codec = int(getAVParam().audio_codec);
    void* encoder = m_talk.codec(uint32_t(codec));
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
    if (!m_talk.enterRun())
        return;
    m_talk.raiseStatus(1);
    while (m_talk.running()) {
        if (!m_talk.hasRing()) {
            m_talk.leaveRun();
            break;
        }
        // Samples are sent only once the device confirmed the talk path, and only with an encoder.
        if (m_nTalkStatus.load() != 0 || !encoder) {
            m_talk.waitWhileRunning(10, false);
            continue;
        }
        if (m_talk.takeRaw(in.data(), chunk) != chunk) {
            m_talk.waitWhileRunning(10, false);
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

int ZQ_Camera::startStream(ZQ_CameraStream& stream, int ringSize, void* (*entry)(void*))
{
    stream.createRing(ringSize);
    if (stream.workerStarted())
        return 0;
    return stream.startWorker([this, entry] { entry(this); }) ? 1 : 0;
}

int ZQ_Camera::stopStream(ZQ_CameraStream& stream)
{
    const bool started = stream.workerStarted();
    stream.stopWorker(kJoinBoundMs);
    stream.deleteRing();
    return started ? 1 : 0;
}

int ZQ_Camera::startVideo()
{
    if (!isConnectOK())
        return -1;
    if (m_liveVideo.running())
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
    if (!m_liveVideo.workerStarted())
        m_liveVideo.resetKeyWait();
    return startStream(m_liveVideo, liveVideoRingSize(), &ZQ_Camera::VideoThread);
}

int ZQ_Camera::stopVideo()
{
    m_bLiveOpenDeferred = false;
    if (isConnectOK()) {
        slot_closeVideoStream();
        if (isConnectOK())
            slot_closeAudioStream();
    }
    if (!m_liveVideo.running() && !m_liveVideo.workerStarted())
        return 0;
    stopStream(m_liveVideo);
    // Sound that waited for pictures that will not come now.
    m_recordAudio.clear();
    return 1;
}

// A sound stream's start: a worker that ended by itself (no sound output) is joined first, so that
// sound can start again.
int ZQ_Camera::startSound(ZQ_CameraStream& stream, void* (*entry)(void*))
{
    if (stream.running())
        return 0;
    if (stream.workerStarted() && stream.workerEnded())
        stream.stopWorker(kJoinBoundMs);
    return startStream(stream, kMiB, entry);
}

int ZQ_Camera::startAudio()
{
    if (!isConnectOK())
        return -1;
    return startSound(m_liveAudio, &ZQ_Camera::AudioThread);
}

int ZQ_Camera::stopAudio()
{
    if (!m_liveAudio.running() && !m_liveAudio.workerStarted())
        return 0;
    const bool wasRunning = m_liveAudio.running();
    stopStream(m_liveAudio);
    return wasRunning ? 1 : 0;
}

// Talk ring, microphone and worker, when live video runs and talk does not. 1 started; -2 live
// video does not run; 0 talk already runs.
int ZQ_Camera::openTalkPath()
{
    if (!m_liveVideo.running())
        return -2;
    if (m_talk.running() || m_talk.workerStarted())
        return 0;
    m_talk.createRing(kMiB);
    slot_startAudioRecord();
    return startStream(m_talk, kMiB, &ZQ_Camera::TalkThread);
}

int ZQ_Camera::startTalk()
{
    if (!isConnectOK())
        return -1;
    // The answer of an earlier talk does not open this one: samples wait for the device's new
    // answer.
    if (!m_talk.running() && !m_talk.workerStarted())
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
    if (!m_talk.running() && !m_talk.workerStarted())
        return 0;
    m_talk.requestStop();
    slot_stopAudioRecord();
    m_talk.joinWorker(kJoinBoundMs);
    m_talk.deleteRing();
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
    m_talk.appendRaw(data, int(len));
}

int ZQ_Camera::startSDVideo()
{
    if (!isConnectOK())
        return -1;
    if (m_sdVideo.running())
        return -2;
    m_sdVideo.createRing(3 * kMiB);
    if (m_sdVideo.workerStarted())
        return 0;
    m_sdVideo.resetKeyWait();
    // Running from here on: the frames of the file may come before the worker is at its loop.
    m_sdVideo.markRunning(true);
    if (startStream(m_sdVideo, 3 * kMiB, &ZQ_Camera::SDVideoThread) != 1) {
        m_sdVideo.markRunning(false);
        return 0;
    }
    return 1;
}

int ZQ_Camera::stopSDVideo()
{
    if (!m_sdVideo.running() && !m_sdVideo.workerStarted())
        return 0;
    return stopStream(m_sdVideo);
}

int ZQ_Camera::startSDAudio()
{
    if (!isConnectOK())
        return -1;
    if (!m_sdVideo.running())
        return -2;
    return startSound(m_sdAudio, &ZQ_Camera::SDAudioThread);
}

int ZQ_Camera::stopSDAudio()
{
    if (!m_sdAudio.running() && !m_sdAudio.workerStarted())
        return 0;
    return stopStream(m_sdAudio);
}

void ZQ_Camera::slot_startSDVideoThread()
{
    if (!isConnectOK())
        return;
    if (!m_sdVideo.running())
        startSDVideo();
    if (!m_sdAudio.running())
        startSDAudio();
}

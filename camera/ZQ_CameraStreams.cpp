// The camera's streams: routing of the frames the device libraries deliver, admission into the
// frame rings, and the five workers (live video, live audio, talk, SD-card video and audio).
// The admission and worker bodies here are placeholders that keep every stream off; the
// streams work fills them in.
#include <QMetaMethod>

#include <cstring>

#include "camera/ZQ_Camera.h"
#include "camera/ZQ_StreamBufTool.h"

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

// ---- Admission (placeholders: no stream runs yet, so every frame is refused) ----------------

int ZQ_Camera::dealLiveVideoStream(char*, unsigned)
{
    if (!isConnectOK())
        return -10;
    return m_workLiveVideo.nRun.load() ? -2 : -1;
}

int ZQ_Camera::dealLiveAudioStream(char*, unsigned)
{
    if (!isConnectOK())
        return -10;
    return -1;
}

int ZQ_Camera::dealSDVideoStream(char*, unsigned)
{
    if (!isConnectOK())
        return -10;
    return -1;
}

int ZQ_Camera::dealSDAudioStream(char*, unsigned)
{
    return -1;
}

// ---- Stream operations (placeholders) -------------------------------------------------------

int ZQ_Camera::startVideo() { return isConnectOK() ? 0 : -1; }
int ZQ_Camera::stopVideo() { return 0; }
int ZQ_Camera::startAudio() { return isConnectOK() ? 0 : -1; }
int ZQ_Camera::stopAudio() { return 0; }
int ZQ_Camera::startTalk() { return isConnectOK() ? 0 : -1; }
int ZQ_Camera::stopTalk() { return 0; }
int ZQ_Camera::openTalkStream() { return isConnectOK() ? 0 : -1; }
int ZQ_Camera::closeTalkStream() { return 0; }
int ZQ_Camera::startSDVideo() { return isConnectOK() ? 0 : -1; }
int ZQ_Camera::stopSDVideo() { return 0; }
int ZQ_Camera::startSDAudio() { return isConnectOK() ? 0 : -1; }
int ZQ_Camera::stopSDAudio() { return 0; }
void ZQ_Camera::slot_openTalkStreamSucceed() {}
int ZQ_Camera::slot_startAudioRecord() { return 0; }
int ZQ_Camera::slot_stopAudioRecord() { return 0; }
void ZQ_Camera::slot_AudioRecordReadyReadAudioData(const char*, qint64) {}
void ZQ_Camera::slot_startSDVideoThread() {}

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
void ZQ_Camera::videoProcess() {}
void ZQ_Camera::audioProcess() {}
void ZQ_Camera::talkProcess() {}
void ZQ_Camera::sdVideoProcess() {}
void ZQ_Camera::sdAudioProcess() {}

#include "camera/ZQ_Camera.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QMetaMethod>
#include <QMetaType>
#include <QPointer>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <thread>

#include "camera/ZQ_CameraSession.h"
#include "camera/ZQ_StreamBufTool.h"
#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"
#include "devicesdk/channel/VXP2P_API.h"
#include "devicesdk/np/NP_API.h"
#include "media/VX_MP4/VXMP4.h"

ZQ_Camera::RecordStore ZQ_Camera::s_recordStore = nullptr;

namespace {

void registerMetaTypes()
{
    static const bool once = [] {
        qRegisterMetaType<const char*>("const char*");
        qRegisterMetaType<ZQ_DeviceInfo>("ZQ_DeviceInfo");
        qRegisterMetaType<QImage>("QImage");
        return true;
    }();
    (void)once;
}

QString versionText(uint32_t v)
{
    return QStringLiteral("%1.%2.%3.%4").arg((v >> 24) & 0xFF).arg((v >> 16) & 0xFF).arg((v >> 8) & 0xFF).arg(v & 0xFF);
}

// Copies text as UTF-8 into a fixed field, cut at a character boundary so the field keeps its
// terminator and never ends inside a character.
void copyField(char* field, size_t size, const QString& text)
{
    memset(field, 0, size);
    QByteArray bytes = text.toUtf8();
    int n = int(std::min(size - 1, size_t(bytes.size())));
    while (n > 0 && n < bytes.size() && (uint8_t(bytes[n]) & 0xC0) == 0x80)
        --n;
    memcpy(field, bytes.constData(), size_t(n));
}

}  // namespace

// ---- Construction ---------------------------------------------------------------------------

ZQ_Camera::ZQ_Camera(const ZQ_DeviceInfo& info, QObject* parent)
    : QObject(parent),
      m_pGate(ZQ_CallbackGate::create(this)),
      m_pSession(new ZQ_CameraSession),
      m_liveVideo(ZQ_CameraStream::Video, CAMERA_STATUS_LIVE_VIDEO, false, false, statusHandler()),
      m_liveAudio(ZQ_CameraStream::Audio, CAMERA_STATUS_LIVE_AUDIO, false, true, statusHandler()),
      m_talk(ZQ_CameraStream::Raw, CAMERA_STATUS_TALK, false, true, statusHandler()),
      m_sdVideo(ZQ_CameraStream::Video, CAMERA_STATUS_SD_VIDEO, true, false, statusHandler()),
      m_sdAudio(ZQ_CameraStream::Audio, CAMERA_STATUS_SD_AUDIO, true, true, statusHandler())
{
    registerMetaTypes();
    setDeviceInfo(info);
    initData();
    connectAllSlots();
}

void ZQ_Camera::initData()
{
    {
        std::lock_guard<std::mutex> lock(m_replyMutex);
        m_stAVParam = np_stAVParameter{};
        m_stCameraParam = {};
        m_stCustomParam = {};
        m_stWifiInfo = {};
        m_stUserInfo = {};
        m_stUserInfo2 = {};
        m_stDatetime = {};
        m_stFtpInfo = {};
        m_stEmailInfo = {};
        m_stAlarmInfo = {};
        m_stSDCardInfo = {};
        m_stVersionInfo = {};
        m_stStartPlayResp = {};
        m_stStopPlayResp = {};
        m_listRecordDays.clear();
    }
    m_nConnectStatus = CAMERA_CONNECT_FAILED;
    m_nLinkMode = 0;
    m_nSeriesType = 5;
    m_bVersionAnswered = false;
    m_nLoginUserRole = 1;
    m_nTalkStatus = -1;
    m_nTalkCodec = 0;
    m_nLastLiveTimeStamp = 0;
    m_nSDVideoTimeStamp = 0;
    m_nRecordType = 3;
    m_nMaxRecordFileTimeLength = 0;

    const QString recordDir = ZQ_AppManager::getRecordDir();
    m_sDeviceDirPath = recordDir;
    m_sLastRecordPath = recordDir;
    m_sSnapPath = recordDir;

    QImage image;
    if (!did().isEmpty() && !image.load(thumbnailPath()))
        image = QImage();
    if (image.isNull())
        image.load(ZQ_AppManager::getImageDir() + QStringLiteral("/icon_default_device.png"));
    {
        std::lock_guard<std::mutex> lock(m_imageMutex);
        m_imageDevice = image;
    }

    if (NP_Create(&m_hNPSession) == 0 && m_hNPSession)
        getSDKVersion_NP();
    else
        m_hNPSession = nullptr;
}

void ZQ_Camera::connectAllSlots()
{
    connect(this, &ZQ_Camera::sig_getCameraAVParam, this, &ZQ_Camera::slot_getCameraAVParam, Qt::QueuedConnection);
    connect(this, &ZQ_Camera::sig_recordTimeout, this, &ZQ_Camera::slot_recordTimeout);
    connect(this, &ZQ_Camera::sig_reconnectToDevice, this, &ZQ_Camera::slot_reConnectToDeviceAfterDisconnect,
            Qt::QueuedConnection);
    connect(this, &ZQ_Camera::sig_openTalkStreamSucceed, this, &ZQ_Camera::slot_openTalkStreamSucceed);
}

ZQ_Camera::~ZQ_Camera()
{
    // Workers first (each joined with a bound), then the recording, then the session. The gate
    // closes before the session ends: a callback already inside finishes (its blocking delivery
    // is served while this waits), and none starts afterwards.
    beginDestruction();
    stopVideo();
    stopAudio();
    closeTalkStream();
    stopSDVideo();
    stopSDAudio();
    stopRecord();
    m_pGate->closeAndDrain(0);
    const bool p2p = isP2P();
    QByteArray didBytes = getDeviceInfo().did.toUtf8();
    NP_RTSP* np = m_hNPSession;
    // The library calls run on the session thread in order; the last one frees the address
    // session once nothing else can use it.
    m_pSession->post([p2p, didBytes, np]() mutable {
        if (p2p && !didBytes.isEmpty()) {
            VXP2P_SetStreamCallback(didBytes.data(), nullptr, nullptr);
            VXP2P_SetRecvMsgCallback(didBytes.data(), nullptr, nullptr);
            VXP2P_SetEventCallback(didBytes.data(), nullptr, nullptr);
            VXP2P_Disconnect(didBytes.data());
        }
        if (np) {
            NP_SetStreamCallback(np, nullptr, nullptr);
            NP_SetRecvMsgCallback(np, nullptr, nullptr);
            NP_SetEventCallback(np, nullptr, nullptr);
            NP_Destroy(&np);
        }
        return 0;
    });
    m_pSession->drain(kSessionBoundMs);
    if (!m_pGate->closeAndDrain(kSessionBoundMs)) {
        // A receiver kept a delivery past the bound. That callback holds its own reference to
        // the gate, so leaving it later is safe; the camera it entered is going away regardless.
        qCritical() << "ZQ_Camera: a callback is still inside at destruction of" << did();
    }
    // The session thread frees the address session (now, or once its earlier calls ended).
    {
        std::lock_guard<std::mutex> lock(m_infoMutex);
        m_hNPSession = nullptr;
    }
    clearResource();
}

void ZQ_Camera::beginDestruction()
{
    m_bDestroying = true;
    // The destructors' bounded waits serve events, and a deleteLater still pending for this
    // camera (its owner deleted it directly, or a parent did) would destroy it a second time from
    // inside. Those posted now are taken back; one posted while it ends is dropped by event().
    QCoreApplication::removePostedEvents(this, QEvent::DeferredDelete);
}

bool ZQ_Camera::event(QEvent* e)
{
    // While the camera is being destroyed its bounded waits serve events: a queued slot call to
    // it (its own queued signals, a receiver's queued call) would run on a camera whose members
    // are going or gone. Such calls are dropped; a blocking caller is released when Qt deletes
    // the dropped event.
    if (m_bDestroying.load() && (e->type() == QEvent::DeferredDelete || e->type() == QEvent::MetaCall))
        return true;
    return QObject::event(e);
}

void ZQ_Camera::clearResource()
{
    if (m_hNPSession) {
        NP_Destroy(&m_hNPSession);
        m_hNPSession = nullptr;
    }
    // The streams were stopped; their codecs go with them.
    for (ZQ_CameraStream* stream : {&m_liveVideo, &m_liveAudio, &m_talk, &m_sdVideo, &m_sdAudio})
        stream->deleteRing();
}

// ---- SDK start ------------------------------------------------------------------------------

int ZQ_Camera::initSDK()
{
    // The init strings are the deployment's: they come from the environment of the installation.
    static const char* const kPrefixes[3] = {"QUOR", "CAMERA", "TBX"};
    static const char* const kVars[3] = {"LUMIVANT_P2P_INIT_QUOR", "LUMIVANT_P2P_INIT_CAMERA",
                                         "LUMIVANT_P2P_INIT_TBX"};
    VXP2P_INIT_STR records[3];
    memset(records, 0, sizeof records);
    for (int i = 0; i < 3; ++i) {
        strncpy(records[i].prefix, kPrefixes[i], sizeof(records[i].prefix) - 1);
        const QByteArray value = qgetenv(kVars[i]);
        strncpy(records[i].initString, value.constData(), sizeof(records[i].initString) - 1);
    }
    const int result = VXP2P_Initialize(records, 2);
    getSDKVersion();
    getSDKVersion_NP();
    return result;
}

int ZQ_Camera::deInitSDK()
{
    return VXP2P_DeInitialize();
}

QString ZQ_Camera::getSDKVersion()
{
    char buf[256] = {0};
    const uint32_t v = VXP2P_GetSDKVersion(buf, sizeof buf);
    const QString text = versionText(v);
    printf("VXP2P_API ver=%d.%d.%d.%d, %s\n", (v >> 24) & 0xFF, (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF, buf);
    ZQ_AppManager::Instance()->setNOP2PSDKVer(text);
    return text;
}

QString ZQ_Camera::getSDKVersion_NP()
{
    char buf[256] = {0};
    const uint32_t v = uint32_t(NP_GetSDKVersion(buf, sizeof buf));
    const QString text = versionText(v);
    ZQ_AppManager::Instance()->setP2PSDKVer(text);
    return text;
}

QString ZQ_Camera::getMP4SDKVersion()
{
    char buf[256] = {0};
    const uint32_t v = VXMP4_GetSdkVer(buf, sizeof buf);
    const QString text = versionText(v);
    printf("VXMP4_GetSdkVer ver=%d.%d.%d.%d, %s\n", (v >> 24) & 0xFF, (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF, buf);
    ZQ_AppManager::Instance()->setNOP2PSDKVer(text);
    return text;
}

// ---- Record and names -----------------------------------------------------------------------

ZQ_DeviceInfo ZQ_Camera::getDeviceInfo() const
{
    m_nStateReads.fetch_add(1, std::memory_order_relaxed);
    std::lock_guard<std::mutex> lock(m_infoMutex);
    return m_deviceInfo;
}

QString ZQ_Camera::did() const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    return m_sDID;
}

QString ZQ_Camera::signalIdentity() const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    return m_sIdentity;
}

bool ZQ_Camera::isP2P() const
{
    m_nStateReads.fetch_add(1, std::memory_order_relaxed);
    std::lock_guard<std::mutex> lock(m_infoMutex);
    return m_bIsP2P;
}

QString ZQ_Camera::thumbnailPath() const
{
    // The folder name of the device is its ID made safe for a file name, so an ID cannot point
    // the thumbnail outside the files folder.
    ZQ_DeviceInfo info = getDeviceInfo();
    return ZQ_Utils::GetFileFolderPath() + QLatin1Char('/') + info.getFileFolderName() + QStringLiteral(".jpg");
}

int ZQ_Camera::setDeviceInfo(const ZQ_DeviceInfo& info)
{
    {
        std::lock_guard<std::mutex> lock(m_infoMutex);
        m_deviceInfo = info;
        m_sDID = info.did;
        m_bIsP2P = info.isp2p != 0;
        m_sIdentity = m_bIsP2P ? info.did : info.did + QLatin1Char(':') + QString::number(info.port);
        m_baDIDUtf8 = info.did.toUtf8();
    }
    emit sig_updateCameraInfo(this);
    return 1;
}

int ZQ_Camera::updateDeviceInfo(const QString& user, const QString& password)
{
    ZQ_DeviceInfo copy;
    {
        std::lock_guard<std::mutex> lock(m_infoMutex);
        m_deviceInfo.user = user;
        m_deviceInfo.pwd = password;
        copy = m_deviceInfo;
    }
    const bool saved = ZQ_AppManager::Db()->UpdateDevice(&copy);
    emit sig_updateCameraInfo(this);
    return saved ? 1 : 0;
}

void ZQ_Camera::setRecordStore(RecordStore store)
{
    s_recordStore = store;
}

int ZQ_Camera::updateDeviceInfoToDB()
{
    const ZQ_DeviceInfo copy = getDeviceInfo();
    if (s_recordStore)
        return s_recordStore(this, copy.dev_group_id);
    return ZQ_AppManager::Db()->UpdateDevice(&copy) ? 1 : 0;
}

int ZQ_Camera::getLoginUserRole() const
{
    const int role = m_nLoginUserRole.load();
    return role == 2 || role == 3 ? role : 1;
}

np_stAVParameter ZQ_Camera::getAVParam() const
{
    m_nStateReads.fetch_add(1, std::memory_order_relaxed);
    std::lock_guard<std::mutex> lock(m_replyMutex);
    return m_stAVParam;
}

QList<int> ZQ_Camera::getSupportReso() const
{
    return supportedResolutions(getAVParam());
}

QList<int> ZQ_Camera::supportedResolutions(const np_stAVParameter& av)
{
    // Both libraries give every answered record a video kind; a record without one was never read,
    // and its zero bytes are no codes.
    QList<int> list;
    if (av.video_kind == 0)
        return list;
    for (uint8_t code : av.reso) {
        const int value = int(int8_t(code));
        if (value >= 0)
            list.append(value);
    }
    return list;
}

// ---- Status ---------------------------------------------------------------------------------

int ZQ_Camera::getStatus(int type) const
{
    m_nStateReads.fetch_add(1, std::memory_order_relaxed);
    switch (type) {
    case CAMERA_STATUS_CONNECT:
        return m_nConnectStatus.load();
    case CAMERA_STATUS_LINK_MODE:
        return m_nLinkMode.load();
    case CAMERA_STATUS_LIVE_VIDEO:
        return m_liveVideo.runState();
    case CAMERA_STATUS_LIVE_AUDIO:
        return m_liveAudio.runState();
    case CAMERA_STATUS_TALK:
        return m_talk.runState();
    case CAMERA_STATUS_RECORD:
        return m_bRecording.load();
    case CAMERA_STATUS_SD_VIDEO:
        return m_sdVideo.runState();
    case CAMERA_STATUS_SD_AUDIO:
        return m_sdAudio.runState();
    default:
        return 0;
    }
}

int ZQ_Camera::getStatusBeforeDisconnect(int type) const
{
    switch (type) {
    case CAMERA_STATUS_LIVE_VIDEO:
        return m_savedStates[0];
    case CAMERA_STATUS_LIVE_AUDIO:
        return m_savedStates[1];
    case CAMERA_STATUS_TALK:
        return m_savedStates[2];
    case CAMERA_STATUS_RECORD:
        return m_savedStates[3];
    default:
        return 0;
    }
}

void ZQ_Camera::saveActionStatusWhenDisconnect()
{
    m_savedStates[0] = getStatus(CAMERA_STATUS_LIVE_VIDEO);
    m_savedStates[1] = getStatus(CAMERA_STATUS_LIVE_AUDIO);
    m_savedStates[2] = getStatus(CAMERA_STATUS_TALK);
    m_savedStates[3] = getStatus(CAMERA_STATUS_RECORD);
}

void ZQ_Camera::runOnCameraThread(std::function<void()> fn, bool post)
{
    if (QThread::currentThread() == thread()) {
        fn();
        return;
    }
    // The call is owned by the camera's queue; the event posted to this object only says that
    // calls are waiting. If the camera is destroyed first, Qt drops the event and the queue goes
    // with the camera; while the destructor serves events the call is dropped. One event serves
    // every call queued before it runs (a frame's raw data and picture go out together), so a new
    // one is posted only when none is on its way.
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        m_pendingCalls.push_back(std::move(fn));
        post = post && !m_bCallPosted;
        if (post)
            m_bCallPosted = true;
    }
    if (post) {
        static const QMetaMethod run =
            staticMetaObject.method(staticMetaObject.indexOfMethod("runPendingCall()"));
        run.invoke(this, Qt::QueuedConnection);
    }
}

void ZQ_Camera::postPendingCalls()
{
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        if (m_pendingCalls.empty() || m_bCallPosted)
            return;
        m_bCallPosted = true;
    }
    static const QMetaMethod run = staticMetaObject.method(staticMetaObject.indexOfMethod("runPendingCall()"));
    run.invoke(this, Qt::QueuedConnection);
}

void ZQ_Camera::runPendingCall()
{
    // The calls queued until now; later ones come with the event they post.
    std::deque<std::function<void()>> calls;
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        calls.swap(m_pendingCalls);
        m_bCallPosted = false;
    }
    // A receiver may delete the camera during a call: the rest are then dropped.
    const QPointer<ZQ_Camera> alive(this);
    for (auto& fn : calls) {
        if (!alive || m_bDestroying.load())
            return;
        fn();
    }
}

void ZQ_Camera::emitStatusChange(int type, int value)
{
    if (m_bDestroying.load())
        return;
    runOnCameraThread([this, type, value] { emit sig_deviceStatusChange(did(), type, value, this); });
}

void ZQ_Camera::endRebootWait()
{
    std::lock_guard<std::mutex> lock(m_statusMutex);
    m_bAwaitingReboot = false;
}

void ZQ_Camera::setConnectStatus(int status)
{
    m_nConnectStatus = status;
    emitStatusChange(CAMERA_STATUS_CONNECT, status);
}

// ---- Session --------------------------------------------------------------------------------

int ZQ_Camera::runSessionCall(std::function<int()> call)
{
    int result = 0;
    if (!m_pSession->run(std::move(call), kSessionBoundMs, &result)) {
        qWarning() << "ZQ_Camera: a session call of" << did() << "ran past its bound; it completes later";
        return -3;
    }
    return result;
}

void ZQ_Camera::registerSDKCallback()
{
    registerCallbacks(isP2P(), getDeviceInfo().did.toUtf8(), m_hNPSession, m_pGate->key());
}

void ZQ_Camera::registerCallbacks(bool p2p, QByteArray did, NP_RTSP* np, void* key)
{
    if (p2p) {
        VXP2P_SetStreamCallback(did.data(), &ZQ_Camera::register_sdk_callback_callback, key);
        VXP2P_SetRecvMsgCallback(did.data(), &ZQ_Camera::register_sdk_callback_callback2, key);
        VXP2P_SetEventCallback(did.data(), &ZQ_Camera::register_sdk_callback_callback3, key);
    } else if (np) {
        NP_SetStreamCallback(np, &ZQ_Camera::onStreamCallback_NP, key);
        NP_SetRecvMsgCallback(np, &ZQ_Camera::onRecvMsgCallback_NP, key);
        NP_SetEventCallback(np, &ZQ_Camera::onEventCallback_NP, key);
    }
}

unsigned ZQ_Camera::statusReports() const
{
    std::lock_guard<std::mutex> lock(m_statusMutex);
    return m_nStatusReports;
}

void ZQ_Camera::resetConnectStatusUnlessReported(unsigned reports)
{
    {
        std::lock_guard<std::mutex> lock(m_statusMutex);
        if (m_nStatusReports != reports)
            return;
        m_nConnectStatus = CAMERA_CONNECT_CONNECTING;
    }
    // On this thread the signal goes out now; a status message after the reset is queued to
    // this thread by its library thread, so the receivers see "connecting" first.
    emitStatusChange(CAMERA_STATUS_CONNECT, CAMERA_CONNECT_CONNECTING);
}

int ZQ_Camera::connectToDevice()
{
    const ZQ_DeviceInfo info = getDeviceInfo();
    if (info.did.isEmpty())
        return -1;
    // An address session keeps its callbacks from an earlier connection, and the connection
    // reports from its own thread at once: a status it sends before this call returns (11 on a
    // fast link) must not be overwritten by the reset below.
    const unsigned reports = statusReports();
    void* key = m_pGate->key();
    int result = 0;
    if (info.isp2p != 0) {
        QByteArray id = info.did.toUtf8();
        QByteArray user = info.user.toUtf8();
        QByteArray pwd = info.pwd.toUtf8();
        result = runSessionCall([id, user, pwd, key]() mutable {
            const int r = VXP2P_Connect(id.data(), user.data(), pwd.data());
            if (r == 0)
                registerCallbacks(true, id, nullptr, key);
            return r;
        });
    } else {
        if (!m_hNPSession)
            return -2;
        np_stConnectInfo rec;
        memset(&rec, 0, sizeof rec);
        copyField(rec.host, sizeof rec.host, info.did);
        rec.port = uint16_t(info.port);
        copyField(rec.user, sizeof rec.user, info.user);
        copyField(rec.password, sizeof rec.password, info.pwd);
        NP_RTSP* np = m_hNPSession;
        result = runSessionCall([np, rec, key]() mutable {
            const int r = NP_Connect(np, &rec);
            memset(&rec, 0, sizeof rec);  // the call's copy of the password goes too
            if (r == 0)
                registerCallbacks(false, QByteArray(), np, key);
            return r;
        });
        memset(&rec, 0, sizeof rec);  // the password does not stay on the stack
    }
    if (result != 0)
        return result;
    resetConnectStatusUnlessReported(reports);
    return 1;
}

int ZQ_Camera::sdkDisconnect()
{
    if (isP2P()) {
        QByteArray id = getDeviceInfo().did.toUtf8();
        return runSessionCall([id]() mutable { return VXP2P_Disconnect(id.data()); });
    }
    NP_RTSP* np = m_hNPSession;
    if (!np)
        return -2;
    return runSessionCall([np] { return NP_Disconnect(np); });
}

int ZQ_Camera::disconnectToDevice()
{
    endRebootWait();
    const int result = sdkDisconnect();
    int answer = result;
    if (result == 0) {
        m_nConnectStatus = CAMERA_CONNECT_FAILED;
        answer = 1;
    }
    emitStatusChange(CAMERA_STATUS_CONNECT, m_nConnectStatus.load());
    return answer;
}

int ZQ_Camera::handleDisconnect()
{
    saveActionStatusWhenDisconnect();
    return disconnectToDevice();
}

int ZQ_Camera::slot_relayConnect()
{
    return connectToDevice();
}

int ZQ_Camera::slot_relayDisConnect()
{
    return disconnectToDevice();
}

int ZQ_Camera::slot_relayConnectDevice()
{
    disconnectToDevice();
    setConnectStatus(CAMERA_CONNECT_CONNECTING);
    return connectToDevice();
}

// While the camera reboots the user sees "connecting" until the reconnect: the session the reboot
// ends is reported lost by the library at a moment of its own (before or after this call), and
// that report is held back rather than shown as "disconnected" in between.
int ZQ_Camera::slot_reConnectDeviceForBrindleReboot()
{
    {
        std::lock_guard<std::mutex> lock(m_statusMutex);
        m_bAwaitingReboot = true;
        m_nConnectStatus = CAMERA_CONNECT_CONNECTING;
    }
    emitStatusChange(CAMERA_STATUS_CONNECT, CAMERA_CONNECT_CONNECTING);
    m_pTimers->start(kRebootReconnectMs, this, [this] { slot_relayConnectDevice(); });
    return 1;
}

void ZQ_Camera::slot_cameraDisconnected()
{
    emit sig_deviceDisconnected(getDeviceInfo(), this);
    emit sig_reconnectToDevice();
}

void ZQ_Camera::slot_reConnectToDeviceAfterDisconnect() {}

void ZQ_Camera::slot_getCameraAVParam()
{
    getTheAVCodeParams();
    openDeferredLiveStreams();
}

int ZQ_Camera::getTheAVCodeParams()
{
    np_stAVParameter rec{};
    int result;
    if (isP2P()) {
        QByteArray id = getDeviceInfo().did.toUtf8();
        // Keep the bytes the library leaves untouched as they were.
        rec = getAVParam();
        result = VXP2P_GetAVParameterSupported(id.data(), &rec);
    } else {
        if (!m_hNPSession)
            return -1;
        result = NP_GetAVParameterSupported(m_hNPSession, &rec);
    }
    if (result != 0)
        return 0;
    {
        std::lock_guard<std::mutex> lock(m_replyMutex);
        m_stAVParam = rec;
    }
    {
        std::lock_guard<std::mutex> lock(m_infoMutex);
        m_deviceInfo.dev_type = rec.dev_type;
        m_deviceInfo.dev_max_chan_num = rec.chn_num;
    }
    return 1;
}

void ZQ_Camera::openDeferredLiveStreams()
{
    if (!m_bLiveOpenDeferred)
        return;
    if (getAVParam().video_kind == 0 && !m_bCameraParamAnswered.load())
        return;
    m_bLiveOpenDeferred = false;
    if (m_liveVideo.workerStarted() && isConnectOK() && slot_openVideoStream() == 1 && isConnectOK())
        slot_openAudioStream();
}

void ZQ_Camera::sendConnectedRequests()
{
    m_nConnectClients = 1;
    m_bCameraParamAnswered = false;
    sendCmd(VXP2P_MSG_GET_DEVICE_VERSION, nullptr, 0);
    sendCmd(VXP2P_MSG_GET_CAMERA_PARAM, nullptr, 0);
    emit sig_getCameraAVParam();
    const ZQ_DeviceInfo info = getDeviceInfo();
    runOnCameraThread([this, info] { emit sig_deviceConnectedOK(info, this); });
}

void ZQ_Camera::slot_cameraConnectOK()
{
    sendConnectedRequests();
}

void ZQ_Camera::listenCameraStatusChange(int status)
{
    if (status == CAMERA_CONNECT_OK)
        sendConnectedRequests();
}

int ZQ_Camera::statusOfLibraryCode(int code)
{
    // Both device libraries report an attempt that begins as 0; among the camera's codes 0 reads
    // "Status unknown" and 1 "Connecting" (which neither library sends), so rows and cells would
    // call a device that is connecting unknown.
    return code == CAMERA_CONNECT_UNKNOWN ? CAMERA_CONNECT_CONNECTING : code;
}

void ZQ_Camera::dealDeviceChangeChange(const char* data, unsigned len)
{
    if (!data || len < 8)
        return;  // a status record without its two words carries nothing to act on
    tag_MSG_CONNECT_STATUS rec;
    memset(&rec, 0, sizeof rec);
    memcpy(&rec, data, std::min<size_t>(len, sizeof rec));
    const int status = statusOfLibraryCode(rec.status);
    if (status == CAMERA_CONNECT_OK)
        m_nLinkMode = rec.p2p_mode;
    qCritical("ZQ_Camera::%s,did=%s, nStatus=%d", __func__, did().toUtf8().constData(), status);
    {
        std::lock_guard<std::mutex> lock(m_statusMutex);
        ++m_nStatusReports;
        if (m_bAwaitingReboot && status != CAMERA_CONNECT_OK)
            return;  // the rebooting camera's session going: the camera stays "connecting"
        m_bAwaitingReboot = false;
        m_nConnectStatus = status;
    }
    // Told on the camera's thread, where a reboot that began after this report but before its
    // delivery holds it back too: whatever the order, the receivers' last word is "connecting".
    runOnCameraThread([this, status] {
        if (!m_bDestroying.load() && !heldBackForReboot(status))
            emit sig_deviceStatusChange(did(), CAMERA_STATUS_CONNECT, status, this);
    });
    if (status == CAMERA_CONNECT_OK)
        sendConnectedRequests();
    runOnCameraThread([this, status] {
        if (!heldBackForReboot(status))
            emit sig_cameraConnectStatusChanged(did(), status, this);
    });
}

bool ZQ_Camera::heldBackForReboot(int status) const
{
    std::lock_guard<std::mutex> lock(m_statusMutex);
    return m_bAwaitingReboot && status != CAMERA_CONNECT_OK;
}

// ---- Callback entries -----------------------------------------------------------------------

bool ZQ_Camera::ownsCallback(const char* did, const void* npHandle, bool* recorder) const
{
    std::lock_guard<std::mutex> lock(m_infoMutex);
    if (npHandle ? npHandle != m_hNPSession : (!did || strcmp(did, m_baDIDUtf8.constData()) != 0))
        return false;
    // A recorder record routes to the recorder handlers; every other device type is an ordinary
    // camera. The type byte a device reports overwrites dev_type, so an unexpected value there
    // must not make the camera deaf to its own device.
    *recorder = m_deviceInfo.dev_type == 1;
    return true;
}

int ZQ_Camera::register_sdk_callback_callback(char* did, char* data, unsigned len, void* user)
{
    ZQ_GateGuard guard(user);
    ZQ_Camera* cam = guard.camera();
    bool recorder = false;
    if (cam && cam->ownsCallback(did, nullptr, &recorder))
        recorder ? cam->dealStreamCallback_NVR(data, len) : cam->dealStreamCallback(data, len);
    return 0;
}

int ZQ_Camera::register_sdk_callback_callback2(char* did, unsigned msgId, char* data, unsigned len, void* user)
{
    ZQ_GateGuard guard(user);
    ZQ_Camera* cam = guard.camera();
    bool recorder = false;
    if (cam && cam->ownsCallback(did, nullptr, &recorder))
        recorder ? cam->dealMsgCallback_NVR(msgId, data, len) : cam->dealMsgCallback(msgId, data, len);
    return 0;
}

int ZQ_Camera::register_sdk_callback_callback3(char* did, unsigned eventType, char* data, unsigned len, void* user)
{
    ZQ_GateGuard guard(user);
    ZQ_Camera* cam = guard.camera();
    bool recorder = false;
    if (cam && cam->ownsCallback(did, nullptr, &recorder))
        recorder ? cam->dealEventCallback_NVR(eventType, data, len) : cam->dealEventCallback(eventType, data, len);
    return 0;
}

int ZQ_Camera::onStreamCallback_NP(unsigned char* handle, unsigned char* data, unsigned len, void* user)
{
    ZQ_GateGuard guard(user);
    ZQ_Camera* cam = guard.camera();
    bool recorder = false;
    char* bytes = reinterpret_cast<char*>(data);
    if (cam && handle && cam->ownsCallback(nullptr, handle, &recorder))
        recorder ? cam->dealStreamCallback_NVR_NP(bytes, len) : cam->dealStreamCallback_NP(bytes, len);
    return 0;
}

int ZQ_Camera::onRecvMsgCallback_NP(unsigned char* handle, unsigned msgId, char* data, unsigned len, void* user)
{
    ZQ_GateGuard guard(user);
    ZQ_Camera* cam = guard.camera();
    bool recorder = false;
    if (cam && handle && cam->ownsCallback(nullptr, handle, &recorder))
        recorder ? cam->dealMsgCallback_NVR_NP(msgId, data, len) : cam->dealMsgCallback_NP(msgId, data, len);
    return 0;
}

int ZQ_Camera::onEventCallback_NP(unsigned char* handle, unsigned eventBits, char* data, unsigned len, void* user)
{
    ZQ_GateGuard guard(user);
    ZQ_Camera* cam = guard.camera();
    bool recorder = false;
    if (cam && handle && cam->ownsCallback(nullptr, handle, &recorder))
        recorder ? cam->dealEventCallback_NVR_NP(eventBits, data, len) : cam->dealEventCallback_NP(eventBits, data, len);
    return 0;
}

// ---- Recorder handlers (base versions) ------------------------------------------------------

static bool isChannelZeroFrame(const char* data, unsigned len)
{
    tag_stStreamHead head;
    return StreamHead_Read(reinterpret_cast<const uint8_t*>(data), len, &head) && head.nChannel == 0;
}

int ZQ_Camera::dealStreamCallback_NVR(char* data, unsigned len)
{
    if (!isChannelZeroFrame(data, len))
        return 0;
    dealStreamCallback(data, len);
    return 1;
}

int ZQ_Camera::dealMsgCallback_NVR(unsigned msgId, char* data, unsigned len)
{
    dealMsgCallback(msgId, data, len);
    return 1;
}

int ZQ_Camera::dealEventCallback_NVR(unsigned eventType, char* data, unsigned len)
{
    dealEventCallback(eventType, data, len);
    return 1;
}

int ZQ_Camera::dealStreamCallback_NVR_NP(char* data, unsigned len)
{
    if (!isChannelZeroFrame(data, len))
        return 0;
    dealStreamCallback_NP(data, len);
    return 1;
}

int ZQ_Camera::dealMsgCallback_NVR_NP(unsigned msgId, char* data, unsigned len)
{
    dealMsgCallback_NP(msgId, data, len);
    return 1;
}

int ZQ_Camera::dealEventCallback_NVR_NP(unsigned eventType, char* data, unsigned len)
{
    dealEventCallback_NP(eventType, data, len);
    return 1;
}

// ---- Events ---------------------------------------------------------------------------------

int ZQ_Camera::dealEventCallback(unsigned eventType, char* data, unsigned len)
{
    // The library's buffer lives only during this call: receivers get an owned copy, raised on
    // the camera's thread.
    const QByteArray copy(data ? data : "", data ? int(len) : 0);
    const QString identity = signalIdentity();
    runOnCameraThread([this, identity, eventType, copy] {
        emit sig_recevieEventCallBack(identity, int(eventType), copy.constData(), copy.size(), this);
    });
    return 1;
}

int ZQ_Camera::dealEventCallback_NP(unsigned eventType, char* data, unsigned len)
{
    return dealEventCallback(eventType, data, len);
}

// ---- Streams -------------------------------------------------------------------------------

ZQ_CameraStream::StatusHandler ZQ_Camera::statusHandler()
{
    return [this](int type, int value) { emitStatusChange(type, value); };
}

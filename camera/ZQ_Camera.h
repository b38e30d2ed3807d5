#pragma once
// One object per stored device: the only way the pages reach a device. It owns the device's
// session (the P2P device library by device ID when the record's P2P flag is set, the
// address-device library by address otherwise), receives the libraries' three callbacks, reports
// what it is doing through getStatus and sig_deviceStatusChange, sends commands and keeps copies
// of the replies that the settings pages read, runs the five stream workers and records to MP4.
//
// Threads. The callbacks run on the device libraries' threads; requests, timers and slots on the
// camera's own thread (the user-interface thread). sig_recevieMsgCallBack is raised on the
// library's thread and every receiver connects it with Qt::BlockingQueuedConnection: the library
// thread waits while receivers read the record in place. Every other signal that starts in a
// callback is raised on the camera's thread from an owned copy of its data, so a receiver never
// reads a library buffer after the callback returned, and a signal queued for a camera that is
// destroyed is dropped with it.
//
// Session calls (connect, disconnect) run in order on the camera's session thread; the caller
// waits with a bound and keeps serving events, so a disconnect never deadlocks with a pending
// blocking delivery. The destructor closes the callback gate and waits (bounded) until no
// callback is inside.
//
// Lock order of one camera: a stream's ring mutex (ZQ_CameraStream), then the ring tool's, then the
// byte ring's. m_replyMutex, m_infoMutex and m_imageMutex are leaves. They are std::mutex, not
// QMutex: the library threads and workers share these fields with the camera's thread, and
// ThreadSanitizer sees only the standard mutex's ordering (QMutex locks inside Qt's library).
#include <QImage>
#include <QList>
#include <QMap>
#include <mutex>
#include <set>
#include <QObject>
#include <QString>

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "base/VX_StreamHead.h"
#include "camera/ZQ_AudioSink.h"
#include "camera/ZQ_CameraStream.h"
#include "camera/ZQ_Mp4Recorder.h"
#include "camera/ZQ_RecordAudioQueue.h"
#include "camera/ZQ_RepeatTimer.h"
#include "core/records/ZQ_DeviceInfo.h"
#include "core/utils/ZQ_TimerSource.h"
#include "devicesdk/records/MsgRecords.h"

class ZQ_StreamBufTool;
class ZQ_AudioRecorder;
class ZQ_CameraSession;
class ZQ_CallbackGate;
class NP_RTSP;

// Status types of getStatus and sig_deviceStatusChange.
enum ECameraActionStatusType {
    CAMERA_STATUS_CONNECT = 10,      // connection status code 0..11 (11 connected)
    CAMERA_STATUS_LINK_MODE = 11,    // m_nLinkMode (answered only, never signalled)
    CAMERA_STATUS_LIVE_VIDEO = 12,
    CAMERA_STATUS_LIVE_AUDIO = 13,
    CAMERA_STATUS_TALK = 14,
    CAMERA_STATUS_RECORD = 16,
    CAMERA_STATUS_SD_VIDEO = 17,
    CAMERA_STATUS_SD_AUDIO = 18,
    CAMERA_STATUS_SD_FILE_END = 19,  // signal only, value 0
};

// Connection status codes (message 256 and getStatus(CAMERA_STATUS_CONNECT)). A connect in
// progress is CONNECTING: the libraries' 0 for an attempt that begins is taken as that.
enum {
    CAMERA_CONNECT_UNKNOWN = 0,
    CAMERA_CONNECT_CONNECTING = 1,
    CAMERA_CONNECT_INITIALIZING = 2,
    CAMERA_CONNECT_FAILED = 3,
    CAMERA_CONNECT_DISCONNECTED = 4,
    CAMERA_CONNECT_INVALID_ID = 5,
    CAMERA_CONNECT_OFFLINE = 6,
    CAMERA_CONNECT_TIMEOUT = 7,
    CAMERA_CONNECT_WRONG_PASSWORD = 8,
    CAMERA_CONNECT_INVALID_APP = 9,
    CAMERA_CONNECT_EXCEED_MAX_USER = 10,
    CAMERA_CONNECT_OK = 11,
};

// The actions of startAction.
enum TModuleBaseActionsID {
    ACTION_CONNECT = 1,
    ACTION_DISCONNECT = 2,
    ACTION_START_VIDEO = 3,
    ACTION_STOP_VIDEO = 4,
    ACTION_START_AUDIO = 5,
    ACTION_STOP_AUDIO = 6,
    ACTION_OPEN_TALK_STREAM = 7,    // talk worker and microphone, no message 276
    ACTION_CLOSE_TALK_STREAM = 8,   // without message 279
    ACTION_START_TALK = 9,
    ACTION_STOP_TALK = 10,
    ACTION_START_SD_VIDEO = 11,
    ACTION_STOP_SD_VIDEO = 12,
    ACTION_START_SD_AUDIO = 13,
    ACTION_STOP_SD_AUDIO = 14,
    ACTION_SET_SNAP_PATH = 15,      // arg: zero-terminated Latin-1 text
    ACTION_GET_SNAPSHOT = 16,       // 296
    ACTION_START_RECORD = 17,       // startRecord(3)
    ACTION_STOP_RECORD = 18,
    ACTION_GET_CAMERA_PARAM = 19,   // 288
    ACTION_SET_CAMERA_PARAM = 20,   // 290, 8 bytes of arg
    ACTION_RESERVED_21 = 21,
    ACTION_GET_WIFI = 22,           // 304
    ACTION_SET_WIFI = 23,           // 306, 812 bytes
    ACTION_GET_WIFI_LIST = 24,      // 308
    ACTION_GET_USER_INFO = 25,      // 320
    ACTION_SET_USER_INFO = 26,      // 322, 392 bytes
    ACTION_GET_USER_INFO2 = 27,     // 324
    ACTION_SET_USER_INFO2 = 28,     // 326, 584 bytes
    ACTION_GET_DATETIME = 29,       // 336
    ACTION_SET_DATETIME = 30,       // 338, 80 bytes
    ACTION_GET_FTP = 31,            // 352
    ACTION_SET_FTP = 32,            // 354, 332 bytes
    ACTION_GET_EMAIL = 33,          // 368
    ACTION_SET_EMAIL = 34,          // 370, 656 bytes
    ACTION_TEST_EMAIL = 35,         // 372, no payload
    ACTION_GET_ALARM = 36,          // 384
    ACTION_SET_ALARM = 37,          // 386, 288 bytes
    ACTION_GET_SDCARD = 38,         // 400
    ACTION_SET_SDCARD = 39,         // 402, 120 bytes
    ACTION_GET_VERSION = 40,        // 416
    ACTION_FORMAT_SDCARD = 50,      // 404
    ACTION_REBOOT = 51,             // 406
};

// The get requests of getCameraParamRequest.
enum ECameraParamRespType {
    PARAM_REQ_CAMERA = 1,      // 288
    PARAM_REQ_WIFI = 2,        // 304
    PARAM_REQ_WIFI_LIST = 3,   // 308
    PARAM_REQ_USER = 4,        // 320
    PARAM_REQ_USER_LIST = 5,   // 324
    PARAM_REQ_DATETIME = 6,    // 336
    PARAM_REQ_FTP = 7,         // 352
    PARAM_REQ_EMAIL = 8,       // 368
    PARAM_REQ_ALARM = 9,       // 384
    PARAM_REQ_SDCARD = 10,     // 400
    PARAM_REQ_VERSION = 11,    // 416
    PARAM_REQ_SNAPSHOT = 12,   // 296
    PARAM_REQ_FORMAT_SD = 13,  // 404
    PARAM_REQ_REBOOT = 14,     // 406
    PARAM_REQ_AV_PARAM = 15,   // getTheAVCodeParams()
};

class ZQ_Camera : public QObject {
    Q_OBJECT
public:
    // Sizes of the frame rings (bytes).
    static constexpr int kMiB = 1048576;
    static constexpr int kPTZRepeatMs = 500;
    static constexpr int kRebootReconnectMs = 40000;
    // How long a user-interface call waits for a session call, and the destructor for the
    // callbacks inside and the workers.
    static constexpr int kSessionBoundMs = 8000;
    static constexpr int kJoinBoundMs = 3000;

    ZQ_Camera(const ZQ_DeviceInfo& info, QObject* parent = nullptr);
    ~ZQ_Camera() override;

    // ---- SDK start (static)
    // The three P2P init strings are deployment data: "LUMIVANT_P2P_INIT_QUOR", "..._CAMERA" and
    // "..._TBX" in the environment, else empty. Returns VXP2P_Initialize's result.
    static int initSDK();
    static int deInitSDK();
    static QString getSDKVersion();
    static QString getSDKVersion_NP();
    static QString getMP4SDKVersion();

    // ---- Session
    int connectToDevice();
    int disconnectToDevice();
    int handleDisconnect();
    bool isConnectOK() const { return getStatus(CAMERA_STATUS_CONNECT) == CAMERA_CONNECT_OK; }
    int setDeviceInfo(const ZQ_DeviceInfo& info);
    int updateDeviceInfo(const QString& user, const QString& password);
    int updateDeviceInfoToDB();
    int cameraSeriesType() const { return m_nSeriesType.load(); }
    int getLoginUserRole() const;
    int getLoggedInUserId() const { return m_nLoggedInUserId.load(); }
    int getStatus(int type) const;
    int getStatusBeforeDisconnect(int type) const;
    // The resolution codes of the stored AV parameters, in record order: every code from 0
    // ("120P") up, without the bytes that mark a missing stream (0xFF) or other negative ones;
    // empty before the parameters were read.
    QList<int> getSupportReso() const;
    static QList<int> supportedResolutions(const np_stAVParameter& av);
    int getTheAVCodeParams();
    void saveActionStatusWhenDisconnect();

    // The device manager tells how a changed record is stored and the camera re-filed in its
    // group; without it the record goes to the database directly. Returns 1 / 0 / -1 as
    // ZQ_DeviceManger::updateCamera.
    using RecordStore = int (*)(ZQ_Camera* camera, int oldGroupId);
    static void setRecordStore(RecordStore store);

    // ---- Thread-safe copies (every reader takes its copy whole, by value)
    ZQ_DeviceInfo getDeviceInfo() const;
    // The identity of the message, stream and event signals: the device ID, or for a device
    // reached by address "address:port". The status signals carry did() alone.
    QString did() const;
    QString signalIdentity() const;
    bool isP2P() const;
    np_stAVParameter getAVParam() const;
    // For tracing a frame's way to the screen: the monotonic time (steady clock, ns) at which the
    // worker handed over the frame that sig_receiveOneVideoFrame is raising now. Read it in a
    // receiver of that signal (camera's thread); elsewhere it names the last frame signalled.
    qint64 frameSignalStampNs() const { return m_nFrameSignalStampNs; }
    // The picture that sig_receiveOneVideoFrame is raising now, as the shared buffer its data
    // pointer points into (kinds 2, 3, 10 and 11; null for the other kinds): a receiver may keep it,
    // reference-counted, instead of copying the bytes. Read it in a receiver of that signal
    // (camera's thread); null elsewhere.
    QByteArray framePicture() const { return m_framePicture; }
    // Frames whose pictures a worker dropped because the camera's thread was eight signals behind.
    int droppedFrameCount() const { return m_nDroppedFrames.load(); }
    // Each reply copy comes with its mark when `filled` is given: true once a reply of its id has
    // filled the whole record, false while it is zero or a shorter reply left it partly zero. Copy
    // and mark are taken together under the camera's reply guard. A window that sends a whole
    // record back sends one only from a filled copy (or the answer to its own request).
    tag_MSG_GET_CAMERA_PARAM_RESP getCameraParamResp(bool* filled = nullptr) const;
    tag_MSG_GET_CUSTOM_PARAM_RESP getCustomParamResp(bool* filled = nullptr) const;
    tag_MSG_GET_CURRENT_WIFI_RESP getWifiInfoResp(bool* filled = nullptr) const;
    tag_MSG_GET_USER_INFO_RESP getUserInfoResp(bool* filled = nullptr) const;
    tag_MSG_GET_USER_INFO2_RESP getUserInfo2Resp(bool* filled = nullptr) const;
    tag_MSG_GET_DATETIME_RESP getDatetimeResp(bool* filled = nullptr) const;
    tag_MSG_GET_FTP_INFO_RESP getFtpInfoResp(bool* filled = nullptr) const;
    tag_MSG_GET_EMAIL_INFO_RESP getEmailInfoResp(bool* filled = nullptr) const;
    tag_MSG_GET_ALARM_INFO_RESP getAlarmInfoResp(bool* filled = nullptr) const;
    tag_MSG_GET_SDCARD_REC_PARAM_RESP getSDCardInfoResp(bool* filled = nullptr) const;
    // The mark of the reply copy of that reply id (false for an id the camera keeps no copy of).
    bool isReplyFilled(int replyMsgId) const;
    // The kept first 352 bytes; the rest reads 0.
    tag_MSG_GET_DEVICE_VERSION_RESP getVersionInfoResp() const;
    tag_MSG_START_PLAY_REC_FILE_RESP getStartPlayResp() const;
    tag_MSG_STOP_PLAY_REC_FILE_RESP getStopPlayResp() const;
    QList<QMap<QString, QString>> getRecordDays() const;
    int getTalkStatus() const { return m_nTalkStatus.load(); }
    // The edited records that the time and SD-card pages write back before sending them.
    void setDatetimeResp(const tag_MSG_GET_DATETIME_RESP& rec);
    void setSDCardInfoResp(const tag_MSG_GET_SDCARD_REC_PARAM_RESP& rec);
    QImage getDeviceImage() const;
    QImage getLastJpegImage() const;
    QString getSDFileName() const;
    QString getSnapPath() const;
    int getRecordType() const
    {
        m_nStateReads.fetch_add(1, std::memory_order_relaxed);
        return m_nRecordType.load();
    }
    // How often other objects asked for the camera's states: getStatus, getRecordType, the record
    // (getDeviceInfo, isP2P), the stream parameters and the camera-parameter copy. Tests read it to
    // show that a path (a live cell's frame) asks for none. Any thread.
    uint64_t stateReads() const { return m_nStateReads.load(); }

    // ---- Commands and reply copies
    // Hands a message to the device library: 0 (or more) when it went out, a negative result when
    // the library refused it. Virtual so that a test's camera without a device can accept it.
    virtual int sendCmd(int msgId, const char* data, int len);
    int startAction(int id, void* arg);
    int getCameraParamRequest(int type);
    int getCameraOneJpegPicture();
    int getCameraParam();
    int getCameraWiFiInfo();
    int getCameraWiFiList();
    int getCameraUserInfo();
    int getCameraUserInfo2();
    int getCameraTimeInfo();
    int getCameraFtpInfo();
    int getCameraEmailInfo();
    int getCameraAlarmInfo();
    int getCameraSDCardInfo();
    int getCameraDeviceVersionInfo();
    int formatSDCard();
    int rebootCamera();
    int startPTZ(int type, bool continuous);
    int stopPTZ();
    int setPresetBit(int n);
    int callPresetBit(int n);
    int setResolution(int reso);
    int setFlip(int flip);
    int setIRed(int mode);
    int startSDRecordPlay(const QString& path, int startPos);
    int stopSDRecordPlay(const QString& path);
    int stopSDRecord();
    int getSDRecordDaysInMonth(int yyyymm, int type);
    // "now" chooses the months; the default is the local date.
    int getSDCardRecordDaysInNearOneYear(int type);
    int getSDCardRecordDaysInNearOneYear(int type, int year, int month);
    int getSDRecords(int ymd, int type, int first, int last);
    // The PTZ repeat timer's clock; tests hand in their own. Null restores the QTimer.
    void setRepeatTimerFactory(ZQ_RepeatTimerFactory factory);
    // The clock of the reconnect after a reboot: QTimers by default (null restores them); tests
    // hand in a shortened or stepped one. It must outlive the timers it arms.
    void setTimerSource(ZQ_TimerSource* source);
    bool isPTZRepeating() const;
    int getPTZType() const { return m_nPTZType; }

    // ---- Streams and workers (ZQ_CameraStreams.cpp)
    int startVideo();
    int stopVideo();
    int startAudio();
    int stopAudio();
    int startTalk();
    int stopTalk();
    int openTalkStream();
    int closeTalkStream();
    int startSDVideo();
    int stopSDVideo();
    int startSDAudio();
    int stopSDAudio();
    // False after a sound output (live or SD-card audio) or the talk microphone could not start
    // on this machine; streaming goes on without sound.
    bool isSoundAvailable() const { return m_bSoundAvailable.load(); }
    bool isMicrophoneAvailable() const { return m_bMicrophoneAvailable.load(); }
    // Where the live and SD-card audio workers put their decoded sound: each run makes its sink
    // with this factory (null restores the default output device). A worker already running keeps
    // the sink it has.
    void setAudioSinkFactory(ZQ_AudioSinkFactory factory);
    // Pictures of live and SD-card video that the decoder gave out damaged (parts concealed,
    // a reference missing) since the camera was made. Any thread.
    uint64_t damagedPictures() const { return m_nDamagedPictures.load(); }

    // ---- Recording and snapshots (ZQ_CameraRecord.cpp)
    int startRecord(int type);
    int stopRecord();
    int startDealLocalRecord();
    int stopDealLocalRecord();
    int addOneVideoFrameForRecording(const char* data, int len, unsigned ts, unsigned reserved, int isKey);
    int addOneAudioFrameForRecording(unsigned char* data, int len, int ts);
    int getRecordFileMaxTimeLength();
    QString getRecordFilePath();
    QString getRecordDir();
    QString getSnapPictureFilePath();

    // ---- Callback entries (the device libraries call these through the gate)
    static int register_sdk_callback_callback(char* did, char* data, unsigned len, void* user);
    static int register_sdk_callback_callback2(char* did, unsigned msgId, char* data, unsigned len, void* user);
    static int register_sdk_callback_callback3(char* did, unsigned eventType, char* data, unsigned len, void* user);
    static int onStreamCallback_NP(unsigned char* handle, unsigned char* data, unsigned len, void* user);
    static int onRecvMsgCallback_NP(unsigned char* handle, unsigned msgId, char* data, unsigned len, void* user);
    static int onEventCallback_NP(unsigned char* handle, unsigned eventBits, char* data, unsigned len, void* user);

    // Recorder handlers: used when the record's dev_type is 1. The base versions pass channel-0
    // frames and every message and event to the ordinary handlers.
    virtual int dealStreamCallback_NVR(char* data, unsigned len);
    virtual int dealMsgCallback_NVR(unsigned msgId, char* data, unsigned len);
    virtual int dealEventCallback_NVR(unsigned eventType, char* data, unsigned len);
    virtual int dealStreamCallback_NVR_NP(char* data, unsigned len);
    virtual int dealMsgCallback_NVR_NP(unsigned msgId, char* data, unsigned len);
    virtual int dealEventCallback_NVR_NP(unsigned eventType, char* data, unsigned len);

    // Ordinary handlers (called on the library's threads).
    int dealStreamCallback(char* data, unsigned len);
    int dealStreamCallback_NP(char* data, unsigned len);
    int dealMsgCallback(unsigned msgId, char* data, unsigned len);
    int dealMsgCallback_NP(unsigned msgId, char* data, unsigned len);
    int dealEventCallback(unsigned eventType, char* data, unsigned len);
    int dealEventCallback_NP(unsigned eventType, char* data, unsigned len);

    // Stream admission (ZQ_CameraStreams.cpp).
    int dealLiveVideoStream(char* data, unsigned len);
    int dealLiveAudioStream(char* data, unsigned len);
    int dealSDVideoStream(char* data, unsigned len);
    int dealSDAudioStream(char* data, unsigned len);

    // The five workers (ZQ_CameraStreams.cpp).
    static void* VideoThread(void* camera);
    static void* AudioThread(void* camera);
    static void* TalkThread(void* camera);
    static void* SDVideoThread(void* camera);
    static void* SDAudioThread(void* camera);
    void videoProcess();
    void audioProcess();
    void talkProcess();
    void sdVideoProcess();
    void sdAudioProcess();

signals:
    void sig_recevieMsgCallBack(const QString& sDID, int nMsgType, const char* pMsg, int nMsgSize, void* pUser);
    void sig_recevieMsgCallBack_NP(const QString& sDID, int nMsgType, const char* pMsg, int nMsgSize, void* pUser);
    void sig_recevieStreamCallBack(const QString& sDID, const char* pData, int nDataSize, void* pUser);
    void sig_recevieEventCallBack(const QString& sDID, int nEventType, const char* pEventData, int nEventDataSize,
                                  void* pUser);
    void sig_deviceStatusChange(const QString& sDID, int nActionType, int nStatus, void* pUser);
    void sig_cameraConnectStatusChanged(const QString& sDID, int nConnectStatus, void* pUser);
    void sig_updateCameraInfo(void* pUser);
    void sig_receiveOneVideoFrame(const QString& sDID, int dataType, const char* data, int nDataLength, int nWidth,
                                  int nHeight, int nTimeStamp, int nNumConnect, int nNumLive, int nFPS, void* pUser);
    void sig_receiveFPSValue(const QString& sDID, int dataType, int nFPS, void* pUser);
    // The MJPEG form: the picture (an owned copy), kind 4, the JPEG bytes and the frame's numbers.
    void sig_getOneImage(const QString& sDID, const QImage& image, int dataType, const char* data, int nDataLength,
                         int nWidth, int nHeight, int nTimeStamp, int nNumConnect, int nNumLive, int nFPS,
                         void* pUser);
    // The snapshot reply: the JPEG bytes, then the decoded thumbnail (raised on the camera's
    // thread; valid during the receiver's handler).
    void sig_getOneImage(const QString& sDID, const QImage* image, void* pUser);
    void sig_getOneImage(const QString& sDID, const char* data, int len, void* pUser);
    void sig_deviceConnectedOK(const ZQ_DeviceInfo& device, void* pUser);
    void sig_deviceDisconnected(const ZQ_DeviceInfo& device, void* pUser);
    void sig_getCameraAVParam();
    void sig_recordTimeout();
    void sig_reconnectToDevice();
    void sig_openTalkStreamSucceed();
    void sig_relayConnectDevice();

public slots:
    int slot_relayConnect();
    int slot_relayDisConnect();
    int slot_relayConnectDevice();
    int slot_reConnectDeviceForBrindleReboot();
    void slot_getCameraAVParam();
    void slot_cameraDisconnected();
    void slot_reConnectToDeviceAfterDisconnect();
    void slot_cameraConnectOK();
    void listenCameraStatusChange(int status);
    void slot_keepPTZRunning();
    // On the camera's thread after a version answer: starts the repeats of a move held before it.
    void startDeferredPTZRepeat();
    void slot_recordTimeout();
    int slot_openVideoStream();
    int slot_openAudioStream();
    int slot_closeVideoStream();
    int slot_closeAudioStream();
    int slot_openTalkStream();
    int slot_closeTalkStream();
    int slot_reOpenStreamWhenReconnect();
    void slot_openTalkStreamSucceed();
    int slot_startAudioRecord();
    int slot_stopAudioRecord();
    void slot_AudioRecordReadyReadAudioData(const char* data, qint64 len);
    void slot_startSDVideoThread();

protected:
    // Drops a deferred delete that reaches the camera while it is already being destroyed.
    bool event(QEvent* e) override;
    // First step of every camera destructor, before anything that serves events.
    void beginDestruction();


    void initData();
    void connectAllSlots();
    // Raises a stream's status changes through emitStatusChange.
    ZQ_CameraStream::StatusHandler statusHandler();
    void clearResource();
    void registerSDKCallback();
    // Registers the three callbacks of a session with key as their user pointer; runs on the
    // session thread right after a connect, so a connect that passes the caller's bound still
    // ends with its callbacks in place.
    static void registerCallbacks(bool p2p, QByteArray did, NP_RTSP* np, void* key);
    // status := 0 with its signal, unless the running connection has reported a status since
    // reports was read (statusReports()): that newer status stays.
    unsigned statusReports() const;
    void resetConnectStatusUnlessReported(unsigned reports);
    // Whether a callback is this camera's own: the device ID (P2P) or the address session
    // (npHandle non-null). *recorder tells the recorder handlers apart.
    bool ownsCallback(const char* did, const void* npHandle, bool* recorder) const;
    void dealDeviceChangeChange(const char* data, unsigned len);
    // The camera's status for a status code a device library reported.
    static int statusOfLibraryCode(int code);
    void sendConnectedRequests();
    // Sends the open requests of a live video start that waited for the stream parameters.
    void openDeferredLiveStreams();
    int dealGetVersionInfoResp(const char* data, unsigned len);
    int dealGetRemoteRecordDayByMonthResp(const char* data, unsigned len);
    int dealGetOneJPEGImageMsg(const char* data, unsigned len);
    // Stores a reply copy whole under m_replyMutex: the record size, or only the delivered bytes
    // when shorter (the rest zero). Its mark (m_filledReplies) says whether the reply was whole.
    template <typename T>
    void storeReply(int replyMsgId, T& copy, const char* data, unsigned len);
    // Raises a status change on the camera's thread (queued when called elsewhere).
    void emitStatusChange(int type, int value);
    void setConnectStatus(int status);
    // Ends the wait for a rebooting camera: from now on every status the library reports counts.
    void endRebootWait();
    // A loss report the wait for a rebooting camera holds back (every status but 11).
    bool heldBackForReboot(int status) const;
    // Runs fn on the camera's thread: at once when already there, else queued to this object
    // (dropped when the camera is destroyed first). With post false the call waits for the event
    // of a later call (or postPendingCalls()): the signals of one frame then wake the camera's
    // thread once, not once each.
    void runOnCameraThread(std::function<void()> fn, bool post = true);
    // Posts the event for calls queued without one, unless one is on its way.
    void postPendingCalls();
    // Runs the calls queued by runOnCameraThread so far; one posted event serves them all.
    Q_INVOKABLE void runPendingCall();
    int sendPTZ(uint8_t command, uint8_t param);
    int sendCameraParamSet(const tag_MSG_GET_CAMERA_PARAM_RESP& rec);
    int sendChannelMsg(int msgId);
    int runSessionCall(std::function<int()> call);
    int sdkDisconnect();
    int liveVideoRingSize() const;
    QString thumbnailPath() const;
    // Raises sig_recevieStreamCallBack from an owned copy on the camera's thread, only when
    // something is connected to it.
    void emitStreamCopy(const char* data, unsigned len);

    // --- Set at construction, then read anywhere.
    std::shared_ptr<ZQ_CallbackGate> m_pGate;
    std::unique_ptr<ZQ_CameraSession> m_pSession;
    std::atomic<bool> m_bDestroying{false};  // set first thing in the destructor
    NP_RTSP* m_hNPSession = nullptr;  // the address-session object (created in initData)

    // --- Guarded by m_infoMutex: the device record and the names derived from it.
    mutable std::mutex m_infoMutex;
    ZQ_DeviceInfo m_deviceInfo;
    QString m_sDID;            // copy of did as last set
    QString m_sIdentity;       // did, or "address:port"
    QByteArray m_baDIDUtf8;    // the device ID as the libraries compare it
    bool m_bIsP2P = true;

    // --- Guarded by m_replyMutex: the reply copies.
    mutable std::mutex m_replyMutex;
    np_stAVParameter m_stAVParam{};
    tag_MSG_GET_CAMERA_PARAM_RESP m_stCameraParam{};
    tag_MSG_GET_CUSTOM_PARAM_RESP m_stCustomParam{};
    tag_MSG_GET_CURRENT_WIFI_RESP m_stWifiInfo{};
    tag_MSG_GET_USER_INFO_RESP m_stUserInfo{};
    tag_MSG_GET_USER_INFO2_RESP m_stUserInfo2{};
    tag_MSG_GET_DATETIME_RESP m_stDatetime{};
    tag_MSG_GET_FTP_INFO_RESP m_stFtpInfo{};
    tag_MSG_GET_EMAIL_INFO_RESP m_stEmailInfo{};
    tag_MSG_GET_ALARM_INFO_RESP m_stAlarmInfo{};
    tag_MSG_GET_SDCARD_REC_PARAM_RESP m_stSDCardInfo{};
    tag_MSG_GET_DEVICE_VERSION_RESP m_stVersionInfo{};  // first 352 bytes kept
    tag_MSG_START_PLAY_REC_FILE_RESP m_stStartPlayResp{};
    tag_MSG_STOP_PLAY_REC_FILE_RESP m_stStopPlayResp{};
    QList<QMap<QString, QString>> m_listRecordDays;
    std::set<int> m_filledReplies;  // reply ids whose copy a whole reply filled

    // --- Guarded by m_statusMutex: the status messages of the connection counted, so that the
    // connect's own status := 0 never overwrites one that arrived before it.
    mutable std::mutex m_statusMutex;
    unsigned m_nStatusReports = 0;
    // Between a reboot's "connecting" and the reconnect 40 s later: the rebooting camera's session
    // is expected to go, and its loss (reported whenever the library notices it, before or after
    // "connecting") does not replace "connecting".
    bool m_bAwaitingReboot = false;

    // --- Written by the libraries' threads or the camera's thread, read anywhere (a status
    // message and the connect's reset write the connection status under m_statusMutex).
    std::atomic<int> m_nConnectStatus{CAMERA_CONNECT_FAILED};
    std::atomic<int> m_nLinkMode{0};
    std::atomic<int> m_nSeriesType{5};
    std::atomic<bool> m_bVersionAnswered{false};  // a version answer came since the connection
    std::atomic<int> m_nLoginUserRole{1};
    std::atomic<int> m_nLoggedInUserId{0};
    std::atomic<int> m_nTalkStatus{-1};
    std::atomic<int> m_nRecordType{3};
    std::atomic<int> m_nConnectClients{0};
    std::atomic<int> m_nLiveViewers{0};

    // --- Guarded by m_imageMutex.
    mutable std::mutex m_imageMutex;
    QImage m_imageDevice;
    QImage m_imageLastJpeg;

    // --- Camera's thread only.
    QString m_sSDFileName;  // also read by getSDFileName on that thread
    QString m_sSnapPath;
    int m_nPTZType = 0;
    std::unique_ptr<ZQ_RepeatTimer> m_pPTZTimer;
    // A continuous move held before the device's version answer named the series: its repeats
    // start when the answer allows them (a freshly connected camera reads as series 5, which never
    // repeats, until then).
    bool m_bPTZRepeatDeferred = false;
    ZQ_RepeatTimerFactory m_timerFactory;
    ZQ_QtTimerSource m_qtTimers;
    ZQ_TimerSource* m_pTimers = &m_qtTimers;
    int m_savedStates[4] = {0, 0, 0, 0};  // live video, live audio, talk, recording
    ZQ_AudioRecorder* m_pAudioRecorder = nullptr;

    // --- The five streams: each its ring and mutex, run flag, worker, key-frame wait, pacer and
    // picture buffers, and (sound and talk) its own audio codec set. Set at construction.
    ZQ_CameraStream m_liveVideo;
    ZQ_CameraStream m_liveAudio;
    ZQ_CameraStream m_talk;
    ZQ_CameraStream m_sdVideo;
    ZQ_CameraStream m_sdAudio;
    // Live video was started before the device's stream parameters were known: the open requests
    // go out when they are (an open naming no video kind is refused by address devices, and a P2P
    // device's family is not known yet), or, for a device whose parameters stay unknown, once the
    // camera-parameter answer showed that they will not come. Camera's thread only.
    bool m_bLiveOpenDeferred = false;
    std::atomic<bool> m_bCameraParamAnswered{false};  // since the connection
    std::atomic<uint32_t> m_nSDVideoTimeStamp{0};  // written by the SD video worker, read by SD audio
    uint32_t m_nLastLiveTimeStamp = 0;             // live-video worker only
    std::atomic<uint64_t> m_nDamagedPictures{0};   // added to by the video workers
    int m_nTalkCodec = 0;                          // talk worker only

    // --- Recording state (the files themselves are m_recorder's).
    std::atomic<int> m_bRecording{0};  // written on the camera's thread, read anywhere
    int m_nMaxRecordFileTimeLength = 0;
    QString m_sLastRecordPath;
    QString m_sDeviceDirPath;

    // --- Streams and recording work (ZQ_CameraStreams.cpp, ZQ_CameraRecord.cpp).
    // Frame signals waiting for the camera's thread, beyond which a worker drops a frame's pictures.
    static constexpr int kMaxPendingFrames = 8;
    // A frame the worker took from its ring, shared with the signals that carry it: the worker only
    // reads it after taking it, so a signal hands out its bytes without a copy.
    using SharedFrame = std::shared_ptr<const char>;
    void postVideoFrame(int kind, const SharedFrame& frame, int len, int width, int height, uint32_t ts, int clients,
                        int viewers, int fps, bool post = true);
    void postJpegImage(const SharedFrame& frame, int len, uint32_t ts, int clients, int viewers, int fps);
    bool postsVideoFrames() const;
    void postPicture(int kind, QByteArray picture, int len, int width, int height, uint32_t ts, int clients,
                     int viewers, int fps, const std::shared_ptr<ZQ_PictureBuffers>& buffers, bool post = true);
    void postH264Frame(void* decoder, const SharedFrame& frame, int len, ZQ_CameraStream::Pictures& pictures,
                       int rawKind, uint32_t ts, int clients, int viewers, int fps);
    // The worker of a video stream (live or SD-card) and of a sound stream.
    void runVideoWorker(ZQ_CameraStream& stream);
    void runAudioWorker(ZQ_CameraStream& stream);
    // The live-video worker's recorder feed, frame rate and client counts for one frame; the fps
    // argument of its signals.
    int feedLiveFrame(const char* frame, int len, const tag_stStreamHead& head, ZQ_FpsMeter& meter);
    // Writes the sound frames waiting for the recorder (live-video worker only).
    void writeRecordAudio();
    // A sound stream's start operation (live or SD-card audio): 1 started, 0 playing or a worker
    // handle exists.
    int startSound(ZQ_CameraStream& stream, void* (*entry)(void*));
    // The start operation of a stream whose ring is absent: the ring of ringSize bytes, then the
    // worker body unless one was started. 1 started; 0 a worker handle exists or none could start.
    int startStream(ZQ_CameraStream& stream, int ringSize, void* (*entry)(void*));
    // The stop operation: flag, status, join, ring deleted. 1 when a worker had been started.
    int stopStream(ZQ_CameraStream& stream);
    int openTalkPath();
    ZQ_Mp4Recorder::Params recordParams();
    void hookRecorder();
    // The recorder keeps its writers and file state under its own lock (a leaf); it replaces the
    // raw writer fields above, which stay unused.
    ZQ_Mp4Recorder m_recorder;
    // Sound for the recorder, handed from the library's audio thread to the live-video worker.
    ZQ_RecordAudioQueue m_recordAudio;
    bool m_bRecorderHooked = false;                 // camera's thread only
    std::atomic<int> m_nLiveAudioRate{0};           // the live audio's rate as its frames say; 0 none yet
    std::atomic<int> m_nPendingFrames{0};           // frame signals queued to the camera's thread
    mutable std::atomic<uint64_t> m_nStateReads{0};  // see stateReads()
    std::atomic<int> m_nDroppedFrames{0};           // frames whose pictures were dropped for that
    qint64 m_nFrameSignalStampNs = 0;               // camera's thread only
    // A remote playback start was sent and no stop since: only its answer starts the SD-card
    // workers, and only while no stop was sent after that answer came (an answer overtaken by a
    // stop starts nothing). The generation counts the stops.
    std::atomic<bool> m_bSDStartPending{false};
    std::atomic<uint32_t> m_nSDStopGeneration{0};
    QByteArray m_framePicture;                      // camera's thread only: while a picture is signalled
    std::atomic<bool> m_bSoundAvailable{true};
    std::atomic<bool> m_bMicrophoneAvailable{true};
    std::unique_ptr<ZQ_AudioSink> makeAudioSink();
    std::mutex m_sinkMutex;  // a leaf: guards m_sinkFactory, read by the audio workers
    ZQ_AudioSinkFactory m_sinkFactory;

private:
    // Calls from other threads for the camera's thread. The functions cross under this mutex,
    // not inside Qt's queued call (whose hand-over ThreadSanitizer cannot see).
    std::mutex m_pendingMutex;
    std::deque<std::function<void()>> m_pendingCalls;
    bool m_bCallPosted = false;  // an event for the queued calls is on its way

    static RecordStore s_recordStore;
};

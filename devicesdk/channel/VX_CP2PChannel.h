#pragma once
// One device session of the P2P device library: the device's DID and credentials, the command
// thread that connects, reconnects, logs in and sends the queued requests on data channel 0, and
// the reply thread that reads the device's answers there and hands them to ProcessCommand.
//
// Lock order: a channel's stop lock, then its session lock; the callback pointer locks and the
// delivery locks are leaves. No lock of the channel is held while an application callback runs
// except that kind's delivery lock, and nothing that the application can call waits for a
// delivery lock (registering a callback only takes the pointer lock).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "devicesdk/channel/VX_CommandCodec.h"
#include "devicesdk/channel/VX_MediaDeframer.h"
#include "devicesdk/channel/VX_MediaFrames.h"
#include "devicesdk/channel/VX_P2PCallbacks.h"
#include "devicesdk/channel/VX_Replies.h"
#include "devicesdk/channel/VX_Requests.h"
#include "devicesdk/channel/VX_ReplyStream.h"
#include "devicesdk/records/MsgRecords.h"
#include "base/SdkPrefixes.h"
#include "base/SdkThread.h"
#include "p2p/ViruApi.h"

class VX_CP2PChannel {
public:
    // How long Stop waits for the channel's threads before it leaves them to end by themselves.
    static constexpr int kStopBoundMs = 2500;
    // How long the command thread keeps statuses for a message callback registered late.
    static constexpr int kPendingStatusMs = 2000;

    VX_CP2PChannel(VX_CCircleBuf* liveRing, VX_CCircleBuf* playbackRing, const char* did, const char* user,
        const char* pwd);
    virtual ~VX_CP2PChannel();
    VX_CP2PChannel(const VX_CP2PChannel&) = delete;
    VX_CP2PChannel& operator=(const VX_CP2PChannel&) = delete;

    // Creates the command queue and starts the command thread. 1.
    int Start();
    // Clears every running flag, closes the session and waits for the threads, at most
    // kStopBoundMs in all. 0 when every thread ended; -1 when one is still inside a callback (the
    // object must then stay alive until ThreadsEnded()). Delivers nothing after it began.
    int Stop();
    // Clears the running flags without waiting.
    void SetStop();
    void ReconnectImmediately()
    {
        m_bReconnectNow = true;
        wakeCommandThread();
    }
    bool ThreadsEnded() const;

    // Queues one command (head and payload). 1 queued; 0 offline, no queue, or no room.
    int AddCommand(const uint8_t* cmd, int n);
    // Queues "GET /<text>" with the login pairs behind a command head with the given version.
    int cgi_get_common(const char* text, int version);
    // The request dispatcher: queues the request of a code. 1 queued, 0 not.
    int SetSystemParams(int code, const char* payload, int len);
    // A message the CGI vocabulary does not cover. 1 queued, 0 not, -5 malformed.
    int HandleUserMsg(int msgId, const char* payload, int len);
    int get_cgi(int command);
    // The request of one application message (the request table of the message interface):
    // 1 queued, 0 not, -5 refused. Defined with the request builders (VX_CP2PChannelRequests.cpp).
    int Request(int msgId, const char* payload, int len);
    // Reports the sets whose answer did not come in time as "no result" (command thread).
    void CheckPendingSets();
    // True while sets wait for their answers (CheckPendingSets has deadlines to look at).
    bool awaitingAnswers();
    // How long a set waits for its answer before it is reported as "no result".
    static void SetAnswerTimeoutMs(int ms);

    int RegistStreamCallBack(VXP2P_StreamCallback cb, void* user);
    int RegistRecvMsgCallBack(VXP2P_RecvMsgCallback cb, void* user);
    int RegistEventCallBack(VXP2P_EventCallback cb, void* user);

    int funOnStreamCallback(char* data, unsigned int length);
    int funOnRecvMsgCallback(unsigned int msgId, char* data, unsigned int length);
    int funOnEventCallback(unsigned int eventType, char* data, unsigned int length);

    uint16_t GetProductType(int* firmwareVersion, int* icType, char* resolutionCodes, np_stAVParameter* av) const;
    // Audio format at index 0..2 and its argument; -1 for another index.
    int GetAudioFormat(int* audioArg, int index) const;

    const char* did() const { return m_did; }

    // --- Media (VX_CP2PChannelMedia.cpp).
    // Live video on (start 1: the live ring gets 1 MiB and the live start state restarts) or off.
    // The queue result; 0 offline.
    int cgi_livestream(int start, int streamId, int resolution, int channel);
    // Live audio switch. 1.
    int StartAudio(int channel);
    int StopAudio(int channel);
    // Talk: start/stop the talk thread and path. 1.
    int StartTalk(int channel);
    int StopTalk(int channel);
    // Packs talk audio: 1 taken; 2 longer than 1024 bytes; 3 length not suiting the format; 4 talk
    // not started; 5 the device takes no talk in its format.
    int TalkAudioData(const char* data, int length, uint64_t timestampMs);
    // An SD-card playback start restarts the playback start state (live video keeps its own).
    void RestartPlaybackStream();

    // Frames dropped by the reading threads (oversize, a length that lies, a failed read).
    long droppedFrames() const { return m_nDroppedFrames.load(); }

    // The answer handling of the reply thread: one answer (command, data with a NUL after length
    // bytes, length). The login and the few answers this library handles itself are dealt with
    // here; everything else goes to the reply processor.
    void ProcessCommand(int command, char* data, int length);

    // Feeds device bytes through the reply thread's path (the answer stream and ProcessCommand)
    // on the caller's thread: for tests and the fuzz entry of a channel that was never started.
    void FeedReplyBytes(const uint8_t* data, size_t n);

    // Takes the next queue entry and makes it the bytes for the wire (compressed for the
    // compressing families). 1 with *out set; 0 queue empty; 2 answered locally (the family-0x0100
    // version request); -1 a corrupt entry, the queue was emptied. The command thread's step.
    int TakeWireCommand(std::vector<uint8_t>* out);
    // Tests only: an open channel of a known product type without a session, and raw queue bytes.
    void SetOnlineForTesting(uint16_t productType);
    void InjectQueueBytesForTesting(const void* data, int n);

    // --- For tests: answers dropped because they were malformed or too large, and bytes skipped
    // while finding the next command head.
    int droppedAnswers() const { return m_nDroppedAnswers.load(); }
    long skippedBytes() const { return m_nSkippedBytes.load(); }

    // Observer of every answer handed to ProcessCommand (tests only; process-wide).
    typedef void (*AnswerHook)(const char* did, int command, const char* data, int length);
    static void SetAnswerHook(AnswerHook hook);
    static AnswerHook answerHook();
    // Called on the caller's thread after each request is queued (tests only; process-wide).
    typedef void (*QueuedHook)();
    static void SetQueuedHook(QueuedHook hook);

private:
    struct PendingStatus {
        tag_MSG_CONNECT_STATUS rec;
    };

    void CommandProcess();
    void CommandRecvProcess();
    void StopOtherThread();
    void VIRUClose(bool breakConnect);
    void finishCommandThread();
    int VIRU_IndeedRead(uint8_t channel, uint8_t* buf, int n, const std::atomic<int>& running);
    // One read of a media channel into its deframer, which hands whole frames to sink. 0, the
    // session's error, or -1 once the stream is beyond repair.
    int readMedia(VX_MediaDeframer& deframer, uint8_t channel, const std::atomic<int>& running,
        VX_MediaDeframer::Sink& sink);
    // --- Media threads (VX_CP2PChannelMedia.cpp).
    void startMediaThreads();
    void stopMediaThreads(std::chrono::steady_clock::time_point deadline, bool* allEnded);
    void VideoProcess();
    void AudioProcess();
    void AlarmProcess();
    void TalkProcess();
    bool skipBytes(uint8_t channel, uint32_t n, const std::atomic<int>& running);
    bool resyncToStartCode(uint8_t channel, uint8_t* head, const std::atomic<int>& running);
    int talkStatus();
    void setTalkStatus(int v);
    void reportTalkStatus(uint8_t status);
    class ReplySink;

    template <typename Callback, typename... Args>
    int deliver(std::mutex& deliverLock, std::mutex& pointerLock, const Callback& callback, void* const& user,
        Args... args);
    void sendStatus(int status, bool withAddresses, const char* detail = nullptr);
    void flushPendingStatuses();
    bool hasPendingStatuses();
    void queueLogin(bool productKnown);
    void ProcessCheckUser(const char* text, bool answersAnonymousLogin);
    void ProcessTooManyUsers(const char* text);
    void switchToCodedCredentials();
    // --- Requests and replies (VX_CP2PChannelRequests.cpp).
    int queueRequest(const vxreq::Request& r);
    vxreq::Context requestContext();
    // Notes the answers a set expects before its requests are queued (an answer on a LAN can come
    // back before the queueing call returns); dropUnsent takes out the requests that were not.
    uint64_t addPending(int answerCommand, unsigned msgId, int count, int32_t mask = 0, int editedId = 0);
    void dropUnsent(uint64_t id, int unsent, int sent);
    void processReply(int command, char* data, int length);
    void deliverOutcome(const vxrep::Outcome& o);
    void dropPendingSets();
    void resetQueue();
    bool pauseSteps(int steps);
    // The command thread sleeps on its wake instead of looking every 10 ms: a queued command, a
    // stop, a reconnect, a registered message callback or a closed session ends the wait at once.
    void wakeCommandThread();
    // Waits until woken (the mark is taken) or ms milliseconds of the monotonic clock passed;
    // returns the milliseconds waited.
    int waitCommandWake(int ms);
    // The talk thread's wake: talk data was queued, or talk stops.
    void wakeTalkThread();
    void waitTalkWake(int ms);

    const char* currentUser() const { return m_bUseCoded ? m_userCoded : m_user; }
    const char* currentPwd() const { return m_bUseCoded ? m_pwdCoded : m_pwd; }

    // --- Written by the command thread, read anywhere.
    std::atomic<int> m_bOnline{0};
    std::atomic<int> m_hSessionHandle{-1};
    std::atomic<int> m_nSessionSerial{0};  // bumped by each session that opens
    // --- Running flags: set before a thread starts, cleared to end it.
    std::atomic<int> m_bCommandThreadRuning{0};
    std::atomic<int> m_bRecvThreadRuning{0};
    std::atomic<int> m_bStopping{0};
    std::atomic<int> m_bReconnectNow{0};
    std::atomic<int> m_bVideoThreadRuning{0};
    std::atomic<int> m_bTalkThreadRuning{0};
    std::atomic<int> m_bAlarmThreadRuning{0};
    std::atomic<int> m_bAudioThreadRuning{0};
    // --- Media state.
    std::atomic<int> m_bAudioStarted{0};
    std::atomic<int> m_bTalkOn{0};
    // The session the audio stream and the talk were opened in: the device forgets both with the
    // session, so after a reconnect they are opened again (caller's thread under the table lock).
    int m_audioSession = -1, m_talkSession = -1;
    std::atomic<int> m_liveRestarts{0};      // bumped by each live-stream start
    std::atomic<int> m_playbackRestarts{0};  // bumped by each SD-card playback start
    std::atomic<long> m_nDroppedFrames{0};
    uint8_t m_talkStartChn = 0;  // caller's thread under the table lock, before the talk thread starts
    // Written by the caller under the table lock; read by a talk thread that may be ending by itself
    // (its session lost) at that moment.
    std::atomic<uint8_t> m_talkStopChn{0};
    std::mutex m_talkLock;                          // the packer: caller's thread
    std::unique_ptr<vxmedia::TalkPacker> m_talkPacker;
    VX_CCircleBuf m_talkRing;
    VX_CCircleBuf m_audioRing;
    // --- Learnt from answers on the reply thread, read anywhere.
    std::atomic<uint16_t> m_cmdVersion{vxcmd::kVersionUnknown};
    std::atomic<int> m_nTimesINVALID_REQ{0};
    std::atomic<int> m_bLoginAnswered{0};
    // Set while the login without credentials waits for its answer, which is refused by design.
    std::atomic<int> m_bAnonymousLoginPending{0};
    std::atomic<int> m_nCountSnapshot{0};
    std::atomic<int> m_bUseCoded{0};
    std::atomic<int> m_nP2PFirmVer{0};
    std::atomic<int> m_nDevICType{-1};
    std::atomic<int> m_nDevType{0};
    std::atomic<int> m_nChnNum{0};
    std::atomic<int> m_nExFlag{0};
    uint8_t m_resoCodes[7];
    std::atomic<uint8_t> m_audioFmt[3];
    std::atomic<uint8_t> m_audioArg[3];
    std::atomic<int> m_nDroppedAnswers{0};
    std::atomic<long> m_nSkippedBytes{0};

    // --- Session information of the last check; guarded by m_infoMutex.
    mutable std::mutex m_infoMutex;
    st_VIRU_SessionInfo m_sessionInfo;

    // --- Fixed at construction.
    char m_did[64];
    char m_user[64];
    char m_userCoded[64];
    char m_pwd[64];
    char m_pwdCoded[64];
    VX_CCircleBuf* m_pLiveRing;
    VX_CCircleBuf* m_pPlaybackRing;

    // --- The command queue: the ring's own lock makes each entry atomic.
    VX_CCircleBuf m_commandBuffer;
    std::atomic<int> m_bQueueReady{0};

    // --- Locks.
    std::mutex m_stopLock;     // held by Stop
    std::mutex m_sessionLock;  // held while the session is closed

    // --- Callbacks: the pointer locks guard the pointers; the delivery locks serialise the
    // deliveries of one kind and are held while the application's callback runs.
    std::mutex m_streamCbLock, m_msgCbLock, m_eventCbLock;
    std::mutex m_streamDeliver, m_msgDeliver, m_eventDeliver;
    VXP2P_StreamCallback m_streamCb = nullptr;
    void* m_streamUser = nullptr;
    VXP2P_RecvMsgCallback m_msgCb = nullptr;
    void* m_msgUser = nullptr;
    VXP2P_EventCallback m_eventCb = nullptr;
    void* m_eventUser = nullptr;
    std::atomic<int> m_bDeliver{1};
    // Statuses sent while no message callback was registered; guarded by m_msgCbLock.
    std::deque<PendingStatus> m_pendingStatus;

    // --- Reply thread only (or FeedReplyBytes on a channel that was never started).
    VX_ReplyStream m_replyStream;

    // --- The reply processing's view of the device and the requests waiting for answers; taken
    // briefly by the caller's thread (requests) and the reply thread, never while delivering.
    mutable std::mutex m_replyStateLock;
    vxrep::State m_replyState;
    vxreq::PtzState m_ptz;  // caller's thread, under the table lock

    // --- The wakes of the command and talk threads (each mark under its mutex).
    std::mutex m_commandWakeLock;
    std::condition_variable m_commandWake;
    bool m_bCommandWoken = false;
    std::mutex m_talkWakeLock;
    std::condition_variable m_talkWake;
    bool m_bTalkWoken = false;

    SdkThread m_commandThread;
    SdkThread m_recvThread;
    SdkThread m_videoThread;
    SdkThread m_audioThread;
    SdkThread m_alarmThread;
    SdkThread m_talkThread;
};

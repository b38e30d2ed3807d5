#pragma once
// One device reached by address: its HTTP client, the connection test with its liveness probe,
// the command thread that turns queued messages into CGI requests, and the device's talk
// connection.
//
// Threads: the caller's (the NP_* functions), the connection-test thread (status messages, the
// first snapshot, then the liveness probe) and the command thread (every other answer).
// Lock order: m_lifeMutex, then m_msgDeliverMutex, then m_talkMutex, then the short-lived
// m_cbMutex / m_avMutex / m_wakeMutex; a talk connection's send lock is taken with none of the
// object's locks but m_lifeMutex (Disconnect) and never together with m_talkMutex. No lock but
// m_msgDeliverMutex (the callback's own) and a talk connection's send lock (bounded sends on that
// socket) is held across a system call that can block, and no HTTP exchange holds any lock of
// the object: each one owns its reply.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/SdkPrefixes.h"
#include "base/SdkThread.h"
#include "devicesdk/np/CHttpSocket.h"
#include "devicesdk/np/NP_API.h"
#include "devicesdk/np/NP_Requests.h"

class NP_RTSP {
public:
    static constexpr int kStatusUnknown = 0xFFFFFF;
    static constexpr int kCommandQueueSize = 16384;

    NP_RTSP();
    ~NP_RTSP();
    NP_RTSP(const NP_RTSP&) = delete;
    NP_RTSP& operator=(const NP_RTSP&) = delete;

    int Connect(const np_stConnectInfo& info);
    void Disconnect();
    int SendMsg(int msgId, const char* payload, int length);
    int GetAVParameterSupported(np_stAVParameter* out);
    int SendTalkData(const char* data, int length);
    void SetStreamCallback(NP_StreamCallback cb, void* user);
    void SetRecvMsgCallback(NP_RecvMsgCallback cb, void* user);
    void SetEventCallback(NP_EventCallback cb, void* user);

    int status() const { return m_nConnectStatus.load(); }
    bool connected() const { return m_nConnectStatus.load() == CONNECT_STATUS_CONNECTED; }
    // -404 when the last status is 8, else -406 (for the functions that need a connection).
    int notConnectedResult() const;
    // Threads this object started that have ended and are not joined yet (for tests).
    int endedUnjoinedThreads();

    // The timed TCP connect: a connected blocking socket, or -1 (the host does not resolve),
    // -3 (no connection within the time), -4 (the connection failed). seconds below 1 count as 1.
    static int np_pri_ConnectTCPSocket(const char* host, uint16_t port, int seconds);

private:
    // The device's HTTP client; holds the connect data.
    CHttpSocket m_http;

    // --- Thread bodies.
    void DoConnectTest();
    void ConnectToPort80();
    void DoCmd();

    // --- Command handlers (command thread).
    void handleMessage(int id, const std::vector<char>& payload);
    void cmdImageQuery();
    void cmdCameraSettings(const tag_MSG_GET_CAMERA_PARAM_RESP& rec);
    void cmdPtz(const tag_MSG_PTZ_CONTROL_REQ& req);
    void cmdSnapshot();
    void cmdMaintenance(const char* path);
    void cmdDeviceInfo();
    void cmdTalkOpen();
    void cmdTalkClose();
    // The settings messages (alarm, Wi-Fi, users, clock, FTP, mail, SD card, recording lists);
    // false for any other message.
    bool handleSettingsMessage(int id, const std::vector<char>& payload);

    // One CGI request: 0, -404 (credentials refused), -405 (no answer, other status, "Error").
    // values (optional) gets the answer's pairs.
    int pri_setCGI(const std::string& path, np::CgiValues* values, bool largeReply = false);
    int queryCapability(np_stAVParameter* out);
    np::AvCapability capability() const;

    // The stream, read by libvxmp4's RTSP reader (which reopens a live stream that ends, with a
    // growing delay): opens url, 0 or -2.
    int RTSP_OpenUrl(const std::string& url);
    void RTSP_CloseUrl();
    // The reader's frame callback, on its thread: video and audio go to the stream callback,
    // metadata texts become event bits for the event callback.
    static int OnReaderFrame(unsigned char* data, unsigned int length, void* user);
    void deliverReaderFrame(unsigned char* data, unsigned int length);
    std::string streamUrl(int index) const;

    // --- Message delivery.
    // Delivers one message through the message callback; without one, a status message (keep)
    // waits in the outbox for the next registration, anything else is lost.
    void deliverMsg(unsigned id, const void* data, unsigned length, bool keep);
    void deliverStatus(int status);
    void deliverResult(unsigned id, bool failed, int32_t mask = 0, bool withMask = false);
    void flushOutbox();
    bool hasMsgCallback() const;
    struct MsgCallback {
        NP_RecvMsgCallback fn;
        void* user;
    };
    MsgCallback msgCallback() const;
    void flushOutboxLocked(const MsgCallback& cb);  // m_msgDeliverMutex held

    // Waits until the object is woken (stop, queue, registration) or ms passed. Monotonic.
    void waitWake(int ms);
    void wake();
    // Joins a worker whose flag the caller cleared, within kJoinBoundMs; one that does not end
    // (a callback that never returns) is left to end on its own.
    static void joinWorker(SdkThread& t);
    // On the command thread: joins a connection test that has ended, so that no ended thread
    // waits for the next Connect or Disconnect (which may never come before the process ends).
    void reapConnectTest();
    void closeTalk(bool sendClose);

    // --- Connect data as the HTTP client holds it, for the probe and the talk connect.
    std::string host() const;
    uint16_t port() const;

    // --- Status and flags: written by one thread, read by others.
    std::atomic<int> m_nConnectStatus{kStatusUnknown};
    std::atomic<bool> m_bConnectTesting{false};
    std::atomic<bool> m_bRunningCmd{false};
    std::atomic<bool> m_bStreaming{false};
    std::atomic<bool> m_bAudioOn{false};
    // The RTSP reader; created by the first open, destroyed with the object. Opened and closed
    // under m_streamMutex (never held by the reader's thread).
    std::mutex m_streamMutex;
    void* m_reader = nullptr;

    // --- Thread handles; guarded by m_lifeMutex (Connect, Disconnect, the destructor).
    std::mutex m_lifeMutex;
    SdkThread m_testThread;
    SdkThread m_cmdThread;

    // --- Command queue: whole entries {int32 id, int32 length, payload}; its own lock.
    NP_CCircleBuf m_cmdQueue;

    // --- Capability and stream choice; guarded by m_avMutex (never held on the network).
    mutable std::mutex m_avMutex;
    np::AvCapability m_cap;
    int m_curStream = -1;

    // --- Callbacks; guarded by m_cbMutex (held only to read or replace them).
    mutable std::mutex m_cbMutex;
    NP_StreamCallback m_streamCb = nullptr;
    void* m_streamUser = nullptr;
    NP_RecvMsgCallback m_msgCb = nullptr;
    void* m_msgUser = nullptr;
    NP_EventCallback m_eventCb = nullptr;
    void* m_eventUser = nullptr;

    // --- Held while the message callback runs: one delivery at a time, in order. Guards the
    // outbox of messages that found no callback.
    std::mutex m_msgDeliverMutex;
    struct Pending {
        unsigned id;
        std::vector<char> data;
    };
    std::deque<Pending> m_outbox;

    // --- The device's talk connection. m_talkMutex guards the state below and is never held
    // across a connect, poll or send: the I/O runs on a reference to the connection taken under
    // it. The connection's own send lock keeps packets whole on the stream, and its socket closes
    // when the last reference is let go, so no call sends on a number the system gave out again.
    struct TalkConn {
        explicit TalkConn(int s) : fd(s) {}
        ~TalkConn();
        TalkConn(const TalkConn&) = delete;
        TalkConn& operator=(const TalkConn&) = delete;
        const int fd;
        std::mutex sendMutex;  // held across one packet's send (bounded by the socket's time-out)
    };
    std::mutex m_talkMutex;
    std::shared_ptr<TalkConn> m_talk;  // the open talk connection, or none
    uint64_t m_talkSerial = 0;         // bumped by every close: an open begun before it is dropped
    uint32_t m_talkCodec = 0;
    std::vector<uint8_t> m_talkBuf;  // the packet buffer, allocated by the first talk open
    int m_talkFrameCounter = 0;

    // --- Wakes the command thread and the probe.
    std::mutex m_wakeMutex;
    std::condition_variable m_wakeCv;
    uint64_t m_wakeSerial = 0;  // guarded by m_wakeMutex
};

#pragma once
// One of a camera's five streams (live video, live audio, talk, SD-card video, SD-card audio): its
// frame ring and the ring's mutex, its run flag, its worker thread, the key-frame wait of a video
// stream, the pacer and picture buffers of its video worker, and the audio codec set of a sound
// stream. The camera keeps one per stream and delegates to it; the workers' bodies stay the
// camera's (they raise its signals).
//
// The run flag is the status the stream reports: 0 off, 1 running, -1 told to stop. A worker enters
// only from 0 (enterRun), so a stop that comes before the worker reached its loop is never lost;
// the stop operation clears it, joins the worker with a bound and deletes the ring.
//
// Threads. Producers (the device libraries' threads, the microphone) admit frames; the worker takes
// them; start and stop belong to the camera's thread. Lock order: m_mutex (the ring's), then the
// ring tool's, then the byte ring's; m_wakeMutex is a leaf.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "base/SdkThread.h"
#include "base/VX_StreamHead.h"
#include "camera/ZQ_FramePacer.h"
#include "camera/ZQ_PictureBuffers.h"

class ZQ_StreamBufTool;

// The admission rule of a frame into a stream's ring, decided from the frame's head alone.
struct ZQ_Admission {
    enum Action {
        Drop,    // not stored; answer 0
        Refuse,  // not stored while waiting for a key frame; answer -3
        Append,  // stored; a ring that refuses it is emptied
    };
    Action action = Drop;
    bool answerZero = false;    // the answer is 0 whatever the append gave (a JPEG picture)
    bool endsKeyWait = false;   // a key frame: H.264 is admitted from here on
    bool waitAfterReset = false;  // a refused append makes H.264 wait for a key frame again

    bool operator==(const ZQ_Admission& o) const
    {
        return action == o.action && answerZero == o.answerZero && endsKeyWait == o.endsKeyWait &&
               waitAfterReset == o.waitAfterReset;
    }
};

class ZQ_CameraStream {
public:
    enum Kind {
        Video,  // frames with heads; JPEG always, H.264 from a key frame on
        Audio,  // frames with heads, stored as they come
        Raw,    // microphone samples without heads (talk)
    };
    // status type, run value: raised by the stream's worker and its stop operation.
    using StatusHandler = std::function<void(int type, int value)>;

    // Where a video worker's pictures go: YUV and RGB24 buffers, and the size of the last YUV
    // picture. Pictures a worker keeps for reuse: one being decoded, one being shown, one queued.
    static constexpr size_t kKeptPictures = 3;
    struct Pictures {
        std::shared_ptr<ZQ_PictureBuffers> yuv = std::make_shared<ZQ_PictureBuffers>(kKeptPictures);
        std::shared_ptr<ZQ_PictureBuffers> rgb = std::make_shared<ZQ_PictureBuffers>(kKeptPictures);
        int yuvSize = 0;
    };

    // A stream of statusType (12, 13, 14, 17 or 18) that sdCard says is SD-card playback. A sound
    // stream with codecs gets its own set of the four audio codecs (decoders, or the talk
    // encoders), so no two threads share a codec's state.
    ZQ_CameraStream(Kind kind, int statusType, bool sdCard, bool codecs, StatusHandler onStatus);
    ~ZQ_CameraStream();
    ZQ_CameraStream(const ZQ_CameraStream&) = delete;
    ZQ_CameraStream& operator=(const ZQ_CameraStream&) = delete;

    Kind kind() const { return m_kind; }
    int statusType() const { return m_nStatusType; }
    bool isSDCard() const { return m_bSDCard; }

    // ---- Admission (any producer thread)
    // The rule for a frame of codec kind and frame type (byte 4), while H.264 waits or not for a
    // key frame. A pure function.
    static ZQ_Admission admission(Kind kind, uint32_t codec, uint8_t frameType, bool waitingForKey);
    // Reads a frame's head and checks that its payload lies inside the len bytes delivered; len
    // becomes the frame's own length (head and payload), which is what a ring stores, so bytes
    // behind the payload never shift the frames after it.
    static bool wholeFrame(const char* data, unsigned* len, tag_stStreamHead* head);
    // Admits one frame (head and payload) by the rule and wakes the worker when it was stored.
    // -1 the stream does not run; -2 no ring, or not a whole frame; -3 waiting for a key frame; 0
    // dropped (or a JPEG picture); else the append result (<= 0: the ring was emptied).
    int admit(const char* data, unsigned len);
    // Appends len raw bytes (microphone samples); a ring that refuses them is emptied and they are
    // appended again. false without a ring.
    bool appendRaw(const char* data, int len);

    // ---- The ring
    // Creates the ring of size bytes when absent.
    void createRing(int size);
    // Deletes the ring (the worker has ended, or finds it gone and ends).
    void deleteRing();
    bool hasRing() const;
    // Takes one whole frame: a new[] array with the payload (the caller delete[]s it) and its head;
    // *backlog tells whether more bytes wait behind it. Null when none is held; when the ring itself
    // is gone the stream also ends (leaveRun), so running() says whether to wait for the next.
    char* takeFrame(int& len, tag_stStreamHead& head, bool* backlog);
    // Takes exactly len raw bytes into dst, or nothing. len, 0, or -1 when the ring is gone.
    int takeRaw(char* dst, int len);

    // ---- Run flag and worker
    int runState() const { return m_nRun.load(); }
    bool running() const { return m_nRun.load() == 1; }
    // The worker's entry: 0 -> 1. false when a stop came first.
    bool enterRun();
    // The worker ending by itself: 1 -> 0 with status (type, 0). false when it was not running.
    bool leaveRun();
    // Marks the stream running before its worker starts, or off again when it could not start
    // (SD-card video counts as running from its start operation on).
    void markRunning(bool on) { m_nRun = on ? 1 : 0; }
    // H.264 is admitted again only from the next key frame (a start operation, before the stream
    // runs).
    void resetKeyWait() { m_bWaitKeyFrame = true; }
    // A worker was started and not joined yet (camera's thread).
    bool workerStarted() const { return m_bStarted; }
    // Starts body as the stream's worker; resets the pacer first. false when a worker was started
    // and not joined, or the system refused a thread.
    bool startWorker(std::function<void()> body);
    // The stop operation: requestStop(), then joinWorker(boundMs). The flag's value before.
    int stopWorker(int boundMs);
    // Run flag -1, the worker woken, status (type, 0) when it ran. The flag's value before.
    int requestStop();
    // Joins a started worker with boundMs on the monotonic clock (one that does not end is left
    // detached and reported) and forgets it; the run flag becomes 0.
    void joinWorker(int boundMs);
    // A worker that ended by itself (no sound output): the start operation may start it again.
    bool workerEnded() const { return m_bEnded.load(); }
    void setWorkerEnded() { m_bEnded = true; }

    // ---- The worker's waits
    // Waits up to ms of the monotonic clock, ending early when the run flag leaves 1 and, with
    // forFrame, when a frame was stored since the worker last looked (the mark is then taken).
    // Whether the stream still runs.
    bool waitWhileRunning(int64_t ms, bool forFrame);
    // Wakes the worker for a stored frame.
    void notify();

    // ---- The worker's own state (worker thread only)
    ZQ_FramePacer& pacer() { return m_pacer; }
    Pictures& pictures() { return m_pictures; }
    // The codec for an audio kind 256..259, or null.
    void* codec(uint32_t kind) const;
    void raiseStatus(int value) const;

private:
    const Kind m_kind;
    const int m_nStatusType;
    const bool m_bSDCard;
    const StatusHandler m_onStatus;

    // --- Guarded by m_mutex: producers check and append, the stop operation deletes.
    mutable std::mutex m_mutex;
    ZQ_StreamBufTool* m_pRing = nullptr;

    std::atomic<int> m_nRun{0};              // written by the stop operation and the worker
    std::atomic<bool> m_bWaitKeyFrame{true};  // producer side of H.264
    std::atomic<bool> m_bEnded{false};       // the worker left its loop by itself

    // --- Camera's thread only.
    SdkThread m_worker;
    bool m_bStarted = false;

    // --- The worker sleeps on m_wake until a frame is stored or it is told to stop.
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    bool m_bWoken = false;  // under m_wakeMutex: a frame came since the worker last looked

    // --- Worker only (reset by startWorker before the thread exists).
    ZQ_FramePacer m_pacer;
    Pictures m_pictures;
    // --- Set at construction, freed at destruction: codec - 256 (IMA ADPCM, G.726, G.711 A-law, AAC).
    void* m_hCodecs[4] = {nullptr, nullptr, nullptr, nullptr};
};

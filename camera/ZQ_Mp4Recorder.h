#pragma once
// The MP4 side of a camera's local recording: one VXMP4 writer at a time, split into files of a
// set length. Frames come from the camera's live-video worker and the library's audio thread; the
// camera's thread opens, rotates and closes.
//
// Video time stamps rise strictly within a file: a stamp not above the last one written becomes
// that one + 10 ms (a camera that stamps a burst of frames alike would otherwise give the muxer
// equal decoding times). Every file starts with a key frame (H.264; every Motion JPEG picture counts as one). When a file
// passes its length the recorder asks its owner once (the rotation handler) for the next file, and
// keeps writing into the current one until that file is prepared and a key frame arrives: the key
// frame is the first frame of the new file, so rotation loses no frame and every file plays from
// its start. A write that fails (a full disk, the folder gone) ends the recording: the writer is
// closed, the file is cut back to its last whole fragment (so it plays cleanly), and the failure
// handler is told.
//
// Lock: m_mutex guards the writers and the file state for every check and use; it is a leaf, and
// no handler is called while it is held. Closing a finished writer happens outside it.
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

class ZQ_Mp4Recorder {
public:
    // What a file declares to the writer.
    struct Params {
        int width = 640;
        int height = 480;
        int videoCodec = 2;  // 2 H.264, 1 Motion JPEG
        int audioType = 0;   // 0 none, else 257 G.726, 258 G.711 A-law, 259 AAC
        int sampleRate = 0;
        int channels = 1;
    };
    using Clock = std::function<int64_t()>;  // milliseconds on a monotonic clock

    // Answers of addVideo and addAudio.
    enum {
        ADD_WRITTEN = 1,
        ADD_REFUSED = 0,          // the writer refused this frame only
        ADD_NOT_RECORDING = -1,
        ADD_BAD_DATA = -2,        // no data or fewer than 2 bytes
        ADD_ZERO_TIME = -3,       // time stamp 0: skipped
        ADD_STOPPED = -4,         // the recording was stopped
        ADD_FAILED = -5,          // the file could not be written: the recording has ended
        ADD_WAIT_KEY_FRAME = -6,  // a new file waits for its first key frame
    };

    explicit ZQ_Mp4Recorder(Clock clock = Clock());
    ~ZQ_Mp4Recorder();
    ZQ_Mp4Recorder(const ZQ_Mp4Recorder&) = delete;
    ZQ_Mp4Recorder& operator=(const ZQ_Mp4Recorder&) = delete;

    // Called on the writing thread, without the lock, once per file that passed maxFileMs; the
    // owner answers by prepareNext (or close) on its own thread.
    void setRotationHandler(std::function<void()> handler);
    // Called on the writing thread, without the lock, when a write failed and the recording ended;
    // the argument is the writer's result.
    void setFailureHandler(std::function<void(int error)> handler);

    // Called without the lock, on the thread that closed it, for every file that was prepared or
    // opened once its writer is finished (whether or not anything reached the disk).
    void setFileClosedHandler(std::function<void(const QString& path)> handler);

    // Opens the first file. 1 opened; 0 already recording; -2 no writer could be made; -5 the
    // file was refused (bad size or audio parameters, empty path).
    int open(const QString& path, const Params& params, int64_t maxFileMs);
    // Prepares the next file of a rotation; it takes over at the next key frame. 1 prepared; 0 not
    // recording; -2 / -5 as open (the current file goes on).
    int prepareNext(const QString& path, const Params& params);
    // Closes the current file (and a prepared one). 1 a file was closed, 0 none was open.
    int close();

    int addVideo(const uint8_t* data, int len, uint32_t ts, bool isKey);
    int addAudio(const uint8_t* data, int len, uint32_t ts);

    bool isRecording() const { return m_bRecording.load(); }
    // The file frames go to now (empty when not recording).
    QString currentPath() const;
    // Files started since construction, counting the first.
    int filesStarted() const { return m_nFilesStarted.load(); }

    // Cuts a recording whose end did not reach the disk back to its last whole fragment, so that
    // what is left plays cleanly. true when the file is whole or was cut.
    static bool trimToWholeFragments(const QString& path);

private:
    struct File {
        void* writer = nullptr;
        QString path;
        int64_t openedAt = 0;
        int64_t firstTs = 0;  // 0 until the first frame is written
        uint32_t lastTs = 0;  // the last video time stamp written
    };
    void finish(File& f);
    int makeFile(const QString& path, const Params& params, File* out);

    Clock m_clock;
    std::function<void()> m_onRotate;
    std::function<void(int)> m_onFailure;
    std::function<void(const QString&)> m_onClosed;
    std::atomic<bool> m_bRecording{false};
    std::atomic<int> m_nFilesStarted{0};

    // --- Guarded by m_mutex.
    mutable std::mutex m_mutex;
    File m_current;
    File m_next;                 // prepared by a rotation, waiting for a key frame
    int64_t m_maxFileMs = 1800000;
    bool m_bRotationAsked = false;
    bool m_bStopped = true;      // after close or a failure, until the next open
};

#pragma once
// The local MP4 player's engine: plays one recording (MP4 or MOV from the camera's recorder, or any
// file the media library's reader opens) for the player view. A video thread reads the file's
// frames in file order, decodes H.264 and signals each picture, paced by the frames' stamps; an
// audio thread, while sound is on, decodes the audio frames the video thread hands it and writes
// the PCM to a sound sink.
//
// Every public method runs on the user-interface thread. The open signals (sig_getTotalTime,
// sig_openFileSucceed) come on that thread inside StartVideo; every other signal comes from an
// engine thread and reaches receivers queued, so no engine thread ever waits for the view. A
// picture signal carries its own reference-counted copy of the picture: the thread never writes
// into bytes a receiver holds.
//
// Stopping, pausing and seeking wake the video thread out of its pacing wait at once, so each takes
// effect within one frame's work; StopVideo and the destructor join the threads.
#include <QByteArray>
#include <QMutex>
#include <QObject>

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

#include "camera/ZQ_AudioSink.h"
#include "media/VX_MP4/VXMP4.h"

class ZQ_StreamBufTool;

class WMP4Player : public QObject {
    Q_OBJECT
public:
    static constexpr int kAudioRingBytes = 1 << 20;
    // How long a stop waits for a thread to end: far more than one frame's work.
    static constexpr int kJoinBoundMs = 5000;

    // The wait of the video thread after a frame: ms milliseconds on the monotonic clock, or less
    // when interrupted() turns true (stop, pause, seek). Called for every frame, with 0 when no
    // wait is due. The engine's own wait is the default; tests count the waits instead, and a
    // benchmark plays without pacing.
    using PaceWait = std::function<void(int ms, const std::function<bool()>& interrupted)>;

    explicit WMP4Player(QObject* parent = nullptr);
    ~WMP4Player() override;
    WMP4Player(const WMP4Player&) = delete;
    WMP4Player& operator=(const WMP4Player&) = delete;

    // Opens the file and starts the video thread. false: a null path, a file already playing, no
    // reader, a file that does not open (its reason printed), or no thread.
    bool StartVideo(const char* path);
    // Ends the video thread (waking it from any wait) and closes the file.
    void StopVideo();
    // Starts the audio thread. false while it runs (or its thread was not joined yet).
    bool StartAudio();
    // Ends the audio thread and drops the frames it had not played. Always true.
    bool StopAudio();
    // Makes the next read start at the key frame at or before `seconds`; the frame read next is
    // shown at once and pacing restarts from it.
    void SeekToPos(int seconds);
    void Pause(bool bPause);

    int getVideoStatus() const { return m_nVideoStatus.load(); }
    int getAudioStatus() const { return m_nAudioStatus.load(); }
    bool isPaused() const { return m_bPause.load(); }
    bool isEndOfFile() const { return m_bEndOfFile.load(); }
    int64_t lastReadTimeStamp() const { return m_nLastReadTimeStamp.load(); }
    // Frames skipped since construction: damaged, larger than the buffers, or with a head that
    // claims more than was read.
    int skippedFrames() const { return m_nSkippedFrames.load(); }
    // Video frames that gave no picture (not decodable, or a failed conversion).
    int undecodedFrames() const { return m_nUndecodedFrames.load(); }

    // Opens the file into the file information and announces it; null on failure.
    const stVX_MP4_FILE_INFO* GetTheFileInfo(const char* path);
    const stVX_MP4_FILE_INFO& fileInfo() const { return m_fileInfo; }

    // Before StartVideo: the video thread's wait after each frame (null: the engine's own).
    void setPaceWait(PaceWait wait);
    // Before StartAudio: where the sound goes (null: the default output device).
    void setAudioSinkFactory(ZQ_AudioSinkFactory factory);

    // The destructor's work: both threads ended, the file closed, decoders and reader freed.
    void ClearResource();

    // Maps the sample-rate codes 1..8 to 11000 .. 48000 Hz, anything else to 8000.
    static int GetSampleRate(int code);
    // Adds a frame block to the audio ring: -1 null data, -2 no ring, else the ring's result.
    int AddOneAudioFrameToBuf(const char* data, int len);

signals:
    void sig_getTotalTime(int nTotalTime);
    void sig_openFileSucceed(int nVideoAVCodecID, int nVideoWidth, int nVideoHeight, int nAudioAVCodeID,
                             int nAudioSamplerate, int nAudioDatabit, int nAudioChannels, int nDurationInSecond,
                             int nFileSizeInByte);
    void sig_videoStatusChanged(int nStatus);
    void sig_audioStatusChanged(int nStatus);
    void sig_videoStreamFinished();
    void sig_oneFrameYUV(QByteArray yuvData, int nLength, int nWidth, int nHeight, int nTimeStamp);
    void sig_oneFrameRGB24(QByteArray rgb24Data, int nLength, int nWidth, int nHeight, int nTimeStamp);
    void sig_oneFrameJPEG(QByteArray jpegData, int nLength, int nTimeStamp);

private:
    template <void (WMP4Player::*Body)()>
    static void* threadEntry(void* self);
    // Raises the status and starts the thread running Body; false (status 0) when it cannot start.
    template <void (WMP4Player::*Body)()>
    bool startThread(std::atomic<int>& status, pthread_t& thread, bool& started);
    void videoThread();
    void audioThread();
    // Wakes both threads out of their waits (after a flag they look at changed).
    void wakeThreads();
    // The same, ending the video thread's pacing wait.
    void interruptPacing();
    // The engine's own interruptible wait.
    void waitInterruptible(int ms, const std::function<bool()>& interrupted);
    bool joinThread(pthread_t& thread, bool& started);

    // --- Created at construction, freed by ClearResource. The reader is used by the video thread
    // and by SeekToPos, each under m_mutex; the decoders by the audio thread alone while it runs.
    void* m_hReader = nullptr;
    void* m_hG726 = nullptr;
    void* m_hAdpcm = nullptr;
    void* m_hG711A = nullptr;
    void* m_hAac = nullptr;

    // Guards the audio-ring pointer and the reader (reads, seeks, opening and closing).
    QMutex m_mutex;
    ZQ_StreamBufTool* m_pAudioRing = nullptr;  // guarded by m_mutex
    uint64_t m_nSeekCount = 0;                 // guarded by m_mutex: seeks asked so far

    // --- User-interface thread only (the threads read the file info only while it stays put:
    // it changes only between a StopVideo and the next StartVideo).
    stVX_MP4_FILE_INFO m_fileInfo{};
    pthread_t m_hVideoThread{};
    pthread_t m_hAudioThread{};
    bool m_bVideoThread = false;
    bool m_bAudioThread = false;
    PaceWait m_paceWait;
    ZQ_AudioSinkFactory m_sinkFactory;
    int m_nAudioRate = 0;  // the sound format taken when audio started

    // --- Written on one thread, read on others.
    std::atomic<int> m_nVideoStatus{0};
    std::atomic<int> m_nAudioStatus{0};
    std::atomic<bool> m_bPause{false};
    std::atomic<bool> m_bEndOfFile{false};
    std::atomic<int64_t> m_nLastReadTimeStamp{0};
    // Raised by every stop, pause, resume and seek: a pacing wait ends when it moves, even when the
    // flag that moved it is back where it was by the time the thread looks.
    std::atomic<uint64_t> m_nInterrupts{0};
    std::atomic<int> m_nSkippedFrames{0};
    std::atomic<int> m_nUndecodedFrames{0};

    // The threads sleep on m_wake; every change of a flag they look at notifies it under m_wakeMutex.
    // Lock order: m_mutex, then m_wakeMutex (a frame put in the ring wakes the audio thread).
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
};

#pragma once
// The object behind the RTSP_* functions: one FFmpeg RTSP input read on one thread.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/RtspReaderApi.h"

struct AVFormatContext;
struct AVPacket;
struct AVStream;

// The ADTS sampling-frequency index of a sample rate; 11 for a rate outside the table.
int RtspAdtsRateIndex(int sampleRate);
// Writes the 7-byte ADTS header (AAC LC, no CRC) of a frame of payloadLen bytes behind it.
// channels outside 1..7 count as mono. False when the frame does not fit the 13-bit length.
bool RtspAdtsHeader(int sampleRate, int channels, size_t payloadLen, uint8_t out[7]);
// The URL with any user and password replaced by "***", for messages.
std::string RtspRedactedUrl(const char* url);
// Installs (once per process) FFmpeg's log callback that drops every line carrying a URL with a
// user or password and passes the rest to FFmpeg's own.
void RtspInstallLogFilter();

class RTSP {
public:
    RTSP(RTSP_FrameCallback callback, void* user);
    ~RTSP();
    RTSP(const RTSP&) = delete;
    RTSP& operator=(const RTSP&) = delete;

    int RTSP_OpenUrl(const char* url);
    int RTSP_CloseUrl();
    int RTSP_ResetUrl(const char* url);

    static constexpr size_t kFrameBufferSize = 0x60000;
    static constexpr int64_t kOpenGiveUpMs = 5000;

private:
    static int InterruptCallback(void* object);
    bool IsReconnect() const;
    int OpenInput(const std::string& url); // 0 or a negative FFmpeg error
    void CloseInput();
    void FindStreams();
    void DoReadStream();
    bool Reconnect();               // false when the reader was stopped first
    bool WaitStop(int64_t ms);      // true when stopped during the wait
    void Deliver(uint32_t kind, uint8_t type, uint32_t timeStamp, const uint8_t* pre, size_t preLen,
                 const uint8_t* data, size_t len);
    void HandlePacket(AVPacket* pkt);

    RTSP_FrameCallback m_callback;
    void* m_user;
    std::mutex m_mutex;             // open and close
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stop{false};
    std::atomic<int64_t> m_openTick{0};
    std::mutex m_waitMutex;
    std::condition_variable m_waitCv;
    AVFormatContext* m_input = nullptr;
    std::atomic<bool> m_haveStreams{false};
    int m_video = -1;
    int m_audio = -1;
    int m_data = -1;
    std::mutex m_urlMutex;
    std::string m_url;
    std::vector<uint8_t> m_frame;
    uint32_t m_lastTimeStamp = 0;
};

/*
 * Reads an RTSP stream through FFmpeg on a background thread and hands usable packets to a
 * callback as a stream head followed by the payload. RTSP_OpenUrl makes the first connection on
 * the caller's thread and then starts DoReadStream, which sends packets through HandlePacket and
 * Deliver and replaces a broken input through Reconnect. m_mutex keeps open and close apart,
 * m_urlMutex guards the URL, and m_waitMutex with m_waitCv lets a close cut a wait short. The
 * input and the frame buffer belong to the reader thread while it runs, so a close joins it before
 * freeing them.
 */
#include "media/VX_MP4/RtspReader.h"

#include <chrono>
#include <cstdio>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include "base/VX_StreamHead.h"
#include "media/VX_MP4/Mp4Syntax.h"

namespace {

// A steady clock, so that setting the system time can neither stretch nor shorten the give-up time
// of an open.
int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// True when text holds "scheme://user...@": a URL that carries credentials.
bool carriesCredentials(const char* text)
{
    // One log line may hold several URLs, so the search goes on behind each "://". The '@' counts
    // only before the first slash, blank or quote: one in a path is no credential.
    for (const char* p = std::strstr(text, "://"); p; p = std::strstr(p + 3, "://")) {
        const char* host = p + 3;
        size_t n = std::strcspn(host, "/ \t\r\n'\"");
        if (std::memchr(host, '@', n))
            return true;
    }
    return false;
}

void filteredLog(void* avcl, int level, const char* fmt, va_list vl)
{
    if (level > av_log_get_level())
        return;
    char line[1024];
    int printPrefix = 1;
    va_list copy;
    // Formatting uses up a va_list, and the default callback below still needs vl, so the test
    // line is made from a copy.
    va_copy(copy, vl);
    av_log_format_line(avcl, level, fmt, copy, line, sizeof(line), &printPrefix);
    va_end(copy);
    // A line that may have been cut still counts when it could carry credentials.
    if (carriesCredentials(line) || (std::strstr(line, "://") && std::strlen(line) >= sizeof(line) - 1))
        return;
    av_log_default_callback(avcl, level, fmt, vl);
}

constexpr int64_t kReopenFirstMs = 500;
// Waits between failed reopens run 500, 1000, 2000, 4000 and then 8000 ms.
constexpr int64_t kReopenMaxMs = 8000;
constexpr int kErrorsBeforeReopen = 3;

} // namespace

int RtspAdtsRateIndex(int sampleRate)
{
    // The position in the table is the index itself: 16000 Hz is at 8, and the fallback 11 stands
    // for 8000 Hz.
    static const int rates[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                22050, 16000, 12000, 11025, 8000, 7350};
    for (int i = 0; i < 13; ++i)
        if (rates[i] == sampleRate)
            return i;
    return 11;
}

bool RtspAdtsHeader(int sampleRate, int channels, size_t payloadLen, uint8_t out[7])
{
    size_t len = payloadLen + mp4::kAdtsHeaderLen;
    // The payload is tested by itself first, because a huge payloadLen could wrap the sum to a
    // small len that passes.
    if (payloadLen > mp4::kAdtsMaxFrame || len > mp4::kAdtsMaxFrame)
        return false;
    int ch = (channels >= 1 && channels <= 7) ? channels : 1;
    int idx = RtspAdtsRateIndex(sampleRate);
    out[0] = 0xFF;
    out[1] = 0xF9;
    // Rate index and channel count straddle byte borders, and len, header included, is spread over
    // bytes 3 to 5. For 16000 Hz, mono and 100 payload bytes, len is 107 and bytes 2 to 5 become
    // 60 40 0D 7F.
    out[2] = static_cast<uint8_t>(0x40 | (idx << 2) | ((ch >> 2) & 1));
    out[3] = static_cast<uint8_t>(((ch & 3) << 6) | ((len >> 11) & 0x03));
    out[4] = static_cast<uint8_t>((len >> 3) & 0xFF);
    out[5] = static_cast<uint8_t>(((len & 7) << 5) | 0x1F);
    out[6] = 0xFC;
    return true;
}

std::string RtspRedactedUrl(const char* url)
{
    if (!url)
        return {};
    std::string s(url);
    size_t scheme = s.find("://");
    if (scheme == std::string::npos)
        return s;
    size_t host = scheme + 3;
    size_t end = s.find('/', host);
    size_t at = s.rfind('@', end == std::string::npos ? std::string::npos : end);
    if (at == std::string::npos || at < host)
        return s;
    return s.substr(0, host) + "***" + s.substr(at);
}

void RtspInstallLogFilter()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_callback(filteredLog); });
}

RTSP::RTSP(RTSP_FrameCallback callback, void* user) : m_callback(callback), m_user(user)
{
    // Installed before any input is opened, so that messages of the first connection already pass
    // the filter.
    RtspInstallLogFilter();
    avformat_network_init();
}

RTSP::~RTSP()
{
    // The reader thread uses this object's members, so it must have ended before they are
    // destroyed.
    RTSP_CloseUrl();
    avformat_network_deinit();
}

// FFmpeg calls this during blocking work, and 1 makes that work end with an error. It runs on
// whichever thread is inside FFmpeg while another may be closing, hence the atomics behind it.
int RTSP::InterruptCallback(void* object)
{
    return static_cast<const RTSP*>(object)->IsReconnect() ? 1 : 0;
}

bool RTSP::IsReconnect() const
{
    // Closing breaks every blocking call at once; an open that has no streams after the give-up
    // time is abandoned. Reads after that rely on the socket time-out.
    if (m_stop.load())
        return true;
    return !m_haveStreams.load() && nowMs() - m_openTick.load() > kOpenGiveUpMs;
}

int RTSP::OpenInput(const std::string& url)
{
    CloseInput();
    AVDictionary* opts = nullptr;
    av_dict_set(&opts, "timeout", "5000000", 0);
    av_dict_set(&opts, "rtsp_transport", "tcp", 0);
    av_dict_set(&opts, "user_agent", "ZorquinCompany", 0);
    // The context is allocated here rather than by avformat_open_input so that the interrupt
    // callback is already in place while the open blocks.
    AVFormatContext* ctx = avformat_alloc_context();
    if (!ctx) {
        av_dict_free(&opts);
        return AVERROR(ENOMEM);
    }
    ctx->interrupt_callback.callback = &RTSP::InterruptCallback;
    ctx->interrupt_callback.opaque = this;
    m_haveStreams = false;
    // Restarts the give-up time for this attempt; with the tick of an earlier open, a reopen would
    // be abandoned at once.
    m_openTick = nowMs();
    int rc = avformat_open_input(&ctx, url.c_str(), nullptr, &opts);
    av_dict_free(&opts);
    if (rc < 0)
        return rc; // FFmpeg has freed the context
    m_input = ctx;
    FindStreams();
    m_haveStreams = true;
    return 0;
}

void RTSP::CloseInput()
{
    if (m_input)
        avformat_close_input(&m_input);
    m_input = nullptr;
    m_haveStreams = false;
}

void RTSP::FindStreams()
{
    // Scanned again after every reopen: a server may number its streams differently then, and an
    // index kept from before could name a stream that no longer exists.
    m_video = m_audio = m_data = -1;
    // With several streams of one type the last one wins; a type that is absent keeps -1, which
    // matches no packet.
    for (unsigned i = 0; i < m_input->nb_streams; ++i) {
        switch (m_input->streams[i]->codecpar->codec_type) {
        case AVMEDIA_TYPE_VIDEO: m_video = static_cast<int>(i); break;
        case AVMEDIA_TYPE_AUDIO: m_audio = static_cast<int>(i); break;
        case AVMEDIA_TYPE_DATA: m_data = static_cast<int>(i); break;
        default: break;
        }
    }
}

int RTSP::RTSP_OpenUrl(const char* url)
{
    if (!url)
        return -1;
    // Called before the lock is taken, since RTSP_CloseUrl locks the same non-recursive mutex.
    RTSP_CloseUrl();
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string u(url, strnlen(url, 255));
    {
        std::lock_guard<std::mutex> ul(m_urlMutex);
        m_url = u;
    }
    // Must be cleared before OpenInput, or the interrupt callback would break off the new
    // connection at once.
    m_stop = false;
    // A failed first open is reported and not retried; backing off and trying again is left to the
    // reader thread.
    if (OpenInput(u) < 0)
        return -2;
    try {
        m_frame.assign(kFrameBufferSize, 0);
        // Set before the thread starts, because DoReadStream leaves its loop as soon as it sees
        // false.
        m_running = true;
        m_thread = std::thread([this] { DoReadStream(); });
    } catch (...) {
        m_running = false;
        CloseInput();
        return -2;
    }
    return 0;
}

int RTSP::RTSP_CloseUrl()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    {
        // The flags change under the wait mutex so that WaitStop cannot test m_running, miss the
        // notification and then sleep its full time.
        std::lock_guard<std::mutex> wl(m_waitMutex);
        m_running = false;
        // Makes the interrupt callback end a blocking FFmpeg call, so that the join below is not
        // held up by the network.
        m_stop = true;
    }
    m_waitCv.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    CloseInput();
    m_frame.clear();
    m_frame.shrink_to_fit();
    return 0;
}

int RTSP::RTSP_ResetUrl(const char* url)
{
    if (!url)
        return -1;
    // Takes just the URL lock, so it does not wait for an open or close in progress. The current
    // connection stays up; the new URL is used at the next reopen.
    std::lock_guard<std::mutex> ul(m_urlMutex);
    m_url.assign(url, strnlen(url, 255));
    return 0;
}

bool RTSP::WaitStop(int64_t ms)
{
    std::unique_lock<std::mutex> lock(m_waitMutex);
    // The predicate makes a stop set before the wait return at once and ignores spurious wake-ups.
    // False means the whole time passed.
    return m_waitCv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !m_running.load(); });
}

bool RTSP::Reconnect()
{
    int64_t delay = kReopenFirstMs;
    while (m_running.load()) {
        // The URL is copied afresh for each attempt, so RTSP_ResetUrl takes effect between tries
        // and its lock is not held while connecting.
        std::string url;
        {
            std::lock_guard<std::mutex> ul(m_urlMutex);
            url = m_url;
        }
        if (OpenInput(url) == 0)
            return true;
        // Back off so that a camera that is down is not hammered; the wait ends at once on close.
        if (WaitStop(delay))
            return false;
        delay = std::min(delay * 2, kReopenMaxMs);
    }
    return false;
}

void RTSP::Deliver(uint32_t kind, uint8_t type, uint32_t timeStamp, const uint8_t* pre, size_t preLen,
                   const uint8_t* data, size_t len)
{
    if (!m_callback)
        return;
    size_t total = kStreamHeadSize + preLen + len;
    // The two parts are tested singly as well, because their sum could wrap. The buffer size
    // includes the stream head, so the largest payload is kFrameBufferSize - kStreamHeadSize.
    if (preLen > kFrameBufferSize || len > kFrameBufferSize || total > m_frame.size())
        return; // too big for the frame buffer: dropped
    tag_stStreamHead h{};
    h.nCodecID = kind;
    h.nFrameType = type;
    h.nPayloadLen = static_cast<uint32_t>(preLen + len);
    h.nTimeStamp = timeStamp;
    StreamHead_Write(m_frame.data(), h);
    if (preLen)
        std::memcpy(m_frame.data() + kStreamHeadSize, pre, preLen);
    if (len)
        std::memcpy(m_frame.data() + kStreamHeadSize + preLen, data, len);
    // Runs on the reader thread, and the next frame overwrites the same buffer: a receiver that
    // needs the bytes later must copy them.
    m_callback(m_frame.data(), static_cast<unsigned int>(total), m_user);
}

void RTSP::HandlePacket(AVPacket* pkt)
{
    if (pkt->stream_index < 0 || static_cast<unsigned>(pkt->stream_index) >= m_input->nb_streams ||
        !pkt->data || pkt->size <= 0)
        return;
    AVStream* st = m_input->streams[pkt->stream_index];
    AVCodecParameters* par = st->codecpar;
    // Falls back from pts to dts and then to the last stamp delivered. At a time base of 1/90000,
    // a pts of 180000 gives 2000 ms.
    int64_t pts = pkt->pts != AV_NOPTS_VALUE ? pkt->pts : pkt->dts;
    uint32_t ts = m_lastTimeStamp;
    if (pts != AV_NOPTS_VALUE)
        ts = static_cast<uint32_t>(av_rescale_q(pts, st->time_base, AVRational{1, 1000}));
    size_t size = static_cast<size_t>(pkt->size);

    if (pkt->stream_index == m_video) {
        m_lastTimeStamp = ts;
        uint32_t kind = par->codec_id == AV_CODEC_ID_H264    ? STREAM_KIND_H264
                        : par->codec_id == AV_CODEC_ID_MJPEG ? STREAM_KIND_MJPEG
                                                             : STREAM_KIND_OTHER;
        if (pkt->flags & AV_PKT_FLAG_KEY) {
            const uint8_t* extra = par->extradata;
            size_t extraLen = par->extradata && par->extradata_size > 0 ? par->extradata_size : 0;
            mp4::AvcConfig avc;
            // H.264 parameter sets go out in Annex B form even when FFmpeg holds a configuration
            // record (first byte 1) for them.
            if (kind == STREAM_KIND_H264 && extraLen > 0 && extra[0] == 1 &&
                mp4::ParseAvcC(extra, extraLen, &avc)) {
                // Points into avc, which therefore has to live until Deliver has copied the bytes.
                extra = avc.annexB.data();
                extraLen = avc.annexB.size();
            }
            Deliver(kind, STREAM_FRAME_KEY, ts, extra, extraLen, pkt->data, size);
        } else {
            Deliver(kind, STREAM_FRAME_OTHER, ts, nullptr, 0, pkt->data, size);
        }
    } else if (pkt->stream_index == m_audio) {
        m_lastTimeStamp = ts;
        if (par->codec_id == AV_CODEC_ID_PCM_ALAW) {
            Deliver(STREAM_KIND_G711A, 1, ts, nullptr, 0, pkt->data, size);
        } else if (par->codec_id == AV_CODEC_ID_AAC) {
            uint8_t adts[7];
            if (RtspAdtsHeader(par->sample_rate, par->ch_layout.nb_channels, size, adts))
                Deliver(STREAM_KIND_AAC, STREAM_AUDIO_FORMAT_AAC, ts, adts, sizeof(adts), pkt->data, size);
        }
    } else if (pkt->stream_index == m_data) {
        if (size >= 3 && std::memcmp(pkt->data, "kee", 3) == 0)
            return; // the camera's keep-alive
        // Metadata goes out with the stamp of the latest video or audio packet, not its own.
        Deliver(STREAM_KIND_METADATA, 0, m_lastTimeStamp, nullptr, 0, pkt->data, size);
    }
}

void RTSP::DoReadStream()
{
    AVPacket* pkt = av_packet_alloc();
    int errors = 0;
    while (pkt && m_running.load()) {
        int rc = av_read_frame(m_input, pkt);
        if (rc >= 0) {
            errors = 0;
            HandlePacket(pkt);
            av_packet_unref(pkt);
            continue;
        }
        // Pausing after each failure keeps a dead input from spinning this loop; a close ends the
        // pause early.
        if (!m_running.load() || WaitStop(500))
            break;
        // The end of a live stream, or a connection that keeps failing (a server that closed or
        // sent garbage), is reopened; a recorded stream's end is only waited on.
        bool live = m_input->duration == AV_NOPTS_VALUE || m_input->duration <= 0;
        // Errors other than the end of the stream count up, and a good packet clears the count:
        // two are retried on the same input, the third in a row reopens it.
        if ((rc == AVERROR_EOF && live) || (rc != AVERROR_EOF && ++errors >= kErrorsBeforeReopen)) {
            errors = 0;
            // Reconnect comes back true only with an open input, so m_input is valid again for the
            // next read.
            if (!Reconnect())
                break;
        }
    }
    av_packet_free(&pkt);
}

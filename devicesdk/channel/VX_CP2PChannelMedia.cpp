// The media side of a device session: the video, audio and alarm reading threads, the live-audio
// switch, the live-stream start state, and talk (packing, the talk ring and the talk thread).
// The framing of the video and audio channels is VX_MediaDeframer's; these threads only read.
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "base/WireBytes.h"
#include "devicesdk/channel/VX_CP2PChannel.h"

using Clock = std::chrono::steady_clock;
using vxmedia::AvHead;
using vxmedia::VideoStart;

namespace {

constexpr int kRingSize = 1 << 20;
constexpr uint32_t kTalkQueueLimit = 32768;
constexpr int kTalkFrameMax = vxmedia::kAvHeadSize + vxmedia::kMaxTalkData;

void pause10ms() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Reading media: the deframer decides, the reader only moves bytes.

namespace {

// The most a media read takes beyond what the deframer wants, from what the session already holds.
constexpr size_t kMaxExtraRead = 64 * 1024;

}  // namespace

int VX_CP2PChannel::readMedia(VX_MediaDeframer& deframer, uint8_t channel, const std::atomic<int>& running,
    VX_MediaDeframer::Sink& sink)
{
    size_t n = deframer.wanted();
    if (n == 0)
        return -1;
    // Bytes the session already holds come along without waiting: a frame's end is checked
    // against the next head only when that head is there.
    uint32_t ready = 0;
    if (Orvixnet_Check_Buffer(m_hSessionHandle, channel, nullptr, &ready) >= 0 && ready > n)
        n += std::min<size_t>(ready - n, kMaxExtraRead);
    uint8_t* into = deframer.prepare(n);
    const int rc = VIRU_IndeedRead(channel, into, int(n), running);
    if (rc != 0)
        return rc;
    deframer.commit(n, sink);
    return deframer.failed() ? -1 : 0;
}

void VX_CP2PChannel::startMediaThreads()
{
    m_bVideoThreadRuning = 1;
    m_videoThread.start([this] { VideoProcess(); });
    m_bAudioThreadRuning = 1;
    m_audioThread.start([this] { AudioProcess(); });
    m_bAlarmThreadRuning = 1;
    m_alarmThread.start([this] { AlarmProcess(); });
}

void VX_CP2PChannel::stopMediaThreads(Clock::time_point deadline, bool* allEnded)
{
    m_bVideoThreadRuning = 0;
    m_bAudioThreadRuning = 0;
    m_bAlarmThreadRuning = 0;
    bool ok = m_videoThread.joinUntil(deadline);
    ok = m_audioThread.joinUntil(deadline) && ok;
    ok = m_alarmThread.joinUntil(deadline) && ok;
    if (allEnded)
        *allEnded = ok;
}

namespace {

// The video thread's side of the deframer: the start states, the restarts, the stream heads.
class VideoSink : public VX_MediaDeframer::Sink {
public:
    VideoSink(std::function<void(uint8_t*, unsigned)> deliver,
        std::function<uint16_t()> product, const std::atomic<int>& liveRestarts, const std::atomic<int>& sdRestarts,
        std::atomic<long>& dropped)
        : m_deliver(std::move(deliver)), m_product(std::move(product)), m_liveRestarts(liveRestarts),
          m_sdRestarts(sdRestarts), m_dropped(dropped), m_liveSeen(liveRestarts), m_sdSeen(sdRestarts)
    {
    }
    void onFrame(const AvHead& d, uint8_t* frame, size_t payloadLen) override
    {
        noteRestarts();
        VideoStart& start = d.source == 1 ? m_sd : m_live;
        const uint16_t product = m_product();
        tag_stStreamHead sh;
        if (payloadLen == 0) {
            if (vxmedia::EmptyVideoFrameHead(d, product, &sh)) {
                uint8_t only[kStreamHeadSize];
                StreamHead_Write(only, sh);
                m_deliver(only, kStreamHeadSize);
            }
            return;
        }
        if (!vxmedia::VideoFrameHead(d, product, &start, &sh))
            return;
        // The stream head goes in place, ending where the payload begins.
        uint8_t* out = frame + (vxmedia::kAvHeadSize - kStreamHeadSize);
        StreamHead_Write(out, sh);
        m_deliver(out, unsigned(kStreamHeadSize + payloadLen));
    }
    void onDropped(VX_MediaDeframer::Fault) override
    {
        noteRestarts();
        m_dropped++;
        // Whatever was lost, both streams go on at their next key frame.
        m_live.needKey = m_sd.needKey = true;
    }

private:
    void noteRestarts()
    {
        if (m_liveRestarts != m_liveSeen) {
            m_liveSeen = m_liveRestarts;
            m_live.restart();
        }
        if (m_sdRestarts != m_sdSeen) {
            m_sdSeen = m_sdRestarts;
            m_sd.restart();
        }
    }
    std::function<void(uint8_t*, unsigned)> m_deliver;
    std::function<uint16_t()> m_product;
    const std::atomic<int>& m_liveRestarts;
    const std::atomic<int>& m_sdRestarts;
    std::atomic<long>& m_dropped;
    int m_liveSeen, m_sdSeen;
    VideoStart m_live, m_sd;
};

class AudioSink : public VX_MediaDeframer::Sink {
public:
    explicit AudioSink(std::function<void(const AvHead&, uint8_t*, size_t)> deliver, std::atomic<long>& dropped)
        : m_deliver(std::move(deliver)), m_dropped(dropped)
    {
    }
    void onFrame(const AvHead& d, uint8_t* frame, size_t payloadLen) override
    {
        if (payloadLen > 0)
            m_deliver(d, frame, payloadLen);
    }
    void onDropped(VX_MediaDeframer::Fault) override
    {
        fputs("VX_CP2PChannel::AudioProcess(), avhead.len > MAX_AUDIO_DATA_LENGTH\n", stdout);
        m_dropped++;
    }

private:
    std::function<void(const AvHead&, uint8_t*, size_t)> m_deliver;
    std::atomic<long>& m_dropped;
};

}  // namespace

void VX_CP2PChannel::VideoProcess()
{
    VX_MediaDeframer::Limits limits;
    limits.maxLen = vxmedia::kMaxVideoLen;
    VX_MediaDeframer deframer(limits);
    VideoSink sink(
        [this](uint8_t* p, unsigned n) { funOnStreamCallback(reinterpret_cast<char*>(p), n); },
        [this] { return uint16_t(m_cmdVersion); }, m_liveRestarts, m_playbackRestarts, m_nDroppedFrames);
    while (m_bVideoThreadRuning) {
        if (readMedia(deframer, 1, m_bVideoThreadRuning, sink) != 0) {
            // A failed read or a stream beyond repair: the command thread notices the closed
            // session and reconnects.
            if (m_bVideoThreadRuning)
                VIRUClose(false);
            return;
        }
    }
}

void VX_CP2PChannel::AudioProcess()
{
    VX_MediaDeframer::Limits limits;
    limits.maxLen = vxmedia::kMaxAudioLen;
    limits.checkLengths = false;
    VX_MediaDeframer deframer(limits);
    AudioSink sink(
        [this](const AvHead& d, uint8_t* frame, size_t len) {
            if (d.source != 1 && !m_bAudioStarted)
                return;
            tag_stStreamHead sh;
            vxmedia::AudioFrameHead(d, m_cmdVersion, &sh);
            uint8_t* out = frame + (vxmedia::kAvHeadSize - kStreamHeadSize);
            StreamHead_Write(out, sh);
            funOnStreamCallback(reinterpret_cast<char*>(out), unsigned(kStreamHeadSize + len));
        },
        m_nDroppedFrames);
    while (m_bAudioThreadRuning)
        if (readMedia(deframer, 2, m_bAudioThreadRuning, sink) != 0)
            return;
}

void VX_CP2PChannel::AlarmProcess()
{
    uint8_t head[vxmedia::kAlarmHeadSize];
    std::vector<uint8_t> payload;
    while (m_bAlarmThreadRuning) {
        pause10ms();
        if (VIRU_IndeedRead(5, head, int(sizeof(head)), m_bAlarmThreadRuning) != 0)
            return;
        if (lv::readLE16(head) != vxmedia::kAlarmMagic)
            return;
        const uint16_t len = lv::readLE16(head + 4);
        if (len == 0)
            continue;
        payload.resize(len);
        if (VIRU_IndeedRead(5, payload.data(), len, m_bAlarmThreadRuning) != 0)
            return;
        const uint32_t type = lv::readLE32(payload.data());
        if (len == 4)
            funOnEventCallback(type, nullptr, 0);
        else if (len >= 4 + vxmedia::kAlarmDataSize)
            funOnEventCallback(type, reinterpret_cast<char*>(payload.data() + 4), vxmedia::kAlarmDataSize);
    }
}

// ---------------------------------------------------------------------------------------------
// Live stream and live audio

int VX_CP2PChannel::cgi_livestream(int start, int streamId, int resolution, int channel)
{
    if (!m_bOnline)
        return 0;
    if (start == 1) {
        if (m_pLiveRing && m_pLiveRing->Create(kRingSize) != 1)
            return 0;
        m_liveRestarts++;
    } else if (m_pLiveRing) {
        m_pLiveRing->Release();
    }
    return queueRequest(vxreq::BuildLiveStream(streamId, resolution, channel));
}

void VX_CP2PChannel::RestartPlaybackStream() { m_playbackRestarts++; }

int VX_CP2PChannel::StartAudio(int channel)
{
    // Opened in an earlier session, the stream is gone from the device: it is asked for again.
    if (m_bAudioStarted == 1 && m_audioSession == m_nSessionSerial.load()) {
        fputs("if (m_bAudioStarted == 1)\n", stdout);
        return 1;
    }
    m_audioSession = m_nSessionSerial.load();
    m_audioRing.Create(kRingSize);
    char text[64];
    snprintf(text, sizeof(text), "audiostream.cgi?streamid=1&chn=%d&", channel);
    cgi_get_common(text, 0);
    m_bAudioStarted = 1;
    return 1;
}

int VX_CP2PChannel::StopAudio(int channel)
{
    if (m_bAudioStarted == 0)
        return 1;
    m_audioRing.Release();
    char text[64];
    snprintf(text, sizeof(text), "audiostream.cgi?streamid=16&chn=%d&", channel);
    cgi_get_common(text, 0);
    m_bAudioStarted = 0;
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Talk

int VX_CP2PChannel::talkStatus()
{
    std::lock_guard<std::mutex> g(m_replyStateLock);
    return m_replyState.talkStatus;
}

void VX_CP2PChannel::setTalkStatus(int v)
{
    std::lock_guard<std::mutex> g(m_replyStateLock);
    m_replyState.talkStatus = v;
}

void VX_CP2PChannel::reportTalkStatus(uint8_t status)
{
    tag_MSG_START_TALK_RESP rec;
    memset(&rec, 0, sizeof(rec));
    reinterpret_cast<uint8_t*>(&rec)[0] = status;
    funOnRecvMsgCallback(VXP2P_MSG_START_TALK_RESP, reinterpret_cast<char*>(&rec), sizeof(rec));
}

int VX_CP2PChannel::StartTalk(int channel)
{
    // A talk opened in an earlier session went with it (its thread ended at the loss): it is
    // closed here and opened again in this one.
    if (m_bTalkOn && m_talkSession != m_nSessionSerial.load())
        StopTalk(channel);
    if (m_bTalkOn) {
        if (vxcmd::IsFamily0100(m_cmdVersion))
            reportTalkStatus(1);
        return 1;
    }
    // A talk thread that outlived its stop's bound (still inside a callback) has the ring and the
    // packer: no second one starts beside it.
    if (m_talkThread.running())
        return 0;
    {
        std::lock_guard<std::mutex> g(m_talkLock);
        m_talkPacker.reset(new vxmedia::TalkPacker(vxmedia::TalkFormatFor(m_cmdVersion, m_audioFmt[2])));
    }
    m_talkStartChn = uint8_t(channel);
    m_talkSession = m_nSessionSerial.load();
    m_talkRing.Create(kRingSize);
    m_bTalkThreadRuning = 1;
    if (!m_talkThread.start([this] { TalkProcess(); })) {
        m_bTalkThreadRuning = 0;
        m_talkRing.Release();
        return 0;
    }
    m_bTalkOn = 1;
    return 1;
}

int VX_CP2PChannel::StopTalk(int channel)
{
    if (!m_bTalkOn)
        return 1;
    m_talkStopChn = uint8_t(channel);
    m_bTalkThreadRuning = 0;
    wakeTalkThread();
    // The talk thread is woken by the stop, and every wait of it looks at its flag within 100 ms.
    if (!m_talkThread.joinUntil(Clock::now() + std::chrono::milliseconds(kStopBoundMs)))
        fputs("VX_CP2PChannel::StopTalk talk thread did not end in time\n", stdout);
    m_talkRing.Release();
    m_bTalkOn = 0;
    setTalkStatus(1);
    std::lock_guard<std::mutex> g(m_talkLock);
    m_talkPacker.reset();
    return 1;
}

int VX_CP2PChannel::TalkAudioData(const char* data, int length, uint64_t timestampMs)
{
    std::vector<std::vector<uint8_t>> frames;
    int rc;
    {
        std::lock_guard<std::mutex> g(m_talkLock);
        if (length > vxmedia::kMaxTalkData)
            return vxmedia::TalkPacker::kTooLong;
        if (!m_talkPacker)
            return vxmedia::TalkPacker::kNotStarted;
        rc = m_talkPacker->add(reinterpret_cast<const uint8_t*>(data), length, timestampMs, &frames);
    }
    for (const std::vector<uint8_t>& f : frames)
        m_talkRing.Write(f.data(), int(f.size()));  // a full ring drops the frame
    if (!frames.empty())
        wakeTalkThread();
    return rc;
}

void VX_CP2PChannel::TalkProcess()
{
    const uint16_t product = m_cmdVersion;
    const bool family0100 = vxcmd::IsFamily0100(product);
    if (family0100) {
        setTalkStatus(0);
        reportTalkStatus(0);
    } else {
        setTalkStatus(1);
        char text[64];
        snprintf(text, sizeof(text), "talk.cgi?streamid=%d&chn=%d&", vxmedia::TalkStreamId(m_audioFmt[2]),
            int(m_talkStartChn));
        cgi_get_common(text, 0);
    }
    std::vector<uint8_t> frame(kTalkFrameMax);
    while (m_bTalkThreadRuning) {
        if (!family0100 && talkStatus() != 0) {
            pause10ms();  // the device has not answered yet, or refused
            continue;
        }
        const int h = m_hSessionHandle;
        uint32_t unsent = 0;
        if (Orvixnet_Check_Buffer(h, 3, &unsent, nullptr) < 0)
            break;
        if (unsent >= kTalkQueueLimit) {
            pause10ms();
            continue;
        }
        if (m_talkRing.GetStock() <= vxmedia::kAvHeadSize) {
            // Woken by the next frame queued or by the stop; the flag is looked at again at
            // least every 100 ms.
            waitTalkWake(100);
            continue;
        }
        if (m_talkRing.Read(frame.data(), vxmedia::kAvHeadSize) != vxmedia::kAvHeadSize) {
            pause10ms();
            continue;
        }
        const uint32_t len = lv::readLE32(frame.data() + 16);
        // 1024 audio bytes is a whole AAC frame and fits; only more means the ring lost step.
        if (len > uint32_t(vxmedia::kMaxTalkData)) {
            m_talkRing.Reset();
            pause10ms();
            continue;
        }
        if (len > 0 && m_talkRing.Read(frame.data() + vxmedia::kAvHeadSize, int(len)) != int(len)) {
            pause10ms();
            continue;
        }
        Orvixnet_Write(h, 3, reinterpret_cast<char*>(frame.data()), vxmedia::kAvHeadSize + int(len));
    }
    char text[64];
    snprintf(text, sizeof(text), "talk.cgi?streamid=16&chn=%d&", int(m_talkStopChn.load()));
    cgi_get_common(text, 0);
}

// The media side of a device session: the video, audio and alarm reading threads, the live-audio
// switch, the live-stream start state, and talk (packing, the talk ring and the talk thread).
#include <stdio.h>
#include <string.h>

#include <chrono>
#include <memory>
#include <new>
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
// Reading with a look-back: a reader that lost step finds the next head by its start code, and
// the bytes it read past that point are served first by the next read.

namespace {

class MediaReader {
public:
    MediaReader(VX_CP2PChannel* ch, uint8_t channel, const std::atomic<int>& running,
        int (VX_CP2PChannel::*read)(uint8_t, uint8_t*, int, const std::atomic<int>&))
        : m_ch(ch), m_channel(channel), m_running(running), m_read(read)
    {
    }
    // Exact-length read. 0, or the session's error.
    int read(uint8_t* buf, size_t n)
    {
        const size_t fromPending = n < m_pending.size() ? n : m_pending.size();
        if (fromPending) {
            memcpy(buf, m_pending.data(), fromPending);
            m_pending.erase(m_pending.begin(), m_pending.begin() + long(fromPending));
        }
        if (fromPending == n)
            return 0;
        return (m_ch->*m_read)(m_channel, buf + fromPending, int(n - fromPending), m_running);
    }
    // Reads on until the next start code and leaves it (and what follows) for the next read.
    // Reads at most limit bytes; false when the session failed or nothing was found.
    bool resync(size_t limit)
    {
        static const uint8_t code[4] = {0x55, 0xAA, 0x15, 0xA8};
        std::vector<uint8_t> window;
        size_t consumed = 0;
        uint8_t chunk[4096];
        while (consumed < limit) {
            size_t want = sizeof(chunk);
            if (!m_pending.empty()) {
                want = m_pending.size() < want ? m_pending.size() : want;
            } else {
                // Small steps: a start code is followed by the 28 other bytes of its head, so a
                // read of 16 never waits for bytes that only a later frame brings.
                want = 16;
            }
            if (read(chunk, want) != 0)
                return false;
            consumed += want;
            window.insert(window.end(), chunk, chunk + want);
            for (size_t i = 0; i + 4 <= window.size(); ++i) {
                if (memcmp(&window[i], code, 4) == 0) {
                    m_pending.insert(m_pending.begin(), window.begin() + long(i), window.end());
                    return true;
                }
            }
            // Keep the last three bytes: a start code may straddle two reads.
            if (window.size() > 3)
                window.erase(window.begin(), window.end() - 3);
        }
        return false;
    }
    // The next four bytes when they are already there (without waiting); false otherwise.
    bool peek4(uint8_t* out, int session)
    {
        if (m_pending.size() < 4) {
            uint32_t ready = 0;
            if (Orvixnet_Check_Buffer(session, m_channel, nullptr, &ready) < 0 || ready + m_pending.size() < 4)
                return false;
            const size_t need = 4 - m_pending.size();
            std::vector<uint8_t> got(m_pending);
            m_pending.clear();
            got.resize(4);
            if ((m_ch->*m_read)(m_channel, got.data() + (4 - need), int(need), m_running) != 0)
                return false;
            m_pending = got;
        }
        memcpy(out, m_pending.data(), 4);
        return true;
    }
    // Gives bytes back: the next read takes them first.
    void unread(const uint8_t* p, size_t n) { m_pending.insert(m_pending.begin(), p, p + n); }
    bool skip(uint32_t n)
    {
        uint8_t chunk[4096];
        while (n > 0) {
            const size_t step = n < sizeof(chunk) ? n : sizeof(chunk);
            if (read(chunk, step) != 0)
                return false;
            n -= uint32_t(step);
        }
        return true;
    }

private:
    VX_CP2PChannel* m_ch;
    uint8_t m_channel;
    const std::atomic<int>& m_running;
    int (VX_CP2PChannel::*m_read)(uint8_t, uint8_t*, int, const std::atomic<int>&);
    std::vector<uint8_t> m_pending;
};

// After a head that cannot be right (a length over the limit, or a missing start code from a
// device that writes them), the reader finds its step again by the start code; a device without
// start codes gets the announced bytes skipped instead. False: the session failed.
// Where a start code lies inside a payload (a head whose length was too long swallowed the next
// head), or -1.
long findStartCode(const uint8_t* p, size_t n)
{
    static const uint8_t code[4] = {0x55, 0xAA, 0x15, 0xA8};
    for (size_t i = 0; i + 4 <= n; ++i)
        if (p[i] == 0x55 && memcmp(p + i, code, 4) == 0)
            return long(i);
    return -1;
}

// A frame's bytes, reused from frame to frame. Growing it does not clear what it adds (a vector
// would zero every byte a larger frame adds, to be overwritten at once): the head and the payload
// are written in full before anything reads them.
class FrameBuffer {
public:
    // Room for n bytes; false when the memory could not be had.
    bool fit(size_t n)
    {
        if (n <= m_capacity)
            return true;
        const size_t grown = n + n / 4;
        m_bytes.reset(new (std::nothrow) uint8_t[grown]);
        m_capacity = m_bytes ? grown : 0;
        return m_bytes != nullptr;
    }
    uint8_t* data() { return m_bytes.get(); }

private:
    std::unique_ptr<uint8_t[]> m_bytes;
    size_t m_capacity = 0;
};

bool recover(MediaReader& r, const AvHead& d, bool startCodes)
{
    if (startCodes)
        return r.resync(size_t(64) << 20);
    if (d.len > (16u << 20))
        return false;
    return r.skip(d.len);
}

}  // namespace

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

void VX_CP2PChannel::VideoProcess()
{
    MediaReader r(this, 1, m_bVideoThreadRuning, &VX_CP2PChannel::VIRU_IndeedRead);
    VideoStart live, sd;
    int liveSeen = m_liveRestarts, sdSeen = m_playbackRestarts;
    bool startCodes = false;
    uint8_t raw[vxmedia::kAvHeadSize];
    FrameBuffer frame;
    while (m_bVideoThreadRuning) {
        const int rc = r.read(raw, sizeof(raw));
        if (rc != 0) {
            if (m_bVideoThreadRuning)
                VIRUClose(false);  // the command thread notices the loss and reconnects
            return;
        }
        if (m_liveRestarts != liveSeen) {
            liveSeen = m_liveRestarts;
            live.restart();
        }
        if (m_playbackRestarts != sdSeen) {
            sdSeen = m_playbackRestarts;
            sd.restart();
        }
        const AvHead d = vxmedia::ParseAvHead(raw);
        VideoStart& start = d.source == 1 ? sd : live;
        if (d.startCode == vxmedia::kStartCode)
            startCodes = true;
        const uint16_t product = m_cmdVersion;
        if (d.len > vxmedia::kMaxVideoLen || (startCodes && d.startCode != vxmedia::kStartCode)) {
            m_nDroppedFrames++;
            live.needKey = sd.needKey = true;
            if (!recover(r, d, startCodes)) {
                if (m_bVideoThreadRuning)
                    VIRUClose(false);
                return;
            }
            continue;
        }
        tag_stStreamHead sh;
        if (d.len == 0) {
            if (vxmedia::EmptyVideoFrameHead(d, product, &sh)) {
                uint8_t only[kStreamHeadSize];
                StreamHead_Write(only, sh);
                funOnStreamCallback(reinterpret_cast<char*>(only), kStreamHeadSize);
            }
            continue;
        }
        const size_t frameLen = kStreamHeadSize + size_t(d.len);
        if (!frame.fit(frameLen)) {
            // No memory for it: the frame is passed over, and the stream goes on at a key frame.
            m_nDroppedFrames++;
            live.needKey = sd.needKey = true;
            if (!r.skip(d.len)) {
                if (m_bVideoThreadRuning)
                    VIRUClose(false);
                return;
            }
            continue;
        }
        if (r.read(frame.data() + kStreamHeadSize, d.len) != 0) {
            m_nDroppedFrames++;
            if (m_bVideoThreadRuning)
                VIRUClose(false);
            return;
        }
        if (startCodes) {
            const long at = findStartCode(frame.data() + kStreamHeadSize, d.len);
            if (at >= 0) {
                // The length lied: the frame is not whole, and what follows the code is the next head.
                m_nDroppedFrames++;
                live.needKey = sd.needKey = true;
                r.unread(frame.data() + kStreamHeadSize + at, size_t(d.len) - size_t(at));
                continue;
            }
        }
        uint8_t nextCode[4];
        if (startCodes && r.peek4(nextCode, m_hSessionHandle) && lv::readLE32(nextCode) != vxmedia::kStartCode) {
            // The length was too short: the frame's own bytes follow where the next head should be.
            m_nDroppedFrames++;
            live.needKey = sd.needKey = true;
            if (!r.resync(size_t(64) << 20)) {
                if (m_bVideoThreadRuning)
                    VIRUClose(false);
                return;
            }
            continue;
        }
        if (!vxmedia::VideoFrameHead(d, product, &start, &sh))
            continue;
        StreamHead_Write(frame.data(), sh);
        funOnStreamCallback(reinterpret_cast<char*>(frame.data()), unsigned(frameLen));
    }
}

void VX_CP2PChannel::AudioProcess()
{
    MediaReader r(this, 2, m_bAudioThreadRuning, &VX_CP2PChannel::VIRU_IndeedRead);
    bool startCodes = false;
    uint8_t raw[vxmedia::kAvHeadSize];
    std::vector<uint8_t> frame;
    while (m_bAudioThreadRuning) {
        if (r.read(raw, sizeof(raw)) != 0)
            return;
        const AvHead d = vxmedia::ParseAvHead(raw);
        if (d.startCode == vxmedia::kStartCode)
            startCodes = true;
        if (d.len > vxmedia::kMaxAudioLen || (startCodes && d.startCode != vxmedia::kStartCode)) {
            fputs("VX_CP2PChannel::AudioProcess(), avhead.len > MAX_AUDIO_DATA_LENGTH\n", stdout);
            m_nDroppedFrames++;
            if (!recover(r, d, startCodes))
                return;
            continue;
        }
        if (d.len == 0)
            continue;
        frame.resize(kStreamHeadSize + d.len);
        if (r.read(frame.data() + kStreamHeadSize, d.len) != 0) {
            m_nDroppedFrames++;
            return;
        }
        if (d.source != 1 && !m_bAudioStarted)
            continue;
        tag_stStreamHead sh;
        vxmedia::AudioFrameHead(d, m_cmdVersion, &sh);
        StreamHead_Write(frame.data(), sh);
        funOnStreamCallback(reinterpret_cast<char*>(frame.data()), unsigned(frame.size()));
    }
}

void VX_CP2PChannel::AlarmProcess()
{
    MediaReader r(this, 5, m_bAlarmThreadRuning, &VX_CP2PChannel::VIRU_IndeedRead);
    uint8_t head[vxmedia::kAlarmHeadSize];
    std::vector<uint8_t> payload;
    while (m_bAlarmThreadRuning) {
        pause10ms();
        if (r.read(head, sizeof(head)) != 0)
            return;
        if (lv::readLE16(head) != vxmedia::kAlarmMagic)
            return;
        const uint16_t len = lv::readLE16(head + 4);
        if (len == 0)
            continue;
        payload.resize(len);
        if (r.read(payload.data(), len) != 0)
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
    {
        std::lock_guard<std::mutex> g(m_talkLock);
        m_talkPacker.reset(new vxmedia::TalkPacker(vxmedia::TalkFormatFor(m_cmdVersion, m_audioFmt[2])));
    }
    m_talkStartChn = uint8_t(channel);
    m_talkSession = m_nSessionSerial.load();
    m_talkRing.Create(kRingSize);
    m_bTalkThreadRuning = 1;
    m_talkThread.start([this] { TalkProcess(); });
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

// Media end to end: the P2P device library against camsim over a real session in this test's own
// network namespace. Live H.264 arrives in order and byte for byte as camsim sent it, with the
// stream head filled from the device head; audio in each family codec is what camsim encoded and
// decodes with libvxaudio; SD-card playback runs to its end marker beside live video; alarm events
// reach the event callback; talk frames reach camsim byte for byte in each family's framing; and
// the stream stays whole and in order with 5 % of the packets lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "CamsimSession.h"
#include "MediaStreams.h"
#include "base/VX_StreamHead.h"
#include "devicesdk/channel/VX_MediaFrames.h"
#include "media/VX_AudioCodec/VXAudio.h"
#include "p2p/ViruApi.h"

using namespace chtest;

namespace {

const bool gInNamespace = enterNamespace(88);

char kDid[] = "VXL-778899-MEDIA";

struct Frame {
    tag_stStreamHead head;
    std::string payload;
};

// Everything the stream and event callbacks received, in order.
struct StreamRecorder {
    std::mutex mutex;
    std::vector<Frame> frames;
    std::vector<std::pair<unsigned, std::string>> events;

    static int onStream(char*, char* data, unsigned len, void* user)
    {
        auto* r = static_cast<StreamRecorder*>(user);
        Frame f;
        if (!StreamHead_Read(reinterpret_cast<uint8_t*>(data), len, &f.head))
            return 0;
        f.payload.assign(data + kStreamHeadSize, len - kStreamHeadSize);
        std::lock_guard<std::mutex> g(r->mutex);
        r->frames.push_back(std::move(f));
        return 0;
    }
    static int onEvent(char*, unsigned type, char* data, unsigned len, void* user)
    {
        auto* r = static_cast<StreamRecorder*>(user);
        std::lock_guard<std::mutex> g(r->mutex);
        r->events.push_back({type, std::string(data ? data : "", data ? len : 0)});
        return 0;
    }
    template <typename Pred>
    std::vector<Frame> where(Pred p)
    {
        std::lock_guard<std::mutex> g(mutex);
        std::vector<Frame> out;
        for (const Frame& f : frames)
            if (p(f))
                out.push_back(f);
        return out;
    }
};

bool isVideo(const Frame& f) { return f.head.nCodecID == STREAM_KIND_H264 || f.head.nCodecID == STREAM_KIND_MJPEG; }

// A short clip made with FFmpeg: x264, no B-frames, an access unit delimiter before each picture.
bool makeClip(const std::string& path, int seconds, int fps, const char* size)
{
    const std::string cmd = std::string("ffmpeg -nostdin -y -loglevel error -f lavfi -i testsrc=size=") + size
        + ":rate=" + std::to_string(fps) + " -t " + std::to_string(seconds)
        + " -c:v libx264 -bf 0 -g 12 -pix_fmt yuv420p -bsf:v h264_metadata=aud=insert -f h264 '" + path + "'";
    return system(cmd.c_str()) == 0;
}

class MediaE2E : public CamsimSession {
protected:
    MediaE2E() : CamsimSession(gInNamespace, 88, kDid, "lv-media") {}

    void SetUp() override
    {
        CamsimSession::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(makeClip(m_dir.file("live.h264"), 2, 25, "160x120"));
        m_clip = SplitAccessUnits(readText(m_dir.file("live.h264")));
        ASSERT_GT(m_clip.size(), 40u);
    }
    // camsim of a family streaming the clip at 50 fps, its folder as the SD card.
    void start(const std::string& family, std::vector<std::string> extra = {}, const std::string& conf = "")
    {
        std::vector<std::string> args{"--video", m_dir.file("live.h264"), "--fps", "50", "--sd-dir", m_dir.path(),
            "--talk-out", m_dir.file("talk.bin"), "--alarm-type", "7"};
        args.insert(args.end(), extra.begin(), extra.end());
        startCamsim(family, args, conf);
    }
    void registerCallbacks() override
    {
        VXP2P_SetStreamCallback(kDid, StreamRecorder::onStream, &m_frames);
        VXP2P_SetEventCallback(kDid, StreamRecorder::onEvent, &m_frames);
    }
    int send(int id, const void* payload = nullptr, unsigned len = 0)
    {
        return VXP2P_SendMsg(kDid, id, static_cast<char*>(const_cast<void*>(payload)), len);
    }
    template <typename Pred>
    bool waitFrames(Pred p, size_t n, int ms)
    {
        return waitFor([&] { return m_frames.where(p).size() >= n; }, ms);
    }
    // The live frames received must be camsim's frames in order: number k is frame k % clip.
    void expectLiveInOrder(const std::vector<Frame>& got, size_t atLeast)
    {
        ASSERT_GE(got.size(), atLeast);
        const uint32_t first = got[0].head.nDeviceWord;
        EXPECT_TRUE(m_clip[first % m_clip.size()].key) << "the first frame delivered is a key frame";
        for (size_t i = 0; i < got.size(); ++i) {
            const tag_stStreamHead& h = got[i].head;
            ASSERT_EQ(h.nDeviceWord, first + i) << "frame " << i << " out of order";
            const MediaFrame& sent = m_clip[h.nDeviceWord % m_clip.size()];
            EXPECT_EQ(h.nCodecID, STREAM_KIND_H264);
            EXPECT_EQ(h.nFrameType, sent.key ? 0 : 1);
            EXPECT_EQ(h.nSource, 0);
            EXPECT_EQ(h.nChannel, 5);
            EXPECT_EQ(h.nConnectClients, 1);
            EXPECT_EQ(h.nLiveClients, 1);
            EXPECT_EQ(h.nPayloadLen, got[i].payload.size());
            ASSERT_TRUE(got[i].payload == sent.bytes) << "payload of frame " << i << " differs";
            if (i > 0) {
                EXPECT_GE(h.nTimeStamp, got[i - 1].head.nTimeStamp);
            }
        }
    }

    StreamRecorder m_frames;
    std::vector<MediaFrame> m_clip;
};

auto liveVideo = [](const Frame& f) { return isVideo(f) && f.head.nSource == 0; };

TEST_F(MediaE2E, LiveVideoArrivesInOrderByteForByte)
{
    start("4D05");
    ASSERT_EQ(send(VXP2P_MSG_START_VIDEO), 0);
    // More frames than the clip holds: the loop back to its start is in order too.
    ASSERT_TRUE(waitFrames(liveVideo, m_clip.size() + 20, 20000)) << m_cam->err();
    expectLiveInOrder(m_frames.where(liveVideo), m_clip.size() + 20);
    // Time stamps are the device's clock: close to now, in milliseconds.
    const uint64_t nowMs = uint64_t(time(nullptr)) * 1000;
    const uint32_t ts = m_frames.where(liveVideo).back().head.nTimeStamp;
    EXPECT_LT(std::abs(int64_t(uint32_t(nowMs)) - int64_t(ts)), 10000);

    // Stopped, then started again: delivery resumes at a key frame. camsim numbers the new
    // stream from 0 again; frames of the old one still on their way (a loaded machine) come
    // first, in order, and are left out.
    ASSERT_EQ(send(VXP2P_MSG_STOP_VIDEO), 0);
    { std::lock_guard<std::mutex> g(m_frames.mutex); m_frames.frames.clear(); }
    ASSERT_EQ(send(VXP2P_MSG_START_VIDEO), 0);
    auto restarted = [](const std::vector<Frame>& all) {
        size_t i = 0;
        while (i < all.size() && all[i].head.nDeviceWord != 0)
            ++i;
        return std::vector<Frame>(all.begin() + long(i), all.end());
    };
    ASSERT_TRUE(waitFor([&] { return restarted(m_frames.where(liveVideo)).size() >= 10; }, 10000));
    const std::vector<Frame> all = m_frames.where(liveVideo);
    const std::vector<Frame> fresh = restarted(all);
    for (size_t i = 1; i < all.size() - fresh.size(); ++i)
        EXPECT_EQ(all[i].head.nDeviceWord, all[i - 1].head.nDeviceWord + 1) << "old frames out of order";
    expectLiveInOrder(fresh, 10);
}

struct AudioCase {
    const char* family;
    const char* codecName;
    uint8_t device;  // device codec number
    uint32_t kind;
    uint8_t library; // VXAudio codec
    uint8_t format;  // byte 4 of the stream head
};

class MediaAudioE2E : public MediaE2E, public ::testing::WithParamInterface<AudioCase> {};

TEST_P(MediaAudioE2E, AudioIsWhatCamsimEncoded)
{
    const AudioCase c = GetParam();
    start(c.family, {"--audio", c.codecName});
    tag_MSG_START_AUDIO_REQ a;
    memset(&a, 0, sizeof(a));
    a.audio_codec = c.kind;
    EXPECT_EQ(send(VXP2P_MSG_START_AUDIO, &a, sizeof(a)), VXP2P_ERR_NO_LIVE_VIDEO) << "audio needs live video";
    ASSERT_EQ(send(VXP2P_MSG_START_VIDEO), 0);
    ASSERT_EQ(send(VXP2P_MSG_START_AUDIO, &a, sizeof(a)), 0);
    auto audio = [](const Frame& f) { return !isVideo(f); };
    ASSERT_TRUE(waitFrames(audio, 30, 15000)) << m_cam->err();
    const std::vector<std::string> sent = MakeAudioFrames(c.device, 250);
    ASSERT_FALSE(sent.empty());
    const std::vector<Frame> got = m_frames.where(audio);
    void* dec = nullptr;
    ASSERT_EQ(VXAudio_Create(c.library, &dec), 1);
    size_t pcmBytes = 0;
    for (size_t i = 0; i < got.size(); ++i) {
        const tag_stStreamHead& h = got[i].head;
        EXPECT_EQ(h.nCodecID, c.kind);
        EXPECT_EQ(h.nFrameType, c.format);
        EXPECT_EQ(h.nSource, 0);
        EXPECT_EQ(h.nConnectClients, 0);
        if (i > 0) {
            ASSERT_EQ(h.nDeviceWord, got[i - 1].head.nDeviceWord + 1) << "audio frame " << i << " out of order";
        }
        ASSERT_TRUE(got[i].payload == sent[h.nDeviceWord % sent.size()]) << "audio frame " << i << " differs";
        std::vector<uint8_t> pcm(16384);
        unsigned pcmLen = unsigned(pcm.size());
        const int rc = VXAudio_Decode(dec, reinterpret_cast<const uint8_t*>(got[i].payload.data()),
            unsigned(got[i].payload.size()), pcm.data(), &pcmLen);
        EXPECT_GT(rc, 0) << "frame " << i << " does not decode";
        pcmBytes += pcmLen;
    }
    VXAudio_Destroy(&dec);
    EXPECT_GT(pcmBytes, got.size() * 256) << "the frames decode to sound";

    // Switched off: no more audio.
    ASSERT_EQ(send(VXP2P_MSG_STOP_AUDIO), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const size_t after = m_frames.where(audio).size();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(m_frames.where(audio).size(), after);
}

INSTANTIATE_TEST_SUITE_P(Codecs, MediaAudioE2E,
    ::testing::Values(AudioCase{"0100", "adpcm", 6, STREAM_KIND_ADPCM, 1, 2},
        AudioCase{"4D05", "g711a", 11, STREAM_KIND_G711A, 3, 2},
        AudioCase{"4D05", "g726", 10, STREAM_KIND_G726, 2, 2},
        AudioCase{"5805", "aac", 12, STREAM_KIND_AAC, 4, 14}),
    [](const ::testing::TestParamInfo<AudioCase>& i) { return std::string(i.param.codecName); });

// The SD card is camsim's folder: the day and file lists name its recordings, and a listed one
// plays to its end marker.
TEST_F(MediaE2E, SdListsNameTheCardsFilesAndOnePlaysToItsEndMarkerBesideLiveVideo)
{
    const std::string clip = readText(m_dir.file("live.h264"));
    for (const char* name : {"20261215235000_1.h264", "20261216080000_1.h264", "20261216093000_2.h264"})
        std::ofstream(m_dir.file(name), std::ios::binary) << clip;
    start("5805");
    tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ month;
    memset(&month, 0, sizeof(month));
    month.ym = 202612;
    ASSERT_EQ(send(VXP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH, &month, sizeof(month)), 0);
    ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP, 1, 8000));
    tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP days;
    const std::string daysBytes = m_rec.of(VXP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP)[0].data;
    ASSERT_EQ(daysBytes.size(), sizeof(days));
    memcpy(&days, daysBytes.data(), sizeof(days));
    EXPECT_EQ(std::string(days.chday), std::string(14, '0') + "11" + std::string(15, '0'));

    tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ day;
    memset(&day, 0, sizeof(day));
    day.day = 20261216;
    day.bno = 0;
    day.eno = 9;  // more than there are
    ASSERT_EQ(send(VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY, &day, sizeof(day)), 0);
    ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP, 1, 8000));
    const std::string list = m_rec.of(VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP)[0].data;
    ASSERT_EQ(list.size(), 24u + 2 * sizeof(tag_REC_FILE_INFO));
    tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP head;
    memcpy(&head, list.data(), sizeof(head));
    EXPECT_EQ(head.total, 2);
    tag_REC_FILE_INFO files[2];
    memcpy(files, list.data() + 24, sizeof(files));
    EXPECT_STREQ(files[0].start_time, "2026-12-16 08:00:00");
    EXPECT_EQ(files[0].length, int32_t(m_clip.size() / 50));  // its frames at camsim's 50 fps
    EXPECT_EQ(files[0].rectype, 1);
    EXPECT_STREQ(files[1].name, "20261216093000_2.h264");
    EXPECT_EQ(files[1].rectype, 2);
    // Type 2 only.
    day.rectype = 2;
    ASSERT_EQ(send(VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY, &day, sizeof(day)), 0);
    ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP, 2, 8000));
    EXPECT_EQ(m_rec.of(VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP)[1].data.size(), 24u + sizeof(tag_REC_FILE_INFO));

    ASSERT_EQ(send(VXP2P_MSG_START_VIDEO), 0);
    ASSERT_TRUE(waitFrames(liveVideo, 5, 10000));
    tag_MSG_START_PLAY_REC_FILE_REQ r;
    memset(&r, 0, sizeof(r));
    snprintf(r.path, sizeof(r.path), "/mnt/sd/%s", files[0].name);
    ASSERT_EQ(send(VXP2P_MSG_START_PLAY_REC_FILE, &r, sizeof(r)), 0);
    auto sd = [](const Frame& f) { return isVideo(f) && f.head.nSource == 1; };
    ASSERT_TRUE(waitFrames(sd, m_clip.size() + 1, 20000)) << m_cam->err();
    const std::vector<Frame> got = m_frames.where(sd);
    ASSERT_EQ(got.size(), m_clip.size() + 1);
    for (size_t i = 0; i < m_clip.size(); ++i) {
        EXPECT_EQ(got[i].head.nCodecID, STREAM_KIND_H264);
        EXPECT_EQ(got[i].head.nDeviceWord, i);
        ASSERT_TRUE(got[i].payload == m_clip[i].bytes) << "SD frame " << i;
    }
    const tag_stStreamHead& end = got.back().head;
    EXPECT_EQ(end.nCodecID, STREAM_KIND_MJPEG) << "the end marker";
    EXPECT_EQ(end.nFrameType, 0);
    EXPECT_EQ(end.nPayloadLen, 0u);
    EXPECT_TRUE(got.back().payload.empty());

    // The playback's end left live video streaming.
    const size_t live = m_frames.where(liveVideo).size();
    ASSERT_TRUE(waitFrames(liveVideo, live + 20, 10000));
    expectLiveInOrder(m_frames.where(liveVideo), live + 20);
}

TEST_F(MediaE2E, AlarmEventsReachTheEventCallback)
{
    start("4D05");
    for (int i = 0; i < 3; ++i) {
        kill(m_cam->pid(), SIGUSR1);
        ASSERT_TRUE(waitFor([&] {
            std::lock_guard<std::mutex> g(m_frames.mutex);
            return m_frames.events.size() >= size_t(i + 1);
        }, 5000));
    }
    std::lock_guard<std::mutex> g(m_frames.mutex);
    ASSERT_EQ(m_frames.events.size(), 3u);
    for (const auto& e : m_frames.events) {
        EXPECT_EQ(e.first, 7u);
        ASSERT_EQ(e.second.size(), 16u);
        EXPECT_EQ(uint8_t(e.second[0]), 0xA0);
        EXPECT_EQ(uint8_t(e.second[1]), 0) << "the channel number";
        EXPECT_EQ(uint8_t(e.second[15]), 0xAF);
    }
}

struct TalkCase {
    const char* name;
    const char* family;
    int aefmt2;
    int callLen;      // bytes per call
    int calls;
    int frameAudio;   // audio bytes per frame
    uint32_t startCode;
    uint8_t codec;
};

class MediaTalkE2E : public MediaE2E, public ::testing::WithParamInterface<TalkCase> {};

TEST_P(MediaTalkE2E, TalkFramesReachCamsimByteForByte)
{
    const TalkCase c = GetParam();
    start(c.family, {}, "aefmt2=" + std::to_string(c.aefmt2) + "\n");
    EXPECT_EQ(VXP2P_SendTalkData(kDid, "x", 1, 0), VXP2P_ERR_TALK_NOT_STARTED);
    EXPECT_EQ(send(VXP2P_MSG_START_TALK), VXP2P_ERR_NO_LIVE_VIDEO);
    ASSERT_EQ(send(VXP2P_MSG_START_VIDEO), 0);
    ASSERT_EQ(send(VXP2P_MSG_START_TALK), 0);
    ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_START_TALK_RESP, 1, 8000));
    EXPECT_EQ(m_rec.of(VXP2P_MSG_START_TALK_RESP)[0].data[0], 0) << "talk open";

    std::string audio;
    uint64_t ts = 1700000000123ull;
    std::vector<uint64_t> stamps;
    for (int i = 0; i < c.calls; ++i) {
        std::string data(size_t(c.callLen), '\0');
        for (int k = 0; k < c.callLen; ++k)
            data[size_t(k)] = char((i * 31 + k) & 0xFF);
        ASSERT_EQ(VXP2P_SendTalkData(kDid, data.data(), c.callLen, ts + uint64_t(i) * 40), 0);
        audio += data;
        stamps.push_back(ts + uint64_t(i) * 40);
    }
    // The frames as the family packs them: whole frames only, each stamped with the call that
    // began it.
    std::string expected;
    const size_t frames = audio.size() / size_t(c.frameAudio);
    for (size_t f = 0; f < frames; ++f) {
        const uint64_t stamp = stamps[(f * size_t(c.frameAudio)) / size_t(c.callLen)];
        uint8_t head[32] = {};
        lv::writeLE32(head, c.startCode);
        head[4] = c.codec;
        head[5] = 1;
        lv::writeLE16(head + 6, uint16_t(stamp % 1000));
        lv::writeLE32(head + 8, uint32_t(stamp / 1000));
        lv::writeLE32(head + 16, uint32_t(c.frameAudio));
        expected.append(reinterpret_cast<char*>(head), 32);
        expected += audio.substr(f * size_t(c.frameAudio), size_t(c.frameAudio));
    }
    ASSERT_GT(frames, 0u);
    const bool arrived = waitFor([&] { return readText(m_dir.file("talk.bin")).size() >= expected.size(); }, 10000);
    ASSERT_TRUE(arrived) << readText(m_dir.file("talk.bin")).size() << " of " << expected.size();
    EXPECT_TRUE(readText(m_dir.file("talk.bin")) == expected);

    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_EQ(send(VXP2P_MSG_STOP_TALK), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(1000)) << "talk stops at once";
    EXPECT_EQ(VXP2P_SendTalkData(kDid, audio.data(), c.callLen, 0), VXP2P_ERR_TALK_NOT_STARTED);
    if (std::string(c.family) != "0100") {
        EXPECT_TRUE(waitFor([&] { return readText(m_dir.file("requests.log")).find("talk.cgi?streamid=16") != std::string::npos; }, 5000));
    }
}

INSTANTIATE_TEST_SUITE_P(Families, MediaTalkE2E,
    ::testing::Values(TalkCase{"g711_4D", "4D02", 0, 320, 6, 480, 0xA815AA55, 11},
        TalkCase{"g726_4D", "4D03", 1, 40, 9, 120, 0xA815AA55, 10},
        TalkCase{"g711_58", "5805", 0, 480, 4, 320, 0xA815AA55, 11},
        TalkCase{"aac_58", "5805", 2, 1024, 3, 1024, 0xA815AA55, 12},
        TalkCase{"family0100", "0100", 0, 256, 4, 256, 0, 8}),
    [](const ::testing::TestParamInfo<TalkCase>& i) { return std::string(i.param.name); });

TEST_F(MediaE2E, TalkFormatTheDeviceCannotTakeIsAFailure)
{
    start("4D05", {}, "aefmt2=2\n");  // AAC talk on a family that takes only G.711 and G.726
    ASSERT_EQ(send(VXP2P_MSG_START_VIDEO), 0);
    ASSERT_EQ(send(VXP2P_MSG_START_TALK), 0);
    std::string data(160, 'a');
    EXPECT_EQ(VXP2P_SendTalkData(kDid, data.data(), 160, 0), VXP2P_ERR_NOT_SUPPORTED);
    EXPECT_EQ(VXP2P_SendTalkData(kDid, data.data(), 1025, 0), VXP2P_ERR_TALK_TOO_LONG);
}

// The device forgets its audio stream and its talk with the session. After camsim restarts and
// the channel reconnects, opening them again reaches the new device (its audio arrives, talk is
// answered and its audio recorded) instead of counting as still open from before.
TEST_F(MediaE2E, AudioAndTalkOpenAgainAfterAReconnect)
{
    start("4D05", {"--audio", "g711a"}, "aefmt2=0\n");
    tag_MSG_START_AUDIO_REQ a;
    memset(&a, 0, sizeof(a));
    a.audio_codec = STREAM_KIND_G711A;
    auto audio = [](const Frame& f) { return !isVideo(f); };
    const std::string block(320, 'a');
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 1) {
            // Gone without a word, back again: the channel reconnects by itself.
            m_cam->stop(SIGKILL, 3000);
            ASSERT_TRUE(m_rec.sawStatus(CONNECT_STATUS_DISCONNECTED, 20000)) << statusText(m_rec.statuses());
            launchCamsim("4D05", {"--video", m_dir.file("live.h264"), "--fps", "50", "--talk-out",
                                  m_dir.file("talk.bin"), "--audio", "g711a"});
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(waitFor(
                [&] {
                    const std::vector<int> st = m_rec.statuses();
                    return std::count(st.begin(), st.end(), CONNECT_STATUS_CONNECTED) >= 2;
                },
                30000))
                << statusText(m_rec.statuses());
        }
        const size_t audioBefore = m_frames.where(audio).size();
        const size_t talkBefore = readText(m_dir.file("talk.bin")).size();
        ASSERT_EQ(send(VXP2P_MSG_START_VIDEO), 0);
        ASSERT_EQ(send(VXP2P_MSG_START_AUDIO, &a, sizeof(a)), 0);
        EXPECT_TRUE(waitFrames(audio, audioBefore + 20, 15000)) << m_cam->err();
        ASSERT_EQ(send(VXP2P_MSG_START_TALK), 0);
        ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_START_TALK_RESP, size_t(round) + 1, 8000));
        EXPECT_EQ(m_rec.of(VXP2P_MSG_START_TALK_RESP).back().data[0], 0) << "talk open";
        // Six calls of two A-law blocks: four frames of three blocks, each after a 32-byte head.
        for (int i = 0; i < 6; ++i) {
            const uint64_t ts = 1700000000000ull + uint64_t(i) * 40;
            ASSERT_EQ(VXP2P_SendTalkData(kDid, block.data(), int(block.size()), ts), 0);
        }
        const size_t want = talkBefore + 4 * (32 + 480);
        EXPECT_TRUE(waitFor([&] { return readText(m_dir.file("talk.bin")).size() >= want; }, 10000))
            << readText(m_dir.file("talk.bin")).size() - talkBefore;
    }
}

TEST_F(MediaE2E, DisconnectWhileTalkingReturnsWithinItsBound)
{
    // The device never opens talk: the talk thread waits for it, and must still end at once.
    start("4D05", {"--talk-result", "1"});
    ASSERT_EQ(send(VXP2P_MSG_START_VIDEO), 0);
    ASSERT_EQ(send(VXP2P_MSG_START_TALK), 0);
    ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_START_TALK_RESP, 1, 8000));
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(VXP2P_Disconnect(kDid), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(1500));
    EXPECT_EQ(VXP2P_Testing_LingeringChannels(), 0);
}

}  // namespace

namespace {

class MediaFaultE2E : public MediaE2E, public ::testing::WithParamInterface<const char*> {};

// A spoilt frame is dropped; the session stays, the frames after it arrive whole and in order
// from the next key frame on.
TEST_P(MediaFaultE2E, BadFrameIsDroppedAndTheStreamGoesOn)
{
    start("4D05", {"--video-fault", GetParam()});
    ASSERT_EQ(send(VXP2P_MSG_START_VIDEO), 0);
    auto after = [](const Frame& f) { return liveVideo(f) && f.head.nDeviceWord > 40; };
    ASSERT_TRUE(waitFrames(after, 20, 20000)) << m_cam->err();
    const std::vector<Frame> got = m_frames.where(liveVideo);
    bool sawGap = false;
    for (size_t i = 0; i < got.size(); ++i) {
        const tag_stStreamHead& h = got[i].head;
        const MediaFrame& sent = m_clip[h.nDeviceWord % m_clip.size()];
        ASSERT_TRUE(got[i].payload == sent.bytes) << "frame " << h.nDeviceWord << " differs";
        EXPECT_NE(h.nDeviceWord, 0xFFFFu) << "the oversize frame was delivered";
        if (i > 0 && h.nDeviceWord != got[i - 1].head.nDeviceWord + 1) {
            sawGap = true;
            EXPECT_GT(h.nDeviceWord, got[i - 1].head.nDeviceWord) << "in order";
            EXPECT_TRUE(sent.key) << "after a lost frame the stream resumes at a key frame";
        }
    }
    if (std::string(GetParam()) != "oversize" && std::string(GetParam()) != "garbage") {
        EXPECT_TRUE(sawGap) << "the frame whose length lied is dropped";
    }
    for (int s : m_rec.statuses())
        EXPECT_NE(s, CONNECT_STATUS_DISCONNECTED) << "the session stayed";
}

INSTANTIATE_TEST_SUITE_P(Faults, MediaFaultE2E,
    ::testing::Values("oversize", "short-length", "long-length", "garbage"),
    [](const ::testing::TestParamInfo<const char*>& i) {
        std::string n = i.param;
        for (char& ch : n)
            if (ch == '-')
                ch = '_';
        return n;
    });

}  // namespace

namespace {

// 5 % of the session's packets lost in both directions (random drop of UDP outside the P2P
// servers' port, set once the session is up): the reliable channels resend, and the stream
// arrives whole and in order.
TEST_F(MediaE2E, StreamStaysWholeAndInOrderAtFivePercentLoss)
{
    start("4D05");
    const std::string rule = "OUTPUT -p udp -m multiport ! --ports 32100 -m statistic --mode random --probability 0.05 -j DROP";
    if (system(("iptables -A " + rule).c_str()) != 0)
        LV_SKIP_OR_FAIL("iptables not usable here");
    ASSERT_EQ(send(VXP2P_MSG_START_VIDEO), 0);
    // Packets the rule dropped so far.
    auto droppedSoFar = [] {
        long dropped = 0;
        if (FILE* f = popen("iptables -L OUTPUT -v -x -n | grep statistic", "r")) {
            if (fscanf(f, "%ld", &dropped) != 1)
                dropped = 0;
            pclose(f);
        }
        return dropped;
    };
    // At least 150 frames, and the stream kept running until the rule dropped at least 20 packets:
    // how many 150 frames lose is left to chance (10 of them in one run).
    long dropped = 0;
    auto lastLook = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    const bool enough = waitFor([&] {
        if (m_frames.where(liveVideo).size() < 150)
            return false;
        if (std::chrono::steady_clock::now() - lastLook < std::chrono::milliseconds(200))
            return false;  // the counters read at most five times a second
        lastLook = std::chrono::steady_clock::now();
        dropped = droppedSoFar();
        return dropped >= 20;
    }, 60000);
    EXPECT_EQ(system(("iptables -D " + rule).c_str()), 0);
    EXPECT_GE(dropped, 20) << "packets dropped by the loss rule";
    ASSERT_TRUE(enough) << m_frames.where(liveVideo).size() << " frames\n" << m_cam->err();
    expectLiveInOrder(m_frames.where(liveVideo), 150);
    for (int s : m_rec.statuses())
        EXPECT_NE(s, CONNECT_STATUS_DISCONNECTED) << "the session stayed";
}

}  // namespace

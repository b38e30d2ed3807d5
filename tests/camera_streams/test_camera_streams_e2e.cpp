// The camera's streams against camsim over a real P2P session in this test's own network
// namespace: live H.264 decoded by the camera's worker to exactly the pictures of the test card,
// recordings named as the record folder expects and checked by ffprobe, the low-disk refusal,
// snapshot names, sound without an audio device and into a sink that keeps it, and talk that
// reports when nothing started.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "CamsimFleet.h"
#include "CapturingAudioSink.h"
#include "TestSupport.h"
#include "camera/CameraTestUtil.h"
#include "core/app/ZQ_AppManager.h"
#include "core_app/AppTestEnv.h"
#include "devicesdk_channel/ChannelE2E.h"
#include "media_mp4/Mp4Fixture.h"

using namespace camtest;

namespace {

// What FFmpeg says while decoding the whole file, frames taken at their own times (a camera's
// frame times vary; a constant-rate output would complain about frames closer than its rate).
std::string decodeErrors(const std::string& file)
{
    return mp4test::capture("ffmpeg -nostdin -v error -i '" + file + "' -fps_mode passthrough -f null - 2>&1");
}

constexpr int kNet = 131;
const bool gInNamespace = p2ptest::enterNamespace(kNet);

constexpr const char* kDid = "CAMERA-135791-STRMS";
using fleet::kPassword;
constexpr int kW = 320, kH = 240;

// The video frames of one camera, by kind, as the signal carried them.
class FrameSink : public QObject {
public:
    struct Frame {
        int kind, w, h, fps;
        QByteArray data;
        bool onMainThread;
    };
    explicit FrameSink(ZQ_Camera* cam)
    {
        connect(cam, &ZQ_Camera::sig_receiveOneVideoFrame, this,
                [this](const QString&, int kind, const char* data, int len, int w, int h, int, int, int, int fps,
                       void*) {
                    std::lock_guard<std::mutex> g(m_mutex);
                    m_frames.push_back({kind, w, h, fps, QByteArray(data, len), QThread::currentThread() == QCoreApplication::instance()->thread()});
                });
    }
    std::vector<Frame> of(int kind)
    {
        std::lock_guard<std::mutex> g(m_mutex);
        std::vector<Frame> out;
        for (const Frame& f : m_frames)
            if (f.kind == kind)
                out.push_back(f);
        return out;
    }
    size_t count(int kind) { return of(kind).size(); }

private:
    std::mutex m_mutex;
    std::vector<Frame> m_frames;
};

class CameraStreamsE2E : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!gInNamespace)
            return;
        // camsim is found by LAN search; the P2P library is started as the program starts it.
        s_fleet = new fleet::Fleet(kNet);
        s_fleet->setCamsimOptions({"--lan-only", "--family", "4D05", "--fps", "25"});
        s_started = s_fleet->start(&ZQ_Camera::initSDK);
        // The test card, made as camsim makes its own (x264, no B-frames, a key frame every 2 s at
        // 25 fps), and every picture of it as FFmpeg decodes it; every camsim sends it.
        s_clip = s_fleet->file("card.h264");
        s_fleet->setVideo(s_clip);
        const std::string make = "ffmpeg -nostdin -y -loglevel error -f lavfi -i testsrc=size=320x240:rate=25 -t 4 "
                                 "-an -c:v libx264 -bf 0 -g 50 -pix_fmt yuv420p -bsf:v h264_metadata=aud=insert "
                                 "-f h264 '" + s_clip + "'";
        const std::string decode = "ffmpeg -nostdin -y -loglevel error -i '" + s_clip +
                                   "' -f rawvideo -pix_fmt yuv420p '" + s_fleet->file("card.yuv") + "'";
        if (!lvtest::run(make) || !lvtest::run(decode))
            return;
        const auto raw = lvtest::readFile(s_fleet->file("card.yuv"));
        const size_t pic = size_t(kW) * kH * 3 / 2;
        for (size_t at = 0; at + pic <= raw.size(); at += pic)
            s_pictures.insert(QByteArray(reinterpret_cast<const char*>(raw.data() + at), int(pic)));
    }
    static void TearDownTestSuite()
    {
        delete s_fleet;
        s_fleet = nullptr;
    }
    void SetUp() override
    {
        if (!gInNamespace)
            LV_SKIP_OR_FAIL("cannot build the network namespace here");
        ASSERT_TRUE(s_started) << s_fleet->error();
        ASSERT_EQ(s_pictures.size(), 100u);
        m_recordDir = QString::fromStdString(m_dir.file("records"));
        setSetting(ZQ_SettingKey::RecordDir, m_recordDir);
        setSetting(ZQ_SettingKey::RewriteWhenLessDisk, "0");
        setSetting(ZQ_SettingKey::StopWhenLessDiskValue, "0");
        setSetting(ZQ_SettingKey::RecordFileTimeLength, "5");
        m_camsim = s_fleet->addP2P(kDid, {"--talk-out", m_dir.file("talk.raw")});
        ASSERT_NE(m_camsim, nullptr) << s_fleet->error();
        m_cam = std::make_unique<TestCamera>(p2pDevice(kDid, "admin", kPassword));
        m_rx = std::make_unique<Receiver>(m_cam.get());
        m_frames = std::make_unique<FrameSink>(m_cam.get());
        ASSERT_EQ(m_cam->connectToDevice(), 1);
        ASSERT_TRUE(m_rx->waitConnect(CAMERA_CONNECT_OK, 20000)) << m_camsim->output();
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_cam->getAVParam().video_kind == 2; }, 5000));
    }
    void TearDown() override
    {
        m_cam.reset();
        m_frames.reset();
        m_rx.reset();
        if (s_fleet)
            s_fleet->clearCams();
    }
    static void setSetting(const char* key, const QString& value)
    {
        ASSERT_TRUE(ZQ_AppManager::Db()->UpdateSysSettingValue(QString::fromLatin1(key), value)) << key;
    }
    int lastStatus(int type)
    {
        const auto s = m_rx->statuses(type);
        return s.empty() ? -1 : s.back().value;
    }
    bool waitStatus(int type, int value, int ms = 8000)
    {
        return QTest::qWaitFor([&] { return lastStatus(type) == value; }, ms);
    }
    QStringList recordings() const
    {
        return QDir(m_recordDir + "/" + kDid).entryList({"*.mp4"}, QDir::Files, QDir::Name);
    }

    static inline fleet::Fleet* s_fleet = nullptr;
    static inline bool s_started = false;
    static inline std::string s_clip;
    static inline std::set<QByteArray> s_pictures;
    lvtest::TempDir m_dir{"lv-camera-streams-case"};
    QString m_recordDir;
    fleet::Camsim* m_camsim = nullptr;
    std::unique_ptr<TestCamera> m_cam;
    std::unique_ptr<Receiver> m_rx;
    std::unique_ptr<FrameSink> m_frames;
};

// Live video: the worker's YUV pictures are the test card's, on the user-interface thread, with
// the raw frames beside them; a recording of it is one H.264 file of the card's size that starts
// at a key frame and decodes cleanly, named by its start time with the hand prefix.
TEST_F(CameraStreamsE2E, LiveVideoDecodesToTheTestCardAndRecordsIt)
{
    ASSERT_EQ(m_cam->startVideo(), 1);
    ASSERT_TRUE(waitStatus(CAMERA_STATUS_LIVE_VIDEO, 1));
    EXPECT_EQ(m_cam->startVideo(), -2);  // already running
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_frames->count(2) >= 30; }, 15000)) << m_camsim->output();
    for (const auto& f : m_frames->of(2)) {
        EXPECT_EQ(f.w, kW);
        EXPECT_EQ(f.h, kH);
        EXPECT_TRUE(f.onMainThread);
        EXPECT_EQ(s_pictures.count(f.data), 1u) << "a decoded picture that is not the test card's";
    }
    EXPECT_GE(m_frames->count(1), m_frames->count(2));

    ASSERT_EQ(m_cam->startRecord(3), 1);
    EXPECT_EQ(m_cam->getStatus(CAMERA_STATUS_RECORD), 1);
    ASSERT_TRUE(waitStatus(CAMERA_STATUS_RECORD, 1));
    EXPECT_EQ(m_cam->startDealLocalRecord(), 0);  // already recording
    const size_t before = m_frames->count(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_frames->count(2) >= before + 75; }, 15000));
    EXPECT_EQ(m_cam->stopRecord(), 1);
    EXPECT_EQ(m_cam->stopRecord(), 0);
    ASSERT_TRUE(waitStatus(CAMERA_STATUS_RECORD, 0));

    const QStringList files = recordings();
    ASSERT_EQ(files.size(), 1) << files.join(",").toStdString();
    EXPECT_TRUE(QRegularExpression("^H_\\d{4}-\\d\\d-\\d\\d__\\d\\d-\\d\\d-\\d\\d\\.mp4$").match(files[0]).hasMatch())
        << files[0].toStdString();
    const std::string file = (m_recordDir + "/" + kDid + "/" + files[0]).toStdString();
    EXPECT_EQ(mp4test::probe(file, "stream=codec_name,width,height", "-select_streams v:0"),
              "codec_name=h264\nwidth=320\nheight=240\n");
    const double seconds = std::atof(mp4test::probe(file, "format=duration").substr(9).c_str());
    EXPECT_GT(seconds, 1.5);
    EXPECT_LT(seconds, 30.0);
    EXPECT_NE(mp4test::capture("ffprobe -v error -select_streams v:0 -read_intervals %+#1 -show_entries packet=flags "
                               "-of csv=p=0 '" + file + "'").find('K'), std::string::npos);
    EXPECT_EQ(decodeErrors(file), "");
    // The device's sound (G.726) is in the file too: the library's audio thread hands it to the live-video
    // worker, which writes it between the pictures.
    EXPECT_EQ(mp4test::probe(file, "stream=codec_name,sample_rate", "-select_streams a:0"),
              "codec_name=adpcm_g726\nsample_rate=8000\n");
    const std::string audioPackets =
        mp4test::capture("ffprobe -v error -select_streams a:0 -count_packets -show_entries stream=nb_read_packets "
                         "-of csv=p=0 '" + file + "'");
    EXPECT_GT(std::atoi(audioPackets.c_str()), 25) << audioPackets;

    // Snapshots are named in the device folder by the local time.
    const QString snap = m_cam->getSnapPictureFilePath();
    EXPECT_EQ(QFileInfo(snap).absolutePath(), QFileInfo(m_recordDir + "/" + kDid).absoluteFilePath());
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d__\\d\\d-\\d\\d-\\d\\d\\.png$").match(QFileInfo(snap).fileName()).hasMatch())
        << snap.toStdString();

    EXPECT_EQ(m_cam->stopVideo(), 1);
    EXPECT_EQ(m_cam->getStatus(CAMERA_STATUS_LIVE_VIDEO), 0);
    EXPECT_EQ(m_cam->stopVideo(), 0);
}

// A disk below the stop limit refuses the recording (and writes nothing); a free-space answer
// above it records. Rewrite on: the recording starts whatever the space.
TEST_F(CameraStreamsE2E, LowDiskRefusesRecording)
{
    ASSERT_EQ(m_cam->startVideo(), 1);
    setSetting(ZQ_SettingKey::StopWhenLessDisk, "1");
    setSetting(ZQ_SettingKey::StopWhenLessDiskValue, "100000");  // 100000 GB: every real disk is below
    EXPECT_EQ(m_cam->startRecord(1), -11);
    EXPECT_EQ(m_cam->getStatus(CAMERA_STATUS_RECORD), 0);
    EXPECT_TRUE(recordings().isEmpty());

    setSetting(ZQ_SettingKey::RewriteWhenLessDisk, "1");
    setSetting(ZQ_SettingKey::RewriteWhenLessDiskValue, "0");
    EXPECT_EQ(m_cam->startRecord(1), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_frames->count(2) >= 60; }, 15000));
    EXPECT_EQ(m_cam->stopRecord(), 1);
    const QStringList files = recordings();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith("P_")) << files[0].toStdString();
    m_cam->stopVideo();
}

// Rotation (what a full file asks for) from camsim's stream: the next file starts at the next key
// frame, both files decode cleanly and together hold the whole stretch; a disk that ran low by the
// next rotation stops the recording there.
TEST_F(CameraStreamsE2E, RotationStartsTheNextFileAtAKeyFrameAndAppliesTheLowDiskPolicy)
{
    ASSERT_EQ(m_cam->startVideo(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_frames->count(2) >= 10; }, 15000));
    ASSERT_EQ(m_cam->startRecord(3), 1);
    size_t mark = m_frames->count(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_frames->count(2) >= mark + 60; }, 15000));
    m_cam->slot_recordTimeout();
    ASSERT_TRUE(QTest::qWaitFor([&] { return recordings().size() == 2; }, 10000)) << recordings().join(",").toStdString();
    mark = m_frames->count(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_frames->count(2) >= mark + 30; }, 15000));

    setSetting(ZQ_SettingKey::StopWhenLessDisk, "1");
    setSetting(ZQ_SettingKey::StopWhenLessDiskValue, "100000");
    m_cam->slot_recordTimeout();
    EXPECT_EQ(m_cam->getStatus(CAMERA_STATUS_RECORD), 0);
    ASSERT_TRUE(waitStatus(CAMERA_STATUS_RECORD, 0));
    EXPECT_EQ(m_cam->stopRecord(), 0);

    const QStringList files = recordings();
    ASSERT_EQ(files.size(), 2);
    int packets = 0;
    for (const QString& f : files) {
        const std::string path = (m_recordDir + "/" + kDid + "/" + f).toStdString();
        EXPECT_EQ(decodeErrors(path), "") << path;
        EXPECT_NE(mp4test::capture("ffprobe -v error -select_streams v:0 -read_intervals %+#1 -show_entries "
                                   "packet=flags -of csv=p=0 '" + path + "'").find('K'), std::string::npos) << path;
        packets += std::atoi(mp4test::capture("ffprobe -v error -select_streams v:0 -count_packets -show_entries "
                                              "stream=nb_read_packets -of csv=p=0 '" + path + "'").c_str());
    }
    const std::string first = (m_recordDir + "/" + kDid + "/" + files[0]).toStdString();
    const std::string second = (m_recordDir + "/" + kDid + "/" + files[1]).toStdString();
    const double firstEnd = std::atof(mp4test::probe(first, "format=duration").substr(9).c_str());
    EXPECT_GT(firstEnd, 2.0);
    EXPECT_GT(packets, 30);  // the first file starts at the key frame after the start
    EXPECT_GT(std::atof(mp4test::probe(second, "format=duration").substr(9).c_str()), 0.5);
    m_cam->stopVideo();
}

// No audio device here: the audio worker reports sound unavailable and ends, video goes on, and
// audio can be asked for again. Talk without live video starts nothing and says so.
TEST_F(CameraStreamsE2E, SoundWithoutADeviceAndTalkWithoutVideo)
{
    // Refused by the device (0) or started nothing (-2): never reported as started.
    EXPECT_LE(m_cam->startTalk(), 0);
    EXPECT_EQ(m_cam->openTalkStream(), -2);
    EXPECT_EQ(m_cam->getStatus(CAMERA_STATUS_TALK), 0);

    ASSERT_EQ(m_cam->startVideo(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_frames->count(2) >= 5; }, 15000));
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_EQ(m_cam->startAudio(), 1) << attempt;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_cam->isSoundAvailable(); }, 5000)) << attempt;
        EXPECT_EQ(m_cam->getStatus(CAMERA_STATUS_LIVE_AUDIO), 0);
    }
    const size_t before = m_frames->count(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_frames->count(2) >= before + 10; }, 10000));
    EXPECT_EQ(m_cam->stopAudio(), 0);

    // With live video, talk opens (the microphone is missing here: it sends nothing by itself).
    EXPECT_EQ(m_cam->startTalk(), 1);
    EXPECT_TRUE(waitStatus(CAMERA_STATUS_TALK, 1));
    EXPECT_EQ(m_cam->startTalk(), 0);
    // Samples handed in as the microphone would, once the device confirmed talk, reach camsim
    // encoded (the library's framing of talk is tested with the library).
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_cam->getTalkStatus() == 0; }, 8000)) << m_cam->getTalkStatus();
    std::vector<char> pcm(3200);
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = char(i * 7);
    m_cam->slot_AudioRecordReadyReadAudioData(pcm.data(), qint64(pcm.size()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(QString::fromStdString(m_dir.file("talk.raw"))).size() > 0; },
                                8000))
        << QFileInfo(QString::fromStdString(m_dir.file("talk.raw"))).size();
    EXPECT_EQ(m_cam->stopTalk(), 1);
    EXPECT_EQ(m_cam->getStatus(CAMERA_STATUS_TALK), 0);
    EXPECT_EQ(m_cam->stopVideo(), 1);
}

// Video started the moment a camera reports its connection, from the status signal: the device's
// stream parameters (its capability answer) may not be in yet. The pictures still come, decoded,
// and the stream was opened for the device's own video kind.
TEST_F(CameraStreamsE2E, VideoStartedTheMomentTheCameraConnects)
{
    constexpr const char* kEarlyDid = "CAMERA-135792-EARLY";
    fleet::Camsim* camsim = s_fleet->addP2P(kEarlyDid);
    ASSERT_NE(camsim, nullptr) << s_fleet->error();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        if (round > 0) {
            ASSERT_TRUE(s_fleet->restart(camsim)) << s_fleet->error();
        }
        auto cam = std::make_unique<TestCamera>(p2pDevice(kEarlyDid, "admin", kPassword));
        FrameSink frames(cam.get());
        int started = -100;
        int kindAtStart = -1;
        QObject::connect(cam.get(), &ZQ_Camera::sig_cameraConnectStatusChanged, cam.get(),
                         [&](const QString&, int status, void*) {
                             if (status != CAMERA_CONNECT_OK || started != -100)
                                 return;
                             kindAtStart = int(cam->getAVParam().video_kind);
                             started = cam->startVideo();
                         });
        ASSERT_EQ(cam->connectToDevice(), 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return started != -100; }, 20000)) << camsim->output();
        EXPECT_EQ(started, 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return frames.count(2) >= 10; }, 20000))
            << "raw frames " << frames.count(1) << ", video kind at the start " << kindAtStart << "\n"
            << camsim->requests();
        for (const FrameSink::Frame& f : frames.of(2))
            EXPECT_EQ(s_pictures.count(f.data), 1u);
        EXPECT_EQ(cam->getAVParam().video_kind, 2u);
        EXPECT_EQ(cam->stopVideo(), 1);
        cam.reset();
        camsim->child->stop(SIGTERM, 3000);
    }
}

// A continuous move started the moment a camera reports its connection, before the device's
// version answer named its series: the move reaches the device and repeats while it is held (the
// repeats start once the series is known and allows them); the stop ends it.
TEST_F(CameraStreamsE2E, ContinuousMoveTheMomentTheCameraConnects)
{
    constexpr const char* kEarlyDid = "CAMERA-135793-EARLY";
    fleet::Camsim* camsim = s_fleet->addP2P(kEarlyDid);
    ASSERT_NE(camsim, nullptr) << s_fleet->error();
    auto count = [&](const std::string& what) {
        const std::string log = camsim->requests();
        int n = 0;
        for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1))
            ++n;
        return n;
    };
    auto cam = std::make_unique<TestCamera>(p2pDevice(kEarlyDid, "admin", kPassword));
    int started = -100;
    int seriesAtStart = 0;
    QObject::connect(cam.get(), &ZQ_Camera::sig_cameraConnectStatusChanged, cam.get(),
                     [&](const QString&, int status, void*) {
                         if (status != CAMERA_CONNECT_OK || started != -100)
                             return;
                         seriesAtStart = cam->cameraSeriesType();
                         started = cam->startPTZ(4, true);  // right: command 6
                     });
    ASSERT_EQ(cam->connectToDevice(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return started != -100; }, 20000)) << camsim->output();
    EXPECT_EQ(started, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return count("decoder_control.cgi?command=6&") >= 1; }, 10000))
        << camsim->requests();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cam->cameraSeriesType() != 5; }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return count("decoder_control.cgi?command=6&") >= 4; }, 10000))
        << "series at the start " << seriesAtStart << "\n" << camsim->requests();
    EXPECT_TRUE(cam->isPTZRepeating());
    EXPECT_EQ(cam->stopPTZ(), 1);
    EXPECT_FALSE(cam->isPTZRepeating());
    EXPECT_TRUE(QTest::qWaitFor([&] { return count("decoder_control.cgi?command=27&") == 1; }, 10000));
    cam.reset();
}

// Live sound on a machine without a sound device: the audio worker's sink is one that keeps its
// PCM. Per audio codec of the families (G.711 A-law at 8 kHz, AAC at 16 kHz), the sink is opened
// at the stream's rate and what it gets is 16-bit PCM of camsim's tone at that rate: the tone's
// pitch, counted in rising zero crossings, comes out as camsim made it.
TEST_F(CameraStreamsE2E, LiveSoundReachesTheSinkAsPcmOfItsRate)
{
    constexpr const char* kSoundDid = "CAMERA-135794-SOUND";
    constexpr int kToneHz = 600;
    struct Case {
        const char* family;
        int rate;
    };
    for (const Case& c : {Case{"4D05", 8000}, Case{"5803", 16000}}) {
        SCOPED_TRACE(c.family);
        // The family's sound formats as camsim's own settings give them (camsim is started with
        // the fleet's family first and this one after it: the last one counts).
        fleet::Camsim* camsim = s_fleet->addP2P(kSoundDid, {"--family", c.family, "--tone", std::to_string(kToneHz)},
                                                "aefmt0=0\naefmt1=0\naefmt2=0\naarg0=14\naarg1=14\naarg2=14\n");
        ASSERT_NE(camsim, nullptr) << s_fleet->error();
        auto cam = std::make_unique<TestCamera>(p2pDevice(kSoundDid, "admin", kPassword));
        const auto record = std::make_shared<lvtest::CapturingAudioSink::Record>();
        cam->setAudioSinkFactory(lvtest::CapturingAudioSink::Record::factory(record));
        Receiver rx(cam.get());
        ASSERT_EQ(cam->connectToDevice(), 1);
        ASSERT_TRUE(rx.waitConnect(CAMERA_CONNECT_OK, 20000)) << camsim->output();
        ASSERT_TRUE(QTest::qWaitFor([&] { return cam->getAVParam().video_kind == 2; }, 5000));

        ASSERT_EQ(cam->startVideo(), 1);
        ASSERT_EQ(cam->startAudio(), 1);
        // Two seconds of sound, the first half second left out (the decoder's start).
        const int want = c.rate * 2 * 2;
        ASSERT_TRUE(QTest::qWaitFor([&] { return record->snapshot().pcm.size() >= want; }, 20000))
            << record->snapshot().pcm.size() << " bytes\n" << camsim->requests();
        EXPECT_TRUE(cam->isSoundAvailable());
        EXPECT_EQ(cam->getStatus(CAMERA_STATUS_LIVE_AUDIO), 1);
        EXPECT_EQ(cam->stopAudio(), 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return record->snapshot().closes == 1; }, 5000));
        const lvtest::CapturingAudioSink::Capture got = record->snapshot();
        EXPECT_EQ(got.rate, c.rate);
        EXPECT_EQ(got.opens, 1);
        EXPECT_EQ(got.pcm.size() % 2, 0);

        const auto* samples = reinterpret_cast<const int16_t*>(got.pcm.constData());
        const int n = got.pcm.size() / 2;
        const int from = c.rate / 2;
        int rising = 0, peak = 0;
        for (int i = from + 1; i < n; ++i) {
            rising += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
            peak = std::max(peak, std::abs(int(samples[i])));
        }
        const double pitch = double(rising) * c.rate / double(n - from - 1);
        EXPECT_NEAR(pitch, kToneHz, kToneHz * 0.1) << rising << " rising crossings in " << n - from << " samples";
        EXPECT_GT(peak, 2000);  // a tone, not silence or noise at the bottom bits
        EXPECT_EQ(cam->stopVideo(), 1);
        cam.reset();
        camsim->child->stop(SIGTERM, 3000);
    }
}

}  // namespace

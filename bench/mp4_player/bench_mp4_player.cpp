// The local player's engine against a bare FFmpeg program on the same recordings, made at bench
// time by our MP4 writer: 720p and 1080p H.264 (x264, no B-frames, GOP 50 and 250, 25 fps) with AAC.
//   seek           seeded random target seconds: from the slider's release (pause, SeekToPos,
//                  resume, as the view does it) to the engine's first picture signal at the new
//                  position, against avformat_seek_file backwards to the same key frame plus the
//                  send/receive decode of its picture; p50 and p99 and their ratios.
//   frame by frame pacing switched off (here only): every frame of a 60 s span decoded and
//                  signalled, time per frame, against FFmpeg's send/receive decode of the span; in
//                  the YUV mode, and in the RGB mode beside FFmpeg's decode plus libswscale's RGB24.
// Both sides decode with one thread, as the engine's decoder does.
//   bench_mp4_player [--seconds 120] [--seeks 200] [--span 60] [--seed 7]
#include <QCoreApplication>
#include <QDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"
#include "playback/WMP4Player.h"
#include "tests/media_mp4/Mp4Fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

double usSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

struct Options {
    int seconds = 120;
    int seeks = 200;
    int span = 60;
    unsigned seed = 7;
};

// --- The bare FFmpeg program -----------------------------------------------------------------

class Bare {
public:
    explicit Bare(const std::string& path)
    {
        if (avformat_open_input(&m_fmt, path.c_str(), nullptr, nullptr) < 0)
            return;
        avformat_find_stream_info(m_fmt, nullptr);
        m_stream = av_find_best_stream(m_fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (m_stream < 0)
            return;
        const AVCodecParameters* par = m_fmt->streams[m_stream]->codecpar;
        const AVCodec* codec = avcodec_find_decoder(par->codec_id);
        m_dec = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(m_dec, par);
        m_dec->thread_count = 1;
        avcodec_open2(m_dec, codec, nullptr);
        m_pkt = av_packet_alloc();
        m_frame = av_frame_alloc();
        m_ok = true;
    }
    ~Bare()
    {
        av_frame_free(&m_frame);
        av_packet_free(&m_pkt);
        avcodec_free_context(&m_dec);
        avformat_close_input(&m_fmt);
        sws_freeContext(m_sws);
    }
    bool ok() const { return m_ok; }

    // Seeks backwards to the key frame at or before `seconds` and decodes its picture.
    bool seekAndDecode(int seconds)
    {
        const AVRational tb = m_fmt->streams[m_stream]->time_base;
        const int64_t ts = av_rescale_q(int64_t(seconds) * AV_TIME_BASE, AV_TIME_BASE_Q, tb);
        if (avformat_seek_file(m_fmt, m_stream, INT64_MIN, ts, ts, AVSEEK_FLAG_BACKWARD) < 0)
            return false;
        avcodec_flush_buffers(m_dec);
        return nextPicture(false);
    }
    // The next picture in decode order (optionally converted to RGB24).
    bool nextPicture(bool rgb)
    {
        for (;;) {
            const int r = avcodec_receive_frame(m_dec, m_frame);
            if (r == 0) {
                if (rgb)
                    toRgb();
                return true;
            }
            if (r != AVERROR(EAGAIN))
                return false;
            for (;;) {
                if (av_read_frame(m_fmt, m_pkt) < 0)
                    return false;
                if (m_pkt->stream_index == m_stream)
                    break;
                av_packet_unref(m_pkt);
            }
            avcodec_send_packet(m_dec, m_pkt);
            av_packet_unref(m_pkt);
        }
    }

private:
    void toRgb()
    {
        m_sws = sws_getCachedContext(m_sws, m_frame->width, m_frame->height, AVPixelFormat(m_frame->format),
                                     m_frame->width, m_frame->height, AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr,
                                     nullptr, nullptr);
        m_rgb.resize(size_t(m_frame->width) * m_frame->height * 3);
        uint8_t* dst[1] = {m_rgb.data()};
        int stride[1] = {m_frame->width * 3};
        sws_scale(m_sws, m_frame->data, m_frame->linesize, 0, m_frame->height, dst, stride);
    }

    AVFormatContext* m_fmt = nullptr;
    AVCodecContext* m_dec = nullptr;
    AVPacket* m_pkt = nullptr;
    AVFrame* m_frame = nullptr;
    SwsContext* m_sws = nullptr;
    std::vector<uint8_t> m_rgb;
    int m_stream = -1;
    bool m_ok = false;
};

// --- The engine --------------------------------------------------------------------------------

// Picture signals taken directly on the engine's thread: their stamps and arrival times.
class Pictures {
public:
    explicit Pictures(WMP4Player& engine)
    {
        auto note = [this](int ts) {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_armed) {
                m_armed = false;
                m_firstTs = ts;
                m_firstAt = Clock::now();
            }
            m_last = ts;
            m_at = Clock::now();
            ++m_count;
            if (m_count == 1)
                m_first = m_at;
            m_changed.notify_all();
        };
        QObject::connect(&engine, &WMP4Player::sig_oneFrameYUV, &engine,
                         [note](QByteArray, int, int, int, int ts) { note(ts); }, Qt::DirectConnection);
        QObject::connect(&engine, &WMP4Player::sig_oneFrameRGB24, &engine,
                         [note](QByteArray, int, int, int, int ts) { note(ts); }, Qt::DirectConnection);
    }
    // The next picture signalled is taken as the first at the new position.
    void arm()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_armed = true;
        m_firstTs = -1;
    }
    // Waits (bounded) for the first picture after arm(); its stamp and arrival time.
    bool waitFirst(int* ts, Clock::time_point* at, int ms = 10000)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const bool got = m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_firstTs >= 0; });
        *ts = m_firstTs;
        *at = m_firstAt;
        return got;
    }
    bool waitCount(int n, Clock::time_point* first, Clock::time_point* last, int ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const bool got = m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_count >= n; });
        *first = m_first;
        *last = m_at;
        return got;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_last = -1;
    bool m_armed = false;
    int m_firstTs = -1;
    Clock::time_point m_firstAt;
    int m_count = 0;
    Clock::time_point m_at;
    Clock::time_point m_first;
};

struct Recording {
    std::string name;
    int w, h, gop;
    std::string path;
};

void seekBench(const Recording& r, const Options& o)
{
    std::mt19937 rng(o.seed);
    std::uniform_int_distribution<int> pick(0, o.seconds - 2);
    std::vector<int> targets(size_t(o.seeks));
    for (int& t : targets)
        t = pick(rng);
    // The stamp of the key frame at or before second s (our writer stamps 40 ms apart from 0).
    auto keyStamp = [&](int s) { return (s * 25 / r.gop) * r.gop * 40; };

    std::vector<double> ours;
    {
        WMP4Player engine;
        Pictures pictures(engine);
        if (!engine.StartVideo(r.path.c_str())) {
            std::printf("%s: the engine did not open it\n", r.name.c_str());
            return;
        }
        Clock::time_point at;
        int ts = -1;
        pictures.waitCount(1, &at, &at, 10000);
        for (int s : targets) {
            // As the view's slider does it: the press pauses; the release seeks and resumes.
            engine.Pause(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            pictures.arm();
            const auto t0 = Clock::now();
            engine.SeekToPos(s);
            engine.Pause(false);
            // The reader gives a stamp of 0 as 1.
            const int key = keyStamp(s);
            if (!pictures.waitFirst(&ts, &at) || (ts != key && !(key == 0 && ts == 1))) {
                std::printf("%s: the first picture after the seek to %d s is stamped %d, not %d\n", r.name.c_str(),
                            s, ts, key);
                continue;
            }
            ours.push_back(std::chrono::duration<double, std::micro>(at - t0).count());
        }
        engine.StopVideo();
    }
    std::vector<double> bare;
    Bare ff(r.path);
    for (int s : targets) {
        const auto t0 = Clock::now();
        if (ff.seekAndDecode(s))
            bare.push_back(usSince(t0));
    }
    const double p50 = percentile(ours, 0.5), p99 = percentile(ours, 0.99);
    const double b50 = percentile(bare, 0.5), b99 = percentile(bare, 0.99);
    std::printf("%-16s seek   engine p50 %7.2f ms p99 %7.2f ms | FFmpeg p50 %7.2f ms p99 %7.2f ms | ratio p50 %.2f "
                "(target <= 1.2) p99 %.2f (target <= 1.5)\n",
                r.name.c_str(), p50 / 1000, p99 / 1000, b50 / 1000, b99 / 1000, p50 / b50, p99 / b99);
}

double engineFrameUs(const Recording& r, int frames, bool rgb)
{
    ZQ_AppManager::Instance()->setVideoDisplayMode(rgb ? 1 : 0);
    WMP4Player engine;
    engine.setPaceWait([](int, const std::function<bool()>&) {});  // pacing off: here only
    Pictures pictures(engine);
    const auto t0 = Clock::now();
    if (!engine.StartVideo(r.path.c_str()))
        return -1;
    Clock::time_point first, last;
    const bool got = pictures.waitCount(frames, &first, &last, 600000);
    engine.StopVideo();
    ZQ_AppManager::Instance()->setVideoDisplayMode(0);
    if (!got)
        return -1;
    return std::chrono::duration<double, std::micro>(last - t0).count() / frames;
}

double bareFrameUs(const Recording& r, int frames, bool rgb)
{
    const auto t0 = Clock::now();
    Bare ff(r.path);
    for (int i = 0; i < frames; ++i)
        if (!ff.nextPicture(rgb))
            return -1;
    return usSince(t0) / frames;
}

void frameBench(const Recording& r, const Options& o)
{
    const int frames = o.span * 25;
    // Best of three runs each, alternating, so neither side gets a warmer cache.
    double ours = 1e30, bare = 1e30, oursRgb = 1e30, bareRgb = 1e30;
    for (int i = 0; i < 3; ++i) {
        ours = std::min(ours, engineFrameUs(r, frames, false));
        bare = std::min(bare, bareFrameUs(r, frames, false));
        oursRgb = std::min(oursRgb, engineFrameUs(r, frames, true));
        bareRgb = std::min(bareRgb, bareFrameUs(r, frames, true));
    }
    std::printf("%-16s frames YUV engine %7.3f ms/frame | FFmpeg decode %7.3f ms/frame | ratio %.3f (target <= 1.10)\n",
                r.name.c_str(), ours / 1000, bare / 1000, ours / bare);
    std::printf("%-16s frames RGB engine %7.3f ms/frame | FFmpeg decode + libswscale %7.3f ms/frame | ratio %.3f\n",
                r.name.c_str(), oursRgb / 1000, bareRgb / 1000, oursRgb / bareRgb);
}

}  // namespace

int main(int argc, char** argv)
{
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string k = argv[i];
        if (k == "--seconds")
            o.seconds = std::atoi(argv[i + 1]);
        else if (k == "--seeks")
            o.seeks = std::atoi(argv[i + 1]);
        else if (k == "--span")
            o.span = std::atoi(argv[i + 1]);
        else if (k == "--seed")
            o.seed = unsigned(std::atoi(argv[i + 1]));
    }
    o.span = std::min(o.span, o.seconds - 1);
    mp4test::TempDir dir;
    // The hub (display mode) in a program folder of the bench's own.
    QDir().mkpath(QString::fromStdString(dir.file("app/Data")));
    QDir().mkpath(QString::fromStdString(dir.file("app/Res/files")));
    ZQ_Utils::SetAppRootPath(QString::fromStdString(dir.file("app")));
    QCoreApplication app(argc, argv);
    av_log_set_level(AV_LOG_ERROR);

    std::vector<Recording> recs;
    for (int h : {720, 1080})
        for (int gop : {50, 250}) {
            Recording r{std::to_string(h) + "p GOP " + std::to_string(gop), h * 16 / 9, h, gop, ""};
            r.path = dir.file(std::to_string(h) + "_" + std::to_string(gop) + ".mp4");
            std::printf("making %s, %d s ...\n", r.name.c_str(), o.seconds);
            std::fflush(stdout);
            auto video = mp4test::videoFrames(dir, "clip" + std::to_string(h) + "_" + std::to_string(gop), r.w, r.h,
                                              o.seconds * 25, "", 0, gop);
            auto audio = mp4test::aacFrames(dir, 16000, 1, o.seconds, 0);
            const auto w = mp4test::writeRecording(r.path, mp4test::interleave(video, audio), VXMP4_AUDIO_AAC, 16000,
                                                   1, r.w, r.h);
            std::remove(dir.file("clip" + std::to_string(h) + "_" + std::to_string(gop) + ".h264").c_str());
            if (video.empty() || w.open != 0 || w.close != 0) {
                std::printf("could not make %s\n", r.name.c_str());
                return 1;
            }
            recs.push_back(r);
        }
    std::printf("seek: %d seeded targets (seed %u); frame by frame: %d s span\n", o.seeks, o.seed, o.span);
    for (const Recording& r : recs)
        seekBench(r, o);
    for (const Recording& r : recs)
        frameBench(r, o);
    return 0;
}

#pragma once
// Recordings for the local player's tests, made at test time in a temporary folder: by our MP4
// writer from FFmpeg-made H.264 and audio frames, and by the ffmpeg program; FFmpeg's decode of a
// recording's pictures and sound to compare with what the player hands on. Any test program of
// this folder may include it.
#include <QByteArray>
#include <QImage>

#include <cmath>
#include <cstring>
#include <cstdint>
#include <string>
#include <vector>

#include "media/VX_VideoCodec/VXVideoCodec.h"
#include "media_mp4/Mp4Fixture.h"

namespace playtest {

using mp4test::Frame;

// An H.264 recording by our writer: count frames of w x h at 25 fps (stamps 40 ms apart from
// base), a key frame every gop frames, with an AAC tone (16 kHz mono) when aac is set.
inline bool writeH264(const mp4test::TempDir& dir, const std::string& path, int w, int h, int count, int gop,
                      bool aac, uint32_t base = 100000)
{
    auto video = mp4test::videoFrames(dir, "clip_" + std::to_string(w) + "x" + std::to_string(h) + "_" +
                                               std::to_string(count) + "_" + std::to_string(gop),
                                      w, h, count, "", base, gop);
    if (video.empty())
        return false;
    std::vector<Frame> all = video;
    if (aac) {
        auto audio = mp4test::aacFrames(dir, 16000, 1, count / 25.0, base);
        if (audio.empty())
            return false;
        all = mp4test::interleave(video, audio);
    }
    const auto r = mp4test::writeRecording(path, all, aac ? VXMP4_AUDIO_AAC : VXMP4_AUDIO_NONE, aac ? 16000 : 0,
                                           aac ? 1 : 0, w, h);
    return r.open == 0 && r.close == 0;
}

// ffmpeg's program on a test pattern (testsrc2 at 25 fps, a 440 Hz tone), with the given codec
// and container arguments.
inline bool ffmpegRecording(const std::string& path, int w, int h, double seconds, const std::string& codecs)
{
    char cmd[1024];
    std::snprintf(cmd, sizeof cmd,
                  "ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=%dx%d:rate=25 -f lavfi -i "
                  "sine=frequency=440:sample_rate=8000 -t %.2f %s '%s'",
                  w, h, seconds, codecs.c_str(), path.c_str());
    return lvtest::run(cmd);
}

// FFmpeg's decode of every picture of the file's video, as planar yuv420p, one entry a picture.
inline std::vector<QByteArray> ffmpegPictures(const mp4test::TempDir& dir, const std::string& file, int w, int h)
{
    const std::string raw = dir.file("pictures.yuv");
    std::vector<QByteArray> out;
    if (!lvtest::run("ffmpeg -nostdin -v error -y -threads 1 -i '" + file +
                     "' -map 0:v -vsync passthrough -pix_fmt yuv420p -f rawvideo '" + raw + "'"))
        return out;
    const auto bytes = lvtest::readFile(raw);
    const size_t one = size_t(w) * size_t(h) * 3 / 2;
    for (size_t pos = 0; one > 0 && pos + one <= bytes.size(); pos += one)
        out.emplace_back(reinterpret_cast<const char*>(bytes.data() + pos), int(one));
    return out;
}

// FFmpeg's decode of the file's first audio track as 16-bit mono PCM at its own rate.
inline QByteArray ffmpegSound(const mp4test::TempDir& dir, const std::string& file)
{
    const std::string raw = dir.file("sound.pcm");
    if (!lvtest::run("ffmpeg -nostdin -v error -y -i '" + file + "' -map 0:a -ac 1 -f s16le -acodec pcm_s16le '" +
                     raw + "'"))
        return QByteArray();
    const auto bytes = lvtest::readFile(raw);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

// The best signal-to-noise ratio (dB) of test against ref over shifts of test by -maxLag..maxLag
// samples, over the samples both cover.
inline double bestSnrDb(const QByteArray& refBytes, const QByteArray& testBytes, int maxLag)
{
    const auto* ref = reinterpret_cast<const int16_t*>(refBytes.constData());
    const auto* test = reinterpret_cast<const int16_t*>(testBytes.constData());
    const long nr = refBytes.size() / 2;
    const long nt = testBytes.size() / 2;
    double best = -1000;
    for (long lag = -maxLag; lag <= maxLag; ++lag) {
        double sig = 0;
        double noise = 0;
        for (long i = 0; i < nr; ++i) {
            const long j = i + lag;
            if (j < 0 || j >= nt)
                continue;
            sig += double(ref[i]) * ref[i];
            const double d = double(test[j]) - ref[i];
            noise += d * d;
        }
        if (sig <= 0)
            continue;
        const double snr = noise <= 0 ? 200.0 : 10 * std::log10(sig / noise);
        best = std::max(best, snr);
    }
    return best;
}

// The kind and stamp of every frame the reader gives, in file order, from the start or from a
// seek to `seekSeconds` (at most `limit` frames).
struct ReadFrame {
    uint32_t kind = 0;
    uint32_t ts = 0;
};
inline std::vector<ReadFrame> readerFrames(const std::string& path, int seekSeconds = -1, size_t limit = 100000)
{
    std::vector<ReadFrame> out;
    void* rd = nullptr;
    VXMP4Read_Create(&rd);
    if (VXMP4Read_OpenMp4File(rd, path.c_str(), nullptr) == 0) {
        if (seekSeconds >= 0)
            VXMP4Read_SetBeginPos(rd, seekSeconds);
        std::vector<uint8_t> buf(3 << 20);
        while (out.size() < limit) {
            const int r = VXMP4Read_ReadOneFrame(rd, buf.data(), unsigned(buf.size()));
            if (r == -4 || r == -5)
                continue;
            if (r != 0)
                break;
            tag_stStreamHead h{};
            StreamHead_Read(buf.data(), buf.size(), &h);
            if (h.nCodecID == 0 && h.nPayloadLen == 0)
                continue;
            out.push_back({h.nCodecID, h.nTimeStamp});
        }
    }
    VXMP4Read_Destroy(&rd);
    return out;
}

// A planar YUV 4:2:0 picture in RGB24 by the media library's conversion (null on failure).
inline QImage rgbOf(const QByteArray& yuv, int w, int h)
{
    QByteArray rgb(w * h * 3, 0);
    unsigned long n = rgb.size();
    if (VXVideo_YUV420toRGB24(reinterpret_cast<const uint8_t*>(yuv.constData()), yuv.size(),
                              reinterpret_cast<uint8_t*>(rgb.data()), &n, w, h) != 1)
        return QImage();
    QImage out(w, h, QImage::Format_RGB888);
    for (int row = 0; row < h; ++row)
        memcpy(out.scanLine(row), rgb.constData() + row * w * 3, size_t(w) * 3);
    return out;
}

// The largest difference of one colour byte between two RGB24 pictures of one size (-1: sizes
// differ).
inline int maxRgbDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 3; ++i)
            worst = std::max(worst, std::abs(int(p[i]) - int(q[i])));
    }
    return worst;
}

}  // namespace playtest

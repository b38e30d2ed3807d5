#pragma once
// Recording fixtures: H.264 clips and audio frames made by the ffmpeg program in a temporary
// folder, a frame list written through VXMP4_* and read back through VXMP4Read_*, and ffprobe's
// view of a file.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/VX_StreamHead.h"
#include "media/VX_AudioCodec/AdtsFrame.h"
#include "media/VX_MP4/VXMP4.h"
#include "media_video/VideoFixture.h"

namespace mp4test {

using vxtest::TempDir;

struct Frame {
    bool video = true;
    std::vector<uint8_t> data;
    uint32_t ts = 0;
    bool key = false;
    uint32_t kind = 0; // as read back
};

// Every start code as 00 00 00 01: the form in which the reader hands H.264 out.
inline std::vector<uint8_t> canonical(const std::vector<uint8_t>& f)
{
    std::vector<uint8_t> out;
    out.reserve(f.size() + 16);
    for (const auto& n : vxtest::splitNals(f)) {
        const size_t body = n.start + (f[n.start + 2] == 1 ? 3 : 4);
        out.insert(out.end(), {0, 0, 0, 1});
        out.insert(out.end(), f.begin() + static_cast<long>(body), f.begin() + static_cast<long>(n.end));
    }
    return out;
}

inline bool hasIdr(const std::vector<uint8_t>& f)
{
    for (const auto& n : vxtest::splitNals(f))
        if (n.type == 5)
            return true;
    return false;
}

// Access units of an x264 clip (4-byte start codes), stamped every 40 ms from base.
inline std::vector<Frame> videoFrames(const TempDir& dir, const std::string& name, int w, int h, int count,
                                      const std::string& x264 = "", uint32_t base = 100000, int gop = 50)
{
    const std::string file = dir.file(name + ".h264");
    std::string extra = "-pix_fmt yuv420p -g " + std::to_string(gop);
    if (!x264.empty())
        extra += " -x264-params " + x264;
    std::vector<Frame> frames;
    if (!vxtest::makeClip(file, w, h, count, extra))
        return frames;
    uint32_t ts = base;
    for (auto& au : vxtest::splitAccessUnits(vxtest::readFile(file))) {
        Frame f;
        f.data = canonical(au);
        f.key = hasIdr(au);
        f.ts = ts;
        ts += 40;
        frames.push_back(std::move(f));
    }
    return frames;
}

// AAC frames (with their ADTS headers) of a tone, stamped by their sample count from base.
inline std::vector<Frame> aacFrames(const TempDir& dir, int rate, int channels, double seconds, uint32_t base)
{
    const std::string file = dir.file("tone_" + std::to_string(rate) + "_" + std::to_string(channels) + ".aac");
    char cmd[512];
    std::snprintf(cmd, sizeof(cmd),
                  "ffmpeg -nostdin -v error -y -f lavfi -i sine=frequency=440:sample_rate=%d:duration=%.2f "
                  "-ac %d -c:a aac -b:a 32k -f adts '%s'",
                  rate, seconds, channels, file.c_str());
    std::vector<Frame> frames;
    if (!vxtest::run(cmd))
        return frames;
    const auto bytes = vxtest::readFile(file);
    size_t pos = 0;
    int64_t samples = 0;
    while (pos < bytes.size()) {
        const AdtsScan s = adtsScan(bytes.data() + pos, bytes.size() - pos, 8192);
        if (s.kind != AdtsScan::Frame)
            break;
        Frame f;
        f.video = false;
        f.data.assign(bytes.begin() + static_cast<long>(pos), bytes.begin() + static_cast<long>(pos + s.length));
        f.ts = base + static_cast<uint32_t>(samples * 1000 / rate);
        samples += 1024;
        pos += s.length;
        frames.push_back(std::move(f));
    }
    return frames;
}

// Raw audio bytes made by ffmpeg (codec and muxer arguments), cut into frames of frameBytes,
// stamped msPerFrame apart from base.
inline std::vector<Frame> rawAudioFrames(const TempDir& dir, const std::string& args, const std::string& name,
                                         size_t frameBytes, uint32_t msPerFrame, uint32_t base, double seconds)
{
    const std::string file = dir.file(name);
    char cmd[512];
    std::snprintf(cmd, sizeof(cmd),
                  "ffmpeg -nostdin -v error -y -f lavfi -i sine=frequency=440:sample_rate=8000:duration=%.2f "
                  "%s '%s'",
                  seconds, args.c_str(), file.c_str());
    std::vector<Frame> frames;
    if (!vxtest::run(cmd))
        return frames;
    const auto bytes = vxtest::readFile(file);
    uint32_t ts = base;
    for (size_t pos = 0; pos + frameBytes <= bytes.size(); pos += frameBytes) {
        Frame f;
        f.video = false;
        f.data.assign(bytes.begin() + static_cast<long>(pos), bytes.begin() + static_cast<long>(pos + frameBytes));
        f.ts = ts;
        ts += msPerFrame;
        frames.push_back(std::move(f));
    }
    return frames;
}

// Pictures of a test pattern as Motion JPEG frames (one JPEG each).
inline std::vector<Frame> jpegFrames(const TempDir& dir, int count)
{
    const std::string file = dir.file("pattern.mjpeg");
    std::vector<Frame> frames;
    if (!vxtest::run("ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=96x64:rate=25 -frames:v " +
                     std::to_string(count) + " -pix_fmt yuvj420p -c:v mjpeg -f mjpeg '" + file + "'"))
        return frames;
    const auto b = vxtest::readFile(file);
    size_t start = 0;
    for (size_t i = 0; i + 1 < b.size(); ++i) {
        if (b[i] == 0xFF && b[i + 1] == 0xD9) { // end of image: no such pair inside coded data
            Frame f;
            f.data.assign(b.begin() + static_cast<long>(start), b.begin() + static_cast<long>(i + 2));
            f.key = true;
            f.ts = 1000 + 40 * static_cast<uint32_t>(frames.size());
            frames.push_back(std::move(f));
            start = i + 2;
        }
    }
    return frames;
}

// Video and audio frames in time-stamp order (video first on a tie), as a camera delivers them.
inline std::vector<Frame> interleave(const std::vector<Frame>& video, const std::vector<Frame>& audio)
{
    std::vector<Frame> all(video);
    all.insert(all.end(), audio.begin(), audio.end());
    std::stable_sort(all.begin(), all.end(), [](const Frame& a, const Frame& b) {
        return a.ts < b.ts || (a.ts == b.ts && a.video && !b.video);
    });
    return all;
}

struct WriteResult {
    int open = 0;
    std::vector<int> results; // one per frame
    int close = 0;
};

inline WriteResult writeRecording(const std::string& path, const std::vector<Frame>& frames, int audioType,
                                  int rate, int channels, int w = 0, int h = 0, int videoCodec = 2)
{
    WriteResult r;
    void* mp4 = nullptr;
    VXMP4_Create(&mp4);
    r.open = VXMP4_OpenMp4File(mp4, path.c_str(), w, h, videoCodec, rate, channels, audioType);
    for (const auto& f : frames)
        r.results.push_back(f.video ? VXMP4_AddVideoFrame(mp4, f.data.data(), static_cast<int>(f.data.size()), f.ts,
                                                          f.key ? 1 : 0)
                                    : VXMP4_AddAudioFrame(mp4, f.data.data(), static_cast<int>(f.data.size()), f.ts));
    r.close = VXMP4_CloseMp4File(mp4);
    VXMP4_Destroy(&mp4);
    return r;
}

struct ReadResult {
    int open = 0;
    stVX_MP4_FILE_INFO info{};
    std::vector<Frame> video;
    std::vector<Frame> audio;
    int last = 0; // the result that ended the reading
};

inline ReadResult readRecording(const std::string& path, uint32_t bufSize = 3 << 20)
{
    ReadResult r;
    void* rd = nullptr;
    VXMP4Read_Create(&rd);
    r.open = VXMP4Read_OpenMp4File(rd, path.c_str(), &r.info);
    if (r.open == 0) {
        std::vector<uint8_t> buf(bufSize);
        for (int i = 0; i < 100000; ++i) {
            r.last = VXMP4Read_ReadOneFrame(rd, buf.data(), bufSize);
            if (r.last == -4 || r.last == -5)
                continue;
            if (r.last != 0)
                break;
            tag_stStreamHead h{};
            StreamHead_Read(buf.data(), buf.size(), &h);
            if (h.nPayloadLen == 0 && h.nCodecID == 0)
                continue;
            Frame f;
            f.kind = h.nCodecID;
            f.video = h.nCodecID < 256;
            f.ts = h.nTimeStamp;
            f.key = h.nFrameType == 0;
            f.data.assign(buf.begin() + 24, buf.begin() + 24 + static_cast<long>(h.nPayloadLen));
            (f.video ? r.video : r.audio).push_back(std::move(f));
        }
        VXMP4Read_CloseMp4File(rd);
    }
    VXMP4Read_Destroy(&rd);
    return r;
}

// Output of a command (stdout only).
inline std::string capture(const std::string& cmd)
{
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), p)) > 0)
        out.append(buf, n);
    pclose(p);
    return out;
}

// ffprobe's flat key=value output for the given -show_entries of a file.
inline std::string probe(const std::string& file, const std::string& entries, const std::string& extra = "")
{
    return capture("ffprobe -v error " + extra + " -of default=noprint_wrappers=1 -show_entries " + entries +
                   " '" + file + "'");
}

// What `ffmpeg -v error` says while decoding the whole file; empty when it decodes cleanly.
inline std::string decodeErrors(const std::string& file)
{
    return capture("ffmpeg -nostdin -v error -i '" + file + "' -f null - 2>&1");
}

} // namespace mp4test

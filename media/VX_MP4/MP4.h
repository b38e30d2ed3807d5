#pragma once
// The recording writer behind VXMP4_*: camera frames (H.264 or Motion JPEG video, optionally one of
// the four camera audio formats) remuxed without re-encoding into an MP4 file (H.264 with no audio
// or with AAC) or a MOV file (every other combination) by FFmpeg's mov/mp4 muxer.
//
// Every public call takes the writer's own mutex; one writer may be fed from several threads.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "media/VX_MP4/Mp4Finish.h"
#include "media/VX_MP4/Mp4Syntax.h"
#include "media/VX_MP4/Mp4Timeline.h"

struct AVFormatContext;
struct AVStream;
struct AVPacket;

class MP4 {
public:
    MP4();
    // Finishes a file still open, as CloseMp4File does: a recording is never left without its index.
    ~MP4();
    MP4(const MP4&) = delete;
    MP4& operator=(const MP4&) = delete;

    // Prepares a new file (nothing on disk until the first video frame). A file still open in this
    // writer is finished first. 0; -1 null path or negative size; -2 video codec outside 1..259;
    // -3 audio type above 0 other than 256..259, or such audio without a positive rate and
    // channel count.
    int OpenMp4File(const char* path, int width, int height, int videoCodec, int sampleRate, int channels,
                    int audioType);
    // 0, or -1 first H.264 frame without SPS and PPS (the next key frame may start the file) /
    // Motion JPEG output failed to open; -2 H.264 output failed to open / Motion JPEG header failed;
    // -3 H.264 header failed; -6 not open; AVERROR(EINVAL) no data; another negative: the muxer's
    // error. An output or header failure ends the recording (nothing left on disk): it is reported
    // by that one call, and later frames get -6.
    int AddVideoFrame(const uint8_t* data, int length, uint32_t timestamp, int isKey);
    // 0, or -2 no file prepared; -3 time stamp before the first video frame; -4 no video frame yet;
    // -5 no audio stream; -6 not open; AVERROR(EINVAL) no data; another negative: the muxer's error.
    int AddAudioFrame(const uint8_t* data, int length, uint32_t timestamp);
    // Finishes the file (or removes nothing-yet files: none exists before the first video frame).
    // 0; -2 writing the index or closing the output failed.
    int CloseMp4File();

    // Width and height from the SPS at the start of a key frame (no handle needed). See H264Probe.
    static int PreGetWHFromIFrame(const uint8_t* data, int length, int* wh, int count);
    // Width and height by a trial decode of a whole key frame.
    static int GetWHDecodeIFrame(const uint8_t* data, int length, int* wh, int count);

private:
    int buildLocked(); // a fresh output context from the fields below
    int closeLocked();
    int startH264Locked(const uint8_t* data, int length);
    int startMjpegLocked();
    int writePacketLocked(AVStream* st, int64_t pts, int64_t duration, bool key);
    int64_t audioSamples(size_t bytes) const; // samples in an audio frame of that many bytes
    void releaseLocked();

    std::mutex m_mutex;
    // --- Guarded by m_mutex.
    AVFormatContext* m_fmt = nullptr; // owned from open to close
    AVStream* m_video = nullptr;      // owned by m_fmt
    AVStream* m_audio = nullptr;      // owned by m_fmt; null without audio
    AVPacket* m_pkt = nullptr;        // owned; reused for every frame
    bool m_open = false;
    bool m_outputOpened = false;      // this writer created the file
    bool m_headerWritten = false;
    bool m_mjpeg = false;
    bool m_aac = false;
    int m_width = 0;
    int m_height = 0;
    int m_sampleRate = 0;
    int m_channels = 0;
    int m_audioType = 0; // 0, or 256..259
    std::string m_path;
    mp4::ParameterSets m_params;      // the decoder configuration of the file (H.264)
    Mp4Timeline m_timeline;
    int64_t m_lastVideoPts = 0;
    std::vector<Mp4PacketNote> m_notes; // every packet the muxer took: the index built at close
};

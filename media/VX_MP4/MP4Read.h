#pragma once
// The recording reader behind VXMP4Read_*: opens an MP4 or MOV file with FFmpeg's demuxer, reports
// its format and hands out its frames one at a time as a 24-byte frame head (tag_stStreamHead)
// followed by data the decoders take directly: H.264 in Annex B form with the parameter sets in
// front of every key frame, AAC behind an ADTS header that states the track's own rate and
// channels, other codecs as stored.
//
// One thread reads at a time; only the start position may be set from another thread.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "media/VX_MP4/Mp4Syntax.h"
#include "media/VX_MP4/VXMP4.h"

struct AVFormatContext;
struct AVPacket;

class MP4Read {
public:
    MP4Read();
    ~MP4Read(); // closes a file still open
    MP4Read(const MP4Read&) = delete;
    MP4Read& operator=(const MP4Read&) = delete;

    // 0; -1 null path; -2 the file would not open as MP4 or MOV; -3 neither video nor audio.
    int OpenMp4File(const char* path, stVX_MP4_FILE_INFO* info);
    // 0 a frame (or an all-zero head for a packet of another stream); -1 buffer under 0x60000
    // bytes; -2 not open; -3 end of file or read error; -4 the frame does not fit the buffer;
    // -5 a damaged frame. After -4 and -5 the frame is skipped and the next read goes on.
    int ReadOneFrame(uint8_t* buffer, uint32_t size);
    // Seeks to the key frame at or before `seconds` at the next read. -2 when not open.
    int SetBeginPos(int seconds);
    int CloseMp4File();

    static constexpr uint32_t kMinBuffer = 0x60000;

private:
    int readVideo(uint8_t* buffer, uint32_t size);
    int readAudio(uint8_t* buffer, uint32_t size);

    // --- Reading thread only.
    std::string m_path;
    int m_videoIndex = -1;
    int m_audioIndex = -1;
    uint32_t m_videoKind = 0;
    uint32_t m_audioKind = 0;
    bool m_h264AnnexB = false;    // samples already in Annex B form (no avcC in the file)
    mp4::AvcConfig m_avc;         // parameter sets and length size of the H.264 track
    mp4::AdtsTemplate m_adts;     // ADTS header of the AAC track
    AVFormatContext* m_input = nullptr; // owned while open
    AVPacket* m_pkt = nullptr;          // owned; reused for every read
    // --- Set by the user-interface thread, taken by the reading thread.
    std::atomic<int> m_startPos{-1};
    // --- Written by the reading thread (open, close), read by SetBeginPos on any thread.
    std::atomic<bool> m_open{false};
};

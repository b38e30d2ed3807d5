#pragma once
// camsim's media: live H.264 on data channel 1, audio in the family's codec on channel 2, SD-card
// playback of the files in its SD folder (source 1, then an end marker), alarm events on channel
// 5 when camsim gets SIGUSR1, and the talk frames of channel 3 recorded to a file.
//
// The live video is an H.264 elementary stream made with FFmpeg (x264, no B-frames) from a test
// card of the given size and rate, or the H.264 file given with --video; it is cut into access
// units and sent in a loop, one frame per 1/fps, each frame's number in head bytes 12-15.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CamOptions.h"
#include "CgiAnswer.h"
#include "RequestLog.h"

struct MediaFrame {
    std::string bytes;  // the access unit with its start codes
    bool key = false;
};

// Cuts an Annex B elementary stream into access units (at access unit delimiters, parameter
// sets after a picture, and first slices of a new picture).
std::vector<MediaFrame> SplitAccessUnits(const std::string& es);

// Audio codecs camsim sends, by their device number (6 ADPCM, 10 G.726, 11 G.711 A-law, 12 AAC).
// The codec of a family unless --audio chose one.
uint8_t AudioCodecFor(const CamOptions& o);
// The first count frames camsim sends in codec: a tone of toneHz encoded with the project's own
// codecs, the same every time. Empty for an unknown codec.
std::vector<std::string> MakeAudioFrames(uint8_t codec, int count, int toneHz = 440);
// The sample rate of camsim's audio in codec (AAC 16000, the others 8000).
int AudioRate(uint8_t codec);

// Makes the live video (once per process): the --video file, or FFmpeg's test card. False with a
// message on standard error when it cannot.
bool PrepareLiveVideo(const CamOptions& o);
const std::vector<MediaFrame>& LiveVideoFrames();

// Counts SIGUSR1 (alarm events on command).
void InstallAlarmSignal();
// How many SIGUSR1 camsim has had so far.
int AlarmSignalCount();

class MediaStreams {
public:
    MediaStreams(const CamOptions& o, int handle, RequestLog& log);
    ~MediaStreams();
    MediaStreams(const MediaStreams&) = delete;
    MediaStreams& operator=(const MediaStreams&) = delete;

    // A request of the media (live stream, audio, talk, SD playback). True when it was one of
    // those that the media answers itself (replies appended); false for the others, which the
    // CGI answers handle (an SD playback start is also noted here and starts after its answer).
    bool onRequest(const CgiRequest& req, std::vector<CgiReply>* replies);
    // Called after the answers of a request went out; an SD playback start noted by onRequest
    // plays only when its answer said result 0 (playbackStarted), else it is forgotten.
    void afterAnswer(bool playbackStarted);

private:
    void videoLoop();
    void audioLoop();
    void alarmLoop();
    void talkLoop();
    void playbackLoop(std::string path, int startSecond);
    bool writeAll(uint8_t channel, const std::string& bytes, const std::atomic<bool>& run);
    void stopThread(std::thread& t, std::atomic<bool>& run);

    const CamOptions& m_opt;
    const int m_handle;
    RequestLog& m_log;
    std::atomic<bool> m_end{false};
    std::atomic<bool> m_videoRun{false}, m_audioRun{false}, m_playRun{false}, m_talkRun{false};
    std::thread m_video, m_audio, m_alarm, m_talk, m_play;
    std::string m_pendingPlayback;  // an SD playback start waiting for its answer to go out
    int m_pendingBpos = 0;          // its second to start at
    std::mutex m_talkFileLock;
};

/*
 * Produces the media side of a session: live video, audio, alarms, received talk and playback,
 * each in its own thread on a channel of one P2P handle. onRequest starts and stops the threads,
 * and the loops send through writeAll, which waits while the link is behind. Each thread ends on
 * its run flag or on m_end, and is joined before its std::thread is used again. The live pictures
 * are made once for the process and shared by all sessions, so PrepareLiveVideo has to succeed
 * before LiveVideoFrames is used.
 */
#include "MediaStreams.h"

#include <errno.h>
#include <fcntl.h>
#include <math.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "base/WireBytes.h"
#include "devicesdk/channel/VX_CommandCodec.h"
#include "devicesdk/channel/VX_MediaFrames.h"
#include "media/VX_AudioCodec/VXAudio.h"
#include "p2p/ViruApi.h"

using vxmedia::AvHead;

namespace {

// Only counted in the handler, since little else is allowed there. Each session compares the count
// with its own and sends the difference, so one signal reaches every open session.
std::atomic<int> gAlarmSignals{0};
void onAlarmSignal(int) { gAlarmSignals++; }

// Guards gVideo and gVideoReady. After the one run they are only read, which is why the sessions
// need no lock.
std::once_flag gVideoOnce;
bool gVideoReady = false;
std::vector<MediaFrame> gVideo;

// How many bytes may wait unacknowledged on a media channel before camsim waits: a slow link
// holds the camera back instead of growing its queue without end.
constexpr uint32_t kSendBacklog = 1u << 20;
// The channel byte of a head when the caller names no channel; only a recorder's video does.
constexpr uint8_t kByte27 = 5;

uint64_t wallMs()
{
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    return uint64_t(tv.tv_sec) * 1000u + uint64_t(tv.tv_usec) / 1000u;
}

std::string readFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs a program with its arguments (no shell) and waits for it. True on exit status 0.
bool runProgram(const std::vector<std::string>& args)
{
    // execvp takes writable pointers, so they point into a copy that must not be resized
    // afterwards. All of it is built before fork: other threads are running, and an allocation in
    // the child could wait for a lock that no thread there will release.
    std::vector<char*> argv;
    std::vector<std::string> copy = args;
    for (std::string& a : copy)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        const int n = open("/dev/null", O_RDWR);
        if (n >= 0) {
            dup2(n, 0);
            dup2(n, 1);
            dup2(n, 2);
        }
        execvp(argv[0], argv.data());
        // Leaves without running the parent's exit handlers or flushing its buffers a second time.
        // As 127 is not 0, a program that cannot be started counts as failed.
        _exit(127);
    }
    int st = 0;
    // InstallAlarmSignal sets no restart flag, so an alarm signal can interrupt this wait while
    // ffmpeg is still working.
    while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

bool endsWith(const std::string& s, const char* tail)
{
    const size_t n = strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// Start code positions: offset of each NAL unit's first byte after 00 00 01.
struct Nal {
    size_t start;  // of its start code
    size_t body;   // of its header byte
};

// Finds three-byte start codes and counts a zero in front as part of them. In 00 00 00 01 67 the
// match is at 1, so start is 0 and body is 4. A start code at the very end gives a body equal to
// the size, which the caller has to check before reading.
std::vector<Nal> findNals(const std::string& es)
{
    std::vector<Nal> nals;
    const auto* p = reinterpret_cast<const uint8_t*>(es.data());
    for (size_t i = 0; i + 3 <= es.size(); ++i) {
        if (p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 1) {
            const size_t start = (i > 0 && p[i - 1] == 0) ? i - 1 : i;
            nals.push_back({start, i + 3});
            i += 2;
        }
    }
    return nals;
}

// stampMs: the capture time in milliseconds since 1970 (0: now).
std::string makeAvHead(uint8_t type, uint32_t len, uint8_t source, uint32_t number, uint8_t audioFormat,
    uint8_t channel = kByte27, uint64_t stampMs = 0)
{
    AvHead h;
    h.startCode = vxmedia::kStartCode;
    h.type = type;
    uint64_t now = stampMs ? stampMs : wallMs();
    if (now % 1000 == 0)
        ++now;  // a frame whose milliseconds are 0 would be read as a whole count of milliseconds
    // The time is split into whole seconds and the rest: 2000 is first raised to 2001 and then
    // gives second 2 and millisecond 1.
    h.ms = uint16_t(now % 1000);
    h.sectime = uint32_t(now / 1000);
    h.word12 = number;
    h.len = len;
    h.source = source;
    h.connected = 1;
    h.live = 1;
    h.audioFormat = audioFormat;
    h.byte27 = channel;
    std::string out(vxmedia::kAvHeadSize, '\0');
    vxmedia::WriteAvHead(h, reinterpret_cast<uint8_t*>(&out[0]));
    return out;
}

}  // namespace

// Groups NAL units into pictures. Parameter sets stay with the picture that follows them, so the
// types 9 7 8 5 9 1 give two frames, the first a key frame with its parameter sets in front.
// Groups without a picture are dropped.
std::vector<MediaFrame> SplitAccessUnits(const std::string& es)
{
    std::vector<MediaFrame> frames;
    const std::vector<Nal> nals = findNals(es);
    MediaFrame cur;
    bool curHasPicture = false;
    size_t curStart = 0;
    // Closes the current group just before end and begins the next one there. A group that starts
    // at end is empty and only resets the state, as happens at the very first delimiter.
    auto flush = [&](size_t end) {
        if (end > curStart) {
            cur.bytes = es.substr(curStart, end - curStart);
            if (curHasPicture)
                frames.push_back(cur);
        }
        cur = MediaFrame();
        curHasPicture = false;
        curStart = end;
    };
    for (const Nal& n : nals) {
        if (n.body >= es.size())
            break;
        const uint8_t type = uint8_t(es[n.body]) & 0x1F;
        const bool vcl = type == 1 || type == 5;
        // A delimiter (9) always begins a picture. SEI and parameter sets (6, 7, 8) do so only
        // after a picture, as they belong to the next one. A further slice does when its first
        // macroblock number is 0, which is coded as a single 1 bit at the top of the byte after
        // the header; later slices of the same picture have that bit clear.
        bool begins = false;
        if (type == 9)
            begins = true;
        else if ((type == 6 || type == 7 || type == 8) && curHasPicture)
            begins = true;
        else if (vcl && curHasPicture && n.body + 1 < es.size() && (uint8_t(es[n.body + 1]) & 0x80))
            begins = true;  // first_mb_in_slice 0: a new picture
        // Has to come before the flags below are set: flush clears them, and the slice in hand
        // belongs to the new picture.
        if (begins)
            flush(n.start);
        if (vcl)
            curHasPicture = true;
        if (type == 5)
            cur.key = true;
    }
    flush(es.size());
    return frames;
}

// A codec given in the options wins over the one that goes with the device family.
uint8_t AudioCodecFor(const CamOptions& o)
{
    if (o.audioCodec)
        return o.audioCodec;
    if (vxcmd::IsFamily0100(o.family))
        return vxmedia::kCodecAdpcm;
    if (vxcmd::IsFamily58(o.family))
        return vxmedia::kCodecAac;
    return vxmedia::kCodecG711A;
}

int AudioRate(uint8_t codec) { return codec == vxmedia::kCodecAac ? 16000 : 8000; }

// Encodes a continuous sine tone as 16-bit little-endian mono and returns the coded frames. The
// list may be shorter than count, and it is empty for an unknown codec or an encoder that cannot
// be created.
std::vector<std::string> MakeAudioFrames(uint8_t codec, int count, int toneHz)
{
    std::vector<std::string> frames;
    uint8_t lib = 0;
    unsigned pcmBytes = 0;
    switch (codec) {
    // Two bytes a sample, so 1024 bytes are 512 samples. audioLoop paces its sending by the same
    // sample counts, so a change here needs one there.
    case vxmedia::kCodecAdpcm: lib = 1; pcmBytes = 1024; break;
    case vxmedia::kCodecG726: lib = 2; pcmBytes = 640; break;
    case vxmedia::kCodecG711A: lib = 3; pcmBytes = 640; break;
    case vxmedia::kCodecAac: lib = 4; pcmBytes = 2048; break;
    default: return frames;
    }
    void* h = nullptr;
    if (VXAudio_Create(lib, &h) != 1)
        return frames;
    const int rate = AudioRate(codec);
    std::vector<uint8_t> pcm(pcmBytes);
    std::vector<uint8_t> out(4096);
    // Runs on across frames, so the tone has no jump where one frame ends and the next begins.
    long sample = 0;
    // The encoder may take input without giving a frame yet, so the calls can outnumber the
    // frames. The guard ends the loop if output never comes: for 250 frames after 1016 calls.
    for (int guard = 0; int(frames.size()) < count && guard < count * 4 + 16; ++guard) {
        for (unsigned i = 0; i < pcmBytes / 2; ++i, ++sample) {
            const int16_t v = int16_t(8000.0 * sin(2.0 * M_PI * double(toneHz) * double(sample) / rate));
            pcm[2 * i] = uint8_t(v & 0xFF);
            pcm[2 * i + 1] = uint8_t((uint16_t(v) >> 8) & 0xFF);
        }
        unsigned outLen = 0;
        const int rc = VXAudio_Encode(h, pcm.data(), pcmBytes, out.data(), &outLen);
        if (rc < 0)
            break;
        if (outLen > 0 && outLen <= vxmedia::kMaxAudioLen)
            frames.emplace_back(reinterpret_cast<const char*>(out.data()), outLen);
    }
    VXAudio_Destroy(&h);
    return frames;
}

bool PrepareLiveVideo(const CamOptions& o)
{
    // Sessions that ask at the same time wait here for the first one to finish. A failure is final
    // as well: later calls do not try again and return false.
    std::call_once(gVideoOnce, [&] {
        std::string es;
        if (!o.videoFile.empty() && (endsWith(o.videoFile, ".h264") || endsWith(o.videoFile, ".264"))) {
            es = readFile(o.videoFile);
        } else {
            char tmpl[] = "/tmp/camsim-video-XXXXXX";
            // Reserves a unique name by creating the file, which is why ffmpeg is given -y to
            // overwrite it.
            const int fd = mkstemp(tmpl);
            if (fd < 0)
                return;
            close(fd);
            const std::string out = std::string(tmpl);
            std::vector<std::string> args = {"ffmpeg", "-nostdin", "-y", "-loglevel", "error"};
            if (o.videoFile.empty()) {
                const std::string card = "testsrc=size=" + std::to_string(o.videoWidth) + "x"
                    + std::to_string(o.videoHeight) + ":rate=" + std::to_string(o.fps);
                args.insert(args.end(), {"-f", "lavfi", "-i", card, "-t", std::to_string(o.videoSeconds)});
            } else {
                // Converted to the configured rate because videoLoop sends at that pace. An H.264
                // file taken directly is not converted and simply plays at o.fps.
                args.insert(args.end(), {"-i", o.videoFile, "-r", std::to_string(o.fps)});
            }
            // Without B-frames the pictures are stored in the order they are shown, which the
            // rising time stamps need. A key frame comes every two seconds, and the inserted
            // delimiters are what SplitAccessUnits divides at.
            args.insert(args.end(), {"-an", "-c:v", "libx264", "-bf", "0", "-g", std::to_string(o.fps * 2),
                                        "-pix_fmt", "yuv420p", "-bsf:v", "h264_metadata=aud=insert"});
            if (o.videoKbps > 0) {
                const std::string k = std::to_string(o.videoKbps) + "k";
                args.insert(args.end(), {"-b:v", k, "-maxrate", k, "-bufsize", k});
            }
            args.insert(args.end(), {"-f", "h264", out});
            const bool ok = runProgram(args);
            if (ok)
                es = readFile(out);
            // Removed whether ffmpeg succeeded or not, and only after the result has been read.
            unlink(out.c_str());
            if (!ok)
                fprintf(stderr, "camsim: ffmpeg could not make the live video\n");
        }
        gVideo = SplitAccessUnits(es);
        // Frames over the device limit would never be taken by a client.
        for (const MediaFrame& f : gVideo)
            if (f.bytes.size() > vxmedia::kMaxVideoLen) {
                fprintf(stderr, "camsim: a video frame is larger than %u bytes\n", vxmedia::kMaxVideoLen);
                // One oversized picture gives up the whole video, since the pictures after it may
                // refer to it.
                gVideo.clear();
                break;
            }
        gVideoReady = !gVideo.empty();
        if (!gVideoReady)
            fprintf(stderr, "camsim: no live video\n");
    });
    return gVideoReady;
}

const std::vector<MediaFrame>& LiveVideoFrames() { return gVideo; }

int AlarmSignalCount() { return gAlarmSignals.load(); }

void InstallAlarmSignal()
{
    struct sigaction sa;
    memset(&sa, 0, sizeof(sa));
    // The flags stay 0, so blocking calls can return with EINTR when the signal comes.
    sa.sa_handler = onAlarmSignal;
    sigaction(SIGUSR1, &sa, nullptr);
}

// ---------------------------------------------------------------------------------------------

MediaStreams::MediaStreams(const CamOptions& o, int handle, RequestLog& log) : m_opt(o), m_handle(handle), m_log(log)
{
    // Runs from the start, so alarms go out even when the client never asks for a stream.
    m_alarm = std::thread([this] { alarmLoop(); });
    // Channel 3 is read for the whole session: family 0x0100 talks without an opening request.
    m_talkRun = true;
    m_talk = std::thread([this] { talkLoop(); });
}

MediaStreams::~MediaStreams()
{
    // Set before the joins: alarmLoop has no run flag of its own and ends by this alone. The joins
    // have to finish before the members the threads use are destroyed.
    m_end = true;
    stopThread(m_video, m_videoRun);
    stopThread(m_audio, m_audioRun);
    stopThread(m_play, m_playRun);
    stopThread(m_talk, m_talkRun);
    if (m_alarm.joinable())
        m_alarm.join();
}

// Returns once the thread has ended, which can take as long as its current sleep, read or write.
// Calling it for a thread that never ran does no harm.
void MediaStreams::stopThread(std::thread& t, std::atomic<bool>& run)
{
    run = false;
    if (t.joinable())
        t.join();
}

// Sends one whole message or returns false when told to stop, on a channel error or after a short
// write. Callers join head and payload beforehand so that both go out in one write.
bool MediaStreams::writeAll(uint8_t channel, const std::string& bytes, const std::atomic<bool>& run)
{
    for (;;) {
        if (!run || m_end)
            return false;
        uint32_t unacked = 0;
        if (VIRU_Check_Buffer(m_handle, channel, &unacked, nullptr) < 0)
            return false;
        // Tested before the write, so the amount waiting may pass the limit by one message.
        if (unacked < kSendBacklog)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return VIRU_Write(m_handle, channel, bytes.data(), int(bytes.size())) == int(bytes.size());
}

void MediaStreams::videoLoop()
{
    const std::vector<MediaFrame>& frames = LiveVideoFrames();
    // 25 frames a second give 40000 microseconds; a rate of 0 or less is taken as 25 and so never
    // divides.
    const auto step = std::chrono::microseconds(1000000 / (m_opt.fps > 0 ? m_opt.fps : 25));
    auto next = std::chrono::steady_clock::now();
    // Frames carry the time they were due, as a camera stamps its capture time: a frame sent
    // late on a busy machine keeps its place on the stream's clock.
    const auto start = next;
    const uint64_t startWall = wallMs();
    for (uint32_t n = 0; m_videoRun && !m_end; ++n) {
        // n keeps rising while the pictures repeat: with 250 of them, number 250 shows the first
        // again. The list must not be empty here, which onRequest sees to by starting the loop
        // only when PrepareLiveVideo succeeded.
        const MediaFrame& f = frames[n % frames.size()];
        const uint64_t stamp
            = startWall + uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(next - start).count());
        uint32_t announced = uint32_t(f.bytes.size());
        std::string before;
        // A fault is sent once, at number 30, when the stream is already running. The length
        // faults change only the length given in the head, by 100 bytes, while the picture itself
        // goes out whole.
        if (n == 30 && !m_opt.videoFault.empty()) {
            const std::string& k = m_opt.videoFault;
            if (k == "oversize")
                before = makeAvHead(vxmedia::kFrameP, 0x70000, 0, 0xFFFF, 0) + std::string(0x70000, '\x11');
            else if (k == "garbage")
                before = std::string(50, '\x42');
            else if (k == "short-length" && announced > 100)
                announced -= 100;
            else if (k == "long-length")
                announced += 100;
            m_log.line("VIDEO FAULT " + k);
        }
        if (m_opt.channels > 0) {
            // A recorder: the same picture on each of its channels, the channel in the head.
            for (int c = 0; c < m_opt.channels; ++c) {
                const std::string head
                    = makeAvHead(f.key ? vxmedia::kFrameI : vxmedia::kFrameP, announced, 0, n, 0, uint8_t(c), stamp);
                if (!writeAll(1, (c == 0 ? before : std::string()) + head + f.bytes, m_videoRun))
                    return;
            }
        } else {
            const std::string head
                = makeAvHead(f.key ? vxmedia::kFrameI : vxmedia::kFrameP, announced, 0, n, 0, kByte27, stamp);
            if (!writeAll(1, before + head + f.bytes, m_videoRun))
                return;
        }
        // Counted from the planned time and not from now, so delays do not add up: after a late
        // frame the next ones follow without a pause until the plan is met again. The sleeps below
        // are cut to 10 ms so that a stop is noticed soon.
        next += step;
        while (m_videoRun && !m_end && std::chrono::steady_clock::now() < next)
            std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
                next - std::chrono::steady_clock::now(), std::chrono::milliseconds(10)));
    }
}

void MediaStreams::audioLoop()
{
    const uint8_t codec = AudioCodecFor(m_opt);
    // Coded once and then repeated; for G.711, 250 frames of 40 ms last ten seconds.
    const std::vector<std::string> frames = MakeAudioFrames(codec, 250, m_opt.toneHz);
    if (frames.empty())
        return;
    const uint8_t format = codec == vxmedia::kCodecAac ? 14 : 0;
    // ADPCM 512 samples, G.711 and G.726 320 samples, AAC 1024 samples per frame.
    const int samples = codec == vxmedia::kCodecAac ? 1024 : (codec == vxmedia::kCodecAdpcm ? 512 : 320);
    // 320 samples at 8000 a second take 40000 microseconds, and 1024 at 16000 take 64000. The
    // wider type keeps the product from overflowing on the way.
    const auto step = std::chrono::microseconds(int64_t(samples) * 1000000 / AudioRate(codec));
    auto next = std::chrono::steady_clock::now();
    const auto start = next;
    const uint64_t startWall = wallMs();
    for (uint32_t n = 0; m_audioRun && !m_end; ++n) {
        const std::string& f = frames[n % frames.size()];
        const uint64_t stamp
            = startWall + uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(next - start).count());
        if (!writeAll(2, makeAvHead(codec, uint32_t(f.size()), 0, n, format, kByte27, stamp) + f, m_audioRun))
            return;
        next += step;
        while (m_audioRun && !m_end && std::chrono::steady_clock::now() < next)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void MediaStreams::alarmLoop()
{
    // Begins at the present count, so signals from before this session are not sent to it.
    int seen = gAlarmSignals;
    // writeAll wants a run flag; alarms are never switched off alone, so this one stays true and
    // m_end ends the wait.
    const std::atomic<bool> always{true};
    while (!m_end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const int now = gAlarmSignals;
        // Signals that arrive within one pause are all sent: from 3 to 5 makes two frames.
        for (; seen < now; ++seen) {
            // {0x0A01, command, length, 0}, then the alarm type and 16 bytes whose byte 1 is the
            // channel number.
            std::string frame(vxmedia::kAlarmHeadSize + 4 + vxmedia::kAlarmDataSize, '\0');
            auto* p = reinterpret_cast<uint8_t*>(&frame[0]);
            lv::writeLE16(p, vxmedia::kAlarmMagic);
            // Counts the type word and the data but not the head. The command and last fields keep
            // the zeros the frame was filled with.
            lv::writeLE16(p + 4, uint16_t(4 + vxmedia::kAlarmDataSize));
            lv::writeLE32(p + 8, uint32_t(m_opt.alarmType));
            for (int i = 0; i < vxmedia::kAlarmDataSize; ++i)
                p[12 + i] = uint8_t(0xA0 + i);
            p[12 + 1] = 0;  // channel 0
            m_log.line("ALARM " + std::to_string(m_opt.alarmType));
            writeAll(5, frame, always);
        }
    }
}

void MediaStreams::talkLoop()
{
    // Opened for appending, so talk from earlier sessions is kept. Without a path, or when the
    // file cannot be opened, the channel is still read and the data dropped.
    FILE* f = m_opt.address.talkOutPath.empty() ? nullptr : fopen(m_opt.address.talkOutPath.c_str(), "ab");
    std::vector<char> buf(8192);
    while (m_talkRun && !m_end) {
        // Set anew each round, as the read takes the room in the buffer from it and returns the
        // number of bytes there. A timeout may still bring data, so the length is looked at before
        // the result code.
        int len = int(buf.size());
        const int rc = VIRU_Read(m_handle, 3, buf.data(), &len, 100);
        if (len > 0 && f) {
            std::lock_guard<std::mutex> g(m_talkFileLock);
            fwrite(buf.data(), 1, size_t(len), f);
            fflush(f);
        }
        if (rc < 0 && rc != VIRU_ERROR_TIME_OUT)
            break;
    }
    if (f)
        fclose(f);
}

// Takes the path by value because the thread outlives the call that started it. An unreadable file
// gives no frames, and then only the end mark is sent.
void MediaStreams::playbackLoop(std::string path, int startSecond)
{
    const std::vector<MediaFrame> frames = SplitAccessUnits(readFile(path));
    const int fps = m_opt.fps > 0 ? m_opt.fps : 25;
    const auto step = std::chrono::microseconds(1000000 / fps);
    // Playback begins at the key frame at or before the asked second; each frame is stamped with
    // its place in the file (milliseconds from the file's start), so a client reads the second it
    // shows from the stamp.
    uint32_t first = 0;
    // Seconds become a frame index by the configured rate. At 25 a second, second 3 is frame 75;
    // with key frames at 0, 50 and 100 playback begins at 50, stamped 2000. A second past the end
    // begins at the last key frame.
    const int64_t wanted = startSecond > 0 ? int64_t(startSecond) * fps : 0;
    for (uint32_t n = 0; n < frames.size() && int64_t(n) <= wanted; ++n)
        if (frames[n].key)
            first = n;
    // Never 0, because makeAvHead takes 0 as a request for the present time; the first frame is
    // stamped 1.
    auto stampOf = [fps](uint32_t n) { return std::max<uint64_t>(1, uint64_t(n) * 1000 / uint64_t(fps)); };
    for (uint32_t n = first; n < frames.size() && m_playRun && !m_end; ++n) {
        const MediaFrame& f = frames[n];
        if (f.bytes.size() > vxmedia::kMaxVideoLen)
            continue;
        const std::string head = makeAvHead(f.key ? vxmedia::kFrameI : vxmedia::kFrameP, uint32_t(f.bytes.size()), 1,
                                            n, 0, kByte27, stampOf(n));
        if (!writeAll(1, head + f.bytes, m_playRun))
            return;
        std::this_thread::sleep_for(step);
    }
    // The end mark tells the client that the file is finished, so it is left out when playback was
    // stopped on the way.
    if (m_playRun && !m_end) {
        m_log.line("PLAYBACK END " + std::to_string(frames.size()));
        writeAll(1, makeAvHead(vxmedia::kFrameEnd, 0, 1, uint32_t(frames.size()), 0, kByte27,
                               stampOf(uint32_t(frames.size()))),
                 m_playRun);
    }
}

// True means the request is dealt with here, even when no reply is added. False leaves the answer
// to others, also for playback.cgi, where this method has already stopped or prepared something.
bool MediaStreams::onRequest(const CgiRequest& req, std::vector<CgiReply>* replies)
{
    const int streamId = atoi(req.value("streamid").c_str());
    if (req.name == "livestream.cgi") {
        if (streamId == 16 || streamId == 17) {
            // Both 16 and 17 stop the video. Any other id starts it, and changes nothing while it
            // is running.
            stopThread(m_video, m_videoRun);
        } else if (!m_videoRun && PrepareLiveVideo(m_opt)) {
            stopThread(m_video, m_videoRun);
            m_videoRun = true;
            m_video = std::thread([this] { videoLoop(); });
        }
        return true;
    }
    if (req.name == "audiostream.cgi") {
        if (streamId == 16) {
            stopThread(m_audio, m_audioRun);
        } else if (!m_audioRun) {
            // Makes sure no finished thread is left unjoined, since assigning over one would end
            // the process.
            stopThread(m_audio, m_audioRun);
            m_audioRun = true;
            m_audio = std::thread([this] { audioLoop(); });
        }
        return true;
    }
    if (req.name == "talk.cgi") {
        // The talk thread runs for the whole session, so opening only gets an answer and closing
        // (16) does nothing.
        if (streamId != 16) {
            replies->push_back({0x6100, "result=" + std::to_string(m_opt.talkResult) + ";\r\n"});
        }
        return true;
    }
    if (req.name == "playback.cgi") {
        // Every playback request ends the running one, start and stop alike. Joining here means no
        // frame of the old file can follow on the channel once the new one begins.
        stopThread(m_play, m_playRun);
        if (req.value("cmd") == "start" && !m_opt.sdDir.empty()) {
            // Only the file's own name counts: a path cannot leave the SD folder.
            std::string name = req.value("fpath");
            const size_t slash = name.find_last_of('/');
            if (slash != std::string::npos)
                name = name.substr(slash + 1);
            if (!name.empty() && name != "." && name != "..") {
                // Only noted for now: afterAnswer starts the thread, so the client has the answer
                // before the first frame arrives.
                m_pendingPlayback = m_opt.sdDir + "/" + name;
                m_pendingBpos = std::max(0, atoi(req.value("bpos").c_str()));
            }
        }
        return false;
    }
    return false;
}

void MediaStreams::afterAnswer(bool playbackStarted)
{
    if (m_pendingPlayback.empty())
        return;
    std::string path;
    // Emptied before the check, so a start that was refused does not begin after some later
    // answer.
    path.swap(m_pendingPlayback);
    if (!playbackStarted)
        return;
    const int bpos = m_pendingBpos;
    m_playRun = true;
    // m_play can be assigned because onRequest joined the earlier playback before it noted this
    // one.
    m_play = std::thread([this, path, bpos] { playbackLoop(path, bpos); });
}

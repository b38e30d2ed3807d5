// Recordings cut short: a writer process killed mid-recording and a writer whose filesystem fills
// up. Either way the file must open in ffprobe and in the reader and hold every frame up to the
// last whole key-frame group; a file closed normally carries one ordinary index.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "TestSupport.h"
#include "media_mp4/Mp4Fixture.h"
#include "base/WireBytes.h"

using namespace mp4test;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kGop = 25; // one key frame a second, as the cameras send

int addFrame(void* mp4, const Frame& f)
{
    return f.video ? VXMP4_AddVideoFrame(mp4, f.data.data(), int(f.data.size()), f.ts, f.key ? 1 : 0)
                   : VXMP4_AddAudioFrame(mp4, f.data.data(), int(f.data.size()), f.ts);
}

// Reads one int from the pipe, waiting until the deadline at most. False at the deadline or when
// the writer closed its end.
bool readInt(int fd, int* value, Clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        const int r = poll(&p, 1, int(left));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        return read(fd, value, sizeof(*value)) == ssize_t(sizeof(*value));
    }
}

void send(int fd, int value)
{
    if (write(fd, &value, sizeof(value)) != ssize_t(sizeof(value)))
        _exit(3);
}

// The index of the last key frame at or before video frame i (0 when none).
size_t keyAtOrBefore(const std::vector<Frame>& video, size_t i)
{
    for (size_t k = std::min(i, video.size() - 1) + 1; k-- > 0;)
        if (video[k].key)
            return k;
    return 0;
}

size_t ffprobeVideoPackets(const std::string& file)
{
    const std::string out = capture("ffprobe -v quiet -select_streams v -count_packets -of csv=p=0 "
                                    "-show_entries stream=nb_read_packets '" + file + "'");
    return out.empty() ? 0 : size_t(std::stoul(out));
}

// Top-level box types of a file, in order.
std::vector<std::string> topBoxes(const std::string& file)
{
    const auto bytes = vxtest::readFile(file);
    std::vector<std::string> types;
    size_t at = 0;
    while (at + 8 <= bytes.size()) {
        const uint32_t size = lv::readBE32(bytes.data() + at);
        types.emplace_back(reinterpret_cast<const char*>(bytes.data() + at + 4), 4);
        if (size < 8)
            break;
        at += size;
    }
    return types;
}

// What a cut recording must still hold: the first `atLeast` video frames exactly as written, some
// audio, and ffprobe seeing at least as many video packets.
void expectHolds(const std::string& file, const std::vector<Frame>& video, size_t atLeast)
{
    ASSERT_GT(atLeast, 0u);
    const auto r = readRecording(file);
    ASSERT_EQ(r.open, 0);
    EXPECT_EQ(r.info.nVideoCodec, 2);
    ASSERT_GE(r.video.size(), atLeast);
    EXPECT_LE(r.video[0].ts, 1u);
    EXPECT_FALSE(r.audio.empty());
    for (size_t i = 0; i < atLeast; ++i) {
        ASSERT_EQ(r.video[i].data, video[i].data) << "frame " << i;
        // Times count from the first frame, which the writer puts at 1 ms.
        if (i > 0) {
            EXPECT_EQ(r.video[i].ts, video[i].ts - video[0].ts) << "frame " << i;
        }
    }
    EXPECT_GE(ffprobeVideoPackets(file), atLeast);
}

struct Clip {
    TempDir dir;
    std::vector<Frame> video;
    std::vector<Frame> all;
    explicit Clip(int frames)
    {
        video = videoFrames(dir, "clip", 320, 180, frames, "", 100000, kGop);
        const auto audio = aacFrames(dir, 16000, 1, frames / 25.0, 100000);
        all = interleave(video, audio);
    }
};

} // namespace

TEST(Mp4Crash, KilledWriterLeavesEveryWholeKeyFrameGroup)
{
    Clip clip(400); // 16 s of frames; the writer is killed after 5
    ASSERT_EQ(clip.video.size(), 400u);
    const std::string file = clip.dir.file("killed.mp4");
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(fds[0]);
        void* mp4 = nullptr;
        VXMP4_Create(&mp4);
        if (VXMP4_OpenMp4File(mp4, file.c_str(), 0, 0, 2, 16000, 1, 259) != 0)
            _exit(2);
        // Frames come at the camera's pace: each when its time stamp is due.
        const auto start = Clock::now();
        int videoDone = 0;
        for (const auto& f : clip.all) {
            std::this_thread::sleep_until(start + std::chrono::milliseconds(f.ts - clip.all.front().ts));
            addFrame(mp4, f);
            if (f.video)
                send(fds[1], ++videoDone);
        }
        for (;;)
            pause(); // never closes: only the kill ends it
    }
    close(fds[1]);
    int done = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (done < 125 && readInt(fds[0], &done, deadline)) {
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(done, 125) << "the writer did not get through 5 s of frames";

    // The group the kill cut into may be lost; every group before it is there.
    expectHolds(file, clip.video, keyAtOrBefore(clip.video, size_t(done) - 1));
}

namespace {

// Writes the clip into a small filesystem of its own until the disk is full, then either closes
// the writer or dies on the spot; the file is copied out for the checks. Answers the video frames
// taken before the first failure and the close result (1 when not closed); -1 when the small
// filesystem could not be made, -2 when the file could not be copied out, -3 when the writer hung.
std::pair<int, int> fillDisk(const Clip& clip, bool closeAfter, const std::string& copyTo)
{
    const std::string mnt = clip.dir.file(closeAfter ? "small-closed" : "small-cut");
    std::filesystem::create_directory(mnt);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return {-1, -1};
    const pid_t pid = fork();
    if (pid < 0)
        return {-1, -1};
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(fds[0]);
        // A mount namespace of this process only: the small filesystem disappears with it.
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=640k") != 0) {
            send(fds[1], -1);
            send(fds[1], -1);
            _exit(0);
        }
        const std::string file = mnt + "/rec.mp4";
        void* mp4 = nullptr;
        VXMP4_Create(&mp4);
        if (VXMP4_OpenMp4File(mp4, file.c_str(), 0, 0, 2, 16000, 1, 259) != 0)
            _exit(2);
        int videoDone = 0;
        for (const auto& f : clip.all) {
            if (addFrame(mp4, f) != 0)
                break;
            videoDone += f.video ? 1 : 0;
        }
        const int closed = closeAfter ? VXMP4_CloseMp4File(mp4) : 1;
        std::error_code ec;
        std::filesystem::copy_file(file, copyTo, ec);
        send(fds[1], ec ? -2 : videoDone);
        send(fds[1], closed);
        _exit(0);
    }
    close(fds[1]);
    int taken = -1, closed = -1;
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    const bool ok = readInt(fds[0], &taken, deadline) && readInt(fds[0], &closed, deadline);
    if (!ok) {
        kill(pid, SIGKILL);
        taken = -3; // the writer never reported
    }
    waitpid(pid, nullptr, 0);
    close(fds[0]);
    return {taken, closed};
}

} // namespace

TEST(Mp4Crash, FullDiskKeepsEveryGroupWrittenBeforeIt)
{
    Clip clip(600);
    ASSERT_EQ(clip.video.size(), 600u);
    for (const bool closeAfter : {true, false}) {
        SCOPED_TRACE(closeAfter ? "closed after the failure" : "process gone after the failure");
        const std::string copy = clip.dir.file(closeAfter ? "full-closed.mp4" : "full-cut.mp4");
        const auto [taken, closed] = fillDisk(clip, closeAfter, copy);
        if (taken == -1)
            LV_SKIP_OR_FAIL("cannot mount a small tmpfs here (needs root and mount namespaces)");
        ASSERT_GE(taken, 0) << "the recording could not be copied out of the small filesystem";
        ASSERT_LT(size_t(taken), clip.video.size()) << "the filesystem never filled";
        // Closing cannot finish a file whose last group did not fit; it says so.
        EXPECT_EQ(closed, closeAfter ? -2 : 1);
        // The key frame that found the disk full closed the group before it, which did not fit
        // either; the groups before that one are all there.
        const size_t failingKey = keyAtOrBefore(clip.video, size_t(taken));
        ASSERT_GT(failingKey, 0u);
        expectHolds(copy, clip.video, keyAtOrBefore(clip.video, failingKey - 1));
    }
}

TEST(Mp4Crash, ClosedFileHasOneOrdinaryIndex)
{
    Clip clip(120);
    const std::string file = clip.dir.file("closed.mp4");
    const WriteResult w = writeRecording(file, clip.all, 259, 16000, 1);
    ASSERT_EQ(w.close, 0);
    const auto boxes = topBoxes(file);
    ASSERT_GE(boxes.size(), 3u);
    EXPECT_EQ(boxes.front(), "ftyp");
    EXPECT_EQ(boxes.back(), "moov");
    for (size_t i = 1; i + 1 < boxes.size(); ++i)
        EXPECT_TRUE(boxes[i] == "free" || boxes[i] == "mdat") << boxes[i];
    const std::string s = probe(file, "format_tags=major_brand:stream=nb_frames:format=duration", "-select_streams v");
    EXPECT_NE(s.find("major_brand=isom"), std::string::npos) << s;
    EXPECT_NE(s.find("nb_frames=120"), std::string::npos) << s;
    EXPECT_NE(s.find("duration=4.8"), std::string::npos) << s;
    EXPECT_EQ(decodeErrors(file), "");
    const auto r = readRecording(file);
    ASSERT_EQ(r.video.size(), 120u);
    EXPECT_EQ(r.info.nDuration, 4);
}

// The YUV file reader with a clock the test drives: frame sizes and pacing, the loop at the end of
// the file, the extension table, refusals, the bound on copies in flight, and a prompt close.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "LiveviewTestEnv.h"
#include "TestSupport.h"
#include "liveview/ZQ_ReadYUVFileThread.h"

using namespace lvtest;

namespace {

// Virtual time that moves only when the reader sleeps. With lockStep set, each sleep also waits
// (bounded) until the test has taken the frame handed out before it, so no frame is skipped.
class TestClock : public ZQ_FrameClock {
public:
    explicit TestClock(bool lockStep) : m_lockStep(lockStep) {}
    int64_t nowMs() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_now;
    }
    void sleepMs(int64_t ms, const std::atomic<bool>& running) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_sleeps.push_back(ms);
        m_now += ms;
        if (m_lockStep)
            m_cv.wait_for(lock, std::chrono::seconds(5), [&] { return m_permits > 0 || !running.load(); });
        if (m_permits > 0)
            --m_permits;
    }
    void wake() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_cv.notify_all();
    }
    void permit()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_permits;
        m_cv.notify_all();
    }
    std::vector<int64_t> sleeps()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_sleeps;
    }

private:
    const bool m_lockStep;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    int64_t m_now = 0;
    int m_permits = 0;
    std::vector<int64_t> m_sleeps;
};

struct Got {
    int firstByte;
    int64_t size;
    int w, h;
};

// A file of `frames` frames (a fraction leaves a short tail); frame k is filled with the byte k + 1.
std::string makeFile(const TempDir& dir, const char* name, int w, int h, double frames)
{
    const int64_t size = int64_t(w) * h + int64_t(w) * h / 2;
    std::vector<uint8_t> data(size_t(size * frames));
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t(i / size + 1);
    const std::string path = dir.file(name);
    writeFile(path, data);
    return path;
}

// Runs the owner's event loop until `count` frames came or 10 s passed; later frames are ignored.
std::vector<Got> collect(ZQ_ReadYUVFileThread& reader, TestClock* clock, size_t count)
{
    std::vector<Got> got;
    QObject guard;
    QObject::connect(&reader, &ZQ_ReadYUVFileThread::sig_readDataYUV, &guard,
                     [&](const unsigned char* p, int w, int h) {
                         if (got.size() >= count)
                             return;  // enough: no more permits, so the reader waits
                         const int64_t size = ZQ_ReadYUVFileThread::frameSize(w, h);
                         // Every byte of the copy is still the frame's own.
                         bool same = true;
                         for (int64_t i = 0; i < size; i += 997)
                             same = same && p[i] == p[0];
                         EXPECT_TRUE(same && p[size - 1] == p[0]);
                         got.push_back({p[0], size, w, h});
                         if (clock != nullptr)
                             clock->permit();
                     });
    QElapsedTimer timer;
    timer.start();
    while (got.size() < count && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return got;
}

}  // namespace

TEST(ReadYUVFile, CifAt25FramesHandsOutWholeFrames40msApart)
{
    TempDir dir("lv-yuv");
    const std::string path = makeFile(dir, "cif.yuv", 352, 288, 4);
    TestClock clock(true);
    ZQ_ReadYUVFileThread reader(&clock, nullptr);
    std::vector<int> status;
    QObject::connect(&reader, &ZQ_ReadYUVFileThread::sig_playStatus, [&](int s) { status.push_back(s); });
    ASSERT_TRUE(reader.openFile(path.c_str(), 352, 288, 25));
    const std::vector<Got> got = collect(reader, &clock, 6);
    reader.closeFile();
    QCoreApplication::processEvents();
    ASSERT_EQ(got.size(), 6u);
    const int want[] = {1, 2, 3, 4, 1, 2};
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].firstByte, want[i]) << i;
        EXPECT_EQ(got[i].size, 152064);
        EXPECT_EQ(got[i].w, 352);
        EXPECT_EQ(got[i].h, 288);
    }
    const std::vector<int64_t> sleeps = clock.sleeps();
    ASSERT_GE(sleeps.size(), 5u);
    for (size_t i = 0; i + 1 < sleeps.size(); ++i)
        EXPECT_EQ(sleeps[i], 40) << i;  // no time passes on this clock but the sleeps
    EXPECT_EQ(reader.framesSkipped(), 0);
    EXPECT_EQ(status, (std::vector<int>{1, 2}));
}

TEST(ReadYUVFile, TwoAndAHalfFramesPlayZeroOneZero)
{
    TempDir dir("lv-yuv");
    const std::string path = makeFile(dir, "tail.yuv", 16, 8, 2.5);
    TestClock clock(true);
    ZQ_ReadYUVFileThread reader(&clock, nullptr);
    ASSERT_TRUE(reader.openFile(path.c_str(), 16, 8, 25));
    const std::vector<Got> got = collect(reader, &clock, 3);
    reader.closeFile();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].firstByte, 1);
    EXPECT_EQ(got[1].firstByte, 2);
    EXPECT_EQ(got[2].firstByte, 1);
}

TEST(ReadYUVFile, OpenRefusals)
{
    TempDir dir("lv-yuv");
    const std::string good = makeFile(dir, "a.yuv", 16, 8, 1);
    const std::string upper = makeFile(dir, "b.YUV", 16, 8, 1);
    const std::string longer = makeFile(dir, "c.yuvx", 16, 8, 1);
    const std::string noDot = makeFile(dir, "yuv", 16, 8, 1);
    struct Case {
        const char* what;
        const char* path;
        int w, h, fps;
        bool ok;
    };
    const Case cases[] = {
        {".yuv", good.c_str(), 16, 8, 25, true},
        {".YUV", upper.c_str(), 16, 8, 25, true},
        {".yuvx", longer.c_str(), 16, 8, 25, false},
        {"no dot", noDot.c_str(), 16, 8, 25, false},
        {"missing file", "/nonexistent/x.yuv", 16, 8, 25, false},
        {"null path", nullptr, 16, 8, 25, false},
        {"width 0", good.c_str(), 0, 8, 25, false},
        {"height -1", good.c_str(), 16, -1, 25, false},
        {"fps 0", good.c_str(), 16, 8, 0, false},
        {"beyond 8192", good.c_str(), 9000, 8, 25, false},
    };
    for (const Case& c : cases) {
        ZQ_ReadYUVFileThread reader;
        EXPECT_EQ(reader.openFile(c.path, c.w, c.h, c.fps), c.ok) << c.what;
        EXPECT_EQ(reader.isPlaying(), c.ok) << c.what;
        reader.closeFile();
        EXPECT_FALSE(reader.isPlaying());
    }
}

TEST(ReadYUVFile, OpenWhilePlayingRefusedAndCloseIsPrompt)
{
    TempDir dir("lv-yuv");
    const std::string a = makeFile(dir, "a.yuv", 16, 8, 2);
    const std::string b = makeFile(dir, "b.yuv", 32, 8, 2);
    ZQ_ReadYUVFileThread reader;  // the real clock: one frame a second
    ASSERT_TRUE(reader.openFile(a.c_str(), 16, 8, 1));
    const std::vector<Got> first = collect(reader, nullptr, 1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FALSE(reader.openFile(b.c_str(), 32, 8, 25));
    EXPECT_TRUE(reader.isPlaying());
    // The worker now sleeps out its one-second interval; closing wakes it.
    QElapsedTimer timer;
    timer.start();
    reader.closeFile();
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_FALSE(reader.isRunning());
    // Closed: a new play may start.
    ASSERT_TRUE(reader.openFile(b.c_str(), 32, 8, 25));
    const std::vector<Got> second = collect(reader, nullptr, 1);
    reader.closeFile();
    ASSERT_GE(second.size(), 1u);
    EXPECT_EQ(second[0].w, 32);
}

TEST(ReadYUVFile, HighRatesAndASlowReceiver)
{
    TempDir dir("lv-yuv");
    const std::string path = makeFile(dir, "fast.yuv", 16, 8, 3);
    {
        // 1000 frames a second: 1 ms intervals.
        TestClock clock(true);
        ZQ_ReadYUVFileThread reader(&clock, nullptr);
        ASSERT_TRUE(reader.openFile(path.c_str(), 16, 8, 1000));
        EXPECT_EQ(collect(reader, &clock, 4).size(), 4u);
        reader.closeFile();
        const std::vector<int64_t> sleeps = clock.sleeps();
        ASSERT_FALSE(sleeps.empty());
        for (int64_t s : sleeps)
            EXPECT_EQ(s, 1);
    }
    {
        // 2000 frames a second: no pause at all. Nobody takes the frames for a while, so copies in
        // flight stay at the bound and the rest are skipped.
        TestClock clock(false);
        ZQ_ReadYUVFileThread reader(&clock, nullptr);
        ASSERT_TRUE(reader.openFile(path.c_str(), 16, 8, 2000));
        QElapsedTimer timer;
        timer.start();
        while (reader.framesSkipped() < 1000 && timer.elapsed() < 10000)
            QThread::msleep(5);
        EXPECT_GE(reader.framesSkipped(), 1000);
        EXPECT_LE(reader.framesInFlight(), ZQ_ReadYUVFileThread::kMaxFramesInFlight);
        EXPECT_TRUE(clock.sleeps().empty());
        // Once the owner's loop runs again, the waiting copies arrive and new frames follow.
        EXPECT_GE(collect(reader, nullptr, 10).size(), 10u);
        reader.closeFile();
    }
}

// The fleet soak: 36 camsim cameras (30 P2P, 6 reached by address) stored in the database and run
// by the device manager, while the test, as the user-interface thread, starts and stops live video
// and audio, reconnects and records on cameras picked at random. A watchdog thread ends the
// program with a message when one operation (or the final stop) runs past its bound, so a
// deadlock is a failure, not a hang. The resident memory is sampled through the run; every
// recording the run made must read back as video once it is over.
//
// LV_SOAK_SECONDS (default 60) sets the length, LV_SOAK_SEED the random sequence. The last line
// of the output gives the figures; bench/devmgr_soak runs it for ten minutes under
// ThreadSanitizer.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <random>
#include <thread>

#include "CamsimFleet.h"
#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "core/app/ZQ_AppManager.h"
#include "core_app/AppTestEnv.h"
#include "core/utils/ZQ_Utils.h"

namespace {

using apptest::AppEnv;
using fleet::Fleet;
using fleet::waitServing;
using Clock = std::chrono::steady_clock;

// As the program does first thing: before any thread exists.
const bool gAllocatorLimited = (ZQ_Utils::LimitAllocatorRetention(), true);
const bool gInNamespace = p2ptest::enterNamespace(94);

constexpr int kP2PCameras = 30;
constexpr int kAddressCameras = 6;
// One operation of the user-interface thread may take this long before the watchdog calls it a
// deadlock: above every bound a camera waits for (session calls 8 s, joins 3 s each), with room
// for a ThreadSanitizer build on a busy machine.
constexpr int kOpBoundMs = 90000;

long envLong(const char* name, long fallback)
{
    const char* v = getenv(name);
    return v != nullptr && *v != '\0' ? strtol(v, nullptr, 10) : fallback;
}

double residentMiB()
{
    long pages = 0, resident = 0;
    FILE* f = fopen("/proc/self/statm", "r");
    if (f == nullptr)
        return -1;
    const int n = fscanf(f, "%ld %ld", &pages, &resident);
    fclose(f);
    return n == 2 ? double(resident) * double(sysconf(_SC_PAGESIZE)) / 1048576.0 : -1;
}

// The C library's view of the heap: memory handed out (including blocks mapped on their own) and
// memory freed but kept by its arenas. Resident memory growing with the first flat means memory
// in use; with the second, memory the allocator holds on to. A sanitizer's own allocator answers
// zeros here.
struct HeapMiB {
    double used = 0, kept = 0;
};

HeapMiB heapMiB()
{
    HeapMiB h;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    const struct mallinfo2 m = mallinfo2();
    h.used = double(m.uordblks + m.hblkhd) / 1048576.0;
    h.kept = double(m.fordblks) / 1048576.0;
#endif
    return h;
}

// Ends the program when the operation it was told about runs past its bound.
class Watchdog {
public:
    Watchdog()
        : m_thread([this] { run(); })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_end = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void begin(const std::string& what, int boundMs)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_what = what;
        m_deadline = Clock::now() + std::chrono::milliseconds(boundMs);
        m_armed = true;
    }
    void done()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_armed = false;
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_end) {
            m_wake.wait_for(lock, std::chrono::milliseconds(500));
            if (m_armed && Clock::now() > m_deadline) {
                fprintf(stderr, "soak: watchdog: \"%s\" ran past its bound; the program ends\n", m_what.c_str());
                fflush(stderr);
                _exit(3);
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_end = false;
    bool m_armed = false;
    std::string m_what;
    Clock::time_point m_deadline;
    std::thread m_thread;
};

struct Figures {
    long ops = 0, videoStarts = 0, reconnects = 0, recordings = 0, audioStarts = 0;
    double maxOpMs = 0;
    double rssBaseline = -1, rssEnd = -1, rssMax = 0;
};

TEST(DeviceManagerSoak, ThirtySixCamerasUnderRandomStartStopReconnectRecord)
{
    if (!gInNamespace)
        LV_SKIP_OR_FAIL("cannot build the network namespace here");
    const long seconds = envLong("LV_SOAK_SECONDS", 60);
    const unsigned seed = unsigned(envLong("LV_SOAK_SEED", long(time(nullptr))));
    printf("soak: %ld s, seed %u\n", seconds, seed);

    ASSERT_EQ(AppEnv::cli("delete from tab_device; delete from tab_group where group_id>4;"), "");
    Fleet fleet(94);
    ASSERT_TRUE(fleet.start());
    ASSERT_TRUE(fleet::makeClip(fleet.file("live.h264")));
    fleet.setVideo(fleet.file("live.h264"));
    const QString recordDir = QString::fromStdString(fleet.file("records"));
    // The first start is over, so the manager keeps the record folder set here.
    ZQ_AppManager::Instance()->setDefaultRecordDirOnFirstStart();
    ASSERT_TRUE(ZQ_AppManager::Db()->UpdateSysSettingValue(QStringLiteral("PlanRecord_RecordDir"), recordDir));
    // Files of one minute: a long run rotates them.
    ASSERT_TRUE(ZQ_AppManager::Db()->UpdateSysSettingValue(QStringLiteral("nPlanRecord_RecordFileTimeLength"),
                                                           QStringLiteral("1")));
    std::string sql;
    for (int i = 0; i < kP2PCameras; ++i) {
        char did[32];
        snprintf(did, sizeof did, "VXL-%06d-SOAKS", 500 + i);
        const fleet::Camsim* c = fleet.addP2P(did);
        ASSERT_NE(c, nullptr);
        sql += Fleet::row(*c, 3, did);
    }
    for (int i = 0; i < kAddressCameras; ++i) {
        const fleet::Camsim* c = fleet.addAddress();
        ASSERT_NE(c, nullptr);
        sql += Fleet::row(*c, 4, "address " + std::to_string(i));
    }
    ASSERT_EQ(AppEnv::cli(sql), "");

    Watchdog watchdog;
    Figures fig;
    const auto created = Clock::now();
    watchdog.begin("start of the manager", kOpBoundMs);
    auto manager = std::make_unique<ZQ_DeviceManger>(ZQ_AppManager::Db());
    watchdog.done();
    const QList<ZQ_Camera*> cameras = manager->getAllCamera();
    ASSERT_EQ(cameras.size(), kP2PCameras + kAddressCameras);
    const auto connectedCount = [&cameras] {
        int n = 0;
        for (const ZQ_Camera* c : cameras)
            n += c->isConnectOK() ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(waitServing([&] { return connectedCount() == cameras.size(); }, 120000))
        << connectedCount() << " of " << cameras.size() << " connected";
    printf("soak: %d cameras connected after %.1f s\n", int(cameras.size()),
           std::chrono::duration<double>(Clock::now() - created).count());

    std::mt19937 random(seed);
    const auto start = Clock::now();
    const auto end = start + std::chrono::seconds(seconds);
    // The memory baseline: after the first minute, or a third of a shorter run.
    const auto baselineAt = start + std::chrono::seconds(std::min<long>(60, seconds / 3));
    // A sample of the connected cameras and the resident memory every 30 s (or a tenth of a
    // shorter run), so a long run shows both over time.
    const auto sampleEvery = std::chrono::seconds(std::max<long>(1, std::min<long>(30, seconds / 10)));
    auto nextSample = start;
    while (Clock::now() < end) {
        if (Clock::now() >= nextSample) {
            const HeapMiB heap = heapMiB();
            printf("soak sample: t=%.0f connected=%d rss_mib=%.1f heap_used_mib=%.1f heap_kept_mib=%.1f ops=%ld\n",
                   std::chrono::duration<double>(Clock::now() - start).count(), connectedCount(), residentMiB(),
                   heap.used, heap.kept, fig.ops);
            fflush(stdout);
            nextSample += sampleEvery;
        }
        ZQ_Camera* camera = cameras[int(random() % unsigned(cameras.size()))];
        const int action = int(random() % 8);
        const std::string name = camera->signalIdentity().toStdString();
        const auto t0 = Clock::now();
        watchdog.begin("action " + std::to_string(action) + " on " + name, kOpBoundMs);
        switch (action) {
        case 0:
        case 1:
            fig.videoStarts += camera->startVideo() == 1 ? 1 : 0;
            break;
        case 2:
            camera->stopVideo();
            break;
        case 3:
            fig.audioStarts += camera->startAudio() == 1 ? 1 : 0;
            break;
        case 4:
            camera->stopAudio();
            break;
        case 5:
            fig.recordings += camera->startRecord(3) == 1 ? 1 : 0;
            break;
        case 6:
            camera->stopRecord();
            break;
        case 7:
            // A reconnect as the live cell does it: the recording closed, the session renewed.
            camera->stopRecord();
            camera->disconnectToDevice();
            camera->connectToDevice();
            ++fig.reconnects;
            break;
        }
        watchdog.done();
        fig.maxOpMs = std::max(fig.maxOpMs, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        ++fig.ops;
        waitServing([] { return false; }, 20 + int(random() % 80));
        const double rss = residentMiB();
        fig.rssMax = std::max(fig.rssMax, rss);
        if (fig.rssBaseline < 0 && Clock::now() >= baselineAt)
            fig.rssBaseline = rss;
    }
    fig.rssEnd = residentMiB();

    // Every camera comes back. A connect that failed (the device still busy with the session just
    // ended, say) is tried again, as the program's reconnect does.
    const auto retryFailed = [&cameras] {
        for (ZQ_Camera* c : cameras) {
            const int status = c->getStatus(CAMERA_STATUS_CONNECT);
            if (status >= CAMERA_CONNECT_FAILED && status < CAMERA_CONNECT_OK)
                c->connectToDevice();
        }
    };
    const auto statuses = [&cameras] {
        std::string s;
        for (const ZQ_Camera* c : cameras)
            s += c->signalIdentity().toStdString() + "=" + std::to_string(c->getStatus(CAMERA_STATUS_CONNECT)) + " ";
        return s;
    };
    bool back = false;
    for (int round = 0; round < 12 && !back; ++round) {
        watchdog.begin("reconnecting the fleet", kOpBoundMs);
        retryFailed();
        watchdog.done();
        back = waitServing([&] { return connectedCount() == cameras.size(); }, 10000);
    }
    const int connectedEnd = connectedCount();
    EXPECT_TRUE(back) << connectedCount() << " of " << cameras.size() << " connected at the end: " << statuses();
    const auto stopping = Clock::now();
    watchdog.begin("stopping the fleet", kOpBoundMs * 2);
    manager.reset();
    watchdog.done();
    const double stopSeconds = std::chrono::duration<double>(Clock::now() - stopping).count();

    // No finished recording lost: each file the run made reads back as video.
    int files = 0, unreadable = 0;
    for (QDirIterator it(recordDir, {QStringLiteral("*.mp4")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        ++files;
        if (QFileInfo(path).size() > 0 && fleet::videoFrames(path.toStdString()) <= 0) {
            ++unreadable;
            ADD_FAILURE() << "recording does not read back: " << path.toStdString();
        }
    }
    fleet.stop();

    const double growth = fig.rssEnd - fig.rssBaseline;
    printf("soak figures: seconds=%ld cameras=%d connected_end=%d ops=%ld video_starts=%ld audio_starts=%ld recordings=%ld "
           "reconnects=%ld files=%d unreadable=%d max_op_ms=%.0f rss_baseline_mib=%.1f rss_end_mib=%.1f "
           "rss_max_mib=%.1f growth_mib=%.1f stop_s=%.1f seed=%u\n",
           seconds, int(cameras.size()), connectedEnd, fig.ops, fig.videoStarts, fig.audioStarts, fig.recordings, fig.reconnects,
           files, unreadable, fig.maxOpMs, fig.rssBaseline, fig.rssEnd, fig.rssMax, growth, stopSeconds, seed);
    fflush(stdout);
    EXPECT_GT(fig.ops, 0);
}

}  // namespace

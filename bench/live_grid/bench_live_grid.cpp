// Live-grid benchmark: the live page's video wall (ZQ_MutiVideoWnd, its cells as on the page) in a
// window on a display (xvfb-run; the OpenGL page through Mesa's software renderer), playing N
// camsim cameras (live H.264 at 25 fps over P2P, this program's own network namespace), in both
// display modes: the OpenGL page (YUV frames) and the image page (RGB24 frames). One table row per
// mode, clip and N, after a warm-up:
//  - frames delivered to the cells per cell per second (the camera's frame signals of the kind the
//    mode draws), frames the cells drew, and the share of delivered frames that reached the screen;
//  - latency from the camera's frame signal (stamped on its worker thread when it hands the frame
//    over) to the end of the window's flush (the swap under OpenGL) that first shows the frame,
//    p50 and p99;
//  - CPU of this process per stream, beside the camera model alone on the same streams (frame
//    signals received, nothing drawn; same display mode, so the same conversions) and a bare
//    libavcodec decode loop of the same clip, as ratios;
//  - resident memory per stream (grid running, against before it started) and its growth over the
//    measured time (sampled every 5 s; --trace prints the samples);
//  - the user-interface thread's CPU per frame drawn (all cells), thread wake-ups (voluntary
//    context switches of all threads) per frame delivered, the window's repaints per second, and
//    copies of a picture per frame delivered, counted at memcpy (bench/PictureCopies.h: whole
//    pictures, a plane its share; beside them the other large copies, such as the window's, in KiB
//    per frame).
// Beside them: frames the cameras dropped (their frame signals eight behind the user-interface
// thread), and the share of the measured time that thread spent runnable but waiting for a
// processor (on a crowded machine that, not the program, sets the latency).
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench_live_grid [--seconds 30] [--warmup 5]
//       [--runs "360p:1,4,16,36;720p:1,4"] [--modes image,opengl] [--trace]
// (root: it builds a network namespace; LV_BINARY_DIR and LV_SOURCE_DIR as under CTest)
#include <QApplication>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstring>
#include <map>
#include <sstream>

#include "bench/BenchTiming.h"
#include "bench/CameraStreamRig.h"
#include "core/app/ZQ_AppManager.h"
#include "liveview/ZQ_MutiVideoWnd.h"
#include "liveview/ZQ_RGBVideoPlayer.h"
#include "widgets/ZQ_WidgetServices.h"

using benchtiming::cpuSeconds;
using benchtiming::percentile;
using streamrig::rssKiB;
using streamrig::serveEventsFor;
using streamrig::waitFor;

namespace {

qint64 nowNs()
{
    return qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count());
}

// Follows each frame from its signal to the screen. A cell keeps only the newest undrawn frame and
// draws it in a queued call, so the frame a cell draws is the newest its camera delivered by then;
// the window shows what its cells drew when its repaint (and flush, or swap) ends.
class FrameTracker {
public:
    FrameTracker(const std::vector<ZQ_Camera*>& cameras, int kind) : m_kind(kind), m_cams(cameras.size())
    {
        for (size_t i = 0; i < cameras.size(); ++i) {
            m_index[cameras[i]] = int(i);
            // Connected before any cell binds the camera, so it runs first for every frame.
            m_links.push_back(QObject::connect(
                cameras[i], &ZQ_Camera::sig_receiveOneVideoFrame, cameras[i],
                [this, i, cam = cameras[i]](const QString&, int kind, const char*, int, int, int, int, int, int, int,
                                            void*) {
                    if (kind != m_kind)
                        return;
                    Cam& c = m_cams[i];
                    c.latestStampNs = cam->frameSignalStampNs();
                    ++c.latestSeq;
                    if (m_measuring)
                        ++m_delivered;
                },
                Qt::DirectConnection));
        }
    }
    ~FrameTracker()
    {
        for (auto& l : m_links)
            QObject::disconnect(l);
    }
    void watch(ZQ_MutiVideoWnd* wall, QWidget* window)
    {
        m_window = window;
        for (int i = 0; i < ZQ_MutiVideoWnd::kCellCount; ++i)
            m_cells[wall->cell(i)] = Cell{};
    }
    void setMeasuring(bool on)
    {
        m_measuring = on;
        if (on) {
            m_delivered = m_shown = m_repaints = 0;
            m_latencyUs.clear();
        }
    }

    // After a queued call reached a cell: when it drew, note the frame it drew.
    void afterCellCall(QObject* receiver)
    {
        auto it = m_cells.find(receiver);
        if (it == m_cells.end())
            return;
        auto* cell = static_cast<ZQ_RGBVideoPlayer*>(receiver);
        Cell& c = it->second;
        const int drawn = cell->framesDrawn();
        if (drawn == c.drawn)
            return;
        c.drawn = drawn;
        const auto cam = m_index.find(cell->getCamera());
        if (cam == m_index.end())
            return;
        c.pendingSeq = m_cams[size_t(cam->second)].latestSeq;
        c.pendingStampNs = m_cams[size_t(cam->second)].latestStampNs;
        c.pendingCam = cam->second;
    }
    // After the window's repaint: every frame drawn since the last one is on the screen now.
    void afterRepaint(QObject* receiver)
    {
        if (m_window == nullptr || (receiver != m_window && receiver != m_window->windowHandle()))
            return;
        const qint64 now = nowNs();
        if (m_measuring)
            ++m_repaints;
        for (auto& [obj, c] : m_cells) {
            if (c.pendingCam < 0)
                continue;
            Cam& cam = m_cams[size_t(c.pendingCam)];
            if (c.pendingSeq > cam.shownSeq) {
                cam.shownSeq = c.pendingSeq;
                if (m_measuring) {
                    ++m_shown;
                    m_latencyUs.push_back(int((now - c.pendingStampNs) / 1000));
                }
            }
            c.pendingCam = -1;
        }
    }

    size_t delivered() const { return m_delivered; }
    size_t shown() const { return m_shown; }
    size_t repaints() const { return m_repaints; }
    const std::vector<int>& latencyUs() const { return m_latencyUs; }

private:
    struct Cam {
        qint64 latestStampNs = 0;
        quint64 latestSeq = 0;
        quint64 shownSeq = 0;
    };
    struct Cell {
        int drawn = 0;
        int pendingCam = -1;
        quint64 pendingSeq = 0;
        qint64 pendingStampNs = 0;
    };
    int m_kind;
    std::vector<Cam> m_cams;
    std::map<const ZQ_Camera*, int> m_index;
    std::map<QObject*, Cell> m_cells;
    QWidget* m_window = nullptr;
    std::vector<QMetaObject::Connection> m_links;
    bool m_measuring = false;
    size_t m_delivered = 0, m_shown = 0, m_repaints = 0;
    std::vector<int> m_latencyUs;
};

// The application object, told when a queued call or a repaint has been handled.
class BenchApplication : public QApplication {
public:
    using QApplication::QApplication;
    FrameTracker* tracker = nullptr;
    bool notify(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        const bool result = QApplication::notify(receiver, event);
        if (tracker != nullptr) {
            if (type == QEvent::MetaCall)
                tracker->afterCellCall(receiver);
            else if (type == QEvent::UpdateRequest || type == QEvent::Expose)
                tracker->afterRepaint(receiver);
        }
        return result;
    }
};

struct GridFigures {
    double cpuPerStream = 0;
    double deliveredPerCell = 0, drawnPerCell = 0;
    double shownShare = 0;
    double p50Ms = -1, p99Ms = -1;
    double mibPerStream = 0, growthMib = 0;
    int dropped = 0;
    double uiWaitShare = 0;  // of the measured time, the user-interface thread waited for a processor
    double uiUsPerDrawn = 0;  // CPU of the user-interface thread per frame drawn, microseconds
    double wakesPerFrame = 0;  // voluntary context switches of all threads per frame delivered
    double repaintsPerSecond = 0;  // of the window
    double copiesPerFrame = 0;  // whole-picture copies per frame delivered
    double otherKiBPerFrame = 0;  // other large copies per frame delivered
    std::vector<long> rssSamples;
};

// The wall in a window, playing every camera; warm-up, then seconds measured.
bool measureGrid(BenchApplication& app, const std::vector<ZQ_Camera*>& cams, bool image, int warmupMs,
                 int seconds, GridFigures* out)
{
    FrameTracker tracker(cams, image ? 3 : 2);
    const long rss0 = rssKiB();
    auto host = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(host.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* wall = new ZQ_MutiVideoWnd(host.get());
    layout->addWidget(wall);
    host->resize(1600, 900);
    host->show();
    tracker.watch(wall, host.get());
    app.tracker = &tracker;
    bool ok = waitFor([&] { return host->windowHandle() != nullptr && host->windowHandle()->isExposed(); }, 10000);
    for (ZQ_Camera* c : cams)
        ok = ok && wall->playVideo(c);
    ok = ok && waitFor([&] {
        for (ZQ_Camera* c : cams) {
            const int i = wall->cellIndexOf(c);
            if (i < 0 || wall->cell(i)->framesDrawn() == 0)
                return false;
        }
        return true;
    }, 30000);
    if (!ok)
        fprintf(stderr, "the wall did not show every camera\n");
    if (ok) {
        serveEventsFor(warmupMs);
        std::vector<int> drawn0;
        for (ZQ_Camera* c : cams)
            drawn0.push_back(wall->cell(wall->cellIndexOf(c))->framesDrawn());
        int dropped0 = 0;
        for (ZQ_Camera* c : cams)
            dropped0 += c->droppedFrameCount();
        tracker.setMeasuring(true);
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, [out] { out->rssSamples.push_back(rssKiB()); });
        out->rssSamples.push_back(rssKiB());
        sampler.start(5000);
        const double cpu0 = cpuSeconds();
        const double ui0 = streamrig::threadCpuSeconds();
        const long long wait0 = streamrig::runQueueWaitNs();
        const long long switches0 = streamrig::voluntarySwitches();
        const picturecopies::Counts copies0 = picturecopies::snapshot();
        QElapsedTimer wallClock;
        wallClock.start();
        serveEventsFor(seconds * 1000);
        const double cpu = cpuSeconds() - cpu0;
        const double ui = streamrig::threadCpuSeconds() - ui0;
        const long long switches = streamrig::voluntarySwitches() - switches0;
        const picturecopies::Counts copies = picturecopies::snapshot() - copies0;
        const double secs = wallClock.elapsed() / 1000.0;
        out->uiWaitShare = double(streamrig::runQueueWaitNs() - wait0) / 1e9 / secs;
        sampler.stop();
        tracker.setMeasuring(false);
        out->rssSamples.push_back(rssKiB());
        const double n = double(cams.size());
        int drawn = 0;
        for (size_t i = 0; i < cams.size(); ++i)
            drawn += wall->cell(wall->cellIndexOf(cams[i]))->framesDrawn() - drawn0[i];
        out->cpuPerStream = cpu / secs / n;
        out->deliveredPerCell = double(tracker.delivered()) / secs / n;
        out->drawnPerCell = double(drawn) / secs / n;
        out->shownShare = tracker.delivered() ? double(tracker.shown()) / double(tracker.delivered()) : 0;
        const double delivered = double(tracker.delivered());
        out->uiUsPerDrawn = drawn > 0 ? 1e6 * ui / drawn : 0;
        out->wakesPerFrame = delivered > 0 ? double(switches) / delivered : 0;
        out->repaintsPerSecond = double(tracker.repaints()) / secs;
        out->copiesPerFrame = delivered > 0 ? copies.pictures() / delivered : 0;
        out->otherKiBPerFrame = delivered > 0 ? double(copies.otherBytes) / 1024.0 / delivered : 0;
        out->p50Ms = percentile(tracker.latencyUs(), 0.5) / 1000.0;
        out->p99Ms = percentile(tracker.latencyUs(), 0.99) / 1000.0;
        out->mibPerStream = double(out->rssSamples.back() - rss0) / 1024.0 / n;
        out->growthMib = double(out->rssSamples.back() - out->rssSamples.front()) / 1024.0;
        int dropped = 0;
        for (ZQ_Camera* c : cams)
            dropped += c->droppedFrameCount();
        out->dropped = dropped - dropped0;
    }
    wall->stopAllVideo();
    waitFor([&] {
        for (ZQ_Camera* c : cams)
            if (c->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 1)
                return false;
        return true;
    }, 15000);
    app.tracker = nullptr;
    host.reset();
    return ok;
}

// Copies a folder tree (the built resources into the program folder).
bool copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + QLatin1Char('/') + QDir(from).relativeFilePath(src);
        if (it.fileInfo().isDir() ? !QDir().mkpath(dst) : !QFile::copy(src, dst))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    int seconds = 30;
    int warmupMs = 5000;
    bool trace = false;
    std::string runs = "360p:1,4,16,36;720p:1,4";
    std::string modes = "image,opengl";
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (strcmp(argv[i], "--seconds") == 0 && more)
            seconds = std::max(1, atoi(argv[++i]));
        else if (strcmp(argv[i], "--warmup") == 0 && more)
            warmupMs = std::max(0, atoi(argv[++i])) * 1000;
        else if (strcmp(argv[i], "--runs") == 0 && more)
            runs = argv[++i];
        else if (strcmp(argv[i], "--modes") == 0 && more)
            modes = argv[++i];
        else if (strcmp(argv[i], "--trace") == 0)
            trace = true;
    }
    if (getenv("DISPLAY") == nullptr) {
        fprintf(stderr, "bench_live_grid: no display (run it under xvfb-run)\n");
        return 1;
    }
    streamrig::Rig rig(95);
    if (!rig.prepare("bench_live_grid"))
        return 1;
    const char* b = getenv("LV_BINARY_DIR");
    const QString res = QDir(QString::fromLocal8Bit(b ? b : ".") + QStringLiteral("/bin/Res")).absolutePath();
    if (!copyTree(res, QString::fromStdString(rig.file("app/Res")))) {
        fprintf(stderr, "bench_live_grid: cannot copy the resources (%s)\n", qPrintable(res));
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    BenchApplication app(argc, argv);
    ZQ_WidgetServices services;
    ZQ_AppManager::Instance()->setUiServices(&services);
    if (!rig.start())
        return 1;

    printf("Live grid: N camsim cameras at 25 fps over P2P in a 1600x900 wall; %d s measured after %d s\n",
           seconds, warmupMs / 1000);
    printf("shown: delivered frames that reached the screen; latency: frame signal (worker) to the flush or "
           "swap showing it; CPU %% of one core per stream: grid, camera model alone, bare decode; drop: frames the cameras dropped "
           "(their signals eight behind); camfs: frames per second per camera alone; uiwait: share of the time the "
           "user-interface thread waited for a processor; ui us/f: its CPU per frame drawn; wakes/f: thread "
           "wake-ups per frame delivered; rep/s: the window's repaints; copy/f: picture copies per frame delivered, "
           "KiB/f: other large copies\n");
    printf("%-6s %-6s %3s | %6s %6s %6s | %6s %6s | %6s %6s %6s | %6s %6s | %7s %7s | %5s %5s %6s | %7s %7s %6s "
           "%6s %7s | %s\n",
           "mode", "clip", "N", "deliv", "drawn", "shown", "p50ms", "p99ms", "grid%", "cam%", "bare%", "g/cam",
           "g/bare", "MiB/st", "growMiB", "drop", "camfs", "uiwait", "ui us/f", "wakes/f", "rep/s", "copy/f", "KiB/f",
           "load");
    const bool ok = streamrig::forEachRun(rig, runs, [&](const streamrig::RunClip& clip, int n) {
        if (!rig.startCameras(clip.file, n))
            return false;
        const double bare = clip.tightPerFrame * 25.0;
        std::vector<ZQ_Camera*> cams;
        for (const auto& c : rig.cameras())
            cams.push_back(c.get());
        std::stringstream modeList(modes);
        for (std::string mode; std::getline(modeList, mode, ',');) {
            const bool image = mode == "image";
            ZQ_AppManager::Instance()->setVideoDisplayMode(image ? 1 : 0);
            streamrig::CameraOnly alone;
            GridFigures grid;
            if (!streamrig::measureCameraOnly(rig.cameras(), warmupMs, seconds, &alone)
                || !measureGrid(app, cams, image, warmupMs, seconds, &grid))
                return false;
            printf("%-6s %-6s %3d | %6.1f %6.1f %5.1f%% | %6.1f %6.1f | %6.1f %6.1f %6.1f | %6.2f %6.2f | %7.1f "
                   "%7.1f | %5d %5.1f %5.0f%% | %7.0f %7.2f %6.0f %6.2f %7.1f | %s\n",
                   mode.c_str(), clip.name.c_str(), n, grid.deliveredPerCell, grid.drawnPerCell, 100.0 * grid.shownShare,
                   grid.p50Ms, grid.p99Ms, 100.0 * grid.cpuPerStream, 100.0 * alone.cpuPerStream, 100.0 * bare,
                   grid.cpuPerStream / alone.cpuPerStream, grid.cpuPerStream / bare, grid.mibPerStream,
                   grid.growthMib, grid.dropped, alone.framesPerSecond, 100.0 * grid.uiWaitShare, grid.uiUsPerDrawn,
                   grid.wakesPerFrame, grid.repaintsPerSecond, grid.copiesPerFrame, grid.otherKiBPerFrame,
                   streamrig::loadAverage().c_str());
            if (trace) {
                printf("    resident MiB every 5 s:");
                for (long kib : grid.rssSamples)
                    printf(" %.1f", double(kib) / 1024.0);
                printf("\n");
            }
            fflush(stdout);
        }
        rig.stopCameras();
        return true;
    });
    rig.stop();
    ZQ_AppManager::Instance()->setUiServices(nullptr);
    return ok ? 0 : 1;
}

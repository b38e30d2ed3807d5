// The snapshot browser over one day folder of full-HD PNG snapshots (camera-like pictures made
// here), side by side with a bare sequential QImageReader decode of the same files: the time until
// every row shows its icon, the longest stall of the user-interface thread while the icons arrive
// (lateness of a 10 ms timer), resident memory after the table is built and after a Select All
// rebuild against the bytes of the thumbnails, and the time of that rebuild.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_snapshot_browser [--count 1000] [--keep DIR]
#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <unistd.h>

#include "TestSupport.h"
#include "playback/CPictureViewer.h"
#include "playback/ZQ_ThumbnailLoader.h"

namespace {

// Resident memory comes from the second field of /proc/self/statm, which counts pages, so it is
// multiplied by the page size. If the file cannot be opened or does not hold two numbers, the
// result is 0.
double rssMiB()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A camera-like picture: a sky-to-ground gradient, a few shapes, a time stamp and sensor noise.
QImage cameraLike(int seed)
{
    // RGB32 stores each pixel in four bytes, which is what lets the noise loop below treat a scan
    // line as an array of QRgb.
    QImage img(1920, 1080, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 1080);
    g.setColorAt(0, QColor(90 + seed * 7 % 60, 140, 200));
    g.setColorAt(0.55, QColor(180, 190, 200));
    g.setColorAt(1, QColor(60, 80 + seed * 11 % 50, 50));
    p.fillRect(img.rect(), g);
    // Seeding from the picture number makes the generator repeat the same number sequence for the
    // same seed, for the shapes and then the noise.
    std::mt19937 rng{unsigned(seed)};
    for (int i = 0; i < 12; ++i) {
        p.setBrush(QColor(int(rng() % 255), int(rng() % 255), int(rng() % 255)));
        p.drawRect(int(rng() % 1700), 400 + int(rng() % 500), 80 + int(rng() % 300), 60 + int(rng() % 200));
    }
    p.setPen(Qt::white);
    p.setFont(QFont("Sans", 28));
    p.drawText(40, 60, QString("2026-12-17 10:%1:00  CAM-%2").arg(seed % 60, 2, 10, QChar('0')).arg(seed));
    // The painter has to finish before the pixels are written directly through scanLine.
    p.end();
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // One offset from -4 to 4 is shared by the three channels, so the noise changes
            // brightness, not hue. The clamp keeps a channel in range: 253 + 4 becomes 255 instead
            // of spilling over.
            const int n = int(rng() % 9) - 4;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                           std::clamp(qBlue(c) + n, 0, 255));
        }
    }
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    // The platform plugin is chosen while QApplication is constructed, so the default must be set
    // before it. A value already in the environment wins.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    int count = 1000;
    bool bare = true;
    QString keep;
    // Options are read as name and value pairs. An unknown name is skipped together with its
    // value, and a last name without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--count"))
            count = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--bare"))
            bare = std::atoi(argv[i + 1]) != 0;
        else if (!std::strcmp(argv[i], "--keep"))
            keep = QString::fromLocal8Bit(argv[i + 1]);
    }
    lvtest::TempDir tmp("lv-bench-snapshots");
    const QString dir = keep.isEmpty() ? QString::fromStdString(tmp.path()) : keep;
    QDir().mkpath(dir);
    // The day is taken once and used for both the file names and the table request, so the two
    // agree even if midnight passes during the run.
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");

    // Sixteen distinct pictures, each written under many names of the day.
    std::vector<QByteArray> bodies;
    for (int s = 0; s < 16; ++s) {
        QByteArray b;
        QBuffer buf(&b);
        buf.open(QIODevice::WriteOnly);
        cameraLike(s).save(&buf, "PNG", 80);
        bodies.push_back(b);
    }
    QStringList files;
    for (int i = 0; i < count; ++i) {
        // The index becomes a time of day, one second per picture: 3725 gives 01-02-05. Names stay
        // distinct up to 86400 pictures, after which they start again at 00-00-00.
        const QString name = QString("%1/%2__%3-%4-%5.png")
                                 .arg(dir, day)
                                 .arg(i / 3600 % 24, 2, 10, QChar('0'))
                                 .arg(i / 60 % 60, 2, 10, QChar('0'))
                                 .arg(i % 60, 2, 10, QChar('0'));
        QFile f(name);
        // A file already present is left as it is, so a second run on the same day with the same
        // --keep folder skips the writing.
        if (!f.exists()) {
            f.open(QIODevice::WriteOnly);
            f.write(bodies[size_t(i) % bodies.size()]);
        }
        files << name;
    }

    // Bare sequential decode.
    QElapsedTimer clock;
    clock.start();
    qint64 decodedBytes = 0;
    // With --bare 0 the list is empty, so the reference time is close to zero and the comparison
    // with it means nothing.
    for (const QString& f : bare ? files : QStringList()) {
        QImageReader r(f);
        const QImage img = r.read();
        decodedBytes += img.sizeInBytes();
    }
    const double bareMs = double(clock.nsecsElapsed()) / 1e6;

    CPictureViewer viewer;
    viewer.resize(600, 900);
    viewer.show();
    app.processEvents();
    // The baseline is taken with the empty window already shown, so the cost of Qt and the window
    // stays out of the growth figures.
    const double rssBefore = rssMiB();

    // A 10 ms timer on the user-interface thread: its worst lateness is the longest stall.
    QElapsedTimer tick;
    qint64 worstLateMs = 0;
    bool measuring = false;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(10);
    // Lateness is the gap between two ticks minus the 10 ms interval: ticks 130 ms apart count as
    // 120. The clock restarts on every tick, whether or not it is measured.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (measuring)
            worstLateMs = std::max(worstLateMs, tick.elapsed() - 10);
        tick.restart();
    });
    bool complete = false;
    // Connected before loading starts, so a completion signalled during the table build is not
    // missed.
    QObject::connect(&viewer, &CPictureViewer::sig_iconsComplete, [&] { complete = true; });

    tick.start();
    probe.start();
    measuring = true;
    clock.restart();
    // What the page's slot_loadImages does, in its two steps.
    viewer.slot_loadImagesByPath(dir);
    const double listMs = double(clock.nsecsElapsed()) / 1e6;
    viewer.slot_updateTable(day);
    // The clock has run since before the listing, so the listing time is subtracted to leave the
    // table alone.
    const double tableMs = double(clock.nsecsElapsed()) / 1e6 - listMs;
    QElapsedTimer limit;
    limit.start();
    // After ten minutes the wait gives up, and the figures are printed with the time elapsed so
    // far.
    while (!complete && limit.elapsed() < 600000)
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double iconsMs = double(clock.nsecsElapsed()) / 1e6;
    // Stalls during the Select All rebuild are kept out of the worst lateness.
    measuring = false;
    app.processEvents();
    const double rssBuilt = rssMiB();

    // The flag is still set from the first build and must be cleared before the click, or the wait
    // below would end at once. That wait shares the ten-minute limit started earlier.
    complete = false;
    clock.restart();
    viewer.slot_checkBoxSelectAllClicked(true);
    while (!complete && limit.elapsed() < 600000)
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double rebuildMs = double(clock.nsecsElapsed()) / 1e6;
    app.processEvents();
    const double rssRebuilt = rssMiB();

    const QSize box(CPictureViewer::kIconWidth, CPictureViewer::kIconHeight);
    const QSize thumb = QSize(1920, 1080).scaled(box, Qt::KeepAspectRatio);
    // Four bytes per pixel of the scaled size. If the box gave 160 x 90 thumbnails, 1000 of them
    // would take about 55 MiB.
    const double thumbMiB = double(count) * thumb.width() * thumb.height() * 4 / (1024.0 * 1024.0);
    const double growthBuilt = rssBuilt - rssBefore;
    // Measured from the same baseline as the first build, so memory the rebuild adds and keeps
    // shows up on top.
    const double growthRebuilt = rssRebuilt - rssBefore;

    std::printf("snapshot browser, %d PNG pictures of 1920 x 1080 in one day (%d threads for thumbnails)\n", count,
                std::max(1, std::min(4, QThread::idealThreadCount())));
    std::printf("%-44s %12s %12s %s\n", "measure", "browser", "reference", "target");
    std::printf("%-44s %12.0f %12.0f %s\n", "every icon shown / bare sequential decode, ms", iconsMs, bareMs,
                iconsMs <= 1.2 * bareMs ? "<= 1.2 x  ok" : "<= 1.2 x  MISSED");
    std::printf("%-44s %12.0f %12s %s\n", "folder listed (UI thread), ms", listMs, "-", "");
    std::printf("%-44s %12.0f %12s %s\n", "table built (UI thread), ms", tableMs, "-", "");
    std::printf("%-44s %12lld %12s %s\n", "longest UI stall while icons arrive, ms", (long long)worstLateMs, "-",
                worstLateMs <= 100 ? "<= 100  ok" : "<= 100  MISSED");
    std::printf("%-44s %12.1f %12.1f %s\n", "RSS growth after build / thumbnails, MiB", growthBuilt, thumbMiB,
                growthBuilt <= 3 * thumbMiB + 30 ? "<= 3 x + 30  ok" : "<= 3 x + 30  MISSED");
    std::printf("%-44s %12.1f %12.1f %s\n", "RSS growth after Select All / thumbnails, MiB", growthRebuilt, thumbMiB,
                growthRebuilt <= 3 * thumbMiB + 30 ? "<= 3 x + 30  ok" : "<= 3 x + 30  MISSED");
    std::printf("%-44s %12.0f %12.0f %s\n", "Select All rebuild / first build, ms", rebuildMs, iconsMs,
                rebuildMs <= 0.1 * iconsMs ? "<= 0.1 x  ok" : "<= 0.1 x  MISSED");
    std::printf("(full-size icons would hold %.0f MiB; the bare decode made %.0f MiB of pixels)\n",
                double(count) * 1920 * 1080 * 4 / (1024.0 * 1024.0), double(decodedBytes) / (1024.0 * 1024.0));
    // The exit code is 0 even when a target is missed, so a script has to look for MISSED in the
    // output.
    return 0;
}

#pragma once
// Thumbnails of picture files for a list: read scaled and decoded on worker threads, handed to the
// user-interface thread as they arrive (sig_thumbnailReady), and kept in a bounded cache keyed by
// path, size and modification time, so a rebuild of the same list is served at once. A picture
// whose header announces more pixels than the limit, or that cannot be read, arrives as a null
// pixmap. Created and used on the user-interface thread only.
//
// Hand-over: the loader and its workers share only the Work record. Lock order: Work::mutex alone.
// Jobs go in and results come out under that mutex; a worker pokes the loader with a queued call
// that carries nothing, and the loader drains the results under the mutex. The destructor raises
// the stop flag, detaches itself from the record under the mutex and joins the workers.

#include <QCache>
#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/utils/ZQ_PictureLoader.h"

class ZQ_ThumbnailLoader : public QObject {
    Q_OBJECT
public:
    // `box`: the thumbnail size; `cacheBytes`: the most thumbnail bytes the cache keeps.
    explicit ZQ_ThumbnailLoader(const QSize& box, qint64 cacheBytes = 64LL << 20, QObject* parent = nullptr);
    ~ZQ_ThumbnailLoader() override;

    QSize box() const { return m_box; }
    void setMaxPixels(qint64 maxPixels) { m_maxPixels = maxPixels; }

    // The cached thumbnail of the file when its size and modification time are unchanged: *found is
    // set and the pixmap (null for a picture that could not be read) returned. Otherwise a read is
    // queued (once per file) and sig_thumbnailReady follows.
    QPixmap request(const QString& path, bool* found);
    // Drops the reads that have not started (a new list replaces the old one).
    void cancelPending();

    int cachedCount() const { return m_cache.count(); }
    qint64 cachedBytes() const { return m_cache.totalCost(); }

signals:
    void sig_thumbnailReady(const QString& path, const QPixmap& pixmap);

private:
    struct Key {
        qint64 size = -1;
        QDateTime modified;
    };
    struct Job {
        QString path;  // a copy of its own
        Key key;
        QSize box;
        qint64 maxPixels = 0;
    };
    struct Result {
        Job job;
        QImage image;
    };
    struct Work {
        std::mutex mutex;
        std::condition_variable wake;     // a job queued, or stop
        std::deque<Job> jobs;             // guarded by mutex
        std::deque<Result> results;       // guarded by mutex
        ZQ_ThumbnailLoader* owner = nullptr;  // guarded by mutex; null once the loader is going
        bool pokePending = false;         // guarded by mutex: a drain call is queued
        std::atomic<bool> stop{false};
    };
    static void workerLoop(const std::shared_ptr<Work>& work);
    // The queued poke from a worker: takes the finished reads under the mutex and hands them on.
    Q_INVOKABLE void drainResults();
    static Key keyOf(const QString& path);

    // --- User-interface thread only.
    QSize m_box;
    qint64 m_maxPixels = ZQ_PictureLoader::kDefaultMaxPixels;
    struct Entry {
        Key key;
        QPixmap pixmap;
    };
    QCache<QString, Entry> m_cache;  // by path; cost: the pixmap's bytes (1 for a null one)
    QSet<QString> m_pending;         // queued or running reads
    std::shared_ptr<Work> m_work;
    std::vector<std::thread> m_workers;
};

#pragma once
// Thumbnails of picture files for a list: read scaled and decoded on worker threads, handed to the
// user-interface thread as they arrive (sig_thumbnailReady), and kept in a bounded cache keyed by
// path, size and modification time, so a rebuild of the same list is served at once. A picture
// whose header announces more pixels than the limit, or that cannot be read, arrives as a null
// pixmap. Created and used on the user-interface thread only.
//
// Workers reach this object only through its Shared record: the destructor detaches it under the
// record's mutex, after which no worker posts anything here; queued deliveries already posted are
// dropped by Qt with the object.

#include <QCache>
#include <QDateTime>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <mutex>

#include "widgets/ZQ_PictureLoader.h"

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
    // Waits (at most timeoutMs, monotonic) until no read runs; true when none does.
    bool waitIdle(int timeoutMs);

    int cachedCount() const { return m_cache.count(); }
    qint64 cachedBytes() const { return m_cache.totalCost(); }

signals:
    void sig_thumbnailReady(const QString& path, const QPixmap& pixmap);

private:
    struct Shared {
        std::mutex mutex;
        ZQ_ThumbnailLoader* owner = nullptr;  // guarded by mutex; null once the loader is going
    };
    struct Key {
        qint64 size = -1;
        QDateTime modified;
    };
    void deliver(const QString& path, const Key& key, const QImage& image);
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
    std::shared_ptr<Shared> m_shared;
    QThreadPool m_pool;
};

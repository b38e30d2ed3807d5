#include "playback/ZQ_ThumbnailLoader.h"

#include <QFileInfo>
#include <QRunnable>
#include <QThread>

#include <algorithm>

ZQ_ThumbnailLoader::ZQ_ThumbnailLoader(const QSize& box, qint64 cacheBytes, QObject* parent)
    : QObject(parent)
    , m_box(box)
    , m_cache(int(std::min<qint64>(cacheBytes, INT_MAX)))
    , m_shared(std::make_shared<Shared>())
{
    m_shared->owner = this;
    m_pool.setMaxThreadCount(std::max(1, std::min(4, QThread::idealThreadCount())));
}

ZQ_ThumbnailLoader::~ZQ_ThumbnailLoader()
{
    m_pool.clear();
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->owner = nullptr;
    }
    // A read under way finishes on its own and posts nothing; the pool waits for it as it goes.
    m_pool.waitForDone(10000);
}

ZQ_ThumbnailLoader::Key ZQ_ThumbnailLoader::keyOf(const QString& path)
{
    const QFileInfo fi(path);
    Key k;
    if (fi.exists()) {
        k.size = fi.size();
        k.modified = fi.lastModified();
    }
    return k;
}

QPixmap ZQ_ThumbnailLoader::request(const QString& path, bool* found)
{
    const Key key = keyOf(path);
    if (const Entry* e = m_cache.object(path)) {
        if (e->key.size == key.size && e->key.modified == key.modified) {
            *found = true;
            return e->pixmap;
        }
    }
    *found = false;
    if (m_pending.contains(path))
        return QPixmap();
    m_pending.insert(path);
    const QSize box = m_box;
    const qint64 maxPixels = m_maxPixels;
    std::shared_ptr<Shared> shared = m_shared;
    QRunnable* job = QRunnable::create([shared, path, key, box, maxPixels]() {
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            if (!shared->owner)
                return;
        }
        const QImage image = ZQ_PictureLoader::loadThumbnail(path, box, maxPixels);
        std::lock_guard<std::mutex> lock(shared->mutex);
        if (ZQ_ThumbnailLoader* owner = shared->owner)
            QMetaObject::invokeMethod(
                owner, [owner, path, key, image]() { owner->deliver(path, key, image); }, Qt::QueuedConnection);
    });
    m_pool.start(job);
    return QPixmap();
}

void ZQ_ThumbnailLoader::deliver(const QString& path, const Key& key, const QImage& image)
{
    m_pending.remove(path);
    auto* e = new Entry;
    e->key = key;
    e->pixmap = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    const qint64 bytes = image.isNull() ? 1 : qint64(image.sizeInBytes());
    const QPixmap pixmap = e->pixmap;
    m_cache.insert(path, e, int(std::min<qint64>(bytes, INT_MAX)));
    emit sig_thumbnailReady(path, pixmap);
}

void ZQ_ThumbnailLoader::cancelPending()
{
    m_pool.clear();
    // Reads already running still deliver; the ones dropped may be asked for again.
    m_pending.clear();
}

bool ZQ_ThumbnailLoader::waitIdle(int timeoutMs)
{
    return m_pool.waitForDone(timeoutMs);
}

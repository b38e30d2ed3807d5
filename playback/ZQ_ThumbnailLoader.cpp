/*
 * Answers thumbnail requests from a cache or through a queue served by a few worker threads.
 * request notes the path in m_pending and queues a job, workerLoop decodes it, and drainResults
 * turns the image into a pixmap, caches it and emits the signal. The cache and the pending set
 * need no lock because the workers never touch them. Results arrive only while the loader's thread
 * runs its event loop.
 */
#include "playback/ZQ_ThumbnailLoader.h"

#include <QFileInfo>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <climits>

ZQ_ThumbnailLoader::ZQ_ThumbnailLoader(const QSize& box, qint64 cacheBytes, QObject* parent)
    : QObject(parent)
    , m_box(box)
    , m_cache(int(std::min<qint64>(cacheBytes, INT_MAX)))
    , m_work(std::make_shared<Work>())
{
    m_work->owner = this;
    // Eight cores give 4 workers, two give 2, and a count below 1 still gives one.
    const int threads = std::max(1, std::min(4, QThread::idealThreadCount()));
    for (int i = 0; i < threads; ++i)
        m_workers.emplace_back(&ZQ_ThumbnailLoader::workerLoop, m_work);
}

ZQ_ThumbnailLoader::~ZQ_ThumbnailLoader()
{
    {
        // Clearing the owner under the mutex means that no worker can post a call to the loader
        // after this block.
        std::lock_guard<std::mutex> lock(m_work->mutex);
        m_work->owner = nullptr;
        m_work->jobs.clear();
        m_work->stop = true;
    }
    // Ends the sleep at once instead of after the wait's timeout. The joins have to follow, since
    // destroying a joinable std::thread terminates the program.
    m_work->wake.notify_all();
    // A read under way ends with its picture; the worker then sees the stop flag.
    for (std::thread& t : m_workers)
        t.join();
}

// Linux keeps the nice value per thread, so passing this thread's own id lowers the worker alone
// and not the user interface.
void ZQ_ThumbnailLoader::workerLoop(const std::shared_ptr<Work>& work)
{
    // Thumbnails are background work: the user-interface thread goes first when cores are short.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(work->mutex);
            // The condition is tested again after each wake-up, because another worker may have
            // taken the job.
            while (!work->stop && work->jobs.empty())
                work->wake.wait_for(lock, std::chrono::milliseconds(200));
            if (work->stop)
                return;
            job = std::move(work->jobs.front());
            work->jobs.pop_front();
        }
        // Decoding runs without the lock, so other workers and request are not held up by a slow
        // picture.
        QImage image = ZQ_PictureLoader::loadThumbnail(job.path, job.box, job.maxPixels);
        std::lock_guard<std::mutex> lock(work->mutex);
        if (work->stop)
            return;
        work->results.push_back({std::move(job), std::move(image)});
        // One queued call serves all results that gather before it runs: three finished pictures
        // can cost a single drain.
        if (work->owner && !work->pokePending) {
            work->pokePending = true;
            QMetaObject::invokeMethod(work->owner, "drainResults", Qt::QueuedConnection);
        }
    }
}

ZQ_ThumbnailLoader::Key ZQ_ThumbnailLoader::keyOf(const QString& path)
{
    const QFileInfo fi(path);
    Key k;
    // A missing file keeps size -1, which no existing file has, so its cached entry stops matching
    // once the file appears.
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
    // The read already on its way will emit the signal for this path, which serves this caller
    // too.
    if (m_pending.contains(path))
        return QPixmap();
    m_pending.insert(path);
    Job job;
    job.path = QString(path.constData(), path.size());  // no data shared with the caller's text
    // The key was taken before the read. If the file changes meanwhile, the entry carries the old
    // key and the next request reads again.
    job.key = key;
    job.box = m_box;
    job.maxPixels = m_maxPixels;
    bool wasEmpty = false;
    {
        std::lock_guard<std::mutex> lock(m_work->mutex);
        wasEmpty = m_work->jobs.empty();
        m_work->jobs.push_back(std::move(job));
    }
    // Workers sleep only on an empty queue: one wake-up of all of them serves a whole list.
    if (wasEmpty)
        m_work->wake.notify_all();
    return QPixmap();
}

void ZQ_ThumbnailLoader::drainResults()
{
    std::deque<Result> results;
    {
        std::lock_guard<std::mutex> lock(m_work->mutex);
        // The flag is reset under the same lock as the swap, so a result added later queues a new
        // call.
        results.swap(m_work->results);
        m_work->pokePending = false;
    }
    for (Result& r : results) {
        const QString path = r.job.path;
        // Removed before the signal, so a slot may request the same path again.
        m_pending.remove(path);
        auto* e = new Entry;
        e->key = r.job.key;
        e->pixmap = r.image.isNull() ? QPixmap() : QPixmap::fromImage(r.image);
        const qint64 bytes = r.image.isNull() ? 1 : qint64(r.image.sizeInBytes());
        // Copied first because the cache owns the entry after insert and deletes it at once if its
        // cost exceeds the limit.
        const QPixmap pixmap = e->pixmap;
        m_cache.insert(path, e, int(std::min<qint64>(bytes, INT_MAX)));
        emit sig_thumbnailReady(path, pixmap);
    }
}

void ZQ_ThumbnailLoader::cancelPending()
{
    std::deque<Job> dropped;
    {
        std::lock_guard<std::mutex> lock(m_work->mutex);
        // Dropped jobs send no signal. Their paths leave m_pending below, or later requests for
        // them would wait forever.
        dropped.swap(m_work->jobs);
    }
    // Reads already running still deliver; the dropped ones may be asked for again.
    for (const Job& j : dropped)
        m_pending.remove(j.path);
}

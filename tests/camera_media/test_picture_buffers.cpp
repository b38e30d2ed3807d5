// The video worker's picture buffers: reused once given back, never overwritten under a holder.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "camera/ZQ_PictureBuffers.h"

namespace {

TEST(PictureBuffers, ABufferGivenBackIsTakenAgainWithoutAnAllocation)
{
    ZQ_PictureBuffers pool(3);
    QByteArray a = pool.take(1000);
    ASSERT_EQ(1000, a.size());
    const char* at = a.constData();
    pool.give(std::move(a));
    EXPECT_EQ(1u, pool.waiting());
    // Smaller pictures keep the allocation, as long as the same size does.
    for (const int size : {1000, 600, 1000}) {
        QByteArray b = pool.take(size);
        EXPECT_EQ(size, b.size());
        EXPECT_EQ(at, b.constData()) << size;
        pool.give(std::move(b));
    }
    EXPECT_EQ(1u, pool.waiting());
}

TEST(PictureBuffers, AReceiverThatKeptABufferNeverSeesItOverwritten)
{
    ZQ_PictureBuffers pool(3);
    QByteArray a = pool.take(16);
    memset(a.data(), 'a', 16);
    const QByteArray kept = a;  // a receiver holding on to the frame
    pool.give(std::move(a));
    QByteArray b = pool.take(16);
    EXPECT_NE(kept.constData(), b.constData());
    memset(b.data(), 'b', 16);
    EXPECT_EQ(QByteArray(16, 'a'), kept);
}

// A buffer a receiver still holds is not handed out again and not copied: a new one is made, and
// the held one comes back into use, without an allocation, once the receiver let it go.
TEST(PictureBuffers, AHeldBufferIsNeitherTakenNorCopied)
{
    ZQ_PictureBuffers pool(3);
    QByteArray a = pool.take(4096);
    memset(a.data(), 'a', 4096);
    const char* at = a.constData();
    QByteArray held = a;  // the cell keeps the picture until the next one replaces it
    pool.give(std::move(a));
    QByteArray b = pool.take(4096);
    EXPECT_NE(at, b.constData());
    EXPECT_EQ(at, held.constData());  // still the worker's bytes, not a copy of them
    EXPECT_EQ(QByteArray(4096, 'a'), held);
    pool.give(std::move(b));
    held = QByteArray();
    QByteArray c = pool.take(4096);
    QByteArray d = pool.take(4096);
    EXPECT_TRUE(c.constData() == at || d.constData() == at);
}

TEST(PictureBuffers, KeepsAtMostItsNumberOfBuffers)
{
    ZQ_PictureBuffers pool(2);
    QByteArray taken[4];
    for (auto& t : taken)
        t = pool.take(64);
    for (auto& t : taken)
        pool.give(std::move(t));
    EXPECT_EQ(2u, pool.waiting());
    pool.give(QByteArray());  // nothing to keep
    EXPECT_EQ(2u, pool.waiting());
}

// The worker takes and writes while the camera's thread reads and gives back (run under
// ThreadSanitizer too).
TEST(PictureBuffers, WorkerAndReceiverThreads)
{
    ZQ_PictureBuffers pool(3);
    std::deque<QByteArray> inFlight;
    std::mutex lock;
    std::condition_variable changed;
    bool done = false;
    std::thread receiver([&] {
        for (;;) {
            QByteArray b;
            {
                std::unique_lock<std::mutex> g(lock);
                if (!changed.wait_for(g, std::chrono::seconds(10), [&] { return done || !inFlight.empty(); }))
                    return;
                if (inFlight.empty())
                    return;
                b = std::move(inFlight.front());
                inFlight.pop_front();
            }
            const char first = b.constData()[0];
            for (int i = 0; i < b.size(); ++i)
                ASSERT_EQ(first, b.constData()[i]);
            pool.give(std::move(b));
        }
    });
    for (int n = 0; n < 2000; ++n) {
        QByteArray b = pool.take(256);
        ASSERT_EQ(256, b.size());
        memset(b.data(), char('a' + n % 26), size_t(b.size()));
        std::lock_guard<std::mutex> g(lock);
        inFlight.push_back(std::move(b));
        changed.notify_one();
    }
    {
        std::lock_guard<std::mutex> g(lock);
        done = true;
    }
    changed.notify_one();
    receiver.join();
    EXPECT_TRUE(inFlight.empty());
    EXPECT_LE(pool.waiting(), 3u);
}

}  // namespace

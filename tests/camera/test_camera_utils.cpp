// The thread start, scanners, trace, mutex and packet queue of the camera's utility set.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <atomic>
#include <cstring>

#include "TestSupport.h"
#include "camera/ZQ_Thread.h"

namespace {

// Checks the utility functions by their answers and by what they leave in their output arguments,
// which are preset to other values so that a cleared one shows. The thread tests share gRan, to
// which routine() adds its argument, as proof that the new thread ran. The trace and the packet
// queue work on state outside the tests, a log file in the current directory and a queue reached
// through free functions, so those tests set up that state first.
std::atomic<int> gRan{0};
void* routine(void* arg)
{
    gRan += *static_cast<int*>(arg);
    return nullptr;
}

TEST(CameraUtils, CreateThreadStartsAJoinableThreadAndClearsTheId)
{
    gRan = 0;
    int add = 5;
    uint64_t id = 77;
    pthread_t t;
    // The thread gets a pointer to the local add, so it must be joined before this function
    // returns; the join also makes the final value of gRan certain.
    ASSERT_EQ(pmb_pub_CreateThread(routine, &add, 0, false, &id, &t), 0);
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(pthread_join(t, nullptr), 0);
    EXPECT_EQ(gRan.load(), 5);
}

TEST(CameraUtils, CreateThreadThatCannotStartAnswersMinusOneAndClearsTheId)
{
    uint64_t id = 77;
    pthread_t t;
    EXPECT_EQ(pmb_pub_CreateThread(nullptr, nullptr, 0, false, &id, &t), -1);
    EXPECT_EQ(id, 0u);
    // Set again because the first call has cleared it; without this the second check would pass on
    // the old 0.
    id = 78;
    int add = 1;
    EXPECT_EQ(pmb_pub_CreateThread(routine, &add, 0, false, &id, nullptr), -1);
    EXPECT_EQ(id, 0u);
}

TEST(CameraUtils, Scanners)
{
    struct Case {
        const char* text;
        const char* key;
        int size;
        int expect;
        const char* value;
    };
    const Case cases[] = {
        {"name=\"cam1\";", "name=", 32, 1, "cam1"},
        {"name=\"cam1\";", "alias=", 32, 0, ""},
        {"name=\"cam1;", "name=", 32, 0, ""},   // no closing quote
        {"name=\"cam1\";", "name=", 4, 0, ""},  // does not fit with its terminator
        {"a=\"x\";a=\"y\";", "a=", 8, 1, "x"},  // the first occurrence
    };
    for (const Case& c : cases) {
        char value[64];
        // With no terminator in the buffer beforehand, the empty string expected on failure must
        // have been written by the scanner. In the size 4 case, cam1 needs 5 bytes.
        memset(value, 'z', sizeof value);
        EXPECT_EQ(pmb_pub_SscanfString(c.text, c.key, value, c.size), c.expect) << c.text << " " << c.key;
        EXPECT_STREQ(value, c.value) << c.text << " " << c.key;
    }
    int v = -1;
    EXPECT_EQ(pmb_pub_SscanfInt("port=8080;", "port=", &v), 1);
    EXPECT_EQ(v, 8080);
    EXPECT_EQ(pmb_pub_SscanfInt("port=8080;", "host=", &v), 0);
}

TEST(CameraUtils, TraceWritesOnlyLevelsInTheMask)
{
    lvtest::TempDir dir("lv-trace");
    const QString old = QDir::currentPath();
    // The log is opened by a relative name, so the test moves to its own empty directory, where a
    // file can only come from the calls below.
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir.path())));
    // Levels are bits: 2 & 1 is 0, so the first message is dropped before the file is even
    // created, while 1 & 1 lets the second through.
    g_DEBUG_LEVEL_PMB = 1;
    pmb_pub_TRACE_DEBUG(2, "hidden %d\n", 1);
    EXPECT_FALSE(QFile::exists("Corvassa_log.txt"));
    pmb_pub_TRACE_DEBUG(1, "shown %d\n", 2);
    QFile f("Corvassa_log.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains(" 00> shown 2")) << text.constData();
    EXPECT_FALSE(text.contains("hidden"));
    // The scanners trace the key and the outcome, never the value (it may be a password).
    char value[32];
    pmb_pub_SscanfString("pwd=\"s3cret\";", "pwd=", value, sizeof value);
    f.close();
    // Opening it again reads from the start, including what the scanner call added after the first
    // read.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("s3cret"));
    QDir::setCurrent(old);
}

TEST(CameraUtils, MutexAndPacketQueue)
{
    PMB_VX_Mutex m;
    EXPECT_EQ(m.lock(), 0);
    // Even the thread that holds the lock is refused, so the mutex is not recursive.
    EXPECT_NE(m.tryLock(), 0);
    EXPECT_EQ(m.unlock(), 0);
    EXPECT_EQ(m.tryLock(), 0);
    EXPECT_EQ(m.unlock(), 0);
    packet_queue_init();
    // A repeated init must do no harm: both packets put afterwards are held, in the order they
    // were put.
    packet_queue_init();
    EXPECT_EQ(packet_queue_put(QByteArray("abc")), 1);
    EXPECT_EQ(packet_queue_put(QByteArray("de")), 1);
    const QList<QByteArray> list = packet_queue_snapshot();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1], QByteArray("de"));
}

}  // namespace

/*
 * Wraps shared helpers of sdkutil with argument checks, and adds a masked trace and a packet list.
 * The wrappers turn null pointers or a bad size into a plain failure value before sdkutil is
 * reached. The two scanners report their outcome through the trace, which writes one message at a
 * time under a global lock to the debug output and a file. The packet list is independent of that
 * and has its own mutex, made on first use.
 */
#include "camera/ZQ_Thread.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "base/SdkUtil.h"

unsigned g_DEBUG_LEVEL_PMB = 1;
SdkMutex g_lockLog_VXP2P_PMB;

int pmb_pub_CreateThread(pmb_ThreadRoutine routine, void* arg, int reserved, bool detach, uint64_t* threadIdOut,
                         pthread_t* threadOut)
{
    if (threadIdOut)
        *threadIdOut = 0;
    if (!routine || !threadOut)
        return -1;
    return sdkutil::CreateThread(routine, arg, reserved, detach ? 1 : 0, nullptr, threadOut) == 0 ? 0 : -1;
}

void pmb_pub_Sleep(int ms)
{
    if (ms > 0)
        sdkutil::Sleep(uint32_t(ms));
}

uint64_t pmb_pub_GetTickCount()
{
    return uint64_t(sdkutil::GetTickCount());
}

int pmb_pub_SscanfString(const char* text, const char* key, char* value, int size)
{
    if (!text || !key || !value || size <= 0)
        return 0;
    const int found = sdkutil::SscanfString(text, key, value, size_t(size));
    // The value itself may be a password: only the key and the outcome are traced.
    pmb_pub_TRACE_DEBUG(1, "pmb_pub_SscanfString key=%s found=%d\n", key, found);
    return found;
}

int pmb_pub_SscanfInt(const char* text, const char* key, int* value)
{
    if (!text || !key || !value)
        return 0;
    const int found = sdkutil::SscanfInt(text, key, value);
    pmb_pub_TRACE_DEBUG(1, "pmb_pub_SscanfInt key=%s found=%d\n", key, found);
    return found;
}

void pmb_pub_CloseSocket() {}
void pmb_pub_DestroyThread() {}

void pmb_pub_TRACE_DEBUG(unsigned level, const char* format, ...)
{
    // Tested before the lock, so a masked-out trace costs no locking or file access. With mask 1,
    // level 2 is dropped and level 3 passes.
    if (!format || (level & g_DEBUG_LEVEL_PMB) == 0)
        return;
    SdkMutexLocker lock(g_lockLog_VXP2P_PMB);
    static QElapsedTimer since;
    if (!since.isValid())
        since.start();
    const long long ms = since.elapsed();
    // Counts the shifts down to 1: level 1 gives 0, levels 4 to 7 give 2.
    int bit = 0;
    for (unsigned v = level; v > 1; v >>= 1)
        ++bit;
    char line[1024];
    // 3723004 ms comes out as 01:02:03.004; the hours wrap to 00 after 23.
    int n = snprintf(line, sizeof line, "%02lld:%02lld:%02lld.%03lld %02d> ", (ms / 3600000) % 24, (ms / 60000) % 60,
                     (ms / 1000) % 60, ms % 1000, bit);
    if (n < 0 || n >= int(sizeof line))
        return;
    va_list args;
    va_start(args, format);
    // The message gets what the prefix left of the 1024 bytes; a longer one is cut but still
    // terminated.
    vsnprintf(line + n, sizeof line - size_t(n), format, args);
    va_end(args);
    qDebug().noquote() << line;
    QFile file(QStringLiteral("Corvassa_log.txt"));
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write(line);
}

namespace {
std::once_flag g_queueOnce;
std::mutex* g_queueMutex = nullptr;
QList<QByteArray> dataList;  // guarded by *g_queueMutex
}  // namespace

void packet_queue_init()
{
    // Put and snapshot both come through here, so neither depends on an earlier init call.
    std::call_once(g_queueOnce, [] { g_queueMutex = new std::mutex; });
}

int packet_queue_put(const QByteArray& packet)
{
    packet_queue_init();
    std::lock_guard<std::mutex> g(*g_queueMutex);
    dataList.append(packet);
    return 1;
}

QList<QByteArray> packet_queue_snapshot()
{
    packet_queue_init();
    std::lock_guard<std::mutex> g(*g_queueMutex);
    return dataList;
}

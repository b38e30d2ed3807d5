#pragma once
// The application's face of the utility set every library carries: thread start, sleep, the
// millisecond clock, the two name=value scanners, a masked trace, a mutex wrapper and a packet
// queue. Each is a thin alias of the one shared implementation in base/ (SdkUtil, SdkMutex), not
// a copy. The camera starts its workers with pmb_pub_CreateThread; the rest has no caller yet.
#include <QByteArray>
#include <QList>

#include <pthread.h>

#include <cstdint>

#include "base/SdkMutex.h"

using pmb_ThreadRoutine = void* (*)(void*);

// Starts a joinable thread (default attributes) running routine(arg) and stores its handle in
// *threadOut. A true detach detaches it at once. *threadIdOut, when given, is set to 0 in every
// case. reserved is not used. 0, or -1 when the thread could not be created.
int pmb_pub_CreateThread(pmb_ThreadRoutine routine, void* arg, int reserved, bool detach, uint64_t* threadIdOut,
                         pthread_t* threadOut);
void pmb_pub_Sleep(int ms);
// Milliseconds since 1970-01-01 UTC.
uint64_t pmb_pub_GetTickCount();
// The first `key"` in text: copies the quoted value after it into value (size bytes cleared
// first). 1, or 0 when the key or the closing quote is missing, the value is over 128 characters
// or does not fit with its terminator.
int pmb_pub_SscanfString(const char* text, const char* key, char* value, int size);
// The first occurrence of key: reads a decimal int right after it. 1 when the key was found.
int pmb_pub_SscanfInt(const char* text, const char* key, int* value);
void pmb_pub_CloseSocket();
void pmb_pub_DestroyThread();

// The trace mask: a trace is written only when its level shares a bit with it (1 at start).
extern unsigned g_DEBUG_LEVEL_PMB;
// The process-wide trace lock.
extern SdkMutex g_lockLog_VXP2P_PMB;
// Writes "hh:mm:ss.mmm NN> " (time since the first trace, index of the highest set bit of level)
// and the message to the debug output and appends it to "Corvassa_log.txt" in the working folder.
void pmb_pub_TRACE_DEBUG(unsigned level, const char* format, ...) __attribute__((format(printf, 2, 3)));

// A platform mutex. shared 1: shared between processes; otherwise a default (not recursive) one.
class PMB_VX_Mutex {
public:
    PMB_VX_Mutex() = default;
    explicit PMB_VX_Mutex(const char* name) : m_mutex(name) {}
    PMB_VX_Mutex(int shared, const char* name) : m_mutex(shared, name) {}
    // 0, or the negated platform error.
    int lock() { return m_mutex.lock(); }
    int tryLock() { return m_mutex.tryLock(); }
    // The platform result (0 on success).
    int unlock() { return m_mutex.unlock(); }

private:
    SdkMutex m_mutex;
};

// The packet queue: a global list that packets are appended to under its mutex.
void packet_queue_init();
// Appends a copy of the bytes. 1.
int packet_queue_put(const QByteArray& packet);
// A copy of the list, taken under its mutex.
QList<QByteArray> packet_queue_snapshot();

// An empty thread class.
class ZQ_Thread {
public:
    ZQ_Thread() = default;
};

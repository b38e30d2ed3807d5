#pragma once
#include <pthread.h>

// A plain (never recursive) POSIX mutex owned by the object. Every SDK library uses this one class;
// the per-library names (VX_Mutex, NP_Mutex, SCH_Mutex) are aliases of it.
class SdkMutex {
public:
    SdkMutex();
    explicit SdkMutex(const char* name);
    // kind 1: process-shared; any other kind: the default mutex. The name is ignored.
    SdkMutex(int kind, const char* name);
    ~SdkMutex();
    SdkMutex(const SdkMutex&) = delete;
    SdkMutex& operator=(const SdkMutex&) = delete;

    // 0, or the negated error number.
    int lock();
    // 0 when taken; the negated error number otherwise (-EBUSY when held elsewhere).
    int tryLock();
    // 0, or the error number (not negated).
    int unlock();

private:
    pthread_mutex_t m_mutex;
};

// Scoped lock over SdkMutex.
class SdkMutexLocker {
public:
    explicit SdkMutexLocker(SdkMutex& m) : m_mutex(m) { m_mutex.lock(); }
    ~SdkMutexLocker() { m_mutex.unlock(); }
    SdkMutexLocker(const SdkMutexLocker&) = delete;
    SdkMutexLocker& operator=(const SdkMutexLocker&) = delete;

private:
    SdkMutex& m_mutex;
};

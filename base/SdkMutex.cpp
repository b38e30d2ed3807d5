/*
 * Builds, uses and destroys one pthread mutex; the two shorter constructors delegate with kind 0,
 * so initialisation happens in a single place.
 */
#include "base/SdkMutex.h"

#include <cerrno>

SdkMutex::SdkMutex() : SdkMutex(0, nullptr) {}

SdkMutex::SdkMutex(const char*) : SdkMutex(0, nullptr) {}

SdkMutex::SdkMutex(int kind, const char*)
{
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    if (kind == 1)
        pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED);
    pthread_mutex_init(&m_mutex, &attr);
    // pthread_mutex_init has taken what it needs from the attributes, so they can go at once.
    pthread_mutexattr_destroy(&attr);
}

SdkMutex::~SdkMutex()
{
    pthread_mutex_destroy(&m_mutex);
}

int SdkMutex::lock()
{
    return -pthread_mutex_lock(&m_mutex);
}

int SdkMutex::tryLock()
{
    return -pthread_mutex_trylock(&m_mutex);
}

int SdkMutex::unlock()
{
    return pthread_mutex_unlock(&m_mutex);
}

// The copy loops of p2p-cat (CatCopy.h).
#include "CatCopy.h"

#include <errno.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "p2p/ViruApi.h"

bool writeAll(int fd, const char* buf, size_t len)
{
    while (len > 0) {
        const ssize_t n = write(fd, buf, len);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        buf += n;
        len -= size_t(n);
    }
    return true;
}

int copyOut(int h, uint8_t channel, const std::atomic<bool>& stop)
{
    char buf[16384];
    while (!stop) {
        int len = sizeof(buf);
        const int rc = VIRU_Read(h, channel, buf, &len, 100);
        if (len > 0 && !writeAll(1, buf, size_t(len)))
            return kOutputFailed;
        if (rc == 0 || rc == VIRU_ERROR_TIME_OUT)
            continue;
        if (rc == VIRU_ERROR_SESSION_CLOSED_REMOTE || rc == VIRU_ERROR_SESSION_CLOSED_CALLED)
            return kDone;
        fprintf(stderr, "p2p-cat: session lost (%d)\n", rc);
        return kSessionLost;
    }
    return kDone;
}

bool copyIn(int h, uint8_t channel, const std::atomic<bool>& stop)
{
    constexpr uint32_t kMaxQueued = 1u << 20;  // bytes written but not yet acknowledged
    char buf[16384];
    while (!stop) {
        uint32_t queued = 0;
        if (VIRU_Check_Buffer(h, channel, &queued, nullptr) != 0)
            return false;
        if (queued > kMaxQueued) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        pollfd p{0, POLLIN, 0};
        const int ready = poll(&p, 1, 100);
        if (ready < 0 && errno != EINTR)
            return true;
        if (ready <= 0)
            continue;
        const ssize_t n = read(0, buf, sizeof(buf));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return true;
        if (VIRU_Write(h, channel, buf, int(n)) != int(n))
            return false;
    }
    return true;
}

bool parseNumber(const char* text, long lo, long hi, long* out)
{
    char* end = nullptr;
    const long v = strtol(text, &end, 0);
    if (!*text || *end || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

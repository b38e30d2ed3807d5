/*
 * Implements the shared helpers for threads, time, UDP sockets, text scanning and random numbers
 * as free functions that report failure through their return values. They keep no state of their
 * own between calls. A socket typically goes from CreateSocket through ReadData or ReadData2 to
 * CloseSocket. When the caller names no port, CreateSocket takes one from GenRandPort, which draws
 * on RandomU32 and through it on RandomBytes, with the clock as the fallback.
 */
#include "base/SdkUtil.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/random.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace sdkutil {

int CreateThread(ThreadRoutine routine, void* arg, int, int detached, uint64_t* threadId,
                 pthread_t* handle)
{
    if (!routine)
        return -1;
    pthread_t tid;
    if (pthread_create(&tid, nullptr, routine, arg) != 0)
        return -1;
    // Only the low byte counts, so 0x100 leaves the thread joinable. Such a thread keeps its
    // resources until someone joins or detaches it through the handle.
    if (detached & 0xFF)
        pthread_detach(tid);
    if (threadId)
        *threadId = 0;
    if (handle)
        *handle = tid;
    return 0;
}

void Sleep(uint32_t ms)
{
    timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    // On a signal nanosleep writes the time left back into ts, so the next pass sleeps only the
    // remainder.
    while (nanosleep(&ts, &ts) == -1 && errno == EINTR) {
    }
}

int64_t GetTickCount()
{
    timeval tv;
    gettimeofday(&tv, nullptr);
    return static_cast<int64_t>(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
}

void CloseSocket(int* sock)
{
    // A repeated call finds the -1 left by the first and stops here, so a descriptor number reused
    // meanwhile is not closed by mistake.
    if (!sock || *sock < 0)
        return;
    shutdown(*sock, SHUT_RDWR);
    close(*sock);
    *sock = -1;
}

void TraceDebug(int, const char*, ...) {}

int SscanfString(const char* text, const char* key, char* dest, size_t size)
{
    if (!dest || size == 0)
        return 0;
    memset(dest, 0, size);
    if (!text || !key)
        return 0;
    const size_t keyLen = strlen(key);
    const char* p = text;
    const char* start = nullptr;
    while ((p = strstr(p, key)) != nullptr) {
        // A match without a quote right behind it is skipped: key id= in the text id=5 id="7"
        // yields 7. After a match this index is at worst the terminator.
        if (p[keyLen] == '"') {
            start = p + keyLen + 1;
            break;
        }
        ++p;
    }
    if (!start)
        return 0;
    const char* close = strchr(start, '"');
    if (!close)
        return 0;
    const size_t len = static_cast<size_t>(close - start);
    if (len > 128 || len + 1 > size)
        return 0;
    // The memset above already put the terminator behind the copied text.
    memcpy(dest, start, len);
    return 1;
}

int SscanfInt(const char* text, const char* key, int* result)
{
    if (!text || !key)
        return 0;
    const char* p = strstr(text, key);
    if (!p)
        return 0;
    p += strlen(key);
    // Like scanf's %d: optional white space, an optional sign, then digits.
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f')
        ++p;
    char* end = nullptr;
    errno = 0;
    const long v = strtol(p, &end, 10);
    // With key n= the text n=-12x stores -12, while n=x and n=99999999999 leave *result alone. The
    // return value is 1 in all three cases, so a caller should preset *result to tell them apart.
    if (end != p && errno == 0 && v >= INT_MIN && v <= INT_MAX && result)
        *result = static_cast<int>(v);
    return 1;
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool RandomBytes(void* buf, size_t len)
{
    auto* out = static_cast<unsigned char*>(buf);
    while (len > 0) {
        // getrandom may deliver fewer bytes than asked or be interrupted by a signal, hence the
        // loop over the rest.
        const ssize_t n = getrandom(out, len, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        out += n;
        len -= static_cast<size_t>(n);
    }
    return true;
}

uint32_t RandomU32()
{
    uint32_t v = 0;
    if (!RandomBytes(&v, sizeof v)) {
        // getrandom cannot fail on a kernel that has it once the pool is seeded; if it ever
        // does, fall back to the clock rather than handing out a constant.
        v = static_cast<uint32_t>(GetTickCount()) * 2654435761u;
    }
    return v;
}

int GenRandPort()
{
    return 64000 + static_cast<int>(RandomU32() % 190);
}

int CreateSocket(int type, const char* localAddr, int* port, int nonBlocking)
{
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    if (localAddr && *localAddr) {
        if (inet_pton(AF_INET, localAddr, &local.sin_addr) != 1)
            return -5;
    }
    // The port is written back before the socket exists, so *port has changed even if a later step
    // fails.
    int chosen = (port && *port != 0) ? *port : GenRandPort();
    if (port)
        *port = chosen;
    local.sin_port = htons(static_cast<uint16_t>(chosen));

    int sock = socket(AF_INET, type, IPPROTO_UDP);
    if (sock < 0)
        return -1;
    if (nonBlocking & 0xFF) {
        const int fl = fcntl(sock, F_GETFL, 0);
        if (fl < 0 || fcntl(sock, F_SETFL, fl | O_NONBLOCK) < 0) {
            close(sock);
            return -2;
        }
    }
    const int on = 1;
    // A failed option is only noted here. The steps below still run, and their -3, -4 or -5 takes
    // precedence over this -2.
    int result = 0;
    if (setsockopt(sock, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0)
        result = -2;
    // Must come before bind, since the address check it relaxes happens there.
    if (setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0)
        result = -2;
    if (type != SOCK_STREAM) {
        int rcv = 0;
        socklen_t optLen = sizeof rcv;
        if (getsockopt(sock, SOL_SOCKET, SO_RCVBUF, &rcv, &optLen) != 0) {
            close(sock);
            return -3;
        }
        // Asks for four times the current buffer, for example 851968 for 212992; the test before
        // the multiplication keeps it from overflowing int.
        const int want = rcv > INT_MAX / 4 ? INT_MAX : rcv * 4;
        if (setsockopt(sock, SOL_SOCKET, SO_RCVBUF, &want, sizeof want) != 0) {
            close(sock);
            return -4;
        }
        if (bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
            close(sock);
            return -5;
        }
    }
    if (result != 0) {
        close(sock);
        return result;
    }
    return sock;
}

int ReadData2(int sock1, int sock2, char* buf, int size, sockaddr_in* from, int timeoutMs)
{
    if (sock1 < 0 && sock2 < 0)
        return -1;
    if (!buf || size <= 0)
        return -1;
    pollfd fds[2];
    nfds_t n = 0;
    int idx1 = -1, idx2 = -1;
    if (sock1 >= 0) {
        // Valid sockets are packed from slot 0 and idx1 and idx2 remember their places: with sock1
        // at -1 and sock2 at 7, idx2 is 0 and n is 1.
        fds[n] = {sock1, POLLIN, 0};
        idx1 = static_cast<int>(n++);
    }
    if (sock2 >= 0) {
        fds[n] = {sock2, POLLIN, 0};
        idx2 = static_cast<int>(n++);
    }
    // poll would take a negative time-out as waiting forever; here it becomes a single check
    // without waiting.
    const int rc = poll(fds, n, timeoutMs < 0 ? 0 : timeoutMs);
    if (rc < 0)
        return -1;
    if (rc == 0)
        return 0;
    int ready = -1;
    if (idx2 >= 0 && (fds[idx2].revents & POLLIN))
        ready = sock2;
    else if (idx1 >= 0 && (fds[idx1].revents & POLLIN))
        ready = sock1;
    // poll woke up for an error or hang-up alone, with no data to read.
    if (ready < 0)
        return -4;
    // A datagram shorter than size is thus followed by zeros, but one that fills the buffer has no
    // terminator.
    memset(buf, 0, static_cast<size_t>(size));
    sockaddr_in sender{};
    socklen_t senderLen = sizeof sender;
    const ssize_t got = recvfrom(ready, buf, static_cast<size_t>(size), 0,
                                 reinterpret_cast<sockaddr*>(&sender), &senderLen);
    if (got < 0)
        return -2;
    if (got == 0)
        return -3;
    if (from)
        *from = sender;
    return static_cast<int>(got);
}

int ReadData(int sock, char* buf, int size, sockaddr_in* from, int timeoutMs)
{
    if (sock < 0)
        return -1;
    return ReadData2(sock, -1, buf, size, from, timeoutMs);
}

char* GetRegionStr(const char* text, const char* begin, const char* end, char* dest, size_t destSize)
{
    if (!dest || destSize == 0)
        return nullptr;
    dest[0] = '\0';
    if (!text || !begin || !end)
        return nullptr;
    const char* b = strstr(text, begin);
    if (!b)
        return nullptr;
    b += strlen(begin);
    // The search starts behind the first marker, so both markers may be the same: with | for each,
    // a|b|c gives b. Adjacent markers give an empty text and still return dest, not nullptr.
    const char* e = strstr(b, end);
    if (!e)
        return nullptr;
    const size_t len = static_cast<size_t>(e - b);
    if (len + 1 > destSize)
        return nullptr;
    memcpy(dest, b, len);
    dest[len] = '\0';
    return dest;
}

int64_t TimeStr2Long(const char* timeText, const char* zoneText)
{
    if (!timeText)
        return -1;
    int y, mo, d, h, mi, s;
    if (sscanf(timeText, "%4d-%2d-%2d %2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s) != 6)
        return -1;
    tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    t.tm_isdst = -1;
    // mktime reads the fields in the process's time zone, and the -1 in tm_isdst lets it work out
    // daylight saving itself.
    int64_t secs = static_cast<int64_t>(mktime(&t));
    if (!zoneText)
        return secs;
    // A plus anywhere in the text wins; a minus is looked for only when there is none.
    const char* sign = strchr(zoneText, '+');
    int dir = 1;
    if (!sign) {
        sign = strchr(zoneText, '-');
        dir = -1;
    }
    if (!sign)
        return secs;
    const char* hhmm = sign + 1;
    for (int i = 0; i < 4; ++i) {
        // This also stops at the terminator, so a text with fewer than four digits is not read
        // past its end.
        if (hhmm[i] < '0' || hhmm[i] > '9')
            return secs;  // not a zone offset: nothing added
    }
    const int hh = (hhmm[0] - '0') * 10 + (hhmm[1] - '0');
    const int mm = (hhmm[2] - '0') * 10 + (hhmm[3] - '0');
    // +0530 adds 5 * 3600 + 30 * 60 = 19800 seconds, and -0800 subtracts 28800.
    return secs + dir * (hh * 3600 + mm * 60);
}

int TimeLong2StrGmt(int64_t seconds, char* buf, size_t size)
{
    if (!buf || size == 0)
        return 0;
    const time_t t = static_cast<time_t>(seconds);
    tm utc{};
    if (!gmtime_r(&t, &utc))
        return 0;
    const int n = snprintf(buf, size, "%4d-%02d-%02d;%02d:%02d:%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                           utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    // snprintf returns the length the full text needs, so n >= size means it was cut. A four-digit
    // year makes 19 characters, which takes a buffer of at least 20.
    if (n < 0 || static_cast<size_t>(n) >= size) {
        buf[0] = '\0';
        return 0;
    }
    return 1;
}

}  // namespace sdkutil

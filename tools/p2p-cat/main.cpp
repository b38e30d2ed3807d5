// p2p-cat: connects to a device by its ID through the P2P servers (or on the LAN) and copies
// standard input to one data channel of the session and that channel to standard output.
//
//   p2p-cat [-i INITSTRING | -s SERVER,SERVER,SERVER] [-m MODE] [-p LOCALPORT] [-c CHANNEL]
//           [-q SECONDS] DID
//
// At the end of standard input nothing more is written; the channel is still copied out until the
// device closes the session, or, with -q, for that many seconds more, after which the session is
// closed in order (everything written is acknowledged first, at most 10 s).
//
// Exit status: 0 done, 1 the connect failed (the library's code is printed), 2 usage, 4 the session
// was lost (timed out, or out of memory), 5 standard output failed.
#include <arpa/inet.h>
#include <errno.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "p2p/ViruApi.h"

namespace {

int usage()
{
    fprintf(stderr, "usage: p2p-cat [-i INITSTRING | -s SERVER,...] [-m MODE] [-p LOCALPORT] [-c CHANNEL] [-q SECONDS] DID\n");
    return 2;
}

const char* connectError(int rc)
{
    switch (rc) {
    case VIRU_ERROR_NOT_INITIALIZED: return "library not initialised";
    case VIRU_ERROR_TIME_OUT: return "time-out: no path to the device";
    case VIRU_ERROR_INVALID_ID: return "invalid device ID";
    case VIRU_ERROR_DEVICE_NOT_ONLINE: return "device not online";
    case VIRU_ERROR_INVALID_PREFIX: return "invalid device ID prefix";
    case VIRU_ERROR_MAX_SESSION: return "all sessions in use";
    case VIRU_ERROR_UDP_PORT_BIND_FAILED: return "no local UDP port";
    case VIRU_ERROR_USER_CONNECT_BREAK: return "connect broken";
    default: return "connect failed";
    }
}

// Writes all of buf to fd; false when the output is gone.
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

enum Exit { kDone = 0, kConnectFailed = 1, kUsage = 2, kSessionLost = 4, kOutputFailed = 5 };

// Copies the channel to standard output until the session ends or stop is set. The exit status.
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

// Copies standard input to the channel until its end, the session's end or stop. False when the
// session refused the data.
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

}  // namespace

int main(int argc, char** argv)
{
    std::string initString;
    long mode = 1, port = 0, channel = 0, linger = -1;
    const char* did = nullptr;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (strcmp(argv[i], "-i") == 0 && hasValue) {
            initString = argv[++i];
        } else if (strcmp(argv[i], "-s") == 0 && hasValue) {
            char buf[2048];
            if (VIRU_EncodeString(argv[++i], buf, sizeof(buf)) < 0)
                return usage();
            initString = buf;
        } else if (strcmp(argv[i], "-m") == 0 && hasValue) {
            if (!parseNumber(argv[++i], 0, 127, &mode))
                return usage();
        } else if (strcmp(argv[i], "-p") == 0 && hasValue) {
            if (!parseNumber(argv[++i], 0, 65535, &port))
                return usage();
        } else if (strcmp(argv[i], "-c") == 0 && hasValue) {
            if (!parseNumber(argv[++i], 0, 7, &channel))
                return usage();
        } else if (strcmp(argv[i], "-q") == 0 && hasValue) {
            if (!parseNumber(argv[++i], 0, 86400, &linger))
                return usage();
        } else if (argv[i][0] != '-' && !did) {
            did = argv[i];
        } else {
            return usage();
        }
    }
    if (!did)
        return usage();
    if (initString.empty()) {
        char buf[2048];
        if (VIRU_ServerInitString(getenv("LV_P2P_SERVERS"), buf, sizeof(buf)) < 0)
            return usage();
        initString = buf;
    }

    VIRU_Initialize(initString.c_str());
    const int h = VIRU_Connect(did, char(mode), uint16_t(port));
    if (h < 0) {
        fprintf(stderr, "p2p-cat: %s (%d)\n", connectError(h), h);
        VIRU_DeInitialize();
        return kConnectFailed;
    }
    st_VIRU_SessionInfo info;
    memset(&info, 0, sizeof(info));
    VIRU_Check(h, &info);
    char remote[INET_ADDRSTRLEN] = "?";
    inet_ntop(AF_INET, &info.RemoteAddr.sin_addr, remote, sizeof(remote));
    fprintf(stderr, "p2p-cat: connected to %s %s %s:%d\n", info.DID, info.ConnectionMode ? "relay" : "direct",
        remote, ntohs(info.RemoteAddr.sin_port));

    std::atomic<bool> stop{false};
    std::atomic<bool> outDone{false};
    int outStatus = kDone;
    std::thread out([&] {
        outStatus = copyOut(h, uint8_t(channel), stop);
        outDone = true;
    });
    copyIn(h, uint8_t(channel), outDone);
    // The end of input: keep copying out until the device closes, or for -q seconds.
    if (linger >= 0) {
        for (long i = 0; i < linger * 100 && !outDone; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } else {
        while (!outDone)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // An orderly close also ends the reader: its next read answers -14.
    VIRU_Close(h);
    stop = true;
    out.join();
    VIRU_DeInitialize();
    return outStatus;
}

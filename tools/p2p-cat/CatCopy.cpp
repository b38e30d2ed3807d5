// What both sides of p2p-cat share (CatCopy.h).
#include "CatCopy.h"

#include <arpa/inet.h>
#include <errno.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "p2p/ViruApi.h"

// write may take only part of the buffer, so the loop moves on by what was taken: of 16384 bytes
// with 4096 written, 12288 are left for the next turn. A len of 0 succeeds without a write.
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

int copyOut(int h, uint8_t channel, const std::atomic<bool>& stop, const std::atomic<bool>* closing)
{
    char buf[16384];
    while (!stop) {
        int len = sizeof(buf);
        const int rc = VIRU_Read(h, channel, buf, &len, 100);
        // Bytes go out before rc is looked at, so data delivered along with a time-out or a close
        // is not lost.
        if (len > 0 && !writeAll(1, buf, size_t(len)))
            return kOutputFailed;
        if (rc == 0 || rc == VIRU_ERROR_TIME_OUT)
            continue;
        if (rc == VIRU_ERROR_SESSION_CLOSED_REMOTE || rc == VIRU_ERROR_SESSION_CLOSED_CALLED)
            return kDone;
        // Our own close may have finished and freed the slot between two reads.
        if (rc == VIRU_ERROR_INVALID_SESSION_HANDLE && closing && *closing)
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
        // Input is left unread while more than 1 MiB waits, which holds back whoever feeds the
        // pipe. The check comes before the read, so at exactly 1048576 bytes queued another 16384
        // may still be added.
        if (queued > kMaxQueued) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        pollfd p{0, POLLIN, 0};
        // The 100 ms limit brings the loop back to look at stop while standard input is idle.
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

int copyBothWays(int h, uint8_t channel, long lingerSeconds)
{
    std::atomic<bool> stop{false};
    std::atomic<bool> outDone{false};
    std::atomic<bool> closing{false};
    int outStatus = kDone;
    std::thread out([&] {
        outStatus = copyOut(h, channel, stop, &closing);
        outDone = true;
    });
    // outDone serves as the stop flag here, so a session that ends also ends the reading of input.
    copyIn(h, channel, outDone);
    if (lingerSeconds >= 0) {
        // Each turn is 10 ms, so 5 seconds are 500 turns; the wait is cut short when the output
        // side ends first.
        for (long i = 0; i < lingerSeconds * 100 && !outDone; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } else {
        while (!outDone)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // An orderly close (everything written is acknowledged before it goes out) also ends the
    // reader: its next read answers -14, or -11 once the close has freed the slot.
    closing = true;
    VIRU_Close(h);
    // Set only after the close, so that the reader can still deliver what arrives while the close
    // is under way.
    stop = true;
    // The thread uses this function's locals by reference, and outStatus is final only once it has
    // ended.
    out.join();
    return outStatus;
}

void printPeer(int h, const char* what)
{
    st_VIRU_SessionInfo info;
    memset(&info, 0, sizeof(info));
    VIRU_Check(h, &info);
    char remote[INET_ADDRSTRLEN] = "?";
    inet_ntop(AF_INET, &info.RemoteAddr.sin_addr, remote, sizeof(remote));
    fprintf(stderr, "p2p-cat: %s %s %s %s:%d\n", what, info.DID, info.ConnectionMode ? "relay" : "direct", remote,
        ntohs(info.RemoteAddr.sin_port));
}

bool parseNumber(const char* text, long lo, long hi, long* out)
{
    char* end = nullptr;
    // Base 0 takes hexadecimal and octal as well: 0x10 is 16 and 010 is 8. Trailing characters and
    // an empty text are refused, and *out then keeps its old value.
    const long v = strtol(text, &end, 0);
    if (!*text || *end || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

int takeSharedOption(int argc, char** argv, int* i, CatOptions* o)
{
    const char* arg = argv[*i];
    const bool hasValue = *i + 1 < argc;
    if (strcmp(arg, "-i") == 0 && hasValue) {
        o->initString = argv[++*i];
    } else if (strcmp(arg, "-s") == 0 && hasValue) {
        char buf[2048];
        if (VIRU_EncodeString(argv[++*i], buf, sizeof(buf)) < 0)
            return -1;
        o->initString = buf;
    } else if (strcmp(arg, "-p") == 0 && hasValue) {
        if (!parseNumber(argv[++*i], 0, 65535, &o->port))
            return -1;
    } else if (strcmp(arg, "-c") == 0 && hasValue) {
        if (!parseNumber(argv[++*i], 0, 7, &o->channel))
            return -1;
    } else if (arg[0] != '-' && !o->did) {
        // Only the first bare word is the DID; a second one falls through to 0, as does an option
        // without its value. The pointer into argv is kept, not a copy.
        o->did = arg;
    } else {
        return 0;
    }
    return 1;
}

bool finishOptions(CatOptions* o)
{
    if (!o->did)
        return false;
    if (o->initString.empty()) {
        char buf[2048];
        if (VIRU_ServerInitString(getenv("LV_P2P_SERVERS"), buf, sizeof(buf)) < 0)
            return false;
        o->initString = buf;
    }
    return true;
}

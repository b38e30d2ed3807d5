// p2p-cat: connects to a device by its ID through the P2P servers (or on the LAN) and copies
// standard input to one data channel of the session and that channel to standard output.
//
//   p2p-cat [-i INITSTRING | -s SERVER,SERVER,SERVER] [-m MODE] [-p LOCALPORT] [-c CHANNEL]
//           [-q SECONDS] DID
//   p2p-cat listen ...   the device side (see Listen.cpp)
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

#include "CatCopy.h"
#include "p2p/ViruApi.h"

namespace {

int usage()
{
    fprintf(stderr,
        "usage: p2p-cat [-i INITSTRING | -s SERVER,...] [-m MODE] [-p LOCALPORT] [-c CHANNEL] [-q SECONDS] DID\n"
        "       p2p-cat listen [-i INITSTRING | -s SERVER,...] [-t SECONDS] [-p LOCALPORT]\n"
        "                      [-c CHANNEL | --echo] [--lan-only] [--share] DID\n");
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

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && strcmp(argv[1], "listen") == 0)
        return runListen(argc - 1, argv + 1);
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

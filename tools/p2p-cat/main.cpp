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
#include <stdio.h>
#include <string.h>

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
    CatOptions o;
    long mode = 1, linger = -1;
    for (int i = 1; i < argc; ++i) {
        const int shared = takeSharedOption(argc, argv, &i, &o);
        if (shared < 0)
            return usage();
        if (shared > 0)
            continue;
        const bool hasValue = i + 1 < argc;
        if (strcmp(argv[i], "-m") == 0 && hasValue) {
            if (!parseNumber(argv[++i], 0, 127, &mode))
                return usage();
        } else if (strcmp(argv[i], "-q") == 0 && hasValue) {
            if (!parseNumber(argv[++i], 0, 86400, &linger))
                return usage();
        } else {
            return usage();
        }
    }
    if (!finishOptions(&o))
        return usage();

    VIRU_Initialize(o.initString.c_str());
    const int h = VIRU_Connect(o.did, char(mode), uint16_t(o.port));
    if (h < 0) {
        fprintf(stderr, "p2p-cat: %s (%d)\n", connectError(h), h);
        VIRU_DeInitialize();
        return kConnectFailed;
    }
    printPeer(h, "connected to");

    // The end of input: keep copying out until the device closes, or for -q seconds.
    const int outStatus = copyBothWays(h, uint8_t(o.channel), linger);
    VIRU_DeInitialize();
    return outStatus;
}

// p2p-cat: connects to a device by its ID through the P2P servers (or on the LAN) and reports the
// session it got. Copying standard input to a data channel and the channel to standard output
// needs the session's data channels; until they are part of the library the tool stops after
// reporting the connection (exit status 3).
//
//   p2p-cat [-i INITSTRING | -s SERVER,SERVER,SERVER] [-m MODE] [-p LOCALPORT] [-c CHANNEL] DID
//
// Exit status: 0 done, 1 the connect failed (the library's code is printed), 2 usage, 3 connected
// but no data channels.
#include <arpa/inet.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "p2p/ViruApi.h"

namespace {

int usage()
{
    fprintf(stderr, "usage: p2p-cat [-i INITSTRING | -s SERVER,...] [-m MODE] [-p LOCALPORT] [-c CHANNEL] DID\n");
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
    long mode = 1, port = 0, channel = 0;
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
        return 1;
    }
    st_VIRU_SessionInfo info;
    memset(&info, 0, sizeof(info));
    VIRU_Check(h, &info);
    char remote[INET_ADDRSTRLEN] = "?";
    inet_ntop(AF_INET, &info.RemoteAddr.sin_addr, remote, sizeof(remote));
    fprintf(stderr, "p2p-cat: connected to %s %s %s:%d\n", info.DID, info.ConnectionMode ? "relay" : "direct",
        remote, ntohs(info.RemoteAddr.sin_port));
    fprintf(stderr, "p2p-cat: channel %ld: data channels are not available in this build\n", channel);
    VIRU_ForceClose(h);
    VIRU_DeInitialize();
    return 3;
}

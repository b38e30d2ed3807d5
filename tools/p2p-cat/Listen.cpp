// p2p-cat listen: the device side. Listens under a DID until a client connects, then copies
// standard input to one data channel and that channel to standard output, or echoes every channel.
//
//   p2p-cat listen [-i INITSTRING | -s SERVER,SERVER,SERVER] [-t SECONDS] [-p LOCALPORT]
//                  [-c CHANNEL | --echo] [--lan-only] [--share] DID
//
// -t     how long to wait for a client (60 to 86400 s, default 600)
// --echo every byte received on any of the eight channels is written back on that channel
// --lan-only  no server is contacted: only clients on the LAN find the device
// --share     share bandwidth: relay for others when the servers ask
// The key of the server login is read from the environment (LV_P2P_LOGIN_KEY), never from the
// command line. SIGINT or SIGTERM ends a listen at once, and a session by closing it.
//
// Prints "p2p-cat: listening as DID" when the listen starts and "p2p-cat: client connected ..."
// when a client is in. Exit status: 0 done (also after a signal), 1 the listen failed (the
// library's code is printed), 2 usage, 4 the session was lost, 5 standard output failed.
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "CatCopy.h"
#include "p2p/ViruApi.h"

namespace {

std::atomic<bool> gSignal{false};
void onSignal(int) { gSignal = true; }

int listenUsage()
{
    fprintf(stderr,
        "usage: p2p-cat listen [-i INITSTRING | -s SERVER,...] [-t SECONDS] [-p LOCALPORT]\n"
        "                      [-c CHANNEL | --echo] [--lan-only] [--share] DID\n");
    return kUsage;
}

const char* listenError(int rc)
{
    switch (rc) {
    case VIRU_ERROR_NOT_INITIALIZED: return "library not initialised";
    case VIRU_ERROR_TIME_OUT: return "time-out: no client came";
    case VIRU_ERROR_INVALID_ID: return "invalid device ID";
    case VIRU_ERROR_INVALID_PARAMETER: return "time-out out of range";
    case VIRU_ERROR_INVALID_PREFIX: return "invalid device ID prefix";
    case VIRU_ERROR_ID_OUT_OF_DATE: return "device ID out of date";
    case VIRU_ERROR_USER_LISTEN_BREAK: return "listen broken";
    case VIRU_ERROR_MAX_SESSION: return "all sessions in use";
    case VIRU_ERROR_UDP_PORT_BIND_FAILED: return "no local UDP port";
    case VIRU_ERROR_THREAD_START_FAILED: return "no thread";
    default: return "listen failed";
    }
}

// Writes every byte of a channel back on it until the session ends or stop is set.
int echoChannel(int h, uint8_t channel, const std::atomic<bool>& stop)
{
    char buf[16384];
    while (!stop) {
        int len = sizeof(buf);
        const int rc = VIRU_Read(h, channel, buf, &len, 100);
        if (len > 0 && VIRU_Write(h, channel, buf, len) != len)
            return kSessionLost;
        if (rc == 0 || rc == VIRU_ERROR_TIME_OUT)
            continue;
        if (rc == VIRU_ERROR_SESSION_CLOSED_REMOTE || rc == VIRU_ERROR_SESSION_CLOSED_CALLED)
            return kDone;
        return kSessionLost;
    }
    return kDone;
}

}  // namespace

int runListen(int argc, char** argv)
{
    CatOptions o;
    long timeOut = 600;
    bool echo = false, lanOnly = false, share = false;
    for (int i = 1; i < argc; ++i) {
        const int shared = takeSharedOption(argc, argv, &i, &o);
        if (shared < 0)
            return listenUsage();
        if (shared > 0)
            continue;
        const bool hasValue = i + 1 < argc;
        if (strcmp(argv[i], "-t") == 0 && hasValue) {
            if (!parseNumber(argv[++i], 60, 86400, &timeOut))
                return listenUsage();
        } else if (strcmp(argv[i], "--echo") == 0) {
            echo = true;
        } else if (strcmp(argv[i], "--lan-only") == 0) {
            lanOnly = true;
        } else if (strcmp(argv[i], "--share") == 0) {
            share = true;
        } else {
            return listenUsage();
        }
    }
    if (!finishOptions(&o))
        return listenUsage();

    struct sigaction sa;
    memset(&sa, 0, sizeof(sa));
    sa.sa_handler = onSignal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);

    VIRU_Initialize(o.initString.c_str());
    VIRU_SetLoginKey(getenv("LV_P2P_LOGIN_KEY"));
    if (share)
        VIRU_Share_Bandwidth(1);

    // A signal breaks the listen, or closes the session once there is one.
    std::atomic<int> session{-1};
    std::atomic<bool> finished{false};
    std::thread watcher([&] {
        while (!finished) {
            // Until the session is known the break is repeated: a listen that had just found its
            // client when the signal came is closed once its handle is out.
            if (gSignal) {
                const int h = session;
                if (h >= 0) {
                    VIRU_ForceClose(h);
                    gSignal = false;
                } else {
                    VIRU_Listen_Break();
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });

    fprintf(stderr, "p2p-cat: listening as %s\n", o.did);
    const int h = VIRU_Listen(o.did, uint32_t(timeOut), uint16_t(o.port), lanOnly ? 0 : 1);
    if (h < 0) {
        fprintf(stderr, "p2p-cat: %s (%d)\n", listenError(h), h);
        finished = true;
        watcher.join();
        VIRU_DeInitialize();
        return h == VIRU_ERROR_USER_LISTEN_BREAK ? kDone : kConnectFailed;
    }
    session = h;
    printPeer(h, "client connected to");

    int status = kDone;
    if (echo) {
        std::atomic<bool> stop{false};
        std::vector<std::thread> echoes;
        std::atomic<int> worst{kDone};
        for (uint8_t ch = 0; ch < 8; ++ch)
            echoes.emplace_back([&, ch] {
                const int rc = echoChannel(h, ch, stop);
                if (rc != kDone)
                    worst = rc;
            });
        for (auto& t : echoes)
            t.join();
        status = worst;
        // Everything written is acknowledged before the close goes out.
        VIRU_Close(h);
    } else {
        // The end of input: keep copying out until the client closes (or a signal closes).
        status = copyBothWays(h, uint8_t(o.channel), -1);
    }
    finished = true;
    watcher.join();
    VIRU_DeInitialize();
    return status;
}

#pragma once
// The library's process-wide state in one object (library-internal): the session table, the
// server list and network detection, the port range, the data phase of the ready sessions and the
// device role's state. Everything reaches it through ctx().
//
// Lock order. A thread that holds one of these locks takes only locks further down this list:
//   1. superDevice.threadMutex  the super device's thread handle (a start reads the server list)
//   2. netMutex                 the server list, the detection, the resolution cache, the login key
//   3. Session::addrMutex       one session's learned addresses
// sessionMutex, portMutex, Session::lanMutex, DataLink::lock (one per ready session), the detection
// gate's and the connect breaks' locks are innermost: nothing else is taken while one of them is
// held. Nobody waits for another thread while holding any of them, and no datagram is sent under
// any of them.
#include <netinet/in.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "p2p/ViruApi.h"
#include "p2p/data/DataPhase.h"
#include "p2p/session/ViruConnectBreaks.h"
#include "p2p/session/ViruDetectGate.h"
#include "p2p/session/ViruPortRange.h"
#include "p2p/session/ViruServerCache.h"
#include "p2p/session/ViruSession.h"

namespace viru {

// The super device's control state; its thread and decisions live in the device role.
struct SuperDeviceState {
    std::atomic<int8_t> state{0};  // stopped, waiting, relaying, stopping (see ViruSuperDevice.cpp)
    std::atomic<bool> share{false};
    // --- Guarded by threadMutex: the thread handle (started by the receive thread, joined by a stop).
    std::mutex threadMutex;
    std::thread thread;
    // The device role's start and stop of the super device, registered when sharing is switched
    // on (VIRU_Share_Bandwidth); until then nothing can be running. The receive thread starts it
    // for MSG_SDEV_RUN and the library's start and stop end it through these.
    std::atomic<void (*)(const char* prefix, uint32_t serial, const char* check)> start{nullptr};
    std::atomic<void (*)()> stop{nullptr};
};

struct Context {
    // --- The session table. sessionMutex guards slot selection and release (Skt), the socket
    // handed to a ready session, the close marks, and which data-phase link a slot holds (each
    // link has a lock of its own); every flag that another thread polls is an atomic.
    std::mutex sessionMutex;
    Session sessions[VIRU_MAX_SESSIONS];
    std::atomic<bool> initialized{false};
    // The break requests of the connects in progress, one per connect.
    ConnectBreaks connectBreaks;

    // --- Guarded by netMutex.
    std::mutex netMutex;
    std::string serverString;  // at most 256 characters
    std::string serverNames[3];
    sockaddr_in serverAddrs[3] = {};
    st_Orvixnet_NetInfo netInfo = {};
    ServerCache serverCache;
    std::string loginKey;  // the device role's login scrambling key; empty on the client side

    // When the network must be detected again, shared by the connects and listens (its own lock,
    // innermost; the detection runs outside it).
    DetectGate detectGate{[] { return int64_t(monoMs()); }};

    // --- Guarded by portMutex: the configured local port range and its cursor.
    std::mutex portMutex;
    PortRange portRange;

    // Every wait of the library is divided by this in tests (VIRU_Testing_SetTimeDivisor).
    std::atomic<unsigned> timeDivisor{1};

    // --- The data phase of the ready sessions, under sessionMutex. `data` is the one in use;
    // tests may point it at a stand-in.
    SocketDataPhase socketData{sessionMutex, timeDivisor};
    DataPhase* data = &socketData;

    // --- The device role. Seconds of the running listen (each listen sets it, VIRU_Listen_Break
    // sets 0; it applies to every running listen), the listen's break flag (cleared when a listen
    // takes its slot), and time() of the last login answer with result 0 from any device session.
    std::atomic<uint32_t> listenTimeOut{0};
    std::atomic<bool> userBreakListen{false};
    std::atomic<int64_t> lastLoginTime{0};
    SuperDeviceState superDevice;
};

Context& ctx();

}  // namespace viru

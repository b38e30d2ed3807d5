#pragma once
// The session table of the P2P library (library-internal): one record per slot, the process-wide
// state, and the helpers that the connect, the protocol receive thread and the interface share.
//
// Locks (their order is written in ViruContext.h): the table's sessionMutex guards slot selection
// and release (Skt), the socket handed to a ready session and the close marks; the addresses a
// session learns while it is set up sit under the session's own addrMutex, because the receive
// thread writes them while VIRU_Check may read them.
#include <arpa/inet.h>
#include <netinet/in.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "p2p/ViruApi.h"
#include "p2p/session/ViruServerCache.h"

namespace viru {

// ---- Timing of the connect path. Tests divide every wait (VIRU_Testing_SetTimeDivisor).
uint32_t scaledMs(uint32_t ms);
enum : uint32_t {
    kTickMs = 100,               // connect ticks
    kProtoRecvWaitMs = 200,      // protocol receive thread's wait for a datagram
    kDetectFirstWaitMs = 5000,   // network detection: first answer
    kDetectNextWaitMs = 1000,    // network detection: further answers
    kRepeatGapMs = 10,           // between the repeats of punch and relay packets
    kRelayHelloPauseMs = 100,    // before greeting the last relay of a list
    kDataStartDelayMs = 110,     // between the end of the setup and the data threads
    kCloseStepMs = 10,
    kCloseMaxWaitMs = 10000,     // the longest VIRU_Close waits for the peer's acknowledgements
    kDetectResolveSlackMs = 2000, // a detection's name lookups, beyond its waits
};
enum : int { kMaxRelays = 79 };
void sleepMs(uint32_t ms);  // real milliseconds

struct Session {
    // --- Guarded by the table's sessionMutex. -1 free; -2 reserved by a connect that is setting the slot up
    // (the whole connect: the socket is published only once the session is ready); otherwise the
    // socket of a ready session.
    std::atomic<int> Skt{-1};
    // The session's UDP socket. Owned by the connect until the session is ready, then by the slot
    // until VIRU_Close.
    int sock = -1;

    // --- Set by the connect before the receive thread starts; read-only afterwards.
    char DID[24] = {};
    char Prefix[8] = {};
    char CheckCode[8] = {};
    uint32_t SN = 0;
    uint8_t bDeviceRole = 0;
    sockaddr_in P2PAddr[3] = {};

    // --- Guarded by addrMutex: written by the receive thread while VIRU_Check may read them.
    mutable std::mutex addrMutex;
    sockaddr_in RemoteAddr = {};  // the device, or the relay; written before bSessionReady
    sockaddr_in MyLocalAddr = {};
    sockaddr_in MyWanAddr = {};
    sockaddr_in RLYAddr = {};     // the relay in use and, once known, its relay port
    uint32_t MagicWord = 0;

    // --- Negotiation state shared by the connect and its receive thread.
    std::atomic<int8_t> P2PReqResult{1};  // 1 none yet, 0 accepted, -1 invalid ID, -2 offline, -3 prefix
    std::atomic<int8_t> LoginResult{1};
    std::atomic<uint8_t> RLYReqResult{0};  // 251..255 while relaying is negotiated, 1 once relayed
    std::atomic<int8_t> bNeedRelayServer{0};
    std::atomic<bool> bExit_recv_proto{false};
    std::atomic<bool> bSessionReady{false};
    std::atomic<int32_t> ConnectTime{0};
    std::atomic<uint8_t> ConnectionMode{0};

    // --- Close marks of the caller (the data phase keeps its own, see p2p/data/DataPhase.h).
    std::atomic<bool> bClosedByCaller{false};

    // --- Receive thread only.
    std::vector<sockaddr_in> relays;  // the relays greeted from the last relay list
    std::vector<sockaddr_in> punched; // the addresses this connect sent punch packets to
    sockaddr_in rlyPktAddr = {};      // the relay the relay packets went to

    // --- The connecting or listening thread only.
    std::thread recvProto;
    std::thread recvLanSearch;  // a listen's answerer of LAN searches
    // --- Guarded by lanMutex: the LAN-search thread's socket while it is open, so that the listen
    // can wake that thread's wait when it ends.
    std::mutex lanMutex;
    int lanSkt = -1;

    // Back to the cleared state (P2PReqResult and LoginResult 1). Skt is left alone: the callers
    // set it under ctx().sessionMutex. The receive thread must have been joined.
    void reset();
};

// Frees a slot that a connect reserved: clears it and marks it free, under ctx().sessionMutex.
void releaseSlot(int handle);
// Reserves the first free slot after the one handed out last (Skt -2), under ctx().sessionMutex. The
// handle, or -1 when every slot is taken.
int takeSlot();

// ---- Setting a session up, the same for the connect and the listen (ViruSessionSetup.cpp).
// Reserves a slot and, under ctx().sessionMutex, clears it, fills in the DID and the role and clears the
// caller's break flag when one is given. The handle, or -1 when every slot is taken.
int claimSession(const char* prefix, int32_t serial, const char* check, bool deviceRole,
    std::atomic<bool>* userBreak);
// Detects the network through the library's own servers when no detection stands (an answered one
// stands for a day, an unanswered one for a minute), sharing a detection already running; the
// library's server string into ownServers. 0, or the detection's error.
int detectNetworkIfDue(uint16_t udpPort, std::string* ownServers);
// A broadcast socket bound as bindSessionPort binds, its port into *port; or -1.
int openSessionSocket(uint16_t udpPort, int* port);
// Our LAN and WAN addresses from the last detection, with the session's port. The detected NAT type.
uint8_t setOwnAddrs(Session& s, int port);
// Gives the session its socket and starts its protocol receive thread. False when no thread starts.
bool startRecvProto(int handle, int skt);
// Starts the data phase of a session that has just become ready, on its socket skt, with its peer
// (RemoteAddr) as the only sender it takes datagrams from. 0, or negative when it could not start.
int startDataPhase(int handle, int skt);
// Starts a ready session's data phase and publishes its socket. False, with the slot reserved again
// (Skt -2), when the data phase does not start.
bool handOverSession(int handle, int skt);
// Sends to each resolved server. The send writes into the address it is given, so it gets a copy:
// the receive thread reads the session's server addresses meanwhile.
void sendToServers(const sockaddr_in servers[3], const std::function<void(sockaddr_in*)>& send);
// Formats and checks a DID text and splits it as splitDid does. 0, or -4 when it is not valid.
int parseDid(const char* did, char* prefix, int32_t* serial, char* check);

// A UDP socket with broadcasting enabled, or -1.
int newBroadcastSocket();
// The network detection through the servers of serverString, their addresses into servers. 0, or
// -18 when no local port binds.
int doNetworkDetect(st_Orvixnet_NetInfo* info, uint16_t udpPort, const std::string& serverString,
    sockaddr_in servers[3]);
// Splits a valid DID text at its two dashes: prefix and check (at least 17 bytes each, zeroed by the
// caller; at most 16 characters are copied) and the serial number (-1 beyond the int range).
void splitDid(const char* did, char* prefix, int32_t* serial, char* check);

// The first three comma-ended names of a decoded server string.
std::vector<std::string> splitServerNames(const std::string& initString);
// A socket address of IPv4 port 32100 at 0.0.0.0.
sockaddr_in unresolvedServer();
bool sameAddr(const sockaddr_in& a, const sockaddr_in& b);  // address and port
bool sameHost(const sockaddr_in& a, const sockaddr_in& b);  // address only

// Binds skt as the connect and the detection do: the given port, else up to 1000 ports of the
// configured range, else up to 1000 random ports 10000..29999 (from the CSPRNG). The bound port or
// -1.
int bindSessionPort(int skt, uint16_t udpPort);

// True when from is the ready session's peer (address and port): the only sender whose datagrams
// a ready session takes.
bool fromPeer(int handle, const sockaddr_in& from);

// DID block match: prefix and check code (first 8 characters) and serial number.
bool didMatches(const Session& s, const char* prefix, uint32_t serial, const char* check);

// Protocol receive thread of a session being set up (ViruRecvProto.cpp), and its handling of one
// checked datagram (payload of size bytes from from).
void recvProtoThread(int handle);
void handleProtoMessage(int handle, uint8_t type, const uint8_t* payload, uint16_t size, sockaddr_in from);

// Trace of a session's fields (the trace sink discards it).
void dumpSessionInfo(int handle);

// The slot-check / port-range pieces usable without the table.
int SetUdpPortRange(uint16_t firstPort, uint16_t lastPort);
uint16_t SelectOneAtRange();

}  // namespace viru

// Unscrambles a scrambled login answer with the library's login key. The plain length, or -1.
int CRCDec(const uint8_t* in, int inLen, uint8_t* out, int outSize);

#pragma once
// The flat interface of the P2P session library: start and stop, the session table's queries and
// closes, connecting to a device by its ID, network detection, the server list codec, and the
// branded Orvixnet_* names (one-line forwards that the device SDK calls).
//
// Sessions are slots 0..63 of one process-wide table; a handle is the slot number. Functions answer
// 0 or a non-negative value on success and one of the VIRU_ERROR_* codes below on failure.
#include <netinet/in.h>
#include <stdint.h>

#include "base/SdkExport.h"

enum {
    VIRU_ERROR_NOT_INITIALIZED = -1,
    VIRU_ERROR_ALREADY_INITIALIZED = -2,
    VIRU_ERROR_TIME_OUT = -3,
    VIRU_ERROR_INVALID_ID = -4,
    VIRU_ERROR_INVALID_PARAMETER = -5,
    VIRU_ERROR_DEVICE_NOT_ONLINE = -6,
    VIRU_ERROR_FAIL_TO_RESOLVE_NAME = -7,
    VIRU_ERROR_INVALID_PREFIX = -8,
    VIRU_ERROR_ID_OUT_OF_DATE = -9,
    VIRU_ERROR_NO_RELAY_SERVER_AVAILABLE = -10,
    VIRU_ERROR_INVALID_SESSION_HANDLE = -11,
    VIRU_ERROR_SESSION_CLOSED_REMOTE = -12,
    VIRU_ERROR_SESSION_CLOSED_TIMEOUT = -13,
    VIRU_ERROR_SESSION_CLOSED_CALLED = -14,
    VIRU_ERROR_REMOTE_SITE_BUFFER_FULL = -15,
    VIRU_ERROR_USER_LISTEN_BREAK = -16,
    VIRU_ERROR_MAX_SESSION = -17,
    VIRU_ERROR_UDP_PORT_BIND_FAILED = -18,
    VIRU_ERROR_USER_CONNECT_BREAK = -19,
    VIRU_ERROR_SESSION_CLOSED_INSUFFICIENT_MEMORY = -20,
    VIRU_ERROR_THREAD_START_FAILED = -22,  // listen only
    // VIRU_Write only: this write does not fit beside what the channel holds unacknowledged
    // (at most 4 MB per channel; a write above 4 MB never fits). Nothing of this write is queued,
    // nothing queued before is lost and the session stays open: write again once
    // VIRU_Check_Buffer reports room.
    VIRU_ERROR_WRITE_QUEUE_FULL = -23,
};

enum {
    VIRU_MAX_SESSIONS = 64,
    VIRU_SERVER_PORT = 32100,
    VIRU_LAN_SEARCH_PORT = 32108,
    VIRU_API_VERSION = 0x01070000,
    VIRU_INIT_STRING_MAX = 256,
};

// What VIRU_Check tells of a session. The caller zeroes it before the call.
typedef struct {
    int32_t Skt;
    struct sockaddr_in RemoteAddr;
    struct sockaddr_in MyLocalAddr;
    struct sockaddr_in MyWanAddr;
    int32_t ConnectTime;  // seconds since the session became ready
    char DID[24];
    uint8_t bDeviceRole;     // 0 client, 1 device
    uint8_t ConnectionMode;  // 0 direct, 1 through a relay
} st_VIRU_SessionInfo;

// The result of a network detection.
typedef struct {
    uint8_t bServerReached;   // a server answered MSG_HELLO from its port 32100
    uint8_t bNamesResolved;   // every server name resolved
    uint8_t bServerHelloAck;  // set together with bServerReached
    uint8_t NATType;          // 0 undetermined; 1, 2 one public port for two servers; 3 different ports
    char MyLanIP[16];
    char MyWanIP[16];
} st_Orvixnet_NetInfo;

LV_EXTERN_C_BEGIN

// ---- Library

// Starts the library with an init string (the encoded list of up to three server names).
// 0, or -2 when already started (the first init string stays in force).
LV_API int VIRU_Initialize(const char* initString);
// Closes every open session (draining each as VIRU_Close does), clears the started flag. 0 or -1.
LV_API int VIRU_DeInitialize(void);
// 0x01070000; needs no start.
LV_API int VIRU_GetAPIVersion(void);
// The local UDP port range of later connects and detections: -5 when lastPort - firstPort is below
// 64, else 0. Needs no start and outlives VIRU_DeInitialize.
LV_API int VIRU_SetP2PPortRange(uint16_t firstPort, uint16_t lastPort);

// ---- Sessions

// Fills info for the session. -1; -5 null info; -11 handle outside 0..63 or free slot; the close
// code of a closed session (-14, -20, -13, -12, first set wins, info untouched); else 0.
LV_API int VIRU_Check(int handle, st_VIRU_SessionInfo* info);
// Ends a ready session: waits (bounded) until the peer acknowledged what was written, sends
// MSG_CLOSE, stops the data threads, closes the socket and frees the slot. 0; -1; -11 for a handle
// outside 0..63 or a slot that holds no session (free, or still being set up by a connect).
LV_API int VIRU_Close(int handle);
// As VIRU_Close without waiting: data the peer has not acknowledged is dropped. 0, -1 or -11.
LV_API int VIRU_ForceClose(int handle);

// ---- Data channels 0..7 of a ready session: reliable, ordered byte streams in both directions.
// One reader and one writer per channel at a time; the library does not order two of either.

// Queues len bytes on the channel (sent within 10 ms). Returns len, or -1; -5 channel above 7,
// null data or len below 1; -11; -14, -20, -13, -12 (the close marks, first set wins); -23 when the
// channel's queue is full (VIRU_ERROR_WRITE_QUEUE_FULL; nothing of this write is taken); -20 when a
// packet could not be made (the session is then closed for lack of memory).
LV_API int VIRU_Write(int handle, uint8_t channel, const char* data, int len);
// Reads up to *len bytes of the channel in order, waiting at most timeoutMs (at least one 10 ms
// step). On return *len holds the bytes delivered, whatever the result. Returns 0; -3 when the wait
// ran out (with what came in *len); -1; -5 channel above 7, null buf or *len below 1; -11; -14, -20,
// -13; -12 once the peer closed and every byte it sent before has been delivered. A read that
// delivers bytes answers 0 or -3: a close is reported by the next read.
LV_API int VIRU_Read(int handle, uint8_t channel, char* buf, int* len, uint32_t timeoutMs);
// The bytes written but not yet acknowledged by the peer (a partly filled block waiting for the
// next 10 ms tick not counted) and the bytes received but not yet read; either pointer may be
// null. Returns 0, or -1; -5 channel above 7; -11; -14, -20, -13, -12.
LV_API int VIRU_Check_Buffer(int handle, uint8_t channel, uint32_t* writeSize, uint32_t* readSize);

// ---- Connecting (the caller's thread blocks until the session is ready or the connect failed)

// Writes the normalised form of src into dst (at least 64 bytes, zeroed by the caller; no
// terminator is written): letters upper-cased, a dash wherever letters and digits meet, other
// dashes dropped, scanning stops at any other character or after 63 result characters.
LV_API void VIRU__DIDFormat(const char* src, char* dst);
// 0 when did is PREFIX-DIGITS-CHECK in capitals and digits with exactly two dashes, else -1.
LV_API int VIRU__CheckValidDID(const char* did);
// mode: bit 0 search the LAN first; bits 1..4 the P2P request phase (0: 4.5 s, 15: none, n: n s).
// udpPort 0 lets the library choose the local port. Returns the handle, or -1, -3, -4, -6, -8, -17,
// -18, -19.
LV_API int VIRU_Connect(const char* did, char mode, uint16_t udpPort);
// The same through the servers of another init string.
LV_API int VIRU_ConnectByServer(const char* did, char mode, uint16_t udpPort, const char* serverString);
// Ends every connect in progress at its next tick with -19; connects started afterwards are not
// affected. 0 or -1.
LV_API int VIRU_Connect_Break(void);
// Ends only the connects in progress to this device (the DID as VIRU_Connect takes it) at their
// next tick with -19. 0; -4 for a DID that is not valid; -1.
LV_API int VIRU_Connect_Break_DID(const char* did);

// Network detection through the servers of the init string (their addresses are kept for later
// connects) or of another init string. 0; -1; -5 null info; -18 no local port could be bound.
LV_API int VIRU_NetworkDetect(st_Orvixnet_NetInfo* info, uint16_t udpPort);
LV_API int VIRU_NetworkDetectByServer(st_Orvixnet_NetInfo* info, uint16_t udpPort, const char* serverString);

// ---- Init strings: an encoded, comma-ended list of server host names. The encoding is this
// library's own: two capital letters per character.

// Decodes initString into out (not terminated: the caller zeroes out first), at most outSize - 1
// characters. 0 when done; -1 when the result does not fit (its first outSize - 1 characters are
// written) or the init string holds a character that is not part of the code (decoding stops there).
LV_API int VIRU_DecodeString(const char* initString, char* out, int outSize);
// Encodes a server list ("name1,name2,name3", a trailing comma is added when missing; blanks around
// names dropped) into out as a terminated init string. The length written, or -1 when it does not
// fit in outSize bytes, -5 for a null argument or an empty list.
LV_API int VIRU_EncodeString(const char* serverList, char* out, int outSize);

// The init string the application connects through: the setting's value when it holds one (either
// an init string or a plain comma-separated list of host names), else the built-in server list.
// The length written (terminated), or -1 when out is too small.
LV_API int VIRU_ServerInitString(const char* settingValue, char* out, int outSize);
// The built-in server list as plain text ("name1,name2,name3,").
LV_API const char* VIRU_BuiltinServerList(void);

// ---- The device role: listening under our own DID (the caller's thread blocks until a client is
// connected or the listen ends).

// Logs in to the servers (unless bEnableInternet is 0: then only LAN searches reach the device),
// answers LAN searches, punch and relay orders. TimeOut in seconds (60..86,400); udpPort 0 lets the
// library choose the session's port. Returns the handle of a connected session, or -1 not started,
// -3 no client within TimeOut, -4 invalid DID or refused by the servers as invalid, -5 TimeOut out of
// range, -8 invalid prefix, -9 ID out of date, -16 VIRU_Listen_Break, -17 no free slot, -18 no
// local port, -22 a thread could not be started.
LV_API int VIRU_Listen(const char* did, uint32_t TimeOut, uint16_t udpPort, char bEnableInternet);
// The same with the DID in its three parts (prefix and check code at most 7 characters).
LV_API int VIRU_Listen_Do(const char* prefix, int32_t serial, const char* check, uint32_t TimeOut,
    uint16_t udpPort, char bEnableInternet);
// Ends every running listen at its next 100 ms step with -16. 0, or -1 when not started.
LV_API int VIRU_Listen_Break(void);
// The key of the scrambled server logins of the device role (the servers must hold the same key
// for the device's ID); NULL or "" means no key. Cleared by VIRU_DeInitialize. 0, or -1.
LV_API int VIRU_SetLoginKey(const char* key);
// *bLoginStatus = 1 when a server accepted this process's device login at most 60 s ago, else 0.
// 0; -1 not started; -5 null pointer.
LV_API int VIRU_LoginStatus_Check(char* bLoginStatus);
// Asks the servers about text (at most 64 characters). 0 with the first answer's text in out (at
// most capacity characters, NUL-padded when shorter, not terminated when it fills out), or -1 when
// nothing answered within 5 s, the library is not started, or an argument is missing.
LV_API int VIRU_QueryDID(const char* text, char* out, int capacity);
// Sets whether this device shares its bandwidth (relays for others when the servers ask). Any call
// while the super device runs stops it and returns once it has ended. 0, or -1.
LV_API int VIRU_Share_Bandwidth(char share);

// ---- The branded interface: each forwards unchanged.

LV_API int Orvixnet_Initialize(char* initString);
LV_API int Orvixnet_DeInitialize(void);
LV_API int Orvixnet_GetAPIVersion(void);
LV_API int Orvixnet_SetP2PPortRange(uint16_t firstPort, uint16_t lastPort);
LV_API int Orvixnet_Connect(char* did, char mode, uint16_t udpPort);
LV_API int Orvixnet_ConnectByServer(char* did, char mode, uint16_t udpPort, char* serverString);
LV_API int Orvixnet_Connect_Break(void);
LV_API int Orvixnet_Connect_Break_DID(char* did);
LV_API int Orvixnet_Check(int handle, st_VIRU_SessionInfo* info);
LV_API int Orvixnet_ForceClose(int handle);
LV_API int Orvixnet_Close(int handle);
LV_API int Orvixnet_NetworkDetect(st_Orvixnet_NetInfo* info, uint16_t udpPort);
LV_API int Orvixnet_NetworkDetectByServer(st_Orvixnet_NetInfo* info, uint16_t udpPort, char* serverString);
LV_API int Orvixnet__CheckValidDID(const char* did);
LV_API int Orvixnet_Listen(char* did, uint32_t TimeOut, uint16_t udpPort, char bEnableInternet);
LV_API int Orvixnet_Listen_Break(void);
LV_API int Orvixnet_SetLoginKey(char* key);
LV_API int Orvixnet_LoginStatus_Check(char* bLoginStatus);
LV_API int Orvixnet_QueryDID(char* text, char* out, int capacity);
LV_API int Orvixnet_Share_Bandwidth(char share);
LV_API int Orvixnet_Write(int handle, uint8_t channel, char* data, int len);
LV_API int Orvixnet_Read(int handle, uint8_t channel, char* buf, int* len, uint32_t timeoutMs);
LV_API int Orvixnet_Check_Buffer(int handle, uint8_t channel, uint32_t* writeSize, uint32_t* readSize);

// ---- For tests only: divides every wait of the connect path (ticks, receive waits, detection
// waits, pauses) by divisor (1 restores the real timing). Never called by the application.
LV_API void VIRU_Testing_SetTimeDivisor(unsigned divisor);
// For tests only: the super device's state (0 stopped, 1 waiting for a client, 2 meeting and
// relaying, 3 stopping).
LV_API int VIRU_Testing_SuperDeviceState(void);

LV_EXTERN_C_END

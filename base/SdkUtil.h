#pragma once
// The utility set every SDK library uses: threads, sleep, millisecond clock, sockets, name=value
// scanners, random bytes. One implementation; SdkPrefixes.h gives each library its own names.
#include <pthread.h>
#include <sys/socket.h>
#include <netinet/in.h>

#include <cstddef>
#include <cstdint>

namespace sdkutil {

using ThreadRoutine = void* (*)(void*);

// Starts a thread running routine(arg) and stores its handle in *handle. A non-zero low byte of
// detached detaches it at once. *threadId, when given, is set to 0. 0, or -1 when not started.
int CreateThread(ThreadRoutine routine, void* arg, int reserved, int detached, uint64_t* threadId,
                 pthread_t* handle);

void Sleep(uint32_t ms);

// Wall-clock milliseconds (follows changes of the system clock).
int64_t GetTickCount();

// Shuts down and closes *sock when it is not negative, then sets it to -1.
void CloseSocket(int* sock);

// Trace sink: accepts a level mask and a format, produces nothing.
void TraceDebug(int level, const char* format, ...);

// Finds the first `key"` in text and copies the quoted value after it into dest (dest is cleared
// first, size bytes). Returns 1 when the value is found, at most 128 characters long and fits in
// dest with its terminator; 0 otherwise, with dest left cleared.
int SscanfString(const char* text, const char* key, char* dest, size_t size);

// Finds the first occurrence of key; returns 0 (result untouched) when absent. Otherwise reads a
// decimal int right after it into *result and returns 1, also when no number follows or the
// number does not fit an int (then *result keeps its value).
int SscanfInt(const char* text, const char* key, int* result);

// The value 0..15 of a hexadecimal digit, or -1 for any other character.
int HexDigitValue(char c);

// Fills buf with len bytes from the kernel's CSPRNG. true on success.
bool RandomBytes(void* buf, size_t len);
uint32_t RandomU32();

// --- Search-library additions.

// A local UDP port for a searcher, in 64000..64189, chosen by the CSPRNG.
int GenRandPort();

// Creates an IPv4 UDP socket bound to localAddr (any when null/empty) and *port (a random port
// from GenRandPort when port is null or *port is 0; the chosen port is written back).
// Returns the socket, or -1 socket failed, -2 option failed, -3/-4 receive buffer, -5 bind failed.
int CreateSocket(int type, const char* localAddr, int* port, int nonBlocking);

// Waits up to timeoutMs for a datagram. Returns its length, 0 on time-out, -1 bad socket or wait
// failure, -2 receive failed, -3 empty datagram, -4 socket not readable.
int ReadData(int sock, char* buf, int size, sockaddr_in* from, int timeoutMs);
// The same over two sockets (a negative one takes no part); when both are readable the second
// is read. -1 when both are negative.
int ReadData2(int sock1, int sock2, char* buf, int size, sockaddr_in* from, int timeoutMs);

// Copies the text between the first `begin` and the first `end` after it into dest (dest is set
// to the empty text first). Returns dest, or nullptr when a marker is missing or the text does
// not fit in destSize bytes with its terminator.
char* GetRegionStr(const char* text, const char* begin, const char* end, char* dest, size_t destSize);

// --- Address-device additions.

// "YYYY-MM-DD hh:mm:ss" as local time to seconds since 1970, then the zone text's "+HHMM" added
// (or "-HHMM" subtracted). -1 when the time text does not hold all six numbers.
int64_t TimeStr2Long(const char* timeText, const char* zoneText);
// Seconds to "YYYY-MM-DD;hh:mm:ss" in UTC. 1, or 0 for a null or too small buffer.
int TimeLong2StrGmt(int64_t seconds, char* buf, size_t size);

}  // namespace sdkutil

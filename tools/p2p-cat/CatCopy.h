#pragma once
// What both sides of p2p-cat share: the options common to both, the copy loops (standard input to
// a data channel and a data channel to standard output) and the line naming the peer.
#include <stddef.h>
#include <stdint.h>

#include <atomic>
#include <string>

// Exit statuses of p2p-cat.
enum Exit { kDone = 0, kConnectFailed = 1, kUsage = 2, kSessionLost = 4, kOutputFailed = 5 };

// Writes all of buf to fd; false when the output is gone.
bool writeAll(int fd, const char* buf, size_t len);
// Copies the channel to standard output until the session ends or stop is set; once *closing is
// set (our own close is under way), a freed slot also ends it. The exit status.
int copyOut(int h, uint8_t channel, const std::atomic<bool>& stop, const std::atomic<bool>* closing = nullptr);
// Copies standard input to the channel until its end, the session's end or stop. False when the
// session refused the data.
bool copyIn(int h, uint8_t channel, const std::atomic<bool>& stop);
// Copies standard input to the channel and the channel to standard output. After the end of input
// the channel is still copied out until the peer closes the session, or, when lingerSeconds is not
// negative, for that many seconds more; then the session is closed in order. The exit status.
int copyBothWays(int h, uint8_t channel, long lingerSeconds);
// Prints "p2p-cat: <what> DID direct|relay ADDRESS:PORT" for the session.
void printPeer(int h, const char* what);
// Parses a number in lo..hi; false when malformed.
bool parseNumber(const char* text, long lo, long hi, long* out);

// The options both sides take: -i INITSTRING, -s SERVER,..., -p LOCALPORT, -c CHANNEL and the DID.
struct CatOptions {
    std::string initString;
    long port = 0;
    long channel = 0;
    const char* did = nullptr;
};
// Takes argv[*i], and its value (moving *i past it), when it is one of the shared options.
// 1 taken, 0 not one of them, -1 malformed.
int takeSharedOption(int argc, char** argv, int* i, CatOptions* o);
// After the options: false without a DID. Without -i or -s the init string is made from the
// servers in LV_P2P_SERVERS; false when they do not encode.
bool finishOptions(CatOptions* o);

// The device side: p2p-cat listen.
int runListen(int argc, char** argv);

#pragma once
// The copy loops that both sides of p2p-cat share: standard input to a data channel and a data
// channel to standard output.
#include <stddef.h>
#include <stdint.h>

#include <atomic>

// Exit statuses of p2p-cat.
enum Exit { kDone = 0, kConnectFailed = 1, kUsage = 2, kSessionLost = 4, kOutputFailed = 5 };

// Writes all of buf to fd; false when the output is gone.
bool writeAll(int fd, const char* buf, size_t len);
// Copies the channel to standard output until the session ends or stop is set. The exit status.
int copyOut(int h, uint8_t channel, const std::atomic<bool>& stop);
// Copies standard input to the channel until its end, the session's end or stop. False when the
// session refused the data.
bool copyIn(int h, uint8_t channel, const std::atomic<bool>& stop);
// Parses a number in lo..hi; false when malformed.
bool parseNumber(const char* text, long lo, long hi, long* out);

// The device side: p2p-cat listen.
int runListen(int argc, char** argv);

#pragma once
// The device role's decisions without I/O: which greetings and logins a listen sends at which of
// its 100 ms steps, what a listen returns, the argument checks, and whether a server login counts
// as recent. The listen (ViruListen.cpp) feeds in its step count and the session's answers.
#include <cstdint>

namespace viru {

struct ListenStep {
    bool hello = false;  // MSG_HELLO to each server
    bool login = false;  // MSG_DEV_LGN_CRC to each server
};

// Step n of a listen (n counted from 0, 100 ms apart): a greeting at the first step, a login at
// the first, after 3 s and every 40 s. Nothing goes to the servers when internet is off.
ListenStep listenStepActions(uint32_t step, bool internet);

// The checks of the listen's arguments before anything is taken: 0, -5 for a time-out outside
// 60..86,400 s, -4 for a prefix or check code longer than 7 characters or a negative serial number.
int listenArgumentCheck(uint32_t timeOutSeconds, const char* prefix, int32_t serial, const char* check);

// The listen's result once its count has ended: a refused login (-1 -> -4, -2 -> -9, -3 -> -8,
// any other refusal -4), else the handle of a ready session, else -16 after a break, else -3.
int listenResult(int8_t loginResult, bool ready, bool userBreak, int handle);

// True when the last accepted login (seconds, 0 for none) lies 0..60 s before now.
bool loginIsRecent(int64_t now, int64_t lastSuccessLogin);

}  // namespace viru

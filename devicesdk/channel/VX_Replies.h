#pragma once
// The device's answers turned into the library's messages, as pure functions: an answer (command,
// data, length) and the channel's view of its device in, the messages with their records out.
// Every record is cleared and filled field by field from the CGI parser's output; a device's bytes
// are never copied over a record. No sockets and no callbacks: the channel delivers the result.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "devicesdk/records/MsgRecords.h"

namespace vxrep {

// One message for the application.
struct Delivery {
    unsigned id;
    std::string bytes;
};

// A set request waiting for its answer: which answer command settles it and what it reports.
struct PendingSet {
    int answerCommand;     // 0x6012, 0x600E, ...
    unsigned msgId;        // 291, 293, 323, ...
    int remaining;         // answers still expected (a camera set sends one request per bit)
    int result;            // worst result so far: 0, 1 or 2
    int32_t mask;          // 291: the set mask
    int editedId;          // 323 after a 326 edit: the account id for 327
    int64_t deadlineMs;    // monotonic milliseconds; reported as "no result" once after it
    uint64_t id;           // given by AddPending
};

// What the reply processing reads and changes of its channel.
struct State {
    uint16_t product = 0xFFFF;
    int exFlag = 0;
    int penc = 0;                 // the device wants percent-coded texts
    bool switchToCoded = false;   // set when penc turned 1: the channel switches its credentials
    int firmVer = 0;
    int icType = -1;
    int devType = 0;
    int chnNum = 0;
    uint8_t reso[3] = {0xFF, 0xFF, 0xFF};
    bool resoChanged = false;
    int talkStatus = 0;
    std::string loginName;        // the user name of this channel's login, plain
    // The device's accounts from the last user answer (the edit of 326 starts from them).
    tag_MSG_GET_USER_INFO_RESP accounts{};
    bool haveAccounts = false;
    // One entry per parameter query sent: true when it asked for the users. Answers come in order.
    std::deque<bool> paramQueries;
    std::deque<PendingSet> pending;
    uint64_t nextPendingId = 1;
};

// The queue limits: a device that never answers cannot make them grow without bound.
constexpr size_t kMaxParamQueries = 64;
constexpr size_t kMaxPendingSets = 64;

struct Outcome {
    std::vector<Delivery> deliveries;
    std::vector<std::string> requests;  // common-form request texts to queue (the 0x0100 reboot)
};

// The result byte of a result answer: 2 when the text is missing or holds no result, 0 for
// result=0, 1 for anything else.
int ProcessResult(const char* text);

// One answer. data holds length bytes and, for text answers, a NUL after them (the channel's
// answer stream guarantees it). Snapshot (0x6015), login (0x60A0) and too many clients (0x6102)
// are the channel's own and give nothing here.
void Convert(int command, const char* data, int length, State& st, Outcome* out);

// Registers a set request. When the list is full the oldest entry is due at once: the next
// ExpirePending reports it as "no result" (never the caller's thread, which must not see a callback).
// Returns the set's id. A set is registered before its requests leave: on a LAN the answer can
// come back before the call that queued the request returns.
uint64_t AddPending(State& st, const PendingSet& p);
// Takes the requests of set `id` that could not be queued out of it: a set none of whose requests
// left is dropped without a report; one whose other answers all came is due at once, and the next
// ExpirePending reports it with the result of those answers.
void DropUnsent(State& st, uint64_t id, int unsent, int sent);
// Reports every pending set whose deadline has passed as "no result" (once) and drops it.
void ExpirePending(State& st, int64_t nowMs, Outcome* out);
// Reports every pending set as "no result" (the session was lost, its answers will not come).
void DropAllPending(State& st, Outcome* out);

// The record of a pending set reported with the given result.
Delivery PendingRecord(const PendingSet& p, int result, uint16_t product, int exFlag);

// The record size the application reads for a message id; 0 when the id has no fixed record
// (297, 425 and the application's own ids).
size_t RecordSize(unsigned msgId);

}  // namespace vxrep

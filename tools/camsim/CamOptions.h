#pragma once
// camsim's one option set. Every option is documented by `camsim --help` (kUsage).
#include <cstdint>
#include <memory>
#include <string>

#include "AddressOptions.h"

enum class LoginBehaviour { Accept, Refuse, InvalidApp, TooMany, Silent, Drop };
enum class Injection { None, BadMagic, Garbage, Oversize };

struct CamOptions {
    std::string did;
    std::string initString;        // from -i, or encoded from -s
    bool lanOnly = false;
    bool lanAnswer = false;        // answer the DH device search on UDP 8600
    uint16_t family = 0x4D05;      // product type in every answer head
    LoginBehaviour login = LoginBehaviour::Accept;
    int maxUsers = 4;              // the limit reported with --login too-many
    bool rebootDrop = false;       // a reboot request closes the session
    Injection inject = Injection::None;
    std::string settingsPath = "camsim.conf";
    std::string logPath;           // empty: standard error
    bool logTimes = false;         // every log line begins with the monotonic time in ms
    long listenSeconds = 86400;
    // Media (MediaStreams.h).
    std::string videoFile;         // H.264 (.h264/.264 as it is, anything else re-encoded)
    int videoWidth = 320, videoHeight = 240;
    int fps = 25;
    int videoSeconds = 10;         // length of the test card loop
    int videoKbps = 0;             // 0: the encoder's default quality
    uint8_t audioCodec = 0;        // device codec number; 0: the family's
    int toneHz = 440;              // pitch of the live audio's tone
    std::string sdDir;             // the SD card's files
    int talkResult = 0;            // the result of the talk opening answer
    int alarmType = 1;             // alarm type of an event on SIGUSR1
    std::string videoFault;        // once, before live frame 30: oversize, short-length, long-length, garbage
    int channels = 0;              // > 0: a recorder with this many channels (P2P mode)
    std::string snapshotPath;      // the JPEG of snapshot answers; empty: the bar pattern
    bool snapshotAnyBytes = false; // --snapshot-any: the file as it is, JPEG or not
    // The snapshot answers' bytes, made by main and again on SIGHUP (SnapshotPicture.h).
    std::shared_ptr<SnapshotSource> snapshot = std::make_shared<SnapshotSource>();
    AddressOptions address;        // address mode (--address); then no DID
};

extern const char kUsage[];

// Parses argv into *o. 0 ok, 1 --help shown, 2 usage error (message on standard error).
int ParseCamOptions(int argc, char** argv, CamOptions* o);

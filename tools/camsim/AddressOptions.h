#pragma once
// The options of camsim's address mode (one TCP port for HTTP CGI, snapshots, talk and RTSP). Part of
// camsim's one option set: ParseCamOptions hands every option it does not know to
// ParseAddressOption, and `camsim --help` prints kAddressUsage after the P2P options.
#include <cstdint>
#include <memory>
#include <string>

#include "SnapshotPicture.h"

// Bad answers the address mode can give, to test the client's bounds.
enum class HttpFault {
    None,
    Truncated,    // a Content-Length, half the body, then the connection closes
    LyingLength,  // a Content-Length far above the body; the connection stays open
    Endless,      // an answer without length whose body never ends
    HugeCount,    // a "videomode" of 100 streams
    LongValue,    // every text value 600 characters long, every number 25 digits
    Error,        // every CGI answer is var Error=-1;
};

// The RTSP server script of this tree (only AddressOptions.cpp is compiled with its path, so the
// path of one clone does not reach the compiler cache keys of the other sources).
std::string defaultRtspScript();

struct AddressOptions {
    bool enabled = false;
    std::string bindAddress = "127.0.0.1";
    uint16_t port = 0;              // 0: the system picks one; camsim prints it
    std::string realm = "camsim";
    int nonceLifeSeconds = 60;      // after this a nonce is stale
    std::string talkOutPath;        // talk payloads are appended here
    std::string rtspScript = defaultRtspScript();  // GStreamer's RTSP server; empty: none
    std::string eventText = "MB";   // the metadata text of an alarm event (SIGUSR1)
    int rtspSlices = 4;             // slices per picture of the RTSP stream's H.264
    // From camsim's common options: the RTSP stream's size (--video-size), the SD card (--sd-dir),
    // the frame rate that measures its recordings (--fps) and the snapshot picture (--snapshot).
    int videoWidth = 320, videoHeight = 240;
    std::string sdDir;
    int fps = 25;
    std::shared_ptr<SnapshotSource> snapshot = std::make_shared<SnapshotSource>();
    HttpFault fault = HttpFault::None;
    int faultAfter = 0;             // healthy answers before the fault starts
};

extern const char kAddressUsage[];

// Looks at argv[*i]. -1: not an address-mode option (nothing consumed); 0: consumed (with its
// value: *i advanced); 2: an address-mode option with a bad or missing value (message printed).
int ParseAddressOption(int argc, char** argv, int* i, AddressOptions* o);

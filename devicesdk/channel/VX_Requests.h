#pragma once
// The device requests of the P2P device library as pure functions: a message record and what the
// channel knows about its device in, the CGI request texts out. No sockets and no channel: the
// channel adds the login pairs and queues the texts (VX_CP2PChannel), the tests compare them.
//
// The caller's record is never changed: every adjustment (percent coding, the time-zone sign,
// contrast and IR conversions, the alarm adjustments) is made on a copy, so sending the same record
// twice sends the same request twice.
#include <cstdint>
#include <string>
#include <vector>

#include "devicesdk/records/MsgRecords.h"

namespace vxreq {

// What the builders need to know about the device.
struct Context {
    uint16_t product = 0xFFFF;  // product type, 0xFFFF before the first answer
    int exFlag = 0;             // the device's ex value (capability answer)
    bool percentCoding = false; // the device asked for percent-coded texts (penc=1)
};

// One request line. In the common form the channel adds
// "loginuse=..&loginpas=..&user=..&pwd=..&manuf=vexlomar&"; in the own form (PTZ and camera
// control) only "user=..&pwd=..&manuf=vexlomar&". text never holds credentials.
struct Request {
    std::string text;
    bool ownForm = false;
    uint16_t version = 0;  // last word of the command head
};

// Results of the builders: 1 built, 0 nothing to send, -5 refused (a required name is empty or a
// text value cannot travel safely), -1 a Wi-Fi record of the wrong length.
constexpr int kBuilt = 1;
constexpr int kNothing = 0;
constexpr int kRefused = -5;
constexpr int kWrongLength = -1;

// The resolution codes of the device and of the records differ: 0 and 2 and 3 and 4 are exchanged,
// the others are the same. One mapping (its own inverse) serves the live stream, the camera
// control and the camera answer alike.
int MapResolution(int code);

// Contrast of family 0x4Dxx while ex is at most 1: the device's scale 1..7 is shown as
// value x 32 + 31 (63..255). ToDevice is the inverse, so a value read is sent back unchanged:
// 8 or more goes to the nearest step, 1..7; 0..7 are sent as they are.
bool ContrastScaled(const Context& c);
int ContrastFromDevice(const Context& c, int value);
int ContrastToDevice(const Context& c, int value);

// Sound alarm level of family 0x58xx: the device counts 1..10 (0 off), the record 0..255 with the
// device's value x 10 (10..100). ToDevice rounds up, so a level read goes back exactly as it came
// (the slider's top, 99, is 10), a level that is not 0 stays on (1..10), and more than 100 is 10.
// A device value above 10 is read as 10. Other families keep the record's value both ways.
bool SoundLevelScaled(const Context& c);
int SoundLevelFromDevice(const Context& c, int value);
int SoundLevelToDevice(const Context& c, int value);

// A text field of a record, made ready for a request: the field's text (up to its first NUL, at
// most size bytes), percent-coded when coded is true (the seven credential characters and also
// ";", "'", and control characters). Without coding a text holding "&", "=", ";", a quote or a
// control character would add a parameter or break the line: false then.
bool TextValue(const char* field, size_t size, bool coded, std::string* out);
template <size_t N>
bool TextValue(const char (&field)[N], bool coded, std::string* out)
{
    return TextValue(field, N, coded, out);
}

// The simple requests of the request dispatcher (codes 2 .. 444 without the settings codes):
// code, payload as the message gives it.
int BuildSimple(const Context& c, int code, const void* payload, int len, Request* out);

// The settings requests: code 10 users, 11 Wi-Fi, 12 time, 16 mail, 17 FTP, 18 alarm, 28 SD
// schedule, 44 serial-port alarm. The record is read, never written.
int BuildSettings(const Context& c, int code, const void* record, int len, Request* out);

// The live-stream start (start 1) or stop (start 0); resolution < 0: the device's default.
Request BuildLiveStream(int streamId, int resolution, int channel);

// PTZ: scan flags in and out (horizontal scan running, vertical scan running).
struct PtzState {
    bool horizontal = false;
    bool vertical = false;
};
Request BuildPtz(const Context& c, const tag_MSG_PTZ_CONTROL_REQ& req, PtzState* state);

// The camera settings of a 290 record, one request per known mask bit, in the device's order.
// kNothing when no known bit is set; kRefused when the OSD name cannot travel.
int BuildCameraControl(const Context& c, const tag_MSG_GET_CAMERA_PARAM_RESP& rec, std::vector<Request>* out);
// Back to the image defaults (292): three requests for family 0x0100, one for the others.
std::vector<Request> BuildCameraDefaults(const Context& c);

// The edit of one account (326): the first entry of list applied to a copy of the device's
// accounts (cache, the last user answer), sent as a whole users request. editedId receives the
// entry's role (the account id the answer reports). kRefused when the list is not an edit
// (byte 1 not 3 or byte 0 zero), when the administrator name would be empty, or when a text
// cannot travel. sent, when given, receives the three accounts as the request carries them.
int BuildEditUser(const Context& c, const tag_MSG_GET_USER_INFO_RESP& cache,
    const tag_MSG_GET_USER_INFO2_RESP& list, Request* out, int* editedId,
    tag_MSG_GET_USER_INFO_RESP* sent = nullptr);

// The user message of an id the CGI vocabulary does not cover: head (command = id, length =
// payload + 16), "vexlomar", 8 zero bytes, the payload. Empty when the payload is over 4096 bytes.
std::string BuildUserMessage(int msgId, const void* payload, int len);

}  // namespace vxreq

#pragma once
// The camera's CGI vocabulary for devices reached by address: the request paths each message
// sends and the records filled from the answers' "var name=value;" pairs. Plain functions over
// texts and records; no sockets, no threads, so every rule is checked from tables.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devicesdk/records/MsgRecords.h"

namespace np {

using CgiValues = std::map<std::string, std::string>;

// The most streams a device can report (the places of np_stAVParameter::reso).
constexpr int kMaxStreams = 7;

// Value text of a query parameter: every byte but letters, digits and "-._~" becomes %XX, so a
// value cannot add, cut or end a parameter (space, "&", "=", "#", "?", "%" and control bytes
// included).
std::string PercentEncoded(const std::string& value);

// Reading answers into records, shared by every message: the value of key (null when the answer
// lacks it); a decimal number clamped to int32, so a value from the camera cannot overflow a
// field; a text cut to a field of size bytes, always terminated.
const std::string* FindValue(const CgiValues& v, const std::string& key);
int32_t ToInt32(const std::string& s);
void CopyText(char* dst, size_t size, const std::string& src);

// Resolution codes of a "videomode" value such as '1920*1080:640*360': the parts from the last to
// the first, each mapped to its code; parts that map to nothing give no code. At most kMaxStreams
// codes whatever the camera sent. Returns the number of codes written to codes.
int np_pri_getIndexVideoParameter(const char* text, uint8_t codes[kMaxStreams]);

// 8000 -> 0, 11000 -> 1, 12000 -> 2, 16000 -> 3, 22000 -> 4, 24000 -> 5, 32000 -> 6, 44000 -> 7,
// 48000 -> 8; any other rate or a null index leaves *index unchanged.
void np_pri_getIndexAudioParameter(int sampleRate, int* index);

// The capability data of one device.
struct AvCapability {
    np_stAVParameter av{};   // video_kind 0 until filled
    int streamCount = 0;
    int softVersion[4] = {0, 0, 0, 0};
    bool filled() const { return av.video_kind != 0; }
};
// An empty capability: no streams, every resolution place 0xFF.
AvCapability EmptyCapability();

// Fills cap from the answer of "getvideoattr&getaencattr" (video kind, audio codec, resolution
// codes and stream count, audio format code, device type, channel count).
void ApplyAvAnswer(const CgiValues& v, AvCapability* cap);
// Applies the device information answer (or its failure, answered == false).
void ApplyDeviceInfoAnswer(bool answered, const CgiValues& v, AvCapability* cap);

// --- Request paths.
extern const char kPathAvQuery[];          // capability: video and audio encoder attributes
extern const char kPathDeviceInfo[];
extern const char kPathIrQuery[];
extern const char kPathNetQuery[];
extern const char kPathStatusQuery[];
extern const char kPathFormatSd[];
extern const char kPathReboot[];
extern const char kPathFactoryReset[];
extern const char kPathConnectTest[];      // the connection test's snapshot
std::string ImageQueryPath(int streamIndex);
std::string SnapshotPath(int resolutionCode);

// The requests of one camera-settings message (290) besides the resolution step, in the order
// they are sent; each yields one answer 291.
std::vector<std::string> CameraSettingsPaths(const tag_MSG_GET_CAMERA_PARAM_RESP& rec, int currentStream,
                                             int streamCount);

// The PTZ request of a command and parameter; empty for a command that sends nothing.
std::string PtzPath(uint8_t command, uint8_t param);

// The stream index that the resolution step of message 290 targets (count - 1 - i for the first
// i whose code matches), -1 when none matches.
int ResolutionStepTarget(const AvCapability& cap, int32_t resolution);

// The stream index of a start-video request: the first index whose code equals the requested
// one (-1 when none), or without a request 1 on a device with more than one stream, else 0.
int StartVideoIndex(const AvCapability& cap, bool hasRequest, uint32_t resolution);

// Record 289 from the image query's and the infrared query's answers (null: that query failed).
void FillCameraParam(const AvCapability& cap, int streamIndex, const CgiValues* image, const CgiValues* ir,
                     tag_MSG_GET_CAMERA_PARAM_RESP* rec);

// The model letter that the application maps to its series 5, the same for every address device.
constexpr char kAddressDeviceModelLetter = 'X';
// Record 417 (first 352 bytes) from the device, network and status answers.
void FillDeviceVersion(const CgiValues& device, const CgiValues& net, const CgiValues& status,
                       tag_MSG_GET_DEVICE_VERSION_RESP* rec);

// Reads "a.b.c.d" with or without surrounding single quotes into four bytes; false when the text
// does not hold four numbers 0..255.
bool ParseIpv4(const std::string& text, uint8_t out[4]);
// Reads six colon-separated hexadecimal numbers (0..FF) with or without quotes.
bool ParseMac(const std::string& text, uint8_t out[6]);
// Reads the four numbers of "'%d.%d.%d.%d'".
bool ParseVersion(const std::string& text, int out[4]);

// --- Talk packets over TCP.
constexpr size_t kTalkHeadSize = 24;
constexpr size_t kTalkBufferSize = 2048;
constexpr size_t kTalkMaxPayload = kTalkBufferSize - kTalkHeadSize;  // 2024
constexpr size_t kG711Block = 160;

// Writes the 24-byte head: "ZQAU", 16 + payloadLength, format and rate of the codec (1/16000
// for AAC or an unknown codec, 5/8000 otherwise), 16, 1.
void PackTalkHead(uint32_t audioCodec, size_t payloadLength, uint8_t head[kTalkHeadSize]);
// The 24-byte close packet.
void PackTalkClose(uint8_t out[kTalkHeadSize]);

// The alarm event bits of a metadata text (the first len bytes, up to a NUL): "MB" adds 1 and
// "alarmin" 2 to a base of 0, "audioin" makes the base 3, "ManualAlarm" sets 4, "tempalarm" 16 and
// "humalarm" 32. A text with none of them gives 0.
uint32_t MetadataEventBits(const char* text, size_t len);
// True for the camera's keep-alive metadata (starts with "kee"), which carries no event.
bool IsMetadataKeepAlive(const char* text, size_t len);

}  // namespace np

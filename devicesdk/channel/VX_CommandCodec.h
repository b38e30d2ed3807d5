#pragma once
// The byte layer of a device's command channel, shared by the device library and the camera
// simulator: the 8-byte command head, the compression step of the compressing product families,
// percent coding of credentials and the CGI request line. Pure functions over bytes: no sockets,
// no threads, nothing allocated behind the caller's back.
#include <cstddef>
#include <cstdint>
#include <string>

namespace vxcmd {

constexpr uint16_t kMagic = 0x0A01;
constexpr int kHeadSize = 8;
// Product type before the device's first answer.
constexpr uint16_t kVersionUnknown = 0xFFFF;
// Head version of the login without credentials.
constexpr uint16_t kVersionAnonymousLogin = 0x4D01;
// Head version of the family-0x0100 version request, answered by the library itself.
constexpr uint16_t kVersionLocalDevinfo = 41;
// The largest answer an inflated payload may become. Wi-Fi scans and SD file lists are far larger
// than one 8 KB buffer; anything above this bound is dropped whole rather than cut.
constexpr int kMaxInflatedAnswer = 512 * 1024;
// The request text after "GET /" is built into this many bytes at most.
constexpr int kCgiTextMax = 2048;

struct CommandHead {
    uint16_t magic = kMagic;
    uint16_t command = 0;
    uint16_t length = 0;
    uint16_t version = 0;
};

// Writes the head little-endian into out[0..7].
void PackHead(const CommandHead& h, uint8_t* out);
// Reads a head from in[0..7] (the caller has 8 bytes).
CommandHead UnpackHead(const uint8_t* in);

// --- Product families.
bool IsFamily0100(uint16_t v);
bool IsFamily4D(uint16_t v);   // 0x4D01..0x4D09
bool IsFamily58(uint16_t v);   // 0x5801..0x5809
bool IsKnownFamily(uint16_t v);
// Families whose payloads travel compressed: 0x4D02..0x4D09 and 0x5801..0x5809.
bool IsCompressedFamily(uint16_t v);
// Families that want percent-coded credentials from the first answer on: 0x4D03..0x4D09.
bool WantsPercentCoding(uint16_t v);

// One-shot deflate at the default level into out. The stream length, or -1 when it does not fit.
int compressData(const uint8_t* in, int n, uint8_t* out, int size);
// Inflates one complete zlib stream into out. The inflated length, -1 when the input is not one
// complete stream, -2 when the data does not fit into size bytes (nothing usable is left in out).
int uncompressData(const uint8_t* in, int n, uint8_t* out, int size);
// XORs bytes 1..4 of a compressed stream with its byte 0 (its own inverse). Streams shorter than
// 5 bytes are left alone.
void ScrambleStream(uint8_t* data, int n);

// Compresses a payload for the wire: deflate, then scramble. The wire bytes, or false when the
// payload cannot be compressed into 64 KB (the head's length is 16 bits).
bool EncodeCompressed(const uint8_t* in, int n, std::string* wire);
// Reverses EncodeCompressed into *plain (at most maxOut bytes). 0 done; -1 not a complete
// stream (also fewer than 5 bytes); -2 the inflated data is larger than maxOut.
int DecodeCompressed(const uint8_t* in, int n, int maxOut, std::string* plain);

// The seven characters coded in credentials: ampersand, space, backslash, double quote, percent,
// plus and equals sign.
extern const char kReservedChars[];
// Replaces every reserved character of text by "%" and two upper-case hex digits, in place. Returns
// the coded length; -1 when the result would not fit a 256-byte work area, -2 when it does not fit
// into size bytes with its NUL (text unchanged in both cases).
int PercentEncoding(char* text, const char* reserved, int size);
// Replaces every "%" followed by two hex digits by that byte, in place. A "%" without two hex
// digits after it stays as it is. The decoded length, or -1 (text unchanged) when the text does
// not fit the 256-byte work area.
int PercentDecoding(char* text);

// The common request line: "GET /<text>loginuse=<u>&loginpas=<p>&user=<u>&pwd=<p>&manuf=vexlomar&".
// False when the result would exceed kCgiTextMax bytes.
bool FormatCgiCommon(const char* text, const char* user, const char* pwd, std::string* out);

}  // namespace vxcmd

#pragma once
// The five discovery protocols as plain functions over bytes: the search requests, the readers of
// device answers and change results, and the builders of change requests. No sockets, no threads;
// the searchers move datagrams and these decide what they mean.
//
// Every reader checks the datagram's length against its layout before reading a field, copies each
// text only from inside its own wire field, and cuts it to fit its record field with the
// terminator. An answer that does not fit its layout is ignored.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "devicesdk/records/SchRecords.h"

namespace schproto {

// Wire sizes and ports of the protocols.
constexpr size_t kDhPacketSize = 324;       // DH answer and change request
constexpr size_t kDhResultSize = 328;       // DH change result (int32 at 324)
constexpr size_t kYhPacketSize = 276;       // YH answer and change request
constexpr size_t kYhResultSize = 280;       // YH change result (int32 at 276)
constexpr size_t kMoiHeadSize = 23;
constexpr size_t kMoiSearchSize = 27;
constexpr size_t kMoiInfoSize = 88;         // head and the fields up to the DHCP byte at 87
constexpr size_t kMoiChangeSize = 87;
constexpr size_t kP2pShortSize = 276;       // P2P answer from the ports 8611 and 8601

constexpr uint16_t kCmdSearch = 0x0101;
constexpr uint16_t kCmdDeviceInfo = 0x0801;
constexpr uint16_t kCmdChangeResult = 0x0802;
constexpr uint16_t kCmdChangeRequest = 0x0102;

constexpr uint16_t kMoiOpSearch = 0;
constexpr uint16_t kMoiOpDeviceInfo = 1;
constexpr uint16_t kMoiOpChange = 2;
constexpr uint16_t kMoiOpChangeResult = 3;

constexpr uint16_t kPortDh = 8600;
constexpr uint16_t kPortDhAlt = 8601;
constexpr uint16_t kPortYh = 8602;
constexpr uint16_t kPortYhLocal = 8603;
constexpr uint16_t kPortP2pLocal = 8602;
constexpr uint16_t kPortP2pMulticast = 8611;
constexpr uint16_t kPortMoi = 10000;
constexpr uint16_t kPortHds = 12222;
constexpr uint16_t kPortHdsMulticast = 12109;
constexpr const char* kGroupP2p = "239.255.255.239";
constexpr const char* kGroupHds = "239.255.255.250";

// Searcher kinds, also the record's kind byte and the searcher table's slot.
enum Kind : uint8_t { kKindMoi = 2, kKindDh = 3, kKindHds = 4, kKindYh = 5, kKindP2p = 9 };

// What a received datagram turned out to be.
enum class Answer { Ignore, Device, ChangeResult };

// --- Search requests.
std::vector<uint8_t> DhSearchRequest();
std::vector<uint8_t> YhSearchRequest();
std::vector<uint8_t> MoiSearchRequest();
std::string HdsSearchRequest();

// --- Answer readers. Each clears *rec, fills it and returns what the datagram was. A device
// answer fills the record as delivered (magic, kind 258, kind byte and fields). A change result
// sets kind 514 and nResult; it also fills szDevID / szMac / szHdsDevID when the result names its
// device, so the searcher can check it came from the device being changed.
Answer ReadDh(const uint8_t* data, size_t len, tag_stSCHSearchResp* rec);
Answer ReadYh(const uint8_t* data, size_t len, tag_stSCHSearchResp* rec);
Answer ReadMoi(const uint8_t* data, size_t len, tag_stSCHSearchResp* rec);
// fromPort: the port the answer came from; 8611 and 8601 answer in the short layout.
Answer ReadP2p(const uint8_t* data, size_t len, uint16_t fromPort, tag_stSCHSearchResp* rec);
Answer ReadHds(const uint8_t* data, size_t len, tag_stSCHSearchResp* rec);

// Result codes of change results, one per protocol. Codes a protocol does not define are failures.
int DhResultCode(int32_t wire);
int YhResultCode(int32_t wire);

// --- Change requests, built from a caller's record. False when the record cannot make a sound
// request (a text that does not fit its wire field, an address that is not dotted IPv4, a value
// that would break the text protocol's lines or arguments).
bool BuildDhChange(const tag_stSCHSearchResp& rec, std::vector<uint8_t>* out);
bool BuildYhChange(const tag_stSCHSearchResp& rec, std::vector<uint8_t>* out);
bool BuildMoiChange(const tag_stSCHSearchResp& rec, std::vector<uint8_t>* out);
enum class HdsBody { NetConf, HttpPort };
bool BuildHdsChange(const tag_stSCHSearchResp& rec, HdsBody body, std::string* out);

// The key a searcher remembers a device by: the MAC text (P2P: the device ID, or the MAC text when
// the ID is empty). Empty when the answer has none: such a device is never treated as seen.
std::string DeviceKey(const tag_stSCHSearchResp& rec);

// "%02X:..." of six bytes; and the colon form of a "MO_I" device ID (a colon after every second
// character).
std::string MacText(const uint8_t* mac6);
std::string ColonId(const std::string& id);
// Parses "AA:BB:CC:DD:EE:FF" (hexadecimal pairs separated by colons). False when malformed.
bool ParseMac(const char* text, uint8_t mac6[6]);

// Copies the text at src (at most srcMax bytes, ending at the first zero byte) into a record field
// of dstSize bytes, cut to leave room for the terminator.
void CopyText(char* dst, size_t dstSize, const uint8_t* src, size_t srcMax);

}  // namespace schproto

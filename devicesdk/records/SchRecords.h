#pragma once
// Records of the LAN-search library: one found device (or one change result), and one network
// adapter of this computer. Fixed little-endian byte layouts; every text is zero-terminated inside
// its field.
#include <cstddef>
#include <cstdint>

// One device found by LAN discovery (record kind 258), a change request the caller hands to
// SCH_Update (513), or a change result (514, delivered as its first 16 bytes only).
struct tag_stSCHSearchResp {
    uint16_t nMagic;          // 0x5601
    uint16_t nKind;           // 258 found, 513 change request, 514 change result
    int32_t nResult;          // change result: 0 or an SCH_ERR_* code
    uint8_t reserved1[8];
    char szIP[64];
    char szMask[64];
    char szGateway[64];
    char szDns1[64];
    char szDns2[64];
    char szMac[64];           // "AA:BB:CC:DD:EE:FF", or a "MO_I" device ID with colons
    char szDevID[64];
    char szDevName[64];
    char szDdns[64];          // HDS/1.0 devices only
    uint8_t reserved2[64];
    char szSoftVer[64];
    char szWebVer[64];
    char szUser[64];          // login user name sent with a change
    char szPassword[64];      // login password sent with a change
    uint16_t nHttpPort;
    uint8_t bDhcp;
    uint8_t bNoChange;        // 1: the device's settings cannot be changed (P2P search results)
    uint8_t nSearchKind;      // searcher that found it: 2, 3, 4, 5 or 9
    uint8_t nChangeMask;      // bit 0 network configuration, bit 1 HTTP port
    uint8_t p2pExtra[2];      // two bytes passed through from P2P answers
    char szHdsDevID[64];      // device ID of the HDS/1.0 protocol
};
typedef tag_stSCHSearchResp SCH_SEARCH_RESP;

static_assert(sizeof(tag_stSCHSearchResp) == 984, "search record size");
static_assert(offsetof(tag_stSCHSearchResp, szIP) == 16, "search record layout");
static_assert(offsetof(tag_stSCHSearchResp, szMac) == 336, "search record layout");
static_assert(offsetof(tag_stSCHSearchResp, szDevID) == 400, "search record layout");
static_assert(offsetof(tag_stSCHSearchResp, szDdns) == 528, "search record layout");
static_assert(offsetof(tag_stSCHSearchResp, szSoftVer) == 656, "search record layout");
static_assert(offsetof(tag_stSCHSearchResp, szUser) == 784, "search record layout");
static_assert(offsetof(tag_stSCHSearchResp, nHttpPort) == 912, "search record layout");
static_assert(offsetof(tag_stSCHSearchResp, bNoChange) == 915, "search record layout");
static_assert(offsetof(tag_stSCHSearchResp, nChangeMask) == 917, "search record layout");
static_assert(offsetof(tag_stSCHSearchResp, szHdsDevID) == 920, "search record layout");

enum : uint16_t {
    SCH_RESP_MAGIC = 0x5601,
    SCH_KIND_FOUND = 258,
    SCH_KIND_CHANGE_REQUEST = 513,
    SCH_KIND_CHANGE_RESULT = 514,
};
// A change result is delivered as the record's head only.
constexpr int SCH_RESULT_RECORD_SIZE = 16;
constexpr int SCH_FOUND_RECORD_SIZE = static_cast<int>(sizeof(tag_stSCHSearchResp));

// One IPv4 network adapter of this computer (575 bytes).
struct tag_MY_ADAPTER_INFO {
    char szIP[64];
    char szMask[64];
    char szSpare[3][64];      // left empty
    char szName[255];
};
static_assert(sizeof(tag_MY_ADAPTER_INFO) == 575, "adapter record size");
static_assert(offsetof(tag_MY_ADAPTER_INFO, szName) == 320, "adapter record layout");

// The device-information body of a DH (or YH) answer, as the P2P device library's own search
// hands it over: the answer without its 4-byte head.
struct tag_stSearchResp {
    char szIP[16];
    char szMask[16];
    char szGateway[16];
    char szDns1[16];
    char szDns2[16];
    uint8_t mac[6];
    uint16_t nHttpPort;
    char szDevID[32];
    char szDevName[64];
    uint8_t reserved[16];
    char szSoftVer[16];
    char szWebVer[16];
    char szUser[32];
    char szPassword[8];       // the first 8 bytes of the login password field
};
static_assert(sizeof(tag_stSearchResp) == 272, "device-SDK search record size");
static_assert(offsetof(tag_stSearchResp, mac) == 80, "device-SDK search record layout");
static_assert(offsetof(tag_stSearchResp, szDevID) == 88, "device-SDK search record layout");
static_assert(offsetof(tag_stSearchResp, szSoftVer) == 200, "device-SDK search record layout");
static_assert(offsetof(tag_stSearchResp, szPassword) == 264, "device-SDK search record layout");

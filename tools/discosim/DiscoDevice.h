#pragma once
// One simulated device's settings and the bytes it answers with: device information in each
// protocol's layout, and the reading of change requests (which update the settings). No sockets.
#include <cstdint>
#include <string>
#include <vector>

namespace disco {

struct Settings {
    std::string ip = "10.0.0.50", mask = "255.255.255.0", gateway = "10.0.0.1";
    std::string dns1 = "8.8.8.8", dns2 = "8.8.4.4";
    uint8_t mac[6] = {0x00, 0x11, 0x22, 0xAA, 0xBB, 0xCC};
    std::string id = "VXL-000001-DISCO";  // device ID (a "MO_I" device: up to 13 characters)
    std::string hdsId = "HDS-0001";
    std::string name = "discosim";
    std::string softVer = "1.2.3", webVer = "4.5.6";
    std::string ddns = "";
    uint16_t httpPort = 80;
    uint8_t dhcp = 0;
    uint8_t p2pExtra[2] = {0, 0};
    // Credentials a change must carry.
    std::string user = "admin", password = "admin";
};

// What a change request asked and how the device answers it.
struct ChangeOutcome {
    bool forUs = false;      // the request names this device
    bool accepted = false;
    std::string why;         // for the log
};

enum class Layout { Dh, Yh, P2pLong, P2pShort };

std::vector<uint8_t> FixedAnswer(const Settings& s, Layout layout);
std::vector<uint8_t> MoiAnswer(const Settings& s);
std::string HdsAnswer(const Settings& s);

// Change requests. The settings change only when the request is for this device and its
// credentials match (and, where refuseWith is set, never).
ChangeOutcome ApplyFixedChange(Settings& s, const uint8_t* d, size_t n, bool yh, bool refuse);
ChangeOutcome ApplyMoiChange(Settings& s, const uint8_t* d, size_t n, bool refuse);
// body: "netconf" or "httpport" commands of the HDS/1.0 text protocol.
ChangeOutcome ApplyHdsChange(Settings& s, const std::string& text, bool refuse);

std::vector<uint8_t> FixedResult(const Settings& s, bool yh, int32_t code);
std::vector<uint8_t> MoiResult(int8_t code);
// status 200 OK, 401 Unauthorized, any other a refusal.
std::string HdsResult(const Settings& s, int status);

// What a change request carries, for the log: command, the five addresses, DHCP, port and user
// name, the password only as "***" (whether it matched is the outcome's business). Empty for a
// request too short to be one.
std::string DescribeFixedChange(const uint8_t* d, size_t n, bool yh);
std::string DescribeMoiChange(const uint8_t* d, size_t n);
std::string DescribeHdsChange(const std::string& text);

std::string MacText(const uint8_t* mac);
bool ParseMac(const std::string& text, uint8_t mac[6]);

}  // namespace disco

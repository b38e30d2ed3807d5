#pragma once
// camsim's one option set. Every option is documented by `camsim --help` (kUsage).
#include <cstdint>
#include <string>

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
    Injection inject = Injection::None;
    std::string settingsPath = "camsim.conf";
    std::string logPath;           // empty: standard error
    long listenSeconds = 86400;
};

extern const char kUsage[];

// Parses argv into *o. 0 ok, 1 --help shown, 2 usage error (message on standard error).
int ParseCamOptions(int argc, char** argv, CamOptions* o);

#pragma once
// The camera's answers to the CGI requests of devices reached by address ("/zq-cgi/<script>.cgi?
// cmd=...&..."): "var name=value;" lines from the settings store, and set requests written back
// to it. No sockets: the address front end moves the bytes.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "AddressOptions.h"
#include "CamSettings.h"

using QueryParams = std::vector<std::pair<std::string, std::string>>;

// Splits "/zq-cgi/av.cgi?cmd=a&k=v" into the script path and its parameters, values
// percent-decoded. False when the path has no script.
bool SplitCgiPath(const std::string& path, std::string* script, QueryParams* params);
// "%XX" to the byte; a "%" without two hex digits stays.
std::string PercentDecoded(const std::string& text);

class AddressCgi {
public:
    // sdDir and fps: the SD card's recordings (SdCard.h); no folder, no recordings.
    AddressCgi(CamSettings& settings, std::string ipText, uint16_t port, std::string sdDir = std::string(),
               int fps = 25)
        : m_settings(settings), m_ip(std::move(ipText)), m_port(port), m_sdDir(std::move(sdDir)), m_fps(fps)
    {
    }

    struct Answer {
        int status = 200;
        std::string body;
    };
    // The answer to one /zq-cgi/ request; fault may be HugeCount, LongValue or Error (the others
    // are framing faults of the front end and change nothing here).
    Answer answer(const std::string& path, HttpFault fault = HttpFault::None) const;

    // The value the camera reports for key: the settings store, else its default.
    std::string value(const std::string& key) const;

private:
    // The alarm, network, user, clock, FTP, mail and SD-card commands: appends get answers to body
    // and set changes to changes, sets *known when cmd is one of them. True when the request is
    // refused (a schedule that is not 96 characters of 0 and 1, an unknown user id, a time set
    // whose time is no "YYYY-MM-DD;HH:MM:SS").
    bool settingsCommand(const std::string& cmd, const QueryParams& params, std::string* body,
                         std::vector<std::pair<std::string, std::string>>* changes, bool* known) const;

    const CamSettings& settings() const { return m_settings; }

    CamSettings& m_settings;
    const std::string m_ip;
    const uint16_t m_port;
    const std::string m_sdDir;
    const int m_fps;
};

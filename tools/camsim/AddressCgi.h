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
    AddressCgi(CamSettings& settings, std::string ipText, uint16_t port)
        : m_settings(settings), m_ip(std::move(ipText)), m_port(port)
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
    const CamSettings& settings() const { return m_settings; }

    CamSettings& m_settings;
    const std::string m_ip;
    const uint16_t m_port;
};

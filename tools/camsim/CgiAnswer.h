#pragma once
// The camera's answers to CGI requests: a request line in, the answer command and text out. No
// sockets: the P2P front end (and later ones) move the bytes.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "CamOptions.h"
#include "CamSettings.h"

struct CgiRequest {
    std::string name;  // "check_user.cgi"
    std::vector<std::pair<std::string, std::string>> params;  // percent-decoded values, in order
    bool has(const std::string& key) const;
    std::string value(const std::string& key) const;
};

// Parses "GET /name.cgi?k=v&k2=v2&" (the "GET /" is optional). False when there is no name.
bool ParseCgiRequest(const std::string& line, CgiRequest* out);

struct CgiReply {
    uint16_t command = 0;
    std::string text;
};

// What the answers remember from one request to the next, for the life of the process.
struct DeviceRequestState {
    std::atomic<unsigned> mailTestAnswers{0};  // mail test results answered: the next one's place in the list
    std::mutex scriptedLock;  // one session at a time counts down answer.NAME.times
};

class CgiAnswer {
public:
    CgiAnswer(const CamOptions& options, CamSettings& settings) : m_opt(options), m_settings(settings) {}

    // What to do with one request: the answers to send (none, one or several), and whether to
    // close the session instead.
    struct Outcome {
        std::vector<CgiReply> replies;
        bool closeSession = false;
        bool loginAccepted = false;
    };
    Outcome answer(const CgiRequest& req) const;

    // The device command of the answer to a request name, 0 for an unknown name.
    static uint16_t CommandFor(const std::string& name);

private:
    Outcome login(const CgiRequest& req) const;
    std::string settingsText() const;

    const CamOptions& m_opt;
    CamSettings& m_settings;
    mutable DeviceRequestState m_state;  // answer() is called by every session's thread
};

#pragma once
// camsim's P2P side: listens under the DID with the P2P library's device role, serves each
// client session on its own thread (command channel 0: heads, compression, CGI answers, user
// messages) and listens again, so a client that reconnects finds the camera.
#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "CamOptions.h"
#include "CamSettings.h"
#include "CgiAnswer.h"
#include "MediaStreams.h"
#include "RequestLog.h"

class P2PFrontEnd {
public:
    P2PFrontEnd(const CamOptions& options, CamSettings& settings, RequestLog& log);
    // Runs until stop is set. 0, or 1 when a listen failed for good.
    int run(const std::atomic<bool>& stop);

    // Serves one session until it ends or stop is set.
    void serve(int handle, const std::atomic<bool>& stop);

private:
    bool sendAnswer(int handle, uint16_t command, const std::string& body);
    bool sendRaw(int handle, const std::string& bytes);
    void inject(int handle);
    void onCommand(int handle, uint16_t command, uint16_t version, std::string payload, bool* close,
        MediaStreams* media);

    // The answer to a user message that holds the accounts (the user list and its change), or
    // false for every other message, which is echoed.
    bool userMessage(int handle, uint16_t command, const std::string& record, std::string* answer);

    const CamOptions& m_opt;
    CamSettings& m_settings;
    RequestLog& m_log;
    CgiAnswer m_answer;
    std::mutex m_loginMutex;
    std::map<int, std::string> m_logins;  // the account each session logged in with
};

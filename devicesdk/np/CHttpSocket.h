#pragma once
// The camera's HTTP client: one GET per TCP connection, Digest authentication after a 401, the
// reading of the answer until it is complete, a JPEG picture cut out of a snapshot answer, and
// the fields of the camera's CGI answers.
//
// Two ways to use it:
//  - Exchange(): safe from several threads at once. The answer is handed back in an HttpReply
//    the caller owns; the client's own lock is held only while the Digest state is read or
//    updated, never while connecting, sending or waiting for the peer.
//  - SendRequestToServer() and the readers of "the last reply" (GetServerRespCode, GetField,
//    ParseCGIValue, GetSnapJpg), the shape the address-device requests are written against. The
//    last reply is shared, so an owner that uses these from several threads serialises each
//    exchange with its reads (or moves to Exchange(), which needs no such lock).
#include "devicesdk/np/HttpDigest.h"
#include "base/SdkMutex.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Why an exchange did not end with the expected status.
enum class HttpError {
    None,
    RequestRefused,        // path or user name with control characters, or the request is too long
    Connect,               // no TCP connection within the time-out (or a host that is no IPv4 address)
    Send,                  // the request could not be sent whole
    NoAnswer,              // nothing arrived within the time-out
    Incomplete,            // the peer closed, or time ran out, before the answer was complete
    TooLarge,              // the answer does not fit the reply (or capture) buffer
    Malformed,             // not an HTTP answer, or bad framing
    Status,                // an answer with another status
    Unauthorized,          // 401 and no (further) Digest retry: the credentials were refused
    ChallengeIncomplete,   // 401 without a usable Digest challenge (no realm, nonce or Digest at all)
    ChallengeUnsupported,  // 401 asking for a Digest algorithm or qop this client does not speak
    NoRandom,              // the CSPRNG gave no client nonce
    Cancelled,             // SetCancel(true) ended it (or came before it)
    ConnectInfoTooLong,    // the last SetConnectInfo was given a text longer than its field
};
const char* HttpErrorText(HttpError e);

// One answer as the client keeps it.
struct HttpReply {
    // Status line and fields, then the body's text (chunked coding removed). When a JPEG was
    // captured, only the body bytes before the picture's start are here.
    std::string text;
    size_t bodyOffset = 0;       // where the body starts in text
    std::vector<uint8_t> jpeg;   // the captured picture, from its FF D8 to the end of the body
    int status = 0;              // 0 when no status line arrived
    int receives = 0;            // how many reads the answer took
    HttpError error = HttpError::None;

    int GetServerRespCode() const;
    int GetField(const char* name, char* out, size_t outSize) const;
    // Pairs of the body's "var name=value;" lines.
    int ParseCGIValue(std::map<std::string, std::string>* map) const;
};

class CHttpSocket {
public:
    static constexpr size_t kRequestBufferSize = 8000;
    static constexpr size_t kReplyBufferSize = 8000;
    static constexpr size_t kLargeReplyBufferSize = 80000;
    static constexpr size_t kCaptureBufferSize = 1572864;
    // The JPEG start must lie within this many bytes from the start of the body.
    static constexpr size_t kJpegSearchSpan = 200;

    CHttpSocket();
    virtual ~CHttpSocket();
    CHttpSocket(const CHttpSocket&) = delete;
    CHttpSocket& operator=(const CHttpSocket&) = delete;

    // The longest user name and password the device records hold (their 64-byte fields).
    static constexpr size_t kMaxCredential = 63;
    // The longest host text (a dotted IPv4 address needs 15).
    static constexpr size_t kMaxHost = 31;

    // Stores the device's connect data: each text that is given, the port always. The Digest state
    // stays as it is. A text longer than its field is never cut (a cut password would only be
    // refused by the camera): it is not stored, the call answers false, and every exchange fails
    // with ConnectInfoTooLong, without connecting, until a call whose texts all fit.
    bool SetConnectInfo(const char* host, uint16_t port, const char* user, const char* password);
    std::string GetHost() const;
    uint16_t GetPort() const;
    std::string GetUser() const;
    // For building the stream URL only; never for a log.
    std::string GetPassword() const;

    struct Request {
        const char* path = "/";
        int expectedStatus = 200;
        bool allowDigestRetry = true;
        bool captureJpeg = false;
        int timeoutSec = 3;        // connecting, and each wait for more of the answer
        bool largeReply = false;   // 80000-byte reply limit instead of 8000
    };

    // One request, with at most one Digest retry after a 401 (a first challenge, or a renewed
    // nonce). Returns 1 when the answer's status is the expected one and the answer arrived
    // whole; -2 when it is 401 and no (further) retry is allowed; 0 otherwise. reply (required)
    // gets the answer and the reason (reply->error).
    int Exchange(const Request& request, HttpReply* reply);

    // Exchange() whose answer becomes the client's last reply. bCgiRecvTwice is accepted for
    // the callers' sake: every answer is read until it is complete.
    int SendRequestToServer(const char* path, int expectedStatus, int allowDigestRetry, int captureJpeg,
                            int bCgiRecvTwice, int timeoutSec, int largeReplyBuffer);
    int GetServerRespCode() const;
    int GetField(const char* name, char* out, size_t outSize) const;
    int ParseCGIValue(std::map<std::string, std::string>& map) const;
    // The last captured picture; valid until the next exchange through SendRequestToServer or
    // the client's destruction. Null when length is null.
    const uint8_t* GetSnapJpg(int* length) const;
    HttpError GetLastError() const;

    // The request the next exchange would send for path (without advancing any counter), in
    // the request buffer; null when it would not fit the buffer or the path is refused.
    const char* FormatRequestHeader(const char* path, long& length);

    // A TCP connection to the host (dotted IPv4 text, no name resolution) and port, within
    // timeoutMs; the socket is non-blocking. -1 on failure.
    int ConnectRemoteByTcp(int timeoutMs = 3000);
    static void CloseSkt(int* sock);

    // While set, every exchange (running or new) ends within 100 ms as failed (0, Cancelled):
    // the owner's disconnect need not wait out a slow camera.
    void SetCancel(bool on) { m_cancel = on; }

    // The whole answer must arrive within this time (0: four times the request's time-out).
    void SetReplyTimeLimitMs(int ms) { m_replyTimeLimitMs = ms; }

    // --- For tests and diagnostics.
    uint32_t GetRequestCount() const;
    bool DigestActive() const;
    std::string GetCnonce() const;

protected:
    // Replaces the nonce the client answers with (the Digest state must be active): lets a test
    // present a nonce the server considers expired without waiting for it to expire.
    void replaceDigestNonce(const std::string& nonce);
    std::string digestNonce() const;

private:
    struct Snapshot;
    int exchangeOnce(const Request& request, HttpReply* reply);
    bool takeSnapshot(const char* path, bool count, Snapshot* out);
    static bool requestTextFor(const Snapshot& s, const char* path, std::string* out);
    int connectTo(const std::string& host, uint16_t port, int timeoutMs);

    // --- Connect data and Digest state; guarded by m_stateMutex (held only briefly).
    mutable SdkMutex m_stateMutex;
    char m_user[kMaxCredential + 1] = {};
    char m_password[kMaxCredential + 1] = {};
    uint32_t m_port = 80;
    char m_host[kMaxHost + 1] = {};
    bool m_connectInfoTooLong = false;
    bool m_digest = false;
    DigestChallenge m_challenge;
    std::string m_cnonce;
    uint32_t m_requestCount = 0;  // requests sent
    uint32_t m_nonceCount = 0;    // requests sent with the current nonce (the nc of RFC 2617)

    // --- Request text of FormatRequestHeader; used by that call only.
    char* m_request = nullptr;

    // --- The last reply of SendRequestToServer; guarded by m_replyMutex.
    mutable SdkMutex m_replyMutex;
    HttpReply m_lastReply;

    std::atomic<int> m_replyTimeLimitMs{0};
    std::atomic<bool> m_cancel{false};
};

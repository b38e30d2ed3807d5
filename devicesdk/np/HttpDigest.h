#pragma once
// HTTP Digest authentication (RFC 2617, qop "auth", MD5) for the camera HTTP client: the hash
// helpers, the reading of WWW-Authenticate challenges and the writing of the Authorization line.
// Pure functions: no sockets, no clock; the client nonce is handed in by the caller.
#include <cstdint>
#include <string>
#include <string_view>

// HA1 = MD5(user ":" realm ":" password) as 32 lower-case hex digits. With the algorithm
// "md5-sess" (any case) the 16 digest bytes, ":" nonce ":" cnonce are hashed once more.
void DigestCalcHA1(const char* algorithm, const char* user, const char* realm, const char* password,
                   const char* nonce, const char* cnonce, char out[33]);

// Response digest: HA2 = MD5(method ":" uri), with qop "auth-int" also ":" entityHash; the
// response is MD5(HA1 ":" nonce ":" nc ":" cnonce ":" qop ":" HA2), or MD5(HA1 ":" nonce ":" HA2)
// when qop is empty or null.
void DigestCalcResponse(const char ha1[33], const char* nonce, const char* nc, const char* cnonce,
                        const char* qop, const char* method, const char* uri, const char* entityHash,
                        char out[33]);

// Standard Base64 with "=" padding; writes a terminating NUL. out needs 4 * ceil(length / 3) + 1
// bytes. Returns the number of characters written (the NUL not counted); 0 for a null argument
// or a negative length.
int base64_encode(const char* source, int length, char* out);

// The Digest challenge the client answers.
struct DigestChallenge {
    std::string realm;
    std::string nonce;
    std::string opaque;  // sent back unchanged when the server gave one
    bool stale = false;  // the server says the nonce expired, not the credentials
};

enum class DigestChallengeResult {
    Ok,                    // a challenge we answer was found
    NoDigest,              // no WWW-Authenticate field offers Digest
    Incomplete,            // a Digest challenge lacks realm or nonce
    UnsupportedAlgorithm,  // only Digest challenges for algorithms other than MD5
    UnsupportedQop,        // only Digest challenges whose qop list lacks "auth" (or has none)
};

const char* DigestChallengeResultText(DigestChallengeResult r);

// Reads every WWW-Authenticate field of a reply head (status line, fields, folded lines allowed)
// and picks the first Digest challenge that has realm and nonce, whose algorithm is absent or
// MD5 and whose qop list holds "auth". Parameters may come in any order, quoted or as tokens,
// with backslash escapes, among other schemes' challenges in the same field. When none fits,
// the result says why (the most telling reason among the Digest challenges seen).
DigestChallengeResult ParseDigestChallenge(std::string_view head, DigestChallenge* out);

// The Authorization line (without CR LF) for a GET of uri:
//   Authorization: Digest username="..",realm="..",nc="%08x",cnonce="..",nonce="..",
//   response="..",qop="auth",uri=".."[,opaque=".."]
// (one line, no spaces after the commas). Quotes and backslashes in the values are escaped.
std::string BuildDigestAuthorization(const DigestChallenge& challenge, const std::string& user,
                                     const std::string& password, const char* method,
                                     const std::string& uri, uint32_t nc, const std::string& cnonce);

// A fresh client nonce: 16 bytes from the system CSPRNG as 32 upper-case hex digits (eight
// 16-bit numbers written "%04X"). Empty when the CSPRNG failed.
std::string MakeDigestCnonce();

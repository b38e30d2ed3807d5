#pragma once
// The camera's side of HTTP Digest authentication (RFC 2617, MD5, qop "auth"): it hands out
// nonces from the CSPRNG, remembers when each was made and the highest nonce count used with it,
// and judges Authorization fields. The clock is the caller's (milliseconds, monotonic).
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

class AddressDigest {
public:
    // passwordOf(user, &password): false for an unknown user.
    using PasswordLookup = std::function<bool(const std::string&, std::string*)>;

    AddressDigest(std::string realm, int64_t nonceLifeMs, PasswordLookup passwordOf);

    enum class Verdict {
        Ok,
        Missing,  // no Digest Authorization field
        Refused,  // wrong user, password, realm, uri or qop, or a replayed nonce count
        Stale,    // right credentials with a nonce that expired (or that this camera never made)
    };
    // Judges the Authorization field's value (after "Authorization:") of a GET of uri.
    Verdict check(const std::string& authorization, const std::string& method, const std::string& uri,
                  int64_t nowMs);

    // The WWW-Authenticate field's value for a new nonce (stale=true after a Stale verdict).
    std::string challenge(bool stale, int64_t nowMs);

    // Splits 'Digest a="x", b=y' into its parameters (names lower-case). False when the scheme
    // is not Digest.
    static bool ParseAuthorization(const std::string& value, std::map<std::string, std::string>* params);

private:
    struct NonceState {
        int64_t madeMs;
        uint64_t lastNc;
    };
    static constexpr size_t kMaxNonces = 256;

    const std::string m_realm;
    const int64_t m_lifeMs;
    const PasswordLookup m_passwordOf;
    std::string m_opaque;
    std::mutex m_mutex;
    std::map<std::string, NonceState> m_nonces;  // guarded by m_mutex
};

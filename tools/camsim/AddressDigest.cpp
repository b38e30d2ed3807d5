/*
 * Issues nonces and judges the Digest responses computed over them. A client first meets
 * challenge, which stores a fresh nonce with its birth time. Its next request comes to check,
 * which parses the field, recomputes the hash from the looked-up password and only then consults
 * the nonce table. That order means Stale is returned only when the response hash matched. Both
 * methods share the table under one mutex, while parsing, password lookup and hashing run outside
 * it.
 */
#include "AddressDigest.h"

#include <cstdlib>
#include <cstring>

#include "base/SdkUtil.h"
#include "devicesdk/np/NP_Md5.h"

namespace {

// Gives two hex digits per byte, so 16 bytes make 32 characters. An empty result means the random
// source failed, and challenge tests for that before storing a nonce.
std::string randomHex(size_t bytes)
{
    std::string raw(bytes, '\0');
    if (!sdkutil::RandomBytes(&raw[0], raw.size()))
        return std::string();
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : raw) {
        out.push_back(hex[c >> 4]);
        out.push_back(hex[c & 15]);
    }
    return out;
}

std::string md5Hex(const std::string& s)
{
    char out[33];
    MD5Hex(s.data(), s.size(), out);
    return out;
}

std::string lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

}  // namespace

AddressDigest::AddressDigest(std::string realm, int64_t nonceLifeMs, PasswordLookup passwordOf)
    : m_realm(std::move(realm)), m_lifeMs(nonceLifeMs), m_passwordOf(std::move(passwordOf)), m_opaque(randomHex(8))
{
}

bool AddressDigest::ParseAuthorization(const std::string& value, std::map<std::string, std::string>* params)
{
    params->clear();
    size_t p = value.find_first_not_of(" \t");
    if (p == std::string::npos || lower(value.substr(p, 6)) != "digest")
        return false;
    p += 6;
    while (p < value.size()) {
        while (p < value.size() && (value[p] == ' ' || value[p] == '\t' || value[p] == ','))
            ++p;
        const size_t eq = value.find('=', p);
        if (eq == std::string::npos)
            break;
        std::string name = value.substr(p, eq - p);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
            name.pop_back();
        p = eq + 1;
        while (p < value.size() && (value[p] == ' ' || value[p] == '\t'))
            ++p;
        std::string v;
        if (p < value.size() && value[p] == '"') {
            ++p;
            while (p < value.size() && value[p] != '"') {
                // A backslash is dropped and the character after it is taken literally, so a\"b in
                // the field becomes a"b and the inner quote does not end the value.
                if (value[p] == '\\' && p + 1 < value.size())
                    ++p;
                v.push_back(value[p++]);
            }
            // With no closing quote this steps one past the end; the outer loop's size test then
            // ends the parse.
            ++p;  // the closing quote
        } else {
            const size_t end = value.find(',', p);
            v = value.substr(p, end == std::string::npos ? std::string::npos : end - p);
            while (!v.empty() && (v.back() == ' ' || v.back() == '\t'))
                v.pop_back();
            p = end == std::string::npos ? value.size() : end;
        }
        // emplace keeps the first of two parameters with the same name.
        params->emplace(lower(name), v);
    }
    return true;
}

AddressDigest::Verdict AddressDigest::check(const std::string& authorization, const std::string& method,
                                            const std::string& uri, int64_t nowMs)
{
    std::map<std::string, std::string> a;
    if (authorization.empty() || !ParseAuthorization(authorization, &a))
        return Verdict::Missing;
    // An absent parameter reads as an empty string, so the tests below refuse it without a
    // separate presence check.
    auto get = [&](const char* k) {
        const auto it = a.find(k);
        return it == a.end() ? std::string() : it->second;
    };
    const std::string user = get("username"), nonce = get("nonce"), nc = get("nc"), cnonce = get("cnonce"),
                      qop = get("qop"), response = get("response");
    std::string password;
    // The lookup stands last, so it runs only for a field whose other parameters fit.
    if (get("realm") != m_realm || get("uri") != uri || qop != "auth" || nonce.empty() || cnonce.empty() ||
        nc.size() != 8 || !m_passwordOf(user, &password))
        return Verdict::Refused;
    const std::string algorithm = lower(get("algorithm"));
    // A field without an algorithm counts as MD5.
    if (!algorithm.empty() && algorithm != "md5")
        return Verdict::Refused;
    const std::string ha1 = md5Hex(user + ":" + m_realm + ":" + password);
    const std::string ha2 = md5Hex(method + ":" + uri);
    // nc enters the hash as the text received, leading zeros included; its numeric value matters
    // only for the replay test.
    const std::string expected = md5Hex(ha1 + ":" + nonce + ":" + nc + ":" + cnonce + ":" + qop + ":" + ha2);
    if (lower(response) != expected)
        return Verdict::Refused;
    char* end = nullptr;
    // The count is hexadecimal: 0000000a is 10. Entries start at lastNc 0, so the first usable
    // count is 1.
    const uint64_t count = strtoull(nc.c_str(), &end, 16);
    if (*end != '\0' || count == 0)
        return Verdict::Refused;

    std::lock_guard<std::mutex> g(m_mutex);
    const auto it = m_nonces.find(nonce);
    // A nonce exactly m_lifeMs old still passes: with a life of 60000, an age of 60001 is the
    // first stale one.
    if (it == m_nonces.end() || nowMs - it->second.madeMs > m_lifeMs)
        return Verdict::Stale;
    // Counts must rise strictly. After 7 was accepted, a late 6 is refused as well as a second 7,
    // so parallel requests on one nonce must arrive in order.
    if (count <= it->second.lastNc)
        return Verdict::Refused;  // a replayed request
    it->second.lastNc = count;
    return Verdict::Ok;
}

std::string AddressDigest::challenge(bool stale, int64_t nowMs)
{
    const std::string nonce = randomHex(16);
    {
        std::lock_guard<std::mutex> g(m_mutex);
        // Forget expired nonces, then the oldest ones, so the table stays small.
        for (auto it = m_nonces.begin(); it != m_nonces.end();)
            it = nowMs - it->second.madeMs > m_lifeMs ? m_nonces.erase(it) : std::next(it);
        // Makes room for one more: at 256 entries the oldest goes, and the insert below brings the
        // table back to 256. A client still using an evicted nonce gets Stale.
        while (m_nonces.size() >= kMaxNonces) {
            auto oldest = m_nonces.begin();
            for (auto it = m_nonces.begin(); it != m_nonces.end(); ++it)
                if (it->second.madeMs < oldest->second.madeMs)
                    oldest = it;
            m_nonces.erase(oldest);
        }
        // An empty nonce is not stored, and check refuses a field that carries one.
        if (!nonce.empty())
            m_nonces[nonce] = {nowMs, 0};
    }
    return "Digest realm=\"" + m_realm + "\", qop=\"auth\", algorithm=MD5, nonce=\"" + nonce + "\", opaque=\"" +
           m_opaque + "\"" + (stale ? ", stale=true" : "");
}

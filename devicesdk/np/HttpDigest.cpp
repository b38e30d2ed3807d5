/*
 * Reads the Digest challenge out of a reply head and computes the Authorization line that answers
 * it. ParseDigestChallenge collects the WWW-Authenticate values, splits them into schemes with
 * their parameters and copies the first usable challenge out. BuildDigestAuthorization takes that
 * challenge with the credentials, runs DigestCalcHA1 and then DigestCalcResponse, and writes the
 * quoted fields. Nothing is remembered between calls, so the caller keeps the challenge, the
 * client nonce (made by MakeDigestCnonce) and the request counter, and must raise the counter for
 * each request sent with the same nonce. The Base64 encoder stands apart from this path.
 */
#include "devicesdk/np/HttpDigest.h"

#include "devicesdk/np/HttpFields.h"
#include "devicesdk/np/NP_Md5.h"
#include "base/SdkUtil.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <strings.h>
#include <vector>

namespace {

// Hashes the parts joined by colons. An empty part still contributes its separator, so "a", "" and
// "b" are hashed as "a::b"; dropping it would give a digest the server cannot match.
void md5Parts(std::initializer_list<std::string_view> parts, char out[33])
{
    NP_MD5_CTX ctx;
    MD5Init(&ctx);
    bool first = true;
    for (std::string_view p : parts) {
        if (!first)
            MD5Update(&ctx, ":", 1);
        MD5Update(&ctx, p.data(), p.size());
        first = false;
    }
    uint8_t digest[16];
    MD5Final(digest, &ctx);
    CvtHex(digest, out);
}

// A string_view must not be built from a null pointer; here null counts as empty text, so the hash
// helpers accept absent arguments.
std::string_view sv(const char* s) { return s ? std::string_view(s) : std::string_view(); }

// The range test also refuses NUL, which strchr would otherwise find as the end of its list. Since
// "=", "," and the double quote are no token characters, readToken stops by itself at the borders
// between names, values and list items.
bool isTokenChar(char c)
{
    if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f)
        return false;
    return std::strchr("()<>@,;:\\\"/[]?={}", c) == nullptr;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }


struct Param {
    std::string name;
    std::string value;
};

struct Challenge {
    std::string scheme;
    std::vector<Param> params;
    // The first parameter of that name wins when one is repeated. The pointer refers into params
    // and is good only while that vector stays unchanged.
    const std::string* find(std::string_view name) const
    {
        for (const Param& p : params)
            if (equalsNoCase(p.name, name))
                return &p.value;
        return nullptr;
    }
};

// One WWW-Authenticate field value: a comma-separated list of challenges, each a scheme followed
// by either a token68 or a comma-separated list of name=value parameters.
void parseChallengeList(std::string_view v, std::vector<Challenge>* out)
{
    size_t i = 0;
    const size_t n = v.size();
    auto skipSpace = [&] {
        while (i < n && isSpace(v[i]))
            ++i;
    };
    auto readToken = [&] {
        const size_t start = i;
        while (i < n && isTokenChar(v[i]))
            ++i;
        return std::string(v.substr(start, i - start));
    };
    // Each pass either moves i forward or leaves the loop, so malformed input cannot hang it. One
    // pass handles a comma, a stray character, a parameter or the start of a challenge.
    while (i < n) {
        skipSpace();
        if (i < n && v[i] == ',') {
            ++i;
            continue;
        }
        if (i >= n)
            break;
        const size_t itemStart = i;
        std::string token = readToken();
        if (token.empty()) {
            ++i;  // stray character: skip it rather than loop on it
            continue;
        }
        skipSpace();
        // A double "==" is token68 padding, not a parameter: "realm=x" passes this test, "abc=="
        // does not.
        const bool isParam = i < n && v[i] == '=' && !(i + 1 < n && v[i + 1] == '=');
        // Commas separate parameters as well as challenges, so only the "=" tells them apart. In
        // Digest realm="a", Basic realm="b" the word Basic has no "=" after it and opens a new
        // challenge; a parameter goes to the challenge opened last.
        if (isParam && !out->empty()) {
            ++i;
            skipSpace();
            std::string value;
            if (i < n && v[i] == '"') {
                ++i;
                while (i < n && v[i] != '"') {
                    // The backslash is dropped and the next character taken as it is, so an
                    // escaped quote does not end the value: a\"b becomes a"b.
                    if (v[i] == '\\' && i + 1 < n)
                        ++i;
                    value.push_back(v[i]);
                    ++i;
                }
                if (i < n)
                    ++i;  // closing quote
            } else {
                value = readToken();
            }
            out->back().params.push_back({std::move(token), std::move(value)});
            continue;
        }
        if (isParam && out->empty()) {
            // A parameter before any scheme: malformed; skip to the next comma.
            while (i < n && v[i] != ',')
                ++i;
            continue;
        }
        // A new challenge. What follows may be a token68 (Basic abc==): skip it up to the comma.
        i = itemStart + token.size();
        Challenge c;
        c.scheme = std::move(token);
        out->push_back(std::move(c));
        skipSpace();
        // Looks one token ahead. For Digest realm="x" it finds a parameter and goes back, so that
        // the main loop reads it; for "Basic abc==" it consumes the token and its padding. A
        // scheme followed directly by a comma yields an empty token and consumes nothing.
        const size_t save = i;
        std::string next = readToken();
        skipSpace();
        const bool nextIsParam = !next.empty() && i < n && v[i] == '=' && !(i + 1 < n && v[i + 1] == '=');
        if (nextIsParam) {
            i = save;  // a parameter list starts here
        } else if (!next.empty()) {
            while (i < n && v[i] == '=')
                ++i;
        }
    }
}

// Unfolds the head and collects every WWW-Authenticate field value.
std::vector<std::string> authenticateFields(std::string_view head)
{
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < head.size()) {
        size_t end = head.find('\n', pos);
        if (end == std::string_view::npos)
            end = head.size();
        std::string_view line = head.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        pos = end + 1;
        // Stopping at the blank line keeps text in the body from being taken for a header field.
        if (line.empty())
            break;  // end of the head
        if ((line[0] == ' ' || line[0] == '\t') && !lines.empty())
            lines.back().append(" ").append(line);
        else
            lines.emplace_back(line);
    }
    std::vector<std::string> values;
    for (size_t k = 1; k < lines.size(); ++k) {  // line 0 is the status line
        const std::string& l = lines[k];
        const size_t colon = l.find(':');
        if (colon == std::string::npos)
            continue;
        std::string_view name(l.data(), colon);
        while (!name.empty() && isSpace(name.back()))
            name.remove_suffix(1);
        if (equalsNoCase(name, "WWW-Authenticate"))
            values.push_back(l.substr(colon + 1));
    }
    return values;
}

// Compares whole list items, so "auth-int" alone does not count, while "auth-int, auth" does.
// After the last item pos becomes size + 1, which ends the loop.
bool qopListHasAuth(const std::string& list)
{
    size_t pos = 0;
    while (pos <= list.size()) {
        size_t end = list.find(',', pos);
        if (end == std::string::npos)
            end = list.size();
        std::string_view item(list.data() + pos, end - pos);
        while (!item.empty() && isSpace(item.front()))
            item.remove_prefix(1);
        while (!item.empty() && isSpace(item.back()))
            item.remove_suffix(1);
        if (equalsNoCase(item, "auth"))
            return true;
        pos = end + 1;
    }
    return false;
}

// Escaping keeps a quote inside a value from ending it early. It reverses what parseChallengeList
// removed: the hashes use the plain text and only the line sent carries the backslashes.
void appendQuoted(std::string* out, const char* name, std::string_view value)
{
    out->append(name).append("=\"");
    for (char c : value) {
        if (c == '"' || c == '\\')
            out->push_back('\\');
        out->push_back(c);
    }
    out->push_back('"');
}

}  // namespace

// The nonce and cnonce matter only for "md5-sess"; with another algorithm, or null, the result is
// the plain hash of the credentials.
void DigestCalcHA1(const char* algorithm, const char* user, const char* realm, const char* password,
                   const char* nonce, const char* cnonce, char out[33])
{
    char ha1[33];
    md5Parts({sv(user), sv(realm), sv(password)}, ha1);
    if (algorithm && strcasecmp(algorithm, "md5-sess") == 0) {
        // The raw 16 digest bytes (not their hex text) enter the session key.
        uint8_t raw[16];
        for (int i = 0; i < 16; ++i) {
            unsigned v = 0;
            // Turns two hex digits back into one byte: "a3" gives 163.
            std::sscanf(ha1 + 2 * i, "%2x", &v);
            raw[i] = static_cast<uint8_t>(v);
        }
        NP_MD5_CTX ctx;
        MD5Init(&ctx);
        MD5Update(&ctx, raw, sizeof raw);
        MD5Update(&ctx, ":", 1);
        MD5Update(&ctx, sv(nonce).data(), sv(nonce).size());
        MD5Update(&ctx, ":", 1);
        MD5Update(&ctx, sv(cnonce).data(), sv(cnonce).size());
        uint8_t digest[16];
        MD5Final(digest, &ctx);
        CvtHex(digest, ha1);
    }
    std::memcpy(out, ha1, 33);
}

// Only the first 32 characters of ha1 are read, so it needs no terminator. The entityHash is
// ignored unless qop is "auth-int".
void DigestCalcResponse(const char ha1[33], const char* nonce, const char* nc, const char* cnonce,
                        const char* qop, const char* method, const char* uri, const char* entityHash,
                        char out[33])
{
    char ha2[33];
    if (qop && strcasecmp(qop, "auth-int") == 0)
        md5Parts({sv(method), sv(uri), sv(entityHash)}, ha2);
    else
        md5Parts({sv(method), sv(uri)}, ha2);
    // The nc, cnonce and qop texts are hashed exactly as given, so they must be spelled as in the
    // header; nc "1" and "00000001" give different digests.
    if (qop && *qop)
        md5Parts({std::string_view(ha1, 32), sv(nonce), sv(nc), sv(cnonce), sv(qop), ha2}, out);
    else
        md5Parts({std::string_view(ha1, 32), sv(nonce), ha2}, out);
}

int base64_encode(const char* source, int length, char* out)
{
    if (!source || !out || length < 0)
        return 0;
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Unsigned bytes are needed: a negative char would spread its sign bits over the other bytes
    // of the group.
    const auto* in = reinterpret_cast<const unsigned char*>(source);
    int o = 0;
    int i = 0;
    // Packs three bytes into 24 bits and writes them as four 6-bit digits: "Man" becomes "TWFu". A
    // length of 0 skips all groups and leaves an empty string.
    for (; i + 2 < length; i += 3) {
        const unsigned v = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
        out[o++] = kAlphabet[(v >> 18) & 63];
        out[o++] = kAlphabet[(v >> 12) & 63];
        out[o++] = kAlphabet[(v >> 6) & 63];
        out[o++] = kAlphabet[v & 63];
    }
    // One byte left fills two digits and two bytes left fill three, the missing low bits being
    // zero: "M" becomes "TQ==" and "Ma" becomes "TWE=".
    if (length - i == 1) {
        const unsigned v = in[i] << 16;
        out[o++] = kAlphabet[(v >> 18) & 63];
        out[o++] = kAlphabet[(v >> 12) & 63];
        out[o++] = '=';
        out[o++] = '=';
    } else if (length - i == 2) {
        const unsigned v = (in[i] << 16) | (in[i + 1] << 8);
        out[o++] = kAlphabet[(v >> 18) & 63];
        out[o++] = kAlphabet[(v >> 12) & 63];
        out[o++] = kAlphabet[(v >> 6) & 63];
        out[o++] = '=';
    }
    out[o] = '\0';
    return o;
}

const char* DigestChallengeResultText(DigestChallengeResult r)
{
    switch (r) {
    case DigestChallengeResult::Ok: return "ok";
    case DigestChallengeResult::NoDigest: return "no Digest challenge";
    case DigestChallengeResult::Incomplete: return "Digest challenge without realm or nonce";
    case DigestChallengeResult::UnsupportedAlgorithm: return "Digest algorithm not supported (MD5 only)";
    case DigestChallengeResult::UnsupportedQop: return "Digest qop not supported (auth only)";
    }
    return "?";
}

// Challenges from all fields go into one list in the order received, so a usable one in a later
// field is found too. out is written only on Ok and may be null when just the verdict is wanted.
DigestChallengeResult ParseDigestChallenge(std::string_view head, DigestChallenge* out)
{
    std::vector<Challenge> all;
    for (const std::string& value : authenticateFields(head))
        parseChallengeList(value, &all);

    DigestChallengeResult why = DigestChallengeResult::NoDigest;
    // The first reason replaces NoDigest; after that only Incomplete can displace it. An
    // unsupported algorithm followed by an unsupported qop therefore reports the algorithm.
    auto worse = [&why](DigestChallengeResult r) {
        // Prefer telling about the credentials' format over a mere absence.
        if (why == DigestChallengeResult::NoDigest || r == DigestChallengeResult::Incomplete)
            why = r;
    };
    for (const Challenge& c : all) {
        if (!equalsNoCase(c.scheme, "Digest"))
            continue;
        const std::string* realm = c.find("realm");
        const std::string* nonce = c.find("nonce");
        // An empty realm is accepted and hashed as such; an empty nonce is not.
        if (!realm || !nonce || nonce->empty()) {
            worse(DigestChallengeResult::Incomplete);
            continue;
        }
        const std::string* algorithm = c.find("algorithm");
        // This refuses "MD5-sess" as well, because BuildDigestAuthorization hashes with plain
        // "md5" only.
        if (algorithm && !equalsNoCase(*algorithm, "MD5")) {
            worse(DigestChallengeResult::UnsupportedAlgorithm);
            continue;
        }
        const std::string* qop = c.find("qop");
        // A challenge without qop is passed over, since the answer is always built in the "auth"
        // form with nc and cnonce.
        if (!qop || !qopListHasAuth(*qop)) {
            worse(DigestChallengeResult::UnsupportedQop);
            continue;
        }
        if (out) {
            out->realm = *realm;
            out->nonce = *nonce;
            const std::string* opaque = c.find("opaque");
            // Clears any opaque left in out by an earlier challenge, which would otherwise be sent
            // back with the new nonce.
            out->opaque = opaque ? *opaque : std::string();
            const std::string* stale = c.find("stale");
            out->stale = stale && equalsNoCase(*stale, "true");
        }
        return DigestChallengeResult::Ok;
    }
    return why;
}

// The server repeats this hash from the fields it receives, so the same ncText, cnonce and uri go
// into both the digest and the line. uri and method must also match the request line. An nc of 10
// is written "0000000a".
std::string BuildDigestAuthorization(const DigestChallenge& challenge, const std::string& user,
                                     const std::string& password, const char* method,
                                     const std::string& uri, uint32_t nc, const std::string& cnonce)
{
    char ncText[16];
    std::snprintf(ncText, sizeof ncText, "%08x", nc);
    char ha1[33];
    DigestCalcHA1("md5", user.c_str(), challenge.realm.c_str(), password.c_str(),
                  challenge.nonce.c_str(), cnonce.c_str(), ha1);
    char response[33];
    DigestCalcResponse(ha1, challenge.nonce.c_str(), ncText, cnonce.c_str(), "auth", method,
                       uri.c_str(), "", response);

    std::string line = "Authorization: Digest ";
    appendQuoted(&line, "username", user);
    line.push_back(',');
    appendQuoted(&line, "realm", challenge.realm);
    line.push_back(',');
    appendQuoted(&line, "nc", ncText);
    line.push_back(',');
    appendQuoted(&line, "cnonce", cnonce);
    line.push_back(',');
    appendQuoted(&line, "nonce", challenge.nonce);
    line.push_back(',');
    appendQuoted(&line, "response", response);
    line.push_back(',');
    appendQuoted(&line, "qop", "auth");
    line.push_back(',');
    appendQuoted(&line, "uri", uri);
    if (!challenge.opaque.empty()) {
        line.push_back(',');
        appendQuoted(&line, "opaque", challenge.opaque);
    }
    return line;
}

// An empty result means no random bytes were to be had, and the caller must check for it before
// building an answer.
std::string MakeDigestCnonce()
{
    uint8_t bytes[16];
    if (!sdkutil::RandomBytes(bytes, sizeof bytes))
        return std::string();
    char text[33];
    // Each call writes four digits and a NUL that the next call overwrites; the last NUL lands at
    // text[32], hence 33 bytes. The bytes 0x0A and 0xF3 give "0AF3".
    for (int i = 0; i < 8; ++i)
        std::snprintf(text + 4 * i, 5, "%04X", (bytes[2 * i] << 8) | bytes[2 * i + 1]);
    return std::string(text, 32);
}

// MD5, Digest helpers, challenge reading and Authorization lines, from tables.
#include "devicesdk/np/HttpDigest.h"
#include "devicesdk/np/NP_Md5.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

// Each message is hashed twice, once by the one-shot MD5Hex and once through Init, Update and
// Final, so a fault in the buffering between updates shows even when the one-shot result is right.
TEST(Md5, Rfc1321TestSuite)
{
    struct Case {
        const char* input;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        // 32 hex digits and the terminating zero.
        char hex[33];
        MD5Hex(c.input, std::strlen(c.input), hex);
        EXPECT_STREQ(hex, c.digest) << '"' << c.input << '"';

        // The same message fed in uneven pieces gives the same digest.
        NP_MD5_CTX ctx;
        MD5Init(&ctx);
        // The step runs 1, 2, ... 7 and then starts again at 1, and std::min trims the last piece.
        // For the 80-character message the pieces start at 0, 1, 3, 6, 10, 15, 21, 28 and so on;
        // the one at 62 is four bytes long and so straddles the 64-byte block boundary of MD5. The
        // empty message skips the loop, which tests Final straight after Init.
        for (size_t i = 0, step = 1; i < std::strlen(c.input); i += step, step = step % 7 + 1)
            MD5Update(&ctx, c.input + i, std::min(step, std::strlen(c.input) - i));
        uint8_t digest[16];
        MD5Final(digest, &ctx);
        CvtHex(digest, hex);
        EXPECT_STREQ(hex, c.digest) << "in pieces: \"" << c.input << '"';
    }
}

TEST(Md5, MillionAs)
{
    const std::string block(1000, 'a');
    NP_MD5_CTX ctx;
    MD5Init(&ctx);
    // 1000 is not a multiple of 64 (15 * 64 + 40), so the updates keep starting at different
    // places inside an MD5 block while the total length grows to 8,000,000 bits.
    for (int i = 0; i < 1000; ++i)
        MD5Update(&ctx, block.data(), block.size());
    uint8_t digest[16];
    MD5Final(digest, &ctx);
    char hex[33];
    CvtHex(digest, hex);
    EXPECT_STREQ(hex, "7707d6ae4e027c70eea2a935c2296f21");
}

TEST(Base64, Rfc4648Vectors)
{
    // The lengths 0 to 6 cover each remainder modulo 3 and so each padding: none, "==" for one
    // byte left over and "=" for two.
    const char* cases[][2] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
                              {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        // The longest result has 8 characters, so 16 leaves room for the terminating zero that
        // EXPECT_STREQ relies on.
        char out[16];
        const int n = base64_encode(c[0], static_cast<int>(std::strlen(c[0])), out);
        EXPECT_STREQ(out, c[1]);
        EXPECT_EQ(n, static_cast<int>(std::strlen(c[1])));
    }
    char out[4] = "x";
    // A null input or a negative length must give 0. Only the return value is checked here, not
    // what is left in the buffer.
    EXPECT_EQ(base64_encode(nullptr, 3, out), 0);
    EXPECT_EQ(base64_encode("abc", -1, out), 0);
}

// The worked example of RFC 2617 section 3.5.
const char kUser[] = "Mufasa";
// The challenge table further down hashes these same values, so changing one of them invalidates
// the expected responses there as well.
const char kPassword[] = "Circle Of Life";
const char kUri[] = "/dir/index.html";
const char kCnonce[] = "0a4f113b";

TEST(Digest, Rfc2617WorkedExample)
{
    char ha1[33];
    // With plain md5, HA1 is MD5(user:realm:password), and the nonce and cnonce passed here do not
    // enter it.
    DigestCalcHA1("md5", kUser, "testrealm@host.com", kPassword, "dcbdc0a96b4eb3b8587296442b31dbc51e", kCnonce,
                  ha1);
    EXPECT_STREQ(ha1, "939e7578ed9e3c518a452acee763bce9");
    char response[33];
    // With qop the response is MD5(HA1:nonce:nc:cnonce:qop:HA2), where HA2 is MD5(method:uri). The
    // count goes in as its eight-digit text, exactly as it appears in the header.
    DigestCalcResponse(ha1, "dcbdc0a96b4eb3b8587296442b31dbc51e", "00000001", kCnonce, "auth", "GET", kUri, "",
                       response);
    EXPECT_STREQ(response, "6629fae49393a05397450978507c4ef1");

    // Without qop (RFC 2069 form): MD5(HA1:nonce:HA2).
    DigestCalcResponse(ha1, "dcbdc0a96b4eb3b8587296442b31dbc51e", "", "", "", "GET", kUri, "", response);
    // This uses the plain md5 HA1 from above, so it has to come before the md5-sess call that
    // overwrites ha1.
    EXPECT_STREQ(response, "670fd8c2df070c60b045671b8b24ff02");

    // md5-sess hashes the raw HA1 bytes with nonce and cnonce; the algorithm name in any case.
    DigestCalcHA1("MD5-sess", kUser, "testrealm@host.com", kPassword, "dcbdc0a96b4eb3b8587296442b31dbc51e", kCnonce,
                  ha1);
    EXPECT_STREQ(ha1, "71f45625a6e5fcdd072ce44e8e101a01");
}

// Compared as a whole string, so the order of the parameters, the commas without spaces and the
// quotes around nc and qop are all part of what is fixed here.
const char kRfcLine[] =
    "Authorization: Digest username=\"Mufasa\",realm=\"testrealm@host.com\",nc=\"00000001\","
    "cnonce=\"0a4f113b\",nonce=\"dcbdc0a96b4eb3b8587296442b31dbc51e\","
    "response=\"6629fae49393a05397450978507c4ef1\",qop=\"auth\",uri=\"/dir/index.html\","
    "opaque=\"5ccc069c403ebaf9f0171e9517f40e41\"";
// The same response as in kRfcLine, because opaque is only echoed back and is not part of any
// hash.
const char kRfcLineNoOpaque[] =
    "Authorization: Digest username=\"Mufasa\",realm=\"testrealm@host.com\",nc=\"00000001\","
    "cnonce=\"0a4f113b\",nonce=\"dcbdc0a96b4eb3b8587296442b31dbc51e\","
    "response=\"6629fae49393a05397450978507c4ef1\",qop=\"auth\",uri=\"/dir/index.html\"";

// The count (1) and the cnonce are fixed, which makes the finished Authorization line
// reproducible. Parsing and building are tested together: a realm or nonce read wrongly changes
// the response hash as well as the echoed text.
TEST(Digest, ChallengeHeadersAndTheirAuthorizationLines)
{
    struct Case {
        const char* what;
        const char* head;  // reply head after the status line
        const char* line;
    };
    // The cases that expect kRfcLine or kRfcLineNoOpaque all offer the same realm and nonce in
    // different spellings, and their decoys ("bad", "worse", "other", the Basic realm "cam") must
    // not reach the line. The last two have a realm or nonce of their own and therefore their own
    // response hash.
    const Case cases[] = {
        {"the RFC's challenge, folded over lines",
         "WWW-Authenticate: Digest\r\n"
         "                 realm=\"testrealm@host.com\",\r\n"
         "                 qop=\"auth,auth-int\",\r\n"
         "                 nonce=\"dcbdc0a96b4eb3b8587296442b31dbc51e\",\r\n"
         "                 opaque=\"5ccc069c403ebaf9f0171e9517f40e41\"\r\n",
         kRfcLine},
        {"nonce first, opaque before realm, nonce last without a comma",
         "WWW-Authenticate: Digest opaque=\"5ccc069c403ebaf9f0171e9517f40e41\", qop=\"auth\", "
         "realm=\"testrealm@host.com\", nonce=\"dcbdc0a96b4eb3b8587296442b31dbc51e\"\r\n",
         kRfcLine},
        {"no spaces, no opaque",
         "WWW-Authenticate: Digest nonce=\"dcbdc0a96b4eb3b8587296442b31dbc51e\",realm=\"testrealm@host.com\","
         "qop=\"auth\"\r\n",
         kRfcLineNoOpaque},
        {"extra parameters, tokens and spaces around '='",
         "WWW-Authenticate: Digest realm = \"testrealm@host.com\" , charset=UTF-8, algorithm=MD5, "
         "domain=\"/ /dir\", stale=FALSE, nonce=\"dcbdc0a96b4eb3b8587296442b31dbc51e\", qop=auth, userhash=false\r\n",
         kRfcLineNoOpaque},
        {"a decoy parameter whose name ends in nonce",
         "WWW-Authenticate: Digest xnonce=\"bad\", cnonce=\"worse\", realm=\"testrealm@host.com\", "
         "nonce=\"dcbdc0a96b4eb3b8587296442b31dbc51e\", qop=\"auth\"\r\n",
         kRfcLineNoOpaque},
        {"Basic and Digest in one field, lower-case names",
         "www-authenticate: Basic realm=\"cam\", digest realm=\"testrealm@host.com\", qop=\"auth\", "
         "ALGORITHM=\"md5\", nonce=\"dcbdc0a96b4eb3b8587296442b31dbc51e\"\r\n",
         kRfcLineNoOpaque},
        {"a token68 scheme first, then Digest in its own field",
         "WWW-Authenticate: Negotiate abc+def==\r\nServer: cam\r\n"
         "WWW-Authenticate: Digest realm=\"testrealm@host.com\", nonce=\"dcbdc0a96b4eb3b8587296442b31dbc51e\", "
         "qop=\"auth\"\r\n",
         kRfcLineNoOpaque},
        {"SHA-256 offered first, MD5 second",
         "WWW-Authenticate: Digest realm=\"testrealm@host.com\", algorithm=SHA-256, nonce=\"other\", qop=\"auth\"\r\n"
         "WWW-Authenticate: Digest realm=\"testrealm@host.com\", algorithm=MD5, "
         "nonce=\"dcbdc0a96b4eb3b8587296442b31dbc51e\", qop=\"auth\", opaque=\"5ccc069c403ebaf9f0171e9517f40e41\"\r\n",
         kRfcLine},
        {"escaped quote in the realm is unescaped for the hash and escaped again",
         "WWW-Authenticate: Digest realm=\"a\\\"b\", nonce=\"n1\", qop=\"auth\"\r\n",
         "Authorization: Digest username=\"Mufasa\",realm=\"a\\\"b\",nc=\"00000001\",cnonce=\"0a4f113b\","
         "nonce=\"n1\",response=\"32c648c61dbaac33e837a4d0b4d5311c\",qop=\"auth\",uri=\"/dir/index.html\""},
        {"a comma inside the quoted nonce",
         "WWW-Authenticate: Digest realm=\"testrealm@host.com\", nonce=\"ab,cd\", qop=\"auth\"\r\n",
         "Authorization: Digest username=\"Mufasa\",realm=\"testrealm@host.com\",nc=\"00000001\","
         "cnonce=\"0a4f113b\",nonce=\"ab,cd\",response=\"c25ba1568794510a5c894037ad837cd4\",qop=\"auth\","
         "uri=\"/dir/index.html\""},
    };
    for (const Case& c : cases) {
        // The field under test sits between the status line and another field, so the reader also
        // has to stop at the right line end.
        const std::string head = std::string("HTTP/1.1 401 Unauthorized\r\n") + c.head + "Content-Length: 0\r\n\r\n";
        DigestChallenge ch;
        // Without a parsed challenge the built line would mean nothing, so a failure here ends the
        // test instead of moving on to the next case.
        ASSERT_EQ(ParseDigestChallenge(head, &ch), DigestChallengeResult::Ok) << c.what;
        EXPECT_EQ(BuildDigestAuthorization(ch, kUser, kPassword, "GET", kUri, 1, kCnonce), c.line) << c.what;
    }
}

TEST(Digest, ChallengesWeRefuse)
{
    struct Case {
        const char* what;
        const char* field;
        DigestChallengeResult expect;
    };
    // The result tells the reason apart: Incomplete when realm or nonce is missing or the nonce is
    // empty, Unsupported... when the challenge is whole but asks for something else, NoDigest when
    // no Digest scheme is offered. A challenge without qop is refused even though
    // DigestCalcResponse can compute that form.
    const Case cases[] = {
        {"SHA-256 only", "Digest realm=\"r\", nonce=\"n\", qop=\"auth\", algorithm=SHA-256",
         DigestChallengeResult::UnsupportedAlgorithm},
        {"MD5-sess", "Digest realm=\"r\", nonce=\"n\", qop=\"auth\", algorithm=MD5-sess",
         DigestChallengeResult::UnsupportedAlgorithm},
        {"auth-int only", "Digest realm=\"r\", nonce=\"n\", qop=\"auth-int\"", DigestChallengeResult::UnsupportedQop},
        {"no qop (RFC 2069)", "Digest realm=\"r\", nonce=\"n\"", DigestChallengeResult::UnsupportedQop},
        {"no nonce", "Digest realm=\"r\", qop=\"auth\"", DigestChallengeResult::Incomplete},
        {"empty nonce", "Digest realm=\"r\", nonce=\"\", qop=\"auth\"", DigestChallengeResult::Incomplete},
        {"no realm", "Digest nonce=\"n\", qop=\"auth\"", DigestChallengeResult::Incomplete},
        {"Basic only", "Basic realm=\"r\"", DigestChallengeResult::NoDigest},
        {"nonce only named inside another value", "Basic realm=\"nonce=x\"", DigestChallengeResult::NoDigest},
    };
    for (const Case& c : cases) {
        const std::string head =
            std::string("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: ") + c.field + "\r\n\r\n";
        DigestChallenge ch;
        EXPECT_EQ(ParseDigestChallenge(head, &ch), c.expect) << c.what;
    }
    DigestChallenge ch;
    // A reply with no WWW-Authenticate field at all gives the same result as one that offers Basic
    // only.
    EXPECT_EQ(ParseDigestChallenge("HTTP/1.1 401 Unauthorized\r\n\r\n", &ch), DigestChallengeResult::NoDigest);
    // A body mentioning WWW-Authenticate is not a field.
    EXPECT_EQ(ParseDigestChallenge("HTTP/1.1 401 X\r\n\r\nWWW-Authenticate: Digest realm=\"r\", nonce=\"n\", qop=auth",
                                   &ch),
              DigestChallengeResult::NoDigest);
}

TEST(Digest, StaleFlagAndCounter)
{
    DigestChallenge ch;
    ASSERT_EQ(ParseDigestChallenge("HTTP/1.1 401 X\r\nWWW-Authenticate: Digest realm=\"r\", nonce=\"n\", "
                                   "qop=\"auth\", stale=TRUE\r\n\r\n",
                                   &ch),
              DigestChallengeResult::Ok);
    // The value is sent in capitals here, while the table above has stale=FALSE in a challenge
    // that is accepted too.
    EXPECT_TRUE(ch.stale);
    // The count is written as eight lower-case hex digits padded with zeros: 0x1a2b becomes
    // 00001a2b.
    const std::string line = BuildDigestAuthorization(ch, "u", "p", "GET", "/x", 0x1a2b, "C");
    EXPECT_NE(line.find("nc=\"00001a2b\""), std::string::npos) << line;
}

TEST(Digest, CnonceIs32UpperHexDigitsFromTheCsprng)
{
    std::set<std::string> seen;
    // 32 hex digits are 128 bits, so a repeat among 50 random values is practically impossible,
    // and a set smaller than 50 points to a constant or badly seeded source.
    for (int i = 0; i < 50; ++i) {
        const std::string c = MakeDigestCnonce();
        ASSERT_EQ(c.size(), 32u);
        for (char ch : c)
            EXPECT_TRUE((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F')) << c;
        seen.insert(c);
    }
    EXPECT_EQ(seen.size(), 50u);
}

}  // namespace

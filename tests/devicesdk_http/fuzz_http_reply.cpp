// Any bytes from a camera, fed to the answer framing (in two pieces), the challenge reader and
// the field readers: no crash, no read outside the input, limits kept.
#include "devicesdk/np/HttpDigest.h"
#include "devicesdk/np/HttpFields.h"
#include "devicesdk/np/HttpReplyReader.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    const size_t cut = size ? data[0] % (size + 1) : 0;
    HttpReplyReader reader(600, 900);
    reader.feed(text, cut);
    reader.feed(text + cut, size - cut);
    reader.finish();
    if (reader.head().size() > 600 || reader.body().size() > 900)
        std::abort();

    const std::string copy(text, size);
    DigestChallenge challenge;
    if (ParseDigestChallenge(copy, &challenge) == DigestChallengeResult::Ok)
        (void)BuildDigestAuthorization(challenge, "u", "p", "GET", "/", 1, "C");

    char out[16];
    (void)GetFieldText(copy.c_str(), copy.size(), "nonce", out, sizeof out);
    (void)GetFieldText(copy.c_str(), copy.size(), "Error", out, sizeof out);
    std::map<std::string, std::string> pairs;
    (void)ParseCGIText(copy.c_str(), copy.size(), &pairs);
    return 0;
}

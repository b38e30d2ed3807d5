/*
 * Turns address mode's command-line options into AddressOptions and holds their usage text. The
 * caller offers each argument to ParseAddressOption, which returns -1 for an option that is not
 * one of these, 0 for one it has stored and 2 after printing an error. For its own options it
 * moves the caller's index onto the value, so the caller has only to step to the next argument. A
 * field is written only after its value has passed the checks.
 */
#include "AddressOptions.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

// The ranges and fault kinds named here are repeated as literals in ParseAddressOption, so a
// change in one place needs the same change in the other.
const char kAddressUsage[] =
    "\n"
    "usage: camsim [options] --address [ADDR:]PORT\n"
    "Address mode: the camera as a device reached by IP address. One TCP port serves the CGI\n"
    "requests under /zq-cgi/ and the snapshots under /mjpeg/ over HTTP with Digest authentication\n"
    "(qop auth, MD5), takes talk audio in ZQAU packets, and carries RTSP connections to GStreamer's\n"
    "RTSP server (rtsp_server.py under /usr/bin/python3; /live/ch0 and /live/ch1: x264 H.264 of the\n"
    "--video-size in --rtsp-slices slices per picture, AAC or G.711 A-law audio by the settings'\n"
    "aeformat and samplerate, a metadata track, Digest with the same accounts), all on the same\n"
    "port. Without python3-gi or GStreamer's RTSP server camsim says so and serves the rest.\n"
    "Answers come from the\n"
    "--settings file (the same store as the P2P mode; the accounts user1..user3 log in), requests\n"
    "go to the --log file as \"GET <path>\" lines, challenges as \"AUTH 401 <path>\" (\"AUTH stale\n"
    "<path>\" for an expired nonce), talk as \"TALK format=F rate=R bytes=N\" and \"TALK close\",\n"
    "RTSP connections as \"RTSP open\" and \"RTSP close\" (\"RTSP unavailable\" without the server),\n"
    "alarm events as \"EVENT <text>\". The SD card's recordings are the files of --sd-dir (see above).\n"
    "The settings key wifi_test_state scripts the Wi-Fi test's answer: a state number (default 0),\n"
    "or none for an answer without state.\n"
    "No DID is given in this mode.\n"
    "\n"
    "  --address [ADDR:]PORT  listen on ADDR (default 127.0.0.1) and PORT (0: any free port); camsim\n"
    "                       prints \"camsim: address mode on ADDR:PORT\" on standard error when ready\n"
    "  --realm TEXT         the Digest realm (default camsim)\n"
    "  --nonce-life SECONDS a nonce older than this is answered 401 with stale=true (1..86400,\n"
    "                       default 60)\n"
    "  --talk-out FILE      append the payload of every talk packet to FILE\n"
    "  --rtsp-server FILE   the RTSP server script (default: rtsp_server.py beside the camsim\n"
    "                       executable, where the build puts it); none: serve no RTSP\n"
    "  --rtsp-slices N      slices per picture of the RTSP stream's H.264 (1..16, default 4; fewer\n"
    "                       when the picture has fewer macroblock rows)\n"
    "  --event-text TEXT    the metadata text sent on the RTSP stream on every SIGUSR1 (default MB,\n"
    "                       a motion alarm)\n"
    "  --http-fault KIND    answer badly, to test the client's bounds:\n"
    "                         truncated    half the announced body, then close\n"
    "                         lying-length a Content-Length far above the body, connection held\n"
    "                         endless      a body that never ends\n"
    "                         huge-count   a videomode of 100 streams\n"
    "                         long-value   600-character texts and 25-digit numbers\n"
    "                         error        every CGI answer is var Error=-1;\n"
    "  --fault-after N      serve N healthy answers before the fault starts (default 0)\n";

// Puts the script beside the running executable: /opt/cam/camsim gives /opt/cam/rtsp_server.py. If
// the link cannot be read, the bare name is returned, which is relative to the working directory.
std::string defaultRtspScript()
{
    char exe[4096];
    // readlink adds no terminating zero, so the string below is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n <= 0)
        return "rtsp_server.py";
    const std::string path(exe, size_t(n));
    const size_t slash = path.rfind('/');
    return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + "rtsp_server.py";
}

namespace {

// Returns the error code so that a caller can report and leave in one statement.
int bad(const char* what)
{
    fprintf(stderr, "camsim: %s\n", what);
    return 2;
}

// Accepts a decimal number only when it fills the whole text: "12x" fails on the leftover x and an
// empty text on the first test. A number too large for long is clamped by strtol and then fails
// the range test, given the small limits used here. On failure *out keeps its old value.
bool parseNumber(const char* s, long lo, long hi, long* out)
{
    char* end = nullptr;
    const long v = strtol(s, &end, 10);
    if (!s[0] || *end || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

}  // namespace

int ParseAddressOption(int argc, char** argv, int* i, AddressOptions* o)
{
    const char* a = argv[*i];
    const bool hasValue = *i + 1 < argc;
    const bool known = strcmp(a, "--address") == 0 || strcmp(a, "--realm") == 0 || strcmp(a, "--nonce-life") == 0 ||
                       strcmp(a, "--talk-out") == 0 ||
                       strcmp(a, "--rtsp-server") == 0 || strcmp(a, "--rtsp-slices") == 0 ||
                       strcmp(a, "--event-text") == 0 ||
                       strcmp(a, "--http-fault") == 0 || strcmp(a, "--fault-after") == 0;
    // Tested before the missing value, so a foreign option at the end of the line is left to the
    // caller instead of being reported here.
    if (!known)
        return -1;
    if (!hasValue)
        return bad("missing value");
    // The next argument is taken as the value whatever it looks like, even when it starts with
    // dashes.
    const std::string v = argv[++*i];
    long n = 0;
    if (strcmp(a, "--address") == 0) {
        const size_t colon = v.rfind(':');
        const std::string portText = colon == std::string::npos ? v : v.substr(colon + 1);
        if (!parseNumber(portText.c_str(), 0, 65535, &n))
            return bad("--address takes [ADDR:]PORT");
        if (colon != std::string::npos)
            o->bindAddress = v.substr(0, colon);
        // The range test above makes the narrowing lossless. Of these options, only --address sets
        // enabled.
        o->port = uint16_t(n);
        o->enabled = true;
    } else if (strcmp(a, "--realm") == 0) {
        // The realm goes unescaped into a quoted string of the challenge: a quote or backslash
        // would change where that string ends, and a line break would end the header field.
        if (v.empty() || v.find_first_of("\"\\\r\n") != std::string::npos)
            return bad("--realm takes a text without quotes, backslashes or line breaks");
        o->realm = v;
    } else if (strcmp(a, "--nonce-life") == 0) {
        if (!parseNumber(v.c_str(), 1, 86400, &n))
            return bad("--nonce-life takes 1..86400 seconds");
        o->nonceLifeSeconds = int(n);
    } else if (strcmp(a, "--talk-out") == 0) {
        // An empty path makes serveTalk log the packets without writing their payload.
        o->talkOutPath = v;
    } else if (strcmp(a, "--rtsp-server") == 0) {
        // none is stored as an empty path, so a script file of that name has to be given with a
        // directory, as in ./none.
        o->rtspScript = v == "none" ? std::string() : v;
    } else if (strcmp(a, "--rtsp-slices") == 0) {
        if (!parseNumber(v.c_str(), 1, 16, &n))
            return bad("--rtsp-slices takes 1..16");
        o->rtspSlices = int(n);
    } else if (strcmp(a, "--event-text") == 0) {
        // The limit counts bytes, so non-ASCII text reaches it with fewer characters. A line break
        // would split the EVENT line in the log.
        if (v.empty() || v.size() > 512 || v.find_first_of("\r\n") != std::string::npos)
            return bad("--event-text takes 1..512 characters without line breaks");
        o->eventText = v;
    } else if (strcmp(a, "--http-fault") == 0) {
        // Kinds are matched exactly, including case, and an unknown one leaves the fault
        // unchanged.
        if (v == "truncated") o->fault = HttpFault::Truncated;
        else if (v == "lying-length") o->fault = HttpFault::LyingLength;
        else if (v == "endless") o->fault = HttpFault::Endless;
        else if (v == "huge-count") o->fault = HttpFault::HugeCount;
        else if (v == "long-value") o->fault = HttpFault::LongValue;
        else if (v == "error") o->fault = HttpFault::Error;
        else return bad("unknown --http-fault kind");
    } else if (strcmp(a, "--fault-after") == 0) {
        // With 0 the very first authenticated answer is already faulty.
        if (!parseNumber(v.c_str(), 0, 1000000, &n))
            return bad("--fault-after takes a number");
        o->faultAfter = int(n);
    }
    return 0;
}

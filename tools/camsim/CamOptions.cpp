/*
 * Turns the command line into one CamOptions and holds the help text. ParseCamOptions walks argv
 * from left to right, tries the common options first, then offers the word to ParseAddressOption,
 * and takes a plain word that is left as the DID. Numbers and keywords are checked as they are
 * read, and the first bad one ends the parse with status 2. What depends on several options
 * together (the mode, the DID, the server list) is settled after the loop, so their order on the
 * command line does not matter.
 */
#include "CamOptions.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "p2p/ViruApi.h"

const char kUsage[] =
    "usage: camsim [options] DID\n"
    "A camera simulator: it listens under DID with the P2P library's device role (server login,\n"
    "LAN-search answers, hole punching, relay) and speaks the camera side of the command channel.\n"
    "\n"
    "  -s SERVER,...        P2P servers by address or name (encoded into an init string)\n"
    "  -i INITSTRING        P2P servers as an init string\n"
    "  --lan-only           log in to no server: only clients on the LAN find the camera\n"
    "  --lan-answer         also answer the DH device search on UDP 8600 (the P2P device\n"
    "                       library's own LAN search) with the DID and the name \"camsim\"\n"
    "  --family HEX         product type in every answer head: 0100, 4D01..4D09, 5801..5809, or any\n"
    "                       other 16-bit value for a camera of an unknown family (default 4D05)\n"
    "  --login BEHAVIOUR    how the login is answered:\n"
    "                         accept      checks user and password against the settings (default)\n"
    "                         refuse      refuses every login\n"
    "                         invalid-app answers every login request with result 4, twice\n"
    "                         too-many    reports too many clients, with the --max-users limit\n"
    "                         silent      reads every request and answers none\n"
    "                         drop        closes the session when the login with credentials comes\n"
    "  --max-users N        the limit reported by --login too-many (default 4)\n"
    "  --reboot-drop        a reboot request (reboot.cgi) closes its session, as the restarting\n"
    "                       camera would, and camsim takes clients again at once (default: the\n"
    "                       request is logged and left unanswered)\n"
    "  --inject KIND        after an accepted login, send bad input once, then go on serving:\n"
    "                         bad-magic   a head with a wrong magic word and its payload\n"
    "                         garbage     300 bytes that are no command at all\n"
    "                         oversize    an answer that inflates beyond any answer limit\n"
    "  --settings FILE      the camera's settings (key=value lines; default camsim.conf). A set\n"
    "                       request changes it and a later get answers the new values. Created with\n"
    "                       the account user3_name=admin when missing; the account's password comes\n"
    "                       from the environment variable CAMSIM_PASSWORD (empty when unset).\n"
    "                       The file also scripts answers and lists (see tools/camsim/CgiRequests.h):\n"
    "                       answer.NAME=refuse|noresult|silent for the request NAME (set_alarm.cgi),\n"
    "                       with answer.NAME.times=N for the next N of them only (counted down\n"
    "                       in the file),\n"
    "                       scan_count/scanI, penc=1, capability=, and mail_test_result=N,N,...:\n"
    "                       each mail test result answer gives the next number, the last repeating\n"
    "                       (default 0). The clock (both modes) runs from this machine's and\n"
    "                       follows every time set (now_offset holds how far it is ahead).\n"
    "                       The version answer takes fwp2p_app_ver, fwp2p_app_buildtime,\n"
    "                       fwddns_app_ver, mac (00:1A:2B:3C:4D:5E), lanip4 and wanip4 from it.\n"
    "                       The accounts user3, user2, user1 (administrator, user, guest; id = role\n"
    "                       1, 2, 3) also answer the user messages 324 (user list) and 326 (add,\n"
    "                       delete, edit; answer 327) of the families that keep them there; every\n"
    "                       other user message is echoed under its id plus one\n"
    "  --log FILE           the request log, one line per request (default standard error);\n"
    "                       passwords appear as ***\n"
    "  --log-times          begin every request log line with the time it was logged: milliseconds\n"
    "                       of this machine's monotonic clock (CLOCK_MONOTONIC), three decimals,\n"
    "                       and a space\n"
    "  --video FILE         live video from FILE: an H.264 elementary stream (.h264, .264) is sent\n"
    "                       as it is, any other file is re-encoded; default an FFmpeg test card\n"
    "                       (x264, no B-frames), made when live video is first asked for\n"
    "  --video-size WxH     size of the test card, of the default snapshot and of the address mode's\n"
    "                       RTSP stream (default 320x240)\n"
    "  --fps N              frames per second of the live video and SD playback (1..120, default 25)\n"
    "  --video-seconds N    length of the test card, sent in a loop (1..600, default 10)\n"
    "  --video-kbps N       bit rate of the made video (default: the encoder's own quality)\n"
    "  --audio CODEC        live audio codec: adpcm, g726, g711a or aac (default: the family's:\n"
    "                       0100 adpcm, 58xx aac, others g711a), a tone of --tone Hz\n"
    "  --tone HZ            pitch of the live audio's tone (50..3000, default 440), so a test can\n"
    "                       tell two cameras' sound apart\n"
    "  --sd-dir DIR         the SD card: its recordings are the files named YYYYMMDDHHMMSS[_TYPE].EXT\n"
    "                       (start time, recording type, 0 when absent), H.264 elementary streams\n"
    "                       whose length is their frame count at --fps; the day and file lists\n"
    "                       (both modes) list them, playback.cgi plays DIR/NAME (the file name of\n"
    "                       fpath, any file of DIR) as SD-card frames (source 1), then an end marker;\n"
    "                       it starts at the key frame at or before the second bpos, stamps each\n"
    "                       frame with its place in the file (ms), and plays nothing when its start\n"
    "                       is not answered with result 0 (answer.playback.cgi=refuse|silent).\n"
    "                       The setting sd_zero_length=NAME,... lists those files with a length\n"
    "                       field of 0 in the P2P file list\n"
    "  --talk-out FILE      append the talk frames received on data channel 3 to FILE (the same\n"
    "                       option records talk in address mode too, see below)\n"
    "  --talk-result N      result of the answer to a talk opening request (default 0, open)\n"
    "  --video-fault KIND   spoil the live video once, at frame 30: oversize (a 448 KiB frame before\n"
    "                       it), short-length / long-length (its head announces 100 bytes too few /\n"
    "                       too many), garbage (50 bytes of no frame before it)\n"
    "  --alarm-type N       alarm type of the event sent on SIGUSR1 (default 1)\n"
    "  --channels N         act as a network video recorder with N channels (1..16): the login's\n"
    "                       capability answer adds dev_type=1 and max_chn=N, and every live video\n"
    "                       frame is sent once per channel with the channel number in its head\n"
    "  --snapshot FILE      the JPEG picture of every snapshot answer (both modes), read at start;\n"
    "                       at most 65535 bytes in P2P mode (one answer). Default: eight vertical\n"
    "                       colour bars of equal width, left to right white, yellow, cyan, green,\n"
    "                       magenta, red, blue, black, of the --video-size (halved until it fits\n"
    "                       one P2P answer). The file is read again on SIGHUP.\n"
    "  --snapshot-any       serve the --snapshot file as it is even when it is no JPEG picture\n"
    "                       (tests of pictures a camera should not send)\n"
    "  -t SECONDS           how long each listen waits for a client (60..86400, default 86400)\n"
    "  --help               this text\n"
    "\n"
    "The server login key is read from LV_P2P_LOGIN_KEY. SIGINT or SIGTERM ends camsim; SIGUSR1\n"
    "sends one alarm event on every session; SIGHUP reads the settings file again (every value is\n"
    "replaced) and the --snapshot file; \"settings reloaded\" on standard error when done.\n";

namespace {

// Accepts s only when the whole of it is one number within lo..hi, both ends included. On failure
// *out is left alone, so a caller's earlier value survives.
bool parseLong(const char* s, long lo, long hi, long* out, int base = 10)
{
    char* end = nullptr;
    const long v = strtol(s, &end, base);
    // strtol stops at the first character it cannot use, so "25x" leaves *end at x and fails. An
    // empty string leaves *end at the terminator and would pass as 0, hence the test of s[0]. A
    // number too big for a 64-bit long comes back as LONG_MAX, which is above every upper bound
    // used below.
    if (!s[0] || *end || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

// Returns the usage-error status of ParseCamOptions, so each check can print its reason and leave
// in one statement.
int bad(const char* what)
{
    fprintf(stderr, "camsim: %s\n%s", what, kUsage);
    return 2;
}

}  // namespace

// Fields are written while the words are read, so after a result of 1 or 2 *o may be partly
// filled. A common option given twice keeps its last value.
int ParseCamOptions(int argc, char** argv, CamOptions* o)
{
    // Held back until the loop is over: a list from -s then replaces an init string from -i,
    // whichever of the two came first.
    std::string servers;
    // Starts behind the program name. A branch that takes a value moves i onto it with ++i, and
    // the loop's own step then reaches the next option.
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        // An option that needs a value but is the last word fails this test in its own branch,
        // runs down the chain and ends as "unknown option or missing value". The next word counts
        // as the value even when it begins with a dash, so a negative number reaches the range
        // check and gets the option's own message.
        const bool hasValue = i + 1 < argc;
        long v = 0;
        // Takes effect at once: a mistake before it has already ended the parse, and words after
        // it are not looked at.
        if (strcmp(a, "--help") == 0 || strcmp(a, "-h") == 0) {
            fputs(kUsage, stdout);
            fputs(kAddressUsage, stdout);
            return 1;
        } else if (strcmp(a, "-s") == 0 && hasValue) {
            servers = argv[++i];
        } else if (strcmp(a, "-i") == 0 && hasValue) {
            o->initString = argv[++i];
        } else if (strcmp(a, "--lan-only") == 0) {
            o->lanOnly = true;
        } else if (strcmp(a, "--lan-answer") == 0) {
            o->lanAnswer = true;
        } else if (strcmp(a, "--family") == 0 && hasValue) {
            // Base 16 takes the digits with or without a leading 0x, so 4D05 and 0x4D05 both give
            // 19717. The upper bound leaves out 0xFFFF and keeps the cast to 16 bits free of loss.
            if (!parseLong(argv[++i], 0, 0xFFFE, &v, 16))
                return bad("--family takes a hexadecimal product type");
            o->family = uint16_t(v);
        } else if (strcmp(a, "--login") == 0 && hasValue) {
            const std::string b = argv[++i];
            // The words are compared whole and with their case. A new behaviour needs a line here,
            // an entry in the usage text and a case in CgiAnswer::login.
            if (b == "accept") o->login = LoginBehaviour::Accept;
            else if (b == "refuse") o->login = LoginBehaviour::Refuse;
            else if (b == "invalid-app") o->login = LoginBehaviour::InvalidApp;
            else if (b == "too-many") o->login = LoginBehaviour::TooMany;
            else if (b == "silent") o->login = LoginBehaviour::Silent;
            else if (b == "drop") o->login = LoginBehaviour::Drop;
            else return bad("unknown --login behaviour");
        } else if (strcmp(a, "--max-users") == 0 && hasValue) {
            // The upper bound keeps the number well inside an int, so the cast below cannot change
            // it.
            if (!parseLong(argv[++i], 0, 1000000, &v))
                return bad("--max-users takes a number");
            o->maxUsers = int(v);
        } else if (strcmp(a, "--reboot-drop") == 0) {
            o->rebootDrop = true;
        } else if (strcmp(a, "--inject") == 0 && hasValue) {
            const std::string k = argv[++i];
            // None has no keyword: it is the default and stays in force when the option is left
            // out.
            if (k == "bad-magic") o->inject = Injection::BadMagic;
            else if (k == "garbage") o->inject = Injection::Garbage;
            else if (k == "oversize") o->inject = Injection::Oversize;
            else return bad("unknown --inject kind");
        } else if (strcmp(a, "--settings") == 0 && hasValue) {
            o->settingsPath = argv[++i];
        } else if (strcmp(a, "--log") == 0 && hasValue) {
            o->logPath = argv[++i];
        } else if (strcmp(a, "--log-times") == 0) {
            o->logTimes = true;
        } else if (strcmp(a, "-t") == 0 && hasValue) {
            // listenSeconds is itself a long, so it is filled directly; the narrower fields go
            // through v and a cast.
            if (!parseLong(argv[++i], 60, 86400, &o->listenSeconds))
                return bad("-t takes 60..86400 seconds");
        } else if (strcmp(a, "--video") == 0 && hasValue) {
            o->videoFile = argv[++i];
        } else if (strcmp(a, "--video-size") == 0 && hasValue) {
            int w = 0, h = 0;
            char tail = 0;
            // The %c catches anything behind the height: "320x240" converts two items and passes,
            // "320x240p" converts three and fails. The lowest bit of w | h is set when either side
            // is odd, so 320x241 is refused. Even sides suit 4:2:0 video, whose colour planes have
            // half the width and half the height.
            if (sscanf(argv[++i], "%dx%d%c", &w, &h, &tail) != 2 || w < 16 || h < 16 || w > 4096 || h > 4096 || (w | h) & 1)
                return bad("--video-size takes WxH (even, 16..4096)");
            // Fills the common fields only. AddressOptions has a width and height of its own,
            // which this branch does not write; the same holds for --fps and --sd-dir below.
            o->videoWidth = w;
            o->videoHeight = h;
        } else if (strcmp(a, "--fps") == 0 && hasValue) {
            // Zero has to be refused, because a recording's length is its frame count divided by
            // this rate: 250 frames at 25 last 10 seconds.
            if (!parseLong(argv[++i], 1, 120, &v))
                return bad("--fps takes 1..120");
            o->fps = int(v);
        } else if (strcmp(a, "--video-seconds") == 0 && hasValue) {
            // Together with --fps this gives the number of frames in the loop: 10 seconds at 25
            // are 250, and both upper limits together make 72000.
            if (!parseLong(argv[++i], 1, 600, &v))
                return bad("--video-seconds takes 1..600");
            o->videoSeconds = int(v);
        } else if (strcmp(a, "--video-kbps") == 0 && hasValue) {
            // Zero is out of range on purpose of the field: in CamOptions it means the encoder's
            // own quality, which is chosen by leaving the option out.
            if (!parseLong(argv[++i], 16, 100000, &v))
                return bad("--video-kbps takes 16..100000");
            o->videoKbps = int(v);
        } else if (strcmp(a, "--tone") == 0 && hasValue) {
            if (!parseLong(argv[++i], 50, 3000, &v))
                return bad("--tone takes 50..3000 Hz");
            o->toneHz = int(v);
        } else if (strcmp(a, "--audio") == 0 && hasValue) {
            const std::string c = argv[++i];
            // These are the device's codec numbers as stored in audioCodec. Zero stands for the
            // family's codec and has no keyword, so only leaving the option out selects it.
            if (c == "adpcm") o->audioCodec = 6;
            else if (c == "g726") o->audioCodec = 10;
            else if (c == "g711a") o->audioCodec = 11;
            else if (c == "aac") o->audioCodec = 12;
            else return bad("unknown --audio codec");
        } else if (strcmp(a, "--sd-dir") == 0 && hasValue) {
            o->sdDir = argv[++i];
        } else if (strcmp(a, "--talk-result") == 0 && hasValue) {
            // Zero opens the talk channel and is also the default, so only another number changes
            // the answer.
            if (!parseLong(argv[++i], 0, 255, &v))
                return bad("--talk-result takes 0..255");
            o->talkResult = int(v);
        } else if (strcmp(a, "--video-fault") == 0 && hasValue) {
            o->videoFault = argv[++i];
            // The kind is kept as text, with an empty string for no fault, so its spelling is
            // checked here. A new kind has to be added to this test as well as to the usage text.
            if (o->videoFault != "oversize" && o->videoFault != "short-length" && o->videoFault != "long-length"
                && o->videoFault != "garbage")
                return bad("unknown --video-fault kind");
        } else if (strcmp(a, "--alarm-type") == 0 && hasValue) {
            // The bound is the largest 32-bit int, so the cast keeps the value.
            if (!parseLong(argv[++i], 0, 0x7FFFFFFF, &v))
                return bad("--alarm-type takes a number");
            o->alarmType = int(v);
        } else if (strcmp(a, "--snapshot") == 0 && hasValue) {
            // Only the path is stored. The file is not opened during the parse, so a missing
            // picture is no usage error, and --snapshot-any may stand before or after this option.
            o->snapshotPath = argv[++i];
        } else if (strcmp(a, "--snapshot-any") == 0) {
            o->snapshotAnyBytes = true;
        } else if (strcmp(a, "--channels") == 0 && hasValue) {
            // Even a value of 1 makes the camera a recorder, since CgiAnswer::login tests for more
            // than 0; a plain camera is had by leaving the option out.
            if (!parseLong(argv[++i], 1, 16, &v))
                return bad("--channels takes 1..16");
            o->channels = int(v);
        } else if (const int r = ParseAddressOption(argc, argv, &i, &o->address); r >= 0) {
            // With r at 0 the option is consumed and i already stands on its last word. With 2 the
            // precise message is printed and bad() adds the usage text. With -1 this branch is not
            // entered and the word goes on to the DID test. A name known to both parsers would be
            // taken by the branches above.
            if (r != 0)
                return bad("bad address-mode option");
        } else if (a[0] != '-' && o->did.empty()) {
            // A second plain word finds did already filled and falls through to the error below.
            o->did = a;
        } else {
            return bad("unknown option or missing value");
        }
    }
    // Tested after the loop, so a DID is refused on either side of the address option. This mode
    // returns before the server list is dealt with: a list from -s is not encoded, and a missing
    // one is no error.
    if (o->address.enabled)
        return o->did.empty() ? 0 : bad("address mode takes no DID");
    if (o->did.empty())
        return bad("no DID given");
    if (!servers.empty()) {
        char init[VIRU_INIT_STRING_MAX];
        // A result of zero or less counts as failure. The buffer lives only in this block, so its
        // text is copied into the string before the block ends.
        if (VIRU_EncodeString(servers.c_str(), init, sizeof(init)) <= 0)
            return bad("the server list does not fit an init string");
        o->initString = init;
    }
    // Reached with an empty string when neither -s nor -i gave a list; the library is then asked
    // for an init string without one. lanOnly plays no part here, so a camera that logs in to no
    // server gets its init string the same way.
    if (o->initString.empty()) {
        char init[VIRU_INIT_STRING_MAX];
        if (VIRU_ServerInitString(nullptr, init, sizeof(init)) <= 0)
            return bad("no server list");
        o->initString = init;
    }
    return 0;
}

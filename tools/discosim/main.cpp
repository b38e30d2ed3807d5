// discosim: one simulated device on the LAN that answers the discovery protocols (DH on 8600, YH on
// 8602, "MO_I" on 10000, the P2P devices' DH variant on 8600, 8601 and the group
// 239.255.255.239:8611, HDS/1.0 on 12222 and the group 239.255.255.250:12109), accepts or refuses
// network-settings changes, and afterwards answers with the changed settings. The ports are fixed,
// so one device runs per network namespace (or per machine). Also a sender of raw datagrams, for
// answers a real device would not send.
#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tools/discosim/DiscoDevice.h"

using namespace disco;

namespace {

// Tested by both the send loop and the device loop. volatile sig_atomic_t is a type that a signal
// handler is allowed to write.
volatile sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

// Hands rc back so that a caller can print the help and leave in one return statement: 0 with
// stdout for --help, 2 with stderr for a wrong command line. The defaults in the text repeat those
// set in Settings, sendMain and main, so a changed default has to be changed here too.
int usage(FILE* to, int rc)
{
    fprintf(to,
        "usage: discosim [DEVICE OPTIONS]\n"
        "       discosim send --to IP:PORT [--from-port PORT] [--count N] [--interval MS] HEX...\n"
        "\n"
        "The first form is one device that answers LAN discovery until it is stopped (SIGINT, SIGTERM).\n"
        "It answers each search request with its device information and each change request for it\n"
        "with a change result (unless --no-change-result); an accepted change alters what it answers\n"
        "from then on. The discovery ports are fixed, so run one device per network namespace.\n"
        "\n"
        "Device options:\n"
        "  --proto LIST         protocols to answer, comma-separated (default dh):\n"
        "                         dh   DH on UDP 8600\n"
        "                         yh   YH on UDP 8602\n"
        "                         moi  \"MO_I\" on UDP 10000\n"
        "                         p2p  P2P devices: DH on 8600, 8601 and group 239.255.255.239:8611\n"
        "                              (cannot be combined with dh)\n"
        "                         hds  HDS/1.0 on 12222 and group 239.255.255.250:12109\n"
        "  --ip ADDR            IP address answered (default 10.0.0.50)\n"
        "  --mask ADDR          subnet mask (default 255.255.255.0)\n"
        "  --gateway ADDR       gateway (default 10.0.0.1)\n"
        "  --dns1 ADDR          first DNS server (default 8.8.8.8)\n"
        "  --dns2 ADDR          second DNS server (default 8.8.4.4)\n"
        "  --mac MAC            MAC address AA:BB:CC:DD:EE:FF (default 00:11:22:AA:BB:CC)\n"
        "  --id TEXT            device ID (default VXL-000001-DISCO; \"MO_I\" sends 13 characters)\n"
        "  --hds-id TEXT        HDS/1.0 device ID (default HDS-0001)\n"
        "  --name TEXT          device name (default discosim)\n"
        "  --soft-ver TEXT      software version (default 1.2.3; \"MO_I\" sends it as 4 dotted bytes)\n"
        "  --web-ver TEXT       web version (default 4.5.6)\n"
        "  --ddns TEXT          DDNS domain (HDS/1.0 only)\n"
        "  --http-port N        HTTP port (default 80)\n"
        "  --dhcp 0|1           DHCP flag (default 0)\n"
        "  --p2p-extra HHHH     the two bytes a P2P answer passes through, in hexadecimal (default 0000)\n"
        "  --p2p-answer LIST    P2P sockets that answer, comma-separated: long (8600, DH layout),\n"
        "                       short (8601), group (8611) (default long,short,group)\n"
        "  --no-group-answer    HDS/1.0: answer a multicast search to its sender, not to the group\n"
        "  --user TEXT          user name a change must carry (default admin)\n"
        "  --password TEXT      password a change must carry (default admin; the environment\n"
        "                       variable DISCOSIM_PASSWORD is read when the option is absent)\n"
        "  --refuse-code N      refuse every change whose credentials match, answering N: the DH/YH\n"
        "                       result code (e.g. 0x8002), the \"MO_I\" result byte, the HDS/1.0 status\n"
        "  --result-delay MS    wait this long before answering a change (default 0)\n"
        "  --no-change-result   answer no change request at all (the settings stay as they are; the\n"
        "                       log says \"not answered\")\n"
        "  --also HEX           send these bytes to the searcher before each answer (repeatable)\n"
        "  --ready-file PATH    create PATH once every socket is bound\n"
        "  --quiet              no log lines (default: one line per request on standard output, with\n"
        "                       the seconds since the start; a change request's line ends in what it\n"
        "                       carries: [cmd C ip \"..\" mask \"..\" gateway \"..\" dns1 \"..\" dns2 \"..\"\n"
        "                       dhcp 0|1 port N user \"..\" password ***])\n"
        "\n"
        "Send options:\n"
        "  --to IP:PORT         destination\n"
        "  --from-port PORT     local port to send from (default any)\n"
        "  --count N            times to send the datagrams (default 1)\n"
        "  --interval MS        pause between rounds (default 20)\n"
        "  HEX...               one datagram per argument, as hexadecimal bytes\n"
        "\n"
        "Exit status: 0 stopped by a signal or send done, 1 a socket could not be set up, 2 usage.\n");
    return rc;
}

// Two digits make one byte: "4d4F" gives 4D 4F. On failure out may hold the bytes read before the
// bad pair. An empty text succeeds with no bytes, so callers that need at least one test for that
// themselves.
bool parseHex(const std::string& hex, std::vector<uint8_t>* out)
{
    if (hex.size() % 2 != 0)
        return false;
    out->clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        char b[3] = {hex[i], hex[i + 1], 0};
        char* end = nullptr;
        const long v = strtol(b, &end, 16);
        // end stands on the terminator if both characters were used; on anything else the pair was
        // not a number.
        if (*end)
            return false;
        out->push_back(uint8_t(v));
    }
    return true;
}

// Takes a numeric IPv4 address and a port from 1 to 65535; inet_pton looks up no host names. The
// endpoint may be partly filled when the result is false.
bool parseEndpoint(const std::string& text, sockaddr_in* a)
{
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos)
        return false;
    memset(a, 0, sizeof *a);
    a->sin_family = AF_INET;
    const long port = strtol(text.c_str() + colon + 1, nullptr, 10);
    if (port <= 0 || port > 65535 || inet_pton(AF_INET, text.substr(0, colon).c_str(), &a->sin_addr) != 1)
        return false;
    a->sin_port = htons(uint16_t(port));
    return true;
}

// The monotonic clock keeps queue times and log times from jumping when the wall clock is set.
int64_t nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// The arrival of a datagram received with its kernel stamp, on the monotonic clock (the stamp is
// wall-clock time: its distance from now carries over); now when there is no stamp.
int64_t arrivalMonoMs(const msghdr& m)
{
    const int64_t mono = nowMs();
    for (cmsghdr* c = CMSG_FIRSTHDR(const_cast<msghdr*>(&m)); c != nullptr; c = CMSG_NXTHDR(const_cast<msghdr*>(&m), c)) {
        // The length test makes sure a whole timespec is present before it is copied out.
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_TIMESTAMPNS || c->cmsg_len < CMSG_LEN(sizeof(timespec)))
            continue;
        timespec stamp{};
        // Copied instead of read through a cast pointer, because CMSG_DATA need not be aligned for
        // a timespec.
        memcpy(&stamp, CMSG_DATA(c), sizeof stamp);
        timespec real{};
        clock_gettime(CLOCK_REALTIME, &real);
        // The nanosecond part may be negative and corrects the seconds: stamped at 99.900 and read
        // at 100.250 gives 1000 - 650 = 350 ms.
        const int64_t ago = (int64_t(real.tv_sec) - stamp.tv_sec) * 1000 + (real.tv_nsec - stamp.tv_nsec) / 1000000;
        // A wall clock set between the stamp and this reading makes the distance negative or huge;
        // outside 0 to 59999 ms the stamp is ignored.
        return ago >= 0 && ago < 60000 ? mono - ago : mono;
    }
    return mono;
}

// A UDP socket on port (address reuse, broadcast), joined to group when given. -1 on failure.
int openSocket(uint16_t port, const char* group)
{
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    if (s < 0)
        return -1;
    const int on = 1;
    // Address reuse has to be set before bind to count. Without SO_BROADCAST the kernel refuses to
    // send to a broadcast address.
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(s, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    // The kernel stamps each datagram as it arrives: the log then shows when a request came, not
    // when a busy machine let this program read it.
    setsockopt(s, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    // Bound to no single address, so that broadcast and group datagrams arrive as well as those
    // sent to the machine itself. Port 0, the default of the send form, lets the kernel choose
    // one.
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    a.sin_port = htons(port);
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(s);
        return -1;
    }
    if (group) {
        ip_mreq m{};
        inet_pton(AF_INET, group, &m.imr_multiaddr);
        // With no interface named, the kernel picks one for the group from its routing.
        m.imr_interface.s_addr = htonl(INADDR_ANY);
        if (setsockopt(s, IPPROTO_IP, IP_ADD_MEMBERSHIP, &m, sizeof m) != 0) {
            close(s);
            return -1;
        }
    }
    return s;
}

std::string text(const sockaddr_in& a)
{
    char t[INET_ADDRSTRLEN];
    inet_ntop(AF_INET, &a.sin_addr, t, sizeof t);
    return std::string(t) + ":" + std::to_string(ntohs(a.sin_port));
}

// Runs the send form: collects the datagrams from argv[2] on, then sends the whole set once per
// round through one socket.
int sendMain(int argc, char** argv)
{
    sockaddr_in to{};
    bool haveTo = false;
    long fromPort = 0, count = 1, interval = 20;
    std::vector<std::vector<uint8_t>> grams;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--help" || a == "-h")
            return usage(stdout, 0);
        // An option counts only with a value behind it; as the last argument it falls through to
        // the hexadecimal branch and is reported as a bad datagram. A bad endpoint leaves haveTo
        // false, which the check after the loop turns into the usage text.
        if (a == "--to" && hasValue)
            haveTo = parseEndpoint(argv[++i], &to);
        else if (a == "--from-port" && hasValue)
            fromPort = strtol(argv[++i], nullptr, 10);
        else if (a == "--count" && hasValue)
            count = strtol(argv[++i], nullptr, 10);
        else if (a == "--interval" && hasValue)
            interval = strtol(argv[++i], nullptr, 10);
        else {
            std::vector<uint8_t> g;
            if (!parseHex(a, &g) || g.empty()) {
                fprintf(stderr, "discosim: not a datagram in hexadecimal: %s\n", a.c_str());
                return usage(stderr, 2);
            }
            grams.push_back(g);
        }
    }
    // The port range is tested before the cast to uint16_t, which would turn 65537 into 1.
    if (!haveTo || grams.empty() || count < 1 || interval < 0 || fromPort < 0 || fromPort > 65535)
        return usage(stderr, 2);
    const int s = openSocket(uint16_t(fromPort), nullptr);
    if (s < 0) {
        perror("discosim: socket");
        return 1;
    }
    // A signal ends the sending after the round in hand. The pause stands between rounds, so a
    // single round ends without one.
    for (long r = 0; r < count && !g_stop; ++r) {
        for (const auto& g : grams)
            sendto(s, g.data(), g.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
        if (r + 1 < count)
            usleep(useconds_t(interval) * 1000);
    }
    close(s);
    return 0;
}

// What a socket was opened for. It picks the branch in onDatagram and the P2P layout; P2pShort and
// P2pGroup send the same bytes and differ only in the log.
enum class Role { Dh, Yh, Moi, P2pLong, P2pShort, P2pGroup, Hds, HdsGroup };

// The descriptor is closed at the end of main; queue entries hold copies of the number and do not
// own it.
struct Sock {
    int fd;
    Role role;
};

// A datagram waiting to go out, due at a nowMs() time. It holds its own bytes, so a later settings
// change does not alter an answer already queued.
struct Scheduled {
    int64_t at;
    int fd;
    sockaddr_in to;
    std::vector<uint8_t> bytes;
};

// The running device. onDatagram reads a request, may change s and puts datagrams in queue; the
// loop in main sends them when they are due. Both run on the same thread, so there is no locking.
struct Device {
    Settings s;
    std::vector<Sock> socks;
    std::vector<Scheduled> queue;
    // Sent ahead of search answers, which go through answer(); change results use send() directly
    // and go out alone.
    std::vector<std::vector<uint8_t>> also;
    bool refuse = false;
    long refuseCode = 0;
    long resultDelay = 0;
    bool answerChanges = true;  // false: change requests are logged and otherwise ignored
    bool groupAnswer = true;
    bool quiet = false;
    // Taken when the Device is built, before the options are read; log times count from here.
    const int64_t startMs = nowMs();
    // When the datagram being handled arrived (monotonic milliseconds), -1 outside a datagram.
    int64_t arrivalMs = -1;

    void log(const char* fmt, const std::string& a, const std::string& b = "")
    {
        if (!quiet) {
            // Milliseconds since the start, so the log shows how far apart requests came.
            printf("%8.3f ", double((arrivalMs >= 0 ? arrivalMs : nowMs()) - startMs) / 1000.0);
            // fmt must be the program's own text. What a sender wrote has to come in as a or b,
            // where a percent sign has no meaning. A format with a single %s ignores b.
            printf(fmt, a.c_str(), b.c_str());
            printf("\n");
            // Flushed line by line, so a program reading the log through a pipe sees each request
            // at once.
            fflush(stdout);
        }
    }
    void send(int fd, const sockaddr_in& to, const std::vector<uint8_t>& bytes, long delay = 0)
    {
        // Even without a delay the datagram takes the queue; the main loop sends it in the same
        // pass, once the ready sockets have been read.
        queue.push_back({nowMs() + delay, fd, to, bytes});
    }
    void answer(int fd, const sockaddr_in& to, const std::vector<uint8_t>& bytes)
    {
        // The queue is emptied from the front, so the extra datagrams leave before the answer
        // added after them.
        for (const auto& g : also)
            send(fd, to, g);
        send(fd, to, bytes);
    }
    void onDatagram(const Sock& k, const uint8_t* d, size_t n, const sockaddr_in& from);
    // False (after logging it) for a change request the device ignores (--no-change-result).
    bool handlesChange(const char* what, const sockaddr_in& from)
    {
        // The callers put this test last in their conditions, so it logs only what has already
        // been recognised as a change request.
        if (!answerChanges)
            log((std::string("change request") + what + " from %s: %s").c_str(), text(from), "not answered");
        return answerChanges;
    }
};

bool isDhSearch(const uint8_t* d, size_t n, char l0)
{
    // The length is tested first, so a short datagram is not read past its end. Bytes 2 and 3 form
    // the command word 0x0101.
    return n >= 4 && d[0] == uint8_t(l0) && d[1] == 'H' && d[2] == 1 && d[3] == 1;
}

// The socket's role selects the protocol, and the leading bytes then tell a search from a change;
// other datagrams are dropped without a log line. For a change the Apply function decides, and its
// outcome is turned into a result code here. forUs false means that nothing is sent back.
void Device::onDatagram(const Sock& k, const uint8_t* d, size_t n, const sockaddr_in& from)
{
    switch (k.role) {
    case Role::Dh:
    case Role::Yh: {
        const bool yh = k.role == Role::Yh;
        if (isDhSearch(d, n, yh ? 'Y' : 'D')) {
            log("search from %s%s", text(from), yh ? " (YH)" : " (DH)");
            answer(k.fd, from, FixedAnswer(s, yh ? Layout::Yh : Layout::Dh));
        } else if (n >= 4 && d[2] == 0x02 && d[3] == 0x01 && handlesChange(yh ? " (YH)" : " (DH)", from)) {
            const std::string what = DescribeFixedChange(d, n, yh);
            const ChangeOutcome o = ApplyFixedChange(s, d, n, yh, refuse);
            log("change request from %s: %s", text(from), o.why + " " + what);
            if (o.forUs) {
                // The test on why keeps two failures apart: with --refuse-code 0x8002 a matching
                // password gets 0x8002 and a wrong one still 0x8001. The word has to stay equal to
                // the one the Apply functions set.
                const int32_t code = o.accepted ? 0 : (refuse && o.why == "refused" ? int32_t(refuseCode) : 0x8001);
                // Built after the change, so the result for an accepted request already carries
                // the new addresses.
                send(k.fd, from, FixedResult(s, yh, code), resultDelay);
            }
        }
        break;
    }
    case Role::Moi:
        // The command word is low byte first: 0 is a search and 2 a change, answered with 1 by
        // MoiAnswer and 3 by MoiResult.
        if (n >= 6 && memcmp(d, "MO_I", 4) == 0 && d[4] == 0 && d[5] == 0) {
            log("search from %s%s", text(from), " (MO_I)");
            answer(k.fd, from, MoiAnswer(s));
        } else if (n >= 6 && memcmp(d, "MO_I", 4) == 0 && d[4] == 2 && d[5] == 0 && handlesChange(" (MO_I)", from)) {
            const std::string what = DescribeMoiChange(d, n);
            const ChangeOutcome o = ApplyMoiChange(s, d, n, refuse);
            log("change request from %s: %s", text(from), o.why + " " + what);
            if (o.forUs) {
                // The result is a single byte, so a larger refuse code keeps its low eight bits:
                // 0x8002 goes out as 02.
                const int8_t code = o.accepted ? 0 : int8_t(refuse && o.why == "refused" ? refuseCode : 1);
                send(k.fd, from, MoiResult(code), resultDelay);
            }
        }
        break;
    case Role::P2pLong:
    case Role::P2pShort:
    case Role::P2pGroup:
        // These sockets take searches alone; a change request matches nothing here and is dropped.
        if (isDhSearch(d, n, 'D')) {
            log("search from %s%s", text(from), k.role == Role::P2pLong ? " (P2P, 8600)"
                : k.role == Role::P2pShort ? " (P2P, 8601)" : " (P2P, group)");
            answer(k.fd, from, FixedAnswer(s, k.role == Role::P2pLong ? Layout::P2pLong : Layout::P2pShort));
        }
        break;
    case Role::Hds:
    case Role::HdsGroup: {
        const std::string t(reinterpret_cast<const char*>(d), n);
        if (t.compare(0, 16, "SEARCH * HDS/1.0") == 0) {
            log("search from %s%s", text(from), k.role == Role::HdsGroup ? " (HDS/1.0, group)" : " (HDS/1.0)");
            const std::string a = HdsAnswer(s);
            sockaddr_in to = from;
            // The answer goes to the whole group instead of the searcher. If it comes back to this
            // socket it is ignored, since it starts with "HDS/1.0" and not with SEARCH or CMD.
            if (k.role == Role::HdsGroup && groupAnswer) {
                to.sin_port = htons(12109);
                inet_pton(AF_INET, "239.255.255.250", &to.sin_addr);
            }
            answer(k.fd, to, std::vector<uint8_t>(a.begin(), a.end()));
        } else if (t.compare(0, 13, "CMD * HDS/1.0") == 0 && handlesChange(" (HDS/1.0)", from)) {
            const ChangeOutcome o = ApplyHdsChange(s, t, refuse);
            // Labels the log line by the command that opens the body, right after the empty line.
            // It does not affect what ApplyHdsChange does.
            const char* what = t.find("\r\n\r\nnetconf set") != std::string::npos ? "netconf"
                : t.find("\r\n\r\nhttpport set") != std::string::npos       ? "httpport"
                                                                                : "other";
            // what is one of the three words above, so it may be part of the format; text taken
            // from the request is passed as an argument.
            log((std::string("change request (") + what + ") from %s%s").c_str(), text(from),
                ": " + o.why + " " + DescribeHdsChange(t));
            if (o.forUs) {
                // With --refuse-code 500 a matching password is answered "HDS/1.0 500 Refused",
                // while a wrong one gets 401.
                const int status = o.accepted ? 200 : (refuse && o.why == "refused" ? int(refuseCode) : 401);
                const std::string r = HdsResult(s, status);
                send(k.fd, from, std::vector<uint8_t>(r.begin(), r.end()), resultDelay);
            }
        }
        break;
    }
    }
}

// Splits at commas and keeps empty items: "dh," gives "dh" and "", and an empty text gives one
// empty item. Earlier contents are cleared, so an option replaces its default list. Whether a name
// is known is left to the caller.
bool splitList(const std::string& list, std::vector<std::string>* out)
{
    out->clear();
    size_t from = 0;
    // The equal case matters: after a trailing comma from is list.size(), and the empty last item
    // still has to be added.
    while (from <= list.size()) {
        const size_t comma = list.find(',', from);
        out->push_back(list.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    return !out->empty();
}

}  // namespace

int main(int argc, char** argv)
{
    // Installed before the two forms part, so a signal stops either of them. No SA_RESTART is set,
    // and poll returns with EINTR.
    struct sigaction sa{};
    sa.sa_handler = onSignal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    // If the reader of the log closes its pipe, writing fails instead of ending the device.
    signal(SIGPIPE, SIG_IGN);

    if (argc > 1 && strcmp(argv[1], "send") == 0)
        return sendMain(argc, argv);

    Device dev;
    std::vector<std::string> protos = {"dh"}, p2pAnswer = {"long", "short", "group"};
    std::string readyFile;
    bool havePassword = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h")
            return usage(stdout, 0);
        // Options without a value have to be handled before the check below, which demands a
        // following argument for everything else, unknown names included.
        if (a == "--no-group-answer") {
            dev.groupAnswer = false;
            continue;
        }
        if (a == "--quiet") {
            dev.quiet = true;
            continue;
        }
        if (a == "--no-change-result") {
            dev.answerChanges = false;
            continue;
        }
        if (i + 1 >= argc) {
            fprintf(stderr, "discosim: %s needs a value\n", a.c_str());
            return usage(stderr, 2);
        }
        const std::string v = argv[++i];
        Settings& s = dev.s;
        if (a == "--proto") splitList(v, &protos);
        else if (a == "--ip") s.ip = v;
        else if (a == "--mask") s.mask = v;
        else if (a == "--gateway") s.gateway = v;
        else if (a == "--dns1") s.dns1 = v;
        else if (a == "--dns2") s.dns2 = v;
        else if (a == "--mac") {
            if (!ParseMac(v, s.mac)) {
                fprintf(stderr, "discosim: not a MAC address: %s\n", v.c_str());
                return 2;
            }
        } else if (a == "--id") s.id = v;
        else if (a == "--hds-id") s.hdsId = v;
        else if (a == "--name") s.name = v;
        else if (a == "--soft-ver") s.softVer = v;
        else if (a == "--web-ver") s.webVer = v;
        else if (a == "--ddns") s.ddns = v;
        else if (a == "--http-port") s.httpPort = uint16_t(strtol(v.c_str(), nullptr, 10));
        else if (a == "--dhcp") s.dhcp = uint8_t(strtol(v.c_str(), nullptr, 10));
        else if (a == "--p2p-extra") {
            std::vector<uint8_t> b;
            if (!parseHex(v, &b) || b.size() != 2)
                return usage(stderr, 2);
            s.p2pExtra[0] = b[0];
            s.p2pExtra[1] = b[1];
        } else if (a == "--p2p-answer") splitList(v, &p2pAnswer);
        else if (a == "--user") s.user = v;
        else if (a == "--password") {
            s.password = v;
            // Records that the option was given, even with an empty value, so the environment does
            // not replace it.
            havePassword = true;
        } else if (a == "--refuse-code") {
            dev.refuse = true;
            // Base 0 accepts decimal as well as 0x8002.
            dev.refuseCode = strtol(v.c_str(), nullptr, 0);
        } else if (a == "--result-delay") dev.resultDelay = strtol(v.c_str(), nullptr, 10);
        else if (a == "--also") {
            std::vector<uint8_t> b;
            if (!parseHex(v, &b) || b.empty()) {
                fprintf(stderr, "discosim: not a datagram in hexadecimal: %s\n", v.c_str());
                return 2;
            }
            dev.also.push_back(b);
        } else if (a == "--ready-file") readyFile = v;
        else {
            fprintf(stderr, "discosim: unknown option %s\n", a.c_str());
            return usage(stderr, 2);
        }
    }
    // The environment variable ranks below the option and above the built-in default.
    if (!havePassword) {
        if (const char* p = getenv("DISCOSIM_PASSWORD"))
            dev.s.password = p;
    }

    auto want = [](const std::vector<std::string>& l, const char* x) {
        for (const auto& e : l)
            if (e == x)
                return true;
        return false;
    };
    // All names are checked before a socket is opened, so a mistyped or empty one stops the start
    // at once.
    for (const auto& p : protos) {
        if (p != "dh" && p != "yh" && p != "moi" && p != "p2p" && p != "hds") {
            fprintf(stderr, "discosim: unknown protocol %s\n", p.c_str());
            return usage(stderr, 2);
        }
    }
    // openSocket sets address reuse, so on Linux both sockets could bind 8600 without an error and
    // one would take the other's datagrams. The clash has to be caught here.
    if (want(protos, "dh") && want(protos, "p2p")) {
        fprintf(stderr, "discosim: dh and p2p both answer on 8600; run them in two namespaces\n");
        return 2;
    }
    // A socket that may be opened. proto must have been asked for and, where p2p is set, that name
    // must be in the P2P list too; group is null for a socket that joins none.
    struct Plan {
        const char* proto;
        const char* p2p;
        uint16_t port;
        const char* group;
        Role role;
    };
    const Plan plans[] = {
        {"dh", nullptr, 8600, nullptr, Role::Dh},
        {"yh", nullptr, 8602, nullptr, Role::Yh},
        {"moi", nullptr, 10000, nullptr, Role::Moi},
        {"p2p", "long", 8600, nullptr, Role::P2pLong},
        {"p2p", "short", 8601, nullptr, Role::P2pShort},
        {"p2p", "group", 8611, "239.255.255.239", Role::P2pGroup},
        {"hds", nullptr, 12222, nullptr, Role::Hds},
        {"hds", nullptr, 12109, "239.255.255.250", Role::HdsGroup},
    };
    for (const Plan& p : plans) {
        if (!want(protos, p.proto) || (p.p2p && !want(p2pAnswer, p.p2p)))
            continue;
        const int fd = openSocket(p.port, p.group);
        // One failure ends the program, and the kernel closes the sockets already open. A device
        // that runs has all the sockets it was asked for.
        if (fd < 0) {
            fprintf(stderr, "discosim: cannot open UDP port %u%s%s: %s\n", p.port, p.group ? " in group " : "",
                    p.group ? p.group : "", strerror(errno));
            return 1;
        }
        dev.socks.push_back({fd, p.role});
    }
    // Created after the last bind: a datagram sent once the file exists waits in its socket even
    // if the loop has not started. The file is empty, its existence is the signal, and failing to
    // create it does not stop the device.
    if (!readyFile.empty()) {
        const int f = open(readyFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (f >= 0)
            close(f);
    }

    // recvmsg cuts a longer datagram to this size.
    std::vector<uint8_t> buf(4096);
    while (!g_stop) {
        // Waiting at most a second bounds the delay when a signal lands between the test of g_stop
        // and poll.
        int timeout = 1000;
        const int64_t now = nowMs();
        // Shortens the wait to the entry due first: one due in 250 ms gives 250, an overdue one
        // gives 0 because of the max.
        for (const auto& q : dev.queue)
            timeout = std::max(0, std::min<int>(timeout, int(q.at - now)));
        std::vector<pollfd> fds;
        for (const auto& k : dev.socks)
            fds.push_back({k.fd, POLLIN, 0});
        const int rc = poll(fds.data(), fds.size(), timeout);
        // An interrupted poll is no error; the loop goes on to the queue and then tests g_stop.
        // Other errors end the device.
        if (rc < 0 && errno != EINTR)
            break;
        // fds was filled from socks in order, so i names the same socket in both. After a timeout
        // or an interruption rc is not positive and nothing is read.
        for (size_t i = 0; rc > 0 && i < fds.size(); ++i) {
            if (!(fds[i].revents & POLLIN))
                continue;
            sockaddr_in from{};
            iovec io{buf.data(), buf.size()};
            alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
            // Built anew for each call, since recvmsg overwrites the name and control lengths.
            msghdr m{};
            m.msg_name = &from;
            m.msg_namelen = sizeof from;
            m.msg_iov = &io;
            m.msg_iovlen = 1;
            m.msg_control = control;
            m.msg_controllen = sizeof control;
            // Takes one datagram per socket and pass; if more are waiting, the next poll returns
            // at once. Errors and empty datagrams are passed over.
            const ssize_t n = recvmsg(fds[i].fd, &m, 0);
            if (n > 0) {
                // Valid only while onDatagram runs, so that its log lines show the arrival; the
                // reset to -1 sends log() back to the current time.
                dev.arrivalMs = arrivalMonoMs(m);
                dev.onDatagram(dev.socks[i], buf.data(), size_t(n), from);
                dev.arrivalMs = -1;
            }
        }
        // Read after the handlers, so whatever they queued without a delay is due in this pass.
        const int64_t t = nowMs();
        for (size_t i = 0; i < dev.queue.size();) {
            // Removing an entry moves the later ones down, so i advances only when one is kept. q
            // refers into the queue and must not be used after the erase.
            if (dev.queue[i].at <= t) {
                const Scheduled& q = dev.queue[i];
                // Sent through the socket that took the request, so the answer comes from the port
                // the searcher addressed.
                sendto(q.fd, q.bytes.data(), q.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&q.to), sizeof q.to);
                dev.queue.erase(dev.queue.begin() + long(i));
            } else {
                ++i;
            }
        }
    }
    // Results still waiting for their delay are dropped when the device stops.
    for (const auto& k : dev.socks)
        close(k.fd);
    return 0;
}

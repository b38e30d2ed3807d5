// p2p-server: the P2P servers and relays as one process, for tests and for pointing the client at
// a local service.
//
//   p2p-server --server 10.0.0.1 [--server 10.0.0.2 --server 10.0.0.3] [--relay 10.0.0.4:40000 ...]
//              [--offline | --invalid-id | --invalid-prefix] [--no-punch] [--silent] [--key KEY]
//              [--nat-port-per-server | --nat-other-port] [--login-answer N] [--super-device]
//
// --login-answer answers every device login with N (0 accepted, -1 invalid ID, -2 out of date,
// -3 invalid prefix); --super-device asks every device that logs in to run its super device, and
// lists the super devices that log in as relays.
//
// Servers listen on UDP port 32100 unless an address gives another port. Prints "ready" once every
// socket is bound, runs until SIGINT or SIGTERM, then prints what it received.
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "P2PServerSim.h"
#include "p2p/wire/ViruWire.h"

namespace {

std::atomic<bool> gStop{false};
void onSignal(int) { gStop = true; }

int usage()
{
    fprintf(stderr,
        "usage: p2p-server --server ADDR[:PORT] ... [--relay ADDR:PORT ...]\n"
        "                  [--offline|--invalid-id|--invalid-prefix] [--no-punch] [--silent] [--key KEY]\n"
        "                  [--nat-port-per-server|--nat-other-port] [--login-answer N] [--super-device]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    P2PServerOptions opt;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        sockaddr_in addr{};
        if (a == "--server" && hasValue) {
            if (!parseEndpoint(argv[++i], 32100, &addr))
                return usage();
            opt.servers.push_back(addr);
        } else if (a == "--relay" && hasValue) {
            if (!parseEndpoint(argv[++i], 0, &addr) || addr.sin_port == 0)
                return usage();
            opt.relays.push_back(addr);
        } else if (a == "--key" && hasValue) {
            opt.loginKey = argv[++i];
        } else if (a == "--offline") {
            opt.answer = P2PServerOptions::Answer::Offline;
        } else if (a == "--invalid-id") {
            opt.answer = P2PServerOptions::Answer::InvalidId;
        } else if (a == "--invalid-prefix") {
            opt.answer = P2PServerOptions::Answer::InvalidPrefix;
        } else if (a == "--login-answer" && hasValue) {
            const long v = strtol(argv[++i], nullptr, 10);
            if (v < -128 || v > 0)
                return usage();
            opt.loginAnswer = int8_t(v);
        } else if (a == "--super-device") {
            opt.runSuperDevice = true;
        } else if (a == "--no-punch") {
            opt.noPunch = true;
        } else if (a == "--nat-port-per-server") {
            opt.natPortPerServer = true;
        } else if (a == "--nat-other-port") {
            opt.natAnswerFromOtherPort = true;
        } else if (a == "--silent") {
            opt.silent = true;
        } else {
            return usage();
        }
    }
    if (opt.servers.empty() || opt.servers.size() > 3)
        return usage();

    signal(SIGINT, onSignal);
    signal(SIGTERM, onSignal);
    P2PServerSim sim(opt);
    if (sim.start() != 0) {
        fprintf(stderr, "p2p-server: cannot bind: %s\n", strerror(errno));
        return 1;
    }
    printf("ready\n");
    fflush(stdout);
    while (!gStop)
        usleep(50 * 1000);
    sim.stop();
    printf("devices %d, p2p requests %d, relay requests %d, forwarded %d\n", sim.devicesLoggedIn(),
        sim.count(MSG_P2P_REQ), sim.count(MSG_RLY_REQ), sim.forwarded());
    return 0;
}

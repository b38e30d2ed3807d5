#pragma once
// The network of the LAN search tests: the test program's own namespace with the bridge, entered
// once before any thread starts (at static initialisation), for every file of the program.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "WidgetTestEnv.h"
#include "devicesdk_search/SearchNet.h"

namespace lantest {

constexpr int kNet = 161;
inline const bool gNet = schtest::enterBridgeNamespace(kNet);

inline std::string ipOf(int host) { return "10." + std::to_string(kNet) + ".0." + std::to_string(host); }
inline std::string macOf(int host)
{
    char t[18];
    snprintf(t, sizeof t, "02:00:00:00:%02X:%02X", kNet, host);
    return t;
}

// The password every peer wants with a change (and the tests' output may never hold).
constexpr const char* kPeerPassword = "disco-device-secret";

// One discosim device in a namespace of its own, logging to a file of the program folder.
struct Peer {
    Peer(int host, const std::string& proto, std::vector<std::string> extra = {})
        : ns(kNet, host), log((widgettest::Env::dir() + "/disco" + QString::number(host) + ".log").toStdString())
    {
        std::vector<std::string> args = {"--proto", proto, "--ip", ipOf(host), "--mac", macOf(host), "--gateway",
                                         ipOf(1), "--dns1", ipOf(1), "--dns2", "", "--password", kPeerPassword,
                                         "--http-port", "80"};
        args.insert(args.end(), extra.begin(), extra.end());
        if (ns.ok())
            proc = std::make_unique<schtest::NsProcess>(ns, args, true, log);
    }
    bool ok() const { return ns.ok() && proc && proc->ok(); }
    // The log lines holding a piece.
    std::vector<std::string> lines(const std::string& piece) const
    {
        std::ifstream in(log);
        std::vector<std::string> out;
        for (std::string l; std::getline(in, l);)
            if (l.find(piece) != std::string::npos)
                out.push_back(l);
        return out;
    }
    schtest::HostNs ns;
    std::string log;
    std::unique_ptr<schtest::NsProcess> proc;
};

}  // namespace lantest

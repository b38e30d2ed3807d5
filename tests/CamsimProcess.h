#pragma once
// camsim as a process of the test's own: the one way every test, benchmark and the camsim rig
// (CamsimFleet.h) start it. A P2P camera (a device ID) or a camera reached by address (camsim's
// address mode on 127.0.0.1 and a port the system picks), with its settings file, request log and
// output file; a start waits for camsim's start line and reads the port from it. No Qt and no test
// framework inside: a failed start is an answer, with why().
#include <signal.h>
#include <stdlib.h>

#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace lvtest {

struct CamsimConfig {
    std::string did;        // P2P: the device ID; empty: address mode
    std::string servers;    // P2P: the server list (camsim's -s)
    std::string settings;   // its settings file (CamsimProcess::writeSettings writes one)
    std::string log;        // its request log
    std::string err;        // what it prints; emptied by every start
    std::vector<std::string> options;   // more of camsim's options (before the device ID)
    std::vector<std::string> launcher;  // a program that execs camsim: {"/usr/bin/taskset", "-c", "1"}
    std::string password;   // CAMSIM_PASSWORD
    std::string loginKey;   // LV_P2P_LOGIN_KEY (P2P)
    int startMs = 30000;    // a start on a loaded machine under the sanitizers takes seconds
};

class CamsimProcess {
public:
    // The camsim program of this build (LV_BINARY_DIR, else the working folder's bin/).
    static std::string program()
    {
        const char* bin = getenv("LV_BINARY_DIR");
        return std::string(bin ? bin : ".") + "/bin/camsim";
    }
    // A settings file with the admin account's password and more lines.
    static bool writeSettings(const std::string& path, const std::string& password, const std::string& more = {})
    {
        std::ofstream f(path, std::ios::trunc);
        f << "user3_name=admin\nuser3_pwd=" << password << "\n" << more;
        return bool(f.flush());
    }

    CamsimProcess() = default;
    explicit CamsimProcess(CamsimConfig config) { start(std::move(config)); }
    CamsimProcess(const CamsimProcess&) = delete;
    CamsimProcess& operator=(const CamsimProcess&) = delete;

    // Starts camsim (stopping the one this object ran before) and waits for its start line; for
    // address mode it reads the port. A restart with the same files reads only its own start
    // line: the output file is emptied before the new process exists.
    bool start(CamsimConfig config)
    {
        m_config = std::move(config);
        return restart();
    }
    bool restart()
    {
        stop(SIGTERM, 3000);
        m_port = 0;
        m_why.clear();
        const CamsimConfig& c = m_config;
        std::vector<std::string> args = c.launcher;
        args.push_back(program());
        if (p2p())
            args.insert(args.end(), {"-s", c.servers, "-t", "600"});
        else
            args.insert(args.end(), {"--address", "127.0.0.1:0"});
        args.insert(args.end(), {"--settings", c.settings, "--log", c.log});
        args.insert(args.end(), c.options.begin(), c.options.end());
        if (p2p())
            args.push_back(c.did);
        std::vector<std::string> env{"CAMSIM_PASSWORD=" + c.password};
        if (!c.loginKey.empty())
            env.push_back("LV_P2P_LOGIN_KEY=" + c.loginKey);
        m_child.reset(new Child(args, env, c.err));
        const std::string name = p2p() ? c.did : c.err;
        if (!m_child->said(p2p() ? "listening as" : "address mode on", c.startMs))
            return fail("camsim " + name + " did not start: " + err());
        if (!p2p()) {
            std::smatch m;
            const std::string out = err();
            if (!std::regex_search(out, m, std::regex("address mode on 127\\.0\\.0\\.1:([0-9]+)")))
                return fail("camsim " + name + " named no port: " + out);
            m_port = std::stoi(m[1]);
        }
        return true;
    }
    // Signals camsim and waits for it (see Child::stop).
    int stop(int sig, int ms) { return m_child ? m_child->stop(sig, ms) : -2; }

    bool p2p() const { return !m_config.did.empty(); }
    bool started() const { return m_why.empty() && m_child != nullptr; }
    const std::string& why() const { return m_why; }
    int port() const { return m_port; }  // address mode, once started
    pid_t pid() const { return m_child ? m_child->pid() : -1; }
    std::string err() const { return m_child ? m_child->err() : std::string(); }
    bool said(const std::string& what, int ms) const { return m_child && m_child->said(what, ms); }
    const CamsimConfig& config() const { return m_config; }
    CamsimConfig& config() { return m_config; }  // for the next restart()

private:
    bool fail(const std::string& why)
    {
        m_why = why;
        return false;
    }

    CamsimConfig m_config;
    std::unique_ptr<Child> m_child;
    std::string m_why;
    int m_port = 0;
};

}  // namespace lvtest

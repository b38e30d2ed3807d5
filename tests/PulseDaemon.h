#pragma once
// A PulseAudio daemon of the test's own: its runtime folder, socket and configuration in a
// temporary folder (no system configuration, no autospawn), one null sink "lvsink" as the default
// output and its monitor as the default input. It ends itself when no client has been connected
// for kIdleExitSeconds, so a test that dies leaves no daemon behind for long; that is long enough
// for a suite on a loaded machine (or under ThreadSanitizer) to reach its first sound: a daemon
// that left after 30 s refused the client ("pa_context_connect() failed") and the cell heard
// nothing. Needs the packages
// pulseaudio and pulseaudio-utils (pactl, parec, paplay).
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "TestSupport.h"
#include "devicesdk_channel/ChannelE2E.h"

namespace lvtest {

class PulseDaemon {
public:
    static constexpr const char* kSink = "lvsink";
    static constexpr int kIdleExitSeconds = 900;

    // Starts the daemon; false (with why()) when it cannot.
    bool start()
    {
        std::error_code ec;
        for (const char* sub : {"/run", "/state", "/home"})
            std::filesystem::create_directories(m_dir.path() + sub, ec);
        {
            std::ofstream script(m_dir.file("default.pa"));
            script << "load-module module-native-protocol-unix socket=" << socket() << " auth-anonymous=1\n"
                   << "load-module module-null-sink sink_name=" << kSink << " rate=16000 channels=1\n"
                   << "set-default-sink " << kSink << "\n"
                   << "set-default-source " << kSink << ".monitor\n";
            std::ofstream(m_dir.file("daemon.conf")) << "flat-volumes = no\n";
            std::ofstream(m_dir.file("client.conf")) << "autospawn = no\n";
        }
        if (access("/usr/bin/pulseaudio", X_OK) != 0 || access("/usr/bin/pactl", X_OK) != 0) {
            m_why = "pulseaudio or pactl missing (packages pulseaudio, pulseaudio-utils)";
            return false;
        }
        m_child = std::make_unique<chtest::Child>(
            std::vector<std::string>{"/usr/bin/pulseaudio", "-n", "-F", m_dir.file("default.pa"), "--daemonize=no",
                                     "--exit-idle-time=" + std::to_string(kIdleExitSeconds), "--use-pid-file=no",
                                     "--disable-shm=yes",
                                     "--log-target=stderr", "--log-level=notice"},
            env(), m_dir.file("pulse.err"));
        const std::string ready = std::string("Default Sink: ") + kSink;
        if (!waitFor([&] { return pactl({"info"}).find(ready) != std::string::npos; }, 20000)) {
            m_why = "the daemon did not start: " + m_child->err();
            return false;
        }
        return true;
    }
    void stop()
    {
        if (m_child)
            m_child->stop(SIGTERM, 5000);
        m_child.reset();
    }
    std::string socket() const { return m_dir.file("native"); }
    std::string why() const { return m_why; }
    std::string log() const { return m_child ? m_child->err() : std::string(); }
    // What a client of this daemon needs in its environment.
    std::vector<std::string> env() const
    {
        return {"PULSE_SERVER=unix:" + socket(), "PULSE_RUNTIME_PATH=" + m_dir.path() + "/run",
                "PULSE_STATE_PATH=" + m_dir.path() + "/state", "PULSE_CONFIG=" + m_dir.file("daemon.conf"),
                "PULSE_CLIENTCONFIG=" + m_dir.file("client.conf"), "HOME=" + m_dir.path() + "/home",
                "XDG_RUNTIME_DIR=" + m_dir.path() + "/run"};
    }
    // This process becomes a client (before its first use of sound).
    void joinAsClient() const
    {
        for (const std::string& e : env()) {
            const size_t eq = e.find('=');
            setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
        }
    }
    // What pactl with these arguments prints (its output and errors), waiting at most 10 s.
    std::string pactl(const std::vector<std::string>& args) const
    {
        std::vector<std::string> argv{"/usr/bin/pactl"};
        argv.insert(argv.end(), args.begin(), args.end());
        const std::string out = m_dir.file("pactl.out");
        chtest::Child run(argv, env(), out);
        run.stop(0, 10000);  // signal 0 sends nothing: this waits for its own end
        return run.err();
    }

private:
    TempDir m_dir{"lv-pulse"};
    std::unique_ptr<chtest::Child> m_child;
    std::string m_why;
};

}  // namespace lvtest

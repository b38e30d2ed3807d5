#pragma once
// A fleet of camsim cameras in a network namespace of the caller's own (entered before any thread
// starts, p2ptest::enterNamespace): the P2P server stand-in (p2p-server, a process of its own like
// the cameras), P2P cameras (camsim with a device ID each) and cameras reached by address (camsim's
// address mode on 127.0.0.1, one port each), every one with its own settings file and request log;
// the P2P library started for them; and the rows that store them in the hub's database. The
// end-to-end tests and the streaming benchmarks share it (no test framework inside: a failure is
// an answer, with error() and a line on standard error).
//
// Threads: everything here runs on the caller's (user-interface) thread.
#include <QCoreApplication>
#include <QEventLoop>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CamsimProcess.h"
#include "TestSupport.h"
#include "devicesdk/channel/VXP2P_API.h"
#include "devicesdk_channel/ChannelE2E.h"
#include "p2p/ViruApi.h"

namespace fleet {

using chtest::Child;

constexpr const char* kKey = "device-login-key";
constexpr const char* kPassword = "fleet-secret";
constexpr int kStartMs = 30000;  // a start on a loaded machine under the sanitizers takes seconds

// Waits for a condition while the test thread serves its Qt events (the cameras' signals are
// queued to it); bounded on the monotonic clock.
template <typename Pred>
bool waitServing(Pred done, int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

struct Camsim {
    std::string did;   // device ID, or the address of an address-mode camera
    int port = 0;      // address mode only
    bool p2p = true;
    std::unique_ptr<lvtest::CamsimProcess> child;  // never null once added
    std::string logFile;       // its request log (a new camera's starts empty, a restart appends)
    std::string settingsFile;  // its settings
    std::string errFile;       // what its latest start printed
    std::vector<std::string> extra;  // its own options
    std::string video;     // the live video it was started with (empty: camsim's test card)
    std::string requests() const { return chtest::readText(logFile); }
    std::string output() const { return chtest::readText(errFile); }
};

class Fleet {
public:
    // net: the second byte of this namespace's server addresses (10.<net>.0.x).
    explicit Fleet(int net) : m_net(net)
    {
        const char* bin = getenv("LV_BINARY_DIR");
        m_bin = std::string(bin ? bin : ".") + "/bin/";
        const std::string p = "10." + std::to_string(net) + ".0.";
        m_servers = p + "1," + p + "3," + p + "4";
    }
    ~Fleet() { stop(); }
    Fleet(const Fleet&) = delete;
    Fleet& operator=(const Fleet&) = delete;

    // The server stand-in and the P2P library's start: VXP2P_Initialize with the stand-in's
    // servers for any prefix and for "VXL", or, given the program's own start (ZQ_Camera::initSDK),
    // that start with the deployment's variables (LUMIVANT_P2P_INIT_QUOR and _CAMERA) naming the
    // stand-in, for device IDs "QUOR-..." and "CAMERA-...". False when either fails.
    bool start(int (*programStart)() = nullptr)
    {
        const std::string p = "10." + std::to_string(m_net) + ".0.";
        std::vector<std::string> args{m_bin + "p2p-server", "--server", p + "1", "--server", p + "3",
                                      "--server", p + "4", "--key", kKey};
        args.insert(args.end(), m_serverOptions.begin(), m_serverOptions.end());
        pinned(&args);
        m_server = std::make_unique<Child>(args, std::vector<std::string>{}, file("p2p-server.out"));
        if (!m_server->said("ready", kStartMs))
            return fail("p2p-server did not start: " + m_server->err());
        char encoded[256] = {0};
        if (VIRU_EncodeString(m_servers.c_str(), encoded, sizeof encoded) <= 0)
            return fail("cannot encode the init string of " + m_servers);
        int result = -1;
        if (programStart != nullptr) {
            setenv("LUMIVANT_P2P_INIT_QUOR", encoded, 1);
            setenv("LUMIVANT_P2P_INIT_CAMERA", encoded, 1);
            result = programStart();
        } else {
            VXP2P_INIT_STR rec[2];
            memset(rec, 0, sizeof(rec));
            static_assert(sizeof(rec[0].initString) == sizeof(encoded), "one init string");
            memcpy(rec[0].initString, encoded, sizeof(encoded));
            rec[1] = rec[0];
            strcpy(rec[1].prefix, "VXL");
            result = VXP2P_Initialize(rec, 2);
        }
        m_started = true;  // a failed start is undone as well
        if (result != 0)
            return fail("the P2P library did not start: " + std::to_string(result));
        return true;
    }
    void stop()
    {
        clearCams();
        if (m_started) {
            VXP2P_DeInitialize();
            m_started = false;
        }
        if (m_server) {
            m_server->stop(SIGTERM, 3000);
            m_server.reset();
        }
    }

    // A P2P camsim under did: the fleet's options, then extra, then the device ID; settings are
    // more lines of its settings file.
    Camsim* addP2P(const std::string& did, std::vector<std::string> extra = {}, const std::string& settings = {})
    {
        auto c = std::make_unique<Camsim>();
        c->did = did;
        return add(std::move(c), did, std::move(extra), settings);
    }

    // An address-mode camsim on 127.0.0.1 and a port the system picks.
    Camsim* addAddress(std::vector<std::string> extra = {}, const std::string& settings = {})
    {
        auto c = std::make_unique<Camsim>();
        c->p2p = false;
        c->did = "127.0.0.1";
        return add(std::move(c), "addr" + std::to_string(m_named++), std::move(extra), settings);
    }

    // Starts a camsim of the fleet again (after it was stopped or killed), with the same files,
    // video and options, or with other options of its own. An address-mode camera gets a new port.
    bool restart(Camsim* c) { return launch(*c); }
    bool restart(Camsim* c, std::vector<std::string> extra)
    {
        c->extra = std::move(extra);
        return launch(*c);
    }

    // Stops every camsim of the fleet, all at once (the server stand-in and the library stay).
    void clearCams()
    {
        for (const auto& c : m_cams)
            if (c->child && c->child->pid() > 0)
                kill(c->child->pid(), SIGTERM);
        for (const auto& c : m_cams)
            if (c->child)
                c->child->stop(SIGTERM, 3000);
        m_cams.clear();
    }

    // The SQL that stores a camera in tab_device under a group, with a name.
    static std::string row(const Camsim& c, int group, const std::string& name, int devType = 0, int channels = 1)
    {
        return "insert into tab_device(name,did,port,user,pwd,dev_type,isp2p,isbrand,video_reso,ispush,dev_group_id,"
               "dev_max_chan_num,reserve1,reserve2) values('" + name + "','" + c.did + "',"
               + std::to_string(c.p2p ? 80 : c.port) + ",'admin','" + kPassword + "'," + std::to_string(devType) + ","
               + (c.p2p ? "1" : "0") + ",1,2,0," + std::to_string(group) + "," + std::to_string(channels) + ",0,0);";
    }

    std::string file(const std::string& name) const { return m_dir.file(name); }
    const std::string& dir() const { return m_dir.path(); }
    const std::string& servers() const { return m_servers; }
    const std::vector<std::unique_ptr<Camsim>>& cams() const { return m_cams; }
    // Why the last start failed.
    const std::string& error() const { return m_error; }

    // Every P2P camsim started after this sends this H.264 file as its live video.
    void setVideo(const std::string& path) { m_video = path; }
    // The options every camsim started after this gets before its own (default: the test card at
    // 10 fps, 2 s long, which keeps a fleet light).
    void setCamsimOptions(std::vector<std::string> options) { m_options = std::move(options); }
    // More options of the server stand-in (before start; --silent: it answers nothing, for
    // cameras found on the LAN alone).
    void setServerOptions(std::vector<std::string> options) { m_serverOptions = std::move(options); }
    // The server stand-in and every camsim started after this run on these cores alone, a list as
    // taskset takes it ("1" or "6-7"; empty: wherever the system puts them).
    void setCamsimCpus(const std::string& cpus) { m_cpus = cpus; }

private:
    Camsim* add(std::unique_ptr<Camsim> c, const std::string& name, std::vector<std::string> extra,
                const std::string& settings)
    {
        c->logFile = file(name + ".log");
        c->settingsFile = file(name + ".conf");
        c->errFile = file(name + ".err");
        c->extra = std::move(extra);
        c->video = c->p2p ? m_video : std::string();  // address mode streams its own card over RTSP
        lvtest::CamsimProcess::writeSettings(c->settingsFile, kPassword, settings);
        std::ofstream(c->logFile, std::ios::trunc).flush();
        if (!launch(*c))
            return nullptr;
        m_cams.push_back(std::move(c));
        return m_cams.back().get();
    }

    bool launch(Camsim& c)
    {
        lvtest::CamsimConfig k;
        k.did = c.p2p ? c.did : std::string();
        k.servers = m_servers;
        k.settings = c.settingsFile;
        k.log = c.logFile;
        k.err = c.errFile;
        k.options = m_options;
        if (!c.video.empty())
            k.options.insert(k.options.end(), {"--video", c.video});
        k.options.insert(k.options.end(), c.extra.begin(), c.extra.end());
        pinned(&k.launcher);
        k.password = kPassword;
        k.loginKey = kKey;
        k.startMs = kStartMs;
        if (!c.child)
            c.child = std::make_unique<lvtest::CamsimProcess>();
        if (!c.child->start(std::move(k)))
            return fail(c.child->why());
        c.port = c.child->port();
        return true;
    }

    // taskset execs the program in its own process, so every thread of it starts on those cores.
    void pinned(std::vector<std::string>* args) const
    {
        if (!m_cpus.empty())
            args->insert(args->begin(), {"/usr/bin/taskset", "-c", m_cpus});
    }

    bool fail(const std::string& why)
    {
        m_error = why;
        fprintf(stderr, "camsim fleet: %s\n", why.c_str());
        return false;
    }

    int m_net;
    int m_named = 0;
    std::string m_bin, m_servers, m_video, m_cpus, m_error;
    std::vector<std::string> m_options{"--fps", "10", "--video-seconds", "2"};
    std::vector<std::string> m_serverOptions;
    lvtest::TempDir m_dir{"lv-fleet"};
    std::unique_ptr<Child> m_server;
    bool m_started = false;
    std::vector<std::unique_ptr<Camsim>> m_cams;
};

// A small H.264 clip made with FFmpeg (x264, no B-frames, a delimiter before each picture), so
// camsim does not run the encoder once per camera.
inline bool makeClip(const std::string& path)
{
    const std::string cmd = "ffmpeg -nostdin -y -loglevel error -f lavfi -i testsrc=size=160x120:rate=10 -t 2 "
                            "-c:v libx264 -bf 0 -g 10 -pix_fmt yuv420p -bsf:v h264_metadata=aud=insert -f h264 '"
                            + path + "'";
    return system(cmd.c_str()) == 0;
}

// Reads a recording with ffprobe: its number of video frames (-1 when it does not read) and, when
// asked, the video codec's name.
inline int videoFrames(const std::string& path, std::string* codec = nullptr)
{
    const std::string cmd = "ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                            "stream=codec_name,nb_read_frames -of csv=p=0 '" + path + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    char line[256] = {0};
    if (!pipe || fgets(line, sizeof line, pipe.get()) == nullptr)
        return -1;
    char name[32] = {0};
    int frames = -1;
    if (sscanf(line, "%31[^,],%d", name, &frames) != 2)
        return -1;
    if (codec != nullptr)
        *codec = name;
    return frames;
}

}  // namespace fleet

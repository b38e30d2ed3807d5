#pragma once
// A fleet of camsim cameras for the device manager's end-to-end tests and its soak, in the test's
// own network namespace: the P2P server stand-in, P2P cameras (camsim with a device ID each) and
// cameras reached by address (camsim's address mode on 127.0.0.1, one port each), every one with
// its own settings file and request log; and the rows that store them in the hub's database.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "P2PServerSim.h"
#include "TestSupport.h"
#include "devicesdk/channel/VXP2P_API.h"
#include "devicesdk_channel/ChannelE2E.h"
#include "p2p/ViruApi.h"

namespace fleet {

using chtest::Child;
using p2ptest::addr;

constexpr const char* kKey = "device-login-key";
constexpr const char* kPassword = "fleet-secret";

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
    std::unique_ptr<Child> child;
    std::string log;   // its request log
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

    // The server stand-in and the P2P library's start with the "VXL" prefix. False when either fails.
    bool start()
    {
        P2PServerOptions o;
        const std::string p = "10." + std::to_string(m_net) + ".0.";
        o.servers = {addr(p + "1", 32100), addr(p + "3", 32100), addr(p + "4", 32100)};
        o.loginKey = kKey;
        m_sim = std::make_unique<P2PServerSim>(o);
        if (m_sim->start() != 0)
            return false;
        VXP2P_INIT_STR rec[2];
        memset(rec, 0, sizeof(rec));
        if (VIRU_EncodeString(m_servers.c_str(), rec[0].initString, sizeof(rec[0].initString)) <= 0)
            return false;
        rec[1] = rec[0];
        strcpy(rec[1].prefix, "VXL");
        return VXP2P_Initialize(rec, 2) == 0;
    }
    void stop()
    {
        m_cams.clear();
        if (m_sim) {
            VXP2P_DeInitialize();
            m_sim->stop();
            m_sim.reset();
        }
    }

    // A P2P camsim under did; extra options before the device ID. Starting takes seconds on a
    // loaded machine under the sanitizers; the waits end as soon as it listens.
    Camsim* addP2P(const std::string& did, std::vector<std::string> extra = {})
    {
        auto c = std::make_unique<Camsim>();
        c->did = did;
        c->log = file(did + ".log");
        writeSettings(did + ".conf");
        std::vector<std::string> args = {m_bin + "camsim", "-s", m_servers, "--settings", file(did + ".conf"),
                                         "--log", c->log, "-t", "600", "--fps", "10", "--video-seconds", "2"};
        if (!m_video.empty())
            args.insert(args.end(), {"--video", m_video});
        args.insert(args.end(), extra.begin(), extra.end());
        args.push_back(did);
        c->child = std::make_unique<Child>(args, env(), file(did + ".err"));
        if (!c->child->said("listening as", 20000)) {
            ADD_FAILURE() << "camsim " << did << ": " << c->child->err();
            return nullptr;
        }
        m_cams.push_back(std::move(c));
        return m_cams.back().get();
    }

    // An address-mode camsim on 127.0.0.1 and a port the system picks.
    Camsim* addAddress(std::vector<std::string> extra = {})
    {
        auto c = std::make_unique<Camsim>();
        c->p2p = false;
        c->did = "127.0.0.1";
        const std::string name = "addr" + std::to_string(m_cams.size());
        c->log = file(name + ".log");
        writeSettings(name + ".conf");
        std::vector<std::string> args = {m_bin + "camsim", "--address", "127.0.0.1:0", "--settings",
                                         file(name + ".conf"), "--log", c->log, "--fps", "10", "--video-seconds", "2"};
        args.insert(args.end(), extra.begin(), extra.end());
        c->child = std::make_unique<Child>(args, env(), file(name + ".err"));
        if (!c->child->said("address mode on", 20000)) {
            ADD_FAILURE() << "camsim " << name << ": " << c->child->err();
            return nullptr;
        }
        std::smatch m;
        const std::string err = c->child->err();
        if (!std::regex_search(err, m, std::regex("address mode on 127\\.0\\.0\\.1:([0-9]+)"))) {
            ADD_FAILURE() << "camsim " << name << " named no port: " << err;
            return nullptr;
        }
        c->port = std::stoi(m[1]);
        m_cams.push_back(std::move(c));
        return m_cams.back().get();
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
    const std::vector<std::unique_ptr<Camsim>>& cams() const { return m_cams; }
    // Every camsim started after this sends this H.264 file as its live video.
    void setVideo(const std::string& path) { m_video = path; }

private:
    void writeSettings(const std::string& name)
    {
        std::ofstream f(file(name));
        f << "user3_name=admin\nuser3_pwd=" << kPassword << "\n";
    }
    static std::vector<std::string> env()
    {
        return {std::string("LV_P2P_LOGIN_KEY=") + kKey, std::string("CAMSIM_PASSWORD=") + kPassword};
    }

    int m_net;
    std::string m_bin, m_servers, m_video;
    lvtest::TempDir m_dir{"lv-fleet"};
    std::unique_ptr<P2PServerSim> m_sim;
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

#pragma once
// The fixture of every camera settings window's tests (remote settings, alarm settings, e-mail,
// FTP, motion areas). Use:
//
//   constexpr int kNet = <a free namespace number>;
//   const bool gInNamespace = p2ptest::enterNamespace(kNet);   // before any thread starts
//   class MyPage : public settingstest::SettingsFixture {
//   protected:
//       static void SetUpTestSuite() { startSuite(gInNamespace, kNet); }
//       static void TearDownTestSuite() { stopSuite(); }
//   };
//   TEST_F(MyPage, Case) {
//       for (const Row& r : rows) {
//           useCamera(settingstest::Path::P2PSeries5, "tz=-3600\n");  // camsim reset, camera at 11
//           ZQ_DAS_XxxWnd page(camera());          // the window under test
//           ASSERT_TRUE(waitLog("get_params.cgi")); // exact requests camsim logged since the reset
//           ...  ui.tipTexts(), timers.advance(300), waitServing(...), requests()
//       }
//   }
//
// It builds on camtest::CameraE2E (m_cam, m_rx, getReply/setAction, waitLogCount over the current
// camsim's request log, setting(), waitInside) and fleet::Fleet: one camsim per path for the whole
// suite in the test's network namespace (P2P cameras found on the LAN; address mode on 127.0.0.1),
// each given its series by its model (P2P: the product family, whose letter the camera maps to
// its series; address devices: the fixed letter of the address library). useCamera() resets that
// camsim to its base settings plus the row's (camsim reads its file again on SIGHUP, so its
// sessions stay) and makes a fresh camera connected to it, waited for until status 11 and its
// version answer. Window tips and boxes go to a recorder (ui), the windows' delays run on the
// stepped clock (timers), which is also the frame's monotonic clock. Every wait serves the event
// loop: a sleeping user-interface thread would hold the device library's thread in its blocking
// delivery.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CamsimFleet.h"
#include "SteppedTimers.h"
#include "WidgetTestEnv.h"
#include "camera/CameraE2E.h"
#include "camera/CameraTestUtil.h"
#include "enrolment/DialogTestSupport.h"
#include "p2p_common/NetNs.h"
#include "remotesettings/ZQ_SettingsFrame.h"

namespace settingstest {

enum class Path {
    P2PSeries5,  // product family 58xx: model letter X
    P2PSeries4,  // product family 4D05: model letter M
    Address,     // camsim's address mode: the address library's one letter (series 5)
    P2PSeries1,  // product family 0100: model letter A (the device layer reboots after a Wi-Fi set)
};

struct PathInfo {
    Path path;
    const char* name;
    const char* family;  // P2P only
    int series;
    const char* did;     // P2P only
};

inline const PathInfo& info(Path p)
{
    static const PathInfo kPaths[] = {
        {Path::P2PSeries5, "p2p-series5", "5805", 5, "CAMERA-471001-SETXA"},
        {Path::P2PSeries4, "p2p-series4", "4D05", 4, "CAMERA-471002-SETMA"},
        {Path::Address, "address", nullptr, 5, nullptr},
        {Path::P2PSeries1, "p2p-series1", "0100", 1, "CAMERA-471003-SETAA"},
    };
    for (const PathInfo& i : kPaths)
        if (i.path == p)
            return i;
    return kPaths[0];
}

// What every camsim of the suite answers before a row adds its own lines: three version texts
// and the MAC the device pages show.
inline std::string baseSettings()
{
    return "user3_name=admin\nuser3_pwd=" + std::string(fleet::kPassword)
           + "\nfwp2p_app_ver=1.0.17.2\nfwp2p_app_buildtime=2026-12-01 10:20:30\nfwddns_app_ver=48.2.1.7\n"
             "mac=00:1A:2B:3C:4D:5E\nlanip4=192.168.1.64\nwanip4=203.0.113.7\n";
}

// The settings state of the path's test camera, tests/remotesettings/camsim/<name>.conf: one
// state of every record the settings windows read (Wi-Fi and a scan list, camera parameters with
// the OSD flags, name, mains and volumes, SD card, the whole alarm record, mail with its extension
// level, FTP, users, resolutions; the model that gives the series is the path's). Rows pass it to
// useCamera, with their own lines after it (a later line wins). Empty, with a failure, when the
// file cannot be read.
inline std::string fixtureSettings(Path p)
{
    // The source tree CTest names, else this header's folder (the compiler names it from the build
    // folder).
    const char* source = std::getenv("LV_SOURCE_DIR");
    const QString dir = source != nullptr
                            ? QString::fromLocal8Bit(source) + QStringLiteral("/tests/remotesettings")
                            : QFileInfo(QDir(widgettest::binaryDir()), QStringLiteral(__FILE__)).absolutePath();
    const QString file = dir + QStringLiteral("/camsim/") + QLatin1String(info(p).name) + QStringLiteral(".conf");
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.toStdString();
        return std::string();
    }
    return f.readAll().toStdString();
}

// Aborts the test program when a step does not return within its bound (a deadlock would
// otherwise hang the run until CTest's time-out, without saying where).
class Watchdog {
public:
    Watchdog(const char* what, int seconds) : m_thread([this, what, seconds] {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_finished; })) {
            fprintf(stderr, "watchdog: %s did not return within %d s\n", what, seconds);
            std::abort();
        }
    }) {}
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

class SettingsFixture : public camtest::CameraE2E {
protected:
    static constexpr int kEnglish = 1;  // ZQ_AppManager's language index of language_english.qm
    // Call from SetUpTestSuite: the server stand-in and the P2P library for the suite. camsimOptions
    // go to every camsim of the suite after the fixture's own (a snapshot file, for example).
    static void startSuite(bool inNamespace, int net, const std::vector<std::string>& camsimOptions = {})
    {
        s_inNamespace = inNamespace;
        if (!inNamespace)
            return;
        // English, the one language that ships (the installed database's), as the program installs
        // it at start: the windows show their translated texts (the zone names are keys otherwise).
        ZQ_AppManager::Instance()->setLanguage(kEnglish);
        s_fleet = new fleet::Fleet(net);
        std::vector<std::string> options{"--lan-only", "--fps", "10", "--video-seconds", "2"};
        options.insert(options.end(), camsimOptions.begin(), camsimOptions.end());
        s_fleet->setCamsimOptions(options);
        s_started = s_fleet->start(&ZQ_Camera::initSDK);
    }
    static void stopSuite()
    {
        s_sims.clear();
        delete s_fleet;
        s_fleet = nullptr;
    }

    void SetUp() override
    {
        if (!s_inNamespace)
            LV_SKIP_OR_FAIL("cannot build the network namespace here");
        ASSERT_TRUE(s_started) << s_fleet->error();
        ZQ_SettingsFrame::setTimerSource(&timers);
        ZQ_SettingsFrame::setClock([this] { return timers.now(); });
    }
    void TearDown() override
    {
        dropCamera();
        ZQ_SettingsFrame::setTimerSource(nullptr);
        ZQ_SettingsFrame::setClock(nullptr);
    }

    // camsim of the path reset to the base settings plus `settings`, and a fresh camera connected
    // to it (status 11, its version answer in). False (with a failure) when any step fails.
    bool useCamera(Path p, const std::string& settings = std::string())
    {
        dropCamera();
        m_sim = sim(p);
        if (m_sim == nullptr)
            return false;
        m_path = p;
        m_requestLog = m_sim->logFile;
        m_settingsFile = m_sim->settingsFile;
        if (!resetCamsim(settings))
            return false;
        const PathInfo& i = info(p);
        ZQ_DeviceInfo dev = m_sim->p2p ? camtest::p2pDevice(QString::fromStdString(m_sim->did), "admin", fleet::kPassword)
                                       : camtest::addressDevice("127.0.0.1", m_sim->port, "admin", fleet::kPassword);
        dev.name = QString::fromLatin1(i.name);
        m_cam = std::make_unique<camtest::TestCamera>(dev);
        m_rx = std::make_unique<camtest::Receiver>(m_cam.get());
        if (m_cam->connectToDevice() != 1) {
            ADD_FAILURE() << "the connect of " << i.name << " did not start";
            return false;
        }
        if (!waitServing([&] { return m_cam->isConnectOK() && m_rx->msgs(VXP2P_MSG_GET_DEVICE_VERSION_RESP).size() > 0; },
                         30000)) {
            ADD_FAILURE() << i.name << " not connected with its version answer: status "
                          << m_cam->getStatus(CAMERA_STATUS_CONNECT) << "\n" << m_sim->output();
            return false;
        }
        if (m_cam->cameraSeriesType() != i.series) {
            ADD_FAILURE() << i.name << " reads as series " << m_cam->cameraSeriesType() << ", not " << i.series;
            return false;
        }
        // The P2P library asks once for a snapshot after its login; it may reach camsim's log
        // after the version answer, so it is waited for here and not counted by the test.
        if (m_sim->p2p && !waitLog("snapshot.cgi")) {
            ADD_FAILURE() << i.name << ": the snapshot after the login never reached camsim\n" << requestText();
            return false;
        }
        markLog();
        return true;
    }
    ZQ_Camera* camera() const { return m_cam.get(); }
    fleet::Camsim* camsim() const { return m_sim; }
    // Sends a get action and waits for its reply: the reply as its record (zero, with a failure,
    // when it is not of the record's size).
    template <typename T>
    T getRecord(int action, int replyId)
    {
        T rec{};
        const std::string bytes = getReply(action, replyId);
        EXPECT_EQ(bytes.size(), sizeof rec) << replyId;
        if (bytes.size() == sizeof rec)
            std::memcpy(&rec, bytes.data(), sizeof rec);
        return rec;
    }

    // camsim's settings again: the base, then `settings`; its sessions stay. Marks the log.
    bool resetCamsim(const std::string& settings = std::string())
    {
        const size_t before = countIn(m_sim->output(), "settings reloaded");
        std::ofstream(m_sim->settingsFile, std::ios::trunc) << baseSettings() << settings;
        if (m_sim->child == nullptr || kill(m_sim->child->pid(), SIGHUP) != 0
            || !waitServing([&] { return countIn(m_sim->output(), "settings reloaded") > before; }, 10000)) {
            ADD_FAILURE() << "camsim did not read its settings again\n" << m_sim->output();
            return false;
        }
        markLog();
        return true;
    }
    // Stops the current camsim (the camera loses its device); the next useCamera starts it again.
    void stopCamsim()
    {
        if (m_sim != nullptr && m_sim->child != nullptr)
            m_sim->child->stop(SIGTERM, 3000);
        s_stopped[m_path] = true;
    }

    // The request lines camsim logged since the last reset or markLog(), in order.
    std::vector<std::string> requests() const
    {
        std::vector<std::string> out;
        const std::vector<std::string> all = chtest::fileLines(m_requestLog);
        for (size_t i = m_logMark; i < all.size(); ++i)
            out.push_back(all[i]);
        return out;
    }
    std::string requestText() const
    {
        std::string t;
        for (const std::string& l : requests())
            t += l + "\n";
        return t;
    }
    void markLog() { m_logMark = chtest::fileLines(m_requestLog).size(); }
    // Waits (serving events) until n request lines since the mark hold `part`.
    bool waitLog(const std::string& part, size_t n = 1, int ms = 10000)
    {
        return waitServing([&] { return countLines(part) >= n; }, ms);
    }
    size_t countLines(const std::string& part) const
    {
        size_t n = 0;
        for (const std::string& l : requests())
            n += l.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    // Whether a request line since the mark starts with `request` (what follows it is the login).
    bool logged(const std::string& request) const
    {
        for (const std::string& l : requests())
            if (l.compare(0, request.size(), request) == 0)
                return true;
        return false;
    }
    // Waits (serving events) until a tip of that text has been shown.
    bool waitTip(const QString& text)
    {
        return waitServing([&] {
            for (const QString& t : ui.tipTexts())
                if (t == text)
                    return true;
            return false;
        });
    }

    template <typename Pred>
    static bool waitServing(Pred done, int ms = 10000)
    {
        return fleet::waitServing(done, ms);
    }
    // Waits until the camera has delivered `id` n more times than `before` (as the fixture's
    // receiver counts them).
    bool waitMsg(int id, size_t before, size_t n = 1)
    {
        return waitServing([&] { return m_rx->msgs(id).size() >= before + n; }, 15000);
    }
    // Serves events and runs the pages' delayed redraws until the condition holds.
    template <typename Pred>
    bool waitRedrawn(Pred shown)
    {
        return waitServing(
            [&] {
                step(ZQ_SettingsFrame::kRedrawDelayMs);
                return shown();
            },
            20000);
    }
    // Moves the stepped clock on and serves what the timers queued.
    void step(int ms)
    {
        timers.advance(ms);
        QCoreApplication::processEvents();
    }

    dlgtest::RecordedUi ui;
    lvtest::SteppedTimers timers;

private:
    static size_t countIn(const std::string& text, const std::string& part)
    {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
    fleet::Camsim* sim(Path p)
    {
        auto it = s_sims.find(p);
        if (it != s_sims.end()) {
            if (s_stopped[p]) {
                s_stopped[p] = false;
                // The fleet reads only the new camsim's start line (a SIGHUP sent before the new
                // one set its handler would end it).
                if (!s_fleet->restart(it->second)) {
                    ADD_FAILURE() << s_fleet->error();
                    return nullptr;
                }
            }
            return it->second;
        }
        const PathInfo& i = info(p);
        fleet::Camsim* c = i.family != nullptr ? s_fleet->addP2P(i.did, {"--family", i.family}, baseSettings())
                                               : s_fleet->addAddress({}, baseSettings());
        if (c == nullptr) {
            ADD_FAILURE() << s_fleet->error();
            return nullptr;
        }
        s_sims[p] = c;
        return c;
    }
    void dropCamera()
    {
        m_rx.reset();
        m_cam.reset();
    }

    static inline bool s_inNamespace = false;
    static inline bool s_started = false;
    static inline fleet::Fleet* s_fleet = nullptr;
    static inline std::map<Path, fleet::Camsim*> s_sims;
    static inline std::map<Path, bool> s_stopped;
    fleet::Camsim* m_sim = nullptr;
    Path m_path = Path::P2PSeries5;
    size_t m_logMark = 0;
};

}  // namespace settingstest

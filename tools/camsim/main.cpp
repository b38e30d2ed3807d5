// camsim: the project's camera simulator. See CamOptions.cpp (or `camsim --help`) for every option.
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "AddressFrontEnd.h"
#include "CamOptions.h"
#include "CamSettings.h"
#include "LanAnswer.h"
#include "MediaStreams.h"
#include "P2PFrontEnd.h"
#include "RequestLog.h"
#include "SnapshotPicture.h"
#include "p2p/ViruApi.h"

namespace {
std::atomic<bool> gStop{false};
void onSignal(int) { gStop = true; }

// Reads the settings file again on SIGHUP (a test resets the camera between cases without a
// restart, which would drop its sessions) and says so on standard error once it is done. SIGHUP is
// blocked in every thread (main blocks it before any thread starts) and taken here alone, with a
// bounded wait, so no other thread's state decides when it is seen.
class SettingsReloader {
public:
    // reloadMore: what else is read again (the snapshot); false when that failed.
    SettingsReloader(CamSettings& settings, std::string pwd, std::function<bool()> reloadMore)
        : m_thread([this, &settings, pwd, reloadMore] {
        sigset_t hup;
        sigemptyset(&hup);
        sigaddset(&hup, SIGHUP);
        const timespec tick{0, 20 * 1000 * 1000};
        while (!m_done) {
            if (sigtimedwait(&hup, nullptr, &tick) != SIGHUP)
                continue;
            bool ok = settings.load(pwd);
            ok = (reloadMore ? reloadMore() : true) && ok;
            fprintf(stderr, ok ? "camsim: settings reloaded\n" : "camsim: settings not reloaded\n");
        }
    }) {}
    ~SettingsReloader()
    {
        m_done = true;
        m_thread.join();
    }
    // Call first in main: every thread started later inherits the blocked SIGHUP.
    static void blockInEveryThread()
    {
        sigset_t hup;
        sigemptyset(&hup);
        sigaddset(&hup, SIGHUP);
        pthread_sigmask(SIG_BLOCK, &hup, nullptr);
    }

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};
}  // namespace

int main(int argc, char** argv)
{
    SettingsReloader::blockInEveryThread();
    CamOptions o;
    const int parsed = ParseCamOptions(argc, argv, &o);
    if (parsed == 1)
        return 0;
    if (parsed != 0)
        return 2;

    // A P2P answer's head counts its bytes in 16 bits; HTTP carries any size.
    const size_t snapshotMax = o.address.enabled ? size_t(64) << 20 : 0xFFFF;
    const auto loadSnapshot = [&o, snapshotMax] {
        std::string error, jpeg;
        if (!MakeSnapshotJpeg(o.snapshotPath, o.videoWidth, o.videoHeight, snapshotMax, &jpeg, &error,
                              o.snapshotAnyBytes)) {
            fprintf(stderr, "camsim: %s\n", error.c_str());
            return false;
        }
        o.snapshot->set(std::move(jpeg));
        return true;
    };
    if (!loadSnapshot())
        return 1;

    const char* pwd = getenv("CAMSIM_PASSWORD");
    CamSettings settings(o.settingsPath);
    if (!settings.load(pwd ? pwd : "")) {
        fprintf(stderr, "camsim: cannot use the settings file %s\n", o.settingsPath.c_str());
        return 1;
    }
    RequestLog log;
    log.setTimes(o.logTimes);
    if (!log.open(o.logPath)) {
        fprintf(stderr, "camsim: cannot open the request log %s\n", o.logPath.c_str());
        return 1;
    }

    struct sigaction sa;
    memset(&sa, 0, sizeof(sa));
    sa.sa_handler = onSignal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    signal(SIGPIPE, SIG_IGN);
    InstallAlarmSignal();
    // Only a snapshot read from a file can change.
    SettingsReloader reloader(settings, pwd ? pwd : "",
                              o.snapshotPath.empty() ? std::function<bool()>() : std::function<bool()>(loadSnapshot));

    if (o.address.enabled) {
        o.address.videoWidth = o.videoWidth;
        o.address.videoHeight = o.videoHeight;
        o.address.sdDir = o.sdDir;
        o.address.fps = o.fps;
        o.address.snapshot = o.snapshot;
        return RunAddressMode(o.address, settings, log, gStop);
    }

    VIRU_Initialize(o.initString.c_str());
    VIRU_SetLoginKey(getenv("LV_P2P_LOGIN_KEY"));

    // A signal breaks the listen; the sessions notice the stop flag within 100 ms.
    std::atomic<bool> finished{false};
    std::thread watcher([&] {
        while (!finished) {
            if (gStop)
                VIRU_Listen_Break();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    fprintf(stderr, "camsim: listening as %s (family %04X)\n", o.did.c_str(), unsigned(o.family));
    LanAnswer lanAnswer;
    if (o.lanAnswer && !lanAnswer.start(o.did, "camsim", 80)) {
        fprintf(stderr, "camsim: cannot bind UDP 8600 for the LAN search answer\n");
        finished = true;
        watcher.join();
        VIRU_DeInitialize();
        return 1;
    }
    P2PFrontEnd p2p(o, settings, log);
    const int status = p2p.run(gStop);
    lanAnswer.stop();
    finished = true;
    watcher.join();
    VIRU_DeInitialize();
    return status;
}

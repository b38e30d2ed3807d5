// Save without touching anything leaves the camera as it was: every settings window that sends a
// whole record or its own fields back (alarm, Wi-Fi, the three Saves of the other-settings page, SD
// card, e-mail, FTP, users) is opened on a camsim camera holding the fixture's state, waited for
// until it shows what it read, and saved untouched. camsim's settings state (its settings file,
// every key) afterwards equals the state before, for each P2P family camsim serves (58xx with
// its extension levels 2 and 1, 4Dxx, 0100) and for the address path. A value the device layer sends back changed on purpose is named
// in the table of expected changes, with its reason.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest/QTest>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "alarmsettings/ZQ_DeviceAlarmSetDlg.h"
#include "alarmsettings/ZQ_EmailSetDlg.h"
#include "alarmsettings/ZQ_FTPSetDlg.h"
#include "remotesettings/PageTestSupport.h"
#include "remotesettings/SettingsFixture.h"
#include "remotesettings/ZQ_DeviceAdvanceSetDlg.h"
#include "remotesettings/ZQ_DAS_OtherSetWnd.h"
#include "remotesettings/ZQ_DAS_SDCardSetWnd.h"
#include "remotesettings/ZQ_DAS_UserSetWnd.h"
#include "remotesettings/ZQ_DAS_WiFiSetWnd.h"

using dlgtest::field;
using settingstest::Path;

namespace {

constexpr int kNet = 213;
const bool gInNamespace = p2ptest::enterNamespace(kNet);

enum class Win { Alarm, WiFi, OSD, Audio, Mains, SDCard, Mail, FTP, Users };

const char* name(Win w)
{
    switch (w) {
    case Win::Alarm: return "alarm";
    case Win::WiFi: return "wifi";
    case Win::OSD: return "osd";
    case Win::Audio: return "audio";
    case Win::Mains: return "mains";
    case Win::SDCard: return "sdcard";
    case Win::Mail: return "mail";
    case Win::FTP: return "ftp";
    case Win::Users: return "users";
    }
    return "?";
}

using State = std::map<std::string, std::string>;

// A key whose value an untouched Save changes on purpose: the path, the window, the key, the value
// it then has, and why.
struct Changed {
    Path path;
    Win win;
    const char* key;
    const char* after;
    const char* why;
};

const Changed kOnPurpose[] = {
    // Family 0100 has no FTP-snapshot field: its upload interval carries the switch, sent as 10
    // seconds while the switch is on.
    {Path::P2PSeries1, Win::Alarm, "alarm_upload_interval", "10", "family 0100: the FTP-snapshot switch as 10 s"},
};

class UntouchedSave : public settingstest::SettingsFixture {
protected:
    static void SetUpTestSuite() { startSuite(gInNamespace, kNet); }
    static void TearDownTestSuite() { stopSuite(); }

    // camsim's settings state as camsim reads it: the last line of a key wins; comments are none.
    State state() const
    {
        State s;
        std::ifstream in(camsim()->settingsFile);
        for (std::string l; std::getline(in, l);) {
            const size_t eq = l.find('=');
            if (l.empty() || l[0] == '#' || eq == std::string::npos)
                continue;
            s[l.substr(0, eq)] = l.substr(eq + 1);
        }
        return s;
    }
    size_t answers(std::initializer_list<int> ids) const
    {
        size_t n = 0;
        for (int id : ids)
            n += m_rx->msgs(id).size();
        return n;
    }
    // Waits for the window's Save to come on and the redraw of what it read to run.
    bool waitEnabled(QWidget& w, const char* save)
    {
        QPushButton* b = field<QPushButton>(w, save);
        const bool on = waitServing(
            [&] {
                step(ZQ_SettingsFrame::kRedrawDelayMs);
                return b->isEnabled();
            },
            20000);
        step(ZQ_SettingsFrame::kRedrawDelayMs);
        QCoreApplication::processEvents();
        return on;
    }

    // Opens the window, saves it untouched and waits for the camera's answer to the set; false
    // (with a failure) when the window never showed what it read or no answer came. hidden: the
    // window's Save is not shown for this camera, and nothing was pressed.
    bool openAndSave(Win win, std::string* sentNothing, bool* hidden)
    {
        const std::initializer_list<int> setIds = {
            VXP2P_MSG_SET_ALARM_INFO_RESP,   VXP2P_MSG_SET_CURRENT_WIFI_RESP, VXP2P_MSG_SET_CAMERA_PARAM_RESP,
            VXP2P_MSG_SET_SDCARD_REC_PARAM_RESP, VXP2P_MSG_SET_EMAIL_INFO_RESP, VXP2P_MSG_SET_FTP_INFO_RESP,
            VXP2P_MSG_SET_USER_INFO_RESP,    VXP2P_MSG_SET_USER_INFO2_RESP};
        std::unique_ptr<QWidget> w;
        std::unique_ptr<ZQ_DeviceAdvanceSetDlg> dlg;
        const char* save = nullptr;
        switch (win) {
        case Win::Alarm:
            w = std::make_unique<ZQ_DeviceAlarmSetDlg>(camera(), nullptr);
            save = "pushButton_save";
            break;
        case Win::WiFi:
            w = std::make_unique<ZQ_DAS_WiFiSetWnd>(camera());
            save = "pushButton_save_p2p";
            break;
        case Win::OSD:
        case Win::Audio:
        case Win::Mains:
            // The page shows the camera's stored parameters, which the camera asks for on connecting.
            if (!waitServing([&] { return camera()->isReplyFilled(VXP2P_MSG_GET_CAMERA_PARAM_RESP); }, 15000)) {
                ADD_FAILURE() << "no camera parameters\n" << requestText();
                return false;
            }
            w = std::make_unique<ZQ_DAS_OtherSetWnd>(camera());
            break;
        case Win::SDCard:
            w = std::make_unique<ZQ_DAS_SDCardSetWnd>(camera());
            save = "pushButton_save";
            break;
        case Win::Mail:
            w = std::make_unique<ZQ_EmailSetDlg>(camera(), nullptr);
            save = "pushButton_p2p_save";
            break;
        case Win::FTP:
            w = std::make_unique<ZQ_FTPSetDlg>(camera(), nullptr);
            save = "pushButton_p2p_save";
            break;
        case Win::Users:
            // The user page asks for its list through the advanced-settings dialog that holds it.
            dlg = std::make_unique<ZQ_DeviceAdvanceSetDlg>(camera(), nullptr);
            dlg->show();
            dlg->pageStack()->setCurrentIndex(2);
            save = "pushButton_save_p2p";
            break;
        }
        if (w != nullptr)
            w->show();
        QWidget* const page = dlg != nullptr ? static_cast<QWidget*>(dlg->userPage()) : w.get();
        if (win == Win::FTP) {
            // The FTP window asks nothing when it opens; it shows what the camera holds, or what its
            // Refresh brings.
            step(ZQ_SettingsFrame::kRedrawDelayMs);
            if (!field<QPushButton>(*page, save)->isEnabled())
                pagetest::press(page, "pushButton_p2p_refresh");
        }
        if (save != nullptr && !waitEnabled(*page, save)) {
            ADD_FAILURE() << name(win) << ": Save never came on\n" << requestText();
            return false;
        }
        if (save == nullptr)
            step(ZQ_SettingsFrame::kRedrawDelayMs);
        // The audio and mains Saves of a camera that reports no volumes are hidden: nothing to press.
        const char* const shown = win == Win::Audio ? "pushButton_save_audio"
                                  : win == Win::Mains ? "pushButton_save_ac"
                                  : win == Win::OSD   ? "pushButton_save_osd"
                                                      : save;
        if (field<QPushButton>(*page, shown)->isHidden()) {
            *hidden = true;
            return true;
        }
        const size_t before = answers(setIds);
        ui.ui.tips.clear();
        markLog();
        switch (win) {
        case Win::OSD: static_cast<ZQ_DAS_OtherSetWnd*>(page)->slot_btnOSDOKClicked(); break;
        case Win::Audio: static_cast<ZQ_DAS_OtherSetWnd*>(page)->slot_btnAudioOKClicked(); break;
        case Win::Mains: static_cast<ZQ_DAS_OtherSetWnd*>(page)->slot_btnACOKClicked(); break;
        default: pagetest::press(page, save); break;
        }
        // The answer to the set, or a tip without any set request (the window sent nothing).
        const bool answered = waitServing([&] { return answers(setIds) > before || !ui.ui.tips.empty(); }, 20000);
        if (!answered) {
            ADD_FAILURE() << name(win) << ": no answer and no tip\n" << requestText();
            return false;
        }
        if (answers(setIds) == before) {
            step(1000);
            if (answers(setIds) == before) {
                sentNothing->clear();
                for (const QString& t : ui.tipTexts())
                    *sentNothing += t.toStdString() + " ";
            }
        }
        // Whatever the Save brings after its answer (a new read) comes in before the window goes.
        step(ZQ_SettingsFrame::kRedrawDelayMs);
        QCoreApplication::processEvents();
        return true;
    }
};

// Every window over every path: open, Save untouched, camsim's state unchanged but for the named
// changes on purpose.
TEST_F(UntouchedSave, StateUnchanged)
{
    struct Camera {
        Path path;
        const char* extra;  // lines after the fixture's
        const char* label;
        const char* userSet;  // the request the user page's Save sends
    };
    // Family 58xx twice: with its extension level 2 (accounts behind user messages) and 1 (accounts
    // through the parameter requests, as the other families).
    const Camera cameras[] = {
        {Path::P2PSeries5, "", "58xx ex 2", "USERMSG 326"},
        {Path::P2PSeries5, "capability=reso=2,4,6;ex=1;\n", "58xx ex 1", "set_users.cgi"},
        {Path::P2PSeries4, "", "4Dxx", "set_users.cgi"},
        {Path::P2PSeries1, "", "0100", "set_users.cgi"},
        {Path::Address, "", "address", "cmd=edituser"},
    };
    const Win wins[] = {Win::Alarm, Win::WiFi, Win::OSD, Win::Audio, Win::Mains,
                        Win::SDCard, Win::Mail, Win::FTP, Win::Users};
    for (const Camera& cam : cameras) {
        const Path p = cam.path;
        for (Win win : wins) {
            SCOPED_TRACE(std::string(cam.label) + " " + name(win));
            ASSERT_TRUE(useCamera(p, settingstest::fixtureSettings(p) + cam.extra));
            const State before = state();
            std::string sentNothing = "-";
            bool hidden = false;
            ASSERT_TRUE(openAndSave(win, &sentNothing, &hidden));
            if (hidden) {
                EXPECT_TRUE(p == Path::Address) << "only the address path hides the audio and mains Saves";
                continue;
            }
            const State after = state();
            if (win == Win::Users) {
                EXPECT_EQ(countLines(cam.userSet), 1u) << requestText();
            }
            std::map<std::string, const Changed*> expected;
            for (const Changed& c : kOnPurpose)
                if (c.path == p && c.win == win)
                    expected[c.key] = &c;
            std::set<std::string> keys;
            for (const auto& kv : before)
                keys.insert(kv.first);
            for (const auto& kv : after)
                keys.insert(kv.first);
            std::string diff;
            for (const std::string& k : keys) {
                const auto b = before.find(k), a = after.find(k);
                const std::string was = b == before.end() ? "<absent>" : b->second;
                const std::string now = a == after.end() ? "<absent>" : a->second;
                const auto e = expected.find(k);
                const std::string want = e != expected.end() ? e->second->after : was;
                if (now != want)
                    diff += "  " + k + ": " + was + " -> " + now
                            + (e != expected.end() ? " (expected " + want + ": " + e->second->why + ")" : "") + "\n";
            }
            EXPECT_TRUE(diff.empty()) << "camsim's state changed:\n" << diff << "requests:\n" << requestText();
            if (sentNothing != "-")
                ADD_FAILURE() << "the untouched Save sent nothing; tips: " << sentNothing;
        }
    }
}

}  // namespace

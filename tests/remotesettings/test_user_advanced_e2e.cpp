// The advanced-settings dialog and its user page over real cameras, through the settings fixture:
// camsim in this test's network namespace, a fresh camera per row, the dialog on the offscreen
// platform with its delays on the stepped clock. The requests camsim logged while the dialog was
// built and for each page button, screenshots of the six pages, the login user's own password
// changed (camsim's store, the device record, the next login, the dialog closing 2000 ms after
// the answer, a series-1 camera's reboot and reconnection), another account's change, and the
// dialog destroyed while camsim's answers are being delivered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest/QTest>

#include "WidgetTestEnv.h"
#include "liveview/ZQ_WatchVideoWnd.h"
#include "remotesettings/PageTestSupport.h"
#include "remotesettings/SettingsFixture.h"
#include "remotesettings/ZQ_DAS_UserSetWnd.h"
#include "remotesettings/ZQ_DeviceAdvanceSetDlg.h"

using dlgtest::field;
using settingstest::Path;

namespace {

constexpr int kNet = 187;
const bool gInNamespace = p2ptest::enterNamespace(kNet);

class Advanced : public settingstest::SettingsFixture {
protected:
    static void SetUpTestSuite() { startSuite(gInNamespace, kNet); }
    static void TearDownTestSuite() { stopSuite(); }

    // The index in the request log (since the mark) of the first line holding `part`; -1 if none.
    int firstIndex(const std::string& part) const
    {
        const std::vector<std::string> lines = requests();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(part) != std::string::npos)
                return int(i);
        return -1;
    }
    // The requests since the mark without the camera's own snapshot after its connection, which
    // may fall among a dialog's.
    std::vector<std::string> requestsBesideSnapshots() const
    {
        std::vector<std::string> out;
        for (const std::string& line : requests())
            if (line.find("snapshot.cgi") == std::string::npos)
                out.push_back(line);
        return out;
    }
    // Selects the account of that name in the user page's tree as a click does.
    static void selectAccount(ZQ_DAS_UserSetWnd* page, const char* name)
    {
        QTreeWidget* tree = field<QTreeWidget>(*page, "treeWidget_user_p2p");
        const QList<QTreeWidgetItem*> rows = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 1);
        ASSERT_EQ(rows.size(), 1) << name;
        emit tree->itemClicked(rows[0], 1);
    }
    bool usersIn(ZQ_DeviceAdvanceSetDlg& dlg)
    {
        return waitServing([&] {
            QCoreApplication::processEvents();
            return field<QPushButton>(*dlg.userPage(), "pushButton_save_p2p")->isEnabled();
        }, 15000) || (ADD_FAILURE() << "user lists " << m_rx->msgs(VXP2P_MSG_GET_USER_INFO2_RESP).size() << " held "
                                     << dlg.userPage()->users().size(), false);
    }
};

// Opening: the camera parameters first, the user list last, page 0 in front; each button sends its
// request and shows its page, also while the camera is disconnected, with no tip; Escape leaves
// the dialog open. Screenshots of the six pages.
TEST_F(Advanced, OpeningAndPageButtons)
{
    ASSERT_TRUE(useCamera(Path::P2PSeries4, settingstest::fixtureSettings(Path::P2PSeries4)));
    ZQ_DeviceAdvanceSetDlg dlg(camera(), nullptr);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Advanced Settings");
    ASSERT_NE(dlg.pageStack(), nullptr);
    EXPECT_EQ(dlg.pageStack()->count(), 6);
    EXPECT_EQ(dlg.pageStack()->currentIndex(), 0);
    ASSERT_TRUE(usersIn(dlg)) << requestText();
    // Date, Wi-Fi, the user page's and the dialog's own user list.
    ASSERT_TRUE(waitLog("get_params.cgi", 4)) << requestText();
    const std::vector<std::string> opened = requestsBesideSnapshots();
    ASSERT_FALSE(opened.empty());
    EXPECT_NE(opened.front().find("get_camera_params.cgi"), std::string::npos) << requestText();
    EXPECT_NE(opened.back().find("get_params.cgi"), std::string::npos) << requestText();

    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());

    struct Button {
        const char* name;
        int index;
        const char* request;
    };
    const Button buttons[] = {
        {"pushButton_deviceInfo", 0, "get_devinfo.cgi"},  {"pushButton_TimeSet", 1, "get_params.cgi"},
        {"pushButton_UserSet", 2, "get_params.cgi"},     {"pushButton_wifiSet", 3, "get_params.cgi"},
        {"pushButton_SDSet", 4, "get_record.cgi"},       {"pushButton_OtherSet", 5, "get_camera_params.cgi"},
    };
    const char* shots[] = {"device-info", "time", "users", "wifi", "sdcard", "other"};
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.name);
        markLog();
        pagetest::press(&dlg, b.name);
        EXPECT_EQ(dlg.pageStack()->currentIndex(), b.index);
        EXPECT_TRUE(waitLog(b.request)) << requestText();
        step(ZQ_SettingsFrame::kRedrawDelayMs);
        widgettest::saveShot(&dlg, QStringLiteral("advanced-") + shots[b.index]);
    }
    // Disconnected: the buttons still show their pages, without a tip.
    camera()->disconnectToDevice();
    ui.ui.tips.clear();
    pagetest::press(&dlg, "pushButton_wifiSet");
    EXPECT_EQ(dlg.pageStack()->currentIndex(), 3);
    pagetest::press(&dlg, "pushButton_deviceInfo");
    EXPECT_EQ(dlg.pageStack()->currentIndex(), 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui.tipTexts().empty());
}

// The login user's own password: camsim's store changes, the device record holds it, the dialog
// closes 2000 ms after the answer; a series-1 camera reboots and is reconnected with it after the
// reboot delay. Another account's change does not close the dialog.
TEST_F(Advanced, OwnPasswordChanged)
{
    struct Row {
        Path path;
        const char* tip;
    };
    const Row rows[] = {
        {Path::P2PSeries4, "Set user information succeed!"},
        {Path::P2PSeries1, "Set user information succeed!\nDevice is rebooting, please wait a moment!"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(settingstest::info(r.path).name);
        ASSERT_TRUE(useCamera(r.path, settingstest::fixtureSettings(r.path)));
        camera()->setTimerSource(&timers);
        ZQ_DeviceAdvanceSetDlg dlg(camera(), nullptr);
        dlg.show();
        ASSERT_TRUE(usersIn(dlg)) << requestText();
        ZQ_DAS_UserSetWnd* page = dlg.userPage();
        // Series 1 to 4: no Add, no Delete, no role combo.
        dlg.pageStack()->setCurrentIndex(2);
        QCoreApplication::processEvents();
        EXPECT_FALSE(field<QPushButton>(*page, "pushButton_add")->isVisible());
        EXPECT_FALSE(field<QPushButton>(*page, "pushButton_delete")->isVisible());
        EXPECT_FALSE(field<QComboBox>(*page, "comboBox_p2p_role")->isVisible());
        EXPECT_TRUE(field<QLineEdit>(*page, "lineEdit_username_p2p")->isVisible());
        QSignalSpy own(page, &ZQ_DAS_UserSetWnd::sig_setUseInfoSucced);
        ui.ui.tips.clear();
        markLog();
        pagetest::retype(field<QLineEdit>(*page, "lineEdit_password_p2p"), "New-Pass-9");
        pagetest::press(page, "pushButton_save_p2p");
        ASSERT_TRUE(waitLog("set_users.cgi")) << requestText();
        ASSERT_TRUE(waitServing([&] { return own.count() == 1; }, 15000)) << requestText();
        EXPECT_EQ(setting("user3_pwd"), "New-Pass-9");
        EXPECT_EQ(camera()->getDeviceInfo().pwd, "New-Pass-9");
        EXPECT_EQ(camera()->getDeviceInfo().user, "admin");
        waitServing([&] { return !ui.tipTexts().empty(); }, 5000);
        ASSERT_FALSE(ui.tipTexts().empty());
        EXPECT_EQ(ui.tipTexts().back(), r.tip);
        timers.advance(ZQ_DeviceAdvanceSetDlg::kCloseAfterOwnChangeMs - 1);
        QCoreApplication::processEvents();
        EXPECT_TRUE(dlg.isVisible());
        timers.advance(1);
        QCoreApplication::processEvents();
        EXPECT_FALSE(dlg.isVisible());
        if (r.path == Path::P2PSeries1) {
            EXPECT_FALSE(camera()->isConnectOK());
            timers.advance(ZQ_Camera::kRebootReconnectMs);
            EXPECT_TRUE(waitServing([&] { return camera()->isConnectOK(); }, 30000))
                << "not reconnected with the new password";
        }
        camera()->setTimerSource(nullptr);
    }
}

// Opened from the live page's device menu over both paths: modal on the page, page 0 in front, the
// camera parameters asked first; closed, it is destroyed and the page goes on.
TEST_F(Advanced, OpenedFromTheLivePage)
{
    for (Path p : {Path::P2PSeries4, Path::Address}) {
        SCOPED_TRACE(settingstest::info(p).name);
        ASSERT_TRUE(useCamera(p, settingstest::fixtureSettings(p)));
        ZQ_WatchVideoWnd live;
        live.resize(1124, 700);
        live.show();
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<ZQ_DeviceAdvanceSetDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            seen = true;
            EXPECT_EQ(dlg->parentWidget(), &live);
            EXPECT_EQ(dlg->windowTitle(), "Advanced Settings");
            EXPECT_EQ(dlg->pageStack()->currentIndex(), 0);
            EXPECT_EQ(dlg->camera(), camera());
            dlg->close();
        });
        live.runDeviceAction(camera(), ZQ_LivePageRules::DeviceAction::AdvancedSettings);
        EXPECT_TRUE(seen);
        QCoreApplication::processEvents();
        const std::vector<std::string> lines = requestsBesideSnapshots();
        ASSERT_FALSE(lines.empty());
        if (p == Path::P2PSeries4) {
            EXPECT_NE(lines.front().find("get_camera_params.cgi"), std::string::npos) << requestText();
        }
        live.StopAllVideo();
    }
}

// Two changes sent before the first answer: the login user's, then another account's. The program
// stores the credentials sent for the login user's id, not those of the last request, and the next
// login at camsim uses them.
TEST_F(Advanced, TwoQuickModifiesStoreTheLoginUsersOwn)
{
    ASSERT_TRUE(useCamera(Path::P2PSeries4, settingstest::fixtureSettings(Path::P2PSeries4)));
    ZQ_DeviceAdvanceSetDlg dlg(camera(), nullptr);
    dlg.show();
    ASSERT_TRUE(usersIn(dlg)) << requestText();
    ZQ_DAS_UserSetWnd* page = dlg.userPage();
    QSignalSpy own(page, &ZQ_DAS_UserSetWnd::sig_setUseInfoSucced);
    markLog();
    // No event is served between the two presses: both go out before any answer.
    pagetest::retype(field<QLineEdit>(*page, "lineEdit_password_p2p"), "Own-Pass-7");
    pagetest::press(page, "pushButton_save_p2p");
    selectAccount(page, "guest");
    pagetest::retype(field<QLineEdit>(*page, "lineEdit_password_p2p"), "Guest-Pass-8");
    pagetest::press(page, "pushButton_save_p2p");
    ASSERT_TRUE(waitLog("set_users.cgi", 2)) << requestText();
    ASSERT_TRUE(waitServing([&] { return own.count() == 1; }, 15000)) << requestText();
    EXPECT_EQ(camera()->getDeviceInfo().user, "admin");
    EXPECT_EQ(camera()->getDeviceInfo().pwd, "Own-Pass-7");
    EXPECT_TRUE(waitServing([&] { return setting("user1_pwd") == "Guest-Pass-8"; }, 10000));
    EXPECT_EQ(setting("user3_pwd"), "Own-Pass-7");
    // The next login uses the stored credentials.
    camera()->disconnectToDevice();
    markLog();
    ASSERT_EQ(camera()->connectToDevice(), 1);
    EXPECT_TRUE(waitServing([&] { return camera()->isConnectOK(); }, 30000)) << requestText();
}

// Save stays disabled while camsim leaves the user list unanswered; an edited password field that is
// empty is refused and nothing is sent.
TEST_F(Advanced, SaveHeldBackAndEmptyPasswordRefused)
{
    ASSERT_TRUE(useCamera(Path::P2PSeries4, settingstest::fixtureSettings(Path::P2PSeries4)
                                                + "answer.get_params.cgi=silent\n"));
    {
        ZQ_DAS_UserSetWnd page(camera());
        ASSERT_TRUE(waitLog("get_params.cgi")) << requestText();
        waitServing([] { return false; }, 1500);
        EXPECT_FALSE(field<QPushButton>(page, "pushButton_save_p2p")->isEnabled());
        pagetest::press(&page, "pushButton_save_p2p");
        QCoreApplication::processEvents();
        EXPECT_EQ(countLines("set_users.cgi"), 0u) << requestText();
    }
    ASSERT_TRUE(useCamera(Path::P2PSeries4, settingstest::fixtureSettings(Path::P2PSeries4)));
    ZQ_DAS_UserSetWnd page(camera());
    ASSERT_TRUE(waitServing([&] { return field<QPushButton>(page, "pushButton_save_p2p")->isEnabled(); }, 15000))
        << requestText();
    ui.ui.tips.clear();
    markLog();
    QLineEdit* pwd = field<QLineEdit>(page, "lineEdit_password_p2p");
    QTest::keyClicks(pwd, "x");
    QTest::keyClick(pwd, Qt::Key_Backspace);
    pagetest::press(&page, "pushButton_save_p2p");
    waitServing([&] { return !ui.tipTexts().empty(); }, 5000);
    ASSERT_FALSE(ui.tipTexts().empty());
    EXPECT_EQ(ui.tipTexts()[0], "The password cannot be empty!");
    waitServing([] { return false; }, 500);
    EXPECT_EQ(countLines("set_users.cgi"), 0u) << requestText();
    EXPECT_EQ(setting("user3_pwd"), fleet::kPassword);
}

TEST_F(Advanced, OtherAccountChangedAndTeardownDuringAnswers)
{
    ASSERT_TRUE(useCamera(Path::P2PSeries4, settingstest::fixtureSettings(Path::P2PSeries4)));
    {
        ZQ_DeviceAdvanceSetDlg dlg(camera(), nullptr);
        dlg.show();
        ASSERT_TRUE(usersIn(dlg)) << requestText();
        ZQ_DAS_UserSetWnd* page = dlg.userPage();
        selectAccount(page, "guest");
        markLog();
        ui.ui.tips.clear();
        pagetest::retype(field<QLineEdit>(*page, "lineEdit_password_p2p"), "Guest-New-4");
        pagetest::press(page, "pushButton_save_p2p");
        ASSERT_TRUE(waitLog("set_users.cgi")) << requestText();
        EXPECT_TRUE(waitServing([&] { return setting("user1_pwd") == "Guest-New-4"; }, 10000));
        waitServing([&] { return !ui.tipTexts().empty(); }, 10000);
        step(ZQ_DeviceAdvanceSetDlg::kCloseAfterOwnChangeMs + 10);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(camera()->getDeviceInfo().pwd, fleet::kPassword);
    }
    // Destroyed while the answers to its opening requests are being delivered.
    settingstest::Watchdog watchdog("dialog destroyed during deliveries", 60);
    for (int i = 0; i < 5; ++i) {
        auto* dlg = new ZQ_DeviceAdvanceSetDlg(camera(), nullptr);
        QCoreApplication::processEvents();
        delete dlg;
    }
    markLog();
    EXPECT_EQ(camera()->startAction(ACTION_GET_USER_INFO2, nullptr), 1);
    EXPECT_TRUE(waitLog("get_params.cgi"));
}

}  // namespace

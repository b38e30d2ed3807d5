// The settings frame and the two pages without a device: the frame's rules from tables (message
// filter, name and password checks with their tips, UTF-8 fields, set results, the eye picture,
// the windows' variants), the date page's rules (time text, elapsed clock, zone rows, the zone
// keys and their English texts), and the pages fed by deliveries on a thread of their own as the
// device library raises them: bad input read within bounds, texts shown plain, a request the
// device layer refuses reported at once, set answers short or non-zero taken as failures.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest/QTest>

#include <atomic>
#include <climits>
#include <cstring>
#include <iterator>
#include <thread>

#include "PseudoTranslation.h"
#include "SteppedTimers.h"
#include "WidgetTestEnv.h"
#include "camera/CameraTestUtil.h"
#include "alarmsettings/ZQ_EmailSetDlg.h"
#include "alarmsettings/ZQ_FTPSetDlg.h"
#include "enrolment/DialogTestSupport.h"
#include "remotesettings/PageTestSupport.h"
#include "remotesettings/ZQ_DAS_DeviceInfoWnd.h"
#include "remotesettings/ZQ_DAS_OtherSetWnd.h"
#include "remotesettings/ZQ_DAS_SDCardSetWnd.h"
#include "remotesettings/ZQ_DAS_TimeSetWnd.h"
#include "remotesettings/ZQ_DAS_WiFiSetWnd.h"
#include "remotesettings/ZQ_SettingsFrame.h"
#include "remotesettings/ZQ_TimeSetRules.h"
#include "remotesettings/ZQ_TimeZoneKeys.h"

namespace {

using dlgtest::field;

using pagetest::bytesOf;
using pagetest::deliver;
using pagetest::kDid;
using pagetest::PageCamera;
using pagetest::press;
using Frame = pagetest::PageTest;

// The checklist of the family: every window's base, constructors, message slot, redraw route,
// style file, eye and its slot, first GET, re-translation and which handlers the offline guard
// covers. Each window's own tests take its row from here.
TEST_F(Frame, VariantsOfEveryWindow)
{
    using R = ZQ_SettingsFrame::Redraw;
    using M = ZQ_SettingsFrame::Messages;
    using B = ZQ_SettingsFrame::Base;
    struct Row {
        const char* window;
        B base;
        bool parentOnly;
        M messages;
        R redraw;
        const char* css;
        const char* eyeSlot;
        int firstGet;
        bool retranslates;
        const char* guarded;
        const char* unguarded;
    };
    const Row rows[] = {
        {"ZQ_DAS_DeviceInfoWnd", B::Widget, false, M::Connected, R::Delayed, "advanceset_deviceinfo.css", nullptr,
         ACTION_GET_VERSION, true, "", ""},
        {"ZQ_DAS_TimeSetWnd", B::Widget, false, M::Connected, R::Delayed, "advanceset_timeset.css", nullptr,
         ACTION_GET_DATETIME, true, "slot_btnRefreshClicked slot_btnSaveClicked", ""},
        {"ZQ_DAS_UserSetWnd", B::Widget, false, M::Connected, R::Queued, "advanceset_userset.css",
         "slot_btnShowPwdClicked", ACTION_GET_USER_INFO2, true, "slot_getUserInfo2 slot_btnP2PRefreshClicked", ""},
        {"ZQ_DAS_WiFiSetWnd", B::Widget, false, M::Connected, R::Queued, "advanceset_wifiset.css", "slot_showPwd",
         ACTION_GET_WIFI, true, "slot_btnSearchClicked slot_btnRefreshClicked slot_btnTestClicked slot_btnSaveClicked",
         ""},
        {"ZQ_DAS_OtherSetWnd", B::Widget, false, M::Connected, R::Delayed, "advanceset_timeset.css", nullptr, 0, true,
         "slot_btnOSDOKClicked slot_btnACOKClicked slot_btnAudioOKClicked slot_btnRebootCameraClicked "
         "slot_btnRestoreDefaultClicked",
         "slot_btnOSDRefreshClicked slot_btnACRefreshClicked slot_btnAudioRefreshClicked"},
        {"ZQ_DAS_SDCardSetWnd", B::Widget, false, M::ConnectFirst, R::Delayed, "advanceset_sdset.css", nullptr,
         ACTION_GET_SDCARD, true, "slot_btnRefreshClicked slot_btnFormatSDcardClicked", "slot_btnSaveClicked"},
        {"ZQ_DeviceAlarmSetDlg", B::CustomizedDlg, false, M::Connected, R::Queued, "alarmset_dlg.css", nullptr,
         ACTION_GET_ALARM, true, "slot_btnSaveClicked", "slot_btnRefreshClicked"},
        {"ZQ_AS_MontionDetectWnd", B::Widget, true, M::SnapshotOnly, R::ByOwner, "alarmset_motiondetect.css", nullptr,
         0, true, "", ""},
        {"ZQ_AS_IODetectWnd", B::Widget, true, M::None, R::ByOwner, "alarmset_alarmtime.css", nullptr, 0, false, "",
         ""},
        {"ZQ_AS_TemperDectectWnd", B::Widget, true, M::None, R::ByOwner, "alarmset_temperaturedetect.css", nullptr, 0,
         false, "", ""},
        {"ZQ_AS_VoiceDectectWnd", B::Widget, true, M::None, R::ByOwner, "alarmset_voicedetect.css", nullptr, 0, false,
         "", ""},
        {"ZQ_AS_LinkageAlarmWnd", B::Widget, true, M::None, R::ByOwner, "alarmset_linkagealarm.css", nullptr, 0, false,
         "", ""},
        {"ZQ_AS_AlarmTimeWnd", B::Widget, false, M::None, R::ByOwner, "advanceset_timeset.css", nullptr, 0, false, "",
         ""},
        {"ZQ_EmailSetDlg", B::Dialog, true, M::Apart, R::Queued, "emailset_dlg.css", "slot_btnShowPwdClicked",
         ACTION_GET_EMAIL, true, "slot_btnSaveClicked slot_btnTestEmailClicked", "slot_btnRefreshClicked"},
        {"ZQ_FTPSetDlg", B::Dialog, true, M::Apart, R::Queued, "ftpset_dlg.css", "slot_btnShowPwdClicked", 0, true,
         "slot_btnSaveClicked slot_btnRefreshClicked", ""},
        {"ZQ_AddUserInfoDlg", B::Dialog, true, M::None, R::None, nullptr, "slot_btnShowPwdClicked", 0, true, "", ""},
        {"ZQ_DAS_NetworkSetWnd", B::Widget, false, M::None, R::None, "advanceset_networkset.css", nullptr, 0, true, "",
         ""},
        {"ZQ_DAS_DDNSSetWnd", B::Widget, false, M::None, R::None, "advanceset_ddnsset.css", nullptr, 0, true, "", ""},
        {"ZQ_DAS_AudioSetWnd", B::Widget, false, M::None, R::None, "advanceset_audioset.css", nullptr, 0, true, "", ""},
    };
    ASSERT_EQ(ZQ_SettingsFrame::variants().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        const ZQ_SettingsFrame::Variant* v = ZQ_SettingsFrame::variant(r.window);
        ASSERT_NE(v, nullptr) << r.window;
        EXPECT_EQ(v, &ZQ_SettingsFrame::variants()[i]) << "in the order of the dialogs: " << r.window;
        EXPECT_EQ(v->base, r.base) << r.window;
        EXPECT_EQ(v->parentOnly, r.parentOnly) << r.window;
        EXPECT_EQ(v->messages, r.messages) << r.window;
        EXPECT_EQ(v->redraw, r.redraw) << r.window;
        EXPECT_STREQ(v->styleFile ? v->styleFile : "", r.css ? r.css : "") << r.window;
        EXPECT_EQ(v->eye, r.eyeSlot != nullptr) << r.window;
        EXPECT_STREQ(v->eyeSlot ? v->eyeSlot : "", r.eyeSlot ? r.eyeSlot : "") << r.window;
        EXPECT_EQ(v->firstGetAction, r.firstGet) << r.window;
        EXPECT_EQ(v->retranslates, r.retranslates) << r.window;
        EXPECT_STREQ(v->guarded, r.guarded) << r.window;
        EXPECT_STREQ(v->unguarded, r.unguarded) << r.window;
        // The dialogs get a close button only; pages keep the flags they have.
        QWidget w;
        ZQ_SettingsFrame frame(&w, nullptr, *v);
        const Qt::WindowFlags before = w.windowFlags();
        frame.applyWindowFlags();
        const Qt::WindowFlags after = w.windowFlags();
        if (r.base == B::Widget) {
            EXPECT_EQ(after, before) << r.window;
        } else {
            // Qt adds the title and system menu to a dialog's hints; no minimise or maximise button.
            EXPECT_EQ(after & Qt::WindowType_Mask, Qt::Dialog) << r.window;
            EXPECT_TRUE(after & Qt::WindowCloseButtonHint) << r.window;
            EXPECT_FALSE(after & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << r.window;
            EXPECT_EQ(ZQ_SettingsFrame::dialogFlags(), Qt::Dialog | Qt::WindowCloseButtonHint);
        }
    }
    EXPECT_EQ(ZQ_SettingsFrame::variant("ZQ_NoSuchWnd"), nullptr);
    EXPECT_EQ(ZQ_SettingsFrame::variant(nullptr), nullptr);
}

// A get reply is taken only whole, never read beyond its size; counts from a device are clamped.
TEST_F(Frame, RepliesTakenOnlyWhole)
{
    struct Case {
        std::string bytes;
        int size;  // nMsgSize as delivered
        bool taken;
    };
    const std::string whole(16, 'w');
    const Case cases[] = {{whole, 16, true},           {whole + "tail", 20, true}, {whole.substr(0, 15), 15, false},
                          {std::string(), 0, false},   {whole, -1, false}};
    for (const Case& c : cases) {
        char copy[16];
        std::memset(copy, 'k', sizeof copy);
        EXPECT_EQ(ZQ_SettingsFrame::takeReply(copy, sizeof copy, c.bytes.empty() ? nullptr : c.bytes.data(), c.size,
                                              "test reply"),
                  c.taken)
            << c.size;
        EXPECT_EQ(std::string(copy, sizeof copy), c.taken ? whole : std::string(16, 'k')) << c.size;
        EXPECT_EQ(ZQ_SettingsFrame::wholeReply(c.size, 16, "test reply"), c.size >= 16) << c.size;
    }
    tag_MSG_SET_CURRENT_WIFI_RESP typed{};
    EXPECT_FALSE(ZQ_SettingsFrame::takeReply(&typed, "x", 1, "set answer"));
    struct Count {
        int in, max, out;
    };
    for (const Count& c : {Count{0, 50, 0}, Count{3, 50, 3}, Count{50, 50, 50}, Count{60, 50, 50}, Count{-1, 50, 0},
                           Count{INT_MIN, 50, 0}, Count{INT_MAX, 50, 50}, Count{5, -2, 0}})
        EXPECT_EQ(ZQ_SettingsFrame::clampCount(c.in, c.max), c.out) << c.in;
}

// A window's delays (redraw, tips, anything run after()) lapse with the window: nothing fires into
// a destroyed one.
TEST_F(Frame, DelaysGoWithTheirWindow)
{
    int ran = 0;
    {
        QWidget window;
        ZQ_SettingsFrame frame(&window, nullptr, *ZQ_SettingsFrame::variant("ZQ_DAS_OtherSetWnd"));
        frame.setRedraw([&ran] { ++ran; });
        frame.requestRedraw();  // 300 ms
        frame.after(50, [&ran] { ++ran; });
        frame.showTipAfter(500, "late tip");
        step(50);
        EXPECT_EQ(ran, 1);
    }
    step(1000);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(ui.tipTexts().empty());
    // A queued redraw of a window gone before the event loop ran is dropped as well.
    {
        auto* window = new QWidget;
        auto* frame = new ZQ_SettingsFrame(window, nullptr, *ZQ_SettingsFrame::variant("ZQ_DAS_WiFiSetWnd"));
        frame->setRedraw([&ran] { ++ran; });
        frame->requestRedraw();
        frame->showTip("queued tip");
        delete window;
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(ui.tipTexts().empty());
}

// ---- The family's rules, one row per window ------------------------------------------------

// What the family table needs of a window.
struct WindowRow {
    const char* window;  // its row of the variants table
    std::function<QWidget*(ZQ_Camera*)> make;
    int getReply;          // the answer that fills it (and lets its saves go)
    std::string record;    // a whole get answer it accepts
    int setReply;          // the answer of its save
    const char* save;      // the save button (pressed)
    const char* refresh;   // a guarded re-read button
    const char* success;   // set answer tips
    const char* failure;
    int tipDelayMs;        // 0: the tip comes queued
    const char* typed;     // a line edit the user types into; null: none
    const char* label;     // a label of the form and its text
    const char* labelText;
    const char* eye;       // the eye button; null: none
    // What the save shows offline: the guard's text, or for a save the guard leaves alone the
    // failure text of the send the device layer refuses.
    const char* offlineSave = "Camera is offline";
};

std::vector<WindowRow> windowRows()
{
    tag_MSG_GET_DATETIME_RESP date{};
    date.now = 1781699400;
    date.tz = 3600;
    date.tz_index = 30;
    std::strcpy(date.ntp_svr, "time.example.org");
    tag_MSG_GET_CURRENT_WIFI_RESP wifi{};
    wifi.enable = 1;
    std::strcpy(wifi.ssid, "TableNet");
    wifi.authtype = 4;
    std::strcpy(wifi.wpa_psk, "table-phrase");
    tag_MSG_GET_CAMERA_PARAM_RESP param{};
    param.osd_flags = 0x0101;
    param.has_volume = 1;
    param.micvol = 40;
    std::strcpy(param.osdname, "Porch");
    tag_MSG_GET_SDCARD_REC_PARAM_RESP sd{};
    sd.record_timer = 10;
    sd.record_time_enable = 1;
    sd.record_sd_status = 1;
    sd.sdtotal = 30436;
    tag_MSG_GET_EMAIL_INFO_RESP mail{};
    std::strcpy(mail.svr, "smtp.example.org");
    std::strcpy(mail.user, "mailer");
    std::strcpy(mail.pwd, "Mail-Pass-1");
    mail.port = 465;
    mail.test_supported = 1;  // its guarded Test shows
    tag_MSG_GET_FTP_INFO_RESP ftp{};
    std::strcpy(ftp.svr, "ftp.example.org");
    std::strcpy(ftp.user, "uploader");
    std::strcpy(ftp.pwd, "Ftp-Pass-1");
    ftp.port = 2121;
    return {
        {"ZQ_DAS_TimeSetWnd", [](ZQ_Camera* c) -> QWidget* { return new ZQ_DAS_TimeSetWnd(c); },
         VXP2P_MSG_GET_DATETIME_RESP, bytesOf(date), VXP2P_MSG_SET_DATETIME_RESP, "pushButton_Save",
         "pushButton_Refresh", "Set datetime information succeed!", "Set datetime information failed!",
         ZQ_DAS_TimeSetWnd::kTipDelayMs, nullptr, "label_NTPServer", "NTP server:", nullptr},
        {"ZQ_DAS_WiFiSetWnd", [](ZQ_Camera* c) -> QWidget* { return new ZQ_DAS_WiFiSetWnd(c); },
         VXP2P_MSG_GET_CURRENT_WIFI_RESP, bytesOf(wifi), VXP2P_MSG_SET_CURRENT_WIFI_RESP, "pushButton_save_p2p",
         "pushButton_refresh_p2p", "Set WiFi information to success!", "Set WiFi information failed!", 0,
         "lineEdit_SSID_p2p", "label_SSID_p2p", "SSID:", "pushButton_showPwd"},
        // Its re-reads are not guarded: a second guarded save stands in for one.
        {"ZQ_DAS_OtherSetWnd", [](ZQ_Camera* c) -> QWidget* { return new ZQ_DAS_OtherSetWnd(c); },
         VXP2P_MSG_GET_CAMERA_PARAM_RESP, bytesOf(param), VXP2P_MSG_SET_CAMERA_PARAM_RESP, "pushButton_save_osd",
         "pushButton_save_audio", "Set up successfully!", "Setting camera information failed!", 0,
         "lineEdit_deviceName", "label_deviceName", "Device name:", nullptr},
        {"ZQ_DAS_SDCardSetWnd", [](ZQ_Camera* c) -> QWidget* { return new ZQ_DAS_SDCardSetWnd(c); },
         VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP, bytesOf(sd), VXP2P_MSG_SET_SDCARD_REC_PARAM_RESP, "pushButton_save",
         "pushButton_refreshRecord", "Set memory card information succced!", "Set memory card information failed!", 0,
         nullptr, "label_planRecord_p2p", "Plan record:", nullptr, "Set memory card information failed!"},
        {"ZQ_EmailSetDlg", [](ZQ_Camera* c) -> QWidget* { return new ZQ_EmailSetDlg(c, nullptr); },
         VXP2P_MSG_GET_EMAIL_INFO_RESP, bytesOf(mail), VXP2P_MSG_SET_EMAIL_INFO_RESP, "pushButton_p2p_save",
         "pushButton_p2p_testEmail", "Set E-mail information succeed!", "Set E-mail information failed!", 0,
         "lineEdit_p2p_server", "label_p2p_account", "Account:", "pushButton_showpwd"},
        {"ZQ_FTPSetDlg", [](ZQ_Camera* c) -> QWidget* { return new ZQ_FTPSetDlg(c, nullptr); },
         VXP2P_MSG_GET_FTP_INFO_RESP, bytesOf(ftp), VXP2P_MSG_SET_FTP_INFO_RESP, "pushButton_p2p_save",
         "pushButton_p2p_refresh", "FTP information is set successfully!", "FTP information setting failed!", 0,
         "lineEdit_p2p_ftpServer", "label_p2p_ftpServer", "FTP server address:", "pushButton_showpwd"},
    };
}

// Everything a window shows, as one text: what a message that is not its own must leave alone.
std::string shownState(QWidget* window)
{
    std::string out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const std::string name = w->objectName().toStdString();
        if (auto* e = qobject_cast<QLineEdit*>(w))
            out += name + "=" + e->text().toStdString() + "\n";
        else if (auto* l = qobject_cast<QLabel*>(w))
            out += name + "=" + l->text().toStdString() + "\n";
        else if (auto* c = qobject_cast<QComboBox*>(w))
            out += name + "#" + std::to_string(c->currentIndex()) + "\n";
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            out += name + (b->isChecked() ? "+" : "-") + (b->isEnabled() ? "e" : "d") + "\n";
    }
    return out;
}

class Family : public Frame {
protected:
    // The tips after the window's tip delay.
    std::vector<QString> tipsAfter(int delayMs)
    {
        QCoreApplication::processEvents();
        if (delayMs > 0)
            step(delayMs);
        QCoreApplication::processEvents();
        return ui.tipTexts();
    }
};

// Messages of another camera or without one change nothing; the window's own answer lets its save
// go; every set answer but one starting with 0 is a failure; a save the device layer refuses shows
// the failure text at once; offline: "Camera is offline", the user's input kept.
TEST_F(Family, MessagesAnswersAndTheOfflineGuard)
{
    for (const WindowRow& r : windowRows()) {
        SCOPED_TRACE(r.window);
        const ZQ_SettingsFrame::Variant* v = ZQ_SettingsFrame::variant(r.window);
        ASSERT_NE(v, nullptr);
        PageCamera cam(camtest::p2pDevice(kDid)), other(camtest::p2pDevice("CAMERA-470004-OTHER"));
        cam.force(CAMERA_CONNECT_OK);
        std::unique_ptr<QWidget> window(r.make(&cam));
        window->show();
        step(ZQ_SettingsFrame::kRedrawDelayMs);
        ui.ui.tips.clear();
        EXPECT_FALSE(field<QPushButton>(*window, r.save)->isEnabled()) << "before its answer";

        const std::string before = shownState(window.get());
        deliver(&other, unsigned(r.getReply), r.record, "CAMERA-470004-OTHER");
        ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "slot_recevieMsgCallBack", Qt::DirectConnection,
                                              Q_ARG(QString, kDid), Q_ARG(int, r.getReply),
                                              Q_ARG(const char*, r.record.data()), Q_ARG(int, int(r.record.size())),
                                              Q_ARG(void*, nullptr)));
        step(ZQ_SettingsFrame::kRedrawDelayMs);
        EXPECT_EQ(shownState(window.get()), before);

        deliver(&cam, unsigned(r.getReply), r.record);
        step(ZQ_SettingsFrame::kRedrawDelayMs);
        EXPECT_TRUE(field<QPushButton>(*window, r.save)->isEnabled());
        EXPECT_NE(shownState(window.get()), before);

        struct Answer {
            std::string bytes;
            bool ok;
        };
        const Answer answers[] = {{std::string(16, '\0'), true}, {"\x01" + std::string(15, '\0'), false},
                                  {"\x02" + std::string(15, '\0'), false}, {"\xFF" + std::string(15, '\0'), false},
                                  {std::string(), false}};
        for (const Answer& a : answers) {
            ui.ui.tips.clear();
            deliver(&cam, unsigned(r.setReply), a.bytes);
            EXPECT_EQ(tipsAfter(r.tipDelayMs), std::vector<QString>{a.ok ? r.success : r.failure})
                << int(a.bytes.empty() ? -1 : uint8_t(a.bytes[0]));
        }

        // The device layer refuses the save (no such device): the failure text at once.
        ui.ui.tips.clear();
        press(window.get(), r.save);
        EXPECT_EQ(ui.tipTexts(), std::vector<QString>{r.failure});

        // Offline: the tip, nothing sent (no failure text of a refused send), the input kept.
        cam.force(CAMERA_CONNECT_DISCONNECTED);
        ui.ui.tips.clear();
        QLineEdit* typed = r.typed != nullptr ? field<QLineEdit>(*window, r.typed) : nullptr;
        if (typed != nullptr) {
            typed->clear();
            QTest::keyClicks(typed, "typed-by-user");
        }
        press(window.get(), r.save);
        press(window.get(), r.refresh);
        EXPECT_EQ(tipsAfter(r.tipDelayMs), (std::vector<QString>{r.offlineSave, "Camera is offline"}));
        if (typed != nullptr) {
            EXPECT_EQ(typed->text(), "typed-by-user");
        }
    }
}

// Without a camera: the empty form; its buttons send nothing and show nothing.
TEST_F(Family, NullCamera)
{
    for (const WindowRow& r : windowRows()) {
        SCOPED_TRACE(r.window);
        std::unique_ptr<QWidget> window(r.make(nullptr));
        window->show();
        press(window.get(), r.save);
        press(window.get(), r.refresh);
        step(1000);
        EXPECT_TRUE(ui.tipTexts().empty());
    }
}

// The language follows the shared pseudo-translation: labels re-titled, the user's text kept. The
// style file is appended; a missing one leaves the style as it was. The eye's picture names the
// image folder's file, or the built-in one when the folder has none.
TEST_F(Family, LanguageStyleAndEye)
{
    QString why;
    ASSERT_TRUE(pseudotr::install(3, &why)) << why.toStdString();
    for (const WindowRow& r : windowRows()) {
        SCOPED_TRACE(r.window);
        const ZQ_SettingsFrame::Variant* v = ZQ_SettingsFrame::variant(r.window);
        ASSERT_NE(v, nullptr);
        std::unique_ptr<QWidget> window(r.make(nullptr));
        QLineEdit* typed = r.typed != nullptr ? field<QLineEdit>(*window, r.typed) : nullptr;
        if (typed != nullptr)
            QTest::keyClicks(typed, "kept");
        QLabel* label = field<QLabel>(*window, r.label);
        EXPECT_EQ(label->text(), r.labelText);
        ZQ_AppManager::Instance()->setLanguage(3);
        EXPECT_TRUE(widgettest::waitFor([&] { return label->text() == pseudotr::of(r.labelText); }));
        if (typed != nullptr) {
            EXPECT_EQ(typed->text(), "kept");
        }
        ZQ_AppManager::Instance()->setLanguage(1);
        EXPECT_TRUE(widgettest::waitFor([&] { return label->text() == r.labelText; }));

        QString sheet;
        ASSERT_TRUE(ZQ_Utils::ComposeStyleSheet(ZQ_AppManager::getStyleDir() + "/" + v->styleFile, QString(), true,
                                                true, &sheet))
            << v->styleFile;
        EXPECT_FALSE(sheet.isEmpty());
        EXPECT_EQ(window->styleSheet(), sheet);

        QPushButton* eye = r.eye != nullptr ? field<QPushButton>(*window, r.eye) : nullptr;
        EXPECT_EQ(eye != nullptr, v->eye);
        if (eye != nullptr) {
            EXPECT_EQ(eye->styleSheet(),
                      QString("border-image: url(%1/icon_hidepwd_46.png); ").arg(ZQ_AppManager::getImageDir()));
            ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), v->eyeSlot));
            EXPECT_EQ(eye->styleSheet(),
                      QString("border-image: url(%1/icon_showpwd_46.png); ").arg(ZQ_AppManager::getImageDir()));
        }
        window.reset();

        widgettest::ResRemoved away;
        ASSERT_TRUE(away.ok());
        window.reset(r.make(nullptr));
        EXPECT_EQ(window->styleSheet(), QString());
        if (eye != nullptr) {
            eye = field<QPushButton>(*window, r.eye);
            EXPECT_EQ(eye->styleSheet(), "border-image: url(:/resource/Res/image/1/icon_hidepwd_46.png); ");
        }
    }
}

// A window destroyed while the device library's thread waits in a delivery to it: the delivery is
// dropped and the thread released.
TEST_F(Family, DestroyedWhileADeliveryWaits)
{
    for (const WindowRow& r : windowRows()) {
        SCOPED_TRACE(r.window);
        PageCamera cam(camtest::p2pDevice(kDid));
        std::atomic<bool> delivering{false};
        // Connected before the window: it runs on the library's thread just before the window's
        // blocking delivery is posted.
        QObject::connect(&cam, &ZQ_Camera::sig_recevieMsgCallBack, &cam,
                         [&delivering](const QString&, int, const char*, int, void*) { delivering = true; },
                         Qt::DirectConnection);
        auto* window = r.make(&cam);
        std::atomic<bool> done{false};
        std::string bytes = r.record;
        std::string name = kDid;
        std::thread t([&] {
            ZQ_Camera::register_sdk_callback_callback2(&name[0], unsigned(r.getReply), &bytes[0],
                                                       unsigned(bytes.size()), cam.gate());
            done = true;
        });
        for (int i = 0; i < 100000 && !delivering.load(); ++i)
            std::this_thread::yield();
        EXPECT_TRUE(delivering.load());
        delete window;
        EXPECT_TRUE(widgettest::waitFor([&] { return done.load(); }, 10000)) << "the library's thread is held";
        t.join();
        step(1000);
    }
}

// Only the window's own camera and answer ids pass; a null pUser never does.
TEST_F(Frame, MessageFilter)
{
    PageCamera mine(camtest::p2pDevice(kDid)), other(camtest::p2pDevice("CAMERA-470002-OTHER"));
    QWidget window;
    ZQ_SettingsFrame frame(&window, &mine, *ZQ_SettingsFrame::variant("ZQ_DAS_TimeSetWnd"));
    frame.setAnswerIds({337, 339});
    struct Case {
        int id;
        void* user;
        bool passes;
    };
    const Case cases[] = {{337, &mine, true}, {339, &mine, true}, {417, &mine, false},
                          {337, &other, false}, {337, nullptr, false}, {339, nullptr, false}};
    for (const Case& c : cases)
        EXPECT_EQ(frame.accepts(c.id, c.user), c.passes) << c.id;
    ZQ_SettingsFrame none(&window, nullptr, *ZQ_SettingsFrame::variant("ZQ_DAS_TimeSetWnd"));
    none.setAnswerIds({337});
    EXPECT_FALSE(none.accepts(337, nullptr));
    EXPECT_FALSE(none.accepts(337, &mine));
    // Without a camera nothing is sent and nothing shown.
    EXPECT_FALSE(none.guardOnline());
    EXPECT_FALSE(none.request(ACTION_GET_DATETIME, "failed"));
    EXPECT_TRUE(ui.tipTexts().empty());
}

// The checks in their order, each failure with its one tip; the UTF-8 length counts against the
// 32-byte fields, so a text that would reach the camera cut is refused.
TEST_F(Frame, NameAndPasswordChecks)
{
    const ZQ_SettingsFrame::NameTexts names{"name empty", "name too long", "name cannot contain:"};
    const QString pwdLong = ZQ_SettingsFrame::passwordLengthText();
    const QString pwdChars = ZQ_SettingsFrame::passwordCharsText();
    EXPECT_EQ(pwdLong, "The password exceeds the maximum number of characters!");
    EXPECT_EQ(pwdChars, "The password cannot contain charracter:");
    struct Case {
        QString name, pwd, tip;
    };
    const QString e31 = QString(31, QChar(0x00E9));  // 31 characters, 62 bytes
    const Case cases[] = {
        {"", "pw", names.empty},
        {"", QString(30, 'p'), names.empty},                         // the name's check comes first
        {QString(31, 'n'), QString(20, 'p'), QString()},
        {QString(32, 'n'), "pw", names.length},
        {"admin", QString(21, 'p'), pwdLong},
        {QString(32, 'n'), QString(21, 'p'), names.length},           // the name's length before the password's
        {"ad&min", "pw", "name cannot contain:'  &"},
        {"ad'min", "pw", "name cannot contain:'  &"},
        {"admin", "p&w", pwdChars + "'  &"},
        {"ad&min", QString(21, 'p'), pwdLong},                        // lengths before characters
        {e31, "pw", names.length},                                    // 31 characters outside ASCII
        {QString(15, QChar(0x00E9)), "pw", QString()},                // 30 bytes fit
        {QString(16, QChar(0x00E9)), "pw", names.length},             // 32 bytes do not
        {"admin", QString(16, QChar(0x00FC)), pwdLong},               // 16 characters, 32 bytes
        {"admin", QString(15, QChar(0x00FC)), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZQ_SettingsFrame::checkCredentials(c.name, c.pwd, names), c.tip)
            << c.name.toStdString() << " / " << c.pwd.toStdString();
}

TEST_F(Frame, TextsInFixedFields)
{
    struct Case {
        QString text;
        size_t size;
        QByteArray stored;  // what the field holds up to its zero
    };
    const QString e40 = QString(40, QChar(0x00E9));
    const Case cases[] = {
        {"pool.ntp.org", 64, "pool.ntp.org"},
        {QString(70, 'a'), 64, QByteArray(63, 'a')},
        {e40, 64, QString(31, QChar(0x00E9)).toUtf8()},             // 62 bytes: the 32nd would split
        {"a" + e40, 64, ("a" + QString(31, QChar(0x00E9))).toUtf8()}, // 63 bytes
        {QString::fromUtf8("\xE2\x82\xAC") + QString(62, 'x'), 64, (QString::fromUtf8("\xE2\x82\xAC") + QString(60, 'x')).toUtf8()},
        {"", 32, ""},
    };
    for (const Case& c : cases) {
        // An old, longer text in the field first: none of its tail may stay.
        std::vector<char> field(c.size, 'Z');
        ZQ_SettingsFrame::writeField(field.data(), field.size(), c.text);
        EXPECT_EQ(QByteArray(field.data()), c.stored) << c.text.toStdString();
        EXPECT_EQ(std::string(field.data() + c.stored.size(), c.size - size_t(c.stored.size())),
                  std::string(c.size - size_t(c.stored.size()), '\0'))
            << c.text.toStdString();
        EXPECT_EQ(ZQ_SettingsFrame::fitsField(c.text, c.size), c.text.toUtf8() == c.stored) << c.text.toStdString();
    }
    // A field without a zero is read to its end and never beyond.
    char full[40];
    std::memset(full, 'v', sizeof full);
    EXPECT_EQ(ZQ_SettingsFrame::fieldText(full, 32), QString(32, 'v'));
    EXPECT_EQ(ZQ_SettingsFrame::fieldText(nullptr, 32), QString());
}

TEST_F(Frame, SetResults)
{
    struct Case {
        std::string bytes;
        int size;
        int result;
    };
    const Case cases[] = {{"", 0, -1}, {std::string(1, '\0'), 1, 0}, {"\x01", 1, 1}, {"\x02", 1, 2},
                          {"\xFF", 1, -1}, {std::string("\0\x05", 2), 2, 0}, {"\x01", -3, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(ZQ_SettingsFrame::setResult(c.bytes.data(), c.size), c.result) << c.size;
    EXPECT_EQ(ZQ_SettingsFrame::setResult(nullptr, 4), -1);
}

// The eye picture: the image folder's file, or the built-in copy when the folder has none; each
// press shows or hides the password.
TEST_F(Frame, EyeButton)
{
    QPushButton eye;
    QLineEdit edit;
    edit.setEchoMode(QLineEdit::Password);
    bool hidden = true;
    ZQ_SettingsFrame::setPasswordButtonSelected(&eye, true);
    EXPECT_EQ(eye.styleSheet(),
              QString("border-image: url(%1/icon_hidepwd_46.png); ").arg(ZQ_AppManager::getImageDir()));
    ZQ_SettingsFrame::togglePassword(&edit, &eye, &hidden);
    EXPECT_FALSE(hidden);
    EXPECT_EQ(edit.echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(eye.styleSheet().endsWith("/icon_showpwd_46.png); "));
    ZQ_SettingsFrame::togglePassword(&edit, &eye, &hidden);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
    // slot_hidepwd: hidden again whatever the state was.
    ZQ_SettingsFrame::togglePassword(&edit, &eye, &hidden);
    ZQ_SettingsFrame::hidePassword(&edit, &eye, &hidden);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
    EXPECT_TRUE(eye.styleSheet().endsWith("/icon_hidepwd_46.png); "));
    widgettest::ResRemoved away;
    ASSERT_TRUE(away.ok());
    ZQ_SettingsFrame::setPasswordButtonSelected(&eye, true);
    EXPECT_EQ(eye.styleSheet(), "border-image: url(:/resource/Res/image/1/icon_hidepwd_46.png); ");
    EXPECT_TRUE(eye.text().isEmpty());
}

TEST_F(Frame, TimeRules)
{
    struct Text {
        int64_t now;
        int32_t tz;
        const char* text;
    };
    const Text texts[] = {{0, 0, "1970-01-01 00:00:00"},
                          {1781699400, 3600, "2026-06-17 13:30:00"},
                          {-5, 0, "1969-12-31 23:59:55"},
                          {INT32_MAX, 43200, "2038-01-19 15:14:07"},
                          {INT32_MIN, -43200, "1901-12-13 08:45:52"}};
    for (const Text& t : texts)
        EXPECT_EQ(ZQ_TimeSetRules::timeText(t.now, t.tz), t.text) << t.now;
    EXPECT_EQ(ZQ_TimeSetRules::advancedNow(1000, 3600999), 4600);
    EXPECT_EQ(ZQ_TimeSetRules::advancedNow(1000, -5000), 1000);
    EXPECT_EQ(ZQ_TimeSetRules::advancedNow(INT32_MAX, 2000), INT32_MIN + 1);  // the record's low 32 bits

    int n = 0;
    const tag_stConstItem* named = ZQ_TimeSetRules::shownTable(5, &n);
    ASSERT_EQ(n, 79);
    EXPECT_EQ(ZQ_TimeSetRules::firstRowOfOffset(named, n, -25200), 5);  // row 6, not 7 or 8
    EXPECT_EQ(ZQ_TimeSetRules::firstRowOfOffset(named, n, 0), 27);      // row 28
    EXPECT_EQ(ZQ_TimeSetRules::firstRowOfOffset(named, n, 12345), -1);
    for (int series : {1, 2, 3, 4}) {
        const tag_stConstItem* offsets = ZQ_TimeSetRules::shownTable(series, &n);
        ASSERT_EQ(n, 29);
        EXPECT_EQ(ZQ_TimeSetRules::firstRowOfOffset(offsets, n, -34200), -1);  // UTC-9:30: no row
        EXPECT_EQ(ZQ_TimeSetRules::firstRowOfOffset(offsets, n, 28800), 23);
        EXPECT_EQ(ZQ_TimeSetRules::offsetOfRow(offsets, n, 29, 777), 777);
        EXPECT_EQ(ZQ_TimeSetRules::offsetOfRow(offsets, n, -1, 777), 777);
    }
}

// The 108 keys are the tables' own, and the shipped English file gives each a text naming its
// offset and, for the named zones, the zone.
TEST_F(Frame, ZoneKeysAndTheirEnglishTexts)
{
    QTranslator english;
    ASSERT_TRUE(english.load(widgettest::Env::resDir() + "/language/1/language_english.qm"));
    for (int i = 0; i < TIME_ZONE_KEY_COUNT; ++i) {
        const bool isNamed = i >= TIME_ZONE_TABLE_COUNT;
        const tag_stConstItem& row = isNamed ? g_stTimeZoneNameTable[i - TIME_ZONE_TABLE_COUNT] : g_stTimeZoneTable[i];
        EXPECT_EQ(row.text, QLatin1String(g_szTimeZoneKeys[i])) << i;
        const QString text = english.translate("ZQ_DAS_TimeSetWnd", g_szTimeZoneKeys[i]);
        const int minutes = qAbs(row.value) / 60;
        const QString offset = row.value == 0 ? QStringLiteral("UTC")
                                              : QString::asprintf("UTC%c%02d:%02d", row.value < 0 ? '-' : '+',
                                                                  minutes / 60, minutes % 60);
        EXPECT_TRUE(text.contains(offset)) << g_szTimeZoneKeys[i] << ": " << text.toStdString();
        if (isNamed) {
            const QString place = row.data.section('/', -1).replace('_', ' ');
            EXPECT_TRUE(text.contains(place)) << g_szTimeZoneKeys[i] << ": " << text.toStdString();
        }
    }
}

// Bad version answers: texts filling their 32 bytes shown whole and not running into the next
// field, markup shown as text; another camera's answer changes nothing.
TEST_F(Frame, DeviceInfoPageReadsWithinBounds)
{
    PageCamera cam(camtest::p2pDevice(kDid)), other(camtest::p2pDevice("CAMERA-470003-OTHER"));
    ZQ_DAS_DeviceInfoWnd page(&cam);
    tag_MSG_GET_DEVICE_VERSION_RESP v;
    std::memset(&v, 0, sizeof v);
    std::memcpy(v.fwp2p_app_ver, "<b>0123456789012345678901234</b>", 32);
    std::memset(v.fwp2p_app_buildtime, 'B', 32);
    std::memset(v.fwddns_app_ver, 'S', 32);
    std::memset(v.fwhard_ver, 'H', 32);
    const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    std::memcpy(v.mac, mac, 6);
    deliver(&other, VXP2P_MSG_GET_DEVICE_VERSION_RESP, bytesOf(v), "CAMERA-470003-OTHER");
    step(ZQ_SettingsFrame::kRedrawDelayMs);
    auto value = [&](const char* name) { return field<QLabel>(page, name)->text(); };
    EXPECT_EQ(value("label_macAddress_value_p2p"), "00:00:00:00:00:00");
    // The page redraws only after the delivery has returned, 300 ms later.
    deliver(&cam, VXP2P_MSG_GET_DEVICE_VERSION_RESP, bytesOf(v));
    EXPECT_EQ(value("label_macAddress_value_p2p"), "00:00:00:00:00:00");
    step(ZQ_SettingsFrame::kRedrawDelayMs - 1);
    EXPECT_EQ(value("label_macAddress_value_p2p"), "00:00:00:00:00:00");
    step(1);
    EXPECT_EQ(value("label_macAddress_value_p2p"), "00:1A:2B:3C:4D:5E");
    EXPECT_EQ(value("label_P2PVersion_value_p2p"), "<b>0123456789012345678901234</b>");
    EXPECT_EQ(field<QLabel>(page, "label_P2PVersion_value_p2p")->textFormat(), Qt::PlainText);
    EXPECT_EQ(value("label_P2PBuildTime_value_p2p"), QString(32, 'B'));
    EXPECT_EQ(value("label_systemFirmVersion_value_p2p"), QString(32, 'S'));
    EXPECT_EQ(value("label_did_value_p2p"), kDid);
    EXPECT_EQ(value("label_networkStatus_value_p2p"), "Offline");
    // A null pUser changes nothing either.
    v.mac[5] = 0x77;
    page.slot_recevieMsgCallBack(kDid, VXP2P_MSG_GET_DEVICE_VERSION_RESP, nullptr, 0, nullptr);
    step(ZQ_SettingsFrame::kRedrawDelayMs);
    EXPECT_EQ(value("label_macAddress_value_p2p"), "00:1A:2B:3C:4D:5E");
    // A short answer: the rest of the copy is zero.
    deliver(&cam, VXP2P_MSG_GET_DEVICE_VERSION_RESP, std::string("1.2", 3));
    step(ZQ_SettingsFrame::kRedrawDelayMs);
    EXPECT_EQ(value("label_P2PVersion_value_p2p"), "");
    EXPECT_EQ(value("label_macAddress_value_p2p"), "00:00:00:00:00:00");
}

// The date page fed bad answers: a server of 64 bytes without a zero, a zone index outside the
// table, a negative and a huge clock; Save and Synchronize stay disabled until the first answer;
// a save the device layer refuses shows the failure text at once; set answers shorter than one
// byte or not starting with 0 are failures, 500 ms later.
TEST_F(Frame, DatePageReadsWithinBoundsAndReportsFailures)
{
    PageCamera cam(camtest::p2pDevice(kDid));
    cam.force(CAMERA_CONNECT_OK);
    ASSERT_EQ(cam.cameraSeriesType(), 5);
    ZQ_DAS_TimeSetWnd page(&cam);
    // Building it asked for the date: refused by the library (no such device), reported at once.
    EXPECT_EQ(ui.tipTexts(), std::vector<QString>{"Set datetime information failed!"});
    QPushButton* save = field<QPushButton>(page, "pushButton_Save");
    QPushButton* sync = field<QPushButton>(page, "pushButton_sync");
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(sync->isEnabled());
    page.slot_btnSaveClicked();  // also a press that reaches the slot sends nothing
    EXPECT_EQ(ui.tipTexts().size(), 1u);

    QComboBox* zones = field<QComboBox>(page, "comboBox_timezoneSetting");
    QLabel* time = field<QLabel>(page, "label_cameraCurrentTime_value");
    struct Case {
        int32_t now, tz, index;
        const char* text;
        int comboIndex;
    };
    const Case cases[] = {
        {1781699400, 3600, 30, "2026-06-17 13:30:00", 30},
        {-5, -25200, 200, "1969-12-31 16:59:55", -1},        // index outside the table: no selection
        {INT32_MAX, 43200, -1, "2038-01-19 15:14:07", -1},   // no index reported
        {INT32_MIN, 0, 27, "1901-12-13 20:45:52", 27},
    };
    for (const Case& c : cases) {
        tag_MSG_GET_DATETIME_RESP r;
        std::memset(&r, 0, sizeof r);
        r.now = c.now;
        r.tz = c.tz;
        r.tz_index = c.index;
        r.ntp_enable = 1;
        std::memset(r.ntp_svr, 'n', sizeof r.ntp_svr);  // 64 bytes, no zero
        deliver(&cam, VXP2P_MSG_GET_DATETIME_RESP, bytesOf(r));
        step(ZQ_SettingsFrame::kRedrawDelayMs);
        EXPECT_EQ(time->text(), c.text) << c.now;
        EXPECT_EQ(zones->currentIndex(), c.comboIndex) << c.now;
        EXPECT_EQ(page.zoneOffset(), c.tz) << c.now;      // the offset read stays
        EXPECT_EQ(page.zoneIndex(), c.index) << c.now;
        EXPECT_EQ(page.ntpServer(), QString(64, 'n'));
        EXPECT_TRUE(field<QCheckBox>(page, "checkBox_opneNTPServer")->isChecked());
    }
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(sync->isEnabled());

    // Save: the server cut to 63 bytes, the offset and index as the last answer gave them.
    ui.ui.tips.clear();
    page.slot_btnSaveClicked();
    EXPECT_EQ(ui.tipTexts(), std::vector<QString>{"Set datetime information failed!"});  // refused, at once
    const tag_MSG_GET_DATETIME_RESP sent = page.workingRecord();
    EXPECT_EQ(QByteArray(sent.ntp_svr), QByteArray(63, 'n'));
    EXPECT_EQ(sent.tz, 0);
    EXPECT_EQ(sent.tz_index, 27);

    // Set answers: only a first byte of 0 is success; the camera's copy changes only then.
    struct Answer {
        std::string bytes;
        const char* tip;
    };
    const tag_MSG_GET_DATETIME_RESP before = cam.getDatetimeResp();
    const Answer answers[] = {{"", "Set datetime information failed!"},
                              {"\x01", "Set datetime information failed!"},
                              {"\xFF", "Set datetime information failed!"},
                              {std::string(1, '\0'), "Set datetime information succeed!"}};
    for (const Answer& a : answers) {
        ui.ui.tips.clear();
        deliver(&cam, VXP2P_MSG_SET_DATETIME_RESP, a.bytes);
        step(ZQ_DAS_TimeSetWnd::kTipDelayMs - 1);
        EXPECT_TRUE(ui.tipTexts().empty()) << a.tip;
        if (a.bytes.empty() || a.bytes[0] != 0) {
            EXPECT_EQ(bytesOf(cam.getDatetimeResp()), bytesOf(before));
        }
        step(1);
        EXPECT_EQ(ui.tipTexts(), std::vector<QString>{a.tip});
    }
    EXPECT_EQ(bytesOf(cam.getDatetimeResp()), bytesOf(sent));

    // Offline: the tip, nothing else.
    cam.force(CAMERA_CONNECT_DISCONNECTED);
    ui.ui.tips.clear();
    page.slot_btnRefreshClicked();
    page.slot_btnSaveClicked();
    EXPECT_EQ(ui.tipTexts(), (std::vector<QString>{"Camera is offline", "Camera is offline"}));
}

// The NTP presets are configuration: four public servers by default, the installation's list from
// sysconfig.ini when it names one; the date page offers them as they are.
TEST_F(Frame, NtpPresetsFromTheInstallation)
{
    ZQ_AppManager* hub = ZQ_AppManager::Instance();
    const QString ini = hub->iniFilePath();
    QFile::remove(ini);
    hub->readIniFile();
    const QStringList defaults = hub->ntpServers();
    ASSERT_EQ(defaults.size(), 4);
    for (const QString& host : defaults)
        EXPECT_TRUE(host.contains('.') && !host.contains(' ')) << host.toStdString();
    struct Case {
        const char* line;
        QStringList expected;
    };
    const Case cases[] = {
        {"NTP_SERVERS=ntp1.example.org, ntp2.example.org\n", {"ntp1.example.org", "ntp2.example.org"}},
        {"NTP_SERVERS=\n", defaults},
        {"IS_APP_ALLOW_RGB=0\n", defaults},
    };
    for (const Case& c : cases) {
        {
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray("[APP_COMMON_SETTING]\n") + c.line);
        }
        hub->readIniFile();
        EXPECT_EQ(hub->ntpServers(), c.expected) << c.line;
        ZQ_DAS_TimeSetWnd page(nullptr);
        QComboBox* servers = field<QComboBox>(page, "comboBox_NTPServer");
        QStringList shown;
        for (int i = 0; i < servers->count(); ++i)
            shown << servers->itemText(i);
        EXPECT_EQ(shown, c.expected) << c.line;
        EXPECT_FALSE(servers->isEditable());
        // Without a camera: nothing sent, nothing shown.
        page.slot_btnRefreshClicked();
        EXPECT_TRUE(ui.tipTexts().empty());
    }
    QFile::remove(ini);
    hub->readIniFile();
}

}  // namespace

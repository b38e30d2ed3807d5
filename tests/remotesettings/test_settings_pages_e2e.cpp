// The device information and date pages over real cameras, through the settings fixture: camsim in
// this test's network namespace over both paths (P2P, found on the LAN, and address mode), a fresh
// camera per row, the pages on the offscreen platform with their delays on the stepped clock. What
// camsim logged and what the pages show; screenshots of both pages; the offline guard; a delivery
// blocked in a slow receiver while pages are built, and pages destroyed while a delivery to them is
// queued, both under a watchdog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest/QTest>

#include <atomic>
#include <memory>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <mutex>
#include <thread>

#include "PseudoTranslation.h"
#include "remotesettings/SettingsFixture.h"
#include "remotesettings/ZQ_DAS_DeviceInfoWnd.h"
#include "remotesettings/ZQ_DAS_TimeSetWnd.h"
#include "remotesettings/ZQ_TimeSetRules.h"

using dlgtest::field;
using settingstest::Path;
using settingstest::Watchdog;

namespace {

constexpr int kNet = 171;
const bool gInNamespace = p2ptest::enterNamespace(kNet);

// This computer's zone (TZ) for the life of the object.
class ComputerZone {
public:
    explicit ComputerZone(const char* zone)
    {
        const char* before = getenv("TZ");
        m_had = before != nullptr;
        m_before = before ? before : "";
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ComputerZone()
    {
        if (m_had)
            setenv("TZ", m_before.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_had = false;
    std::string m_before;
};

class SettingsPages : public settingstest::SettingsFixture {
protected:
    static void SetUpTestSuite() { startSuite(gInNamespace, kNet); }
    static void TearDownTestSuite() { stopSuite(); }

    static QString text(QWidget& page, const char* label) { return field<QLabel>(page, label)->text(); }
};

// Device information over both paths: the requests building the page sends (416, then 400), the
// variant and its values, the rows never shown, a redraw on the SD answer, messages of another
// camera or without one that change nothing, and "Offline" once camsim has gone.
TEST_F(SettingsPages, DeviceInformation)
{
    struct Row {
        Path path;
        const char* settings;
        const char* versionRequest;  // what camsim logs for 416 and for 400
        const char* sdRequest;
        int index;
        std::vector<std::pair<const char*, QString>> values;
        std::vector<const char*> hidden;
    };
    const Row rows[] = {
        {Path::P2PSeries5, "", "get_devinfo.cgi", "get_record.cgi", 0,
         {{"label_networkStatus_value_p2p", "Online"},
          {"label_did_value_p2p", "CAMERA-471001-SETXA"},
          {"label_macAddress_value_p2p", "00:1A:2B:3C:4D:5E"},
          {"label_P2PVersion_value_p2p", "1.0.17.2"},
          {"label_P2PBuildTime_value_p2p", "2026-12-01 10:20:30"},
          {"label_systemFirmVersion_value_p2p", "48.2.1.7"}},
         {"label_vistorNum_title_p2p", "label_vistorNum_value_p2p", "label_sdcardRecordStatus_title_p2p",
          "label_sdcardRecordStatus_value_p2p", "label_sdcardStatus_title_p2p", "label_sdcardStatus_value_p2p"}},
        {Path::Address, "MAC=00:1A:2B:3C:4D:5E\nsoftVersion=48.2.1.7\n", "cmd=getdeviceinfo", "cmd=getplanrecattr", 1,
         {{"label_networkStatus_value_IP", "Online"},
          {"label_MACAddress_value_IP", "00:1A:2B:3C:4D:5E"},
          {"label_WiFiMACAddress_title_IP", "LAN IP address:"},
          {"label_WiFiMACAddress_value_IP", "127.0.0.1"},
          {"label_DDNS_title_IP", "WAN IP address:"},
          {"label_DDNS_value_IP", "0.0.0.0"},
          {"label_systemFirmVer_IP_value", "48.2.1.7"}},
         {"label_vistorNum_title_IP", "label_vistorNum_value_IP", "label_sdRecordStatus_title_IP",
          "label_sdRecordStatus_value_IP", "label_sdStatus_title_IP", "label_sdStatus_value_IP",
          "label_p2pVer_title_IP", "label_p2pVer_value_IP", "label_p2pVerBulidtime_title_IP",
          "label_p2pVerBulidtime_value_IP"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(settingstest::info(r.path).name);
        ASSERT_TRUE(useCamera(r.path, r.settings));
        const size_t versions = m_rx->msgs(VXP2P_MSG_GET_DEVICE_VERSION_RESP).size();
        const size_t sd = m_rx->msgs(VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP).size();
        ZQ_DAS_DeviceInfoWnd page(camera());
        page.resize(748, 406);
        page.show();
        ASSERT_TRUE(waitLog(r.versionRequest)) << requestText();
        ASSERT_TRUE(waitLog(r.sdRequest)) << requestText();
        // 416 went out before 400 (what else the log holds is the camera's own connect-time asking).
        const std::vector<std::string> sent = requests();
        size_t first416 = sent.size(), first400 = sent.size();
        for (size_t k = 0; k < sent.size(); ++k) {
            if (first416 == sent.size() && sent[k].find(r.versionRequest) != std::string::npos)
                first416 = k;
            if (first400 == sent.size() && sent[k].find(r.sdRequest) != std::string::npos)
                first400 = k;
        }
        EXPECT_LT(first416, first400) << requestText();
        ASSERT_TRUE(waitMsg(VXP2P_MSG_GET_DEVICE_VERSION_RESP, versions));
        ASSERT_TRUE(waitMsg(VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP, sd));
        ASSERT_TRUE(waitRedrawn([&] { return text(page, r.values.front().first) == "Online"; }));
        EXPECT_EQ(field<QStackedWidget>(page, "stackedWidget")->currentIndex(), r.index);
        for (const auto& v : r.values)
            EXPECT_EQ(text(page, v.first), v.second) << v.first;
        for (const char* h : r.hidden)
            EXPECT_FALSE(field<QLabel>(page, h)->isVisible()) << h;
        EXPECT_TRUE(widgettest::saveShot(&page, QString("device_info_") + settingstest::info(r.path).name));

        // The SD answer (401) also redraws, 300 ms after its delivery.
        const char* probe = r.values.front().first;
        field<QLabel>(page, probe)->clear();
        const size_t sdNow = m_rx->msgs(VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP).size();
        ASSERT_EQ(camera()->startAction(ACTION_GET_SDCARD, nullptr), 1);
        ASSERT_TRUE(waitMsg(VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP, sdNow));
        ASSERT_TRUE(waitServing([&] { return timers.pending(ZQ_SettingsFrame::kRedrawDelayMs) > 0; }));
        EXPECT_EQ(text(page, probe), "");
        step(ZQ_SettingsFrame::kRedrawDelayMs);
        EXPECT_EQ(text(page, probe), "Online");

        // Another camera's answer, or one without a camera, changes nothing: no copy, no redraw.
        QObject stranger;
        const int armed = timers.pending(ZQ_SettingsFrame::kRedrawDelayMs);
        page.slot_recevieMsgCallBack(camera()->signalIdentity(), VXP2P_MSG_GET_DEVICE_VERSION_RESP, nullptr, 0, &stranger);
        page.slot_recevieMsgCallBack(camera()->signalIdentity(), VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP, nullptr, 0, nullptr);
        EXPECT_EQ(timers.pending(ZQ_SettingsFrame::kRedrawDelayMs), armed);

        // camsim goes away: the status turns "Offline" at the redraw that follows.
        stopCamsim();
        ASSERT_TRUE(waitServing([&] { return !camera()->isConnectOK(); }, 60000));
        EXPECT_TRUE(waitRedrawn([&] { return text(page, probe) == "Offline"; }));
    }
}

// The date page over both paths, for a camera offered the named zones (series 5: P2P, and every
// address device) and one offered the 29 offsets (series 4): what it shows of camsim's clock and
// zone, Save disabled before the first answer, a zone chosen and saved with the time advanced by
// the time the page was open, the tip 500 ms after the answer, Synchronize, a language change.
TEST_F(SettingsPages, DateAndTime)
{
    struct Row {
        Path path;
        std::string settings;
        int offset;     // the zone the page shows, in its sign
        int comboRow;   // the combo's row
        int pickRow;    // the zone the user picks, then saves
        std::string setRequest;
        // What camsim logs for the save: the device's sign, or the address library's zone number.
        std::string savedZone;
        const char* pcZone;  // this computer's zone at Synchronize
        int syncRow;         // the first named zone of its offset
    };
    const Row rows[] = {
        // A named zone, reported by index: the first of the rows sharing -25200 s.
        {Path::P2PSeries5, "tz=25200\ntz_index=5\nntp_enable=1\nntp_svr=time.google.com\n", -25200, 5, 27,
         "set_datetime.cgi", "tz=0&", "America/Denver", 5},  // -25200 s: row 6, not 7 or 8
        // An offset in no row of the 29-row table (UTC-9:30): row 0 shown, the offset read kept.
        {Path::P2PSeries4, "tz=34200\ntz_index=0\nntp_enable=0\nntp_svr=ntp.example.org\n", -34200, 0, 23,
         "set_datetime.cgi", "tz=-28800&", "UTC", 27},  // 0 s: row 28
        // Address device: zone number 28 (row 27, 0 s).
        {Path::Address, "timezone=28\nntpenable=1\nntpserver=time.cloudflare.com\n", 0, 27, 5, "cmd=setsystime",
         "timezone=6", "Asia/Kolkata", 52},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(settingstest::info(r.path).name);
        ASSERT_TRUE(useCamera(r.path, r.settings));
        const size_t answers = m_rx->msgs(VXP2P_MSG_GET_DATETIME_RESP).size();
        ZQ_DAS_TimeSetWnd page(camera());
        page.resize(719, 376);
        page.show();
        QPushButton* save = field<QPushButton>(page, "pushButton_Save");
        QPushButton* sync = field<QPushButton>(page, "pushButton_sync");
        QComboBox* zones = field<QComboBox>(page, "comboBox_timezoneSetting");
        // Before the answer to its own request the page holds only its defaults.
        EXPECT_FALSE(save->isEnabled());
        EXPECT_FALSE(sync->isEnabled());
        ASSERT_TRUE(waitMsg(VXP2P_MSG_GET_DATETIME_RESP, answers)) << requestText();
        ASSERT_TRUE(waitServing([&] { return save->isEnabled(); })) << requestText();
        EXPECT_TRUE(sync->isEnabled());
        step(ZQ_SettingsFrame::kRedrawDelayMs);
        const tag_MSG_GET_DATETIME_RESP read = camera()->getDatetimeResp();
        EXPECT_EQ(read.tz, r.offset);
        EXPECT_LT(std::abs(int64_t(read.now) - int64_t(time(nullptr))), 5);
        EXPECT_EQ(text(page, "label_cameraCurrentTime_value"), ZQ_TimeSetRules::timeText(read.now, read.tz));
        EXPECT_EQ(zones->count(), page.series() == 5 ? 79 : 29);
        EXPECT_EQ(zones->currentIndex(), r.comboRow);
        EXPECT_TRUE(zones->currentText().startsWith("(UTC")) << zones->currentText().toStdString();
        EXPECT_EQ(page.zoneOffset(), r.offset);
        EXPECT_EQ(field<QCheckBox>(page, "checkBox_opneNTPServer")->isChecked(), read.ntp_enable != 0);
        EXPECT_EQ(page.ntpServer(), QString::fromUtf8(read.ntp_svr));
        EXPECT_TRUE(widgettest::saveShot(&page, QString("date_time_") + settingstest::info(r.path).name));

        if (r.path == Path::P2PSeries4) {
            // Saved without a pick: the offset read goes back, not row 0's.
            markLog();
            const size_t done = m_rx->msgs(VXP2P_MSG_SET_DATETIME_RESP).size();
            QTest::mousePress(save, Qt::LeftButton);
            QTest::mouseRelease(save, Qt::LeftButton);
            ASSERT_TRUE(waitLog(r.setRequest)) << requestText();
            EXPECT_NE(requestText().find("tz=34200&"), std::string::npos) << requestText();
            ASSERT_TRUE(waitMsg(VXP2P_MSG_SET_DATETIME_RESP, done));
            ASSERT_TRUE(waitServing([&] { return timers.pending(ZQ_DAS_TimeSetWnd::kTipDelayMs) > 0; }));
            step(ZQ_DAS_TimeSetWnd::kTipDelayMs);
        }

        // The user picks a zone, an hour passes on the page, Save.
        zones->setCurrentIndex(r.pickRow);
        int count = 0;
        const tag_stConstItem* table = ZQ_TimeSetRules::shownTable(page.series(), &count);
        EXPECT_EQ(page.zoneOffset(), table[r.pickRow].value);
        EXPECT_EQ(page.zoneIndex(), r.pickRow);
        step(3600 * 1000);
        ui.ui.tips.clear();
        markLog();
        const size_t results = m_rx->msgs(VXP2P_MSG_SET_DATETIME_RESP).size();
        QTest::mousePress(save, Qt::LeftButton);
        QTest::mouseRelease(save, Qt::LeftButton);
        ASSERT_TRUE(waitLog(r.setRequest)) << requestText();
        const std::string log = requestText();
        EXPECT_NE(log.find(r.savedZone), std::string::npos) << log;
        const tag_MSG_GET_DATETIME_RESP sent = page.workingRecord();
        EXPECT_EQ(sent.now, read.now + 3600);
        EXPECT_EQ(sent.tz, table[r.pickRow].value);
        EXPECT_EQ(sent.tz_index, r.pickRow);
        if (r.path != Path::Address) {
            EXPECT_NE(log.find("now=" + std::to_string(read.now + 3600) + "&"), std::string::npos) << log;
            EXPECT_NE(log.find("tz_index=" + std::to_string(r.pickRow) + "&"), std::string::npos) << log;
        }
        // camsim's clock now runs an hour ahead of this machine's (less the seconds the row took).
        ASSERT_TRUE(waitMsg(VXP2P_MSG_SET_DATETIME_RESP, results));
        ASSERT_TRUE(waitServing([&] { return timers.pending(ZQ_DAS_TimeSetWnd::kTipDelayMs) > 0; }));
        const long ahead = std::stol(setting("now_offset"));
        EXPECT_GE(ahead, 3600 - 30);
        EXPECT_LE(ahead, 3600);
        // The tip 500 ms after the answer.
        step(ZQ_DAS_TimeSetWnd::kTipDelayMs - 1);
        EXPECT_TRUE(ui.tipTexts().empty());
        step(1);
        EXPECT_EQ(ui.tipTexts(), std::vector<QString>{"Set datetime information succeed!"});

        // Synchronize: this computer's zone and time, and a reading a second later.
        markLog();
        ComputerZone zone(r.pcZone);
        const int pcOffset = ZQ_Utils::GetTimezoneOffsetFromUTC();
        const size_t reads = m_rx->msgs(VXP2P_MSG_GET_DATETIME_RESP).size();
        QTest::mousePress(sync, Qt::LeftButton);
        QTest::mouseRelease(sync, Qt::LeftButton);
        ASSERT_TRUE(waitLog(r.setRequest)) << requestText();
        const tag_MSG_GET_DATETIME_RESP synced = page.workingRecord();
        EXPECT_EQ(synced.tz, pcOffset);
        EXPECT_EQ(synced.tz_index, r.syncRow);
        EXPECT_EQ(g_stTimeZoneNameTable[r.syncRow].value, pcOffset) << r.pcZone;
        EXPECT_LT(std::abs(int64_t(synced.now) - int64_t(time(nullptr))), 5);
        ASSERT_TRUE(waitMsg(VXP2P_MSG_SET_DATETIME_RESP, results + 1));
        EXPECT_EQ(m_rx->msgs(VXP2P_MSG_GET_DATETIME_RESP).size(), reads);
        step(ZQ_DAS_TimeSetWnd::kResyncReadMs);
        ASSERT_TRUE(waitMsg(VXP2P_MSG_GET_DATETIME_RESP, reads)) << requestText();
        ASSERT_TRUE(waitServing([&] { return timers.pending(ZQ_SettingsFrame::kRedrawDelayMs) > 0; }));
        EXPECT_LT(std::abs(std::stol(setting("now_offset"))), 5);

        // A language change re-titles the zones and keeps the selection.
        step(ZQ_SettingsFrame::kRedrawDelayMs);
        zones->setCurrentIndex(r.pickRow);
        QString why;
        ASSERT_TRUE(pseudotr::install(3, &why)) << why.toStdString();
        ZQ_AppManager::Instance()->setLanguage(3);
        ASSERT_TRUE(widgettest::waitFor([&] { return zones->itemText(0).startsWith("[["); }));
        EXPECT_EQ(zones->currentIndex(), r.pickRow);
        EXPECT_EQ(page.zoneIndex(), r.pickRow);
        EXPECT_EQ(save->text(), "[[Save]]");
        ZQ_AppManager::Instance()->setLanguage(kEnglish);
        ASSERT_TRUE(widgettest::waitFor([&] { return !zones->itemText(0).startsWith("[["); }));
        EXPECT_EQ(zones->currentIndex(), r.pickRow);
    }
}

// camsim answers nothing to the reading: Save and Synchronize stay disabled. camsim refuses the
// set: the failure text 500 ms after the answer.
TEST_F(SettingsPages, DatePageSilentAndRefused)
{
    ASSERT_TRUE(useCamera(Path::P2PSeries5, "answer.get_params.cgi=silent\n"));
    {
        ZQ_DAS_TimeSetWnd page(camera());
        ASSERT_TRUE(waitLog("get_params.cgi")) << requestText();
        // A later answer of another kind goes on arriving meanwhile.
        const size_t versions = m_rx->msgs(VXP2P_MSG_GET_DEVICE_VERSION_RESP).size();
        ASSERT_EQ(camera()->startAction(ACTION_GET_VERSION, nullptr), 1);
        ASSERT_TRUE(waitMsg(VXP2P_MSG_GET_DEVICE_VERSION_RESP, versions));
        step(ZQ_SettingsFrame::kRedrawDelayMs);
        EXPECT_FALSE(field<QPushButton>(page, "pushButton_Save")->isEnabled());
        EXPECT_FALSE(field<QPushButton>(page, "pushButton_sync")->isEnabled());
        EXPECT_EQ(m_rx->msgs(VXP2P_MSG_GET_DATETIME_RESP).size(), 0u);
    }
    ASSERT_TRUE(resetCamsim("answer.set_datetime.cgi=refuse\n"));
    ZQ_DAS_TimeSetWnd page(camera());
    ASSERT_TRUE(waitServing([&] { return field<QPushButton>(page, "pushButton_Save")->isEnabled(); }, 15000));
    const size_t results = m_rx->msgs(VXP2P_MSG_SET_DATETIME_RESP).size();
    const tag_MSG_GET_DATETIME_RESP kept = camera()->getDatetimeResp();
    page.slot_btnSaveClicked();
    ASSERT_TRUE(waitMsg(VXP2P_MSG_SET_DATETIME_RESP, results));
    ASSERT_TRUE(waitServing([&] { return timers.pending(ZQ_DAS_TimeSetWnd::kTipDelayMs) > 0; }));
    step(ZQ_DAS_TimeSetWnd::kTipDelayMs - 1);
    EXPECT_TRUE(ui.tipTexts().empty());
    step(1);
    EXPECT_EQ(ui.tipTexts(), std::vector<QString>{"Set datetime information failed!"});
    // The camera's kept copy stays what the camera said.
    const tag_MSG_GET_DATETIME_RESP after = camera()->getDatetimeResp();
    EXPECT_EQ(std::memcmp(&after, &kept, sizeof kept), 0);
}

// The fixture's settings state of each test camera reaches the camera's records whole: Wi-Fi and
// its scan list, camera parameters (OSD flags, name, mains, volumes and their support byte), SD
// card, the alarm record, mail with its extension level, FTP; the model gives the series.
TEST_F(SettingsPages, FixtureStatesFillEveryRecord)
{
    struct Row {
        Path path;
        const char* ssid;
        int authtype;
        const char* psk;
        uint8_t testSupported;  // the mail record's byte 649, from the capability's ex level
    };
    const Row rows[] = {
        {Path::P2PSeries5, "Lumi-Home-5G", 4, "Phrase-of-5G", 1},
        {Path::P2PSeries4, "Lumi-Home-4", 1, "Phrase-of-4", 0},
        {Path::P2PSeries1, "Lumi-Home-1", 2, "Phrase-of-1", 0},
        {Path::Address, "Lumi-Home-IP", 4, "Phrase-of-IP", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(settingstest::info(r.path).name);
        ASSERT_TRUE(useCamera(r.path, settingstest::fixtureSettings(r.path)));
        const bool p2p = r.path != Path::Address;
        const auto wifi = getRecord<tag_MSG_GET_CURRENT_WIFI_RESP>(ACTION_GET_WIFI, VXP2P_MSG_GET_CURRENT_WIFI_RESP);
        EXPECT_EQ(wifi.enable, 1);
        EXPECT_STREQ(wifi.ssid, r.ssid);
        EXPECT_EQ(wifi.authtype, r.authtype);
        EXPECT_STREQ(wifi.wpa_psk, r.psk);
        EXPECT_TRUE(camera()->isReplyFilled(VXP2P_MSG_GET_CURRENT_WIFI_RESP));
        const auto scan = getRecord<tag_MSG_GET_WIFI_LIST_RESP>(ACTION_GET_WIFI_LIST, VXP2P_MSG_GET_WIFI_LIST_RESP);
        EXPECT_EQ(scan.count, p2p ? 3 : 2);
        EXPECT_GT(std::strlen(scan.entries[0].ap_ssid), 0u);

        const auto cp =
            getRecord<tag_MSG_GET_CAMERA_PARAM_RESP>(ACTION_GET_CAMERA_PARAM, VXP2P_MSG_GET_CAMERA_PARAM_RESP);
        EXPECT_EQ(cp.osd_flags & 0xFFFF, 0x0101);
        if (p2p) {
            EXPECT_EQ(cp.mode, 1);  // 60 Hz
            EXPECT_EQ(cp.has_volume, 1);
            EXPECT_EQ(cp.micvol, 70);
            EXPECT_EQ(cp.spkvol, 55);
            EXPECT_GT(std::strlen(cp.osdname), 0u);

            const auto sd =
                getRecord<tag_MSG_GET_SDCARD_REC_PARAM_RESP>(ACTION_GET_SDCARD, VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP);
            EXPECT_EQ(sd.record_time_enable, 1);
            EXPECT_NE(sd.record_sd_status, 0);
            EXPECT_EQ(sd.record_schedule[0], 16711680);
            EXPECT_EQ(sd.rchn_num, 2);
        }
        // Mail, FTP and alarm: one general request answers all three on the P2P path.
        const auto mail = getRecord<tag_MSG_GET_EMAIL_INFO_RESP>(ACTION_GET_EMAIL, VXP2P_MSG_GET_EMAIL_INFO_RESP);
        EXPECT_STREQ(mail.svr, "smtp.example.org");
        EXPECT_EQ(mail.port, 465);
        EXPECT_EQ(mail.test_supported, r.testSupported);
        const auto ftp = getRecord<tag_MSG_GET_FTP_INFO_RESP>(ACTION_GET_FTP, VXP2P_MSG_GET_FTP_INFO_RESP);
        EXPECT_STREQ(ftp.svr, "ftp.example.org");
        EXPECT_EQ(ftp.port, 2121);
        const auto alarm = getRecord<tag_MSG_GET_ALARM_INFO_RESP>(ACTION_GET_ALARM, VXP2P_MSG_GET_ALARM_INFO_RESP);
        EXPECT_NE(alarm.alarm_input_armed, 0);
        EXPECT_EQ(alarm.temp_max, 40);
        EXPECT_EQ(alarm.humi_min, 20);
        if (p2p) {
            EXPECT_EQ(alarm.alarm_motion_armed, 1);
            EXPECT_EQ(alarm.md_w[3], 300);
            EXPECT_EQ(alarm.alarm_schedule[SCHEDULE_WORDS - 1], -1);
        }
        EXPECT_TRUE(camera()->isReplyFilled(VXP2P_MSG_GET_ALARM_INFO_RESP));
        EXPECT_EQ(camera()->cameraSeriesType(), settingstest::info(r.path).series);
    }
}

// A disconnected camera: "Camera is offline" for every guarded action, and nothing sent.
TEST_F(SettingsPages, OfflineCameraSendsNothing)
{
    for (Path p : {Path::P2PSeries5, Path::Address}) {
        SCOPED_TRACE(settingstest::info(p).name);
        ASSERT_TRUE(useCamera(p));
        ZQ_DAS_TimeSetWnd page(camera());
        ASSERT_TRUE(waitServing([&] { return field<QPushButton>(page, "pushButton_Save")->isEnabled(); }, 15000));
        stopCamsim();
        ASSERT_TRUE(waitServing([&] { return !camera()->isConnectOK(); }, 60000));
        markLog();
        ui.ui.tips.clear();
        page.slot_btnRefreshClicked();
        page.slot_btnSaveClicked();
        page.slot_btnSyncClicked();
        EXPECT_EQ(ui.tipTexts(), (std::vector<QString>{"Camera is offline", "Camera is offline", "Camera is offline"}));
        step(ZQ_DAS_TimeSetWnd::kResyncReadMs);  // Synchronize's reading a second later: offline again
        EXPECT_EQ(ui.tipTexts().size(), 4u);
        EXPECT_TRUE(requests().empty()) << requestText();
    }
}

// The device library's thread waits in a blocking delivery to a slow receiver while the pages are
// built (they copy the camera's reply copies under its guard, which the camera does not hold while
// it delivers): building returns. Pages destroyed while a delivery to them is queued: the library's
// thread is released. Each step under a watchdog.
TEST_F(SettingsPages, DeliveriesNeverDeadlockThePages)
{
    ASSERT_TRUE(useCamera(Path::P2PSeries5));
    // Connected before the fixture's receiver (made again after it): set on the library's thread
    // right before it waits in that receiver's blocking delivery.
    // The camera outlives this body and keeps answering on the library's thread (the general
    // reply also brings mail and FTP records): the mark is shared with the connection, not a local
    // of this frame that a late answer would write into after it returned.
    auto insidePtr = std::make_shared<std::atomic<int>>(0);
    std::atomic<int>& inside = *insidePtr;
    QObject::connect(camera(), &ZQ_Camera::sig_recevieMsgCallBack, camera(),
                     [insidePtr](const QString&, int id, const char*, int, void*) { *insidePtr = id; },
                     Qt::DirectConnection);
    m_rx = std::make_unique<camtest::Receiver>(camera());
    // Serves events until the library's thread is on its way into the receiver's delivery of id,
    // then serves nothing more.
    auto waitBlockedIn = [&](int id) {
        return lvtest::waitFor(
            [&] {
                if (inside != id)
                    QCoreApplication::processEvents();
                return inside == id;
            },
            15000);
    };

    for (int round = 0; round < 3; ++round) {
        inside = 0;
        const size_t versions = m_rx->msgs(VXP2P_MSG_GET_DEVICE_VERSION_RESP).size();
        ASSERT_EQ(camera()->startAction(ACTION_GET_VERSION, nullptr), 1);
        ASSERT_TRUE(waitBlockedIn(VXP2P_MSG_GET_DEVICE_VERSION_RESP));
        {
            Watchdog dog("building pages during a blocked delivery", 20);
            ZQ_DAS_DeviceInfoWnd info(camera());
            ZQ_DAS_TimeSetWnd date(camera());
        }
        ASSERT_TRUE(waitMsg(VXP2P_MSG_GET_DEVICE_VERSION_RESP, versions));
    }

    for (int round = 0; round < 10; ++round) {
        inside = 0;
        const size_t reads = m_rx->msgs(VXP2P_MSG_GET_DATETIME_RESP).size();
        auto page = std::make_unique<ZQ_DAS_TimeSetWnd>(camera());  // asks for the date
        ASSERT_TRUE(waitBlockedIn(VXP2P_MSG_GET_DATETIME_RESP));
        {
            Watchdog dog("destroying a page with a delivery queued", 20);
            // Only the receiver's delivery is served: the library's thread goes on to the page's
            // and waits there, its delivery queued behind nothing this thread serves.
            while (m_rx->msgs(VXP2P_MSG_GET_DATETIME_RESP).size() == reads)
                QCoreApplication::sendPostedEvents(m_rx.get(), QEvent::MetaCall);
            if (round % 2 == 1)
                QThread::msleep(2);  // every other round, give the library's thread time to queue it
            page.reset();
            // The same library thread delivers the next answer: it was released.
            const size_t versions = m_rx->msgs(VXP2P_MSG_GET_DEVICE_VERSION_RESP).size();
            ASSERT_EQ(camera()->startAction(ACTION_GET_VERSION, nullptr), 1);
            ASSERT_TRUE(waitMsg(VXP2P_MSG_GET_DEVICE_VERSION_RESP, versions));
        }
    }
}

}  // namespace

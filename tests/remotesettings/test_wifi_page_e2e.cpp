// The Wi-Fi page over real cameras, through the settings fixture: camsim in this test's network
// namespace with the fixture's settings state, over both paths (P2P, found on the LAN, and address
// mode) and the series that differ (1: family 0100, whose device layer reboots after a Wi-Fi set;
// 4; 5). What camsim logged and now holds, what the page shows and the tips; a screenshot of the
// filled page with its scan table.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QThread>
#include <QtTest/QTest>

#include <atomic>
#include <memory>

#include "remotesettings/PageTestSupport.h"
#include "remotesettings/SettingsFixture.h"
#include "remotesettings/ZQ_DAS_WiFiSetWnd.h"

using dlgtest::field;
using settingstest::Path;
using settingstest::Watchdog;

namespace {

constexpr int kNet = 154;
const bool gInNamespace = p2ptest::enterNamespace(kNet);

class WifiPageE2E : public settingstest::SettingsFixture {
protected:
    static void SetUpTestSuite() { startSuite(gInNamespace, kNet); }
    static void TearDownTestSuite() { stopSuite(); }

    // The camera of the path with the fixture's state plus `extra`, and the page built on it, filled
    // by the answer to its own request.
    bool openPage(Path p, const std::string& extra = std::string())
    {
        page.reset();
        if (!useCamera(p, settingstest::fixtureSettings(p) + extra))
            return false;
        page = std::make_unique<ZQ_DAS_WiFiSetWnd>(camera());
        page->resize(753, 547);
        page->show();
        if (!waitServing([&] { return w<QPushButton>("pushButton_save_p2p")->isEnabled(); }, 15000)) {
            ADD_FAILURE() << "no Wi-Fi answer\n" << requestText();
            return false;
        }
        QCoreApplication::processEvents();
        return true;
    }
    template <typename T>
    T* w(const char* name)
    {
        return field<T>(*page, name);
    }
    void press(const char* button) { pagetest::press(page.get(), button); }
    void typePassword(const QString& text) { pagetest::retype(w<QLineEdit>("lineEdit_secretKey"), text); }
    // The request lines since the mark that hold `part`.
    std::vector<std::string> linesWith(const std::string& part) const
    {
        std::vector<std::string> out;
        for (const std::string& l : requests())
            if (l.find(part) != std::string::npos)
                out.push_back(l);
        return out;
    }
    bool waitTip(const QString& tip)
    {
        return waitServing([&] {
            const std::vector<QString> t = ui.tipTexts();
            return std::find(t.begin(), t.end(), tip) != t.end();
        });
    }
    QStandardItemModel* model()
    {
        return qobject_cast<QStandardItemModel*>(w<QTableView>("tableView_wifiList_p2p")->model());
    }

    std::unique_ptr<ZQ_DAS_WiFiSetWnd> page;
};

// The first GET is in camsim's log and its answer fills the page; the password is masked and the
// eye shows camsim's pass phrase; Test is missing for series 1. Search fills the table from
// camsim's list; a screenshot of the page is kept.
TEST_F(WifiPageE2E, FirstGetFillsThePage)
{
    struct Row {
        Path path;
        const char* request;  // the first GET as camsim logs it
        const char* ssid;
        const char* security;
        const char* phrase;
        bool test;
        int scanRows;
    };
    const Row rows[] = {
        {Path::P2PSeries5, "get_params.cgi", "Lumi-Home-5G", "WPA2-PSK AES", "Phrase-of-5G", true, 3},
        {Path::P2PSeries4, "get_params.cgi", "Lumi-Home-4", "WEP", "Phrase-of-4", true, 3},
        {Path::P2PSeries1, "get_params.cgi", "Lumi-Home-1", "WPA-PSK AES", "Phrase-of-1", false, 3},
        {Path::Address, "getwifiattr", "Lumi-Home-IP", "WPA2-PSK AES", "Phrase-of-IP", true, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(settingstest::info(r.path).name);
        ASSERT_TRUE(openPage(r.path));
        EXPECT_GE(countLines(r.request), 1u) << requestText();
        EXPECT_EQ(w<QLineEdit>("lineEdit_SSID_p2p")->text(), r.ssid);
        EXPECT_EQ(w<QComboBox>("comboBox_author_p2p")->currentText(), r.security);
        EXPECT_TRUE(w<QRadioButton>("radioButton_WiFi_Open")->isChecked());
        QLineEdit* key = w<QLineEdit>("lineEdit_secretKey");
        EXPECT_EQ(key->echoMode(), QLineEdit::Password);
        EXPECT_NE(key->displayText(), r.phrase);
        press("pushButton_showPwd");
        EXPECT_EQ(key->echoMode(), QLineEdit::Normal);
        EXPECT_EQ(key->displayText(), r.phrase);
        EXPECT_EQ(w<QPushButton>("pushButton_test_p2p")->isVisibleTo(page.get()), r.test);

        markLog();
        press("pushButton_search_p2p");
        ASSERT_TRUE(waitServing([&] { return model()->rowCount() == r.scanRows; })) << requestText();
        EXPECT_EQ(model()->headerData(2, Qt::Horizontal).toString(), "Signal strength");
        if (r.path == Path::P2PSeries5) {
            EXPECT_GE(countLines("wifi_scan.cgi"), 1u) << requestText();
            EXPECT_EQ(model()->item(0, 0)->text(), "Lumi-Home-5G");
            EXPECT_EQ(model()->item(0, 1)->text(), "WPA2-PSK AES");
            EXPECT_EQ(model()->item(0, 2)->text(), "86%");
            EXPECT_EQ(model()->item(2, 1)->text(), "");  // security 7
            press("pushButton_showPwd");
            EXPECT_TRUE(widgettest::saveShot(page.get(), "wifi_page_p2p"));
        }
    }
}

// Scan counts 3, 0, 60 and -1 from camsim's list: 3 rows; the device layer delivers no list for
// none found, so the table keeps its rows; 50 rows of 60; none for -1. Each Search is followed by a
// Refresh, whose answer comes after the list's on the same channel.
TEST_F(WifiPageE2E, ScanCounts)
{
    ASSERT_TRUE(openPage(Path::P2PSeries5));
    struct Case {
        int count;
        int rows;
    };
    for (const Case& c : {Case{3, 3}, Case{0, 3}, Case{60, 50}, Case{-1, 0}}) {
        std::string list = "scan_count=" + std::to_string(c.count) + "\n";
        for (int i = 0; i < 60; ++i)
            list += "scan" + std::to_string(i) + "=net-" + std::to_string(i) + "|00:00:00:00:00:01|4|-50|" +
                    std::to_string(i) + "|0|1\n";
        ASSERT_TRUE(resetCamsim(settingstest::fixtureSettings(Path::P2PSeries5) + list));
        const size_t before = m_rx->msgs(VXP2P_MSG_GET_CURRENT_WIFI_RESP).size();
        press("pushButton_search_p2p");
        press("pushButton_refresh_p2p");
        ASSERT_TRUE(waitServing([&] { return m_rx->msgs(VXP2P_MSG_GET_CURRENT_WIFI_RESP).size() > before; }))
            << requestText();
        QCoreApplication::processEvents();
        EXPECT_EQ(countLines("wifi_scan.cgi"), 1u) << requestText();
        EXPECT_EQ(model()->rowCount(), c.rows) << c.count;
        EXPECT_EQ(page->scanEntryCount(), c.rows);
        if (c.rows > 0) {
            EXPECT_EQ(model()->item(c.rows - 1, 2)->text(), QString("%1%").arg(c.count == 0 ? 2 : c.rows - 1));
        }
    }
}

// Save and Test per security kind: the exact set request (the password by the table, req_test,
// channel 0); an untouched password leaves camsim's pass phrase as it was, a typed one replaces it.
// A row click copies SSID, security and mode and sends nothing.
TEST_F(WifiPageE2E, SaveAndTestRequests)
{
    struct Row {
        int security;
        const char* typed;  // null: untouched
        bool test;
        const char* request;  // the part of set_wifi.cgi's parameters from key1 to req_test
        const char* phraseAfter;
        const char* key1After;
    };
    const Row rows[] = {
        {4, nullptr, false,
         "key1=&key2=&key3=&key4=&authtype=4&keyformat=0&key1_bits=0&key2_bits=0&key3_bits=0&key4_bits=0&"
         "channel=0&mode=0&wpa_psk=Phrase-of-5G&req_test=0&",
         "Phrase-of-5G", ""},
        {4, "New-WPA2-pass", true,
         "key1=&key2=&key3=&key4=&authtype=4&keyformat=0&key1_bits=0&key2_bits=0&key3_bits=0&key4_bits=0&"
         "channel=0&mode=0&wpa_psk=New-WPA2-pass&req_test=1&",
         "New-WPA2-pass", ""},
        {1, "WepKey12345", false,
         "key1=WepKey12345&key2=&key3=&key4=&authtype=1&keyformat=0&key1_bits=0&key2_bits=0&key3_bits=0&"
         "key4_bits=0&channel=0&mode=0&wpa_psk=&req_test=0&",
         "", "WepKey12345"},
        {0, "ignored-pass", true,
         "key1=&key2=&key3=&key4=&authtype=0&keyformat=0&key1_bits=0&key2_bits=0&key3_bits=0&key4_bits=0&"
         "channel=0&mode=0&wpa_psk=&req_test=1&",
         "", ""},
        {3, "Tkip-pass", false,
         "key1=&key2=&key3=&key4=&authtype=3&keyformat=0&key1_bits=0&key2_bits=0&key3_bits=0&key4_bits=0&"
         "channel=0&mode=0&wpa_psk=Tkip-pass&req_test=0&",
         "Tkip-pass", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.request);
        ASSERT_TRUE(openPage(Path::P2PSeries5));
        w<QComboBox>("comboBox_author_p2p")->setCurrentIndex(r.security);
        if (r.typed != nullptr)
            typePassword(r.typed);
        markLog();
        ui.ui.tips.clear();
        press(r.test ? "pushButton_test_p2p" : "pushButton_save_p2p");
        ASSERT_TRUE(waitLog("set_wifi.cgi")) << requestText();
        const std::vector<std::string> sets = linesWith("set_wifi.cgi");
        ASSERT_EQ(sets.size(), 1u) << requestText();
        EXPECT_NE(sets[0].find("set_wifi.cgi?enable=1&ssid=Lumi-Home-5G&encrypt=0&defkey=0&"), std::string::npos)
            << sets[0];
        EXPECT_NE(sets[0].find(r.request), std::string::npos) << sets[0];
        EXPECT_TRUE(waitTip(r.test ? "Test WiFi success!" : "Set WiFi information to success!")) << requestText();
        EXPECT_EQ(setting("wifi_wpa_psk"), r.phraseAfter);
        EXPECT_EQ(setting("wifi_key1"), r.key1After);
    }

    // An untouched password of a WEP camera: its key1 and pass phrase go back as they came.
    ASSERT_TRUE(openPage(Path::P2PSeries4));
    markLog();
    press("pushButton_save_p2p");
    ASSERT_TRUE(waitLog("set_wifi.cgi")) << requestText();
    EXPECT_NE(requestText().find("key1=Wep-Key-4&"), std::string::npos) << requestText();
    EXPECT_NE(requestText().find("wpa_psk=Phrase-of-4&"), std::string::npos) << requestText();

    // A row click: SSID, security and mode copied, nothing sent.
    ASSERT_TRUE(openPage(Path::P2PSeries5));
    press("pushButton_search_p2p");
    ASSERT_TRUE(waitServing([&] { return model()->rowCount() == 3; }));
    markLog();
    QTableView* table = w<QTableView>("tableView_wifiList_p2p");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(model()->index(1, 0)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(w<QLineEdit>("lineEdit_SSID_p2p")->text(), "Cafe WEP");
    EXPECT_EQ(w<QComboBox>("comboBox_author_p2p")->currentText(), "WEP");
    step(1000);
    EXPECT_TRUE(requests().empty()) << requestText();
}

// The address path sends its own Wi-Fi command: the pass phrase as typed, the security by its
// numbers; the untouched one stays.
TEST_F(WifiPageE2E, AddressPathSave)
{
    struct Row {
        const char* typed;
        const char* keyAfter;
    };
    for (const Row& r : {Row{nullptr, "Phrase-of-IP"}, Row{"Ip-new-pass", "Ip-new-pass"}}) {
        ASSERT_TRUE(openPage(Path::Address));
        if (r.typed != nullptr)
            typePassword(r.typed);
        markLog();
        ui.ui.tips.clear();
        press("pushButton_save_p2p");
        ASSERT_TRUE(waitLog("setwifiattr")) << requestText();
        EXPECT_NE(requestText().find("wf_enable=1&wf_ssid=Lumi-Home-IP&wf_auth=3&wf_key=***&wf_enc=1"),
                  std::string::npos)
            << requestText();
        EXPECT_TRUE(waitTip("Set WiFi information to success!"));
        EXPECT_EQ(setting("wf_key"), r.keyAfter);
    }
}

// Another network taken from the scan list, or another security kind, saved without a password:
// the tip and no request, camsim's Wi-Fi as it was; typed, the new key goes out in the field of
// its kind with the other one empty; an open network needs none. On the address path a typed WEP
// key is the key camsim gets.
TEST_F(WifiPageE2E, ChangedNetworkNeedsItsPassword)
{
    const QString tip = "Please input the password of the chosen WiFi network!";
    QTableView* table = nullptr;
    auto clickRow = [&](int row) {
        press("pushButton_search_p2p");
        ASSERT_TRUE(waitServing([&] { return model()->rowCount() >= 2; })) << requestText();
        table = w<QTableView>("tableView_wifiList_p2p");
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(model()->index(row, 0)).center());
        QCoreApplication::processEvents();
    };
    // P2P, series 5 (WPA2, "Phrase-of-5G"): the WEP network of the list, Save without a password.
    ASSERT_TRUE(openPage(Path::P2PSeries5));
    clickRow(1);
    EXPECT_EQ(w<QLineEdit>("lineEdit_SSID_p2p")->text(), "Cafe WEP");
    markLog();
    ui.ui.tips.clear();
    press("pushButton_save_p2p");
    press("pushButton_test_p2p");
    step(1000);
    EXPECT_EQ(ui.tipTexts(), (std::vector<QString>{tip, tip}));
    EXPECT_TRUE(linesWith("set_wifi").empty()) << requestText();
    EXPECT_EQ(setting("wifi_ssid"), "Lumi-Home-5G");
    EXPECT_EQ(setting("wifi_wpa_psk"), "Phrase-of-5G");
    // Typed: key1 holds it, the pass phrase is empty.
    typePassword("Cafe-Wep-Key");
    ui.ui.tips.clear();
    press("pushButton_save_p2p");
    ASSERT_TRUE(waitLog("set_wifi.cgi")) << requestText();
    EXPECT_NE(linesWith("set_wifi.cgi")[0].find("ssid=Cafe WEP&"), std::string::npos) << requestText();
    EXPECT_NE(linesWith("set_wifi.cgi")[0].find("key1=Cafe-Wep-Key&"), std::string::npos) << requestText();
    EXPECT_NE(linesWith("set_wifi.cgi")[0].find("wpa_psk=&"), std::string::npos) << requestText();
    EXPECT_TRUE(waitTip("Set WiFi information to success!"));
    EXPECT_EQ(setting("wifi_ssid"), "Cafe WEP");
    EXPECT_EQ(setting("wifi_authtype"), "1");
    EXPECT_EQ(setting("wifi_key1"), "Cafe-Wep-Key");
    EXPECT_EQ(setting("wifi_wpa_psk"), "");

    // Only the security kind changed (series 4's WEP network to WPA2): the old WEP key would land
    // in the pass phrase's place; refused without a password.
    ASSERT_TRUE(openPage(Path::P2PSeries4));
    w<QComboBox>("comboBox_author_p2p")->setCurrentIndex(4);
    markLog();
    ui.ui.tips.clear();
    press("pushButton_save_p2p");
    step(1000);
    EXPECT_EQ(ui.tipTexts(), std::vector<QString>{tip});
    EXPECT_TRUE(linesWith("set_wifi").empty()) << requestText();
    EXPECT_EQ(setting("wifi_authtype"), "1");
    EXPECT_EQ(setting("wifi_key1"), "Wep-Key-4");
    // Open: no password needed, both key fields empty.
    w<QComboBox>("comboBox_author_p2p")->setCurrentIndex(0);
    ui.ui.tips.clear();
    press("pushButton_save_p2p");
    ASSERT_TRUE(waitLog("set_wifi.cgi")) << requestText();
    EXPECT_NE(linesWith("set_wifi.cgi")[0].find("key1=&"), std::string::npos) << requestText();
    EXPECT_NE(linesWith("set_wifi.cgi")[0].find("authtype=0&"), std::string::npos) << requestText();
    EXPECT_NE(linesWith("set_wifi.cgi")[0].find("wpa_psk=&"), std::string::npos) << requestText();
    EXPECT_TRUE(waitTip("Set WiFi information to success!"));
    EXPECT_EQ(setting("wifi_authtype"), "0");
    EXPECT_EQ(setting("wifi_key1"), "");
    EXPECT_EQ(setting("wifi_wpa_psk"), "");

    // Address path: WEP chosen and its key typed; camsim gets that key as wf_key.
    ASSERT_TRUE(openPage(Path::Address));
    w<QComboBox>("comboBox_author_p2p")->setCurrentIndex(1);
    markLog();
    ui.ui.tips.clear();
    press("pushButton_save_p2p");
    step(1000);
    EXPECT_EQ(ui.tipTexts(), std::vector<QString>{tip});
    EXPECT_TRUE(linesWith("setwifiattr").empty()) << requestText();
    typePassword("Ip-Wep-Key");
    press("pushButton_save_p2p");
    ASSERT_TRUE(waitLog("setwifiattr")) << requestText();
    EXPECT_NE(requestText().find("wf_auth=1&wf_key=***&wf_enc=0"), std::string::npos) << requestText();
    EXPECT_TRUE(waitTip("Set WiFi information to success!"));
    EXPECT_EQ(setting("wf_auth"), "1");
    EXPECT_EQ(setting("wf_key"), "Ip-Wep-Key");
}

// The input checks give their tips and no request.
TEST_F(WifiPageE2E, InputChecksSendNothing)
{
    ASSERT_TRUE(openPage(Path::P2PSeries5));
    struct Case {
        QString ssid;
        const char* password;
        const char* tip;
    };
    const Case cases[] = {
        {QString(32, 'n'), nullptr, "The WiFi SSID exceeds the maximum number of characters!"},
        {"", nullptr, "SSID can not be empty!"},
        {"Bob's", nullptr, "The WiFi SSID cannot contain charracter:'  &"},
        {"Home", "123456789012345678901", "The password exceeds the maximum number of characters!"},
        {"Home", "a&b", "The password cannot contain charracter:'  &"},
    };
    for (const Case& c : cases) {
        w<QLineEdit>("lineEdit_SSID_p2p")->setText(c.ssid);
        if (c.password != nullptr)
            typePassword(c.password);
        markLog();
        ui.ui.tips.clear();
        press("pushButton_save_p2p");
        press("pushButton_test_p2p");
        QCoreApplication::processEvents();
        EXPECT_EQ(ui.tipTexts(), (std::vector<QString>{c.tip, c.tip})) << c.tip;
        step(500);
        EXPECT_TRUE(linesWith("set_wifi").empty()) << requestText();
    }
}

// The result tips by series (camsim's model gives it): two lines for series 1, where the device
// layer's reboot follows the set in the log; refused sets give the failure texts.
TEST_F(WifiPageE2E, ResultTipsBySeries)
{
    struct Row {
        Path path;
        const char* answer;  // camsim's scripted answer to set_wifi.cgi
        bool test;
        QString tip;
        bool reboot;
    };
    const QString reboot = "\nDevice rebooting,please wait a moment!";
    const Row rows[] = {
        {Path::P2PSeries1, "", false, "Set WiFi information to success!" + reboot, true},
        {Path::P2PSeries4, "", false, "Set WiFi information to success!", false},
        {Path::P2PSeries4, "", true, "Test WiFi success!", false},
        {Path::P2PSeries5, "refuse", false, "Set WiFi information failed!", false},
        {Path::P2PSeries5, "refuse", true, "Test WiFi failed!", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(settingstest::info(r.path).name);
        ASSERT_TRUE(openPage(r.path, std::string("answer.set_wifi.cgi=") + r.answer + "\n"));
        markLog();
        ui.ui.tips.clear();
        press(r.test ? "pushButton_test_p2p" : "pushButton_save_p2p");
        EXPECT_TRUE(waitTip(r.tip)) << requestText();
        const std::string log = requestText();
        const size_t set = log.find("set_wifi.cgi");
        ASSERT_NE(set, std::string::npos) << log;
        if (r.reboot)
            EXPECT_TRUE(waitServing([&] { return requestText().find("reboot.cgi", set) != std::string::npos; }))
                << requestText();
        else
            EXPECT_EQ(log.find("reboot.cgi"), std::string::npos) << log;
    }
}

// Refresh shows what camsim holds now; offline: "Camera is offline" for Search, Refresh, Test and
// Save, camsim's log unchanged, the user's input kept.
TEST_F(WifiPageE2E, RefreshAndOffline)
{
    ASSERT_TRUE(openPage(Path::P2PSeries5));
    ASSERT_TRUE(resetCamsim(settingstest::fixtureSettings(Path::P2PSeries5)
                            + "wifi_ssid=Changed-Net\nwifi_authtype=2\nwifi_enable=0\n"));
    press("pushButton_refresh_p2p");
    ASSERT_TRUE(waitServing([&] { return w<QLineEdit>("lineEdit_SSID_p2p")->text() == "Changed-Net"; }))
        << requestText();
    EXPECT_EQ(w<QComboBox>("comboBox_author_p2p")->currentText(), "WPA-PSK AES");
    EXPECT_TRUE(w<QRadioButton>("radioButton_WiFi_Close")->isChecked());

    stopCamsim();
    ASSERT_TRUE(waitServing([&] { return !camera()->isConnectOK(); }, 60000));
    markLog();
    ui.ui.tips.clear();
    QLineEdit* ssid = w<QLineEdit>("lineEdit_SSID_p2p");
    ssid->setText("Typed-Net");
    typePassword("typed-pass");
    for (const char* b : {"pushButton_search_p2p", "pushButton_refresh_p2p", "pushButton_test_p2p",
                          "pushButton_save_p2p"})
        press(b);
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.tipTexts(), std::vector<QString>(4, "Camera is offline"));
    EXPECT_EQ(ssid->text(), "Typed-Net");
    EXPECT_EQ(w<QLineEdit>("lineEdit_secretKey")->text(), "typed-pass");
    EXPECT_TRUE(requests().empty()) << requestText();
}

// Pages destroyed while camsim's Wi-Fi answer is being delivered to them: the library's thread is
// released (the next answer comes through it), nothing touches the page gone.
TEST_F(WifiPageE2E, DestroyedWhileAnswerIsDelivered)
{
    ASSERT_TRUE(useCamera(Path::P2PSeries5, settingstest::fixtureSettings(Path::P2PSeries5)));
    // Connected before the fixture's receiver (made again after it): set on the library's thread
    // right before it waits in that receiver's blocking delivery.
    // Shared with the connection: the camera outlives this body and keeps answering on the
    // library's thread, so a late answer must not write into this frame after it returned.
    auto insidePtr = std::make_shared<std::atomic<int>>(0);
    std::atomic<int>& inside = *insidePtr;
    QObject::connect(camera(), &ZQ_Camera::sig_recevieMsgCallBack, camera(),
                     [insidePtr](const QString&, int id, const char*, int, void*) { *insidePtr = id; },
                     Qt::DirectConnection);
    m_rx = std::make_unique<camtest::Receiver>(camera());
    for (int round = 0; round < 6; ++round) {
        inside = 0;
        const size_t reads = m_rx->msgs(VXP2P_MSG_GET_CURRENT_WIFI_RESP).size();
        page = std::make_unique<ZQ_DAS_WiFiSetWnd>(camera());  // asks for the Wi-Fi record
        ASSERT_TRUE(lvtest::waitFor(
            [&] {
                if (inside != VXP2P_MSG_GET_CURRENT_WIFI_RESP)
                    QCoreApplication::processEvents();
                return inside == VXP2P_MSG_GET_CURRENT_WIFI_RESP;
            },
            15000));
        Watchdog dog("destroying the Wi-Fi page with a delivery queued", 20);
        // Only the receiver's delivery is served: the library's thread goes on to the page's.
        while (m_rx->msgs(VXP2P_MSG_GET_CURRENT_WIFI_RESP).size() == reads)
            QCoreApplication::sendPostedEvents(m_rx.get(), QEvent::MetaCall);
        if (round % 2 == 1)
            QThread::msleep(2);  // every other round, give the library's thread time to queue it
        page.reset();
        const size_t lists = m_rx->msgs(VXP2P_MSG_GET_WIFI_LIST_RESP).size();
        ASSERT_EQ(camera()->startAction(ACTION_GET_WIFI_LIST, nullptr), 1);
        ASSERT_TRUE(waitServing([&] { return m_rx->msgs(VXP2P_MSG_GET_WIFI_LIST_RESP).size() > lists; }, 15000));
    }
}

}  // namespace

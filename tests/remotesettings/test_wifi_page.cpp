// The Wi-Fi page without a device, fed by deliveries as the device library raises them: the scan
// table from counts in and out of range, texts read within their fields, a row click, indices
// outside the lists, short replies not taken, the input checks, where a typed or untouched
// password goes, the Test button and the result tips by series.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest/QTest>

#include <cstring>

#include "remotesettings/PageTestSupport.h"
#include "remotesettings/ZQ_DAS_WiFiSetWnd.h"

namespace {

using dlgtest::field;
using pagetest::bytesOf;
using pagetest::deliver;
using pagetest::PageCamera;

tag_MSG_GET_CURRENT_WIFI_RESP cameraRecord()
{
    tag_MSG_GET_CURRENT_WIFI_RESP r{};
    r.enable = 1;
    std::strcpy(r.ssid, "Home-Net");
    r.authtype = 4;
    r.mode = 0;
    std::strcpy(r.key1, "wep-from-cam");
    std::strcpy(r.key2, "wep2-from-cam");
    std::strcpy(r.wpa_psk, "psk-from-cam");
    r.keyformat = 1;
    r.key1_bits = 128;
    return r;
}

tag_VXP2P_RESULT_WIFI_INFO entry(const char* ssid, int security, const char* dbm1, int mode)
{
    tag_VXP2P_RESULT_WIFI_INFO e{};
    std::strncpy(e.ap_ssid, ssid, sizeof e.ap_ssid);
    e.ap_security = security;
    std::strncpy(e.ap_dbm1, dbm1, sizeof e.ap_dbm1);
    e.ap_mode = mode;
    return e;
}

class WifiPage : public pagetest::PageTest {
protected:
    // A connected camera of that series (its version answer names the model letter) and the page,
    // filled by the camera's answer to its request.
    void open(char modelLetter = 'X', const tag_MSG_GET_CURRENT_WIFI_RESP& rec = cameraRecord())
    {
        cam = std::make_unique<PageCamera>(camtest::p2pDevice(pagetest::kDid));
        cam->force(CAMERA_CONNECT_OK);
        tag_MSG_GET_DEVICE_VERSION_RESP v{};
        v.product_line = modelLetter;
        deliver(cam.get(), VXP2P_MSG_GET_DEVICE_VERSION_RESP, bytesOf(v));
        page = std::make_unique<ZQ_DAS_WiFiSetWnd>(cam.get());
        page->resize(753, 547);
        page->show();
        deliver(cam.get(), VXP2P_MSG_GET_CURRENT_WIFI_RESP, bytesOf(rec));
        QCoreApplication::processEvents();
        ui.ui.tips.clear();
    }
    template <typename T>
    T* w(const char* name)
    {
        return field<T>(*page, name);
    }
    void press(const char* button)
    {
        pagetest::press(page.get(), button);
        QCoreApplication::processEvents();
    }
    QStandardItemModel* model()
    {
        return qobject_cast<QStandardItemModel*>(w<QTableView>("tableView_wifiList_p2p")->model());
    }

    std::unique_ptr<PageCamera> cam;
    std::unique_ptr<ZQ_DAS_WiFiSetWnd> page;
};

// The camera's record fills the form; the password is masked until the eye is pressed.
TEST_F(WifiPage, FilledFromTheCamerasRecord)
{
    open();
    EXPECT_EQ(w<QLineEdit>("lineEdit_SSID_p2p")->text(), "Home-Net");
    QLineEdit* key = w<QLineEdit>("lineEdit_secretKey");
    EXPECT_EQ(key->text(), "psk-from-cam");
    EXPECT_EQ(key->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w<QComboBox>("comboBox_author_p2p")->currentText(), "WPA2-PSK AES");
    EXPECT_TRUE(w<QRadioButton>("radioButton_WiFi_Open")->isChecked());
    EXPECT_EQ(w<QLabel>("label_author_p2p")->text(), "Encryption Type");
    EXPECT_TRUE(w<QComboBox>("comboBox_encrypt_p2p")->isHidden());
    EXPECT_TRUE(w<QLabel>("label_encrypt_p2p")->isHidden());
    press("pushButton_showPwd");
    EXPECT_EQ(key->echoMode(), QLineEdit::Normal);
    press("pushButton_showPwd");
    EXPECT_EQ(key->echoMode(), QLineEdit::Password);
    EXPECT_EQ(page->getAuthorTypeDescribe(5), "WPA2-PSK TKIP");
    EXPECT_EQ(page->getAuthorTypeDescribe(6), "");
    EXPECT_EQ(page->getAuthorTypeDescribe(-1), "");
}

// Scan replies: counts 0, 3, 60 (taken as 50) and -1 (none); security 7 gives an empty cell; the
// signal with "%"; texts filling their field without a zero are read to the field's end; a short
// reply is not taken.
TEST_F(WifiPage, ScanTable)
{
    open();
    struct Case {
        int count;
        int rows;
    };
    for (const Case& c : {Case{3, 3}, Case{0, 0}, Case{60, 50}, Case{-1, 0}}) {
        tag_MSG_GET_WIFI_LIST_RESP scan{};
        scan.count = c.count;
        for (int i = 0; i < WIFI_LIST_MAX; ++i)
            scan.entries[i] = entry(("net-" + std::to_string(i)).c_str(), i % 6, "40", 0);
        if (c.count == 3) {
            scan.entries[1] = entry("Cafe", 7, "12", 1);
            std::memset(scan.entries[2].ap_ssid, 's', sizeof scan.entries[2].ap_ssid);
            std::memset(scan.entries[2].ap_dbm1, '9', sizeof scan.entries[2].ap_dbm1);
        }
        deliver(cam.get(), VXP2P_MSG_GET_WIFI_LIST_RESP, bytesOf(scan));
        QCoreApplication::processEvents();
        QStandardItemModel* m = model();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->rowCount(), c.rows) << c.count;
        EXPECT_EQ(m->columnCount(), 3);
        EXPECT_EQ(page->scanEntryCount(), c.rows);
        EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "SSID");
        EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Encryption type");
        EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), "Signal strength");
        if (c.count == 3) {
            EXPECT_EQ(m->item(0, 0)->text(), "net-0");
            EXPECT_EQ(m->item(0, 1)->text(), "WEP-NONE");
            EXPECT_EQ(m->item(0, 2)->text(), "40%");
            EXPECT_EQ(m->item(1, 1)->text(), "");
            EXPECT_EQ(m->item(2, 0)->text(), QString(64, 's'));
            EXPECT_EQ(m->item(2, 2)->text(), QString(32, '9') + "%");
            EXPECT_EQ(m->item(0, 0)->data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter));
        }
    }
    // A reply shorter than its record: the table stays as it was.
    tag_MSG_GET_WIFI_LIST_RESP scan{};
    scan.count = 2;
    deliver(cam.get(), VXP2P_MSG_GET_WIFI_LIST_RESP, bytesOf(scan).substr(0, 500));
    QCoreApplication::processEvents();
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_EQ(page->scanEntryCount(), 0);
}

// A row click copies SSID, security and mode; the password and the on/off choice stay as the user
// left them; nothing is sent. A double click does nothing.
TEST_F(WifiPage, RowClick)
{
    open();
    tag_MSG_GET_WIFI_LIST_RESP scan{};
    scan.count = 2;
    scan.entries[0] = entry("First", 1, "80", 0);
    scan.entries[1] = entry("Second", 3, "30", 1);
    deliver(cam.get(), VXP2P_MSG_GET_WIFI_LIST_RESP, bytesOf(scan));
    QCoreApplication::processEvents();
    w<QRadioButton>("radioButton_WiFi_Close")->click();
    QLineEdit* key = w<QLineEdit>("lineEdit_secretKey");
    key->clear();
    QTest::keyClicks(key, "typed-key");
    const tag_MSG_GET_CURRENT_WIFI_RESP before = page->workingRecord();
    QTableView* table = w<QTableView>("tableView_wifiList_p2p");
    page->slot_tableViewRowClicked(model()->index(1, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(page->selectedRow(), 1);
    EXPECT_EQ(w<QLineEdit>("lineEdit_SSID_p2p")->text(), "Second");
    EXPECT_EQ(w<QComboBox>("comboBox_author_p2p")->currentIndex(), 3);
    EXPECT_EQ(w<QComboBox>("comboBox_encrypt_p2p")->currentIndex(), 1);
    EXPECT_EQ(key->text(), "typed-key");
    EXPECT_TRUE(w<QRadioButton>("radioButton_WiFi_Close")->isChecked());
    page->slot_tableViewRowDoubleClicked(model()->index(0, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(w<QLineEdit>("lineEdit_SSID_p2p")->text(), "Second");
    EXPECT_TRUE(ui.tipTexts().empty());
    EXPECT_EQ(bytesOf(page->workingRecord()), bytesOf(before));
    EXPECT_NE(table, nullptr);
}

// Security and mode indices outside their lists, negative too, change no combo.
TEST_F(WifiPage, IndicesOutsideTheLists)
{
    open();
    QComboBox* security = w<QComboBox>("comboBox_author_p2p");
    QComboBox* mode = w<QComboBox>("comboBox_encrypt_p2p");
    ASSERT_EQ(security->currentIndex(), 4);
    ASSERT_EQ(mode->currentIndex(), 0);
    for (int bad : {6, 9, -1, INT32_MIN}) {
        tag_MSG_GET_CURRENT_WIFI_RESP r = cameraRecord();
        r.authtype = bad;
        r.mode = bad == 6 ? 2 : bad;
        deliver(cam.get(), VXP2P_MSG_GET_CURRENT_WIFI_RESP, bytesOf(r));
        QCoreApplication::processEvents();
        EXPECT_EQ(security->currentIndex(), 4) << bad;
        EXPECT_EQ(mode->currentIndex(), 0) << bad;
    }
}

// A Wi-Fi reply shorter than its record is not taken: the form keeps what it shows, and a page that
// had no whole answer keeps Save and Test disabled.
TEST_F(WifiPage, ShortReplyNotTaken)
{
    cam = std::make_unique<PageCamera>(camtest::p2pDevice(pagetest::kDid));
    cam->force(CAMERA_CONNECT_OK);
    page = std::make_unique<ZQ_DAS_WiFiSetWnd>(cam.get());
    const std::string whole = bytesOf(cameraRecord());
    deliver(cam.get(), VXP2P_MSG_GET_CURRENT_WIFI_RESP, whole.substr(0, 200));
    QCoreApplication::processEvents();
    EXPECT_EQ(w<QLineEdit>("lineEdit_SSID_p2p")->text(), "");
    EXPECT_FALSE(w<QPushButton>("pushButton_save_p2p")->isEnabled());
    EXPECT_FALSE(w<QPushButton>("pushButton_test_p2p")->isEnabled());
    page->slot_btnSaveClicked();
    EXPECT_TRUE(ui.tipTexts().empty());
    deliver(cam.get(), VXP2P_MSG_GET_CURRENT_WIFI_RESP, whole);
    QCoreApplication::processEvents();
    EXPECT_EQ(w<QLineEdit>("lineEdit_SSID_p2p")->text(), "Home-Net");
    EXPECT_TRUE(w<QPushButton>("pushButton_save_p2p")->isEnabled());
}

// The input checks in order, each with its tip and nothing sent; what passes goes to the device
// layer (which refuses it here: its failure text shows that it went).
TEST_F(WifiPage, InputChecks)
{
    open();
    const QString sent = "Set WiFi information failed!";
    struct Case {
        QString ssid;
        const char* password;  // null: untouched
        QString tip;
    };
    const Case cases[] = {
        {QString(31, 's'), "pw", sent},
        {QString(32, 's'), nullptr, "The WiFi SSID exceeds the maximum number of characters!"},
        {"", "x", "SSID can not be empty!"},
        {"", "pppppppppppppppppppppppppppppp", "SSID can not be empty!"},  // the SSID's check first
        // Another network needs its password; the camera's own takes an empty one.
        {"Home", "", "Please input the password of the chosen WiFi network!"},
        {"Home-Net", "", sent},
        {"Home", "12345678901234567890", sent},
        {"Home", "123456789012345678901", "The password exceeds the maximum number of characters!"},
        {"Ham&Eggs", nullptr, "The WiFi SSID cannot contain charracter:'  &"},
        {"Home", "it's", "The password cannot contain charracter:'  &"},
        {"Home", "a&b", "The password cannot contain charracter:'  &"},
    };
    for (const Case& c : cases) {
        open();
        QLineEdit* ssid = w<QLineEdit>("lineEdit_SSID_p2p");
        ssid->setText(c.ssid);
        QLineEdit* key = w<QLineEdit>("lineEdit_secretKey");
        if (c.password != nullptr) {
            pagetest::retype(key, c.password);
        }
        press("pushButton_save_p2p");
        EXPECT_EQ(ui.tipTexts(), std::vector<QString>{c.tip}) << c.ssid.toStdString();
        EXPECT_EQ(ssid->text(), c.ssid);
    }
}

// Where the password goes: a typed one by the security kind (WEP to key1, WPA kinds to wpa_psk,
// none for the others); an untouched one leaves the camera's key1 and wpa_psk as they came. Test
// asks for the test, Save does not; the channel is 0.
TEST_F(WifiPage, PasswordsBySecurity)
{
    struct Case {
        int security;
        const char* typed;  // null: untouched
        const char* key1;
        const char* psk;
    };
    const Case cases[] = {
        {1, "wep-typed", "wep-typed", ""},         {4, "wpa2-typed", "", "wpa2-typed"},
        {2, "wpa-typed", "", "wpa-typed"},         {0, "none-typed", "", ""},
        {4, nullptr, "wep-from-cam", "psk-from-cam"},
    };
    for (bool test : {false, true}) {
        for (const Case& c : cases) {
            open();
            w<QComboBox>("comboBox_author_p2p")->setCurrentIndex(c.security);
            if (c.typed != nullptr) {
                pagetest::retype(w<QLineEdit>("lineEdit_secretKey"), c.typed);
            }
            press(test ? "pushButton_test_p2p" : "pushButton_save_p2p");
            EXPECT_EQ(page->isTest(), test);
            const tag_MSG_GET_CURRENT_WIFI_RESP r = page->workingRecord();
            EXPECT_STREQ(r.key1, c.key1) << c.security;
            EXPECT_STREQ(r.wpa_psk, c.psk) << c.security;
            EXPECT_EQ(r.authtype, c.security);
            EXPECT_EQ(r.req_test, test ? 1 : 0);
            EXPECT_EQ(r.channel, 0);
            EXPECT_EQ(r.encrypt, 0);
            EXPECT_STREQ(r.ssid, "Home-Net");
            // The page's record keeps what it wrote; key2 is cleared only in the copy it sends.
            EXPECT_STREQ(r.key2, "wep2-from-cam");
        }
    }
}

// Another network or security kind than the record's: a typed password goes where the new kind
// keeps it and the other field is emptied; without one, only an open network is sent, any other
// gets the tip and nothing is written or sent. The same network and kind untouched keeps the
// camera's own key fields.
TEST_F(WifiPage, KeyFieldsWhenNetworkOrSecurityChanges)
{
    tag_MSG_GET_CURRENT_WIFI_RESP read{};
    std::strcpy(read.ssid, "Home-Net");
    read.authtype = 4;
    std::strcpy(read.key1, "wep-from-cam");
    std::strcpy(read.wpa_psk, "psk-from-cam");
    struct Row {
        const char* ssid;
        int security;
        const char* typed;  // null: untouched
        bool refused, keep;
        const char* key1;
        const char* psk;
    };
    const Row rows[] = {
        {"Home-Net", 4, nullptr, false, true, "", ""},
        {"Home-Net", 4, "", false, false, "", ""},  // cleared on purpose: sent empty
        {"Home-Net", 4, "new", false, false, "", "new"},
        {"Home-Net", 1, nullptr, true, false, "", ""},
        {"Home-Net", 1, "", true, false, "", ""},
        {"Home-Net", 1, "wep", false, false, "wep", ""},
        {"Home-Net", 2, "wpa", false, false, "", "wpa"},
        {"Home-Net", 0, nullptr, false, false, "", ""},
        {"Other", 4, nullptr, true, false, "", ""},
        {"Other", 5, nullptr, true, false, "", ""},
        {"Other", 4, "other-key", false, false, "", "other-key"},
        {"Other", 1, "wep", false, false, "wep", ""},
        {"Other", 0, nullptr, false, false, "", ""},
        {"Other", 0, "ignored", false, false, "", ""},
        {"Other", 7, nullptr, false, false, "", ""},
    };
    for (const Row& r : rows) {
        const auto k = ZQ_DAS_WiFiSetWnd::keyFields(read, r.ssid, r.security, r.typed != nullptr,
                                                    r.typed ? QString(r.typed) : QString());
        const std::string what = std::string(r.ssid) + "/" + std::to_string(r.security) + "/" + (r.typed ? r.typed : "-");
        EXPECT_EQ(k.refused, r.refused) << what;
        EXPECT_EQ(k.keep, r.keep) << what;
        EXPECT_EQ(k.key1, r.key1) << what;
        EXPECT_EQ(k.wpaPsk, r.psk) << what;
    }

    // Through the page: a scan row taken and saved without a password gets the tip, and the record
    // keeps the camera's SSID and keys; typed, the new key goes out alone.
    open();
    tag_MSG_GET_WIFI_LIST_RESP scan{};
    scan.count = 2;
    scan.entries[0] = entry("Neighbour", 4, "70", 0);
    scan.entries[1] = entry("Open-Cafe", 0, "40", 0);
    deliver(cam.get(), VXP2P_MSG_GET_WIFI_LIST_RESP, bytesOf(scan));
    QCoreApplication::processEvents();
    page->slot_tableViewRowClicked(model()->index(0, 0));
    QCoreApplication::processEvents();
    ui.ui.tips.clear();
    EXPECT_FALSE(page->saveWifiInfo());
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.tipTexts(), std::vector<QString>{"Please input the password of the chosen WiFi network!"});
    EXPECT_STREQ(page->workingRecord().ssid, "Home-Net");
    EXPECT_STREQ(page->workingRecord().wpa_psk, "psk-from-cam");
    pagetest::retype(w<QLineEdit>("lineEdit_secretKey"), "neighbour-key");
    page->saveWifiInfo();
    EXPECT_STREQ(page->workingRecord().ssid, "Neighbour");
    EXPECT_STREQ(page->workingRecord().wpa_psk, "neighbour-key");
    EXPECT_STREQ(page->workingRecord().key1, "");
    // An open network needs no password: sent with both key fields empty.
    open();
    deliver(cam.get(), VXP2P_MSG_GET_WIFI_LIST_RESP, bytesOf(scan));
    QCoreApplication::processEvents();
    page->slot_tableViewRowClicked(model()->index(1, 0));
    QCoreApplication::processEvents();
    ui.ui.tips.clear();
    page->saveWifiInfo();
    EXPECT_STREQ(page->workingRecord().ssid, "Open-Cafe");
    EXPECT_EQ(page->workingRecord().authtype, 0);
    EXPECT_STREQ(page->workingRecord().key1, "");
    EXPECT_STREQ(page->workingRecord().wpa_psk, "");
}

// Test is missing for series 1 and 3; the success tips of series 1 have a second line.
TEST_F(WifiPage, SeriesTestButtonAndTips)
{
    struct Case {
        char letter;
        int series;
        bool testShown;
    };
    for (const Case& c : {Case{'A', 1, false}, Case{'E', 2, true}, Case{'C', 3, false}, Case{'M', 4, true},
                          Case{'X', 5, true}}) {
        open(c.letter);
        ASSERT_EQ(cam->cameraSeriesType(), c.series);
        EXPECT_EQ(w<QPushButton>("pushButton_test_p2p")->isVisibleTo(page.get()), c.testShown) << c.series;
        const QString reboot = c.series == 1 ? "\nDevice rebooting,please wait a moment!" : "";
        struct Answer {
            bool test;
            char result;
            QString tip;
        };
        const Answer answers[] = {{false, 0, "Set WiFi information to success!" + reboot},
                                  {false, 3, "Set WiFi information failed!"},
                                  {true, 0, "Test WiFi success!" + reboot},
                                  {true, 1, "Test WiFi failed!"}};
        for (const Answer& a : answers) {
            if (a.test)
                page->slot_btnTestClicked();
            else
                page->slot_btnSaveClicked();
            ui.ui.tips.clear();
            deliver(cam.get(), VXP2P_MSG_SET_CURRENT_WIFI_RESP, std::string(1, a.result) + std::string(15, '\0'));
            QCoreApplication::processEvents();
            EXPECT_EQ(ui.tipTexts(), std::vector<QString>{a.tip}) << c.series;
        }
    }
}

// A resize sizes the columns: w = max(120, width / 3), then w, w + 20, w + 10.
TEST_F(WifiPage, ColumnWidths)
{
    open();
    QTableView* table = w<QTableView>("tableView_wifiList_p2p");
    for (int width : {300, 900}) {
        page->resize(width + 60, 547);
        QCoreApplication::processEvents();
        page->slot_resizeUI();
        const int col = qMax(120, table->width() / 3);
        EXPECT_EQ(table->columnWidth(0), col) << width;
        EXPECT_EQ(table->columnWidth(1), col + 20);
        EXPECT_EQ(table->columnWidth(2), col + 10);
    }
}

}  // namespace

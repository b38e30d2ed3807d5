// The add-device dialog's LAN search and the network settings of a found device, with the dialog in
// this test's own network namespace (a bridge) and discosim devices in namespaces of their own on
// it, offscreen in the test's program folder: both searches and their tables, restarts, rows of a
// stopped search, closing during a search, row clicks into the form, the web page and the QR
// dialogs, and the network-settings page from the checks before sending to the bytes discosim
// received and the answer boxes. Records a device could send but discosim does not (hostile
// texts, searcher kinds the IP search cannot reach) are handed to the dialog's discovery callback
// from a thread of the test, as the library hands them. Every line the program writes is kept and
// may hold no password of the run.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QUrl>

#include <cstring>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DialogTestSupport.h"
#include "OutputKeeper.h"
#include "SteppedTimers.h"
#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "LanSearchNet.h"
#include "enrolment/ZQ_AddDeviceDlg.h"
#include "widgets/PMBQRDialog.h"
#include "widgets/PMBWaitDialog.h"

namespace {

using dlgtest::field;

using lantest::gNet;
using lantest::ipOf;
using lantest::kNet;
using lantest::macOf;
using Peer = lantest::Peer;

const char* const kDevicePassword = lantest::kPeerPassword;
const char* const kWrongPassword = "disco-wrong-secret";
const char* const kRemembered = "remembered-lan-secret";
const char* const kHandedPassword = "handed-848-secret";  // in the password field of handed records

const bool gKeeping = (::testing::AddGlobalTestEnvironment(new dlgtest::OutputKeeper(
                           {kDevicePassword, kWrongPassword, kRemembered, kHandedPassword,
                            dlgtest::Camsim::kPassword})),
                       true);


// A record as the library hands it: found (258) by a searcher kind.
tag_stSCHSearchResp record(int kind, const char* ip, const char* did, const char* name, uint16_t port)
{
    tag_stSCHSearchResp r;
    memset(&r, 0, sizeof r);
    r.nMagic = SCH_RESP_MAGIC;
    r.nKind = SCH_KIND_FOUND;
    snprintf(r.szIP, sizeof r.szIP, "%s", ip);
    snprintf(r.szMask, sizeof r.szMask, "255.255.255.0");
    snprintf(r.szGateway, sizeof r.szGateway, "%s", ipOf(1).c_str());
    snprintf(r.szDns1, sizeof r.szDns1, "9.9.9.9");
    snprintf(r.szDns2, sizeof r.szDns2, "1.1.1.1");
    snprintf(r.szMac, sizeof r.szMac, "02:00:00:00:00:%02X", port & 0xFF);
    snprintf(r.szDevID, sizeof r.szDevID, "%s", did);
    snprintf(r.szDevName, sizeof r.szDevName, "%s", name);
    snprintf(r.szSoftVer, sizeof r.szSoftVer, "sys-1.0");
    snprintf(r.szWebVer, sizeof r.szWebVer, "app-2.0");
    snprintf(r.szPassword, sizeof r.szPassword, "%s", kHandedPassword);
    r.nHttpPort = port;
    r.nSearchKind = uint8_t(kind);
    return r;
}

// Hands records to the dialog's callback from a thread of its own, as a library thread does.
void hand(ZQ_AddDeviceDlg* dlg, std::vector<tag_stSCHSearchResp> records, int size = SCH_FOUND_RECORD_SIZE)
{
    std::thread t([&] {
        for (auto& r : records)
            ZQ_AddDeviceDlg::SearchSdkCallback(&r, size, dlg);
    });
    t.join();
}

void handResult(ZQ_AddDeviceDlg* dlg, int result)
{
    tag_stSCHSearchResp r;
    memset(&r, 0, sizeof r);
    r.nMagic = SCH_RESP_MAGIC;
    r.nKind = SCH_KIND_CHANGE_RESULT;
    r.nResult = result;
    hand(dlg, {r}, SCH_RESULT_RECORD_SIZE);
}

QStandardItemModel* model(ZQ_AddDeviceDlg& dlg, const char* view)
{
    return qobject_cast<QStandardItemModel*>(field<QTableView>(dlg, view)->model());
}
int rows(ZQ_AddDeviceDlg& dlg, const char* view)
{
    QStandardItemModel* m = model(dlg, view);
    return m ? m->rowCount() : -1;
}
QStringList rowTexts(ZQ_AddDeviceDlg& dlg, const char* view, int row)
{
    QStringList out;
    QStandardItemModel* m = model(dlg, view);
    for (int c = 0; m && c < m->columnCount(); ++c)
        out << m->item(row, c)->text();
    return out;
}
// The row whose MAC column holds mac, -1 when none.
int rowOf(ZQ_AddDeviceDlg& dlg, const char* view, const std::string& mac)
{
    QStandardItemModel* m = model(dlg, view);
    for (int r = 0; m && r < m->rowCount(); ++r)
        if (m->item(r, 3)->text() == QString::fromStdString(mac))
            return r;
    return -1;
}

void press(ZQ_AddDeviceDlg& dlg, const char* button)
{
    QTest::mouseClick(field<QPushButton>(dlg, button), Qt::LeftButton);
}
void clickRow(ZQ_AddDeviceDlg& dlg, const char* view, int row, bool twice = false)
{
    QTableView* v = field<QTableView>(dlg, view);
    const QPoint at = v->visualRect(v->model()->index(row, 0)).center();
    // A double click is a click and then the second press, as the mouse sends it.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    if (twice)
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}
QString text(ZQ_AddDeviceDlg& dlg, const char* name)
{
    if (auto* e = dlg.findChild<QLineEdit*>(name))
        return e->text();
    return field<QLabel>(dlg, name)->text();
}

// Catches what the dialog asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }
    QStringList urls;
public slots:
    void open(const QUrl& url) { urls << url.toString(); }
};

class LanSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        SCH_REQUIRE_NET(gNet);
        m_ui = std::make_unique<dlgtest::RecordedUi>();
        m_ui->ui.boxAnswer = ZQ_UiServices::kOk;
        m_dlg = std::make_unique<ZQ_AddDeviceDlg>();
        m_dlg->resize(1100, 700);
        m_dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dlg.get()));
    }
    void TearDown() override
    {
        m_dlg.reset();
        m_ui.reset();
    }
    std::vector<QString> boxes() const
    {
        std::vector<QString> out;
        for (const auto& b : m_ui->ui.boxes)
            out.push_back(b.text);
        return out;
    }
    ZQ_AddDeviceDlg& dlg() { return *m_dlg; }
    std::unique_ptr<dlgtest::RecordedUi> m_ui;
    std::unique_ptr<ZQ_AddDeviceDlg> m_dlg;
};

TEST_F(LanSearch, BothSearchesListTheirPeersAndARestartEmptiesOnlyItsTab)
{
    Peer p2p(2, "p2p", {"--id", "ABCD-735-EFGH", "--http-port", "81", "--p2p-answer", "long,short,group"});
    Peer yhA(3, "yh", {"--name", "Yard"});
    Peer yhB(4, "yh", {"--name", "Gate", "--http-port", "8080"});
    SCH_REQUIRE_NET(p2p.ok() && yhA.ok() && yhB.ok());
    // Before the first search a table has no model.
    EXPECT_EQ(field<QTableView>(dlg(), "tableView_p2p")->model(), nullptr);

    press(dlg(), "pushButton_p2p_search");
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(dlg(), "tableView_p2p") >= 1; }, 5000));
    QStandardItemModel* did = model(dlg(), "tableView_p2p");
    EXPECT_EQ(did->horizontalHeaderItem(0)->text(), "Device name");
    EXPECT_EQ(rowTexts(dlg(), "tableView_p2p", 0),
              QStringList({"ABCD-735-EFGH", QString::fromStdString(ipOf(2)), "81", QString::fromStdString(macOf(2)),
                           "P2P"}));
    EXPECT_EQ(did->item(0, 0)->textAlignment(), Qt::AlignCenter);
    // The device is reported once per search, whichever of its sockets answered.
    QTest::qWait(300);
    EXPECT_EQ(rows(dlg(), "tableView_p2p"), 1);
    EXPECT_EQ(dlg().didResults().size(), 1);

    press(dlg(), "pushButton_ip_search");
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(dlg(), "tableView_ip") == 2; }, 5000));
    EXPECT_EQ(model(dlg(), "tableView_ip")->horizontalHeaderItem(0)->text(), "Device Name");
    const int a = rowOf(dlg(), "tableView_ip", macOf(3));
    const int b = rowOf(dlg(), "tableView_ip", macOf(4));
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_EQ(rowTexts(dlg(), "tableView_ip", a),
              QStringList({"Yard", QString::fromStdString(ipOf(3)), "80", QString::fromStdString(macOf(3)), "E"}));
    EXPECT_EQ(rowTexts(dlg(), "tableView_ip", b),
              QStringList({"Gate", QString::fromStdString(ipOf(4)), "8080", QString::fromStdString(macOf(4)), "E"}));
    // Row i shows entry i of the list.
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(QString::fromUtf8(dlg().ipResults().at(r).szMac), rowTexts(dlg(), "tableView_ip", r).at(3));
    EXPECT_EQ(rows(dlg(), "tableView_p2p"), 1) << "the other tab keeps its rows";

    // A second press empties the tab at once and lists the devices again.
    press(dlg(), "pushButton_ip_search");
    EXPECT_EQ(rows(dlg(), "tableView_ip"), 0);
    EXPECT_TRUE(dlg().ipResults().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(dlg(), "tableView_ip") == 2; }, 5000));
    EXPECT_EQ(rows(dlg(), "tableView_p2p"), 1);
    EXPECT_GE(yhA.lines("search from").size(), 2u);
}

TEST_F(LanSearch, TheDidTabListsAP2PDeviceWhicheverOfItsSocketsAnswers)
{
    int host = 13;
    for (const char* answer : {"long", "short", "group"}) {
        SCOPED_TRACE(answer);
        const std::string did = "ABCD-7" + std::to_string(host) + "-EFGH";
        Peer p2p(host, "p2p", {"--id", did, "--http-port", "85", "--p2p-answer", answer});
        SCH_REQUIRE_NET(p2p.ok());
        press(dlg(), "pushButton_p2p_search");
        ASSERT_TRUE(QTest::qWaitFor([&] { return rows(dlg(), "tableView_p2p") == 1; }, 5000));
        EXPECT_EQ(rowTexts(dlg(), "tableView_p2p", 0),
                  QStringList({QString::fromStdString(did), QString::fromStdString(ipOf(host)), "85",
                               QString::fromStdString(macOf(host)), "P2P"}));
        EXPECT_FALSE(p2p.lines(answer == std::string("long") ? "(P2P, 8600)"
                               : answer == std::string("short") ? "(P2P, 8601)" : "(P2P, group)").empty());
        ++host;
    }
}

TEST_F(LanSearch, ResultsOfAStoppedSearchNeverAppear)
{
    press(dlg(), "pushButton_ip_search");
    // Posted by the callback for the running search, then the search restarts before the
    // user-interface thread gets to them.
    hand(&dlg(), {record(5, "10.9.9.1", "", "stale-1", 80), record(5, "10.9.9.2", "", "stale-2", 81)});
    press(dlg(), "pushButton_ip_search");
    hand(&dlg(), {record(5, "10.9.9.3", "", "fresh", 82)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(dlg(), "tableView_ip") == 1; }, 3000));
    QCoreApplication::processEvents();
    EXPECT_EQ(rows(dlg(), "tableView_ip"), 1);
    EXPECT_EQ(rowTexts(dlg(), "tableView_ip", 0).at(0), "fresh");
    ASSERT_EQ(dlg().ipResults().size(), 1);
    EXPECT_STREQ(dlg().ipResults().at(0).szDevName, "fresh");

    // A DID search started meanwhile takes the next ones to the DID tab; the IP tab keeps its row.
    hand(&dlg(), {record(5, "10.9.9.4", "", "stale-3", 83)});
    press(dlg(), "pushButton_p2p_search");
    hand(&dlg(), {record(9, "10.9.9.5", "AB-1-C", "", 84)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(dlg(), "tableView_p2p") == 1; }, 3000));
    EXPECT_EQ(rows(dlg(), "tableView_ip"), 1);

    // Neither a record with a result, nor another kind, nor a short record becomes a row.
    tag_stSCHSearchResp failed = record(9, "10.9.9.6", "AB-2-C", "", 85);
    failed.nResult = -1;
    tag_stSCHSearchResp other = record(9, "10.9.9.7", "AB-3-C", "", 86);
    other.nKind = 999;
    hand(&dlg(), {failed, other});
    hand(&dlg(), {record(9, "10.9.9.8", "AB-4-C", "", 87)}, 500);
    hand(&dlg(), {record(9, "10.9.9.9", "AB-5-C", "", 88)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(dlg(), "tableView_p2p") == 2; }, 3000));
    EXPECT_EQ(rowTexts(dlg(), "tableView_p2p", 1).at(0), "AB-5-C");
}

TEST_F(LanSearch, ClosingDuringASearchReturnsPromptlyAndNothingArrivesAfterwards)
{
    Peer yh(5, "yh", {"--name", "Late"});
    Peer p2p(6, "p2p", {"--id", "ABCD-736-EFGH"});
    SCH_REQUIRE_NET(yh.ok() && p2p.ok());
    // The library has one callback for the process: one dialog at a time, as the program opens it.
    m_dlg.reset();
    for (int round = 0; round < 3; ++round) {
        auto d = std::make_unique<ZQ_AddDeviceDlg>();
        d->show();
        press(*d, round % 2 ? "pushButton_p2p_search" : "pushButton_ip_search");
        // Answers in flight while the dialog goes.
        QTest::qWait(round * 20);
        const auto start = std::chrono::steady_clock::now();
        d->close();
        d.reset();
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 1500) << round;
        // What was posted died with the dialog (AddressSanitizer would see a late delivery).
        QTest::qWait(200);
    }
    // The library is released: a new dialog searches again from scratch.
    m_dlg = std::make_unique<ZQ_AddDeviceDlg>();
    m_dlg->show();
    press(dlg(), "pushButton_ip_search");
    EXPECT_TRUE(QTest::qWaitFor([&] { return rows(dlg(), "tableView_ip") == 1; }, 5000));
}

TEST_F(LanSearch, RowClicksFillTheForm)
{
    ZQ_AppManager* hub = ZQ_AppManager::Instance();
    press(dlg(), "pushButton_p2p_search");
    tag_stSCHSearchResp noUser = record(9, "10.1.2.3", "ABCD-735-EFGH", "", 81);
    memset(noUser.szUser, 0, sizeof noUser.szUser);
    tag_stSCHSearchResp withUser = record(9, "10.1.2.4", "ABCD--EF", "", 82);
    snprintf(withUser.szUser, sizeof withUser.szUser, "operator");
    tag_stSCHSearchResp oneDash = record(9, "10.1.2.5", "ABCD-737", "", 83);
    hand(&dlg(), {noUser, withUser, oneDash});
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(dlg(), "tableView_p2p") == 3; }, 3000));

    struct Case {
        int row;
        bool remember;
        const char* name;  // camera name afterwards
        const char* user;
        const char* password;
    };
    const Case cases[] = {
        {0, false, "Camera_735", "admin", ""},
        {1, true, "Camera_", "operator", kRemembered},
        {2, false, "Camera_", "admin", ""},  // one dash: the name stays
    };
    field<QLineEdit>(dlg(), "lineEdit_edit_password")->setText("typed-then-dropped");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        QCheckBox* remember = field<QCheckBox>(dlg(), "checkBox_edit_remeberPassword");
        if (remember->isChecked() != c.remember) {
            if (c.remember)
                field<QLineEdit>(dlg(), "lineEdit_edit_password")->setText(kRemembered);
            QTest::mouseClick(remember, Qt::LeftButton);
        }
        ASSERT_EQ(remember->isChecked(), c.remember);
        clickRow(dlg(), "tableView_p2p", c.row);
        const tag_stSCHSearchResp& r = dlg().didResults().at(c.row);
        EXPECT_EQ(text(dlg(), "lineEdit_edit_cameraName"), c.name);
        EXPECT_EQ(text(dlg(), "lineEdit_edit_DID"), r.szDevID);
        EXPECT_EQ(text(dlg(), "lineEdit_edit_username"), c.user);
        EXPECT_EQ(text(dlg(), "lineEdit_edit_password"), c.password);
        EXPECT_EQ(dlg().selectedDID(), r.szDevID);
        EXPECT_EQ(text(dlg(), "label_p2p_DID_value"), r.szDevID);
        EXPECT_EQ(text(dlg(), "label_p2p_LANIPIP_value"), r.szIP);
        EXPECT_EQ(text(dlg(), "label_p2p_LANPort_value"), QString::number(r.nHttpPort));
        EXPECT_EQ(text(dlg(), "label_p2p_Mac_value"), r.szMac);
        EXPECT_EQ(text(dlg(), "label_p2p_systemFirmwareVer_value"), "sys-1.0");
        EXPECT_EQ(text(dlg(), "label_p2p_appFirmVer_Value"), "app-2.0");
        EXPECT_EQ(text(dlg(), "label_p2p_gateway_value"), QString::fromStdString(ipOf(1)));
        EXPECT_EQ(text(dlg(), "label_p2p_DNS1_value"), "9.9.9.9");
        EXPECT_EQ(text(dlg(), "label_p2p_DNS2_value"), "1.1.1.1");
        EXPECT_EQ(text(dlg(), "label_p2p_subnetMask_value"), "255.255.255.0");
    }
    QTest::mouseClick(field<QCheckBox>(dlg(), "checkBox_edit_remeberPassword"), Qt::LeftButton);
    hub->m_strRememberPwd.clear();

    // The IP tab: texts that fill their whole field and carry markup are shown as they are, as
    // plain text; the device's own password never reaches a field or a label.
    QTest::mouseClick(field<QTabWidget>(dlg(), "tabWidget_lanSearch")->tabBar(), Qt::LeftButton, Qt::NoModifier,
                      field<QTabWidget>(dlg(), "tabWidget_lanSearch")->tabBar()->tabRect(1).center());
    press(dlg(), "pushButton_ip_search");
    tag_stSCHSearchResp hostile = record(5, "10.1.2.9", "", "", 8080);
    const std::string markup = "<b>bold</b><img src=x>";
    memset(hostile.szDevName, 'n', sizeof hostile.szDevName);
    memcpy(hostile.szDevName, markup.data(), markup.size());
    memset(hostile.szSoftVer, 'v', sizeof hostile.szSoftVer);  // no zero up to the next field
    hand(&dlg(), {hostile});
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(dlg(), "tableView_ip") == 1; }, 3000));
    clickRow(dlg(), "tableView_ip", 0);
    const QString name = QString::fromStdString(markup) + QString(64 - int(markup.size()), QLatin1Char('n'));
    EXPECT_EQ(rowTexts(dlg(), "tableView_ip", 0).at(0), name);
    EXPECT_EQ(text(dlg(), "lineEdit_edit_cameraName"), name);
    EXPECT_EQ(text(dlg(), "label_ip_systemFirmVer_value"), QString(64, QLatin1Char('v')));
    EXPECT_EQ(field<QLabel>(dlg(), "label_ip_systemFirmVer_value")->textFormat(), Qt::PlainText);
    EXPECT_EQ(text(dlg(), "lineEdit_edit_DID"), "10.1.2.9");
    EXPECT_EQ(text(dlg(), "lineEdit_edit_Port"), "8080");
    EXPECT_EQ(text(dlg(), "lineEdit_ipset_IP"), "10.1.2.9");
    EXPECT_EQ(text(dlg(), "lineEdit_ipset_HttpPort"), "8080");
    EXPECT_EQ(text(dlg(), "lineEdit_ipset_Username"), "admin");
    EXPECT_EQ(text(dlg(), "lineEdit_ipset_Password"), "");
    EXPECT_EQ(dlg().selectedIPRow(), 0);
    for (QLineEdit* e : dlg().findChildren<QLineEdit*>())
        EXPECT_FALSE(e->text().contains(kHandedPassword)) << e->objectName().toStdString();
    for (QLabel* l : dlg().findChildren<QLabel*>())
        EXPECT_FALSE(l->text().contains(kHandedPassword)) << l->objectName().toStdString();
    for (const auto& r : dlg().ipResults())
        EXPECT_EQ(r.szPassword[0], 0);
}

TEST_F(LanSearch, ColumnWidthsQrDialogsAndTheWebPage)
{
    UrlCatcher urls;
    press(dlg(), "pushButton_p2p_search");
    QTableView* view = field<QTableView>(dlg(), "tableView_p2p");
    for (const auto& c : std::vector<std::pair<int, std::vector<int>>>{{1000, {200, 170, 115, 200, 70}},
                                                                         {700, {160, 130, 95, 160, 50}}}) {
        // The table gets that width, and a resize of the dialog fits the columns to it.
        view->setFixedWidth(c.first);
        dlg().resize(c.first + 600, dlg().height() + 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->width() == c.first; }, 2000));
        dlg().resize(dlg().width() + 1, dlg().height());
        QCoreApplication::processEvents();
        for (int col = 0; col < 5; ++col)
            EXPECT_EQ(view->columnWidth(col), c.second[size_t(col)]) << c.first << " column " << col;
    }

    hand(&dlg(), {record(9, "10.1.2.3", "ABCD-735-EFGH", "", 81), record(9, "10.0.0.1/evil?", "ABCD-1-X", "", 80),
                  record(9, "10.1.2.5", "ABCD-2-X", "", 0)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(dlg(), "tableView_p2p") == 3; }, 3000));
    clickRow(dlg(), "tableView_p2p", 0, true);
    clickRow(dlg(), "tableView_p2p", 1, true);
    clickRow(dlg(), "tableView_p2p", 2, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(urls.urls, QStringList({"http://10.1.2.3:81"}));

    // The QR code of the DID last clicked; a second press opens a second dialog.
    clickRow(dlg(), "tableView_p2p", 0);
    press(dlg(), "pushButton_MakeQR");
    press(dlg(), "pushButton_MakeQR");
    const QList<PMBQRDialog*> qr = dlg().findChildren<PMBQRDialog*>();
    ASSERT_EQ(qr.size(), 2);
    EXPECT_TRUE(qr[0]->isVisible() && qr[1]->isVisible());
    EXPECT_EQ(qr[1]->size(), QSize(350, 350));
    EXPECT_EQ(qr[1]->windowTitle(), "Make QR for ABCD-735-EFGH");
    EXPECT_EQ(dlg().qrDialog(), qr[1]);
}

// One set of typed settings, what it shows and what discosim must have received.
struct NetCase {
    const char* what;
    const char* ip;
    const char* mask;
    const char* gateway;
    const char* dns1;
    const char* dns2;
    const char* port;
    bool autoIp;
    std::vector<QString> tips;
    const char* logged;  // the request's bytes in discosim's log, null when nothing may leave
};

TEST_F(LanSearch, NetworkSettingsChecksAndTheBytesTheDeviceGot)
{
    Peer yh(7, "yh", {"--name", "Porch"});
    SCH_REQUIRE_NET(yh.ok());
    const std::string me = ipOf(7), gw = ipOf(1);
    const NetCase cases[] = {
        {"three dots", "...", "255.255.255.0", gw.c_str(), gw.c_str(), "", "80", false, {"IP input invalid!"}, nullptr},
        {"one octet empty", "10.161..7", "255.255.255.0", gw.c_str(), "", "", "80", false, {"IP input invalid!"},
         nullptr},
        {"mask with holes", me.c_str(), "255.0.255.0", gw.c_str(), gw.c_str(), "", "80", false,
         {"Subnet mask input invalid!"}, nullptr},
        {"mask dots", me.c_str(), "...", gw.c_str(), gw.c_str(), "", "80", false, {"Subnet mask input invalid!"},
         nullptr},
        {"port above 65535", me.c_str(), "255.255.255.0", gw.c_str(), gw.c_str(), "", "65616", false,
         {"Port input invalid!"}, nullptr},
        {"port typo", me.c_str(), "255.255.255.0", gw.c_str(), gw.c_str(), "", "8o", false, {"Port input invalid!"},
         nullptr},
        {"port 0", me.c_str(), "255.255.255.0", gw.c_str(), gw.c_str(), "", "0", false, {"Port input invalid!"},
         nullptr},
        // The library does not send a fixed-layout change without a gateway address: refused here.
        {"gateway empty", me.c_str(), "255.255.255.0", "", gw.c_str(), "", "80", false, {"Gateway input invalid!"},
         nullptr},
        {"gateway dots", me.c_str(), "255.255.255.0", "...", gw.c_str(), "", "80", false, {"Gateway input invalid!"},
         nullptr},
        {"no DNS", me.c_str(), "255.255.0.0", gw.c_str(), "", "", "8081", false, {"DNS input invalid!"},
         "[cmd 0x0102 ip \"10.161.0.7\" mask \"255.255.0.0\" gateway \"10.161.0.1\" dns1 \"\" dns2 \"\" dhcp 0 "
         "port 8081 user \"admin\" password ***]"},
        {"all typed", me.c_str(), "255.255.255.0", "10.161.0.254", "9.9.9.9", "1.1.1.1", "8082", false, {},
         "[cmd 0x0102 ip \"10.161.0.7\" mask \"255.255.255.0\" gateway \"10.161.0.254\" dns1 \"9.9.9.9\" dns2 "
         "\"1.1.1.1\" dhcp 0 port 8082 user \"admin\" password ***]"},
        // The fields are disabled but still checked; the result's own addresses go out.
        {"auto address", me.c_str(), "255.255.255.0", "10.161.0.99", "9.9.9.9", "", "80", true, {},
         "[cmd 0x0102 ip \"10.161.0.7\" mask \"255.255.255.0\" gateway \"10.161.0.1\" dns1 \"10.161.0.1\" dns2 \"\" "
         "dhcp 1 port 80 user \"admin\" password ***]"},
    };
    press(dlg(), "pushButton_ip_search");
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(dlg(), "tableView_ip") == 1; }, 5000));
    clickRow(dlg(), "tableView_ip", 0);
    press(dlg(), "pushButton_ip_ModiyIP");
    EXPECT_EQ(field<QStackedWidget>(dlg(), "stackedWidget_IP_right")->currentWidget()->objectName(), "page_IP_Set");
    std::vector<std::string> expected;
    for (const NetCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_ui->ui.tips.clear();
        m_ui->ui.boxes.clear();
        QCheckBox* autoIp = field<QCheckBox>(dlg(), "checkBox_ip_autoGetIP");
        if (autoIp->isChecked() != c.autoIp)
            QTest::mouseClick(autoIp, Qt::LeftButton);
        EXPECT_EQ(field<QLineEdit>(dlg(), "lineEdit_ipset_IP")->isEnabled(), !c.autoIp);
        field<QLineEdit>(dlg(), "lineEdit_ipset_IP")->setText(c.ip);
        field<QLineEdit>(dlg(), "lineEdit_ipset_SubnetMask")->setText(c.mask);
        field<QLineEdit>(dlg(), "lineEdit_ipset_Gateway")->setText(c.gateway);
        field<QLineEdit>(dlg(), "lineEdit_ipset_DNS1")->setText(c.dns1);
        field<QLineEdit>(dlg(), "lineEdit_ipset_DNS2")->setText(c.dns2);
        field<QLineEdit>(dlg(), "lineEdit_ipset_HttpPort")->setText(c.port);
        field<QLineEdit>(dlg(), "lineEdit_ipset_Password")->setText(kDevicePassword);
        press(dlg(), "pushButton_ipset_Save");
        ASSERT_FALSE(m_ui->ui.boxes.empty());
        EXPECT_EQ(m_ui->ui.boxes.front().text, "Do you sure to setting the device information?");
        EXPECT_EQ(m_ui->tipTexts(), c.tips);
        if (c.logged) {
            expected.push_back(c.logged);
            ASSERT_TRUE(QTest::qWaitFor([&] { return yh.lines("change request").size() == expected.size(); }, 4000));
            ASSERT_TRUE(QTest::qWaitFor([&] { return m_ui->ui.boxes.size() == 2; }, 4000));
            EXPECT_EQ(m_ui->ui.boxes[1].text, "Successfully set up the device information!");
        }
    }
    // Every request that left, in order, and nothing else (a refused one would sit in between).
    const auto lines = yh.lines("change request");
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NE(lines[i].find(": changed " + expected[i]), std::string::npos) << lines[i];
    }
    // Answered with the last settings: a new search lists them.
    press(dlg(), "pushButton_ip_search");
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(dlg(), "tableView_ip") == 1; }, 5000));
    EXPECT_EQ(rowTexts(dlg(), "tableView_ip", 0).at(2), "80");
}

TEST_F(LanSearch, AnswersShowInBoxesAndANewSearchListsTheNewAddress)
{
    Peer ok(8, "yh", {"--name", "Moves"});
    Peer auth(9, "yh", {"--name", "Auth", "--refuse-code", "0x8002"});
    Peer other(10, "yh", {"--name", "Other", "--refuse-code", "0x8003"});
    Peer silent(11, "yh", {"--name", "Silent", "--no-change-result"});
    SCH_REQUIRE_NET(ok.ok() && auth.ok() && other.ok() && silent.ok());
    press(dlg(), "pushButton_ip_search");
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(dlg(), "tableView_ip") == 4; }, 5000));

    struct Case {
        int host;
        const char* password;
        std::string ip;   // typed address
        const char* box;  // null: no answer, no box
    };
    const std::string moved = ipOf(88);
    const Case cases[] = {
        {8, kWrongPassword, ipOf(8), "Set up the device information failed!\nUsername or password wrong!"},
        {9, kDevicePassword, ipOf(9), "Set up the device information failed!\nNeed authentication!"},
        {10, kDevicePassword, ipOf(10), "Set up the device information failed!\n"},
        {11, kDevicePassword, ipOf(11), nullptr},
        {8, kDevicePassword, moved, "Successfully set up the device information!"},
    };
    Peer* peers[] = {&ok, &auth, &other, &silent};
    lvtest::SteppedTimers timers;
    dlg().setWaitTimerSource(&timers);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        m_ui->ui.boxes.clear();
        m_ui->ui.tips.clear();
        const int row = rowOf(dlg(), "tableView_ip", macOf(c.host));
        ASSERT_GE(row, 0);
        clickRow(dlg(), "tableView_ip", row);
        field<QLineEdit>(dlg(), "lineEdit_ipset_IP")->setText(QString::fromStdString(c.ip));
        field<QLineEdit>(dlg(), "lineEdit_ipset_Password")->setText(c.password);
        Peer* peer = peers[c.host - 8];
        const size_t before = peer->lines("change request").size();
        press(dlg(), "pushButton_ipset_Save");
        ASSERT_TRUE(QTest::qWaitFor([&] { return peer->lines("change request").size() == before + 1; }, 4000));
        if (c.box) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return m_ui->ui.boxes.size() == 2; }, 4000));
            EXPECT_EQ(m_ui->ui.boxes[1].text, c.box);
            // The answer ended the wait: no tip follows.
            EXPECT_FALSE(dlg().awaitingChangeAnswer());
            timers.advance(ZQ_AddDeviceDlg::kChangeAnswerWaitMs);
            EXPECT_TRUE(m_ui->tipTexts().empty());
        } else {
            EXPECT_NE(peer->lines("not answered").size(), 0u);
            // No answer: no box; after the wait the tip that none came, and the dialog goes on.
            QTest::qWait(300);
            EXPECT_EQ(m_ui->ui.boxes.size(), 1u);
            EXPECT_TRUE(dlg().awaitingChangeAnswer());
            timers.advance(ZQ_AddDeviceDlg::kChangeAnswerWaitMs - 1);
            EXPECT_TRUE(m_ui->tipTexts().empty());
            timers.advance(1);
            EXPECT_EQ(m_ui->tipTexts(), std::vector<QString>{"The device did not answer the change!"});
            EXPECT_EQ(m_ui->ui.boxes.size(), 1u);
        }
    }
    dlg().setWaitTimerSource(nullptr);
    press(dlg(), "pushButton_ip_search");
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(dlg(), "tableView_ip") == 4; }, 5000));
    const int row = rowOf(dlg(), "tableView_ip", macOf(8));
    ASSERT_GE(row, 0);
    EXPECT_EQ(rowTexts(dlg(), "tableView_ip", row).at(1), QString::fromStdString(moved));
    // The search emptied the selection and the page: Save says so before asking, and sends nothing.
    EXPECT_EQ(dlg().selectedIPRow(), -1);
    EXPECT_EQ(text(dlg(), "lineEdit_ipset_IP"), "");
    m_ui->ui.boxes.clear();
    m_ui->ui.tips.clear();
    const size_t sent = ok.lines("change request").size();
    press(dlg(), "pushButton_ipset_Save");
    EXPECT_EQ(m_ui->tipTexts(), std::vector<QString>{"Please choose one device!"});
    EXPECT_TRUE(m_ui->ui.boxes.empty()) << "no question without a device";
    EXPECT_EQ(dlg().SetSelectDeviceIP(), ZQ_AddDeviceDlg::NoSelectedRow);
    QTest::qWait(300);
    EXPECT_EQ(ok.lines("change request").size(), sent);
}

TEST_F(LanSearch, TheRestartCountdownForSearcherKindsTwoToFour)
{
    lvtest::SteppedTimers timers;
    dlg().setWaitTimerSource(&timers);
    press(dlg(), "pushButton_ip_search");
    hand(&dlg(), {record(2, "10.161.0.20", "M-1", "kind2", 80), record(3, "10.161.0.21", "D-1", "kind3", 80),
                  record(4, "10.161.0.22", "H-1", "kind4", 80)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(dlg(), "tableView_ip") == 3; }, 3000));
    struct Case {
        int row;
        const char* port;
        bool countdown;
    };
    const Case cases[] = {{0, "80", true}, {1, "80", true}, {2, "81", true}, {2, "80", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        m_ui->ui.boxes.clear();
        clickRow(dlg(), "tableView_ip", c.row);
        field<QLineEdit>(dlg(), "lineEdit_ipset_HttpPort")->setText(c.port);
        // The library refuses the change itself (its searcher of that kind is not running): the
        // user reads its reason; the answer is then handed as a device would send it.
        press(dlg(), "pushButton_ipset_Save");
        ASSERT_EQ(m_ui->ui.boxes.size(), 2u);
        EXPECT_EQ(m_ui->ui.boxes[1].text, "Set up the device information failed!\nCreate sockect failed!");
        EXPECT_FALSE(dlg().awaitingChangeAnswer());
        handResult(&dlg(), 0);
        if (!c.countdown) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return m_ui->ui.boxes.size() == 3; }, 3000));
            EXPECT_EQ(m_ui->ui.boxes[2].text, "Successfully set up the device information!");
            continue;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return dlg().waitDialog() && dlg().waitDialog()->isVisible(); }, 3000));
        PMBWaitDialog* wait = dlg().waitDialog();
        EXPECT_EQ(dlg().findChildren<PMBWaitDialog*>().size(), 1);
        EXPECT_TRUE(wait->isModal());
        EXPECT_EQ(wait->contentLabel()->text(),
                  "Set up information successfully!\nDevice is restarting...,Please try again later.");
        EXPECT_EQ(wait->total(), 38);
        EXPECT_EQ(wait->interval(), 1000);
        timers.advance(37000);
        EXPECT_EQ(wait->tickCount(), 37);
        EXPECT_TRUE(wait->isVisible());
        timers.advance(1000);
        EXPECT_EQ(wait->tickCount(), 38);
        EXPECT_FALSE(wait->isVisible());
    }
    // Failure codes outside the table leave the line after the failure text empty.
    m_ui->ui.boxes.clear();
    handResult(&dlg(), -1007);
    handResult(&dlg(), -1002);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_ui->ui.boxes.size() == 2; }, 3000));
    EXPECT_EQ(m_ui->ui.boxes[0].text, "Set up the device information failed!\n");
    EXPECT_EQ(m_ui->ui.boxes[1].text, "Set up the device information failed!\nUsername or password wrong!");
}

// What the user reads when a change cannot go or gets no answer, against discosim: Save without a
// chosen device; a device without a gateway (the library sends no change without one); a device
// that never answers; and the IP search stopped by the DID tab's Search (the library's -1006).
TEST_F(LanSearch, WhatTheUserReadsWhenAChangeCannotGoOrIsNotAnswered)
{
    Peer quiet(13, "yh", {"--name", "Quiet", "--no-change-result"});
    Peer bare(14, "yh", {"--name", "NoGateway", "--gateway", ""});
    SCH_REQUIRE_NET(quiet.ok() && bare.ok());
    lvtest::SteppedTimers timers;
    dlg().setWaitTimerSource(&timers);
    auto save = [&] {
        m_ui->ui.tips.clear();
        m_ui->ui.boxes.clear();
        field<QLineEdit>(dlg(), "lineEdit_ipset_Password")->setText(kDevicePassword);
        press(dlg(), "pushButton_ipset_Save");
    };

    // No row chosen: said before the question.
    press(dlg(), "pushButton_ip_search");
    save();
    EXPECT_EQ(m_ui->tipTexts(), std::vector<QString>{"Please choose one device!"});
    EXPECT_TRUE(boxes().empty());

    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(dlg(), "tableView_ip") == 2; }, 5000));
    // No gateway: refused with its tip, nothing sent.
    clickRow(dlg(), "tableView_ip", rowOf(dlg(), "tableView_ip", macOf(14)));
    EXPECT_EQ(text(dlg(), "lineEdit_ipset_Gateway"), "");
    save();
    EXPECT_EQ(boxes(), std::vector<QString>{"Do you sure to setting the device information?"});
    EXPECT_EQ(m_ui->tipTexts(), std::vector<QString>{"Gateway input invalid!"});
    EXPECT_FALSE(dlg().awaitingChangeAnswer());

    // No answer: sent, and after the wait the tip that none came.
    clickRow(dlg(), "tableView_ip", rowOf(dlg(), "tableView_ip", macOf(13)));
    save();
    ASSERT_TRUE(QTest::qWaitFor([&] { return quiet.lines("not answered").size() == 1; }, 4000));
    EXPECT_TRUE(m_ui->tipTexts().empty());
    timers.advance(ZQ_AddDeviceDlg::kChangeAnswerWaitMs - 1);
    EXPECT_TRUE(m_ui->tipTexts().empty());
    timers.advance(1);
    EXPECT_EQ(m_ui->tipTexts(), std::vector<QString>{"The device did not answer the change!"});
    EXPECT_EQ(boxes().size(), 1u);

    // The DID tab's Search stops the IP search; the IP tab still shows the device: the library
    // refuses the change and the user reads why.
    press(dlg(), "pushButton_p2p_search");
    EXPECT_EQ(rows(dlg(), "tableView_ip"), 2);
    save();
    EXPECT_EQ(boxes(), (std::vector<QString>{"Do you sure to setting the device information?",
                                             "Set up the device information failed!\nCreate sockect failed!"}));
    EXPECT_TRUE(m_ui->tipTexts().empty());
    EXPECT_FALSE(dlg().awaitingChangeAnswer());
    QTest::qWait(300);
    EXPECT_EQ(quiet.lines("change request").size(), 1u);
    EXPECT_TRUE(bare.lines("change request").empty());
    dlg().setWaitTimerSource(nullptr);
}

TEST_F(LanSearch, AFoundDeviceIsSavedAndConnectsToCamsim)
{
    dlgtest::Camsim cam("lan1");
    ASSERT_GT(cam.port, 0) << cam.err();
    // A device whose answer names camsim's address and port.
    Peer yh(12, "yh", {"--name", "Lan camsim", "--ip", "127.0.0.1", "--http-port", std::to_string(cam.port)});
    SCH_REQUIRE_NET(yh.ok());
    QTabBar* tabs = field<QTabWidget>(dlg(), "tabWidget_lanSearch")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
    ASSERT_EQ(dlg().cameraType(), 1);
    press(dlg(), "pushButton_ip_search");
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(dlg(), "tableView_ip") == 1; }, 5000));
    clickRow(dlg(), "tableView_ip", 0);
    EXPECT_EQ(text(dlg(), "lineEdit_edit_cameraName"), "Lan camsim");
    EXPECT_EQ(text(dlg(), "lineEdit_edit_DID"), "127.0.0.1");
    EXPECT_EQ(text(dlg(), "lineEdit_edit_Port"), QString::number(cam.port));
    EXPECT_EQ(text(dlg(), "lineEdit_edit_username"), "admin");
    field<QLineEdit>(dlg(), "lineEdit_edit_password")->setText(dlgtest::Camsim::kPassword);
    QTest::mousePress(field<QPushButton>(dlg(), "pushButton_edit_add"), Qt::LeftButton);
    ZQ_Camera* camera = ZQ_DeviceManger::instance()->getCamera("127.0.0.1", cam.port);
    ASSERT_NE(camera, nullptr) << m_ui->lastTip().toStdString();
    EXPECT_EQ(dlgtest::sql("select name, isp2p, user from tab_device where did='127.0.0.1' and port="
                           + std::to_string(cam.port) + ";"),
              "Lan camsim|0|admin");
    EXPECT_TRUE(widgettest::waitFor([&] { return camera->isConnectOK(); }, 20000)) << cam.err();
    ZQ_DeviceManger::instance()->removeCamera(camera);
}

}  // namespace

#include "test_lan_search.moc"

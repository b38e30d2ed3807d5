// The e-mail and FTP dialogs over real cameras, through the settings fixture: camsim in this
// test's network namespace over both paths (P2P, found on the LAN, and address mode), a fresh camera
// per row, the dialogs on the offscreen platform with their delays and the waiting dialog's ticks on
// the stepped clock. What camsim logged and kept, what the dialogs show, the test mail with camsim's
// scripted results, the offline guard, and one P2P request answered with three records.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <memory>

#include "alarmsettings/ZQ_EmailSetDlg.h"
#include "alarmsettings/ZQ_FTPSetDlg.h"
#include "remotesettings/SettingsFixture.h"
#include "widgets/PMBWaitDialog.h"

using dlgtest::field;
using settingstest::Path;

namespace {

constexpr int kNet = 157;
const bool gInNamespace = p2ptest::enterNamespace(kNet);

const char kTesting[] = "Testing!\nTesting... Please wait a moment.";

class MailFtp : public settingstest::SettingsFixture {
protected:
    static void SetUpTestSuite() { startSuite(gInNamespace, kNet); }
    static void TearDownTestSuite() { stopSuite(); }

    static void press(QWidget& w, const char* button)
    {
        QPushButton* b = field<QPushButton>(w, button);
        ASSERT_NE(b, nullptr) << button;
        QTest::mousePress(b, Qt::LeftButton);
        QTest::mouseRelease(b, Qt::LeftButton);
    }
    static void type(QWidget& w, const char* edit, const QString& text)
    {
        QLineEdit* e = field<QLineEdit>(w, edit);
        ASSERT_NE(e, nullptr) << edit;
        e->setText(text);
    }
    static QString shown(QWidget& w, const char* edit) { return field<QLineEdit>(w, edit)->text(); }
    // A known request sent after the action and waited for in the log: what the action sent lies
    // before it.
    void syncLog()
    {
        const size_t n = countLines(versionRequest());
        ASSERT_EQ(camera()->startAction(ACTION_GET_VERSION, nullptr), 1);
        ASSERT_TRUE(waitLog(versionRequest(), n + 1)) << requestText();
    }
    const char* versionRequest() const { return camera()->isP2P() ? "get_devinfo.cgi" : "cmd=getdeviceinfo"; }
};

std::string mailExtras(Path p)
{
    return p == Path::Address ? "ma_to3=third@example.org\nma_to4=fourth@example.org\n"
                              : "mail_receiver3=third@example.org\nmail_receiver4=fourth@example.org\n";
}

// Opening asks (P2P: the general parameter request), the fields show camsim's values with the
// password masked; Save sends the whole record with the fields not shown and the untouched password
// as camsim had them; the set answer's tip; camsim refusing gives the failure text.
TEST_F(MailFtp, MailEndToEnd)
{
    struct Row {
        Path path;
        const char* get;
        const char* set;
        const char* port;                  // typed
        std::string sent;                  // the set request camsim logged (passwords as ***)
        std::vector<std::pair<const char*, const char*>> kept;  // camsim's settings afterwards
    };
    const Row rows[] = {
        // The empty port is sent as 0, which the P2P device layer sends as 25.
        {Path::P2PSeries5, "get_params.cgi", "set_mail.cgi", "",
         "GET /set_mail.cgi?svr=smtp2.example.org&user=cam-mailer&pwd=***&sender=cam@example.org&"
         "receiver1=owner@example.org&receiver2=&receiver3=third@example.org&receiver4=fourth@example.org&"
         "subject=Camera alarm&port=25&ssl=2&text=Motion at the front door&btest=0&",
         {{"mail_pwd", "Mail-Pass-1"}, {"mail_receiver3", "third@example.org"},
          {"mail_receiver4", "fourth@example.org"}, {"mail_svr", "smtp2.example.org"}, {"mail_port", "25"}}},
        {Path::Address, "cmd=getsmtpattr", "cmd=setsmtpattr", "2525",
         "GET /zq-cgi/smtp.cgi?cmd=setsmtpattr&ma_server=smtp2.example.org&ma_from=cam%40example.org&"
         "ma_to1=owner%40example.org&ma_to2=&ma_to3=third%40example.org&ma_to4=fourth%40example.org&"
         "ma_subject=Camera%20alarm&ma_text=Motion%20at%20the%20side%20gate&ma_logintype=1&"
         "ma_username=cam-mailer&ma_password=***&ma_port=2525&ma_authtype=2",
         {{"ma_password", "Mail-Pass-1"}, {"ma_to3", "third@example.org"}, {"ma_port", "2525"},
          {"ma_server", "smtp2.example.org"}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(settingstest::info(r.path).name);
        ASSERT_TRUE(useCamera(r.path, settingstest::fixtureSettings(r.path) + mailExtras(r.path)));
        ZQ_EmailSetDlg dlg(camera(), nullptr);
        dlg.show();
        ASSERT_TRUE(waitLog(r.get)) << requestText();
        QPushButton* save = field<QPushButton>(dlg, "pushButton_p2p_save");
        ASSERT_TRUE(waitServing([&] {
            return save->isEnabled() && shown(dlg, "lineEdit_p2p_server") == "smtp.example.org";
        })) << requestText();
        EXPECT_EQ(shown(dlg, "lineEdit_p2p_account"), "cam-mailer");
        QLineEdit* pwd = field<QLineEdit>(dlg, "lineEdit_p2p_password");
        EXPECT_EQ(pwd->text(), "Mail-Pass-1");
        EXPECT_EQ(pwd->echoMode(), QLineEdit::Password);
        EXPECT_EQ(shown(dlg, "lineEdit_p2p_serverPort"), "465");
        EXPECT_EQ(field<QComboBox>(dlg, "comboBox_p2p_authorType")->currentIndex(), 1);
        EXPECT_EQ(shown(dlg, "lineEdit_p2p_senderEmail"), "cam@example.org");
        EXPECT_EQ(shown(dlg, "lineEdit_p2p_receiver1"), "owner@example.org");
        EXPECT_EQ(dlg.windowTitle(), "Email Setting");
        EXPECT_TRUE(widgettest::saveShot(&dlg, QString("email_") + settingstest::info(r.path).name));
        // The eye reveals it.
        press(dlg, "pushButton_showpwd");
        EXPECT_EQ(pwd->echoMode(), QLineEdit::Normal);

        type(dlg, "lineEdit_p2p_server", "smtp2.example.org");
        type(dlg, "lineEdit_p2p_serverPort", r.port);
        field<QComboBox>(dlg, "comboBox_p2p_authorType")->setCurrentIndex(2);
        markLog();
        const size_t answers = m_rx->msgs(VXP2P_MSG_SET_EMAIL_INFO_RESP).size();
        press(dlg, "pushButton_p2p_save");
        ASSERT_TRUE(waitLog(r.set)) << requestText();
        EXPECT_TRUE(logged(r.sent)) << r.sent << "\n" << requestText();
        ASSERT_TRUE(waitMsg(VXP2P_MSG_SET_EMAIL_INFO_RESP, answers));
        EXPECT_TRUE(waitTip("Set E-mail information succeed!"));
        for (const auto& k : r.kept)
            EXPECT_EQ(setting(k.first), k.second) << k.first;

        if (r.path != Path::Address) {
            ui.ui.tips.clear();
            ASSERT_TRUE(resetCamsim(settingstest::fixtureSettings(r.path) + "answer.set_mail.cgi=refuse\n"));
            press(dlg, "pushButton_p2p_save");
            EXPECT_TRUE(waitTip("Set E-mail information failed!"));
            EXPECT_EQ(ui.tipTexts(), std::vector<QString>{"Set E-mail information failed!"});
        }
    }
}

// The checks of Save and Test as one table: what each shows and whether the set request went out.
// camsim's family does not percent-code values, so the device layer refuses an & that Test sends.
TEST_F(MailFtp, MailChecks)
{
    ASSERT_TRUE(useCamera(Path::P2PSeries5, settingstest::fixtureSettings(Path::P2PSeries5)));
    ZQ_EmailSetDlg dlg(camera(), nullptr);
    dlg.show();
    ASSERT_TRUE(waitServing([&] { return field<QPushButton>(dlg, "pushButton_p2p_save")->isEnabled(); }));
    ASSERT_TRUE(waitServing([&] { return shown(dlg, "lineEdit_p2p_server") == "smtp.example.org"; }));
    const QString portTip = "Please input valid E-mail Server port!";
    const QString userLong = "The username exceeds the maximum number of characters!";
    const QString pwdLong = "The password exceeds the maximum number of characters!";
    const QString userChars = "The username cannot contain charracter:'  &";
    const QString pwdChars = "The password cannot contain charracter:'  &";
    const QString failed = "Set E-mail information failed!";
    // The test results the dialog itself took (the fixture's receiver may see them earlier).
    int results = 0;
    QObject::connect(&dlg, &ZQ_EmailSetDlg::sig_changeWaitDlgText, [&results] { ++results; });
    struct Row {
        QString account, password, port;
        bool test;       // Test, else Save
        QString tip;     // Save's tip, or the waiting dialog's text after Test; empty: sent
        bool sent;       // the set request reached camsim
        const char* part;  // a part of what camsim logged
    };
    const Row rows[] = {
        {QString(31, 'a'), "pw", "25", false, "", true, "port=25&"},
        {QString(32, 'a'), "pw", "25", false, userLong, false, nullptr},
        {"user", QString(20, 'p'), "25", false, "", true, nullptr},
        {"user", QString(21, 'p'), "25", false, pwdLong, false, nullptr},
        {"us'er", "pw", "25", false, userChars, false, nullptr},
        {"us&er", "pw", "25", false, userChars, false, nullptr},
        {"user", "p'w", "25", false, pwdChars, false, nullptr},
        {"user", "p&w", "25", false, pwdChars, false, nullptr},
        {"user", "pw", "", false, "", true, "port=25&"},
        {"user", "pw", "2a", false, portTip, false, nullptr},
        {"user", "pw", " 25", false, portTip, false, nullptr},
        {"user", "pw", "-1", false, portTip, false, nullptr},
        {"user", "pw", "70000", false, "", true, "port=70000&"},
        // Test: only the port is checked; what the device layer cannot send is refused there.
        {QString(32, 'a'), QString(21, 'p'), "25", true, "", true, "btest=1&"},
        // The family does not percent-code: the device layer refuses both characters.
        {"us'er", "pw", "25", true, failed, false, nullptr},
        {"us&er", "pw", "25", true, failed, false, nullptr},
        {"user", "p&w", "25", true, failed, false, nullptr},
        {"user", "pw", "2a", true, portTip, false, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.account.toStdString() + " / " + r.password.toStdString() + " / " + r.port.toStdString()
                     + (r.test ? " Test" : " Save"));
        ui.ui.tips.clear();
        dlg.hideWaitingDlg();
        type(dlg, "lineEdit_p2p_account", r.account);
        type(dlg, "lineEdit_p2p_password", r.password);
        type(dlg, "lineEdit_p2p_serverPort", r.port);
        markLog();
        const size_t answers = m_rx->msgs(VXP2P_MSG_SET_EMAIL_INFO_RESP).size();
        const int resultsBefore = results;
        if (r.test)
            dlg.slot_btnTestEmailClicked();
        else
            dlg.slot_btnSaveClicked();
        if (r.sent) {
            ASSERT_TRUE(waitLog("set_mail.cgi")) << requestText();
            if (r.part != nullptr) {
                EXPECT_NE(requestText().find(r.part), std::string::npos) << requestText();
            }
            ASSERT_TRUE(waitMsg(VXP2P_MSG_SET_EMAIL_INFO_RESP, answers));
            if (r.test) {
                ASSERT_NE(dlg.waitingDialog(), nullptr);
                EXPECT_EQ(dlg.waitingDialog()->contentLabel()->text(), kTesting);
                // Both result requests answered, and taken by the dialog, before the next row.
                ASSERT_TRUE(waitServing([&] { return results == resultsBefore + 1; }));
                step(ZQ_EmailSetDlg::kResultAgainMs);
                ASSERT_TRUE(waitServing([&] { return results == resultsBefore + 2; }));
                QCoreApplication::processEvents();
            } else {
                EXPECT_TRUE(waitTip("Set E-mail information succeed!"));
            }
        } else {
            QCoreApplication::processEvents();
            if (r.test && r.tip == failed) {
                // Refused by the device layer: the text in the waiting dialog, closed 2 s later.
                ASSERT_NE(dlg.waitingDialog(), nullptr);
                EXPECT_EQ(dlg.waitingDialog()->contentLabel()->text(), failed);
                EXPECT_FALSE(dlg.waitingDialog()->isTicking());
                step(ZQ_EmailSetDlg::kResultShownMs);
                EXPECT_EQ(dlg.waitingDialog(), nullptr);
            } else {
                EXPECT_EQ(ui.tipTexts(), std::vector<QString>{r.tip});
                EXPECT_EQ(dlg.waitingDialog(), nullptr);
            }
            syncLog();
            EXPECT_EQ(countLines("set_mail.cgi"), 0u) << requestText();
        }
        // What the user typed stays.
        EXPECT_EQ(shown(dlg, "lineEdit_p2p_account"), r.account);
    }
    // An & in a field Save does not check: the device layer of this family refuses it, and the
    // dialog says so at once; nothing reaches camsim.
    ui.ui.tips.clear();
    type(dlg, "lineEdit_p2p_account", "user");
    type(dlg, "lineEdit_p2p_password", "pw");
    type(dlg, "lineEdit_p2p_serverPort", "25");
    type(dlg, "lineEdit_p2p_emailTopic", "Front & back");
    markLog();
    dlg.slot_btnSaveClicked();
    EXPECT_EQ(ui.tipTexts(), std::vector<QString>{failed});
    syncLog();
    EXPECT_EQ(countLines("set_mail.cgi"), 0u) << requestText();

    // A UTF-8 subject of more than 63 bytes arrives cut after a whole character.
    type(dlg, "lineEdit_p2p_account", "user");
    type(dlg, "lineEdit_p2p_password", "pw");
    type(dlg, "lineEdit_p2p_serverPort", "25");
    type(dlg, "lineEdit_p2p_emailTopic", "a" + QString(40, QChar(0x00E9)));
    markLog();
    const size_t answers = m_rx->msgs(VXP2P_MSG_SET_EMAIL_INFO_RESP).size();
    dlg.slot_btnSaveClicked();
    ASSERT_TRUE(waitMsg(VXP2P_MSG_SET_EMAIL_INFO_RESP, answers));
    EXPECT_EQ(QString::fromStdString(setting("subject")), "a" + QString(31, QChar(0x00E9)));
    const tag_MSG_GET_EMAIL_INFO_RESP sent = dlg.workingRecord();
    EXPECT_EQ(QByteArray(sent.subject), ("a" + QString(31, QChar(0x00E9))).toUtf8());
}

// The test mail with camsim's scripted results: the set with btest 1, the result asked at once and
// again 8 s later, its text in the waiting dialog, which closes 2 s after the first result; the later
// answer is dropped.
TEST_F(MailFtp, TestMailResults)
{
    struct Row {
        const char* result;
        const char* text;
    };
    const Row rows[] = {{"0", "Test E-mail succeed!"},
                        {"1", "Test E-mail failed for error!"},
                        {"2", "Test E-mail failed for connect error!"},
                        {"3", "Test E-mail failed for authroize error!"},
                        {"4", "Test E-mail failed for testing!"},
                        {"9", "Test E-mail failed!"}};
    ASSERT_TRUE(useCamera(Path::P2PSeries5, settingstest::fixtureSettings(Path::P2PSeries5)));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.result);
        ASSERT_TRUE(resetCamsim(settingstest::fixtureSettings(Path::P2PSeries5) + "mail_test_result=" + r.result + "\n"));
        ui.ui.tips.clear();
        ZQ_EmailSetDlg dlg(camera(), nullptr);
        dlg.show();
        int taken = 0;  // the test results the dialog took
        QObject::connect(&dlg, &ZQ_EmailSetDlg::sig_changeWaitDlgText, [&taken] { ++taken; });
        QPushButton* test = field<QPushButton>(dlg, "pushButton_p2p_testEmail");
        ASSERT_TRUE(waitServing([&] { return test->isEnabled() && dlg.testSupported(); }));
        step(0);
        EXPECT_TRUE(test->isVisible());
        markLog();
        const size_t results = m_rx->msgs(VXP2P_MSG_GET_EMAIL_TEST_RESULT_RESP).size();
        // Another window's mail request just before: its answer reaches the dialog after the press
        // and before the set answer, and must not turn the test into a plain save.
        const size_t reads = m_rx->msgs(VXP2P_MSG_GET_EMAIL_INFO_RESP).size();
        ASSERT_EQ(camera()->startAction(ACTION_GET_EMAIL, nullptr), 1);
        press(dlg, "pushButton_p2p_testEmail");
        ASSERT_NE(dlg.waitingDialog(), nullptr);
        EXPECT_EQ(dlg.waitingDialog()->contentLabel()->text(), kTesting);
        EXPECT_TRUE(dlg.waitingDialog()->isModal());
        EXPECT_TRUE(dlg.waitingDialog()->isTicking());
        EXPECT_EQ(dlg.waitingDialog()->total(), 30);
        ASSERT_TRUE(waitLog("set_mail.cgi")) << requestText();
        EXPECT_NE(requestText().find("btest=1&"), std::string::npos) << requestText();
        ASSERT_TRUE(waitMsg(VXP2P_MSG_GET_EMAIL_INFO_RESP, reads));
        // The result is asked at once after the set answer.
        ASSERT_TRUE(waitLog("email_test_result.cgi")) << requestText();
        ASSERT_TRUE(waitMsg(VXP2P_MSG_GET_EMAIL_TEST_RESULT_RESP, results));
        ASSERT_TRUE(waitServing([&] {
            return dlg.waitingDialog() != nullptr && dlg.waitingDialog()->contentLabel()->text() == r.text;
        }));
        EXPECT_FALSE(dlg.waitingDialog()->isTicking());
        step(ZQ_EmailSetDlg::kResultShownMs - 1);
        EXPECT_NE(dlg.waitingDialog(), nullptr);
        step(1);
        EXPECT_EQ(dlg.waitingDialog(), nullptr);
        // Asked again 8 s after the set answer; that answer finds no waiting dialog.
        EXPECT_EQ(countLines("email_test_result.cgi"), 1u);
        step(ZQ_EmailSetDlg::kResultAgainMs - ZQ_EmailSetDlg::kResultShownMs);
        ASSERT_TRUE(waitLog("email_test_result.cgi", 2)) << requestText();
        ASSERT_TRUE(waitMsg(VXP2P_MSG_GET_EMAIL_TEST_RESULT_RESP, results, 2));
        ASSERT_TRUE(waitServing([&] { return taken == 2; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(dlg.waitingDialog(), nullptr);
        EXPECT_TRUE(ui.tipTexts().empty());
        step(ZQ_EmailSetDlg::kWaitLimitMs);
        EXPECT_EQ(countLines("email_test_result.cgi"), 2u);
    }
}

// No result: the countdown closes the waiting dialog at 30 s. The set refused during a test: its
// text in the waiting dialog, closed 2 s later. Offline: "Camera is offline" and no waiting dialog.
// The dialog closed mid-test: nothing fires into it.
TEST_F(MailFtp, TestMailWithoutAnswerRefusedOfflineAndClosed)
{
    const std::string base = settingstest::fixtureSettings(Path::P2PSeries5);
    ASSERT_TRUE(useCamera(Path::P2PSeries5, base + "answer.email_test_result.cgi=silent\n"));
    {
        ZQ_EmailSetDlg dlg(camera(), nullptr);
        dlg.show();
        ASSERT_TRUE(waitServing([&] { return dlg.testSupported() && field<QPushButton>(dlg, "pushButton_p2p_testEmail")->isEnabled(); }));
        dlg.slot_btnTestEmailClicked();
        ASSERT_TRUE(waitLog("email_test_result.cgi")) << requestText();
        PMBWaitDialog* wait = dlg.waitingDialog();
        ASSERT_NE(wait, nullptr);
        step(ZQ_EmailSetDlg::kWaitLimitMs - 1);
        // The second result request (8 s after the set answer) reaches camsim before its log is
        // marked again: on a loaded machine it would otherwise count as the next case's request.
        ASSERT_TRUE(waitLog("email_test_result.cgi", 2)) << requestText();
        EXPECT_EQ(dlg.waitingDialog(), wait);
        EXPECT_TRUE(wait->isVisible());
        EXPECT_EQ(wait->contentLabel()->text(), kTesting);
        step(1);
        EXPECT_EQ(dlg.waitingDialog(), nullptr);
    }
    ASSERT_TRUE(resetCamsim(base + "answer.set_mail.cgi=refuse\n"));
    {
        ui.ui.tips.clear();
        ZQ_EmailSetDlg dlg(camera(), nullptr);
        ASSERT_TRUE(waitServing([&] { return dlg.testSupported() && field<QPushButton>(dlg, "pushButton_p2p_testEmail")->isEnabled(); }));
        const size_t answers = m_rx->msgs(VXP2P_MSG_SET_EMAIL_INFO_RESP).size();
        dlg.slot_btnTestEmailClicked();
        ASSERT_TRUE(waitMsg(VXP2P_MSG_SET_EMAIL_INFO_RESP, answers));
        ASSERT_TRUE(waitServing([&] {
            return dlg.waitingDialog() != nullptr
                   && dlg.waitingDialog()->contentLabel()->text() == "Set E-mail information failed!";
        }));
        step(ZQ_EmailSetDlg::kResultShownMs);
        EXPECT_EQ(dlg.waitingDialog(), nullptr);
        EXPECT_TRUE(ui.tipTexts().empty());
        EXPECT_EQ(countLines("email_test_result.cgi"), 0u);
    }
    ASSERT_TRUE(resetCamsim(base));
    {
        // Closed while the test runs: the second result request, the 2 s and 30 s shots lapse.
        auto dlg = std::make_unique<ZQ_EmailSetDlg>(camera(), nullptr);
        dlg->show();
        ASSERT_TRUE(waitServing([&] { return dlg->testSupported() && field<QPushButton>(*dlg, "pushButton_p2p_testEmail")->isEnabled(); }));
        const size_t results = m_rx->msgs(VXP2P_MSG_GET_EMAIL_TEST_RESULT_RESP).size();
        dlg->slot_btnTestEmailClicked();
        ASSERT_TRUE(waitMsg(VXP2P_MSG_GET_EMAIL_TEST_RESULT_RESP, results));
        ASSERT_TRUE(waitServing([&] { return timers.pending(ZQ_EmailSetDlg::kResultAgainMs) == 1; }));
        dlg.reset();
        EXPECT_EQ(timers.pending(), 0);
        step(ZQ_EmailSetDlg::kWaitLimitMs);
        syncLog();
        EXPECT_EQ(countLines("email_test_result.cgi"), 1u) << requestText();
    }
    {
        ui.ui.tips.clear();
        ZQ_EmailSetDlg dlg(camera(), nullptr);
        ASSERT_TRUE(waitServing([&] { return field<QPushButton>(dlg, "pushButton_p2p_testEmail")->isEnabled(); }));
        stopCamsim();
        ASSERT_TRUE(waitServing([&] { return !camera()->isConnectOK(); }, 60000));
        dlg.slot_btnTestEmailClicked();
        dlg.slot_btnSaveClicked();
        EXPECT_EQ(ui.tipTexts(), (std::vector<QString>{"Camera is offline", "Camera is offline"}));
        EXPECT_EQ(dlg.waitingDialog(), nullptr);
    }
}

// "Test E-mail" shows only for a camera whose mail answer has the test-supported byte: a P2P
// camera of extension level 2, not one of level 1, and no address camera.
TEST_F(MailFtp, TestButtonFollowsTheCamera)
{
    struct Row {
        Path path;
        bool shown;
    };
    for (const Row& r : {Row{Path::P2PSeries5, true}, Row{Path::P2PSeries4, false}, Row{Path::Address, false}}) {
        SCOPED_TRACE(settingstest::info(r.path).name);
        ASSERT_TRUE(useCamera(r.path, settingstest::fixtureSettings(r.path)));
        const size_t answers = m_rx->msgs(VXP2P_MSG_GET_EMAIL_INFO_RESP).size();
        ZQ_EmailSetDlg dlg(camera(), nullptr);
        dlg.show();
        ASSERT_TRUE(waitMsg(VXP2P_MSG_GET_EMAIL_INFO_RESP, answers));
        ASSERT_TRUE(waitServing([&] { return field<QPushButton>(dlg, "pushButton_p2p_save")->isEnabled(); }));
        step(0);
        EXPECT_EQ(field<QPushButton>(dlg, "pushButton_p2p_testEmail")->isVisible(), r.shown);
    }
}

// FTP over both paths: opening sends nothing; Refresh fills the fields; Save sends the whole record
// with mode and interval as camsim had them, the directory cut to 127 bytes; both set answers give
// their texts; every FTP reply reloads the fields; Refresh offline gives "Camera is offline".
TEST_F(MailFtp, FtpEndToEnd)
{
    struct Row {
        Path path;
        const char* get;
        const char* set;
        std::string sent;  // the set request camsim logged (passwords as ***)
        std::vector<std::pair<const char*, std::string>> kept;
    };
    const std::string dir127 = "/" + std::string(126, 'd');
    const Row rows[] = {
        // The empty port is sent as 0, which the P2P device layer sends as 21.
        {Path::P2PSeries5, "get_params.cgi", "set_ftp.cgi",
         "GET /set_ftp.cgi?svr=ftp2.example.org&port=21&user=cam-ftp&pwd=***&mode=1&dir=" + dir127 + "&interval=60&",
         {{"ftp_pwd", "Ftp-Pass-1"}, {"ftp_mode", "1"}, {"ftp_upload_interval", "60"}, {"ftp_dir", dir127},
          {"ftp_port", "21"}}},
        {Path::Address, "cmd=getftpattr", "cmd=setftpattr",
         "GET /zq-cgi/ftp.cgi?cmd=setftpattr&ft_server=ftp2.example.org&ft_port=0&ft_username=cam-ftp&"
         "ft_password=***&ft_dirname=%2F" + dir127.substr(1),
         {{"ft_password", "Ftp-Pass-1"}, {"ft_dirname", dir127}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(settingstest::info(r.path).name);
        ASSERT_TRUE(useCamera(r.path, settingstest::fixtureSettings(r.path)));
        const bool filled = camera()->isReplyFilled(VXP2P_MSG_GET_FTP_INFO_RESP);
        ZQ_FTPSetDlg dlg(camera(), nullptr);
        dlg.show();
        QPushButton* save = field<QPushButton>(dlg, "pushButton_p2p_save");
        EXPECT_EQ(save->isEnabled(), filled);
        EXPECT_EQ(dlg.windowTitle(), "FTP Setting");
        syncLog();
        EXPECT_EQ(countLines(r.get), 0u) << requestText();
        EXPECT_EQ(countLines("ftp"), 0u) << requestText();

        const size_t answers = m_rx->msgs(VXP2P_MSG_GET_FTP_INFO_RESP).size();
        press(dlg, "pushButton_p2p_refresh");
        ASSERT_TRUE(waitLog(r.get)) << requestText();
        ASSERT_TRUE(waitMsg(VXP2P_MSG_GET_FTP_INFO_RESP, answers));
        ASSERT_TRUE(waitServing([&] { return shown(dlg, "lineEdit_p2p_ftpServer") == "ftp.example.org"; }));
        EXPECT_TRUE(save->isEnabled());
        EXPECT_EQ(shown(dlg, "lineEdit_ftpServerPort"), "2121");
        EXPECT_EQ(shown(dlg, "lineEdit_p2p_username"), "cam-ftp");
        QLineEdit* pwd = field<QLineEdit>(dlg, "lineEdit_p2p_password");
        EXPECT_EQ(pwd->text(), "Ftp-Pass-1");
        EXPECT_EQ(pwd->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(widgettest::saveShot(&dlg, QString("ftp_") + settingstest::info(r.path).name));

        type(dlg, "lineEdit_p2p_ftpServer", "ftp2.example.org");
        type(dlg, "lineEdit_ftpServerPort", "");
        type(dlg, "lineEdit_p2p_path", QString::fromStdString("/" + std::string(129, 'd')));
        markLog();
        ui.ui.tips.clear();
        const size_t results = m_rx->msgs(VXP2P_MSG_SET_FTP_INFO_RESP).size();
        press(dlg, "pushButton_p2p_save");
        ASSERT_TRUE(waitLog(r.set)) << requestText();
        EXPECT_TRUE(logged(r.sent)) << r.sent << "\n" << requestText();
        ASSERT_TRUE(waitMsg(VXP2P_MSG_SET_FTP_INFO_RESP, results));
        EXPECT_TRUE(waitTip("FTP information is set successfully!"));
        for (const auto& k : r.kept)
            EXPECT_EQ(setting(k.first), k.second) << k.first;
        // The dialog's record keeps what it sent; the device layer's defaults were in its copy.
        EXPECT_EQ(dlg.workingRecord().port, 0);

        // Another window's FTP request reloads the fields over what the user typed.
        type(dlg, "lineEdit_p2p_username", "typed-not-saved");
        const size_t again = m_rx->msgs(VXP2P_MSG_GET_FTP_INFO_RESP).size();
        ASSERT_EQ(camera()->startAction(ACTION_GET_FTP, nullptr), 1);
        ASSERT_TRUE(waitMsg(VXP2P_MSG_GET_FTP_INFO_RESP, again));
        EXPECT_TRUE(waitServing([&] { return shown(dlg, "lineEdit_p2p_username") == "cam-ftp"; }));
        EXPECT_EQ(shown(dlg, "lineEdit_p2p_ftpServer"), "ftp2.example.org");

        if (r.path != Path::Address) {
            ASSERT_TRUE(resetCamsim(settingstest::fixtureSettings(r.path) + "answer.set_ftp.cgi=refuse\n"));
            ui.ui.tips.clear();
            press(dlg, "pushButton_p2p_save");
            EXPECT_TRUE(waitTip("FTP information setting failed!"));
        }

        stopCamsim();
        ASSERT_TRUE(waitServing([&] { return !camera()->isConnectOK(); }, 60000));
        ui.ui.tips.clear();
        markLog();
        press(dlg, "pushButton_p2p_refresh");
        press(dlg, "pushButton_p2p_save");
        EXPECT_EQ(ui.tipTexts(), (std::vector<QString>{"Camera is offline", "Camera is offline"}));
    }
}

// On P2P one mail request is the general parameter request: one line in camsim's log, and the
// mail, FTP and alarm settings delivered together; an FTP dialog open meanwhile reloads.
TEST_F(MailFtp, OneP2PRequestAnswersThreeRecords)
{
    ASSERT_TRUE(useCamera(Path::P2PSeries5, settingstest::fixtureSettings(Path::P2PSeries5)));
    ZQ_FTPSetDlg ftp(camera(), nullptr);
    type(ftp, "lineEdit_p2p_username", "typed");
    const size_t mail = m_rx->msgs(VXP2P_MSG_GET_EMAIL_INFO_RESP).size();
    const size_t ftpAnswers = m_rx->msgs(VXP2P_MSG_GET_FTP_INFO_RESP).size();
    const size_t alarm = m_rx->msgs(VXP2P_MSG_GET_ALARM_INFO_RESP).size();
    markLog();
    ZQ_EmailSetDlg dlg(camera(), nullptr);
    ASSERT_TRUE(waitMsg(VXP2P_MSG_GET_EMAIL_INFO_RESP, mail));
    ASSERT_TRUE(waitMsg(VXP2P_MSG_GET_FTP_INFO_RESP, ftpAnswers));
    ASSERT_TRUE(waitMsg(VXP2P_MSG_GET_ALARM_INFO_RESP, alarm));
    syncLog();
    EXPECT_EQ(countLines("get_params.cgi"), 1u) << requestText();
    EXPECT_TRUE(waitServing([&] { return shown(ftp, "lineEdit_p2p_username") == "cam-ftp"; }));
    EXPECT_TRUE(field<QPushButton>(ftp, "pushButton_p2p_save")->isEnabled());
}

}  // namespace

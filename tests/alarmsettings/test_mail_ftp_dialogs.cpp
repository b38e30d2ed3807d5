// The e-mail and FTP dialogs without a device: fed deliveries on a thread of their own as the
// device library raises them (the camera stores each reply first), their delays on the stepped
// clock. Save and Test gated until a whole record came, the fields the dialogs do not show kept,
// texts cut and the rest of each field zeroed, short replies not taken, the test button following
// the reply, results without a waiting dialog, and setCamera.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <cstring>

#include "alarmsettings/ZQ_EmailSetDlg.h"
#include "alarmsettings/ZQ_FTPSetDlg.h"
#include "core/utils/ZQ_Utils.h"
#include "remotesettings/PageTestSupport.h"
#include "widgets/PMBWaitDialog.h"

namespace {

using dlgtest::field;
using pagetest::bytesOf;
using pagetest::deliver;
using pagetest::kDid;
using pagetest::PageCamera;
using Dialogs = pagetest::PageTest;

const char kOtherDid[] = "CAMERA-470057-OTHER";

tag_MSG_GET_EMAIL_INFO_RESP mailRecord(const char* server, uint8_t testSupported)
{
    tag_MSG_GET_EMAIL_INFO_RESP r;
    std::memset(&r, 0, sizeof r);
    std::strcpy(r.svr, server);
    std::strcpy(r.user, "mailer");
    std::strcpy(r.pwd, "Old-Long-Password-19");
    std::strcpy(r.sender, "cam@example.org");
    std::strcpy(r.receiver1, "one@example.org");
    std::strcpy(r.receiver3, "three@example.org");
    std::memset(r.receiver4, 'f', sizeof r.receiver4);  // 64 bytes, no zero
    std::strcpy(r.subject, "Alarm");
    std::strcpy(r.text, "Motion");
    r.port = 587;
    r.ssl = 2;
    r.test_supported = testSupported;
    for (int i = 0; i < 6; ++i)
        r.reserved[i] = uint8_t(0xA0 + i);
    return r;
}

tag_MSG_GET_FTP_INFO_RESP ftpRecord(const char* server)
{
    tag_MSG_GET_FTP_INFO_RESP r;
    std::memset(&r, 0, sizeof r);
    std::strcpy(r.svr, server);
    std::strcpy(r.user, "uploader");
    std::strcpy(r.pwd, "Ftp-Old-Password-19");
    std::strcpy(r.dir, "/pictures");
    r.port = 2121;
    r.mode = 1;
    r.interval = 60;
    return r;
}

QString shown(QWidget& w, const char* edit)
{
    return field<QLineEdit>(w, edit)->text();
}

// Save and Test stay disabled until a whole mail record came; a short answer is not taken; the
// fields the dialog does not show go back as they came, and a shorter text leaves no tail.
TEST_F(Dialogs, MailRecordGatedKeptAndCut)
{
    PageCamera cam(camtest::p2pDevice(kDid));
    cam.force(CAMERA_CONNECT_OK);
    ZQ_EmailSetDlg dlg(&cam, nullptr);
    dlg.show();
    QCoreApplication::processEvents();
    QPushButton* save = field<QPushButton>(dlg, "pushButton_p2p_save");
    QPushButton* test = field<QPushButton>(dlg, "pushButton_p2p_testEmail");
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(test->isEnabled());
    EXPECT_FALSE(test->isVisible());
    // A press that reaches the slots sends nothing and shows nothing.
    ui.ui.tips.clear();
    dlg.slot_btnSaveClicked();
    dlg.slot_btnTestEmailClicked();
    EXPECT_TRUE(ui.tipTexts().empty());
    EXPECT_EQ(dlg.waitingDialog(), nullptr);

    const tag_MSG_GET_EMAIL_INFO_RESP rec = mailRecord("smtp.example.org", 0);
    deliver(&cam, VXP2P_MSG_GET_EMAIL_INFO_RESP, bytesOf(rec).substr(0, 600));
    QCoreApplication::processEvents();
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(shown(dlg, "lineEdit_p2p_server"), "");

    deliver(&cam, VXP2P_MSG_GET_EMAIL_INFO_RESP, bytesOf(rec));
    EXPECT_TRUE(save->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(dlg, "lineEdit_p2p_server"), "smtp.example.org");
    EXPECT_EQ(shown(dlg, "lineEdit_p2p_password"), "Old-Long-Password-19");
    EXPECT_EQ(field<QLineEdit>(dlg, "lineEdit_p2p_password")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(shown(dlg, "lineEdit_p2p_serverPort"), "587");
    EXPECT_EQ(field<QComboBox>(dlg, "comboBox_p2p_authorType")->currentIndex(), 2);
    EXPECT_FALSE(test->isVisible());

    // Save: the device library refuses (no such device), so the failure shows at once; what the
    // record holds is what went to it.
    field<QLineEdit>(dlg, "lineEdit_p2p_password")->setText("ab");
    field<QLineEdit>(dlg, "lineEdit_p2p_emailTopic")->setText(QString(70, 'x'));
    ui.ui.tips.clear();
    dlg.slot_btnSaveClicked();
    EXPECT_EQ(ui.tipTexts(), std::vector<QString>{"Set E-mail information failed!"});
    const tag_MSG_GET_EMAIL_INFO_RESP sent = dlg.workingRecord();
    EXPECT_EQ(std::string(sent.pwd, sizeof sent.pwd), "ab" + std::string(62, '\0'));
    EXPECT_EQ(std::string(sent.subject, sizeof sent.subject), std::string(63, 'x') + '\0');
    EXPECT_EQ(std::memcmp(sent.receiver3, rec.receiver3, sizeof rec.receiver3), 0);
    EXPECT_EQ(std::memcmp(sent.receiver4, rec.receiver4, sizeof rec.receiver4), 0);
    EXPECT_EQ(sent.test_supported, 0);
    EXPECT_EQ(std::memcmp(sent.reserved, rec.reserved, sizeof rec.reserved), 0);
    EXPECT_EQ(sent.btest, 0);
    EXPECT_EQ(sent.port, 587);
    EXPECT_EQ(sent.ssl, 2);
    // The typed text stays after the refusal.
    EXPECT_EQ(shown(dlg, "lineEdit_p2p_password"), "ab");

    // A reply with the test-supported byte shows "Test E-mail"; every reply reloads the fields.
    deliver(&cam, VXP2P_MSG_GET_EMAIL_INFO_RESP, bytesOf(mailRecord("smtp2.example.org", 1)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(test->isVisible());
    EXPECT_TRUE(test->isEnabled());
    EXPECT_EQ(shown(dlg, "lineEdit_p2p_password"), "Old-Long-Password-19");
    EXPECT_EQ(shown(dlg, "lineEdit_p2p_server"), "smtp2.example.org");

    // Test: the device library refuses the set; its text in the waiting dialog, closed 2 s later.
    ui.ui.tips.clear();
    dlg.slot_btnTestEmailClicked();
    ASSERT_NE(dlg.waitingDialog(), nullptr);
    EXPECT_EQ(dlg.waitingDialog()->contentLabel()->text(), "Set E-mail information failed!");
    EXPECT_EQ(dlg.workingRecord().btest, 1);
    step(ZQ_EmailSetDlg::kResultShownMs);
    EXPECT_EQ(dlg.waitingDialog(), nullptr);
    EXPECT_TRUE(ui.tipTexts().empty());
    EXPECT_EQ(timers.pending(), 0);
}

// Answers around a test: a result with no waiting dialog open is dropped; a set answer of 0 with
// the test flag asks for the result and arms the second request; a failed one without a waiting
// dialog is a tip; another camera's answers change nothing.
TEST_F(Dialogs, MailAnswersAroundATest)
{
    PageCamera cam(camtest::p2pDevice(kDid)), other(camtest::p2pDevice(kOtherDid));
    cam.force(CAMERA_CONNECT_OK);
    ZQ_EmailSetDlg dlg(&cam, nullptr);
    tag_MSG_GET_EMAIL_INFO_RESP rec = mailRecord("smtp.example.org", 1);
    rec.btest = 1;
    deliver(&cam, VXP2P_MSG_GET_EMAIL_INFO_RESP, bytesOf(rec));
    QCoreApplication::processEvents();
    EXPECT_TRUE(dlg.testFlag());
    ui.ui.tips.clear();
    deliver(&cam, VXP2P_MSG_GET_EMAIL_TEST_RESULT_RESP, std::string(1, '\0'));
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui.tipTexts().empty());
    EXPECT_EQ(dlg.waitingDialog(), nullptr);

    deliver(&other, VXP2P_MSG_SET_EMAIL_INFO_RESP, std::string(1, '\0'), kOtherDid);
    QCoreApplication::processEvents();
    EXPECT_EQ(timers.pending(ZQ_EmailSetDlg::kResultAgainMs), 0);
    deliver(&cam, VXP2P_MSG_SET_EMAIL_INFO_RESP, std::string(1, '\0'));
    QCoreApplication::processEvents();
    EXPECT_EQ(timers.pending(ZQ_EmailSetDlg::kResultAgainMs), 1);
    EXPECT_TRUE(ui.tipTexts().empty());
    deliver(&cam, VXP2P_MSG_SET_EMAIL_INFO_RESP, "\x01");
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.tipTexts(), std::vector<QString>{"Set E-mail information failed!"});
    // Save clears the flag: answers are tips again.
    rec.btest = 0;
    deliver(&cam, VXP2P_MSG_GET_EMAIL_INFO_RESP, bytesOf(rec));
    ui.ui.tips.clear();
    deliver(&cam, VXP2P_MSG_SET_EMAIL_INFO_RESP, std::string(1, '\0'));
    deliver(&cam, VXP2P_MSG_SET_EMAIL_INFO_RESP, std::string());
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.tipTexts(),
              (std::vector<QString>{"Set E-mail information succeed!", "Set E-mail information failed!"}));
}

// setCamera: the old camera's replies are ignored, the new one's taken. The e-mail dialog keeps its
// fields until the new camera answers (Save disabled meanwhile); the FTP dialog shows the new
// camera's stored values.
TEST_F(Dialogs, SetCamera)
{
    PageCamera a(camtest::p2pDevice(kDid)), b(camtest::p2pDevice(kOtherDid));
    a.force(CAMERA_CONNECT_OK);
    b.force(CAMERA_CONNECT_OK);
    {
        ZQ_EmailSetDlg dlg(&a, nullptr);
        deliver(&a, VXP2P_MSG_GET_EMAIL_INFO_RESP, bytesOf(mailRecord("a.example.org", 0)));
        QCoreApplication::processEvents();
        QPushButton* save = field<QPushButton>(dlg, "pushButton_p2p_save");
        EXPECT_TRUE(save->isEnabled());
        dlg.setCamera(&b);
        EXPECT_EQ(dlg.camera(), &b);
        EXPECT_FALSE(save->isEnabled());
        deliver(&a, VXP2P_MSG_GET_EMAIL_INFO_RESP, bytesOf(mailRecord("a2.example.org", 0)));
        QCoreApplication::processEvents();
        EXPECT_EQ(shown(dlg, "lineEdit_p2p_server"), "a.example.org");
        EXPECT_FALSE(save->isEnabled());
        deliver(&b, VXP2P_MSG_GET_EMAIL_INFO_RESP, bytesOf(mailRecord("b.example.org", 1)), kOtherDid);
        QCoreApplication::processEvents();
        EXPECT_EQ(shown(dlg, "lineEdit_p2p_server"), "b.example.org");
        EXPECT_TRUE(save->isEnabled());
    }
    {
        deliver(&b, VXP2P_MSG_GET_FTP_INFO_RESP, bytesOf(ftpRecord("ftp-b.example.org")), kOtherDid);
        ZQ_FTPSetDlg dlg(&a, nullptr);
        QCoreApplication::processEvents();
        QPushButton* save = field<QPushButton>(dlg, "pushButton_p2p_save");
        // Nothing came from camera a yet: empty fields, port 0, Save disabled.
        EXPECT_FALSE(save->isEnabled());
        EXPECT_EQ(shown(dlg, "lineEdit_p2p_ftpServer"), "");
        EXPECT_EQ(shown(dlg, "lineEdit_ftpServerPort"), "0");
        dlg.setCamera(&b);
        EXPECT_TRUE(save->isEnabled());
        QCoreApplication::processEvents();
        EXPECT_EQ(shown(dlg, "lineEdit_p2p_ftpServer"), "ftp-b.example.org");
        EXPECT_EQ(shown(dlg, "lineEdit_ftpServerPort"), "2121");
        deliver(&a, VXP2P_MSG_GET_FTP_INFO_RESP, bytesOf(ftpRecord("ftp-a.example.org")));
        QCoreApplication::processEvents();
        EXPECT_EQ(shown(dlg, "lineEdit_p2p_ftpServer"), "ftp-b.example.org");
        deliver(&b, VXP2P_MSG_GET_FTP_INFO_RESP, bytesOf(ftpRecord("ftp-b2.example.org")), kOtherDid);
        QCoreApplication::processEvents();
        EXPECT_EQ(shown(dlg, "lineEdit_p2p_ftpServer"), "ftp-b2.example.org");
    }
}

// The FTP dialog: a short answer is not taken; the fields kept and cut as for mail (the directory
// to 127 bytes); its checks; mode and interval kept.
TEST_F(Dialogs, FtpRecordKeptAndCut)
{
    PageCamera cam(camtest::p2pDevice(kDid));
    cam.force(CAMERA_CONNECT_OK);
    ZQ_FTPSetDlg dlg(&cam, nullptr);
    const tag_MSG_GET_FTP_INFO_RESP rec = ftpRecord("ftp.example.org");
    deliver(&cam, VXP2P_MSG_GET_FTP_INFO_RESP, bytesOf(rec).substr(0, 320));
    QCoreApplication::processEvents();
    EXPECT_FALSE(field<QPushButton>(dlg, "pushButton_p2p_save")->isEnabled());
    deliver(&cam, VXP2P_MSG_GET_FTP_INFO_RESP, bytesOf(rec));
    QCoreApplication::processEvents();
    EXPECT_TRUE(field<QPushButton>(dlg, "pushButton_p2p_save")->isEnabled());
    EXPECT_EQ(shown(dlg, "lineEdit_p2p_path"), "/pictures");

    struct Row {
        QString user, password, port, tip;
    };
    const Row rows[] = {
        {QString(31, 'u'), QString(20, 'p'), "21", "FTP information setting failed!"},  // sent, refused
        {QString(32, 'u'), "pw", "21", "The username exceeds the maximum number of characters!"},
        {"user", QString(21, 'p'), "21", "The password exceeds the maximum number of characters!"},
        {"u&ser", "pw", "21", "The username cannot contain charracter:'  &"},
        {"user", "p'w", "21", "The password cannot contain charracter:'  &"},
        {"user", "pw", "2a", "Please input valid FTP port!"},
        {"user", "pw", " 21", "Please input valid FTP port!"},
        {"user", "pw", "-1", "Please input valid FTP port!"},
        {"user", "pw", "", "FTP information setting failed!"},
        {"user", "pw", "70000", "FTP information setting failed!"},
        // 31 characters: of two bytes they fit the 64-byte field, of three they would arrive cut.
        {QString(31, QChar(0x00E9)), "pw", "21", "FTP information setting failed!"},
        {QString(31, QChar(0x20AC)), "pw", "21", "The username exceeds the maximum number of characters!"},
        {"user", QString(20, QChar(0x20AC)), "21", "FTP information setting failed!"},  // 60 bytes fit
    };
    for (const Row& r : rows) {
        ui.ui.tips.clear();
        field<QLineEdit>(dlg, "lineEdit_p2p_username")->setText(r.user);
        field<QLineEdit>(dlg, "lineEdit_p2p_password")->setText(r.password);
        field<QLineEdit>(dlg, "lineEdit_ftpServerPort")->setText(r.port);
        dlg.slot_btnSaveClicked();
        EXPECT_EQ(ui.tipTexts(), std::vector<QString>{r.tip}) << r.user.toStdString() << " " << r.port.toStdString();
    }
    field<QLineEdit>(dlg, "lineEdit_ftpServerPort")->setText("70000");
    field<QLineEdit>(dlg, "lineEdit_p2p_path")->setText("/" + QString(129, 'd'));
    field<QLineEdit>(dlg, "lineEdit_p2p_password")->setText("ab");
    dlg.slot_btnSaveClicked();
    const tag_MSG_GET_FTP_INFO_RESP sent = dlg.workingRecord();
    EXPECT_EQ(std::string(sent.dir, sizeof sent.dir), "/" + std::string(126, 'd') + '\0');
    EXPECT_EQ(std::string(sent.pwd, sizeof sent.pwd), "ab" + std::string(62, '\0'));
    EXPECT_EQ(sent.port, 70000);
    EXPECT_EQ(sent.mode, 1);
    EXPECT_EQ(sent.interval, 60);
}

// Without a camera: the empty form; nothing sent, nothing shown; the parent-only constructors.
TEST_F(Dialogs, WithoutACamera)
{
    for (int i = 0; i < 2; ++i) {
        ZQ_EmailSetDlg mail(nullptr, nullptr), formOnly;
        ZQ_FTPSetDlg ftp(nullptr, nullptr), ftpFormOnly;
        for (QDialog* d : {static_cast<QDialog*>(&mail), static_cast<QDialog*>(&formOnly)}) {
            QMetaObject::invokeMethod(d, "slot_btnSaveClicked");
            QMetaObject::invokeMethod(d, "slot_btnTestEmailClicked");
            QMetaObject::invokeMethod(d, "slot_btnRefreshClicked");
        }
        for (QDialog* d : {static_cast<QDialog*>(&ftp), static_cast<QDialog*>(&ftpFormOnly)}) {
            QMetaObject::invokeMethod(d, "slot_btnSaveClicked");
            QMetaObject::invokeMethod(d, "slot_btnRefreshClicked");
        }
        step(40000);
        EXPECT_TRUE(ui.tipTexts().empty());
        EXPECT_EQ(mail.waitingDialog(), nullptr);
        EXPECT_EQ(mail.windowTitle(), "Email Setting");
        EXPECT_EQ(ftp.windowTitle(), "FTP Setting");
        EXPECT_EQ(shown(ftp, "lineEdit_ftpServerPort"), "0");
    }
}

// One waiting dialog at a time: a new one replaces the old, and the old one's 30 s limit or its 2 s
// after a result never closes the new one. The countdown ticks on the frame's clock.
TEST_F(Dialogs, WaitingDialogsDoNotCloseEachOther)
{
    PageCamera cam(camtest::p2pDevice(kDid));
    ZQ_EmailSetDlg dlg(&cam, nullptr);
    dlg.showWaitingDlg("first");
    PMBWaitDialog* first = dlg.waitingDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    step(10000);
    EXPECT_EQ(first->tickCount(), 10);
    dlg.showWaitingDlg("second");
    ASSERT_NE(dlg.waitingDialog(), nullptr);
    EXPECT_EQ(dlg.waitingDialog()->contentLabel()->text(), "second");
    step(ZQ_EmailSetDlg::kWaitLimitMs - 1);  // past the first one's limit
    ASSERT_NE(dlg.waitingDialog(), nullptr);
    EXPECT_EQ(dlg.waitingDialog()->tickCount(), 29);
    step(1);
    EXPECT_EQ(dlg.waitingDialog(), nullptr);

    dlg.showWaitingDlg("third");
    dlg.slot_changeWaitDlgText("a result");
    step(1000);
    dlg.showWaitingDlg("fourth");
    step(ZQ_EmailSetDlg::kResultShownMs);  // past the result's 2 s
    ASSERT_NE(dlg.waitingDialog(), nullptr);
    EXPECT_EQ(dlg.waitingDialog()->contentLabel()->text(), "fourth");
    EXPECT_TRUE(dlg.waitingDialog()->isTicking());
    // Closing the dialog takes its waiting dialog and every delay along.
    dlg.clearResource();
    EXPECT_EQ(dlg.waitingDialog(), nullptr);
    EXPECT_EQ(timers.pending(), 0);
}

// On a language change the form's texts are set again; the window titles stay.
TEST_F(Dialogs, LanguageChangeKeepsTheTitles)
{
    ZQ_EmailSetDlg mail(nullptr, nullptr);
    ZQ_FTPSetDlg ftp(nullptr, nullptr);
    field<QPushButton>(mail, "pushButton_p2p_save")->setText("changed");
    field<QPushButton>(ftp, "pushButton_p2p_save")->setText("changed");
    for (QWidget* w : {static_cast<QWidget*>(&mail), static_cast<QWidget*>(&ftp)}) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(w, &change);
        EXPECT_EQ(field<QPushButton>(*w, "pushButton_p2p_save")->text(), "Save");
    }
    EXPECT_EQ(mail.windowTitle(), "Email Setting");
    EXPECT_EQ(ftp.windowTitle(), "FTP Setting");
    EXPECT_EQ(field<QComboBox>(mail, "comboBox_p2p_authorType")->count(), 3);
}

TEST_F(Dialogs, PortNumbers)
{
    struct Row {
        const char* text;
        bool digits;
        int number;
    };
    const Row rows[] = {{"", true, 0},       {"25", true, 25},    {"2a", false, 0},
                        {" 25", false, 25},  {"-1", false, -1},   {"70000", true, 70000},
                        {"99999999999", true, 0}};
    for (const Row& r : rows) {
        EXPECT_EQ(ZQ_Utils::IsNumber(r.text), r.digits) << r.text;
        if (r.digits) {
            EXPECT_EQ(ZQ_EmailSetDlg::portNumber(r.text), r.number) << r.text;
        }
    }
}

}  // namespace

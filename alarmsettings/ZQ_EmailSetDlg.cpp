#include "alarmsettings/ZQ_EmailSetDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>

#include <climits>
#include <cstring>

#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"
#include "remotesettings/ZQ_SettingsFrame.h"
#include "ui_ZQ_EmailSetDlg.h"
#include "widgets/PMBWaitDialog.h"

namespace {

constexpr size_t kTextField = 64;  // bytes of each text field of the mail and FTP records

bool holdsQuoteOrAmpersand(const QString& text)
{
    return text.contains(QLatin1Char('\'')) || text.contains(QLatin1Char('&'));
}

}  // namespace

ZQ_EmailSetDlg::ZQ_EmailSetDlg(QWidget* parent)
    : ZQ_AccountSetDlg(nullptr, parent), ui(std::make_unique<Ui::ZQ_EmailSetDlg>())
{
    // Without a camera every handler returns at once.
    setupForm();
}

ZQ_EmailSetDlg::ZQ_EmailSetDlg(ZQ_Camera* camera, QWidget* parent)
    : ZQ_AccountSetDlg(camera, parent), ui(std::make_unique<Ui::ZQ_EmailSetDlg>())
{
    setupForm();
    initData();
    connectSlots();
    finishSetup();
    // The answer's connection exists before the request goes out.
    m_pFrame->connectMessages(this, &ZQ_EmailSetDlg::slot_recevieMsgCallBack);
    slot_btnRefreshClicked();
}

ZQ_EmailSetDlg::~ZQ_EmailSetDlg()
{
    clearResource();
}

void ZQ_EmailSetDlg::setupForm()
{
    ui->setupUi(this);
    setPasswordControls(ui->lineEdit_p2p_password, ui->pushButton_showpwd);
    makeFrame();
}

void ZQ_EmailSetDlg::makeFrame()
{
    ZQ_AccountSetDlg::makeFrame("ZQ_EmailSetDlg",
                                {VXP2P_MSG_GET_EMAIL_INFO_RESP, VXP2P_MSG_SET_EMAIL_INFO_RESP,
                                 VXP2P_MSG_GET_EMAIL_TEST_RESULT_RESP},
                                {ui->pushButton_p2p_save, ui->pushButton_p2p_testEmail});
}

void ZQ_EmailSetDlg::initData()
{
    m_bTest = false;
    setTitle(tr("Email Setting"));
    m_listSecurity = QStringList{tr("NONE"), tr("SSL/TSL"), tr("STARTLS")};
    ui->comboBox_p2p_authorType->clear();
    ui->comboBox_p2p_authorType->addItems(m_listSecurity);
    if (m_pCamera != nullptr)
        takeStoredRecord(false);
}

void ZQ_EmailSetDlg::takeStoredRecord(bool testFromRecord)
{
    if (m_pCamera == nullptr)
        return;
    bool filled = false;
    // A copy under the camera's guard, which it does not hold while it delivers.
    m_stEmail = m_pCamera->getEmailInfoResp(&filled);
    const tag_MSG_GET_EMAIL_INFO_RESP& r = m_stEmail;
    takeAccount(r);
    m_sSender = ZQ_SettingsFrame::fieldText(r.sender, sizeof r.sender);
    m_sReceiver1 = ZQ_SettingsFrame::fieldText(r.receiver1, sizeof r.receiver1);
    m_sReceiver2 = ZQ_SettingsFrame::fieldText(r.receiver2, sizeof r.receiver2);
    m_sSubject = ZQ_SettingsFrame::fieldText(r.subject, sizeof r.subject);
    m_sText = ZQ_SettingsFrame::fieldText(r.text, sizeof r.text);
    m_nSSL = r.ssl;
    // While a set is unanswered the flag stays what Test or Save made it: a settings reply another
    // window asked for in between must not turn the test's answer into a plain save's.
    if (!m_bSetPending)
        m_bTest = testFromRecord && r.btest != 0;
    m_bTestSupported = r.test_supported != 0;
    m_pFrame->acceptStoredCopy(filled);
}

void ZQ_EmailSetDlg::connectSlots()
{
    connectCommon();
    // Queued: the result is asked once the device library's thread has left its delivery.
    connect(this, &ZQ_EmailSetDlg::sig_relayGetTestResult, this, &ZQ_EmailSetDlg::slot_relayGetTestResult,
            Qt::QueuedConnection);
    connect(this, &ZQ_EmailSetDlg::sig_changeWaitDlgText, this, &ZQ_EmailSetDlg::slot_changeWaitDlgText,
            Qt::QueuedConnection);
    connect(ui->pushButton_p2p_refresh, &QPushButton::pressed, this, &ZQ_EmailSetDlg::slot_btnRefreshClicked);
    connect(ui->pushButton_p2p_save, &QPushButton::pressed, this, &ZQ_EmailSetDlg::slot_btnSaveClicked);
    connect(ui->pushButton_p2p_testEmail, &QPushButton::pressed, this, &ZQ_EmailSetDlg::slot_btnTestEmailClicked);
    connect(ui->comboBox_p2p_authorType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZQ_EmailSetDlg::slot_comboxAuthorTypeIndexChanged);
}

void ZQ_EmailSetDlg::setCamera(ZQ_Camera* camera)
{
    bindCamera(camera);
    // The old camera's test is over for this dialog: its second result request is not made, and
    // its set answer no longer comes here.
    cancelTimer(&m_nResultTimer);
    m_bSetPending = false;
    // The fields still hold the old camera's record: nothing goes to the new one before it answers.
    makeFrame();
    m_pFrame->connectMessages(this, &ZQ_EmailSetDlg::slot_recevieMsgCallBack);
}

void ZQ_EmailSetDlg::clearResource()
{
    if (m_pCamera != nullptr)
        disconnect(m_pCamera, nullptr, this, nullptr);
    cancelTimer(&m_nResultTimer);
    hideWaitingDlg();
}

void ZQ_EmailSetDlg::cancelTimer(uint64_t* id)
{
    if (*id != 0)
        ZQ_SettingsFrame::timerSource()->cancel(*id);
    *id = 0;
}

void ZQ_EmailSetDlg::retranslateForm()
{
    ui->retranslateUi(this);
}

void ZQ_EmailSetDlg::updateTheUI()
{
    ui->lineEdit_p2p_account->setText(m_sAccount);
    ui->lineEdit_p2p_password->setText(m_sPassword);
    ui->lineEdit_p2p_server->setText(m_sServer);
    ui->lineEdit_p2p_serverPort->setText(QString::number(m_nPort));
    ui->lineEdit_p2p_senderEmail->setText(m_sSender);
    ui->lineEdit_p2p_emailTopic->setText(m_sSubject);
    ui->lineEdit_p2p_content->setText(m_sText);
    ui->lineEdit_p2p_receiver1->setText(m_sReceiver1);
    ui->lineEdit_p2p_receiver2->setText(m_sReceiver2);
    ui->pushButton_p2p_testEmail->setVisible(m_bTestSupported);
    // A value outside the list selects nothing and stays what the camera sent.
    const int ssl = m_nSSL;
    ui->comboBox_p2p_authorType->setCurrentIndex(ssl >= 0 && ssl < m_listSecurity.size() ? ssl : -1);
    m_nSSL = ssl;
}

void ZQ_EmailSetDlg::slot_comboxAuthorTypeIndexChanged(int nIndex)
{
    if (nIndex >= 0)
        m_nSSL = nIndex;
}

void ZQ_EmailSetDlg::getUIInput()
{
    m_sAccount = ui->lineEdit_p2p_account->text();
    m_sPassword = ui->lineEdit_p2p_password->text();
    m_sServer = ui->lineEdit_p2p_server->text();
    m_sPort = ui->lineEdit_p2p_serverPort->text();
    m_nPort = portNumber(m_sPort);
    m_sSender = ui->lineEdit_p2p_senderEmail->text();
    m_sSubject = ui->lineEdit_p2p_emailTopic->text();
    m_sText = ui->lineEdit_p2p_content->text();
    m_sReceiver1 = ui->lineEdit_p2p_receiver1->text();
    m_sReceiver2 = ui->lineEdit_p2p_receiver2->text();
}

int ZQ_EmailSetDlg::portNumber(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    return ok ? n : 0;
}

QString ZQ_EmailSetDlg::checkAccount(const QString& user, const QString& password)
{
    const QString both = QStringLiteral("%1  %2").arg(QStringLiteral("'"), QStringLiteral("&"));
    if (user.size() >= 32 || !ZQ_SettingsFrame::fitsField(user, kTextField))
        return tr("The username exceeds the maximum number of characters!");
    if (password.size() >= 21 || !ZQ_SettingsFrame::fitsField(password, kTextField))
        return ZQ_SettingsFrame::passwordLengthText();
    if (holdsQuoteOrAmpersand(user))
        return tr("The username cannot contain charracter:") + both;
    if (holdsQuoteOrAmpersand(password))
        return ZQ_SettingsFrame::passwordCharsText() + both;
    return QString();
}

QString ZQ_EmailSetDlg::setFailedText() const
{
    return tr("Set E-mail information failed!");
}

bool ZQ_EmailSetDlg::prepareEmailInfo()
{
    if (!ZQ_Utils::IsNumber(m_sPort)) {
        ZQ_AppManager::Instance()->showTipDlg(tr("Please input valid E-mail Server port!"));
        return false;
    }
    m_nPort = portNumber(m_sPort);
    tag_MSG_GET_EMAIL_INFO_RESP& r = m_stEmail;
    // Each field is written whole: a shorter text leaves no tail of the old one.
    putAccount(&r);
    ZQ_SettingsFrame::writeField(r.sender, sizeof r.sender, m_sSender);
    ZQ_SettingsFrame::writeField(r.subject, sizeof r.subject, m_sSubject);
    ZQ_SettingsFrame::writeField(r.text, sizeof r.text, m_sText);
    ZQ_SettingsFrame::writeField(r.receiver1, sizeof r.receiver1, m_sReceiver1);
    ZQ_SettingsFrame::writeField(r.receiver2, sizeof r.receiver2, m_sReceiver2);
    r.btest = m_bTest ? 1 : 0;
    r.ssl = m_nSSL;
    return m_pFrame->guardOnline();
}

bool ZQ_EmailSetDlg::sendEmailInfo(const QString& failureText)
{
    // A copy goes out: the device layer may fill in defaults in what it is handed.
    tag_MSG_GET_EMAIL_INFO_RESP copy = m_stEmail;
    m_bSetPending = m_pFrame->send(VXP2P_MSG_SET_EMAIL_INFO, &copy, int(sizeof copy), failureText);
    return m_bSetPending;
}

bool ZQ_EmailSetDlg::saveEmailInfo()
{
    return prepareEmailInfo() && sendEmailInfo(setFailedText());
}

void ZQ_EmailSetDlg::slot_btnSaveClicked()
{
    if (!m_pFrame->answered())
        return;
    getUIInput();
    const QString refused = checkAccount(m_sAccount, m_sPassword);
    if (!refused.isEmpty()) {
        ZQ_AppManager::Instance()->showTipDlg(refused);
        return;
    }
    m_bTest = false;
    saveEmailInfo();
}

void ZQ_EmailSetDlg::slot_btnTestEmailClicked()
{
    if (!m_pFrame->answered())
        return;
    // Only the port is checked: the account and password go as typed.
    getUIInput();
    m_bTest = true;
    if (!prepareEmailInfo())
        return;
    showWaitingDlg(tr("Testing!") + QStringLiteral("\n") + tr("Testing... Please wait a moment."));
    // A request the device layer refuses (a value it cannot send) ends the wait with its text.
    if (!sendEmailInfo(QString()))
        slot_changeWaitDlgText(setFailedText());
}

void ZQ_EmailSetDlg::slot_btnRefreshClicked()
{
    if (m_pCamera == nullptr)
        return;
    m_pFrame->request(ACTION_GET_EMAIL, QString());
}

void ZQ_EmailSetDlg::showWaitingDlg(const QString& sText)
{
    hideWaitingDlg();
    m_pWaitDlg = new PMBWaitDialog(this);
    m_pWaitDlg->setTimerSource(ZQ_SettingsFrame::timerSource());
    m_pWaitDlg->SetText(sText);
    m_pWaitDlg->setModal(true);
    m_pWaitDlg->Start(kWaitTickMs, kWaitTicks);
    m_pWaitDlg->show();
    m_nCloseTimer = ZQ_SettingsFrame::timerSource()->start(kWaitLimitMs, this, [this] {
        m_nCloseTimer = 0;
        hideWaitingDlg();
    });
}

void ZQ_EmailSetDlg::slot_changeWaitDlgText(const QString& sText)
{
    if (m_pWaitDlg == nullptr)
        return;
    m_pWaitDlg->SetText(sText);
    m_pWaitDlg->Stop();
    // The result stays 2 s; the 30 s limit of this wait is over.
    cancelTimer(&m_nCloseTimer);
    m_nCloseTimer = ZQ_SettingsFrame::timerSource()->start(kResultShownMs, this, [this] {
        m_nCloseTimer = 0;
        hideWaitingDlg();
    });
}

void ZQ_EmailSetDlg::hideWaitingDlg()
{
    // A limit still armed belongs to this waiting dialog: it must not close a later one.
    cancelTimer(&m_nCloseTimer);
    if (m_pWaitDlg == nullptr)
        return;
    m_pWaitDlg->Stop();
    m_pWaitDlg->hide();
    delete m_pWaitDlg;
    m_pWaitDlg = nullptr;
}

void ZQ_EmailSetDlg::slot_getTestResult()
{
    if (m_pCamera != nullptr)
        m_pCamera->startAction(ACTION_TEST_EMAIL, nullptr);
}

void ZQ_EmailSetDlg::slot_relayGetTestResult()
{
    slot_getTestResult();
    cancelTimer(&m_nResultTimer);
    m_nResultTimer = ZQ_SettingsFrame::timerSource()->start(kResultAgainMs, this, [this] {
        m_nResultTimer = 0;
        slot_getTestResult();
    });
}

void ZQ_EmailSetDlg::slot_recevieMsgCallBack(const QString&, int nMsgType, const char* pMsg, int nMsgSize,
                                             void* pUser)
{
    if (!m_pFrame->accepts(nMsgType, pUser))
        return;
    switch (nMsgType) {
    case VXP2P_MSG_SET_EMAIL_INFO_RESP: {
        m_bSetPending = false;
        const int result = ZQ_SettingsFrame::setResult(pMsg, nMsgSize);
        if (result == 0) {
            if (m_bTest)
                emit sig_relayGetTestResult();
            else
                emit sig_showTip(tr("Set E-mail information succeed!"));
        } else if (m_bTest) {
            // The test ends here: the failure in the waiting dialog, or as a tip when none is open.
            const QString text = setFailedText();
            QMetaObject::invokeMethod(
                this,
                [this, text] {
                    if (m_pWaitDlg != nullptr)
                        slot_changeWaitDlgText(text);
                    else
                        slot_showTip(text);
                },
                Qt::QueuedConnection);
        } else {
            emit sig_showTip(setFailedText());
        }
        return;
    }
    case VXP2P_MSG_GET_EMAIL_TEST_RESULT_RESP: {
        QString text;
        switch (ZQ_SettingsFrame::setResult(pMsg, nMsgSize)) {
        case 0: text = tr("Test E-mail succeed!"); break;
        case 1: text = tr("Test E-mail failed for error!"); break;
        case 2: text = tr("Test E-mail failed for connect error!"); break;
        case 3: text = tr("Test E-mail failed for authroize error!"); break;
        case 4: text = tr("Test E-mail failed for testing!"); break;
        default: text = tr("Test E-mail failed!"); break;
        }
        emit sig_changeWaitDlgText(text);
        return;
    }
    case VXP2P_MSG_GET_EMAIL_INFO_RESP:
        // The camera stored the reply before raising the signal; a short one is not taken.
        if (!ZQ_SettingsFrame::wholeReply(nMsgSize, sizeof m_stEmail, "mail settings"))
            return;
        takeStoredRecord(true);
        emit sig_update();
        return;
    default:
        return;
    }
}

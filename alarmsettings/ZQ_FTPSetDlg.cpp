/*
 * Moves a camera's FTP settings between the record m_stFtp, the working members and the form's
 * fields. slot_reloadData fills the record and members from the camera's stored copy; Save goes
 * the other way, from fields to members to record, and sends a copy. Requests, sends and incoming
 * messages all pass through m_pFrame, so makeFrame has to run before a reload or a message
 * connection.
 */
#include "alarmsettings/ZQ_FTPSetDlg.h"

#include <QLineEdit>
#include <QPushButton>

#include "alarmsettings/ZQ_EmailSetDlg.h"
#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"
#include "remotesettings/ZQ_SettingsFrame.h"
#include "ui_ZQ_FTPSetDlg.h"

ZQ_FTPSetDlg::ZQ_FTPSetDlg(QWidget* parent) : ZQ_AccountSetDlg(nullptr, parent), ui(std::make_unique<Ui::ZQ_FTPSetDlg>())
{
    // Without a camera every handler returns at once.
    setupForm();
}

ZQ_FTPSetDlg::ZQ_FTPSetDlg(ZQ_Camera* camera, QWidget* parent)
    : ZQ_AccountSetDlg(camera, parent), ui(std::make_unique<Ui::ZQ_FTPSetDlg>())
{
    // setupForm comes first because it makes the frame that the reload in initData reports to. The
    // message slot is connected last, once the working values are filled.
    setupForm();
    initData();
    connectSlots();
    finishSetup();
    m_pFrame->connectMessages(this, &ZQ_FTPSetDlg::slot_recevieMsgCallBack);
}

// Defined here because the header only forward-declares the form class, and unique_ptr needs the
// complete type to delete it.
ZQ_FTPSetDlg::~ZQ_FTPSetDlg() = default;

void ZQ_FTPSetDlg::setupForm()
{
    ui->setupUi(this);
    setPasswordControls(ui->lineEdit_p2p_password, ui->pushButton_showpwd);
    makeFrame();
}

void ZQ_FTPSetDlg::makeFrame()
{
    // slot_recevieMsgCallBack treats whatever is not the set answer as a settings reply, so a
    // further type listed here would need its own branch there.
    ZQ_AccountSetDlg::makeFrame("ZQ_FTPSetDlg", {VXP2P_MSG_GET_FTP_INFO_RESP, VXP2P_MSG_SET_FTP_INFO_RESP},
                                {ui->pushButton_p2p_save});
}

void ZQ_FTPSetDlg::initData()
{
    m_sServer.clear();
    m_sAccount.clear();
    m_sPassword.clear();
    m_sDir.clear();
    m_nPort = 0;
    m_sPort = QStringLiteral("0");
    slot_reloadData();
    setTitle(tr("FTP Setting"));
}

void ZQ_FTPSetDlg::connectSlots()
{
    connectCommon();
    connect(ui->pushButton_p2p_refresh, &QPushButton::pressed, this, &ZQ_FTPSetDlg::slot_btnRefreshClicked);
    connect(ui->pushButton_p2p_save, &QPushButton::pressed, this, &ZQ_FTPSetDlg::slot_btnSaveClicked);
}

void ZQ_FTPSetDlg::clearResource() {}

void ZQ_FTPSetDlg::setCamera(ZQ_Camera* camera)
{
    bindCamera(camera);
    makeFrame();
    // makeFrame has just run for the new camera, so the slot is connected again. The reload comes
    // after it because it tells that frame whether the stored copy was filled.
    m_pFrame->connectMessages(this, &ZQ_FTPSetDlg::slot_recevieMsgCallBack);
    slot_reloadData();
    emit sig_update();
}

void ZQ_FTPSetDlg::slot_reloadData()
{
    if (m_pCamera == nullptr)
        return;
    bool filled = false;
    // A copy under the camera's guard, which it does not hold while it delivers.
    m_stFtp = m_pCamera->getFtpInfoResp(&filled);
    takeAccount(m_stFtp);
    m_sDir = ZQ_SettingsFrame::fieldText(m_stFtp.dir, sizeof m_stFtp.dir);
    m_pFrame->acceptStoredCopy(filled);
}

void ZQ_FTPSetDlg::retranslateForm()
{
    ui->retranslateUi(this);
}

void ZQ_FTPSetDlg::updateTheUI()
{
    ui->lineEdit_p2p_ftpServer->setText(m_sServer);
    ui->lineEdit_ftpServerPort->setText(QString::number(m_nPort));
    ui->lineEdit_p2p_username->setText(m_sAccount);
    ui->lineEdit_p2p_password->setText(m_sPassword);
    ui->lineEdit_p2p_path->setText(m_sDir);
}

void ZQ_FTPSetDlg::slot_btnRefreshClicked()
{
    if (!m_pFrame->guardOnline())
        return;
    m_pFrame->request(ACTION_GET_FTP, QString());
}

void ZQ_FTPSetDlg::slot_loadDataFromUI()
{
    m_sServer = ui->lineEdit_p2p_ftpServer->text();
    m_sPort = ui->lineEdit_ftpServerPort->text();
    m_sAccount = ui->lineEdit_p2p_username->text();
    m_sPassword = ui->lineEdit_p2p_password->text();
    m_sDir = ui->lineEdit_p2p_path->text();
}

// The account is checked before the port and only the first failure is shown. The record is
// written only after every check has passed, so a refused Save leaves m_stFtp as it was, although
// the working members already hold the typed texts.
void ZQ_FTPSetDlg::slot_btnSaveClicked()
{
    if (!m_pFrame->answered())
        return;
    slot_loadDataFromUI();
    QString refused = ZQ_EmailSetDlg::checkAccount(m_sAccount, m_sPassword);
    if (refused.isEmpty() && !ZQ_Utils::IsNumber(m_sPort))
        refused = tr("Please input valid FTP port!");
    if (!refused.isEmpty()) {
        ZQ_AppManager::Instance()->showTipDlg(refused);
        return;
    }
    m_nPort = ZQ_EmailSetDlg::portNumber(m_sPort);
    if (!m_pFrame->guardOnline())
        return;
    // Each field is written whole: a shorter text leaves no tail of the old one.
    putAccount(&m_stFtp);
    ZQ_SettingsFrame::writeField(m_stFtp.dir, sizeof m_stFtp.dir, m_sDir);
    // A copy goes out: the device layer may fill in defaults in what it is handed.
    tag_MSG_GET_FTP_INFO_RESP copy = m_stFtp;
    m_pFrame->send(VXP2P_MSG_SET_FTP_INFO, &copy, int(sizeof copy), tr("FTP information setting failed!"));
}

void ZQ_FTPSetDlg::slot_recevieMsgCallBack(const QString&, int nMsgType, const char* pMsg, int nMsgSize,
                                           void* pUser)
{
    if (!m_pFrame->accepts(nMsgType, pUser))
        return;
    if (nMsgType == VXP2P_MSG_SET_FTP_INFO_RESP) {
        emit sig_showTip(ZQ_SettingsFrame::setResult(pMsg, nMsgSize) == 0 ? tr("FTP information is set successfully!")
                                                                          : tr("FTP information setting failed!"));
        return;
    }
    // The camera stored the reply before raising the signal; a short one is not taken.
    if (!ZQ_SettingsFrame::wholeReply(nMsgSize, sizeof m_stFtp, "FTP settings"))
        return;
    // The settings come from the camera's stored copy, not from pMsg. A short reply has already
    // returned above, so the record and the working members keep their earlier values.
    slot_reloadData();
    emit sig_update();
}
